/*
 * Draws the HUD's shapes into a cell of a canvas, picked by a kind and a shape name. ui_draw
 * strips the double-density suffix and passes the name to the drawer of its kind; frames, bars,
 * backings, segments and fills work mainly in pixels through Cell, icons in a unit square through
 * a UiPen. ui_shape_known answers from name lists, or for icons from the same find_icon lookup
 * that drawing uses, so the lists and the drawers must change together. Later strokes cover
 * earlier ones and erasing cuts into whatever the cell already holds, so the order of calls in a
 * drawing is part of its look.
 */
#include "tools/assetgen/ContentUiShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace {

constexpr float PI = 3.14159265358979f;

// Indexed by UiKind in both directions, by ui_kind_name and ui_kind_from_name, so the order must
// follow the enum's.
const char* const KIND_NAMES[UI_KIND_COUNT] = {"frame9", "bar3", "icon",    "backing", "segment",
                                               "ring",   "fill", "picture", "blank"};

// ---- Frames, bars, backings, segments (pixel drawings) --------------------------------------------

struct Cell {
    // Held by reference: a Cell is a short-lived view and must not outlive the canvas it paints
    // on.
    UiCanvas& m_Canvas;
    float m_X, m_Y, m_W, m_H;

    // A rounded rectangle inset by `inset` pixels from the cell, per side.
    void Round(float inset, float radius, const UiColour& c, float l = -1, float t = -1, float r = -1, float b = -1) {
        // A negative side means "use the inset", so 0 is a real override that reaches the cell's
        // edge. The sides are distances inwards from their own edges: in a cell 100 wide, l = 4
        // and r = 82 give a strip from 4 to 18.
        const float x0 = m_X + (l < 0 ? inset : l), y0 = m_Y + (t < 0 ? inset : t);
        const float x1 = m_X + m_W - (r < 0 ? inset : r), y1 = m_Y + m_H - (b < 0 ? inset : b);
        m_Canvas.Paint(
            x0, y0, x1, y1, [=](float px, float py) { return ui_distance_round_rect(px, py, x0, y0, x1, y1, radius); },
            c);
    }
    // A rounded rectangle's rim: `width` pixels inside its edge.
    void Rim(float inset, float radius, float width, const UiColour& c) {
        const float x0 = m_X + inset, y0 = m_Y + inset, x1 = m_X + m_W - inset, y1 = m_Y + m_H - inset;
        m_Canvas.Paint(
            x0, y0, x1, y1,
            [=](float px, float py) {
                const float d = ui_distance_round_rect(px, py, x0, y0, x1, y1, radius);
                // The shape minus itself shrunk by `width`: d is negative inside the outer edge,
                // and -d - width is negative up to `width` pixels in. With a width of 3 a point 1
                // pixel in gives max(-1, -2) = -1 and is painted, while one 5 pixels in gives 2
                // and is left alone.
                return std::max(d, -d - width);
            },
            c);
    }
};

// Panels and buttons: a white body with a grey rim the tint darkens with it, so edges read
// against any background. Shading stays within the outer thirds, which nine-slicing never
// stretches across. `density` is the pixels drawn for one of the plain art's: its rims are
// that much wider.
void draw_frame(Cell& cell, const std::string& shape, float radius, float density) {
    const float r = radius;
    if (shape == "outline") {
        cell.Rim(0.5f, r, 3.0f, ui_grey(1.0f));
    } else if (shape == "border") {
        // The grey line goes on second because it shares the outer edge with the broad white rim
        // and has to cover its outermost 1.5 pixels.
        cell.Rim(0.5f, r, r * 0.8f, ui_grey(1.0f));
        cell.Rim(0.5f, r, 1.5f, ui_grey(0.6f));
    } else if (shape == "shadow") {
        // Black, soft: its alpha falls off over `radius` pixels outside an inner box.
        const float x0 = cell.m_X + r, y0 = cell.m_Y + r, x1 = cell.m_X + cell.m_W - r, y1 = cell.m_Y + cell.m_H - r;
        for (int y = int(cell.m_Y); y < int(cell.m_Y + cell.m_H); ++y)
            for (int x = int(cell.m_X); x < int(cell.m_X + cell.m_W); ++x) {
                // The inner box lies r in from the cell's sides, so the alpha is 0.6 inside it and
                // runs out about where the cell ends. At half the radius t is 0.5, the smooth
                // curve gives 0.5 as well, and the alpha is 0.3.
                const float d = ui_distance_round_rect(float(x) + 0.5f, float(y) + 0.5f, x0, y0, x1, y1, r * 0.25f);
                const float t = std::clamp(1.0f - d / r, 0.0f, 1.0f);
                // Overwrites alpha and leaves the colour channels as they are, so the result is
                // black only on a cell whose colours are still zero, as on a new canvas.
                cell.m_Canvas.At(x, y, 3) = 0.6f * t * t * (3.0f - 2.0f * t);  // premultiplied black
            }
    } else {
        // The values of a raised frame. The names "raised", "pill", "panel" and "bar" match no
        // branch below and share them, differing by the radius the caller passes; "flat" sets its
        // shade equal to its body, which makes the band invisible.
        float body = 1.0f, rim = 0.7f, rimWidth = 2.0f, shade = 0.88f;
        bool shadeBottom = true;
        if (shape == "pressed" || shape == "pill_pressed")
            body = 0.82f, rim = 0.55f, shade = 0.7f, shadeBottom = false;
        else if (shape == "flat")
            body = 0.92f, rim = 0.8f, rimWidth = 1.5f, shade = body;
        else if (shape == "dark")
            body = 0.5f, rim = 0.32f, shade = 0.44f;
        else if (shape == "toggled")  // pressed in and dark: the styles' gold toggled labels and icons read on it
            body = 0.3f, rim = 0.55f, rimWidth = 3.0f, shade = 0.26f, shadeBottom = false;
        // Scaled after the shape has chosen its width: a toggled frame's 3 pixels become 6 in
        // double-density art.
        rimWidth *= density;
        cell.Round(0.5f, r, ui_grey(rim));
        // The body is painted over the full rim shape, and what stays visible round it is the rim.
        // Its radius shrinks by the rim's width so the two curves stay concentric, and stops at
        // zero for a rim wider than the corner.
        cell.Round(0.5f + rimWidth, std::max(r - rimWidth, 0.0f), ui_grey(body));
        // A band of shade along the bottom (raised) or the top (pressed) third.
        const float inset = 0.5f + rimWidth, rr = std::max(r - rimWidth, 0.0f);
        const float x0 = cell.m_X + inset, y0 = cell.m_Y + inset, x1 = cell.m_X + cell.m_W - inset,
                    y1 = cell.m_Y + cell.m_H - inset;
        // The band takes 22 hundredths of the height: in a cell 100 high it starts 78 down when
        // raised and ends 22 down when pressed.
        const float edge = shadeBottom ? cell.m_Y + cell.m_H * 0.78f : cell.m_Y + cell.m_H * 0.22f;
        cell.m_Canvas.Paint(
            x0, y0, x1, y1,
            [=](float px, float py) {
                const float d = ui_distance_round_rect(px, py, x0, y0, x1, y1, rr);
                // The intersection of the body with a half plane, so the band follows the body's
                // rounded corners and does not spill over the rim.
                return std::max(d, shadeBottom ? edge - py : py - edge);
            },
            ui_grey(shade));
    }
}

// Bars: rounded ends within the fixed parts, so the stretched middle stays even.
void draw_bar(Cell& cell, const std::string& shape, float left, float right) {
    // The radius is held to the fixed left and right parts as well as to half the height; a curve
    // reaching into the middle would be distorted when the middle is stretched. A bar 40 high with
    // parts of 16 and 24 gets min(19, 16, 24) = 16.
    const float r = std::min({cell.m_H / 2.0f - 1.0f, left, right});
    const bool on = shape == "list_on";
    cell.Round(0.5f, r, ui_grey(on ? 0.55f : 0.7f));
    cell.Round(2.5f, std::max(r - 2.0f, 0.0f), ui_grey(on ? 0.85f : 1.0f));
    if (shape == "title")
        return;
    // The last sides are distances from the right and the bottom, so the stripe runs from 4 pixels
    // in to left - 2, or to 6 where the left part is narrow. A left part of 20 gives a stripe from
    // 4 to 18.
    if (on)  // a bright stripe inside the left part marks the chosen entry
        cell.Round(0.0f, 1.5f, ui_grey(1.0f), 4.0f, 6.0f, cell.m_W - std::max(left - 2.0f, 6.0f), 6.0f);
    // A chevron inside the right part.
    UiPen pen(cell.m_Canvas, cell.m_X + cell.m_W - right, cell.m_Y, right, cell.m_H);
    // The pen covers the fixed right part, and its unit square is fitted to the shorter side and
    // centred there, so the chevron keeps its proportions in a tall or a wide part.
    pen.SetGrey(0.5f);
    pen.Polyline({{0.38f, 0.3f}, {0.6f, 0.5f}, {0.38f, 0.7f}}, 0.1f);
}

void draw_backing(Cell& cell, const std::string& shape) {
    // Found anywhere in the name, since the pressed forms carry it as a suffix: "disc_pressed",
    // "left_pressed", "middle_pressed" and "right_pressed" all take the darker greys.
    const bool pressed = shape.find("pressed") != std::string::npos;
    const float body = pressed ? 0.8f : 1.0f, rim = pressed ? 0.55f : 0.72f;
    const float h = cell.m_H, w = cell.m_W;
    if (shape.rfind("disc", 0) == 0) {
        UiPen pen(cell.m_Canvas, cell.m_X, cell.m_Y, w, h);
        const bool dim = shape == "disc_dim";
        // The dim disc is translucent and painted in two layers, so its alphas add up: the rim
        // stays at 0.6, while the body over it reaches 0.6 + 0.6 * 0.4 = 0.84.
        pen.SetGrey(dim ? 0.5f : rim, dim ? 0.6f : 1.0f);
        pen.Circle(0.5f, 0.5f, 0.49f);
        pen.SetGrey(dim ? 0.6f : body, dim ? 0.6f : 1.0f);
        pen.Circle(0.5f, 0.5f, 0.45f);
        if (shape == "disc_ring") {
            pen.SetGrey(0.55f);
            pen.Ring(0.5f, 0.5f, 0.38f, 0.05f);
        }
        return;
    }
    // Segments of a pill-shaped group: the outer ends round, the inner ends square with a
    // seam, so neighbours read as one bar.
    const bool roundLeft = shape.rfind("left", 0) == 0, roundRight = shape.rfind("right", 0) == 0;
    const float r = h / 2.0f - 1.0f;
    // A square end is a rounded one pushed out of the cell. With a height of 64 the radius is 31
    // and the push 32, so the curve finishes half a pixel before the cell's edge and the edge
    // itself is straight.
    const float extendL = roundLeft ? 0.0f : r + 1.0f, extendR = roundRight ? 0.0f : r + 1.0f;
    const float x0 = cell.m_X + 0.5f - extendL, x1 = cell.m_X + w - 0.5f + extendR;
    const float y0 = cell.m_Y + 0.5f, y1 = cell.m_Y + h - 0.5f;
    auto body_of = [&](float inset) {
        return [=](float px, float py) {
            // The radius shrinks with the inset, which keeps the curve ending at the same place
            // for the body as for the rim; a square end stays square in both.
            const float d = ui_distance_round_rect(px, py, x0 + inset, y0 + inset, x1 - inset, y1 - inset, r - inset);
            // Clipped to the cell.
            return std::max(d, std::max(cell.m_X - px, px - (cell.m_X + w)));
        };
    };
    // The inset of 2 shows the rim along the top, the bottom and the round ends. At a square end
    // both shapes run on past the cell, so no rim appears there and the seam below has to mark the
    // join.
    cell.m_Canvas.Paint(cell.m_X, y0, cell.m_X + w, y1, body_of(0.0f), ui_grey(rim));
    cell.m_Canvas.Paint(cell.m_X, y0, cell.m_X + w, y1, body_of(2.0f), ui_grey(body));
    // The seam belongs to the segment on the right of a join, which gives one line where two
    // segments meet. It is 1.5 pixels wide, w - 1.5 being measured from the right, and stops 3
    // pixels short of the top and the bottom.
    if (!roundLeft)
        cell.Round(0.0f, 0.0f, ui_grey(rim), 0.0f, 3.0f, w - 1.5f, 3.0f);
}

void draw_segment(Cell& cell, const std::string& shape) {
    const float r = cell.m_H / 2.0f;
    if (shape == "middle") {
        cell.Round(0.0f, 0.0f, ui_grey(1.0f));
        return;
    }
    // Half a pill: the round end outwards, the straight edge meeting the middle part.
    const bool start = shape == "start";
    // The far end is moved out by the whole height, well beyond where its curve could show. For a
    // start part 16 wide and 32 high the shape runs from 0 to 48 with a radius of 16, and the clip
    // keeps 0 to 16, the left curve.
    const float x0 = start ? cell.m_X : cell.m_X - r * 2.0f,
                x1 = start ? cell.m_X + cell.m_W + r * 2.0f : cell.m_X + cell.m_W;
    const float y0 = cell.m_Y, y1 = cell.m_Y + cell.m_H;
    cell.m_Canvas.Paint(
        cell.m_X, y0, cell.m_X + cell.m_W, y1,
        [=](float px, float py) {
            // The radius is held to the part's width so the curve is complete before the straight
            // edge; the second term cuts the shape at the cell's sides.
            return std::max(ui_distance_round_rect(px, py, x0, y0, x1, y1, std::min(r, cell.m_W)),
                            std::max(cell.m_X - px, px - (cell.m_X + cell.m_W)));
        },
        ui_grey(1.0f));
}

