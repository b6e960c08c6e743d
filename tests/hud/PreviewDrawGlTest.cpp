// The park pictures of the file screens, drawn in a headless frame over the built art: the
// scenario picker's (a built scenario's picture), the load screen's and the export screen's
// (a park as the game saves it). Each picture's box shows the park, grass and all: many
// colours, not a white square. The frames are kept beside the test binary (PreviewDraw_*.png).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/files/scenario_list.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "hud/HudFrontend.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/editor/LoExportFile.h"
#include "hud/screens/frontend/LoLoadGame.h"
#include "hud/screens/frontend/LoLoadScenarioProgression.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/TempDir.h"

namespace {

struct PreviewDraw : ShownParkHarness {
    // The game lays its window out after its renderer's first set-up (without a size): the
    // picture's texture must still be a real one then.
    PreviewDraw() { m_Options.m_LayOutAfterStart = true; }
    void SetUp() override {
        ShownParkHarness::SetUp();
        ShowPark();
        Hud()->GetResourceManager()->LoadResources();
        m_Session->SetPaused(true);
    }

    // The harness park written by the game's own save: its picture included.
    void SavePark(const char* file) {
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Docs.Path().c_str());
        const ParkFileProvider* scripted = &park_file_provider();
        park_file_provider_set(nullptr);
        int error = 0;
        ASSERT_NE(game_save_begin(file, FILER_PATH_DOCUMENTS), 0);
        ASSERT_EQ(park_file_fixture_run(game_save_step, &error), 1) << error;
        park_file_provider_set(scripted);
        scenario_list_scan();
        m_Session->RefreshSavedGames();
    }

    struct Picture {
        int m_Pixels = 0, m_White = 0, m_Green = 0;
        std::set<uint32_t> m_Colours;
    };
    // The picture's box in the frame, a pixel in from its edges.
    Picture Look(GUIObject* preview, const char* name) {
        Frames(3);
        const std::vector<uint8_t> frame = ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/PreviewDraw_" + name + ".png");
        Picture p;
        const FrameBox box = InnerBoxOf(preview);
        for (int y = box.m_Y0; y < box.m_Y1; ++y)
            for (int x = box.m_X0; x < box.m_X1; ++x) {
                const uint8_t* c = FramePixel(frame, x, y);
                ++p.m_Pixels;
                p.m_White += c[0] > 245 && c[1] > 245 && c[2] > 245 ? 1 : 0;
                p.m_Green += c[1] > c[0] + 8 && c[1] > c[2] + 8 ? 1 : 0;
                p.m_Colours.insert(uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2]);
            }
        return p;
    }
    static void ExpectThePark(const Picture& p, const char* what) {
        ASSERT_GT(p.m_Pixels, 400) << what;
        EXPECT_LT(p.m_White, p.m_Pixels / 20) << what << ": white, not the park";
        EXPECT_GT(p.m_Green, p.m_Pixels / 10) << what << ": the park's grass";
        EXPECT_GT(p.m_Colours.size(), 16u) << what;
    }

    TempDir m_Docs;
};

}  // namespace

TEST_F(PreviewDraw, TheLoadScreenShowsTheSavedParksPicture) {
    ASSERT_NO_FATAL_FAILURE(SavePark("Alpha.sv6"));
    auto* screen = static_cast<LoLoadGame*>(Layouts()->OpenLayoutWithArg(LAYOUT_LOAD_GAME, 0, false));
    ASSERT_NE(screen, nullptr);
    Frames(20);
    ASSERT_EQ(screen->GetRowCount(), 1);
    ASSERT_TRUE(Tap("LoadGameView0"));
    ASSERT_TRUE(m_Session->HasFilePreview());
    GUIObject* preview = screen->GetWidget(LoLoadGame::PREVIEW);
    ASSERT_NE(preview, nullptr);
    ExpectThePark(Look(preview, "load"), "the load screen");
}

TEST_F(PreviewDraw, TheExportScreenShowsTheSavedParksPicture) {
    ASSERT_NO_FATAL_FAILURE(SavePark("Alpha.sv6"));
    auto* screen = static_cast<::LoExportFile*>(Layouts()->OpenLayout(LAYOUT_EXPORT_FILE, false));
    ASSERT_NE(screen, nullptr);
    Frames(20);
    ASSERT_GE(screen->GetRowCount(), 1);
    screen->SelectRow(0);
    ASSERT_EQ(std::string(screen->GetFileName()), "Alpha.sv6");
    GUIObject* preview = screen->GetWidget(::LoExportFile::PARK_PREVIEW);
    ASSERT_NE(preview, nullptr);
    ExpectThePark(Look(preview, "export"), "the export screen");
}

TEST_F(PreviewDraw, ThePickerShowsTheScenariosPicture) {
    // The game's own scenarios, as the build makes them with their pictures.
    filer_set_search_path(FILER_PATH_RESOURCES, PW_RESOURCE_DIR_DEFAULT);
    scenario_list_scan();
    Hud()->DeleteModeObjects();
    Hud()->CreateHudFrontend();
    // The page hides the park as the game does: the park is not drawn under it.
    Engine()->RemoveExternalObject(m_Drawer.get());
    m_Drawer.reset();
    Frames(2);
    auto* picker = static_cast<LoLoadScenarioProgression*>(
        Layouts()->OpenLayoutWithArg(LAYOUT_LOAD_SCENARIO_PROGRESSION, 0, false));
    ASSERT_NE(picker, nullptr);
    Frames(20);
    ASSERT_GE(picker->GetSelectedIndex(), 0) << "the first scenario is shown";
    ASSERT_TRUE(m_Session->HasFilePreview());
    GUIObject* preview = picker->GetWidget(LoLoadScenarioProgression::PREVIEW);
    ASSERT_NE(preview, nullptr);
    ExpectThePark(Look(preview, "picker"), "the scenario picker");
}
