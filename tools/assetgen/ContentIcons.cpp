/*
 * Draws the small animated pictures for window buttons and the buttons for land and edge styles,
 * as palette indices on a 24 by 24 canvas. One entry point picks a drawing function by part number
 * and hands it the frame; the other projects a ground tile from the land's own texels and hangs
 * two cliff faces below it. Shapes are painted back to front, since a later one covers an earlier
 * one, and index 0 means an empty pixel throughout. Both finish in the same order: the outline
 * goes round what was drawn, then the canvas is cropped into a picture with offsets. Colours are
 * matched to the palette's fixed entries, except the player's own colour, which is written as
 * remap indices.
 */
#include "tools/assetgen/ContentIcons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "tools/assetgen/ContentGround.h"
#include "tools/sprite_data/SpriteDataWriter.h"

namespace {

constexpr float TAU = 6.2831853f;

// The nearest fixed colour: never a cycling entry (the water's 230-239) nor a remap colour
// (243-254), which would shimmer or take a player's colour.
uint8_t rgb(int r, int g, int b) {
    // The palette holds blue, green, red for each entry, so red is read at offset 2 below. Being a
    // static inside the function, it is ready even when the constant tones further down call this
    // during start-up.
    static const std::vector<uint8_t> bgr = sprite_data_standard_palette();
    static std::map<int, uint8_t> cache;
    // Eight bits a channel, so the three values must lie in 0-255 or two colours could share a
    // key; the callers clamp theirs first.
    const int key = (r << 16) | (g << 8) | b;
    const auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    // The search starts at entry 1 because 0 is the canvas's empty pixel: a colour matched to 0
    // would vanish. The starting distance is above the largest possible one, 9 * 255 * 255 =
    // 585225.
    int best = 1, best_d = 1 << 30;
    for (int i = 1; i < 256; ++i) {
        if ((i >= 230 && i <= 239) || (i >= 243 && i <= 254))
            continue;
        const int dr = int(bgr[size_t(i) * 3 + 2]) - r, dg = int(bgr[size_t(i) * 3 + 1]) - g,
                  db = int(bgr[size_t(i) * 3]) - b;
        // Squared distance with green weighted most and blue least. The strict comparison below
        // keeps the lowest index when two entries are equally near.
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < best_d) {
            best = i;
            best_d = d;
        }
    }
    cache.emplace(key, uint8_t(best));
    return uint8_t(best);
}

// Shade `shade` (0-11) of ride colour `k` as colour map k makes of the first remap ramp.
uint8_t ride_colour(int k, int shade) {
    // Brightness relative to shade 6, which gives the table's colour unchanged. Shade 0 scales it
    // by 0.12 / 0.6 = 0.2 and shade 11 by 1 / 0.6 = 1.67, so a channel of 120 runs from 24 to 200;
    // bright channels stop at 255.
    const float scale = (0.12f + 0.88f * float(shade) / 11.0f) / (0.12f + 0.88f * 6.0f / 11.0f);
    // The mask wraps any number into 0-31 instead of reading past those entries.
    const uint8_t* c = CONTENT_RIDE_COLOURS[k & 31];
    const auto ch = [scale](uint8_t v) { return std::clamp(int(float(v) * scale + 0.5f), 0, 255); };
    return rgb(ch(c[0]), ch(c[1]), ch(c[2]));
}

// A colour in three tones: lit, plain, shaded.
struct Tone {
    // Palette indices already matched, not red, green and blue, so they can go straight onto the
    // canvas.
    uint8_t m_Light, m_Base, m_Dark;
};
// The light tone adds 50 to each channel and the dark one keeps 62 percent, so (205, 45, 40) gives
// (255, 95, 90) and (127, 27, 24). Each tone is matched to the palette on its own, so two of them
// may land on the same entry.
Tone tone(int r, int g, int b) {
    const auto s = [](int v, float k) { return std::clamp(int(float(v) * k), 0, 255); };
    return {rgb(std::min(255, r + 50), std::min(255, g + 50), std::min(255, b + 50)), rgb(r, g, b),
            rgb(s(r, 0.62f), s(g, 0.62f), s(b, 0.62f))};
}
// The first remap colour, which the record's colour bits choose: the player's own colour.
Tone remap_tone() { return {uint8_t(243 + 9), uint8_t(243 + 6), uint8_t(243 + 3)}; }

// Built once at start-up and shared by all the pictures; each entry costs three palette searches,
// or fewer where the cache already holds the colour.
const Tone RED = tone(205, 45, 40), GOLD = tone(225, 175, 40), GREEN = tone(60, 160, 70), BLUE = tone(55, 110, 210),
           SKY = tone(120, 185, 240), WOOD = tone(160, 110, 60), STEEL = tone(150, 155, 170),
           PAPER = tone(235, 232, 220), GREY = tone(120, 120, 130), PURPLE = tone(140, 80, 190),
           WATER = tone(60, 130, 220), ORANGE = tone(235, 130, 40);
const uint8_t INK = 0;  // filled in by the outline pass: marks nothing here

// A point in pixel units with y running down; the centre of pixel (x, y) lies at (x + 0.5, y +
// 0.5).
struct Pt {
    float x, y;
};

// A square canvas of one palette index a pixel, all empty at first. The shapes write through Set,
// so they may run over the edges; Outline and Picture belong at the end, in that order.
class Icon {
public:
    explicit Icon(int size = 24) : m_Size(size), m_Px(size_t(size) * size, 0) {}

