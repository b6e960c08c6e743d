/*
 * Steps trains, their sounds and the station signals through single ticks on a tiny track and
 * checks the state each update leaves. The fixture lays a station and three straights for one open
 * ride; its Train helper sets cars on that station, and a test then writes the fields it needs
 * before calling the update. Ride, park and date state sit in the global g_GameState and the
 * vehicle entry in one shared byte record, so SetUp prepares the ride and the record afresh for
 * each test. Loops that build a train per case remove its sprite before the next pass.
 */
#include <gtest/gtest.h>

#include "game/core/news.h"
#include "game/rides/ride_update.h"
#include "game/rides/vehicle_status.h"
#include "game/rides/vehicle_update.h"
#include "tests/game/rides/VehicleTestSupport.h"

namespace {

constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND + 16, 0};
// A station and three straights in a line towards -x.
const std::vector<int> LINE = {1, 0, 0, 0};

struct VehicleRide : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        track_data_init_motion();
        sprite_pool_reset();
        news_clear();
        // Zeroes the shared object record before filling it, so entry bytes written by an earlier
        // test do not carry over.
        vehicle_test_make_object(0);
        Ride& r = track_test_add_ride(TRACK_TEST_RIDE, 0);
        r.m_Object = 0;
        r.m_Status = RIDE_STATUS_OPEN;
        r.m_NumCircuits = 1;
        for (uint8_t& t : r.m_TrainAtStation)
            t = RIDE_TRAIN_NONE;
        TrackCursor c = AT;
        // The cursor is stored before it advances, so m_Pieces[i] is where piece i begins and
        // m_Pieces[0] is the station. A piece that fails to place ends SetUp with a fatal failure,
        // and the test body does not run.
        for (int type : LINE) {
            m_Pieces.push_back(c);
            ASSERT_NE(track_test_place(TRACK_TEST_RIDE, type, c), GAME_COMMAND_FAILURE) << "type " << type;
            c = track_test_advance(TRACK_SET_STANDARD, type, c);
        }
        // The low byte is the tile's x and the high byte its y: 64, 63 and 64, 65 lie on either
        // side of the station tile at 64, 64, clear of the track running along x.
        r.m_Entrances[0] = uint16_t(64 | 63 << 8);
        r.m_Exits[0] = uint16_t(64 | 65 << 8);
    }
    Ride& R() { return g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE]; }
    // A train of `cars` cars on the station with its head at point 20.
    Vehicle* Train(int cars = 1) {
        Vehicle* head = vehicle_test_add_car(TRACK_TEST_RIDE, 1, m_Pieces[0], 20);
        Vehicle* previous = head;
        // Two links are kept: m_NextCar runs from head to tail and ends at the 0xFFFF the new car
        // came with, while m_PrevOnRide and m_NextOnRide form a ring. Each pass closes the ring
        // through the head again, so three cars A, B, C give A to B to C and back to A. The cars
        // stand at points 20, 19 and 18.
        for (int i = 1; i < cars; ++i) {
            Vehicle* car = vehicle_test_add_car(TRACK_TEST_RIDE, 1, m_Pieces[0], 20 - i);
            car->m_IsTrailingCar = 1;
            previous->m_NextCar = vehicle_index(car);
            car->m_PrevOnRide = vehicle_index(previous);
            previous->m_NextOnRide = vehicle_index(car);
            car->m_NextOnRide = vehicle_index(head);
            head->m_PrevOnRide = vehicle_index(car);
            previous = car;
        }
        R().m_Trains[0] = vehicle_index(head);
        return head;
    }
    std::vector<TrackCursor> m_Pieces;
    // As a member it is built before SetUp runs and lasts for the whole test. Its function
    // resolves object slot 0 to g_VehicleTestObject and other slots to null.
    RideObjectLookupGuard m_Objects{vehicle_test_object};
};

using VehicleStatusMachine = VehicleRide;
using VehicleSound = VehicleRide;
using StationSignal = VehicleRide;

// A train loading: status 1, sub-state 1, restraints open.
Vehicle* loading(Vehicle* head, int seats, int riders) {
    head->m_Status = VEHICLE_STATUS_WAITING_FOR_PASSENGERS;
    head->m_SubState = 1;
    head->m_SeatCount = uint8_t(seats);
    head->m_RiderCount = uint8_t(riders);
    head->m_SeatsTaken = uint8_t(riders);
    head->m_RestraintPosition = 255;
    return head;
}

}  // namespace

