/*
 * Paints tiles of track type 123 and compares the logged calls, image words and support segments
 * with values worked out from the fixture's fixed colours. Train puts swing, car frame, opening
 * and riders on the ride's first train, and the next Piece call draws from them, so the train has
 * to be set before painting. Expected texts are built from FRAME, CAR and the helpers W and A,
 * with frame numbers added to B.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/map/tile_element.h"
#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/Rt40Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt40 : public TrackElementFixture {
protected:
    Rt40() : TrackElementFixture(40) {}

    void SetUp() override {
        TrackElementFixture::SetUp();
        // With no entrance or exit, both tested near fences appear;
        // NearFencesBesideTheEntranceOrExit sets keys here to make them go.
        SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
        Ride& ride = TheRide();
        // The colours all differ, so a word that takes the wrong one fails to match: track main 1
        // and supports 3 go into FRAME, vehicle 5 and 9 into CAR.
        ride.m_TrackMainColours[0] = 1;
        ride.m_TrackAdditionalColours[0] = 2;
        ride.m_TrackSupportColours[0] = 3;
        ride.m_VehicleColours[0][0] = 5;
        ride.m_VehicleColours[0][1] = 9;
    }
    // Takes the train the ride already has, if any, and writes all four values on each call, so
    // leaving out opening or riders puts them back to 0 instead of keeping an earlier case's.
    // Swing travels in m_Pitch and the car frame in m_Bank.
    Vehicle* Train(uint8_t swing, uint8_t frame, uint8_t opening = 0, uint8_t riders = 0) {
        Vehicle* car = rt40_census_train(*this);
        if (car != nullptr) {
            car->m_Pitch = swing;
            car->m_Bank = frame;
            car->m_RestraintPosition = opening;
            car->m_RiderCount = riders;
        }
        return car;
    }
};

std::string W(uint32_t word) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", word);
    return buf;
}
constexpr uint32_t B = TRACK_PAINT_TEST_OBJECT_IMAGE;
// Support colour 3 starts at bit 24 and main colour 1 at bit 19, which makes 0xA3080000; the image
// index is ORed in below them.
constexpr uint32_t FRAME = 0xA0000000u | 3u << 24 | 1u << 19;
// The arms take the track's main and additional colours: the track word.
std::string A(uint32_t index) { return "T|" + W(index); }
// Vehicle colours 9 and 5 in the same two places give 0xA9280000.
constexpr uint32_t CAR = 0xA0000000u | 9u << 24 | 5u << 19;

}  // namespace

TEST_F(Rt40, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt40_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt40, 40, (TrackPaintSweepOptions{}))

TEST_F(Rt40, TilesWithoutTrains) {
    // An odd direction adds 2 to the frames and 48 to the arms: in direction 1, 572 + 2 = 574, 380
    // + 48 = 428 and 476 + 48 = 524.
    struct Case {
        int d, s;
        std::string expected;
    } cases[] = {
        // The near corner: both tested fences, the part over the centre, three segments raised.
        {0, 1,
         "wood t0 s0 c3 | box T|0x56A0 z+0 o0,0 l32,32,2 b0,0,0 | child 3|0x56A4 z+0 o0,0 l32,1,8 b0,2,2 | child "
         "3|0x56A1 z+0 o0,0 l1,32,8 b2,0,2 | box " +
             W(FRAME | (B + 572)) + " z+3 o32,32 l24,24,91 b48,48,0 | child " + A((B + 380)) + " z+3 o32,32 | child " +
             W(CAR | B) + " z-7 o32,32 l24,24,91 b48,48,0 | child " + A((B + 476)) + " | child " +
             W(FRAME | (B + 573)) + " | seg 0,5,6 z+2 slope32 | block 1,2,3,4,7,8 | gen +112"},
        // The far corner's two short fences; along y the frames and arms of the other set, car B + 16d.
        {1, 3,
         "wood t1 | box T|0x569D | box 3|0x56A3 l1,28,8 b29,0,3 | box 3|0x56A2 l28,1,8 b0,29,3 | box " +
             W(FRAME | (B + 574)) + " o-32,-32 b-16,-16,0 | child " + A((B + 428)) + " | child " + W(CAR | (B + 16)) +
             " | child " + A((B + 524)) + " | child " + W(FRAME | (B + 575)) +
             " | seg 3,7,8 | block 0,1,2,4,5,6 | gen +112"},
        // (-1, +1): a tested fence, then a fixed one.
        {0, 3, "wood | box T|0x569F | child 3|0x56A1 | box 3|0x56A2 l32,1,8 b0,30,2 | box o32,-32 | ..."},
        {0, 8, "wood | box T|0x569E | box 3|0x56A3 l1,32,8 b30,0,2 | box o-32,0 | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(123, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt40, SixTilesDrawOnePartAndThreeNone) {
    // Four riders fill two pairs, so the part is seven pictures: two frames, two arms, the car and
    // two rider pairs.
    Train(10, 5, 0, 4);
    for (int d = 0; d < 4; ++d) {
        std::vector<uint32_t> pictures;
        for (int s = 0; s < 9; ++s) {
            SCOPED_TRACE("d" + std::to_string(d) + " s" + std::to_string(s));
            Piece(123, d, s);
            // The tile's offset is turned with the piece, so one rule serves the four directions:
            // a tile at (-32, -32) needs box offsets of 48, since -32 + 48 = 16.
            const TrackPaintTilePosition tile = track_paint_turn(TRACK_PAINT_FOOTPRINT_3X3[s], d);
            const std::vector<TrackPaintEvent> events = m_Log.Events();
            std::vector<uint32_t> part;
            // A z length of 91, as in l24,24,91, tells the object's calls from the floor's 2 and
            // the fences' 8.
            for (const TrackPaintEvent& e : events)
                if (e.m_Call.m_Kind == PAINT_CALL_BOX || e.m_Call.m_Kind == PAINT_CALL_CHILD)
                    if (e.m_Call.m_Args[6] == 91) {
                        part.push_back(uint32_t(e.m_Call.m_Args[0]));
                        // Every box over the centre tile's middle.
                        EXPECT_EQ(tile.m_X + e.m_Call.m_Args[7], 16);
                        EXPECT_EQ(tile.m_Y + e.m_Call.m_Args[8], 16);
                    }
            const bool none = (tile.m_X == 0 && tile.m_Y == 0) || (tile.m_X == -32 && tile.m_Y == 0) ||
                              (tile.m_X == 0 && tile.m_Y == -32);
            if (none) {
                EXPECT_TRUE(part.empty());
                continue;
            }
            EXPECT_EQ(part.size(), 7u);
            // The first tile that draws sets the reference for its direction; the others must give
            // the same pictures in the same order.
            if (pictures.empty())
                pictures = part;
            EXPECT_EQ(part, pictures);
        }
    }
}

TEST_F(Rt40, SwingAndOpening) {
    // Car offsets count from the frames' z+3 and o32: swing 10 gives z 3 + 21 = 24 and x 32 - 33 =
    // -1, or 32 + 33 = 65 in direction 2, while swing 0 sits at 3 - 10 = -7. Opening 255 is stage
    // (255 - 64) >> 6 = 2, so direction 1 shows frame 64 + 3 * 1 + 2 = 69; opening 63 keeps car
    // frame 16 + 4 = 20.
    struct Case {
        int d, s;
        uint8_t swing, frame, opening;
        std::string expected;
    } cases[] = {
        // Swing frame 10: arms at 10, the car 33 towards x-low and 21 up.
        {0, 1, 10, 0, 0,
         "wood | box | child | child | kind 2 @car | box " + W(FRAME | (B + 572)) + " | child " + A((B + 390)) +
             " z+3 o32,32 | child " + W(CAR | B) + " z+24 o-1,32 | child " + A((B + 486)) + " | ..."},
        // Direction 2 (its place (-1, -1) is tile 7): arms at 48 - 10, the car 33 towards x-high.
        {2, 7, 10, 0, 0,
         "wood | box | child | child | kind | box | child " + A((B + 418)) + " | child " + W(CAR | (B + 32)) +
             " z+24 o65,32 | child " + A((B + 514)) + " | ..."},
        // Swing 0 in direction 2 keeps the arms at 0.
        {2, 7, 0, 3, 0,
         "wood | box | child | child | kind | box | child " + A((B + 380)) + " | child " + W(CAR | (B + 35)) +
             " z-7 o32,32 | ..."},
        // Opened: stage (value - 64) >> 6; below 64 the car frame.
        {1, 6, 0, 4, 255, "wood | box | child | child | kind | box | child | child " + W(CAR | (B + 69)) + " | ..."},
        {1, 6, 0, 4, 63, "wood | box | child | child | kind | box | child | child " + W(CAR | (B + 20)) + " | ..."},
        // Past the tables: swing 48 is 0, car frame 16 is 0.
        {0, 1, 48, 16, 0,
         "wood | box | child | child | kind | box | child " + A((B + 380)) + " | child " + W(CAR | B) +
             " z-7 o32,32 | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s) + " swing " + std::to_string(c.swing));
        Vehicle* car = Train(c.swing, c.frame, c.opening);
        ASSERT_NE(car, nullptr);
        // The name is what "@car" in the expected text refers to.
        m_Log.Name(car, "car");
        Piece(123, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt40, RidersByCountAndZoom) {
    Vehicle* car = Train(0, 0, 0, 3);
    ASSERT_NE(car, nullptr);
    m_Log.Name(car, "car");
    // Slots 0 to 7 get colours 11 to 18, so a pair's word shows which two slots it took.
    for (int i = 0; i < 8; ++i)
        car->m_RiderColours[i] = uint8_t(i + 11);
    const uint32_t pair0 = 0xA0000000u | 12u << 24 | 11u << 19;
    const uint32_t pair1 = 0xA0000000u | 14u << 24 | 13u << 19;  // slot 3's colour, no one in it
    for (int zoom = 0; zoom < 4; ++zoom) {
        SCOPED_TRACE(zoom);
        m_Zoom = zoom;
        Piece(123, 0, 8);
        // Riders are drawn at zoom 0 and 1 only. Three riders round up to two pairs, each 76
        // frames after the one before, starting from the car's own frame.
        const std::string riders =
            zoom <= 1 ? " | child " + W(pair0 | (B + 76)) + " o-32,0 | child " + W(pair1 | (B + 152)) : "";
        EXPECT_TRUE(m_Log.Matches("wood | box | box | kind 2 @car | box | child | child " + W(CAR | B) + riders +
                                  " | child " + A((B + 476)) + " | child | kind 3 @element | block | gen"));
    }
    // A count past the four pairs draws four.
    m_Zoom = 0;
    car->m_RiderCount = 200;
    Piece(123, 0, 8);
    // Floor and fence, then two frames and two arms, then four rider pairs, then the car: 11
    // images.
    EXPECT_EQ(m_Log.Images().size(), 2u + 4u + 4u + 1u);
}

TEST_F(Rt40, NearFencesBesideTheEntranceOrExit) {
    // Each near fence is tested by itself: a key at ROW - 1 removes 0x56A4 and leaves 0x56A1, and
    // a key at COL - 1 does the reverse.
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    Piece(123, 0, 1);
    EXPECT_TRUE(m_Log.Matches("wood | box | child 3|0x56A1 | box " + W(FRAME | (B + 572)) + " | ..."));
    SetStation(0, RIDE_TILE_NONE, Key(COL - 1, ROW));
    Piece(123, 0, 1);
    EXPECT_TRUE(m_Log.Matches("wood | box | child 3|0x56A4 | box " + W(FRAME | (B + 572)) + " | ..."));
    // Fixed fences stand beside either.
    SetStation(0, Key(COL + 1, ROW), Key(COL, ROW + 1));
    Piece(123, 0, 7);
    EXPECT_TRUE(m_Log.Matches("wood | box | box 3|0x56A3 | box 3|0x56A2 | ..."));
}

TEST_F(Rt40, ACornerWithoutHeightLeftKeepsItsSlopes) {
    // A land slope that leaves slope codes on segments 0, 5 and 6 of the corner (-1, -1).
    uint8_t slopes[PAINT_SEGMENT_COUNT] = {};
    // Stops at the first land slope that marks all three segments; the array then holds that
    // slope's codes for the comparison below.
    for (int slope = 1; slope < 32 && (slopes[0] == 0 || slopes[5] == 0 || slopes[6] == 0); ++slope) {
        SetLand(LAND, slope);
        BeginTile(0, 0);
        LandSupports();
        for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s)
            slopes[s] = g_PaintSupports.m_Entries[s].m_Slope;
    }
    // With a zero code here, the check for kept slopes could pass without showing anything.
    ASSERT_TRUE(slopes[0] != 0 && slopes[5] != 0 && slopes[6] != 0);
    TileElement* e = Set(123, 0, 1);
    // The corner raises its segments by 2, and 0xFFFD + 2 is 0xFFFF, the 16-bit limit. The heights
    // must then read as none, and the land's codes must stay instead of slope 32.
    Paint(123, 0, 0xFFFD, 1, e);
    for (int s : {0, 5, 6}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, PAINT_SUPPORT_HEIGHT_NONE);
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Slope, slopes[s]);
    }
}

TEST_F(Rt40, OtherTypesAndTilesDrawNothing) {
    // Track types other than 123, then sequences 9 and 15, which lie past the 3x3 piece's 0 to 8.
    const Tile cases[] = {{0, 0}, {1, 0}, {122, 0}, {124, 0}, {255, 0}, {123, 9}, {123, 15}};
    ExpectNothing(cases);
}
