// The ride window's measurement graphs tab in the played fixture park.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/HelixEngine.h"
#include "game/core/GameState.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_types.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIContentView.h"
#include "gui/GUIGraphView.h"
#include "gui/GUIMultiView.h"
#include "hud/HudEventManager.h"
#include "hud/HudText.h"
#include "tests/hud/screens/info/RideWindowHarness.h"

// Tests the graphs tab by opening it in the played park and reading its buttons, labels, marker
// and scrolling content through slots and widget names. OpenGraphs comes after PlayPark, and
// Measured after OpenGraphs, because Measured needs the ride to hold a measurement record already.
// Measured writes samples straight into the shared game state, then runs a frame so that the
// window picks them up. Without it the tab is in its unmeasured state, with the explanation
// showing and the axes invisible.
class RideWindowGraphs : public RideWindowHarness {
protected:
    ::LoInfoRide* OpenGraphs() {
        ::LoInfoRide* window = OpenRide(RIDE_TAB_GRAPHS);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. Callers therefore assert on the returned pointer themselves.
        EXPECT_NE(window, nullptr);
        EXPECT_EQ(window != nullptr ? window->GetCurrentTab() : -1, RIDE_TAB_GRAPHS);
        return window;
    }
    GUIObject* Button(int graph) const { return Slot(::LoInfoRide::GR_BUTTONS + graph); }
    // Shown pressed: the toggled look.
    bool ShownPressed(int graph) const {
        GUIObject* button = Button(graph);
        // The toggle state is inverted: false means pressed. A missing button reads as not
        // pressed.
        return button != nullptr && !static_cast<GUIButtonFrame*>(button)->GetToggleState();
    }
    // A label's alpha (-1 without one).
    static float Alpha(GUIObject* object) {
        GUIText* text = GUIText::FromObject(object);
        if (text == nullptr)
            return -1.0f;
        float ink[4];
        text->GetColor(ink);
        // The fourth component is the alpha; the first three are the colour.
        return ink[3];
    }
    // The ride's record as a measured train leaves it (the fixture's ride runs no cars of its
    // own): `samples` samples logged, climbing; a frame for the window to see it.
    RideMeasurement* Measured(int samples) {
        Ride* ride = ride_get_used(Park().m_Ride);
        // An index at or past RIDE_MEASUREMENT_COUNT means that the ride holds no record, and
        // using it would read outside the array.
        if (ride == nullptr || ride->m_Measurement >= RIDE_MEASUREMENT_COUNT)
            return nullptr;
        RideMeasurement& m = g_GameState.m_Park.m_RideMeasurements[ride->m_Measurement];
        m.m_Flags |= RIDE_MEASUREMENT_FLAG_RUNNING;
        m.m_Train = 0;
        for (int i = 0; i < samples; ++i) {
            // Both values wrap so that they stay within a byte: sample 130 gets speed 30 and
            // height 20 + 30 = 50.
            m.m_Speed[i] = uint8_t(i % 100);
            m.m_Height[i] = uint8_t(20 + i % 50);
        }
        ride_measurement_set_num_samples(m, uint16_t(samples));
        // The write position equals the sample count, one past the last sample written, as samples
        // are numbered from 0.
        ride_measurement_set_current_sample(m, uint16_t(samples));
        Frames(1);
        return &m;
    }
};

TEST_F(RideWindowGraphs, ATypeWithoutGForceLoggingOffersTwoButtons) {
    PlayPark();
    ::LoInfoRide* window = OpenGraphs();
    ASSERT_NE(window, nullptr);
    const uint8_t kinds = Data().m_GraphKinds;
    // One bit per graph: 15 offers all four, 3 only the first two. Either is accepted here, and
    // the loop below checks the buttons against whichever it is.
    ASSERT_TRUE(kinds == 15 || kinds == 3) << int(kinds);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Button(i) != nullptr, ((kinds >> i) & 1) != 0) << i;

    // The same window for a type that logs speed and height only.
    window->Record().m_GraphKinds = 3;
    // Showing the tab again builds the buttons from the mask just written. No Frames call comes in
    // between, so the checks see this build.
    window->ShowTab(RIDE_TAB_GRAPHS);
    EXPECT_NE(Widget("RideInfoGrpah1"), nullptr);
    EXPECT_NE(Widget("RideInfoGrpah2"), nullptr);
    EXPECT_EQ(Button(2), nullptr);
    EXPECT_EQ(Button(3), nullptr);
    EXPECT_EQ(window->GetSelectedGraph(), 0) << "the first offered graph";
    EXPECT_TRUE(ShownPressed(0));
    EXPECT_FALSE(ShownPressed(1));
}

