/*
 * Tests the list of marked map elements: how many it holds, which input it refuses, and how it
 * finds an element again after the tile's run has moved in memory. Elements are put on the map
 * through the land and scenery helpers, marked with their world position, then looked up by index
 * or by pointer. A lookup by pointer rests on both the element's bytes and its tile, which is what
 * the second test takes apart.
 */
#include <gtest/gtest.h>

#include "game/map/marked_elements.h"
#include "tests/game/map/LandTestSupport.h"
#include "tests/game/map/SceneryTestSupport.h"

namespace {

constexpr int COL = 60;
constexpr int ROW = 60;
// World units, 60 * 32 = 1920. The marking calls take these, while the land_test helpers take COL
// and ROW.
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;

// The list and its flags are global and outlive a test, so both are reset once the base set-up has
// run.
struct MarkedElements : LandTest {
    void SetUp() override {
        LandTest::SetUp();
        marked_elements_clear();
        marked_elements_set_flags(0);
    }
};

// Walks the tile's run and returns the first match, or null if there is none. With several of one
// kind on the tile, the answer depends on their order in the run.
TileElement* first_of_kind(int x, int y, int kind) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == kind)
            return e;
    return nullptr;
}

}  // namespace

TEST_F(MarkedElements, TheListHoldsAtMost3200) {
    TileElement* surface = land_test_surface(COL, ROW);
    // The same surface is added over and over: duplicates are not merged, and each add takes up a
    // place.
    for (int i = 0; i < MARKED_ELEMENT_CAPACITY; ++i)
        ASSERT_TRUE(marked_elements_add(surface, X, Y)) << i;
    EXPECT_FALSE(marked_elements_add(surface, X, Y));
    EXPECT_EQ(marked_elements_count(), MARKED_ELEMENT_CAPACITY);
    EXPECT_EQ(marked_elements_get(MARKED_ELEMENT_CAPACITY), nullptr);
    EXPECT_EQ(marked_elements_get(-1), nullptr);

    // A piece collected into a nearly full list is cut at the bound.
    LargeSceneryObject piece;
    // Two tiles side by side need two places, but the refilled list below has one left, so the
    // second tile is dropped.
    piece.tiles = {{0, 0, 0, 24, 0xF}, {32, 0, 0, 24, 0xF}};
    scenery_test_large_object(0, piece);
    ASSERT_NE(land_test_run(GAME_COMMAND_PLACE_LARGE_SCENERY, X, Y, GAME_COMMAND_FLAG_APPLY, 0, 0, 0, 0),
              GAME_COMMAND_FAILURE);
    marked_elements_clear();
    for (int i = 0; i < MARKED_ELEMENT_CAPACITY - 1; ++i)
        marked_elements_add(surface, X, Y);
    large_scenery_collect_tiles(first_of_kind(X, Y, TILE_ELEMENT_KIND_LARGE_SCENERY), X, Y, true);
    EXPECT_EQ(marked_elements_count(), MARKED_ELEMENT_CAPACITY);

    // Nothing null or off the map is listed.
    marked_elements_clear();
    EXPECT_FALSE(marked_elements_add(nullptr, X, Y));
    EXPECT_FALSE(marked_elements_add(surface, -32, Y));
    EXPECT_FALSE(marked_elements_add(surface, X, 8192));
    EXPECT_EQ(marked_elements_count(), 0);
}

TEST_F(MarkedElements, AListedElementIsFoundAgainAfterItsRunMoved) {
    land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY, 20, 24, 0x1);
    TileElement* tree = first_of_kind(X, Y, TILE_ELEMENT_KIND_SMALL_SCENERY);
    ASSERT_TRUE(marked_elements_add(tree, X, Y));
    marked_elements_set_flags(MARKED_ELEMENTS_SMALL_SCENERY);
    // Copied by value while the pointer is still good; the element is found again later by
    // comparing these bytes.
    const TileElement bytes = *tree;

    // Inserting on the tile moves its run: the old pointer is stale.
    for (int i = 0; i < 4; ++i)
        land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY, 16, 18, 0x2);
    TileElement* moved = nullptr;
    for (TileElement* e = map_get_first_element_at(X, Y); e != nullptr; e = map_next_element(e))
        if (tile_element_equal(e, &bytes))
            moved = e;
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(marked_elements_shows(moved, MARKED_ELEMENTS_SMALL_SCENERY));
    // The entry itself holds the new address by now, so it was brought up to date and not just
    // matched by its bytes.
    EXPECT_EQ(marked_elements_get(0)->m_Element, moved);
    EXPECT_FALSE(marked_elements_shows(moved, MARKED_ELEMENTS_WALLS));
    // The others on the tile are not listed; an equal element on another tile neither.
    EXPECT_FALSE(
        marked_elements_shows(first_of_kind(X, Y, TILE_ELEMENT_KIND_SMALL_SCENERY), MARKED_ELEMENTS_SMALL_SCENERY));
    // Given the tree's exact bytes, the twin differs from it in nothing but its tile.
    TileElement* twin = land_test_add_element(COL + 1, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY, 20, 24, 0x1);
    *twin = bytes;
    EXPECT_FALSE(marked_elements_contains(twin));
}
