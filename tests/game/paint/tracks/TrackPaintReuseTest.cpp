#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "game/paint/tracks/ride_type_paint_guard.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "tests/game/paint/tracks/TrackPaintFixture.h"

namespace {

// Painter ID adds image ID: what a table entry resolved to shows in the log.
template <int ID>
void mark(const TileElement*, int32_t, int32_t height, int32_t) {
    paint_add_sprite(uint32_t(ID), height, 0, 0, 1, 1, 1);
}
template <int BASE, size_t... I>
constexpr std::array<TrackPainter, sizeof...(I)> marks(std::index_sequence<I...>) {
    return {&mark<BASE + int(I)>...};
}
template <int BASE, size_t N>
constexpr std::array<TrackPainter, N> marks() {
    return marks<BASE>(std::make_index_sequence<N>{});
}

constexpr auto ONE = marks<100, 4>();
constexpr auto FOUR = marks<200, 16>();   // 4 tiles: 200 + 4d + s
constexpr auto SEVEN = marks<300, 28>();  // 7 tiles: 300 + 7d + s
constexpr auto FOURTEEN = marks<400, 56>();
constexpr auto RING8 = marks<500, 16>();
constexpr auto DIRECT = marks<600, 4>();
// Own directions 0 and 1; 2 and 3 from directions 0 and 1 with the tiles reversed.
constexpr TrackPainter HALF[] = {
    &mark<700>, &mark<701>, &mark<702>, &mark<703>, &mark<710>, &mark<711>, &mark<712>, &mark<713>,
};

// A piece with a tunnel on side 0 and a box 32 long in x.
constexpr TrackPaintOp SOURCE_D0[] = {
    track_op_box(TRACK_COLOUR_T, 0x800, 0, {0, 6}, {32, 20, 2}, {0, 6, 0}),
    track_op_metal(4, 3),
    track_op_tunnel(0, 6, -8),
    track_op_general(32),
};
constexpr TrackPainter SOURCE[4] = {track_paint_ops<SOURCE_D0>, nullptr, nullptr, nullptr};

constexpr TrackPaintRow ROWS[] = {
    track_row(0, ONE),
    track_row(1, 4, FOUR),
    track_row_reuse(2, 1, 1, TRACK_MAP_M4),
    track_row(3, 7, SEVEN),
    track_row_reuse(4, 3, 3, TRACK_MAP_M7),
    track_row(5, 14, FOURTEEN),
    track_row_reuse(6, 5, 2, TRACK_MAP_M14),
    track_row_ring(7, 8, RING8),
    track_row_reuse(8, 7, 0, TRACK_MAP_M8),
    track_row_direct(9, 2, DIRECT),
    track_row_direct_reuse(10, 9, 2),
    track_row_with_source(11, 4, 0x3, HALF, 11, 2, track_map_reversed(4)),
    track_row(12, SOURCE),
    track_row_reuse(13, 12, 1),
    track_row_nothing(20),
};
using Expansion = TrackPaintExpansion<ROWS>;
// The same rows as a std::array (rows joined at compile time) expand alike.
constexpr std::array<TrackPaintRow, std::size(ROWS)> ARRAY_ROWS = std::to_array(ROWS);
using ArrayExpansion = TrackPaintExpansion<ARRAY_ROWS>;

constexpr int TEST_TYPE = 90;

class TrackPaintReuse : public TrackPaintFixture {
protected:
    void SetUp() override {
        TrackPaintFixture::SetUp();
        SetRideType(TEST_TYPE);
        m_Element = Track(0);
    }
    // The image the entry of (type, d, s) adds, through the real dispatch.
    int Mark(int type, int d, int s) {
        track_element_set_type(m_Element, type);
        track_element_set_direction(m_Element, d);
        track_element_set_sequence(m_Element, s);
        Paint(m_Element);
        const std::vector<uint32_t> images = m_Log.Images();
        return images.size() == 1 ? int(images[0]) : -int(images.size());
    }

    RideTypePaintRowGuard m_Row{TEST_TYPE, &Expansion::DECLARATION};
    TileElement* m_Element = nullptr;
};

}  // namespace

TEST_F(TrackPaintReuse, OwnEntriesByDirectionAndTile) {
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(Mark(0, d, 0), 100 + d);
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(Mark(1, d, s), 200 + 4 * d + s);
    }
}

