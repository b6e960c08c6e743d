// The marketing campaign window in a played park with one ride: its rows by campaign type, the
// target pop-up, the length bounds, and starting a campaign (charged or refused).
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_session.h"
#include "game/core/park.h"
#include "game/core/park_internal.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudText.h"
#include "hud/LoPopupSelector.h"
#include "hud/LoWarning.h"
#include "hud/screens/info/LoFinanceCampaign.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/ParkTestSupport.h"

using park_detail::park;

namespace {

using Slot = LoFinanceCampaign::Slot;

// The helpers look the window up afresh on each call, because a closed window is deleted a frame
// later and a kept pointer would dangle. Most of them return an empty value when the window or
// widget is absent, so a check fails instead of crashing.
class MarketingCampaign : public PlayedParkHarness {
protected:
    MarketingCampaign() { StubMainBarsAndWindows(); }
    // The fixture park (one ride) played and paused: only the window moves the money. The
    // game texts of campaigns and refusals name their ids.
    void SetUp() override {
        // The base comes first and the park is built before it is played. A failed ASSERT here
        // makes the test framework skip the test's body but still run TearDown.
        PlayedParkHarness::SetUp();
        ASSERT_TRUE(BuildTestPark());
        StartPlayedPark(false);
        m_Session->SetPaused(true);
        // Each campaign type has its own text at TEXT_CAMPAIGN plus the type, so six ids in a row
        // are loaded. Each text reads as T followed by its id, which the title and warning checks
        // rely on.
        park_test_load_texts({TEXT_CAMPAIGN, TEXT_CAMPAIGN + 1, TEXT_CAMPAIGN + 2, TEXT_CAMPAIGN + 3, TEXT_CAMPAIGN + 4,
                              TEXT_CAMPAIGN + 5, TEXT_MARKETING_FORBIDDEN, TEXT_NOT_ENOUGH_CASH});
        Frames(1);
    }
    void TearDown() override {
        game_text_unload_language();
        PlayedParkHarness::TearDown();
    }
    // The layout's argument is the campaign type. The result is null when the window was refused.
    LoFinanceCampaign* Open(int type) {
        Layouts()->OpenLayoutWithArg(LAYOUT_FINANCE_CAMPAIGN, type, false);
        Frames(1);
        return Window();
    }
    LoFinanceCampaign* Window() const { return static_cast<LoFinanceCampaign*>(FindLayout(LAYOUT_FINANCE_CAMPAIGN)); }
    GUIObject* Part(Slot slot) const { return Window() != nullptr ? Window()->GetWidget(slot) : nullptr; }
    // An absent widget and an empty text both give an empty string, so a test that must tell them
    // apart checks Part() as well.
    std::string Text(Slot slot) const {
        GUIText* text = GUIText::FromObject(Part(slot));
        return text != nullptr ? text->GetText() : std::string();
    }
    std::string TargetLabel() const {
        GUIButtonBar* bar = GUIButtonBar::FromObject(Part(Slot::SLOT_TARGET));
        return bar != nullptr && bar->GetLabel() != nullptr ? bar->GetLabel()->GetText() : std::string();
    }
    bool TargetLit() const { return ListButtonLit(Part(Slot::SLOT_TARGET)); }
    // Also false when there is no window or no button, so tests that expect false first assert
    // that the window is open.
    bool StartEnabled() const {
        auto* button = dynamic_cast<GUIButton*>(Part(Slot::SLOT_START));
        return button != nullptr && button->IsEnabled();
    }
    // A finger down and up on one of the window's widgets.
    void Press(Slot slot) {
        // Places the widgets before the centre is taken, or the tap could miss a widget whose
        // position is out of date.
        Gui()->RefreshAllLayouts(true);
        GUIObject* widget = Part(slot);
        ASSERT_NE(widget, nullptr) << slot;
        TapAt(Centre(widget));
        Frames(1);  // a window that closed is deleted at the next update
    }
    // The window's own prefix for its pop-up. The selector's widgets are named by this prefix
    // followed by TextSelector and a row number or None, which is how the tests address them.
    std::string Prefix() const {
        char name[64] = "";
        if (Window() != nullptr)
            Window()->GetPopupName(name, sizeof name);
        return name;
    }
    // Uses the game's own formatter, so the expected texts hold whatever form money is shown in.
    static std::string Money(int64_t value) {
        char shown[HUD_MONEY_TEXT_BYTES];
        format_money(shown, sizeof shown, value);
        return shown;
    }
    // The unit appears as its bare key: 2 gives "2 HUD_FINANCE_WEEKS". Only 1 takes the singular.
    static std::string Weeks(int weeks) {
        return std::to_string(weeks) + (weeks == 1 ? " HUD_FINANCE_WEEK" : " HUD_FINANCE_WEEKS");
    }
    std::string WarningText() const {
        auto* warning = static_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
        return warning != nullptr && warning->GetText() != nullptr ? warning->GetText()->GetText() : std::string();
    }
    // The record the window shows, as the session left it (not refilled).
    MarketingWindowRecord& Record() const { return *const_cast<MarketingWindowRecord*>(Window()->GetData()); }
    // Asks the session and not the window, so it works after the window has gone. It goes through
    // the refresh call, so keep it out of a stretch where a planted value must survive.
    static bool SessionRecordOpen() { return marketing_window_refresh()->m_Open != 0; }
};

TEST_F(MarketingCampaign, EachTypeShowsItsRowsCostsAndWhetherItCanStartAtOnce) {
    struct Case {
        int type;
        const char* targetLabel;  // null: no target row
        float height;
        int32_t weekly;
    };
    // Types 1, 3 and 5 need a target, and their extra row adds 18 to the height: 74 becomes 92.
    const Case cases[] = {
        {0, nullptr, 74.0f, 500},  {1, "HUD_FINANCE_RIDE:", 92.0f, 500},
        {2, nullptr, 74.0f, 500},  {3, "HUD_FINANCE_TYPE:", 92.0f, 500},
        {4, nullptr, 74.0f, 3500}, {5, "HUD_FINANCE_RIDE:", 92.0f, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        LoFinanceCampaign* window = Open(c.type);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetCategory(), HUD_CATEGORY_INFO);
        EXPECT_FLOAT_EQ(window->GetPageHeight(), c.height);
        EXPECT_EQ(Part(Slot::SLOT_TARGET) != nullptr, c.targetLabel != nullptr);
        EXPECT_EQ(Text(Slot::SLOT_TARGET_LABEL), c.targetLabel != nullptr ? c.targetLabel : "");
        // Without a target to choose the campaign can start at once. With one, the button waits
        // for the choice.
        EXPECT_EQ(StartEnabled(), c.targetLabel == nullptr);
        EXPECT_EQ(Text(Slot::SLOT_WEEKS), Weeks(2));
        EXPECT_EQ(Text(Slot::SLOT_COST), Money(c.weekly));
        // A new window starts at two weeks, so type 4 at 3500 a week shows 7000.
        EXPECT_EQ(Text(Slot::SLOT_TOTAL), Money(2 * c.weekly));
        EXPECT_EQ(Text(Slot::SLOT_COST_LABEL), "HUD_FINANCE_COST_PER_WEEK:");
        EXPECT_EQ(Text(Slot::SLOT_TOTAL_LABEL), "HUD_FINANCE_TOTAL_COST:");
        EXPECT_EQ(window->GetFrame().m_Title->GetText(), "T" + std::to_string(TEXT_CAMPAIGN + c.type));
        // Each type is closed before the next opens, so every case starts from a fresh window and
        // record.
        ASSERT_TRUE(Tap("DragLayoutClose"));
        Frames(1);
        EXPECT_EQ(Window(), nullptr);
        EXPECT_FALSE(SessionRecordOpen()) << "closing the window closes the session's record";
    }
}

TEST_F(MarketingCampaign, ARideCampaignStartsOnlyOnceARideIsChosen) {
    Open(1);
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(StartEnabled());
    // Until a ride is chosen the button carries the list's title. After the choice it carries the
    // entry's text.
    EXPECT_EQ(TargetLabel(), Record().m_Targets.m_Title);
    // Fatal, since the choice of row 0 further down needs at least one ride in the list.
    ASSERT_GT(Record().m_Targets.m_Count, 0);

    // Dismissed: no choice made, the button unlit.
    Press(Slot::SLOT_TARGET);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 1);
    ASSERT_TRUE(Tap((Prefix() + "TextSelectorNone").c_str()));
    Frames(3);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 0);
    // DROPDOWN_NONE, and not row 0, marks that nothing is chosen, because 0 is the first ride.
    EXPECT_EQ(Record().m_Targets.m_Selected, DROPDOWN_NONE);
    EXPECT_FALSE(StartEnabled());
    EXPECT_FALSE(TargetLit());

    Press(Slot::SLOT_TARGET);
    ASSERT_TRUE(Choose(Prefix().c_str(), 0));
    Frames(3);
    EXPECT_EQ(Record().m_Targets.m_Selected, 0);
    EXPECT_EQ(TargetLabel(), Record().m_Targets.m_Entries[0].m_Text);
    EXPECT_TRUE(StartEnabled());
    EXPECT_FALSE(TargetLit());
}

