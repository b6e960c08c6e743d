#include <gtest/gtest.h>

#include <string>

#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/Rt21Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt21 : public TrackElementFixture {
protected:
    Rt21() : TrackElementFixture(21) {}

    void SetUp() override {
        TrackElementFixture::SetUp();
        SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    }
    // The front tile of direction d (the tile at view place (32, 32)).
    static int Front(int d) {
        constexpr int FRONT[4] = {3, 1, 0, 2};
        return FRONT[d];
    }
    // The shown picture on the front tile of direction d; 0 when none is drawn.
    uint32_t Picture(int d) {
        const size_t without = ImagesWithoutShow(d);
        Piece(110, d, Front(d));
        const std::vector<uint32_t> images = m_Log.Images();
        return images.size() > without ? images.back() : 0;
    }
    size_t ImagesWithoutShow(int d) {
        const uint8_t running = TheRide().m_SlideInUse;
        TheRide().m_SlideInUse = 0;
        Piece(110, d, Front(d));
        TheRide().m_SlideInUse = running;
        return m_Log.Images().size();
    }
};

std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }
constexpr uint32_t SHOWN = 0x20000000u;

}  // namespace

TEST_F(Rt21, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt21_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt21, 21, (TrackPaintSweepOptions{{{20607, 20790}}, {}}))

TEST_F(Rt21, OtherTypesDrawNothing) { ExpectNothing({{0, 0}, {1, 0}, {109, 0}, {111, 0}, {255, 0}, {110, 4}}); }

TEST_F(Rt21, Tiles) {
    struct Case {
        int d, s;
        std::string expected;
    } cases[] = {
        // The back tile: support, floor and its two back fences only.
        {0, 0,
         "wood t0 s0 z+0 c3 | box " + S(20601) + " z+0 o0,0 l32,32,2 b0,0,0 | child " + T(20606) +
             " z+0 o0,0 l32,1,8 b0,2,2 | child " + T(20603) + " l1,32,8 b2,0,2 | block 0,1,2,3,4,5,6,7,8 | gen +128"},
        {0, 1,
         "wood | box " + S(20601) + " | child " + T(20603) + " | box " + T(20604) + " l32,1,8 b0,30,2 | box " +
             T(20589) + " z+0 o16,16 l16,16,109 b16,0,3 | block | gen +128"},
        {1, 3,
         "wood t1 | box " + S(20602) + " | child " + T(20606) + " | box " + T(20605) + " l1,32,8 b30,0,2 | box " +
             T(20590) + " o16,16 l16,16,109 b0,16,3 | block | gen +128"},
        {0, 3,
         "wood | box | box " + T(20605) + " | box " + T(20604) + " | box " + T(20588) +
             " o16,16 l16,8,109 b0,8,3 | block | gen +128"},
        {1, 1,
         "wood | box | box | box | box " + T(20599) + " l2,16,109 b-12,0,3 | box " + T(20591) +
             " l2,16,109 b14,0,3 | block | gen +128"},
        {2, 0,
         "wood | box " + S(20601) + " | box | box | box " + T(20600) + " l16,2,109 b0,-12,3 | box " + T(20594) +
             " b0,14,3 | block | gen +128"},
        {3, 2, "wood | box " + S(20602) + " | box | box | box " + T(20597) + " l8,16,109 b8,0,3 | block | gen +128"},
        {3, 3,
         "wood | box " + S(20602) + " | child " + T(20603) + " | box " + T(20604) + " | box " + T(20598) + " | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(110, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // The same floor on all four tiles of a direction.
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            Piece(110, d, s);
            EXPECT_TRUE(m_Log.Matches("wood | box " + S(d & 1 ? 20602 : 20601) + " | ...")) << d << " " << s;
        }
}

TEST_F(Rt21, FencesLeftOutBesideTheEntranceOrExit) {
    // The back tile's y = 0 edge beside the exit: that fence only goes.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    Piece(110, 0, 0);
    EXPECT_TRUE(m_Log.Matches("wood | box | child " + T(20603) + " | block | gen +128")) << m_Log.Text();
    SetStation(0, Key(COL - 1, ROW), RIDE_TILE_NONE);
    Piece(110, 0, 0);
    EXPECT_TRUE(m_Log.Matches("wood | box | child " + T(20606) + " | block | gen +128")) << m_Log.Text();
    // Front fences stay whatever adjoins them.
    SetStation(0, Key(COL + 1, ROW), Key(COL, ROW + 1));
    Piece(110, 0, 3);
    EXPECT_TRUE(m_Log.Matches("wood | box | box " + T(20605) + " | box " + T(20604) + " | ...")) << m_Log.Text();
}

TEST_F(Rt21, ShowPictureByFrame) {
    struct Case {
        int d;
        uint8_t frame;
        uint32_t picture;  // 0: none
    } cases[] = {{0, 0, 20607}, {0, 1, 20607}, {0, 2, 20608},  {0, 46, 20652}, {0, 47, 20652},     {0, 48, 0},
                 {0, 255, 0},   {1, 0, 20653}, {2, 47, 20744}, {3, 1, 20745},  {3, 45, 20745 + 44}};
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " frame " + std::to_string(c.frame));
        rt21_census_show(*this, c.frame, 7);
        EXPECT_EQ(Picture(c.d), c.picture != 0 ? (SHOWN | 7u << 19 | c.picture) : 0u);
    }
    // The picture is a child over the front tile's last part, with its lengths and box.
    rt21_census_show(*this, 10, 7);
    Piece(110, 1, 1);
    EXPECT_TRUE(m_Log.Matches("wood | box | box | box | box | box " + T(20591) +
                              " | child z+0 o16,16 l2,16,109 b14,0,3 | block | gen +128"))
        << m_Log.Text();
}

TEST_F(Rt21, ShowPictureKeepsTheStoredColourAndNoOther) {
    rt21_census_show(*this, 5, 12);
    // The guest's shirt now is another; the picture keeps the colour of the show's start.
    if (Peep* guest = peep_get(TheRide().m_SlideGuest))
        guest->m_ShirtColour = 3;
    EXPECT_EQ(Picture(0), SHOWN | 12u << 19 | (20607 + 4));
    // A ghost piece: everything else takes the ghost word, the picture is not ghosted.
    TileElement* e = Set(110, 0, 3);
    tile_element_set_ghost(e, true);
    Paint(e);
    const std::vector<uint32_t> images = m_Log.Images();
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(images.back(), SHOWN | 12u << 19 | (20607 + 4));
    EXPECT_NE(images.front() & 0xFFF80000u, images.back() & 0xFFF80000u);
}

TEST_F(Rt21, NoShowPictureAwayFromTheClosestZoomOrWithoutItsGuest) {
    rt21_census_show(*this, 5);
    ASSERT_NE(Picture(0), 0u);
    m_Zoom = 1;
    EXPECT_EQ(Picture(0), 0u);
    // The structure is drawn as usual.
    EXPECT_TRUE(m_Log.Matches("wood | box | box | box | box " + T(20588) + " | block | gen +128")) << m_Log.Text();
    m_Zoom = 0;
    // A guest index outside the pool, or no show running.
    TheRide().m_SlideGuest = 0xFFFE;
    EXPECT_EQ(Picture(0), 0u);
    rt21_census_show(*this, 5);
    TheRide().m_SlideInUse = 0;
    EXPECT_EQ(Picture(0), 0u);
}
