// The ride window's results tab and the design save with its scenery page, in the played
// fixture park.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/locator.h"
#include "game/files/track_design_save.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_session_types.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_types.h"
#include "gui/GUIText.h"
#include "hud/HudEventManager.h"
#include "hud/HudText.h"
#include "tests/hud/screens/info/RideWindowHarness.h"
#include "tests/support/StubLayout.h"

namespace {

// What the park view holds under every point: set by the test.
InteractionRecord s_Under{};
// Every mask asked of the scripted pick, in call order. Nothing empties the list between picks, so
// a test clears it just before the tap it wants to examine.
std::vector<uint32_t> s_Masks;
const InteractionRecord* scripted_pick(const DrawingTarget&, int32_t, uint32_t, uint16_t, int32_t, int32_t,
                                       uint32_t mask, Locator*) {
    // Recorded ahead of the filter below, so masks that find nothing are listed too. The answer
    // points at the static record, which therefore outlives the call.
    s_Masks.push_back(mask);
    // Only the scenery kinds see it.
    return s_Under.m_Kind != PAINT_KIND_NONE && (mask & 0x20) != 0 ? &s_Under : nullptr;
}

}  // namespace

// Fixture for the results tab. A test plays the park, sets the ride's record through TheRide(),
// and only then opens the tab; it reads the result back by slot. Changes made after opening show
// once the window is refreshed or its rows are drawn again.
class RideWindowRatings : public RideWindowHarness {
protected:
    // The save screen is stubbed as well, since one test counts its layouts after the save is
    // asked for.
    RideWindowRatings() { StubInfoWindows({LAYOUT_SAVE_TRACK}); }
    // Looked up afresh at each call and dereferenced unchecked, so the park must already be
    // playing with its ride in place.
    Ride& TheRide() { return *ride_get_used(Park().m_Ride); }
    // The ride tested with plain results: every station timed, ratings known.
    void Tested() {
        // The exact opposite of the flags the untested case sets: one bit on, the other off. Both
        // matter, so change them together.
        Ride& r = TheRide();
        r.m_Lifecycle |= RIDE_LIFECYCLE_TESTED;
        r.m_Lifecycle &= ~RIDE_LIFECYCLE_RATED_WITHOUT_TEST;
        // Ratings are whole hundredths: 650 stands for 6.50, as 1000 reads "10.00" on the tab.
        r.m_Excitement = 650;
        r.m_Intensity = 480;
        r.m_Nausea = 300;
    }
    ::LoInfoRide* OpenResults() {
        ::LoInfoRide* window = OpenRide(RIDE_TAB_RESULTS);
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void. Callers must check the returned pointer themselves.
        EXPECT_NE(window, nullptr);
        EXPECT_EQ(window != nullptr ? window->GetCurrentTab() : -1, RIDE_TAB_RESULTS);
        return window;
    }
    std::string Value(int row) const { return Text(::LoInfoRide::RatingsValueSlot(row)); }
    // A row with no text counts as not red, so a false answer means something only beside a check
    // that the row is there.
    bool Red(int row) const {
        GUIText* text = GUIText::FromObject(Slot(::LoInfoRide::RatingsValueSlot(row)));
        if (text == nullptr)
            return false;
        // Filled as red, green, blue and alpha; only red and blue are compared, with blue telling
        // the two inks apart.
        float ink[4];
        text->GetColor(ink);
        // The plain values are pale gold, the alarm's a light red: more blue than gold has.
        return ink[0] > 0.5f && ink[2] > 0.65f;
    }
    // The save button and, on the scenery page, the others: activated as a tap activates them.
    void Activate(::LoInfoRide* window, int slot) {
        // Taken from the window passed in, so with two ride windows open the caller decides which
        // one is meant.
        GUIObject* button = window->GetWidget(slot);
        ASSERT_NE(button, nullptr) << slot;
        // Both events go straight to the window's handler, press first. No hit test is involved,
        // so a window lying on top cannot take them.
        window->OnEvent(button, GUI_EVENT_PRESS);
        window->OnEvent(button, GUI_EVENT_RELEASE);
    }
    // A point of the park view under no window.
    MthVector2 OpenGround() const {
        // Scans row by row in steps of 40, x from 40 to 880 and y from 40 to 560, and gives the
        // first point no layout covers. The answer depends on the windows open at the time, so ask
        // after opening them.
        for (float y = 40.0f; y < 600.0f; y += 40.0f)
            for (float x = 40.0f; x < 900.0f; x += 40.0f)
                if (!Layouts()->IsPointOverLayout(MthVector2{x, y}))
                    return MthVector2{x, y};
        // This records a failure without leaving the function, so a point still has to be
        // returned.
        ADD_FAILURE() << "no open ground";
        return MthVector2{0.0f, 0.0f};
    }
    // One frame runs with the finger down and one after it is lifted, so the press and the release
    // are each seen in a frame of their own.
    void TouchAt(const MthVector2& at) {
        const int touch = Engine()->TouchAddPosition(&at, -1);
        ASSERT_GE(touch, 0);
        Frames(1);
        Engine()->TouchRemovePosition(touch);
        Frames(1);
    }
    ::LoInfoRide* OpenScenerySelect() {
        // The flags must be set before the tab opens, because the save button is offered for a
        // tested ride.
        Tested();
        ::LoInfoRide* window = OpenResults();
        if (window == nullptr)
            return nullptr;
        EXPECT_TRUE(Shown(::LoInfoRide::RT_SAVE)) << "the tested ride can be saved";
        // This one press does two things: it changes the page and starts the selection, and the
        // two checks below keep them apart.
        Activate(window, ::LoInfoRide::RT_SAVE);
        EXPECT_TRUE(window->IsOnScenerySelectPage());
        EXPECT_TRUE(window->IsSelectingScenery());
        return window;
    }
};