TEST_F(MarketingCampaign, WithAPointerTheTargetListOpensOnThePressAndTheButtonIsLitWhileHeld) {
    PointerMode(true);
    Open(1);
    ASSERT_NE(Window(), nullptr);
    Gui()->RefreshAllLayouts(true);
    // Taken before the press, while the list does not yet exist. The touch is held, not tapped, so
    // that the state in between can be examined.
    const MthVector2 at = Centre(Part(Slot::SLOT_TARGET));
    const int touch = MousePressHold(at);
    ASSERT_GE(touch, 0);
    auto* selector = dynamic_cast<LoPopupSelector*>(FindLayout(LAYOUT_TEXT_SELECTOR));
    ASSERT_NE(selector, nullptr) << "opened by the press";
    EXPECT_TRUE(selector->IsDragSelect());
    EXPECT_TRUE(TargetLit()) << "kept lit while the list is held open";
    // Released off the list and off the button: dismissed, nothing chosen, the button unlit.
    MouseDragRelease(touch, MthVector2{4.0f, 4.0f});
    Frames(4);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 0);
    EXPECT_EQ(Record().m_Targets.m_Selected, DROPDOWN_NONE);
    EXPECT_FALSE(StartEnabled());
    EXPECT_FALSE(TargetLit());
}

