// The built UI art on screen: a main-bar strip made from census rows (the bar's frame with the
// park, guests, staff, rides and finance icons on their backings, a guest count, the date
// button with the pause icon and the speed indicator, the rotate and map buttons at the top
// right) drawn by the engine over the fixture park on a headless GL harness. The frame is
// saved beside the test binary; the main bar's own screens replace the strip once they
// register.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/HelixEngine.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudText.h"
#include "hud/IExternalObject.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/support/HudHarness.h"

namespace {

constexpr float SCALE = 2.0f;  // the harness's UI scale: pixels per layout unit

struct Colour {
    float m_R, m_G, m_B;
};
constexpr Colour ICON_TINT{0.95f, 0.9f, 0.85f};
constexpr Colour BACK_TINT{0.75f, 0.7f, 0.65f};
constexpr Colour BAR_TINT{0.5f, 0.45f, 0.4f};
constexpr Colour TEXT_TINT{0.85f, 0.8f, 0.75f};

struct Icon {
    const char* m_What;
    int m_Region;
    int m_Backing;   // -1: none
    float m_X, m_Y;  // centre, pixels from the bottom left
    float m_Size;    // layout units
    float m_BackSize;
};

struct UiArtGl : ShownParkHarness {
    DataTexture* Load(const char* name) { return Engine()->LoadTexture(name, "png", 0, 0, true, 0); }

    // A view of one region, its centre at (x, y) screen pixels, tinted.
    GUIView* View(DataTexture* texture, int region, float x, float y, float w, float h, Colour c) {
        GUIView* v = GUIView::FromObject(Gui()->SpawnObject(GUITYPE_VIEW, 3));
        EXPECT_NE(v, nullptr);
        if (v == nullptr)
            return nullptr;
        v->SetTexture(texture, region, false, true);
        v->SetSize(w, h);
        v->SetPositionXYScaled(x, y, false, false);
        v->SetColor(c.m_R, c.m_G, c.m_B, 1.0f);
        return v;
    }

    // A nine-slice frame of a region, its centre at (x, y).
    GUIFrameView* Frame(DataTexture* texture, int region, float x, float y, float w, float h, float cw, float ch,
                        Colour c) {
        GUIView* holder = View(nullptr, -1, x, y, w, h, c);
        if (holder == nullptr)
            return nullptr;
        holder->SetColor(0, 0, 0, 0);
        GUIFrameView* frame = GUIFrameView::FromObject(Gui()->SpawnObject(GUITYPE_FRAME_VIEW, 3));
        EXPECT_NE(frame, nullptr);
        if (frame == nullptr)
            return nullptr;
        frame->SetParent(holder);
        frame->SetHorzAnchor(GUI_ANCHOR_CENTER);
        frame->SetVertAnchor(GUI_ANCHOR_CENTER);
        frame->SetPositionXYScaled(0, 0, false, false);
        frame->SetFrameTexture(texture, region);
        frame->SetFrameCornerSize(cw, ch);
        frame->SetFrameColor(c.m_R, c.m_G, c.m_B, 1.0f);
        frame->SetFrameSize(w, h);
        frame->SetColor(0, 0, 0, 0);
        return frame;
    }

    // Screen pixels near `c` (each channel within `tolerance`) in a box about (x, y).
    int Near(float x, float y, float half, Colour c, int tolerance = 6) const {
        int n = 0;
        for (int py = int(y - half); py <= int(y + half); ++py)
            for (int px = int(x - half); px <= int(x + half); ++px) {
                const Rgba p = Pixel(px, py);
                if (std::abs(int(p.r) - int(std::lround(c.m_R * 255))) <= tolerance &&
                    std::abs(int(p.g) - int(std::lround(c.m_G * 255))) <= tolerance &&
                    std::abs(int(p.b) - int(std::lround(c.m_B * 255))) <= tolerance)
                    ++n;
            }
        return n;
    }
};

}  // namespace

