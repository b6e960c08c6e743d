// The finance window's frame and summary page in a played park: the loan buttons, the month
// table and its scrolling, the frame's tabs and close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIView.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "tests/hud/screens/info/FinanceHarness.h"

namespace {

// Drives the summary page with real presses and calendar runs, then compares the game's money, the
// window's record and the shown texts with each other. Loan presses pass through an issuer that
// notes the amount asked for in this list and still executes the command, so both request and
// result can be checked. The table tests set the month counter before opening the window, because
// the number of columns follows from it, and then play months forward or scroll the content. The
// remaining tests cover page rebuilding, closing and raising the window. Months are indexed from
// the newest, which is column 0 and stands on the right.
std::vector<int32_t> s_AskedLoans;
// Notes the loan asked for and hands all arguments on unchanged, so the command still takes
// effect. The amount in v1 is the whole new loan, not the step: borrowing on a loan of 100000
// records 110000.
int32_t recording_issuer(int command, int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3,
                         int32_t v4, int32_t* res1, int32_t* res2) {
    if (command == GAME_COMMAND_SET_LOAN)
        s_AskedLoans.push_back(v1);
    return execute_game_command(command, x, y, flags, v1, v2, v3, v4, res1, res2);
}

std::string money_text(int64_t value) {
    char shown[HUD_MONEY_TEXT_BYTES];
    format_money(shown, sizeof shown, value);
    return shown;
}

std::string whole_text(int64_t value) {
    char shown[HUD_MONEY_TEXT_BYTES];
    format_money_whole(shown, sizeof shown, value);
    return shown;
}

class FinanceSummary : public FinanceHarness {
protected:
    // By touch the loan row is taller, for buttons a finger hits (20 units, 16 with the mouse).
    static constexpr float TOUCH_LOAN_ROW = 4.0f;
    // Gives an empty string both without a warning window and for one without a text, so tests
    // that need the window count it first.
    std::string Warning() const {
        auto* warning = static_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
        return warning != nullptr && warning->GetText() != nullptr ? warning->GetText()->GetText() : std::string();
    }
    // Row -1 is the month's name, rows from 0 are the expenditure categories and row
    // EXPENDITURE_CATEGORY_COUNT is the total. A missing cell reads "(none)", which cannot be
    // mistaken for the dash of an empty amount.
    std::string Cell(int column, int row) const {
        GUIText* cell = Window() != nullptr ? Window()->GetMonthCell(column, row) : nullptr;
        return cell != nullptr ? cell->GetText() : std::string("(none)");
    }
    static std::vector<float> Ink(GUIObject* object) {
        // Starts at -1, a value none of the expected colours contains, so an object that is no
        // text fails the comparison.
        std::vector<float> ink(4, -1.0f);
        if (GUIText* text = GUIText::FromObject(object))
            text->GetColor(ink.data());
        return ink;
    }
    GUIContentView* Content() const {
        GUIMultiView* table = GUIMultiView::FromObject(Page(::LoFinance::SUMMARY_TABLE));
        return table != nullptr ? table->GetContentView() : nullptr;
    }
    // The content's x is 0 when scrolled to the oldest month and negative at the newest. A missing
    // table also gives 0, so tests check that the table exists before they rely on it.
    float ContentX() const {
        MthVector2 at{0.0f, 0.0f};
        if (GUIContentView* content = Content())
            content->GetPosition(&at);
        return at.x;
    }
    // Call this before Open: counter 0 gives one column, 3 gives four and 6 gives seven, up to
    // twelve.
    static void SetMonth(int monthYear) { g_GameState.m_Date.m_MonthYear = uint16_t(monthYear); }
};

}  // namespace

