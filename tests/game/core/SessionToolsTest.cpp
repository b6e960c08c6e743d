/*
 * Drives the session's tool methods through begin, act and end, and checks the records they return
 * together with the tool flags and the interaction mode. Where a test depends on what a command
 * costs or answers, a GameCommandIssuerGuard puts one of the issuers below in place of the game's.
 * The issuers take their answers from file statics or leave what they saw there. Those statics
 * outlive a test, so a test that relies on one sets it first.
 */
#include <gtest/gtest.h>

#include "game/core/game_command.h"
#include "game/core/locator_types.h"
#include "tests/game/rides/TrackTestSupport.h"
#include "tests/support/GameSessionTestSupport.h"

namespace {

using SessionTools = GameSessionTest;

int32_t s_Answer = 0;
// Gives the same answer to every command. The error text is set just on failure, which is how "Not
// allowed" comes to be in the records that the tests read.
int32_t answering_issuer(int, int32_t, int32_t, uint32_t, int32_t, int32_t, int32_t, int32_t, int32_t*, int32_t*) {
    if (s_Answer == GAME_COMMAND_FAILURE)
        game_command_set_error_text("Not allowed");
    return s_Answer;
}

}  // namespace

TEST_F(SessionTools, ClearSceneryAreaSizesAreKeptWithinOneToFive) {
    m_Session->BeginClearSceneryTool();
    // Each pair is the size asked for and the size kept: 0 is raised to 1, 9 is lowered to 5, and
    // 1 to 5 pass unchanged.
    const int sizes[][2] = {{0, 1}, {1, 1}, {3, 3}, {5, 5}, {9, 5}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s[0]);
        m_Session->SetClearSceneryArea(10, 10, s[0]);
        EXPECT_EQ(m_Session->GetClearScenerySize(), s[1]);
    }
    m_Session->EndClearSceneryTool();
    EXPECT_EQ(m_Session->GetClearSceneryRecord().m_Head.m_Code, TOOL_ERROR_IDLE);
}

TEST_F(SessionTools, ACostPreviewWhilePausedLeavesTheGamePaused) {
    // The pause is set before the tool begins, so the preview has a paused state to bring back.
    Interface().SetPaused(true);
    m_Session->BeginClearSceneryTool();
    EXPECT_EQ(m_Session->SetClearSceneryArea(10, 10, 2).m_Head.m_Code, TOOL_RESULT_CLEAR_PREVIEW);
    EXPECT_TRUE(Interface().IsPaused());
}

TEST_F(SessionTools, DestroyGivesSevenWithTheCostOrMinusFifteenWithTheError) {
    GameCommandIssuerGuard guard(answering_issuer);
    Locator ride{};
    // The id holds the locator kind in its low byte and the index above it, so adding 256 * 2
    // names ride 2.
    ride.m_Id = LOCATOR_KIND_RIDE + 256 * 2;
    s_Answer = 500;
    // The result comes back by reference, so its fields are checked before the next call to the
    // same method.
    const ToolResult& done = m_Session->DestroyLocatedObject(ride, 0);
    EXPECT_EQ(done.m_Code, TOOL_RESULT_REMOVED);
    EXPECT_EQ(done.m_Cost, 500);
    s_Answer = GAME_COMMAND_FAILURE;
    const ToolResult& refused = m_Session->DestroyLocatedObject(ride, 0);
    EXPECT_EQ(refused.m_Code, TOOL_ERROR_REMOVAL_FAILED);
    // A refusal reports cost 0, not the failure value or the 500 of the removal before it.
    EXPECT_EQ(refused.m_Cost, 0);
    EXPECT_EQ(refused.m_MessageId, TOOL_ERROR_GAME_TEXT);
    EXPECT_STREQ(refused.m_Message, "Not allowed");
}

TEST_F(SessionTools, NearestStaffWithNobodyIsNull) { EXPECT_EQ(m_Session->FindNearestStaff(0, 100, 100), nullptr); }

TEST_F(SessionTools, ABuyToolStartsFromAClearedRecord) {
    m_Session->BeginBuyLandTool();
    EXPECT_EQ(m_Session->GetBuyRecord().m_Result.m_Code, TOOL_RESULT_BUY);
    EXPECT_EQ(m_Session->GetBuyRecord().m_Result.m_Text[0], 0);
    EXPECT_EQ(m_Session->GetToolFlags().m_BuyLand, 1);
    m_Session->EndBuyLandTool();
    EXPECT_EQ(m_Session->GetToolFlags().m_BuyLand, 0);
}

namespace {
int32_t s_Paused = -1;
// Notes whether the game was paused at the moment a command ran; -1 in s_Paused means that none
// has run since it was set. The surface style command costs 30 and every other command 100, so a
// sum shows which commands were issued.
int32_t costing_issuer(int command, int32_t, int32_t, uint32_t, int32_t, int32_t, int32_t, int32_t, int32_t*,
                       int32_t*) {
    s_Paused = g_GameInterface->IsPaused() ? 1 : 0;
    return command == GAME_COMMAND_SET_SURFACE_STYLE_AREA ? 30 : 100;
}
}  // namespace

