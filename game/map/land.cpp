// Land and terraforming.
#include "game/map/land.h"

#include <algorithm>
#include <cstdlib>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_audio.h"
#include "game/core/game_command.h"
#include "game/core/game_tick.h"
#include "game/core/hud_bridge.h"
#include "game/core/map_selection.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/land_internal.h"
#include "game/map/land_ownership.h"
#include "game/map/litter.h"
#include "game/map/map.h"
#include "game/map/map_internal.h"
#include "game/map/map_query.h"
#include "game/map/small_scenery.h"
#include "game/map/wall.h"
#include "game/rides/ride_map.h"

// clang-format off
const uint8_t g_LandRaiseTable[LAND_SLOPE_ROWS][LAND_SLOPE_COUNT] = {
    {0x01, 0x1b, 0x03, 0x1b, 0x05, 0x21, 0x07, 0x21, 0x09, 0x1b, 0x0b, 0x1b, 0x0d, 0x21, 0x20, 0x0f,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x23, 0x18, 0x19, 0x1a, 0x3b, 0x1c, 0x29, 0x24, 0x1f},
    {0x02, 0x03, 0x17, 0x17, 0x06, 0x07, 0x17, 0x17, 0x0a, 0x0b, 0x22, 0x22, 0x0e, 0x20, 0x22, 0x0f,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x37, 0x18, 0x19, 0x1a, 0x23, 0x1c, 0x28, 0x26, 0x1f},
    {0x04, 0x05, 0x06, 0x07, 0x1e, 0x24, 0x1e, 0x24, 0x0c, 0x0d, 0x0e, 0x20, 0x1e, 0x24, 0x1e, 0x0f,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x26, 0x18, 0x19, 0x1a, 0x21, 0x1c, 0x2c, 0x3e, 0x1f},
    {0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x20, 0x1d, 0x1d, 0x28, 0x28, 0x1d, 0x1d, 0x28, 0x0f,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x22, 0x18, 0x19, 0x1a, 0x29, 0x1c, 0x3d, 0x2c, 0x1f},
    {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20,
     0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x22, 0x20, 0x20, 0x20, 0x21, 0x20, 0x28, 0x24, 0x20},
};

// The first index is the corner to move (the fifth row moves the whole tile), the second the
// present slope. Entries of 0x20 and up also shift the base by 2, downwards here and upwards in
// the raise table. Lowering corner 0 of a flat tile gives 0x2e: the base drops by 2 and corners 1
// to 3 are marked up, so only corner 0 ends lower. In the fifth row a slope such as 0x05 flattens
// to 0x00 on the same base, and a flat tile gives 0x20 and sinks.
const uint8_t g_LandLowerTable[LAND_SLOPE_ROWS][LAND_SLOPE_COUNT] = {
    {0x2e, 0x00, 0x2e, 0x02, 0x3e, 0x04, 0x3e, 0x06, 0x2e, 0x08, 0x2e, 0x0a, 0x3e, 0x0c, 0x3e, 0x0f,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x06, 0x18, 0x19, 0x1a, 0x0b, 0x1c, 0x0c, 0x3e, 0x1f},
    {0x2d, 0x2d, 0x00, 0x01, 0x2d, 0x2d, 0x04, 0x05, 0x3d, 0x3d, 0x08, 0x09, 0x3d, 0x3d, 0x0c, 0x0f,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x07, 0x18, 0x19, 0x1a, 0x09, 0x1c, 0x3d, 0x0c, 0x1f},
    {0x2b, 0x3b, 0x2b, 0x3b, 0x00, 0x01, 0x02, 0x03, 0x2b, 0x3b, 0x2b, 0x3b, 0x08, 0x09, 0x0a, 0x0f,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x03, 0x18, 0x19, 0x1a, 0x3b, 0x1c, 0x09, 0x0e, 0x1f},
    {0x27, 0x27, 0x37, 0x37, 0x27, 0x27, 0x37, 0x37, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x0f,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x37, 0x18, 0x19, 0x1a, 0x03, 0x1c, 0x0d, 0x06, 0x1f},
    {0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x0b, 0x00, 0x0d, 0x0e, 0x00},
};
// clang-format on

const int16_t g_LandSurfaceStylePrices[LAND_SURFACE_STYLE_COUNT] = {300, 100, 80,  120, 100, 100, 110,
                                                                    130, 110, 110, 110, 110, 110, 110};

