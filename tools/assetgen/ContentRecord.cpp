/*
 * Learns where the game's images are drawn by running its own painters over a small made-up map
 * and listening to them. An observer hands added and attached sprites to a ContentRecorder, which
 * folds the repeated uses of an image into one record. The content_record functions share a
 * pattern: reset the state, set the observer, paint a tile in many states and views, then remove
 * the observer and reset the map. They work through globals such as g_PaintSession and
 * g_GameState, so a call wipes a game in progress and two recordings cannot overlap.
 */
#include "tools/assetgen/ContentRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_utils.h"
#include "game/core/le_fields.h"
#include "game/core/map_selection.h"
#include "game/core/sprite.h"
#include "game/map/banner.h"
#include "game/map/large_scenery.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/plugin_internal.h"
#include "game/map/plugin_types.h"
#include "game/map/small_scenery.h"
#include "game/map/tile_element.h"
#include "game/map/wall.h"
#include "game/paint/paint_session.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_surface.h"
#include "game/paint/paint_tunnels.h"
#include "game/paint/view_render.h"
#include "game/peeps/staff.h"
#include "game/peeps/staff_patrol.h"
#include "game/rides/entrance_paint.h"
#include "game/rides/ride.h"
#include "game/rides/ride_types.h"

namespace {

// The low 19 bits of an image word are its index. Higher bits are dropped before the lookup, so
// words that differ there share one record.
constexpr uint32_t IMAGE_INDEX_MASK = 0x7FFFF;

// Compares the screen step alone. Differing world offsets are no conflict, as Note settles them
// through the phase and the box.
bool same_anchor(const ContentUse& a, const ContentUse& b) {
    return a.m_ScreenDX == b.m_ScreenDX && a.m_ScreenDY == b.m_ScreenDY;
}

// In C++ the remainder keeps the sign of the left side, so negatives need the second step: -3
// gives 5.
int modulo_8(int v) { return ((v % 8) + 8) % 8; }

}  // namespace

// Folds one use into the record of its image. With a range set, images outside it are dropped and
// the key counts from m_First; with a count of 0 the full index is the key. The first use is
// stored as it is. Later ones can only loosen it: the box grows and fewer phase bits hold.
void ContentRecorder::Note(uint32_t image, const ContentUse& use) {
    uint32_t index = image & IMAGE_INDEX_MASK;
    if (m_Count != 0) {
        if (index < m_First || index - m_First >= m_Count)
            return;
        index -= m_First;
    }
    auto it = m_Uses.find(index);
    if (it == m_Uses.end()) {
        m_Uses.emplace(index, use);
        return;
    }
    ContentUse& old = it->second;
    // A use with another screen step does not fit the same record, so the first stays untouched
    // and the clash is kept as a line of text, once however often it recurs.
    if (!same_anchor(old, use)) {
        char line[160];
        std::snprintf(line, sizeof(line), "image %u: anchor (%d, %d) step (%d, %d) and (%d, %d) step (%d, %d)",
                      unsigned(index), old.m_AnchorX, old.m_AnchorY, old.m_ScreenDX, old.m_ScreenDY, use.m_AnchorX,
                      use.m_AnchorY, use.m_ScreenDX, use.m_ScreenDY);
        if (std::find(m_Conflicts.begin(), m_Conflicts.end(), line) == m_Conflicts.end())
            m_Conflicts.emplace_back(line);
        return;
    }
    // Keeps the number of low bits on which both phases agree. With 3 bits held, phases 2 and 6
    // differ by 4, so the count falls to 2: the place is then known modulo 4, no longer modulo 8.
    // Phases 2 and 3 bring it down to 0.
    while (old.m_PhaseBits > 0 &&
           (((old.m_PhaseX ^ use.m_PhaseX) | (old.m_PhaseY ^ use.m_PhaseY)) & ((1 << old.m_PhaseBits) - 1)) != 0)
        --old.m_PhaseBits;
    // The box becomes the smallest one that holds both. Boxes are measured from the sprite point,
    // so uses at different tile offsets can be joined.
    old.m_BoxX0 = std::min(old.m_BoxX0, use.m_BoxX0);
    old.m_BoxY0 = std::min(old.m_BoxY0, use.m_BoxY0);
    old.m_BoxZ0 = std::min(old.m_BoxZ0, use.m_BoxZ0);
    old.m_BoxX1 = std::max(old.m_BoxX1, use.m_BoxX1);
    old.m_BoxY1 = std::max(old.m_BoxY1, use.m_BoxY1);
    old.m_BoxZ1 = std::max(old.m_BoxZ1, use.m_BoxZ1);
    ++old.m_Uses;
}

// Turns one painter call into a use. The box is kept relative to the sprite point and the anchor's
// height relative to m_Height, so a caller that first sets m_Height to the tile's height gets a
// record that does not depend on it.
void ContentRecorder::Add(uint32_t image, int32_t z, int32_t off_x, int32_t off_y, int32_t len_x, int32_t len_y,
                          int32_t len_z, int32_t box_x, int32_t box_y, int32_t box_z, uint32_t rotation) {
    ContentUse use;
    use.m_AnchorX = off_x;
    use.m_AnchorY = off_y;
    use.m_AnchorZ = z - m_Height;
    // Where the painter puts the sprite point: the offset turned by the view's rotation
    // from a tile's corner, projected (a corner far from the map's edge keeps it positive).
    constexpr int32_t CORNER = 4096;
    // One entry for each quarter turn: an offset of (16, 4) becomes (-4, 16), (-16, -4) and (4,
    // -16) at rotations 1, 2 and 3.
    const int32_t turned[4][2] = {{off_x, off_y}, {-off_y, off_x}, {-off_x, -off_y}, {off_y, -off_x}};
    int32_t sx = 0, sy = 0;
    paint_world_to_screen(uint16_t(CORNER + turned[rotation & 3][0]), uint16_t(CORNER + turned[rotation & 3][1]),
                          uint16_t(CORNER + z), &sx, &sy, uint8_t(rotation & 3));
    use.m_PhaseX = modulo_8(sx);
    use.m_PhaseY = modulo_8(sy);
    // A sprite at offset 16 whose box starts at 2 and is 28 long spans -14 to 14 from the sprite
    // point. Negative lengths count as zero, so an end does not fall below its start.
    use.m_BoxX0 = box_x - off_x;
    use.m_BoxY0 = box_y - off_y;
    use.m_BoxZ0 = box_z - z;
    use.m_BoxX1 = use.m_BoxX0 + std::max(len_x, 0);
    use.m_BoxY1 = use.m_BoxY0 + std::max(len_y, 0);
    use.m_BoxZ1 = use.m_BoxZ0 + std::max(len_z, 0);
    use.m_Uses = 1;
    // Kept whether or not Note drops the image as out of range: an attachment can be in the range
    // when its parent is not.
    m_LastAdd = use;
    m_HaveLast = true;
    Note(image, use);
}

