// Clearance tests, the errors for what is in the way, point queries and land heights.
#include "game/map/map_query.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/map/map.h"
#include "game/map/map_internal.h"

// A clearance test walks one tile's element run and decides whether a height range is free in the
// chosen quarters. Whatever blocks it goes to g_ClearanceCallback, or without one becomes the game
// command's error reason. Results beyond the return value are left in these globals, which hold
// only until the next test or height query. Heights in the clearance tests count base units of 8
// world z, while the point queries take or give world z.
ClearanceCallback g_ClearanceCallback = nullptr;
uint8_t g_ClearanceResultFlags = 0;
uint16_t g_LandHeightAtPoint = 0;
uint16_t g_WaterHeightAtPoint = 0;
uint16_t g_TileBaseHeightAtPoint = 0;

namespace {

// Object slots per type, and the first name string id of each type's slots.
constexpr int SMALL_SCENERY_SLOTS = 252;
constexpr int LARGE_SCENERY_SLOTS = 128;
constexpr int WALL_SLOTS = 128;
// The three name ranges adjoin: 3893 + 252 = 4145 and 4145 + 128 = 4273. A slot past its limit
// would therefore name an object of the next type, which is why slots are checked before the sum.
constexpr uint16_t SMALL_SCENERY_NAME_BASE = 3893;
constexpr uint16_t LARGE_SCENERY_NAME_BASE = 4145;
constexpr uint16_t WALL_NAME_BASE = 4273;

// The top of anything built may be this far above the land's base when the park
// forbids high construction.
constexpr int HIGH_CONSTRUCTION_ALLOWANCE = 18;

// True while a test walks a run. A callback that starts another test is refused, as the inner test
// would overwrite the outer one's callback and result flags.
bool s_ClearanceRunning = false;

void set_reason(uint16_t id) { g_GameCommandErrorReason = id; }

void set_named_reason(uint16_t name) {
    set_reason(MAP_ERROR_NAMED_IN_THE_WAY);
    game_text_args_set_u16(g_CommonFormatArgs, 0, name);
}

// Index of `e` within the run starting at `first`; -1 when it lies before it.
long index_in_run(const TileElement* first, const TileElement* e) {
    // Compared as integers, because ordering or subtracting pointers from different arrays is not
    // defined in C++.
    const auto a = reinterpret_cast<uintptr_t>(first);
    const auto b = reinterpret_cast<uintptr_t>(e);
    if (b < a)
        return -1;
    return long((b - a) / sizeof(TileElement));
}

// The destructor resets the flag on every return path of the test; left set, it would make all
// later tests refuse.
struct ClearanceGuard {
    ClearanceGuard() { s_ClearanceRunning = true; }
    ~ClearanceGuard() { s_ClearanceRunning = false; }
};

enum class InTheWay { Refused, Accepted };

// Hands an element in the way to the callback. On acceptance `next` is the run index
// the scan goes on with.
InTheWay handle_in_the_way(int x, int y, TileElement* e, uint16_t plain_error, bool named_error, long& next) {
    ClearanceCallback callback = g_ClearanceCallback;
    if (callback == nullptr) {
        if (named_error)
            map_clearance_error_for_element(e);
        else
            set_reason(plain_error);
        return InTheWay::Refused;
    }
    // The callback gets the address of a local pointer and may move it; the value it leaves there
    // tells where the scan goes on.
    TileElement* scan = e;
    const int accepted = callback(&scan);
    // Fetched after the callback, which may have inserted on this tile and so moved the whole run
    // to the end of the store.
    TileElement* first = map_get_first_element_at(x, y);
    if (!accepted) {
        // A callback that refuses and nulls the pointer keeps the error reason as it stands.
        if (scan != nullptr) {
            const TileElement* culprit = map_element_in_store(scan) ? scan : e;
            if (named_error)
                map_clearance_error_for_element(culprit);
            else
                set_reason(plain_error);
        }
        return InTheWay::Refused;
    }
    if (scan == nullptr || first == nullptr) {
        next = index_in_run(first, e) + 1;
    } else {
        // The scan goes on after the element the callback left. If it removed the element at index
        // 3 and stepped back to 2, next is 3, where the following element has slid down. Stepping
        // back from index 0 gives -1 and so next 0.
        next = index_in_run(first, scan) + 1;
        if (next < 0)
            next = 0;
    }
    return InTheWay::Accepted;
}

}  // namespace

