/*
 * Checks what small_scenery_paint leaves in g_PaintSession: the packed image word, the bounding
 * box, the kind and how many paint structs were taken. Except for the empty-slot test, an object
 * is registered in a slot, an element refers to that slot, a session is opened on the tile and
 * then the painter runs. The session, marking state, clock, tick counter and support heights are
 * globals, so a test sets the ones it depends on before it paints.
 */
#include <gtest/gtest.h>

#include "game/core/game_utils.h"
#include "game/map/marked_elements.h"
#include "game/paint/image_id.h"
#include "game/paint/paint_scenery.h"
#include "game/paint/paint_supports.h"
#include "tests/game/map/LandTestSupport.h"
#include "tests/game/map/SceneryTestSupport.h"

namespace {

constexpr int COL = 50;
constexpr int ROW = 50;
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;
// World height 112, a multiple of 8, so rounding a top up to 8 depends on the object's height
// alone.
constexpr int GROUND = 14 * 8;
constexpr int TREE = 0;

using PaintSmallScenery = LandTest;

SmallSceneryObject small_object(uint32_t flags, int height) {
    SmallSceneryObject o;
    o.flags = flags;
    o.height = height;
    return o;
}

int32_t place(int slot, int colours) {
    return land_test_run(GAME_COMMAND_PLACE_SMALL_SCENERY, X, Y, GAME_COMMAND_FLAG_APPLY, 0, slot, 0, colours);
}

// Returns the first small scenery element of the tile, or null when there is none, so the
// placement has to succeed before the result is used.
TileElement* only_scenery() {
    for (TileElement* e = map_get_first_element_at(X, Y); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_SMALL_SCENERY)
            return e;
    return nullptr;
}

}  // namespace

TEST_F(PaintSmallScenery, ImagesColoursAndBoxes) {
    SpriteTableEntries images(SCENERY_TEST_FIRST_IMAGE, 128);
    DrawingTarget target{};
    struct Case {
        const char* name;
        uint32_t flags;
        int quadrant, direction, rotation, age;
        uint32_t image;  // index and colour bits
        // Offset from the tile's corner and size, in the painter's unturned axes; the checks below
        // turn the offset for a rotated view.
        int box_x, box_y, size_x, size_y;
    };
    const uint32_t F = SCENERY_TEST_FIRST_IMAGE;
    const uint32_t withers = SMALL_SCENERY_FLAG_WITHERS;
    const uint32_t full = SMALL_SCENERY_FLAG_FULL_TILE;
    const uint32_t primary = SMALL_SCENERY_FLAG_PRIMARY_COLOUR;
    // Each withering stage adds 4 images, one per direction: age 55 at direction 2 gives 2 * 4 +
    // 2, so F + 10. The elements carry colours 6 and 12 in all cases, so an image without colour
    // bits shows that the object's flags decide whether they are used.
    const Case cases[] = {
        {"quarter, quadrant 0", 0, 0, 0, 0, 0, F, 7, 7, 2, 2},
        {"quarter, quadrant 0 seen turned once", 0, 0, 1, 1, 0, F + 1, 7, 23, 2, 2},
        {"quarter, quadrant 2", 0, 2, 3, 0, 0, F + 3, 23, 23, 2, 2},
        {"withered once", withers, 0, 0, 0, 40, F + 4, 7, 7, 2, 2},
        {"withered twice", withers, 0, 2, 0, 55, F + 10, 7, 7, 2, 2},
        {"age without the withering bit", 0, 0, 0, 0, 200, F, 7, 7, 2, 2},
        {"full tile post", full, 0, 0, 0, 0, F, 15, 15, 2, 2},
        {"full tile shelter", full | SMALL_SCENERY_FLAG_SHELTERS, 0, 0, 0, 0, F, 3, 3, 26, 26},
        {"full tile filling", full | SMALL_SCENERY_FLAG_SHELTERS | SMALL_SCENERY_FLAG_FILLS_TILE, 0, 0, 0, 0, F, 1, 1,
         30, 30},
        {"half tile direction 1", SMALL_SCENERY_FLAG_HALF_TILE, 0, 1, 0, 0, F + 1, 3, 17, 26, 12},
        {"half tile direction 2", SMALL_SCENERY_FLAG_HALF_TILE, 0, 2, 0, 0, F + 2, 17, 3, 12, 26},
        {"primary colour", primary, 0, 0, 0, 0, F | 6u << 19 | IMAGE_ID_COLOUR_MAP, 7, 7, 2, 2},
        {"two colours", primary | SMALL_SCENERY_FLAG_SECONDARY_COLOUR, 0, 0, 0, 0,
         F | 6u << 19 | 12u << 24 | IMAGE_ID_COLOUR_MAP | IMAGE_ID_REMAP_COLOURS, 7, 7, 2, 2},
    };
    int slot = 0;
    for (const Case& c : cases) {
        // Registered under the slot the element takes below; the counter goes up only there, so
        // the two stay matched.
        scenery_test_small_object(slot, small_object(c.flags, 36));
        TileElement e = scenery_test_small_element();
        small_scenery_element_set_slot(&e, slot++);
        small_scenery_element_set_quadrant(&e, c.quadrant);
        small_scenery_element_set_age(&e, c.age);
        small_scenery_element_set_primary_colour(&e, 6);
        small_scenery_element_set_secondary_colour(&e, 12);
        scenery_test_paint_session(target, X, Y, c.rotation);
        small_scenery_paint(&e, c.direction, GROUND);
        ASSERT_EQ(g_PaintSession.m_NextFree, 1u) << c.name;
        const PaintStruct& ps = g_PaintSession.m_Pool[0].m_Struct;
        EXPECT_EQ(ps.m_Image, c.image) << c.name;
        EXPECT_EQ(ps.m_Kind, PAINT_KIND_SMALL_SCENERY) << c.name;
        // The struct points at this iteration's local element, so it must be examined before the
        // iteration ends.
        EXPECT_EQ(ps.m_Element, &e) << c.name;
        EXPECT_EQ(ps.m_BoxZ0, GROUND) << c.name;
        EXPECT_EQ(ps.m_BoxZ1, GROUND + 32 - 1) << c.name;  // height 36 less 4
        if (c.rotation == 0) {
            EXPECT_EQ(ps.m_BoxX0, X + c.box_x) << c.name;
            EXPECT_EQ(ps.m_BoxY0, Y + c.box_y) << c.name;
            // Box ends are inclusive: offset 7 with size 2 covers X + 7 to X + 8.
            EXPECT_EQ(ps.m_BoxX1, X + c.box_x + c.size_x - 1) << c.name;
            EXPECT_EQ(ps.m_BoxY1, Y + c.box_y + c.size_y - 1) << c.name;
        } else {
            // Rotation 1 turns painter offset (a, b) to (-b, a) about the origin.
            EXPECT_EQ(ps.m_BoxX0, X - c.box_y) << c.name;
            // Offset (7, 23) therefore starts at X - 23, Y + 7.
            EXPECT_EQ(ps.m_BoxY0, Y + c.box_x) << c.name;
        }
    }
}

