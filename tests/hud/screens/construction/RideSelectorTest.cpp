// The ride selector window in the played fixture park: tabs, items, choosing, the research page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/news.h"
#include "game/map/research.h"
#include "game/map/research_types.h"
#include "game/map/ride_selector.h"
#include "game/rides/ride_table.h"
#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "hud/HudEditor.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/BuildBarCommon.h"
#include "hud/screens/construction/LoRideSelector.h"
#include "hud/screens/info/MessageCommon.h"
#include "tests/hud/screens/construction/TrackDesignHarness.h"

namespace {

// Plays a fixture park, opens the ride selector over it and checks what taps, keys, the pointer
// and the wheel do to the window and to the ride tool behind it. A test calls Play() first, then
// changes categories, research or pointer mode if it needs to, and only then calls Open().
// Choice() reads the tab and item the tool remembers, while S() and Text() read the widgets the
// window shows, so both sides can be compared. Frames() has to run between an action and its check
// wherever layouts open or close. FillRideSlots() writes into the global park, and TearDown()
// undoes that.
class RideSelector : public TrackDesignHarness {
public:
    RideSelector() {
        // The design list stands in: what the selector hands over is what is looked at.
        StubInfoWindows({LAYOUT_RIDE_DESIGN});
    }

    // The design park (two shipped designs of the park's ride) with the fixture's five ride
    // objects invented; all of them are of category 0.
    void Play() {
        PlayDesignPark();
        for (const auto& [type, slot] : Rides())
            research_item_invented(research_ride_item(type, slot), false);
    }
    // Each pair is ride type first, object slot second: Play() unpacks them in that order and the
    // category loop takes the second. With all five in one category, that tab's item count is 5.
    std::vector<std::pair<int, int>> Rides() const {
        return {{TRACK_TYPE, m_TrackSlot},
                {FLAT_TYPE, m_FlatSlot},
                {MAZE_TYPE, m_MazeSlot},
                {CAR_TYPE, m_Park.m_CarSlot},
                {STALL_TYPE, m_Park.m_StallSlot}};
    }
    // The loaded object's two category bytes.
    static void SetCategory(int slot, uint8_t category) {
        // Writes into the loaded object itself, so the change must come before Open(). Both bytes
        // get the same value, which puts the ride under one tab only.
        auto* object = const_cast<uint8_t*>(plugin_slot_data(OBJECT_TYPE_RIDE, slot));
        // A fatal assertion in a helper leaves the helper, not the test: after a failure here the
        // calling test still runs on.
        ASSERT_NE(object, nullptr);
        object[RIDE_OBJECT_CATEGORIES] = object[RIDE_OBJECT_CATEGORIES + 1] = category;
    }
    void Open() {
        ASSERT_NE(g_HudGame, nullptr);
        g_HudGame->OpenRideTool(true);
        Frames(2);
        // Brings the layouts up to date before the caller reads widget places, such as the tab
        // centres compared in the editor test.
        Gui()->RefreshAllLayouts(true);
        ASSERT_NE(Selector(), nullptr);
    }
    LoRideSelector* Selector() const {
        // A selector that has finished counts as gone even while FindLayout() still returns it, so
        // a null here means no usable window.
        auto* s = dynamic_cast<LoRideSelector*>(FindLayout(LAYOUT_RIDE_SELECTOR));
        return s != nullptr && !s->IsFinished() ? s : nullptr;
    }
    // Null both when no selector is open and when the open one has no such widget. Tests that
    // expect null for a button therefore also need the window to be there.
    GUIObject* S(int slot) const { return Selector() != nullptr ? Selector()->GetWidget(slot) : nullptr; }
    std::string Text(int slot) const {
        GUIText* t = GUIText::FromObject(S(slot));
        return t != nullptr ? t->GetText() : std::string("<none>");
    }
    // The tab and item of the tab's entry of that type, from the session's own groups.
    static std::pair<int, int> Find(int type, int slot = -1) {
        const RideSelectorTabs* tabs = g_GameSession->GetRideSelectorGroups();
        // A negative slot matches any vehicle, so Find(FLAT_TYPE) gives the first entry of the
        // type in tab order. The pair is tab then item, as in Choice(), so the two compare
        // directly.
        for (int tab = 0; tab < RIDE_SELECTOR_TAB_COUNT; ++tab)
            for (int i = 0; i < tabs->m_Tabs[tab].m_EntryCount; ++i)
                if (tabs->m_Tabs[tab].m_Entries[i].m_RideType == type &&
                    (slot < 0 || tabs->m_Tabs[tab].m_Entries[i].m_VehicleSlot == slot))
                    return {tab, i};
        // Not listed under any tab. The tab of -1 must not be used as an index.
        return {-1, -1};
    }
    // The item is -1 when the tab is empty. It goes through Tool(), so it is for use while the
    // ride tool is open; tests that end the tool check Tool() itself.
    std::pair<int, int> Choice() const { return {Tool()->GetSelectorTab(), Tool()->GetSelectorItem()}; }
    // The pointer pressed at the first point, moved through the others a step a frame, released.
    void PointerDrag(const std::vector<MthVector2>& points) {
        // The list must hold at least one point, as front() is taken unchecked. With a single
        // point this is a press and release without movement.
        MthVector2 at = points.front();
        MoveMouse(at.x, at.y);
        Frames(1);
        Engine()->MouseButtonDown(0);
        // The mouse button and a touch position are both fed, and both must be released at the
        // end. The returned id ties the later moves and the removal to this same touch.
        const int touch = Engine()->TouchAddPosition(&at, -1);
        Frames(1);
        for (size_t i = 1; i < points.size(); ++i) {
            at = points[i];
            MoveMouse(at.x, at.y);
            Engine()->TouchMovePosition(touch, &at);
            Frames(1);
        }
        Engine()->MouseButtonUp();
        Engine()->TouchRemovePosition(touch);
        Frames(2);
    }
    // Every free ride slot taken: the game refuses a new ride.
    void FillRideSlots() {
        for (Ride& r : g_GameState.m_Park.m_Rides)
            if (!ride_is_used(r)) {
                r.m_Type = FLAT_TYPE;
                // Only slots that were free are remembered, so TearDown() never clears one of the
                // park's own rides.
                m_Filled.push_back(&r);
            }
    }
    void TearDown() override {
        // The park state is global, so filled slots left behind would still be taken in a later
        // test.
        for (Ride* r : m_Filled)
            r->m_Type = RIDE_TYPE_NONE;
        TrackDesignHarness::TearDown();
    }
    // Points into the park's ride array and owns nothing. Empty unless FillRideSlots() ran.
    std::vector<Ride*> m_Filled;
};

TEST_F(RideSelector, OpensOnTheFirstTabWithItemsAndShowsItsFirstItem) {
    Play();
    // With every ride in category 2, tabs 0 and 1 are empty and the window has to pass over them:
    // the expected choice is tab 2, item 0.
    for (const auto& ride : Rides())
        SetCategory(ride.second, 2);
    Open();
    EXPECT_EQ(Choice(), (std::pair<int, int>{2, 0}));
    EXPECT_EQ(Selector()->GetItemCount(), 5);
    EXPECT_FLOAT_EQ(Selector()->GetWindowWidth(), LoRideSelector::WIDTH_TOUCH);
    EXPECT_FLOAT_EQ(Selector()->GetCurrentHeight(), LoRideSelector::HEIGHT);
    const RideSelectorEntry& first = g_GameSession->GetRideSelectorGroups()->m_Tabs[2].m_Entries[0];
    EXPECT_EQ(Text(RIDESEL_NAME), first.m_Name);
    EXPECT_EQ(Tool()->GetChosenRideType(), first.m_RideType);
    EXPECT_EQ(Tool()->GetChosenVehicle(), first.m_VehicleSlot);
    // The price varies for a tracked ride: "%s+"; the layout is built piece by piece.
    char money[64];
    format_money_whole(money, sizeof money, first.m_EstimatedPrice);
    // Makes sure the price text compared next holds a real amount and not a formatted zero.
    ASSERT_NE(first.m_EstimatedPrice, 0);
    EXPECT_EQ(Text(RIDESEL_COST), std::string(money) + "+");
    EXPECT_EQ(Text(RIDESEL_DESIGNS), "HUD_RIDE_CUSTOM_DESIGNED_LAYOUT");
    EXPECT_TRUE(Enabled(S(RIDESEL_BUILD)));
    EXPECT_EQ(Label(S(RIDESEL_BUILD)), "HUD_SCENERY_BUILD:");
    EXPECT_TRUE(SelectedLook(Widget("RideSelectorTab2")));
    EXPECT_FALSE(SelectedLook(Widget("RideSelectorTab0")));
}

TEST_F(RideSelector, AnEmptyTabShowsNoItemAndADisabledSelectRide) {
    Play();
    Open();
    // The rides are all of category 0 here, so tab 3 has nothing to list and the item becomes -1
    // instead of 0.
    ASSERT_TRUE(Tap("RideSelectorTab3"));
    EXPECT_EQ(Choice(), (std::pair<int, int>{3, -1}));
    EXPECT_EQ(Selector()->GetItemCount(), 0);
    EXPECT_EQ(Widget("RideSelectorItem0"), nullptr);
    EXPECT_EQ(Text(RIDESEL_NAME), "");
    EXPECT_FALSE(Enabled(S(RIDESEL_BUILD)));
    EXPECT_EQ(Label(S(RIDESEL_BUILD)), "Select ride");
    // The disabled button builds nothing.
    ASSERT_TRUE(Tap("RideSelectorBuild"));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_CONSTRUCTION), 0);
    EXPECT_NE(Selector(), nullptr);
}