TEST_F(FinanceSummary, TheWindowOpensUnderTheTopBarWhereverThePointerIs) {
    PlayPark();
    const float w = float(Hud()->GetScreenWidth()), h = float(Hud()->GetScreenHeight());
    // The pointer is put far from the expected place, in the lower half of the screen. Since y
    // grows upwards, a window that opened at the pointer would fail the check for the top quarter.
    Hud()->SetPointerPosition(MthVector2{w / 2.0f, h / 4.0f});
    ASSERT_NE(Open(), nullptr);
    const MthVector2 title = Centre(Window()->GetRoot());
    EXPECT_GT(title.y, h * 0.75f);
    EXPECT_NEAR(title.x, w / 2.0f, w / 4.0f);
}

TEST_F(FinanceSummary, TheLoanButtonsBorrowAndRepayInStepsOfTenThousand) {
    struct Case {
        const char* m_What;
        int m_Button;  // the slot pressed
        int32_t m_Loan;
        std::vector<int32_t> m_Asked;
        int32_t m_LoanAfter;
    };
    // The third case owes less than a step, so the request stops at 0 instead of going to -6000.
    const Case cases[] = {
        {"borrow", ::LoFinance::SUMMARY_BORROW, 100000, {110000}, 110000},
        {"repay a full step", ::LoFinance::SUMMARY_REPAY, 25000, {15000}, 15000},
        {"repay less than a step: all of it", ::LoFinance::SUMMARY_REPAY, 4000, {0}, 0},
    };
    PlayPark();
    // Declared outside the loop so that it stays in place for the presses of all the cases.
    GameCommandIssuerGuard guard(recording_issuer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        SetMoney(50000, c.m_Loan);
        ::LoFinance* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Text(::LoFinance::SUMMARY_LOAN_TEXT), whole_text(c.m_Loan));
        // The list is shared by the whole file; cleared right before the press, it holds just what
        // this press asked for.
        s_AskedLoans.clear();
        PressSlot(c.m_Button);
        EXPECT_EQ(s_AskedLoans, c.m_Asked);
        EXPECT_EQ(Money().m_Loan, c.m_LoanAfter);
        // Cash moves by the same amount as the loan: repaying 25000 down to 15000 leaves 50000 -
        // 10000 = 40000, and repaying the last 4000 leaves 46000.
        EXPECT_EQ(Cash(), 50000 + (c.m_LoanAfter - c.m_Loan));
        ASSERT_NE(window->GetData(), nullptr);
        // The record and both texts have to follow from the press alone, as the test asks for no
        // refresh.
        EXPECT_EQ(window->GetData()->m_Loan, c.m_LoanAfter);
        EXPECT_EQ(window->GetData()->m_Cash, Cash());
        EXPECT_EQ(Text(::LoFinance::SUMMARY_LOAN_TEXT), whole_text(c.m_LoanAfter));
        EXPECT_EQ(Text(::LoFinance::SUMMARY_CASH_VALUE), money_text(Cash()));
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);
        window->CloseNow();
        Frames(2);
    }
}

TEST_F(FinanceSummary, ARefusedLoanChangeShowsTheGamesReasonAsAWarning) {
    struct Case {
        const char* m_What;
        int m_Button;
        int32_t m_Cash, m_Loan;
        uint16_t m_Reason;
    };
    // 9999 is one short of the 10000 step, the largest cash with which a full repayment is still
    // refused.
    const Case cases[] = {
        {"not enough cash to repay", ::LoFinance::SUMMARY_REPAY, 9999, 100000, TEXT_NOT_ENOUGH_CASH_TO_REPAY},
        {"above the maximum loan", ::LoFinance::SUMMARY_BORROW, 1000, FINANCE_DEFAULT_MAX_LOAN,
         TEXT_LOAN_ABOVE_MAXIMUM},
        // A step asked for with nothing owed: a loan below none is above the maximum.
        {"repay without a loan", ::LoFinance::SUMMARY_REPAY, 50000, 0, TEXT_LOAN_ABOVE_MAXIMUM},
    };
    PlayPark();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        SetMoney(c.m_Cash, c.m_Loan);
        ::LoFinance* window = Open();
        ASSERT_NE(window, nullptr);
        PressSlot(c.m_Button);
        // A refusal leaves both sides untouched: neither loan nor cash may change by part of a
        // step.
        EXPECT_EQ(Money().m_Loan, c.m_Loan);
        EXPECT_EQ(Cash(), c.m_Cash);
        ASSERT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 1);
        const std::string reason = game_string_to_display(c.m_Reason);
        // An empty reason would be found in any warning, and the search below would then prove
        // nothing.
        ASSERT_FALSE(reason.empty());
        EXPECT_NE(Warning().find(reason), std::string::npos) << Warning();
        EXPECT_EQ(Warning(), std::string(window->GetData()->m_Message));
        // Nothing is pressed here, so the warning has to go by itself. It must be gone before the
        // next case, which counts exactly one.
        Wait(2.5f);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);
        window->CloseNow();
        Frames(2);
    }
}

