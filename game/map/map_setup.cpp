// New maps, edge tiles and the clean-up after a load.
#include "game/map/map_setup.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/game_command.h"
#include "game/map/map.h"
#include "game/map/map_animation.h"
#include "game/map/map_internal.h"
#include "game/map/water.h"
#include "game/rides/ride_map.h"
#include "game/rides/ride_types.h"
#include "game/rides/track_data.h"

namespace {

constexpr int OWNERSHIP_MODE_SET_VALUE = 6;
constexpr int OWNERSHIP_OWNED = 2;
constexpr int MAZE_MODE_REMOVE_QUARTER = 2;

constexpr int NEW_MAP_BASE = 14;
constexpr int NEW_LAKE_BASE = 12;
// Compared with a tile's column, so in each row the columns from 177 on take the far base.
// map_init passes 14 for that base too, which makes its map level throughout.
constexpr int NEW_LAKE_FIRST_COLUMN = 177;
constexpr int VOID_BASE = 2;
constexpr int GRASS_MOWN = 1;

MapState& map_state() { return g_GameState.m_Park.m_Map; }

// Lays out one flat surface per tile, in tile order, and indexes them.
void lay_flat_map(int size, int far_columns_base) {
    map_animations_clear();
    MapState& m = map_state();
    m.m_CompactionCursor = 0;
    map_grid_reset();
    TileElement* store = g_TileGrid.m_Store;
    // The loop sets only the last flag, base, clearance and grass. Kind, slope, water level,
    // styles and ownership all rest on this zeroing, and an all-zero element has to read as a
    // surface.
    std::memset(store, 0, size_t(g_TileGrid.m_Capacity) * sizeof(TileElement));
    for (int t = 0; t < MAP_TILE_COUNT; ++t) {
        TileElement* e = &store[t];
        // Each tile's run is a single element, so every element closes its own run. Slot t then
        // belongs to tile t, with column t % MAP_TILE_COLUMNS.
        tile_element_set_last(e, true);
        const int base = (t % MAP_TILE_COLUMNS) >= NEW_LAKE_FIRST_COLUMN ? far_columns_base : NEW_MAP_BASE;
        tile_element_set_base(e, base);
        tile_element_set_clearance(e, base);
        surface_element_set_grass(e, GRASS_MOWN);
    }
    m.m_TileUpdateCounter = 0;
    m.m_FootpathSweepX = 0;
    m.m_FootpathSweepY = 0;
    map_set_size(size);
    m.m_HeightLabelOffset = 7;
    // Must follow the loop: the runs are told apart by the last flags set there.
    map_rebuild_tile_pointers();
}

// Whether the last removal attempt on a tile took an element away. A refused (or
// empty) command leaves the run as long as it was; the pass then moves past the
// element instead of starting the tile again, so it always ends.
struct TilePass {
    int x;
    int y;
    // Position within the tile's run. An index is kept rather than a pointer because a removal can
    // shift the elements behind it.
    int index = 0;
    int commands = 0;

