// The staff list window in the played fixture park: hiring (the new member's window asked for
// by its id, or highlighted when already open; a refused hire's warning), the hire label with
// and without money, the uniform colour through the colour selector, and the rows of the type
// listed, with a row tap raising or opening the member's window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_session.h"
#include "game/core/game_text.h"
#include "game/core/list_models_staff.h"
#include "game/core/locator_types.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/staff.h"
#include "game/peeps/staff_patrol.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudColour.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/frontend/LoMain01.h"
#include "hud/screens/info/InfoWindowCommon.h"
#include "hud/screens/info/LoListStaff.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/LanguageFileBuilder.h"
#include "tests/support/StubLayout.h"
#include "tests/support/TestParkBuilder.h"

namespace staff_list_window_test {

// What the staff window's open call was given, and the stub it stands in with.
Locator s_Opened{};
int s_Opens = 0;

HudLayout* record_staff_window(const HudLayoutArgs& args) {
    if (args.m_Locator == nullptr)
        return nullptr;
    s_Opened = *args.m_Locator;
    ++s_Opens;
    HudLayout* window = StubLayout::Create(args);
    if (window != nullptr)
        window->SetSubject(info_locator_subject(s_Opened));
    return window;
}

class StaffListWindow : public PlayedParkHarness {
protected:
    StaffListWindow() {
        StubWindows(false);
        s_Opened = Locator{};
        s_Opens = 0;
    }
    ~StaffListWindow() override {
        if (g_GameSession != nullptr)
            staff_patrol_tool_end();
        game_text_unload_language();
    }
    // The staff window stood in by the recording stub; the main bar the game's own when asked.
    void StubWindows(bool realMainBar) {
        HudLayoutRegistry::Reset();
        if (!realMainBar)
            StubRootless({LAYOUT_MAIN01});
        StubRootless({LAYOUT_MAIN02, LAYOUT_PAUSE});
        StubInfoWindows({LAYOUT_INFO_STAFF});
        HudLayoutRegistry::Unregister(LAYOUT_INFO_STAFF);
        HudLayoutRegistry::Register(LAYOUT_INFO_STAFF, HUD_OPEN_INFO_LAYOUT, &record_staff_window, "StaffWindow");
    }

    // The played park with the staff's default names in the game's texts (the game loads its
    // language at start-up; the harness leaves that to the test).
    void PlayPark(bool noMoney = false) {
        test_park_clear();
        TestParkBuilder builder(m_Dir.Path());
        ASSERT_TRUE(builder.Build());
        StartPlayedPark(noMoney);
        m_Session->SetPaused(true);
        SetNoMoney(noMoney);
        const std::string number(1, char(TEXT_FORMAT_INT32));
        const std::string file = make_language_file({{TEXT_STAFF_NAME_HANDYMAN, "Handyman " + number},
                                                     {TEXT_STAFF_NAME_MECHANIC, "Mechanic " + number},
                                                     {TEXT_STAFF_NAME_SECURITY, "Security Guard " + number},
                                                     {TEXT_STAFF_NAME_ENTERTAINER, "Entertainer " + number}});
        game_text_unload_language();
        set_game_language(0);
        ASSERT_TRUE(load_language_file_bytes(file.data(), file.size()));
    }
    void SetNoMoney(bool noMoney) {
        uint32_t& flags = g_GameState.m_Park.m_Head.m_Flags;
        flags = noMoney ? flags | PARK_FLAG_NO_MONEY : flags & ~uint32_t(PARK_FLAG_NO_MONEY);
        Status().m_NoMoney = noMoney ? 1 : 0;
    }
    ::LoListStaff* Open() {
        Layouts()->OpenLayout(LAYOUT_LIST_STAFF, true);
        Frames(1);
        return List();
    }
    ::LoListStaff* List() const { return static_cast<::LoListStaff*>(FindLayout(LAYOUT_LIST_STAFF)); }
    bool ShowTab(int tab) {
        const std::string name = "StaffListTab" + std::to_string(tab);
        if (!Tap(name.c_str()))
            return false;
        Frames(1);
        return List() != nullptr && List()->GetCurrentTab() == tab;
    }
    std::string HireLabel() const {
        auto* hire = GUIButtonFrame::FromObject(Widget("StaffListHire"));
        return hire != nullptr && hire->GetLabel() != nullptr ? hire->GetLabel()->GetText() : std::string("(none)");
    }
    std::string Warning() const {
        auto* warning = static_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
        return warning != nullptr && warning->GetText() != nullptr ? warning->GetText()->GetText() : std::string();
    }
    std::vector<int> RowSprites() const {
        std::vector<int> out;
        for (int i = 0; i < List()->GetRowCount(); ++i)
            out.push_back(List()->GetRowSprite(i));
        return out;
    }
    // The ids of a row's children that are shown.
    static bool HasChild(GUIView* row, const char* id) {
        if (row == nullptr)
            return false;
        for (GUIObject* child = row->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
            if (child->GetId() == std::string(id))
                return true;
        return false;
    }
    static int Members(int type) {
        int n = 0;
        peep_for_each([&](SpriteRecord& s) {
            const Peep& p = *peep_of(&s);
            if (p.m_PeepType == PEEP_TYPE_STAFF && staff_type_of(p) == type)
                ++n;
        });
        return n;
    }
    static uint64_t IdOf(int sprite) { return uint64_t(sprite) * 256 + LOCATOR_KIND_PERSON; }
};

TEST_F(StaffListWindow, HiringAMechanicAsksForItsWindowByIdAndHighlightsItOnceOpen) {
    PlayPark();
    ::LoListStaff* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCategory(), HUD_CATEGORY_INFO);
    ASSERT_TRUE(ShowTab(STAFF_TYPE_MECHANIC));
    EXPECT_EQ(List()->GetFrame().m_Title->GetText(), "HUD_STAFF_STAFF_MECHANICS");
    ASSERT_EQ(Members(STAFF_TYPE_MECHANIC), 0);