// The graph buttons centre their labels, as the game's other buttons do (each started at the
// button's left edge).
TEST_F(RideWindowGraphs, TheGraphButtonsCentreTheirLabels) {
    PlayPark();
    ASSERT_NE(OpenGraphs(), nullptr);
    for (int i = 0; i < 4; ++i) {
        if (Button(i) != nullptr) {
            EXPECT_TRUE(LabelCentred(Button(i))) << i;
        }
    }
    // The loop skips missing buttons, so without this check it would pass with no button at all.
    EXPECT_NE(Button(0), nullptr);
}

TEST_F(RideWindowGraphs, BeforeTheRideRunsTheExplanationShowsAndTheAxesAreInvisible) {
    PlayPark();
    ::LoInfoRide* window = OpenGraphs();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Data().m_MeasurementAvailable, 0) << "the fixture's train has not been measured yet";
    EXPECT_FALSE(Text(::LoInfoRide::GR_TITLE).empty());
    EXPECT_EQ(Text(::LoInfoRide::GR_TITLE), Data().m_MeasurementText);
    EXPECT_FALSE(window->AreGraphAxesVisible());
    // At least two labels are needed, since the second one is read below.
    ASSERT_GT(window->GetTimeLabelCount(), 1);
    // Alpha 0 on a label that exists: the axes are built but drawn fully transparent. A missing
    // label would give -1 and fail.
    EXPECT_EQ(Alpha(Widget("RideContentGraphXAxis0")), 0.0f);
    EXPECT_EQ(Alpha(Slot(::LoInfoRide::GR_VALUE_LABELS)), 0.0f);
    EXPECT_FALSE(Shown(::LoInfoRide::GR_DATA_PANEL));
    EXPECT_EQ(Text(::LoInfoRide::GR_DATA_TEXT), "");
    // Five seconds a label along the content.
    char five[32];
    format_duration(five, sizeof five, 5);
    auto* second = GUIText::FromObject(Widget("RideContentGraphXAxis1"));
    ASSERT_NE(second, nullptr);
    // Label 1 stands for 1 x 5 seconds. The expected text comes from the game's own formatter, so
    // it follows the format in use.
    EXPECT_EQ(std::string(second->GetText()), five);
}

TEST_F(RideWindowGraphs, ASecondPressOrADragStopsFollowingAndAnotherPressResumes) {
    PlayPark();
    ::LoInfoRide* window = OpenGraphs();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(Button(1), nullptr);
    EXPECT_TRUE(window->IsGraphFollowing());
    // The graph selected on opening. The checks further down need it to be another one than graph
    // 1, which is pressed there.
    const int shown = window->GetSelectedGraph();
    Press(::LoInfoRide::GR_BUTTONS + shown);
    EXPECT_FALSE(window->IsGraphFollowing()) << "the graph shown, pressed again";
    EXPECT_EQ(window->GetSelectedGraph(), shown);
    Press(::LoInfoRide::GR_BUTTONS + shown);
    EXPECT_TRUE(window->IsGraphFollowing()) << "and again: following resumes";

    // Another graph keeps following as it was.
    Press(::LoInfoRide::GR_BUTTONS + 1);
    EXPECT_EQ(window->GetSelectedGraph(), 1);
    EXPECT_TRUE(ShownPressed(1));
    EXPECT_FALSE(ShownPressed(shown));
    EXPECT_TRUE(window->IsGraphFollowing());

    // A drag over the graph.
    GUIObject* graph = Slot(::LoInfoRide::GR_GRAPH);
    ASSERT_NE(graph, nullptr);
    // The drag starts from the scroller's centre, because the graph's content can be far wider
    // than the part in view and its own centre may lie outside it.
    const MthVector2 from = Centre(Slot(::LoInfoRide::GR_SCROLLER));
    DragPoints(from, MthVector2{from.x + 80.0f, from.y}, 8);
    Frames(1);
    EXPECT_FALSE(window->IsGraphFollowing());
    // Graph 1 is still the selected one, so this press toggles following back on instead of
    // choosing a graph.
    Press(::LoInfoRide::GR_BUTTONS + 1);
    EXPECT_TRUE(window->IsGraphFollowing());
}

TEST_F(RideWindowGraphs, TheSelectedGraphSurvivesATabSwitch) {
    PlayPark();
    ::LoInfoRide* window = OpenGraphs();
    ASSERT_NE(window, nullptr);
    Press(::LoInfoRide::GR_BUTTONS + 1);
    ASSERT_EQ(window->GetSelectedGraph(), 1);
    window->ShowTab(RIDE_TAB_MAIN);
    Frames(1);
    window->ShowTab(RIDE_TAB_GRAPHS);
    Frames(1);
    // The selection outlives the switch to the main tab, and the button built on return has to
    // show it as well.
    EXPECT_EQ(window->GetSelectedGraph(), 1);
    EXPECT_TRUE(ShownPressed(1));
    EXPECT_FALSE(ShownPressed(0));
}

