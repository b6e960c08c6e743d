#include "tools/assetgen/ContentScenery.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/core/le_fields.h"
#include "game/map/footpath.h"
#include "game/map/large_scenery.h"
#include "game/map/plugin_types.h"
#include "game/map/small_scenery.h"
#include "game/map/wall.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentRaster.h"
#include "tools/assetgen/ContentRecord.h"

namespace {

constexpr float PI = 3.14159265f;
constexpr int RAMP_GREY = 0;
constexpr int RAMP_EARTH = 1;
constexpr int RAMP_YELLOW = 4;
constexpr int RAMP_SKY = 10;
constexpr int RAMP_WATER = 15;
constexpr int RAMP_RED = 14;

// The catalogue prices in whole money units; walls, banners and path additions keep their price
// in the game's tenths (small and large scenery keep whole units, the game multiplying by ten).
uint16_t tenths_price(const ContentCatalogueRow& row) { return uint16_t(std::clamp(row.m_Price, 1, 3276) * 10); }

// A row's colour `k` as a material (`fallback` when the row names none); "remap" is the
// k-th remap colour.
ContentMaterial colour_of(const ContentCatalogueRow& row, size_t k, int fallback, int shift = 0) {
    ContentMaterial m;
    const int ramp = k < row.m_Colours.size() ? row.m_Colours[k] : fallback;
    m.m_Remap = ramp < 0;
    m.m_Ramp = ramp < 0 ? 0 : ramp;
    m.m_RemapColour = int(std::min<size_t>(k, 2)) + 1;
    m.m_ShadeShift = shift;
    return m;
}

ContentMaterial plain(int ramp, int shift = 0) {
    ContentMaterial m;
    m.m_Ramp = ramp;
    m.m_ShadeShift = shift;
    return m;
}

// ---- Geometry in a frame along a wall ----------------------------------------------------------------

// A wall's own frame: t along it, c across it, z up; `along_a` when t runs along a.
struct Run {
    bool m_AlongA;
    ContentPoint At(float t, float c, float z) const {
        return m_AlongA ? ContentPoint{t, c, z} : ContentPoint{c, t, z};
    }
};

// A slab from t0 to t1 between c0 and c1 whose foot and top rise linearly (z0, h0 at t0; z1,
// h1 at t1): every face, the depth test keeps what is seen.
void slab(ContentCanvas& canvas, const Run& r, float t0, float t1, float c0, float c1, float z0, float h0, float z1,
          float h1, const ContentMaterial& m) {
    const ContentPoint a = r.At(t0, c0, z0), b = r.At(t1, c0, z1), c = r.At(t1, c0, h1), d = r.At(t0, c0, h0);
    const ContentPoint e = r.At(t0, c1, z0), f = r.At(t1, c1, z1), g = r.At(t1, c1, h1), h = r.At(t0, c1, h0);
    canvas.Quad(a, b, c, d, m);
    canvas.Quad(e, f, g, h, m);
    canvas.Quad(d, c, g, h, m);
    canvas.Quad(a, d, h, e, m);
    canvas.Quad(b, c, g, f, m);
}

// ---- Walls -------------------------------------------------------------------------------------------

constexpr int DOOR_IMAGES_PER_DIRECTION = 32;
constexpr uint32_t WALL_SHAPES = 6;  // straight, then rising to either end, each along a and b
constexpr float WALL_THICK = 1.5f;
constexpr float SLANT_RISE = 16.0f;
constexpr float DOOR_T0 = 11.0f, DOOR_T1 = 21.0f, DOOR_HEIGHT = 20.0f;

// The sprite point of a door image by the direction the view sees the wall in.
constexpr int DOOR_OFFSETS[4][2] = {{0, 0}, {1, 31}, {31, 0}, {2, 1}};

uint32_t wall_image_count(const ContentCatalogueRow& row) {
    if (row.m_Flags & WALL_FLAG_DOOR)
        return 4 * DOOR_IMAGES_PER_DIRECTION;
    if (row.m_Flags & (WALL_FLAG_TWO_SIDED | WALL_FLAG_SECOND_IMAGE_SET))
        return 2 * WALL_SHAPES;
    // A sign wall's pictures seen from behind (the scenery lists show images 6 and 7 for the
    // view's second and third turns): its straight shapes again, where the next object's
    // images stood.
    if (row.m_Sign)
        return WALL_SHAPES + 2;
    return WALL_SHAPES;
}

// The face of a wall of the row's recipe over t0..t1 (its foot and top rising as given),
// with its courses, planks or joints.
void wall_face(ContentCanvas& canvas, const ContentCatalogueRow& row, const Run& r, float c0, float c1, float t0,
               float t1, float foot0, float foot1, float height, bool back) {
    const std::string& k = row.m_Recipe;
    const int fallback = k == "brick" ? RAMP_RED : k == "stone" ? RAMP_GREY : k == "timber" ? RAMP_EARTH : RAMP_GREY;
    ContentMaterial m = colour_of(row, 0, fallback, back ? -1 : 0);
    const auto foot = [&](float t) { return foot0 + (foot1 - foot0) * (t - t0) / std::max(t1 - t0, 0.001f); };
    if (k == "fence") {
        // Posts every eight units and two rails.
        for (float t = t0; t < t1 - 0.5f; t += 8.0f) {
            const float e = std::min(t + 2.0f, t1);
            slab(canvas, r, t, e, c0, c1, foot(t), foot(t) + height, foot(e), foot(e) + height, m);
        }
        slab(canvas, r, t1 - 2.0f, t1, c0, c1, foot(t1 - 2), foot(t1 - 2) + height, foot1, foot1 + height, m);
        ContentMaterial rail = colour_of(row, 1, fallback, back ? 0 : 1);
        for (const float at : {0.4f, 0.85f}) {
            const float z = height * at;
            slab(canvas, r, t0, t1, c0 + 0.25f, c1 - 0.25f, foot0 + z - 1, foot0 + z + 1, foot1 + z - 1, foot1 + z + 1,
                 rail);
        }
        return;
    }
    if (k == "glass") {
        // A frame: end posts, a foot rail and a top rail; the pane is the glass image.
        const ContentMaterial frame = colour_of(row, 0, RAMP_GREY, 1);
        slab(canvas, r, t0, t0 + 2, c0, c1, foot0, foot0 + height, foot(t0 + 2), foot(t0 + 2) + height, frame);
        slab(canvas, r, t1 - 2, t1, c0, c1, foot(t1 - 2), foot(t1 - 2) + height, foot1, foot1 + height, frame);
        slab(canvas, r, t0, t1, c0, c1, foot0, foot0 + 2, foot1, foot1 + 2, frame);
        slab(canvas, r, t0, t1, c0, c1, foot0 + height - 2, foot0 + height, foot1 + height - 2, foot1 + height, frame);
        return;
    }
    slab(canvas, r, t0, t1, c0, c1, foot0, foot0 + height, foot1, foot1 + height, m);
    const auto darker = content_one_darker(m);
    const float face = c1;  // the side nearer the viewer's +a or +b
    if (row.m_Sign) {
        // A sign board: a plain face under a coping for the text that scrolls along it.
        slab(canvas, r, t0, t1, c0 - 0.25f, c1 + 0.25f, foot0 + height - 2, foot0 + height, foot1 + height - 2,
             foot1 + height, colour_of(row, 1, RAMP_GREY, 1));
        return;
    }
    if (k == "brick" || k == "stone") {
        const float course = k == "brick" ? 4.0f : 6.0f, joint = k == "brick" ? 8.0f : 10.0f;
        int n = 0;
        for (float z = course; z < height - 0.5f; z += course, ++n) {
            for (const float c : {face, c0})
                canvas.Crease(r.At(t0, c, foot0 + z), r.At(t1, c, foot1 + z), darker);
            for (float t = t0 + (n % 2 ? joint / 2 : joint); t < t1 - 1; t += joint)
                canvas.Crease(r.At(t, face, foot(t) + z - course), r.At(t, face, foot(t) + z), darker);
        }
        return;
    }
    // Timber: upright planks and a rail along the top.
    for (float t = t0 + 4; t < t1 - 1; t += 4)
        for (const float c : {face, c0})
            canvas.Crease(r.At(t, c, foot(t)), r.At(t, c, foot(t) + height), darker);
    canvas.Crease(r.At(t0, face, foot0 + height - 2), r.At(t1, face, foot1 + height - 2), darker);
}

// Image `index` of a plain, glass or back-set wall in the use's place.
bool draw_wall(const ContentCatalogueRow& row, uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    if (index >= wall_image_count(row))
        return false;
    const float height = float(std::max(row.m_Height, 8));
    if (row.m_Flags & WALL_FLAG_DOOR) {
        // Per direction: the wall with its doorway (even images), the door leaf swung open by
        // the frame (odd images).
        const int d = int(index) / DOOR_IMAGES_PER_DIRECTION;
        const int frame = int(index % DOOR_IMAGES_PER_DIRECTION) / 2;
        const bool along_a = (d & 1) != 0;
        const Run r{along_a};
        const float edge = d == 0 || d == 3 ? 0.0f : 32.0f - WALL_THICK;
        const float c0 = edge, c1 = edge + WALL_THICK;
        (void)use;
        if ((index & 1) == 0) {
            wall_face(canvas, row, r, c0, c1, 0, DOOR_T0, 0, 0, height, false);
            wall_face(canvas, row, r, c0, c1, DOOR_T1, 32, 0, 0, height, false);
            slab(canvas, r, DOOR_T0, DOOR_T1, c0, c1, DOOR_HEIGHT, height, DOOR_HEIGHT, height,
                 colour_of(row, 0, RAMP_RED, 1));
            return true;
        }
        // The leaf turns about its hinge out towards the viewer.
        const float angle = 0.5f * PI * float(frame) / 15.0f;
        const float out = d == 0 || d == 3 ? 1.0f : -1.0f;
        const float len = DOOR_T1 - DOOR_T0;
        const float ht = DOOR_T0, hc = (c0 + c1) * 0.5f;
        const float et = ht + len * std::cos(angle), ec = hc + out * len * std::sin(angle);
        const ContentMaterial leaf = colour_of(row, 1, RAMP_EARTH, 1);
        const float w = 0.6f;
        const float nt = -std::sin(angle) * w, nc = out * std::cos(angle) * w;
        const ContentPoint p0 = r.At(ht - nt, hc - nc, 0), p1 = r.At(et - nt, ec - nc, 0);
        const ContentPoint p2 = r.At(et + nt, ec + nc, 0), p3 = r.At(ht + nt, hc + nc, 0);
        const auto up = [](ContentPoint p, float z) { return ContentPoint{p.m_A, p.m_B, z}; };
        const float top = DOOR_HEIGHT - 0.5f;
        canvas.Quad(p0, p1, up(p1, top), up(p0, top), leaf);
        canvas.Quad(p3, p2, up(p2, top), up(p3, top), leaf);
        canvas.Quad(up(p0, top), up(p1, top), up(p2, top), up(p3, top), leaf);
        canvas.Quad(p1, p2, up(p2, top), up(p1, top), leaf);
        return true;
    }
    const uint32_t shape = index % WALL_SHAPES;
    const bool second = index >= WALL_SHAPES && !row.m_Sign;
    const bool along_a = (shape & 1) == 0;
    const Run r{along_a};
    // Straight, high at the low end, high at the high end.
    const int slant = int(shape / 2);
    const float foot0 = slant == 1 ? SLANT_RISE : 0.0f, foot1 = slant == 2 ? SLANT_RISE : 0.0f;
    // The image is shared by the edges on either side of the tile: placed about its sprite point.
    const float across = along_a ? float(use.m_AnchorY) : float(use.m_AnchorX);
    const float c0 = across - 0.75f, c1 = across + 0.75f;
    const float start = (along_a ? float(use.m_AnchorX) : float(use.m_AnchorY)) - (along_a ? 1.0f : 0.0f);
    const float t0 = start, t1 = start + 32.0f;
    if (second && (row.m_Flags & WALL_FLAG_TWO_SIDED)) {
        ContentMaterial glass = colour_of(row, 1, RAMP_SKY, 2);
        const float c = (c0 + c1) * 0.5f;
        canvas.Quad(r.At(t0 + 2, c, foot0 + 2), r.At(t1 - 2, c, foot1 + 2), r.At(t1 - 2, c, foot1 + height - 2),
                    r.At(t0 + 2, c, foot0 + height - 2), glass);
        return true;
    }
    wall_face(canvas, row, r, c0, c1, t0, t1, foot0, foot1, height, second);
    return true;
}

// ---- Large scenery -----------------------------------------------------------------------------------

constexpr int GLYPH_CELL = 2;     // pixels a font cell
constexpr int GLYPH_ADVANCE = 7;  // pixels a character
constexpr int GLYPH_HEIGHT = 10;
constexpr int LETTERING_SLANT_VALUE = 128;  // half a pixel down a pixel along the face
constexpr int LETTERING_MAX_WIDTH_VALUE = 28;

// A 3 x 5 font: rows top down, three bits each (the high bit on the left).
struct Glyph {
    char m_Char;
    uint16_t m_Rows;
};
constexpr uint16_t rows(int a, int b, int c, int d, int e) { return uint16_t(a << 12 | b << 9 | c << 6 | d << 3 | e); }
constexpr Glyph FONT[] = {
    {' ', 0},
    {'A', rows(2, 5, 7, 5, 5)},
    {'B', rows(6, 5, 6, 5, 6)},
    {'C', rows(3, 4, 4, 4, 3)},
    {'D', rows(6, 5, 5, 5, 6)},
    {'E', rows(7, 4, 6, 4, 7)},
    {'F', rows(7, 4, 6, 4, 4)},
    {'G', rows(3, 4, 5, 5, 3)},
    {'H', rows(5, 5, 7, 5, 5)},
    {'I', rows(7, 2, 2, 2, 7)},
    {'J', rows(1, 1, 1, 5, 2)},
    {'K', rows(5, 5, 6, 5, 5)},
    {'L', rows(4, 4, 4, 4, 7)},
    {'M', rows(5, 7, 7, 5, 5)},
    {'N', rows(6, 5, 5, 5, 5)},
    {'O', rows(2, 5, 5, 5, 2)},
    {'P', rows(6, 5, 6, 4, 4)},
    {'Q', rows(2, 5, 5, 6, 3)},
    {'R', rows(6, 5, 6, 5, 5)},
    {'S', rows(3, 4, 2, 1, 6)},
    {'T', rows(7, 2, 2, 2, 2)},
    {'U', rows(5, 5, 5, 5, 7)},
    {'V', rows(5, 5, 5, 5, 2)},
    {'W', rows(5, 5, 7, 7, 5)},
    {'X', rows(5, 5, 2, 5, 5)},
    {'Y', rows(5, 5, 2, 2, 2)},
    {'Z', rows(7, 1, 2, 4, 7)},
    {'0', rows(7, 5, 5, 5, 7)},
    {'1', rows(2, 6, 2, 2, 7)},
    {'2', rows(6, 1, 2, 4, 7)},
    {'3', rows(6, 1, 2, 1, 6)},
    {'4', rows(5, 5, 7, 1, 1)},
    {'5', rows(7, 4, 6, 1, 6)},
    {'6', rows(3, 4, 7, 5, 7)},
    {'7', rows(7, 1, 2, 2, 2)},
    {'8', rows(7, 5, 7, 5, 7)},
    {'9', rows(7, 5, 7, 1, 6)},
    {'.', rows(0, 0, 0, 0, 2)},
    {',', rows(0, 0, 0, 2, 4)},
    {'-', rows(0, 0, 7, 0, 0)},
    {'!', rows(2, 2, 2, 0, 2)},
    {'?', rows(6, 1, 2, 0, 2)},
    {'\'', rows(2, 2, 0, 0, 0)},
    {'&', rows(2, 5, 2, 5, 3)},
};
constexpr uint32_t GLYPH_COUNT = sizeof(FONT) / sizeof(FONT[0]);
constexpr uint32_t IMAGES_PER_GLYPH = 4;

// The glyph of a character: capitals for small letters, a space for what the font lacks.
uint32_t glyph_of(uint8_t c) {
    if (c >= 'a' && c <= 'z')
        c = uint8_t(c - 'a' + 'A');
    for (uint32_t i = 0; i < GLYPH_COUNT; ++i)
        if (uint8_t(FONT[i].m_Char) == c)
            return i;
    return 0;
}

// Where the board's face lies in the view, seen in directions 0 and 3.
constexpr int LETTERING_AT[2][2] = {{-4, -15}, {4, -15}};

std::vector<uint8_t> lettering_block() {
    std::vector<uint8_t> b(LARGE_SCENERY_LETTERING_BYTES, 0);
    for (int d = 0; d < 2; ++d) {
        write_le16(b.data() + 4 * d, uint16_t(int16_t(LETTERING_AT[d][0])));
        write_le16(b.data() + 4 * d + 2, uint16_t(int16_t(LETTERING_AT[d][1])));
    }
    write_le16(b.data() + 8, LETTERING_MAX_WIDTH_VALUE);
    write_le16(b.data() + 10, uint16_t(int16_t(LETTERING_SLANT_VALUE)));
    b[12] = 0x02;  // two lines
    b[13] = uint8_t(GLYPH_COUNT);
    for (int c = 32; c < 256; ++c) {
        uint8_t* g = b.data() + 14 + 4 * c;
        g[0] = uint8_t(glyph_of(uint8_t(c)));
        g[1] = GLYPH_ADVANCE;
        g[2] = GLYPH_HEIGHT;
    }
    return b;
}

// Glyph image `index`: the character's cells sheared along the face (down to the right, or
// up when mirrored for direction 3), half a pixel lower in the second phase. A space is a
// dab of the board's face so it is no placeholder.
void draw_glyph(uint32_t index, ContentPicture* p) {
    const Glyph& g = FONT[index / IMAGES_PER_GLYPH];
    const bool mirrored = index & 1;
    const bool half = (index & 2) != 0;
    const int w = 3 * GLYPH_CELL + 1, h = 5 * GLYPH_CELL + 1 + (3 * GLYPH_CELL + 1) / 2 + 2;
    p->m_Width = w;
    p->m_Height = h;
    p->m_Pixels.assign(size_t(w) * size_t(h), 0);
    const uint8_t ink = content_material_index(plain(RAMP_YELLOW), 10);
    const uint8_t shadow = content_material_index(plain(RAMP_GREY), 2);
    const auto shear = [&](int x) {
        const float f = float(x) * float(LETTERING_SLANT_VALUE) / 256.0f;
        return int(std::floor((mirrored ? float(w) * 0.5f - f : f) + (half ? 0.5f : 0.0f)));
    };
    const auto put = [&](int x, int y, uint8_t v) {
        if (x >= 0 && x < w && y >= 0 && y < h)
            p->m_Pixels[size_t(y) * size_t(w) + size_t(x)] = v;
    };
    if (g.m_Rows == 0) {
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 2; ++y)
                put(x, GLYPH_HEIGHT - 2 + y + shear(x), content_material_index(plain(RAMP_GREY), 9));
    }
    for (int pass = 0; pass < 2; ++pass)
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                if (!((g.m_Rows >> (3 * (4 - row) + (2 - col))) & 1))
                    continue;
                for (int dy = 0; dy < GLYPH_CELL; ++dy)
                    for (int dx = 0; dx < GLYPH_CELL; ++dx) {
                        const int x = col * GLYPH_CELL + dx + pass, y = row * GLYPH_CELL + dy + pass;
                        put(x, y + shear(x), pass == 0 ? shadow : ink);
                    }
            }
    // Ink over shadow: the second pass drew the letter itself one pixel up-left of its shadow.
    p->m_XOffset = -1;
    p->m_YOffset = -1;
}

