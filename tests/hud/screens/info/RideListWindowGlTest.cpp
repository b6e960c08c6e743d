// The ride list over the shown park as the player sees it, with the built UI art on a headless
// GL harness: each row of the rows box carries drawn text over its own fill, and the box holds
// nothing past the last row. The frames are kept beside the test binary (RideListWindowGl_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/info/LoListRide.h"
#include "tests/hud/ShownParkHarness.h"

namespace {

using Box = FrameBox;

struct RideListWindowGl : ShownParkHarness {
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/RideListWindowGl_" + name + ".png");
    }
    static Box Cut(const Box& a, const Box& b) {
        return Box{std::max(a.m_X0, b.m_X0), std::max(a.m_Y0, b.m_Y0), std::min(a.m_X1, b.m_X1),
                   std::min(a.m_Y1, b.m_Y1)};
    }
    static void ShowTexts(LoListRide* list, bool shown) {
        for (int i = 0; i < list->GetRowCount(); ++i)
            for (GUIText* text : {list->GetRowName(i), list->GetRowValue(i)})
                if (text != nullptr)
                    text->SetCanDraw(shown);
    }
};

}  // namespace

TEST_F(RideListWindowGl, GLTheRowsBoxShowsTextRows) {
    ShowPark();
    Hud()->GetResourceManager()->LoadResources();
    m_Session->SetPaused(true);
    Hud()->SetPointerPosition(MthVector2{float(Width()) / 2.0f, float(Height()) / 2.0f});
    auto* list = static_cast<LoListRide*>(Layouts()->OpenLayout(LAYOUT_LIST_RIDE, false));
    ASSERT_NE(list, nullptr);
    Wait(0.5f);
    const int rows = list->GetRowCount();
    ASSERT_GT(rows, 0) << "the shown park has rides";
    const Box box = BoxOf(list->GetList());
    ASSERT_GT(box.Area(), 0);

    const std::vector<uint8_t> shown = Frame("rows");
    ShowTexts(list, false);
    const std::vector<uint8_t> bare = Frame("no_text");
    ShowTexts(list, true);

    int lowest = box.m_Y1;
    for (int i = 0; i < rows; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const Box row = Cut(BoxOf(list->GetRow(i)), box);
        ASSERT_GT(row.Area(), 0);
        lowest = std::min(lowest, row.m_Y0);
        EXPECT_GT(FramePixelsChanged(shown, bare, row), 20) << "its text is drawn";
        // Under the text the row is one fill (its edges left out for the blending).
        const Box inner{row.m_X0 + 2, row.m_Y0 + 2, row.m_X1 - 2, row.m_Y1 - 2};
        EXPECT_LE(Colours(bare, inner).size(), 2u);
    }
    if (rows >= 2) {
        const Box first = Cut(BoxOf(list->GetRow(0)), box);
        const Box second = Cut(BoxOf(list->GetRow(1)), box);
        const uint8_t* a = FramePixel(bare, first.m_X0 + 3, (first.m_Y0 + first.m_Y1) / 2);
        const uint8_t* b = FramePixel(bare, second.m_X0 + 3, (second.m_Y0 + second.m_Y1) / 2);
        EXPECT_TRUE(a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) << "the rows alternate their fill";
    }
    // Below the last row the box shows no row text.
    const Box rest{box.m_X0, box.m_Y0, box.m_X1, lowest};
    EXPECT_EQ(FramePixelsChanged(shown, bare, rest), 0);
}
