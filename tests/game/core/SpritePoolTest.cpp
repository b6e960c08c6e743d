/*
 * Exercises the pool of 15,000 sprite slots held in the global game state. A slot in use is linked
 * twice by index: into one list by use, and into one chain by map tile or the off-map chain. Tests
 * change sprites through the pool's functions, then walk both kinds of link and run
 * sprite_pool_check. Later tests write damage straight into slots, heads and counts, and expect
 * the pool to notice and relink itself. Captured log messages show how often a bad index or list
 * was met.
 */
#include "game/core/sprite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/window_update.h"
#include "tests/support/LogCapture.h"

namespace {

// Logged when a lookup is given an index that has no slot. Tests count it to see whether a broken
// link was met.
const char* const LOCKING = "Attempted to getobjaddr for index 0xffff - LOCKING!";

class SpritePool : public ::testing::Test {
protected:
    // The pool lives inside the game state, so it is reset after the clear. The rotation is fixed
    // at 0 because the screen boxes depend on it.
    void SetUp() override {
        game_state_clear();
        sprite_pool_reset();
        view_set_rotation_cache(0, 0);
    }

    // Heads and counts are indexed by the list number halved, since list numbers are even: list 10
    // has entry 5.
    static SpritePoolState& Pool() { return g_GameState.m_Park.m_SpritePool; }

    // The indices of a list from its head.
    static std::vector<uint16_t> Walk(int list) {
        // The size limit ends the walk if links form a loop; the result then has 15,001 entries,
        // more than there are slots, and the comparison fails.
        std::vector<uint16_t> out;
        for (uint16_t i = sprite_list_head(list); i != SPRITE_INDEX_NONE && out.size() <= 15000;
             i = sprite_get(i)->m_Next)
            out.push_back(i);
        return out;
    }

    // The indices of a tile chain from its head.
    static std::vector<uint16_t> Chain(uint32_t key) {
        // Chains run through m_NextInTile and lists through m_Next, so a sprite stands in one of
        // each at the same time.
        std::vector<uint16_t> out;
        for (uint16_t i = sprite_tile_chain_head(key); i != SPRITE_INDEX_NONE && out.size() <= 15000;
             i = sprite_get(i)->m_NextInTile)
            out.push_back(i);
        return out;
    }

    static SpriteRecord* Person(int x, int y, int z) {
        // A new sprite starts on the NEW list and off the map. Moving it to the people list and
        // then to a position links it at the head of both its list and its tile's chain.
        SpriteRecord* s = sprite_allocate(0);
        s->m_Kind = SPRITE_KIND_PERSON;
        sprite_move_to_list(s, SPRITE_LIST_PEOPLE);
        sprite_move(s, x, y, z);
        return s;
    }
};

}  // namespace

TEST_F(SpritePool, HeaderFieldsSitAtTheirFileOffsets) {
    SpriteRecord s;
    std::memset(&s, 0, sizeof(s));
    s.m_Kind = 0x11;
    s.m_NextInTile = 0x2233;
    s.m_Next = 0x4455;
    s.m_Previous = 0x6677;
    s.m_List = 0x88;
    s.m_Index = 0x99AA;
    s.m_X = 0x0102;
    s.m_Y = 0x0304;
    s.m_Z = 0x0506;
    s.m_BoxLeft = 0x0708;
    s.m_BoxBottom = 0x090A;
    s.m_Orientation = 0x0B;
    s.m_NameId = 0x0C0D;
    // Reading single bytes pins the byte order as well as the offset: 0x2233 at offset 2 must show
    // 0x33 there and 0x22 at offset 3.
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&s);
    const struct {
        int offset;
        uint8_t value;
    } cases[] = {{0, 0x11},  {2, 0x33},  {3, 0x22},  {4, 0x55},  {6, 0x77},  {8, 0x88},  {10, 0xAA}, {11, 0x99},
                 {14, 0x02}, {16, 0x04}, {18, 0x06}, {22, 0x08}, {28, 0x0A}, {30, 0x0B}, {34, 0x0D}, {35, 0x0C}};
    for (const auto& c : cases)
        EXPECT_EQ(b[c.offset], c.value) << "offset " << c.offset;
    // The pool state and the slot array are pinned as well, so a field added ahead of either one
    // fails here.
    EXPECT_EQ(offsetof(ParkState, m_SpritePool), 8400u);
    EXPECT_EQ(offsetof(GameState, m_Sprites), 1572884u);
}

