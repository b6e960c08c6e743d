// The ride list window in a played fixture park of five rides and four stalls: what it opens
// on, the info-type pop-up with and without money, the class tabs, open and close all, the
// status shown in red, and a row tap raising or opening the ride window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_session.h"
#include "game/core/game_text.h"
#include "game/core/list_models.h"
#include "game/core/locator_preview.h"
#include "game/core/text_codes.h"
#include "game/paint/sprite_preview.h"
#include "game/rides/ride_table.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIContentView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/LoWarning.h"
#include "hud/screens/info/LoInfoRide.h"
#include "hud/screens/info/LoListRide.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/LanguageFileBuilder.h"
#include "tests/support/TestParkBuilder.h"
#include "text_ids.h"

namespace {

constexpr int RIDES = 5;
// The reply prefixes of the one ride list (it has no subject of its own).
constexpr const char* INFO_TYPE = "RideListInfoType0";
constexpr const char* OPEN_CLOSE = "RideListOpenClose0";

class RideListWindow : public PlayedParkHarness {
protected:
    RideListWindow() { StubMainBarsAndWindows({LAYOUT_INFO_VISITOR, LAYOUT_INFO_STAFF}); }

    void PlayPark(bool noMoney = false, int rides = RIDES) {
        test_park_clear();
        TestParkBuilder builder(m_Dir.Path());
        builder.SetMapSize(TEST_PARK_STATION_X + rides * TestParkBuilder::RideSpacing() + 8);
        ASSERT_TRUE(builder.Build());
        ASSERT_TRUE(builder.ManyRides(rides, 50));
        m_Rides.push_back(builder.Park().m_Ride);
        for (uint8_t r : builder.Park().m_MoreRides)
            m_Rides.push_back(r);
        m_Stalls = builder.Park().m_MoreStalls;
        ASSERT_EQ(m_Rides.size(), size_t(rides));
        ASSERT_EQ(m_Stalls.size(), size_t(rides - 1));
        StartPlayedPark(noMoney);
        SetNoMoney(noMoney);
        // The status and popularity texts.
        const std::string file = make_language_file({
            {TEXT_RIDE_STATUS_CLOSED, "closed"},
            {TEXT_RIDE_STATUS_BROKEN_DOWN, "broken"},
            {TEXT_RIDE_STATUS_CRASHED, "crashed"},
            {TEXT_RIDE_STATUS_ONE_RIDER, "one rider"},
            {TEXT_RIDE_STATUS_RIDERS, "riders"},
            {1835, "pop?"},
            {1836, "pop " + std::string(1, char(TEXT_FORMAT_COMMA16))},
        });
        game_text_unload_language();
        set_game_language(0);
        ASSERT_TRUE(load_language_file_bytes(file.data(), file.size()));
    }
    void TearDown() override {
        game_text_unload_language();
        PlayedParkHarness::TearDown();
    }
    // The park's flag and the status record the windows read.
    void SetNoMoney(bool noMoney) {
        uint32_t& flags = g_GameState.m_Park.m_Head.m_Flags;
        flags = noMoney ? flags | PARK_FLAG_NO_MONEY : flags & ~uint32_t(PARK_FLAG_NO_MONEY);
        Status().m_NoMoney = noMoney ? 1 : 0;
    }
    // A row's release as a finger lifted from it gives.
    void Release(int row) {
        ASSERT_NE(List()->GetRow(row), nullptr) << row;
        List()->OnEvent(List()->GetRow(row), GUI_EVENT_RELEASE);
        Frames(1);
    }
    // The rides named, in index order, after the texts.
    void Name(const std::vector<const char*>& names) {
        for (size_t i = 0; i < m_Rides.size() && i < names.size(); ++i) {
            const uint16_t id = user_string_find_slot(names[i], 0);
            ASSERT_NE(id, STRING_ID_NONE) << names[i];
            g_GameState.m_Park.m_Rides[m_Rides[i]].m_Name = id;
            ride_list_update_ride_name(m_Rides[i]);
        }
    }

