// The flat rides that tilt and turn their riders: the motion simulator (38), the gyro rings
// (41) and the tilting wheel (81).
#include <algorithm>
#include <cmath>

#include "tools/assetgen/ContentFlatModelParts.h"

namespace flat_parts {

void content_flat_tilt_gondola(ContentCanvas& canvas, const ContentFrame& g) {
    // Floor, a back wall waist high with short sides, corner posts in the car's colour up to a
    // canopy over the rider: the car reads as one body under its roof, open to the middle.
    content_solid_box(canvas, g, -4, 4, -3.2f, 3.2f, -1, 0.5f, main_colour());
    content_solid_box(canvas, g, 3, 4.5f, -3.2f, 3.2f, 0.5f, 6, main_colour(1));
    for (const float s : {-1.0f, 1.0f}) {
        content_solid_box(canvas, g, 0.5f, 4.5f, s * 2.6f - 0.6f, s * 2.6f + 0.6f, 0.5f, 4.5f, main_colour(1));
        content_solid_box(canvas, g, 3.0f, 4.5f, s * 2.9f - 0.7f, s * 2.9f + 0.7f, 6, 14, main_colour(1));
        content_solid_box(canvas, g, -3.4f, -2.6f, s * 3.0f - 0.4f, s * 3.0f + 0.4f, 0.5f, 7, metal(5));
    }
    content_solid_box(canvas, g, 1.0f, 4.8f, -3.6f, 3.6f, 14, 15.5f, trim_colour());
}

}  // namespace flat_parts