namespace {

constexpr int MIN_HEIGHT = 2;    // heights of 1 and below are refused
constexpr int MAX_HEIGHT = 62;   // flat tiles only; sloped ones stop at 60
constexpr int STEEP_LIMIT = 60;  // a steep tile's base stays below this
// Charged once for a tile's height command, however far the height moves; scenery removal comes on
// top.
constexpr int32_t HEIGHT_COST = 200;
constexpr int SCENERY_REMOVAL_MULTIPLIER = 10;
constexpr int TALL_SCENERY_HEIGHT = 64;  // world units
constexpr int SCENERY_REACH_ABOVE = 4;   // small scenery up to this far above the new height goes
constexpr int WALL_CLEAR_BELOW = 16;     // world units below the new height
constexpr int SOUND_LAND = 6;
// Smoothing looks at tiles up to this many tiles from the centre in each direction.
constexpr int SMOOTHING_RINGS = 32;
constexpr uint8_t SLOPE_STEEP = 0x10;
constexpr uint8_t SLOPE_CORNERS = 0x0F;
constexpr int GRASS_MOWN = 1;
constexpr int GRASS_LENGTH_MASK = 7;
constexpr int CLEARANCE_ALL_QUARTERS = 0x0F;

// Set by the surface style command in its test pass as well as its apply pass, so a preview can
// also tell whether anything would change.
bool s_SurfaceChanged = false;
bool s_SoundMuted = false;

// ---- The smoothing view ---------------------------------------------------------------------
// A smoothing run reads corner heights that its own sub-commands have just changed. In
// the test pass nothing changes on the map, so that pass keeps the surfaces as its
// sub-commands would leave them here (and the small scenery they have priced for
// removal); it then takes the same steps as the apply pass and reports the same cost.

constexpr int PRICED_SCENERY_MAX = 4096;

struct SmoothingView {
    bool m_Active = false;
    bool m_TestPass = false;
    // A tile's m_Base and m_Slope count only while its m_Stamp equals this number. Raising the
    // number drops the entries of the previous run without clearing the arrays.
    uint32_t m_Generation = 0;
    uint32_t m_Stamp[MAP_TILE_COUNT] = {};
    uint8_t m_Base[MAP_TILE_COUNT] = {};
    uint8_t m_Slope[MAP_TILE_COUNT] = {};
    // Used only to compare identity. The pointers hold for the length of a test pass because that
    // pass removes no elements.
    const TileElement* m_Priced[PRICED_SCENERY_MAX] = {};
    int m_PricedCount = 0;
};
SmoothingView s_View;

// Starts a run with no recorded surfaces and no priced scenery. Call it before the first
// sub-command, and pair it with view_end.
void view_begin(bool test_pass) {
    SmoothingView& v = s_View;
    // After the counter wraps, old stamps could equal a new generation, and untouched tiles have
    // stamp 0. So the stamps are cleared and counting resumes at 1, which leaves 0 to mean "not
    // recorded".
    if (++v.m_Generation == 0) {
        std::fill(v.m_Stamp, v.m_Stamp + MAP_TILE_COUNT, 0u);
        v.m_Generation = 1;
    }
    v.m_Active = true;
    v.m_TestPass = test_pass;
    v.m_PricedCount = 0;
}

// Stamps and lists stay as they are; with the view inactive they are ignored, and the next
// view_begin outdates them.
void view_end() { s_View.m_Active = false; }

// Only the test pass keeps surfaces here: in the apply pass the map itself changes, and
// a nested command's own test pass must not show its apply pass a change not yet made.
void view_record(int x, int y, int base, int slope) {
    if (!s_View.m_Active || !s_View.m_TestPass)
        return;
    const int t = map_tile_index(x, y);
    s_View.m_Stamp[t] = s_View.m_Generation;
    s_View.m_Base[t] = uint8_t(base);
    s_View.m_Slope[t] = uint8_t(slope);
}

// Whether a sub-command of this test pass has priced the scenery's removal already.
bool view_priced(const TileElement* e) {
    const SmoothingView& v = s_View;
    if (!v.m_Active || !v.m_TestPass)
        return false;
    for (int i = 0; i < v.m_PricedCount; ++i)
        if (v.m_Priced[i] == e)
            return true;
    return false;
}

// An element already listed is not added twice. Once the list is full, further scenery goes
// unrecorded, and a later sub-command that reaches it adds its price again.
void view_mark_priced(const TileElement* e) {
    SmoothingView& v = s_View;
    if (v.m_Active && v.m_TestPass && v.m_PricedCount < PRICED_SCENERY_MAX && !view_priced(e))
        v.m_Priced[v.m_PricedCount++] = e;
}

// A tile's base and slope as the current smoothing run sees them (the map's otherwise).
bool land_view(int x, int y, int* base, int* slope) {
    const TileElement* s = map_get_surface_element_at(x, y);
    if (s == nullptr)
        return false;
    const int t = map_tile_index(x, y);
    // The stamp test matters as much as the two flags: a tile this run has not touched must still
    // be read from the map.
    if (s_View.m_Active && s_View.m_TestPass && s_View.m_Stamp[t] == s_View.m_Generation) {
        *base = s_View.m_Base[t];
        *slope = s_View.m_Slope[t];
    } else {
        *base = tile_element_get_base(s);
        *slope = surface_element_get_slope(s);
    }
    return true;
}

// Height of one corner in base units: 2 for a raised corner and 2 more for the double corner of a
// steep slope. With base 10 and slope 0x1b, corner 0 as the double corner is at 14, and the other
// raised corners are at 12. This agrees with the raise table, where two raises of corner 0 go
// 0x00, 0x01, 0x1b.
int corner_height(int base, int slope, int corner) {
    int h = base;
    if (slope & (1 << corner))
        h += 2;
    if (map_steep_double_corner(slope) == corner)
        h += 2;
    return h;
}

bool no_money() { return (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_MONEY) != 0; }

// Takes 64-bit values because smoothing adds tile offsets to the centre before it knows whether
// the result is on the map.
bool in_tile_limits(int64_t x, int64_t y) {
    const int highest = map_get_highest_coordinate();
    return x >= 32 && y >= 32 && x <= highest && y <= highest;
}

// Totals are summed in 64 bits and squeezed back here, so a huge area saturates instead of
// wrapping. INT32_MIN itself cannot come out.
int32_t clamp_cost(int64_t cost) { return int32_t(std::clamp<int64_t>(cost, INT32_MIN + 1, INT32_MAX)); }

// ---- Command 1 ----------------------------------------------------------------------------

// The refusal of step "water-bound": the error of the element after the surface, taken
// only when it belongs to the same tile.
void refuse_for_water_bound(const TileElement* surface) {
    const TileElement* next = map_next_element(const_cast<TileElement*>(surface));
    if (next != nullptr)
        map_clearance_error_for_element(next);
    else
        land_refuse(MAP_ERROR_SOMETHING_IN_THE_WAY);
}

// Small scenery the new surface reaches: its removal price, or -1 when it stays.
int64_t scenery_removal_cost(const TileElement* e, bool* empty_slot) {
    SmallSceneryInfo info;
    *empty_slot = !small_scenery_get_info(small_scenery_element_get_slot(e), &info);
    const bool protect = (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_TALL_SCENERY_PROTECTED) != 0;
    // With the protection flag set, scenery above 64 world units stays. Callers must test for a
    // negative result, since 0 is a valid price that still means removal.
    if (protect && info.m_Height > TALL_SCENERY_HEIGHT)
        return -1;
    return int64_t(info.m_RemovalPrice) * SCENERY_REMOVAL_MULTIPLIER;
}

// Height bands overlap when the scenery's top is at or above the new height and its base is at
// most 4 above it. For a new height of 20, scenery from 14 to 22 is reached, as is one starting at
// 24, but not one starting at 26.
bool reaches_scenery(const TileElement* e, int height) {
    return tile_element_get_kind(e) == TILE_ELEMENT_KIND_SMALL_SCENERY && tile_element_get_clearance(e) >= height &&
           tile_element_get_base(e) <= height + SCENERY_REACH_ABOVE;
}

// Must choose the same elements as the pricing loop in game_command_set_land_height, which is why
// both go through reaches_scenery and scenery_removal_cost.
void remove_reached_scenery(int x, int y, int height) {
    TileElement* e = map_get_first_element_at(x, y);
    // The count is taken before anything is removed and bounds the loop, whether a step advances
    // or removes.
    for (int steps = map_count_elements_at(x, y); e != nullptr && steps > 0; --steps) {
        bool empty_slot = false;
        if (!reaches_scenery(e, height) || scenery_removal_cost(e, &empty_slot) < 0) {
            e = map_next_element(e);
            continue;
        }
        if (empty_slot)
            engine_log("Land: small scenery of empty slot %d at %d,%d removed", small_scenery_element_get_slot(e), x,
                       y);
        // Read before the removal: afterwards e points at whatever moved into its place, which no
        // longer tells whether the removed element ended the tile.
        const bool last = tile_element_is_last(e);
        map_remove_element(e);  // the run moves down over it
        if (last)
            break;
    }
}

}  // namespace