// The low bits of the depart flags pick the load level: 2 is three quarters, 3 is full. Three
// quarters of one seat rounds down to 0 riders, so an empty car already meets it, while 7 riders
// of 8 fall short of full and leave only when a maximum wait is set.
TEST_F(VehicleStatusMachine, LoadLevelsDecideWhenATrainLeaves) {
    struct Case {
        const char* m_What;
        uint8_t m_DepartFlags;
        uint8_t m_MaxWait;
        int m_Seats;
        int m_Riders;
        int m_Ticks;  // ticks until the train starts closing its restraints, 0 never within 200
    };
    const Case CASES[] = {
        // Three quarters of one seat is none: the empty train goes after the first 20 ticks.
        {"one seat, three quarters", RIDE_DEPART_WAIT_FOR_LOAD | 2, 0, 1, 0, 20},
        {"7 of 8, full, no maximum", RIDE_DEPART_WAIT_FOR_LOAD | 3, 0, 8, 7, 0},
        {"7 of 8, full, maximum 2", RIDE_DEPART_WAIT_FOR_LOAD | 3 | RIDE_DEPART_MAX_WAIT, 2, 8, 7, 65},
        {"8 of 8, full", RIDE_DEPART_WAIT_FOR_LOAD | 3, 0, 8, 8, 20},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        Vehicle* head = loading(Train(), c.m_Seats, c.m_Riders);
        R().m_DepartFlags = c.m_DepartFlags;
        R().m_MaxWaitingTime = c.m_MaxWait;
        int ticks = 0;
        // Stops at the first update that reaches sub-state 2. If none of the 200 does, ticks keeps
        // its 0, which is how a case says the train stays.
        for (int t = 1; t <= 200 && ticks == 0; ++t) {
            vehicle_update_status(head);
            if (head->m_SubState == 2)
                ticks = t;
        }
        EXPECT_EQ(ticks, c.m_Ticks);
        sprite_remove(reinterpret_cast<SpriteRecord*>(head));
    }
}

TEST_F(VehicleStatusMachine, AStationWithoutAnEntranceSkipsLoading) {
    R().m_Entrances[0] = RIDE_TILE_NONE;
    // The fixture leaves this at RIDE_TRAIN_NONE; starting from train 0 makes the check below
    // prove that the update cleared it.
    R().m_TrainAtStation[0] = 0;
    Vehicle* head = loading(Train(), 4, 0);
    head->m_SubState = 0;
    vehicle_update_status(head);
    EXPECT_EQ(head->m_SubState, 2);
    EXPECT_EQ(R().m_TrainAtStation[0], RIDE_TRAIN_NONE);
    // Closing the restraints then leads to waiting for the signal.
    head->m_RestraintPosition = 0;
    vehicle_update_status(head);
    EXPECT_EQ(head->m_Status, VEHICLE_STATUS_WAITING_TO_DEPART);
}

TEST_F(VehicleStatusMachine, AStationWithoutAnExitNeverUnloadsAndFinishesOnceOpen) {
    R().m_Exits[0] = RIDE_TILE_NONE;
    Vehicle* head = Train();
    head->m_Status = VEHICLE_STATUS_UNLOADING;
    head->m_SubState = 0;
    head->m_RiderCount = 2;
    head->m_SeatsTaken = 2;
    head->m_RestraintPosition = 0;
    int ticks = 0;
    // The restraints start closed at 0. Twelve steps of 20 bring them to 240 and the thirteenth to
    // the limit of 255. The bound of 100 keeps a stuck train from hanging the test.
    while (head->m_Status == VEHICLE_STATUS_UNLOADING && ticks < 100) {
        vehicle_update_status(head);
        ++ticks;
    }
    EXPECT_EQ(head->m_Status, VEHICLE_STATUS_MOVING_TO_END_OF_STATION);
    EXPECT_EQ(head->m_SeatsTaken, 2);
    // 13 steps of 20 open the restraints; the next tick finishes.
    EXPECT_EQ(ticks, 14);
}

TEST_F(VehicleStatusMachine, ASynchronisedStationWithoutANeighbourWaits) {
    R().m_DepartFlags = RIDE_DEPART_SYNC_ADJACENT;
    // Bit 7 is the go signal and the count below it is 0, so the station itself lets the train
    // leave and only the synchronising holds it back. The second half relies on this signal still
    // being set.
    R().m_StationDepart[0] = 0x80;
    Vehicle* head = Train();
    head->m_Status = VEHICLE_STATUS_WAITING_TO_DEPART;
    head->m_UpdateFlags |= VEHICLE_UPDATE_WAIT_ADJACENT;
    for (int t = 0; t < 10; ++t)
        vehicle_update_status(head);
    EXPECT_EQ(head->m_Status, VEHICLE_STATUS_WAITING_TO_DEPART);
    EXPECT_EQ(sync_record_count(), 0);
    // Without synchronising it departs on the signal.
    R().m_DepartFlags = 0;
    vehicle_update_status(head);
    EXPECT_EQ(head->m_Status, VEHICLE_STATUS_DEPARTING);
}

