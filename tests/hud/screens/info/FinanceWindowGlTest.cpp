// The finance window as the player sees it, with the built UI art on a headless GL harness: the
// summary table's month columns lie in alternating bands, and the cash graph draws its line
// once a few weeks have been played. The frames are kept beside the test binary
// (FinanceWindowGl_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/GUIGraphViewFinance.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIView.h"
#include "hud/HudResourceManager.h"
#include "tests/hud/screens/info/FinanceHarness.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Box = FrameBox;

struct FinanceWindowGl : FinanceHarness {
    FinanceWindowGl() { m_Options.m_Gl = true; }
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/FinanceWindowGl_" + name + ".png");
    }
    int Width() const { return Engine()->GetConfig().m_ScreenWidth; }
    int Height() const { return Engine()->GetConfig().m_ScreenHeight; }
    Box BoxOf(GUIObject* widget) const {
        MthVector2 min{0, 0}, max{0, 0};
        widget->GetClipBounds(&min, &max);
        return Box{std::max(0, int(min.x) + 1), std::max(0, int(min.y) + 1), std::min(Width(), int(max.x) - 1),
                   std::min(Height(), int(max.y) - 1)};
    }
    static Box Within(const Box& a, const Box& b) {
        return Box{std::max(a.m_X0, b.m_X0), std::max(a.m_Y0, b.m_Y0), std::min(a.m_X1, b.m_X1),
                   std::min(a.m_Y1, b.m_Y1)};
    }
    // Pixels near white in the box: the graph's line (its labels are half transparent).
    int WhitePixels(const std::vector<uint8_t>& frame, const Box& box) const {
        int count = 0;
        for (int y = box.m_Y0; y < box.m_Y1; ++y)
            for (int x = box.m_X0; x < box.m_X1; ++x) {
                const uint8_t* p = FramePixel(frame, x, y);
                if (p[0] > 230 && p[1] > 230 && p[2] > 230)
                    ++count;
            }
        return count;
    }
};

}  // namespace

TEST_F(FinanceWindowGl, TheMonthColumnsLieInAlternatingBands) {
    PlayPark();
    Hud()->GetResourceManager()->LoadResources();
    g_GameState.m_Date.m_MonthYear = 5;
    ::LoFinance* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetColumnCount(), 6);
    Wait(0.5f);
    const std::vector<uint8_t> shown = Frame("summary");
    const Box table = BoxOf(Page(::LoFinance::SUMMARY_TABLE));
    ASSERT_GT(table.Area(), 0);
    // The three newest columns are in view, right to left.
    std::vector<uint32_t> bands;
    for (int i = 0; i < 3; ++i) {
        const Box column = Within(BoxOf(window->GetMonthColumn(i)), table);
        ASSERT_GT(column.Area(), 0) << i;
        bands.push_back(FrameCommonest(shown, column));  // a column's band behind its few glyphs
    }
    EXPECT_NE(bands[0], bands[1]);
    EXPECT_EQ(bands[0], bands[2]);
    // Both darker than the panel they lie on, one more than the other.
    const Box panel = BoxOf(Page(::LoFinance::SUMMARY_TABLE_PANEL));
    const uint32_t under = FrameCommonest(shown, Box{panel.m_X0, panel.m_Y0, panel.m_X1, panel.m_Y0 + 2});
    const auto lum = [](uint32_t c) { return int(c >> 16 & 255) + int(c >> 8 & 255) + int(c & 255); };
    EXPECT_NE(lum(bands[0]), lum(bands[1]));
    EXPECT_LT(std::max(lum(bands[0]), lum(bands[1])), lum(under) + 1);
}

TEST_F(FinanceWindowGl, TheCashGraphDrawsALineAfterAFewWeeks) {
    PlayPark();
    Hud()->GetResourceManager()->LoadResources();
    for (int32_t& v : g_GameState.m_Park.m_Histories.m_CashMinusLoan)
        v = INT32_MIN;
    ::LoFinance* window = Open(1);
    ASSERT_NE(window, nullptr);
    Wait(0.5f);
    GUIObject* graph = Page(::LoFinance::GRAPH);
    ASSERT_NE(graph, nullptr);
    const Box box = BoxOf(graph);
    ASSERT_GT(box.Area(), 0);
    const std::vector<uint8_t> empty = Frame("cash_none");
    EXPECT_EQ(WhitePixels(empty, box), 0);

    SetMoney(60000, 10000);
    RunWeeks(3);
    Frames(1);
    ASSERT_GE(window->GetGraphRange()[1], 1.0f);
    const std::vector<uint8_t> played = Frame("cash_weeks");
    EXPECT_GT(WhitePixels(played, Within(BoxOf(Page(::LoFinance::GRAPH)), box)), 20);
}
