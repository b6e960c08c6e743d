// Game requests reaching the HUD manager through the bridge: window refreshes by code, a
// removed object's window and focus, layout queries and money formatting.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "game/core/hud_bridge.h"
#include "game/core/locator.h"
#include "game/core/news.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudMessage.h"
#include "hud/HudText.h"
#include "hud/screens/info/InfoWindowCommon.h"
#include "tests/support/HudHarness.h"
#include "tests/support/TestParkBuilder.h"

// The fixture is named after the bridge object; in its namespace it hides it (reached as ::HudBridge).
namespace hud_bridge_tests {

class HudBridge : public HudHarness {
protected:
    StubLayout* Open(int type, const StubLayoutShape& shape = {}) {
        Stub(type, shape);
        Layouts()->OpenLayout(type, false);
        Frames(1);
        return static_cast<StubLayout*>(FindLayout(type));
    }
    StubLayout* OpenWindow(int type, int32_t subject) {
        StubLayoutShape shape;
        shape.m_Window = true;
        StubLayout* window = Open(type, shape);
        if (window != nullptr)
            window->SetSubject(hud_subject_of(subject));
        return window;
    }
    ::HudBridge* Bridge() const { return hud_bridge_get(); }
    // The test park; its ride, or -1 (with a failure) when it could not be built.
    int BuildParkWithRide() {
        test_park_clear();
        TestParkBuilder builder(m_Dir.Path());
        if (!builder.Build()) {
            ADD_FAILURE() << "the test park was not built";
            return -1;
        }
        return builder.Park().m_Ride;
    }
    uint64_t RideSubject(int ride) {
        const Locator locator = m_Session->LocatorFromTypeAndIndex(LOCATOR_INFO_RIDE, uint32_t(ride)).m_Locator;
        return info_locator_subject(locator);
    }
};

TEST_F(HudBridge, RefreshCodesReachTheirScreensAndTargetedOnesReachNone) {
    StubLayout* park = OpenWindow(LAYOUT_INFO_PARK, 700);
    StubLayout* finance = OpenWindow(LAYOUT_FINANCE, 701);
    StubLayout* campaign = OpenWindow(LAYOUT_FINANCE_CAMPAIGN, 702);
    StubLayout* guest = OpenWindow(LAYOUT_INFO_VISITOR, -5);  // a unique id with the top bit set
    ASSERT_TRUE(park && finance && campaign && guest);
    struct Case {
        int32_t m_Code, m_Targeted;
        int m_Park, m_Finance, m_Campaign, m_Guest;
    };
    const Case cases[] = {
        {13, 0, 0, 1, 1, 0},   // both finance screens
        {9, 0, 1, 0, 0, 0},    // the park window only
        {13, 1, 0, 0, 0, 0},   // targeted: nothing
        {-5, 0, 0, 0, 0, 1},   // any other code is a window's subject
        {700, 0, 1, 0, 0, 0},  // a plain code reaches the park window too, by its subject
        {12345, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        park->m_Refreshes = finance->m_Refreshes = campaign->m_Refreshes = guest->m_Refreshes = 0;
        hud_bridge_refresh_window(Bridge(), c.m_Code, c.m_Targeted, 0);
        const int got[] = {park->m_Refreshes, finance->m_Refreshes, campaign->m_Refreshes, guest->m_Refreshes};
        const int want[] = {c.m_Park, c.m_Finance, c.m_Campaign, c.m_Guest};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(got[i], want[i]) << "code " << c.m_Code << " targeted " << c.m_Targeted << " window " << i;
    }
}

TEST_F(HudBridge, RemovingAFollowedGuestClosesItsWindowAndDropsTheFocusInOneCall) {
    std::vector<int> notices;
    StubLayoutShape shape;
    shape.m_Window = true;
    shape.m_OnNotify = [&notices](StubLayout& layout, int kind, const char*, const char*) {
        notices.push_back(layout.AcceptsInput() ? -kind : kind);
    };
    StubLayout* guest = Open(LAYOUT_INFO_VISITOR, shape);
    ASSERT_NE(guest, nullptr);
    guest->SetSubject(hud_subject_of(-7));
    StubLayout* other = OpenWindow(LAYOUT_INFO_STAFF, 8);
    ASSERT_NE(other, nullptr);
    Hud()->SetFocusTarget(1, 3, -7);

    hud_bridge_object_removed(Bridge(), 9);  // no window, not the focus
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(Hud()->GetFocusObject(), -7);

    hud_bridge_object_removed(Bridge(), -7);
    EXPECT_EQ(notices, std::vector<int>({4}));  // told with its input already off
    EXPECT_EQ(Hud()->GetFocusObject(), 0);
    Frames(1);
    EXPECT_EQ(FindLayout(LAYOUT_INFO_VISITOR), nullptr);
    EXPECT_NE(FindLayout(LAYOUT_INFO_STAFF), nullptr);
}

TEST_F(HudBridge, QueriesAnswerOnlyWhileTheirLayoutIsOpen) {
    EXPECT_EQ(hud_bridge_query_layout_29(Bridge()), nullptr);
    hud_bridge_notify_news_read(Bridge());  // no message layout: nothing to tell
    StubLayout* construction = Open(LAYOUT_RIDE_CONSTRUCTION);
    StubLayout* message = Open(LAYOUT_MESSAGE);
    ASSERT_TRUE(construction && message);
    EXPECT_EQ(hud_bridge_query_layout_29(Bridge()), construction);
    hud_bridge_notify_news_read(Bridge());
    ASSERT_EQ(construction->m_Notices.size(), 1u);
    EXPECT_EQ(construction->m_Notices[0].m_Kind, 9);
    ASSERT_EQ(message->m_Notices.size(), 1u);
    EXPECT_EQ(message->m_Notices[0].m_Kind, 5);
    EXPECT_EQ(hud_bridge_get_top_layout(Bridge()), nullptr);  // views rebuilt: answers nothing
}

TEST_F(HudBridge, MoneyAndLengthsAreTheTextUtilities) {
    for (int32_t value : {0, 250, -250, 123456789, -2147483647 - 1}) {
        char viaBridge[64], direct[64];
        hud_bridge_format_money(Bridge(), value, viaBridge, sizeof(viaBridge));
        format_money(direct, sizeof(direct), value);
        EXPECT_STREQ(viaBridge, direct) << value;
        EXPECT_EQ(direct[0] == '\0', value == -2147483647 - 1) << value;  // the no-value marker prints nothing
        hud_bridge_format_money_whole(Bridge(), value, viaBridge, sizeof(viaBridge));
        format_money_whole(direct, sizeof(direct), value);
        EXPECT_STREQ(viaBridge, direct) << value;
    }
    char viaBridge[32], direct[32];
    hud_bridge_format_length(Bridge(), 65535, viaBridge, sizeof(viaBridge));
    format_length(direct, sizeof(direct), 65535);
    EXPECT_STREQ(viaBridge, direct);
    char tiny[1] = {'x'};
    hud_bridge_format_money(Bridge(), 250, tiny, 1);
    EXPECT_EQ(tiny[0], '\0');
}

// The value the bridge carries (a crashed train) reaches the window's SelectTab slot, which the
// ride window takes as the train to show (RideWindowMain holds what the real window does).
TEST_F(HudBridge, TheTrainReachesTheRideWindowOpenOrNot) {
    const int ride = BuildParkWithRide();
    ASSERT_GE(ride, 0);
    StubLayoutShape shape;
    shape.m_Window = true;
    Stub(LAYOUT_INFO_RIDE, shape);
    m_Session->SetGameSpeed(2);
    hud_bridge_open_ride_window(Bridge(), ride, 2, false);
    EXPECT_EQ(m_Session->GetGameSpeed(), 0);
    StubLayout* window = static_cast<StubLayout*>(FindLayout(LAYOUT_INFO_RIDE));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_Tabs, std::vector<int>({2}));
    window->SetSubject(RideSubject(ride));  // as the ride window takes its subject from the locator
    Frames(1);

    hud_bridge_open_ride_window(Bridge(), ride, 4, false);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_RIDE), 1);
    EXPECT_EQ(window->m_Tabs, std::vector<int>({2, 4}));
    // A ride not in use opens nothing, and answers with no earlier pick either.
    hud_bridge_open_ride_window(Bridge(), 250, 1, false);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_RIDE), 1);
    EXPECT_EQ(window->m_Tabs, std::vector<int>({2, 4}));
}

