/*
 * Steps cars along small test tracks and compares the flags, speed, progress and leftover distance
 * from vehicle_update_track_motion with expected values. VehicleMotion lays one straight line and
 * remembers where each piece begins, so a test can put a car on a chosen point; VehicleLanes
 * prepares a ride without track and its tests lay their own. Both reset the shared sprite pool and
 * serve one test object through a lookup guard. Loops that add cars remove them before the next
 * row, so no leftover car can be met. The g-force table at the end works on a bare Vehicle.
 */
#include <gtest/gtest.h>

#include "game/rides/vehicle_gforce.h"
#include "tests/game/rides/VehicleTestSupport.h"

namespace {

// Positions count 32 units to a tile, so this is tile (64, 64). With direction 0 each straight
// takes x down by 32, which is why a smaller x means further ahead in the tests below.
constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND + 16, 0};
// Station, two straights, a block brake and four straights, in a line towards -x.
const std::vector<int> LINE = {1, 0, 0, 216, 0, 0, 0, 0};

struct VehicleMotion : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        track_data_init_motion();
        sprite_pool_reset();
        vehicle_test_make_object(0);
        Ride& r = track_test_add_ride(TRACK_TEST_RIDE, 0);
        r.m_Object = 0;
        TrackCursor c = AT;
        // The cursor is stored before its piece is placed and advanced afterwards, so m_Pieces[i]
        // is where LINE[i] begins. The assertion stops at the first piece that cannot be placed,
        // because later cursors would then describe track that is not there.
        for (int type : LINE) {
            m_Pieces.push_back(c);
            ASSERT_NE(track_test_place(TRACK_TEST_RIDE, type, c), GAME_COMMAND_FAILURE) << "type " << type;
            c = track_test_advance(TRACK_SET_STANDARD, type, c);
        }
    }
    // The piece number indexes LINE and m_Pieces alike, so it is valid only once SetUp has laid
    // the whole line. Progress is the point within that piece, 0 to 31 on a straight.
    Vehicle* Car(int piece, int progress) {
        return vehicle_test_add_car(TRACK_TEST_RIDE, LINE[piece], m_Pieces[piece], progress);
    }
    Ride& R() { return g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE]; }
    // Lends the motion code a throwaway station slot when the caller gives none, so a null station
    // never gets through this helper.
    uint32_t Step(Vehicle* head, int* station = nullptr) {
        int s = -1;
        return vehicle_update_track_motion(head, station ? station : &s);
    }
    std::vector<TrackCursor> m_Pieces;
    RideObjectLookupGuard m_Objects{vehicle_test_object};
};

}  // namespace

// 13962 is the smallest budget that buys a point here. With 13961 the car stays on point 5 and
// keeps it all; with 13962 it moves to point 6 and pays 8716, leaving 5246. The threshold is
// higher than the price of this step, so a car can hold back a budget that would have covered it.
TEST_F(VehicleMotion, ABudgetBelowOnePointStays) {
    struct Case {
        int32_t m_Budget;
        int m_Progress;
        int32_t m_Left;
    };
    for (const Case& c : {Case{13961, 5, 13961}, Case{13962, 6, 13962 - 8716}}) {
        Vehicle* car = Car(1, 5);
        car->m_RemainingDistance = c.m_Budget;
        Step(car);
        EXPECT_EQ(car->m_TrackProgress, c.m_Progress) << c.m_Budget;
        EXPECT_EQ(car->m_RemainingDistance, c.m_Left) << c.m_Budget;
        sprite_remove(reinterpret_cast<SpriteRecord*>(car));
    }
}

// Slow and fast cars reach the creep speed differently: 100000 is raised to 131940 at once, while
// 200000 loses only a sixteenth in this step, 12500, and is left at 187500. The brake stays open,
// so the held flag must be clear in each row.
TEST_F(VehicleMotion, OpenBlockBrakeInModeOneHoldsCreepSpeed) {
    struct Case {
        int32_t m_Velocity;
        int32_t m_After;
    };
    for (const Case& c : {Case{131940, 131940}, Case{100000, 131940}, Case{200000, 200000 - 200000 / 16}}) {
        Vehicle* car = Car(3, 5);
        car->m_Velocity = c.m_Velocity;
        const uint32_t result = Step(car);
        EXPECT_EQ(car->m_Velocity, c.m_After) << c.m_Velocity;
        EXPECT_EQ(result & MOTION_BLOCK_HELD, 0u);
        sprite_remove(reinterpret_cast<SpriteRecord*>(car));
    }
}

