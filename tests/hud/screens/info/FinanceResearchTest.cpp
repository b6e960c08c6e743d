// The finance window's research funding page in a played park: the funding level pop-up and its
// cost, the priority toggles of the categories still to research, and the page following them.
#include <gtest/gtest.h>

#include <string>

#include "game/map/research.h"
#include "game/map/research_types.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "hud/HudText.h"
#include "hud/LoPopupSelector.h"
#include "tests/hud/screens/info/FinanceHarness.h"

namespace {

class FinanceResearch : public FinanceHarness {
protected:
    // Paused, so research moves only when a test moves it; an invention list with items left in
    // categories 1, 4 and 7 (flags 0, 3 and 6), two in category 4.
    void SetUp() override {
        FinanceHarness::SetUp();
        PlayPark();
        m_Session->SetPaused(true);
        ResearchState& research = g_GameState.m_Park.m_Research;
        research.m_FundingLevel = 0;
        research.m_PriorityCategories = 0;
        research_list_set_empty();
        for (const auto& [item, category] : {std::pair{0x1001u, 0}, {0x1002u, 3}, {0x1003u, 3}, {0x1004u, 6}})
            ASSERT_TRUE(research_insert_uninvented(item, uint8_t(category)));
        research_update_remaining_categories();
    }
    static uint8_t Priorities() { return g_GameState.m_Park.m_Research.m_PriorityCategories; }
    GUIObject* Toggle(int k) const { return Page(::LoFinance::RESEARCH_TOGGLE + k - 1); }
    bool ToggleOn(int k) const {
        auto* toggle = dynamic_cast<GUIButton*>(Toggle(k));
        return toggle != nullptr && toggle->GetToggleState();
    }
    GUIButtonBar* Level() const { return GUIButtonBar::FromObject(Page(::LoFinance::RESEARCH_LEVEL)); }
    std::string LevelLabel() const { return Level() != nullptr ? TextOf(Level()->GetLabel()) : std::string(); }
    std::string Prefix() const {
        char name[64] = "";
        info_subject_name(name, sizeof name, "FinanceResearchType%llX", Window()->GetSubject());
        return name;
    }
    std::string Entry(int n) const { return Window()->GetData()->m_FundingList.m_Entries[n].m_Text; }
    static std::string Cost(int64_t money) {
        char shown[HUD_MONEY_TEXT_BYTES];
        format_money(shown, sizeof shown, money);
        return std::string(shown) + " HUD_PER_MONTH";
    }
};

TEST_F(FinanceResearch, TheChosenLevelSetsTheFundingAndShowsItsMonthlyCost) {
    ::LoFinance* window = Open(::LoFinance::TAB_RESEARCH);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetFrame().m_Title->GetText(), "HUD_FINANCE_RESEARCH_FUNDING_C");
    EXPECT_EQ(Text(::LoFinance::RESEARCH_COST), Cost(0));
    EXPECT_EQ(LevelLabel(), Entry(0));

    PressSlot(::LoFinance::RESEARCH_LEVEL);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 1);
    ASSERT_TRUE(Choose(Prefix().c_str(), 2));
    Frames(3);
    EXPECT_EQ(g_GameState.m_Park.m_Research.m_FundingLevel, 2);
    EXPECT_EQ(Text(::LoFinance::RESEARCH_COST), Cost(2000));
    EXPECT_EQ(LevelLabel(), Entry(2));
    EXPECT_FALSE(ListButtonLit(Level()));
}

TEST_F(FinanceResearch, ADismissedPopUpChangesNothingAndUnlightsTheButton) {
    g_GameState.m_Park.m_Research.m_FundingLevel = 3;
    ASSERT_NE(Open(::LoFinance::TAB_RESEARCH), nullptr);
    EXPECT_EQ(Text(::LoFinance::RESEARCH_COST), Cost(4000));
    PressSlot(::LoFinance::RESEARCH_LEVEL);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 1);
    ASSERT_TRUE(Tap((Prefix() + "TextSelectorNone").c_str()));
    Frames(3);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 0);
    EXPECT_EQ(g_GameState.m_Park.m_Research.m_FundingLevel, 3);
    EXPECT_EQ(Text(::LoFinance::RESEARCH_COST), Cost(4000));
    EXPECT_EQ(LevelLabel(), Entry(3));
    EXPECT_FALSE(ListButtonLit(Level()));
}

TEST_F(FinanceResearch, WithAPointerTheLevelListOpensOnThePressAndTheButtonIsLitWhileHeld) {
    PointerMode(true);
    ASSERT_NE(Open(::LoFinance::TAB_RESEARCH), nullptr);
    Gui()->RefreshAllLayouts(true);
    const MthVector2 at = Centre(Level());
    const int touch = MousePressHold(at);
    ASSERT_GE(touch, 0);
    auto* selector = dynamic_cast<LoPopupSelector*>(FindLayout(LAYOUT_TEXT_SELECTOR));
    ASSERT_NE(selector, nullptr) << "opened by the press";
    EXPECT_TRUE(selector->IsDragSelect());
    EXPECT_TRUE(ListButtonLit(Level())) << "kept lit while the list is held open";
    // Released off the list and off the button: dismissed, the level kept, the button unlit.
    MouseDragRelease(touch, MthVector2{4.0f, 4.0f});
    Frames(4);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 0);
    EXPECT_EQ(g_GameState.m_Park.m_Research.m_FundingLevel, 0);
    EXPECT_FALSE(ListButtonLit(Level()));
}

