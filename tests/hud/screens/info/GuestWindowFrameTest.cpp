// The guest window's frame: opening on a tapped guest or beside the pointer, the tab row
// packed by the guest's tab mask, switching tabs, the rename through the keyboard and the
// title after a refresh.
#include "game/core/hud_bridge.h"
#include "game/core/locator_preview.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/peep.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIFrameView.h"
#include "hud/screens/common/BuildBarCommon.h"
#include "tests/hud/screens/info/GuestWindowHarness.h"
#include "tests/support/LogCapture.h"

namespace {

class GuestWindowFrame : public GuestWindowHarness {
protected:
    std::string GuestName() { return m_Session->GetWorldInfo(GuestLocator()).m_Person.m_Name; }
    std::string Title() const { return Window()->GetFrame().m_Title->GetText(); }
};

TEST_F(GuestWindowFrame, ATappedGuestOpensItsWindowWithItsIdAsSubject) {
    PlayPark();
    ::LoInfoVisitor* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetSubject(), GuestId());
    EXPECT_EQ(window->GetCategory(), HUD_CATEGORY_INFO);
    EXPECT_EQ(window->GetCurrentTab(), VISITOR_TAB_OVERVIEW);
    EXPECT_FLOAT_EQ(window->GetWidth(), 180.0f);
    EXPECT_FLOAT_EQ(window->GetHeight(), 100.0f);
    EXPECT_STREQ(window->GetName(), window->Data().m_Name);
}

TEST_F(GuestWindowFrame, TheTabButtonsArePackedAndTheMoneyTabIsLeftOutWithoutMoney) {
    struct Case {
        bool m_NoMoney;
        int m_Count;
    };
    for (const Case& c : {Case{false, 6}, Case{true, 5}}) {
        SCOPED_TRACE(c.m_NoMoney ? "no money" : "money");
        PlayPark(c.m_NoMoney);
        uint32_t& flags = g_GameState.m_Park.m_Head.m_Flags;
        flags = c.m_NoMoney ? flags | PARK_FLAG_NO_MONEY : flags & ~uint32_t(PARK_FLAG_NO_MONEY);
        ::LoInfoVisitor* window = Open();
        ASSERT_NE(window, nullptr);
        int packed = 0;
        for (int tab = 0; tab < LoInfoVisitor::TAB_COUNT; ++tab) {
            GUIButtonBasaltDraw* button = window->GetTabs().m_Buttons[tab];
            ASSERT_EQ(button != nullptr, !(c.m_NoMoney && tab == VISITOR_TAB_MONEY)) << tab;
            if (button == nullptr)
                continue;
            char id[32];
            std::snprintf(id, sizeof id, "GuestInfoTab%d", tab);
            EXPECT_EQ(button->GetId(), std::string(id));
            MthVector2 at{0.0f, 0.0f};
            button->GetPosition(&at);
            EXPECT_FLOAT_EQ(at.x, 14.0f + 22.0f * float(packed)) << tab;
            ++packed;
            // Whole picture records of the window's own, from the record's tab previews: the
            // game's still icon of each tab.
            EXPECT_EQ(button->GetObject(), window->GetTabPicture(tab)) << tab;
            ObjectPreviewRecord icon = window->Data().m_Previews[3 + tab];
            object_button_image(&icon, 0, 0);
            ASSERT_EQ(window->GetTabPicture(tab)->m_ImagesPerFrame, 1) << tab;
            EXPECT_EQ(window->GetTabPicture(tab)->m_Images[0][0], icon.m_Group.m_Images[0]) << tab;
        }
        EXPECT_EQ(packed, c.m_Count);
        window->CloseNow();
        Frames(1);
    }
}

TEST_F(GuestWindowFrame, ATabButtonSwitchesThePageAndTheCurrentTabsButtonRebuildsNothing) {
    PlayPark();
    ::LoInfoVisitor* window = Open();
    ASSERT_NE(window, nullptr);
    GUIObject* view = window->GetMiniView();
    ASSERT_NE(view, nullptr);
    for (int tab : {VISITOR_TAB_STATISTICS, VISITOR_TAB_RIDES, VISITOR_TAB_MONEY, VISITOR_TAB_THOUGHTS,
                    VISITOR_TAB_CARRYING, VISITOR_TAB_OVERVIEW}) {
        SCOPED_TRACE(tab);
        PressSlot(LoInfoVisitor::TAB_SLOT + tab);
        EXPECT_EQ(window->GetCurrentTab(), tab);
        EXPECT_EQ(window->GetMiniView() != nullptr, tab == VISITOR_TAB_OVERVIEW);
        // Only the current tab's button shows the selected look.
        for (int other = 0; other < LoInfoVisitor::TAB_COUNT; ++other)
            EXPECT_EQ(window->GetTabs().m_Buttons[other]->GetToggleState(), other != tab) << other;
    }
    // The overview's button again: the same page stays.
    GUIObject* shown = window->GetMiniView();
    PressSlot(LoInfoVisitor::TAB_SLOT + VISITOR_TAB_OVERVIEW);
    EXPECT_EQ(window->GetMiniView(), shown);
    EXPECT_TRUE(!window->GetTabs().m_Buttons[VISITOR_TAB_OVERVIEW]->GetToggleState());
    // A tab outside the row builds nothing.
    LogCapture log;
    window->SelectTab(LoInfoVisitor::TAB_COUNT);
    EXPECT_TRUE(log.Contains("LoInfoVisitor Error : Unknown tab"));
    EXPECT_EQ(window->GetCurrentTab(), VISITOR_TAB_OVERVIEW);
}

