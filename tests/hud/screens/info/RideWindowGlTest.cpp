// The ride window as the player sees it over the shown park, with the built UI art on a
// headless GL harness: the main tab's mini view box shows the ride (the pixels inside vary and
// go when the view stops drawing), its frame lies over the box's edge, and the tab strip is
// drawn. The frames are kept beside the test binary (RideWindowGl_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "game/rides/ride_table.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIMiniView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/info/LoInfoRide.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/support/TestParkBuilder.h"

namespace {

using Box = FrameBox;

struct RideWindowGl : ShownParkHarness {
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/RideWindowGl_" + name + ".png");
    }
};

}  // namespace

TEST_F(RideWindowGl, TheMiniViewShowsTheRideUnderItsFrameAndTheTabStripIsDrawn) {
    ShowTestPark();
    Hud()->GetResourceManager()->LoadResources();
    const int ride = 0;
    ASSERT_NE(ride_get_used(ride), nullptr) << "the test park's ride";
    ASSERT_EQ(ride_get_used(ride)->m_Type, TestParkBuilder::RIDE_TYPE);
    // The ride's whole view on its station, where the window looks.
    ride_get_used(ride)->m_OverallView = uint16_t(TEST_PARK_STATION_X | TEST_PARK_STATION_Y << 8);
    const Locator locator = m_Session->LocatorFromTypeAndIndex(LOCATOR_KIND_RIDE, uint32_t(ride)).m_Locator;
    Hud()->SetPointerPosition(MthVector2{float(Width()) / 2.0f, float(Height()) / 2.0f + 160.0f});
    auto* window = static_cast<LoInfoRide*>(Layouts()->OpenInfoLayout(LAYOUT_INFO_RIDE, locator, false));
    ASSERT_NE(window, nullptr);
    Wait(0.5f);
    auto* view = GUIMiniView::FromObject(window->GetMiniView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetDrawViewIndex(), -1);
    const Box box = BoxOf(view);
    ASSERT_GT(box.m_X1 - box.m_X0, 100);
    ASSERT_GT(box.m_Y1 - box.m_Y0, 100);
    // Left of the buttons, between the view list and the status bar: only the view.
    const int w = box.m_X1 - box.m_X0;
    const int h = box.m_Y1 - box.m_Y0;
    const Box open{box.m_X0 + w / 8, box.m_Y0 + h / 3, box.m_X0 + w / 2, box.m_Y1 - h / 3};
    m_Session->SetPaused(true);

    const std::vector<uint8_t> shown = Frame("main");
    EXPECT_GE(Colours(shown, open).size(), 2u) << "not a flat fill";

    view->SetDrawEnabled(false);
    const std::vector<uint8_t> blank = Frame("no_view");
    view->SetDrawEnabled(true);
    EXPECT_GT(FramePixelsChanged(shown, blank, open), open.Area() / 2) << "the ride is what fills the box";

    GUIObject* frame = window->GetWidget(LoInfoRide::MAIN_VIEW_FRAME);
    ASSERT_NE(frame, nullptr);
    frame->SetCanDraw(false);
    const std::vector<uint8_t> bare = Frame("no_frame");
    frame->SetCanDraw(true);
    EXPECT_GT(FramePixelsChanged(shown, bare, box), 200) << "the frame lies over the box";
    EXPECT_EQ(FramePixelsChanged(shown, bare, open), 0) << "and leaves the view inside it alone";

    // The tab strip: each present tab's button draws.
    GUIButtonBasaltDraw* tab0 = window->GetTabs().m_Buttons[0];
    ASSERT_NE(tab0, nullptr);
    const Box tabBox = BoxOf(tab0);
    ASSERT_GT(tabBox.Area(), 0);
    for (int t = 0; t < LoInfoRide::TAB_COUNT; ++t)
        if (GUIButtonBasaltDraw* button = window->GetTabs().m_Buttons[t])
            button->SetCanDraw(false);
    const std::vector<uint8_t> noTabs = Frame("no_tabs");
    EXPECT_GT(FramePixelsChanged(shown, noTabs, tabBox), tabBox.Area() / 4) << "the tab strip is drawn";
}
