#pragma once
// The tile map: the element store inside the game state, the tile index over it,
// the map limits and the guest spawn points.
//
// Every tile owns one contiguous run of elements, found through the tile index and
// ended by the element with the last-element flag; runs are ordered by base height
// and hold exactly one surface (underground elements may come before it, so find the
// surface by kind). Inserting moves the tile's whole run to the end of the store:
// element pointers do not survive an insertion on the same tile; keep a
// TileElementLocator and re-find the element instead. Freed slots (byte 2 = 255) are
// reclaimed by compaction, a little each tick and all at once when the store runs low.
//
// World coordinates are checked at every entry point: a point outside 0-8191 finds
// nothing. Main thread only.
#include <cstdint>
#include <functional>

#include "game/map/map_types.h"
#include "game/map/tile_element.h"

struct Locator;

// The active store and the tile index (outside the game state: rebuilt after a load).
// Code that lays out a temporary map elsewhere saves this record, points it at its
// own block and restores it afterwards.
struct TileGrid {
    TileElement* m_Store;              // first slot of the active store
    uint32_t m_Capacity;               // slots in the active store
    uint32_t m_End;                    // one past the last slot in use
    uint32_t m_Tiles[MAP_TILE_COUNT];  // slot of each tile's first element, row * 256 + column
};

extern TileGrid g_TileGrid;

// Free slots at or below which an insertion first compacts the store.
constexpr uint32_t MAP_LOW_FREE_SLOTS = 512;
constexpr int MAP_COMPACTION_BURST = 1000;

inline bool map_coords_valid(int x, int y) { return x >= 0 && y >= 0 && x < MAP_WORLD_SIZE && y < MAP_WORLD_SIZE; }
inline int map_tile_index(int x, int y) { return (y / MAP_TILE_SIZE) * MAP_TILE_COLUMNS + x / MAP_TILE_SIZE; }

// ---- Walking a tile -----------------------------------------------------------------------------

// Inline, as every tile walk of the tick goes through them (always: an out-of-line copy is
// shared by every file, whatever each was built for).
// First element of the tile holding world point (x, y); null off the map.
[[gnu::always_inline]] inline TileElement* map_get_first_element_at(int x, int y) {
    if (!map_coords_valid(x, y))
        return nullptr;
    const TileGrid& g = g_TileGrid;
    const uint32_t first = g.m_Tiles[map_tile_index(x, y)];
    if (g.m_Store == nullptr || first >= g.m_End)
        return nullptr;
    return g.m_Store + first;
}
// The next element of the same tile; null after the tile's last element (and never
// past the store's end of use).
[[gnu::always_inline]] inline TileElement* map_next_element(TileElement* element) {
    if (element == nullptr || tile_element_is_last(element))
        return nullptr;
    TileElement* next = element + 1;
    if (next >= g_TileGrid.m_Store + g_TileGrid.m_End)
        return nullptr;
    return next;
}
// The tile's surface (the first element of kind 0); null off the map or when the run
// has none.
inline TileElement* map_get_surface_element_at(int x, int y) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_SURFACE)
            return e;
    return nullptr;
}
// Number of elements in the tile's run (0 off the map).
int map_count_elements_at(int x, int y);
// Whether the pointer names a slot of the active store that is in use.
bool map_element_in_store(const TileElement* element);

// ---- Insertion and removal ----------------------------------------------------------------------

// A new element on tile (x, y) with base = clearance = height, byte 1 = quarter_bits
// (the ghost bit may be passed in it; the last-element flag is the store's) and bytes
// 0 and 4-7 zero; the caller fills byte 0 (kind and kind bits) and the rest. Null when
// the point is off the map, the height is not 0-254 or the store has no room even
// after compaction (nothing is changed then and no error id is set).
TileElement* map_insert_element(int x, int y, int height, int quarter_bits);
// Removes one element from its tile run. Refuses (with a log line) a pointer outside
// the store, a free slot, the only element of a tile and a surface element.
void map_remove_element(TileElement* element);
// Removes in one pass every element of the tile at (x, y) that `drop` picks. `drop` sees
// each element of the run in order, before anything moves; surfaces stay whatever it
// says. The others keep their order. Returns how many were removed.
int map_remove_elements_if(int x, int y, const std::function<bool(TileElement*)>& drop);
// Element slots copied by removals since the start: a measure of what they cost.
uint64_t map_removal_moves();
// Makes room when the store is nearly full (512 free slots or fewer: 1000 compaction
// steps, then a full defragmentation when still low). True when a slot is free.
bool map_check_free_element_space();

