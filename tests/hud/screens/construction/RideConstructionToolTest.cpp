// The ride tool: the copy of the game's record, positioning taps, special-piece names and the
// end of the tool.
#include <cstring>

#include "game/core/locator_types.h"
#include "gui/GUIFrameView.h"
#include "tests/hud/screens/construction/RideConstructionHarness.h"

namespace {

// Drives the ride tool two ways and reads the outcome back through its getters. The tap and touch
// tests go through a played park and follow two separate states: whether the current touch may
// still count as a tap, and whether a piece has been positioned. The record tests fill a
// RideConstructionState by hand and pass it to CopyState, so no ride has to be built. The
// remaining tests close the tool and count the layouts left open. The tool must exist before a
// test uses Tool(), either through NewRide or through OpenRideTool.
class RideConstructionTool : public RideConstructionHarness {};

TEST_F(RideConstructionTool, ATapWhileNothingIsChosenDoesNothing) {
    PlayPark();
    NewRide(TRACK_TYPE);
    // The position is saved first because the ignored tap must leave the game's record as it was,
    // not just the tool's placed state.
    const int32_t x = Record().m_PositionX, y = Record().m_PositionY;
    Tool()->SetSelectorItem(-1);
    TapTile(FREE_X, FREE_Y);
    EXPECT_FALSE(Tool()->IsPlaced());
    EXPECT_EQ(Record().m_PositionX, x);
    EXPECT_EQ(Record().m_PositionY, y);
    EXPECT_FALSE(Enabled(W(RIDECONS_PLACE)));
    // Chosen again, the same tap positions the first piece.
    Tool()->SetSelectorItem(0);
    TapTile(FREE_X, FREE_Y);
    EXPECT_TRUE(Tool()->IsPlaced());
    EXPECT_TRUE(Enabled(W(RIDECONS_PLACE)));
}

TEST_F(RideConstructionTool, ASecondFingerKeepsTheTapCandidateAndADragClearsIt) {
    PlayPark();
    NewRide(TRACK_TYPE);
    const MthVector2 at = TilePoint(FREE_X, FREE_Y);
    const int first = Down(at);
    EXPECT_TRUE(Tool()->IsTapCandidate());
    // The second finger lands 100 units to the side and lifts first, so the first finger is still
    // down for the drag below.
    const int second = Down(MthVector2{at.x + 100.0f, at.y});
    EXPECT_TRUE(Tool()->IsTapCandidate());
    Up(second);
    EXPECT_TRUE(Tool()->IsTapCandidate());
    // Resets the placed state, so the last check depends only on what the first finger does from
    // here on.
    Tool()->ClearPlaced();
    // The HUD's threshold is tested per move step: a slow drag is still a tap.
    for (int i = 1; i <= 4; ++i)
        Move(first, MthVector2{at.x + 0.5f * float(i), at.y});
    EXPECT_TRUE(Tool()->IsTapCandidate());
    // The slow steps ended 2 units from the start, so this single step covers 38 units where each
    // earlier one covered 0.5.
    Move(first, MthVector2{at.x + 40.0f, at.y});
    EXPECT_FALSE(Tool()->IsTapCandidate());
    Up(first);
    EXPECT_FALSE(Tool()->IsPlaced());
}

// A touch begun on a tutorial hint is the hint's, even when the hint fades away before the
// finger lifts: the earlier tap's candidate, never cleared, positioned the piece under it.
TEST_F(RideConstructionTool, ATouchBegunOnAHintThatLeavesPositionsNothing) {
    PlayPark();
    NewRide(TRACK_TYPE);
    // A completed tap comes first, so that a candidate left over from it would show up as a placed
    // piece at the end.
    TapTile(FREE_X, FREE_Y);
    ASSERT_TRUE(Tool()->IsPlaced());
    Tool()->ClearPlaced();
    HudLayout* hint = nullptr;
    MthVector2 on{};
    // A fatal assertion inside a helper only leaves that helper; the wrapper stops the test too,
    // before an unset hint is used.
    ASSERT_NO_FATAL_FAILURE(OpenHint(&hint, &on));
    ASSERT_NO_FATAL_FAILURE(HoldWhileTheHintLeaves(hint, on));
    EXPECT_FALSE(Tool()->IsPlaced());
}

TEST_F(RideConstructionTool, DeletingTheToolClosesEveryRideBuildingScreen) {
    PlayPark();
    NewRide(TRACK_TYPE);
    // The construction window is missing here because NewRide has already opened it; the list
    // checked after closing includes it.
    for (int type : {LAYOUT_RIDE_SELECTOR, LAYOUT_RIDE_DESIGN, LAYOUT_RIDE_DESIGN_PLACE, LAYOUT_COLOUR_SELECTOR})
        ASSERT_NE(Layouts()->OpenLayout(type, false), nullptr) << type;
    Frames(1);
    g_HudGame->CloseRideTool();
    Frames(2);
    EXPECT_EQ(g_HudRide, nullptr);
    for (int type : {LAYOUT_RIDE_SELECTOR, LAYOUT_RIDE_DESIGN, LAYOUT_RIDE_DESIGN_PLACE, LAYOUT_RIDE_CONSTRUCTION,
                     LAYOUT_COLOUR_SELECTOR})
        EXPECT_EQ(CountLayoutsOfType(type), 0) << type;
    // The game's construction ended with the tool that owned it.
    EXPECT_EQ(m_Session->GetConstructionRide(), RIDE_CONSTRUCTION_NO_RIDE);
}

TEST_F(RideConstructionTool, TheRidesWindowReopensOnlyWhenItIsNotOpen) {
    PlayPark();
    for (bool windowOpen : {true, false}) {
        SCOPED_TRACE(windowOpen);
        NewRide(FLAT_TYPE);
        // The first round's ride stays on the map, so the second is placed 8 tiles further along
        // x.
        TapTile(FREE_X + (windowOpen ? 0 : 8), FREE_Y);
        TapSlot(RIDECONS_PLACE);
        const Locator locator = m_Session->GetConstructionRideLocator();
        ASSERT_EQ(locator_kind(locator), LOCATOR_KIND_RIDE);
        uint64_t subject = 0x5151;
        if (windowOpen) {
            HudLayout* window = HudGame::OpenRideInfoForObject(locator);
            ASSERT_NE(window, nullptr);
            // The window gets the same subject that is handed to the tool below; in the second
            // round no window carries it.
            window->SetSubject(subject);
        }
        // As a ride's window starts the construction of its ride.
        Tool()->OpenRideConstruction(Record(), true, subject);
        Frames(1);
        g_HudGame->CloseRideTool();
        Frames(2);
        // One window is right in both rounds: the open one is not doubled, and the missing one is
        // opened.
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_RIDE), 1);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_CONSTRUCTION), 0);
        // Without this the second round would start with a ride window already open.
        Layouts()->CloseLayoutsOfType(LAYOUT_INFO_RIDE);
        Frames(1);
    }
}