// The tiles of a piece: a block of a x b tiles from the origin, each of the row's height.
std::vector<ContentLargeTile> piece_tiles(const ContentCatalogueRow& row) {
    std::vector<ContentLargeTile> tiles;
    const uint16_t flags = uint16_t(0xF000 | row.m_FlagsB);
    for (int a = 0; a < row.m_TilesA; ++a)
        for (int b = 0; b < row.m_TilesB; ++b)
            tiles.push_back({int16_t(a * 32), int16_t(b * 32), uint8_t(std::min(row.m_Height + 8, 255)), flags});
    return tiles;
}

// A point of the piece's own frame (direction 0) turned to direction d about the tile
// centre, as the game turns a piece's tile offsets.
ContentPoint turn(int d, float a, float b, float z) {
    const float x = a - 16.0f, y = b - 16.0f;
    switch (d & 3) {
    case 0: return {16 + x, 16 + y, z};
    case 1: return {16 + y, 16 - x, z};
    case 2: return {16 - x, 16 - y, z};
    default: return {16 - y, 16 + x, z};
    }
}

// A box of the piece's own frame, turned.
void turned_box(ContentCanvas& canvas, int d, float a0, float b0, float z0, float a1, float b1, float z1,
                const ContentMaterial& m) {
    const ContentPoint p = turn(d, a0, b0, 0), q = turn(d, a1, b1, 0);
    canvas.Box(std::min(p.m_A, q.m_A), std::min(p.m_B, q.m_B), z0, std::max(p.m_A, q.m_A), std::max(p.m_B, q.m_B), z1,
               m);
}

