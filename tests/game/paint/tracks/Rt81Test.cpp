/*
 * Checks what ride type 81 paints on the sixteen tiles of track type 111: floor, fences, supports,
 * and a vehicle with riders that twelve of the tiles draw at one common point. Tiles without a
 * train are matched against patterns. With a train, Train sets frame, orientation and riders,
 * Piece paints a tile, and Part takes the vehicle's and riders' image numbers out of the log for
 * arithmetic checks. Rotation and zoom are fixture state that the tests set before painting.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/map/tile_element.h"
#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/Rt81Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt81 : public TrackElementFixture {
protected:
    Rt81() : TrackElementFixture(81) {}

    // Station 0 gets no entrance or exit, and the patterns below expect the fences under that
    // condition. The vehicle colours 5 and 9 are the ones in CAR.
    void SetUp() override {
        TrackElementFixture::SetUp();
        SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
        TheRide().m_VehicleColours[0][0] = 5;
        TheRide().m_VehicleColours[0][1] = 9;
    }
    // Returns null when there is no car. Rider k wears colour k + 1, so the sixteen riders differ
    // and a rider's word shows which one was drawn.
    Vehicle* Train(uint8_t frame, uint8_t orientation, uint8_t riders) {
        Vehicle* car = rt40_census_train(*this);
        if (car != nullptr) {
            car->m_Pitch = frame;
            reinterpret_cast<SpriteRecord*>(car)->m_Orientation = orientation;
            car->m_RiderCount = riders;
            for (int k = 0; k < 16; ++k)
                car->m_RiderColours[k] = uint8_t(k + 1);
        }
        return car;
    }
    // The vehicle's and riders' images of the last painted tile, from B.
    std::vector<uint32_t> Part() const {
        // The low 19 bits hold the image index and the colours start above them, so the mask comes
        // before the comparison. Floor and fence images lie below B and drop out; what stays is in
        // drawing order, vehicle first.
        std::vector<uint32_t> out;
        for (uint32_t image : m_Log.Images())
            if ((image & 0x7FFFF) >= B)
                out.push_back((image & 0x7FFFF) - B);
        return out;
    }
    static constexpr uint32_t B = TRACK_PAINT_TEST_OBJECT_IMAGE;
};

std::string W(uint32_t word) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", word);
    return buf;
}
constexpr uint32_t CAR = 0xA0000000u | 9u << 24 | 5u << 19;

}  // namespace

TEST_F(Rt81, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt81_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt81, 81, (TrackPaintSweepOptions{}))

TEST_F(Rt81, TilesWithoutTrains) {
    // The vehicle's offset makes up for the tile's place: 48, 48 from tile 0, 16, 16 from tile 5,
    // which is 32 further on both axes, and -48, -48 from tile 15, which is 96 further. Tiles 1
    // and 4 draw floor and fence but no vehicle.
    struct Case {
        int d, s;
        std::string expected;
    } cases[] = {
        // (0, 0): both tested fences, the vehicle from 48, 48 at B + direction.
        {0, 0,
         "wood t0 s0 c3 | box T|0x56A0 z+0 o0,0 l32,32,2 b0,0,0 | child 3|0x56A4 l32,1,8 b0,2,2 | child 3|0x56A1 "
         "l1,32,8 b2,0,2 | box " +
             W(CAR | 40000) + " z+7 o48,48 l24,24,49 b0,0,0 | seg 0,5,6 z+2 slope32 | block 1,2,3,4,7,8 | gen +160"},
        // An inner tile: the floor in the third word.
        {0, 5, "wood | box 3|0x56A0 | box " + W(CAR | 40000) + " o16,16 | block 0,1,2,3,4,5,6,7,8 | gen +160"},
        {0, 1, "wood | box T|0x56A0 | child 3|0x56A1 | block 0,1,2,3,4,5,6,7,8 | gen +160"},
        {0, 4, "wood | box T|0x56A0 | child 3|0x56A4 | block | gen"},
        {0, 7, "wood | box T|0x569F | box 3|0x56A2 l32,1,8 b0,30,2 | box o16,-48 | block | gen"},
        {0, 15,
         "wood | box T|0x569D | box 3|0x56A3 l1,28,8 b29,0,3 | box 3|0x56A2 l28,1,8 b0,29,3 | box o-48,-48 | "
         "seg 3,7,8 | block 0,1,2,4,5,6 | gen"},
        // Direction 1, tile 0 stands at (0, 3): B + 1.
        {1, 0, "wood t1 | box T|0x569F | child 3|0x56A1 | box 3|0x56A2 | box " + W(CAR | 40001) + " o48,-48 | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(111, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // The view's rotation turns the picture.
    m_Rotation = 3;
    // Direction 2 and rotation 3 add up to 5, which wraps to 1; without a train the frame is 0, so
    // the image is B + 1.
    Piece(111, 2, 0);
    EXPECT_EQ(Part(), std::vector<uint32_t>{1});
}

TEST_F(Rt81, TwelveTilesDrawOnePart) {
    Train(1, 8, 10);
    for (int d = 0; d < 4; ++d) {
        std::vector<uint32_t> pictures;
        int drawn = 0;
        int point_x = 0, point_y = 0;
        for (int s = 0; s < 16; ++s) {
            SCOPED_TRACE("d" + std::to_string(d) + " s" + std::to_string(s));
            Piece(111, d, s);
            const std::vector<uint32_t> part = Part();
            // Four of the sixteen tiles have no vehicle; they are passed over here and show only
            // in the final count of 12.
            if (part.empty())
                continue;
            // The same point: the tile's place plus the vehicle's offset.
            const TrackPaintTilePosition tile = track_paint_turn(TRACK_PAINT_FOOTPRINT_4X4[size_t(s)], d);
            const std::vector<TrackPaintEvent> events = m_Log.Events();
            // The vehicle's box is told from floor and fences by its height of 49. If it weren't
            // found, the zeroed offsets would make the point move with the tile and fail the
            // comparison.
            PaintObservedCall vehicle{};
            for (const TrackPaintEvent& e : events)
                if (e.m_Call.m_Kind == PAINT_CALL_BOX && e.m_Call.m_Args[6] == 49)
                    vehicle = e.m_Call;
            // The first tile that draws the vehicle sets the reference for this direction; it need
            // not be tile 0.
            if (pictures.empty()) {
                pictures = part;
                point_x = tile.m_X + vehicle.m_Args[2];
                point_y = tile.m_Y + vehicle.m_Args[3];
            }
            ++drawn;
            EXPECT_EQ(part, pictures);
            EXPECT_EQ(tile.m_X + vehicle.m_Args[2], point_x);
            EXPECT_EQ(tile.m_Y + vehicle.m_Args[3], point_y);
        }
        EXPECT_EQ(drawn, 12);
    }
}

TEST_F(Rt81, RidersByFrameZoomAndCount) {
    // Riders are drawn up to 16 even when the count says 20, and in these cases not at frame 3 or
    // at zoom 1. Expected pictures are these riders plus the vehicle.
    struct Case {
        uint8_t frame, orientation, riders;
        int zoom;
        size_t drawn;
    } cases[] = {{1, 8, 10, 0, 10}, {1, 8, 20, 0, 16}, {3, 8, 10, 0, 0}, {1, 8, 10, 1, 0}, {2, 0, 1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame) + " riders " + std::to_string(c.riders) + " zoom " +
                     std::to_string(c.zoom));
        // Without a car the ride would be painted as if it had no train, so the test stops here.
        ASSERT_NE(Train(c.frame, c.orientation, c.riders), nullptr);
        m_Zoom = c.zoom;
        Piece(111, 0, 5);
        const std::vector<uint32_t> part = Part();
        ASSERT_EQ(part.size(), 1 + c.drawn);
        // Frame f, rotation q = (r + orientation / 8) & 3.
        const uint32_t q = uint32_t(c.orientation >> 3) & 3;
        // Frame 1 with orientation 8 has q = 1 and image 4 + 1 = 5.
        EXPECT_EQ(part[0], 4u * c.frame + q);
        // Only the two cases at frame 1 and orientation 8 get here. Rider 5 is entry 6 because the
        // vehicle comes first: 196 + 16 + 4 * 2 + 1 = 221.
        if (c.drawn > 5) {
            // Rider 5: frame 1's set, rotation (q + 1) & 3, second row.
            EXPECT_EQ(part[6], 196 + 16 * c.frame + 4 * ((q + 1) & 3) + 1);
            // The full list also has the floor ahead of the vehicle, so rider k is entry 2 + k;
            // rider 5 wears colour 5 + 1 = 6.
            EXPECT_EQ(m_Log.Images()[2 + 5] & ~0x7FFFFu, 0x20000000u | 6u << 19);
        }
    }
}

TEST_F(Rt81, OtherTypesAndTilesDrawNothing) {
    // Includes 110 and 112, the types on either side of the painted 111.
    const Tile cases[] = {{0, 0}, {1, 0}, {110, 0}, {112, 0}, {255, 0}};
    ExpectNothing(cases);
}
