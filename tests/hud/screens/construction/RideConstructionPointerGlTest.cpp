// The pointer's ghost as drawn: a flat ride pointed at on raised land shows on the pointed
// tile, where the land was bare, and not elsewhere. The frames are kept beside the test binary
// (RideConstructionPointerGl_*.png).
#include <string>
#include <vector>

#include "game/core/window_update.h"
#include "game/map/map.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/hud/screens/construction/RideConstructionHarness.h"

namespace {

class RideConstructionPointerGl : public ParkDrawnUnder<RideConstructionHarness> {
public:
    RideConstructionPointerGl() { m_Options.m_Gl = true; }
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/RideConstructionPointerGl_" + name + ".png");
    }
};

TEST_F(RideConstructionPointerGl, AFlatRidesGhostOnRaisedLandShowsUnderThePointer) {
    DrawPark();
    PlayPark();
    const int base = LAND + 16;
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy) {
            TileElement* s = map_get_surface_element_at((FREE_X + dx) * 32, (FREE_Y + dy) * 32);
            ASSERT_NE(s, nullptr);
            tile_element_set_base(s, uint8_t(base));
            tile_element_set_clearance(s, uint8_t(base));
        }
    views_mark_all_dirty();
    CentreOn(FREE_X, FREE_Y);
    PointerMode(true);
    NewRide(FLAT_TYPE);
    const MthVector2 p = TilePoint(FREE_X, FREE_Y, base);
    // The pointer over the window first: the block bare (a ghost from the pointer's start in the
    // screen's corner stays where it was), the land to compare with.
    ASSERT_NE(W(RIDECONS_PREVIEW), nullptr);
    const MthVector2 window = Centre(W(RIDECONS_PREVIEW));
    MoveMouse(window.x, window.y);
    const std::vector<uint8_t> bare = Frame("bare");
    MoveMouse(p.x + 2.0f, p.y);
    Frames(2);
    MoveMouse(p.x, p.y);
    const std::vector<uint8_t> shown = Frame("ghost");
    ASSERT_TRUE(Tool()->IsPlaced());
    EXPECT_EQ(Tool()->GetCursorZ(), base * 8);
    // The two by two ride reaches from the pointed tile towards the viewer; the land a ride's
    // height above it and far below the pointer stays as it was.
    const int px = int(p.x), py = int(p.y);
    EXPECT_GT(FramePixelsChanged(bare, shown, FrameBox{px - 12, py - 24, px + 12, py + 8}), 100);
    EXPECT_EQ(FramePixelsChanged(bare, shown, FrameBox{px - 40, py - 240, px + 40, py - 120}), 0);
}

}  // namespace
