/*
 * Checks what ride type 77 paints on the four tiles of track type 95: floor, columns, frames,
 * swinging car, riders and the support heights left behind. The pattern tests put a train on the
 * ride where they need one, paint a tile with Piece and hold the recorded calls against a text. W
 * writes whole image words into those texts, and CAR carries the vehicle colours that SetUp gives
 * the ride. Train, zoom and log are fixture state, so a test sets what it depends on before it
 * paints.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/map/tile_element.h"
#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/Rt77Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt77 : public TrackElementFixture {
protected:
    Rt77() : TrackElementFixture(77) {}

    // The two vehicle colours differ, so a painter that swaps the slots fails: 5 belongs in the
    // image word from bit 19 up and 9 from bit 24 up, as CAR has them.
    void SetUp() override {
        TrackElementFixture::SetUp();
        TheRide().m_VehicleColours[0][0] = 5;
        TheRide().m_VehicleColours[0][1] = 9;
    }
    // Passes on null when the census gives no car, which the caller has to check. Rider k gets
    // colour k + 11, so the ten riders wear 11 to 20, none of them a vehicle colour, and a
    // picture's word tells which riders it shows.
    Vehicle* Train(uint8_t swing, uint8_t riders = 0) {
        Vehicle* car = rt40_census_train(*this);
        if (car != nullptr) {
            car->m_Pitch = swing;
            car->m_RiderCount = riders;
            for (int k = 0; k < 10; ++k)
                car->m_RiderColours[k] = uint8_t(k + 11);
        }
        return car;
    }
};

// The longest result, 0xFFFFFFFF, takes 11 characters with its terminator and fits the buffer.
std::string W(uint32_t word) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", word);
    return buf;
}
constexpr uint32_t B = TRACK_PAINT_TEST_OBJECT_IMAGE;
// Comes to 0xA9280000; a case puts the image index into the low 19 bits.
constexpr uint32_t CAR = 0xA0000000u | 9u << 24 | 5u << 19;

}  // namespace

TEST_F(Rt77, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt77_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt77, 77, (TrackPaintSweepOptions{}))

TEST_F(Rt77, TilesWithoutTrains) {
    // The car's picture is B + direction. Direction 1 takes the second set of arms, 32 images on:
    // 0x563D is 0x561D + 32 and 0x567D is 0x565D + 32. The first case spells the calls out; later
    // ones name only the fields they are about.
    struct Case {
        int d, s;
        std::string expected;
    } cases[] = {
        // A middle tile: two columns, the floor, every segment, the part from 16 back, the car 2 low.
        {0, 0,
         "metal s5 t0 e0 z+0 cS | metal s8 t0 cS | spr S|0x57C7 z+0 o0,0 l32,32,2 | block 0,1,2,3,4,5,6,7,8 | box "
         "T|0x5619 z+7 o-16,0 l32,16,128 b0,8,0 | child T|0x561D z+7 o-16,0 | child " +
             W(CAR | B) + " z+5 o-16,0 l32,16,128 b0,8,0 | child T|0x565D | child T|0x561A | gen +176"},
        // A row end: the part alone, segments 5 and 8 kept.
        {0, 1, "block 0,1,2,3,4,6,7 | box T|0x5619 o48,0 | child | child | child | child | gen +176"},
        {2, 3, "block 0,1,2,3,4,6,7 | box T|0x5619 o48,0 | child | child " + W(CAR | (B + 2)) + " | ..."},
        // Direction 1: columns at 6 and 7, segment 8 left, tile 2 to h + 167.
        {1, 2,
         "metal s6 | metal s7 | spr | block 0,1,2,3,4,5,6,7 | box T|0x561B o0,-16 l16,32,128 b8,0,0 | child "
         "T|0x563D | child " +
             W(CAR | (B + 1)) + " | child T|0x567D | child T|0x561C | gen +167"},
        {1, 0,
         "metal s6 | metal s7 | spr | block 0,1,2,3,4,5,6,7 | box o0,16 | child | child | child | child | gen +176"},
        {3, 0, "metal s6 | metal s7 | spr | block 0,1,2,3,4,5,6,7,8 | box | child | child | child | child | gen +176"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(95, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

// A tile of the row paints the whole part, placed relative to itself, so the pictures and the
// point they land on must not depend on which of the four is painted.
TEST_F(Rt77, FourTilesDrawOnePartAtOnePoint) {
    Train(8, 10);
    for (int d = 0; d < 4; ++d) {
        std::vector<uint32_t> pictures;
        int point = 0;
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE("d" + std::to_string(d) + " s" + std::to_string(s));
            Piece(95, d, s);
            const TrackPaintTilePosition tile = track_paint_turn(TRACK_PAINT_FOOTPRINT_ROW4[s], d);
            std::vector<uint32_t> part;
            for (const TrackPaintEvent& e : m_Log.Events()) {
                // A bounding height of 128 marks the frames, arms, car and riders; the floor is
                // only 2 high and drops out here.
                const PaintObservedCall& call = e.m_Call;
                if ((call.m_Kind != PAINT_CALL_BOX && call.m_Kind != PAINT_CALL_CHILD) || call.m_Args[6] != 128)
                    continue;
                part.push_back(uint32_t(call.m_Args[0]));
                // The frames' point along the row is the tile's plus the offset; boxes in the tile.
                if (part.size() == 1) {
                    // The row runs along y in odd directions and along x in even ones. In
                    // direction 0 tile 0 draws at -16 and tile 1 at 48, which is one point only if
                    // tile 1 lies 64 lower on x.
                    const int along = (d & 1) ? tile.m_Y + call.m_Args[3] : tile.m_X + call.m_Args[2];
                    if (s == 0)
                        point = along;
                    EXPECT_EQ(along, point);
                }
                // The picture may stand 48 away from the tile that draws it, but its box has to
                // end within that tile's 32 units: in direction 0, 0 + 32 along x and 8 + 16 along
                // y.
                EXPECT_LE(call.m_Args[7] + call.m_Args[4], 32);
                EXPECT_LE(call.m_Args[8] + call.m_Args[5], 32);
            }
            // Four pictures of frames and arms, the car, and five pairs for the ten riders.
            EXPECT_EQ(part.size(), 4u + 1u + 5u);
            if (s == 0)
                pictures = part;
            EXPECT_EQ(part, pictures);
        }
    }
}

TEST_F(Rt77, SwingAndRiders) {
    // Swing 8 takes arm 0x561D + 8 = 0x5625, and in direction 2 0x561D + 24 = 0x5635. The car, 48
    // from tile 1 at rest, moves to 48 - 32 = 16, and in direction 2 from 48 to 80. In a pair the
    // first rider colours the bits from 19 up and the second those from 24 up: colours 11 and 12
    // give 0xAC580000. Pair 0 is image B + 4 and pair 1 is B + 8.
    struct Case {
        int d, s;
        uint8_t swing, riders;
        int zoom;
        std::string expected;
    } cases[] = {
        // Swing 8: the car 32 towards x-low and 37 up; direction 2 arms at 24, the car towards x-high.
        {0, 1, 8, 0, 0,
         "block | kind 2 @car | box | child T|0x5625 | child " + W(CAR | B) + " z+44 o16,0 | child T|0x5665 | ..."},
        {2, 3, 8, 0, 0,
         "block | kind | box | child T|0x5635 | child " + W(CAR | (B + 2)) + " z+44 o80,0 | child T|0x5675 | ..."},
        // Three riders: pair 0; four: pairs 0 and 1; none at zoom 2.
        {0, 1, 0, 3, 0,
         "block | kind | box | child | child " + W(CAR | B) + " | child " +
             W(0xA0000000u | 12u << 24 | 11u << 19 | (B + 4)) + " z+5 o48,0 | child T|0x565D | child | kind 3 | gen"},
        {0, 1, 0, 4, 1,
         "block | kind | box | child | child | child " + W(0xAC580000u | (B + 4)) + " | child " +
             W(0xA0000000u | 14u << 24 | 13u << 19 | (B + 8)) + " | child T|0x565D | child | kind | gen"},
        {0, 1, 0, 4, 2, "block | kind | box | child | child " + W(CAR | B) + " | child T|0x565D | child | kind | gen"},
        // Past the table: swing 32 is 0.
        {1, 0, 32, 0, 0,
         "metal | metal | spr | block | kind | box | child T|0x563D | child " + W(CAR | (B + 1)) + " z+5 o0,16 | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s) + " swing " + std::to_string(c.swing));
        Vehicle* car = Train(c.swing, c.riders);
        ASSERT_NE(car, nullptr);
        // The name lets a pattern check with @car that the part is recorded for this very vehicle.
        m_Log.Name(car, "car");
        m_Zoom = c.zoom;
        Piece(95, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt77, SegmentsKeptByTheRowEndsAndDirectionOne) {
    struct Case {
        int d, s;
        uint16_t kept;
    } cases[] = {{0, 1, PAINT_SEGMENT_EDGE_5 | PAINT_SEGMENT_EDGE_8}, {1, 2, PAINT_SEGMENT_EDGE_8}, {2, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        // The height of 40 goes in between preparing and painting, so the painter starts from it:
        // a segment still at 40 afterwards was left alone, while a blocked one reads
        // PAINT_SUPPORT_HEIGHT_NONE.
        TileElement* e = Set(95, c.d, c.s);
        PaintPrepare(e);
        paint_set_segment_support_height(PAINT_SEGMENTS_ALL, 40, PAINT_SUPPORT_SLOPE_FLAT);
        PaintRun(e);
        // This s counts segments and hides nothing but the loop's own scope; bit s of the mask
        // stands for segment s.
        for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s)
            EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, (c.kept & (1u << s)) ? 40 : PAINT_SUPPORT_HEIGHT_NONE)
                << s;
    }
}

TEST_F(Rt77, OtherTypesAndTilesDrawNothing) {
    // The types next to 95 on both sides, then 95 itself with the first tile past its four and one
    // far past.
    const Tile cases[] = {{0, 0}, {1, 0}, {94, 0}, {96, 0}, {255, 0}, {95, 4}, {95, 15}};
    ExpectNothing(cases);
}
