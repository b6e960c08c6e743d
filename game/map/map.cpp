// The element store, the tile index, store upkeep, locators, limits and spawn points.
#include "game/map/map.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_config.h"
#include "game/core/game_utils.h"
#include "game/core/locator_types.h"
#include "game/files/track_design_scenery.h"
#include "game/map/map_internal.h"
#include "game/map/map_setup.h"

// Keeps the map's elements in one flat store, where a tile's elements form an unbroken run ended
// by the last flag. The grid's tile table gives the slot where a run starts, and m_End lies one
// past the used slots. An insertion copies the run to the end and frees its old slots; removals
// close up the run in place; compaction and defragmentation win the free slots back. These moves
// make held element pointers stale, so locators find an element again by its contents. Map limits,
// spawn points and button images are served from here too.
TileGrid g_TileGrid = {g_GameState.m_Elements, MAP_ELEMENT_STORE_COUNT, 0, {}};

namespace {

MapState& map_state() { return g_GameState.m_Park.m_Map; }

// Packing buffer of defragmentation and of the load clean-up: the map's own, so the
// rare full pack never has to allocate.
TileElement s_PackBuffer[MAP_ELEMENT_STORE_COUNT];

// Set while a rebuild repairs the store, so that the nested rebuild gives up on failure instead of
// starting another repair.
bool s_RebuildRepairing = false;

// The free slots a compaction step left just below the next run in the store. The
// step that moves that run knows them without counting again; any other change to
// the store forgets them.
struct KnownHole {
    // Compared with the grid's store, so a hole noted in one store is not applied to another.
    const TileElement* m_Store = nullptr;
    uint32_t m_Generation = 0;
    // The hole covers the slots from m_Start up to, but not including, m_End, which is where the
    // next run must begin for the hole to be used.
    uint32_t m_Start = 0;
    uint32_t m_End = 0;
};
KnownHole s_Hole;
// Starts at 1 while an unset hole carries 0, so the two cannot match before a step has recorded
// something.
uint32_t s_StoreGeneration = 1;
// Counts elements shifted by removals, not the removals themselves.
uint64_t s_RemovalMoves = 0;

// Counts the last element too. A run without a last flag is cut at m_End, and a start at or beyond
// m_End gives 0.
uint32_t run_length(uint32_t first) {
    const TileGrid& g = g_TileGrid;
    uint32_t n = 0;
    while (first + n < g.m_End) {
        ++n;
        if (tile_element_is_last(&g.m_Store[first + n - 1]))
            break;
    }
    return n;
}

// A run starts where the slot before it ends another run or belongs to none.
bool is_first_of_run(const TileElement* e) {
    if (e == g_TileGrid.m_Store)
        return true;
    const TileElement* before = e - 1;
    return tile_element_is_last(before) || tile_element_is_free_slot(before);
}

}  // namespace

TileElement* map_pack_buffer() { return s_PackBuffer; }
// Call this for a change to the store that must invalidate the remembered hole. map_compact_step
// moves runs without calling it, because the hole it has just recorded has to survive until the
// next step.
void map_store_changed() { ++s_StoreGeneration; }
uint32_t map_store_generation() { return s_StoreGeneration; }
uint32_t map_pack_buffer_capacity() { return MAP_ELEMENT_STORE_COUNT; }

// ---- Walking a tile -----------------------------------------------------------------------------

TileElement* map_element_at_index(int x, int y, long index) {
    // An index of 0 or below gives the first element, and one past the end of the tile gives null.
    TileElement* e = map_get_first_element_at(x, y);
    for (long i = 0; e != nullptr && i < index; ++i)
        e = map_next_element(e);
    return e;
}

int map_count_elements_at(int x, int y) {
    int n = 0;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e))
        ++n;
    return n;
}

bool map_element_in_store(const TileElement* element) {
    // Compares addresses as integers because the pointer may come from outside the store. The
    // remainder test rejects a pointer into the middle of an element. Free slots below m_End still
    // pass, so map_remove_element tests for those separately.
    const auto p = reinterpret_cast<uintptr_t>(element);
    const auto base = reinterpret_cast<uintptr_t>(g_TileGrid.m_Store);
    if (element == nullptr || p < base)
        return false;
    const uintptr_t offset = p - base;
    return offset % sizeof(TileElement) == 0 && offset / sizeof(TileElement) < g_TileGrid.m_End;
}

// ---- Insertion and removal ----------------------------------------------------------------------