// Low on an 800 x 600 window, a taller page grows the window downwards under the build bar (the
// statistics' last line lay under the rides button); the window moves up to stand clear of the
// bottom bars, its title still under the top bar.
TEST_F(GuestWindowFrame, ATallerPageMovesTheWindowClearOfTheBottomBars) {
    HudHarnessOptions options;
    options.m_ScreenWidth = 800;
    options.m_ScreenHeight = 600;
    Restart(options);
    PlayPark();
    ASSERT_NO_FATAL_FAILURE(OpenTheGamesMainBars());
    ASSERT_GT(build_bar_bottom_band(), 0.0f);
    ::LoInfoVisitor* window = Open(false);
    ASSERT_NE(window, nullptr);
    Frames(20);
    const DragLayoutParts& frame = window->GetFrame();
    const float s = Engine()->GetUIScale();
    // The overview's foot put just clear of the bars.
    Gui()->RefreshAllLayouts(true);
    MthVector2 min{0, 0}, max{0, 0}, at{0, 0};
    frame.m_Main->GetClipBounds(&min, &max);
    frame.m_Root->GetPosition(&at);
    frame.m_Root->SetPositionXYScaled(at.x, at.y + (BUILD_BAR_BOTTOM_BAND * s + 2.0f - min.y), false, false);
    Gui()->RefreshAllLayouts(true);
    frame.m_Main->GetClipBounds(&min, &max);
    const float overviewHeight = max.y - min.y;
    ASSERT_TRUE(Tap("GuestInfoTab1"));
    Frames(2);
    Gui()->RefreshAllLayouts(true);
    frame.m_Main->GetClipBounds(&min, &max);
    ASSERT_GT(max.y - min.y, overviewHeight + 4.0f) << "the statistics page is the taller";
    for (const char* bar : {"Main02Scenery", "Main02Rides", "Main01Pause"}) {
        GUIObject* widget = Widget(bar);
        ASSERT_NE(widget, nullptr) << bar;
        EXPECT_GT(min.y, DrawnTop(widget)) << bar << " over the window's foot\n" << DumpWidgets();
    }
    EXPECT_LE(max.y, float(options.m_ScreenHeight)) << "the title on the screen";
}

TEST_F(GuestWindowFrame, ARenameFromItsOwnKeyboardReachesTheGameWithReservedCharactersReplaced) {
    PlayPark();
    ::LoInfoVisitor* window = Open();
    ASSERT_NE(window, nullptr);
    const std::string before = GuestName();
    // Answers meant for other windows: a longer name, another subject, the park's rename.
    for (const std::string& name :
         {Subject("InfoVisitorText%llX") + "0", std::string("InfoVisitorText") + "FFFF", Subject("InfoParkText%llX")}) {
        SCOPED_TRACE(name);
        Type(name.c_str(), "Other");
        Frames(1);
        EXPECT_EQ(GuestName(), before);
        EXPECT_EQ(Title(), before);
    }
    Type(Subject("InfoVisitorText%llX").c_str(), "A(B");
    Frames(1);
    EXPECT_EQ(GuestName(), "A_B");
    EXPECT_STREQ(window->GetName(), "A_B");
    EXPECT_EQ(Title(), "A_B");
}

TEST_F(GuestWindowFrame, WithAMouseAClickOnTheTitleOpensTheKeyboard) {
    PlayPark();
    PointerMode(true);
    ASSERT_NE(Open(), nullptr);
    ExpectTitleClickOpensTheKeyboard();
}

TEST_F(GuestWindowFrame, TheTitleFollowsTheGuestsNameAtARefresh) {
    PlayPark();
    ::LoInfoVisitor* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(peep_rename(Guest().m_Index, "Zed"), 1);
    window->Refresh();
    EXPECT_EQ(Title(), "Zed");
    EXPECT_STREQ(window->GetName(), "Zed");
}

TEST_F(GuestWindowFrame, FromTheRideWindowItOpensInTheTopCornerAwayFromThePointer) {
    PlayPark();
    const float W = float(m_Options.m_ScreenWidth);
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "pointer on the left" : "pointer on the right");
        TapAt(MthVector2{left ? 100.0f : W - 100.0f, 400.0f});
        ::LoInfoVisitor* window = Open(false);
        ASSERT_NE(window, nullptr);
        MthVector2 at{0.0f, 0.0f};
        window->GetRoot()->GetPosition(&at);
        EXPECT_EQ(at.x > W / 2.0f, left) << at.x;
        window->CloseNow();
        Frames(1);
    }
}

}  // namespace

namespace {

// The game names the guest by its locator id: a window update refreshes the window, the guest
// leaving the world closes it, and a window opened on a guest off the map has the same subject.
TEST_F(GuestWindowFrame, TheGameFindsTheWindowByTheGuestsIdOnOrOffTheMap) {
    PlayPark();
    ::LoInfoVisitor* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetSubject(), uint64_t(LOCATOR_KIND_PERSON + 256u * Guest().m_Index));
    // Renamed elsewhere (another record than the window's): the game's window update for the
    // guest reaches the window.
    WorldInfoRecord other{};
    m_Session->PersonWindowAdjustString(GuestLocator(), &other, 1, "Zed");
    ASSERT_EQ(GuestName(), "Zed");
    EXPECT_NE(Title(), "Zed");
    hud_bridge_refresh_window(hud_bridge_get(), int32_t(LOCATOR_KIND_PERSON + 256u * Guest().m_Index), 0, 0);
    EXPECT_EQ(Title(), "Zed");
    window->CloseNow();
    Frames(1);

    peep_pickup_begin(Guest().m_Index);
    ASSERT_EQ(Guest().m_X, SPRITE_LOCATION_NULL);
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetSubject(), GuestId());
    peep_remove(Guest());
    Wait(1.0f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 0);
}

}  // namespace
