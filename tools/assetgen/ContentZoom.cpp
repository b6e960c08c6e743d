#include "tools/assetgen/ContentZoom.h"

#include "tools/assetgen/ContentModels.h"
#include "tools/assetgen/ContentObjects.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "game/map/plugin_types.h"
#include "game/paint/default_palette.h"
#include "game/paint/sprite_data_types.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_paint.h"

namespace {

int floor_div(int v, int d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

// ---- Colour classes ----------------------------------------------------------------------------------

// The ramp a palette index belongs to: 0-17 the twelve-shade ramps from 10, 18 the first
// remap colour, 19 and 20 the two water cycles, 21 the dark greys, 22 the neutral greys,
// 23 white; -1 transparent.
constexpr int CLASS_REMAP = 18;
constexpr int CLASS_WATER_1 = 19;
constexpr int CLASS_WATER_2 = 20;
constexpr int CLASS_COUNT = 24;

constexpr int class_of(int v) {
    if (v == 0)
        return -1;
    if (v < 10)
        return 21;
    if (v < 226)
        return (v - 10) / 12;
    if (v >= 230 && v < 235)
        return CLASS_WATER_1;
    if (v >= 235 && v < 240)
        return CLASS_WATER_2;
    if (v < 243)
        return 22;
    if (v < 255)
        return CLASS_REMAP;
    return 23;
}

struct ClassTable {
    int m_Class[256];
    std::vector<uint8_t> m_Members[CLASS_COUNT];
};

const ClassTable& classes() {
    static const ClassTable table = [] {
        ClassTable t{};
        for (int v = 0; v < 256; ++v) {
            t.m_Class[v] = class_of(v);
            if (t.m_Class[v] >= 0)
                t.m_Members[t.m_Class[v]].push_back(uint8_t(v));
        }
        return t;
    }();
    return table;
}

// The member of `cls` nearest to the mean colour (r, g, b) / n.
uint8_t nearest_in_class(int cls, int r, int g, int b, int n) {
    const ClassTable& t = classes();
    uint8_t best = t.m_Members[cls].front();
    long best_d = -1;
    for (uint8_t v : t.m_Members[cls]) {
        const DefaultPaletteColour& c = PALETTE_DEFAULT[v];
        const long dr = long(c.m_Red) * n - r, dg = long(c.m_Green) * n - g, db = long(c.m_Blue) * n - b;
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (best_d < 0 || d < best_d) {
            best = v;
            best_d = d;
        }
    }
    return best;
}

// Whether `count` pixels hold `least` of the waterline's colour: a bank's rim stays the one
// colour the water turns into wet sand (the mean of a rim and its stratum is another sand,
// which under water is only a bed), so the waterline runs on unbroken when zoomed out.
bool keeps_waterline(const uint8_t* px, int count, int least) {
    int n = 0;
    for (int i = 0; i < count; ++i)
        n += px[i] == CONTENT_WATERLINE;
    return n >= least;
}

// One block of four pixels (0 transparent; top left, top right, bottom left, bottom right) as one.
uint8_t reduce_block(const uint8_t* px, int count) {
    const ClassTable& t = classes();
    int opaque = 0;
    int per_class[CLASS_COUNT] = {};
    int first_class = -1;
    int r = 0, g = 0, b = 0;
    for (int i = 0; i < count; ++i) {
        if (px[i] == 0)
            continue;
        ++opaque;
        const int c = t.m_Class[px[i]];
        ++per_class[c];
        if (first_class < 0)
            first_class = c;
        const DefaultPaletteColour& col = PALETTE_DEFAULT[px[i]];
        r += col.m_Red;
        g += col.m_Green;
        b += col.m_Blue;
    }
    // The pixel the blitter samples keeps it: land drawn from pieces that meet without
    // a gap still meets without one at half size, chained or subsampled.
    if (opaque < 2 && px[2] == 0)
        return 0;
    // But a lone pixel of still water does not: the water's edge then falls on the same
    // pixels on all four sides, where on the side falling to the right it covered the land
    // behind the water at every step and broke the waterline of a bank into dots.
    if (opaque < 2 && first_class == CLASS_WATER_1)
        return 0;
    if (keeps_waterline(px, count, 2))
        return CONTENT_WATERLINE;
    int major = first_class;
    for (int c = 0; c < CLASS_COUNT; ++c)
        if (per_class[c] > per_class[major])
            major = c;
    if (major == CLASS_WATER_1 || major == CLASS_WATER_2) {
        // A cycle's index is a phase, not a shade: the most common one stays.
        uint8_t best = 0;
        int best_count = 0;
        for (int i = 0; i < count; ++i) {
            if (px[i] == 0 || t.m_Class[px[i]] != major)
                continue;
            int n = 0;
            for (int j = 0; j < count; ++j)
                n += px[j] == px[i];
            if (n > best_count) {
                best = px[i];
                best_count = n;
            }
        }
        return best;
    }
    return nearest_in_class(major, r, g, b, opaque);
}

// The colour of an n x n area of full-size pixels (rows top down) as reduce_block colours
// a block: 0 when none is opaque.
uint8_t reduce_area(const uint8_t* px, int n) {
    const ClassTable& t = classes();
    int per_class[CLASS_COUNT] = {};
    int count[256] = {};
    int opaque = 0, first_class = -1, r = 0, g = 0, b = 0;
    for (int i = 0; i < n * n; ++i) {
        if (px[i] == 0)
            continue;
        ++opaque;
        ++count[px[i]];
        const int c = t.m_Class[px[i]];
        ++per_class[c];
        if (first_class < 0)
            first_class = c;
        const DefaultPaletteColour& col = PALETTE_DEFAULT[px[i]];
        r += col.m_Red;
        g += col.m_Green;
        b += col.m_Blue;
    }
    if (opaque == 0)
        return 0;
    if (keeps_waterline(px, n * n, n))
        return CONTENT_WATERLINE;
    int major = first_class;
    for (int c = 0; c < CLASS_COUNT; ++c)
        if (per_class[c] > per_class[major])
            major = c;
    if (major == CLASS_WATER_1 || major == CLASS_WATER_2) {
        uint8_t best = 0;
        for (int v = 0; v < 256; ++v)
            if (t.m_Class[v] == major && count[v] > count[best])
                best = uint8_t(v);
        return best;
    }
    return nearest_in_class(major, r, g, b, opaque);
}

}  // namespace

ContentZoomSource content_zoom_reduce(const ContentZoomSource& image) {
    const ContentPicture& p = image.m_Picture;
    ContentZoomSource out;
    out.m_Index = image.m_Index;
    out.m_PhaseX = floor_div(image.m_PhaseX, 2);
    out.m_PhaseY = floor_div(image.m_PhaseY, 2);
    if (p.m_Width <= 0 || p.m_Height <= 0)
        return out;
    // The picture's corner on the screen, relative to the sprite point's grid.
    const int x0 = image.m_PhaseX + p.m_XOffset, y0 = image.m_PhaseY + p.m_YOffset;
    const int left = floor_div(x0, 2), top = floor_div(y0, 2);
    const int width = floor_div(x0 + p.m_Width - 1, 2) - left + 1;
    const int height = floor_div(y0 + p.m_Height - 1, 2) - top + 1;
    std::vector<uint8_t> pixels(size_t(width) * size_t(height), 0);
    const auto at = [&](int u, int v) -> uint8_t {
        return u >= 0 && v >= 0 && u < p.m_Width && v < p.m_Height
                   ? p.m_Pixels[size_t(v) * size_t(p.m_Width) + size_t(u)]
                   : 0;
    };
    // The full-size image and its corner on the screen, for the colours.
    const ContentZoomSource& full = image.m_Full != nullptr ? *image.m_Full : image;
    out.m_Level = image.m_Level + 1;
    out.m_Full = &full;
    const ContentPicture& f = full.m_Picture;
    const int fx0 = full.m_PhaseX + f.m_XOffset, fy0 = full.m_PhaseY + f.m_YOffset;
    const int n = 1 << out.m_Level;
    std::vector<uint8_t> under(size_t(n) * size_t(n));
    int x_min = width, y_min = height, x_max = -1, y_max = -1;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            const int u = 2 * (left + i) - x0, v = 2 * (top + j) - y0;
            const uint8_t block[4] = {at(u, v), at(u + 1, v), at(u, v + 1), at(u + 1, v + 1)};
            uint8_t c = reduce_block(block, 4);
            if (c != 0 && out.m_Level > 1) {
                // The full-size pixels the block covers, with the same bottom-left one.
                const int fu = (left + i) * n - fx0, fv = (top + j) * n - fy0;
                for (int dy = 0; dy < n; ++dy)
                    for (int dx = 0; dx < n; ++dx) {
                        const int uu = fu + dx, vv = fv + dy;
                        under[size_t(dy) * size_t(n) + size_t(dx)] =
                            uu >= 0 && vv >= 0 && uu < f.m_Width && vv < f.m_Height
                                ? f.m_Pixels[size_t(vv) * size_t(f.m_Width) + size_t(uu)]
                                : 0;
                    }
                const uint8_t whole = reduce_area(under.data(), n);
                if (whole != 0)
                    c = whole;
            }
            pixels[size_t(j) * size_t(width) + size_t(i)] = c;
            if (c != 0) {
                x_min = std::min(x_min, i);
                y_min = std::min(y_min, j);
                x_max = std::max(x_max, i);
                y_max = std::max(y_max, j);
            }
        }
    if (x_max < 0)
        return out;
    ContentPicture& q = out.m_Picture;
    q.m_Width = x_max - x_min + 1;
    q.m_Height = y_max - y_min + 1;
    q.m_XOffset = left + x_min - out.m_PhaseX;
    q.m_YOffset = top + y_min - out.m_PhaseY;
    q.m_Pixels.reserve(size_t(q.m_Width) * size_t(q.m_Height));
    for (int j = y_min; j <= y_max; ++j)
        for (int i = x_min; i <= x_max; ++i)
            q.m_Pixels.push_back(pixels[size_t(j) * size_t(width) + size_t(i)]);
    return out;
}

