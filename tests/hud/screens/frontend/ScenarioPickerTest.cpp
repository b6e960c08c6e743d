// The scenario picker over the running title park, its scenarios written by the scenario
// builder or the build's own: the set filter, locked entries, the rings and ticks, the bonus
// column, Play's hand-over of the entry's own file, a selection that no longer finds its entry,
// and the objective shown in the game's words.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "game/files/filer.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUICircularBar.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUIText.h"
#include "hud/AppManager.h"
#include "hud/HudManager.h"
#include "hud/screens/frontend/LoLoadScenarioProgression.h"
#include "tests/hud/screens/frontend/ScenarioPickerHarness.h"
#include "tests/support/ScenarioBuilderFixtures.h"
#include "tests/support/ScenarioFileFixtures.h"

namespace {

const std::string POUND = "\xC2\xA3";  // the default currency's sign, in UTF-8
const std::vector<std::string> GROUP_ZERO = {"Amber Fair.sea", "Birch Heights.sea", "Cobalt Square.sea"};

class ScenarioPicker : public ScenarioPickerHarness {
protected:
    void SetUp() override {
        ScenarioPickerHarness::SetUp();
        StartFrontEnd(false);
    }

    // The builder's files named, a small scenario file of a built-in or own name in a folder.
    void Use(const std::vector<std::string>& names) {
        ASSERT_TRUE(ScenarioFixtureFolder::CopyInto(m_Resources.Path(), names));
    }
    // The build's own scenario files named (its resources).
    void UseBuilt(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            std::error_code ec;
            std::filesystem::copy_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + name, m_Resources.File(name), ec);
            ASSERT_FALSE(ec) << name << ": " << ec.message();
        }
    }
    void Small(bool documents, const std::string& file, const char* name, uint8_t category, uint8_t stage = 0xFF) {
        const TempDir& folder = documents ? m_Dir : m_Resources;
        ASSERT_TRUE(folder.Write(file, scenario_fixture_file(scenario_fixture_info(name, category, stage))));
    }
    // The first scenario of each regular group 1 to 9, so that no group is empty (an empty group
    // counts as full, which unlocks the groups after it).
    void OneInEachLaterGroup() {
        for (int i = 0; i < BUILTIN_SCENARIO_COUNT; ++i) {
            const BuiltinScenario& row = builtin_scenarios()[i];
            if (row.m_Group >= 2 && row.m_Group <= 10 && row.m_Index == 0)
                Small(false, std::string(row.m_Name) + ".sc6", row.m_Name, row.m_Category);
        }
    }
    void Scan() { scenario_list_scan(); }
    // Completed, with the list relinked (as a finished game does).
    void Complete(const std::string& file, int folder = FILER_PATH_RESOURCES) {
        ScenarioFixtureFolder::AddRecord(file, folder);
        scenario_list_link_records(false);
    }

    LoLoadScenarioProgression* Open(int set) {
        Front()->OpenScenarioPicker(set);
        Frames(2);
        return Picker();
    }
    // Button k of the page, whichever group or category it is in.
    GUIButtonFrame* Button(int k) const {
        for (int group = 0; group < LoLoadScenarioProgression::GROUPS; ++group) {
            const std::string id = "ScenarioView" + std::to_string(k) + "_" + std::to_string(group);
            if (GUIObject* w = Widget(id.c_str()))
                return static_cast<GUIButtonFrame*>(w);
        }
        return nullptr;
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (int k = 0; k < Picker()->GetButtonCount(); ++k) {
            GUIButtonFrame* b = Button(k);
            labels.push_back(b != nullptr && b->GetLabel() != nullptr ? b->GetLabel()->GetText() : "?");
        }
        return labels;
    }
    std::string Text(int slot) const {
        GUIText* text = GUIText::FromObject(Picker()->GetWidget(slot));
        return text != nullptr ? text->GetText() : "?";
    }
    bool PlayEnabled() const {
        auto* play = static_cast<GUIButton*>(Picker()->GetWidget(LoLoadScenarioProgression::PLAY_BUTTON));
        return play != nullptr && play->IsEnabled();
    }
};

}  // namespace

