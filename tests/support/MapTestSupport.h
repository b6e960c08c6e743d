#pragma once
// Small builders for map tests: elements on a fresh map, hand-made stores, and a
// recorder in place of the game commands that game code issues.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/files/track_design_scenery.h"
#include "game/map/map.h"
#include "game/map/map_animation.h"
#include "game/map/map_setup.h"

// One command the map issued.
struct MapCommandCall {
    int command;
    int32_t x, y;
    uint32_t flags;
    int32_t v1, v2, v3, v4;
    int playable_limit;  // the limit while the command ran
    uint8_t pause_flags;
};

// Records every command; `g_MapCommandReply` decides each result (default: refuse).
inline std::vector<MapCommandCall> g_MapCommandCalls;
inline std::function<int32_t(const MapCommandCall&)> g_MapCommandReply;

inline int32_t map_test_record_command(int command, int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2,
                                       int32_t v3, int32_t v4, int32_t*, int32_t*) {
    MapCommandCall call{
        command, x, y, flags, v1, v2, v3, v4, map_get_playable_limit(), g_GameState.m_Park.m_Mode.m_PauseFlags};
    g_MapCommandCalls.push_back(call);
    return g_MapCommandReply ? g_MapCommandReply(call) : GAME_COMMAND_FAILURE;
}

inline int map_test_count_calls(int command) {
    int n = 0;
    for (const MapCommandCall& c : g_MapCommandCalls)
        n += c.command == command;
    return n;
}

// A fresh 150-tile map for each test; commands go to the recorder.
struct MapTest : ::testing::Test {
    void SetUp() override {
        game_state_clear();
        map_init();
        g_MapCommandCalls.clear();
        g_MapCommandReply = nullptr;
        m_Commands.emplace(map_test_record_command);
    }
    void TearDown() override {
        m_Commands.reset();
        g_MapCommandReply = nullptr;
        g_MapCommandCalls.clear();
        track_design_scenery_select_end();
    }

    std::optional<GameCommandIssuerGuard> m_Commands;
};

// A reply that carries out the removal commands the map issues: the first element of
// the command's kind (at its base, and with the command's ghost flag where the
// command asks for one) goes; none found: refused.
inline int32_t map_test_remove_as_commanded(const MapCommandCall& c) {
    int kind = -1;
    int base = -1;
    bool match_ghost = true;
    switch (c.command) {
    case GAME_COMMAND_REMOVE_TRACK:
        kind = TILE_ELEMENT_KIND_TRACK;
        base = c.v1 / 8;
        break;
    case GAME_COMMAND_REMOVE_RIDE_ENTRANCE_EXIT: kind = TILE_ELEMENT_KIND_ENTRANCE; break;
    case GAME_COMMAND_REMOVE_SMALL_SCENERY:
        kind = TILE_ELEMENT_KIND_SMALL_SCENERY;
        base = c.v1;
        break;
    case GAME_COMMAND_REMOVE_FOOTPATH:
        kind = TILE_ELEMENT_KIND_PATH;
        base = c.v1;
        break;
    case GAME_COMMAND_REMOVE_PARK_ENTRANCE:
        kind = TILE_ELEMENT_KIND_ENTRANCE;
        base = c.v1 * 2;
        match_ghost = false;
        break;
    case GAME_COMMAND_MAZE_PLACE_TILE:
        kind = TILE_ELEMENT_KIND_TRACK;
        base = c.v1 / 8;
        match_ghost = false;
        break;
    case GAME_COMMAND_REMOVE_WALL:
        kind = TILE_ELEMENT_KIND_WALL;
        base = c.v2;
        break;
    case GAME_COMMAND_REMOVE_LARGE_SCENERY:
        kind = TILE_ELEMENT_KIND_LARGE_SCENERY;
        base = c.v1;
        break;
    case GAME_COMMAND_REMOVE_BANNER:
        kind = TILE_ELEMENT_KIND_BANNER;
        base = c.v1;
        break;
    default: return GAME_COMMAND_FAILURE;
    }
    const bool ghost = (c.flags & GAME_COMMAND_FLAG_GHOST) != 0;
    for (TileElement* e = map_get_first_element_at(c.x, c.y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != kind || (base >= 0 && tile_element_get_base(e) != base))
            continue;
        if (match_ghost && tile_element_is_ghost(e) != ghost)
            continue;
        map_remove_element(e);
        return 0;
    }
    return GAME_COMMAND_FAILURE;
}

inline TileElement* map_test_add(int x, int y, int kind, int base, int clearance, int quarters, bool ghost = false) {
    TileElement* e = map_insert_element(x, y, base, quarters | (ghost ? TILE_ELEMENT_FLAG_GHOST : 0));
    if (e == nullptr)
        return nullptr;
    tile_element_set_kind(e, kind);
    tile_element_set_clearance(e, clearance);
    return e;
}

inline TileElement map_test_surface(int base) {
    TileElement e{};
    tile_element_set_base(&e, base);
    tile_element_set_clearance(&e, base);
    surface_element_set_grass(&e, 1);
    return e;
}

inline TileElement map_test_element(int kind, int base, int clearance, int quarters, bool ghost = false) {
    TileElement e{};
    tile_element_set_kind(&e, kind);
    tile_element_set_base(&e, base);
    tile_element_set_clearance(&e, clearance);
    tile_element_set_quarters(&e, quarters);
    tile_element_set_ghost(&e, ghost);
    return e;
}

// Writes the runs of all tiles in tile order from the start of the store (as a park
// file holds them) and zeroes the rest; `run` fills tile t's elements (none: a flat
// surface at 14). The last flags are set here. Returns the slots written.
inline uint32_t map_test_write_store(const std::function<void(int tile, std::vector<TileElement>& run)>& run) {
    TileElement* store = g_GameState.m_Elements;
    std::memset(store, 0, MAP_ELEMENT_STORE_BYTES);
    std::vector<TileElement> elements;
    uint32_t w = 0;
    for (int t = 0; t < MAP_TILE_COUNT; ++t) {
        elements.clear();
        run(t, elements);
        if (elements.empty())
            elements.push_back(map_test_surface(14));
        for (size_t i = 0; i < elements.size(); ++i) {
            TileElement e = elements[i];
            tile_element_set_last(&e, i + 1 == elements.size());
            store[w++] = e;
        }
    }
    return w;
}

// The elements of one tile, in run order.
inline std::vector<TileElement> map_test_run(int x, int y) {
    std::vector<TileElement> out;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e))
        out.push_back(*e);
    return out;
}

// Every tile has one run, ended by exactly one last flag and holding a surface.
inline void map_test_expect_well_formed() {
    for (int t = 0; t < MAP_TILE_COUNT; ++t) {
        const int x = (t % MAP_TILE_COLUMNS) * MAP_TILE_SIZE;
        const int y = (t / MAP_TILE_COLUMNS) * MAP_TILE_SIZE;
        int surfaces = 0;
        int n = 0;
        TileElement* last = nullptr;
        for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
            surfaces += tile_element_get_kind(e) == TILE_ELEMENT_KIND_SURFACE;
            ++n;
            last = e;
        }
        ASSERT_GT(n, 0) << "tile " << t;
        ASSERT_TRUE(tile_element_is_last(last)) << "tile " << t;
        ASSERT_EQ(surfaces, 1) << "tile " << t;
    }
}