// The limit is strict: 9600 checks report nothing and the next one does, setting bit 11 of the
// lifecycle flags as well. The 20000 checks after that are more than twice the limit, so a counter
// that merely started over would show up as a second news item.
TEST_F(VehicleStatusMachine, ALostTrainIsReportedOnce) {
    Vehicle* head = Train();
    const int before = news_live_count();
    for (int t = 0; t < 9600; ++t)
        train_check_lost(head);
    EXPECT_EQ(news_live_count(), before);
    train_check_lost(head);
    EXPECT_EQ(news_live_count(), before + 1);
    EXPECT_TRUE(R().m_Lifecycle & (1u << 11));
    for (int t = 0; t < 20000; ++t)
        train_check_lost(head);
    EXPECT_EQ(news_live_count(), before + 1);
}

TEST_F(VehicleStatusMachine, DoorsOfAnimationKindSixCloseWithinEightFramesAndTheRestraintsOpen) {
    for (const int frame : {1, 4, 7}) {
        SCOPED_TRACE(frame);
        vehicle_test_make_object(0);
        // Must follow vehicle_test_make_object, which zeroes the whole record including this byte.
        g_VehicleTestObject[RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_ANIMATION_KIND] = 6;
        Vehicle* head = Train();
        head->m_AnimationFrame = uint8_t(frame);
        head->m_AnimationTimer = 0;
        head->m_RestraintPosition = 0;
        // The count ends on the call that returned true, or at 46 if none did, which the check
        // after the loop turns into a failure.
        int calls = 1;
        for (; calls <= 45 && !train_open_restraints(head); ++calls)
            ASSERT_LT(head->m_AnimationFrame, 8);
        EXPECT_LE(calls, 45);
        EXPECT_EQ(head->m_AnimationFrame, 0);
        EXPECT_EQ(head->m_RestraintPosition, 255);
        sprite_remove(reinterpret_cast<SpriteRecord*>(head));
    }
}

TEST_F(VehicleStatusMachine, ACrashOfThreeCarsOfFourRidersCountsTwelve) {
    Vehicle* head = Train(3);
    for (Vehicle* car = head; car; car = vehicle_get(car->m_NextCar)) {
        car->m_SeatCount = 4;
        car->m_RiderCount = 4;
    }
    EXPECT_EQ(train_kill_riders(head), 12);
    EXPECT_GE(R().m_CrashTimer, 8);
    EXPECT_EQ(g_GameState.m_Park.m_RatingPenalty, 200);
}

TEST_F(VehicleStatusMachine, ATrainRunsACycleOnAnOpenCircuit) {
    // Status 0 creeps to the stop point, 1 loads, 2 waits for the signal, 3 departs.
    Vehicle* head = Train();
    // Sets the train back from point 20. Its status is already 0 because vehicle_test_add_car
    // zeroes the sprite body, so the loop runs until the first change of status.
    head->m_TrackProgress = 5;
    for (int t = 0; t < 400 && head->m_Status == VEHICLE_STATUS_MOVING_TO_END_OF_STATION; ++t)
        vehicle_update_status(head);
    EXPECT_EQ(head->m_Status, VEHICLE_STATUS_WAITING_FOR_PASSENGERS);
    EXPECT_GT(head->m_TrackProgress, 17);
}

// ---- Sounds ----