    // Points off the canvas and the value INK are ignored. The second rule lets a shape's colour
    // function return INK to leave a pixel as it was, and it is why erasing needs Clear.
    void Set(int x, int y, uint8_t v) {
        if (x >= 0 && y >= 0 && x < m_Size && y < m_Size && v != INK)
            m_Px[size_t(y) * size_t(m_Size) + size_t(x)] = v;
    }
    void Clear(int x, int y) {
        if (x >= 0 && y >= 0 && x < m_Size && y < m_Size)
            m_Px[size_t(y) * size_t(m_Size) + size_t(x)] = 0;
    }
    // Outside the canvas reads as empty.
    uint8_t Get(int x, int y) const {
        return x >= 0 && y >= 0 && x < m_Size && y < m_Size ? m_Px[size_t(y) * size_t(m_Size) + size_t(x)] : 0;
    }
    // Both corners are included, so Rect(4, 4, 4, 19) is a column one pixel wide and 16 high.
    // Corners in the wrong order draw nothing.
    void Rect(int x0, int y0, int x1, int y1, uint8_t v) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                Set(x, y, v);
    }
    // A box lit from the upper left: its top and left edge light, its bottom and right dark.
    void Box(int x0, int y0, int x1, int y1, const Tone& t) {
        // The light edges are tested first, so they win the top right and bottom left corners, and
        // a box one pixel wide is light all the way down.
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                Set(x, y, x == x0 || y == y0 ? t.m_Light : x == x1 || y == y1 ? t.m_Dark : t.m_Base);
    }
    // A disc lit from the upper left.
    void Ball(float cx, float cy, float r, const Tone& t) {
        // The offsets come in as fractions of the radius, so their sum runs from about -1.41 at
        // the upper left to 1.41 at the lower right, and the thresholds cut off a light and a dark
        // cap at any size.
        Each(cx, cy, r, [&](float dx, float dy) {
            const float d = dx + dy;
            return d < -0.7f ? t.m_Light : d > 0.55f ? t.m_Dark : t.m_Base;
        });
    }
    void Disc(float cx, float cy, float r, uint8_t v) {
        Each(cx, cy, r, [v](float, float) { return v; });
    }
    // The radius is the outer one and the width is taken inwards. Pixels inside the band get INK,
    // so whatever was painted in the middle shows through.
    void Ring(float cx, float cy, float r, float width, uint8_t v) {
        Each(cx, cy, r,
             [&](float dx, float dy) { return std::sqrt(dx * dx + dy * dy) * r > r - width ? v : uint8_t(INK); });
    }
    // A polygon through pixel centres inside it.
    void Poly(const std::vector<Pt>& p, uint8_t v) {
        for (int y = 0; y < m_Size; ++y)
            for (int x = 0; x < m_Size; ++x) {
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                // Even-odd test: each edge crossed to the right of the pixel centre flips the
                // answer. The last point joins the first without being repeated. An edge is used
                // only when its ends lie on different sides of the centre's row, so the two
                // heights differ and the division cannot be by zero.
                bool in = false;
                for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
                    if ((p[i].y > py) != (p[j].y > py) &&
                        px < (p[j].x - p[i].x) * (py - p[i].y) / (p[j].y - p[i].y) + p[i].x)
                        in = !in;
                if (in)
                    Set(x, y, v);
            }
    }
    // Paints the pixels whose centre lies within half the width of the segment, which rounds the
    // ends. A line along a pixel boundary takes both rows: at y 20 with width 1.2, the centres at
    // 19.5 and 20.5 are each 0.5 away, within 0.6.
    void Line(float x0, float y0, float x1, float y1, float width, uint8_t v) {
        const float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
        for (int y = 0; y < m_Size; ++y)
            for (int x = 0; x < m_Size; ++x) {
                const float px = float(x) + 0.5f - x0, py = float(y) + 0.5f - y0;
                // The nearest point along the segment, held between its ends; with both ends in
                // one place it stays at the start and the line becomes a dot.
                const float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
                const float ex = px - t * dx, ey = py - t * dy;
                if (ex * ex + ey * ey <= width * width * 0.25f)
                    Set(x, y, v);
            }
    }
    // A dark ring round everything drawn, so the picture reads on light and dark backings.
    void Outline(uint8_t v = 0) {
        const uint8_t ink = v != 0 ? v : rgb(35, 32, 45);
        // Neighbours are looked up in a copy. Testing the canvas being written would count fresh
        // ink as part of the picture and let the ring spread across the empty area.
        const std::vector<uint8_t> before = m_Px;
        for (int y = 0; y < m_Size; ++y)
            for (int x = 0; x < m_Size; ++x) {
                // Drawn pixels are kept, so the ring grows outwards and into holes and notches.
                // Where a picture touches the canvas edge there is no room for it.
                if (before[size_t(y) * size_t(m_Size) + size_t(x)] != 0)
                    continue;
                bool near = false;
                for (int k = 0; k < 4 && !near; ++k) {
                    // Right, left, below and above for k 0 to 3. Diagonal neighbours do not count,
                    // which keeps the ring thin at corners.
                    const int nx = x + (k == 0) - (k == 1), ny = y + (k == 2) - (k == 3);
                    near = nx >= 0 && ny >= 0 && nx < m_Size && ny < m_Size &&
                           before[size_t(ny) * size_t(m_Size) + size_t(nx)] != 0;
                }
                if (near)
                    m_Px[size_t(y) * size_t(m_Size) + size_t(x)] = ink;
            }
    }
    // Crops to the smallest rectangle that holds every drawn pixel. The offsets keep its place on
    // the canvas, so frames of different extent still line up: columns 2 to 21 give offset 2 and
    // width 20.
    ContentPicture Picture() const {
        ContentPicture p;
        int x0 = m_Size, y0 = m_Size, x1 = -1, y1 = -1;
        for (int y = 0; y < m_Size; ++y)
            for (int x = 0; x < m_Size; ++x)
                if (Get(x, y) != 0) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        // Nothing drawn leaves the right edge at -1; the picture is returned as constructed, with
        // no pixels added.
        if (x1 < 0)
            return p;
        p.m_XOffset = x0;
        p.m_YOffset = y0;
        p.m_Width = x1 - x0 + 1;
        p.m_Height = y1 - y0 + 1;
        // Row by row with no padding; holes inside the rectangle are stored as 0.
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                p.m_Pixels.push_back(Get(x, y));
        return p;
    }

