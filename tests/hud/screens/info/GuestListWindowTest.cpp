// The guest list window in a played fixture park with guests called in: the filters it opens
// with and drops, the summary and its group taps, the count text, the paging of its row pool,
// the guest window a row opens, and the map flashing the list in front.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "game/core/game_tick.h"
#include "game/core/list_models.h"
#include "game/core/locator.h"
#include "game/core/window_update.h"
#include "game/map/park_map.h"
#include "game/peeps/peep_types.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFaceListView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "hud/AppManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/LoPopupSelector.h"
#include "hud/LoWarning.h"
#include "hud/screens/info/InfoWindowCommon.h"
#include "hud/screens/info/LoListGuest.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/HudHarness.h"
#include "tests/support/ParkTestSupport.h"
#include "tests/support/StubLayout.h"
#include "tests/support/TestParkBuilder.h"
#include "text_ids.h"

namespace guest_list_window_test {

constexpr int GUESTS = 100;
constexpr uint16_t HIGHLIGHT = 0x0200;

// What the guest window's open call was given, and the stub it stands in with.
Locator s_Opened{};
int s_Opens = 0;

HudLayout* record_guest_window(const HudLayoutArgs& args) {
    if (args.m_Locator == nullptr)
        return nullptr;
    s_Opened = *args.m_Locator;
    ++s_Opens;
    HudLayout* window = StubLayout::Create(args);
    if (window != nullptr && g_GameSession != nullptr)
        window->SetSubject(info_locator_subject(s_Opened));
    return window;
}

class GuestListWindow : public PlayedParkHarness {
protected:
    GuestListWindow() {
        StubMainBarsAndWindows({LAYOUT_LIST_STAFF, LAYOUT_INFO_VISITOR});
        HudLayoutRegistry::Unregister(LAYOUT_INFO_VISITOR);
        HudLayoutRegistry::Register(LAYOUT_INFO_VISITOR, HUD_OPEN_INFO_LAYOUT, &record_guest_window, "GuestWindow");
        s_Opened = Locator{};
        s_Opens = 0;
    }
    void TearDown() override {
        game_text_unload_language();
        game_tick_slots_restore();
        PlayedParkHarness::TearDown();
    }

    // The fixture park played (paused), texts that name their ids, and `guests` guests.
    void PlayPark(int guests = GUESTS) {
        test_park_clear();
        TestParkBuilder builder(m_Dir.Path());
        ASSERT_TRUE(builder.Build());
        m_Ride = builder.Park().m_Ride;
        StartPlayedPark(false);
        m_Session->SetPaused(true);
        park_test_load_texts({TEXT_PEEP_WALKING, TEXT_PEEP_QUEUING_FOR, TEXT_PEEP_ON_RIDE, TEXT_THOUGHT,
                              TEXT_THOUGHT + 10, TEXT_GUEST_LIST_TITLE_RIDE, TEXT_GUEST_LIST_TITLE_THOUGHTS});
        m_Guests.clear();
        for (int i = 0; i < guests; ++i) {
            SpriteRecord* guest = park_test_add_guest();
            ASSERT_NE(guest, nullptr) << i;
            for (PeepThought& t : P(guest).m_Thoughts)
                t = PeepThought{PEEP_THOUGHT_NONE, 255, 0, 0};
            m_Guests.push_back(guest);
        }
    }
    static Peep& P(SpriteRecord* s) { return *peep_of(s); }
    void OnRide(int i) {
        P(m_Guests[size_t(i)]).m_State = PEEP_STATE_ON_RIDE;
        P(m_Guests[size_t(i)]).m_CurrentRide = m_Ride;
    }
    void Queuing(int i) {
        P(m_Guests[size_t(i)]).m_State = PEEP_STATE_QUEUING;
        P(m_Guests[size_t(i)]).m_CurrentRide = m_Ride;
    }
    void ThinksOfRide(int i) { P(m_Guests[size_t(i)]).m_Thoughts[0] = PeepThought{0, m_Ride, 0, 0}; }

