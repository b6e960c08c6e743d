// The finance window's history graphs in a played park: the scale, the value marks, the month
// names and the value shown above each graph.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gui/GUIGraphViewFinance.h"
#include "gui/GUIView.h"
#include "hud/HudText.h"
#include "tests/hud/screens/info/FinanceHarness.h"

namespace {

// Writes a made-up history into one of the park's three history arrays, opens the finance window
// on the matching tab and reads back the scale, the label texts and the graph widget. The arrays
// belong to the global game state, so a test sets them while the window is closed and the opening
// window picks them up. Labels reads all the texts in one pass, and Months and Marks cut that list
// in two. The last test sets the park's current figures instead and compares the text and ink
// above the graph. INT32_MIN marks a week that has no value.
constexpr int32_t NONE = INT32_MIN;

std::string money_text(int64_t value) {
    char shown[HUD_MONEY_TEXT_BYTES];
    format_money(shown, sizeof shown, value);
    return shown;
}

std::vector<std::string> money_texts(std::initializer_list<int64_t> values) {
    std::vector<std::string> texts;
    for (int64_t v : values)
        texts.push_back(money_text(v));
    return texts;
}

class FinanceGraphs : public FinanceHarness {
protected:
    // The label container's texts: the month names first, then the five marks bottom up.
    std::vector<std::string> Labels() const {
        // Children that are no text are skipped, and a closed window or a missing container gives
        // an empty list, so callers need no check of their own.
        std::vector<std::string> texts;
        GUIView* labels = Window() != nullptr ? Window()->GetGraphLabels() : nullptr;
        for (GUIObject* child = labels != nullptr ? labels->GetFirstChild() : nullptr; child != nullptr;
             child = child->GetNextSibling())
            if (GUIText* text = GUIText::FromObject(child))
                texts.push_back(text->GetText());
        return texts;
    }
    std::vector<std::string> Months() const {
        std::vector<std::string> texts = Labels();
        // Cuts the five marks off the end. A list shorter than five gives no months, which also
        // keeps the unsigned subtraction from wrapping.
        texts.resize(texts.size() >= 5 ? texts.size() - 5 : 0);
        return texts;
    }
    std::vector<std::string> Marks() const {
        const std::vector<std::string> texts = Labels();
        // A list too short to hold five marks is returned whole, so a failed comparison prints
        // what was there.
        return texts.size() >= 5 ? std::vector<std::string>(texts.end() - 5, texts.end()) : texts;
    }
    static int32_t* History(int tab) {
        ParkHistories& h = g_GameState.m_Park.m_Histories;
        // Tab 3 is reached as the fallback: a number other than 1 or 2 gives the weekly profit.
        return tab == 1 ? h.m_CashMinusLoan : tab == 2 ? h.m_ParkValue : h.m_WeeklyProfit;
    }
    static void Fill(int tab, const std::vector<int32_t>& newest) {
        // Index 0 is the newest week. All 32 entries are cleared first so that nothing of the
        // previous case remains; the list must not be longer than that.
        int32_t* history = History(tab);
        for (int i = 0; i < 32; ++i)
            history[i] = NONE;
        int i = 0;
        for (int32_t v : newest)
            history[i++] = v;
    }
    GUIGraphViewFinance* Graph() const { return GUIGraphViewFinance::FromObject(Page(::LoFinance::GRAPH)); }
};

}  // namespace

TEST_F(FinanceGraphs, ScaleAndMarksFollowTheLargestValueEitherSideOfZero) {
    struct Case {
        const char* m_What;
        int m_Tab;
        std::vector<int32_t> m_History;
        float m_Full;
        std::vector<std::string> m_Marks;
    };
    // The full scale is the largest magnitude, or 360 when all values are zero. Park value divides
    // it by four from zero up: 40000 gives marks 10000 apart. The other two put zero in the
    // middle: 2468 gives a step of 1234, cut to 1230, so the outer marks are 2460 while the scale
    // stays 2468.
    const std::vector<Case> cases = {
        {"all zero, middle baseline", 1, {0, 0, 0}, 360.0f, money_texts({-180, -90, 0, 90, 180})},
        {"all zero, park value", 2, {0, 0}, 360.0f, money_texts({0, 90, 180, 270, 360})},
        {"all zero, weekly profit", 3, {0, 0}, 360.0f, money_texts({-180, -90, 0, 90, 180})},
        {"a step of 1,234 truncated to tens", 1, {2468, -100, 5}, 2468.0f, money_texts({-2460, -1230, 0, 1230, 2460})},
        {"a loss sets the scale as a gain would", 3, {-2468, 100}, 2468.0f, money_texts({-2460, -1230, 0, 1230, 2460})},
        {"weeks without a value are skipped",
         1,
         {NONE, 400, NONE, -200, NONE},
         400.0f,
         money_texts({-400, -200, 0, 200, 400})},
        {"park value from zero up", 2, {40000, 30000, 10000}, 40000.0f, money_texts({0, 10000, 20000, 30000, 40000})},
    };
    PlayPark();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        // Has to come before Open, since the window is not refreshed afterwards.
        Fill(c.m_Tab, c.m_History);
        ::LoFinance* window = Open(c.m_Tab);
        ASSERT_NE(window, nullptr);
        EXPECT_FLOAT_EQ(window->GetGraphRange()[1], c.m_Full);
        EXPECT_EQ(Marks(), c.m_Marks);
        ASSERT_NE(Graph(), nullptr);
        EXPECT_FLOAT_EQ(Graph()->GetFullScale(), c.m_Full);
        // Both grid steps are the same for every case: they come from the graph's size and do not
        // depend on the history.
        EXPECT_FLOAT_EQ(window->GetGraphStepX(), (320.0f - 4.0f) / 11.0f);
        EXPECT_FLOAT_EQ(window->GetGraphStepY(), 96.0f / 6.0f);
        // Closed and given two frames to go, so that the next case's Open builds a new window from
        // the new history.
        window->CloseNow();
        Frames(2);
    }
}

