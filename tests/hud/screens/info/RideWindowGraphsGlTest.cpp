// The ride window's graphs tab as the player sees it over the shown park: once the ride has
// run (its record filled as a run fills it), the graph box shows the grid and the trace over its green background;
// without a graph the box is the bare background. The frames are kept beside the test binary
// (RideWindowGraphsGl_*.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_session.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_types.h"
#include "gui/GUIGraphView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/info/LoInfoRide.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/support/TestParkBuilder.h"

namespace {

struct RideWindowGraphsGl : ShownParkHarness {
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/RideWindowGraphsGl_" + name + ".png");
    }
};

}  // namespace

TEST_F(RideWindowGraphsGl, TheGraphBoxIsDrawnAfterTheRideHasRun) {
    ShowTestPark();
    Hud()->GetResourceManager()->LoadResources();
    const int ride = 0;
    ASSERT_NE(ride_get_used(ride), nullptr) << "the test park's ride";
    ASSERT_EQ(ride_get_used(ride)->m_Type, TestParkBuilder::RIDE_TYPE);
    const Locator locator = m_Session->LocatorFromTypeAndIndex(LOCATOR_KIND_RIDE, uint32_t(ride)).m_Locator;
    Hud()->SetPointerPosition(MthVector2{float(Width()) / 2.0f, float(Height()) / 2.0f});
    auto* window = static_cast<LoInfoRide*>(Layouts()->OpenInfoLayout(LAYOUT_INFO_RIDE, locator, false));
    ASSERT_NE(window, nullptr);
    Frames(1);
    window->ShowTab(RIDE_TAB_GRAPHS);
    ASSERT_EQ(window->GetCurrentTab(), RIDE_TAB_GRAPHS);

    // The ride's record as a run of its train leaves it: speed and height climb and fall.
    Ride* r = ride_get_used(ride);
    ASSERT_NE(r, nullptr);
    ASSERT_LT(r->m_Measurement, RIDE_MEASUREMENT_COUNT) << "the window's fill took a record for the ride";
    RideMeasurement& m = g_GameState.m_Park.m_RideMeasurements[r->m_Measurement];
    constexpr int SAMPLES = 400;
    for (int i = 0; i < SAMPLES; ++i) {
        const int phase = i % 100;
        m.m_Speed[i] = uint8_t(phase < 50 ? phase * 2 : (100 - phase) * 2);
        m.m_Height[i] = uint8_t(10 + (phase < 50 ? phase : 100 - phase));
    }
    m.m_Flags |= RIDE_MEASUREMENT_FLAG_RUNNING;
    ride_measurement_set_num_samples(m, SAMPLES);
    ride_measurement_set_current_sample(m, SAMPLES);
    m_Session->SetPaused(true);
    Frames(1);
    ASSERT_EQ(window->Data().m_Measurement, &m);
    // The start of the log in view, not following the newest sample.
    window->m_GraphFollowing = false;
    Frames(2);

    auto* graph = GUIGraphView::FromObject(window->GetWidget(LoInfoRide::GR_GRAPH));
    ASSERT_NE(graph, nullptr);
    const FrameBox box = BoxOf(window->GetWidget(LoInfoRide::GR_SCROLLER));
    ASSERT_GT(box.Area(), 1000);
    const std::vector<uint8_t> drawn = Frame("run");
    EXPECT_GE(Colours(drawn, box).size(), 3u) << "background, grid and trace";

    graph->SetGraph(-1);
    const std::vector<uint8_t> bare = Frame("none");
    EXPECT_GT(FramePixelsChanged(drawn, bare, box), 100) << "the grid and the trace are what the measurement adds";
}