    ASSERT_TRUE(Tap("StaffListHire"));
    Frames(1);
    ASSERT_EQ(Members(STAFF_TYPE_MECHANIC), 1);
    const StaffListModel& model = *m_Session->GetStaffListData();
    ASSERT_EQ(model.m_Count, 1);
    const int sprite = model.m_Listed[0];
    // Asked for once, by the member's id: the member is in the hand, off the map.
    EXPECT_EQ(s_Opens, 1);
    EXPECT_EQ(s_Opened.m_Id, IdOf(sprite));
    EXPECT_EQ(uint16_t(s_Opened.m_X), 0x8000u);
    EXPECT_NE(Layouts()->FindLayoutByCategoryAndSubject(HUD_CATEGORY_INFO, IdOf(sprite)), nullptr);
    // The new member is listed at once.
    EXPECT_EQ(RowSprites(), std::vector<int>({sprite}));

    // A row tap on the member whose window is open raises it: no second window.
    ASSERT_TRUE(Tap("StaffListView0"));
    Frames(1);
    EXPECT_EQ(s_Opens, 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_STAFF), 1);

    // Fired: the window goes with the member. A window already showing the id the next hire
    // gets (the freed slot is taken again) is highlighted instead of a second being opened.
    ASSERT_NE(game_command_issue(GAME_COMMAND_FIRE_STAFF, 0, 0, GAME_COMMAND_FLAG_APPLY, sprite), GAME_COMMAND_FAILURE);
    Frames(1);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_INFO_STAFF), 0);
    Locator waiting = s_Opened;
    ASSERT_NE(Layouts()->OpenInfoLayout(LAYOUT_INFO_STAFF, waiting, false), nullptr);
    Frames(1);
    ASSERT_EQ(s_Opens, 2);
    ASSERT_TRUE(Tap("StaffListHire"));
    Frames(1);
    ASSERT_EQ(Members(STAFF_TYPE_MECHANIC), 1);
    ASSERT_EQ(m_Session->GetStaffListData()->m_Listed[0], sprite);
    EXPECT_EQ(s_Opens, 2);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_STAFF), 1);
}

TEST_F(StaffListWindow, TheHireLabelShowsTheWageOnlyWithMoney) {
    for (bool noMoney : {false, true}) {
        SCOPED_TRACE(noMoney);
        PlayPark(noMoney);
        ASSERT_NE(Open(), nullptr);
        char wage[64];
        format_money(wage, sizeof wage, 500);
        EXPECT_EQ(HireLabel(),
                  noMoney ? std::string("HUD_STAFF_HIRE") : "HUD_STAFF_HIRE (" + std::string(wage) + " HUD_PER_MONTH)");
        ASSERT_TRUE(Tap("DragLayoutClose"));
        Frames(1);
        ASSERT_EQ(List(), nullptr);
    }
}

