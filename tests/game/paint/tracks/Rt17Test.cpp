#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/map/tile_element.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_track.h"
#include "tests/game/paint/tracks/Rt17Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt17 = TrackRideTypeFixture<17>;

// Refuses the session's first add from now on, by closing the pool for that one.
struct RefuseFirstAdd {
    int m_Count = 0;
    uint32_t m_Marker = PAINT_POOL_END_MARKER;
    PaintObserver m_Observer{OnAdd, OnAttach, this, nullptr};

    static void OnAttach(void*, uint32_t, int16_t, int16_t) {}
    static void OnAdd(void* user, const PaintObservedAdd&) {
        auto* self = static_cast<RefuseFirstAdd*>(user);
        PaintSession& s = g_PaintSession;
        if (++self->m_Count == 1) {
            self->m_Marker = s.m_EndMarker;
            s.m_EndMarker = s.m_NextFree;
        } else if (self->m_Count == 2) {
            s.m_EndMarker = self->m_Marker;
        }
    }
};

}  // namespace

TEST_F(Rt17, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt17_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt17, 17, (TrackPaintSweepOptions{}))

TEST_F(Rt17, OneTilePieces) {
    struct Case {
        int type, d;
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 0, false,
         "box T|0x4E7B z+0 o0,0 l32,20,2 b0,6,0 | wood t6 s0 cS | tunnel 0 +0 t6 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {0, 1, false, "box T|0x4E7C l20,32,2 b6,0,0 | wood t7 s0 | tunnel 1 +0 t6 | block | gen +32"},
        // The lift: 2 on along the near directions, 4 along the far ones.
        {0, 0, true, "box T|0x4E7D | ..."},
        {0, 1, true, "box T|0x4E7E | ..."},
        {0, 2, true, "box T|0x4E7F | ..."},
        {0, 3, true, "box T|0x4E80 | ..."},
        // Slopes: directions 1 and 2 hang the column's piece on the track sprite.
        {6, 0, false, "box T|0x4E89 l32,20,2 | wood t6 s1 | tunnel 0 +0 t6 | block | gen +48"},
        {6, 1, true, "box T|0x4EA6 l20,32,2 | anchor | wood t7 s2 | tunnel 1 +0 t8 | block | gen +48"},
        {9, 3, false, "box T|0x4E90 | wood t7 s8 | tunnel 1 -8 t6 | block | gen +40"},
        {9, 2, false, "box T|0x4E8F | anchor | wood t6 s7 | tunnel 0 +8 t14 | block | gen +40"},
        {4, 0, true, "box T|0x4EAD | wood t6 s9 | tunnel 0 -8 t7 | block | gen +56"},
        // The steep pieces' second sprites and their own boxes; no lift images.
        {7, 1, true,
         "box T|0x4E96 l20,32,2 b6,0,0 | anchor | box T|0x4E99 l1,32,67 b27,0,0 | wood t7 s14 | tunnel 1 +24 t8 | "
         "block | gen +72"},
        {8, 2, false,
         "box T|0x4E9D l24,1,62 b4,29,-16 | anchor | box T|0x4EA0 l32,2,67 b0,4,0 | wood t6 s19 | tunnel 0 +24 t8 | "
         "block | gen +72"},
        {5, 1, true, "box T|0x4EA2 l32,1,99 b0,27,0 | anchor | wood t7 s22 | tunnel 1 +56 t8 | block | gen +104"},
        {5, 3, false, "box T|0x4EA4 l20,32,2 | wood t7 s24 | tunnel 1 -8 t7 | block | gen +104"},
        // Reversed slopes: type 10 in direction 0 is type 4 in direction 2.
        {10, 0, false, "box T|0x4E93 | anchor | wood t6 s11 | tunnel 0 +8 t8 | block | gen +56"},
        {99, 1, false, "box T|0x4E82 | wood t7 | tunnel 1 +0 t6 | block | gen +32"},
        // The posts' piece ignores the lift.
        {114, 0, true,
         "box T|0x4E7B | wood t6 | tunnel 0 +0 t6 | block | spr 3|0x6446 z+2 o26,0 l1,1,20 | spr 3|0x6446 o26,31 | "
         "spr 3|0x6440 z+2 o6,0 | gen +48"},
        {114, 1, true,
         "box T|0x4E7C | wood t7 | tunnel | block | spr 3|0x6447 | spr 3|0x6447 o31,6 | spr 3|0x6441 o0,26 | gen +48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.lift ? " lift" : ""));
        Piece(c.type, c.d, 0, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt17, DiagonalLiftImages) {
    // Type 144 in direction 3 with the lift: 28 on; type 145 has no lift images.
    Piece(144, 3, 0, true);
    EXPECT_TRUE(m_Log.Matches("box T|0x4FD0 | block | gen +48"));
    Piece(145, 3, 0, true);
    EXPECT_TRUE(m_Log.Matches("box T|0x4FC0 | block | gen +72"));
}

TEST_F(Rt17, SharedAndReversedPainters) {
    const Reuse cases[] = {
        {10, 0, 0, 4, 2, 0}, {11, 1, 0, 5, 3, 0}, {12, 2, 0, 9, 0, 0},  {13, 3, 0, 8, 1, 0},
        {14, 0, 0, 7, 2, 0}, {15, 1, 0, 6, 3, 0}, {99, 2, 0, 99, 0, 0}, {216, 3, 0, 216, 1, 0},
    };
    ExpectReuses(cases);
}

TEST_F(Rt17, BlockSectionAndCountdownImages) {
    TileElement* e = Set(216, 0);
    track_element_set_block_closed(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("box T|0x4E85 | ..."));
    for (int d : {1, 3}) {
        track_element_set_direction(e, d);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches("box T|0x4E86 | ..."));
    }
    // Byte 5 0x30 or 0x10: the countdown runs and the light shows lit; at 0 it is dark. (A
    // one-tile piece has no sequence: the low nibble changes nothing.)
    e = Set(114, 0);
    for (int countdown : {3, 1, 0}) {
        SCOPED_TRACE(countdown);
        track_element_set_countdown(e, countdown);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches(std::string("box | wood | tunnel | block | spr | spr | spr 3|") +
                                  (countdown != 0 ? "0x6444" : "0x6440") + " | gen"));
    }
    Paint(e);
    const std::string tile0 = m_Log.Text();
    track_element_set_sequence(e, 5);
    Paint(e);
    EXPECT_EQ(m_Log.Text(), tile0);
}

TEST_F(Rt17, ASlopesPieceIsSortedOnItsOwnWithoutItsTrackSprite) {
    constexpr uint32_t PIECE = 0xE81 + 13;  // special piece 14 of the wooden columns
    auto parent_of_piece = [&](bool refuse) -> std::pair<bool, bool> {
        TileElement* e = Set(7, 1);
        BeginTile(0, 0);
        LandSupports();
        RefuseFirstAdd refuser;
        if (refuse)
            paint_session_set_observer(&refuser.m_Observer);
        paint_track_element(e, 1, tile_element_get_base(e) * 8);
        paint_session_set_observer(nullptr);
        const PaintStruct* piece = nullptr;
        for (const PaintStruct* p : Structs())
            if ((p->m_Image & 0x7FFFF) == PIECE)
                piece = p;
        bool chained = false;
        for (const PaintStruct* p : Structs())
            for (const PaintStruct* q : Chain(p))
                chained |= q != p && q == piece;
        return {piece != nullptr, chained};
    };
    EXPECT_EQ(parent_of_piece(false), std::make_pair(true, true));
    EXPECT_EQ(parent_of_piece(true), std::make_pair(true, false));
}

TEST_F(Rt17, TurnsShiftsAndTallSprites) {
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        // Tiles 1 and 4 of the seven-tile turns: nothing but three segments and the height.
        {17, 0, 1, "block 0,5,6 | gen +32"},
        {23, 3, 4, "block 1,5,6 | gen +32"},
        {35, 1, 4, "block 2,6,8 | gen +72"},
        {34, 2, 1, "block | gen +72"},
        // Type 16 d0 s0 is type 17 d1 s6.
        {16, 0, 0, "box T|0x4EE2 l32,20,2 b0,6,0 | wood t6 s0 | tunnel 0 +0 t6 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {17, 0, 3, "spr T|0x4EDB o0,0 l16,16,2 | wood t8 | block 0,1,2,4,5,6,7,8 | gen +32"},
        {17, 3, 5, "box T|0x4EEB l32,16,2 b0,16,0 | wood t9 | block 2,3,4,6,7,8 | gen +32"},
        // The rising turns' centre tile rises only to h + 64; whole tiles carry special pieces.
        {35, 0, 3, "box T|0x4F2F l16,16,2 b0,0,0 | wood t8 | block | gen +64"},
        {37, 2, 3, "box | wood t10 | block | gen +64"},
        {35, 0, 0, "box T|0x4F2D l32,27,2 b0,2,0 | wood t6 s9 | tunnel 0 -8 t7 | block | gen +72"},
        {37, 0, 0, "box T|0x4F54 | wood t6 s11 | tunnel 0 +8 t8 | block | gen +72"},
        {37, 1, 6, "box T|0x4F41 l32,27,2 | wood t6 s9 | tunnel 0 -8 t7 | block | gen +72"},
        // Type 23 raises its far direction's part tiles and stands the whole ones at the edge.
        {23, 2, 2, "box T|0x4EF8 l32,16,2 b0,0,27 | wood t8 | block 0,1,4,5,6,7 | gen +32"},
        {23, 2, 0, "box T|0x4EF7 l32,1,27 b0,27,0 | wood t6 | block | gen"},
        {23, 1, 6, "box T|0x4EF6 l32,20,2 | box T|0x4F01 l32,1,27 b0,27,0 | wood t6 | tunnel 0 +0 t6 | block | gen"},
        // The shifts: directions 2 and 3 run the tiles backwards, tunnels with them.
        {38, 2, 3, "box T|0x4F55 l32,20,2 | wood t6 | tunnel 0 +0 t6 | block | gen +32"},
        {39, 3, 0, "box T|0x4F64 l20,32,2 | wood t7 | tunnel 1 +0 t6 | block | gen +32"},
        {38, 0, 1, "spr T|0x4F56 l32,26,2 | wood t11 | block 0,1,4,5,6,7 | gen +32"},
        {39, 1, 1, "box T|0x4F62 l26,32,2 b6,0,0 | wood t11 | block 1,3,4,5,7,8 | gen +32"},
        // One-tile pieces with a tall sprite; the slopes' anchor names the first sprite.
        {18, 0, 0,
         "box T|0x4EB1 l32,20,2 | box T|0x4EB9 l32,1,27 b0,27,0 | wood t6 | tunnel 0 +0 t6 | block | gen +32"},
        {21, 0, 0, "box T|0x4EB3 | wood t6 | tunnel | block | gen"},
        {32, 1, 0, "box T|0x4ED6 l1,32,27 b27,0,0 | wood t7 | tunnel 1 +0 t6 | block | gen +32"},
        {24, 1, 0,
         "box T|0x4EBE l20,32,2 | anchor | box T|0x4EC2 l1,32,35 b27,0,0 | wood t7 s2 | tunnel 1 +0 t8 | block | gen "
         "+48"},
        {27, 2, 0,
         "box T|0x4ED1 | anchor | box T|0x4ED3 l32,1,35 b0,27,0 | wood t6 s7 | tunnel 0 +8 t14 | block | gen +40"},
        {28, 0, 0, "box T|0x4ED1 | anchor | box T|0x4ED3 | wood t6 s7 | ..."},
        // Quarter turns: 42 d0 s0 is 43 d1 s3; the segments before the tunnel.
        {42, 0, 0, "box T|0x4F08 l32,20,2 b0,6,0 | wood t11 s0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {43, 1, 0, "box T|0x4F06 l20,32,2 | wood t11 | block 0,1,2,3,4,5,6,8 | gen +32"},
        {43, 0, 1, "wood t8 | gen +32"},
        {43, 2, 2, "spr T|0x4F0A o0,0 l16,16,2 | block 0,4,5,6 | gen +32"},
        {45, 2, 2, "box T|0x4F16 l16,16,2 b0,0,27 | block 0,4,5,6 | gen +32"},
        {45, 2, 0, "box T|0x4F15 l32,1,27 b0,27,0 | wood t8 | block | gen +32"},
        {45, 3, 0, "box T|0x4F18 l20,32,2 | box T|0x4F1C l1,32,27 b27,0,0 | wood t9 | block | tunnel 1 +0 t6 | gen"},
        {44, 3, 3, "box T|0x4F0F l32,20,2 | wood t10 | block | tunnel 0 +0 t6 | gen +32"},
        {47, 0, 0, "spr T|0x4F1D o0,6 l32,20,2 | wood t10 | block | tunnel 0 -8 t7 | gen +72"},
        {49, 0, 3, "spr T|0x4F26 o6,0 l20,32,2 | wood t10 | block | tunnel 1 -8 t7 | gen +72"},
        {47, 2, 1, "wood t10 | gen +56"},
        {46, 1, 2, "block 0,4,5,6 | gen +56"},
        {48, 3, 2, "block 3,4,7,8 | gen +56"},
        {49, 3, 3, "spr T|0x4F2C | wood t3 | block | gen +72"},
        {46, 2, 0, "spr T|0x4F2C | wood t3 | block | gen +72"},
        // Curves to the diagonal: 135 d0 s0 is 134 d2 s4; sequence 3 only a column.
        {135, 0, 0, "box T|0x5006 z+0 o0,0 l16,18,2 b0,16,0 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {133, 0, 0, "box T|0x500B l32,32,2 b0,0,0 | wood t6 | tunnel 0 +0 t6 | block | gen +32"},
        {136, 1, 4, "box T|0x500B | wood t6 | tunnel 0 +0 t6 | block | gen +32"},
        {136, 0, 4, "box T|0x5017 | wood t7 | tunnel 1 +0 t6 | block | gen +32"},
        {133, 2, 3, "wood t9 | block | gen +32"},
        {134, 1, 2, "box T|0x5001 l16,16,2 b0,16,0 | wood t9 | block | gen +32"},
        {137, 1, 1, "box T|0x5030 l16,34,1 b0,0,27 | wood t7 | block | gen +32"},
        {137, 1, 0, "box T|0x502F l1,32,27 b27,0,0 | wood t7 | block | gen +32"},
        {138, 3, 0, "box T|0x5027 l1,32,27 b27,0,0 | wood t7 | tunnel 1 +0 t6 | block | gen +32"},
        {138, 2, 2, "box T|0x5025 l28,28,1 b4,4,27 | wood t10 | block | gen +32"},
        // Diagonals: one tile a direction draws the sprite; the side tiles the columns.
        {153, 0, 1, "box T|0x4FB3 z+0 o-16,-16 l32,32,2 b-16,-16,0 | wood t8 s0 z+0 | block | gen +48"},
        {141, 0, 0, "block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {141, 0, 3, "block | gen +32"},
        {147, 1, 2, "woodV t11 s0 z+16 | block | gen +56"},
        {150, 0, 0, "block | gen +48"},
        {150, 1, 0, "block | gen +56"},
        {146, 1, 3, "box T|0x4FC2 o-16,-16 l16,16,2 b0,0,0 | block | gen +72"},
        {151, 3, 0, "box T|0x4FC2 o-16,-16 l16,16,2 b0,0,0 | block | gen +72"},
        {149, 2, 2, "box T|0x4FC5 | woodV t8 z+16 | block | gen +104"},
        // Diagonal banks: 158 d0 s0 has no role; 161 is 158 turned and run backwards.
        {158, 0, 0, "block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {158, 0, 1,
         "box T|0x4FDD o-16,-16 l32,32,2 b-16,-16,0 | box T|0x4FE1 o-16,-16 l32,32,1 b-16,-16,27 | wood t8 | block | "
         "gen +32"},
        {161, 0, 1, "box T|0x4FDF | wood t8 | block | gen +32"},
        {161, 2, 2, "box T|0x4FDD | box T|0x4FE1 | wood t8 | block | gen +32"},
        {164, 1, 1, "woodV t9 z+16 | block | gen +56"},
        {167, 0, 0, "block | gen +48"},
        {166, 0, 0, "block | gen +48"},
        {165, 0, 0, "block | gen +56"},
        {170, 0, 1, "box T|0x4FD9 l32,32,1 b-16,-16,27 | wood t8 | block 0,4,5,6 | gen +32"},
        {171, 2, 0, "block 1,4,5,7 | gen +32"},
        {170, 1, 3, "box T|0x4FDA l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt17, HalfTurnsChooseTheirColumnsByTheSupportHeight) {
    struct Case {
        int type, d, s;
        bool metal;  // the general height at the track's (else below it)
        std::string expected;
    } cases[] = {
        {88, 0, 0, false,
         "box T|0x4F65 l32,20,2 b0,6,0 | wood t10 s0 | block 2,4,6,7,8 | seg 0,1,3,5 z+0 slope32 | tunnel 0 +0 t6 | "
         "gen +32"},
        {88, 0, 0, true, "box T|0x4F65 | metal s4 t1 e2 | block 2,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {90, 0, 0, true, "box T|0x4F73 | metal s4 t1 e6 | block 2,4,6,7 | tunnel 0 +8 t6 | gen +32"},
        {88, 0, 3, true, "box T|0x4F67 l20,32,2 | metal s4 t2 e6 | block 1,4,5,8 | tunnel 1 +8 t6 | gen +32"},
        // Tile 1 of a four-tile quarter: a wooden column or nothing; tile 2 the same in both cases.
        {88, 0, 1, false, "wood t8 | gen +32"},
        {88, 0, 1, true, "gen +32"},
        {90, 2, 2, true, "box T|0x4F7A l16,16,2 b0,0,27 | block 0,4,5,6 | gen +32"},
        // Seven-tile quarters: tiles 1 and 4 leave three segments at h in the wooden case only.
        {92, 3, 1, false, "seg 1,5,6 z+0 slope32 | gen +32"},
        {92, 3, 1, true, "gen +32"},
        {94, 0, 3, false, "box T|0x4F99 l16,16,2 b0,0,0 | wood t8 | block 0,4,5,6 | seg 1,2,7,8 | gen +32"},
        {94, 0, 3, true, "box T|0x4F99 | block 0,4,5,6 | gen +32"},
        {92, 2, 2, true, "box T|0x4F8C l32,16,2 b0,0,27 | metal s5 t1 e4 | block 0,1,4,5,6,7 | gen +32"},
        {94, 1, 6, true,
         "box T|0x4FA0 | box T|0x4FAB l32,1,27 b0,27,0 | metal s4 t1 e1 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.metal ? " metal" : " wooden"));
        TileElement* e = Set(c.type, c.d, c.s);
        PaintPrepare(e);
        const uint16_t h = uint16_t(tile_element_get_base(e) * 8);
        g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height = uint16_t(c.metal ? h : h - 8);
        PaintRun(e);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // One painter serves two directions: Q4 and R7.
    const Reuse reuses[] = {{88, 1, 0, 88, 0, 4}, {87, 0, 0, 90, 1, 3}, {89, 0, 0, 88, 1, 3}, {91, 0, 0, 94, 1, 6}};
    ExpectReuses(reuses);
}

TEST_F(Rt17, OtherTypesDrawNothing) {
    const Tile cases[] = {{40, 0}, {41, 0}, {100, 0}, {217, 0}, {255, 0}, {17, 7}, {38, 4}};
    ExpectNothing(cases);
}
