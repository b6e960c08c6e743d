#include "tools/assetgen/ContentObjects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "game/core/le_fields.h"
#include "game/map/small_scenery.h"
#include "tools/assetgen/ContentBuildings.h"
#include "tools/assetgen/ContentCatalogue.h"
#include "tools/assetgen/ContentGround.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentModels.h"
#include "tools/assetgen/ContentRaster.h"
#include "tools/assetgen/ContentRidePreview.h"
#include "tools/assetgen/ContentScenery.h"
#include "tools/assetgen/ContentZoom.h"
#include "tools/common/ToolFiles.h"

namespace {

constexpr int RAMP_GREY = 0;
constexpr int RAMP_EARTH = 1;
constexpr int RAMP_GRASS = 5;

// ---- Footpath ----------------------------------------------------------------------------------------

// The footpath object's image table: surfaces, queue surfaces, previews, railings and
// banners, then (from 109) its support pieces and underlays.
constexpr uint32_t PATH_QUEUE = 51;
constexpr uint32_t PATH_PREVIEW = 71;
constexpr uint32_t PATH_PREVIEW_QUEUE = 72;
constexpr uint32_t PATH_RAILS = 73;
constexpr uint32_t PATH_BANNERS = 101;
constexpr uint32_t PATH_SUPPORTS = 109;
constexpr uint32_t PATH_WOODEN_UNDERLAYS = PATH_SUPPORTS + 49;  // flat 49, 50; sloped 51-54
constexpr uint32_t PATH_IMAGE_SPAN = PATH_SUPPORTS + 60;
// A queue banner's cloth hangs from this height over the path to its poles' tops.
constexpr float BANNER_CLOTH_BOTTOM = 12.0f;

// The land slope a sloped path lies on, by its uphill direction in the view.
constexpr int FLUSH_SLOPE[4] = {12, 9, 3, 6};

struct Extent {
    float m_A0, m_B0, m_Z0, m_A1, m_B1, m_Z1;
};

// The recorded box in the painter frame (the canvas's own coordinates).
Extent extent_of(const ContentUse& use) {
    const float ax = float(use.m_AnchorX), ay = float(use.m_AnchorY);
    return {ax + float(use.m_BoxX0), ay + float(use.m_BoxY0), float(use.m_BoxZ0),
            ax + float(use.m_BoxX1), ay + float(use.m_BoxY1), float(use.m_BoxZ1)};
}

// A box too thin to see gets a body `body` units across, centred on it.
void widen(float& lo, float& hi, float body) {
    if (hi - lo < body) {
        const float c = (lo + hi) * 0.5f;
        lo = c - body * 0.5f;
        hi = c + body * 0.5f;
    }
}

// The sides of a deck (bits: -a, +b, +a, -b) that join the next tile: the painter's box
// reaches the tile's edge there, and stops short of it where the path ends.
int open_sides(const ContentUse& use) {
    return (use.m_BoxX0 <= 0 ? 1 : 0) | (use.m_BoxY1 >= 32 ? 2 : 0) | (use.m_BoxX1 >= 32 ? 4 : 0) |
           (use.m_BoxY0 <= 0 ? 8 : 0);
}

constexpr int ALL_CLOSED = 0;
constexpr int ALL_CORNERS = 15;

// The corners (bit k between sides k and k + 1: -a/+b, +b/+a, +a/-b, -b/-a) that a path
// surface image joins to a diagonal neighbour, by its offset from the surface base.
int joined_corners(uint32_t offset) {
    constexpr uint8_t MIXED[16] = {1, 2, 1, 2, 3, 8, 1, 8, 9, 4, 4, 8, 12, 2, 4, 6};  // offsets 20-35
    if (offset >= 20 && offset < 36)
        return MIXED[offset - 20];
    if (offset >= 36 && offset <= 50)
        return int(offset - 35);
    return 0;
}

// A path deck over the box, flat or rising one land step towards `uphill` (-1 flat). Only
// its closed sides are outlined, so a run of path reads as one surface. A sloped deck
// joins its tiles at both ends and its sides follow the slope: it keeps the whole outline
// when any side is closed. A flat deck open on both sides of a corner not in `corners`
// leaves that corner's square as the neighbours' closed sides do (3 units in), outlined, so a
// junction's inner corners continue its arms' sides without a step.
void draw_deck(ContentCanvas& canvas, const Extent& e, int uphill, const ContentMaterial& m, uint32_t seed, int open,
               int corners = ALL_CORNERS) {
    const float lift = e.m_Z0;
    if (uphill < 0)
        canvas.Quad({e.m_A1, e.m_B1, lift}, {e.m_A1, e.m_B0, lift}, {e.m_A0, e.m_B0, lift}, {e.m_A0, e.m_B1, lift}, m);
    else
        content_draw_slope(canvas, FLUSH_SLOPE[uphill & 3], e.m_A0, e.m_A1, e.m_B0, e.m_B1, lift, m);
    canvas.Speckle(seed, 50, m, 3);
    if (open == ALL_CLOSED || (uphill >= 0 && open != 15)) {
        canvas.Outline(m, 2);
        return;
    }
    if (uphill >= 0)
        return;
    // Each closed side's edge, and again half a unit inside it: the first row of deck pixels
    // lies within a pixel of the edge on screen, and one crease alone misses some columns.
    const uint8_t colour = content_material_index(m, 2);
    const auto edge = [&](float a0, float b0, float a1, float b1) {
        canvas.Crease({a0, b0, lift}, {a1, b1, lift}, [colour](uint8_t) { return colour; });
    };
    constexpr float IN = 0.5f, INSET = 3.0f;
    for (int k = 0; k < 4; ++k) {
        if ((corners & (1 << k)) || !(open & (1 << k)) || !(open & (1 << ((k + 1) & 3))))
            continue;
        // The corner's square, by its far sides a (a0 or a1) and b.
        const bool high_a = k == 1 || k == 2, high_b = k == 0 || k == 1;
        const float ca = high_a ? e.m_A1 : e.m_A0, cb = high_b ? e.m_B1 : e.m_B0;
        const float ia = high_a ? ca - INSET : ca + INSET, ib = high_b ? cb - INSET : cb + INSET;
        canvas.RecolourAt([&](int, int, const ContentPoint& at, uint8_t v) {
            const bool in_a = high_a ? at.m_A > ia : at.m_A < ia, in_b = high_b ? at.m_B > ib : at.m_B < ib;
            return in_a && in_b ? uint8_t(0) : v;
        });
        const float sa = high_a ? -IN : IN, sb = high_b ? -IN : IN;
        for (const float d : {0.0f, 1.0f}) {
            edge(ia + d * sa, cb, ia + d * sa, ib + d * sb);
            edge(ca, ib + d * sb, ia + d * sa, ib + d * sb);
        }
    }
    if (!(open & 1)) {
        edge(e.m_A0, e.m_B0, e.m_A0, e.m_B1);
        edge(e.m_A0 + IN, e.m_B0, e.m_A0 + IN, e.m_B1);
    }
    if (!(open & 2)) {
        edge(e.m_A0, e.m_B1, e.m_A1, e.m_B1);
        edge(e.m_A0, e.m_B1 - IN, e.m_A1, e.m_B1 - IN);
    }
    if (!(open & 4)) {
        edge(e.m_A1, e.m_B0, e.m_A1, e.m_B1);
        edge(e.m_A1 - IN, e.m_B0, e.m_A1 - IN, e.m_B1);
    }
    if (!(open & 8)) {
        edge(e.m_A0, e.m_B0, e.m_A1, e.m_B0);
        edge(e.m_A0, e.m_B0 + IN, e.m_A1, e.m_B0 + IN);
    }
}

// Which way a sloped railing rises along its long side: +1 with the axis, -1 against it.
int rail_rise(uint32_t piece) {
    switch (piece) {
    case 79:
    case 93: return -1;  // along b, uphill -b
    case 80:
    case 94: return 1;  // along b, uphill +b
    case 81:
    case 95: return -1;  // along a, uphill -a
    case 82:
    case 96: return 1;  // along a, uphill +a
    default: return 0;
    }
}

// Railings: two bars along the box's long side and a post every eight units; sloped ones
// climb a land step along their length. Posts alone for the short corner pieces.
void draw_railing(ContentCanvas& canvas, uint32_t piece, const Extent& box, const ContentMaterial& m) {
    Extent e = box;
    widen(e.m_A0, e.m_A1, 1.5f);
    widen(e.m_B0, e.m_B1, 1.5f);
    const bool along_a = e.m_A1 - e.m_A0 >= e.m_B1 - e.m_B0;
    const float length = along_a ? e.m_A1 - e.m_A0 : e.m_B1 - e.m_B0;
    const int rise = rail_rise(piece);
    const float height = rise != 0 ? 8.0f : std::max(e.m_Z1 - e.m_Z0, 2.0f);
    if (length <= 5.0f) {
        // A corner post.
        const float ca = (e.m_A0 + e.m_A1) * 0.5f, cb = (e.m_B0 + e.m_B1) * 0.5f;
        canvas.Box(ca - 1, cb - 1, e.m_Z0, ca + 1, cb + 1, e.m_Z0 + height, m);
        return;
    }
    const auto base_at = [&](float t) {
        if (rise == 0)
            return e.m_Z0;
        const float f = t / length;
        return e.m_Z0 + 16.0f * (rise > 0 ? f : 1.0f - f);
    };
    const float step = 2.0f;
    for (float t = 0; t < length; t += step) {
        const float t1 = std::min(t + step, length);
        for (const float bar : {0.45f, 0.95f}) {
            const float z = bar * height;
            const ContentPoint p0 = along_a ? ContentPoint{e.m_A0 + t, e.m_B0, base_at(t) + z}
                                            : ContentPoint{e.m_A0, e.m_B0 + t, base_at(t) + z};
            const ContentPoint p1 = along_a ? ContentPoint{e.m_A0 + t1, e.m_B0, base_at(t1) + z}
                                            : ContentPoint{e.m_A0, e.m_B0 + t1, base_at(t1) + z};
            const float w = along_a ? e.m_B1 - e.m_B0 : e.m_A1 - e.m_A0;
            const ContentPoint q0 =
                along_a ? ContentPoint{p0.m_A, p0.m_B + w, p0.m_Z - 1} : ContentPoint{p0.m_A + w, p0.m_B, p0.m_Z - 1};
            const ContentPoint q1 =
                along_a ? ContentPoint{p1.m_A, p1.m_B + w, p1.m_Z - 1} : ContentPoint{p1.m_A + w, p1.m_B, p1.m_Z - 1};
            canvas.Quad(p0, p1, q1, q0, m);
        }
    }
    const auto post = [&](float t) {
        const float b = base_at(t + 0.5f);
        if (along_a)
            canvas.Box(e.m_A0 + t, e.m_B0, b, e.m_A0 + t + 1.5f, e.m_B1, b + height, m);
        else
            canvas.Box(e.m_A0, e.m_B0 + t, b, e.m_A1, e.m_B0 + t + 1.5f, b + height, m);
    };
    for (float t = 0; t <= length - 1.0f; t += 8.0f)
        post(t);
    // A slope's railing meets no flat railing at its ends (a path on the land has none): a
    // post at its far end too, so its bars do not hang loose there like a row of letters.
    if (rise != 0)
        post(length - 1.5f);
}

// Wooden trestles: four posts and beams round the top where the box is tile-wide; a
// block elsewhere.
void draw_trestle(ContentCanvas& canvas, const Extent& box, const ContentMaterial& m) {
    Extent e = box;
    widen(e.m_A0, e.m_A1, 3.0f);
    widen(e.m_B0, e.m_B1, 3.0f);
    if (e.m_Z1 - e.m_Z0 < 1.0f)
        e.m_Z1 = e.m_Z0 + 1.0f;
    if (e.m_A1 - e.m_A0 < 8.0f || e.m_B1 - e.m_B0 < 8.0f) {
        canvas.Box(e.m_A0, e.m_B0, e.m_Z0, e.m_A1, e.m_B1, e.m_Z1, m);
        return;
    }
    const float p = 3.0f;
    canvas.Box(e.m_A0 + 1, e.m_B0 + 1, e.m_Z0, e.m_A0 + 1 + p, e.m_B0 + 1 + p, e.m_Z1, m);
    canvas.Box(e.m_A1 - 1 - p, e.m_B0 + 1, e.m_Z0, e.m_A1 - 1, e.m_B0 + 1 + p, e.m_Z1, m);
    canvas.Box(e.m_A0 + 1, e.m_B1 - 1 - p, e.m_Z0, e.m_A0 + 1 + p, e.m_B1 - 1, e.m_Z1, m);
    canvas.Box(e.m_A1 - 1 - p, e.m_B1 - 1 - p, e.m_Z0, e.m_A1 - 1, e.m_B1 - 1, e.m_Z1, m);
    const float beam = std::min(3.0f, e.m_Z1 - e.m_Z0);
    canvas.Box(e.m_A0 + 1, e.m_B1 - 1 - p, e.m_Z1 - beam, e.m_A1 - 1, e.m_B1 - 1, e.m_Z1, m);
    canvas.Box(e.m_A1 - 1 - p, e.m_B0 + 1, e.m_Z1 - beam, e.m_A1 - 1, e.m_B1 - 1, e.m_Z1, m);
}

// One half of a queue line's banner: the pole standing in its thin box on one side of the
// path's end and the cloth from it to the middle of that side, high over the guests'
// heads, so the two halves hang one banner across the queue's way in. The poles stand on
// the side's line through the tile's middle along the axis their boxes differ on.
void draw_queue_banner_half(ContentCanvas& canvas, const Extent& box, const ContentMaterial& pole) {
    const float ca = (box.m_A0 + box.m_A1) * 0.5f, cb = (box.m_B0 + box.m_B1) * 0.5f;
    const float z0 = box.m_Z0, z1 = box.m_Z1;
    canvas.Box(ca - 1, cb - 1, z0, ca + 1, cb + 1, z1, pole);
    canvas.Box(ca - 1.5f, cb - 1.5f, z1 - 1, ca + 1.5f, cb + 1.5f, z1 + 0.5f, pole);
    // A light plate under the ride's name, as on the entrance boards, hemmed in the remap
    // colour.
    constexpr ContentMaterial plate = {RAMP_GREY, false, 1, 7};
    ContentMaterial hem;
    hem.m_Remap = true;
    // A pole on the tile's -x or +x side (its box at a = 1 or 32, 2 or 29 along the side)
    // holds a cloth along b, else along a.
    const bool along_b = std::fmod(ca, 32.0f) < 2.0f;
    const float from = along_b ? cb : ca;
    const float middle = from - std::fmod(from, 32.0f) + 16.0f;
    const float lo = std::min(from, middle), hi = std::max(from, middle);
    const float bottom = z0 + BANNER_CLOTH_BOTTOM, top = z1 - 1.0f;
    const auto band = [&](float z0, float z1, const ContentMaterial& m) {
        if (along_b)
            canvas.Box(ca - 0.5f, lo, z0, ca + 0.5f, hi, z1, m);
        else
            canvas.Box(lo, cb - 0.5f, z0, hi, cb + 0.5f, z1, m);
    };
    band(bottom, bottom + 1.5f, hem);
    band(bottom + 1.5f, top - 1.5f, plate);
    band(top - 1.5f, top, hem);
}

// A footpath's materials: its surface, queue, railing and wooden support ramps.
struct PathLook {
    int m_Surface = RAMP_GREY, m_Queue = RAMP_GREY, m_Rail = RAMP_GREY, m_Wood = RAMP_EARTH;
};

bool draw_path_image(uint32_t index, const ContentUse& use, ContentCanvas& canvas, const PathLook& look) {
    const Extent e = extent_of(use);
    ContentMaterial tarmac;
    tarmac.m_Ramp = look.m_Surface;
    tarmac.m_ShadeShift = 1;
    ContentMaterial queue;
    queue.m_Ramp = look.m_Queue;
    queue.m_ShadeShift = -1;
    ContentMaterial wood;
    wood.m_Ramp = look.m_Wood;
    ContentMaterial rail;
    rail.m_Ramp = look.m_Rail;
    rail.m_ShadeShift = 3;
    if (index < PATH_PREVIEW) {
        const bool is_queue = index >= PATH_QUEUE;
        const uint32_t offset = is_queue ? index - PATH_QUEUE : index;
        draw_deck(canvas, e, offset >= 16 && offset <= 19 ? int(offset - 16) : -1, is_queue ? queue : tarmac, index,
                  open_sides(use), joined_corners(offset));
        return true;
    }
    if (index == PATH_PREVIEW || index == PATH_PREVIEW_QUEUE) {
        // A preview stands alone in a window: outlined all round.
        draw_deck(canvas, e, -1, index == PATH_PREVIEW ? tarmac : queue, index, ALL_CLOSED);
        return true;
    }
    if (index >= PATH_RAILS && index < PATH_BANNERS) {
        draw_railing(canvas, index, e, index >= 87 ? queue : rail);
        return true;
    }
    if (index >= PATH_BANNERS && index < PATH_SUPPORTS) {
        draw_queue_banner_half(canvas, e, rail);
        return true;
    }
    if (index >= PATH_WOODEN_UNDERLAYS && index < PATH_WOODEN_UNDERLAYS + 6) {
        const uint32_t k = index - PATH_WOODEN_UNDERLAYS;
        ContentMaterial deck = tarmac;
        deck.m_ShadeShift = 0;
        draw_deck(canvas, e, k >= 2 ? int(k - 2) : -1, deck, index, open_sides(use));
        return true;
    }
    if (index >= PATH_SUPPORTS && index < PATH_IMAGE_SPAN) {
        draw_trestle(canvas, e, wood);
        return true;
    }
    return false;
}

ContentObjectMargin path_margin(uint32_t index) {
    if (index < PATH_RAILS || (index >= PATH_WOODEN_UNDERLAYS && index < PATH_WOODEN_UNDERLAYS + 6))
        return {1, 1, 17};  // sloped decks rise a land step over their flat box
    if (index >= PATH_BANNERS && index < PATH_SUPPORTS)
        return {15, 1, 2};  // a banner's cloth reaches from its pole to the middle of the side
    return {2, 1, 1};
}

// ---- Trees -------------------------------------------------------------------------------------------

// A rough ball of triangles: latitude rings, each vertex pushed in or out a little by a
// hash of `seed`, so the four views of a tree differ.
void draw_ball(ContentCanvas& canvas, float ca, float cb, float cz, float radius, uint32_t seed,
               const ContentMaterial& m) {
    constexpr int RINGS = 6, SEGMENTS = 10;
    const auto lump = [&](int i, int j) {
        uint32_t h = seed * 2654435761u ^ uint32_t(i) * 73856093u ^ uint32_t(j) * 19349663u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return 0.85f + 0.15f * float(h & 0xFF) / 255.0f;
    };
    const auto vertex = [&](int i, int j) {
        const float lat = 3.14159265f * float(i) / float(RINGS);
        const float lon = 2.0f * 3.14159265f * float(j % SEGMENTS) / float(SEGMENTS);
        const float r = radius * (i == 0 || i == RINGS ? 1.0f : lump(i, j % SEGMENTS));
        return ContentPoint{ca + r * std::sin(lat) * std::cos(lon), cb + r * std::sin(lat) * std::sin(lon),
                            cz + radius * std::cos(lat) * 0.9f};
    };
    for (int i = 0; i < RINGS; ++i)
        for (int j = 0; j < SEGMENTS; ++j) {
            const ContentPoint p00 = vertex(i, j), p01 = vertex(i, j + 1), p10 = vertex(i + 1, j),
                               p11 = vertex(i + 1, j + 1);
            canvas.Triangle(p00, p10, p11, m);
            canvas.Triangle(p00, p11, p01, m);
        }
}

// A cone from radius `radius` at `z0` to a point at `z1`.
void draw_cone(ContentCanvas& canvas, float ca, float cb, float z0, float z1, float radius, float turn,
               const ContentMaterial& m) {
    constexpr int SEGMENTS = 12;
    const ContentPoint apex{ca, cb, z1};
    for (int j = 0; j < SEGMENTS; ++j) {
        const float l0 = turn + 2.0f * 3.14159265f * float(j) / float(SEGMENTS);
        const float l1 = turn + 2.0f * 3.14159265f * float(j + 1) / float(SEGMENTS);
        const ContentPoint p0{ca + radius * std::cos(l0), cb + radius * std::sin(l0), z0};
        const ContentPoint p1{ca + radius * std::cos(l1), cb + radius * std::sin(l1), z0};
        canvas.Triangle(p0, p1, apex, m);
        canvas.Triangle(p0, p1, ContentPoint{ca, cb, z0}, m);
    }
}

enum class TreeKind { Round, Fir, Shrub };

struct TreeRecipe {
    const char* m_Identifier;
    TreeKind m_Kind;
    uint32_t m_Flags;
    uint8_t m_Height;
    int m_Sides;  // margin: the crown's reach past the item's thin box
};

constexpr TreeRecipe TREES[] = {
    {"TG1", TreeKind::Round, SMALL_SCENERY_FLAG_FULL_TILE, 64, 13},
    {"TSH0", TreeKind::Shrub, 0, 24, 8},
    {"TRF", TreeKind::Fir, SMALL_SCENERY_FLAG_FULL_TILE, 88, 12},
};

bool draw_tree(const TreeRecipe& tree, uint32_t index, const ContentUse& use, ContentCanvas& canvas,
               int leaves_ramp = RAMP_GRASS) {
    if (index > 3)
        return false;
    const Extent e = extent_of(use);
    const float ca = (e.m_A0 + e.m_A1) * 0.5f, cb = (e.m_B0 + e.m_B1) * 0.5f;
    const float top = std::max(e.m_Z1, 8.0f);
    ContentMaterial trunk;
    trunk.m_Ramp = RAMP_EARTH;
    trunk.m_ShadeShift = -2;
    ContentMaterial leaves;
    leaves.m_Ramp = leaves_ramp;
    leaves.m_ShadeShift = -1;
    const uint32_t seed = index * 7 + uint32_t(tree.m_Kind) * 131 + 1;
    switch (tree.m_Kind) {
    case TreeKind::Round: {
        const float radius = float(tree.m_Sides - 1);
        canvas.Box(ca - 1, cb - 1, 0, ca + 1, cb + 1, top - radius, trunk);
        draw_ball(canvas, ca, cb, top - radius, radius, seed, leaves);
        break;
    }
    case TreeKind::Fir: {
        const float radius = float(tree.m_Sides - 1);
        canvas.Box(ca - 1, cb - 1, 0, ca + 1, cb + 1, 14, trunk);
        const float turn = 0.4f * float(index);
        leaves.m_ShadeShift = -2;
        draw_cone(canvas, ca, cb, 10, top * 0.6f, radius, turn, leaves);
        draw_cone(canvas, ca, cb, top * 0.35f, top * 0.85f, radius * 0.75f, turn + 0.2f, leaves);
        draw_cone(canvas, ca, cb, top * 0.6f, top, radius * 0.5f, turn + 0.4f, leaves);
        break;
    }
    case TreeKind::Shrub: {
        const float r = float(tree.m_Sides) * 0.6f;
        const float turn = 1.5708f * float(index);
        for (int k = 0; k < 3; ++k) {
            const float l = turn + 2.1f * float(k);
            draw_ball(canvas, ca + 2.0f * std::cos(l), cb + 2.0f * std::sin(l), r * 0.9f + float(k), r * 0.8f,
                      seed + uint32_t(k), leaves);
        }
        break;
    }
    }
    canvas.Speckle(seed, 80, leaves, 1);
    return true;
}

// ---- Objects -----------------------------------------------------------------------------------------

bool draw_object_images(ContentObject& object, uint32_t count,
                        const std::function<bool(uint32_t, const ContentUse&, ContentCanvas&)>& draw,
                        const std::function<ContentObjectMargin(uint32_t)>& margin, std::string* error, int reach = 0) {
    return content_draw_object_images(object, count, draw, margin, error, reach);
}

int find(const std::vector<ObjectFileWriter>& set, int type) {
    for (size_t i = 0; i < set.size(); ++i)
        if (set[i].Type() == type)
            return int(i);
    return -1;
}

// ---- The catalogue's recipes ------------------------------------------------------------------------

bool build_path(const ObjectFileWriter& writer, const PathLook& look, std::vector<ContentObject>* objects,
                std::string* error) {
    ContentObject path{writer, ContentRecorder{}, {}, {}};
    const std::vector<uint8_t>& record = path.m_Writer.Record();
    path.m_Recorded.SetRange(CONTENT_OBJECT_IMAGE_BASE, PATH_IMAGE_SPAN);
    content_record_footpath(path.m_Recorded, CONTENT_OBJECT_IMAGE_BASE, record[FOOTPATH_FLAGS],
                            record[FOOTPATH_SUPPORT_KIND]);
    // The previews the footpath tool and the object selection draw on their own.
    path.m_Recorded.SetHeight(0);
    for (uint32_t preview : {PATH_PREVIEW, PATH_PREVIEW_QUEUE})
        path.m_Recorded.Add(CONTENT_OBJECT_IMAGE_BASE + preview, 0, 0, 0, 32, 32, 1, 0, 0, 1);
    const std::string id(path.m_Writer.Header().m_Identifier, 8);
    if (!path.m_Recorded.Conflicts().empty()) {
        *error = "object " + id + ": " + path.m_Recorded.Conflicts().front();
        return false;
    }
    if (!draw_object_images(
            path, PATH_IMAGE_SPAN,
            [&look](uint32_t i, const ContentUse& u, ContentCanvas& c) { return draw_path_image(i, u, c, look); },
            path_margin, error))
        return false;
    objects->push_back(std::move(path));
    return true;
}

// A catalogue row's colour `k` as a material (its recipe's default when the row names none).
ContentMaterial colour_of(const ContentCatalogueRow& row, size_t k, int fallback, int shift = 0) {
    ContentMaterial m;
    const int ramp = k < row.m_Colours.size() ? row.m_Colours[k] : fallback;
    m.m_Remap = ramp < 0;
    m.m_Ramp = ramp < 0 ? 0 : ramp;
    m.m_ShadeShift = shift;
    return m;
}

// A row's first parameter as a size in units (the body's half-width), or `fallback`.
float reach_of(const ContentCatalogueRow& row, float fallback) {
    if (row.m_Parameters.empty())
        return fallback;
    return float(std::atof(row.m_Parameters[0].c_str()));
}

constexpr float PI = 3.14159265f;

// A thin bar from p to q, `w` units across, in the plane facing the viewer's +a side.
void draw_bar(ContentCanvas& canvas, const ContentPoint& p, const ContentPoint& q, float w, const ContentMaterial& m) {
    const float dz = q.m_Z - p.m_Z, db = q.m_B - p.m_B;
    const float len = std::max(std::sqrt(dz * dz + db * db), 0.001f);
    const float nb = -dz / len * w * 0.5f, nz = db / len * w * 0.5f;
    canvas.Quad({p.m_A, p.m_B + nb, p.m_Z + nz}, {q.m_A, q.m_B + nb, q.m_Z + nz}, {q.m_A, q.m_B - nb, q.m_Z - nz},
                {p.m_A, p.m_B - nb, p.m_Z - nz}, m);
}

// The highest image each recipe draws; images below it the recipe may still refuse.
bool recipe_draws(const std::string& recipe, uint32_t index) {
    if (recipe == "round" || recipe == "fir" || recipe == "shrub" || recipe == "flowers")
        return index < 12;  // 0-3, withered 4-7 and 8-11
    if (recipe == "pane")
        return index < 8;  // frame, glass
    if (recipe == "fountain")
        return index < 20;  // basin, 16 jet frames
    if (recipe == "windmill")
        return index < 40;  // tower, hub by direction, two runs of 16 sail frames
    if (recipe == "clock")
        return index < 116;  // tower, the window's hands, 60 minute and 48 hour hands
    if (recipe == "beacon")
        return index < 16;  // 16 frames, the first four also the directions
    return index < 4;
}

// Draws image `index` of a small scenery row; false when its recipe has no such image.
bool draw_catalogue_item(const ContentCatalogueRow& row, uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    if (row.m_Recipe == "flag")
        return content_draw_scenery_flag(row, index, use, canvas);
    if (!recipe_draws(row.m_Recipe, index))
        return false;
    const Extent e = extent_of(use);
    const float ca = (e.m_A0 + e.m_A1) * 0.5f, cb = (e.m_B0 + e.m_B1) * 0.5f;
    const float top = std::max(float(row.m_Height), 4.0f);
    const uint32_t direction = index & 3;
    const uint32_t seed = uint32_t(row.m_Line) * 977u + direction;
    const std::string& r = row.m_Recipe;
    if (r == "round" || r == "fir" || r == "shrub") {
        const TreeKind kind = r == "round" ? TreeKind::Round : r == "fir" ? TreeKind::Fir : TreeKind::Shrub;
        const TreeRecipe tree{row.m_Identifier.c_str(), kind, row.m_Flags, uint8_t(row.m_Height),
                              int(reach_of(row, 8))};
        // Withered: yellowed at the first stage, brown at the second.
        const int leaves = index >= 8 ? RAMP_EARTH : index >= 4 ? 17 : colour_of(row, 0, RAMP_GRASS).m_Ramp;
        return draw_tree(tree, direction, use, canvas, leaves);
    }
    if (r == "flowers") {
        const float h = reach_of(row, 6);
        ContentMaterial bed = colour_of(row, 1, RAMP_EARTH, -1);
        canvas.Box(ca - h, cb - h, 0, ca + h, cb + h, 3, bed);
        ContentMaterial leaves;
        leaves.m_Ramp = RAMP_GRASS;
        for (int k = 0; k < 5; ++k) {
            const float l = float(k) * 1.2566f + 0.3f * float(direction);
            draw_ball(canvas, ca + h * 0.5f * std::cos(l), cb + h * 0.5f * std::sin(l), 4, 2.5f, seed + uint32_t(k),
                      leaves);
        }
        const ContentMaterial bloom = index >= 8   ? colour_of(row, 1, RAMP_EARTH, -2)
                                      : index >= 4 ? colour_of(row, 1, RAMP_EARTH, 1)
                                                   : colour_of(row, 0, 17, 3);
        canvas.Speckle(seed, index >= 4 ? 120 : 350, bloom, 6);
        return true;
    }
    if (r == "block") {
        const float h = reach_of(row, 6);
        canvas.Box(ca - h, cb - h, 0, ca + h, cb + h, top, colour_of(row, 0, RAMP_GREY));
        canvas.Speckle(seed, 40, colour_of(row, 0, RAMP_GREY), 3);
        return true;
    }
    if (r == "bricks") {
        // Courses four units high, their joints staggered, creased into both faces in view.
        const float h = reach_of(row, 6);
        const ContentMaterial brick = colour_of(row, 0, RAMP_GREY);
        canvas.Box(ca - h, cb - h, 0, ca + h, cb + h, top, brick);
        const auto mortar = content_one_darker(brick);
        int n = 0;
        for (float z = 4; z < top - 0.5f; z += 4, ++n) {
            canvas.Crease({ca + h, cb - h, z}, {ca + h, cb + h, z}, mortar);
            canvas.Crease({ca - h, cb + h, z}, {ca + h, cb + h, z}, mortar);
            for (float t = -h + (n % 2 ? 3.0f : 6.0f); t < h - 1; t += 6)
                for (const ContentPoint& p : {ContentPoint{ca + h, cb + t, z}, ContentPoint{ca + t, cb + h, z}})
                    canvas.Crease(p, {p.m_A, p.m_B, z + 4}, mortar);
        }
        return true;
    }
    if (r == "crates") {
        // Crates of half the body's width, four below and two stacked on the back ones, each
        // of three boards.
        const float h = reach_of(row, 6);
        const ContentMaterial wood = colour_of(row, 0, RAMP_EARTH);
        const auto seam = content_one_darker(wood);
        const float s = h, tall = top * 0.5f;
        const auto crate = [&](float a0, float b0, float z0) {
            const float a1 = a0 + s - 0.5f, b1 = b0 + s - 0.5f, z1 = z0 + tall - 0.5f;
            canvas.Box(a0, b0, z0, a1, b1, z1, wood);
            for (const float z : {z0 + (z1 - z0) / 3.0f, z0 + (z1 - z0) * 2.0f / 3.0f}) {
                canvas.Crease({a1, b0, z}, {a1, b1, z}, seam);
                canvas.Crease({a0, b1, z}, {a1, b1, z}, seam);
            }
            canvas.Crease({a1, b1, z0}, {a1, b1, z1}, seam);
        };
        for (const float z0 : {0.0f, tall})
            for (int k = 0; k < 4; ++k) {
                const float a0 = ca - h + float(k & 1) * s, b0 = cb - h + float(k >> 1) * s;
                if (z0 == 0.0f || k == 0 || k == (direction & 1 ? 1 : 2))
                    crate(a0, b0, z0);
            }
        return true;
    }
    if (r == "hedge") {
        // A clipped hedge: leaves in three shades over the block and a rounded top of clumps.
        const float h = reach_of(row, 6);
        const ContentMaterial leaves = colour_of(row, 0, RAMP_GRASS);
        canvas.Box(ca - h, cb - h, 0, ca + h, cb + h, top - 2, leaves);
        for (float t = -h + 2; t <= h - 2; t += 4)
            for (float u = -h + 2; u <= h - 2; u += 4)
                draw_ball(canvas, ca + t, cb + u, top - 2.5f, 2.5f, seed + uint32_t(t * 7 + u * 13 + 200), leaves);
        canvas.Speckle(seed, 220, leaves, 3);
        canvas.Speckle(seed + 1, 160, leaves, 9);
        return true;
    }
    if (r == "signpost") {
        // A post with two arrow boards near its top, pointing along the tile's axes (turned
        // with the item), the upper one along a, the lower one along b.
        const ContentMaterial post = colour_of(row, 0, RAMP_EARTH);
        const ContentMaterial board = colour_of(row, 1, RAMP_EARTH, 2);
        canvas.Box(ca - 0.75f, cb - 0.75f, 0, ca + 0.75f, cb + 0.75f, top, post);
        const float reach = reach_of(row, 3) * 2.2f;
        for (int k = 0; k < 2; ++k) {
            const bool along_a = ((direction + uint32_t(k)) & 1) == 0;
            const float sign = (direction & 2) ? -1.0f : 1.0f;
            const float z1 = top - 1.0f - float(k) * 5.0f, z0 = z1 - 3.5f;
            const float near = 0.75f, far = reach - 1.5f;
            const float lo = sign > 0 ? near : -far, hi = sign > 0 ? far : -near;
            if (along_a)
                canvas.Box(ca + lo, cb - 0.3f, z0, ca + hi, cb + 0.3f, z1, board);
            else
                canvas.Box(ca - 0.3f, cb + lo, z0, ca + 0.3f, cb + hi, z1, board);
            // The pointed end.
            const auto at = [&](float t, float z) {
                return along_a ? ContentPoint{ca + sign * t, cb + 0.3f, z} : ContentPoint{ca + 0.3f, cb + sign * t, z};
            };
            canvas.Triangle(at(far, z0 - 0.5f), at(reach, (z0 + z1) * 0.5f), at(far, z1 + 0.5f), board);
        }
        return true;
    }
    if (r == "statue") {
        const float h = reach_of(row, 5);
        const ContentMaterial stone = colour_of(row, 0, RAMP_GREY, 1);
        canvas.Box(ca - h, cb - h, 0, ca + h, cb + h, 4, stone);
        canvas.Box(ca - h * 0.4f, cb - h * 0.4f, 4, ca + h * 0.4f, cb + h * 0.4f, top - h * 0.7f, stone);
        draw_ball(canvas, ca, cb, top - h * 0.6f, h * 0.6f, seed, colour_of(row, 1, RAMP_GREY, 2));
        return true;
    }
    if (r == "pane") {
        // A frame of two posts and a top bar, the glass between them its own image.
        const float h = reach_of(row, 8);
        const bool along_a = direction & 1;
        const ContentMaterial frame = colour_of(row, 0, RAMP_GREY);
        const auto at = [&](float t, float z) {
            return along_a ? ContentPoint{ca + t, cb, z} : ContentPoint{ca, cb + t, z};
        };
        if (index < 4) {
            for (const float t : {-h, h - 1.5f}) {
                const ContentPoint p = at(t, 0);
                canvas.Box(p.m_A - 0.75f, p.m_B - 0.75f, 0, p.m_A + 1.5f, p.m_B + 1.5f, top, frame);
            }
            const ContentPoint p = at(-h, top - 2), q = at(h, top);
            canvas.Box(std::min(p.m_A, q.m_A) - 0.75f, std::min(p.m_B, q.m_B) - 0.75f, top - 2,
                       std::max(p.m_A, q.m_A) + 0.75f, std::max(p.m_B, q.m_B) + 0.75f, top, frame);
        } else {
            canvas.Quad(at(-h + 1.5f, 0), at(h - 1.5f, 0), at(h - 1.5f, top - 2), at(-h + 1.5f, top - 2),
                        colour_of(row, 1, 15, 2));
        }
        return true;
    }
    if (r == "fountain") {
        const float h = reach_of(row, 10);
        const ContentMaterial stone = colour_of(row, 0, RAMP_GREY, 1);
        if (index < 4) {
            canvas.Box(ca - h, cb - h, 0, ca + h, cb + h, 4, stone);
            ContentMaterial water;
            water.m_Ramp = 15;
            water.m_ShadeShift = 2;
            canvas.Quad({ca + h - 1.5f, cb + h - 1.5f, 4.2f}, {ca + h - 1.5f, cb - h + 1.5f, 4.2f},
                        {ca - h + 1.5f, cb - h + 1.5f, 4.2f}, {ca - h + 1.5f, cb + h - 1.5f, 4.2f}, water);
            return true;
        }
        // The jet rises and falls over the sixteen frames.
        const float f = float(index - 4) / 16.0f;
        const float jet = 4.0f + (top - 6.0f) * (0.55f + 0.45f * std::sin(2.0f * PI * f));
        ContentMaterial spray;
        spray.m_Ramp = 15;
        spray.m_ShadeShift = 4;
        canvas.Box(ca - 1, cb - 1, 4, ca + 1, cb + 1, jet, spray);
        draw_ball(canvas, ca, cb, jet, 2.5f, index, spray);
        return true;
    }
    if (r == "windmill") {
        const float h = reach_of(row, 6);
        const ContentMaterial body = colour_of(row, 0, RAMP_EARTH);
        const float hub = top - h - 2;
        if (index < 4) {
            canvas.Box(ca - h * 0.6f, cb - h * 0.6f, 0, ca + h * 0.6f, cb + h * 0.6f, hub + 2, body);
            return true;
        }
        if (index < 8) {
            canvas.Box(ca + h * 0.6f, cb - 1, hub - 1, ca + h * 0.6f + 2, cb + 1, hub + 1,
                       colour_of(row, 1, RAMP_GREY));
            return true;
        }
        // Two crossed sails on the +a side, turned by the frame (each run half a turn apart).
        const float angle = float((index - 8) % 16) * PI / 16.0f + (index >= 24 ? PI / 4.0f : 0.0f);
        const ContentMaterial sail = colour_of(row, 1, RAMP_GREY, 3);
        const float a = ca + h * 0.6f + 2.5f;
        for (int k = 0; k < 2; ++k) {
            const float l = angle + float(k) * PI / 2.0f;
            const float db = h * std::cos(l), dz = h * std::sin(l);
            draw_bar(canvas, {a, cb - db, hub - dz}, {a, cb + db, hub + dz}, 2.0f, sail);
        }
        return true;
    }
    if (r == "clock") {
        const float h = reach_of(row, 6);
        const float face_z = top - h - 1;
        const float a = ca + h + 0.3f;
        if (index < 4) {
            canvas.Box(ca - h, cb - h, 0, ca + h, cb + h, top, colour_of(row, 0, RAMP_EARTH));
            ContentMaterial face;
            face.m_Ramp = RAMP_GREY;
            face.m_ShadeShift = 5;
            canvas.Quad({a, cb - h + 1, face_z - h + 1}, {a, cb + h - 1, face_z - h + 1},
                        {a, cb + h - 1, face_z + h - 1}, {a, cb - h + 1, face_z + h - 1}, face);
            return true;
        }
        // A hand on the +a face: minutes 8-67 (6 degrees each), hours 68-115 (48 to a turn).
        ContentMaterial hand;
        hand.m_Ramp = RAMP_GREY;
        hand.m_ShadeShift = -3;
        const auto draw_hand = [&](uint32_t at) {
            const bool minute = at < 68;
            const float turn = minute ? float(at - 8) / 60.0f : float(at - 68) / 48.0f;
            const float len = (minute ? 0.85f : 0.55f) * (h - 1);
            const float l = 2.0f * PI * turn;
            draw_bar(canvas, {a + 0.2f, cb, face_z}, {a + 0.2f, cb + len * std::sin(l), face_z + len * std::cos(l)},
                     2.0f, hand);
        };
        if (index < 8) {
            // The window's picture (the overlay flag): both hands at ten past ten, the images
            // the painter picks for that time in this direction.
            draw_hand(8 + (10 + 15 * direction) % 60);
            draw_hand(68 + (12 * direction + 41) % 48);
            return true;
        }
        draw_hand(index);
        return true;
    }
    if (r == "beacon") {
        const float h = reach_of(row, 3);
        canvas.Box(ca - 1, cb - 1, 0, ca + 1, cb + 1, top - 2 * h, colour_of(row, 0, RAMP_GREY));
        // The lamp brightens and dims over the sixteen frames.
        const int glow = int(std::lround(4.0f * std::sin(2.0f * PI * float(index) / 16.0f)));
        draw_ball(canvas, ca, cb, top - h, h, index, colour_of(row, 1, 17, glow));
        return true;
    }
    return false;
}

// The icon of a group's tab: a small pyramid of its first colour, for a group no member of
// which was drawn.
bool draw_group_tab(const ContentCatalogueRow& row, ContentCanvas& canvas) {
    const ContentMaterial m = colour_of(row, 0, RAMP_GRASS);
    const ContentPoint apex{8, 8, 14};
    canvas.Triangle({0, 16, 0}, {16, 16, 0}, apex, m);
    canvas.Triangle({16, 0, 0}, {16, 16, 0}, apex, m);
    canvas.Triangle({0, 0, 0}, {0, 16, 0}, apex, m);
    canvas.Outline(m, 2);
    return true;
}

// The selector draws a group's tab icon 15 pixels left of and 13 above its button's point.
constexpr int GROUP_ICON_WIDTH = 30, GROUP_ICON_HEIGHT = 26;

// Draws `icon` (offsets from the sprite point) onto a canvas round a use at the origin:
// a flat sheet covering it, recoloured pixel by pixel.
bool draw_icon_picture(const ContentPicture& icon, ContentCanvas& canvas) {
    const float x0 = float(icon.m_XOffset) - 1, y0 = float(icon.m_YOffset) - 1;
    const float x1 = float(icon.m_XOffset + icon.m_Width) + 1, y1 = float(icon.m_YOffset + icon.m_Height) + 1;
    // Screen (x, y) of painter point (a, b, 0) is (b - a, (a + b) / 2): a = y - x / 2, b = y + x / 2.
    const auto at = [](float x, float y) { return ContentPoint{y - x * 0.5f, y + x * 0.5f, 0}; };
    canvas.Quad(at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1), ContentMaterial{});
    canvas.Recolour([&icon](int x, int y, uint8_t) {
        const int ix = x - icon.m_XOffset, iy = y - icon.m_YOffset;
        return ix >= 0 && iy >= 0 && ix < icon.m_Width && iy < icon.m_Height
                   ? icon.m_Pixels[size_t(iy) * size_t(icon.m_Width) + size_t(ix)]
                   : uint8_t(0);
    });
    return true;
}