    // Call once before each removal attempt. The count goes up before the test, so exactly
    // MAP_CLEANUP_COMMANDS_PER_TILE attempts pass and the next one ends the tile.
    bool exhausted() {
        if (++commands <= MAP_CLEANUP_COMMANDS_PER_TILE)
            return false;
        engine_log("Map: clean-up gave up on tile %d,%d after %d commands", x, y, MAP_CLEANUP_COMMANDS_PER_TILE);
        return true;
    }
    // count_before must be taken ahead of the removal. With surface, path and wall on a tile,
    // removing the path at index 1 drops the count from 3 to 2 and the walk restarts at 0; if the
    // path stays, the index becomes 2 and the wall is next.
    void after_removal(int count_before) {
        if (map_count_elements_at(x, y) < count_before)
            index = 0;
        else
            ++index;
    }
};

// Continues the inner tile's shared edge straight outwards over dst: a raised corner on that edge
// lifts both dst corners on its side, so the land rises or falls only along the edge. Everything
// but ownership, which becomes 0, is taken or derived from inner; other elements on dst are left
// alone.
void rebuild_edge_surface(TileElement* dst, const TileElement* inner, bool row) {
    // Corners of the inner tile on the shared edge, and the corners of the rebuilt tile
    // on the same side as each.
    const int cornerA = 0;
    const int cornerB = row ? 3 : 1;
    const int sideA = row ? 0x3 : 0x9;  // corners 0 and 1 (row), 0 and 3 (column)
    const int sideB = row ? 0xC : 0x6;  // corners 2 and 3 (row), 1 and 2 (column)
    const int slope = surface_element_get_slope(inner);
    const bool a = (slope & (1 << cornerA)) != 0;
    const bool b = (slope & (1 << cornerB)) != 0;
    int base = tile_element_get_base(inner);
    int new_slope = 0;
    // With at most one edge corner raised, the base stays and the raised side is expressed as
    // slope. For a row with only corner 0 up, the new slope is 0x3.
    if (!(a && b)) {
        if (a)
            new_slope |= sideA;
        if (b)
            new_slope |= sideB;
    } else {
        // Both edge corners are raised, so their common height moves into the base. From base 14
        // with corners 0 and 3 up, a row tile becomes flat at 16. If corner 3 is doubly raised,
        // its height is 18, and slope 0xC on base 16 gives the same.
        base += 2;
        const int doubled = map_steep_double_corner(slope);
        // A negative result means the slope has no doubly raised corner, and the rebuilt tile
        // stays flat at the higher base.
        if (doubled >= 0)
            new_slope = ((sideA >> doubled) & 1) ? sideA : sideB;
    }
    surface_element_set_style(dst, surface_element_get_style(inner));
    surface_element_set_edge_style(dst, surface_element_get_edge_style(inner));
    surface_element_set_water_level(dst, surface_element_get_water_level(inner));
    surface_element_set_grass(dst, surface_element_get_grass(inner));
    surface_element_set_ownership(dst, 0);
    surface_element_set_slope(dst, new_slope);
    tile_element_set_base(dst, base);
    tile_element_set_clearance(dst, base);
}

// The surface of a tile outside the park: flat and low, no water.
void make_void_surface(TileElement* e) {
    // Base and clearance are set together because a surface has no thickness. The ownership and
    // the last flag are left as they were, so the tile's run still ends where it did.
    tile_element_set_base(e, VOID_BASE);
    tile_element_set_clearance(e, VOID_BASE);
    surface_element_set_slope(e, 0);
    // Keeps only bit 3 of the edge style, while the style below loses its low three bits: an edge
    // style of 11 becomes 8, and a style of 13 becomes 8.
    surface_element_set_edge_style(e, surface_element_get_edge_style(e) & 8);
    surface_element_set_water_level(e, 0);
    surface_element_set_style(e, surface_element_get_style(e) & ~7);
    surface_element_set_grass(e, GRASS_MOWN);
}

// An outside tile cleared as map_clear_outside_tile clears it. One that is its lone surface
// (every tile of a new map) is done here, with the same steps: a new map clears 43,632
// of them, and the whole clear's set-up for each was a third of laying an empty park.
void clear_outside(int x, int y) {
    TileElement* e = map_get_first_element_at(x, y);
    // A first element that is also the last one is the tile's only element. Anything else, a
    // missing element included, goes through the full clear, which also clears the spawn points
    // itself.
    if (e == nullptr || !tile_element_is_last(e) || tile_element_get_kind(e) != TILE_ELEMENT_KIND_SURFACE) {
        map_clear_outside_tile(x, y);
        return;
    }
    map_clear_spawn_points_on_tile(x, y);
    make_void_surface(e);
}

TileElement default_surface() {
    TileElement e{};
    tile_element_set_base(&e, NEW_MAP_BASE);
    tile_element_set_clearance(&e, NEW_MAP_BASE);
    surface_element_set_grass(&e, GRASS_MOWN);
    return e;
}

}  // namespace

