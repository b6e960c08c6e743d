// A switch and a slider drawn by the engine's own frame on a headless OpenGL ES 2 context
// (64 x 48 pixels) and read back: the track, the fill up to the knob, the knob; the back and
// the middle cut at the value.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/DataTexture.h"
#include "gui/GUIManager.h"
#include "gui/GUISlider.h"
#include "gui/GUISwitch.h"
#include "gui/GUISwitchToggle.h"
#include "tests/support/HeadlessEngine.h"

TEST(GlGuiValueWidgets, TrackFillUpToTheKnobAndTheCutMiddleReadBack) {
    HeadlessEngine gl;
    ASSERT_NE(gl.View(), nullptr);
    GUIManager* gui = gl.Engine()->GetGUIManager();
    ASSERT_NE(gui, nullptr);

    // Eight texels by two: the left half red (region 0), the right half green (region 1).
    uint8_t pixels[8 * 2 * 4];
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = &pixels[(y * 8 + x) * 4];
            p[0] = x < 4 ? 255 : 0;
            p[1] = x < 4 ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    DataTexture texture;
    ASSERT_TRUE(texture.CreateGLTexture(pixels, TEXTURE_FORMAT_RGBA8888, 8, 2, true, 8.0f, 2.0f));
    texture.SetRegionGrid(2, 1);

    // Both 48 x 12 pixels, from x 8 to 56: the switch at y 4..16, the slider at y 30..42. Probes
    // sit on texel centres, away from the linear filter's blend at the halves' border.
    GUISwitch* toggle = GUISwitch::FromObject(gui->SpawnObject(GUITYPE_SWITCH, 0));
    ASSERT_NE(toggle, nullptr);
    toggle->SetSizeScaled(false, false, 48, 12);
    toggle->SetPositionXYScaled(32, 10, false, false);
    toggle->SetTexture(&texture, 0, false, true);
    toggle->SetFillRegion(1);
    GUISlider* slider = GUISlider::FromObject(gui->SpawnObject(GUITYPE_SLIDER, 0));
    ASSERT_NE(slider, nullptr);
    slider->SetSizeScaled(false, false, 48, 12);
    slider->SetPositionXYScaled(32, 36, false, false);
    slider->SetTexture(&texture, 0, false, true);
    slider->SetMiddleTexture(&texture, 1);
    gl.Engine()->Update(1.0f / 60.0f);

    // The knob (16 x 12, blue) half-way: the fill reaches to its middle, x 32.
    GUISwitchToggle* knob = toggle->GetKnob();
    ASSERT_NE(knob, nullptr);
    knob->SetSizeScaled(false, false, 16, 12);
    knob->SetColor(0, 0, 1, 1);
    knob->SetPositionXYScaled(0, 0, false, false);
    toggle->AddFlags(GUI_FLAG_VERTICES_DIRTY | GUI_FLAG_UVS_DIRTY, false);  // as a drag of the knob does
    slider->SetValueFromPoint(MthVector2{32, 36});
    gl.Engine()->Update(1.0f / 60.0f);
    ASSERT_FLOAT_EQ(toggle->GetKnobFraction(), 0.5f);
    ASSERT_FLOAT_EQ(slider->GetValue(), 0.5f);
    gl.Engine()->Draw();

    struct Probe {
        const char* what;
        int x, y;
        int r, g, b;
    };
    const Probe probes[] = {
        {"switch fill", 14, 10, 0, 255, 0},   {"switch knob", 32, 10, 0, 0, 255}, {"switch track", 44, 10, 255, 0, 0},
        {"slider middle", 14, 36, 0, 255, 0}, {"slider back", 44, 36, 255, 0, 0}, {"between them", 32, 24, 0, 0, 0},
        {"past the slider", 60, 36, 0, 0, 0},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(rgba_near(gl.PixelAt(p.x, p.y), p.r, p.g, p.b, 255, 3)) << p.what;
}
