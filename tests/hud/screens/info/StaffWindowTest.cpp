// The staff window in the played fixture park: staff hired onto its paths, windows opened as a
// tap on a member opens them, and the patrol editing, orders, costume, statistics and sack
// read back from the game.
#include "game/core/game_text.h"
#include "game/core/locator_preview.h"
#include "game/core/park.h"
#include "game/peeps/peep.h"
#include "game/peeps/person_window.h"
#include "game/peeps/staff.h"
#include "game/peeps/staff_patrol.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIMiniView.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/screens/info/LoInfoStaff.h"
#include "hud/screens/info/LoListStaff.h"
#include "tests/hud/screens/info/GuestWindowHarness.h"
#include "tests/support/LanguageFileBuilder.h"

namespace {

// Staff types as the hire command takes them.
constexpr int STAFF_HANDYMAN = 0, STAFF_MECHANIC = 1, STAFF_SECURITY = 2, STAFF_ENTERTAINER = 3;

// Each test runs one chain: Hire returns a sprite index, OpenStaff turns it into a window, PressIn
// and ShowTab work that window's buttons, and Staff reads the game's own record back. PlayPark
// comes first, because hiring and opening need its session.
class StaffWindow : public GuestWindowHarness {
protected:
    // Map tiles inside one patrol cell, which is four tiles a side. 67 is not a multiple of four:
    // the cell runs from tile 64 to 67 on both axes, so a tap here also checks that any tile of a
    // cell stands for the whole of it.
    static constexpr int CELL_X = 64, CELL_Y = 67;

    StaffWindow() {
        // The real staff window instead of the guest harness's stand-in.
        HudLayoutRegistry::Reset();
        // LAYOUT_INFO_STAFF is left out of the stubs, since OpenStaff casts what it gets to
        // LoInfoStaff without a check and needs the real class there.
        StubMainBarsAndWindows({LAYOUT_INFO_RIDE, LAYOUT_INFO_PARK});
    }
    // The patrol tool and the language are game globals that outlive a window, so a test that
    // stops in the middle of editing would hand them on to the next one. This body runs before the
    // base class's destructor, while the session can still be there.
    ~StaffWindow() override {
        // The session is null when a test stopped before its park was up; there is then no tool to
        // end.
        if (g_GameSession != nullptr)
            staff_patrol_tool_end();
        game_text_unload_language();
    }

    // The played park with the staff's default names in the game's texts (the game loads its
    // language at start-up; the harness leaves that to the test).
    void PlayPark(bool noMoney = false) {
        // The park comes first and the texts after it, so the names below are in place before a
        // test hires its first member.
        GuestWindowHarness::PlayPark(noMoney);
        // A string of one character, the format code that the game replaces with the member's
        // number: "Handyman " and this code read "Handyman 1" for the first one.
        const std::string number(1, char(TEXT_FORMAT_INT32));
        const std::string file = make_language_file({{TEXT_STAFF_NAME_HANDYMAN, "Handyman " + number},
                                                     {TEXT_STAFF_NAME_MECHANIC, "Mechanic " + number},
                                                     {TEXT_STAFF_NAME_SECURITY, "Security Guard " + number},
                                                     {TEXT_STAFF_NAME_ENTERTAINER, "Entertainer " + number}});
        // Any language loaded earlier is dropped first, so the four names come from the file built
        // here.
        game_text_unload_language();
        set_game_language(0);
        // A failed ASSERT leaves this function but not the test that called it; the test then goes
        // on without the names.
        ASSERT_TRUE(load_language_file_bytes(file.data(), file.size()));
    }

