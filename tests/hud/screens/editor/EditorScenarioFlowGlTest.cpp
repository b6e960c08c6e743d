// A scenario made to its end: in the scenario editor the objective "guests by a date" gets its
// guests and year and the scenario its names, the next stage is the save, the scenario is saved
// as "My Park", the editor quits to the front end, and the scenario picker's other-scenarios
// mode lists "My Park" with its objective.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "game/files/park_file.h"
#include "game/files/park_file_info.h"
#include "game/map/plugin.h"
#include "game/map/research.h"
#include "game/map/ride_selector.h"
#include "gui/GUIText.h"
#include "hud/HudFrontend.h"
#include "hud/screens/editor/LoEditorSaveLandscape.h"
#include "hud/screens/frontend/LoLoadScenarioProgression.h"
#include "tests/hud/screens/editor/EditorSaveHarness.h"

namespace {

class EditorScenarioFlow : public EditorSaveHarness {
protected:
    EditorScenarioFlow() { UseRegisteredScreen(LAYOUT_LOAD_SCENARIO_PROGRESSION); }

    LoLoadScenarioProgression* Picker() const {
        auto* picker = static_cast<LoLoadScenarioProgression*>(FindLayout(LAYOUT_LOAD_SCENARIO_PROGRESSION));
        return picker != nullptr && !picker->IsFinished() ? picker : nullptr;
    }
    std::string PickerText(int slot) const {
        const GUIText* text = GUIText::FromObject(Picker()->GetWidget(slot));
        return text != nullptr ? text->GetText() : "<none>";
    }
    // The stage bar's next arrow, as the author moves on.
    void Next() {
        ASSERT_TRUE(Tap("EditObjectiveNext"));
        Frames(2);
    }
};

TEST_F(EditorScenarioFlow, AScenarioMadeToItsEndIsListedInThePickerWithItsObjective) {
    ASSERT_NO_FATAL_FAILURE(EnterScenarioEditor());
    PointerMode(false);
    SeparateShippedFiles();
    GameFiles();
    ASSERT_NO_FATAL_FAILURE(OpenObjectiveStage());

    // The objective: guests by a date, 1,500 guests by the end of year 3.
    ASSERT_NO_FATAL_FAILURE(ChooseObjective(1));
    while (Record().m_ObjectiveValueA.m_Current < 1500)
        ASSERT_TRUE(Tap("EdtObjectiveGuestsPlus"));
    EXPECT_EQ(Text(Objective()->GetRowValue(LoEditorObjective::ROW_GUESTS)), "1,500");
    while (Record().m_ObjectiveDate.m_Current > 3)
        ASSERT_TRUE(Tap("EdtObjectiveDateMinus"));
    EXPECT_EQ(Record().m_ObjectiveDate.m_Current, 3);
    // The names.
    ASSERT_TRUE(Tap("EdtObjectiveParkName"));
    Type("EditorObjectiveParkName", "My Park");
    Frames(1);
    ASSERT_TRUE(Tap("EdtObjectiveScenarioName"));
    Type("EditorObjectiveScenarioName", "My Park");
    Frames(1);
    EXPECT_STREQ(Record().m_ParkName, "My Park");
    EXPECT_STREQ(Record().m_ScenarioName, "My Park");
    Layouts()->CloseLayoutsOfType(LAYOUT_KEYBOARD);
    Frames(1);

    // Stage 5: the save window in its scenario mode.
    ASSERT_NO_FATAL_FAILURE(Next());
    EXPECT_EQ(Record().m_Stage, uint32_t(EDITOR_STAGE_SAVE));
    EXPECT_FALSE(Open(LAYOUT_EDITOR_OBJECTIVE));
    auto* save = static_cast<LoEditorSaveLandscape*>(SaveWindow(LAYOUT_EDITOR_SAVE_LANDSCAPE));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->GetMode(), LoEditorSaveLandscape::MODE_SCENARIO);
    Type("LandscapeChangeName", "My Park");
    Frames(1);
    ASSERT_TRUE(Tap("SaveLandscapeSave"));
    EXPECT_EQ(Question(), "");

