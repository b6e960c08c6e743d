// The finance window's marketing page in a played park: the running campaigns, the start buttons
// the park offers, and the campaign window a start button opens.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/park.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIText.h"
#include "hud/HudText.h"
#include "hud/screens/info/LoFinanceCampaign.h"
#include "tests/hud/screens/info/FinanceHarness.h"
#include "tests/support/ParkTestSupport.h"

namespace {

class FinanceMarketing : public FinanceHarness {
protected:
    // Paused: the campaigns count down only when a test says so. The campaigns' game texts
    // name their ids.
    void SetUp() override {
        FinanceHarness::SetUp();
        PlayPark();
        m_Session->SetPaused(true);
        SetFreeEntry(false);
        std::initializer_list<int> ids = {2424, 2425, 2426, 2427, 2428, 2429, 2430, 2431, 2432, 2433, 2434, 2435};
        park_test_load_texts(ids);
    }
    void TearDown() override {
        game_text_unload_language();
        FinanceHarness::TearDown();
    }
    static void SetFreeEntry(bool free) {
        uint32_t& flags = g_GameState.m_Park.m_Head.m_Flags;
        flags = free ? flags | PARK_FLAG_FREE_PARK_ENTRY : flags & ~uint32_t(PARK_FLAG_FREE_PARK_ENTRY);
    }
    static void Run(int type, int weeks) { g_GameState.m_Park.m_Campaigns[type] = {uint8_t(weeks), 0}; }
    // The campaign types offered a start button.
    std::set<int> Offered() const {
        std::set<int> types;
        for (int type = 0; type < MARKETING_CAMPAIGN_COUNT; ++type)
            if (Page(::LoFinance::MARKETING_START + type) != nullptr)
                types.insert(type);
        return types;
    }
    GUIObject* Start(int type) const { return Page(::LoFinance::MARKETING_START + type); }
    // A press and release of a start button as the HUD hands them to its windows: the campaign
    // window opens at the pointer, over the page, where a finger would reach it instead.
    void Activate(int type) {
        GUIObject* button = Start(type);
        ASSERT_NE(button, nullptr) << type;
        Layouts()->OnEvent(button, GUI_EVENT_PRESS);
        Layouts()->OnEvent(button, GUI_EVENT_RELEASE);
        Frames(1);
    }
    std::string RunningLine(int k) const { return Text(::LoFinance::MARKETING_RUNNING + k); }
    LoFinanceCampaign* Campaign() const { return static_cast<LoFinanceCampaign*>(FindLayout(LAYOUT_FINANCE_CAMPAIGN)); }
    // The campaign's name as the record gives it (the session fills it from game texts).
    std::string Row(int type) const { return Window()->GetData()->m_Campaigns[type].m_Title; }
    static std::string Money(int64_t value) {
        char shown[HUD_MONEY_TEXT_BYTES];
        format_money(shown, sizeof shown, value);
        return shown;
    }
};

TEST_F(FinanceMarketing, RunningCampaignsAreListedWithTheirWeeksAndNoneLeavesNone) {
    ::LoFinance* window = Open(::LoFinance::TAB_MARKETING);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetFrame().m_Title->GetText(), "HUD_FINANCE_MARKETING");
    EXPECT_EQ(Text(::LoFinance::MARKETING_RUNNING_HEADER), "HUD_FINANCE_MARKETING_CAMPAIGNS_IN_OPERATION:");
    EXPECT_EQ(RunningLine(0), "HUD_NONE");
    EXPECT_EQ(RunningLine(1), "");
    EXPECT_EQ(Text(::LoFinance::MARKETING_AVAILABLE_HEADER), "HUD_FINANCE_MARKETING_CAMPAIGNS_AVAILABLE:");
    EXPECT_EQ(Offered(), (std::set<int>{0, 1, 2, 3, 4, 5}));
    // By touch a start button is a finger's 20 high (18 with the mouse).
    EXPECT_FLOAT_EQ(window->GetHeight(), 35.0f + 20.0f * 6.0f);
    GUIButtonFrame* start = GUIButtonFrame::FromObject(Start(4));
    ASSERT_NE(start, nullptr);
    EXPECT_STREQ(start->GetId(), "FinanceStartCampaign");
    EXPECT_EQ(Row(4), "T2428");
    EXPECT_EQ(start->GetLabel()->GetText(), "T2428 (" + Money(3500) + " HUD_PER_WEEK)");

