/*
 * Steps single guests through their state handlers on small scenes: falling, sitting, using a bin,
 * buying, queuing, watching, being carried. A test writes the state fields directly, calls the
 * handler once or in a loop, and checks the new state together with what changed on the path, the
 * ride or the park. Guests start on tile (TX, TY). Map, sprites and park live in global state, so
 * table tests that would be disturbed by an earlier case reset the parts they use inside the loop.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/sprite.h"
#include "game/map/footpath.h"
#include "game/map/plugin.h"
#include "game/map/plugin_internal.h"
#include "game/map/plugin_types.h"
#include "game/map/tile_element.h"
#include "game/peeps/guest_states.h"
#include "game/peeps/peep_buy.h"
#include "game/peeps/peep_lost.h"
#include "game/peeps/peep_ride_visit.h"
#include "game/rides/ride_type_tables.h"
#include "tests/game/peeps/PeepTestSupport.h"
#include "text_ids.h"

namespace {

constexpr int TX = 40;
constexpr int TY = 40;
constexpr uint16_t ADDITION_BIN = 0x0001;
constexpr uint16_t ADDITION_BENCH = 0x0002;
constexpr uint16_t ADDITION_BREAKABLE = 0x0004;

struct GuestStates : PeepTest {
    void SetUp() override {
        PeepTest::SetUp();
        plugin_data_init();
    }
    void TearDown() override {
        plugin_data_init();
        PeepTest::TearDown();
    }
    // A path addition object in slot 0 with `flags`, placed on the path.
    static void AddAddition(TileElement* path, uint16_t flags) {
        // Table tests call this once per case, so the object data starts afresh before slot 0 is
        // filled again.
        plugin_data_init();
        const uint32_t length = OBJECT_RECORD_BYTES[OBJECT_TYPE_PATH_ADDITION];
        auto* data = static_cast<uint8_t*>(std::calloc(1, length));
        // Only the low byte is written. The three ADDITION_ bits fit in it, but a flag above 0xFF
        // would be lost.
        data[PATH_ADDITION_FLAGS] = uint8_t(flags);
        ObjectHeader header;
        header.m_Flags = OBJECT_TYPE_PATH_ADDITION;
        plugin_install_in_slot(OBJECT_TYPE_PATH_ADDITION, 0, data, length, header);
        // The path holds 1 for the object in slot 0, not the slot number itself.
        path_element_set_addition(path, 1);
    }
    // A guest that has just reached its destination on the path of (TX, TY).
    static Peep& Arriving() {
        // On such a guest a single peep_update_walking call is enough to reach the choice of a
        // bench, a bin or vandalism.
        Peep& p = AddGuest(TX, TY);
        p.m_DestTolerance = 2;
        p.m_StepBudget = 0;
        return p;
    }
};

// A guest up to 4 units below the surface still lands and is lifted to it; from 5 below it falls
// on, 2 units a call. With the surface at 112, a guest at 108 ends at 112 and one at 107 at 105.
TEST_F(GuestStates, LandingTolerance) {
    const int h = Ground() * 8;
    struct Case {
        int m_Z;
        bool m_Lands;
    };
    for (const Case& c : {Case{h, true}, Case{h - 4, true}, Case{h - 5, false}}) {
        SCOPED_TRACE(c.m_Z - h);
        Peep& p = AddGuest(TX, TY);
        p.m_State = PEEP_STATE_FALLING;
        sprite_move(peep_sprite(p), p.m_X, p.m_Y, c.m_Z);
        peep_update_falling(p);
        if (c.m_Lands) {
            EXPECT_EQ(p.m_State, PEEP_STATE_LANDED);
            EXPECT_EQ(p.m_Z, h);
            EXPECT_EQ(p.m_NextFlags, PEEP_NEXT_SURFACE);
            EXPECT_EQ(p.m_NextZ, Ground());
        } else {
            EXPECT_EQ(p.m_State, PEEP_STATE_FALLING);
            EXPECT_EQ(p.m_Z, c.m_Z - 2);
        }
    }
}

TEST_F(GuestStates, LandsOnAPathWithinItsBand) {
    AddPath(TX, TY, 0b0101);
    Peep& p = AddGuest(TX, TY);
    p.m_State = PEEP_STATE_FALLING;
    sprite_move(peep_sprite(p), p.m_X, p.m_Y, Ground() * 8 - 4);
    peep_update_falling(p);
    EXPECT_EQ(p.m_State, PEEP_STATE_LANDED);
    // Zero here tells a path from bare ground, for which the landing test above expects
    // PEEP_NEXT_SURFACE.
    EXPECT_EQ(p.m_NextFlags, 0);
    // Landing takes a step of its own: the falling handler only sets LANDED, and this call sets
    // the guest walking.
    peep_update_landed(p);
    EXPECT_EQ(p.m_State, PEEP_STATE_WALKING);
    EXPECT_EQ(p.m_DestTolerance, 10);
}

TEST_F(GuestStates, FallingWithNothingBelowLeavesThePark) {
    Peep& p = AddGuest(TX, TY);
    p.m_State = PEEP_STATE_FALLING;
    // Set by hand so that the removal has a guest to take off the count.
    g_GameState.m_Park.m_GuestsInPark = 1;
    // Height 1 is under the ground and less than one fall step of 2 above zero, so nothing is left
    // to land on.
    sprite_move(peep_sprite(p), p.m_X, p.m_Y, 1);
    peep_update_falling(p);
    // The removed guest's record can still be read; that it is gone shows in the list it belongs
    // to.
    EXPECT_NE(p.m_List, SPRITE_LIST_PEOPLE);
    EXPECT_EQ(g_GameState.m_Park.m_GuestsInPark, 0);
}

TEST_F(GuestStates, BenchSidesSeatTwoThenNoMore) {
    // Connected on three sides: only side 3 is free for a bench.
    TileElement* path = AddPath(TX, TY, 0b0111);
    AddAddition(path, ADDITION_BENCH);
    int seats = 0;
    // Guests from earlier rounds stay seated, which is why the third finds both places taken.
    for (int i = 0; i < 3; ++i) {
        Peep& p = Arriving();
        p.m_Energy = 40;
        peep_update_walking(p);
        if (i < 2) {
            ASSERT_EQ(p.m_State, PEEP_STATE_SITTING) << i;
            // While sitting, the low two bits of m_StateVar are the side and bit 2 is the place on
            // the bench: 3 is side 3, place 0, and 7 is side 3, place 1.
            EXPECT_EQ(p.m_StateVar & 3, 3);
            seats |= 1 << ((p.m_StateVar >> 2) & 1);
            EXPECT_EQ(p.m_DestTolerance, 3);
        } else {
            EXPECT_EQ(p.m_State, PEEP_STATE_WALKING);
        }
    }
    // Each place sets its own bit, 1 or 2, so 3 means the two guests took different places.
    EXPECT_EQ(seats, 3);
}

// Path, energy and arrival match the bench test above, where guests do sit, so a refusal here
// comes from the state of the bench.
TEST_F(GuestStates, BrokenOrGhostBenchesSeatNobody) {
    for (int broken = 0; broken < 2; ++broken) {
        map_init();
        SetUpOwnership();
        TileElement* path = AddPath(TX, TY, 0b0111);
        AddAddition(path, ADDITION_BENCH);
        if (broken)
            path_element_set_addition_broken(path, true);
        else
            path_element_set_addition_ghost(path, true);
        Peep& p = Arriving();
        p.m_Energy = 40;
        peep_update_walking(p);
        EXPECT_NE(p.m_State, PEEP_STATE_SITTING);
    }
}

TEST_F(GuestStates, BinCapacity) {
    struct Case {
        int m_Capacity;
        uint32_t m_Tick;
        int m_Litter;
        int m_Left;
    };
    // Two containers are thrown away in each case. At ticks 8 and 16 each one that fits uses up a
    // unit of room: 3 leaves 1, while 1 takes the first and drops the second as litter. At tick 9
    // they use none, so room for 1 holds both and stays 1.
    const Case cases[] = {{0, 8, 2, 0}, {1, 8, 1, 0}, {1, 9, 0, 1}, {3, 16, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Capacity << " at " << c.m_Tick);
        sprite_pool_reset();
        map_init();
        SetUpOwnership();
        TileElement* path = AddPath(TX, TY, 0b0111);
        AddAddition(path, ADDITION_BIN);
        // Two bits per side, side 0 lowest. 0xFC gives sides 1 to 3 full room, so a handler that
        // used the wrong side would show in the last check.
        path_element_set_addition_status(path, 0xFC | c.m_Capacity);
        g_GameState.m_Park.m_ScenarioTicks = c.m_Tick;
        Peep& p = AddGuest(TX, TY);
        p.m_State = PEEP_STATE_USING_BIN;
        p.m_SubState = 1;
        // Side 0, the one whose room the case sets.
        p.m_StateVar = 0;
        peep_set_item(p, 10, true);
        peep_set_item(p, 11, true);
        peep_update_using_bin(p);
        EXPECT_EQ(p.m_State, PEEP_STATE_LANDED);
        // Both containers leave the guest whether they went into the bin or onto the ground.
        EXPECT_EQ(p.m_ItemsLow & PEEP_ITEMS_CONTAINER_LOW, 0u);
        EXPECT_EQ(sprite_list_count(SPRITE_LIST_LITTER), c.m_Litter);
        EXPECT_EQ(path_element_get_addition_status(path) & 3, c.m_Left);
        EXPECT_EQ(path_element_get_addition_status(path) & 0xFC, 0xFC);
    }
}

// The path joins on sides 0 and 2, so a bin can stand only on 1 and 3. With side 1 full the guest
// must pick 3, and its destination is that side's offset added to the tile corner.
TEST_F(GuestStates, GuestWithAContainerGoesToAFreeBinSide) {
    TileElement* path = AddPath(TX, TY, 0b0101);
    AddAddition(path, ADDITION_BIN);
    // Side 1 is full (0), side 3 has room.
    path_element_set_addition_status(path, 0b11000000);
    Peep& p = Arriving();
    peep_set_item(p, 12, true);
    peep_update_walking(p);
    ASSERT_EQ(p.m_State, PEEP_STATE_USING_BIN);
    EXPECT_EQ(p.m_StateVar, 3);
    EXPECT_EQ(p.m_DestX, TX * 32 + g_PeepBinPositions[3].m_X);
    EXPECT_EQ(p.m_DestY, TY * 32 + g_PeepBinPositions[3].m_Y);
}

TEST_F(GuestStates, CashMachineRefusedBeforeOnlyCountsAVisitFor720Ticks) {
    TestRide wanted;
    wanted.m_Type = 45;
    Ride& ride = park_test_add_ride(0, wanted);
    AddPath(TX, TY, 0b0101);
    Peep& p = AddGuest(TX, TY);
    p.m_Energy = 0;  // no state handler from the tick below
    p.m_State = PEEP_STATE_BUYING;
    p.m_SubState = 0;
    p.m_CurrentRide = 0;
    p.m_PreviousRide = 0;
    // One tick short of the limit, so the single guest_update_tick below makes the guest forget
    // the machine.
    p.m_PreviousRideTimer = 719;
    peep_update_buying(p);
    EXPECT_EQ(p.m_PreviousRideTimer, 719);
    // The visit is counted although the machine is not asked; the untouched timer above shows that
    // no new refusal was noted.
    EXPECT_EQ(ride.m_PopularityTimeout, 1);
    EXPECT_EQ(p.m_SubState, 1);
    guest_update_tick(p);
    EXPECT_EQ(p.m_PreviousRide, RIDE_INDEX_NONE);
    // Back to the step that asks the machine. Sub state 1 is the step that walks away, as the last
    // call shows.
    p.m_SubState = 0;
    peep_update_buying(p);
    // Asked this time, refused by the machine: remembered afresh.
    EXPECT_EQ(p.m_PreviousRide, 0);
    EXPECT_EQ(p.m_PreviousRideTimer, 0);
    EXPECT_EQ(ride.m_PopularityTimeout, 2);
    peep_update_buying(p);
    EXPECT_EQ(p.m_State, PEEP_STATE_WALKING);
}

// Each sale and toilet visit forgets the need it served: hungry 20, thirsty 21, toilet 22,
// out of cash 169; the other needs stay.
TEST_F(GuestStates, AServedNeedIsForgottenAndTheOthersStay) {
    // Finds the first ride type with one flag and without the other, so that the food case cannot
    // also serve thirst, nor the drink case hunger. With no match it gives RIDE_TYPE_NONE, which
    // the loop below refuses before adding a ride.
    const auto type_with = [](uint32_t wanted, uint32_t unwanted) {
        for (int t = 0; t < RIDE_TYPE_COUNT; ++t)
            if (ride_type_has_flags(t, wanted) && !ride_type_has_flags(t, unwanted))
                return uint8_t(t);
        return uint8_t(RIDE_TYPE_NONE);
    };
    struct Case {
        const char* m_What;
        uint8_t m_Type;
        uint8_t m_Item;
        uint8_t m_Need;
    };
    const Case CASES[] = {
        {"food", type_with(RIDE_TYPE_FLAG_SELLS_FOOD, RIDE_TYPE_FLAG_SELLS_DRINKS), 6, 20},
        {"drink", type_with(RIDE_TYPE_FLAG_SELLS_DRINKS, RIDE_TYPE_FLAG_SELLS_FOOD), 5, 21},
        {"toilet", 36, SHOP_ITEM_NONE, 22},
        {"cash", 45, SHOP_ITEM_NONE, 169},
    };
    const uint8_t NEEDS[] = {20, 21, 22, 169};
    AddPath(TX, TY, 0b0101);
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        ASSERT_NE(c.m_Type, RIDE_TYPE_NONE);
        park_test_ride_objects().Set(0, 0, 0, c.m_Item);
        TestRide wanted;
        wanted.m_Type = c.m_Type;
        wanted.m_Object = 0;
        park_test_add_ride(0, wanted);
        Peep& p = AddGuest(TX, TY);
        p.m_CurrentRide = 0;
        p.m_PreviousRide = RIDE_INDEX_NONE;
        p.m_Hunger = 50;
        p.m_Thirst = 50;
        p.m_Happiness = 255;
        p.m_Energy = 100;
        p.m_Cash = 100;
        // The four needs fill the first four slots and the rest are empty, so each case starts
        // with every need present.
        for (int i = 0; i < PEEP_THOUGHT_SLOTS; ++i)
            p.m_Thoughts[i] = {i < 4 ? NEEDS[i] : uint8_t(PEEP_THOUGHT_NONE), 255, 0, 0};
        // A toilet is served through the ride visit handler, while shops and the cash machine go
        // through the buying handler.
        if (c.m_Type == 36) {
            p.m_State = PEEP_STATE_ENTERING_RIDE;
            p.m_SubState = 20;  // inside
            p.m_Toilet = 0;
            peep_update_ride_visit(p);
        } else {
            p.m_State = PEEP_STATE_BUYING;
            p.m_SubState = 0;
            peep_update_buying(p);
        }
        for (const uint8_t need : NEEDS) {
            bool held = false;
            // Looks through every slot, so the result does not depend on where a thought has moved
            // to.
            for (const PeepThought& t : p.m_Thoughts)
                held = held || t.m_Type == need;
            EXPECT_EQ(held, need != c.m_Need) << int(need);
        }
        // Removes this case's guest before the next case adds its own.
        sprite_pool_reset();
    }
}

TEST_F(GuestStates, SecurityGuardWithANearYStopsVandalism) {
    struct Case {
        bool m_Guard;
        int m_Dy;
        bool m_Broken;
    };
    // The guard's reach is below 224 units, seven tiles of 32, in either direction along y: 223
    // and -100 stop the guest, 224 does not.
    const Case cases[] = {{false, 0, true}, {true, 223, false}, {true, -100, false}, {true, 224, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Dy);
        sprite_pool_reset();
        map_init();
        SetUpOwnership();
        TileElement* path = AddPath(TX, TY, 0b0101);
        AddAddition(path, ADDITION_BREAKABLE);
        Peep& p = Arriving();
        p.m_PeepFlags |= PEEP_FLAG_ANGRY;
        if (c.m_Guard) {
            SpriteRecord* guard = park_test_add_staff(2);
            // Far off in x: only y counts.
            sprite_move(guard, 5 * 32, p.m_Y + c.m_Dy, p.m_Z);
        }
        peep_update_walking(p);
        EXPECT_EQ(path_element_is_addition_broken(path), c.m_Broken);
        // Breaking something sets the timer to 16; a guest who was stopped keeps it at 0.
        EXPECT_EQ(p.m_AngryTimer, c.m_Broken ? 16 : 0);
    }
}

TEST_F(GuestStates, QueuingGuestLeavesAClosedRideAndBoardsAtTheFront) {
    struct Case {
        const char* m_Name;
        uint8_t m_Status;
        uint16_t m_ClosingWord;
        uint8_t m_SubState;
        bool m_Alone;
        uint8_t m_State;
    };
    const Case cases[] = {
        {"closed", RIDE_STATUS_CLOSED, 0, PEEP_RIDE_SUB_STATE_QUEUE_END, true, PEEP_STATE_LANDED},
        {"closing", RIDE_STATUS_OPEN, 5, PEEP_RIDE_SUB_STATE_QUEUE_END, true, PEEP_STATE_LANDED},
        {"at the front", RIDE_STATUS_OPEN, 0, 0, true, PEEP_STATE_QUEUING_FRONT},
        {"at the end behind another", RIDE_STATUS_OPEN, 0, 0, false, PEEP_STATE_LANDED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        sprite_pool_reset();
        TestRide wanted;
        wanted.m_Status = c.m_Status;
        Ride& ride = park_test_add_ride(0, wanted);
        // A value other than zero here makes the guest leave as if the ride were closed, although
        // its status still says open.
        ride.m_VehicleChangeTimer = c.m_ClosingWord;
        AddPath(TX, TY, 0b0101);
        Peep& p = AddGuest(TX, TY);
        p.m_State = PEEP_STATE_QUEUING;
        p.m_SubState = c.m_SubState;
        p.m_CurrentRide = 0;
        p.m_CurrentStation = 0;
        // Also the expected tail once the guest has left: the guest ahead, or no one when it
        // queued alone.
        uint16_t ahead = SPRITE_INDEX_NONE;
        if (!c.m_Alone)
            ahead = AddGuest(TX, TY).m_Index;
        // The queue is linked from back to front: the ride names the last guest, and each guest
        // names the one ahead of it.
        p.m_NextInQueue = ahead;
        ride.m_LastGuestInQueue[0] = p.m_Index;
        ride.m_QueueLengths[0] = c.m_Alone ? 1 : 2;
        peep_update_queuing(p);
        EXPECT_EQ(p.m_State, c.m_State);
        if (c.m_State == PEEP_STATE_LANDED) {
            EXPECT_EQ(ride.m_LastGuestInQueue[0], ahead);
            EXPECT_EQ(ride.m_QueueLengths[0], c.m_Alone ? 0 : 1);
        }
    }
}

TEST_F(GuestStates, QueueRemovalStopsOnABrokenChain) {
    TestRide wanted;
    Ride& ride = park_test_add_ride(0, wanted);
    Peep& a = AddGuest(TX, TY);
    Peep& b = AddGuest(TX, TY);
    Peep& lost = AddGuest(TX, TY);
    for (Peep* q : {&a, &b, &lost}) {
        q->m_CurrentRide = 0;
        q->m_CurrentStation = 0;
    }
    // A chain from a damaged file that loops and never reaches `lost`.
    a.m_NextInQueue = b.m_Index;
    b.m_NextInQueue = a.m_Index;
    ride.m_LastGuestInQueue[0] = a.m_Index;
    ride.m_QueueLengths[0] = 3;
    // The walk along the chain has to give up by itself, since a and b point at each other for
    // ever. The guest still comes off the length, 3 to 2, and the links it was not found in stay
    // as they were.
    peep_remove_from_queue(lost);
    EXPECT_EQ(ride.m_QueueLengths[0], 2);
    EXPECT_EQ(a.m_NextInQueue, b.m_Index);
    EXPECT_EQ(b.m_NextInQueue, a.m_Index);
}

// The front guest has no one ahead, but the one behind points at it. Removal must clear that link,
// or it would name a guest who is gone, while the tail stays the same.
TEST_F(GuestStates, AGuestRemovedAtTheQueueFrontLeavesTheChain) {
    TestRide wanted;
    Ride& ride = park_test_add_ride(0, wanted);
    Peep& front = AddGuest(TX, TY);
    Peep& behind = AddGuest(TX, TY);
    for (Peep* q : {&front, &behind}) {
        q->m_CurrentRide = 0;
        q->m_CurrentStation = 0;
    }
    front.m_State = PEEP_STATE_QUEUING_FRONT;
    front.m_SubState = 0;
    front.m_NextInQueue = SPRITE_INDEX_NONE;
    behind.m_State = PEEP_STATE_QUEUING;
    behind.m_NextInQueue = front.m_Index;
    ride.m_LastGuestInQueue[0] = behind.m_Index;
    ride.m_QueueLengths[0] = 2;
    peep_remove(front);
    EXPECT_EQ(behind.m_NextInQueue, SPRITE_INDEX_NONE);
    EXPECT_EQ(ride.m_LastGuestInQueue[0], behind.m_Index);
    EXPECT_EQ(ride.m_QueueLengths[0], 1);
    // The only one in the queue, at its front: the queue is empty.
    behind.m_State = PEEP_STATE_QUEUING_FRONT;
    behind.m_SubState = 0;
    // Front and tail are now the same guest, so the ride's own link has to be cleared too.
    peep_remove(behind);
    EXPECT_EQ(ride.m_LastGuestInQueue[0], SPRITE_INDEX_NONE);
    EXPECT_EQ(ride.m_QueueLengths[0], 0);
}

TEST_F(GuestStates, GuestFallingIntoWaterDrowns) {
    // Loaded beforehand because the test reads the resulting news item at its end.
    park_test_load_texts({TEXT_NEWS_GUEST_DROWNED});
    TileElement* surface = map_get_surface_element_at(TX * 32, TY * 32);
    // Water is set in steps of 16 units, ground in steps of 8. Ground at 14 gives (112 + 32) / 16
    // = 9, a water surface at 144.
    const int water = (Ground() * 8 + 32) / 16;
    surface_element_set_water_level(surface, water);
    Peep& p = AddGuest(TX, TY);
    p.m_State = PEEP_STATE_FALLING;
    g_GameState.m_Park.m_GuestsInPark = 1;
    g_GameState.m_Park.m_RatingPenalty = 990;
    // Starts 10 units under the water surface; the first call lifts the guest to it and starts the
    // drowning action.
    sprite_move(peep_sprite(p), p.m_X, p.m_Y, water * 16 - 10);
    peep_update_falling(p);
    EXPECT_EQ(p.m_Z, water * 16);
    EXPECT_EQ(p.m_Action, 11);
    EXPECT_EQ(p.m_Thoughts[0].m_Type, 15);
    // Drowning takes several calls. The limit of 200 turns a guest who never goes into a failed
    // check instead of an endless loop.
    for (int i = 0; i < 200 && p.m_List == SPRITE_LIST_PEOPLE; ++i)
        peep_update_falling(p);
    EXPECT_NE(p.m_List, SPRITE_LIST_PEOPLE);
    EXPECT_EQ(g_GameState.m_Park.m_GuestsInPark, 0);
    EXPECT_EQ(g_GameState.m_Park.m_RatingPenalty, 1000);
    EXPECT_EQ(park_test_news_text(0), "T2347");
}

TEST_F(GuestStates, WalkerStopsToWatchARideBesideThePath) {
    TestRide wanted;
    wanted.m_Status = RIDE_STATUS_TESTING;  // not rated yet
    park_test_add_ride(0, wanted);
    TileElement* track = AddElement(TX + 1, TY, TILE_ELEMENT_KIND_TRACK);
    track_element_set_ride(track, 0);
    // Joined north and south only: west (nothing there) and east (the ride) are free.
    AddPath(TX, TY, 0b1010);
    Peep& p = AddGuest(TX, TY);
    p.m_Happiness = 200;
    // Watching starts on a small chance: try from the tile centre until it does.
    for (int i = 0; i < 2000 && p.m_State == PEEP_STATE_WALKING; ++i) {
        // Each try puts the guest and its destination back at the tile centre, because a walking
        // call that does not start watching may send it on.
        sprite_move(peep_sprite(p), TX * 32 + 16, TY * 32 + 16, p.m_Z);
        p.m_NextX = TX * 32;
        p.m_NextY = TY * 32;
        p.m_DestX = p.m_X;
        p.m_DestY = p.m_Y;
        p.m_DestTolerance = 2;
        peep_update_walking(p);
    }
    ASSERT_EQ(p.m_State, PEEP_STATE_WATCHING);
    // While watching, the low two bits of m_StateVar are the direction and the next two the spot:
    // 6 is direction 2, spot 1. The destination below is looked up with both.
    EXPECT_EQ(p.m_StateVar & 3, 2);
    EXPECT_EQ(p.m_CurrentRide, 0);
    // m_CurrentSeat holds the kind of sight while watching; a ride still being tested gives the
    // unrated one.
    EXPECT_EQ(p.m_CurrentSeat, PEEP_WATCH_UNRATED);
    EXPECT_EQ(p.m_Thoughts[0].m_Type, 170);
    const PeepTilePoint& spot = g_PeepWatchSpots[2][(p.m_StateVar >> 2) & 3];
    EXPECT_EQ(p.m_DestX, TX * 32 + spot.m_X);
    EXPECT_EQ(p.m_DestY, TY * 32 + spot.m_Y);
}

TEST_F(GuestStates, SittingGuestStandsUpWhenItsTimerRunsOut) {
    AddPath(TX, TY, 0b0111);
    Peep& p = AddGuest(TX, TY);
    p.m_State = PEEP_STATE_SITTING;
    p.m_SubState = 1;
    p.m_SpriteSet = 21;  // no idle actions
    p.m_Action = PEEP_ACTION_NONE_IDLE;
    // m_CurrentCar and m_CurrentSeat serve as the sitting timer here. Set to 2 and 0, it lets the
    // guest sit through the first update and stand up on the second.
    p.m_CurrentCar = 2;
    p.m_CurrentSeat = 0;
    peep_update_sitting(p);
    EXPECT_EQ(p.m_State, PEEP_STATE_SITTING);
    peep_update_sitting(p);
    EXPECT_EQ(p.m_State, PEEP_STATE_WALKING);
    EXPECT_EQ(p.m_DestTolerance, 5);
}

TEST_F(GuestStates, PickedUpGuestThinksAfterThirteenPeriods) {
    Peep& p = AddGuest(TX, TY);
    p.m_State = PEEP_STATE_PICKED_UP;
    p.m_SubState = 0;
    // The sub state goes up once in 32 ticks, so 13 * 32 = 416 ticks bring it to 13, where the
    // thought appears. The tick is set by hand because the test calls only this handler.
    for (uint32_t t = 1; t <= 13 * 32; ++t) {
        g_GameState.m_Park.m_ScenarioTicks = t;
        peep_update_picked(p);
    }
    EXPECT_EQ(p.m_SubState, 13);
    EXPECT_EQ(p.m_Thoughts[0].m_Type, 168);
}

TEST_F(GuestStates, ContainerLitterTypes) {
    // Pairs of item and expected litter type. The ten containers map to 2 up to 11, while item 5,
    // the drink sold in the needs test, gives 0.
    const int table[][2] = {{10, 2}, {11, 3}, {12, 4},  {23, 5},  {26, 6}, {27, 7},
                            {49, 8}, {50, 9}, {51, 10}, {53, 11}, {5, 0}};
    for (const auto& row : table)
        EXPECT_EQ(peep_container_litter_type(row[0]), row[1]) << row[0];
}

}  // namespace
