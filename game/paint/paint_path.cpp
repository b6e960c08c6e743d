// The footpath painter and the queue banner's tile animation.
#include "game/paint/paint_path.h"

#include <cstdio>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/font.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/scrolling_text.h"
#include "game/core/window_update.h"
#include "game/files/track_design_scenery.h"
#include "game/map/map.h"
#include "game/map/marked_elements.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_scenery.h"
#include "game/paint/paint_session.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_surface.h"
#include "game/paint/paint_tunnels.h"
#include "game/paint/view_render.h"
#include "game/rides/ride_table.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

// Draws one footpath element with its surface, railings, addition, queue banner, tunnels and
// supports, and repaints the banner's tile as its text scrolls. paint_path_element fills s_Path
// with the colours, the object's images and the flush state, and the other painters read them from
// there. The railing and support functions therefore give the right images only after s_Path has
// been filled for the same element. Supports are drawn before the element raises the general
// support height and blocks its segments. footpath_animation_handler works apart from this state
// and looks at the map directly.
constexpr int TEXT_BYTES = 256;
// The surface offsets of ordinary paths run from 0 to 50, so the queue surfaces start right after
// them.
constexpr uint32_t QUEUE_SURFACES = 51;
constexpr uint8_t OBJECT_FLAG_METAL_FEET = 0x01;
constexpr uint8_t OBJECT_FLAG_SURFACE_OVER_UNDERLAY = 0x02;
constexpr uint8_t BROKEN_BIT = 0x20;  // byte 1: the addition is broken (its broken image)

// What the painter reads of the element's footpath object.
struct PathObject {
    uint32_t m_Surface;
    uint32_t m_Support;
    // Chooses the support painter and also the underlay images: the metal and wooden sets lie at
    // different offsets from m_Support.
    bool m_Metal;
    uint8_t m_Flags;
    uint8_t m_ScrollMode;
};

// The element being painted and what its painters share.
struct PathPaint {
    const TileElement* m_Element;
    PathObject m_Object;
    // A colour word that is ORed into the image numbers; 0 leaves the normal colours. A value
    // other than 0 also keeps the ride's name off the queue banner.
    uint32_t m_PathColour;
    uint32_t m_AdditionColour;
    // True when the path lies directly on land of the same height and slope. It then needs no
    // underlay, a flat ordinary path gets no railings, and an ordinary path blocks fewer support
    // segments.
    bool m_Flush;
};

PathPaint s_Path;
// Indexed by the slot's low four bits, so slots 16 apart share one entry and the second of them to
// be missing is not logged.
bool s_MissingLogged[16];

// Fails when the slot has no data or its record is shorter than a footpath record, which keeps the
// fixed-offset reads below inside the data. On failure the output is left untouched and the caller
// draws nothing.
bool read_object(int slot, PathObject* out) {
    const uint8_t* d = plugin_slot_data(OBJECT_TYPE_FOOTPATH, slot);
    if (d == nullptr || plugin_slot_length(OBJECT_TYPE_FOOTPATH, slot) < OBJECT_RECORD_BYTES[OBJECT_TYPE_FOOTPATH]) {
        if (!s_MissingLogged[slot & 15]) {
            s_MissingLogged[slot & 15] = true;
            engine_log("Footpath painter: no footpath object in slot %d, not drawn", slot);
        }
        return false;
    }
    out->m_Surface = read_le32(d + FOOTPATH_FIRST_IMAGE);
    out->m_Support = read_le32(d + FOOTPATH_SECOND_IMAGE);
    out->m_Metal = d[FOOTPATH_SUPPORT_KIND] != 0;
    out->m_Flags = d[FOOTPATH_FLAGS];
    out->m_ScrollMode = d[FOOTPATH_QUEUE_SCROLL_MODE];
    return true;
}

struct PathBox {
    uint8_t m_X, m_Y, m_LengthX, m_LengthY;
};
// Indexed by the edge mask as seen from the view. A closed side stays 3 units inside the tile, and
// a connected one reaches the tile's border: bit 0 opens the low x side, bit 1 the high y side,
// bit 2 the high x side and bit 3 the low y side. Mask 5 thus gives x 0 to 32 and y 3 to 29.
constexpr PathBox PATH_BOXES[16] = {
    {3, 3, 26, 26}, {0, 3, 29, 26}, {3, 3, 26, 29}, {0, 3, 29, 29}, {3, 3, 29, 26}, {0, 3, 32, 26},
    {3, 3, 29, 29}, {0, 3, 32, 29}, {3, 0, 26, 29}, {0, 0, 29, 29}, {3, 0, 26, 32}, {0, 0, 29, 32},
    {3, 0, 29, 29}, {0, 0, 32, 29}, {3, 0, 29, 32}, {0, 0, 32, 32},
};
// The land slope that fits a sloped path, by the path's slope direction. Both are map values, so
// the view rotation must not be added to this index.
constexpr uint8_t FLUSH_SLOPES[4] = {12, 9, 3, 6};
// For each view direction, the x and y of the boxes of the banner's two sprites, which stand at
// the two ends of one tile side.
constexpr int BANNER_BOXES[4][2][2] = {{{1, 2}, {1, 29}}, {{2, 32}, {29, 32}}, {{32, 2}, {32, 29}}, {{2, 1}, {29, 1}}};
// Where the ride's name stands on the two banners facing the viewer (d 1 and 2), as sprite
// offsets: the text image reaches 64 columns right of its point and the view paints a tile
// only within its own width, so the +y side's stands at the tile's top corner and the +x
// side's at the tile's left edge (the paths' lines for the two start at the same rows), each
// placed so the name's eight rows lie on the banner's plate.
constexpr int BANNER_TEXT_OFFSETS[4][2] = {{0, 0}, {-2, -2}, {21, -11}, {0, 0}};