TEST_F(FinanceSummary, TheTableHasAColumnPerMonthUpToTwelveNewestOnTheRight) {
    PlayPark();
    SetMonth(0);
    ::LoFinance* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetColumnCount(), 1);
    ASSERT_NE(window->GetMonthColumn(0), nullptr);
    EXPECT_STREQ(window->GetMonthColumn(0)->GetId(), "FinanceAccountsView0");
    // The name's number is the month counter modulo 8 plus 2, so counter 0 shows 2.
    EXPECT_EQ(Cell(0, -1), "HUD_DATE_MONTHLONG2");
    EXPECT_EQ(window->GetHeight(), ::LoFinance::SUMMARY_HEIGHT + TOUCH_LOAN_ROW);

    // A year and a half of play: twelve columns kept, the current month rightmost.
    for (int m = 0; m < 12; ++m)
        RunToNextMonth();
    Frames(1);
    EXPECT_EQ(g_GameState.m_Date.m_MonthYear, 12);
    // Counters 0 to 12 make thirteen months, one more than the table keeps, so the oldest has
    // dropped out and index 12 has no column.
    EXPECT_EQ(window->GetColumnCount(), 12);
    EXPECT_EQ(window->GetMonthColumn(12), nullptr);
    // Starts beyond any real position so that column 0 passes; from there x must fall with each
    // index, which puts the newest month on the right.
    float previous = 1e9f;
    for (int i = 0; i < 12; ++i) {
        GUIView* column = window->GetMonthColumn(i);
        ASSERT_NE(column, nullptr) << i;
        MthVector2 at{0.0f, 0.0f};
        column->GetPosition(&at);
        EXPECT_LT(at.x, previous) << i;
        previous = at.x;
    }
    // Month 12 of the counter is the fifth of the year (shown 2 to 9).
    EXPECT_EQ(Cell(0, -1), "HUD_DATE_MONTHLONG6");
    // Column 11 is eleven months back from counter 12, which is counter 1: 1 % 8 + 2 = 3.
    EXPECT_EQ(Cell(11, -1), "HUD_DATE_MONTHLONG3");
}

// The table opens at the newest month with whole months at both its edges, and scrolled to the
// oldest shows whole months too: the leftmost month in view had been cut at the edge.
TEST_F(FinanceSummary, TheTableShowsWholeMonthsAtItsEdges) {
    PlayPark();
    SetMonth(6);
    ::LoFinance* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetColumnCount(), 7);
    GUIMultiView* table = GUIMultiView::FromObject(Page(::LoFinance::SUMMARY_TABLE));
    ASSERT_NE(table, nullptr);
    const auto expect_whole = [&](const char* where) {
        // Positions are brought up to date first, since the bounds are read straight after
        // scrolling.
        Gui()->RefreshAllLayouts(true);
        MthVector2 view0{0.0f, 0.0f}, view1{0.0f, 0.0f};
        table->GetBounds(&view0, &view1, false);
        int inView = 0;
        for (int i = 0; i < window->GetColumnCount(); ++i) {
            MthVector2 c0{0.0f, 0.0f}, c1{0.0f, 0.0f};
            window->GetMonthColumn(i)->GetBounds(&c0, &c1, false);
            // Half a unit of slack absorbs rounding. A month cut by an edge is neither inside nor
            // outside, which is the case the check catches.
            const bool inside = c0.x >= view0.x - 0.5f && c1.x <= view1.x + 0.5f;
            const bool outside = c1.x <= view0.x + 0.5f || c0.x >= view1.x - 0.5f;
            EXPECT_TRUE(inside || outside) << where << ": month " << i << " at " << c0.x << " - " << c1.x
                                           << " in a view from " << view0.x << " to " << view1.x;
            inView += inside ? 1 : 0;
        }
        // Without this, a view showing no month at all would pass, as all of them would count as
        // outside.
        EXPECT_GE(inView, 3) << where;
    };
    Frames(2);
    expect_whole("newest");
    // Much farther than the content can move, so it stops at its oldest end whatever the column
    // width.
    Content()->JumpBy(MthVector2{1.0f, 0.0f}, 1000.0f);
    Frames(2);
    expect_whole("oldest");
}