    // A member of the type hired onto the walk tile; its sprite index.
    int Hire(int type, int tx = WALK_X, int ty = WALK_Y) {
        const int sprite = test_park_hire_staff(type, tx, ty);
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        // A failed hire is reported here and its negative index still goes back to the caller.
        EXPECT_GE(sprite, 0);
        return sprite;
    }
    Locator StaffLocator(int sprite) const {
        return m_Session->LocatorFromTypeAndIndex(LOCATOR_INFO_PERSON, sprite).m_Locator;
    }
    // A reference into the live record, so a read after a press sees what the press changed. It
    // dereferences without a check: the sprite must still be a person, which is why the sack test
    // has its own lookup.
    Peep& Staff(int sprite) const { return *peep_of(sprite_get(sprite)); }
    ::LoInfoStaff* OpenStaff(int sprite) {
        const Locator locator = StaffLocator(sprite);
        auto* window = static_cast<::LoInfoStaff*>(HudGame::OpenStaffInfoForObject(locator));
        // The frame and the refresh let the new window build and lay itself out before a test
        // reads sizes, positions or widgets. The result may be null; the tests check it before
        // use.
        Frames(1);
        Gui()->RefreshAllLayouts(true);
        return window;
    }
    // Windows open at the pointer, one over the other: moved apart, clear of the park point.
    void MoveTo(::LoInfoStaff* window, float x, float y) {
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->GetFrame().m_Root, nullptr);
        // Moving the root alone is not enough for the taps that follow: the frame and the refresh
        // after it bring the widgets' places up to date.
        window->GetFrame().m_Root->SetPositionXY(x, y);
        Frames(1);
        Gui()->RefreshAllLayouts(true);
    }
    // The widget is looked up by slot at every press, so no pointer is kept across a tab change or
    // a refresh that may rebuild the widgets.
    void PressIn(::LoInfoStaff* window, int slot) {
        ASSERT_NE(window, nullptr);
        Press(window->GetWidget(slot));
    }
    // Goes through the tab's real button, where SelectTab calls the window directly, and then
    // checks that the press did change the tab.
    void ShowTab(::LoInfoStaff* window, int tab) {
        ASSERT_NE(window, nullptr);
        PressIn(window, LoInfoStaff::TAB_SLOT + tab);
        ASSERT_EQ(window->GetShownTab(), tab);
    }
    // Null reads as off. The cast is unchecked, so the object must be an icon button.
    static bool ToggledOn(GUIObject* object) {
        auto* button = static_cast<GUIButtonIcon*>(object);
        return button != nullptr && button->GetToggleState();
    }
    // An object that holds no text gives an empty string, so a caller can compare the result
    // without a null check.
    static std::string TextOf(GUIObject* object) {
        GUIText* text = GUIText::FromObject(object);
        return text != nullptr ? text->GetText() : std::string();
    }
    // Each statistic takes two neighbouring slots and the value is the second: row 2 reads slot
    // STATS_FIRST_PAIR + 5.
    static std::string StatValue(::LoInfoStaff* window, int row) {
        return TextOf(window->GetWidget(LoInfoStaff::STATS_FIRST_PAIR + 2 * row + 1));
    }
    // Puts the window's subject into the format, so that two open staff windows get different
    // names and an answer or a choice reaches the right one.
    std::string SubjectName(const char* format, const ::LoInfoStaff* window) const {
        char name[96];
        info_subject_name(name, sizeof name, format, window->GetSubject());
        return name;
    }
    // Scripted park picks find the land of a tile.
    void PickLand(int tx, int ty) {
        // Picks carry map units, 32 to a tile: tile (64, 67) becomes (2048, 2144). The record
        // stays set until the next call, so several taps can hit the same tile, whatever screen
        // point they use.
        TileElement* surface = map_get_surface_element_at(tx * 32, ty * 32);
        ASSERT_NE(surface, nullptr);
        GuestWindowPick::Hit() = InteractionRecord{PAINT_KIND_LAND, uint16_t(tx * 32), uint16_t(ty * 32), surface};
    }
    bool Covers(int sprite, int tx, int ty) const { return staff_patrol_covers(Staff(sprite), tx * 32, ty * 32); }
    static int PatrolCells(const Peep& staff) {
        int n = 0;
        // One sample for each cell of four by four tiles, 64 by 64 samples in all. A cell set
        // through tile (64, 67) is counted once, at (64, 64).
        for (int ty = 0; ty < 256; ty += 4)
            for (int tx = 0; tx < 256; tx += 4)
                n += staff_patrol_covers(staff, tx * 32, ty * 32) ? 1 : 0;
        return n;
    }
};

// ---- Frame ----------------------------------------------------------------------------------------

