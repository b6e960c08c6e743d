// The piece choice resolved to track types, origins and command words.
#include <gtest/gtest.h>

#include "game/rides/ride_construction.h"
#include "game/rides/track_selection.h"
#include "tests/game/rides/TrackTestSupport.h"

namespace {

// Compared directly with what track_selection_choose_type returns, so it must equal that
// function's answer for no piece.
constexpr int N = -1;  // no piece
constexpr int F = TRACK_SLOPE_FLAT, GU = TRACK_SLOPE_GENTLE_UP, SU = TRACK_SLOPE_STEEP_UP, GD = TRACK_SLOPE_GENTLE_DOWN,
              SD = TRACK_SLOPE_STEEP_DOWN, VU = TRACK_SLOPE_VERTICAL_UP, VD = TRACK_SLOPE_VERTICAL_DOWN;
constexpr int O = TRACK_BANK_NONE, L = TRACK_BANK_LEFT, R = TRACK_BANK_RIGHT;

// One row of CASES. The rows are filled by position, so a change in the order of the fields must
// be made in every row as well.
struct ChoiceCase {
    int m_Curve;
    int m_Se, m_Sx, m_Be, m_Bx;  // entry and exit of the piece
    bool m_Diagonal;
    bool m_Backwards;
    uint32_t m_MaskB;
    int m_Expected;
};

// Builds the selection so that the piece's entry and exit get the given slopes and banks.
TrackSelection selection_for(const ChoiceCase& c) {
    TrackSelection s;
    s.m_CurveKind = uint16_t(c.m_Curve);
    // The joint is the end that meets the existing track: the entry when building forwards, the
    // exit when building backwards. Swapping here lets the rows give entry and exit in travel
    // order either way. A backwards piece from flat to gentle up has its joint at gentle up and
    // its far end at flat.
    s.m_JointSlope = uint8_t(c.m_Backwards ? c.m_Sx : c.m_Se);
    s.m_FarSlope = uint8_t(c.m_Backwards ? c.m_Se : c.m_Sx);
    s.m_JointBank = uint8_t(c.m_Backwards ? c.m_Bx : c.m_Be);
    s.m_FarBank = uint8_t(c.m_Backwards ? c.m_Be : c.m_Bx);
    s.m_PieceMaskB = c.m_MaskB;
    return s;
}

constexpr uint32_t LONG = TRACK_GROUP_B_LONG_TRANSITIONS;
// Curve values from here on name a track type directly: SPECIAL + 40 asks for type 40. The slopes
// and banks are still checked, so SPECIAL + 40 gives 40 between gentle-up ends and no piece
// between flat ones.
constexpr int SPECIAL = TRACK_CURVE_SPECIAL;

// A row reads curve, slopes, banks, diagonal, backwards, mask, type: the one ending in 242 is a
// straight from flat to gentle up that goes from left to right bank. The diagonal flag belongs to
// the joint, not to the entry. The left turn from straight to diagonal, 133, is therefore found
// forwards from a straight joint and backwards from a diagonal one, while 135 needs the opposite
// flag in each case. Some turns take vertical slopes like flat ones: the large left turn gives 16
// for both.
const ChoiceCase CASES[] = {
    // Straight, orthogonal: the banked rows and their none cells.
    {0, F, F, O, O, false, false, 0, 0},
    {0, F, F, O, L, false, false, 0, 18},
    {0, F, F, R, O, false, false, 0, 21},
    {0, F, F, R, R, false, false, 0, 33},
    {0, F, F, L, R, false, false, 0, N},
    {0, F, F, R, L, false, false, 0, N},
    {0, F, GU, L, R, false, false, 0, 242},
    {0, F, GD, R, L, false, false, 0, 245},
    {0, GU, F, O, O, false, false, 0, 9},
    {0, GD, F, L, O, false, false, 0, 247},
    {0, GU, GU, L, L, false, false, 0, 110},
    {0, GU, GU, L, R, false, false, 0, N},
    {0, GD, GD, R, O, false, false, 0, 232},
    // Bank-blind pairs, vertical into flat, pairs that make nothing.
    {0, F, SU, L, R, false, false, 0, 62},
    {0, SD, F, O, O, false, false, 0, 65},
    {0, SU, VU, O, O, false, false, 0, 128},
    {0, VD, VD, O, O, false, false, 0, 127},
    {0, VU, F, O, L, false, false, 0, 26},
    {0, VD, F, R, R, false, false, 0, 236},
    {0, F, VU, O, O, false, false, 0, N},
    {0, GU, GD, O, O, false, false, 0, N},
    // Long transitions.
    {0, F, SU, O, O, false, false, LONG, 118},
    {0, SU, F, O, O, false, false, LONG, 119},
    {0, F, SD, O, O, false, false, LONG, 122},
    {0, SD, F, O, O, false, false, LONG, 121},
    {0, F, SU, O, O, true, false, LONG, N},
    {0, SD, F, O, O, true, false, LONG, N},
    // Straight, diagonal.
    {0, F, F, O, O, true, false, 0, 141},
    {0, F, F, L, L, true, false, 0, 170},
    {0, F, F, L, R, true, false, 0, N},
    {0, F, GU, R, L, true, false, 0, 163},
    {0, F, GD, L, O, true, false, 0, 166},
    {0, GU, F, O, R, true, false, 0, 165},
    {0, VU, F, O, L, true, false, 0, 164},
    {0, GD, F, O, O, true, false, 0, 153},
    {0, SU, SU, L, O, true, false, 0, 143},
    {0, F, SD, O, O, true, false, 0, 156},
    // Turns.
    {TRACK_CURVE_LEFT_LARGE, F, F, O, O, false, false, 0, 16},
    {TRACK_CURVE_LEFT_LARGE, F, F, O, L, false, false, 0, 22},
    {TRACK_CURVE_RIGHT_LARGE, GU, GU, R, O, false, false, 0, 222},
    {TRACK_CURVE_RIGHT_LARGE, GD, GD, O, O, false, false, 0, 37},
    {TRACK_CURVE_LEFT_LARGE, SU, SU, O, O, false, false, 0, N},
    {TRACK_CURVE_LEFT_LARGE, VU, VU, O, O, false, false, 0, 16},
    {TRACK_CURVE_LEFT_LARGE, F, GU, O, O, false, false, 0, N},
    {TRACK_CURVE_LEFT, F, F, O, R, false, false, 0, 44},
    {TRACK_CURVE_RIGHT, GU, GU, L, O, false, false, 0, 218},
    {TRACK_CURVE_LEFT, SD, SD, L, L, false, false, 0, 97},
    {TRACK_CURVE_RIGHT, VD, VD, O, O, false, false, 0, 252},
    {TRACK_CURVE_LEFT_SMALL, F, F, O, O, false, false, 0, 50},
    {TRACK_CURVE_LEFT_SMALL, F, F, O, L, false, false, 0, N},
    {TRACK_CURVE_RIGHT_SMALL, GU, GU, O, O, false, false, 0, N},
    {TRACK_CURVE_RIGHT_SMALL, VU, VU, O, O, false, false, 0, 250},
    // The two-slope turns.
    {TRACK_CURVE_LEFT, F, GU, L, O, false, false, 0, 178},
    {TRACK_CURVE_RIGHT, F, GU, R, O, false, false, 0, 179},
    {TRACK_CURVE_LEFT, GD, F, O, L, false, false, 0, 180},
    {TRACK_CURVE_RIGHT, GD, F, O, R, false, false, 0, 181},
    {TRACK_CURVE_RIGHT, F, GU, L, O, false, false, 0, N},
    // Turns between straight and diagonal, both ways.
    {TRACK_CURVE_LEFT_DIAGONAL, F, F, O, O, false, false, 0, 133},
    {TRACK_CURVE_RIGHT_DIAGONAL, F, F, O, L, false, false, 0, 138},
    {TRACK_CURVE_LEFT_DIAGONAL, F, F, O, O, true, false, 0, 135},
    {TRACK_CURVE_RIGHT_DIAGONAL, F, F, O, R, true, false, 0, 140},
    {TRACK_CURVE_LEFT_DIAGONAL, F, F, O, O, true, true, 0, 133},
    {TRACK_CURVE_LEFT_DIAGONAL, F, F, O, O, false, true, 0, 135},
    {TRACK_CURVE_LEFT_DIAGONAL, VU, VU, O, O, false, false, 0, 133},
    {TRACK_CURVE_LEFT_DIAGONAL, GU, GU, O, O, false, false, 0, N},
    // Special pieces and their checks.
    {SPECIAL + 1, F, F, O, O, false, false, 0, 1},
    {SPECIAL + 1, F, F, L, O, false, false, 0, N},
    {SPECIAL + 38, F, GU, O, O, false, false, 0, N},
    {SPECIAL + 40, GU, GU, O, O, false, false, 0, 40},
    {SPECIAL + 40, F, F, O, O, false, false, 0, N},
    {SPECIAL + 41, GD, GD, O, O, false, true, 0, 41},
    {SPECIAL + 41, GU, GU, O, O, false, true, 0, N},
    {SPECIAL + 99, GU, F, L, R, false, false, 0, 99},
    // Nothing selected.
    {TRACK_CURVE_NONE, F, F, O, O, false, false, 0, N},
};

// Ride type 0 is used throughout, so only the selection and the two flags decide the result.
// EXPECT lets the loop go on after a failing row, and the message gives the row's choice because
// many rows share a type or a curve.
TEST(TrackSelectionResolve, EveryTableAsChoiceToType) {
    for (const ChoiceCase& c : CASES) {
        const TrackSelection s = selection_for(c);
        EXPECT_EQ(track_selection_choose_type(s, 0, c.m_Diagonal, c.m_Backwards), c.m_Expected)
            << "curve " << c.m_Curve << " slopes " << c.m_Se << "->" << c.m_Sx << " banks " << c.m_Be << "->" << c.m_Bx
            << (c.m_Diagonal ? " diagonal" : "") << (c.m_Backwards ? " backwards" : "");
    }
}

TEST(TrackSelectionResolve, AlternativeTrackOnlyForTypesWithTheFlag) {
    TrackSelection s;
    s.m_CurveKind = TRACK_CURVE_LEFT_LARGE;
    s.m_Options = TRACK_SELECTION_OPTION_ALTERNATIVE;
    // The search starts at type 0 and takes the first match. If type 0 had the flag, this would be
    // 0 and the two expectations below would contradict each other.
    const int with = track_test_find_ride_type(RIDE_TYPE_FLAG_ALTERNATIVE_TRACK, 0);
    ASSERT_GE(with, 0);
    // The alternative of 16 is 81, an offset of 65 from the plain type.
    EXPECT_EQ(track_selection_choose_type(s, with, false, false), 16 - 4 + 69);
    EXPECT_EQ(track_selection_choose_type(s, 0, false, false), 16);
    // Ride type 74 takes the alternative only for 0, 16 and 17.
    if (ride_type_has_flags(74, RIDE_TYPE_FLAG_ALTERNATIVE_TRACK)) {
        // 16 is on the short list for this ride type and becomes 81, while the 42 below is not and
        // stays as it is with the option still set.
        EXPECT_EQ(track_selection_choose_type(s, 74, false, false), 16 - 4 + 69);
        s.m_CurveKind = TRACK_CURVE_LEFT;
        EXPECT_EQ(track_selection_choose_type(s, 74, false, false), 42);
    }
}

struct TrackSelectionAt : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        track_test_add_ride(TRACK_TEST_RIDE, 0);
    }
    // Direction 1 rather than 0, so that a result which ignores the direction or leaves it at zero
    // is noticed.
    TrackSelectionPlace place(bool backwards = false) const {
        TrackSelectionPlace p;
        p.m_Ride = TRACK_TEST_RIDE;
        p.m_X = 64 * 32;
        p.m_Y = 64 * 32;
        p.m_Z = TRACK_TEST_GROUND;
        p.m_Direction = 1;
        p.m_Backwards = backwards;
        return p;
    }
};

