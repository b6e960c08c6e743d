// The ride window's main tab: the status cycle, construction, demolition and locate.
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "game/core/sprite.h"
#include "game/peeps/guest_create.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_update.h"
#include "game/rides/vehicle.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUITypes.h"
#include "hud/Hud3DView.h"
#include "hud/HudFloatingInfo.h"
#include "hud/HudResourceManager.h"
#include "hud/LoWarning.h"
#include "tests/hud/screens/info/RideWindowHarness.h"
#include "tests/support/TempDir.h"
#include "tools/assetgen/ContentUi.h"

namespace {

class RideWindowMain : public RideWindowHarness {};

// NextStatusOf needs no window and no park, so this is a plain TEST without the fixture. Its
// arguments are the current status, whether the ride has crashed, whether it can be tested, and
// whether this is the track designer.
TEST(RideWindowMainStatus, TheNextStatusTableInTheParkAndTheTrackDesigner) {
    constexpr int C = 0, O = 1, T = 2;
    struct Row {
        bool m_Crashed;
        bool m_Testable;
        int m_Park[3];      // closed, open, testing become
        int m_Designer[3];  // the same in the track designer
    };
    // Each array is indexed by the current status. The first row's {T, C, O} therefore reads
    // closed to testing, open to closed, testing to open: the full cycle in the park. The
    // designer's {T, O, C} only alternates between closed and testing. Without testing, closed and
    // open swap. After a crash a closed ride stays closed in every row.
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
    // The fixture ride starts open, so a single press closes it. Picture 70 belongs to the open
    // state and 71 to the closed one.
    ASSERT_EQ(Data().m_Status, 1);
    EXPECT_EQ(window->GetStateFrame(), 70);
    Press(LoInfoRide::MAIN_STATE);
    EXPECT_EQ(Data().m_Status, 0);
    EXPECT_EQ(window->GetStateFrame(), 71);
}

// The tab's icon buttons show pictures the UI art has, on a ride's window and a stall's alike
// (the construct button's picture was missing from the art: a blank button).
TEST_F(RideWindowMain, EachIconButtonShowsAPictureOfTheArtOnARideAndAStall) {
    std::vector<ContentUiRow> rows;
    std::string error;
    // The list of pictures is read from the source tree, so the test compares the buttons with
    // what the art is built from. A file that cannot be read ends the test here, before an empty
    // set could blame the buttons.
    ASSERT_TRUE(content_ui_read_census(read_file(std::string(PW_SOURCE_DIR) + "/tools/assetgen/ui_census.tsv"),
                                       "ui_census.tsv", &rows, &error))
        << error;
    std::set<int> icons;
    // A button's region is an index among the icons of the UI item, so rows of other items or
    // kinds are left out; the same number there would be a different picture.
    for (const ContentUiRow& row : rows)
        if (row.m_Item == HUD_ITEM_UI && row.m_Kind == UI_KIND_ICON)
            icons.insert(row.m_Index);
    PlayPark(true, false);
    for (const int ride : {int(Park().m_Ride), int(Park().m_Stall)}) {
        SCOPED_TRACE(ride);
        ASSERT_NE(Open(RideLocator(ride)), nullptr);
        for (const int slot :
             {LoInfoRide::MAIN_STATE, LoInfoRide::MAIN_CONSTRUCT, LoInfoRide::MAIN_DEMOLISH, LoInfoRide::MAIN_LOCATE}) {
            SCOPED_TRACE(slot);
            GUIButtonIcon* button = GUIButtonIcon::FromObject(Slot(slot));
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->GetCanDraw());
            const GUIButtonIcon::StateRecord* normal = button->GetRecord(GUI_BUTTON_STATE_NORMAL);
            ASSERT_NE(normal, nullptr);
            EXPECT_EQ(icons.count(normal->m_Region), 1u) << "picture " << normal->m_Region;
        }
        // The window is closed before the other ride's opens, so that Slot() looks in the right
        // one.
        Window()->CloseNow();
        Frames(2);
    }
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
    // The id is built while the window still exists, because the yes takes away both the ride and,
    // a frame later, the window that supplies the subject.
    const std::string prefix = Subject("DemolishRide%llX");
    HudFloatingInfo* floating = Hud()->GetHudGame()->GetParkView()->GetFloatingInfo();
    ASSERT_NE(floating, nullptr);
    const int shown = floating->CountActive();
    ASSERT_TRUE(Answer(prefix.c_str(), true));
    // The ride is freed while the answer is being handled, before another frame runs. The window
    // needs one more frame to notice that its ride is gone and close.
    EXPECT_EQ(ride_get_used(ride), nullptr);
    EXPECT_EQ(floating->CountActive(), shown + 1);  // the refund over the park
    Frames(1);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(RideWindowMain, LocateOnAStationCentresWithoutFollowing) {
    PlayPark(false, false);
    ::LoInfoRide* window =
        Open(ElementPick(Park().m_Ride, TEST_PARK_ENTRANCE_X, TEST_PARK_SIDE_Y, TILE_ELEMENT_KIND_ENTRANCE));
    ASSERT_NE(window, nullptr);
    // Opening from the entrance piece selects that station's view. View numbers are a base plus an
    // index, here station 0.
    ASSERT_EQ(SelectedView(), RIDE_VIEW_STATION + 0);
    Press(LoInfoRide::MAIN_LOCATE);
    EXPECT_FALSE(window->IsFocused());
}

TEST_F(RideWindowMain, AfterACrashAClosedRideStaysClosed) {
    PlayPark(false, false);
    ::LoInfoRide* window = OpenRide();
    ASSERT_NE(window, nullptr);
    Press(LoInfoRide::MAIN_STATE);  // closed
    ASSERT_EQ(Data().m_Status, 0);
    // The crash is set as a bit in the ride record, and Refresh brings it into the window's data.
    // From closed, the status table gives closed again for a crashed ride, testable or not.
    ride_get_used(Park().m_Ride)->m_Lifecycle |= RIDE_LIFECYCLE_CRASHED;
    window->Refresh();
    ASSERT_EQ(Data().m_Crashed, 1);
    Press(LoInfoRide::MAIN_STATE);
    EXPECT_EQ(Data().m_Status, 0);
}

TEST_F(RideWindowMain, ACrashShowsTheCrashedTrainOnTheMainTabOpenOrNot) {
    PlayPark(false, false);
    const int ride = Park().m_Ride;
    // Two trains, so that the crash can strike number 1. With a single train, a window that simply
    // showed the first would pass as well.
    ride_get_used(ride)->m_NumTrains = 2;
    ASSERT_NE(AddTrain(ride, 0), nullptr);
    ASSERT_NE(AddTrain(ride, 1), nullptr);
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open on the operating tab" : "not open");
        // Clearing the windows makes the first round start with none and the second with exactly
        // the one it opens. In both, the count of 1 below means that the notice neither failed to
        // show a window nor added a second.
        Layouts()->CloseLayoutsOfType(LAYOUT_INFO_RIDE);
        Frames(1);
        if (open) {
            ASSERT_NE(OpenRide(RIDE_TAB_OPERATING), nullptr);
        }
        ride_crash_notify(ride, 1);
        Frames(1);
        ASSERT_EQ(CountLayoutsOfType(LAYOUT_INFO_RIDE), 1);
        ASSERT_NE(Window(), nullptr);
        // In the second round the window was on the operating tab, so the notice has to change the
        // tab of an open window as well as its view.
        EXPECT_EQ(Window()->GetCurrentTab(), RIDE_TAB_MAIN);
        EXPECT_EQ(SelectedView(), RIDE_VIEW_TRAIN + 1);
        EXPECT_TRUE(Window()->HasMiniView());
    }
}