TEST_F(RideSelector, TheEditorLeavesOutResearchAndEmptyTabsAndPacksTheRest) {
    Play();
    // Leaves four rides in category 0 and one in category 2, so the editor should build just tabs
    // 0 and 2, while the park builds all seven.
    SetCategory(m_FlatSlot, 2);
    struct Case {
        bool m_Editor;
        std::vector<int> m_Tabs;
    };
    for (const Case& c : {Case{false, {0, 1, 2, 3, 4, 5, 6}}, Case{true, {0, 2}}}) {
        SCOPED_TRACE(c.m_Editor ? "editor" : "park");
        // Has to exist before Open(), and lives to the end of the pass, past the closing of the
        // tool. In the park case the pointer stays null.
        std::unique_ptr<HudEditor> editor = c.m_Editor ? std::make_unique<HudEditor>() : nullptr;
        Open();
        std::vector<int> built;
        for (int tab = 0; tab < LoRideSelector::TABS; ++tab)
            if (S(RIDESEL_TAB + tab) != nullptr)
                built.push_back(tab);
        EXPECT_EQ(built, c.m_Tabs);
        // 22 apart, at the UI scale of 2.
        const float first = Centre(S(RIDESEL_TAB + c.m_Tabs[0])).x;
        // Measured by position in the row, not by tab number: in the editor tab 2 is second, so k
        // is 1 and it must stand 44 from tab 0, not 88. A gap left for tab 1 would fail here.
        for (size_t k = 1; k < c.m_Tabs.size(); ++k)
            EXPECT_FLOAT_EQ(Centre(S(RIDESEL_TAB + c.m_Tabs[k])).x - first, 44.0f * float(k)) << c.m_Tabs[k];
        // The tool is closed and given time to go, so the next pass builds a new window with its
        // own set of tabs.
        g_HudGame->CloseRideTool();
        Frames(30);
    }
}