// A group's tab icon from the drawn member with the most to show: that member's first view,
// shrunk (each block to its commonest colour) to fit the tab and centred in it.
bool group_icon_from_members(const std::vector<ObjectHeader>& members, const std::vector<ContentObject>& objects,
                             ContentPicture* icon) {
    // The member with the most opaque pixels in its first picture: a path item or a
    // thin lamp post would shrink to a sliver.
    const ContentPicture* best = nullptr;
    size_t best_area = 0;
    for (const ObjectHeader& m : members)
        for (const ContentObject& o : objects) {
            if (std::memcmp(o.m_Writer.FinalHeader().m_Identifier, m.m_Identifier, 8) != 0 || o.m_Pictures.empty())
                continue;
            const ContentPicture& q = o.m_Pictures[0];
            const size_t area =
                size_t(std::count_if(q.m_Pixels.begin(), q.m_Pixels.end(), [](uint8_t v) { return v != 0; }));
            if (q.m_Width > 0 && q.m_Height > 0 && area > best_area) {
                best = &q;
                best_area = area;
            }
        }
    if (best == nullptr)
        return false;
    const ContentPicture& p = *best;
    const int scale = std::max({1, (p.m_Width + GROUP_ICON_WIDTH - 1) / GROUP_ICON_WIDTH,
                                (p.m_Height + GROUP_ICON_HEIGHT - 1) / GROUP_ICON_HEIGHT});
    const int w = (p.m_Width + scale - 1) / scale, h = (p.m_Height + scale - 1) / scale;
    icon->m_Width = w;
    icon->m_Height = h;
    icon->m_XOffset = -w / 2;  // centred on the sprite point, as the group's box is
    icon->m_YOffset = -h / 2;
    icon->m_Pixels.assign(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int count[256] = {};
            int opaque = 0;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    const int sx = x * scale + dx, sy = y * scale + dy;
                    if (sx >= p.m_Width || sy >= p.m_Height)
                        continue;
                    const uint8_t v = p.m_Pixels[size_t(sy) * size_t(p.m_Width) + size_t(sx)];
                    if (v != 0) {
                        ++count[v];
                        ++opaque;
                    }
                }
            if (opaque * 2 < scale * scale && opaque < 2)
                continue;
            icon->m_Pixels[size_t(y) * size_t(w) + size_t(x)] =
                uint8_t(std::max_element(count + 1, count + 256) - count);
        }
    return true;
}