    // The window opened as the main bar opens it, or with a ride filter; then a frame.
    ::LoListGuest* Open() {
        Layouts()->OpenLayout(LAYOUT_LIST_GUEST, true);
        Frames(1);
        Gui()->RefreshAllLayouts(true);
        return Window();
    }
    ::LoListGuest* OpenFiltered(int type) {
        Layouts()->OpenLayoutWithTwoArgs(LAYOUT_LIST_GUEST, type, m_Ride, true);
        Frames(1);
        Gui()->RefreshAllLayouts(true);
        return Window();
    }
    ::LoListGuest* Window() const { return static_cast<::LoListGuest*>(FindLayout(LAYOUT_LIST_GUEST)); }
    const GuestListModel& Model() const { return *Window()->Model(); }
    std::string Title() const { return Window()->GetFrame().m_Title->GetText(); }
    std::string Count() const {
        GUIText* text = GUIText::FromObject(Window()->GetWidget(LoListGuest::SLOT_COUNT));
        return text != nullptr ? text->GetText() : std::string();
    }
    std::string InfoTypeLabel() const {
        GUIButtonBar* button = GUIButtonBar::FromObject(Window()->GetWidget(LoListGuest::SLOT_INFO_TYPE));
        return button != nullptr && button->GetLabel() != nullptr ? button->GetLabel()->GetText() : std::string();
    }
    static std::string TextOf(GUIText* text) { return text != nullptr ? text->GetText() : std::string(); }
    // The list positions the pool shows, in pool order.
    std::vector<int> Positions() const {
        std::vector<int> out;
        for (int i = 0; i < Window()->GetRowCount(); ++i)
            out.push_back(Window()->GetRow(i)->m_Position);
        return out;
    }
    // The list's content moved to show row `row` at the top; the pool follows at the next frame.
    void ScrollTo(float y) {
        GUIContentView* content = Window()->GetContent();
        ASSERT_NE(content, nullptr);
        const MthVector2 at{0.0f, y};
        content->SetPosition(&at);
        Frames(1);
        Gui()->RefreshAllLayouts(true);
    }
    float EndOfList() const {
        float limits[4];
        Window()->GetContent()->GetLimits(limits);
        return limits[3];
    }
    bool TapRow(const char* format, int index) {
        char id[48];
        std::snprintf(id, sizeof id, format, index);
        Gui()->RefreshAllLayouts(true);
        return Tap(id);
    }

    uint8_t m_Ride = 255;
    std::vector<SpriteRecord*> m_Guests;
};

TEST_F(GuestListWindow, OpensWithTheFilterItIsGivenAndThoughtsForRideThinkers) {
    PlayPark();
    for (int i = 0; i < 4; ++i)
        ThinksOfRide(i);
    for (int i = 10; i < 13; ++i)
        OnRide(i);
    for (int i = 20; i < 22; ++i)
        Queuing(i);
    const struct {
        int m_Type;
        int m_Listed;
        bool m_Thoughts;
    } cases[] = {
        {GUEST_FILTER_THINKING_OF_RIDE, 4, true}, {GUEST_FILTER_ON_RIDE, 3, false}, {GUEST_FILTER_QUEUING, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Type);
        ::LoListGuest* window = OpenFiltered(c.m_Type);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetCurrentTab(), LoListGuest::TAB_LIST);
        EXPECT_EQ(Model().m_FilterType, c.m_Type);
        EXPECT_EQ(Model().m_SummaryKind, c.m_Thoughts ? 1 : 0);
        EXPECT_EQ(Model().m_ListedCount, c.m_Listed);
        EXPECT_EQ(InfoTypeLabel().substr(0, 11), c.m_Thoughts ? "HUD_GUEST_T" : "HUD_GUEST_A") << InfoTypeLabel();
        // The title is a blank and the model's filter title; each row shows the model's line.
        EXPECT_EQ(Title(), " " + std::string(Model().m_FilterTitle));
        ASSERT_EQ(window->GetRowCount(), c.m_Listed);
        for (int i = 0; i < c.m_Listed; ++i) {
            const std::string line = TextOf(window->GetRow(i)->m_Value);
            EXPECT_EQ(line, Model().m_Rows[i].m_Text);
            const std::string expected = c.m_Thoughts ? "T" + std::to_string(TEXT_THOUGHT) : "";
            if (c.m_Thoughts) {
                EXPECT_EQ(line, expected);
            } else {
                EXPECT_NE(line, "T" + std::to_string(TEXT_THOUGHT));
            }
        }
        Layouts()->CloseLayoutsOfType(LAYOUT_LIST_GUEST);
        Frames(1);
    }
}