// Picks the flat surface image from the edge and corner masks. A corner matters only where both
// edges beside it are connected: corner bit 0 lies between edges 0 and 1, so edges 3 with corner 1
// gives 20. Offsets 16 to 19 are left to slopes. Edges 15 with corners 9 gives 44, and a corner
// mask with no image of its own falls back to the plain edge image.
uint32_t surface_offset(int e, int c) {
    switch (e) {
    case 3: return c == 1 ? 20 : 3;
    case 6: return c == 2 ? 21 : 6;
    case 7: return c == 1 ? 22 : c == 2 ? 23 : c == 3 ? 24 : 7;
    case 9: return c == 8 ? 25 : 9;
    case 11: return c == 1 ? 26 : c == 8 ? 27 : c == 9 ? 28 : 11;
    case 12: return c == 4 ? 29 : 12;
    case 13: return c == 4 ? 30 : c == 8 ? 31 : c == 12 ? 32 : 13;
    case 14: return c == 2 ? 33 : c == 4 ? 34 : c == 6 ? 35 : 14;
    case 15: return c == 0 ? 15 : 35u + uint32_t(c);
    default: return uint32_t(e);
    }
}

// The one choice serves both the wooden supports and the flat underlay drawn with them, so the two
// stay matched.
uint32_t support_variant(int e) {
    switch (e) {
    case 2:
    case 6:
    case 8:
    case 9:
    case 10:
    case 11:
    case 14: return 1;
    default: return 0;
    }
}

// Turns a mask of four sides with the view: bits 9 at rotation 1 become 18 | 1, cut to 3. The
// input must lie within 0 to 15, since higher bits would be shifted down into the result.
int rotate4(int bits, uint32_t rotation) {
    const int r = int(rotation & 3);
    return ((bits << r) | (bits >> (4 - r))) & 0x0F;
}

bool is_flush(const TileElement* e) {
    const TileElement* surface = g_PaintTileSurface;
    // The surface kept for the tile being painted is used first, and the map is searched only
    // without one. A tile with no surface element is never flush.
    if (surface == nullptr)
        surface = map_get_surface_element_at(g_PaintSession.m_TileX, g_PaintSession.m_TileY);
    if (surface == nullptr || tile_element_get_base(surface) != tile_element_get_base(e))
        return false;
    const int slope = surface_element_get_slope(surface);
    if (path_element_is_sloped(e))
        return slope == FLUSH_SLOPES[path_element_get_slope_direction(e)];
    return slope == 0;
}

// One piece of railing: image R + k, sprite offset, lengths and box offset (box z 2 up).
struct Rail {
    uint8_t m_Piece, m_X, m_Y, m_LengthX, m_LengthY, m_LengthZ, m_BoxX, m_BoxY;
};

void add_rail(uint32_t r, int height, const Rail& p) {
    paint_add_sprite_box(r + p.m_Piece, height, p.m_X, p.m_Y, p.m_LengthX, p.m_LengthY, p.m_LengthZ, p.m_BoxX, p.m_BoxY,
                         2);
}

void add_rails(uint32_t r, int height, std::initializer_list<Rail> rails) {
    for (const Rail& p : rails)
        add_rail(r, height, p);
}

// A slope takes both side rails whatever its edges are, in boxes 24 high instead of 8 because the
// rail climbs with the path.
void queue_rails(uint32_t r, const TileElement* e, uint32_t rotation, int height, int edges) {
    if (path_element_is_sloped(e)) {
        switch ((uint32_t(path_element_get_slope_direction(e)) + rotation) & 3) {
        case 0: add_rails(r, height, {{95, 0, 4, 32, 1, 24, 0, 4}, {95, 0, 28, 32, 1, 24, 0, 28}}); break;
        case 1: add_rails(r, height, {{94, 4, 0, 1, 32, 24, 4, 0}, {94, 28, 0, 1, 32, 24, 28, 0}}); break;
        case 2: add_rails(r, height, {{96, 0, 4, 32, 1, 24, 0, 4}, {96, 0, 28, 32, 1, 24, 0, 28}}); break;
        default: add_rails(r, height, {{93, 4, 0, 1, 32, 24, 4, 0}, {93, 28, 0, 1, 32, 24, 28, 0}}); break;
        }
        return;
    }
    // With one edge, or two opposite ones, two parallel rails are drawn. With two adjacent edges
    // there are two outer rails and a small corner piece on the inside of the turn. Masks with no
    // edge or more than two draw no rails.
    switch (edges) {
    case 1: add_rails(r, height, {{90, 0, 4, 28, 1, 8, 0, 4}, {90, 0, 28, 28, 1, 8, 0, 28}}); break;
    case 2: add_rails(r, height, {{91, 4, 0, 1, 28, 8, 4, 0}, {91, 28, 0, 1, 28, 8, 28, 0}}); break;
    case 3:
        add_rails(r, height, {{90, 0, 4, 28, 1, 8, 0, 4}, {91, 28, 0, 1, 28, 8, 28, 4}, {98, 0, 0, 4, 4, 8, 0, 28}});
        break;
    case 4: add_rails(r, height, {{92, 0, 4, 28, 1, 8, 0, 4}, {92, 0, 28, 28, 1, 8, 0, 28}}); break;
    case 5: add_rails(r, height, {{88, 0, 4, 32, 1, 8, 0, 4}, {88, 0, 28, 32, 1, 8, 0, 28}}); break;
    case 6:
        add_rails(r, height, {{91, 4, 0, 1, 28, 8, 4, 0}, {92, 0, 4, 28, 1, 8, 0, 4}, {99, 0, 0, 4, 4, 8, 28, 28}});
        break;
    case 8: add_rails(r, height, {{89, 4, 0, 1, 28, 8, 4, 0}, {89, 28, 0, 1, 28, 8, 28, 0}}); break;
    case 9:
        add_rails(r, height, {{89, 28, 0, 1, 28, 8, 28, 0}, {90, 0, 28, 28, 1, 8, 0, 28}, {97, 0, 0, 4, 4, 8, 0, 0}});
        break;
    case 10: add_rails(r, height, {{87, 4, 0, 1, 32, 8, 4, 0}, {87, 28, 0, 1, 32, 8, 28, 0}}); break;
    case 12:
        add_rails(r, height, {{89, 4, 0, 1, 28, 8, 4, 0}, {92, 0, 28, 28, 1, 8, 4, 28}, {100, 0, 0, 4, 4, 8, 28, 0}});
        break;
    default: break;
    }
}