private:
    // Visits the pixels whose centre lies in the disc and asks for a colour by offset from the
    // middle, in units of the radius. The radius must be above zero, as the offsets are divided by
    // it.
    template <class F>
    void Each(float cx, float cy, float r, F colour) {
        for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
            for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x) {
                const float dx = (float(x) + 0.5f - cx) / r, dy = (float(y) + 0.5f - cy) / r;
                if (dx * dx + dy * dy <= 1.0f)
                    Set(x, y, colour(dx, dy));
            }
    }

    int m_Size;
    std::vector<uint8_t> m_Px;
};

// ---- The pictures ----------------------------------------------------------------------------

// Operating: a signal whose lamps go red, red and amber, green, amber.
void traffic_light(Icon& c, int frame) {
    c.Box(7, 1, 16, 22, GREY);
    // One row a frame, repeating every four; the columns are the lamps from top to bottom.
    const bool lit[4][3] = {{true, false, false}, {true, true, false}, {false, false, true}, {false, true, false}};
    const Tone lamps[3] = {RED, GOLD, GREEN};
    for (int k = 0; k < 3; ++k) {
        const bool on = lit[frame % 4][k];
        c.Disc(11.5f, 5.0f + 6.5f * float(k), 2.6f, on ? lamps[k].m_Light : rgb(45, 45, 50));
        if (on)
            c.Disc(10.8f, 4.3f + 6.5f * float(k), 0.9f, rgb(255, 250, 230));
    }
}

// Maintenance: a spanner turning round its middle.
void spanner(Icon& c, int frame, int frames) {
    // Starts at 45 degrees and covers a quarter turn over the set: four frames stand at 45, 67.5,
    // 90 and 112.5 degrees.
    const float a = TAU * float(frame) / float(std::max(frames, 1)) * 0.25f + 0.785f;
    const float ux = std::cos(a), uy = std::sin(a);
    const float cx = 12.0f, cy = 12.0f;
    c.Line(cx - ux * 7, cy - uy * 7, cx + ux * 7, cy + uy * 7, 3.2f, STEEL.m_Base);
    c.Line(cx - ux * 7 - 0.6f, cy - uy * 7 - 0.6f, cx + ux * 6 - 0.6f, cy + uy * 6 - 0.6f, 1.0f, STEEL.m_Light);
    for (int end = -1; end <= 1; end += 2) {
        const float ex = cx + ux * 8.5f * float(end), ey = cy + uy * 8.5f * float(end);
        c.Ball(ex, ey, 3.6f, STEEL);
        // The jaw: a notch cut into the head from its end.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const float px = float(x) + 0.5f - ex, py = float(y) + 0.5f - ey;
                // Multiplying by the end's sign makes the distance point outwards at both heads,
                // so one test cuts both jaws. The notch starts half a pixel inside the head's
                // centre and is 2.6 pixels wide.
                const float along = (px * ux + py * uy) * float(end), across = std::fabs(px * uy - py * ux);
                if (along > -0.5f && across < 1.3f)
                    c.Clear(x, y);
            }
    }
}

// Colours: a painter's palette with four blobs and a brush dipping in turn.
void palette(Icon& c, int frame) {
    c.Poly({{2, 12}, {5, 5}, {12, 3}, {19, 5}, {22, 11}, {20, 17}, {14, 18}, {12, 15}, {8, 19}, {3, 17}}, WOOD.m_Light);
    c.Poly({{4, 16}, {8, 19}, {12, 15}, {14, 18}, {20, 17}, {22, 11}, {21, 14}, {14, 19}, {8, 21}}, WOOD.m_Base);
    c.Disc(7.0f, 14.5f, 1.8f, rgb(160, 120, 70));
    const Tone blobs[4] = {RED, GOLD, GREEN, BLUE};
    const Pt at[4] = {{7, 8}, {12, 6}, {17, 7.5f}, {19, 12}};
    for (int k = 0; k < 4; ++k)
        c.Ball(at[k].x, at[k].y, 2.2f, blobs[k]);
    // The brush stays two frames on each blob, so a round takes eight frames; frame 5 dips in the
    // third, green one.
    const Pt tip = at[(frame / 2) % 4];
    c.Line(tip.x + 1, tip.y - 1, tip.x + 6, tip.y - 7, 1.6f, WOOD.m_Dark);
    c.Disc(tip.x + 0.5f, tip.y - 0.5f, 1.2f, PAPER.m_Base);
}

// Music: two joined notes bobbing in turn.
void notes(Icon& c, int frame, int frames) {
    const float t = TAU * float(frame) / float(std::max(frames, 1));
    // The second note runs 3 radians ahead, almost half a cycle, so one rises while the other
    // sinks.
    const float b0 = std::sin(t) * 1.5f, b1 = std::sin(t + 3.0f) * 1.5f;
    const uint8_t ink = PURPLE.m_Dark;
    c.Ball(6.5f, 18.0f + b0, 3.0f, PURPLE);
    c.Ball(16.5f, 16.0f + b1, 3.0f, PURPLE);
    c.Rect(9, int(4 + b0), 10, int(18 + b0), ink);
    c.Rect(19, int(2 + b1), 20, int(16 + b1), ink);
    c.Line(9.5f, 4.5f + b0, 19.5f, 2.5f + b1, 2.6f, ink);
    c.Line(9.5f, 7.5f + b0, 19.5f, 5.5f + b1, 1.4f, ink);
}

