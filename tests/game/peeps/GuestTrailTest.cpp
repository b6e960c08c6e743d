/*
 * Checks the ring of trail events kept for each guest: how it fills, wraps, drops repeats, forgets
 * a demolished ride and turns into text or a display. Most tests add a guest, feed events through
 * guest_trail_add_event and then read the live record by the guest's index. The records outlive a
 * single test, so the fixture resets them after the base set-up. The last test works on the raw
 * store instead and checks which empty records get blanked.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_thought.h"
#include "game/rides/ride_commands.h"
#include "tests/game/peeps/PeepTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

struct GuestTrailTest : PeepTest {
    void SetUp() override {
        PeepTest::SetUp();
        guest_trails_reset();
    }
    static GuestTrail& Of(const Peep& p) { return guest_trail_record(p.m_Index); }
    static const GuestTrailEvent& Newest(const Peep& p) {
        const GuestTrail& t = Of(p);
        // With 100 slots, adding 99 steps back one without going negative: current 1 gives slot 0,
        // and current 0 gives slot 99.
        return t.m_Events[(t.m_Current + 99) % GUEST_TRAIL_SLOTS];
    }
};

TEST_F(GuestTrailTest, NewGuestStartsWithStartAndCurrentPosition) {
    Peep& p = AddGuest(10, 12);
    const GuestTrail& t = Of(p);
    EXPECT_EQ(t.m_Oldest, 0);
    EXPECT_EQ(t.m_Current, 1);
    EXPECT_EQ(t.m_Events[0].m_Type, TRAIL_EVENT_START);
    EXPECT_EQ(t.m_Events[1].m_Type, TRAIL_EVENT_CURRENT);
    EXPECT_EQ(t.m_Events[1].m_X, 10);
    EXPECT_EQ(t.m_Events[1].m_Y, 12);
    EXPECT_EQ(t.m_Events[2].m_Type, TRAIL_EVENT_EMPTY);
}

TEST_F(GuestTrailTest, RingWrapsAfterAHundredWithTheStartMarker) {
    Peep& p = AddGuest(10, 10);
    // From current 1, the 99 writes fill slots 1 to 99. The repeats all count because this event
    // is not a thought.
    for (int i = 0; i < 99; ++i)
        guest_trail_add_event(p, TRAIL_EVENT_VOMIT, 255);
    // The 99th write fills slot 99; the current position wraps onto the start marker.
    EXPECT_EQ(Of(p).m_Oldest, 1);
    EXPECT_EQ(Of(p).m_Current, 0);
    EXPECT_EQ(Of(p).m_Events[1].m_Type, TRAIL_EVENT_START);
    EXPECT_EQ(Of(p).m_Events[1].m_Parameter, 0);
    // This write lands in slot 0, so current moves onto slot 1 and pushes the start marker on to
    // slot 2. A full ring gives up one old event for the new one.
    guest_trail_add_event(p, TRAIL_EVENT_ENTER_PARK, 255);
    EXPECT_EQ(Of(p).m_Events[0].m_Type, TRAIL_EVENT_ENTER_PARK);
    EXPECT_EQ(Of(p).m_Current, 1);
    EXPECT_EQ(Of(p).m_Events[1].m_Type, TRAIL_EVENT_CURRENT);
    EXPECT_EQ(Of(p).m_Oldest, 2);
    EXPECT_EQ(Of(p).m_Events[2].m_Type, TRAIL_EVENT_START);
}

TEST_F(GuestTrailTest, RepeatedThoughtIsRecordedOnce) {
    Peep& p = AddGuest(10, 10);
    const int thought = TRAIL_EVENT_THOUGHT + 20;
    const int other = TRAIL_EVENT_THOUGHT + 21;
    guest_trail_add_event(p, thought, 255);
    guest_trail_add_event(p, thought, 255);
    // The first write moved current from 1 to 2 and the repeat left it there.
    EXPECT_EQ(Of(p).m_Current, 2);
    guest_trail_add_event(p, other, 255);
    guest_trail_add_event(p, thought, 255);
    // The last write is dropped although the newest event is the other thought: the look back
    // covers the whole run of thoughts, not just the slot before.
    EXPECT_EQ(Of(p).m_Current, 3);
    // With a non-thought between, it is recorded again.
    guest_trail_add_event(p, TRAIL_EVENT_VOMIT, 255);
    guest_trail_add_event(p, thought, 255);
    EXPECT_EQ(Of(p).m_Current, 5);
    EXPECT_EQ(Newest(p).m_Type, thought);
}

TEST_F(GuestTrailTest, DemolishedRideEventsLoseTheRide) {
    park_test_add_ride(3, TestRide{});
    park_test_add_ride(4, TestRide{});
    Peep& p = AddGuest(10, 10);
    guest_trail_add_event(p, TRAIL_EVENT_RIDE, 3);
    guest_trail_add_event(p, TRAIL_EVENT_RIDE, 4);
    guest_trail_add_event(p, TRAIL_EVENT_THOUGHT + 18, 3);
    guest_trail_add_event(p, TRAIL_EVENT_THOUGHT + 20, 3);  // argument not a ride
    // Taken after the four adds, so that the difference measures the forgetting alone.
    const uint8_t changes = Of(p).m_Changes;
    guest_trails_forget_ride(3);
    const GuestTrail& t = Of(p);
    EXPECT_EQ(t.m_Events[1].m_Type, TRAIL_EVENT_RIDE);
    EXPECT_EQ(t.m_Events[1].m_Parameter, 255);
    EXPECT_EQ(t.m_Events[2].m_Parameter, 4);
    // A thought about the ride is replaced, type and parameter, while the ride event in slot 1
    // keeps its type and gets parameter 255.
    EXPECT_EQ(t.m_Events[3].m_Type, TRAIL_EVENT_GONE_RIDE);
    EXPECT_EQ(t.m_Events[3].m_Parameter, 0);
    EXPECT_EQ(t.m_Events[4].m_Type, TRAIL_EVENT_THOUGHT + 20);
    // Two events changed but the count rises by one for the record. The cast lets a count of 255
    // wrap to 0 and still match.
    EXPECT_EQ(t.m_Changes, uint8_t(changes + 1));
    char text[64];
    guest_trail_event_text(p.m_Index, t.m_Events[1].m_Type, t.m_Events[1].m_Parameter, text, sizeof(text));
    EXPECT_NE(text[0], 0);
}

TEST_F(GuestTrailTest, HighIndexUsesTheSpareRecordWithALogLine) {
    LogCapture log;
    GuestTrail& spare = guest_trail_record(15000);
    // 15000 and 20000 share one record, while 14999 still has its own. The two requests that are
    // too high log a line each, and 14999 logs none.
    EXPECT_EQ(&spare, &guest_trail_record(20000));
    EXPECT_NE(&spare, &guest_trail_record(14999));
    EXPECT_EQ(log.Count("TRAIL DATA REQUEST FOR TOO HIGH AN INDEX"), 2);
}

TEST_F(GuestTrailTest, PickedUpGuestRecordsNothing) {
    Peep& p = AddGuest(10, 10);
    p.m_State = PEEP_STATE_PICKED_UP;
    // This has to be a copy, since Of returns the live record and a reference would compare it
    // with itself.
    const GuestTrail before = Of(p);
    guest_trail_add_event(p, TRAIL_EVENT_VOMIT, 255);
    EXPECT_EQ(std::memcmp(&before, &Of(p), sizeof(before)), 0);
}

TEST_F(GuestTrailTest, LoadedRecordWithBadSlotsIsRestarted) {
    Peep& p = AddGuest(10, 10);
    // Slots run from 0 to 99, so 100 is the first bad value. The check must bring back the 0 and 1
    // of a new guest.
    Of(p).m_Oldest = 100;
    Of(p).m_Current = 250;
    guest_trails_check_loaded();
    EXPECT_EQ(Of(p).m_Oldest, 0);
    EXPECT_EQ(Of(p).m_Current, 1);
    guest_trail_add_event(p, TRAIL_EVENT_VOMIT, 255);
    EXPECT_EQ(Newest(p).m_Type, TRAIL_EVENT_VOMIT);
}

TEST_F(GuestTrailTest, EventTextIsCutOnACharacterBoundary) {
    Peep& p = AddGuest(10, 10);
    char text[8];
    guest_trail_event_text(p.m_Index, 1, 0, text, sizeof(text));
    // Eight bytes hold seven characters and the terminator.
    EXPECT_STREQ(text, "Trail e");
    char big[128];
    guest_trail_event_text(p.m_Index, 255, 7, big, sizeof(big));
    EXPECT_STREQ(big, "Trail event type 255 event param 7");
    // Parameters naming no ride or thoughts past the table still give a text.
    guest_trail_event_text(p.m_Index, TRAIL_EVENT_RIDE, 200, big, sizeof(big));
    guest_trail_event_text(p.m_Index, 250, 200, big, sizeof(big));
}

TEST_F(GuestTrailTest, DisplayStacksEventsAtOnePlace) {
    Peep& p = AddGuest(10, 10);
    guest_trail_add_event(p, TRAIL_EVENT_VOMIT, 255);
    guest_trail_add_event(p, TRAIL_EVENT_ENTER_PARK, 255);
    // The display carries state from one guest_trail_get to the next, which is how the second call
    // can report no change. Static storage starts it zeroed.
    static GuestTrailDisplay d;
    guest_trail_get(p.m_Index, d);
    EXPECT_EQ(d.m_Changed, 1);
    EXPECT_EQ(d.m_Entries[1].m_Stack, 0);
    EXPECT_EQ(d.m_Entries[1].m_Kind, 262);
    EXPECT_EQ(d.m_Entries[2].m_Stack, 1);
    EXPECT_EQ(d.m_Entries[2].m_Kind, 5);
    EXPECT_EQ(d.m_X, 10 * 32 + 16);
    guest_trail_get(p.m_Index, d);
    EXPECT_EQ(d.m_Changed, 0);
    EXPECT_EQ(d.m_Moved, 0);
    // A new park's guest in the same slot, with as many changes, is still a new trail.
    guest_trails_reset();
    guest_trail_add_event(p, TRAIL_EVENT_VOMIT, 255);
    guest_trail_add_event(p, TRAIL_EVENT_ENTER_PARK, 255);
    guest_trail_get(p.m_Index, d);
    EXPECT_EQ(d.m_Changed, 1);
    EXPECT_EQ(d.m_Moved, 1);
}

}  // namespace

// A save validates the store a piece at a time: the records holding any byte of the piece,
// and only those, and only empty ones.
TEST_F(GuestTrailTest, ValidatingBytesEmptiesTheRecordsHoldingThemOnly) {
    auto* store = reinterpret_cast<GuestTrail*>(guest_trail_store());
    for (int i = 0; i < 4; ++i) {
        // Zero differs from the 0xFF of a blanked event, so a record left alone can be told from
        // an emptied one.
        std::memset(&store[i], 0, sizeof(GuestTrail));
        store[i].m_Current = i == 3 ? 1 : 0;  // record 3 holds a trail
    }
    const auto unused = [&](int i) {
        for (const GuestTrailEvent& e : store[i].m_Events)
            if (e.m_Type != 0xFF || e.m_Parameter != 0xFF)
                return false;
        return true;
    };
    // The arguments are an offset and a length. The piece runs from the last byte of record 1,
    // through record 2, to the first byte of record 3. Record 3 is touched too but keeps its
    // contents because it holds a trail.
    guest_trails_validate_bytes(2 * GUEST_TRAIL_RECORD_BYTES - 1, GUEST_TRAIL_RECORD_BYTES + 2);
    EXPECT_FALSE(unused(0));
    EXPECT_TRUE(unused(1));
    EXPECT_TRUE(unused(2));
    EXPECT_EQ(store[3].m_Events[0].m_Type, 0);
    // A length of zero touches no record, not even the one at offset 0.
    guest_trails_validate_bytes(0, 0);
    EXPECT_FALSE(unused(0));
    guest_trails_validate();
    EXPECT_TRUE(unused(0));
    EXPECT_EQ(store[3].m_Events[5].m_Type, 0);
}