// As the desktop window hands on two quick clicks: the button's own (down and up between two
// frames, so the touch has ended before the press is heard), then a level's.
TEST_F(FinanceResearch, TwoMouseClicksPickALevelAndTheButtonGoesBackToItsNormalLook) {
    PointerMode(true);
    ASSERT_NE(Open(::LoFinance::TAB_RESEARCH), nullptr);
    ASSERT_TRUE(MouseClick(Level()->GetId(), true));
    Wait(0.3f);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 1) << "the click leaves the list open";
    EXPECT_TRUE(ListButtonLit(Level()));
    ASSERT_TRUE(MouseClick((Prefix() + "TextSelector3").c_str(), true));
    Wait(0.5f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 0);
    EXPECT_EQ(g_GameState.m_Park.m_Research.m_FundingLevel, 3);
    EXPECT_EQ(LevelLabel(), Entry(3));
    EXPECT_FALSE(ListButtonLit(Level()));
    EXPECT_EQ(Level()->GetCurrentState(), GUI_BUTTON_STATE_NORMAL);
}

TEST_F(FinanceResearch, AnAnswerBeyondTheLevelListSendsNothing) {
    ::LoFinance* window = Open(::LoFinance::TAB_RESEARCH);
    ASSERT_NE(window, nullptr);
    // The selector names 64 rows whatever the list holds: row 4 of four levels answers here.
    GUIObject* row = Gui()->SpawnObject(GUITYPE_TEXT, 0);
    ASSERT_NE(row, nullptr);
    row->SetId((Prefix() + "TextSelector4").c_str());
    window->OnEvent(row, GUI_EVENT_RELEASE);
    EXPECT_EQ(g_GameState.m_Park.m_Research.m_FundingLevel, 0);
    EXPECT_TRUE(Logs().Contains("research level 4 is not in the list"));
    Gui()->DestroyObject(row);
}

TEST_F(FinanceResearch, EachToggleSetsAndClearsItsOwnPriorityBit) {
    g_GameState.m_Park.m_Research.m_PriorityCategories = 1u << 6;
    ::LoFinance* window = Open(::LoFinance::TAB_RESEARCH);
    ASSERT_NE(window, nullptr);
    // Categories 1, 4 and 7 have items left; the others show no toggle.
    for (int k = 1; k <= ::LoFinance::RESEARCH_CATEGORIES; ++k)
        EXPECT_EQ(Toggle(k) != nullptr, k == 1 || k == 4 || k == 7) << k;
    EXPECT_STREQ(Toggle(4)->GetId(), "FinanceRes4");
    EXPECT_EQ(Text(::LoFinance::RESEARCH_TOGGLE_LABEL + 3), "HELP_2083");
    EXPECT_EQ(Text(::LoFinance::RESEARCH_TOGGLE_LABEL + 6), "HUD_FINANCE_SCENERY_AND_THEMEING");
    EXPECT_FLOAT_EQ(window->GetHeight(), 50.0f + 14.0f * 3.0f);
    EXPECT_TRUE(ToggleOn(7));
    EXPECT_FALSE(ToggleOn(1));

    for (const int k : {1, 4, 7}) {
        SCOPED_TRACE(k);
        const bool was = (Priorities() >> (k - 1)) & 1;
        Press(Toggle(k));
        EXPECT_EQ((Priorities() >> (k - 1)) & 1, was ? 0 : 1);
        EXPECT_EQ(ToggleOn(k), !was);
    }
    EXPECT_EQ(Priorities(), (1u << 0) | (1u << 3));
    Press(Toggle(4));
    EXPECT_EQ(Priorities(), 1u << 0);
}

TEST_F(FinanceResearch, TheLastItemOfACategoryInventedTakesItsToggleAway) {
    g_GameState.m_Park.m_Research.m_PriorityCategories = 1u << 3;
    ::LoFinance* window = Open(::LoFinance::TAB_RESEARCH);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(Toggle(4), nullptr);
    // The first of category 4: one is left, the page stays as it is.
    GUIObject* first = Toggle(1);
    research_choose_next();
    research_update_remaining_categories();
    post_window_update(WINDOW_UPDATE_FINANCE, 0);
    Frames(1);
    EXPECT_EQ(Toggle(1), first);
    ASSERT_NE(Toggle(4), nullptr);
    // The last: the next update builds the page without it.
    research_choose_next();
    research_update_remaining_categories();
    post_window_update(WINDOW_UPDATE_FINANCE, 0);
    Frames(1);
    EXPECT_EQ(Toggle(4), nullptr);
    EXPECT_NE(Toggle(1), nullptr);
    EXPECT_NE(Toggle(7), nullptr);
    EXPECT_FLOAT_EQ(window->GetHeight(), 50.0f + 14.0f * 2.0f);
}

}  // namespace