// An attached sprite comes with a screen step alone, so it borrows the offset and box of the last
// added sprite and moves them. m_LastAdd stays as it was, so several attachments in a row are each
// measured from the parent. Before the first Add there is no parent and the call is ignored.
void ContentRecorder::Attach(uint32_t image, int16_t x, int16_t y) {
    if (!m_HaveLast)
        return;
    // A vertical screen step is a change of height: the parent's box seen from the raised
    // point lies that much lower, and the picture is the same at any height.
    ContentUse use = m_LastAdd;
    use.m_ScreenDX = x;
    use.m_PhaseX = modulo_8(use.m_PhaseX + x);
    use.m_PhaseY = modulo_8(use.m_PhaseY + y);
    // A step of y = -8 draws the image 8 pixels higher, so the box moves down by 8 against the
    // sprite point.
    use.m_BoxZ0 += y;
    use.m_BoxZ1 += y;
    use.m_Attached = true;
    Note(image, use);
}

// Gives an image the record of another, for images that get no Add or Attach of their own. The
// other must have been recorded before, or nothing happens. Both arguments are full image words:
// the second is brought into the range here, the first by Note.
void ContentRecorder::AddLike(uint32_t image, uint32_t like) {
    uint32_t index = like & IMAGE_INDEX_MASK;
    if (m_Count != 0)
        index -= m_First;
    const auto it = m_Uses.find(index);
    if (it != m_Uses.end())
        Note(image, it->second);
}

// Both bounds are included. The other recorder's keys are passed on as image numbers, so it must
// have been filled without a range; this recorder's own range still applies.
void ContentRecorder::Take(const ContentRecorder& other, uint32_t first, uint32_t last) {
    for (const auto& [index, use] : other.m_Uses)
        if (index >= first && index <= last)
            Note(index, use);
}

// ---- Land --------------------------------------------------------------------------------------------

namespace {

constexpr int COL = 20;
constexpr int ROW = 20;
constexpr int BASE = 16;  // height steps of 8 units: four land steps up

// The user pointer has to be the ContentRecorder itself, as the cast checks nothing.
void on_add(void* user, const PaintObservedAdd& a) {
    static_cast<ContentRecorder*>(user)->Add(a.m_Image, a.m_Z, a.m_OffX, a.m_OffY, a.m_LenX, a.m_LenY, a.m_LenZ,
                                             a.m_BoxX, a.m_BoxY, a.m_BoxZ, a.m_Rotation);
}

void on_attach(void* user, uint32_t image, int16_t x, int16_t y) {
    static_cast<ContentRecorder*>(user)->Attach(image, x, y);
}

TileElement* surface(int col, int row) { return map_get_surface_element_at(col * MAP_TILE_SIZE, row * MAP_TILE_SIZE); }

constexpr int SURFACE_STYLES = 16;
constexpr int EDGE_STYLES = 4;

// Sets the height, shape and styles of one land tile and clears its grass and water, so neither
// stays from an earlier case. Ownership is not touched: a caller that changes it must put it back.
void shape(int col, int row, int base, int slope, int style = 0, int edge = 0) {
    TileElement* s = surface(col, row);
    tile_element_set_base(s, base);
    tile_element_set_clearance(s, base);
    surface_element_set_slope(s, slope);
    surface_element_set_style(s, style);
    surface_element_set_edge_style(s, edge);
    surface_element_set_grass(s, 0);
    surface_element_set_water_level(s, 0);
}

// A tunnel pushed on both front edges before the land is painted; type 16 is the vertical
// opening.
struct Tunnel {
    int m_Type = -1;
    int m_Step = 0;  // land steps of 16 units
};

// Paints a single land tile as a view at the given rotation, without the walk over the tile's
// other elements. The session is global and set up afresh for each call, so flags and tunnels do
// not carry over from the call before.
void paint_one(ContentRecorder& recorder, int col, int row, int rotation, uint16_t flags, Tunnel tunnel = {}) {
    DrawingTarget target{nullptr, -30000, -30000, 60000, 60000, 0, 0};
    PaintSession& s = g_PaintSession;
    s.m_Target = &target;
    s.m_Rotation = uint32_t(rotation);
    s.m_OriginX = int16_t(col * MAP_TILE_SIZE);
    s.m_OriginY = int16_t(row * MAP_TILE_SIZE);
    s.m_TileX = s.m_OriginX;
    s.m_TileY = s.m_OriginY;
    s.m_Interaction = nullptr;
    s.m_EndMarker = PAINT_POOL_END_MARKER;
    paint_session_reset();
    s.m_PaintFlags = flags;
    s.m_PickMode = 0;
    s.m_SupportAnchor = nullptr;
    paint_supports_reset();
    paint_tunnels_reset();
    g_PaintTileSurface = nullptr;
    g_PaintTileContent = 0;
    TileElement* e = surface(col, row);
    const int height = tile_element_get_base(e) * 8;
    // The single opening sits at the tile's own height, the side tunnels at m_Step * 16: step 6 is
    // at 96 units on a tile whose top is at 128.
    if (tunnel.m_Type == 16) {
        paint_push_tunnel(PAINT_TUNNEL_SIDE_SINGLE, uint16_t(height), 0, 0);
    } else if (tunnel.m_Type >= 0) {
        paint_push_tunnel(PAINT_TUNNEL_SIDE_LEFT, uint16_t(tunnel.m_Step * 16), uint8_t(tunnel.m_Type), 0);
        paint_push_tunnel(PAINT_TUNNEL_SIDE_RIGHT, uint16_t(tunnel.m_Step * 16), uint8_t(tunnel.m_Type), 0);
    }
    // Has to come before painting: Add runs inside the paint call and subtracts this height.
    recorder.SetHeight(height);
    paint_surface_element(e, 0, height);
    // The colour images drawn through blend masks are named in the attachments' second words.
    for (uint32_t q = 0; q < PAINT_QUADRANT_COUNT; ++q)
        for (const PaintStruct* ps = s.m_Quadrants[q]; ps != nullptr; ps = ps->m_Next)
            for (const PaintAttachedSprite* a = ps->m_Attached; a != nullptr; a = a->m_Next)
                if (a->m_Flags & PAINT_ATTACHED_MASK)
                    recorder.AddLike(a->m_Second, a->m_Image);
    // The target lives in this stack frame, so the global session must not keep its address.
    s.m_Target = nullptr;
}

// The 19 slope values the ground images are drawn for.
constexpr int SLOPES[19] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 23, 27, 29};

}  // namespace