TEST_F(TrackPaintReuse, MapsShiftsAndRings) {
    constexpr uint8_t M4[] = {3, 1, 2, 0};
    constexpr uint8_t M7[] = {6, 4, 5, 3, 1, 2, 0};
    constexpr uint8_t M14[] = {13, 11, 12, 10, 8, 9, 7, 6, 4, 5, 3, 1, 2, 0};
    for (int d = 0; d < 4; ++d) {
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(Mark(2, d, s), 200 + 4 * ((d + 1) & 3) + M4[s]) << d << " " << s;
        for (int s = 0; s < 7; ++s)
            EXPECT_EQ(Mark(4, d, s), 300 + 7 * ((d + 3) & 3) + M7[s]) << d << " " << s;
        for (int s = 0; s < 14; ++s)
            EXPECT_EQ(Mark(6, d, s), 400 + 14 * ((d + 2) & 3) + M14[s]) << d << " " << s;
        // The ring: the second half of direction d is the first half of d + 1.
        for (int s = 0; s < 8; ++s)
            EXPECT_EQ(Mark(7, d, s), 500 + (4 * d + s) % 16) << d << " " << s;
        // Direct painters are called for every tile.
        EXPECT_EQ(Mark(9, d, 0), 600 + d);
        EXPECT_EQ(Mark(9, d, 1), 600 + d);
        EXPECT_EQ(Mark(10, d, 1), 600 + ((d + 2) & 3));
        // Directions 2 and 3 from 0 and 1 with the tiles reversed.
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(Mark(11, d, s), 700 + 10 * (d & 1) + (d < 2 ? s : 3 - s)) << d << " " << s;
    }
    // Ring of direction 3: tiles 4-7 wrap to direction 0's first half.
    EXPECT_EQ(Mark(7, 3, 4), 500);
    EXPECT_EQ(Mark(7, 3, 7), 503);
    // A reuse of a ring through m8.
    EXPECT_EQ(Mark(8, 1, 0), 500 + (4 * 1 + 7) % 16);
}

TEST_F(TrackPaintReuse, AReusedEntryPaintsItsSourcesLog) {
    // Type 13 in direction 3 is type 12 in direction 0: the same calls, the tunnel on
    // the source's side and the box unturned.
    track_element_set_type(m_Element, 12);
    Paint(m_Element);
    const std::string source = m_Log.Text();
    EXPECT_TRUE(m_Log.Matches("box T|0x800 l32,20,2 b0,6,0 | metal s4 t3 | tunnel 0 -8 t6 | gen +32")) << source;
    track_element_set_type(m_Element, 13);
    track_element_set_direction(m_Element, 3);
    Paint(m_Element);
    EXPECT_EQ(m_Log.Text(), source);
}

TEST_F(TrackPaintReuse, TheExpandedTables) {
    const TrackPaintElementTable& t = Expansion::TABLE;
    EXPECT_EQ(t.m_Count, 21u);
    // Undeclared and nothing types share the empty quad.
    EXPECT_EQ(t.m_Quads[15], &g_TrackPaintNothingQuad);
    EXPECT_EQ(t.m_Quads[20], &g_TrackPaintNothingQuad);
    // Every row of two tiles or more has tables (four, one per direction) of exactly its tile
    // count; a one-tile row has none: its quad holds its painters.
    const auto& seq = Expansion::SEQUENCES;
    constexpr int TILES[] = {4, 4, 7, 7, 14, 14, 8, 8, 2, 2, 4};
    ASSERT_EQ(seq.m_Tiles.size(), 4u * std::size(TILES));
    for (size_t i = 0; i < seq.m_Tiles.size(); ++i)
        EXPECT_EQ(seq.m_Tiles[i], TILES[i / 4]) << i;
    for (int type : {0, 12, 13})
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(t.m_Quads[type]->m_Painters[d],
                      track_paint_detail::resolve(ROWS, std::size(ROWS), type, d, 0).m_Painter)
                << type;
    // Past the tile count a type paints nothing, a direct one too; a one-tile type has no
    // sequence, so its nibble changes nothing.
    EXPECT_EQ(Mark(1, 0, 4), 0);
    EXPECT_EQ(Mark(7, 2, 8), 0);
    EXPECT_EQ(Mark(0, 1, 1), Mark(0, 1, 0));
    EXPECT_EQ(Mark(0, 1, 15), 101);
    EXPECT_EQ(Mark(9, 1, 2), 0);
    EXPECT_EQ(Mark(30, 0, 0), 0);
}