void map_init() {
    date_reset();
    // The flat map has to exist before map_reset_edges, which turns the tiles beyond the size set
    // here into void ones.
    lay_flat_map(150, NEW_MAP_BASE);
    map_reset_edges();
    climate_init(1);
}

void map_init_editor() {
    date_reset();
    lay_flat_map(200, NEW_LAKE_BASE);
    // Filling comes before the edges are reset, so any water it puts on outside tiles is taken off
    // again by make_void_surface.
    water_fill_low_land();
    map_reset_edges();
    climate_init(1);
}

// Clears the tiles outside the playable area and resets the ownership of the last row and column
// inside it. With the highest coordinate at 4768, columns 0 and 149 upwards are cleared and column
// 148 gets the ownership command; rows work the same way.
void map_reset_edges() {
    uint8_t& pause = g_GameState.m_Park.m_Mode.m_PauseFlags;
    const uint8_t saved_pause = pause;
    // The commands below run with no pause flag set. The saved flags are put back at the end, so a
    // paused game stays paused.
    pause = 0;
    const int highest = map_get_highest_coordinate();
    for (int row = 0; row < MAP_TILE_COLUMNS; ++row) {
        for (int col = 0; col < MAP_TILE_COLUMNS; ++col) {
            const int x = col * MAP_TILE_SIZE;
            const int y = row * MAP_TILE_SIZE;
            if (x == 0 || y == 0 || x >= highest || y >= highest) {
                clear_outside(x, y);
            } else if (x >= highest - 32 || y >= highest - 32) {
                // The ownership command refuses the outermost ring; widen the area for the call.
                const int limit = map_get_playable_limit();
                map_set_playable_limit(limit + 32);
                game_command_issue(GAME_COMMAND_SET_LAND_OWNERSHIP, x, y, MAP_SETUP_FLAGS, OWNERSHIP_MODE_SET_VALUE, 0);
                map_set_playable_limit(limit);
            }
        }
    }
    pause = saved_pause;
}

// Refuses a size above the current one before anything is changed. The current size itself is
// accepted and clears the outside tiles once more. The size is set first because map_reset_edges
// takes no size and asks the map for its bounds.
bool map_shrink_to(int size) {
    if (size > map_get_size() || !map_set_size(size))
        return false;
    map_reset_edges();
    return true;
}

void map_set_all_land_owned() {
    // World coordinate of the last tile inside the edge: size 150 gives 4736, which is column 148.
    // The area starts at 64, column 2.
    const int far = map_get_size() * MAP_TILE_SIZE - 64;
    game_command_issue(GAME_COMMAND_SET_LAND_OWNERSHIP_AREA, 64, 64, GAME_COMMAND_FLAG_APPLY, far, far,
                       OWNERSHIP_OWNED);
}

// Reshapes the last row and column inside the edge to carry on the land next to them. For size
// 150, tile 148 is rebuilt from tile 147.
void map_set_edge_surfaces() {
    const int n = map_get_size();
    // Below 3 the inner coordinate would be negative; at 3 it is 0, the first tile.
    if (n < 3)
        return;
    const int outer = (n - 2) * MAP_TILE_SIZE;
    const int inner = (n - 3) * MAP_TILE_SIZE;
    for (int col = 0; col < MAP_TILE_COLUMNS; ++col) {
        const int x = col * MAP_TILE_SIZE;
        TileElement* dst = map_get_surface_element_at(x, outer);
        const TileElement* src = map_get_surface_element_at(x, inner);
        if (dst != nullptr && src != nullptr)
            rebuild_edge_surface(dst, src, true);
    }
    // Runs after the row pass on purpose: the corner tile is rebuilt again here, from a neighbour
    // that the row pass has already reshaped.
    for (int row = 0; row < MAP_TILE_COLUMNS; ++row) {
        const int y = row * MAP_TILE_SIZE;
        TileElement* dst = map_get_surface_element_at(outer, y);
        const TileElement* src = map_get_surface_element_at(inner, y);
        if (dst != nullptr && src != nullptr)
            rebuild_edge_surface(dst, src, false);
    }
}

