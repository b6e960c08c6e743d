// The load/save overlay: the loading view's and the saving view's widgets, the resuming text
// (once, only over a built loading view), the spin, the load and plug-in scan progress read
// from the status record, the plug-in ring's life, Resize and the end.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUICircularBar.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudLoadSaveScreen.h"
#include "hud/HudResourceManager.h"
#include "tests/hud/HudLoadSaveFixture.h"

namespace load_save_tests {

// The checks read the widgets straight after BuildLoading, with no Update or frame in between, so
// they pin what the build itself sets.
TEST_F(HudLoadSave, TheLoadingViewCoversTheScreenWithItsRingsOnLayer18AndFollowsResize) {
    HudLoadSaveScreen overlay;
    overlay.BuildLoading();
    EXPECT_TRUE(overlay.IsLoadingBuilt());
    EXPECT_FALSE(overlay.IsSaving());
    GUIView* bg = overlay.GetBackground();
    ASSERT_NE(bg, nullptr);
    // The background is sized in unscaled units: screen pixels divided by the UI scale, plus 8. At
    // scale 2 a screen 800 wide would give 408.
    const float s = Engine()->GetUIScale();
    EXPECT_FLOAT_EQ(bg->GetWidth(), SCREEN_WIDTH / s + 8.0f);
    EXPECT_FLOAT_EQ(bg->GetHeight(), SCREEN_HEIGHT / s + 8.0f);
    struct View {
        GUIView* view;
        bool child;
        int region;
        float w, h;
    };
    // A zero width marks a row whose size is not checked here: the background's depends on the UI
    // scale and was compared above.
    for (const View& v : {View{bg, false, 3, 0, 0}, View{overlay.GetLogo(), true, 6, 250, 50},
                          View{overlay.GetPlate(), true, 24, 128, 64}, View{overlay.GetRing(), false, 4, 120, 120},
                          View{overlay.GetDisc(), false, 5, 120, 120}}) {
        ASSERT_NE(v.view, nullptr) << v.region;
        EXPECT_EQ(Layer(v.view), HudLoadSaveScreen::LAYER) << v.region;
        // Comparing two bools tests both ways: the ring and the disc must not be children of the
        // background, while the logo and the plate must be.
        EXPECT_EQ(v.view->GetParent() == bg, v.child) << v.region;
        EXPECT_EQ(v.view->GetTexture(), g_HudResourceManager->GetItem(HUD_ITEM_UI_OTHER)) << v.region;
        EXPECT_EQ(v.view->GetDisplayedRegion(), v.region);
        if (v.w > 0.0f) {
            EXPECT_FLOAT_EQ(v.view->GetWidth(), v.w) << v.region;
            EXPECT_FLOAT_EQ(v.view->GetHeight(), v.h) << v.region;
        }
    }
    struct Bar {
        GUICircularBar* bar;
        float outer, inner;
        int segments;
        float alpha;
    };
    for (const Bar& b :
         {Bar{overlay.GetFaintBar(), 56, 50, 32, 0.125f}, Bar{overlay.GetProgressBar(), 55, 51, 64, 1}}) {
        ASSERT_NE(b.bar, nullptr);
        EXPECT_EQ(b.bar->GetParent(), bg);
        EXPECT_FLOAT_EQ(b.bar->GetOuterRadius(), b.outer);
        EXPECT_FLOAT_EQ(b.bar->GetInnerRadius(), b.inner);
        EXPECT_EQ(b.bar->GetSegmentMaxCount(), b.segments);
        EXPECT_EQ(b.bar->GetSegmentCount(), b.segments);
        // From -160 the arc runs 320 degrees to +160, which leaves a gap of 40 degrees centred on
        // 180.
        EXPECT_FLOAT_EQ(b.bar->GetArcStart(), -160.0f);
        EXPECT_FLOAT_EQ(b.bar->GetArcLength(), 320.0f);
        EXPECT_TRUE(b.bar->IsClockwise());
    }
    // Neither exists yet: the text needs SetResuming(true) and the plug-in ring needs an Update
    // while a scan is active.
    EXPECT_EQ(overlay.GetResumingText(), nullptr);
    EXPECT_EQ(overlay.GetPluginBar(), nullptr);
    // A new screen size: the background follows.
    HelixEngineConfig& config = Engine()->GetConfig();
    config.m_ScreenWidth = 800;
    config.m_ScreenHeight = 600;
    overlay.Resize();
    // Restored before the checks, so a failure below leaves the engine's config as it was. Without
    // a second Resize the background still has the 800 by 600 size.
    config.m_ScreenWidth = SCREEN_WIDTH;
    config.m_ScreenHeight = SCREEN_HEIGHT;
    EXPECT_FLOAT_EQ(bg->GetWidth(), 800 / s + 8.0f);
    EXPECT_FLOAT_EQ(bg->GetHeight(), 600 / s + 8.0f);
}

TEST_F(HudLoadSave, ResumingTwiceMakesOneTextAndOffBeforeTheViewOnlyRecordsTheState) {
    HudLoadSaveScreen early;
    early.SetResuming(false);
    EXPECT_TRUE(early.IsResumingDone());
    early.SetResuming(true);
    EXPECT_FALSE(early.IsResumingDone());
    EXPECT_TRUE(early.IsResuming());
    EXPECT_EQ(early.GetResumingText(), nullptr) << "no loading view yet";
    early.BuildLoading();
    // The build clears a resuming state set earlier and makes no text for it, so SetResuming(true)
    // has to come after BuildLoading to show one.
    EXPECT_FALSE(early.IsResuming());
    EXPECT_EQ(early.GetResumingText(), nullptr);

    HudLoadSaveScreen overlay;
    overlay.BuildLoading();
    overlay.SetResuming(true);
    GUIText* text = overlay.GetResumingText();
    ASSERT_NE(text, nullptr);
    overlay.SetResuming(true);
    EXPECT_EQ(overlay.GetResumingText(), text);
    int texts = 0;
    // The highest slot is itself a valid index, hence the inclusive bound. Empty slots give null
    // and are skipped, and objects already marked destroyed do not count.
    for (int slot = 0; slot <= Gui()->GetHighestSlot(HudLoadSaveScreen::LAYER); ++slot)
        if (GUIObject* o = Gui()->GetObject(slot, HudLoadSaveScreen::LAYER))
            texts += !o->IsDestroyed() && o->GetTypeId() == GUITYPE_TEXT;
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(text->GetText(), "HUD_RESUMING");
    EXPECT_EQ(text->GetVertJustify(), GUIText::JUSTIFY_TOP);
    overlay.SetResuming(false);
    EXPECT_TRUE(overlay.IsResumingDone());
    EXPECT_EQ(overlay.GetResumingText(), nullptr);
    // The old pointer is still read here: the test relies on destruction only marking the object,
    // with no frame run since.
    EXPECT_TRUE(text->IsDestroyed());
}

// No frame runs in this test, so the session's own update cannot change the status between a write
// and the overlay's Update that reads it.
TEST_F(HudLoadSave, TheRingsSpinAndTheBarsShowTheLoadAndThePluginScan) {
    HudLoadSaveScreen overlay;
    overlay.BuildLoading();
    GUICircularBar* progress = overlay.GetProgressBar();
    struct Case {
        int32_t value, max;
        int percent;
    };
    // The odd rows fix the limits: a zero or negative maximum gives 0, a share above the maximum
    // stops at 100, a negative value at 0. INT32_MAX times 100 does not fit in 32 bits, yet must
    // still give 100.
    for (const Case& c : {Case{30, 100, 30}, Case{13, 13, 100}, Case{5, 0, 0}, Case{150, 100, 100}, Case{-3, 100, 0},
                          Case{INT32_MAX, 2, 100}, Case{1, -4, 0}}) {
        Status().m_ProgressValue = c.value;
        Status().m_ProgressMax = c.max;
        EXPECT_EQ(hud_load_progress_percent(Status()), c.percent) << c.value << "/" << c.max;
        overlay.Update(0.0f);
        // Integer division rounds down: 30 % of 64 segments is 1920 / 100 = 19.
        EXPECT_EQ(progress->GetSegmentCount(), 64 * c.percent / 100) << c.value << "/" << c.max;
    }
    // The updates so far passed 0, so the ring has not turned yet. A step of 0.5 turns it by -0.5
    // radians.
    overlay.Update(0.5f);
    EXPECT_NEAR(Rotation(overlay.GetRing()), -0.5f, 1e-4f);
    // The scan starts: its ring appears at the share scanned, follows it and goes at the end.
    Status().m_ObjectScanActive = 1;
    // 50 of 200 files is 25 %, so 16 of the 64 segments show.
    Status().m_ObjectFilesTotal = 200;
    Status().m_ObjectFilesDone = 50;
    overlay.Update(0.0f);
    GUICircularBar* plugin = overlay.GetPluginBar();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->GetParent(), overlay.GetBackground());
    EXPECT_FLOAT_EQ(plugin->GetOuterRadius(), 48.0f);
    EXPECT_FLOAT_EQ(plugin->GetInnerRadius(), 44.0f);
    EXPECT_EQ(plugin->GetSegmentCount(), 16);
    Status().m_ObjectFilesDone = 200;
    overlay.Update(0.0f);
    EXPECT_EQ(plugin->GetSegmentCount(), 64);
    // With a total of zero the ring stays but empties: the active flag, not the file count,
    // decides when it goes.
    Status().m_ObjectFilesTotal = 0;
    overlay.Update(0.0f);
    EXPECT_EQ(plugin->GetSegmentCount(), 0);
    Status().m_ObjectScanActive = 0;
    overlay.Update(0.0f);
    EXPECT_EQ(overlay.GetPluginBar(), nullptr);
    EXPECT_TRUE(plugin->IsDestroyed());
}