void path_rails(uint32_t r, const TileElement* e, uint32_t rotation, int height, int edges, int corners) {
    if (path_element_is_sloped(e)) {
        switch ((uint32_t(path_element_get_slope_direction(e)) + rotation) & 3) {
        case 0: add_rails(r, height, {{81, 0, 4, 32, 1, 24, 0, 4}, {81, 0, 28, 32, 1, 24, 0, 28}}); break;
        case 1: add_rails(r, height, {{80, 4, 0, 1, 32, 24, 4, 0}, {80, 28, 0, 1, 32, 24, 28, 0}}); break;
        case 2: add_rails(r, height, {{82, 0, 4, 32, 1, 24, 0, 4}, {82, 0, 28, 32, 1, 24, 0, 28}}); break;
        default: add_rails(r, height, {{79, 4, 0, 1, 32, 24, 4, 0}, {79, 28, 0, 1, 32, 24, 28, 0}}); break;
        }
        return;
    }
    // Comes after the slope case, so a sloped path keeps its railings even when it lies flush on
    // the land.
    if (s_Path.m_Flush)
        return;
    // Without this flag the corners count as unconnected, so no post is left out below.
    if (!(s_Path.m_Object.m_Flags & OBJECT_FLAG_SURFACE_OVER_UNDERLAY))
        corners = 0;
    // Corner posts, each unless its corner is connected.
    auto post = [&](int piece) {
        // Pieces 83, 84, 85 and 86 stand at corner bits 8, 1, 2 and 4. A post is skipped where the
        // paving continues across its corner: with edges 7 and corners 1, post 84 is left out and
        // post 85 is drawn.
        switch (piece) {
        case 83:
            if (!(corners & 8))
                add_rail(r, height, {83, 0, 0, 4, 4, 8, 0, 0});
            break;
        case 84:
            if (!(corners & 1))
                add_rail(r, height, {84, 0, 0, 4, 4, 8, 0, 28});
            break;
        case 85:
            if (!(corners & 2))
                add_rail(r, height, {85, 0, 0, 4, 4, 8, 28, 28});
            break;
        default:
            if (!(corners & 4))
                add_rail(r, height, {86, 0, 0, 4, 4, 8, 28, 0});
            break;
        }
    };
    // Rails close the sides without a connection, and posts stand between two adjacent connected
    // edges. Edges 7 leaves only the low y side closed, hence one rail and two posts; edges 15 has
    // posts alone. Edges 0 draws nothing here.
    switch (edges) {
    case 1: add_rails(r, height, {{76, 0, 4, 28, 1, 8, 0, 4}, {76, 0, 28, 28, 1, 8, 0, 28}}); break;
    case 2: add_rails(r, height, {{77, 4, 0, 1, 28, 8, 4, 0}, {77, 28, 0, 1, 28, 8, 28, 0}}); break;
    case 3:
        add_rails(r, height, {{76, 0, 4, 28, 1, 8, 0, 4}, {77, 28, 0, 1, 28, 8, 28, 4}});
        post(84);
        break;
    case 4: add_rails(r, height, {{78, 0, 4, 28, 1, 8, 0, 4}, {78, 0, 28, 28, 1, 8, 0, 28}}); break;
    case 5: add_rails(r, height, {{74, 0, 4, 32, 1, 8, 0, 4}, {74, 0, 28, 32, 1, 8, 0, 28}}); break;
    case 6:
        add_rails(r, height, {{77, 4, 0, 1, 28, 8, 4, 0}, {78, 0, 4, 28, 1, 8, 0, 4}});
        post(85);
        break;
    case 7:
        add_rail(r, height, {74, 0, 4, 32, 1, 8, 0, 4});
        post(84);
        post(85);
        break;
    case 8: add_rails(r, height, {{75, 4, 0, 1, 28, 8, 4, 0}, {75, 28, 0, 1, 28, 8, 28, 0}}); break;
    case 9:
        add_rails(r, height, {{75, 28, 0, 1, 28, 8, 28, 0}, {76, 0, 28, 28, 1, 8, 0, 28}});
        post(83);
        break;
    case 10: add_rails(r, height, {{73, 4, 0, 1, 32, 8, 4, 0}, {73, 28, 0, 1, 32, 8, 28, 0}}); break;
    case 11:
        add_rail(r, height, {73, 28, 0, 1, 32, 8, 28, 0});
        post(84);
        post(83);
        break;
    case 12:
        add_rails(r, height, {{75, 4, 0, 1, 28, 8, 4, 0}, {78, 0, 28, 28, 1, 8, 4, 28}});
        post(86);
        break;
    case 13:
        add_rail(r, height, {74, 0, 28, 32, 1, 8, 0, 28});
        post(86);
        post(83);
        break;
    case 14:
        add_rail(r, height, {73, 4, 0, 1, 32, 8, 4, 0});
        post(85);
        post(86);
        break;
    case 15:
        post(84);
        post(85);
        post(86);
        post(83);
        break;
    default: break;
    }
}

