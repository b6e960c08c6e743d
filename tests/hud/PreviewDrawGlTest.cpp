// The park pictures of the file screens, drawn in a headless frame over the built art: the
// scenario picker's (a built scenario's picture), the load screen's and the export screen's
// (a park as the game saves it). Each picture's box shows the park, grass and all: many
// colours, not a white square; the picker's picture is shown whole, scaled into its box and
// centred, at any window size. The frames are kept beside the test binary (PreviewDraw_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/iPhoneEAGLView.h"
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

    // The game's own scenarios, as the build makes them with their pictures, listed on the front
    // end. The page hides the park as the game does: the park is not drawn under it.
    void ShowTheFrontEnd() {
        filer_set_search_path(FILER_PATH_RESOURCES, PW_RESOURCE_DIR_DEFAULT);
        scenario_list_scan();
        Hud()->DeleteModeObjects();
        Hud()->CreateHudFrontend();
        Engine()->RemoveExternalObject(m_Drawer.get());
        m_Drawer.reset();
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
    ShowTheFrontEnd();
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

namespace {

// A picture of four coloured quarters inside a red border 32 pixels wide, as a file's preview
// block: shown whole, every part of it is in the box.
std::vector<uint8_t> quartered_preview_block() {
    constexpr int SIZE = GameSession::FILE_PREVIEW_SIZE, BORDER = 32;
    std::vector<uint8_t> block(GameSession::FILE_PREVIEW_BLOCK_BYTES, 0);
    block[0] = uint8_t(SIZE & 0xFF), block[1] = uint8_t(SIZE >> 8);
    block[2] = uint8_t(SIZE & 0xFF), block[3] = uint8_t(SIZE >> 8);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            const bool border = x < BORDER || y < BORDER || x >= SIZE - BORDER || y >= SIZE - BORDER;
            block[4 + size_t(y) * SIZE + size_t(x)] = uint8_t(border ? 1 : 2 + (x >= SIZE / 2) + 2 * (y >= SIZE / 2));
        }
    // B, G, R: 1 red, then the quarters top left green, top right blue, bottom left yellow,
    // bottom right white.
    const uint8_t bgr[6][3] = {{0, 0, 0}, {0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {0, 255, 255}, {255, 255, 255}};
    uint8_t* palette = &block[4 + size_t(SIZE) * SIZE];
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 3; ++c)
            palette[i * 3 + c] = bgr[i][c];
    return block;
}

}  // namespace

TEST_F(PreviewDraw, ThePickerShowsItsWholePictureScaledIntoItsBoxAndCentred) {
    ShowTheFrontEnd();
    const std::vector<uint8_t> block = quartered_preview_block();
    struct Size {
        int m_Width, m_Height;
    };
    for (const Size size : {Size{800, 600}, Size{1920, 1080}, Size{720, 1280}, Size{2560, 1440}}) {
        const std::string name = std::to_string(size.m_Width) + "x" + std::to_string(size.m_Height);
        SCOPED_TRACE(name);
        ASSERT_TRUE(Gl()->View()->Resize(size.m_Width, size.m_Height));
        Frames(3);
        auto* picker = static_cast<LoLoadScenarioProgression*>(
            Layouts()->OpenLayoutWithArg(LAYOUT_LOAD_SCENARIO_PROGRESSION, 0, false));
        ASSERT_NE(picker, nullptr);
        Frames(20);
        ASSERT_TRUE(m_Session->LoadFilePreview(block.data(), block.size(), 0));
        GUIObject* preview = picker->GetWidget(LoLoadScenarioProgression::PREVIEW);
        ASSERT_NE(preview, nullptr);
        Frames(3);
        const std::vector<uint8_t> frame =
            ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/PreviewDraw_picker_" + name + ".png");
        const FrameBox box = InnerBoxOf(preview);
        const int side = std::min(box.m_X1 - box.m_X0, box.m_Y1 - box.m_Y0);
        ASSERT_GT(side, 64);
        const int x0 = (box.m_X0 + box.m_X1 - side) / 2, y0 = (box.m_Y0 + box.m_Y1 - side) / 2;
        // A point of the picture (u, v from its top left, 0 to 1) where the frame shows it.
        const auto at = [&](float u, float v) {
            const uint8_t* p = FramePixel(frame, x0 + int(u * float(side)), y0 + int((1.0f - v) * float(side)));
            return std::vector<int>{p[0], p[1], p[2]};
        };
        const std::vector<int> RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255}, YELLOW{255, 255, 0},
            WHITE{255, 255, 255};
        EXPECT_EQ(at(0.25f, 0.25f), GREEN);
        EXPECT_EQ(at(0.75f, 0.25f), BLUE);
        EXPECT_EQ(at(0.25f, 0.75f), YELLOW);
        EXPECT_EQ(at(0.75f, 0.75f), WHITE);
        // The border on all four sides: nothing of the picture is cut off.
        for (const auto& [u, v] : {std::pair{0.02f, 0.5f}, {0.98f, 0.5f}, {0.5f, 0.02f}, {0.5f, 0.98f}})
            EXPECT_EQ(at(u, v), RED) << u << ", " << v;
        picker->CloseNow();
        Frames(3);
    }
}
