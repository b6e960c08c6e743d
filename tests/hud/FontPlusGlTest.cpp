// The built fonts' "+" as texts draw it on a headless GL harness, at every size from the
// smallest text to the largest: a plus, its arms equal and its bar on the middle of the digits
// beside it (the font's own glyph read as a dagger when shrunk). The frames are kept beside
// the test binary (FontPlusGl_*.png); the "=" beside it likewise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/HelixEngine.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/HudHarness.h"

namespace {

constexpr float BACKGROUND = 0.25f;

struct FontPlusGl : HudHarness {
    FontPlusGl() { m_Options.m_Gl = true; }

    GUIText* Text(DataTexture* font, float size, float x, float y, const char* text) {
        GUIText* t = GUIText::FromObject(Gui()->SpawnObject(GUITYPE_TEXT, 3));
        EXPECT_NE(t, nullptr);
        if (t == nullptr)
            return nullptr;
        t->SetFont(font);
        t->SetCharSize(size, size);
        t->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
        t->SetHorzJustify(GUIText::JUSTIFY_LEFT);
        t->SetPositionXYScaled(x, y, false, false);
        t->SetText(text);
        return t;
    }
    GUIView* Backdrop() {
        GUIView* v = GUIView::FromObject(Gui()->SpawnObject(GUITYPE_VIEW, 2));
        EXPECT_NE(v, nullptr);
        if (v == nullptr)
            return nullptr;
        v->SetSize(float(SCREEN_WIDTH), float(SCREEN_HEIGHT));
        v->SetPositionXYScaled(float(SCREEN_WIDTH) / 2.0f, float(SCREEN_HEIGHT) / 2.0f, false, false);
        v->SetColor(BACKGROUND, BACKGROUND, BACKGROUND, 1.0f);
        return v;
    }
};

// The white ink of a pixel over the grey backdrop, 0 to 1 (the outline's dark is no ink).
float ink(const uint8_t* p) {
    const float l = (float(p[0]) + float(p[1]) + float(p[2])) / (3.0f * 255.0f);
    return std::max(0.0f, (l - BACKGROUND) / (1.0f - BACKGROUND));
}

struct Ink {
    int m_Top = -1, m_Bottom = -1, m_Left = -1, m_Right = -1;  // rows count down from the frame's top
    std::vector<float> m_Rows, m_Columns;                      // ink summed across, from the box's top / left
};

Ink measure(const std::vector<uint8_t>& frame, int width, int x0, int y0, int x1, int y1) {
    Ink k;
    k.m_Rows.assign(size_t(y1 - y0), 0.0f);
    k.m_Columns.assign(size_t(x1 - x0), 0.0f);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float a = ink(&frame[(size_t(y) * size_t(width) + size_t(x)) * 4]);
            k.m_Rows[size_t(y - y0)] += a;
            k.m_Columns[size_t(x - x0)] += a;
            if (a < 0.4f)
                continue;
            k.m_Top = k.m_Top < 0 ? y : std::min(k.m_Top, y);
            k.m_Bottom = std::max(k.m_Bottom, y);
            k.m_Left = k.m_Left < 0 ? x : std::min(k.m_Left, x);
            k.m_Right = std::max(k.m_Right, x);
        }
    return k;
}

// Where the bar across a profile lies (the sums well above the stem's), from the box's start.
float bar_at(const std::vector<float>& sums) {
    const float peak = *std::max_element(sums.begin(), sums.end());
    float weight = 0.0f, at = 0.0f;
    for (size_t i = 0; i < sums.size(); ++i)
        if (sums[i] > peak * 0.6f) {
            weight += sums[i];
            at += sums[i] * float(i);
        }
    return weight > 0.0f ? at / weight : -1.0f;
}

}  // namespace

