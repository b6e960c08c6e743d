// The editor as an author goes through it: from the front end into the scenario editor or the
// track designer, through the stages with their screens, and back.
#include <gtest/gtest.h>

#include "tests/hud/screens/editor/EditorHarness.h"

namespace {

using EditorFlow = EditorHarness;

TEST_F(EditorFlow, TheFrontEndOpensTheScenarioEditorAndTheTrackDesigner) {
    EnterScenarioEditor();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Kind(), STATUS_SCENARIO_EDITOR);
    EXPECT_EQ(g_GameInterface->GetCurrentMode(), GAME_MODE_SCENARIO_EDITOR);
    EXPECT_EQ(Front(), nullptr);
    EXPECT_EQ(g_HudEditor, Editor());
    EXPECT_EQ(Record().m_Stage, EDITOR_STAGE_OBJECT_SELECTION);
    EXPECT_GE(Object(RIDE), 0);
    EXPECT_FALSE(m_Session->EditorNextStage()->m_Accepted);
    SelectRequiredObjects();
    EXPECT_TRUE(m_Session->EditorNextStage()->m_Accepted);
    EXPECT_EQ(Record().m_Stage, EDITOR_STAGE_LANDSCAPE);
}

TEST_F(EditorFlow, TheTrackDesignerStartsAtItsDesignStage) {
    EnterTrackDesigner();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Kind(), STATUS_TRACK_DESIGNER);
    EXPECT_EQ(g_GameInterface->GetCurrentMode(), GAME_MODE_TRACK_DESIGNER);
    EXPECT_EQ(Record().m_Stage, EDITOR_STAGE_TRACK_DESIGNER);
}

}  // namespace