    // Saved, and the editor quits to the front end (whose title park is the harness's).
    ASSERT_TRUE(RunUntil([this] { return Editor() == nullptr || Editor()->IsQuitting(); }, 600)) << "status " << Kind();
    ScriptedFiles();
    ASSERT_TRUE(RunUntil([this] { return Front() != nullptr && Kind() == GAME_STATUS_PLAYING_FIRST; }, 600))
        << "status " << Kind();
    EXPECT_EQ(Editor(), nullptr);
    ASSERT_TRUE(Exists("My Park.sc6"));
    ASSERT_TRUE(scenario_file_read_info("My Park.sc6", FILER_PATH_DOCUMENTS));
    EXPECT_EQ(park_file_info().m_Stage, 0xFF);
    EXPECT_EQ(park_file_info().m_ObjectiveType, 1);
    EXPECT_EQ(park_file_info().m_ObjectiveGuests, 1500);
    EXPECT_EQ(park_file_info().m_ObjectiveYears, 3);

    // Listed in the picker's other-scenarios mode, with its objective.
    Front()->OpenScenarioPicker(0);
    Frames(2);
    ASSERT_NE(Picker(), nullptr);
    if (Picker()->GetListMode() != LoLoadScenarioProgression::MODE_OTHER) {
        ASSERT_TRUE(Tap("ScenarioPickerOther"));
    }
    ASSERT_EQ(Picker()->GetListMode(), LoLoadScenarioProgression::MODE_OTHER);
    EXPECT_STREQ(Picker()->GetSelectedFile(), "My Park.sc6");
    EXPECT_EQ(Picker()->GetSelectedLocation(), FILER_PATH_DOCUMENTS);
    EXPECT_EQ(PickerText(LoLoadScenarioProgression::NAME_TEXT), "My Park");
    const ScenarioListEntry* entry = nullptr;
    for (const ScenarioListEntry* e = m_Session->GetScenarioFileList(); e != nullptr; e = e->m_SortedNext)
        if (std::string(e->m_FileName) == "My Park.sc6")
            entry = e;
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(std::string(entry->m_ObjectiveText), "");
    EXPECT_EQ(PickerText(LoLoadScenarioProgression::OBJECTIVE_TEXT), entry->m_ObjectiveText);
}

// The author names only the file: the scenario is listed under that name, not under a name the
// title park left behind.
TEST_F(EditorScenarioFlow, AScenarioNamedOnlyInTheSaveWindowIsListedUnderThatName) {
    ASSERT_NO_FATAL_FAILURE(EnterScenarioEditor());
    PointerMode(false);
    SeparateShippedFiles();
    GameFiles();
    ASSERT_NO_FATAL_FAILURE(OpenObjectiveStage());
    // Not a name the title park left in the park's state.
    EXPECT_STREQ(Record().m_ScenarioName, "New Scenario");
    ASSERT_NO_FATAL_FAILURE(Next());
    ASSERT_EQ(Record().m_Stage, uint32_t(EDITOR_STAGE_SAVE));
    Type("LandscapeChangeName", "Track Test");
    Frames(1);
    ASSERT_TRUE(Tap("SaveLandscapeSave"));
    ASSERT_TRUE(RunUntil([this] { return Editor() == nullptr || Editor()->IsQuitting(); }, 600)) << "status " << Kind();
    ScriptedFiles();
    ASSERT_TRUE(RunUntil([this] { return Front() != nullptr && Kind() == GAME_STATUS_PLAYING_FIRST; }, 600))
        << "status " << Kind();
    ASSERT_TRUE(Exists("Track Test.sc6"));
    const ScenarioListEntry* entry = nullptr;
    for (const ScenarioListEntry* e = m_Session->GetScenarioFileList(); e != nullptr; e = e->m_SortedNext)
        if (std::string(e->m_FileName) == "Track Test.sc6")
            entry = e;
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->m_DisplayName, "Track Test");
}

