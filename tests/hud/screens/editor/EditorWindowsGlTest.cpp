// The objective window and the save window as the author sees them, on the headless GL
// harness with the built UI art: the objective window draws a value box with its value for each
// row the chosen objective uses, and the body is as tall as those rows; the save window's panel
// draws at the right edge from the pause menu and in the middle as the last stage, and nothing
// beside it changes. The frames are kept beside the test binary (Editor*Gl_*.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "gui/GUIManager.h"
#include "hud/screens/editor/LoEditorSaveLandscape.h"
#include "tests/hud/screens/editor/EditorSaveHarness.h"

namespace {

// A box of frame pixels from the bottom left, end exclusive.
struct Box {
    int m_X0 = 0, m_Y0 = 0, m_X1 = 0, m_Y1 = 0;
    bool Holds(int x, int y, int margin = 0) const {
        return x >= m_X0 - margin && x < m_X1 + margin && y >= m_Y0 - margin && y < m_Y1 + margin;
    }
    int Area() const { return std::max(0, m_X1 - m_X0) * std::max(0, m_Y1 - m_Y0); }
};

class EditorWindowsGl : public EditorSaveHarness {
protected:
    void SetUp() override {
        EditorSaveHarness::SetUp();
        EnterScenarioEditor();
        if (HasFatalFailure())
            return;
        PointerMode(false);
        LoadUiArt();
        m_Session->SetPaused(true);  // nothing moves between the frames compared
    }
    std::vector<uint8_t> Frame(const std::string& name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/" + name + ".png");
    }
    int Width() const { return Engine()->GetConfig().m_ScreenWidth; }
    int Height() const { return Engine()->GetConfig().m_ScreenHeight; }
    Box BoxOf(GUIObject* widget) const {
        MthVector2 min{0, 0}, max{0, 0};
        widget->GetClipBounds(&min, &max);
        return Box{std::max(0, int(min.x)), std::max(0, int(min.y)), std::min(Width(), int(max.x)),
                   std::min(Height(), int(max.y))};
    }
    static int Luma(const uint8_t* p) { return (int(p[0]) * 3 + int(p[1]) * 6 + int(p[2])) / 10; }
    // Pixels of the box lighter than `above` and darker than `below`.
    int Count(const std::vector<uint8_t>& frame, const Box& box, int above, int below) const {
        int n = 0;
        for (int y = box.m_Y0; y < box.m_Y1; ++y)
            for (int x = box.m_X0; x < box.m_X1; ++x) {
                const int l = Luma(FramePixel(frame, x, y));
                n += l > above && l < below ? 1 : 0;
            }
        return n;
    }
};

using EditorObjectiveGl = EditorWindowsGl;
using EditorSaveLandscapeGl = EditorWindowsGl;

TEST_F(EditorObjectiveGl, TheRowsBoxDrawsAValueBoxForEachRowTheObjectiveUses) {
    struct Case {
        int m_Type;
        std::vector<LoEditorObjective::Row> m_Rows;
    };
    const Case cases[] = {
        {1, {LoEditorObjective::ROW_GUESTS, LoEditorObjective::ROW_DATE}},
        {6, {LoEditorObjective::ROW_GUESTS}},
        {5, {}},
    };
    ASSERT_NO_FATAL_FAILURE(OpenObjectiveStage([this] { m_Session->EditorAdjustString(29, ""); }));
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.m_Type));
        ASSERT_NO_FATAL_FAILURE(ChooseObjective(c.m_Type));
        Gui()->RefreshAllLayouts(true);
        const std::vector<uint8_t> frame = Frame("EditorObjectiveGl_type" + std::to_string(c.m_Type));
        const Box body = BoxOf(Objective()->GetBodyPanel());
        const float scale = Engine()->GetUIScale();
        EXPECT_NEAR(float(body.m_Y1 - body.m_Y0), (22.0f * float(c.m_Rows.size() + 1) + 106.0f) * scale, 3.0f);
        // The body's own shade, well away from its controls.
        for (LoEditorObjective::Row row : c.m_Rows) {
            GUIText* value = Objective()->GetRowValue(row);
            ASSERT_NE(value, nullptr);
            ASSERT_NE(value->GetParent(), nullptr);
            const Box box = BoxOf(value->GetParent());
            ASSERT_GT(box.Area(), 0);
            EXPECT_TRUE(body.Holds(box.m_X0, box.m_Y0) && body.Holds(box.m_X1 - 1, box.m_Y1 - 1)) << "row " << row;
            // The light box with dark value text in it.
            EXPECT_GT(Count(frame, box, 120, 256), box.Area() / 3) << "row " << row << " box";
            EXPECT_GT(Count(frame, box, -1, 60), 4) << "row " << row << " text";
        }
        EXPECT_EQ(Objective()->GetShownRowCount(), int(c.m_Rows.size()));
    }
}

TEST_F(EditorSaveLandscapeGl, ThePanelDrawsAtTheRightFromThePauseMenuAndInTheMiddleAsTheLastStage) {
    const std::vector<uint8_t> before = Frame("EditorSaveLandscapeGl_before");
    for (int mode : {LoEditorSaveLandscape::MODE_LANDSCAPE, LoEditorSaveLandscape::MODE_SCENARIO}) {
        SCOPED_TRACE(mode);
        ASSERT_NE(Layouts()->OpenLayoutWithArg(LAYOUT_EDITOR_SAVE_LANDSCAPE, mode, false), nullptr);
        Gui()->RefreshAllLayouts(true);
        const std::vector<uint8_t> shown = Frame("EditorSaveLandscapeGl_mode" + std::to_string(mode));
        EditorSaveWindow* window = SaveWindow(LAYOUT_EDITOR_SAVE_LANDSCAPE);
        ASSERT_NE(window, nullptr);
        const Box panel = BoxOf(window->GetWidget(EditorSaveWindow::PANEL));
        const float scale = Engine()->GetUIScale();
        const float centreX = float(panel.m_X0 + panel.m_X1) / 2.0f;
        const float centreY = float(panel.m_Y0 + panel.m_Y1) / 2.0f;
        const float expectedX =
            mode == LoEditorSaveLandscape::MODE_SCENARIO ? float(Width()) / 2.0f : float(Width()) - 158.0f * scale;
        EXPECT_NEAR(centreX, expectedX, 2.0f);
        EXPECT_NEAR(centreY, float(Height()) / 2.0f, 2.0f);
        EXPECT_NEAR(float(panel.m_X1 - panel.m_X0), 180.0f * scale, 2.0f);
        // The stage bar along the bottom is left out: its speed mark blinks while paused.
        const int above = int(64.0f * scale);
        int inside = 0, outside = 0;
        for (int y = above; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x) {
                if (!FramePixelDiffers(before, shown, x, y))
                    continue;
                if (panel.Holds(x, y))
                    ++inside;
                else if (!panel.Holds(x, y, 2))
                    ++outside;
            }
        EXPECT_GT(inside, panel.Area() / 2) << "the panel covers its box";
        EXPECT_EQ(outside, 0) << "nothing beside the panel changes";
        Layouts()->CloseLayoutsOfType(LAYOUT_EDITOR_SAVE_LANDSCAPE);
        Frames(2);
    }
}

}  // namespace
