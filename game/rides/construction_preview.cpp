// The construction preview view and the construction refresh.
#include "game/rides/construction_preview.h"

#include <cstring>

#include "game/core/GameState.h"
#include "game/core/game_interface.h"
#include "game/map/map.h"
#include "game/paint/drawing_target.h"
#include "game/paint/game_view_list.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_draw.h"
#include "game/paint/tracks/track_paint.h"
#include "game/paint/view_render.h"
#include "game/rides/ride_construction.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"

namespace {

constexpr int RIDE_TYPE_MAZE = 20;
constexpr int PREVIEW_ORIGIN = CONSTRUCTION_PREVIEW_TILE * MAP_TILE_SIZE;  // 4096
// Half a tile of 32 units is added to reach the middle of the origin tile.
constexpr int PREVIEW_CENTRE = PREVIEW_ORIGIN + 16;
constexpr uint8_t BLOCK_FLAG_CENTRED = 0x02;  // the preview centres on the origin tile
constexpr int ENTRANCE_DRAW_Y = 20;

// The entrance images of each entrance style (the first of four by view direction).
constexpr uint32_t ENTRANCE_IMAGE_BASE[TRACK_STATION_STYLE_COUNT] = {
    22703, 22799, 22719, 22767, 22751, 22815, 22783, 22735, 22831, 22863, 22879, 22895,
};
constexpr uint32_t STATION_STYLE_GLASS = 0x40000000;
constexpr uint32_t ENTRANCE_IMAGE_FLAGS = 0xA0000000;
constexpr uint32_t TRANSLUCENT_BASE = 0x43980000;

// The map values the tile painter reads, for the whole 256 by 256 grid.
constexpr uint16_t PREVIEW_PLAYABLE_LIMIT = 8160;
constexpr uint16_t PREVIEW_OUTER_LIMIT = 8446;
constexpr uint16_t PREVIEW_MAP_SIZE = 256;
// 256 tiles of 32 units end at 8191. With these limits the preview origin at 4096 is on the map
// even when the park itself is smaller.
constexpr uint16_t PREVIEW_HIGHEST_COORDINATE = 8191;

// Puts back the tile grid's store, the five tile slots, the map values and the paint flags,
// whatever path the painting takes.
class PreviewMapScope {
public:
    // The preview is painted through the live tile grid and park map, so their values are saved
    // before any is replaced. Nothing else may use the grid or the map limits while this object
    // exists.
    PreviewMapScope() : m_Grid{g_TileGrid.m_Store, g_TileGrid.m_Capacity, g_TileGrid.m_End} {
        MapState& m = g_GameState.m_Park.m_Map;
        m_Limits[0] = m.m_PlayableLimit;
        m_Limits[1] = m.m_OuterLimit;
        m_Limits[2] = m.m_MapSize;
        m_Limits[3] = m.m_HighestCoordinate;
        m_PaintFlags = g_PaintSession.m_PaintFlags;
        m.m_PlayableLimit = PREVIEW_PLAYABLE_LIMIT;
        m.m_OuterLimit = PREVIEW_OUTER_LIMIT;
        m.m_MapSize = PREVIEW_MAP_SIZE;
        m.m_HighestCoordinate = PREVIEW_HIGHEST_COORDINATE;
        g_PaintSession.m_PaintFlags = 0;
    }
    ~PreviewMapScope() {
        put_tiles_back();
        MapState& m = g_GameState.m_Park.m_Map;
        m.m_PlayableLimit = m_Limits[0];
        m.m_OuterLimit = m_Limits[1];
        m.m_MapSize = m_Limits[2];
        m.m_HighestCoordinate = m_Limits[3];
        g_PaintSession.m_PaintFlags = m_PaintFlags;
    }
    // A copy would write the saved values back a second time, possibly over newer ones.
    PreviewMapScope(const PreviewMapScope&) = delete;
    PreviewMapScope& operator=(const PreviewMapScope&) = delete;

