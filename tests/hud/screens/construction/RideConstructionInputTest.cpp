// The construction window's input: the first piece's height drag, taps on track, the keys and
// the pointer's hover. Track under a point comes from a scripted pick (the park's painters give
// the test rides no pickable track); everything else is picked as drawn.
#include "game/core/locator.h"
#include "game/paint/paint_session_types.h"
#include "game/paint/view_pick.h"
#include "hud/Hud3DView.h"
#include "tests/hud/screens/construction/RideConstructionHarness.h"

namespace {

InteractionRecord s_Track{};

const InteractionRecord* track_pick(const DrawingTarget& view, int32_t ignored, uint32_t rotation, uint16_t flags,
                                    int32_t x, int32_t y, uint32_t mask, Locator* out) {
    if ((mask & 0x4u) != 0)
        return s_Track.m_Kind != PAINT_KIND_NONE ? &s_Track : nullptr;
    return view_pick_paint(view, ignored, rotation, flags, x, y, mask, out);
}

class RideConstructionInput : public RideConstructionHarness {
public:
    RideConstructionInput() { s_Track = InteractionRecord{}; }
    // A new track ride with its first piece's ghost on the free spot.
    void Positioned(uint8_t type = TRACK_TYPE) {
        PlayPark();
        NewRide(type);
        TapTile(FREE_X, FREE_Y);
        ASSERT_TRUE(Tool()->IsPlaced());
    }
    // The track element (ghost or real) of the ride on the tile, as a pick finds it.
    static void TrackUnderPoints(int ride, int tx, int ty, bool ghost) {
        s_Track = InteractionRecord{};
        for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride &&
                tile_element_is_ghost(e) == ghost)
                s_Track = InteractionRecord{PAINT_KIND_TRACK, uint16_t(tx * 32), uint16_t(ty * 32), e};
        ASSERT_NE(s_Track.m_Kind, PAINT_KIND_NONE);
    }
    Hud3DView* ParkView() const { return Hud()->GetHudGame()->GetParkView(); }
    LocatorPickGuard m_Guard{track_pick};
};

TEST_F(RideConstructionInput, TheGhostsHeightDragMovesBySixteenUnitStepsTheWayAButtonIsDrawn) {
    Positioned();
    TrackUnderPoints(Tool()->GetRide(), FREE_X, FREE_Y, true);
    const int32_t z = Tool()->GetCursorZ();
    const MthVector2 at = TilePoint(FREE_X, FREE_Y);
    const int slot = Down(at);
    ASSERT_TRUE(Window()->IsTouchHeightDrag());
    EXPECT_FALSE(ParkView()->IsScrollEnabled());
    EXPECT_FALSE(ParkView()->IsZoomEnabled());
    // Less than a step: nothing.
    Move(slot, MthVector2{at.x, at.y + 2.0f});
    EXPECT_EQ(Tool()->GetCursorZ(), z);
    // Down while the height button that way is not drawn: nothing moves.
    W(RIDECONS_HEIGHT_DOWN)->SetCanDraw(false);
    Move(slot, MthVector2{at.x, at.y - 80.0f});
    EXPECT_EQ(Tool()->GetCursorZ(), z);
    Move(slot, at);
    // Up: whole steps of 16.
    ASSERT_TRUE(Drawn(W(RIDECONS_HEIGHT_UP)));
    Move(slot, MthVector2{at.x, at.y + 80.0f});
    EXPECT_GT(Tool()->GetCursorZ(), z);
    EXPECT_EQ(Tool()->GetCursorZ() % 16, 0);
    EXPECT_EQ(Window()->GetDragHeight(), Tool()->GetCursorZ());
    Up(slot);
    EXPECT_FALSE(Window()->IsTouchHeightDrag());
    EXPECT_TRUE(ParkView()->IsScrollEnabled());
    EXPECT_TRUE(ParkView()->IsZoomEnabled());
}

