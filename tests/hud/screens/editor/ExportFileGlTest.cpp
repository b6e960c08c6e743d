// The export screen as the player sees it, on a headless GL harness over the drawn fixture park
// with two saved parks: its panels and rows are drawn in their boxes, and exporting a park
// through the platform engine's own mail composer leaves one message in the outbox holding the
// park file. The frames are kept beside the test binary (LoExportFileGl_*.png).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/HelixEngineiPhone.h"
#include "game/core/game_session.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/files/scenario_list.h"
#include "gui/GUIManager.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/screens/editor/LoExportFile.h"
#include "hud/screens/frontend/LoDialog.h"
#include "platform/PlatformServices.h"
#include "platform/host/HostMailOutbox.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/support/MailReadBack.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/TempDir.h"

namespace {

// Builds the scene the two tests share: a shown park, a documents folder with two saved parks and
// an outbox folder for mail. SetUp must finish the files before a test calls Open(), since the
// rows come from them. Frame() and Open() then supply the pictures and the screen, and Units()
// turns a layout worked out by hand into pixels to compare with.
struct LoExportFileGl : ShownParkHarness {
    void SetUp() override {
        ShownParkHarness::SetUp();
        ShowPark();
        Hud()->GetResourceManager()->LoadResources();
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Docs.Path().c_str());
        // One park as the game saves it (picture and summary), one bare.
        const ParkFileProvider* scripted = &park_file_provider();
        park_file_provider_set(nullptr);
        int error = 0;
        ASSERT_NE(game_save_begin("Alpha.sv6", FILER_PATH_DOCUMENTS), 0);
        // The step function is run until it reports 1; another result stops the setup and prints
        // the error it left.
        ASSERT_EQ(park_file_fixture_run(game_save_step, &error), 1) << error;
        park_file_provider_set(scripted);
        ASSERT_TRUE(m_Docs.Write("Beta.sv6", park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0)));
        // Both files were put in the folder from outside the session, so the scenario list and the
        // saved games are read again here.
        scenario_list_scan();
        m_Session->RefreshSavedGames();
        m_Session->SetPaused(true);  // nothing moves between the frames compared
        auto* engine = static_cast<HelixEngineiPhone*>(Engine());
        ASSERT_NE(engine->GetEmail(), nullptr);
        // The engine's mail composer takes ownership of this outbox and writes below m_Player,
        // where the export test looks for the message.
        engine->GetEmail()->SetOutbox(std::make_unique<host::HostMailOutbox>(m_Player.File("Outbox")));
    }
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/LoExportFileGl_" + name + ".png");
    }
    ::LoExportFile* Open() {
        auto* screen = static_cast<::LoExportFile*>(Layouts()->OpenLayout(LAYOUT_EXPORT_FILE, false));
        // The layouts are brought up to date at once, so widget boxes can be read without running
        // a frame first.
        Gui()->RefreshAllLayouts(true);
        return screen;
    }
    // The box in interface units from the screen's bottom left, in pixels.
    FrameBox Units(float x0, float y0, float x1, float y1) const {
        const float s = Engine()->GetUIScale();
        // Adding 0.5 before the cut to int rounds to the nearest pixel, which holds because the
        // coordinates used here are not negative. At scale 2 a right edge of 179.33 units is
        // 358.67 pixels and becomes 359.
        return FrameBox{int(x0 * s + 0.5f), int(y0 * s + 0.5f), int(x1 * s + 0.5f), int(y1 * s + 0.5f)};
    }
    // Edges may be off by up to 2 pixels, which leaves room for rounding in the layout.
    static void ExpectNear(const FrameBox& got, const FrameBox& want, const char* what) {
        EXPECT_NEAR(got.m_X0, want.m_X0, 2) << what;
        EXPECT_NEAR(got.m_Y0, want.m_Y0, 2) << what;
        EXPECT_NEAR(got.m_X1, want.m_X1, 2) << what;
        EXPECT_NEAR(got.m_Y1, want.m_Y1, 2) << what;
    }

    // Parks and mail have separate folders, so a listing of the outbox counts messages and not
    // park files.
    TempDir m_Docs;
    TempDir m_Player;
};

}  // namespace

