#pragma once
// The game's built-in default palette: what the game palette holds from start-up until a
// park loads its own. The sprite data tool stores this same table as the base palette
// image (1532), so the two always agree.
//
// Layout: 0 transparent; 1-9 dark greys; from 10 eighteen ramps of twelve shades (ramp
// 0 grey, 3 the third remap colour at 46-57, 5 grass green, 15 water blue, 16 the second
// remap colour at 202-213); 226-242 neutral grey with the two water cycles at 230-239;
// 243-254 the first remap colour; 255 white.
#include <array>
#include <cstdint>

struct DefaultPaletteColour {
    uint8_t m_Red;
    uint8_t m_Green;
    uint8_t m_Blue;
};

namespace default_palette_detail {

// Hue of each ramp (red, green, blue at full brightness).
inline constexpr float RAMP_HUES[18][3] = {
    {1.00f, 1.00f, 1.00f}, {0.75f, 0.62f, 0.50f}, {0.90f, 0.70f, 0.45f}, {1.00f, 0.55f, 0.20f}, {1.00f, 0.90f, 0.30f},
    {0.35f, 0.75f, 0.25f}, {0.15f, 0.50f, 0.20f}, {0.60f, 0.95f, 0.45f}, {0.60f, 0.60f, 0.25f}, {0.20f, 0.70f, 0.65f},
    {0.55f, 0.80f, 1.00f}, {0.25f, 0.40f, 0.95f}, {0.60f, 0.35f, 0.85f}, {1.00f, 0.60f, 0.75f}, {0.90f, 0.20f, 0.20f},
    {0.30f, 0.55f, 0.85f}, {0.75f, 0.30f, 0.60f}, {0.95f, 0.85f, 0.60f},
};

constexpr uint8_t byte_of(float v) { return uint8_t(v <= 0.0f ? 0 : v >= 1.0f ? 255 : int(v * 255.0f + 0.5f)); }

constexpr DefaultPaletteColour colour(float r, float g, float b) { return {byte_of(r), byte_of(g), byte_of(b)}; }

// Brightness of shade 0 to 11 of a ramp.
constexpr float shade_level(int shade) { return 0.12f + 0.88f * float(shade) / 11.0f; }

constexpr std::array<DefaultPaletteColour, 256> make() {
    std::array<DefaultPaletteColour, 256> p{};
    for (int i = 1; i < 10; ++i)
        p[size_t(i)] = colour(float(i) / 40.0f, float(i) / 40.0f, float(i) / 40.0f);
    for (int ramp = 0; ramp < 18; ++ramp) {
        for (int shade = 0; shade < 12; ++shade) {
            const float k = shade_level(shade);
            p[size_t(10 + ramp * 12 + shade)] =
                colour(RAMP_HUES[ramp][0] * k, RAMP_HUES[ramp][1] * k, RAMP_HUES[ramp][2] * k);
        }
    }
    for (int i = 226; i < 243; ++i)
        p[size_t(i)] = colour(0.5f, 0.5f, 0.5f);
    for (int i = 230; i < 240; ++i)
        p[size_t(i)] = colour(0.20f, 0.45f + 0.03f * float(i - 230), 0.80f);
    for (int shade = 0; shade < 12; ++shade) {
        const float k = shade_level(shade);
        p[size_t(243 + shade)] = colour(0.95f * k, 0.35f * k, 0.25f * k);
    }
    p[255] = colour(1.0f, 1.0f, 1.0f);
    return p;
}

}  // namespace default_palette_detail

inline constexpr std::array<DefaultPaletteColour, 256> PALETTE_DEFAULT = default_palette_detail::make();
