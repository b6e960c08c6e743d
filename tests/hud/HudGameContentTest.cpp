// The HUD's game content without GL: neutral answers without a session, the game records'
// fields it reads, the HUD manager's frame time and items, and its install on the GUI manager.
#include "hud/HudGameContent.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/paint/sprite_preview.h"
#include "game/rides/ride_types.h"
#include "gui/GUIManager.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "tests/support/GameSessionTestSupport.h"
#include "tests/support/RecordingEngine.h"

// Runs with the global session null. The first two calls must give fixed answers, -1 for a refused
// view and 0 for its rotation. The rest return nothing to compare, so they pass simply by coming
// back.
TEST(HudGameContent, WithoutASessionViewsAreRefusedAndDrawsDoNothing) {
    ASSERT_EQ(g_GameSession, nullptr);
    HudGameContent content;
    EXPECT_EQ(content.CreateView(0), -1);
    EXPECT_EQ(content.GetViewRotation(0), 0);
    content.SetViewCentre(1, 2, 3, 4, 0);
    content.SetViewScrollOrigin(1, 64, 64);
    content.DrawView(1, 0, 0);
    content.DrawParkMap(0, 0);
    content.DrawFilePreview(0, 0, 10, 10, 10, 10, 1);
    content.DrawObjectButtonImage(nullptr, true, 0, 1, 0, 0, 1, 1);
    content.ReleaseView(1);
}

// The records are built here by hand and passed in by pointer, so these getters need neither a
// session nor a HUD manager.
TEST(HudGameContent, ReadsTheMeasurementAndPreviewRecordFields) {
    HudGameContent content;
    auto measurement = std::make_unique<RideMeasurement>();
    ride_measurement_set_num_samples(*measurement, 300);
    ride_measurement_set_current_sample(*measurement, 12);
    EXPECT_EQ(content.GetMeasurementSampleCount(measurement.get()), 300);
    EXPECT_EQ(content.GetMeasurementCurrentIndex(measurement.get()), 12);
    // The samples are compared by address: the getter must hand out the record's own array, not a
    // copy. The two G arrays need a cast because the getter returns every channel as unsigned
    // bytes.
    EXPECT_EQ(content.GetMeasurementSamples(measurement.get(), GUI_MEASUREMENT_FIRST_G),
              reinterpret_cast<const uint8_t*>(measurement->m_VerticalG));
    EXPECT_EQ(content.GetMeasurementSamples(measurement.get(), GUI_MEASUREMENT_SECOND_G),
              reinterpret_cast<const uint8_t*>(measurement->m_LateralG));
    EXPECT_EQ(content.GetMeasurementSamples(measurement.get(), GUI_MEASUREMENT_SPEED), measurement->m_Speed);
    EXPECT_EQ(content.GetMeasurementSamples(measurement.get(), GUI_MEASUREMENT_HEIGHT), measurement->m_Height);
    // A channel number other than the four above gives null, and a null record below counts as no
    // samples.
    EXPECT_EQ(content.GetMeasurementSamples(measurement.get(), 4), nullptr);
    EXPECT_EQ(content.GetMeasurementSampleCount(nullptr), 0);

    // With a frame count of 2 the valid indices are 0 and 1, so index 1 gives 40 x 30 while 2 and
    // -1 are refused.
    SpritePreviewRecord record{};
    record.m_FrameCount = 2;
    record.m_Width[1] = 40;
    record.m_Height[1] = 30;
    int32_t w = 0, h = 0;
    EXPECT_EQ(content.GetObjectImageCount(&record), 2);
    ASSERT_TRUE(content.GetObjectImageSize(&record, 1, &w, &h));
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
    EXPECT_FALSE(content.GetObjectImageSize(&record, 2, &w, &h));
    EXPECT_FALSE(content.GetObjectImageSize(&record, -1, &w, &h));
    // A count past the record's arrays reads only what they hold.
    record.m_FrameCount = 200;
    EXPECT_EQ(content.GetObjectImageCount(&record), SPRITE_PREVIEW_FRAMES);
    EXPECT_EQ(content.GetObjectImageCount(nullptr), 0);
}

// This content object is separate from the one the manager owns, yet it reports 0.1 after the
// manager's update, so the frame time comes from the live manager.
TEST(HudGameContent, TheHudManagerGivesItsFrameTimeAndInstallsTheContent) {
    HudGameContent content;
    EXPECT_EQ(content.GetFrameTime(), 0.0f);
    EXPECT_EQ(content.GetItem(5), nullptr);
    HelixEngineConfig config = helix_startup_config();
    RecordingEngine engine(&config);
    engine.Init();
    GUIManager* gui = engine.GetGUIManager();
    ASSERT_NE(gui, nullptr);
    {
        // The inner scope ends the manager while the engine and its GUI manager still live, so the
        // checks after it can see that both pointers were cleared.
        HudManager hud;
        EXPECT_EQ(g_HudManager, &hud);
        EXPECT_EQ(gui->GetGameContent(), hud.GetGameContent());
        EXPECT_FALSE(hud.Update(0.1f));
        EXPECT_FLOAT_EQ(content.GetFrameTime(), 0.1f);
        EXPECT_EQ(content.GetItem(5), nullptr);
        EXPECT_EQ(content.GetItem(9), nullptr);
        EXPECT_EQ(hud.GetResourceManager()->GetItem(-1), nullptr);
    }
    EXPECT_EQ(g_HudManager, nullptr);
    EXPECT_EQ(gui->GetGameContent(), nullptr);
}