// Works through the states a land tile is drawn in: style, slope, neighbour height, view, flags,
// water, tunnels, grass, markers and ownership. The cases share the same few map tiles, so
// whatever a case changes must be undone before the next one paints. The AddLike calls at the end
// depend on a mask recorded by the loops before them.
void content_record_land(ContentRecorder& recorder) {
    game_state_clear();
    plugin_data_init();
    map_init();
    g_PaintGameInputs = PaintGameInputs{};
    const PaintObserver observer{on_add, on_attach, &recorder};
    paint_session_set_observer(&observer);

    const uint16_t flag_sets[] = {0,
                                  PAINT_FLAG_GRID,
                                  PAINT_FLAG_SEE_THROUGH_LAND,
                                  PAINT_FLAG_SEE_THROUGH_WALLS,
                                  PAINT_FLAG_GRID | PAINT_FLAG_SEE_THROUGH_LAND,
                                  PAINT_FLAG_GRID | PAINT_FLAG_SEE_THROUGH_WALLS,
                                  PAINT_FLAG_SEE_THROUGH_LAND | PAINT_FLAG_SEE_THROUGH_WALLS};
    // Heights of the land around, in steps of 8 units: level with the tile, 32 units below, 32
    // above, and 2 steps, which leaves a face of 112 units.
    const int neighbour_bases[] = {BASE, BASE - 4, BASE + 4, 2};
    // Every surface style, each with an edge style (style 0 with everything that does not
    // depend on the style: grass, markers, fences).
    for (int style = 0; style < SURFACE_STYLES; ++style) {
        // Styles 0-15 pass through the four edge styles four times, so edges need no loop of their
        // own; style 6 gets edge 2.
        const int edge = style % EDGE_STYLES;
        const bool first = style == 0;
        for (int nb : neighbour_bases) {
            // Columns 20 and 21 are tested and, for grass, the row after as well, so the flat land
            // reaches one tile past them on each side.
            for (int row = ROW - 1; row <= ROW + 2; ++row)
                for (int col = COL - 1; col <= COL + 2; ++col)
                    shape(col, row, nb, 0);
            for (int slope : SLOPES) {
                for (int parity = 0; parity < 2; ++parity) {
                    const int col = COL + parity;
                    shape(col, ROW, BASE, slope, style, edge);
                    for (int rotation = 0; rotation < 4; ++rotation) {
                        for (uint16_t flags : flag_sets)
                            paint_one(recorder, col, ROW, rotation, flags);
                        // Water one and two land steps over the tile's base.
                        for (int level = BASE / 2 + 1; level <= BASE / 2 + 2; ++level) {
                            // A water level counts two height steps, so level 8 is the tile's own
                            // base at 128 units, and 9 and 10 are 144 and 160.
                            surface_element_set_water_level(surface(col, ROW), level);
                            paint_one(recorder, col, ROW, rotation, 0);
                            paint_one(recorder, col, ROW, rotation, PAINT_FLAG_SEE_THROUGH_WALLS);
                        }
                        // Dry again, since the tunnel, grass and marker cases below use this same
                        // tile.
                        surface_element_set_water_level(surface(col, ROW), 0);
                        // Every tunnel type at the foot of the faces and just under the
                        // top (where a tall one gives way to its smaller type), and the
                        // vertical opening; the faces are tall only over far lower land.
                        if (nb == 2 && slope == 0 && style < EDGE_STYLES) {
                            // The condition lets styles 0-3 through, which already meet each edge
                            // style once.
                            paint_one(recorder, col, ROW, rotation, 0, {16, 0});
                            for (int type = 0; type < 16; ++type)
                                for (int step : {1, BASE / 2 - 2}) {
                                    // Steps 1 and 6 put the openings at 16 and 96 units, with the
                                    // land around at 16 and the tile's top at 128.
                                    paint_one(recorder, col, ROW, rotation, 0, {type, step});
                                    paint_one(recorder, col, ROW, rotation, PAINT_FLAG_SEE_THROUGH_WALLS, {type, step});
                                }
                        }
                        if (!first)
                            continue;
                        for (int grass = 1; grass < 8; ++grass) {
                            surface_element_set_grass(surface(col, ROW), grass);
                            paint_one(recorder, col, ROW, rotation, 0);
                            paint_one(recorder, col, ROW, rotation, PAINT_FLAG_GRID);
                        }
                        surface_element_set_grass(surface(col, ROW), 0);
                        // Long grass by the tile's parity along y too: the tile beside it.
                        for (int grass : {4, 6}) {
                            shape(col, ROW + 1, BASE, slope);
                            surface_element_set_grass(surface(col, ROW + 1), grass);
                            paint_one(recorder, col, ROW + 1, rotation, 0);
                            paint_one(recorder, col, ROW + 1, rotation, PAINT_FLAG_GRID);
                            // Back to flat land, or the next view of the tile at ROW would be
                            // painted beside this slope.
                            shape(col, ROW + 1, nb, 0);
                        }
                        // Every kind of selection marker, dry and under water.
                        for (uint16_t kind = 0; kind < 12; ++kind) {
                            g_MapSelection = MapSelection{};
                            g_MapSelection.m_Flags = MAP_SELECTION_FLAG_RECTANGLE;
                            g_MapSelection.m_MarkerKind = kind;
                            g_MapSelection.m_X1 = g_MapSelection.m_X2 = uint16_t(col * MAP_TILE_SIZE);
                            g_MapSelection.m_Y1 = g_MapSelection.m_Y2 = uint16_t(ROW * MAP_TILE_SIZE);
                            paint_one(recorder, col, ROW, rotation, 0);
                            surface_element_set_water_level(surface(col, ROW), BASE / 2 + 1);
                            paint_one(recorder, col, ROW, rotation, 0);
                            surface_element_set_water_level(surface(col, ROW), 0);
                        }
                        // The selection is global: left set, it would mark this tile in the paints
                        // that follow.
                        g_MapSelection = MapSelection{};
                        // Park fences on all four edges.
                        surface_element_set_ownership(surface(col, ROW), 0x0F);
                        paint_one(recorder, col, ROW, rotation, 0);
                        // Owned land and owned construction rights as the land and rights
                        // tools show them (what is for sale is a marker of the fixed images).
                        surface_element_set_ownership(surface(col, ROW), 0x20);
                        paint_one(recorder, col, ROW, rotation, PAINT_FLAG_ENTRY_POINTS);
                        surface_element_set_ownership(surface(col, ROW), 0x10);
                        paint_one(recorder, col, ROW, rotation, PAINT_FLAG_RIGHTS);
                        // shape does not clear ownership, so it is done here before the tile
                        // serves the next slope.
                        surface_element_set_ownership(surface(col, ROW), 0);
                    }
                    // The tile returns to the level of its neighbours, so the other column is not
                    // tested beside a slope left over from this one.
                    shape(col, ROW, nb, 0);
                }
            }
        }
    }
    // Blending: the tile and its neighbours on every pair of slopes, so each mask meets
    // each colour image it is drawn with; with water on the tile, the back faces' feet.
    for (int own : SLOPES)
        for (int next : SLOPES) {
            // The 3 x 3 block gets the neighbours' slope first and the middle tile then its own.
            // With 19 slopes on either side, 4 views, and dry or wet land, this makes 2888 paints.
            for (int row = ROW - 1; row <= ROW + 1; ++row)
                for (int col = COL - 1; col <= COL + 1; ++col)
                    shape(col, row, BASE, next);
            shape(COL, ROW, BASE, own);
            for (int rotation = 0; rotation < 4; ++rotation) {
                paint_one(recorder, COL, ROW, rotation, 0);
                surface_element_set_water_level(surface(COL, ROW), BASE / 2 + 2);
                paint_one(recorder, COL, ROW, rotation, 0);
                surface_element_set_water_level(surface(COL, ROW), 0);
            }
        }
    // Neighbours of every other style round a flat tile, on every slope.
    for (int style = 1; style < SURFACE_STYLES; ++style)
        for (int next : SLOPES) {
            // The block is laid in the other style and its middle then set back to style 0 and
            // flat, so the two styles meet on all four sides.
            for (int row = ROW - 1; row <= ROW + 1; ++row)
                for (int col = COL - 1; col <= COL + 1; ++col)
                    shape(col, row, BASE, next, style);
            shape(COL, ROW, BASE, 0);
            for (int rotation = 0; rotation < 4; ++rotation)
                paint_one(recorder, COL, ROW, rotation, 0);
        }
    // The designers' screens draw every flat tile with the one editor land image.
    g_GameState.m_Park.m_Mode.m_GameModeFlags = PAINT_SCREEN_EDITORS;
    for (int parity = 0; parity < 2; ++parity) {
        shape(COL + parity, ROW, BASE, 0);
        for (int rotation = 0; rotation < 4; ++rotation)
            for (uint16_t flags : {uint16_t(0), uint16_t(PAINT_FLAG_SEE_THROUGH_LAND)})
                paint_one(recorder, COL + parity, ROW, rotation, flags);
    }
    // game_state_clear is not called again in this function, so the mode flag is put back by hand.
    g_GameState.m_Park.m_Mode.m_GameModeFlags = 0;
    // Every style's colour images: a blend of two tiles of one style draws its own style's,
    // on whichever edge shape its neighbour has (they share the masks' frame).
    constexpr uint32_t BLEND_MASK_FIRST = 28932, BLEND_COLOURS_FIRST = 29008, BLEND_COLOURS = 54;
    // Each of the 54 colour images takes the record of the first mask; had no paint above drawn
    // that mask, these calls would do nothing.
    for (uint32_t k = 0; k < BLEND_COLOURS; ++k)
        recorder.AddLike(BLEND_COLOURS_FIRST + k, BLEND_MASK_FIRST);
    // The observer belongs to this call, so painting done later must not reach it.
    paint_session_set_observer(nullptr);
    map_init();
}

