// The landscape stage as an author goes through it: from the object stage into the landscape,
// where the bar and the park map open; the tools taken up from the bar one after the other;
// and on to the next stage, which takes the bar and the map away, and back, which brings both.
#include <gtest/gtest.h>

#include "game/core/editor.h"
#include "tests/hud/screens/editor/EditorBarHarness.h"

namespace {

using EditorLandscapeFlow = EditorBarHarness;

TEST_F(EditorLandscapeFlow, TheStageBringsItsBarAndTheMapAndTheNextStageTakesThemAway) {
    EnterScenarioEditor();
    ASSERT_FALSE(HasFatalFailure());
    TouchMode();
    SelectRequiredObjects();
    Editor()->NextStage();
    Settle();
    ASSERT_EQ(Record().m_Stage, EDITOR_STAGE_LANDSCAPE);
    ASSERT_TRUE(Open(LAYOUT_EDITOR_LANDSCAPE));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 1);

    // Closed by the author, the map stays closed while the stage lasts.
    Layouts()->CloseLayoutsOfType(LAYOUT_MAP);
    Wait(1.0f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 0);

    // The tools one after the other, each ending the one before.
    ASSERT_TRUE(Tap("Main02Path"));
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_PATH);
    EXPECT_NE(Editor()->GetPathTool(), nullptr);
    ASSERT_TRUE(Tap("Main02Scenery"));
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_SCENERY);
    EXPECT_EQ(Editor()->GetPathTool(), nullptr);
    EXPECT_NE(Editor()->GetSceneryTool(), nullptr);
    ASSERT_TRUE(Tap("Main02Terraform"));
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_TERRAFORM);
    EXPECT_EQ(Editor()->GetSceneryTool(), nullptr);
    EXPECT_TRUE(Open(LAYOUT_TERRAFORM));
    ASSERT_TRUE(Tap("Main01Map"));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 1);

    // On to the next stage (the park's set-up checks left to the controller's own tests).
    GoToStage(EDITOR_STAGE_INVENTIONS);
    Settle();
    ASSERT_EQ(Record().m_Stage, EDITOR_STAGE_INVENTIONS);
    EXPECT_FALSE(Open(LAYOUT_EDITOR_LANDSCAPE));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 0);
    EXPECT_FALSE(Open(LAYOUT_TERRAFORM));
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_NONE);

    // Back again: a new bar opens the map once more.
    GoToStage(EDITOR_STAGE_LANDSCAPE);
    Settle();
    ASSERT_EQ(Record().m_Stage, EDITOR_STAGE_LANDSCAPE);
    EXPECT_TRUE(Open(LAYOUT_EDITOR_LANDSCAPE));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 1);
}

}  // namespace
