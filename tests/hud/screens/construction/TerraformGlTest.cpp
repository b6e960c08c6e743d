// The terraform window as the player sees it over the built park, on a headless GL harness: the
// size indicator in the window and the two green height arrows at the selection, and the raised
// area in the park view after Raise. The frames are kept beside the test binary
// (TerraformGl_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GameObject.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/construction/LoTerraform.h"
#include "tests/hud/ShownParkHarness.h"

namespace {

struct TerraformGl : ShownParkHarness {
    // The built park with the UI art, the window open on its land page, and the tile at the
    // middle of the screen owned with the ring around it (the tile the tests work on).
    void Open() {
        ShowPark();
        Hud()->GetResourceManager()->LoadResources();
        PointerMode(false);
        Frames(2);
        const PickResult& pick = m_Session->LocateAtScreenPoint(0, Width() / 2, Height() / 2, LoTerraform::LOCATE_MASK);
        ASSERT_GE(pick.m_HitType, 0);
        m_TileX = pick.m_TileX / 32;
        m_TileY = pick.m_TileY / 32;
        for (int x = m_TileX - 3; x <= m_TileX + 3; ++x)
            for (int y = m_TileY - 3; y <= m_TileY + 3; ++y)
                if (TileElement* e = map_get_surface_element_at(x * 32, y * 32))
                    surface_element_set_ownership(e, OWNERSHIP_OWNED);
        ASSERT_NE(g_HudLayoutManager->OpenLayout(LAYOUT_TERRAFORM, false), nullptr);
        Frames(20);  // the window's opening fade
        ASSERT_NE(Window(), nullptr);
        Gui()->RefreshAllLayouts(true);
    }
    LoTerraform* Window() const { return static_cast<LoTerraform*>(FindLayout(LAYOUT_TERRAFORM)); }
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/TerraformGl_" + name + ".png");
    }
    static int Base(int tx, int ty) {
        const TileElement* e = map_get_surface_element_at(tx * 32, ty * 32);
        return e != nullptr ? tile_element_get_base(e) : -1;
    }
    // Where the middle of the tile's surface shows (pixel rows count up).
    MthVector2 TilePoint(int tx, int ty) const {
        int32_t sx = 0, sy = 0;
        EXPECT_TRUE(m_Session->WorldToViewPoint(0, tx * 32 + 16, ty * 32 + 16, Base(tx, ty) * 8, &sx, &sy));
        return MthVector2{float(sx), float(Height() - 1 - sy)};
    }
    void Tap(const MthVector2& at) {
        const int slot = Engine()->TouchAddPosition(&at, -1);
        Frames(1);
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    }
    void Press(GUIObject* widget) {
        ASSERT_NE(widget, nullptr);
        Gui()->RefreshAllLayouts(true);
        Tap(Centre(widget));
        Gui()->RefreshAllLayouts(true);
    }
    FrameBox Around(const MthVector2& p, int half) const {
        return FrameBox{std::max(0, int(p.x) - half), std::max(0, int(p.y) - half), std::min(Width(), int(p.x) + half),
                        std::min(Height(), int(p.y) + half)};
    }
    // Pixels of the arrows' pure green (the park's greens carry red and blue).
    int Green(const std::vector<uint8_t>& frame, const FrameBox& box) const {
        int n = 0;
        for (int y = box.m_Y0; y < box.m_Y1; ++y)
            for (int x = box.m_X0; x < box.m_X1; ++x) {
                const uint8_t* p = FramePixel(frame, x, y);
                n += p[1] > 96 && p[0] < 24 && p[2] < 24;
            }
        return n;
    }
    int Soil(const std::vector<uint8_t>& frame, const FrameBox& box) const {
        int n = 0;
        for (int y = box.m_Y0; y < box.m_Y1; ++y)
            for (int x = box.m_X0; x < box.m_X1; ++x) {
                const uint8_t* p = FramePixel(frame, x, y);
                n += p[0] > p[1] + 10 && p[0] > p[2];
            }
        return n;
    }
    int m_TileX = 0;
    int m_TileY = 0;
};

}  // namespace

TEST_F(TerraformGl, GLTheSizeIndicatorAndTheArrowsShowAtTheSelection) {
    Open();
    LoTerraform* w = Window();
    const std::vector<uint8_t> idle = Frame("idle");
    Tap(TilePoint(m_TileX, m_TileY));
    ASSERT_TRUE(w->IsSelectionValid());
    Press(w->GetLargerButton());
    Press(w->GetLargerButton());
    ASSERT_EQ(w->GetToolSize(), 3);
    const std::vector<uint8_t> three = Frame("size3");
    Press(w->GetLargerButton());
    const std::vector<uint8_t> four = Frame("size4");

    ASSERT_NE(w->GetSizeIndicator(), nullptr);
    MthVector2 min{0, 0}, max{0, 0};
    w->GetSizeIndicator()->GetClipBounds(&min, &max);
    const FrameBox cells = Around(MthVector2{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f}, 30);
    EXPECT_GT(FramePixelsChanged(three, four, cells), 20) << "the indicator follows the size";
    EXPECT_GT(FramePixelsChanged(idle, three, cells), 20) << "the indicator replaces the corner diamond";

    ASSERT_NE(w->GetArrow(0), nullptr);
    const FrameBox arrows = Around(w->GetArrowPoint(), 40);
    EXPECT_GT(Green(three, arrows), 20) << "the height arrows at the selection";
    EXPECT_EQ(Green(idle, arrows), 0) << "no arrows without a selection";
}

TEST_F(TerraformGl, GLTheRaisedAreaShowsInTheParkView) {
    Open();
    LoTerraform* w = Window();
    // The window closed and opened again around the frames: markers and arrows go with it.
    const int before = Base(m_TileX, m_TileY);
    w->OnBack();
    Frames(2);
    const std::vector<uint8_t> flat = Frame("flat");
    ASSERT_NE(g_HudLayoutManager->OpenLayout(LAYOUT_TERRAFORM, false), nullptr);
    Frames(20);
    w = Window();
    ASSERT_NE(w, nullptr);
    Gui()->RefreshAllLayouts(true);
    Tap(TilePoint(m_TileX, m_TileY));
    ASSERT_TRUE(w->IsSelectionValid());
    Press(w->GetLargerButton());
    Press(w->GetLargerButton());
    Press(w->GetRaiseButton());
    ASSERT_GT(Base(m_TileX, m_TileY), before);
    w->OnBack();
    Frames(2);
    ASSERT_EQ(Window(), nullptr);
    const std::vector<uint8_t> raised = Frame("raised");
    // The raised area's cliff faces show the soil below the grass; the box stops short of the
    // pond behind it, whose bank shows a rim of earth.
    const FrameBox area = Around(TilePoint(m_TileX, m_TileY), 120);
    EXPECT_EQ(Soil(flat, area), 0);
    EXPECT_GT(Soil(raised, area), 200);
    EXPECT_GT(FramePixelsChanged(flat, raised, area), 200);
}
