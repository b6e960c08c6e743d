// A bar over a frame and over strips of translucent colour, drawn by the GUI's own pass on a
// headless OpenGL ES 2 context. An opaque bar leaves out what lies under its middle's opaque
// rows; its rims, caps and a translucent bar cover nothing. Either way the picture is the
// same, byte for byte, as every widget drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/GLUtils.h"
#include "gui/GUIBarView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// A 64 x 32 bar image: a rim row of half alpha above and below, three rows of shade inside it,
// and between them rows of one colour; the 16-texel caps shade across and fade at the ends.
bool make_bar(DataTexture& texture) {
    std::vector<uint8_t> pixels(64 * 32 * 4, 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = &pixels[size_t((y * 64 + x) * 4)];
            const int row = std::min(y, 31 - y);
            const int column = std::min(x, 63 - x);
            p[3] = row == 0 || column == 0 ? 128 : 255;
            if (row < 4)
                p[0] = 60, p[1] = 50, p[2] = 40;
            else if (column < 16)
                p[0] = uint8_t(120 + 8 * column), p[1] = 110, p[2] = 100;
            else
                p[0] = 255, p[1] = 255, p[2] = 255;
        }
    if (!texture.CreateGLTexture(pixels.data(), TEXTURE_FORMAT_RGBA8888, 64, 32, true, 64.0f, 32.0f))
        return false;
    texture.SetRegionGrid(1, 1);
    return true;
}

// A 48 x 48 frame: a rim three texels deep fading in, an opaque body shading across, so that
// only the bar draws plain.
bool make_frame(DataTexture& texture) {
    std::vector<uint8_t> pixels(64 * 64 * 4, 0);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            uint8_t* p = &pixels[size_t((y * 64 + x) * 4)];
            const int d = std::min(std::min(x, y), std::min(47 - x, 47 - y));
            p[0] = uint8_t(d < 3 ? 40 + 50 * d : 150 + x), p[1] = uint8_t(d < 3 ? 30 + 40 * d : 150), p[2] = 100;
            p[3] = uint8_t(d < 3 ? 85 * (d + 1) : 255);
        }
    return texture.CreateGLTexture(pixels.data(), TEXTURE_FORMAT_RGBA8888, 64, 64, true, 48.0f, 48.0f);
}

struct BarCase {
    const char* what;
    float height;  // pixels the 32 rows are drawn over
    float alpha;
    bool covers;  // whether the bar's middle covers what lies wholly under its opaque rows
};

}  // namespace

TEST(GlGuiBarView, OpaqueMiddleCoversWhatLiesUnderItAndTheFrameStaysTheSame) {
    const BarCase cases[] = {
        {"two pixels a row, as the HUD's title bars", 64.0f, 1.0f, true},
        {"texel for pixel", 32.0f, 1.0f, true},
        {"translucent: covers nothing, drawn through the texture", 64.0f, 0.6f, false},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessEngine gl(200, 160);
        ASSERT_NE(gl.View(), nullptr);
        GUIManager* gui = gl.Engine()->GetGUIManager();
        ASSERT_NE(gui, nullptr);
        gui->RegisterObjectType(GUITYPE_BAR_VIEW, "GUIBarView", &GUIBarView::Create);
        DataTexture barTexture, frameTexture;
        ASSERT_TRUE(make_bar(barTexture));
        ASSERT_TRUE(make_frame(frameTexture));
        // A frame whose top edge lies under the bar's middle.
        GUIFrameView* frame = GUIFrameView::FromObject(gui->SpawnObject(GUITYPE_FRAME_VIEW, 0));
        ASSERT_NE(frame, nullptr);
        frame->SetPositionXYScaled(100, 60, false, false);
        frame->SetFrameCornerSize(16, 16);
        frame->SetFrameSizeScaled(false, false, 100, 100);
        frame->SetFrameTexture(&frameTexture, 0);
        frame->SetFrameColor(1.0f, 1.0f, 1.0f, 1.0f);
        // Strips of translucent colour, each across the bar: inside its opaque rows (left out
        // by an opaque bar), through a rim row, and under a cap.
        const float barY = 110.0f, barTop = barY + c.height / 2.0f, row = c.height / 32.0f;
        struct Strip {
            float x, y, w, h;
        };
        const Strip strips[] = {
            {100, barY, 80, c.height / 2.0f},
            {100, barTop - row / 2.0f, 80, row + 2.0f},
            {100 - 62, barY, 6, 8},
        };
        for (const Strip& s : strips) {
            GUIView* view = GUIView::FromObject(gui->SpawnObject(GUITYPE_VIEW, 0));
            ASSERT_NE(view, nullptr);
            view->SetPositionXYScaled(s.x, s.y, false, false);
            view->SetSizeScaled(false, false, s.w, s.h);
            view->SetColor(0.1f, 0.3f, 0.9f, 0.5f);
        }
        GUIBarView* bar = GUIBarView::FromObject(gui->SpawnObject(GUITYPE_BAR_VIEW, 0));
        ASSERT_NE(bar, nullptr);
        bar->SetPositionXYScaled(100, barY, false, false);
        bar->SetBarSizeScaled(false, false, 140, c.height);
        bar->SetBarWidths(16, 16);
        bar->SetBarTexture(&barTexture, 0);
        const float colour[4] = {0.8f, 0.6f, 0.4f, c.alpha};
        bar->SetBarColor(colour);
        const auto draw = [&](bool leaveOut, GLDrawStats& stats, int& covered, std::vector<uint8_t>& pixels) {
            gui->SetLeaveOutCovered(leaveOut);
            gl.Fill(0.2f, 0.6f, 0.3f, 1.0f);
            stats = GLDrawStats{};
            gl_utils_set_draw_stats(&stats);
            gl.Engine()->Update(1.0f / 60.0f);
            gl.Engine()->Draw();
            gl_utils_set_draw_stats(nullptr);
            covered = gui->GetCoveredDraws() + gui->GetCutDraws() + gui->GetCoveredParts();
            ASSERT_TRUE(gl.ReadPixels(pixels));
        };
        GLDrawStats joined, whole;
        int coveredJoined = 0, coveredWhole = 0;
        std::vector<uint8_t> cut, plain;
        draw(true, joined, coveredJoined, cut);
        draw(false, whole, coveredWhole, plain);
        ASSERT_EQ(cut.size(), plain.size());
        int differ = 0;
        for (size_t i = 0; i < cut.size(); i += 4)
            differ += std::memcmp(&cut[i], &plain[i], 4) != 0 ? 1 : 0;
        EXPECT_EQ(differ, 0);
        EXPECT_LE(joined.m_Draws, whole.m_Draws);
        if (c.covers) {
            // The strip inside the opaque rows (the texture is known by blocks of 4 x 4 texels,
            // and a sample reads its neighbours: more than half the bar's height) and the
            // frame's top edge.
            EXPECT_GE(coveredJoined, 2);
            EXPECT_LT(joined.m_Pixels, whole.m_Pixels);
        } else {
            EXPECT_EQ(coveredJoined, 0);
        }
    }
}
