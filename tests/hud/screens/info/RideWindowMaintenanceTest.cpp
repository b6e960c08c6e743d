// The ride window's maintenance tab in the played fixture park.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride.h"
#include "game/rides/ride_breakdown.h"
#include "game/rides/ride_table.h"
#include "gui/GUILoadingBar.h"
#include "hud/HudEditor.h"
#include "hud/LoWarning.h"
#include "tests/hud/screens/info/RideWindowHarness.h"
#include "tests/support/ParkTestSupport.h"
#include "tests/support/StubLayout.h"
#include "text_ids.h"  // generated from resources/text/english.txt

// Plays the ride window's maintenance tab against a live ride and compares what its slots show
// with the ride's own fields. Each test starts the park with PlayPark, sets any ride state the
// first fill must show, and then opens the tab. Later changes to the ride reach the widgets
// through Refresh or the tab's own periodic reading, so one of them has to run before texts are
// compared. Taps go the other way: their effect is looked for on the ride, among the open staff
// windows or in the warning layout.
class RideWindowMaintenance : public RideWindowHarness {
protected:
    // Needs PlayPark first: the lookup's result is dereferenced as it comes.
    Ride& TheRide() { return *ride_get_used(Park().m_Ride); }
    ::LoInfoRide* OpenMaintenance() {
        ::LoInfoRide* window = OpenRide(RIDE_TAB_MAINTENANCE);
        // Records a failure but still returns, so callers assert on the pointer again before using
        // it.
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Gives an empty string both when no warning is open and when it has no text widget, so
    // matching a non-empty text also proves that the warning is there.
    std::string Warning() const {
        auto* warning = static_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
        return warning != nullptr && warning->GetText() != nullptr ? warning->GetText()->GetText() : std::string();
    }
    // The staff windows open (stand-ins until the staff window exists), oldest first.
    std::vector<StubLayout*> StaffWindows() const {
        std::vector<StubLayout*> found;
        for (StubLayout* stub : StubLayout::Alive())
            if (stub->GetLayoutId() == LAYOUT_INFO_STAFF && !stub->IsFinished())
                found.push_back(stub);
        return found;
    }
};

TEST_F(RideWindowMaintenance, ReliabilityDowntimeAndTheTimeSinceTheInspection) {
    PlayPark();
    // Reliability is kept in 256ths of a percent: 75 * 256 = 19200 reads as "75%" and fills the
    // bar to 0.75. Downtime is a plain percentage.
    TheRide().m_Reliability = 75 * 256;
    TheRide().m_Downtime = 12;
    ::LoInfoRide* window = OpenMaintenance();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(::LoInfoRide::MT_RELIABILITY_LABEL), "HUD_RIDE_RELIABILITY:");
    EXPECT_EQ(Text(::LoInfoRide::MT_RELIABILITY_VALUE), "75%");
    EXPECT_EQ(Text(::LoInfoRide::MT_DOWNTIME_VALUE), "12%");
    auto* bar = GUILoadingBar::FromObject(Slot(::LoInfoRide::MT_RELIABILITY_BAR));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetProgress(), 0.75f);
    EXPECT_FLOAT_EQ(window->GetWindowHeight(), 82.0f);

    struct Case {
        uint8_t m_Minutes;
        const char* m_Shown;
    };
    // 255, the byte's largest value, gets a text of its own, while 254 is still counted in
    // minutes. Only 1 takes the singular; 0 is plural.
    const Case cases[] = {
        {255, "HUD_RIDE_MORE_THAN_4_HOURS"},
        {1, "1 HUD_MINUTE"},
        {0, "0 HUD_MINUTES"},
        {254, "254 HUD_MINUTES"},
    };
    for (const Case& c : cases) {
        TheRide().m_LastInspection = c.m_Minutes;
        window->Refresh();
        // The cast makes a failure print the minutes as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(Text(::LoInfoRide::MT_SINCE_VALUE), c.m_Shown) << int(c.m_Minutes);
    }
}

