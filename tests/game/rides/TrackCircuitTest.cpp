#include <gtest/gtest.h>

#include <vector>

#include "game/rides/track_check.h"
#include "tests/game/rides/TrackTestSupport.h"

namespace {

constexpr int RIDE = TRACK_TEST_RIDE;
constexpr int STANDARD = TRACK_SET_STANDARD;
constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND + 16, 0};

struct TrackCircuit : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        track_test_add_ride(RIDE, 0);
    }
    TrackPosition at(int type, const TrackCursor& c) { return {c.x, c.y, track_test_block(RIDE, STANDARD, type, c)}; }
    // The cursor of piece `index` of a laid list.
    TrackCursor cursor_of(const std::vector<int>& types, int index) {
        TrackCursor c = AT;
        for (int i = 0; i < index; ++i)
            c = track_test_advance(STANDARD, types[i], c);
        return c;
    }
    Ride& ride() { return g_GameState.m_Park.m_Rides[RIDE]; }
};

TEST_F(TrackCircuit, AClosedCircuitHasNoBreakAndBothLengthSumsAgree) {
    const std::vector<int> types = track_test_circuit_types();
    ASSERT_EQ(track_test_lay(RIDE, types, AT), AT);
    TrackPosition pos = at(1, AT);
    EXPECT_TRUE(track_circuit_find_break(&pos));
    uint32_t sum = 0;
    for (int type : types)
        sum += track_piece_length(type);
    EXPECT_EQ(ride_track_length(RIDE), int32_t(sum));
    EXPECT_TRUE(track_check_no_inversions(at(1, AT)));
    EXPECT_TRUE(track_check_no_banking(at(1, AT)));
    EXPECT_TRUE(track_check_block_brakes(at(1, AT)));
    // Closed circuits have no open ends and no station-length answer.
    EXPECT_FALSE(track_check_station_lengths(at(1, AT)));
    EXPECT_FALSE(track_find_open_ends(at(1, AT)));
    // Without a cable lift every piece keeps the bit clear.
    track_element_set_cable_lift_run(track_test_block(RIDE, STANDARD, 0, cursor_of(types, 6)), true);
    EXPECT_TRUE(track_mark_cable_lift_run(true, RIDE));
    EXPECT_FALSE(track_element_is_cable_lift_run(track_test_block(RIDE, STANDARD, 0, cursor_of(types, 6))));
}

// No generated piece is banked; an inverted piece of a ride type with inverted track
// reads its flat ends as upside down, which is the same break.
TEST_F(TrackCircuit, AnUpsideDownEndMeetingAnUprightStartIsABreak) {
    int inverted_type = -1;
    for (int t = 0; t < RIDE_TYPE_COUNT && inverted_type < 0; ++t)
        if ((ride_type_defaults(t)->m_FlagsB & RIDE_DEFAULTS_B_INVERTED_TRACK) &&
            !ride_type_has_flags(t, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK))
            inverted_type = t;
    ASSERT_GE(inverted_type, 0);
    track_test_add_ride(RIDE, inverted_type);
    const std::vector<int> types = track_test_circuit_types();
    ASSERT_EQ(track_test_lay(RIDE, types, AT, true), AT);
    const TrackCursor last = cursor_of(types, int(types.size()) - 1);
    track_element_set_inverted(track_test_block(RIDE, STANDARD, 0, last), true);
    TrackPosition pos = at(1, AT);
    EXPECT_FALSE(track_circuit_find_break(&pos));
    EXPECT_EQ(pos.m_Element, track_test_block(RIDE, STANDARD, 0, last)) << "the inverted piece follows an upright one";
    // The same bit on a ride type without inverted track changes nothing.
    track_test_add_ride(RIDE, 0);
    pos = at(1, AT);
    EXPECT_TRUE(track_circuit_find_break(&pos));
}

TEST_F(TrackCircuit, AnOpenEndIsABreakAtTheLastPiece) {
    std::vector<int> types = track_test_circuit_types();
    types.pop_back();
    track_test_lay(RIDE, types, AT);
    TrackPosition pos = at(1, AT);
    EXPECT_FALSE(track_circuit_find_break(&pos));
    EXPECT_EQ(pos.m_Element, track_test_block(RIDE, STANDARD, 16, cursor_of(types, int(types.size()) - 1)));
}

TEST_F(TrackCircuit, SlopesMustMeetAtEveryJoin) {
    // Flat to gentle up, then a piece laid by hand whose entry is flat at the same point.
    track_test_lay(RIDE, {1, 6}, AT, true);
    const TrackCursor after = track_test_advance(STANDARD, 6, track_test_advance(STANDARD, 1, AT));
    track_test_put_piece(RIDE, STANDARD, 0, after);
    TrackPosition pos = at(1, AT);
    EXPECT_FALSE(track_circuit_find_break(&pos));
    EXPECT_EQ(pos.m_Element, track_test_block(RIDE, STANDARD, 0, after));
}

