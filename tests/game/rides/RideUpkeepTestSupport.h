#pragma once
// Rides, cars and mechanics made from their record fields for the ride update and
// breakdown tests, on a cleared park with its texts naming their ids.

#include <cstring>
#include <functional>

#include "game/core/GameState.h"
#include "game/core/game_random.h"
#include "game/core/news.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/staff_patrol.h"
#include "game/peeps/staff_types.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_motion.h"
#include "tests/support/MapTestSupport.h"
#include "tests/support/ParkTestSupport.h"
#include "text_ids.h"

// The first ride type, no stall, whose breakdown mask passes `want` (its music stays off
// while the ride's music switch is).
inline int ride_upkeep_find_type(const std::function<bool(uint32_t)>& want) {
    for (int t = 0; t < RIDE_TYPE_COUNT; ++t)
        if (!ride_type_is_stall_or_facility(t) && want(ride_type_breakdowns(t)))
            return t;
    return -1;
}

// A known random state.
inline void ride_upkeep_seed(uint32_t s0, uint32_t s1 = 0x9E3779B9u) {
    g_GameState.m_Date.m_RandomS0 = s0;
    g_GameState.m_Date.m_RandomS1 = s1;
}

// The height of the test rides' stations and mechanics.
constexpr int RIDE_UPKEEP_HEIGHT = 14;

struct RideUpkeepTest : ParkTest {
    void SetUp() override {
        ParkTest::SetUp();
        news_clear();
        park_test_load_texts({TEXT_NEWS_RIDE_BROKEN_DOWN, TEXT_NEWS_RIDE_STILL_BROKEN, TEXT_NEWS_ENTRANCE_NO_PATH,
                              TEXT_NEWS_EXIT_NO_PATH});
        ride_upkeep_seed(12345);
        g_GameState.m_Date.m_TickCounter = 1;
        g_GameState.m_Park.m_ScenarioTicks = 1;
    }

    // An open ride of the type with no stations, trains or mechanic.
    Ride& AddRide(int index, int type) {
        TestRide wanted;
        wanted.m_Type = uint8_t(type);
        Ride& r = park_test_add_ride(index, wanted);
        for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
            r.m_StationStarts[s] = RIDE_TILE_NONE;
            r.m_Entrances[s] = RIDE_TILE_NONE;
            r.m_Exits[s] = RIDE_TILE_NONE;
            r.m_StationHeights[s] = RIDE_UPKEEP_HEIGHT;
        }
        for (uint16_t& t : r.m_Trains)
            t = RIDE_SPRITE_NONE;
        r.m_Mechanic = RIDE_SPRITE_NONE;
        r.m_MusicTune = RIDE_MUSIC_TUNE_NONE;
        r.m_Reliability = 0x64FF;
        r.m_InspectionInterval = 6;
        r.m_BreakdownPending = BREAKDOWN_NONE;
        return r;
    }

    // A car behind `in_front`, or without it the first car of a new train of the ride.
    Vehicle* AddCar(int ride, Vehicle* in_front = nullptr) {
        SpriteRecord* s = sprite_allocate(0);
        if (!s)
            return nullptr;
        std::memset(s->m_Body, 0, sizeof s->m_Body);
        Vehicle* v = vehicle_of(s);
        v->m_Kind = SPRITE_KIND_VEHICLE;
        sprite_move_to_list(s, SPRITE_LIST_VEHICLES);
        v->m_Ride = uint8_t(ride);
        v->m_NextCar = 0xFFFF;
        for (uint16_t& rider : v->m_Riders)
            rider = 0xFFFF;
        Ride& r = g_GameState.m_Park.m_Rides[ride];
        if (in_front) {
            v->m_IsTrailingCar = 1;
            in_front->m_NextCar = vehicle_index(v);
        } else {
            r.m_Trains[r.m_NumTrains++] = vehicle_index(v);
            r.m_Lifecycle |= RIDE_LIFECYCLE_TRAINS_BUILT;
        }
        return v;
    }

    // A mechanic standing at (x, y) in state `state` with the orders, holding staff slot
    // `slot` (in use, no patrol area).
    Peep* AddMechanic(int x, int y, uint8_t orders = 3, uint8_t state = PEEP_STATE_PATROLLING, uint8_t slot = 0) {
        SpriteRecord* s = park_test_add_staff(1);
        if (!s)
            return nullptr;
        Peep* m = peep_of(s);
        sprite_move(s, x, y, RIDE_UPKEEP_HEIGHT * 8);
        m->m_State = state;
        m->m_TargetTimer = orders;
        m->m_TargetRide = slot;
        g_GameState.m_Park.m_StaffSlots.m_Flags[slot] = STAFF_SLOT_IN_USE;
        return m;
    }

    // An entrance or exit element of the ride facing `dir` on the tile (in tiles).
    TileElement* AddEntrance(int tx, int ty, int dir, int kind = ENTRANCE_KIND_RIDE_EXIT,
                             int height = RIDE_UPKEEP_HEIGHT) {
        TileElement* e = map_test_add(tx * 32, ty * 32, TILE_ELEMENT_KIND_ENTRANCE, height, height + 4, 0x0F);
        if (e) {
            entrance_element_set_direction(e, dir);
            entrance_element_set_entrance_kind(e, kind);
        }
        return e;
    }

    static int NewsCount(uint16_t text) {
        const std::string want = "T" + std::to_string(text);
        int n = 0;
        for (int i = 0; i < news_live_count(); ++i)
            if (park_test_news_text(i) == want)
                ++n;
        return n;
    }
    static Ride& R(int index) { return g_GameState.m_Park.m_Rides[index]; }
};
