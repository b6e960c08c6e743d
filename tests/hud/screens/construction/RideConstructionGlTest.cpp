// The ride construction window as the player sees it, with the built UI art on a headless GL
// harness: a track ride's window shows its direction and slope rows in their boxes, and the
// ghost of the first piece shows in the park at the cursor's tile. The frames are kept beside
// the test binary (RideConstructionGl_*.png).
#include <algorithm>
#include <string>
#include <vector>

#include "hud/HudResourceManager.h"
#include "tests/hud/screens/construction/RideConstructionHarness.h"

namespace {

struct Box {
    int m_X0 = 0, m_Y0 = 0, m_X1 = 0, m_Y1 = 0;  // pixels from the bottom left, end exclusive
};

class RideConstructionGl : public RideConstructionHarness {
public:
    RideConstructionGl() { m_Options.m_Gl = true; }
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
    Box TileBox(int tx, int ty) const {
        const MthVector2 p = TilePoint(tx, ty);
        return Box{int(p.x) - 10, int(p.y) - 6, int(p.x) + 10, int(p.y) + 6};
    }
};

}  // namespace

TEST_F(RideConstructionGl, TheRowsDrawInTheirBoxesAndTheGhostAtTheCursorTile) {
    PlayPark();
    Hud()->GetResourceManager()->LoadResources();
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
    // The next piece's ghost stands on the cursor's tile: it goes with the tool.
    const int tx = Tool()->GetCursorX() / 32, ty = Tool()->GetCursorY() / 32;
    g_HudGame->CloseRideTool();
    Frames(30);
    ASSERT_EQ(Window(), nullptr);
    const std::vector<uint8_t> after = Frame("after");
    EXPECT_GT(Changed(shown, after, TileBox(tx, ty)), 20);
    // The built station stays.
    EXPECT_EQ(TrackElementsOf(RideIndexBuilt()), 2);
}
