#pragma once
// Small tracked rides for the track tests: a fresh owned map, a ride of a chosen type and
// a cursor that lays pieces one after another, through the place-track command or by hand
// (for tracks the commands would refuse).

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/track_place.h"

constexpr int TRACK_TEST_RIDE = 3;
constexpr int TRACK_TEST_GROUND = 14 * 8;  // the fresh map's land height

// A ride type with every bit of `with` and none of `without` (-1 when none has).
inline int track_test_find_ride_type(uint32_t with, uint32_t without) {
    for (int t = 0; t < RIDE_TYPE_COUNT; ++t) {
        const uint32_t f = ride_type_flags(t);
        if ((f & with) == with && (f & without) == 0)
            return t;
    }
    return -1;
}

// A used ride with no stations, entrances, exits or track.
inline Ride& track_test_add_ride(int index, int type) {
    Ride& ride = g_GameState.m_Park.m_Rides[index];
    std::memset(&ride, 0, sizeof ride);
    ride.m_Type = uint8_t(type);
    ride.m_Mode = 1;
    ride.m_Object = RIDE_OBJECT_NONE;
    ride.m_Measurement = RIDE_MEASUREMENT_NONE;
    ride.m_OverallView = RIDE_TILE_NONE;
    for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
        ride.m_StationStarts[s] = RIDE_TILE_NONE;
        ride.m_Entrances[s] = RIDE_TILE_NONE;
        ride.m_Exits[s] = RIDE_TILE_NONE;
    }
    return ride;
}

// Where the next piece begins: its origin tile, entry height and travel direction.
struct TrackCursor {
    int x;
    int y;
    int z;
    int dir;
    bool operator==(const TrackCursor&) const = default;
};

// Origin height of a piece of `type` whose entry lies at the cursor.
inline int track_test_origin_z(int set, int type, const TrackCursor& c) {
    const TrackPieceGeometry* g = track_piece_geometry(set, type);
    return g ? c.z - g->m_EntryHeight : c.z;
}

// The cursor after a piece of `type` placed at `c`.
inline TrackCursor track_test_advance(int set, int type, const TrackCursor& c) {
    const TrackPieceGeometry* g = track_piece_geometry(set, type);
    if (g == nullptr)
        return c;
    const int z = track_test_origin_z(set, type, c);
    int dx = 0;
    int dy = 0;
    track_piece_rotate(g->m_ExitX, g->m_ExitY, c.dir, dx, dy);
    const int d = (c.dir + g->m_ExitDirection) & 3;
    // A diagonal exit meets the next piece on its own exit tile.
    if (g->m_ExitDirection & TRACK_DIRECTION_DIAGONAL)
        return {c.x + dx, c.y + dy, z + g->m_ExitHeight, d};
    return {c.x + dx + DIRECTION_STEP[d].m_X, c.y + dy + DIRECTION_STEP[d].m_Y, z + g->m_ExitHeight, d};
}

// Lays every block of a piece by hand (no checks), `skip` block left out.
inline void track_test_put_piece(int ride, int set, int type, const TrackCursor& c, int skip = -1, bool lift = false) {
    const TrackBlock* b = track_piece_blocks(set, type);
    ASSERT_NE(b, nullptr) << "type " << type;
    const int z = track_test_origin_z(set, type, c);
    for (; b->m_Index != TRACK_BLOCK_END; ++b) {
        if (b->m_Index == skip)
            continue;
        int dx = 0;
        int dy = 0;
        track_piece_rotate(b->m_X, b->m_Y, c.dir, dx, dy);
        const int base = (z + b->m_Z) / 8;
        TileElement* e =
            map_insert_element(c.x + dx, c.y + dy, base, track_quadrants_rotate(b->m_Quadrants, c.dir) & 15);
        ASSERT_NE(e, nullptr);
        tile_element_set_kind(e, TILE_ELEMENT_KIND_TRACK);
        track_element_set_direction(e, c.dir);
        track_element_set_type(e, type);
        track_element_set_sequence(e, b->m_Index);
        track_element_set_ride(e, ride);
        track_element_set_lift(e, lift);
        tile_element_set_clearance(e, base + 4);
    }
}