TEST_F(GuestListWindow, TappingTheListTabClearsTheFilter) {
    PlayPark();
    OnRide(5);
    ::LoListGuest* window = OpenFiltered(GUEST_FILTER_ON_RIDE);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Model().m_ListedCount, 1);
    EXPECT_EQ(Count(), "1 HUD_GUEST_GUEST");
    ASSERT_TRUE(Tap("GuestListTab0"));
    EXPECT_EQ(Model().m_FilterType, GUEST_FILTER_NONE);
    EXPECT_EQ(Model().m_ListedCount, GUESTS);
    EXPECT_EQ(Title(), "HUD_GUEST_ALL_GUESTS");
    EXPECT_EQ(Count(), "100 HUD_GUEST_GUESTS");
    EXPECT_EQ(Window()->GetCurrentTab(), LoListGuest::TAB_LIST);

    // Re-filtering an open list: type in the low byte, ride in the next.
    Window()->SelectTab(GUEST_FILTER_ON_RIDE | m_Ride << 8);
    EXPECT_EQ(Model().m_FilterType, GUEST_FILTER_ON_RIDE);
    EXPECT_EQ(Model().m_FilterValue, m_Ride);
    EXPECT_EQ(Model().m_ListedCount, 1);
}

TEST_F(GuestListWindow, CancelModesListsTheGuestsThinkingOneThought) {
    PlayPark();
    for (int i : {3, 30, 60})
        P(m_Guests[size_t(i)]).m_Thoughts[0] = PeepThought{10, 255, 0, 0};
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Tap("GuestListTab1"));
    // As the recent-messages window shows a thought: back on tab 0 with the thinking prefix.
    Window()->CancelModes(10);
    ::LoListGuest* window = Window();
    EXPECT_EQ(window->GetCurrentTab(), LoListGuest::TAB_LIST);
    EXPECT_EQ(Model().m_FilterType, GUEST_FILTER_THOUGHT);
    EXPECT_EQ(Model().m_SummaryKind, 1);
    EXPECT_EQ(Model().m_ListedCount, 3);
    EXPECT_EQ(Title(), " HUD_GUEST_THINKING " + std::string(Model().m_FilterTitle));
    ASSERT_EQ(window->GetRowCount(), 3);
    EXPECT_EQ(window->GetRow(0)->m_Item, m_Guests[3]->m_Index);
    EXPECT_EQ(TextOf(window->GetRow(0)->m_Value), "T" + std::to_string(TEXT_THOUGHT + 10));
    // A thought past the table lists nobody and shows no rows.
    window->CancelModes(100000);
    EXPECT_EQ(Model().m_ListedCount, 0);
    EXPECT_EQ(Window()->GetRowCount(), 0);
    EXPECT_EQ(Count(), "0 HUD_GUEST_GUESTS");
}

