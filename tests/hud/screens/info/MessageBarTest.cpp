// The message bar in a played fixture park: its buttons by message kind, what they open under
// the seven-window rule, its size, the tap that archives the item, and the news-read notice.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/HelixEngine.h"
#include "game/core/hud_bridge.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/screens/info/LoInfoPark.h"
#include "hud/screens/info/LoMessage.h"
#include "tests/hud/screens/info/MessageHarness.h"

namespace {

class MessageBar : public MessageHarness {
protected:
    ::LoMessage* Show(const NewsDisplayRecord& record) {
        Hud()->ShowMessage(record);
        Frames(1);
        return Bar();
    }
    ::LoMessage* Bar() const { return static_cast<::LoMessage*>(FindLayout(LAYOUT_MESSAGE)); }
    // The button's centre left of the bar's right edge, in UI units.
    float FromRight(GUIObject* button) const {
        MthVector2 min{0, 0}, max{0, 0};
        Bar()->GetBar()->GetClipBounds(&min, &max);
        return (max.x - Centre(button).x) / Engine()->GetUIScale();
    }
    void CloseAll() {
        HudGame::CloseWindows();
        Frames(1);
    }
};

TEST_F(MessageBar, ButtonsFollowTheKindTable) {
    PlayPark();
    // Pictures and backings are UI sheet frames; -1: no such button.
    const struct Case {
        const char* m_Name;
        NewsDisplayRecord m_Record;
        int m_ShowInfoPicture;
        int m_ShowInfoBacking;
        int m_LocateBacking;  // the locate button's picture is frame 60
    } cases[] = {
        {"ride", Message(1, 4), 47, 6, 8},
        {"guest", Message(2, 40), 47, 6, 8},
        {"person without show info",
         [] {
             NewsDisplayRecord r = Message(3, 41);
             r.m_SubjectFlag = 0;
             return r;
         }(),
         -1, -1, 1},
        {"finance", Message(4, 2), 50, 1, -1},
        {"map position", Message(5, 20 | 30 << 16), -1, -1, 1},
        {"research ride", Message(6, 0x10203), 104, 1, -1},
        {"research scenery", Message(6, 9), 64, 1, -1},
        {"thoughts", Message(7, 3), 77, 1, -1},
        {"award", Message(8, 1), 177, 1, -1},
        {"rating", Message(9, 0), 38, 1, -1},
        {"new level", Message(10, 255), -1, -1, -1},
        {"read finance", Read(Message(4, 2)), -1, -1, -1},
        {"read ride", Read(Message(1, 4)), -1, -1, -1},
    };
    const float s = Engine()->GetUIScale();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        ::LoMessage* bar = Show(c.m_Record);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->GetBar(), nullptr);
        EXPECT_FLOAT_EQ(bar->GetBar()->GetWidth(), SCREEN_WIDTH / s - 212.0f);
        EXPECT_FLOAT_EQ(bar->GetBar()->GetHeight(), 24.0f);
        const MessageButtons& b = bar->GetButtons();
        auto shown = [](GUIButton* button) { return button != nullptr && button->GetCanDraw(); };
        auto frames = [](GUIButton* button) {
            const auto* normal = static_cast<GUIButtonIcon*>(button)->GetRecord(GUI_BUTTON_STATE_NORMAL);
            return normal != nullptr ? std::pair{normal->m_Region, normal->m_BackRegion} : std::pair{-2, -2};
        };
        ASSERT_EQ(shown(b.m_ShowInfo), c.m_ShowInfoPicture >= 0);
        ASSERT_EQ(shown(b.m_Locate), c.m_LocateBacking >= 0);
        if (shown(b.m_ShowInfo)) {
            EXPECT_STREQ(b.m_ShowInfo->GetId(), "MessageShowInfo");
            EXPECT_EQ(frames(b.m_ShowInfo), std::pair(c.m_ShowInfoPicture, c.m_ShowInfoBacking));
            EXPECT_NEAR(FromRight(b.m_ShowInfo), shown(b.m_Locate) ? 32.0f : 12.0f, 0.5f);
        }
        if (shown(b.m_Locate)) {
            EXPECT_STREQ(b.m_Locate->GetId(), "InfoLocate");
            EXPECT_EQ(frames(b.m_Locate), std::pair(60, c.m_LocateBacking));
            EXPECT_NEAR(FromRight(b.m_Locate), 12.0f, 0.5f);
        }
        // The text keeps clear of the buttons (a read message's hidden ones too).
        const float buttons = 20.0f * float(int(b.m_ShowInfo != nullptr) + int(b.m_Locate != nullptr));
        EXPECT_FLOAT_EQ(bar->GetText()->GetMaxWidth(), (SCREEN_WIDTH / s - 212.0f - 8.0f - buttons) * s);
        EXPECT_EQ(bar->GetText()->GetText(), "News of the park");
    }
}