TEST_F(MarketingCampaign, AnAnswerBeyondTheTargetListSendsNothing) {
    Open(5);
    ASSERT_NE(Window(), nullptr);
    const int count = Record().m_Targets.m_Count;
    ASSERT_LT(count, 64);
    // The selector names 64 rows whatever the list holds: a row past the list answers here.
    GUIObject* row = Gui()->SpawnObject(GUITYPE_TEXT, 0);
    ASSERT_NE(row, nullptr);
    // Rows count from 0, so the number equal to the count is the first one past the end: with one
    // entry, row 1.
    row->SetId((Prefix() + "TextSelector" + std::to_string(count)).c_str());
    // Handed straight to the window, as no selector is open to send it.
    Window()->OnEvent(row, GUI_EVENT_RELEASE);
    EXPECT_EQ(Record().m_Targets.m_Selected, DROPDOWN_NONE);
    EXPECT_FALSE(StartEnabled());
    // The log line shows that the window recognised the row and turned it down. Without it, an
    // event ignored for its name would pass the checks above too.
    EXPECT_TRUE(Logs().Contains("is not in the list"));
    // The test spawned this object outside any layout, so it also destroys it.
    Gui()->DestroyObject(row);
}

TEST_F(MarketingCampaign, TheLengthStaysWithinTwoToSixWeeksAndStepsBeyondSendNothing) {
    Open(0);
    ASSERT_NE(Window(), nullptr);
    // Whatever the session is sent it refills the record, and the total follows the length
    // again: a total left as set shows that nothing was sent.
    constexpr int32_t UNTOUCHED = 12345;
    Record().m_TotalCost = UNTOUCHED;
    // The window opens at the lower bound of two weeks, so the very first step down is already one
    // too many.
    Press(Slot::SLOT_MINUS);
    EXPECT_EQ(Record().m_TotalCost, UNTOUCHED);
    EXPECT_EQ(Record().m_Weeks.m_Current, 2);
    // Four steps reach the upper bound, with totals of 1500, 2000, 2500 and 3000.
    for (int weeks = 3; weeks <= 6; ++weeks) {
        Press(Slot::SLOT_PLUS);
        EXPECT_EQ(Text(Slot::SLOT_WEEKS), Weeks(weeks));
        EXPECT_EQ(Text(Slot::SLOT_TOTAL), Money(500 * weeks));
    }
    // Planted again, because the steps in the loop refilled the record and replaced the first
    // planted value.
    Record().m_TotalCost = UNTOUCHED;
    Press(Slot::SLOT_PLUS);
    EXPECT_EQ(Record().m_TotalCost, UNTOUCHED);
    EXPECT_EQ(Record().m_Weeks.m_Current, 6);
    Press(Slot::SLOT_MINUS);
    EXPECT_EQ(Text(Slot::SLOT_WEEKS), Weeks(5));
    EXPECT_EQ(Text(Slot::SLOT_TOTAL), Money(2500));
}