TileElement* map_insert_element(int x, int y, int height, int quarter_bits) {
    if (!map_coords_valid(x, y)) {
        engine_log("Map: insert refused off the map at %d,%d", x, y);
        return nullptr;
    }
    if (height < 0 || height >= TILE_ELEMENT_FREE_BASE) {
        engine_log("Map: insert refused at height %d", height);
        return nullptr;
    }
    if (map_get_first_element_at(x, y) == nullptr) {
        engine_log("Map: insert refused, tile %d,%d has no elements", x, y);
        return nullptr;
    }
    // This can compact or defragment the store, so even a refused insertion may have moved
    // elements of other tiles.
    if (!map_check_free_element_space())
        return nullptr;

    TileGrid& g = g_TileGrid;
    const int tile = map_tile_index(x, y);
    uint32_t n = run_length(g.m_Tiles[tile]);
    // Old and new copies of the run exist side by side during the move, so a tile with 4 elements
    // needs 5 slots behind m_End, not 1.
    if (g.m_End + n + 1 > g.m_Capacity) {
        map_defragment_elements();
        n = run_length(g.m_Tiles[tile]);
        if (g.m_End + n + 1 > g.m_Capacity) {
            engine_log("Map: element store full, insert at %d,%d refused", x, y);
            return nullptr;
        }
    }

    map_store_changed();
    // Read after the possible defragmentation, which may have moved the run.
    const uint32_t src = g.m_Tiles[tile];
    uint32_t dst = g.m_End;
    g.m_Tiles[tile] = dst;
    TileElement* placed = nullptr;
    for (uint32_t i = 0; i < n; ++i) {
        TileElement* from = &g.m_Store[src + i];
        // The new element goes before the first one with a higher base, and so after those of
        // equal base. Inserting at 14 into bases 14, 14, 20 makes it the third of four. Another
        // element follows it here, so the last flag is masked out of its bits.
        if (placed == nullptr && tile_element_get_base(from) > height) {
            placed = &g.m_Store[dst++];
            tile_element_clear(placed);
            placed->m_Bytes[1] = uint8_t(quarter_bits & ~TILE_ELEMENT_FLAG_LAST);
        }
        g.m_Store[dst++] = *from;
        tile_element_mark_free(from);
    }
    // Nothing on the tile is higher, so the new element goes on top and takes the last flag over
    // from the copied element below it.
    if (placed == nullptr) {
        tile_element_set_last(&g.m_Store[dst - 1], false);
        placed = &g.m_Store[dst++];
        tile_element_clear(placed);
        placed->m_Bytes[1] = uint8_t(quarter_bits | TILE_ELEMENT_FLAG_LAST);
    }
    tile_element_set_base(placed, height);
    tile_element_set_clearance(placed, height);
    g.m_End = dst;
    return placed;
}

// Frees one slot at the top of the run, whichever element is removed. Elements above the removed
// one move down a slot, so pointers to them then show their upper neighbour or a free slot.
void map_remove_element(TileElement* element) {
    if (!map_element_in_store(element) || tile_element_is_free_slot(element)) {
        engine_log("Map: remove refused, not an element of the store");
        return;
    }
    if (tile_element_get_kind(element) == TILE_ELEMENT_KIND_SURFACE) {
        engine_log("Map: remove refused, a tile keeps its surface");
        return;
    }
    // An element that both starts and ends its run is kept, because the tile would otherwise have
    // no run. This also guarantees that e - 1 below belongs to the same tile.
    if (tile_element_is_last(element) && is_first_of_run(element)) {
        engine_log("Map: remove refused, the only element of its tile");
        return;
    }
    map_store_changed();
    TileGrid& g = g_TileGrid;
    TileElement* end = g.m_Store + g.m_End;
    TileElement* e = element;
    if (tile_element_is_last(e)) {
        tile_element_set_last(e - 1, true);
    } else {
        // Shift the rest of the run down one slot; the moved last element keeps its flag.
        while (!tile_element_is_last(e) && e + 1 < end) {
            e[0] = e[1];
            ++e;
        }
    }
    s_RemovalMoves += uint64_t(e - element);
    tile_element_mark_free(e);
    // The end is lowered if the freed slot was the last used one; otherwise the slot waits for
    // compaction.
    if (e + 1 == end)
        --g.m_End;
}

