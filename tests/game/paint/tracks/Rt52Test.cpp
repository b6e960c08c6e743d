/*
 * Paints pieces of ride type 52 and compares each paint log with written rows. Many pictures come
 * as a pair, a lower layer with an upper layer attached as its child, and one helper writes both
 * from a single number. Tests that need a changed element, land height, station or view set it up
 * before painting, since the paint reads that state. The last test works on the paint session
 * directly, to see what becomes of an upper layer whose lower one was refused.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/paint/paint_track.h"
#include "game/paint/paint_tunnels.h"
#include "tests/game/paint/tracks/RideCensus52.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt52 = TrackRideTypeFixture<52>;

std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }
// A pair's lower layer (the track word with the supports' main colour) and its upper layer.
std::string lower(uint32_t n) {
    char word[16];
    // Bits 19 to 23 of the track word are cleared before the support word is OR-ed in, since OR
    // can only add bits: with 5 left in the field, putting in 2 would read back as 7. The picture
    // number takes the low 19 bits.
    std::snprintf(word, sizeof word, "0x%X", ((TRACK_PAINT_TEST_T & ~(0x1Fu << 19)) | TRACK_PAINT_TEST_S) | n);
    return word;
}
std::string pair(uint32_t n, const std::string& geometry = "") {
    // The upper picture is 870 after the lower, 24662 for 23792, and keeps the plain track word.
    // Both get the same geometry text, so a pair cannot describe layers with differing boxes.
    return "box " + lower(n) + geometry + " | child " + T(n + 870) + geometry;
}

// Refuses the session's first add from now on, by closing the pool for that one.
struct RefuseFirstAdd {
    int m_Count = 0;
    // Holds the pool's real end while the pool is closed. The initial value is replaced on the
    // first add, before it is read.
    uint32_t m_Marker = PAINT_POOL_END_MARKER;
    // The observer keeps a pointer to this object, so the object must not be copied or moved and
    // must outlive the registration.
    PaintObserver m_Observer{OnAdd, OnAttach, this, nullptr};

    static void OnAttach(void*, uint32_t, int16_t, int16_t) {}
    // This relies on the observer being called before the add takes its slot, so that closing the
    // pool here refuses that same add.
    static void OnAdd(void* user, const PaintObservedAdd&) {
        auto* self = static_cast<RefuseFirstAdd*>(user);
        PaintSession& s = g_PaintSession;
        if (++self->m_Count == 1) {
            // The end is saved before it is overwritten. Setting it to the next free slot leaves
            // the pool no room.
            self->m_Marker = s.m_EndMarker;
            s.m_EndMarker = s.m_NextFree;
        } else if (self->m_Count == 2) {
            // The second add finds the pool open again. A piece painted under this observer
            // therefore has to add at least twice, or the pool stays closed.
            s.m_EndMarker = self->m_Marker;
        }
    }
};

}  // namespace

TEST_F(Rt52, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt52_census(), false)); }

// The water run shows the land's own water surface in its own colours.
TRACK_PAINT_SWEEP_TEST(Rt52, 52, (TrackPaintSweepOptions{{{5083, 5083}, {5088, 5088}}, {}}))

TEST_F(Rt52, PiecesOfEachFamily) {
    // Level pictures go by axis: d0 and d2 share 23792 and d3 has 23793, while d2 under the lift
    // has 23790. On the slopes the lift's pictures are 34 on: 4 d1 has 23619 with it, so 23585
    // without, next to the 23586 that 10 d0 draws as 4 d2.
    struct Case {
        int type, d, s;
        bool lift;
        // A tile without a picture still has a row: 43 d0 s1 raises only the general height, while
        // 17 d0 s1 blocks segments 0, 5 and 6 as well. 35 fits five pictures a direction, so
        // direction 2 starts at 23804 + 10 = 23814, and 222 d2 adds 540 for 24354. 36 is 35 run
        // backwards: its d3 s6 shows 35 d0 s0.
        std::string expected;
    } cases[] = {
        {0, 0, 0, false,
         pair(23792, " z+0 o0,2 l32,25,3 b0,3,0") +
             " | wood t0 s0 cS | tunnel 0 +0 t6 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {0, 2, 0, true, pair(23790) + " | wood t0 | tunnel 0 | block | gen +32"},
        {0, 2, 0, false, pair(23792) + " | ..."},
        {0, 3, 0, false, pair(23793, " o2,0 l25,32,3 b3,0,0") + " | wood t1 | tunnel 1 +0 t6 | block | gen +32"},
        {99, 0, 0, true, pair(23794) + " | ..."},
        {99, 3, 0, false, pair(23795) + " | ..."},
        // The slopes: the lift's pairs 34 on, the steeper pieces' alike with or without it.
        {4, 1, 0, true,
         pair(23619, " o0,0 l25,32,3 b3,0,0") + " | anchor | " + pair(23642, " l1,32,10 b26,0,5") +
             " | wood t1 s10 | tunnel 1 +8 t8 | block | gen +56"},
        {7, 1, 0, true,
         pair(23590, " l24,2,44 b4,28,2") + " | anchor | " + pair(23589, " l2,32,44 b4,0,0") +
             " | wood t1 s14 | tunnel 1 +24 t8 | block | gen +72"},
        {10, 0, 0, false,
         pair(23586, " l32,25,3 b0,3,0") + " | anchor | " + pair(23609, " l32,1,10 b0,26,5") +
             " | wood t0 s11 | tunnel 0 +8 t8 | block | gen +56"},
        {6, 0, 0, false, pair(23576) + " | wood t0 s1 | tunnel 0 +0 t6 | block | gen +48"},
        {5, 1, 0, false,
         pair(23601, " l24,2,94 b4,28,-16") + " | anchor | wood t1 s22 | tunnel 1 +56 t8 | block | gen +104"},
        {5, 0, 0, false, pair(23600) + " | wood t0 s21 | tunnel 0 -8 t7 | block | gen +104"},
        // Direction 3 of the steeper pieces lies past their tall pairs.
        {7, 3, 0, false, pair(23593, " o0,0 l25,32,3 b3,0,0") + " | wood t1 s16 | tunnel 1 -8 t7 | block | gen +72"},
        {8, 3, 0, false, pair(23599) + " | wood t1 s20 | ..."},
        {5, 3, 0, false, pair(23603) + " | wood t1 s24 | ..."},
        // The bank changes block their segments before the tunnel.
        {33, 1, 0, false, pair(23547) + " | wood t1 s0 | block | tunnel 1 +0 t6 | gen +32"},
        {18, 3, 0, false, pair(23539) + " | " + pair(23565, " l1,32,10 b26,0,5") + " | wood | block | tunnel | gen"},
        {18, 2, 0, false, pair(23538) + " | wood | block | tunnel | gen"},
        {19, 0, 0, false, pair(23540) + " | " + pair(23575, " l32,1,10 b0,26,5") + " | wood | block | tunnel | gen"},
        {19, 1, 0, false, pair(23541) + " | wood | block | tunnel | gen"},
        {31, 0, 0, false,
         pair(23558) + " | anchor | " + pair(23572) + " | wood t0 s3 | block | tunnel 0 +0 t8 | gen +48"},
        {27, 1, 0, false,
         pair(23553) + " | anchor | " + pair(23569) + " | wood t1 s6 | block | tunnel 1 +8 t14 | gen +40"},
        // S-bends and small turns.
        {42, 0, 0, false,
         pair(23871, " z+0 o0,6 l32,20,3 b0,6,0") + " | wood t5 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {38, 2, 0, false, pair(23767, " o0,0 l32,25,3 b0,3,0") + " | wood t0 | block | gen +32"},
        {38, 2, 3, false, pair(23764) + " | wood t0 | block | tunnel 0 +0 t6 | gen +32"},
        {38, 1, 3, false,
         pair(23771, " l25,32,3 b3,0,0") + " | " + pair(23783, " l27,32,1 b2,0,27") +
             " | wood t1 | block | tunnel 1 | gen"},
        {43, 0, 1, false, "gen +32"},
        {47, 2, 1, false, "gen +56"},
        {47, 2, 2, false, "block 0,4,5,6 | gen +56"},
        {43, 1, 0, false, pair(23869, " o6,0 l20,32,3 b6,0,0") + " | wood t5 | block 0,1,2,3,4,5,6,8 | gen +32"},
        {45, 1, 0, false, pair(23887, " o0,0 l20,32,3 b6,0,0") + " | wood t5 | block 0,1,2,3,4,5,6,8 | gen +32"},
        {45, 0, 2, false,
         pair(23885, " o0,0 l16,16,3 b16,16,0") + " | " + pair(23897, " o0,0 l16,16,1 b16,16,27") +
             " | block 3,4,7,8 | gen +32"},
        {46, 3, 3, false,
         pair(23946, " o0,6 l32,20,3 b0,6,0") + " | " + pair(23959, " o0,6 l32,20,1 b0,6,67") +
             " | wood t4 | block | tunnel 0 +8 t8 | gen +72"},
        {49, 1, 3, false, pair(23949) + " | wood t5 | block | tunnel 0 -8 t7 | gen +72"},
        {47, 3, 0, false, pair(23944) + " | wood t3 | block | tunnel 1 -8 t7 | gen +72"},
        {178, 0, 0, false,
         pair(24001, " o0,6 l32,20,3 b0,6,0") + " | wood t5 s0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +64"},
        {181, 1, 0, false, pair(24000, " o6,0 l20,32,3 b6,0,0") + " | wood t5 | block 0,1,2,3,4,5,6,8 | gen +64"},
        {179, 0, 1, false, "gen +48"},
        {179, 0, 2, false, "block 3,4,7,8 | gen +48"},
        {179, 0, 3, false,
         pair(23991) + " | " + pair(24007, " l20,32,1 b6,0,67") + " | wood t4 | block | tunnel 1 +0 t8 | gen +64"},
        {217, 0, 0, false, pair(23975, " o0,6 l32,20,3 b0,6,0") + " | wood t5 s0 | block | tunnel 0 -8 t7 | gen +72"},
        // Banked slopes.
        {229, 0, 0, false,
         pair(24318, " l32,25,3 b0,3,0") + " | anchor | wood t0 s11 | tunnel 0 +8 t8 | block | gen +56"},
        {236, 2, 0, false,
         pair(24334) + " | anchor | " + pair(24343, " l32,1,10 b0,26,5") +
             " | wood t0 s7 | tunnel 0 +8 t14 | block | gen +40"},
        {225, 1, 0, false, pair(24305) + " | anchor | wood t1 s10 | tunnel 1 +8 t8 | block | gen +56"},
        {248, 1, 0, false, pair(24271, " l25,32,3 b3,0,0") + " | wood t1 s4 | tunnel 1 +0 t6 | block | gen +48"},
        // Seven-tile quarter turns.
        {16, 0, 0, false,
         pair(23653, " o0,2 l32,27,3 b0,2,0") + " | wood t0 s0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {17, 1, 2, false, pair(23650, " o16,0 l16,34,3 b16,0,0") + " | wood t5 | block 1,3,4,5,7,8 | gen +32"},
        {23, 1, 2, false, pair(23680, " o0,0 l16,32,3 b16,0,0") + " | wood t5 | block | gen +32"},
        {17, 0, 1, false, "block 0,5,6 | gen +32"},
        {35, 0, 4, false, "block 0,5,6 | gen +72"},
        {35, 0, 3, false,
         pair(23806, " o0,0 l16,16,3 b0,0,0") + " | " + pair(23845, " l16,16,1 b0,0,59") +
             " | wood t2 s0 | block | gen +64"},
        {35, 0, 0, false, pair(23804, " l32,27,3 b0,2,0") + " | wood t0 s9 | block | tunnel 0 -8 t7 | gen +72"},
        {36, 3, 6, false, pair(23804) + " | wood t0 s9 | block | tunnel 0 -8 t7 | gen +72"},
        {224, 0, 6, false, pair(23839 + 540) + " | wood t1 s12 | block | tunnel 1 -8 t7 | gen +72"},
        {222, 2, 0, false, pair(23814 + 540) + " | " + pair(23850 + 540) + " | wood t0 s11 | block | gen +72"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt52, TheBlockPiecesStateAndTheBrakesNone) {
    // With the block closed 216 draws 23798 in d0 and 23799 in d3, one picture for each axis.
    TileElement* e = Set(216, 0);
    track_element_set_block_closed(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches(pair(23798) + " | ..."));
    // Set writes into the same element again, so e stays valid and the result can be dropped. The
    // closed bit is put on afresh afterwards.
    Set(216, 3);
    track_element_set_block_closed(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches(pair(23799) + " | ..."));
    // Track type 99 reads nothing of its element.
    Set(99, 2);
    // Closed, signal and station index are all changed at once; the picture must stay 23794, the
    // one 99 d0 has without them.
    track_element_set_block_closed(e, true);
    track_element_set_station_signal(e, true);
    track_element_set_station(e, 7);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches(pair(23794) + " | ..."));
}

TEST_F(Rt52, AnchorHangsOnTheFirstPairsLastParent) {
    // Direction 0 never touches the anchor; direction 1 sets it between its two pairs.
    Piece(6, 0);
    // A row states what is there, so absence is looked for in the raw text.
    EXPECT_EQ(m_Log.Text().find("anchor"), std::string::npos);
    Piece(6, 1);
    EXPECT_TRUE(m_Log.Matches("box | child | anchor @slot1 | box | child | wood s2 | ..."));
}

TEST_F(Rt52, StationsBesideAnEntranceOrElsewhere) {
    // With an entrance and exit beside the piece the log goes from the track straight to the end
    // sprite. Without them a station-next item comes in between and the first sprite changes, from
    // 22401 to 22403 for 2 d0.
    struct Case {
        int type, d;
        bool beside;
        std::string expected;
    } cases[] = {
        {2, 0, true,
         "station-images ride3 f0 | " + pair(24016, " z+0 o0,2 l32,27,3 b0,2,0") +
             " | wood t0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | spr " + S(22401) +
             " z+9 o0,0 l32,8,2 | station-wall z+9 side0 o9 | spr " + S(22401) + " z+9 o0,24 l32,8,2 | spr " +
             S(22411) + " z+11 o0,31 l32,1,8 | station-roof z+11 v3 o11 | spr " + S(22413) +
             " z+11 o31,0 l1,8,8 | gen +32"},
        {2, 0, false,
         "station-images | box | child | wood | block | tunnel | station-next | spr " + S(22403) +
             " | station-wall | spr " + S(22401) + " | ..."},
        {1, 1, true,
         "station-images | " + pair(23801, " o2,0 l27,32,3 b2,0,0") + " | wood t1 | block | tunnel 1 | spr " +
             S(22402) + " l8,32,2 | station-wall z+9 side1 o9 | spr " + S(22402) + " o24,0 | spr " + S(22426) +
             " o31,0 l1,32,8 | station-roof z+11 v2 o11 | spr " + S(22424) + " o0,31 l8,1,8 | gen +32"},
        {3, 3, false,
         "station-images | box | child | wood | block | tunnel | station-next | spr " + S(22404) + " | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        if (c.beside)
            SetStation(0, Key(COL, ROW - 1), Key(COL - 1, ROW));
        else
            SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
        Piece(c.type, c.d);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // Without the land painted first: no fence and no roof, but the end sprite.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // The flag stays false for later paints, so it is set back to true before the signal checks.
    m_LandPainted = false;
    Piece(2, 0);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | child | wood | block | tunnel | station-next | spr | "
                      "station-wall | spr | spr " +
                      S(22413) + " | gen +32"));
    // The station signal moves both edges of track type 1 in direction 0 only.
    m_LandPainted = true;
    TileElement* e = Set(1, 0);
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | station-next | spr " + S(22421) +
                              " | station-wall | spr " + S(22429) + " | ..."));
    // Turned round to d2, the piece keeps 22403 and 22401 despite the signal, the same two that 2
    // d0 shows without one.
    Set(1, 2);
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | station-next | spr " + S(22403) +
                              " | station-wall | spr " + S(22401) + " | ..."));
}

TEST_F(Rt52, StationSideTurnsWithTheView) {
    // View rotation 3, painted in direction 2: the neighbour one tile towards x - 1.
    m_Rotation = 3;
    // Direction 3 under rotation 3 is painted as (3 + 3) mod 4 = 2. The neighbour is given in map
    // coordinates, so the paint has to allow for the view's rotation to find it.
    SetStation(0, Key(COL - 1, ROW), RIDE_TILE_NONE);
    Piece(2, 3);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | spr " + S(22407) + " | ..."));
    // The tile at ROW - 1 is not the one looked at under this rotation, so the station-next item
    // is back and the sprite is 22405 rather than 22407.
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    Piece(2, 3);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | station-next | spr " + S(22405) +
                              " | ..."));
}

TEST_F(Rt52, TunnelsFromTheSlopesHeight) {
    TileElement* e = Set(9, 0);
    // Base 8 is height 64. Tunnel heights are stored in steps of 16 and the shift rounds down: 64
    // - 8 = 56 gives 3, and 64 + 8 = 72 gives 4.
    tile_element_set_base(e, 8);
    Paint(e);
    // The entry is read only once the count is known to be 1. Direction 0 fills the left list and
    // direction 1 the right, which the log writes as tunnel 0 and tunnel 1.
    ASSERT_EQ(g_PaintTunnels.m_LeftCount, 1);
    EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Height, (64 - 8) >> 4);
    EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Type, 6);
    Set(9, 1);
    Paint(e);
    ASSERT_EQ(g_PaintTunnels.m_RightCount, 1);
    EXPECT_EQ(g_PaintTunnels.m_Right[0].m_Height, (64 + 8) >> 4);
    EXPECT_EQ(g_PaintTunnels.m_Right[0].m_Type, 14);
}

TEST_F(Rt52, ReusedAndUnpaintedTypes) {
    // 38 run backwards is 38 itself, with the direction turned by two and tile 3 - s: d2 s0 is d0
    // s3. 42 instead takes 43 one direction on, with tiles 0 and 3 changing places; 48 does the
    // same with 47, where the inner tile 1 stays tile 1.
    const Reuse reuses[] = {{10, 0, 0, 4, 2, 0},  {33, 1, 0, 32, 3, 0},  {99, 2, 0, 99, 0, 0}, {216, 3, 0, 216, 1, 0},
                            {38, 2, 0, 38, 0, 3}, {39, 3, 1, 39, 1, 2},  {42, 0, 0, 43, 1, 3}, {44, 3, 2, 45, 0, 2},
                            {48, 1, 1, 47, 2, 1}, {219, 2, 3, 218, 3, 0}};
    ExpectReuses(reuses);
    const Tile nothing[] = {{50, 0},  {86, 0},  {112, 0}, {113, 0}, {200, 0},
                            {252, 0}, {253, 0}, {255, 0}, {43, 4},  {38, 15}};
    ExpectNothing(nothing);
}

TEST_F(Rt52, TheSteeperSmallTurnsAreTheSlopedOnesSpritesOn) {
    for (int t = 0; t < 4; ++t)
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 4; ++s) {
                SCOPED_TRACE(std::to_string(217 + t) + " d" + std::to_string(d) + " s" + std::to_string(s));
                Piece(46 + t, d, s);
                std::vector<uint32_t> expected = m_Log.Images();
                // The picture number sits in the low bits of the word, so adding 26 moves the
                // number and leaves the colours: 23949 becomes 23975, which 217 d0 s0 has in the
                // table above.
                for (uint32_t& image : expected)
                    image += 26;
                Piece(217 + t, d, s);
                // Inner tiles without a picture compare as two empty lists. Boxes and heights are
                // not compared here.
                EXPECT_EQ(m_Log.Images(), expected);
            }
}

TEST_F(Rt52, LoopsOnMetalColumns) {
    // 40 fits eight pictures a direction, its ten tiles having two without one: d0 s0 is 23492 and
    // its tile 9 is 23492 + 7 = 23499, which d2 shows on tile 0. Direction 1 follows at 23500, and
    // d3 shows that one on tile 9.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {40, 0, 0,
         "spr " + T(23492) +
             " z+0 o0,6 l32,20,4 | metal s4 t3 e8 z+0 cS | block 0,1,4,5,6,7 | tunnel 0 -8 t7 | gen +56"},
        // Directions 2 and 3 run the tiles backwards: the tunnel moves to the other end.
        {40, 2, 0, "spr " + T(23499) + " z+0 o0,6 l32,20,4 | metal s4 t3 e8 | block 2,3,4,6,7,8 | gen +56"},
        {40, 2, 9, "spr " + T(23492) + " | metal s4 t3 e8 | block 0,1,4,5,6,7 | tunnel 0 -8 t7 | gen +56"},
        {40, 3, 0, "spr " + T(23507) + " o6,0 l20,32,8 | metal s4 t3 e8 | block | tunnel 1 -8 t7 | gen +56"},
        {40, 3, 9, "spr " + T(23500) + " | metal | block | gen +56"},
        {40, 0, 2, "spr " + T(23494) + " z+0 o16,0 l5,16,120 | block 1,4,5,7 | gen +168"},
        {40, 0, 3, "spr " + T(23495) + " z+32 o0,0 l32,16,4 | block 0,1,4,5,6,7 | gen +48"},
        {40, 1, 1, "spr " + T(23501) + " o14,0 l2,32,64 | metal s4 t3 e9 | block 0,2,4,5,6,8 | gen +72"},
        {41, 0, 4, "gen +48"},
        {41, 1, 5, "gen +48"},
        {41, 0, 6, "spr " + T(23519) + " z+32 | block 0,1,4,5,6,7 | gen +48"},
        {41, 1, 9, "spr " + T(23508) + " | metal s4 t3 e8 | block 0,2,4,5,6,8 | tunnel 1 -8 t7 | gen +56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // The columns stand whatever the land's height.
    TileElement* e = Set(40, 0, 1);
    // Preparing and running are split so that the general height can be changed in between.
    PaintPrepare(e);
    // This is 16 above the track, where 40 d0 s1 must still get its metal column.
    g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height = uint16_t(tile_element_get_base(e) * 8 + 16);
    PaintRun(e);
    EXPECT_TRUE(m_Log.Matches("spr " + T(23493) + " | metal s4 t3 e20 | block | gen +72"));
}

TEST_F(Rt52, HalfTurnsChooseTheirColumnsByTheLandsHeight) {
    // Some tiles have one row for each land height, with the same pictures in both. At the track's
    // height 88 d0 s0 gets metal and blocks 2, 4, 6 and 7. Below it the column is wood, 8 is
    // blocked too, and a seg item covers 0, 1, 3 and 5, which together make all nine.
    struct Case {
        int type, d, s;
        bool metal;  // the general height at the track's (else below it)
        // 88 fits three pictures a quarter, its tile 1 having none: the second quarter starts at
        // 23902 + 3 = 23905, shown by d0 s4, and d1 s2 is the next, 23906. Upper pairs are 12 on
        // for 88 and 90, and 15 on for 94.
        std::string expected;
    } cases[] = {
        {88, 0, 0, false,
         pair(23902, " o0,0 l32,20,3 b0,6,0") + " | " + pair(23914, " l32,20,1 b0,6,27") +
             " | wood t4 s0 | block 2,4,6,7,8 | seg 0,1,3,5 z+0 slope32 | tunnel 0 +0 t6 | gen +32"},
        {88, 0, 0, true,
         pair(23902) + " | " + pair(23914) + " | metal s4 t1 e2 | block 2,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {90, 0, 0, true,
         pair(23920) + " | " + pair(23932) + " | metal s4 t1 e6 | block 2,4,6,7 | tunnel 0 +8 t6 | gen +32"},
        {90, 0, 3, true,
         pair(23922, " l20,32,3 b6,0,0") + " | " + pair(23934) +
             " | metal s4 t2 e2 | block 1,4,5,8 | tunnel 1 +0 t6 | gen +32"},
        // The inner tile: a column over lower land or nothing; the quarter's middle tile never one.
        {88, 0, 1, false, "wood t2 | gen +32"},
        {88, 0, 1, true, "gen +32"},
        {88, 1, 2, false, pair(23906, " l16,16,3 b16,0,0") + " | block 1,4,5,7 | gen +32"},
        // The second quarter of direction 0 is group 1; groups 1 and 3 have no upper pairs.
        {88, 0, 4, true, pair(23905) + " | metal s4 t2 e2 | block 3,4,5,8 | gen +32"},
        {92, 3, 1, false, "seg 1,5,6 z+0 slope32 | gen +32"},
        {92, 3, 1, true, "gen +32"},
        {94, 2, 3, false,
         pair(23746, " l16,16,3 b16,16,0") + " | " + pair(23761, " l16,16,1 b16,16,29") +
             " | wood t4 | block 3,4,7,8 | seg 1,2,5,6 z+0 slope32 | gen +32"},
        {94, 2, 3, true, pair(23746) + " | " + pair(23761) + " | block 3,4,7,8 | gen +32"},
        {92, 2, 0, true,
         pair(23714, " l32,27,3 b0,2,0") + " | " + pair(23729, " l32,27,1 b0,2,27") + " | metal s4 t1 e1 | ..."},
        {94, 2, 0, true, pair(23744) + " | " + pair(23759, " b0,2,33") + " | metal s4 t1 e7 | ..."},
        {92, 0, 5, true,
         pair(23707, " l16,32,3 b16,0,0") + " | " + pair(23727) + " | metal s7 t2 e5 | block 1,3,4,5,7,8 | gen +32"},
        {91, 0, 0, false,
         pair(23743, " o0,0 l32,20,3 b0,6,0") +
             " | wood t0 | block 0,4,5,6,7 | seg 1,2,3,8 z+0 slope32 | tunnel 0 +0 t6 | gen +32"},
        {91, 0, 0, true, pair(23743) + " | metal s4 t1 e1 | block 0,4,5,6,7 | tunnel 0 +0 t6 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.metal ? " metal" : " wooden"));
        TileElement* e = Set(c.type, c.d, c.s);
        PaintPrepare(e);
        const uint16_t h = uint16_t(tile_element_get_base(e) * 8);
        // The base counts in steps of 8, so h - 8 is land one step below the track. The cast is
        // there because the conditional is worked out as int.
        g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height = uint16_t(c.metal ? h : h - 8);
        PaintRun(e);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // 89, 87 and 93 are 88, 90 and 92 run from the far end: tile 0 of 89 is tile 7 of 88. The last
    // row ties the quarters together: d1 s0 equals d0 s4.
    const Reuse reuses[] = {{89, 2, 0, 88, 2, 7}, {87, 0, 0, 90, 0, 7}, {93, 1, 2, 92, 1, 12}, {88, 1, 0, 88, 0, 4}};
    ExpectReuses(reuses);
}

TEST_F(Rt52, SteepTurnsAlternateSlopesPostsAndWater) {
    // In the steep turns 95 to 97 the second pair is 8 on from the first, as with 24256 and 24264.
    // The water run 117 hangs six children on its pair: two for the water, where 0x610013DB ends
    // in 0x13DB = 5083, a number from the sweep's ranges, then two S words 870 apart, then the
    // layers of another pair from 24034.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {97, 3, 0,
         pair(24256, " o0,0 l28,28,4 b2,2,0") + " | " + pair(24264, " l28,28,2 b2,2,99") +
             " | block 0,1,2,3,4,5,6,7,8 | tunnel 0 -8 t7 | tunnel 1 +56 t7 | gen +104"},
        {96, 2, 0, pair(24258) + " | " + pair(24266) + " | block | gen +104"},
        {95, 0, 0, pair(24252) + " | " + pair(24260) + " | block | tunnel 0 -8 t8 | gen +104"},
        {116, 0, 0,
         pair(24294, " l32,25,3 b0,3,0") + " | anchor | " + pair(24301, " l32,1,10 b0,26,5") +
             " | wood t0 s11 | tunnel 0 +8 t8 | block | gen +56"},
        {111, 0, 0, pair(24296) + " | wood t0 s9 | tunnel 0 -8 t7 | block | gen +56"},
        {115, 3, 0, pair(24297) + " | anchor | " + pair(24302, " l1,32,10 b26,0,5") + " | wood t1 s10 | ..."},
        {114, 1, 0,
         pair(23793, " o2,0 l25,32,3 b3,0,0") + " | wood t1 | tunnel 1 +0 t9 | block | spr " + track_image("3", 23533) +
             " z+16 o0,6 l1,1,20 | spr " + track_image("3", 23533) + " o31,6 | spr " + track_image("3", 23527) +
             " o0,26 | gen +48"},
        {117, 2, 0,
         pair(24030, " o0,0 l32,25,3 b0,3,0") + " | child 0x610013DB z+16 | child z+16 | child " + S(24038) +
             " z+0 | child " + S(24038 + 870) + " | child " + lower(24034) + " | child " + T(24034 + 870) +
             " | wood t0 | tunnel 0 +16 t6 | block | gen +48"},
        {117, 1, 2,
         pair(24043, " l25,32,3 b3,0,0") +
             " | child | child | child | child | child | child | wood t1 | block | gen +48"},
        {117, 3, 4, pair(24033) + " | child | child | child | child | child | child | wood t1 | tunnel 1 +16 | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // The switching post shows its second image while the countdown runs, after the segments.
    for (int countdown : {0, 1, 3}) {
        SCOPED_TRACE(countdown);
        TileElement* e = Set(114, 0);
        // The values 1 and 3 show that the running picture, 23530 in place of 23526, does not move
        // with the count.
        track_element_set_countdown(e, countdown);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches(pair(23792) + " | wood t0 | tunnel 0 +0 t9 | block | spr " + track_image("3", 23532) +
                                  " o26,0 | spr o26,31 | spr " + track_image("3", countdown ? 23530 : 23526) +
                                  " o6,0 | gen +48"));
    }
}

TEST_F(Rt52, DiagonalPieces) {
    // In the diagonal rows from 148 on, the tile with the picture follows the direction: tile 1
    // for d0, 3 for d1, 2 for d2 and 0 for d3. 151 d3 s0 shows the same 24079 as 146 d1 s3, the
    // opposite direction. The lift moves both of 148's pairs by 42: 24068 to 24110 and 24071 to
    // 24113.
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        // Onto the diagonal.
        {133, 0, 0, false, pair(24180, " o0,0 l32,32,3 b0,0,0") + " | wood t0 | block | tunnel 0 +0 t6 | gen +32"},
        {133, 0, 3, false, "wood t5 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {133, 1, 1, false,
         pair(24185, " l16,34,3 b0,0,0") + " | " + pair(24197, " l16,32,1 b0,0,27") + " | wood t1 | block | gen +32"},
        {134, 2, 2, false,
         pair(24166, " l28,28,3 b4,4,0") + " | " + pair(24178, " b4,4,27") + " | wood t4 | block | gen +32"},
        {135, 0, 0, false,
         pair(24167, " o0,0 l16,18,3 b0,16,0") + " | " + pair(24179, " l16,16,1 b0,16,27") + " | block | gen +32"},
        {136, 0, 4, false, pair(24192) + " | " + pair(24200) + " | wood t1 | block | tunnel 1 +0 t6 | gen +32"},
        {137, 1, 0, false, pair(24232) + " | " + pair(24244) + " | wood t1 | block | gen +32"},
        {139, 1, 4, false, pair(24216) + " | wood t1 | block | tunnel 1 +0 t6 | gen +32"},
        // Diagonal: one tile draws the track, the side tiles carry the columns.
        {148, 0, 1, false,
         pair(24068, " o-16,-16 l32,32,3 b-16,-16,0") + " | " + pair(24071, " l32,32,1 b-16,-16,43") +
             " | woodV t2 s0 z+16 | block | gen +56"},
        {148, 0, 1, true, pair(24110) + " | " + pair(24113) + " | woodV t2 | ..."},
        {141, 0, 1, true, pair(24090) + " | " + pair(24094, " b-16,-16,27") + " | wood t2 z+0 | block | gen +32"},
        {143, 0, 1, true, pair(24084) + " | " + pair(24088, " b-16,-16,91") + " | woodV t2 z+16 | block | gen +104"},
        {142, 1, 2, false, "woodV t5 z+16 | block | gen +56"},
        {146, 1, 3, false, pair(24079, " o-16,-16 l16,16,3 b0,0,0") + " | block | gen +72"},
        {151, 3, 0, false, pair(24079, " o-16,-16 l16,16,3 b0,0,0") + " | block | gen +72"},
        {150, 0, 0, false, "block 0,1,2,3,4,5,6,7,8 | gen +48"},
        {150, 0, 3, false, "block | gen +56"},
        {150, 1, 0, false, "block | gen +56"},
        {147, 0, 0, false, "block | gen +56"},
        {150, 3, 0, false, pair(24061) + " | block | gen +56"},
        {153, 2, 2, false, pair(24054) + " | " + pair(24058, " b-16,-16,35") + " | wood t2 z+0 | block | gen +48"},
        {161, 0, 1, true, pair(24122) + " | " + pair(24125, " b-16,-16,27") + " | wood t2 z+0 | block | gen +32"},
        {166, 0, 0, false, "block | gen +48"},
        {167, 0, 1, false, pair(24134) + " | " + pair(24137, " b-16,-16,35") + " | woodV t2 z+16 | block | gen +56"},
        {158, 1, 2, false, "wood t5 | block | gen +32"},
        {171, 3, 0, false, pair(24115) + " | block | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.lift ? " lift" : ""));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt52, AnUpperLayerWithoutItsLowerIsSortedOnItsOwn) {
    TileElement* e = Set(0, 0);
    // The tile is begun and the land's supports are laid before the observer is registered, so the
    // first add it counts belongs to the track.
    BeginTile(0, 0);
    LandSupports();
    RefuseFirstAdd refuse;
    paint_session_set_observer(&refuse.m_Observer);
    paint_track_element(e, 0, tile_element_get_base(e) * 8);
    // The observer is taken off before refuse goes out of scope.
    paint_session_set_observer(nullptr);
    const std::vector<const PaintStruct*> structs = Structs();
    const PaintStruct* upper = nullptr;
    for (const PaintStruct* p : structs) {
        // The mask keeps the picture number and drops the colours. The lower 23792 must be missing
        // and the upper 23792 + 870 = 24662 present.
        EXPECT_NE(p->m_Image & 0x7FFFF, 23792u);
        if ((p->m_Image & 0x7FFFF) == 23792 + 870)
            upper = p;
    }
    // This is a hard stop: with a null upper the loop below would fail on structs that simply have
    // no child.
    ASSERT_NE(upper, nullptr);
    // A child is reached through its parent's m_Child, so if no struct points at the upper layer,
    // it stands on its own.
    for (const PaintStruct* p : structs)
        EXPECT_NE(p->m_Child, upper);
}