TEST_F(RideWindowMain, ARefusedOpenShowsTheGamesRefusal) {
    PlayPark(false, false);
    ::LoInfoRide* window = OpenRide();
    ASSERT_NE(window, nullptr);
    Press(LoInfoRide::MAIN_STATE);  // closed
    ASSERT_EQ(Data().m_Status, 0);
    // The ride's entrances forgotten: it may not open without one.
    Ride* ride = ride_get_used(Park().m_Ride);
    for (auto& entrance : ride->m_Entrances)
        entrance = RIDE_TILE_NONE;
    Press(LoInfoRide::MAIN_STATE);
    EXPECT_EQ(Data().m_Status, 0);
    // Checked first because two empty texts would compare as equal; there has to be a refusal
    // before it can be matched with the warning shown.
    ASSERT_STRNE(Data().m_ErrorText, "");
    EXPECT_EQ(WarningText(), Data().m_ErrorText);
}

TEST_F(RideWindowMain, ConstructOnTheRideBeingBuiltOnlyHighlightsItsScreenAndAnotherRideEndsTheFirst) {
    PlayPark(true, false);
    const int ride = Park().m_Ride;
    ::LoInfoRide* window = OpenRide();
    ASSERT_NE(window, nullptr);
    Press(LoInfoRide::MAIN_STATE);  // closed: an open ride is not rebuilt
    Press(LoInfoRide::MAIN_CONSTRUCT);
    // Construction has three traces that must agree: the session's ride, the construction screen
    // and the active tool, whose subject is that of the window.
    EXPECT_EQ(m_Session->GetConstructionRide(), ride);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_CONSTRUCTION), 1);
    ASSERT_NE(g_HudRide, nullptr);
    EXPECT_TRUE(g_HudRide->IsActive());
    EXPECT_EQ(g_HudRide->GetSubject(), window->GetSubject());
    // The pointer is kept to prove identity. A restart would replace the tool even though the ride
    // and the number of screens stayed the same.
    HudRide* tool = g_HudRide;
    Press(LoInfoRide::MAIN_CONSTRUCT);
    EXPECT_EQ(g_HudRide, tool);  // no new tool, nothing begun again
    EXPECT_EQ(m_Session->GetConstructionRide(), ride);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_CONSTRUCTION), 1);

    // The stall's window: its construction ends the ride's.
    window->CloseNow();
    Frames(1);
    ::LoInfoRide* stall = Open(RideLocator(Park().m_Stall), false);
    ASSERT_NE(stall, nullptr);
    Press(LoInfoRide::MAIN_STATE);  // the stall closed too
    Press(LoInfoRide::MAIN_CONSTRUCT);
    EXPECT_EQ(m_Session->GetConstructionRide(), Park().m_Stall) << WarningText();
    ASSERT_NE(g_HudRide, nullptr);
    EXPECT_EQ(g_HudRide->GetSubject(), stall->GetSubject());
}

