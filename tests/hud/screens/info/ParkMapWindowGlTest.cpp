// The park map window and the magnifier over the shown park, drawn on a headless GL harness:
// the map's image shows in its box, and only there, in both modes, and the legend swatches
// show their colours on the rides tab; the magnifier's box shows the park close up
// with its crosshair. The frames are kept beside the test binary (ParkMapWindowGl_*.png,
// MagnifierGl_*.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "game/map/park_map.h"
#include "gui/GUIMapView.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/info/LoMag.h"
#include "hud/screens/info/LoMap.h"
#include "tests/hud/ShownParkHarness.h"

namespace {

using Box = FrameBox;

struct ShownWindowGl : ShownParkHarness {
    void Show() {
        ShowPark();
        Hud()->GetResourceManager()->LoadResources();
        Hud()->SetPointerPosition(MthVector2{float(Width()) / 2.0f, float(Height()) / 2.0f});
    }
    std::vector<uint8_t> Frame(const std::string& name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/" + name + ".png");
    }
    static Box Inset(const Box& box, int by) { return Box{box.m_X0 + by, box.m_Y0 + by, box.m_X1 - by, box.m_Y1 - by}; }
    bool Near(const uint8_t* p, const uint8_t (&rgb)[3], int tolerance) const {
        for (int i = 0; i < 3; ++i)
            if (std::abs(int(p[i]) - int(rgb[i])) > tolerance)
                return false;
        return true;
    }
    int Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const Box& box) const {
        int n = 0;
        for (int y = box.m_Y0; y < box.m_Y1; ++y)
            for (int x = box.m_X0; x < box.m_X1; ++x)
                n += FramePixelDiffers(a, b, x, y) ? 1 : 0;
        return n;
    }
};

struct ParkMapWindowGl : ShownWindowGl {
    // The game draws the map image in its frame step, which the harness does not run: the
    // test runs it, the image centred on the main view and then drawn whole.
    void DrawMap() {
        for (int i = 0; i < PARK_MAP_SIZE / PARK_MAP_ROWS_PER_UPDATE; ++i)
            park_map_update();
        Frames(2);
    }
};
struct MagnifierGl : ShownWindowGl {};

}  // namespace

TEST_F(ParkMapWindowGl, GLTheMapDrawsInsideItsBoxInBothModesWithTheLegendSwatches) {
    Show();
    auto* map = static_cast<LoMap*>(Layouts()->OpenLayout(LAYOUT_MAP, false));
    ASSERT_NE(map, nullptr);
    DrawMap();
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        if (tab == 1) {
            ASSERT_TRUE(Tap("MapTab1"));
            DrawMap();
        }
        GUIMapView* view = map->GetMapView();
        ASSERT_NE(view, nullptr);
        const Box box = BoxOf(view);
        ASSERT_GT(box.Area(), 0);
        const std::string name = tab == 0 ? "ParkMapWindowGl_land" : "ParkMapWindowGl_rides";
        const std::vector<uint8_t> frame = Frame(name);
        view->SetDrawMap(false);
        const std::vector<uint8_t> bare = Frame(name + "_off");
        view->SetDrawMap(true);
        // The image is drawn at the map's scale, far larger than the widget: it shows in the
        // box and nowhere else on the screen.
        EXPECT_GT(Changed(frame, bare, box), box.Area() / 4);
        EXPECT_GE(Colours(frame, Inset(box, 2)).size(), 3u);
        const Box screen{0, 0, Width(), Height()};
        EXPECT_EQ(Changed(frame, bare, screen), Changed(frame, bare, box));
        if (tab == 0)
            continue;
        const ParkMapRecord& record = park_map_record();
        ASSERT_NE(record.m_InGame, 0);
        for (int i = 0; i < LoMap::LEGEND_ENTRIES; ++i) {
            SCOPED_TRACE(i);
            GUIObject* swatch = map->GetWidget(LoMap::LEGEND_SLOT + 2 * i);
            ASSERT_NE(swatch, nullptr);
            const Box s = BoxOf(swatch);
            ASSERT_GT(s.Area(), 0);
            const uint8_t(&rgb)[3] = record.m_Legend[i];
            EXPECT_TRUE(Near(FramePixel(frame, (s.m_X0 + s.m_X1) / 2, (s.m_Y0 + s.m_Y1) / 2), rgb, 3));
        }
    }
}

TEST_F(MagnifierGl, GLTheMagnifierShowsTheParkCloseUpWithItsCrosshair) {
    Show();
    Locator located{};
    located.m_Id = LOCATOR_KIND_NONE;
    located.m_X = int16_t(64 * 32);
    located.m_Y = int16_t(64 * 32);
    located.m_Z = int16_t(14 * 8);
    Hud()->SetPointerPosition(MthVector2{float(Width()) / 2.0f, float(Height()) / 3.0f});
    auto* mag = static_cast<LoMag*>(Layouts()->OpenInfoLayout(LAYOUT_MAG, located, false));
    ASSERT_NE(mag, nullptr);
    Wait(0.5f);
    ASSERT_NE(mag->GetMiniView(), nullptr);
    ASSERT_GE(mag->GetMiniView()->GetDrawViewIndex(), 1);
    const Box box = BoxOf(mag->GetMiniView());
    ASSERT_GT(box.Area(), 0);
    const std::vector<uint8_t> shown = Frame("MagnifierGl_close_up");
    EXPECT_GE(Colours(shown, Inset(box, 4)).size(), 3u) << "the park close up, not one fill";

    // The crosshair: the close-up's centre lines, drawn over the park.
    for (int i = 0; i < LoMag::CROSS_LINES; ++i) {
        ASSERT_NE(mag->GetCrossLine(i), nullptr);
        mag->GetCrossLine(i)->SetCanDraw(false);
    }
    const std::vector<uint8_t> bare = Frame("MagnifierGl_no_crosshair");
    for (int i = 0; i < LoMag::CROSS_LINES; ++i)
        mag->GetCrossLine(i)->SetCanDraw(true);
    const int cx = (box.m_X0 + box.m_X1) / 2;
    const int cy = (box.m_Y0 + box.m_Y1) / 2;
    const Box cross{cx - 20, cy - 20, cx + 20, cy + 20};
    EXPECT_GT(Changed(shown, bare, cross), 40) << "the crosshair lies over the centre";
    const Box corner{box.m_X0 + 2, box.m_Y0 + 2, box.m_X0 + 20, box.m_Y0 + 20};
    EXPECT_EQ(Changed(shown, bare, corner), 0) << "and nowhere near the corners";
}