TEST_F(GuestListWindow, AGroupTapListsThatGroupOnTheListTab) {
    PlayPark();
    for (int i = 0; i < 30; ++i)
        Queuing(i);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Tap("GuestListTab1"));
    ::LoListGuest* window = Window();
    ASSERT_EQ(window->GetCurrentTab(), LoListGuest::TAB_SUMMARY);
    EXPECT_EQ(window->GetRowHeight(), LoListGuest::SUMMARY_ROW_HEIGHT);
    EXPECT_EQ(Title(), "HUD_GUEST_ALL_GUESTS_SUMMARIZED");
    EXPECT_EQ(Model().m_ViewMode, 1);
    ASSERT_EQ(Model().m_GroupCount, 2);
    ASSERT_EQ(window->GetRowCount(), 2);
    // Largest first: the 70 walkers show 39 of their 64 stored faces, then the 30 in the queue.
    const GuestListGroup& walkers = Model().m_Groups[Model().m_GroupOrder[0]];
    ASSERT_EQ(walkers.m_GuestCount, 70);
    ASSERT_EQ(walkers.m_FacesStored, 64);
    EXPECT_EQ(TextOf(window->GetRow(0)->m_Value), "(70)");
    EXPECT_EQ(TextOf(window->GetRow(1)->m_Value), "(30)");
    EXPECT_EQ(TextOf(window->GetRow(0)->m_Desc), walkers.m_Name);
    ASSERT_NE(window->GetRow(0)->m_Faces, nullptr);
    EXPECT_EQ(window->GetRow(0)->m_Faces->GetFaceCount(), LoListGuest::SHOWN_FACES);
    EXPECT_EQ(window->GetRow(1)->m_Faces->GetFaceCount(), 30);
    EXPECT_EQ(window->GetRow(0)->m_Faces->GetFace(0), LoListGuest::FACE_REGION + walkers.m_Faces[0]);
    // A face the sheet lacks is drawn as the unknown face.
    const_cast<GuestListModel&>(Model()).m_Groups[Model().m_GroupOrder[1]].m_Faces[0] = 200;
    window->Refresh();
    EXPECT_EQ(Window()->GetRow(1)->m_Faces->GetFace(0), LoListGuest::UNKNOWN_FACE_REGION);

    // The queue's group: tab 0 with a blank, the prefix and the group's name as the title.
    const std::string queue = Model().m_Groups[Model().m_GroupOrder[1]].m_Name;
    ASSERT_FALSE(queue.empty());
    ASSERT_TRUE(TapRow("GuestListAllView%d", 1));
    window = Window();
    EXPECT_EQ(window->GetCurrentTab(), LoListGuest::TAB_LIST);
    EXPECT_EQ(Title(), " HUD_GUEST_GUESTS_C " + queue);
    EXPECT_EQ(Model().m_FilterType, GUEST_FILTER_STATUS);
    EXPECT_EQ(Model().m_ListedCount, 30);
    EXPECT_EQ(Count(), "30 HUD_GUEST_GUESTS");
    EXPECT_EQ(Model().m_ViewMode, 0);
}

TEST_F(GuestListWindow, TheCountHasTheSingularKeyAndThousandsSeparators) {
    const struct {
        int m_Guests;
        const char* m_Shown;
    } cases[] = {{1, "1 HUD_GUEST_GUEST"}, {12345, "12,345 HUD_GUEST_GUESTS"}, {0, "0 HUD_GUEST_GUESTS"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Guests);
        PlayPark(c.m_Guests);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(Count(), c.m_Shown);
        EXPECT_EQ(Window()->GetRowCount(), c.m_Guests < LoListGuest::LIST_POOL ? c.m_Guests : LoListGuest::LIST_POOL);
        // The tab buttons read picture records of their own kind, never the model's object records.
        for (int tab = 0; tab < LoListGuest::TAB_COUNT; ++tab) {
            GUIButtonBasaltDraw* button = Window()->GetTabs().m_Buttons[tab];
            ASSERT_NE(button, nullptr);
            const auto entry = reinterpret_cast<uintptr_t>(button->GetObject());
            const auto model = reinterpret_cast<uintptr_t>(Window()->Model());
            ASSERT_NE(entry, 0u);
            EXPECT_TRUE(entry + sizeof(SpritePreviewRecord) <= model || entry >= model + sizeof(GuestListModel));
        }
        Layouts()->CloseLayoutsOfType(LAYOUT_LIST_GUEST);
        Frames(1);
    }
}