struct BrakeCase {
    std::vector<int> types;
    std::vector<bool> lifts;
    uint16_t reason;
};

TEST_F(TrackCircuit, BlockBrakesNeedASectionBeforeThem) {
    const BrakeCase cases[] = {
        {{1, 216, 0}, {false, false, false}, TEXT_BLOCK_BRAKE_PLACEMENT},
        {{0, 216, 216, 0}, {false, false, false, false}, TEXT_BLOCK_BRAKE_AFTER_BLOCK_BRAKE},
        {{0, 0, 216, 0}, {false, true, false, false}, TEXT_BLOCK_BRAKE_AFTER_LIFT},
        {{0, 0}, {false, false}, TEXT_BLOCK_BRAKE_PLACEMENT},  // the open end
    };
    for (const BrakeCase& c : cases) {
        SCOPED_TRACE(c.reason);
        game_state_clear();
        SetUp();
        TrackCursor cur = AT;
        for (size_t i = 0; i < c.types.size(); ++i) {
            track_test_put_piece(RIDE, STANDARD, c.types[i], cur, -1, c.lifts[i]);
            cur = track_test_advance(STANDARD, c.types[i], cur);
        }
        g_GameCommandErrorReason = 0xFFFF;
        EXPECT_FALSE(track_check_block_brakes(at(c.types[0], AT)));
        EXPECT_EQ(g_GameCommandErrorReason, c.reason);
    }
}

TEST_F(TrackCircuit, OpenTracksReportStationsAndEnds) {
    // station, station, straights, station: the last station is one piece long.
    const std::vector<int> types{1, 1, 0, 0, 1};
    track_test_lay(RIDE, types, AT);
    const TrackPosition middle = at(0, cursor_of(types, 2));
    EXPECT_FALSE(track_check_station_lengths(middle));
    EXPECT_TRUE(track_find_open_ends(middle));
    EXPECT_EQ(ride().m_EndTiles[0], (AT.x / 32) | (AT.y / 32) << 8);
    const TrackCursor last = cursor_of(types, 4);
    EXPECT_EQ(ride().m_EndTiles[1], (last.x / 32) | (last.y / 32) << 8);
    // One more station piece makes both stations two long; a straight at the end leaves
    // an end that is no station.
    track_test_lay(RIDE, {1}, track_test_advance(STANDARD, 1, last));
    EXPECT_TRUE(track_check_station_lengths(middle));
    track_test_lay(RIDE, {0}, track_test_advance(STANDARD, 1, track_test_advance(STANDARD, 1, last)));
    EXPECT_FALSE(track_find_open_ends(middle));
    // The open track's length is the longer sum from the first station.
    uint32_t sum = 0;
    for (int type : {1, 1, 0, 0, 1, 1, 0})
        sum += track_piece_length(type);
    EXPECT_EQ(ride_track_length(RIDE), int32_t(sum) - int32_t(track_piece_length(1)));
}

// No generated piece inverts or banks yet: an open track of plain pieces passes both.
TEST_F(TrackCircuit, PlainOpenTracksHaveNoInversionsOrBanks) {
    track_test_lay(RIDE, {0, 0}, AT);
    EXPECT_TRUE(track_check_no_inversions(at(0, AT)));
    EXPECT_TRUE(track_check_no_banking(at(0, AT)));
}

// A tail that runs into a loop of four one-tile turns: the walks that look for their
// start never find it again and end all the same.
TEST_F(TrackCircuit, WalksEndOnARhoShapedTrack) {
    const TrackCursor loop{AT.x, AT.y, AT.z, 0};
    track_test_lay(RIDE, {50, 50, 50, 50}, loop, true);
    const TrackCursor tail{AT.x + 64, AT.y, AT.z, 0};
    track_test_lay(RIDE, {1, 0}, tail, true);
    ride().m_StationStarts[0] = uint16_t((tail.x / 32) | (tail.y / 32) << 8);
    ride().m_StationHeights[0] = uint8_t(tail.z / 8);
    const TrackPosition start = at(1, tail);
    TrackPosition pos = start;
    track_circuit_find_break(&pos);
    track_check_block_brakes(start);
    EXPECT_TRUE(track_check_no_inversions(start));
    EXPECT_FALSE(track_check_station_lengths(at(50, loop)));
    EXPECT_FALSE(track_find_open_ends(at(50, loop)));
    EXPECT_GT(ride_track_length(RIDE), 0);
    EXPECT_TRUE(track_mark_cable_lift_run(false, RIDE));
    EXPECT_EQ(track_count_ride_pieces(RIDE), 6);
}

TEST_F(TrackCircuit, ACableLiftRunNeedsAStation) {
    g_GameCommandErrorReason = 0xFFFF;
    EXPECT_FALSE(track_mark_cable_lift_run(false, RIDE));
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_CABLE_LIFT_INVALID);
    EXPECT_EQ(ride_track_length(RIDE), 0);
}

}  // namespace
