// The loading overlay drawn over the built UI art on a headless GL harness: the background
// covers the screen, the ring's dark head and the disc's dark centre show, and the progress
// ring darkens its arc as the load goes on, seen through the ring's faint tail.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/game_session.h"
#include "hud/HudLoadSaveScreen.h"
#include "hud/HudResourceManager.h"
#include "tests/hud/HudLoadSaveFixture.h"

namespace load_save_tests {

namespace {

int luminance(const Rgba& p) { return (int(p.r) * 3 + int(p.g) * 6 + int(p.b)) / 10; }

}  // namespace

TEST_F(HudLoadSave, GlTheLoadingRingAndBarsAreDrawn) {
    Restart(HudHarnessOptions{true});
    g_HudResourceManager->LoadResources();
    ASSERT_NE(g_HudResourceManager->GetItem(HUD_ITEM_UI_OTHER), nullptr);
    ASSERT_EQ(g_HudResourceManager->GetOverlay(), nullptr);
    GameStatusRecord& status = Status();
    Frames(1);
    const Rgba bare = Pixel(20, 20);

    HudLoadSaveScreen overlay;
    overlay.BuildLoading();
    // A point at `radius` screen units from the centre, `degrees` clockwise from the top.
    auto at = [&](float degrees, float radius) {
        const float a = degrees * 3.14159265f / 180.0f;
        return Pixel(int(std::lround(512.0f + radius * std::sin(a))), int(std::lround(384.0f + radius * std::cos(a))));
    };
    auto draw = [&](int percent) {
        overlay.Update(0.0f);  // the status is read here, before the frame's session update
        status.m_ProgressValue = percent;
        status.m_ProgressMax = 100;
        overlay.Update(0.0f);
        Frames(1);
    };
    draw(0);
    const Rgba corner = Pixel(20, 20);
    EXPECT_NE(luminance(corner), luminance(bare)) << "the background covers the screen";
    EXPECT_LT(luminance(Pixel(512, 384)), 40) << "the disc's dark centre";
    EXPECT_LT(luminance(at(300.0f, 107.0f)), 60) << "the ring's head";
    // Where the ring's tail is faint the bars show: the progress ring darkens its band.
    const int empty = luminance(at(30.0f, 106.0f));
    draw(100);
    const int full = luminance(at(30.0f, 106.0f));
    EXPECT_LT(full + 40, empty) << "the progress ring at 100 %";
    // The arc leaves a gap at the bottom: no bar there.
    EXPECT_GT(luminance(at(180.0f, 106.0f)), full + 40);
}

}  // namespace load_save_tests
