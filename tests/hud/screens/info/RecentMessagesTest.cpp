// The recent messages window in a played fixture park: rows from the news archive with their
// kinds' buttons (a read item's disabled), buttons that act only on the item still in the
// archive, refills by the game's news updates and the snap to the newest row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/screens/info/LoMessageRecent.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/hud/screens/info/MessageHarness.h"

namespace {

class RecentMessages : public MessageHarness {
protected:
    ::LoMessageRecent* Open() {
        HudGame::OpenRecentMessages();
        Frames(2);
        return Window();
    }
    ::LoMessageRecent* Window() const { return static_cast<::LoMessageRecent*>(FindLayout(LAYOUT_MESSAGE_RECENT)); }
    GUIButton* Button(const char* id) const { return static_cast<GUIButton*>(Widget(id)); }
    GUIContentView* Content() const { return Window()->GetList()->GetContentView(); }
    bool AtEnd() const { return !Content()->IsPastMaxY(16.0f, true); }
};

TEST_F(RecentMessages, RowsShowTheArchiveOldestFirstAndReadRowsHaveTheirButtonsDisabled) {
    ASSERT_TRUE(BuildTestPark());
    PlayPark();
    ASSERT_GE(m_Session->LocatorFromTypeAndIndex(LOCATOR_KIND_RIDE, 0).m_HitType, 0);
    news_clear();
    Archive(1, NEWS_TYPE_RIDE, 0);
    Archive(1, 4, 2);
    Archive(1, 6, 5);  // a scenery research item
    Archive(1, 7, 3);
    Archive(1, 8, 0);
    Archive(1, 9, 0);
    Archive(1, NEWS_TYPE_POSITION, 20 * 32 | 30 * 32 << 16);
    Archive(1, 4, 1);
    Archive(1, NEWS_TYPE_RIDE, 0);
    news_mark_subject_read(4, 1);  // row 7
    ::LoMessageRecent* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetCategory(), HUD_CATEGORY_INFO);
    ASSERT_EQ(window->GetRowCount(), 9);
    EXPECT_EQ(window->GetFrame().m_Title->GetText(), "HUD_MESSAGES_RECENT_MESSAGES");
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(window->GetRow(i), Widget(("MessageRecentView" + std::to_string(i)).c_str())) << i;

    const struct {
        const char* m_Id;
        bool m_Enabled;
    } present[] = {
        {"MessageRecentOpen0", true},       {"MessageRecentFocus0", true},      {"MessageRecentFinances1", true},
        {"MessageRecentInvention2", true},  {"MessageRecentGuestGroup3", true}, {"MessageRecentAward4", true},
        {"MessageRecentParkRating5", true}, {"MessageRecentFocus6", true},      {"MessageRecentFinances7", false},
        {"MessageRecentOpen8", true},       {"MessageRecentFocus8", true},
    };
    for (const auto& p : present) {
        SCOPED_TRACE(p.m_Id);
        GUIButton* button = Button(p.m_Id);
        ASSERT_NE(button, nullptr) << DumpWidgets();
        EXPECT_EQ(button->IsEnabled(), p.m_Enabled);
    }
    for (const char* absent : {"MessageRecentOpen6", "MessageRecentFocus1", "MessageRecentFocus7"})
        EXPECT_EQ(Widget(absent), nullptr) << absent;

    // The ride read: both its rows keep no buttons; the finance row read stays disabled.
    news_mark_subject_read(NEWS_TYPE_RIDE, 0);
    Frames(1);
    ASSERT_EQ(window->GetRowCount(), 9);
    for (const char* gone : {"MessageRecentOpen0", "MessageRecentFocus0", "MessageRecentOpen8"})
        EXPECT_EQ(Widget(gone), nullptr) << gone;
    ASSERT_NE(Button("MessageRecentFinances7"), nullptr);
    EXPECT_FALSE(Button("MessageRecentFinances7")->IsEnabled());

