// The guest window's statistics bars drawn on a headless GL harness: each fill as wide as its
// word says, in its palette colour, over its track.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/peeps/peep_info.h"
#include "gui/GUIManager.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudColour.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/screens/info/LoInfoVisitorPages.h"
#include "tests/support/HudHarness.h"

namespace {

class GuestWindowPagesGl : public HudHarness {};

constexpr int LAYER = 5;
constexpr int COLOUR = 18;

// Red, green and blue may each be off by up to 40 of 255, which leaves room for rounding and
// blending; alpha is not compared. A palette channel of 0.5 becomes 127, so 87 to 167 pass.
bool near(const Rgba& p, const HudColour& c) {
    return std::abs(int(p.r) - int(c.m_Rgba[0] * 255.0f)) <= 40 &&
           std::abs(int(p.g) - int(c.m_Rgba[1] * 255.0f)) <= 40 && std::abs(int(p.b) - int(c.m_Rgba[2] * 255.0f)) <= 40;
}

TEST_F(GuestWindowPagesGl, TheSixFillsAreAsWideAsTheirWords) {
    Restart(HudHarnessOptions{true});
    Hud()->GetResourceManager()->LoadResources();
    Frames(1);
    GUIView* body = GUIView::FromObject(Gui()->SpawnObject(GUITYPE_VIEW, LAYER));
    ASSERT_NE(body, nullptr);
    body->SetSize(180.0f, 120.0f);
    body->SetPositionXY(256.0f, 200.0f);
    const float grey[4] = {0.3f, 0.3f, 0.3f, 1.0f};
    body->SetColorV(grey);
    GUIObject* slots[VISITOR_PAGE_SLOTS] = {};
    VisitorPage page;
    page.m_Slots = slots;
    page.m_Layer = LAYER;
    page.m_Body = body;
    PersonWindowRecord r{};
    // The low byte is the fill and the bits above it the colour. The fills climb in steps of 51
    // from 0 to 255: bar 2 gets 102 | 18 << 8 = 4710, a fill of 0.4.
    for (int k = 0; k < PEEP_WINDOW_BARS; ++k)
        r.m_Bars[k] = int16_t(k * 51 | COLOUR << 8);
    const VisitorPageSteps* steps = visitor_page_steps(VISITOR_TAB_STATISTICS);
    ASSERT_NE(steps, nullptr);
    steps->m_Build(page, r);
    Frames(2);
    HudColour fill{};
    hud_palette_colour(COLOUR, &fill);
    // Pixels of the fill colour along each bar's middle row, against the full bar's.
    int widths[PEEP_WINDOW_BARS] = {};
    int full = 0;
    for (int k = 0; k < PEEP_WINDOW_BARS; ++k) {
        GUIObject* track = page.Slot(k);
        ASSERT_NE(track, nullptr) << k;
        MthVector2 min{0, 0}, max{0, 0};
        track->GetClipBounds(&min, &max);
        // The last track's width stands for all of them below, which relies on the tracks being
        // equally wide.
        full = int(max.x - min.x);
        const int y = int((min.y + max.y) / 2.0f);
        for (int x = int(min.x); x < int(max.x); ++x)
            widths[k] += near(Pixel(x, y), fill) ? 1 : 0;
    }
    ASSERT_GT(full, 50);
    EXPECT_EQ(widths[0], 0);
    for (int k = 1; k < PEEP_WINDOW_BARS; ++k) {
        // Bar 3 holds 153 / 255 = 0.6, so 0.48 to 0.72 of the track passes.
        const float expected = float(k * 51) / 255.0f;
        EXPECT_NEAR(float(widths[k]) / float(full), expected, 0.12f)
            << "bar " << k << ": " << widths[k] << " of " << full;
        // The bands of neighbouring bars overlap (bar 1 may reach 0.32, bar 2 may start at 0.28),
        // so a bar must also be strictly wider than the one before it.
        EXPECT_GT(widths[k], widths[k - 1]) << k;
    }
}

}  // namespace