TEST_F(HudBridge, SevenPinnedWindowsLetNoRideWindowOpen) {
    const int ride = BuildParkWithRide();
    ASSERT_GE(ride, 0);
    StubLayoutShape ridesShape;
    ridesShape.m_Window = true;
    Stub(LAYOUT_INFO_RIDE, ridesShape);
    for (bool pinned : {true, false}) {
        SCOPED_TRACE(pinned ? "pinned" : "not pinned");
        StubLayoutShape shape;
        shape.m_Window = true;
        shape.m_HoldOnBack = pinned;
        Stub(LAYOUT_INFO_VISITOR, shape);
        for (int i = 0; i < 7; ++i)
            Layouts()->OpenLayout(LAYOUT_INFO_VISITOR, false);
        Frames(1);
        ASSERT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 7);
        hud_bridge_open_ride_window(Bridge(), ride, 0, false);
        Frames(1);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_RIDE), pinned ? 0 : 1);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), pinned ? 7 : 6);
        Layouts()->CloseLayoutsOfType(LAYOUT_INFO_VISITOR);
        Layouts()->CloseLayoutsOfType(LAYOUT_INFO_RIDE);
        Frames(1);
    }
}

TEST_F(HudBridge, NewsReachTheMessageBarOnlyInAPark) {
    Stub(LAYOUT_MESSAGE);
    ::HudMessage bar;
    NewsDisplayRecord record;
    std::memset(&record, 0, sizeof record);
    record.m_Type = 1;
    std::strcpy(record.m_Text, "A new ride is open");
    hud_bridge_show_message(Bridge(), &record);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MESSAGE), 0);  // the front end shows no news
    Hud()->CreateHudGame();
    hud_bridge_show_message(Bridge(), &record);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MESSAGE), 1);
    hud_bridge_close_message(Bridge());
    Wait(1.0f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MESSAGE), 0);
    hud_bridge_forward_to_3d_view(Bridge(), 250, 0, 0, 0);  // no park view: nothing to float over
}