// ---- Supports ----------------------------------------------------------------------------------------

namespace {

// A fresh tile: the session over it and its support block filled from land of `slope`
// at land height `land`.
void support_tile(ContentRecorder& recorder, DrawingTarget& target, int slope, uint16_t land) {
    // The caller owns the target, because the support painters run after this function has
    // returned and the session still points at it then. The recorder's height is 0 here, so
    // support records hold absolute heights.
    PaintSession& s = g_PaintSession;
    s.m_Target = &target;
    s.m_Rotation = 0;
    s.m_OriginX = int16_t(COL * MAP_TILE_SIZE);
    s.m_OriginY = int16_t(ROW * MAP_TILE_SIZE);
    s.m_TileX = s.m_OriginX;
    s.m_TileY = s.m_OriginY;
    s.m_Interaction = nullptr;
    s.m_EndMarker = PAINT_POOL_END_MARKER;
    paint_session_reset();
    s.m_PaintFlags = 0;
    s.m_PickMode = 0;
    s.m_SupportAnchor = nullptr;
    paint_supports_reset();
    paint_tunnels_reset();
    paint_set_segment_heights_for_slope(slope, land);
    g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags |= 0x01;
    recorder.SetHeight(0);
}

}  // namespace

// Draws the support kinds from land at 64 units to five tops, 16 to 200 units higher, over the 19
// ground slopes. support_tile comes before each paint call, because the result depends on which
// segments of the tile are free and how high they are: a second support on a used tile would not
// start from the same state.
void content_record_supports(ContentRecorder& recorder) {
    game_state_clear();
    plugin_data_init();
    map_init();
    const PaintObserver observer{on_add, on_attach, &recorder};
    paint_session_set_observer(&observer);
    DrawingTarget target{nullptr, -30000, -30000, 60000, 60000, 0, 0};
    constexpr uint16_t LAND = 64;
    const uint16_t tops[] = {LAND + 16, LAND + 24, LAND + 48, LAND + 96, LAND + 200};
    for (int slope : SLOPES) {
        for (uint32_t type = 0; type < uint32_t(PAINT_WOODEN_SUPPORT_TYPES); ++type)
            for (uint32_t special = 0; special <= uint32_t(PAINT_WOODEN_SPECIAL_PIECES); ++special)
                for (uint16_t top : tops) {
                    support_tile(recorder, target, slope, LAND);
                    paint_wooden_support(top, type, 0, special);
                    support_tile(recorder, target, slope, LAND);
                    paint_wooden_support_variant(top, type, 0, special);
                }
        for (uint32_t type = 0; type < uint32_t(PAINT_METAL_SUPPORT_TYPES); ++type)
            for (uint32_t segment = 0; segment < uint32_t(PAINT_SEGMENT_COUNT); ++segment)
                for (uint16_t top : tops)
                    for (int extension : {0, 2, -1}) {
                        support_tile(recorder, target, slope, LAND);
                        paint_metal_support_segment(top, segment, type, 0, extension);
                        // Taken: a crossbeam carries the column to a neighbour.
                        support_tile(recorder, target, slope, LAND);
                        // One bit for each segment, so segment 3 is mask 8 and the others stay
                        // free to carry the crossbeam.
                        paint_block_segments(uint16_t(1u << segment));
                        paint_metal_support_segment(top, segment, type, 0, extension);
                        support_tile(recorder, target, slope, LAND);
                        paint_metal_support_segment_from_general(top, segment, type, 0, extension);
                    }
    }
    g_PaintSession.m_Target = nullptr;
    paint_session_set_observer(nullptr);
    map_init();
}

// ---- Tile walk ---------------------------------------------------------------------------------------