void draw_fill(Cell& cell, const std::string& shape) {
    UiPen pen(cell.m_Canvas, cell.m_X, cell.m_Y, cell.m_W, cell.m_H);
    const float w = cell.m_W, h = cell.m_H;
    if (shape == "rect") {
        cell.Round(0.0f, 0.0f, ui_grey(1.0f));
    } else if (shape == "disc") {
        pen.Circle(0.5f, 0.5f, 0.49f);
    } else if (shape == "swatch") {
        // The two insets leave a grey edge 2 pixels wide round the white, whatever the size, while
        // the radii grow with the width.
        cell.Round(2.0f, w * 0.18f, ui_grey(0.6f));
        cell.Round(4.0f, w * 0.14f, ui_grey(1.0f));
    } else if (shape == "soft" || shape == "glow") {
        // Alpha falls off smoothly towards the edges (a round glow or a soft-edged box).
        const bool round = shape == "glow";
        for (int y = int(cell.m_Y); y < int(cell.m_Y + h); ++y)
            for (int x = int(cell.m_X); x < int(cell.m_X + w); ++x) {
                // u and v run from -1 to 1 across the cell, measured at pixel centres, so a cell
                // that is not square gives an oval glow.
                const float u = (float(x) + 0.5f - cell.m_X) / w * 2.0f - 1.0f;
                const float v = (float(y) + 0.5f - cell.m_Y) / h * 2.0f - 1.0f;
                const float d = round ? std::hypot(u, v) : std::max(std::fabs(u), std::fabs(v));
                // A box is solid up to 0.65 of the way to its edge and fades over the last 0.35; a
                // glow fades from its centre on. At half the radius a glow has t = 0.5 and an
                // alpha of 0.5.
                const float t = std::clamp((1.0f - d) / (round ? 1.0f : 0.35f), 0.0f, 1.0f);
                const float a = t * t * (3.0f - 2.0f * t);
                // Premultiplied white has the same value in its four channels. This overwrites the
                // pixels instead of blending with them.
                for (int c = 0; c < 4; ++c)
                    cell.m_Canvas.At(x, y, c) = a;
            }
    } else if (shape == "corner_tl" || shape == "corner_br") {
        // A frame for a screen corner: it runs off the screen's edges and curves widely
        // towards the middle, with an inner line.
        const bool tl = shape == "corner_tl";
        // The shape is pushed past the two screen edges by as much as its corner radius, so the
        // curves at the far ends of those edges lie outside the cell and one rounded corner is
        // left to see. In a cell of 200 by 100 the radius is 45.
        const float big = std::min(w, h) * 0.45f;
        const float x0 = tl ? cell.m_X - big : cell.m_X, y0 = tl ? cell.m_Y - big : cell.m_Y;
        const float x1 = tl ? cell.m_X + w : cell.m_X + w + big, y1 = tl ? cell.m_Y + h : cell.m_Y + h + big;
        auto body = [=](float inset) {
            return [=](float px, float py) {
                // The inset moves the two visible sides and leaves the ones beyond the screen's
                // edge where they are. The radius does not shrink with it, so the nested curves
                // are shifted copies of one another.
                return ui_distance_round_rect(px, py, x0 + (tl ? 0.0f : inset), y0 + (tl ? 0.0f : inset),
                                              x1 - (tl ? inset : 0.0f), y1 - (tl ? inset : 0.0f), big);
            };
        };
        const float X1 = cell.m_X + w, Y1 = cell.m_Y + h;
        cell.m_Canvas.Paint(cell.m_X, cell.m_Y, X1, Y1, body(0.0f), ui_grey(0.75f));
        cell.m_Canvas.Paint(cell.m_X, cell.m_Y, X1, Y1, body(4.0f), ui_grey(1.0f));
        cell.m_Canvas.Paint(
            cell.m_X, cell.m_Y, X1, Y1,
            [=](float px, float py) {
                const float d = body(12.0f)(px, py);
                return std::max(d, -d - 2.0f);
            },
            ui_grey(0.7f));
    } else if (shape == "divider") {
        // With h / 2 - 1.5 off both the top and the bottom, 3 pixels are left at mid height for
        // any cell. The diamond below is drawn by the pen, so it scales with the cell instead.
        cell.Round(0.0f, 1.5f, ui_grey(1.0f), 4.0f, h / 2.0f - 1.5f, 4.0f, h / 2.0f - 1.5f);
        pen.Polygon({{0.5f, 0.15f}, {0.8f, 0.5f}, {0.5f, 0.85f}, {0.2f, 0.5f}});
    }
}

// ---- Icons (unit drawings) ----------------------------------------------------------------------

using IconFn = void (*)(UiPen&, int);

// hw and hh are half sizes and the angle is in radians, clockwise on screen as y points down.
// Built as a polygon because a pen turns by quarters and no further.
void rotated_rect(UiPen& p, float cx, float cy, float hw, float hh, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    std::vector<UiPoint> pts;
    const float xs[4] = {-hw, hw, hw, -hw}, ys[4] = {-hh, -hh, hh, hh};
    for (int i = 0; i < 4; ++i)
        pts.push_back({cx + xs[i] * c - ys[i] * s, cy + xs[i] * s + ys[i] * c});
    p.Polygon(pts);
}

// A polygon of 32 corners, as the pen has no ellipse of its own. rx and ry are measured before the
// turn, so rx lies along `angle`.
void ellipse(UiPen& p, float cx, float cy, float rx, float ry, float angle = 0.0f) {
    std::vector<UiPoint> pts;
    const float c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < 32; ++i) {
        const float t = 2.0f * PI * float(i) / 32.0f;
        const float x = rx * std::cos(t), y = ry * std::sin(t);
        pts.push_back({cx + x * c - y * s, cy + x * s + y * c});
    }
    p.Polygon(pts);
}

// Erasing stays on until it is switched off, and it removes alpha as well as colour, leaving a
// hole. A drawing that leaves it on would turn the strokes after it into cuts.
void erase(UiPen& p, bool on) { p.SetErase(on); }

// Scaled about mid height, so small figures stay centred in the cell and do not share a ground
// line: the body ends at 0.88 at full size and at 0.766 at 0.7.
void person(UiPen& p, float cx, float scale = 1.0f) {
    p.Circle(cx, 0.5f - 0.22f * scale, 0.12f * scale);
    p.Rect(cx - 0.18f * scale, 0.5f - 0.04f * scale, cx + 0.18f * scale, 0.5f + 0.38f * scale, 0.15f * scale);
}

// dy moves the whole cloud. Unmoved its base ends at 0.74; the rain and storm icons pass -0.14,
// which lifts it to 0.6 and leaves room for what falls.
void cloud(UiPen& p, float dy = 0.0f) {
    p.Circle(0.35f, 0.56f + dy, 0.16f);
    p.Circle(0.55f, 0.44f + dy, 0.21f);
    p.Circle(0.72f, 0.6f + dy, 0.14f);
    p.Rect(0.2f, 0.58f + dy, 0.86f, 0.74f + dy, 0.08f);
}

// The rays run from 1.45 to 2.1 radii with caps of 0.2, so the sun reaches 2.3 radii from its
// centre. At r = 0.18 that is 0.414, which just fits a centred sun into the unit square.
void sun(UiPen& p, float cx, float cy, float r) {
    p.Circle(cx, cy, r);
    for (int i = 0; i < 8; ++i) {
        const float a = PI * float(i) / 4.0f;
        p.Line(cx + std::cos(a) * r * 1.45f, cy + std::sin(a) * r * 1.45f, cx + std::cos(a) * r * 2.1f,
               cy + std::sin(a) * r * 2.1f, r * 0.4f);
    }
}

// The shaft stops 0.6 of a head short of the tip, or its round cap would show beyond the point:
// with the end at 0.08 and a head of 0.28 it stops at 0.248, well inside the triangle. The two
// ends must differ, since the direction is divided by their distance.
void arrow_line(UiPen& p, float x0, float y0, float x1, float y1, float width, float head) {
    const float dx = x1 - x0, dy = y1 - y0, n = std::hypot(dx, dy);
    p.Line(x0, y0, x1 - dx / n * head * 0.6f, y1 - dy / n * head * 0.6f, width);
    p.Arrowhead(x1, y1, dx, dy, head, head * 1.3f);
}

// Eyes, mouth, brows and tears are holes in one disc, so whatever lies behind the icon shows
// through them and the face can take a single tint.
void face(UiPen& p, int mood) {
    p.Circle(0.5f, 0.5f, 0.42f);
    erase(p, true);
    p.Circle(0.36f, 0.4f, 0.06f);
    p.Circle(0.64f, 0.4f, 0.06f);
    // The mouth bends from a wide smile (0) to a deep frown; 10-12 add angry brows, a sick
    // wave or tears.
    const float c = mood <= 9 ? 1.0f - 2.0f * float(mood) / 9.0f : -0.8f;
    std::vector<UiPoint> mouth;
    for (int i = 0; i <= 8; ++i) {
        const float t = float(i) / 8.0f * 2.0f - 1.0f;
        float y = 0.66f + c * 0.1f * (1.0f - t * t);
        // The wave replaces the bend altogether: one full period across the mouth's width.
        if (mood == 11)
            y = 0.68f + 0.04f * std::sin(t * PI * 2.0f);
        mouth.push_back({0.5f + t * 0.2f, y});
    }
    // The mouth is one stroke through nine points, which keeps its width even along the bend.
    p.Polyline(mouth, 0.07f);
    if (mood == 10) {
        p.Line(0.26f, 0.26f, 0.42f, 0.32f, 0.06f);
        p.Line(0.74f, 0.26f, 0.58f, 0.32f, 0.06f);
    }
    if (mood == 12) {
        p.Line(0.36f, 0.48f, 0.34f, 0.58f, 0.05f);
        p.Line(0.64f, 0.48f, 0.66f, 0.58f, 0.05f);
    }
    erase(p, false);
}

void award(UiPen& p, int kind) {
    // A rosette with two ribbons; its centre mark differs by kind.
    p.SetGrey(0.75f);
    // The ribbons come first and in grey, so the white rosette covers their upper ends.
    p.Polygon({{0.34f, 0.5f}, {0.46f, 0.55f}, {0.38f, 0.92f}, {0.3f, 0.82f}, {0.22f, 0.86f}});
    p.Polygon({{0.66f, 0.5f}, {0.54f, 0.55f}, {0.62f, 0.92f}, {0.7f, 0.82f}, {0.78f, 0.86f}});
    p.SetGrey(1.0f);
    // Twelve small discs with their centres 0.24 out give the scalloped edge, reaching 0.32; the
    // disc of 0.26 fills the middle.
    for (int i = 0; i < 12; ++i) {
        const float a = PI * float(i) / 6.0f;
        p.Circle(0.5f + std::cos(a) * 0.24f, 0.4f + std::sin(a) * 0.24f, 0.08f);
    }
    p.Circle(0.5f, 0.4f, 0.26f);
    // Erasing stays on from here through the switch, so the marks are cut out; a case that paints
    // has to switch it on again before it leaves, as 15 does.
    erase(p, true);
    p.Ring(0.5f, 0.4f, 0.19f, 0.035f);
    // A mark of its own for each of the 17 kinds, cut out of the rosette's centre.
    const float cx = 0.5f, cy = 0.4f;
    // Spaces n dots evenly, the first at the top: two stand one above the other, three form a
    // triangle pointing up.
    const auto dots = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const float a = -PI / 2.0f + 2.0f * PI * float(i) / float(n);
            p.Circle(cx + std::cos(a) * 0.07f, cy + std::sin(a) * 0.07f, 0.035f);
        }
    };
    switch (kind) {
    case 0:
    // Shares the star of kind 0, so a number without a mark of its own still gets one. find_icon
    // refuses award numbers from 17 up.
    default: {
        std::vector<UiPoint> star;
        for (int i = 0; i < 10; ++i) {
            const float a = -PI / 2.0f + PI * float(i) / 5.0f, r = i % 2 == 0 ? 0.13f : 0.055f;
            star.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
        }
        p.Polygon(star);
        break;
    }
    case 1: p.Polyline({{0.42f, 0.41f}, {0.48f, 0.47f}, {0.59f, 0.34f}}, 0.05f); break;
    case 2: p.Circle(cx, cy, 0.07f); break;
    case 3: dots(2); break;
    case 4: dots(3); break;
    case 5: dots(4); break;
    case 6:
        p.Line(0.43f, 0.33f, 0.57f, 0.47f, 0.045f);
        p.Line(0.57f, 0.33f, 0.43f, 0.47f, 0.045f);
        break;
    case 7:
        p.Rect(0.41f, 0.38f, 0.59f, 0.42f);
        p.Rect(0.48f, 0.31f, 0.52f, 0.49f);
        break;
    case 8: p.Polygon({{cx, 0.3f}, {0.59f, 0.47f}, {0.41f, 0.47f}}); break;
    case 9: p.Polygon({{cx, 0.5f}, {0.59f, 0.33f}, {0.41f, 0.33f}}); break;
    case 10: p.Rect(0.43f, 0.33f, 0.57f, 0.47f); break;
    case 11: p.Polygon({{cx, 0.29f}, {0.61f, cy}, {cx, 0.51f}, {0.39f, cy}}); break;
    case 12: p.Rect(0.4f, 0.37f, 0.6f, 0.43f); break;
    case 13: p.Rect(0.47f, 0.3f, 0.53f, 0.5f); break;
    case 14: p.Ring(cx, cy, 0.07f, 0.03f); break;
    case 15:
        // A crescent: a disc is cut out, then a smaller one set to the right is painted back in
        // white. Where that disc runs past the hole it falls on white rosette and does not show.
        p.Circle(cx, cy, 0.09f);
        erase(p, false);
        p.Circle(cx + 0.04f, cy - 0.02f, 0.075f);
        erase(p, true);
        break;
    case 16: p.Polyline({{0.4f, 0.44f}, {0.45f, 0.35f}, {0.5f, 0.44f}, {0.55f, 0.35f}, {0.6f, 0.44f}}, 0.035f); break;
    }
    erase(p, false);
}