TEST_F(RideWindowRatings, AnUntestedRideShowsOnlyTheNoResultsLine) {
    PlayPark();
    // Ratings gained without a test do not count as results, so the tab must stay empty although
    // the ride is marked as rated.
    TheRide().m_Lifecycle &= ~RIDE_LIFECYCLE_TESTED;
    TheRide().m_Lifecycle |= RIDE_LIFECYCLE_RATED_WITHOUT_TEST;
    ::LoInfoRide* window = OpenResults();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(::LoInfoRide::RT_NO_RESULTS), "HUD_RIDE_NO_TEST_RESULTS_YET");
    EXPECT_FALSE(Shown(::LoInfoRide::RT_SAVE));
    // The value rows must be absent altogether, not merely hidden.
    for (int row = 0; row < ::LoInfoRide::RATING_ROW_COUNT; ++row)
        EXPECT_EQ(Slot(::LoInfoRide::RatingsValueSlot(row)), nullptr) << row;
}

TEST_F(RideWindowRatings, RatingsTimesAndTheRedThresholds) {
    PlayPark();
    Tested();
    Ride& r = TheRide();
    // A single missing rating is reported in its own row; the rest of the tab still shows, as the
    // ride itself is tested.
    r.m_Excitement = RIDE_RATING_NONE;
    // Exactly on the limit. The later step to 1001 proves that red starts above 10.00 and not at
    // it.
    r.m_Intensity = 1000;
    // Four stations, the second untimed.
    r.m_StationRideTimes[0] = 30;
    // A station with time zero is left out together with its separator: 30, 0, 45, 61 gives three
    // durations joined by two slashes.
    r.m_StationRideTimes[1] = 0;
    r.m_StationRideTimes[2] = 45;
    r.m_StationRideTimes[3] = 61;
    ::LoInfoRide* window = OpenResults();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Slot(::LoInfoRide::RT_NO_RESULTS), nullptr);
    EXPECT_EQ(Value(::LoInfoRide::RATING_EXCITEMENT), "HUD_RIDE_NOT_YET_AVAILABLE");
    EXPECT_EQ(Text(::LoInfoRide::RatingsCaptionSlot(::LoInfoRide::RATING_INTENSITY)), "HUD_RIDE_INTENSITY_RATING:");
    char word[64];
    // The word is derived from the level the window holds, so this checks how the text is put
    // together and not which word belongs to 10.00.
    intensity_word(word, sizeof word, window->Data().m_RatingLevels[1]);
    EXPECT_EQ(Value(::LoInfoRide::RATING_INTENSITY), std::string("10.00 (") + word + ")");
    EXPECT_FALSE(Red(::LoInfoRide::RATING_INTENSITY)) << "exactly 10.00 is not red";
    char a[32], b[32], c[32];
    format_duration(a, sizeof a, 30);
    format_duration(b, sizeof b, 45);
    format_duration(c, sizeof c, 61);
    EXPECT_EQ(Value(::LoInfoRide::RATING_RIDE_TIME), std::string(a) + "/" + b + "/" + c);

    r.m_Intensity = 1001;
    // The window works from its own copy of the data, so the new rating shows only after a
    // refresh. The level is read again below for the same reason.
    window->Refresh();
    intensity_word(word, sizeof word, window->Data().m_RatingLevels[1]);
    EXPECT_EQ(Value(::LoInfoRide::RATING_INTENSITY), std::string("10.01 (") + word + ")");
    EXPECT_TRUE(Red(::LoInfoRide::RATING_INTENSITY));
}