// Strips the tile down to a void surface. Surfaces are reshaped in place and stepped over; each
// other element is removed, directly or by a command, and looked up afresh by index afterwards.
void map_clear_outside_tile(int x, int y) {
    if (!map_coords_valid(x, y)) {
        engine_log("Map: no tile to clear at %d,%d", x, y);
        return;
    }
    // Rounds down to the tile's origin; the mask relies on the tile size being a power of two.
    // With 32, a coordinate of 100 becomes 96.
    x &= ~(MAP_TILE_SIZE - 1);
    y &= ~(MAP_TILE_SIZE - 1);
    map_clear_spawn_points_on_tile(x, y);
    TilePass pass{x, y};
    for (;;) {
        TileElement* e = map_element_at_index(x, y, pass.index);
        if (e == nullptr)
            break;
        const int kind = tile_element_get_kind(e);
        if (kind == TILE_ELEMENT_KIND_SURFACE) {
            make_void_surface(e);
            if (tile_element_is_last(e))
                break;
            ++pass.index;
            continue;
        }
        // Surfaces have already been handled above, so only removal attempts count towards the
        // limit.
        if (pass.exhausted())
            break;
        const int before = map_count_elements_at(x, y);
        const int base = tile_element_get_base(e);
        switch (kind) {
        case TILE_ELEMENT_KIND_PATH:
        case TILE_ELEMENT_KIND_TRACK:
        case TILE_ELEMENT_KIND_SMALL_SCENERY: map_remove_element(e); break;
        case TILE_ELEMENT_KIND_ENTRANCE: park_entrance_remove_at_element(e, x, y); break;
        case TILE_ELEMENT_KIND_WALL:
            g_GameCommandErrorTitle = STRING_CANNOT_REMOVE;
            game_command_issue(GAME_COMMAND_REMOVE_WALL, x, y, MAP_SETUP_FLAGS, wall_element_get_edge(e), base);
            break;
        case TILE_ELEMENT_KIND_LARGE_SCENERY:
            g_GameCommandErrorTitle = STRING_CANNOT_REMOVE;
            game_command_issue(GAME_COMMAND_REMOVE_LARGE_SCENERY, x, y, MAP_SETUP_FLAGS, base,
                               large_scenery_element_get_tile_index(e), large_scenery_element_get_direction(e));
            break;
        case TILE_ELEMENT_KIND_BANNER:
            g_GameCommandErrorTitle = STRING_CANNOT_REMOVE;
            game_command_issue(GAME_COMMAND_REMOVE_BANNER, x, y, MAP_SETUP_FLAGS, base, banner_element_get_position(e));
            break;
        default:  // kinds 8-15
            map_remove_element(e);
            break;
        }
        pass.after_removal(before);
    }
}