    // Points tile (tx, ty) at the temporary track element and its four neighbours at the
    // filler land, through a store of the two temporary elements.
    void lay(int tx, int ty, TileElement* elements) {
        // The previous tile must be put back first, or its saved slots would be overwritten and
        // the park's indices lost.
        put_tiles_back();
        static constexpr int DX[5] = {0, -1, 1, 0, 0};
        static constexpr int DY[5] = {0, 0, 0, -1, 1};
        for (int i = 0; i < 5; ++i) {
            // Wraps a neighbour over the edge to the opposite side, so column -1 becomes the last
            // one. The mask requires MAP_TILE_COLUMNS to be a power of two.
            const int x = (tx + DX[i]) & (MAP_TILE_COLUMNS - 1);
            const int y = (ty + DY[i]) & (MAP_TILE_COLUMNS - 1);
            m_Slots[i] = y * MAP_TILE_COLUMNS + x;
            m_Saved[i] = g_TileGrid.m_Tiles[m_Slots[i]];
        }
        m_Laid = true;
        // Grid slots hold indices into the store, so 0 now means the track element and 1 the
        // filler. All other slots still hold indices meant for the park's store; only these five
        // tiles may be looked up until the store is put back.
        g_TileGrid.m_Store = elements;
        g_TileGrid.m_Capacity = 2;
        g_TileGrid.m_End = 2;
        for (int i = 0; i < 5; ++i)
            g_TileGrid.m_Tiles[m_Slots[i]] = i == 0 ? 0 : 1;
    }

    void put_tiles_back() {
        // Makes repeated calls harmless, which the painting loop and the destructor rely on.
        if (!m_Laid)
            return;
        // In reverse, so that a neighbour slot named twice keeps its first saved value.
        for (int i = 4; i >= 0; --i)
            g_TileGrid.m_Tiles[m_Slots[i]] = m_Saved[i];
        g_TileGrid.m_Store = m_Grid.m_Store;
        g_TileGrid.m_Capacity = m_Grid.m_Capacity;
        g_TileGrid.m_End = m_Grid.m_End;
        m_Laid = false;
    }

private:
    struct {
        TileElement* m_Store;
        uint32_t m_Capacity;
        uint32_t m_End;
    } m_Grid;
    uint16_t m_Limits[4];
    uint16_t m_PaintFlags;
    int m_Slots[5] = {};
    uint32_t m_Saved[5] = {};
    bool m_Laid = false;
};

void draw_entrance_images(const DrawingTarget& target) {
    const RideConstructionGlobals& c = g_RideConstruction;
    const Ride* r = ride_get_used(c.m_Ride);
    // The style indexes the image table, so one outside it draws nothing.
    if (r == nullptr || r->m_EntranceStyle >= TRACK_STATION_STYLE_COUNT)
        return;
    const int style = r->m_EntranceStyle;
    const uint32_t base = ENTRANCE_IMAGE_BASE[style] + (c.m_EntranceIsExit ? 8 : 0);
    const uint32_t main = r->m_TrackMainColours[0] & 31;
    const uint32_t additional = r->m_TrackAdditionalColours[0] & 31;
    // The image number takes the low 19 bits, the main colour the five bits from 19 and the
    // additional colour the five from 24. Main 3 and additional 5 add 0x180000 and 0x5000000. The
    // masks to 31 keep one colour from spilling into the next field.
    const uint32_t image = base | main << 19 | additional << 24 | ENTRANCE_IMAGE_FLAGS;
    const bool glass = (g_StationStyles[style].m_ImageBase & STATION_STYLE_GLASS) != 0;
    const uint32_t translucent = glass ? TRANSLUCENT_BASE + (main << 19) : 0;
    draw_sprite(target, image, 0, ENTRANCE_DRAW_Y, translucent, false);
    draw_sprite(target, image + 4, 0, ENTRANCE_DRAW_Y, translucent, false);
    if (glass) {
        // Glass images lie 20 after the style's first image, and the exit's another 8 further, the
        // same step as for the solid images. They are drawn last, over both parts of the building.
        const uint32_t glass_image = (ENTRANCE_IMAGE_BASE[style] + (c.m_EntranceIsExit ? 28 : 20)) & 0x7FFFF;
        draw_sprite(target, glass_image | translucent, 0, ENTRANCE_DRAW_Y, translucent, false);
    }
}

}  // namespace

// ---- The view -------------------------------------------------------------------------------------

