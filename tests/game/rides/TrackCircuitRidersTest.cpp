// The rides of the track catalogue that carry guests their own way, run in a park with
// riders: the ride laid by the place command with its entrances and exits, opened by the
// status command, guests put in its queues, and the park ticked as play ticks it, its
// invariants checked at the end of every day.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "game/core/le_fields.h"
#include "game/map/footpath.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride_commands.h"
#include "game/rides/ride_measurement.h"
#include "game/rides/vehicle_mini_golf.h"
#include "game/rides/vehicle_update.h"
#include "tests/game/peeps/PeepTestSupport.h"
#include "tests/game/rides/VehicleTestSupport.h"
#include "tests/support/HeadlessParkRun.h"

namespace {

constexpr uint32_t APPLY_FREE = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE;
constexpr uint32_t OBJECT_NO_BREAKDOWNS = 1u << 14;
constexpr int TILE = 32;

int step_x(int d) { return DIRECTION_STEP[d & 3].m_X / TILE; }
int step_y(int d) { return DIRECTION_STEP[d & 3].m_Y / TILE; }

// What each guest did on the ride: the station it boarded at and the one it got out at.
struct Trip {
    int m_Boarded = -1;
    int m_GotOut = -1;
    bool m_Left = false;  // walked out through an exit onto the path
};

struct TrackCircuitRiders : PeepTest {
    void SetUp() override {
        PeepTest::SetUp();
        m_Objects.reset();
        m_Objects.emplace(vehicle_test_object);
        track_data_init_motion();
        guest_trails_restart();
        game_command_reset_pass_mismatches();
    }

    // A ride of `type` from the test object (slot 0).
    Ride* Create(int type) {
        write_le32(g_VehicleTestObject + RIDE_OBJECT_FLAGS, OBJECT_NO_BREAKDOWNS);
        m_Ride = ride_create(type, 0);
        if (m_Ride >= RIDE_COUNT)
            return nullptr;
        Ride& r = g_GameState.m_Park.m_Rides[m_Ride];
        r.m_DepartFlags = 0;
        r.m_Price = 0;
        return &r;
    }
    // Lays `types` from `c` by the place-track command; the cursor after the last, or
    // (with a failure) where one was refused.
    TrackCursor Lay(const std::vector<int>& types, TrackCursor c) {
        for (int type : types) {
            if (track_test_place(m_Ride, type, c) == GAME_COMMAND_FAILURE) {
                ADD_FAILURE() << "type " << type << " refused: " << g_GameCommandErrorReason;
                return c;
            }
            c = track_test_advance(track_ride_table_set(m_Ride), type, c);
        }
        return c;
    }
    // A path tile at the ground, joined towards `edge`; a queue when `queue`.
    static bool Path(int tx, int ty, int edge, bool queue) {
        return game_command_issue(GAME_COMMAND_PLACE_FOOTPATH, tx * TILE, ty * TILE, GAME_COMMAND_FLAG_APPLY, Ground(),
                                  queue ? FOOTPATH_TYPE_QUEUE : 0, 1 << edge) != GAME_COMMAND_FAILURE;
    }
    // The entrance of `station` on (tx, ty) facing `direction` (towards the station), a
    // queue tile behind it; the exit likewise, a path tile behind it.
    bool Doors(int station, int ex, int ey, int entrance_dir, int xx, int xy, int exit_dir) {
        const int back_e = entrance_dir ^ 2;
        const int back_x = exit_dir ^ 2;
        if (!Path(ex + step_x(back_e), ey + step_y(back_e), entrance_dir, true) ||
            !Path(xx + step_x(back_x), xy + step_y(back_x), exit_dir, false)) {
            ADD_FAILURE() << "paths of station " << station;
            return false;
        }
        for (int exit = 0; exit < 2; ++exit) {
            const int x = exit ? xx : ex;
            const int y = exit ? xy : ey;
            if (game_command_issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, x * TILE, y * TILE, APPLY_FREE,
                                   exit ? exit_dir : entrance_dir, m_Ride, exit, station) == GAME_COMMAND_FAILURE) {
                ADD_FAILURE() << (exit ? "exit" : "entrance") << " of station " << station << ": "
                              << g_GameCommandErrorReason;
                return false;
            }
        }
        return true;
    }
    bool Open() {
        if (game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, APPLY_FREE, m_Ride, RIDE_STATUS_OPEN) ==
            GAME_COMMAND_FAILURE) {
            ADD_FAILURE() << "open: " << g_GameCommandErrorReason;
            return false;
        }
        return true;
    }
    // `count` guests joining the queue of `station` on the tile behind its entrance.
    void Queue(int station, int count) {
        Ride& r = g_GameState.m_Park.m_Rides[m_Ride];
        const uint16_t tile = r.m_Entrances[station];
        ASSERT_NE(tile, RIDE_TILE_NONE);
        int dir = 0;
        for (TileElement* e = map_get_first_element_at((tile & 0xFF) * TILE, (tile >> 8) * TILE); e;
             e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE)
                dir = entrance_element_get_direction(e);
        const int tx = (tile & 0xFF) + step_x(dir ^ 2);
        const int ty = (tile >> 8) + step_y(dir ^ 2);
        for (int i = 0; i < count; ++i) {
            Peep& p = AddGuest(tx, ty);
            p.m_Cash = 500;
            p.m_Direction = uint8_t(dir);
            p.m_NextInQueue = r.m_LastGuestInQueue[station];
            r.m_LastGuestInQueue[station] = p.m_Index;
            ++r.m_QueueLengths[station];
            p.m_CurrentRide = m_Ride;
            p.m_CurrentStation = uint8_t(station);
            peep_set_state(p, PEEP_STATE_QUEUING);
            p.m_SubState = PEEP_RIDE_SUB_STATE_QUEUE_END;
            p.m_DestTolerance = 2;
            ++g_GameState.m_Park.m_GuestsInPark;
            m_Trips[p.m_Index];
        }
    }
    // Notes where each guest boards and gets out.
    void Observe() {
        peep_for_each([&](SpriteRecord& sprite) {
            const Peep& p = *peep_of(&sprite);
            auto it = m_Trips.find(p.m_Index);
            if (it == m_Trips.end())
                return;
            Trip& t = it->second;
            if (p.m_State == PEEP_STATE_ON_RIDE && t.m_Boarded < 0)
                t.m_Boarded = p.m_CurrentStation;
            // Past sub-state 8 the guest is out of the car, its station the car's.
            if (p.m_State == PEEP_STATE_LEAVING_RIDE && p.m_SubState >= 8 && t.m_Boarded >= 0 && t.m_GotOut < 0)
                t.m_GotOut = p.m_CurrentStation;
            if (t.m_GotOut >= 0 && p.m_State == PEEP_STATE_WALKING)
                t.m_Left = true;
        });
    }
    // Days of play, the trips observed and `each_tick` (may be empty) run every tick; false
    // at a broken invariant.
    bool Run(int days, const std::function<void()>& each_tick = {}) {
        HeadlessParkRun run;
        const bool ok = run.RunDays(days, [&](int, int) {
            Observe();
            if (each_tick)
                each_tick();
        });
        EXPECT_TRUE(ok) << run.Failure();
        Observe();
        return ok;
    }

    uint8_t m_Ride = RIDE_INDEX_NONE;
    std::map<uint16_t, Trip> m_Trips;
};