TEST_F(FontPlusGl, ThePlusHasEqualArmsCentredOnTheDigitsAtEverySize) {
    Backdrop();
    const int width = SCREEN_WIDTH;
    for (const char* name : {"Font1", "FontOutlined"}) {
        DataTexture* font = Engine()->LoadTexture(name, "png", 0, 0, true, 0);
        ASSERT_NE(font, nullptr) << name;
        // A sheet of every size for a person to look at.
        std::vector<GUIText*> sheet;
        float y = float(SCREEN_HEIGHT) - 20.0f;
        for (float size = 0.3f; size <= 3.01f && y > 20.0f; size += 0.3f) {
            sheet.push_back(Text(font, size, 20.0f, y, "1+2 +40 +5% $1,200+ 4+0"));
            y -= 30.0f * size + 6.0f;
        }
        Frames(2);
        ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/FontPlusGl_" + name + ".png");
        for (GUIText* t : sheet)
            Gui()->DestroyObject(t);

        // Every char size whose digits come out 5 to 30 pixels tall: from the smallest text
        // the screens draw to past the glyphs' own size.
        int sizes = 0;
        for (int step = 0; step <= 80; ++step) {
            const float size = 0.2f + 0.05f * float(step);
            SCOPED_TRACE(std::string(name) + " at size " + std::to_string(size));
            GUIText* digit = Text(font, size, 100.0f, 300.0f, "0");
            GUIText* plus = Text(font, size, 400.0f, 300.0f, "+");
            Frames(2);
            std::vector<uint8_t> frame;
            ASSERT_TRUE(Gl()->ReadPixels(frame));
            ASSERT_EQ(frame.size(), size_t(width) * size_t(SCREEN_HEIGHT) * 4);
            // Each text's box: from its left point, up to a line above and below the point.
            const int top = SCREEN_HEIGHT - 300 - 100, bottom = SCREEN_HEIGHT - 300 + 100;
            const Ink d = measure(frame, width, 90, top, 390, bottom);
            const Ink p = measure(frame, width, 390, top, 700, bottom);
            Gui()->DestroyObject(digit);
            Gui()->DestroyObject(plus);
            const int digitHeight = d.m_Bottom - d.m_Top + 1;
            if (d.m_Top < 0 || digitHeight < 5 || digitHeight > 30)
                continue;
            ++sizes;
            ASSERT_GE(p.m_Top, 0);
            const float digitMiddle = (float(d.m_Top) + float(d.m_Bottom)) / 2.0f;
            const float plusMiddle = (float(p.m_Top) + float(p.m_Bottom)) / 2.0f;
            const float across = (float(p.m_Left) + float(p.m_Right)) / 2.0f;
            const float barY = float(top) + bar_at(p.m_Rows);
            const float stemX = 390.0f + bar_at(p.m_Columns);
            // Equal arms: the bar halves the stem, the stem halves the bar.
            EXPECT_LE(std::fabs(barY - plusMiddle), 0.75f)
                << "rows " << p.m_Top << "-" << p.m_Bottom << " bar " << barY;
            EXPECT_LE(std::fabs(stemX - across), 0.75f)
                << "columns " << p.m_Left << "-" << p.m_Right << " stem " << stemX;
            // As tall as it is wide, and on the digits' middle.
            EXPECT_LE(std::abs((p.m_Bottom - p.m_Top) - (p.m_Right - p.m_Left)), 1)
                << "rows " << p.m_Top << "-" << p.m_Bottom << " columns " << p.m_Left << "-" << p.m_Right;
            EXPECT_LE(std::fabs(barY - digitMiddle), 1.0f)
                << "digit rows " << d.m_Top << "-" << d.m_Bottom << " bar " << barY;
        }
        EXPECT_GE(sizes, 20) << name;
    }
}

