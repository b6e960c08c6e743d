/*
 * Checks the park map picture, in which the map lies turned by 45 degrees and a tile is two
 * neighbouring pixels. Opening the map starts the picture and repeated updates fill it part by
 * part; a change of mode or rotation clears it. Tests build tiles through PathTest, update until
 * the picture is complete and read the pixels back by tile. In rotation 0, tile (tx, ty) has its
 * first pixel in row tx + ty and column ty - tx + 255, and the expected scroll centres and dot
 * positions follow from that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/park_map.h"
#include "game/peeps/peep_record.h"
#include "tests/game/map/PathTestSupport.h"

// The tests set this by hand to ask for highlighted dots, and TearDown puts it back to 0 for the
// next test.
extern uint16_t g_ListWindowFlags;

namespace {

// Height of the test land in height units; as a world height it is 14 * 8 = 112.
constexpr int LAND = 14;

struct ParkMap : PathTest {
    void SetUp() override {
        PathTest::SetUp();
        park_map_reset_image_state();
        view_set_rotation_cache(0, 0);
    }
    void TearDown() override {
        park_map_close();
        view_set_rotation_cache(0, 0);
        g_ListWindowFlags = 0;
        PathTest::TearDown();
    }
    // Called before Open, this sets the rotation the picture starts with. Called afterwards, the
    // next update treats it as a change and clears the picture.
    static void Rotate(int r) { view_set_rotation_cache(0, r); }
    static void Open() { park_map_open(512, 512, 1.0f); }
    // Sixteen updates are one full round over the image, so pixels may be read anywhere
    // afterwards.
    static void Picture() {
        for (int i = 0; i < 16; ++i)
            park_map_update();
    }
    // The tile's two pixels, first in the low byte.
    static int Pixels(int tx, int ty, int rotation) {
        int row = 0;
        int col = 0;
        park_map_tile_pixel(tx, ty, rotation, &row, &col);
        const uint8_t* p = park_map_image() + row * PARK_MAP_SIZE + col;
        // For example, 0x4963 means 0x63 in the first pixel and 0x49 in the second.
        return p[0] | (p[1] << 8);
    }
};

// Places a person on the land at world position (x, y). The type decides the colour of the dot
// once the person is highlighted.
SpriteRecord* person(int x, int y, int type) {
    SpriteRecord* s = sprite_allocate(0);
    sprite_move_to_list(s, SPRITE_LIST_PEOPLE);
    s->m_Kind = SPRITE_KIND_PERSON;
    peep_set_field_u8(*s, PEEP_FIELD_TYPE, uint8_t(type));
    sprite_move(s, x, y, LAND * 8);
    return s;
}

}  // namespace

TEST_F(ParkMap, TheSixteenthUpdateCompletesThePicture) {
    Rotate(2);
    Open();
    EXPECT_EQ(park_map_record().m_View, -1);  // no game interface here: no surface
    for (int i = 0; i < 15; ++i)
        park_map_update();
    // Tile column 10 lies on turned row 245 in this rotation.
    EXPECT_EQ(Pixels(10, 50, 2), PARK_MAP_BACKGROUND | PARK_MAP_BACKGROUND << 8);
    // Column 100 lies on turned row 255 - 100 = 155, which fifteen updates have already passed,
    // while row 245 waits for the sixteenth.
    EXPECT_EQ(Pixels(100, 50, 2), 0x4949);
    park_map_update();
    EXPECT_EQ(Pixels(10, 50, 2), 0x4949);
    // The row counter has wrapped to the start, so further updates draw the picture afresh.
    EXPECT_EQ(park_map_next_row(), 0);
    // The edge tiles and those past the playable area stay background.
    EXPECT_EQ(Pixels(0, 50, 2), PARK_MAP_BACKGROUND | PARK_MAP_BACKGROUND << 8);
    EXPECT_EQ(Pixels(149, 50, 2), PARK_MAP_BACKGROUND | PARK_MAP_BACKGROUND << 8);
}

// Columns 20 to 27 of one row get a feature each, and column 19 stays plain for comparison. The
// two pixels are checked together because some features colour just one of them.
TEST_F(ParkMap, LandColoursByWhatStandsOnTheTile) {
    surface_element_set_ownership(land_test_surface(20, 20), 0);
    surface_element_set_water_level(land_test_surface(21, 20), 9);
    path_test_add_path(22, 20, LAND);
    land_test_add_element(23, 20, TILE_ELEMENT_KIND_SMALL_SCENERY, LAND, LAND + 2, 1);
    land_test_add_element(24, 20, TILE_ELEMENT_KIND_TRACK, LAND, LAND + 2, 0xF);
    land_test_add_element(25, 20, TILE_ELEMENT_KIND_ENTRANCE, LAND, LAND + 2, 0xF);
    land_test_add_element(26, 20, TILE_ELEMENT_KIND_LARGE_SCENERY, LAND, LAND + 2, 0xF);
    land_test_add_element(27, 20, TILE_ELEMENT_KIND_WALL, LAND, LAND + 2, 0);
    Open();
    Picture();
    struct Case {
        int m_Col;
        int m_Pixels;
    };
    const Case cases[] = {
        {19, 0x4949},                        // owned grass
        {20, 0x4900 | PARK_MAP_BACKGROUND},  // unowned: the background beside the grass
        {21, 0xC3C3},                        // water
        {22, 0x1111},                        // footpath
        {23, 0x4963},                        // small scenery keeps the second pixel
        {24, 0xB749},                        // track keeps the first
        {25, 0xBABA},                        // entrance
        {26, 0x6363},                        // large scenery
        {27, 0x4949},                        // walls keep the colour
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pixels(c.m_Col, 20, 0), c.m_Pixels) << c.m_Col;

    // The ride map: paths and the base colour, the background where unowned.
    park_map_set_mode(PARK_MAP_MODE_RIDES);
    // The change of mode clears the picture at once, before another update has run.
    EXPECT_EQ(Pixels(22, 20, 0), PARK_MAP_BACKGROUND | PARK_MAP_BACKGROUND << 8);
    Picture();
    EXPECT_EQ(Pixels(22, 20, 0), 0x0E0E);
    EXPECT_EQ(Pixels(19, 20, 0), 0x0D0D);
    EXPECT_EQ(Pixels(20, 20, 0), 0x0D00 | PARK_MAP_BACKGROUND);
    EXPECT_EQ(Pixels(21, 20, 0), 0xC2C2);
}

TEST_F(ParkMap, ARotationChangeClearsAndScrollsToTheViewCentre) {
    Open();
    Picture();
    EXPECT_EQ(park_map_record().m_CentreX, 255.0f);
    // Tile (0, 0) is in column 255 and image row 0. The centre counts rows from the other end,
    // which gives 511 - 0.
    EXPECT_EQ(park_map_record().m_CentreY, 511.0f);
    EXPECT_EQ(Pixels(100, 50, 0), 0x4949);
    Rotate(1);
    park_map_update();
    EXPECT_EQ(park_map_record().m_RotationChanged, 1);
    // This is where tile (100, 50) was before the turn, row 150 and column 205, and it must have
    // been wiped.
    EXPECT_EQ(park_map_image()[(100 + 50) * PARK_MAP_SIZE + 255 - 100 + 50], PARK_MAP_BACKGROUND);
    // The centre (0, 0) turned: (0, 8191).
    EXPECT_EQ(park_map_record().m_CentreX, 510.0f);
    // That point is in tile (0, 255): column 255 - 0 + 255 = 510 and row 0 + 255 = 255, so the Y
    // centre is 511 - 255 = 256.
    EXPECT_EQ(park_map_record().m_CentreY, 256.0f);
}

// The centre moves against the sign of the arguments: a negative x drives it up to 512 and a
// positive y down to 0. However large the step, it stays between 0 and 512.
TEST_F(ParkMap, ScrollingStopsAtTheImageEdges) {
    Open();
    park_map_scroll(-10000.0f, 10000.0f);
    EXPECT_EQ(park_map_record().m_CentreX, 512.0f);
    EXPECT_EQ(park_map_record().m_CentreY, 0.0f);
    park_map_scroll(1e9f, -1e9f);
    EXPECT_EQ(park_map_record().m_CentreX, 0.0f);
    EXPECT_EQ(park_map_record().m_CentreY, 512.0f);
}

TEST_F(ParkMap, ScreenToTileRoundTripsInEveryRotation) {
    const int tiles[][2] = {{100, 50}, {1, 1}, {254, 3}, {37, 200}, {128, 128}};
    for (int r = 0; r < 4; ++r) {
        Rotate(r);
        Open();
        park_map_update();
        park_map_set_view(512, 512, 1.0f);
        for (const auto& t : tiles) {
            int row = 0;
            int col = 0;
            // In rotation 0, tile (1, 1) gives row 2 and column 255. Its first pixel is then at
            // screen point (255 + 256, 511 - 2 + 256) = (511, 765), which must lead back to world
            // (32, 32).
            park_map_tile_pixel(t[0], t[1], r, &row, &col);
            // Both pixels of a tile have to lead back to the same tile.
            for (int second = 0; second < 2; ++second) {
                int x = -1;
                int y = -1;
                int h = -1;
                // Image rows run upwards on the screen.
                EXPECT_EQ(park_map_screen_to_tile(col + second + 256, PARK_MAP_SIZE - 1 - row + 256, &x, &y, &h), 1);
                EXPECT_EQ(x, t[0] * 32) << r << " " << t[0] << "," << t[1];
                EXPECT_EQ(y, t[1] * 32) << r << " " << t[0] << "," << t[1];
            }
        }
        // Far outside the widget the point is clamped to the image.
        int x = -1;
        int y = -1;
        int h = -1;
        EXPECT_EQ(park_map_screen_to_tile(-100000, 100000, &x, &y, &h), 1);
        EXPECT_TRUE(x >= 0 && x < MAP_WORLD_SIZE && y >= 0 && y < MAP_WORLD_SIZE);
        park_map_close();
    }
    Rotate(0);
    Open();
    park_map_update();
    park_map_set_view(512, 512, 1.0f);
    int h = -1;
    int row = 0;
    int col = 0;
    park_map_tile_pixel(40, 40, 0, &row, &col);
    // Null is accepted for coordinates that are not wanted, and the height comes back in world
    // units.
    park_map_screen_to_tile(col + 256, PARK_MAP_SIZE - 1 - row + 256, nullptr, nullptr, &h);
    EXPECT_EQ(h, LAND * 8);
}

TEST_F(ParkMap, DotColours) {
    std::vector<uint8_t> picture(PARK_MAP_SIZE * PARK_MAP_SIZE, 0);
    SpriteRecord* guest = person(40 * 32 + 16, 40 * 32 + 16, PEEP_TYPE_GUEST);
    SpriteRecord* staff = person(60 * 32 + 16, 40 * 32 + 16, PEEP_TYPE_STAFF);
    person(0x8000, 0, PEEP_TYPE_GUEST);  // off the map: no dot
    // Finds a sprite's dot in rotation 0, where >> 5 turns world units into tiles. The guest on
    // tile (40, 40) is at row 80, column 255, and the staff member on (60, 40) at row 100, column
    // 235, so their dots do not overlap.
    auto at = [&](const SpriteRecord* s, int dx = 0, int dy = 0) {
        const int column = (s->m_Y >> 5) - (s->m_X >> 5) + 255;
        const int row = (s->m_Y >> 5) + (s->m_X >> 5);
        return picture[(row + dy) * PARK_MAP_SIZE + column + dx];
    };
    park_map_draw_peeps(picture.data());
    EXPECT_EQ(at(guest), PARK_MAP_DOT_PERSON);
    EXPECT_EQ(at(staff), PARK_MAP_DOT_PERSON);
    // An ordinary dot does not reach the diagonal neighbour, as the 2 x 2 one below does.
    EXPECT_EQ(at(guest, 1, 1), 0);

    // Highlighted when their list asks for them: 2 x 2, by the blink phase.
    guest->m_Flags |= 0x0200;
    staff->m_Flags |= 0x0200;
    g_ListWindowFlags = 0x0002 | 0x0008 | 0x8000;
    park_map_draw_peeps(picture.data());
    EXPECT_EQ(at(guest), PARK_MAP_DOT_GUEST);
    EXPECT_EQ(at(guest, 1, 1), PARK_MAP_DOT_GUEST);
    EXPECT_EQ(at(staff), PARK_MAP_DOT_STAFF);
    // Without 0x0008 and 0x8000 the guest shows the other blink colour, and the staff member goes
    // back to the ordinary dot although the sprite's own 0x0200 is still set.
    g_ListWindowFlags = 0x0002;
    park_map_draw_peeps(picture.data());
    EXPECT_EQ(at(guest), PARK_MAP_DOT_HIGHLIGHT_OFF);
    EXPECT_EQ(at(staff), PARK_MAP_DOT_PERSON);

    SpriteRecord* car = sprite_allocate(0);
    sprite_move_to_list(car, SPRITE_LIST_VEHICLES);
    car->m_Kind = SPRITE_KIND_VEHICLE;
    sprite_move(car, 80 * 32, 80 * 32, LAND * 8);
    // Vehicles are a separate pass over the same picture. The car on tile (80, 80) is at row 160,
    // column 255, clear of the people's dots.
    park_map_draw_vehicles(picture.data());
    EXPECT_EQ(at(car), PARK_MAP_DOT_CAR);
}
