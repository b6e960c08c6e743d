// The editor as an author goes through it: from the front end into the scenario editor or the
// track designer, the stage bar and the stage screen opened, the object selection refused or
// taken, and the stages stepped forward and back.
#include <gtest/gtest.h>

#include <string>

#include "tests/hud/screens/editor/EditorHarness.h"

namespace {

using EditorFlow = EditorHarness;

TEST_F(EditorFlow, FromTheFrontEndThroughTheObjectStageToTheLandscapeAndBack) {
    EnterScenarioEditor();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(g_GameInterface->GetCurrentMode(), GAME_MODE_SCENARIO_EDITOR);
    EXPECT_EQ(Front(), nullptr);
    EXPECT_EQ(g_HudEditor, Editor());
    EXPECT_EQ(Editor()->GetStage(), HudEditor::STAGE_OBJECT_SELECTION);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_EDITOR_MAIN01), 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_EDITOR_OBJECT), 1);
    EXPECT_NE(Editor()->GetViewInput(), nullptr);

    // A ride ticked in the object window (its rides tab, the fixture's only type of two), the
    // types with one object each through the session; then the stage bar's arrow.
    ASSERT_TRUE(Tap("EditorObjectListButton0"));
    EXPECT_TRUE(Record().m_Accepted);
    EXPECT_EQ(Record().m_TabSelectedCount[OBJECT_TYPE_RIDE], 1);
    for (const char* id : {PATH, ENTRANCE, WATER})
        EXPECT_TRUE(Select(id)) << id;
    ASSERT_TRUE(Tap("EditObjectNext"));
    Frames(2);
    EXPECT_EQ(Editor()->GetStage(), HudEditor::STAGE_LANDSCAPE);
    EXPECT_TRUE(Open(LAYOUT_EDITOR_LANDSCAPE));
    EXPECT_FALSE(Open(LAYOUT_EDITOR_OBJECT));
    EXPECT_TRUE(Open(LAYOUT_EDITOR_MAIN01));

    ASSERT_TRUE(Tap("EditLandscapeBack"));
    Frames(2);
    EXPECT_EQ(Editor()->GetStage(), HudEditor::STAGE_OBJECT_SELECTION);
    EXPECT_TRUE(Open(LAYOUT_EDITOR_OBJECT));
    EXPECT_FALSE(Open(LAYOUT_EDITOR_LANDSCAPE));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_EDITOR_MAIN01), 1);
}

TEST_F(EditorFlow, ARefusedSelectionKeepsTheObjectScreenAndWarnsWithTheGamesText) {
    EnterScenarioEditor();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Select(RIDE));  // a ride, but no footpath
    ASSERT_TRUE(Tap("EditObjectNext"));
    EXPECT_EQ(Editor()->GetStage(), HudEditor::STAGE_OBJECT_SELECTION);
    ASSERT_FALSE(Record().m_Accepted);
    const std::string refusal = Record().m_RefusalText;
    EXPECT_FALSE(refusal.empty());
    EXPECT_TRUE(Open(LAYOUT_EDITOR_OBJECT));
    EXPECT_TRUE(Open(LAYOUT_WARNING));
    EXPECT_EQ(Logs().Count("HudManager: warning (2.0 s): " + refusal), 1);
}

TEST_F(EditorFlow, TheTrackDesignerStartsAtItsDesignStageWithItsBar) {
    EnterTrackDesigner();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Kind(), STATUS_TRACK_DESIGNER);
    EXPECT_EQ(g_GameInterface->GetCurrentMode(), GAME_MODE_TRACK_DESIGNER);
    EXPECT_EQ(Record().m_Stage, EDITOR_STAGE_TRACK_DESIGNER);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_EDITOR_MAIN01), 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_EDITOR_TRACK_DESIGNER), 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_EDITOR_OBJECT), 0);
}

}  // namespace
