#pragma once
// Laying down a map: the flat new maps, the tiles at and beyond the edge of the
// playable area, and the clean-up after a park is loaded into the store.
//
// A load runs, in order: the file layer fills the store and clears what lies behind
// it, map_compact_and_index_after_load, and (in the after-load fix-ups)
// map_remove_ghost_elements. The passes that remove elements through game commands
// rescan a tile after every command and always end, also when commands are refused.
#include <bitset>
#include <cstdint>

#include "game/core/game_command.h"
#include "game/map/map_types.h"

// Command flag sets of these passes (commands go through game_command_issue).
constexpr uint32_t MAP_CLEANUP_NON_GHOST_FLAGS =
    GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_NO_ERROR_TEXT | GAME_COMMAND_FLAG_FREE;  // also while paused
constexpr uint32_t MAP_CLEANUP_GHOST_FLAGS = MAP_CLEANUP_NON_GHOST_FLAGS | GAME_COMMAND_FLAG_GHOST;
constexpr uint32_t MAP_SETUP_FLAGS = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE;

// The most commands one tile may take in one pass (a guard; a tile never needs this many).
constexpr int MAP_CLEANUP_COMMANDS_PER_TILE = 4096;

// A new flat grass map of 150 tiles.
void map_init();
// A new designer-workspace landscape of 200 tiles with a lake on its far side.
void map_init_editor();
// Voids the tiles beyond the current size and takes ownership from the outermost
// playable ring (the game's pause flag is lifted meanwhile).
void map_reset_edges();
// A map smaller by any number of tiles in one go: the size set and the edges reset once,
// ending where shrinking it one tile at a time ends. False (nothing changed) for a size
// outside the map's limits or larger than the current one.
bool map_shrink_to(int size);
// Makes the park own every tile from (64, 64) to (N x 32 - 64, N x 32 - 64).
void map_set_all_land_owned();
// After the editor grew the map by one: shapes the new border row and column from
// their inner neighbours.
void map_set_edge_surfaces();
// Resets one tile outside the playable area to a bare void surface.
void map_clear_outside_tile(int x, int y);
// Packs a freshly read store: elements of invalid kinds are dropped, and a damaged
// store is repaired to one run with one surface per tile (runs that overrun the store
// are cut, missing surfaces added); either raises the invalid-park-data flag.
void map_compact_after_load();
// What the walk that finds a loaded store sound learns on the way, so the after-load
// passes need not each walk the whole store again: the tiles holding track, the tiles
// holding anything the ghost clean-up acts on (a ghost, highlighted track, a ghost
// addition on a path), and whether any track or entrance has a station of 4 or more or
// any track a type above 252. It holds while no element was added or removed since; a
// pass given one that does not hold walks the store itself.
struct MapLoadScan {
    bool m_Filled = false;
    uint32_t m_Generation = 0;
    bool m_WideFields = false;
    std::bitset<MAP_TILE_COUNT> m_TrackTiles;
    std::bitset<MAP_TILE_COLUMNS> m_TrackColumns;
    std::bitset<MAP_TILE_COUNT> m_GhostTiles;
};
bool map_load_scan_holds(const MapLoadScan* scan);
// The pack above, then the tile pointers rebuilt (as map_rebuild_tile_pointers); a sound
// store is indexed in the same walk that finds it sound, which fills `scan` when given.
// False when the index needed a repair.
bool map_compact_and_index_after_load(MapLoadScan* scan = nullptr);
// Removes the construction previews saved with a park, and the rides left without
// track by that; only the tiles `scan` names when it holds.
void map_remove_ghost_elements(const MapLoadScan* scan = nullptr);