TEST_F(SpritePool, ResetLinksTheFirstTenThousandAndCountsAll) {
    EXPECT_FALSE(sprite_pool_is_extended());
    EXPECT_EQ(sprite_free_count(), 15000);
    // The count covers all 15,000 slots, but the free list links just 0 to 9,999. The upper 5,000
    // are free yet unlinked until the pool is extended.
    std::vector<uint16_t> free_list = Walk(SPRITE_LIST_FREE);
    ASSERT_EQ(free_list.size(), 10000u);
    EXPECT_EQ(free_list.front(), 0);
    EXPECT_EQ(free_list.back(), 9999);
    // List numbers are even; 0 is the free list, and 2 to 10 must start empty.
    for (int list = 2; list <= 10; list += 2)
        EXPECT_EQ(sprite_list_head(list), SPRITE_INDEX_NONE);
    EXPECT_EQ(sprite_get(12345)->m_Kind, SPRITE_KIND_FREE);
    EXPECT_EQ(sprite_get(12345)->m_Index, 12345);
    EXPECT_TRUE(Chain(SPRITE_TILE_KEY_OFF_MAP).empty());
    EXPECT_TRUE(sprite_pool_check());
}

TEST_F(SpritePool, AllocationTakesDefaultsAndTheRightList) {
    SpriteRecord* fresh = sprite_allocate(0);
    SpriteRecord* effect = sprite_allocate(SPRITE_ALLOCATE_EFFECT);
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(sprite_index_of(fresh), 0);
    EXPECT_EQ(sprite_index_of(effect), 1);
    EXPECT_EQ(fresh->m_List, SPRITE_LIST_NEW);
    EXPECT_EQ(effect->m_List, SPRITE_LIST_EFFECTS);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_NEW), 1);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_EFFECTS), 1);
    EXPECT_EQ(sprite_free_count(), 14998);
    EXPECT_EQ(fresh->m_X, SPRITE_LOCATION_NULL);
    EXPECT_EQ(fresh->m_Y, SPRITE_LOCATION_NULL);
    EXPECT_EQ(fresh->m_Z, 0);
    EXPECT_EQ(fresh->m_HalfWidth, 16);
    EXPECT_EQ(fresh->m_ExtentBelow, 8);
    EXPECT_EQ(fresh->m_ExtentAbove, 20);
    EXPECT_EQ(fresh->m_BoxLeft, SPRITE_LOCATION_NULL);
    EXPECT_EQ(fresh->m_Flags, 0);
    EXPECT_EQ(fresh->m_NameId, 0);
    // A sprite with no location still belongs to a chain, the off-map one, and the newest goes to
    // its head, so 1 comes before 0.
    EXPECT_EQ(Chain(SPRITE_TILE_KEY_OFF_MAP), (std::vector<uint16_t>{1, 0}));
}