// Up to and including 131072 a closed block stops the car dead; above that it takes off an eighth,
// so 400000 becomes 350000. The held flag is set in both cases, so it tells that the block is
// acting and not that the car stands still.
TEST_F(VehicleMotion, ClosedBlockInModeThirtyFourHoldsTheTrain) {
    R().m_Mode = 34;
    TileElement* brake = track_test_block(TRACK_TEST_RIDE, TRACK_SET_STANDARD, 216, m_Pieces[3]);
    ASSERT_NE(brake, nullptr);
    track_element_set_block_closed(brake, true);
    struct Case {
        const char* m_What;
        uint32_t m_EntryFlags;
        uint8_t m_Pitch;
        int32_t m_Velocity;
        int32_t m_After;
        uint32_t m_Result;
    };
    const Case CASES[] = {
        {"slow", 0, 0, 100000, 0, MOTION_BLOCK_HELD},
        {"at the limit", 0, 0, 131072, 0, MOTION_BLOCK_HELD},
        {"fast", 0, 0, 400000, 400000 - 400000 / 8, MOTION_BLOCK_HELD},
        // Upside down on a car that derails below -80: held and derailed.
        {"derailed", VEHICLE_ENTRY_FLAG_DERAIL_1, 16, 100000, 0, MOTION_BLOCK_HELD | MOTION_DERAILED},
    };
    for (const Case& c : CASES) {
        // The object is rebuilt for each row so that the derail flag cannot carry over from one to
        // the next. Pitch 16 is upside down, where the g-force table at the end of the file has
        // -100 at rest, below the -80 limit.
        vehicle_test_make_object(c.m_EntryFlags);
        Vehicle* car = Car(3, 5);
        car->m_Pitch = c.m_Pitch;
        car->m_Velocity = c.m_Velocity;
        EXPECT_EQ(Step(car), c.m_Result) << c.m_What;
        EXPECT_EQ(car->m_Velocity, c.m_After) << c.m_What;
        sprite_remove(reinterpret_cast<SpriteRecord*>(car));
    }
    // A locked ride never derails: held only.
    R().m_Lifecycle |= RIDE_LIFECYCLE_OPERATION_LOCKED;
    vehicle_test_make_object(VEHICLE_ENTRY_FLAG_DERAIL_1);
    // Same car state as the "derailed" row, so the lifecycle bit alone accounts for the
    // difference. Comparing the whole result, not just the held bit, is what proves that
    // MOTION_DERAILED is absent.
    Vehicle* car = Car(3, 5);
    car->m_Pitch = 16;
    car->m_Velocity = 100000;
    EXPECT_EQ(Step(car), uint32_t(MOTION_BLOCK_HELD));
}

// 917504 is 14 * 65536, and a car at exactly that speed still bounces; one unit more crashes.
// Integer halving drops the odd unit, so both rows leave 458752 on the car ahead, which was
// standing still.
TEST_F(VehicleMotion, TrainsMeetingTooFastCrashOtherwiseBounce) {
    struct Case {
        int32_t m_Velocity;
        bool m_Crash;
    };
    for (const Case& c : {Case{917505, true}, Case{917504, false}}) {
        Vehicle* ahead = Car(2, 2);
        Vehicle* behind = Car(1, 30);
        vehicle_test_ring({ahead, behind});
        behind->m_Velocity = c.m_Velocity;
        const uint32_t result = Step(behind);
        EXPECT_TRUE(result & MOTION_HIT_AHEAD) << c.m_Velocity;
        EXPECT_EQ((result & MOTION_CRASH_COLLISION) != 0, c.m_Crash) << c.m_Velocity;
        // Each train takes half the other's speed.
        EXPECT_EQ(behind->m_Velocity, 0);
        EXPECT_EQ(ahead->m_Velocity, c.m_Velocity / 2);
        sprite_remove(reinterpret_cast<SpriteRecord*>(ahead));
        sprite_remove(reinterpret_cast<SpriteRecord*>(behind));
    }
}