void addition(const TileElement* e, uint32_t rotation, int height, int edges) {
    // The stored value is the object slot plus one, with 0 meaning no addition, hence the slot - 1
    // in the lookups below.
    const int slot = path_element_get_addition(e);
    if (slot == 0 || paint_current_zoom() > 1 ||
        (g_GameState.m_Park.m_Mode.m_ViewRestriction & VIEW_RESTRICTION_DESIGN_SCENERY))
        return;
    const uint8_t* d = plugin_slot_data(OBJECT_TYPE_PATH_ADDITION, slot - 1);
    if (d == nullptr ||
        plugin_slot_length(OBJECT_TYPE_PATH_ADDITION, slot - 1) < OBJECT_RECORD_BYTES[OBJECT_TYPE_PATH_ADDITION])
        return;
    InteractionRecord& rec = paint_interaction();
    const bool ghost = s_Path.m_AdditionColour == paint_ghost_colour_word();
    // The kind is changed for the addition's own sprites and set again at the end of the method,
    // so that the railings drawn next do not pass for the addition. The returns above come before
    // this change and leave the kind alone.
    rec.m_Kind = uint8_t(PAINT_KIND_PATH_ADDITION | (ghost ? PAINT_KIND_GHOST : 0));
    // The object's first image is skipped: the images drawn on the path begin one after it.
    const uint32_t a = s_Path.m_AdditionColour | (read_le32(d + PATH_ADDITION_FIRST_IMAGE) + 1);
    const bool broken = tile_element_get_byte(e, 1) & BROKEN_BIT;
    // A slope rises 16 over the tile, so 8 is its height at the middle of a side.
    const int z = height + (path_element_is_sloped(e) ? 8 : 0);
    // Additions stand on the sides with no connection; a path with all four edges connected shows
    // none.
    auto side = [&](int k) { return !(edges & (1 << k)); };
    switch (d[PATH_ADDITION_DRAW_KIND]) {
    case 0: {
        const uint32_t base = broken ? a + 4 : a;
        if (side(0))
            paint_add_sprite_box(base, z, 2, 16, 1, 1, 24, 3, 16, 2);
        if (side(1))
            paint_add_sprite_box(base + 1, z, 16, 30, 1, 0, 24, 16, 29, 2);
        if (side(2))
            paint_add_sprite_box(base + 2, z, 30, 16, 0, 1, 24, 29, 16, 2);
        if (side(3))
            paint_add_sprite_box(base + 3, z, 16, 2, 1, 1, 24, 16, 3, 2);
        break;
    }
    case 1: {
        constexpr int AT[4][2] = {{7, 16}, {16, 25}, {25, 16}, {16, 7}};
        const int r = int(rotation & 3) * 2;
        const int fill = tile_element_get_byte(e, 7);
        // The byte holds two bits for each side in map order, so a quarter turn of the view moves
        // it by two bits. A fill of 3 at rotation 1 becomes 12, which is side 1.
        const int turned = ((fill << r) | (fill >> (8 - r))) & 0xFF;
        for (int k = 0; k < 4; ++k) {
            if (!side(k))
                continue;
            // Three sets of four images: 8 to 11 when the side's two bits are both zero, 0 to 3
            // when either is set, and 4 to 7 when the addition is broken, whatever the bits say.
            uint32_t image = a + uint32_t(k) + 8;
            if (broken)
                image = a + 4 + uint32_t(k);
            else if (turned & (3 << (2 * k)))
                image = a + uint32_t(k);
            paint_add_sprite_box(image, z, AT[k][0], AT[k][1], 1, 1, 8, AT[k][0], AT[k][1], 2);
        }
        break;
    }
    case 2: {
        const uint32_t base = broken ? a + 4 : a;
        if (side(0))
            paint_add_sprite_box(base, z, 7, 16, 0, 16, 8, 6, 8, 2);
        if (side(1))
            paint_add_sprite_box(base + 1, z, 16, 25, 16, 0, 8, 8, 23, 2);
        if (side(2))
            paint_add_sprite_box(base + 2, z, 25, 16, 0, 16, 8, 23, 8, 2);
        if (side(3))
            paint_add_sprite_box(base + 3, z, 16, 7, 16, 0, 8, 8, 6, 2);
        break;
    }
    case 3: {
        // Leaves the switch rather than the method, so the interaction kind is still set back
        // below.
        if (paint_current_zoom() != 0)
            break;
        constexpr int AT[4][2] = {{3, 3}, {3, 29}, {29, 29}, {29, 3}};
        for (int k = 0; k < 4; ++k)
            if (side(k))
                paint_add_sprite_box(a + uint32_t(k), z, 0, 0, 1, 1, 3, AT[k][0], AT[k][1], 2);
        break;
    }
    default: break;
    }
    rec.m_Kind = uint8_t(PAINT_KIND_FOOTPATH | (s_Path.m_AdditionColour ? PAINT_KIND_GHOST : 0));
}