TEST_F(MarketingCampaign, SixWeeksOfTheCostliestCampaignAreChargedWholeAtTheStart) {
    Open(4);
    ASSERT_NE(Window(), nullptr);
    // From the two weeks at opening, four steps give six: 6 times 3500 is 21000.
    for (int i = 0; i < 4; ++i)
        Press(Slot::SLOT_PLUS);
    EXPECT_EQ(Text(Slot::SLOT_WEEKS), Weeks(6));
    EXPECT_EQ(Text(Slot::SLOT_TOTAL), Money(21000));
    const int32_t cash = finance_get_cash();
    Press(Slot::SLOT_START);
    // The whole sum leaves at once, not week by week.
    EXPECT_EQ(finance_get_cash(), cash - 21000);
    // The stored weeks also carry the MARKETING_WEEKS_NEW flag, which is masked off to compare the
    // bare number.
    EXPECT_EQ(park().m_Campaigns[4].m_Weeks & ~MARKETING_WEEKS_NEW, 6);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_FINANCE_CAMPAIGN), 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);
    EXPECT_FALSE(SessionRecordOpen());
}

TEST_F(MarketingCampaign, ARefusedStartWarnsClosesTheWindowAndChargesNothing) {
    struct Case {
        const char* what;
        bool forbidden;
        int32_t cash;
        uint16_t reason;
    };
    // The 900 would pay for one week at 500 but not for the two the window opens with, 1000 in
    // all, so the refusal must weigh the total.
    const Case cases[] = {
        {"the scenario forbids marketing", true, 100000, TEXT_MARKETING_FORBIDDEN},
        {"too little cash", false, 900, TEXT_NOT_ENOUGH_CASH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.forbidden)
            park().m_Head.m_Flags |= PARK_FLAG_FORBID_MARKETING_CAMPAIGN;
        else
            park().m_Head.m_Flags &= ~uint32_t(PARK_FLAG_FORBID_MARKETING_CAMPAIGN);
        // The cash is written directly into the state, so the two calls after it must follow to
        // bring the finance code's own copies into line before the amount is read or spent.
        g_GameState.m_Park.m_Finance.m_Cash = c.cash;
        finance_rescramble_cash();
        finance_update_cash_check();
        Open(0);
        ASSERT_NE(Window(), nullptr);
        // The button is enabled even though the start will fail: the refusal comes from the game
        // after the press, not from the window.
        ASSERT_TRUE(StartEnabled());
        Press(Slot::SLOT_START);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_FINANCE_CAMPAIGN), 0);
        EXPECT_NE(WarningText().find("T" + std::to_string(c.reason)), std::string::npos) << WarningText();
        EXPECT_EQ(finance_get_cash(), c.cash);
        EXPECT_EQ(park().m_Campaigns[0].m_Weeks, 0);
        // Outlasts the warning, so the next case cannot read the text of this one.
        Wait(2.5f);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0) << "the warning lasts 2 s";
    }
}

TEST_F(MarketingCampaign, AWindowReplacedByAnotherTypeLeavesTheNewCampaignOpen) {
    Open(0);
    ASSERT_NE(Window(), nullptr);
    // As the marketing page replaces a window: the old one closes, the new one opens at once,
    // and the old one is deleted at the next frame.
    Layouts()->CloseLayoutsOfType(LAYOUT_FINANCE_CAMPAIGN);
    Layouts()->OpenLayoutWithArg(LAYOUT_FINANCE_CAMPAIGN, 4, false);
    // In the first of these frames the old window is deleted while the new one already uses the
    // session's record. That deletion must not close the record.
    Frames(2);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_FINANCE_CAMPAIGN), 1);
    ASSERT_EQ(Window()->GetCampaignType(), 4);
    EXPECT_TRUE(SessionRecordOpen());
    Window()->Refresh();
    // 3500 is the price of type 4. A record still describing type 0 would show 500.
    EXPECT_EQ(Text(Slot::SLOT_COST), Money(3500));
    const int32_t cash = finance_get_cash();
    Press(Slot::SLOT_START);
    // Two weeks at 3500, so the start went to the new campaign.
    EXPECT_EQ(finance_get_cash(), cash - 7000);
    EXPECT_NE(park().m_Campaigns[4].m_Weeks, 0);
}

TEST_F(MarketingCampaign, OnlyTheSixCampaignTypesOpenAWindow) {
    // The nearest values on either side of the valid 0 to 5, and one far outside.
    for (const int type : {-1, 6, 255}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Layouts()->OpenLayoutWithArg(LAYOUT_FINANCE_CAMPAIGN, type, false), nullptr);
        Frames(1);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_FINANCE_CAMPAIGN), 0);
        // A refused type must leave no record open either, as no window exists that would close
        // it.
        EXPECT_FALSE(SessionRecordOpen());
    }
    // One line for each of the three refused types.
    EXPECT_EQ(Logs().Count("no campaign of type"), 3);
}

}  // namespace
