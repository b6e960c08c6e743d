// The park window's objective page: the description, the objective and its outcome, and the
// winner's name once the scenario is won.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "game/files/records.h"
#include "gui/GUIText.h"
#include "hud/screens/info/LoInfoParkPages.h"
#include "tests/hud/screens/info/ParkPagesHarness.h"

namespace {

constexpr const char* SCENARIO_KEY = "Harbour Hills.sc6";

class ParkObjective : public ParkPagesHarness {
protected:
    void Describe(const char* description) {
        std::memset(park().m_ScenarioDetails, 0, sizeof park().m_ScenarioDetails);
        std::strncpy(park().m_ScenarioDetails, description, sizeof park().m_ScenarioDetails - 1);
    }
    // Won at `outcome`, the scenario's record holding it and no winner named yet.
    ScenarioRecord* Win(int32_t outcome) {
        std::memset(park().m_ScenarioFileName, 0, sizeof park().m_ScenarioFileName);
        std::strncpy(park().m_ScenarioFileName, SCENARIO_KEY, sizeof park().m_ScenarioFileName - 1);
        records_clear();
        records_add(park().m_ScenarioFileName);
        ScenarioRecord* record = records_find_by_key(park().m_ScenarioFileName);
        if (record != nullptr)
            record->m_Outcome = outcome;
        park().m_ObjectiveOutcome = outcome;
        park().m_Head.m_Flags |= PARK_FLAG_SCENARIO_COMPLETE_NAME_INPUT;
        return record;
    }
    float Y(int slot) const {
        MthVector2 at{0.0f, 0.0f};
        if (GUIObject* widget = Page(slot))
            widget->GetPosition(&at);
        return at.y;
    }
};

TEST_F(ParkObjective, TheOutcomeShowsWhetherTheObjectiveIsRunningFailedOrAchieved) {
    struct Case {
        const char* name;
        int32_t outcome;
        const char* heading;   // the outcome heading, "" for none
        const char* achieved;  // the achieved line, "" for none
    };
    const Case cases[] = {
        {"running", OBJECTIVE_IN_PROGRESS, "", ""},
        {"failed", OBJECTIVE_FAILED, "HUD_PARK_YOU_HAVE_FAILED_OBJECTIVE", ""},
        {"achieved", 1234567, "HUD_PARK_CONGRATULATIONS", "HUD_PARK_YOU_ACHIEVED \u00a3123,456"},
    };
    PlayPark();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Describe("Build a park by the sea.");
        park().m_ObjectiveOutcome = c.outcome;
        ::LoInfoPark* window = Open(5);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Text(PARK_SLOT_DESCRIPTION), "Build a park by the sea.");
        EXPECT_EQ(Text(PARK_SLOT_OBJECTIVE_HEADING), "HUD_PARK_YOUR_OBJECTIVE:");
        EXPECT_FALSE(Text(PARK_SLOT_OBJECTIVE).empty());
        EXPECT_EQ(Text(PARK_SLOT_OUTCOME_HEADING), c.heading);
        EXPECT_EQ(Text(PARK_SLOT_ACHIEVED), c.achieved);
        // The game asked for no name: no prompt, whatever the outcome.
        EXPECT_EQ(Page(PARK_SLOT_NAME_PROMPT), nullptr);
        EXPECT_EQ(Widget("ParkInfoEnterName"), nullptr);
        window->CloseNow();
        Frames(2);
    }
}

TEST_F(ParkObjective, AnEmptyDescriptionLeavesNoGap) {
    PlayPark();
    Describe("");
    ::LoInfoPark* window = Open(5);
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(Y(PARK_SLOT_OBJECTIVE_HEADING), -10.0f);
    window->CloseNow();
    Frames(2);
    Describe("A line of description.");
    Open(5);
    EXPECT_LT(Y(PARK_SLOT_OBJECTIVE_HEADING), -10.0f);
}

// The description's first line stands as far below the page's top as the awards page's first
// text (at 2 units it touched the edge).
TEST_F(ParkObjective, TheDescriptionKeepsTheInnerMarginOfItsSiblings) {
    // From the page's top to the highest glyph of the text, in units.
    const auto top_gap = [&](int slot) {
        GUIText* text = GUIText::FromObject(Page(slot));
        GUIObject* body = text != nullptr ? text->GetParent() : nullptr;
        if (body == nullptr)
            return -1.0f;
        Gui()->RefreshAllLayouts(true);
        MthVector2 b0{0.0f, 0.0f}, b1{0.0f, 0.0f};
        body->GetClipBounds(&b0, &b1);
        const float* v = text->GetTextWorldVerts();
        float top = -1e9f;
        for (int i = 0; v != nullptr && i < text->GetTextVertCount(); ++i)
            top = std::max(top, v[i * 2 + 1]);
        return (b1.y - top) / Engine()->GetUIScale();
    };
    PlayPark();
    ASSERT_NE(Open(6), nullptr);
    const float award = top_gap(PARK_SLOT_AWARD_TEXT);
    ASSERT_GT(award, 0.0f);
    Window()->CloseNow();
    Frames(2);
    Describe("Golden woods ring a small lake beside the gates of a brand new fairground.");
    ASSERT_NE(Open(5), nullptr);
    EXPECT_GE(top_gap(PARK_SLOT_DESCRIPTION), award - 0.01f);
}

TEST_F(ParkObjective, TheWinnersNameGoesToTheScenariosRecordByItsOwnReplyOnly) {
    PlayPark();
    ScenarioRecord* record = Win(1234567);
    ASSERT_NE(record, nullptr);
    ::LoInfoPark* window = Open(5);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(PARK_SLOT_NAME_PROMPT), "HUD_PARK_ENTER_YOUR_NAME:");
    ASSERT_TRUE(Tap("ParkInfoEnterName"));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_KEYBOARD), 1);

    // Another park window's answer, the rename answer, or a longer name are not this one.
    Type("InfoParkEnterName0", "Bea");
    Type((Subject("InfoParkEnterName%llX") + "0").c_str(), "Cal");
    Type(Subject("InfoParkText%llX").c_str(), "Dee");
    Frames(2);
    record = records_find_by_key(park().m_ScenarioFileName);
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->m_WinnerName, "");
    EXPECT_NE(Page(PARK_SLOT_ENTER_NAME), nullptr);

    Type(Subject("InfoParkEnterName%llX").c_str(), "Ann");
    Frames(3);
    record = records_find_by_key(park().m_ScenarioFileName);
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->m_WinnerName, "Ann");
    EXPECT_EQ(park().m_Head.m_Flags & PARK_FLAG_SCENARIO_COMPLETE_NAME_INPUT, 0u);
    // The game's window update rebuilt the page without the prompt.
    EXPECT_EQ(Page(PARK_SLOT_NAME_PROMPT), nullptr);
    EXPECT_EQ(Widget("ParkInfoEnterName"), nullptr);
    EXPECT_EQ(Text(PARK_SLOT_OUTCOME_HEADING), "HUD_PARK_CONGRATULATIONS");
}

}  // namespace