TEST_F(FinanceSummary, CellsShowADashForNothingAndAPlusForGainsTotalsAndCashColouredBySign) {
    PlayPark();
    SetMonth(3);
    ExpenditureTable& book = g_GameState.m_Park.m_Expenditure;
    // Four months are cleared because counter 3 shows four columns. What the started park has
    // already booked would otherwise change the totals.
    for (int m = 0; m < 4; ++m)
        for (int c = 0; c < EXPENDITURE_CATEGORY_COUNT; ++c)
            book[m][c] = 0;
    // The first index is the month, 0 being the newest. Its total is 12340 - 500 = 11840, a gain,
    // while month 1 has a loss alone and month 3 stays at zero.
    book[0][EXPENDITURE_PARK_ENTRANCE_TICKETS] = 12340;
    book[0][EXPENDITURE_LANDSCAPING] = -500;
    book[1][EXPENDITURE_LANDSCAPING] = -7000;
    book[2][EXPENDITURE_LANDSCAPING] = int32_t(INT32_MIN);  // no value
    SetMoney(-2500, 0);
    ::LoFinance* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetColumnCount(), 4);
    EXPECT_EQ(Cell(0, 0), "-");
    EXPECT_EQ(Cell(0, EXPENDITURE_PARK_ENTRANCE_TICKETS), "+" + money_text(12340));
    // A loss gets no extra sign from the table, since the money text brings its own; the plus is
    // added for gains.
    EXPECT_EQ(Cell(0, EXPENDITURE_LANDSCAPING), money_text(-500));
    EXPECT_EQ(Cell(2, EXPENDITURE_LANDSCAPING), "-");
    EXPECT_EQ(Cell(3, EXPENDITURE_CATEGORY_COUNT), "-");
    const std::vector<float> gain = {1.0f, 0.95f, 0.9f, 1.0f};
    const std::vector<float> loss = {1.0f, 0.25f, 0.0f, 1.0f};
    const std::vector<float> plain = {0.85f, 0.8f, 0.75f, 1.0f};
    EXPECT_EQ(Cell(0, EXPENDITURE_CATEGORY_COUNT), "+" + money_text(11840));
    EXPECT_EQ(Ink(window->GetMonthCell(0, EXPENDITURE_CATEGORY_COUNT)), gain);
    EXPECT_EQ(Cell(1, EXPENDITURE_CATEGORY_COUNT), money_text(-7000));
    EXPECT_EQ(Ink(window->GetMonthCell(1, EXPENDITURE_CATEGORY_COUNT)), loss);
    // A total of zero is neither gain nor loss and takes the plain colour, with a dash for its
    // text.
    EXPECT_EQ(Ink(window->GetMonthCell(3, EXPENDITURE_CATEGORY_COUNT)), plain);
    // Cells other than the total keep one colour whatever their sign.
    EXPECT_EQ(Ink(window->GetMonthCell(0, EXPENDITURE_LANDSCAPING)), plain);

    EXPECT_EQ(Text(::LoFinance::SUMMARY_CASH_VALUE), money_text(-2500));
    EXPECT_EQ(Ink(Page(::LoFinance::SUMMARY_CASH_VALUE)), (std::vector<float>{0.7f, 0.0f, 0.0f, 1.0f}));
    SetMoney(2500, 0);
    // SetMoney changes the game's state alone; the posted update is what makes the open window
    // recolour its cash.
    post_window_update(WINDOW_UPDATE_FINANCE, 0);
    Frames(1);
    EXPECT_EQ(Ink(Page(::LoFinance::SUMMARY_CASH_VALUE)), (std::vector<float>{0.1f, 0.05f, 0.0f, 1.0f}));
}