TEST_F(SpritePool, AllocatesUntilFullAndBack) {
    std::vector<SpriteRecord*> taken;
    // The last of these calls finds 5,700 free, which is not yet below the limit, and leaves 15000
    // - 9301 = 5699. The next call is therefore the one that extends the pool.
    for (int i = 0; i < 9301; ++i)
        taken.push_back(sprite_allocate(0));
    EXPECT_FALSE(sprite_pool_is_extended());
    EXPECT_EQ(sprite_free_count(), 5699);
    // Below 5,700 free the pool grows first; the slots added last come out first.
    for (int expected : {14999, 14998, 14997}) {
        taken.push_back(sprite_allocate(0));
        EXPECT_EQ(sprite_index_of(taken.back()), expected);
    }
    EXPECT_TRUE(sprite_pool_is_extended());

    while (SpriteRecord* s = sprite_allocate(0))
        taken.push_back(s);
    EXPECT_EQ(taken.size(), 15000u);
    EXPECT_EQ(sprite_free_count(), 0);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_NEW), 15000);
    EXPECT_EQ(sprite_spare_count(), 0);
    EXPECT_TRUE(sprite_pool_check());

    // Newest first, so that each leaves from the head of the off-map chain.
    for (size_t i = taken.size(); i-- > 0;)
        sprite_remove(taken[i]);
    EXPECT_EQ(sprite_free_count(), 15000);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_NEW), 0);
    EXPECT_EQ(sprite_list_head(SPRITE_LIST_NEW), SPRITE_INDEX_NONE);
    EXPECT_TRUE(Chain(SPRITE_TILE_KEY_OFF_MAP).empty());
    EXPECT_TRUE(sprite_pool_check());
    // The last one released is the next one out.
    EXPECT_EQ(sprite_allocate(0), taken.front());
}

TEST_F(SpritePool, ListMovesKeepCountsAndLinks) {
    SpriteRecord* s[5];
    for (SpriteRecord*& sprite : s)
        sprite = sprite_allocate(0);
    sprite_move_to_list(s[0], SPRITE_LIST_VEHICLES);
    sprite_move_to_list(s[1], SPRITE_LIST_PEOPLE);
    sprite_move_to_list(s[2], SPRITE_LIST_PEOPLE);
    sprite_move_to_list(s[3], SPRITE_LIST_LITTER);
    sprite_move_to_list(s[2], SPRITE_LIST_PEOPLE);  // already there: nothing
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_NEW), 1);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_VEHICLES), 1);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), 2);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_LITTER), 1);
    // Each move puts the sprite at the head, so 2, moved after 1, comes first. The repeated move
    // of s[2] must neither count it twice nor relink it.
    EXPECT_EQ(Walk(SPRITE_LIST_PEOPLE), (std::vector<uint16_t>{2, 1}));
    EXPECT_EQ(Walk(SPRITE_LIST_NEW), (std::vector<uint16_t>{4}));

    // Out of the middle of a list.
    sprite_move_to_list(s[2], SPRITE_LIST_VEHICLES);
    sprite_move_to_list(s[1], SPRITE_LIST_VEHICLES);
    // 2 went in ahead of 0, then 1 ahead of 2. The back links checked below must agree: 2 points
    // back to 1, and the head points to none.
    EXPECT_EQ(Walk(SPRITE_LIST_VEHICLES), (std::vector<uint16_t>{1, 2, 0}));
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), 0);
    EXPECT_EQ(sprite_list_head(SPRITE_LIST_PEOPLE), SPRITE_INDEX_NONE);
    EXPECT_EQ(sprite_get(2)->m_Previous, 1);
    EXPECT_EQ(sprite_get(1)->m_Previous, SPRITE_INDEX_NONE);

    LogCapture log;
    // A negative number, an odd one and two beyond the last list, 10. Each is logged once and
    // leaves the sprite where it was.
    for (int bad : {-2, 3, 12, 255})
        sprite_move_to_list(s[4], bad);
    EXPECT_EQ(s[4]->m_List, SPRITE_LIST_NEW);
    EXPECT_EQ(log.Count("no list"), 4);
    EXPECT_TRUE(sprite_pool_check());
}

TEST_F(SpritePool, SpareCountKeepsAReserve) {
    // The spare count is free plus effects less a reserve of 400, and not below 0: 350 + 20 falls
    // short and gives 0, while 1000 + 20 leaves 620. The counts are written directly, so they no
    // longer match the links.
    Pool().m_ListCounts[0] = 350;
    Pool().m_ListCounts[SPRITE_LIST_EFFECTS / 2] = 20;
    EXPECT_EQ(sprite_spare_count(), 0);
    Pool().m_ListCounts[0] = 1000;
    EXPECT_EQ(sprite_spare_count(), 620);
}