// Ratings: a gauge whose needle swings up and back.
void gauge(Icon& c, int frame, int frames) {
    c.Ball(12.0f, 14.0f, 10.0f, PAPER);
    for (int k = 0; k <= 6; ++k) {
        // With y running down, angles from half a turn to a full turn pass over the top from left
        // to right, so the red marks, the last two, end up on the right.
        const float a = 3.1416f + 3.1416f * float(k) / 6.0f;
        c.Line(12 + std::cos(a) * 7.5f, 14 + std::sin(a) * 7.5f, 12 + std::cos(a) * 9.0f, 14 + std::sin(a) * 9.0f, 1.2f,
               k >= 5 ? RED.m_Base : GREY.m_Dark);
    }
    // Divided by one less than the count so that the last frame reaches 1 and the needle is back
    // where it started. Five frames put it at 0.15, 0.5, 0.85, 0.5 and 0.15 of the half circle; a
    // single frame stays at 0.15.
    const float u = float(frame % std::max(frames, 1)) / float(std::max(frames - 1, 1));
    const float a = 3.1416f + 3.1416f * (0.15f + 0.7f * (u < 0.5f ? u * 2.0f : 2.0f - u * 2.0f));
    c.Line(12, 14, 12 + std::cos(a) * 7.0f, 14 + std::sin(a) * 7.0f, 1.8f, RED.m_Dark);
    c.Disc(12.0f, 14.0f, 1.6f, GREY.m_Dark);
    c.Rect(3, 18, 20, 20, PAPER.m_Dark);
}

// Graphs: axes and a line drawn out to the right, a point at its head.
void line_graph(Icon& c, int frame, int frames, const Tone& line) {
    c.Box(2, 2, 21, 21, PAPER);
    c.Rect(4, 4, 4, 19, GREY.m_Dark);
    c.Rect(4, 19, 19, 19, GREY.m_Dark);
    const float ys[6] = {16, 13, 14, 9, 10, 5};
    // How far right the line has come, in canvas columns: 19 in the last frame, which leaves the
    // final segment two thirds drawn. The segment under way is cut short at this column.
    const float reach = 9.0f + 10.0f * float(frame + 1) / float(std::max(frames, 1));
    for (int k = 0; k < 5; ++k) {
        const float x0 = 5.0f + 3.0f * float(k), x1 = x0 + 3.0f;
        if (x0 >= reach)
            break;
        const float f = std::min(1.0f, (reach - x0) / 3.0f);
        c.Line(x0, ys[k], x0 + (x1 - x0) * f, ys[k] + (ys[k + 1] - ys[k]) * f, 1.8f, line.m_Base);
    }
    // The dot marks the data point the line is heading for: a reach of 10 lies in segment 1, so
    // the dot sits at x 11. The limit of 4 keeps the lookup of the following height inside the
    // table.
    const int head = std::min(4, int((reach - 5.0f) / 3.0f));
    c.Disc(5.0f + 3.0f * float(head + 1), ys[head + 1], 1.5f, line.m_Dark);
}

// Income and admissions: a gold coin turning, a star struck on its face.
void coin(Icon& c, int frame, int frames) {
    // Half a turn over the set is enough, as both faces look alike. The width never falls below a
    // fifth, which keeps the coin visible edge-on and the division by it below away from zero.
    const float squash = std::fabs(std::cos(3.1416f * float(frame) / float(std::max(frames, 1)))) * 0.8f + 0.2f;
    for (int y = 2; y < 22; ++y)
        for (int x = 2; x < 22; ++x) {
            const float dx = (float(x) + 0.5f - 12.0f) / (9.5f * squash), dy = (float(y) + 0.5f - 12.0f) / 9.5f;
            const float r = dx * dx + dy * dy;
            if (r > 1.0f)
                continue;
            // This compares squared distances, so the rim begins at about 0.84 of the radius.
            const bool rim = r > 0.7f;
            c.Set(x, y, rim ? (dx + dy < 0 ? GOLD.m_Light : GOLD.m_Dark) : GOLD.m_Base);
        }
    // The star is left out while the coin is too narrow to show it. Its ten corners alternate
    // between radius 5 and 2.2, the first pointing up, and are squeezed sideways with the coin.
    if (squash > 0.5f) {
        std::vector<Pt> star;
        for (int k = 0; k < 10; ++k) {
            const float a = -1.5708f + TAU * float(k) / 10.0f, rr = (k & 1) ? 2.2f : 5.0f;
            star.push_back({12.0f + std::cos(a) * rr * squash, 12.0f + std::sin(a) * rr});
        }
        c.Poly(star, GOLD.m_Light);
    }
}

// Transport: a little locomotive in the player's colour, puffing.
void locomotive(Icon& c, int frame) {
    const Tone body = remap_tone();
    c.Box(3, 9, 14, 17, body);
    c.Box(13, 5, 20, 17, body);
    c.Rect(15, 7, 18, 10, SKY.m_Base);
    c.Box(5, 5, 7, 9, GREY);
    c.Rect(2, 17, 21, 18, GREY.m_Dark);
    for (const float x : {6.0f, 11.0f, 17.0f})
        c.Ball(x, 19.5f, 2.4f, GREY);
    // The smoke drifts left 0.8 of a pixel a frame and starts again after five frames, whatever
    // the length of the set.
    const int puff = frame % 5;
    for (int k = 0; k < 2; ++k)
        c.Ball(6.0f - float(k + puff) * 0.8f, 3.0f - float(k) * 1.5f + float(puff % 2) * 0.5f, 1.7f + float(k) * 0.4f,
               PAPER);
}

// Gentle rides: a roundabout's striped canopy over poles, its horses rising and falling.
void roundabout(Icon& c, int frame) {
    // Whole-number division widens the canopy row by row, from columns 10-13 at row 2 to 1-22 at
    // row 8, just as wide as the rim below it.
    for (int y = 2; y < 9; ++y)
        for (int x = 11 - (y - 1) * 10 / 7; x <= 12 + (y - 1) * 10 / 7; ++x)
            c.Set(x, y, ((x / 3) & 1) ? PAPER.m_Base : RED.m_Base);
    c.Rect(1, 9, 22, 10, RED.m_Dark);
    c.Rect(12, 0, 12, 2, GOLD.m_Base);
    for (int k = 0; k < 3; ++k) {
        const int x = 4 + 8 * k;
        c.Rect(x, 11, x, 21, GOLD.m_Dark);
        // Neighbouring horses are in opposite positions and swap every frame; the larger value is
        // the lower one.
        const int lift = ((frame + k) & 1) ? 0 : 2;
        c.Box(x - 2, 13 + lift, x + 2, 16 + lift, PAPER);
    }
    c.Rect(1, 21, 22, 22, WOOD.m_Dark);
}