TEST_F(VehicleSound, RunningNoiseScreamsAndLift) {
    uint8_t* entry = g_VehicleTestObject + RIDE_OBJECT_VEHICLE_ENTRIES;
    entry[VEHICLE_ENTRY_RUNNING_SOUND] = 5;
    struct Case {
        const char* m_What;
        int32_t m_Velocity;
        uint8_t m_Pitch;
        uint8_t m_Riders;
        uint32_t m_Flags;
        uint16_t m_SoundFlags;
        int m_Ticks;
        uint8_t m_Sound1;
        uint8_t m_Volume1;
        uint8_t m_Sound2;
        uint8_t m_Volume2;
    };
    const Case CASES[] = {
        {"65535: silent", 65535, 0, 0, 0, 0, 1, VEHICLE_SOUND_NONE, 0, VEHICLE_SOUND_NONE, 0},
        {"65536: a quarter of 210", 65536, 0, 0, 0, 0, 1, 5, 52, VEHICLE_SOUND_NONE, 0},
        {"65536: rises to 210", 65536, 0, 0, 0, 0, 20, 5, 210, VEHICLE_SOUND_NONE, 0},
        {"lift starts at 60", 0, 0, 0, 0, 2, 1, VEHICLE_SOUND_NONE, 0, 12, 60},
        {"lift rises by 15", 0, 0, 0, 0, 2, 2, VEHICLE_SOUND_NONE, 0, 12, 75},
        {"lift tops out at 243", 0, 0, 0, 0, 2, 14, VEHICLE_SOUND_NONE, 0, 12, 243},
        {"riderless screams none", 200000, 5, 0, VEHICLE_ENTRY_FLAG_SCREAMS, 0, 1, 5, 214 / 4, VEHICLE_SOUND_NONE, 0},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        write_le32(entry + VEHICLE_ENTRY_FLAGS, c.m_Flags);
        Vehicle* head = Train();
        head->m_Velocity = c.m_Velocity;
        head->m_Pitch = c.m_Pitch;
        head->m_RiderCount = c.m_Riders;
        head->m_SoundFlags = c.m_SoundFlags;
        head->m_Sound1Volume = 0;
        head->m_Sound2Volume = 0;
        for (int t = 0; t < c.m_Ticks; ++t)
            vehicle_update_sounds(head);
        EXPECT_EQ(head->m_Sound1Id, c.m_Sound1);
        EXPECT_EQ(head->m_Sound1Volume, c.m_Volume1);
        EXPECT_EQ(head->m_Sound2Id, c.m_Sound2);
        EXPECT_EQ(head->m_Sound2Volume, c.m_Volume2);
        sprite_remove(reinterpret_cast<SpriteRecord*>(head));
    }
}

TEST_F(VehicleSound, AFreshScreamStartsAtFullVolume) {
    uint8_t* entry = g_VehicleTestObject + RIDE_OBJECT_VEHICLE_ENTRIES;
    write_le32(entry + VEHICLE_ENTRY_FLAGS, VEHICLE_ENTRY_FLAG_SCREAMS);
    // Kind 0 draws from VEHICLE_SCREAMS_0. Either of its first two sounds may come up, so the test
    // accepts both.
    entry[VEHICLE_ENTRY_SCREAM_KIND] = 0;
    Vehicle* head = Train();
    head->m_Velocity = 200000;
    head->m_Pitch = 5;
    head->m_RiderCount = 15;  // more than any draw: a scream is always chosen
    vehicle_update_sounds(head);
    EXPECT_TRUE(head->m_Sound2Id == VEHICLE_SCREAMS_0[0] || head->m_Sound2Id == VEHICLE_SCREAMS_0[1]);
    EXPECT_EQ(head->m_Sound2Volume, 255);
    EXPECT_EQ(head->m_ScreamSound, head->m_Sound2Id);
}

TEST_F(VehicleSound, KindFourNoisesPlayBothWaysKindThreeOnlyForwards) {
    uint8_t* entry = g_VehicleTestObject + RIDE_OBJECT_VEHICLE_ENTRIES;
    struct Case {
        uint8_t m_Kind;
        int32_t m_Velocity;
        uint8_t m_Sound;  // VEHICLE_SOUND_NONE: never heard
    };
    for (const Case& c :
         {Case{3, 300000, 18}, Case{3, -300000, VEHICLE_SOUND_NONE}, Case{4, 300000, 59}, Case{4, -300000, 59}}) {
        entry[VEHICLE_ENTRY_SCREAM_KIND] = c.m_Kind;
        // Seeding again for each case makes its draws the same on every run, whatever the earlier
        // cases consumed.
        g_GameState.m_Date.m_RandomS0 = 0x12345678;
        g_GameState.m_Date.m_RandomS1 = 0x9ABCDEF0;
        Vehicle* head = Train();
        head->m_Velocity = c.m_Velocity;
        uint8_t heard = VEHICLE_SOUND_NONE;
        // A noise is drawn on every 128th tick, one chance in three.
        for (uint32_t k = 1; k <= 64 && heard == VEHICLE_SOUND_NONE; ++k) {
            // Multiples of 128 from 128 to 8192 give up to 64 draws. At one chance in three,
            // missing them all has odds of about 5 in a million million, so silence means the
            // noise is not played for that direction.
            g_GameState.m_Date.m_TickCounter = k * 128;
            vehicle_update_sounds(head);
            heard = head->m_Sound2Id;
        }
        EXPECT_EQ(heard, c.m_Sound) << int(c.m_Kind) << " " << c.m_Velocity;
        if (c.m_Sound != VEHICLE_SOUND_NONE) {
            EXPECT_EQ(head->m_Sound2Volume, 255);
            // Between draws the noise keeps playing.
            ++g_GameState.m_Date.m_TickCounter;
            // One past a multiple of 128 no draw takes place, so the sound still has to come from
            // the earlier one.
            vehicle_update_sounds(head);
            EXPECT_EQ(head->m_Sound2Id, c.m_Sound);
        }
        sprite_remove(reinterpret_cast<SpriteRecord*>(head));
    }
}