    ::LoListRide* Open() {
        Layouts()->OpenLayout(LAYOUT_LIST_RIDE, true);
        Frames(1);
        Gui()->RefreshAllLayouts(true);
        return List();
    }
    ::LoListRide* List() const { return static_cast<::LoListRide*>(FindLayout(LAYOUT_LIST_RIDE)); }
    const RideListModel& Model() { return *m_Session->GetRideListModel(); }
    std::string Label(int slot) const {
        auto* bar = GUIButtonBar::FromObject(List()->GetWidget(slot));
        return bar != nullptr && bar->GetLabel() != nullptr ? bar->GetLabel()->GetText() : std::string();
    }
    std::string Title() const { return List()->GetFrame().m_Title->GetText(); }
    // The rows' names, top to bottom.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (int i = 0; i < List()->GetRowCount(); ++i)
            out.push_back(List()->GetRowName(i) != nullptr ? List()->GetRowName(i)->GetText() : "?");
        return out;
    }
    // The pop-up's entries, counted by their buttons.
    int PopupEntries(const char* prefix) const {
        int n = 0;
        while (Widget((std::string(prefix) + "TextSelector" + std::to_string(n)).c_str()) != nullptr)
            ++n;
        return n;
    }
    static bool Red(GUIText* text) {
        float c[4] = {};
        if (text == nullptr)
            return false;
        text->GetColor(c);
        return c[0] == 1.0f && c[1] == 0.0f && c[2] == 0.0f;
    }
    int RowOf(int ride) const {
        for (int i = 0; i < List()->GetRowCount(); ++i)
            if (List()->GetRowRide(i) == ride)
                return i;
        return -1;
    }
    std::string RowId(int i) const { return "RideListView" + std::to_string(i); }
    static Ride& R(int index) { return g_GameState.m_Park.m_Rides[index]; }

    std::vector<uint8_t> m_Rides;
    std::vector<uint8_t> m_Stalls;
};

}  // namespace

TEST_F(RideListWindow, OpensOnTheRidesWithTheStatusSortedByName) {
    PlayPark();
    Name({"ride 10", "Ride 2", "apple", "Ride 1", "b"});
    // The last opening's column and sort are not kept by the window.
    m_Session->OpenRideList();
    m_Session->SetRideListInfoType(RIDE_LIST_QUEUE_TIME);
    m_Session->SortRideList(RIDE_LIST_QUEUE_TIME);
    m_Session->CloseRideList();

    ::LoListRide* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCurrentTab(), 0);
    EXPECT_EQ(list->GetCategory(), HUD_CATEGORY_INFO);
    EXPECT_EQ(Model().m_Class, 0);
    EXPECT_EQ(Model().m_InfoColumn, RIDE_LIST_STATUS);
    EXPECT_EQ(Model().m_SortKey, RIDE_LIST_STATUS);
    EXPECT_EQ(Title(), "HUD_RIDE_RIDES");
    EXPECT_EQ(Label(LoListRide::SLOT_INFO_TYPE), "HUD_RIDE_STATUS");
    EXPECT_EQ(Label(LoListRide::SLOT_OPEN_CLOSE), "HUD_RIDE_OPEN_CLOSE");
    EXPECT_EQ(Names(), std::vector<std::string>({"apple", "b", "Ride 1", "Ride 2", "ride 10"}));
    for (int i = 0; i < list->GetRowCount(); ++i) {
        EXPECT_NE(Widget(RowId(i).c_str()), nullptr) << i;
        EXPECT_FALSE(list->GetRowValue(i)->GetText().empty()) << "the status of row " << i;
    }
    // The current tab's button is the selected, animated one. Each draws a whole picture record
    // of the window's own (the button reads its entry as one).
    for (int t = 0; t < LoListRide::TAB_COUNT; ++t) {
        EXPECT_EQ(list->GetTabs().m_Buttons[t]->GetToggleState(), t != 0) << t;
        EXPECT_EQ(list->GetTabs().m_Buttons[t]->GetObject(), list->GetTabPicture(t)) << t;
        // Each picture is the game's still icon of its tab, not a blank record.
        ObjectPreviewRecord icon = Model().m_TabImages[t];
        object_button_image(&icon, 0, 0);
        const SpritePreviewRecord* picture = list->GetTabPicture(t);
        EXPECT_EQ(picture->m_FrameCount, 1) << t;
        ASSERT_GE(picture->m_ImagesPerFrame, 1) << t;
        EXPECT_NE(picture->m_Images[0][0], 0u) << t;
        EXPECT_EQ(picture->m_Images[0][0], icon.m_Group.m_Images[0]) << t;
        if (t > 0) {
            EXPECT_NE(picture->m_Images[0][0], list->GetTabPicture(t - 1)->m_Images[0][0]) << t;
        }
    }

    // Closing the window closes the model.
    ASSERT_TRUE(Tap("DragLayoutClose"));
    Frames(1);
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(Model().m_Class, RIDE_LIST_CLOSED);
}

