// The cover pass keeps its findings while the widgets draw where they drew: a red view and a
// label under an opaque textured view, and a red view under a frame's opaque edge, left out
// frame after frame. Whatever moves, shows, hides, reorders, resizes or recolours them, or loads
// their textures again, the next frame is the one drawn with every widget whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "tests/support/FontFixtures.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr int WIDTH = 128, HEIGHT = 96;

// A view of width x height around (x, y) in screen pixels, whatever the UI scale.
GUIView* spawn_pixels(GUIManager* gui, float x, float y, float width, float height, GUIObject* parent = nullptr) {
    GUIView* view = GUIView::FromObject(gui->SpawnObject(GUITYPE_VIEW, 0));
    if (view == nullptr)
        return nullptr;
    view->SetParent(parent);
    if (parent != nullptr) {
        view->SetHorzAnchor(GUI_ANCHOR_LEFT);
        view->SetVertAnchor(GUI_ANCHOR_BOTTOM);
    }
    view->SetSizeScaled(false, false, width, height);
    view->SetPositionXYScaled(x, y, false, false);
    return view;
}

// 16 x 16 texels of one colour at alpha `alpha`, cut into a 4 x 4 grid of regions: region 5
// lies inside, away from the edges a linear sample would wrap across.
constexpr int INNER_REGION = 5;
bool upload_one_colour(DataTexture& texture, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha) {
    std::vector<uint8_t> pixels(16 * 16 * 4);
    for (size_t i = 0; i < pixels.size(); i += 4)
        pixels[i] = r, pixels[i + 1] = g, pixels[i + 2] = b, pixels[i + 3] = alpha;
    if (!texture.CreateGLTexture(pixels.data(), TEXTURE_FORMAT_RGBA8888, 16, 16, true, 16.0f, 16.0f))
        return false;
    texture.SetRegionGrid(4, 4);
    return true;
}

// A 72 x 72 texture cut into a 3 x 3 grid of regions, region 4 a frame's 24 x 24 image of 3 x 3
// cells of 8 texels, away from the texture's edges: green edges around a blue centre, all
// opaque but for the image's outer four texels each way, at `outerAlpha`; clear around it.
constexpr int FRAME_REGION = 4;
bool upload_frame(DataTexture& texture, uint8_t outerAlpha) {
    std::vector<uint8_t> pixels(72 * 72 * 4, 0);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            uint8_t* p = &pixels[size_t(((y + 24) * 72 + x + 24) * 4)];
            const bool centre = x / 8 == 1 && y / 8 == 1;
            const bool outer = x < 4 || y < 4 || x >= 20 || y >= 20;
            p[1] = centre ? 0 : 255;
            p[2] = centre ? 255 : 0;
            p[3] = outer ? outerAlpha : 255;
        }
    if (!texture.CreateGLTexture(pixels.data(), TEXTURE_FORMAT_RGBA8888, 72, 72, true, 72.0f, 72.0f))
        return false;
    texture.SetRegionGrid(3, 3);
    return true;
}

struct Scene {
    HeadlessEngine m_Gl{WIDTH, HEIGHT};
    GUIManager* m_Gui = nullptr;
    DataTexture m_Font, m_CoverTexture, m_FrameTexture;
    GUIView* m_Back = nullptr;        // a green window, 20..80 x 28..68
    GUIView* m_Red = nullptr;         // its red child, 45..55 x 43..53, under the cover
    GUIText* m_Label = nullptr;       // its label, under the cover
    GUIView* m_Cover = nullptr;       // opaque, textured blue: 26..66 x 31..61
    GUIView* m_UnderEdge = nullptr;   // red, 86..88 x 45..51: under the frame's left edge
    GUIFrameView* m_Frame = nullptr;  // 84..116 x 32..64, edges 8 pixels