// ---- Shared with water and ownership -------------------------------------------------------

AreaAxis area_axis(int32_t a0, int32_t a1, int lo, int hi) {
    // Counts the tile steps from a0 to a1 that fall within lo to hi. With a tile size of 32, a0 =
    // 0, a1 = 96 and lo = 32, there are 4 steps; the first is cut, giving m_First 32, m_Count 3
    // and m_Clipped true. A reversed range gives no tiles and is not marked as clipped.
    AreaAxis r{0, 0, false};
    if (a1 < a0)
        return r;
    // Widened before the subtraction, since the arguments come straight from a command and their
    // difference may not fit 32 bits.
    const int64_t total = (int64_t(a1) - a0) / MAP_TILE_SIZE + 1;
    int64_t k0 = 0;
    // Rounds up, so the first tile kept is at or beyond lo and still on the grid that starts at
    // a0.
    if (a0 < lo)
        k0 = (int64_t(lo) - a0 + MAP_TILE_SIZE - 1) / MAP_TILE_SIZE;
    int64_t k1 = total - 1;
    // When hi lies below a0 the last index becomes -1, which sends the range to the "nothing left"
    // case below.
    if (int64_t(a0) + MAP_TILE_SIZE * k1 > hi)
        k1 = hi >= a0 ? (int64_t(hi) - a0) / MAP_TILE_SIZE : -1;
    if (k0 > k1) {
        r.m_Clipped = true;
        return r;
    }
    r.m_First = int(a0 + MAP_TILE_SIZE * k0);
    r.m_Count = int(k1 - k0 + 1);
    r.m_Clipped = k0 > 0 || k1 < total - 1;
    return r;
}

// Rounds the midpoint down to a tile's origin; the mask works because the tile size is a power of
// two. With size 32, the range 64 to 96 has midpoint 80 and gives 64. The clamp leaves room for
// callers to add 16 or 32 without overflow.
int area_centre(int32_t a0, int32_t a1) {
    int64_t mid = (int64_t(a0) + a1) / 2;
    mid &= ~int64_t(MAP_TILE_SIZE - 1);
    return int(std::clamp<int64_t>(mid, INT32_MIN / 2, INT32_MAX / 2));
}