void costume(UiPen& p, int c) {
    // A head with the costume's features: ears, hats, helmets.
    const float cy = 0.56f;
    // Features that stand out from the head are painted first and the head over them, so ears and
    // hats join it without a seam. Costumes 3 and 5 have nothing here; their mark is cut
    // afterwards.
    switch (c) {
    case 0:  // panda: round ears, eye patches
        p.Circle(0.27f, 0.3f, 0.12f);
        p.Circle(0.73f, 0.3f, 0.12f);
        break;
    case 1:  // tiger: pointed ears
        p.Polygon({{0.18f, 0.44f}, {0.24f, 0.12f}, {0.42f, 0.3f}});
        p.Polygon({{0.82f, 0.44f}, {0.76f, 0.12f}, {0.58f, 0.3f}});
        break;
    case 2:  // elephant: wide ears
        ellipse(p, 0.16f, 0.52f, 0.13f, 0.22f);
        ellipse(p, 0.84f, 0.52f, 0.13f, 0.22f);
        break;
    case 4:  // snowman: a hat
        p.Rect(0.32f, 0.06f, 0.68f, 0.3f, 0.02f);
        p.Rect(0.22f, 0.26f, 0.78f, 0.32f, 0.02f);
        break;
    case 6:  // helmet with a crest
        p.Rect(0.25f, 0.08f, 0.75f, 0.2f, 0.06f);
        break;
    case 7:  // wide-brimmed hat
    case 8:
        p.Rect(0.1f, 0.3f, 0.9f, 0.36f, 0.03f);
        p.Rect(0.3f, 0.08f, 0.7f, 0.34f, 0.1f);
        break;
    case 9:  // bandana knot
        p.Polygon({{0.75f, 0.32f}, {0.95f, 0.22f}, {0.92f, 0.42f}});
        break;
    case 10:  // helmet
        // Wider than the head's 0.32 about the same centre, so the head disappears inside the
        // helmet, and the opening is cut by the second switch.
        p.Circle(0.5f, cy, 0.4f);
        break;
    default: break;
    }
    p.Circle(0.5f, cy, 0.32f);
    erase(p, true);
    // Runs with erasing on, so these are holes in the finished head. The default gives two plain
    // eyes, which costumes 4 and 6 get as well.
    switch (c) {
    case 0:
        ellipse(p, 0.38f, cy - 0.02f, 0.07f, 0.09f, 0.5f);
        ellipse(p, 0.62f, cy - 0.02f, 0.07f, 0.09f, -0.5f);
        break;
    case 1:
        p.Line(0.5f, 0.24f, 0.5f, 0.36f, 0.05f);
        p.Line(0.3f, 0.5f, 0.4f, 0.5f, 0.04f);
        p.Line(0.7f, 0.5f, 0.6f, 0.5f, 0.04f);
        break;
    case 2: p.Line(0.5f, cy, 0.5f, 0.86f, 0.1f); break;
    case 3:  // a heavy brow
        p.Rect(0.26f, 0.44f, 0.74f, 0.5f, 0.03f);
        break;
    case 5:  // a visor slit
        p.Rect(0.28f, 0.5f, 0.72f, 0.56f, 0.02f);
        break;
    case 7:  // a mask
        p.Rect(0.24f, 0.5f, 0.76f, 0.6f, 0.05f);
        break;
    case 8:  // eyes; the pirate patches the right one
    case 9:
        p.Circle(0.38f, cy, 0.05f);
        if (c == 9)
            p.Circle(0.62f, cy, 0.08f);
        else
            p.Circle(0.62f, cy, 0.05f);
        break;
    case 10: p.Rect(0.28f, 0.42f, 0.72f, 0.68f, 0.1f); break;
    default:
        p.Circle(0.38f, cy, 0.05f);
        p.Circle(0.62f, cy, 0.05f);
        break;
    }
    erase(p, false);
    // Painted after erasing is switched off, and below the head, which ends at 0.88.
    if (c == 4)
        p.Circle(0.5f, 0.94f, 0.05f);
}

// A left turn in three radii: a stem up the right side, a quarter circle from there to its top,
// and a head pointing left. The wider the turn, the further left its centre, which keeps the
// figure within the cell: the stems stand at 0.76, 0.7 and 0.66 for sizes 2, 1 and 0.
void turn(UiPen& p, int size) {
    const float r = size == 2 ? 0.52f : size == 1 ? 0.4f : 0.28f;
    const float cx = size == 2 ? 0.24f : size == 1 ? 0.3f : 0.38f, cy = 0.86f - (size == 0 ? 0.08f : 0.0f);
    p.Line(cx + r, 0.94f, cx + r, cy, 0.13f);
    // From the top of the circle, at -pi / 2, clockwise to its right side at 0, where the stem
    // ends. The right turns are this drawing mirrored.
    p.Arc(cx, cy, r, -PI / 2.0f, 0.0f, 0.13f);
    p.Arrowhead(cx - 0.2f, cy - r, -1.0f, 0.0f, 0.24f, 0.34f);
}

void slope(UiPen& p, int steepness) {
    if (steepness == 0) {
        arrow_line(p, 0.1f, 0.6f, 0.9f, 0.6f, 0.12f, 0.26f);
        return;
    }
    if (steepness == 3) {  // vertical: up a quarter curve, then straight up
        p.Line(0.08f, 0.86f, 0.3f, 0.86f, 0.12f);
        // From the circle's right side clockwise to its bottom, so it meets the level run at (0.3,
        // 0.86) and the vertical one at (0.6, 0.56).
        p.Arc(0.3f, 0.56f, 0.3f, 0.0f, PI / 2.0f, 0.12f);
        arrow_line(p, 0.6f, 0.56f, 0.6f, 0.1f, 0.12f, 0.26f);
        return;
    }
    // The end of the rise sets the steepness: 0.42 across and 0.4 up, near 44 degrees, for 1; 0.28
    // across and 0.52 up, near 62 degrees, for 2.
    const float y1 = steepness == 1 ? 0.42f : 0.3f, x1 = steepness == 1 ? 0.74f : 0.6f;
    p.Polyline({{0.08f, 0.82f}, {0.32f, 0.82f}, {x1, y1}}, 0.12f);
    const float dx = x1 - 0.32f, dy = y1 - 0.82f, n = std::hypot(dx, dy);
    // The tip lies 0.2 beyond the end of the line in the same direction. With a head 0.26 long its
    // base falls 0.06 behind the line's end and covers the round cap.
    p.Arrowhead(x1 + dx / n * 0.2f, y1 + dy / n * 0.2f, dx, dy, 0.26f, 0.34f);
}

void roll(UiPen& p, float angle) {
    rotated_rect(p, 0.5f, 0.62f, 0.38f, 0.05f, angle);
    const float c = std::cos(angle), s = std::sin(angle);
    // The box sits 0.16 from the bar, measured along the bar's tilted normal, so it leans with it.
    // Level, that puts it at (0.5, 0.46); a negative angle lowers the left end. The post below
    // stays upright.
    rotated_rect(p, 0.5f + 0.16f * s, 0.62f - 0.16f * c, 0.2f, 0.1f, angle);
    p.SetGrey(0.7f);
    p.Line(0.5f, 0.68f, 0.5f, 0.92f, 0.07f);
    p.SetGrey(1.0f);
}

void helix(UiPen& p) {
    // A loop seen from the side: this sweep passes through the bottom in white as the near half,
    // and the grey one passes over the top as the far half. The gaps between the two keep them
    // apart.
    p.Arc(0.5f, 0.62f, 0.3f, -0.1f * PI, 1.1f * PI, 0.09f);
    p.SetGrey(0.65f);
    p.Arc(0.5f, 0.62f, 0.3f, 1.15f * PI, 1.85f * PI, 0.07f);
    p.SetGrey(1.0f);
    arrow_line(p, 0.8f, 0.55f, 0.8f, 0.1f, 0.09f, 0.24f);
}

void track(UiPen& p, int kind) {
    // Rails with sleepers; the alternative hangs its car below, the submerged one runs on water.
    const float y = kind == 1 ? 0.36f : 0.5f;
    p.Rect(0.08f, y - 0.1f, 0.92f, y - 0.04f);
    p.Rect(0.08f, y + 0.04f, 0.92f, y + 0.1f);
    p.SetGrey(0.7f);
    // Five sleepers 0.06 wide, one every 0.17, from 0.14 to 0.88. They are painted over the rails
    // and in grey, so they show on top of them.
    for (int i = 0; i < 5; ++i)
        p.Rect(0.14f + 0.17f * float(i), y - 0.14f, 0.2f + 0.17f * float(i), y + 0.14f);
    p.SetGrey(1.0f);
    if (kind == 1)
        p.Rect(0.3f, 0.56f, 0.7f, 0.86f, 0.06f);
    if (kind == 2)
        for (int row = 0; row < 2; ++row) {
            std::vector<UiPoint> wave;
            // Seventeen points over 4 pi give two full waves per row; both rows share one phase.
            for (int i = 0; i <= 16; ++i)
                wave.push_back({0.1f + 0.8f * float(i) / 16.0f,
                                0.76f + 0.12f * float(row) + 0.04f * std::sin(float(i) / 16.0f * PI * 4.0f)});
            p.Polyline(wave, 0.06f);
        }
}

// The unnamed number is there so the function has the signature of IconFn and can stand in the
// table directly.
void wrench(UiPen& p, int) {
    p.Line(0.2f, 0.8f, 0.58f, 0.42f, 0.14f);
    p.Circle(0.66f, 0.34f, 0.2f);
    erase(p, true);
    // A slot turned to the handle's axis and set off towards the head's far side, so the cut opens
    // the circle outwards into a jaw.
    rotated_rect(p, 0.76f, 0.24f, 0.07f, 0.14f, -PI / 4.0f);
    erase(p, false);
}

void bin(UiPen& p, int) {
    p.Polygon({{0.25f, 0.32f}, {0.75f, 0.32f}, {0.7f, 0.9f}, {0.3f, 0.9f}});
    p.Rect(0.18f, 0.2f, 0.82f, 0.28f, 0.03f);
    p.Rect(0.4f, 0.1f, 0.6f, 0.2f, 0.03f);
    erase(p, true);
    // Three slots 0.06 wide at 0.36, 0.47 and 0.58, centred on the bin's middle at 0.5.
    for (int i = 0; i < 3; ++i)
        p.Rect(0.36f + 0.11f * float(i), 0.42f, 0.42f + 0.11f * float(i), 0.8f, 0.02f);
    erase(p, false);
}

// The bin tipped over on its side, its litter spilling from the mouth: the order to empty
// the bins, told apart from the upright bin that removes a thing.
void bin_empty(UiPen& p, int) {
    const float c = std::cos(-1.25f), s = std::sin(-1.25f);
    // Takes points of the upright bin, shrinks them to 0.8 about the middle of its foot, turns
    // them 1.25 radians anticlockwise and puts the foot at (0.78, 0.8). The middle of the mouth,
    // (0.5, 0.32), lands near (0.34, 0.65).
    const auto turned = [&](std::vector<UiPoint> pts) {
        for (UiPoint& q : pts) {
            const float x = (q.m_X - 0.5f) * 0.8f, y = (q.m_Y - 0.9f) * 0.8f;
            q = {0.78f + x * c - y * s, 0.8f + x * s + y * c};
        }
        return pts;
    };
    p.Polygon(turned({{0.25f, 0.32f}, {0.75f, 0.32f}, {0.7f, 0.9f}, {0.3f, 0.9f}}));
    erase(p, true);
    for (int i = 0; i < 3; ++i) {
        const float x0 = 0.36f + 0.11f * float(i), x1 = x0 + 0.06f;
        // Polygons stand in for the upright bin's rectangles, whose sides would stay level under
        // this turn.
        p.Polygon(turned({{x0, 0.42f}, {x1, 0.42f}, {x1, 0.8f}, {x0, 0.8f}}));
    }
    erase(p, false);
    // Drawn after the cutting is over, and through the same turn, so the lid stays in line with
    // the tipped body.
    p.Polygon(turned({{0.18f, 0.2f}, {0.82f, 0.2f}, {0.82f, 0.28f}, {0.18f, 0.28f}}));
    p.SetGrey(0.75f);
    p.Circle(0.12f, 0.34f, 0.07f);
    rotated_rect(p, 0.2f, 0.16f, 0.07f, 0.04f, 0.5f);
    p.Circle(0.38f, 0.16f, 0.05f);
    rotated_rect(p, 0.08f, 0.56f, 0.06f, 0.035f, -0.7f);
    p.SetGrey(1.0f);
}

