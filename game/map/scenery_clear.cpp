// Clearing scenery over an area.
#include "game/map/scenery_clear.h"

#include "game/core/finance.h"
#include "game/core/game_audio.h"
#include "game/core/game_command.h"
#include "game/core/hud_bridge.h"
#include "game/core/map_selection.h"
#include "game/core/park_start.h"
#include "game/map/land_internal.h"
#include "game/map/large_scenery.h"
#include "game/map/map.h"
#include "game/map/marked_elements.h"

namespace {

// The origins of the large pieces met so far, kept as locators: removals move runs.
struct PieceList {
    // Only the first m_Count entries count; those behind them are left from earlier commands.
    TileElementLocator m_Origins[SCENERY_CLEAR_PIECE_CAPACITY];
    int m_Count = 0;

    bool Holds(const TileElement* origin, int x, int y) const {
        // Positions are compared as tile corners, so x = 100 becomes 96. The element's bytes are
        // compared too, because one tile can hold the origins of several pieces.
        const uint16_t tx = uint16_t(x & ~(MAP_TILE_SIZE - 1));
        const uint16_t ty = uint16_t(y & ~(MAP_TILE_SIZE - 1));
        for (int i = 0; i < m_Count; ++i)
            if (m_Origins[i].m_X == tx && m_Origins[i].m_Y == ty && tile_element_equal(&m_Origins[i].m_Copy, origin))
                return true;
        return false;
    }
};

// Shared by successive commands, so each one has to reset the count before it walks its area.
PieceList s_Pieces;

struct ClearTotal {
    bool m_Any = false;
    // Summed in 64 bits so that many removals can't overflow before the total is clamped to the
    // 32-bit cost.
    int64_t m_Sum = 0;
};

// Tries to remove one element: true when its removal succeeded.
bool clear_element(int x, int y, uint32_t flags, TileElement* e, ClearTotal& total) {
    // In a test pass the same removal commands are issued without the apply flag, and the elements
    // they would take are marked instead.
    const bool test = (flags & GAME_COMMAND_FLAG_APPLY) == 0;
    int32_t r = GAME_COMMAND_FAILURE;
    switch (tile_element_get_kind(e)) {
    case TILE_ELEMENT_KIND_LARGE_SCENERY: {
        int ox = 0;
        int oy = 0;
        TileElement* origin = large_scenery_get_origin(x, y, e, &ox, &oy);
        // A large piece is met again on each tile it covers. In a test pass it stays on the map,
        // so without this check a piece of four tiles would be priced four times. Once the list is
        // full, further pieces are left alone.
        if (origin == nullptr || s_Pieces.m_Count >= SCENERY_CLEAR_PIECE_CAPACITY || s_Pieces.Holds(origin, ox, oy))
            return false;
        // Noted before the command is issued, so a piece whose removal fails isn't tried again
        // from its other tiles.
        map_element_locator_init(&s_Pieces.m_Origins[s_Pieces.m_Count++], origin, ox, oy);
        // The command may move this tile's run: the element's bytes are taken first.
        const TileElement copy = *e;
        r = game_command_issue(GAME_COMMAND_REMOVE_LARGE_SCENERY, x, y, flags, tile_element_get_base(&copy),
                               large_scenery_element_get_tile_index(&copy), large_scenery_element_get_direction(&copy));
        // Only a test pass may still use e here, as the map has not changed; after an applied
        // removal the pointer may be stale.
        if (r != GAME_COMMAND_FAILURE && test) {
            large_scenery_collect_tiles(e, x, y, true);
            // Without its flag the painters would not show the marked piece.
            marked_elements_add_flags(MARKED_ELEMENTS_LARGE_SCENERY);
        }
        break;
    }
    case TILE_ELEMENT_KIND_WALL: {
        const TileElement copy = *e;
        r = game_command_issue(GAME_COMMAND_REMOVE_WALL, x, y, flags, wall_element_get_edge(&copy),
                               tile_element_get_base(&copy));
        // The flag is set only when the element was really added to the marks.
        if (r != GAME_COMMAND_FAILURE && test && marked_elements_add(e, x, y))
            marked_elements_add_flags(MARKED_ELEMENTS_WALLS);
        break;
    }
    case TILE_ELEMENT_KIND_SMALL_SCENERY: {
        const TileElement copy = *e;
        r = game_command_issue(GAME_COMMAND_REMOVE_SMALL_SCENERY, x, y, flags, tile_element_get_base(&copy),
                               small_scenery_element_get_slot(&copy), tile_element_get_byte(&copy, 0));
        if (r != GAME_COMMAND_FAILURE && test && marked_elements_add(e, x, y))
            marked_elements_add_flags(MARKED_ELEMENTS_SMALL_SCENERY);
        break;
    }
    default: return false;
    }
    if (r == GAME_COMMAND_FAILURE)
        return false;
    // With the free flag the sum stays 0 while m_Any still records the success, so a free clearing
    // costs 0 instead of counting as failed.
    total.m_Sum += (flags & GAME_COMMAND_FLAG_FREE) ? 0 : r;
    total.m_Any = true;
    return true;
}

// An applied removal can move the tile's elements, so e is dropped and the walk starts again at
// the first one. With ground, a tree and a wall, the bound starts at 3, the tree brings it to 2,
// the wall to 1, and the last walk passes the ground and ends.
void clear_tile(int x, int y, uint32_t flags, ClearTotal& total) {
    const bool apply = (flags & GAME_COMMAND_FLAG_APPLY) != 0;
    // Each success removes at least one element of the tile, so the rescans are bounded by
    // the tile's elements; the bound guards against a removal that reports success and
    // leaves the element.
    int rescans = map_count_elements_at(x, y);
    TileElement* e = map_get_first_element_at(x, y);
    while (e != nullptr) {
        if (clear_element(x, y, flags, e, total) && apply) {
            if (--rescans < 0)
                return;
            e = map_get_first_element_at(x, y);
            continue;
        }
        // Reached for elements that stay: those that can't be removed, and in a test pass also
        // those that could.
        e = map_next_element(e);
    }
}

// The middle of the area plus 16, kept within 32 bits.
int centre(int32_t a0, int32_t a1) {
    // Added in 64 bits, as the sum of two large coordinates would overflow 32. Tiles 64 to 128
    // give 96 + 16 = 112, the middle of tile 96.
    const int64_t mid = (int64_t(a0) + a1) / 2 + 16;
    return int(mid > INT32_MAX ? INT32_MAX : (mid < INT32_MIN ? INT32_MIN : mid));
}

}  // namespace