// The board: two legs and a board facing +a in the piece's frame.
void draw_board(const ContentCatalogueRow& row, int d, ContentCanvas& canvas) {
    const float top = float(std::max(row.m_Height, 24));
    const ContentMaterial legs = colour_of(row, 1, RAMP_GREY, -1);
    turned_box(canvas, d, 17, 5, 0, 19, 7, top - 18, legs);
    turned_box(canvas, d, 17, 25, 0, 19, 27, top - 18, legs);
    turned_box(canvas, d, 18, 3, top - 20, 20, 29, top, colour_of(row, 0, RAMP_GREY, 1));
}

// One tile of a building: a block whose outer faces carry rows of windows, a flat roof with a
// rim in the detail colour. `ta`, `tb` is the tile's place in the turned piece; the tile is
// drawn `oa`, `ob` units from the canvas origin (the whole piece's preview).
void draw_building_tile(const ContentCatalogueRow& row, int d, int ta, int tb,
                        const std::vector<std::pair<int, int>>& placed, ContentCanvas& canvas, float oa = 0,
                        float ob = 0) {
    const float h = float(std::max(row.m_Height, 16));
    const ContentMaterial body = colour_of(row, 0, RAMP_EARTH);
    const ContentMaterial trim = colour_of(row, 1, RAMP_GREY, -1);
    const auto box = [&](float a0, float b0, float z0, float a1, float b1, float z1, const ContentMaterial& m) {
        canvas.Box(oa + a0, ob + b0, z0, oa + a1, ob + b1, z1, m);
    };
    const auto quad = [&](ContentPoint p0, ContentPoint p1, ContentPoint p2, ContentPoint p3,
                          const ContentMaterial& m) {
        for (ContentPoint* p : {&p0, &p1, &p2, &p3}) {
            p->m_A += oa;
            p->m_B += ob;
        }
        canvas.Quad(p0, p1, p2, p3, m);
    };
    box(0, 0, 0, 32, 32, h, body);
    const auto has = [&](int a, int b) {
        return std::find(placed.begin(), placed.end(), std::make_pair(a, b)) != placed.end();
    };
    // Windows on the faces the viewer sees, where no tile of the piece stands before them.
    ContentMaterial glass = plain(RAMP_SKY, -3);
    const bool face_a = !has(ta + 1, tb), face_b = !has(ta, tb + 1);
    for (float z = 6; z + 6 <= h - 3; z += 10)
        for (float t = 4; t + 5 <= 30; t += 8) {
            if (face_a)
                quad({32.05f, t, z}, {32.05f, t + 5, z}, {32.05f, t + 5, z + 5}, {32.05f, t, z + 5}, glass);
            if (face_b)
                quad({t, 32.05f, z}, {t + 5, 32.05f, z}, {t + 5, 32.05f, z + 5}, {t, 32.05f, z + 5}, glass);
        }
    // A door on the piece's front tile, facing the way the piece faces.
    (void)d;
    // The roof's rim along the piece's outer edges.
    const float rim = 2.0f;
    if (!has(ta - 1, tb))
        box(0, 0, h, rim, 32, h + 2, trim);
    if (!has(ta + 1, tb))
        box(32 - rim, 0, h, 32, 32, h + 2, trim);
    if (!has(ta, tb - 1))
        box(0, 0, h, 32, rim, h + 2, trim);
    if (!has(ta, tb + 1))
        box(0, 32 - rim, h, 32, 32, h + 2, trim);
}

