// A text selector drawn over the park on a headless GL harness: its rows in their alternating
// colours with their labels' ink, and nothing of its full-screen catcher.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "gui/GUIManager.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "tests/support/HudHarness.h"

namespace {

// Draws one four-row text selector on a GL frame and judges it by pixels read back. One point is
// sampled before the selector opens and again after, so a catcher that painted over it would show.
// Each row is sampled near its right end for the background and scanned along its middle for label
// ink.
class LoTextSelectorGl : public HudHarness {};

// The wanted parts are cut to whole bytes: 0.192 * 255 = 48.96 becomes 48. The two row colours lie
// at least 8 apart in each channel, so a tolerance of 3 can't take one for the other.
bool near(const Rgba& p, const float (&rgb)[3]) {
    return std::abs(int(p.r) - int(rgb[0] * 255.0f)) <= 3 && std::abs(int(p.g) - int(rgb[1] * 255.0f)) <= 3 &&
           std::abs(int(p.b) - int(rgb[2] * 255.0f)) <= 3;
}

TEST_F(LoTextSelectorGl, RowsAlternateAndTheCatcherDrawsNothing) {
    Restart(HudHarnessOptions{true});
    Hud()->GetResourceManager()->LoadResources();
    Frames(1);
    const Rgba away = Pixel(40, 700);
    GUIView* control = GUIView::FromObject(Gui()->SpawnObject(GUITYPE_VIEW, 2));
    control->SetSize(120.0f, 20.0f);
    control->SetPositionXY(256.0f, 300.0f);
    Gui()->RefreshAllLayouts(true);
    TextSelectorEntryList list{};
    list.m_Count = 4;
    list.m_Selected = 255;
    for (int i = 0; i < 4; ++i)
        std::snprintf(list.m_Entries[i].m_Text, sizeof list.m_Entries[i].m_Text, "Choice %d", i);
    Layouts()->OpenTextSelector(control, "Main", &list, false);
    Frames(2);
    constexpr float EVEN[3] = {0.192f, 0.192f, 0.16f};
    constexpr float ODD[3] = {0.227f, 0.223f, 0.192f};
    for (int n = 0; n < 4; ++n) {
        GUIObject* row = Widget(("MainTextSelector" + std::to_string(n)).c_str());
        ASSERT_NE(row, nullptr);
        MthVector2 min{0, 0}, max{0, 0};
        row->GetClipBounds(&min, &max);
        const int y = int((min.y + max.y) / 2.0f);
        const Rgba back = Pixel(int(max.x) - 12, y);
        EXPECT_TRUE(near(back, n % 2 == 0 ? EVEN : ODD))
            << "row " << n << ": " << int(back.r) << "," << int(back.g) << "," << int(back.b);
        int ink = 0;
        for (int x = int(min.x) + 2; x < int(min.x) + 80; ++x) {
            const Rgba p = Pixel(x, y);
            // The row colours reach only 57 in red and 56 in green, so these thresholds count the
            // lighter label alone.
            ink += p.r > 120 && p.g > 110 ? 1 : 0;
        }
        EXPECT_GT(ink, 2) << "row " << n << ": the label";
    }
    const Rgba still = Pixel(40, 700);
    EXPECT_EQ(int(still.r) + int(still.g) + int(still.b), int(away.r) + int(away.g) + int(away.b));
}

}  // namespace