// One placed clock is painted repeatedly while zoom, marking and the ghost bit change; element and
// marking carry over, so the steps depend on their order.
TEST_F(PaintSmallScenery, GhostsMarkedItemsAndAnimation) {
    SpriteTableEntries images(SCENERY_TEST_FIRST_IMAGE, 128);
    DrawingTarget target{};
    scenery_test_small_object(TREE, small_object(SMALL_SCENERY_FLAG_PRIMARY_COLOUR | SMALL_SCENERY_FLAG_CLOCK, 36));
    // A refused placement would leave only_scenery with nothing to return, and its result is used
    // at once.
    ASSERT_NE(place(TREE, 6), GAME_COMMAND_FAILURE);
    TileElement* e = only_scenery();
    // At 15:30 the hour hand's step is 12 + 12 + 612 / 256 = 26 in whole numbers and the minute
    // hand's is 30 + 15 = 45, both short of their wrap.
    g_RealTimeClock.m_Hour = 15;
    g_RealTimeClock.m_Minute = 30;

    scenery_test_paint_session(target, X, Y, 0);
    small_scenery_paint(e, 1, GROUND);
    ASSERT_EQ(g_PaintSession.m_NextFree, 3u);
    const uint32_t base = SCENERY_TEST_FIRST_IMAGE | 6u << 19 | IMAGE_ID_COLOUR_MAP;
    // The index lies below bit 19, so adding a small step to the packed word leaves the colour
    // bits alone.
    EXPECT_EQ(g_PaintSession.m_Pool[0].m_Struct.m_Image, base + 1);
    // Hour hand: 68 + (12 + 3 * 4 + (30 * 17 + 102) / 256) mod 48; minute hand: 8 + (30 + 15) mod 60.
    EXPECT_EQ(g_PaintSession.m_Pool[1].m_Struct.m_Image, base + 68 + 26);
    EXPECT_EQ(g_PaintSession.m_Pool[2].m_Struct.m_Image, base + 8 + 45);
    EXPECT_EQ(g_PaintSession.m_Pool[0].m_Struct.m_Child, &g_PaintSession.m_Pool[1].m_Struct);
    EXPECT_EQ(g_PaintSession.m_Pool[2].m_Struct.m_BoxZ1, GROUND + 31 - 1);

    // Zoomed out past level 1 the hands are left out.
    scenery_test_paint_session(target, X, Y, 0, 2);
    small_scenery_paint(e, 1, GROUND);
    EXPECT_EQ(g_PaintSession.m_NextFree, 1u);

    // Marked for removal: the marking colour replaces the element's colours.
    marked_elements_clear();
    marked_elements_add(e, X, Y);
    marked_elements_set_flags(MARKED_ELEMENTS_SMALL_SCENERY | MARKED_ELEMENTS_REMOVAL_PREVIEW);
    scenery_test_paint_session(target, X, Y, 0, 2);
    small_scenery_paint(e, 0, GROUND);
    EXPECT_EQ(g_PaintSession.m_Pool[0].m_Struct.m_Image, SCENERY_TEST_FIRST_IMAGE | PAINT_COLOUR_MARKED);
    // The element is still on the marked list; with only the flag of another kind set, its own
    // colours return, so list and flags must both match.
    marked_elements_set_flags(MARKED_ELEMENTS_WALLS);
    scenery_test_paint_session(target, X, Y, 0, 2);
    small_scenery_paint(e, 0, GROUND);
    EXPECT_EQ(g_PaintSession.m_Pool[0].m_Struct.m_Image, base);
    // Marking is global and would otherwise carry over into the ghost checks and later tests.
    marked_elements_clear();
    marked_elements_set_flags(0);

    tile_element_set_ghost(e, true);
    scenery_test_paint_session(target, X, Y, 0, 2);
    small_scenery_paint(e, 0, GROUND);
    EXPECT_EQ(g_PaintSession.m_Pool[0].m_Struct.m_Image, SCENERY_TEST_FIRST_IMAGE | PAINT_COLOUR_GHOST_PLAIN);
    EXPECT_EQ(g_PaintSession.m_Pool[0].m_Struct.m_Kind, PAINT_KIND_SMALL_SCENERY | PAINT_KIND_GHOST);
}