// Other-scenarios mode lists finished scenarios only, and by set: 0 those of neither set, 1 and
// 2 only their own.
TEST_F(ScenarioPicker, TheSetDecidesWhichOtherScenariosAreListed) {
    Use({"Sandbox Meadow.sea"});                                // neither set, category 4
    Small(false, "Wold Landing.sc6", "Wold Landing", 0);        // set 1
    Small(false, "Paddock Fields.sc6", "Paddock Fields", 2);    // set 2
    Small(false, "Dell Crossing.sc6", "Dell Crossing", 0, 0);   // set 1, a landscape
    Small(true, "Flat Land.sc6", "Flat Land", 1, 0);            // a landscape
    Small(true, "Work Bench.sc6", "Work Bench", 3, 0x80);       // a workspace
    Small(false, "Timber Green.sc6", "Timber Green", 1, 0x80);  // set 2, a workspace
    Scan();
    const struct {
        int m_Set;
        std::vector<std::string> m_Listed;
        const char* m_File;
    } cases[] = {
        {0, {"Sandbox Meadow"}, "Sandbox Meadow.sea"},
        {1, {"Wold Landing"}, "Wold Landing.sc6"},
        {2, {"Paddock Fields"}, "Paddock Fields.sc6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Set);
        LoLoadScenarioProgression* picker = Open(c.m_Set);
        ASSERT_NE(picker, nullptr);
        if (c.m_Set == 0) {
            EXPECT_EQ(picker->GetListMode(), LoLoadScenarioProgression::MODE_PROGRESSION);
            ASSERT_TRUE(Tap("ScenarioPickerOther"));
        }
        ASSERT_EQ(picker->GetListMode(), LoLoadScenarioProgression::MODE_OTHER);
        EXPECT_EQ(Labels(), c.m_Listed);
        // One title row and the scenario; the first listed is selected.
        EXPECT_EQ(picker->GetRowCount(), 2);
        EXPECT_NE(Widget("TitleView0"), nullptr);
        EXPECT_STREQ(picker->GetSelectedFile(), c.m_File);
        EXPECT_TRUE(Button(0)->GetToggleState());
        EXPECT_EQ(Text(LoLoadScenarioProgression::TITLE).find(" - ") != std::string::npos, c.m_Set != 0);
        picker->CloseNow();
        Frames(2);
    }
}

// Locked entries are listed, disabled and do not take a tap; shown, their preview is greyed
// and their details stay empty, and Play stays off.
TEST_F(ScenarioPicker, LockedEntriesAreDisabledGreyedAndEmpty) {
    std::vector<std::string> files = GROUP_ZERO;
    files.push_back(SCENARIO_FIXTURE_LOCKED);
    Use(files);
    Scan();
    LoLoadScenarioProgression* picker = Open(0);
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->GetButtonCount(), 4);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Amber Fair", "Birch Heights", "Cobalt Square", "Amber Fair"}));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Button(k)->IsEnabled(), k < 3) << k;
    // The default: entry 0 of group 0, unlocked, its preview plain and its details shown.
    EXPECT_EQ(picker->GetSelectedIndex(), 0);
    EXPECT_TRUE(m_Session->HasFilePreview());
    EXPECT_EQ(m_Session->GetFilePreviewGrey(), 0);
    EXPECT_EQ(Text(LoLoadScenarioProgression::OBJECTIVE_LABEL), "HUD_LOADSAVE_OBJECTIVE:");
    EXPECT_FALSE(Text(LoLoadScenarioProgression::OBJECTIVE_TEXT).empty());
    EXPECT_FALSE(Text(LoLoadScenarioProgression::DESCRIPTION).empty());
    EXPECT_TRUE(PlayEnabled());
    // A tap on the locked one changes nothing.
    Tap("ScenarioView3_0");
    EXPECT_EQ(picker->GetSelectedIndex(), 0);
    picker->ShowScenario(0, 3);
    Frames(1);
    EXPECT_STREQ(picker->GetSelectedFile(), SCENARIO_FIXTURE_LOCKED);
    EXPECT_TRUE(m_Session->HasFilePreview());
    EXPECT_EQ(m_Session->GetFilePreviewGrey(), 10);
    auto* preview = static_cast<GUIPreviewView*>(picker->GetWidget(LoLoadScenarioProgression::PREVIEW));
    EXPECT_EQ(preview->GetPreviewValues()[0], 512);
    EXPECT_TRUE(picker->GetWidget(LoLoadScenarioProgression::LOCK)->GetCanDraw());
    for (int slot : {LoLoadScenarioProgression::DESCRIPTION, LoLoadScenarioProgression::OBJECTIVE_LABEL,
                     LoLoadScenarioProgression::OBJECTIVE_TEXT})
        EXPECT_EQ(Text(slot), "") << slot;
    EXPECT_FALSE(picker->GetWidget(LoLoadScenarioProgression::DESCRIPTION_BOX)->GetCanDraw());
    EXPECT_FALSE(PlayEnabled());
}