TEST_F(RideWindowMain, EachTapOnAFullCarOpensTheNextRidersWindow) {
    StubLayoutShape guestWindow;
    // A stub stands in for the guest window. It records how it was opened and which tabs were
    // selected, and both are read further down.
    guestWindow.m_Window = true;
    guestWindow.m_TracksTab = true;
    Stub(LAYOUT_INFO_VISITOR, guestWindow);
    PlayPark(false, true);
    const int ride = Park().m_Ride;
    ::LoInfoRide* window = OpenRide();
    ASSERT_NE(window, nullptr);
    // A car of the ride holding two guests and, in a seat between them, the mechanic.
    SpriteRecord* car = AddTrain(ride, 0);
    ASSERT_NE(car, nullptr);
    Vehicle* v = vehicle_of(car);
    SpriteRecord* first =
        guest_create(TEST_PARK_GATE_X * 32 + 16, (TEST_PARK_GATE_Y - 1) * 32 + 16, TEST_PARK_LAND * 8);
    SpriteRecord* second =
        guest_create(TEST_PARK_GATE_X * 32 + 16, (TEST_PARK_GATE_Y - 1) * 32 + 16, TEST_PARK_LAND * 8);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Four seats with the last left unset; the mechanic sits in seat 1, between the guests, so
    // skipping him has to carry on to seat 2 instead of ending the list.
    v->m_SeatCount = 4;
    v->m_Riders[0] = sprite_index_of(first);
    v->m_Riders[1] = uint16_t(Park().m_Mechanic);
    v->m_Riders[2] = sprite_index_of(second);
    Locator pick = RideLocator(ride);
    pick.m_PickKind = LOCATOR_PICK_SPRITE;
    pick.m_Pointer = car;
    const CarRiderList& riders = m_Session->GetLocatorCarRiders(pick);
    ASSERT_EQ(riders.m_Count, 2u);  // the mechanic is no guest

    auto tap = [&] {
        EXPECT_TRUE(window->OnWorldPick(pick));
        Frames(1);
    };
    // The stub created last is at the back of the list; null means that none is alive.
    auto newest = [] { return StubLayout::Alive().empty() ? nullptr : StubLayout::Alive().back(); };
    tap();
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 1);
    StubLayout* one = newest();
    // In the top corner away from the pointer, not at the pointer.
    EXPECT_EQ(one->m_Form, uint32_t(HUD_OPEN_GUEST_WINDOW_AT_TAB));
    EXPECT_EQ(one->m_A, 1);
    // The stub names its subject as the guest window would.
    Locator guest{};
    // The id holds the kind in its low bits and the sprite index from bit 8 up, so index 5 would
    // contribute 5 << 8 = 1280. The subject made from it is how a later tap recognises this window
    // as the first rider's.
    guest.m_Id = LOCATOR_KIND_PERSON | uint64_t(sprite_index_of(first)) << 8;
    guest.m_Pointer = first;
    one->SetSubject(info_locator_subject(guest));
    tap();
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 2);
    // The first rider's window moved off its first tab: the next tap brings it back only.
    one->SelectTab(2);
    // With two guests in the car the third tap comes round to the first again. The number of
    // windows stays at 2, and the tab last selected is 0.
    tap();
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 2);
    EXPECT_EQ(one->m_Tabs.back(), 0);
}