namespace {

// Whether the pack below would keep every element of the store where it is: each tile's
// run ends, holds one surface and known kinds only, and all runs fit. The end of the last
// run in *end, each run's first slot in `starts` when given. A saved park's store always
// is, so its load only clears what lies behind.
// What the load scan notes of one element: held track, work for the ghost clean-up,
// fields the load check looks at closely.
struct ElementNotes {
    bool m_Track = false;
    bool m_Ghost = false;
    bool m_Wide = false;
};

// The ghost tests must cover everything map_remove_ghost_elements acts on, since that pass skips
// tiles without the mark. That includes highlighted track and a ghost addition on a path that is
// itself real. The notes only accumulate, so one object serves one tile.
void note_element(const TileElement& e, ElementNotes* notes) {
    const int kind = tile_element_get_kind(&e);
    const bool ghost = tile_element_is_ghost(&e);
    if (kind == TILE_ELEMENT_KIND_TRACK) {
        notes->m_Track = true;
        notes->m_Ghost |= track_element_is_highlighted(&e);
        notes->m_Wide |= track_element_get_station(&e) >= RIDE_STATION_COUNT ||
                         track_element_get_type(&e) >= TRACK_FLAT_RIDE_TYPE_COUNT;
    } else if (kind == TILE_ELEMENT_KIND_PATH) {
        notes->m_Ghost |= !ghost && path_element_is_addition_ghost(&e) && path_element_get_addition(&e) != 0;
    } else if (kind == TILE_ELEMENT_KIND_ENTRANCE) {
        notes->m_Wide |= entrance_element_get_station(&e) >= RIDE_STATION_COUNT;
    }
    notes->m_Ghost |= ghost && kind != TILE_ELEMENT_KIND_SURFACE;
}

// Walks the store without changing it and stops at the first flaw. On failure `starts` and the
// scan may be partly written while *end is untouched, so the caller must not use them.
bool map_store_is_packed(const TileGrid& g, uint32_t capacity, uint32_t* end, uint32_t* starts,
                         MapLoadScan* scan = nullptr) {
    uint32_t r = 0;
    bool wide = false;
    for (int tile = 0; tile < MAP_TILE_COUNT; ++tile) {
        if (starts)
            starts[tile] = r;
        const uint32_t later_tiles = uint32_t(MAP_TILE_COUNT - tile - 1);
        bool has_surface = false;
        bool ended = false;
        ElementNotes notes;
        while (r < capacity && !ended) {
            const TileElement& in = g.m_Store[r++];
            ended = tile_element_is_last(&in);
            if (!tile_element_kind_is_valid(&in) || tile_element_is_free_slot(&in))
                return false;
            const bool surface = tile_element_get_kind(&in) == TILE_ELEMENT_KIND_SURFACE;
            if (surface && has_surface)
                return false;
            // r already counts this element. What must still fit is one surface for each later
            // tile, plus this tile's own if not yet seen. For a path in slot 5 with 10 tiles to
            // come and no surface so far, that is 6 + 10 + 1 = 17 slots. This matches the limit in
            // map_compact_after_load.
            if (r + later_tiles + ((has_surface || surface) ? 0 : 1) > capacity)
                return false;
            has_surface = has_surface || surface;
            if (scan && !surface)
                note_element(in, &notes);
        }
        // The first case is a store that ran out in the middle of a run.
        if (!ended || !has_surface)
            return false;
        if (scan) {
            // Both values are written for every tile, so marks from an earlier scan are
            // overwritten. The track columns are only ever set, which is why the caller resets
            // them first.
            scan->m_TrackTiles[size_t(tile)] = notes.m_Track;
            scan->m_GhostTiles[size_t(tile)] = notes.m_Ghost;
            if (notes.m_Track)
                scan->m_TrackColumns[size_t(tile % MAP_TILE_COLUMNS)] = true;
            wide |= notes.m_Wide;
        }
    }
    *end = r;
    if (scan)
        scan->m_WideFields = wide;
    return true;
}

}  // namespace

