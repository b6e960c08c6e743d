// The frames the flat rides' painters take from the sprite data file (not the ride's
// object), drawn to fit the models that hang in them: the helter-skelter's tower (21), the
// swinging ship's A-frames behind and
// in front of its hull (26), the looping ship's tower (27), the big wheel's A-frames (37), the
// carpet swing's towers and arms (77), and the motion simulator's steps and rails (38). The painters draw them in the
// track's colours (remap 1 main, 2 additional).
#include <algorithm>
#include <cmath>

#include "tools/assetgen/ContentFlatModelParts.h"

namespace {

using namespace flat_parts;

// ---- Ride type 26: the swinging ship's A-frames -------------------------------------------------
// 22033 the frame behind the row along a, 22034 the one in front; 22035 and 22036 the same for
// the row along b. The hull's arms meet at the pivot 9 units either side of the middle.

constexpr float SHIP_PIVOT = 74.0f, SHIP_FRAME_SIDE = 12.0f, SHIP_FOOT = 40.0f;

void draw_aframe(ContentCanvas& canvas, const ContentFrame& c, float l, float pivot, float foot, float leg) {
    for (const float a : {-foot, foot}) {
        content_solid_bar(canvas, c, {a, l * 1.25f, -1}, {0, l, pivot}, leg, main_colour());
        content_solid_box(canvas, c, a - 3, a + 3, l * 1.25f - 3, l * 1.25f + 3, -2, 0, metal(1));
    }
    // Braces across the legs, and the bearing at the head.
    for (const float t : {0.3f, 0.62f}) {
        const float a = foot * (1.0f - t);
        content_solid_bar(canvas, c, {-a, l * (1.25f - 0.25f * t), pivot * t}, {a, l * (1.25f - 0.25f * t), pivot * t},
                          leg * 0.7f, trim_colour());
    }
    content_solid_wheel(canvas, c, 0, pivot, 3.2f, l - 2.2f, l + 2.2f, 10, trim_colour(-1));
    content_solid_box(canvas, c, -2.5f, 2.5f, l - 2.5f, l + 2.5f, pivot - 4, pivot - 1, main_colour(-2));
}

void draw_ship_frame(uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    const bool along_b = index >= 22035;
    const bool front = index == 22034 || index == 22036;
    ContentFrame c = ride_frame(use);
    if (along_b)
        c = c.Yawed(-90.0f);  // forward -b, left +a: behind is -a, as the hull's frame
    draw_aframe(canvas, c, front ? SHIP_FRAME_SIDE : -SHIP_FRAME_SIDE, SHIP_PIVOT, SHIP_FOOT, 3.0f);
}

// ---- Ride type 27: the looping ship's tower -----------------------------------------------------
// 22037-22040 a direction: one tower on the far side of the gondola's arm in directions 0 and
// 1 (drawn before it) and so on the near side in 2 and 3 (drawn after it), its axle to the hub.

constexpr float LOOPER_PIVOT = 66.0f;

void draw_looper_tower(uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    const int d = int(index - 22037);
    const ContentFrame c = facing(ride_frame(use), d);
    const float l = -15.0f;
    draw_aframe(canvas, c, l, LOOPER_PIVOT, 34.0f, 3.6f);
    content_solid_wheel(canvas, c, 0, LOOPER_PIVOT, 2.2f, l, -8.0f, 10, metal(4));
}

// ---- Ride type 77: the carpet swing's towers and arms -------------------------------------------
// 22041 and 22042 the towers behind and in front for the swing along a, 22043 and 22044 along
// b; 22045 + 32 q + k the arm behind at swing frame k of 32, 22109 + 32 q + k the arm in
// front. The carpet hangs between the arms' feet; the painters move it as the arms turn.

constexpr int8_t CARPET_X[32] = {0, 6,  12,  18,  23,  27,  30,  31,  32,  31,  30,  27,  23,  18,  12,  6,
                                 0, -5, -11, -17, -22, -26, -29, -30, -31, -30, -29, -26, -22, -17, -11, -5};
constexpr int8_t CARPET_Z[32] = {-2, -1, 1,  5,  10, 16, 23, 30, 37, 45, 52, 59, 65, 70, 74, 76,
                                 77, 76, 74, 70, 65, 59, 52, 45, 37, 30, 23, 16, 10, 5,  1,  -1};
// The carpet's bearings at rest (over the pictures' height), the arms' reach and the towers'
// side of the middle.
constexpr float CARPET_BEARING = 7.0f, CARPET_REACH = 39.5f, CARPET_SIDE = 16.5f;

// The middle of the swing's axis q: forward along the swing (+a, or -b along b), left along
// the axle (+b, or +a), so the far side is at negative left either way and the painters'
// shift of the carpet (-a in direction 0, +b in direction 1) lies along -forward.
ContentFrame carpet_axis(const ContentUse& use, int q) {
    const ContentFrame c = ride_frame(use);
    return q == 0 ? c : c.Yawed(-90.0f);
}

void draw_carpet_frame(uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    const uint32_t i = index - 22041;
    const int q = int(i / 2);
    const bool front = (i & 1) != 0;
    const ContentFrame c = carpet_axis(use, q);
    const float l = (front ? 1.0f : -1.0f) * CARPET_SIDE;
    draw_aframe(canvas, c, l, CARPET_BEARING + CARPET_REACH, 30.0f, 3.0f);
}

void draw_carpet_arm(uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    const bool front = index >= 22109;
    const uint32_t i = index - (front ? 22109 : 22045);
    const int q = int(i / 32), k = int(i % 32);
    const ContentFrame c = carpet_axis(use, q);
    const float l = (front ? 1.0f : -1.0f) * (CARPET_SIDE - 3.0f);
    // Where the carpet's bearing is at frame k, as the painters move the carpet.
    const ContentVec end{-float(CARPET_X[k]), l, CARPET_BEARING + float(CARPET_Z[k] - CARPET_Z[0])};
    const ContentVec pivot{0, l, CARPET_BEARING + CARPET_REACH};
    const float da = end.m_A - pivot.m_A, dz = end.m_Z - pivot.m_Z;
    const float len = std::max(1.0f, std::sqrt(da * da + dz * dz));
    const ContentVec back{pivot.m_A - da / len * 12.0f, l, pivot.m_Z - dz / len * 12.0f};
    content_solid_bar(canvas, c, back, end, 2.4f, trim_colour());
    content_solid_box(canvas, c.Moved(back.m_A, l, back.m_Z), -3, 3, -1.6f, 1.6f, -3, 3, metal(0));
    content_solid_wheel(canvas, c, end.m_A, end.m_Z, 1.8f, l - 1.6f, l + 1.6f, 8, main_colour());
}

// ---- Ride type 21: the helter-skelter's tower ---------------------------------------------------
// The three tiles before the back one each draw the part of the tower on their side of its
// middle (the corner the four tiles share): 20587 + 3 d on the tile at (32, 0) of the view,
// 20589 + 3 d on the one at (0, 32), the rest on the front tile (32, 32), which direction 1
// and 2 split in two across a and across b. The back quarter goes to the side tiles, split
// along its diagonal. The whole tower is drawn and each part keeps the pixels showing its
// own region, so the parts meet without a seam.

constexpr float SKELTER_TOP = 108.0f, SKELTER_RADIUS = 9.5f, SKELTER_SLIDE = 15.5f;

// Which region a part keeps, about the tower's middle: 1 the side at -a (and the back
// quarter's half behind the diagonal), 2 the side at -b (the other half), 3 the front
// quarter, 4 and 5 the front quarter's halves below and past 8 units along a, 6 and 7 along b.
int skelter_region(uint32_t index) {
    if (index >= 20587 && index <= 20598) {
        const uint32_t i = index - 20587;
        if (i % 3 == 0)
            return 2;
        if (i % 3 == 2)
            return 1;
    }
    switch (index) {
    case 20599: return 4;
    case 20591: return 5;
    case 20600: return 6;
    case 20594: return 7;
    default: return 3;
    }
}

bool skelter_keeps(int region, float a, float b) {
    const bool front = a >= 0 && b >= 0;
    switch (region) {
    case 1: return a < 0 && b >= a;
    case 2: return b < 0 && b < a;
    case 4: return front && a < 8.0f;
    case 5: return front && a >= 8.0f;
    case 6: return front && b < 8.0f;
    case 7: return front && b >= 8.0f;
    default: return front;
    }
}

void draw_skelter(uint32_t index, ContentCanvas& canvas) {
    const int region = skelter_region(index);
    // The tower's middle from the tile's corner: the side tiles' far corner, the front tile's own.
    const float ca = region == 1 ? 32.0f : 0.0f, cb = region == 2 ? 32.0f : 0.0f;
    ContentFrame c;
    c.m_Origin = {ca, cb, 3.0f};
    const ContentMaterial body = main_colour(), slide = trim_colour(), roof = trim_colour(-1);
    const float top = SKELTER_TOP - 3.0f;
    content_solid_drum(canvas, c, 0, 0, 0, top - 14.0f, SKELTER_RADIUS + 1.0f, SKELTER_RADIUS, 16, body);
    // A band of windows under the roof, the door at the foot on the front.
    content_solid_drum(canvas, c, 0, 0, top - 22.0f, top - 16.0f, SKELTER_RADIUS + 0.2f, SKELTER_RADIUS + 0.2f, 16,
                       metal(5));
    content_solid_box(canvas, c, 7.0f, 10.6f, -2.5f, 2.5f, 0, 9.0f, metal(1));
    // The roof: a ring under a cone with a finial.
    content_solid_drum(canvas, c, 0, 0, top - 14.0f, top - 12.0f, SKELTER_RADIUS + 3.0f, SKELTER_RADIUS + 3.0f, 16,
                       roof);
    content_solid_drum(canvas, c, 0, 0, top - 12.0f, top - 1.0f, SKELTER_RADIUS + 3.0f, 0, 16, slide);
    content_solid_box(canvas, c, -0.4f, 0.4f, -0.4f, 0.4f, top - 1.0f, top + 2.0f, metal(1));
    // The slide winds down three and a half times from under the roof to the foot, a trough
    // on brackets, its lip in the body's colour.
    constexpr int STEPS = 84;
    const float z0 = top - 18.0f, z1 = 2.0f, turns = 3.5f;
    for (int k = 0; k < STEPS; ++k) {
        const float t0 = float(k) / STEPS, t1 = float(k + 1) / STEPS;
        const float a0 = -turns * 2.0f * PI * t0, a1 = -turns * 2.0f * PI * t1;
        const float h0 = z0 + (z1 - z0) * t0, h1 = z0 + (z1 - z0) * t1;
        const ContentVec p{SKELTER_SLIDE * std::cos(a0), SKELTER_SLIDE * std::sin(a0), h0};
        const ContentVec q{SKELTER_SLIDE * std::cos(a1), SKELTER_SLIDE * std::sin(a1), h1};
        content_solid_bar(canvas, c, p, q, 2.6f, slide);
        content_solid_bar(canvas, c, {p.m_A * 1.1f, p.m_B * 1.1f, p.m_Z + 1.6f},
                          {q.m_A * 1.1f, q.m_B * 1.1f, q.m_Z + 1.6f}, 0.7f, body);
        if (k % 6 == 0)
            content_solid_bar(canvas, c, {p.m_A * 0.62f, p.m_B * 0.62f, p.m_Z - 1.0f}, p, 0.6f, metal(2));
    }
    canvas.RecolourAt([&](int, int, const ContentPoint& at, uint8_t v) {
        return skelter_keeps(region, at.m_A - ca, at.m_B - cb) ? v : uint8_t(0);
    });
}

// ---- Ride type 37: the big wheel's A-frames -----------------------------------------------------
// 22189 the frame behind the wheel along a, 22190 the one in front; 22191 and 22192 the same
// for the wheel along b. Each carries the hub's axle on its side of the wheel, its legs spread
// along the wheel's plane clear of the gondolas.

constexpr float WHEEL_HUB = 68.0f, WHEEL_FRAME_SIDE = 9.0f, WHEEL_FOOT = 44.0f;

void draw_wheel_frame(uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    const bool along_b = index >= 22191;
    const bool front = index == 22190 || index == 22192;
    ContentFrame c = ride_frame(use);
    if (along_b)
        c = c.Yawed(-90.0f);  // as the wheel's plane: behind is -a
    const float l = front ? WHEEL_FRAME_SIDE : -WHEEL_FRAME_SIDE;
    draw_aframe(canvas, c, l, WHEEL_HUB, WHEEL_FOOT, 3.2f);
    content_solid_wheel(canvas, c, 0, WHEEL_HUB, 2.0f, l * 0.6f, l, 10, metal(4));
}

// ---- Ride type 38: the motion simulator's steps and rails ---------------------------------------
// 22193-22196 a direction: steps up to the capsule's door (on its left side), laid over the
// capsule where the door faces the viewer and under it where it faces away; 22197-22200 a
// low rail along the box each is sorted by.

void draw_simulator_steps(uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    const int d = int(index - 22193);
    const ContentFrame c = facing(ride_frame(use), d);
    const ContentMaterial step = content_ramp(CONTENT_RAMP_GREY, 4), rail = content_ramp(CONTENT_RAMP_YELLOW, 1);
    for (int k = 0; k < 4; ++k)
        content_solid_box(canvas, c, -3.5f, 3.5f, 11.0f + 1.6f * float(k), 18.0f, 0, 3.2f + 3.0f * float(k), step);
    for (const float f : {-3.8f, 3.8f}) {
        content_solid_bar(canvas, c, {f, 18.5f, 6}, {f, 11.5f, 17}, 0.8f, rail);
        content_solid_box(canvas, c, f - 0.4f, f + 0.4f, 18.1f, 18.9f, 0, 6, rail);
    }
}

void draw_simulator_rail(const ContentUse& use, ContentCanvas& canvas) {
    const float a0 = float(use.m_AnchorX + use.m_BoxX0), a1 = float(use.m_AnchorX + use.m_BoxX1);
    const float b0 = float(use.m_AnchorY + use.m_BoxY0), b1 = float(use.m_AnchorY + use.m_BoxY1);
    const ContentMaterial rail = content_ramp(CONTENT_RAMP_YELLOW, 1);
    const bool along_a = a1 - a0 >= b1 - b0;
    const float ca = 0.5f * (a0 + a1), cb = 0.5f * (b0 + b1);
    if (along_a) {
        canvas.Box(a0, cb - 0.5f, 7, a1, cb + 0.5f, 8, rail);
        for (float a = a0; a <= a1; a += 5.0f)
            canvas.Box(a - 0.4f, cb - 0.4f, 0, a + 0.4f, cb + 0.4f, 7, rail);
    } else {
        canvas.Box(ca - 0.5f, b0, 7, ca + 0.5f, b1, 8, rail);
        for (float b = b0; b <= b1; b += 5.0f)
            canvas.Box(ca - 0.4f, b - 0.4f, 0, ca + 0.4f, b + 0.4f, 7, rail);
    }
}

}  // namespace