// With a pointer the bar keeps a usable width on a narrow screen: between the bottom bars
// where they leave it 160, else above them across the screen (it reached under them).
TEST_F(MessageBar, InPointerModeTheBarIsAtLeast160Wide) {
    PlayPark();
    PointerMode(true);
    const struct {
        int m_Pixels;
        float m_Width;
        bool m_Raised;
    } cases[] = {
        {760, 168.0f, false},  // 380 units: 168 after the margin
        {600, 284.0f, true},   // 300 units: 88 after the margin; the screen less 8 a side
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Pixels);
        Engine()->GetConfig().m_ScreenWidth = c.m_Pixels;
        ::LoMessage* bar = Show(Message(4, 0));
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->GetBar()->GetWidth(), c.m_Width);
        MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
        bar->GetBar()->GetClipBounds(&min, &max);
        const float bottom = min.y / Engine()->GetUIScale();
        // The bottom bars reach 28 up.
        if (c.m_Raised)
            EXPECT_GE(bottom, 28.0f);
        else
            EXPECT_LT(bottom, 28.0f);
        CloseAll();
    }
    Engine()->GetConfig().m_ScreenWidth = SCREEN_WIDTH;
}

TEST_F(MessageBar, ShowInfoOpensOrRaisesWhatTheMessageIsAbout) {
    PlayPark();
    // Kinds 1 and 2: the subject's window opens, then is raised instead of doubled.
    const struct {
        uint8_t m_Kind;
        int m_Type;
    } subjects[] = {{1, LAYOUT_INFO_RIDE}, {2, LAYOUT_INFO_VISITOR}};
    for (const auto& [kind, type] : subjects) {
        SCOPED_TRACE(int(kind));
        const NewsDisplayRecord message = Message(kind, 6);
        Show(message);
        ASSERT_TRUE(Tap("MessageShowInfo"));
        EXPECT_EQ(CountLayoutsOfType(type), 1);
        StubLayout* window = LastStub(type);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->m_Form, uint32_t(HUD_OPEN_INFO_LAYOUT));
        window->SetSubject(message.m_Locator.m_Id);
        ASSERT_TRUE(Tap("MessageShowInfo"));
        EXPECT_EQ(CountLayoutsOfType(type), 1);
        CloseAll();
    }

    // Finance: the subject's tab, a subject outside 0..5 tab 0; an open window gets the tab.
    Show(Message(4, 3));
    ASSERT_TRUE(Tap("MessageShowInfo"));
    Show(Message(4, 9));
    ASSERT_TRUE(Tap("MessageShowInfo"));
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_FINANCE), 1);
    EXPECT_EQ(LastStub(LAYOUT_FINANCE)->m_Tabs, (std::vector<int>{3, 0}));
    CloseAll();

    // Guest thoughts: the guest list filtered by the thought.
    Show(Message(7, 12));
    ASSERT_TRUE(Tap("MessageShowInfo"));
    ASSERT_NE(LastStub(LAYOUT_LIST_GUEST), nullptr);
    EXPECT_EQ(LastStub(LAYOUT_LIST_GUEST)->m_CancelModes, std::vector<int>{12});
    CloseAll();

    // Award and rating: the park window on tab 6, then the open one on tab 1.
    Show(Message(8, 0));
    ASSERT_TRUE(Tap("MessageShowInfo"));
    Frames(1);
    auto* park = static_cast<::LoInfoPark*>(FindLayout(LAYOUT_INFO_PARK));
    ASSERT_NE(park, nullptr);
    EXPECT_EQ(park->GetCurrentTab(), 6);
    Show(Message(9, 0));
    ASSERT_TRUE(Tap("MessageShowInfo"));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_PARK), 1);
    EXPECT_EQ(park->GetCurrentTab(), 1);
}