// Needs no fixture, since the result depends on speed and direction alone. Directions 9 and 25 are
// 16 steps apart and give opposite signs, as does reversing the velocity. The lower clamp is -127
// and not -128, which keeps both sides equal.
TEST(VehicleSoundShift, SpeedAndDirection) {
    struct Case {
        int32_t m_Velocity;
        int m_Direction;
        int8_t m_Shift;
    };
    // 2097152 >> 14 is 128; x 18432 >> 14 is 144, clamped.
    for (const Case& c : {Case{2097152, 9, 127}, Case{2097152, 25, -127}, Case{1048576, 8, 64}, Case{-1048576, 8, -64},
                          Case{2097152, 4, 0}})
        EXPECT_EQ(vehicle_sound_shift(c.m_Velocity, c.m_Direction), c.m_Shift) << c.m_Velocity << " " << c.m_Direction;
}

// ---- Station signals ----

TEST_F(StationSignal, CountdownAndSignalBitByMode) {
    TileElement* station = track_test_block(TRACK_TEST_RIDE, TRACK_SET_STANDARD, 1, m_Pieces[0]);
    ASSERT_NE(station, nullptr);
    // In a depart byte bit 7 is the signal and the low seven bits are the count. On tick 64, a
    // multiple of 32, 0x85 loses one from its count of 5 and its signal, giving 0x04; on tick 65
    // the count stays and the result is 0x05. In mode 34 the signal goes on despite a count of 3,
    // and a closed block or a closed ride turns it off.
    struct Case {
        const char* m_What;
        uint8_t m_Mode;
        uint8_t m_Status;
        uint8_t m_Depart;
        bool m_BlockClosed;
        uint32_t m_Tick;
        uint8_t m_After;
    };
    const Case CASES[] = {
        {"open, count done: on", 1, RIDE_STATUS_OPEN, 0, false, 1, 0x80},
        {"open, 0x7F: off", 1, RIDE_STATUS_OPEN, 0xFF, false, 1, 0x7F},
        {"open, counting on a 32nd tick", 1, RIDE_STATUS_OPEN, 0x85, false, 64, 0x04},
        {"open, counting between", 1, RIDE_STATUS_OPEN, 0x85, false, 65, 0x05},
        {"closed, empty: counts down, off", 1, RIDE_STATUS_CLOSED, 0x85, false, 64, 0x04},
        {"closed, 128 stays", 1, RIDE_STATUS_CLOSED, 128, false, 64, 0},
        {"block mode, open: on", 34, RIDE_STATUS_OPEN, 3, false, 1, 0x83},
        {"block mode, closed block: off", 34, RIDE_STATUS_OPEN, 0x83, true, 1, 0x03},
        {"block mode, closed and empty: off", 34, RIDE_STATUS_CLOSED, 0x83, false, 1, 0x03},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        R().m_Mode = c.m_Mode;
        R().m_Status = c.m_Status;
        R().m_StationDepart[0] = c.m_Depart;
        track_element_set_block_closed(station, c.m_BlockClosed);
        // Preset to the opposite of the expected signal, so the check below passes only if the
        // update wrote the track element.
        track_element_set_station_signal(station, !(c.m_After & 0x80));
        g_GameState.m_Park.m_ScenarioTicks = c.m_Tick;
        ride_update_station_signals(TRACK_TEST_RIDE);
        EXPECT_EQ(R().m_StationDepart[0], c.m_After);
        // Outside mode 34 the element is compared only when bit 7 changes, since otherwise the
        // opposite preset could rightly remain. All rows above meet the condition; a mode 1 row
        // going from 0x80 to 0x80 would skip the comparison.
        if (c.m_Mode == 34 || (c.m_Depart & 0x80) != (c.m_After & 0x80)) {
            EXPECT_EQ(track_element_get_station_signal(station), (c.m_After & 0x80) != 0);
        }
    }
}
