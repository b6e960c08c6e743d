// The ride design list as the player sees it on a headless GL harness with the built UI art: the
// preview box shows the chosen design's track, drawn by the game's design preview view. The
// frames are kept beside the test binary (RideDesignListGl_*.png).
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/files/track_design_scenery.h"
#include "gui/GUISimpleMiniView.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/construction/LoRideDesign.h"
#include "tests/hud/screens/construction/TrackDesignHarness.h"

namespace {

using Box = FrameBox;

class RideDesignListGl : public TrackDesignHarness {
public:
    RideDesignListGl() { m_Options.m_Gl = true; }
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/RideDesignListGl_" + name + ".png");
    }
    int Width() const { return Engine()->GetConfig().m_ScreenWidth; }
    int Height() const { return Engine()->GetConfig().m_ScreenHeight; }
    size_t Colours(const std::vector<uint8_t>& frame, const Box& box) const {
        std::set<uint32_t> seen;
        for (int y = std::max(0, box.m_Y0); y < std::min(Height(), box.m_Y1); ++y)
            for (int x = std::max(0, box.m_X0); x < std::min(Width(), box.m_X1); ++x) {
                const uint8_t* p = FramePixel(frame, x, y);
                seen.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
            }
        return seen.size();
    }
};

}  // namespace

TEST_F(RideDesignListGl, ThePreviewBoxShowsTheDesignsTrack) {
    PlayDesignPark();
    Hud()->GetResourceManager()->LoadResources();
    g_HudGame->OpenRideTool(true);
    ASSERT_NE(Tool(), nullptr);
    Tool()->CloseRideSelector();
    Tool()->OpenRideDesignList(m_Park.m_CarSlot, CAR_TYPE);
    Frames(30);  // the window's opening fade
    Gui()->RefreshAllLayouts(true);
    auto* list = static_cast<LoRideDesign*>(FindLayout(LAYOUT_RIDE_DESIGN));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetSelectedDesign(), 0);
    auto* preview = GUISimpleMiniView::FromObject(list->GetDetail(LoRideDesign::DETAIL_PREVIEW));
    ASSERT_NE(preview, nullptr);
    const Box box = InnerBoxOf(preview);
    ASSERT_GT(box.m_X1 - box.m_X0, 100);
    ASSERT_GT(box.m_Y1 - box.m_Y0, 50);
    const std::vector<uint8_t> shown = Frame("preview");

    // The same window with the preview's drawing off: only the backdrop is left in the box.
    preview->SetDrawEnabled(false);
    const std::vector<uint8_t> empty = Frame("empty");
    preview->SetDrawEnabled(true);
    const int area = (box.m_X1 - box.m_X0) * (box.m_Y1 - box.m_Y0);
    EXPECT_GT(FramePixelsChanged(shown, empty, box), area / 20);
    // The track is a picture, not a fill: many more colours in the box than the name and the
    // button over the backdrop give.
    EXPECT_GT(Colours(shown, box), Colours(empty, box) + 32u);

    // A quarter turn draws the design from another side.
    ASSERT_TRUE(Tap("RotateRight90"));
    Frames(4);
    const std::vector<uint8_t> turned = Frame("turned");
    EXPECT_EQ(list->GetRotation(), 1);
    EXPECT_GT(FramePixelsChanged(shown, turned, box), area / 50);
}