TEST_F(RideSelector, SelectRideTakesTheExactEntryElseTheFirstOfTheType) {
    Play();
    SetCategory(m_TrackSlot, 4);
    SetCategory(m_FlatSlot, 4);
    Open();
    struct Case {
        int m_Vehicle;
        int m_Type;
        std::pair<int, int> m_Choice;
    };
    const std::pair<int, int> track = Find(TRACK_TYPE), flat = Find(FLAT_TYPE);
    ASSERT_EQ(track.first, 4);
    const Case cases[] = {
        {m_FlatSlot, FLAT_TYPE, flat},
        {250, TRACK_TYPE, track},   // no tab lists that vehicle: the type's first item
        {m_TrackSlot, 199, track},  // no tab lists the type: the choice stays
    };
    // The order of the cases matters: the last one expects the choice to stay on the track ride,
    // which the case before it selected. Both rides share tab 4, hence the item count of 2 each
    // time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Type);
        Selector()->SelectRide(c.m_Vehicle, c.m_Type);
        EXPECT_EQ(Choice(), c.m_Choice);
        EXPECT_TRUE(SelectedLook(S(RIDESEL_TAB + c.m_Choice.first)));
        EXPECT_EQ(Selector()->GetItemCount(), 2);
    }
    // Type 199 was asked for last, yet the tool still holds the track type: a request that matches
    // nothing must not reach the chosen type either.
    EXPECT_EQ(Tool()->GetChosenRideType(), TRACK_TYPE);
}

