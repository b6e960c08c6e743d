// The people list's name order against a reference kept here: the walk that formats every
// name it passes, on a copy of the list, compared link for link with the game's list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/sprite.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/peep_name_order.h"
#include "game/peeps/staff.h"
#include "game/peeps/staff_patrol.h"
#include "tests/game/peeps/PeepTestSupport.h"
#include "tests/support/LanguageFileBuilder.h"

namespace {

std::string Name(uint16_t index) {
    char text[256];
    peep_name_order_text(*peep_of(sprite_get(index)), text, sizeof(text));
    return text;
}

// The list a model holds: sprite indices in order, with each one's name as it was
// formatted when it last changed.
struct ReferenceList {
    std::vector<uint16_t> m_Order;
    std::map<uint16_t, std::string> m_Names;

    // The walk: in front of the first person whose name sorts after the new one, else last.
    void Place(uint16_t index) {
        m_Order.erase(std::remove(m_Order.begin(), m_Order.end(), index), m_Order.end());
        m_Names[index] = Name(index);
        const char* name = m_Names[index].c_str();
        auto at = m_Order.begin();
        while (at != m_Order.end() && string_compare_natural(name, m_Names[*at].c_str(), true) >= 0)
            ++at;
        m_Order.insert(at, index);
    }
    // The name switch as the walk does it: the first guest to change from the head, again
    // and again.
    void SwitchNames(bool numbered) {
        for (;;) {
            auto at = std::find_if(m_Order.begin(), m_Order.end(), [&](uint16_t i) {
                const Peep& p = *peep_of(sprite_get(i));
                if (p.m_PeepType != PEEP_TYPE_GUEST)
                    return false;
                return numbered ? p.m_NameId >= STRING_ID_GUEST_NAME_FIRST && p.m_NameId <= 0xDFFF
                                : p.m_NameId == PEEP_NAME_NUMBERED;
            });
            if (at == m_Order.end())
                return;
            Peep& p = *peep_of(sprite_get(*at));
            if (numbered)
                p.m_NameId = PEEP_NAME_NUMBERED;
            else
                peep_make_generated_name(p);
            Place(*at);
        }
    }
};

// The game's list, checked for sound links both ways.
std::vector<uint16_t> GameList() {
    std::vector<uint16_t> order;
    uint16_t previous = SPRITE_INDEX_NONE;
    for (uint16_t at = sprite_list_head(SPRITE_LIST_PEOPLE); at != SPRITE_INDEX_NONE;) {
        const SpriteRecord* s = sprite_get(at);
        EXPECT_EQ(s->m_Previous, previous) << "at " << at;
        if (order.size() > SPRITE_SLOT_COUNT || s->m_Previous != previous)
            break;
        order.push_back(at);
        previous = at;
        at = s->m_Next;
    }
    EXPECT_EQ(order.size(), sprite_list_count(SPRITE_LIST_PEOPLE));
    return order;
}

ReferenceList ReferenceOfGame() {
    ReferenceList ref;
    ref.m_Order = GameList();
    for (uint16_t i : ref.m_Order)
        ref.m_Names[i] = Name(i);
    return ref;
}

void LoadLanguage(const char* numbered) {
    game_text_unload_language();
    const std::string file = make_language_file({{PEEP_NAME_NUMBERED, numbered}, {768, "Handyman \x7c"}});
    ASSERT_TRUE(load_language_file_bytes(file.data(), file.size()));
}

struct GuestNameOrder : PeepTest {
    void SetUp() override {
        PeepTest::SetUp();
        staff_reset_patrol_areas();
        LoadLanguage("Guest \x7c");
    }
    void TearDown() override {
        user_strings_clear_all();
        PeepTest::TearDown();
    }

