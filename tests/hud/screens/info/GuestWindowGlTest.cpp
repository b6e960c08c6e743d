// The guest window as the player sees it over the shown park, with the built UI art on a
// headless GL harness: the overview's mini view box shows the ground around the guest (the
// pixels inside vary, and go when the guest is lifted off the map). The frames are kept beside the test
// binary (GuestWindowGl_*.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "game/core/locator.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/peep_record.h"
#include "gui/GUIMiniView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/info/LoInfoVisitor.h"
#include "tests/hud/ShownParkHarness.h"

namespace {

using Box = FrameBox;

struct GuestWindowGl : ShownParkHarness {
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/GuestWindowGl_" + name + ".png");
    }
};

}  // namespace

TEST_F(GuestWindowGl, TheOverviewsMiniViewShowsTheGroundAroundTheGuest) {
    ShowPark();
    Hud()->GetResourceManager()->LoadResources();
    m_Session->SetPaused(true);
    // A guest standing in the middle of the shown map.
    const int middle = map_get_size() / 2;
    const TileElement* surface = map_get_surface_element_at(middle * 32, middle * 32);
    ASSERT_NE(surface, nullptr);
    SpriteRecord* sprite = guest_create(middle * 32 + 16, middle * 32 + 16, tile_element_get_base(surface) * 8);
    ASSERT_NE(sprite, nullptr);
    Peep& guest = *peep_of(sprite);
    guest.m_OutsidePark = 0;
    guest.m_State = PEEP_STATE_WALKING;
    const Locator locator = m_Session->LocatorFromTypeAndIndex(LOCATOR_INFO_PERSON, guest.m_Index).m_Locator;
    Hud()->SetPointerPosition(MthVector2{float(Width()) / 2.0f, float(Height()) / 2.0f + 160.0f});
    auto* window = static_cast<LoInfoVisitor*>(Layouts()->OpenInfoLayout(LAYOUT_INFO_VISITOR, locator, false));
    ASSERT_NE(window, nullptr);
    Wait(0.5f);
    auto* view = GUIMiniView::FromObject(window->GetMiniView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetDrawViewIndex(), -1);
    ASSERT_TRUE(view->GetDrawEnabled());
    const Box box = BoxOf(view);
    ASSERT_GT(box.m_X1 - box.m_X0, 150);
    ASSERT_GT(box.m_Y1 - box.m_Y0, 80);
    // Between the thought strip and the status bar, clear of the buttons: only the view.
    const int w = box.m_X1 - box.m_X0;
    const int h = box.m_Y1 - box.m_Y0;
    const Box open{box.m_X0 + w / 4, box.m_Y0 + h / 3, box.m_X1 - w / 4, box.m_Y1 - h / 3};

    const std::vector<uint8_t> shown = Frame("overview");
    EXPECT_GE(Colours(shown, open).size(), 2u) << "not a flat fill";

    // Lifted off the map, the guest has no surroundings: the view stops drawing.
    m_Session->PickUpGuest(locator);
    const std::vector<uint8_t> blank = Frame("held");
    EXPECT_FALSE(view->GetDrawEnabled());
    EXPECT_GT(FramePixelsChanged(shown, blank, open), open.Area() / 2) << "the guest's surroundings fill the box";
    m_Session->CancelGuestPickUp();
}