// Only stores the reason. The caller must still return with its cost left at GAME_COMMAND_FAILURE
// for the command to count as refused.
void land_refuse(uint16_t reason) { g_GameCommandErrorReason = reason; }

// The pause refuses changes in the editor too, while the park's ban on landscape changes is
// skipped there.
bool land_may_change_landscape() {
    if (game_tick_is_paused()) {
        land_refuse(TEXT_GAME_PAUSED);
        return false;
    }
    if (!editor_mode_active() && (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_FORBID_LANDSCAPE_CHANGES) != 0) {
        land_refuse(TEXT_LANDSCAPING_FORBIDDEN);
        return false;
    }
    return true;
}

void land_set_command_position(int64_t x, int64_t y, int64_t z) {
    auto clamp32 = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    game_command_set_position(clamp32(x), clamp32(y), clamp32(z));
}

// Goes through the shared point-height globals, so a call overwrites what an earlier
// land_get_height_and_slope left in them.
int land_height_at(int x, int y) {
    land_get_height_and_slope(x, y);
    return g_LandHeightAtPoint;
}

// Distance from a tile's base to its highest corner, in base units. The steep bit is tested first
// because steep slopes also have corner bits set: base 10 with slope 0x1b tops out at 14, with
// slope 0x0b at 12.
int land_slope_rise(int slope) {
    if (slope & SLOPE_STEEP)
        return 4;
    return (slope & SLOPE_CORNERS) ? 2 : 0;
}

bool land_surface_changed() { return s_SurfaceChanged; }
// Stays in force until it is set again or land_tool_apply ends, which switches it off whatever it
// was before.
void land_set_sound_muted(bool muted) { s_SoundMuted = muted; }
bool land_sound_muted() { return s_SoundMuted; }

// Sets one tile to an absolute height and slope. The price and the refusals are worked out first,
// and the cost holds GAME_COMMAND_FAILURE until the end, so an early return is a refusal. Only
// after the last check does the apply pass touch the tile, while a test pass notes its result in
// the smoothing view. The raise, lower and smooth commands change land through this command alone.
void game_command_set_land_height(int32_t x, int32_t y, uint32_t flags, int32_t height, int32_t slope_arg, int32_t,
                                  int32_t, int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    if (!land_may_change_landscape())
        return;
    if (!in_tile_limits(x, y)) {
        land_refuse(MAP_ERROR_OFF_EDGE_OF_MAP);
        return;
    }
    const int slope = slope_arg & LAND_SLOPE_MASK;
    if (height < MIN_HEIGHT) {
        land_refuse(TEXT_TOO_LOW);
        return;
    }
    // The limit depends on the slope, because a slope rises above its base: 62 is accepted flat
    // but not with a corner up, and a steep tile at 60 would reach 64.
    if (height > MAX_HEIGHT || (height == MAX_HEIGHT && (slope & SLOPE_CORNERS)) ||
        (height == STEEP_LIMIT && (slope & SLOPE_STEEP))) {
        land_refuse(TEXT_TOO_HIGH);
        return;
    }
    const bool editor = editor_mode_active();
    if (!editor && !land_is_owned(x, y))
        return;
    TileElement* surface = map_command_get_surface(x, y);
    if (surface == nullptr)
        return;
    const bool apply = (flags & GAME_COMMAND_FLAG_APPLY) != 0;

    // Scenery that an earlier sub-command of a smoothing test pass removes on paper is
    // not priced twice (the apply pass finds it gone).
    int64_t total = HEIGHT_COST;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        bool empty_slot = false;
        if (!reaches_scenery(e, height))
            continue;
        const int64_t price = scenery_removal_cost(e, &empty_slot);
        if (price >= 0 && (apply || !view_priced(e)))
            total += price;
    }

    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK)
            continue;
        // Measures how far the track's top would stand above the new land. Halving turns base
        // units into the unit of the ride's limit: clearance 30 over land at 10 is a gap of 20,
        // compared as 10. Track with its top below the new height gives a negative gap and is not
        // tested.
        const int gap = tile_element_get_clearance(e) - height;
        if (gap >= 0 && gap / 2 > ride_get_max_support_height(track_element_get_ride(e))) {
            land_refuse(TEXT_SUPPORTS_TOO_TALL);
            return;
        }
    }

    const int top = height + land_slope_rise(slope);
    const int water = surface_element_get_water_level(surface);
    // Water levels count in steps of two base units. At water level 10 the surface is at 20, and
    // the land's highest corner may reach 18 but not more.
    if (surface_element_is_water_bound(surface) && water > 0 && top > water * 2 - 2) {
        refuse_for_water_bound(surface);
        return;
    }
    if (!map_test_clearance_with_callback(x, y, height, top, CLEARANCE_ALL_QUARTERS,
                                          clearance_allow_scenery_or_surface))
        return;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        const int kind = tile_element_get_kind(e);
        if (kind == TILE_ELEMENT_KIND_SURFACE || kind == TILE_ELEMENT_KIND_SMALL_SCENERY ||
            kind == TILE_ELEMENT_KIND_WALL || tile_element_is_ghost(e))
            continue;
        if (tile_element_get_base(e) < top) {
            map_clearance_error_for_element(e);
            return;
        }
    }

    // Everything is checked: from here on the tile changes (when applying).
    if (apply) {
        // Runs before the surface is altered, because litter is looked up at the land's present
        // height.
        litter_remove_at(x, y, land_height_at(x, y));
        // Heights are turned into world units at 8 per step: a new height of 10 clears walls from
        // 80 - 16 = 64.
        wall_remove_at_height(x, y, height * 8 - WALL_CLEAR_BELOW);
        remove_reached_scenery(x, y, height);
        // Fetched again because removing walls and scenery can move the tile's elements, which
        // leaves the earlier pointer on the wrong one.
        surface = map_get_surface_element_at(x, y);
        if (surface == nullptr)
            return;
        tile_element_set_base(surface, height);
        tile_element_set_clearance(surface, height);
        surface_element_set_slope(surface, slope);
        // Water goes once the base reaches its level. With level 10, a base of 20 dries the tile,
        // while 18 gives 9 and keeps the water.
        if (height / 2 >= surface_element_get_water_level(surface))
            surface_element_set_water_level(surface, 0);
        invalidate_tile(x, y);
    }
    if (!apply) {
        // A separate pass after the last refusal, so a refused sub-command marks nothing as paid
        // for.
        for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
            bool empty_slot = false;
            if (reaches_scenery(e, height) && scenery_removal_cost(e, &empty_slot) >= 0)
                view_mark_priced(e);
        }
    }
    // Reached only on success, so later steps of a smoothing test pass see this surface and not
    // one that was refused.
    view_record(x, y, height, slope);
    *cost = no_money() ? 0 : clamp_cost(total);
}