TEST_F(StaffWindow, TheTabButtonsFollowTheTypeAGuardHasTwo) {
    // m_X holds the x of each tab button the type should have, 22 apart from 14 on. The guard's
    // list is one shorter.
    struct Case {
        int m_Type;
        std::vector<float> m_X;
    };
    PlayPark();
    for (const Case& c : {Case{STAFF_HANDYMAN, {14, 36, 58}}, Case{STAFF_SECURITY, {14, 36}}}) {
        SCOPED_TRACE(c.m_Type);
        ::LoInfoStaff* window = OpenStaff(Hire(c.m_Type));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetSubject(), window->GetLocator().m_Id);
        EXPECT_EQ(std::string(window->GetName()), c.m_Type == STAFF_HANDYMAN ? "Handyman 1" : "Security Guard 1");
        EXPECT_FLOAT_EQ(window->GetWidth(), 160.0f);
        EXPECT_FLOAT_EQ(window->GetHeight(), 100.0f);
        std::vector<float> xs;
        // Tabs the type lacks have a null button and are skipped, so comparing xs with m_X checks
        // the number of tabs and their places at once.
        for (int i = 0; i < LoInfoStaff::TAB_COUNT; ++i)
            if (GUIObject* tab = window->GetTabs().m_Buttons[i]) {
                MthVector2 at{0.0f, 0.0f};
                tab->GetPosition(&at);
                xs.push_back(at.x);
                // Whole picture records of the window's own, made from the record's object previews:
                // the game's still icon of each tab.
                EXPECT_EQ(window->GetTabs().m_Buttons[i]->GetObject(), window->GetTabPicture(i)) << i;
                // A copy, because object_button_image works on the record it is given; the
                // window's own previews stay as they were.
                ObjectPreviewRecord icon = window->Data().m_Previews[i];
                object_button_image(&icon, 0, 0);
                ASSERT_EQ(window->GetTabPicture(i)->m_ImagesPerFrame, 1) << i;
                EXPECT_EQ(window->GetTabPicture(i)->m_Images[0][0], icon.m_Group.m_Images[0]) << i;
                // Without this the comparison above would also hold if both sides had fallen back
                // to the default image.
                EXPECT_NE(icon.m_Group.m_Images[0], OBJECT_PREVIEW_DEFAULT_IMAGE) << i;
                char id[32];
                std::snprintf(id, sizeof id, "StaffInfoTab%d", i);
                EXPECT_EQ(tab->GetId(), std::string(id));
            }
        EXPECT_EQ(xs, c.m_X);
        // The window is closed but its member stays hired. The next case still expects number 1,
        // since each type is numbered on its own.
        window->CloseNow();
        Frames(1);
    }
}

TEST_F(StaffWindow, BringingItToTheFrontPutsAHeldGuestBack) {
    PlayPark();
    ::LoInfoStaff* window = OpenStaff(Hire(STAFF_HANDYMAN));
    ASSERT_NE(window, nullptr);
    m_Session->PickUpGuest(GuestLocator());
    // Makes sure the guest is really held, or the last check would pass without anything having
    // been put back.
    ASSERT_TRUE(Held());
    window->OnBroughtToFront();
    EXPECT_FALSE(Held());
}

// ---- Patrol editing -------------------------------------------------------------------------------

