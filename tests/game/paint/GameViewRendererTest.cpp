/*
 * Checks the renderer's sizes, coordinate conversions and draw counts. SetDeviceSize fixes the
 * buffer and the scale that later conversions use. With no engine at all Setup still makes the
 * renderer active and its draws are counted, whereas an engine that gives no window size leaves it
 * inactive.
 */
#include "game/paint/game_view_renderer.h"

#include <gtest/gtest.h>

#include "game/paint/IndexedBitmap.h"
#include "tests/support/FakeEngine.h"
#include "tests/support/LogCapture.h"

TEST(GameViewRenderer, TheBufferIsTheDeviceHalvedWhileASideExceeds2048) {
    struct Case {
        int32_t m_W, m_H, m_BW, m_BH;
        bool m_High;
    };
    // Both sides are halved together, fractions dropped, until neither exceeds 2048: 4097 x 100
    // becomes 2048 x 50. A zero side makes the whole buffer 512 x 512.
    const Case cases[] = {
        {2732, 2048, 1366, 1024, true}, {2048, 1536, 2048, 1536, true}, {640, 1136, 640, 1136, false},
        {800, 600, 800, 600, true},     {4097, 100, 2048, 50, true},    {0, 300, 512, 512, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_W);
        GameViewRenderer r;
        r.SetDeviceSize(c.m_W, c.m_H);
        int32_t bw = 0, bh = 0;
        r.GetBufferSize(&bw, &bh);
        EXPECT_EQ(bw, c.m_BW);
        EXPECT_EQ(bh, c.m_BH);
        EXPECT_EQ(r.IsHighResolution(), c.m_High);
    }
}

TEST(GameViewRenderer, ConversionsBetweenScreenBufferAndWorld) {
    GameViewRenderer half;
    LogCapture log;
    half.SetDeviceSize(4096, 2048);  // buffer 2048 x 1024: scale 0.5
    EXPECT_TRUE(log.Contains("Scalers (device 4096,2048 - buff 2048,1024)"));
    EXPECT_TRUE(log.Contains("STBS - 0.500000,0.500000"));
    int32_t w = 0, h = 0;
    // At scale 0.5, 333 becomes 166, which is even already, and 335 becomes 167, which goes up to
    // 168.
    half.ScreenToBufferEven(333, 335, &w, &h);
    EXPECT_EQ(w, 166);
    EXPECT_EQ(h, 168);
    half.BufferToScreen(7, -3, &w, &h);
    EXPECT_EQ(w, 14);
    EXPECT_EQ(h, -6);

    GameViewRenderer one;
    one.SetDeviceSize(1024, 768);
    struct Case {
        int m_Level, m_Step, m_Rotation;
        int32_t m_A, m_B;
    };
    // For the delta (10, 20) the results are 20 - 10 / 2 = 15 and 20 + 10 / 2 = 25. Level 1
    // doubles them and a rotation turns the pair by quarters. A sub-level first divides the delta
    // in whole numbers: step 2 makes it (3, 6), then 6 - 1 = 5 and 6 + 1 = 7.
    const Case cases[] = {
        {0, 0, 0, 15, 25},
        {1, 0, 0, 30, 50},
        {0, 0, 1, -25, 15},
        {0, 0, 2, -15, -25},
        {0, 0, 3, 25, -15},
        {0, 1, 0, 8, 12},
        {0, 2, 0, 5, 7},
        {0, 3, 0, 4, 6},
        {0, 7, 0, 15, 25},  // a sub-level outside 0 to 3
                            // does not scale
        {0, -1, 0, 15, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Level * 100 + c.m_Step * 10 + c.m_Rotation);
        int32_t a = 0, b = 0;
        one.ScreenDeltaToWorld(10, 20, c.m_Level, c.m_Step, c.m_Rotation, &a, &b);
        EXPECT_EQ(a, c.m_A);
        EXPECT_EQ(b, c.m_B);
    }
}

TEST(GameViewRenderer, WithoutAnEngineItIsActiveAndOnlyCounts) {
    GameViewRenderer r;
    r.Setup();
    EXPECT_TRUE(r.IsActive());
    int32_t w = 0, h = 0;
    r.GetDeviceSize(&w, &h);
    EXPECT_EQ(w, 512);
    EXPECT_EQ(h, 512);
    ASSERT_NE(r.GetIndexTexture(), nullptr);
    EXPECT_EQ(r.GetIndexTexture()->m_Width, 2048);
    EXPECT_EQ(r.GetIndexTexture()->GetFormat(), uint32_t(TEXTURE_FORMAT_ALPHA8));
    EXPECT_EQ(r.GetPaletteTexture()->m_Height, 1);

    IndexedBitmap bitmap(64, 32);
    for (int overlay :
         {int(GAME_VIEW_OVERLAY_NONE), 3, int(GAME_VIEW_OVERLAY_LIGHT_RAIN), int(GAME_VIEW_OVERLAY_HEAVY_RAIN)})
        r.DrawIndexedBitmap(&bitmap, 0, 0, 64, 32, overlay);
    EXPECT_EQ(r.Counts().m_BitmapDraws, 4);
    EXPECT_EQ(r.Counts().m_RainOverlays, 2);  // overlays 0 and 3 draw no rain
    // Four draws share one shader test, since the first one settles the variant.
    EXPECT_EQ(r.Counts().m_ShaderTests, 1);
    EXPECT_EQ(r.GetChosenVariant(), 0);
    r.SetActive(1);
    EXPECT_EQ(r.Counts().m_Setups, 1);  // nothing while active
    // Only a change from inactive to active sets up again, so the renderer has to be switched off
    // first.
    r.SetActive(0);
    r.SetActive(1);
    EXPECT_EQ(r.Counts().m_Setups, 2);
    EXPECT_EQ(r.GetChosenVariant(), 0);  // the choice outlives a new set-up
}

TEST(GameViewRenderer, AnEngineWithoutAWindowSizeFakesItAndStaysInactive) {
    FakeEngine engine;
    engine.Init();
    // The capture must exist before Setup, which is where the message is logged.
    LogCapture log;
    GameViewRenderer r;
    r.Setup();
    EXPECT_TRUE(log.Contains("FAKING RESOLUTIONS!!!"));
    EXPECT_FALSE(r.IsActive());
    EXPECT_EQ(r.GetCurrentPaletteShader(), nullptr);
    int32_t w = 0, h = 0;
    r.GetDeviceSize(&w, &h);
    EXPECT_EQ(w, 512);
    IndexedBitmap bitmap(64, 32);
    r.DrawIndexedBitmap(&bitmap, 0, 0, 64, 32, GAME_VIEW_OVERLAY_HEAVY_RAIN);
    r.DrawBlank();
    EXPECT_EQ(engine.m_Program, 0u);  // no shader was used
}
