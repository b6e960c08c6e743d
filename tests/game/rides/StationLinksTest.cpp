#include <gtest/gtest.h>

#include "game/rides/station.h"
#include "game/rides/track_place.h"
#include "tests/game/rides/TrackTestSupport.h"
#include "tests/support/MapTestSupport.h"

namespace {

constexpr int RIDE = TRACK_TEST_RIDE;
constexpr int STANDARD = TRACK_SET_STANDARD;
constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND, 0};
constexpr TrackCursor SECOND{64 * 32, 70 * 32, TRACK_TEST_GROUND, 0};

uint16_t tile(int x, int y) { return uint16_t((x / 32) | (y / 32) << 8); }

// An entrance (or exit) of the ride on the tile beside a direction-0 station piece at
// `c`: on the +y side facing -y towards it, or on the -y side facing +y.
TileElement* add_entrance(const TrackCursor& c, bool plus_y, int kind, int ride = RIDE) {
    const int y = c.y + (plus_y ? 32 : -32);
    TileElement* e = map_test_add(c.x, y, TILE_ELEMENT_KIND_ENTRANCE, c.z / 8, c.z / 8 + 4, 0x0F);
    entrance_element_set_direction(e, plus_y ? 3 : 1);
    entrance_element_set_entrance_kind(e, kind);
    entrance_element_set_ride(e, ride);
    return e;
}

int entrances_on(int x, int y) {
    int n = 0;
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
        n += tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE;
    return n;
}

struct StationLinks : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        track_test_add_ride(RIDE, 0);
    }
    Ride& ride() { return g_GameState.m_Park.m_Rides[RIDE]; }
};

TEST_F(StationLinks, TheEntranceOfTheSecondStationTakesSlotOne) {
    track_test_lay(RIDE, {1, 1}, AT);
    track_test_lay(RIDE, {1}, SECOND);
    ASSERT_EQ(ride().m_NumStations, 2);
    TileElement* entrance = add_entrance(SECOND, true, ENTRANCE_KIND_RIDE_ENTRANCE);
    ride().m_Entrances[0] = tile(SECOND.x, SECOND.y + 32);
    ride_relink_stations(RIDE);
    EXPECT_EQ(ride().m_Entrances[0], RIDE_TILE_NONE);
    EXPECT_EQ(ride().m_Entrances[1], tile(SECOND.x, SECOND.y + 32));
    EXPECT_EQ(entrance_element_get_station(entrance), 1);
    // Every piece of the first station carries index 0, the second station's index 1.
    EXPECT_EQ(track_element_get_station(track_test_block(RIDE, STANDARD, 1, AT)), 0);
    EXPECT_EQ(track_element_get_station(track_test_block(RIDE, STANDARD, 1, track_test_advance(STANDARD, 1, AT))), 0);
    EXPECT_EQ(track_element_get_station(track_test_block(RIDE, STANDARD, 1, SECOND)), 1);
}

TEST_F(StationLinks, ASecondEntranceOfAStationIsRemoved) {
    track_test_lay(RIDE, {1}, AT);
    add_entrance(AT, true, ENTRANCE_KIND_RIDE_ENTRANCE);
    add_entrance(AT, false, ENTRANCE_KIND_RIDE_ENTRANCE);
    ride().m_Entrances[0] = tile(AT.x, AT.y + 32);
    ride().m_Entrances[1] = tile(AT.x, AT.y - 32);
    ride_relink_stations(RIDE);
    EXPECT_EQ(ride().m_Entrances[0], tile(AT.x, AT.y + 32));
    EXPECT_EQ(ride().m_Entrances[1], RIDE_TILE_NONE);
    EXPECT_EQ(entrances_on(AT.x, AT.y + 32), 1);
    EXPECT_EQ(entrances_on(AT.x, AT.y - 32), 0);
}

