/*
 * Paints single tiles of track type 122 on ride type 37 and checks the recorded paint calls. The
 * tests place a piece by direction and tile, paint it, and compare the log with a pattern or read
 * its images and events. SetUp leaves station 0 without entrance or exit and sets the colours that
 * the expected car words are built from. Later tests add a train, riders, a zoom level or a
 * neighbouring entrance before painting, because the log only shows the state at that moment.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/map/tile_element.h"
#include "game/paint/paint_supports.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "tests/game/paint/tracks/Rt37Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt37 : public TrackElementFixture {
protected:
    Rt37() : TrackElementFixture(37) {}

    void SetUp() override {
        TrackElementFixture::SetUp();
        // With no entrance or exit beside the piece, both near fences are drawn. Tests about
        // missing fences set their own keys over this.
        SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
        // CAR below carries these two values, 5 at bit 19 and 9 at bit 24, so both places must
        // change together.
        TheRide().m_VehicleColours[0][0] = 5;
        TheRide().m_VehicleColours[0][1] = 9;
    }
    // Returns null when no guest could be added, so callers assert on the pointer before they use
    // it or pass it to IndexOf.
    Peep* Guest(uint8_t state) {
        Peep* guest = AddGuest();
        if (guest != nullptr)
            guest->m_State = state;
        return guest;
    }
    // Rider slots hold sprite indices, not pointers. The guest is dereferenced here, so it must
    // not be null.
    static uint16_t IndexOf(Peep* guest) { return sprite_index_of(peep_sprite(*guest)); }
};

// Writes an image word as the patterns spell it, in upper-case hex without leading zeros. The
// longest result, 0x and eight digits, fits the buffer.
std::string W(uint32_t word) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", word);
    return buf;
}
constexpr uint32_t B = TRACK_PAINT_TEST_OBJECT_IMAGE;
// Works out to 0xA9280000. The low 19 bits stay free for the image index, so CAR | (B + n) is a
// whole image word only while B + n stays below 0x80000.
constexpr uint32_t CAR = 0xA0000000u | 9u << 24 | 5u << 19;

}  // namespace

TEST_F(Rt37, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt37_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt37, 37, (TrackPaintSweepOptions{}))

TEST_F(Rt37, TilesWithoutTrains) {
    // Near fences are expected as children of the floor, far ones as boxes of their own. The far y
    // fence is 28 long, not 32.
    const std::string near_y = "child 3|0x56A4 z+0 o0,0 l32,1,8 b0,2,2";
    const std::string near_x = "child 3|0x56A1 z+0 o0,0 l1,32,8 b2,0,2";
    const std::string far_y = "box 3|0x56A2 z+0 o0,0 l28,1,8 b0,29,3";
    const std::string far_x = "box 3|0x56A3 z+0 o0,0 l1,32,8 b30,0,2";
    // Segments 5 and 8 are missing from the list on purpose: the piece leaves them open, which a
    // later test checks by their heights.
    const std::string end = "gen +176 | block 0,1,2,3,4,6,7";
    struct Case {
        int d, s;
        std::string expected;
    } cases[] = {
        // Place 2 of the row: the near and far long sides, the part from 16 units back.
        {0, 0,
         "wood t0 s0 c3 | box S|0x569F z+0 o0,0 l32,32,2 b0,0,0 | " + near_y + " | " + far_y +
             " | box T|0x56AD z+7 o-16,0 l31,16,128 b1,8,0 | child " + W(CAR | B) +
             " z+7 o-16,0 l31,16,128 b1,8,0 | child T|0x56AE z+7 o-16,0 l31,16,128 b1,8,0 | " + end},
        // Place 0: both near fences as children, the near long side first.
        {0, 1, "wood t0 | box S|0x569F | " + near_y + " | " + near_x + " | " + far_y + " | box T|0x56AD o48,0 | ..."},
        // Place 3: the end floor and the far end.
        {0, 3, "wood | box S|0x569D | " + near_y + " | " + far_y + " | " + far_x + " | box o-48,0 | ..."},
        // Along y: columns of type 1, the odd frames and car B + 8d.
        {1, 2,
         "wood t1 | box S|0x569E | " + near_x + " | " + far_x + " | box T|0x56AF o0,-16 l16,31,128 b8,1,0 | child " +
             W(CAR | (B + 8)) + " | child T|0x56B0 | " + end},
        // Direction 3's place 0 adds its near end as a sprite of its own.
        {3, 1,
         "wood t1 | box S|0x569E | " + near_x + " | box 3|0x56A4 l32,1,8 b0,2,2 | " + far_x + " | box o0,48 | ..."},
        {2, 1,
         "wood t0 | box S|0x569D | " + near_y + " | " + far_y + " | " + far_x + " | box T|0x56AD o-48,0 | child " +
             W(CAR | (B + 16)) + " | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(122, c.d, c.s);
        // A pattern spells out just the fields its case is about, and a closing ... leaves the
        // remaining calls open.
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

// Tiles draw the same three pictures, and the offsets cancel the tiles' positions. In direction 0
// tiles 0, 1 and 3 use x offsets -16, 48 and -48, so tile 1 must lie 64 units before tile 0 and
// tile 3 32 units after it for the point to agree.
TEST_F(Rt37, FourTilesDrawOnePartAtOnePoint) {
    for (int d = 0; d < 4; ++d) {
        std::vector<uint32_t> pictures;
        int point = 0;
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE("d" + std::to_string(d) + " s" + std::to_string(s));
            Piece(122, d, s);
            const std::vector<uint32_t> images = m_Log.Images();
            // The back frame, the car and the front frame are the last three images. The
            // subtraction needs at least three in the log.
            const std::vector<uint32_t> part(images.end() - 3, images.end());
            if (s == 0)
                pictures = part;
            EXPECT_EQ(part, pictures);
            const std::vector<TrackPaintEvent> events = m_Log.Events();
            const TrackPaintTilePosition tile = track_paint_turn(TRACK_PAINT_FOOTPRINT_ROW4[s], d);
            // The last two events are the general support and the segment block, so the three
            // before them are the moving part.
            for (size_t i = events.size() - 5; i < events.size() - 2; ++i) {
                const PaintObservedCall& call = events[i].m_Call;
                // Offset and box: arguments 2-3 and 7-8; the point along the row is the tile's plus the offset.
                const int along = (d & 1) ? tile.m_Y + call.m_Args[3] : tile.m_X + call.m_Args[2];
                if (s == 0 && i == events.size() - 5)
                    point = along;
                EXPECT_EQ(along, point);
                // The bounding box must stay inside the tile although the sprite's offset leaves
                // it: in direction 0 it starts at 1 and is 31 long, ending at 32.
                EXPECT_GE(call.m_Args[7], 0);
                EXPECT_LE(call.m_Args[7] + call.m_Args[4], 32);
                EXPECT_GE(call.m_Args[8], 0);
                EXPECT_LE(call.m_Args[8] + call.m_Args[5], 32);
            }
        }
    }
}

// Riders are drawn in pairs of slots, and the first slot's guest decides. Pair 0 shows with its
// second slot empty, pair 1 is left out because its guest is still entering, and pair 2 shows
// although its second guest is entering.
TEST_F(Rt37, RidersOnBoardAndTheirZooms) {
    Vehicle* car = AddTrain();
    ASSERT_NE(car, nullptr);
    car->m_Pitch = 10;  // frame 2
    Peep* on_board = Guest(PEEP_STATE_ON_RIDE);
    Peep* boarding = Guest(PEEP_STATE_ENTERING_RIDE);
    Peep* partner = Guest(PEEP_STATE_ENTERING_RIDE);
    ASSERT_TRUE(on_board != nullptr && boarding != nullptr && partner != nullptr);
    car->m_Riders[0] = IndexOf(on_board);  // slot 1 empty
    car->m_Riders[2] = IndexOf(boarding);
    car->m_Riders[4] = IndexOf(on_board);
    car->m_Riders[5] = IndexOf(partner);
    // Colours run from 1 to 6, so a pair's word tells its slots: pair 0 takes 1 and 2, the second
    // from an empty slot, and pair 2 takes 5 and 6.
    for (int i = 0; i < 6; ++i)
        car->m_RiderColours[i] = uint8_t(i + 1);
    const uint32_t pair0 = 0xA0000000u | 2u << 24 | 1u << 19;
    const uint32_t pair2 = 0xA0000000u | 6u << 24 | 5u << 19;
    // Direction 1: the car at B + 8 + 2, the pairs at B + 32 + 128 + (8k + 10).
    const std::string part = "kind 2 @car | box T|0x56AF | child " + W(CAR | (B + 10)) + " | child " +
                             W(pair0 | (B + 170)) + " z+7 o0,-48 l16,31,128 b8,1,0 | child " + W(pair2 | (B + 186)) +
                             " | child T|0x56B0 | kind 3 @element | gen";
    // Zooms 0 and 1 show the pairs; at 2 and 3 the car is left between its two frames.
    for (int zoom = 0; zoom < 4; ++zoom) {
        SCOPED_TRACE(zoom);
        m_Zoom = zoom;
        Set(122, 1, 1);
        // The pattern's @car refers to this label, so it is given before the tile is painted.
        m_Log.Name(car, "car");
        Piece(122, 1, 1);
        EXPECT_TRUE(m_Log.Matches(zoom <= 1 ? "wood | box | child | box | box | " + part + " | block"
                                            : "wood | box | child | box | box | kind 2 | box T|0x56AF | child " +
                                                  W(CAR | (B + 10)) + " | child T|0x56B0 | kind 3 | gen | block"));
    }
}

TEST_F(Rt37, ThePartPicksAsTheCarOnlyWithTrains) {
    // The back frame and its chain: the car and the front frame.
    auto kinds = [&] {
        PaintTile();
        std::vector<std::pair<uint8_t, const void*>> out;
        // The colour bits are masked off, because the test looks for the picture whatever colours
        // it is drawn in.
        for (const PaintStruct* p : Structs())
            if ((p->m_Image & 0x7FFFF) == 0x56AD)
                for (const PaintStruct* q : Chain(p))
                    out.push_back({q->m_Kind, q->m_Element});
        return out;
    };
    TileElement* e = Set(122, 0, 0);
    auto parts = kinds();
    // The count is asserted first, since the loop below would pass on an empty list.
    ASSERT_EQ(parts.size(), 3u);
    for (const auto& [kind, element] : parts) {
        EXPECT_EQ(kind, PAINT_KIND_TRACK);
        EXPECT_EQ(element, e);
    }
    Vehicle* car = AddTrain();
    ASSERT_NE(car, nullptr);
    parts = kinds();
    ASSERT_EQ(parts.size(), 3u);
    for (const auto& [kind, element] : parts) {
        EXPECT_EQ(kind, PAINT_KIND_ENTITY);
        EXPECT_EQ(element, car);
    }
    // The floor stays the track's.
    for (const PaintStruct* p : Structs())
        if ((p->m_Image & 0x7FFFF) == 0x569F) {
            EXPECT_EQ(p->m_Kind, PAINT_KIND_TRACK);
        }
}

// Sets the entrance or exit on a neighbouring tile and expects the near fence facing it to go,
// while far fences stay. With both near neighbours taken, both near fences go.
TEST_F(Rt37, NearFencesBesideTheEntranceOrExit) {
    // Direction 0, place 0: the near long side looks across y - 1, the near end across x - 1.
    struct Case {
        int d, s;
        uint16_t entrance, exit;
        std::string expected;
    } cases[] = {
        {0, 1, Key(COL, ROW - 1), RIDE_TILE_NONE, "wood | box | child 3|0x56A1 | box 3|0x56A2 | box T|0x56AD | ..."},
        {0, 1, RIDE_TILE_NONE, Key(COL - 1, ROW), "wood | box | child 3|0x56A4 | box 3|0x56A2 | box T|0x56AD | ..."},
        {0, 1, Key(COL, ROW - 1), Key(COL - 1, ROW), "wood | box | box 3|0x56A2 | box T|0x56AD | ..."},
        // The far long side and the far end stand anyway.
        {0, 3, Key(COL, ROW + 1), Key(COL + 1, ROW), "wood | box | child 3|0x56A4 | box 3|0x56A2 | box 3|0x56A3 | ..."},
        // Direction 3's near end, its own sprite, is tested too.
        {3, 1, RIDE_TILE_NONE, Key(COL, ROW - 1), "wood | box | child 3|0x56A1 | box 3|0x56A3 | box T|0x56AF | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        SetStation(0, c.entrance, c.exit);
        Piece(122, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt37, SegmentsFiveAndEightKeepTheirHeights) {
    TileElement* e = Set(122, 2, 3);
    // Preparing and running are separate steps so that 40 can be put in every segment between
    // them. What differs from 40 afterwards was changed by the piece itself.
    PaintPrepare(e);
    paint_set_segment_support_height(PAINT_SEGMENTS_ALL, 40, PAINT_SUPPORT_SLOPE_FLAT);
    PaintRun(e);
    for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s) {
        SCOPED_TRACE(s);
        // Taken segments read as having no support height; the two open ones keep the 40 set
        // above.
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, (s == 5 || s == 8) ? 40 : PAINT_SUPPORT_HEIGHT_NONE);
    }
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, (LAND + 4) * 8 + 176);
}

TEST_F(Rt37, OtherTypesAndTilesDrawNothing) {
    // Types 121 and 123 sit on either side of the painted 122, and tile 4 is the first past its
    // four tiles.
    const Tile cases[] = {{0, 0}, {1, 0}, {121, 0}, {123, 0}, {255, 0}, {122, 4}, {122, 15}};
    ExpectNothing(cases);
}