TEST_F(FinanceGraphs, FewerThanTwoValuesShowAnEmptyGraph) {
    PlayPark();
    // The third history has three entries but one value, so it is values that count and not
    // entries.
    for (const auto& history :
         {std::vector<int32_t>{}, std::vector<int32_t>{5000}, std::vector<int32_t>{NONE, 7, NONE}}) {
        SCOPED_TRACE(history.size());
        int32_t* h = History(1);
        for (int i = 0; i < 32; ++i)
            h[i] = i < int(history.size()) ? history[size_t(i)] : NONE;
        ::LoFinance* window = Open(1);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(Labels().empty());
        // Zero here differs from a history of zeros, which still gets a scale of 360.
        EXPECT_FLOAT_EQ(window->GetGraphRange()[1], 0.0f);
        ASSERT_NE(Graph(), nullptr);
        EXPECT_FLOAT_EQ(Graph()->GetFullScale(), 0.0f);
        window->CloseNow();
        Frames(2);
    }
}

TEST_F(FinanceGraphs, OnlyTheLastEightMonthsAreNamed) {
    PlayPark();
    // Three values, because with fewer than two the graph has no labels and so no month names to
    // read.
    Fill(1, {100, 200, 300});
    struct Case {
        int m_MonthYear;
        std::vector<std::string> m_Months;
    };
    // Names run from the newest month back, and the number is the counter modulo 8 plus 2. Counter
    // 20 gives 20 % 8 + 2 = 6, then 5, 4, 3, 2, and wraps to 9, 8, 7. Counter 2 has just three
    // months behind it, so three names.
    const Case cases[] = {
        {0, {"HUD_DATE_MONTH2"}},
        {2, {"HUD_DATE_MONTH4", "HUD_DATE_MONTH3", "HUD_DATE_MONTH2"}},
        {20,
         {"HUD_DATE_MONTH6", "HUD_DATE_MONTH5", "HUD_DATE_MONTH4", "HUD_DATE_MONTH3", "HUD_DATE_MONTH2",
          "HUD_DATE_MONTH9", "HUD_DATE_MONTH8", "HUD_DATE_MONTH7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_MonthYear);
        g_GameState.m_Date.m_MonthYear = uint16_t(c.m_MonthYear);
        ::LoFinance* window = Open(1);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Months(), c.m_Months);
        window->CloseNow();
        Frames(2);
    }
}

TEST_F(FinanceGraphs, EachPageShowsItsValueAboveTheGraph) {
    PlayPark();
    // Cash less loan is 30000 - 50000 = -20000, a negative value that brings out the debt colour.
    SetMoney(30000, 50000);
    g_GameState.m_Park.m_ParkValue = 123450;
    g_GameState.m_Park.m_WeeklyProfitEstimate = 4560;
    ::LoFinance* window = Open(1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(::LoFinance::GRAPH_VALUE_LABEL), "HUD_FINANCE_CASH_LESS_LOAN:");
    EXPECT_EQ(Text(::LoFinance::GRAPH_VALUE), money_text(-20000));
    std::vector<float> ink(4);
    GUIText::FromObject(Page(::LoFinance::GRAPH_VALUE))->GetColor(ink.data());
    // Debt's red, on the light box the value stands on.
    EXPECT_EQ(ink, (std::vector<float>{0.7f, 0.0f, 0.0f, 1.0f}));
    ASSERT_NE(Page(::LoFinance::GRAPH_VALUE_BOX), nullptr);
    EXPECT_EQ(Page(::LoFinance::GRAPH_VALUE)->GetParent(), Page(::LoFinance::GRAPH_VALUE_BOX));
    ASSERT_NE(Graph(), nullptr);
    EXPECT_EQ(Graph()->GetMoneyData(), window->GetData()->m_HistoryCashMinusLoan);

    // No frame runs between this call and the reads below, so SelectTab itself has to build the
    // new page.
    window->SelectTab(2);
    EXPECT_EQ(Text(::LoFinance::GRAPH_VALUE_LABEL), "HUD_MAIN_PARK_VALUE:");
    char whole[HUD_MONEY_TEXT_BYTES];
    // Park value is written by the whole-money formatter, unlike the values of the other two graph
    // pages.
    format_money_whole(whole, sizeof whole, int64_t(m_Session->GetStatus().m_ParkValue));
    EXPECT_EQ(Text(::LoFinance::GRAPH_VALUE), whole);

    window->SelectTab(3);
    EXPECT_EQ(Text(::LoFinance::GRAPH_VALUE_LABEL), "HUD_FINANCE_WEEKLY_PROFIT:");
    EXPECT_EQ(Text(::LoFinance::GRAPH_VALUE), money_text(window->GetData()->m_WeeklyEstimate));
    GUIText::FromObject(Page(::LoFinance::GRAPH_VALUE))->GetColor(ink.data());
    // A positive estimate is in dark ink, so the red of the first page has not carried over.
    EXPECT_EQ(ink, (std::vector<float>{0.1f, 0.05f, 0.0f, 1.0f}));
}