TEST_F(RideSelector, OutOfRangeChoicesAreBounded) {
    Play();
    Open();
    // -1 and 7 lie just outside the valid tabs 0 to 6. 0x1203 has 3 as its low byte, so it would
    // pass for tab 3 if it were cut to eight bits before the range check.
    for (int tab : {-1, 7, 0x1203}) {
        Selector()->SelectTab(tab);
        EXPECT_EQ(Choice(), (std::pair<int, int>{0, 0})) << tab;
    }
    // A remembered item past the list is not shown: the list's first is chosen.
    Tool()->SetSelectorItem(40);
    // Closes the window but not the tool, whose remembered tab and item carry over to the next
    // opening. CloseRideTool() would end the tool as well.
    Tool()->CloseRideSelector();
    Frames(30);
    Tool()->OpenRideSelector();
    Frames(2);
    ASSERT_NE(Selector(), nullptr);
    EXPECT_EQ(Choice(), (std::pair<int, int>{0, 0}));
}

TEST_F(RideSelector, AReopenedSelectorShowsTheSamePlace) {
    Play();
    // Three rides stay in category 0, so a selector that forgot its place would open on tab 0 and
    // could not be mistaken for one that returned to tab 3.
    SetCategory(m_FlatSlot, 3);
    SetCategory(m_MazeSlot, 3);
    Open();
    const std::pair<int, int> maze = Find(MAZE_TYPE);
    Selector()->SelectRide(m_MazeSlot, MAZE_TYPE);
    ASSERT_EQ(Choice(), maze);
    Tool()->CloseRideSelector();
    Frames(30);
    // Confirms the window has really gone, so that what is checked below is a new one and not the
    // old one still open.
    ASSERT_EQ(Selector(), nullptr);
    Tool()->OpenRideSelector();
    Frames(2);
    ASSERT_NE(Selector(), nullptr);
    EXPECT_EQ(Choice(), maze);
    EXPECT_TRUE(SelectedLook(S(RIDESEL_TAB + maze.first)));
    EXPECT_EQ(Tool()->GetChosenRideType(), MAZE_TYPE);
}

TEST_F(RideSelector, AResearchMessageAboutARideShowsThatRide) {
    Play();
    Open();
    NewsDisplayRecord news{};
    news.m_Type = MESSAGE_KIND_RESEARCH;
    news.m_Subject = research_ride_item(FLAT_TYPE, m_FlatSlot);
    news.m_SubjectFlag = 1;
    news.m_ResearchItem = uint8_t(m_FlatSlot);
    news.m_ResearchRideType = FLAT_TYPE;
    news.m_ResearchRideFlag = 1;
    std::memset(&news.m_Locator, 0xFF, sizeof news.m_Locator);
    // The selector is already open at this point, so the message has to move the existing choice
    // to the ride.
    message_show_info(news, false);
    Frames(2);
    ASSERT_NE(Selector(), nullptr);
    EXPECT_EQ(Choice(), Find(FLAT_TYPE, m_FlatSlot));
    EXPECT_EQ(Tool()->GetChosenRideType(), FLAT_TYPE);
}

TEST_F(RideSelector, ChoosingAnItemCreatesTheRideAndOpensItsConstruction) {
    Play();
    Open();
    const std::pair<int, int> flat = Find(FLAT_TYPE);
    char item[32];
    // The item's number is looked up because its place in the tab comes from the session's own
    // grouping.
    std::snprintf(item, sizeof item, "RideSelectorItem%d", flat.second);
    ASSERT_TRUE(Tap(item));
    EXPECT_EQ(Choice(), flat);
    EXPECT_EQ(Tool()->GetChosenRideType(), FLAT_TYPE);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_CONSTRUCTION), 0);  // a tap chooses, the build button builds
    ASSERT_TRUE(Tap("RideSelectorBuild"));
    Frames(30);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_CONSTRUCTION), 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_SELECTOR), 0);
    ASSERT_NE(Tool(), nullptr);
    // The ride number indexes the park's array two lines on, so the no-ride value has to be ruled
    // out first.
    ASSERT_NE(Tool()->GetRide(), RIDE_CONSTRUCTION_NO_RIDE);
    EXPECT_EQ(g_GameState.m_Park.m_Rides[Tool()->GetRide()].m_Type, FLAT_TYPE);
}

