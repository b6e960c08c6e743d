/*
 * Drives the commands that place and remove small scenery against a test map, then checks the
 * elements left on the tile, the returned price and the refusal reason. The three suite names are
 * aliases of one fixture, so they share the same starting land and global game state. Tests load
 * objects into slots first, send a command through place() or a local remove lambda, and read the
 * tile back through scenery_on() or only_scenery(). The upkeep tests place an item and then call
 * the ageing, animation and recolouring functions directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/core/date.h"
#include "game/map/map_animation.h"
#include "game/peeps/peep_action.h"
#include "game/peeps/peep_record.h"
#include "tests/game/map/LandTestSupport.h"
#include "tests/game/map/SceneryTestSupport.h"

namespace {

constexpr int COL = 50;
constexpr int ROW = 50;
// A tile is 32 units wide, so tile 50 starts at 1600, and a point such as X + 32 + 5 lies on the
// next tile along +x.
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;
// Element heights count in steps of 8 units and water levels in steps of 16, so this land is 112
// units high and water level 9, at 144, covers it.
constexpr int GROUND = 14 * 8;  // the new map's land
constexpr int TREE = 0;         // object slots
constexpr int OTHER = 1;

using SmallSceneryPlace = LandTest;
using SmallSceneryRemove = LandTest;
using SmallSceneryUpkeep = LandTest;

// Object prices are tenths of what the commands return: the default price 5 makes a placement cost
// 50, and a removal price of 3 makes a removal cost 30.
SmallSceneryObject small_object(uint32_t flags = 0, int height = 16, int price = 5, int removal_price = 2) {
    SmallSceneryObject o;
    o.flags = flags;
    o.height = height;
    o.price = price;
    o.removal_price = removal_price;
    return o;
}

// The quadrant goes into the low bits and the rotation starts at bit 8. A z of 0 asks for the item
// to stand on whatever surface the tile has, while another z is a height in units. With flags 0
// the call is a test pass that returns the price and changes nothing.
int32_t place(int slot, int quadrant, int rotation, int z = 0, uint32_t flags = GAME_COMMAND_FLAG_APPLY,
              int colours = 0, int x = X, int y = Y) {
    return land_test_run(GAME_COMMAND_PLACE_SMALL_SCENERY, x, y, flags, z, slot, quadrant | rotation << 8, colours);
}

// The pointers lead into the live map, in the order the tile is walked. Items placed later at the
// same base come after earlier ones, which the back() calls rely on.
std::vector<TileElement*> scenery_on(int x, int y) {
    std::vector<TileElement*> out;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_SMALL_SCENERY)
            out.push_back(e);
    return out;
}

// Returns null for two or more items as well as for none, so an unexpected extra item shows up as
// a failure instead of being passed over.
TileElement* only_scenery(int x = X, int y = Y) {
    std::vector<TileElement*> all = scenery_on(x, y);
    return all.size() == 1 ? all[0] : nullptr;
}

// The person starts without an action, so a check-time action seen later must have come from the
// code under test.
SpriteRecord* walking_person(int x, int y, int z) {
    SpriteRecord* s = sprite_allocate(0);
    sprite_move_to_list(s, SPRITE_LIST_PEOPLE);
    s->m_Kind = SPRITE_KIND_PERSON;
    peep_set_field_u8(*s, PEEP_FIELD_STATE, PEEP_STATE_WALKING);
    peep_set_field_u8(*s, PEEP_FIELD_ACTION, PEEP_ACTION_NONE);
    sprite_move(s, x, y, z);
    return s;
}

}  // namespace

// ---- Placing ----------------------------------------------------------------------------------

TEST_F(SmallSceneryPlace, RefusalsWithTheirReasons) {
    struct Case {
        const char* name;
        uint32_t object_flags;
        std::function<void()> setup;
        int z;
        uint16_t reason;
    };
    // The last row works out as base 2030 / 8 = 253 with a top at 2030 + 32 = 2062 units, past
    // step 255 (2040). Its item is raisable because a plain one that far off the land would be
    // refused for its height above the ground first.
    const Case cases[] = {
        {"paused", 0, [] { g_GameState.m_Park.m_Mode.m_PauseFlags = 1; }, 0, TEXT_GAME_PAUSED},
        {"below the water surface", SMALL_SCENERY_FLAG_RAISABLE,
         [] { surface_element_set_water_level(land_test_surface(COL, ROW), 9); }, GROUND, TEXT_NOT_ON_WATER},
        {"on water without bit 17", 0, [] { surface_element_set_water_level(land_test_surface(COL, ROW), 9); }, 0,
         TEXT_NOT_ON_WATER},
        {"flat ground needed", SMALL_SCENERY_FLAG_NEEDS_FLAT_GROUND, [] { land_test_shape(COL, ROW, 14, 1); }, 0,
         TEXT_NEEDS_FLAT_GROUND},
        {"a given height off the land", 0, [] {}, GROUND + 16, TEXT_NEEDS_FLAT_GROUND},
        {"not owned", 0, [] { land_test_set_ownership(COL, ROW, COL, ROW, 0); }, 0, TEXT_LAND_NOT_OWNED},
        {"its top past 255", SMALL_SCENERY_FLAG_RAISABLE, [] {}, 2030, TEXT_TOO_HIGH},
    };
    for (const Case& c : cases) {
        // The fixture is set up and torn down by hand for each row, so that water, ownership or a
        // pause from one row cannot cause the refusal in the next.
        SetUp();
        scenery_test_small_object(TREE, small_object(c.object_flags, 32));
        c.setup();
        EXPECT_EQ(place(TREE, 0, 0, c.z), GAME_COMMAND_FAILURE) << c.name;
        EXPECT_EQ(g_GameCommandErrorReason, c.reason) << c.name;
        EXPECT_TRUE(scenery_on(X, Y).empty()) << c.name;
        TearDown();
    }
}

TEST_F(SmallSceneryPlace, NoObjectOrNoPointFailsWithoutText) {
    scenery_test_small_object(TREE, small_object());
    // Only TREE has been loaded, so OTHER stands for a slot without an object; the remaining
    // values are passed on as they are.
    const int32_t slots[] = {OTHER, 252, 255, -1};
    for (int32_t slot : slots)
        EXPECT_EQ(place(slot, 0, 0), GAME_COMMAND_FAILURE) << slot;
    const int highest = map_get_highest_coordinate();
    const int32_t points[][2] = {{-32, Y}, {X, -1}, {highest + 1, Y}, {X, 1 << 20}};
    for (const auto& p : points) {
        // The reason is a global that outlives a command, so it is cleared for each point;
        // otherwise a text from an earlier call could be mistaken for this one's.
        g_GameCommandErrorReason = STRING_ID_NONE;
        EXPECT_EQ(place(TREE, 0, 0, 0, GAME_COMMAND_FLAG_APPLY, 0, p[0], p[1]), GAME_COMMAND_FAILURE);
        EXPECT_EQ(g_GameCommandErrorReason, STRING_ID_NONE);
    }
}

TEST_F(SmallSceneryPlace, QuarterItemsStandAtTheirQuadrantsCentre) {
    // Raised along +x: the land is higher at x + 22 than at x + 6.
    land_test_shape(COL, ROW, 14, 3);
    scenery_test_small_object(TREE, small_object(0, 16, 7, 0));
    struct Case {
        int quadrant;
        int quarter_bit;
        int base;
    };
    // The quarter bit is 1 << ((quadrant + 2) & 3), so quadrant 0 gives 4 and quadrant 3 gives 2.
    // The bases follow the land at the quarter's centre: a rise of 16 units over the tile gives
    // 112 + 3 = 115, step 14, at x + 6 and 112 + 11 = 123, step 15, at x + 22.
    const Case cases[] = {{0, 4, 14}, {1, 8, 14}, {2, 1, 15}, {3, 2, 15}};
    for (const Case& c : cases) {
        // An assertion rather than an expectation, because back() on an empty vector would be
        // undefined if the placement failed.
        ASSERT_EQ(place(TREE, c.quadrant, 1), 70) << c.quadrant;
        TileElement* e = scenery_on(X, Y).back();
        EXPECT_EQ(small_scenery_element_get_quadrant(e), c.quadrant);
        EXPECT_EQ(small_scenery_element_get_rotation(e), 1);
        EXPECT_EQ(tile_element_get_quarters(e), c.quarter_bit);
        EXPECT_EQ(tile_element_get_base(e), c.base) << c.quadrant;
        EXPECT_EQ(tile_element_get_clearance(e), c.base + 2);
        EXPECT_FALSE(small_scenery_element_is_raised(e));
    }
    // The four quarters are taken: a fifth item in quadrant 0 is in the way.
    EXPECT_EQ(place(TREE, 0, 0), GAME_COMMAND_FAILURE);
}

TEST_F(SmallSceneryPlace, QuarterMasksByShape) {
    struct Case {
        const char* name;
        uint32_t flags;
        int quadrant, rotation;
        int quarters, element_quadrant;
    };
    const uint32_t full = SMALL_SCENERY_FLAG_FULL_TILE;
    const uint32_t pair = SMALL_SCENERY_FLAG_FULL_TILE | SMALL_SCENERY_FLAG_QUADRANT_PAIR;
    // A half tile starts from 0x3 and turns left by the rotation within four bits: 0x3 << 3 = 0x18
    // wraps round to 0x9. In the two three-quarter rows the bit left out is 1 << rotation, so
    // rotation 2 clears 0x4 and gives 0xB. Shapes that work out their own mask store quadrant 0,
    // whatever quadrant was asked for.
    const Case cases[] = {
        {"full tile keeps its quadrant", full, 2, 1, 0xF, 2},
        {"half tile, rotation 0", SMALL_SCENERY_FLAG_HALF_TILE, 3, 0, 0x3, 0},
        {"half tile, rotation 1", SMALL_SCENERY_FLAG_HALF_TILE, 3, 1, 0x6, 0},
        {"half tile, rotation 3", SMALL_SCENERY_FLAG_HALF_TILE, 0, 3, 0x9, 0},
        {"opposite pair", pair, 2, 0, 0xA, 0},
        {"opposite pair turned", pair, 0, 1, 0x5, 0},
        {"three quarters", pair | SMALL_SCENERY_FLAG_THREE_QUARTERS, 0, 2, 0xB, 0},
        {"three quarters turned", pair | SMALL_SCENERY_FLAG_THREE_QUARTERS, 1, 1, 0xD, 0},
        {"bit 8 keeps a quarter item's quadrant", SMALL_SCENERY_FLAG_QUADRANT_PAIR, 3, 0, 0x2, 3},
    };
    for (const Case& c : cases) {
        SetUp();
        scenery_test_small_object(TREE, small_object(c.flags, 16));
        ASSERT_NE(place(TREE, c.quadrant, c.rotation), GAME_COMMAND_FAILURE) << c.name;
        TileElement* e = only_scenery();
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(tile_element_get_quarters(e), c.quarters) << c.name;
        EXPECT_EQ(small_scenery_element_get_quadrant(e), c.element_quadrant) << c.name;
        TearDown();
    }
}

TEST_F(SmallSceneryPlace, RaisedItemsAtAGivenHeight) {
    land_test_shape(COL, ROW, 4);  // flat land at 32
    scenery_test_small_object(TREE, small_object(SMALL_SCENERY_FLAG_RAISABLE, 24));
    scenery_test_small_object(OTHER, small_object(0, 24));
    ASSERT_NE(place(TREE, 0, 0, 48), GAME_COMMAND_FAILURE);
    TileElement* e = only_scenery();
    ASSERT_NE(e, nullptr);
    // A z of 48 is step 6, and the item's 24 units add 3 more steps, which puts the clearance at
    // 9.
    EXPECT_EQ(tile_element_get_base(e), 6);
    EXPECT_EQ(tile_element_get_clearance(e), 9);
    EXPECT_TRUE(small_scenery_element_is_raised(e));

    // Quadrant 1 is still free, so the refusal comes from the height and not from the first item.
    EXPECT_EQ(place(OTHER, 1, 0, 48), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_NEEDS_FLAT_GROUND);
    // At the land's own height the plain item stands, raised bit and all.
    ASSERT_NE(place(OTHER, 1, 0, 32), GAME_COMMAND_FAILURE);
    EXPECT_TRUE(small_scenery_element_is_raised(scenery_on(X, Y).back()));
}

TEST_F(SmallSceneryPlace, OnWaterWithBit17) {
    surface_element_set_water_level(land_test_surface(COL, ROW), 9);
    // No z is given below, so the item has to find the water surface by itself; without the
    // raisable flag the same placement is refused for the water.
    scenery_test_small_object(TREE, small_object(SMALL_SCENERY_FLAG_RAISABLE, 16));
    ASSERT_NE(place(TREE, 0, 0), GAME_COMMAND_FAILURE);
    // Level 9 is 144 units, which is base 18, well above the land at 14.
    EXPECT_EQ(tile_element_get_base(only_scenery()), 9 * 16 / 8);
    EXPECT_TRUE(g_SmallSceneryPlace.m_OnWater);
    EXPECT_EQ(g_GameCommandPosition.m_Z, 9 * 16 + 16);
}

TEST_F(SmallSceneryPlace, ClearingSmallSceneryWithFlagBit7) {
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_TALL_SCENERY_PROTECTED;
    struct Case {
        const char* name;
        int old_height;
        uint32_t flags;
        bool placed;
        int32_t cost;
    };
    // The removal of the old item is merged into the price of the new one, so a single command
    // both clears the quarter and fills it.
    const uint32_t clears = GAME_COMMAND_FLAG_APPLY | SMALL_SCENERY_PLACE_CLEARS_SCENERY;
    const Case cases[] = {
        {"a 60-unit tree goes and its removal is paid", 60, clears, true, 50 + 30},
        {"a 70-unit tree stays in a protecting park", 70, clears, false, GAME_COMMAND_FAILURE},
        {"without bit 7 the tree is in the way", 60, GAME_COMMAND_FLAG_APPLY, false, GAME_COMMAND_FAILURE},
    };
    for (const Case& c : cases) {
        SetUp();
        // Set after SetUp, so that the row has the flag whatever the fixture resets.
        g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_TALL_SCENERY_PROTECTED;
        // The two removal prices differ on purpose: the extra 30 in the first row can only come
        // from the old item's 3, not from the new item's 1.
        scenery_test_small_object(TREE, small_object(0, c.old_height, 1, 3));
        scenery_test_small_object(OTHER, small_object(0, 16, 5, 1));
        ASSERT_NE(place(TREE, 2, 0), GAME_COMMAND_FAILURE);
        // Cash is read after the first placement, so the difference below covers the second
        // command alone.
        const int64_t money = finance_get_cash();
        EXPECT_EQ(place(OTHER, 2, 0, 0, c.flags), c.cost) << c.name;
        std::vector<TileElement*> all = scenery_on(X, Y);
        ASSERT_EQ(all.size(), 1u) << c.name;
        EXPECT_EQ(small_scenery_element_get_slot(all[0]), c.placed ? OTHER : TREE) << c.name;
        if (c.placed) {
            EXPECT_EQ(finance_get_cash(), money - c.cost) << c.name;
        }
        TearDown();
    }
}

TEST_F(SmallSceneryPlace, ApplyingSetsTheElementAndItsAnimation) {
    scenery_test_small_object(TREE, small_object(SMALL_SCENERY_FLAG_ANIMATED | SMALL_SCENERY_FLAG_ANIMATION_CYCLE, 20));
    // The primary colour sits in the low byte and the secondary colour in the next one.
    const int colours = 5 | 9 << 8;
    EXPECT_EQ(place(TREE, 0, 2, 0, 0, colours), 50);  // a test pass changes nothing
    EXPECT_TRUE(scenery_on(X, Y).empty());
    EXPECT_EQ(map_animation_count(), 0);
    ASSERT_EQ(place(TREE, 0, 2, 0, GAME_COMMAND_FLAG_APPLY, colours), 50);
    TileElement* e = only_scenery();
    ASSERT_NE(e, nullptr);
    // Byte 0 packs the quadrant into bits 6 and 7, the kind from bit 2 up and the rotation into
    // bits 0 and 1.
    EXPECT_EQ(tile_element_get_byte(e, 0), 0 << 6 | TILE_ELEMENT_KIND_SMALL_SCENERY << 2 | 2);
    EXPECT_EQ(small_scenery_element_get_slot(e), TREE);
    EXPECT_EQ(small_scenery_element_get_age(e), 0);
    EXPECT_EQ(small_scenery_element_get_primary_colour(e), 5);
    EXPECT_EQ(small_scenery_element_get_secondary_colour(e), 9);
    // The height is rounded up to whole steps: 20 units take 3 steps, not 2.
    EXPECT_EQ(tile_element_get_clearance(e), 14 + 3);
    EXPECT_EQ(map_element_locator_find(&g_SmallSceneryPlace.m_LastPlaced), e);
    // Counted before the ghost is placed, so the single entry belongs to the real item.
    ASSERT_EQ(map_animation_count(), 1);
    EXPECT_EQ(map_animation_get(0)->m_Kind, MAP_ANIMATION_SMALL_SCENERY);
    EXPECT_EQ(map_animation_get(0)->m_BaseHeight, 14);

    // A ghost costs the same and carries the ghost bit; no money, no cost.
    ASSERT_EQ(place(TREE, 1, 0, 0, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_GHOST), 50);
    EXPECT_TRUE(tile_element_is_ghost(scenery_on(X, Y).back()));
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_NO_MONEY;
    EXPECT_EQ(place(TREE, 2, 0), 0);
}

// ---- Removing -----------------------------------------------------------------------------------

TEST_F(SmallSceneryRemove, TheWholeByte0MustMatch) {
    scenery_test_small_object(TREE, small_object(0, 16, 5, 3));
    ASSERT_NE(place(TREE, 1, 2), GAME_COMMAND_FAILURE);
    TileElement* e = only_scenery();
    const uint8_t byte0 = tile_element_get_byte(e, 0);
    // The command finds its item by base height, slot and the whole of byte 0 together. The
    // defaults describe the item placed above, so each refused call below changes one of them.
    auto remove = [&](uint8_t b0, int base = 14, int slot = TREE, uint32_t flags = GAME_COMMAND_FLAG_APPLY) {
        return land_test_run(GAME_COMMAND_REMOVE_SMALL_SCENERY, X, Y, flags, base, slot, b0);
    };
    // The item has rotation 2 and quadrant 1; this turns the rotation into 1, and the next call
    // flips the low quadrant bit to give quadrant 0.
    EXPECT_EQ(remove(uint8_t((byte0 & ~3) | 1)), GAME_COMMAND_FAILURE);  // another rotation
    EXPECT_EQ(remove(uint8_t(byte0 ^ 0x40)), GAME_COMMAND_FAILURE);      // another quadrant
    EXPECT_EQ(remove(byte0, 15), GAME_COMMAND_FAILURE);
    EXPECT_EQ(remove(byte0, 14, OTHER), GAME_COMMAND_FAILURE);
    // The ghost flag is part of the match too: a ghost removal does not take a real item.
    EXPECT_EQ(remove(byte0, 14, TREE, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_GHOST), GAME_COMMAND_FAILURE);
    EXPECT_EQ(only_scenery(), e);
    EXPECT_EQ(remove(byte0), 30);
    EXPECT_TRUE(scenery_on(X, Y).empty());
}

TEST_F(SmallSceneryRemove, RefusalsAndTheGhostExemption) {
    // At 70 units the object counts as tall for a protecting park, while one of 60 can still be
    // cleared.
    scenery_test_small_object(TREE, small_object(0, 70, 5, 3));
    ASSERT_NE(place(TREE, 0, 0), GAME_COMMAND_FAILURE);
    ASSERT_NE(place(TREE, 1, 0, 0, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_GHOST), GAME_COMMAND_FAILURE);
    // The bytes are copied out because the remove command takes byte 0, and the copies stay valid
    // when elements go.
    const uint8_t real = tile_element_get_byte(scenery_on(X, Y)[0], 0);
    const uint8_t ghost = tile_element_get_byte(scenery_on(X, Y)[1], 0);
    auto remove = [&](uint8_t b0, uint32_t flags) {
        return land_test_run(GAME_COMMAND_REMOVE_SMALL_SCENERY, X, Y, flags, 14, TREE, b0);
    };
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_TALL_SCENERY_PROTECTED;
    EXPECT_EQ(remove(real, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_LANDSCAPING_FORBIDDEN);
    // Protection is still on here, so getting the pause text shows that the pause is checked
    // first.
    g_GameState.m_Park.m_Mode.m_PauseFlags = 1;
    EXPECT_EQ(remove(real, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_GAME_PAUSED);
    // A ghost goes while paused and protected.
    EXPECT_EQ(remove(ghost, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_GHOST), 30);
    // Both earlier obstacles are lifted, which leaves ownership as the one thing that can refuse
    // the removal.
    g_GameState.m_Park.m_Mode.m_PauseFlags = 0;
    g_GameState.m_Park.m_Head.m_Flags &= ~PARK_FLAG_TALL_SCENERY_PROTECTED;
    land_test_set_ownership(COL, ROW, COL, ROW, 0);
    EXPECT_EQ(remove(real, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_LAND_NOT_OWNED);
}

// ---- Ageing, animation, colours ----------------------------------------------------------------------

TEST_F(SmallSceneryUpkeep, AgeingRainAndShelter) {
    struct Case {
        const char* name;
        int weather;
        int age;
        bool roof;  // a sheltering item above it
        bool ghost;
        int after;
    };
    // Rain sets the age back to 0 before the tick adds one, so 10 becomes 1. At age 4 the rain
    // does not reset it and it just grows to 5. The counter stops at 255 instead of wrapping to 0.
    const Case cases[] = {
        {"dry weather: older", 2, 10, false, false, 11},  {"rain waters it", 3, 10, false, false, 1},
        {"young plants are left", 4, 4, false, false, 5}, {"a shelter keeps the rain off", 3, 10, true, false, 11},
        {"255 stays", 0, 255, false, false, 255},         {"a ghost does not age", 0, 10, false, true, 10},
    };
    for (const Case& c : cases) {
        SetUp();
        scenery_test_small_object(TREE, small_object(SMALL_SCENERY_FLAG_NEEDS_WATER, 16));
        scenery_test_small_object(
            OTHER,
            small_object(SMALL_SCENERY_FLAG_SHELTERS | SMALL_SCENERY_FLAG_FULL_TILE | SMALL_SCENERY_FLAG_RAISABLE, 16));
        ASSERT_NE(place(TREE, 0, 0, 0, GAME_COMMAND_FLAG_APPLY | (c.ghost ? uint32_t(GAME_COMMAND_FLAG_GHOST) : 0u)),
                  GAME_COMMAND_FAILURE);
        if (c.roof) {
            // The plant is 16 units high, so GROUND + 16 puts the shelter right on top of it.
            ASSERT_NE(place(OTHER, 0, 0, GROUND + 16), GAME_COMMAND_FAILURE);
        }
        g_GameState.m_Park.m_Climate.m_CurrentWeather = uint8_t(c.weather);
        // Fetched after the last placement, so the pointer does not have to survive an insertion;
        // the plant is the lower item and therefore comes first.
        TileElement* e = scenery_on(X, Y)[0];
        small_scenery_element_set_age(e, c.age);
        small_scenery_age_tick(X, Y, e);
        EXPECT_EQ(small_scenery_element_get_age(e), c.after) << c.name;
        TearDown();
    }
}

TEST_F(SmallSceneryUpkeep, AClockStopsOneWalkerEvery1024Ticks) {
    scenery_test_small_object(TREE, small_object(SMALL_SCENERY_FLAG_ANIMATED | SMALL_SCENERY_FLAG_CLOCK, 40));
    ASSERT_NE(place(TREE, 0, 0), GAME_COMMAND_FAILURE);  // rotation 0 faces +x
    // The four people bracket the clock's reach: on the tile in front at ground level, 8 units
    // lower, 16 units lower, and on the tile behind.
    SpriteRecord* first = walking_person(X + 32 + 5, Y + 5, GROUND);
    SpriteRecord* second = walking_person(X + 32 + 9, Y + 9, GROUND - 8);
    SpriteRecord* too_low = walking_person(X + 32 + 12, Y + 12, GROUND - 16);
    SpriteRecord* behind = walking_person(X - 32 + 5, Y + 5, GROUND);
    int stopped = 0;
    // The range runs from just before one multiple of 1024 to just after the next, so it holds
    // exactly two ticks on which the clock may stop someone.
    for (uint32_t tick = 1023; tick <= 2048 + 1; ++tick) {
        g_GameState.m_Date.m_TickCounter = tick;
        // The result tells the animation list whether to keep its entry: 1 while the clock stands
        // at base 14.
        EXPECT_EQ(small_scenery_animation_update(X, Y, 14), 1);
        int now = 0;
        // Nothing updates the people between ticks, so a stopped person stays stopped and the
        // count grows by at most one a tick.
        for (SpriteRecord* s : {first, second, too_low, behind})
            now += peep_get_action(*s) == PEEP_ACTION_CHECK_TIME;
        EXPECT_LE(now - stopped, 1) << tick;
        stopped = now;
    }
    // Ticks 1024 and 2048 each stopped one of the two in reach.
    EXPECT_EQ(stopped, 2);
    EXPECT_NE(peep_get_action(*too_low), PEEP_ACTION_CHECK_TIME);
    EXPECT_NE(peep_get_action(*behind), PEEP_ACTION_CHECK_TIME);
    // An item without animation bits is dropped from the list.
    EXPECT_EQ(small_scenery_animation_update(X, Y, 15), 0);
}

TEST_F(SmallSceneryUpkeep, Recolouring) {
    scenery_test_small_object(TREE, small_object(SMALL_SCENERY_FLAG_PRIMARY_COLOUR, 16));
    ASSERT_NE(place(TREE, 0, 0, 0, GAME_COMMAND_FLAG_APPLY, 3 | 4 << 8), GAME_COMMAND_FAILURE);
    TileElement* e = only_scenery();
    // A primary colour of 255 leaves the old 3 in place, while the secondary colour goes from 4 to
    // 7.
    EXPECT_EQ(small_scenery_set_colours(X, Y, e, 255, 7), 1);
    EXPECT_EQ(small_scenery_element_get_primary_colour(e), 3);
    EXPECT_EQ(small_scenery_element_get_secondary_colour(e), 7);
    EXPECT_EQ(small_scenery_set_colours(X, Y, nullptr, 1, 1), 0);
}
