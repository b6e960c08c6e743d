// The ride window's frame: opening by pick or reference, the packed tab strip, tab switches,
// the rename and the refresh rules.
#include "tests/hud/screens/info/RideWindowHarness.h"

namespace {

class RideWindowFrame : public RideWindowHarness {};

TEST_F(RideWindowFrame, OpensAtTheMainTabWithTheRidesName) {
    PlayPark();
    ::LoInfoRide* window = OpenRide();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetCurrentTab(), 0);
    EXPECT_FLOAT_EQ(window->GetWindowWidth(), LoInfoRide::BASE_WIDTH);
    EXPECT_EQ(window->GetSubject(), RideLocator(Park().m_Ride).m_Id);
    EXPECT_STRNE(window->GetTitle(), "");
}

}  // namespace