TEST_F(RideSelector, AnItemWithDesignsCountsThemAndOpensTheDesignList) {
    Play();
    Open();
    const std::pair<int, int> car = Find(CAR_TYPE, m_Park.m_CarSlot);
    Selector()->SelectRide(m_Park.m_CarSlot, CAR_TYPE);
    EXPECT_EQ(Choice(), car);
    EXPECT_EQ(Text(RIDESEL_DESIGNS), "2 HUD_RIDE_DESIGNS_AVAILABLE");
    // A user design of the type counts too, once the selector looks again.
    ASSERT_TRUE(SaveUserDesign("Loop A"));
    Selector()->SelectRide(m_Park.m_CarSlot, CAR_TYPE);
    EXPECT_EQ(Text(RIDESEL_DESIGNS), "3 HUD_RIDE_DESIGNS_AVAILABLE");
    // Counted before the button is tapped and compared at the end. A count over the whole array
    // notices a new ride in whichever slot it lands.
    const int rides = int(std::count_if(std::begin(g_GameState.m_Park.m_Rides), std::end(g_GameState.m_Park.m_Rides),
                                        [](const Ride& r) { return ride_is_used(r); }));
    ASSERT_TRUE(Tap("RideSelectorBuild"));
    Frames(30);
    EXPECT_TRUE(IsOpen(LAYOUT_RIDE_DESIGN));
    EXPECT_FALSE(IsOpen(LAYOUT_RIDE_SELECTOR));
    ASSERT_NE(Tool(), nullptr);
    EXPECT_EQ(Tool()->GetDesignListEntry(), m_Park.m_CarSlot);
    EXPECT_EQ(Tool()->GetDesignListRideType(), CAR_TYPE);
    // No ride is made for a design: the design list decides.
    EXPECT_EQ(int(std::count_if(std::begin(g_GameState.m_Park.m_Rides), std::end(g_GameState.m_Park.m_Rides),
                                [](const Ride& r) { return ride_is_used(r); })),
              rides);
}

TEST_F(RideSelector, ARefusedCreationKeepsTheSelectorWithTheWarning) {
    Play();
    Open();
    // Filled after the window is open, so the refusal comes from the build button and not from
    // opening the selector.
    FillRideSlots();
    ASSERT_TRUE(Tap("RideSelectorBuild"));
    Frames(2);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_CONSTRUCTION), 0);
    ASSERT_NE(Selector(), nullptr);
    auto* warning = static_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
    ASSERT_NE(warning, nullptr);
    char expected[RIDE_CONSTRUCTION_MESSAGE_BYTES];
    // The expected text comes from the same record and formatter and is not written out, so the
    // check below that it is not empty matters: two empty texts would match.
    hud_ride_error_text(expected, sizeof expected, Record());
    ASSERT_NE(warning->GetText(), nullptr);
    EXPECT_EQ(warning->GetText()->GetText(), expected);
    EXPECT_NE(std::string(expected), "");
    // Two frames have run since the tap, so the lifetime is checked as a range just under 2.0 and
    // not as an exact value.
    EXPECT_GT(warning->GetLifetime(), 1.9f);
    EXPECT_LE(warning->GetLifetime(), 2.0f);
    EXPECT_FALSE(Tool()->IsPositioningFirstPiece());
    // The choice stays for another try.
    EXPECT_EQ(Choice(), (std::pair<int, int>{0, 0}));
    EXPECT_TRUE(Enabled(S(RIDESEL_BUILD)));
}

