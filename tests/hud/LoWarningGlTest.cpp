// A warning bubble drawn over the built UI art on a headless GL harness: its dark frame and
// its light text both reach the frame buffer.
#include <gtest/gtest.h>

#include "gui/GUIManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "tests/hud/LoBoxFixtures.h"

namespace lo_box_tests {

namespace {

int luminance(const Rgba& p) { return (int(p.r) * 3 + int(p.g) * 6 + int(p.b)) / 10; }

}  // namespace

TEST_F(LoWarning, GlTheFrameAndTheTextInkAreDrawn) {
    Restart(HudHarnessOptions{true});
    Hud()->GetResourceManager()->LoadResources();
    ASSERT_NE(Hud()->GetResourceManager()->GetItem(HUD_ITEM_UI), nullptr);
    Hud()->SetPointerPosition(MthVector2{512.0f, 300.0f});
    Hud()->ShowWarning("Ride not open yet", 5.0f);
    Wait(0.5f);  // past the opening fade
    GUIObject* panel = Warning() != nullptr ? Warning()->GetRoot() : nullptr;
    ASSERT_NE(panel, nullptr);
    MthVector2 min{0, 0}, max{0, 0};
    panel->GetClipBounds(&min, &max);
    ASSERT_GT(max.x - min.x, 20.0f);
    int dark = 0, light = 0, outside = 0;
    for (int y = int(min.y) + 2; y < int(max.y) - 2; ++y)
        for (int x = int(min.x) + 2; x < int(max.x) - 2; ++x) {
            const int l = luminance(Pixel(x, y));
            dark += l > 10 && l < 110 ? 1 : 0;
            light += l > 170 ? 1 : 0;
        }
    for (int x = 0; x < 40; ++x)
        outside += luminance(Pixel(x, 700)) > 10 ? 1 : 0;
    EXPECT_GT(dark, 50) << "the panel's frame";
    EXPECT_GT(light, 20) << "the text's ink";
    EXPECT_EQ(outside, 0) << "nothing drawn away from the bubble";
}

}  // namespace lo_box_tests
