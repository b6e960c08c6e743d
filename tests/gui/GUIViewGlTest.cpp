// Views drawn by the engine's own frame on a headless OpenGL ES 2 context (64 x 48 pixels) and
// read back: a plain view, a textured one and one clipped by a scissoring parent.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/DataTexture.h"
#include "gui/GUIManager.h"
#include "gui/GUIView.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// A view of width x height around (x, y) in screen pixels, whatever the UI scale.
GUIView* spawn_pixels(GUIManager* gui, float x, float y, float width, float height, GUIObject* parent = nullptr) {
    GUIView* view = GUIView::FromObject(gui->SpawnObject(GUITYPE_VIEW, 0));
    if (view == nullptr)
        return nullptr;
    view->SetParent(parent);
    view->SetSizeScaled(false, false, width, height);
    view->SetPositionXYScaled(x, y, false, false);
    return view;
}

}  // namespace

TEST(GlGuiView, PlainTexturedAndScissoredViewsReadBackTheirColours) {
    HeadlessEngine gl;
    ASSERT_NE(gl.View(), nullptr);
    GUIManager* gui = gl.Engine()->GetGUIManager();
    ASSERT_NE(gui, nullptr);

    GUIView* red = spawn_pixels(gui, 10, 10, 16, 16);
    ASSERT_NE(red, nullptr);
    red->SetColor(1, 0, 0, 1);

    DataTexture texture;
    uint8_t green[16];
    for (int i = 0; i < 4; ++i) {
        green[i * 4 + 0] = 0;
        green[i * 4 + 1] = 255;
        green[i * 4 + 2] = 0;
        green[i * 4 + 3] = 255;
    }
    ASSERT_TRUE(texture.CreateGLTexture(green, TEXTURE_FORMAT_RGBA8888, 2, 2, true, 2.0f, 2.0f));
    GUIView* textured = spawn_pixels(gui, 32, 10, 16, 16);
    textured->SetTexture(&texture, 0, false, true);

    // An invisible parent clips a larger blue child to (44, 28)..(60, 44).
    GUIView* clip = spawn_pixels(gui, 52, 36, 16, 16);
    clip->SetColor(1, 1, 1, 0);
    clip->SetCanScissor(true);
    GUIView* blue = spawn_pixels(gui, 8, 8, 32, 32, clip);
    blue->SetHorzAnchor(GUI_ANCHOR_LEFT);
    blue->SetVertAnchor(GUI_ANCHOR_BOTTOM);
    blue->SetColor(0, 0, 1, 1);

    gl.Engine()->Update(1.0f / 60.0f);
    gl.Engine()->Draw();
    struct Probe {
        const char* what;
        int x, y;
        int r, g, b;
    };
    const Probe probes[] = {
        {"red", 10, 10, 255, 0, 0},
        {"red edge", 3, 3, 255, 0, 0},
        {"textured", 32, 10, 0, 255, 0},
        {"blue inside the clip", 52, 36, 0, 0, 255},
        {"clip corner", 44, 28, 0, 0, 255},
        {"blue left of the clip", 40, 36, 0, 0, 0},
        {"blue below the clip", 52, 24, 0, 0, 0},
        {"blue right of the clip", 61, 36, 0, 0, 0},
        {"background", 20, 40, 0, 0, 0},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(rgba_near(gl.PixelAt(p.x, p.y), p.r, p.g, p.b, 255, 3)) << p.what;
    EXPECT_EQ(gui->GetScissorDepth(), 0);
}