int map_remove_elements_if(int x, int y, const std::function<bool(TileElement*)>& drop) {
    TileElement* first = map_get_first_element_at(x, y);
    if (first == nullptr)
        return 0;
    // The answers are gathered before anything moves, so the predicate sees the tile intact and is
    // asked once for each element other than the surface.
    std::vector<bool> dropped;
    for (TileElement* e = first; e != nullptr; e = map_next_element(e))
        dropped.push_back(tile_element_get_kind(e) != TILE_ELEMENT_KIND_SURFACE && drop(e));
    const size_t count = dropped.size();
    // A damaged tile without a surface still keeps one element to end its run.
    if (std::find(dropped.begin(), dropped.end(), false) == dropped.end())
        dropped[count - 1] = false;
    // Kept elements slide down in order, and the target never lies above the source. Dropping
    // indices 1 and 3 of five moves 2 to 1 and 4 to 2.
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        if (dropped[i])
            continue;
        if (kept != i) {
            first[kept] = first[i];
            ++s_RemovalMoves;
        }
        ++kept;
    }
    // Nothing was dropped and nothing has moved, so the generation and the remembered hole stay as
    // they are.
    if (kept == count)
        return 0;
    map_store_changed();
    // Flags are rewritten over the whole kept run, since the element that ended it may have been
    // dropped.
    for (size_t i = 0; i < kept; ++i)
        tile_element_set_last(&first[i], i + 1 == kept);
    TileGrid& g = g_TileGrid;
    for (size_t i = kept; i < count; ++i)
        tile_element_mark_free(&first[i]);
    if (first + count == g.m_Store + g.m_End)
        g.m_End = uint32_t(first + kept - g.m_Store);
    return int(count - kept);
}

uint64_t map_removal_moves() { return s_RemovalMoves; }

bool map_check_free_element_space() {
    TileGrid& g = g_TileGrid;
    // Low space first gets a burst of single steps, and the full pack runs if that was not enough.
    // Being low is no refusal: false means that no slot at all is left behind m_End.
    if (g.m_Capacity - g.m_End <= MAP_LOW_FREE_SLOTS) {
        for (int i = 0; i < MAP_COMPACTION_BURST; ++i)
            map_compact_step();
        if (g.m_Capacity - g.m_End <= MAP_LOW_FREE_SLOTS)
            map_defragment_elements();
    }
    if (g.m_End >= g.m_Capacity) {
        engine_log("Map: element store full");
        return false;
    }
    return true;
}

// ---- Store upkeep -------------------------------------------------------------------------------

void map_compact_step() {
    if (track_design_scenery_select_is_active())
        return;
    TileGrid& g = g_TileGrid;
    MapState& m = map_state();
    // Each call handles one tile, and the mask wraps the cursor from the last tile to 0, which
    // needs a tile count that is a power of two.
    m.m_CompactionCursor = (m.m_CompactionCursor + 1) & (MAP_TILE_COUNT - 1);
    const uint32_t first = g.m_Tiles[m.m_CompactionCursor];
    // With m_End at 0, as after map_store_forget_index, this holds for any start, so a store
    // without an index is left untouched.
    if (first >= g.m_End)
        return;

    // A hole ending right at this run supplies its size without a scan. For a hole from 100 to 108
    // and a run at 108 the gap starts at 8, and the loop goes on testing from slot 99 downward.
    uint32_t gap = 0;
    if (s_Hole.m_Store == g.m_Store && s_Hole.m_Generation == s_StoreGeneration && s_Hole.m_End == first)
        gap = first - s_Hole.m_Start;
    while (gap < first && tile_element_is_free_slot(&g.m_Store[first - gap - 1]))
        ++gap;
    if (gap == 0)
        return;

    const uint32_t n = run_length(first);
    // The copy must run upward because the ranges can overlap. A run of 5 at slot 10 with a gap of
    // 2 lands in 8 to 12; slots freed early are filled again by later copies, leaving 13 and 14
    // free.
    for (uint32_t i = 0; i < n; ++i) {
        g.m_Store[first - gap + i] = g.m_Store[first + i];
        tile_element_mark_free(&g.m_Store[first + i]);
    }
    g.m_Tiles[m.m_CompactionCursor] = first - gap;
    // The gap now lies just above the moved run.
    s_Hole = KnownHole{g.m_Store, s_StoreGeneration, first - gap + n, first + n};
    // Once the topmost run has moved down, the free slots above it are given up here.
    while (g.m_End > 0 && tile_element_is_free_slot(&g.m_Store[g.m_End - 1]))
        --g.m_End;
}

