// The ride construction window as the player sees it, with the built UI art on a headless GL
// harness: a track ride's window shows its direction and slope rows in their boxes, and the
// ghost of the next piece shows in the park at the cursor's tile. The frames are kept beside
// the test binary (RideConstructionGl_*.png).
#include <algorithm>
#include <string>
#include <vector>

#include <memory>

#include "game/paint/palette.h"
#include "hud/HudResourceManager.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/hud/screens/construction/RideConstructionHarness.h"

namespace {

struct Box {
    int m_X0 = 0, m_Y0 = 0, m_X1 = 0, m_Y1 = 0;  // pixels from the bottom left, end exclusive
};

class RideConstructionGl : public RideConstructionHarness {
public:
    RideConstructionGl() { m_Options.m_Gl = true; }
    // The park drawn under the widgets, as the game shows it, so the frames hold the ghost.
    // The start-up runs to its end first: it goes on once the renderer is active and would put
    // the front end's HUD in place of the park's.
    void DrawPark() {
        palette_set_default();
        m_Session->OnBecomeActive();
        for (int i = 0; i < 60 && m_Session->GetStatus().m_Kind != GAME_STATUS_IDLE; ++i)
            Frames(1);
        ASSERT_EQ(m_Session->GetStatus().m_Kind, GAME_STATUS_IDLE);
        g_GameInterface->RequestBuiltTitlePark();
        m_Session->EnsureRendererActive();
        m_Drawer = std::make_unique<ParkDrawer>(m_Session);
        Engine()->AddWorldLayerExternalObject(m_Drawer.get(), 0);
        Frames(10);
    }
    void TearDown() override {
        if (m_Drawer != nullptr && Engine() != nullptr)
            Engine()->RemoveExternalObject(m_Drawer.get());
        RideConstructionHarness::TearDown();
    }
    std::unique_ptr<ParkDrawer> m_Drawer;
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/RideConstructionGl_" + name + ".png");
    }
    int Width() const { return Engine()->GetConfig().m_ScreenWidth; }
    int Height() const { return Engine()->GetConfig().m_ScreenHeight; }
    int Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const Box& box) const {
        int n = 0;
        for (int y = std::max(0, box.m_Y0); y < std::min(Height(), box.m_Y1); ++y)
            for (int x = std::max(0, box.m_X0); x < std::min(Width(), box.m_X1); ++x)
                n += FramePixelDiffers(a, b, x, y);
        return n;
    }
    static Box BoxOf(GUIObject* widget) {
        MthVector2 min{0, 0}, max{0, 0};
        widget->GetClipBounds(&min, &max);
        return Box{int(min.x) + 1, int(min.y) + 1, int(max.x) - 1, int(max.y) - 1};
    }
    int RideIndexBuilt() const { return m_Built; }
    int m_Built = -1;
    static bool GhostTrackOn(int tx, int ty) {
        for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && tile_element_is_ghost(e))
                return true;
        return false;
    }
    Box TileBox(int tx, int ty) const {
        const MthVector2 p = TilePoint(tx, ty);
        return Box{int(p.x) - 10, int(p.y) - 6, int(p.x) + 10, int(p.y) + 6};
    }
};

}  // namespace

TEST_F(RideConstructionGl, TheRowsDrawInTheirBoxesAndTheGhostAtTheCursorTile) {
    DrawPark();
    PlayPark();
    Hud()->GetResourceManager()->LoadResources();
    const std::vector<uint8_t> bare = Frame("park");
    NewRide(TRACK_TYPE);
    ASSERT_EQ(Window()->GetWindowType(), 5);
    TapTile(FREE_X, FREE_Y);
    ASSERT_TRUE(Tool()->IsPlaced());
    m_Built = Tool()->GetRide();
    TapSlot(RIDECONS_PLACE);
    ASSERT_FALSE(Tool()->IsPositioningFirstPiece());
    // One straight piece on: the slopes are offered from there.
    Frames(2);
    TapSlot(RIDECONS_DIR_ST);
    TapSlot(RIDECONS_PLACE);
    Frames(30);  // the window's opening fade and the next piece's ghost
    Gui()->RefreshAllLayouts(true);
    const std::vector<uint8_t> shown = Frame("window");

    // Each drawn control of the two rows, against the same frame with it hidden.
    for (int slot :
         {RIDECONS_DIR_ST, RIDECONS_DIR_L2, RIDECONS_DIR_R2, RIDECONS_SLOPE_FL, RIDECONS_SLOPE_U1, RIDECONS_SLOPE_D1}) {
        SCOPED_TRACE(slot);
        GUIObject* w = W(slot);
        ASSERT_TRUE(Drawn(w));
        const Box box = BoxOf(w);
        ASSERT_GT(box.m_X1 - box.m_X0, 8);
        w->SetCanDraw(false);
        const std::vector<uint8_t> hidden = Frame("hidden");
        w->SetCanDraw(true);
        EXPECT_GT(Changed(shown, hidden, box), (box.m_X1 - box.m_X0) * (box.m_Y1 - box.m_Y0) / 10);
    }
    // The next piece's ghost stands on the cursor's tile, where the park showed bare land; it
    // goes with the tool, the built pieces stay.
    const int tx = Tool()->GetCursorX() / 32, ty = Tool()->GetCursorY() / 32;
    EXPECT_TRUE(GhostTrackOn(tx, ty));
    EXPECT_GT(Changed(bare, shown, TileBox(tx, ty)), 60);
    g_HudGame->CloseRideTool();
    Frames(30);
    ASSERT_EQ(Window(), nullptr);
    EXPECT_FALSE(GhostTrackOn(tx, ty));
    EXPECT_EQ(TrackElementsOf(RideIndexBuilt()), 2);
}