struct LargeLayout {
    uint32_t m_Glyphs = 0;  // glyph images before the piece's own
    uint32_t m_Tiles = 0;
    uint32_t Count() const { return m_Glyphs + 4 + 4 * m_Tiles; }
};

LargeLayout large_layout(const ContentCatalogueRow& row) {
    LargeLayout l;
    l.m_Glyphs = content_scenery_glyph_images(row);
    l.m_Tiles = uint32_t(row.m_TilesA * row.m_TilesB);
    return l;
}

// The piece's tile `index` seen in direction d (its image 4 + 4 index + d).
bool draw_large(const ContentCatalogueRow& row, uint32_t image, ContentCanvas& canvas) {
    const LargeLayout l = large_layout(row);
    if (image < l.m_Glyphs || image >= l.Count())
        return false;
    const uint32_t own = image - l.m_Glyphs;
    if (own < 4)
        return false;  // the previews: drawn whole, not by tile
    const int index = int(own - 4) / 4, d = int(own % 4);
    if (row.m_Recipe == "board") {
        draw_board(row, d, canvas);
        return true;
    }
    const std::vector<ContentLargeTile> tiles = piece_tiles(row);
    std::vector<std::pair<int, int>> placed;
    for (const ContentLargeTile& t : tiles) {
        int x = 0, y = 0;
        large_scenery_rotate_offset(t.m_X, t.m_Y, d, &x, &y);
        placed.emplace_back(x / 32, y / 32);
    }
    draw_building_tile(row, d, placed[size_t(index)].first, placed[size_t(index)].second, placed, canvas);
    return true;
}

