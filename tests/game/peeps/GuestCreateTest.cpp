/*
 * Creates guests with guest_create and checks what they start with, when creation is refused,
 * where they stand in the people list and what a typed name does to them. Park settings such as
 * starting cash, flags and the next guest number are written before a guest is made, because they
 * shape it at that moment. The naming tests then go through peep_rename and read back the guest,
 * the list order or the error reason.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/sprite.h"
#include "game/peeps/guest_create.h"
#include "tests/game/peeps/PeepTestSupport.h"

namespace {

Peep& NewGuest() {
    SpriteRecord* s = guest_create(10 * 32 + 16, 10 * 32 + 16, 0);
    EXPECT_NE(s, nullptr);
    return *peep_of(s);
}

// The people list in order, as sprite indices.
std::vector<uint16_t> ListOrder() {
    // Stops at the 0xFFFF end mark; the cap of 100 ends the walk if the links ever form a ring.
    std::vector<uint16_t> order;
    for (uint16_t at = peep_list_first(); at != 0xFFFF && order.size() < 100; at = peep_list_next(at))
        order.push_back(at);
    return order;
}

using GuestCreate = PeepTest;

TEST_F(GuestCreate, NeedsFourHundredFreeSlots) {
    // Leaves exactly the limit free: the first guest is still allowed and takes one slot, and one
    // below the limit the next is refused without raising the heading count.
    while (sprite_free_count() > GUEST_CREATE_FREE_SLOTS)
        sprite_move_to_list(sprite_allocate(0), SPRITE_LIST_LITTER);
    const uint16_t heading = g_GameState.m_Park.m_GuestsHeadingForPark;
    EXPECT_NE(guest_create(64, 64, 0), nullptr);
    ASSERT_EQ(sprite_free_count(), GUEST_CREATE_FREE_SLOTS - 1);
    EXPECT_EQ(guest_create(64, 64, 0), nullptr);
    EXPECT_EQ(g_GameState.m_Park.m_GuestsHeadingForPark, heading + 1);
}

TEST_F(GuestCreate, InitialCash) {
    struct Case {
        uint16_t m_Initial;
        bool m_NoMoney;
        std::set<uint32_t> m_Allowed;
    };
    const Case cases[] = {
        {0, false, {500}},
        {0xFFFF, false, {0}},
        {300, true, {0}},
        {50, false, {0, 50, 150, 250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Initial);
        sprite_pool_reset();
        g_GameState.m_Park.m_GuestValues.m_NewGuestCash = c.m_Initial;
        uint32_t& flags = g_GameState.m_Park.m_Head.m_Flags;
        // Set or cleared in every case, so the no-money flag of the third does not reach the
        // fourth.
        flags = c.m_NoMoney ? (flags | PARK_FLAG_NO_MONEY) : (flags & ~PARK_FLAG_NO_MONEY);
        std::set<uint32_t> seen;
        for (int i = 0; i < 64; ++i)
            seen.insert(NewGuest().m_Cash);
        // Set equality works both ways: no other amount may appear, and each allowed one must turn
        // up within 64 guests. A start of 50 yields 0, 50, 150 or 250.
        EXPECT_EQ(seen, c.m_Allowed);
    }
}

TEST_F(GuestCreate, DefaultNeedsAndLooks) {
    // Zero selects the default range, 113 to 144, rather than a happiness of 0.
    g_GameState.m_Park.m_GuestValues.m_NewGuestHappiness = 0;
    for (int i = 0; i < 64; ++i) {
        const Peep& p = NewGuest();
        EXPECT_GE(p.m_Happiness, 113);
        EXPECT_LE(p.m_Happiness, 144);
        EXPECT_EQ(p.m_HappinessTarget, p.m_Happiness);
        EXPECT_GE(p.m_Energy, 65);
        EXPECT_LE(p.m_Energy, 128);
        EXPECT_GE(p.m_Mass, 45);
        EXPECT_LE(p.m_Mass, 76);
        EXPECT_EQ(p.m_State, PEEP_STATE_FALLING);
        EXPECT_EQ(p.m_OutsidePark, 1);
        EXPECT_EQ(p.m_NameId, PEEP_NAME_NUMBERED);
        EXPECT_EQ(p.m_ParkEntryTime, 0xFFFFFFFFu);
        EXPECT_EQ(p.m_NextInQueue, SPRITE_INDEX_NONE);
    }
}

TEST_F(GuestCreate, IntensityPreferenceFollowsTheParkFlags) {
    uint32_t& flags = g_GameState.m_Park.m_Head.m_Flags;
    flags |= PARK_FLAG_PREF_MORE_INTENSE_RIDES;
    EXPECT_EQ(NewGuest().m_IntensityPref, 0xF9);
    // Drops the first flag while raising the second, so that each preference is seen alone.
    flags = (flags & ~PARK_FLAG_PREF_MORE_INTENSE_RIDES) | PARK_FLAG_PREF_LESS_INTENSE_RIDES;
    EXPECT_EQ(NewGuest().m_IntensityPref, 0x40);
}

TEST_F(GuestCreate, NumbersGrowAndGeneratedNamesWhenShown) {
    // The counter moves on by one per guest whichever naming scheme is on: 7, then 8 with real
    // names shown.
    g_GameState.m_Park.m_GuestValues.m_NextGuestNumber = 7;
    EXPECT_EQ(NewGuest().m_GuestId, 7u);
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_SHOW_REAL_NAMES;
    const Peep& named = NewGuest();
    EXPECT_EQ(named.m_GuestId, 8u);
    EXPECT_GE(named.m_NameId, STRING_ID_GUEST_NAME_FIRST);
    EXPECT_LE(named.m_NameId, 0xDFFF);
}

// ---- Names ----

struct GuestName : PeepTest {
    // "Robin" is typed in two tests; a string kept from one could make it a name already in use in
    // the other.
    void TearDown() override {
        user_strings_clear_all();
        PeepTest::TearDown();
    }
};

// Compared as text, "Guest 10" would come before "Guest 9"; the list goes by the number and puts 9
// first.
TEST_F(GuestName, NumbersSortByValue) {
    Peep& a = NewGuest();
    Peep& b = NewGuest();
    ASSERT_EQ(peep_rename(a.m_Index, "Guest 10"), 1);
    ASSERT_EQ(peep_rename(b.m_Index, "Guest 9"), 1);
    EXPECT_EQ(ListOrder(), (std::vector<uint16_t>{b.m_Index, a.m_Index}));
}

TEST_F(GuestName, EqualNamesKeepTheirOrderAndAReinsertedOneGoesLast) {
    // Three guests of one number (a park file may carry them so) have one name.
    auto numbered = [this]() -> Peep& {
        // Winding the counter back before each creation is what gives all three the same number.
        g_GameState.m_Park.m_GuestValues.m_NextGuestNumber = 7;
        return NewGuest();
    };
    Peep& a = numbered();
    Peep& b = numbered();
    Peep& c = numbered();
    EXPECT_EQ(ListOrder(), (std::vector<uint16_t>{a.m_Index, b.m_Index, c.m_Index}));
    peep_sort_into_list(a);
    EXPECT_EQ(ListOrder(), (std::vector<uint16_t>{b.m_Index, c.m_Index, a.m_Index}));
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), 3);
}

// Entry 6 is the one spelled SUNNY SIDE. Case is ignored but length is not, and the entry indices
// 26 and -1 give no match.
TEST_F(GuestName, SpecialNameMatching) {
    struct Case {
        const char* m_Text;
        int m_Entry;
        int m_Match;
    };
    const Case cases[] = {
        {"SUNNY SIDE", 6, 1}, {"sunny side", 6, 1}, {"Sunny Side", 6, 1}, {"SUNNY SID", 6, 0},   {"SUNNY SIDES", 6, 0},
        {"SUNNY SIDE", 5, 0}, {"SUNNY 0IDE", 6, 0}, {"", 6, 0},           {"SUNNY SIDE", 26, 0}, {"SUNNY SIDE", -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(peep_name_matches_special(c.m_Text, c.m_Entry), c.m_Match) << c.m_Text << " " << c.m_Entry;
}

// The happy name lifts the values and leaves the flags as they were, whereas the ordinary name
// "Pat" clears the litter flag and leaves happiness at 250.
TEST_F(GuestName, HappyNameCheersUpAndSetsNoFlag) {
    Peep& p = NewGuest();
    p.m_PeepFlags = PEEP_FLAG_LITTER;
    p.m_Happiness = 40;
    p.m_Nausea = 90;
    ASSERT_EQ(peep_rename(p.m_Index, "sunny side"), 1);
    EXPECT_EQ(p.m_Happiness, 250);
    EXPECT_EQ(p.m_HappinessTarget, 250);
    EXPECT_EQ(p.m_Energy, 127);
    EXPECT_EQ(p.m_Nausea, 0);
    EXPECT_EQ(p.m_PeepFlags, PEEP_FLAG_LITTER);
    ASSERT_EQ(peep_rename(p.m_Index, "Pat"), 1);
    EXPECT_EQ(p.m_Happiness, 250);
    EXPECT_EQ(p.m_PeepFlags, 0u);
}

TEST_F(GuestName, EffectNameSetsItsBitAndClearsTheOthers) {
    Peep& p = NewGuest();
    // The leaving bit is not among those a rename clears: it outlives the first one, while waving
    // and angry go.
    p.m_PeepFlags = PEEP_FLAG_WAVING | PEEP_FLAG_ANGRY | PEEP_FLAG_LEAVING_PARK;
    ASSERT_EQ(peep_rename(p.m_Index, "Messy Milo"), 1);
    EXPECT_EQ(p.m_PeepFlags, PEEP_FLAG_LITTER | PEEP_FLAG_LEAVING_PARK);
    ASSERT_EQ(peep_rename(p.m_Index, "Homeward Holly"), 1);
    EXPECT_TRUE(p.m_PeepFlags & PEEP_FLAG_LEAVING_PARK);
}

TEST_F(GuestName, RenameFailures) {
    Peep& a = NewGuest();
    Peep& b = NewGuest();
    // Zeroed before each failing call, so the reason read afterwards comes from that call.
    g_GameCommandErrorReason = 0;
    EXPECT_EQ(peep_rename(a.m_Index, ""), 0);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_NAME_EMPTY_GUEST);
    ASSERT_EQ(peep_rename(a.m_Index, "Robin"), 1);
    const uint16_t name = b.m_NameId;
    g_GameCommandErrorReason = 0;
    EXPECT_EQ(peep_rename(b.m_Index, "Robin"), 0);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_NAME_IN_USE);
    EXPECT_EQ(b.m_NameId, name);
}

TEST_F(GuestName, LongTypedNamesAreCutToAUserString) {
    Peep& a = NewGuest();
    Peep& b = NewGuest();
    // Must be at least USER_STRING_BYTES - 1 long, so that the "y" appended below falls beyond the
    // cut.
    const std::string long_name(80, 'x');
    ASSERT_EQ(peep_rename(a.m_Index, long_name.c_str()), 1);
    char stored[256];
    format_string(a.m_NameId, stored, sizeof(stored), nullptr);
    EXPECT_EQ(std::string(stored), std::string(USER_STRING_BYTES - 1, 'x'));
    // The same text once cut is the same name.
    EXPECT_EQ(peep_rename(b.m_Index, (long_name + "y").c_str()), 0);
}

TEST_F(GuestName, SchemeSwitchKeepsTypedNames) {
    Peep& a = NewGuest();
    Peep& b = NewGuest();
    ASSERT_EQ(peep_rename(b.m_Index, "Robin"), 1);
    const uint16_t typed = b.m_NameId;
    // False switches real names on and sets the flag, true goes back to numbers; a typed name
    // keeps its id through both.
    peep_set_generated_names(false);
    EXPECT_GE(a.m_NameId, STRING_ID_GUEST_NAME_FIRST);
    EXPECT_EQ(b.m_NameId, typed);
    EXPECT_TRUE(g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_SHOW_REAL_NAMES);
    peep_set_generated_names(true);
    EXPECT_EQ(a.m_NameId, PEEP_NAME_NUMBERED);
    EXPECT_EQ(b.m_NameId, typed);
    EXPECT_FALSE(g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_SHOW_REAL_NAMES);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), 2);
}

}  // namespace