namespace {

// The tile walk's painting of one tile, as a view at `rotation` does it.
void walk_tile(int col, int row, int rotation, uint16_t flags) {
    // Unlike paint_one this goes through map_paint_tile, which paints what stands on the tile and
    // not one chosen element. A recorder therefore needs a range, or a later Take, to pick out the
    // images it is after. Blend colour images are not looked up here.
    DrawingTarget target{nullptr, -30000, -30000, 60000, 60000, 0, 0};
    PaintSession& s = g_PaintSession;
    s.m_Target = &target;
    s.m_Rotation = uint32_t(rotation);
    s.m_Interaction = nullptr;
    s.m_EndMarker = PAINT_POOL_END_MARKER;
    paint_session_reset();
    s.m_PaintFlags = flags;
    s.m_PickMode = 0;
    s.m_SupportAnchor = nullptr;
    map_paint_tile(uint16_t(col * MAP_TILE_SIZE), uint16_t(row * MAP_TILE_SIZE), 0);
    s.m_Target = nullptr;
}

// Common start of the tile walks: a cleared state, the default element painters and a flat 3 x 3
// patch at 128 units. It resets objects and map, so these are installed after it. The observer
// must stay alive until walk_end.
void walk_begin(ContentRecorder& recorder, const PaintObserver& observer) {
    game_state_clear();
    plugin_data_init();
    map_init();
    g_PaintGameInputs = PaintGameInputs{};
    g_MapSelection = MapSelection{};
    g_ElementPainterTable = element_painter_table_default();
    recorder.SetHeight(0);
    for (int row = ROW - 1; row <= ROW + 1; ++row)
        for (int col = COL - 1; col <= COL + 1; ++col)
            shape(col, row, BASE, 0);
    paint_session_set_observer(&observer);
}

// The observer goes first, then selection, objects and map are reset. Pointers got from
// install_object, add_element or surface must not be used after this.
void walk_end() {
    paint_session_set_observer(nullptr);
    g_MapSelection = MapSelection{};
    plugin_data_init();
    map_init();
}

// An object record of `type` in slot 0 (the object manager frees it), with `extra` bytes
// after it for the type's own parts.
uint8_t* install_object(int type, uint32_t extra = 0) {
    // The block starts zeroed, so fields that a caller does not write read as 0. Callers fill the
    // record through the returned pointer once it is in its slot, and must not free it. The extra
    // bytes make room for lists that follow the fixed part.
    const uint32_t length = OBJECT_RECORD_BYTES[type] + extra;
    auto* data = static_cast<uint8_t*>(std::calloc(1, length));
    ObjectHeader header;
    header.m_Flags = uint8_t(type);
    plugin_install_in_slot(type, 0, data, length, header);
    return data;
}

TileElement* add_element(int kind, int base, int clearance) {
    // Inserts on the one test tile, with heights in steps of 8 units. The insert can fail, so
    // callers check for null and still go through walk_end.
    TileElement* e = map_insert_element(COL * MAP_TILE_SIZE, ROW * MAP_TILE_SIZE, base, 0x0F);
    if (e != nullptr) {
        tile_element_set_kind(e, kind);
        tile_element_set_clearance(e, clearance);
    }
    return e;
}

// The land slopes a sloped path lies flush on, by its uphill direction.
constexpr int FLUSH_SLOPE[4] = {12, 9, 3, 6};

}  // namespace

// Walks one path object through plain and queue, four views, flat and four uphill directions,
// three heights, edges and corners. The loops are cut where corners are not wanted: a raised plain
// path takes 16 edge sets by 16 corner sets on flat land but the 16 edge sets alone on the other
// 18 slopes, 544 paints for a height instead of 4864.
void content_record_footpath(ContentRecorder& recorder, uint32_t first, uint8_t flags, uint8_t support_kind) {
    const PaintObserver observer{on_add, on_attach, &recorder};
    walk_begin(recorder, observer);
    uint8_t* d = install_object(OBJECT_TYPE_FOOTPATH);
    write_le32(d + FOOTPATH_FIRST_IMAGE, first);
    write_le32(d + FOOTPATH_SECOND_IMAGE, first + FOOTPATH_SECOND_IMAGE_STEP);
    d[FOOTPATH_FLAGS] = flags;
    d[FOOTPATH_SUPPORT_KIND] = support_kind;
    TileElement* path = add_element(TILE_ELEMENT_KIND_PATH, BASE, BASE + 4);
    if (path == nullptr) {
        walk_end();
        return;
    }
    path_element_set_type(path, 0);
    path_element_set_ride(path, 255);
    TileElement* land = surface(COL, ROW);
    // Raised: one and three land steps over the land; the support pieces follow the land's slope.
    const int raise[] = {0, 4, 12};
    for (int queue = 0; queue < 2; ++queue) {
        path_element_set_queue(path, queue != 0);
        for (int rotation = 0; rotation < 4; ++rotation) {
            for (int uphill = -1; uphill < 4; ++uphill) {
                path_element_set_sloped(path, uphill >= 0);
                path_element_set_slope_direction(path, uphill >= 0 ? uphill : 0);
                for (int r : raise) {
                    tile_element_set_base(path, BASE + r);
                    // A sloped path gets 6 steps of room and a flat one 4, counted from the raised
                    // base.
                    tile_element_set_clearance(path, BASE + r + (uphill >= 0 ? 6 : 4));
                    // Flush paths lie on land of their own shape; raised ones over every slope.
                    const int slopes = r == 0 ? 1 : 19;
                    for (int k = 0; k < slopes; ++k) {
                        // At raise 0 the land takes the path's shape: uphill direction 1 gives
                        // land slope 9, and a flat path flat land.
                        const int slope = r == 0 ? (uphill >= 0 ? FLUSH_SLOPE[uphill] : 0) : SLOPES[k];
                        surface_element_set_slope(land, slope);
                        // Every edge and corner byte on flat land; the edges alone elsewhere.
                        // Queues never fill corners: only plain paths do.
                        const int corner_sets = queue == 0 && (r == 0 || k == 0) ? 16 : 1;
                        for (int edges = 0; edges < 16; ++edges)
                            for (int corners = 0; corners < corner_sets; ++corners) {
                                path_element_set_edges(path, edges);
                                path_element_set_corners(path, corners);
                                walk_tile(COL, ROW, rotation, 0);
                            }
                        surface_element_set_slope(land, 0);
                    }
                }
                // Banners on each side of a queue.
                if (queue) {
                    // The edge loop above ended at 15, so the queue is still joined on its four
                    // sides here. The height loop sets the base again for the next direction.
                    tile_element_set_base(path, BASE + 4);
                    path_element_set_queue_banner(path, true);
                    for (int banner = 0; banner < 4; ++banner) {
                        path_element_set_banner_direction(path, banner);
                        walk_tile(COL, ROW, rotation, 0);
                    }
                    path_element_set_queue_banner(path, false);
                }
            }
        }
    }
    // Without land: the path below the land's surface.
    tile_element_set_base(land, BASE + 8);
    // The land now lies 64 units over the path, which goes back to 128 units and is made flat.
    tile_element_set_clearance(land, BASE + 8);
    tile_element_set_base(path, BASE);
    path_element_set_sloped(path, false);
    for (int queue = 0; queue < 2; ++queue) {
        path_element_set_queue(path, queue != 0);
        for (int edges = 0; edges < 16; ++edges)
            for (int corners = 0; corners < (queue ? 1 : 16); ++corners) {
                path_element_set_edges(path, edges);
                path_element_set_corners(path, corners);
                walk_tile(COL, ROW, 0, 0);
            }
    }
    walk_end();
}