// ---- Commands 23 and 24 -------------------------------------------------------------------

namespace {

// Moves only the tiles at the extreme level, so repeated calls even an area out before it moves as
// a block. Raising takes the tiles with the lowest base, lowering those with the highest top. With
// two flat tiles at 10 and 12 and the whole-tile row, the first raise moves only the lower one to
// 12, and the second moves both to 14.
void change_land_area(bool raise, int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t corner,
                      int32_t* cost) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    const int cx = area_centre(x0, x1);
    const int cy = area_centre(y0, y1);
    // Set before the checks, so the position is in place for a refusal as well.
    land_set_command_position(int64_t(cx) + 16, int64_t(cy) + 16, int64_t(land_height_at(cx + 16, cy + 16)) + 16);
    if (corner < 0 || corner >= LAND_SLOPE_ROWS) {
        engine_log("Land: no corner %d", int(corner));
        return;
    }
    const bool editor = editor_mode_active();
    const AreaAxis ax = area_axis(x0, x1, 0, MAP_WORLD_SIZE - 1);
    const AreaAxis ay = area_axis(y0, y1, 0, MAP_WORLD_SIZE - 1);
    // Tiles off the map are never owned.
    if (!editor && (ax.m_Clipped || ay.m_Clipped)) {
        land_refuse(TEXT_LAND_NOT_OWNED);
        return;
    }

    // Starts beyond real heights, so the first tile found replaces it. Tiles without a surface do
    // not take part.
    int extreme = raise ? INT32_MAX : INT32_MIN;
    for (int j = 0; j < ay.m_Count; ++j) {
        for (int i = 0; i < ax.m_Count; ++i) {
            int base = 0;
            int slope = 0;
            // Read through the view, since smoothing issues this command for its centre, and a
            // second test-pass round must see the first one's result.
            if (!land_view(ax.m_First + i * MAP_TILE_SIZE, ay.m_First + j * MAP_TILE_SIZE, &base, &slope))
                continue;
            extreme = raise ? std::min(extreme, base) : std::max(extreme, base + land_slope_rise(slope));
        }
    }

    const uint8_t(*table)[LAND_SLOPE_COUNT] = raise ? g_LandRaiseTable : g_LandLowerTable;
    const bool free = (flags & GAME_COMMAND_FLAG_FREE) != 0;
    int64_t total = 0;
    for (int j = 0; j < ay.m_Count; ++j) {
        for (int i = 0; i < ax.m_Count; ++i) {
            const int x = ax.m_First + i * MAP_TILE_SIZE;
            const int y = ay.m_First + j * MAP_TILE_SIZE;
            int base = 0;
            int slope = 0;
            const bool found = land_view(x, y, &base, &slope);
            const int level = raise ? base : base + land_slope_rise(slope);
            // Tiles that stay put still have to be owned, or the command fails for the whole area.
            // For tiles that do move, the height command makes that check.
            if (!found || level != extreme) {
                if (!editor && !land_is_owned(x, y))
                    return;
                continue;
            }
            const uint8_t entry = table[corner][slope & LAND_SLOPE_MASK];
            const int step = (entry & LAND_SLOPE_BASE_MOVES) ? 2 : 0;
            const int32_t r = game_command_issue(GAME_COMMAND_SET_LAND_HEIGHT, x, y, flags,
                                                 raise ? base + step : base - step, entry & LAND_SLOPE_MASK);
            // One refused tile fails the whole area, as the cost still holds GAME_COMMAND_FAILURE.
            if (r == GAME_COMMAND_FAILURE)
                return;
            if (!free)
                total += r;
        }
    }
    // Sounds only when issued directly. As a step of smoothing it is nested and stays silent,
    // because the smoothing command plays its own sound.
    if ((flags & GAME_COMMAND_FLAG_APPLY) && g_GameCommandNestLevel == 1 && !s_SoundMuted)
        play_sound_at_position(SOUND_LAND, cx + 16, cy + 16, land_height_at(cx + 16, cy + 16));
    *cost = clamp_cost(total);
}