TEST_F(RideConstructionTool, ARefusedRecordStillUpdatesEveryCopiedField) {
    PlayPark();
    g_HudGame->OpenRideTool(false);
    ASSERT_NE(Tool(), nullptr);
    RideConstructionState s{};
    s.m_Result = RIDE_CONSTRUCTION_RESULT_NOTHING;
    s.m_Ride = 7;
    s.m_Cost = 1230;
    s.m_EffectCost = 450;
    s.m_LayoutKind = 2;
    s.m_Placing = 1;
    s.m_PlacingEntrance = 1;
    s.m_PlacingExit = 1;
    s.m_NoPiece = 1;
    s.m_SpecialListUsable = 1;
    s.m_BrakeSpeedButtons = 1;
    s.m_BoosterSpeedButtons = 1;
    s.m_LaunchSpeedButtons = 1;
    s.m_HelixButtons = 1;
    s.m_BothTurnGroups = 1;
    s.m_SpeedShown = 14;
    s.m_SeatRotationShown = -45;
    s.m_PositionX = 320;
    s.m_PositionY = 640;
    s.m_PositionZ = 112;
    // Each array gets a different code, so a copy that mixed them up would fail: 12 is only shown,
    // 13 only enabled, 14 only selected.
    s.m_Shown[12] = s.m_Enabled[13] = s.m_Selected[14] = 1;
    s.m_SpecialPieces.m_Count = 2;
    s.m_SpecialPieces.m_Selected = 1;
    std::strcpy(s.m_SpecialPieces.m_Entries[1].m_Text, "Small helix up");
    std::strcpy(s.m_RideName, "Coaster 7");
    s.m_AboveHeight = 128;
    s.m_BelowHeight = 96;
    HudRide& t = *Tool();
    t.CopyState(s);
    EXPECT_EQ(t.GetRide(), 7);
    EXPECT_EQ(t.GetPieceCost(), 1230);
    // The last charge comes from m_EffectCost, 450 here, and not from m_Cost, which is 1230.
    EXPECT_EQ(t.GetLastCharge(), 450);
    EXPECT_TRUE(t.IsPositioningFirstPiece() && t.IsPlacingEntrance() && t.IsPlacingExit());
    EXPECT_TRUE(t.IsPlaceButtonHidden() && t.HasAlternativeTrack() && t.IsBrakesSelected() && t.IsBoosterSelected());
    EXPECT_TRUE(t.IsLaunchedBooster() && t.IsHelixSelected() && t.HasLargeTurnIcons());
    EXPECT_EQ(t.GetPieceSpeed(), 14);
    EXPECT_EQ(t.GetSeatAngle(), -45);
    EXPECT_EQ(t.GetCursorX(), 320);
    EXPECT_EQ(t.GetCursorY(), 640);
    EXPECT_EQ(t.GetCursorZ(), 112);
    EXPECT_TRUE(t.IsPieceShown(12) && t.IsPieceAvailable(13) && t.IsPieceSelected(14));
    EXPECT_FALSE(t.IsPieceShown(13) || t.IsPieceAvailable(12));
    EXPECT_EQ(t.GetSpecialCount(), 2);
    EXPECT_TRUE(t.IsSmallHelixSelected());
    EXPECT_FALSE(t.IsLargeHelixSelected());
    EXPECT_STREQ(t.GetRideName(), "Coaster 7");
    EXPECT_EQ(t.GetNextHeightUp(), 128);
    EXPECT_EQ(t.GetNextHeightDown(), 96);
    // Codes outside the 62 entries read as unset.
    EXPECT_FALSE(t.IsPieceShown(-1) || t.IsPieceShown(62) || t.IsPieceSelected(400));
}

