/*
 * Checks the one-tile stall that the shop ride types share: a wooden column, a plate on top of it
 * and the object's picture. Whether a column was placed decides if there is a plate, and whether
 * the object is usable decides if there is a picture, so the tests go through these combinations.
 * Ride type 28 stands for the group, and a further test repeats the calls for all twelve.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/le_fields.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

namespace {

constexpr uint32_t PICTURE = TRACK_PAINT_TEST_OBJECT_IMAGE;
// The log writes this colour as a decimal number, so the constant is turned into text the same
// way.
const std::string FOURTH = std::to_string(TRACK_PAINT_TEST_4);

class RtShop : public TrackElementFixture {
protected:
    RtShop() : TrackElementFixture(28) {}

    // A stall of `base` steps on the centre tile, painted as the view paints the tile.
    std::vector<const PaintStruct*> Tile(int direction, int base) {
        TileElement* e = Set(118, direction);
        tile_element_set_base(e, base);
        tile_element_set_clearance(e, base + 8);
        PaintTile();
        return Structs();
    }
};

}  // namespace

TEST_F(RtShop, Census) { EXPECT_TRUE(track_paint_census_holds(*this, shop_census(28), false)); }

// The other eleven share the table's quads.
TRACK_PAINT_SWEEP_TEST(RtShop, 28, (TrackPaintSweepOptions{}))

TEST_F(RtShop, ColumnPlateAndPictureByDirection) {
    struct Case {
        int d;
        std::string expected;
    } cases[] = {
        {0, "wood t0 s0 z+0 c4 | block 0,1,2,3,4,5,6,7,8 | two f1 T|0x9C40 z+0 o0,0 l28,28,46 b2,2,0 u0xD63 uc" +
                FOURTH + " uz0 | gen +48"},
        {1, "wood t1 s0 c4 r1 | block | two f1 T|0x9C41 u0xD64 | gen +48"},
        {2, "wood t0 c4 r1 | block | two f1 T|0x9C42 u0xD63 | gen +48"},
        {3, "wood t0 c4 r1 | block | two f1 T|0x9C43 u0xD63 | gen +48"},
    };
    // The expected strings spell the picture as 0x9C40 and count up to 0x9C43 by direction. If the
    // fixture's constant moved, this would stop the build instead of failing four cases obscurely.
    static_assert(PICTURE == 0x9C40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Piece(118, c.d);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // The picture turns with the view.
    m_Rotation = 1;
    // An element in direction 0 seen from rotation 1 paints as direction 1, so both the picture
    // 0x9C41 and the plate 0xD64 change.
    Piece(118, 0);
    EXPECT_TRUE(m_Log.Matches("wood t1 | block | two T|0x9C41 u0xD64 | gen +48"));
}

TEST_F(RtShop, EveryShopTypeOnOneTableOfTwoPieces) {
    for (int ride_type : {28, 29, 30, 31, 32, 34, 35, 45, 80, 82, 83, 84}) {
        SCOPED_TRACE(ride_type);
        SetRideType(ride_type);
        const std::string stall = Piece(118, 2);
        EXPECT_TRUE(m_Log.Matches("wood | block | two T|0x9C42 | gen +48"));
        EXPECT_EQ(Piece(121, 2), stall);
        // These include the neighbours on both sides of 118 and 121, and the two types between
        // them.
        for (int type : {0, 1, 100, 117, 119, 120, 122, 255}) {
            EXPECT_EQ(Piece(type, 2), "") << type;
            EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, uint16_t(LAND * 8));
        }
    }
}

TEST_F(RtShop, NoColumnNoPlate) {
    // Supports hidden, or a general height (rounded up to 16) above the stall.
    m_PaintFlags = PAINT_FLAG_HIDE_SUPPORTS;
    Piece(118, 0);
    EXPECT_TRUE(m_Log.Matches("wood r0 | block | two f0 T|0x9C40 | gen +48"));
    // The picture is the one struct taken; column and plate leave none behind.
    EXPECT_EQ(g_PaintSession.m_NextFree, 1u);
    m_PaintFlags = 0;
    SetLand(LAND + 1);  // 72, rounded up to 80 above the stall at 72
    Set(118, 0);
    // Base and land are both at 9 * 8 = 72. With the land at its usual 64 the rounding would
    // change nothing, as 64 is already a multiple of 16.
    tile_element_set_base(Element(), LAND + 1);
    Paint(Element());
    EXPECT_TRUE(m_Log.Matches("wood r0 | block | two f0 | gen +48"));
}

TEST_F(RtShop, RaisedStallHangsThePictureOnThePlate) {
    const std::vector<const PaintStruct*> structs = Tile(0, LAND + 4);
    // The land, the column's pieces, then the plate with the picture as its child.
    const PaintStruct* plate = nullptr;
    for (const PaintStruct* p : structs)
        if ((p->m_Image & 0x7FFFF) == 0xD63)
            plate = p;
    ASSERT_NE(plate, nullptr);
    const std::vector<const PaintStruct*> chain = Chain(plate);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[1]->m_Image, TRACK_PAINT_TEST_T | PICTURE);
    EXPECT_EQ(plate->m_Image, TRACK_PAINT_TEST_4 | 0xD63);
    for (const PaintStruct* p : {chain[0], chain[1]}) {
        // Both boxes stand on the stall's base, 12 * 8 = 96. The upper bound is inclusive, so a
        // box 46 high ends at 96 + 45 = 141.
        EXPECT_EQ(p->m_BoxZ0, (LAND + 4) * 8);
        EXPECT_EQ(p->m_BoxZ1 - p->m_BoxZ0, 45);
    }
    EXPECT_GT(structs.size(), 3u);  // land, column, plate, picture
}

TEST_F(RtShop, ShopTypesOfDifferentClearanceReachOneHeight) {
    for (int ride_type : {45, 28}) {
        SCOPED_TRACE(ride_type);
        SetRideType(ride_type);
        Piece(118, 0);
        EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, (LAND + 4) * 8 + 48);
        EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Slope, PAINT_SUPPORT_SLOPE_FLAT);
    }
}

TEST_F(RtShop, WithoutAnObjectThePlateStandsAlone) {
    TheRide().m_Object = 7;  // an empty slot
    Piece(118, 1);
    EXPECT_TRUE(m_Log.Matches("wood t1 r1 | block | box 4|0xD64 z+0 o0,0 l28,28,46 b2,2,0 | gen +48"));
    // With no column and no usable object, neither plate nor picture is left, though the segments
    // are still blocked and the general height still rises.
    m_PaintFlags = PAINT_FLAG_HIDE_SUPPORTS;
    Piece(118, 1);
    EXPECT_TRUE(m_Log.Matches("wood r0 | block | gen +48"));
    // An object whose pictures would run past the sprite table.
    TheRide().m_Object = 0;
    // Counting up by direction from 0x7FFFE would reach 0x80001 for direction 3, beyond the 19
    // bits of an image index. The plate must then stand alone even in direction 1.
    write_le32(m_Object.data() + RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_FIRST_IMAGE, 0x7FFFE);
    m_PaintFlags = 0;
    Piece(118, 1);
    EXPECT_TRUE(m_Log.Matches("wood r1 | block | box 4|0xD64 | gen +48"));
}