// A preview: every tile in direction d at its place from the origin.
void draw_large_whole(const ContentCatalogueRow& row, int d, ContentCanvas& canvas) {
    if (row.m_Recipe == "board") {
        draw_board(row, d, canvas);
        return;
    }
    // Drawn tile by tile from the back so each stands before the ones behind it.
    const std::vector<ContentLargeTile> tiles = piece_tiles(row);
    std::vector<std::pair<int, int>> placed;
    for (const ContentLargeTile& t : tiles) {
        int x = 0, y = 0;
        large_scenery_rotate_offset(t.m_X, t.m_Y, d, &x, &y);
        placed.emplace_back(x / 32, y / 32);
    }
    // Each tile as the painter shows it, at its place: the preview is the piece that gets built.
    for (const auto& [a, b] : placed)
        draw_building_tile(row, d, a, b, placed, canvas, float(a * 32), float(b * 32));
}

// ---- Banners -----------------------------------------------------------------------------------------

// Image 2 d + post: the two poles of a banner on side d; the cloth hangs from the far pole
// to the near one, drawn with the far pole (it is painted first).
constexpr float POLE_AT[4][2][2] = {
    {{1, 2}, {1, 29}},
    {{2, 32}, {29, 32}},
    {{32, 2}, {32, 29}},
    {{2, 1}, {29, 1}},
};

bool draw_banner(const ContentCatalogueRow& row, uint32_t index, ContentCanvas& canvas) {
    if (index >= 8)
        return false;
    const int d = int(index / 2), post = int(index % 2);
    const float pa = POLE_AT[d][post][0], pb = POLE_AT[d][post][1];
    const float base = 2.0f, top = 20.0f;  // the painter's box, from its sprite point
    const ContentMaterial pole = colour_of(row, 1, RAMP_GREY, 1);
    canvas.Box(pa - 1, pb - 1, base, pa + 1, pb + 1, top, pole);
    canvas.Box(pa - 1.25f, pb - 1.25f, top, pa + 1.25f, pb + 1.25f, top + 1.5f, plain(RAMP_YELLOW, 2));
    if (post == 0) {
        ContentMaterial cloth;
        cloth.m_Remap = true;
        const float qa = POLE_AT[d][1][0], qb = POLE_AT[d][1][1];
        const float z0 = top - 9, z1 = top - 1;
        // A little sag: two panels meeting lower in the middle.
        const float ma = (pa + qa) * 0.5f, mb = (pb + qb) * 0.5f;
        canvas.Quad({pa, pb, z0}, {ma, mb, z0 - 1}, {ma, mb, z1 - 1}, {pa, pb, z1}, cloth);
        canvas.Quad({ma, mb, z0 - 1}, {qa, qb, z0}, {qa, qb, z1}, {ma, mb, z1 - 1}, cloth);
    }
    return true;
}

// ---- Path additions ----------------------------------------------------------------------------------

int addition_kind(const std::string& recipe) {
    return recipe == "lamp" ? 0 : recipe == "bin" ? 1 : recipe == "bench" ? 2 : 3;
}

uint32_t addition_image_count(int kind) {
    // The icon, then by side: whole and broken (bins: full, broken, empty); nozzles one set.
    switch (kind) {
    case 0:
    case 2: return 9;
    case 1: return 13;
    default: return 5;
    }
}