TEST_F(RideSelector, PointerHoverSelectsAndGrowsAPressDragDoesNotChoose) {
    Play();
    // Set before Open(), as the window is built differently for a pointer: another width and no
    // build button, so a click on an item has to build by itself.
    PointerMode(true);
    Open();
    EXPECT_FLOAT_EQ(Selector()->GetWindowWidth(), LoRideSelector::WIDTH_POINTER);
    EXPECT_EQ(S(RIDESEL_BUILD), nullptr);
    // Hovering over the items grows the window and selects what is under the pointer.
    const MthVector2 over = Centre(Widget("RideSelectorFrame2"));
    MoveMouse(over.x, over.y);
    Frames(3);
    EXPECT_TRUE(Selector()->IsExpanded());
    EXPECT_FLOAT_EQ(Selector()->GetCurrentHeight(), LoRideSelector::HEIGHT_EXPANDED);
    Gui()->RefreshAllLayouts(true);
    // The window has grown and its items may have moved, so the centre is taken again; the old
    // point need not lie on item 2 any more.
    const MthVector2 again = Centre(Widget("RideSelectorFrame2"));
    MoveMouse(again.x, again.y);
    Frames(3);
    EXPECT_EQ(Tool()->GetSelectorItem(), 2);
    // A press dragged across the items, or moved on its own item, chooses nothing.
    Gui()->RefreshAllLayouts(true);
    const MthVector2 a = Centre(Widget("RideSelectorFrame0")), b = Centre(Widget("RideSelectorFrame1"));
    const std::vector<MthVector2> drags[] = {
        {a, MthVector2{(a.x + b.x) / 2.0f, a.y}, b},
        {b, MthVector2{b.x + 6.0f, b.y}, MthVector2{b.x + 12.0f, b.y}},
    };
    for (const std::vector<MthVector2>& drag : drags) {
        PointerDrag(drag);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_CONSTRUCTION), 0);
        ASSERT_NE(Selector(), nullptr);
        // Clicks are still barred after the release. The Click() below succeeds on the same item,
        // so a new press has to allow them again.
        EXPECT_FALSE(Selector()->IsClickAllowed());
    }
    // A click chooses at once.
    ASSERT_TRUE(Click("RideSelectorFrame1"));
    Frames(30);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_CONSTRUCTION), 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_SELECTOR), 0);
}

TEST_F(RideSelector, LeavingTheItemsTakesThePointerWindowBackToItsHeight) {
    Play();
    PointerMode(true);
    Open();
    const MthVector2 over = Centre(Widget("RideSelectorFrame0"));
    MoveMouse(over.x, over.y);
    Frames(3);
    ASSERT_TRUE(Selector()->IsExpanded());
    // A point near the right edge at mid height, away from the items.
    MoveMouse(float(SCREEN_WIDTH) - 10.0f, float(SCREEN_HEIGHT) / 2.0f);
    Frames(3);
    EXPECT_FALSE(Selector()->IsExpanded());
    EXPECT_FLOAT_EQ(Selector()->GetCurrentHeight(), LoRideSelector::HEIGHT);
}

TEST_F(RideSelector, TheCancelKeyAndTheCloseButtonEndTheTool) {
    Play();
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "key" : "close");
        Open();
        if (key) {
            m_Session->SetKeyBinding(8, 27);  // escape
            Key(8);
        } else
            ASSERT_TRUE(Tap("DragLayoutClose"));
        Frames(30);
        EXPECT_EQ(Tool(), nullptr);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_SELECTOR), 0);
        EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_NONE);
    }
}

TEST_F(RideSelector, TheResearchPageShowsTheStatusAndTheLastInventionChoosesIt) {
    Play();
    // Set before Open(), so that the research page's texts and its invention button both refer to
    // the flat ride.
    g_GameState.m_Park.m_Research.m_LastInventedItem = int32_t(research_ride_item(FLAT_TYPE, m_FlatSlot));
    Open();
    ASSERT_TRUE(Tap("RideSelectorTab6"));
    EXPECT_EQ(Selector()->GetItemCount(), 0);
    EXPECT_EQ(S(RIDESEL_BUILD), nullptr);
    EXPECT_FALSE(Drawn(S(RIDESEL_BODY_PANEL)));
    const ResearchStatusTexts& r = g_GameSession->GetResearchStatus();
    EXPECT_EQ(Text(RIDESEL_RESEARCH_TITLE), "HUD_RIDE_CURRENTLY_IN_DEVELOPMENT");
    EXPECT_EQ(Text(RIDESEL_RESEARCH_CURRENT_LABEL), "HUD_RIDE_TYPE:");
    EXPECT_EQ(Text(RIDESEL_RESEARCH_CURRENT), r.m_Current);
    EXPECT_EQ(Text(RIDESEL_RESEARCH_PROGRESS), r.m_Progress);
    EXPECT_EQ(Text(RIDESEL_RESEARCH_EXPECTED), r.m_Expected);
    EXPECT_EQ(Text(RIDESEL_LAST_KIND), "HUD_RIDE_RIDE_ATTRACTION");
    EXPECT_EQ(Text(RIDESEL_LAST_NAME), r.m_LastName);
    ASSERT_NE(Widget("FinanceTab5"), nullptr);
    ASSERT_TRUE(Tap("RideSelectorInvention"));
    EXPECT_EQ(Choice(), Find(FLAT_TYPE, m_FlatSlot));
    // The research page listed no items; the tap leaves it for tab 0 with all five rides.
    EXPECT_EQ(Selector()->GetItemCount(), 5);
    EXPECT_TRUE(SelectedLook(S(RIDESEL_TAB + 0)));
}