    // A guest arrives; the reference places it too.
    uint16_t Arrive(ReferenceList& ref, bool generated) {
        uint32_t& flags = g_GameState.m_Park.m_Head.m_Flags;
        flags = generated ? (flags | PARK_FLAG_SHOW_REAL_NAMES) : (flags & ~PARK_FLAG_SHOW_REAL_NAMES);
        SpriteRecord* s = guest_create(10 * 32 + 16, 10 * 32 + 16, 0);
        EXPECT_NE(s, nullptr);
        ref.Place(s->m_Index);
        return s->m_Index;
    }
    static int Hire(int type) {
        int32_t sprite = -1;
        const int32_t cost = execute_game_command(GAME_COMMAND_HIRE_STAFF, 0x8000, 0, GAME_COMMAND_FLAG_APPLY, 0, type,
                                                  -1, -1, &sprite, nullptr);
        return cost == GAME_COMMAND_FAILURE ? -1 : sprite;
    }
    // Guests whose numbers and generated names interleave, a few of each kind.
    void Crowd(ReferenceList& ref, int count) {
        for (int i = 0; i < count; ++i)
            Arrive(ref, i % 3 != 0);
    }
};

TEST_F(GuestNameOrder, ArrivalsRenamesAndHiresLandWhereTheWalkPutsThem) {
    ReferenceList ref;
    g_GameState.m_Park.m_GuestValues.m_NextGuestNumber = 95;  // 99 and 100 sort by value
    Crowd(ref, 120);
    EXPECT_EQ(GameList(), ref.m_Order);
    EXPECT_TRUE(peep_name_order_indexed());

    const char* renames[] = {"Zed", "guest 100", "GUEST 7", "Aaron", "Guest 99a", "Guest 0099"};
    for (int i = 0; i < 6; ++i) {
        const uint16_t who = ref.m_Order[size_t(i * 17)];
        ASSERT_EQ(peep_rename(who, renames[i]), 1) << renames[i];
        ref.Place(who);
        EXPECT_EQ(GameList(), ref.m_Order) << renames[i];
    }
    for (int type = 0; type < 4; ++type) {
        const int member = Hire(type);
        ASSERT_GE(member, 0);
        ref.Place(uint16_t(member));
        EXPECT_EQ(GameList(), ref.m_Order) << "staff type " << type;
    }
    // A guest leaving takes its place in the index with it.
    peep_remove(*peep_of(sprite_get(ref.m_Order[40])));
    ref.m_Order.erase(ref.m_Order.begin() + 40);
    Arrive(ref, true);
    EXPECT_EQ(GameList(), ref.m_Order);
    EXPECT_TRUE(peep_name_order_indexed());
}

TEST_F(GuestNameOrder, EqualNamesQueueInArrivalOrder) {
    // Numbers 4,096 apart share a generated name; numbered guests follow them, whatever the
    // language words them.
    ReferenceList ref;
    for (int i = 0; i < 40; ++i) {
        g_GameState.m_Park.m_GuestValues.m_NextGuestNumber = uint32_t(i % 2 == 0 ? 7 + i / 2 : 7 + 4096 + i / 2);
        Arrive(ref, true);
    }
    EXPECT_EQ(GameList(), ref.m_Order);
    EXPECT_EQ(Name(ref.m_Order[0]), Name(ref.m_Order[1]));
    LoadLanguage("Guest");
    ref = ReferenceOfGame();
    for (int i = 0; i < 20; ++i)
        Arrive(ref, false);
    peep_sort_into_list(*peep_of(sprite_get(ref.m_Order.back())));
    ref.Place(ref.m_Order.back());
    EXPECT_EQ(GameList(), ref.m_Order);
}

TEST_F(GuestNameOrder, TheNameSwitchBothWaysAtTwoThousandGuests) {
    ReferenceList ref;
    Crowd(ref, 2000);
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(peep_rename(ref.m_Order[size_t(i * 300)], ("Typed " + std::to_string(i)).c_str()), 1);
    ASSERT_GE(Hire(0), 0);
    ASSERT_GE(Hire(1), 0);
    for (bool numbered : {false, true, false}) {
        SCOPED_TRACE(numbered);
        auto before = std::make_unique<GameState>();
        std::memcpy(before.get(), &g_GameState, sizeof(GameState));
        peep_set_generated_names(numbered);
        const std::vector<uint16_t> game = GameList();
        const uint32_t flags = g_GameState.m_Park.m_Head.m_Flags;

        std::memcpy(&g_GameState, before.get(), sizeof(GameState));
        ReferenceList walked = ReferenceOfGame();
        walked.SwitchNames(numbered);
        ASSERT_EQ(game, walked.m_Order);
        peep_set_generated_names(numbered);
        EXPECT_EQ(g_GameState.m_Park.m_Head.m_Flags, flags);
    }
}

TEST_F(GuestNameOrder, StaffReSortKeepsTheWalksOrder) {
    ReferenceList ref;
    Crowd(ref, 60);
    for (int i = 0; i < 12; ++i)
        ASSERT_GE(Hire(i % 4), 0);
    // Numbers changed behind the list (as a park file may carry them), the last first: the
    // re-sort moves every member.
    std::vector<uint16_t> staff;
    for (uint16_t i : ref.m_Order)
        if (peep_of(sprite_get(i))->m_PeepType == PEEP_TYPE_STAFF)
            staff.push_back(i);
    for (size_t k = 0; k < staff.size(); ++k)
        peep_of(sprite_get(staff[k]))->m_GuestId = uint32_t(100 - k);
    ref = ReferenceOfGame();
    staff_update_names();
    for (uint16_t i : staff)
        ref.Place(i);
    EXPECT_EQ(GameList(), ref.m_Order);
}

TEST_F(GuestNameOrder, AListOutOfOrderIsWalkedUntilItIsInOrderAgain) {
    ReferenceList ref;
    Crowd(ref, 30);
    // A park file may carry the list in any order: here reversed.
    std::vector<uint16_t> reversed(ref.m_Order.rbegin(), ref.m_Order.rend());
    for (size_t i = 0; i < reversed.size(); ++i) {
        SpriteRecord* s = sprite_get(reversed[i]);
        s->m_Previous = i == 0 ? SPRITE_INDEX_NONE : reversed[i - 1];
        s->m_Next = i + 1 == reversed.size() ? SPRITE_INDEX_NONE : reversed[i + 1];
    }
    g_GameState.m_Park.m_SpritePool.m_ListHeads[SPRITE_LIST_PEOPLE >> 1] = reversed[0];
    ASSERT_TRUE(sprite_pool_after_load());
    ref.m_Order = reversed;
    for (int i = 0; i < 10; ++i) {
        Arrive(ref, true);
        EXPECT_FALSE(peep_name_order_indexed());
    }
    EXPECT_EQ(GameList(), ref.m_Order);
    // Re-sorting every guest from the tail on leaves the list in order; the index takes over.
    const std::vector<uint16_t> all = ref.m_Order;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        peep_sort_into_list(*peep_of(sprite_get(*it)));
        ref.Place(*it);
    }
    EXPECT_EQ(GameList(), ref.m_Order);
    Arrive(ref, true);
    EXPECT_EQ(GameList(), ref.m_Order);
    EXPECT_TRUE(peep_name_order_indexed());
}

