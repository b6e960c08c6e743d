/*
 * Checks how a person window's record is filled from a peep and how its controls turn into game
 * commands. The fixture's guard puts record_command in place as the command issuer, so a staff
 * command is only noted in s_Issued and the peep's orders stay as they were. Tests make a guest or
 * staff member, take the shared record from new_record, call peep_fill_window_data or a
 * person_window_adjust function, and read the record back. The record carries state from one fill
 * to the next, and its timers run against the global tick counter, which the tests set by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/le_fields.h"
#include "game/map/plugin.h"
#include "game/map/plugin_internal.h"
#include "game/map/plugin_types.h"
#include "game/peeps/peep_info.h"
#include "game/peeps/peep_thought.h"
#include "game/peeps/person_window.h"
#include "tests/game/peeps/PeepTestSupport.h"
#include "tests/support/LogCapture.h"
#include "text_ids.h"

namespace {

struct Issued {
    int command;
    uint32_t flags;
    int32_t v1, v2;
};
// At file scope because the recorder is a plain function with nowhere else to keep state. SetUp
// empties it, and tests clear it between steps so that its size counts the commands of one step
// only.
std::vector<Issued> s_Issued;

// Returns 0 without applying anything; the adjust functions hand that 0 back as success.
int32_t record_command(int command, int32_t, int32_t, uint32_t flags, int32_t v1, int32_t v2, int32_t, int32_t,
                       int32_t*, int32_t*) {
    s_Issued.push_back({command, flags, v1, v2});
    return 0;
}

struct PersonWindow : PeepTest {
    void SetUp() override {
        PeepTest::SetUp();
        s_Issued.clear();
        m_Guard.emplace(record_command);
    }
    void TearDown() override {
        m_Guard.reset();
        plugin_unload_all();
        PeepTest::TearDown();
    }
    // Makes a staff member out of a guest by overwriting fields that staff use differently:
    // m_RidesRidden holds the staff type and m_TargetTimer the order bits. The sprite set starts
    // at type + 1, so an entertainer (type 3) gets 4.
    Peep& AddStaff(uint8_t type, uint8_t orders = 0) {
        Peep& p = AddGuest(12, 12);
        p.m_PeepType = PEEP_TYPE_STAFF;
        p.m_RidesRidden = type;
        p.m_TargetTimer = orders;
        p.m_SpriteSet = uint8_t(type + 1);
        return p;
    }
    // Installs a scenery group with no items, of which only the costume mask matters here. The
    // zeroed buffer is not freed here but handed to plugin_install_in_slot. The slot number picks
    // the first identifier letter (0 gives A, 3 gives D), which keeps the groups distinct.
    static void AddSceneryGroup(int slot, uint32_t costumes) {
        const uint32_t length = OBJECT_RECORD_BYTES[OBJECT_TYPE_SCENERY_GROUP];
        auto* data = static_cast<uint8_t*>(std::calloc(1, length));
        write_le32(data + SCENERY_GROUP_COSTUMES, costumes);
        data[SCENERY_GROUP_ITEM_COUNT] = 0;
        ObjectHeader header;
        header.m_Flags = OBJECT_TYPE_SCENERY_GROUP;
        header.m_Identifier[0] = char('A' + slot);
        plugin_install_in_slot(OBJECT_TYPE_SCENERY_GROUP, slot, data, length, header);
    }
    // Optional so that TearDown decides when the recorder is withdrawn: before the plugins are
    // unloaded and the base fixture is torn down.
    std::optional<GameCommandIssuerGuard> m_Guard;
};

// Hands out the same static record each time, zeroed. A later call wipes what an earlier pointer
// still refers to, so only one record can be in use at a time.
PersonWindowRecord* new_record() {
    static PersonWindowRecord s_Record;
    std::memset(&s_Record, 0, sizeof(s_Record));
    return &s_Record;
}

// ---- Adjust controls ----

TEST_F(PersonWindow, EveryControlMapsToItsCommand) {
    enum Kind { BOOL_ON, BOOL_OFF };
    struct Case {
        Kind kind;
        int id;
        uint8_t orders_before;
        int32_t value;  // the orders byte the command gets
    };
    // Controls 3 to 6 stand for order bits 0 to 3, and controls 7 and 8 for bits 0 and 1 again.
    // The command carries the whole byte, with the other bits kept: control 5 off with 0x07 clears
    // 0x04 and sends 0x03.
    const Case cases[] = {
        {BOOL_ON, 3, 0x00, 0x01}, {BOOL_OFF, 3, 0x0F, 0x0E}, {BOOL_ON, 4, 0x01, 0x03}, {BOOL_OFF, 4, 0x03, 0x01},
        {BOOL_ON, 5, 0x00, 0x04}, {BOOL_OFF, 5, 0x07, 0x03}, {BOOL_ON, 6, 0x07, 0x0F}, {BOOL_OFF, 6, 0x0F, 0x07},
        {BOOL_ON, 7, 0x02, 0x03}, {BOOL_OFF, 7, 0x03, 0x02}, {BOOL_ON, 8, 0x01, 0x03}, {BOOL_OFF, 8, 0x03, 0x01},
    };
    Peep& p = AddStaff(0);
    for (const Case& c : cases) {
        s_Issued.clear();
        // Set for each case, since the recorder never writes the new orders back.
        p.m_TargetTimer = c.orders_before;
        PersonWindowRecord* r = new_record();
        // A leftover message, so that the 0 checked below proves that success clears it.
        r->m_Message = 77;
        EXPECT_EQ(person_window_adjust_bool(p.m_Index, r, c.id, c.kind == BOOL_ON), 0);
        EXPECT_EQ(r->m_Message, 0);
        ASSERT_EQ(s_Issued.size(), 1u) << c.id;
        EXPECT_EQ(s_Issued[0].command, GAME_COMMAND_SET_STAFF_ORDERS);
        EXPECT_EQ(s_Issued[0].flags, GAME_COMMAND_FLAG_APPLY);
        EXPECT_EQ(s_Issued[0].v1, p.m_Index);
        EXPECT_EQ(s_Issued[0].v2, c.value) << c.id << " " << int(c.orders_before);
    }

    // Tracking is the guest's own flag; no command.
    s_Issued.clear();
    Peep& g = AddGuest(14, 14);
    // This overload takes no record: the flag sits on the peep itself and changes at once.
    EXPECT_EQ(person_window_adjust_bool(g.m_Index, 2, true), 0);
    EXPECT_TRUE(g.m_PeepFlags & PEEP_FLAG_TRACKING);
    EXPECT_EQ(person_window_adjust_bool(g.m_Index, 2, false), 0);
    EXPECT_FALSE(g.m_PeepFlags & PEEP_FLAG_TRACKING);
    EXPECT_TRUE(s_Issued.empty());

    // The view control echoes its value into the record.
    PersonWindowRecord* r = new_record();
    EXPECT_EQ(person_window_adjust_value(g.m_Index, r, 0, 1234), 0);
    EXPECT_EQ(r->m_Argument, 1234);
}

// The menu is the union of the costume masks of both groups, in rising order: bit 2 from one and
// bits 0 and 5 from the other give 0, 2, 5. Sprite set 4 + 5 means costume 5, which is entry 2.
// Picking entry 1 therefore sends costume 2, not 1, with 0x80 set to tell it from an orders byte.
TEST_F(PersonWindow, CostumeMenuDressesTheEntertainer) {
    AddSceneryGroup(0, 1u << 2);
    AddSceneryGroup(3, (1u << 0) | (1u << 5));
    Peep& p = AddStaff(3);
    p.m_SpriteSet = 4 + 5;
    PersonWindowRecord* r = new_record();
    peep_fill_window_data(p.m_Index, r);
    ASSERT_EQ(r->m_Costumes.m_Count, 3);
    EXPECT_EQ(r->m_Costumes.m_Entries[0].m_Value, 0);
    EXPECT_EQ(r->m_Costumes.m_Entries[1].m_Value, 2);
    EXPECT_EQ(r->m_Costumes.m_Entries[2].m_Value, 5);
    EXPECT_EQ(r->m_Costumes.m_Selected, 2);

    EXPECT_EQ(person_window_adjust_menu(p.m_Index, r, 9, 1), 0);
    EXPECT_EQ(r->m_Costumes.m_Selected, 1);
    ASSERT_EQ(s_Issued.size(), 1u);
    EXPECT_EQ(s_Issued[0].command, GAME_COMMAND_SET_STAFF_ORDERS);
    EXPECT_EQ(s_Issued[0].v1, p.m_Index);
    EXPECT_EQ(s_Issued[0].v2, 0x80 | 2);

    s_Issued.clear();
    EXPECT_EQ(person_window_adjust_menu(p.m_Index, r, 9, 3), 3359);  // past the list's end
    EXPECT_TRUE(s_Issued.empty());
}

// Control ids belong to one kind of control each: 9 works as a menu but not as a bool, and 8 the
// other way round. The peep is compared byte by byte with a copy taken beforehand, so a stray
// write to any field shows up.
TEST_F(PersonWindow, UnknownControlsChangeNothing) {
    LogCapture log;
    Peep& p = AddStaff(0, 0x05);
    const Peep before = p;
    PersonWindowRecord* r = new_record();
    EXPECT_EQ(person_window_adjust_string(p.m_Index, r, 0, "Someone"), 3359);
    EXPECT_EQ(r->m_Message, 3359);
    EXPECT_EQ(person_window_adjust_value(p.m_Index, r, 1, 5), 3359);
    EXPECT_EQ(person_window_adjust_bool(p.m_Index, r, 1, true), 3359);
    EXPECT_EQ(person_window_adjust_bool(p.m_Index, r, 9, true), 3359);
    EXPECT_EQ(person_window_adjust_menu(p.m_Index, r, 8, 0), 3359);
    EXPECT_TRUE(s_Issued.empty());
    EXPECT_EQ(std::memcmp(&before, &p, sizeof(Peep)), 0);
    EXPECT_TRUE(log.Contains("PERSONWINDOWADJUST_STRING no handler for id 0"));
    EXPECT_TRUE(log.Contains("PERSONWINDOWADJUST_BOOLU8 no handler for id 9"));
}

// A refusal returns a text id, puts the same id in m_Message and leaves the name id alone; a later
// success sets m_Message back to 0.
TEST_F(PersonWindow, RenamingToAnEmptyTextIsRefused) {
    Peep& p = AddGuest(10, 10);
    const uint16_t name = p.m_NameId;
    PersonWindowRecord* r = new_record();
    EXPECT_EQ(person_window_adjust_string(p.m_Index, r, 1, ""), TEXT_NAME_EMPTY_GUEST);
    EXPECT_EQ(r->m_Message, TEXT_NAME_EMPTY_GUEST);
    EXPECT_EQ(p.m_NameId, name);
    // A name longer than a user string is cut, not refused.
    EXPECT_EQ(person_window_adjust_string(p.m_Index, r, 1, "A very long name that goes on and on and on"), 0);
    EXPECT_EQ(r->m_Message, 0);
    EXPECT_NE(p.m_NameId, name);

    // A name another person has: the refusal's message is its title and reason.
    park_test_load_texts({TEXT_CANT_RENAME, TEXT_NAME_IN_USE});
    // The second guest asks for the same long text, which is cut to the name the first guest
    // already holds.
    Peep& q = AddGuest(11, 11);
    r = new_record();
    peep_fill_window_data(q.m_Index, r);
    EXPECT_EQ(person_window_adjust_string(q.m_Index, r, 1, "A very long name that goes on and on and on"),
              TEXT_NAME_IN_USE);
    // The refusal leaves its ids in the record, and the message text is read after this second
    // fill.
    peep_fill_window_data(q.m_Index, r);
    EXPECT_STREQ(r->m_MessageText, "T1454\nT825");
}

// ---- Filling ----

TEST_F(PersonWindow, TabsAndExtrasByStaffType) {
    struct Case {
        int type;  // -1 a guest
        uint32_t park_flags;
        uint32_t tabs, extras;
        int16_t wage;
    };
    // Staff tabs are bits 0 to 2, and type 2 lacks bit 1 (5 instead of 7). Guest tabs are bits 3
    // to 9, which make 1016; a park without money drops bit 6, and 1016 - 64 = 952. Extras give
    // types 0, 1 and 3 one bit each.
    const Case cases[] = {
        {0, 0, 7, 1, 500}, {1, 0, 7, 2, 800},   {2, 0, 5, 0, 600},
        {3, 0, 7, 4, 550}, {-1, 0, 1016, 0, 0}, {-1, PARK_FLAG_NO_MONEY, 952, 0, 0},
    };
    for (const Case& c : cases) {
        g_GameState.m_Park.m_Head.m_Flags = c.park_flags;
        Peep& p = c.type < 0 ? AddGuest(10, 10) : AddStaff(uint8_t(c.type));
        // One record goes from person to person: each is filled as its own.
        static PersonWindowRecord* r = new_record();
        // The record's initializer runs only in the first round, so values left by the previous
        // person would show in the checks below.
        peep_fill_window_data(p.m_Index, r);
        EXPECT_EQ(r->m_Filled, 1);
        EXPECT_EQ(r->m_IsGuest, c.type < 0);
        EXPECT_EQ(r->m_Tabs, c.tabs) << c.type;
        EXPECT_EQ(r->m_Extras, c.extras) << c.type;
        EXPECT_EQ(r->m_Wage, c.wage) << c.type;
        EXPECT_EQ(r->m_Reserved, PEEP_WINDOW_RESERVED_FILLED);
        EXPECT_EQ(r->m_Previews[9].m_Kind, 9);
        EXPECT_EQ(r->m_Previews[9].m_OwnImage, p.m_Index);
    }
}

TEST_F(PersonWindow, StaffOrdersAndCounters) {
    Peep& h = AddStaff(0, 0x09);
    // The time counts months, eight to a year: 19 is 2 whole years and month index 3. The record
    // numbers years from 1, which gives 3, and stores the month as index + 2, which gives 5.
    h.m_ParkEntryTime = 2 * 8 + 3;  // hired in the fourth month of year 3
    // Staff keep their work counters in the guest spending fields; for a handyman they appear in
    // this order as counts 0 to 3.
    h.m_EntrySpending = 1;
    h.m_RideSpending = 2;
    h.m_ItemSpendingTally1 = 3;
    h.m_ItemSpendingTally2 = 4;
    PersonWindowRecord* r = new_record();
    peep_fill_window_data(h.m_Index, r);
    EXPECT_EQ(r->m_HandymanOrders[0], 1);
    EXPECT_EQ(r->m_HandymanOrders[1], 0);
    EXPECT_EQ(r->m_HandymanOrders[3], 1);
    EXPECT_EQ(r->m_HandymanCounts[0], 1);
    EXPECT_EQ(r->m_HandymanCounts[3], 4);
    EXPECT_EQ(r->m_HireMonth, 5);
    EXPECT_EQ(r->m_HireYear, 3);

    Peep& m = AddStaff(1, 0x02);
    // The record lists these two the other way round: inspections are count 0 and repairs count 1.
    m.m_EntrySpending = 7;  // rides fixed
    m.m_RideSpending = 8;   // rides inspected
    r = new_record();
    peep_fill_window_data(m.m_Index, r);
    EXPECT_EQ(r->m_MechanicOrders[0], 0);
    EXPECT_EQ(r->m_MechanicOrders[1], 1);
    EXPECT_EQ(r->m_MechanicCounts[0], 8);
    EXPECT_EQ(r->m_MechanicCounts[1], 7);
}

TEST_F(PersonWindow, GuestFillListsThoughtsItemsAndRides) {
    park_test_load_texts({1480 + 20, 1875});
    Peep& p = AddGuest(10, 10);
    // The text id is 1480 plus the thought type, so type 20 shows text 1500. Type 250 has to come
    // out as an empty line.
    p.m_Thoughts[0] = {20, 255, 0, 0};
    p.m_Thoughts[1] = {21, 255, 1, 0};
    p.m_Thoughts[2] = {250, 255, 1, 0};                     // a type from a damaged record
    p.m_ItemsLow = (1u << SHOP_ITEM_BALLOON) | (1u << 31);  // item 31 is not shown
    // Items of the low word are listed first. Bit 3 here becomes the second entry, number 3 with
    // m_ItemLow 0, which sets it apart from item 3 of the low word.
    p.m_ItemsHigh = 1u << 3;
    // A one-time signal: the fill reports it as m_NewThought and clears it on the peep.
    p.m_WindowFlags = PEEP_WINDOW_THOUGHTS;
    TestRide fields;
    park_test_add_ride(5, fields);
    p.m_RidesRiddenMask[0] = 1u << 5;
    // Byte 31, bit 7 is ride 31 * 8 + 7 = 255; the count of 1 below shows it is left out.
    p.m_RidesRiddenMask[31] = 0x80;  // ride 255 is no ride
    g_GameState.m_Date.m_TickCounter = 1000;
    PersonWindowRecord* r = new_record();
    peep_fill_window_data(p.m_Index, r);
    EXPECT_STREQ(r->m_Thoughts[0], "T1500");
    EXPECT_STREQ(r->m_Thoughts[2], "");
    EXPECT_EQ(r->m_NewThought, 1);
    EXPECT_FALSE(p.m_WindowFlags & PEEP_WINDOW_THOUGHTS);
    EXPECT_STREQ(r->m_Items[0], "T1875");
    EXPECT_EQ(r->m_ItemLow[0], 1);
    EXPECT_EQ(r->m_ItemNumber[0], SHOP_ITEM_BALLOON);
    EXPECT_EQ(r->m_ItemLow[1], 0);
    EXPECT_EQ(r->m_ItemNumber[1], 3);
    EXPECT_STREQ(r->m_Items[2], "");
    EXPECT_EQ(r->m_RidesCount, 1);
    EXPECT_EQ(r->m_Rides[0], 5);
    EXPECT_EQ(r->m_RidesChanged, 1);
    EXPECT_EQ(r->m_NextThoughtTime, 1000 + PEEP_WINDOW_FIRST_THOUGHT_TICKS);

    // The rides list waits 600 ticks; the random thought comes only once its time has passed.
    p.m_RidesRiddenMask[0] = 0;
    // Cleared by hand, so that the 1 seen later can only come from a new change.
    r->m_RidesChanged = 0;
    // The wait must be exceeded, not just reached: at tick 1600 the list still shows ride 5
    // although the mask is empty, and at 1601 it is rebuilt.
    g_GameState.m_Date.m_TickCounter = 1000 + PEEP_WINDOW_RIDES_TICKS;
    peep_fill_window_data(p.m_Index, r);
    EXPECT_EQ(r->m_RidesCount, 1);
    g_GameState.m_Date.m_TickCounter = 1000 + PEEP_WINDOW_RIDES_TICKS + 1;
    peep_fill_window_data(p.m_Index, r);
    EXPECT_EQ(r->m_RidesCount, 0);
    EXPECT_EQ(r->m_RidesChanged, 1);

    r->m_Argument = 0;
    g_GameState.m_Date.m_TickCounter = 1000 + PEEP_WINDOW_FIRST_THOUGHT_TICKS + 1;
    peep_fill_window_data(p.m_Index, r);
    // The next time counts from the current tick and is set whether or not the chance produced a
    // thought.
    EXPECT_EQ(r->m_NextThoughtTime, g_GameState.m_Date.m_TickCounter + PEEP_WINDOW_NEXT_THOUGHT_TICKS);
}

// The random thought comes by chance once its time has passed, and never while the window
// has a view of its own.
TEST_F(PersonWindow, RandomThoughtOnlyWithoutAView) {
    for (int32_t view : {1, 0}) {
        Peep& p = AddGuest(10, 10);
        PersonWindowRecord* r = new_record();
        r->m_Argument = view;
        g_GameState.m_Date.m_TickCounter = 0;
        peep_fill_window_data(p.m_Index, r);
        bool thought = false;
        for (int i = 0; i < 60 && !thought; ++i) {
            // Jumps just past the due time, so that each fill is another chance. Without a view
            // one of the 60 has to hit; with a view none may.
            g_GameState.m_Date.m_TickCounter = r->m_NextThoughtTime + 1;
            peep_fill_window_data(p.m_Index, r);
            thought = p.m_Thoughts[0].m_Type == PEEP_THOUGHT_RANDOM;
        }
        EXPECT_EQ(thought, view == 0);
    }
}

// An index past the table and a negative one are both marked as gone, and m_Filled stays 0 because
// there is no person to copy.
TEST_F(PersonWindow, AGoneSlotIsMarked) {
    PersonWindowRecord* r = new_record();
    peep_fill_window_data(SPRITE_SLOT_COUNT + 5, r);
    EXPECT_EQ(r->m_Gone, 1);
    EXPECT_EQ(r->m_Filled, 0);
    peep_fill_window_data(-1, r);
    EXPECT_EQ(r->m_Gone, 1);
}

}  // namespace