    bool Build() {
        if (m_Gl.View() == nullptr || (m_Gui = m_Gl.Engine()->GetGUIManager()) == nullptr)
            return false;
        if (!font_texture_gl(m_Font) || !upload_one_colour(m_CoverTexture, 0, 0, 255, 255) ||
            !upload_frame(m_FrameTexture, 255))
            return false;
        m_Back = spawn_pixels(m_Gui, 50, 48, 60, 40);
        m_Red = spawn_pixels(m_Gui, 30, 20, 10, 10, m_Back);
        m_Label = GUIText::FromObject(m_Gui->SpawnObject(GUITYPE_TEXT, 0));
        m_Cover = spawn_pixels(m_Gui, 46, 46, 40, 30);
        m_UnderEdge = spawn_pixels(m_Gui, 87, 48, 2, 6);
        m_Frame = GUIFrameView::FromObject(m_Gui->SpawnObject(GUITYPE_FRAME_VIEW, 0));
        if (m_Back == nullptr || m_Red == nullptr || m_Label == nullptr || m_Cover == nullptr ||
            m_UnderEdge == nullptr || m_Frame == nullptr)
            return false;
        m_Back->SetColor(0, 1, 0, 1);
        m_Red->SetColor(1, 0, 0, 1);
        m_Label->SetParent(m_Back);
        m_Label->SetHorzAnchor(GUI_ANCHOR_LEFT);
        m_Label->SetVertAnchor(GUI_ANCHOR_BOTTOM);
        m_Label->SetFont(&m_Font);
        m_Label->SetColor(1, 0, 0, 1);
        m_Label->SetCharSize(1, 1);
        m_Label->SetHorzJustify(GUIText::JUSTIFY_LEFT);
        m_Label->SetVertJustify(GUIText::JUSTIFY_BOTTOM);
        m_Label->SetPositionXYScaled(12, 12, false, false);
        m_Label->SetText("A");
        m_Cover->SetTexture(&m_CoverTexture, INNER_REGION, false, true);
        m_UnderEdge->SetColor(1, 0, 0, 1);
        m_Frame->SetPositionXYScaled(100, 48, false, false);
        m_Frame->SetFrameSizeScaled(false, false, 32, 32);
        m_Frame->SetFrameCornerSize(8, 8);
        m_Frame->SetFrameTexture(&m_FrameTexture, FRAME_REGION);
        return true;
    }

    // One frame over magenta, with covered draws left out or every widget drawn whole.
    std::vector<uint8_t> Frame(bool leaveOut) {
        m_Gui->SetLeaveOutCovered(leaveOut);
        m_Gl.Fill(1, 0, 1, 1);
        m_Gl.Engine()->Update(1.0f / 60.0f);
        m_Gl.Engine()->Draw();
        std::vector<uint8_t> rgba;
        m_Gl.ReadPixels(rgba);
        return rgba;
    }
};

// The pixels that differ, and their box (rows from the top).
std::string differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size() || a.empty())
        return "frames of different sizes";
    int count = 0, x0 = WIDTH, y0 = HEIGHT, x1 = -1, y1 = -1;
    for (size_t i = 0; i < a.size(); i += 4) {
        if (std::memcmp(&a[i], &b[i], 4) == 0)
            continue;
        const int p = int(i / 4), x = p % WIDTH, y = p / WIDTH;
        ++count;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    if (count == 0)
        return "";
    return std::to_string(count) + " pixels in " + std::to_string(x0) + "," + std::to_string(y0) + " .. " +
           std::to_string(x1) + "," + std::to_string(y1);
}

}  // namespace

