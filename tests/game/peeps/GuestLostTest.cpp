/*
 * Runs the lost, give-up and leaving checks on one guest over hundreds of calls and compares the
 * call numbers at which thoughts appear. Other tests build a path, a track and a wall to see what
 * a guest finds to watch, or change a path under seated and watching guests. An observer installed
 * in SetUp files each trail thought under the number in s_Call, which CallsThinking advances and
 * then filters. Both globals outlive a test, so SetUp resets them and TearDown takes the observer
 * off again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/core/GameState.h"
#include "game/map/plugin.h"
#include "game/map/plugin_internal.h"
#include "game/map/plugin_types.h"
#include "game/map/tile_element.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_lost.h"
#include "tests/game/peeps/PeepTestSupport.h"

namespace {

constexpr int TX = 40;
constexpr int TY = 40;
// Observer event types from here up are thoughts, numbered from this base: type 78 is thought 16.
constexpr int TRAIL_THOUGHT = 62;

// Call and thought packed in one number: thought 16 on call 507 is stored as 507016, so thought
// numbers must stay below 1000.
std::vector<int> s_Thoughts;
int s_Call;

void record(const Peep&, int type, int) {
    if (type >= TRAIL_THOUGHT)
        s_Thoughts.push_back(s_Call * 1000 + (type - TRAIL_THOUGHT));
}

struct GuestLost : PeepTest {
    void SetUp() override {
        PeepTest::SetUp();
        plugin_data_init();
        s_Thoughts.clear();
        s_Call = 0;
        guest_trail_set_event_observer(record);
    }
    void TearDown() override {
        guest_trail_set_event_observer(nullptr);
        plugin_data_init();
        PeepTest::TearDown();
    }
    // Runs `check` `calls` times; the calls (numbered from 1) that gave `thought`.
    template <typename Check>
    static std::vector<int> CallsThinking(Check check, int calls, int thought) {
        // The record is not cleared here, so a second run within one test would also report the
        // calls of the first.
        std::vector<int> at;
        // The global itself is the loop counter, because record and the checking lambdas read the
        // current call number from it.
        for (s_Call = 1; s_Call <= calls; ++s_Call)
            check();
        for (int t : s_Thoughts)
            if (t % 1000 == thought)
                at.push_back(t / 1000);
        return at;
    }
    static void AddWall(int tx, int ty, int edge, uint8_t flags_a) {
        // All bytes but the flags and the height stay zero from calloc. The object sits in slot 0,
        // which the wall element then names.
        const uint32_t length = OBJECT_RECORD_BYTES[OBJECT_TYPE_WALL];
        auto* data = static_cast<uint8_t*>(std::calloc(1, length));
        data[WALL_FLAGS] = flags_a;
        data[WALL_HEIGHT] = 4;
        ObjectHeader header;
        header.m_Flags = OBJECT_TYPE_WALL;
        plugin_install_in_slot(OBJECT_TYPE_WALL, 0, data, length, header);
        TileElement* wall = AddElement(tx, ty, TILE_ELEMENT_KIND_WALL);
        tile_element_set_quarters(wall, 0);
        wall_element_set_edge(wall, edge);
        wall_element_set_slot(wall, 0);
    }
    // A ride whose track stands on the tile east of the guest.
    static Ride& TrackEast(uint16_t excitement, uint8_t status, uint32_t lifecycle = 0) {
        // Track and ride share index 0, so a successful search must report ride 0. The tile at TX
        // + 1 is the one seen when looking in direction 2.
        TestRide wanted;
        wanted.m_Type = 0;
        wanted.m_Excitement = excitement;
        wanted.m_Status = status;
        wanted.m_Lifecycle = lifecycle;
        Ride& ride = park_test_add_ride(0, wanted);
        TileElement* track = AddElement(TX + 1, TY, TILE_ELEMENT_KIND_TRACK);
        track_element_set_ride(track, 0);
        return ride;
    }
};

// The flag makes the guest think it without any count, and even with one ride in use, which keeps
// an ordinary guest from ever getting lost below.
TEST_F(GuestLost, AlwaysLostGuestThinksItAtEveryCall) {
    Peep& p = AddGuest(TX, TY);
    p.m_PeepFlags |= PEEP_FLAG_LOST;
    g_GameState.m_Park.m_GuestValues.m_RidesInUse = 1;
    const auto at = CallsThinking([&] { peep_check_lost(p); }, 3, 16);
    EXPECT_EQ(at, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p.m_HappinessTarget, 0);
}

TEST_F(GuestLost, LostCountsEverySecondCall) {
    Peep& p = AddGuest(TX, TY);
    g_GameState.m_Park.m_GuestValues.m_RidesInUse = 2;
    // The run ends exactly on the second expected thought: 24 further steps at two calls each take
    // 507 to 555.
    const auto at = CallsThinking([&] { peep_check_lost(p); }, 507 + 2 * 24, 16);
    // The count moves on the odd calls: its 254th step is call 507.
    EXPECT_EQ(at, (std::vector<int>{507, 555}));
}

TEST_F(GuestLost, NobodyGetsLostInAParkWithOneRide) {
    Peep& p = AddGuest(TX, TY);
    g_GameState.m_Park.m_GuestValues.m_RidesInUse = 1;
    // 600 calls go past both 507 and 555, where a park with two rides gives the thought.
    EXPECT_TRUE(CallsThinking([&] { peep_check_lost(p); }, 600, 16).empty());
}

TEST_F(GuestLost, GivingUpTheTargetRide) {
    Peep& p = AddGuest(TX, TY);
    p.m_TargetRide = 3;
    p.m_TargetTimer = 200;
    p.m_HappinessTarget = 200;
    int gave_up = 0;
    const auto at = CallsThinking(
        [&] {
            peep_check_target_timeout(p);
            // The target stays empty once dropped, so only the first such call is kept.
            if (gave_up == 0 && p.m_TargetRide == RIDE_INDEX_NONE)
                gave_up = s_Call;
        },
        220, 23);
    // The thought comes when 60 and 30 calls are left.
    EXPECT_EQ(at, (std::vector<int>{141, 171}));
    // The timer of 200 runs out on call 200. The 20 calls after it show that no thought follows
    // once the target is gone.
    EXPECT_EQ(gave_up, 200);
    EXPECT_EQ(p.m_HappinessTarget, 140);
}

TEST_F(GuestLost, FailingToLeave) {
    Peep& p = AddGuest(TX, TY);
    p.m_PeepFlags |= PEEP_FLAG_LEAVING_PARK;
    p.m_TargetTimer = 24;
    p.m_HappinessTarget = 20;
    const auto at = CallsThinking([&] { peep_check_leaving_timeout(p); }, 24 + 180, 27);
    // The first thought comes when the timer of 24 runs out, the next ones 90 calls apart: 24,
    // 114, 204.
    EXPECT_EQ(at, (std::vector<int>{24, 114, 204}));
    EXPECT_EQ(p.m_HappinessTarget, 0);
}

TEST_F(GuestLost, WallsInFront) {
    struct Case {
        int m_Wall;  // -1 none, else its flags A
        int m_Found;
    };
    // A wall with flags 0 hides the ride, while one with 0x02 set lets the guest see it as if no
    // wall stood there.
    const Case cases[] = {{-1, 1}, {0, 0}, {0x02, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Wall);
        // Map and objects start afresh for each case, so the wall of one case cannot hide the ride
        // of the next.
        map_init();
        plugin_data_init();
        AddPath(TX, TY, 0b0101);
        TrackEast(500, RIDE_STATUS_OPEN);
        if (c.m_Wall >= 0)
            AddWall(TX, TY, 2, uint8_t(c.m_Wall));
        Peep& p = AddGuest(TX, TY);
        uint8_t ride = 0, kind = 0;
        EXPECT_EQ(peep_find_something_to_watch(p, 2, &ride, &kind), c.m_Found);
        if (c.m_Found) {
            EXPECT_EQ(ride, 0);
            EXPECT_EQ(kind, 0);
        }
    }
}

TEST_F(GuestLost, WhichRidesAreWatchable) {
    struct Case {
        uint16_t m_Excitement;
        uint8_t m_Status;
        uint32_t m_Lifecycle;
        int m_Found;
        uint8_t m_Kind;
    };
    // An unrated ride is worth watching while testing but not once open. A rated one must be open,
    // not broken down and exciting enough: 500 passes and 100 does not.
    const Case cases[] = {
        {RIDE_RATING_NONE, RIDE_STATUS_TESTING, 0, 1, PEEP_WATCH_UNRATED},
        {RIDE_RATING_NONE, RIDE_STATUS_OPEN, 0, 0, 0},
        {500, RIDE_STATUS_OPEN, 0, 1, 0},
        {500, RIDE_STATUS_OPEN, RIDE_LIFECYCLE_BROKEN_DOWN, 0, 0},
        {500, RIDE_STATUS_CLOSED, 0, 0, 0},
        {100, RIDE_STATUS_OPEN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Excitement << " status " << int(c.m_Status));
        map_init();
        AddPath(TX, TY, 0b0101);
        TrackEast(c.m_Excitement, c.m_Status, c.m_Lifecycle);
        Peep& p = AddGuest(TX, TY);
        // 99 is no expected answer, so a kind that was never written shows up.
        uint8_t ride = 99, kind = 99;
        EXPECT_EQ(peep_find_something_to_watch(p, 2, &ride, &kind), c.m_Found);
        if (c.m_Found) {
            EXPECT_EQ(kind, c.m_Kind);
        }
        // Looking the other way finds nothing.
        EXPECT_EQ(peep_find_something_to_watch(p, 0, &ride, &kind), 0);
    }
}

TEST_F(GuestLost, ChangedPathSendsSeatedAndWatchingGuestsWalking) {
    AddPath(TX, TY, 0b0101);
    Peep& sitting = AddGuest(TX, TY);
    Peep& watching = AddGuest(TX, TY);
    Peep& queuing = AddGuest(TX, TY);
    Peep& higher = AddGuest(TX, TY);
    sitting.m_State = PEEP_STATE_SITTING;
    watching.m_State = PEEP_STATE_WATCHING;
    queuing.m_State = PEEP_STATE_QUEUING;
    higher.m_State = PEEP_STATE_SITTING;
    // Same tile, but 16 units above the changed path: this guest must stay seated, so height
    // counts as well as position.
    sprite_move(peep_sprite(higher), higher.m_X, higher.m_Y, higher.m_Z + 16);
    // The point lies off the tile's corner, yet guests anywhere on the tile are reached and are
    // sent to its centre, x = 40 * 32 + 16 = 1296.
    peep_reset_seated_and_watching(TX * 32 + 5, TY * 32 + 7, Ground() * 8);
    EXPECT_EQ(sitting.m_State, PEEP_STATE_WALKING);
    EXPECT_EQ(watching.m_State, PEEP_STATE_WALKING);
    EXPECT_EQ(watching.m_DestX, TX * 32 + 16);
    EXPECT_EQ(watching.m_DestTolerance, 5);
    EXPECT_EQ(queuing.m_State, PEEP_STATE_QUEUING);
    EXPECT_EQ(higher.m_State, PEEP_STATE_SITTING);
}

}  // namespace