// Without a scenario nothing is selected (the line says which) and Play stays off; a tap on it
// or Return queues nothing.
TEST_F(ScenarioPicker, PlayIsDisabledWithoutASelection) {
    Scan();
    LoLoadScenarioProgression* picker = Open(0);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(Logs().Contains("LoLoadScenario ERROR Scenario not found 0, Group 0"));
    EXPECT_EQ(picker->GetSelectedIndex(), -1);
    EXPECT_EQ(picker->GetButtonCount(), 0);
    Frames(3);
    EXPECT_FALSE(PlayEnabled());
    Tap("ScenarioPickerPlay");
    EXPECT_EQ(Front()->GetPendingAction(), FRONT_END_NONE);
    EXPECT_NE(Picker(), nullptr);
    KeyCode(13);
    Frames(1);
    EXPECT_EQ(Front()->GetPendingAction(), FRONT_END_NONE);
    EXPECT_NE(Picker(), nullptr);
    // The page draws over a black backdrop with the park not drawn.
    EXPECT_FALSE(App()->IsWorldDrawEnabled());
}

// Play and the switch to the other scenarios centre their labels, as the game's other buttons
// do (both started at the button's left edge).
TEST_F(ScenarioPicker, PlayAndMoreScenariosCentreTheirLabels) {
    Use(GROUP_ZERO);
    Scan();
    LoLoadScenarioProgression* picker = Open(0);
    ASSERT_NE(picker, nullptr);
    for (int slot : {int(LoLoadScenarioProgression::PLAY_BUTTON), int(LoLoadScenarioProgression::SET_SWITCH)})
        EXPECT_TRUE(LabelCentred(picker->GetWidget(slot))) << "slot " << slot;
}

// A selection whose entry is gone (the lists rescanned under it) clears itself.
TEST_F(ScenarioPicker, ASelectionThatNoLongerFindsItsEntryClearsItself) {
    Use(GROUP_ZERO);
    Scan();
    LoLoadScenarioProgression* picker = Open(0);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(Tap("ScenarioView2_0"));
    EXPECT_STREQ(picker->GetSelectedFile(), "Cobalt Square.sea");
    std::filesystem::remove(m_Resources.File("Cobalt Square.sea"));
    Scan();
    picker->ShowScenario(0, 2);
    Frames(1);
    EXPECT_TRUE(Logs().Contains("LoLoadScenario ERROR Scenario not found 2, Group 0"));
    EXPECT_EQ(picker->GetSelectedGroup(), -1);
    EXPECT_EQ(picker->GetSelectedIndex(), -1);
    EXPECT_STREQ(picker->GetSelectedFile(), "");
    EXPECT_FALSE(PlayEnabled());
    EXPECT_FALSE(m_Session->HasFilePreview());
}