// Packs the runs in tile order with no free slots between them. The index must be current: with
// m_End at 0 no run would be collected and the store would be overwritten with zeros.
void map_defragment_elements() {
    // Held element pointers must stay valid while a ride design's scenery is chosen.
    if (track_design_scenery_select_is_active())
        return;
    TileGrid& g = g_TileGrid;
    if (g.m_Capacity > map_pack_buffer_capacity()) {
        engine_log("TODO:");
        engine_log(
            "To do - full defragment - This *should* never be needed though as the scrap buffer is large enough");
        return;
    }
    map_store_changed();
    // A store already packed tile by tile (each tile's run right behind the one before)
    // would be copied to where it is: only the slots behind it are cleared, as the pack
    // leaves them. Saves and dumps pack a store that mostly is.
    uint32_t packed = 0;
    int tile = 0;
    // Stops at the first tile out of place. If tile 0 starts at 0 and has 3 elements, tile 1 must
    // start at 3.
    for (; tile < MAP_TILE_COUNT && g.m_Tiles[tile] == packed && packed < g.m_End; ++tile)
        packed += run_length(packed);
    if (tile == MAP_TILE_COUNT && packed <= g.m_Capacity) {
        std::memset(g.m_Store + packed, 0, size_t(g.m_Capacity - packed) * sizeof(TileElement));
        // Every run ended on its last element: the tile pointers are already those a
        // rebuild would set. Only the last run can have been cut at the end instead.
        if (tile_element_is_last(&g.m_Store[packed - 1])) {
            g.m_End = packed;
            return;
        }
        map_rebuild_tile_pointers();
        return;
    }
    TileElement* buffer = map_pack_buffer();
    std::memset(buffer, 0, size_t(g.m_Capacity) * sizeof(TileElement));
    uint32_t w = 0;
    // Tile order matters, as the rebuild below hands the runs out to tiles in sequence.
    for (int t = 0; t < MAP_TILE_COUNT; ++t) {
        const uint32_t first = g.m_Tiles[t];
        if (first >= g.m_End)
            continue;
        const uint32_t n = run_length(first);
        for (uint32_t i = 0; i < n && w < g.m_Capacity; ++i)
            buffer[w++] = g.m_Store[first + i];
    }
    std::memcpy(g.m_Store, buffer, size_t(g.m_Capacity) * sizeof(TileElement));
    map_rebuild_tile_pointers();
}

// Gives the first run to tile 0, the next to tile 1 and so on. Returns true if the store held a
// run for each tile, and false if it had to be repaired, even when the repair worked.
bool map_rebuild_tile_pointers() {
    map_store_changed();
    TileGrid& g = g_TileGrid;
    std::memset(g.m_Tiles, 0, sizeof(g.m_Tiles));
    uint32_t slot = 0;
    int tile = 0;
    for (; tile < MAP_TILE_COUNT; ++tile) {
        if (slot >= g.m_Capacity)
            break;
        g.m_Tiles[tile] = slot;
        bool last = false;
        // Scans to the capacity rather than m_End, which may be 0 at this point. Free slots are
        // not skipped, so a run must begin right behind the one before.
        while (!last && slot < g.m_Capacity)
            last = tile_element_is_last(&g.m_Store[slot++]);
        if (!last)
            break;
    }
    if (tile == MAP_TILE_COUNT) {
        g.m_End = slot;
        return true;
    }
    if (s_RebuildRepairing) {
        // Cannot happen after a repair: the pack always leaves one run per tile.
        g.m_End = 0;
        return false;
    }
    engine_log("Map: element store ends at tile %d of %d; repairing", tile, MAP_TILE_COUNT);
    // The flag must be set before the nested call and cleared after it, or a store that still
    // fails would recurse without end.
    s_RebuildRepairing = true;
    g.m_End = 0;
    map_compact_after_load();
    map_rebuild_tile_pointers();
    s_RebuildRepairing = false;
    return false;
}

void map_clear_element_store() {
    map_store_changed();
    TileGrid& g = g_TileGrid;
    uint32_t slots = 0x80000 / sizeof(TileElement);
    if (slots > g.m_Capacity)
        slots = g.m_Capacity;
    std::memset(g.m_Store, 0, size_t(slots) * sizeof(TileElement));
    // The index is stale until the store is read and indexed again.
    g.m_End = 0;
}

