/*
 * Checks ride type 9 piece by piece against the paint calls the log records. A case goes through
 * Piece, which sets the tile's one track element, paints it and returns the log's text; the
 * expected strings spell out those calls, with heights relative to the element. Where the log
 * can't show who hangs on whom, the test paints the whole tile and follows the chain of paint
 * structs. Pieces that repeat another piece turned round are compared with that source instead of
 * being spelled out again.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/paint/paint_session.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/Rt9Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt9 : public TrackElementFixture {
protected:
    Rt9() : TrackElementFixture(9) {}

    // Element lays new track at LAND + 4 steps of 8 units. With LAND at 8 that is 96, while the
    // land itself lies at 64, so a height taken from the track can't be mistaken for one left by
    // the land.
    uint16_t Height() const { return uint16_t((LAND + 4) * 8); }
};

// The two prefixes tell apart how a sprite is coloured: track and lift sprites are expected under
// T, the station's walls, roof edges and end posts under S. The station slab goes under neither
// and is spelled with "3" where it is checked.
std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

// With false as the last argument, the census objects to what goes beyond the expectation but
// accepts what is still absent.
TEST_F(Rt9, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt9_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt9, 9, (TrackPaintSweepOptions{}))

TEST_F(Rt9, FlatTrackLeavesItsSideSegmentsFree) {
    // Directions 0 and 2 share this text, and 1 and 3 the next one. The sprite's offset and
    // lengths swap x for y, and the blocked segments go from 4, 6, 7 to 4, 5, 8.
    const std::string along_x = "spr " + T(0x6FA8) +
                                " z+0 o0,6 l32,20,2 | wood t0 s0 z+0 cS | block 4,6,7 | seg 0,1,2,3,5,8 z+0 slope32 | "
                                "tunnel 0 +0 t0 | gen +32";
    const std::string along_y = "spr " + T(0x6FA9) +
                                " z+0 o6,0 l20,32,2 | wood t1 s0 z+0 cS | block 4,5,8 | seg 0,1,2,3,6,7 z+0 slope32 | "
                                "tunnel 1 +0 t0 | gen +32";
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE("d" + std::to_string(d));
        Piece(0, d);
        EXPECT_TRUE(m_Log.Matches(d & 1 ? along_y : along_x)) << m_Log.Text();
        // The lift changes nothing.
        EXPECT_EQ(Piece(0, d, 0, true), Piece(0, d));
    }
    // The support heights are those of the latest paint, and the loop ended on direction 3.
    // Painting direction 2 again brings back the segments of along_x, which the lists below are
    // taken from.
    Piece(0, 2);
    for (int s : {0, 1, 2, 3, 5, 8}) {
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, Height()) << s;
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Slope, PAINT_SUPPORT_SLOPE_FLAT) << s;
    }
    // A blocked segment reads 0xFFFF instead of a height, so nothing of the track's own height may
    // show here.
    for (int s : {4, 6, 7})
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, 0xFFFF) << s;
    // The general height is the top of the piece: 96 + 32 = 128, the "gen +32" of the log.
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, Height() + 32);
}

TEST_F(Rt9, StationsBesideTheEntranceOrExitOrElsewhere) {
    // Along x the entrance side faces y - 1 (rotation 0).
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    // Type 3 paints the slab as a box and the track as its child, and all nine segments are
    // blocked, unlike plain flat track, which leaves six free. The tunnel is type 6 here, not 0.
    Piece(3, 0);
    EXPECT_TRUE(m_Log.Matches(
        "station-images ride3 f0 | box " + track_image("3", 0x57C3) + " z-2 o0,0 l32,28,2 b0,2,2 | child " + T(0x6FA8) +
        " z+0 o0,6 l32,20,2 b0,0,0 | wood t0 s0 z+0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | spr " + S(0x5781) +
        " z+5 o0,0 l32,8,2 | station-wall z+5 side0 o5 | spr " + S(0x5781) + " z+5 o0,24 l32,8,2 | spr " + S(0x5789) +
        " z+7 o0,31 l32,1,8 | station-roof z+7 v3 o7 | gen +32"))
        << m_Log.Text();
    // Along y (direction 1) it faces x - 1; elsewhere the wall without opening and the next image.
    SetStation(0, Key(COL - 1, ROW), RIDE_TILE_NONE);
    Piece(3, 1);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + track_image("3", 0x57C4) +
                              " z-2 o0,0 l28,32,2 b2,0,2 | child " + T(0x6FA9) +
                              " o6,0 l20,32,2 | wood t1 s0 | block | tunnel 1 +0 t6 | spr " + S(0x5782) +
                              " z+5 o0,0 l8,32,2 | station-wall z+5 side1 o5 | spr " + S(0x5782) + " o24,0 | spr " +
                              S(0x578A) + " z+7 o31,0 l1,32,8 | station-roof z+7 v2 o7 | gen +32"))
        << m_Log.Text();
    // With neither an entrance nor an exit at the station, the near wall changes from 0x5782 to
    // 0x5784 and a station-next call comes before it. The far wall stays 0x5782.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    Piece(3, 1);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | station-next | spr " + S(0x5784) +
                              " | station-wall | spr " + S(0x5782) + " | ..."))
        << m_Log.Text();
    // The signal moves type 1's walls two on in direction 0 (and 3), not in 1 and 2.
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    TileElement* e = Set(1, 0);
    // Set clears the signal, so it has to be switched on after Set and the element painted
    // directly. Going through Piece would call Set again and lose it.
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | spr " + S(0x579D) +
                              " | station-wall | spr " + S(0x579D) + " | ..."))
        << m_Log.Text();
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // The same element is painted again without Set, so the signal is still on and the missing
    // entrance is the one difference from the paint before.
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | station-next | spr " + S(0x5795) +
                              " | station-wall | spr " + S(0x579D) + " | ..."))
        << m_Log.Text();
    e = Set(1, 2);
    track_element_set_station_signal(e, true);
    // Direction 2 with the signal on gives 0x5783 and 0x5781, the same walls that type 2 shows
    // below without a signal.
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | station-next | spr " + S(0x5783) +
                              " | station-wall | spr " + S(0x5781) + " | ..."))
        << m_Log.Text();
    // Without the land painted first: no roof edge, no roof, but the end post; the lift changes nothing.
    m_LandPainted = false;
    // The text is kept because the next Piece starts the log afresh; the lifted paint is then
    // compared with it as a whole.
    const std::string end_post = Piece(2, 0);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | station-next | spr " + S(0x5783) +
                              " | station-wall | spr " + S(0x5781) + " | spr " + S(0x578D) +
                              " z+7 o31,0 l1,8,8 | gen +32"))
        << m_Log.Text();
    EXPECT_EQ(Piece(2, 0, 0, true), end_post);
}

TEST_F(Rt9, StationTrackIsChainedToItsSlab) {
    Set(2, 1);
    PaintTile();
    const PaintStruct* slab = nullptr;
    // The mask keeps the low 19 bits, the image index, and drops the colour bits above them.
    // 0x57C4 is the slab along y, which direction 1 uses.
    for (const PaintStruct* p : Structs())
        if ((p->m_Image & 0x7FFFF) == 0x57C4)
            slab = p;
    ASSERT_NE(slab, nullptr);
    const auto chain = Chain(slab);
    // The chain starts with the slab itself, so entry 1 is its first child. More children are
    // allowed, but the track must come first among them.
    ASSERT_GE(chain.size(), 2u);
    EXPECT_EQ(chain[1]->m_Image & 0x7FFFF, 0x6FA9u);
}

TEST_F(Rt9, TypesWithoutPaintersAndTilesPastAPiece) {
    // These are the gaps between the painted types 0-15, 42-43, 46-51 and 62-65, carried on to
    // 255. That makes 228 of the 256 values a byte can hold, the other 28 being the painted ones.
    std::vector<int> nothing;
    for (int type = 16; type <= 41; ++type)
        nothing.push_back(type);
    for (int type : {44, 45})
        nothing.push_back(type);
    for (int type = 52; type <= 61; ++type)
        nothing.push_back(type);
    // The table ends at 65.
    for (int type = 66; type <= 255; ++type)
        nothing.push_back(type);
    for (int type : nothing)
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d));
            // The lift is set so that a lift image can't slip in for a type without a painter. The
            // general height must also stay at the land's 64, since an empty log alone wouldn't
            // show a changed support.
            EXPECT_EQ(Piece(type, d, 0, true), "");
            EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, uint16_t(LAND * 8));
        }
}

TEST_F(Rt9, SlopesOnWoodenSupportsWithTheirSpecialPieces) {
    const std::string all = " | block 0,1,2,3,4,5,6,7,8 | ";
    // The tunnel offset tells which end of the piece is at the tile's edge: type 4 in direction 0
    // has its tunnel at -8, and type 10 in direction 0, which is type 4 in direction 2, has it at
    // +8. The lift cases swap the image and leave supports, tunnel and general height as they are:
    // 0x6FAA becomes 0x6FD2 while "s9", "-8" and "gen +56" stay.
    struct Case {
        int type, d;
        bool lift;
        std::string expected;
    } cases[] = {
        {4, 0, false,
         "box " + T(0x6FAA) + " z+0 o0,2 l32,25,2 b0,3,0 | wood t0 s9 z+0 cS | tunnel 0 -8 t1" + all + "gen +56"},
        {4, 0, true, "box " + T(0x6FD2) + " o0,2 | wood t0 s9 | tunnel 0 -8 t1" + all + "gen +56"},
        // Type 10 is type 4 run the other way: direction 0 by type 4's direction 2.
        {10, 0, false,
         "box " + T(0x6FAE) + " o0,2 l32,25,2 b0,3,0 | anchor | wood t0 s11 | tunnel 0 +8 t2" + all + "gen +56"},
        {4, 3, false, "box " + T(0x6FB8) + " o2,0 l25,32,2 b3,0,0 | wood t1 s12 | tunnel 1 -8 t1" + all + "gen +56"},
        {5, 1, false,
         "box " + T(0x6FB7) + " o6,0 l24,2,94 b4,28,-16 | anchor | wood t1 s22 | tunnel 1 +56 t2" + all + "gen +104"},
        {5, 2, true,
         "box " + T(0x6FD7) + " o0,6 l2,24,94 b28,4,-16 | anchor | wood t0 s23 | tunnel 0 +56 t2" + all + "gen +104"},
        {6, 1, false, "box " + T(0x6FBA) + " | anchor | wood t1 s2 | tunnel 1 +0 t2" + all + "gen +48"},
        // Two layers: the anchor is the first sprite.
        {7, 1, false,
         "box " + T(0x6FC4) + " o6,0 l24,2,44 b4,28,2 | anchor | box " + T(0x6FBB) +
             " o6,0 l2,32,44 b4,0,0 | wood t1 s14 | tunnel 1 +24 t2" + all + "gen +72"},
        {8, 2, true,
         "box " + T(0x6FEB) + " o0,6 l2,24,44 b28,4,2 | anchor | box " + T(0x6FDB) +
             " o0,6 l32,2,44 b0,4,0 | wood t0 s19 | tunnel 0 +24 t2" + all + "gen +72"},
        {9, 1, false, "box " + T(0x6FC0) + " | anchor | wood t1 s6 | tunnel 1 +8 t12" + all + "gen +40"},
        {12, 3, false, "box " + T(0x6FC0) + " | anchor | wood t1 s6 | tunnel 1 +8 t12" + all + "gen +40"},
        {62, 2, false,
         "box " + T(0x6FC8) + " | anchor | box " + T(0x6FCB) + " | wood t0 s31 | tunnel 0 +24 t2" + all + "gen +64"},
        // Type 63 pushes tunnel type 0 where 7, 8 and 62 push type 2.
        {63, 1, false,
         "box " + T(0x6FCD) + " | anchor | box " + T(0x6FD0) + " | wood t1 s34 | tunnel 1 +24 t0" + all + "gen +72"},
        {63, 2, true,
         "box " + T(0x6FF6) + " | anchor | box " + T(0x6FF9) + " | wood t0 s35 | tunnel 0 +24 t0" + all + "gen +72"},
        {65, 0, false,
         "box " + T(0x6FC8) + " | anchor | box " + T(0x6FCB) + " | wood t0 s31 | tunnel 0 +24 t2" + all + "gen +64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.lift ? " lift" : ""));
        Piece(c.type, c.d, 0, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // Each source lies half a turn away: type 13 in direction 1 draws type 8 in direction 3, and
    // type 15 in direction 3 draws type 6 in (3 + 2) & 3 = 1. ExpectReuses paints without the
    // lift, so the lifted forms aren't compared here.
    const Reuse reuses[] = {{11, 0, 0, 5, 2, 0}, {13, 1, 0, 8, 3, 0},  {14, 2, 0, 7, 0, 0},
                            {15, 3, 0, 6, 1, 0}, {64, 0, 0, 63, 2, 0}, {65, 1, 0, 62, 3, 0}};
    ExpectReuses(reuses);
}

TEST_F(Rt9, SpecialPieceHangsOnTheFirstSprite) {
    // Type 7 in direction 1: the support's special piece is the first sprite's child, not the second's.
    Set(7, 1);
    PaintTile();
    const PaintStruct* first = nullptr;
    // 0x6FC4 is the first of the two boxes this piece paints, 0x6FBB the second, as the slope case
    // for type 7 spells out.
    for (const PaintStruct* p : Structs())
        if ((p->m_Image & 0x7FFFF) == 0x6FC4)
            first = p;
    ASSERT_NE(first, nullptr);
    const auto chain = Chain(first);
    // Exactly two: the sprite and one child. A second child would mean that something besides the
    // special piece was hung here.
    ASSERT_EQ(chain.size(), 2u);
    const uint32_t hung = chain[1]->m_Image & 0x7FFFF;
    // The child must lie outside the ride's own images 0x6FA8 to 0x7009. Had the second sprite,
    // 0x6FBB, been chained here by mistake, it would fall inside the range and fail.
    EXPECT_TRUE(hung < 0x6FA8 || hung > 0x7009) << std::hex << hung;
}

TEST_F(Rt9, QuarterTurns) {
    const std::string all = "block 0,1,2,3,4,5,6,7,8";
    // The tile number s picks one of the four tiles of a turn; the one-tile turns 50 and 51 have s
    // at 0. A grazed tile draws no sprite but still raises the general height, by 32 on the flat
    // turns and 56 on the sloped ones, so its text is not empty.
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        {43, 0, 0, false,
         "spr " + T(0x6FFE) + " z+0 o0,6 l32,20,2 | wood t4 s0 z+0 | " + all + " | tunnel 0 +0 t0 | gen +32"},
        {43, 0, 2, false, "spr " + T(0x6FFF) + " o16,16 l16,16,2 | block 3,4,7,8 | gen +32"},
        {43, 3, 2, true, "spr " + T(0x7008) + " o0,16 l16,16,2 | block 2,4,6,8 | gen +32"},
        // The corner tile the track only grazes.
        {43, 2, 1, false, "gen +32"},
        {42, 0, 1, false, "gen +32"},
        // 42 is 43 turned by one, its tiles mirrored: segment 7 is kept, no tunnel.
        {42, 0, 3, false, "spr " + T(0x7001) + " o6,0 l20,32,2 | wood t5 s0 | block 0,1,2,3,4,5,6,8 | gen +32"},
        {47, 0, 0, false,
         "spr " + T(0x63EE) + " z+0 o0,6 l32,20,2 | metal s4 t0 e8 z+0 cS | block 2,4,6,7 | tunnel 0 -8 t1 | gen +72"},
        {47, 0, 0, true, "spr " + T(0x63FE) + " | metal s4 t0 e8 | block 2,4,6,7 | tunnel 0 -8 t1 | gen +72"},
        {47, 0, 3, false,
         "spr " + T(0x63EF) + " o6,0 l20,32,2 | metal s4 t0 e8 | block 1,4,5,8 | tunnel 1 +8 t2 | gen +72"},
        {47, 2, 3, false, "spr " + T(0x63F3) + " o6,0 | metal s4 | block 2,4,5,8 | gen +72"},
        {47, 1, 1, false, "gen +56"},
        {49, 3, 0, true,
         "spr " + T(0x640C) + " o6,0 l20,32,2 | metal s4 t0 e8 | block 0,4,5,8 | tunnel 1 +8 t2 | gen +72"},
        {49, 1, 3, false, "spr " + T(0x63F9) + " o0,6 | metal s4 | block 0,4,6,7 | tunnel 0 -8 t1 | gen +72"},
        {46, 2, 2, false, "gen +56"},
        {50, 0, 0, false,
         "box " + T(0x6FFA) + " z+0 o6,0 l26,24,2 b6,2,0 | wood t5 s0 | " + all + " | tunnel 0 +0 t0 | gen +32"},
        {50, 1, 0, false, "spr " + T(0x6FFB) + " o0,0 l26,26,2 | wood t2 | " + all + " | gen +32"},
        {50, 2, 0, false,
         "box " + T(0x6FFC) + " o0,6 l24,26,2 b2,6,0 | wood t3 | " + all + " | tunnel 1 +0 t0 | gen +32"},
        // Both tunnel lists.
        {50, 3, 0, false,
         "spr " + T(0x6FFD) + " o6,6 l24,24,2 | wood t4 | " + all + " | tunnel 0 +0 t0 | tunnel 1 +0 t0 | gen +32"},
        {51, 0, 0, true,
         "spr " + T(0x6FFD) + " o6,6 l24,24,2 | wood t4 | " + all + " | tunnel 0 +0 t0 | tunnel 1 +0 t0 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.lift ? " lift" : ""));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // Types 42, 46 and 48 take their source one direction on, with tiles 0 and 3 exchanged and 1
    // and 2 kept: 42 in direction 3, tile 2, is 43 in direction 0, tile 2. Type 51 goes one
    // direction back, so 2 becomes 1.
    const Reuse reuses[] = {{42, 1, 0, 43, 2, 3}, {42, 3, 2, 43, 0, 2}, {46, 0, 0, 49, 1, 3}, {46, 3, 3, 49, 0, 0},
                            {48, 2, 0, 47, 3, 3}, {48, 1, 1, 47, 2, 1}, {51, 2, 0, 50, 1, 0}};
    ExpectReuses(reuses);
    // Only the climbing and falling turns read the lift.
    for (int type : {42, 43, 50, 51})
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < (type < 50 ? 4 : 1); ++s)
                EXPECT_EQ(Piece(type, d, s, true), Piece(type, d, s)) << type << " d" << d << " s" << s;
    // These turns have tiles 0 to 3. Sequence 4 is the first past the end, and 7 and 15 lie
    // further out; they must draw nothing rather than wrap round to a real tile.
    const Tile past[] = {{42, 4}, {43, 15}, {47, 4}, {49, 7}};
    ExpectNothing(past);
}