// Brings the loaded store into packed form: one closed run per tile, each with one surface, and
// zeroed slots behind. A sound store is only cleared at its end; otherwise the runs are rebuilt in
// the pack buffer and copied back. The tile pointers are not updated here, so
// map_rebuild_tile_pointers has to follow.
void map_compact_after_load() {
    map_store_changed();
    TileGrid& g = g_TileGrid;
    TileElement* out = map_pack_buffer();
    // The smaller of the two capacities, since the buffer has to hold everything that is copied
    // back.
    uint32_t capacity = g.m_Capacity;
    if (capacity > map_pack_buffer_capacity())
        capacity = map_pack_buffer_capacity();
    uint32_t packed_end = 0;
    if (map_store_is_packed(g, capacity, &packed_end, nullptr)) {
        std::memset(&g.m_Store[packed_end], 0, size_t(capacity - packed_end) * sizeof(TileElement));
        g.m_End = 0;
        return;
    }
    std::memset(out, 0, size_t(capacity) * sizeof(TileElement));

    uint32_t r = 0;
    uint32_t w = 0;
    bool dropped = false;
    bool repaired = false;
    for (int tile = 0; tile < MAP_TILE_COUNT; ++tile) {
        // Room kept back: one slot for each later tile's surface.
        const uint32_t later_tiles = uint32_t(MAP_TILE_COUNT - tile - 1);
        const uint32_t run_start = w;
        bool has_surface = false;
        bool ended = false;
        while (r < capacity && !ended) {
            const TileElement& in = g.m_Store[r++];
            // Read before any element is rejected: a dropped element that carries the last flag
            // must still end the run, or the next tile's elements would be joined to this one.
            ended = tile_element_is_last(&in);
            if (!tile_element_kind_is_valid(&in) || tile_element_is_free_slot(&in)) {
                dropped = true;
                continue;
            }
            const bool surface = tile_element_get_kind(&in) == TILE_ELEMENT_KIND_SURFACE;
            if (surface && has_surface) {
                // A tile has one surface.
                repaired = true;
                continue;
            }
            const uint32_t reserve = later_tiles + ((has_surface || surface) ? 0 : 1);
            // Elements that would use up reserved slots are left out, but reading goes on so that
            // the following runs stay matched to their tiles.
            if (w + 1 + reserve > capacity) {
                repaired = true;
                continue;
            }
            out[w] = in;
            // The element that closed the run may itself be dropped, so the flag is cleared on
            // every copy and set once on the final one.
            tile_element_set_last(&out[w], false);
            ++w;
            has_surface = has_surface || surface;
        }
        // The store ended before the run did. The tiles after this one then find nothing to read
        // and receive a default surface each.
        if (!ended)
            repaired = true;
        // The new surface goes to the front of the run, with the elements kept so far moved up by
        // one. The slot is there because the check above held it back. The ranges overlap, hence
        // memmove.
        if (!has_surface) {
            std::memmove(&out[run_start + 1], &out[run_start], size_t(w - run_start) * sizeof(TileElement));
            out[run_start] = default_surface();
            ++w;
            repaired = true;
        }
        // w - 1 lies within this tile's run, as each run holds at least a surface by now.
        tile_element_set_last(&out[w - 1], true);
    }
    std::memcpy(g.m_Store, out, size_t(capacity) * sizeof(TileElement));
    g.m_End = 0;
    if (dropped || repaired) {
        // When both happened, the message names the repair. Either one marks the park data as
        // invalid.
        engine_log("Map: loaded park data had %s",
                   repaired ? "a damaged element store (repaired)" : "elements of unknown kinds (dropped)");
        map_set_invalid_park_data(true);
    }
}

// False for a null or unfilled scan and for one taken at another store generation. Users then have
// to look at every tile.
bool map_load_scan_holds(const MapLoadScan* scan) {
    return scan && scan->m_Filled && scan->m_Generation == map_store_generation();
}