TEST_F(TrackSelectionAt, LiftOnATurnNeedsTheCurvedLiftGroup) {
    TrackSelection s;
    s.m_CurveKind = TRACK_CURVE_LEFT_LARGE;
    s.m_Lift = 1;
    TrackSelectionResult r;
    // The selection is changed by the call as well as read: a lift that the piece cannot have is
    // cleared in s itself, not just left out of the word.
    ASSERT_TRUE(track_selection_resolve_at(s, place(), &r));
    EXPECT_EQ(r.m_PieceWord & TRACK_PIECE_WORD_LIFT, 0);
    EXPECT_EQ(s.m_Lift, 0) << "the lift choice is cleared";

    // Must be set again, since the call above cleared it; otherwise the group would be tested
    // without a lift choice.
    s.m_Lift = 1;
    s.m_PieceMaskA = TRACK_GROUP_A_CURVED_LIFT;
    ASSERT_TRUE(track_selection_resolve_at(s, place(), &r));
    // The whole word is compared: the ride in the low byte, the type from bit 8 and the lift bit.
    // Ride 3 and type 16 give 3 + 4096 = 4099 before the lift bit is added.
    EXPECT_EQ(r.m_PieceWord, TRACK_TEST_RIDE | 16 << 8 | int32_t(TRACK_PIECE_WORD_LIFT));
    EXPECT_EQ(s.m_Lift, 1);

    // A straight flat piece carries a lift without the group; the alternative drops it.
    s.m_CurveKind = 0;
    // The group is taken away again while the lift choice is still 1 from the step before, so the
    // lift bit below cannot come from the group.
    s.m_PieceMaskA = 0;
    ASSERT_TRUE(track_selection_resolve_at(s, place(), &r));
    EXPECT_NE(r.m_PieceWord & TRACK_PIECE_WORD_LIFT, 0);
}

