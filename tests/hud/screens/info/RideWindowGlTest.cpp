// The ride window as the player sees it over the shown park, with the built UI art on a
// headless GL harness: the main tab's mini view box shows the ride (the pixels inside vary and
// go when the view stops drawing), its frame lies over the box's edge, and the tab strip is
// drawn, each icon centred on its tab. The frames are kept beside the test binary
// (RideWindowGl_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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
    // The box of the pixels that differ between two frames near `around`, or an empty box.
    Box ChangedBox(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const Box& around) const {
        Box changed{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        const int margin = around.m_X1 - around.m_X0;
        for (int y = around.m_Y0 - margin; y < around.m_Y1 + margin; ++y)
            for (int x = around.m_X0 - margin; x < around.m_X1 + margin; ++x)
                if (x >= 0 && y >= 0 && x < Width() && y < Height() && FramePixelDiffers(a, b, x, y)) {
                    changed.m_X0 = std::min(changed.m_X0, x);
                    changed.m_Y0 = std::min(changed.m_Y0, y);
                    changed.m_X1 = std::max(changed.m_X1, x + 1);
                    changed.m_Y1 = std::max(changed.m_Y1, y + 1);
                }
        return changed.m_X1 > changed.m_X0 ? changed : Box{};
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

// The customers tab's guest stands on its anchor, right of its own image's middle: stretched over
// the tab as it was, the guest stood from the tab's middle rightwards and the window's edge cut
// it off.
TEST_F(RideWindowGl, TheCustomersTabIconIsCentredOnItsTab) {
    ShowTestPark();
    Hud()->GetResourceManager()->LoadResources();
    const Locator locator = m_Session->LocatorFromTypeAndIndex(LOCATOR_KIND_RIDE, 0).m_Locator;
    Hud()->SetPointerPosition(MthVector2{float(Width()) / 2.0f, float(Height()) / 2.0f + 160.0f});
    auto* window = static_cast<LoInfoRide*>(Layouts()->OpenInfoLayout(LAYOUT_INFO_RIDE, locator, false));
    ASSERT_NE(window, nullptr);
    Wait(0.5f);
    m_Session->SetPaused(true);
    GUIButtonBasaltDraw* tab = window->GetTabs().m_Buttons[RIDE_TAB_CUSTOMERS];
    ASSERT_NE(tab, nullptr) << "the test park's ride has a customers tab";
    const Box tabBox = BoxOf(tab);
    ASSERT_GT(tabBox.Area(), 0);
    const std::vector<uint8_t> shown = Frame("customers_icon");
    const void* picture = tab->GetObject();
    tab->SetObject(nullptr, true);
    const std::vector<uint8_t> bare = Frame("customers_no_icon");
    tab->SetObject(picture, true);
    const Box icon = ChangedBox(shown, bare, tabBox);
    ASSERT_GT(icon.Area(), 20) << "the icon draws";
    EXPECT_GE(icon.m_X0, tabBox.m_X0);
    EXPECT_LE(icon.m_X1, tabBox.m_X1);
    EXPECT_GE(icon.m_Y0, tabBox.m_Y0);
    EXPECT_LE(icon.m_Y1, tabBox.m_Y1);
    EXPECT_NEAR(icon.m_X0 + icon.m_X1, tabBox.m_X0 + tabBox.m_X1, 4)
        << "icon x " << icon.m_X0 << ".." << icon.m_X1 << ", tab x " << tabBox.m_X0 << ".." << tabBox.m_X1;
}
