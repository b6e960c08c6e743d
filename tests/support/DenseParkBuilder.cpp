/*
 * Prepares sprite and object data in two folders, then fills a map with hills, lakes, paths and
 * trees by issuing game commands. The art step runs first because the build loads its footpath and
 * trees from the object list that step prepares. Both work on the game's global state, and the raw
 * sprite bytes go into a vector the caller supplies. The land is shaped before anything is placed
 * on it, since placement reads each tile's slope and water.
 */
#include "tests/support/DenseParkBuilder.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/default_park.h"
#include "game/core/game_command.h"
#include "game/core/game_memory.h"
#include "game/files/filer.h"
#include "game/map/footpath.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/map_types.h"
#include "game/map/plugin.h"
#include "game/map/plugin_types.h"
#include "game/map/tile_element.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"

namespace {

constexpr uint32_t FLAGS = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE;
constexpr int WHOLE_TILES = 4;
constexpr int BLOCK = 12;  // tiles: each block holds a hill or a lake

int32_t at(int tile) { return tile * MAP_TILE_SIZE; }

// Returns a bool so that steps chain with && and stop at the first refusal. The logged position is
// in map units, not tiles.
bool issue(const char* what, int command, int32_t x, int32_t y, int32_t v1 = 0, int32_t v2 = 0, int32_t v3 = 0,
           int32_t v4 = 0) {
    if (game_command_issue(command, x, y, FLAGS, v1, v2, v3, v4) != GAME_COMMAND_FAILURE)
        return true;
    engine_log("Dense park: %s refused at %d,%d", what, int(x), int(y));
    return false;
}

// True only when the surface is the tile's sole element, level and without water. A tile with no
// surface gives false before anything is read from it.
bool open_flat(int col, int row) {
    TileElement* s = map_get_surface_element_at(at(col), at(row));
    return s != nullptr && surface_element_get_slope(s) == 0 && surface_element_get_water_level(s) == 0 &&
           map_get_first_element_at(at(col), at(row)) == s && map_next_element(s) == nullptr;
}

}  // namespace

bool dense_park_build() {
    map_init();
    if (!map_shrink_to(DENSE_PARK_SIZE))
        return false;
    g_GameState.m_Park.m_Mode.m_PauseFlags = 0;
    g_GameState.m_Park.m_Head.m_Flags &= ~uint32_t(PARK_FLAG_FORBID_LANDSCAPE_CHANGES);
    map_set_all_land_owned();
    const int footpath = default_park_load_object(OBJECT_TYPE_FOOTPATH, "TARMAC");
    const int trees[3] = {default_park_load_object(OBJECT_TYPE_SMALL_SCENERY, "TG1"),
                          default_park_load_object(OBJECT_TYPE_SMALL_SCENERY, "TRF"),
                          default_park_load_object(OBJECT_TYPE_SMALL_SCENERY, "TSH0")};
    // A negative slot means the object did not load; one missing object fails the build before any
    // land is shaped.
    if (footpath < 0 || trees[0] < 0 || trees[1] < 0 || trees[2] < 0)
        return false;
    plugin_reinit_all();
    palette_load_base();

    // Blocks in a chequer: hills on one colour, every third other block a lake.
    const int size = map_get_size();
    bool ok = true;
    for (int by = 0; ok && by + BLOCK < size; by += BLOCK)
        for (int bx = 0; ok && bx + BLOCK < size; bx += BLOCK) {
            const int cx = bx + BLOCK / 2, cy = by + BLOCK / 2;
            // With bx = 36, by = 0 the sum is 3 blocks, odd, and column 3 divides by 3: a lake.
            // With bx = 12, by = 0 the sum is odd but column 1 does not, so the block stays as it
            // was.
            if (((bx + by) / BLOCK) % 2 == 0) {
                // The same two-by-two tiles are raised three times, each pass working on the land
                // the last one left.
                for (int i = 0; ok && i < 3; ++i)
                    ok = issue("shaping a hill", GAME_COMMAND_SMOOTH_LAND_AREA, at(cx), at(cy), at(cx + 1), at(cy + 1),
                               1);
            } else if ((bx / BLOCK) % 3 == 0) {
                // Digging comes first, and the water covers the same five-by-five tiles; in the
                // block at 0 these are tiles 4 to 8.
                ok = issue("digging a lake", GAME_COMMAND_LOWER_LAND_AREA, at(cx - 2), at(cy - 2), at(cx + 2),
                           at(cy + 2), WHOLE_TILES) &&
                     issue("filling a lake", GAME_COMMAND_RAISE_WATER, at(cx - 2), at(cy - 2), at(cx + 2), at(cy + 2));
            }
        }
    if (!ok)
        return false;

    // Paths on every third row, trees on the next, where the land is flat and dry.
    for (int row = 1; row < size - 1; ++row)
        for (int col = 1; col < size - 1; ++col) {
            if (row % 3 == 2 || !open_flat(col, row))
                continue;
            const int base = tile_element_get_base(map_get_surface_element_at(at(col), at(row)));
            // Results are ignored here, unlike the landscaping: a refused path or tree just leaves
            // its tile bare. Tree kinds follow the diagonals: in row 1, columns 1, 2 and 3 take
            // trees 2, 0 and 1.
            if (row % 3 == 0)
                game_command_issue(GAME_COMMAND_MODIFY_FOOTPATH, at(col), at(row), FLAGS, base, footpath, 0, 0);
            else
                game_command_issue(GAME_COMMAND_PLACE_SMALL_SCENERY, at(col), at(row), FLAGS, 0, trees[(col + row) % 3],
                                   0, 0);
        }
    return true;
}

bool dense_park_set_up_art(const std::string& resources, const std::string& extended,
                           std::vector<uint8_t>& sprite_data) {
    cGame_Utils_Memory::Create();
    std::error_code error;
    // The copy does not overwrite, so a file already in the target folder counts as a failure.
    for (const char* name : DENSE_PARK_OBJECT_FILES)
        if (!std::filesystem::copy_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + name, resources + "/" + name,
                                        error)) {
            std::fprintf(stderr, "%s: %s\n", name, error.message().c_str());
            return false;
        }
    filer_set_search_path(FILER_PATH_RESOURCES, resources.c_str());
    filer_set_search_path(FILER_PATH_EXTENDED, extended.c_str());
    plugin_data_init();
    game_state_clear();
    // The rebuild runs only when the cache is refused; each step call does part of the work, hence
    // the empty loop body.
    if (!plugin_list_load_cache()) {
        plugin_list_rebuild_begin();
        while (!plugin_list_rebuild_step()) {
        }
    }
    // The stream is not checked: an unopened file gives an empty vector, and success rests on the
    // loader returning exactly 1.
    std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", std::ios::binary);
    sprite_data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (sprite_data_load_bytes(sprite_data.data(), sprite_data.size()) != 1) {
        std::fprintf(stderr, "sprite data: %s\n", sprite_data_last_error());
        return false;
    }
    return true;
}

bool dense_park_set_up(const std::string& resources, const std::string& extended, std::vector<uint8_t>& sprite_data) {
    return dense_park_set_up_art(resources, extended, sprite_data) && dense_park_build();
}