TEST_F(RideWindowMaintenance, ABreakdownShowsTheCurrentFormWithTheMechanicLine) {
    PlayPark();
    ::LoInfoRide* window = OpenMaintenance();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(::LoInfoRide::MT_BREAKDOWN_LABEL), "");
    EXPECT_EQ(Text(::LoInfoRide::MT_MECHANIC_STATUS), "");

    ride_start_breakdown(Park().m_Ride, BREAKDOWN_SAFETY_STOP);
    // No game ticks run here, so the breakdown is moved on by hand. The flag asserted next is what
    // the rest of the test rests on.
    ride_update_breakdown_state(Park().m_Ride);
    ASSERT_NE(TheRide().m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN, 0u);
    // The tab reads the game again once a second, window update or not.
    Wait(1.1f);
    // Both texts must be non-empty, or the comparisons below could pass with nothing shown.
    ASSERT_NE(Data().m_Breakdown[0], '\0');
    ASSERT_NE(Data().m_Mechanic[0], '\0');
    EXPECT_EQ(Text(::LoInfoRide::MT_BREAKDOWN_LABEL), "HUD_RIDE_CURRENT_BREAKDOWN:");
    EXPECT_EQ(Text(::LoInfoRide::MT_BREAKDOWN_VALUE), Data().m_Breakdown);
    float ink[4] = {};
    GUIText::FromObject(Slot(::LoInfoRide::MT_BREAKDOWN_VALUE))->GetColor(ink);
    EXPECT_FLOAT_EQ(ink[0], 0.7f);
    EXPECT_FLOAT_EQ(ink[1], 0.0f);
    EXPECT_EQ(Text(::LoInfoRide::MT_MECHANIC_STATUS), Data().m_Mechanic);

    // Fixed, it is the last breakdown, without a status line.
    const std::string breakdown = Data().m_Breakdown;
    // The name is copied before this call because the refresh fills the record again; the copy
    // shows that the same breakdown moves under the other label.
    ride_fixed_by_mechanic(Park().m_Ride);
    window->Refresh();
    EXPECT_EQ(Text(::LoInfoRide::MT_BREAKDOWN_LABEL), "HUD_RIDE_LAST_BREAKDOWN:");
    EXPECT_EQ(Text(::LoInfoRide::MT_BREAKDOWN_VALUE), breakdown);
    EXPECT_EQ(Text(::LoInfoRide::MT_MECHANIC_STATUS), "");
}

TEST_F(RideWindowMaintenance, TheEditorHasNoCallMechanicButton) {
    PlayPark();
    {
        // Editor mode lasts as long as this object. The window is closed and a frame run inside
        // the block, so the next opening builds its widgets without the editor.
        const HudEditor editor;
        ASSERT_NE(OpenMaintenance(), nullptr);
        EXPECT_EQ(Slot(::LoInfoRide::MT_CALL_MECHANIC), nullptr);
        EXPECT_EQ(Slot(::LoInfoRide::MT_MECHANIC_IMAGE), nullptr);
        EXPECT_EQ(Widget("RideInfoCallMechanic"), nullptr);
        Window()->CloseNow();
        Frames(1);
    }
    ASSERT_NE(OpenMaintenance(), nullptr);
    EXPECT_TRUE(Shown(::LoInfoRide::MT_CALL_MECHANIC));
}

TEST_F(RideWindowMaintenance, CallMechanicOpensThenHighlightsTheMechanicsWindow) {
    PlayPark();
    // A negative index would turn into a large one in the uint16_t cast below (-1 becomes 65535).
    ASSERT_GE(Park().m_Mechanic, 0);
    // The harness runs no game ticks: the hired mechanic is set down patrolling, as landing leaves it.
    Peep* mechanic = peep_get(uint16_t(Park().m_Mechanic));
    ASSERT_NE(mechanic, nullptr);
    peep_set_state(*mechanic, PEEP_STATE_PATROLLING);
    ASSERT_NE(OpenMaintenance(), nullptr);
    ASSERT_TRUE(Tap("RideInfoCallMechanic"));
    std::vector<StubLayout*> staff = StaffWindows();
    ASSERT_EQ(staff.size(), 1u);
    const auto* opened = static_cast<const Locator*>(staff[0]->m_Record);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(locator_kind(*opened), LOCATOR_KIND_PERSON);
    EXPECT_EQ(locator_index(*opened), uint64_t(Park().m_Mechanic));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);

    // A window of that mechanic already open is only raised and highlighted.
    staff[0]->SetSubject(opened->m_Id);
    ASSERT_TRUE(Tap("RideInfoCallMechanic"));
    EXPECT_EQ(StaffWindows().size(), 1u);
}

TEST_F(RideWindowMaintenance, WithoutAMechanicTheGamesTextIsTheWarning) {
    PlayPark(true, false);
    // Loaded before the tap, so that the warning has a known form to be compared with.
    park_test_load_texts({TEXT_NO_MECHANIC_NEARBY});
    ASSERT_NE(OpenMaintenance(), nullptr);
    ASSERT_TRUE(Tap("RideInfoCallMechanic"));
    EXPECT_TRUE(StaffWindows().empty());
    EXPECT_EQ(Warning(), "T3123");
}

TEST_F(RideWindowMaintenance, TheInspectionListSendsTheChosenInterval) {
    PlayPark();
    ASSERT_NE(OpenMaintenance(), nullptr);
    ASSERT_EQ(Data().m_Inspection.m_Count, 7);
    ASSERT_TRUE(Tap(Slot(::LoInfoRide::MT_INSPECTION_LIST)->GetId()));
    ASSERT_TRUE(Choose(Subject("InfoRideMaintenanceInspection%llX").c_str(), 4));
    // The ride's field shows that the choice reached the game, the record's selection that the
    // window took it back without a Refresh from the test.
    EXPECT_EQ(TheRide().m_InspectionInterval, 4);
    EXPECT_EQ(Data().m_Inspection.m_Selected, 4);
}
