#include <gtest/gtest.h>

#include <vector>

#include "game/peeps/peep_record.h"
#include "game/peeps/peep_types.h"
#include "game/rides/vehicle_mini_golf.h"
#include "tests/game/rides/VehicleTestSupport.h"

namespace {

constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND + 16, 0};
// The tee, then the course.
const std::vector<int> COURSE = {1, 0, 0, 0};
// One point a tick: (333 << 10 >> 10) x 42 = 13986.
constexpr int32_t POINT_A_TICK = 333 << 10;
// The tee's script: ordinary points up to 9, then instructions; the player's first
// ordinary point after them is 14, the ball's 13 (it shows, hands over and holds).
constexpr int TEE_BEFORE = 9;
constexpr int PLAYER_AFTER = 14;
constexpr int BALL_AFTER = 13;

struct VehicleMiniGolf : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        track_data_init_motion();
        sprite_pool_reset();
        vehicle_test_make_object(VEHICLE_ENTRY_FLAG_MINI_GOLF);
        track_test_add_ride(TRACK_TEST_RIDE, 0).m_Object = 0;
        TrackCursor c = AT;
        for (int type : COURSE) {
            track_test_put_piece(TRACK_TEST_RIDE, TRACK_SET_STANDARD, type, c);
            c = track_test_advance(TRACK_SET_STANDARD, type, c);
        }
        m_Player = Golfer(10, TEE_BEFORE, false);
        m_Ball = Golfer(9, TEE_BEFORE, true);
        m_Player->m_NextCar = vehicle_index(m_Ball);
        vehicle_test_ring({m_Player, m_Ball});
    }
    Vehicle* Golfer(uint8_t kind, int progress, bool ball) {
        Vehicle* v = vehicle_test_add_car(TRACK_TEST_RIDE, 1, AT, 0);
        v->m_MotionKind = kind;
        v->m_IsTrailingCar = ball ? 1 : 0;
        v->m_TrackProgress = uint16_t(progress);
        return v;
    }
    uint32_t Tick() {
        m_Player->m_Velocity = POINT_A_TICK;
        m_Player->m_Acceleration = 0;
        int station = -1;
        return vehicle_update_track_motion(m_Player, &station);
    }
    const SpriteRecord* S(const Vehicle* v) { return reinterpret_cast<const SpriteRecord*>(v); }
    // A guest numbered `number` riding the player.
    void Rider(uint32_t number) {
        SpriteRecord* s = sprite_allocate(0);
        ASSERT_NE(s, nullptr);
        s->m_Kind = SPRITE_KIND_PERSON;
        peep_of(s)->m_GuestId = number;
        m_Player->m_Riders[0] = sprite_index_of(s);
    }

    Vehicle* m_Player = nullptr;
    Vehicle* m_Ball = nullptr;
    RideObjectLookupGuard m_Objects{vehicle_test_object};
};

}  // namespace

// The tee's instructions: wait 3, the swing, its play and the hand-over; the player
// stands for three points' worth of budget, then swings.
TEST_F(VehicleMiniGolf, APlayerWaitsThreePointsThenSwings) {
    m_Ball->m_GolfWait = 255;
    const uint32_t result = Tick();
    EXPECT_EQ(m_Player->m_TrackProgress, PLAYER_AFTER);
    EXPECT_EQ(m_Player->m_GolfWait, 3);
    EXPECT_EQ(m_Player->m_GolfAnimation, 2);
    EXPECT_EQ(m_Player->m_GolfFlags, GOLF_ANIMATING | GOLF_HAND_OVER_1);
    EXPECT_EQ(result & (MOTION_ON_STATION | MOTION_AT_STATION_STOP), MOTION_ON_STATION | MOTION_AT_STATION_STOP);
    const int x = S(m_Player)->m_X;
    for (int wait : {2, 1, 0}) {
        Tick();
        EXPECT_EQ(m_Player->m_GolfWait, wait);
        EXPECT_EQ(m_Player->m_AnimationFrame, 0);
        EXPECT_EQ(S(m_Player)->m_X, x);
    }
    Tick();
    EXPECT_EQ(m_Player->m_AnimationFrame, 1);
    EXPECT_EQ(S(m_Player)->m_X, x);
}