// A seat seen from the side under a turning arrow: the car's seats turned, told apart from
// the turning of the piece or the view.
void seat_turn(UiPen& p, int) {
    p.Rect(0.3f, 0.66f, 0.72f, 0.74f, 0.02f);
    p.Rect(0.3f, 0.4f, 0.38f, 0.74f, 0.02f);
    p.Line(0.34f, 0.74f, 0.34f, 0.92f, 0.06f);
    p.Line(0.68f, 0.74f, 0.68f, 0.92f, 0.06f);
    // Angles above pi lie in the upper half as y points down, so this sweep passes over the seat
    // from left to right, through the top at 1.5 pi.
    p.Arc(0.5f, 0.5f, 0.36f, 1.1f * PI, 1.78f * PI, 0.09f);
    const float a1 = 1.86f * PI;
    // (-sin, cos) is the clockwise tangent at the angle a1. The tip is moved 0.04 along it, which
    // brings the head's base back over the end of the arc.
    p.Arrowhead(0.5f + 0.36f * std::cos(a1) - std::sin(a1) * 0.04f, 0.5f + 0.36f * std::sin(a1) + std::cos(a1) * 0.04f,
                -std::sin(a1), std::cos(a1), 0.22f, 0.28f);
}

void gear(UiPen& p, float cx, float cy, float r) {
    // The teeth are centred on the circle's edge and reach out 1.28 radii: 0.384 for the plain
    // gear's 0.3. The disc that follows covers their inner halves.
    for (int i = 0; i < 8; ++i)
        rotated_rect(p, cx + std::cos(PI * float(i) / 4.0f) * r, cy + std::sin(PI * float(i) / 4.0f) * r, r * 0.28f,
                     r * 0.22f, PI * float(i) / 4.0f);
    p.Circle(cx, cy, r);
    erase(p, true);
    p.Circle(cx, cy, r * 0.4f);
    erase(p, false);
}

// `size` is the height of the pole; the pole's width and the pennant scale with it. The pennant
// flies to the right, so x must leave 0.6 of `size` free on that side.
void flag(UiPen& p, float x, float top, float size) {
    p.Line(x, top, x, top + size, size * 0.12f);
    p.Polygon({{x, top}, {x + size * 0.6f, top + size * 0.18f}, {x, top + size * 0.36f}});
}

// A folded map of three panels, the middle one in shade, scaled by `k` about the centre and
// moved by (dx, dy); `face` is the outer panels' grey, the middle's a little darker.
struct MapSheet {
    // The offset is added after scaling and is therefore in cell units, not shrunk by the scale.
    float m_K = 1.0f, m_Dx = 0.0f, m_Dy = 0.0f;
    UiPoint At(float x, float y) const { return {0.5f + (x - 0.5f) * m_K + m_Dx, 0.5f + (y - 0.5f) * m_K + m_Dy}; }
    std::vector<UiPoint> Outline() const {
        // Goes along the top edge from left to right and back along the bottom, as a polygon
        // needs. The middle panel drawn below uses the second, third, sixth and seventh of these
        // points.
        return {At(0.1f, 0.22f), At(0.37f, 0.12f), At(0.63f, 0.22f), At(0.9f, 0.12f),
                At(0.9f, 0.78f), At(0.63f, 0.88f), At(0.37f, 0.78f), At(0.1f, 0.88f)};
    }
    void Draw(UiPen& p, float face, bool route) const {
        p.SetGrey(face);
        p.Polygon(Outline());
        p.SetGrey(face * 0.72f);
        p.Polygon({At(0.37f, 0.12f), At(0.63f, 0.22f), At(0.63f, 0.88f), At(0.37f, 0.78f)});
        p.SetGrey(1.0f);
        if (!route)
            return;
        erase(p, true);
        // The route is cut out rather than painted, so it shows on both greys. Its width takes the
        // sheet's scale, which keeps its weight in proportion on small maps.
        p.Polyline({At(0.2f, 0.7f), At(0.35f, 0.55f), At(0.55f, 0.6f), At(0.78f, 0.34f)}, 0.04f * m_K);
        erase(p, false);
    }
};

void map_icon(UiPen& p, int) { MapSheet{}.Draw(p, 1.0f, true); }

// The corner's map button: the folded map edged and routed in dark ink, so it reads on the
// button's light disc and over the park.
void map_inked_icon(UiPen& p, int) {
    // Drawn smaller than the plain map: the disc behind it must hold its corners.
    constexpr float K = 0.74f;
    const auto at = [](float x, float y) { return UiPoint{0.5f + (x - 0.5f) * K, 0.5f + (y - 0.5f) * K}; };
    const std::vector<UiPoint> sheet = {at(0.1f, 0.22f), at(0.37f, 0.12f), at(0.63f, 0.22f), at(0.9f, 0.12f),
                                        at(0.9f, 0.78f), at(0.63f, 0.88f), at(0.37f, 0.78f), at(0.1f, 0.88f)};
    p.SetGrey(0.18f);
    p.Polygon(sheet);
    // The first point is repeated to close the outline. Half of the 0.08 stroke falls outside the
    // sheet, where it forms the dark edge.
    p.Polyline({sheet[0], sheet[1], sheet[2], sheet[3], sheet[4], sheet[5], sheet[6], sheet[7], sheet[0]}, 0.08f);
    p.SetGrey(1.0f);
    // The panels stop short of the dark sheet's edges and of each other, so the ink left between
    // them reads as the folds.
    p.Polygon({at(0.15f, 0.26f), at(0.37f, 0.18f), at(0.37f, 0.74f), at(0.15f, 0.82f)});
    p.Polygon({at(0.63f, 0.28f), at(0.85f, 0.2f), at(0.85f, 0.74f), at(0.63f, 0.82f)});
    p.SetGrey(0.78f);
    p.Polygon({at(0.41f, 0.19f), at(0.59f, 0.26f), at(0.59f, 0.81f), at(0.41f, 0.74f)});
    p.SetGrey(0.18f);
    p.Polyline({at(0.2f, 0.68f), at(0.35f, 0.52f), at(0.55f, 0.58f), at(0.78f, 0.34f)}, 0.06f);
    p.SetGrey(1.0f);
}

void chevrons(UiPen& p, int count, bool bar) {
    // The chevrons share the span and overlap by a twentieth of their width. Three with a bar have
    // w = 0.233, so the last tip ends at 0.812, just before the bar at 0.82; two without one end
    // at 0.92.
    const float span = bar ? 0.7f : 0.8f, w = span / float(count), x0 = 0.1f;
    for (int i = 0; i < count; ++i) {
        const float x = x0 + w * float(i);
        p.Polygon({{x, 0.24f}, {x, 0.76f}, {x + w * 1.05f, 0.5f}});
    }
    if (bar)
        p.Rect(0.82f, 0.24f, 0.92f, 0.76f, 0.02f);
}

