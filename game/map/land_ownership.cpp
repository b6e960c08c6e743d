// Land ownership, construction rights and the park fence.
#include "game/map/land_ownership.h"

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_audio.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/game_tick.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/land_internal.h"
#include "game/map/map.h"
#include "game/map/map_query.h"

namespace {

// Decides who may build on a tile and carries out the two ownership commands. The single-tile
// command checks and prices a change, then writes the surface's ownership bits; the area command
// runs its set-value mode over a rectangle. Where a change can alter who owns a tile, the fence
// bits of that tile and its four neighbours are worked out again, since a fence depends on the
// owner next door. s_OwnershipChanged carries the news of a set-value change back to the area
// command, which plays one sound for the whole area.
constexpr int SOUND_LAND_CHANGED = 6;
constexpr int FENCE_REPAINT_HEIGHT = 16;
// Rights alone allow building this many height units above the land (and any below it).
constexpr int RIGHTS_CLEARANCE_ABOVE = 2;

// Neighbours in the order of the fence bits' table: -x, -y, +x, +y.
struct FenceSide {
    // World units, one tile long, so adding them to any point of a tile lands on the neighbour.
    int m_Dx;
    int m_Dy;
    uint8_t m_Bit;
};
// The four bits fill OWNERSHIP_FENCE_MASK. An unowned tile whose sole owned neighbour lies at +x
// ends up with 0x02.
constexpr FenceSide FENCE_SIDES[4] = {
    {-MAP_TILE_SIZE, 0, 0x08},
    {0, -MAP_TILE_SIZE, 0x04},
    {MAP_TILE_SIZE, 0, 0x02},
    {0, MAP_TILE_SIZE, 0x01},
};

// Keeps its value after the area command ends, so land_ownership_changed() can still be asked. A
// set-value call made directly can set it but does not clear it.
bool s_OwnershipChanged = false;

// A position without a surface counts as not owned, so the fence code can ask about neighbours
// beyond the map edge.
bool tile_owned(int x, int y) {
    const TileElement* s = map_get_surface_element_at(x, y);
    return s != nullptr && (surface_element_get_ownership(s) & OWNERSHIP_OWNED) != 0;
}

// Serves two questions. Set-value asks for any entrance element, ghosts included; the fence code
// asks for a park entrance that is not a ghost.
bool has_entrance(int x, int y, bool park_entrance_only) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_ENTRANCE)
            continue;
        if (!park_entrance_only)
            return true;
        if (!tile_element_is_ghost(e) && entrance_element_get_entrance_kind(e) == ENTRANCE_KIND_PARK_ENTRANCE)
            return true;
    }
    return false;
}

// The neighbours need the update too: when this tile changes hands, their fences towards it appear
// or go.
void update_fences_around(int x, int y) {
    land_update_park_fences(x, y);
    for (const FenceSide& side : FENCE_SIDES)
        land_update_park_fences(x + side.m_Dx, y + side.m_Dy);
}

// Writes the fence bits along with the rest, so callers pass the old bits with one changed. None
// of them changes the owned bit, which is why no fence update follows.
void set_ownership_bits(TileElement* surface, int x, int y, int bits) {
    surface_element_set_ownership(surface, bits);
    invalidate_tile(x, y);
}

// Mode 6. The tile is on the map.
void set_ownership_value(TileElement* surface, int x, int y, bool apply, int value, int32_t* cost) {
    const int bits = surface_element_get_ownership(surface);
    // A tile with an entrance, or one that already holds the value, is left alone at no cost and
    // does not count as a change.
    if (has_entrance(x, y, false) || (bits & OWNERSHIP_VALUE_MASK) == value << 4) {
        *cost = 0;
        return;
    }
    if (!apply) {
        *cost = g_GameState.m_Park.m_Head.m_LandPrice;
        return;
    }
    // Value 0 takes all ownership away and leaves the spawn points; any other value clears them
    // from the tile.
    if (value != 0)
        map_clear_spawn_points_on_tile(x, y);
    // The old fence bits are carried over: value 3 on 0x25 gives 0x35. The write must come before
    // the fence update, which reads the ownership back from the surface.
    surface_element_set_ownership(surface, (bits & OWNERSHIP_FENCE_MASK) | value << 4);
    update_fences_around(x, y);
    s_OwnershipChanged = true;
    *cost = 0;
}

}  // namespace

int land_is_owned(int x, int y) {
    if (tile_owned(x, y))
        return 1;
    land_refuse(TEXT_LAND_NOT_OWNED);
    return 0;
}

