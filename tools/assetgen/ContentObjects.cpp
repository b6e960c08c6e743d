#include "tools/assetgen/ContentObjects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/core/le_fields.h"
#include "game/map/small_scenery.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentRaster.h"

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

// A path deck over the box, flat or rising one land step towards `uphill` (-1 flat). Only
// its closed sides are outlined, so a run of path reads as one surface. A sloped deck
// joins its tiles at both ends and its sides follow the slope: it keeps the whole outline
// when any side is closed.
void draw_deck(ContentCanvas& canvas, const Extent& e, int uphill, const ContentMaterial& m, uint32_t seed, int open) {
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
    constexpr float IN = 0.5f;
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
    for (float t = 0; t <= length - 1.0f; t += 8.0f) {
        const float b = base_at(t + 0.5f);
        if (along_a)
            canvas.Box(e.m_A0 + t, e.m_B0, b, e.m_A0 + t + 1.5f, e.m_B1, b + height, m);
        else
            canvas.Box(e.m_A0, e.m_B0 + t, b, e.m_A1, e.m_B0 + t + 1.5f, b + height, m);
    }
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

bool draw_path_image(uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    const Extent e = extent_of(use);
    ContentMaterial tarmac;
    tarmac.m_Ramp = RAMP_GREY;
    tarmac.m_ShadeShift = 1;
    ContentMaterial queue;
    queue.m_Ramp = RAMP_GREY;
    queue.m_ShadeShift = -1;
    ContentMaterial wood;
    wood.m_Ramp = RAMP_EARTH;
    ContentMaterial rail;
    rail.m_Ramp = RAMP_GREY;
    rail.m_ShadeShift = 3;
    if (index < PATH_PREVIEW) {
        const bool is_queue = index >= PATH_QUEUE;
        const uint32_t offset = is_queue ? index - PATH_QUEUE : index;
        draw_deck(canvas, e, offset >= 16 && offset <= 19 ? int(offset - 16) : -1, is_queue ? queue : tarmac, index,
                  open_sides(use));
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
        // A banner pole with a pennant at the top.
        const float ca = (e.m_A0 + e.m_A1) * 0.5f, cb = (e.m_B0 + e.m_B1) * 0.5f;
        canvas.Box(ca - 1, cb - 1, e.m_Z0, ca + 1, cb + 1, e.m_Z1, rail);
        ContentMaterial flag;
        flag.m_Remap = true;
        canvas.Box(ca - 1.5f, cb - 1.5f, e.m_Z1 - 5, ca + 1.5f, cb + 1.5f, e.m_Z1, flag);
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
    if (index >= PATH_RAILS && index < PATH_BANNERS)
        return {2, 1, 1};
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

bool draw_tree(const TreeRecipe& tree, uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    if (index > 3)
        return false;
    const Extent e = extent_of(use);
    const float ca = (e.m_A0 + e.m_A1) * 0.5f, cb = (e.m_B0 + e.m_B1) * 0.5f;
    const float top = std::max(e.m_Z1, 8.0f);
    ContentMaterial trunk;
    trunk.m_Ramp = RAMP_EARTH;
    trunk.m_ShadeShift = -2;
    ContentMaterial leaves;
    leaves.m_Ramp = RAMP_GRASS;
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

// The drawn images of one object, by image; unrecorded ones stay a transparent pixel.
bool draw_object_images(ContentObject& object, uint32_t count,
                        const std::function<bool(uint32_t, const ContentUse&, ContentCanvas&)>& draw,
                        const std::function<ContentObjectMargin(uint32_t)>& margin, std::string* error) {
    std::vector<ObjectFileImage> images(count);
    object.m_Margins.assign(count, ContentObjectMargin{1, 1, 1});
    object.m_Pictures.assign(count, ContentPicture{});
    for (ObjectFileImage& image : images)
        image.m_Pixels = {0};
    char reason[160];
    for (const auto& [index, use] : object.m_Recorded.Uses()) {
        const char* id = object.m_Writer.Header().m_Identifier;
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
            use, [&](ContentCanvas& canvas) { return draw(i, u, canvas); }, &p, &drawn);
        SpriteDataWriter scratch;
        if (!drawn || p.m_Width == 0 ||
            !scratch.SetRle(0, p.m_Width, p.m_Height, p.m_XOffset, p.m_YOffset, p.m_Pixels.data())) {
            std::snprintf(reason, sizeof(reason), "object %.8s: image %u %s", id, unsigned(index),
                          drawn ? "could not be stored" : "has no recipe");
            *error = reason;
            return false;
        }
        const SpriteFileEntry& entry = scratch.Entry(0);
        ObjectFileImage& image = images[index];
        image.m_Width = entry.m_Width;
        image.m_Height = entry.m_Height;
        image.m_XOffset = entry.m_XOffset;
        image.m_YOffset = entry.m_YOffset;
        image.m_Flags = entry.m_Flags;
        image.m_Pixels = scratch.Data(0);
        object.m_Margins[index] = margin(index);
        object.m_Pictures[index] = std::move(p);
    }
    object.m_Writer.SetImages(images);
    return true;
}

int find(const std::vector<ObjectFileWriter>& set, int type) {
    for (size_t i = 0; i < set.size(); ++i)
        if (set[i].Type() == type)
            return int(i);
    return -1;
}

}  // namespace

bool content_build_objects(std::vector<ContentObject>* objects, std::string* error) {
    std::vector<ObjectFileWriter> set = object_file_standard_set();
    const int path_at = find(set, OBJECT_TYPE_FOOTPATH);
    const int tree_at = find(set, OBJECT_TYPE_SMALL_SCENERY);
    const int group_at = find(set, OBJECT_TYPE_SCENERY_GROUP);
    if (path_at < 0 || tree_at < 0 || group_at < 0) {
        *error = "the standard object set lacks a footpath, a small scenery item or a scenery group";
        return false;
    }
    objects->clear();

    // The footpath, recorded with its own record's flags and supports.
    {
        ContentObject path{set[size_t(path_at)], ContentRecorder{}, {}, {}};
        const std::vector<uint8_t>& record = path.m_Writer.Record();
        path.m_Recorded.SetRange(CONTENT_OBJECT_IMAGE_BASE, PATH_IMAGE_SPAN);
        content_record_footpath(path.m_Recorded, CONTENT_OBJECT_IMAGE_BASE, record[FOOTPATH_FLAGS],
                                record[FOOTPATH_SUPPORT_KIND]);
        // The previews the footpath tool and the object selection draw on their own.
        path.m_Recorded.SetHeight(0);
        for (uint32_t preview : {PATH_PREVIEW, PATH_PREVIEW_QUEUE})
            path.m_Recorded.Add(CONTENT_OBJECT_IMAGE_BASE + preview, 0, 0, 0, 32, 32, 1, 0, 0, 1);
        if (!path.m_Recorded.Conflicts().empty()) {
            *error = "object TARMAC: " + path.m_Recorded.Conflicts().front();
            return false;
        }
        if (!draw_object_images(path, PATH_IMAGE_SPAN, draw_path_image, path_margin, error))
            return false;
        objects->push_back(std::move(path));
    }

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

    // The rest as the object writer makes them.
    for (size_t i = 0; i < set.size(); ++i)
        if (int(i) != path_at && int(i) != tree_at)
            objects->push_back(ContentObject{set[i], ContentRecorder{}, {}, {}});
    return true;
}