// The rings count the completed scenarios of their group, the same after a switch to the other
// scenarios and back; a full group shows the full ring and its tick.
TEST_F(ScenarioPicker, RingsCountCompletedScenariosAndAFullGroupShowsItsTick) {
    Use(GROUP_ZERO);
    OneInEachLaterGroup();  // groups 3 to 9 locked at the start
    Scan();
    Complete("Amber Fair.sea");
    LoLoadScenarioProgression* picker = Open(0);
    ASSERT_NE(picker, nullptr);
    const int max = LoLoadScenarioProgression::RING_SEGMENTS;
    ASSERT_NE(picker->GetGroupRing(0), nullptr);
    const int before = picker->GetGroupRing(0)->GetSegmentCount();
    EXPECT_EQ(before, max / 3);
    EXPECT_EQ(m_Session->CountUnlockedInGroup(0), 3);
    EXPECT_EQ(m_Session->CountUnlockedInGroup(3), 0);
    EXPECT_EQ(picker->GetGroupCompleted(0), 1.0f);
    EXPECT_FALSE(picker->GetGroupTick(0)->GetCanDraw());
    EXPECT_EQ(picker->GetGroupLock(0), nullptr);
    ASSERT_NE(picker->GetGroupLock(3), nullptr);  // the group with nothing unlocked
    EXPECT_EQ(picker->GetGroupRing(3)->GetSegmentCount(), 0);
    ASSERT_TRUE(Tap("ScenarioPickerOther"));
    EXPECT_EQ(picker->GetListMode(), LoLoadScenarioProgression::MODE_OTHER);
    ASSERT_TRUE(Tap("ScenarioPickerOther"));
    ASSERT_EQ(picker->GetListMode(), LoLoadScenarioProgression::MODE_PROGRESSION);
    ASSERT_NE(picker->GetGroupRing(0), nullptr);
    EXPECT_EQ(picker->GetGroupRing(0)->GetSegmentCount(), before);
    picker->CloseNow();
    Frames(2);

    Complete("Birch Heights.sea");
    Complete("Cobalt Square.sea");
    picker = Open(0);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->GetGroupRing(0)->GetSegmentCount(), max);
    EXPECT_TRUE(picker->GetGroupTick(0)->GetCanDraw());
    EXPECT_FALSE(picker->GetGroupTick(1)->GetCanDraw());
}

// The bonus column is built only once its first scenario is unlocked (every regular group full).
TEST_F(ScenarioPicker, TheBonusColumnShowsOnlyOnceItsHeadIsUnlocked) {
    std::vector<std::string> files = GROUP_ZERO;
    files.push_back(SCENARIO_FIXTURE_BONUS);
    Use(files);
    Scan();
    ASSERT_NE(m_Session->GetScenarioGroupHead(10), nullptr);
    LoLoadScenarioProgression* picker = Open(0);
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->IsGroupShown(10));
    EXPECT_TRUE(picker->IsGroupShown(9));
    EXPECT_EQ(Widget("TitleView1"), nullptr);  // group 0's title only
    picker->CloseNow();
    Frames(2);
    for (const std::string& file : GROUP_ZERO)
        Complete(file);
    EXPECT_EQ(m_Session->CountUnlockedInGroup(10), 1);
    picker = Open(0);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->IsGroupShown(10));
    EXPECT_NE(Widget("TitleView1"), nullptr);
    EXPECT_EQ(picker->GetGroupRing(10), nullptr);  // no ring for the bonus group
    EXPECT_NE(Widget("ScenarioView3_10"), nullptr);
}