    // Six campaigns running, with their weeks left: nothing more to start.
    for (int type = 0; type < MARKETING_CAMPAIGN_COUNT; ++type)
        Run(type, type + 1);
    // The week's new mark is not counted as a week.
    g_GameState.m_Park.m_Campaigns[5].m_Weeks |= MARKETING_WEEKS_NEW;
    window->Refresh();
    for (int type = 0; type < MARKETING_CAMPAIGN_COUNT; ++type)
        EXPECT_EQ(RunningLine(type), "T" + std::to_string(2430 + type) + " (" + std::to_string(type + 1) +
                                         (type == 0 ? " HUD_FINANCE_WEEK_REMAINING)" : " HUD_FINANCE_WEEKS_REMAINING)"))
            << type;
    EXPECT_TRUE(Offered().empty());
    EXPECT_FLOAT_EQ(window->GetHeight(), 26.0f + 9.0f * 6.0f);
}

TEST_F(FinanceMarketing, TheEntryCampaignsExcludeEachOtherAndNeedAnAdmissionCharge) {
    struct Case {
        const char* what;
        int running;  // -1 none
        bool freeEntry;
        std::set<int> offered;
    };
    const Case cases[] = {
        {"free entry vouchers running", 0, false, {1, 3, 4, 5}},
        {"half-price entry running", 2, false, {1, 3, 4, 5}},
        {"a ride campaign running", 1, false, {0, 2, 3, 4, 5}},
        {"no admission charge", -1, true, {1, 3, 4, 5}},
    };
    ::LoFinance* window = Open(::LoFinance::TAB_MARKETING);
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int type = 0; type < MARKETING_CAMPAIGN_COUNT; ++type)
            Run(type, type == c.running ? 3 : 0);
        SetFreeEntry(c.freeEntry);
        window->Refresh();
        EXPECT_EQ(Offered(), c.offered);
        EXPECT_EQ(RunningLine(0), c.running >= 0 ? Row(c.running) + " (3 HUD_FINANCE_WEEKS_REMAINING)" : "HUD_NONE");
    }
}

TEST_F(FinanceMarketing, TheSameCampaignRaisesItsWindowAnotherReplacesIt) {
    ::LoFinance* window = Open(::LoFinance::TAB_MARKETING);
    ASSERT_NE(window, nullptr);
    Press(Start(1));
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_FINANCE_CAMPAIGN), 1);
    LoFinanceCampaign* first = Campaign();
    EXPECT_EQ(first->GetCampaignType(), 1);
    EXPECT_EQ(window->GetLastCampaignType(), 1);

    // Raised, not built again: the window keeps its length.
    Press(first->GetWidget(LoFinanceCampaign::SLOT_PLUS));
    Activate(1);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_FINANCE_CAMPAIGN), 1);
    EXPECT_EQ(Campaign(), first);
    EXPECT_TRUE(first->IsFrontmost());
    EXPECT_EQ(first->GetData()->m_Weeks.m_Current, 3);

    Activate(4);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_FINANCE_CAMPAIGN), 1);
    EXPECT_EQ(Campaign()->GetCampaignType(), 4);
    EXPECT_EQ(Campaign()->GetData()->m_Weeks.m_Current, 2);
    EXPECT_EQ(window->GetLastCampaignType(), 4);

    // The finance window takes its campaign window with it.
    ASSERT_TRUE(Tap("DragLayoutClose"));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_FINANCE), 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_FINANCE_CAMPAIGN), 0);
}

TEST_F(FinanceMarketing, AFinanceUpdateWhileAStartButtonIsHeldLeavesThePage) {
    ::LoFinance* window = Open(::LoFinance::TAB_MARKETING);
    ASSERT_NE(window, nullptr);
    Gui()->RefreshAllLayouts(true);
    GUIObject* held = Start(3);
    ASSERT_NE(held, nullptr);
    const MthVector2 at = Centre(held);
    const int touch = Engine()->TouchAddPosition(&at, -1);
    ASSERT_GE(touch, 0);
    Frames(1);
    EXPECT_TRUE(window->IsCampaignPressActive());
    Run(4, 2);
    window->Refresh();
    EXPECT_EQ(Start(3), held) << "the page under the finger is not rebuilt";
    EXPECT_NE(Start(4), nullptr);

    // Lifted on the button: the campaign window opens; the next update rebuilds the page.
    Engine()->TouchRemovePosition(touch);
    Frames(2);
    EXPECT_FALSE(window->IsCampaignPressActive());
    ASSERT_NE(Campaign(), nullptr);
    EXPECT_EQ(Campaign()->GetCampaignType(), 3);
    window->Refresh();
    EXPECT_EQ(Start(4), nullptr);
    EXPECT_EQ(RunningLine(0), Row(4) + " (2 HUD_FINANCE_WEEKS_REMAINING)");
}

}  // namespace
