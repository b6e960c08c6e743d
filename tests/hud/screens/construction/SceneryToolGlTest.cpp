// The scenery tool as the player sees it in the park view, on a headless GL harness over the
// fixture park: a first tap puts the tree's ghost on the tapped tile, a second builds the tree
// there, drawn in its own colours rather than the ghost's. The frames are kept beside the test
// binary (SceneryToolGl_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/map/map_setup.h"
#include "game/paint/palette.h"
#include "hud/HudResourceManager.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/hud/screens/construction/SceneryHarness.h"

namespace {

class SceneryToolGl : public ParkDrawnUnder<SceneryHarness> {
protected:
    SceneryToolGl() { m_Options.m_Gl = true; }
    // The built park drawn under the widgets with the built palette and UI art, the fixture's
    // scenery loaded into it, and an empty flat tile found on the screen.
    void ShowPark() {
        WriteSceneryObjects();
        ASSERT_TRUE(BuildTestPark());
        ASSERT_NO_FATAL_FAILURE(load_built_sprite_data(m_SpriteData));
        ASSERT_NO_FATAL_FAILURE(DrawPark());
        Hud()->GetResourceManager()->LoadResources();
        PointerMode(false);
        ASSERT_TRUE(LoadSceneryObjects());
        map_set_all_land_owned();
        Frames(2);
        ASSERT_TRUE(FindEmptyTile());
    }
    // An empty, flat, dry tile with its neighbours empty too, shown nearest a point in the lower
    // half of the screen (clear of the selector window).
    bool FindEmptyTile() {
        const int size = map_get_size();
        auto empty = [](int x, int y) {
            const TileElement* e = map_get_first_element_at(x * 32, y * 32);
            return e != nullptr && tile_element_get_kind(e) == TILE_ELEMENT_KIND_SURFACE &&
                   map_next_element(const_cast<TileElement*>(e)) == nullptr && surface_element_get_slope(e) == 0 &&
                   surface_element_get_water_level(e) == 0;
        };
        int best = -1;
        for (int y = 2; y < size - 2; ++y)
            for (int x = 2; x < size - 6; ++x) {
                bool ok = true;
                for (int k = 0; k < 5 && ok; ++k)
                    ok = empty(x + k, y) && empty(x + k, y - 1) && empty(x + k, y + 1);
                if (!ok)
                    continue;
                int32_t sx = 0, sy = 0;
                const int z = tile_element_get_base(map_get_first_element_at(x * 32, y * 32)) * 8;
                if (!m_Session->WorldToViewPoint(0, x * 32 + 16, y * 32 + 16, z, &sx, &sy))
                    continue;
                const int d = std::abs(sx - 400) + std::abs(sy - 560);  // rows count from the top
                if (best < 0 || d < best) {
                    best = d;
                    m_TileX = x;
                    m_TileY = y;
                }
            }
        if (best < 0)
            return false;
        m_TileZ = tile_element_get_base(map_get_first_element_at(m_TileX * 32, m_TileY * 32)) * 8;
        return true;
    }
    MthVector2 SurfacePoint(int tx, int ty) const { return WorldPoint(tx * 32 + 16, ty * 32 + 16, m_TileZ); }
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/SceneryToolGl_" + name + ".png");
    }
    // Pixels that differ between two frames inside the box.
    // Where the tree stands on a tile: its block, 20 wide and 40 high, above the tile's middle.
    FrameBox TreeBox(int tx, int ty) const {
        const MthVector2 p = SurfacePoint(tx, ty);
        return FrameBox{int(p.x) - 8, int(p.y) + 2, int(p.x) + 8, int(p.y) + 36};
    }
    int m_TileX = 0, m_TileY = 0, m_TileZ = 0;
};

}  // namespace

TEST_F(SceneryToolGl, GLTheGhostAndThenTheBuiltTreeAppearAtTheTappedTile) {
    ShowPark();
    // Drawn, the session runs its own status: the tool is made as its owner makes it, and taps
    // reach it as its owner hands them on.
    auto tool = std::make_unique<HudScenery>();
    Frames(2);
    auto tap = [&](const MthVector2& p) {
        tool->OnTouchBegan(0, p);
        tool->OnTouchEnded(0, p);
        Frames(1);
    };
    Choose(SCENERY_TEST_TREE);
    Tool()->SetColour1(3);
    const FrameBox here = TreeBox(m_TileX, m_TileY);
    const FrameBox away = TreeBox(m_TileX + 4, m_TileY);
    const std::vector<uint8_t> empty = Frame("empty");
    tap(SurfacePoint(m_TileX, m_TileY));
    ASSERT_NE(TreeAt(m_TileX, m_TileY, true), nullptr);
    const std::vector<uint8_t> ghost = Frame("ghost");
    tap(SurfacePoint(m_TileX, m_TileY));
    ASSERT_NE(TreeAt(m_TileX, m_TileY), nullptr);
    const std::vector<uint8_t> built = Frame("built");
    const int area = here.Area();
    // Most of the block shows the ghost, then the tree, which is not drawn as the ghost was.
    EXPECT_GT(FramePixelsChanged(empty, ghost, here), area / 2);
    EXPECT_GT(FramePixelsChanged(empty, built, here), area / 2);
    EXPECT_GT(FramePixelsChanged(ghost, built, here), area / 2);
    // Nothing of it on another tile.
    EXPECT_EQ(FramePixelsChanged(empty, built, away), 0);
    tool.reset();
    Frames(2);
    EXPECT_EQ(TreeAt(m_TileX, m_TileY, true), nullptr);
}