TEST(GlGuiDrawCoverKept, EveryChangeOfWhatWidgetsDrawIsDrawnTheFrameItHappens) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}},
        {"the cover moved", [](Scene& s) { s.m_Cover->SetPositionXYScaled(46, 20, false, false); }},
        {"the cover hidden", [](Scene& s) { s.m_Cover->SetCanDraw(false); }},
        {"the cover made translucent", [](Scene& s) { s.m_Cover->SetColor(1, 1, 1, 0.5f); }},
        {"the cover made smaller", [](Scene& s) { s.m_Cover->SetSizeScaled(false, false, 12, 12); }},
        {"the cover closed", [](Scene& s) { s.m_Gui->DestroyObject(s.m_Cover); }},
        {"the window under it raised", [](Scene& s) { s.m_Gui->MoveObjectToLayer(s.m_Back, 1); }},
        {"the window under it moved", [](Scene& s) { s.m_Back->SetPositionXYScaled(40, 60, false, false); }},
        {"a window opened over the cover",
         [](Scene& s) {
             GUIView* over = spawn_pixels(s.m_Gui, 60, 40, 20, 20);
             ASSERT_NE(over, nullptr);
             over->SetColor(1, 1, 0, 1);
         }},
        {"the covered label made longer", [](Scene& s) { s.m_Label->SetText("AAAAAAAAAAAA"); }},
        {"the cover's texture loaded again translucent",
         [](Scene& s) { ASSERT_TRUE(upload_one_colour(s.m_CoverTexture, 0, 0, 255, 128)); }},
        {"the frame's texture loaded again with its edges' outer half translucent",
         [](Scene& s) { ASSERT_TRUE(upload_frame(s.m_FrameTexture, 128)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        ASSERT_TRUE(scene.Build());
        GUIManager* gui = scene.m_Gui;
        scene.Frame(true);
        const uint32_t keptBefore = gui->GetKeptCoverPasses();
        const std::vector<uint8_t> kept = scene.Frame(true);
        // The second frame kept the first one's findings, which leave the red views and the
        // label out.
        ASSERT_EQ(gui->GetKeptCoverPasses(), keptBefore + 1);
        ASSERT_GE(gui->GetCoveredDraws(), 3) << gui->GetCoveredDraws() << " covered, " << gui->GetCutDraws() << " cut";
        c.change(scene);
        const std::vector<uint8_t> shown = scene.Frame(true);
        const bool changed = std::strcmp(c.what, "nothing") != 0;
        EXPECT_EQ(gui->GetKeptCoverPasses(), keptBefore + (changed ? 1u : 2u)) << "kept across the change";
        const std::vector<uint8_t> whole = scene.Frame(false);
        EXPECT_EQ(differences(shown, whole), "");
        if (changed) {
            EXPECT_NE(differences(kept, whole), "") << "the change shows nowhere";
        }
    }
}

TEST(GlGuiDrawCoverKept, ALabelsDrawnBoxFollowsItsGlyphs) {
    HeadlessEngine gl(WIDTH, HEIGHT);
    ASSERT_NE(gl.View(), nullptr);
    GUIManager* gui = gl.Engine()->GetGUIManager();
    DataTexture font;
    ASSERT_TRUE(font_texture_gl(font));
    GUIText* label = GUIText::FromObject(gui->SpawnObject(GUITYPE_TEXT, 0));
    ASSERT_NE(label, nullptr);
    label->SetFont(&font);
    label->SetCharSize(1, 1);
    label->SetPositionXYScaled(30, 30, false, false);
    label->SetText("AB");
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"drawn", [] {}},
        {"moved", [&] { label->SetPositionXYScaled(90, 70, false, false); }},
        {"the same count of other glyphs", [&] { label->SetText("WA"); }},
        {"larger", [&] { label->SetCharSize(2, 2); }},
        {"right-justified", [&] { label->SetHorzJustify(GUIText::JUSTIFY_RIGHT); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        gl.Engine()->Update(1.0f / 60.0f);
        gl.Engine()->Draw();
        // The view's quad and every glyph, as they are now.
        MthVector2 min, max;
        label->GetBounds(&min, &max, false);
        const float* v = label->GetTextWorldVerts();
        ASSERT_GT(label->GetTextVertCount(), 0);
        for (int i = 0; i < label->GetTextVertCount(); ++i) {
            min.x = std::min(min.x, v[i * 2]), max.x = std::max(max.x, v[i * 2]);
            min.y = std::min(min.y, v[i * 2 + 1]), max.y = std::max(max.y, v[i * 2 + 1]);
        }
        GUIScreenRect drawn, opaque;
        ASSERT_TRUE(label->GetDrawnRects(&drawn, &opaque));
        EXPECT_EQ(drawn.m_X0, min.x);
        EXPECT_EQ(drawn.m_Y0, min.y);
        EXPECT_EQ(drawn.m_X1, max.x);
        EXPECT_EQ(drawn.m_Y1, max.y);
    }
}