// Play hands over the entry's own file name and folder (never its display name), closes the
// page and leaves the menu to the front end; back reopens the menu.
TEST_F(ScenarioPicker, PlayHandsOverTheEntrysOwnFileAndFolder) {
    Use(GROUP_ZERO);
    Small(true, "mine.sc6", "A Name Of Its Own", 3);
    Scan();
    LoLoadScenarioProgression* picker = Open(0);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(Tap("ScenarioPickerBack"));
    Frames(2);
    EXPECT_EQ(Picker(), nullptr);
    EXPECT_NE(Menu(), nullptr);
    EXPECT_TRUE(App()->IsWorldDrawEnabled());

    picker = Open(0);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(Tap("ScenarioPickerOther"));
    ASSERT_EQ(Labels(), std::vector<std::string>{"A Name Of Its Own"});
    EXPECT_EQ(picker->GetSelectedLocation(), FILER_PATH_DOCUMENTS);
    ASSERT_TRUE(Tap("ScenarioPickerPlay"));
    EXPECT_EQ(Front()->GetPendingAction(), FRONT_END_START_SCENARIO);
    EXPECT_STREQ(Front()->GetPendingFileName(), "mine.sc6");
    EXPECT_EQ(Front()->GetPendingLocation(), FILER_PATH_DOCUMENTS);
    Frames(1);
    EXPECT_EQ(Picker(), nullptr);
}

// With the keys: Escape goes back to the menu, Return plays the chosen scenario as Play does.
TEST_F(ScenarioPicker, ReturnPlaysTheChosenScenarioAndEscapeGoesBack) {
    constexpr int RETURN = 13, ESCAPE = 27;
    m_Session->SetKeyBinding(HUD_ACTION_CANCEL_CONSTRUCTION, ESCAPE);
    Use(GROUP_ZERO);
    Small(true, "mine.sc6", "A Name Of Its Own", 3);
    Scan();
    ASSERT_NE(Open(0), nullptr);
    Frames(3);
    KeyCode(ESCAPE);
    Frames(2);
    EXPECT_EQ(Picker(), nullptr);
    EXPECT_NE(Menu(), nullptr);

    ASSERT_NE(Open(0), nullptr);
    Frames(3);
    ASSERT_TRUE(Tap("ScenarioPickerOther"));
    Frames(2);
    KeyCode(RETURN);
    EXPECT_EQ(Front()->GetPendingAction(), FRONT_END_START_SCENARIO);
    EXPECT_STREQ(Front()->GetPendingFileName(), "mine.sc6");
    Frames(1);
    EXPECT_EQ(Picker(), nullptr);
}