TEST_F(FinanceSummary, ANewMonthIsFollowedOnlyWhenTheNewestMonthWasInView) {
    PlayPark();
    SetMonth(6);
    ::LoFinance* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetColumnCount(), 7);
    GUIMultiView* table = GUIMultiView::FromObject(Page(::LoFinance::SUMMARY_TABLE));
    ASSERT_NE(table, nullptr);
    // The content's x when its right end (the newest month) meets the view's.
    const auto newest = [&](int columns) { return -(window->GetColumnWidth() * float(columns) - table->GetWidth()); };
    Frames(2);
    EXPECT_NEAR(ContentX(), newest(7), 1.0f);

    // At the newest month, the next one is followed.
    RunToNextMonth();
    Frames(2);
    ASSERT_EQ(window->GetColumnCount(), 8);
    EXPECT_NEAR(ContentX(), newest(8), 1.0f);

    // Scrolled back to the oldest month, a new month leaves the view where it is.
    Content()->JumpBy(MthVector2{1.0f, 0.0f}, 1000.0f);
    Frames(2);
    EXPECT_NEAR(ContentX(), 0.0f, 1.0f);
    // The content grows by a column while its x stays at 0, so a window that jumped to the newest
    // month would show a clearly negative x.
    RunToNextMonth();
    Frames(2);
    ASSERT_EQ(window->GetColumnCount(), 9);
    EXPECT_NEAR(ContentX(), 0.0f, 1.0f);
    // Nor does a refresh within the month.
    post_window_update(WINDOW_UPDATE_FINANCE, 0);
    Frames(2);
    EXPECT_NEAR(ContentX(), 0.0f, 1.0f);
}

TEST_F(FinanceSummary, TheFoodProfitRowComesWithItsObjective) {
    PlayPark();
    // Objective 11 is the one that adds the row here, and the window grows to the taller height
    // with it. It is set before Open because the page is laid out then.
    g_GameState.m_Park.m_ObjectiveType = 11;
    ::LoFinance* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetHeight(), ::LoFinance::SUMMARY_HEIGHT_FOOD + TOUCH_LOAN_ROW);
    EXPECT_EQ(Text(::LoFinance::SUMMARY_FOOD_PROFIT_LABEL), "HUD_FINANCE_LAST_MONTHS_PROFIT_FROM_FOOD:");
    EXPECT_EQ(Text(::LoFinance::SUMMARY_FOOD_PROFIT), money_text(window->GetData()->m_LastMonthProfit));
    window->CloseNow();
    Frames(2);
    g_GameState.m_Park.m_ObjectiveType = 1;
    // The pointer is taken again, as the earlier one belonged to the window just closed.
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetHeight(), ::LoFinance::SUMMARY_HEIGHT + TOUCH_LOAN_ROW);
    EXPECT_EQ(Page(::LoFinance::SUMMARY_FOOD_PROFIT), nullptr);
    EXPECT_EQ(Text(::LoFinance::SUMMARY_INTEREST), "@ 10% HUD_PER_YEAR");
}