TEST_F(StaffWindow, ASecondWindowTakesThePatrolToolAndTheFirstLetsGoWithoutEndingIt) {
    PlayPark();
    const int a = Hire(STAFF_HANDYMAN);
    const int b = Hire(STAFF_HANDYMAN, DROP_X, DROP_Y);
    ::LoInfoStaff* first = OpenStaff(a);
    ::LoInfoStaff* second = OpenStaff(b);
    MoveTo(first, 200.0f, 500.0f);
    MoveTo(second, 700.0f, 200.0f);
    // Two members must give two windows; with one shared window the checks on handing over the
    // tool would mean nothing.
    ASSERT_NE(first, second);

    first->SelectTab(0);
    Frames(1);
    EXPECT_TRUE(first->IsPatrolEditing());
    // The patrol button works the other way round from an order toggle: it is off while editing
    // runs and on again when it has ended.
    EXPECT_FALSE(ToggledOn(first->GetWidget(LoInfoStaff::PATROL_BUTTON)));
    // While a window edits, the tool's selection is the sprite index of its member.
    EXPECT_EQ(staff_patrol_tool_selection(), uint16_t(a));
    EXPECT_TRUE(Layouts()->AnyLayoutBusy());

    second->SelectTab(0);
    Frames(1);
    EXPECT_FALSE(first->IsPatrolEditing());
    EXPECT_TRUE(ToggledOn(first->GetWidget(LoInfoStaff::PATROL_BUTTON)));
    EXPECT_TRUE(second->IsPatrolEditing());
    // The first window stopped editing without closing the tool. Had it ended the tool on its way
    // out, the selection would be STAFF_PATROL_TOOL_NONE here and not b.
    EXPECT_EQ(staff_patrol_tool_selection(), uint16_t(b));

    // The owner's tab change ends it.
    ShowTab(second, LoInfoStaff::TAB_STATISTICS);
    EXPECT_FALSE(second->IsPatrolEditing());
    EXPECT_EQ(staff_patrol_tool_selection(), STAFF_PATROL_TOOL_NONE);
    EXPECT_FALSE(Layouts()->AnyLayoutBusy());
}

TEST_F(StaffWindow, ThePatrolButtonStartsAndEndsEditing) {
    PlayPark();
    const int a = Hire(STAFF_MECHANIC);
    ::LoInfoStaff* window = OpenStaff(a);
    ASSERT_NE(window, nullptr);
    // The button is pressed twice through the same slot: the first press starts the tool for this
    // member, the second ends it.
    PressIn(window, LoInfoStaff::PATROL_BUTTON);
    EXPECT_TRUE(window->IsPatrolEditing());
    EXPECT_EQ(staff_patrol_tool_selection(), uint16_t(a));
    PressIn(window, LoInfoStaff::PATROL_BUTTON);
    EXPECT_FALSE(window->IsPatrolEditing());
    EXPECT_EQ(staff_patrol_tool_selection(), STAFF_PATROL_TOOL_NONE);
}

TEST_F(StaffWindow, InPointerModeEditingShowsItsCursorWhereTheMouseHoversOffTheWindows) {
    PlayPark();
    ::LoInfoStaff* window = OpenStaff(Hire(STAFF_HANDYMAN));
    ASSERT_NE(window, nullptr);
    MoveTo(window, 200.0f, 500.0f);
    PointerMode(true);
    window->SelectTab(0);
    // The cursor is expected over the open park, so the point must not lie under the window that
    // was just moved.
    ASSERT_FALSE(Layouts()->IsPointOverLayout(PARK_POINT));
    MoveMouse(PARK_POINT.x, PARK_POINT.y);
    Frames(1);
    EXPECT_EQ(Hud()->GetCursor(), 20);
}

TEST_F(StaffWindow, ATapTogglesOnePatrolCellADragNone) {
    PlayPark();
    const int a = Hire(STAFF_HANDYMAN);
    ::LoInfoStaff* window = OpenStaff(a);
    ASSERT_NE(window, nullptr);
    window->SelectTab(0);
    Frames(1);
    // A new member has no patrol area, so the counts below are exactly the cells the taps have
    // set.
    ASSERT_EQ(PatrolCells(Staff(a)), 0);

    PickLand(CELL_X, CELL_Y);
    TapAt(PARK_POINT);
    EXPECT_TRUE(Covers(a, CELL_X, CELL_Y));
    EXPECT_EQ(PatrolCells(Staff(a)), 1);

    // A drag over the park toggles nothing.
    DragPoints(PARK_POINT, {PARK_POINT.x + 120.0f, PARK_POINT.y + 80.0f});
    EXPECT_EQ(PatrolCells(Staff(a)), 1);

    // A second tap takes the cell off again.
    TapAt(PARK_POINT);
    EXPECT_FALSE(Covers(a, CELL_X, CELL_Y));
}