// Point 31 is the last of a straight, so one more step has to find a neighbouring piece. The two
// open ends leave the car differently: at the start it stays on point 0 with its budget reset, at
// the far end it is put back from 31 to 30.
TEST_F(VehicleMotion, CarsCrossPiecesAndStopAtTheTrackEnd) {
    // Forward across a join: the car moves onto the next piece's first point.
    Vehicle* car = Car(1, 31);
    car->m_RemainingDistance = 13962;
    Step(car);
    EXPECT_EQ(car->m_TrackX, m_Pieces[2].x);
    EXPECT_EQ(car->m_TrackProgress, 0);
    // Backward across the station's start: there is nothing behind it.
    Vehicle* first = Car(0, 0);
    // Going backward has no threshold like the 13962 of the forward direction: a budget of -1
    // already asks for the point behind.
    first->m_RemainingDistance = -1;
    EXPECT_TRUE(Step(first) & MOTION_TRACK_END);
    EXPECT_EQ(first->m_TrackProgress, 0);
    EXPECT_EQ(first->m_RemainingDistance, VEHICLE_STEP_BUDGET);
    // Past the last piece: a track end and one point back.
    Vehicle* last = Car(int(LINE.size()) - 1, 31);
    last->m_RemainingDistance = 20000;
    EXPECT_TRUE(Step(last) & MOTION_TRACK_END);
    EXPECT_EQ(last->m_TrackProgress, 30);
}

// Progress 32 is the first value past a straight's points 0 to 31. A budget of 100000 would carry
// a car about ten points, so unchanged progress and sprite position show that the step gives up
// before moving anything.
TEST_F(VehicleMotion, ACarOffItsRunIsATrackEndAndStays) {
    struct Case {
        const char* m_What;
        uint8_t m_Kind;
        uint16_t m_Progress;
    };
    for (const Case& c : {Case{"kind 17", 17, 5}, Case{"progress past the run", 0, 32}}) {
        Vehicle* car = Car(1, 5);
        car->m_MotionKind = c.m_Kind;
        car->m_TrackProgress = c.m_Progress;
        car->m_RemainingDistance = 100000;
        const int16_t x = reinterpret_cast<SpriteRecord*>(car)->m_X;
        EXPECT_TRUE(Step(car) & MOTION_TRACK_END) << c.m_What;
        EXPECT_EQ(car->m_TrackProgress, c.m_Progress) << c.m_What;
        EXPECT_EQ(reinterpret_cast<SpriteRecord*>(car)->m_X, x) << c.m_What;
        sprite_remove(reinterpret_cast<SpriteRecord*>(car));
    }
}

// The budget buys one point, from 17 to 18, and arriving there must report the stop point as well
// as the station. The index starts at -1, so the 0 has to come from the step.
TEST_F(VehicleMotion, StationStopPointAndStationIndex) {
    Vehicle* car = Car(0, 17);
    car->m_RemainingDistance = 13962;
    int station = -1;
    const uint32_t result = Step(car, &station);
    EXPECT_TRUE(result & MOTION_ON_STATION);
    EXPECT_TRUE(result & MOTION_AT_STATION_STOP);
    EXPECT_EQ(station, 0);
}

