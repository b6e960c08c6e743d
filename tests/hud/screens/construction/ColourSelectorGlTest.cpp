// The ride palette drawn on a headless GL harness: 32 swatches, each its own colour.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gui/GUIManager.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "tests/support/HudHarness.h"

namespace {

// Opens the ride palette with the HUD resources loaded, reads the screen pixel at the centre of
// each entry and counts the different colours found.
class ColourSelectorGl : public HudHarness {};

TEST_F(ColourSelectorGl, TheRidePaletteShowsThirtyTwoDistinctSwatches) {
    Restart(HudHarnessOptions{true});
    Hud()->GetResourceManager()->LoadResources();
    Frames(1);
    GUIView* button = GUIView::FromObject(Gui()->SpawnObject(GUITYPE_VIEW, 2));
    ASSERT_NE(button, nullptr);
    button->SetSize(40.0f, 20.0f);
    button->SetPositionXY(256.0f, 300.0f);
    Gui()->RefreshAllLayouts(true);
    // With -1 no colour is current, so no marker is drawn over a swatch whose centre is sampled.
    Layouts()->OpenColourSelector(button, "Main", -1, false);
    Frames(2);
    std::set<uint32_t> colours;
    for (int n = 0; n < 32; ++n) {
        GUIObject* entry = Widget(("MainColourSelector" + std::to_string(n)).c_str());
        ASSERT_NE(entry, nullptr) << n;
        MthVector2 min{0, 0}, max{0, 0};
        entry->GetClipBounds(&min, &max);
        const Rgba p = Pixel(int((min.x + max.x) / 2.0f), int((min.y + max.y) / 2.0f));
        // Packs the channels into one key, 255, 128, 0 becoming 0xFF8000; the set drops repeats,
        // so 32 keys mean that no two swatches match.
        colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | uint32_t(p.b));
    }
    EXPECT_EQ(colours.size(), 32u);
}

}  // namespace