// The ball stops at its hand-over until the player has the same bit and has finished
// its swing; then both go on.
TEST_F(VehicleMiniGolf, ABallWaitsForThePlayersHandOverAndSwing) {
    Tick();
    EXPECT_EQ(m_Ball->m_TrackProgress, BALL_AFTER);
    EXPECT_TRUE(m_Ball->m_GolfFlags & GOLF_HAND_OVER_1);
    const int length = vehicle_motion_data_length(2).m_Length;
    ASSERT_GT(length, 0);
    int ticks = 1;
    for (; ticks < 200 && (m_Player->m_GolfWait != 0 || (m_Player->m_GolfFlags & GOLF_ANIMATING)); ++ticks) {
        EXPECT_EQ(m_Ball->m_TrackProgress, BALL_AFTER) << ticks;
        Tick();
    }
    EXPECT_EQ(ticks, 1 + 3 + length);
    EXPECT_EQ(m_Ball->m_GolfFlags & GOLF_HAND_OVER_1, 0);
    EXPECT_EQ(m_Player->m_GolfFlags & GOLF_HAND_OVER_1, 0);
    EXPECT_GT(m_Player->m_TrackProgress, PLAYER_AFTER);
    EXPECT_GT(m_Ball->m_TrackProgress, BALL_AFTER);
    // The ball took the hold on its piece on the way.
    EXPECT_TRUE(m_Ball->m_GolfFlags & GOLF_HOLDING);
}

TEST_F(VehicleMiniGolf, GuestsWithLowBitsSwingTheOtherWay) {
    struct Case {
        uint32_t m_Guest;
        bool m_Designer;
        uint8_t m_Animation;
    };
    for (const Case& c : {Case{9, false, 7}, Case{8, false, 2}, Case{1, true, 2}}) {
        SetUp();
        m_Ball->m_GolfWait = 255;
        Rider(c.m_Guest);
        if (c.m_Designer)
            m_Player->m_UpdateFlags |= VEHICLE_UPDATE_DESIGNER_RUN;
        Tick();
        EXPECT_EQ(m_Player->m_GolfAnimation, c.m_Animation) << c.m_Guest;
    }
}

TEST_F(VehicleMiniGolf, ThePathChoiceThresholds) {
    struct Case {
        uint16_t m_Word;
        uint8_t m_Kind;
    };
    for (const Case& c :
         {Case{0, 10}, Case{2304, 10}, Case{2305, 12}, Case{40960, 12}, Case{40961, 14}, Case{65535, 14}})
        EXPECT_EQ(mini_golf_path_kind(c.m_Word), c.m_Kind) << c.m_Word;
}

// A ball whose partner link is broken stands; a player past the tee walks on to the next
// piece and its ball takes the player's path there.
TEST_F(VehicleMiniGolf, BrokenLinksStopTheCarAndBallsFollowThePath) {
    m_Ball->m_PrevOnRide = 0xFFFF;
    m_Ball->m_GolfFlags = GOLF_HAND_OVER_1;
    const int progress = m_Ball->m_TrackProgress;
    Tick();
    EXPECT_EQ(m_Ball->m_TrackProgress, progress);

    SetUp();
    m_Player->m_TrackProgress = 36;  // the last points of their tee runs
    m_Ball->m_TrackProgress = 36;
    m_Player->m_MotionKind = 14;
    Tick();
    EXPECT_EQ(m_Player->m_TrackTypeDir >> 2, 0);
    EXPECT_EQ(m_Ball->m_TrackTypeDir >> 2, 0);
    EXPECT_EQ(m_Ball->m_MotionKind, 13);
}

// Trains are built with every car on kind 9 at point 15 of the tee: the player chooses
// its path before it leaves the tee, and its ball takes that path on the next piece.
TEST_F(VehicleMiniGolf, PlayersBuiltOnKind9ChooseTheirPathOnTheTee) {
    for (Vehicle* v : {m_Player, m_Ball}) {
        v->m_MotionKind = 9;
        v->m_TrackProgress = 15;
    }
    for (int t = 0; t < 200 && (m_Ball->m_TrackTypeDir >> 2) == TRACK_TYPE_STATION_FRONT; ++t)
        Tick();
    ASSERT_EQ(m_Ball->m_TrackTypeDir >> 2, 0);
    const int kind = m_Player->m_MotionKind;
    EXPECT_TRUE(kind == 10 || kind == 12 || kind == 14) << kind;
    EXPECT_EQ(m_Ball->m_MotionKind, kind - 1);
}

// A ball told to wait for the hold stands while another ball of the ride holds a point on
// its piece, then takes the hold itself.
TEST_F(VehicleMiniGolf, ABallWaitsWhileAnotherHoldsThePiece) {
    Vehicle* other = Golfer(9, 20, true);
    vehicle_test_ring({m_Player, m_Ball, other});
    other->m_GolfFlags = GOLF_HOLDING;
    m_Player->m_GolfWait = 255;
    m_Ball->m_GolfFlags = GOLF_WAIT_FOR_HOLD;
    m_Ball->m_TrackProgress = 20;  // past the tee's hand-over
    const int progress = m_Ball->m_TrackProgress;
    Tick();
    Tick();
    EXPECT_EQ(m_Ball->m_TrackProgress, progress);
    other->m_TrackX = uint16_t(other->m_TrackX + 32);
    Tick();
    EXPECT_GT(m_Ball->m_TrackProgress, progress);
    EXPECT_EQ(m_Ball->m_GolfFlags, GOLF_HOLDING);
}