// Roller coasters: a loop of track, a car in the player's colour running round it.
void coaster(Icon& c, int frame, int frames) {
    c.Ring(12.0f, 10.0f, 8.5f, 2.0f, STEEL.m_Base);
    c.Rect(0, 19, 23, 20, STEEL.m_Dark);
    c.Rect(6, 11, 6, 18, STEEL.m_Dark);
    c.Rect(17, 11, 17, 18, STEEL.m_Dark);
    // Begins at the bottom of the loop and runs clockwise on the screen. The car's radius of 7.5
    // is the middle of the track band, which spans 6.5 to 8.5.
    const float a = 1.5708f + TAU * float(frame) / float(std::max(frames, 1));
    const float cx = 12.0f + std::cos(a) * 7.5f, cy = 10.0f + std::sin(a) * 7.5f;
    c.Ball(cx, cy, 3.0f, remap_tone());
}

// Thrill rides: a swinging boat on its frame, further each way in turn.
void swing_boat(Icon& c, int frame) {
    // The angle in radians for each of seven frames, positive to the right. Frames past the table
    // hold its last entry.
    constexpr float SWING[7] = {0.0f, 0.25f, 0.5f, 0.75f, 0.5f, 0.0f, -0.5f};
    const float a = SWING[std::clamp(frame, 0, 6)];
    c.Line(4, 22, 12, 3, 2.0f, STEEL.m_Dark);
    c.Line(20, 22, 12, 3, 2.0f, STEEL.m_Dark);
    const float ex = 12.0f + std::sin(a) * 11.0f, ey = 3.0f + std::cos(a) * 11.0f;
    c.Line(12, 3, ex, ey, 1.4f, STEEL.m_Base);
    // The hull's direction is at right angles to the arm, so the boat tilts as it swings.
    const float ux = std::cos(a), uy = -std::sin(a);
    c.Poly({{ex - ux * 7, ey - uy * 7 - 2},
            {ex + ux * 7, ey + uy * 7 - 2},
            {ex + ux * 4, ey + uy * 4 + 3},
            {ex - ux * 4, ey - uy * 4 + 3}},
           ORANGE.m_Base);
    c.Line(ex - ux * 7, ey - uy * 7 - 2, ex + ux * 7, ey + uy * 7 - 2, 1.2f, ORANGE.m_Light);
}

// Water rides: a log boat riding the waves.
void water_ride(Icon& c, int frame, int frames) {
    const float t = TAU * float(frame) / float(std::max(frames, 1));
    const float bob = std::sin(t) * 1.5f;
    c.Poly({{3, 12 + bob}, {20, 11 + bob}, {18, 16 + bob}, {6, 16 + bob}}, WOOD.m_Base);
    c.Line(3, 12 + bob, 20, 11 + bob, 1.2f, WOOD.m_Light);
    c.Ball(9.0f, 9.0f + bob, 2.2f, tone(230, 180, 140));
    c.Ball(14.5f, 8.5f + bob, 2.2f, tone(230, 180, 140));
    // The waves come after the boat so that they hide the bottom of its hull. The phase gains one
    // full cycle over the set, so the movement joins up when it repeats.
    for (int x = 0; x < 24; ++x) {
        const int y = 17 + int(std::lround(std::sin(float(x) * 0.7f + t) * 1.2f));
        c.Rect(x, y, x, 22, x % 6 < 3 ? WATER.m_Base : WATER.m_Light);
    }
}

// Shops and stalls: a shopping bag swinging on its handles.
void bag(Icon& c, int frame) {
    // Counts 0, 1, 2, 3, 3, 2, 1 over seven frames, which shifts the top by -2 to 1 steps. Only
    // the handles and the upper corners follow; the bottom corners stay put.
    const int sway = (frame % 7 < 4) ? frame % 7 : 7 - frame % 7;
    const int dx = sway - 2;
    c.Ring(12.0f + float(dx) * 0.4f, 8.0f, 4.5f, 1.6f, RED.m_Dark);
    c.Poly({{4.0f + float(dx) * 0.3f, 9}, {20.0f + float(dx) * 0.3f, 9}, {21, 22}, {3, 22}}, RED.m_Base);
    c.Poly({{4.0f + float(dx) * 0.3f, 9}, {7.0f + float(dx) * 0.3f, 9}, {6, 22}, {3, 22}}, RED.m_Light);
    c.Rect(3, 12, 21, 13, PAPER.m_Base);
}

// Research: a flask bubbling, its bubbles rising and bursting.
void flask(Icon& c, int frame) {
    c.Box(9, 1, 14, 3, STEEL);
    c.Poly({{10, 3}, {14, 3}, {14, 9}, {21, 21}, {3, 21}, {10, 9}}, PAPER.m_Light);
    c.Poly({{6.5f, 15}, {17.5f, 15}, {21, 21}, {3, 21}}, GREEN.m_Base);
    c.Line(5, 20, 19, 20, 1.2f, GREEN.m_Dark);
    for (int k = 0; k < 3; ++k) {
        // Bubbles climb two pixels a frame, five pixels apart in phase, and start again after
        // seven frames. In frame 3 the second one has risen (6 + 5) % 14 = 11, to y 8; above the
        // liquid's surface at 15 it turns pale and smaller.
        const float y = 19.0f - float((frame * 2 + k * 5) % 14);
        const float x = 9.0f + float(k) * 3.0f;
        c.Disc(x, y, y < 15.0f ? 1.0f : 1.3f, y < 15.0f ? PAPER.m_Base : GREEN.m_Light);
    }
}