void ride_construction_create_preview_view(RideConstructionState* record) {
    RideConstructionGlobals& c = g_RideConstruction;
    // Stored before the view is attempted, so the record is attached even when no view can be had.
    // Only the pointer is kept; the record must outlive its use by the construction state.
    c.m_Record = record;
    GameInterface* gi = g_GameInterface;
    if (gi == nullptr || gi->GetViewList() == nullptr)
        return;
    GameViewList* list = gi->GetViewList();
    const int view = list->AcquireView(0, 0);
    if (view < 0)
        return;
    list->SetBackgroundColour(view, 0, 0, 0, 0);
    list->SetViewFlags(view, 1);
    list->ResizeView(view, CONSTRUCTION_PREVIEW_SIZE, CONSTRUCTION_PREVIEW_SIZE, 1);
    list->SetZoomScale(view, 1.0f);
    list->SetRotation(view, 0);
    gi->SetViewCentre(view, 0, 0, 0, 0);
    // Reached only once a view was acquired; after a failure both fields keep their earlier
    // values.
    c.m_PreviewView = view;
    if (record)
        record->m_PreviewView = view;
}

void construction_release_preview_view(int view) {
    // A negative number means no view and is ignored. The view number kept in the construction
    // state is not changed here.
    if (g_GameInterface != nullptr && g_GameInterface->GetViewList() != nullptr && view >= 0)
        g_GameInterface->GetViewList()->ReleaseView(view);
}

// ---- Painting -------------------------------------------------------------------------------------

void construction_paint_preview_piece(int x0, int y0, int z0, int ride, int direction, int type, uint32_t piece_bits) {
    PaintSession& s = g_PaintSession;
    const Ride* r = ride_get_used(ride);
    const int set = track_ride_table_set(ride);
    const TrackBlock* blocks = track_piece_blocks(set, type);
    // Tested before the scope object exists, so a refused piece leaves the map and the paint
    // session untouched.
    if (r == nullptr || blocks == nullptr || s.m_Target == nullptr)
        return;
    PreviewMapScope scope;
    s.m_EndMarker = PAINT_POOL_END_MARKER;
    // Starts the session empty, because the blocks of the piece are gathered in it and drawn
    // together at the end.
    paint_session_reset();
    const RideTypeVehicleDataEntry* vehicle = ride_type_vehicle_data(r->m_Type);
    const int type_clearance = vehicle ? vehicle->m_Clearance : 0;
    // Track element, then the filler land: base and clearance 128, all quadrants, last.
    TileElement elements[2];
    std::memset(elements, 0, sizeof elements);
    const uint8_t filler[8] = {0x80, 0x8F, 0x80, 0x80, 0, 0, 0, 0};
    std::memcpy(elements[1].m_Bytes, filler, sizeof filler);
    const int r4 = direction & 3;
    for (int i = 0; blocks[i].m_Index != TRACK_BLOCK_END && i < TRACK_BLOCK_MAX; ++i) {
        const TrackBlock& b = blocks[i];
        int dx = 0;
        int dy = 0;
        track_piece_rotate(b.m_X, b.m_Y, r4, dx, dy);
        const int wx = x0 + dx;
        const int wy = y0 + dy;
        // Judged against the preview's map limits, so the scope has to be in place already. A
        // block off the map is skipped and the others are still painted.
        if (!map_coords_valid(wx, wy))
            continue;
        TileElement& t = elements[0];
        // The same element serves every block, so bits left by the previous one are wiped first.
        std::memset(t.m_Bytes, 0, sizeof t.m_Bytes);
        tile_element_set_kind(&t, TILE_ELEMENT_KIND_TRACK);
        track_element_set_direction(&t, r4);
        track_element_set_lift(&t, (piece_bits & 0x10000) != 0);
        tile_element_set_quarters(&t, track_quadrants_rotate(b.m_Quadrants, r4) & 15);
        tile_element_set_last(&t, true);
        // Heights are stored in units of 8. A block at 1040 gets base 130; with a type clearance
        // of 24 and a block clearance of 24 the top is 130 + 48 / 8 + 4 = 140.
        const int base = (z0 + b.m_Z) / 8;
        tile_element_set_base(&t, base);
        tile_element_set_clearance(&t, base + (type_clearance + b.m_Clearance) / 8 + 4);
        track_element_set_type(&t, type);
        track_element_set_sequence(&t, b.m_Index);
        track_element_set_inverted(&t, (piece_bits & 0x20000) != 0);
        track_element_set_ride(&t, ride);
        scope.lay(wx / MAP_TILE_SIZE, wy / MAP_TILE_SIZE, elements);
        map_paint_tile_highlighted(uint16_t(wx & ~31), uint16_t(wy & ~31));
        scope.put_tiles_back();
    }
    scope.put_tiles_back();
    // Sorting happens once over all blocks, so parts of different tiles overlap correctly. By now
    // the park's tiles are back in the grid.
    paint_arrange();
    paint_draw_structs();
}