TEST_F(RideSelector, TheLastSceneryInventionSwitchesToTheSceneryTool) {
    Play();
    g_GameState.m_Park.m_Research.m_LastInventedItem = 0;  // the first scenery group
    Open();
    ASSERT_TRUE(Tap("RideSelectorTab6"));
    EXPECT_EQ(Text(RIDESEL_LAST_KIND), "HUD_RIDE_TREE_SCENERY");
    ASSERT_TRUE(Tap("RideSelectorInvention"));
    Frames(30);
    EXPECT_EQ(Tool(), nullptr);
    EXPECT_FALSE(IsOpen(LAYOUT_RIDE_SELECTOR));
    // The ride tool ends here as it does on cancel, but the mode goes to scenery and not to none.
    EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_SCENERY);
}

TEST_F(RideSelector, TheWheelScrollsTheItems) {
    Play();
    Open();
    GUIContentView* content = Selector()->GetItemList()->GetContentView();
    ASSERT_NE(content, nullptr);
    MthVector2 before{0.0f, 0.0f}, after{0.0f, 0.0f};
    content->GetPosition(&before);
    const MthVector2 at = Centre(S(RIDESEL_LIST));
    MoveMouse(at.x, at.y);
    // The wheel turns vertically while the list runs sideways: a step of -1 must make the
    // content's x smaller, which brings later items into view.
    Wheel(0.0f, -1.0f);
    content->GetPosition(&after);
    EXPECT_LT(after.x, before.x);
}

TEST_F(RideSelector, TheFundingButtonOpensTheFinanceResearchTabAndEndsTheTool) {
    Play();
    Open();
    ASSERT_TRUE(Tap("RideSelectorTab6"));
    // The selector's funding button carries the id of the finance window's tab 5, so this tap
    // lands on the research page before any finance window is open.
    ASSERT_TRUE(Tap("FinanceTab5"));
    Frames(30);
    EXPECT_EQ(Tool(), nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_SELECTOR), 0);
    HudLayout* finance = FindLayout(LAYOUT_FINANCE);
    ASSERT_NE(finance, nullptr);
    EXPECT_EQ(finance->GetCurrentTab(), 5);
}

// Put at the left edge of a wide screen, made small and then grown to a portrait screen, the
// research window stays whole: the grow scaled the place the small screen's clamp had moved it
// from, and half of it stood off the left edge.
TEST_F(RideSelector, ShrinkingThenGrowingToPortraitKeepsTheResearchPageOnTheScreen) {
    ResizeScreen(1920, 1080);
    Play();
    Open();
    ASSERT_TRUE(Tap("RideSelectorTab6"));
    GUIObject* root = Selector()->GetRoot();
    ASSERT_NE(root, nullptr);
    MthVector2 at{0.0f, 0.0f};
    root->GetPosition(&at);
    // Places the window's middle half its drawn width from the left, so its left edge is at 0. At
    // a UI scale of 2, a root 300 wide is drawn 600 wide and goes to x = 300. The height is kept.
    root->SetPositionXYScaled(Engine()->GetUIScale() * root->GetWidth() / 2.0f, at.y, false, false);
    struct Size {
        int m_Width, m_Height;
    };
    // The sizes must run in this order, as the second starts from wherever the first left the
    // window.
    for (const Size size : {Size{800, 600}, Size{1080, 1350}}) {
        SCOPED_TRACE(std::to_string(size.m_Width) + " x " + std::to_string(size.m_Height));
        ResizeScreen(size.m_Width, size.m_Height);
        Wait(0.2f);
        ASSERT_NE(Selector(), nullptr);
        MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
        Selector()->GetFrame().m_Main->GetClipBounds(&min, &max);
        EXPECT_GE(min.x, 0.0f);
        EXPECT_LE(max.x, float(size.m_Width));
        EXPECT_GE(min.y, 0.0f);
        EXPECT_LE(max.y, float(size.m_Height));
    }
}