TEST_F(RideListWindow, TheInfoPopupOffersNineOrElevenColumnsAndSkipsProfitWithoutMoney) {
    struct Case {
        bool m_NoMoney;
        int m_Tab;
        int m_Entries;
        int m_Fourth;  // the column the fourth entry sets
    };
    const Case cases[] = {
        {false, 0, 11, RIDE_LIST_PROFIT},
        {true, 0, 9, RIDE_LIST_QUEUE_LENGTH},
        {false, 1, 4, RIDE_LIST_PROFIT},
        {true, 1, 3, -1},
    };
    PlayPark();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m_NoMoney ? "no money" : "money") + ", tab " + std::to_string(c.m_Tab));
        SetNoMoney(c.m_NoMoney);
        ASSERT_NE(Open(), nullptr);
        if (c.m_Tab != 0) {
            ASSERT_TRUE(Tap(("RideListTab" + std::to_string(c.m_Tab)).c_str()));
        }
        ASSERT_TRUE(Tap("RideListInfoType"));
        EXPECT_EQ(PopupEntries(INFO_TYPE), c.m_Entries);
        if (c.m_Fourth >= 0) {
            ASSERT_TRUE(Choose(INFO_TYPE, 3));
            EXPECT_EQ(Model().m_InfoColumn, c.m_Fourth);
            EXPECT_EQ(Label(LoListRide::SLOT_INFO_TYPE), LoListRide::ColumnKey(c.m_Fourth));
        }
        Layouts()->CloseLayoutsOfType(LAYOUT_TEXT_SELECTOR);
        Layouts()->CloseLayoutsOfType(LAYOUT_LIST_RIDE);
        Frames(1);
    }
}

TEST_F(RideListWindow, TheLastEntryWithoutMoneyIsTheAgeAndAnAnswerPastTheEntriesIsIgnored) {
    PlayPark(true);
    ::LoListRide* list = Open();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(Tap("RideListInfoType"));
    ASSERT_EQ(list->GetOfferedCount(), 9);
    ASSERT_TRUE(Choose(INFO_TYPE, 8));
    EXPECT_EQ(Model().m_InfoColumn, RIDE_LIST_AGE);

    // The selector names rows up to 63 whatever it showed: row 9 (running costs, had there been
    // money) changes nothing.
    ASSERT_TRUE(Tap("RideListInfoType"));
    GUIObject* stray = lo_box_spawn(GUITYPE_VIEW, 0);
    ASSERT_NE(stray, nullptr);
    stray->SetId((std::string(INFO_TYPE) + "TextSelector9").c_str());
    list->OnEvent(stray, GUI_EVENT_RELEASE);
    EXPECT_EQ(Model().m_InfoColumn, RIDE_LIST_AGE);
    stray->SetId((std::string(OPEN_CLOSE) + "TextSelector2").c_str());
    list->OnEvent(stray, GUI_EVENT_RELEASE);
    for (uint8_t r : m_Rides)
        EXPECT_EQ(R(r).m_Status, RIDE_STATUS_OPEN) << int(r);

    // Offered on the rides tab, answered on the shops tab: the fourth entry (queue length there)
    // would land as profit, which a park without money does not show.
    ASSERT_TRUE(Choose(INFO_TYPE, 0));
    ASSERT_TRUE(Tap("RideListInfoType"));
    list->OnEvent(list->GetTabs().m_Buttons[1], GUI_EVENT_RELEASE);
    ASSERT_EQ(list->GetCurrentTab(), 1);
    stray->SetId((std::string(INFO_TYPE) + "TextSelector3").c_str());
    list->OnEvent(stray, GUI_EVENT_RELEASE);
    EXPECT_EQ(Model().m_InfoColumn, RIDE_LIST_STATUS);
    lo_box_destroy(stray);
}