// A chairlift of ride type 18 between two stations: chairs go out on one cable, round the
// far wheel and back on the other; guests queuing at either end ride to the other one and
// leave by its exit. Chairs `spacing` apart; `chairs` are opened with (all asked for when 0).
void ChairliftCarriesRidersOutAndBack(TrackCircuitRiders& t, uint32_t spacing, int chairs) {
    vehicle_test_make_object(VEHICLE_ENTRY_FLAG_CHAIRLIFT, 2, spacing);
    Ride* r = t.Create(18);
    ASSERT_NE(r, nullptr);
    r->m_OperationOption = 2;
    r->m_ProposedNumTrains = 4;
    r->m_ProposedNumCarsPerTrain = 1;
    const TrackCursor at{64 * TILE, 64 * TILE, t.Ground() * 8, 0};
    std::vector<int> types = {1, 1};
    types.insert(types.end(), 6, 0);
    types.insert(types.end(), {1, 1});
    t.Lay(types, at);
    ASSERT_FALSE(t.HasFailure());
    // Entrances on the +y side, exits on the -y side, both facing the station.
    ASSERT_TRUE(t.Doors(0, 63, 65, 3, 64, 63, 1));
    ASSERT_TRUE(t.Doors(1, 55, 65, 3, 56, 63, 1));
    ASSERT_TRUE(t.Open());
    EXPECT_NE(r->m_EndTiles[0], r->m_EndTiles[1]);
    ASSERT_GE(r->m_NumTrains, 1);
    if (chairs > 0) {
        EXPECT_EQ(r->m_NumTrains, chairs);
    }
    // No two chairs start on one point.
    std::set<std::vector<int>> points;
    for (int c = 0; c < r->m_NumTrains; ++c) {
        const Vehicle* chair = ride_get_train_head(*r, c);
        ASSERT_NE(chair, nullptr) << "chair " << c;
        EXPECT_TRUE(
            points.insert({chair->m_TrackX, chair->m_TrackY, chair->m_TrackTypeDir, chair->m_TrackProgress}).second)
            << "chair " << c;
    }
    t.Queue(0, 3);
    t.Queue(1, 3);
    // Every chair goes round both wheels: out, the far turn, back, the near turn.
    std::map<int, std::set<int>> kinds;
    ASSERT_TRUE(t.Run(6, [&] {
        for (int c = 0; c < r->m_NumTrains; ++c)
            if (const Vehicle* chair = ride_get_train_head(*r, c))
                kinds[c].insert(chair->m_MotionKind);
    }));
    for (int c = 0; c < r->m_NumTrains; ++c)
        EXPECT_EQ(kinds[c], (std::set<int>{1, 2, 3, 4})) << "chair " << c;
    std::map<int, int> carried;  // boarded station * 4 + got-out station -> guests
    for (const auto& [index, trip] : t.m_Trips) {
        SCOPED_TRACE(testing::Message() << "guest " << index);
        EXPECT_GE(trip.m_Boarded, 0);
        EXPECT_GE(trip.m_GotOut, 0);
        EXPECT_TRUE(trip.m_Left);
        ++carried[trip.m_Boarded * 4 + trip.m_GotOut];
    }
    EXPECT_EQ(carried[0 * 4 + 1], 3) << "out";
    EXPECT_EQ(carried[1 * 4 + 0], 3) << "and back";
    EXPECT_GE(r->m_TotalCustomers, 6u);
}