// ---- Command 25 ---------------------------------------------------------------------------

struct Smoothing {
    int64_t m_X;  // the centre tile
    int64_t m_Y;
    uint32_t m_Flags;
    int64_t m_Total = 0;
};

// Moves one corner of the tile at (C + dx, C + dy) tiles one step towards `target` when
// it lies further from it than the allowance.
void smooth_corner(Smoothing& s, int dx, int dy, int corner, int target, int allowance) {
    const int64_t x = s.m_X + int64_t(dx) * MAP_TILE_SIZE;
    const int64_t y = s.m_Y + int64_t(dy) * MAP_TILE_SIZE;
    // Rings near the border run past the map; those tiles are passed over without an error.
    if (!in_tile_limits(x, y))
        return;
    int base = 0;
    int slope = 0;
    if (!land_view(int(x), int(y), &base, &slope))
        return;
    const int h = corner_height(base, slope, corner);
    // One call moves the corner by a single step of 2, not all the way. With target 20 and
    // allowance 4, a corner at 14 is 6 away and is raised to 16; one at 16 is left alone.
    if (std::abs(h - target) <= allowance)
        return;
    const bool raise = h < target;
    const uint8_t entry = (raise ? g_LandRaiseTable : g_LandLowerTable)[corner][slope & LAND_SLOPE_MASK];
    const int step = (entry & LAND_SLOPE_BASE_MOVES) ? 2 : 0;
    const int32_t r = game_command_issue(GAME_COMMAND_SET_LAND_HEIGHT, int(x), int(y), s.m_Flags,
                                         raise ? base + step : base - step, entry & LAND_SLOPE_MASK);
    // Unlike the area commands, a refused tile is skipped and the rest of the ring goes on.
    if (r != GAME_COMMAND_FAILURE)
        s.m_Total += r;
}

// The allowance's change between the two corners of a side's tile at position p along
// the side (negative before the centre's row or column).
int allowance_step(int p) { return p < 0 ? -2 : p > 0 ? 2 : 0; }

// Walks the square ring r tiles out, comparing corners with the centre's heights and not with the
// neighbouring ring. The allowance tightens towards the middle of a side and widens again: for r =
// 3 it starts at 8, drops through 6 to 4 at the centre's row, and is back at 8 by the end. It
// bottoms out at 2 * (r - 1), so it cannot go negative.
void smooth_ring(Smoothing& s, int r, const int centre[4], const int rise[4]) {
    const int allowance = 4 * (r - 1);
    int a = allowance;

    // A tile on the ring's diagonal is judged by one corner only, against the centre's opposite
    // corner (0 against 2, 1 against 3). The tiles between are judged by two corners each.
    smooth_corner(s, -r, -r, 0, centre[2], allowance);
    for (int j = -(r - 1); j <= r - 1; ++j) {
        smooth_corner(s, -r, j, 1, centre[2], a);
        a += allowance_step(j);
        smooth_corner(s, -r, j, 0, centre[2] + rise[3], a);
    }
    a = allowance;
    smooth_corner(s, -r, r, 1, centre[3], allowance);
    for (int i = -(r - 1); i <= r - 1; ++i) {
        smooth_corner(s, i, r, 2, centre[3], a);
        a += allowance_step(i);
        smooth_corner(s, i, r, 1, centre[3] + rise[0], a);
    }
    a = allowance;
    smooth_corner(s, r, r, 2, centre[0], allowance);
    for (int j = r - 1; j >= -(r - 1); --j) {
        smooth_corner(s, r, j, 3, centre[0], a);
        // This side and the next run from high to low, so the sign is turned round to keep the
        // allowance shrinking first and growing afterwards.
        a += allowance_step(-j);
        smooth_corner(s, r, j, 2, centre[0] + rise[1], a);
    }
    a = allowance;
    smooth_corner(s, r, -r, 3, centre[1], allowance);
    for (int i = r - 1; i >= -(r - 1); --i) {
        smooth_corner(s, i, -r, 0, centre[1], a);
        a += allowance_step(-i);
        smooth_corner(s, i, -r, 3, centre[1] + rise[2], a);
    }
}

}  // namespace

void game_command_raise_land_area(int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t corner,
                                  int32_t, int32_t* cost, int32_t*, int32_t*) {
    change_land_area(true, x0, y0, flags, x1, y1, corner, cost);
}

void game_command_lower_land_area(int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t corner,
                                  int32_t, int32_t* cost, int32_t*, int32_t*) {
    change_land_area(false, x0, y0, flags, x1, y1, corner, cost);
}

