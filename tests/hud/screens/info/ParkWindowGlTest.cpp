// The park window as the player sees it over the fixture park, with the built UI art on a
// headless GL harness: the status page's preview box shows the park (many colours, gone when
// the preview stops drawing) and its border frame lies over the box's edge only. The frames
// are kept beside the test binary (ParkWindowGl_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "gui/GUIMiniView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/info/LoInfoPark.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Box = FrameBox;

struct ParkWindowGl : ShownParkHarness {
    // The frame as drawn after two more, rows top to bottom.
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/ParkWindowGl_" + name + ".png");
    }
    // Pixels that differ between the frames: in the box's edge band (outside `inset`), and deeper in.
    void Changes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const Box& box, int inset, int* edge,
                 int* inner) const {
        *edge = *inner = 0;
        for (int y = box.m_Y0; y < box.m_Y1; ++y)
            for (int x = box.m_X0; x < box.m_X1; ++x)
                if (FramePixelDiffers(a, b, x, y))
                    ++*(box.Inside(x, y, inset) ? inner : edge);
    }
};

}  // namespace

TEST_F(ParkWindowGl, ThePreviewShowsTheParkUnderItsBorderFrame) {
    ShowPark();
    Hud()->GetResourceManager()->LoadResources();
    // The park as picked in the middle of the shown map (the preview looks where it was picked).
    Locator park = m_Session->LocatorFromTypeAndIndex(LOCATOR_KIND_PARK, 0).m_Locator;
    ASSERT_EQ(locator_kind(park), LOCATOR_KIND_PARK);
    const int middle = map_get_size() * 16;
    const TileElement* ground = map_get_surface_element_at(middle, middle);
    ASSERT_NE(ground, nullptr);
    park.m_X = int16_t(middle);
    park.m_Y = int16_t(middle);
    park.m_Z = int16_t(tile_element_get_base(ground) * 8);
    Hud()->SetPointerPosition(MthVector2{float(Width()) / 2.0f, float(Height()) / 2.0f + 160.0f});
    auto* window = static_cast<LoInfoPark*>(Layouts()->OpenParkWindow(LAYOUT_INFO_PARK, park, 0, false));
    ASSERT_NE(window, nullptr);
    Wait(0.5f);
    auto* preview = GUIMiniView::FromObject(window->GetMiniView());
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->GetDrawViewIndex(), -1);
    GUIObject* border = window->GetWidget(LoInfoPark::STATUS_BORDER);
    ASSERT_NE(border, nullptr);
    const Box box = BoxOf(preview);
    ASSERT_GT(box.m_X1 - box.m_X0, 100);
    ASSERT_GT(box.m_Y1 - box.m_Y0, 100);
    const int area = (box.m_X1 - box.m_X0) * (box.m_Y1 - box.m_Y0);
    constexpr int BAND = 18;  // the border's corner size at the harness's scale, and a margin
    // Left of the buttons, between the listener toggle and the status strip: only the preview.
    const int h = box.m_Y1 - box.m_Y0;
    const Box open{box.m_X0 + BAND, box.m_Y0 + h / 3, (box.m_X0 + box.m_X1) / 2, box.m_Y1 - h / 3};
    // Nothing moves between the frames compared.
    m_Session->SetPaused(true);

    const std::vector<uint8_t> shown = Frame("preview");
    // Not a flat fill: the park's own colours, as the main view shows them left of the window.
    const std::set<uint32_t> inPreview = Colours(shown, open);
    const std::set<uint32_t> inPark = Colours(shown, Box{0, 0, box.m_X0 - 40, Height()});
    EXPECT_GE(inPreview.size(), 2u);
    for (uint32_t colour : inPreview)
        EXPECT_EQ(inPark.count(colour), 1u) << std::hex << colour;

    preview->SetDrawEnabled(false);
    const std::vector<uint8_t> blank = Frame("no_preview");
    preview->SetDrawEnabled(true);
    int edge = 0, inner = 0;
    Changes(shown, blank, box, BAND, &edge, &inner);
    EXPECT_GT(inner, area / 2) << "the park is what fills the box";

    border->SetCanDraw(false);
    const std::vector<uint8_t> bare = Frame("no_border");
    border->SetCanDraw(true);
    Changes(shown, bare, box, BAND, &edge, &inner);
    EXPECT_GT(edge, 200) << "the border lies over the box's edge";
    EXPECT_EQ(inner, 0) << "and leaves the park inside it alone";
}