TEST_F(RideWindowRatings, TheGForceRowsTurnRedPastTheirLimits) {
    PlayPark();
    Tested();
    ::LoInfoRide* window = OpenResults();
    ASSERT_NE(window, nullptr);
    // The fixture's type logs no G-forces: the rows as a type that does shows them.
    window->Record().m_OptionMask |= RIDE_OPTION_G_FORCES;
    // Which rows exist is settled when the tab is built, so it is cleared and built again after
    // the option is set.
    window->ClearTab();
    window->BuildTab();
    ASSERT_NE(Slot(::LoInfoRide::RatingsValueSlot(::LoInfoRide::RATING_POSITIVE_G)), nullptr);
    EXPECT_EQ(Text(::LoInfoRide::RatingsCaptionSlot(::LoInfoRide::RATING_LATERAL_G)), "HUD_RIDE_MAX_LATERAL_G:");
    struct Case {
        int16_t m_Positive, m_Negative, m_Lateral;
        bool m_Red;
    };
    // The first case sits on all three limits and stays plain; the second is one unit past each.
    // The negative limit is passed downwards, from -200 to -201.
    const Case cases[] = {{500, -200, 280, false}, {501, -201, 281, true}};
    for (const Case& c : cases) {
        RideWindowData& d = window->Record();
        d.m_PositiveG = c.m_Positive;
        d.m_NegativeG = c.m_Negative;
        d.m_LateralG = c.m_Lateral;
        // Draws the values again from the edited record without rebuilding the tab.
        window->ShowRatings();
        EXPECT_EQ(Red(::LoInfoRide::RATING_POSITIVE_G), c.m_Red) << c.m_Positive;
        EXPECT_EQ(Red(::LoInfoRide::RATING_NEGATIVE_G), c.m_Red) << c.m_Negative;
        EXPECT_EQ(Red(::LoInfoRide::RATING_LATERAL_G), c.m_Red) << c.m_Lateral;
    }
}

TEST_F(RideWindowRatings, TheSceneryPageCountsNearbySceneryAndShowsResetOnlyWithACount) {
    PlayPark();
    ::LoInfoRide* window = OpenScenerySelect();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Hud()->IsDesignScenerySelecting());
    EXPECT_TRUE(Layouts()->AnyLayoutBusy()) << "taps in the park are the selection's";
    EXPECT_EQ(window->GetDesignSceneryCount(), 0);
    EXPECT_FALSE(Shown(::LoInfoRide::SC_RESET)) << "nothing chosen yet";
    EXPECT_TRUE(Shown(::LoInfoRide::SC_NEARBY));

    Press(::LoInfoRide::SC_NEARBY);
    EXPECT_GT(window->GetDesignSceneryCount(), 0) << "the paths by the entrance and exit";
    // The window's figure and the session's must agree, or the page would show a count other than
    // what is selected.
    EXPECT_EQ(window->GetDesignSceneryCount(), m_Session->GetTrackDesignSceneryCount());
    EXPECT_TRUE(Shown(::LoInfoRide::SC_RESET));

    // Reset empties the selection but leaves the page open, which the cancel below relies on.
    Press(::LoInfoRide::SC_RESET);
    EXPECT_EQ(window->GetDesignSceneryCount(), 0);
    EXPECT_FALSE(Shown(::LoInfoRide::SC_RESET));

    // Cancel: the results again, the selection over.
    Press(::LoInfoRide::SC_CANCEL);
    EXPECT_FALSE(window->IsOnScenerySelectPage());
    EXPECT_FALSE(window->IsSelectingScenery());
    EXPECT_FALSE(Hud()->IsDesignScenerySelecting());
    EXPECT_FALSE(Layouts()->AnyLayoutBusy());
    EXPECT_NE(Slot(::LoInfoRide::RT_SAVE), nullptr);
}

// The tab's text buttons centre their labels, as the game's other buttons do (each started at
// the button's left edge): the results' save and the scenery page's four.
TEST_F(RideWindowRatings, ItsButtonsCentreTheirLabels) {
    PlayPark();
    Tested();
    ::LoInfoRide* window = OpenResults();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(LabelCentred(Slot(::LoInfoRide::RT_SAVE)));
    Activate(window, ::LoInfoRide::RT_SAVE);
    // Fatal, because the slots checked next belong to the scenery page.
    ASSERT_TRUE(window->IsOnScenerySelectPage());
    for (int slot :
         {::LoInfoRide::SC_NEARBY, ::LoInfoRide::SC_RESET, ::LoInfoRide::SC_CANCEL, ::LoInfoRide::SC_SAVE_DESIGN})
        EXPECT_TRUE(LabelCentred(Slot(slot))) << "slot " << slot;
}