// With the arrows: Up and Down walk a group's column (past a locked scenario, never out of the
// column), Left and Right go to the next column that has a playable scenario at the row nearest
// the one left, scrolling the list to it; in the other mode Down walks the rows of every
// category. Return then plays what the keys chose.
TEST_F(ScenarioPicker, ArrowKeysMoveTheSelectionAndReturnPlaysIt) {
    constexpr int LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, RETURN = 13;
    std::vector<std::string> files = GROUP_ZERO;
    files.push_back(SCENARIO_FIXTURE_LOCKED);
    Use(files);
    OneInEachLaterGroup();
    // More of their own than the other mode's list shows at once.
    constexpr int OWN = 24;
    const auto own = [](int i) { return std::string(i < 10 ? "own0" : "own") + std::to_string(i) + ".sc6"; };
    for (int i = 1; i <= OWN; ++i)
        Small(true, own(i), ("Own " + own(i).substr(3, 2)).c_str(), 3);
    Scan();
    ASSERT_GT(m_Session->CountUnlockedInGroup(2), 0);
    ASSERT_EQ(m_Session->CountUnlockedInGroup(3), 0);
    LoLoadScenarioProgression* picker = Open(0);
    ASSERT_NE(picker, nullptr);
    Frames(3);
    const auto at = [&](int group, int index) {
        return picker->GetSelectedGroup() == group && picker->GetSelectedIndex() == index;
    };
    // The widget lies inside the list's shown box.
    const auto shown = [&](GUIObject* w) {
        MthVector2 lmin, lmax, min, max;
        picker->GetWidget(LoLoadScenarioProgression::LIST)->GetClipBounds(&lmin, &lmax);
        w->GetBounds(&min, &max, false);
        return min.x >= lmin.x - 1.0f && max.x <= lmax.x + 1.0f && min.y >= lmin.y - 1.0f && max.y <= lmax.y + 1.0f;
    };
    ASSERT_TRUE(at(0, 0));
    const struct {
        int m_Key, m_Group, m_Index;
    } steps[] = {
        {DOWN, 0, 1},  {DOWN, 0, 2},  // then the locked one is passed over: nowhere further
        {DOWN, 0, 2},  {UP, 0, 1},   {RIGHT, 1, 0}, {RIGHT, 2, 0},  // the next unlocked group
        {RIGHT, 2, 0},                                              // groups 3 on are locked
        {DOWN, 2, 0},  {LEFT, 1, 0}, {LEFT, 0, 0},  {LEFT, 0, 0},  {RIGHT, 1, 0}, {RIGHT, 2, 0},
    };
    for (const auto& step : steps) {
        KeyCode(step.m_Key);
        Frames(2);
        ASSERT_TRUE(at(step.m_Group, step.m_Index))
            << "key " << step.m_Key << ": " << picker->GetSelectedGroup() << "," << picker->GetSelectedIndex();
        EXPECT_TRUE(shown(picker->GetGroupColumn(step.m_Group))) << "key " << step.m_Key;
        // The highlight goes with it: one button on.
        int on = 0;
        for (int k = 0; k < picker->GetButtonCount(); ++k)
            on += Button(k)->GetToggleState() ? 1 : 0;
        EXPECT_EQ(on, 1);
    }
    const std::string third = m_Session->GetScenarioGroupHead(2)->m_FileName;
    EXPECT_STREQ(picker->GetSelectedFile(), third.c_str());
    EXPECT_TRUE(PlayEnabled());

    // The other scenarios: Down goes on row by row, the list scrolling with it, Left and Right
    // have no columns.
    ASSERT_TRUE(Tap("ScenarioPickerOther"));
    Frames(2);
    ASSERT_EQ(picker->GetButtonCount(), OWN);
    ASSERT_STREQ(picker->GetSelectedFile(), own(1).c_str());
    ASSERT_FALSE(shown(Button(OWN - 1)));
    KeyCode(RIGHT);
    Frames(2);
    EXPECT_STREQ(picker->GetSelectedFile(), own(1).c_str());
    for (int i = 2; i <= OWN; ++i) {
        KeyCode(DOWN);
        Frames(2);
        ASSERT_STREQ(picker->GetSelectedFile(), own(i).c_str());
        EXPECT_TRUE(shown(Button(i - 1))) << i;
    }
    KeyCode(UP);
    KeyCode(UP);
    Frames(2);
    EXPECT_TRUE(Button(OWN - 3)->GetToggleState());
    EXPECT_FALSE(Button(OWN - 1)->GetToggleState());
    KeyCode(RETURN);
    EXPECT_EQ(Front()->GetPendingAction(), FRONT_END_START_SCENARIO);
    EXPECT_STREQ(Front()->GetPendingFileName(), own(OWN - 2).c_str());
}

// A tap on a scenario highlights it alone and shows it; the completion lines come from its
// record.
TEST_F(ScenarioPicker, ATapShowsTheScenarioAndItsCompletion) {
    Use(GROUP_ZERO);
    Scan();
    const uint64_t when = 1700000000;  // a moment in November 2023
    ScenarioFixtureFolder::AddRecord("Birch Heights.sea", FILER_PATH_RESOURCES, 123450, when, "Robin");
    scenario_list_link_records(false);
    LoLoadScenarioProgression* picker = Open(0);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(Tap("ScenarioView1_0"));
    EXPECT_FALSE(Button(0)->GetToggleState());
    EXPECT_TRUE(Button(1)->GetToggleState());
    EXPECT_STREQ(picker->GetSelectedFile(), "Birch Heights.sea");
    EXPECT_EQ(picker->GetSelectedLocation(), FILER_PATH_RESOURCES);
    EXPECT_EQ(Text(LoLoadScenarioProgression::NAME_TEXT), "Birch Heights");
    EXPECT_EQ(Text(LoLoadScenarioProgression::COMPLETED_BY), "HUD_LOADSAVE_COMPLETED_BY Robin!");
    const std::time_t t = std::time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    EXPECT_EQ(Text(LoLoadScenarioProgression::COMPLETED_ON), "HUD_LOADSAVE_ON " + std::to_string(local.tm_mday) +
                                                                 " HUD_DATE_MONTH" + std::to_string(local.tm_mon) +
                                                                 " " + std::to_string(local.tm_year + 1900));
    EXPECT_EQ(Text(LoLoadScenarioProgression::COMPANY_VALUE).rfind("HUD_LOADSAVE_WITH_COMPANY_VALUE ", 0), 0u);
    EXPECT_NE(Text(LoLoadScenarioProgression::COMPANY_VALUE).find("12,345"), std::string::npos);
    // Entry 0 has no record: three empty lines.
    ASSERT_TRUE(Tap("ScenarioView0_0"));
    EXPECT_EQ(Text(LoLoadScenarioProgression::COMPLETED_BY), "");
    EXPECT_EQ(Text(LoLoadScenarioProgression::COMPANY_VALUE), "");
}