// Paints one scenery object over ages, ticks, views, directions and quarters of the tile. A
// sequence runs for its frame count shifted left by the delay, but for at least 64 ticks: 24
// frames with a delay of 2 take 96 ticks, and 8 frames take 64 rather than 32. Other animated
// items take 64 ticks and still ones a single tick, with 64 paints in each.
void content_record_small_scenery(ContentRecorder& recorder, uint32_t first, uint32_t flags, uint8_t height,
                                  const std::vector<uint8_t>& frames, int delay) {
    const PaintObserver observer{on_add, on_attach, &recorder};
    walk_begin(recorder, observer);
    const bool sequence = (flags & SMALL_SCENERY_FLAG_FRAME_SEQUENCE) != 0 && !frames.empty();
    // The frame list goes right behind the fixed record, with one byte more for its end marker.
    uint8_t* d = install_object(OBJECT_TYPE_SMALL_SCENERY, sequence ? uint32_t(frames.size()) + 1 : 0);
    write_le32(d + SMALL_SCENERY_FIRST_IMAGE, first);
    write_le32(d + SMALL_SCENERY_FLAGS, flags);
    d[SMALL_SCENERY_HEIGHT] = height;
    if (sequence) {
        const uint32_t at = OBJECT_RECORD_BYTES[OBJECT_TYPE_SMALL_SCENERY];
        std::copy(frames.begin(), frames.end(), d + at);
        d[at + frames.size()] = SMALL_SCENERY_FRAME_END;
        write_le32(d + SMALL_SCENERY_FRAME_OFFSET, at);
        write_le16(d + SMALL_SCENERY_FRAME_COUNT, uint16_t(frames.size()));
        write_le16(d + SMALL_SCENERY_ANIMATION_DELAY, uint16_t(delay));
        // The count less one serves as a mask, 7 for 8 frames; its low bits are all set when the
        // count is a power of two.
        write_le16(d + SMALL_SCENERY_ANIMATION_MASK, uint16_t(frames.size() - 1));
    }
    // The height is rounded up to whole steps of 8 units: 20 gives (20 + 7) / 8 = 3 steps.
    TileElement* item = add_element(TILE_ELEMENT_KIND_SMALL_SCENERY, BASE, BASE + (height + 7) / 8);
    if (item != nullptr) {
        small_scenery_element_set_slot(item, 0);
        // Withering items young, at the first and at the second stage.
        std::vector<int> ages = {0};
        if (flags & SMALL_SCENERY_FLAG_WITHERS)
            ages = {0, SMALL_SCENERY_WITHER_AGE_1, SMALL_SCENERY_WITHER_AGE_2};
        // Animated items over enough ticks for every frame (by position: four ticks a frame).
        const bool animated =
            (flags & (SMALL_SCENERY_FLAG_ANIMATION_CYCLE | SMALL_SCENERY_FLAG_ANIMATION_TURNING |
                      SMALL_SCENERY_FLAG_ANIMATION_BY_POSITION | SMALL_SCENERY_FLAG_FRAME_SEQUENCE)) != 0;
        // A sequence over a whole turn of its frames.
        const uint32_t ticks = sequence ? std::max<uint32_t>(64, uint32_t(frames.size()) << delay) : animated ? 64 : 1;
        // Tick counter and clock are globals that the loops below overwrite; both are put back
        // after the last paint.
        const uint32_t tick_before = g_GameState.m_Date.m_TickCounter;
        const RealTimeClock clock_before = g_RealTimeClock;
        for (int age : ages)
            for (uint32_t tick = 0; tick < ticks; ++tick) {
                small_scenery_element_set_age(item, age);
                g_GameState.m_Date.m_TickCounter = tick;
                for (int rotation = 0; rotation < 4; ++rotation)
                    for (int direction = 0; direction < 4; ++direction)
                        for (int quadrant = 0; quadrant < 4; ++quadrant) {
                            small_scenery_element_set_rotation(item, direction);
                            small_scenery_element_set_quadrant(item, quadrant);
                            walk_tile(COL, ROW, rotation, 0);
                        }
            }
        // A clock at every hour and minute, in each direction.
        if (flags & SMALL_SCENERY_FLAG_CLOCK)
            for (int hour = 0; hour < 12; ++hour)
                for (int minute = 0; minute < 60; ++minute) {
                    // 720 times in 4 directions make 2880 paints, from a single view. The item
                    // keeps the last age, tick and quarter of the loops above.
                    g_RealTimeClock.m_Hour = uint16_t(hour);
                    g_RealTimeClock.m_Minute = uint16_t(minute);
                    for (int direction = 0; direction < 4; ++direction) {
                        small_scenery_element_set_rotation(item, direction);
                        walk_tile(COL, ROW, 0, 0);
                    }
                }
        g_GameState.m_Date.m_TickCounter = tick_before;
        g_RealTimeClock = clock_before;
        // A clock's painter draws none of images 4-7, which the window lays over the tower
        // (the overlay flag): they stand where the tower does.
        if ((flags & SMALL_SCENERY_FLAG_CLOCK) && (flags & SMALL_SCENERY_FLAG_PREVIEW_OVERLAY))
            for (uint32_t d = 0; d < 4; ++d)
                recorder.AddLike(first + 4 + d, first + d);
    }
    walk_end();
}

// Walks one wall object through its states. In a tick a door takes 16 frames, closed and open, on
// 4 edges in 4 views, 512 paints; another wall takes up to 3 slants on the same edges and views,
// 48 paints. Animated walls repeat this for 8 ticks. A sign needs a banner slot, so the banner
// table is reset before and after.
void content_record_wall(ContentRecorder& recorder, uint32_t first, uint8_t flags, uint8_t height, uint8_t flags_b,
                         bool sign) {
    const PaintObserver observer{on_add, on_attach, &recorder};
    walk_begin(recorder, observer);
    banner_reset_all();
    uint8_t* d = install_object(OBJECT_TYPE_WALL);
    write_le32(d + WALL_FIRST_IMAGE, first);
    d[WALL_FLAGS] = flags;
    d[WALL_HEIGHT] = height;
    d[WALL_FLAGS_B] = flags_b;
    d[WALL_SCROLL_MODE] = sign ? 0 : WALL_SCROLL_MODE_NONE;
    TileElement* wall = add_element(TILE_ELEMENT_KIND_WALL, BASE, BASE + height);
    if (wall != nullptr) {
        wall_element_set_slot(wall, 0);
        if (sign)
            wall_element_set_banner_slot(wall, banner_allocate(BANNER_ALLOCATE_INITIALISE));
        const bool door = (flags & WALL_FLAG_DOOR) != 0;
        const int slants = (flags & WALL_FLAG_NO_SLANT) || door ? 1 : 3;
        // Doors at every frame, closed over land and open across a ride's track; animated
        // walls over their eight frames.
        const int frames = door ? 16 : 1;
        const uint32_t ticks = (flags_b & WALL_FLAG_B_ANIMATED) ? 8 : 1;
        const uint32_t ticks_before = g_GameState.m_Park.m_ScenarioTicks;
        for (uint32_t tick = 0; tick < ticks; ++tick)
            for (int frame = 0; frame < frames; ++frame)
                for (int on_track = 0; on_track < (door ? 2 : 1); ++on_track)
                    for (int slant = 0; slant < slants; ++slant)
                        for (int edge = 0; edge < 4; ++edge)
                            for (int rotation = 0; rotation < 4; ++rotation) {
                                g_GameState.m_Park.m_ScenarioTicks = tick;
                                tile_element_set_direction(wall, edge);
                                wall_element_set_slant(wall, slant);
                                wall_element_set_door(wall, on_track != 0);
                                wall_element_set_door_frame(wall, frame);
                                walk_tile(COL, ROW, rotation, 0);
                            }
        g_GameState.m_Park.m_ScenarioTicks = ticks_before;
    }
    banner_reset_all();
    walk_end();
}