// The corner opposite the missing one of each steep shape.
int map_steep_double_corner(int slope) {
    // Low bits 0-3 are the raised corners. 27 is 16 + 8 + 2 + 1: corner 2 is missing, so corner 0
    // is raised twice.
    switch (slope) {
    case 27: return 0;
    case 23: return 1;
    case 30: return 2;
    case 29: return 3;
    default: return -1;
    }
}

TileElement* map_command_get_surface(int32_t x, int32_t y) {
    TileElement* surface = map_get_surface_element_at(x, y);
    if (surface == nullptr)
        set_reason(MAP_ERROR_OFF_EDGE_OF_MAP);
    return surface;
}

int map_surface_corner_height(const TileElement* surface, int corner) {
    // In base units, each raise adding 2. Slope 27 at base 10 gives 14 at corner 0, 12 at corners
    // 1 and 3, and 10 at corner 2.
    const int slope = surface_element_get_slope(surface);
    int h = tile_element_get_base(surface);
    if (slope & (1 << (corner & 3)))
        h += 2;
    if (map_steep_double_corner(slope) == (corner & 3))
        h += 2;
    return h;
}

// Walks the run once and returns 0 at the first refusal. Changes that accepting callbacks made to
// earlier elements are not undone when a later one refuses.
int map_test_clearance(int x, int y, int z_low, int z_high, int quarters) {
    if (s_ClearanceRunning) {
        engine_log("Map: clearance test refused inside a clearance callback");
        return 0;
    }
    // Set only after the nesting check, so a refused inner call leaves the outer test's flags
    // intact.
    g_ClearanceResultFlags = CLEARANCE_RESULT_ABOVE_GROUND;
    const int limit = map_get_playable_limit();
    if (x < 32 || y < 32 || x >= limit || y >= limit || map_get_first_element_at(x, y) == nullptr) {
        set_reason(MAP_ERROR_OFF_EDGE_OF_MAP);
        return 0;
    }
    ClearanceGuard guard;
    const bool forbid_high = (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_FORBID_HIGH_CONSTRUCTION) != 0;
    // Bits 0-3 are the quarters to occupy; bits 4-7 exempt the same-numbered corner from the land
    // test. 0x1F occupies all four and ignores the land at corner 0.
    const int occupied = quarters & 0x0F;

    TileElement* e = map_get_first_element_at(x, y);
    long index = 0;
    while (e != nullptr) {
        long next = -1;  // set when a callback moved the scan position
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_SURFACE) {
            const int base = tile_element_get_base(e);
            const int water = surface_element_get_water_level(e) * 2;
            // With water at 10 over land at 2, a range of 8-12 only sets the flag, while 4-8 lies
            // wholly below the surface and also needs the callback's consent.
            if (water > 0 && water > z_low && base < z_high) {
                g_ClearanceResultFlags |= CLEARANCE_RESULT_UNDER_WATER;
                if (water > z_high) {
                    long ignored = 0;
                    if (handle_in_the_way(x, y, e, MAP_ERROR_UNDER_WATER, false, ignored) == InTheWay::Refused)
                        return 0;
                    // Accepted: the surface's other tests follow (surfaces are never removed).
                    e = map_element_at_index(x, y, index);
                    if (e == nullptr)
                        break;
                    // The callback may have removed elements ahead of the surface, so another
                    // element can now stand at this index. It is tested from the top of the loop
                    // without advancing.
                    if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_SURFACE)
                        continue;
                }
            }
            // On land with base 10 a top of 28 passes and 29 is refused. The callback is not
            // asked.
            if (forbid_high && z_high - HIGH_CONSTRUCTION_ALLOWANCE > base) {
                set_reason(MAP_ERROR_TOO_HIGH);
                return 0;
            }
            if ((quarters & CLEARANCE_SKIP_LAND) != CLEARANCE_SKIP_LAND) {
                // A range ending at or below the land's base is underground and cannot meet the
                // land, so the corners are not compared.
                if (base >= z_high) {
                    g_ClearanceResultFlags = uint8_t((g_ClearanceResultFlags & ~CLEARANCE_RESULT_GROUND_MASK) |
                                                     CLEARANCE_RESULT_UNDERGROUND);
                } else {
                    bool in_the_way = false;
                    // Each occupied quarter is compared with its own corner. On slope 1 at base
                    // 10, corner 0 stands at 12, so a range starting at 10 is blocked in quarter 0
                    // but free in the other three.
                    for (int k = 0; k < 4; ++k) {
                        if ((occupied & (1 << k)) == 0 || (quarters & (1 << (k + 4))) != 0)
                            continue;
                        if (map_surface_corner_height(e, k) > z_low)
                            in_the_way = true;
                    }
                    if (in_the_way && handle_in_the_way(x, y, e, 0, true, next) == InTheWay::Refused)
                        return 0;
                }
            }
        } else if (!tile_element_is_ghost(e) && z_low < tile_element_get_clearance(e) &&
                   tile_element_get_base(e) < z_high && (tile_element_get_quarters(e) & occupied) != 0) {
            // Ranges that only touch do not clash: an element from 10 to 14 leaves 14-20 free.
            // Ghosts never block.
            if (handle_in_the_way(x, y, e, 0, true, next) == InTheWay::Refused)
                return 0;
        }
        // Stepping by pointer is valid only while the run has not moved; after an accepted
        // callback the element is looked up by index from the run's current start.
        if (next < 0) {
            e = map_next_element(e);
            ++index;
        } else {
            index = next;
            e = map_element_at_index(x, y, index);
        }
    }
    return 1;
}