const std::map<std::string, IconFn>& icon_table() {
    // Built on the first call and kept. The lambdas capture nothing, as they must to become plain
    // IconFn pointers. The number argument serves the "face", "award" and "costume" entries and is
    // ignored by the rest.
    static const std::map<std::string, IconFn> table = {
        {"dot", [](UiPen& p, int) { p.Circle(0.5f, 0.5f, 0.2f); }},
        {"minus", [](UiPen& p, int) { p.Rect(0.2f, 0.42f, 0.8f, 0.58f, 0.05f); }},
        {"plus",
         [](UiPen& p, int) {
             p.Rect(0.2f, 0.42f, 0.8f, 0.58f, 0.05f);
             p.Rect(0.42f, 0.2f, 0.58f, 0.8f, 0.05f);
         }},
        {"close",
         [](UiPen& p, int) {
             p.Line(0.26f, 0.26f, 0.74f, 0.74f, 0.15f);
             p.Line(0.74f, 0.26f, 0.26f, 0.74f, 0.15f);
         }},
        {"tick", [](UiPen& p, int) { p.Polyline({{0.2f, 0.52f}, {0.42f, 0.74f}, {0.82f, 0.28f}}, 0.14f); }},
        {"pause",
         [](UiPen& p, int) {
             p.Rect(0.27f, 0.2f, 0.44f, 0.8f, 0.04f);
             p.Rect(0.56f, 0.2f, 0.73f, 0.8f, 0.04f);
         }},
        {"play", [](UiPen& p, int) { p.Polygon({{0.3f, 0.18f}, {0.3f, 0.82f}, {0.82f, 0.5f}}); }},
        {"ff2", [](UiPen& p, int) { chevrons(p, 2, false); }},
        {"ff3", [](UiPen& p, int) { chevrons(p, 3, false); }},
        {"ff4", [](UiPen& p, int) { chevrons(p, 3, true); }},
        {"arrow_up",
         [](UiPen& p, int) {
             p.Polygon({{0.5f, 0.14f}, {0.86f, 0.52f}, {0.14f, 0.52f}});
             p.Rect(0.38f, 0.48f, 0.62f, 0.86f, 0.03f);
         }},
        {"arrow_ne", [](UiPen& p, int) { arrow_line(p, 0.2f, 0.8f, 0.84f, 0.16f, 0.15f, 0.34f); }},
        {"chevron_right", [](UiPen& p, int) { p.Polyline({{0.38f, 0.2f}, {0.68f, 0.5f}, {0.38f, 0.8f}}, 0.14f); }},
        {"scroll", [](UiPen& p, int) { p.Polygon({{0.5f, 0.24f}, {0.88f, 0.72f}, {0.12f, 0.72f}}); }},
        {"back",
         [](UiPen& p, int) {
             p.Line(0.3f, 0.74f, 0.56f, 0.74f, 0.12f);
             // The right half of a circle, from its top at 0.3 to its bottom at 0.74, the heights
             // of the two straight lines it joins.
             p.Arc(0.56f, 0.52f, 0.22f, -PI / 2.0f, PI / 2.0f, 0.12f);
             p.Line(0.56f, 0.3f, 0.34f, 0.3f, 0.12f);
             p.Arrowhead(0.12f, 0.3f, -1.0f, 0.0f, 0.26f, 0.36f);
         }},
        {"rotate_right",
         [](UiPen& p, int) {
             // Beyond 2 pi on purpose: the arc needs its end angle above its start, and 0.2 pi
             // would not be. The stroke stops 0.12 radians early to leave the end to the head.
             const float a1 = 2.2f * PI;
             p.Arc(0.5f, 0.52f, 0.3f, 0.8f * PI, a1 - 0.12f, 0.12f);
             const float ex = 0.5f + 0.3f * std::cos(a1), ey = 0.52f + 0.3f * std::sin(a1);
             // The tip goes 0.12 further along the clockwise tangent. With a head 0.28 long the
             // base lies 0.16 behind the angle a1, which overlaps the end of the stroke.
             p.Arrowhead(ex - std::sin(a1) * 0.12f, ey + std::cos(a1) * 0.12f, -std::sin(a1), std::cos(a1), 0.28f,
                         0.36f);
         }},
        {"turn_view_right",
         [](UiPen& p, int) {
             // The park's corner: a bold arrow turning clockwise, its head well inside the
             // button's rim, so it reads at a glance at the smallest scale.
             const float a1 = 2.15f * PI, cx = 0.5f, cy = 0.54f, r = 0.21f;
             p.Arc(cx, cy, r, 0.85f * PI, a1 - 0.1f, 0.13f);
             const float ex = cx + r * std::cos(a1), ey = cy + r * std::sin(a1);
             p.Arrowhead(ex - std::sin(a1) * 0.1f, ey + std::cos(a1) * 0.1f, -std::sin(a1), std::cos(a1), 0.23f,
                         0.3f);
         }},
        {"mirror",
         [](UiPen& p, int) {
             // Two halves facing each other across a dashed axis.
             for (int i = 0; i < 4; ++i)
                 p.Rect(0.46f, 0.1f + 0.22f * float(i), 0.54f, 0.22f + 0.22f * float(i));
             // This triangle and the next are each other's mirror image about x = 0.5; a change to
             // one needs the same change with x replaced by 1 - x in the other.
             p.Polygon({{0.38f, 0.22f}, {0.38f, 0.78f}, {0.1f, 0.78f}});
             p.Polygon({{0.62f, 0.22f}, {0.62f, 0.78f}, {0.9f, 0.78f}});
         }},
        {"magnifier",
         [](UiPen& p, int) {
             p.Ring(0.42f, 0.42f, 0.22f, 0.1f);
             p.Line(0.58f, 0.58f, 0.84f, 0.84f, 0.15f);
         }},
        {"lock",
         [](UiPen& p, int) {
             p.Rect(0.22f, 0.45f, 0.78f, 0.88f, 0.06f);
             // Centred on the body's top edge, so the half circle above it ends in the body and
             // the round caps are hidden there.
             p.Arc(0.5f, 0.45f, 0.18f, PI, 2.0f * PI, 0.1f);
             erase(p, true);
             p.Circle(0.5f, 0.62f, 0.06f);
             p.Rect(0.47f, 0.62f, 0.53f, 0.76f);
             erase(p, false);
         }},
        {"trend_up",
         [](UiPen& p, int) {
             p.Polyline({{0.1f, 0.8f}, {0.38f, 0.52f}, {0.54f, 0.64f}, {0.76f, 0.36f}}, 0.11f);
             // Arrowhead takes a direction of any length, so the slope can be written directly: 1
             // to the right for 1.2 up.
             p.Arrowhead(0.9f, 0.18f, 1.0f, -1.2f, 0.3f, 0.34f);
         }},
        {"trend_flat", [](UiPen& p, int) { arrow_line(p, 0.1f, 0.5f, 0.9f, 0.5f, 0.12f, 0.3f); }},
        {"sun", [](UiPen& p, int) { sun(p, 0.5f, 0.5f, 0.18f); }},
        {"sun_cloud",
         [](UiPen& p, int) {
             p.SetGrey(0.75f);
             sun(p, 0.38f, 0.36f, 0.14f);
             p.SetGrey(1.0f);
             cloud(p, 0.08f);
         }},
        {"cloud", [](UiPen& p, int) { cloud(p); }},
        {"rain",
         [](UiPen& p, int) {
             // Lifted by 0.14 the cloud ends at 0.6, which leaves a gap above the first drops at
             // 0.7.
             cloud(p, -0.14f);
             p.SetGrey(0.75f);
             for (int i = 0; i < 3; ++i)
                 p.Line(0.34f + 0.16f * float(i), 0.7f, 0.28f + 0.16f * float(i), 0.88f, 0.06f);
         }},
        {"heavy_rain",
         [](UiPen& p, int) {
             cloud(p, -0.14f);
             p.SetGrey(0.75f);
             for (int i = 0; i < 5; ++i)
                 p.Line(0.24f + 0.13f * float(i), 0.68f, 0.16f + 0.13f * float(i), 0.92f, 0.05f);
         }},
        {"storm",
         [](UiPen& p, int) {
             p.SetGrey(0.7f);
             cloud(p, -0.14f);
             p.SetGrey(1.0f);
             // In white over the greyed cloud, since a bolt in the cloud's own shade would vanish
             // where they overlap.
             p.Polygon({{0.52f, 0.48f}, {0.36f, 0.72f}, {0.5f, 0.72f}, {0.42f, 0.94f}, {0.66f, 0.64f}, {0.52f, 0.64f},
                        {0.62f, 0.48f}});
         }},
        {"target",
         [](UiPen& p, int) {
             p.Ring(0.5f, 0.5f, 0.26f, 0.08f);
             p.Circle(0.5f, 0.5f, 0.07f);
             p.Line(0.5f, 0.08f, 0.5f, 0.22f, 0.08f);
             p.Line(0.5f, 0.78f, 0.5f, 0.92f, 0.08f);
             p.Line(0.08f, 0.5f, 0.22f, 0.5f, 0.08f);
             p.Line(0.78f, 0.5f, 0.92f, 0.5f, 0.08f);
         }},
        {"tab",
         [](UiPen& p, int) {
             for (int i = 0; i < 3; ++i)
                 p.Rect(0.2f, 0.26f + 0.2f * float(i), 0.8f, 0.34f + 0.2f * float(i), 0.03f);
         }},
        {"rights",
         [](UiPen& p, int) {
             p.Rect(0.45f, 0.3f, 0.55f, 0.9f, 0.02f);
             p.Rect(0.18f, 0.14f, 0.82f, 0.46f, 0.05f);
             erase(p, true);
             p.Rect(0.28f, 0.26f, 0.72f, 0.3f);
             p.Rect(0.28f, 0.34f, 0.6f, 0.38f);
             erase(p, false);
         }},
        {"land",
         [](UiPen& p, int) {
             p.Polygon({{0.5f, 0.5f}, {0.92f, 0.7f}, {0.5f, 0.9f}, {0.08f, 0.7f}});
             flag(p, 0.5f, 0.1f, 0.6f);
         }},
        {"tree",
         [](UiPen& p, int) {
             p.Rect(0.44f, 0.6f, 0.56f, 0.9f, 0.02f);
             p.Circle(0.5f, 0.38f, 0.26f);
             p.Circle(0.32f, 0.52f, 0.16f);
             p.Circle(0.68f, 0.52f, 0.16f);
         }},
        {"terrain",
         [](UiPen& p, int) {
             p.SetGrey(0.72f);
             p.Polygon({{0.04f, 0.84f}, {0.36f, 0.3f}, {0.62f, 0.84f}});
             p.SetGrey(1.0f);
             p.Polygon({{0.34f, 0.84f}, {0.66f, 0.18f}, {0.96f, 0.84f}});
         }},
        {"path",
         [](UiPen& p, int) {
             p.Polygon({{0.38f, 0.12f}, {0.62f, 0.12f}, {0.92f, 0.9f}, {0.08f, 0.9f}});
             erase(p, true);
             // The dashes grow longer and wider towards the bottom, along with the path's own
             // widening, which gives the impression of distance.
             p.Rect(0.47f, 0.22f, 0.53f, 0.34f);
             p.Rect(0.46f, 0.44f, 0.54f, 0.58f);
             p.Rect(0.45f, 0.68f, 0.55f, 0.84f);
             erase(p, false);
         }},
        {"queue",
         [](UiPen& p, int) {
             p.Rect(0.16f, 0.3f, 0.24f, 0.9f, 0.02f);
             p.Rect(0.76f, 0.3f, 0.84f, 0.9f, 0.02f);
             p.Circle(0.2f, 0.28f, 0.07f);
             p.Circle(0.8f, 0.28f, 0.07f);
             p.Arc(0.5f, 0.12f, 0.36f, 0.2f * PI, 0.8f * PI, 0.06f);
         }},
        {"bin", bin},
        {"bin_empty", bin_empty},
        {"seat_turn_right", seat_turn},
        {"open",
         [](UiPen& p, int) {
             p.Ring(0.5f, 0.5f, 0.34f, 0.09f);
             p.Polyline({{0.32f, 0.52f}, {0.45f, 0.65f}, {0.68f, 0.38f}}, 0.1f);
         }},
        {"closed",
         [](UiPen& p, int) {
             std::vector<UiPoint> octagon;
             for (int i = 0; i < 8; ++i) {
                 // Starting an eighth of pi off the axis puts flat sides at the top, bottom, left
                 // and right instead of corners.
                 const float a = PI / 8.0f + PI * float(i) / 4.0f;
                 octagon.push_back({0.5f + std::cos(a) * 0.4f, 0.5f + std::sin(a) * 0.4f});
             }
             p.Polygon(octagon);
             erase(p, true);
             p.Rect(0.26f, 0.44f, 0.74f, 0.56f, 0.02f);
             erase(p, false);
         }},
        {"no_entry",
         [](UiPen& p, int) {
             p.Ring(0.5f, 0.5f, 0.34f, 0.1f);
             p.Line(0.27f, 0.27f, 0.73f, 0.73f, 0.1f);
         }},
        {"patrol",
         [](UiPen& p, int) {
             for (int i = 0; i < 3; ++i) {
                 // One offset serves the four sides: dashes of 0.16 from 0.14, 0.4 and 0.66, with
                 // gaps of 0.1, run along the top, bottom, left and right.
                 const float a = 0.14f + 0.26f * float(i);
                 p.Rect(a, 0.12f, a + 0.16f, 0.18f);
                 p.Rect(a, 0.82f, a + 0.16f, 0.88f);
                 p.Rect(0.12f, a, 0.18f, a + 0.16f);
                 p.Rect(0.82f, a, 0.88f, a + 0.16f);
             }
             p.Circle(0.5f, 0.4f, 0.08f);
             p.Rect(0.4f, 0.5f, 0.6f, 0.7f, 0.08f);
         }},
        {"hand",
         [](UiPen& p, int) {
             p.Rect(0.3f, 0.45f, 0.74f, 0.88f, 0.12f);
             const float tops[4] = {0.24f, 0.16f, 0.18f, 0.26f};
             for (int i = 0; i < 4; ++i)
                 p.Line(0.36f + 0.11f * float(i), tops[i], 0.36f + 0.11f * float(i), 0.56f, 0.1f);
             p.Line(0.32f, 0.66f, 0.16f, 0.48f, 0.1f);
         }},
        {"eye",
         [](UiPen& p, int) {
             ellipse(p, 0.5f, 0.5f, 0.4f, 0.22f);
             erase(p, true);
             // The wide cut followed by a smaller disc leaves a clear ring between the white of
             // the eye and its pupil.
             p.Circle(0.5f, 0.5f, 0.15f);
             erase(p, false);
             p.Circle(0.5f, 0.5f, 0.08f);
         }},
        {"guests",
         [](UiPen& p, int) {
             // Drawn from back to front and from dark to light, so the nearer figure stands out
             // where the two overlap.
             p.SetGrey(0.72f);
             person(p, 0.34f, 0.85f);
             p.SetGrey(1.0f);
             person(p, 0.6f);
         }},
        {"person", [](UiPen& p, int) { person(p, 0.5f); }},
        {"queue_people",
         [](UiPen& p, int) {
             p.SetGrey(0.6f);
             person(p, 0.28f, 0.7f);
             p.SetGrey(0.8f);
             person(p, 0.5f, 0.7f);
             p.SetGrey(1.0f);
             person(p, 0.72f, 0.7f);
         }},
        {"staff",
         [](UiPen& p, int) {
             p.Circle(0.5f, 0.36f, 0.13f);
             p.Rect(0.34f, 0.14f, 0.66f, 0.27f, 0.07f);
             p.Rect(0.3f, 0.24f, 0.76f, 0.29f, 0.02f);
             p.Rect(0.3f, 0.53f, 0.7f, 0.92f, 0.15f);
             erase(p, true);
             p.Rect(0.54f, 0.62f, 0.62f, 0.7f, 0.01f);
             erase(p, false);
         }},
        {"coaster",
         [](UiPen& p, int) {
             p.SetGrey(0.7f);
             for (int i = 0; i < 4; ++i) {
                 const float x = 0.3f + 0.16f * float(i);
                 p.Line(x, 0.9f, x, 0.45f + 0.1f * float(i % 2), 0.05f);
             }
             p.SetGrey(1.0f);
             p.Polyline({{0.04f, 0.82f}, {0.22f, 0.82f}, {0.4f, 0.3f}, {0.54f, 0.24f}, {0.7f, 0.56f}, {0.96f, 0.56f}},
                        0.09f);
             rotated_rect(p, 0.62f, 0.32f, 0.1f, 0.06f, 1.1f);
         }},
        {"wheel",
         [](UiPen& p, int) {
             p.Line(0.5f, 0.42f, 0.28f, 0.92f, 0.07f);
             p.Line(0.5f, 0.42f, 0.72f, 0.92f, 0.07f);
             p.Ring(0.5f, 0.42f, 0.3f, 0.07f);
             // Four lines through the hub make the eight spokes, one for each of the cabins that
             // follow. No grey is set in this drawing, so it keeps its pen's colour; the loading
             // picture relies on that to tint it.
             for (int i = 0; i < 4; ++i) {
                 const float a = PI * float(i) / 4.0f;
                 p.Line(0.5f - std::cos(a) * 0.3f, 0.42f - std::sin(a) * 0.3f, 0.5f + std::cos(a) * 0.3f,
                        0.42f + std::sin(a) * 0.3f, 0.04f);
             }
             for (int i = 0; i < 8; ++i) {
                 const float a = PI * float(i) / 4.0f;
                 p.Circle(0.5f + std::cos(a) * 0.32f, 0.42f + std::sin(a) * 0.32f, 0.06f);
             }
         }},
        {"coins",
         [](UiPen& p, int) {
             p.SetGrey(0.75f);
             for (int i = 0; i < 3; ++i)
                 p.Rect(0.14f, 0.56f + 0.11f * float(i), 0.56f, 0.66f + 0.11f * float(i), 0.05f);
             p.SetGrey(1.0f);
             p.Circle(0.62f, 0.42f, 0.26f);
             erase(p, true);
             p.Ring(0.62f, 0.42f, 0.17f, 0.04f);
             erase(p, false);
         }},
        {"star",
         [](UiPen& p, int) {
             std::vector<UiPoint> star;
             for (int i = 0; i < 10; ++i) {
                 // Alternates outer and inner corners. The centre lies at 0.54 because a star
                 // reaches 0.42 up but 0.34 down to its lower points, which makes it span 0.12 to
                 // 0.88 and look centred.
                 const float a = -PI / 2.0f + PI * float(i) / 5.0f, r = i % 2 == 0 ? 0.42f : 0.18f;
                 star.push_back({0.5f + std::cos(a) * r, 0.54f + std::sin(a) * r});
             }
             p.Polygon(star);
         }},
        {"water",
         [](UiPen& p, int) {
             for (int row = 0; row < 3; ++row) {
                 std::vector<UiPoint> wave;
                 for (int i = 0; i <= 16; ++i)
                     wave.push_back({0.1f + 0.8f * float(i) / 16.0f,
                                     0.3f + 0.2f * float(row) + 0.05f * std::sin(float(i) / 16.0f * PI * 4.0f)});
                 p.Polyline(wave, 0.08f);
             }
         }},
        {"demolish",
         [](UiPen& p, int) {
             p.Rect(0.16f, 0.28f, 0.84f, 0.86f, 0.06f);
             erase(p, true);
             p.Line(0.3f, 0.4f, 0.7f, 0.74f, 0.1f);
             p.Line(0.7f, 0.4f, 0.3f, 0.74f, 0.1f);
             erase(p, false);
             p.Rect(0.3f, 0.14f, 0.7f, 0.22f, 0.03f);
         }},
        {"straight", [](UiPen& p, int) { arrow_line(p, 0.5f, 0.92f, 0.5f, 0.08f, 0.13f, 0.28f); }},
        {"turn_left_wide", [](UiPen& p, int) { turn(p, 2); }},
        {"turn_left", [](UiPen& p, int) { turn(p, 1); }},
        {"turn_left_small", [](UiPen& p, int) { turn(p, 0); }},
        {"slope_level", [](UiPen& p, int) { slope(p, 0); }},
        {"slope_up", [](UiPen& p, int) { slope(p, 1); }},
        {"slope_up_steep", [](UiPen& p, int) { slope(p, 2); }},
        {"slope_up_vertical", [](UiPen& p, int) { slope(p, 3); }},
        {"helix_up", [](UiPen& p, int) { helix(p); }},
        {"corner_n",
         [](UiPen& p, int) {
             // The whole tile in grey with its top corner in white over it. The other three
             // corners are this drawing in quarter turns.
             p.SetGrey(0.6f);
             p.Polygon({{0.5f, 0.2f}, {0.9f, 0.5f}, {0.5f, 0.8f}, {0.1f, 0.5f}});
             p.SetGrey(1.0f);
             p.Polygon({{0.5f, 0.12f}, {0.72f, 0.36f}, {0.5f, 0.5f}, {0.28f, 0.36f}});
             p.Circle(0.5f, 0.14f, 0.07f);
         }},
        {"tile", [](UiPen& p, int) { p.Polygon({{0.5f, 0.18f}, {0.94f, 0.5f}, {0.5f, 0.82f}, {0.06f, 0.5f}}); }},
        {"size_down",
         [](UiPen& p, int) {
             p.Rect(0.36f, 0.36f, 0.64f, 0.64f, 0.04f);
             arrow_line(p, 0.08f, 0.08f, 0.3f, 0.3f, 0.07f, 0.14f);
             arrow_line(p, 0.92f, 0.08f, 0.7f, 0.3f, 0.07f, 0.14f);
             arrow_line(p, 0.08f, 0.92f, 0.3f, 0.7f, 0.07f, 0.14f);
             arrow_line(p, 0.92f, 0.92f, 0.7f, 0.7f, 0.07f, 0.14f);
         }},
        {"size_up",
         [](UiPen& p, int) {
             p.Rect(0.12f, 0.12f, 0.88f, 0.88f, 0.06f);
             erase(p, true);
             // Paint, cut, paint: the hole turns the first box into an outline, and the small box
             // then goes into the hole.
             p.Rect(0.22f, 0.22f, 0.78f, 0.78f, 0.03f);
             erase(p, false);
             p.Rect(0.4f, 0.4f, 0.6f, 0.6f, 0.02f);
         }},
        {"chain",
         [](UiPen& p, int) {
             for (int i = 0; i < 3; ++i) {
                 // The centres are 0.339 apart along the diagonal and the links 0.4 long, so
                 // neighbours overlap by 0.06. The middle link's grey shows where they cross.
                 const float c = 0.26f + 0.24f * float(i);
                 p.SetGrey(i == 1 ? 0.75f : 1.0f);
                 rotated_rect(p, c, c, 0.2f, 0.12f, PI / 4.0f);
                 // Each hole is cut before the next link is drawn and reaches 0.12 from its
                 // centre, short of where the neighbour begins, so the cut leaves the other links
                 // whole.
                 erase(p, true);
                 rotated_rect(p, c, c, 0.12f, 0.045f, PI / 4.0f);
                 erase(p, false);
             }
         }},
        {"roll_level", [](UiPen& p, int) { roll(p, 0.0f); }},
        {"roll_left", [](UiPen& p, int) { roll(p, -0.4f); }},
        {"wrench", wrench},
        {"hammer",
         [](UiPen& p, int) {
             p.Line(0.2f, 0.88f, 0.6f, 0.42f, 0.11f);
             rotated_rect(p, 0.63f, 0.38f, 0.28f, 0.1f, 0.72f);
             erase(p, true);
             p.Circle(0.45f, 0.16f, 0.07f);
             erase(p, false);
         }},
        {"broom",
         [](UiPen& p, int) {
             p.Line(0.28f, 0.08f, 0.54f, 0.58f, 0.08f);
             p.Polygon({{0.4f, 0.56f}, {0.66f, 0.5f}, {0.86f, 0.9f}, {0.36f, 0.92f}});
         }},
        {"watering_can",
         [](UiPen& p, int) {
             p.Rect(0.22f, 0.44f, 0.66f, 0.86f, 0.06f);
             p.Line(0.64f, 0.6f, 0.88f, 0.36f, 0.07f);
             p.Rect(0.82f, 0.28f, 0.94f, 0.38f, 0.02f);
             p.Arc(0.44f, 0.44f, 0.16f, PI, 2.0f * PI, 0.06f);
         }},
        {"grass",
         [](UiPen& p, int) {
             for (int i = 0; i < 5; ++i) {
                 const float x = 0.14f + 0.18f * float(i), top = 0.2f + 0.12f * float(i % 2);
                 p.Polygon({{x - 0.07f, 0.88f}, {x + 0.04f, top}, {x + 0.07f, 0.88f}});
             }
             p.Rect(0.06f, 0.84f, 0.94f, 0.92f, 0.02f);
         }},
        {"thought",
         [](UiPen& p, int) {
             p.Circle(0.56f, 0.38f, 0.24f);
             p.Circle(0.36f, 0.42f, 0.18f);
             p.Circle(0.74f, 0.46f, 0.16f);
             p.Circle(0.26f, 0.74f, 0.07f);
             p.Circle(0.14f, 0.88f, 0.045f);
         }},
        {"face", [](UiPen& p, int n) { face(p, n); }},
        {"smile", [](UiPen& p, int) { face(p, 0); }},
        {"frown", [](UiPen& p, int) { face(p, 9); }},
        {"award", [](UiPen& p, int n) { award(p, n); }},
        {"costume", [](UiPen& p, int n) { costume(p, n); }},
        {"link",
         [](UiPen& p, int) {
             for (int i = 0; i < 2; ++i) {
                 // The centres run along the rising diagonal, (0.36, 0.64) and (0.64, 0.36), 0.396
                 // apart. The links are 0.44 long, so their ends overlap.
                 const float c = 0.36f + 0.28f * float(i);
                 rotated_rect(p, c, 1.0f - c, 0.22f, 0.12f, -PI / 4.0f);
                 erase(p, true);
                 rotated_rect(p, c, 1.0f - c, 0.13f, 0.04f, -PI / 4.0f);
                 erase(p, false);
             }
         }},
        {"laurel_left",
         [](UiPen& p, int) {
             // The sweep is centred on pi, the left side of a circle whose centre lies right of
             // the middle, so the stem bulges to the left.
             p.Arc(0.78f, 0.5f, 0.5f, 0.62f * PI, 1.38f * PI, 0.05f);
             for (int i = 0; i < 5; ++i) {
                 const float a = 0.68f * PI + 0.16f * PI * float(i);
                 // The leaves sit at even steps along the stem. Their tilt follows the stem's
                 // angle plus a constant, so they lean the same way off the stem along its whole
                 // length.
                 ellipse(p, 0.78f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f, 0.11f, 0.05f, a + 0.9f);
             }
         }},
        {"shirt",
         [](UiPen& p, int) {
             p.Polygon({{0.3f, 0.16f}, {0.42f, 0.16f}, {0.5f, 0.24f}, {0.58f, 0.16f}, {0.7f, 0.16f}, {0.92f, 0.36f},
                        {0.8f, 0.48f}, {0.72f, 0.42f}, {0.72f, 0.88f}, {0.28f, 0.88f}, {0.28f, 0.42f}, {0.2f, 0.48f},
                        {0.08f, 0.36f}});
         }},
        // The call-mechanic button's mechanic: a head and shoulders in grey, the head just
        // under where the uniform's cap (drawn over it in the uniform's colour) sits.
        {"mechanic",
         [](UiPen& p, int) {
             p.SetGrey(0.45f);
             p.Circle(0.47f, 0.65f, 0.12f);
             p.Rect(0.21f, 0.8f, 0.73f, 1.0f, 0.16f);
             p.SetGrey(1.0f);
         }},
        {"cap",
         [](UiPen& p, int) {
             p.Arc(0.48f, 0.58f, 0.22f, PI, 2.0f * PI, 0.2f);
             p.Rect(0.26f, 0.5f, 0.7f, 0.6f, 0.02f);
             p.Rect(0.6f, 0.52f, 0.92f, 0.6f, 0.04f);
         }},
        {"pencil",
         [](UiPen& p, int) {
             rotated_rect(p, 0.56f, 0.44f, 0.3f, 0.1f, -PI / 4.0f);
             p.Polygon({{0.28f, 0.58f}, {0.42f, 0.72f}, {0.16f, 0.84f}});
         }},
        {"brush",
         [](UiPen& p, int) {
             p.Line(0.7f, 0.1f, 0.5f, 0.44f, 0.09f);
             rotated_rect(p, 0.42f, 0.58f, 0.16f, 0.1f, -PI / 3.0f);
             p.Polygon({{0.24f, 0.66f}, {0.44f, 0.76f}, {0.2f, 0.94f}});
         }},
        {"stopwatch",
         [](UiPen& p, int) {
             p.Ring(0.5f, 0.56f, 0.3f, 0.08f);
             p.Line(0.5f, 0.56f, 0.5f, 0.38f, 0.07f);
             p.Line(0.5f, 0.56f, 0.62f, 0.62f, 0.06f);
             p.Rect(0.42f, 0.1f, 0.58f, 0.2f, 0.02f);
             p.Rect(0.47f, 0.18f, 0.53f, 0.28f);
         }},
        {"park",
         [](UiPen& p, int) {
             p.Rect(0.18f, 0.44f, 0.3f, 0.9f, 0.02f);
             p.Rect(0.7f, 0.44f, 0.82f, 0.9f, 0.02f);
             p.Arc(0.5f, 0.48f, 0.26f, PI, 2.0f * PI, 0.1f);
             flag(p, 0.5f, 0.06f, 0.18f);
         }},
        {"map", map_icon},
        {"map_inked", map_inked_icon},
        {"move",
         [](UiPen& p, int) {
             // The four shafts start from the same centre point, where their round caps merge into
             // a hub.
             arrow_line(p, 0.5f, 0.5f, 0.5f, 0.08f, 0.09f, 0.2f);
             arrow_line(p, 0.5f, 0.5f, 0.5f, 0.92f, 0.09f, 0.2f);
             arrow_line(p, 0.5f, 0.5f, 0.08f, 0.5f, 0.09f, 0.2f);
             arrow_line(p, 0.5f, 0.5f, 0.92f, 0.5f, 0.09f, 0.2f);
         }},
        {"hedge",
         [](UiPen& p, int) {
             p.Rect(0.12f, 0.46f, 0.88f, 0.84f, 0.05f);
             for (int i = 0; i < 4; ++i)
                 p.Circle(0.22f + 0.19f * float(i), 0.46f, 0.11f);
         }},
        {"fill_block",
         [](UiPen& p, int) {
             p.Rect(0.18f, 0.18f, 0.82f, 0.82f, 0.06f);
             erase(p, true);
             p.Line(0.3f, 0.7f, 0.7f, 0.3f, 0.06f);
             erase(p, false);
         }},
        {"track_normal", [](UiPen& p, int) { track(p, 0); }},
        {"track_alt", [](UiPen& p, int) { track(p, 1); }},
        {"track_water", [](UiPen& p, int) { track(p, 2); }},
        {"letter",
         [](UiPen& p, int) {
             p.Polyline({{0.22f, 0.86f}, {0.5f, 0.14f}, {0.78f, 0.86f}}, 0.14f);
             p.Line(0.34f, 0.6f, 0.66f, 0.6f, 0.1f);
         }},
        {"height_up",
         [](UiPen& p, int) {
             p.Rect(0.18f, 0.82f, 0.82f, 0.9f, 0.02f);
             arrow_line(p, 0.5f, 0.76f, 0.5f, 0.1f, 0.14f, 0.3f);
         }},
        {"ground",
         [](UiPen& p, int) {
             p.Rect(0.1f, 0.6f, 0.9f, 0.88f, 0.04f);
             for (int i = 0; i < 4; ++i) {
                 const float x = 0.2f + 0.2f * float(i);
                 p.Polygon({{x - 0.06f, 0.6f}, {x, 0.42f}, {x + 0.06f, 0.6f}});
             }
         }},
        {"match",
         [](UiPen& p, int) {
             p.Rect(0.2f, 0.32f, 0.8f, 0.44f, 0.03f);
             p.Rect(0.2f, 0.56f, 0.8f, 0.68f, 0.03f);
         }},
        {"cluster",
         [](UiPen& p, int) {
             const float pts[5][2] = {{0.3f, 0.3f}, {0.66f, 0.26f}, {0.5f, 0.52f}, {0.26f, 0.72f}, {0.72f, 0.72f}};
             for (const auto& c : pts)
                 p.Circle(c[0], c[1], 0.11f);
         }},
        {"food",
         [](UiPen& p, int) {
             p.Rect(0.16f, 0.22f, 0.84f, 0.46f, 0.2f);
             p.SetGrey(0.7f);
             p.Rect(0.12f, 0.5f, 0.88f, 0.6f, 0.05f);
             p.SetGrey(1.0f);
             p.Rect(0.16f, 0.64f, 0.84f, 0.78f, 0.06f);
         }},
        {"drink",
         [](UiPen& p, int) {
             p.Polygon({{0.3f, 0.32f}, {0.7f, 0.32f}, {0.64f, 0.9f}, {0.36f, 0.9f}});
             p.Rect(0.26f, 0.24f, 0.74f, 0.32f, 0.03f);
             p.Line(0.54f, 0.28f, 0.66f, 0.06f, 0.06f);
         }},
        {"toilet",
         [](UiPen& p, int) {
             person(p, 0.3f, 0.8f);
             p.Circle(0.7f, 0.32f, 0.1f);
             p.Polygon({{0.7f, 0.42f}, {0.88f, 0.86f}, {0.52f, 0.86f}});
         }},
        {"footsteps",
         [](UiPen& p, int) {
             ellipse(p, 0.34f, 0.62f, 0.11f, 0.2f, -0.2f);
             ellipse(p, 0.66f, 0.36f, 0.11f, 0.2f, 0.2f);
         }},
        {"heart",
         [](UiPen& p, int) {
             p.Circle(0.34f, 0.38f, 0.2f);
             p.Circle(0.66f, 0.38f, 0.2f);
             p.Polygon({{0.15f, 0.46f}, {0.85f, 0.46f}, {0.5f, 0.88f}});
         }},
        {"bulb",
         [](UiPen& p, int) {
             p.Circle(0.5f, 0.4f, 0.26f);
             p.Rect(0.38f, 0.58f, 0.62f, 0.8f, 0.03f);
             p.Rect(0.42f, 0.8f, 0.58f, 0.88f, 0.03f);
             erase(p, true);
             p.Rect(0.38f, 0.66f, 0.62f, 0.69f);
             erase(p, false);
         }},
        {"scenarios",
         [](UiPen& p, int) {
             // map_icon leaves the pen white with erasing off, so the flag can set its own grey
             // and is painted over the sheet.
             map_icon(p, 0);
             p.SetGrey(0.9f);
             flag(p, 0.62f, 0.04f, 0.4f);
         }},
        {"scenarios_more",
         [](UiPen& p, int) {
             // A stack of maps, the one behind in shade and set off by a gap, each with its
             // flag: the one behind darker.
             constexpr MapSheet back{0.84f, 0.1f, -0.07f}, front{0.84f, -0.07f, 0.07f};
             back.Draw(p, 0.6f, false);
             p.SetGrey(0.45f);
             // The x comes from the sheet's own mapping, so the pole follows if the sheet is
             // moved: 0.84 becomes about 0.886 on the back sheet, and 0.62 about 0.531 on the
             // front one.
             flag(p, back.At(0.84f, 0.0f).m_X, 0.02f, 0.3f);
             erase(p, true);
             std::vector<UiPoint> edge = front.Outline();
             // Outline gives an open list of corners; repeating the first closes the stroke.
             edge.push_back(edge.front());
             // Half of the stroke, 0.045, lies outside the front sheet and stays clear as the gap;
             // the inner half is covered when the front sheet is drawn.
             p.Polyline(edge, 0.09f);
             erase(p, false);
             front.Draw(p, 1.0f, true);
             p.SetGrey(0.9f);
             flag(p, front.At(0.62f, 0.0f).m_X, 0.06f, 0.38f);
         }},
        {"tools",
         [](UiPen& p, int) {
             gear(p, 0.62f, 0.38f, 0.2f);
             wrench(p, 0);
         }},
        {"gear", [](UiPen& p, int) { gear(p, 0.5f, 0.5f, 0.3f); }},
        {"info",
         [](UiPen& p, int) {
             p.Ring(0.5f, 0.5f, 0.42f, 0.08f);
             p.Circle(0.5f, 0.3f, 0.07f);
             p.Rect(0.43f, 0.42f, 0.57f, 0.74f, 0.03f);
         }},
        {"music",
         [](UiPen& p, int) {
             ellipse(p, 0.34f, 0.74f, 0.14f, 0.1f, -0.4f);
             p.Line(0.46f, 0.72f, 0.46f, 0.16f, 0.07f);
             p.Polyline({{0.46f, 0.16f}, {0.7f, 0.3f}, {0.7f, 0.46f}}, 0.07f);
         }},
    };
    return table;
}