TEST_F(StaffWindow, ATapInsideAnotherWindowsMiniViewEditsButItsButtonsDoNot) {
    PlayPark();
    const int a = Hire(STAFF_HANDYMAN);
    const int b = Hire(STAFF_HANDYMAN, DROP_X, DROP_Y);
    ::LoInfoStaff* editing = OpenStaff(a);
    ::LoInfoStaff* other = OpenStaff(b);
    MoveTo(editing, 200.0f, 500.0f);
    MoveTo(other, 700.0f, 200.0f);
    editing->SelectTab(0);
    Frames(2);
    PickLand(CELL_X, CELL_Y);

    // The other window's sack button lies over its mini view: no cell.
    Press(other->GetWidget(LoInfoStaff::PATROL_SACK));
    // The sack press opened a question. It is closed unanswered, so that it neither sacks anyone
    // nor lies over the next tap.
    Layouts()->CloseLayoutsOfType(LAYOUT_DIALOG_YES_NO);
    Frames(1);
    EXPECT_EQ(PatrolCells(Staff(a)), 0);

    auto* mini = static_cast<GUIMiniView*>(other->GetMiniView());
    ASSERT_NE(mini, nullptr);
    ASSERT_TRUE(mini->GetDrawEnabled());
    const MthVector2 inside = Centre(mini);
    // Confirms that the centre of the mini view counts as the view itself and not as one of the
    // buttons over it, which take their own presses.
    ASSERT_TRUE(other->MiniViewHitTest(inside));
    TapAt(inside);
    EXPECT_TRUE(Covers(a, CELL_X, CELL_Y));
    EXPECT_EQ(PatrolCells(Staff(a)), 1);
    // The cell goes to the member being edited, not to the one whose window was tapped.
    EXPECT_EQ(PatrolCells(Staff(b)), 0);
}

// ---- The staff list's patrol mode -----------------------------------------------------------------

TEST_F(StaffWindow, AParkTapInTheListsPatrolModeOpensTheNearestMemberEditing) {
    PlayPark();
    Hire(STAFF_HANDYMAN);
    const int second = Hire(STAFF_HANDYMAN, DROP_X, DROP_Y);
    Layouts()->OpenLayout(LAYOUT_LIST_STAFF, true);
    Frames(1);
    auto* list = static_cast<::LoListStaff*>(FindLayout(LAYOUT_LIST_STAFF));
    ASSERT_NE(list, nullptr);
    list->GetFrame().m_Root->SetPositionXY(200.0f, 200.0f);
    Frames(1);
    Gui()->RefreshAllLayouts(true);
    ASSERT_FALSE(Layouts()->IsPointOverLayout(PARK_POINT));

    ASSERT_TRUE(Tap("StaffListPatrol"));
    Frames(1);
    ASSERT_TRUE(list->IsPatrolMode());
    // In the list's mode the selection holds a staff type with a flag, not a sprite index. A
    // handyman is type 0, so the value here equals the flag alone.
    EXPECT_EQ(staff_patrol_tool_selection(), uint16_t(STAFF_HANDYMAN | STAFF_PATROL_TOOL_NOT_EDITING));

    // Beside the second handyman (a tile off his own).
    PickLand(DROP_X + 1, DROP_Y);
    TapAt(PARK_POINT);
    Frames(1);
    // One tap opens one window, although two handymen are hired.
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_INFO_STAFF), 1);
    auto* window = static_cast<::LoInfoStaff*>(
        Layouts()->FindLayoutByCategoryAndSubject(HUD_CATEGORY_INFO, StaffLocator(second).m_Id));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetShownTab(), LoInfoStaff::TAB_PATROL);
    EXPECT_TRUE(window->IsPatrolEditing());
    // The selection has changed from type and flag to the sprite index of the nearer handyman.
    EXPECT_EQ(staff_patrol_tool_selection(), uint16_t(second));
    // The window took the tool: the list's mode is off, its button back.
    EXPECT_FALSE(list->IsPatrolMode());
    EXPECT_TRUE(ToggledOn(list->GetWidget(LoListStaff::SLOT_PATROL)));
}