// The finance summary: a ledger page, a pen writing down its rows.
void ledger(Icon& c, int frame, int frames) {
    c.Box(3, 1, 18, 22, PAPER);
    // The first frame already shows one row written. With 12 frames a row is added every second
    // frame, and the sixth appears in frame 10.
    const int rows = 1 + frame * 6 / std::max(frames, 1);
    for (int k = 0; k < 6; ++k) {
        c.Rect(5, 4 + 3 * k, 11, 4 + 3 * k, k < rows ? GREY.m_Dark : PAPER.m_Dark);
        c.Rect(13, 4 + 3 * k, 16, 4 + 3 * k, k < rows ? GREEN.m_Dark : PAPER.m_Dark);
    }
    // The limit keeps the pen on the page's last row should the frame number reach the count.
    const float py = 4.0f + 3.0f * float(std::min(rows, 6) - 1);
    c.Line(16, py, 22, py - 7, 2.0f, BLUE.m_Base);
    c.Disc(16.0f, py, 1.0f, GREY.m_Dark);
}

// Cash: a banknote, a line over it climbing.
void banknote(Icon& c, int frame, int frames) {
    c.Box(1, 6, 22, 18, GREEN);
    c.Ring(11.5f, 12.0f, 4.0f, 1.2f, GREEN.m_Dark);
    c.Rect(3, 8, 4, 9, GREEN.m_Light);
    c.Rect(19, 15, 20, 16, GREEN.m_Light);
    // The line begins a little over half length and reaches its full climb, to (22, 2), in the
    // last frame.
    const float reach = 0.5f + 0.5f * float(frame + 1) / float(std::max(frames, 1));
    c.Line(1, 21, 1 + 21 * reach, 21 - 19 * reach, 2.0f, GOLD.m_Base);
}

// The park's value: a tree and a flag over rising bars.
void park_value(Icon& c, int frame, int frames) {
    const float grow = 0.5f + 0.5f * float(frame + 1) / float(std::max(frames, 1));
    const int heights[3] = {5, 9, 13};
    for (int k = 0; k < 3; ++k) {
        // Bars stand on row 22 and grow upwards. With five frames the tallest starts at 13 * 0.6 =
        // 7.8, rounded to 8, and ends at 13.
        const int h = std::max(1, int(std::lround(float(heights[k]) * grow)));
        c.Box(12 + 4 * k, 22 - h, 14 + 4 * k, 22, BLUE);
    }
    c.Rect(5, 14, 6, 22, WOOD.m_Dark);
    c.Ball(5.5f, 10.0f, 5.0f, GREEN);
}

// Profit: bars growing with an arrow climbing over them.
void profit(Icon& c, int frame, int frames) {
    const float grow = 0.5f + 0.5f * float(frame + 1) / float(std::max(frames, 1));
    const int heights[4] = {6, 9, 12, 16};
    for (int k = 0; k < 4; ++k) {
        const int h = std::max(1, int(std::lround(float(heights[k]) * grow)));
        c.Box(2 + 5 * k, 22 - h, 5 + 5 * k, 22, GOLD);
    }
    // The arrow is the same in every frame and is painted after the bars, so they pass behind it
    // as they grow.
    c.Line(3, 14, 19, 3, 2.0f, GREEN.m_Dark);
    c.Poly({{21, 1}, {21, 7}, {15, 2}}, GREEN.m_Dark);
}

// Marketing: a megaphone, its call rippling out.
void megaphone(Icon& c, int frame, int frames) {
    c.Poly({{2, 10}, {8, 10}, {17, 4}, {17, 19}, {8, 13}, {2, 13}}, RED.m_Base);
    c.Poly({{2, 10}, {8, 10}, {17, 4}, {17, 6}, {8, 11}, {2, 11}}, RED.m_Light);
    c.Rect(5, 14, 7, 18, GREY.m_Dark);
    // One, two, then three arcs, each number held for a third of the set; the newest is drawn
    // lighter than those before it.
    const int wave = frame * 3 / std::max(frames, 1);
    for (int k = 0; k < 3; ++k)
        if (k <= wave)
            for (int y = 6; y < 18; ++y) {
                const int x = 18 + k * 2 + (std::abs(y - 11) < 3 ? 1 : 0);
                c.Set(x, y, k == wave ? GOLD.m_Light : GOLD.m_Base);
            }
}

// The park: its entrance, two towers under an arch, its flag waving.
void park_gate(Icon& c, int frame, int frames) {
    c.Box(2, 8, 7, 22, PAPER);
    c.Box(16, 8, 21, 22, PAPER);
    c.Poly({{1, 8}, {4.5f, 3}, {8, 8}}, RED.m_Base);
    c.Poly({{15, 8}, {18.5f, 3}, {22, 8}}, RED.m_Base);
    c.Rect(7, 8, 16, 10, BLUE.m_Base);
    c.Rect(7, 8, 16, 8, BLUE.m_Light);
    c.Rect(11, 0, 11, 8, GREY.m_Dark);
    const float t = TAU * float(frame) / float(std::max(frames, 1));
    for (int x = 12; x < 18; ++x) {
        // Subtracting the time moves the wave away from the pole. Rounded, it shifts a column by
        // at most one pixel, so the flag's top stays on row 0 or below.
        const int w = int(std::lround(std::sin(float(x) * 0.9f - t)));
        c.Rect(x, 1 + w, x, 3 + w, GOLD.m_Base);
    }
    c.Rect(2, 22, 21, 22, GREEN.m_Dark);
}

// Statistics: a clipboard with a pie chart turning.
void statistics(Icon& c, int frame, int frames) {
    c.Box(3, 3, 20, 22, WOOD);
    c.Rect(5, 6, 18, 20, PAPER.m_Base);
    c.Box(8, 1, 15, 4, STEEL);
    const float turn = TAU * float(frame) / float(std::max(frames, 1));
    const Tone slices[3] = {RED, BLUE, GOLD};
    const float cuts[4] = {0.0f, 2.6f, 4.4f, TAU};
    for (int y = 7; y < 20; ++y)
        for (int x = 6; x < 18; ++x) {
            const float dx = float(x) + 0.5f - 11.5f, dy = float(y) + 0.5f - 13.0f;
            if (dx * dx + dy * dy > 25.0f)
                continue;
            // The angle is brought back into 0 to one full turn after the rotation, because the
            // slices are looked up by boundaries in that range and a negative angle would match
            // none of them.
            float a = std::atan2(dy, dx) - turn;
            while (a < 0)
                a += TAU;
            while (a >= TAU)
                a -= TAU;
            for (int k = 0; k < 3; ++k)
                if (a >= cuts[k] && a < cuts[k + 1])
                    c.Set(x, y, slices[k].m_Base);
        }
}