int content_zoom_fill_samples(ContentPicture& p, int level, int phase_x, int phase_y, const ContentZoomSource& r,
                              int* dropped) {
    const int steps = r.m_Level - level;
    if (steps <= 0 || r.m_Picture.m_Width == 0)
        return 0;
    const int s = 1 << steps;
    // The picture's corner on its own level's screen grid, and the reduction's.
    const int px = floor_div(phase_x, 1 << level), py = floor_div(phase_y, 1 << level);
    const int rx = floor_div(phase_x, 1 << r.m_Level), ry = floor_div(phase_y, 1 << r.m_Level);
    // A zoomed-out blitter samples, in each s x s cell of the screen, the cell's bottom row
    // and the column the picture's left edge puts on its grid.
    struct Sample {
        int m_X, m_Y;
        uint8_t m_Value;
    };
    std::vector<Sample> wanted;
    int left = 0, top = 0, right = p.m_Width, bottom = p.m_Height;
    const int edge = px + p.m_XOffset;
    const int e = ((edge % s) + s) % s;
    const ContentPicture& q = r.m_Picture;
    for (int j = 0; j < q.m_Height; ++j)
        for (int i = 0; i < q.m_Width; ++i) {
            const uint8_t v = q.m_Pixels[size_t(j) * size_t(q.m_Width) + size_t(i)];
            if (v == 0)
                continue;
            const int sx = (rx + q.m_XOffset + i) * s + e, sy = (ry + q.m_YOffset + j) * s + s - 1;
            const int u = sx - edge, w = sy - (py + p.m_YOffset);
            wanted.push_back({u, w, v});
            left = std::min(left, u);
            top = std::min(top, w);
            right = std::max(right, u + 1);
            bottom = std::max(bottom, w + 1);
        }
    if (wanted.empty())
        return 0;
    // Growing to the left keeps the edge's place on every grid: whole steps of eight.
    if (left < 0)
        left = -((-left + 7) / 8) * 8;
    if (p.m_Width == 0 || right - left > CONTENT_IMAGE_WIDTH_MAX) {
        left = 0;
        right = p.m_Width;
    }
    if (left != 0 || top != 0 || right != p.m_Width || bottom != p.m_Height) {
        const int width = right - left, height = bottom - top;
        std::vector<uint8_t> grown(size_t(width) * size_t(height), 0);
        for (int y = 0; y < p.m_Height; ++y)
            for (int x = 0; x < p.m_Width; ++x)
                grown[size_t(y - top) * size_t(width) + size_t(x - left)] =
                    p.m_Pixels[size_t(y) * size_t(p.m_Width) + size_t(x)];
        p.m_Pixels = std::move(grown);
        p.m_XOffset += left;
        p.m_YOffset += top;
        p.m_Width = width;
        p.m_Height = height;
    }
    int set = 0;
    for (const Sample& w : wanted) {
        const int u = w.m_X - left, v = w.m_Y - top;
        if (u < 0 || v < 0 || u >= p.m_Width || v >= p.m_Height) {
            if (dropped != nullptr)
                ++*dropped;
            continue;
        }
        uint8_t& px_value = p.m_Pixels[size_t(v) * size_t(p.m_Width) + size_t(u)];
        if (px_value == 0) {
            px_value = w.m_Value;
            ++set;
        }
    }
    return set;
}

int content_zoom_drop_strays(ContentPicture& p, const ContentPicture& own, int hug) {
    const auto mine = [&](int x, int y) {  // in `p`'s frame
        const int u = x + p.m_XOffset - own.m_XOffset, v = y + p.m_YOffset - own.m_YOffset;
        return u >= 0 && v >= 0 && u < own.m_Width && v < own.m_Height &&
               own.m_Pixels[size_t(v) * size_t(own.m_Width) + size_t(u)] != 0;
    };
    int dropped = 0;
    for (int y = 0; y < p.m_Height; ++y)
        for (int x = 0; x < p.m_Width; ++x) {
            uint8_t& v = p.m_Pixels[size_t(y) * size_t(p.m_Width) + size_t(x)];
            if (v == 0 || mine(x, y))
                continue;
            bool near = false;
            for (int dy = -hug; dy <= hug && !near; ++dy)
                for (int dx = -hug; dx <= hug && !near; ++dx)
                    near = mine(x + dx, y + dy);
            if (!near) {
                v = 0;
                ++dropped;
            }
        }
    return dropped;
}

