// Placing a ride design as the player sees it, over the built park with the built UI art on a
// headless GL harness: the ghost of the design shows in the park at the tapped tile and goes
// with the tool. The frames are kept beside the test binary (RideDesignPlaceGl_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/files/track_design_place.h"
#include "game/files/track_design_save.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/construction/HudRide.h"
#include "hud/screens/construction/LoRideDesignPlace.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/support/TestParkBuilder.h"

namespace {

using Box = FrameBox;

struct RideDesignPlaceGl : ShownParkHarness {
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/RideDesignPlaceGl_" + name + ".png");
    }
    // Where the middle of the tile's surface shows (touch and pixel rows count up).
    MthVector2 TilePoint(int tx, int ty) const {
        const TileElement* ground = map_get_surface_element_at(tx * 32, ty * 32);
        const int z = ground != nullptr ? tile_element_get_base(ground) * 8 : 0;
        int32_t sx = 0, sy = 0;
        EXPECT_TRUE(m_Session->WorldToViewPoint(0, tx * 32 + 16, ty * 32 + 16, z, &sx, &sy));
        return MthVector2{float(sx), float(Height() - 1 - sy)};
    }
    Box TileBox(int tx, int ty) const {
        const MthVector2 p = TilePoint(tx, ty);
        return Box{int(p.x) - 8, int(p.y) - 4, int(p.x) + 8, int(p.y) + 4};
    }
    // As ShowPark, on the park built already.
    void ShowBuiltPark() {
        ASSERT_NO_FATAL_FAILURE(load_built_sprite_data(m_SpriteData));
        DrawPark();
    }
    static bool GhostOn(int tx, int ty) {
        for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && tile_element_is_ghost(e))
                return true;
        return false;
    }
};

}  // namespace

TEST_F(RideDesignPlaceGl, TheGhostOfTheDesignDrawsAtTheTappedTile) {
    // The built park's objects where the object manager looks.
    for (const char* name : {"tarmac.pob", "tg1.pob", "trf.pob", "tsh0.pob"})
        std::filesystem::copy_file(std::filesystem::path(PW_RESOURCE_DIR_DEFAULT) / name,
                                   std::filesystem::path(m_Dir.Path()) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    // A ride of the fixture park's art rides (track the built art draws) as the design last
    // loaded, then the built park shown.
    ASSERT_TRUE(BuildTestPark());
    TestParkBuilder art(m_Dir.Path());
    ASSERT_TRUE(art.ArtRides());
    ASSERT_EQ(track_design_capture(art.Park().m_ArtRides[2]), 1);
    ShowBuiltPark();
    // The park HUD in place of the front end's, which hides rides behind its screens.
    Hud()->DeleteModeObjects();
    Hud()->CreateHudGame();
    m_Session->SetGameAudioSuppressed(false);
    Frames(2);
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(false);

    ASSERT_NE(g_HudGame, nullptr);
    g_HudGame->OpenRideTool(true);
    HudRide* tool = g_HudRide;
    ASSERT_NE(tool, nullptr);
    tool->CloseRideSelector();
    tool->OpenRideDesignPlace("\"Copy\"");
    Frames(20);  // the window's opening fade
    ASSERT_NE(FindLayout(LAYOUT_RIDE_DESIGN_PLACE), nullptr);
    // Open land the design fits on, in the middle of the view.
    const int tx = 26, ty = 24;
    ASSERT_FALSE(GhostOn(tx, ty));
    const std::vector<uint8_t> before = Frame("before");

    const MthVector2 at = TilePoint(tx, ty);
    const int touch = Engine()->TouchAddPosition(&at, -1);
    ASSERT_GE(touch, 0);
    Frames(1);
    Engine()->TouchRemovePosition(touch);
    Frames(1);
    ASSERT_TRUE(tool->IsPlaced()) << m_Session->GetTrackDesignPlaceStatus().m_Message;
    EXPECT_EQ(tool->GetDesignTileX(), tx * 32);
    EXPECT_EQ(tool->GetDesignTileY(), ty * 32);
    ASSERT_TRUE(GhostOn(tx, ty));
    const std::vector<uint8_t> ghost = Frame("ghost");
    EXPECT_GT(FramePixelsChanged(before, ghost, TileBox(tx, ty)), 40) << "the ghost shows on the tapped tile";
    // Away from the design the park looks as it did.
    EXPECT_EQ(FramePixelsChanged(before, ghost, TileBox(tx - 8, ty + 8)), 0);

    // The ghost goes with the tool.
    g_HudGame->CloseRideTool();
    Frames(20);
    EXPECT_FALSE(track_design_tool_active());
    const std::vector<uint8_t> after = Frame("after");
    EXPECT_LT(FramePixelsChanged(before, after, TileBox(tx, ty)), 5);
}