TEST_F(StaffListWindow, ARefusedHireShowsTheErrorAndOpensNothing) {
    PlayPark();
    // The park full of staff.
    for (int i = 0; i < STAFF_LIST_MAX; ++i)
        ASSERT_GE(test_park_hire_staff(STAFF_TYPE_HANDYMAN, 62, 68), 0) << i;
    ASSERT_NE(Open(), nullptr);
    const std::vector<int> rows = RowSprites();
    ASSERT_TRUE(Tap("StaffListHire"));
    Frames(1);
    EXPECT_EQ(Members(STAFF_TYPE_HANDYMAN), STAFF_LIST_MAX);
    EXPECT_EQ(s_Opens, 0);
    EXPECT_EQ(RowSprites(), rows);
    EXPECT_EQ(Warning(), std::string(game_command_error_text()));
    EXPECT_FALSE(Warning().empty());
}

TEST_F(StaffListWindow, AUniformColourChosenDressesEveryHandymanAndEntertainersHaveNone) {
    PlayPark();
    const int a = test_park_hire_staff(STAFF_TYPE_HANDYMAN, 62, 68);
    const int b = test_park_hire_staff(STAFF_TYPE_HANDYMAN, 62, 68);
    const int mechanic = test_park_hire_staff(STAFF_TYPE_MECHANIC, 62, 68);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_GE(mechanic, 0);
    const uint8_t mechanicColour = g_GameState.m_Park.m_Values.m_StaffColours[STAFF_TYPE_MECHANIC];
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(Widget("StaffListUniformColor"), nullptr);
    ASSERT_TRUE(Tap("StaffListUniformColor"));
    ASSERT_NE(Widget("StaffListUniformColorColourSelector5"), nullptr);
    ASSERT_TRUE(Tap("StaffListUniformColorColourSelector5"));
    Frames(1);
    EXPECT_EQ(g_GameState.m_Park.m_Values.m_StaffColours[STAFF_TYPE_HANDYMAN], 5);
    for (int s : {a, b}) {
        const Peep& p = *peep_of(sprite_get(uint16_t(s)));
        EXPECT_EQ(p.m_ShirtColour, 5) << s;
        EXPECT_EQ(p.m_TrousersColour, 5) << s;
    }
    EXPECT_EQ(peep_of(sprite_get(uint16_t(mechanic)))->m_ShirtColour, mechanicColour);
    EXPECT_EQ(m_Session->GetStaffListData()->m_UniformColour, 5);

    // Mechanics and guards have the button; entertainers none.
    for (int tab : {1, 2, 3}) {
        ASSERT_TRUE(ShowTab(tab)) << tab;
        EXPECT_EQ(Widget("StaffListUniformColor") != nullptr, tab != 3) << tab;
    }
}

TEST_F(StaffListWindow, AColourAnswerCountsOnlyOnTheUniformedTabItWasAskedOn) {
    PlayPark();
    ASSERT_NE(Open(), nullptr);
    const uint8_t before[3] = {g_GameState.m_Park.m_Values.m_StaffColours[0],
                               g_GameState.m_Park.m_Values.m_StaffColours[1],
                               g_GameState.m_Park.m_Values.m_StaffColours[2]};
    ASSERT_TRUE(Tap("StaffListUniformColor"));
    GUIObject* answer = Widget("StaffListUniformColorColourSelector7");
    ASSERT_NE(answer, nullptr);
    // The tab changed under the open selector: the entertainers have no uniform.
    List()->OnEvent(List()->GetTabs().m_Buttons[3], GUI_EVENT_RELEASE);
    ASSERT_EQ(List()->GetCurrentTab(), 3);
    List()->OnEvent(answer, GUI_EVENT_RELEASE);
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(g_GameState.m_Park.m_Values.m_StaffColours[t], before[t]) << t;
}

