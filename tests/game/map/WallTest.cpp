/*
 * Checks walls from the place and remove commands through their animations to the sprites they
 * paint. The placement tests shape the land, install wall objects in slots and run the commands,
 * then read the resulting elements, the error reason and, for text walls, the banner table. The
 * animation and paint tests put wall elements on the tile directly and call the update or paint
 * routine themselves. Both depend on m_ScenarioTicks in the global game state, which is set before
 * the call where the frame matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_text.h"
#include "game/map/map_animation.h"
#include "game/map/map_query.h"
#include "game/map/scenery_tool.h"
#include "game/map/wall.h"
#include "game/paint/image_id.h"
#include "game/rides/ride_type_tables.h"
#include "tests/game/map/PathTestSupport.h"
#include "tests/support/RecordingHudTarget.h"

namespace {

constexpr int COL = 40;
constexpr int ROW = 40;
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;
// Base heights count in units of 8 world units, so this land lies at 14 * 8 = 112. Elements take
// the small unit count, while place_wall takes z in world units.
constexpr int LAND = 14;
constexpr uint32_t APPLY = GAME_COMMAND_FLAG_APPLY;
constexpr uint32_t FIRST_IMAGE = 80000;

using WallPlacement = PathTest;

// A z of 0 puts the wall on the land, where the slope decides its base and slant; any other z is a
// height in world units. The result is the cost or GAME_COMMAND_FAILURE, so 0 means success for an
// object without a price. The command takes z and slot before the edge, unlike this helper.
int32_t place_wall(int edge, int z = 0, int slot = 0, uint32_t flags = APPLY, int colours = 0, int col = COL) {
    return land_test_run(GAME_COMMAND_PLACE_WALL, col * 32, Y, flags, z, slot, edge, colours);
}

// Unlike z in place_wall, base is in height units here, so tests pass LAND and not LAND * 8.
int32_t remove_wall(int edge, int base, uint32_t flags = APPLY) {
    return land_test_run(GAME_COMMAND_REMOVE_WALL, X, Y, flags, edge, base);
}

std::vector<TileElement*> walls_at(int col = COL, int row = ROW) {
    std::vector<TileElement*> out;
    for (TileElement* e = map_get_first_element_at(col * 32, row * 32); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_WALL)
            out.push_back(e);
    return out;
}

}  // namespace

TEST_F(WallPlacement, OnTheLandTheSlopeTableRaisesAndSlants) {
    path_test_wall_object(0, 4, 0, 12);
    // Seen from edge 0, slope 12 lifts the wall by 2 units and leaves it straight: base 16,
    // clearance 16 + 4 = 20. Slope 4 leaves the base at 14 but slants the wall, and the slant adds
    // 2 to the clearance: 14 + 4 + 2 = 20.
    land_test_shape(COL, ROW, LAND, 12);
    ASSERT_EQ(place_wall(0), 12);
    land_test_shape(COL + 1, ROW, LAND, 4);
    ASSERT_EQ(place_wall(0, 0, 0, APPLY, 0, COL + 1), 12);

    const TileElement* raised = walls_at(COL)[0];
    EXPECT_EQ(tile_element_get_base(raised), LAND + 2);
    EXPECT_EQ(wall_element_get_slant(raised), WALL_SLANT_NONE);
    EXPECT_EQ(tile_element_get_clearance(raised), LAND + 2 + 4);
    EXPECT_EQ(tile_element_get_quarters(raised), 0);
    const TileElement* slanted = walls_at(COL + 1)[0];
    EXPECT_EQ(tile_element_get_base(slanted), LAND);
    // The top two bits of byte 0 hold the slant.
    EXPECT_EQ(tile_element_get_byte(slanted, 0) & 0xC0, 0x80);
    EXPECT_EQ(tile_element_get_clearance(slanted), LAND + 4 + 2);
    EXPECT_EQ(scenery_tool_last_placed(), walls_at(COL + 1)[0]);

    // The table as given, a few entries per edge.
    EXPECT_EQ(g_WallEdgeSlopes[0][29], 0x41);
    EXPECT_EQ(g_WallEdgeSlopes[1][9], 0x01);
    EXPECT_EQ(g_WallEdgeSlopes[2][27], 0x81);
    EXPECT_EQ(g_WallEdgeSlopes[3][30], 0x41);
}

TEST_F(WallPlacement, Refusals) {
    path_test_wall_object(0, 4);
    path_test_wall_object(1, 4, WALL_FLAG_NO_SLANT);
    land_test_shape(COL + 1, ROW, LAND, 4);
    land_test_shape(COL + 2, ROW, LAND, 1);  // corner 0 raised: edges 1 and 2 run along it
    surface_element_set_water_level(land_test_surface(COL + 3, ROW), 9);
    // Just edge 2 of this path is connected, so a wall is refused there but accepted on edge 0
    // further down.
    path_test_add_path(COL + 4, ROW, LAND, 1 << 2);
    struct Case {
        const char* m_Name;
        int m_Col, m_Edge, m_Z, m_Slot;
        uint16_t m_Reason;
    };
    // Heights are world units: (14 - 2) * 8 = 96 lies below the land at 112. A base of 253 with a
    // wall 4 units high would need a clearance of 257. Cases may share column COL because a
    // refused wall leaves nothing behind.
    const Case cases[] = {
        {"below the land", COL, 0, (LAND - 2) * 8, 0, TEXT_UNDERGROUND},
        {"straight against a raised corner", COL + 2, 2, LAND * 8, 0, TEXT_UNDERGROUND},
        {"slanted, not allowed to", COL + 1, 0, 0, 1, TEXT_WALL_CANT_SLANT},
        {"under water", COL + 3, 0, 0, 0, TEXT_BELOW_WATER_SURFACE},
        {"across a connected path edge", COL + 4, 2, 0, 0, TEXT_FOOTPATH_IN_THE_WAY},
        {"a clearance past 255", COL, 0, 253 * 8, 0, TEXT_TOO_HIGH},
        {"off the map", -2, 0, 0, 0, TEXT_OFF_EDGE_OF_MAP},
    };
    for (const Case& c : cases) {
        // Reset for each case, so that a reason left by the one before cannot pass for this one.
        g_GameCommandErrorReason = 0;
        EXPECT_EQ(place_wall(c.m_Edge, c.m_Z, c.m_Slot, APPLY, 0, c.m_Col), GAME_COMMAND_FAILURE) << c.m_Name;
        EXPECT_EQ(g_GameCommandErrorReason, c.m_Reason) << c.m_Name;
    }
    // The straight wall clears the raised corner 2 units up; the path's free edge takes one.
    EXPECT_EQ(place_wall(2, (LAND + 2) * 8, 0, APPLY, 0, COL + 2), 0);
    EXPECT_EQ(place_wall(0, 0, 0, APPLY, 0, COL + 4), 0);
    // The placement check itself: the map's first and last placeable coordinates.
    EXPECT_EQ(wall_check_placement(31, Y, LAND, LAND + 4, 0, 0), 0);
    // Here 1 means allowed and 0 refused. 31 is one short of the first accepted x, 32, and 8161 is
    // one past 255 * 32 = 8160.
    EXPECT_EQ(wall_check_placement(X, 8161, LAND, LAND + 4, 0, 0), 0);
    EXPECT_EQ(wall_check_placement(32, Y, LAND, LAND + 4, 0, 0), 1);
}

TEST_F(WallPlacement, SameEdgeOverlappingRefusesOppositeEdgesStand) {
    path_test_wall_object(0, 4);
    ASSERT_EQ(place_wall(1), 0);
    // The first wall covers heights 14 to 18. One starting at 16 overlaps it, while one starting
    // at 18 merely touches its top and is accepted.
    EXPECT_EQ(place_wall(1, (LAND + 2) * 8), GAME_COMMAND_FAILURE);
    EXPECT_EQ(place_wall(1, (LAND + 4) * 8), 0);  // above it
    EXPECT_EQ(place_wall(3), 0);
    EXPECT_EQ(walls_at().size(), 3u);
}

TEST_F(WallPlacement, FullTileSceneryAndTrackOfARideThatRemovesWalls) {
    path_test_wall_object(0, 4);
    uint8_t* tree = path_test_object(OBJECT_TYPE_SMALL_SCENERY, 0);
    write_le32(tree + SMALL_SCENERY_FLAGS, 1u << 18);
    TileElement* e = land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY, LAND, LAND + 4, 0x0F);
    small_scenery_element_set_slot(e, 0);
    EXPECT_EQ(place_wall(0), GAME_COMMAND_FAILURE);
    // The scenery element stays on the tile and just the flag in its object is cleared, so the
    // flag alone decides whether the wall is blocked.
    write_le32(tree + SMALL_SCENERY_FLAGS, 0);
    EXPECT_EQ(place_wall(0), 0);

    int type = -1;
    // Takes the first ride type that carries the flag, so the test does not depend on a certain
    // type number. The assertion after the loop stops the test before a -1 could be stored as type
    // 255.
    for (int t = 0; t < RIDE_TYPE_COUNT && type < 0; ++t)
        if (ride_type_has_flags(t, RIDE_TYPE_FLAG_REMOVES_WALLS))
            type = t;
    ASSERT_GE(type, 0);
    g_GameState.m_Park.m_Rides[2].m_Type = uint8_t(type);
    TileElement* track = land_test_add_element(COL + 1, ROW, TILE_ELEMENT_KIND_TRACK, LAND, LAND + 4, 0x0F);
    // The element stores just a ride index. The flag is reached through ride 2 and the type it was
    // given above.
    track_element_set_ride(track, 2);
    EXPECT_EQ(place_wall(0, 0, 0, APPLY, 0, COL + 1), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, MAP_ERROR_NAMED_IN_THE_WAY);
}

TEST_F(WallPlacement, ATextWallTakesABannerSlotAndTheNearestRide) {
    RecordingHudTarget hud;
    // The last argument, 3, makes this a text wall; other tests here pass 255 in that place for
    // walls without text.
    path_test_wall_object(0, 4, 0, 0, 3);
    Ride& ride = g_GameState.m_Park.m_Rides[5];
    ride.m_Type = 1;
    TileElement* track = land_test_add_element(COL + 1, ROW, TILE_ELEMENT_KIND_TRACK, LAND, LAND + 4, 0x0F);
    track_element_set_ride(track, 5);
    ASSERT_EQ(place_wall(2), 0);
    TileElement* w = walls_at()[0];
    const int slot = wall_element_get_banner_slot(w);
    const Banner* b = banner_get(slot);
    ASSERT_TRUE(banner_is_used(slot));
    EXPECT_EQ(b->m_Object, 0);
    EXPECT_EQ(b->m_Flags, BANNER_FLAG_WALL | BANNER_FLAG_SHOW_RIDE_NAME);
    // With BANNER_FLAG_SHOW_RIDE_NAME set, this field holds a ride index instead of a colour: 5,
    // from the track on the neighbouring tile.
    EXPECT_EQ(b->m_Colour, 5);
    EXPECT_EQ(b->m_TileX, COL);
    EXPECT_EQ(scenery_tool_text_entry_state(), SCENERY_TEXT_ENTRY_WALL);
    // Placing a text wall also enters it in the tile animation list.
    ASSERT_EQ(map_animation_count(), 1);
    EXPECT_EQ(map_animation_get(0)->m_Kind, MAP_ANIMATION_WALL);

    // A ghost removal does not find a real wall; a real one frees the slot after telling the HUD.
    EXPECT_EQ(remove_wall(2, LAND, APPLY | GAME_COMMAND_FLAG_GHOST), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, STRING_ID_NONE);
    EXPECT_EQ(remove_wall(2, LAND), 0);
    EXPECT_TRUE(walls_at().empty());
    EXPECT_FALSE(banner_is_used(slot));
    // The window number combines the banner slot with a 6 in the low byte, so slot 2 would give 2
    // * 256 + 6 = 518.
    EXPECT_EQ(hud.CallsNamed("CloseWindowsOfObject"),
              std::vector<std::string>{"CloseWindowsOfObject " + std::to_string(slot * 256 + 6)});

    // The clearing routines free the slot too.
    ASSERT_EQ(place_wall(2), 0);
    // The slot number has to be read before the wall is removed, since it is stored in the
    // element.
    const int again = wall_element_get_banner_slot(walls_at()[0]);
    wall_remove_on_edge(X, Y, LAND, LAND + 1, 2);
    EXPECT_TRUE(walls_at().empty());
    EXPECT_FALSE(banner_is_used(again));

    // A full banner table refuses a text wall with no message of its own.
    for (int i = 0; i < BANNER_COUNT; ++i)
        banner_allocate(BANNER_ALLOCATE_INITIALISE);
    EXPECT_EQ(place_wall(2), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, STRING_ID_NONE);
}

TEST_F(WallPlacement, ColoursAndTheirRecolouring) {
    path_test_wall_object(0, 4, WALL_FLAG_THREE_COLOURS);
    // The three colours share one argument, a byte each with the primary lowest: 7, 25 and 0x33
    // make 0x331907.
    ASSERT_EQ(place_wall(0, 0, 0, APPLY, 7 | 25 << 8 | 0x33 << 16), 0);
    TileElement* w = walls_at()[0];
    EXPECT_EQ(wall_element_get_primary_colour(w), 7);
    EXPECT_EQ(wall_element_get_secondary_colour(w), 25);
    EXPECT_EQ(wall_element_get_tertiary_colour(w), 0x33);
    // A colour of 255 means leave as it is, so the primary stays 7 while the other two change.
    EXPECT_EQ(wall_set_colours(X, Y, w, 255, 3, 4), 1);
    EXPECT_EQ(wall_element_get_primary_colour(w), 7);
    EXPECT_EQ(wall_element_get_secondary_colour(w), 3);
    EXPECT_EQ(wall_element_get_tertiary_colour(w), 4);
    EXPECT_EQ(wall_set_colours(X, Y, nullptr, 1, 1, 1), 0);
}

// ---- Animations ---------------------------------------------------------------------------------

using WallAnimation = PathTest;

TEST_F(WallAnimation, DoorFrames) {
    path_test_wall_object(0, 4, WALL_FLAG_DOOR);
    path_test_wall_object(1, 4, WALL_FLAG_DOOR | WALL_FLAG_DOOR_FRAMES_13_14);
    struct Case {
        int m_Slot, m_Frame, m_Next;
        int m_Kept;
    };
    // Frame 0 is at rest, so its entry is dropped. Frame 5 holds, and frame 15 wraps to 0 with the
    // entry kept for one more update. From 12 a door jumps to 15 unless its object has the flag
    // for frames 13 and 14, as slot 1 does.
    const Case cases[] = {
        {0, 0, 0, 0}, {0, 5, 5, 1}, {0, 15, 0, 1}, {0, 12, 15, 1}, {1, 12, 13, 1}, {0, 3, 4, 1},
    };
    for (const Case& c : cases) {
        TileElement* w = land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_WALL, LAND, LAND + 4, 0);
        wall_element_set_slot(w, c.m_Slot);
        wall_element_set_door_frame(w, c.m_Frame);
        // Doors move on even ticks, so 2 lets this update advance the frame.
        g_GameState.m_Park.m_ScenarioTicks = 2;
        EXPECT_EQ(wall_door_animation_update(X, Y, LAND), c.m_Kept) << c.m_Slot << " " << c.m_Frame;
        w = walls_at()[0];
        EXPECT_EQ(wall_element_get_door_frame(w), c.m_Next) << c.m_Slot << " " << c.m_Frame;
        // Odd ticks keep the entry and leave the door.
        g_GameState.m_Park.m_ScenarioTicks = 3;
        EXPECT_EQ(wall_door_animation_update(X, Y, LAND), 1);
        EXPECT_EQ(wall_element_get_door_frame(w), c.m_Next);
        // Without this the next case would find the old wall first in walls_at()[0].
        map_remove_element(w);
    }
}

TEST_F(WallAnimation, WallsKeepTheirEntryWhileAnimatedOrCarryingText) {
    path_test_wall_object(0, 4);
    path_test_wall_object(1, 4, 0, 0, 255, 0, WALL_FLAG_B_ANIMATED);
    TileElement* w = land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_WALL, LAND, LAND + 4, 0);
    EXPECT_EQ(wall_animation_update(X, Y, LAND), 0);
    // The element stays the same and just its object changes, so the animated flag alone turns the
    // result from 0 to 1. One unit higher there is no wall, and the entry is dropped.
    wall_element_set_slot(w, 1);
    EXPECT_EQ(wall_animation_update(X, Y, LAND), 1);
    EXPECT_EQ(wall_animation_update(X, Y, LAND + 1), 0);
}

// ---- Painter ------------------------------------------------------------------------------------

using WallPaint = PathTest;

TEST_F(WallPaint, ImagesAndBoxesByDirection) {
    path_test_wall_object(0, 4, WALL_FLAG_PRIMARY_COLOUR, 0, 255, FIRST_IMAGE);
    path_test_wall_object(1, 4, WALL_FLAG_SECOND_IMAGE_SET | WALL_FLAG_TWO_SIDED, 0, 255, FIRST_IMAGE);
    TileElement* w = land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_WALL, LAND, LAND + 4, 0);
    wall_element_set_primary_colour(w, 9);
    // Offsets of the image by direction for slants straight, 0x40 and 0x80; plain, then two-sided
    // with the second set.
    const int plain[4][3] = {{1, 5, 3}, {0, 4, 2}, {1, 3, 5}, {0, 2, 4}};
    // Directions 0 and 3 match the plain table. Direction 1 is the plain row plus 12, such as 4 +
    // 12 = 16, and direction 2 is the plain row plus 6.
    const int two_sided[4][3] = {{1, 5, 3}, {12, 16, 14}, {7, 9, 11}, {0, 2, 4}};
    // Box x0, y0, x1, y1 at origin (0, 0) and view rotation 0.
    const int boxes[4][4] = {{1, 1, 1, 28}, {2, 30, 30, 30}, {30, 2, 30, 30}, {1, 1, 28, 1}};
    for (int slot = 0; slot < 2; ++slot) {
        wall_element_set_slot(w, slot);
        for (int slant = 0; slant < 3; ++slant) {
            wall_element_set_slant(w, slant);
            for (int d = 0; d < 4; ++d) {
                SCOPED_TRACE(testing::Message() << "slot " << slot << " slant " << slant << " direction " << d);
                // A new recorder for each combination, so its sprite list holds the output of a
                // single paint_wall call.
                PaintRecorder paint(FIRST_IMAGE, 32);
                paint_wall(w, d, LAND * 8);
                const std::vector<PaintedSprite> s = paint.Sprites();
                // The two-sided wall paints its glass as a second sprite. This has to be an
                // assertion that stops the test, since s[0] and s[1] are read below.
                ASSERT_EQ(s.size(), slot == 1 ? 2u : 1u);
                EXPECT_EQ(image_id_index(s[0].m_Image), FIRST_IMAGE + (slot ? two_sided : plain)[d][slant]);
                EXPECT_EQ(s[0].m_Kind, PAINT_KIND_WALL);
                // The extra parentheses keep the commas inside the braces from splitting the
                // macro's arguments.
                EXPECT_EQ((std::vector<int>{s[0].m_X0, s[0].m_Y0, s[0].m_X1, s[0].m_Y1}),
                          (std::vector<int>(boxes[d], boxes[d] + 4)));
                EXPECT_EQ(s[0].m_Z0, LAND * 8);
                // The box ends 2 below the wall's full height: 112 + 32 - 2 = 142.
                EXPECT_EQ(s[0].m_Z1, LAND * 8 + 4 * 8 - 2);
                if (slot == 0)
                    EXPECT_EQ(s[0].m_Image & ~IMAGE_ID_INDEX_MASK, image_id_with_colour_map(0, 9));
                else
                    EXPECT_EQ(image_id_index(s[1].m_Image), image_id_index(s[0].m_Image) + 6);  // the glass
            }
        }
    }
}

TEST_F(WallPaint, GhostsAndAnimatedWalls) {
    path_test_wall_object(0, 4, WALL_FLAG_TWO_SIDED, 0, 255, FIRST_IMAGE, WALL_FLAG_B_ANIMATED);
    TileElement* w = land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_WALL, LAND, LAND + 4, 0, true);
    g_GameState.m_Park.m_ScenarioTicks = 13;  // frame 5 of 8: image + 10
    PaintRecorder paint(FIRST_IMAGE, 32);
    paint_wall(w, 0, LAND * 8);
    const std::vector<PaintedSprite> s = paint.Sprites();
    ASSERT_EQ(s.size(), 1u);  // no glass on a ghost
    // The frame adds 10, and a straight wall in direction 0 adds 1, giving 80000 + 11 = 80011.
    EXPECT_EQ(image_id_index(s[0].m_Image), FIRST_IMAGE + 10 + 1);
    EXPECT_EQ(s[0].m_Image & ~IMAGE_ID_INDEX_MASK, 0x21780000u);
    EXPECT_EQ(s[0].m_Kind, PAINT_KIND_WALL | PAINT_KIND_GHOST);
}