// The built fonts' "=" as texts draw it, at every size the plus is checked at: two bars of one
// thickness with a gap between them, evenly about the digits' middle and as long as the plus is
// wide. A sheet of the glyphs the fonts took on with it ("#", "=", "[", "]", "~") is kept for a
// person to look at (FontEqualsGl_*.png).
TEST_F(FontPlusGl, TheEqualsHasTwoEvenBarsAboutTheDigitsAtEverySize) {
    Backdrop();
    const int width = SCREEN_WIDTH;
    for (const char* name : {"Font1", "FontOutlined"}) {
        DataTexture* font = Engine()->LoadTexture(name, "png", 0, 0, true, 0);
        ASSERT_NE(font, nullptr) << name;
        std::vector<GUIText*> sheet;
        float y = float(SCREEN_HEIGHT) - 20.0f;
        for (float size = 0.3f; size <= 3.01f && y > 20.0f; size += 0.3f) {
            sheet.push_back(Text(font, size, 20.0f, y, "1=2 #40 [5] a~b 3+4=7"));
            y -= 30.0f * size + 6.0f;
        }
        Frames(2);
        ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/FontEqualsGl_" + name + ".png");
        for (GUIText* t : sheet)
            Gui()->DestroyObject(t);

        int sizes = 0;
        for (int step = 0; step <= 80; ++step) {
            const float size = 0.2f + 0.05f * float(step);
            SCOPED_TRACE(std::string(name) + " at size " + std::to_string(size));
            GUIText* digit = Text(font, size, 100.0f, 300.0f, "0");
            GUIText* equals = Text(font, size, 400.0f, 300.0f, "=");
            GUIText* plus = Text(font, size, 700.0f, 300.0f, "+");
            Frames(2);
            std::vector<uint8_t> frame;
            ASSERT_TRUE(Gl()->ReadPixels(frame));
            ASSERT_EQ(frame.size(), size_t(width) * size_t(SCREEN_HEIGHT) * 4);
            const int top = SCREEN_HEIGHT - 300 - 100, bottom = SCREEN_HEIGHT - 300 + 100;
            const Ink d = measure(frame, width, 90, top, 390, bottom);
            const Ink e = measure(frame, width, 390, top, 690, bottom);
            const Ink p = measure(frame, width, 690, top, 990, bottom);
            Gui()->DestroyObject(digit);
            Gui()->DestroyObject(equals);
            Gui()->DestroyObject(plus);
            const int digitHeight = d.m_Bottom - d.m_Top + 1;
            if (d.m_Top < 0 || digitHeight < 5 || digitHeight > 30)
                continue;
            ++sizes;
            ASSERT_GE(e.m_Top, 0);
            // The bars: the runs of rows with well over half the most ink of a row.
            const float peak = *std::max_element(e.m_Rows.begin(), e.m_Rows.end());
            std::vector<std::pair<int, int>> bars;  // first and last row, from the box's top
            for (int r = 0; r < int(e.m_Rows.size()); ++r)
                if (e.m_Rows[size_t(r)] > peak * 0.5f) {
                    if (!bars.empty() && bars.back().second == r - 1)
                        bars.back().second = r;
                    else
                        bars.push_back({r, r});
                }
            ASSERT_EQ(bars.size(), 2u) << "rows " << e.m_Top << "-" << e.m_Bottom;
            const float upper = float(bars[0].second - bars[0].first), lower = float(bars[1].second - bars[1].first);
            EXPECT_LE(std::fabs(upper - lower), 1.0f) << "one thickness";
            EXPECT_GE(bars[1].first - bars[0].second, 2) << "a gap between them";
            const float digitMiddle = (float(d.m_Top) + float(d.m_Bottom)) / 2.0f;
            const float equalsMiddle = float(top) + (float(bars[0].first) + float(bars[1].second)) / 2.0f;
            EXPECT_LE(std::fabs(equalsMiddle - digitMiddle), 1.0f)
                << "digit rows " << d.m_Top << "-" << d.m_Bottom << " bars " << equalsMiddle;
            EXPECT_LE(std::abs((e.m_Right - e.m_Left) - (p.m_Right - p.m_Left)), 1) << "as long as the plus is wide";
        }
        EXPECT_GE(sizes, 20) << name;
    }
}