TEST_F(StationLinks, ATileRecordedTwiceIsExaminedOnce) {
    track_test_lay(RIDE, {1}, AT);
    add_entrance(AT, true, ENTRANCE_KIND_RIDE_EXIT);
    ride().m_Entrances[0] = tile(AT.x, AT.y + 32);
    ride().m_Exits[0] = tile(AT.x, AT.y + 32);
    ride_relink_stations(RIDE);
    EXPECT_EQ(ride().m_Exits[0], tile(AT.x, AT.y + 32));
    EXPECT_EQ(ride().m_Entrances[0], RIDE_TILE_NONE);
    EXPECT_EQ(entrances_on(AT.x, AT.y + 32), 1);
}

TEST_F(StationLinks, EntrancesGoWithTheLastTrackAndOthersStay) {
    track_test_lay(RIDE, {1, 1}, AT);
    add_entrance(AT, true, ENTRANCE_KIND_RIDE_ENTRANCE);
    add_entrance(AT, false, ENTRANCE_KIND_RIDE_EXIT);
    add_entrance(track_test_advance(STANDARD, 1, AT), true, ENTRANCE_KIND_RIDE_ENTRANCE, RIDE + 1);
    ride().m_Entrances[0] = tile(AT.x, AT.y + 32);
    ride().m_Exits[0] = tile(AT.x, AT.y - 32);
    ride_relink_stations(RIDE);
    EXPECT_EQ(entrances_on(AT.x, AT.y + 32), 1);
    EXPECT_EQ(entrances_on(AT.x, AT.y - 32), 1);
    ride_remove_all_track(RIDE);
    EXPECT_EQ(entrances_on(AT.x, AT.y + 32), 0);
    EXPECT_EQ(entrances_on(AT.x, AT.y - 32), 0);
    EXPECT_EQ(entrances_on(AT.x - 32, AT.y + 32), 1) << "another ride's entrance";
    EXPECT_EQ(ride().m_Entrances[0], RIDE_TILE_NONE);
    EXPECT_EQ(ride().m_Exits[0], RIDE_TILE_NONE);
}

// A damaged park: a station index of 5 in the piece names no station, so the entrance in
// front of it is removed instead of reaching past the ride's four slots.
TEST_F(StationLinks, StationIndicesAboveThreeLinkNothing) {
    track_test_lay(RIDE, {1}, AT);
    ride().m_StationStarts[0] = RIDE_TILE_NONE;
    track_element_set_station(track_test_block(RIDE, STANDARD, 1, AT), 5);
    add_entrance(AT, true, ENTRANCE_KIND_RIDE_ENTRANCE);
    ride().m_Entrances[0] = tile(AT.x, AT.y + 32);
    ride_relink_stations(RIDE);
    EXPECT_EQ(entrances_on(AT.x, AT.y + 32), 0);
    for (int s = 0; s < RIDE_STATION_COUNT; ++s)
        EXPECT_EQ(ride().m_Entrances[s], RIDE_TILE_NONE);
}

// Two station pieces that point back at each other would send the index walk round for
// ever; it ends after a map's width of steps.
TEST_F(StationLinks, TheStationWalkEnds) {
    track_test_put_piece(RIDE, STANDARD, 1, AT);
    track_test_put_piece(RIDE, STANDARD, 1, {AT.x + 32, AT.y, AT.z, 2});
    ride().m_StationStarts[0] = tile(AT.x, AT.y);
    ride().m_StationHeights[0] = uint8_t(AT.z / 8);
    ride_relink_stations(RIDE);
    EXPECT_EQ(track_element_get_station(track_test_block(RIDE, STANDARD, 1, {AT.x + 32, AT.y, AT.z, 2})), 0);
    // A station at the map's edge: the walk steps off the map and stops.
    track_test_put_piece(RIDE, STANDARD, 1, {0, 64, AT.z, 2});
    ride().m_StationStarts[1] = tile(0, 64);
    ride().m_StationHeights[1] = uint8_t(AT.z / 8);
    ride_relink_stations(RIDE);
    EXPECT_EQ(track_element_get_station(track_test_block(RIDE, STANDARD, 1, {0, 64, AT.z, 2})), 1);
}

}  // namespace