TEST_F(TrackCircuitRiders, AChairliftCarriesRidersOutAndBack) { ChairliftCarriesRidersOutAndBack(*this, 80000, 3); }

// Chairs too far apart for more than two of the four asked for to fit behind the start:
// the ride runs the two, spread along the cable, instead of stacking the others on the
// track's last point, where they never moved.
TEST_F(TrackCircuitRiders, ChairsTooFarApartRunThoseThatFit) { ChairliftCarriesRidersOutAndBack(*this, 120000, 2); }

// Four go-karts of ride type 51 race three laps with a guest in each: the race starts once
// all four are aboard, karts held up behind another change lane, the race ends with the
// first kart home and every driver gets out at the station and leaves by the exit.
TEST_F(TrackCircuitRiders, FourDriversRaceGoKartsThreeLaps) {
    vehicle_test_make_object(
        VEHICLE_ENTRY_FLAG_GO_KART | VEHICLE_ENTRY_FLAG_POWERED | VEHICLE_ENTRY_FLAG_TEST_ALL_NEARBY, 1, 90000);
    uint8_t* entry = g_VehicleTestObject + RIDE_OBJECT_VEHICLE_ENTRIES;
    entry[VEHICLE_ENTRY_POWERED_ACCELERATION] = 20;
    entry[VEHICLE_ENTRY_POWERED_TOP_SPEED] = 10;
    Ride* r = Create(51);
    ASSERT_NE(r, nullptr);
    r->m_Mode = 12;
    r->m_OperationOption = 3;
    r->m_ProposedNumTrains = 4;
    r->m_ProposedNumCarsPerTrain = 1;
    std::vector<int> types;
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < 8; ++i)
            types.push_back(side == 0 && i < 4 ? 1 : 0);
        types.push_back(16);
    }
    const TrackCursor at{64 * TILE, 64 * TILE, Ground() * 8, 0};
    ASSERT_EQ(Lay(types, at), at);
    ASSERT_TRUE(Doors(0, 62, 65, 3, 64, 65, 3));
    ASSERT_TRUE(Open());
    ASSERT_EQ(r->m_NumTrains, 4);
    Queue(0, 4);
    bool raced = false;
    bool race_over = false;
    int aboard_at_start = 0;
    bool changed_lane = false;
    int most_laps = 0;
    int overlaps = 0;  // ticks two racing karts stood on one spot
    HeadlessParkRun run;
    const bool ok = run.RunDays(24, [&](int, int) {
        Observe();
        const bool running = (r->m_Lifecycle & RIDE_LIFECYCLE_RACE_RUNNING) != 0;
        int aboard = 0;
        for (int t = 0; t < 4; ++t) {
            const Vehicle* kart = ride_get_train_head(*r, t);
            if (kart == nullptr)
                continue;
            aboard += kart->m_RiderCount;
            const SpriteRecord* a = reinterpret_cast<const SpriteRecord*>(kart);
            for (int u = 0; u < t; ++u)
                if (const Vehicle* other = ride_get_train_head(*r, u)) {
                    const SpriteRecord* b = reinterpret_cast<const SpriteRecord*>(other);
                    if (running && !race_over && a->m_X == b->m_X && a->m_Y == b->m_Y)
                        ++overlaps;
                }
            // The first race only: the one with the drivers aboard.
            if (!running || race_over)
                continue;
            changed_lane = changed_lane || kart->m_MotionKind == 7 || kart->m_MotionKind == 8;
        }
        if (running && !raced)
            aboard_at_start = aboard;
        raced = raced || running;
        if (raced && !running && !race_over) {
            race_over = true;
            for (int t = 0; t < 4; ++t)
                if (const Vehicle* kart = ride_get_train_head(*r, t))
                    most_laps = std::max<int>(most_laps, kart->m_LapCount);
        }
    });
    EXPECT_TRUE(ok) << run.Failure();
    Observe();
    ASSERT_TRUE(raced);
    EXPECT_TRUE(race_over);
    EXPECT_EQ(aboard_at_start, 4);
    EXPECT_GE(most_laps, 3);
    EXPECT_TRUE(changed_lane);
    EXPECT_EQ(overlaps, 0);
    for (const auto& [index, trip] : m_Trips) {
        SCOPED_TRACE(testing::Message() << "guest " << index);
        EXPECT_EQ(trip.m_Boarded, 0);
        EXPECT_EQ(trip.m_GotOut, 0);
        EXPECT_TRUE(trip.m_Left);
    }
    EXPECT_EQ(r->m_TotalCustomers, 4u);
}