// Image 1 + side (+ 4 broken, + 8 an empty bin) of an addition at the use's place, on the
// side k of the path (-a, +b, +a, -b); image 0 is the icon, a lamp or bench on side 0.
bool draw_addition(const ContentCatalogueRow& row, uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    const int kind = addition_kind(row.m_Recipe);
    if (index >= addition_image_count(kind))
        return false;
    const uint32_t k = index == 0 ? 0 : (index - 1) % 4;
    const uint32_t set = index == 0 ? 0 : (index - 1) / 4;
    const bool broken = set == 1;
    const float ca = float(use.m_AnchorX) + (float(use.m_BoxX0) + float(use.m_BoxX1)) * 0.5f;
    const float cb = float(use.m_AnchorY) + (float(use.m_BoxY0) + float(use.m_BoxY1)) * 0.5f;
    const ContentMaterial body = colour_of(row, 0, RAMP_GREY);
    const ContentMaterial detail = colour_of(row, 1, RAMP_YELLOW);
    switch (kind) {
    case 0: {
        // A post with a lamp head; a broken one's glass dark and its head askew.
        canvas.Box(ca - 0.75f, cb - 0.75f, 0, ca + 0.75f, cb + 0.75f, 18, body);
        canvas.Box(ca - 1.25f, cb - 1.25f, 0, ca + 1.25f, cb + 1.25f, 2, body);
        const float tilt = broken ? 1.5f : 0.0f;
        ContentMaterial lamp = broken ? plain(RAMP_GREY, -3) : detail;
        lamp.m_ShadeShift += broken ? 0 : 3;
        canvas.Box(ca - 2 + tilt, cb - 2, 18 - tilt, ca + 2 + tilt, cb + 2, 22 - tilt, lamp);
        canvas.Box(ca - 2.5f + tilt, cb - 2.5f, 22 - tilt, ca + 2.5f + tilt, cb + 2.5f, 23.5f - tilt, body);
        return true;
    }
    case 1: {
        // A bin with a lid; full ones show litter on top, broken ones lie dented and lower.
        const float h = broken ? 5.0f : 7.0f;
        canvas.Box(ca - 2.5f, cb - 2.5f, 0, ca + 2.5f, cb + 2.5f, h, body);
        canvas.Box(ca - 3, cb - 3, h, ca + 3, cb + 3, h + 1, colour_of(row, 1, RAMP_GREY, -1));
        if (set == 0)
            canvas.Box(ca - 1.5f, cb - 1.5f, h + 1, ca + 1.5f, cb + 1.5f, h + 2.5f, plain(RAMP_YELLOW, 1));
        return true;
    }
    case 2: {
        // A seat along the path's side on two legs, its back on the outer side; broken ones lack
        // a plank.
        const bool along_b = k == 0 || k == 2;
        const float outer = k == 0 || k == 3 ? -1.0f : 1.0f;
        const auto box = [&](float t0, float t1, float c0, float c1, float z0, float z1, const ContentMaterial& m) {
            if (along_b)
                canvas.Box(ca + c0, cb + t0, z0, ca + c1, cb + t1, z1, m);
            else
                canvas.Box(ca + t0, cb + c0, z0, ca + t1, cb + c1, z1, m);
        };
        const auto span = [&](float c0, float c1, float z0, float z1, const ContentMaterial& m) {
            box(-7, 7, std::min(c0 * outer, c1 * outer), std::max(c0 * outer, c1 * outer), z0, z1, m);
        };
        const ContentMaterial legs = plain(RAMP_GREY, -2);
        for (const float t : {-6.0f, 4.5f})
            box(t, t + 1.5f, -2, 2, 0, 4, legs);
        const ContentMaterial wood = colour_of(row, 0, RAMP_EARTH, 1);
        span(-2, 2, 4, 5, wood);
        if (!broken)
            span(2, 3, 5, 10, wood);
        else
            span(2, 3, 5, 7, wood);
        return true;
    }
    default: {
        // A nozzle: a dark stone ring round a pool and a bright spout standing out of it, so
        // the four at the path's corners read on any surface. The ring stays inside the tile
        // (its box stands 3 units from the edges): past it the neighbour's ground, sorted
        // against so small a box either way, would cover it in one picture and not the next.
        const ContentMaterial rim = plain(RAMP_GREY, -3);
        constexpr float R = 2.25f, POOL = 1.25f;
        canvas.Box(ca - R, cb - R, 0, ca + R, cb - POOL, 2, rim);
        canvas.Box(ca - R, cb + POOL, 0, ca + R, cb + R, 2, rim);
        canvas.Box(ca - R, cb - POOL, 0, ca - POOL, cb + POOL, 2, rim);
        canvas.Box(ca + POOL, cb - POOL, 0, ca + R, cb + POOL, 2, rim);
        canvas.Quad({ca + POOL, cb + POOL, 1.5f}, {ca + POOL, cb - POOL, 1.5f}, {ca - POOL, cb - POOL, 1.5f},
                    {ca - POOL, cb + POOL, 1.5f}, plain(RAMP_WATER, 2));
        canvas.Box(ca - 0.75f, cb - 0.75f, 1.5f, ca + 0.75f, cb + 0.75f, 7, plain(RAMP_WATER, 5));
        canvas.Box(ca - 0.5f, cb - 0.5f, 7, ca + 0.5f, cb + 0.5f, 8, plain(RAMP_GREY, 5));
        return true;
    }
    }
}

// ---- Building --------------------------------------------------------------------------------------

// A made-up use standing for a picture no painter adds (previews, icons): the box given,
// from the sprite point.
ContentUse use_of(int32_t a0, int32_t b0, int32_t z0, int32_t a1, int32_t b1, int32_t z1) {
    ContentUse u;
    u.m_BoxX0 = a0;
    u.m_BoxY0 = b0;
    u.m_BoxZ0 = z0;
    u.m_BoxX1 = a1;
    u.m_BoxY1 = b1;
    u.m_BoxZ1 = z1;
    u.m_Uses = 1;
    return u;
}