TEST_F(SessionTools, RaisingWithAStyleChargesOneCombinedCost) {
    GameCommandIssuerGuard guard(costing_issuer);
    m_Session->BeginLandTool();
    m_Session->SetTerraformToolPosition(10, 10, 1, 0, 0);
    m_Session->SetTerraformSurfaceEnabled(1);
    // Raising issues a height change for 100 and a style change for 30, and the record carries the
    // sum, 130. With the surface switched off, the lowering below costs 100 alone.
    const TerraformRecord& r = m_Session->RaiseTerraform();
    EXPECT_EQ(r.m_Head.m_Code, TOOL_RESULT_DONE);
    EXPECT_EQ(r.m_Head.m_Cost, 130);
    m_Session->SetTerraformSurfaceEnabled(0);
    EXPECT_EQ(m_Session->LowerTerraform().m_Head.m_Cost, 100);
    m_Session->EndTerraformTool();
}

TEST_F(SessionTools, TheTerraformPreviewRunsUnpausedAndLeavesTheGamePaused) {
    GameCommandIssuerGuard guard(costing_issuer);
    Interface().SetPaused(true);
    m_Session->BeginLandTool();
    // Set after the tool has begun, so that a value other than -1 must come from the preview's own
    // command.
    s_Paused = -1;
    EXPECT_EQ(m_Session->SetTerraformToolPosition(10, 10, 2, 0, 1).m_Head.m_Code, TOOL_RESULT_TERRAFORM_PREVIEW);
    // 0 means that the command ran with the pause lifted; the next check sees the pause back in
    // place.
    EXPECT_EQ(s_Paused, 0);
    EXPECT_TRUE(Interface().IsPaused());
}

TEST_F(SessionTools, EditorToolsSetTheirFlagAndTheInputMode) {
    m_Session->BeginLandOwnershipTool();
    EXPECT_EQ(m_Session->GetToolFlags().m_LandOwnership, 1);
    EXPECT_EQ(Interface().GetInteractionMode(), 0x380);
    // Ending has to undo both effects of beginning: the flag and the input mode each return to 0.
    m_Session->EndLandOwnershipTool();
    EXPECT_EQ(m_Session->GetToolFlags().m_LandOwnership, 0);
    EXPECT_EQ(Interface().GetInteractionMode(), 0);
}

TEST_F(SessionTools, ThePathToolKeepsItsRecordFlagAndInputMode) {
    m_Session->BeginPathTool();
    EXPECT_EQ(m_Session->GetPathToolRecord().m_Kind, TOOL_RESULT_PATH_TOOL);
    EXPECT_EQ(m_Session->GetToolFlags().m_PathTool, 1);
    EXPECT_EQ(Interface().GetInteractionMode(), 0x80);
    m_Session->EndPathTool();
    EXPECT_EQ(m_Session->GetToolFlags().m_PathTool, 0);
    EXPECT_EQ(Interface().GetInteractionMode(), 0);
}

TEST_F(SessionTools, SceneryPlacementCodes) {
    GameCommandIssuerGuard guard(answering_issuer);
    m_Session->BeginSceneryTool();
    EXPECT_EQ(m_Session->GetSceneryRecord().m_Head.m_Code, TOOL_RESULT_GHOST_PLACED);
    struct Case {
        int32_t m_Answer;
        int m_GhostFlag;
        int32_t m_Code;
        uint8_t m_GhostPlaced;
    };
    // The first two cases differ in the ghost flag alone: the same answer of 40 gives a ghost or a
    // real placement. The ghost goes first, so the second case also shows m_GhostPlaced falling
    // from 1 back to 0.
    const Case cases[] = {
        {40, 1, TOOL_RESULT_GHOST_PLACED, 1},
        {40, 0, TOOL_RESULT_PLACED, 0},
        {GAME_COMMAND_FAILURE, 0, TOOL_ERROR_PLACEMENT_FAILED, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Code);
        s_Answer = c.m_Answer;
        const SceneryPlacementRecord& r = m_Session->PlaceScenery(320, 320, 16, 0, 0, 0, 0, 0, 0, c.m_GhostFlag);
        EXPECT_EQ(r.m_Head.m_Code, c.m_Code);
        EXPECT_EQ(r.m_GhostPlaced, c.m_GhostPlaced);
    }
    m_Session->EndSceneryTool();
    EXPECT_EQ(m_Session->GetToolFlags().m_Scenery, 0);
}

// ---- Ride construction ----

namespace {
int32_t s_NewRide = 0;
// Reports the ride id through res1 for the create command alone. The pointer is tested because a
// caller may pass none. Returning 0 means success at no cost.
int32_t creating_issuer(int command, int32_t, int32_t, uint32_t, int32_t, int32_t, int32_t, int32_t, int32_t* res1,
                        int32_t*) {
    if (command == GAME_COMMAND_CREATE_RIDE && res1)
        *res1 = s_NewRide;
    return 0;
}
}  // namespace