TEST_F(TrackSelectionAt, HeightWordCarriesBrakeSpeedOrSeatRotation) {
    TrackSelection s;
    s.m_CurveKind = uint16_t(SPECIAL + TRACK_TYPE_BRAKES);
    // Both values are set for all the calls, so each check also shows that the value which does
    // not belong to the piece stays out of the word.
    s.m_BrakeSpeed = 12;
    s.m_SeatRotation = 9;
    TrackSelectionResult r;
    ASSERT_TRUE(track_selection_resolve_at(s, place(), &r));
    // The height fills the low bits and the brake speed starts at bit 16: 112 + 12 * 65536 =
    // 786544.
    EXPECT_EQ(uint32_t(r.m_HeightWord), uint32_t(TRACK_TEST_GROUND) | 12u << 16);
    s.m_CurveKind = 0;
    ASSERT_TRUE(track_selection_resolve_at(s, place(), &r));
    // The seat rotation starts at bit 28. 9 has its fourth bit set, which lands in bit 31 and
    // makes the signed word negative, so both sides are compared as unsigned.
    EXPECT_EQ(uint32_t(r.m_HeightWord), uint32_t(TRACK_TEST_GROUND) | 9u << 28);
    s.m_Options = TRACK_SELECTION_OPTION_INVERTED;
    ASSERT_TRUE(track_selection_resolve_at(s, place(), &r));
    EXPECT_NE(r.m_PieceWord & TRACK_PIECE_WORD_INVERTED, 0);
}