std::string at_line(const std::string& file, const ContentCatalogueRow& row) {
    return file + ":" + std::to_string(row.m_Line) + ": ";
}

bool build_catalogue(const std::vector<ContentCatalogueRow>& rows, const std::string& file,
                     std::vector<ContentObject>* objects, std::string* error) {
    // Groups first: their headers go into their items.
    std::map<std::string, ObjectHeader> group_of;
    std::map<std::string, ObjectFileWriter> groups;
    for (const ContentCatalogueRow& row : rows)
        if (row.m_Type == OBJECT_TYPE_SCENERY_GROUP) {
            ObjectFileWriter w(OBJECT_TYPE_SCENERY_GROUP, row.m_Identifier.c_str(), row.m_Name.c_str());
            for (const std::string& m : row.m_Parameters)
                group_of[m] = w.FinalHeader();
            groups.emplace(row.m_Identifier, w);
        }
    std::map<std::string, ObjectHeader> finals;
    for (const ContentCatalogueRow& row : rows) {
        const std::string where = at_line(file, row);
        if (row.m_Type == OBJECT_TYPE_FOOTPATH) {
            PathLook look;
            if (!row.m_Colours.empty())
                look.m_Surface = look.m_Queue = std::max(row.m_Colours[0], 0);
            if (row.m_Colours.size() > 1)
                look.m_Queue = std::max(row.m_Colours[1], 0);
            if (row.m_Colours.size() > 2)
                look.m_Rail = std::max(row.m_Colours[2], 0);
            if (!build_path(ObjectFileWriter(OBJECT_TYPE_FOOTPATH, row.m_Identifier.c_str(), row.m_Name.c_str()), look,
                            objects, error)) {
                *error = where + *error;
                return false;
            }
            continue;
        }
        if (row.m_Type == OBJECT_TYPE_RIDE) {
            ContentObject stall{ObjectFileWriter(OBJECT_TYPE_RIDE, "", ""), ContentRecorder{}, {}, {}};
            if (!content_build_stall(row, &stall, error)) {
                *error = where + *error;
                return false;
            }
            objects->push_back(std::move(stall));
            continue;
        }
        const auto g = group_of.find(row.m_Identifier);
        const ObjectHeader* group = g != group_of.end() ? &g->second : nullptr;
        if (row.m_Type != OBJECT_TYPE_SMALL_SCENERY) {
            if (row.m_Type == OBJECT_TYPE_SCENERY_GROUP)
                continue;
            ContentObject built{
                ObjectFileWriter(row.m_Type, row.m_Identifier.c_str(), row.m_Name.c_str()), ContentRecorder{}, {}, {}};
            if (!content_build_scenery_object(row, group, &built, error)) {
                *error = where + *error;
                return false;
            }
            objects->push_back(std::move(built));
            continue;
        }
        ObjectFileWriter writer(OBJECT_TYPE_SMALL_SCENERY, row.m_Identifier.c_str(), row.m_Name.c_str());
        writer.SetU32(SMALL_SCENERY_FLAGS, row.m_Flags);
        writer.SetU8(SMALL_SCENERY_HEIGHT, uint8_t(row.m_Height));
        writer.SetU16(SMALL_SCENERY_PRICE, uint16_t(row.m_Price));
        writer.SetU16(SMALL_SCENERY_REMOVAL_PRICE, uint16_t(row.m_Price / 2));
        writer.SetGroup(group);
        if (!row.m_Frames.empty()) {
            // The frame sequence, the painter's mask of it and its delay.
            writer.Parts() = row.m_Frames;
            writer.Parts().push_back(SMALL_SCENERY_FRAME_END);
            writer.SetU16(SMALL_SCENERY_FRAME_COUNT, uint16_t(row.m_Frames.size()));
            writer.SetU16(SMALL_SCENERY_ANIMATION_MASK, uint16_t(row.m_Frames.size() - 1));
            writer.SetU16(SMALL_SCENERY_ANIMATION_DELAY, uint16_t(row.m_FrameDelay));
        }
        ContentObject item{writer, ContentRecorder{}, {}, {}};
        constexpr uint32_t SPAN = 256;
        item.m_Recorded.SetRange(CONTENT_OBJECT_IMAGE_BASE, SPAN);
        content_record_small_scenery(item.m_Recorded, CONTENT_OBJECT_IMAGE_BASE, row.m_Flags, uint8_t(row.m_Height),
                                     row.m_Frames, row.m_FrameDelay);
        if (!item.m_Recorded.Conflicts().empty()) {
            *error = where + item.m_Recorded.Conflicts().front();
            return false;
        }
        // The image table reaches as far as the painter was seen to go.
        uint32_t count = 4;
        for (const auto& [index, use] : item.m_Recorded.Uses()) {
            if (!(row.m_Recipe == "flag" ? content_scenery_flag_draws(row, index)
                                         : recipe_draws(row.m_Recipe, index))) {
                *error = where + "its flags ask image " + std::to_string(index) + ", which recipe " + row.m_Recipe +
                         " lacks";
                return false;
            }
            count = std::max(count, index + 1);
        }
        const float reach = reach_of(row, 8);
        if (!draw_object_images(
                item, count,
                [&row](uint32_t i, const ContentUse& u, ContentCanvas& c) { return draw_catalogue_item(row, i, u, c); },
                [reach](uint32_t) {
                    return ContentObjectMargin{int(std::ceil(reach)) + 4, 1, 4};
                },
                error, 2 * int(std::ceil(reach)))) {
            *error = where + *error;
            return false;
        }
        objects->push_back(std::move(item));
    }
    for (const ContentCatalogueRow& row : rows) {
        if (row.m_Type != OBJECT_TYPE_SCENERY_GROUP)
            continue;
        ObjectFileWriter& w = groups.at(row.m_Identifier);
        std::vector<ObjectHeader> members;
        for (const std::string& m : row.m_Parameters)
            for (const ContentObject& o : *objects) {
                const ObjectHeader h = o.m_Writer.FinalHeader();
                if (std::string(h.m_Identifier, 8) == (m + "        ").substr(0, 8))
                    members.push_back(h);
            }
        w.SetMembers(members);
        ContentObject group{w, ContentRecorder{}, {}, {}};
        ContentPicture icon;
        const bool from_member = group_icon_from_members(members, *objects, &icon);
        group.m_Recorded.SetRange(CONTENT_OBJECT_IMAGE_BASE, 1);
        group.m_Recorded.Add(CONTENT_OBJECT_IMAGE_BASE, 0, 0, 0, 16, 16, 14, 0, 0, 0);
        if (!draw_object_images(
                group, 1,
                [&](uint32_t, const ContentUse&, ContentCanvas& c) {
                    return from_member ? draw_icon_picture(icon, c) : draw_group_tab(row, c);
                },
                [](uint32_t) {
                    return ContentObjectMargin{1, 1, 1};
                },
                error)) {
            *error = at_line(file, row) + *error;
            return false;
        }
        objects->push_back(std::move(group));
    }
    return true;
}

}  // namespace