TEST_F(SpritePool, TileChainsFollowASpriteAcrossTilesAndOffTheMap) {
    SpriteRecord* a = Person(100, 40, 0);
    uint16_t ia = sprite_index_of(a);
    uint32_t key = sprite_tile_key(100, 40);
    // A tile is 32 units wide: 100 / 32 is 3 and 40 / 32 is 1, and the key is x tile * 256 + y
    // tile, here 769.
    EXPECT_EQ(key, 3u * 256 + 1);
    EXPECT_EQ(Chain(key), (std::vector<uint16_t>{ia}));
    EXPECT_EQ(sprite_first_on_tile(96, 32), ia);
    EXPECT_TRUE(Chain(SPRITE_TILE_KEY_OFF_MAP).empty());

    SpriteRecord* b = Person(120, 60, 0);
    uint16_t ib = sprite_index_of(b);
    EXPECT_EQ(Chain(key), (std::vector<uint16_t>{ib, ia}));

    // Within its tile: chains untouched (b stays ahead of a).
    sprite_move(a, 127, 63, 8);
    EXPECT_EQ(Chain(key), (std::vector<uint16_t>{ib, ia}));

    // Across the tile edge: at the head of the new tile's chain.
    Person(130, 40, 0);
    // 128 / 32 is 4. Another sprite was put on that tile just before, so being first shows that
    // the mover went to the head.
    sprite_move(a, 128, 63, 8);
    uint32_t next = sprite_tile_key(128, 63);
    EXPECT_EQ(next, 4u * 256 + 1);
    EXPECT_EQ(Chain(next).front(), ia);
    EXPECT_EQ(Chain(key), (std::vector<uint16_t>{ib}));

    // Off the map, by the marker and by coordinates outside the map.
    struct {
        int x, y;
    } off[] = {{0x8000, 0}, {-1, 10}, {8192, 10}, {10, -40}, {10, 8192}, {32767, 32767}};
    // 8192 is 256 * 32, the first coordinate past the map. -1 needs care, since a plain division
    // by 32 truncates to tile 0. As the sprite goes from one off-map place to another, its chain
    // must go on holding it exactly once.
    for (const auto& p : off) {
        sprite_move(a, p.x, p.y, 0);
        EXPECT_EQ(sprite_tile_key(a->m_X, a->m_Y), SPRITE_TILE_KEY_OFF_MAP) << p.x << "," << p.y;
        EXPECT_EQ(Chain(SPRITE_TILE_KEY_OFF_MAP), (std::vector<uint16_t>{ia}));
    }
    sprite_move(a, 0x8000, 0, 0);
    EXPECT_EQ(a->m_BoxLeft, SPRITE_LOCATION_NULL);
    // No chain has this key, and asking for it gives an empty head.
    EXPECT_EQ(sprite_tile_chain_head(0x10001), SPRITE_INDEX_NONE);

    // Back on the map at the last tile.
    sprite_move(a, 8191, 8191, 0);
    // 8191 / 32 is 255 on both axes, so the key is 255 * 256 + 255 = 65535, the highest tile key.
    EXPECT_EQ(sprite_tile_key(8191, 8191), 0xFFFFu);
    EXPECT_EQ(Chain(0xFFFF), (std::vector<uint16_t>{ia}));
    EXPECT_TRUE(Chain(SPRITE_TILE_KEY_OFF_MAP).empty());

    sprite_remove(a);
    EXPECT_TRUE(Chain(0xFFFF).empty());
    EXPECT_TRUE(sprite_pool_check());
}

