// What the construction screens may offer after a request: the disabled-set rules and the
// refreshed record.
#include <gtest/gtest.h>

#include <vector>

#include "game/rides/construction_options.h"
#include "tests/game/rides/ConstructionTestSupport.h"

namespace {

constexpr int F = TRACK_SLOPE_FLAT, GU = TRACK_SLOPE_GENTLE_UP, SU = TRACK_SLOPE_STEEP_UP;
constexpr int O = TRACK_BANK_NONE, L = TRACK_BANK_LEFT;
constexpr uint32_t ALL = 0xFFFFFFFFu;
// Bit n of a mask stands for track group n, so this is every group but 23.
constexpr uint32_t HELIX_A = ALL & ~(1u << 23);  // the banked helix group, not the flat one

// One choice and the button codes it must disable or keep. A code in neither list is not checked,
// so a row pins down just the rule it names.
struct RuleCase {
    const char* m_Name;
    ConstructionChoice m_Choice;
    std::vector<int> m_Disabled;
    std::vector<int> m_Kept;
};

// Builds a choice from the curve, then the slope and the bank, each at the joint and at the far
// end. By default every group of the first mask is available, so whatever is disabled comes from
// the choice itself and not from a missing group.
ConstructionChoice choice(int k, int sj, int sf, int bj, int bf, bool diagonal = false, uint32_t a = ALL,
                          uint32_t b = 0, bool lift = false) {
    ConstructionChoice c{};
    c.m_State = RIDE_CONSTRUCTION_FORWARDS;
    c.m_RideType = 0;
    c.m_Diagonal = diagonal;
    c.m_CurveKind = uint16_t(k);
    c.m_JointSlope = uint8_t(sj);
    c.m_FarSlope = uint8_t(sf);
    c.m_JointBank = uint8_t(bj);
    c.m_FarBank = uint8_t(bf);
    c.m_Lift = lift;
    c.m_MaskA = a;
    c.m_MaskB = b;
    return c;
}

// A special piece is written as TRACK_CURVE_SPECIAL plus its track type, here type 1. The helix
// rows work as a set: with only group 23 missing, the banked choice keeps codes 21 and 25;
// clearing 7u << 21 removes groups 21, 22 and 23, and both codes go; the unbanked choice keeps
// them with every group present.
const RuleCase RULES[] = {
    {"level straight keeps everything", choice(0, F, F, O, O), {}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 24}},
    {"a left bank at the joint", choice(0, F, F, L, L), {17, 18, 19, 30}, {11, 12, 13, 14, 28}},
    {"a diagonal keeps straight and the diagonal turns",
     choice(0, F, F, O, O, true),
     {12, 13, 14, 16, 17, 18},
     {11, 15, 19}},
    {"a special piece", choice(TRACK_CURVE_SPECIAL + 1, F, F, O, O), {20, 21, 23, 24, 25, 27, 28, 29, 30}, {11}},
    {"banked 3x3 helix on flat", choice(1, F, F, L, L, false, HELIX_A), {}, {21, 25}},
    {"banked helix without the groups", choice(1, F, F, L, L, false, ALL & ~(7u << 21)), {21, 25}, {}},
    {"unbanked helix group", choice(1, F, F, O, O, false, ALL), {}, {21, 25}},
    {"slopes differ: no turns", choice(0, F, GU, O, O), {12, 13, 14, 16, 17, 18, 15, 19}, {11}},
    {"steep up joint", choice(0, SU, SU, O, O, false, ALL & ~(1u << 10)), {23, 24, 25}, {20, 21}},
    {"lift on a slope without the steep lift group",
     choice(0, F, GU, O, O, false, ALL & ~(1u << 4), 0, true),
     {21},
     {20}},
    {"a left turn keeps bank left only", choice(1, F, F, O, O), {28, 30}, {29}},
    {"a banked choice takes the lift", choice(0, F, F, O, L), {21, 25, 27}, {11}},
};

TEST(ConstructionOptionsRules, DisabledSetAsTable) {
    for (const RuleCase& c : RULES) {
        // The set has one bit for each code, so code 11 is tested with 1 << 11. The 1 is widened
        // to 64 bits to match the set, since a plain int could not reach codes above 31.
        const uint64_t d = construction_disabled_codes(c.m_Choice);
        for (int code : c.m_Disabled)
            EXPECT_TRUE(d & (uint64_t(1) << code)) << c.m_Name << ": code " << code << " should be disabled";
        for (int code : c.m_Kept)
            EXPECT_FALSE(d & (uint64_t(1) << code)) << c.m_Name << ": code " << code << " should stay";
    }
}