// A scale change reopens the page with its set; the park stays undrawn behind the new page even
// though the old one is deleted after it was made. The page claims the points inside its panel.
TEST_F(ScenarioPicker, AScaleChangeReopensThePageWithItsSet) {
    Use({"Sandbox Meadow.sea"});
    Small(false, "Paddock Fields.sc6", "Paddock Fields", 2);
    Scan();
    LoLoadScenarioProgression* picker = Open(2);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->HitTest(Centre(picker->GetWidget(LoLoadScenarioProgression::PANEL))));
    EXPECT_FALSE(picker->HitTest(MthVector2{-10.0f, -10.0f}));
    Hud()->ApplyUIScale(SCREEN_WIDTH, SCREEN_HEIGHT);
    Frames(2);
    picker = Picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_LOAD_SCENARIO_PROGRESSION), 1);
    EXPECT_EQ(picker->GetScenarioSet(), 2);
    EXPECT_EQ(Labels(), std::vector<std::string>{"Paddock Fields"});
    EXPECT_FALSE(App()->IsWorldDrawEnabled());
    picker->CloseNow();
    Frames(2);
    EXPECT_TRUE(App()->IsWorldDrawEnabled());
}

// A scenario's objective reads as the game words it, its figures (guests, the date, money in the
// player's currency, as UTF-8) filled in, for each kind of objective the build's scenarios set.
TEST_F(ScenarioPicker, TheObjectiveReadsInTheGamesWordsWithItsFigures) {
    const struct {
        const char* m_File;
        std::string m_Objective;
    } cases[] = {
        {"Amber Fair.sea",
         "Have at least 750 guests in the park by the end of October, Year 2, with a park rating of 600 or more"},
        {"Saffron Springs.sea", "By the end of October, Year 3, make the park worth at least " + POUND + "17,000"},
        {"Glen Crossing.sea", "Earn at least " + POUND + "6,000 a month from ride tickets"},
        {"Larch Point.sea", "Pay off the loan and make the park worth at least " + POUND + "46,000"},
        {"Moss Fields.sea", "Earn at least " + POUND + "670 a month from food, drink and shop sales"},
    };
    std::vector<std::string> files;
    for (const auto& c : cases)
        files.push_back(c.m_File);
    ASSERT_NO_FATAL_FAILURE(UseBuilt(files));
    Scan();  // each a group to itself: the empty groups count as full, so every one is unlocked
    LoLoadScenarioProgression* picker = Open(0);
    ASSERT_NE(picker, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_File);
        const ScenarioListEntry* e = nullptr;
        for (int n = 0; n < scenario_list_count() && e == nullptr; ++n)
            if (std::string(scenario_list_entry(n)->m_FileName) == c.m_File)
                e = scenario_list_entry(n);
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->m_Unlocked);
        picker->ShowScenario(e->m_Group, e->m_IndexInGroup);
        Frames(1);
        EXPECT_STREQ(picker->GetSelectedFile(), c.m_File);
        EXPECT_EQ(Text(LoLoadScenarioProgression::OBJECTIVE_TEXT), c.m_Objective);
    }
}