TEST_F(SpritePool, ScreenBoxFollowsTheViewRotation) {
    SpriteRecord* s = Person(101, 40, 8);
    // The expected centre is worked out for (101, 40, 8). At rotation 0, 40 - 101 = -61 across and
    // 141 / 2 - 8 = 62 down. The box adds the default extents: 16 to each side, 20 above and 8
    // below.
    const struct {
        int rotation;
        int sx, sy;
    } cases[] = {
        {0, -61, 62},    // y - x, (x + y) / 2 - z
        {1, -141, -38},  // -(x + y), (y - x) / 2 - z: -61 / 2 truncates to -30
        {2, 61, -78},    // x - y, -((x + y) / 2) - z
        {3, 141, 22},    // x + y, (x - y) / 2 - z
    };
    for (const auto& c : cases) {
        // The sprite is not moved between cases, so changing the rotation has to recompute the
        // boxes of sprites already placed.
        view_set_rotation_cache(0, c.rotation);
        EXPECT_EQ(s->m_BoxLeft, c.sx - 16) << "rotation " << c.rotation;
        EXPECT_EQ(s->m_BoxRight, c.sx + 16) << "rotation " << c.rotation;
        EXPECT_EQ(s->m_BoxTop, c.sy - 20) << "rotation " << c.rotation;
        EXPECT_EQ(s->m_BoxBottom, c.sy + 8) << "rotation " << c.rotation;
    }
    view_set_rotation_cache(0, 0);
}

TEST_F(SpritePool, RemoveFreesTheSlotAndResetKeepsLinks) {
    SpriteRecord* a = Person(64, 64, 0);
    SpriteRecord* b = Person(64, 64, 0);
    a->m_Body[10] = 0x5A;
    sprite_remove(a);
    EXPECT_EQ(a->m_Kind, SPRITE_KIND_FREE);
    EXPECT_EQ(a->m_List, SPRITE_LIST_FREE);
    EXPECT_EQ(sprite_list_head(SPRITE_LIST_FREE), 0);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), 1);
    EXPECT_EQ(Chain(sprite_tile_key(64, 64)), (std::vector<uint16_t>{sprite_index_of(b)}));
    // Bytes of a released slot stay until the free slots are reset.
    EXPECT_EQ(a->m_Body[10], 0x5A);

    // Resetting wipes a free slot's contents but must keep m_Next, or the free list would be cut
    // at that slot. Slots in use, such as b's, are left alone.
    uint16_t next = a->m_Next;
    sprite_reset_free_slots();
    EXPECT_EQ(a->m_Body[10], 0);
    EXPECT_EQ(a->m_X, 0);
    EXPECT_EQ(a->m_Index, 0);
    EXPECT_EQ(a->m_Next, next);
    EXPECT_EQ(a->m_Previous, SPRITE_INDEX_NONE);
    EXPECT_EQ(a->m_Kind, SPRITE_KIND_FREE);
    EXPECT_EQ(b->m_X, 64);
    EXPECT_TRUE(sprite_pool_check());
}

TEST_F(SpritePool, ANewSpriteHoldsNothingOfTheSlotsLastUseSavedOrNot) {
    // The slot is reused once as released, with its old bytes still in it, and once after the free
    // slots were wiped. A new sprite must look the same both ways.
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "free slots reset" : "as released");
        SpriteRecord* a = Person(64, 64, 0);
        a->m_Subtype = 7;
        a->m_Orientation = 9;
        std::memset(a->m_Raw31, 0x5A, sizeof(a->m_Raw31));
        std::memset(a->m_Body, 0x5A, sizeof(a->m_Body));
        const uint16_t index = sprite_index_of(a);
        sprite_remove(a);
        if (reset)
            sprite_reset_free_slots();
        SpriteRecord* fresh = sprite_allocate(0);
        // A released slot goes to the head of the free list, so the next allocation has to return
        // this one; without that, the checks below would look at a different slot.
        ASSERT_EQ(sprite_index_of(fresh), index);
        EXPECT_EQ(fresh->m_Subtype, 0);
        EXPECT_EQ(fresh->m_Orientation, 0);
        EXPECT_EQ(fresh->m_Index, index);
        for (uint8_t b : fresh->m_Raw31)
            ASSERT_EQ(b, 0);
        for (uint8_t b : fresh->m_Body)
            ASSERT_EQ(b, 0);
        EXPECT_TRUE(sprite_pool_check());
        // Returns the pool to its starting state, so the second pass does not depend on the first.
        sprite_pool_reset();
    }
}