TEST_F(RideWindowMain, LocateFollowsTheSelectedTrainAndASecondPressStops) {
    PlayPark(false, false);
    const int ride = Park().m_Ride;
    SpriteRecord* car = AddTrain(ride, 0);
    ASSERT_NE(car, nullptr);
    ::LoInfoRide* window = Open(CarPick(ride, 0));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(SelectedView(), RIDE_VIEW_TRAIN + 0);
    // The train's id is taken before the press and compared with what view 0 follows afterwards,
    // so the check covers the real view and not only the window's own idea of it. An id of -1
    // would mean no train to follow.
    const int64_t carId = m_Session->GetLocatorUniqueId(RideLocator(ride), RIDE_VIEW_TRAIN + 0);
    ASSERT_NE(carId, -1);
    Press(LoInfoRide::MAIN_LOCATE);
    EXPECT_TRUE(window->IsFocused());
    EXPECT_EQ(m_Session->GetViewSubjectInfo(0, 0).m_UniqueId, carId);
    Frames(1);
    EXPECT_TRUE(window->IsFocused());  // still what view 0 follows
    Press(LoInfoRide::MAIN_LOCATE);
    EXPECT_FALSE(window->IsFocused());
    EXPECT_NE(m_Session->GetViewSubjectInfo(0, 0).m_UniqueId, carId);
}

TEST_F(RideWindowMain, AStatusOutsideTheKnownThreeLogsAndShowsClosed) {
    PlayPark(false, false);
    ::LoInfoRide* window = OpenRide();
    ASSERT_NE(window, nullptr);
    ride_get_used(Park().m_Ride)->m_Status = 7;
    // The log is emptied first, so the message found below must come from this Refresh.
    Logs().Clear();
    window->Refresh();
    // The data keeps the raw 7; only the picture falls back to the closed one, 71.
    EXPECT_EQ(Data().m_Status, 7);
    EXPECT_TRUE(Logs().Contains("LoInfoRide Error : Unknown State"));
    EXPECT_EQ(window->GetStateFrame(), 71);
}

TEST_F(RideWindowMain, AViewAnswerPastTheListsEntriesOnlyReleasesTheButton) {
    PlayPark(false, false);
    ::LoInfoRide* window = OpenRide();
    ASSERT_NE(window, nullptr);
    const DropdownList& views = Data().m_ViewTargets;
    ASSERT_GT(views.m_Count, 1);
    const uint8_t selected = views.m_Selected;
    // What the selector would send for a row the list does not have.
    GUIObject* row = lo_box_spawn(GUITYPE_VIEW, 1);
    ASSERT_NE(row, nullptr);
    // The row number is read from the end of the id. Rows count from 0, so m_Count + 3 lies beyond
    // the list and m_Count - 1, used below, is the highest valid one.
    const std::string past = Subject("InfoRideMainViewOption%llX") + "TextSelector" + std::to_string(views.m_Count + 3);
    row->SetId(past.c_str());
    window->OnEvent(row, GUI_EVENT_RELEASE);
    EXPECT_EQ(Data().m_ViewTargets.m_Selected, selected);
    // A row it has is taken.
    const std::string last = Subject("InfoRideMainViewOption%llX") + "TextSelector" + std::to_string(views.m_Count - 1);
    row->SetId(last.c_str());
    window->OnEvent(row, GUI_EVENT_RELEASE);
    EXPECT_EQ(Data().m_ViewTargets.m_Selected, Data().m_ViewTargets.m_Count - 1);
    lo_box_destroy(row);
}

// The link is checked against the top mini view as it stands, not the id the manager stored
// at the end of the previous frame (which would drop every new link at once).
TEST_F(RideWindowMain, ALinkMadeThisFrameHoldsOverTheNextFrames) {
    PlayPark(false, false);
    ASSERT_NE(OpenRide(), nullptr);
    Frames(1);
    GUIObject* icon = Slot(LoInfoRide::MAIN_LINK_ICON);
    ASSERT_NE(icon, nullptr);
    // The icon must be hidden before the press, or seeing it afterwards would not show that the
    // press made the link.
    EXPECT_FALSE(icon->GetCanDraw());
    Press(LoInfoRide::MAIN_LINK_TARGET);
    EXPECT_TRUE(icon->GetCanDraw());
    // Several frames run because the link is checked again in each; one that was dropped on the
    // first check would have lost its icon by now.
    Frames(3);
    EXPECT_TRUE(icon->GetCanDraw());
}

}  // namespace