TEST_F(LoExportFileGl, TheRootTabsRowsAndPreviewFrameAreDrawnInTheirBoxes) {
    // Taken before the screen opens: the baseline against which drawn pixels are counted.
    const std::vector<uint8_t> park = Frame("park");
    ::LoExportFile* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetRowCount(), 2);
    const std::vector<uint8_t> shown = Frame("shown");

    // 1024 x 768 at scale 2: W 512 and S 384, so A 472, E 370 and P 185.
    const float A = 472.0f, E = 370.0f, P = 185.0f, bottom = (384.0f - E) / 2.0f, top = bottom + E;
    struct Box {
        const char* m_What;
        GUIObject* m_Widget;
        FrameBox m_Want;
    };
    // The tabs share the width left after 24 units: (472 - 24) / 3 = 149.33 each, starting at x
    // 30.
    const float q = (A - 24.0f) / 3.0f;
    // With bottom 7 the list is 472 - 185 - 12 = 275 wide and its top is 7 + 2 + 344 - 2 = 351.
    // Row 0 therefore spans 331 to 351 and row 1 lies 20 units lower, 311 to 331.
    const float listW = A - P - 12.0f, listTop = bottom + 2.0f + (E - 26.0f) - 2.0f;
    const Box boxes[] = {
        {"root", screen->GetWidget(::LoExportFile::ROOT), Units(8.0f, bottom, 8.0f + A, top)},
        {"tab 0", screen->GetWidget(::LoExportFile::TAB + 0), Units(30.0f, top - 22.0f, 30.0f + q, top - 2.0f)},
        {"tab 1", screen->GetWidget(::LoExportFile::TAB + 1),
         Units(30.0f + q, top - 22.0f, 30.0f + 2.0f * q, top - 2.0f)},
        {"tab 2", screen->GetWidget(::LoExportFile::TAB + 2),
         Units(30.0f + 2.0f * q, top - 22.0f, 30.0f + 3.0f * q, top - 2.0f)},
        {"row 0", screen->GetRow(0), Units(11.0f, listTop - 20.0f, 11.0f + listW - 2.0f, listTop)},
        {"row 1", screen->GetRow(1), Units(11.0f, listTop - 40.0f, 11.0f + listW - 2.0f, listTop - 20.0f)},
        {"preview frame", screen->GetWidget(::LoExportFile::PREVIEW_FRAME),
         Units(8.0f + A - 3.0f - (P + 6.0f), top - 24.0f - (P + 6.0f), 8.0f + A - 3.0f, top - 24.0f)},
    };
    for (const Box& b : boxes) {
        ASSERT_NE(b.m_Widget, nullptr) << b.m_What;
        const FrameBox got = BoxOf(b.m_Widget);
        ExpectNear(got, b.m_Want, b.m_What);
        // Position alone would pass for a widget that draws nothing, so over a quarter of its box
        // must differ from the bare park.
        EXPECT_GT(FramePixelsChanged(park, shown, got), got.Area() / 4) << b.m_What << " is drawn";
        // Two colours at least: a box filled with one flat shade does not count as drawn.
        EXPECT_GE(Colours(shown, got).size(), 2u) << b.m_What;
    }
}

TEST_F(LoExportFileGl, ExportingAParkLeavesOneMessageHoldingTheParkFile) {
    ::LoExportFile* screen = Open();
    ASSERT_NE(screen, nullptr);
    int row = -1;
    // The file name can be read for the selected row, so the search selects the rows in turn and
    // assumes nothing about their order. It ends on the last row, which is why Alpha is selected
    // again below.
    for (int i = 0; i < screen->GetRowCount(); ++i) {
        screen->SelectRow(i);
        if (std::string(screen->GetFileName()) == "Alpha.sv6")
            row = i;
    }
    ASSERT_GE(row, 0);
    screen->SelectRow(row);
    Frames(1);
    ASSERT_TRUE(Tap("ExportFileExport"));
    Frames(2);
    ASSERT_TRUE(Answer("ExportFile", true));
    Frames(4);

    const std::vector<std::string> files = mail_test_files(m_Player.File("Outbox"));
    // One file exactly, so a second message from the same export would fail here.
    ASSERT_EQ(files.size(), 1u);
    MailReadBack mail = mail_test_read(read_file(m_Player.File("Outbox/" + files[0])));
    ASSERT_TRUE(mail.m_Ok);
    EXPECT_EQ(mail.m_Headers["subject"], std::string(hud_text("HUD_EXPORT_EMAIL_HEADER")) + " - Alpha");
    // The text comes first and the attachment second; the checks below rely on that order.
    ASSERT_EQ(mail.m_Parts.size(), 2u);
    EXPECT_EQ(mail.m_Parts[0].m_Body, hud_text("HUD_EXPORT_EMAIL_BODY"));
    // rfind with position 0 tests for a prefix, so parameters may follow the semicolon.
    EXPECT_EQ(mail.m_Parts[1].m_Headers["content-type"].rfind("application/vlk2savefile;", 0), 0u);
    EXPECT_NE(mail.m_Parts[1].m_Headers["content-disposition"].find("filename=\"Alpha.sv6\""), std::string::npos);
    // The decoded attachment must equal the saved file byte for byte.
    EXPECT_EQ(mail.m_Parts[1].m_Body, read_file(m_Docs.File("Alpha.sv6")));
    // The sheet has gone: the engine runs and draws again, and nothing failed.
    EXPECT_EQ(Engine()->GetEngineUpdatePauseCount(), 0);
    EXPECT_EQ(Engine()->GetExternalUpdatePauseCount(), 0);
    EXPECT_EQ(Engine()->GetDrawPauseCount(), 0);
    EXPECT_EQ(FindLayout(LAYOUT_DIALOG), nullptr);
}