bool content_flat_structure_has(int ride_type, uint32_t index) {
    switch (ride_type) {
    case 26: return index >= 22033 && index <= 22036;
    case 21: return index >= 20587 && index <= 20600;
    case 27: return index >= 22037 && index <= 22040;
    case 37: return index >= 22189 && index <= 22192;
    case 38: return index >= 22193 && index <= 22200;
    case 77: return index >= 22041 && index <= 22172;
    default: return false;
    }
}

void content_flat_structure_extent(int ride_type, uint32_t, ContentFlatExtent* out) {
    *out = ContentFlatExtent{56, 56, -8, ride_type == 38 ? 40.0f : ride_type == 21 ? 120.0f : 100.0f};
}

bool content_flat_structure_draw(int ride_type, uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    if (!content_flat_structure_has(ride_type, index))
        return false;
    switch (ride_type) {
    case 26: draw_ship_frame(index, use, canvas); break;
    case 21: draw_skelter(index, canvas); break;
    case 27: draw_looper_tower(index, use, canvas); break;
    case 37: draw_wheel_frame(index, use, canvas); break;
    case 38:
        if (index <= 22196)
            draw_simulator_steps(index, use, canvas);
        else
            draw_simulator_rail(use, canvas);
        break;
    case 77:
        if (index <= 22044)
            draw_carpet_frame(index, use, canvas);
        else
            draw_carpet_arm(index, use, canvas);
        break;
    default: return false;
    }
    return true;
}
