// A mini view over a game view of the session, drawn by the renderer on a headless GL
// context: inside the widget's rectangle every pixel shows the palette colour of the index
// the game view's bitmap holds there; outside it the frame is untouched.
#include <gtest/gtest.h>

#include <memory>

#include "engine/iPhoneEAGLView.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/game_view_list.h"
#include "gui/GUIManager.h"
#include "gui/GUIMiniView.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "tests/support/GameSessionTestSupport.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr int W = 64;
constexpr int H = 48;

uint8_t index_at(int x, int y) { return uint8_t(1 + (y * 5 + x * 3) % 250); }

// The session's game made with a GL context current, so the renderer it makes is live.
struct HudMiniViewGl : GameSessionTest {
    void SetUp() override {
        m_Gl = std::make_unique<HeadlessEngine>(W, H);
        ASSERT_NE(m_Gl->View(), nullptr);
        m_Gl->View()->StartBGDraw();
        m_Gl->View()->StartDraw();
        GameSessionTest::SetUp();
        m_Session->EnsureRendererActive();
    }
    void TearDown() override {
        GameSessionTest::TearDown();
        m_Gl.reset();
    }
    std::unique_ptr<HeadlessEngine> m_Gl;
};

}  // namespace

TEST_F(HudMiniViewGl, TheMiniViewShowsItsGameViewsPaletteColoursInsideItsRectangle) {
    HudManager hud;
    // The start-up overlay would cover the frame (no load here takes it away).
    hud.GetResourceManager()->OnGameEvent(2);
    GUIManager* gui = m_Gl->Engine()->GetGUIManager();
    ASSERT_NE(gui, nullptr);
    gui->RegisterObjectType(GUITYPE_MINI_VIEW, "GUIMiniView", &GUIMiniView::Create);
    GUIMiniView* mini = GUIMiniView::FromObject(gui->SpawnObject(GUITYPE_MINI_VIEW, 1));
    ASSERT_NE(mini, nullptr);
    const float s = mini->GetUIScale();
    // 32 x 24 pixels with the lower-left corner at (8, 12), and no quad of its own.
    mini->SetSize(32 / s, 24 / s);
    mini->SetPositionXY(24 / s, 24 / s);
    mini->SetColor(0, 0, 0, 0);
    gui->Update(1.0f / 60.0f);
    mini->Setup(1000, 1000, 0, 0);
    const int view = mini->GetDrawViewIndex();
    ASSERT_GE(view, 1);
    EXPECT_EQ(mini->GetViewPixelWidth(), 32);
    EXPECT_EQ(mini->GetViewPixelHeight(), 24);

    const GameViewBitmapInfo* info = m_Session->GetGameInterface()->GetViewList()->GetBitmapInfo(view);
    ASSERT_NE(info, nullptr);
    IndexedBitmap& bitmap = *info->m_Bitmap;
    ASSERT_EQ(bitmap.GetClipWidth(), 32);
    ASSERT_EQ(bitmap.GetClipHeight(), 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            bitmap.GetPixels()[y * bitmap.GetPitch() + x] = index_at(x, y);
    for (int i = 0; i < 256; ++i)
        bitmap.SetPaletteEntry(uint8_t(i), uint8_t(i), uint8_t(255 - i), uint8_t((i * 7) & 255), 255);

    m_Gl->Fill(0, 0, 1, 1);
    gui->Draw();
    int wrong = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int i = index_at(x, y);
            // The bitmap's first row is the top of the rectangle.
            if (!rgba_near(m_Gl->PixelAt(8 + x, 12 + 23 - y), i, 255 - i, (i * 7) & 255, 255))
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(rgba_near(m_Gl->PixelAt(4, 4), 0, 0, 255, 255));
    EXPECT_TRUE(rgba_near(m_Gl->PixelAt(41, 37), 0, 0, 255, 255));

    gui->DestroyObject(mini);
    gui->Update(1.0f / 60.0f);
    EXPECT_EQ(m_Session->GetGameInterface()->GetViewList()->View(view)->m_InUse, 0);
}