bool content_store_object_image(const ContentPicture& p, ObjectFileImage* image) {
    std::vector<uint8_t> rows;
    if (p.m_Width == 0 || p.m_Width > CONTENT_IMAGE_WIDTH_MAX ||
        !sprite_data_encode_rle(p.m_Width, p.m_Height, p.m_Pixels.data(), rows))
        return false;
    image->m_Width = int16_t(p.m_Width);
    image->m_Height = int16_t(p.m_Height);
    image->m_XOffset = int16_t(p.m_XOffset);
    image->m_YOffset = int16_t(p.m_YOffset);
    image->m_Flags = SPRITE_FLAG_RLE;
    image->m_Pixels = std::move(rows);
    return true;
}

bool content_share_ride_preview(std::vector<ObjectFileImage>& images, std::vector<ContentPicture>& pictures, int main,
                                int additional) {
    if (images.empty() || pictures.empty())
        return false;
    for (uint8_t& v : pictures[0].m_Pixels)
        if (main >= 0 && v >= 243 && v <= 254)
            v = content_ride_preview_colour(main, v - 243);
        else if (additional >= 0 && v >= 202 && v <= 213)
            v = content_ride_preview_colour(additional, v - 202);
    // The opaque part alone is centred: a crop keeps clear columns on its left.
    const ContentPicture& p = pictures[0];
    int left = 0, top = 0, right = -1, bottom = -1;
    if (!content_picture_opaque_box(p, &left, &top, &right, &bottom))
        return false;
    const int width = right - left + 1, height = bottom - top + 1;
    const int side = std::max(width, height);
    ContentPicture square;
    square.m_Width = side;
    square.m_Height = side;
    square.m_Pixels.assign(size_t(side) * size_t(side), 0);
    const int x0 = (side - width) / 2, y0 = (side - height) / 2;
    for (int y = 0; y < height; ++y)
        std::copy_n(p.m_Pixels.begin() + std::ptrdiff_t(top + y) * p.m_Width + left, width,
                    square.m_Pixels.begin() + std::ptrdiff_t(y0 + y) * side + x0);
    if (!content_store_object_image(square, &images[0]))
        return false;
    for (size_t i = 1; i < CONTENT_RIDE_OBJECT_PREVIEWS && i < images.size(); ++i) {
        images[i] = images[0];
        if (i < pictures.size())
            pictures[i] = square;
    }
    // The first keeps the offset that centres it in the object list's frame.
    square.m_XOffset = square.m_YOffset = (CONTENT_RIDE_OBJECT_PREVIEW_SIZE - side) / 2;
    images[0].m_XOffset = images[0].m_YOffset = int16_t(square.m_XOffset);
    pictures[0] = square;
    return true;
}