TEST_F(StaffListWindow, RowsShowTheListedTypeWithItsIconsAndATapOpensTheMember) {
    PlayPark();
    const int a = test_park_hire_staff(STAFF_TYPE_HANDYMAN, 62, 68);
    const int mechanic = test_park_hire_staff(STAFF_TYPE_MECHANIC, 62, 68);
    const int b = test_park_hire_staff(STAFF_TYPE_HANDYMAN, 62, 68);
    const int entertainer = test_park_hire_staff(STAFF_TYPE_ENTERTAINER, 62, 68);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(List()->GetFrame().m_Title->GetText(), "HUD_STAFF_STAFF_HANDYMEN");
    EXPECT_EQ(RowSprites(), std::vector<int>({a, b}));
    // Each order the handyman has, its icon; the tab buttons draw the window's own records.
    const uint8_t orders = peep_of(sprite_get(uint16_t(a)))->m_TargetTimer;
    for (int k = 0; k < 4; ++k) {
        const std::string id = "ListWork" + std::to_string(k + 1);
        EXPECT_EQ(HasChild(List()->GetRow(0), id.c_str()), (orders >> k & 1) != 0) << id;
    }
    EXPECT_TRUE(HasChild(List()->GetRow(0), "ListDesc"));
    EXPECT_TRUE(HasChild(List()->GetRow(0), "ListVal"));
    EXPECT_EQ(List()->GetRowName(0)->GetText(), "Handyman 1");
    EXPECT_EQ(List()->GetRowName(1)->GetText(), "Handyman 2");
    for (int t = 0; t < LoListStaff::TAB_COUNT; ++t)
        EXPECT_EQ(List()->GetTabs().m_Buttons[t]->GetObject(), List()->GetTabPicture(t)) << t;

    ASSERT_TRUE(ShowTab(STAFF_TYPE_MECHANIC));
    EXPECT_EQ(RowSprites(), std::vector<int>({mechanic}));
    ASSERT_TRUE(ShowTab(STAFF_TYPE_ENTERTAINER));
    EXPECT_EQ(RowSprites(), std::vector<int>({entertainer}));
    EXPECT_TRUE(HasChild(List()->GetRow(0), "ListWork1"));  // the costume

    ASSERT_TRUE(Tap("StaffListView0"));
    Frames(1);
    EXPECT_EQ(s_Opens, 1);
    EXPECT_EQ(s_Opened.m_Id, IdOf(entertainer));

    // Closing the window closes the model.
    ASSERT_TRUE(Tap("DragLayoutClose"));
    Frames(1);
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(m_Session->GetStaffListData()->m_StaffType, STAFF_LIST_CLOSED);
}

TEST_F(StaffListWindow, TheTabIconAndTheMainBarTintFollowAUniformColour) {
    StubWindows(true);
    PlayPark();
    auto* bar = static_cast<::LoMain01*>(FindLayout(LAYOUT_MAIN01));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->GetUniformView(0), nullptr);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Tap("StaffListUniformColor"));
    ASSERT_TRUE(Tap("StaffListUniformColorColourSelector5"));
    Frames(1);
    ASSERT_EQ(g_GameState.m_Park.m_Values.m_StaffColours[STAFF_TYPE_HANDYMAN], 5);

    // The handyman tab's icon is remapped to the new colour (remap mode 1, first colour 5): the
    // game's still icon of the tab, drawn by its button.
    ObjectPreviewRecord tab = m_Session->GetStaffListData()->m_TabImages[STAFF_TYPE_HANDYMAN];
    object_button_image(&tab, 0, 0);
    EXPECT_EQ(tab.m_Group.m_Images[0] >> 19 & 31u, 5u);
    EXPECT_EQ(tab.m_Group.m_Images[0] >> 29, 1u);
    const SpritePreviewRecord* picture = List()->GetTabPicture(STAFF_TYPE_HANDYMAN);
    EXPECT_EQ(List()->GetTabs().m_Buttons[STAFF_TYPE_HANDYMAN]->GetObject(), picture);
    ASSERT_EQ(picture->m_ImagesPerFrame, 1);
    EXPECT_EQ(picture->m_Images[0][0], tab.m_Group.m_Images[0]);
    // A colour set elsewhere reaches the icon with the next refresh.
    m_Session->SetStaffListUniformColour(STAFF_TYPE_HANDYMAN, 9);
    Hud()->RefreshAllLayouts();
    Frames(1);
    EXPECT_EQ(List()->GetTabPicture(STAFF_TYPE_HANDYMAN)->m_Images[0][0] >> 19 & 31u, 9u);
    m_Session->SetStaffListUniformColour(STAFF_TYPE_HANDYMAN, 5);
    Hud()->RefreshAllLayouts();
    Frames(1);
    // The main bar's handyman swatch in palette colour 5.
    HudColour five{};
    hud_palette_colour(5, &five);
    float tint[4] = {};
    bar->GetUniformView(0)->GetColor(tint);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(tint[i], i == 3 ? 1.0f : five.m_Rgba[i]) << i;
}