// A list out of name order cannot be sorted at once: the switch walks it guest by guest.
TEST_F(GuestNameOrder, TheNameSwitchOnAListOutOfOrderIsTheWalks) {
    ReferenceList ref;
    Crowd(ref, 40);
    std::vector<uint16_t> reversed(ref.m_Order.rbegin(), ref.m_Order.rend());
    for (size_t i = 0; i < reversed.size(); ++i) {
        SpriteRecord* s = sprite_get(reversed[i]);
        s->m_Previous = i == 0 ? SPRITE_INDEX_NONE : reversed[i - 1];
        s->m_Next = i + 1 == reversed.size() ? SPRITE_INDEX_NONE : reversed[i + 1];
    }
    g_GameState.m_Park.m_SpritePool.m_ListHeads[SPRITE_LIST_PEOPLE >> 1] = reversed[0];
    ASSERT_TRUE(sprite_pool_after_load());
    auto before = std::make_unique<GameState>();
    std::memcpy(before.get(), &g_GameState, sizeof(GameState));
    peep_set_generated_names(true);
    const std::vector<uint16_t> game = GameList();
    std::memcpy(&g_GameState, before.get(), sizeof(GameState));
    ReferenceList walked = ReferenceOfGame();
    ASSERT_EQ(walked.m_Order, reversed);
    walked.SwitchNames(true);
    EXPECT_EQ(game, walked.m_Order);
}

// The tick walks the list in its order: a language that words the names otherwise (the number
// first, the staff before the guests) moves no one, and arrivals land as they would have.
TEST_F(GuestNameOrder, ALanguageChangeMovesNoOne) {
    ReferenceList ref;
    Crowd(ref, 50);
    for (int type = 0; type < 4; ++type)
        ref.Place(uint16_t(Hire(type)));
    const std::vector<uint16_t> before = GameList();
    game_text_unload_language();
    const std::string file = make_language_file(
        {{PEEP_NAME_NUMBERED, "\x7c visitor"}, {768, "Caretaker \x7c"}, {769, "Engineer \x7c"}, {771, "Clown \x7c"}});
    ASSERT_TRUE(load_language_file_bytes(file.data(), file.size()));
    staff_update_names();
    EXPECT_EQ(GameList(), before);
    for (int i = 0; i < 10; ++i)
        Arrive(ref, i % 2 == 0);
    EXPECT_EQ(GameList(), ref.m_Order);
}

// Numbers changed behind the index: the first arrival's neighbours no longer carry the
// names their entries were made from, so it walks, and the index it dropped holds nothing
// of that arrival when it is built again and the arrival leaves.
TEST_F(GuestNameOrder, NeighboursChangedBehindTheIndexSendTheArrivalToTheWalk) {
    ReferenceList ref;
    Crowd(ref, 30);
    ASSERT_TRUE(peep_name_order_indexed());
    for (uint16_t i : ref.m_Order) {
        peep_of(sprite_get(i))->m_GuestId += 1000;
        ref.m_Names[i] = Name(i);
    }
    const uint16_t first = Arrive(ref, false);
    EXPECT_FALSE(peep_name_order_indexed());
    EXPECT_EQ(GameList(), ref.m_Order);
    for (int i = 0; i < 6; ++i)
        Arrive(ref, i % 2 == 0);
    EXPECT_TRUE(peep_name_order_indexed());
    peep_remove(*peep_of(sprite_get(first)));
    ref.m_Order.erase(std::find(ref.m_Order.begin(), ref.m_Order.end(), first));
    Arrive(ref, false);
    EXPECT_EQ(GameList(), ref.m_Order);
}

}  // namespace