TEST_F(RideListWindow, AShopsTabDropsColumnsItLacks) {
    struct Case {
        bool m_NoMoney;
        int m_Column;
        int m_OnShops;
    };
    const Case cases[] = {
        {false, RIDE_LIST_QUEUE_TIME, RIDE_LIST_STATUS},
        {false, RIDE_LIST_PROFIT, RIDE_LIST_PROFIT},
        {true, RIDE_LIST_PROFIT, RIDE_LIST_SATISFACTION},
    };
    PlayPark();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m_NoMoney ? "no money, " : "money, ") + std::to_string(c.m_Column));
        SetNoMoney(c.m_NoMoney);
        ::LoListRide* list = Open();
        ASSERT_NE(list, nullptr);
        m_Session->SetRideListInfoType(c.m_Column);
        ASSERT_TRUE(Tap("RideListTab1"));
        EXPECT_EQ(list->GetCurrentTab(), 1);
        EXPECT_EQ(Model().m_Class, 1);
        EXPECT_EQ(Model().m_InfoColumn, c.m_OnShops);
        EXPECT_EQ(Label(LoListRide::SLOT_INFO_TYPE), LoListRide::ColumnKey(c.m_OnShops));
        EXPECT_EQ(Title(), "HUD_RIDE_SHOPS_AND_STALLS");
        EXPECT_EQ(list->GetRowCount(), RIDES - 1);
        for (int i = 0; i < list->GetRowCount(); ++i)
            EXPECT_EQ(RowOf(m_Stalls[size_t(i)]) >= 0, true) << i;
        EXPECT_EQ(list->GetTabs().m_Buttons[1]->GetToggleState(), false);
        EXPECT_EQ(list->GetTabs().m_Buttons[0]->GetToggleState(), true);
        Layouts()->CloseLayoutsOfType(LAYOUT_LIST_RIDE);
        Frames(1);
    }
    // The facilities: none built, an empty list.
    SetNoMoney(false);
    ::LoListRide* list = Open();
    ASSERT_TRUE(Tap("RideListTab2"));
    EXPECT_EQ(Title(), "HUD_RIDE_GUEST_FACILITIES");
    EXPECT_EQ(list->GetRowCount(), 0);
}

TEST_F(RideListWindow, CloseAllClosesOnlyTheCurrentTabsRidesAndOpenAllReopensThem) {
    PlayPark();
    ::LoListRide* list = Open();
    ASSERT_NE(list, nullptr);
    for (uint8_t s : m_Stalls)
        ASSERT_EQ(R(s).m_Status, RIDE_STATUS_OPEN);

    ASSERT_TRUE(Tap("RideListOpenCloseAll"));
    ASSERT_EQ(PopupEntries(OPEN_CLOSE), 2);
    ASSERT_TRUE(Choose(OPEN_CLOSE, 1));
    Frames(1);
    for (uint8_t r : m_Rides)
        EXPECT_EQ(R(r).m_Status, RIDE_STATUS_CLOSED) << int(r);
    ASSERT_EQ(list->GetRowCount(), RIDES);
    for (int i = 0; i < RIDES; ++i)
        EXPECT_EQ(list->GetRowValue(i)->GetText(), "closed") << i;
    for (uint8_t s : m_Stalls)
        EXPECT_EQ(R(s).m_Status, RIDE_STATUS_OPEN) << int(s);

    ASSERT_TRUE(Tap("RideListOpenCloseAll"));
    ASSERT_TRUE(Choose(OPEN_CLOSE, 0));
    Frames(1);
    for (uint8_t r : m_Rides)
        EXPECT_EQ(R(r).m_Status, RIDE_STATUS_OPEN) << int(r);
}

