/*
 * Plays the motions of flat rides one tick at a time and checks them against the motion tables
 * that drive them. The first tests read the tables alone: their sizes, value ranges, end marks and
 * the joins between phases. The fixture tests then put one car on an open ride, set its status and
 * variant, start the motion, and call the update until the status changes. While a motion runs,
 * m_SubState holds its phase and m_SwingAngle the frame within it, so the tests follow progress
 * through those two fields. The last part adds recorded sound and counts what a show plays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/game_audio.h"
#include "game/core/game_config.h"
#include "game/files/filer.h"
#include "game/rides/flat_ride_tables.h"
#include "game/rides/vehicle_flat_ride.h"
#include "game/rides/vehicle_status.h"
#include "tests/game/rides/VehicleTestSupport.h"
#include "tests/support/RecordingSoundManager.h"
#include "tests/support/TempDir.h"

namespace {

// World coordinates run 32 units to a tile, so this is the corner of tile (64, 64), 16 units above
// the test ground.
constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND + 16, 0};
constexpr int LONG_ROTATION_TYPE = 81;
// Bounds the loops that wait for a motion to end, so one that never ends fails an expectation
// instead of hanging the run.
constexpr int TICKS_MAX = 100000;

// One open ride with a single car, built on a freshly reset sprite pool. Tests change the ride
// through R() and then begin a motion with Start().
struct VehicleFlatRide : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        sprite_pool_reset();
        vehicle_test_make_object(0);
        Ride& r = track_test_add_ride(TRACK_TEST_RIDE, 0);
        r.m_Object = 0;
        r.m_Status = RIDE_STATUS_OPEN;
        m_Head = vehicle_test_add_car(TRACK_TEST_RIDE, 1, AT, 0);
        ASSERT_NE(m_Head, nullptr);
    }
    Ride& R() { return g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE]; }
    // Status and variant have to be in place before vehicle_flat_ride_start, which picks the
    // motion from them. Starting also plays the first table entry, so the first update afterwards
    // plays the second; the tick counts in the tests depend on this.
    void Start(uint8_t status, uint8_t variant = 0) {
        m_Head->m_Status = status;
        m_Head->m_SubState = variant;
        vehicle_flat_ride_start(m_Head);
    }
    // Runs the motion to its end; the phase of every table run begun on the way.
    std::vector<int> Phases() {
        // The opening phase is entered by hand because Start() has already played its frame 0.
        // Later runs are noticed by the frame being back at 0 after an update, which also catches
        // a phase that repeats itself.
        std::vector<int> phases{m_Head->m_SubState};
        const uint8_t status = m_Head->m_Status;
        for (int t = 0; t < TICKS_MAX && m_Head->m_Status == status; ++t) {
            vehicle_update_flat_ride(m_Head);
            if (m_Head->m_Status == status && m_Head->m_SwingAngle == 0)
                phases.push_back(m_Head->m_SubState);
        }
        return phases;
    }
    void Breakdown(uint8_t kind) {
        R().m_Lifecycle |= RIDE_LIFECYCLE_BREAKDOWN_PENDING;
        R().m_BreakdownPending = kind;
    }
    // Clears only the pending flag and leaves the kind in m_BreakdownPending, so a motion that
    // recovers after this does so because of the flag.
    void Mend() { R().m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_BREAKDOWN_PENDING); }
    // The state a finished motion leaves behind: the car is arriving, with sub-state and timer
    // back at 0 for the next status to use.
    void ExpectDone() {
        EXPECT_EQ(m_Head->m_Status, VEHICLE_STATUS_ARRIVING);
        EXPECT_EQ(m_Head->m_SubState, 0);
        EXPECT_EQ(m_Head->m_StatusTimer, 0);
    }

    Vehicle* m_Head = nullptr;
    // As a member it is built before SetUp runs and outlives the test body, so object lookups made
    // in either go through vehicle_test_object.
    RideObjectLookupGuard m_Objects{vehicle_test_object};
};

using FlatRideTables = ::testing::Test;

// Tables below FLAT_TABLE_ROTATION hold signed bytes, the rest unsigned ones: 0xFD reads as -3 in
// a swing table but as 253 in a later one.
int signed_value(int table, uint8_t v) { return table < FLAT_TABLE_ROTATION ? int(int8_t(v)) : int(v); }

}  // namespace

// ---- Tables ----

TEST(FlatRideTables, CountsRangesAndEndMarks) {
    // Expected entry count and the extremes of the first byte of the entries, after signed_value
    // has read it.
    struct Shape {
        int m_Count;
        int m_Min;
        int m_Max;
    };
    // Rows are in table order, since the index is the table number. A table added without a row
    // here would get a zero-filled one and fail on its count.
    const Shape shapes[FLAT_MOTION_TABLE_COUNT] = {
        {132, -3, 3},   {142, -5, 5},  {152, -7, 7},  {158, -9, 9},  {216, -7, 7}, {308, -15, 15}, {364, -25, 25},
        {216, -35, 36}, {216, 0, 31},  {216, 0, 31},  {357, 0, 31},  {114, 0, 31}, {537, 0, 127},  {384, 0, 127},
        {537, 0, 127},  {801, 0, 215}, {648, 0, 215}, {801, 0, 215}, {618, 0, 45}, {96, 46, 48},   {468, 0, 43},
        {1642, 0, 34},  {2062, 0, 87}, {562, 0, 47},  {698, 0, 47},  {944, 0, 47},
    };
    for (int i = 0; i < FLAT_MOTION_TABLE_COUNT; ++i) {
        SCOPED_TRACE(testing::Message() << "table " << i);
        const FlatMotionTable t = flat_motion_table(i);
        ASSERT_NE(t.m_Data, nullptr);
        ASSERT_EQ(t.m_Count, shapes[i].m_Count);
        // The starting values lie outside anything a byte can hold, signed or not, so the first
        // entry replaces them.
        int lo = 1000, hi = -1000, bank_lo = 1000, bank_hi = -1000;
        for (int e = 0; e < t.m_Count; ++e) {
            // An entry is m_Width bytes long. The first byte is the position; in a table of width
            // 2 the second is the bank, checked apart below.
            const int v = signed_value(i, t.m_Data[e * t.m_Width]);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            if (t.m_Width == 2) {
                bank_lo = std::min<int>(bank_lo, t.m_Data[e * 2 + 1]);
                bank_hi = std::max<int>(bank_hi, t.m_Data[e * 2 + 1]);
            }
        }
        EXPECT_EQ(lo, shapes[i].m_Min);
        EXPECT_EQ(hi, shapes[i].m_Max);
        const bool swing = i < FLAT_TABLE_ROTATION;
        // The end mark sits straight after the counted entries and is not part of m_Count. With
        // 132 entries of one byte it is byte 132.
        EXPECT_EQ(t.m_Data[t.m_Count * t.m_Width], swing ? FLAT_SWING_END : FLAT_TABLE_END);
        // A swing table begins and ends at rest, which lets one swing follow another without a
        // jump.
        if (swing) {
            EXPECT_EQ(t.m_Data[0], 0);
            EXPECT_EQ(t.m_Data[t.m_Count - 1], 0);
        }
        if (t.m_Width == 2) {
            EXPECT_EQ(bank_lo, 0);
            EXPECT_EQ(bank_hi, 15);
        }
    }
    // Table 11 is one full turn: never back until its last entry.
    const FlatMotionTable turn = flat_motion_table(FLAT_TABLE_SWING + 11);
    // The last entry is left out because it drops back to 0, as checked above for the swing
    // tables.
    for (int e = 1; e < turn.m_Count - 1; ++e)
        EXPECT_GE(turn.m_Data[e], turn.m_Data[e - 1]) << e;
    // An index just outside either end gives a table without data, so callers can test m_Data for
    // null.
    EXPECT_EQ(flat_motion_table(-1).m_Data, nullptr);
    EXPECT_EQ(flat_motion_table(FLAT_MOTION_TABLE_COUNT).m_Data, nullptr);
}

// Each phase of the two turning sets carries on one position from where the last
// stopped, a repeated run phase from its own end, and the run-down stops at 0.
TEST(FlatRideTables, RotationPhasesContinueEachOther) {
    for (int set = 0; set < 2; ++set) {
        SCOPED_TRACE(testing::Message() << "set " << set);
        // The positions wrap at this value: the first set runs from 0 to 127, the second from 0 to
        // 215.
        const int range = set == 0 ? 128 : 216;
        const FlatMotionTable up = flat_motion_table(FLAT_TABLE_ROTATION + set * 3);
        const FlatMotionTable run = flat_motion_table(FLAT_TABLE_ROTATION + set * 3 + 1);
        const FlatMotionTable down = flat_motion_table(FLAT_TABLE_ROTATION + set * 3 + 2);
        auto next = [range](int v) { return (v + 1) % range; };
        EXPECT_EQ(up.m_Data[0], 0);
        EXPECT_EQ(run.m_Data[0], next(up.m_Data[up.m_Count - 1]));
        EXPECT_EQ(run.m_Data[0], next(run.m_Data[run.m_Count - 1]));
        EXPECT_EQ(down.m_Data[0], next(run.m_Data[run.m_Count - 1]));
        EXPECT_EQ(down.m_Data[down.m_Count - 1], 0);
        for (const FlatMotionTable* t : {&up, &run, &down})
            for (int e = 1; e < t->m_Count; ++e) {
                // Adding the range first keeps the remainder from going negative. From 127 to 0 in
                // a range of 128 gives (0 - 127 + 128) % 128 = 1, a proper step, while a step back
                // by one gives 127 and fails.
                const int step = (t->m_Data[e] - t->m_Data[e - 1] + range) % range;
                EXPECT_LE(step, 1) << e;
            }
    }
}

// A status and variant without a duration answer -1. Status 14 is one of them, since its sequence
// ends with its table and not after a set time.
TEST(FlatRideTables, ShowDurations) {
    struct Case {
        int m_Status;
        int m_Variant;
        int m_Ticks;
    };
    for (const Case& c : {Case{15, 0, 5000}, Case{15, 1, 6000}, Case{15, 2, 7000}, Case{18, 0, 1500}, Case{19, 0, 5000},
                          Case{20, 0, 600}, Case{15, 3, -1}, Case{18, 1, -1}, Case{14, 0, -1}})
        EXPECT_EQ(flat_show_duration(c.m_Status, c.m_Variant), c.m_Ticks) << c.m_Status << "/" << c.m_Variant;
}

// ---- Swinging and rotating ----

TEST_F(VehicleFlatRide, TheStationSendsAFlatModeOnAndItsFirstTickRuns) {
    R().m_Mode = 14;
    R().m_OperationOption = 5;
    R().m_StationDepart[0] = 0x80;
    m_Head->m_Status = VEHICLE_STATUS_WAITING_TO_DEPART;
    // One status update takes the car out of waiting and into the swing, with phase, laps and
    // frame all at 0.
    vehicle_update_status(m_Head);
    EXPECT_EQ(m_Head->m_Status, VEHICLE_STATUS_SWINGING);
    EXPECT_EQ(m_Head->m_SubState, 0);
    EXPECT_EQ(m_Head->m_LapCount, 0);
    EXPECT_EQ(m_Head->m_SwingAngle, 0);
}

// Options 7 and 9 give that many table runs: 7 climbs to phase 3 and comes straight down, and 9
// spends its two extra runs at phase 3. Options 4 and 0 give a single run of phase 0.
TEST_F(VehicleFlatRide, SwingingBuildsUpHoldsAndWindsDown) {
    struct Case {
        uint8_t m_Option;
        std::vector<int> m_Phases;
    };
    for (const Case& c :
         {Case{7, {0, 1, 2, 3, 2, 1, 0}}, Case{4, {0}}, Case{0, {0}}, Case{9, {0, 1, 2, 3, 3, 3, 2, 1, 0}}}) {
        R().m_OperationOption = c.m_Option;
        Start(VEHICLE_STATUS_SWINGING);
        EXPECT_EQ(Phases(), c.m_Phases) << int(c.m_Option);
        ExpectDone();
    }
    // A closed ride asks for no more swings; a swing runs on while the ride is frozen.
    R().m_OperationOption = 20;
    R().m_Status = RIDE_STATUS_CLOSED;
    // Kind 0 is the breakdown that holds a show still in AFrozenShowResumesAtItsFrame; here the
    // swing has to finish in spite of it.
    Breakdown(0);
    Start(VEHICLE_STATUS_SWINGING);
    EXPECT_EQ(Phases(), std::vector<int>{0});
}

TEST_F(VehicleFlatRide, TheLargeSwingTakesItsOwnTables) {
    vehicle_test_make_object(0);
    // The flag is written into the raw object bytes, little-endian, and must be there before
    // Start() chooses a table.
    write_le32(g_VehicleTestObject + RIDE_OBJECT_FLAGS, RIDE_OBJECT_FLAG_LARGE_SWING);
    R().m_OperationOption = 0;
    Start(VEHICLE_STATUS_SWINGING);
    int ticks = 1;
    for (; ticks < TICKS_MAX && m_Head->m_Status == VEHICLE_STATUS_SWINGING; ++ticks)
        vehicle_update_flat_ride(m_Head);
    // Start() plays entry 0 and one more update is needed to meet the end mark, so the 216 entries
    // of this table give 217.
    EXPECT_EQ(ticks, flat_motion_table(FLAT_TABLE_SWING + 4).m_Count + 1);
}

TEST_F(VehicleFlatRide, RotatingSpinsUpRunsAndWindsDown) {
    R().m_OperationOption = 3;
    Start(VEHICLE_STATUS_ROTATING);
    EXPECT_EQ(Phases(), (std::vector<int>{0, 1, 2}));
    ExpectDone();

    R().m_Type = LONG_ROTATION_TYPE;
    R().m_OperationOption = 14;
    Start(VEHICLE_STATUS_ROTATING);
    EXPECT_EQ(Phases(), (std::vector<int>{0, 1, 1, 1, 2}));

    // Raised while it winds down: back to the run.
    Start(VEHICLE_STATUS_ROTATING);
    std::vector<int> phases{0};
    // Lets the option be raised only once. Without it the second wind-down would be raised again
    // and the motion would go round until TICKS_MAX.
    bool raised = false;
    for (int t = 0; t < TICKS_MAX && m_Head->m_Status == VEHICLE_STATUS_ROTATING; ++t) {
        if (m_Head->m_SubState == 2 && !raised) {
            R().m_OperationOption = 200;
            raised = true;
        } else if (m_Head->m_SubState == 1 && raised) {
            R().m_OperationOption = 0;
        }
        vehicle_update_flat_ride(m_Head);
        if (m_Head->m_Status == VEHICLE_STATUS_ROTATING && m_Head->m_SwingAngle == 0)
            phases.push_back(m_Head->m_SubState);
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 1, 1, 2, 1, 2}));
}

// With option 3 the ride would normally make one run and wind down. While the breakdown is pending
// the run repeats without end, so the loop has a fixed length.
TEST_F(VehicleFlatRide, ASpinningOutBreakdownRepeatsTheRunSkippingFrames) {
    R().m_OperationOption = 3;
    R().m_BreakdownSound = 64;
    Start(VEHICLE_STATUS_ROTATING);
    Breakdown(7);
    std::vector<int> phases;
    for (int t = 0; t < 5000; ++t) {
        const int frame = m_Head->m_SwingAngle;
        const int phase = m_Head->m_SubState;
        vehicle_update_flat_ride(m_Head);
        ASSERT_EQ(m_Head->m_Status, VEHICLE_STATUS_ROTATING);
        // Frames are compared only inside one table run; a new phase or a frame that fell back
        // marks a new run, where the difference means nothing.
        if (m_Head->m_SubState == phase && m_Head->m_SwingAngle > frame) {
            EXPECT_EQ(m_Head->m_SwingAngle - frame, 3);
        }
        // Looks for the frame falling back and not for frame 0, so a run is counted whichever
        // frame it begins on.
        if (m_Head->m_SubState != phase || m_Head->m_SwingAngle < frame)
            phases.push_back(m_Head->m_SubState);
    }
    // At three frames a tick the longest run table, 648 entries, takes 216 ticks, so 5000 ticks
    // leave ample room for three runs.
    ASSERT_GE(phases.size(), 3u);
    for (int p : phases)
        EXPECT_EQ(p, 1);
    Mend();
    const std::vector<int> rest = Phases();
    EXPECT_EQ(rest.back(), 2);
    ExpectDone();
}

// ---- The wheel ----

TEST_F(VehicleFlatRide, TheWheelStopsEightStepsPastItsStartInItsOwnDirection) {
    struct Case {
        uint8_t m_Mode;
        int m_FirstStep;
        int m_Stop;
    };
    for (const Case& c : {Case{17, 21, 28}, Case{18, 19, 12}}) {
        R().m_Mode = c.m_Mode;
        R().m_OperationOption = 1;
        // The position has to be set before Start(), which keeps it in the sub-state in place of
        // the variant 0 passed in.
        m_Head->m_Pitch = 20;
        Start(VEHICLE_STATUS_WHEEL_ROTATING);
        EXPECT_EQ(m_Head->m_SubState, 20);
        std::vector<int> positions;
        for (int t = 0; t < TICKS_MAX && m_Head->m_Status == VEHICLE_STATUS_WHEEL_ROTATING; ++t) {
            if (positions.empty() || positions.back() != m_Head->m_Pitch)
                positions.push_back(m_Head->m_Pitch);
            vehicle_update_flat_ride(m_Head);
        }
        // The last update moves the wheel and ends the status together, so the loop stops before
        // it can record that position.
        positions.push_back(m_Head->m_Pitch);
        ExpectDone();
        ASSERT_GE(positions.size(), 3u);
        EXPECT_EQ(positions[1], c.m_FirstStep) << int(c.m_Mode);
        EXPECT_EQ(positions.back(), c.m_Stop) << int(c.m_Mode);
        EXPECT_EQ(m_Head->m_LapCount, 1);
        // One full turn of 128 steps, 8 more, and the starting position itself. From 20 forwards
        // that is 20 + 136 = 156, which wraps to 28; backwards it wraps to 12.
        EXPECT_EQ(positions.size(), 128u + 8u + 1u) << int(c.m_Mode);
    }
}

// ---- Sequences and shows ----

TEST_F(VehicleFlatRide, SequencesWalkTheirTablesOnce) {
    struct Case {
        uint8_t m_Status;
        uint8_t m_Variant;
        int m_Table;
    };
    for (const Case& c : {Case{14, 0, FLAT_TABLE_SEQUENCE}, Case{14, 1, FLAT_TABLE_SEQUENCE},
                          Case{16, 0, FLAT_TABLE_SEQUENCE + 1}, Case{17, 2, FLAT_TABLE_TWO_AXIS + 2}}) {
        SCOPED_TRACE(testing::Message() << "status " << int(c.m_Status) << " variant " << int(c.m_Variant));
        const FlatMotionTable t = flat_motion_table(c.m_Table);
        m_Head->m_Bank = 9;
        Start(c.m_Status, c.m_Variant);
        int ticks = 1;
        for (; ticks < TICKS_MAX && m_Head->m_Status == c.m_Status; ++ticks) {
            // Looks at the car once, half way through. Before the update numbered `ticks` the car
            // shows entry ticks - 1: with 618 entries, tick 309 shows entry 308.
            if (ticks == t.m_Count / 2) {
                EXPECT_EQ(m_Head->m_Pitch, t.m_Data[(ticks - 1) * t.m_Width]);
                if (t.m_Width == 2) {
                    EXPECT_EQ(m_Head->m_Bank, t.m_Data[(ticks - 1) * 2 + 1]);
                }
            }
            vehicle_update_flat_ride(m_Head);
        }
        EXPECT_EQ(ticks, t.m_Count + 1);
        ExpectDone();
    }
    // A variant the status has no table for ends at once.
    Start(VEHICLE_STATUS_TWO_AXIS_SEQUENCE, 3);
    ExpectDone();
}

TEST_F(VehicleFlatRide, AFrozenShowResumesAtItsFrame) {
    Start(VEHICLE_STATUS_SHOW, 1);
    for (int t = 0; t < 99; ++t)
        vehicle_update_flat_ride(m_Head);
    EXPECT_EQ(m_Head->m_SwingAngle, 99);
    Breakdown(0);
    for (int t = 0; t < 500; ++t)
        vehicle_update_flat_ride(m_Head);
    EXPECT_EQ(m_Head->m_SwingAngle, 99);
    Mend();
    int ticks = 0;
    for (; ticks < TICKS_MAX && m_Head->m_Status == VEHICLE_STATUS_SHOW; ++ticks)
        vehicle_update_flat_ride(m_Head);
    // Frame 6000 still belongs to the show and the update after it ends it, so 6001 updates are
    // needed in all, 99 of them already made. The 500 frozen ones do not count.
    EXPECT_EQ(ticks, 6000 - 99 + 1);
    ExpectDone();
}

// ---- Status 18's effects ----

namespace {

const GameAudioView WHOLE_MAP{-20000, -20000, 40000, 40000};

// Adds working sound with a recorder behind it. Sound is switched on after the defaults are set
// and before the audio starts, and the documents path points into a temporary directory.
struct VehicleFlatRideSounds : VehicleFlatRide {
    void SetUp() override {
        VehicleFlatRide::SetUp();
        game_config_defaults();
        game_config_set_u8(GAME_CONFIG_OFFSET_SOUND, GAME_SOUND_ON);
        filer_set_search_path(1, m_Documents.Path().c_str());
        game_audio_init();
        game_audio_set_view(WHOLE_MAP, 0, 0);
        // Drops whatever was recorded during set-up, so Played() counts from 0 in the test.
        m_Rig.Manager().Clear();
    }
    // Runs while m_Rig still exists, because members are destroyed only after TearDown.
    void TearDown() override {
        game_audio_stop_all();
        game_audio_init();
    }
    // A running total since the last Clear(); to learn whether one tick played a sound, compare it
    // before and after.
    int Played(int sound) { return m_Rig.Manager().Count(SoundRequest::PlaySound, sound); }

    TempDir m_Documents;
    RecordingSoundRig m_Rig;
};

}  // namespace

TEST_F(VehicleFlatRideSounds, TheEffectsShowPlaysItsSoundsAndAnimatesTwice) {
    Start(VEHICLE_STATUS_SHOW_WITH_EFFECTS);
    std::vector<int> sound_frames;
    int animations = 0;
    int last_pitch = 0;
    for (int t = 0; t < 2000 && m_Head->m_Status == VEHICLE_STATUS_SHOW_WITH_EFFECTS; ++t) {
        // Read before the update, so sound_frames lists the frame the car was on when the sound
        // was asked for.
        const int frame = m_Head->m_SwingAngle;
        const int before = Played(45);
        // The car is updated directly and not through the game loop, so the scenario clock has to
        // be moved on by hand.
        g_GameState.m_Park.m_ScenarioTicks++;
        vehicle_update_flat_ride(m_Head);
        if (Played(45) != before)
            sound_frames.push_back(frame);
        // Counts the step from pitch 0 to 1, so an animation counts once however many ticks it
        // stays on a frame.
        if (m_Head->m_Pitch == 1 && last_pitch == 0)
            ++animations;
        EXPECT_LT(m_Head->m_Pitch, 19);
        last_pitch = m_Head->m_Pitch;
    }
    ExpectDone();
    EXPECT_EQ(sound_frames, (std::vector<int>{44, 744}));
    EXPECT_EQ(animations, 2);
    EXPECT_EQ(Played(46), 1);
    EXPECT_EQ(Played(47), 1);
    EXPECT_EQ(m_Head->m_Pitch, 0);
}