void content_zoom_crop(ContentPicture& p) {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    if (!content_picture_opaque_box(p, &x0, &y0, &x1, &y1) ||
        (x0 == 0 && y0 == 0 && x1 == p.m_Width - 1 && y1 == p.m_Height - 1))
        return;
    // The left edge keeps its place on the eighth's grid: the blitter samples by it.
    x0 -= x0 % 8;
    const int width = x1 - x0 + 1, height = y1 - y0 + 1;
    std::vector<uint8_t> cropped(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        std::copy_n(p.m_Pixels.begin() + ptrdiff_t(y + y0) * p.m_Width + x0, width,
                    cropped.begin() + ptrdiff_t(y) * width);
    p.m_Pixels = std::move(cropped);
    p.m_XOffset += x0;
    p.m_YOffset += y0;
    p.m_Width = width;
    p.m_Height = height;
}

bool content_zoom_source_of(const SpriteDataWriter& writer, uint32_t index, ContentZoomSource* out) {
    const SpriteFileEntry& e = writer.Entry(index);
    const std::vector<uint8_t>& data = writer.Data(index);
    if (!(e.m_Flags & SPRITE_FLAG_RLE) || e.m_Width <= 0 || e.m_Height <= 0)
        return false;
    ContentPicture& p = out->m_Picture;
    p.m_Width = e.m_Width;
    p.m_Height = e.m_Height;
    p.m_XOffset = e.m_XOffset;
    p.m_YOffset = e.m_YOffset;
    p.m_Pixels.assign(size_t(p.m_Width) * size_t(p.m_Height), 0);
    for (int row = 0; row < p.m_Height; ++row) {
        if (size_t(row) * 2 + 1 >= data.size())
            return false;
        size_t at = size_t(data[size_t(row) * 2]) | size_t(data[size_t(row) * 2 + 1]) << 8;
        for (bool last = false; !last;) {
            if (at + 1 >= data.size())
                return false;
            const int count = data[at] & 0x7F;
            last = (data[at] & 0x80) != 0;
            const int column = data[at + 1];
            if (at + 2 + size_t(count) > data.size() || column + count > p.m_Width)
                return false;
            for (int k = 0; k < count; ++k)
                p.m_Pixels[size_t(row) * size_t(p.m_Width) + size_t(column + k)] = data[at + 2 + size_t(k)];
            at += 2 + size_t(count);
        }
    }
    out->m_Index = index;
    return true;
}

// ---- Slots ---------------------------------------------------------------------------------------------

std::vector<uint32_t> content_zoom_free_slots(const std::vector<uint32_t>& named) {
    std::vector<bool> taken(SPRITE_FILE_ENTRY_COUNT, true);
    const auto open = [&](uint32_t first, uint32_t last) {
        for (uint32_t i = first; i <= last; ++i)
            taken[i] = false;
    };
    open(0, 1531);
    open(4789, 4946);
    open(5146, 5234);
    open(5632, 5803);
    open(6444, 14256);
    // The person table's images, the item layers of its fixed sets included.
    for (int set = 0; set < PEEP_SPRITE_SET_COUNT; ++set)
        for (int group = 0; group < PEEP_ANIM_GROUP_COUNT; ++group) {
            const PeepAnimationGroup& g = peep_animation_group(set, group);
            int frames = 0;
            for (int step = 0; step < peep_animation_frame_count(set, group); ++step)
                frames = std::max(frames, int(peep_animation_frame(set, group, step)) + 1);
            for (uint32_t i = g.m_FirstImage; i < g.m_FirstImage + 4u * uint32_t(frames) && i < taken.size(); ++i)
                taken[i] = true;
        }
    for (uint32_t first : {10784u, 10848u, 11264u})
        for (uint32_t i = first; i < first + 32; ++i)
            taken[i] = true;
    for (uint32_t i : named)
        if (i < taken.size())
            taken[i] = true;
    std::vector<uint32_t> free;
    for (uint32_t i = 0; i < taken.size(); ++i)
        if (!taken[i])
            free.push_back(i);
    return free;
}

// ---- Chains --------------------------------------------------------------------------------------------

namespace {

// The supports' images (the fonts after them are no sources).
constexpr uint32_t SUPPORTS_FIRST = 3156, SUPPORTS_LAST = 3892;

// The image sets of each land style's ground, as the land painter picks them (styles 8-11
// share one set through colour maps).
constexpr uint32_t GROUND_NORMAL[] = {1947, 2118, 2517, 2574, 2346, 2403, 2232, 2175, 2289, 2061, 2004, 2460, 1985};

// Edge faces come first after the ground: both draw from the 1532 slots under the land's
// images, and a cliff zoomed out matters more than the tile marks and the grid, which are
// aids and come after the people. People come after the land: their halves first, then
// their quarters from the slots left, since the slots under the lowest of them are too few
// for both.
enum Priority {
    GROUND_SET,
    EDGE_FACES,
    WATER,
    TUNNELS,
    PARK_FENCES,
    PEOPLE,        // the person table's images and the item layers, drawn up to zoom 2
    OVERLAYS,      // the tile marks, an aid like the grid
    GROUND_OTHER,  // the grid sets
    OTHER,
    RIDE_ART,  // track, stations and entrances: by rank, a level at a time
    NONE,      // never drawn zoomed out
    PRIORITY_COUNT
};
constexpr const char* PRIORITY_NAMES[PRIORITY_COUNT] = {"ground sets", "edge faces", "water",    "tunnels",
                                                        "park fences", "people",     "overlays", "grid ground sets",
                                                        "others",      "ride art",   ""};

Priority priority_of(uint32_t index) {
    if (index >= 1947 && index <= 2630) {
        for (uint32_t base : GROUND_NORMAL)
            if (index >= base && index < base + 19)
                return GROUND_SET;
        // The sets come in threes (plain, grid, the grid over see-through land); the last is
        // an outline seen only with the land see-through: after the people.
        return (index - 1947) / 19 % 3 == 2 ? OTHER : GROUND_OTHER;
    }
    if (index >= 1607 && index <= 1610)
        return TUNNELS;
    if (index >= 1611 && index <= 1946)
        return (index - 1611) % 84 < 36 ? EDGE_FACES : TUNNELS;
    if (index >= 5083 && index <= 5092)
        return WATER;
    if ((index >= 2631 && index <= 2694) || (index >= 3075 && index <= 3131))
        return OVERLAYS;
    if (index >= 22911 && index <= 22916)
        return PARK_FENCES;
    if (index >= 6444 && index <= 14256)
        return PEOPLE;
    if (index >= 2695 && index <= 3074)
        return NONE;  // the grass tables serve zoom 0 only
    if (index >= 5804 && index <= 6443)
        return NONE;  // height markers likewise
    return OTHER;
}

// How far down a class's chains go: people are not drawn past zoom 2.
int deepest(Priority p) { return p == PEOPLE ? PEEP_PAINT_ZOOM_LIMIT : 3; }

int opaque_area(const ContentPicture& p) {
    return int(std::count_if(p.m_Pixels.begin(), p.m_Pixels.end(), [](uint8_t v) { return v != 0; }));
}

std::string key_of(const ContentZoomSource& s) {
    const ContentPicture& p = s.m_Picture;
    char head[64];
    std::snprintf(head, sizeof(head), "%d,%d,%d,%d,%d,%d:", s.m_PhaseX, s.m_PhaseY, p.m_XOffset, p.m_YOffset, p.m_Width,
                  p.m_Height);
    std::string key(head);
    key.append(p.m_Pixels.begin(), p.m_Pixels.end());
    return key;
}

}  // namespace

bool content_add_zoom_chains(SpriteDataWriter& writer, const std::vector<ContentZoomSource>& sources,
                             const std::vector<uint32_t>& named, ContentZoomReport* report, std::string* error) {
    const auto priority_of_source = [](const ContentZoomSource& s) {
        return s.m_RideArt ? RIDE_ART : priority_of(s.m_Index);
    };
    std::vector<const ContentZoomSource*> order;
    for (const ContentZoomSource& s : sources)
        if (priority_of_source(s) != NONE && s.m_Picture.m_Width > 0)
            order.push_back(&s);
    std::vector<int> areas(SPRITE_FILE_ENTRY_COUNT, 0);
    for (const ContentZoomSource* s : order)
        areas[s->m_Index] = opaque_area(s->m_Picture);
    std::stable_sort(order.begin(), order.end(), [&](const ContentZoomSource* a, const ContentZoomSource* b) {
        const Priority pa = priority_of_source(*a), pb = priority_of_source(*b);
        if (pa != pb)
            return pa < pb;
        if (pa == RIDE_ART && a->m_Rank != b->m_Rank)
            return a->m_Rank < b->m_Rank;
        if (pa == OTHER && areas[a->m_Index] != areas[b->m_Index])
            return areas[a->m_Index] > areas[b->m_Index];
        return a->m_Index < b->m_Index;
    });

    const std::vector<uint32_t> free_list = content_zoom_free_slots(named);
    std::set<uint32_t> free(free_list.begin(), free_list.end());
    const std::set<uint32_t> named_set(named.begin(), named.end());
    std::map<std::string, uint32_t> stored;              // a reduction's bytes and grid -> its lowest slot
    std::vector<int> depth(SPRITE_FILE_ENTRY_COUNT, 0);  // a stored reduction's chain length, itself included
    int chained[PRIORITY_COUNT] = {}, full[PRIORITY_COUNT] = {}, seen[PRIORITY_COUNT] = {};
    ContentZoomReport r;
    char reason[160];
    // Reductions stored fresh with their pictures: where a later round goes on.
    struct Fresh {
        uint32_t m_Slot;
        ContentZoomSource m_Image;
    };
    // Chains `start` down from its level `first` (1: its half size) to `last`.
    const auto chain = [&](const ContentZoomSource& start, int first, int last, std::vector<Fresh>* fresh) {
        uint32_t parent = start.m_Index;
        ContentZoomSource image = start;
        // Every level's colours come from the full-size pixels.
        image.m_Full = start.m_Full != nullptr ? start.m_Full : &start;
        std::vector<uint32_t> fresh_slots;
        int tail = 0;  // the levels a stored reduction already carries
        for (int level = first; level <= last; ++level) {
            ContentZoomSource half = content_zoom_reduce(image);
            if (half.m_Picture.m_Width == 0) {
                // A thin line gone at this size: drawing the last reduction subsampled
                // further out would stipple, so it stays out, as the box filter says.
                if (level > 1) {
                    SpriteFileEntry entry = writer.Entry(parent);
                    entry.m_Flags |= SPRITE_FLAG_NO_ZOOMED_OUT;
                    const std::vector<uint8_t> data = writer.Data(parent);
                    writer.SetRaw(parent, entry, data.data(), data.size());
                }
                break;
            }
            const std::string key = key_of(half);
            const auto known = stored.find(key);
            uint32_t slot = 0;
            if (known != stored.end() && known->second < parent) {
                slot = known->second;
                tail = depth[slot];
            } else {
                const auto below = free.lower_bound(parent);
                if (below == free.begin())
                    break;
                slot = *std::prev(below);
                if (named_set.count(slot) != 0 || slot >= parent) {
                    std::snprintf(reason, sizeof(reason), "zoom slot %u of image %u is not free", unsigned(slot),
                                  unsigned(start.m_Index));
                    *error = reason;
                    return false;
                }
                const ContentPicture& q = half.m_Picture;
                if (!writer.SetRle(slot, q.m_Width, q.m_Height, q.m_XOffset, q.m_YOffset, q.m_Pixels.data())) {
                    std::snprintf(reason, sizeof(reason), "zoom image of %u could not be stored in %u",
                                  unsigned(start.m_Index), unsigned(slot));
                    *error = reason;
                    return false;
                }
                free.erase(slot);
                if (known == stored.end() || slot < known->second)
                    stored[key] = slot;
                fresh_slots.push_back(slot);
                if (fresh) {
                    half.m_Index = slot;
                    half.m_Levels = start.m_Levels;
                    fresh->push_back({slot, half});
                }
                ++r.m_Stored;
            }
            SpriteFileEntry entry = writer.Entry(parent);
            entry.m_Flags |= SPRITE_FLAG_HAS_HALF_SIZE;
            entry.m_ZoomOffset = uint16_t(parent - slot);
            const std::vector<uint8_t> data = writer.Data(parent);
            writer.SetRaw(parent, entry, data.data(), data.size());
            if (tail > 0)
                break;
            parent = slot;
            image = half;
        }
        for (size_t i = 0; i < fresh_slots.size(); ++i)
            depth[fresh_slots[i]] = int(fresh_slots.size() - i) + tail;
        return true;
    };
    // People get their halves first and their quarters from the slots left: there are
    // not slots enough under the lowest of them for both.
    std::vector<Fresh> halves;
    const auto quarters = [&] {
        for (const Fresh& h : halves)
            if (!chain(h.m_Image, 2, h.m_Image.m_Levels, nullptr))
                return false;
        halves.clear();
        return true;
    };
    for (const ContentZoomSource* source : order) {
        const Priority pr = priority_of_source(*source);
        if (pr == RIDE_ART)
            continue;
        if (pr > PEOPLE && !halves.empty() && !quarters())
            return false;
        const bool person = pr == PEOPLE;
        if (!chain(*source, 1, person ? std::min(source->m_Levels, 1) : source->m_Levels, person ? &halves : nullptr))
            return false;
    }
    if (!quarters())
        return false;
    // Ride art: halves in rank order as far as the slots go, then quarters, then eighths.
    // Each keeps its last stored size; the sizes it got none of are drawn into that one for
    // the blitter's sampling, as are the supports' (which no slot lies low enough for).
    struct Tail {
        const ContentZoomSource* m_Source;
        ContentZoomSource m_Last;  // the last size stored (the source itself at level 0)
        uint32_t m_Slot;
        bool m_Done = false;  // gone at a size, or sharing another image's chain
    };
    std::vector<Tail> tails;
    for (const ContentZoomSource* source : order)
        if (priority_of_source(*source) == RIDE_ART ||
            (source->m_Index >= SUPPORTS_FIRST && source->m_Index <= SUPPORTS_LAST))
            tails.push_back({source, *source, source->m_Index});
    for (int level = 1; level <= 3; ++level)
        for (Tail& t : tails) {
            if (t.m_Done || !t.m_Source->m_RideArt || t.m_Last.m_Level != level - 1 || level > t.m_Source->m_Levels)
                continue;
            std::vector<Fresh> fresh;
            if (!chain(t.m_Last, level, level, &fresh))
                return false;
            if (!fresh.empty()) {
                t.m_Last = fresh.front().m_Image;
                t.m_Slot = fresh.front().m_Slot;
            } else if ((writer.Entry(t.m_Slot).m_Flags & (SPRITE_FLAG_HAS_HALF_SIZE | SPRITE_FLAG_NO_ZOOMED_OUT)) !=
                       0) {
                t.m_Done = true;
            }
        }
    for (Tail& t : tails) {
        if (t.m_Source->m_RideArt) {
            ++r.m_RideArt;
            ++r.m_RideArtLevels[std::clamp(t.m_Last.m_Level, 0, 3)];
        }
        if (t.m_Done || (writer.Entry(t.m_Slot).m_Flags & SPRITE_FLAG_NO_ZOOMED_OUT) != 0)
            continue;
        if (t.m_Source->m_Hug < 0 && t.m_Last.m_Level == 0)
            continue;
        // The deeper reductions, as deep as the image's uses agree on its screen phase.
        std::vector<ContentZoomSource> reductions;
        ContentZoomSource reduced = *t.m_Source;
        reduced.m_Full = t.m_Source;
        for (int level = 1; level <= t.m_Source->m_Levels; ++level) {
            reduced = content_zoom_reduce(reduced);
            if (level > t.m_Last.m_Level)
                reductions.push_back(reduced);
        }
        // The blitter samples the column of each cell its left edge puts there. A sample that
        // touches none of the picture's own pixels would stand beside it at full size as a stray
        // dot, so only those within the hug (a pixel, or the source's own wider one) are kept.
        // Of the eight places the left edge may take, the one that loses fewest samples, then
        // adds fewest pixels.
        const int hug = std::max(t.m_Source->m_Hug, 1);
        int dropped = 0;
        ContentPicture picture;
        int added = -1, lost_best = -1;
        for (int pad = 0; pad < 8; ++pad) {
            const ContentPicture& was = t.m_Last.m_Picture;
            if (was.m_Width + pad > CONTENT_IMAGE_WIDTH_MAX)
                break;
            ContentPicture p = was;
            if (pad > 0) {
                p.m_Width += pad;
                p.m_XOffset -= pad;
                p.m_Pixels.assign(size_t(p.m_Width) * size_t(p.m_Height), 0);
                for (int y = 0; y < was.m_Height; ++y)
                    std::copy_n(was.m_Pixels.begin() + ptrdiff_t(y) * was.m_Width, was.m_Width,
                                p.m_Pixels.begin() + ptrdiff_t(y) * p.m_Width + pad);
            }
            int lost = 0;
            int n = 0;
            for (const ContentZoomSource& r : reductions)
                n += content_zoom_fill_samples(p, t.m_Last.m_Level, t.m_Source->m_PhaseX, t.m_Source->m_PhaseY, r,
                                               &lost);
            const int strays = content_zoom_drop_strays(p, was, hug);
            n -= strays;
            if (added < 0 || strays < lost_best || (strays == lost_best && n < added)) {
                added = n;
                lost_best = strays;
                dropped = lost;
                picture = std::move(p);
            }
        }
        content_zoom_crop(picture);
        // An image with no size of its own left that cannot be drawn for the sampling either
        // would break up zoomed out: the build stops, naming it.
        if (dropped > 0) {
            std::snprintf(reason, sizeof(reason),
                          "zoom chains: image %u (ride type %d) has no free slot for its reductions and is too wide to "
                          "be drawn for the sampling (%d pixels)",
                          unsigned(t.m_Slot), t.m_Source->m_RideType, dropped);
            *error = reason;
            return false;
        }
        if (added <= 0)
            continue;
        SpriteFileEntry entry = writer.Entry(t.m_Slot);
        if (!writer.SetRle(t.m_Slot, picture.m_Width, picture.m_Height, picture.m_XOffset, picture.m_YOffset,
                           picture.m_Pixels.data())) {
            std::snprintf(reason, sizeof(reason), "image %u could not be stored drawn for sampling",
                          unsigned(t.m_Slot));
            *error = reason;
            return false;
        }
        const SpriteFileEntry drawn = writer.Entry(t.m_Slot);
        entry.m_Width = drawn.m_Width;
        entry.m_Height = drawn.m_Height;
        entry.m_XOffset = drawn.m_XOffset;
        entry.m_YOffset = drawn.m_YOffset;
        const std::vector<uint8_t> data = writer.Data(t.m_Slot);
        writer.SetRaw(t.m_Slot, entry, data.data(), data.size());
        r.m_SamplePixels += uint32_t(added);
        ++r.m_SampledImages;
    }
    for (const ContentZoomSource* source : order) {
        const Priority pr = priority_of_source(*source);
        ++seen[pr];
        int levels = 0;
        for (uint32_t at = source->m_Index; writer.Entry(at).m_Flags & SPRITE_FLAG_HAS_HALF_SIZE; ++levels)
            at -= writer.Entry(at).m_ZoomOffset;
        if (levels > 0) {
            ++chained[pr];
            ++r.m_Chained;
        }
        if (levels >= deepest(pr))
            ++full[pr];
    }
    for (int p = 0; p < NONE; ++p) {
        if (seen[p] == 0)
            continue;
        char line[160];
        std::snprintf(line, sizeof(line), "zoom chains: %s: %d of %d images chained, %d to the %s size",
                      PRIORITY_NAMES[p], chained[p], seen[p], full[p],
                      deepest(Priority(p)) == 2 ? "quarter" : "eighth");
        r.m_Lines.emplace_back(line);
    }
    char line[200];
    std::snprintf(line, sizeof(line), "zoom chains: %u reduced images stored in %zu free slots, %zu left",
                  unsigned(r.m_Stored), free_list.size(), free.size());
    r.m_Lines.emplace_back(line);
    std::snprintf(line, sizeof(line),
                  "zoom chains: ride art: %u images, %u with a half of their own, %u a quarter, %u an eighth; %u "
                  "images drawn for the blitter's sampling (%u pixels)",
                  unsigned(r.m_RideArt), unsigned(r.m_RideArtLevels[1] + r.m_RideArtLevels[2] + r.m_RideArtLevels[3]),
                  unsigned(r.m_RideArtLevels[2] + r.m_RideArtLevels[3]), unsigned(r.m_RideArtLevels[3]),
                  unsigned(r.m_SampledImages), unsigned(r.m_SamplePixels));
    r.m_Lines.emplace_back(line);
    if (report)
        *report = r;
    return true;
}

namespace {

// A stored object image as a picture: run-length rows or a plain bitmap; false for data that
// does not hold together.
bool object_picture(const ObjectFileImage& image, ContentPicture* out) {
    const int w = image.m_Width, h = image.m_Height;
    if (w <= 0 || h <= 0)
        return false;
    ContentPicture& p = *out;
    p.m_XOffset = image.m_XOffset;
    p.m_YOffset = image.m_YOffset;
    p.m_Width = w;
    p.m_Height = h;
    p.m_Pixels.assign(size_t(w) * size_t(h), 0);
    const std::vector<uint8_t>& d = image.m_Pixels;
    if (image.m_Flags & SPRITE_FLAG_BITMAP) {
        if (d.size() < p.m_Pixels.size())
            return false;
        std::copy(d.begin(), d.begin() + std::ptrdiff_t(p.m_Pixels.size()), p.m_Pixels.begin());
        return true;
    }
    if (!(image.m_Flags & SPRITE_FLAG_RLE) || d.size() < size_t(h) * 2)
        return false;
    for (int r = 0; r < h; ++r) {
        size_t pos = size_t(d[size_t(r) * 2]) | size_t(d[size_t(r) * 2 + 1]) << 8;
        for (;;) {
            if (pos + 2 > d.size())
                return false;
            const uint8_t head = d[pos];
            const int column = d[pos + 1];
            const int n = head & SPRITE_RLE_LENGTH_MASK;
            pos += 2;
            if (pos + size_t(n) > d.size() || column + n > w)
                return false;
            std::copy(d.begin() + std::ptrdiff_t(pos), d.begin() + std::ptrdiff_t(pos + size_t(n)),
                      p.m_Pixels.begin() + std::ptrdiff_t(size_t(r) * size_t(w) + size_t(column)));
            pos += size_t(n);
            if (head & SPRITE_RLE_LAST_RUN)
                break;
        }
    }
    return true;
}

bool zoomed_type(int type) {
    return type == OBJECT_TYPE_SMALL_SCENERY || type == OBJECT_TYPE_LARGE_SCENERY || type == OBJECT_TYPE_WALL ||
           type == OBJECT_TYPE_PATH_ADDITION || type == OBJECT_TYPE_FOOTPATH || type == OBJECT_TYPE_BANNER;
}

}  // namespace

namespace {

// Block (bx, by) of `p` (its corner at screen (x0, y0)) on the grid of n x n screen pixels: how
// many of its pixels are opaque, and their colour as one.
struct RideBlock {
    int m_Count = 0;
    uint8_t m_Colour = 0;
};

RideBlock ride_block(const ContentPicture& p, int x0, int y0, int bx, int by, int n, std::vector<uint8_t>& under) {
    under.assign(size_t(n) * size_t(n), 0);
    RideBlock b;
    for (int dy = 0; dy < n; ++dy)
        for (int dx = 0; dx < n; ++dx) {
            const int u = bx * n + dx - x0, v = by * n + dy - y0;
            if (u < 0 || v < 0 || u >= p.m_Width || v >= p.m_Height)
                continue;
            const uint8_t c = p.m_Pixels[size_t(v) * size_t(p.m_Width) + size_t(u)];
            under[size_t(dy) * size_t(n) + size_t(dx)] = c;
            b.m_Count += c != 0;
        }
    if (b.m_Count > 0)
        b.m_Colour = reduce_area(under.data(), n);
    return b;
}

// Whether clearing (x, y) of `mask` (w x h, 1 opaque) keeps its neighbours' 8-connected
// pieces as they were: exactly one piece round it, and none of the background shut in.
bool ride_block_simple(const std::vector<uint8_t>& mask, int w, int h, int x, int y) {
    // The ring from east, counter-clockwise.
    constexpr int DX[8] = {1, 1, 0, -1, -1, -1, 0, 1}, DY[8] = {0, -1, -1, -1, 0, 1, 1, 1};
    int ring[9];
    for (int k = 0; k < 8; ++k) {
        const int u = x + DX[k], v = y + DY[k];
        ring[k] = u >= 0 && v >= 0 && u < w && v < h && mask[size_t(v) * size_t(w) + size_t(u)] != 0;
    }
    ring[8] = ring[0];
    // The connectivity number for 8-connected pictures: 1 for a simple pixel.
    int n = 0;
    for (int k = 0; k < 8; k += 2) {
        const int a = 1 - ring[k], b = 1 - ring[k + 1], c = 1 - ring[(k + 2) % 8];
        n += a - a * b * c;
    }
    return n == 1;
}

}  // namespace

ContentPicture content_zoom_reduce_ride(const ContentPicture& p, int phase_x, int phase_y, int level) {
    ContentPicture out;
    if (p.m_Width <= 0 || p.m_Height <= 0 || level < 1 || level > 3)
        return out;
    const int n = 1 << level;
    const int x0 = phase_x + p.m_XOffset, y0 = phase_y + p.m_YOffset;
    const int left = floor_div(x0, n), top = floor_div(y0, n);
    const int width = floor_div(x0 + p.m_Width - 1, n) - left + 1;
    const int height = floor_div(y0 + p.m_Height - 1, n) - top + 1;
    std::vector<RideBlock> blocks(size_t(width) * size_t(height));
    std::vector<uint8_t> mask(blocks.size(), 0), under;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            const size_t at = size_t(j) * size_t(width) + size_t(i);
            blocks[at] = ride_block(p, x0, y0, left + i, top + j, n, under);
            mask[at] = blocks[at].m_Count > 0;
        }
    // Blocks at least a quarter covered stand; within each piece of what the picture touches
    // at all, the shortest lines of touched blocks join them again (a spoke or rail that thins
    // out between two solid parts stays drawn), and a piece with no such block (a line finer
    // than a block all along) is thinned to a line: an edge loses its fringe, a wheel keeps the
    // gaps between its spokes, and nothing breaks up into dots.
    const int solid = std::max(2, n * n / 4);
    const size_t count = blocks.size();
    const auto neighbours_of = [&](size_t at, auto&& visit) {
        const int x = int(at % size_t(width)), y = int(at / size_t(width));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int u = x + dx, v = y + dy;
                if ((dx != 0 || dy != 0) && u >= 0 && v >= 0 && u < width && v < height)
                    visit(size_t(v) * size_t(width) + size_t(u));
            }
    };
    // The touched pieces, and the solid pieces within them.
    std::vector<int> piece(count, -1), part(count, -1);
    std::vector<int> piece_solid, piece_total;
    int parts = 0;
    std::vector<size_t> queue;
    for (size_t seed = 0; seed < count; ++seed) {
        if (!mask[seed] || piece[seed] >= 0)
            continue;
        const int id = int(piece_solid.size());
        piece_solid.push_back(0);
        piece_total.push_back(0);
        queue.assign(1, seed);
        piece[seed] = id;
        for (size_t q = 0; q < queue.size(); ++q) {
            const size_t at = queue[q];
            piece_total[size_t(id)] += blocks[at].m_Count;
            piece_solid[size_t(id)] += blocks[at].m_Count >= solid;
            neighbours_of(at, [&](size_t v) {
                if (mask[v] && piece[v] < 0) {
                    piece[v] = id;
                    queue.push_back(v);
                }
            });
        }
    }
    for (size_t seed = 0; seed < count; ++seed) {
        if (!mask[seed] || blocks[seed].m_Count < solid || part[seed] >= 0)
            continue;
        queue.assign(1, seed);
        part[seed] = parts;
        for (size_t q = 0; q < queue.size(); ++q)
            neighbours_of(queue[q], [&](size_t v) {
                if (mask[v] && blocks[v].m_Count >= solid && part[v] < 0) {
                    part[v] = parts;
                    queue.push_back(v);
                }
            });
        ++parts;
    }
    // The solid parts grow through the touched blocks at once; where two fronts meet, the
    // meeting joins their parts. The cheapest joins that link every part of a piece are drawn.
    std::vector<int> from(count, -1), dist(count, -1);
    std::vector<size_t> back(count, 0);
    queue.clear();
    for (size_t at = 0; at < count; ++at)
        if (part[at] >= 0) {
            from[at] = part[at];
            dist[at] = 0;
            back[at] = at;
            queue.push_back(at);
        }
    struct Join {
        int m_Cost;
        int m_A, m_B;
        size_t m_U, m_V;
    };
    std::map<std::pair<int, int>, Join> joins;
    for (size_t q = 0; q < queue.size(); ++q) {
        const size_t at = queue[q];
        neighbours_of(at, [&](size_t v) {
            if (!mask[v])
                return;
            if (from[v] < 0) {
                from[v] = from[at];
                dist[v] = dist[at] + 1;
                back[v] = at;
                queue.push_back(v);
            } else if (from[v] != from[at]) {
                const int a = std::min(from[at], from[v]), b = std::max(from[at], from[v]);
                const Join j{dist[at] + dist[v] + 1, a, b, at, v};
                const auto it = joins.find({a, b});
                if (it == joins.end() || j.m_Cost < it->second.m_Cost)
                    joins[{a, b}] = j;
            }
        });
    }
    std::vector<Join> order;
    for (const auto& [key, j] : joins)
        order.push_back(j);
    std::stable_sort(order.begin(), order.end(), [](const Join& a, const Join& b) { return a.m_Cost < b.m_Cost; });
    std::vector<int> leader(static_cast<size_t>(parts));
    for (int k = 0; k < parts; ++k)
        leader[size_t(k)] = k;
    const auto find = [&](int k) {
        while (leader[size_t(k)] != k)
            k = leader[size_t(k)] = leader[size_t(leader[size_t(k)])];
        return k;
    };
    std::vector<uint8_t> kept(count, 0);
    for (size_t at = 0; at < count; ++at)
        kept[at] = part[at] >= 0;
    for (const Join& j : order) {
        const int a = find(j.m_A), b = find(j.m_B);
        if (a == b)
            continue;
        leader[size_t(b)] = a;
        for (size_t at : {j.m_U, j.m_V})
            for (;;) {
                kept[at] = 1;
                if (back[at] == at)
                    break;
                at = back[at];
            }
    }
    // Pieces with no solid block: thinned, lightest first, where that parts nothing and ends no
    // line; one lighter than a block's row goes.
    std::vector<size_t> light;
    for (size_t at = 0; at < count; ++at)
        if (mask[at] && piece_solid[size_t(piece[at])] == 0) {
            if (piece_total[size_t(piece[at])] < n)
                mask[at] = 0;
            else
                light.push_back(at);
        }
    std::stable_sort(light.begin(), light.end(),
                     [&](size_t a, size_t b) { return blocks[a].m_Count < blocks[b].m_Count; });
    for (int pass = 0; pass < 2; ++pass)
        for (size_t at : light) {
            if (!mask[at])
                continue;
            int around = 0;
            neighbours_of(at, [&](size_t v) { around += mask[v] != 0; });
            const int x = int(at % size_t(width)), y = int(at / size_t(width));
            if (around > 1 && ride_block_simple(mask, width, height, x, y))
                mask[at] = 0;
        }
    for (size_t at = 0; at < count; ++at)
        if (mask[at] && piece_solid[size_t(piece[at])] > 0)
            mask[at] = kept[at];
    int x_min = width, y_min = height, x_max = -1, y_max = -1;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            if (mask[size_t(j) * size_t(width) + size_t(i)]) {
                x_min = std::min(x_min, i);
                y_min = std::min(y_min, j);
                x_max = std::max(x_max, i);
                y_max = std::max(y_max, j);
            }
    if (x_max < 0)
        return out;
    out.m_Width = x_max - x_min + 1;
    out.m_Height = y_max - y_min + 1;
    out.m_XOffset = left + x_min - floor_div(phase_x, n);
    out.m_YOffset = top + y_min - floor_div(phase_y, n);
    out.m_Pixels.reserve(size_t(out.m_Width) * size_t(out.m_Height));
    for (int j = y_min; j <= y_max; ++j)
        for (int i = x_min; i <= x_max; ++i) {
            const size_t at = size_t(j) * size_t(width) + size_t(i);
            out.m_Pixels.push_back(mask[at] ? blocks[at].m_Colour : 0);
        }
    return out;
}