// A caller that passes no station asks after the step and gets what the step would have given.
TEST_F(VehicleMotion, TheStationAskedAfterTheStepIsTheOneTheStepGives) {
    struct Case {
        const char* m_What;
        int m_Piece;
        int m_Progress;
        int m_Station;
    };
    for (const Case& c : {Case{"on the station", 0, 17, 0}, Case{"off it", 1, 5, -1}}) {
        Vehicle* given = Car(c.m_Piece, c.m_Progress);
        // Neither row expects -2, so a step that leaves the slot untouched fails even where -1 is
        // the right answer.
        int station = -2;
        Step(given, &station);
        sprite_remove(reinterpret_cast<SpriteRecord*>(given));
        Vehicle* asked = Car(c.m_Piece, c.m_Progress);
        // The null goes straight to the motion code, which Step would not allow. The answer must
        // then come from vehicle_motion_station, and the second call shows that asking does not
        // use it up.
        vehicle_update_track_motion(asked, nullptr);
        EXPECT_EQ(station, c.m_Station) << c.m_What;
        EXPECT_EQ(vehicle_motion_station(), c.m_Station) << c.m_What;
        EXPECT_EQ(vehicle_motion_station(), c.m_Station) << c.m_What << ", asked again";
        sprite_remove(reinterpret_cast<SpriteRecord*>(asked));
    }
}

namespace {

// Every chairlift kind follows the ordinary runs.
VehicleMotionRun chairlift_runs(int kind, int type_and_direction) {
    // Kinds 1 to 4 borrow the run of kind 0, so a change between them does not alter the points of
    // a piece. Higher kinds get an empty run.
    return kind <= 4 ? vehicle_motion_data_get(0, type_and_direction) : VehicleMotionRun{};
}

}  // namespace

TEST_F(VehicleMotion, AChairliftEnteringTheFarBullwheelTurns) {
    VehicleMotionRunsGuard runs(chairlift_runs);
    struct Case {
        int m_End;
        uint8_t m_Kind;
    };
    for (const Case& c : {Case{1, 3}, Case{0, 4}}) {
        // Both ends are cleared first, so the tile matches one end per row. The end that matches
        // decides the turn: end 1 leads to kind 3, end 0 to kind 4.
        R().m_EndTiles[0] = R().m_EndTiles[1] = RIDE_TILE_NONE;
        // The low byte holds the tile's x and the high byte its y. Piece 2 begins at (1984, 2048),
        // tile (62, 64), which packs to 62 + 64 * 256 = 16446.
        R().m_EndTiles[c.m_End] = uint16_t(m_Pieces[2].x / 32 | (m_Pieces[2].y / 32) << 8);
        R().m_EndHeights[c.m_End] = uint8_t(m_Pieces[2].z / 8);
        Vehicle* car = Car(1, 31);
        car->m_MotionKind = 1;
        car->m_RemainingDistance = 13962;
        Step(car);
        EXPECT_EQ(car->m_TrackX, m_Pieces[2].x);
        EXPECT_EQ(car->m_MotionKind, c.m_Kind) << c.m_End;
        sprite_remove(reinterpret_cast<SpriteRecord*>(car));
    }
}

// A chairlift on its own runs: out on the outward cable over a rise, round the far wheel,
// back down on the return cable, round the near wheel and out again, never off the track and
// never jumping. Both wheels' tiles are the line's ends.
struct VehicleLanes : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        track_data_init_motion();
        sprite_pool_reset();
        vehicle_test_make_object(0);
        track_test_add_ride(TRACK_TEST_RIDE, 0).m_Object = 0;
    }
    RideObjectLookupGuard m_Objects{vehicle_test_object};
};