// Checks, indexes and scans the store in one walk when it is sound. Otherwise it packs the store,
// rebuilds the pointers and returns the result of that, with the scan left unfilled.
bool map_compact_and_index_after_load(MapLoadScan* scan) {
    TileGrid& g = g_TileGrid;
    uint32_t capacity = g.m_Capacity;
    if (capacity > map_pack_buffer_capacity())
        capacity = map_pack_buffer_capacity();
    uint32_t packed_end = 0;
    if (scan) {
        // Withdrawn before the walk, so that a walk that breaks off cannot leave half-written
        // marks looking usable.
        scan->m_Filled = false;
        scan->m_TrackColumns.reset();
    }
    // The runs found sound are the tiles' runs: the rebuild would find the same starts.
    if (!map_store_is_packed(g, capacity, &packed_end, g.m_Tiles, scan)) {
        // The failed walk may have left some starts in g.m_Tiles; they describe the store before
        // packing and are replaced by the rebuild.
        map_compact_after_load();
        return map_rebuild_tile_pointers();
    }
    map_store_changed();
    std::memset(&g.m_Store[packed_end], 0, size_t(capacity - packed_end) * sizeof(TileElement));
    map_store_changed();
    g.m_End = packed_end;
    if (scan) {
        scan->m_Filled = true;
        // Read after the last map_store_changed call, so the scan is tied to the store in its
        // final state.
        scan->m_Generation = map_store_generation();
    }
    return true;
}