TEST_F(GuestListWindow, ThePoolPagesFromTwoRowsAboveTheScrollRowAndStopsAtTheEnd) {
    PlayPark();
    ::LoListGuest* window = Open();
    ASSERT_NE(window, nullptr);
    std::vector<int> expected;
    for (int p = 0; p < LoListGuest::LIST_POOL; ++p)
        expected.push_back(p);
    EXPECT_EQ(Positions(), expected);

    ScrollTo(10.0f * LoListGuest::LIST_ROW_HEIGHT + 3.0f);
    EXPECT_EQ(window->GetScrollRow(), 10);
    expected.clear();
    for (int p = 8; p <= 19; ++p)
        expected.push_back(p);
    EXPECT_EQ(Positions(), expected);
    // Each row shows the guest the model lists at its position.
    for (int i = 0; i < window->GetRowCount(); ++i)
        EXPECT_EQ(window->GetRow(i)->m_Item, Model().m_Listed[8 + i]) << i;
    GUIObject* row = Widget("GuestListView0");
    ASSERT_NE(row, nullptr);
    MthVector2 at{0.0f, 0.0f};
    row->GetPosition(&at);
    EXPECT_FLOAT_EQ(at.y, -8.0f * LoListGuest::LIST_ROW_HEIGHT - LoListGuest::LIST_ROW_HEIGHT / 2.0f);

    // At the end the page is pulled back to end at the last guest.
    ScrollTo(EndOfList());
    ASSERT_EQ(window->GetRowCount(), LoListGuest::LIST_POOL);
    EXPECT_EQ(window->GetRow(0)->m_Position, GUESTS - LoListGuest::LIST_POOL);
    EXPECT_EQ(window->GetRow(LoListGuest::LIST_POOL - 1)->m_Position, GUESTS - 1);
    EXPECT_EQ(window->GetRow(LoListGuest::LIST_POOL - 1)->m_Item, m_Guests.back()->m_Index);
}

// With the pointer over the list the keys a desktop list takes move through it, and neither
// scroll nor zoom the park behind; over the park they are its keys again.
TEST_F(GuestListWindow, WithThePointerOverTheListItsKeysMoveThroughIt) {
    PlayPark();
    PointerMode(true);
    ::LoListGuest* window = Open();
    ASSERT_NE(window, nullptr);
    GUIContentView* content = window->GetContent();
    ASSERT_NE(content, nullptr);
    const MthVector2 over = Centre(content->GetParent());
    MoveMouse(over.x, over.y);
    Frames(1);
    const auto top = [&] {
        MthVector2 at{0.0f, 0.0f};
        content->GetPosition(&at);
        return at.y;
    };
    const auto park = [&] {
        int32_t x = 0, y = 0;
        Interface().GetViewCentre(0, &x, &y, nullptr);
        return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(m_Session->GetViewZoomScale(0));
    };
    const std::string parkBefore = park();
    const float row = LoListGuest::LIST_ROW_HEIGHT, end = EndOfList();
    const struct {
        int m_Key;
        float m_Top;  // -1: further down than before, short of the end
    } steps[] = {{40, row}, {40, 2.0f * row}, {38, row},  {34, -1.0f}, {35, end},
                 {40, end}, {36, 0.0f},       {38, 0.0f}, {34, -1.0f}, {33, 0.0f}};
    float last = top();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.m_Key);
        KeyCode(step.m_Key);
        if (step.m_Top >= 0.0f) {
            EXPECT_FLOAT_EQ(top(), step.m_Top);
        } else {
            EXPECT_GT(top(), last + 2.0f * row) << "a page is more than two rows";
            EXPECT_LT(top(), end);
        }
        last = top();
        EXPECT_EQ(park(), parkBefore);
    }
    // Held, Down repeats after half a second; the park's arrows rest meanwhile.
    Engine()->KeyPressed(40, 0);
    Frames(1);
    Wait(1.0f);
    Engine()->KeyReleased(40, 0);
    Frames(1);
    EXPECT_GE(top(), 4.0f * row);
    EXPECT_EQ(park(), parkBefore);
    // Over the park the same keys scroll and zoom it, and the list stays.
    const float kept = top();
    MthVector2 away{0.0f, 0.0f};
    for (const float x : {0.2f, 0.5f, 0.8f})
        for (const float y : {0.3f, 0.5f, 0.7f})
            if (away.x == 0.0f && !Layouts()->IsPointOverLayout(MthVector2{x * SCREEN_WIDTH, y * SCREEN_HEIGHT}))
                away = MthVector2{x * SCREEN_WIDTH, y * SCREEN_HEIGHT};
    ASSERT_NE(away.x, 0.0f) << "no place over the park alone";
    MoveMouse(away.x, away.y);
    Frames(1);
    Engine()->KeyPressed(40, 0);
    Frames(3);
    Engine()->KeyReleased(40, 0);
    KeyCode(34);
    EXPECT_NE(park(), parkBefore);
    EXPECT_FLOAT_EQ(top(), kept);
}

