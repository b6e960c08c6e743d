// Building rides through the construction window: a track ride piece by piece by the window's
// buttons, a flat ride to its finish, and a refusal.
#include "tests/hud/screens/construction/RideConstructionHarness.h"

#include "game/rides/ride_map.h"
#include "hud/LoWarning.h"

namespace {

class RideConstructionFlow : public RideConstructionHarness {};

TEST_F(RideConstructionFlow, ATrackRideIsBuiltByTheWindowsButtonsAndTaps) {
    PlayPark();
    NewRide(TRACK_TYPE);
    ASSERT_EQ(Window()->GetWindowType(), 5);
    const int ride = Tool()->GetRide();
    ASSERT_TRUE(Tool()->IsPositioningFirstPiece());
    EXPECT_FALSE(Enabled(W(RIDECONS_PLACE)));

    // A tap positions the station; place builds it.
    TapTile(FREE_X, FREE_Y);
    EXPECT_TRUE(Tool()->IsPlaced());
    ASSERT_TRUE(Enabled(W(RIDECONS_PLACE))) << Label(W(RIDECONS_PLACE));
    const int32_t before = Cash();
    TapSlot(RIDECONS_PLACE);
    EXPECT_EQ(TrackElementsOf(ride), 1);
    EXPECT_LT(Cash(), before);
    EXPECT_FALSE(Tool()->IsPositioningFirstPiece());

    // Four pieces by their buttons.
    const int pieces[4][2] = {{RIDECONS_DIR_ST, RIDECONS_SLOPE_FL},
                              {RIDECONS_DIR_L1, RIDECONS_SLOPE_FL},
                              {RIDECONS_DIR_ST, RIDECONS_SLOPE_U1},
                              {RIDECONS_DIR_ST, RIDECONS_SLOPE_D1}};
    int built = TrackElementsOf(ride);
    for (const auto& p : pieces) {
        SCOPED_TRACE(p[0] * 100 + p[1]);
        Frames(2);
        for (int slot : p)
            if (!SelectedLook(W(slot)))
                TapSlot(slot);
        Frames(2);
        ASSERT_TRUE(Drawn(W(RIDECONS_PLACE)));
        ASSERT_TRUE(Enabled(W(RIDECONS_PLACE))) << Label(W(RIDECONS_PLACE)) << " " << Record().m_MessageText;
        TapSlot(RIDECONS_PLACE);
        EXPECT_GT(TrackElementsOf(ride), built) << Record().m_MessageText;
        built = TrackElementsOf(ride);
    }

    // The entrance, then the exit, by taps beside the station and the place button.
    TapSlot(RIDECONS_ENTRANCE);
    ASSERT_TRUE(Tool()->IsPlacingEntrance());
    EXPECT_EQ(Label(W(RIDECONS_PLACE)), "(HUD_RIDE_SELECT_ENTRANCE_POSITION)");
    for (int side : {1, -1}) {
        TapTile(FREE_X, FREE_Y + side);
        EXPECT_EQ(Label(W(RIDECONS_PLACE)), side == 1 ? "HUD_RIDE_BUILD_ENTRANCE" : "HUD_RIDE_BUILD_EXIT");
        ASSERT_TRUE(Enabled(W(RIDECONS_PLACE)));
        TapSlot(RIDECONS_PLACE);
        EXPECT_EQ(Tool()->IsPlacingExit(), side == 1);
    }
    const Ride* r = ride_get_used(ride);
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r->m_Entrances[0], RIDE_TILE_NONE);
    EXPECT_NE(r->m_Exits[0], RIDE_TILE_NONE);
}

}  // namespace
