// The editor's landscape browser and options window as the author sees them, on a headless GL
// harness over the drawn fixture park: a saved park's preview fills the preview box and its
// statistics lines are drawn, and the options window draws the rows of its tab. The frames are
// kept beside the test binary (EditorScreensGl_*.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/editor.h"
#include "game/core/editor_internal.h"
#include "game/core/game_session.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/files/scenario_list.h"
#include "gui/GUIManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/editor/EditorFileBrowser.h"
#include "hud/screens/editor/HudEditor.h"
#include "hud/screens/editor/LoEditorLoadLandscape.h"
#include "hud/screens/editor/LoEditorOptions.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/TempDir.h"

namespace {

// Compares pairs of rendered frames pixel by pixel: one taken before the interesting change, one
// after, each cut down to a widget's box. EnterEditor must come first, since it shows the park,
// loads the art and texts, points the documents path at m_Docs, and builds the editor controller
// at the wanted stage. It also pauses the session, so a pixel that differs between two frames
// comes from the screen under test and not from the park.
struct EditorScreensGl : ShownParkHarness {
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/EditorScreensGl_" + name + ".png");
    }
    void EnterEditor(uint8_t stage) {
        ShowPark();
        Hud()->GetResourceManager()->LoadResources();
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Docs.Path().c_str());
        Hud()->DeleteModeObjects();
        Hud()->CreateHudEditor();
        editor_set_stage(stage);
        Hud()->GetHudEditor()->SetStateRecord(m_Session->SyncGameFlagsToHud());
        m_Session->SetPaused(true);  // nothing moves between the frames compared
    }
    TempDir m_Docs;
};

using EditorLoadLandscapeGl = EditorScreensGl;
using EditorOptionsGl = EditorScreensGl;

}  // namespace

TEST_F(EditorLoadLandscapeGl, ASavedParksPreviewAndStatisticsAreDrawn) {
    EnterEditor(EDITOR_STAGE_LANDSCAPE);
    // The park as the game saves it (picture and summary), and a bare one beside it.
    const ParkFileProvider* scripted = &park_file_provider();
    // The provider in use is set aside so that the save below goes through without it, and is put
    // back before the bare file is written.
    park_file_provider_set(nullptr);
    int error = 0;
    ASSERT_NE(game_save_begin("Full.sv6", FILER_PATH_DOCUMENTS), 0);
    // The save runs in steps; a result of 1 means it finished, and the error code is printed
    // otherwise.
    ASSERT_EQ(park_file_fixture_run(game_save_step, &error), 1) << error;
    park_file_provider_set(scripted);
    ASSERT_TRUE(m_Docs.Write("Bare.sv6", park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0)));
    // The list is rescanned and handed to the session before the browser opens, so that both new
    // files are there to make its two rows.
    scenario_list_scan();
    m_Session->RefreshSavedGames();

    auto* screen = static_cast<EditorFileBrowser*>(Layouts()->OpenLayout(LAYOUT_EDITOR_LOAD_LANDSCAPE, false));
    ASSERT_NE(screen, nullptr);
    screen->SetMode(LoEditorLoadLandscape::MODE_IMPORT_PARK);
    ASSERT_EQ(screen->GetRowCount(), 2);
    Gui()->RefreshAllLayouts(true);
    // The baseline is taken before row 1 is selected; row 1 is the full park, as the file name
    // check after the second frame confirms.
    const std::vector<uint8_t> bare = Frame("bare");
    screen->SelectRow(1);
    Gui()->RefreshAllLayouts(true);
    const std::vector<uint8_t> full = Frame("full");
    ASSERT_STREQ(screen->GetSelectedFile(), "Full.sv6");

    const FrameBox preview = BoxOf(screen->GetWidget(EditorFileBrowser::PREVIEW));
    ASSERT_GT(preview.Area(), 0);
    // Over half of the box must change: for a box of 100 by 80 pixels that is more than 4000 of
    // its 8000.
    EXPECT_GT(FramePixelsChanged(bare, full, preview), preview.Area() / 2) << "the picture fills the preview box";
    EXPECT_GT(Colours(full, preview).size(), 8u) << "a picture, not a plain fill";

    ASSERT_GT(screen->GetInfoLineCount(), 3);
    for (int line = 0; line < screen->GetInfoLineCount(); ++line) {
        // Labels are found by name and index, from EditorLoadLandscapeLine0 up to the line count
        // less one.
        GUIObject* label = Widget(("EditorLoadLandscapeLine" + std::to_string(line)).c_str());
        ASSERT_NE(label, nullptr) << line;
        const FrameBox box = BoxOf(label);
        // Drawn text needs at least its own colour and the one behind it; an empty box would give
        // one.
        EXPECT_GE(Colours(full, box).size(), 2u) << "line " << line << " is drawn";
    }
}

TEST_F(EditorOptionsGl, TheWindowDrawsTheRowsOfItsTab) {
    EnterEditor(EDITOR_STAGE_OPTIONS);
    // The park without the window is the baseline for every widget below.
    const std::vector<uint8_t> park = Frame("park");
    auto* window = static_cast<LoEditorOptions*>(Layouts()->OpenLayout(LAYOUT_EDITOR_OPTIONS, false));
    ASSERT_NE(window, nullptr);
    Gui()->RefreshAllLayouts(true);
    const std::vector<uint8_t> shown = Frame("financial");
    for (int row : {LoEditorOptions::SLOT_CASH, LoEditorOptions::SLOT_LOAN, LoEditorOptions::SLOT_MAXIMUM_LOAN,
                    LoEditorOptions::SLOT_INTEREST}) {
        for (int part = LoEditorOptions::ROW_LABEL; part <= LoEditorOptions::ROW_PLUS; ++part) {
            // A slot is the index of its row's first part, so slot plus part addresses one widget;
            // the parts run without a gap from the label to the plus button.
            GUIObject* widget = window->GetWidget(row + part);
            ASSERT_NE(widget, nullptr) << row << "/" << part;
            const FrameBox box = BoxOf(widget);
            // Both checks are needed: a plain panel over the park would change pixels yet show a
            // single colour.
            EXPECT_GT(FramePixelsChanged(park, shown, box), 0) << row << "/" << part << " is drawn";
            EXPECT_GE(Colours(shown, box).size(), 2u) << row << "/" << part;
        }
    }
}