TEST_F(SpritePool, RebuildFindsLoadedPositions) {
    SpriteRecord* a = Person(10, 10, 0);
    SpriteRecord* b = Person(40, 10, 0);
    // As a load leaves them: positions written straight into the slots.
    a->m_X = 300;
    a->m_Y = 500;
    // The marker in m_X is enough to count as off the map; m_Y still holds 10.
    b->m_X = SPRITE_LOCATION_NULL;
    // Writing positions directly leaves the chains as they were, so they are built anew: a goes to
    // tile 9, 15 (300 / 32 and 500 / 32), b to the off-map chain.
    sprite_rebuild_spatial_hash();
    EXPECT_EQ(sprite_first_on_tile(300, 500), sprite_index_of(a));
    EXPECT_EQ(Chain(SPRITE_TILE_KEY_OFF_MAP), (std::vector<uint16_t>{sprite_index_of(b)}));
    EXPECT_EQ(sprite_first_on_tile(10, 10), SPRITE_INDEX_NONE);
}

TEST_F(SpritePool, BadIndexGivesAHarmlessRecord) {
    LogCapture log;
    // An index with no slot gives a usable record, not null, so callers need no check. The record
    // has no index of its own, and moves, list changes and removal through it must not reach the
    // pool.
    for (int bad : {0xFFFF, -1, 15000}) {
        SpriteRecord* s = sprite_get(bad);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_Kind, SPRITE_KIND_FREE);
        EXPECT_EQ(s->m_X, SPRITE_LOCATION_NULL);
        // Whatever a caller does with it leaves the pool alone.
        s->m_Kind = SPRITE_KIND_PERSON;
        sprite_move(s, 100, 100, 0);
        sprite_move_to_list(s, SPRITE_LIST_PEOPLE);
        sprite_remove(s);
        EXPECT_EQ(sprite_index_of(s), SPRITE_INDEX_NONE);
    }
    // The loop wrote a person's kind into the record, yet a new lookup shows a free one again.
    EXPECT_EQ(sprite_get(0xFFFF)->m_Kind, SPRITE_KIND_FREE);
    EXPECT_GE(log.Count(LOCKING), 3);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), 0);
    EXPECT_EQ(sprite_first_on_tile(100, 100), SPRITE_INDEX_NONE);
    EXPECT_TRUE(sprite_pool_check());
}

TEST_F(SpritePool, BrokenFreeHeadIsRepairedNotFollowed) {
    Person(64, 64, 0);
    Pool().m_ListHeads[0] = SPRITE_INDEX_NONE;  // count still says 14,999 free
    LogCapture log;
    // Following the broken head would give no slot. The pool logs once, relinks its free slots in
    // ascending order and hands out 1, since slot 0 is in use.
    SpriteRecord* s = sprite_allocate(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sprite_index_of(s), 1);
    EXPECT_EQ(log.Count(LOCKING), 1);
    EXPECT_TRUE(sprite_pool_check());
}

TEST_F(SpritePool, MissingChainLinkRebuildsTheChains) {
    SpriteRecord* a = Person(64, 64, 0);
    SpriteRecord* b = Person(64, 64, 0);
    // b is the newer sprite and so the head of the chain; cutting its link leaves a unreachable.
    b->m_NextInTile = SPRITE_INDEX_NONE;  // a is lost from its chain
    LogCapture log;
    // Moving a means unlinking it from its old chain first. The search ends without finding it, so
    // all chains are rebuilt from the positions.
    sprite_move(a, 200, 200, 0);
    EXPECT_EQ(log.Count(LOCKING), 1);
    EXPECT_EQ(sprite_first_on_tile(200, 200), sprite_index_of(a));
    EXPECT_EQ(Chain(sprite_tile_key(64, 64)), (std::vector<uint16_t>{sprite_index_of(b)}));
}