TEST_F(SessionTools, AFailedCreateRideLeavesConstructionActiveUntilEnded) {
    GameCommandIssuerGuard guard(answering_issuer);
    s_Answer = GAME_COMMAND_FAILURE;
    const RideConstructionState& r = m_Session->CreateRide(0, 0, 0, 0);
    EXPECT_EQ(r.m_Result, RIDE_CONSTRUCTION_RESULT_NOTHING);
    EXPECT_EQ(r.m_Ride, RIDE_CONSTRUCTION_NO_RIDE);
    EXPECT_EQ(r.m_MessageId, TOOL_ERROR_GAME_TEXT);
    EXPECT_STREQ(r.m_MessageText, "Not allowed");
    EXPECT_EQ(m_Session->GetToolFlags().m_RideConstruction, 1);
    // Ending is needed even though no ride was made, because the failed creation leaves the flag
    // set.
    m_Session->EndRideConstruction();
    EXPECT_EQ(m_Session->GetToolFlags().m_RideConstruction, 0);
    EXPECT_EQ(Interface().GetInteractionMode(), 0);
}

TEST_F(SessionTools, BeginningWhileBuildingGivesMinus18AndKeepsTheConstruction) {
    // The issuer hands back an id and builds nothing, so the ride is added beforehand under the id
    // that it will report.
    track_test_add_ride(TRACK_TEST_RIDE, 0);
    s_NewRide = TRACK_TEST_RIDE;
    GameCommandIssuerGuard guard(creating_issuer);
    EXPECT_EQ(m_Session->CreateRide(0, 0, 0, 0).m_Result, RIDE_CONSTRUCTION_RESULT_DONE);
    EXPECT_EQ(Interface().GetInteractionMode(), 0x80);
    ASSERT_EQ(m_Session->GetConstructionRide(), TRACK_TEST_RIDE);
    Locator other{};
    // Ride 5 differs from the one being built, so a takeover would show in GetConstructionRide.
    other.m_Id = LOCATOR_KIND_RIDE + 256 * 5;
    EXPECT_EQ(m_Session->BeginRideConstruction(other).m_Result, RIDE_CONSTRUCTION_RESULT_NOTHING);
    EXPECT_EQ(m_Session->GetToolFlags().m_RideConstruction, 1);
    EXPECT_EQ(m_Session->GetConstructionRide(), TRACK_TEST_RIDE);
    // No reference tile yet: no ride locator.
    EXPECT_EQ(locator_kind(m_Session->GetConstructionRideLocator()), 0xFF);
    // The window's title names the ride being built.
    const RideConstructionTitle& title = m_Session->GetRideConstructionTitle();
    EXPECT_EQ(title.m_Ride, TRACK_TEST_RIDE);
    EXPECT_NE(title.m_Name[0], 0);
    m_Session->EndRideConstruction();
    EXPECT_EQ(m_Session->GetRideConstructionTitle().m_Ride, RIDE_CONSTRUCTION_NO_RIDE);
    EXPECT_EQ(m_Session->GetRideConstructionTitle().m_Name[0], 0);
    EXPECT_EQ(m_Session->GetConstructionRide(), RIDE_CONSTRUCTION_NO_RIDE);
    EXPECT_EQ(m_Session->GetToolFlags().m_RideConstruction, 0);
}

// The patrol tool holds the input mode while it is open and edits one member's area; the
// placement tool's end is a no-op unless it was begun.
TEST_F(SessionTools, ThePatrolAndDesignToolsKeepTheirInputMode) {
    m_Session->BeginStaffTypePatrolTool(1);
    EXPECT_EQ(Interface().GetInteractionMode(), 0x80);
    EXPECT_EQ(m_Session->GetToolFlags().m_Patrol, 1);
    m_Session->EndStaffPatrolTool();
    EXPECT_EQ(Interface().GetInteractionMode(), 0);
    EXPECT_EQ(m_Session->GetToolFlags().m_Patrol, 0);

    m_Session->EndTrackDesignTool();
    EXPECT_EQ(m_Session->GetToolFlags().m_DesignTool, 0);
    EXPECT_FALSE(m_Session->CheckScenarioFile(nullptr, 0));
}

// A design that cannot be loaded is named so; a free ride slot saves nothing.
TEST_F(SessionTools, AFailedDesignLoadAndSaveSayWhy) {
    const TrackDesignPreview& preview = m_Session->LoadTrackDesignPreview(5000, 0, 0);
    EXPECT_EQ(preview.m_Loaded, 0);
    EXPECT_STREQ(preview.m_Name, TRACK_DESIGN_FAILED_TO_LOAD);
    m_Session->SetTrackDesignSourceRide(RIDE_CONSTRUCTION_NO_RIDE);
    // Byte 0 of the result is 0 when nothing was saved, and the byte after it is then not 0.
    const uint8_t* result = m_Session->SaveTrackDesign(0, "none");
    EXPECT_EQ(result[0], 0);
    EXPECT_NE(result[1], 0);
}