TEST_F(HudLoadSave, TheSavingViewSpinsItsIconHasNoScanRingAndEveryWidgetGoesWithTheOverlay) {
    auto saving = std::make_unique<HudLoadSaveScreen>();
    saving->BuildSaving();
    EXPECT_TRUE(saving->IsSaving());
    EXPECT_FALSE(saving->IsLoadingBuilt());
    GUIView* icon = saving->GetSavingIcon();
    GUIText* text = saving->GetSavingText();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(icon->GetHorzAnchor(), GUI_ANCHOR_RIGHT);
    EXPECT_EQ(icon->GetVertAnchor(), GUI_ANCHOR_BOTTOM);
    EXPECT_EQ(icon->GetDisplayedRegion(), 4);
    EXPECT_EQ(text->GetText(), "HUD_SAVING");
    Status().m_ObjectScanActive = 1;
    saving->Update(0.25f);
    EXPECT_NEAR(Rotation(icon), -0.25f, 1e-4f);
    EXPECT_EQ(saving->GetPluginBar(), nullptr);
    // Deleting the overlay must mark its widgets destroyed. The raw pointers taken above are read
    // before another frame runs.
    saving.reset();
    EXPECT_TRUE(icon->IsDestroyed());
    EXPECT_TRUE(text->IsDestroyed());

    // The status belongs to the session and outlives the overlay, so the flag is cleared here and
    // the scan ring comes only from the Update below.
    Status().m_ObjectScanActive = 0;
    auto loading = std::make_unique<HudLoadSaveScreen>();
    loading->BuildLoading();
    loading->SetResuming(true);
    Status().m_ObjectScanActive = 1;
    loading->Update(0.0f);
    // Collected while the overlay lives, since its getters go with it. A null entry means a widget
    // was never made and fails the test.
    std::vector<GUIObject*> all = {loading->GetBackground(),  loading->GetLogo(),         loading->GetPlate(),
                                   loading->GetRing(),        loading->GetDisc(),         loading->GetFaintBar(),
                                   loading->GetProgressBar(), loading->GetResumingText(), loading->GetPluginBar()};
    loading.reset();
    for (GUIObject* o : all) {
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->IsDestroyed());
    }
    // One frame runs with the widgets marked destroyed, and a log entry naming GUIManager fails
    // the test.
    Frames(1);
    EXPECT_FALSE(Logs().Contains("GUIManager"));
}

}  // namespace load_save_tests