namespace {

using namespace flat_parts;

// A ring of `n` bars of side `w` and radius `r` in the frame's forward-up plane (about its
// left axis), the first half in `m0` and the second in `m1`.
void ring(ContentCanvas& canvas, const ContentFrame& fr, float r, float w, int n, const ContentMaterial& m0,
          const ContentMaterial& m1) {
    for (int k = 0; k < n; ++k) {
        const float a0 = 2 * PI * float(k) / float(n), a1 = 2 * PI * float(k + 1) / float(n);
        content_solid_bar(canvas, fr, {r * std::cos(a0), 0, r * std::sin(a0)}, {r * std::cos(a1), 0, r * std::sin(a1)},
                          w, k < n / 2 ? m0 : m1);
    }
}

// ---- Ride type 38: the motion simulator ---------------------------------------------------------
// Four pictures a frame, one a direction: a capsule on rams over its base. Its painter takes
// frames 1 to 3 from the restraint position while the riders board and leave, and frame 0
// otherwise, so the frames are its door shut and swinging open in three steps, the capsule
// level in each: a tilted capsule there stood dipped in its station and rocked at every load.

bool simulator_frame(uint32_t frame, ContentFlatFrame* out) {
    if (frame >= 16)
        return false;
    *out = ContentFlatFrame{false, int(frame / 4), 4, int(frame & 3), 0};
    return true;
}

void simulator_extent(const ContentFlatFrame&, ContentFlatExtent* out) { *out = ContentFlatExtent{36, 36, -8, 52}; }

void draw_simulator(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    const ContentFrame base = facing(ride_frame(use), f.m_View);
    const ContentFrame body = base.Moved(0, 0, 14);
    // The base and its rams, from the base to the capsule's floor.
    content_solid_box(canvas, base, -14, 14, -12, 12, 0, 4, content_ramp(CONTENT_RAMP_GREY, 1));
    for (const ContentVec foot : {ContentVec{-9, -8, 4}, ContentVec{-9, 8, 4}, ContentVec{10, 0, 4}})
        content_solid_bar(canvas, base, foot, local_of(base, body.At(foot.m_A, foot.m_B, -1)), 2.4f, metal(4));
    // The capsule: a long box with a rounded nose and tail, a stripe, doors at the sides with
    // steps, lamps at the nose.
    content_solid_box(canvas, body, -15, 15, -10, 10, 0, 15, main_colour());
    for (const float e : {-1.0f, 1.0f})
        content_solid_wheel(canvas, body.Yawed(90.0f), 0, 7.5f, 7.5f, e > 0 ? -18.0f : 15.0f, e > 0 ? -15.0f : 18.0f,
                            12, main_colour(-1));
    content_solid_box(canvas, body, -15.2f, 15.2f, -10.2f, 10.2f, 5, 7, trim_colour());
    content_solid_box(canvas, body, -14, 14, -9.5f, 9.5f, 15, 17, trim_colour(-1));
    // A doorway on each side (in on one, out on the other, so every view sees one), each door
    // hinged at its front edge, shut or swung out a third of the way a step.
    for (const float e : {-1.0f, 1.0f}) {
        content_solid_box(canvas, body, -3, 3, e > 0 ? 10 : -10.6f, e > 0 ? 10.6f : -10, 1, 12,
                          content_ramp(CONTENT_RAMP_DARK, -3));
        const ContentFrame door = body.Moved(3, 10.6f * e, 0).Yawed(-30.0f * e * float(f.m_Step & 3));
        content_solid_box(canvas, door, -6, 0, e > 0 ? 0 : -0.8f, e > 0 ? 0.8f : 0, 1, 12, trim_colour(-1));
    }
    content_solid_box(canvas, body, 16.5f, 18.3f, -6, -3, 9, 11, content_ramp(CONTENT_RAMP_YELLOW, 5));
    content_solid_box(canvas, body, 16.5f, 18.3f, 3, 6, 9, 11, content_ramp(CONTENT_RAMP_YELLOW, 5));
    content_solid_box(canvas, base, -3, 3, 11, 17, 0, 2, metal(3));
    content_solid_box(canvas, base, -3, 3, -17, -11, 0, 2, metal(3));
}

void simulator_pose(int k, int, int view, std::vector<ContentFlatPose>* out) {
    out->push_back({uint32_t(view & 3) + 4u * uint32_t(k % 4)});
}

// ---- Ride type 41: the gyro rings ---------------------------------------------------------------
// A picture a direction for each of 88 places of the rings' turn, then the rider's for the
// same (the painter reaches the riders' for places to 255; play shows none past 87). Each of
// the four cars is a yoke holding an outer ring that turns head over heels, an inner ring
// turning twice as fast across it and the rider strapped upright in the middle. The cars stand
// 32 units apart round the middle of the ride's floor, so each is as wide as that leaves it
// (its yoke's posts meet its neighbours'): together they fill the floor's middle.

constexpr int GYRO_TURN = 88;
constexpr uint32_t GYRO_RIDERS = 4 * GYRO_TURN;
constexpr uint32_t GYRO_FRAMES = GYRO_RIDERS + 4 * 256;
constexpr float GYRO_AXIS = 15.0f, GYRO_OUTER = 12.0f, GYRO_INNER = 9.8f, GYRO_YOKE = 13.8f;

bool gyro_frame(uint32_t frame, ContentFlatFrame* out) {
    if (frame >= GYRO_FRAMES)
        return false;
    const bool riders = frame >= GYRO_RIDERS;
    const int place = int((riders ? frame - GYRO_RIDERS : frame) / 4);
    *out = ContentFlatFrame{riders, place, GYRO_TURN, int(frame & 3), 0};
    out->m_Shown = place < GYRO_TURN;
    return true;
}

// The car is centred on its sprite point, not 16 off it.
void gyro_extent(const ContentFlatFrame&, ContentFlatExtent* out) { *out = ContentFlatExtent{40, 40, -8, 40}; }

struct Gyro {
    ContentFrame m_Yoke, m_Outer, m_Inner;
};

Gyro gyro_at(const ContentUse& use, const ContentFlatFrame& f) {
    const float turn = 360.0f * float(f.m_Step % GYRO_TURN) / float(GYRO_TURN);
    Gyro g;
    g.m_Yoke = facing(point_frame(use), f.m_View);
    // The outer ring turns about the yoke's axis (forward); the inner about the outer's up.
    g.m_Outer = g.m_Yoke.Moved(0, 0, GYRO_AXIS).Rolled(turn);
    g.m_Inner = g.m_Outer.Yawed(2.0f * turn);
    return g;
}

void draw_gyro_structure(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    const Gyro g = gyro_at(use, f);
    content_solid_box(canvas, g.m_Yoke, -10, 10, -8.5f, 8.5f, 0, 1.5f, content_ramp(CONTENT_RAMP_GREY, 2));
    for (const float s : {-1.0f, 1.0f}) {
        content_solid_box(canvas, g.m_Yoke, s * GYRO_YOKE - 1.2f, s * GYRO_YOKE + 1.2f, -1.5f, 1.5f, 0,
                          GYRO_AXIS + 1.8f, metal(3));
        content_solid_wheel(canvas, g.m_Yoke.Yawed(90.0f), 0, GYRO_AXIS, 1.9f, s * (GYRO_OUTER + 0.3f) - 1.2f,
                            s * (GYRO_OUTER + 0.3f) + 1.2f, 8, metal(5));
    }
    ring(canvas, g.m_Outer, GYRO_OUTER, 1.6f, 24, main_colour(), main_colour(-3));
    ring(canvas, g.m_Inner, GYRO_INNER, 1.3f, 22, trim_colour(), trim_colour(-3));
    // The rider's seat back (to the shoulders: the raised arms show over it) and footplate on
    // the inner ring.
    content_solid_box(canvas, g.m_Inner, -3, -2, -2.5f, 2.5f, -8.0f, 1.5f, metal(1));
    content_solid_box(canvas, g.m_Inner, -2, 2, -2.5f, 2.5f, -8.0f, -7.0f, metal(1));
}

void draw_gyro(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    if (!f.m_Riders) {
        draw_gyro_structure(use, f, canvas);
        return;
    }
    const Gyro g = gyro_at(use, f);
    content_flat_visible_part(
        canvas, [&](ContentCanvas& c) { draw_gyro_structure(use, f, c); },
        [&](ContentCanvas& c, const ContentMaterial* marker) {
            // Strapped upright against the seat back, feet on the plate, facing out.
            content_flat_standing_rider(c, g.m_Inner.Moved(-1.0f, 0, -7.0f), 1, 2, true, marker);
        });
}

void gyro_pose(int k, int samples, int view, std::vector<ContentFlatPose>* out) {
    const uint32_t place = uint32_t(k * GYRO_TURN / std::max(samples, 1)) % GYRO_TURN;
    const uint32_t d = uint32_t(view & 3);
    // The four cars round the centre, as the painters place them, all at one place of the turn.
    constexpr int CORNERS[4][2] = {{-16, -16}, {-16, 16}, {16, -16}, {16, 16}};
    for (const auto& c : CORNERS) {
        out->push_back(shifted(d + 4 * place, float(c[0]) + 16, float(c[1]) + 16, 0));
        out->push_back(shifted(GYRO_RIDERS + d + 4 * place, float(c[0]) + 16, float(c[1]) + 16, 0));
    }
}

// ---- Ride type 81: the tilting wheel ------------------------------------------------------------
// Four pictures (the wheel's lifting arm turned a quarter each) for each of its 49 frames:
// flat at rest and while it starts, then tilting up while it spins to frame 45, spinning up
// on end through 46-48. Sixteen gondolas round the rim, a rider standing in each; riders are
// shown only near level (frames 0-2), sixteen places each.

constexpr int WHEEL_FRAMES = 49;
constexpr uint32_t TILT_RIDERS = 4 * WHEEL_FRAMES;
constexpr int GONDOLAS = 16;
constexpr float TILT_RADIUS = 38.0f, TILT_SPIN = 7.5f;

bool tilt_frame(uint32_t frame, ContentFlatFrame* out) {
    if (frame < TILT_RIDERS) {
        *out = ContentFlatFrame{false, int(frame / 4), WHEEL_FRAMES, int(frame & 3), 0};
        return true;
    }
    if (frame < TILT_RIDERS + 3 * 16) {
        const uint32_t i = frame - TILT_RIDERS;
        *out = ContentFlatFrame{true, int(i / 16), WHEEL_FRAMES, 0, int(i % 16)};
        return true;
    }
    return false;
}

void tilt_extent(const ContentFlatFrame&, ContentFlatExtent* out) { *out = ContentFlatExtent{60, 60, -8, 112}; }

// Level to frame 2, then up to its full tilt at frame 46.
float tilt_of(int step) { return step <= 2 ? 0.0f : 72.0f * std::min(1.0f, float(step - 2) / 44.0f); }

// The wheel's plane (forward and left in it) at frame `step`, its arm turned to `view`.
ContentFrame tilt_wheel(const ContentUse& use, int step, int view) {
    const float tilt = tilt_of(step);
    const float hub = 14.0f + 34.0f * tilt / 72.0f;
    // The arm lifts the hub off-centre as it tilts, towards the side that rises.
    const ContentFrame base = facing(ride_frame(use), view);
    return base.Moved(-10.0f * tilt / 72.0f, 0, hub).Pitched(tilt).Yawed(TILT_SPIN * float(step));
}

void draw_tilt_structure(const ContentUse& use, int step, int view, ContentCanvas& canvas) {
    const ContentFrame base = facing(ride_frame(use), view);
    const ContentFrame w = tilt_wheel(use, step, view);
    content_solid_drum(canvas, base, 0, 0, 0, 2.5f, 48, 48, 24, content_ramp(CONTENT_RAMP_GREY, 3));
    content_solid_drum(canvas, base, 0, 0, 2.5f, 9, 9, 8, 12, trim_colour(-1));
    // The arm from the column to the hub.
    const ContentVec h = local_of(base, w.At(0, 0, 0));
    content_solid_bar(canvas, base, {4, 0, 8}, h, 5.0f, metal(2));
    content_solid_bar(canvas, base, {-8, 0, 4}, {h.m_A * 0.6f - 4, 0, h.m_Z * 0.6f}, 2.4f, metal(4));
    content_solid_drum(canvas, w, 0, 0, -3, 4, 7, 5, 12, main_colour());
    for (int i = 0; i < GONDOLAS; ++i) {
        const float a = 2 * PI * float(i) / GONDOLAS;
        const float ca = std::cos(a), sa = std::sin(a);
        content_solid_bar(canvas, w, {6 * ca, 6 * sa, 1}, {(TILT_RADIUS - 5) * ca, (TILT_RADIUS - 5) * sa, 0}, 1.2f,
                          trim_colour());
        const float b = 2 * PI * (float(i) + 0.5f) / GONDOLAS;
        content_solid_bar(
            canvas, w, {(TILT_RADIUS - 5) * ca, (TILT_RADIUS - 5) * sa, 0},
            {(TILT_RADIUS - 5) * std::cos(b + PI / GONDOLAS), (TILT_RADIUS - 5) * std::sin(b + PI / GONDOLAS), 0}, 1.4f,
            main_colour(-1));
        content_flat_tilt_gondola(canvas, at(w, TILT_RADIUS * ca, TILT_RADIUS * sa, 0, a));
    }
}

void draw_tilt(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    if (!f.m_Riders) {
        draw_tilt_structure(use, f.m_Step, f.m_View, canvas);
        return;
    }
    // The rider of quadrant pair / 4 and place pair % 4 of it, standing with a back to the
    // gondola's wall, in its one colour.
    const float a = 2 * PI * (float(f.m_Pair / 4) * 4 + float(f.m_Pair % 4)) / GONDOLAS;
    const ContentFrame w = tilt_wheel(use, f.m_Step, 0);
    const ContentFrame g = at(w, TILT_RADIUS * std::cos(a), TILT_RADIUS * std::sin(a), 0.5f, a + PI);
    content_flat_visible_part(
        canvas, [&](ContentCanvas& c) { draw_tilt_structure(use, f.m_Step, 0, c); },
        [&](ContentCanvas& c, const ContentMaterial* marker) {
            content_flat_standing_rider(c, g.Moved(-1.0f, 0, 0), 1, 1, false, marker);
        });
}

void tilt_pose(int k, int samples, int view, std::vector<ContentFlatPose>* out) {
    // At rest with its riders, then up through the tilt to spinning on end.
    const int step = k == 0 ? 1 : 2 + (k * 46) / std::max(samples - 1, 1);
    const uint32_t r = uint32_t(view & 3);
    out->push_back({4 * uint32_t(std::min(step, WHEEL_FRAMES - 1)) + r});
    if (step <= 2)
        for (uint32_t i = 0; i < 16; ++i)
            out->push_back({TILT_RIDERS + 16 * uint32_t(step) + i});
}

}  // namespace

const ContentFlatModelEntry g_ContentFlatSpinModels[3] = {
    {38, 16, simulator_frame, simulator_extent, simulator_pose, draw_simulator},
    {41, GYRO_FRAMES, gyro_frame, gyro_extent, gyro_pose, draw_gyro},
    {81, TILT_RIDERS + 3 * 16, tilt_frame, tilt_extent, tilt_pose, draw_tilt},
};