TEST_F(UiArtGl, AMainBarStripOfCensusRowsReadsBackOverThePark) {
    ShowPark();
    if (HudLayoutRegistry::Find(LAYOUT_MAIN01) != nullptr) {
        // The main bar's own screens over the built resources: their icons by id.
        ASSERT_NE(Layouts()->OpenLayout(LAYOUT_MAIN01, false), nullptr);
        if (HudLayoutRegistry::Find(LAYOUT_MAIN02) != nullptr)
            Layouts()->OpenLayout(LAYOUT_MAIN02, false);
        Frames(20);
        ASSERT_TRUE(SavePng(std::string(PW_TEST_BINARY_DIR) + "/UiArtGl_main_bar.png"));
        for (const char* id :
             {"Main01Park", "Main01Guests", "Main01Staff", "Main01Rides", "Main01Pause", "Main01Map"}) {
            GUIObject* widget = Widget(id);
            ASSERT_NE(widget, nullptr) << id;
            const MthVector2 c = Centre(widget);
            // The staff button's shirt is drawn over it in the mechanics' uniform colour.
            Colour ink = ICON_TINT;
            if (std::string(id) == "Main01Staff") {
                HudColour uniform{};
                hud_palette_colour(m_Session->GetMechanicColour(), &uniform);
                ink = Colour{uniform.m_Rgba[0], uniform.m_Rgba[1], uniform.m_Rgba[2]};
            }
            EXPECT_GT(Near(c.x, c.y, 10, ink, 10), 0) << id << "\n" << DumpWidgets();
        }
        return;
    }
    DataTexture* sheet = Load("UI");
    DataTexture* font = Load("Font1");
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(font, nullptr);
    const float W = float(SCREEN_WIDTH), H = float(SCREEN_HEIGHT);

    // The main bar: 276 x 24, its left edge 4 from the screen's, its centre 18 below the top,
    // in its disabled tint.
    const float barY = H - 18 * SCALE, barLeft = 4 * SCALE;
    ASSERT_NE(Frame(sheet, 51, barLeft + 138 * SCALE, barY, 276, 24, 10, 8, BAR_TINT), nullptr);
    // The date button at the bottom right, in the key-button tint.
    const float dateX = W - 55 * SCALE, dateY = 16 * SCALE;
    ASSERT_NE(Frame(sheet, 51, dateX, dateY, 102, 24, 10, 8, {0.85f, 0.8f, 0.75f}), nullptr);

    const Icon icons[] = {
        {"park", 38, 3, barLeft + 12 * SCALE, barY, 24, 20},
        {"guests", 77, 127, barLeft + 128 * SCALE, barY, 25, 20},
        {"staff", 46, 129, barLeft + 148 * SCALE, barY, 30, 20},
        {"rides", 47, 131, barLeft + 168 * SCALE, barY, 30, 20},
        {"finance", 50, 3, barLeft + 264 * SCALE, barY, 20, 20},
        {"pause", 29, 3, dateX + 39 * SCALE, dateY, 20, 20},
        {"speed", 246, -1, dateX + 39 * SCALE, dateY + 24 * SCALE, 24, 0},
        {"rotate right", 200, -1, W - 44 * SCALE, H - 18 * SCALE, 36, 0},
        {"rotate left", 201, -1, W - 18 * SCALE, H - 46 * SCALE, 36, 0},
        {"map", 39, 44, W - 18 * SCALE, H - 18 * SCALE, 30, 30},
    };
    for (const Icon& icon : icons) {
        if (icon.m_Backing >= 0) {
            ASSERT_NE(View(sheet, icon.m_Backing, icon.m_X, icon.m_Y, icon.m_BackSize, icon.m_BackSize, BACK_TINT),
                      nullptr);
        }
        ASSERT_NE(View(sheet, icon.m_Region, icon.m_X, icon.m_Y, icon.m_Size, icon.m_Size, ICON_TINT), nullptr);
    }
    // The guest count, right-justified in the park info bar's lower half.
    GUIText* count = GUIText::FromObject(Gui()->SpawnObject(GUITYPE_TEXT, 3));
    ASSERT_NE(count, nullptr);
    count->SetFont(font);
    count->SetCharSize(0.6f, 0.6f);
    count->SetColor(TEXT_TINT.m_R, TEXT_TINT.m_G, TEXT_TINT.m_B, 1.0f);
    count->SetHorzJustify(GUIText::JUSTIFY_RIGHT);
    const float countRight = barLeft + 115 * SCALE, countY = barY - 6 * SCALE;
    count->SetPositionXYScaled(countRight, countY, false, false);
    count->SetText("1,000");
    Frames(2);

    const std::string png = std::string(PW_TEST_BINARY_DIR) + "/UiArtGl_main_bar.png";
    ASSERT_TRUE(SavePng(png));
    RecordProperty("png", png);

    for (const Icon& icon : icons) {
        // The icon's tinted pixels lie in the middle half of its square.
        const float half = icon.m_Size * SCALE / 4.0f;
        EXPECT_GT(Near(icon.m_X, icon.m_Y, half, ICON_TINT), 0) << icon.m_What << "\n" << DumpWidgets();
    }
    // The bar's body in its tint beside the park icon, and the park right above the bar.
    EXPECT_GT(Near(barLeft + 40 * SCALE, barY, 4, BAR_TINT, 10), 0);
    EXPECT_EQ(Near(barLeft + 40 * SCALE, barY + 16 * SCALE, 4, BAR_TINT, 10), 0) << "the park shows above the bar";
    const Rgba park = Pixel(int(W / 2), int(H / 2));
    EXPECT_GT(int(park.r) + int(park.g) + int(park.b), 30) << "the park is drawn behind the strip";
    // Ink in the label: glyph pixels in the text colour left of its right end.
    EXPECT_GT(Near(countRight - 20 * SCALE, countY, 20, TEXT_TINT, 12), 8) << "the guest count's glyphs";
}