// The objects chosen in the editor are the scenario's: the second ride picked, moved to the
// inventions the park starts with, saved and played, is offered from the start.
TEST_F(EditorScenarioFlow, ARideMadeAvailableFromTheStartIsOfferedWhenTheScenarioIsPlayed) {
    ASSERT_NO_FATAL_FAILURE(EnterScenarioEditor());
    PointerMode(false);
    // The objects are read from the application's own folder: it stays where they are.
    GameFiles();
    for (const char* id : {PATH, OTHER_RIDE, ENTRANCE, WATER})
        ASSERT_TRUE(Select(id)) << id;
    Editor()->NextStage();
    Frames(2);
    ASSERT_EQ(Editor()->GetStage(), HudEditor::STAGE_LANDSCAPE) << Record().m_RefusalText;
    int slot = -1;
    ASSERT_TRUE(plugin_find_loaded(plugin_list_entry(Object(OTHER_RIDE))->m_Header, nullptr, &slot));
    GoToStage(EDITOR_STAGE_INVENTIONS);
    // Among the inventions the park starts with, whatever the selection's chance made of it.
    const uint32_t item = 0x10000u | uint32_t(slot);
    int at = -1;
    for (int i = 0; i < RESEARCH_LIST_ENTRIES && research_list_item(i) != RESEARCH_ITEM_END_OF_LIST; ++i)
        if ((uint32_t(research_list_item(i)) & 0xFFFFFFu) == item)
            at = i;
    ASSERT_GE(at, 0);
    const int divider = research_list_find_marker(RESEARCH_ITEM_DIVIDER);
    if (at > divider)
        Editor()->SetStateRecord(m_Session->MoveInvention(at, divider));
    ASSERT_LT(research_list_find_marker(RESEARCH_ITEM_DIVIDER),
              research_list_find_marker(RESEARCH_ITEM_END_OF_RESEARCH));
    Editor()->NextStage();  // the inventions left as the author leaves them
    Frames(2);
    ASSERT_EQ(Editor()->GetStage(), HudEditor::STAGE_OPTIONS);
    ASSERT_NO_FATAL_FAILURE(OpenObjectiveStage());
    ASSERT_NO_FATAL_FAILURE(Next());
    ASSERT_EQ(Record().m_Stage, uint32_t(EDITOR_STAGE_SAVE));
    Type("LandscapeChangeName", "Rides Test");
    Frames(1);
    ASSERT_TRUE(Tap("SaveLandscapeSave"));
    ASSERT_TRUE(RunUntil([this] { return Editor() == nullptr || Editor()->IsQuitting(); }, 600)) << "status " << Kind();
    ScriptedFiles();  // the harness's title park
    ASSERT_TRUE(RunUntil([this] { return Front() != nullptr && Kind() == GAME_STATUS_PLAYING_FIRST; }, 600))
        << "status " << Kind();
    ASSERT_TRUE(Exists("Rides Test.sc6"));

    // Played.
    GameFiles();
    Front()->RequestStartScenario("Rides Test.sc6", FILER_PATH_DOCUMENTS);
    ASSERT_TRUE(RunUntil([this] { return Kind() == GAME_STATUS_PLAYING_FIRST + 1; }, 900)) << "status " << Kind();
    int played = -1;
    ASSERT_TRUE(plugin_find_loaded(plugin_list_entry(Object(OTHER_RIDE))->m_Header, nullptr, &played));
    EXPECT_TRUE(research_ride_type_is_invented(0));
    EXPECT_TRUE(research_ride_object_is_invented(played));
    const RideSelectorTabs* tabs = m_Session->GetRideSelectorGroups();
    int offered = 0;
    for (const RideSelectorTab& tab : tabs->m_Tabs)
        offered += tab.m_EntryCount;
    EXPECT_GE(offered, 1);
}