// The elements stay in place. Their index is out of use until map_rebuild_tile_pointers sets the
// end again.
void map_store_forget_index() {
    map_store_changed();
    g_TileGrid.m_End = 0;
}

// Points the grid at the game state's own store and empties the index without touching the
// elements.
void map_grid_reset() {
    map_store_changed();
    g_TileGrid.m_Store = g_GameState.m_Elements;
    g_TileGrid.m_Capacity = MAP_ELEMENT_STORE_COUNT;
    g_TileGrid.m_End = 0;
    std::memset(g_TileGrid.m_Tiles, 0, sizeof(g_TileGrid.m_Tiles));
}

// ---- Locators -----------------------------------------------------------------------------------

void map_element_locator_init(TileElementLocator* locator, TileElement* element, int x, int y) {
    if (locator == nullptr)
        return;
    // The pointer serves until the store changes; the copy is what map_element_locator_find
    // compares afterwards.
    locator->m_Element = element;
    if (element != nullptr)
        locator->m_Copy = *element;
    else
        tile_element_clear(&locator->m_Copy);
    // Rounds down to the tile's corner: MAP_TILE_SIZE + 5 becomes MAP_TILE_SIZE.
    locator->m_X = uint16_t(x & ~(MAP_TILE_SIZE - 1));
    locator->m_Y = uint16_t(y & ~(MAP_TILE_SIZE - 1));
}

TileElement* map_element_locator_find(TileElementLocator* locator) {
    if (locator == nullptr)
        return nullptr;
    const TileElement* c = &locator->m_Copy;
    TileElement* found = nullptr;
    for (TileElement* e = map_get_first_element_at(locator->m_X, locator->m_Y); e != nullptr; e = map_next_element(e)) {
        // Byte 1 is left out because it holds the last flag, which changes when neighbours come or
        // go. The first match from the bottom wins, so identical elements on a tile cannot be told
        // apart.
        if (tile_element_get_byte(e, 0) != tile_element_get_byte(c, 0) ||
            tile_element_get_byte(e, 2) != tile_element_get_byte(c, 2) ||
            tile_element_get_byte(e, 3) != tile_element_get_byte(c, 3))
            continue;
        const int kind = tile_element_get_kind(e);
        // Byte 4 must agree for these kinds; for the others a difference there does not prevent a
        // match.
        const bool byte4 = kind == TILE_ELEMENT_KIND_PATH || kind == TILE_ELEMENT_KIND_SMALL_SCENERY ||
                           kind == TILE_ELEMENT_KIND_WALL || kind == TILE_ELEMENT_KIND_BANNER ||
                           kind == TILE_ELEMENT_KIND_LARGE_SCENERY;
        if (byte4 && tile_element_get_byte(e, 4) != tile_element_get_byte(c, 4))
            continue;
        if (kind == TILE_ELEMENT_KIND_LARGE_SCENERY && tile_element_get_byte(e, 5) != tile_element_get_byte(c, 5))
            continue;
        found = e;
        break;
    }
    // Stored even when null, so a failed search also clears the old pointer.
    locator->m_Element = found;
    return found;
}

TileElement* map_find_element_from_locator(int x, int y, int z, uint8_t byte0, uint8_t sub_index) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        // The sign test is needed because division truncates toward zero: a z of -4 would
        // otherwise match base 0.
        if (z < 0 || tile_element_get_base(e) != z / 8 || tile_element_get_byte(e, 0) != byte0)
            continue;
        const int kind = tile_element_get_kind(e);
        // The low two bits are ignored. 0x15 and 0x16 match, while 0x15 and 0x19 do not.
        if (kind == TILE_ELEMENT_KIND_LARGE_SCENERY && ((tile_element_get_byte(e, 5) ^ sub_index) & 0xFC) != 0)
            continue;
        if (kind == TILE_ELEMENT_KIND_BANNER && tile_element_get_byte(e, 5) != sub_index)
            continue;
        return e;
    }
    game_fatal_check("GameCode/Game/Land", 1506, "COULD NOT LOCATE LANDDATA FROM LOCATOR!!!!");
    return nullptr;
}

// A locator that does not name an element gives null quietly, without reaching the fatal check.
// Entry 1 of its bytes 4 to 7 is byte 5, which the search compares for large scenery and banners.
TileElement* map_find_element_from_locator(const Locator& locator) {
    if (locator.m_ElementFlag != 1)
        return nullptr;
    const LocatorElementKey& key = locator.m_Key;
    return map_find_element_from_locator(key.m_X, key.m_Y, key.m_Z, key.m_Byte0, key.m_Bytes4To7[1]);
}