namespace {

constexpr auto WHOLE = marks<800, 4>();
constexpr TrackPaintRow WHOLE_ROWS[] = {track_row_whole(5, WHOLE)};
using WholeExpansion = TrackPaintExpansion<WHOLE_ROWS>;

}  // namespace

TEST_F(TrackPaintReuse, AWholeRowsPainterRunsWhateverByteFiveHolds) {
    RideTypePaintRowGuard whole(85, &WholeExpansion::DECLARATION);
    SetRideType(85);
    for (int d = 0; d < 4; ++d)
        for (int s : {0, 1, 9, 15}) {
            SCOPED_TRACE(s);
            EXPECT_EQ(Mark(5, d, s), 800 + d);
        }
    EXPECT_EQ(Mark(4, 0, 0), 0);
    EXPECT_EQ(WholeExpansion::TABLE.m_Count, 6u);
}

TEST_F(TrackPaintReuse, RowsInAStdArrayExpandAlike) {
    EXPECT_EQ(ArrayExpansion::DECLARATION.m_RowCount, Expansion::DECLARATION.m_RowCount);
    EXPECT_EQ(ArrayExpansion::TABLE.m_Count, Expansion::TABLE.m_Count);
    RideTypePaintRowGuard guard(TEST_TYPE, &ArrayExpansion::DECLARATION);
    EXPECT_EQ(Mark(2, 1, 0), 200 + 4 * 2 + 3);
    EXPECT_EQ(Mark(8, 3, 5), Mark(7, 3, 1));
    EXPECT_EQ(Mark(10, 0, 1), 602);
}

namespace {

constexpr TrackPaintRow SHARED_ROWS[] = {track_row(1, 4, FOUR), track_row_shared(3, 1)};
using SharedExpansion = TrackPaintExpansion<SHARED_ROWS>;

}  // namespace

// A shared row is its source's quad itself: the same painters, no dispatchers of its own.
TEST_F(TrackPaintReuse, ASharedRowIsItsSourcesQuad) {
    RideTypePaintRowGuard shared(85, &SharedExpansion::DECLARATION);
    SetRideType(85);
    const TrackPaintElementTable& t = SharedExpansion::TABLE;
    ASSERT_EQ(t.m_Count, 4u);
    EXPECT_EQ(t.m_Quads[3], t.m_Quads[1]);
    EXPECT_EQ(t.m_Quads[2], &g_TrackPaintNothingQuad);
    EXPECT_EQ(SharedExpansion::SEQUENCES.m_Tiles.size(), 4u);
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(Mark(3, d, 2), 200 + 4 * d + 2);
        EXPECT_EQ(Mark(3, d, 4), 0);
    }
}

namespace {

// Gentle up (4) and the large right turn (17) with their own painters, the gentle down (10) with
// a row of its own: with their reverses the turn's left hand (16) comes as the turn turned, and
// 10 keeps its row.
constexpr TrackPaintRow OWN_ROWS[] = {track_row(4, ONE), track_row(17, SEVEN), track_row(10, DIRECT)};
constexpr auto WITH_REVERSES = track_rows_with_reverses<OWN_ROWS>();
using ReversesExpansion = TrackPaintExpansion<WITH_REVERSES>;

}  // namespace

TEST_F(TrackPaintReuse, RowsTakeTheirTilesFromThePaintersAndTheirReversesFromTheTypes) {
    static_assert(OWN_ROWS[1].m_Tiles == 7 && OWN_ROWS[0].m_Tiles == 1);
    ASSERT_EQ(WITH_REVERSES.size(), 4u);
    const TrackPaintRow& added = WITH_REVERSES[3];
    EXPECT_EQ(added.m_Type, 16);
    EXPECT_EQ(added.m_Source, 17);
    EXPECT_EQ(added.m_Shift, TRACK_TYPE_FACTS[16].m_ReverseShift);
    RideTypePaintRowGuard guard(85, &ReversesExpansion::DECLARATION);
    SetRideType(85);
    EXPECT_EQ(Mark(10, 1, 0), 601);
    // Tile s of 16 in direction d is tile m7[s] of 17 in direction d + 1.
    EXPECT_EQ(Mark(16, 0, 0), 300 + 7 * 1 + TRACK_MAP_M7.m_Tiles[0]);
    EXPECT_EQ(Mark(16, 3, 6), 300 + 7 * 0 + TRACK_MAP_M7.m_Tiles[6]);
}
