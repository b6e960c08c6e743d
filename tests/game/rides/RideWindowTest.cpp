/*
 * Fills a ride window record from a ride in slot 5 and checks what the window may then show: tabs,
 * option bits, lists, colours and status texts. It also sends control changes through the adjust
 * functions and checks either the command each one issues or the error text it leaves in the
 * record. The fixture owns one zeroed record, and the fill reuses what it already holds for the
 * same ride, so tests that put another ride type into the slot clear m_Filled or the whole record
 * first. Where commands are under test, a guard routes them to a recorder that stores the
 * arguments and changes nothing in the park.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/list_models.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/map/research.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/ride_window.h"
#include "game/rides/ride_window_data.h"
#include "game/rides/vehicle.h"
#include "tests/game/rides/TrackTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ParkTestSupport.h"
#include "text_ids.h"

namespace {

constexpr int RIDE = 5;
constexpr int MINI_GOLF = 67;

// One issued command as the recorder saw it. The word is the value behind the first result pointer
// at the moment of the call, or 0 when that pointer is null, because some commands take input
// through it.
struct Call {
    int command;
    int32_t v1, v2, v3, v4, word;
};
// Shared by all tests; SetUp empties it, and tests that loop over cases empty it again before each
// one so that a count of one call means this case's call.
std::vector<Call> s_Calls;

// Returns 0 without carrying anything out, and the adjust functions then leave m_Error at 0. The
// three arguments after the command number are dropped.
int32_t record_command(int command, int32_t, int32_t, uint32_t, int32_t v1, int32_t v2, int32_t v3, int32_t v4,
                       int32_t* res1, int32_t*) {
    s_Calls.push_back({command, v1, v2, v3, v4, res1 ? *res1 : 0});
    return 0;
}

// Bit for one tab in m_TabMask: tab(3) is 8, so tab(2) | tab(3) | tab(6) is 4 + 8 + 64 = 76.
uint32_t tab(int t) { return 1u << t; }

// Gives each test a reset sprite pool, normal mode, no recorded calls and a zeroed record. No ride
// is added here: slot 5 stays free until a test calls Add, and some tests depend on that.
struct RideWindow : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        sprite_pool_reset();
        g_EditorModeFlags = 0;
        s_Calls.clear();
        m_Record = std::make_unique<RideWindowData>();
        std::memset(m_Record.get(), 0, sizeof(RideWindowData));
    }
    // The editor flags are a global that some tests set to the track designer, so they are cleared
    // here too and do not reach tests of other fixtures.
    void TearDown() override { g_EditorModeFlags = 0; }
    Ride& Add(int type) { return track_test_add_ride(RIDE, type); }
    // A standing car of the ride, on no train yet; null when the pool is full.
    static SpriteRecord* AddCar() {
        SpriteRecord* s = sprite_allocate(0);
        if (s == nullptr)
            return nullptr;
        // Zeroing the body leaves the velocity at 0, which is what makes this a standing car.
        std::memset(s->m_Body, 0, sizeof s->m_Body);
        Vehicle* v = vehicle_of(s);
        v->m_Kind = SPRITE_KIND_VEHICLE;
        v->m_Ride = RIDE;
        return s;
    }
    // Returns the same record each time, so a reference kept from an earlier call shows the result
    // of the latest fill. Tests use this when they call Fill again and go on reading d.
    RideWindowData& Fill() {
        ride_window_fill_data(RIDE, m_Record.get());
        return *m_Record;
    }
    std::unique_ptr<RideWindowData> m_Record;
};

}  // namespace

TEST_F(RideWindow, FreeSlotGivesResultOneAndLeavesTheRecord) {
    // No ride has been added, so the slot is free. The fill pattern makes any byte the function
    // writes visible, even a written zero.
    std::memset(m_Record.get(), 0x5A, sizeof(RideWindowData));
    Fill();
    EXPECT_EQ(m_Record->m_Result, 1);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(m_Record.get());
    // The scan starts at the byte after m_Result, so the result is the one field from there on
    // that a free slot may change.
    for (size_t i = offsetof(RideWindowData, m_Result) + 1; i < sizeof(RideWindowData); ++i)
        ASSERT_EQ(bytes[i], 0x5A) << i;
}

TEST_F(RideWindow, TabMaskFollowsTheTypeFlags) {
    // The search takes the flags a type must have and then the flags it must not have. A negative
    // result means no such type, which is why each result used as a type is asserted first.
    const int stall = track_test_find_ride_type(RIDE_TYPE_FLAG_STALL_OR_FACILITY, 0);
    const int ride = track_test_find_ride_type(RIDE_TYPE_FLAG_HAS_MEASUREMENT, RIDE_TYPE_FLAG_NO_VEHICLES);
    ASSERT_GE(stall, 0);
    ASSERT_GE(ride, 0);
    ASSERT_NE(ride, 45);
    // Tabs in neither mask are left unchecked: for mini golf, tab 4 may be shown or hidden without
    // failing the row.
    struct Case {
        int type;
        uint32_t park_flags;
        uint8_t editor;
        uint32_t hidden;  // tabs that must be hidden
        uint32_t shown;   // tabs that must be shown
    } cases[] = {
        {stall, 0, 0, tab(2) | tab(3) | tab(6), tab(0)},
        {MINI_GOLF, 0, 0, tab(1) | tab(2) | tab(3), tab(0) | tab(6)},
        {ride, 0, 0, 0, tab(0) | tab(2) | tab(3) | tab(6) | tab(7) | tab(8) | tab(9)},
        {ride, PARK_FLAG_NO_MONEY, 0, tab(8), tab(9)},
        {ride, 0, EDITOR_MODE_TRACK_DESIGNER, tab(3) | tab(5) | tab(8) | tab(9), tab(0) | tab(2) | tab(6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Add(c.type);
        g_GameState.m_Park.m_Head.m_Flags = c.park_flags;
        g_EditorModeFlags = c.editor;
        // Each case puts its ride into the same slot, so the ride index alone would not tell the
        // record that the type has changed. Clearing m_Filled forces a full rebuild.
        m_Record->m_Filled = 0;
        const RideWindowData& d = Fill();
        EXPECT_EQ(d.m_Result, 0);
        EXPECT_EQ(d.m_TabMask & c.hidden, 0u);
        EXPECT_EQ(d.m_TabMask & c.shown, c.shown);
        EXPECT_EQ(d.m_TabMask & ~RIDE_WINDOW_ALL_TABS, 0u);
        EXPECT_EQ(d.m_Stall, c.type == stall);
    }
}

TEST_F(RideWindow, OptionBitsPerTab) {
    const int ride = track_test_find_ride_type(
        RIDE_TYPE_FLAG_HAS_G_FORCES | RIDE_TYPE_FLAG_HAS_DROPS | RIDE_TYPE_FLAG_HAS_LOAD_OPTIONS,
        RIDE_TYPE_FLAG_NO_VEHICLES);
    ASSERT_GE(ride, 0);
    Ride& r = Add(ride);
    // The mode decides the setting's kind and step: mode 13 gives kind 4 in steps of 10, mode 3
    // further down gives kind 3 in steps of 1.
    r.m_Mode = 13;
    r.m_Lifecycle = RIDE_LIFECYCLE_TESTED;
    r.m_Inversions = 2;
    r.m_Excitement = 1600;
    r.m_Intensity = 700;
    const RideWindowData& d = Fill();
    EXPECT_EQ(d.m_OptionMask & RIDE_OPTION_LOAD, RIDE_OPTION_LOAD);
    EXPECT_EQ(d.m_LoadLevels.m_Count, 5);
    EXPECT_EQ(d.m_OptionMask & RIDE_OPTION_MODE_SETTING, RIDE_OPTION_MODE_SETTING);
    EXPECT_EQ(d.m_ModeSettingKind, 4);
    EXPECT_EQ(d.m_ModeSetting.m_Step, 10);
    const uint32_t results = RIDE_OPTION_RESULTS | RIDE_OPTION_RATINGS | RIDE_OPTION_SPEEDS | RIDE_OPTION_G_FORCES |
                             RIDE_OPTION_DROPS | RIDE_OPTION_INVERSIONS;
    EXPECT_EQ(d.m_OptionMask & results, results);
    EXPECT_EQ(d.m_OptionMask & RIDE_OPTION_HOLES, 0u);
    // The ratings set above are graded into levels: an excitement of 1600 falls in level 5 and an
    // intensity of 700 in level 2.
    EXPECT_EQ(d.m_RatingLevels[0], 5);
    EXPECT_EQ(d.m_RatingLevels[1], 2);
    EXPECT_EQ(d.m_OptionMask & RIDE_OPTION_PRICE, RIDE_OPTION_PRICE);
    EXPECT_EQ(d.m_OptionMask & RIDE_OPTION_SECONDARY_PRICE, 0u);  // no photo, no second item
    EXPECT_EQ(d.m_MusicStyles.m_Count, 30);
    // A list position is not a style number: position 0 holds style 12 and position 29 holds style
    // 24. Menu controls are given the position, and the entry's value is what gets sent.
    EXPECT_EQ(d.m_MusicStyles.m_Entries[0].m_Value, 12);
    EXPECT_EQ(d.m_MusicStyles.m_Entries[29].m_Value, 24);
    EXPECT_EQ(d.m_Inspection.m_Count, 7);

    r.m_Mode = 3;  // the mode changed: the setting is rebuilt
    // The assignment replaces the whole lifecycle word, so the tested bit goes with it. The
    // excitement is still 1600, yet the record must now report no rating.
    r.m_Lifecycle = RIDE_LIFECYCLE_PHOTO_SECTION;
    // m_Filled is left alone here, so the fill itself has to notice that the mode differs from the
    // one it built the setting for.
    Fill();
    EXPECT_EQ(d.m_ModeSettingKind, 3);
    EXPECT_EQ(d.m_ModeSetting.m_Step, 1);
    EXPECT_EQ(d.m_OptionMask & RIDE_OPTION_RATINGS, RIDE_OPTION_RATINGS);  // results without a test
    EXPECT_EQ(d.m_Ratings[0], RIDE_RATING_NONE);

    // This replaces the first ride in slot 5, so the record must be marked unfilled before the
    // next fill.
    Ride& golf = Add(MINI_GOLF);
    golf.m_Inversions = 9;
    m_Record->m_Filled = 0;
    Fill();
    EXPECT_EQ(d.m_OptionMask & RIDE_OPTION_HOLES, RIDE_OPTION_HOLES);
    // Mini golf keeps its hole count in the inversions field, so the 9 stored there comes out as
    // holes.
    EXPECT_EQ(d.m_Holes, 9);
}

// A test under way, or one a crash cut short, holds the sum of its speed samples, one per
// tick of ride time: the results show the average so far (the sum showed 320 mph beside a top
// speed of 23), and a finished test the average it stored.
TEST_F(RideWindow, TheAverageSpeedOfATestNotFinishedIsTheAverageSoFar) {
    const int type = track_test_find_ride_type(RIDE_TYPE_FLAG_HAS_G_FORCES, RIDE_TYPE_FLAG_NO_VEHICLES);
    ASSERT_GE(type, 0);
    Ride& r = Add(type);
    constexpr uint32_t SPEED = 20 << 16;  // shown as 20 x 9 / 4 = 45
    r.m_MaxSpeed = 25 << 16;
    // The ride time is summed over the stations: 30 + 10 = 40 ticks, matching the 40 samples in
    // the stored sum. The sum divided by 40 gives 20 << 16 again, shown as 45.
    r.m_StationRideTimes[0] = 30;
    r.m_StationRideTimes[1] = 10;
    r.m_AverageSpeed = SPEED * 40;
    r.m_Lifecycle = RIDE_LIFECYCLE_TEST_RUNNING;
    EXPECT_EQ(Fill().m_AverageSpeed, 45);
    r.m_Lifecycle = 0;  // crashed: the test ended without its results
    EXPECT_EQ(Fill().m_AverageSpeed, 45);
    r.m_Lifecycle = RIDE_LIFECYCLE_TESTED;
    // A finished test stores the average itself. Dividing it by the 40 ticks once more would leave
    // half a unit, shown as 1 instead of 45.
    r.m_AverageSpeed = SPEED;
    EXPECT_EQ(Fill().m_AverageSpeed, 45);
    // 25 x 9 / 4 is 56.25, and the fraction is dropped.
    EXPECT_EQ(Fill().m_MaxSpeed, 56);
}

TEST_F(RideWindow, TrainEntriesAreFlaggedUntilTheTrainsExist) {
    const int type = track_test_find_ride_type(0, RIDE_TYPE_FLAG_NO_VEHICLES | RIDE_TYPE_FLAG_STALL_OR_FACILITY);
    Ride& r = Add(type);
    r.m_NumTrains = 2;
    r.m_NumStations = 1;
    // A tile is packed into 16 bits with x in the low byte and y in the high byte, here tile 10,
    // 10.
    r.m_StationStarts[0] = 10 | 10 << 8;
    r.m_OverallView = 10 | 10 << 8;
    RideWindowData& d = Fill();
    // One entry for the ride as a whole, two trains and one station make four. The trains are
    // listed before they exist, with their flag set to 1.
    ASSERT_EQ(d.m_ViewTargets.m_Count, 4);
    EXPECT_EQ(d.m_ViewTargets.m_Entries[0].m_Value, 0);
    EXPECT_EQ(d.m_ViewTargets.m_Entries[1].m_Value, RIDE_VIEW_TRAIN);
    EXPECT_EQ(d.m_ViewTargets.m_Entries[1].m_Flag, 1);
    EXPECT_EQ(d.m_ViewTargets.m_Entries[2].m_Value, RIDE_VIEW_TRAIN + 1);
    EXPECT_EQ(d.m_ViewTargets.m_Entries[3].m_Value, RIDE_VIEW_STATION);
    EXPECT_EQ(d.m_ViewTargets.m_Entries[3].m_Flag, 0);

    ride_window_adjust_menuoption(RIDE, &d, 4, 3);  // the station
    EXPECT_EQ(d.m_ViewTargets.m_Selected, 3);
    // Entry 2 carries the flag, so choosing it falls back to entry 0 rather than keeping the
    // station selected above.
    ride_window_adjust_menuoption(RIDE, &d, 4, 2);  // a train that is not there
    EXPECT_EQ(d.m_ViewTargets.m_Selected, 0);

    r.m_Lifecycle |= RIDE_LIFECYCLE_TRAINS_BUILT;
    Fill();
    EXPECT_EQ(d.m_ViewTargets.m_Entries[1].m_Flag, 0);
    // The list follows the train count on the next fill: one ride entry, one train and one station
    // make three.
    r.m_NumTrains = 1;
    Fill();
    EXPECT_EQ(d.m_ViewTargets.m_Count, 3);
}

TEST_F(RideWindow, StatusTextTable) {
    const int stall = track_test_find_ride_type(RIDE_TYPE_FLAG_STALL_OR_FACILITY, 0);
    // Rows fix which condition wins. A crash beats a breakdown when both bits are set, but on an
    // open ride the crashed bit alone gives the ordinary 1200. One rider has a text of its own,
    // 1199, while 0 and 3 riders share 1200.
    struct Case {
        int type;
        uint8_t status;
        uint32_t lifecycle;
        uint8_t riders;
        uint16_t text;
    } cases[] = {
        {0, RIDE_STATUS_CLOSED, RIDE_LIFECYCLE_CRASHED, 0, 1198},
        {0, RIDE_STATUS_OPEN, RIDE_LIFECYCLE_CRASHED | RIDE_LIFECYCLE_BROKEN_DOWN, 0, 1198},
        {0, RIDE_STATUS_OPEN, RIDE_LIFECYCLE_BROKEN_DOWN, 0, 1197},
        {0, RIDE_STATUS_TESTING, 0, 0, 1195},
        {0, RIDE_STATUS_CLOSED, 0, 0, 1194},
        {stall, RIDE_STATUS_OPEN, 0, 0, 1196},
        {0, RIDE_STATUS_OPEN, 0, 1, 1199},
        {0, RIDE_STATUS_OPEN, 0, 3, 1200},
        {0, RIDE_STATUS_OPEN, RIDE_LIFECYCLE_CRASHED, 0, 1200},
    };
    for (const Case& c : cases) {
        Ride& r = Add(c.type);
        r.m_Status = c.status;
        r.m_Lifecycle = c.lifecycle;
        r.m_NumRiders = c.riders;
        GameTextArgs args{};
        EXPECT_EQ(ride_get_status_text(RIDE, args, 0), c.text) << c.text;
    }
}

TEST_F(RideWindow, PerTrainColourSetsResetTheSelectedSet) {
    const int type =
        track_test_find_ride_type(RIDE_TYPE_FLAG_VEHICLE_COLOURS, RIDE_TYPE_FLAG_NO_VEHICLES | RIDE_TYPE_FLAG_BIT_16);
    ASSERT_GE(type, 0);
    Ride& r = Add(type);
    r.m_NumTrains = 3;
    r.m_NumCarsPerTrain = 4;
    // The scheme sets how many colour sets are listed: scheme 1 has one per train, here 3, scheme
    // 2 one per car of a train, here 4, and scheme 0 no list at all.
    r.m_VehicleColourScheme = 1;
    RideWindowData& d = Fill();
    ASSERT_EQ(d.m_TabMask & tab(RIDE_TAB_COLOURS), tab(RIDE_TAB_COLOURS));
    EXPECT_EQ(d.m_OptionMask & RIDE_OPTION_VEHICLE_SCHEMES, RIDE_OPTION_VEHICLE_SCHEMES);
    EXPECT_EQ(d.m_OptionMask & RIDE_OPTION_VEHICLE_SETS, RIDE_OPTION_VEHICLE_SETS);
    EXPECT_EQ(d.m_VehicleSets.m_Count, 3);
    ride_window_adjust_menuoption(RIDE, &d, 28, 2);
    EXPECT_EQ(d.m_SelectedColourSet, 2);
    // A refill with nothing changed must keep the player's choice. Only the new scheme below,
    // which gives the set numbers another meaning, puts the selection back to 0.
    Fill();
    EXPECT_EQ(d.m_SelectedColourSet, 2);  // nothing changed
    r.m_VehicleColourScheme = 2;
    Fill();
    EXPECT_EQ(d.m_SelectedColourSet, 0);
    EXPECT_EQ(d.m_VehicleSets.m_Count, 4);
    r.m_VehicleColourScheme = 0;
    Fill();
    EXPECT_EQ(d.m_VehicleSets.m_Count, 0);
    EXPECT_EQ(d.m_OptionMask & RIDE_OPTION_VEHICLE_SETS, 0u);
}

// The colours tab shows a track colour the ride type offers, or one its entrance style shows
// (the canvas style both, the glass style the main colour; a stall's style shows none), where a
// flat ride's gate in those styles wore the track colours its window never offered.
TEST_F(RideWindow, TheEntranceStyleShowsTheTrackColoursItsGateWears) {
    const int flat = track_test_find_ride_type(
        RIDE_TYPE_FLAG_FLAT_RIDE_TRACK,
        RIDE_TYPE_FLAG_TRACK_MAIN_COLOUR | RIDE_TYPE_FLAG_TRACK_ADDITIONAL_COLOUR | RIDE_TYPE_FLAG_STALL_OR_FACILITY);
    // A stall offering its main colour alone.
    const int stall = track_test_find_ride_type(RIDE_TYPE_FLAG_STALL_OR_FACILITY | RIDE_TYPE_FLAG_TRACK_MAIN_COLOUR,
                                                RIDE_TYPE_FLAG_TRACK_ADDITIONAL_COLOUR);
    ASSERT_GE(flat, 0);
    ASSERT_GE(stall, 0);
    // Style 2 is the canvas style and 8 the glass one. The stall row has style 2 as well, which
    // would show both colours on a flat ride, but a stall gets just the main colour its own type
    // offers.
    struct Case {
        int type;
        uint8_t style;
        bool main, additional;
    };
    const Case cases[] = {
        {flat, 0, false, false}, {flat, 1, false, false}, {flat, 2, true, true},
        {flat, 8, true, false},  {flat, 4, false, false}, {stall, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", style " << int(c.style));
        Ride& r = Add(c.type);
        r.m_EntranceStyle = c.style;
        // The two colours differ so that a swap between main and additional would show.
        r.m_TrackMainColours[0] = 9;
        r.m_TrackAdditionalColours[0] = 17;
        // All cases use slot 5, so the record is wiped whole to keep the previous case's colours
        // and tabs out of this one.
        std::memset(m_Record.get(), 0, sizeof(RideWindowData));
        RideWindowData& d = Fill();
        EXPECT_EQ(d.m_TrackColours[0], c.main ? 9 : RIDE_WINDOW_COLOUR_NONE);
        EXPECT_EQ(d.m_TrackColours[1], c.additional ? 17 : RIDE_WINDOW_COLOUR_NONE);
    }
}

TEST_F(RideWindow, AdjustControlsMapToTheirCommands) {
    Ride& r = Add(0);
    // The starting flags are 0x0A: 0x08 for waiting on a load and 2 as the load level. The option
    // rows below are worked out from this value.
    r.m_DepartFlags = RIDE_DEPART_WAIT_FOR_LOAD | 2;
    r.m_Price = 30;
    RideWindowData& d = Fill();
    // The selected scheme 2 and colour set 7 are window state, not arguments of the call. They
    // come back as v4: 2 for controls 22 to 24 and 7 for controls 29 to 31.
    d.m_ColourSchemes.m_Selected = 2;
    d.m_SelectedColourSet = 7;
    GameCommandIssuerGuard guard(record_command);
    enum Kind { VALUE, BOOL, MENU };
    // For command 11, v2 picks the setting and v3 carries its new value. The departure options
    // share setting 1 and send the whole flags byte: turning control 11 off takes 0x0A to 2,
    // turning 13 on gives 0x1A, and load level 4 from control 12 gives 0x0C.
    struct Case {
        Kind kind;
        int control;
        int32_t value;
        int command;
        int32_t v2, v3, v4;
    } cases[] = {
        {VALUE, 2, 1, 8, 1, 0, 0},     {VALUE, 9, 3, 11, 9, 3, 0},    {VALUE, 10, 5, 11, 8, 5, 0},
        {VALUE, 15, 6, 11, 2, 6, 0},   {VALUE, 17, 7, 11, 3, 7, 0},   {VALUE, 19, 8, 11, 4, 8, 0},
        {VALUE, 22, 9, 0, 0, 9, 2},    {VALUE, 23, 9, 0, 1, 9, 2},    {VALUE, 24, 9, 0, 4, 9, 2},
        {VALUE, 29, 9, 0, 2, 9, 7},    {VALUE, 30, 9, 0, 3, 9, 7},    {VALUE, 31, 9, 0, 7, 9, 7},
        {VALUE, 38, 40, 21, 0, 40, 0}, {VALUE, 40, 41, 21, 1, 41, 0}, {BOOL, 11, 0, 11, 1, 2, 0},
        {BOOL, 13, 1, 11, 1, 0x1A, 0}, {BOOL, 14, 1, 11, 1, 0x4A, 0}, {BOOL, 16, 1, 11, 1, 0x8A, 0},
        {BOOL, 18, 1, 11, 1, 0x2A, 0}, {BOOL, 32, 1, 11, 6, 1, 0},    {MENU, 8, 0, 11, 0, ride_type_modes(0)[0], 0},
        {MENU, 12, 4, 11, 1, 0x0C, 0}, {MENU, 20, 3, 11, 5, 3, 0},    {MENU, 33, 1, 11, 7, 13, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // The recorder never changes the ride, so every case starts from the same flags and the
        // rows do not depend on their order.
        s_Calls.clear();
        if (c.kind == VALUE)
            ride_window_adjust_value(RIDE, &d, c.control, c.value);
        else if (c.kind == BOOL)
            ride_window_adjust_boolu8(RIDE, &d, c.control, uint8_t(c.value));
        else
            ride_window_adjust_menuoption(RIDE, &d, c.control, c.value);
        EXPECT_EQ(d.m_Error, 0);
        ASSERT_EQ(s_Calls.size(), 1u);
        EXPECT_EQ(s_Calls[0].command, c.command);
        EXPECT_EQ(s_Calls[0].v1, RIDE);
        EXPECT_EQ(s_Calls[0].v2, c.v2);
        EXPECT_EQ(s_Calls[0].v3, c.v3);
        EXPECT_EQ(s_Calls[0].v4, c.v4);
    }

    s_Calls.clear();
    ride_window_adjust_value(RIDE, &d, 1, 6);  // the window's view: no command
    ride_window_adjust_menuoption(RIDE, &d, 21, 3);
    EXPECT_TRUE(s_Calls.empty());
    EXPECT_EQ(d.m_ViewId, 6);
    EXPECT_EQ(d.m_ColourSchemes.m_Selected, 3);

    g_EditorModeFlags = EDITOR_MODE_TRACK_DESIGNER;  // opening closes instead
    // The same control and value sent status 1 in the table above; in the track designer the
    // command carries 0.
    ride_window_adjust_value(RIDE, &d, 2, 1);
    ASSERT_EQ(s_Calls.size(), 1u);
    EXPECT_EQ(s_Calls[0].v2, 0);
}

TEST_F(RideWindow, AnOperationOptionPastItsRangeIsSentAtTheLimit) {
    Ride& r = Add(0);
    r.m_Mode = 13;  // the mode whose option steps by ten
    // Taken as a copy, so the limits used in the cases cannot move when later calls touch the
    // record.
    const ValueRange range = Fill().m_ModeSetting;
    ASSERT_NE(m_Record->m_OptionMask & RIDE_OPTION_MODE_SETTING, 0u);
    ASSERT_EQ(range.m_Step, 10);
    GameCommandIssuerGuard guard(record_command);
    // An overshoot of 300 cut to a byte would come out as the maximum plus 44, modulo 256, so
    // clamping has to happen before any narrowing. The last row shows that a value exactly on a
    // limit passes unchanged.
    const struct {
        int32_t m_Sent, m_Issued;
    } cases[] = {{range.m_Maximum + 5, range.m_Maximum},
                 {range.m_Minimum - 5, range.m_Minimum},
                 {range.m_Maximum + 300, range.m_Maximum},  // never wrapped through the byte
                 {range.m_Minimum, range.m_Minimum}};
    for (const auto& c : cases) {
        s_Calls.clear();
        ride_window_adjust_value(RIDE, m_Record.get(), 19, c.m_Sent);
        ASSERT_EQ(s_Calls.size(), 1u) << c.m_Sent;
        EXPECT_EQ(s_Calls[0].v3, c.m_Issued) << c.m_Sent;
    }
}

TEST_F(RideWindow, SamePriceToggleSetsTheWordAndSpreadsThePrice) {
    const int facility = 36;
    Ride& r = Add(facility);
    r.m_Price = 12;
    RideWindowData& d = Fill();
    GameCommandIssuerGuard guard(record_command);
    ride_window_adjust_boolu8(RIDE, &d, 39, 1);
    ASSERT_EQ(s_Calls.size(), 2u);
    EXPECT_EQ(s_Calls[0].command, GAME_COMMAND_PARK_CONTROL);
    EXPECT_EQ(s_Calls[0].v2, 2);
    // The park command takes its word through the result pointer, which the recorder reads during
    // the call. The stored word is signed, so bit 31 makes it negative and the cast is needed for
    // the comparison.
    EXPECT_EQ(uint32_t(s_Calls[0].word), 1u << 31);
    // The ride's current price of 12 follows as a second command, after the word has been sent.
    EXPECT_EQ(s_Calls[1].command, GAME_COMMAND_SET_RIDE_PRICE);
    EXPECT_EQ(s_Calls[1].v3, 12);
}

TEST_F(RideWindow, RefusedChangesSetTheirTexts) {
    RideWindowData& d = *m_Record;
    {
        // With slot 5 still free, all three adjust kinds and the rename must stop with text 1741
        // and issue nothing, although these controls work on an existing ride.
        GameCommandIssuerGuard guard(record_command);
        ride_window_adjust_value(RIDE, &d, 38, 1);  // a free slot
        EXPECT_EQ(d.m_Error, 1741);
        ride_window_adjust_boolu8(RIDE, &d, 11, 1);
        EXPECT_EQ(d.m_Error, 1741);
        ride_window_adjust_menuoption(RIDE, &d, 8, 0);
        EXPECT_EQ(d.m_Error, 1741);
        ride_window_adjust_string(RIDE, &d, 0, "Name");
        EXPECT_EQ(d.m_Error, 1741);
        EXPECT_TRUE(s_Calls.empty());
    }
    Ride& r = Add(0);
    r.m_Name = 1234;
    Fill();
    LogCapture log;
    GameCommandIssuerGuard guard(record_command);
    // Control 3 has no value handler. That is reported twice: as text 3359 in the record for the
    // window, and as a log line with the function and the control number.
    ride_window_adjust_value(RIDE, &d, 3, 1);
    EXPECT_EQ(d.m_Error, 3359);
    EXPECT_TRUE(log.Contains("RIDEWINDOWADJUST_VALUE no handler for id 3"));
    ride_window_adjust_boolu8(RIDE, &d, 99, 1);
    EXPECT_EQ(d.m_Error, 3359);
    EXPECT_TRUE(log.Contains("RIDEWINDOWADJUST_BOOLU8 no handler for id 99"));
    ride_window_adjust_menuoption(RIDE, &d, 3, 0);
    EXPECT_EQ(d.m_Error, 3359);
    ride_window_adjust_menuoption(RIDE, &d, 20, 7);  // past the list's end
    EXPECT_EQ(d.m_Error, 3359);
    ride_window_adjust_string(RIDE, &d, 1, "Name");
    EXPECT_EQ(d.m_Error, 3359);
    EXPECT_TRUE(log.Contains("RIDEWINDOWADJUST_STRING no handler for id 1"));
    EXPECT_TRUE(s_Calls.empty());

    // An empty name is refused, and the ride keeps the name id it had.
    ride_window_adjust_string(RIDE, &d, 0, "");
    EXPECT_EQ(d.m_Error, 1060);
    EXPECT_EQ(r.m_Name, 1234);
    // The name changes although the recorder carries nothing out, so the rename takes effect
    // within this call and not through a recorded command.
    ride_window_adjust_string(RIDE, &d, 0, "Big One");
    EXPECT_EQ(d.m_Error, 0);
    EXPECT_NE(r.m_Name, 1234);
    EXPECT_STREQ(ride_list_cached_ride_name(RIDE), "Big One");

    // A name another holds is refused, and the ride keeps its own (it lost it, to no name).
    const uint16_t own = r.m_Name;
    // Enters the name in the user string table first, so that the rename below meets a name in
    // use. STRING_ID_NONE would mean it got no entry, and the test would prove nothing.
    ASSERT_NE(user_string_find_slot("Taken", 0), STRING_ID_NONE);
    ride_window_adjust_string(RIDE, &d, 0, "Taken");
    EXPECT_EQ(d.m_Error, TEXT_NAME_IN_USE);
    EXPECT_EQ(r.m_Name, own);
    EXPECT_STREQ(ride_list_cached_ride_name(RIDE), "Big One");
}

// No recorder is installed, so the changes reach the ride. Choosing the style it already has must
// leave the tune playing, while a different style resets the tune to none.
TEST_F(RideWindow, TheSameMusicStyleAgainChangesNothing) {
    Ride& r = Add(0);
    r.m_MusicStyle = 13;
    r.m_MusicTune = 4;
    RideWindowData& d = Fill();
    ride_window_adjust_menuoption(RIDE, &d, 33, 1);  // style 13
    EXPECT_EQ(d.m_Error, 0);
    EXPECT_EQ(r.m_MusicStyle, 13);
    EXPECT_EQ(r.m_MusicTune, 4);
    ride_window_adjust_menuoption(RIDE, &d, 33, 0);  // style 12
    EXPECT_EQ(r.m_MusicStyle, 12);
    EXPECT_EQ(r.m_MusicTune, RIDE_MUSIC_TUNE_NONE);
}

TEST_F(RideWindow, ARaceWinnerIsNamedUntilTheNextRace) {
    SpriteRecord* guest = park_test_add_guest();
    ASSERT_NE(guest, nullptr);
    Ride& r = Add(0);
    r.m_Status = RIDE_STATUS_OPEN;
    r.m_Mode = 12;
    // The winner is stored as a sprite index. It is named only while no race is running and an
    // index is set; the two checks below break one condition each and get the ordinary text 1200.
    r.m_RaceWinner = sprite_index_of(guest);
    GameTextArgs args{};
    const uint16_t named = ride_get_status_text(RIDE, args, 0);
    EXPECT_EQ(named, 1739);  // a new guest has the numbered name
    r.m_Lifecycle |= RIDE_LIFECYCLE_RACE_RUNNING;
    EXPECT_EQ(ride_get_status_text(RIDE, args, 0), 1200);
    r.m_Lifecycle = 0;
    r.m_RaceWinner = RIDE_SPRITE_NONE;
    EXPECT_EQ(ride_get_status_text(RIDE, args, 0), 1200);
}

TEST_F(RideWindow, ARecordFilledForAnotherRideIsBuiltAgain) {
    Ride& other = track_test_add_ride(RIDE + 1, MINI_GOLF);
    (void)other;
    // Fills the record for slot 6 first. The fill for slot 5 must see the other ride index and
    // rebuild without m_Filled being cleared, or mini golf's missing operating tab would carry
    // over.
    ride_window_fill_data(RIDE + 1, m_Record.get());
    EXPECT_EQ(m_Record->m_TabMask & tab(RIDE_TAB_OPERATING), 0u);
    Add(0);
    const RideWindowData& d = Fill();
    EXPECT_EQ(d.m_RideIndex, RIDE);
    EXPECT_NE(d.m_TabMask & tab(RIDE_TAB_OPERATING), 0u);
    EXPECT_GT(d.m_Modes.m_Count, 0);
}

TEST_F(RideWindow, VehicleNamesAndStatusLines) {
    Ride& r = Add(0);
    SpriteRecord* s = AddCar();
    ASSERT_NE(s, nullptr);
    Vehicle* v = vehicle_of(s);
    r.m_NumTrains = 1;
    // Recording the car as the head of train 0 is what lets the name function find a train number
    // to put after the ride's name.
    r.m_Trains[0] = sprite_index_of(s);
    char name[64];
    // Starts non-empty so that the check for an empty status shows the function wrote one.
    char status[64] = "x";
    vehicle_get_name_text(sprite_index_of(s), name, sizeof name, status, sizeof status);
    const std::string prefix = std::string(ride_list_cached_ride_name(RIDE)) + " - ";
    EXPECT_EQ(std::string(name).substr(0, prefix.size()), prefix);
    EXPECT_GT(std::strlen(name), prefix.size());  // the first car names its train
    EXPECT_STREQ(status, "");                     // standing still
    // Minus 4 in 16.16 fixed point (4 x 65536 = 262144): a car moving backwards also gets a status
    // line.
    v->m_Velocity = -262144;
    vehicle_get_name_text(sprite_index_of(s), name, sizeof name, status, sizeof status);
    EXPECT_STRNE(status, "");
    // An index with no vehicle must still write both buffers, since the status holds the moving
    // text from the call before.
    vehicle_get_name_text(0xFFFF, name, sizeof name, status, sizeof status);
    EXPECT_STREQ(name, "not a train");
    EXPECT_STREQ(status, "");
}

TEST_F(RideWindow, AStandingCarOnAHaltPieceOfATypeWithTheFeatureIsHalted) {
    Ride& r = Add(0);
    SpriteRecord* s = AddCar();
    ASSERT_NE(s, nullptr);
    Vehicle* v = vehicle_of(s);
    // The type's second runtime track-piece word, the last block of the availability table.
    uint8_t* words = reinterpret_cast<uint8_t*>(&g_GameState.m_Park) + PARK_OFFSET_RESEARCH_AVAILABILITY +
                     PARK_SIZE_RESEARCH_AVAILABILITY - RESEARCH_TRACK_PIECE_TYPES * 8 + r.m_Type * 8 + 4;
    constexpr uint16_t MOVING = 0xFFFF;  // the travelling line, whichever of its two texts
    // A halt needs three things together: one of the halt pieces, bit 6 of the type's word and
    // zero velocity. The last three rows take away one each: piece 10 is no halt piece, the
    // inverted word has every bit but 6, and the last car moves.
    struct Case {
        int piece;
        uint32_t word;
        int32_t velocity;
        uint16_t text;
    } const cases[] = {
        {9, 1u << 6, 0, TEXT_VEHICLE_STATUS_HALTED},
        {63, 1u << 6, 0, TEXT_VEHICLE_STATUS_HALTED},
        {123, 1u << 6, 0, TEXT_VEHICLE_STATUS_HALTED},
        {147, 1u << 6, 0, TEXT_VEHICLE_STATUS_HALTED},
        {216, 0xFFFFFFFF, 0, TEXT_VEHICLE_STATUS_HALTED},
        {10, 1u << 6, 0, 0},
        {9, ~(1u << 6), 0, 0},
        {9, 1u << 6, 65536, MOVING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        write_le32(words, c.word);
        // The piece number sits above two low bits, set to 3 here so that a comparison without the
        // shift fails: piece 9 is stored as 39, and piece 216 as 867, which needs more than a
        // byte.
        v->m_TrackTypeDir = uint16_t(c.piece << 2 | 3);
        v->m_Velocity = c.velocity;
        GameTextArgs args{};
        const uint16_t text = ride_window_vehicle_status(r, s, args);
        if (c.text == MOVING)
            EXPECT_TRUE(text != 0 && text != TEXT_VEHICLE_STATUS_HALTED) << text;
        else
            EXPECT_EQ(text, c.text);
    }
}