bool draw_picture(const ContentUse& use, const std::function<bool(ContentCanvas&)>& draw, ContentPicture* p) {
    bool drawn = false;
    content_draw_use(use, draw, p, &drawn, 0);
    return drawn && p->m_Width > 0;
}

bool lacking(const ContentCatalogueRow& row, const ContentRecorder& recorded, uint32_t count,
             const std::function<bool(uint32_t)>& draws, std::string* error) {
    if (!recorded.Conflicts().empty()) {
        *error = recorded.Conflicts().front();
        return true;
    }
    for (const auto& [index, use] : recorded.Uses())
        if (index >= count || !draws(index)) {
            *error = "its flags ask image " + std::to_string(index) + ", which recipe " + row.m_Recipe + " lacks";
            return true;
        }
    return false;
}

}  // namespace

uint32_t content_scenery_glyph_images(const ContentCatalogueRow& row) {
    return (row.m_Type == OBJECT_TYPE_LARGE_SCENERY && (row.m_Flags & LARGE_SCENERY_FLAG_LETTERING))
               ? GLYPH_COUNT * IMAGES_PER_GLYPH
               : 0;
}

bool content_scenery_flag_draws(const ContentCatalogueRow& row, uint32_t index) {
    const uint32_t shift = (row.m_Flags & SMALL_SCENERY_FLAG_SEQUENCE_SHIFTED) ? 4 : 0;
    uint32_t frames = 1;
    for (uint8_t f : row.m_Frames)
        frames = std::max<uint32_t>(frames, uint32_t(f) + 1);
    // Frame f, direction d is image 4 f + d, past the pole's four when shifted.
    return index < shift + 4 * frames;
}

bool content_draw_scenery_flag(const ContentCatalogueRow& row, uint32_t index, const ContentUse& use,
                               ContentCanvas& canvas) {
    if (!content_scenery_flag_draws(row, index))
        return false;
    const float ca = float(use.m_AnchorX) + (float(use.m_BoxX0) + float(use.m_BoxX1)) * 0.5f;
    const float cb = float(use.m_AnchorY) + (float(use.m_BoxY0) + float(use.m_BoxY1)) * 0.5f;
    // The painter boxes an item 4 units under its height and its animation one lower still.
    const float top = float(std::max(row.m_Height, 16)) - 6;
    const uint32_t shift = (row.m_Flags & SMALL_SCENERY_FLAG_SEQUENCE_SHIFTED) ? 4 : 0;
    const uint32_t d = index & 3;
    if (index < 4) {
        canvas.Box(ca - 0.75f, cb - 0.75f, 0, ca + 0.75f, cb + 0.75f, top, colour_of(row, 1, RAMP_GREY, 1));
        canvas.Box(ca - 1.5f, cb - 1.5f, 0, ca + 1.5f, cb + 1.5f, 1.5f, colour_of(row, 1, RAMP_GREY));
        if (shift != 0)
            return true;
    }
    // The cloth: a strip from the pole's top, waving more towards its free end, turned with
    // the item's direction; the wave travels one frame a step.
    uint32_t frames = 1;
    for (uint8_t f : row.m_Frames)
        frames = std::max<uint32_t>(frames, uint32_t(f) + 1);
    const uint32_t frame = index < 4 ? 0 : (index - shift) / 4;
    const float phase = 2.0f * PI * float(frame % frames) / float(frames);
    const bool along_a = (d & 1) != 0;
    const float sign = d >= 2 ? -1.0f : 1.0f;
    ContentMaterial cloth = colour_of(row, 0, RAMP_RED);
    constexpr int STEPS = 6;
    const float len = 12.0f, z1 = top - 0.5f, z0 = top - 7.5f;
    for (int s = 0; s < STEPS; ++s) {
        const float u0 = float(s) / STEPS, u1 = float(s + 1) / STEPS;
        const auto at = [&](float u, float z) {
            const float t = sign * len * u;
            const float w = 2.5f * u * std::sin(phase + 3.0f * u);
            return along_a ? ContentPoint{ca + t, cb + w, z} : ContentPoint{ca + w, cb + t, z};
        };
        canvas.Quad(at(u0, z0), at(u1, z0), at(u1, z1), at(u0, z1), cloth);
    }
    return true;
}