TEST_F(StaffWindow, AStaffWindowTakingThePatrolToolTurnsTheListsModeOffWithoutEndingIt) {
    PlayPark();
    const int a = Hire(STAFF_MECHANIC);
    ::LoInfoStaff* window = OpenStaff(a);
    MoveTo(window, 700.0f, 200.0f);
    Layouts()->OpenLayout(LAYOUT_LIST_STAFF, true);
    Frames(1);
    auto* list = static_cast<::LoListStaff*>(FindLayout(LAYOUT_LIST_STAFF));
    ASSERT_NE(list, nullptr);
    list->GetFrame().m_Root->SetPositionXY(200.0f, 500.0f);
    Frames(1);
    Gui()->RefreshAllLayouts(true);
    // The list's tabs follow the staff types, so the type is the offset from the first tab's slot.
    Press(list->GetWidget(LoListStaff::SLOT_TAB + STAFF_MECHANIC));
    ASSERT_EQ(list->GetCurrentTab(), STAFF_MECHANIC);
    Press(list->GetWidget(LoListStaff::SLOT_PATROL));
    Frames(1);
    ASSERT_TRUE(list->IsPatrolMode());
    // While its mode is on, the list keeps world input to itself; this has to end together with
    // the mode, which is checked again below.
    EXPECT_TRUE(list->BlocksWorldInput());

    window->SelectTab(0);
    Frames(1);
    EXPECT_TRUE(window->IsPatrolEditing());
    EXPECT_FALSE(list->IsPatrolMode());
    EXPECT_FALSE(list->BlocksWorldInput());
    EXPECT_TRUE(ToggledOn(list->GetWidget(LoListStaff::SLOT_PATROL)));
    EXPECT_EQ(staff_patrol_tool_selection(), uint16_t(a));

    // The list no longer owns the tool: closing it leaves the window's editing alone.
    list->CloseNow();
    Frames(1);
    // A list that still ended the tool on closing would leave STAFF_PATROL_TOOL_NONE here.
    EXPECT_EQ(staff_patrol_tool_selection(), uint16_t(a));
    EXPECT_TRUE(window->IsPatrolEditing());
}

// ---- Orders and costume ---------------------------------------------------------------------------

TEST_F(StaffWindow, SweepOffThenOnSendsTheOrderAndTheTogglesShowTheGame) {
    PlayPark();
    const int a = Hire(STAFF_HANDYMAN);
    ::LoInfoStaff* window = OpenStaff(a);
    ShowTab(window, LoInfoStaff::TAB_ORDERS);
    EXPECT_FLOAT_EQ(window->GetHeight(), 18.0f + 90.0f);
    // Gives the slot of an order's toggle, or -1 for an order that this member's type does not
    // have, as the mechanic's order below shows.
    const int sweep = window->OrderToggleSlot(PERSON_WINDOW_BOOL_ORDER_0);
    ASSERT_GE(sweep, 0);
    EXPECT_EQ(window->OrderToggleSlot(PERSON_WINDOW_BOOL_MECHANIC_0), -1);
    // For staff this field holds the orders, one bit each. Bit 0 is sweeping and must start set,
    // or the first press would switch it on.
    const uint8_t before = Staff(a).m_TargetTimer;
    ASSERT_NE(before & 1, 0);
    EXPECT_TRUE(ToggledOn(window->GetWidget(sweep)));

    PressIn(window, sweep);
    // Only bit 0 may change: orders of 7 become 6 here, and 7 again after the second press.
    EXPECT_EQ(Staff(a).m_TargetTimer, before & ~1);
    EXPECT_FALSE(ToggledOn(window->GetWidget(sweep)));
    PressIn(window, sweep);
    EXPECT_EQ(Staff(a).m_TargetTimer, before);
    EXPECT_TRUE(ToggledOn(window->GetWidget(sweep)));

    // Whatever the toggle shows, a refresh puts it back to the game's orders.
    static_cast<GUIButtonIcon*>(window->GetWidget(sweep))->SetToggleState(false);
    // The toggle was changed directly, without sending an order, so the refresh has to take its
    // state from the game's bits again.
    window->Refresh();
    EXPECT_TRUE(ToggledOn(window->GetWidget(sweep)));
}

TEST_F(StaffWindow, AMechanicHasTwoOrderRows) {
    PlayPark();
    const int a = Hire(STAFF_MECHANIC);
    ::LoInfoStaff* window = OpenStaff(a);
    ShowTab(window, LoInfoStaff::TAB_ORDERS);
    EXPECT_FLOAT_EQ(window->GetHeight(), 18.0f + 46.0f);
    const int fix = window->OrderToggleSlot(PERSON_WINDOW_BOOL_MECHANIC_1);
    ASSERT_GE(fix, 0);
    const uint8_t before = Staff(a).m_TargetTimer;
    PressIn(window, fix);
    // The exclusive or expects bit 1 to flip whichever way it stood: 3 becomes 1, and 1 becomes 3.
    // The other order is left alone.
    EXPECT_EQ(Staff(a).m_TargetTimer, before ^ 2);
}