TEST_F(RideWindowGraphs, TheTabTakesTheSizeRememberedOnTheMainTab) {
    PlayPark();
    ::LoInfoRide* window = OpenGraphs();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->GetWindowHeight(), 148.0f);
    EXPECT_FLOAT_EQ(window->GetGraphContentWidth(), 1792.0f);
    const int plain = window->GetValueLineCount();
    // The window's 148 less 28 leaves 120 for the content, and 120 / 10 gives 12 lines.
    EXPECT_EQ(plain, 12) << "120 high, a speed line every 10 at scale 2 x half the UI scale";

    window->ShowTab(RIDE_TAB_MAIN);
    Frames(1);
    const float w = window->GetWindowWidth(), h = window->GetWindowHeight();
    // If the main tab were 148 high too, the checks below could not tell a remembered size from
    // the tab's own.
    ASSERT_NE(h, 148.0f);
    window->OnScreenResized();  // the main tab remembers its size
    window->ShowTab(RIDE_TAB_GRAPHS);
    Frames(1);
    EXPECT_FLOAT_EQ(window->GetWindowWidth(), w);
    EXPECT_FLOAT_EQ(window->GetWindowHeight(), h);
    EXPECT_FLOAT_EQ(window->GetGraphContentWidth(), 1792.0f);
    EXPECT_FLOAT_EQ(window->GetGraphContentHeight(), h - 28.0f);
    // Only whole steps count: a window 255 high would leave 227 for the content and give 22 lines.
    EXPECT_EQ(window->GetValueLineCount(), int(std::floor((h - 28.0f) / 10.0f)));
    auto* scroller = GUIMultiView::FromObject(Slot(::LoInfoRide::GR_SCROLLER));
    ASSERT_NE(scroller, nullptr);
    EXPECT_FLOAT_EQ(scroller->GetContentView()->GetWidth(), 1792.0f);
}

TEST_F(RideWindowGraphs, AfterTheRideRunsTheAxesShowAndTheMarkerStaysInsideTheSamples) {
    PlayPark();
    ::LoInfoRide* window = OpenGraphs();
    ASSERT_NE(window, nullptr);
    RideMeasurement* record = Measured(200);
    ASSERT_NE(record, nullptr);
    // Compares addresses: the window has to read the very record that Measured filled.
    ASSERT_EQ(Data().m_Measurement, record);
    EXPECT_TRUE(window->AreGraphAxesVisible());
    EXPECT_EQ(Alpha(Widget("RideContentGraphXAxis0")), 0.5f);
    EXPECT_EQ(Alpha(Slot(::LoInfoRide::GR_VALUE_LABELS)), 0.5f);
    EXPECT_TRUE(Shown(::LoInfoRide::GR_DATA_PANEL));
    EXPECT_EQ(Text(::LoInfoRide::GR_TITLE), "");
    // A search for the prefix that may only match at position 0, so it tests how the text starts
    // and leaves the rest open.
    EXPECT_EQ(Text(::LoInfoRide::GR_DATA_TEXT).rfind("HUD_RIDE_LOGGING_DATA_FROM ", 0), 0u);

    // A forged write position far past the samples: the marker stops at the last one.
    ride_measurement_set_current_sample(*record, 60000);
    Frames(1);
    GUIObject* marker = Slot(::LoInfoRide::GR_MARKER);
    ASSERT_NE(marker, nullptr);
    MthVector2 at{0.0f, 0.0f};
    marker->GetPosition(&at);
    // 4,800 samples at 1.5 x half the UI scale pixels each reach past the content: the marker
    // stops at its end.
    EXPECT_LE(at.x, 1792.0f + 2.0f);
    // A lower bound as well, so a marker thrown back to the start would not pass as having stopped
    // at the end.
    EXPECT_GT(at.x, 1000.0f);
    ride_measurement_set_current_sample(*record, 600);
    Frames(1);
    marker->GetPosition(&at);
    // 600 samples at 0.75 pixels make 450, and the whole sum comes to 259.5, so anything from
    // 258.5 to 260.5 passes.
    EXPECT_NEAR(at.x, 600.0f * 0.75f - 224.0f + 32.0f + 1.5f, 1.0f) << "the newest sample 32 inside the right edge";
}

TEST_F(RideWindowGraphs, AUnitsChangeRebuildsTheValueAxis) {
    PlayPark();
    ::LoInfoRide* window = OpenGraphs();
    ASSERT_NE(window, nullptr);
    // Kept only to compare addresses later; the old strip must not be used once the axis has been
    // rebuilt.
    GUIObject* strip = Slot(::LoInfoRide::GR_VALUE_STRIP);
    ASSERT_NE(strip, nullptr);
    Hud()->GetEventManager()->PushEvent(HUD_EVENT_UNITS_CHANGED, "", "");
    Frames(1);
    // Checked apart from the next line, because a null slot would also differ from the old strip.
    EXPECT_NE(Slot(::LoInfoRide::GR_VALUE_STRIP), nullptr);
    EXPECT_NE(Slot(::LoInfoRide::GR_VALUE_STRIP), strip) << "a new strip";
    EXPECT_EQ(window->GetValueLineCount(), 12);
}