// Shapes drawn as another turned or mirrored: name, base, quarter turns, mirror.
struct IconAlias {
    // m_Turns are quarter turns clockwise, applied after mirroring: "arrow_right" is "arrow_up"
    // with one turn, which takes the tip from (0.5, 0.14) to (0.86, 0.5).
    const char* m_Name;
    const char* m_Base;
    int m_Turns;
    bool m_Mirror;
};
// A base must be an entry of the icon table, not another alias, as find_icon looks names up here
// once. Mirror with a half turn flips top and bottom: the tip of "trend_up" at (0.9, 0.18) goes to
// (0.1, 0.18), then to (0.9, 0.82).
constexpr IconAlias ICON_ALIASES[] = {
    {"arrow_right", "arrow_up", 1, false},
    {"arrow_down", "arrow_up", 2, false},
    {"arrow_left", "arrow_up", 3, false},
    {"arrow_se", "arrow_ne", 1, false},
    {"arrow_sw", "arrow_ne", 2, false},
    {"arrow_nw", "arrow_ne", 3, false},
    {"corner_e", "corner_n", 1, false},
    {"corner_s", "corner_n", 2, false},
    {"corner_w", "corner_n", 3, false},
    {"rotate_left", "rotate_right", 0, true},
    {"turn_view_left", "turn_view_right", 0, true},
    {"seat_turn_left", "seat_turn_right", 0, true},
    {"turn_right_wide", "turn_left_wide", 0, true},
    {"turn_right", "turn_left", 0, true},
    {"turn_right_small", "turn_left_small", 0, true},
    {"roll_right", "roll_left", 0, true},
    {"laurel_right", "laurel_left", 0, true},
    // A vertical flip is a mirror and a half turn.
    {"trend_down", "trend_up", 2, true},
    {"slope_down", "slope_up", 2, true},
    {"slope_down_steep", "slope_up_steep", 2, true},
    {"slope_down_vertical", "slope_up_vertical", 2, true},
    {"helix_down", "helix_up", 2, true},
    {"height_down", "height_up", 2, true},
};