TEST_F(StaffWindow, AnEntertainerWithoutCostumesShowsADisabledNoEntries) {
    PlayPark();
    ::LoInfoStaff* window = OpenStaff(Hire(STAFF_ENTERTAINER));
    ShowTab(window, LoInfoStaff::TAB_ORDERS);
    EXPECT_FLOAT_EQ(window->GetHeight(), 18.0f + 20.0f);
    auto* costume = GUIButtonBar::FromObject(window->GetWidget(LoInfoStaff::ORDERS_COSTUME));
    ASSERT_NE(costume, nullptr);
    // Nothing has filled the costume list in this park, so the bar has no entry to offer and must
    // not open.
    EXPECT_EQ(window->Data().m_Costumes.m_Count, 0);
    EXPECT_FALSE(costume->IsEnabled());
    EXPECT_NE(DumpWidgets().find("No entries"), std::string::npos);
}

TEST_F(StaffWindow, AChosenCostumeChangesTheSpriteSetAndTheNoneEntryNothing) {
    PlayPark();
    const int a = Hire(STAFF_ENTERTAINER);
    ::LoInfoStaff* window = OpenStaff(a);
    // The park's costumes: the window's list as the game fills it from scenery groups.
    auto& costumes = const_cast<DropdownList&>(window->Data().m_Costumes);
    // The list is filled before the orders tab is shown, so that the tab is built from these two
    // costumes. The count checked after ShowTab proves that the window did not replace them.
    dropdown_list_reset(costumes);
    dropdown_list_add_text(costumes, "Panda", 0);
    dropdown_list_add_text(costumes, "Tiger", 1);
    // Starts on Panda, value 0, so that choosing entry 1 is a real change.
    dropdown_list_select_value(costumes, 0);
    ShowTab(window, LoInfoStaff::TAB_ORDERS);
    ASSERT_EQ(window->Data().m_Costumes.m_Count, 2);
    const uint8_t before = Staff(a).m_SpriteSet;
    const std::string prefix = SubjectName("InfoStaffCostumeName%llX", window);

    PressIn(window, LoInfoStaff::ORDERS_COSTUME);
    ASSERT_TRUE(Choose(prefix.c_str(), 1));
    EXPECT_NE(Staff(a).m_SpriteSet, before);
    // Kept after the first choice, so the None entry is compared with the chosen costume and not
    // with the one the entertainer was hired in.
    const uint8_t chosen = Staff(a).m_SpriteSet;

    PressIn(window, LoInfoStaff::ORDERS_COSTUME);
    ASSERT_TRUE(Tap((prefix + "TextSelectorNone").c_str()));
    EXPECT_EQ(Staff(a).m_SpriteSet, chosen);
}

// ---- Statistics -----------------------------------------------------------------------------------