int map_test_clearance_with_callback(int x, int y, int z_low, int z_high, int quarters, ClearanceCallback callback) {
    if (s_ClearanceRunning) {
        engine_log("Map: clearance test refused inside a clearance callback");
        return 0;
    }
    // Stays set after the test, so a later direct map_test_clearance uses it too, until another
    // call replaces it.
    g_ClearanceCallback = callback;
    return map_test_clearance(x, y, z_low, z_high, quarters);
}

int map_test_clearance_no_callback(int x, int y, int z_low, int z_high, int quarters) {
    return map_test_clearance_with_callback(x, y, z_low, z_high, quarters, nullptr);
}

int clearance_allow_scenery_or_surface(TileElement** scan) {
    if (scan == nullptr || *scan == nullptr)
        return 0;
    // The pointer is left unmoved and nothing is removed, so the scan simply goes on with the next
    // element.
    const int kind = tile_element_get_kind(*scan);
    return kind == TILE_ELEMENT_KIND_SURFACE || kind == TILE_ELEMENT_KIND_SMALL_SCENERY;
}

void map_clearance_error_for_element(const TileElement* element) {
    if (element == nullptr) {
        set_reason(MAP_ERROR_SOMETHING_IN_THE_WAY);
        return;
    }
    switch (tile_element_get_kind(element)) {
    case TILE_ELEMENT_KIND_SURFACE: set_reason(MAP_ERROR_LAND_IN_THE_WAY); return;
    case TILE_ELEMENT_KIND_PATH: set_reason(MAP_ERROR_FOOTPATH_IN_THE_WAY); return;
    case TILE_ELEMENT_KIND_TRACK: {
        const int ride = track_element_get_ride(element);
        if (ride >= RIDE_COUNT)
            break;
        const Ride& r = g_GameState.m_Park.m_Rides[ride];
        set_named_reason(r.m_Name);
        // Offsets 2 and 4 follow the name id that set_named_reason has just put at 0.
        game_text_args_set_u16(g_CommonFormatArgs, 2, r.m_NameArg);
        game_text_args_set_u16(g_CommonFormatArgs, 4, r.m_NameNumber);
        return;
    }
    case TILE_ELEMENT_KIND_SMALL_SCENERY: {
        const int slot = small_scenery_element_get_slot(element);
        if (slot >= SMALL_SCENERY_SLOTS)
            break;
        set_named_reason(uint16_t(SMALL_SCENERY_NAME_BASE + slot));
        return;
    }
    case TILE_ELEMENT_KIND_ENTRANCE:
        switch (entrance_element_get_entrance_kind(element)) {
        case ENTRANCE_KIND_RIDE_ENTRANCE: set_reason(MAP_ERROR_RIDE_ENTRANCE_IN_THE_WAY); return;
        case ENTRANCE_KIND_RIDE_EXIT: set_reason(MAP_ERROR_RIDE_EXIT_IN_THE_WAY); return;
        case ENTRANCE_KIND_PARK_ENTRANCE: set_reason(MAP_ERROR_PARK_ENTRANCE_IN_THE_WAY); return;
        default: break;
        }
        // The breaks above leave only the inner switch; this one leads an unknown entrance kind to
        // the general error at the end.
        break;
    case TILE_ELEMENT_KIND_WALL: {
        const int slot = wall_element_get_slot(element);
        if (slot >= WALL_SLOTS)
            break;
        set_named_reason(uint16_t(WALL_NAME_BASE + slot));
        return;
    }
    case TILE_ELEMENT_KIND_LARGE_SCENERY: {
        const int slot = large_scenery_element_get_slot(element);
        if (slot >= LARGE_SCENERY_SLOTS)
            break;
        set_named_reason(uint16_t(LARGE_SCENERY_NAME_BASE + slot));
        return;
    }
    default: break;
    }
    // Banners, unknown kinds, and slots or rides that name nothing.
    set_reason(MAP_ERROR_SOMETHING_IN_THE_WAY);
}