int land_has_construction_rights(int x, int y, int z) {
    const TileElement* s = map_get_surface_element_at(x, y);
    if (s != nullptr) {
        const int bits = surface_element_get_ownership(s);
        if (bits & OWNERSHIP_OWNED)
            return 1;
        // Division rounds towards zero, so without the special case z = -4 would give height 0
        // instead of one below it.
        const int h = z >= 0 ? z / 8 : -1;
        const int base = tile_element_get_base(s);
        // With the base at 14, rights alone refuse heights 14 to 16 and allow 13 or 17.
        if ((bits & OWNERSHIP_RIGHTS_OWNED) && (h < base || h > base + RIGHTS_CLEARANCE_ABOVE))
            return 1;
    }
    land_refuse(TEXT_LAND_NOT_OWNED);
    return 0;
}

void land_update_park_fences(int x, int y) {
    TileElement* s = map_get_surface_element_at(x, y);
    if (s == nullptr)
        return;
    const int old_bits = surface_element_get_ownership(s);
    // Starts from the value bits alone, so fences that no longer apply drop out.
    int bits = old_bits & OWNERSHIP_VALUE_MASK;
    // Owned tiles and tiles with a park entrance end up with no fence bits.
    if ((bits & OWNERSHIP_OWNED) == 0 && !has_entrance(x, y, true)) {
        for (const FenceSide& side : FENCE_SIDES)
            if (tile_owned(x + side.m_Dx, y + side.m_Dy))
                bits |= side.m_Bit;
    }
    // Nothing is written or repainted when the fences stay as they were.
    if (bits == old_bits)
        return;
    surface_element_set_ownership(s, bits);
    const int base = tile_element_get_base(s) * 8;
    invalidate_tile_range(x, y, base, base + FENCE_REPAINT_HEIGHT, VIEW_ZOOM_CLASS_ALL);
}

bool land_ownership_changed() { return s_OwnershipChanged; }

void game_command_set_land_ownership(int32_t x, int32_t y, uint32_t flags, int32_t mode, int32_t value, int32_t,
                                     int32_t, int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_LAND_PURCHASE;
    // Set before the checks, so a refused command has a position as well. The 64-bit sums keep an
    // x near INT32_MAX from overflowing.
    land_set_command_position(int64_t(x) + 16, int64_t(y) + 16, land_height_at(x, y));
    const bool editor = editor_mode_active();
    if (!editor && game_tick_is_paused()) {
        land_refuse(TEXT_GAME_PAUSED);
        return;
    }
    const bool apply = (flags & GAME_COMMAND_FLAG_APPLY) != 0;
    // The unsigned comparison also turns a negative mode into set-value.
    const int m = uint32_t(mode) > uint32_t(OWNERSHIP_MODE_SET_VALUE) ? int(OWNERSHIP_MODE_SET_VALUE) : int(mode);

    if (m == OWNERSHIP_MODE_SET_VALUE) {
        const int limit = map_get_playable_limit();
        // With a limit of 4000, x and y from 33 to 3967 pass. The other modes skip this check.
        if (!(x > 32 && x < limit - 32 && y > 32 && y < limit - 32)) {
            land_refuse(TEXT_TOO_CLOSE_TO_EDGE);
            return;
        }
        if (value < 0 || value > 15) {
            // Four bits hold the value.
            engine_log("Land ownership: no ownership value %d", int(value));
            return;
        }
    }
    TileElement* surface = map_command_get_surface(x, y);
    if (surface == nullptr)
        return;
    const int bits = surface_element_get_ownership(surface);
    const ParkHead& head = g_GameState.m_Park.m_Head;

    switch (m) {
    case OWNERSHIP_MODE_BUY_LAND:
        // Land already owned succeeds at no cost, so a repeated purchase is not charged twice.
        if (bits & OWNERSHIP_OWNED) {
            *cost = 0;
            return;
        }
        // The editors may take land that is not marked for sale.
        if ((bits & OWNERSHIP_LAND_FOR_SALE) == 0 && !editor) {
            land_refuse(TEXT_LAND_NOT_FOR_SALE);
            return;
        }
        if (apply) {
            // The owned bit goes in first because the fence update reads it from the surface.
            surface_element_set_ownership(surface, bits | OWNERSHIP_OWNED);
            update_fences_around(x, y);
        }
        *cost = head.m_LandPrice;
        return;
    case OWNERSHIP_MODE_REFRESH_FENCES:
        if (apply)
            update_fences_around(x, y);
        *cost = 0;
        return;
    case OWNERSHIP_MODE_BUY_RIGHTS:
        // Owned land needs no separate rights, so there is nothing to buy.
        if (bits & (OWNERSHIP_OWNED | OWNERSHIP_RIGHTS_OWNED)) {
            *cost = 0;
            return;
        }
        if ((bits & OWNERSHIP_RIGHTS_FOR_SALE) == 0 && !editor) {
            land_refuse(TEXT_RIGHTS_NOT_FOR_SALE);
            return;
        }
        if (apply)
            set_ownership_bits(surface, x, y, bits | OWNERSHIP_RIGHTS_OWNED);
        *cost = head.m_ConstructionRightsPrice;
        return;
    // This mode and the two for-sale modes change one bit, cost nothing and leave the fences
    // alone.
    case OWNERSHIP_MODE_CLEAR_RIGHTS:
        if (apply)
            set_ownership_bits(surface, x, y, bits & ~OWNERSHIP_RIGHTS_OWNED);
        *cost = 0;
        return;
    case OWNERSHIP_MODE_LAND_FOR_SALE:
        if (apply)
            set_ownership_bits(surface, x, y, bits | OWNERSHIP_LAND_FOR_SALE);
        *cost = 0;
        return;
    case OWNERSHIP_MODE_RIGHTS_FOR_SALE:
        if (apply)
            set_ownership_bits(surface, x, y, bits | OWNERSHIP_RIGHTS_FOR_SALE);
        *cost = 0;
        return;
    default: set_ownership_value(surface, x, y, apply, value, cost); return;
    }
}