void queue_banner(const TileElement* e, uint32_t rotation, int height, uint32_t r) {
    InteractionRecord& rec = paint_interaction();
    rec.m_Kind = uint8_t(PAINT_KIND_TRACK | (tile_element_is_ghost(e) ? PAINT_KIND_GHOST : 0));
    const int banner = path_element_get_banner_direction(e);
    const int d = int((uint32_t(banner) + rotation) & 3);
    int z = height;
    // The banner stands at the upper end of a path that rises towards it, 16 higher. Both
    // directions are map values here, so they are compared without the rotation.
    if (path_element_is_sloped(e) && path_element_get_slope_direction(e) == banner)
        z += 16;
    // The banner is two sprites, with a pair of images per view direction: direction 2 uses 105
    // and 106.
    paint_add_sprite_box(r + 101 + uint32_t(2 * d), z, 0, 0, 1, 1, 22, BANNER_BOXES[d][0][0], BANNER_BOXES[d][0][1], 2);
    paint_add_sprite_box(r + 102 + uint32_t(2 * d), z, 0, 0, 1, 1, 22, BANNER_BOXES[d][1][0], BANNER_BOXES[d][1][1], 2);
    const Ride* ride = ride_get_used(path_element_get_ride(e));
    // The sign reads its ride's name and state.
    view_render_cache_unsteady();
    // Directions 0 and 3 face away from the viewer and carry no text. A path drawn in a ghost,
    // grey or marked colour keeps its banner blank, as does one whose ride is not in use.
    if ((d == 1 || d == 2) && ride != nullptr && s_Path.m_PathColour == 0) {
        // The name appears only with status 1 and no breakdown; in all other cases the sign has
        // the closed text.
        const bool named = ride->m_Status == 1 && !(ride->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN);
        const uint16_t string = named ? TEXT_SIGN_RIDE_NAME : TEXT_SIGN_RIDE_CLOSED;
        game_text_args_clear(g_CommonFormatArgs);
        // Offsets are in bytes, so the three 16-bit values stand at 0, 2 and 4.
        game_text_args_set_u16(g_CommonFormatArgs, 0, ride->m_Name);
        game_text_args_set_u16(g_CommonFormatArgs, 2, ride->m_NameArg);
        game_text_args_set_u16(g_CommonFormatArgs, 4, ride->m_NameNumber);
        char text[TEXT_BYTES];
        format_string_ui(string, text, sizeof(text), &g_CommonFormatArgs);
        const uint16_t font = g_CurrentFontOffset;
        // The width must be measured in the font the sign scrolls in. The font is a global, so it
        // is put back at once for whatever text is measured next.
        g_CurrentFontOffset = FONT_OFFSET_SCROLLING;
        const int width = get_string_width(text);
        g_CurrentFontOffset = font;
        const uint32_t ticks = g_GameState.m_Park.m_ScenarioTicks / 2;
        // The text moves one step for two ticks and starts over after its own width: tick 1000
        // with width 180 gives 500 % 180 = 140. An empty width would divide by zero, so the count
        // is then used as it is.
        const uint16_t position = uint16_t(width > 0 ? ticks % uint32_t(width) : ticks);
        // The object's scroll mode names the line for direction 1, and direction 2 takes the next
        // one: mode 4 gives 4 and 5.
        const uint16_t path = uint16_t(d - 1 + s_Path.m_Object.m_ScrollMode);
        const uint32_t image = scrolling_text_image(text, string, position, path);
        if (image != SCROLLING_TEXT_SPRITE_NONE)
            paint_add_sprite_child(image, z + 7, BANNER_TEXT_OFFSETS[d][0], BANNER_TEXT_OFFSETS[d][1], 1, 1, 22,
                                   BANNER_BOXES[d][0][0], BANNER_BOXES[d][0][1], 2);
    }
    rec.m_Kind = uint8_t(PAINT_KIND_FOOTPATH | (s_Path.m_PathColour ? PAINT_KIND_GHOST : 0));
}

