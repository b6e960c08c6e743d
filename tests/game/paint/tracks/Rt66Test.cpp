/*
 * Paints single tiles of ride type 66's track and checks what the paint code leaves behind. The
 * fixture's Piece sets an element, paints it, keeps the calls in m_Log and returns them as text,
 * so a test can match an expected line or compare two pieces. Tests about parent and child links
 * read the session's paint structs through Structs instead, since the links are held there.
 * RefuseAdd makes one add fail, to reach the path where a child has no parent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/paint/paint_track.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

namespace {

using Rt66 = TrackRideTypeFixture<66>;

// Refuses the session's n-th add from now on (1-based), by closing the pool for that one.
struct RefuseAdd {
    int m_Count = 0;
    int m_Refuse = 0;
    // With m_Refuse left at 0 no add is refused, but the first add takes the second branch and
    // writes this value to the session, so it has to start as a usable end marker.
    uint32_t m_Marker = PAINT_POOL_END_MARKER;
    // The observer carries this object's address, so the object must stay in place while the
    // session holds the observer.
    PaintObserver m_Observer{OnAdd, OnAttach, this, nullptr};

    static void OnAttach(void*, uint32_t, int16_t, int16_t) {}
    static void OnAdd(void* user, const PaintObservedAdd&) {
        auto* self = static_cast<RefuseAdd*>(user);
        PaintSession& s = g_PaintSession;
        if (++self->m_Count == self->m_Refuse) {
            self->m_Marker = s.m_EndMarker;
            // With the end at the next free struct the pool has no room, so the add being observed
            // fails. For m_Refuse = 1 the first call closes the pool and the second call opens it
            // again in time for the add it announces.
            s.m_EndMarker = s.m_NextFree;
        } else if (self->m_Count == self->m_Refuse + 1) {
            s.m_EndMarker = self->m_Marker;
        }
    }
};

}  // namespace

TEST_F(Rt66, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt66_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt66, 66, (TrackPaintSweepOptions{}))

TEST_F(Rt66, PiecesOfEachFamily) {
    // The log is in call order. Its last entry is the general support height over the track: 32
    // for level type 0, 48 for type 6, 72 for type 7 and 104 for type 5. Some rows give an image
    // without its box, or stop at "...", where an earlier row has the details.
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 0, 0, false,
         "box T|0x5355 z+0 o0,0 l32,20,3 b0,6,0 | box T|0x5357 o0,0 l32,1,27 b0,27,0 | wood t6 s0 z+0 cS | "
         "block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t0 | gen +32"},
        {0, 1, 0, false,
         "box T|0x5356 l20,32,3 b6,0,0 | box T|0x5358 l1,32,27 b27,0,0 | wood t7 s0 | block | "
         "tunnel 1 +0 t0 | gen +32"},
        {0, 0, 0, true, "box T|0x5391 | box T|0x5393 | wood | block | tunnel 0 | gen +32"},
        {0, 1, 0, true, "box T|0x5392 | box T|0x5394 | ..."},
        {0, 2, 0, true, "box T|0x5395 | box T|0x5397 | wood t6 | block | tunnel 0 +0 t0 | gen +32"},
        {0, 3, 0, true, "box T|0x5396 | box T|0x5398 | ..."},
        {6, 0, 0, false, "box T|0x5361 | box T|0x5365 l32,1,43 | wood t6 s1 | block | tunnel 0 +0 t0 | gen +48"},
        {6, 1, 0, true,
         "box T|0x539A | anchor @slot0 | box T|0x539E l1,32,43 | wood t7 s2 | block | "
         "tunnel 1 +0 t2 | gen +48"},
        {9, 3, 0, false, "box T|0x536C | box T|0x5370 l1,32,35 | wood t7 s8 | block | tunnel 1 -8 t0 | gen +40"},
        {7, 2, 0, false,
         "box T|0x537B | anchor | box T|0x537F l32,1,67 | wood t6 s15 | block | tunnel 0 +24 t2 | "
         "gen +72"},
        {8, 1, 0, true, "box T|0x53BA | anchor | box T|0x53BE | wood t7 s18 | block | tunnel 1 +24 t2 | gen +72"},
        {5, 3, 0, true, "box T|0x53C4 | box T|0x53C8 l1,32,99 | wood t7 s24 | block | tunnel 1 -8 t1 | gen +104"},
        {10, 0, 0, false,
         "box T|0x5373 l32,20,3 | anchor | box T|0x5377 l32,1,51 b0,27,0 | wood t6 s11 | block | tunnel 0 +8 t2 | "
         "gen +56"},
        {197, 0, 0, true,
         "box T|0x5361 z+0 l32,20,3 | box T|0x5365 l32,20,1 b0,6,23 | wood t6 s1 | block | tunnel 0 +0 t0 | gen +48"},
        {197, 1, 0, false,
         "box T|0x5362 | anchor | box T|0x5366 l20,32,1 b6,0,23 | wood t7 s2 | block | "
         "tunnel 1 +0 t2 | gen +48"},
        {197, 2, 1, false,
         "box T|0x536B z+8 l32,20,3 | anchor | child T|0x5361 z+16 l32,20,3 b0,6,0 | box T|0x536F z+8 l32,1,35 | "
         "child T|0x5365 z+16 l32,1,35 | wood t6 s7 z+8 | block | gen +48"},
        {197, 3, 2, false, "box T|0x535C z+0 l20,32,3 | box T|0x5360 l1,32,27 | wood t7 s0 | block | gen +32"},
        {197, 0, 3, false,
         "box T|0x536B z-8 l32,20,3 b0,6,1 | box T|0x536F z-8 l32,1,35 b0,27,0 | block 0,1,2,3,4,5,6,7,8 | "
         "tunnel 0 +8 t0 z-8 | gen +32"},
        {197, 1, 3, false, "box T|0x536C z-8 b6,0,1 | box T|0x5370 z-8 | block | tunnel 1 -8 t0 z-8 | gen +32"},
        {199, 0, 0, false,
         "box T|0x53C9 l32,20,3 | box T|0x53D5 l32,1,27 | wood t6 s0 | block | tunnel 0 +0 t0 | "
         "gen +32"},
        {199, 0, 5, false, "box T|0x53CF | box T|0x53DB | wood t6 | block | tunnel 0 +0 t0 | gen +32"},
        {199, 1, 4, false, "box T|0x53D3 | box T|0x53DF | wood t7 | block | gen +32"},
        {200, 3, 2, false, "box T|0x53EC | box T|0x53F8 | wood t7 | block | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.lift ? " lift" : ""));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt66, ReusedEntriesDrawTheirSourcesTilesUnturned) {
    // Three numbers for the tile painted, then three for the tile it must match. The slopes 10 to
    // 15 and the level piece turn by two directions, as 10 d0 is 4 d2. Types 199 and 200 also run
    // their tiles backwards: 199 d3 s4 is 199 d1 s1, since 5 - 4 = 1. Type 198 keeps its
    // direction; in directions 0 and 1 its tile 0 is 197's tile 3, but in 2 and 3 the tile numbers
    // agree.
    const Reuse cases[] = {
        {0, 2, 0, 0, 0, 0},     {0, 3, 0, 0, 1, 0},     {10, 0, 0, 4, 2, 0},    {11, 1, 0, 5, 3, 0},
        {12, 2, 0, 9, 0, 0},    {13, 3, 0, 8, 1, 0},    {14, 1, 0, 7, 3, 0},    {15, 0, 0, 6, 2, 0},
        {198, 0, 0, 197, 0, 3}, {198, 1, 3, 197, 1, 0}, {198, 2, 1, 197, 2, 1}, {198, 3, 2, 197, 3, 2},
        {199, 0, 3, 199, 2, 2}, {199, 0, 5, 199, 2, 0}, {199, 3, 4, 199, 1, 1}, {200, 1, 5, 200, 3, 0},
    };
    ExpectReuses(cases);
    // Without the lift directions 0 and 2 of the level piece draw alike; with it they differ.
    EXPECT_NE(Piece(0, 0, 0, true), Piece(0, 2, 0, true));
}

TEST_F(Rt66, TunnelsOnTheEndsOfTheLongPieces) {
    for (int type : {199, 200})
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 6; ++s) {
                SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d) + " s" + std::to_string(s));
                const bool end = s == 0 || s == 5;
                // Comparing with end checks both ways: 16 of the 48 tiles must have a tunnel and
                // the other 32 must not.
                EXPECT_EQ(Piece(type, d, s).find("tunnel") != std::string::npos, end);
            }
}

TEST_F(Rt66, UnpaintedTypesAndTilesDrawNothing) {
    // Types 196 and 201 lie on either side of the painted 197 to 200. The pairs 197, 4 and 199, 6
    // are the first tile numbers past elements of four and six tiles.
    const Tile cases[] = {{16, 0}, {42, 0}, {196, 0}, {201, 0}, {255, 0}, {197, 4}, {198, 9}, {199, 6}, {200, 15}};
    ExpectNothing(cases);
}

TEST_F(Rt66, SlopePiecesHangTheirColumnsPieceOnTheTrack) {
    // Track type 7 in direction 1: special piece 14 of support type 7 chains to the anchor.
    Set(7, 1);
    PaintTile();
    const PaintStruct* track = nullptr;
    // The mask keeps the low 19 bits, the image number, and drops the colour bits above it.
    for (const PaintStruct* p : Structs())
        if ((p->m_Image & 0x7FFFF) == 0x537A)
            track = p;
    // Stops the test here, as Chain is about to start from this struct.
    ASSERT_NE(track, nullptr);
    const std::vector<const PaintStruct*> chain = Chain(track);
    ASSERT_EQ(chain.size(), 2u);
    // Pieces count from 1, so piece 14 is the first image plus 13, 0xE8E. Entry 0 of the chain is
    // the track itself.
    EXPECT_EQ(chain[1]->m_Image & 0x7FFFF, 0xE81u + 13);
    // Direction 0 sets no anchor: its piece is sorted on its own.
    Set(7, 0);
    PaintTile();
    for (const PaintStruct* p : Structs()) {
        if ((p->m_Image & 0x7FFFF) == 0x5379) {
            EXPECT_EQ(p->m_Child, nullptr);
        }
    }
}

TEST_F(Rt66, AChildWithoutItsParentIsSortedOnItsOwn) {
    // Sequence 1 of track type 197: its first box refused, the child after it has no parent.
    TileElement* e = Set(197, 0, 1);
    // The tile and its land come before the observer is set, so nothing they add is counted and
    // the first add seen is the track's first box.
    BeginTile(0, 0);
    LandSupports();
    RefuseAdd refuse;
    refuse.m_Refuse = 1;
    paint_session_set_observer(&refuse.m_Observer);
    paint_track_element(e, 0, tile_element_get_base(e) * 8);
    // Cleared before the checks, because refuse is a local and the session would keep a pointer to
    // it.
    paint_session_set_observer(nullptr);
    const std::vector<const PaintStruct*> structs = Structs();
    const PaintStruct* child = nullptr;
    for (const PaintStruct* p : structs) {
        // Shows that the refusal took effect; without this the checks on the child would prove
        // nothing.
        EXPECT_NE(p->m_Image & 0x7FFFF, 0x5369u);
        if ((p->m_Image & 0x7FFFF) == 0x5363)
            child = p;
    }
    ASSERT_NE(child, nullptr);
    // Nothing may point to the child, so it can only be reached as a struct of its own.
    for (const PaintStruct* p : structs)
        EXPECT_NE(p->m_Child, child);
    // The second child still chains to the box before it.
    for (const PaintStruct* p : structs) {
        if ((p->m_Image & 0x7FFFF) == 0x536D) {
            EXPECT_TRUE(p->m_Child != nullptr && (p->m_Child->m_Image & 0x7FFFF) == 0x5367);
        }
    }
}