// The shape's drawing and its number for the numbered families (face0..face12, award0..award16,
// costume0..costume10); false when there is none.
bool find_icon(const std::string& shape, IconFn* fn, int* number, int* turns, bool* mirror) {
    *turns = 0;
    *mirror = false;
    *number = 0;
    // The comparison below is with the requested shape, not with the changing base, so one alias
    // cannot lead on to another.
    std::string base = shape;
    for (const IconAlias& a : ICON_ALIASES)
        if (shape == a.m_Name) {
            base = a.m_Base;
            *turns = a.m_Turns;
            *mirror = a.m_Mirror;
        }
    // m_Count is one above the highest number: "face12" is accepted and "face13" is not. It must
    // match the cases in face, award and costume.
    static const struct {
        const char* m_Prefix;
        int m_Count;
    } FAMILIES[] = {{"face", 13}, {"award", 17}, {"costume", 11}};
    for (const auto& f : FAMILIES) {
        const size_t n = strlen(f.m_Prefix);
        // A name that begins with a family's prefix must continue with a number or it is refused,
        // so an icon called, say, "facepaint" could not be reached through the table.
        if (base.size() > n && base.compare(0, n, f.m_Prefix) == 0) {
            const std::string digits = base.substr(n);
            if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos)
                return false;
            *number = atoi(digits.c_str());
            // A leading zero is refused, so a drawing has one spelling: "face7" passes and
            // "face07" does not. A single "0" is a number of its own.
            if (*number >= f.m_Count || (digits.size() == 2 && digits[0] == '0'))
                return false;
            base = f.m_Prefix;
        }
    }
    if (base == "face" || base == "award" || base == "costume") {
        // After a number has been taken off, base differs from shape; they are equal here when the
        // bare family name was asked for.
        if (base == shape)
            return false;  // a family needs its number
    }
    const auto& table = icon_table();
    auto it = table.find(base);
    if (it == table.end())
        return false;
    *fn = it->second;
    return true;
}

// ---- Pictures (coloured) --------------------------------------------------------------------------

