/*
 * Paints single pieces and compares the logged calls, written as text, with what each case
 * expects. The cases vary the inputs around the piece: the general support's height before
 * painting, the tiles of entrances and exits, the land and preview flags, and the station signal.
 * Where the text cannot show the outcome, the tests read the shared support and session state
 * after the paint.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/map/tile_element.h"
#include "game/paint/paint_supports.h"
#include "game/paint/tracks/station_platforms.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"

// The platform block and the piece epilogue as the ride types that use them paint them;
// ride type 72's stations and level track stand for all.
namespace {

class TrackStationPlatforms : public TrackElementFixture {
protected:
    TrackStationPlatforms() : TrackElementFixture(72) {}

    // Gives a reference, so a test can plant a height and slope before the painter runs as well as
    // read the result.
    SegmentSupportEntry& General() { return g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL]; }
    // Whether the supports drew anything: every struct in the pool is one of the painter's own.
    bool ColumnsDrew() const { return g_PaintSession.m_NextFree > m_Log.Images().size(); }
};

}  // namespace

TEST_F(TrackStationPlatforms, GeneralSupportRisesOnlyAboveAndBlocksAtTheTop) {
    TileElement* e = Set(0, 0);
    g_PaintColourWords = {TRACK_PAINT_TEST_T, TRACK_PAINT_TEST_S, TRACK_PAINT_TEST_3, TRACK_PAINT_TEST_4};
    Paint(0, 0, 0xFFDF, 0, e);
    EXPECT_TRUE(m_Log.Matches("box | metal | block | tunnel | gen none"));
    // The "gen none" call shows as the highest 16-bit height. As the cases below only ever raise
    // the support, nothing painted later could lift it further.
    EXPECT_EQ(General().m_Height, 0xFFFF);
    EXPECT_EQ(General().m_Slope, 0);  // as the land left it

    const int h = (LAND + 4) * 8;
    // The painter raises to h + 32. The middle case tells "above" from "above or level": a raise
    // from an equal height would leave the height looking right but replace slope 0x10 with the
    // flat one.
    struct Case {
        uint16_t before;
        uint8_t slope;
        uint16_t after;
        uint8_t after_slope;
    } cases[] = {
        {uint16_t(h + 40), 0x10, uint16_t(h + 40), 0x10},  // already above: unchanged
        {uint16_t(h + 32), 0x10, uint16_t(h + 32), 0x10},  // level with the top: unchanged
        {uint16_t(h), 0x10, uint16_t(h + 32), PAINT_SUPPORT_SLOPE_FLAT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // The values are planted between PaintPrepare and PaintRun, so the painter meets them and
        // not the ones the preparation leaves.
        PaintPrepare(e);
        General().m_Height = c.before;
        General().m_Slope = c.slope;
        PaintRun(e);
        EXPECT_EQ(General().m_Height, c.after);
        EXPECT_EQ(General().m_Slope, c.after_slope);
    }
}

TEST_F(TrackStationPlatforms, FrontSlabByTheStationsOwnEntranceOrExit) {
    // Direction 0 in rotation 0: the front slab's side is the tile at y - 1.
    const uint16_t front = Key(COL, ROW - 1);
    // Four tiles away from the piece, so an entrance or exit here cannot be taken for one beside
    // the platform.
    const uint16_t elsewhere = Key(COL + 4, ROW);
    // Where the station's own entrance or exit is at the front, "station-next" and slab 0x5783
    // drop out of the expected calls. Another station's entrance there does not remove them.
    // Station 5 finds all three keys at the front and still draws the slab, so a number out of
    // range must not fall back to station 0 or 1.
    struct Case {
        const char* name;
        int station;
        uint16_t entrance0, exit0, entrance1;
        std::string expected;
    } cases[] = {
        {"exit", 0, elsewhere, front, elsewhere, "tunnel | spr S|0x5781 | station-wall z+5 side0 o5 | spr S|0x5781"},
        {"entrance", 0, front, elsewhere, elsewhere, "tunnel | spr S|0x5781 | station-wall | spr S|0x5781"},
        {"another station's entrance", 0, elsewhere, elsewhere, front,
         "tunnel | station-next | spr S|0x5783 | station-wall | spr S|0x5781"},
        {"station 1's own", 1, elsewhere, elsewhere, front, "tunnel | spr S|0x5781 | station-wall | spr S|0x5781"},
        {"a station past the ride's four", 5, front, front, front,
         "tunnel | station-next | spr S|0x5783 | station-wall | spr S|0x5781"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both stations are written in every case, so no key is left over from the case before.
        SetStation(0, c.entrance0, c.exit0);
        SetStation(1, c.entrance1, RIDE_TILE_NONE);
        TileElement* e = Set(2, 0);
        // This number decides which station's keys count as the piece's own.
        track_element_set_station(e, c.station);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | " + c.expected + " | ..."));
    }
}

TEST_F(TrackStationPlatforms, RoofOnlyOverLandPaintedFirstOrOnThePreview) {
    // The roof is image 0x578B with the "station-roof" call, present in the first and third cases
    // and absent from the second. The columns are expected only over the land, so the preview
    // shows a roof without supports. The slabs and the +32 raise stay in all three.
    struct Case {
        const char* name;
        bool land, preview, columns;
        std::string expected;
    } cases[] = {
        {"over the land", true, false, true,
         "spr S|0x5783 z+5 | station-wall | spr S|0x5781 z+5 o0,24 | spr S|0x578B z+7 o0,31 l32,1,8 | station-roof "
         "z+7 v3 o7 | spr S|0x578D z+7 o31,0 l1,8,8 | gen +32"},
        {"under the land", false, false, false,
         "spr S|0x5783 z+5 | station-wall | spr S|0x5781 z+5 o0,24 | spr S|0x578D z+7 o31,0 l1,8,8 | gen +32"},
        {"the preview without land", false, true, false,
         "spr S|0x5783 z+5 | station-wall | spr S|0x5781 | spr S|0x578B z+7 | station-roof z+7 v3 o7 | "
         "spr S|0x578D z+7 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are set in each case and before the paint, which reads them.
        m_LandPainted = c.land;
        m_Preview = c.preview;
        Piece(2, 0);
        EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | station-next | " +
                                  c.expected));
        // Has to come after Piece, since it compares the pool and the log of the latest paint. The
        // expected text does not mention the columns, so this is their only check.
        EXPECT_EQ(ColumnsDrew(), c.columns);
    }
}

TEST_F(TrackStationPlatforms, TheSignalRaisesOnlyTheSetsMarkedSlabs) {
    // Type 3 in direction 0 keeps the plain images 0x5783, 0x5781 and 0x5789 although its signal
    // is on. Type 1 in the same direction swaps the first two for 0x5795 and 0x579D and keeps
    // 0x5789, while in direction 2 it keeps the first two and swaps the third for 0x5799.
    struct Case {
        int type, d;
        std::string expected;
    } cases[] = {
        {1, 0, "station-next | spr S|0x5795 | station-wall | spr S|0x579D | spr S|0x5789 | ..."},
        {1, 3, "station-next | spr S|0x5796 | station-wall | spr S|0x579E | spr S|0x578A | ..."},
        {1, 1, "station-next | spr S|0x5784 | station-wall | spr S|0x5782 | spr S|0x579A | ..."},
        {1, 2, "station-next | spr S|0x5783 | station-wall | spr S|0x5781 | spr S|0x5799 | ..."},
        {3, 0, "station-next | spr S|0x5783 | station-wall | spr S|0x5781 | spr S|0x5789 | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        TileElement* e = Set(c.type, c.d);
        // The signal is on in every case, so the differences come from the type and direction
        // alone.
        track_element_set_station_signal(e, true);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | " + c.expected));
    }
}