// ---- Store upkeep -------------------------------------------------------------------------------

// One step of the rolling compaction: the next tile's run moves down over the free
// slots just below it. Suspended while ride-design scenery selection holds pointers.
void map_compact_step();
// Packs every run, in tile order, to the start of the store.
void map_defragment_elements();
// Rebuilds the tile index from a store whose runs lie in tile order (after a load or
// a defragmentation). A store that runs out before the last tile is repaired
// (map_compact_after_load) and indexed again; false when it had to be repaired.
bool map_rebuild_tile_pointers();
// Zeroes the first 0x80000 bytes of the store before a park is read into it.
void map_clear_element_store();
// The store's index forgotten as the clear above leaves it, its bytes kept: for a reader
// that writes the store whole.
void map_store_forget_index();
// Points the grid at the game state's store (done once at start-up and by map_init).
void map_grid_reset();

// ---- Locators -----------------------------------------------------------------------------------

// Holds on to one element between frames: the pointer is a hint, the copy and the
// tile find the element again.
struct TileElementLocator {
    TileElement* m_Element;
    TileElement m_Copy;
    uint16_t m_X;
    uint16_t m_Y;
};

void map_element_locator_init(TileElementLocator* locator, TileElement* element, int x, int y);
// Re-finds the element by its bytes (0, 2, 3; byte 4 too for paths, small scenery,
// walls and banners; bytes 4 and 5 for large scenery) and stores the pointer in the
// locator, null when it is gone or changed.
TileElement* map_element_locator_find(TileElementLocator* locator);
// The element named by a world-object locator's key: on the tile of (x, y), the first
// element with base z / 8 and byte 0 = byte0 (large scenery: tile index = sub_index;
// banners: byte 5 = sub_index). None logs the fatal-check line and returns null.
TileElement* map_find_element_from_locator(int x, int y, int z, uint8_t byte0, uint8_t sub_index);
// The same for a world-object locator: its element key (byte 5 is the sub-index). A
// locator that names no element, or whose element changed or is gone, gives null (with
// the fatal-check line when the key finds nothing); never the stored pointer unchecked.
TileElement* map_find_element_from_locator(const Locator& locator);

// ---- Map limits and spawn points ----------------------------------------------------------------

// Sets the four limits for a map of `size` tiles per side (50-256; other sizes are
// refused with a log line and the limits stay).
bool map_set_size(int size);
int map_get_size();
int map_get_playable_limit();
int map_get_highest_coordinate();
void map_set_playable_limit(int limit);
// Whether (x, y) lies on a placeable tile: above 31 and below the playable limit.
bool map_is_inside_playable_area(int x, int y);

// Spawn point `index` (0 or 1); null for another index.
const MapSpawnPoint* map_get_spawn_point(int index);
bool map_spawn_point_exists(int index);
void map_set_spawn_point(int index, int x, int y, int z, int direction);
void map_clear_spawn_point(int index);
// Clears every spawn point that stands on the tile of (x, y).
void map_clear_spawn_points_on_tile(int x, int y);

// Set when a load dropped or repaired elements; the HUD shows a warning.
bool map_get_invalid_park_data();
void map_set_invalid_park_data(bool on);

// ---- Button images ------------------------------------------------------------------------------

// Image of a land-category button: sub-kinds 0 (8 frames) and 1 (16 frames) animate
// with `time` when asked; anything else is one image.
uint32_t map_get_preview_image(int sub_kind, bool animate, uint32_t time);
