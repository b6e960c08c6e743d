/*
 * Checks placing and removing track pieces: when a piece is refused and with which reason, what it
 * costs or refunds, and what it does to the ride's stations, block sections, mode and reference
 * tile. Most tests go through the command helpers, while those that need the exact cost or refund
 * call the handler directly. Without the apply flag a call works out its cost and leaves the map
 * alone; with it, the map and the ride both change. The last two tests build whole footprints and
 * vertical columns and look at how these fit the paths and pieces around them. Pause is global
 * state, so it is switched off again after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "game/core/game_tick.h"
#include "game/map/footpath.h"
#include "game/map/small_scenery.h"
#include "game/rides/station.h"
#include "game/rides/track_place.h"
#include "tests/game/map/PathTestSupport.h"
#include "tests/game/map/SceneryTestSupport.h"
#include "tests/game/rides/TrackTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapTestSupport.h"

namespace {

constexpr int RIDE = TRACK_TEST_RIDE;
constexpr int STANDARD = TRACK_SET_STANDARD;
constexpr int TRACKED_TYPE = 0;  // price factor 70, support price 5, clearance 24, height limit 19
// In direction 0 the track runs towards smaller x, so the piece after a one-tile piece here stands
// on tile 63.
constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND, 0};

struct TrackPlace : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        track_test_add_ride(RIDE, TRACKED_TYPE);
    }
    // A test may stop early on a failed assertion while the game is paused; the tests after it
    // would then have their commands refused.
    void TearDown() override { game_tick_set_paused(false); }

    // The handler itself, one pass: its cost.
    int32_t place_cost(int type, const TrackCursor& c, uint32_t flags = 0) {
        int32_t cost = 0;
        // The handler wants the height of the piece's origin, which is derived from the cursor and
        // the type, and not the height of the cursor itself.
        const int z = track_test_origin_z(STANDARD, type, c);
        // The ride sits in the low byte of the word and the type starts at bit 8. A refusal comes
        // back through cost as GAME_COMMAND_FAILURE, so callers can test for it.
        game_command_place_track(c.x, c.y, flags, z, c.dir, RIDE | type << 8, 0, &cost, nullptr, nullptr);
        return cost;
    }
    // Counts blocks and not pieces, over the whole map and for all rides: one seven-block turn
    // adds 7.
    int track_elements() {
        int n = 0;
        for (int x = 0; x < MAP_WORLD_SIZE; x += 32)
            for (int y = 0; y < MAP_WORLD_SIZE; y += 32)
                for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
                    n += tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK;
        return n;
    }
    Ride& ride() { return g_GameState.m_Park.m_Rides[RIDE]; }
};

struct RefusalCase {
    const char* name;
    // The error text the refusal must leave behind, which tells the intended check from another
    // one that happens to fail first.
    uint16_t reason;
    // Changes the fresh map or ride before the attempt; empty when the position or type alone
    // causes the refusal.
    std::function<void(TrackPlace&)> arrange;
    int type;
    TrackCursor at;
    bool lift;
};

TEST_F(TrackPlace, RefusalsSetTheirErrorAndChangeNothing) {
    // The second flag keeps flat rides out, so that the type found reads the standard pieces used
    // below.
    const int water_type = track_test_find_ride_type(RIDE_TYPE_FLAG_WATER, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK);
    ASSERT_GE(water_type, 0);
    // Forty steps of 16 above the ground: well past the ride type's height limit of 19, yet below
    // the 2032 that is refused as too high anywhere.
    const TrackCursor high{AT.x, AT.y, TRACK_TEST_GROUND + 16 * 40, 0};
    const RefusalCase cases[] = {
        {"too low", TEXT_TOO_LOW, nullptr, 0, {AT.x, AT.y, 0, 0}, false},
        {"too high", TEXT_TOO_HIGH, nullptr, 0, {AT.x, AT.y, 2032, 0}, false},
        {"off the grid", TEXT_OFF_HEIGHT_GRID, nullptr, 0, {AT.x, AT.y, TRACK_TEST_GROUND + 8, 0}, false},
        {"gentle slope on a whole step", TEXT_OFF_HEIGHT_GRID, nullptr, 4, AT, false},
        {"partly underground", TEXT_PARTLY_UNDERGROUND,
         [](TrackPlace&) {
             // Raise the land under the turn's last block above the track.
             const TrackBlock* b = track_piece_block(STANDARD, 16, 6);
             int dx = 0;
             int dy = 0;
             track_piece_rotate(b->m_X, b->m_Y, 0, dx, dy);
             // Only the land under block 6 rises, to 24 against the track's base of 14. The other
             // blocks stay above ground, which makes the turn partly underground and not wholly
             // so.
             TileElement* s = map_get_surface_element_at(AT.x + dx, AT.y + dy);
             tile_element_set_base(s, 24);
             tile_element_set_clearance(s, 24);
         },
         16, AT, false},
        {"too many stations", TEXT_TOO_MANY_STATIONS,
         [](TrackPlace& t) {
             // Fills every station slot with a start tile of its own, so that a new station finds
             // none free.
             for (int s = 0; s < RIDE_STATION_COUNT; ++s)
                 t.ride().m_StationStarts[s] = uint16_t(10 + s);
         },
         1, AT, false},
        {"not in water", TEXT_NOT_IN_WATER,
         [](TrackPlace&) { surface_element_set_water_level(map_get_surface_element_at(AT.x, AT.y), 8); }, 0, AT, false},
        {"water ride off the water", TEXT_NEEDS_WATER_LEVEL,
         [water_type](TrackPlace&) { track_test_add_ride(RIDE, water_type); }, 0, AT, false},
        {"water ride beside a steep bank",
         TEXT_NEEDS_WATER_LEVEL,
         [water_type](TrackPlace&) {
             track_test_add_ride(RIDE, water_type);
             // Height and water level are the ones AWaterRideSitsOnTheWaterLevel builds on with
             // success, so the slope is the one thing left to refuse.
             TileElement* s = map_get_surface_element_at(AT.x, AT.y);
             surface_element_set_water_level(s, 8);
             surface_element_set_slope(s, 7);
         },
         0,
         {AT.x, AT.y, 128, 0},
         false},
        {"too high above ground", TEXT_TOO_HIGH_ABOVE_GROUND, nullptr, 0, high, false},
        {"lift on a steep slope",
         TEXT_NO_LIFT_ON_STEEP_SLOPE,
         nullptr,
         5,
         {AT.x, AT.y, TRACK_TEST_GROUND + 8, 0},
         true},
        {"paused", TEXT_GAME_PAUSED, [](TrackPlace&) { game_tick_set_paused(true); }, 0, AT, false},
        {"stations locked", TEXT_RIDE_STATIONS_FIXED,
         [](TrackPlace& t) { t.ride().m_Lifecycle |= RIDE_LIFECYCLE_TRACK_FIXED; }, 1, AT, false},
        {"no rights", TEXT_LAND_NOT_OWNED,
         [](TrackPlace&) { surface_element_set_ownership(map_get_surface_element_at(AT.x, AT.y), 0); }, 0, AT, false},
        {"footpath in the way", TEXT_FOOTPATH_IN_THE_WAY,
         [](TrackPlace&) { map_test_add(AT.x, AT.y, TILE_ELEMENT_KIND_PATH, 14, 16, 0x0F); }, 0, AT, false},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        game_state_clear();
        SetUp();
        // An empty std::function throws when it is called, so cases without preparation must skip
        // this.
        if (c.arrange)
            c.arrange(*this);
        // Taken after the preparation, because a case may add an element of its own, such as the
        // footpath.
        const std::vector<TileElement> before = map_test_run(c.at.x, c.at.y);
        // No case expects this value, so a reason left over from the case before cannot pass for
        // the one this refusal should set.
        g_GameCommandErrorReason = 0xFFFF;
        EXPECT_EQ(track_test_place(RIDE, c.type, c.at, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE, c.lift),
                  GAME_COMMAND_FAILURE);
        EXPECT_EQ(g_GameCommandErrorReason, c.reason);
        EXPECT_EQ(track_elements(), 0);
        EXPECT_EQ(map_test_run(c.at.x, c.at.y).size(), before.size());
        // The paused case would otherwise make the next one fail for the wrong reason.
        game_tick_set_paused(false);
    }
}

TEST_F(TrackPlace, AWaterRideSitsOnTheWaterLevel) {
    const int water_type = track_test_find_ride_type(RIDE_TYPE_FLAG_WATER, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK);
    // Adds RIDE again with the water type in place of the one from SetUp.
    track_test_add_ride(RIDE, water_type);
    TileElement* s = map_get_surface_element_at(AT.x, AT.y);
    surface_element_set_water_level(s, 8);  // 128: two steps above the land
    EXPECT_NE(track_test_place(RIDE, 0, {AT.x, AT.y, 128, 0}), GAME_COMMAND_FAILURE);
    // The surface is looked up anew, since s was fetched before the piece was added to the tile.
    EXPECT_TRUE(surface_element_is_water_bound(map_get_surface_element_at(AT.x, AT.y)));
}

TEST_F(TrackPlace, ATypeWithoutDataIsRefusedWithALogLine) {
    // 113 is a footprint no ride builds in the flat-ride set.
    track_test_add_ride(RIDE, track_test_find_ride_type(RIDE_TYPE_FLAG_FLAT_RIDE_TRACK, 0));
    ASSERT_FALSE(track_data_has_piece(TRACK_SET_FLAT_RIDE, 113));
    LogCapture log;
    EXPECT_EQ(track_test_place(RIDE, 113, AT), GAME_COMMAND_FAILURE);
    // The refusal must come with a log line that names the type, and must leave neither blocks on
    // the map nor the cable lift flag on the ride.
    EXPECT_TRUE(log.Contains("no data for track type 113"));
    EXPECT_EQ(track_elements(), 0);
    EXPECT_EQ(ride().m_Lifecycle & RIDE_LIFECYCLE_CABLE_LIFT_HILL, 0u);
}

TEST_F(TrackPlace, CostsCountSupportsSceneryAndAParkWithoutMoney) {
    // (supports + 65536 x 70 / 65536) / 2 x 10
    EXPECT_EQ(place_cost(0, AT), 350);
    // Supports are counted in steps of 16: 64 above the ground is 4 steps at 5 each, so (20 + 70)
    // / 2 * 10 = 450.
    EXPECT_EQ(place_cost(0, {AT.x, AT.y, TRACK_TEST_GROUND + 64, 0}), (4 * 5 + 70) / 2 * 10);
    SmallSceneryObject small;
    // Clearing the tree counts twice its removal price: 2 * 3 + 70 = 76, halved and times ten
    // makes 380.
    small.removal_price = 3;
    scenery_test_small_object(0, small);
    // Slot 0 was registered before this line, so the height of 80 belongs to slot 1 alone and only
    // that tree counts as tall.
    small.height = 80;
    scenery_test_small_object(1, small);
    TileElement* tree = map_test_add(AT.x, AT.y, TILE_ELEMENT_KIND_SMALL_SCENERY, 14, 16, 0x0F);
    small_scenery_element_set_slot(tree, 0);
    EXPECT_EQ(place_cost(0, AT), (2 * 3 + 70) / 2 * 10);
    // Two elements are the surface and the tree. The real placement that follows is what removes
    // the tree.
    EXPECT_EQ(map_test_run(AT.x, AT.y).size(), 2u) << "the test pass leaves the scenery";
    EXPECT_NE(track_test_place(RIDE, 0, AT), GAME_COMMAND_FAILURE);
    for (const TileElement& e : map_test_run(AT.x, AT.y))
        EXPECT_NE(tile_element_get_kind(&e), TILE_ELEMENT_KIND_SMALL_SCENERY);
    // A protected tall tree stays in the way.
    const TrackCursor next = track_test_advance(STANDARD, 0, AT);
    // Heights 14 to 24 are 10 units of 8, which matches the object's height of 80.
    TileElement* tall = map_test_add(next.x, next.y, TILE_ELEMENT_KIND_SMALL_SCENERY, 14, 24, 0x0F);
    small_scenery_element_set_slot(tall, 1);
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_TALL_SCENERY_PROTECTED;
    EXPECT_EQ(place_cost(0, next), GAME_COMMAND_FAILURE);
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_NO_MONEY;
    // The protection has to go first, because a refused placement has no cost to compare. With it
    // gone the price is 0, and so are the supports in the check after it.
    g_GameState.m_Park.m_Head.m_Flags &= ~uint32_t(PARK_FLAG_TALL_SCENERY_PROTECTED);
    EXPECT_EQ(place_cost(0, next), 0);
    EXPECT_EQ(place_cost(0, {AT.x, AT.y, TRACK_TEST_GROUND + 64, 0}), 0);
}

// A booster with a speed setting is priced as piece 182; a flat-ride type prices from
// its own table set.
TEST_F(TrackPlace, BoostersAndFlatRidesTakeTheirOwnPrices) {
    // Takes the first ride type whose defaults allow boosters, and stays at -1 if there is none.
    int booster_type = -1;
    for (int t = 0; t < RIDE_TYPE_COUNT && booster_type < 0; ++t)
        if (ride_type_defaults(t)->m_FlagsC & RIDE_DEFAULTS_C_BOOSTERS)
            booster_type = t;
    ASSERT_GE(booster_type, 0);
    track_test_add_ride(RIDE, booster_type);
    const int factor = ride_type_price_factors(booster_type)->m_PieceFactor;
    // Table prices are fixed point with 16 fraction bits: 65536 * 70 >> 16 is 70. The product is
    // formed in 64 bits so that it cannot overflow before the shift.
    const int64_t price = (int64_t(track_piece_price(STANDARD, TRACK_TYPE_BOOSTER_PRICE)) * factor) >> 16;
    // Halving comes before the multiplication, so an odd price loses its half: 71 / 2 * 10 is 350,
    // not 355. The order has to match the handler's.
    EXPECT_EQ(place_cost(TRACK_TYPE_BOOSTER, AT), price / 2 * 10);
    track_test_add_ride(RIDE, TRACKED_TYPE);
    // On a ride type without booster speeds the same piece falls back to its own table entry.
    const int64_t plain = (int64_t(track_piece_price(STANDARD, TRACK_TYPE_BOOSTER)) * 70) >> 16;
    EXPECT_EQ(place_cost(TRACK_TYPE_BOOSTER, AT), plain / 2 * 10);
}

// Construction ghosts keep the reference tile where the first piece put it; a real station
// piece takes it.
TEST_F(TrackPlace, TheReferenceTileMovesToStationsUnlessKept) {
    const TrackCursor far{AT.x, AT.y + 10 * 32, AT.z, 0};
    track_test_lay(RIDE, {0}, AT);
    // A tile is packed with x in the low byte and y in the high one: (64, 64) becomes 0x4040.
    const uint16_t first = uint16_t((AT.x / 32) | (AT.y / 32) << 8);
    ASSERT_EQ(ride().m_OverallView, first);
    track_test_place(RIDE, 1, far,
                     GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE | TRACK_PLACE_FLAG_KEEP_REFERENCE_TILE);
    // The station was really built, but the keep flag leaves the ride pointing at the first piece.
    EXPECT_EQ(ride().m_OverallView, first);
    // (0x20 is also the executor's free flag: the handler is called directly.)
    const TrackCursor next = track_test_advance(STANDARD, 1, far);
    EXPECT_NE(place_cost(1, next, GAME_COMMAND_FLAG_APPLY), GAME_COMMAND_FAILURE);
    // Without the flag the new station piece on tile (63, 74) becomes the reference tile, packed
    // as 0x4A3F.
    EXPECT_EQ(ride().m_OverallView, uint16_t((next.x / 32) | (next.y / 32) << 8));
}

TEST_F(TrackPlace, ElementBytesFollowTheWords) {
    const int z = AT.z;
    // One word carries several values: the height in the low 16 bits, the speed from bit 16, the
    // colour scheme from bit 24 and the seat rotation from bit 28.
    const int32_t height_word = z | 2 << 24 | 9 << 28;
    ASSERT_NE(execute_game_command(
                  GAME_COMMAND_PLACE_TRACK, AT.x, AT.y, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE, height_word,
                  0, RIDE | 0 << 8 | TRACK_PIECE_WORD_LIFT | TRACK_PIECE_WORD_INVERTED, 0, nullptr, nullptr),
              GAME_COMMAND_FAILURE);
    const TileElement* e = track_test_block(RIDE, STANDARD, 0, AT);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(track_element_has_lift(e));
    EXPECT_TRUE(track_element_is_inverted(e));
    EXPECT_EQ(track_element_get_colour_scheme(e), 2);
    EXPECT_EQ(track_element_get_seat_rotation(e), 9);
    // The clearance of 24 is three units of 8 on top of the base of 14.
    EXPECT_EQ(tile_element_get_clearance(e), 14 + 3);
    EXPECT_EQ(ride().m_OverallView, (AT.x / 32) | (AT.y / 32) << 8);
    // A brake keeps its speed halved instead of the seat rotation.
    const TrackCursor next = track_test_advance(STANDARD, 0, AT);
    // Speed 20 is stored as 10. The 9 in the rotation bits must be dropped, as the brake's
    // rotation is expected to read 0.
    ASSERT_NE(
        execute_game_command(GAME_COMMAND_PLACE_TRACK, next.x, next.y, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE,
                             z | 20 << 16 | 1 << 24 | 9 << 28, 0, RIDE | TRACK_TYPE_BRAKES << 8, 0, nullptr, nullptr),
        GAME_COMMAND_FAILURE);
    const TileElement* brake = track_test_block(RIDE, STANDARD, TRACK_TYPE_BRAKES, next);
    ASSERT_NE(brake, nullptr);
    EXPECT_EQ(track_element_get_half_speed(brake), 10);
    EXPECT_EQ(track_element_get_seat_rotation(brake), 0);
    EXPECT_EQ(track_element_get_colour_scheme(brake), 1);
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

TEST_F(TrackPlace, GhostsChangeTheCountersAndRefundNothing) {
    const uint32_t ghost = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE | GAME_COMMAND_FLAG_GHOST;
    ASSERT_NE(track_test_place(RIDE, TRACK_TYPE_BLOCK_BRAKES, AT, ghost), GAME_COMMAND_FAILURE);
    EXPECT_TRUE(tile_element_is_ghost(track_test_block(RIDE, STANDARD, TRACK_TYPE_BLOCK_BRAKES, AT)));
    // A ghost counts as a block section like a real piece does, and the first one also switches
    // the ride's mode, so removing the ghost has to undo both.
    EXPECT_EQ(ride().m_NumBlockSections, 1);
    EXPECT_EQ(ride().m_Mode, 34);
    // Starts at 1 so that the 0 below proves the handler wrote it.
    int32_t refund = 1;
    game_command_remove_track(AT.x, AT.y, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_GHOST, AT.z, 0,
                              TRACK_TYPE_BLOCK_BRAKES, RIDE << 16, &refund, nullptr, nullptr);
    EXPECT_EQ(refund, 0);
    EXPECT_EQ(ride().m_NumBlockSections, 0);
    EXPECT_EQ(ride().m_Mode, 1);
    EXPECT_EQ(track_elements(), 0);
}

TEST_F(TrackPlace, BlockSectionsCountLiftHillEndsOnlyWithTheLift) {
    const TrackCursor up{AT.x, AT.y, TRACK_TEST_GROUND + 8, 0};  // gentle up to flat starts at a half step
    // Placed without the lift, the end of the slope does not divide the track, and the counter
    // stays at 0.
    EXPECT_NE(track_test_place(RIDE, TRACK_TYPE_GENTLE_UP_TO_FLAT, up), GAME_COMMAND_FAILURE);
    EXPECT_EQ(ride().m_NumBlockSections, 0);
    EXPECT_NE(track_test_remove(RIDE, TRACK_TYPE_GENTLE_UP_TO_FLAT, up), GAME_COMMAND_FAILURE);
    EXPECT_NE(track_test_place(RIDE, TRACK_TYPE_GENTLE_UP_TO_FLAT, up, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE,
                               true),
              GAME_COMMAND_FAILURE);
    EXPECT_EQ(ride().m_NumBlockSections, 1);
    const TrackCursor next = track_test_advance(STANDARD, TRACK_TYPE_GENTLE_UP_TO_FLAT, up);
    // A lift on a flat piece adds no section; only the piece that ends the climb does.
    EXPECT_NE(track_test_place(RIDE, 0, next, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE, true),
              GAME_COMMAND_FAILURE);
    EXPECT_EQ(ride().m_NumBlockSections, 1);
    EXPECT_NE(track_test_remove(RIDE, TRACK_TYPE_GENTLE_UP_TO_FLAT, up), GAME_COMMAND_FAILURE);
    EXPECT_EQ(ride().m_NumBlockSections, 0);
    EXPECT_NE(track_test_place(RIDE, TRACK_TYPE_GENTLE_UP_TO_FLAT, up, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE,
                               true),
              GAME_COMMAND_FAILURE);
    // Puts the counter out of step with the track on purpose: the removal would take it from 0 to
    // -1 if it did not stop at 0.
    ride().m_NumBlockSections = 0;
    EXPECT_NE(track_test_remove(RIDE, TRACK_TYPE_GENTLE_UP_TO_FLAT, up), GAME_COMMAND_FAILURE);
    EXPECT_EQ(ride().m_NumBlockSections, 0) << "never below 0";
}

TEST_F(TrackPlace, AStationTakesTwelvePiecesAndRefusesTheThirteenth) {
    TrackCursor c = AT;
    for (int i = 0; i < 12; ++i) {
        ASSERT_NE(track_test_place(RIDE, 1, c), GAME_COMMAND_FAILURE) << i;
        c = track_test_advance(STANDARD, 1, c);
    }
    EXPECT_EQ(ride().m_NumStations, 1);
    EXPECT_EQ(ride().m_StationLengths[0], 12);
    // The front end is the piece laid last (furthest along the direction of travel).
    const TrackCursor front{c.x + 32, c.y, c.z, 0};
    EXPECT_EQ(ride().m_StationStarts[0], (front.x / 32) | (front.y / 32) << 8);
    // Growing the station rewrites the types of its pieces, yet asking for type 1 still finds
    // them, whichever of the station types they now have.
    EXPECT_EQ(track_element_get_type(track_test_block(RIDE, STANDARD, 1, front)), TRACK_TYPE_STATION_FRONT);
    EXPECT_EQ(track_element_get_type(track_test_block(RIDE, STANDARD, 1, AT)), TRACK_TYPE_STATION_BACK);
    EXPECT_EQ(track_element_get_type(track_test_block(RIDE, STANDARD, 1, track_test_advance(STANDARD, 1, AT))),
              TRACK_TYPE_STATION_MIDDLE);
    // The cursor is right behind the full station, so a thirteenth piece would extend it and not
    // begin a new one.
    g_GameCommandErrorReason = 0xFFFF;
    EXPECT_EQ(track_test_place(RIDE, 1, c), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_STATION_TOO_LONG);
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

TEST_F(TrackPlace, AFourStationRideKeepsItsMiddlePiecesButMayLoseAnEnd) {
    const std::vector<int> three{1, 1, 1};
    track_test_lay(RIDE, three, AT);
    // Three single pieces, each four rows further on so that they stay separate stations. With the
    // row of three that makes four.
    for (int s = 1; s < 4; ++s)
        track_test_lay(RIDE, {1}, {AT.x, AT.y + 4 * 32 * s, AT.z, 0});
    ASSERT_EQ(ride().m_NumStations, 4);
    const TrackCursor middle = track_test_advance(STANDARD, 1, AT);
    g_GameCommandErrorReason = 0xFFFF;
    // Taking the middle out would split the row into two stations and make five, so it is refused.
    EXPECT_EQ(track_test_remove(RIDE, 1, middle), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_TOO_MANY_STATIONS);
    EXPECT_NE(track_test_remove(RIDE, 1, AT), GAME_COMMAND_FAILURE);
    EXPECT_EQ(ride().m_NumStations, 4);
    // Losing its end shortens the station without splitting it, and the old middle becomes the new
    // back end.
    EXPECT_EQ(track_element_get_type(track_test_block(RIDE, STANDARD, 1, middle)), TRACK_TYPE_STATION_BACK);
    // With three stations the middle may go: the station splits in two.
    track_test_lay(RIDE, {1}, AT);
    // Frees one station slot, so the same removal that was refused above now fits: 3 - 1 + 2 = 4.
    EXPECT_NE(track_test_remove(RIDE, 1, {AT.x, AT.y + 4 * 32, AT.z, 0}), GAME_COMMAND_FAILURE);
    ASSERT_EQ(ride().m_NumStations, 3);
    EXPECT_NE(track_test_remove(RIDE, 1, middle), GAME_COMMAND_FAILURE);
    EXPECT_EQ(ride().m_NumStations, 4);
    // A station of a single piece carries the front type.
    EXPECT_EQ(track_element_get_type(track_test_block(RIDE, STANDARD, 1, AT)), TRACK_TYPE_STATION_FRONT);
}

TEST_F(TrackPlace, RemovalFindsEveryBlockFirstAndRefundsItsPrice) {
    ASSERT_NE(track_test_place(RIDE, 16, AT), GAME_COMMAND_FAILURE);
    // No such piece named: 0 and no change.
    EXPECT_EQ(track_test_remove(RIDE, 17, AT), 0);
    EXPECT_EQ(track_test_remove(RIDE + 1, 16, AT), 0);
    EXPECT_EQ(track_elements(), 7);
    // A piece with a block missing stays whole.
    map_remove_element(track_test_block(RIDE, STANDARD, 16, AT, 5));
    // All seven blocks are looked for before any is taken away. With block 5 gone the call gives
    // up and the other six remain.
    EXPECT_EQ(track_test_remove(RIDE, 16, AT, 2), 0);
    EXPECT_EQ(track_elements(), 6);
    track_test_put_piece(RIDE, STANDARD, 0, {AT.x, AT.y + 10 * 32, AT.z, 0});
    int32_t refund = 0;
    game_command_remove_track(AT.x, AT.y + 10 * 32, GAME_COMMAND_FLAG_APPLY, AT.z, 0, 0, RIDE << 16, &refund, nullptr,
                              nullptr);
    // A refund is a negative cost. Until the ride has been opened the whole price of 350 comes
    // back.
    EXPECT_EQ(refund, -350);
    ride().m_Lifecycle |= RIDE_LIFECYCLE_OPENED_ONCE;
    track_test_put_piece(RIDE, STANDARD, 0, {AT.x, AT.y + 10 * 32, AT.z, 0});
    game_command_remove_track(AT.x, AT.y + 10 * 32, GAME_COMMAND_FLAG_APPLY, AT.z, 0, 0, RIDE << 16, &refund, nullptr,
                              nullptr);
    // Once the ride has been opened, seven tenths come back: 35 * 7 = 245.
    EXPECT_EQ(refund, -35 * 7);
    // A protected piece stays.
    track_test_put_piece(RIDE, STANDARD, 0, {AT.x, AT.y + 10 * 32, AT.z, 0});
    track_element_set_protected(track_test_block(RIDE, STANDARD, 0, {AT.x, AT.y + 10 * 32, AT.z, 0}), true);
    g_GameCommandErrorReason = 0xFFFF;
    EXPECT_EQ(track_test_remove(RIDE, 0, {AT.x, AT.y + 10 * 32, AT.z, 0}), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_RIDE_TRACK_FIXED);
}

TEST_F(TrackPlace, RemovingAllTrackEndsAfterOneSweep) {
    track_test_lay(RIDE, track_test_circuit_types(), {AT.x, AT.y, AT.z + 16, 0});
    track_test_add_ride(RIDE + 1, TRACKED_TYPE);
    track_test_lay(RIDE + 1, {0, 0}, {AT.x, AT.y + 30 * 32, AT.z, 0});
    // A piece that cannot go: protected.
    track_test_put_piece(RIDE, STANDARD, 0, {AT.x, AT.y + 40 * 32, AT.z, 0});
    // This piece can never be removed, so a loop that ran until the ride had no track left would
    // not end.
    track_element_set_protected(track_test_block(RIDE, STANDARD, 0, {AT.x, AT.y + 40 * 32, AT.z, 0}), true);
    // The removal has to work in a paused game and leave it paused, although single commands are
    // refused during a pause.
    game_tick_set_paused(true);
    ride_remove_all_track(RIDE);
    EXPECT_TRUE(game_tick_is_paused());
    // The two pieces of the other ride and the protected one are left, one block each.
    EXPECT_EQ(track_elements(), 2 + 1);
    EXPECT_EQ(ride().m_NumStations, 0);
    EXPECT_EQ(ride().m_StationStarts[0], RIDE_TILE_NONE);
}

}  // namespace

// A flat ride's building stands on its footprint and is reached through its entrance and
// exit: the footpaths round it stay unjoined. A stall joins the path before its front.
TEST_F(TrackPlace, OnlyAStallsFrontJoinsThePathsAround) {
    // The piece numbers belong to the flat-ride set, and the joined count is the sum over all
    // paths around the ride.
    struct Case {
        const char* m_Name;
        int m_RideType;
        int m_Piece;
        int m_Joined;  // path edges pointing into the ride once it is built
    };
    const Case cases[] = {
        {"3 x 3 flat ride", 71, 123, 0},
        {"row of four", 27, 119, 0},
        {"stall", 28, 118, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Calls the base SetUp directly, because the fixture's own would add a ride of the tracked
        // type first.
        TrackTest::SetUp();  // a fresh map for each case
        track_test_add_ride(RIDE, c.m_RideType);
        const int set = track_ride_table_set(RIDE);
        ASSERT_EQ(set, TRACK_SET_FLAT_RIDE);
        std::vector<std::pair<int, int>> tiles;
        // Collects the footprint from the block table, which ends with an entry marked
        // TRACK_BLOCK_END. The list is in tile numbers, the unit of the path helpers below.
        for (const TrackBlock* b = track_piece_blocks(set, c.m_Piece); b && b->m_Index != TRACK_BLOCK_END; ++b) {
            int dx = 0, dy = 0;
            track_piece_rotate(b->m_X, b->m_Y, AT.dir, dx, dy);
            tiles.push_back({(AT.x + dx) / 32, (AT.y + dy) / 32});
        }
        ASSERT_FALSE(tiles.empty());
        auto in_ride = [&](int x, int y) {
            return std::find(tiles.begin(), tiles.end(), std::pair{x, y}) != tiles.end();
        };
        // A path on every tile beside the ride.
        std::vector<std::pair<int, int>> ring;
        // Four tiles either way is enough for the largest footprint here. Only tiles sharing a
        // side with the ride get a path, so a 3 x 3 ride has 12 and its corners stay empty.
        for (int x = AT.x / 32 - 4; x <= AT.x / 32 + 4; ++x)
            for (int y = AT.y / 32 - 4; y <= AT.y / 32 + 4; ++y)
                if (!in_ride(x, y) &&
                    (in_ride(x - 1, y) || in_ride(x + 1, y) || in_ride(x, y - 1) || in_ride(x, y + 1))) {
                    ASSERT_NE(path_test_add_path(x, y, TRACK_TEST_GROUND / 8), nullptr);
                    ring.push_back({x, y});
                }
        // The paths are there first, so it is the placing that has to join them to the ride or
        // leave them alone.
        ASSERT_NE(track_test_place(RIDE, c.m_Piece, AT), GAME_COMMAND_FAILURE);
        int joined = 0;
        for (const auto& [x, y] : ring) {
            const TileElement* p = path_test_find(x, y, TILE_ELEMENT_KIND_PATH);
            ASSERT_NE(p, nullptr);
            // Each of the four edge bits is checked against the tile it points to. Edges between
            // neighbouring paths are not counted, only those leading into the footprint.
            for (int d = 0; d < 4; ++d)
                if ((path_element_get_edges(p) >> d) & 1)
                    joined +=
                        in_ride(x + FOOTPATH_DIRECTION_OFFSETS[d][0] / 32, y + FOOTPATH_DIRECTION_OFFSETS[d][1] / 32);
        }
        EXPECT_EQ(joined, c.m_Joined);
    }
}

// A vertical piece's column goes on up (or down) on its own tile: the piece the construction
// offers next stands on the one before it, within the ride type's clearance, and is not
// refused as in the way (the vertical launch car's spike took its climb and no column).
TEST_F(TrackPlace, VerticalPiecesStackOnTheirColumn) {
    // A chain of pieces, each placed where the one before it ends. The falling case starts 248
    // above the ground to leave room for its way down.
    struct Case {
        const char* m_Name;
        int m_RideType;  // clearance 32 for 42 and 75, 24 for 44
        int m_Z;         // the first piece's entry height
        std::vector<int> m_Types;
    };
    const Case cases[] = {
        {"the spike's climb and its column", 42, TRACK_TEST_GROUND, {124, 125}},
        {"the launched climb over the top and down", 75, TRACK_TEST_GROUND, {124, 125, 213, 214, 215}},
        {"a climb on up the vertical", 44, TRACK_TEST_GROUND + 8, {128, 126, 126, 130}},
        {"a vertical quarter turn on the column", 44, TRACK_TEST_GROUND + 8, {128, 249, 126, 250, 130}},
        {"a fall down the vertical", 44, TRACK_TEST_GROUND + 248, {131, 127, 127, 129}},
    };
    // Each case gets a column of its own, 24 tiles from the one before (20, 44, 68, 92 and 116),
    // as SetUp is not called again between them.
    int x = 20 * 32;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        track_test_add_ride(RIDE, c.m_RideType);
        TrackCursor at{x, 64 * 32, c.m_Z, 0};
        x += 24 * 32;
        for (const int type : c.m_Types) {
            // Reports the failure and leaves only this chain, so the remaining cases still run and
            // the reset after the loop is reached.
            if (track_test_place(RIDE, type, at) == GAME_COMMAND_FAILURE) {
                ADD_FAILURE() << "type " << type << " refused, reason " << g_GameCommandErrorReason;
                break;
            }
            // Where the construction goes on: the piece's own next position.
            const TileElement* laid = track_test_block(RIDE, STANDARD, type, at);
            TrackNext next;
            // False is the good result here: at an open end the lookup still fills in next with
            // the position to go on from. The null check comes first so that a missing block is
            // never passed on.
            if (laid == nullptr || track_block_get_next(at.x, at.y, laid, &next)) {
                ADD_FAILURE() << "type " << type << " was not laid, or a piece stands after it";
                break;
            }
            // The next piece starts from what the lookup reported and not from the test's own
            // advance helper, so an error in the lookup shows up as a refusal.
            at = {next.m_X, next.m_Y, next.m_Z, next.m_Direction};
        }
        rides_reset_all();
    }
}