TileElement* map_get_element_at_point(int x, int y, int z) {
    // Needed because division truncates toward zero: z = -1 would otherwise count as height 0.
    if (z < 0)
        return nullptr;
    int quarter;
    // Bit 16 tells which half of the 32-unit tile the point is in. The quarter numbers match the
    // slope corners: quarter 0 is high x and high y, quarter 2 low x and low y.
    if (x & 16)
        quarter = (y & 16) ? 1 : 2;
    else
        quarter = (y & 16) ? 8 : 4;
    const int h = z / 8;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        // The base is included and the clearance is not: an element from 10 to 14 is hit by z 80
        // to 111.
        if (tile_element_get_base(e) <= h && h < tile_element_get_clearance(e) &&
            (tile_element_get_quarters(e) & quarter) != 0)
            return e;
    }
    return nullptr;
}

TileElement* land_get_height_and_slope(int x, int y) {
    // Zeroed first, so a point without a surface leaves 0 in all three rather than the previous
    // answer.
    g_LandHeightAtPoint = 0;
    g_WaterHeightAtPoint = 0;
    g_TileBaseHeightAtPoint = 0;
    TileElement* surface = map_get_surface_element_at(x, y);
    if (surface == nullptr)
        return nullptr;

    const int b = tile_element_get_base(surface) * 8;
    const int X = x & 31;
    const int Y = y & 31;
    int h = b;
    switch (surface_element_get_slope(surface)) {
    // One raised corner: flat up to the diagonal X + Y = 31, then rising to b + 15 at X = Y = 31.
    case 1:
        if (X + Y - 31 >= 1)
            h = b + (X + Y - 31) / 2;
        break;
    case 2:
        if (X - Y >= 1)
            h = b + (X - Y) / 2;
        break;
    // Corners 0 and 1 raised: a plain ramp along x, from b + 1 at X = 0 to b + 16 at X = 31.
    case 3: h = b + X / 2 + 1; break;
    case 4:
        if (31 - Y - X >= 1)
            h = b + (31 - Y - X) / 2;
        break;
    case 5: h = (X + Y < 33) ? b : b + (X + Y - 31) / 2; break;
    case 6: h = b + 15 - Y / 2; break;
    // Only corner 3 is low: a plateau at b + 16 where X >= Y, falling to b + 1 at X = 0, Y = 31.
    case 7: h = (X >= Y) ? b + 16 : b + 16 - (Y - X) / 2; break;
    case 8:
        if (Y - X >= 1)
            h = b + (Y - X) / 2;
        break;
    case 9: h = b + Y / 2 + 1; break;
    case 10:
        if (X > Y)
            h = b + (X - Y) / 2;
        break;
    case 11: h = (X + Y >= 31) ? b + 16 : b + 16 - (31 - X - Y) / 2; break;
    case 12: h = b + 15 - X / 2; break;
    case 13: h = (Y >= X) ? b + 16 : b + 16 - (X - Y) / 2; break;
    case 14: h = (X + Y <= 31) ? b + 16 : b + 16 - (X + Y - 31) / 2; break;
    // The steep shapes climb across the whole diagonal, from b + 1 to b + 32, the four base units
    // that map_surface_corner_height gives their double corner.
    case 23: h = b + (X + 31 - Y) / 2 + 1; break;
    case 27: h = b + (X + Y) / 2 + 1; break;
    case 29: h = b + (31 - X + Y) / 2 + 1; break;
    case 30: h = b + (62 - X - Y) / 2 + 1; break;
    default: break;  // flat, 15 and the shapes that are not valid
    }
    g_LandHeightAtPoint = uint16_t(h);
    g_WaterHeightAtPoint = uint16_t(surface_element_get_water_level(surface) * 16);
    g_TileBaseHeightAtPoint = uint16_t(b);
    return surface;
}