void picture(UiCanvas& canvas, int x, int y, int w, int h, const std::string& shape, const UiTextPainter* text) {
    // The same area serves two ways of drawing: the cell for parts measured in pixels, and pens
    // over it for parts that scale.
    Cell cell{canvas, float(x), float(y), float(w), float(h)};
    if (shape == "beam" || shape == "beam_highlighted") {
        // Across the beam (v): a dark edge round a light core, fading to nothing at the rows
        // that meet the other half, so the two halves never bleed into each other.
        const bool hi = shape == "beam_highlighted";
        for (int row = 0; row < h; ++row) {
            // 0 at the middle row and near 1 at the top and bottom ones. The dark edge is full up
            // to 0.65 and gone at 0.9; the light core is full up to 0.25 and gone at 0.45, which
            // leaves a dark border on both sides.
            const float v = std::fabs((float(row) + 0.5f) / float(h) * 2.0f - 1.0f);
            const float edge = std::clamp((0.9f - v) / 0.25f, 0.0f, 1.0f);
            const float core = std::clamp((0.45f - v) / 0.2f, 0.0f, 1.0f);
            const UiColour dark{0.1f, 0.08f, 0.05f, 0.8f * edge};
            const UiColour light = hi ? UiColour{1.0f, 0.9f, 0.35f, core} : UiColour{1.0f, 0.97f, 0.9f, core};
            for (int col = 0; col < w; ++col) {
                float* p = &canvas.At(x + col, y + row, 0);
                // Dark first, light over it, blended by hand because the colour changes with the
                // row. The alphas are folded in here, as the canvas holds premultiplied values.
                // Columns get equal values, so the beam can be stretched along its length.
                for (const UiColour& c : {dark, light}) {
                    const float a = c.m_A;
                    p[0] = c.m_R * a + p[0] * (1.0f - a);
                    p[1] = c.m_G * a + p[1] * (1.0f - a);
                    p[2] = c.m_B * a + p[2] * (1.0f - a);
                    p[3] = a + p[3] * (1.0f - a);
                }
            }
        }
        return;
    }
    if (shape == "shield") {
        UiPen pen(canvas, float(x), float(y), float(w), float(h));
        const std::vector<UiPoint> outline = {{0.5f, 0.06f}, {0.86f, 0.18f}, {0.84f, 0.52f}, {0.72f, 0.76f},
                                              {0.5f, 0.94f}, {0.28f, 0.76f}, {0.16f, 0.52f}, {0.14f, 0.18f}};
        pen.SetColour({0.12f, 0.32f, 0.2f, 1.0f});
        pen.Polygon(outline);
        std::vector<UiPoint> inner;
        // The outline shrunk to 0.86 about the cell's centre; the darker green left round it
        // becomes the border.
        for (const UiPoint& p : outline)
            inner.push_back({0.5f + (p.m_X - 0.5f) * 0.86f, 0.5f + (p.m_Y - 0.5f) * 0.86f});
        pen.SetColour({0.22f, 0.62f, 0.36f, 1.0f});
        pen.Polygon(inner);
        pen.SetColour({1.0f, 1.0f, 1.0f, 1.0f});
        pen.Polyline({{0.32f, 0.5f}, {0.45f, 0.64f}, {0.7f, 0.36f}}, 0.09f);
        return;
    }
    if (shape == "magnifier") {
        // A round lens with its handle, a plus to one side and a minus to the other.
        UiPen pen(canvas, float(x), float(y), float(w), float(h));
        pen.SetColour({0.1f, 0.1f, 0.12f, 0.85f});
        pen.Circle(0.5f, 0.42f, 0.36f);
        pen.Line(0.7f, 0.64f, 0.9f, 0.92f, 0.2f);
        pen.SetColour({0.75f, 0.88f, 1.0f, 0.9f});
        pen.Circle(0.5f, 0.42f, 0.28f);
        pen.SetColour({1.0f, 1.0f, 1.0f, 1.0f});
        pen.Ring(0.5f, 0.42f, 0.31f, 0.06f);
        // Pens over the outer quarters of the picture, so the signs take their size from those
        // strips: in a picture 200 wide the plus lies within 0 to 50 and the minus within 150 to
        // 200.
        UiPen left(canvas, float(x), float(y), float(w) / 4.0f, float(h));
        left.SetColour({1.0f, 1.0f, 1.0f, 1.0f});
        left.Rect(0.2f, 0.45f, 0.8f, 0.55f, 0.03f);
        left.Rect(0.45f, 0.2f, 0.55f, 0.8f, 0.03f);
        UiPen right(canvas, float(x) + float(w) * 0.75f, float(y), float(w) / 4.0f, float(h));
        right.SetColour({1.0f, 1.0f, 1.0f, 1.0f});
        right.Rect(0.2f, 0.45f, 0.8f, 0.55f, 0.03f);
        return;
    }
    if (shape == "zoom") {
        // The corner's zoom control over its own button: a plus on the left half, a minus on
        // the right, a lens between them. Ink as dark as the corner's arrows.
        const UiColour ink{0.16f, 0.13f, 0.1f, 1.0f};
        UiPen pen(canvas, float(x), float(y), float(w), float(h));
        pen.SetColour(ink);
        pen.Circle(0.47f, 0.45f, 0.27f);
        pen.Line(0.6f, 0.6f, 0.76f, 0.78f, 0.14f);
        pen.SetColour({0.72f, 0.86f, 1.0f, 1.0f});
        pen.Circle(0.47f, 0.45f, 0.19f);
        pen.SetColour({1.0f, 1.0f, 1.0f, 0.9f});
        pen.Arc(0.47f, 0.45f, 0.12f, 1.05f * PI, 1.45f * PI, 0.05f);
        // The sign strips are 0.3 of the width and stand 0.04 in from either side: at 200 wide,
        // the plus has 8 to 68 and the minus 132 to 192.
        const float side = float(w) * 0.3f;
        UiPen left(canvas, float(x) + float(w) * 0.04f, float(y), side, float(h));
        left.SetColour(ink);
        left.Rect(0.22f, 0.42f, 0.78f, 0.58f, 0.03f);
        left.Rect(0.42f, 0.22f, 0.58f, 0.78f, 0.03f);
        UiPen right(canvas, float(x) + float(w) * 0.96f - side, float(y), side, float(h));
        right.SetColour(ink);
        right.Rect(0.22f, 0.42f, 0.78f, 0.58f, 0.03f);
        return;
    }
    if (shape == "plate") {
        // A wooden sign: planks, a darker rim and four nails.
        cell.Round(1.0f, 10.0f, {0.36f, 0.22f, 0.1f, 1.0f});
        cell.Round(5.0f, 7.0f, {0.62f, 0.42f, 0.22f, 1.0f});
        // Two seams at a third and two thirds of the height, 2 pixels thick. At h = 96 the first
        // has 31 off the top and 63 off the bottom, leaving rows 31 to 33.
        for (int i = 1; i < 3; ++i)
            cell.Round(0.0f, 0.0f, {0.5f, 0.33f, 0.16f, 1.0f}, 6.0f, float(h) * float(i) / 3.0f - 1.0f, 6.0f,
                       float(h) - float(h) * float(i) / 3.0f - 1.0f);
        for (int i = 0; i < 4; ++i) {
            // The lowest bit of i picks the side and its half the row, so the four nails stand 12
            // pixels in from the corners at any size.
            const float nx = float(x) + (i % 2 == 0 ? 12.0f : float(w) - 12.0f);
            const float ny = float(y) + (i < 2 ? 12.0f : float(h) - 12.0f);
            canvas.Paint(nx - 4, ny - 4, nx + 4, ny + 4,
                         [=](float px, float py) { return ui_distance_circle(px, py, nx, ny, 3.0f); },
                         {0.85f, 0.8f, 0.7f, 1.0f});
        }
        return;
    }
    if (shape == "loading") {
        // A sky, hills and a wheel against the evening: the background of the loading screen.
        for (int row = 0; row < h; ++row) {
            // The sky's colour runs linearly from the top row to the bottom one and replaces what
            // was in the cell, so it has to come before the hills and the wheel.
            const float t = float(row) / float(h);
            const UiColour sky{0.32f + 0.5f * t, 0.55f + 0.3f * t, 0.86f - 0.1f * t, 1.0f};
            for (int col = 0; col < w; ++col) {
                float* p = &canvas.At(x + col, y + row, 0);
                p[0] = sky.m_R, p[1] = sky.m_G, p[2] = sky.m_B, p[3] = 1.0f;
            }
        }
        const float W = float(w), H = float(h), X = float(x), Y = float(y);
        // The hills are circles centred below the picture, with their tops showing: this one peaks
        // at 1.5 - 0.8 = 0.7 of the height, the next at 0.75.
        canvas.Paint(
            X, Y, X + W, Y + H,
            [=](float px, float py) { return ui_distance_circle(px, py, X + W * 0.2f, Y + H * 1.5f, H * 0.8f); },
            {0.3f, 0.6f, 0.28f, 1.0f});
        canvas.Paint(
            X, Y, X + W, Y + H,
            [=](float px, float py) { return ui_distance_circle(px, py, X + W * 0.85f, Y + H * 1.6f, H * 0.85f); },
            {0.26f, 0.54f, 0.24f, 1.0f});
        UiPen wheel(canvas, X + W * 0.55f, Y + H * 0.2f, H * 0.5f, H * 0.5f);
        wheel.SetColour({0.95f, 0.95f, 1.0f, 0.85f});
        // Borrowed from the icon table; at() throws if the entry is missing, so renaming the
        // "wheel" icon means changing this line as well.
        icon_table().at("wheel")(wheel, 0);
        return;
    }
    if (shape == "logo" || shape == "logo_stacked") {
        // The project's name in warm letters with a dark edge.
        if (text == nullptr)
            return;
        // Stacked, the name takes two lines with baselines at 0.45 and 0.9 of the height. In one
        // line the second entry is null, and the count keeps the loop away from it.
        const bool stacked = shape == "logo_stacked";
        const char* lines[2] = {stacked ? "Park" : "Parkwright", stacked ? "wright" : nullptr};
        const int count = stacked ? 2 : 1;
        const float size = stacked ? float(h) * 0.42f : float(h) * 0.7f;
        for (int i = 0; i < count; ++i) {
            const float width = text->Width(lines[i], size);
            const float lx = float(x) + (float(w) - width) / 2.0f;
            const float base = float(y) + (stacked ? float(h) * (0.45f + 0.45f * float(i)) : float(h) * 0.78f);
            // The edge is the same text drawn at 21 offsets: the 5 by 5 grid without its four
            // corners, whose 4 + 4 = 8 exceeds 5. The bright text has to come last, on top of
            // them.
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (dx * dx + dy * dy <= 5)
                        text->Text(canvas, lines[i], lx + float(dx), base + float(dy), size,
                                   {0.25f, 0.12f, 0.05f, 1.0f});
            text->Text(canvas, lines[i], lx, base, size, {1.0f, 0.78f, 0.22f, 1.0f});
        }
    }
}

// The names ui_shape_known accepts for each kind. A new shape needs an entry here and a branch in
// its drawer: a fill or picture listed without one draws nothing, and a frame falls back to the
// raised look.
const char* const PICTURES[] = {"beam",  "beam_highlighted", "shield", "magnifier",   "zoom",
                                "plate", "loading",          "logo",   "logo_stacked"};
const char* const FRAMES[] = {"raised", "pressed", "flat",    "pill",    "pill_pressed", "panel",
                              "dark",   "bar",     "toggled", "outline", "border",       "shadow"};
const char* const BARS[] = {"title", "list", "list_on"};
const char* const BACKINGS[] = {"disc",   "disc_pressed", "disc_ring",    "disc_dim",       "left",
                                "middle", "right",        "left_pressed", "middle_pressed", "right_pressed"};
const char* const SEGMENTS[] = {"start", "middle", "end"};
const char* const FILLS[] = {"rect", "disc", "swatch", "soft", "glow", "corner_tl", "corner_br", "divider"};

// The length is taken from the array itself, so the lists can grow without a count to keep in
// step.
template <size_t N>
bool in(const char* const (&names)[N], const std::string& s) {
    for (const char* n : names)
        if (s == n)
            return true;
    return false;
}

// A shape drawn at twice the pixels ends in "@2x" (the art a screen of two pixels to a point
// shows unmagnified): the plain shape, and the density.
constexpr const char* DOUBLE_SUFFIX = "@2x";
std::string plain_shape(const std::string& shape, float* density) {
    const size_t n = std::strlen(DOUBLE_SUFFIX);
    // The name must be longer than the suffix, so a bare "@2x" stays as it is. "raised@2x" gives
    // "raised" and a density of 2.
    const bool doubled = shape.size() > n && shape.compare(shape.size() - n, n, DOUBLE_SUFFIX) == 0;
    // Null is allowed for callers that want the name alone, as ui_shape_known does.
    if (density != nullptr)
        *density = doubled ? 2.0f : 1.0f;
    return doubled ? shape.substr(0, shape.size() - n) : shape;
}

}  // namespace

// Leaves *kind untouched when the name matches none.
bool ui_kind_from_name(const std::string& name, UiKind* kind) {
    for (int k = 0; k < UI_KIND_COUNT; ++k)
        if (name == KIND_NAMES[k]) {
            *kind = UiKind(k);
            return true;
        }
    return false;
}

// The range test keeps a value outside the enum from reading past the table; it gives "?" instead
// of null.
const char* ui_kind_name(UiKind kind) { return kind >= 0 && kind < UI_KIND_COUNT ? KIND_NAMES[kind] : "?"; }

bool ui_shape_doubled(const std::string& shape) {
    float density = 1.0f;
    plain_shape(shape, &density);
    return density != 1.0f;
}

// The suffix is dropped before the lookup, so a doubled name is known exactly when its plain one
// is, for any kind.
bool ui_shape_known(UiKind kind, const std::string& doubled) {
    const std::string shape = plain_shape(doubled, nullptr);
    switch (kind) {
    case UI_KIND_FRAME9: return in(FRAMES, shape);
    case UI_KIND_BAR3: return in(BARS, shape);
    case UI_KIND_BACKING: return in(BACKINGS, shape);
    case UI_KIND_SEGMENT: return in(SEGMENTS, shape);
    case UI_KIND_FILL: return in(FILLS, shape);
    case UI_KIND_PICTURE: return in(PICTURES, shape);
    case UI_KIND_RING: return shape == "-" || shape == "spinner";
    case UI_KIND_BLANK: return shape == "-";
    case UI_KIND_ICON: {
        IconFn fn = nullptr;
        int number = 0, turns = 0;
        bool mirror = false;
        // The same lookup ui_draw makes, so an icon is known exactly when it can be drawn. The
        // results are thrown away here.
        return find_icon(shape, &fn, &number, &turns, &mirror);
    }
    default: return false;
    }
}

// What a and b mean depends on the kind: a frame takes a as its corner radius, a bar takes a and b
// as the widths of its fixed left and right parts, and a ring takes a as its stroke width. The
// other kinds ignore both.
void ui_draw(UiCanvas& canvas, int x, int y, int width, int height, UiKind kind, const std::string& doubled, float a,
             float b, const UiTextPainter* text) {
    Cell cell{canvas, float(x), float(y), float(width), float(height)};
    float density = 1.0f;
    const std::string shape = plain_shape(doubled, &density);
    switch (kind) {
    case UI_KIND_FRAME9: draw_frame(cell, shape, a, density); break;
    case UI_KIND_BAR3: draw_bar(cell, shape, a, b); break;
    case UI_KIND_BACKING: draw_backing(cell, shape); break;
    case UI_KIND_SEGMENT: draw_segment(cell, shape); break;
    case UI_KIND_FILL: draw_fill(cell, shape); break;
    case UI_KIND_RING: {
        const float cx = float(x) + float(width) / 2.0f, cy = float(y) + float(height) / 2.0f;
        // The stroke's outer edge ends 1 pixel inside the shorter side, leaving room for the soft
        // edge: at 64 pixels with a stroke of 8 the radius is 27 and the ring reaches 31.
        const float r = std::min(width, height) / 2.0f - a / 2.0f - 1.0f, hw = a / 2.0f;
        canvas.Paint(
            float(x), float(y), float(x + width), float(y + height),
            [=](float px, float py) { return std::fabs(ui_distance_circle(px, py, cx, cy, r)) - hw; }, ui_grey(1.0f));
        if (shape == "spinner") {
            // A tail that fades in clockwise from the top to its head just before it, so the
            // ring shows its turn (and what lies under its faint part).
            for (int py = y; py < y + height; ++py)
                for (int px = x; px < x + width; ++px) {
                    // With the arguments in this order the angle is 0 at the top and grows
                    // clockwise, as a fraction of a turn: 0.25 at the right, 0.5 at the bottom
                    // and, once the negative half is lifted by 1, 0.75 at the left.
                    float turn = std::atan2(float(px) + 0.5f - cx, cy - (float(py) + 0.5f)) / 6.2831853f;
                    if (turn < 0.0f)
                        turn += 1.0f;
                    // The four channels are scaled together because they are premultiplied;
                    // scaling alpha alone would brighten the colour. It touches the whole cell, so
                    // the ring must already be painted.
                    for (int c = 0; c < 4; ++c)
                        canvas.At(px, py, c) *= turn;
                }
        }
        break;
    }
    case UI_KIND_ICON: {
        IconFn fn = nullptr;
        int number = 0, turns = 0;
        bool mirror = false;
        // An unknown name leaves the cell as it was, without an error; callers who need to know
        // can ask ui_shape_known first.
        if (!find_icon(shape, &fn, &number, &turns, &mirror))
            break;
        // A new pen for each icon starts white, upright and painting, so a grey left set by one
        // drawing does not reach the next. Turns and mirror go in before the call because the pen
        // applies them as it draws.
        UiPen pen(canvas, float(x), float(y), float(width), float(height));
        pen.SetTurns(turns);
        pen.SetMirror(mirror);
        fn(pen, number);
        break;
    }
    case UI_KIND_PICTURE: picture(canvas, x, y, width, height, shape, text); break;
    default: break;
    }
}
