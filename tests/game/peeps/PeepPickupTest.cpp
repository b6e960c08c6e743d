/*
 * Drives picking up, test-dropping, dropping and cancelling of a person and checks the record, the
 * hold and the map selection after each step. A lift takes the person off the map, a drop test
 * leaves a ghost where a drop would be accepted, and the drop then uses that place. The hold is
 * state outside the person's record, with 0xFFFF for nobody. The last tests cover loading, dumping
 * and saving while someone is lifted.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/map_selection.h"
#include "game/core/sprite.h"
#include "game/map/map_query.h"
#include "game/map/tile_element.h"
#include "game/peeps/peep_pickup.h"
#include "tests/game/peeps/PeepTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr int TX = 40;
constexpr int TY = 40;

struct PeepPickup : PeepTest {
    void SetUp() override {
        // The base lays out the map and people first; the hold is then cleared because it is
        // shared and could name a person of an earlier test.
        PeepTest::SetUp();
        peep_pickup_reset();
    }
    void TearDown() override {
        peep_pickup_reset();
        PeepTest::TearDown();
    }
    // The ghost exists only while the last tested place is acceptable, so its presence is the
    // answer and the coordinates are dropped.
    static bool DropValid() {
        int32_t x, y, z;
        return peep_pickup_get_ghost(&x, &y, &z) != nullptr;
    }
};

TEST_F(PeepPickup, DropTileTests) {
    struct Case {
        const char* m_Name;
        int m_Blocker;  // element kind placed at the drop height, -1 none
        int m_Flag;
        int m_ZOffset;      // added to the ground height when m_Flag is set
        uint16_t m_Reason;  // why the space is not clear, 0 when it is
        bool m_Valid;
    };
    // A footpath or raised land fails the clearance test and yet allows the drop, while scenery
    // refuses it. The raised corner needs the offset of -16: with the 16 added below, the test
    // then happens at the land's own height. The 0xFFFF reason means blocked, with the reason
    // itself left unchecked.
    const Case cases[] = {
        {"open ground", -1, 0, 0, 0, true},
        {"footpath in the way", TILE_ELEMENT_KIND_PATH, 0, 0, TEXT_FOOTPATH_IN_THE_WAY, true},
        {"land in the way (a raised corner)", -1, 1, -16, TEXT_LAND_IN_THE_WAY, true},
        {"scenery in the way", TILE_ELEMENT_KIND_SMALL_SCENERY, 0, 0, 0xFFFF, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        map_init();
        sprite_pool_reset();
        // A fresh map needs its ownership again, or the drop would be refused for the land and not
        // for the blocker.
        SetUpOwnership();
        Peep& p = AddGuest(TX, TY);
        peep_pickup_begin(p.m_Index);
        ASSERT_EQ(peep_pickup_held(), p.m_Index);
        if (c.m_Reason == TEXT_LAND_IN_THE_WAY)
            surface_element_set_slope(map_get_surface_element_at((TX + 2) * 32, TY * 32), 1);
        if (c.m_Blocker >= 0) {
            // Ground() + 2 is the height tested below with no offset, since 16 world units are two
            // path units; all four quarters are filled so nothing fits beside it.
            TileElement* e = AddElement(TX + 2, TY, c.m_Blocker, Ground() + 2);
            tile_element_set_quarters(e, 15);
        }
        const int d = Ground() * 8 + c.m_ZOffset + 16;
        // Cleared so that a reason from the case before cannot pass for this one's.
        g_GameCommandErrorReason = 0;
        const int clear = map_test_clearance_no_callback((TX + 2) * 32, TY * 32, d / 8, d / 8 + 1, 15);
        EXPECT_EQ(clear != 0, c.m_Reason == 0);
        if (c.m_Reason != 0 && c.m_Reason != 0xFFFF) {
            EXPECT_EQ(g_GameCommandErrorReason, c.m_Reason);
        }
        // The point lies 5 and 9 units inside the tile, and the selection must still start at the
        // tile's corner: 42 * 32 = 1344, not 1349.
        peep_pickup_test_drop(c.m_Flag, (TX + 2) * 32 + 5, TY * 32 + 9, Ground() * 8 + c.m_ZOffset);
        EXPECT_EQ(DropValid(), c.m_Valid);
        EXPECT_TRUE(g_MapSelection.m_Flags & MAP_SELECTION_FLAG_RECTANGLE);
        EXPECT_EQ(g_MapSelection.m_X1, (TX + 2) * 32);
        // Lets go before the next case resets the sprite pool under the held person.
        peep_pickup_cancel();
    }
}

TEST_F(PeepPickup, DropOutsideOwnedLandIsRefused) {
    Peep& p = AddGuest(TX, TY);
    peep_pickup_begin(p.m_Index);
    surface_element_set_ownership(map_get_surface_element_at((TX + 2) * 32, TY * 32), 0);
    peep_pickup_test_drop(0, (TX + 2) * 32, TY * 32, 0);
    EXPECT_FALSE(DropValid());
}

TEST_F(PeepPickup, SecondPickUpPutsTheFirstBack) {
    Peep& a = AddGuest(TX, TY);
    Peep& b = AddGuest(TX + 3, TY);
    // Kept before the lift, which overwrites the position in the record.
    const int16_t x = a.m_X, y = a.m_Y, z = a.m_Z;
    peep_pickup_begin(a.m_Index);
    EXPECT_EQ(a.m_State, PEEP_STATE_PICKED_UP);
    EXPECT_EQ(a.m_X, SPRITE_LOCATION_NULL);
    peep_pickup_begin(b.m_Index);
    EXPECT_EQ(peep_pickup_held(), b.m_Index);
    EXPECT_EQ(a.m_X, x);
    EXPECT_EQ(a.m_Y, y);
    EXPECT_EQ(a.m_Z, z);
    EXPECT_EQ(a.m_State, PEEP_STATE_FALLING);
    EXPECT_EQ(b.m_State, PEEP_STATE_PICKED_UP);
}

TEST_F(PeepPickup, StatesThatCannotBeLifted) {
    for (uint8_t state : {PEEP_STATE_ON_RIDE, PEEP_STATE_ENTERING_PARK, PEEP_STATE_BUYING, PEEP_STATE_LANDED}) {
        Peep& p = AddGuest(TX, TY);
        p.m_State = state;
        peep_pickup_begin(p.m_Index);
        // A refused lift leaves both the hold and the person's state as they were.
        EXPECT_EQ(peep_pickup_held(), 0xFFFF) << int(state);
        EXPECT_EQ(p.m_State, state);
    }
}

TEST_F(PeepPickup, LiftedFromAQueueIsOutOfIt) {
    TestRide wanted;
    Ride& ride = park_test_add_ride(0, wanted);
    Peep& front = AddGuest(TX, TY);
    Peep& p = AddGuest(TX + 1, TY);
    for (Peep* q : {&front, &p}) {
        q->m_State = PEEP_STATE_QUEUING;
        q->m_CurrentRide = 0;
        q->m_CurrentStation = 0;
    }
    // The queue is linked from its back: the ride names the last guest, and each guest names the
    // one ahead. Lifting the last must therefore make the front guest the last and shorten the
    // length from 2 to 1.
    p.m_NextInQueue = front.m_Index;
    ride.m_LastGuestInQueue[0] = p.m_Index;
    ride.m_QueueLengths[0] = 2;
    peep_pickup_begin(p.m_Index);
    EXPECT_EQ(ride.m_QueueLengths[0], 1);
    EXPECT_EQ(ride.m_LastGuestInQueue[0], front.m_Index);
    peep_pickup_cancel();
    EXPECT_EQ(p.m_State, PEEP_STATE_FALLING);
    // Putting the person back does not put them back in the queue, so the length stays at 1.
    EXPECT_EQ(ride.m_QueueLengths[0], 1);
}

TEST_F(PeepPickup, DropCostsTenHappinessTarget) {
    for (int start : {100, 5}) {
        Peep& p = AddGuest(TX, TY);
        p.m_HappinessTarget = uint8_t(start);
        peep_pickup_begin(p.m_Index);
        // Sets the place for the drop; peep_pickup_drop fails without an accepted one.
        peep_pickup_test_drop(0, (TX + 4) * 32, TY * 32, 0);
        PeepPickupDropResult result{};
        peep_pickup_drop(&result);
        EXPECT_EQ(result.m_Status, 1);
        // 100 falls to 90, while 5 stops at 0 instead of wrapping round in the unsigned byte.
        EXPECT_EQ(p.m_HappinessTarget, start > 10 ? start - 10 : 0);
        EXPECT_EQ(p.m_State, PEEP_STATE_FALLING);
        // People land in the middle of the tile, 44 * 32 + 16 = 1424, and start 16 units above the
        // ground to fall.
        EXPECT_EQ(p.m_X, (TX + 4) * 32 + 16);
        EXPECT_EQ(p.m_Z, Ground() * 8 + 16);
        EXPECT_EQ(peep_pickup_held(), 0xFFFF);
        EXPECT_FALSE(g_MapSelection.m_Flags & MAP_SELECTION_FLAG_RECTANGLE);
    }
    Peep& q = AddGuest(TX, TY);
    q.m_HappinessTarget = 100;
    peep_pickup_begin(q.m_Index);
    // Cancelling is free; only a completed drop costs happiness.
    peep_pickup_cancel();
    EXPECT_EQ(q.m_HappinessTarget, 100);
}

TEST_F(PeepPickup, FailedDropKeepsThePersonHeld) {
    park_test_load_texts({1925});
    Peep& p = AddGuest(TX, TY);
    PeepPickupDropResult nobody{};
    peep_pickup_drop(&nobody);
    EXPECT_EQ(nobody.m_Status, 0);
    EXPECT_EQ(std::string(nobody.m_Message), "T1925");
    peep_pickup_begin(p.m_Index);
    PeepPickupDropResult result{};
    // A value that is neither success nor failure, so the 0 below proves that the drop wrote the
    // status. No place was tested first, which is why it fails.
    result.m_Status = 7;
    peep_pickup_drop(&result);
    EXPECT_EQ(result.m_Status, 0);
    EXPECT_EQ(std::string(result.m_Message), "T1925");
    EXPECT_EQ(peep_pickup_held(), p.m_Index);
    EXPECT_EQ(p.m_State, PEEP_STATE_PICKED_UP);
}

TEST_F(PeepPickup, RemovedPersonIsNoLongerHeld) {
    Peep& p = AddGuest(TX, TY);
    peep_pickup_begin(p.m_Index);
    peep_remove(p);
    EXPECT_EQ(peep_pickup_held(), 0xFFFF);
}

}  // namespace

// Files never hold a person: after a load, one the file has lifted lands, falling, on its
// last tile, else at the first park entrance, else it goes.
TEST_F(PeepPickup, APersonLiftedInAFileIsPutDownAfterTheLoad) {
    struct Case {
        const char* m_What;
        bool m_OnTheMap;
        bool m_LastTile;
        bool m_Entrance;
        int m_X, m_Y;  // where it lands, world units; 0: removed
    };
    const Case cases[] = {
        {"off the map, its last tile", false, true, true, TX * 32 + 16, TY * 32 + 16},
        {"off the map, no last tile", false, false, true, 10 * 32 + 16, 12 * 32 + 16},
        {"off the map, nowhere to go", false, false, false, 0, 0},
        {"on the map", true, true, true, (TX + 1) * 32 + 5, TY * 32 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        sprite_pool_reset();
        // Every entrance is emptied first so that a case without one really has nowhere to go.
        for (ParkEntrance& e : g_GameState.m_Park.m_Head.m_Entrances)
            e.m_X = PARK_ENTRANCE_NONE;
        if (c.m_Entrance)
            g_GameState.m_Park.m_Head.m_Entrances[1] = {10 * 32, 12 * 32, int16_t(Ground() * 8), 0, 0};
        Peep& p = AddGuest(TX, TY);
        const uint16_t index = p.m_Index;
        // Set by hand, without peep_pickup_begin, so the record says lifted while nobody is held,
        // as after reading a file.
        p.m_State = PEEP_STATE_PICKED_UP;
        // Zero in both coordinates stands for no last tile.
        p.m_NextX = uint16_t(c.m_LastTile ? TX * 32 : 0);
        p.m_NextY = uint16_t(c.m_LastTile ? TY * 32 : 0);
        p.m_NextZ = uint8_t(Ground());
        sprite_move(peep_sprite(p), c.m_OnTheMap ? (TX + 1) * 32 + 5 : SPRITE_LOCATION_NULL,
                    c.m_OnTheMap ? TY * 32 + 5 : 0, Ground() * 8);
        LogCapture log;
        peep_pickup_after_load();
        EXPECT_EQ(log.Count("PeepPickup: person"), 1);
        // A removed person is looked up by the index kept earlier, since the record behind `p` no
        // longer belongs to anyone.
        if (c.m_X == 0) {
            EXPECT_EQ(peep_get(index), nullptr);
            continue;
        }
        ASSERT_NE(peep_get(index), nullptr);
        EXPECT_EQ(p.m_State, PEEP_STATE_FALLING);
        EXPECT_EQ(p.m_X, c.m_X);
        EXPECT_EQ(p.m_Y, c.m_Y);
        EXPECT_EQ(peep_pickup_held(), 0xFFFF);
    }
}

// A save cancels the hold; a dump keeps it for the game and puts the person back for the file.
TEST_F(PeepPickup, ADumpPutsTheHeldPersonBackOnlyForTheFile) {
    Peep& p = AddGuest(TX, TY);
    const int16_t x = p.m_X, y = p.m_Y, z = p.m_Z;
    peep_pickup_begin(p.m_Index);
    // A full copy of the lifted record, so the comparison after the dump covers every byte and not
    // just position and state.
    const SpriteRecord held = *peep_sprite(p);
    ASSERT_TRUE(peep_pickup_put_back_for_dump());
    EXPECT_EQ(p.m_State, PEEP_STATE_FALLING);
    EXPECT_EQ(p.m_X, x);
    EXPECT_EQ(p.m_Y, y);
    EXPECT_EQ(p.m_Z, z);
    peep_pickup_lift_after_dump(true);
    EXPECT_EQ(std::memcmp(peep_sprite(p), &held, sizeof(held)), 0);
    EXPECT_EQ(peep_pickup_held(), p.m_Index);
    EXPECT_TRUE(sprite_pool_check());

    peep_pickup_cancel_for_save();
    EXPECT_EQ(peep_pickup_held(), 0xFFFF);
    EXPECT_EQ(p.m_State, PEEP_STATE_FALLING);
    EXPECT_EQ(p.m_X, x);
    // With the hold cancelled there is nobody to put back, which the call reports as false.
    EXPECT_FALSE(peep_pickup_put_back_for_dump());
}