TEST(ConstructionOptionsRules, SelectedAndEntranceStatesTakeTheCurveAndSlopeCodes) {
    // The same choice as the first row of RULES, which keeps codes 11, 15 and 23; here the state
    // alone disables them.
    ConstructionChoice c = choice(0, F, F, O, O);
    c.m_State = RIDE_CONSTRUCTION_SELECTED;
    const uint64_t d = construction_disabled_codes(c);
    for (int code : {11, 15, 21, 23, 25, 27, 28, 29, 30})
        EXPECT_TRUE(d & (uint64_t(1) << code)) << code;
    // Code 29 is among the codes disabled above, yet it stays available once the selected piece
    // has a brake speed.
    c.m_SpeedKind = RIDE_SPEED_KIND_BRAKE;
    EXPECT_FALSE(construction_disabled_codes(c) & (uint64_t(1) << 29)) << "the speed buttons stay";
}

// ---- The refreshed record ----

struct ConstructionOptions : ConstructionTest {};

TEST_F(ConstructionOptions, NewRideOffersItsGroupsAndTheSpecialPieces) {
    // Straight, gentle slopes, 3 x 3 turns, lift, banks, the station and brake groups.
    const uint32_t a = 1u << 1 | 1u << 2 | 1u << 3 | 1u << 6 | 1u << 8 | 1u << 16 | 1u << 24;
    AddRide(0, a);
    // The construction state keeps a pointer to this record, and later requests refresh it without
    // being given it again.
    ride_construction_start_new(TRACK_TEST_RIDE, 0, 0, &m_Record);
    EXPECT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_DONE);
    EXPECT_EQ(g_RideConstruction.m_State, RIDE_CONSTRUCTION_PLACING);
    // Shown and enabled are separate: a button can be shown because the ride has its group and
    // still be disabled by the current choice, as codes 20 and 23 are further down.
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 14, 18, 20, 23, 24, 27, 28})
        EXPECT_EQ(m_Record.m_Shown[code], 1) << code;
    EXPECT_EQ(m_Record.m_Shown[12], 0) << "no one-tile turns";
    EXPECT_EQ(m_Record.m_Placing, 1);
    EXPECT_EQ(m_Record.m_Selected[RIDE_CODE_SPECIAL_CHOSEN], 1) << "the station piece is a special piece";
    ASSERT_EQ(m_Record.m_SpecialPieces.m_Count, 2) << "types 1 and 99";
    EXPECT_EQ(m_Record.m_SpecialPieces.m_Entries[0].m_Value, 1);
    EXPECT_EQ(m_Record.m_SpecialPieces.m_Entries[1].m_Value, TRACK_TYPE_BRAKES);
    // An index into the list, not a track type: entry 0 is the station piece the new ride starts
    // with.
    EXPECT_EQ(m_Record.m_SpecialPieces.m_Selected, 0);
    EXPECT_EQ(m_Record.m_SpecialPieces.m_Entries[0].m_Flag, 0) << "usable";
    EXPECT_LE(m_Record.m_SpecialPieces.m_Count, RIDE_CONSTRUCTION_SPECIAL_MAX);
    // A special piece disables slopes, banks and the lift.
    for (int code : {20, 23, 24, 27, 28, 29, 30})
        EXPECT_EQ(m_Record.m_Enabled[code], 0) << code;
    // Without a ghost: no place, no height buttons.
    EXPECT_EQ(m_Record.m_Enabled[RIDE_CODE_PLACE], 0);
    EXPECT_EQ(m_Record.m_Enabled[RIDE_CODE_HEIGHT_UP], 0);
    // Turning the piece needs no ghost on the map, unlike placing it or changing its height.
    EXPECT_EQ(m_Record.m_Enabled[RIDE_CODE_ROTATE_LEFT], 1);
}

TEST_F(ConstructionOptions, BrakeChoiceShowsItsSpeed) {
    AddRide(0, 1u << 1 | 1u << 2 | 1u << 24);
    ride_construction_start_new(TRACK_TEST_RIDE, 0, 0, &m_Record);
    ASSERT_EQ(m_Record.m_SpecialPieces.m_Entries[1].m_Value, TRACK_TYPE_BRAKES);
    // Takes an index into the list of special pieces, so 1 means the brakes checked just above.
    ride_construction_select_special_piece(1);
    EXPECT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_DONE);
    EXPECT_EQ(g_RideConstruction.m_SpeedKind, RIDE_SPEED_KIND_BRAKE);
    EXPECT_EQ(m_Record.m_BrakeSpeedButtons, 1);
    // The record holds the speed as displayed: 8 * 9 is 72, and 72 / 4 gives 18.
    EXPECT_EQ(m_Record.m_SpeedShown, 8 * 9 / 4);
    // The list has two entries, so 2 is one past the end and -1 lies before the start. Both must
    // be refused without touching the choice, which the last check confirms is still the brakes.
    ride_construction_select_special_piece(2);
    EXPECT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_UNHANDLED);
    ride_construction_select_special_piece(-1);
    EXPECT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_UNHANDLED);
    EXPECT_EQ(g_RideConstruction.m_Selection.m_CurveKind, int(TRACK_CURVE_SPECIAL) + int(TRACK_TYPE_BRAKES));
}

}  // namespace