// Builds a large object from the tile list and paints its parts one at a time, each on the same
// test tile and not at its own offset in the piece. The records are therefore measured from the
// part's own tile.
void content_record_large_scenery(ContentRecorder& recorder, uint32_t first, uint8_t flags,
                                  const std::vector<ContentLargeTile>& tiles) {
    const PaintObserver observer{on_add, on_attach, &recorder};
    walk_begin(recorder, observer);
    // The two bytes more hold the end marker written after the last tile; an empty list is the
    // marker alone.
    const uint32_t list_bytes = uint32_t(tiles.size()) * LARGE_SCENERY_TILE_BYTES + 2;
    uint8_t* d = install_object(OBJECT_TYPE_LARGE_SCENERY, list_bytes);
    const uint32_t at = OBJECT_RECORD_BYTES[OBJECT_TYPE_LARGE_SCENERY];
    write_le32(d + LARGE_SCENERY_FIRST_IMAGE, first);
    // The piece's own images do not depend on its sign: recorded as no sign.
    d[LARGE_SCENERY_FLAGS] = uint8_t(flags & ~LARGE_SCENERY_FLAG_LETTERING);
    d[LARGE_SCENERY_SCROLL_MODE] = LARGE_SCENERY_NOT_A_SIGN;
    write_le32(d + LARGE_SCENERY_LETTERING, 0xFFFFFFFF);
    write_le32(d + LARGE_SCENERY_TILES, at);
    uint8_t* p = d + at;
    for (const ContentLargeTile& t : tiles) {
        write_le16(p, uint16_t(t.m_X));
        write_le16(p + 2, uint16_t(t.m_Y));
        write_le16(p + 4, 0);
        p[6] = t.m_Height;
        write_le16(p + 7, t.m_Flags);
        p += LARGE_SCENERY_TILE_BYTES;
    }
    write_le16(p, LARGE_SCENERY_TILES_END);
    for (size_t index = 0; index < tiles.size(); ++index) {
        TileElement* piece = add_element(TILE_ELEMENT_KIND_LARGE_SCENERY, BASE, BASE + (tiles[index].m_Height + 7) / 8);
        if (piece == nullptr)
            break;
        large_scenery_element_set_slot(piece, 0);
        large_scenery_element_set_tile_index(piece, int(index));
        for (int direction = 0; direction < 4; ++direction)
            for (int rotation = 0; rotation < 4; ++rotation) {
                large_scenery_element_set_direction(piece, direction);
                walk_tile(COL, ROW, rotation, 0);
            }
        // Taken away again, so that the next part stands on the tile without this one.
        map_remove_element(piece);
    }
    walk_end();
}

// Paints a banner 16 units over the land at its four positions in four views. The element needs a
// slot in the banner table, which is reset before and after.
void content_record_banner(ContentRecorder& recorder, uint32_t first) {
    const PaintObserver observer{on_add, on_attach, &recorder};
    walk_begin(recorder, observer);
    banner_reset_all();
    uint8_t* d = install_object(OBJECT_TYPE_BANNER);
    write_le32(d + BANNER_FIRST_IMAGE, first);
    d[BANNER_SCROLL_MODE] = 0;
    TileElement* banner = add_element(TILE_ELEMENT_KIND_BANNER, BASE + 2, BASE + 5);
    if (banner != nullptr) {
        banner_element_set_slot(banner, banner_allocate(BANNER_ALLOCATE_INITIALISE));
        for (int position = 0; position < 4; ++position)
            for (int rotation = 0; rotation < 4; ++rotation) {
                banner_element_set_position(banner, position);
                walk_tile(COL, ROW, rotation, 0);
            }
    }
    banner_reset_all();
    walk_end();
}

// An addition is painted with the path that carries it, so a path object has to be installed and
// laid as well. Flat and 4 uphill directions, whole or broken, 2 fills, 16 edge sets and 4 views
// make 1280 paints. The recorder must have its range set to the addition's images beforehand.
void content_record_path_addition(ContentRecorder& recorder, uint32_t first, uint8_t draw_kind, uint16_t flags) {
    const PaintObserver observer{on_add, on_attach, &recorder};
    walk_begin(recorder, observer);
    uint8_t* a = install_object(OBJECT_TYPE_PATH_ADDITION);
    write_le32(a + PATH_ADDITION_FIRST_IMAGE, first);
    write_le16(a + PATH_ADDITION_FLAGS, flags);
    a[PATH_ADDITION_DRAW_KIND] = draw_kind;
    a[PATH_ADDITION_PROPERTY] = 1;
    // The path under it: images well past the addition's, which the recorder leaves out.
    uint8_t* d = install_object(OBJECT_TYPE_FOOTPATH);
    write_le32(d + FOOTPATH_FIRST_IMAGE, first + 4096);
    write_le32(d + FOOTPATH_SECOND_IMAGE, first + 4096 + FOOTPATH_SECOND_IMAGE_STEP);
    TileElement* path = add_element(TILE_ELEMENT_KIND_PATH, BASE, BASE + 4);
    if (path != nullptr) {
        path_element_set_type(path, 0);
        path_element_set_ride(path, 255);
        path_element_set_addition(path, 1);
        TileElement* land = surface(COL, ROW);
        // Every side open or joined, flat and sloped each way, whole and broken, bins full and
        // empty, at every rotation.
        for (int uphill = -1; uphill < 4; ++uphill) {
            path_element_set_sloped(path, uphill >= 0);
            path_element_set_slope_direction(path, uphill >= 0 ? uphill : 0);
            tile_element_set_clearance(path, BASE + (uphill >= 0 ? 6 : 4));
            surface_element_set_slope(land, uphill >= 0 ? FLUSH_SLOPE[uphill] : 0);
            for (int broken = 0; broken < 2; ++broken)
                for (const uint8_t fill : {uint8_t(0), uint8_t(0xFF)})
                    for (int edges = 0; edges < 16; ++edges)
                        for (int rotation = 0; rotation < 4; ++rotation) {
                            path_element_set_addition_broken(path, broken != 0);
                            // Written straight into the element: 0 and 0xFF give the two extremes,
                            // with the bits all clear or all set.
                            path->m_Bytes[7] = fill;
                            path_element_set_edges(path, edges);
                            walk_tile(COL, ROW, rotation, 0);
                        }
        }
        surface_element_set_slope(land, 0);
    }
    walk_end();
}

// The arrow comes from the map selection and not from an element, so the tile holds bare land and
// the selection is rebuilt for 8 directions in 4 views. The arrow stands at 128 units, the land's
// own height. walk_end clears the selection.
void content_record_arrow(ContentRecorder& recorder) {
    const PaintObserver observer{on_add, on_attach, &recorder};
    walk_begin(recorder, observer);
    for (int rotation = 0; rotation < 4; ++rotation)
        for (uint8_t direction = 0; direction < 8; ++direction) {
            g_MapSelection = MapSelection{};
            g_MapSelection.m_Flags = MAP_SELECTION_FLAG_ARROW;
            g_MapSelection.m_ArrowX = uint16_t(COL * MAP_TILE_SIZE);
            g_MapSelection.m_ArrowY = uint16_t(ROW * MAP_TILE_SIZE);
            g_MapSelection.m_ArrowZ = uint16_t(BASE * 8);
            g_MapSelection.m_ArrowDirection = direction;
            walk_tile(COL, ROW, rotation, 0);
        }
    walk_end();
}