TEST_F(VehicleLanes, AChairliftGoesOutAndBackRoundBothWheels) {
    Ride& r = g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE];
    const TrackCursor last = track_test_lay(TRACK_TEST_RIDE, {2, 6, 4, 9}, AT, true);
    track_test_lay(TRACK_TEST_RIDE, {0}, last, true);
    r.m_EndTiles[0] = uint16_t(AT.x / 32 | (AT.y / 32) << 8);
    r.m_EndHeights[0] = uint8_t(AT.z / 8);
    r.m_EndTiles[1] = uint16_t(last.x / 32 | (last.y / 32) << 8);
    r.m_EndHeights[1] = uint8_t(last.z / 8);
    Vehicle* car = vehicle_test_add_car(TRACK_TEST_RIDE, 2, AT, 0);
    ASSERT_NE(car, nullptr);
    car->m_MotionKind = 1;
    const SpriteRecord* s = reinterpret_cast<const SpriteRecord*>(car);
    std::vector<int> kinds = {1};
    int x = s->m_X, y = s->m_Y, z = s->m_Z;
    // A car that gets stuck runs out of ticks and fails the comparison of kinds instead of looping
    // without end. Speed and acceleration are rewritten each tick, so the slopes cannot build up a
    // speed that breaks the limit of 2 units per axis.
    for (int tick = 0; tick < 2000 && kinds.size() < 5; tick++) {
        car->m_Velocity = 4 * 65536;
        car->m_Acceleration = 0;
        int station = -1;
        const uint32_t result = vehicle_update_track_motion(car, &station);
        ASSERT_EQ(result & (MOTION_TRACK_END | MOTION_DERAILED), 0u)
            << "tick " << tick << " kind " << int(car->m_MotionKind);
        // Placed on the centre line, it takes its cable's lane on its first move.
        if (tick > 4) {
            ASSERT_LE(std::max({std::abs(s->m_X - x), std::abs(s->m_Y - y), std::abs(s->m_Z - z)}), 2)
                << "tick " << tick;
        }
        // Also refreshed during the first ticks, where the jump is not tested, so the first tested
        // tick is measured against the one just before it.
        x = s->m_X;
        y = s->m_Y;
        z = s->m_Z;
        if (car->m_MotionKind != kinds.back())
            kinds.push_back(car->m_MotionKind);
    }
    EXPECT_EQ(kinds, (std::vector<int>{1, 3, 2, 4, 1}));
}

// A kart that has just bumped may change lane on the next level straight (one chance in two):
// it walks the lane change there and goes on in the other lane, smoothly.
TEST_F(VehicleLanes, AKartChangesLaneOnTheNextStraight) {
    vehicle_test_make_object(VEHICLE_ENTRY_FLAG_GO_KART);
    track_test_lay(TRACK_TEST_RIDE, std::vector<int>(10, 0), AT, true);
    Vehicle* car = vehicle_test_add_car(TRACK_TEST_RIDE, 0, AT, 0);
    ASSERT_NE(car, nullptr);
    car->m_MotionKind = 5;
    const SpriteRecord* s = reinterpret_cast<const SpriteRecord*>(car);
    std::vector<int> kinds = {5};
    int y = s->m_Y;
    for (int tick = 0; tick < 1000 && kinds.size() < 3; tick++) {
        // One offer may be declined, so the bit is set again before each step for as long as the
        // kart is on kind 5. Once the change has begun the bit is left alone.
        if (car->m_MotionKind == 5)
            car->m_UpdateFlags |= VEHICLE_UPDATE_COLLIDED;
        car->m_Velocity = 4 * 65536;
        car->m_Acceleration = 0;
        int station = -1;
        ASSERT_EQ(vehicle_update_track_motion(car, &station) & MOTION_TRACK_END, 0u) << "tick " << tick;
        if (tick > 4) {
            ASSERT_LE(std::abs(s->m_Y - y), 1) << "tick " << tick;
        }
        y = s->m_Y;
        if (car->m_MotionKind != kinds.back())
            kinds.push_back(car->m_MotionKind);
    }
    EXPECT_EQ(kinds, (std::vector<int>{5, 7, 6}));
    VehicleMotionPoint lane{};
    ASSERT_TRUE(vehicle_motion_point(vehicle_motion_data_get(6, 0), 0, lane));
    // The track runs along x at a constant y, so the lane shows in y alone: the line's y plus the
    // sideways offset of the first point of kind 6.
    EXPECT_EQ(s->m_Y, AT.y + lane.m_Y);
}

// A single car is the whole train, so its crossing is also that of the last car. The station block
// is closed beforehand because its opening could not be seen otherwise.
TEST_F(VehicleMotion, LastCarLeavingABlockClosesItAndOpensTheOneBehind) {
    R().m_Mode = 34;
    TileElement* station = track_test_block(TRACK_TEST_RIDE, TRACK_SET_STANDARD, 1, m_Pieces[0]);
    TileElement* brake = track_test_block(TRACK_TEST_RIDE, TRACK_SET_STANDARD, 216, m_Pieces[3]);
    ASSERT_NE(station, nullptr);
    ASSERT_NE(brake, nullptr);
    track_element_set_block_closed(station, true);
    Vehicle* car = Car(3, 31);
    car->m_RemainingDistance = 13962;
    Step(car);
    EXPECT_EQ(car->m_TrackX, m_Pieces[4].x);
    EXPECT_TRUE(track_element_is_block_closed(brake));
    EXPECT_FALSE(track_element_is_block_closed(station));
}