void construction_paint_preview(DrawingTarget& target) {
    RideConstructionGlobals& c = g_RideConstruction;
    // Zoom halves the row count per step: 200 units at zoom 1 are 100 rows. The picture is cleared
    // before any return below, so a choice that cannot be shown leaves it blank instead of showing
    // the previous piece.
    const int rows = target.m_Height >> (target.m_Zoom & 3);
    if (target.m_Bits != nullptr)
        std::memset(target.m_Bits, 0, size_t(target.m_Pitch) * size_t(rows));
    const Ride* r = ride_get_used(c.m_Ride);
    if (r == nullptr)
        return;
    if (c.m_State == RIDE_CONSTRUCTION_ENTRANCE_EXIT) {
        draw_entrance_images(target);
        return;
    }
    if (r->m_Type == RIDE_TYPE_MAZE || !track_selection_resolve())
        return;
    const TrackSelectionResult& res = c.m_Resolved;
    const int set = track_ride_table_set(c.m_Ride);
    const int count = track_piece_block_count(set, res.m_Type);
    const TrackBlock* last = count > 0 ? track_piece_block(set, res.m_Type, count - 1) : nullptr;
    // The last block gives the far end of the piece; without one there is nothing to centre on.
    if (last == nullptr)
        return;
    int lx = (last->m_Flags & BLOCK_FLAG_CENTRED) ? 0 : last->m_X;
    int ly = (last->m_Flags & BLOCK_FLAG_CENTRED) ? 0 : last->m_Y;
    int rx = 0;
    int ry = 0;
    track_piece_rotate(lx, ly, res.m_Direction & 3, rx, ry);
    // Half the way from the origin tile to the last block, so the piece sits around the middle: an
    // offset of 64 becomes 32. The cast keeps the sign, and -64 becomes -32.
    rx = int16_t(rx) >> 1;
    ry = int16_t(ry) >> 1;
    const TrackPieceProfile* p = track_piece_profile(set, res.m_Type);
    const int offset = p ? p->m_PreviewHeightOffset : 0;
    PaintSession& s = g_PaintSession;
    const uint32_t rotation = s.m_Rotation & 3;
    int32_t sx = 0;
    int32_t sy = 0;
    paint_world_to_screen(uint16_t(PREVIEW_CENTRE + rx), uint16_t(PREVIEW_CENTRE + ry),
                          uint16_t(CONSTRUCTION_PREVIEW_HEIGHT + last->m_Z - offset), &sx, &sy, uint8_t(rotation));
    // Moves the target's origin so that the chosen point falls in the middle across and 16 below
    // the middle down.
    target.m_X = int16_t(sx - target.m_Width / 2);
    target.m_Y = int16_t(sy - target.m_Height / 2 - 16);
    const DrawingTarget* saved = s.m_Target;
    // The painter draws to the session's target. The old pointer must be put back afterwards,
    // since the target may be a local of the caller, as it is in the refresh below.
    s.m_Target = &target;
    construction_paint_preview_piece(PREVIEW_ORIGIN, PREVIEW_ORIGIN, CONSTRUCTION_PREVIEW_HEIGHT, c.m_Ride,
                                     res.m_Direction, res.m_Type, uint32_t(res.m_PieceWord) & 0xFFFF0000u);
    s.m_Target = saved;
}

// ---- The refresh ----------------------------------------------------------------------------------

void ride_construction_refresh() {
    RideConstructionGlobals& c = g_RideConstruction;
    if (!c.m_Active)
        return;
    if (c.m_PreviewView >= 0 && g_GameInterface != nullptr) {
        const DrawingTarget* state = g_GameInterface->GetViewState(c.m_PreviewView);
        if (state != nullptr) {
            // Works on a copy, because painting moves the target's origin and the view's own state
            // must keep its position. The copied pointer still leads to the view's pixels.
            DrawingTarget target = *state;
            construction_paint_preview(target);
        }
    }
    // Runs whenever construction is active, even if there is no preview view to paint.
    construction_frame();
}
