/*
 * Runs the large-scenery place and remove commands on a fresh park and reads the result back from
 * the map's tile elements. Most tests install a two-tile object in a slot, call place, look up the
 * pieces with piece_on or pieces_around, and then remove, repaint or walk them. The map, object
 * slots, banners, marked elements and last command error are global, so the fixture resets them
 * before a test, and some table tests repeat that reset per case. The last tests work on the
 * object record itself: its block offsets, image numbers, prices and length limits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/game_text.h"
#include "game/map/banner.h"
#include "game/map/map_animation.h"
#include "game/map/map_query.h"
#include "game/map/marked_elements.h"
#include "tests/game/map/LandTestSupport.h"
#include "tests/game/map/SceneryTestSupport.h"
#include "tests/support/RecordingHudTarget.h"

namespace {

constexpr int COL = 60;
constexpr int ROW = 60;
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;
constexpr int GROUND = 14;  // the new map's land, height units
constexpr int PIECE = 0;    // object slots
constexpr int SIGN = 1;
constexpr int TREE = 0;  // small scenery slot

// LandTest rebuilds the park, but its SetUp does not reset banners or marked elements by name. The
// tests below expect the first sign to get banner slot 0 and the mark count to start at 0, so both
// are cleared here, after the park is ready.
struct LargeScenery : LandTest {
    void SetUp() override {
        LandTest::SetUp();
        banner_reset_all();
        marked_elements_clear();
        marked_elements_set_flags(0);
    }
};
using LargeSceneryPlace = LargeScenery;
using LargeSceneryRemove = LargeScenery;
using LargeSceneryWalk = LargeScenery;

// Two tiles: the origin and one 32 units along +x, each 24 units tall and whole.
LargeSceneryObject two_tiles(uint8_t scroll_mode = 255) {
    // A scroll mode other than 255 turns the piece into a sign that takes a banner slot; the
    // default leaves it plain scenery.
    LargeSceneryObject o;
    o.scroll_mode = scroll_mode;
    o.tiles = {{0, 0, 0, 24, 0xF}, {32, 0, 0, 24, 0xF}};
    return o;
}

// Returns the cost, or GAME_COMMAND_FAILURE with the reason in g_GameCommandErrorReason. A z of 0
// takes the height from the land under the origin; other values are a height in world units, 8 to
// one height unit. Colours pack the primary in the low byte and the secondary in the next, so 3 |
// 4 << 8 gives 3 and 4.
int32_t place(int slot, int direction, int z = 0, uint32_t flags = GAME_COMMAND_FLAG_APPLY, int x = X, int y = Y,
              int colours = 3 | 4 << 8) {
    return land_test_run(GAME_COMMAND_PLACE_LARGE_SCENERY, x, y, flags, z, slot, direction, colours);
}

// Here x, y, base and index describe the one tile that is pointed at, not the origin. They must
// agree with each other and with the direction, or the command fails.
int32_t remove(int x, int y, int base, int index, int direction, uint32_t flags = GAME_COMMAND_FLAG_APPLY) {
    return land_test_run(GAME_COMMAND_REMOVE_LARGE_SCENERY, x, y, flags, base, index, direction);
}

// Gives the first large-scenery element in the tile's list and does not filter ghosts, so a tile
// holding two pieces shows just the first.
TileElement* piece_on(int x, int y) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_LARGE_SCENERY)
            return e;
    return nullptr;
}

// Counts tiles that hold a piece, not elements, in the 7 by 7 block centred on (COL, ROW). A piece
// placed outside columns 57 to 63 or rows 57 to 63 would go unseen.
int pieces_around() {
    int n = 0;
    for (int col = COL - 3; col <= COL + 3; ++col)
        for (int row = ROW - 3; row <= ROW + 3; ++row)
            n += piece_on(col * 32, row * 32) != nullptr;
    return n;
}

}  // namespace

// ---- Placing ------------------------------------------------------------------------------------

TEST_F(LargeSceneryPlace, TwoTilesInEachDirection) {
    scenery_test_large_object(PIECE, two_tiles());
    struct Case {
        int direction;
        int dx, dy;  // where tile 1 lands
    };
    // Tile 1's offset (32, 0) turns a quarter per direction step: (x, y) becomes (y, -x), so
    // direction 1 gives (0, -32) and direction 2 gives (-32, 0).
    const Case cases[] = {{0, 32, 0}, {1, 0, -32}, {2, -32, 0}, {3, 0, 32}};
    for (const Case& c : cases) {
        ASSERT_EQ(place(PIECE, c.direction), 200) << c.direction;
        TileElement* origin = piece_on(X, Y);
        TileElement* other = piece_on(X + c.dx, Y + c.dy);
        ASSERT_NE(origin, nullptr);
        ASSERT_NE(other, nullptr) << c.direction;
        EXPECT_EQ(large_scenery_element_get_tile_index(origin), 0);
        EXPECT_EQ(large_scenery_element_get_tile_index(other), 1);
        EXPECT_EQ(large_scenery_element_get_direction(other), c.direction);
        EXPECT_EQ(large_scenery_element_get_slot(other), PIECE);
        EXPECT_EQ(tile_element_get_base(other), GROUND);
        // The tile is 24 world units tall and a height unit is 8, so the clearance is 24 / 8 = 3
        // above the base.
        EXPECT_EQ(tile_element_get_clearance(other), GROUND + 3);
        EXPECT_EQ(large_scenery_element_get_primary_colour(other), 3);
        EXPECT_EQ(large_scenery_element_get_secondary_colour(other), 4);
        EXPECT_EQ(map_element_locator_find(&g_LargeSceneryPlace.m_LastPlaced), origin);
        // Removing the piece empties the tiles again, so the next direction starts on clear ground
        // and the count of 0 shows that both tiles went.
        ASSERT_EQ(remove(X, Y, GROUND, 0, c.direction), 40);
        EXPECT_EQ(pieces_around(), 0);
    }
    // Every tile registers a kind-11 animation (an unanimated piece drops them).
    EXPECT_GE(map_animation_count(), 2);
    map_animations_update();
    EXPECT_EQ(map_animation_count(), 0);
}

TEST_F(LargeSceneryPlace, AFailedTestPassLeavesNothing) {
    scenery_test_large_object(SIGN, two_tiles(3));
    // Tile 1 in direction 1 is (x0, y0 - 32): a path there is in the way.
    land_test_add_element(COL, ROW - 1, TILE_ELEMENT_KIND_PATH, GROUND, GROUND + 2, 0xF);
    EXPECT_EQ(place(SIGN, 1), GAME_COMMAND_FAILURE);
    // The origin's own tile is free, so the refusal comes from tile 1 alone: one blocked tile must
    // stop the whole piece before anything is written.
    EXPECT_EQ(g_GameCommandErrorReason, MAP_ERROR_FOOTPATH_IN_THE_WAY);
    EXPECT_EQ(pieces_around(), 0);
    EXPECT_EQ(banner_allocate(0), 0);  // no banner slot was taken
    EXPECT_EQ(map_animation_count(), 0);
    // Turned the other way the piece stands.
    EXPECT_NE(place(SIGN, 3), GAME_COMMAND_FAILURE);
}

TEST_F(LargeSceneryPlace, RefusalsWithTheirReasons) {
    struct Case {
        const char* name;
        LargeSceneryObject object;
        std::function<void()> setup;
        int z;
        int x;
        uint16_t reason;
    };
    LargeSceneryObject dipping = two_tiles();
    dipping.tiles[1].dz = -64;  // 8 below the origin: under the land
    // 32 * 300 puts tile 1 at column 60 + 300 = 360, far outside the 150-tile map, while the
    // origin stays on it.
    LargeSceneryObject beyond = two_tiles();
    beyond.tiles[1].dx = 32 * 300;
    const Case cases[] = {
        {"paused", two_tiles(), [] { g_GameState.m_Park.m_Mode.m_PauseFlags = 1; }, 0, X, TEXT_GAME_PAUSED},
        {"under water", two_tiles(), [] { surface_element_set_water_level(land_test_surface(COL + 1, ROW), 8); }, 0, X,
         TEXT_BELOW_WATER_SURFACE},
        {"underground", two_tiles(), [] {}, 8 * 8, X, TEXT_UNDERGROUND},
        {"partly underground", dipping, [] {}, 0, X, TEXT_PARTLY_UNDERGROUND},
        {"a tile off the map", beyond, [] {}, 0, X, TEXT_OFF_EDGE_OF_MAP},
        {"the origin past the map", two_tiles(), [] {}, 0, 150 * 32, TEXT_OFF_EDGE_OF_MAP},
        {"too high", two_tiles(), [] {}, 2040, X, TEXT_TOO_HIGH},
        {"not owned", two_tiles(), [] { land_test_set_ownership(COL + 1, ROW, COL + 1, ROW, 0); }, 0, X,
         TEXT_LAND_NOT_OWNED},
    };
    for (const Case& c : cases) {
        // Each case gets a new park, so pause, water or ownership changes do not leak into the
        // next one. The order matters: SetUp resets the object slots and the map, so the object
        // and the case's own setup must follow it. TearDown below also checks the pass mismatches
        // case by case.
        SetUp();
        scenery_test_large_object(PIECE, c.object);
        c.setup();
        // The heights in the table are world units: 8 * 8 is base 8, under the land at 14, and
        // 2040 is base 255.
        EXPECT_EQ(place(PIECE, 0, c.z, GAME_COMMAND_FLAG_APPLY, c.x), GAME_COMMAND_FAILURE) << c.name;
        EXPECT_EQ(g_GameCommandErrorReason, c.reason) << c.name;
        EXPECT_EQ(pieces_around(), 0) << c.name;
        TearDown();
    }
}

TEST_F(LargeSceneryPlace, TheBaseFollowsTheOriginsSurface) {
    scenery_test_large_object(PIECE, two_tiles());
    struct Case {
        int slope;
        int base;
    };
    // With the land's base at 14, slope 1 lifts the piece by 2 to 16, and slope 0x1B lifts it by 4
    // to 18, so the piece starts above the raised corners.
    const Case cases[] = {{0, 14}, {1, 16}, {0x10 | 0x0B, 18}};
    for (const Case& c : cases) {
        SetUp();
        // SetUp has just reset the object slots, so the object has to be installed again before
        // placing.
        scenery_test_large_object(PIECE, two_tiles());
        land_test_shape(COL, ROW, 14, c.slope);
        ASSERT_NE(place(PIECE, 0), GAME_COMMAND_FAILURE) << c.slope;
        // Read from tile 1, whose own land is still flat at 14: a base of 16 or 18 there proves
        // that the origin's surface sets the height for the whole piece.
        EXPECT_EQ(tile_element_get_base(piece_on(X + 32, Y)), c.base) << c.slope;
        TearDown();
    }
}

TEST_F(LargeSceneryPlace, SmallSceneryInTheWayGoesUnlessFlagBit7) {
    scenery_test_small_object(TREE, SmallSceneryObject{});  // 16 units, removal price 2
    scenery_test_large_object(PIECE, two_tiles());
    // The small piece stands on tile 1's spot, not the origin's, so the clearing has to work for
    // the other tiles as well.
    ASSERT_NE(land_test_run(GAME_COMMAND_PLACE_SMALL_SCENERY, X + 32, Y, GAME_COMMAND_FLAG_APPLY, 0, TREE, 0, 0),
              GAME_COMMAND_FAILURE);
    // With this bit set the small piece blocks the placement instead of being cleared, and nothing
    // is built.
    EXPECT_EQ(place(PIECE, 0, 0, GAME_COMMAND_FLAG_APPLY | SMALL_SCENERY_PLACE_CLEARS_SCENERY), GAME_COMMAND_FAILURE);
    EXPECT_EQ(pieces_around(), 0);
    // The cleared piece's removal price of 2 is charged as 20 on top of the 200 for the large
    // piece.
    EXPECT_EQ(place(PIECE, 0), 200 + 20);
    for (TileElement* e = map_get_first_element_at(X + 32, Y); e != nullptr; e = map_next_element(e))
        EXPECT_NE(tile_element_get_kind(e), TILE_ELEMENT_KIND_SMALL_SCENERY);
    EXPECT_EQ(pieces_around(), 2);
}

TEST_F(LargeSceneryPlace, ASignTakesABannerShowingTheNearestRide) {
    scenery_test_large_object(SIGN, two_tiles(4));
    ASSERT_NE(place(SIGN, 2, 0, GAME_COMMAND_FLAG_APPLY, X, Y, 5 | 6 << 8), GAME_COMMAND_FAILURE);
    TileElement* e = piece_on(X - 32, Y);
    ASSERT_NE(e, nullptr);
    const int slot = large_scenery_element_get_banner_slot(e);
    EXPECT_EQ(slot, 0);
    // The tiles of one sign share a single banner slot, so the slot can be read from whichever
    // tile is at hand.
    EXPECT_EQ(large_scenery_element_get_banner_slot(piece_on(X, Y)), slot);
    EXPECT_EQ(large_scenery_element_get_primary_colour(e), 5);
    const Banner* b = banner_get(slot);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(banner_is_used(slot));
    EXPECT_EQ(b->m_Flags, BANNER_FLAG_LARGE_SCENERY);  // no ride nearby
    // The banner stores the origin's tile numbers, not world units: 60 rather than 1920. Tile 1
    // lies at column 59 here, so this also shows which tile is recorded.
    EXPECT_EQ(b->m_TileX, COL);
    EXPECT_EQ(b->m_TileY, ROW);
    EXPECT_NE(map_element_locator_find(&g_LargeSceneryPlace.m_Sign), nullptr);

    // A full banner table refuses a sign.
    for (int i = 1; i < BANNER_COUNT; ++i)
        banner_allocate(BANNER_ALLOCATE_INITIALISE);
    // Two rows away the ground is free, so the lack of a banner slot is what refuses this sign.
    EXPECT_EQ(place(SIGN, 0, 0, GAME_COMMAND_FLAG_APPLY, X, Y + 64), GAME_COMMAND_FAILURE);
}

// ---- Removing -------------------------------------------------------------------------------------

TEST_F(LargeSceneryRemove, AnyTileRemovesThePieceAndTheIndexMustMatch) {
    LargeSceneryObject three = two_tiles();
    // A dz of 8 world units is one height unit, so this tile's base is 15 while the other two
    // stand at 14. That lets the checks below tell a tile's own base from the origin's.
    three.tiles.push_back({0, 32, 8, 16, 0xF});
    scenery_test_large_object(PIECE, three);
    ASSERT_NE(place(PIECE, 0), GAME_COMMAND_FAILURE);
    ASSERT_EQ(pieces_around(), 3);
    EXPECT_EQ(tile_element_get_base(piece_on(X, Y + 32)), GROUND + 1);
    EXPECT_EQ(remove(X, Y + 32, GROUND + 1, 1, 0), GAME_COMMAND_FAILURE);  // that tile is index 2
    EXPECT_EQ(remove(X, Y + 32, GROUND, 2, 0), GAME_COMMAND_FAILURE);      // at its own base
    EXPECT_EQ(remove(X, Y + 32, GROUND + 1, 2, 1), GAME_COMMAND_FAILURE);  // another direction
    // A ghost removal must not take a real piece, even when base, index and direction match.
    EXPECT_EQ(remove(X, Y + 32, GROUND + 1, 2, 0, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_GHOST),
              GAME_COMMAND_FAILURE);
    EXPECT_EQ(pieces_around(), 3);
    EXPECT_EQ(remove(X, Y + 32, GROUND + 1, 2, 0, 0), 40);  // a test pass removes nothing
    EXPECT_EQ(pieces_around(), 3);
    EXPECT_EQ(remove(X, Y + 32, GROUND + 1, 2, 0), 40);
    EXPECT_EQ(pieces_around(), 0);
}

TEST_F(LargeSceneryRemove, AMissingTileKeepsThePiece) {
    scenery_test_large_object(PIECE, two_tiles());
    ASSERT_NE(place(PIECE, 0), GAME_COMMAND_FAILURE);
    map_remove_element(piece_on(X + 32, Y));
    // The origin is intact and named correctly, but tile 1 cannot be found. The removal is refused
    // as a whole, so no half-removed piece results.
    EXPECT_EQ(remove(X, Y, GROUND, 0, 0), GAME_COMMAND_FAILURE);
    EXPECT_NE(piece_on(X, Y), nullptr);
    // A tile index past the object's list names nothing.
    large_scenery_element_set_tile_index(piece_on(X, Y), 9);
    EXPECT_EQ(remove(X, Y, GROUND, 9, 0), GAME_COMMAND_FAILURE);
}

// The HUD must be told while the sign still exists. The override counts the pieces at the moment
// of the call; 2 means both tiles were standing, and -1 would mean the call never came.
TEST_F(LargeSceneryRemove, ASignFreesItsBannerAfterTellingTheHud) {
    struct Hud : RecordingHudTarget {
        int m_PiecesWhenTold = -1;
        void CloseWindowsOfObject(int32_t unique_id) override {
            m_PiecesWhenTold = pieces_around();
            RecordingHudTarget::CloseWindowsOfObject(unique_id);
        }
    } hud;
    scenery_test_large_object(SIGN, two_tiles(4));
    banner_allocate(BANNER_ALLOCATE_INITIALISE);  // slot 0 taken: the sign gets slot 1
    ASSERT_NE(place(SIGN, 0), GAME_COMMAND_FAILURE);
    const int slot = large_scenery_element_get_banner_slot(piece_on(X, Y));
    ASSERT_EQ(slot, 1);
    // The banner is given a user string so that the test can see the removal free the text along
    // with the slot.
    const uint16_t text = user_string_find_slot("Welcome", 0);
    banner_get(slot)->m_TextId = text;
    // The removal goes through tile 1 rather than the origin, and the banner must be released all
    // the same.
    ASSERT_EQ(remove(X + 32, Y, GROUND, 1, 0), 40);
    // Exactly one call is expected although the sign has two tiles. For slot 1 the id is 1 * 256 +
    // 6 = 262.
    EXPECT_EQ(hud.CallsNamed("CloseWindowsOfObject"),
              std::vector<std::string>{"CloseWindowsOfObject " + std::to_string(slot * 256 + 6)});
    EXPECT_EQ(hud.m_PiecesWhenTold, 2);
    EXPECT_FALSE(banner_is_used(slot));
    EXPECT_TRUE(banner_is_used(0));
    // The low ten bits of the text id index the user string table, and a zero first byte marks the
    // entry as empty.
    EXPECT_EQ(g_GameState.m_Park.m_UserStrings[text & 0x3FF][0], 0);
    EXPECT_EQ(pieces_around(), 0);
}

// ---- Walking a piece ---------------------------------------------------------------------------

TEST_F(LargeSceneryWalk, OriginCollectRepaint) {
    scenery_test_large_object(PIECE, two_tiles());
    ASSERT_NE(place(PIECE, 3), GAME_COMMAND_FAILURE);
    TileElement* origin = piece_on(X, Y);
    TileElement* other = piece_on(X, Y + 32);
    int ox = -1;
    int oy = -1;
    // Starting from tile 1 at (X, Y + 32), the walk undoes that tile's turned offset to reach the
    // origin and reports its position. The position pointers may be left out, as the next call
    // from the origin does.
    EXPECT_EQ(large_scenery_get_origin(X, Y + 32, other, &ox, &oy), origin);
    EXPECT_EQ(ox, X);
    EXPECT_EQ(oy, Y);
    EXPECT_EQ(large_scenery_get_origin(X, Y, origin), origin);

    // The wall flag is set first to show that collecting replaces it with the large-scenery one.
    marked_elements_set_flags(MARKED_ELEMENTS_WALLS);
    large_scenery_collect_tiles(other, X, Y + 32, false);
    EXPECT_EQ(marked_elements_count(), 2);
    EXPECT_EQ(marked_elements_flags(), MARKED_ELEMENTS_LARGE_SCENERY);
    EXPECT_TRUE(marked_elements_contains(origin));
    // Passing true keeps the two entries and adds the same two again, which makes 4: the list does
    // not filter duplicates.
    large_scenery_collect_tiles(origin, X, Y, true);
    EXPECT_EQ(marked_elements_count(), 4);

    // A colour of 255 means leave it as it is, so the primary stays 3 and the secondary becomes 9.
    // Tile 1 changes too, although the origin was passed in.
    EXPECT_EQ(large_scenery_repaint(X, Y, origin, 255, 9), 1);
    EXPECT_EQ(large_scenery_element_get_primary_colour(other), 3);
    EXPECT_EQ(large_scenery_element_get_secondary_colour(other), 9);
    // Only tile 1's land is given up. The repaint then returns 0 and the origin, still on owned
    // land, keeps its colour, so ownership is checked for the whole piece before painting.
    land_test_set_ownership(COL, ROW + 1, COL, ROW + 1, 0);
    EXPECT_EQ(large_scenery_repaint(X, Y, origin, 1, 1), 0);
    EXPECT_EQ(large_scenery_element_get_primary_colour(origin), 3);
    tile_element_set_ghost(origin, true);
    EXPECT_EQ(large_scenery_get_origin(X, Y + 32, other), nullptr);  // ghosts and real pieces keep apart
}

TEST_F(LargeSceneryWalk, TheAnimationKeepsAnimatedPieces) {
    LargeSceneryObject animated = two_tiles();
    animated.flags = LARGE_SCENERY_FLAG_ANIMATED;
    scenery_test_large_object(PIECE, animated);
    ASSERT_NE(place(PIECE, 0), GAME_COMMAND_FAILURE);
    // The result 1 keeps the animation entry and 0 drops it. An entry needs an animated piece on
    // that tile at exactly that base, so one unit higher or an empty tile gives 0.
    EXPECT_EQ(large_scenery_animation_update(X, Y, GROUND), 1);
    EXPECT_EQ(large_scenery_animation_update(X, Y, GROUND + 1), 0);
    EXPECT_EQ(large_scenery_animation_update(X + 64, Y, GROUND), 0);
}

// ---- The object record ----------------------------------------------------------------------

using LargeSceneryRecord = LargeScenery;

TEST_F(LargeSceneryRecord, LoadFindsTheBlocksAndSplitsTheImages) {
    struct Case {
        const char* name;
        bool lettering;
        uint8_t lettering_flags;
        uint32_t glyph_images;  // 10 glyphs: 4 images each, 2 in the vertical style
    };
    const Case cases[] = {
        {"no lettering", false, 0, 0},
        {"lettering", true, 0, 40},
        {"vertical lettering", true, 1, 20},
    };
    // Offset, from the start of the record, at which the optional lettering block begins. The tile
    // list starts here when there is no lettering and moves back by LARGE_SCENERY_LETTERING_BYTES
    // when there is.
    const uint32_t blocks = OBJECT_RECORD_BYTES[OBJECT_TYPE_LARGE_SCENERY] + 1 + OBJECT_HEADER_BYTES;
    int slot = 0;
    for (const Case& c : cases) {
        LargeSceneryObject o = two_tiles();
        if (c.lettering) {
            o.flags = LARGE_SCENERY_FLAG_LETTERING;
            o.lettering.assign(14, 0);
            // In the lettering block, byte 12 holds the flags and byte 13 the glyph count; flag 1
            // selects the vertical style.
            o.lettering[12] = c.lettering_flags;
            o.lettering[13] = 10;
        }
        scenery_test_large_object(slot, o);
        uint8_t* data = plugin_slot_data(OBJECT_TYPE_LARGE_SCENERY, slot);
        large_scenery_object_load(data, plugin_slot_length(OBJECT_TYPE_LARGE_SCENERY, slot), slot);
        EXPECT_EQ(data[LARGE_SCENERY_GROUP_SLOT], 255) << c.name;
        // An offset of 0xFFFFFFFF marks a record without lettering, since 0 is what unloading
        // leaves behind.
        EXPECT_EQ(read_le32(data + LARGE_SCENERY_LETTERING), c.lettering ? blocks : 0xFFFFFFFFu) << c.name;
        EXPECT_EQ(read_le32(data + LARGE_SCENERY_TILES), blocks + (c.lettering ? LARGE_SCENERY_LETTERING_BYTES : 0))
            << c.name;
        if (c.lettering) {
            // The glyph images come first and the piece's own images follow, so the gap between
            // the two numbers is the glyph share: 10 * 4 = 40, or 10 * 2 = 20 when vertical.
            EXPECT_EQ(read_le32(data + LARGE_SCENERY_FIRST_IMAGE) - read_le32(data + LARGE_SCENERY_GLYPH_IMAGE),
                      c.glyph_images)
                << c.name;
        }
        LargeSceneryInfo info;
        ASSERT_TRUE(large_scenery_get_info(slot, &info)) << c.name;
        EXPECT_EQ(info.m_TileCount, 2) << c.name;
        EXPECT_EQ(info.m_Lettering != nullptr, c.lettering) << c.name;
        // Unloading zeroes the offsets and the image number but leaves the record in place, so
        // data can still be read below.
        large_scenery_object_unload(data, plugin_slot_length(OBJECT_TYPE_LARGE_SCENERY, slot), slot);
        ++slot;
        EXPECT_EQ(read_le32(data + LARGE_SCENERY_FIRST_IMAGE), 0u);
        EXPECT_EQ(read_le32(data + LARGE_SCENERY_TILES), 0u);
        EXPECT_EQ(read_le32(data + LARGE_SCENERY_LETTERING), 0u);
    }
}

TEST_F(LargeSceneryRecord, ValidationAndAListCutShort) {
    struct Case {
        int price;
        int removal_price;
        bool valid;
    };
    // The price must be above zero and a refund may not exceed it: with a price of 10, a removal
    // price of -10 passes and -11 fails.
    const Case cases[] = {{10, 4, true}, {10, -10, true}, {10, -11, false}, {0, 0, false}, {-5, 0, false}};
    // Starts at 1 because slot 0, PIECE, is used for the shortened record further down.
    int slot = 1;
    for (const Case& c : cases) {
        LargeSceneryObject o = two_tiles();
        o.price = c.price;
        o.removal_price = c.removal_price;
        scenery_test_large_object(slot, o);
        EXPECT_EQ(large_scenery_object_validate(plugin_slot_data(OBJECT_TYPE_LARGE_SCENERY, slot),
                                                plugin_slot_length(OBJECT_TYPE_LARGE_SCENERY, slot)),
                  c.valid)
            << c.price << " " << c.removal_price;
        ++slot;
    }
    // A file whose tile list runs off its end: only the whole entries inside it count.
    scenery_test_large_object(PIECE, two_tiles());
    uint8_t* data = plugin_slot_data(OBJECT_TYPE_LARGE_SCENERY, PIECE);
    const uint32_t tiles = read_le32(data + LARGE_SCENERY_TILES);
    // The header is copied by value, because the install below writes to the same slot that the
    // pointer refers to.
    const ObjectHeader header = *plugin_slot_header(OBJECT_TYPE_LARGE_SCENERY, PIECE);
    // The new length covers one whole tile entry and 5 bytes of the second, so the count has to
    // round down to 1.
    plugin_install_in_slot(OBJECT_TYPE_LARGE_SCENERY, PIECE, data, tiles + LARGE_SCENERY_TILE_BYTES + 5, header);
    LargeSceneryInfo info;
    ASSERT_TRUE(large_scenery_get_info(PIECE, &info));
    EXPECT_EQ(info.m_TileCount, 1);
    EXPECT_FALSE(large_scenery_get_tile(PIECE, 1, nullptr));
    // Its offset past the data: no object at all.
    write_le32(data + LARGE_SCENERY_TILES, tiles + 4096);
    EXPECT_FALSE(large_scenery_get_info(PIECE, &info));
    // Placing relies on the same record check, so a record with a bad tile offset is refused
    // instead of being read past its end.
    EXPECT_EQ(place(PIECE, 0), GAME_COMMAND_FAILURE);
}
