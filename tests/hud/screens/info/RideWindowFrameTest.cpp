// The ride window's frame: opening by pick or reference, the packed tab strip, tab switches,
// the rename, the refresh rules and closing with the ride.
#include <cstring>

#include "game/core/game_text.h"
#include "game/paint/sprite_preview.h"
#include "game/rides/ride_table.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIMiniView.h"
#include "gui/GUITypes.h"
#include "tests/hud/screens/info/RideWindowHarness.h"

namespace {

// Checks the ride window from opening to closing, reading it back through its widgets and its data
// record. A test builds and plays the fixture park with PlayPark, opens the window with Open or
// OpenRide, and then acts on it by a press, typed text or a session command. What the window does
// in its own update shows up after a Frames call, so the frames between an action and its check
// are part of the test. The fixture class adds nothing to the harness beyond a suite name.
class RideWindowFrame : public RideWindowHarness {};

TEST_F(RideWindowFrame, APickAimsTheViewAtThePickedTrainOrStationAndTheRideAtTheWholeRide) {
    PlayPark(false, false);
    const int ride = Park().m_Ride;
    struct Case {
        const char* m_Name;
        Locator m_Pick;
        int m_View;
    };
    // The train has to exist before the array below is built: CarPick falls back to the plain ride
    // locator when it finds no car, and the "car" case would then ask for the whole ride.
    ASSERT_NE(AddTrain(ride, 0), nullptr);
    const Case cases[] = {
        {"car", CarPick(ride, 0), RIDE_VIEW_TRAIN + 0},
        {"entrance", ElementPick(ride, TEST_PARK_ENTRANCE_X, TEST_PARK_SIDE_Y, TILE_ELEMENT_KIND_ENTRANCE),
         RIDE_VIEW_STATION + 0},
        {"station piece", ElementPick(ride, TEST_PARK_STATION_X, TEST_PARK_STATION_Y, TILE_ELEMENT_KIND_TRACK),
         RIDE_VIEW_STATION + 0},
        {"ride", RideLocator(ride), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        ::LoInfoRide* window = Open(c.m_Pick);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetSubject(), RideLocator(ride).m_Id);
        EXPECT_EQ(SelectedView(), c.m_View);
        window->CloseNow();
        Frames(1);
    }
}

TEST_F(RideWindowFrame, AShopsWindowHasOnlyTheTabsOfItsMaskPackedFromTheLeft) {
    PlayPark(true, false);
    for (int ride : {int(Park().m_Ride), int(Park().m_Stall)}) {
        SCOPED_TRACE(ride);
        ::LoInfoRide* window = Open(RideLocator(ride), false);
        ASSERT_NE(window, nullptr);
        // Bit 0 is forced on, so the main tab is expected whether or not the mask names it.
        const uint32_t mask = window->Data().m_TabMask | 1u;
        EXPECT_EQ(window->IsShop(), ride == Park().m_Stall);
        int packed = 0;
        for (int tab = 0; tab < LoInfoRide::TAB_COUNT; ++tab) {
            GUIButtonBasaltDraw* button = window->GetTabs().m_Buttons[tab];
            ASSERT_EQ(button != nullptr, ((mask >> tab) & 1u) != 0) << tab;
            if (button == nullptr)
                continue;
            MthVector2 at{0.0f, 0.0f};
            button->GetPosition(&at);
            // The position goes by the count of tabs already seen, not by the tab's number. With
            // tabs 0, 1 and 3 present the buttons stand at 14, 36 and 58, leaving no gap for tab
            // 2.
            EXPECT_FLOAT_EQ(at.x, 14.0f + 22.0f * float(packed)) << tab;
            // The button draws a picture made from the game's tab icon, never a blank record.
            const auto* picture = static_cast<const SpritePreviewRecord*>(button->GetObject());
            ASSERT_NE(picture, nullptr) << tab;
            EXPECT_EQ(picture->m_FrameCount, 1) << tab;
            ASSERT_GE(picture->m_ImagesPerFrame, 1) << tab;
            EXPECT_NE(picture->m_Images[0][0], 0u) << tab;
            ++packed;
        }
        EXPECT_EQ(window->GetTabs().m_Count, packed);
        // The stall must lack at least one tab. With all of them present the packed index would
        // equal the tab number and the packing would go untested.
        if (ride == Park().m_Stall) {
            EXPECT_LT(packed, LoInfoRide::TAB_COUNT);
        }
        window->CloseNow();
        Frames(1);
    }
}

TEST_F(RideWindowFrame, TheCurrentTabsButtonRebuildsNothingAnotherSwitches) {
    PlayPark(false, false);
    ::LoInfoRide* window = OpenRide();
    ASSERT_NE(window, nullptr);
    // Opening has built the window already, so the checks below compare with this count instead of
    // a fixed number.
    const int builds = window->GetBuildCount();
    Press(LoInfoRide::TAB_BUTTON_SLOT + 0);
    EXPECT_EQ(window->GetBuildCount(), builds);
    EXPECT_EQ(window->GetCurrentTab(), 0);
    Press(LoInfoRide::TAB_BUTTON_SLOT + RIDE_TAB_MAINTENANCE);
    EXPECT_EQ(window->GetCurrentTab(), RIDE_TAB_MAINTENANCE);
    EXPECT_EQ(window->GetBuildCount(), builds + 1);
    // The main tab's widgets went (the maintenance tab's own fill the same slots).
    GUIObject* first = window->GetWidget(LoInfoRide::MAIN_VIEW);
    // The slot may be empty or taken by the new tab, so the widget's type is checked and not only
    // null.
    EXPECT_TRUE(first == nullptr || first->GetTypeId() != GUITYPE_MINI_VIEW);
    EXPECT_EQ(window->GetMiniView(), nullptr);
}

TEST_F(RideWindowFrame, ARefusedRenameKeepsTheTitleAndReservedCharactersReachTheGameReplaced) {
    PlayPark(false, false);
    ::LoInfoRide* window = OpenRide();
    ASSERT_NE(window, nullptr);
    // Copied into a string, so the comparison holds the old text even after the title changes.
    const std::string before = window->GetTitle();
    Type(Subject("InfoRideText%llX").c_str(), "");
    Frames(1);
    EXPECT_EQ(window->GetTitle(), before);
    EXPECT_EQ(WarningText(), game_string_to_display(1060));

    Type("InfoRideText0", "Other");  // another window's keyboard
    Frames(1);
    EXPECT_EQ(window->GetTitle(), before);

    Type(Subject("InfoRideText%llX").c_str(), "A#B");
    Frames(1);
    // The "#" comes back as "_" both in the title and in the ride's data, so the two agree on the
    // replaced name.
    EXPECT_STREQ(window->GetTitle(), "A_B");
    EXPECT_STREQ(window->Data().m_Name, "A_B");
}

TEST_F(RideWindowFrame, WithAMouseAClickOnTheTitleOpensTheKeyboard) {
    PlayPark(false, false);
    PointerMode(true);
    ASSERT_NE(OpenRide(), nullptr);
    ExpectTitleClickOpensTheKeyboard();
}

TEST_F(RideWindowFrame, ARideDemolishedByAGameCommandClosesItsWindowAtTheNextWindowUpdate) {
    PlayPark(false, false);
    ASSERT_NE(OpenRide(), nullptr);
    // The command goes through the session and not through the window, which has to notice by
    // itself in the frames below that its ride is gone.
    const ToolResult result = m_Session->DestroyLocatedObject(RideLocator(Park().m_Ride), 0);
    ASSERT_GE(result.m_Code, 0);
    Frames(2);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_RIDE), 0);
}

TEST_F(RideWindowFrame, ADroppedDrawViewIsTakenAgainTheNextFrame) {
    PlayPark(false, false);
    ::LoInfoRide* window = OpenRide();
    ASSERT_NE(window, nullptr);
    auto* view = static_cast<GUIMiniView*>(window->GetMiniView());
    ASSERT_NE(view, nullptr);
    EXPECT_GE(view->GetDrawViewIndex(), 1);
    EXPECT_EQ(window->Data().m_ViewId, view->GetDrawViewIndex());
    window->ReleaseMiniView();
    // Checked before any further frame runs, since the next one takes a view again and would hide
    // the release.
    EXPECT_EQ(view->GetDrawViewIndex(), -1);
    EXPECT_EQ(window->Data().m_ViewId, -1);
    Frames(1);
    // The new index need not be the old one; it only has to be valid and match the one in the
    // window's data.
    EXPECT_GE(view->GetDrawViewIndex(), 1);
    EXPECT_EQ(window->Data().m_ViewId, view->GetDrawViewIndex());
}

}  // namespace
