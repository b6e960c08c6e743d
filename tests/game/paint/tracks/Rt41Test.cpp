/*
 * Paints tiles of ride type 41's track type 123 and checks fences, segments, vehicles and riders.
 * Vehicles are told apart by main colour, read back from the logged image words, so CarColours
 * must run before such a check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/paint/tracks/Flat3x3Census.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt41 : public Flat3x3Fixture {
protected:
    Rt41() : Flat3x3Fixture(41) {}

    // Car c's main colour 10 + c.
    void CarColours() {
        for (int c = 0; c < 4; ++c) {
            TheRide().m_VehicleColours[c][0] = uint8_t(10 + c);
            TheRide().m_VehicleColours[c][1] = 1;
        }
    }
    // The main colour is the five bits from bit 19, the field that 5u << 19 fills in the rider
    // test.
    static uint32_t MainOf(uint32_t word) { return word >> 19 & 31; }
};

std::string P(uint32_t index) { return track_image("3", index); }

}  // namespace

TEST_F(Rt41, Census) { EXPECT_TRUE(track_paint_census_holds(*this, flat3x3_census(41), false)); }

TRACK_PAINT_SWEEP_TEST(Rt41, 41, (TrackPaintSweepOptions{}))

TEST_F(Rt41, TilesTakeTheirOwnFencesAndSegments) {
    Piece(123, 0, 1);
    EXPECT_TRUE(m_Log.Matches("wood | box T|0x56A0 | child " + P(22188) + " | child " + P(22185) +
                              " | seg 0,1,2,5,6 z+2 | block 3,4,7,8 | gen +48"));
    // (-1, +1): the high y fence a child.
    Piece(123, 0, 3);
    EXPECT_TRUE(m_Log.Matches("wood | box T|0x569F | child " + P(22185) + " | child " + P(22186) +
                              " l32,1,8 b0,30,2 | seg 0,2,3,6,8 | ..."));
}

TEST_F(Rt41, FourVehiclesByDirectionAndColourMode) {
    CarColours();
    TheRide().m_VehicleColourScheme = 1;
    TheRide().m_NumStations = 0;
    // Direction 1: the centre is vehicle 3, (0, +1) 0, (+1, +1) 1, (+1, 0) 2.
    const int tiles[4] = {2, 3, 5, 0};
    for (uint32_t e = 0; e < 4; ++e) {
        SCOPED_TRACE(e);
        // Tile tiles[e] must show vehicle e, so the centre, last in the list, reads 10 + 3 = 13.
        Piece(123, 1, tiles[e]);
        ASSERT_EQ(FrameWords().size(), 1u);
        EXPECT_EQ(MainOf(FrameWords()[0]), 10 + e);
        EXPECT_EQ(Frames()[0], 1u);
        EXPECT_TRUE(m_Log.Matches("wood | box | ... ")) << m_Log.Text();
    }
    // The log still holds the centre tile, painted last.
    EXPECT_NE(m_Log.Text().find("z+3 o0,0 l20,20,24 b-10,-10,0"), std::string::npos) << m_Log.Text();
    // Other modes: car 0's colours.
    TheRide().m_VehicleColourScheme = 2;
    Piece(123, 1, 5);
    // Tile 5 holds vehicle 2, whose own colour would read 12.
    EXPECT_EQ(MainOf(FrameWords()[0]), 10u);
}

TEST_F(Rt41, OnlyTheRidesTrainsWithAStation) {
    TheRide().m_NumStations = 1;
    TheRide().m_NumTrains = 2;
    // Two trains fill two of these four tiles; the other two stay empty.
    const std::pair<int, size_t> cases[] = {{0, 1}, {5, 1}, {7, 0}, {8, 0}};
    for (const auto& [s, drawn] : cases) {
        SCOPED_TRACE(s);
        Piece(123, 0, s);
        EXPECT_EQ(Frames().size(), drawn);
    }
}

TEST_F(Rt41, RiderAtEveryZoom) {
    Peep* guest = AddGuest();
    ASSERT_NE(guest, nullptr);
    guest->m_ShirtColour = 5;
    guest->m_TrousersColour = 6;
    Vehicle* v = AddTrain();
    ASSERT_NE(v, nullptr);
    v->m_Pitch = 2;
    v->m_RiderCount = 1;
    v->m_Riders[0] = IndexOf(guest);
    // Unlike ride type 40's riders, this one is still drawn at zoom 2.
    for (int zoom : {0, 2}) {
        SCOPED_TRACE(zoom);
        m_Zoom = zoom;
        Piece(123, 0, 0);
        const std::vector<uint32_t> words = FrameWords();
        ASSERT_EQ(words.size(), 2u);
        EXPECT_EQ(words[0] & 0x7FFFF, TRACK_PAINT_TEST_OBJECT_IMAGE + 8);
        // The rider's picture lies 352 after the vehicle's, 8 + 352 = 360, with the shirt colour
        // at bit 19 and the trousers colour at bit 24.
        EXPECT_EQ(words[1], ((TRACK_PAINT_TEST_OBJECT_IMAGE + 8) | 0xA0000000u | 5u << 19) + (6u << 24) + 352);
        EXPECT_TRUE(m_Log.Matches("wood | box | kind 2 | box z+3 | child z+3 l20,20,24 bK,K,K | kind 3 | block | ..."));
    }
    // A rider that is no guest: no rider picture.
    v->m_Riders[0] = 0xFFFF;
    // The rider count is still 1, so the slot's value alone drops the picture, and the vehicle's
    // remains.
    Piece(123, 0, 0);
    EXPECT_EQ(Frames().size(), 1u);
}