bool content_build_scenery_object(const ContentCatalogueRow& row, const ObjectHeader* group, ContentObject* object,
                                  std::string* error) {
    ObjectFileWriter& w = object->m_Writer;
    ContentRecorder& rec = object->m_Recorded;
    w.SetGroup(group);
    const uint32_t base = CONTENT_OBJECT_IMAGE_BASE;
    switch (row.m_Type) {
    case OBJECT_TYPE_WALL: {
        const uint8_t height = uint8_t(std::max(1, (row.m_Height + 7) / 8));
        w.SetU8(WALL_FLAGS, uint8_t(row.m_Flags));
        w.SetU8(WALL_HEIGHT, height);
        w.SetU8(WALL_FLAGS_B, 0);
        w.SetU16(WALL_PRICE, tenths_price(row));
        w.SetU8(WALL_SCROLL_MODE, row.m_Sign ? 0 : WALL_SCROLL_MODE_NONE);
        const uint32_t count = wall_image_count(row);
        rec.SetRange(base, count + 64);
        content_record_wall(rec, base, uint8_t(row.m_Flags), height, 0, row.m_Sign);
        if (lacking(
                row, rec, count, [&](uint32_t) { return true; }, error))
            return false;
        // Shapes the painter does not reach for this wall (a wall that never slants) are drawn
        // all the same, on the edge their first direction would put them.
        return content_draw_object_images(
            *object, count,
            [&row](uint32_t i, const ContentUse& u, ContentCanvas& c) { return draw_wall(row, i, u, c); },
            [](uint32_t) {
                return ContentObjectMargin{3, 1, 18};
            },
            error, 0,
            [&](uint32_t i, ContentPicture* p) {
                const bool along_a = (row.m_Flags & WALL_FLAG_DOOR) ? ((i / DOOR_IMAGES_PER_DIRECTION) & 1) != 0
                                                                    : (i % WALL_SHAPES) % 2 == 0;
                ContentUse u =
                    along_a ? use_of(-1, -1, 0, 27, 0, height * 8 - 1) : use_of(1, 1, 0, 2, 29, height * 8 - 1);
                u.m_AnchorX = along_a ? 1 : 0;
                u.m_AnchorY = along_a ? 31 : 0;
                return draw_picture(
                    u, [&](ContentCanvas& c) { return draw_wall(row, i, u, c); }, p);
            });
    }
    case OBJECT_TYPE_LARGE_SCENERY: {
        const LargeLayout l = large_layout(row);
        w.SetU8(LARGE_SCENERY_FLAGS, uint8_t(row.m_Flags));
        w.SetU16(LARGE_SCENERY_PRICE, uint16_t(std::max(row.m_Price, 1)));
        w.SetU16(LARGE_SCENERY_REMOVAL_PRICE, uint16_t(std::max(row.m_Price, 1) / 2));
        w.SetU8(LARGE_SCENERY_SCROLL_MODE,
                row.m_Sign || (row.m_Flags & LARGE_SCENERY_FLAG_LETTERING) ? 0 : LARGE_SCENERY_NOT_A_SIGN);
        const std::vector<ContentLargeTile> tiles = piece_tiles(row);
        std::vector<uint8_t>& parts = w.Parts();
        parts.clear();
        if (row.m_Flags & LARGE_SCENERY_FLAG_LETTERING)
            parts = lettering_block();
        for (const ContentLargeTile& t : tiles) {
            uint8_t b[LARGE_SCENERY_TILE_BYTES] = {};
            write_le16(b, uint16_t(t.m_X));
            write_le16(b + 2, uint16_t(t.m_Y));
            b[6] = t.m_Height;
            write_le16(b + 7, t.m_Flags);
            parts.insert(parts.end(), b, b + LARGE_SCENERY_TILE_BYTES);
        }
        parts.push_back(uint8_t(LARGE_SCENERY_TILES_END & 0xFF));
        parts.push_back(uint8_t(LARGE_SCENERY_TILES_END >> 8));
        // Recorded from the piece's first image on, kept by table index.
        rec.SetRange(base, l.Count() + 64);
        content_record_large_scenery(rec, base + l.m_Glyphs, uint8_t(row.m_Flags), tiles);
        if (lacking(
                row, rec, l.Count(), [&](uint32_t i) { return i >= l.m_Glyphs + 4; }, error))
            return false;
        const float h = float(row.m_Height) + 8;
        return content_draw_object_images(
            *object, l.Count(),
            [&row](uint32_t i, const ContentUse&, ContentCanvas& c) { return draw_large(row, i, c); },
            [](uint32_t) {
                return ContentObjectMargin{3, 1, 4};
            },
            error, 0,
            [&](uint32_t i, ContentPicture* p) {
                if (i < l.m_Glyphs) {
                    draw_glyph(i, p);
                    return true;
                }
                const int d = int(i - l.m_Glyphs);
                if (d >= 4)
                    return false;
                return draw_picture(
                    use_of(0, 0, 0, 32 * row.m_TilesA, 32 * row.m_TilesB, int(h)),
                    [&](ContentCanvas& c) {
                        draw_large_whole(row, d, c);
                        return true;
                    },
                    p);
            });
    }
    case OBJECT_TYPE_BANNER: {
        w.SetU8(BANNER_SCROLL_MODE, 0);
        w.SetU8(BANNER_FLAGS, uint8_t(row.m_Flags));
        w.SetU16(BANNER_PRICE, tenths_price(row));
        rec.SetRange(base, 8 + 64);
        content_record_banner(rec, base);
        if (lacking(
                row, rec, 8, [](uint32_t) { return true; }, error))
            return false;
        return content_draw_object_images(
            *object, 8, [&row](uint32_t i, const ContentUse&, ContentCanvas& c) { return draw_banner(row, i, c); },
            [](uint32_t) {
                // The cloth spans from the far pole to the near one.
                return ContentObjectMargin{28, 1, 4};
            },
            error);
    }
    case OBJECT_TYPE_PATH_ADDITION: {
        const int kind = addition_kind(row.m_Recipe);
        const uint32_t count = addition_image_count(kind);
        w.SetU16(PATH_ADDITION_FLAGS, uint16_t(row.m_Flags));
        w.SetU8(PATH_ADDITION_DRAW_KIND, uint8_t(kind));
        w.SetU8(PATH_ADDITION_PROPERTY, 1);
        w.SetU16(PATH_ADDITION_PRICE, tenths_price(row));
        rec.SetRange(base, count + 64);
        content_record_path_addition(rec, base, uint8_t(kind), uint16_t(row.m_Flags));
        if (lacking(
                row, rec, count, [](uint32_t i) { return i >= 1; }, error))
            return false;
        return content_draw_object_images(
            *object, count,
            [&row](uint32_t i, const ContentUse& u, ContentCanvas& c) { return draw_addition(row, i, u, c); },
            [](uint32_t) {
                return ContentObjectMargin{4, 1, 4};
            },
            error, 0,
            [&](uint32_t i, ContentPicture* p) {
                if (i != 0)
                    return false;
                // The icon the scenery lists show: the item on side 0 of a tile.
                const ContentUse u = use_of(1, -1, 0, 3, 1, 24);
                return draw_picture(
                    u, [&](ContentCanvas& c) { return draw_addition(row, 1, u, c); }, p);
            });
    }
    default: *error = "no recipe builds this type"; return false;
    }
}

std::function<uint8_t(uint8_t)> content_one_darker(const ContentMaterial& m) {
    uint8_t to[256];
    for (int v = 0; v < 256; ++v)
        to[v] = uint8_t(v);
    for (int shade = 1; shade < 12; ++shade)
        to[content_material_index(m, shade)] = content_material_index(m, shade - 1);
    return [map = std::vector<uint8_t>(to, to + 256)](uint8_t v) { return map[v]; };
}