namespace {

// Reductions by level 1-3, each with the image or reduction it halves (level 1: the image's
// index in the table; deeper: the index in the level above), laid out under the object's
// images: eighths, quarters, halves, then the object's own, each below what it halves.
struct ZoomReduction {
    ObjectFileImage m_Stored;
    uint32_t m_Above;
};

// `shared`: images (by index) drawn zoomed out by the half of another, by its place among the halves.
uint32_t lay_zoom_images(ObjectFileWriter& writer, const std::vector<ZoomReduction> (&levels)[4],
                         const std::vector<std::pair<uint32_t, uint32_t>>& shared = {}) {
    std::vector<ObjectFileImage>& images = writer.Images();
    const uint32_t n3 = uint32_t(levels[3].size()), n2 = uint32_t(levels[2].size());
    const uint32_t n1 = uint32_t(levels[1].size());
    const uint32_t start[4] = {n3 + n2 + n1, n3 + n2, n3, 0};
    std::vector<ObjectFileImage> zoom;
    zoom.reserve(n1 + n2 + n3);
    for (int level = 3; level >= 1; --level)
        for (const ZoomReduction& r : levels[level])
            zoom.push_back(r.m_Stored);
    for (int level = 1; level <= 3; ++level)
        for (uint32_t k = 0; k < uint32_t(levels[level].size()); ++k) {
            const uint32_t at = start[level] + k;
            const uint32_t above = start[level - 1] + levels[level][k].m_Above;
            ObjectFileImage& up = level == 1 ? images[levels[level][k].m_Above] : zoom[above];
            // A link stores its step in 16 bits: one farther leaves the image sampled.
            if (above - at > 0xFFFF)
                continue;
            up.m_Flags = uint16_t(up.m_Flags | SPRITE_FLAG_HAS_HALF_SIZE);
            up.m_ZoomOffset = uint16_t(above - at);
        }
    for (const auto& [index, half] : shared) {
        const uint32_t step = start[0] + index - (start[1] + half);
        if (step > 0xFFFF)
            continue;
        images[index].m_Flags = uint16_t(images[index].m_Flags | SPRITE_FLAG_HAS_HALF_SIZE);
        images[index].m_ZoomOffset = uint16_t(step);
    }
    writer.SetZoomImages(zoom);
    return n1 + n2 + n3;
}

}  // namespace