TEST_F(TrackSelectionAt, OriginForwardsAndBackwards) {
    TrackSelection s;
    s.m_CurveKind = TRACK_CURVE_LEFT_LARGE;
    TrackSelectionResult r;
    ASSERT_TRUE(track_selection_resolve_at(s, place(), &r));
    EXPECT_EQ(r.m_X, 64 * 32);
    EXPECT_EQ(r.m_Y, 64 * 32);
    EXPECT_EQ(r.m_Direction, 1);

    // Backwards the piece ends at the position: its exit tile is the position's tile, and
    // it travels so that its exit points away from the direction stored (which points back).
    ASSERT_TRUE(track_selection_resolve_at(s, place(true), &r));
    const TrackPieceGeometry* g = track_piece_geometry(TRACK_SET_STANDARD, 16);
    ASSERT_NE(g, nullptr);
    // The stored direction 1 points back, so the exit has to face 1 + 2 = 3. Taking off the
    // piece's own turn gives the direction to lay it in: an entry of 0 and an exit of 3 would give
    // (3 + 0 - 3) & 3 = 0. The mask also brings negative sums back into 0 to 3.
    const int d = (1 + 2 + g->m_EntryDirection - g->m_ExitDirection) & 3;
    EXPECT_EQ(r.m_Direction, d);
    int dx = 0;
    int dy = 0;
    // The exit offset is stored for direction 0 and must be turned by d before it is added to the
    // origin.
    track_piece_rotate(g->m_ExitX, g->m_ExitY, d, dx, dy);
    EXPECT_EQ(r.m_X + dx, 64 * 32);
    EXPECT_EQ(r.m_Y + dy, 64 * 32);
    // The exit, not the origin, lies at the given height, so the origin is lower by the height the
    // piece gains up to its exit.
    EXPECT_EQ(r.m_Z, TRACK_TEST_GROUND - g->m_ExitHeight);
}

TEST_F(TrackSelectionAt, NoPieceForATypeWithoutData) {
    // The flat-ride set holds no gentle down banked straight (115 is a footprint there).
    track_test_add_ride(TRACK_TEST_RIDE, track_test_find_ride_type(RIDE_TYPE_FLAG_FLAT_RIDE_TRACK, 0));
    TrackSelection s;
    s.m_CurveKind = 0;
    s.m_JointSlope = GD;
    s.m_FarSlope = GD;
    s.m_JointBank = L;
    s.m_FarBank = L;
    // Only the refusal matters here, so no result is asked for. The choice of slopes and banks is
    // a valid one; it is the ride's track set that has no such piece.
    EXPECT_FALSE(track_selection_resolve_at(s, place(), nullptr));
}

}  // namespace