TEST_F(MessageBar, ResearchOpensItsSelectorOnlyWhenTheSelectorExists) {
    PlayPark();
    // A build without a scenery selector: a line, and no tool left running with nothing to
    // end it.
    HudLayoutRegistry::Unregister(LAYOUT_SCENERY_SELECTOR);
    Show(Message(6, 9));
    ASSERT_TRUE(Tap("MessageShowInfo"));
    EXPECT_TRUE(Logs().Contains("no scenery selector"));
    EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_NONE);

    StubLayoutShape window;
    window.m_Window = true;
    Stub(LAYOUT_SCENERY_SELECTOR, window);
    Stub(LAYOUT_RIDE_SELECTOR, window);
    ASSERT_TRUE(Tap("MessageShowInfo"));
    EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_SCENERY);
    ASSERT_NE(LastStub(LAYOUT_SCENERY_SELECTOR), nullptr);
    EXPECT_EQ(LastStub(LAYOUT_SCENERY_SELECTOR)->m_Tabs, std::vector<int>{9});

    // A ride item: the ride tool replaces the scenery tool; the selector gets both bytes.
    Show(Message(6, 0x11203));
    ASSERT_TRUE(Tap("MessageShowInfo"));
    EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_RIDE);
    ASSERT_NE(LastStub(LAYOUT_RIDE_SELECTOR), nullptr);
    EXPECT_EQ(LastStub(LAYOUT_RIDE_SELECTOR)->m_Tabs, std::vector<int>{0x1203});
}

TEST_F(MessageBar, SevenPinnedWindowsLeaveNoRoomAndShowInfoOpensNothing) {
    PlayPark();
    StubLayoutShape pinned;
    pinned.m_Window = true;
    pinned.m_HoldOnBack = true;
    Stub(LAYOUT_MAP, pinned);
    for (int i = 0; i < HudLayoutManager::MAX_INFO_WINDOWS; ++i)
        ASSERT_NE(Layouts()->OpenLayout(LAYOUT_MAP, false), nullptr);
    Frames(1);
    for (const NewsDisplayRecord& message : {Message(1, 6), Message(4, 1), Message(7, 2), Message(9, 0)}) {
        SCOPED_TRACE(int(message.m_Type));
        Show(message);
        ASSERT_TRUE(Tap("MessageShowInfo"));
        Frames(1);
        EXPECT_EQ(CountLayoutsOfCategory(HUD_CATEGORY_INFO), HudLayoutManager::MAX_INFO_WINDOWS);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), HudLayoutManager::MAX_INFO_WINDOWS);
    }
}

TEST_F(MessageBar, TappingTheBarArchivesTheItemAndTheBarCloses) {
    PlayPark();
    news_clear();
    news_add_item(4, NEWS_STRING_SCENARIO_COMPLETED, 0);
    news_tick();  // the game presents the front item
    Frames(1);
    ::LoMessage* bar = Bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(Tap("MessageBar"));
    EXPECT_EQ(news_live_count(), 0);
    EXPECT_EQ(news_archive_count(), 1);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MESSAGE), 0);
}

TEST_F(MessageBar, TheNewsReadNoticeHidesTheButtons) {
    PlayPark();
    ::LoMessage* bar = Show(Message(1, 6));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->GetButtons().m_ShowInfo && bar->GetButtons().m_Locate);
    EXPECT_TRUE(bar->GetButtons().m_ShowInfo->GetCanDraw());
    hud_bridge_notify_news_read(hud_bridge_get());
    EXPECT_FALSE(bar->GetButtons().m_ShowInfo->GetCanDraw());
    EXPECT_FALSE(bar->GetButtons().m_Locate->GetCanDraw());
    Tap("MessageShowInfo");
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_RIDE), 0);
}

TEST_F(MessageBar, LocateZoomsTheMainViewToTheSubject) {
    PlayPark();
    NewsItem item{};
    item.m_Type = NEWS_TYPE_POSITION;
    news_item_set_subject(item, uint32_t(40 * 32) | uint32_t(50 * 32) << 16);
    NewsDisplayRecord message;
    news_build_display_record(&item, &message);  // the game's own map-position locator
    ASSERT_EQ(message.m_LocateFlag, 1);
    int32_t before[3] = {}, after[3] = {};
    g_GameInterface->GetViewCentre(0, &before[0], &before[1], &before[2]);
    Show(message);
    ASSERT_TRUE(Tap("InfoLocate"));
    Frames(30);
    g_GameInterface->GetViewCentre(0, &after[0], &after[1], &after[2]);
    EXPECT_TRUE(after[0] != before[0] || after[1] != before[1]);
}

}  // namespace
