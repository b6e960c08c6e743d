// The flat rides that are buildings: the cinema (39), the haunted house (47), the circus tent
// (49) and the crooked house (71). Each is one picture a direction, the building turned a
// quarter each; the haunted house adds its shutters banging open and a ghost rising over
// the pictures, which the painters lay over the house's.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assetgen/ContentFlatModelParts.h"

namespace {

using namespace flat_parts;

// One picture a direction.
bool direction_frame(uint32_t frame, ContentFlatFrame* out) {
    if (frame >= 4)
        return false;
    *out = ContentFlatFrame{false, 0, 1, int(frame), 0};
    return true;
}

void house_extent(const ContentFlatFrame&, ContentFlatExtent* out) { *out = ContentFlatExtent{48, 48, -8, 96}; }

// The gallery turns the building round through its four directions.
void direction_pose(int k, int, int view, std::vector<ContentFlatPose>* out) {
    out->push_back({uint32_t((view + k) & 3)});
}

// A flat-roofed box's windows: dark panes on the faces of a block from (f0, l0) to (f1, l1),
// `n` a face, the sills at `z`.
void windows(ContentCanvas& canvas, const ContentFrame& fr, float f0, float f1, float l0, float l1, float z, float h,
             int n, const ContentMaterial& pane) {
    for (int k = 0; k < n; ++k) {
        const float t = (float(k) + 0.5f) / float(n);
        const float f = f0 + (f1 - f0) * t, l = l0 + (l1 - l0) * t;
        content_solid_box(canvas, fr, f - 1.6f, f + 1.6f, l0 - 0.4f, l0 + 0.2f, z, z + h, pane);
        content_solid_box(canvas, fr, f - 1.6f, f + 1.6f, l1 - 0.2f, l1 + 0.4f, z, z + h, pane);
        content_solid_box(canvas, fr, f0 - 0.4f, f0 + 0.2f, l - 1.6f, l + 1.6f, z, z + h, pane);
        content_solid_box(canvas, fr, f1 - 0.2f, f1 + 0.4f, l - 1.6f, l + 1.6f, z, z + h, pane);
    }
}

// ---- Ride type 39: the cinema -------------------------------------------------------------------
// A round hall (1) under a ribbed dome (2), a box office and canopy (2) with a marquee of
// lights at the front, and a sign of a pair of viewing glasses over it.

void draw_cinema(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    const ContentFrame c = facing(ride_frame(use), f.m_View);
    const ContentMaterial lamp = content_ramp(CONTENT_RAMP_YELLOW, 4), dark = content_ramp(CONTENT_RAMP_DARK, -3);
    content_solid_drum(canvas, c, 0, 0, 0, 3, 40, 40, 24, content_ramp(CONTENT_RAMP_GREY, 3));
    content_solid_drum(canvas, c, 0, 0, 3, 30, 34, 34, 24, main_colour());
    content_solid_drum(canvas, c, 0, 0, 27, 31, 35.5f, 35.5f, 24, trim_colour(-2));
    // The dome in rings, banded by its ribs.
    for (int k = 0; k < 5; ++k) {
        const float a0 = float(k) / 5.0f * PI / 2.0f, a1 = float(k + 1) / 5.0f * PI / 2.0f;
        content_solid_drum(canvas, c, 0, 0, 31 + 24 * std::sin(a0), 31 + 24 * std::sin(a1), 34 * std::cos(a0),
                           34 * std::cos(a1), 24, trim_colour((k & 1) ? 1 : 0));
    }
    content_solid_drum(canvas, c, 0, 0, 54, 58, 3, 1, 8, metal(4));
    // The front: a box office block out to the edge, doors, a canopy with lamps.
    content_solid_box(canvas, c, 26, 42, -16, 16, 3, 22, main_colour(-1));
    content_solid_box(canvas, c, 41.8f, 42.4f, -12, -4, 3, 13, dark);
    content_solid_box(canvas, c, 41.8f, 42.4f, 4, 12, 3, 13, dark);
    content_solid_box(canvas, c, 41.8f, 42.4f, -2.5f, 2.5f, 8, 13, content_ramp(CONTENT_RAMP_SKY, 2));
    content_solid_box(canvas, c, 30, 46, -18, 18, 22, 25, trim_colour());
    for (int k = 0; k < 9; ++k)
        content_solid_box(canvas, c, 45.5f, 46.6f, -16 + 4 * float(k) - 0.6f, -16 + 4 * float(k) + 0.6f, 22.5f, 24.5f,
                          lamp);
    // The sign: a board with the glasses' two lenses, red and blue.
    content_solid_box(canvas, c, 34, 36, -14, 14, 25, 39, content_ramp(CONTENT_RAMP_DARK, -4));
    content_solid_box(canvas, c, 36, 36.6f, -11, -1.5f, 28, 36, content_ramp(CONTENT_RAMP_RED, 2));
    content_solid_box(canvas, c, 36, 36.6f, 1.5f, 11, 28, 36, content_ramp(CONTENT_RAMP_BLUE, 2));
    content_solid_box(canvas, c, 36, 36.8f, -1.5f, 1.5f, 33, 34.5f, content_ramp(CONTENT_RAMP_GREY, 8));
    for (const float l : {-14.0f, 14.0f})
        content_solid_box(canvas, c, 34.5f, 36.5f, l - 0.8f, l + 0.8f, 25, 39, lamp);
}

// ---- Ride type 47: the haunted house ------------------------------------------------------------
// Four pictures of the house (fixed colours: the painters draw it in no colours of the
// player's), then 18 a direction of its fright: the shutters of the near faces' upper windows
// swing open and shut while a ghost rises from the chimney and sinks back. Frames past 18
// are never shown in play.

constexpr int FRIGHT = 18;
constexpr uint32_t HAUNTED_FRAMES = 3 + 18 * 3 + 255 + 1;
constexpr float HOUSE_HALF = 26, HOUSE_EAVES = 44;

bool haunted_frame(uint32_t frame, ContentFlatFrame* out) {
    if (frame < 4)
        return direction_frame(frame, out);
    if (frame >= HAUNTED_FRAMES)
        return false;
    const int d = std::min(int(frame - 4) / FRIGHT, 3);
    const int a = int(frame) - 3 - FRIGHT * d;
    *out = ContentFlatFrame{true, a, FRIGHT + 1, d, 0};
    out->m_Riders = false;
    out->m_Shown = a <= FRIGHT;
    return true;
}

// How far the fright has got at step a (1-18): 0 shut, 1 wide open.
float fright_open(int a) {
    const int s = std::clamp(a, 1, FRIGHT);
    return std::sin(PI * float(s) / float(FRIGHT + 1));
}

// The ghost rises from the chimney over the first twelve steps, then drifts off over the roof.
void draw_ghost(ContentCanvas& canvas, const ContentFrame& house, const ContentFrame& upright, int a) {
    const ContentMaterial sheet = content_ramp(CONTENT_RAMP_GREY, 10), eye = content_ramp(CONTENT_RAMP_DARK, -5);
    const float rise = float(std::min(a, 12)) / 12.0f, drift = 3.0f * float(std::max(a - 12, 0));
    // Out of the chimney, facing the viewer's side of the house (+a +b).
    const ContentPoint p = house.At(-13 + drift, -12 + drift, 56 + 24 * rise);
    ContentFrame g = upright;
    g.m_Origin = {p.m_A, p.m_B, p.m_Z};
    g = g.Yawed(45.0f);
    content_solid_drum(canvas, g, 0, 0, 0, 10, 6.5f, 5.0f, 12, sheet);
    content_solid_sphere(canvas, g.At(0, 0, 11.5f), 5.2f, 5.2f, sheet);
    for (const float l : {-2.0f, 2.0f})
        content_solid_box(canvas, g, 4.6f, 5.6f, l - 0.9f, l + 0.9f, 11.5f, 14, eye);
    content_solid_box(canvas, g, 4.6f, 5.6f, -1.2f, 1.2f, 7.5f, 9.5f, eye);
    // Its arms out.
    content_solid_bar(canvas, g, {0, -5, 7}, {2, -11, 11}, 1.8f, sheet);
    content_solid_bar(canvas, g, {0, 5, 7}, {2, 11, 11}, 1.8f, sheet);
}

void draw_haunted(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    const ContentFrame c = facing(ride_frame(use), f.m_View);
    const ContentMaterial wall = content_ramp(CONTENT_RAMP_GREY, -1), roof = content_ramp(12, -4);
    const ContentMaterial wood = content_ramp(CONTENT_RAMP_EARTH, -2), glow = content_ramp(CONTENT_RAMP_YELLOW, 3);
    const ContentMaterial dark = content_ramp(CONTENT_RAMP_DARK, -5);
    if (f.m_Step > 0) {
        // The fright alone, over the house's picture: only the faces towards the viewer
        // (+a and +b in the picture, whichever way the house is turned).
        const float open = fright_open(f.m_Step);
        const ContentFrame s = ride_frame(use);
        for (int side = 0; side < 2; ++side)
            for (const float along : {-12.0f, 12.0f}) {
                // The window's hinge edge, the shutter swung out from the wall.
                const float swing = (0.1f + 0.9f * open) * PI / 2.0f;
                const ContentVec hinge = side == 0 ? ContentVec{HOUSE_HALF + 0.5f, along - 4.0f, 30}
                                                   : ContentVec{along - 4.0f, HOUSE_HALF + 0.5f, 30};
                const ContentVec out = side == 0 ? ContentVec{std::sin(swing) * 6.0f, std::cos(swing) * 6.0f, 0}
                                                 : ContentVec{std::cos(swing) * 6.0f, std::sin(swing) * 6.0f, 0};
                for (float z = 0.5f; z < 8.0f; z += 1.5f)
                    content_solid_bar(canvas, s, {hinge.m_A, hinge.m_B, hinge.m_Z + z},
                                      {hinge.m_A + out.m_A, hinge.m_B + out.m_B, hinge.m_Z + z}, 1.4f, wood);
                // The lit room behind.
                const ContentVec pane =
                    side == 0 ? ContentVec{HOUSE_HALF + 0.3f, along, 30} : ContentVec{along, HOUSE_HALF + 0.3f, 30};
                if (side == 0)
                    content_solid_box(canvas, s, pane.m_A - 0.2f, pane.m_A + 0.2f, along - 3.5f, along + 3.5f, 30.5f,
                                      37.5f, open > 0.3f ? glow : dark);
                else
                    content_solid_box(canvas, s, along - 3.5f, along + 3.5f, pane.m_B - 0.2f, pane.m_B + 0.2f, 30.5f,
                                      37.5f, open > 0.3f ? glow : dark);
            }
        draw_ghost(canvas, facing(s, f.m_View), s, std::min(f.m_Step, FRIGHT));
        return;
    }
    // A tall house on a stone footing, a steep roof and a turret, boarded windows, a door.
    content_solid_box(canvas, c, -HOUSE_HALF - 2, HOUSE_HALF + 2, -HOUSE_HALF - 2, HOUSE_HALF + 2, 0, 4,
                      content_ramp(CONTENT_RAMP_GREY, -3));
    content_solid_box(canvas, c, -HOUSE_HALF, HOUSE_HALF, -HOUSE_HALF, HOUSE_HALF, 4, HOUSE_EAVES, wall);
    content_solid_box(canvas, c, -HOUSE_HALF - 1, HOUSE_HALF + 1, -HOUSE_HALF - 1, HOUSE_HALF + 1, 24, 25.5f, wood);
    windows(canvas, c, -HOUSE_HALF, HOUSE_HALF, -HOUSE_HALF, HOUSE_HALF, 30, 8, 2, dark);
    windows(canvas, c, -HOUSE_HALF, HOUSE_HALF, -HOUSE_HALF, HOUSE_HALF, 11, 8, 3, content_ramp(CONTENT_RAMP_DARK, -2));
    // Boards nailed across the lower windows.
    for (int k = 0; k < 3; ++k) {
        const float l = -HOUSE_HALF + (float(k) + 0.5f) * 2 * HOUSE_HALF / 3;
        content_solid_bar(canvas, c, {HOUSE_HALF + 0.6f, l - 2.5f, 12}, {HOUSE_HALF + 0.6f, l + 2.5f, 18}, 1.0f, wood);
        content_solid_bar(canvas, c, {l - 2.5f, HOUSE_HALF + 0.6f, 17}, {l + 2.5f, HOUSE_HALF + 0.6f, 13}, 1.0f, wood);
    }
    // The door at the front (+a of the house) under a small porch roof.
    content_solid_box(canvas, c, HOUSE_HALF - 0.5f, HOUSE_HALF + 0.6f, -4.5f, 4.5f, 4, 20, content_ramp(14, -5));
    content_solid_box(canvas, c, HOUSE_HALF, HOUSE_HALF + 6, -7, 7, 20, 22, roof);
    // The roof: two steep slopes along the house, gables at the ends.
    const float ridge = HOUSE_EAVES + 22;
    for (const float s : {-1.0f, 1.0f}) {
        const ContentPoint e0 = c.At(-HOUSE_HALF - 2, s * (HOUSE_HALF + 2), HOUSE_EAVES - 1);
        const ContentPoint e1 = c.At(HOUSE_HALF + 2, s * (HOUSE_HALF + 2), HOUSE_EAVES - 1);
        const ContentPoint r0 = c.At(-HOUSE_HALF - 2, 0, ridge), r1 = c.At(HOUSE_HALF + 2, 0, ridge);
        canvas.Triangle(e0, e1, r1, roof);
        canvas.Triangle(e0, r1, e1, roof);
        canvas.Triangle(e0, r1, r0, roof);
        canvas.Triangle(e0, r0, r1, roof);
        const ContentPoint g0 = c.At(s * HOUSE_HALF, -HOUSE_HALF, HOUSE_EAVES),
                           g1 = c.At(s * HOUSE_HALF, HOUSE_HALF, HOUSE_EAVES);
        const ContentPoint g2 = c.At(s * HOUSE_HALF, 0, ridge - 2);
        canvas.Triangle(g0, g1, g2, wall);
        canvas.Triangle(g0, g2, g1, wall);
    }
    // A turret at the back corner with a pointed cap, and the chimney the ghost comes from.
    content_solid_drum(canvas, c, -HOUSE_HALF, -HOUSE_HALF, 4, 60, 7, 7, 10, content_ramp(CONTENT_RAMP_GREY, -2));
    content_solid_drum(canvas, c, -HOUSE_HALF, -HOUSE_HALF, 60, 78, 9, 0, 10, roof);
    content_solid_box(canvas, c, -HOUSE_HALF - 0.5f, -HOUSE_HALF + 7.6f, -HOUSE_HALF - 0.5f, -HOUSE_HALF + 1, 46, 52,
                      glow);
    content_solid_box(canvas, c, -16, -10, -15, -9, 52, 68, content_ramp(CONTENT_RAMP_EARTH, -3));
}

void haunted_pose(int k, int samples, int view, std::vector<ContentFlatPose>* out) {
    const uint32_t d = uint32_t(view & 3);
    out->push_back({d});
    const int a = k == 0 ? 0 : 1 + (k * (FRIGHT - 1)) / std::max(samples - 1, 1);
    if (a > 0)
        out->push_back({uint32_t(3 + FRIGHT * int(d) + a)});
}

// ---- Ride type 49: the circus tent --------------------------------------------------------------
// A round big top: a wall in upright stripes (1, 2), a conical roof in the same stripes to a
// king pole with a pennant, a scalloped valance and an entrance flap tied back.

void draw_circus(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    const ContentFrame c = facing(ride_frame(use), f.m_View);
    constexpr int PANELS = 16;
    constexpr float R = 40, WALL = 20, PEAK = 62;
    for (int k = 0; k < PANELS; ++k) {
        const float a0 = 2 * PI * float(k) / PANELS, a1 = 2 * PI * float(k + 1) / PANELS;
        const ContentMaterial m = (k & 1) ? trim_colour() : main_colour();
        const ContentPoint b0 = c.At(R * std::cos(a0), R * std::sin(a0), 0),
                           b1 = c.At(R * std::cos(a1), R * std::sin(a1), 0);
        const ContentPoint t0 = c.At(R * std::cos(a0), R * std::sin(a0), WALL);
        const ContentPoint t1 = c.At(R * std::cos(a1), R * std::sin(a1), WALL);
        canvas.Triangle(b0, b1, t1, m);
        canvas.Triangle(b0, t1, b1, m);
        canvas.Triangle(b0, t1, t0, m);
        canvas.Triangle(b0, t0, t1, m);
        // The roof sags a little between the tent's poles.
        const float rr = R + 3;
        const ContentPoint e0 = c.At(rr * std::cos(a0), rr * std::sin(a0), WALL + 1);
        const ContentPoint e1 = c.At(rr * std::cos(a1), rr * std::sin(a1), WALL + 1);
        const ContentPoint mid = c.At(0.55f * rr * std::cos(0.5f * (a0 + a1)), 0.55f * rr * std::sin(0.5f * (a0 + a1)),
                                      WALL + 0.45f * (PEAK - WALL) - 1.5f);
        const ContentPoint apex = c.At(0, 0, PEAK);
        for (const auto& tri : {std::array<ContentPoint, 3>{e0, e1, mid}, std::array<ContentPoint, 3>{e0, mid, apex},
                                std::array<ContentPoint, 3>{mid, e1, apex}}) {
            canvas.Triangle(tri[0], tri[1], tri[2], m);
            canvas.Triangle(tri[0], tri[2], tri[1], m);
        }
        // A scallop of the valance under the roof's edge.
        const float am = 0.5f * (a0 + a1);
        content_solid_box(canvas, at(c, (R + 2.5f) * std::cos(am), (R + 2.5f) * std::sin(am), 0, am), -0.4f, 0.4f,
                          -7.0f, 7.0f, WALL - 3, WALL + 1, (k & 1) ? main_colour(1) : trim_colour(1));
    }
    // The entrance: a dark opening with its flaps tied back, at the front (+a).
    content_solid_box(canvas, c, R - 1.0f, R + 0.6f, -6, 6, 0, 14, content_ramp(CONTENT_RAMP_DARK, -4));
    for (const float s : {-1.0f, 1.0f})
        content_solid_bar(canvas, c, {R + 0.5f, s * 6, 14}, {R + 1.5f, s * 9, 0}, 2.0f, main_colour(-1));
    content_solid_drum(canvas, c, 0, 0, PEAK - 2, PEAK + 10, 0.8f, 0.6f, 6, metal(4));
    content_solid_box(canvas, c, -0.3f, 0.3f, 0.6f, 8, PEAK + 6, PEAK + 10, trim_colour());
    // Guy ropes and pegs round the foot.
    for (int k = 0; k < 8; ++k) {
        const float a = 2 * PI * (float(k) + 0.5f) / 8;
        content_solid_bar(canvas, c, {(R + 3) * std::cos(a), (R + 3) * std::sin(a), WALL},
                          {(R + 7) * std::cos(a), (R + 7) * std::sin(a), 0}, 0.5f, content_ramp(CONTENT_RAMP_SAND, 2));
    }
}

// ---- Ride type 71: the crooked house ------------------------------------------------------------
// A timber-framed cottage leaning over on its plot (fixed colours, as the painters draw it):
// walls askew, a sagging roof, a bent chimney, windows at odd angles and a door on the slant.

void draw_crooked(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    const ContentFrame base = facing(ride_frame(use), f.m_View);
    const ContentMaterial plaster = content_ramp(CONTENT_RAMP_SAND, 3), beam = content_ramp(CONTENT_RAMP_EARTH, -3);
    const ContentMaterial roof = content_ramp(CONTENT_RAMP_RED, -2), pane = content_ramp(CONTENT_RAMP_SKY, -1);
    content_solid_box(canvas, base, -30, 30, -30, 30, 0, 3, content_ramp(CONTENT_RAMP_GREY, 2));
    // The walls lean over to one side and the upper floor twists on the lower.
    const ContentFrame low = base.Moved(0, 0, 3).Rolled(-7.0f);
    const ContentFrame up = low.Moved(0, 0, 20).Yawed(6.0f).Rolled(-5.0f);
    content_solid_box(canvas, low, -24, 24, -22, 22, 0, 21, plaster);
    content_solid_box(canvas, up, -26, 26, -24, 24, 0, 17, plaster);
    for (const ContentFrame* fr : {&low, &up}) {
        const float h = fr == &low ? 21.0f : 17.0f, hf = fr == &low ? 24.0f : 26.0f, hl = fr == &low ? 22.0f : 24.0f;
        content_solid_box(canvas, *fr, -hf - 0.6f, hf + 0.6f, -hl - 0.6f, hl + 0.6f, h - 1.5f, h, beam);
        for (const float s : {-1.0f, 1.0f}) {
            content_solid_box(canvas, *fr, s * hf - 1, s * hf + 1, -hl - 0.6f, -hl + 1.4f, 0, h, beam);
            content_solid_box(canvas, *fr, s * hf - 1, s * hf + 1, hl - 1.4f, hl + 0.6f, 0, h, beam);
        }
        // Cross braces on the faces, askew.
        content_solid_bar(canvas, *fr, {hf + 0.5f, -hl + 2, 1}, {hf + 0.5f, -4, h - 2}, 1.1f, beam);
        content_solid_bar(canvas, *fr, {-hl + 2 - 0.0f, hl + 0.5f, h - 2}, {-4, hl + 0.5f, 1}, 1.1f, beam);
    }
    // Windows tilted every which way, and the door.
    const float tilt[3] = {9.0f, -13.0f, 5.0f};
    for (int k = 0; k < 3; ++k) {
        const float l = -14.0f + 14.0f * float(k);
        const ContentFrame wa = up.Moved(26.3f, l, 8.5f).Rolled(tilt[k]);
        content_solid_box(canvas, wa, -0.3f, 0.3f, -3, 3, -3, 3, pane);
        content_solid_box(canvas, wa, -0.4f, 0.4f, -0.3f, 0.3f, -3, 3, beam);
        const ContentFrame wb = up.Moved(l, 24.3f, 8.5f).Pitched(tilt[2 - k]);
        content_solid_box(canvas, wb, -3, 3, -0.3f, 0.3f, -3, 3, pane);
        content_solid_box(canvas, wb, -0.3f, 0.3f, -0.4f, 0.4f, -3, 3, beam);
    }
    const ContentFrame door = low.Moved(24.3f, 6, 0).Rolled(8.0f);
    content_solid_box(canvas, door, -0.4f, 0.4f, -4, 4, 0, 14, content_ramp(CONTENT_RAMP_GRASS, -3));
    content_solid_box(canvas, low.Moved(22.3f, -10, 9).Rolled(-10.0f), 1.5f, 2.2f, -3, 3, -3, 3, pane);
    // The roof: a ridge that sags in the middle, overhanging eaves, a bent chimney.
    const ContentFrame top = up.Moved(0, 0, 17);
    constexpr int N = 6;
    for (int i = 0; i < N; ++i) {
        const float f0 = -30 + 60 * float(i) / N, f1 = -30 + 60 * float(i + 1) / N;
        const auto ridge = [](float f) { return 19.0f - 4.0f * (1.0f - (f / 30.0f) * (f / 30.0f)); };
        for (const float s : {-1.0f, 1.0f}) {
            const ContentPoint a0 = top.At(f0, s * 28, -1), a1 = top.At(f1, s * 28, -1);
            const ContentPoint r0 = top.At(f0, 0, ridge(f0)), r1 = top.At(f1, 0, ridge(f1));
            const ContentMaterial m = (i & 1) ? roof : content_ramp(CONTENT_RAMP_RED, -3);
            canvas.Triangle(a0, a1, r1, m);
            canvas.Triangle(a0, r1, a1, m);
            canvas.Triangle(a0, r1, r0, m);
            canvas.Triangle(a0, r0, r1, m);
        }
    }
    for (const float s : {-1.0f, 1.0f}) {
        const ContentPoint g0 = top.At(s * 26, -24, 0), g1 = top.At(s * 26, 24, 0), g2 = top.At(s * 26, 0, 18);
        canvas.Triangle(g0, g1, g2, plaster);
        canvas.Triangle(g0, g2, g1, plaster);
    }
    const ContentFrame chimney = top.Moved(-14, -12, 8).Rolled(14.0f);
    content_solid_box(canvas, chimney, -3, 3, -3, 3, 0, 12, content_ramp(CONTENT_RAMP_RED, -5));
    content_solid_box(canvas, chimney.Moved(0, 0, 12).Rolled(-24.0f), -3.4f, 3.4f, -3.4f, 3.4f, 0, 6,
                      content_ramp(CONTENT_RAMP_RED, -4));
}

}  // namespace

const ContentFlatModelEntry g_ContentFlatHouseModels[4] = {
    {39, 4, direction_frame, house_extent, direction_pose, draw_cinema},
    {47, HAUNTED_FRAMES, haunted_frame, house_extent, haunted_pose, draw_haunted},
    {49, 4, direction_frame, house_extent, direction_pose, draw_circus},
    {71, 4, direction_frame, house_extent, direction_pose, draw_crooked},
};
