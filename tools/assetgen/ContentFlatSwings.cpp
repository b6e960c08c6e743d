// The flat rides that swing a car through an arc: the looping ship (27), the flip arm (40)
// and the carpet swing (77). Where the painters move the car along its arc themselves (40,
// 77), the car is drawn at its place at rest and the painters' shift carries it round.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/ContentFlatModelParts.h"

namespace {

using namespace flat_parts;

// ---- Ride type 27: the looping ship -------------------------------------------------------------
// Two pictures at rest (the row along a, then along b), then two a swing position 1-71 (a
// side each). Its painter gives swing s and s - 72 one picture: 72 positions go round the
// circle, five degrees each, so a ship that swings 36 either way goes over the top, and
// position -1 is 71. The ship hangs from the pivot on a stiff arm with a counterweight over
// it. Its painter lays no riders' picture over the ship's, so the riders are drawn into it,
// sat in four rows under the canopy's open frame, in shirts of their own (the ship wears the
// remap colours).

constexpr uint32_t LOOPER_FRAMES = 32 + 2 * 71;
constexpr float LOOPER_DEGREES = 5.0f;
constexpr float LOOPER_PIVOT = 66.0f, LOOPER_ARM = 50.0f;
constexpr float LOOPER_ROOF = 17.0f;  // the canopy's frame over the gondola's middle

bool looper_frame(uint32_t frame, ContentFlatFrame* out) {
    if (frame == 0 || frame == 16) {
        *out = ContentFlatFrame{false, 0, 72, int(frame / 16), 0};
        return true;
    }
    if (frame < 32 || frame >= LOOPER_FRAMES)
        return false;
    *out = ContentFlatFrame{false, int(frame - 32) / 2 + 1, 72, int(frame - 32) & 1, 0};
    return true;
}

void looper_extent(const ContentFlatFrame& f, ContentFlatExtent* out) {
    const float along = LOOPER_ARM + 24, across = 16;
    const bool turned = (f.m_View & 1) != 0;
    *out = ContentFlatExtent{turned ? across : along, turned ? along : across, -8, LOOPER_PIVOT + LOOPER_ARM + 20};
}

void draw_looper(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    ContentFrame pivot = ride_frame(use, LOOPER_PIVOT);
    if (f.m_View == 1)
        pivot = pivot.Yawed(-90.0f);
    const ContentFrame arm = pivot.Pitched(float(f.m_Step) * LOOPER_DEGREES);
    // The arm: two beams from the hub down to the gondola's roof, and up to a counterweight.
    content_solid_wheel(canvas, arm, 0, 0, 4.5f, -9, 9, 12, metal(3));
    for (const float s : {-6.5f, 6.5f}) {
        content_solid_bar(canvas, arm, {0, s, 0}, {0, s, -LOOPER_ARM + LOOPER_ROOF}, 2.4f, trim_colour());
        content_solid_bar(canvas, arm, {0, s, 0}, {0, s, 20}, 2.4f, trim_colour());
    }
    content_solid_box(canvas, arm, -7, 7, -8, 8, 18, 28, metal(0));
    // The gondola: a boat with high sides and a canopy, its ends raised, a stripe along it.
    const ContentFrame g = arm.Moved(0, 0, -LOOPER_ARM);
    std::vector<ContentVec> keel, gunwale;
    constexpr int N = 10;
    for (int k = 0; k < 2 * N; ++k) {
        const int i = k < N ? k : 2 * N - 1 - k;
        const float t = float(i) / float(N - 1) * 2.0f - 1.0f;
        const float side = k < N ? 1.0f : -1.0f;
        const float w = 8.5f * std::sqrt(std::max(0.08f, 1.0f - t * t));
        keel.push_back({24.0f * t, side * w * 0.5f, -6.0f + 5.0f * t * t});
        gunwale.push_back({27.0f * t, side * w, 5.0f + 6.0f * t * t});
    }
    content_solid_loft(canvas, g, keel, gunwale, main_colour());
    for (const float s : {-1.0f, 1.0f})
        content_solid_box(canvas, g, -18, 18, s * 8.6f - 0.4f, s * 8.6f + 0.4f, 1.5f, 3.0f, trim_colour(1));
    // Sixteen riders, four rows facing the middle, sat on the deck under the canopy.
    constexpr int SHIRTS[] = {CONTENT_RAMP_BLUE, CONTENT_RAMP_GRASS, CONTENT_RAMP_TEAL, CONTENT_RAMP_YELLOW,
                              CONTENT_RAMP_SKY,  CONTENT_RAMP_RED,   CONTENT_RAMP_GREY, CONTENT_RAMP_DARK};
    for (int row = 0; row < 4; ++row) {
        const float along = -13.5f + 9.0f * float(row), t = along / 27.0f;
        for (int seat = 0; seat < 4; ++seat) {
            const float across = -5.2f + (10.4f / 3.0f) * float(seat);
            const ContentMaterial shirt = content_ramp(SHIRTS[(row * 4 + seat) * 5 % 8], 1);
            content_flat_seated_rider_in(canvas, at(g, along, across, 5.0f + 6.0f * t * t, along < 0 ? 0.0f : PI),
                                         shirt, shirt, false);
        }
    }
    // The canopy's frame over the seats on its posts, open so the riders show: a rail along
    // each side and three across, the middle one where the arm's beams meet it.
    for (const float a : {-16.0f, 16.0f})
        for (const float s : {-7.0f, 7.0f})
            content_solid_box(canvas, g, a - 0.6f, a + 0.6f, s - 0.6f, s + 0.6f, 5, LOOPER_ROOF, metal(4));
    for (const float s : {-7.4f, 7.4f})
        content_solid_box(canvas, g, -19, 19, s - 0.8f, s + 0.8f, LOOPER_ROOF, LOOPER_ROOF + 1.5f, trim_colour());
    for (const float a : {-18.2f, 0.0f, 18.2f})
        content_solid_box(canvas, g, a - 0.8f, a + 0.8f, -7.4f, 7.4f, LOOPER_ROOF, LOOPER_ROOF + 1.5f, trim_colour());
    // A figurehead at the bow.
    content_solid_sphere(canvas, g.At(27.5f, 0, 11.5f), 2.2f, 2.2f, content_ramp(CONTENT_RAMP_YELLOW, 2));
}

void looper_pose(int k, int samples, int view, std::vector<ContentFlatPose>* out) {
    const uint32_t d = uint32_t(view & 3);
    int s = (k * 72 / std::max(samples, 1)) % 72;
    if (d & 2)
        s = (72 - s) % 72;
    out->push_back({s == 0 ? 16u * (d & 1) : uint32_t(32 + 2 * (s - 1)) + (d & 1)});
}

// ---- Ride type 40: the flip arm -----------------------------------------------------------------
// 16 pictures a direction of the gondola turned on its own axis, three a direction of it at
// rest with its bars lifting, then four pairs of riders for each of those 76; 48 of the arm
// behind the gondola for each axis, 48 of the arm in front; the frame's towers behind and in
// front for each axis. The painter swings the gondola round the pivot itself: a gondola
// picture is the gondola at its place at rest.

constexpr int FLIP_TURN = 48;
constexpr int8_t FLIP_X[48] = {0,   4,   9,   13,  17,  21,  24,  27,  29,  31,  33,  34,  34,  34,  33,  31,
                               29,  27,  24,  21,  17,  13,  9,   4,   0,   -3,  -8,  -12, -16, -20, -23, -26,
                               -28, -30, -32, -33, -33, -33, -32, -30, -28, -26, -23, -20, -16, -12, -8,  -3};
constexpr int8_t FLIP_Z[48] = {-10, -10, -9, -7, -4, -1, 2,  6,  11, 16, 21, 26, 31, 37, 42, 47,
                               52,  57,  61, 64, 67, 70, 72, 73, 73, 73, 72, 70, 67, 64, 61, 57,
                               52,  47,  42, 37, 31, 26, 21, 16, 11, 6,  2,  -1, -4, -7, -9, -10};
// The gondola's centre over its picture's height at rest, the pivot over the frame's, and
// the arms' reach (the painter's swing rises 83 from bottom to top).
constexpr float FLIP_CAR = 16.0f, FLIP_PIVOT = FLIP_CAR - 10.0f + 41.5f, FLIP_ARM = 41.5f;
constexpr float FLIP_HALF = 11.0f;  // half the gondola's length, between the arms
constexpr uint32_t FLIP_CARS = 76, FLIP_ARMS = 380, FLIP_FRAMES = 572;

// What a picture of the ride's layout stands for. Views 0-3 the gondola seen in that
// direction; 4 + axis the arms (pair 0 behind, 1 in front); 6 + axis the towers.
bool flip_frame(uint32_t frame, ContentFlatFrame* out) {
    if (frame < 4 * FLIP_CARS + FLIP_CARS) {
        const uint32_t car = frame % FLIP_CARS;
        const bool riders = frame >= FLIP_CARS;
        const int d = car < 64 ? int(car / 16) : int(car - 64) / 3;
        const int step = car < 64 ? int(car % 16) : 16 + int(car - 64) % 3;
        *out = ContentFlatFrame{riders, step, 19, d, riders ? int(frame / FLIP_CARS) - 1 : 0};
        return true;
    }
    if (frame < FLIP_FRAMES) {
        const uint32_t i = frame - FLIP_ARMS;
        *out = ContentFlatFrame{false, int(i % FLIP_TURN), FLIP_TURN, 4 + int(i / FLIP_TURN) % 2,
                                int(i / (2 * FLIP_TURN))};
        return true;
    }
    if (frame < FLIP_FRAMES + 4) {
        const uint32_t i = frame - FLIP_FRAMES;
        *out = ContentFlatFrame{false, 0, 1, 6 + int(i / 2), int(i & 1)};
        return true;
    }
    return false;
}

void flip_extent(const ContentFlatFrame&, ContentFlatExtent* out) {
    *out = ContentFlatExtent{56, 56, -16, FLIP_PIVOT + FLIP_ARM + 24};
}

// The gondola in direction d (its length across the swing), turned `roll` degrees on its axis.
ContentFrame flip_gondola(const ContentUse& use, int d, float roll) {
    return facing(ride_frame(use, FLIP_CAR), d).Yawed(90.0f).Rolled(roll);
}

void draw_flip_car(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    const bool resting = f.m_Step >= 16;
    const float roll = resting ? 0.0f : float(f.m_Step) * 360.0f / 16.0f;
    const float bars = resting ? float(f.m_Step - 15) / 3.0f : 0.0f;  // how far the bars have lifted
    const ContentFrame g = flip_gondola(use, f.m_View, roll);
    // g: forward along the gondola's length, left across it (riders face out both ways).
    if (f.m_Riders) {
        const float along = -FLIP_HALF + 2.6f + (2 * FLIP_HALF - 5.2f) * float(f.m_Pair) / 3.0f;
        for (int seat = 0; seat < 2; ++seat) {
            const float side = seat == 0 ? 1.0f : -1.0f;
            // Sat back to back on the middle beam, lifting out of the seat as the bars rise.
            seated_rider_at(canvas, g, along, side * 2.2f, -2.0f + 1.5f * bars, side, seat + 1);
        }
        return;
    }
    // The middle beam and its seat backs, the two end plates, the shoulder bars.
    content_solid_box(canvas, g, -FLIP_HALF, FLIP_HALF, -1.6f, 1.6f, -6, 6, trim_colour());
    content_solid_box(canvas, g, -FLIP_HALF, FLIP_HALF, -4.5f, 4.5f, -5, -3, main_colour());
    for (const float e : {-FLIP_HALF, FLIP_HALF})
        content_solid_box(canvas, g, e - 0.8f, e + 0.8f, -5.5f, 5.5f, -7, 7, main_colour(-1));
    for (int k = 0; k < 4; ++k) {
        const float along = -FLIP_HALF + 2.6f + (2 * FLIP_HALF - 5.2f) * float(k) / 3.0f;
        for (const float side : {-1.0f, 1.0f}) {
            const float lift = bars * 6.0f;
            content_solid_bar(canvas, g, {along, side * 2.0f, 6.0f}, {along, side * (5.0f - lift * 0.3f), 3.0f + lift},
                              1.0f, metal(5));
        }
    }
}

// The ride's centre in the frame of axis q: forward across the swing plane for q = 0.
ContentFrame flip_axis(const ContentUse& use, int q, float z) {
    ContentFrame c = ride_frame(use, z);
    return q == 1 ? c.Yawed(-90.0f) : c;
}

void draw_flip_arm(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    const int q = f.m_View - 4;
    // Behind is the side away from the viewer: -b for the swing along a, -a along b.
    const float side = f.m_Pair == 0 ? -1.0f : 1.0f;
    const ContentFrame c = flip_axis(use, q, FLIP_PIVOT);
    const float l = side * (FLIP_HALF + 2.5f);
    // Where the gondola's end is at this swing, as the painter moves it.
    const int s = f.m_Step;
    const float reach = q == 0 ? -float(FLIP_X[s]) : float(FLIP_X[s]);
    const float drop = float(FLIP_Z[s]) + 10.0f - FLIP_ARM;
    // Along b the frame's forward is -b, so the painter's +b shift lies along -forward.
    const ContentVec end{q == 0 ? reach : -reach, l, drop};
    const float len = std::sqrt(end.m_A * end.m_A + end.m_Z * end.m_Z);
    const ContentVec back{-end.m_A / len * 14.0f, l, -end.m_Z / len * 14.0f};
    content_solid_bar(canvas, c, back, end, 2.6f, main_colour());
    content_solid_box(canvas, c.Moved(back.m_A, l, back.m_Z), -3, 3, -1.8f, 1.8f, -3, 3, metal(0));
    content_solid_wheel(canvas, c, 0, 0, 3.5f, l - 2.0f, l + 2.0f, 10, trim_colour());
    content_solid_wheel(canvas, c, end.m_A, end.m_Z, 2.2f, l - 1.8f, l + 1.8f, 8, trim_colour());
}

void draw_flip_tower(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    const int q = f.m_View - 6;
    const float side = f.m_Pair == 0 ? -1.0f : 1.0f;
    const ContentFrame c = flip_axis(use, q, 0);
    const float l = side * (FLIP_HALF + 6.0f);
    // An A-frame of two legs to the pivot's bearing, braced, on feet.
    for (const float a : {-22.0f, 22.0f}) {
        content_solid_bar(canvas, c, {a, l, -2}, {0, l, FLIP_PIVOT}, 3.2f, trim_colour());
        content_solid_box(canvas, c, a - 3, a + 3, l - 3, l + 3, -3, -1, metal(1));
    }
    content_solid_bar(canvas, c, {-13, l, 18}, {13, l, 18}, 2.0f, trim_colour(-1));
    content_solid_box(canvas, c, -4, 4, l - 2.5f, l + 2.5f, FLIP_PIVOT - 4, FLIP_PIVOT + 4, main_colour(-1));
}

void draw_flip(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    if (f.m_View < 4)
        draw_flip_car(use, f, canvas);
    else if (f.m_View < 6)
        draw_flip_arm(use, f, canvas);
    else
        draw_flip_tower(use, f, canvas);
}

void flip_pose(int k, int samples, int view, std::vector<ContentFlatPose>* out) {
    const uint32_t d = uint32_t(view & 3), q = d & 1;
    const int s = (k * FLIP_TURN / std::max(samples, 1)) % FLIP_TURN;
    const uint32_t arm = d < 2 || s == 0 ? uint32_t(s) : uint32_t(FLIP_TURN - s);
    const uint32_t car = 16 * d + uint32_t(k * 5) % 16;
    const float x = float(FLIP_X[s]);
    const float da = d == 0 ? -x : d == 2 ? x : 0, db = d == 1 ? x : d == 3 ? -x : 0;
    out->push_back({FLIP_FRAMES + 2 * q});
    out->push_back({FLIP_ARMS + 48 * q + arm});
    out->push_back(shifted(car, da, db, float(FLIP_Z[s])));
    for (uint32_t pair = 1; pair <= 4; ++pair)
        out->push_back(shifted(car + FLIP_CARS * pair, da, db, float(FLIP_Z[s])));
    out->push_back({FLIP_ARMS + 96 + 48 * q + arm});
    out->push_back({FLIP_FRAMES + 1 + 2 * q});
}

// ---- Ride type 77: the carpet swing -------------------------------------------------------------
// A picture a direction of the carpet, then five pairs of riders for each. The painters
// swing it round on arms of their own, level all the way: the carpet is drawn at its place
// at rest. Its benches run across the swing, riders back to back facing either way.

constexpr int8_t CARPET_X[32] = {0, 6,  12,  18,  23,  27,  30,  31,  32,  31,  30,  27,  23,  18,  12,  6,
                                 0, -5, -11, -17, -22, -26, -29, -30, -31, -30, -29, -26, -22, -17, -11, -5};
constexpr int8_t CARPET_Z[32] = {-2, -1, 1,  5,  10, 16, 23, 30, 37, 45, 52, 59, 65, 70, 74, 76,
                                 77, 76, 74, 70, 65, 59, 52, 45, 37, 30, 23, 16, 10, 5,  1,  -1};
constexpr float CARPET_HALF = 13.0f, CARPET_DECK = 5.0f;

bool carpet_frame(uint32_t frame, ContentFlatFrame* out) {
    if (frame >= 24)
        return false;
    const bool riders = frame >= 4;
    *out = ContentFlatFrame{riders, 0, 1, int(frame & 3), riders ? int(frame / 4) - 1 : 0};
    return true;
}

void carpet_extent(const ContentFlatFrame&, ContentFlatExtent* out) { *out = ContentFlatExtent{32, 32, -8, 32}; }

void draw_carpet(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    // Forward across the swing (along b in direction 0), left along it.
    const ContentFrame c = facing(ride_frame(use, CARPET_DECK), f.m_View).Yawed(90.0f);
    if (f.m_Riders) {
        const float along = -CARPET_HALF + 2.6f + (2 * CARPET_HALF - 5.2f) * float(f.m_Pair) / 4.0f;
        for (int seat = 0; seat < 2; ++seat) {
            const float side = seat == 0 ? 1.0f : -1.0f;
            seated_rider_at(canvas, c, along, side * 2.4f, 2.5f, side, seat + 1);
        }
        return;
    }
    // The carpet: a deck with a patterned top and tasselled corners, the benches on it, and
    // the lap bars' rail round it.
    const ContentMaterial gold = content_ramp(CONTENT_RAMP_YELLOW, 2);
    content_solid_box(canvas, c, -CARPET_HALF - 1, CARPET_HALF + 1, -8, 8, -1.5f, 0.5f, main_colour());
    for (int k = 0; k < 6; ++k) {
        const float f0 = -CARPET_HALF + float(k) * 2 * CARPET_HALF / 6;
        content_solid_box(canvas, c, f0 + 0.8f, f0 + 3.5f, -7, 7, 0.5f, 0.7f, (k & 1) ? trim_colour() : main_colour(2));
    }
    content_solid_box(canvas, c, -CARPET_HALF - 1.2f, CARPET_HALF + 1.2f, -8.2f, -7.4f, -1.6f, 0.8f, gold);
    content_solid_box(canvas, c, -CARPET_HALF - 1.2f, CARPET_HALF + 1.2f, 7.4f, 8.2f, -1.6f, 0.8f, gold);
    for (const float e : {-1.0f, 1.0f})
        for (const float s : {-1.0f, 1.0f})
            content_solid_sphere(canvas, c.At(e * (CARPET_HALF + 1.5f), s * 8.5f, -1.0f), 1.1f, 1.6f, gold);
    content_solid_box(canvas, c, -CARPET_HALF, CARPET_HALF, -1.2f, 1.2f, 0.5f, 5.5f, trim_colour(-1));
    for (const float s : {-1.0f, 1.0f}) {
        content_solid_box(canvas, c, -CARPET_HALF, CARPET_HALF, s * 1.2f, s * 4.2f, 0.5f, 2.5f, trim_colour(-1));
        content_solid_box(canvas, c, -CARPET_HALF, CARPET_HALF, s * 6.2f - 0.4f, s * 6.2f + 0.4f, 5.0f, 5.8f, metal(5));
        for (int k = 0; k < 6; ++k) {
            const float a = -CARPET_HALF + float(k) * 2 * CARPET_HALF / 5;
            content_solid_box(canvas, c, a - 0.4f, a + 0.4f, s * 6.2f - 0.4f, s * 6.2f + 0.4f, 0.5f, 5.0f, metal(5));
        }
    }
    // The arms' bearings at the carpet's ends.
    for (const float e : {-1.0f, 1.0f})
        content_solid_box(canvas, c, e * CARPET_HALF - 1.5f, e * CARPET_HALF + 1.5f, -2, 2, 0.5f, 7, metal(2));
}

void carpet_pose(int k, int samples, int view, std::vector<ContentFlatPose>* out) {
    const uint32_t d = uint32_t(view & 3);
    const int s = (k * 32 / std::max(samples, 1)) % 32;
    const float x = float(CARPET_X[s]);
    const float da = d == 0 ? -x : d == 2 ? x : 0, db = d == 1 ? x : d == 3 ? -x : 0;
    const float dz = float(CARPET_Z[s] - CARPET_Z[0]);
    for (uint32_t j = 0; j < 6; ++j)
        out->push_back(shifted(d + 4 * j, da, db, dz));
}

}  // namespace

const ContentFlatModelEntry g_ContentFlatSwingModels[3] = {
    {27, LOOPER_FRAMES, looper_frame, looper_extent, looper_pose, draw_looper},
    {40, FLIP_FRAMES + 4, flip_frame, flip_extent, flip_pose, draw_flip},
    {77, 24, carpet_frame, carpet_extent, carpet_pose, draw_carpet},
};
