// A label, a framed button and a half-lit ring drawn by the engine's own frame on a headless
// OpenGL ES 2 context (64 x 48 pixels) and read back where they were laid out: the glyphs in
// the text colour, the frame's corner and centre cells over the button, the lit half of the
// ring and the dark half.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/DataTexture.h"
#include "gui/GUIButton.h"
#include "gui/GUICircularBar.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "tests/support/FontFixtures.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// A 12 x 12 image in a 16 x 16 texture, cut into 3 x 3 cells of 4 texels: green around, a blue
// centre.
bool make_frame_texture(DataTexture& texture) {
    std::vector<uint8_t> pixels(16 * 16 * 4, 0);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            uint8_t* p = &pixels[static_cast<size_t>((y * 16 + x) * 4)];
            const bool centre = x / 4 == 1 && y / 4 == 1;
            p[1] = centre ? 0 : 255;
            p[2] = centre ? 255 : 0;
            p[3] = 255;
        }
    return texture.CreateGLTexture(pixels.data(), TEXTURE_FORMAT_RGBA8888, 16, 16, true, 12.0f, 12.0f);
}

struct Probe {
    const char* what;
    int x, y;
    int r, g, b;
};

}  // namespace

TEST(GlGuiText, ALabelAFramedButtonAndAHalfLitRingReadBackWhereLaidOut) {
    HeadlessEngine gl;
    ASSERT_NE(gl.View(), nullptr);
    GUIManager* gui = gl.Engine()->GetGUIManager();
    ASSERT_NE(gui, nullptr);
    gui->RegisterObjectType(GUITYPE_CIRCULAR_BAR, "GUICircularBar", &GUICircularBar::Create);

    DataTexture font;
    ASSERT_TRUE(font_texture_gl(font));
    GUIText* label = GUIText::FromObject(gui->SpawnObject(GUITYPE_TEXT, 0));
    ASSERT_NE(label, nullptr);
    label->SetFont(&font);
    label->SetColor(1, 0, 0, 1);
    label->SetCharSize(2, 2);
    label->SetHorzJustify(GUIText::JUSTIFY_LEFT);
    label->SetVertJustify(GUIText::JUSTIFY_BOTTOM);
    label->SetPositionXYScaled(2, 30, false, false);
    label->SetText("AB");

    // A grey button of 28 x 20 around (46, 12) framed by a 20 x 12 frame with corners of 4.
    DataTexture frameTexture;
    ASSERT_TRUE(make_frame_texture(frameTexture));
    GUIButton* button = GUIButton::FromObject(gui->SpawnObject(GUITYPE_BUTTON, 0));
    ASSERT_NE(button, nullptr);
    button->SetSizeScaled(false, false, 28, 20);
    button->SetPositionXYScaled(46, 12, false, false);
    const float grey[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    button->SetStateImage(GUI_BUTTON_STATE_NORMAL, nullptr, -1, false, grey);
    GUIFrameView* frame = GUIFrameView::FromObject(gui->SpawnObject(GUITYPE_FRAME_VIEW, 0));
    ASSERT_NE(frame, nullptr);
    frame->SetParent(button);
    frame->SetHorzAnchor(GUI_ANCHOR_CENTER);
    frame->SetVertAnchor(GUI_ANCHOR_CENTER);
    frame->SetPositionXYScaled(0, 0, false, false);
    frame->SetFrameSizeScaled(false, false, 20, 12);
    frame->SetFrameCornerSize(4, 4);
    frame->SetFrameTexture(&frameTexture, 0);

    // Eight yellow segments around (16, 14), radii 12 and 6, the first four lit: the right half.
    uint8_t white[16];
    for (uint8_t& c : white)
        c = 255;
    DataTexture segment;
    ASSERT_TRUE(segment.CreateGLTexture(white, TEXTURE_FORMAT_RGBA8888, 2, 2, true, 2.0f, 2.0f));
    GUICircularBar* ring = GUICircularBar::FromObject(gui->SpawnObject(GUITYPE_CIRCULAR_BAR, 0));
    ASSERT_NE(ring, nullptr);
    ring->SetPositionXYScaled(16, 14, false, false);
    ring->SetSegmentMaxCount(8);
    // Radii grow with the UI scale: given so that they are 12 and 6 pixels.
    const float s = gui->GetUIScale();
    ring->SetRadius(12 / s, 6 / s);
    ring->SetSegmentTexture(&segment, 0);
    const float yellow[4] = {1, 1, 0, 1};
    ring->SetSegmentColor(yellow);
    ring->SetBarCoef(0.5f);

    gl.Engine()->Update(1.0f / 60.0f);
    gl.Engine()->Draw();

    // The glyphs where the label laid them out: the middle of each glyph's box.
    ASSERT_EQ(label->GetTextVertCount(), 12);
    const float* v = label->GetTextWorldVerts();
    for (int g = 0; g < 2; ++g) {
        const float* box = v + g * 12;
        const int x = static_cast<int>((box[0] + box[6]) / 2.0f), y = static_cast<int>((box[1] + box[7]) / 2.0f);
        EXPECT_TRUE(rgba_near(gl.PixelAt(x, y), 255, 0, 0, 255, 3)) << "glyph " << g << " at " << x << "," << y;
    }
    const int right = static_cast<int>(v[12 + 6]) + 3, middle = static_cast<int>((v[1] + v[7]) / 2.0f);
    ASSERT_LT(right, 64);
    EXPECT_TRUE(rgba_near(gl.PixelAt(right, middle), 0, 0, 0, 255, 3)) << "after the label";

    const float r = 8.5f, a = 22.5f * 0.017453292f;
    const Probe probes[] = {
        {"button around the frame", 33, 12, 128, 128, 128},
        {"frame corner", 38, 8, 0, 255, 0},
        {"frame edge", 46, 7, 0, 255, 0},
        {"frame centre", 46, 12, 0, 0, 255},
        {"lit segment, upper right", static_cast<int>(16 + r * cosf(a)), static_cast<int>(14 + r * sinf(a)), 255, 255,
         0},
        {"lit segment, lower right", static_cast<int>(16 + r * cosf(-a)), static_cast<int>(14 + r * sinf(-a)), 255, 255,
         0},
        {"dark half, upper left", static_cast<int>(16 - r * cosf(a)), static_cast<int>(14 + r * sinf(a)), 0, 0, 0},
        {"inside the ring", 16, 14, 0, 0, 0},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(rgba_near(gl.PixelAt(p.x, p.y), p.r, p.g, p.b, 255, 4)) << p.what;
}