// Hands each tile of the area to clear_tile, which passes its elements to clear_element, and the
// prices of the nested removal commands gather in total. The cost starts as failure and is
// replaced by the sum only if at least one removal succeeded.
void game_command_clear_scenery_area(int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t, int32_t,
                                     int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    // A test pass is often followed by the real one over the same area; pieces still listed from
    // it would be passed over as done.
    s_Pieces.m_Count = 0;
    ClearTotal total;
    // Only the tiles on the map are walked, however wide the arguments.
    const AreaAxis ax = area_axis(x0, x1, 0, MAP_WORLD_SIZE - MAP_TILE_SIZE);
    const AreaAxis ay = area_axis(y0, y1, 0, MAP_WORLD_SIZE - MAP_TILE_SIZE);
    for (int i = 0; i < ax.m_Count; ++i)
        for (int j = 0; j < ay.m_Count; ++j)
            clear_tile(ax.m_First + MAP_TILE_SIZE * i, ay.m_First + MAP_TILE_SIZE * j, flags, total);

    const int cx = centre(x0, x1);
    const int cy = centre(y0, y1);
    const int cz = land_height_at(cx, cy);
    // Set after the nested removals, so the middle of the area stands as the position of the whole
    // command, even when nothing was removed.
    land_set_command_position(cx, cy, cz);
    if (!total.m_Any)
        return;
    if (flags & GAME_COMMAND_FLAG_APPLY)
        play_sound_at_position(SCENERY_CLEAR_SOUND, cx, cy, cz);
    *cost = int32_t(total.m_Sum > INT32_MAX ? INT32_MAX : (total.m_Sum <= INT32_MIN ? INT32_MIN + 1 : total.m_Sum));
}

void scenery_clear_tool_apply(bool preview, int32_t* cost) {
    g_GameCommandErrorTitle = TEXT_CANT_CLEAR_LAND;
    if (cost != nullptr)
        *cost = GAME_COMMAND_FAILURE;
    // The old marks are redrawn before they are cleared, while the list still tells where they
    // are. The call at the end of a preview does the same for the new ones.
    map_invalidate_marked_elements();
    marked_elements_clear();
    const bool selected = (g_MapSelection.m_Flags & MAP_SELECTION_FLAG_RECTANGLE) != 0;
    if (preview) {
        marked_elements_set_flags(MARKED_ELEMENTS_REMOVAL_PREVIEW);
        if (!selected)
            return;
    } else if (!selected) {
        hud_bridge_refresh_construction_layouts(hud_bridge_get());
        return;
    }
    // Without the apply flag the command below runs as a test, which is what does the marking for
    // the preview.
    uint32_t flags = preview ? 0u : uint32_t(GAME_COMMAND_FLAG_APPLY);
    if (editor_mode_active())
        flags |= GAME_COMMAND_FLAG_FREE;
    const MapSelection& sel = g_MapSelection;
    const int32_t r =
        game_command_issue(GAME_COMMAND_CLEAR_SCENERY_AREA, sel.m_X1, sel.m_Y1, flags, sel.m_X2, sel.m_Y2);
    if (!preview) {
        hud_bridge_refresh_construction_layouts(hud_bridge_get());
        if (cost != nullptr)
            *cost = r;
        return;
    }
    if (cost != nullptr)
        *cost = g_GameCommandTestCost;
    map_invalidate_marked_elements();
}
