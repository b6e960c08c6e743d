/*
 * Checks walking along laid track: finding the piece after or before a given block, finding the
 * origin of the piece a block belongs to, and finding a ride's first track element. Most tests set
 * pieces down from a start cursor, look their blocks up on the map again and compare the walk from
 * one piece with the place where its neighbour is known to be. The fixture gives RIDE a type
 * before each test, and a test that repeats itself for several directions or cases clears the game
 * state and calls SetUp again, so no earlier track can be found. Positions are in world units, 32
 * to a tile.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/rides/ride_map.h"
#include "game/rides/track_check.h"
#include "game/rides/track_nav.h"
#include "tests/game/rides/TrackTestSupport.h"

namespace {

constexpr int RIDE = TRACK_TEST_RIDE;
constexpr int STANDARD = TRACK_SET_STANDARD;
constexpr int FLAT_RIDE = TRACK_SET_FLAT_RIDE;

struct TrackNav : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        // Type 0 is a tracked type that reads the standard piece tables, which is why the tests
        // can look its pieces up with STANDARD.
        track_test_add_ride(RIDE, 0);
    }
};

// Block 0 and the last block of each piece of a laid track, in order.
struct LaidPiece {
    // Null when block 0 is not on the map, so a test can assert on it before walking from it.
    TileElement* first;
    TileElement* last;
    // The cursor the piece was laid from: the tile, height and direction at its entry, not those
    // of its last block.
    TrackCursor at;
};

// Repeats the cursor steps of an earlier lay, so types and c must be the ones that lay was given.
// A piece that is not found still takes its place in the list, with a null first, so index i is
// the piece of types[i].
std::vector<LaidPiece> find_laid(int ride, const std::vector<int>& types, TrackCursor c) {
    const int set = track_ride_table_set(ride);
    std::vector<LaidPiece> out;
    for (int type : types) {
        // The station bookkeeping may have turned a station piece into another station type.
        TileElement* first = track_test_block(ride, set, type, c);
        // The block count below must belong to the type that is really on the map. With block 0
        // missing there is nothing to read, and the listed type stands in.
        const int actual = first ? track_element_get_type(first) : type;
        // Blocks are numbered from 0, so a piece of seven blocks has its last one at index 6.
        out.push_back({first, track_test_block(ride, set, actual, c, track_piece_block_count(set, actual) - 1), c});
        c = track_test_advance(set, type, c);
    }
    return out;
}

TEST_F(TrackNav, FourOneTileTurnsCloseACircuit) {
    const TrackCursor start{64 * 32, 64 * 32, TRACK_TEST_GROUND, 0};
    // Laying returns the cursor after the last piece. Getting the start back, direction included,
    // is what makes this a closed circuit.
    EXPECT_EQ(track_test_lay(RIDE, {50, 50, 50, 50}, start), start);
    const std::vector<LaidPiece> laid = find_laid(RIDE, {50, 50, 50, 50}, start);
    for (size_t i = 0; i < laid.size(); ++i) {
        ASSERT_NE(laid[i].first, nullptr);
        // The index wraps round, so the last turn must lead to the first one.
        const LaidPiece& next = laid[(i + 1) % laid.size()];
        TrackNext n;
        ASSERT_TRUE(track_block_get_next(laid[i].at.x, laid[i].at.y, laid[i].first, &n)) << i;
        EXPECT_EQ(n.m_Element, next.first);
        EXPECT_EQ(n.m_X, next.at.x);
        EXPECT_EQ(n.m_Y, next.at.y);
        EXPECT_EQ(n.m_Z, TRACK_TEST_GROUND);
        EXPECT_EQ(n.m_Direction, next.at.dir);
        TrackPrevious p;
        ASSERT_TRUE(track_block_get_previous(next.at.x, next.at.y, next.first, &p));
        // Walking back arrives at the end of the piece before, so m_Element is its last block,
        // while the origin fields give the tile it was laid from.
        EXPECT_EQ(p.m_Element, laid[i].last);
        EXPECT_EQ(p.m_OriginX, laid[i].at.x);
        EXPECT_EQ(p.m_OriginY, laid[i].at.y);
        EXPECT_EQ(p.m_Direction, laid[i].at.dir);
        // The back direction points out of the entry, opposite to the direction of travel: a piece
        // heading 1 is left backwards through (1 + 2) & 3 = 3.
        EXPECT_EQ(p.m_BackDirection, (next.at.dir + 2) & 3);
    }
}

// The turn-backs end on the row beside the one they start on, heading back: a circuit of a
// turn-back up and one down, in every direction, walks round forwards and backwards, the
// piece after each turn-back finding it as its previous.
TEST_F(TrackNav, ACircuitThroughTheTurnBacksWalksBothWays) {
    // Each leg between the turn-backs is three tiles long (1, 1, 0 and then 0, 0, 0); legs of
    // unequal length would not bring the track back to its start.
    const std::vector<int> types = {1, 1, 0, 197, 0, 0, 0, 198};
    for (int dir = 0; dir < 4; ++dir) {
        SCOPED_TRACE(dir);
        // Without a cleared state the circuit of the direction before would still lie around the
        // same start tile. SetUp must follow, because clearing also takes the ride away.
        game_state_clear();
        SetUp();
        const TrackCursor start{64 * 32, 64 * 32, TRACK_TEST_GROUND, dir};
        ASSERT_EQ(track_test_lay(RIDE, types, start, true), start);
        const std::vector<LaidPiece> laid = find_laid(RIDE, types, start);
        const size_t n = laid.size();
        for (size_t i = 0; i < n; ++i) {
            ASSERT_NE(laid[i].first, nullptr) << i;
            ASSERT_NE(laid[i].last, nullptr) << i;
            const LaidPiece& next = laid[(i + 1) % n];
            TrackNext fwd;
            ASSERT_TRUE(track_block_get_next(laid[i].at.x, laid[i].at.y, laid[i].first, &fwd)) << i;
            EXPECT_EQ(fwd.m_Element, next.first) << i;
            TrackPrevious back;
            EXPECT_TRUE(track_block_get_previous(next.at.x, next.at.y, next.first, &back)) << i;
            EXPECT_EQ(back.m_Element, laid[i].last) << i;
            EXPECT_EQ(back.m_OriginX, laid[i].at.x) << i;
            EXPECT_EQ(back.m_OriginY, laid[i].at.y) << i;
            // The height reported is that of block 0, which the table can set apart from the
            // piece's origin height, so the block's own offset is added.
            EXPECT_EQ(back.m_Z, track_test_origin_z(STANDARD, types[i], laid[i].at) +
                                    track_piece_block(STANDARD, types[i], 0)->m_Z)
                << i;
        }
        TrackPosition pos{start.x, start.y, laid[0].first};
        // True is the answer for a circuit that closes, as this one was just shown to do, so it
        // must not be read as a break having been found.
        EXPECT_TRUE(track_circuit_find_break(&pos));
    }
}

// Every start direction; the walk forward from each piece meets the next, the walk back
// from it the piece before, with slopes, turns and stations on the way.
TEST_F(TrackNav, ClosedCircuitWalksBothWaysInEveryDirection) {
    const std::vector<int> types = track_test_circuit_types();
    for (int dir = 0; dir < 4; ++dir) {
        SCOPED_TRACE(dir);
        game_state_clear();
        SetUp();
        const TrackCursor start{64 * 32, 64 * 32, TRACK_TEST_GROUND + 16, dir};
        // The walk below treats the first piece as the successor of the last, which holds only if
        // the lay ends exactly where it began.
        ASSERT_EQ(track_test_lay(RIDE, types, start), start);
        EXPECT_EQ(game_command_pass_mismatches(), 0);
        const std::vector<LaidPiece> laid = find_laid(RIDE, types, start);
        const size_t n = laid.size();
        for (size_t i = 0; i < n; ++i) {
            ASSERT_NE(laid[i].first, nullptr) << i;
            ASSERT_NE(laid[i].last, nullptr) << i;
            const LaidPiece& next = laid[(i + 1) % n];
            TrackNext fwd;
            ASSERT_TRUE(track_block_get_next(laid[i].at.x, laid[i].at.y, laid[i].first, &fwd)) << i;
            EXPECT_EQ(fwd.m_Element, next.first) << i;
            TrackPrevious back;
            ASSERT_TRUE(track_block_get_previous(next.at.x, next.at.y, next.first, &back)) << i;
            EXPECT_EQ(back.m_Element, laid[i].last) << i;
            EXPECT_EQ(back.m_OriginX, laid[i].at.x) << i;
            EXPECT_EQ(back.m_OriginY, laid[i].at.y) << i;
        }
        // From the last block of a many-block piece, too.
        const LaidPiece& turn = laid[7];
        // Entry 7 of the circuit is a turn of type 16, whose last block has index 6. Table offsets
        // are unrotated, so they are turned to the piece's direction before being added to the
        // origin; the walk needs the tile the given block stands on.
        const TrackBlock* b = track_piece_block(STANDARD, 16, 6);
        int dx = 0;
        int dy = 0;
        track_piece_rotate(b->m_X, b->m_Y, turn.at.dir, dx, dy);
        TrackNext fwd;
        ASSERT_TRUE(track_block_get_next(turn.at.x + dx, turn.at.y + dy, turn.last, &fwd));
        EXPECT_EQ(fwd.m_Element, laid[8].first);
    }
}

// At an open end both walks return false but still fill in their result with the place where a
// neighbour would have to be. Code that goes on building from an end relies on those fields.
TEST_F(TrackNav, OpenEndsReportWhereTheNextPieceWouldBegin) {
    const TrackCursor start{64 * 32, 64 * 32, TRACK_TEST_GROUND, 1};
    const TrackCursor end = track_test_lay(RIDE, {0, 6}, start);
    TileElement* slope = track_test_block(RIDE, STANDARD, 6, track_test_advance(STANDARD, 0, start));
    ASSERT_NE(slope, nullptr);
    TrackNext n;
    // Direction 1 adds 32 to y for each tile, so the slope after the one-tile straight stands at
    // start.y + 32.
    EXPECT_FALSE(track_block_get_next(start.x, start.y + 32, slope, &n));
    EXPECT_EQ(n.m_Element, nullptr);
    EXPECT_EQ(n.m_X, end.x);
    EXPECT_EQ(n.m_Y, end.y);
    EXPECT_EQ(n.m_Z, end.z);
    EXPECT_EQ(n.m_Direction, end.dir);
    TrackPrevious p;
    EXPECT_FALSE(track_block_get_previous(start.x, start.y, track_test_block(RIDE, STANDARD, 0, start), &p));
    EXPECT_EQ(p.m_LastX, start.x);
    // The missing piece would end one tile behind the start, at y - 32, and from there the way
    // back is direction 3.
    EXPECT_EQ(p.m_LastY, start.y - 32);
    EXPECT_EQ(p.m_Z, start.z);
    EXPECT_EQ(p.m_BackDirection, 3);
}

TEST_F(TrackNav, FirstCandidateInTileOrderWins) {
    const TrackCursor start{64 * 32, 64 * 32, TRACK_TEST_GROUND, 0};
    // The pieces are put on the map directly, which lets two of them share the next tile at the
    // same height and both fit as the successor.
    track_test_put_piece(RIDE, STANDARD, 0, start);
    const TrackCursor next = track_test_advance(STANDARD, 0, start);
    track_test_put_piece(RIDE, STANDARD, 68, next);  // the alternative flat straight
    track_test_put_piece(RIDE, STANDARD, 0, next);
    TileElement* first = nullptr;
    // The expected answer is read from the map instead of assumed, since the order on the tile
    // need not be the order in which the pieces were put there.
    for (TileElement* e = map_get_first_element_at(next.x, next.y); e && !first; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK)
            first = e;
    TrackNext n;
    ASSERT_TRUE(track_block_get_next(start.x, start.y, track_test_block(RIDE, STANDARD, 0, start), &n));
    EXPECT_EQ(n.m_Element, first);
    // Another ride's piece in front is never the next one.
    track_test_add_ride(RIDE + 1, 0);
    // Every track element on the tile changes its ride, so neither candidate is left for RIDE.
    // Position and type stay the same, which leaves the ride number as the only reason to fail.
    for (TileElement* e = map_get_first_element_at(next.x, next.y); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK)
            track_element_set_ride(e, RIDE + 1);
    EXPECT_FALSE(track_block_get_next(start.x, start.y, track_test_block(RIDE, STANDARD, 0, start), &n));
}

TEST_F(TrackNav, StationTypesWalkLikeStraights) {
    const TrackCursor start{64 * 32, 64 * 32, TRACK_TEST_GROUND, 2};
    track_test_lay(RIDE, {2, 3, 1, 0}, start, true);
    const std::vector<LaidPiece> laid = find_laid(RIDE, {2, 3, 1, 0}, start);
    // The row is open, so the last piece has no successor and the loop stops one short of it. For
    // four pieces that means three joins.
    for (size_t i = 0; i + 1 < laid.size(); ++i) {
        TrackNext n;
        ASSERT_TRUE(track_block_get_next(laid[i].at.x, laid[i].at.y, laid[i].first, &n)) << i;
        EXPECT_EQ(n.m_Element, laid[i + 1].first);
        TrackPrevious p;
        ASSERT_TRUE(track_block_get_previous(laid[i + 1].at.x, laid[i + 1].at.y, laid[i + 1].first, &p)) << i;
        EXPECT_EQ(p.m_Element, laid[i].last);
    }
}

// Type 118 has blocks only in the flat-ride set: a flat-ride type's piece is found and
// walked into, the same elements of a standard ride are no piece.
TEST_F(TrackNav, FlatRideTypesUseTheFlatRideSetEverywhere) {
    // Type 115 is a banked slope in the standard set and a footprint no ride builds in the
    // flat-ride set, which holds no data for it.
    constexpr int STANDARD_ONLY = 115;
    const int flat_type = track_test_find_ride_type(RIDE_TYPE_FLAG_FLAT_RIDE_TRACK, 0);
    // A negative number means that no ride type fits, and it must not be used as a type below.
    ASSERT_GE(flat_type, 0);
    ASSERT_TRUE(track_data_has_piece(STANDARD, STANDARD_ONLY));
    ASSERT_FALSE(track_data_has_piece(FLAT_RIDE, STANDARD_ONLY));
    track_test_add_ride(RIDE, flat_type);
    const TrackCursor start{64 * 32, 64 * 32, TRACK_TEST_GROUND + 32, 0};
    // Both pieces are put down from the standard tables although the ride is now a flat ride. The
    // map then holds track that the ride's own table set has no data for.
    track_test_put_piece(RIDE, STANDARD, 0, start);
    const TrackCursor at = track_test_advance(STANDARD, 0, start);
    track_test_put_piece(RIDE, STANDARD, STANDARD_ONLY, at);
    // The origin lookup takes the height of the block itself, so block 0's offset is added to the
    // height of the cursor.
    const int block_z = at.z + track_piece_block(STANDARD, STANDARD_ONLY, 0)->m_Z;
    TrackNext n;
    EXPECT_FALSE(track_block_get_next(start.x, start.y, track_test_block(RIDE, STANDARD, 0, start), &n));
    TrackOrigin o;
    EXPECT_FALSE(track_piece_get_origin(at.x, at.y, block_z, STANDARD_ONLY, 0, 0, 0, &o));
    // The two step functions part here: this one finds nothing for the flat ride, while the alt
    // one finds the piece now and still does after the ride's type changes below.
    EXPECT_FALSE(track_step_next_piece(start.x, start.y, start.z, 0, RIDE, &n));
    EXPECT_TRUE(track_step_next_piece_alt(start.x, start.y, start.z, 0, RIDE, &n));

    // Only the ride's type changes and the map stays as it is, so the lookups that now succeed do
    // so because of the table set chosen through the type.
    g_GameState.m_Park.m_Rides[RIDE].m_Type = 0;
    EXPECT_TRUE(track_block_get_next(start.x, start.y, track_test_block(RIDE, STANDARD, 0, start), &n));
    EXPECT_TRUE(track_piece_get_origin(at.x, at.y, block_z, STANDARD_ONLY, 0, 0, 0, &o));
    EXPECT_TRUE(track_step_next_piece_alt(start.x, start.y, start.z, 0, RIDE, &n));
}

// One call of the origin lookup: the operation bits and value passed in, then the state every
// block of the piece must show afterwards.
struct OriginCase {
    int flags;
    // Shared by the colour scheme (0x04) and the seat rotation (0x20). The scheme keeps the low
    // two bits, so 6 becomes 2, while a rotation of 9 is stored whole.
    int value;
    bool highlight;
    int colour_scheme;
    bool cable_lift;
    int seat_rotation;
};

TEST_F(TrackNav, GetOriginAppliesItsOperationsToEveryBlock) {
    // The bits combine. 0x2E is 0x02 + 0x04 + 0x08 + 0x20, so with value 5 it highlights, sets
    // scheme 5 & 3 = 1, marks the cable lift and sets rotation 5. In 0x03 both clear and set are
    // asked for, and set wins.
    const OriginCase cases[] = {
        {0x00, 0, false, 0, false, 0}, {0x02, 0, true, 0, false, 0},  {0x03, 0, true, 0, false, 0},
        {0x01, 0, false, 0, false, 0}, {0x04, 6, false, 2, false, 0}, {0x08, 0, false, 0, true, 0},
        {0x20, 9, false, 0, false, 9}, {0x2E, 5, true, 1, true, 5},
    };
    const TrackCursor start{64 * 32, 64 * 32, TRACK_TEST_GROUND, 1};
    for (const OriginCase& c : cases) {
        SCOPED_TRACE(c.flags);
        game_state_clear();
        SetUp();
        track_test_put_piece(RIDE, STANDARD, 16, start);
        TileElement* b0 = track_test_block(RIDE, STANDARD, 16, start, 0);
        TileElement* b4 = track_test_block(RIDE, STANDARD, 16, start, 4);
        ASSERT_NE(b4, nullptr);
        track_element_set_highlighted(b4, c.flags == 0x01);  // clearing shows on a set bit
        // Any block leads to the origin.
        const TrackBlock* blk = track_piece_block(STANDARD, 16, 4);
        int dx = 0;
        int dy = 0;
        track_piece_rotate(blk->m_X, blk->m_Y, 1, dx, dy);
        TrackOrigin o;
        // Element heights count in units of 8, hence the factor. The lookup starts from block 4's
        // tile and height but must report the origin of block 0.
        ASSERT_TRUE(track_piece_get_origin(start.x + dx, start.y + dy, tile_element_get_base(b4) * 8, 16, 1, c.flags,
                                           c.value, &o));
        EXPECT_EQ(o.m_X, start.x);
        EXPECT_EQ(o.m_Y, start.y);
        EXPECT_EQ(o.m_Z, start.z);
        EXPECT_EQ(o.m_Element, b0);
        for (int k = 0; k < 7; ++k) {
            const TileElement* e = track_test_block(RIDE, STANDARD, 16, start, k);
            EXPECT_EQ(track_element_is_highlighted(e), c.highlight) << k;
            EXPECT_EQ(track_element_get_colour_scheme(e), c.colour_scheme) << k;
            EXPECT_EQ(track_element_is_cable_lift_run(e), c.cable_lift) << k;
            EXPECT_EQ(track_element_get_seat_rotation(e), c.seat_rotation) << k;
        }
    }
}

TEST_F(TrackNav, GetOriginFailsAtAMissingBlockAfterChangingThoseBefore) {
    const TrackCursor start{64 * 32, 64 * 32, TRACK_TEST_GROUND, 3};
    // The last argument leaves block 3 out, so the piece has a hole between blocks 2 and 4.
    track_test_put_piece(RIDE, STANDARD, 16, start, 3);
    TrackOrigin o;
    // The operation is applied while the blocks are being visited, and nothing is rolled back:
    // blocks 0 to 2 stay highlighted after the failure, and 4 to 6 are never reached.
    EXPECT_FALSE(track_piece_get_origin(start.x, start.y, start.z, 16, 3, TRACK_ORIGIN_SET_HIGHLIGHT, 0, &o));
    for (int k = 0; k < 7; ++k) {
        if (k == 3)
            continue;
        EXPECT_EQ(track_element_is_highlighted(track_test_block(RIDE, STANDARD, 16, start, k)), k < 3) << k;
    }
    // Wrong type or direction: nothing found.
    EXPECT_FALSE(track_piece_get_origin(start.x, start.y, start.z, 17, 3, 0, 0, &o));
    EXPECT_FALSE(track_piece_get_origin(start.x, start.y, start.z, 16, 0, 0, 0, &o));
}

// x in the outer loop, y in the inner one; a station's front end first, else any piece.
TEST_F(TrackNav, FirstTrackElementIsAStationFrontEndInColumnOrder) {
    // Takes tile numbers and turns them into world units.
    auto put = [](int type, int tx, int ty) { track_test_put_piece(RIDE, STANDARD, type, {tx * 32, ty * 32, 112, 0}); };
    put(0, 40, 50);
    put(TRACK_TYPE_STATION_MIDDLE, 41, 50);
    put(TRACK_TYPE_STATION_FRONT, 46, 5);
    put(TRACK_TYPE_STATION_FRONT, 45, 60);
    int32_t x = 0;
    int32_t y = 0;
    TileElement* e = nullptr;
    ASSERT_TRUE(ride_find_first_track_element(RIDE, &x, &y, &e));
    // Column 45 comes before column 46 although its y is larger (60 against 5). The plain pieces
    // in columns 40 and 41 come earlier still but give way to a station front.
    EXPECT_EQ(x, 45 * 32);
    EXPECT_EQ(y, 60 * 32);
    map_remove_element(e);
    ASSERT_TRUE(ride_find_first_track_element(RIDE, &x, &y, &e));
    EXPECT_EQ(x, 46 * 32);
    map_remove_element(e);
    ASSERT_TRUE(ride_find_first_track_element(RIDE, &x, &y, &e));
    // With both fronts gone any piece will do, and column 40 is met first. The station middle in
    // column 41 gets no preference.
    EXPECT_EQ(x, 40 * 32);
    EXPECT_EQ(track_element_get_type(e), 0);
    EXPECT_FALSE(ride_find_first_track_element(RIDE + 1, &x, &y, &e));
    // A failed search also resets the element pointer, which still held the piece found before.
    EXPECT_EQ(e, nullptr);
}

TEST(TrackNavGeometry, QuadrantsTurnEachHalfAndStepsFollowTheDirections) {
    // Each half of the byte turns on its own within four bits. In 0x18 the low 8 wraps round to 1
    // and the high 1 becomes 2, giving 0x21; in 0xCF a turn by 3 leaves F alone and makes C into
    // 6.
    EXPECT_EQ(track_quadrants_rotate(0x12, 0), 0x12);
    EXPECT_EQ(track_quadrants_rotate(0x12, 1), 0x24);
    EXPECT_EQ(track_quadrants_rotate(0x18, 1), 0x21);
    EXPECT_EQ(track_quadrants_rotate(0xCF, 3), 0x6F);
    EXPECT_EQ(track_direction_reverse(1), 3);
    // Only the low two bits are reversed and bit 2 is kept, so 5 turns into 7 and not into 3.
    EXPECT_EQ(track_direction_reverse(5), 7);
    // Entries from 4 up are diagonal and move along both axes at once.
    EXPECT_EQ(DIRECTION_STEP[6].m_X, 32);
    EXPECT_EQ(DIRECTION_STEP[6].m_Y, -32);
}

}  // namespace
