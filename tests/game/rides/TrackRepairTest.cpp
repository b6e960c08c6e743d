/*
 * Builds small tracks on a new map, damages them by hand and checks what
 * track_remove_broken_pieces and rides_recount_block_sections_after_load leave behind. The fixture
 * puts one ride of type 0 in slot RIDE and clears the invalid-park flag first, so a flag found
 * raised after a repair was raised within the test. Blocks are found again through
 * track_test_block by position, sequence, direction and ride, not through kept pointers. The
 * repair tests then read the flag and the tile elements; the recount tests read
 * m_NumBlockSections.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/rides/track_repair.h"
#include "tests/game/rides/TrackTestSupport.h"
#include "tests/support/MapTestSupport.h"

namespace {

constexpr int RIDE = TRACK_TEST_RIDE;
constexpr int STANDARD = TRACK_SET_STANDARD;
constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND + 16, 0};

struct TrackRepair : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        track_test_add_ride(RIDE, 0);
        map_set_invalid_park_data(false);
    }
    void TearDown() override { map_set_invalid_park_data(false); }
    // Counts track elements of any ride, type and height, so two identical ones count as 2, where
    // track_test_block would return just the first match.
    int track_elements_at(int x, int y) {
        int n = 0;
        for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
            n += tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK;
        return n;
    }
    Ride& ride() { return g_GameState.m_Park.m_Rides[RIDE]; }
};

TEST_F(TrackRepair, ALeftOverBlockGoesAndCompletePiecesStay) {
    // A 2 x 2 turn of four blocks with only block 2 left, a complete 3 x 3 turn beside it.
    track_test_put_piece(RIDE, STANDARD, 42, AT);
    // Each block is looked up after the removal before it, so no element pointer is held across a
    // removal.
    for (int k : {0, 1, 3})
        map_remove_element(track_test_block(RIDE, STANDARD, 42, AT, k));
    ASSERT_NE(track_test_block(RIDE, STANDARD, 42, AT, 2), nullptr);
    const TrackCursor whole{AT.x, AT.y + 8 * 32, AT.z, 0};
    track_test_put_piece(RIDE, STANDARD, 16, whole);
    // The highlight sits on a piece that stays, so the check below shows that the pass also clears
    // highlights on complete pieces.
    track_element_set_highlighted(track_test_block(RIDE, STANDARD, 16, whole, 3), true);
    track_remove_broken_pieces();
    EXPECT_TRUE(map_get_invalid_park_data());
    EXPECT_EQ(track_test_block(RIDE, STANDARD, 42, AT, 2), nullptr);
    for (int k = 0; k < 7; ++k) {
        const TileElement* e = track_test_block(RIDE, STANDARD, 16, whole, k);
        ASSERT_NE(e, nullptr) << k;
        EXPECT_FALSE(track_element_is_highlighted(e)) << k;
    }
    map_test_expect_well_formed();
}

TEST_F(TrackRepair, BrokenPiecesAllOverTheMapGoAndNothingElse) {
    // Left-over blocks of 2 x 2 turns in several rows and columns (two share a column, two a
    // row), each with a complete 3 x 3 turn eight tiles on: the map must end as if only the
    // complete turns had been built.
    const TrackCursor places[] = {{4 * 32, 4 * 32, AT.z, 0},    {4 * 32, 60 * 32, AT.z, 0},
                                  {120 * 32, 6 * 32, AT.z, 0},  {6 * 32, 120 * 32, AT.z, 0},
                                  {64 * 32, 100 * 32, AT.z, 0}, {100 * 32, 100 * 32, AT.z, 0}};
    // With false this lays only the complete turns, which gives the expected map; with true each
    // place gets its left-over block first.
    const auto build = [&](bool broken) {
        for (const TrackCursor& at : places) {
            if (broken) {
                track_test_put_piece(RIDE, STANDARD, 42, at);
                for (int k : {0, 1, 3})
                    map_remove_element(track_test_block(RIDE, STANDARD, 42, at, k));
            }
            track_test_put_piece(RIDE, STANDARD, 16, TrackCursor{at.x, at.y + 8 * 32, at.z, 0});
        }
    };
    // Copies the elements of each tile into its own vector, x in the outer loop. Tile t in a
    // failure message is therefore x = t / n and y = t % n, with n = MAP_WORLD_SIZE /
    // MAP_TILE_SIZE.
    const auto runs = [] {
        std::vector<std::vector<TileElement>> all;
        for (int x = 0; x < MAP_WORLD_SIZE; x += MAP_TILE_SIZE)
            for (int y = 0; y < MAP_WORLD_SIZE; y += MAP_TILE_SIZE)
                all.push_back(map_test_run(x, y));
        return all;
    };
    build(false);
    const auto expected = runs();
    // The fixture is run again by hand to get an empty map for the second build. The expected runs
    // are copies, so they outlive the reset.
    TearDown();
    SetUp();
    build(true);
    for (const TrackCursor& at : places)
        ASSERT_NE(track_test_block(RIDE, STANDARD, 42, at, 2), nullptr);
    track_remove_broken_pieces();
    EXPECT_TRUE(map_get_invalid_park_data());
    const auto got = runs();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t t = 0; t < got.size(); ++t) {
        // Sizes must match before memcmp, which would otherwise read past the end of a shorter
        // run.
        ASSERT_EQ(got[t].size(), expected[t].size()) << "tile " << t;
        EXPECT_EQ(std::memcmp(got[t].data(), expected[t].data(), got[t].size() * sizeof(TileElement)), 0)
            << "tile " << t;
    }
    map_test_expect_well_formed();
}

TEST_F(TrackRepair, ACleanMapIsLeftAsItWas) {
    track_test_put_piece(RIDE, STANDARD, 16, AT);
    const uint32_t end = g_TileGrid.m_End;
    // A copy of the store up to m_End, so that the comparison below covers each element in use,
    // byte for byte, not just the track.
    const std::vector<TileElement> before(g_TileGrid.m_Store, g_TileGrid.m_Store + end);
    track_remove_broken_pieces();
    EXPECT_FALSE(map_get_invalid_park_data());
    ASSERT_EQ(g_TileGrid.m_End, end);
    EXPECT_EQ(std::memcmp(before.data(), g_TileGrid.m_Store, end * sizeof(TileElement)), 0);
}

TEST_F(TrackRepair, ThousandsOfBrokenPiecesOnATileGoInOnePass) {
    // Left-over third blocks of a turn under a complete straight, on one tile.
    constexpr int BROKEN = 2000;
    for (int i = 0; i < BROKEN; ++i) {
        // Base 15 and clearance 16 (AT.z is 128, so AT.z / 8 is 16): all the left-overs share one
        // height, just below the straight laid at AT.
        TileElement* e = map_test_add(AT.x, AT.y, TILE_ELEMENT_KIND_TRACK, AT.z / 8 - 1, AT.z / 8, 0x0F);
        ASSERT_NE(e, nullptr) << i;
        track_element_set_type(e, 42);
        track_element_set_sequence(e, 2);
        track_element_set_ride(e, RIDE);
    }
    track_test_put_piece(RIDE, STANDARD, 0, AT);
    // The counter is read just before the pass and only the difference is tested, so earlier
    // removals do not matter. The limit of 4 does not grow with BROKEN.
    const uint64_t moves = map_removal_moves();
    track_remove_broken_pieces();
    EXPECT_TRUE(map_get_invalid_park_data());
    EXPECT_EQ(track_elements_at(AT.x, AT.y), 1);
    EXPECT_NE(track_test_block(RIDE, STANDARD, 0, AT, 0), nullptr);
    // One pass: each element that stays moves once at most (one by one, about 2,000,000).
    EXPECT_LE(map_removal_moves() - moves, 4u);
    map_test_expect_well_formed();
}

TEST_F(TrackRepair, StackedTwinsAreReportedAndKept) {
    track_test_put_piece(RIDE, STANDARD, 0, AT);
    // The same piece at the same cursor: both elements agree in tile, height, type, sequence and
    // ride, and neither lacks a block.
    track_test_put_piece(RIDE, STANDARD, 0, AT);
    track_remove_broken_pieces();
    EXPECT_TRUE(map_get_invalid_park_data());
    EXPECT_EQ(track_elements_at(AT.x, AT.y), 2);
}

TEST_F(TrackRepair, MazeTilesAreNeverRemoved) {
    TileElement* maze = map_test_add(AT.x, AT.y, TILE_ELEMENT_KIND_TRACK, AT.z / 8, AT.z / 8 + 4, 0x0F);
    track_element_set_type(maze, TRACK_TYPE_MAZE);
    track_element_set_ride(maze, RIDE);
    track_remove_broken_pieces();
    EXPECT_FALSE(map_get_invalid_park_data());
    EXPECT_EQ(track_elements_at(AT.x, AT.y), 1);
}

struct RecountCase {
    const char* name;
    bool closed;
    // Written to the ride as a byte, so 200 reads as -56 when signed; that is the negative case.
    int stored;
    int expected;
};

// A circuit with two block brakes and one lift end (a plain piece with the lift bit does
// not count), or the same track open after the second brake.
TEST_F(TrackRepair, BlockSectionsAreRecountedButNeverLowered) {
    const RecountCase cases[] = {
        {"closed, raised", true, 0, 3},
        {"closed, larger kept", true, 7, 7},
        {"closed, negative replaced", true, 200, 3},
        {"open, to its end", false, 0, 2},
    };
    for (const RecountCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts on a new map, or its track would be laid over that of the case before.
        game_state_clear();
        SetUp();
        std::vector<int> types = track_test_circuit_types();
        types[6] = TRACK_TYPE_BLOCK_BRAKES;   // after the climb
        types[16] = TRACK_TYPE_BLOCK_BRAKES;  // on the far side
        // Keeps pieces 0 to 15, which cuts off the brake at index 16. The brake at index 6 and the
        // lift end remain, hence 2 instead of 3.
        if (!c.closed)
            types.resize(16);
        track_test_lay(RIDE, types, AT);
        // The climb ends with a lift; a flat lift piece counts nothing.
        TrackCursor climb = AT;
        // Steps over pieces 0 to 4 to reach the entry of piece 5, the type 9 that ends the climb.
        for (int i = 0; i < 5; ++i)
            climb = track_test_advance(STANDARD, types[i], climb);
        track_element_set_lift(track_test_block(RIDE, STANDARD, 9, climb), true);
        TrackCursor flat = climb;
        // Steps on over pieces 5 to 7 to reach piece 8, a plain straight of type 0.
        for (int i = 5; i < 8; ++i)
            flat = track_test_advance(STANDARD, types[i], flat);
        track_element_set_lift(track_test_block(RIDE, STANDARD, 0, flat), true);
        ride().m_NumBlockSections = uint8_t(c.stored);
        rides_recount_block_sections_after_load();
        EXPECT_EQ(ride().m_NumBlockSections, c.expected);
    }
}

TEST_F(TrackRepair, RidesWithoutATrackedStationAreLeftAlone) {
    track_test_lay(RIDE, {0, 216}, AT, true);
    ride().m_NumBlockSections = 200;
    // The tile is packed with x in the low byte and y in the high byte: 64 | 64 << 8 is 0x4040.
    ride().m_StationStarts[0] = uint16_t((AT.x / 32) | (AT.y / 32) << 8);
    rides_recount_block_sections_after_load();
    EXPECT_EQ(ride().m_NumBlockSections, 200) << "the station tile holds no station piece";
    ride().m_StationStarts[0] = RIDE_TILE_NONE;
    rides_recount_block_sections_after_load();
    EXPECT_EQ(ride().m_NumBlockSections, 0) << "no station: the count found is 0";
}

}  // namespace