// Removes what was only being previewed when the park was saved. The tile walk clears highlights
// and ghost additions in place and removes ghost elements by command, noting their rides;
// afterwards noted rides left without track are demolished.
void map_remove_ghost_elements(const MapLoadScan* scan) {
    bool noted[RIDE_COUNT] = {};
    const int limit = map_get_playable_limit();
    // The scan's tiles are those with anything to do: the commands below only remove
    // elements, so no other tile gains any work while the pass runs.
    const std::bitset<MAP_TILE_COUNT>* work = map_load_scan_holds(scan) ? &scan->m_GhostTiles : nullptr;
    for (int y = 0; y < limit && y < MAP_WORLD_SIZE; y += MAP_TILE_SIZE) {
        for (int x = 0; x < limit && x < MAP_WORLD_SIZE; x += MAP_TILE_SIZE) {
            if (work && !(*work)[size_t(map_tile_index(x, y))])
                continue;
            TilePass pass{x, y};
            // The element before pass.index while the walk has only stepped on (the tile
            // unchanged), so a tile's walk is not restarted from its first element at every step.
            TileElement* stepped = nullptr;
            for (;;) {
                // After a plain step the next element follows directly. After a command the old
                // pointer may no longer be valid, so the element is found again by its index.
                TileElement* e = stepped ? map_next_element(stepped) : map_element_at_index(x, y, pass.index);
                stepped = nullptr;
                if (e == nullptr)
                    break;
                const int kind = tile_element_get_kind(e);
                if (kind == TILE_ELEMENT_KIND_TRACK)
                    track_element_set_highlighted(e, false);
                // Only the addition is a ghost here. It is taken off and the path stays.
                if (kind == TILE_ELEMENT_KIND_PATH && !tile_element_is_ghost(e) && path_element_is_addition_ghost(e) &&
                    path_element_get_addition(e) != 0) {
                    path_element_set_addition(e, 0);
                    path_element_set_addition_ghost(e, false);
                }
                if (kind == TILE_ELEMENT_KIND_SURFACE || kind >= TILE_ELEMENT_KIND_COUNT || !tile_element_is_ghost(e)) {
                    ++pass.index;
                    stepped = e;
                    continue;
                }
                if (pass.exhausted())
                    break;
                const int before = map_count_elements_at(x, y);
                const int base = tile_element_get_base(e);
                const uint32_t f = MAP_CLEANUP_GHOST_FLAGS;
                switch (kind) {
                case TILE_ELEMENT_KIND_PATH: game_command_issue(GAME_COMMAND_REMOVE_FOOTPATH, x, y, f, base); break;
                case TILE_ELEMENT_KIND_TRACK: {
                    const int ride = track_element_get_ride(e);
                    if (ride < RIDE_COUNT)
                        noted[ride] = true;
                    // A maze is removed quarter by quarter. The loop uses only values read
                    // beforehand, as e may be gone after the first command. Heights go from height
                    // units to world z: base 14 becomes 112.
                    if (track_element_get_type(e) == TRACK_TYPE_MAZE) {
                        for (int q = 0; q < 4; ++q)
                            game_command_issue(GAME_COMMAND_MAZE_PLACE_TILE, x, y, MAP_CLEANUP_NON_GHOST_FLAGS,
                                               base * 8, ride, q, MAZE_MODE_REMOVE_QUARTER);
                    } else {
                        // The last argument holds two values, the sequence in the low 16 bits and
                        // the ride above them: ride 5 with sequence 3 gives 327683.
                        game_command_issue(GAME_COMMAND_REMOVE_TRACK, x, y, f, base * 8, track_element_get_direction(e),
                                           track_element_get_type(e), track_element_get_sequence(e) | ride << 16);
                    }
                    break;
                }
                case TILE_ELEMENT_KIND_SMALL_SCENERY:
                    game_command_issue(GAME_COMMAND_REMOVE_SMALL_SCENERY, x, y, f, base,
                                       small_scenery_element_get_slot(e), tile_element_get_byte(e, 0));
                    break;
                case TILE_ELEMENT_KIND_ENTRANCE: {
                    const int entrance = entrance_element_get_entrance_kind(e);
                    // For a side tile no command is issued, so the element count stays the same
                    // and after_removal moves on to the next element.
                    if (entrance == ENTRANCE_KIND_PARK_ENTRANCE) {
                        // The side tiles go with the middle one.
                        if (entrance_element_get_sequence(e) == 0)
                            game_command_issue(GAME_COMMAND_REMOVE_PARK_ENTRANCE, x, y, MAP_CLEANUP_NON_GHOST_FLAGS,
                                               base / 2);
                    } else if (entrance == ENTRANCE_KIND_RIDE_ENTRANCE || entrance == ENTRANCE_KIND_RIDE_EXIT) {
                        const int ride = entrance_element_get_ride(e);
                        if (ride < RIDE_COUNT)
                            noted[ride] = true;
                        game_command_issue(GAME_COMMAND_REMOVE_RIDE_ENTRANCE_EXIT, x, y, f, ride,
                                           entrance_element_get_station(e));
                    }
                    break;
                }
                case TILE_ELEMENT_KIND_WALL:
                    game_command_issue(GAME_COMMAND_REMOVE_WALL, x, y, f, wall_element_get_edge(e), base);
                    break;
                case TILE_ELEMENT_KIND_LARGE_SCENERY:
                    game_command_issue(GAME_COMMAND_REMOVE_LARGE_SCENERY, x, y, f, base,
                                       large_scenery_element_get_tile_index(e), large_scenery_element_get_direction(e));
                    break;
                case TILE_ELEMENT_KIND_BANNER:
                    game_command_issue(GAME_COMMAND_REMOVE_BANNER, x, y, f, base, banner_element_get_position(e));
                    break;
                default: break;
                }
                pass.after_removal(before);
            }
        }
    }

    uint8_t& pause = g_GameState.m_Park.m_Mode.m_PauseFlags;
    // Waits until the whole map has been walked, because a ride's track can lie on many tiles. A
    // ride that still has a track element, such as a built one with a ghost piece added, is kept.
    for (int ride = 0; ride < RIDE_COUNT; ++ride) {
        if (!noted[ride] || g_GameState.m_Park.m_Rides[ride].m_Type == RIDE_TYPE_NONE)
            continue;
        if (ride_find_first_track_element(ride, nullptr, nullptr, nullptr))
            continue;
        const uint8_t saved_pause = pause;
        // As in map_reset_edges, the command runs with the pause flags cleared and they are
        // restored straight after.
        pause = 0;
        game_command_issue(GAME_COMMAND_DEMOLISH_RIDE, 0, 0, MAP_SETUP_FLAGS, ride);
        pause = saved_pause;
    }
}
