// The HUD's event queue: 64 records delivered in push order, the 65th lost with its line and
// nothing overwritten, events pushed by a receiver delivered in the same flush, a record of an
// unknown type logged and kept, and texts cut on a character boundary.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "hud/HudEventManager.h"
#include "hud/HudLayoutManager.h"
#include "tests/support/HudHarness.h"

// Drives the HUD's event queue through a stub layout that records each notice it is given, so a
// test can compare what was pushed with what arrived. Pushes fill records from slot 0 up, and a
// flush, called directly or run by a frame, hands them on and takes the count back to 0. This
// accessor writes a record straight into the next slot and raises the count, with no check for a
// full queue, so a test can queue a type of its own choosing.
class HudEventManagerTestAccess {
public:
    static void Queue(HudEventManager& events, int type, int id, const char* name) {
        HudEvent& record = events.m_Events[events.m_Count++];
        record.m_Type = type;
        record.m_Id = id;
        std::snprintf(record.m_Name, sizeof record.m_Name, "%s", name);
    }
};

namespace {

constexpr int STUB = 41;

struct HudEvents : HudHarness {
    // The shape is registered before the layout is opened, and the cast holds because STUB opens
    // as a StubLayout. Callers check for null.
    StubLayout* OpenStub(const StubLayoutShape& shape = {}) {
        Stub(STUB, shape);
        return static_cast<StubLayout*>(Layouts()->OpenLayout(STUB, false));
    }
};

}  // namespace

TEST_F(HudEvents, SixtyFourAreDeliveredInOrderAndTheSixtyFifthIsLostWithItsLine) {
    StubLayout* stub = OpenStub();
    ASSERT_NE(stub, nullptr);
    HudEventManager& events = *Events();
    // The strings built here die at the end of each push, so the later checks read the queue's own
    // copies.
    for (int i = 0; i < HudEventManager::EVENT_SLOTS; ++i)
        events.PushEvent(i, ("name" + std::to_string(i)).c_str(), ("text" + std::to_string(i)).c_str());
    // Cleared after the queue is filled, so the count of 1 below belongs to the extra push alone.
    Logs().Clear();
    events.PushEvent(99, "extra", "extra");
    EXPECT_EQ(Logs().Count("HudEventManager ERROR - Insufficient event slots"), 1);
    EXPECT_EQ(events.GetCount(), HudEventManager::EVENT_SLOTS);
    EXPECT_EQ(events.GetEvent(63).m_Id, 63);
    EXPECT_STREQ(events.GetEvent(63).m_Name, "name63");
    EXPECT_STREQ(events.GetEvent(0).m_Text, "text0");

    EXPECT_FALSE(events.Flush());
    ASSERT_EQ(stub->m_Notices.size(), size_t(HudEventManager::EVENT_SLOTS));
    for (int i = 0; i < HudEventManager::EVENT_SLOTS; ++i) {
        EXPECT_EQ(stub->m_Notices[size_t(i)].m_Kind, i);
        EXPECT_EQ(stub->m_Notices[size_t(i)].m_Name, "name" + std::to_string(i));
        EXPECT_EQ(stub->m_Notices[size_t(i)].m_Text, "text" + std::to_string(i));
    }
    // A delivered slot goes back to the empty type, id -1 and an empty name.
    EXPECT_EQ(events.GetCount(), 0);
    EXPECT_EQ(events.GetEvent(10).m_Type, HUD_EVENT_TYPE_EMPTY);
    EXPECT_EQ(events.GetEvent(10).m_Id, -1);
    EXPECT_STREQ(events.GetEvent(10).m_Name, "");
}

TEST_F(HudEvents, AnEventPushedByAReceiverIsDeliveredInTheSameFlush) {
    StubLayoutShape shape;
    // Kind 1 pushes 2 and 2 pushes 3, where the chain stops; without the limit each delivery would
    // queue another.
    shape.m_OnNotify = [](StubLayout&, int kind, const char*, const char*) {
        if (kind < 3)
            g_HudEventManager->PushEvent(kind + 1, "again", "");
    };
    StubLayout* stub = OpenStub(shape);
    ASSERT_NE(stub, nullptr);
    Events()->PushEvent(1, "first", "");
    Events()->PushGameEvent(HUD_EVENT_GAME_SAVE_FINISHED);
    // The frame's flush, after the layouts' update.
    Frames(1);
    // Kinds 1, 2 and 3 make the three notices; the game event queued between them adds none.
    ASSERT_EQ(stub->m_Notices.size(), 3u);
    EXPECT_EQ(stub->m_Notices[0].m_Kind, 1);
    EXPECT_EQ(stub->m_Notices[2].m_Kind, 3);
    EXPECT_EQ(stub->m_Notices[2].m_Name, "again");
    EXPECT_EQ(Events()->GetCount(), 0);
    // A second frame shows that nothing is delivered twice.
    Frames(1);
    EXPECT_EQ(stub->m_Notices.size(), 3u);
}

TEST_F(HudEvents, AnUnknownTypeIsLoggedAndItsRecordKept) {
    HudEventManager& events = *Events();
    // Takes slot 0, so the push after it lands in slot 1.
    HudEventManagerTestAccess::Queue(events, 7, 12, "odd");
    events.PushEvent(3, "Requester", "typed");  // no screen open: consumed without effect
    Logs().Clear();
    events.Flush();
    EXPECT_EQ(Logs().Count("HudEventManager ERROR - Unknown event type 7"), 1);
    EXPECT_EQ(events.GetEvent(0).m_Type, 7);
    EXPECT_STREQ(events.GetEvent(0).m_Name, "odd");
    EXPECT_EQ(events.GetEvent(1).m_Type, HUD_EVENT_TYPE_EMPTY);
    // The count returns to 0 even though slot 0 still holds its record.
    EXPECT_EQ(events.GetCount(), 0);
}

TEST_F(HudEvents, LongNamesAndTextsAreCutBeforeTheCharacterTheLimitFallsIn) {
    // 254 bytes and a two-byte character: the character does not fit and is left out whole.
    const std::string name = std::string(254, 'a') + "\xC3\xA9" + "tail";
    const std::string text(300, 'b');
    Logs().Clear();
    Events()->PushEvent(3, name.c_str(), text.c_str());
    EXPECT_EQ(Logs().Count("HudEventManager: event name cut"), 1);
    EXPECT_EQ(Logs().Count("HudEventManager: event text cut"), 1);
    // The two-byte character would end at byte 256, past the 255 that fit, so the name stops at
    // 254 and the tail goes too.
    EXPECT_EQ(std::string(Events()->GetEvent(0).m_Name), std::string(254, 'a'));
    EXPECT_EQ(std::string(Events()->GetEvent(0).m_Text), std::string(255, 'b'));
    // Null arguments are taken as empty text; with no flush in between, this is slot 1.
    Events()->PushEvent(3, nullptr, nullptr);
    EXPECT_STREQ(Events()->GetEvent(1).m_Name, "");
}
