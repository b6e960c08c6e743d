// Building rides through the construction window: a track ride piece by piece by the window's
// buttons, a flat ride to its finish, and a refusal.
#include "tests/hud/screens/construction/RideConstructionHarness.h"

#include "game/map/tile_element.h"
#include "game/rides/ride_map.h"
#include "hud/LoWarning.h"

namespace {

class RideConstructionFlow : public RideConstructionHarness {
public:
    std::string WarningText() const {
        auto* warning = static_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
        return warning != nullptr && warning->GetText() != nullptr ? warning->GetText()->GetText() : std::string();
    }
};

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

    // Straight, a left curve, a slope up, back to flat and a slope down, by their buttons.
    const int pieces[5][2] = {{RIDECONS_DIR_ST, RIDECONS_DIR_ST},
                              {RIDECONS_DIR_L2, RIDECONS_DIR_L2},
                              {RIDECONS_DIR_ST, RIDECONS_SLOPE_U1},
                              {RIDECONS_DIR_ST, RIDECONS_SLOPE_FL},
                              {RIDECONS_DIR_ST, RIDECONS_SLOPE_D1}};
    int built = TrackElementsOf(ride);
    for (const auto& p : pieces) {
        SCOPED_TRACE(p[0] * 100 + p[1]);
        Frames(2);
        for (int slot : p) {
            ASSERT_TRUE(Drawn(W(slot))) << slot;
            if (!SelectedLook(W(slot)))
                TapSlot(slot);
            EXPECT_TRUE(SelectedLook(W(slot))) << slot;
            EXPECT_TRUE(Tool()->IsPieceSelected(LoRideConstruction::CodeOfSlot(slot))) << slot;
        }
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

TEST_F(RideConstructionFlow, AFlatRideFinishesItsToolAndItsWindowOpens) {
    PlayPark();
    NewRide(FLAT_TYPE);
    ASSERT_EQ(Window()->GetWindowType(), 2);
    const int ride = Tool()->GetRide();
    TapTile(FREE_X, FREE_Y);
    ASSERT_TRUE(Enabled(W(RIDECONS_PLACE)));
    const int32_t before = Cash();
    TapSlot(RIDECONS_PLACE);
    ASSERT_GT(TrackElementsOf(ride), 0);
    // Only what the game charged leaves the cash.
    EXPECT_EQ(before - Cash(), int32_t(Record().m_EffectCost));
    // The game goes on to the entrance and exit, each by a tap beside the ride and place.
    for (int i = 0; i < 2 && Window() != nullptr; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Tool()->IsPlacingEntrance() || Tool()->IsPlacingExit());
        // The ride stands on two by two tiles from the tapped one.
        const int sides[][2] = {{0, -1}, {-1, 0}, {1, -1}, {-1, 1}, {2, 0}, {0, 2}};
        bool placed = false;
        for (const auto& d : sides) {
            if (placed)
                break;
            TapTile(FREE_X + d[0], FREE_Y + d[1]);
            placed = Enabled(W(RIDECONS_PLACE));
        }
        ASSERT_TRUE(placed);
        TapSlot(RIDECONS_PLACE);
    }
    Frames(2);
    EXPECT_EQ(g_HudRide, nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_CONSTRUCTION), 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_RIDE), 1);
    const Ride* r = ride_get_used(ride);
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r->m_Entrances[0], RIDE_TILE_NONE);
    EXPECT_NE(r->m_Exits[0], RIDE_TILE_NONE);
}

TEST_F(RideConstructionFlow, BuildingOverWaterShowsTheGamesTextAndChargesNothing) {
    PlayPark();
    NewRide(TRACK_TYPE);
    TapTile(FREE_X, FREE_Y);
    ASSERT_TRUE(Enabled(W(RIDECONS_PLACE)));
    // The water rises over the ghost's tile: track that is no water ride's refuses it.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            surface_element_set_water_level(map_get_surface_element_at((FREE_X + dx) * 32, (FREE_Y + dy) * 32), 9);
    const int32_t before = Cash();
    TapSlot(RIDECONS_PLACE);
    EXPECT_EQ(Cash(), before);
    ASSERT_LT(Record().m_Result, 0);
    ASSERT_STRNE(Record().m_MessageText, "");
    char text[RIDE_CONSTRUCTION_MESSAGE_BYTES];
    hud_ride_error_text(text, sizeof text, Record());
    EXPECT_EQ(WarningText(), text);
    // Never fatal: the window and its flags stay.
    EXPECT_NE(Window(), nullptr);
    EXPECT_TRUE(Tool()->IsPositioningFirstPiece());
}

}  // namespace
