#pragma once
// A fresh 150-tile park for the land, water, ownership and litter tests, run through
// the real command executor, with small helpers to shape tiles and put hand-made small
// scenery objects into their slots.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/plugin_internal.h"
#include "game/rides/ride.h"

inline TileElement* land_test_surface(int col, int row) {
    return map_get_surface_element_at(col * MAP_TILE_SIZE, row * MAP_TILE_SIZE);
}

inline void land_test_shape(int col, int row, int base, int slope = 0) {
    TileElement* s = land_test_surface(col, row);
    tile_element_set_base(s, base);
    tile_element_set_clearance(s, base);
    surface_element_set_slope(s, slope);
}

inline void land_test_set_ownership(int col0, int row0, int col1, int row1, int bits) {
    for (int row = row0; row <= row1; ++row)
        for (int col = col0; col <= col1; ++col)
            surface_element_set_ownership(land_test_surface(col, row), bits);
}

inline int32_t land_test_run(int command, int32_t x, int32_t y, uint32_t flags, int32_t v1 = 0, int32_t v2 = 0,
                             int32_t v3 = 0, int32_t v4 = 0) {
    return execute_game_command(command, x, y, flags, v1, v2, v3, v4, nullptr, nullptr);
}

// A small-scenery object of the given height (world units) and removal price in `slot`.
inline void land_test_small_scenery_object(int slot, int height, int removal_price) {
    const uint32_t length = OBJECT_RECORD_BYTES[OBJECT_TYPE_SMALL_SCENERY];
    auto* data = static_cast<uint8_t*>(std::calloc(1, length));
    data[SMALL_SCENERY_HEIGHT] = uint8_t(height);
    write_le16(data + SMALL_SCENERY_REMOVAL_PRICE, uint16_t(removal_price));
    ObjectHeader header;
    header.m_Flags = OBJECT_TYPE_SMALL_SCENERY;
    plugin_install_in_slot(OBJECT_TYPE_SMALL_SCENERY, slot, data, length, header);
}

inline TileElement* land_test_add_element(int col, int row, int kind, int base, int clearance, int quarters,
                                          bool ghost = false) {
    TileElement* e = map_insert_element(col * MAP_TILE_SIZE, row * MAP_TILE_SIZE, base,
                                        quarters | (ghost ? TILE_ELEMENT_FLAG_GHOST : 0));
    if (e == nullptr)
        return nullptr;
    tile_element_set_kind(e, kind);
    tile_element_set_clearance(e, clearance);
    return e;
}

// Play mode, default money, every playable tile of the 150-tile map owned (the ring of
// tiles 1 and 148 too), no objects. Every test ends without a pass mismatch.
struct LandTest : ::testing::Test {
    void SetUp() override {
        game_state_clear();
        plugin_data_init();
        game_mode_set_editor_flags(0);
        map_init();
        sprite_pool_reset();
        rides_reset_all();
        finance_reset();
        land_test_set_ownership(1, 1, 148, 148, OWNERSHIP_OWNED);
        game_command_reset_pass_mismatches();
        g_GameCommandErrorTitle = STRING_ID_NONE;
    }
    void TearDown() override {
        EXPECT_EQ(game_command_pass_mismatches(), 0);
        game_mode_set_editor_flags(0);
        plugin_data_init();
    }
};