TEST_F(RideWindowRatings, SaveDesignOpensTheSaveScreenAndTheSavedEventEndsTheSelection) {
    PlayPark();
    ::LoInfoRide* window = OpenScenerySelect();
    ASSERT_NE(window, nullptr);
    Press(::LoInfoRide::SC_SAVE_DESIGN);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_SAVE_TRACK), 1);
    EXPECT_TRUE(window->IsSelectingScenery()) << "the save screen takes the selection";

    // The save screen is a stub here, so the test sends its closing event by hand. The frame after
    // it lets the window receive the event.
    Hud()->GetEventManager()->PushEvent(HUD_EVENT_DESIGN_SAVED, "", "");
    Frames(1);
    EXPECT_FALSE(window->IsSelectingScenery());
    EXPECT_FALSE(window->IsOnScenerySelectPage());
    EXPECT_FALSE(Hud()->IsDesignScenerySelecting());
}

TEST_F(RideWindowRatings, TheSelectionEndsOnATabSwitchAndOnClosing) {
    PlayPark();
    ::LoInfoRide* window = OpenScenerySelect();
    ASSERT_NE(window, nullptr);
    window->ShowTab(RIDE_TAB_MAIN);
    EXPECT_FALSE(window->IsSelectingScenery());
    EXPECT_FALSE(Hud()->IsDesignScenerySelecting());
    // The window, the HUD and the session each keep a mark of the selection, and all three must be
    // cleared together.
    EXPECT_EQ(m_Session->GetToolFlags().m_DesignScenerySelection, 0);

    window->ShowTab(RIDE_TAB_RESULTS);
    Frames(1);
    Activate(window, ::LoInfoRide::RT_SAVE);
    ASSERT_TRUE(window->IsSelectingScenery());
    ASSERT_TRUE(Tap("DragLayoutClose"));
    // The pointer is still used after the close, which marks the window finished.
    EXPECT_TRUE(window->IsFinished()) << DumpWidgets();
    EXPECT_FALSE(Hud()->IsDesignScenerySelecting());
    EXPECT_EQ(m_Session->GetToolFlags().m_DesignScenerySelection, 0);
}

TEST_F(RideWindowRatings, TheSelectionEndsWhenTheRideGoes) {
    PlayPark();
    ::LoInfoRide* window = OpenScenerySelect();
    ASSERT_NE(window, nullptr);
    // Clearing the type makes the ride count as gone; the window finds out at its refresh and has
    // to end the selection as it closes.
    TheRide().m_Type = RIDE_TYPE_NONE;
    window->Refresh();
    EXPECT_TRUE(window->IsFinished());
    EXPECT_FALSE(Hud()->IsDesignScenerySelecting());
    EXPECT_EQ(m_Session->GetToolFlags().m_DesignScenerySelection, 0);
}