TEST_F(FinanceSummary, TabsRebuildOnlyForAnotherTabAndRefreshesFollowEachPagesRule) {
    PlayPark();
    ::LoFinance* window = Open();
    ASSERT_NE(window, nullptr);
    // Kept to compare by address: the same object after a press or refresh means that the page was
    // updated and not rebuilt.
    GUIObject* panel = Page(::LoFinance::SUMMARY_BOTTOM_PANEL);
    ASSERT_NE(panel, nullptr);
    // The table's content is raised and dragged with the window.
    EXPECT_NE(window->GetDragView(), nullptr);
    Press(window->GetWidget(::LoFinance::TAB_SLOT + 0));
    EXPECT_EQ(window->GetCurrentTab(), 0);
    EXPECT_EQ(Page(::LoFinance::SUMMARY_BOTTOM_PANEL), panel);
    // The summary updates in place.
    window->Refresh();
    EXPECT_EQ(Page(::LoFinance::SUMMARY_BOTTOM_PANEL), panel);

    // Found here first, so that its absence after the tab change shows the summary was removed and
    // not that the text never appears.
    EXPECT_NE(DumpWidgets().find("HUD_FINANCE_STAFF_WAGES"), std::string::npos);
    Press(window->GetWidget(::LoFinance::TAB_SLOT + 1));
    EXPECT_EQ(window->GetCurrentTab(), 1);
    // The summary went with its tab.
    EXPECT_EQ(DumpWidgets().find("HUD_FINANCE_STAFF_WAGES"), std::string::npos);
    GUIObject* graph = Page(::LoFinance::GRAPH);
    ASSERT_NE(graph, nullptr);
    Press(window->GetWidget(::LoFinance::TAB_SLOT + 1));
    EXPECT_EQ(Page(::LoFinance::GRAPH), graph);
    // A graph is built again on a refresh.
    window->Refresh();
    // Checks that a graph exists without comparing it with the old one, whose address a new object
    // may reuse.
    EXPECT_NE(Page(::LoFinance::GRAPH), nullptr);
    EXPECT_EQ(window->GetDragView(), nullptr);

    // A tab outside the six builds nothing, with a line.
    Logs().Clear();
    window->SelectTab(9);
    EXPECT_TRUE(Logs().Contains("LoFinance Error : Unknown tab"));
    // The previous page is taken down even though no new one is built, so neither the graph nor
    // the summary is left.
    EXPECT_EQ(Page(::LoFinance::GRAPH), nullptr);
    EXPECT_EQ(Page(::LoFinance::SUMMARY_TABLE), nullptr);
}

TEST_F(FinanceSummary, ClosingTheWindowClosesTheCampaignWindowToo) {
    StubLayoutShape window;
    window.m_Window = true;
    // A stub stands in for the campaign window, so the test depends on the finance window's
    // closing and not on the campaign's own content. It is registered before the park starts.
    Stub(LAYOUT_FINANCE_CAMPAIGN, window);
    PlayPark();
    ::LoFinance* finance = Open();
    ASSERT_NE(finance, nullptr);
    Layouts()->OpenLayoutWithArg(LAYOUT_FINANCE_CAMPAIGN, 4, false);
    Frames(1);
    // Makes sure the window was open, or the zero at the end would hold without anything having
    // been closed.
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_FINANCE_CAMPAIGN), 1);
    GUIObject* close = finance->GetFrame().m_Close;
    ASSERT_NE(close, nullptr);
    Press(close);
    Frames(2);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_FINANCE), 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_FINANCE_CAMPAIGN), 0);
}

TEST_F(FinanceSummary, ATapOnTheTableRaisesTheWindow) {
    StubLayoutShape shape;
    shape.m_Window = true;
    Stub(LAYOUT_LIST_GUEST, shape);
    PlayPark();
    ::LoFinance* window = Open();
    ASSERT_NE(window, nullptr);
    Layouts()->OpenLayout(LAYOUT_LIST_GUEST, false);
    Frames(1);
    // Cleared by hand after the other window has opened, so that the flag can be set again only
    // through the press.
    window->SetFrontmost(false);
    ASSERT_FALSE(window->IsFrontmost());
    // The touch lands on a month column inside the scrolling table, not on the window's frame, so
    // the table's content has to pass the raise on.
    Press(window->GetMonthColumn(0));
    EXPECT_TRUE(window->IsFrontmost());
}