void game_command_set_land_ownership_area(int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t value,
                                          int32_t, int32_t* cost, int32_t*, int32_t*) {
    g_GameCommandExpenditureCategory = EXPENDITURE_LAND_PURCHASE;
    *cost = 0;
    // The test pass returns before the flag is cleared, so the result of the last applied area
    // survives it.
    if ((flags & GAME_COMMAND_FLAG_APPLY) == 0)
        return;
    s_OwnershipChanged = false;
    const int limit = map_get_playable_limit();
    // Checks the first corner; the far one may lie anywhere, as area_axis keeps the walk inside
    // the world.
    if (x0 < 1 || y0 < 1 || x0 > limit || y0 > limit)
        return;
    const AreaAxis ax = area_axis(x0, x1, 0, MAP_WORLD_SIZE - 1);
    const AreaAxis ay = area_axis(y0, y1, 0, MAP_WORLD_SIZE - 1);
    for (int j = 0; j < ay.m_Count; ++j) {
        for (int i = 0; i < ax.m_Count; ++i) {
            // The tile's cost is dropped: a refused tile is skipped and the walk goes on.
            int32_t tile_cost = GAME_COMMAND_FAILURE;
            int32_t r1 = 0;
            int32_t r2 = 0;
            game_command_set_land_ownership(ax.m_First + i * MAP_TILE_SIZE, ay.m_First + j * MAP_TILE_SIZE,
                                            GAME_COMMAND_FLAG_APPLY, OWNERSHIP_MODE_SET_VALUE, value, 0, 0, &tile_cost,
                                            &r1, &r2);
        }
    }
    g_GameCommandExpenditureCategory = EXPENDITURE_LAND_PURCHASE;
    if (s_OwnershipChanged) {
        // The middle of the two corners, added in 64 bits: 64 and 160 give 112.
        const int cx = int((int64_t(x0) + x1) / 2);
        const int cy = int((int64_t(y0) + y1) / 2);
        play_sound_at_position(SOUND_LAND_CHANGED, cx, cy, land_height_at(cx, cy));
    }
    *cost = 0;
}

void land_ownership_command_ui(bool buy_land, int x, int y, LandOwnershipResult* result) {
    if (result == nullptr)
        return;
    // m_Code is left as the caller had it, and so is m_Text when the command succeeds.
    result->m_Status = 0;
    const uint16_t title = buy_land ? TEXT_CANT_BUY_LAND : TEXT_CANT_BUY_RIGHTS;
    g_GameCommandErrorTitle = title;
    result->m_Result = game_command_issue(GAME_COMMAND_SET_LAND_OWNERSHIP, x, y, GAME_COMMAND_FLAG_APPLY,
                                          buy_land ? OWNERSHIP_MODE_BUY_LAND : OWNERSHIP_MODE_BUY_RIGHTS, 0);
    // The text joins the title chosen above with the reason the command left behind.
    if (result->m_Result == GAME_COMMAND_FAILURE) {
        result->m_Status = LAND_OWNERSHIP_STATUS_ERROR;
        format_two_strings(title, g_GameCommandErrorReason, result->m_Text, sizeof(result->m_Text));
    }
    // Filled in after a failure as well, since the command sets its position before it can refuse.
    result->m_X = g_GameCommandPosition.m_X;
    result->m_Y = g_GameCommandPosition.m_Y;
    result->m_Z = g_GameCommandPosition.m_Z;
}