    // The park's date over the list.
    const GameStatusRecord& status = m_Session->GetStatus();
    EXPECT_EQ(window->GetDate()->GetText(), "HUD_DATE_PREFIX " + std::to_string(status.m_Day + 1) +
                                                " HUD_DATE_MONTHLONG" + std::to_string(status.m_Month) +
                                                ", HUD_DATE_YEAR " + std::to_string(status.m_Year));
}

TEST_F(RecentMessages, AButtonActsOnlyOnTheItemStillInTheArchive) {
    PlayPark();
    news_clear();
    Archive(3, 4, 2);
    ::LoMessageRecent* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Tap("MessageRecentFinances2"));
    ASSERT_NE(LastStub(LAYOUT_FINANCE), nullptr);
    EXPECT_EQ(LastStub(LAYOUT_FINANCE)->m_Tabs, std::vector<int>{2});
    Layouts()->CloseLayoutsOfType(LAYOUT_FINANCE);
    Frames(1);

    // The archive emptied behind the window's back: its old rows open nothing.
    news_clear();
    ASSERT_EQ(window->GetRowCount(), 3);
    ASSERT_TRUE(Tap("MessageRecentFinances1"));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_FINANCE), 0);
    EXPECT_TRUE(Logs().Contains("no longer in the archive"));

    // The game's news update brings the rows back in step.
    Archive(1, 4, 4);
    ASSERT_EQ(window->GetRowCount(), 1);
    ASSERT_TRUE(Tap("MessageRecentFinances0"));
    ASSERT_NE(LastStub(LAYOUT_FINANCE), nullptr);
    EXPECT_EQ(LastStub(LAYOUT_FINANCE)->m_Tabs, std::vector<int>{4});
}

TEST_F(RecentMessages, AnEmptyListIsFilledByALaterRefresh) {
    PlayPark();
    news_clear();
    ::LoMessageRecent* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetRowCount(), 0);
    EXPECT_EQ(Widget("MessageRecentView0"), nullptr);
    Archive(2);  // each archived item posts the game's news update
    Frames(1);
    ASSERT_EQ(window->GetRowCount(), 2);
    EXPECT_NE(Widget("MessageRecentView1"), nullptr);
    // The main bar's way in raises the open window instead of doubling it.
    HudGame::OpenRecentMessages();
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MESSAGE_RECENT), 1);
}

TEST_F(RecentMessages, NewMessagesSnapToTheNewestRowOnlyWhenTheListShowedItsEnd) {
    PlayPark();
    news_clear();
    Archive(20);
    ::LoMessageRecent* window = Open();
    ASSERT_NE(window, nullptr);
    Frames(60);
    EXPECT_TRUE(AtEnd());  // opened on the newest row

    // Scrolled back to the oldest: a new message leaves the list there.
    Content()->SnapToChild(window->GetRow(0), true);
    Frames(30);
    ASSERT_FALSE(AtEnd());
    MthVector2 before{0, 0}, after{0, 0};
    Content()->GetPosition(&before);
    Archive(1);
    Frames(60);
    ASSERT_EQ(window->GetRowCount(), 21);
    EXPECT_FALSE(AtEnd());
    Content()->GetPosition(&after);
    EXPECT_NEAR(after.y, before.y, 1.0f);

    // At the end: the next message brings the list to it.
    Content()->SnapToChild(window->GetRow(20), true);
    Frames(30);
    ASSERT_TRUE(AtEnd());
    Archive(1);
    Frames(60);
    ASSERT_EQ(window->GetRowCount(), 22);
    EXPECT_TRUE(AtEnd());
}

// The main bar's date button opens this window (the real one, not a stand-in).
class RecentMessagesFromMainBar : public MainBarHarness {
protected:
    RecentMessagesFromMainBar() { UseRegisteredScreen(LAYOUT_MESSAGE_RECENT); }
};

TEST_F(RecentMessagesFromMainBar, TheDateButtonOpensTheWindow) {
    PlayPark();
    ASSERT_NE(Bar()->GetDateButton(), nullptr);
    TapAt(Centre(Bar()->GetDateButton()));
    Frames(1);
    EXPECT_NE(dynamic_cast<::LoMessageRecent*>(FindLayout(LAYOUT_MESSAGE_RECENT)), nullptr);
}

}  // namespace
