// Building rides through the construction window: a track ride piece by piece by the window's
// buttons, a flat ride to its finish, and a refusal.
#include "tests/hud/screens/construction/RideConstructionHarness.h"

#include <algorithm>

#include "game/core/game_command.h"
#include "game/core/park.h"
#include "game/map/tile_element.h"
#include "game/rides/ride_map.h"
#include "hud/LoWarning.h"
#include "tests/support/HeadlessParkRun.h"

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

// A ride on three by three tiles takes its entrance and its exit beside any of its outer
// tiles, as a player points at them: its station block is the middle one, and beside that
// there was no place at all, so the ride could never be opened.
TEST_F(RideConstructionFlow, ASquareFlatRideTakesItsEntranceAndExitBesideItsEdges) {
    PlayPark();
    NewRide(SQUARE_FLAT_TYPE);
    ASSERT_EQ(Window()->GetWindowType(), 2);
    const int ride = Tool()->GetRide();
    TapTile(FREE_X, FREE_Y);
    ASSERT_TRUE(Enabled(W(RIDECONS_PLACE))) << Label(W(RIDECONS_PLACE));
    TapSlot(RIDECONS_PLACE);
    ASSERT_EQ(TrackElementsOf(ride), 9);
    // The footprint, from the map.
    int x0 = 255, y0 = 255, x1 = 0, y1 = 0;
    for (int x = 0; x < map_get_size(); ++x)
        for (int y = 0; y < map_get_size(); ++y)
            for (TileElement* e = map_get_first_element_at(x * 32, y * 32); e; e = map_next_element(e))
                if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && !tile_element_is_ghost(e) &&
                    track_element_get_ride(e) == ride) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
    ASSERT_EQ(x1 - x0, 2);
    ASSERT_EQ(y1 - y0, 2);
    // Beside the middle of one side, then beside a corner tile of the opposite side.
    const int spots[2][2] = {{x0 - 1, y0 + 1}, {x1 + 1, y1}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Tool()->IsPlacingEntrance() || Tool()->IsPlacingExit());
        TapTile(spots[i][0], spots[i][1]);
        ASSERT_TRUE(Enabled(W(RIDECONS_PLACE))) << Label(W(RIDECONS_PLACE)) << " " << Record().m_MessageText;
        TapSlot(RIDECONS_PLACE);
    }
    Frames(2);
    const Ride* r = ride_get_used(ride);
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r->m_Entrances[0], RIDE_TILE_NONE);
    EXPECT_NE(r->m_Exits[0], RIDE_TILE_NONE);
}

// A stall put down by the tool beside a path laid before it, turned by the rotate button to
// face the path: the path opens its edge towards the stall, and guests who come in hungry and
// thirsty buy there.
TEST_F(RideConstructionFlow, AStallBuiltBesideALaidPathSellsToTheGuests) {
    PlayPark();
    NewRide(STALL_TYPE);
    const int stall = Tool()->GetRide();
    // The park's path tile (62, 69) joins only +y and -y; the stall goes on its -x side,
    // facing +x (direction 2).
    constexpr int STALL_X = 61, STALL_Y = 69, PATH_X = 62, FACING_PATH = 2;
    const auto path_edges = [&] {
        for (TileElement* e = map_get_first_element_at(PATH_X * 32, STALL_Y * 32); e; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH)
                return path_element_get_edges(e);
        return -1;
    };
    ASSERT_EQ(path_edges(), 0x0A);
    TapTile(STALL_X, STALL_Y);
    for (int turns = 0; g_RideConstruction.m_Direction != FACING_PATH && turns < 4; ++turns)
        TapSlot(RIDECONS_ROTATE);
    ASSERT_EQ(g_RideConstruction.m_Direction, FACING_PATH);
    ASSERT_TRUE(Enabled(W(RIDECONS_PLACE)));
    TapSlot(RIDECONS_PLACE);
    Frames(2);
    ASSERT_EQ(TrackElementsOf(stall), 1);
    EXPECT_EQ(path_edges(), 0x0B);
    // Opened as its window opens it; the guests' needs as a scenario's options set them.
    ASSERT_NE(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, GAME_COMMAND_FLAG_APPLY, stall, RIDE_STATUS_OPEN,
                                 0, 0, nullptr, nullptr),
              GAME_COMMAND_FAILURE);
    TestParkBuilder arrivals(m_Dir.Path());
    ASSERT_TRUE(arrivals.Arrivals(0));
    g_GameState.m_Park.m_GuestValues.m_NewGuestHunger = 40;
    g_GameState.m_Park.m_GuestValues.m_NewGuestThirst = 40;
    // The whole simulation, a day at a time, until the stall has sold.
    game_tick_slots_restore();
    HeadlessParkRun run;
    const Ride& r = g_GameState.m_Park.m_Rides[stall];
    for (int day = 0; day < 8 && r.m_TotalCustomers == 0; ++day)
        ASSERT_TRUE(run.RunDays(1, [](int, int tick) {
            if ((tick & 63) == 0)
                park_generate_new_guest();
        })) << run.Failure();
    EXPECT_GT(r.m_TotalCustomers, 0u) << "guests in the park: " << g_GameState.m_Park.m_GuestsInPark << " after "
                                      << run.Day() << " days";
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