// ---- Map limits and spawn points ----------------------------------------------------------------

bool map_set_size(int size) {
    if (size < MAP_SIZE_MIN || size > MAP_SIZE_MAX) {
        engine_log("Map: map size %d refused", size);
        return false;
    }
    MapState& m = map_state();
    // If size times MAP_TILE_SIZE is 3200, the playable limit is 3168, the outer limit 3454 and
    // the highest coordinate 3167. A refused size leaves the four fields unchanged.
    m.m_PlayableLimit = uint16_t(size * MAP_TILE_SIZE - 32);
    m.m_OuterLimit = uint16_t(size * MAP_TILE_SIZE + 254);
    m.m_MapSize = uint16_t(size);
    m.m_HighestCoordinate = uint16_t(size * MAP_TILE_SIZE - 33);
    return true;
}

int map_get_size() { return map_state().m_MapSize; }
int map_get_playable_limit() { return map_state().m_PlayableLimit; }
int map_get_highest_coordinate() { return map_state().m_HighestCoordinate; }
// Changes this limit alone; the map size and the highest coordinate do not follow.
void map_set_playable_limit(int limit) { map_state().m_PlayableLimit = uint16_t(limit); }

bool map_is_inside_playable_area(int x, int y) {
    const int limit = map_get_playable_limit();
    // The upper limit is excluded: with 3168, coordinates from 32 to 3167 are inside.
    return x >= 32 && y >= 32 && x < limit && y < limit;
}

const MapSpawnPoint* map_get_spawn_point(int index) {
    if (index < 0 || index >= MAP_SPAWN_POINT_COUNT) {
        engine_log("Map: spawn point %d does not exist", index);
        return nullptr;
    }
    return &map_state().m_SpawnPoints[index];
}

bool map_spawn_point_exists(int index) {
    const MapSpawnPoint* p = map_get_spawn_point(index);
    return p != nullptr && p->m_X != MAP_SPAWN_POINT_NONE;
}

// The height is kept in one byte, so z must lie in 0-255. The direction wraps, 5 becoming 1.
void map_set_spawn_point(int index, int x, int y, int z, int direction) {
    if (map_get_spawn_point(index) == nullptr)
        return;
    MapSpawnPoint& p = map_state().m_SpawnPoints[index];
    p.m_X = uint16_t(x);
    p.m_Y = uint16_t(y);
    p.m_Z = uint8_t(z);
    p.m_Direction = uint8_t(direction & 3);
}

void map_clear_spawn_point(int index) {
    if (map_get_spawn_point(index) == nullptr)
        return;
    // The x mark alone makes the point absent; its other fields keep their old values.
    map_state().m_SpawnPoints[index].m_X = MAP_SPAWN_POINT_NONE;
}

void map_clear_spawn_points_on_tile(int x, int y) {
    for (MapSpawnPoint& p : map_state().m_SpawnPoints) {
        // Skipped first so that the absent mark is not divided as if it were a coordinate.
        if (p.m_X == MAP_SPAWN_POINT_NONE)
            continue;
        if (p.m_X / MAP_TILE_SIZE == x / MAP_TILE_SIZE && p.m_Y / MAP_TILE_SIZE == y / MAP_TILE_SIZE)
            p.m_X = MAP_SPAWN_POINT_NONE;
    }
}

// One flag, kept beside the options block: the interface reads and clears it.
bool map_get_invalid_park_data() { return game_has_invalid_park_data(); }
void map_set_invalid_park_data(bool on) {
    if (on)
        game_set_invalid_park_data();
    else
        game_clear_invalid_park_data();
}

// ---- Button images ------------------------------------------------------------------------------

uint32_t map_get_preview_image(int sub_kind, bool animate, uint32_t time) {
    // The image advances every 4 time units. Time 13 gives step 3 and image 5606, and the eight
    // images repeat after 32 units.
    if (sub_kind == 0)
        return animate ? 5603 + ((time >> 2) & 7) : 5603;
    // Sixteen images here, repeating after 64 units: time 70 gives step 1 and image 5478.
    if (sub_kind == 1)
        return animate ? 5477 + ((time >> 2) & 15) : 5477;
    return 5235;
}