uint32_t content_add_ride_object_zoom_images(ContentObject& object, bool on_zoom_grid) {
    ObjectFileWriter& writer = object.m_Writer;
    if (writer.Type() != OBJECT_TYPE_RIDE)
        return 0;
    std::vector<ObjectFileImage>& images = writer.Images();
    std::vector<ZoomReduction> levels[4];
    // A picture met twice (at the same phase) shares its first one's chain.
    std::map<std::string, uint32_t> chained;  // -> its half's place among the halves (none: UINT32_MAX)
    std::vector<std::pair<uint32_t, uint32_t>> shared;
    const auto& uses = object.m_Recorded.Uses();
    // Past the three previews, which only the windows draw, at full size.
    for (uint32_t index = CONTENT_RIDE_OBJECT_PREVIEWS; index < images.size(); ++index) {
        ContentPicture full;
        if (!object_picture(images[index], &full) || full.m_Width * full.m_Height < 4)
            continue;
        // A car is drawn with its sprite point on the zoomed-out grid, so any phase is its own;
        // it gets a half only: its riders are drawn up to zoom 1, the car itself to zoom 2
        // (sampled from the half there), and cars hold most of a ride set's images, which
        // share the sprite table with every other object loaded. Pieces the track painters
        // place take the phase of their uses, as deep as they agree.
        int phase_x = 0, phase_y = 0, depth = on_zoom_grid ? 1 : 3;
        if (!on_zoom_grid) {
            const auto use = uses.find(index);
            if (use == uses.end())
                continue;
            phase_x = use->second.m_PhaseX;
            phase_y = use->second.m_PhaseY;
            depth = std::clamp(int(use->second.m_PhaseBits), 0, 3);
        }
        if (depth == 0)
            continue;
        ContentZoomSource key_source;
        key_source.m_PhaseX = phase_x;
        key_source.m_PhaseY = phase_y;
        key_source.m_Picture = full;
        const std::string key = std::to_string(depth) + "/" + key_of(key_source);
        const auto seen = chained.find(key);
        if (seen != chained.end()) {
            if (seen->second != UINT32_MAX)
                shared.emplace_back(index, seen->second);
            continue;
        }
        const uint32_t half = uint32_t(levels[1].size());
        uint32_t above_at = index;
        for (int level = 1; level <= depth; ++level) {
            const ContentPicture reduced = content_zoom_reduce_ride(full, phase_x, phase_y, level);
            ZoomReduction r;
            if (reduced.m_Width == 0 || !content_store_object_image(reduced, &r.m_Stored))
                break;
            r.m_Above = above_at;
            above_at = uint32_t(levels[level].size());
            levels[level].push_back(std::move(r));
        }
        chained.emplace(key, uint32_t(levels[1].size()) > half ? half : UINT32_MAX);
    }
    return lay_zoom_images(writer, levels, shared);
}