TEST_F(RideListWindow, TheStatusOfACrashedOrBrokenDownRideIsRedOnlyInTheStatusColumn) {
    PlayPark();
    R(m_Rides[1]).m_Lifecycle |= RIDE_LIFECYCLE_BROKEN_DOWN;
    R(m_Rides[3]).m_Lifecycle |= RIDE_LIFECYCLE_CRASHED;
    ::LoListRide* list = Open();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRowCount(), RIDES);
    for (size_t k = 0; k < m_Rides.size(); ++k) {
        const int row = RowOf(m_Rides[k]);
        ASSERT_GE(row, 0);
        const bool alert = k == 1 || k == 3;
        EXPECT_EQ(list->IsRowAlert(row), alert) << k;
        EXPECT_EQ(Red(list->GetRowValue(row)), alert) << k;
        if (k != 3) {  // an open ride whose train crashed still counts its riders
            EXPECT_EQ(list->GetRowValue(row)->GetText(), k == 1 ? "broken" : "riders") << k;
        }
        EXPECT_FALSE(Red(list->GetRowName(row))) << k;
    }

    ASSERT_TRUE(Tap("RideListInfoType"));
    ASSERT_TRUE(Choose(INFO_TYPE, RIDE_LIST_POPULARITY));
    ASSERT_EQ(Model().m_InfoColumn, RIDE_LIST_POPULARITY);
    for (int i = 0; i < list->GetRowCount(); ++i) {
        EXPECT_FALSE(list->IsRowAlert(i)) << i;
        EXPECT_FALSE(Red(list->GetRowValue(i))) << i;
    }
}

TEST_F(RideListWindow, ARowTapOpensThatRidesWindowAndRaisesItWhenOpen) {
    PlayPark();
    ::LoListRide* list = Open();
    ASSERT_NE(list, nullptr);
    const int ride = list->GetRowRide(2);
    ASSERT_GE(ride, 0);
    ASSERT_TRUE(Tap(RowId(2).c_str()));
    Frames(1);
    EXPECT_EQ(list->GetSelectedRide(), ride);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_INFO_RIDE), 1);
    auto* window = static_cast<::LoInfoRide*>(FindLayout(LAYOUT_INFO_RIDE));
    EXPECT_EQ(locator_index(window->GetLocator()), uint64_t(ride));

    // Again (the ride window now lies over the list): the open one is raised, no second one.
    Release(2);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_RIDE), 1);
    // Another row: its own window.
    Release(0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_RIDE), 2);
}

TEST_F(RideListWindow, SevenPinnedWindowsLetARowTapOpenNothing) {
    PlayPark();
    StubLayoutShape pinned;
    pinned.m_Window = true;
    pinned.m_HoldOnBack = true;
    Stub(LAYOUT_INFO_BANNER, pinned);
    for (int i = 0; i < HudLayoutManager::MAX_INFO_WINDOWS; ++i)
        ASSERT_NE(Layouts()->OpenLayout(LAYOUT_INFO_BANNER, false), nullptr);
    ::LoListRide* list = Open();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(Tap(RowId(0).c_str()));
    Frames(1);
    EXPECT_EQ(list->GetSelectedRide(), list->GetRowRide(0));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_RIDE), 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_BANNER), HudLayoutManager::MAX_INFO_WINDOWS);
    EXPECT_NE(List(), nullptr);
}

TEST_F(RideListWindow, SortFollowsTheColumnShownAndAValueChangeKeepsTheOrder) {
    PlayPark();
    Name({"a", "b", "c", "d", "e"});
    const uint8_t popularity[RIDES] = {10, 40, 20, 50, 30};
    for (int k = 0; k < RIDES; ++k)
        R(m_Rides[size_t(k)]).m_Popularity = popularity[k];
    ::LoListRide* list = Open();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(Tap("RideListInfoType"));
    ASSERT_TRUE(Choose(INFO_TYPE, RIDE_LIST_POPULARITY));
    // Shown, not yet sorted by it.
    EXPECT_EQ(Names(), std::vector<std::string>({"a", "b", "c", "d", "e"}));
    ASSERT_TRUE(Tap("RideListSort"));
    EXPECT_EQ(Model().m_SortKey, RIDE_LIST_POPULARITY);
    EXPECT_EQ(Names(), std::vector<std::string>({"d", "b", "e", "c", "a"}));

    // A window update for a changed value refreshes the row's text but not the order.
    const std::string before = list->GetRowValue(RowOf(m_Rides[0]))->GetText();
    R(m_Rides[0]).m_Popularity = 90;
    ride_list_on_window_update(m_Rides[0]);
    Frames(1);
    EXPECT_EQ(Names(), std::vector<std::string>({"d", "b", "e", "c", "a"}));
    EXPECT_NE(list->GetRowValue(RowOf(m_Rides[0]))->GetText(), before);
}

