/*
 * Paints single tiles of large scenery and checks the image, bounding box, support heights and
 * sign text that come out. Each test installs an object in a slot, builds a tile element that
 * names the slot and a tile index, starts a paint session and calls paint_large_scenery. The
 * results are read from the global g_PaintSession, where m_NextFree counts the structs added and
 * m_Pool holds them in order. Support heights and banners are global too, so they are reset
 * separately from the session.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/game_text.h"
#include "game/core/scrolling_text.h"
#include "game/map/banner.h"
#include "game/paint/image_id.h"
#include "game/paint/paint_scenery.h"
#include "game/paint/paint_supports.h"
#include "tests/game/map/LandTestSupport.h"
#include "tests/game/map/SceneryTestSupport.h"

namespace {

constexpr int COL = 60;
constexpr int ROW = 60;
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;
// The base height of 14 in units of 8, which is 112. piece_element sets the same 14 as its base,
// so the two have to change together.
constexpr int GROUND = 14 * 8;
constexpr int PIECE = 0;

// Banners and scrolling text slots are global, so they are emptied before each test; otherwise one
// test's signs would still be there in the next.
struct PaintLargeScenery : LandTest {
    void SetUp() override {
        LandTest::SetUp();
        banner_reset_all();
        scrolling_text_init_slots();
    }
};

// A large scenery element of `slot`, tile `index`, not in the store.
TileElement piece_element(int slot, int index, int clearance = 14 + 3) {
    TileElement e{};
    tile_element_set_kind(&e, TILE_ELEMENT_KIND_LARGE_SCENERY);
    tile_element_set_base(&e, 14);
    // The default of 17 is 3 units above the base, and 3 * 8 = 24 is the height given to the
    // ordinary tiles in these tests.
    tile_element_set_clearance(&e, clearance);
    large_scenery_element_set_slot(&e, slot);
    large_scenery_element_set_tile_index(&e, index);
    // Colours 7 and 8 are expected again in the image id that ImageAndTheBoxTable compares.
    large_scenery_element_set_primary_colour(&e, 7);
    large_scenery_element_set_secondary_colour(&e, 8);
    return e;
}

// Follows the attached sprites in list order, so the result also shows the order of the glyphs. A
// struct with nothing attached gives an empty vector.
std::vector<uint32_t> attached_images(const PaintStruct& ps) {
    std::vector<uint32_t> out;
    for (const PaintAttachedSprite* a = ps.m_Attached; a != nullptr; a = a->m_Next)
        out.push_back(a->m_Image);
    return out;
}

}  // namespace

TEST_F(PaintLargeScenery, ImageAndTheBoxTable) {
    SpriteTableEntries images(SCENERY_TEST_LARGE_FIRST_IMAGE, 64);
    DrawingTarget target{};
    struct Case {
        // A mask of four bits, one for each quarter of the tile, which the painter turns with the
        // direction.
        int quarters;
        int wall_edges;
        int direction;
        int row;  // of the box table
    };
    // The row is the quarter mask rotated left by the direction within 4 bits: 0x1 in direction 1
    // gives 2, and 0x9 in direction 2 gives 0x6. With no wall edges the row is 16, whatever the
    // quarters and direction.
    const Case cases[] = {
        {0xF, 0x100, 0, 15}, {0x1, 0x100, 0, 1},  {0x1, 0x100, 1, 2}, {0x3, 0x100, 0, 3}, {0x6, 0x100, 0, 6},
        {0x9, 0x100, 2, 6},  {0xC, 0x100, 0, 12}, {0x8, 0x100, 0, 8}, {0x1, 0, 0, 16},    {0xF, 0, 3, 16},
    };
    int slot = 0;
    for (const Case& c : cases) {
        LargeSceneryObject o;
        o.tiles = {{0, 0, 0, 24, 0xF}, {32, 0, 0, 24, c.quarters, c.wall_edges}};
        scenery_test_large_object(slot, o);
        // The element takes the slot just filled, and only then does the counter move on, so each
        // case has an object of its own.
        TileElement e = piece_element(slot++, 1);
        scenery_test_paint_session(target, X, Y, 0);
        paint_large_scenery(&e, c.direction, GROUND);
        // The fields below are read from the first pool entry, which is only meaningful if this
        // call added a struct.
        ASSERT_EQ(g_PaintSession.m_NextFree, 1u) << c.quarters;
        const PaintStruct& ps = g_PaintSession.m_Pool[0].m_Struct;
        // Tile 1 in direction 2 must use the object's first image plus 10, the 8 images before the
        // tile's own and then the direction.
        EXPECT_EQ(ps.m_Image,
                  image_id_with_three_colours(SCENERY_TEST_LARGE_FIRST_IMAGE + 4 + 4 + uint32_t(c.direction), 7, 8));
        const PaintBoxRow& row = g_LargeSceneryBoxes[c.row];
        EXPECT_EQ(ps.m_BoxX0, X + row.m_X) << c.quarters << " " << c.direction;
        EXPECT_EQ(ps.m_BoxY0, Y + row.m_Y) << c.quarters << " " << c.direction;
        // Box ends are inclusive, hence the 1 taken off. Row 1 starts at 17 with size 12 and so
        // covers 17 to 28.
        EXPECT_EQ(ps.m_BoxX1, X + row.m_X + row.m_SizeX - 1) << c.quarters;
        EXPECT_EQ(ps.m_BoxY1, Y + row.m_Y + row.m_SizeY - 1) << c.quarters;
        // The box is 2 lower than the tile: 24 becomes 22, and the inclusive top is GROUND + 21.
        EXPECT_EQ(ps.m_BoxZ1, GROUND + 22 - 1);
        EXPECT_EQ(ps.m_Kind, PAINT_KIND_LARGE_SCENERY);
    }
    // The table's rows as written down.
    const PaintBoxRow expected[17] = {
        {3, 3, 26, 26}, {17, 17, 12, 12}, {17, 3, 12, 12}, {17, 3, 12, 26}, {3, 3, 12, 12}, {3, 3, 26, 26},
        {3, 3, 28, 12}, {3, 3, 26, 26},   {3, 17, 12, 12}, {3, 17, 26, 12}, {3, 3, 26, 26}, {3, 3, 26, 26},
        {3, 3, 26, 26}, {3, 3, 26, 26},   {3, 3, 26, 26},  {3, 3, 26, 26},  {1, 1, 30, 30},
    };
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(g_LargeSceneryBoxes[i].m_X, expected[i].m_X) << i;
        EXPECT_EQ(g_LargeSceneryBoxes[i].m_Y, expected[i].m_Y) << i;
        EXPECT_EQ(g_LargeSceneryBoxes[i].m_SizeX, expected[i].m_SizeX) << i;
        EXPECT_EQ(g_LargeSceneryBoxes[i].m_SizeY, expected[i].m_SizeY) << i;
    }
}

TEST_F(PaintLargeScenery, SupportSegmentsAndTallBoxes) {
    SpriteTableEntries images(SCENERY_TEST_LARGE_FIRST_IMAGE, 64);
    DrawingTarget target{};
    LargeSceneryObject o;
    o.tiles = {{0, 0, 0, 200, 0xF, LARGE_SCENERY_TILE_FLOOR}, {32, 0, 0, 24, 0xF}};
    scenery_test_large_object(PIECE, o);
    TileElement floor = piece_element(PIECE, 0, 14 + 25);
    scenery_test_paint_session(target, X, Y, 0);
    paint_supports_reset();
    // The general height gets a known start at ground level, so that the raise checked below comes
    // from the floor tile.
    g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL] = {GROUND, 0, 1};
    paint_large_scenery(&floor, 0, GROUND);
    // The tile is 200 high, but its box does not grow with it: it stops at 126, where the 2 taken
    // off a 24 high tile would have given 198.
    EXPECT_EQ(g_PaintSession.m_Pool[0].m_Struct.m_BoxZ1, GROUND + 126 - 1);
    // The clearance height is rounded up to a multiple of 16: 39 * 8 = 312, plus 15 is 327, and
    // the mask leaves 320.
    const uint16_t top = uint16_t(((14 + 25) * 8 + 15) & 0xFF0);
    for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s)
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, top) << s;
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, top);

    // Tile 1 of the same object lacks the floor flag, so the segments must stay as the reset left
    // them.
    TileElement plain = piece_element(PIECE, 1);
    scenery_test_paint_session(target, X, Y, 0);
    paint_supports_reset();
    paint_large_scenery(&plain, 0, GROUND);
    for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s)
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, PAINT_SUPPORT_HEIGHT_NONE) << s;
}

TEST_F(PaintLargeScenery, LetteringOnlyInDirections0And3) {
    SpriteTableEntries glyphs(SCENERY_TEST_FIRST_IMAGE, 64);
    SpriteTableEntries images(SCENERY_TEST_LARGE_FIRST_IMAGE, 64);
    DrawingTarget target{};
    LargeSceneryObject o;
    o.flags = LARGE_SCENERY_FLAG_LETTERING;
    o.scroll_mode = 2;
    o.tiles = {{0, 0, 0, 24, 0xF}, {32, 0, 0, 24, 0xF}};
    // The tests fill only the bytes they need. Positions, maximum width and glyph count come
    // first, then 4 bytes for each character code from byte 14 on, so 'A' (65) starts at 14 + 260
    // = 274.
    o.lettering.assign(LARGE_SCENERY_LETTERING_BYTES, 0);
    o.lettering[0] = 10;  // direction 0 at (10, 20), direction 3 at (30, 40)
    o.lettering[2] = 20;
    o.lettering[4] = 30;
    o.lettering[6] = 40;
    o.lettering[8] = 200;  // maximum width
    o.lettering[13] = 3;   // glyphs
    auto glyph = [&](char c, uint8_t image, uint8_t width) {
        o.lettering[14 + 4 * uint8_t(c)] = image;
        o.lettering[14 + 4 * uint8_t(c) + 1] = width;
        o.lettering[14 + 4 * uint8_t(c) + 2] = 8;
    };
    glyph('A', 1, 5);
    glyph('B', 2, 6);
    scenery_test_large_object(PIECE, o);
    const uint8_t banner = banner_allocate(BANNER_ALLOCATE_INITIALISE);
    // The element only names the banner, and the banner names the text, so the painter has to go
    // through both to reach "AB".
    banner_get(banner)->m_TextId = user_string_find_slot("AB", 0);

    struct Case {
        int direction;
        int index;
        bool lettering;
    };
    // Tile 1 is the last tile (index 1) and the tile with (index - 1) = 0.
    const Case cases[] = {{0, 1, true}, {3, 1, true}, {1, 1, false}, {2, 1, false}, {0, 0, false}, {3, 0, true}};
    for (const Case& c : cases) {
        TileElement e = piece_element(PIECE, c.index);
        large_scenery_element_set_banner_slot(&e, banner);
        scenery_test_paint_session(target, X, Y, 0);
        paint_large_scenery(&e, c.direction, GROUND);
        const std::vector<uint32_t> attached = attached_images(g_PaintSession.m_Pool[0].m_Struct);
        if (!c.lettering) {
            EXPECT_TRUE(attached.empty()) << c.direction << " " << c.index;
            continue;
        }
        ASSERT_EQ(attached.size(), 2u) << c.direction << " " << c.index;
        // Each glyph has 4 images, and direction 3 uses the second of them. 'A' with image 1 is
        // therefore 4 or 5 past the first, and 'B' 8 or 9.
        const uint32_t flip = c.direction == 3 ? 1 : 0;
        EXPECT_EQ(attached[0], SCENERY_TEST_FIRST_IMAGE + 1 * 4 + flip);
        EXPECT_EQ(attached[1], SCENERY_TEST_FIRST_IMAGE + 2 * 4 + flip);
        const PaintAttachedSprite* a = g_PaintSession.m_Pool[0].m_Struct.m_Attached;
        // The text is centred on the position from the object. "AB" is 5 + 6 = 11 wide, half of
        // that rounds down to 5, so it starts at 5 or at 25. The second glyph follows by the width
        // of the first.
        EXPECT_EQ(a->m_X, (c.direction == 3 ? 30 : 10) - 11 / 2);
        EXPECT_EQ(a->m_Y, c.direction == 3 ? 40 : 20);
        EXPECT_EQ(a->m_Next->m_X, a->m_X + 5);
    }
    // Zoomed out past level 1 no lettering is drawn.
    TileElement e = piece_element(PIECE, 1);
    large_scenery_element_set_banner_slot(&e, banner);
    scenery_test_paint_session(target, X, Y, 0, 2);
    paint_large_scenery(&e, 0, GROUND);
    EXPECT_TRUE(attached_images(g_PaintSession.m_Pool[0].m_Struct).empty());
}

TEST_F(PaintLargeScenery, ScrollingTextSignsAndWhatIsNotDrawn) {
    SpriteTableEntries images(SCENERY_TEST_LARGE_FIRST_IMAGE, 64);
    DrawingTarget target{};
    LargeSceneryObject o;
    // A scroll mode without the lettering flag makes the text a paint struct of its own instead of
    // attached glyphs.
    o.scroll_mode = 2;
    o.tiles = {{0, 0, 0, 24, 0xF}, {32, 0, 0, 24, 0xF}};
    scenery_test_large_object(PIECE, o);
    const uint8_t banner = banner_allocate(BANNER_ALLOCATE_INITIALISE);
    TileElement e = piece_element(PIECE, 1);
    large_scenery_element_set_banner_slot(&e, banner);
    struct Case {
        int direction;
        int structs;
    };
    // Tile 1 carries the text in direction 0 ((1 - 1) & 3), not in 3, 1 or 2.
    const Case cases[] = {{0, 2}, {3, 1}, {1, 1}, {2, 1}};
    for (const Case& c : cases) {
        scenery_test_paint_session(target, X, Y, 0);
        paint_large_scenery(&e, c.direction, GROUND);
        ASSERT_EQ(int(g_PaintSession.m_NextFree), c.structs) << c.direction;
        if (c.structs == 2) {
            const PaintStruct& text = g_PaintSession.m_Pool[1].m_Struct;
            // The sprite number depends on the slot handed out for the text, so only its range is
            // checked.
            EXPECT_GE(image_id_index(text.m_Image), SCROLLING_TEXT_SPRITE);
            EXPECT_LT(image_id_index(text.m_Image), SCROLLING_TEXT_SPRITE_NONE);
            EXPECT_EQ(text.m_BoxZ0, GROUND + 25);
            // The text hangs on the piece as its child and so stays tied to it when the structs
            // are ordered.
            EXPECT_EQ(g_PaintSession.m_Pool[0].m_Struct.m_Child, &text);
        }
    }
    // A sign naming a free banner slot draws its piece and no text.
    banner_free(banner);
    scenery_test_paint_session(target, X, Y, 0);
    paint_large_scenery(&e, 0, GROUND);
    EXPECT_EQ(g_PaintSession.m_NextFree, 1u);
    // Nothing while the front end covers the park, and nothing for an empty slot.
    g_GameState.m_Park.m_Mode.m_ViewRestriction = VIEW_RESTRICTION_AUDIO_SUPPRESSED;
    scenery_test_paint_session(target, X, Y, 0);
    paint_large_scenery(&e, 0, GROUND);
    EXPECT_EQ(g_PaintSession.m_NextFree, 0u);
    // Restored before the next case, which also expects no structs and would otherwise pass
    // because of the restriction.
    g_GameState.m_Park.m_Mode.m_ViewRestriction = 0;
    TileElement empty = piece_element(LARGE_SCENERY_SLOT_COUNT + 5, 0);
    scenery_test_paint_session(target, X, Y, 0);
    paint_large_scenery(&empty, 0, GROUND);
    EXPECT_EQ(g_PaintSession.m_NextFree, 0u);
}