TEST_F(StaffListWindow, PatrolModeShowsTheTypesAreasUntilATabSwitchOrClose) {
    PlayPark();
    ASSERT_NE(Open(), nullptr);
    auto* patrol = static_cast<GUIButtonIcon*>(Widget("StaffListPatrol"));
    ASSERT_NE(patrol, nullptr);
    EXPECT_TRUE(patrol->GetToggleState());
    ASSERT_TRUE(ShowTab(STAFF_TYPE_SECURITY));
    ASSERT_TRUE(Tap("StaffListPatrol"));
    Frames(1);
    EXPECT_TRUE(List()->IsPatrolMode());
    EXPECT_FALSE(patrol->GetToggleState());
    EXPECT_EQ(staff_patrol_tool_selection(), uint16_t(STAFF_TYPE_SECURITY | STAFF_PATROL_TOOL_NOT_EDITING));
    // Its own announcement keeps the mode.
    EXPECT_TRUE(List()->IsPatrolMode());
    // Park taps are the list's now.
    EXPECT_TRUE(Layouts()->GetCollectedLayoutFlags());

    ASSERT_TRUE(ShowTab(STAFF_TYPE_MECHANIC));
    EXPECT_FALSE(List()->IsPatrolMode());
    EXPECT_EQ(staff_patrol_tool_selection(), STAFF_PATROL_TOOL_NONE);
    EXPECT_TRUE(static_cast<GUIButtonIcon*>(Widget("StaffListPatrol"))->GetToggleState());

    // The button again ends it; so does closing the window.
    ASSERT_TRUE(Tap("StaffListPatrol"));
    Frames(1);
    ASSERT_EQ(staff_patrol_tool_selection(), uint16_t(STAFF_TYPE_MECHANIC | STAFF_PATROL_TOOL_NOT_EDITING));
    ASSERT_TRUE(Tap("StaffListPatrol"));
    Frames(1);
    EXPECT_FALSE(List()->IsPatrolMode());
    EXPECT_EQ(staff_patrol_tool_selection(), STAFF_PATROL_TOOL_NONE);
    ASSERT_TRUE(Tap("StaffListPatrol"));
    Frames(1);
    ASSERT_TRUE(Tap("DragLayoutClose"));
    Frames(1);
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(staff_patrol_tool_selection(), STAFF_PATROL_TOOL_NONE);
}

TEST_F(StaffListWindow, InPointerModePatrolModeShowsItsCursorWhereTheMouseHoversOffTheWindows) {
    PlayPark();
    ASSERT_NE(Open(), nullptr);
    PointerMode(true);
    ASSERT_TRUE(Click("StaffListPatrol"));
    Frames(1);
    ASSERT_TRUE(List()->IsPatrolMode());
    const MthVector2 park{5.0f, 5.0f};
    ASSERT_FALSE(Layouts()->IsPointOverLayout(park));
    // The mouse hovering off the windows after the click on the list.
    MoveMouse(park.x, park.y);
    Frames(1);
    EXPECT_EQ(Hud()->GetCursor(), 10);
}

// With a mouse (down, a frame, up): a click on the uniform button leaves the colours open for a
// second click that picks, a click outside dismisses them, and press, drag onto a colour and
// release picks it.
TEST_F(StaffListWindow, WithAMouseTheUniformColoursOpenOnAClickAndPickOnTheSecond) {
    PlayPark();
    PointerMode(true);
    ASSERT_NE(Open(), nullptr);
    Gui()->RefreshAllLayouts(true);
    const uint8_t& uniform = g_GameState.m_Park.m_Values.m_StaffColours[STAFF_TYPE_HANDYMAN];
    ASSERT_TRUE(MouseClick("StaffListUniformColor"));
    Wait(0.2f);
    ASSERT_NE(FindLayout(LAYOUT_COLOUR_SELECTOR), nullptr) << "the click leaves them open";
    Gui()->RefreshAllLayouts(true);
    ASSERT_TRUE(MouseClick("StaffListUniformColorColourSelector5"));
    Wait(0.2f);
    EXPECT_EQ(FindLayout(LAYOUT_COLOUR_SELECTOR), nullptr);
    EXPECT_EQ(uniform, 5);

    ASSERT_TRUE(MouseClick("StaffListUniformColor"));
    Wait(0.2f);
    ASSERT_NE(FindLayout(LAYOUT_COLOUR_SELECTOR), nullptr);
    MousePressRelease(MthVector2{4.0f, 4.0f}, MthVector2{4.0f, 4.0f});
    Wait(0.2f);
    EXPECT_EQ(FindLayout(LAYOUT_COLOUR_SELECTOR), nullptr) << "dismissed";
    EXPECT_EQ(uniform, 5);

    Gui()->RefreshAllLayouts(true);
    const int touch = MousePressHold(Centre(Widget("StaffListUniformColor")));
    ASSERT_GE(touch, 0);
    ASSERT_NE(FindLayout(LAYOUT_COLOUR_SELECTOR), nullptr) << "opened by the press";
    Gui()->RefreshAllLayouts(true);
    GUIObject* nine = Widget("StaffListUniformColorColourSelector9");
    ASSERT_NE(nine, nullptr);
    MouseDragRelease(touch, Centre(nine));
    Wait(0.2f);
    EXPECT_EQ(FindLayout(LAYOUT_COLOUR_SELECTOR), nullptr);
    EXPECT_EQ(uniform, 9);
}

}  // namespace staff_list_window_test