// Pushes tunnels for edges 1 and 2, on the high y and high x sides. Edges 0 and 3 push none
// themselves but choose the shape: the right side takes 11 when edge 0 is connected too, the left
// side when edge 3 is, and otherwise 10. A side that the slope faces takes 10 with 16 as the last
// argument.
void tunnels(const TileElement* e, uint32_t rotation, uint16_t height, int edges) {
    const bool sloped = path_element_is_sloped(e);
    const uint32_t dir = (uint32_t(path_element_get_slope_direction(e)) + rotation) & 3;
    if (edges & 2) {
        if (sloped && dir == 1) {
            paint_push_tunnel(PAINT_TUNNEL_SIDE_RIGHT, height, 10, 16);
            if (edges & 4)
                paint_push_tunnel(PAINT_TUNNEL_SIDE_LEFT, height, (edges & 8) ? 11 : 10, 0);
        } else {
            paint_push_tunnel(PAINT_TUNNEL_SIDE_RIGHT, height, (edges & 1) ? 11 : 10, 0);
        }
    }
    if (edges & 4) {
        if (sloped && dir == 2)
            paint_push_tunnel(PAINT_TUNNEL_SIDE_LEFT, height, 10, 16);
        else
            paint_push_tunnel(PAINT_TUNNEL_SIDE_LEFT, height, (edges & 8) ? 11 : 10, 0);
    }
}

}  // namespace

// ---- Railings, additions, banners ------------------------------------------------------------------

void footpath_paint_railings(const TileElement* e, uint32_t rotation, int height, int connections) {
    // The low four bits are the edges and the next four the corners, both already turned to the
    // view: edges 5 with corners 2 arrive as 0x25.
    const int edges = connections & 0x0F;
    const int corners = (connections >> 4) & 0x0F;
    addition(e, rotation, height, edges);
    const uint32_t r = s_Path.m_Object.m_Surface | s_Path.m_PathColour;
    if (path_element_is_queue(e))
        queue_rails(r, e, rotation, height, edges);
    else
        path_rails(r, e, rotation, height, edges, corners);
    if (path_element_has_queue_banner(e))
        queue_banner(e, rotation, height, r);
    tunnels(e, rotation, uint16_t(height), edges);
}

// ---- Supports --------------------------------------------------------------------------------------

int footpath_paint_wooden_supports(uint16_t height, uint32_t variant, uint32_t colour, uint32_t special) {
    static constexpr WoodenSpecialPiece SLOPE_TOPS[4] = {
        {0, 0, 0, 1, 1, 4, 0, 1}, {0, 0, 0, 1, 1, 4, 0, 1}, {0, 0, 0, 1, 1, 4, 0, 1}, {0, 0, 0, 1, 1, 4, 0, 1}};
    const uint32_t s = s_Path.m_Object.m_Support;
    // The two variants have 24 images each, so variant 1 starts at s + 24. Images from s + 48 on
    // are shared by both, and s + 49 to s + 54 are the underlays that paint_path_element draws.
    const uint32_t set = s + 24 * (variant & 1);
    const WoodenSupportImages images = {set + 22, set + 23, s + 48, set, s + 55, SLOPE_TOPS, 4};
    return paint_wooden_support_with(images, height, colour, special, false);
}

// Builds one metal post in a segment, from the support height recorded there up to the path, in
// pieces that end on multiples of 16. Nothing is drawn when supports are hidden, when bit 0 of the
// general entry's flags is clear, or when the recorded height is already above the path.
void footpath_paint_metal_supports(uint16_t height, uint32_t segment, uint32_t colour, int32_t extension) {
    if ((g_PaintSession.m_PaintFlags & PAINT_FLAG_HIDE_SUPPORTS) ||
        !(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags & 0x01) || segment >= uint32_t(PAINT_SEGMENT_COUNT))
        return;
    SegmentSupportEntry& entry = g_PaintSupports.m_Entries[segment];
    if (entry.m_Height > height)
        return;
    const uint32_t base = s_Path.m_Object.m_Support;
    const PaintSegmentPosition& p = g_PaintSegmentPositions[segment];
    int32_t bottom = entry.m_Height;
    const int32_t top = height;
    // The foot is 6 high, so a gap of at least 6 is required; bottom can then reach top but never
    // pass it.
    if ((s_Path.m_Object.m_Flags & OBJECT_FLAG_METAL_FEET) && top - bottom > 5 &&
        !(entry.m_Slope & PAINT_SUPPORT_SLOPE_FLAT)) {
        paint_add_sprite(colour + base + paint_metal_foot_offset(entry.m_Slope) + 37, bottom, p.m_X, p.m_Y, 0, 0, 6);
        bottom += 6;
    }
    // The first piece fills up to the next multiple of 16. From a bottom of 38 it ends at 48, is
    // 10 long and uses image 29; a bottom of 48 gives a full piece up to 64. A top below that
    // multiple cuts it short.
    int32_t m = (bottom & ~15) + 16;
    if (m > top)
        m = top;
    if (m - bottom >= 1)
        paint_add_sprite(colour + base + 19 + uint32_t(m - bottom), bottom, p.m_X, p.m_Y, 0, 0, m - bottom);
    int piece = 0;
    for (int32_t z = m; z < top; z += 16) {
        const int32_t length = top - z < 16 ? top - z : 16;
        ++piece;
        // Image 19 + length fits lengths 1 to 16. Every fourth piece, when full, takes image 36
        // instead: from 48 up to 120 the pieces start at 48, 64, 80, 96 and 112, so the one at 96
        // uses 36 and the last, 8 long, uses 27.
        const uint32_t image = (piece % 4 == 0 && length == 16) ? base + 36 : base + 19 + uint32_t(length);
        paint_add_sprite(colour + image, z, p.m_X, p.m_Y, 0, 0, length);
    }
    // The recorded height is replaced even when top equalled bottom and no piece was drawn.
    entry.m_Height = PAINT_SUPPORT_HEIGHT_NONE;
    entry.m_Slope = PAINT_SUPPORT_SLOPE_FLAT;
    // Carries the post above the path's base, as under a slope. The last argument, top - z, keeps
    // the box of each piece at the path's base height although the image stands higher.
    for (int32_t z = top; extension > 0 && z < top + extension; z += 16) {
        const int32_t length = top + extension - z < 16 ? top + extension - z : 16;
        paint_add_sprite_box(colour + base + uint32_t(length) + 19, z, p.m_X, p.m_Y, 0, 0, 1, p.m_X, p.m_Y, top - z);
    }
}

