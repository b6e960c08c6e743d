/*
 * Checks the stall painted by ride types 36 and 48, whose single painted track type is 118. The
 * helper stall builds the expected calls for a direction from the object's first picture, and the
 * tests vary one thing at a time against it: supports, view rotation, ride type, lift bit, tile
 * number and object image. Flags and object settings stay in the fixture between paints, so tests
 * that change them midway also put them back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/core/le_fields.h"
#include "game/paint/sprite_data_types.h"
#include "tests/game/paint/tracks/Rt36Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

constexpr uint32_t PICTURE = TRACK_PAINT_TEST_OBJECT_IMAGE;
const std::string FOURTH = std::to_string(TRACK_PAINT_TEST_4);

std::string hex(uint32_t value) {
    char text[16];
    snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// Each direction's calls with the object's pictures from `base`.
std::string stall(int d, uint32_t base, bool drew = true) {
    // A picture's offset from the object's base and its box. In direction 1 with base 0x9C40 the
    // main panel is 0x9C43 over plate 0xD64, and a second panel 0x9C45 follows as a box of its
    // own. Directions 0 and 3 have no second panel, so their entries stay empty and must not be
    // read.
    struct Panel {
        int frame;
        const char* box;
    };
    const Panel main[4] = {
        {2, "l28,2,30 b2,28,0"}, {3, "l2,28,30 b2,2,0"}, {0, "l28,2,30 b2,2,0"}, {1, "l2,28,30 b28,2,0"}};
    const Panel second[4] = {{}, {5, "l2,28,30 b28,2,0"}, {4, "l28,2,30 b2,28,0"}, {}};
    // The column's result drives the plate: r1 goes with f1 and r0 with f0, while the panel is
    // passed in both cases.
    std::string text = std::string("wood t0 s0 z+0 c4 r") + (drew ? "1" : "0") + " | block 0,1,2,3,4,5,6,7,8 | two f" +
                       (drew ? "1" : "0") + " T|" + hex(base + main[d].frame) + " z+0 o0,0 " + main[d].box + " u" +
                       hex(d & 1 ? 0xD64 : 0xD63) + " uc" + FOURTH + " uz0";
    if (d == 1 || d == 2)
        text += std::string(" | box T|") + hex(base + second[d].frame) + " z+0 o0,0 " + second[d].box;
    return text + " | gen +32";
}

class Rt36 : public TrackElementFixture {
protected:
    Rt36() : TrackElementFixture(36) {}

    void SetObjectImage(uint32_t image) {
        // The first image is stored in the object's raw bytes as a little-endian 32-bit value, and
        // the other pictures follow from it by offset.
        write_le32(m_Object.data() + RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_FIRST_IMAGE, image);
    }
};

}  // namespace

TEST_F(Rt36, Census) {
    for (int ride_type : {36, 48}) {
        SCOPED_TRACE(ride_type);
        EXPECT_TRUE(track_paint_census_holds(*this, rt36_census(ride_type), false));
    }
}

// Ride type 48 shares the table's quads.
TRACK_PAINT_SWEEP_TEST(Rt36, 36, (TrackPaintSweepOptions{}))

TEST_F(Rt36, PanelsPlateAndColumnByDirection) {
    static_assert(PICTURE == 0x9C40);
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Piece(118, d);
        EXPECT_TRUE(m_Log.Matches(stall(d, PICTURE))) << m_Log.Text();
        // Supports off: the panels alone, never the plate.
        m_PaintFlags = PAINT_FLAG_HIDE_SUPPORTS;
        Piece(118, d);
        EXPECT_TRUE(m_Log.Matches(stall(d, PICTURE, false))) << m_Log.Text();
        const size_t panels = (d == 1 || d == 2) ? 2 : 1;
        // One paint struct for each panel and none for the plate.
        EXPECT_EQ(g_PaintSession.m_NextFree, panels);
        m_PaintFlags = 0;
    }
    // The panels turn with the view.
    m_Rotation = 1;
    // Rotation 1 added to direction 0 gives the drawing of direction 1.
    Piece(118, 0);
    EXPECT_TRUE(m_Log.Matches(stall(1, PICTURE)));
}

TEST_F(Rt36, MainPanelHangsOnThePlate) {
    TileElement* e = Set(118, 1);
    tile_element_set_clearance(e, LAND + 4 + 6);
    PaintTile();
    const PaintStruct* plate = nullptr;
    for (const PaintStruct* p : Structs())
        if (p->m_Image == (TRACK_PAINT_TEST_4 | 0xD64))
            plate = p;
    ASSERT_NE(plate, nullptr);
    // The chain starts at the plate and holds the main panel alone, frame 3; the second panel of
    // direction 1 is a separate box.
    const std::vector<const PaintStruct*> chain = Chain(plate);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[1]->m_Image, TRACK_PAINT_TEST_T | (PICTURE + 3));
}

TEST_F(Rt36, Type48PaintsAsType36) {
    for (int d = 0; d < 4; ++d)
        for (bool lift : {false, true}) {
            SCOPED_TRACE(std::to_string(d) + (lift ? " lift" : ""));
            SetRideType(36);
            const std::string of36 = Piece(118, d, 0, lift);
            // Read before type 48 is painted, as that paint writes the same entry and the later
            // comparison would otherwise compare it with itself.
            const uint16_t gen36 = g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height;
            SetRideType(48);
            EXPECT_EQ(Piece(118, d, 0, lift), of36);
            EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, gen36);
            // The lift bit is not read; both clearances rise to h + 32.
            EXPECT_EQ(of36, Piece(118, d));
            EXPECT_EQ(gen36, (LAND + 4) * 8 + 32);
            // A one-tile piece has no sequence: the nibble changes nothing, for either type.
            for (int ride_type : {36, 48}) {
                SetRideType(ride_type);
                EXPECT_EQ(Piece(118, d, 1, lift), of36);
                EXPECT_EQ(Piece(118, d, 15, lift), of36);
            }
        }
}

TEST_F(Rt36, ObjectsDifferOnlyInTheirPictures) {
    SetObjectImage(PICTURE + 1000);
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Piece(118, d);
        EXPECT_TRUE(m_Log.Matches(stall(d, PICTURE + 1000))) << m_Log.Text();
    }
}

TEST_F(Rt36, OtherTypesAndMissingPicturesPaintNothingOfTheirs) {
    for (int ride_type : {36, 48}) {
        SetRideType(ride_type);
        // 117 and 119 lie on either side of the painted 118, and 119 is also the first type past
        // the table.
        for (int type : {0, 1, 2, 117, 119, 121, 255})
            for (int d = 0; d < 4; ++d) {
                EXPECT_EQ(Piece(type, d), "") << ride_type << " " << type;
                // The general height stays at the land's, so an unpainted type does not raise it
                // either.
                EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, uint16_t(LAND * 8));
            }
    }
    // No object in the slot, or pictures past the sprite table: no panel, the plate where
    // the column drew.
    SetRideType(36);
    TheRide().m_Object = 7;
    Piece(118, 1);
    EXPECT_TRUE(m_Log.Matches("wood r1 | block | box 4|0xD64 z+0 o0,0 l2,28,30 b2,2,0 | gen +32"));
    // With the object still absent and no column drawn, the plate has nothing to stand for, so no
    // box is left.
    m_PaintFlags = PAINT_FLAG_HIDE_SUPPORTS;
    EXPECT_TRUE(Piece(118, 2).find("box") == std::string::npos);
    m_PaintFlags = 0;
    TheRide().m_Object = 0;
    // Six pictures are needed, and the last would be SPRITE_TABLE_COUNT itself, one past the end.
    // Direction 2 uses offsets 0 and 4, which both still fit, yet no panel is drawn: the six are
    // accepted or refused together.
    SetObjectImage(SPRITE_TABLE_COUNT - 5);
    Piece(118, 2);
    EXPECT_TRUE(m_Log.Matches("wood r1 | block | box 4|0xD63 l28,2,30 b2,2,0 | gen +32"));
}