TEST_F(SpritePool, LoadedPoolWithBadLinksIsRelinkedFromItsSlots) {
    SpriteRecord* a = Person(64, 64, 0);
    SpriteRecord* b = Person(96, 64, 0);
    SpriteRecord* litter = sprite_allocate(0);
    litter->m_Kind = SPRITE_KIND_LITTER;
    sprite_move_to_list(litter, SPRITE_LIST_LITTER);
    // True means that the pool was consistent and needed no repair.
    EXPECT_TRUE(sprite_pool_after_load());

    // What a damaged file could hold.
    a->m_Next = 40000;
    b->m_Previous = 7;
    litter->m_List = 7;
    sprite_get(500)->m_Index = 3;
    Pool().m_ListCounts[SPRITE_LIST_PEOPLE / 2] = 9;
    LogCapture log;
    EXPECT_FALSE(sprite_pool_check());
    // False reports that the links were bad, not that the repair failed: the check after it
    // passes.
    EXPECT_FALSE(sprite_pool_after_load());
    EXPECT_TRUE(log.Contains("inconsistent"));
    EXPECT_TRUE(sprite_pool_check());
    // The order shows where the links came from. Two hires at the head had given 1, 0, while
    // relinking by slot gives 0, 1. The litter's list number was useless, so its kind decides its
    // list.
    EXPECT_EQ(Walk(SPRITE_LIST_PEOPLE), (std::vector<uint16_t>{0, 1}));
    EXPECT_EQ(Walk(SPRITE_LIST_LITTER), (std::vector<uint16_t>{2}));
    EXPECT_EQ(sprite_free_count(), 14997);
    EXPECT_EQ(sprite_get(500)->m_Index, 500);
    EXPECT_EQ(sprite_first_on_tile(96, 64), 1);
    // And it goes on working.
    SpriteRecord* next = sprite_allocate(0);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(sprite_index_of(next), 3);
}

TEST_F(SpritePool, UsedSlotAboveTheBasePoolExtendsOnRepair) {
    // Slot 12000 lies above the 10,000 linked at first, so a repair confined to the base pool
    // would lose it.
    SpriteRecord* high = sprite_get(12000);
    high->m_Kind = SPRITE_KIND_EFFECT;
    high->m_List = SPRITE_LIST_EFFECTS;
    high->m_X = SPRITE_LOCATION_NULL;
    EXPECT_FALSE(sprite_pool_after_load());
    EXPECT_TRUE(sprite_pool_is_extended());
    EXPECT_TRUE(sprite_pool_check());
    EXPECT_EQ(Walk(SPRITE_LIST_EFFECTS), (std::vector<uint16_t>{12000}));
    EXPECT_EQ(sprite_free_count(), 14999);
}

TEST_F(SpritePool, JustTakenSlotAboveTheBasePoolExtendsOnRepair) {
    // Taken from the free list but given no kind yet, as a file can hold it.
    SpriteRecord* high = sprite_get(12000);
    // The kind still says free, so the list number is the sole sign that the slot is taken; a
    // repair that went by kind alone would free it.
    high->m_List = SPRITE_LIST_NEW;
    high->m_X = SPRITE_LOCATION_NULL;
    EXPECT_FALSE(sprite_pool_after_load());
    EXPECT_TRUE(sprite_pool_is_extended());
    EXPECT_TRUE(sprite_pool_check());
    EXPECT_EQ(Walk(SPRITE_LIST_NEW), (std::vector<uint16_t>{12000}));
    EXPECT_EQ(sprite_free_count(), 14999);
    // Allocation never hands it out a second time.
    for (int i = 0; i < 14999; ++i)
        ASSERT_NE(sprite_index_of(sprite_allocate(0)), 12000);
    // One slot was taken before the loop and 14,999 in it, which fills the pool.
    EXPECT_EQ(sprite_allocate(0), nullptr);
    EXPECT_TRUE(sprite_pool_check());
}