TEST_F(RideWindowRatings, ASecondWindowsSaveIsIgnoredWhileTheFirstSelectsScenery) {
    // The fixture park with a second copy of the ride beside it, both tested.
    test_park_clear();
    TestParkBuilder builder(m_Dir.Path());
    ASSERT_TRUE(builder.Build());
    uint8_t second = RIDE_INDEX_NONE;
    // The copy stands one ride spacing further along x on the same row. Both rides must exist
    // before the park is started.
    ASSERT_TRUE(builder.RideAt(TEST_PARK_STATION_X + TestParkBuilder::RideSpacing(), TEST_PARK_STATION_Y, &second));
    const int first = builder.Park().m_Ride;
    StartPlayedPark(false);
    // The cast gives both list entries one type, which the braced list needs.
    for (int ride : {first, int(second)}) {
        Ride* r = ride_get_used(ride);
        ASSERT_NE(r, nullptr);
        r->m_Lifecycle |= RIDE_LIFECYCLE_TESTED;
        r->m_Lifecycle &= ~RIDE_LIFECYCLE_RATED_WITHOUT_TEST;
    }
    // Finds the window by category and subject, since two windows of the same type are open and
    // the type alone would not tell them apart.
    auto open = [&](int ride) -> ::LoInfoRide* {
        const Locator locator = RideLocator(ride);
        Hud()->GetHudGame()->OpenRideInfo(&locator);
        Frames(1);
        auto* window = static_cast<::LoInfoRide*>(
            Layouts()->FindLayoutByCategoryAndSubject(HUD_CATEGORY_INFO, info_locator_subject(locator)));
        if (window != nullptr)
            window->ShowTab(RIDE_TAB_RESULTS);
        Frames(1);
        return window;
    };
    ::LoInfoRide* a = open(first);
    ::LoInfoRide* b = open(second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a, b);
    ASSERT_NE(b->GetWidget(::LoInfoRide::RT_SAVE), nullptr);

    Activate(a, ::LoInfoRide::RT_SAVE);
    ASSERT_TRUE(a->IsSelectingScenery());
    // The second window must refuse while the first selects; otherwise the source ride would
    // change under a selection in progress.
    Activate(b, ::LoInfoRide::RT_SAVE);
    EXPECT_FALSE(b->IsOnScenerySelectPage());
    EXPECT_FALSE(b->IsSelectingScenery());
    EXPECT_EQ(track_design_source_ride(), first) << "the first window's design stays the one saved";

    // Once the first is cancelled the second may begin.
    Activate(a, ::LoInfoRide::SC_CANCEL);
    EXPECT_FALSE(Hud()->IsDesignScenerySelecting());
    Activate(b, ::LoInfoRide::RT_SAVE);
    EXPECT_TRUE(b->IsSelectingScenery());
    EXPECT_EQ(track_design_source_ride(), int(second));
}

TEST_F(RideWindowRatings, ABrandedRideRefusesTheSave) {
    PlayPark();
    Tested();
    ::LoInfoRide* window = OpenResults();
    ASSERT_NE(window, nullptr);
    // Set in the window's own record after opening, and deliberately not followed by a refresh
    // before the save is tried.
    window->Record().m_Locked = 1;
    Activate(window, ::LoInfoRide::RT_SAVE);
    EXPECT_FALSE(window->IsOnScenerySelectPage());
    EXPECT_FALSE(window->IsSelectingScenery());
    Frames(1);
    EXPECT_EQ(WarningText(), "HUD_RIDE_TALLPINE_RIDE_CANT_SAVE");
}

TEST_F(RideWindowRatings, ATapOnSceneryTogglesItAndADragPicksNothing) {
    PlayPark();
    ::LoInfoRide* window = OpenScenerySelect();
    ASSERT_NE(window, nullptr);
    // Replaces the park pick for as long as the guard lives, so what lies under a tap is decided
    // by the test and not by the view.
    LocatorPickGuard guard(scripted_pick);
    // The path on the far side of the junction, away from the ride.
    const int tx = TEST_PARK_PATHS[3].m_X, ty = TEST_PARK_PATHS[3].m_Y;
    TileElement* path = map_get_first_element_at(tx * 32, ty * 32);
    // Several elements share a tile, so the list is walked until the path turns up or the list
    // ends.
    while (path != nullptr && tile_element_get_kind(path) != TILE_ELEMENT_KIND_PATH)
        path = map_next_element(path);
    ASSERT_NE(path, nullptr);
    s_Under = InteractionRecord{PAINT_KIND_FOOTPATH, uint16_t(tx * 32), uint16_t(ty * 32), path};
    const MthVector2 ground = OpenGround();

    s_Masks.clear();
    TouchAt(ground);
    // 0x80330 contains the bit 0x20, so the scripted pick answers this mask with the path.
    EXPECT_NE(std::find(s_Masks.begin(), s_Masks.end(), 0x80330u), s_Masks.end()) << "the scenery kinds";
    EXPECT_EQ(window->GetDesignSceneryCount(), 1);
    EXPECT_TRUE(Shown(::LoInfoRide::SC_RESET)) << "with a count";
    TouchAt(ground);
    EXPECT_EQ(window->GetDesignSceneryCount(), 0) << "a second tap takes it out again";

    // Starts from the same ground point that has just worked as a tap, so only the movement can
    // explain the unchanged count.
    DragPoints(ground, MthVector2{ground.x + 60.0f, ground.y + 60.0f}, 6);
    EXPECT_EQ(window->GetDesignSceneryCount(), 0) << "a drag is no tap";

    // Over the window nothing is picked.
    TouchAt(Centre(Slot(::LoInfoRide::SC_TITLE)));
    // The scripted pick would still offer the path here, so a count of zero shows that the window
    // kept the tap from the park.
    EXPECT_EQ(window->GetDesignSceneryCount(), 0);
    // The record is static and points into this park's map, so it is emptied before another test
    // can pick it up.
    s_Under = InteractionRecord{};
}