TEST_F(RideConstructionTool, SpecialPieceWordTests) {
    PlayPark();
    g_HudGame->OpenRideTool(false);
    ASSERT_NE(Tool(), nullptr);
    RideConstructionState s{};
    s.m_SpecialPieces.m_Count = 3;
    std::strcpy(s.m_SpecialPieces.m_Entries[0].m_Text, "Large HELIX down");
    std::strcpy(s.m_SpecialPieces.m_Entries[1].m_Text, "Small helix up");
    s.m_SpecialPieces.m_Entries[1].m_Flag = 1;  // listed, not buildable now
    std::strcpy(s.m_SpecialPieces.m_Entries[2].m_Text, "Brakes");
    const char* none[1] = {nullptr};
    const char* helixUp[2] = {"helix", "up"};
    // The words stand in the opposite order to "Large HELIX down" and still match; every word must
    // be found, so "helix", "up" fails on that entry.
    const char* helixLarge[2] = {"helix", "large"};
    struct Case {
        uint8_t m_Selected;
        const char* const* m_Words;
        int m_Count;
        bool m_Matches;
    };
    const Case cases[] = {
        {HUD_RIDE_SPECIAL_NONE, none, 0, false},  // no selection: false even for no words
        {2, none, 0, true},                       // no words: any selection
        {0, helixLarge, 2, true},                 // case-insensitive
        {0, helixUp, 2, false},
        {1, helixUp, 2, true},  // an unavailable entry still matches
        {40, none, 0, false},   // past the list: no selection
    };
    for (const Case& c : cases) {
        // The cast makes the trace print a number, since a uint8_t would be streamed as a
        // character.
        SCOPED_TRACE(int(c.m_Selected));
        s.m_SpecialPieces.m_Selected = c.m_Selected;
        // The tool answers from its own copy, so each changed selection has to be copied in again.
        Tool()->CopyState(s);
        EXPECT_EQ(Tool()->SelectedSpecialMatches(c.m_Words, c.m_Count), c.m_Matches);
    }
    // Some buildable entry: the unavailable small helix does not count.
    EXPECT_FALSE(Tool()->HasSpecialMatching(helixUp, 2));
    // The selection is still 40 from the last case, which counts as none, so this search covers
    // the list whatever is selected.
    EXPECT_TRUE(Tool()->HasSpecialMatching(helixLarge, 2));
}

}  // namespace