bool content_object_zoomed_picture(const ObjectFileWriter& writer, uint32_t index, int zoom, ContentPicture* out,
                                   int* step) {
    const std::vector<ObjectFileImage>& own = writer.Images();
    const std::vector<ObjectFileImage>& reduced = writer.ZoomImages();
    if (index >= own.size())
        return false;
    // The loader lays the zoom table out first, the object's own images after it.
    const uint32_t first = uint32_t(reduced.size());
    uint32_t at = first + index;
    const auto image = [&](uint32_t i) -> const ObjectFileImage& { return i < first ? reduced[i] : own[i - first]; };
    for (; zoom > 0 && (image(at).m_Flags & SPRITE_FLAG_HAS_HALF_SIZE) && image(at).m_ZoomOffset != 0 &&
           image(at).m_ZoomOffset <= at;
         --zoom)
        at -= image(at).m_ZoomOffset;
    *step = 1 << zoom;
    return object_picture(image(at), out);
}

uint32_t content_add_object_zoom_images(ContentObject& object) {
    ObjectFileWriter& writer = object.m_Writer;
    if (!zoomed_type(writer.Type()))
        return 0;
    // A lettered sign's table starts with its glyphs, which its recorded uses do not count.
    if (writer.Type() == OBJECT_TYPE_LARGE_SCENERY &&
        (writer.Record()[LARGE_SCENERY_FLAGS] & LARGE_SCENERY_FLAG_LETTERING))
        return 0;
    std::vector<ObjectFileImage>& images = writer.Images();
    // By level 1-3: the reductions in image order, each with the image or reduction above it
    // (level 1: the image's index in the table; deeper: the index in the level above).
    std::vector<ZoomReduction> levels[4];
    for (const auto& [index, use] : object.m_Recorded.Uses()) {
        if (index >= images.size())
            continue;
        ContentZoomSource full;
        full.m_Index = index;
        if (!object_picture(images[index], &full.m_Picture))
            continue;
        const auto opaque = [](const ContentPicture& p) {
            return std::count_if(p.m_Pixels.begin(), p.m_Pixels.end(), [](uint8_t c) { return c != 0; });
        };
        const double area = double(opaque(full.m_Picture));
        full.m_PhaseX = use.m_PhaseX;
        full.m_PhaseY = use.m_PhaseY;
        // Level n lands alike at every use when the uses agree on n low bits of the phase.
        const int depth = std::clamp(int(use.m_PhaseBits), 0, 3);
        ContentZoomSource above = full;
        uint32_t above_at = index;
        for (int level = 1; level <= depth; ++level) {
            ContentZoomSource reduced = content_zoom_reduce(above);
            reduced.m_Full = &full;
            ZoomReduction r;
            // A reduction covering far more or less than its share of the full size (a small
            // tree grown by the blocks' rounding) is left to the sampling of the level above.
            const double share = double(opaque(reduced.m_Picture)) * double(1 << (2 * level)) / area;
            if (reduced.m_Picture.m_Width == 0 || share < 0.6 || share > 1.4 ||
                !content_store_object_image(reduced.m_Picture, &r.m_Stored))
                break;
            r.m_Above = above_at;
            above_at = uint32_t(levels[level].size());
            levels[level].push_back(std::move(r));
            above = std::move(reduced);
            above.m_Full = &full;
        }
    }
    return lay_zoom_images(writer, levels);
}