// A mini golf course of ride type 67 with every hole (201 to 205) played by two pairs of
// guests: each train is a player and its ball with a guest in each; both pairs play the
// holes, putt at the end of each and come back to the tee, where the guests get out and
// leave by the exit.
TEST_F(TrackCircuitRiders, TwoPairsPlayTheGolfCourse) {
    vehicle_test_make_object(VEHICLE_ENTRY_FLAG_MINI_GOLF, 1, 40000, 2, 2);
    Ride* r = Create(67);
    ASSERT_NE(r, nullptr);
    r->m_ProposedNumTrains = 2;
    r->m_ProposedNumCarsPerTrain = 2;
    const std::vector<int> course = {1, 1, 1, 201, 202, 203, 51, 204, 0, 205, 204, 204, 205, 204, 51};
    const TrackCursor at{64 * TILE, 64 * TILE, Ground() * 8, 0};
    ASSERT_EQ(Lay(course, at), at);
    // The course lies on the +y side: the doors on the -y side, facing the tee.
    ASSERT_TRUE(Doors(0, 62, 63, 1, 64, 63, 1));
    ASSERT_TRUE(Open());
    ASSERT_EQ(r->m_NumTrains, 2);
    Queue(0, 4);
    // The holes each pair plays with its guests aboard, and those its player putts on: the
    // piece under it while it plays animation 3.
    std::map<int, std::set<int>> putts;
    std::map<int, std::set<int>> riders_on_holes;
    int shared_holds = 0;  // ticks both balls held one piece
    ASSERT_TRUE(Run(12, [&] {
        const Vehicle* balls[2] = {};
        for (int t = 0; t < r->m_NumTrains; ++t) {
            const Vehicle* player = ride_get_train_head(*r, t);
            if (player == nullptr)
                continue;
            const int type = player->m_TrackTypeDir >> 2;
            const Vehicle* ball = vehicle_get(player->m_NextCar);
            balls[t & 1] = ball && (ball->m_GolfFlags & GOLF_HOLDING) ? ball : nullptr;
            if (type >= 201 && type <= 205 && player->m_RiderCount + (ball ? ball->m_RiderCount : 0) > 0) {
                riders_on_holes[t].insert(type);
                if (player->m_GolfAnimation == 3 && (player->m_GolfFlags & GOLF_ANIMATING))
                    putts[t].insert(type);
            }
        }
        if (balls[0] && balls[1] && balls[0]->m_TrackX == balls[1]->m_TrackX &&
            balls[0]->m_TrackY == balls[1]->m_TrackY && balls[0]->m_TrackZ == balls[1]->m_TrackZ)
            ++shared_holds;
    }));
    EXPECT_EQ(shared_holds, 0) << "a hole is one pair's at a time";
    const std::set<int> holes = {201, 202, 203, 204, 205};
    for (int t = 0; t < 2; ++t) {
        EXPECT_EQ(riders_on_holes[t], holes) << "pair " << t;
        EXPECT_EQ(putts[t], holes) << "pair " << t;
    }
    for (const auto& [index, trip] : m_Trips) {
        SCOPED_TRACE(testing::Message() << "guest " << index);
        EXPECT_EQ(trip.m_Boarded, 0);
        EXPECT_EQ(trip.m_GotOut, 0);
        EXPECT_TRUE(trip.m_Left);
    }
    EXPECT_EQ(r->m_TotalCustomers, 4u);
}

}  // namespace