TEST_F(GuestListWindow, AtTheEndTheListFollowsANewEnd) {
    PlayPark();
    ::LoListGuest* window = Open();
    ASSERT_NE(window, nullptr);
    // Two rows short of the end (more than 16 units): a new guest leaves the view where it is.
    const float shortOfEnd = EndOfList() - 2.0f * LoListGuest::LIST_ROW_HEIGHT;
    ScrollTo(shortOfEnd);
    m_Guests.push_back(park_test_add_guest());
    apply_window_update(WINDOW_UPDATE_GUEST_LIST, 0xFFFF);
    Wait(1.0f);
    EXPECT_EQ(Count(), "101 HUD_GUEST_GUESTS");
    MthVector2 kept{0.0f, 0.0f};
    window->GetContent()->GetPosition(&kept);
    EXPECT_FLOAT_EQ(kept.y, shortOfEnd);

    ScrollTo(EndOfList());
    const float end = EndOfList();
    for (int i = 0; i < 4; ++i)
        m_Guests.push_back(park_test_add_guest());
    apply_window_update(WINDOW_UPDATE_GUEST_LIST, 0xFFFF);
    Wait(1.0f);
    EXPECT_EQ(Count(), "105 HUD_GUEST_GUESTS");
    EXPECT_FLOAT_EQ(EndOfList(), end + 4.0f * LoListGuest::LIST_ROW_HEIGHT);
    MthVector2 at{0.0f, 0.0f};
    window->GetContent()->GetPosition(&at);
    EXPECT_NEAR(at.y, EndOfList(), 1.0f);
    ASSERT_GT(window->GetRowCount(), 0);
    EXPECT_EQ(window->GetRow(window->GetRowCount() - 1)->m_Position, GUESTS + 4);
}

TEST_F(GuestListWindow, ARowTapOpensOrRaisesTheGuestWindowUnlessSevenArePinned) {
    PlayPark();
    ASSERT_NE(Open(), nullptr);
    const int sprite = Window()->GetRow(2)->m_Item;
    ASSERT_TRUE(TapRow("GuestListView%d", 2));
    ASSERT_EQ(s_Opens, 1);
    const Locator expected = m_Session->LocatorFromTypeAndIndex(LOCATOR_INFO_PERSON, uint32_t(sprite)).m_Locator;
    EXPECT_EQ(s_Opened.m_Id, expected.m_Id);
    EXPECT_EQ(locator_kind(s_Opened), LOCATOR_KIND_PERSON);
    EXPECT_EQ(locator_index(s_Opened), uint64_t(sprite));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 1);
    EXPECT_EQ(Window()->GetSelected(), 2);
    // Again: the open one is raised, nothing new opens.
    ASSERT_TRUE(TapRow("GuestListView%d", 2));
    EXPECT_EQ(s_Opens, 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 1);
    Layouts()->CloseLayoutsOfType(LAYOUT_INFO_VISITOR);
    Frames(1);

    // A guest that is gone by the time of the tap (its slot no longer a person) opens nothing.
    SpriteRecord* gone = sprite_get(Window()->GetRow(4)->m_Item);
    const uint8_t kind = gone->m_Kind;
    gone->m_Kind = SPRITE_KIND_LITTER;
    ASSERT_TRUE(TapRow("GuestListView%d", 4));
    gone->m_Kind = kind;
    EXPECT_EQ(s_Opens, 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 0);

    // Seven information windows that will not close: the tap opens nothing.
    StubLayoutShape pinned;
    pinned.m_Window = true;
    pinned.m_HoldOnBack = true;
    Stub(LAYOUT_INFO_BANNER, pinned);
    for (int i = 0; i < 7; ++i)
        ASSERT_NE(Layouts()->OpenLayout(LAYOUT_INFO_BANNER, false), nullptr);
    Frames(1);
    ASSERT_TRUE(TapRow("GuestListView%d", 3));
    EXPECT_EQ(s_Opens, 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_BANNER), 7);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_LIST_GUEST), 1);
}