// ---- The painter -----------------------------------------------------------------------------------

void paint_path_element(TileElement* element, int, int height) {
    if (element == nullptr)
        return;
    const TileElement* e = element;
    PaintSession& s = g_PaintSession;
    InteractionRecord& rec = paint_interaction();
    rec.m_Kind = PAINT_KIND_FOOTPATH;
    // Clears what the previous element left, above all its colours, which are set below only under
    // certain conditions.
    s_Path = PathPaint{};
    s_Path.m_Element = e;
    const bool queue = path_element_is_queue(e);

    const uint8_t suppress = g_GameState.m_Park.m_Mode.m_ViewRestriction;
    // With this bit set queues are not drawn at all, while ordinary paths carry on.
    if ((suppress & VIEW_RESTRICTION_AUDIO_SUPPRESSED) && queue)
        return;
    if (suppress & VIEW_RESTRICTION_DESIGN_SCENERY) {
        // In this view only the queue of the design's own ride is drawn, and pieces that are not
        // selected turn grey.
        if (queue && path_element_get_ride(e) != g_PaintGameInputs.m_DesignRide)
            return;
        if (!track_design_scenery_is_selected(e))
            s_Path.m_PathColour = PAINT_COLOUR_GREY;
    }

    // Byte 5 bit 7 marks an addition placed as a ghost; byte 1 bit 5 a broken one.
    if (path_element_is_addition_ghost(e))
        s_Path.m_AdditionColour = paint_ghost_colour_word();
    // A ghost element overrides the grey given above and makes its addition a ghost too. The
    // highlight is tried only on elements that are not ghosts.
    if (tile_element_is_ghost(e)) {
        rec.m_Kind = PAINT_KIND_FOOTPATH | PAINT_KIND_GHOST;
        s_Path.m_AdditionColour = paint_ghost_colour_word();
        s_Path.m_PathColour = paint_ghost_colour_word();
    } else if (g_PaintGameInputs.m_PathHighlight && (tile_element_get_byte(e, 1) & BROKEN_BIT)) {
        // The colour is placed from bit 19 up: colour 4 gives 0x20200000.
        s_Path.m_AdditionColour = (uint32_t(g_PaintGameInputs.m_PathHighlightColour) << 19) | 0x20000000;
    }
    // The marks are tested last so that they win over the ghost, grey and highlight colours.
    if (marked_elements_shows(e, MARKED_ELEMENTS_PATH_ADDITION))
        s_Path.m_AdditionColour = PAINT_COLOUR_MARKED;
    if (marked_elements_shows(e, MARKED_ELEMENTS_FOOTPATH))
        s_Path.m_PathColour = PAINT_COLOUR_MARKED;

    // Stops before any sprite, support height or segment is touched, so a path without its object
    // leaves no trace in the tile's support state.
    if (!read_object(path_element_get_type(e), &s_Path.m_Object))
        return;
    const PathObject& o = s_Path.m_Object;
    s_Path.m_Flush = is_flush(e);
    const uint32_t rotation = s.m_Rotation & 3;
    const bool sloped = path_element_is_sloped(e);
    const uint32_t slope_dir = (uint32_t(path_element_get_slope_direction(e)) + rotation) & 3;
    // The masks are stored in map order, while the boxes, images and rails are indexed as seen
    // from the view, so both are turned once here.
    const int edges = rotate4(path_element_get_edges(e), rotation);
    const int corners = rotate4(path_element_get_corners(e), rotation);
    const int zoom = paint_current_zoom();

    if (g_PaintGameInputs.m_PatrolDisplay != 0xFFFF) {
        const uint32_t word = paint_patrol_colour(s.m_TileX, s.m_TileY);
        if (word != 0) {
            const int32_t z = height + (sloped ? 16 : 0);
            paint_add_sprite(word + (sloped ? 2651 + slope_dir : 2650), z + 2, 16, 16, 1, 1, 1);
        }
    }
    if ((s.m_PaintFlags & PAINT_FLAG_PATH_HEIGHTS) && zoom == 0 && !(paint_screen_mode() & PAINT_SCREEN_FRONT_END)) {
        // The marker gives the height at the middle of the slope: a sloped path at 112 is marked
        // as 120.
        const int32_t z = height + (sloped ? 8 : 0);
        paint_add_sprite(paint_height_marker_image(z, 0x200816AC), z + 3, 16, 16, 1, 1, 1);
    }

    const uint32_t offset = sloped ? 16 + slope_dir : surface_offset(edges, corners);
    // A flat queue with edges 5 uses 5 + 51 = 56, and an ordinary path sloping in view direction 2
    // uses 18.
    const uint32_t surface = (o.m_Surface + offset + (queue ? QUEUE_SURFACES : 0)) | s_Path.m_PathColour;
    PathBox box = PATH_BOXES[edges];
    // Without land on the tile the surface is drawn alone, in the same box whatever its edges are.
    const bool land = g_PaintTileContent & PAINT_TILE_HAS_LAND;
    if (!land) {
        box = {3, 3, 26, 26};
        paint_add_sprite_box(surface, height, 0, 0, box.m_LengthX, box.m_LengthY, 1, box.m_X, box.m_Y, 1);
    } else if (!s_Path.m_Flush) {
        // Metal underlays are 0 to 15 by edges and 16 to 19 by slope; wooden ones are 49 and 50 by
        // variant and 51 to 54 by slope. A flat wooden path with edges 10 therefore takes 50.
        uint32_t under = 0;
        if (sloped)
            under = o.m_Support + slope_dir + (o.m_Metal ? 16 : 51);
        else
            under = o.m_Support + (o.m_Metal ? uint32_t(edges) : support_variant(edges) + 49);
        paint_add_sprite_box(under | s_Path.m_PathColour, height, 0, 0, box.m_LengthX, box.m_LengthY, 1, box.m_X,
                             box.m_Y, 1);
        // A raised ordinary path without this flag shows the underlay image alone as its walkway.
        if (queue || (o.m_Flags & OBJECT_FLAG_SURFACE_OVER_UNDERLAY))
            paint_add_sprite_child(surface, height, 0, 0, box.m_LengthX, box.m_LengthY, 1, box.m_X, box.m_Y, 1);
    } else {
        paint_add_sprite_box(surface, height, 0, 0, box.m_LengthX, box.m_LengthY, 1, box.m_X, box.m_Y, 1);
    }

    footpath_paint_railings(e, rotation, height, edges | corners << 4);

    if (o.m_Metal) {
        const int32_t extension = sloped ? 8 : 0;
        // The segment under each edge, by edge bit, in the same pairing as the blocked segments
        // below. Posts stand under closed sides only: edges 5 puts them in segments 5 and 8, and
        // edges 15 gets none.
        constexpr uint8_t SEGMENTS[4] = {6, 8, 7, 5};
        for (int i = 3; i >= 0; --i)
            if (!(edges & (1 << i)))
                footpath_paint_metal_supports(uint16_t(height), SEGMENTS[i], s_Path.m_PathColour, extension);
    } else {
        // A special value of 0 means flat, so the slope directions are passed as 1 to 4.
        footpath_paint_wooden_supports(uint16_t(height), support_variant(edges), s_Path.m_PathColour,
                                       sloped ? slope_dir + 1 : 0);
    }

    // Leaves 32 above a flat path and 16 more for the rise of a slope. It follows the supports,
    // which read the same support state.
    paint_raise_general_support(uint16_t(height + (sloped ? 48 : 32)));

    if (!queue && tile_element_get_byte(e, 6) == 0xFF) {
        paint_block_segments(PAINT_SEGMENT_EDGE_5 | PAINT_SEGMENT_EDGE_6 | PAINT_SEGMENT_EDGE_7 | PAINT_SEGMENT_EDGE_8);
    } else if (!queue && s_Path.m_Flush) {
        // A path on the ground blocks its centre and its connected sides, leaving the closed sides
        // and the corners open to supports: edges 5 blocks the centre, edge 6 and edge 7.
        uint16_t blocked = PAINT_SEGMENT_CENTRE;
        if (edges & 1)
            blocked |= PAINT_SEGMENT_EDGE_6;
        if (edges & 2)
            blocked |= PAINT_SEGMENT_EDGE_8;
        if (edges & 4)
            blocked |= PAINT_SEGMENT_EDGE_7;
        if (edges & 8)
            blocked |= PAINT_SEGMENT_EDGE_5;
        paint_block_segments(blocked);
    } else {
        // Queues, and paths that do not lie flush, block the whole tile.
        paint_block_segments(PAINT_SEGMENTS_ALL);
    }
}