// Gets the patrol overlay painted by hiring a staff member in the cleared game and marking the
// whole patrol map as theirs. If the hire fails, nothing is painted and the final Take copies
// nothing. More has to be tidied than walk_end does: the hired member, the sprite pool and the
// patrol bitmaps.
void content_record_patrol(ContentRecorder& recorder) {
    // The path's own images are the object's: a recorder of its own, of which only the
    // overlays are kept.
    ContentRecorder walked;
    const PaintObserver observer{on_add, on_attach, &walked};
    walk_begin(walked, observer);
    sprite_pool_reset();
    int32_t cost = 0, member = -1;
    game_command_hire_staff(0x8000, 0, GAME_COMMAND_FLAG_APPLY, 0, 0, 0, 0, &cost, &member, nullptr);
    Peep* staff = member >= 0 ? staff_get(uint16_t(member)) : nullptr;
    // m_TargetRide serves as the member's staff slot here, so it is checked against the slot count
    // before it indexes the patrol table.
    if (staff != nullptr && staff->m_TargetRide < STAFF_SLOT_COUNT) {
        std::fill(std::begin(g_GameState.m_Park.m_StaffSlots.m_Patrol[staff->m_TargetRide]),
                  std::end(g_GameState.m_Park.m_StaffSlots.m_Patrol[staff->m_TargetRide]), 0xFFFFFFFFu);
        g_PaintGameInputs.m_PatrolDisplay = uint16_t(member);
        for (int rotation = 0; rotation < 4; ++rotation)
            for (int slope : SLOPES) {
                shape(COL, ROW, BASE, slope);
                walk_tile(COL, ROW, rotation, 0);
            }
        shape(COL, ROW, BASE, 0);
        uint8_t* d = install_object(OBJECT_TYPE_FOOTPATH);
        write_le32(d + FOOTPATH_FIRST_IMAGE, CONTENT_PATROL_PATH_IMAGES);
        write_le32(d + FOOTPATH_SECOND_IMAGE, CONTENT_PATROL_PATH_IMAGES + FOOTPATH_SECOND_IMAGE_STEP);
        // The path is laid 32 units over the land, and after the land passes, so those are painted
        // without it.
        TileElement* path = add_element(TILE_ELEMENT_KIND_PATH, BASE + 4, BASE + 10);
        if (path != nullptr) {
            path_element_set_type(path, 0);
            path_element_set_ride(path, 255);
            path_element_set_edges(path, 15);
            for (int rotation = 0; rotation < 4; ++rotation)
                for (int uphill = -1; uphill < 4; ++uphill) {
                    path_element_set_sloped(path, uphill >= 0);
                    path_element_set_slope_direction(path, uphill >= 0 ? uphill : 0);
                    walk_tile(COL, ROW, rotation, 0);
                }
        }
    }
    // The display choice is global and walk_end does not reset it, so it is put back here whether
    // or not the hire worked.
    g_PaintGameInputs.m_PatrolDisplay = STAFF_PATROL_TOOL_NONE;
    walk_end();
    // The state is cleared before the patrol bitmaps are built again, so the hired member's patrol
    // map does not enter them.
    game_state_clear();
    sprite_pool_reset();
    staff_build_patrol_bitmaps();
    recorder.Take(walked, CONTENT_PATROL_FIRST, CONTENT_PATROL_LAST);
}

// ---- Entrances ---------------------------------------------------------------------------------------

namespace {

constexpr uint32_t GATE_FIRST = 22703;
constexpr uint32_t GATE_LAST = 22910;
constexpr int GATE_RIDE = 0;
constexpr int PARK_ENTRANCE_IMAGES = 12;

}  // namespace

// Two walks fill two recorders. The gates are noted in walked without a range, and Take then
// passes on the images from GATE_FIRST to GATE_LAST. The park entrance goes straight into park,
// whose range of 12 images is set before painting, so its keys run from 0 to 11. The second
// walk_begin starts again from a cleared state, so the gate does not stand on the park entrance's
// tile.
void content_record_entrances(ContentRecorder& gates, ContentRecorder& park, uint32_t park_first) {
    ContentRecorder walked;
    const PaintObserver observer{on_add, on_attach, &walked};
    walk_begin(walked, observer);
    rides_reset_all();
    Ride& ride = g_GameState.m_Park.m_Rides[GATE_RIDE];
    // No ride is built; the record is filled in by hand with the type, status and colours, and the
    // loop below adds the style.
    ride.m_Type = 72;
    ride.m_Status = RIDE_STATUS_CLOSED;
    ride.m_TrackMainColours[0] = 3;
    ride.m_TrackAdditionalColours[0] = 7;
    TileElement* gate = add_element(TILE_ELEMENT_KIND_ENTRANCE, BASE, BASE + 7);
    if (gate != nullptr) {
        entrance_element_set_ride(gate, GATE_RIDE);
        tile_element_set_ghost(gate, true);
        for (int style = 0; style < ENTRANCE_STYLE_COUNT; ++style) {
            ride.m_EntranceStyle = uint8_t(style);
            for (int kind : {ENTRANCE_KIND_RIDE_ENTRANCE, ENTRANCE_KIND_RIDE_EXIT}) {
                entrance_element_set_entrance_kind(gate, kind);
                // An exit gets 40 units of room and an entrance 56, so the clearance changes with
                // the kind.
                tile_element_set_clearance(gate, BASE + (kind == ENTRANCE_KIND_RIDE_EXIT ? 5 : 7));
                for (int rotation = 0; rotation < 4; ++rotation)
                    for (int direction = 0; direction < 4; ++direction) {
                        entrance_element_set_direction(gate, direction);
                        walk_tile(COL, ROW, rotation, 0);
                    }
            }
        }
    }
    walk_end();
    rides_reset_all();
    gates.Take(walked, GATE_FIRST, GATE_LAST);

    park.SetRange(park_first, PARK_ENTRANCE_IMAGES);
    const PaintObserver park_observer{on_add, on_attach, &park};
    walk_begin(park, park_observer);
    uint8_t* d = install_object(OBJECT_TYPE_PARK_ENTRANCE);
    write_le32(d + PARK_ENTRANCE_FIRST_IMAGE, park_first);
    TileElement* tile = add_element(TILE_ELEMENT_KIND_ENTRANCE, BASE, BASE + 12);
    if (tile != nullptr) {
        entrance_element_set_entrance_kind(tile, ENTRANCE_KIND_PARK_ENTRANCE);
        tile_element_set_ghost(tile, true);
        // Three parts, painted one by one on the same tile, in 4 views and 4 directions: 48
        // paints.
        for (int sequence = 0; sequence < 3; ++sequence) {
            entrance_element_set_sequence(tile, sequence);
            for (int rotation = 0; rotation < 4; ++rotation)
                for (int direction = 0; direction < 4; ++direction) {
                    entrance_element_set_direction(tile, direction);
                    walk_tile(COL, ROW, rotation, 0);
                }
        }
    }
    walk_end();
}