TEST_F(GuestListWindow, ARowTapOpensTheGameGuestWindowOnThatGuest) {
    PlayPark();
    // The registered guest window in place of the recording stub.
    UseRegisteredScreen(LAYOUT_INFO_VISITOR);
    ASSERT_NE(HudLayoutRegistry::Find(LAYOUT_INFO_VISITOR), nullptr);
    ASSERT_NE(Open(), nullptr);
    const int sprite = Window()->GetRow(1)->m_Item;
    ASSERT_TRUE(TapRow("GuestListView%d", 1));
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 1);
    const Locator locator = m_Session->LocatorFromTypeAndIndex(LOCATOR_INFO_PERSON, uint32_t(sprite)).m_Locator;
    EXPECT_EQ(FindLayout(LAYOUT_INFO_VISITOR)->GetSubject(), info_locator_subject(locator));
    ASSERT_TRUE(TapRow("GuestListView%d", 1));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 1);
}

TEST_F(GuestListWindow, WithAPointerThePopupOpensOnThePress) {
    PlayPark();
    PointerMode(true);
    ASSERT_NE(Open(), nullptr);
    GUIObject* button = Window()->GetWidget(LoListGuest::SLOT_INFO_TYPE);
    ASSERT_NE(button, nullptr);
    const MthVector2 at = Centre(button);
    const int touch = MousePressHold(at);
    ASSERT_GE(touch, 0);
    auto* selector = dynamic_cast<LoPopupSelector*>(FindLayout(LAYOUT_TEXT_SELECTOR));
    ASSERT_NE(selector, nullptr) << "opened by the press";
    EXPECT_TRUE(selector->IsDragSelect());
    EXPECT_TRUE(ListButtonLit(button)) << "kept lit while the list is held open";
    // Let go off the list and off the button: dismissed, the kind kept, the button unlit.
    MouseDragRelease(touch, MthVector2{4.0f, 4.0f});
    Frames(4);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 0);
    EXPECT_EQ(Model().m_SummaryKind, 0);
    EXPECT_FALSE(ListButtonLit(button));

    // A pointer resting over a row holds nothing: the list still follows the park.
    const MthVector2 over = Centre(Widget("GuestListView1"));
    MoveMouse(over.x, over.y);
    Frames(2);
    EXPECT_FALSE(Window()->IsRowBusy());
    m_Guests.push_back(park_test_add_guest());
    apply_window_update(WINDOW_UPDATE_GUEST_LIST, 0xFFFF);
    Frames(2);
    EXPECT_EQ(Count(), "101 HUD_GUEST_GUESTS");
}

TEST_F(GuestListWindow, TheSummaryKindPopupTakesOnlyItsTwoEntries) {
    PlayPark();
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Tap("GuestListInfoType"));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 1);
    ASSERT_TRUE(Choose("GuestListGuestsSearchType0", 1));
    EXPECT_EQ(Model().m_SummaryKind, 1);
    EXPECT_EQ(InfoTypeLabel().substr(0, 11), "HUD_GUEST_T");
    // An answer for an entry the pop-up never offered changes nothing.
    GUIObject* stray = lo_box_spawn(GUITYPE_VIEW, 1);
    ASSERT_NE(stray, nullptr);
    for (int n : {2, 5, 63}) {
        char name[64];
        std::snprintf(name, sizeof name, "GuestListGuestsSearchType0TextSelector%d", n);
        stray->SetId(name);
        Window()->OnEvent(stray, GUI_EVENT_RELEASE);
        EXPECT_EQ(Model().m_SummaryKind, 1) << n;
    }
    stray->SetId("GuestListGuestsSearchType0TextSelector0");
    Window()->OnEvent(stray, GUI_EVENT_RELEASE);
    EXPECT_EQ(Model().m_SummaryKind, 0);
    EXPECT_EQ(InfoTypeLabel().substr(0, 11), "HUD_GUEST_A");
    lo_box_destroy(stray);
}