TEST_F(RideListWindow, TheRowsArePagedFromTwoAboveTheScrollRowAndEndAtTheLastRide) {
    constexpr int MANY = 20;
    PlayPark();
    // More rides than the map holds side by side: copies of the first ride's record in free
    // slots (the list reads only the records), the game paused.
    m_Session->SetPaused(true);
    for (int k = RIDES; k < MANY; ++k) {
        const uint8_t slot = ride_get_free_slot();
        ASSERT_NE(slot, RIDE_INDEX_NONE);
        g_GameState.m_Park.m_Rides[slot] = g_GameState.m_Park.m_Rides[m_Rides[0]];
    }
    ::LoListRide* list = Open();
    ASSERT_NE(list, nullptr);
    // Body 122: a list of 117, ten rows shown, a pool of 14.
    ASSERT_EQ(list->GetPoolSize(), 14);
    EXPECT_EQ(list->GetFirstRow(), 0);
    EXPECT_EQ(list->GetRowCount(), 14);
    GUIContentView* content = list->GetList()->GetContentView();
    ASSERT_NE(content, nullptr);
    // The content's offset and the rows' places are layout units.
    const float row = LoListRide::ROW_HEIGHT;
    struct Case {
        int m_ScrollRow;
        int m_First;
    };
    // Scroll row 4 pages from 2; the last scroll row (10) pulls the page back to end at 19.
    for (const Case& c : {Case{4, 2}, Case{10, MANY - 14}, Case{1, 0}}) {
        SCOPED_TRACE(c.m_ScrollRow);
        const MthVector2 at{0.0f, row * float(c.m_ScrollRow) + 1.0f};
        content->SetPosition(&at);
        Frames(1);
        EXPECT_EQ(list->GetFirstRow(), c.m_First);
        ASSERT_EQ(list->GetRowCount(), 14);
        EXPECT_EQ(Model().m_FirstRow, c.m_First);
        // Each row view sits at its list position in the content.
        MthVector2 p{0.0f, 0.0f};
        list->GetRow(0)->GetPosition(&p);
        EXPECT_NEAR(p.y, -(float(c.m_First) + 0.5f) * row, 0.5f);
    }

    // At the end when a ride is added: the list follows to the new end.
    float limits[4];
    content->GetLimits(limits);
    const MthVector2 end{0.0f, limits[3]};
    content->SetPosition(&end);
    Frames(1);
    const uint8_t slot = ride_get_free_slot();
    g_GameState.m_Park.m_Rides[slot] = g_GameState.m_Park.m_Rides[m_Rides[0]];
    ride_list_on_window_update(0xFFFF);
    Wait(3.0f);
    ASSERT_EQ(Model().m_Count, MANY + 1);
    content->GetLimits(limits);
    EXPECT_GT(limits[3], end.y);
    MthVector2 now{0.0f, 0.0f};
    content->GetPosition(&now);
    EXPECT_NEAR(now.y, limits[3], 1.0f) << "target " << content->GetTargetPos().y << " moving " << content->IsMoving();
    EXPECT_EQ(list->GetFirstRow() + list->GetRowCount(), MANY + 1);
}

TEST_F(RideListWindow, WithAPointerThePopupOpensOnThePressAndTheButtonStaysOnUntilTheAnswer) {
    PlayPark();
    PointerMode(true);
    ::LoListRide* list = Open();
    ASSERT_NE(list, nullptr);
    GUIObject* button = list->GetWidget(LoListRide::SLOT_INFO_TYPE);
    list->OnEvent(button, GUI_EVENT_PRESS);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 1) << "open before the release";
    EXPECT_TRUE(ListButtonLit(button)) << "kept on while the pop-up is open";
    list->OnEvent(button, GUI_EVENT_RELEASE);
    ASSERT_TRUE(Click((std::string(INFO_TYPE) + "TextSelector2").c_str()));
    Frames(1);
    EXPECT_EQ(Model().m_InfoColumn, RIDE_LIST_SATISFACTION);
    EXPECT_FALSE(ListButtonLit(button));
}