// Both karts start on one point and the other is then shifted 5 units along x. Directions wrap at
// 32, so 30 and 0 are two steps apart and count as the same way, while 30 and 16 are 14 apart and
// do not.
TEST_F(VehicleMotion, AGoKartFindsTheKartAheadOfIt) {
    vehicle_test_make_object(VEHICLE_ENTRY_FLAG_TEST_ALL_NEARBY | VEHICLE_ENTRY_FLAG_GO_KART);
    struct Case {
        const char* m_What;
        int m_OtherDX;
        uint8_t m_OtherDirection;
        bool m_Hit;
    };
    const Case CASES[] = {
        {"ahead towards -x", -5, 0, true},
        {"behind", 5, 0, false},
        {"ahead, facing the other way", -5, 16, false},
    };
    for (const Case& c : CASES) {
        Vehicle* car = Car(1, 10);
        Vehicle* other = Car(1, 10);
        SpriteRecord* cs = reinterpret_cast<SpriteRecord*>(car);
        SpriteRecord* os = reinterpret_cast<SpriteRecord*>(other);
        cs->m_Orientation = 30;
        os->m_Orientation = c.m_OtherDirection;
        sprite_move(os, cs->m_X + c.m_OtherDX, cs->m_Y, cs->m_Z);
        uint16_t hit = 0xFFFF;
        EXPECT_EQ(vehicle_check_collision(car, cs->m_X, cs->m_Y, cs->m_Z, 0xFFFF, &hit), c.m_Hit) << c.m_What;
        if (c.m_Hit) {
            EXPECT_EQ(hit, vehicle_index(other)) << c.m_What;
        }
        sprite_remove(cs);
        sprite_remove(os);
    }
}

// ---- G-forces ----

TEST(VehicleGForce, TableOfCarStates) {
    struct Case {
        const char* m_What;
        uint8_t m_Pitch;
        uint8_t m_Bank;
        int32_t m_Velocity;
        int m_Type;
        uint16_t m_Progress;
        int16_t m_Vertical;
        int16_t m_Lateral;
    };
    // The shift rounds down, which shows on the negative side: 655359 * 10 >> 16 is 99, but its
    // negative gives -100, and 152 and -153 pair up likewise. The valley adds 500000 * 98 / 103 =
    // 475728, which makes 172. Type 56 gives 371 at point 100 and plain gravity, 99, at point 156.
    const Case CASES[] = {
        {"level at rest", 0, 0, 0, 0, 0, 99, 0},
        {"upside down at rest", 16, 0, 0, 0, 0, -100, 0},
        {"left turn at 1000000", 0, 0, 1000000, 16, 0, 99, 152},
        {"right turn backwards", 0, 0, -1000000, 17, 0, 99, -153},
        {"type 56 before point 155", 0, 0, 1000000, 56, 100, int16_t(((655359 + 98000000 / 55) * 10) >> 16), 0},
        {"type 56 past point 155", 0, 0, 1000000, 56, 156, 99, 0},
        {"valley at 500000", 0, 0, 500000, 6, 0, int16_t(((655359 + 49000000 / 103) * 10) >> 16), 0},
    };
    for (const Case& c : CASES) {
        Vehicle car{};
        car.m_Pitch = c.m_Pitch;
        car.m_Bank = c.m_Bank;
        car.m_Velocity = c.m_Velocity;
        // The type sits above two direction bits, so times 4 means direction 0.
        car.m_TrackTypeDir = uint16_t(c.m_Type * 4);
        car.m_TrackProgress = c.m_Progress;
        int16_t vertical = 0;
        int16_t lateral = 0;
        vehicle_get_g_forces(&car, &vertical, &lateral);
        EXPECT_EQ(vertical, c.m_Vertical) << c.m_What;
        EXPECT_EQ(lateral, c.m_Lateral) << c.m_What;
    }
}
