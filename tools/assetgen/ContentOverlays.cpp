#include "tools/assetgen/ContentOverlays.h"

#include <algorithm>
#include <cmath>

#include "platform/host/AtomicFile.h"

namespace {

// Uncompressed true colour, 32 bits, 8 of them alpha, first row at the top: the whole file,
// its pixels clear (made at its size at once: growing it after the header is the same bytes).
std::vector<uint8_t> header(int width, int height) {
    std::vector<uint8_t> h(CONTENT_OVERLAY_HEADER_BYTES + size_t(width) * size_t(height) * 4, 0);
    h[2] = 2;
    h[12] = uint8_t(width & 255);
    h[13] = uint8_t(width >> 8);
    h[14] = uint8_t(height & 255);
    h[15] = uint8_t(height >> 8);
    h[16] = 32;
    h[17] = 0x28;
    return h;
}

// The same streaks every build.
struct Lcg {
    uint32_t m_State;
    uint32_t Next(uint32_t range) {
        m_State = m_State * 1664525u + 1013904223u;
        return (m_State >> 16) % range;
    }
};

struct RainLook {
    int m_Drops;
    int m_Length;
    uint8_t m_Red, m_Green, m_Blue;
    int m_HeadAlpha, m_TailAlpha;
    uint32_t m_Seed;
};

constexpr RainLook LIGHT{8, 5, 214, 224, 238, 120, 40, 0x52a1u};
constexpr RainLook HEAVY{18, 8, 196, 206, 226, 160, 60, 0x9e37u};

}  // namespace

std::vector<uint8_t> content_rain_file(bool heavy) {
    const RainLook& look = heavy ? HEAVY : LIGHT;
    std::vector<uint8_t> file = header(CONTENT_RAIN_WIDTH, CONTENT_RAIN_HEIGHT);
    const size_t base = CONTENT_OVERLAY_HEADER_BYTES;
    // Each drop falls two rows a frame: after sixteen frames it is back where it began, so the
    // loop has no seam; columns and rows wrap, so the tiles have none either.
    Lcg random{look.m_Seed};
    struct Drop {
        int m_X, m_Y;
    };
    std::vector<Drop> drops;
    for (int i = 0; i < look.m_Drops; ++i)
        drops.push_back({int(random.Next(CONTENT_RAIN_FRAME)), int(random.Next(CONTENT_RAIN_FRAME))});
    const int step = CONTENT_RAIN_FRAME / CONTENT_RAIN_FRAMES;
    for (int k = 0; k < CONTENT_RAIN_FRAMES; ++k) {
        const int column0 = CONTENT_RAIN_FRAME * (k % 8);
        const int row0 = CONTENT_RAIN_FRAME * (k / 8);
        for (const Drop& d : drops) {
            const int head = (d.m_Y + step * k) % CONTENT_RAIN_FRAME;
            for (int t = 0; t < look.m_Length; ++t) {
                const int y = (head - t + CONTENT_RAIN_FRAME) % CONTENT_RAIN_FRAME;
                const int alpha =
                    look.m_HeadAlpha - (look.m_HeadAlpha - look.m_TailAlpha) * t / std::max(1, look.m_Length - 1);
                uint8_t* px = &file[base + (size_t(row0 + y) * CONTENT_RAIN_WIDTH + size_t(column0 + d.m_X)) * 4];
                if (px[3] >= alpha)
                    continue;
                px[0] = look.m_Blue;
                px[1] = look.m_Green;
                px[2] = look.m_Red;
                px[3] = uint8_t(alpha);
            }
        }
    }
    return file;
}

namespace {

struct Segment {
    float m_X0, m_Y0, m_X1, m_Y1, m_Radius;
};

float distance_to(const Segment& s, float x, float y) {
    const float dx = s.m_X1 - s.m_X0, dy = s.m_Y1 - s.m_Y0;
    const float length2 = dx * dx + dy * dy;
    float t = length2 > 0.0f ? ((x - s.m_X0) * dx + (y - s.m_Y0) * dy) / length2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = s.m_X0 + t * dx - x, ey = s.m_Y0 + t * dy - y;
    return std::sqrt(ex * ex + ey * ey) - s.m_Radius;
}

// The claw's left half; the right half is its mirror about the middle column.
constexpr Segment CLAW[] = {
    {32.0f, 0.0f, 32.0f, 14.0f, 2.0f},   // cable
    {24.0f, 17.0f, 32.0f, 17.0f, 4.0f},  // hub
    {25.0f, 20.0f, 15.0f, 36.0f, 3.0f},  // upper arm
    {15.0f, 36.0f, 17.0f, 50.0f, 3.0f},  // lower arm
    {17.0f, 50.0f, 24.0f, 56.0f, 2.5f},  // tip, bent in
};

}  // namespace

std::vector<uint8_t> content_grab_file() {
    std::vector<uint8_t> file = header(CONTENT_GRAB_SIZE, CONTENT_GRAB_SIZE);
    const size_t base = CONTENT_OVERLAY_HEADER_BYTES;
    for (int y = 0; y < CONTENT_GRAB_SIZE; ++y) {
        for (int x = 0; x < CONTENT_GRAB_SIZE; ++x) {
            const float cy = float(y) + 0.5f;
            const float cx = float(x) + 0.5f;
            const float mx = cx < 32.0f ? cx : float(CONTENT_GRAB_SIZE) - cx;
            float d = 1e9f;
            for (const Segment& s : CLAW)
                d = std::min(d, distance_to(s, mx, cy));
            uint8_t* px = &file[base + (size_t(y) * CONTENT_GRAB_SIZE + size_t(x)) * 4];
            if (d <= 0.0f) {
                // Lit from the upper left: a step brighter on the left of each half.
                const uint8_t shade = uint8_t(cx < 32.0f ? 196 : 172);
                px[0] = shade;
                px[1] = uint8_t(shade + 4);
                px[2] = uint8_t(shade + 14);
                px[3] = 240;
            } else if (d <= 1.5f) {
                px[0] = 48;
                px[1] = 50;
                px[2] = 58;
                px[3] = 240;
            }
        }
    }
    return file;
}

bool content_overlays_write(const std::string& folder, std::string* error) {
    const struct {
        const char* m_Name;
        std::vector<uint8_t> m_Bytes;
    } files[] = {
        {"rainlight.tga", content_rain_file(false)},
        {"rainheavy.tga", content_rain_file(true)},
        {"pincers.tga", content_grab_file()},
    };
    for (const auto& f : files) {
        const std::string path = folder + "/" + f.m_Name;
        if (!write_file_atomic(path, f.m_Bytes.data(), f.m_Bytes.size(), error)) {
            if (error)
                *error = path + " could not be written" + (error->empty() ? "" : ": " + *error);
            return false;
        }
    }
    return true;
}