// The drawn images of one object, by image; unrecorded ones stay a transparent pixel unless
// `direct` gives them.
bool content_draw_object_images(ContentObject& object, uint32_t count,
                                const std::function<bool(uint32_t, const ContentUse&, ContentCanvas&)>& draw,
                                const std::function<ContentObjectMargin(uint32_t)>& margin, std::string* error,
                                int reach, const std::function<bool(uint32_t, ContentPicture*)>& direct) {
    std::vector<ObjectFileImage> images(count);
    object.m_Margins.assign(count, ContentObjectMargin{1, 1, 1});
    object.m_Pictures.assign(count, ContentPicture{});
    for (ObjectFileImage& image : images)
        image.m_Pixels = {0};
    char reason[160];
    const char* id = object.m_Writer.Header().m_Identifier;
    const auto fail = [&](uint32_t index, const char* what) {
        std::snprintf(reason, sizeof(reason), "object %.8s: image %u %s", id, unsigned(index), what);
        *error = reason;
        return false;
    };
    const auto store = [&](uint32_t index, ContentPicture&& p) {
        if (!content_store_object_image(p, &images[index]))
            return false;
        object.m_Margins[index] = margin(index);
        object.m_Pictures[index] = std::move(p);
        return true;
    };
    for (const auto& [index, use] : object.m_Recorded.Uses()) {
        if (index >= count) {
            std::snprintf(reason, sizeof(reason), "object %.8s: image %u lies outside its table", id, unsigned(index));
            *error = reason;
            return false;
        }
        ContentPicture p;
        bool drawn = false;
        const uint32_t i = index;
        const ContentUse& u = use;
        content_draw_use(
            use, [&](ContentCanvas& canvas) { return draw(i, u, canvas); }, &p, &drawn, reach);
        if (p.m_Width > CONTENT_IMAGE_WIDTH_MAX) {
            std::snprintf(reason, sizeof(reason), "object %.8s: image %u is %d pixels wide, over %d", id,
                          unsigned(index), p.m_Width, CONTENT_IMAGE_WIDTH_MAX);
            *error = reason;
            return false;
        }
        if (!drawn || !store(index, std::move(p)))
            return fail(index, drawn ? "could not be stored" : "has no recipe");
    }
    if (direct)
        for (uint32_t index = 0; index < count; ++index) {
            ContentPicture p;
            if (!object.m_Recorded.Uses().count(index) && direct(index, &p) && !store(index, std::move(p)))
                return fail(index, "could not be stored");
        }
    object.m_Writer.SetImages(images);
    return true;
}