TEST_F(HudBridge, TheParkWindowOpensInAParkAtItsTabOrIsBroughtBack) {
    ASSERT_GE(BuildParkWithRide(), 0);  // the park's entrance locates the park
    StubLayoutShape shape;
    shape.m_Window = true;
    Stub(LAYOUT_INFO_PARK, shape);
    hud_bridge_reset_speed_and_refresh(Bridge());
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_PARK), 0);  // only a park has the park window

    Hud()->CreateHudGame();
    hud_bridge_reset_speed_and_refresh(Bridge());
    StubLayout* park = static_cast<StubLayout*>(FindLayout(LAYOUT_INFO_PARK));
    ASSERT_NE(park, nullptr);
    EXPECT_EQ(park->m_Tabs, std::vector<int>({5}));
    const MthVector2 pointer = Hud()->GetPointerPosition();
    EXPECT_FLOAT_EQ(pointer.x, Hud()->GetScreenWidth() * 0.5f);
    EXPECT_GT(pointer.y, Hud()->GetScreenHeight() * 0.5f);
    Frames(1);
    hud_bridge_reset_speed_and_refresh(Bridge());
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_PARK), 1);
    EXPECT_EQ(park->m_Tabs, std::vector<int>({5, 5}));
    EXPECT_FLOAT_EQ(park->GetHomePosition().y, pointer.y);
}

}  // namespace hud_bridge_tests
