// A scrolling list drawn by the engine's own frame on a headless OpenGL ES 2 context (64 x 48
// pixels) and read back after a scripted drag: the rows inside the view, nothing outside it.
#include <gtest/gtest.h>

#include "gui/GUIContentView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TouchScript.h"

namespace {

constexpr int ROWS = 20;
constexpr float ROW = 8.0f;

// Row j is red, green or blue by j modulo 3.
int channel_of(int j) { return j % 3; }

}  // namespace

TEST(GlGuiList, ADraggedListShowsTheRowsInsideItsViewAndNothingOutside) {
    HeadlessEngine gl;
    ASSERT_NE(gl.View(), nullptr);
    GUIManager* gui = gl.Engine()->GetGUIManager();
    ASSERT_NE(gui, nullptr);

    // The view: x 12..52, y 4..44; 20 rows of 8 hang from the content's top.
    GUIMultiView* list = GUIMultiView::FromObject(gui->SpawnObject(GUITYPE_MULTI_VIEW, 0));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->GetContentView(), nullptr);
    list->SetSizeScaled(false, false, 40, 40);
    list->SetPositionXYScaled(32, 24, false, false);
    list->SetOrderType(GUIMultiView::ORDER_TOP);
    list->SetContentSizeScaled(false, false, 40, ROW * ROWS);
    GUIContentView* content = list->GetContentView();
    content->SetColor(0, 0, 0, 0);
    for (int j = 0; j < ROWS; ++j) {
        GUIView* row = GUIView::FromObject(gui->SpawnObject(GUITYPE_VIEW, 0));
        ASSERT_NE(row, nullptr);
        row->SetParent(content);
        row->SetHorzAnchor(GUI_ANCHOR_LEFT);
        row->SetVertAnchor(GUI_ANCHOR_TOP);
        row->SetSizeScaled(false, false, 40, ROW);
        row->SetPositionXYScaled(20, -ROW / 2 - ROW * static_cast<float>(j), false, false);
        const int c = channel_of(j);
        row->SetColor(c == 0 ? 1.0f : 0.0f, c == 1 ? 1.0f : 0.0f, c == 2 ? 1.0f : 0.0f, 1);
    }

    // Laid out, then two rows up under the finger, held still.
    TouchScript script(gl.Engine());
    script.Run({touch_frame(), touch_begin(0, 32, 24), touch_frame()});
    for (float y = 28; y <= 40; y += 4)
        script.Run({touch_move(0, 32, y), touch_frame()});
    script.Run({touch_wait(0.2f)});
    MthVector2 at{0, 0};
    content->GetPosition(&at);
    ASSERT_FLOAT_EQ(at.y * content->GetUIScale(), 2 * ROW);  // layout units
    gl.Engine()->Draw();

    // Row 2 now tops the view; rows 2 to 6 fill it. Probes sit in the rows' middles.
    for (int j = 2; j < 7; ++j) {
        const int y = 44 - 4 - 8 * (j - 2);
        const int c = channel_of(j);
        for (int x : {14, 32, 50})
            EXPECT_TRUE(rgba_near(gl.PixelAt(x, y), c == 0 ? 255 : 0, c == 1 ? 255 : 0, c == 2 ? 255 : 0, 255, 3))
                << "row " << j << " at " << x;
    }
    // Rows 0 and 1 went above the view, rows from 7 hang below it; nor do rows spill sideways.
    struct Probe {
        const char* m_What;
        int m_X, m_Y;
    };
    const Probe outside[] = {{"above", 32, 46}, {"below", 32, 2}, {"left", 8, 24}, {"right", 56, 24}};
    for (const Probe& p : outside)
        EXPECT_TRUE(rgba_near(gl.PixelAt(p.m_X, p.m_Y), 0, 0, 0, 255, 3)) << p.m_What;
    script.Run({touch_end(0), touch_frame()});
}