TEST_F(RideConstructionInput, AHeightDragLiftedOverTheWindowEndsAndTheNextDragLeavesThePiece) {
    Positioned();
    TrackUnderPoints(Tool()->GetRide(), FREE_X, FREE_Y, true);
    const MthVector2 at = TilePoint(FREE_X, FREE_Y);
    const MthVector2 window = Centre(W(RIDECONS_PREVIEW));
    ASSERT_TRUE(Window()->HitTest(window));
    const int slot = Down(at);
    ASSERT_TRUE(Window()->IsTouchHeightDrag());
    Move(slot, window);
    Up(slot);
    EXPECT_FALSE(Window()->IsTouchHeightDrag());
    EXPECT_TRUE(ParkView()->IsScrollEnabled());
    EXPECT_TRUE(ParkView()->IsZoomEnabled());
    // A drag begun off the ghost is the view's: the piece stays where it is.
    s_Track = InteractionRecord{};
    const int32_t z = Tool()->GetCursorZ();
    const MthVector2 off = TilePoint(FREE_X + 3, FREE_Y + 3);
    const int next = Down(off);
    Move(next, MthVector2{off.x, off.y + 80.0f});
    Up(next);
    EXPECT_EQ(Tool()->GetCursorZ(), z);
}

TEST_F(RideConstructionInput, TapsOnTrackContinueOnlyThisRidesTrack) {
    Positioned();
    const int ride = Tool()->GetRide();
    TapSlot(RIDECONS_PLACE);
    ASSERT_FALSE(Tool()->IsPositioningFirstPiece());
    const int32_t x = Tool()->GetCursorX(), y = Tool()->GetCursorY(), z = Tool()->GetCursorZ();
    // The park's own ride is no place to go on from.
    TrackUnderPoints(m_Park.m_Ride, TEST_PARK_STATION_X, TEST_PARK_STATION_Y, false);
    TapTile(FREE_X + 3, FREE_Y + 3);
    EXPECT_EQ(Tool()->GetCursorX(), x);
    EXPECT_EQ(Tool()->GetCursorY(), y);
    EXPECT_EQ(Tool()->GetCursorZ(), z);
    EXPECT_EQ(m_Session->GetConstructionRide(), ride);
    // While the entrance is placed a tap picks no piece.
    TrackUnderPoints(ride, FREE_X, FREE_Y, false);
    TapSlot(RIDECONS_ENTRANCE);
    ASSERT_TRUE(Tool()->IsPlacingEntrance());
    TapTile(FREE_X + 3, FREE_Y + 3);
    EXPECT_TRUE(Tool()->IsPlacingEntrance());
    // Otherwise a tap on this ride's piece goes on from it.
    TapSlot(RIDECONS_ENTRANCE);
    ASSERT_FALSE(Tool()->IsPlacingEntrance());
    TapTile(FREE_X + 3, FREE_Y + 3);
    EXPECT_EQ(m_Session->GetConstructionRide(), ride);
    EXPECT_GE(Record().m_Result, 0);
    EXPECT_TRUE(Tool()->IsPieceAvailable(RIDE_CODE_DELETE));
}

TEST_F(RideConstructionInput, RotateKeyTurnsTheGhostAndCancelClosesTheWindow) {
    Positioned();
    m_Session->SetKeyBinding(13, 82);
    m_Session->SetKeyBinding(8, 27);
    const int direction = g_RideConstruction.m_Direction;
    Key(13);
    EXPECT_EQ(g_RideConstruction.m_Direction, (direction + 1) & 3);
    Key(8);
    Frames(2);
    EXPECT_EQ(g_HudRide, nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_CONSTRUCTION), 0);
}

TEST_F(RideConstructionInput, ThePointersHoverMovesTheGhostUnlessAControllerCommandWasDone) {
    PlayPark();
    PointerMode(true);
    NewRide(TRACK_TYPE);
    const MthVector2 a = TilePoint(FREE_X, FREE_Y);
    MoveMouse(a.x, a.y);
    Frames(2);
    EXPECT_TRUE(Tool()->IsPlaced());
    EXPECT_EQ(Tool()->GetCursorX(), FREE_X * 32);
    const MthVector2 b = TilePoint(FREE_X + 2, FREE_Y);
    Window()->SetGamepadCommandDone(true);
    MoveMouse(b.x, b.y);
    Frames(2);
    EXPECT_EQ(Tool()->GetCursorX(), FREE_X * 32);
    Window()->SetGamepadCommandDone(false);
    Frames(2);
    EXPECT_EQ(Tool()->GetCursorX(), (FREE_X + 2) * 32);
}

}  // namespace
