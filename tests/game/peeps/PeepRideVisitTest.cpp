/*
 * Drives guests through a ride visit by calling peep_update_ride_visit step by step: from the
 * front of the queue over the platform to a seat, and out again through the exit, with walk-in
 * facilities, the slide and the maze as other routes. Many tests drop a guest straight into one
 * sub-state, set up just what that step reads, and check which state follows. Ride, car and guest
 * refer to each other by index and keep matching counts, so a test has to fill in both sides.
 * Unloading, crashes, the slide's progress and moving guests off a ride are covered too, because
 * they change the same counts and states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_ride_visit.h"
#include "game/rides/ride.h"
#include "game/rides/ride_commands.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_update.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_motion.h"
#include "game/rides/vehicle_status.h"
#include "tests/game/peeps/PeepTestSupport.h"

namespace {

constexpr int RIDE = 4;

// The station: start tile (10, 10), entrance (10, 11) and exit (12, 11), both facing it.
constexpr int STATION_X = 10;
constexpr int STATION_Y = 10;
constexpr int ENTRANCE_X = 10;
// Positions are in units of 32 to a tile with the middle at +16, so a guest in the middle of the
// exit tile has x = 12 * 32 + 16 = 400.
constexpr int EXIT_X = 12;
constexpr int SIDE_Y = 11;

struct PeepRideVisit : PeepTest {
    // Gives a ride without stations, trains or queues. The empty markers have to be written out,
    // because zero is a usable index or tile.
    static Ride& AddRide(uint8_t type) {
        TestRide t;
        t.m_Type = type;
        Ride& r = park_test_add_ride(RIDE, t);
        for (uint16_t& q : r.m_LastGuestInQueue)
            q = SPRITE_INDEX_NONE;
        for (uint16_t& train : r.m_Trains)
            train = 0xFFFF;
        for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
            // Tiles are packed with x in the low byte and y in the high byte, so zero would mean
            // tile (0, 0) and not an absent station.
            r.m_StationStarts[s] = RIDE_TILE_NONE;
            r.m_Entrances[s] = RIDE_TILE_NONE;
            r.m_Exits[s] = RIDE_TILE_NONE;
            r.m_TrainAtStation[s] = RIDE_TRAIN_NONE;
        }
        return r;
    }
    // A ride with the station, its entrance and exit, and one train of one car standing there.
    static Ride& AddStation(uint8_t type) {
        Ride& r = AddRide(type);
        const int g = Ground();
        r.m_StationHeights[0] = uint8_t(g);
        r.m_StationStarts[0] = uint16_t(STATION_X | STATION_Y << 8);
        r.m_Entrances[0] = uint16_t(ENTRANCE_X | SIDE_Y << 8);
        r.m_Exits[0] = uint16_t(EXIT_X | SIDE_Y << 8);
        // The ride's record and the map must agree: the same two tiles stored above get an
        // entrance element each, of kind 1 for the exit and 0 for the entrance, carrying the
        // ride's index.
        for (int x : {ENTRANCE_X, EXIT_X}) {
            TileElement* e = AddElement(x, SIDE_Y, TILE_ELEMENT_KIND_ENTRANCE, g);
            entrance_element_set_direction(e, 3);
            entrance_element_set_entrance_kind(e, x == EXIT_X ? 1 : 0);
            entrance_element_set_ride(e, RIDE);
        }
        return r;
    }
    // Builds a train of a single car and makes it the ride's train 0, waiting at station 0. A
    // second call for the same ride replaces that entry, so a test with two trains has to fill
    // m_Trains itself.
    static Vehicle& AddCar(Ride& r, uint8_t seats) {
        SpriteRecord* s = sprite_allocate(0);
        EXPECT_NE(s, nullptr);
        Vehicle* v = vehicle_of(s);
        // A sprite taken from the pool may still hold old contents. They are cleared first, before
        // any of the car's fields are written.
        std::memset(s->m_Body, 0, sizeof s->m_Body);
        v->m_Kind = SPRITE_KIND_VEHICLE;
        sprite_move_to_list(s, SPRITE_LIST_VEHICLES);
        v->m_Ride = RIDE;
        v->m_RideObject = RIDE_OBJECT_NONE;
        // No car follows in the train, while the ring of all cars on the ride closes on the car
        // itself.
        v->m_NextCar = 0xFFFF;
        v->m_PrevOnRide = sprite_index_of(s);
        v->m_NextOnRide = sprite_index_of(s);
        v->m_Status = 1;
        // The top bit of the seat count marks seats filled in pairs, so 0x80 | 2 is one pair and a
        // plain 2 is two single seats.
        v->m_SeatCount = seats;
        for (uint16_t& rider : v->m_Riders)
            rider = 0xFFFF;
        sprite_move(s, STATION_X * 32 + 16, STATION_Y * 32 + 16, Ground() * 8);
        r.m_Trains[0] = sprite_index_of(s);
        r.m_NumTrains = 1;
        r.m_TrainAtStation[0] = 0;
        return *v;
    }
    // A guest at the front of the station's queue, the only one in it.
    static Peep& AtFront(Ride& r) {
        Peep& p = AddGuest(ENTRANCE_X, SIDE_Y);
        p.m_State = PEEP_STATE_QUEUING_FRONT;
        p.m_SubState = 0;
        p.m_DestTolerance = 0;
        p.m_CurrentRide = RIDE;
        p.m_CurrentStation = 0;
        p.m_Cash = 500;
        // Being last in the queue and the only one in it go together: the station names this
        // guest, and the length is 1.
        r.m_LastGuestInQueue[0] = p.m_Index;
        r.m_QueueLengths[0] = 1;
        return p;
    }
    // Calls until the guest's sub-state is `sub` (at most `limit` calls); the calls made.
    static int UpdateUntil(Peep& p, uint8_t sub, int limit = 200) {
        int n = 0;
        // Reaching the limit is not reported as a failure, so a caller that depends on the
        // sub-state has to check it afterwards.
        while (p.m_SubState != sub && n < limit) {
            peep_update_ride_visit(p);
            ++n;
        }
        return n;
    }
    // Places the guest on the station's start tile in the given sub-state, as if the earlier steps
    // had been done. The ride itself is left to the test, which may omit it on purpose.
    static Peep& Visitor(uint8_t sub_state) {
        Peep& p = AddGuest(10, 10);
        p.m_State = PEEP_STATE_ENTERING_RIDE;
        p.m_SubState = sub_state;
        p.m_CurrentRide = RIDE;
        p.m_CurrentStation = 0;
        return p;
    }
};

// Type 48 keeps a guest while nausea is still high and type 36 until the need for a toilet is
// gone; each call inside lowers the value by one. The guest passes from sub-state 20, inside, to
// 21, on the way out, and gains 30 happiness.
TEST_F(PeepRideVisit, WalkInFacilitiesEndByTheirOwnRules) {
    struct Case {
        uint8_t m_Type;
        uint8_t m_Nausea;
        uint8_t m_Toilet;
        int m_CallsInside;  // calls that keep the guest inside
    };
    const Case cases[] = {
        {48, 37, 0, 1},  // 37 -> 36 stays, 36 -> 35 leaves
        {48, 35, 0, 0},
        {36, 0, 3, 3},  // 3, 2, 1 -> 0 stay; at 0 the guest leaves
        {36, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.m_Type) << " " << int(c.m_Nausea) << " " << int(c.m_Toilet));
        AddRide(c.m_Type);
        Peep& p = Visitor(20);
        p.m_Nausea = c.m_Nausea;
        p.m_NauseaTarget = c.m_Nausea;
        p.m_Toilet = c.m_Toilet;
        p.m_HappinessTarget = 100;
        // Each of these calls must leave the guest inside; the one after the loop must send it
        // out, which fixes the length of the stay exactly.
        for (int i = 0; i < c.m_CallsInside; ++i) {
            peep_update_ride_visit(p);
            EXPECT_EQ(p.m_SubState, 20);
        }
        peep_update_ride_visit(p);
        EXPECT_EQ(p.m_SubState, 21);
        EXPECT_EQ(p.m_HappinessTarget, 130);
        if (c.m_Type == 48) {
            // A bound is enough, since the second row starts at 35, already below it.
            EXPECT_LT(p.m_Nausea, 36);
        } else {
            EXPECT_EQ(p.m_Toilet, 0);
        }
        // Back on its path tile the guest walks on and the facility counts it.
        peep_update_ride_visit(p);
        EXPECT_EQ(p.m_State, PEEP_STATE_WALKING);
        EXPECT_EQ(g_GameState.m_Park.m_Rides[RIDE].m_PeriodCustomers, 1);
        peep_remove(p);
    }
}

TEST_F(PeepRideVisit, GoingOutThroughTheExitCountsACustomer) {
    Ride& r = AddRide(0);
    Peep& p = Visitor(18);
    p.m_State = PEEP_STATE_LEAVING_RIDE;
    // The goal is four units away, so the guest needs a few calls to walk there; the loop below
    // allows ten and then lets the checks fail.
    p.m_DestX = int16_t(p.m_X + 4);
    p.m_DestY = p.m_Y;
    p.m_DestTolerance = 0;
    for (int i = 0; i < 10 && p.m_State == PEEP_STATE_LEAVING_RIDE; ++i)
        peep_update_ride_visit(p);
    // Guests come off a ride in the falling state even where a path lies at their feet, so this is
    // the normal end of a visit.
    EXPECT_EQ(p.m_State, PEEP_STATE_FALLING);
    EXPECT_EQ(r.m_TotalCustomers, 1u);
    EXPECT_EQ(p.m_LastEntranceRide, RIDE_INDEX_NONE);
}

// The customers of a period make the ride window's customers and income an hour and the park
// value: a guest getting on a car, or onto a ride without vehicles, is one of them.
TEST_F(PeepRideVisit, GettingOnCountsACustomerOfThePeriod) {
    for (const bool car : {true, false}) {
        SCOPED_TRACE(car ? "a car" : "a maze");
        Ride& r = AddStation(car ? 0 : 20);
        if (car)
            AddCar(r, 4);
        else
            r.m_OperationOption = 4;  // guests in the maze at once
        Peep& p = AtFront(r);
        // The two routes count at different points: with a car the guest becomes a rider, in the
        // maze it reaches sub-state 17, the wandering. The cap of 400 calls turns a guest who gets
        // stuck into a failed check.
        for (int i = 0; i < 400 && p.m_State != PEEP_STATE_ON_RIDE && p.m_SubState != 17; ++i)
            peep_update_ride_visit(p);
        EXPECT_TRUE(car ? p.m_State == PEEP_STATE_ON_RIDE : p.m_SubState == 17);
        EXPECT_EQ(r.m_PeriodCustomers, 1);
        // Both rounds use the same ride slot and tiles, so the guest and car of the first must be
        // gone before the second begins.
        sprite_pool_reset();
    }
}

// No ride is added, so the guest's m_CurrentRide names an empty slot. The update has to notice
// this before it looks for a train or station there.
TEST_F(PeepRideVisit, AGoneRideSendsTheGuestBackToThePath) {
    Peep& p = Visitor(4);
    peep_update_ride_visit(p);
    EXPECT_EQ(p.m_State, PEEP_STATE_FALLING);
}

TEST_F(PeepRideVisit, TheSlideEndsARunEveryFourthTickAfter48Steps) {
    Ride& r = AddRide(21);
    for (uint16_t& s : r.m_StationStarts)
        s = RIDE_TILE_NONE;
    Peep& p = Visitor(15);
    // On the slide m_DestX is a stage of the run and not a coordinate: 2 is the guest sliding, and
    // 3 tells the guest that the run is over.
    p.m_DestX = 2;
    r.m_SlideInUse = 1;
    r.m_SlideGuest = p.m_Index;
    r.m_SlideProgress = 47;
    // Progress moves when the tick count is a multiple of four. Tick 1 leaves it at 47; tick 4
    // makes it 48, which frees the slide and moves the guest on.
    g_GameState.m_Park.m_ScenarioTicks = 1;
    ride_update_all();
    EXPECT_EQ(r.m_SlideProgress, 47);
    g_GameState.m_Park.m_ScenarioTicks = 4;
    ride_update_all();
    EXPECT_EQ(r.m_SlideInUse, 0);
    EXPECT_EQ(p.m_DestX, 3);
}

TEST_F(PeepRideVisit, TheShowKeepsTheShirtColourOfItsStartAndNeedsItsGuest) {
    Ride& r = AddRide(21);
    Peep& p = Visitor(15);
    p.m_StateVar = 0;
    // Stage 1 with the slide free: the next update starts the run, and the ride takes its own copy
    // of the shirt colour at that moment.
    p.m_DestX = 1;
    p.m_ShirtColour = 12;
    peep_update_ride_visit(p);
    ASSERT_EQ(r.m_SlideInUse, 1);
    // Changing the guest's shirt during the run must not show, because the show reads the ride's
    // copy.
    p.m_ShirtColour = 3;
    r.m_SlideProgress = 40;
    RideShow show{};
    ASSERT_TRUE(ride_get_show(r, &show));
    EXPECT_EQ(show.m_Frame, 40);
    EXPECT_EQ(show.m_ShirtColour, 12);
    // A colour byte from a file past the palette is kept inside it.
    r.m_SlideShirtColour = 0xEC;
    ASSERT_TRUE(ride_get_show(r, &show));
    // The low digit of 0xEC is C, which is 12, the same colour as before.
    EXPECT_EQ(show.m_ShirtColour, 12);
    // No show, or a guest index naming no person in the pool: nothing to show.
    r.m_SlideGuest = 0xFFFF;
    EXPECT_FALSE(ride_get_show(r, &show));
    // The guest is put back first, so that the cleared in-use mark is the one reason left for
    // refusing.
    r.m_SlideGuest = p.m_Index;
    r.m_SlideInUse = 0;
    EXPECT_FALSE(ride_get_show(r, &show));
}

// At a price of 10 an empty purse brings thought 1 and 9 brings thought 0, while exactly 10 is
// enough. A voucher naming this ride lets a guest without cash through.
TEST_F(PeepRideVisit, TheMoneyCheckAtTheFront) {
    struct Case {
        uint32_t m_Cash;
        bool m_Voucher;  // a free-ride voucher for this ride
        int m_Thought;   // -1: the guest goes on
    };
    const Case cases[] = {{0, false, 1}, {9, false, 0}, {10, false, -1}, {0, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Cash << " " << c.m_Voucher);
        Ride& r = AddStation(0);
        r.m_Price = 10;
        AddCar(r, 2);
        Peep& p = AtFront(r);
        p.m_Cash = c.m_Cash;
        if (c.m_Voucher) {
            // The voucher needs all three: the item itself, its type, and this ride as its target.
            peep_set_item(p, SHOP_ITEM_VOUCHER, true);
            p.m_VoucherType = PEEP_VOUCHER_FREE_RIDE;
            p.m_VoucherTarget = RIDE;
        }
        peep_update_ride_visit(p);
        if (c.m_Thought >= 0) {
            EXPECT_EQ(p.m_State, PEEP_STATE_FALLING);
            EXPECT_EQ(p.m_Thoughts[0].m_Type, c.m_Thought);
            // A guest who is turned away must also give up the place in the queue, or the station
            // would go on counting it.
            EXPECT_EQ(r.m_QueueLengths[0], 0);
        } else {
            EXPECT_EQ(p.m_State, PEEP_STATE_ENTERING_RIDE);
            EXPECT_EQ(p.m_SubState, 1);
            EXPECT_EQ(r.m_LastGuestInQueue[0], SPRITE_INDEX_NONE);
            // Paying on the platform: the voucher is used up and costs no cash.
            UpdateUntil(p, 3);
            // The check at the front takes no money. Payment falls between sub-states 1 and 3, so
            // the guest has to be walked that far before the purse is read.
            EXPECT_EQ(p.m_SubState, 3);
            EXPECT_EQ(peep_has_item(p, SHOP_ITEM_VOUCHER), false);
            EXPECT_EQ(p.m_Cash, c.m_Voucher ? 0u : 0u + c.m_Cash - 10);
        }
        // Each row builds its station anew and puts its guest first in the queue, so the old car
        // and guest are cleared away.
        sprite_pool_reset();
    }
}

// The seat is booked while the guest is still at the front, before walking to the car. If the
// train becomes ready before a partner comes, the booking has to be undone completely: the seat
// emptied, the count lowered, and the guest put back as the only one in the queue.
TEST_F(PeepRideVisit, APairSeatWaitsForItsPartnerAndGivesTheSeatBackWhenTheTrainIsReady) {
    Ride& r = AddStation(0);
    Vehicle& car = AddCar(r, 0x80 | 2);
    Peep& p = AtFront(r);
    peep_update_ride_visit(p);
    ASSERT_EQ(p.m_State, PEEP_STATE_ENTERING_RIDE);
    EXPECT_EQ(car.m_SeatsTaken, 1);
    EXPECT_EQ(car.m_Riders[0], p.m_Index);
    UpdateUntil(p, 2);
    // Fifty more calls without a change show that the guest is waiting for something to happen and
    // is not just slow.
    for (int i = 0; i < 50; ++i)
        peep_update_ride_visit(p);
    EXPECT_EQ(p.m_SubState, 2);
    EXPECT_EQ(car.m_SeatsTaken, 1);
    car.m_UpdateFlags |= 1u << 4;  // ready to depart
    peep_update_ride_visit(p);
    EXPECT_EQ(p.m_State, PEEP_STATE_QUEUING_FRONT);
    EXPECT_EQ(p.m_SubState, 0);
    EXPECT_EQ(car.m_SeatsTaken, 0);
    EXPECT_EQ(car.m_Riders[0], 0xFFFF);
    EXPECT_EQ(r.m_LastGuestInQueue[0], p.m_Index);
    EXPECT_EQ(r.m_QueueLengths[0], 1);
}

// A rider waits until the higher seats are empty and then needs four calls to climb out, so seats
// 2, 1 and 0 are left on calls 4, 8 and 12.
TEST_F(PeepRideVisit, RidersGetOutLastSeatFirstOneEveryFourthCall) {
    Ride& r = AddStation(0);
    Vehicle& car = AddCar(r, 3);
    Peep* riders[3];
    for (int seat = 0; seat < 3; ++seat) {
        Peep& p = AddGuest(STATION_X, STATION_Y);
        p.m_State = PEEP_STATE_LEAVING_RIDE;
        p.m_SubState = 7;
        p.m_CurrentRide = RIDE;
        p.m_CurrentSeat = uint8_t(seat);
        p.m_AnimFrame = 0;
        p.m_Mass = 60;
        car.m_Riders[seat] = p.m_Index;
        riders[seat] = &p;
    }
    // The car's totals must match its riders, three of them at 60 each, because each one takes its
    // own share away on getting out. Both totals should therefore end at exactly zero.
    car.m_RiderCount = 3;
    car.m_Mass = 180;
    int out_at[3] = {-1, -1, -1};
    for (int call = 1; call <= 20; ++call)
        for (int seat = 0; seat < 3; ++seat) {
            peep_update_ride_visit(*riders[seat]);
            // Records the first call on which the rider stands on the platform, sub-state 8; later
            // calls leave the entry alone.
            if (out_at[seat] < 0 && riders[seat]->m_SubState == 8)
                out_at[seat] = call;
        }
    EXPECT_EQ(out_at[2], 4);
    EXPECT_EQ(out_at[1], 8);
    EXPECT_EQ(out_at[0], 12);
    EXPECT_EQ(car.m_RiderCount, 0);
    EXPECT_EQ(car.m_Mass, 0);
    EXPECT_EQ(car.m_Riders[2], 0xFFFF);
}

// Seat-pair rides (modes 17 and 18) unload the bottom pair; its riders stay seated while
// they climb out, which takes up to four calls. A pair with one rider in it (a guest who came
// alone) gives back one seat: the unloading waits for the riders and seats taken to agree.
TEST_F(PeepRideVisit, ASeatPairIsCountedOnceAndTheUnloadingEnds) {
    const std::vector<std::vector<int>> CASES = {
        {0, 1}, {0, 1, 2, 3}, {0, 1, 2, 3, 4, 5}, {0}, {1}, {1, 2, 3}, {0, 5},
    };
    for (const std::vector<int>& seats : CASES)
        for (uint8_t frame = 0; frame < 4; ++frame) {
            const int riders = int(seats.size());
            // Seats 0 and 1 form the bottom pair. For riders in seats 0 and 5 this counts one, so
            // one rider must still be seated at the end.
            const int bottom = int(std::count_if(seats.begin(), seats.end(), [](int s) { return s < 2; }));
            SCOPED_TRACE(testing::Message()
                         << riders << " riders, " << bottom << " at the bottom, frame " << int(frame));
            Ride& r = AddStation(0);
            r.m_Mode = 17;
            Vehicle& car = AddCar(r, 8);
            // The car starts in the unloading status, without an arrival being run first.
            car.m_Status = VEHICLE_STATUS_UNLOADING;
            car.m_SubState = 1;
            car.m_RestraintPosition = 255;
            car.m_Pitch = 0;  // the bottom pair: seats 0 and 1
            std::vector<Peep*> guests;
            for (const int seat : seats) {
                Peep& p = AddGuest(STATION_X, STATION_Y);
                p.m_State = PEEP_STATE_ON_RIDE;
                p.m_CurrentRide = RIDE;
                p.m_CurrentSeat = uint8_t(seat);
                // Starting from each of the four frames makes the climb take a different number of
                // calls, so the car is tested against both quick and slow riders.
                p.m_AnimFrame = frame;
                p.m_Mass = 60;
                car.m_Riders[seat] = p.m_Index;
                guests.push_back(&p);
            }
            car.m_RiderCount = uint8_t(riders);
            car.m_SeatsTaken = uint8_t(riders);
            r.m_NumRiders = uint8_t(riders);
            // The car goes first in each tick and releases its riders, who then climb. If the
            // counts never agreed the car would stay in the unloading status, and the limit of 40
            // ticks turns that into a failed check.
            for (int tick = 0; tick < 40 && car.m_Status == VEHICLE_STATUS_UNLOADING; ++tick) {
                vehicle_update_status(&car);
                for (Peep* p : guests)
                    if (p->m_State == PEEP_STATE_LEAVING_RIDE && p->m_SubState == 7)
                        peep_update_ride_visit(*p);
            }
            EXPECT_EQ(car.m_Status, VEHICLE_STATUS_MOVING_TO_END_OF_STATION);
            // With riders in seats 1, 2 and 3 one leaves and two remain, and the car's seats, the
            // car's riders and the ride's riders must all say two. A pair subtracted twice, or as
            // two seats when it held one rider, would show here.
            EXPECT_EQ(car.m_SeatsTaken, riders - bottom);
            EXPECT_EQ(car.m_RiderCount, riders - bottom);
            EXPECT_EQ(r.m_NumRiders, riders - bottom);
            for (size_t i = 0; i < seats.size(); ++i) {
                // Riders above the bottom pair must not have been released along with it.
                if (seats[i] >= 2) {
                    EXPECT_EQ(guests[i]->m_State, PEEP_STATE_ON_RIDE) << seats[i];
                }
            }
            sprite_pool_reset();
        }
}

TEST_F(PeepRideVisit, ACrashCountsItsRidersOffOnceAndAnotherTrainsStay) {
    Ride& r = AddStation(0);
    Vehicle& crashed = AddCar(r, 2);
    Vehicle& other = AddCar(r, 2);
    // AddCar has made each car in turn train 0, so the two trains are entered here by hand.
    r.m_Trains[0] = vehicle_index(&crashed);
    r.m_Trains[1] = vehicle_index(&other);
    r.m_NumTrains = 2;
    std::vector<Peep*> guests;
    for (Vehicle* car : {&crashed, &other})
        for (int seat = 0; seat < 2; ++seat) {
            Peep& p = AddGuest(STATION_X, STATION_Y);
            p.m_State = PEEP_STATE_ON_RIDE;
            p.m_CurrentRide = RIDE;
            p.m_CurrentSeat = uint8_t(seat);
            car->m_Riders[seat] = p.m_Index;
            guests.push_back(&p);
        }
    for (Vehicle* car : {&crashed, &other}) {
        car->m_RiderCount = 2;
        car->m_SeatsTaken = 2;
    }
    // Both totals cover the two trains together, 2 + 2, so a crash that took off everyone on the
    // ride, or counted its own riders twice, would not leave 2.
    r.m_NumRiders = 4;
    g_GameState.m_Park.m_GuestsInPark = 4;
    EXPECT_EQ(train_kill_riders(&crashed), 2);
    EXPECT_EQ(r.m_NumRiders, 2);
    EXPECT_EQ(g_GameState.m_Park.m_GuestsInPark, 2);
    // The list was filled train by train, so index 2 is the first rider of the train that did not
    // crash.
    EXPECT_EQ(guests[2]->m_State, PEEP_STATE_ON_RIDE);
    EXPECT_EQ(other.m_RiderCount, 2);
}

// The guest stands at ground height g. A path level with it or one step up takes the guest onto
// its surface, at g * 8 or (g + 1) * 8; a path two steps up is out of reach and the height stays
// as it was. The visit is counted as a customer in all three cases.
TEST_F(PeepRideVisit, GoingOutOntoAPathMoreThanAStepAboveFalls) {
    struct Case {
        int m_Rise;  // path height above the guest, in height steps of 8
        bool m_Placed;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.m_Rise);
        Ride& r = AddStation(0);
        const int g = Ground();
        AddPath(EXIT_X, SIDE_Y + 1, 0x08, g + c.m_Rise);
        Peep& p = AddGuest(EXIT_X, SIDE_Y + 1);
        p.m_State = PEEP_STATE_LEAVING_RIDE;
        p.m_SubState = 18;
        p.m_CurrentRide = RIDE;
        p.m_DestTolerance = 2;
        peep_update_ride_visit(p);
        EXPECT_EQ(p.m_State, PEEP_STATE_FALLING);
        EXPECT_EQ(p.m_Z, c.m_Placed ? (g + c.m_Rise) * 8 : g * 8);
        EXPECT_EQ(r.m_TotalCustomers, 1u);
        // Takes away this row's path, which would otherwise still lie on the tile at its old
        // height in the next row.
        map_init();
        sprite_pool_reset();
    }
}

// On this ride m_CurrentCar counts climbs and is not the number of a car. It goes up by one at the
// top in both rows; from 0 the guest stays in sub-state 14 for the next part of the climb, and
// from 1 it moves on to 16.
TEST_F(PeepRideVisit, ModeNineClimbsTheSlideOnce) {
    struct Case {
        uint8_t m_Mode;
        uint8_t m_Climbs;
        uint8_t m_SubState;  // after the guest reaches the top of the climb
    };
    for (const Case c : {Case{9, 0, 14}, Case{9, 1, 16}}) {
        SCOPED_TRACE(testing::Message() << int(c.m_Mode) << " " << int(c.m_Climbs));
        Ride& r = AddStation(21);
        r.m_Mode = c.m_Mode;
        Peep& p = Visitor(14);
        p.m_StateVar = 2;
        p.m_CurrentCar = c.m_Climbs;
        // The goal is the guest's own position with no tolerance, so the first call already counts
        // as arriving.
        p.m_DestX = p.m_X;
        p.m_DestY = p.m_Y;
        p.m_DestTolerance = 0;
        peep_update_ride_visit(p);
        EXPECT_EQ(p.m_SubState, c.m_SubState);
        EXPECT_EQ(p.m_CurrentCar, c.m_Climbs + 1);
        EXPECT_EQ(p.m_StateVar & 3, c.m_SubState == 14 ? 3 : 1);
        sprite_pool_reset();
    }
}

TEST_F(PeepRideVisit, MovingGuestsOffTakesRidersAndTheFrontButLeavesTheQueue) {
    Ride& r = AddStation(0);
    AddCar(r, 2);
    Peep& front = AtFront(r);
    Peep& behind = AddGuest(ENTRANCE_X, SIDE_Y + 1);
    behind.m_State = PEEP_STATE_QUEUING;
    behind.m_CurrentRide = RIDE;
    // The link points towards the front: the guest behind names the one ahead, and the station
    // names the last guest.
    behind.m_NextInQueue = front.m_Index;
    r.m_LastGuestInQueue[0] = behind.m_Index;
    r.m_QueueLengths[0] = 2;
    Peep& rider = AddGuest(STATION_X, STATION_Y);
    rider.m_CurrentRide = RIDE;
    // The state is set by the function and not written directly, because the function also counts
    // the guest as a rider, which the check two lines below relies on.
    peep_set_state(rider, PEEP_STATE_ON_RIDE);
    // A rider has no place of its own on the map. Moving it off therefore has to give it a real
    // position as well as a new state.
    sprite_move(peep_sprite(rider), SPRITE_LOCATION_NULL, 0, 0);
    EXPECT_EQ(r.m_NumRiders, 1);

    ride_move_guests_off(RIDE);
    EXPECT_EQ(r.m_NumRiders, 0);
    EXPECT_EQ(rider.m_State, PEEP_STATE_FALLING);
    EXPECT_NE(rider.m_X, SPRITE_LOCATION_NULL);
    EXPECT_EQ(front.m_State, PEEP_STATE_FALLING);
    // The guest behind keeps its state, but the link to the removed guest must be cleared, which
    // makes it the new front of a queue of one.
    EXPECT_EQ(behind.m_State, PEEP_STATE_QUEUING);
    EXPECT_EQ(r.m_QueueLengths[0], 1);
    EXPECT_EQ(behind.m_NextInQueue, SPRITE_INDEX_NONE);
}

TEST_F(PeepRideVisit, WaypointsPastTheirTablesEndTheWalk) {
    // Loading positions: a car whose entry walks guests along its positions, with no list;
    // the guest boards where it stands.
    {
        Ride& r = AddStation(0);
        Vehicle& car = AddCar(r, 2);
        park_test_ride_objects().Set(0, 0);
        uint8_t* entry = park_test_ride_objects().m_Data[0].data() + RIDE_OBJECT_VEHICLE_ENTRIES;
        // Bit 26 of the entry's flags selects boarding along loading positions, and the entry gets
        // no positions to go with it.
        write_le32(entry + VEHICLE_ENTRY_FLAGS, 1u << 26);
        car.m_RideObject = 0;
        car.m_SeatsTaken = 1;
        car.m_Riders[0] = 0;
        Peep& p = Visitor(3);
        p.m_CurrentTrain = 0;
        p.m_CurrentSeat = 0;
        // Already at the goal, so the next waypoint is looked up on the first call.
        p.m_DestX = p.m_X;
        p.m_DestY = p.m_Y;
        p.m_DestTolerance = 0;
        peep_update_ride_visit(p);
        EXPECT_EQ(p.m_SubState, 5);
        sprite_pool_reset();
    }
    // The slide's route: an index beyond its 64 waypoints sends the guest to the exit.
    {
        AddStation(21);
        Peep& p = Visitor(16);
        p.m_StateVar = 66;
        p.m_DestX = p.m_X;
        p.m_DestY = p.m_Y;
        p.m_DestTolerance = 0;
        peep_update_ride_visit(p);
        EXPECT_EQ(p.m_SubState, 9);
        EXPECT_EQ(p.m_DestX, EXIT_X * 32 + 16);
        // The walk aims 20 units beyond the middle of the exit tile, on the side its direction 3
        // faces: 11 * 32 + 16 + 20 = 388.
        EXPECT_EQ(p.m_DestY, SIDE_Y * 32 + 16 + 20);
    }
}

TEST_F(PeepRideVisit, AMazeIsWanderedToItsExit) {
    // One open maze tile on the station start, its exit on the +x side.
    Ride& r = AddRide(20);
    const int g = Ground();
    r.m_StationHeights[0] = uint8_t(g);
    r.m_Exits[0] = uint16_t((STATION_X + 1) | STATION_Y << 8);
    TileElement* maze = AddElement(STATION_X, STATION_Y, TILE_ELEMENT_KIND_TRACK, g);
    track_element_set_type(maze, 101);
    track_element_set_ride(maze, RIDE);
    // No wall bits are set, so the guest can walk across the whole tile and the exit is always
    // within reach.
    track_element_set_maze_walls(maze, 0);
    TileElement* exit = AddElement(STATION_X + 1, STATION_Y, TILE_ELEMENT_KIND_ENTRANCE, g);
    entrance_element_set_entrance_kind(exit, 1);
    entrance_element_set_direction(exit, 0);
    entrance_element_set_ride(exit, RIDE);
    Peep& p = Visitor(17);
    p.m_StateVar = 3;
    p.m_Direction = 1;
    // The walk starts 8 units in from the tile's corner, at (328, 328), with the goal at the same
    // spot, so the first call picks a new direction.
    p.m_DestX = int16_t(STATION_X * 32 + 8);
    p.m_DestY = int16_t(STATION_Y * 32 + 8);
    p.m_DestTolerance = 0;
    sprite_move(peep_sprite(p), p.m_DestX, p.m_DestY, g * 8);
    int calls = 0;
    // The number of steps is not fixed, so the loop has a generous cap; a guest who never finds
    // the exit fails the check on the sub-state below.
    for (; calls < 5000 && p.m_SubState == 17; ++calls) {
        peep_update_ride_visit(p);
        // Every step stays on the maze tile or its exit.
        EXPECT_GE(p.m_X, STATION_X * 32);
        // The range in x spans two tiles, 320 to 383, because the exit tile counts as allowed; in
        // y it is the single row from 320 to 351.
        EXPECT_LT(p.m_X, (STATION_X + 2) * 32);
        EXPECT_GE(p.m_Y, STATION_Y * 32);
        EXPECT_LT(p.m_Y, (STATION_Y + 1) * 32);
        // Stops at the first step outside, which would otherwise be reported again on thousands of
        // later calls.
        if (HasFailure())
            break;
    }
    EXPECT_EQ(p.m_SubState, 9);
    // This exit has direction 0, so the 20 units beyond the middle are added to x: 11 * 32 + 16 +
    // 20 = 388.
    EXPECT_EQ(p.m_DestX, (STATION_X + 1) * 32 + 16 + 20);
}

}  // namespace
