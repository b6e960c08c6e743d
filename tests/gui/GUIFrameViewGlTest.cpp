// A frame whose edges hold runs of one colour across their thickness (inside a fading rim, and
// a band of shade along one side), drawn by the GUI's own pass on a headless OpenGL ES 2
// context: with the joined draws, the runs go plain beside the frame's plain centre and the
// frame is the same, byte for byte, as drawn whole through the texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/GLUtils.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// A 48 x 48 frame image in a 64 x 64 texture (cells of 16 texels): a rim three texels deep
// fading in from transparent, a body of one colour, and across rows 36 to 43 a shade.
bool make_rimmed_frame(DataTexture& texture) {
    std::vector<uint8_t> pixels(64 * 64 * 4, 0);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            uint8_t* p = &pixels[size_t((y * 64 + x) * 4)];
            const int d = std::min(std::min(x, y), std::min(47 - x, 47 - y));
            if (d < 3) {
                p[0] = uint8_t(40 + 50 * d), p[1] = uint8_t(30 + 40 * d), p[2] = uint8_t(20 + 30 * d);
                p[3] = uint8_t(85 * (d + 1));
            } else if (y >= 36 && y < 44) {
                p[0] = 90, p[1] = 60, p[2] = 30, p[3] = 255;
            } else {
                p[0] = 200, p[1] = 150, p[2] = 100, p[3] = 255;
            }
        }
    return texture.CreateGLTexture(pixels.data(), TEXTURE_FORMAT_RGBA8888, 64, 64, true, 48.0f, 48.0f);
}

struct FrameCase {
    const char* what;
    float corner;  // pixels a cell of 16 texels is drawn over
    float alpha;
    bool strips;  // whether the edges' runs are drawn plain
};

}  // namespace

TEST(GlGuiFrameView, EdgeRunsOfOneColourDrawnPlainGiveTheFrameDrawnWhole) {
    const FrameCase cases[] = {
        {"magnified twice, as the HUD's windows", 32.0f, 1.0f, true},
        {"texel for pixel", 16.0f, 1.0f, true},
        {"translucent: drawn whole through the texture", 32.0f, 0.5f, false},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessEngine gl(160, 120);
        ASSERT_NE(gl.View(), nullptr);
        GUIManager* gui = gl.Engine()->GetGUIManager();
        ASSERT_NE(gui, nullptr);
        DataTexture texture;
        ASSERT_TRUE(make_rimmed_frame(texture));
        GUIFrameView* frame = GUIFrameView::FromObject(gui->SpawnObject(GUITYPE_FRAME_VIEW, 0));
        ASSERT_NE(frame, nullptr);
        frame->SetPositionXYScaled(80, 60, false, false);
        frame->SetFrameCornerSize(c.corner, c.corner);
        frame->SetFrameSizeScaled(false, false, 131, 97);
        frame->SetFrameTexture(&texture, 0);
        frame->SetFrameColor(0.9f, 0.8f, 0.7f, c.alpha);
        const auto draw = [&](bool leaveOut, GLDrawStats& stats, std::vector<uint8_t>& pixels) {
            gui->SetLeaveOutCovered(leaveOut);
            gl.Fill(0.2f, 0.6f, 0.3f, 1.0f);
            stats = GLDrawStats{};
            gl_utils_set_draw_stats(&stats);
            gl.Engine()->Update(1.0f / 60.0f);
            gl.Engine()->Draw();
            gl_utils_set_draw_stats(nullptr);
            ASSERT_TRUE(gl.ReadPixels(pixels));
        };
        GLDrawStats joined, whole;
        std::vector<uint8_t> split, plain;
        draw(true, joined, split);
        draw(false, whole, plain);
        ASSERT_EQ(split.size(), plain.size());
        int differ = 0;
        for (size_t i = 0; i < split.size(); i += 4)
            differ += std::memcmp(&split[i], &plain[i], 4) != 0 ? 1 : 0;
        EXPECT_EQ(differ, 0);
        // The centre alone is (131 - 2 corners) x (97 - 2 corners); the runs add to it, and
        // still go in the centre's one plain draw beside the one textured draw.
        const uint64_t centre = uint64_t((131.0f - 2.0f * c.corner) * (97.0f - 2.0f * c.corner));
        EXPECT_EQ(whole.m_OneColourPixels, 0u);
        if (c.strips) {
            EXPECT_GT(joined.m_OneColourPixels, centre + centre / 4);
            EXPECT_EQ(joined.m_Draws, 2u);
        } else {
            EXPECT_EQ(joined.m_OneColourPixels, 0u);
        }
    }
}
