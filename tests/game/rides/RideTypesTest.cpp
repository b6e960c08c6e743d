/*
 * Checks the fixed ride type tables against literal expectations: classes, booster flags, layouts,
 * mode lists and colour presets. Two helpers turn the tables into a set of type numbers or a list
 * of modes, so that a whole table can be compared at once and a failure shows exactly which
 * numbers differ. The last test covers numbers that have no row.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/rides/ride_type_tables.h"

namespace {

// Takes a plain function pointer, so both table functions and lambdas without captures fit. Since
// every type is visited, comparing the result with a set catches extra types as well as missing
// ones.
std::set<int> types_where(bool (*test)(int type)) {
    std::set<int> out;
    for (int t = 0; t < RIDE_TYPE_COUNT; ++t)
        if (test(t))
            out.insert(t);
    return out;
}

// Keeps the stored order, which the comparisons rely on. The type must have a mode list, because
// the walk stops only at the end marker.
std::vector<int> modes_of(int type) {
    std::vector<int> out;
    for (const uint8_t* m = ride_type_modes(type); *m != RIDE_MODE_END; ++m)
        out.push_back(*m);
    return out;
}

TEST(RideTypesTables, StallsAndFacilities) {
    EXPECT_EQ(types_where([](int t) { return ride_type_class(t) == RIDE_CLASS_STALL; }),
              (std::set<int>{28, 29, 30, 31, 32, 34, 80, 82, 83, 84}));
    EXPECT_EQ(types_where([](int t) { return ride_type_class(t) == RIDE_CLASS_FACILITY; }),
              (std::set<int>{35, 36, 45, 48}));
    // Every stall and facility has the stall-or-facility property, and only they do.
    EXPECT_EQ(types_where(ride_type_is_stall_or_facility),
              types_where([](int t) { return ride_type_class(t) != RIDE_CLASS_RIDE; }));
}

TEST(RideTypesTables, BoosterTypesAreExactlyThoseOfFlagsCBitOne) {
    // Reads the defaults without a null check, which holds because the helper passes only numbers
    // below the type count.
    EXPECT_EQ(types_where([](int t) { return (ride_type_defaults(t)->m_FlagsC & RIDE_DEFAULTS_C_BOOSTERS) != 0; }),
              (std::set<int>{4, 15, 51, 68}));
}

TEST(RideTypesTables, LayoutKindsAndFirstTrackTypes) {
    struct {
        int m_Type, m_FirstTrackType, m_Kind;
    } const cases[] = {
        {20, 101, RIDE_LAYOUT_MAZE},         {28, 118, RIDE_LAYOUT_SINGLE_PIECE}, {29, 121, RIDE_LAYOUT_SINGLE_PIECE},
        {35, 121, RIDE_LAYOUT_SINGLE_PIECE}, {36, 118, RIDE_LAYOUT_SINGLE_PIECE}, {21, 110, RIDE_LAYOUT_FOOTPRINT},
        {25, 111, RIDE_LAYOUT_FOOTPRINT},    {26, 116, RIDE_LAYOUT_FOOTPRINT},    {27, 119, RIDE_LAYOUT_FOOTPRINT},
        {33, 123, RIDE_LAYOUT_FOOTPRINT},    {37, 122, RIDE_LAYOUT_FOOTPRINT},    {69, 66, RIDE_LAYOUT_FOOTPRINT},
        {77, 95, RIDE_LAYOUT_FOOTPRINT},     {81, 111, RIDE_LAYOUT_FOOTPRINT},    {12, 66, RIDE_LAYOUT_TOWER},
        {43, 66, RIDE_LAYOUT_TOWER},         {8, 1, RIDE_LAYOUT_TRACKED_4},       {79, 1, RIDE_LAYOUT_TRACKED_4},
        {0, 1, RIDE_LAYOUT_TRACKED_5},       {90, 1, RIDE_LAYOUT_TRACKED_5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Type);
        const RideTypeLayoutEntry* layout = ride_type_layout(c.m_Type);
        // Stops the test on a missing row, since the next lines read through the pointer.
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->m_FirstTrackType, c.m_FirstTrackType);
        EXPECT_EQ(layout->m_Kind, c.m_Kind);
    }
    // Single-piece flat rides are exactly the stalls and facilities.
    EXPECT_EQ(types_where([](int t) { return ride_type_layout(t)->m_Kind == RIDE_LAYOUT_SINGLE_PIECE; }),
              types_where([](int t) { return ride_type_class(t) != RIDE_CLASS_RIDE; }));
}

TEST(RideTypesTables, ModeListsAndPresetCounts) {
    // Compared as a list because the order is part of the data: mode 34 stands second, ahead of 2
    // and 3. The count of 4 leaves out the end marker.
    EXPECT_EQ(modes_of(15), (std::vector<int>{1, 34, 2, 3}));
    EXPECT_EQ(modes_of(90), (std::vector<int>{35, 36}));
    EXPECT_EQ(ride_type_mode_count(15), 4);
    EXPECT_TRUE(ride_type_allows_mode(90, 36));
    EXPECT_FALSE(ride_type_allows_mode(90, 1));
    EXPECT_EQ(ride_type_colour_presets(1)->m_Count, 6);
    EXPECT_EQ(ride_type_colour_presets(10)->m_Count, 7);
    for (int t = 0; t < RIDE_TYPE_COUNT; ++t) {
        SCOPED_TRACE(t);
        // Every type has at least one mode and one colour preset, so code that takes the first of
        // either finds one.
        EXPECT_GE(ride_type_mode_count(t), 1);
        EXPECT_GE(ride_type_colour_presets(t)->m_Count, 1);
    }
}

TEST(RideTypesTables, TypesWithoutARowGetTheNeutralAnswer) {
    // 91 is the first number past the last type, 254 and 255 are the top of a byte, and -1 must be
    // refused before it can index a table. Lookups answer with null, 0 or false, so callers have
    // to check pointers before reading a row.
    for (int type : {91, 254, 255, -1}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(ride_type_is_valid(type));
        EXPECT_EQ(ride_type_class(type), RIDE_CLASS_NONE);
        EXPECT_EQ(ride_type_flags(type), 0u);
        EXPECT_FALSE(ride_type_is_stall_or_facility(type));
        EXPECT_EQ(ride_type_attraction(type), 0);
        EXPECT_EQ(ride_type_breakdowns(type), 0u);
        EXPECT_EQ(ride_type_properties(type), nullptr);
        EXPECT_EQ(ride_type_defaults(type), nullptr);
        EXPECT_EQ(ride_type_settings(type), nullptr);
        EXPECT_EQ(ride_type_colour_presets(type), nullptr);
        EXPECT_EQ(ride_type_price_factors(type), nullptr);
        EXPECT_EQ(ride_type_track_features(type), nullptr);
        EXPECT_EQ(ride_type_nouns(type), nullptr);
        EXPECT_EQ(ride_type_vehicle_data(type), nullptr);
        EXPECT_EQ(ride_type_layout(type), nullptr);
        EXPECT_EQ(ride_type_mode_count(type), 0);
        EXPECT_FALSE(ride_type_allows_mode(type, 1));
    }
    EXPECT_FALSE(ride_type_allows_mode(15, 37));
    // The marker is stored in every list, so a search has to stop at it before comparing it with
    // the wanted mode.
    EXPECT_FALSE(ride_type_allows_mode(15, RIDE_MODE_END));
}

}  // namespace