// The block-`block` element of a piece whose entry lies at `c`; null when missing.
inline TileElement* track_test_block(int ride, int set, int type, const TrackCursor& c, int block = 0) {
    const TrackBlock* b = track_piece_block(set, type, block);
    if (b == nullptr)
        return nullptr;
    int dx = 0;
    int dy = 0;
    track_piece_rotate(b->m_X, b->m_Y, c.dir, dx, dy);
    const int base = (track_test_origin_z(set, type, c) + b->m_Z) / 8;
    for (TileElement* e = map_get_first_element_at(c.x + dx, c.y + dy); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride &&
            track_element_get_sequence(e) == block && tile_element_get_base(e) == base &&
            track_element_get_direction(e) == c.dir)
            return e;
    return nullptr;
}

// Issues the place-track command for a piece whose entry lies at `c` (flags: apply and
// free unless given); returns the command's result.
inline int32_t track_test_place(int ride, int type, const TrackCursor& c,
                                uint32_t flags = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE, bool lift = false,
                                int32_t height_extra = 0) {
    const int z = track_test_origin_z(track_ride_table_set(ride), type, c);
    const int32_t piece = ride | type << 8 | (lift ? int32_t(TRACK_PIECE_WORD_LIFT) : 0);
    return execute_game_command(GAME_COMMAND_PLACE_TRACK, c.x, c.y, flags, z | height_extra, c.dir, piece, 0, nullptr,
                                nullptr);
}

// Issues the remove-track command for block `block` of the piece whose entry lies at `c`.
inline int32_t track_test_remove(int ride, int type, const TrackCursor& c, int block = 0,
                                 uint32_t flags = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE) {
    const int set = track_ride_table_set(ride);
    const TrackBlock* b = track_piece_block(set, type, block);
    if (b == nullptr)
        return GAME_COMMAND_FAILURE;
    int dx = 0;
    int dy = 0;
    track_piece_rotate(b->m_X, b->m_Y, c.dir, dx, dy);
    const int z = track_test_origin_z(set, type, c) + b->m_Z;
    return execute_game_command(GAME_COMMAND_REMOVE_TRACK, c.x + dx, c.y + dy, flags, z, c.dir, type,
                                block | ride << 16, nullptr, nullptr);
}

// Lays `types` one after another from `start` (through the command unless by hand) and
// returns the cursor after the last piece.
inline TrackCursor track_test_lay(int ride, const std::vector<int>& types, TrackCursor c, bool by_hand = false) {
    const int set = track_ride_table_set(ride);
    for (int type : types) {
        if (by_hand) {
            track_test_put_piece(ride, set, type, c);
        } else {
            EXPECT_NE(track_test_place(ride, type, c), GAME_COMMAND_FAILURE) << "type " << type;
        }
        c = track_test_advance(set, type, c);
    }
    return c;
}

// A closed circuit of the generated pieces: stations, slopes, 3 x 3 turns and straights
// (22 pieces) starting at `start` in any direction.
inline std::vector<int> track_test_circuit_types() {
    return {1, 1, 1, 6, 4, 9, 0, 16, 0, 16, 0, 12, 10, 15, 0, 0, 0, 0, 16, 0, 16, 0};
}

// A fresh 150-tile map, all land owned, the money of a plain park; commands run.
struct TrackTest : ::testing::Test {
    void SetUp() override {
        game_state_clear();
        map_init();
        rides_reset_all();
        for (int x = 32; x < 149 * 32; x += 32)
            for (int y = 32; y < 149 * 32; y += 32)
                surface_element_set_ownership(map_get_surface_element_at(x, y), OWNERSHIP_OWNED);
        game_command_reset_pass_mismatches();
    }
};
