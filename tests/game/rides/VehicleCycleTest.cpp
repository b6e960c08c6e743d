/*
 * Runs each train of a built test park through two full station-to-station cycles, twice from the
 * same saved state, and expects the same result both times. tick advances the counters and then
 * the vehicles and rides, and run_cycles repeats it while following the status of each train and
 * checking that no two trains overlap. Between the runs the whole game state is copied back, so a
 * difference in tick count or in any car's bytes means that the movement depends on something
 * outside that state.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_motion.h"
#include "game/rides/vehicle_status.h"
#include "game/rides/vehicle_validate.h"
#include "tests/support/TestParkBuilder.h"

namespace {

using VehicleCycle = TestParkTest;

constexpr int CYCLES = 2;
constexpr int TICKS_MAX = 40000;

// One tick of the parts of the game tick that move trains.
void tick() {
    ++g_GameState.m_Date.m_TickCounter;
    ++g_GameState.m_Park.m_ScenarioTicks;
    vehicles_update_all();
    ride_update_all();
}

// Every car's record, in slot order.
std::vector<uint8_t> vehicle_bytes() {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < SPRITE_SLOT_COUNT; ++i) {
        const SpriteRecord* s = sprite_get(i);
        // The kind alone does not decide: a slot on the free list is skipped whatever kind it
        // still carries.
        if (s->m_Kind != SPRITE_KIND_VEHICLE || s->m_List == SPRITE_LIST_FREE)
            continue;
        const uint8_t* p = reinterpret_cast<const uint8_t*>(s);
        bytes.insert(bytes.end(), p, p + sizeof(SpriteRecord));
    }
    return bytes;
}

// What run_cycles remembers about one train slot between ticks. It starts afresh in each run, so
// the two runs count alike.
struct Progress {
    int m_Cycles = 0;
    uint8_t m_Last = 0;
    uint32_t m_Seen = 0;  // statuses met in the current cycle
};

// Runs until every train has done CYCLES full cycles; false when they did not within TICKS_MAX.
bool run_cycles(const Ride& r, int* ticks) {
    Progress progress[RIDE_TRAIN_COUNT];
    for (int t = 0; t < TICKS_MAX; ++t) {
        tick();
        // Stays true unless some train is short of its cycles. A ride without trains would thus
        // finish at the first tick, so the caller checks that there are at least two.
        bool done = true;
        std::vector<const Vehicle*> cars;
        std::vector<int> train_of;
        for (int i = 0; i < RIDE_TRAIN_COUNT; ++i) {
            Vehicle* head = vehicle_get(r.m_Trains[i]);
            if (!head)
                continue;
            Progress& p = progress[i];
            const uint8_t s = head->m_Status;
            EXPECT_LE(s, VEHICLE_STATUS_UNLOADING) << "train " << i << " tick " << t;
            // Besides ending a run that went wrong, this keeps the shift below within the statuses
            // of a normal cycle.
            if (s > VEHICLE_STATUS_UNLOADING)
                return false;
            p.m_Seen |= 1u << s;
            // A cycle ends when unloading gives way to moving to the end of the station. By then
            // bits 0 to 6 must all be set; a train that skipped status 3 would show 0x77 instead
            // of 0x7F.
            if (s == VEHICLE_STATUS_MOVING_TO_END_OF_STATION && p.m_Last == VEHICLE_STATUS_UNLOADING) {
                EXPECT_EQ(p.m_Seen & 0x7F, 0x7Fu) << "train " << i << " skipped a status";
                ++p.m_Cycles;
                p.m_Seen = 1;
            }
            p.m_Last = s;
            done = done && p.m_Cycles >= CYCLES;
            for (Vehicle* car = head; car; car = vehicle_get(car->m_NextCar)) {
                cars.push_back(car);
                train_of.push_back(i);
            }
        }
        // No car of one train stands on a car of another.
        for (size_t a = 0; a < cars.size(); ++a)
            for (size_t b = a + 1; b < cars.size(); ++b) {
                // Cars of the same train are left out; only different trains must keep apart.
                if (train_of[a] == train_of[b])
                    continue;
                const SpriteRecord* sa = reinterpret_cast<const SpriteRecord*>(cars[a]);
                const SpriteRecord* sb = reinterpret_cast<const SpriteRecord*>(cars[b]);
                const bool same = sa->m_X == sb->m_X && sa->m_Y == sb->m_Y && sa->m_Z == sb->m_Z;
                EXPECT_FALSE(same) << "trains " << train_of[a] << " and " << train_of[b] << " tick " << t;
                if (same)
                    return false;
            }
        if (done) {
            *ticks = t + 1;
            return true;
        }
    }
    // Time ran out, so the state of each train is reported to show which one is stuck and where.
    for (int i = 0; i < RIDE_TRAIN_COUNT; ++i)
        if (Vehicle* head = vehicle_get(r.m_Trains[i]))
            ADD_FAILURE() << "train " << i << " status " << int(head->m_Status) << " sub " << int(head->m_SubState)
                          << " cycles " << progress[i].m_Cycles << " type " << (head->m_TrackTypeDir >> 2)
                          << " progress " << head->m_TrackProgress << " v " << head->m_Velocity;
    return false;
}

}  // namespace

TEST_F(VehicleCycle, EveryTrainOfAnEmptyRideRunsFullCyclesTheSameWayTwice) {
    track_data_init_motion();
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    Ride* r = ride_get_used(builder.Park().m_Ride);
    ASSERT_NE(r, nullptr);
    r->m_DepartFlags = 0;
    int trains = 0;
    for (uint16_t t : r->m_Trains)
        trains += t != 0xFFFF;
    ASSERT_GE(trains, 2);
    EXPECT_TRUE(vehicles_validate_after_load());

    std::vector<uint8_t> start(sizeof(GameState));
    // The copy goes back into the same global object later, so r still points at the ride in the
    // second run.
    std::memcpy(start.data(), &g_GameState, sizeof(GameState));
    int first_ticks = 0;
    ASSERT_TRUE(run_cycles(*r, &first_ticks));
    const std::vector<uint8_t> first = vehicle_bytes();

    std::memcpy(&g_GameState, start.data(), sizeof(GameState));
    // Comes after the copy, because the hash is built from the sprite positions that the copy
    // changes.
    sprite_rebuild_spatial_hash();
    int second_ticks = 0;
    ASSERT_TRUE(run_cycles(*r, &second_ticks));
    EXPECT_EQ(second_ticks, first_ticks);
    // Compares length and content, and so the number of cars too, without printing the bytes on a
    // mismatch.
    EXPECT_TRUE(vehicle_bytes() == first);
    EXPECT_TRUE(vehicles_validate_after_load());
}