// Moves the centre tile first, then fits the surrounding rings to its new height, from the nearest
// outwards. Refused steps add nothing to the total and do not fail the command; a centre off the
// map costs 0.
void game_command_smooth_land_area(int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t direction,
                                   int32_t, int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    Smoothing s;
    s.m_X = area_centre(x0, x1);
    s.m_Y = area_centre(y0, y1);
    s.m_Flags = flags;
    const bool apply = (flags & GAME_COMMAND_FLAG_APPLY) != 0;
    const bool on_map = s.m_X >= 0 && s.m_Y >= 0 && s.m_X < MAP_WORLD_SIZE && s.m_Y < MAP_WORLD_SIZE;
    const int cx = int(s.m_X);
    const int cy = int(s.m_Y);
    if (apply && g_GameCommandNestLevel == 1 && !s_SoundMuted && on_map)
        play_sound_at_position(SOUND_LAND, cx + 16, cy + 16, land_height_at(cx + 16, cy + 16));

    // Must come before the centre's own command, or the test pass would fit the rings to the
    // centre's old height.
    view_begin(!apply);
    if (on_map) {
        const int centre_command = direction < 0 ? GAME_COMMAND_LOWER_LAND_AREA : GAME_COMMAND_RAISE_LAND_AREA;
        // Two rounds are enough to level a steep centre: raising 0x17 gives 0x22, which is base +
        // 2 with slope 0x02, and the second round gives 0x20, flat and 2 higher again. Other
        // slopes are flat after one.
        for (int pass = 0; pass < 2; ++pass) {
            const int32_t r = game_command_issue(centre_command, cx, cy, flags, cx, cy, MAP_SELECTION_WHOLE_TILES);
            if (r != GAME_COMMAND_FAILURE)
                s.m_Total += r;
            int base = 0;
            int slope = 0;
            // Once more only while the centre is still sloped.
            if (!land_view(cx, cy, &base, &slope) || slope == 0)
                break;
        }
        int base = 0;
        int slope = 0;
        if (land_view(cx, cy, &base, &slope)) {
            int centre[4];
            int rise[4];
            for (int k = 0; k < 4; ++k) {
                // Taken once, after the centre has moved, and used as the target for the whole
                // run. For a flat centre the four heights are equal and each rise is 0.
                centre[k] = corner_height(base, slope, k);
                rise[k] = centre[k] - base;
            }
            for (int r = 1; r <= SMOOTHING_RINGS; ++r)
                smooth_ring(s, r, centre, rise);
        }
    }
    // A return added between view_begin and this call would leave the view active, and later
    // commands could then read recorded heights in place of the map's.
    view_end();

    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    // Set at the end because the centre's raise or lower command has put its own position there.
    land_set_command_position(s.m_X + 32, s.m_Y + 32, int64_t(land_height_at(cx + 32, cy + 32)) + 16);
    *cost = clamp_cost(s.m_Total);
}

// ---- Command 20 ---------------------------------------------------------------------------

void game_command_set_surface_style_area(int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t style,
                                         int32_t edge_style, int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    const int cx = area_centre(x0, x1);
    const int cy = area_centre(y0, y1);
    land_set_command_position(int64_t(cx) + 16, int64_t(cy) + 16, int64_t(land_height_at(cx + 16, cy + 16)) + 16);
    // Cleared before the checks, so a refused command does not report the change of an earlier
    // one.
    s_SurfaceChanged = false;
    if (!land_may_change_landscape())
        return;
    // Styles beyond the price table (or the element's bits) name nothing.
    if (style < -1 || style >= LAND_SURFACE_STYLE_COUNT || edge_style < -1 || edge_style >= LAND_EDGE_STYLE_COUNT) {
        engine_log("Land: no surface style %d or edge style %d", int(style), int(edge_style));
        return;
    }
    const bool editor = editor_mode_active();
    const bool apply = (flags & GAME_COMMAND_FLAG_APPLY) != 0;
    const int highest = map_get_highest_coordinate();
    // Tiles outside the limits are dropped silently here, whereas raising and lowering outside the
    // editor refuse an area that sticks out over the map.
    const AreaAxis ax = area_axis(x0, x1, 32, highest);
    const AreaAxis ay = area_axis(y0, y1, 32, highest);
    int64_t total = 0;
    for (int j = 0; j < ay.m_Count; ++j) {
        for (int i = 0; i < ax.m_Count; ++i) {
            const int x = ax.m_First + i * MAP_TILE_SIZE;
            const int y = ay.m_First + j * MAP_TILE_SIZE;
            if (!editor && !land_is_owned(x, y))
                return;
            TileElement* surface = map_command_get_surface(x, y);
            if (surface == nullptr)
                return;
            // -1 leaves the style alone, and a tile that already has the style costs nothing.
            // Surface and edge are priced separately, so one tile can be charged for both.
            if (style != -1 && style != surface_element_get_style(surface)) {
                total += g_LandSurfaceStylePrices[style];
                s_SurfaceChanged = true;
                if (apply) {
                    surface_element_set_style(surface, style);
                    invalidate_tile(x, y);
                    litter_remove_at(x, y, land_height_at(x, y));
                    // Only the low three bits are compared, so grass that already has the mown
                    // length keeps its remaining bits.
                    if (style == 0 && (surface_element_get_grass(surface) & GRASS_LENGTH_MASK) != GRASS_MOWN)
                        surface_element_set_grass(surface, GRASS_MOWN);
                }
            }
            if (edge_style != -1 && edge_style != surface_element_get_edge_style(surface)) {
                total += LAND_EDGE_STYLE_PRICE;
                s_SurfaceChanged = true;
                if (apply) {
                    surface_element_set_edge_style(surface, edge_style);
                    invalidate_tile(x, y);
                }
            }
        }
    }
    *cost = no_money() ? 0 : clamp_cost(total);
}