namespace {

// The water object's images: the palette it loads into the game (the base palette) and its
// two cycles in their three weather variants, the colours the sprite file carries too.
void set_water_images(ObjectFileWriter& writer) {
    std::vector<ObjectFileImage> images(7);
    const std::vector<uint8_t> palette = sprite_data_standard_palette();
    images[0].m_Width = 256;
    images[0].m_Pixels = palette;
    for (int cycle = 0; cycle < 2; ++cycle)
        for (int variant = 0; variant < 3; ++variant) {
            ObjectFileImage& image = images[size_t(1 + 3 * cycle + variant)];
            image.m_Width = 15;
            image.m_XOffset = int16_t(cycle ? CONTENT_WATER_LIGHT : CONTENT_WATER_DARK);
            image.m_Pixels.resize(15 * 3);
            content_water_cycle_colours(cycle, variant, image.m_Pixels.data());
        }
    writer.SetImages(images);
}

}  // namespace

bool content_build_objects(std::vector<ContentObject>* objects, std::string* error, const std::string& catalogue_path) {
    objects->clear();
    // The catalogue's objects first: a bad row stops the build before the rest is drawn.
    std::vector<ContentObject> catalogued;
    if (!catalogue_path.empty()) {
        std::string text;
        if (!tool_read_file(catalogue_path, text, *error))
            return false;
        const size_t slash = catalogue_path.find_last_of('/');
        const std::string file = slash == std::string::npos ? catalogue_path : catalogue_path.substr(slash + 1);
        std::vector<ContentCatalogueRow> rows;
        if (!content_catalogue_parse(text, file, &rows, error) || !build_catalogue(rows, file, &catalogued, error))
            return false;
    }
    std::vector<ObjectFileWriter> set = object_file_standard_set();
    const int path_at = find(set, OBJECT_TYPE_FOOTPATH);
    const int tree_at = find(set, OBJECT_TYPE_SMALL_SCENERY);
    const int group_at = find(set, OBJECT_TYPE_SCENERY_GROUP);
    if (path_at < 0 || tree_at < 0 || group_at < 0) {
        *error = "the standard object set lacks a footpath, a small scenery item or a scenery group";
        return false;
    }

    // The footpath, recorded with its own record's flags and supports.
    if (!build_path(set[size_t(path_at)], PathLook{}, objects, error))
        return false;

    // The trees, in the tree group.
    const ObjectHeader group = set[size_t(group_at)].FinalHeader();
    std::vector<ObjectHeader> members;
    for (const TreeRecipe& tree : TREES) {
        ObjectFileWriter writer = std::string(tree.m_Identifier) == "TG1"
                                      ? set[size_t(tree_at)]
                                      : ObjectFileWriter(OBJECT_TYPE_SMALL_SCENERY, tree.m_Identifier,
                                                         tree.m_Kind == TreeKind::Shrub ? "Shrub" : "Fir tree");
        writer.SetU32(SMALL_SCENERY_FLAGS, tree.m_Flags);
        writer.SetU8(SMALL_SCENERY_HEIGHT, tree.m_Height);
        writer.SetGroup(&group);
        ContentObject item{writer, ContentRecorder{}, {}, {}};
        item.m_Recorded.SetRange(CONTENT_OBJECT_IMAGE_BASE, 4);
        content_record_small_scenery(item.m_Recorded, CONTENT_OBJECT_IMAGE_BASE, tree.m_Flags, tree.m_Height);
        if (!item.m_Recorded.Conflicts().empty()) {
            *error = std::string("object ") + tree.m_Identifier + ": " + item.m_Recorded.Conflicts().front();
            return false;
        }
        if (!draw_object_images(
                item, 4,
                [&tree](uint32_t i, const ContentUse& u, ContentCanvas& c) { return draw_tree(tree, i, u, c); },
                [&tree](uint32_t) {
                    return ContentObjectMargin{tree.m_Sides, 1, 2};
                },
                error))
            return false;
        members.push_back(item.m_Writer.FinalHeader());
        objects->push_back(std::move(item));
    }
    set[size_t(group_at)].SetMembers(members);
    // The tree group's tab shows its first tree.
    ContentPicture tree_icon;
    ContentObject tree_group{set[size_t(group_at)], ContentRecorder{}, {}, {}};
    const bool tree_group_drawn = group_icon_from_members(members, *objects, &tree_icon);
    if (tree_group_drawn) {
        tree_group.m_Recorded.SetRange(CONTENT_OBJECT_IMAGE_BASE, 1);
        tree_group.m_Recorded.Add(CONTENT_OBJECT_IMAGE_BASE, 0, 0, 0, 16, 16, 14, 0, 0, 0);
        if (!draw_object_images(
                tree_group, 1,
                [&tree_icon](uint32_t, const ContentUse&, ContentCanvas& c) { return draw_icon_picture(tree_icon, c); },
                [](uint32_t) {
                    return ContentObjectMargin{1, 1, 1};
                },
                error))
            return false;
    }

    // The rest as the object writer makes them, but where the catalogue draws one of them.
    const auto catalogued_as = [&catalogued](const ObjectFileWriter& w) {
        for (const ContentObject& o : catalogued)
            if (o.m_Writer.Type() == w.Type() &&
                std::memcmp(o.m_Writer.FinalHeader().m_Identifier, w.FinalHeader().m_Identifier, 8) == 0)
                return true;
        return false;
    };
    // The park entrance is drawn; the ride objects are the roster's (its twister among them).
    for (size_t i = 0; i < set.size(); ++i) {
        if (int(i) == path_at || int(i) == tree_at || catalogued_as(set[i]) || set[i].Type() == OBJECT_TYPE_RIDE)
            continue;
        if (set[i].Type() == OBJECT_TYPE_PARK_ENTRANCE) {
            if (!content_build_park_entrance(set[i], objects, error))
                return false;
            continue;
        }
        if (int(i) == group_at && tree_group_drawn) {
            objects->push_back(std::move(tree_group));
            continue;
        }
        if (set[i].Type() == OBJECT_TYPE_WATER)
            set_water_images(set[i]);
        objects->push_back(ContentObject{set[i], ContentRecorder{}, {}, {}});
    }
    for (ContentObject& o : catalogued)
        objects->push_back(std::move(o));
    // Scenery seen zoomed out draws reductions of its own, as the land does.
    for (ContentObject& o : *objects)
        content_add_object_zoom_images(o);
    return true;
}