TEST_F(RideSelector, WithoutMoneyNoPricesAndNoFundingButton) {
    Play();
    Status().m_NoMoney = 1;
    Open();
    // With prices in use this label ends in a colon; without money the colon goes too.
    EXPECT_EQ(Label(S(RIDESEL_BUILD)), "HUD_SCENERY_BUILD");
    ASSERT_TRUE(Tap("RideSelectorTab6"));
    EXPECT_EQ(S(RIDESEL_FUNDING), nullptr);
}

}  // namespace

// With a pointer the chosen item's layout text ends at the strip's right edge: further in it
// stood under an empty slot of the list and read as that slot's label.
TEST_F(RideSelector, ThePointersLayoutTextEndsAtTheStripsEdgeNotUnderASlot) {
    Play();
    PointerMode(true);
    Open();
    // Makes sure the text is there before its edge is measured.
    ASSERT_EQ(Text(RIDESEL_DESIGNS), "HUD_RIDE_CUSTOM_DESIGNED_LAYOUT");
    MthVector2 lo{0, 0}, hi{0, 0}, panelLo{0, 0}, panelHi{0, 0};
    S(RIDESEL_DESIGNS)->GetClipBounds(&lo, &hi);
    S(RIDESEL_BODY_PANEL)->GetClipBounds(&panelLo, &panelHi);
    // The inset is 6 units times the UI scale, so 12 pixels at a scale of 2, with 2 pixels of
    // tolerance either way.
    EXPECT_NEAR(hi.x, panelHi.x - 6.0f * Engine()->GetUIScale(), 2.0f);
}

// With a pointer the list opened out under the pointer ends above the bottom bars, the build
// bar's icons and the date button included, where the window opens and lowered towards them.
TEST_F(RideSelector, ThePointerListOpensAboveTheBottomBarsAtEachSize) {
    // The bottom bars are measured below, so these two screens are asked for before the park is
    // played.
    UseRegisteredScreen(LAYOUT_MAIN01);
    UseRegisteredScreen(LAYOUT_MAIN02);
    Play();
    PointerMode(true);
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{960, 640}, std::pair{1920, 1080}}) {
        ResizeScreen(width, height);
        GUIObject* pause = Widget("Main01Pause");
        ASSERT_NE(pause, nullptr);
        // y grows upwards here, so the larger of the two tops is the height the list has to clear.
        const float bars = std::max({DrawnTop(Widget(BUILD_BAR_PLATE_ID)), DrawnTop(pause->GetParent())});
        // With a bar height of 0 the comparison below would pass for nearly any window on the
        // screen.
        ASSERT_GT(bars, 0.0f);
        for (const float lower : {0.0f, 100.0f, 200.0f}) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + " lowered " + std::to_string(lower));
            Open();
            // Shadow and root are moved by the same amount to stay together; a frame may have no
            // shadow. The negative y lowers them.
            for (GUIObject* part : {static_cast<GUIObject*>(Selector()->GetFrame().m_Shadow), Selector()->GetRoot()})
                if (part != nullptr)
                    part->MoveBy(MthVector2{0.0f, -lower});
            Gui()->RefreshAllLayouts(true);
            const MthVector2 over = Centre(Selector()->GetWidget(RIDESEL_ITEM_AREA));
            MoveMouse(over.x, over.y);
            Frames(3);
            // Without this a list that never opened out could pass the height check.
            ASSERT_TRUE(Selector()->IsExpanded());
            Gui()->RefreshAllLayouts(true);
            MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
            Selector()->GetFrame().m_Main->GetClipBounds(&min, &max);
            EXPECT_GT(min.y, bars) << "the opened list's foot under the bottom bars";
            // Takes the pointer off the list before closing, so the next window does not open with
            // the pointer already over its items.
            MoveMouse(float(width) - 4.0f, float(height) / 2.0f);
            Frames(3);
            g_HudGame->CloseRideTool();
            Frames(3);
        }
    }
}