// The objective: a target, an arrow flying into it.
void target(Icon& c, int frame, int frames) {
    const Tone rings[3] = {RED, PAPER, RED};
    // The largest disc comes first; the smaller ones leave a ring of it showing.
    for (int k = 0; k < 3; ++k)
        c.Ball(10.0f, 13.0f, 9.0f - 3.0f * float(k), rings[k]);
    c.Disc(10.0f, 13.0f, 1.5f, GOLD.m_Base);
    // The arrow arrives halfway through the set and then stays in the target. With eight frames
    // its tip starts at (19, 4.75) and is in the middle from frame 3 on.
    const float u = std::min(1.0f, float(frame + 1) / float(std::max(frames / 2, 1)));
    const float hx = 10.0f + 12.0f * (1.0f - u), hy = 13.0f - 11.0f * (1.0f - u);
    c.Line(hx, hy, hx + 7, hy - 6, 1.4f, WOOD.m_Dark);
    c.Poly({{hx + 5, hy - 7}, {hx + 9, hy - 8}, {hx + 8, hy - 4}}, PAPER.m_Dark);
}

// Awards: a trophy cup.
void trophy(Icon& c) {
    c.Poly({{5, 2}, {19, 2}, {17, 11}, {13, 14}, {11, 14}, {7, 11}}, GOLD.m_Base);
    c.Poly({{5, 2}, {9, 2}, {9, 11}, {7, 11}}, GOLD.m_Light);
    c.Ring(4.5f, 6.0f, 3.5f, 1.3f, GOLD.m_Dark);
    c.Ring(19.5f, 6.0f, 3.5f, 1.3f, GOLD.m_Dark);
    c.Rect(11, 14, 13, 18, GOLD.m_Dark);
    c.Box(6, 18, 18, 22, WOOD);
}

// The map: a folded sheet of land and water, a pin dropping onto it.
void map_sheet(Icon& c, int frame) {
    const Tone panels[3] = {GREEN, tone(200, 190, 120), GREEN};
    for (int k = 0; k < 3; ++k) {
        const float x0 = 1.0f + 7.3f * float(k), x1 = x0 + 7.3f;
        // Raising every other panel's heights makes neighbours meet: the edges stand at y 6, 8, 6
        // and 8 from left to right, which gives the zigzag of a folded sheet.
        const float lift = (k % 2) ? 2.0f : 0.0f;
        c.Poly({{x0, 6 + lift}, {x1, 6 + 2 - lift}, {x1, 22 + 2 - lift}, {x0, 22 + lift}},
               (k % 2) ? panels[k].m_Dark : panels[k].m_Base);
    }
    c.Line(4, 16, 12, 12, 2.2f, WATER.m_Base);
    c.Line(12, 12, 20, 15, 2.2f, WATER.m_Base);
    // Steps of three modulo eight: 0, 3, 6, 1, 4, 7, 2, 5, and then the same again. Each unit
    // moves the pin 0.6 of a pixel.
    const float drop = float((frame * 3) % 8);
    c.Ball(15.0f, 2.0f + drop * 0.6f, 2.5f, RED);
    c.Rect(15, int(4 + drop * 0.6f), 15, int(8 + drop * 0.6f), GREY.m_Dark);
}

// The editor's last invention category: a ride's blueprint.
void blueprint(Icon& c) {
    c.Box(1, 3, 22, 20, BLUE);
    for (int x = 3; x < 21; x += 4)
        c.Rect(x, 4, x, 19, BLUE.m_Light);
    c.Ring(12.0f, 12.0f, 5.0f, 1.2f, PAPER.m_Base);
    c.Line(5, 17, 19, 17, 1.2f, PAPER.m_Base);
}

// The weather: sun, sun and cloud, cloud, rain, heavy rain, a storm.
void weather(Icon& c, int kind) {
    const Tone sun = tone(250, 205, 50), cloud = tone(215, 220, 230), dark_cloud = tone(120, 125, 140);
    // Clear sky puts the sun in the middle and stops there; with a cloud to come it moves to the
    // upper left so that part of it stays in view.
    if (kind <= 1) {
        const float cx = kind == 0 ? 12.0f : 8.5f, cy = kind == 0 ? 12.0f : 8.5f;
        for (int k = 0; k < 8; ++k) {
            const float a = TAU * float(k) / 8.0f;
            c.Line(cx + std::cos(a) * 6.0f, cy + std::sin(a) * 6.0f, cx + std::cos(a) * 9.0f, cy + std::sin(a) * 9.0f,
                   1.6f, sun.m_Dark);
        }
        c.Ball(cx, cy, 5.0f, sun);
        if (kind == 0)
            return;
    }
    const Tone& t = kind >= 4 ? dark_cloud : cloud;
    // From kind 3 on the cloud sits three rows higher to make room for the rain under it.
    const float top = kind <= 2 ? 11.0f : 8.0f;
    c.Ball(8.0f, top + 3.0f, 4.5f, t);
    c.Ball(14.0f, top + 1.0f, 5.5f, t);
    c.Ball(18.5f, top + 4.0f, 3.5f, t);
    c.Rect(5, int(top + 4), 20, int(top + 7), t.m_Base);
    // Three drops five columns apart for rain, five drops three columns apart for the two heavier
    // kinds.
    if (kind >= 3)
        for (int k = 0; k < (kind == 3 ? 3 : 5); ++k) {
            const float x = 6.0f + float(k) * (kind == 3 ? 5.0f : 3.0f);
            c.Line(x, top + 10, x - 2, top + 14, 1.3f, WATER.m_Light);
        }
    if (kind == 5)
        c.Poly({{13, 16}, {17, 16}, {14, 19}, {16, 19}, {11, 24}, {13, 20}, {11, 20}}, sun.m_Base);
}

}  // namespace