TEST_F(GuestListWindow, TheMapFlashesThePeopleOfTheListInFront) {
    PlayPark();
    SpriteRecord* staff = park_test_add_staff(0);
    ASSERT_NE(staff, nullptr);
    SpriteRecord* guest = m_Guests[0];
    sprite_move(guest, 40 * 32 + 16, 40 * 32 + 16, 0);
    sprite_move(staff, 60 * 32 + 16, 40 * 32 + 16, 0);
    OnRide(0);
    staff->m_Flags |= HIGHLIGHT;  // what the staff list does for its listed staff
    std::vector<uint8_t> picture(PARK_MAP_SIZE * PARK_MAP_SIZE, 0);
    auto at = [&](const SpriteRecord* s) {
        const int column = (s->m_Y >> 5) - (s->m_X >> 5) + 255;
        const int row = (s->m_Y >> 5) + (s->m_X >> 5);
        return int(picture[size_t(row * PARK_MAP_SIZE + column)]);
    };
    // The fixture runs no game mode: after each frame (whose layout update reports the list in
    // front) the game's own frame step moves the reported bits into the shown ones; it runs no
    // simulation here.
    game_tick_slots() = GameTickSlots{};
    game_tick_reset();
    auto draw = [&] {
        ASSERT_EQ(game_frame_tick(0.025f), 1);
        picture.assign(picture.size(), 0);
        park_map_draw_peeps(picture.data());
    };
    ASSERT_NE(OpenFiltered(GUEST_FILTER_ON_RIDE), nullptr);
    ASSERT_NE(guest->m_Flags & HIGHLIGHT, 0);
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        draw();
        EXPECT_TRUE(at(guest) == PARK_MAP_DOT_GUEST || at(guest) == PARK_MAP_DOT_HIGHLIGHT_OFF) << at(guest);
        EXPECT_EQ(at(staff), PARK_MAP_DOT_PERSON);
    }
    // The staff list in front of it: its staff flash, the guests do not.
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_LIST_STAFF, false), nullptr);
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        draw();
        EXPECT_EQ(at(guest), PARK_MAP_DOT_PERSON);
        EXPECT_TRUE(at(staff) == PARK_MAP_DOT_STAFF || at(staff) == PARK_MAP_DOT_HIGHLIGHT_OFF) << at(staff);
    }
    // The guest list raised again; closed, it leaves nobody flashing.
    Window()->BringToFront();
    Frames(2);
    draw();
    EXPECT_NE(at(guest), PARK_MAP_DOT_PERSON);
    Layouts()->CloseLayoutsOfType(LAYOUT_LIST_GUEST);
    Layouts()->CloseLayoutsOfType(LAYOUT_LIST_STAFF);
    Frames(2);
    EXPECT_EQ(guest->m_Flags & HIGHLIGHT, 0);
    draw();
    EXPECT_EQ(at(guest), PARK_MAP_DOT_PERSON);
}

// A desktop window resized across the double scale: the screen's pixels and its content scale
// change together (two pixels to a point, then one), and the HUD lays itself out again.
TEST_F(GuestListWindow, ResizedAcrossTheDoubleScaleTheListKeepsItsPlace) {
    PlayPark();
    ::LoListGuest* window = Open();
    ASSERT_NE(window, nullptr);
    ScrollTo(10.0f * LoListGuest::LIST_ROW_HEIGHT + 3.0f);
    ASSERT_EQ(window->GetScrollRow(), 10);
    const std::vector<int> shown = Positions();
    MthVector2 scrolled{0.0f, 0.0f};
    window->GetContent()->GetPosition(&scrolled);
    HelixEngineConfig& config = Engine()->GetConfig();
    const int width = config.m_ScreenWidth, height = config.m_ScreenHeight;
    const float unitScale = Engine()->GetUIScale();
    for (float c : {2.0f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << "content scale " << c);
        config.m_ContentScale = c;
        config.m_ScreenWidth = int(float(width) * c);
        config.m_ScreenHeight = int(float(height) * c);
        App()->OnViewLayoutChanged(4);
        Frames(2);
        Gui()->RefreshAllLayouts(true);
        EXPECT_EQ(Engine()->GetUIScale(), unitScale * c);
        EXPECT_EQ(Hud()->GetScreenWidth(), config.m_ScreenWidth);
        ASSERT_EQ(Window(), window);
        // The list shows the rows it showed, scrolled as far in its own units.
        EXPECT_EQ(window->GetScrollRow(), 10);
        EXPECT_EQ(Positions(), shown);
        MthVector2 at{0.0f, 0.0f};
        window->GetContent()->GetPosition(&at);
        EXPECT_FLOAT_EQ(at.y, scrolled.y);
    }
}

}  // namespace guest_list_window_test