// ---- Tile animation --------------------------------------------------------------------------------

namespace {
constexpr int BANNER_LOW = 16;
constexpr int BANNER_HIGH = 46;
constexpr int GONE_HEIGHT = 48;
}  // namespace

// Returns 1 while a queue path with a banner stands at this base, even when its text is out of
// view, and 0 once there is none. The base is in steps of 8 height units: base 14 repaints the
// band from 128 to 158.
int footpath_animation_handler(int x, int y, int base) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_PATH || tile_element_get_base(e) != base ||
            !path_element_is_queue(e) || !path_element_has_queue_banner(e))
            continue;
        // A banner facing away from the viewer shows no text: nothing to repaint.
        if ((path_element_get_banner_direction(e) + view_current_rotation() - 1) & 2)
            return 1;
        // Reached for view directions 1 and 2, as in queue_banner: less one they give 0 and 1,
        // where bit 1 is clear, while directions 0 and 3 have it set.
        invalidate_tile_range(x, y, base * 8 + BANNER_LOW, base * 8 + BANNER_HIGH, VIEW_ZOOM_CLASS_ZOOM01);
        return 1;
    }
    // The banner is gone, so its full height is repainted at all zoom levels to clear what was
    // last drawn.
    invalidate_tile_range(x, y, base * 8, base * 8 + GONE_HEIGHT, VIEW_ZOOM_CLASS_ALL);
    return 0;
}