// ---- The land tool ------------------------------------------------------------------------

namespace {

// Corner mode raises or lowers the selected tiles directly; otherwise the selection's centre is
// moved and its surroundings smoothed, with the sign of the last argument giving the direction.
int32_t land_tool_run(bool raise, uint32_t flags) {
    const MapSelection& sel = g_MapSelection;
    g_GameCommandErrorTitle = raise ? TEXT_CANT_RAISE_LAND : TEXT_CANT_LOWER_LAND;
    if (sel.m_CornerMode)
        return game_command_issue(raise ? GAME_COMMAND_RAISE_LAND_AREA : GAME_COMMAND_LOWER_LAND_AREA, sel.m_X1,
                                  sel.m_Y1, flags, sel.m_X2, sel.m_Y2, selection_land_corner());
    return game_command_issue(GAME_COMMAND_SMOOTH_LAND_AREA, sel.m_X1, sel.m_Y1, flags, sel.m_X2, sel.m_Y2,
                              raise ? 1 : -1);
}

uint32_t editor_free_flag() { return editor_mode_active() ? uint32_t(GAME_COMMAND_FLAG_FREE) : 0u; }

}  // namespace

int32_t land_tool_lower(uint32_t flags) { return land_tool_run(false, flags); }

int32_t land_tool_raise(uint32_t flags) { return land_tool_run(true, flags); }

// Carries the mute through a static because the command has no argument for it. It is cleared
// before returning so that later commands are heard.
void land_tool_apply(bool raise, int32_t* cost, bool mute) {
    s_SoundMuted = mute;
    const int32_t r = land_tool_run(raise, GAME_COMMAND_FLAG_APPLY | editor_free_flag());
    if (cost != nullptr)
        *cost = r;
    hud_bridge_refresh_construction_layouts(hud_bridge_get());
    s_SoundMuted = false;
}

// Neither run has the apply flag, so the map stays as it is. Both leave their price in
// g_GameCommandTestCost, so the first must be copied out before the second starts. The error title
// left behind is the one for raising.
void land_tool_get_costs(int32_t* raise_cost, int32_t* lower_cost) {
    land_tool_run(false, editor_free_flag());
    if (lower_cost != nullptr)
        *lower_cost = g_GameCommandTestCost;
    land_tool_run(true, editor_free_flag());
    if (raise_cost != nullptr)
        *raise_cost = g_GameCommandTestCost;
}

int32_t land_tool_set_surface_style(int style, int edge_style, bool preview, bool* changed) {
    const MapSelection& sel = g_MapSelection;
    g_GameCommandErrorTitle = TEXT_CANT_CHANGE_LAND_STYLE;
    const int32_t r =
        game_command_issue(GAME_COMMAND_SET_SURFACE_STYLE_AREA, sel.m_X1, sel.m_Y1,
                           preview ? 0u : uint32_t(GAME_COMMAND_FLAG_APPLY), sel.m_X2, sel.m_Y2, style, edge_style);
    // Read after the command has run, since the command resets and sets the flag itself.
    if (changed != nullptr)
        *changed = s_SurfaceChanged;
    // In the editor the result is 0 whatever the command returned; only `changed` tells whether
    // there was something to do.
    if (editor_mode_active())
        return 0;
    return preview ? g_GameCommandTestCost : r;
}

// Gives the range from the tile's base to the land at the point, or the water surface for both
// when it is at or above that land. With base 80, land 96 and water 112 the result is 112 and 112;
// with land_only it is 80 and 96. Either output may be null.
void land_get_height_for_ui(int x, int y, int* low, int* high, bool land_only) {
    land_get_height_and_slope(x, y);
    const int base = g_TileBaseHeightAtPoint;
    const int land = g_LandHeightAtPoint;
    const int water = g_WaterHeightAtPoint;
    int l = base;
    int h = land;
    if (!land_only && water >= land) {
        l = water;
        h = water;
    }
    if (low != nullptr)
        *low = l;
    if (high != nullptr)
        *high = h;
}

void land_tool_build_surface_list(LandSurfaceList* record) {
    if (record == nullptr)
        return;
    *record = LandSurfaceList{};
    for (int i = 0; i < LAND_SURFACE_STYLE_COUNT; ++i) {
        record->m_Styles[i].m_Count = 1;
        record->m_Styles[i].m_Images[0] = LAND_SURFACE_FIRST_IMAGE + uint32_t(i);
    }
    for (int i = 0; i < LAND_SURFACE_LIST_EDGES; ++i) {
        record->m_Edges[i].m_Count = 1;
        record->m_Edges[i].m_Images[0] = LAND_EDGE_FIRST_IMAGE + uint32_t(i);
    }
    // Comes after the loops because the bounds are worked out from the counts and images filled in
    // above.
    sprite_group_compute_bounds(record->m_Styles, LAND_SURFACE_STYLE_COUNT);
    sprite_group_compute_bounds(record->m_Edges, LAND_SURFACE_LIST_EDGES);
}