TEST_F(PaintSmallScenery, FrameSequenceAndSupportSegments) {
    SpriteTableEntries images(SCENERY_TEST_FIRST_IMAGE, 128);
    DrawingTarget target{};
    SmallSceneryObject o = small_object(
        SMALL_SCENERY_FLAG_FRAME_SEQUENCE | SMALL_SCENERY_FLAG_SEQUENCE_FIXED | SMALL_SCENERY_FLAG_FLOOR, 20);
    o.frames = {3, 1, 2};
    o.frame_count = 5;  // more than the sequence holds: the sequence's end bounds it
    o.animation_delay = 1;
    o.animation_mask = 7;
    scenery_test_small_object(TREE, o);
    // Steps 0 to 2 read the sequence. Step 3 is below frame_count but past the sequence, step 5 is
    // past both, and slot 252 has no object registered here: all give frame 0.
    EXPECT_EQ(small_scenery_frame(TREE, 0), 3);
    EXPECT_EQ(small_scenery_frame(TREE, 2), 2);
    EXPECT_EQ(small_scenery_frame(TREE, 3), 0);
    EXPECT_EQ(small_scenery_frame(TREE, 5), 0);
    EXPECT_EQ(small_scenery_frame(252, 0), 0);

    TileElement e = scenery_test_small_element();
    small_scenery_element_set_slot(&e, TREE);
    small_scenery_element_set_quadrant(&e, 2);
    g_GameState.m_Date.m_TickCounter = 4;  // p = 7 & (4 >> 1) = 2
    scenery_test_paint_session(target, X, Y, 0);
    // The reset comes before the general entry is filled in, so that it cannot undo the ground
    // height.
    paint_supports_reset();
    g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL] = {GROUND, 0, 1};  // as the land painter leaves it
    small_scenery_paint(&e, 1, GROUND);
    ASSERT_EQ(g_PaintSession.m_NextFree, 2u);
    // Frames are groups of four images, one per direction: step 2 holds frame 2, so direction 1
    // gives 1 + 8 = 9.
    EXPECT_EQ(g_PaintSession.m_Pool[1].m_Struct.m_Image, SCENERY_TEST_FIRST_IMAGE + 1 + 4 * 2);
    // The general height rises to the top rounded up to 8; the quadrant's three
    // segments (quarter 0: corner 3, edges 7 and 8) take the floor.
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, GROUND + 24);
    // Height 20 puts the top at 112 + 20 = 132, rounded up to 136, which is GROUND + 24. The
    // remaining segments must still hold the reset value.
    for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s) {
        const bool floor = s == 3 || s == 7 || s == 8;
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, floor ? GROUND + 24 : PAINT_SUPPORT_HEIGHT_NONE) << s;
    }
}

// An element can name a slot without an object; the painter then has to return without taking a
// paint struct.
TEST_F(PaintSmallScenery, AnEmptySlotDrawsNothing) {
    DrawingTarget target{};
    TileElement e = scenery_test_small_element();
    small_scenery_element_set_slot(&e, 252);
    scenery_test_paint_session(target, X, Y, 0);
    small_scenery_paint(&e, 0, GROUND);
    EXPECT_EQ(g_PaintSession.m_NextFree, 0u);
}