TEST_F(StaffWindow, TheStatisticsShowWageDateAndGroupedCounts) {
    PlayPark();
    const int a = Hire(STAFF_HANDYMAN);
    ::LoInfoStaff* window = OpenStaff(a);
    ShowTab(window, LoInfoStaff::TAB_STATISTICS);
    EXPECT_FLOAT_EQ(window->GetHeight(), 18.0f + 24.0f + 50.0f + 4.0f);
    char money[64];
    // The expected wage is formatted from the window's own record, so the test does not depend on
    // what a handyman costs.
    format_money(money, sizeof money, window->Data().m_Wage);
    EXPECT_EQ(StatValue(window, LoInfoStaff::STAT_WAGE), std::string(money) + " " + hud_text("HUD_PER_MONTH"));

    // The game's window update after a sweep.
    Staff(a).m_ItemSpendingTally1 = 1234;  // litter swept
    window->Refresh();
    EXPECT_EQ(StatValue(window, LoInfoStaff::STAT_LITTER), "1,234");

    // The hiring date as first filled (the game fills it once); the texts follow within a second.
    auto& record = const_cast<PersonWindowRecord&>(window->Data());
    // The month goes straight into the text's key, so 5 reads HUD_DATE_MONTHLONG5. A year of -1
    // reads as this year.
    record.m_HireMonth = 5;
    record.m_HireYear = int16_t(-1);
    // No Refresh here on purpose: the wait runs past one second, so the window has to renew its
    // texts by itself.
    Wait(1.1f);
    EXPECT_EQ(StatValue(window, LoInfoStaff::STAT_EMPLOYED),
              std::string(hud_text("HUD_DATE_MONTHLONG5")) + ", " + hud_text("HUD_RIDE_THIS_YEAR"));

    // Years are counted from zero, so 2 is shown as year 3. This time Refresh is called and no
    // wait is needed.
    record.m_HireYear = 2;
    window->Refresh();
    EXPECT_EQ(StatValue(window, LoInfoStaff::STAT_EMPLOYED),
              std::string(hud_text("HUD_DATE_MONTHLONG5")) + ", " + hud_text("HUD_DATE_YEAR") + " 3");
}

TEST_F(StaffWindow, WithoutMoneyTheStatisticsStartWithTheHiringDate) {
    PlayPark(true);
    // Set before the window opens, so that its statistics are built without the wage.
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_NO_MONEY;
    ::LoInfoStaff* window = OpenStaff(Hire(STAFF_MECHANIC));
    ShowTab(window, LoInfoStaff::TAB_STATISTICS);
    // The rows keep their slots when one is missing: the wage's pair is empty, and the hiring date
    // is still found under its own number.
    EXPECT_EQ(window->GetWidget(LoInfoStaff::STATS_FIRST_PAIR + 2 * LoInfoStaff::STAT_WAGE), nullptr);
    EXPECT_FLOAT_EQ(window->GetHeight(), 18.0f + 12.0f + 26.0f + 4.0f);
    EXPECT_NE(StatValue(window, LoInfoStaff::STAT_EMPLOYED), "");
}

// ---- Sack -----------------------------------------------------------------------------------------

TEST_F(StaffWindow, YesSacksTheMemberAndClosesTheWindowNoAndOthersAnswersDoNothing) {
    PlayPark();
    const int a = Hire(STAFF_HANDYMAN);
    const int b = Hire(STAFF_SECURITY, DROP_X, DROP_Y);
    ::LoInfoStaff* window = OpenStaff(a);
    ::LoInfoStaff* other = OpenStaff(b);
    MoveTo(window, 200.0f, 500.0f);
    MoveTo(other, 700.0f, 200.0f);
    const std::string prefix = SubjectName("DeleteStaff%llX", window);
    const std::string otherPrefix = SubjectName("DeleteStaff%llX", other);
    // Asks for the kind as well as the record, because the lookup may still return a record for a
    // sprite that is no longer a person.
    auto alive = [&](int sprite) {
        SpriteRecord* s = sprite_get(sprite);
        return s != nullptr && s->m_Kind == SPRITE_KIND_PERSON;
    };

    PressIn(window, LoInfoStaff::PATROL_SACK);
    ASSERT_NE(FindLayout(LAYOUT_DIALOG_YES_NO), nullptr);
    // Answering no must leave the member hired and the window open, ready to ask again at the end
    // of the test.
    ASSERT_TRUE(Answer(prefix.c_str(), false));
    EXPECT_TRUE(alive(a));

    // The other window's question answered yes sacks only its own member.
    Press(other->GetWidget(LoInfoStaff::PATROL_SACK));
    ASSERT_TRUE(Answer(otherPrefix.c_str(), true));
    // The answer takes effect over the following frames, so the checks wait for two of them.
    Frames(2);
    EXPECT_TRUE(alive(a));
    EXPECT_FALSE(alive(b));
    // The sacked guard's window has closed by itself, and the handyman's is the one left.
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_STAFF), 1);

    PressIn(window, LoInfoStaff::PATROL_SACK);
    ASSERT_TRUE(Answer(prefix.c_str(), true));
    Frames(2);
    EXPECT_FALSE(alive(a));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_STAFF), 0);
}

}  // namespace
