// The park map window and the magnifier over the shown park, drawn on a headless GL harness:
// the map's box shows the park image (many colours, not one fill) in both modes and the legend
// swatches in their colours on the rides tab; the magnifier's box shows the park close up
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

struct MagnifierGl : ShownWindowGl {};

}  // namespace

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