// The game's own rides of three kinds chosen (beside the default set's), every ride left to be
// invented but the vintage cars, moved to the inventions the park starts with, the scenario
// saved and played: the vintage cars are offered from the start, and nothing else yet.
TEST_F(EditorScenarioFlow, TheGamesOwnRidesChosenInTheEditorAreTheScenarios) {
    m_ShippedObjects = {"vcar1.pob", "rapids1.pob", "stall31.pob", "twist1.pob", "tlt1.pob", "atm1.pob"};
    ASSERT_NO_FATAL_FAILURE(EnterScenarioEditor());
    PointerMode(false);
    GameFiles();
    const auto listed = [](const char* identifier) {
        for (int i = 0; i < plugin_list_count(); ++i)
            if (std::string(plugin_list_entry(i)->m_Header.m_Identifier, 8).rfind(identifier, 0) == 0)
                return i;
        return -1;
    };
    for (const char* id : {PATH, ENTRANCE, WATER})
        ASSERT_TRUE(Select(id)) << id;
    for (const char* id : {"VCAR1", "RAPIDS1", "STALL31"}) {
        const int index = listed(id);
        ASSERT_GE(index, 0) << id;
        const EditorStateRecord* record = m_Session->ToggleObjectSelection(index);
        Editor()->SetStateRecord(record);
        ASSERT_NE(record->m_Accepted, 0) << id;
    }
    Editor()->NextStage();
    Frames(2);
    ASSERT_EQ(Editor()->GetStage(), HudEditor::STAGE_LANDSCAPE) << Record().m_RefusalText;
    int vintage = -1;
    ASSERT_TRUE(plugin_find_loaded(plugin_list_entry(listed("VCAR1"))->m_Header, nullptr, &vintage));
    GoToStage(EDITOR_STAGE_INVENTIONS);
    // Every chosen ride starts among those invented during the game, then the vintage cars move up.
    const auto position = [](uint32_t slot) {
        for (int i = 0; i < RESEARCH_LIST_ENTRIES && research_list_item(i) != RESEARCH_ITEM_END_OF_LIST; ++i)
            if (research_item_is_ride(uint32_t(research_list_item(i))) &&
                research_item_object_slot(uint32_t(research_list_item(i))) == int(slot))
                return i;
        return -1;
    };
    for (int i = 0; i < RESEARCH_LIST_ENTRIES && research_list_item(i) != RESEARCH_ITEM_END_OF_LIST; ++i) {
        const int divider = research_list_find_marker(RESEARCH_ITEM_DIVIDER);
        const uint32_t item = uint32_t(research_list_item(i));
        if (i < divider && !research_item_is_marker(int32_t(item)) && research_item_is_ride(item)) {
            Editor()->SetStateRecord(
                m_Session->MoveInvention(i, research_list_find_marker(RESEARCH_ITEM_END_OF_RESEARCH)));
            i = -1;
        }
    }
    ASSERT_GE(position(uint32_t(vintage)), 0);
    Editor()->SetStateRecord(
        m_Session->MoveInvention(position(uint32_t(vintage)), research_list_find_marker(RESEARCH_ITEM_DIVIDER)));
    ASSERT_LT(position(uint32_t(vintage)), research_list_find_marker(RESEARCH_ITEM_DIVIDER));
    Editor()->NextStage();
    Frames(2);
    ASSERT_EQ(Editor()->GetStage(), HudEditor::STAGE_OPTIONS);
    ASSERT_NO_FATAL_FAILURE(OpenObjectiveStage());
    ASSERT_NO_FATAL_FAILURE(Next());
    ASSERT_EQ(Record().m_Stage, uint32_t(EDITOR_STAGE_SAVE));
    Type("LandscapeChangeName", "Three Rides");
    Frames(1);
    ASSERT_TRUE(Tap("SaveLandscapeSave"));
    ASSERT_TRUE(RunUntil([this] { return Editor() == nullptr || Editor()->IsQuitting(); }, 600)) << "status " << Kind();
    ScriptedFiles();
    ASSERT_TRUE(RunUntil([this] { return Front() != nullptr && Kind() == GAME_STATUS_PLAYING_FIRST; }, 600))
        << "status " << Kind();
    ASSERT_TRUE(Exists("Three Rides.sc6"));

    GameFiles();
    Front()->RequestStartScenario("Three Rides.sc6", FILER_PATH_DOCUMENTS);
    ASSERT_TRUE(RunUntil([this] { return Kind() == GAME_STATUS_PLAYING_FIRST + 1; }, 900)) << "status " << Kind();
    std::vector<int> offered;
    const RideSelectorTabs* tabs = m_Session->GetRideSelectorGroups();
    for (const RideSelectorTab& tab : tabs->m_Tabs)
        for (int i = 0; i < tab.m_EntryCount; ++i)
            offered.push_back(tab.m_Entries[i].m_RideType);
    EXPECT_EQ(offered, std::vector<int>{11});
}

}  // namespace
