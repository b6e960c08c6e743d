/*
 * Checks banners at three levels: the table of banner slots, the commands that place, remove and
 * recolour banners on the map, and the painter that draws them. The table tests touch no map. The
 * command tests lay a path first, because a banner stands on a connected path edge, and then
 * compare the map element, its table slot, the cash and the reported error. The painter tests
 * place one banner through the same command and record the sprites it yields. An element and its
 * slot are tied by the slot number kept in the element, so most tests look up one through the
 * other.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_text.h"
#include "game/core/scrolling_text.h"
#include "game/map/banner.h"
#include "game/map/map_animation.h"
#include "game/map/scenery_tool.h"
#include "game/paint/image_id.h"
#include "tests/game/map/PathTestSupport.h"
#include "tests/support/RecordingHudTarget.h"

namespace {

// Starts each test with a cleared game state and an empty table, so the first allocation is
// expected to give slot 0.
struct BannerTable : ::testing::Test {
    void SetUp() override {
        game_state_clear();
        banner_reset_all();
    }
};

}  // namespace

TEST_F(BannerTable, AllocatesTheFirstFreeSlotAndInitialisesOnlyWhenAsked) {
    // Without the initialise flag the call answers which slot would be given but leaves it free,
    // so the next allocation gets the same number.
    EXPECT_EQ(banner_allocate(0), 0);
    EXPECT_FALSE(banner_is_used(0));  // a test pass takes nothing

    ASSERT_EQ(banner_allocate(BANNER_ALLOCATE_INITIALISE), 0);
    const Banner* b = banner_get(0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_Object, 0);
    EXPECT_EQ(b->m_Flags, 0);
    EXPECT_EQ(b->m_TextId, BANNER_DEFAULT_TEXT);
    EXPECT_EQ(b->m_Colour, 2);
    EXPECT_EQ(b->m_TextColour, 2);
    EXPECT_EQ(banner_allocate(BANNER_ALLOCATE_INITIALISE), 1);

    // Slot 1 is still in use here. The freed slot 0 is offered again because the search takes the
    // lowest free slot, not the one after the last taken.
    banner_free(0);
    EXPECT_FALSE(banner_is_used(0));
    EXPECT_EQ(banner_allocate(0), 0);
}

TEST_F(BannerTable, AFullTableAnswersNone) {
    // The assertion stops at the first wrong number: slots must be handed out in rising order with
    // no gaps.
    for (int i = 0; i < BANNER_COUNT; ++i)
        ASSERT_EQ(banner_allocate(BANNER_ALLOCATE_INITIALISE), i);
    EXPECT_FALSE(banner_can_allocate());
    EXPECT_EQ(banner_allocate(BANNER_ALLOCATE_INITIALISE), BANNER_INDEX_NONE);
    // 249 is the last slot of the table. Freeing a single one is enough to make allocation
    // possible again.
    banner_free(249);
    EXPECT_TRUE(banner_can_allocate());
}

TEST_F(BannerTable, SlotsOutsideTheTableFindNothing) {
    // -1 and 250 lie just outside the two ends, and 1000 does not fit in a byte, so an index cut
    // to eight bits would wrongly find slot 232.
    for (int index : {-1, 250, 255, 1000}) {
        EXPECT_EQ(banner_get(index), nullptr) << index;
        EXPECT_FALSE(banner_is_used(index)) << index;
        banner_free(index);  // ignored
    }
}

TEST_F(BannerTable, FreeingReleasesTheUserText) {
    // The id of a user text carries its slot in the low ten bits, which is why the checks below
    // index the strings with text & 0x3FF. A zero first byte means the slot is free.
    const uint16_t text = user_string_find_slot("Main Street", 0);
    ASSERT_GE(text, STRING_ID_USER_FIRST);
    const uint8_t slot = banner_allocate(BANNER_ALLOCATE_INITIALISE);
    banner_get(slot)->m_TextId = text;
    banner_free(slot);
    EXPECT_EQ(g_GameState.m_Park.m_UserStrings[text & 0x3FF][0], 0);
    // A second free of the same slot leaves a user text taken since alone.
    const uint16_t again = user_string_find_slot("Main Street", 0);
    // The text must land in the same string slot as before. Otherwise the last check would look at
    // a string the second free could not have touched.
    ASSERT_EQ(again, text);
    banner_free(slot);
    EXPECT_NE(g_GameState.m_Park.m_UserStrings[text & 0x3FF][0], 0);
}

// ---- Commands -------------------------------------------------------------------------------

namespace {

constexpr int COL = 40;
constexpr int ROW = 40;
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;
// Element heights count in steps of 8 world units: base 14 is a z of 112. The place command takes
// z, the remove command takes the base.
constexpr int PATH_BASE = 14;
constexpr int Z = PATH_BASE * 8;
constexpr uint32_t FIRST_IMAGE = 70000;

using BannerCommands = PathTest;

// Gives the cost or GAME_COMMAND_FAILURE. The command wants the object before the position, so the
// arguments change order here.
int32_t place_banner(uint32_t flags, int position, int z = Z, int object = 0, int colour = 5) {
    return land_test_run(GAME_COMMAND_PLACE_BANNER, X, Y, flags, z, object, position, colour);
}

// The base is that of the banner, not of the path under it: PATH_BASE + 2 for one placed at Z.
int32_t remove_banner(uint32_t flags, int base, int position) {
    return land_test_run(GAME_COMMAND_REMOVE_BANNER, X, Y, flags, base, position);
}

}  // namespace

TEST_F(BannerCommands, PlacesOnAConnectedPathEdgeAndSetsUpItsSlot) {
    path_test_banner_object(3, 40, FIRST_IMAGE);
    // The mask has one bit per edge: 0b0101 connects edges 0 and 2, so position 2 is allowed.
    path_test_add_path(COL, ROW, PATH_BASE, 0b0101);
    const int32_t cash = finance_get_cash();
    // Object 3 and colour 9 differ from the helper's defaults, so finding them in the slot shows
    // that they came through the command.
    ASSERT_EQ(place_banner(GAME_COMMAND_FLAG_APPLY, 2, Z, 3, 9), 40);
    EXPECT_EQ(finance_get_cash(), cash - 40);

    const TileElement* e = path_test_find(COL, ROW, TILE_ELEMENT_KIND_BANNER);
    ASSERT_NE(e, nullptr);
    // The banner begins two steps above the path and is two steps tall: base 16 and clearance 18,
    // or z 128 to 144.
    EXPECT_EQ(tile_element_get_base(e), PATH_BASE + 2);
    EXPECT_EQ(tile_element_get_clearance(e), PATH_BASE + 4);
    EXPECT_EQ(tile_element_get_quarters(e), 0);
    EXPECT_EQ(banner_element_get_position(e), 2);
    // A fresh banner closes no edge. That changes when it is made a no-entry sign.
    EXPECT_EQ(banner_element_get_allowed_edges(e), 0xFF);
    const Banner* b = banner_get(banner_element_get_slot(e));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_Object, 3);
    EXPECT_EQ(b->m_Colour, 9);
    EXPECT_EQ(b->m_TextId, BANNER_DEFAULT_TEXT);
    // The slot keeps tile numbers, 40 and 40, not the world coordinates 1280 that the command was
    // given.
    EXPECT_EQ(b->m_TileX, COL);
    EXPECT_EQ(b->m_TileY, ROW);
    ASSERT_EQ(map_animation_count(), 1);
    EXPECT_EQ(map_animation_get(0)->m_Kind, MAP_ANIMATION_BANNER);
    EXPECT_EQ(map_animation_get(0)->m_BaseHeight, PATH_BASE + 2);
    EXPECT_EQ(scenery_tool_text_entry_state(), SCENERY_TEXT_ENTRY_BANNER);
}

TEST_F(BannerCommands, Refusals) {
    path_test_banner_object(0, 40);
    path_test_add_path(COL, ROW, PATH_BASE, 0b0001);
    // Edge 1 is not connected.
    EXPECT_EQ(place_banner(GAME_COMMAND_FLAG_APPLY, 1), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_BANNER_NEEDS_PATH_EDGE);
    // A path 16 units below the given height counts too.
    EXPECT_EQ(place_banner(0, 0, Z + 16), 40);
    // Same position twice; another position of the same path stands.
    ASSERT_EQ(place_banner(GAME_COMMAND_FLAG_APPLY, 0), 40);
    // Edge 0 is still connected, so the refusal can come only from the banner already at that
    // position.
    EXPECT_EQ(place_banner(GAME_COMMAND_FLAG_APPLY, 0), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_BANNER_ALREADY_HERE);
    // Edge 1 was refused above for want of a connection. Connecting it now lets the same position
    // succeed beside the first banner.
    path_element_set_edges(path_test_find(COL, ROW, TILE_ELEMENT_KIND_PATH), 0b0011);
    EXPECT_EQ(place_banner(GAME_COMMAND_FLAG_APPLY, 1), 40);
    EXPECT_EQ(path_test_count(COL, ROW, TILE_ELEMENT_KIND_BANNER), 2);
    // Off the map on either side; no object in the slot; a height that would pass 255.
    EXPECT_EQ(land_test_run(GAME_COMMAND_PLACE_BANNER, -32, Y, 0, Z, 0, 0, 0), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_OFF_EDGE_OF_MAP);
    // 8192 is 256 * 32, the first coordinate past the last tile.
    EXPECT_EQ(land_test_run(GAME_COMMAND_PLACE_BANNER, X, 8192, 0, Z, 0, 0, 0), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_OFF_EDGE_OF_MAP);
    // With every edge connected and position 2 still empty, the refusals below must have another
    // cause.
    path_element_set_edges(path_test_find(COL, ROW, TILE_ELEMENT_KIND_PATH), 0b1111);
    EXPECT_EQ(place_banner(0, 2, Z, 7), GAME_COMMAND_FAILURE);
    // Base 254 plus the two steps up to the banner is 256, which no longer fits. There is no path
    // at that height either, yet the height is the reason reported.
    EXPECT_EQ(place_banner(0, 2, 254 * 8), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_TOO_HIGH);
}

TEST_F(BannerCommands, AFullTableFailsWithNoMessage) {
    path_test_banner_object(0, 40);
    path_test_add_path(COL, ROW, PATH_BASE, 0b0001);
    // Fills the table directly, without banners on the map, so the path edge itself stays free and
    // only the missing slot can stop the command.
    for (int i = 0; i < BANNER_COUNT; ++i)
        banner_allocate(BANNER_ALLOCATE_INITIALISE);
    EXPECT_EQ(banner_allocate(0), BANNER_INDEX_NONE);
    EXPECT_EQ(place_banner(GAME_COMMAND_FLAG_APPLY, 0), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, STRING_ID_NONE);
    // The failure must leave no element behind without a slot.
    EXPECT_EQ(path_test_count(COL, ROW, TILE_ELEMENT_KIND_BANNER), 0);
}

TEST_F(BannerCommands, RemovalChargesThreeQuartersAndFreesTheSlotAfterTellingTheHud) {
    // Must exist before the removal, so that the calls to the HUD are recorded.
    RecordingHudTarget hud;
    path_test_banner_object(0, 10);
    path_test_add_path(COL, ROW, PATH_BASE, 0b0001);
    ASSERT_EQ(place_banner(GAME_COMMAND_FLAG_APPLY, 0), 10);
    const TileElement* e = path_test_find(COL, ROW, TILE_ELEMENT_KIND_BANNER);
    // Read now because the element is gone after the removal, and e must not be used then.
    const int slot = banner_element_get_slot(e);
    const uint16_t text = user_string_find_slot("Exit", 0);
    banner_get(slot)->m_TextId = text;

    // A real banner is not found by a ghost removal, which fails with no message.
    EXPECT_EQ(remove_banner(GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_GHOST, PATH_BASE + 2, 0), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, STRING_ID_NONE);
    // Same tile and height but another position: all three must match for a banner to be found.
    EXPECT_EQ(remove_banner(GAME_COMMAND_FLAG_APPLY, PATH_BASE + 2, 1), GAME_COMMAND_FAILURE);

    // Three quarters of 10 is 7.5, rounded down to 7.
    EXPECT_EQ(remove_banner(GAME_COMMAND_FLAG_APPLY, PATH_BASE + 2, 0), 7);
    EXPECT_EQ(path_test_count(COL, ROW, TILE_ELEMENT_KIND_BANNER), 0);
    EXPECT_FALSE(banner_is_used(slot));
    EXPECT_EQ(g_GameState.m_Park.m_UserStrings[text & 0x3FF][0], 0);
    // The window's object number is the slot times 256 plus 5: 5 for slot 0, 261 for slot 1.
    EXPECT_EQ(hud.CallsNamed("CloseWindowsOfObject"),
              std::vector<std::string>{"CloseWindowsOfObject " + std::to_string(slot * 256 + 5)});
    // The animation drops its entry once the banner is gone.
    map_animations_update();
    EXPECT_EQ(map_animation_count(), 0);
}

TEST_F(BannerCommands, NoMoneyParksPayNothing) {
    path_test_banner_object(0, 40);
    path_test_add_path(COL, ROW, PATH_BASE, 0b0001);
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_NO_MONEY;
    // A cost of 0 is still a success: the removal below needs the banner this call puts up.
    EXPECT_EQ(place_banner(GAME_COMMAND_FLAG_APPLY, 0), 0);
    EXPECT_EQ(remove_banner(GAME_COMMAND_FLAG_APPLY, PATH_BASE + 2, 0), 0);
}

TEST_F(BannerCommands, ColourOnlyForRecolourableObjects) {
    // The two objects differ in the last argument, whose bit 0 marks an object that can be
    // recoloured.
    path_test_banner_object(0, 40, 0, 0x01);
    path_test_banner_object(1, 40, 0, 0x00);
    path_test_add_path(COL, ROW, PATH_BASE, 0b0011);
    ASSERT_EQ(place_banner(GAME_COMMAND_FLAG_APPLY, 0, Z, 0, 4), 40);
    ASSERT_EQ(place_banner(GAME_COMMAND_FLAG_APPLY, 1, Z, 1, 4), 40);
    TileElement* first = path_test_find(COL, ROW, TILE_ELEMENT_KIND_BANNER);
    // The banners were placed one after the other on this tile, so the second element follows the
    // first directly.
    TileElement* second = map_next_element(first);
    ASSERT_EQ(banner_set_colour(X, Y, first, 11), 1);
    // The answer is 1 although this banner keeps colour 4. It does not tell whether the colour
    // changed.
    ASSERT_EQ(banner_set_colour(X, Y, second, 11), 1);
    EXPECT_EQ(banner_get(banner_element_get_slot(first))->m_Colour, 11);
    EXPECT_EQ(banner_get(banner_element_get_slot(second))->m_Colour, 4);
    // 255 is accepted as well but leaves the colour at 11.
    EXPECT_EQ(banner_set_colour(X, Y, first, 255), 1);
    EXPECT_EQ(banner_get(banner_element_get_slot(first))->m_Colour, 11);
    EXPECT_EQ(banner_set_colour(X, Y, nullptr, 3), 0);
}

// ---- Painter --------------------------------------------------------------------------------

namespace {

// Places one banner of colour 6 at position 1 on a path connected on every side, ready to be
// painted.
struct BannerPaint : PathTest {
    TileElement* m_Banner = nullptr;
    void SetUp() override {
        PathTest::SetUp();
        path_test_banner_object(0, 40, FIRST_IMAGE, 0, 4);
        path_test_add_path(COL, ROW, PATH_BASE, 0b1111);
        ASSERT_EQ(place_banner(GAME_COMMAND_FLAG_APPLY, 1, Z, 0, 6), 40);
        m_Banner = path_test_find(COL, ROW, TILE_ELEMENT_KIND_BANNER);
    }
    // One test sets this global flag. It is reset here so that later tests can paint.
    void TearDown() override {
        game_set_game_audio_suppressed(false);
        PathTest::TearDown();
    }
};

}  // namespace

TEST_F(BannerPaint, PostsByViewSideWithTheBannerColour) {
    // Position 1; d = (1 + rotation) & 3; boxes (x, y) of the two posts by d.
    const int boxes[4][2][2] = {{{1, 2}, {1, 29}}, {{2, 32}, {29, 32}}, {{32, 2}, {32, 29}}, {{2, 1}, {29, 1}}};
    for (int rotation = 0; rotation < 4; ++rotation) {
        // Watches eight images from FIRST_IMAGE: two posts for each of the four sides.
        PaintRecorder paint(FIRST_IMAGE, 8, rotation);
        paint_banner(m_Banner, 0, (PATH_BASE + 2) * 8);
        const int d = (1 + rotation) & 3;
        std::vector<PaintedSprite> s = paint.Sprites();
        // Some sides add a sprite for the text after the posts, so there may be more than two.
        ASSERT_GE(s.size(), 2u) << rotation;
        for (int post = 0; post < 2; ++post) {
            SCOPED_TRACE(testing::Message() << "rotation " << rotation << " post " << post);
            // Rotation 0 gives d = 1 and images 70002 and 70003. Rotation 3 wraps round to d = 0
            // and images 70000 and 70001.
            EXPECT_EQ(image_id_index(s[post].m_Image), FIRST_IMAGE + 2 * d + post);
            EXPECT_EQ(s[post].m_Image & ~IMAGE_ID_INDEX_MASK, image_id_with_colour_map(0, 6));
            // The box starts 14 below the banner's height and is 21 tall: from 114 to 135 for a
            // height of 128.
            EXPECT_EQ(s[post].m_Z0, (PATH_BASE + 2) * 8 - 14);
            EXPECT_EQ(s[post].m_Z1 - s[post].m_Z0, 21);
            EXPECT_EQ(s[post].m_Kind, PAINT_KIND_BANNER);
            // The table is compared at rotation 0 alone, where d = 1 gives the posts at (2, 32)
            // and (29, 32).
            if (rotation == 0) {
                EXPECT_EQ(s[post].m_X0, boxes[d][post][0]);
                EXPECT_EQ(s[post].m_Y0, boxes[d][post][1]);
            }
        }
    }
}

TEST_F(BannerPaint, NothingAboveZoomOneOrWhileTheParkIsCovered) {
    {
        PaintRecorder paint(FIRST_IMAGE, 8, 0, 2);
        paint_banner(m_Banner, 0, (PATH_BASE + 2) * 8);
        EXPECT_TRUE(paint.Sprites().empty());
    }
    {
        // Zoom 1 is the last step that still draws, so the limit lies between the two blocks.
        PaintRecorder paint(FIRST_IMAGE, 8, 0, 1);
        paint_banner(m_Banner, 0, (PATH_BASE + 2) * 8);
        EXPECT_FALSE(paint.Sprites().empty());
    }
    game_set_game_audio_suppressed(true);
    PaintRecorder paint(FIRST_IMAGE, 8);
    paint_banner(m_Banner, 0, (PATH_BASE + 2) * 8);
    EXPECT_TRUE(paint.Sprites().empty());
}

TEST_F(BannerPaint, GhostsTakeTheGhostColourAndShowNoText) {
    tile_element_set_ghost(m_Banner, true);
    PaintRecorder paint(FIRST_IMAGE, 8, 3);  // d = 0: a side that would show text
    paint_banner(m_Banner, 0, (PATH_BASE + 2) * 8);
    std::vector<PaintedSprite> s = paint.Sprites();
    // Exactly the two posts: a third sprite would be the text.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].m_Image & ~IMAGE_ID_INDEX_MASK, 0x21780000u);
    EXPECT_EQ(s[0].m_Kind, PAINT_KIND_BANNER | PAINT_KIND_GHOST);
}

TEST_F(BannerPaint, NoEntryShowsItsFixedTextAndClosesOnlyItsOwnEdge) {
    ASSERT_TRUE(banner_set_no_entry(m_Banner, true));
    // Position 1 owns bit 1, so 0xFF becomes 0xFD.
    EXPECT_EQ(banner_element_get_allowed_edges(m_Banner), 0xFF & ~0b0010);
    // The sign is recorded twice: as a flag in the slot and as a closed edge in the element.
    EXPECT_NE(banner_get(banner_element_get_slot(m_Banner))->m_Flags & BANNER_FLAG_NO_ENTRY, 0);
    // The text image records which string it shows.
    scrolling_text_invalidate_all();
    PaintRecorder paint(FIRST_IMAGE, 8, 2);  // d = 3
    paint_banner(m_Banner, 0, (PATH_BASE + 2) * 8);
    bool shown = false;
    // Painting puts the text in one of the shared scrolling text slots, and which one does not
    // matter, so all are searched.
    for (const ScrollingTextSlot& slot : g_ScrollingTextSlots)
        shown |= slot.m_StringId == TEXT_SIGN_NO_ENTRY && slot.m_Path == 4;
    EXPECT_TRUE(shown);

    ASSERT_TRUE(banner_set_no_entry(m_Banner, false));
    EXPECT_EQ(banner_element_get_allowed_edges(m_Banner), 0xFF);
}
