// The ride window's main tab: the status cycle, construction, demolition and locate.
#include "game/rides/ride_table.h"
#include "tests/hud/screens/info/RideWindowHarness.h"

namespace {

class RideWindowMain : public RideWindowHarness {};

TEST(RideWindowMainStatus, TheNextStatusTableInTheParkAndTheTrackDesigner) {
    constexpr int C = 0, O = 1, T = 2;
    struct Row {
        bool m_Crashed;
        bool m_Testable;
        int m_Park[3];      // closed, open, testing become
        int m_Designer[3];  // the same in the track designer
    };
    const Row rows[] = {
        {false, true, {T, C, O}, {T, O, C}},
        {false, false, {O, C, T}, {O, C, T}},
        {true, true, {C, C, O}, {C, O, C}},
        {true, false, {C, C, T}, {C, C, T}},
    };
    for (const Row& row : rows)
        for (int status = 0; status < 3; ++status) {
            SCOPED_TRACE(testing::Message() << row.m_Crashed << row.m_Testable << status);
            EXPECT_EQ(LoInfoRide::NextStatusOf(status, row.m_Crashed, row.m_Testable, false), row.m_Park[status]);
            EXPECT_EQ(LoInfoRide::NextStatusOf(status, row.m_Crashed, row.m_Testable, true), row.m_Designer[status]);
        }
    // A status byte outside 0..2 counts as closed.
    EXPECT_EQ(LoInfoRide::NextStatusOf(7, false, false, false), O);
}

TEST_F(RideWindowMain, TheStatusButtonClosesTheOpenRideAndShowsItsPicture) {
    PlayPark(false, false);
    ::LoInfoRide* window = OpenRide();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Data().m_Status, 1);
    EXPECT_EQ(window->GetStateFrame(), 70);
    Press(LoInfoRide::MAIN_STATE);
    EXPECT_EQ(Data().m_Status, 0);
    EXPECT_EQ(window->GetStateFrame(), 71);
}

TEST_F(RideWindowMain, DemolishYesFreesTheRideAndClosesAnotherSubjectsYesDoesNothing) {
    PlayPark(false, false);
    const int ride = Park().m_Ride;
    ASSERT_NE(OpenRide(), nullptr);
    // Another window's question, answered yes.
    Hud()->ShowYesNoDialog("?", "DemolishRide1234", 4);
    Frames(1);
    ASSERT_TRUE(Answer("DemolishRide1234", true));
    Frames(1);
    EXPECT_NE(ride_get_used(ride), nullptr);
    ASSERT_NE(Window(), nullptr);

    Press(LoInfoRide::MAIN_DEMOLISH);
    const std::string prefix = Subject("DemolishRide%llX");
    ASSERT_TRUE(Answer(prefix.c_str(), true));
    Frames(1);
    EXPECT_EQ(ride_get_used(ride), nullptr);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(RideWindowMain, LocateOnAStationCentresWithoutFollowing) {
    PlayPark(false, false);
    ::LoInfoRide* window =
        Open(ElementPick(Park().m_Ride, TEST_PARK_ENTRANCE_X, TEST_PARK_SIDE_Y, TILE_ELEMENT_KIND_ENTRANCE));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(SelectedView(), RIDE_VIEW_STATION + 0);
    Press(LoInfoRide::MAIN_LOCATE);
    EXPECT_FALSE(window->IsFocused());
}

}  // namespace