// Frames count from 0 and must not be negative, since some drawings index tables with the
// remainder. A count of zero is treated as one by the drawings that divide by it. A part number
// with no case gets the information sign.
ContentPicture content_window_icon(int part, int frame, int frames) {
    Icon c;
    switch (part) {
    case 3: traffic_light(c, frame); break;
    case 4: spanner(c, frame, frames); break;
    case 5: palette(c, frame); break;
    case 6: notes(c, frame, frames); break;
    case 7: gauge(c, frame, frames); break;
    case 8: line_graph(c, frame, frames, RED); break;
    case 9: coin(c, frame, frames); break;
    case 20: locomotive(c, frame); break;
    case 21: roundabout(c, frame); break;
    case 22: coaster(c, frame, frames); break;
    case 23: swing_boat(c, frame); break;
    case 24: water_ride(c, frame, frames); break;
    case 25: bag(c, frame); break;
    case 26: flask(c, frame); break;
    case 40: ledger(c, frame, frames); break;
    case 41: banknote(c, frame, frames); break;
    case 42: park_value(c, frame, frames); break;
    case 43: profit(c, frame, frames); break;
    case 44: megaphone(c, frame, frames); break;
    case 51: map_sheet(c, frame); break;
    case 52: blueprint(c); break;
    case 61: park_gate(c, frame, frames); break;
    case 64: statistics(c, frame, frames); break;
    case 65: target(c, frame, frames); break;
    case 66: trophy(c); break;
    // Here the frame is not a moment of an animation but the kind of weather to show.
    case 70: weather(c, frame); break;
    default:  // the default image (also the park window's status page): a round "i" sign
        c.Ball(12.0f, 12.0f, 10.0f, BLUE);
        c.Disc(12.0f, 6.5f, 1.7f, PAPER.m_Light);
        c.Rect(10, 10, 13, 17, PAPER.m_Light);
        c.Rect(10, 17, 14, 18, PAPER.m_Light);
        break;
    }
    // The outline has to come before the crop, so that the ring is counted in the picture's size
    // and offsets.
    c.Outline();
    return c.Picture();
}

// A negative edge asks for the surface style's button; zero or more asks for that edge style's
// block, whose top is plain grass whatever the style.
ContentPicture content_land_icon(int style, int edge) {
    Icon c;
    // A tile of ground seen from above as the park shows it, 24 x 12 pixels, over a sliver
    // of its cliff; an edge style's button shows a block three steps high.
    const bool block = edge >= 0;
    // The block starts higher because its faces are deeper: its lowest pixel is on row 2 + 11 + 9
    // = 22, which leaves row 23 for the outline.
    const int top = block ? 2 : 6;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 24; ++x) {
            const float sx = float(x) + 0.5f - 12.0f, sy = float(y) + 0.5f;
            // Screen to tile: x = (b - a) / 2 at half size, y = (a + b) / 4.
            const float a = (2.0f * sy - sx) * 1.3333f, b = (2.0f * sy + sx) * 1.3333f;
            if (a < 0 || b < 0 || a >= 32 || b >= 32)
                continue;
            // The three lowest rows are one shade darker.
            const int lit = 7 - (y > 8 ? 1 : 0);
            uint8_t v = content_ground_texel(block ? 0 : style, a, b, lit, x, y, uint32_t(style * 7 + edge + 3));
            // The grid styles' squares in the colour the painter maps them to.
            constexpr int GRID_COLOURS[4] = {28, 18, 5, 14};
            // Those styles' squares come back as remap colours, which would be drawn in a player's
            // colour; subtracting 243 recovers the shade, and the same shade of a fixed colour
            // takes its place.
            if (!block && style >= 8 && style <= 11 && v >= 243 && v <= 254)
                v = ride_colour(GRID_COLOURS[style - 8], v - 243);
            c.Set(x, top + y, v);
        }
    const int depth = block ? 9 : 3;
    // The two front faces below the tile's near edges: the left one lit, the right one not.
    const Tone faces[4] = {tone(150, 110, 75), tone(150, 150, 155), tone(140, 95, 55), tone(170, 70, 55)};
    // A surface style's button uses the first set of tones for its sliver of cliff. An edge above
    // 3 gets the last tones but none of the patterns below.
    const Tone f = faces[std::clamp(block ? edge : 0, 0, 3)];
    for (int x = 0; x < 24; ++x) {
        // The row where the tile's near edge runs in this column: 6 at the sides, 11 at the two
        // middle columns. The faces start one row under it, so they do not paint over the ground.
        const int rim = x < 12 ? 6 + x / 2 : 6 + (23 - x) / 2;
        for (int d = 1; d <= depth; ++d) {
            uint8_t v = x < 12 ? f.m_Base : f.m_Dark;
            // Horizontal courses with upright joints; for edges 1 and 3 the joints shift by half a
            // block from course to course. Edge 1 has joints at x 0, 6 and 12 in rows 1-3 and at
            // 3, 9 and 15 in rows 5-7. Edge 2 is a plain lattice with no shift.
            if (block && ((edge == 1 && (d % 4 == 0 || (x + (d / 4) * 3) % 6 == 0)) ||
                          (edge == 2 && (x % 5 == 0 || d % 3 == 0)) ||
                          (edge == 3 && (d % 3 == 0 || (x + (d / 3) * 2) % 4 == 0))))
                v = f.m_Dark == v ? rgb(60, 45, 35) : f.m_Dark;
            if (block && edge == 0 && (d % 4 == 0))
                v = f.m_Dark;
            c.Set(x, top + rim + d, v);
        }
    }
    c.Outline();
    return c.Picture();
}
