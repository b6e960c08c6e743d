// The load screen as the player sees it over the paused fixture park, with the built UI art on a
// headless GL harness: the list panel on the left and the preview panel beside it cover their
// boxes, the statistics panel sits under the preview, and the park right of the darkened backdrop
// is left as it was. The frames are kept beside the test binary (LoadGameGl_*.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "game/files/park_file.h"
#include "gui/GUIManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/frontend/LoLoadGame.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/support/ParkFileFixtures.h"

namespace {

struct LoadGameGl : ShownParkHarness {
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/LoadGameGl_" + name + ".png");
    }
};

}  // namespace

TEST_F(LoadGameGl, TheListAndPreviewPanelsDrawOverThePausedPark) {
    ShowPark();
    Hud()->GetResourceManager()->LoadResources();
    Hud()->DeleteModeObjects();
    m_Session->SetPaused(true);  // nothing moves between the frames compared
    ASSERT_TRUE(m_Dir.Write("Lake.sv6", park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0)));
    m_Session->RefreshSavedGames();
    const std::vector<uint8_t> park = Frame("park");

    auto* screen = static_cast<LoLoadGame*>(Layouts()->OpenLayoutWithArg(LAYOUT_LOAD_GAME, 0, false));
    ASSERT_NE(screen, nullptr);
    Gui()->RefreshAllLayouts(true);
    const std::vector<uint8_t> shown = Frame("open");
    ASSERT_EQ(screen->GetRowCount(), 1);
    for (int slot : {LoLoadGame::ROOT, LoLoadGame::PREVIEW_PANEL, LoLoadGame::STATISTICS_PANEL, LoLoadGame::BACKDROP})
        ASSERT_NE(screen->GetWidget(slot), nullptr) << slot;
    const FrameBox root = BoxOf(screen->GetWidget(LoLoadGame::ROOT));
    const FrameBox preview = BoxOf(screen->GetWidget(LoLoadGame::PREVIEW_PANEL));
    const FrameBox statistics = BoxOf(screen->GetWidget(LoLoadGame::STATISTICS_PANEL));
    const FrameBox backdrop = BoxOf(screen->GetWidget(LoLoadGame::BACKDROP));
    EXPECT_LT(root.m_X0, Width() / 8) << "the list panel starts at the left";
    EXPECT_GT(root.m_Y1 - root.m_Y0, Height() * 9 / 10) << "and runs the screen's height";
    EXPECT_GE(preview.m_X0, root.m_X1) << "the preview is right of the list";
    EXPECT_GT(preview.m_Y1, Height() * 9 / 10) << "near the top";
    EXPECT_LE(statistics.m_Y1, preview.m_Y0) << "the statistics are under the preview";
    EXPECT_LT(backdrop.m_X1, Width()) << "the backdrop leaves the right edge";

    int changedRoot = 0, changedPreview = 0, changedRight = 0;
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) {
            if (!FramePixelDiffers(park, shown, x, y))
                continue;
            if (root.Holds(x, y, 0))
                ++changedRoot;
            if (preview.Holds(x, y, 0))
                ++changedPreview;
            if (x > backdrop.m_X1 + 2)  // edge pixels blend into the park
                ++changedRight;
        }
    EXPECT_GT(changedRoot, root.Area() / 2) << "the list panel covers its box";
    EXPECT_GT(changedPreview, preview.Area() / 2) << "the preview panel covers its box";
    EXPECT_EQ(changedRight, 0) << "the park right of the backdrop is unchanged";
}
