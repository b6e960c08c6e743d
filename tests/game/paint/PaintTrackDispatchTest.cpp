/*
 * Runs single track elements through the paint dispatcher against a small painter table and checks
 * what reaches the painters and the paint session. The fixture shapes one land tile, puts a track
 * element on it and ties that element to a ride whose type uses the table. Paint() then starts a
 * session, paints the land and the element, and returns the resulting paint structs. Painters
 * either append to a shared call list, for checks on arguments and colour words, or draw a real
 * piece, for checks on supports and tunnels. The station and adjacency tests call their helpers
 * directly, but still open a session first. Ride, view and paint state is global, so tests set it
 * up and put it back by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/game_config.h"
#include "game/files/track_design_scenery.h"
#include "game/paint/paint_surface.h"
#include "game/paint/paint_track.h"
#include "game/paint/tracks/ride_type_paint_guard.h"
#include "game/paint/tracks/track_paint.h"
#include "tests/game/paint/PaintTileTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr int COL = 70;
constexpr int ROW = 70;
constexpr int RIDE = 3;
constexpr int TEST_TYPE = 5;
constexpr uint32_t PIECE_IMAGE = SCENERY_TEST_FIRST_IMAGE + 10;

// One painter call as it was made. The colour words and interaction kind are held by value, so
// later painting cannot change what a test compares.
struct Call {
    const TileElement* m_Element;
    int32_t m_Direction, m_Height, m_Sequence;
    PaintColourWords m_Words;
    uint8_t m_Kind;
};
// At namespace scope because painters are plain function pointers with no context argument to
// carry a list through.
std::vector<Call> s_Calls;

// Painter that draws nothing and logs its arguments, together with the global colour words and
// interaction kind in force at the moment of the call.
void record(const TileElement* e, int32_t d, int32_t h, int32_t s) {
    s_Calls.push_back({e, d, h, s, g_PaintColourWords, paint_interaction().m_Kind});
}

// A flat piece: its sprite, wooden supports down to the land, a tunnel where it meets the
// land, then the epilogue.
void flat_piece(const TileElement*, int32_t direction, int32_t height, int32_t) {
    // The colour word is ORed onto the image index, so the struct's image carries both;
    // AFlatPieceAboveASlope checks the combined value.
    paint_add_sprite_box(PIECE_IMAGE | track_paint_track_colour(), height, 0, 0, 32, 20, 3, 0, 6, 0);
    paint_wooden_support(uint16_t(height), uint32_t(direction & 1), track_paint_supports_colour(), 0);
    paint_push_tunnel(direction & 1 ? PAINT_TUNNEL_SIDE_RIGHT : PAINT_TUNNEL_SIDE_LEFT, uint16_t(height), 0, 0);
    // Closes all segments and sets the general support height 32 above the piece: a piece at 96
    // leaves 128.
    track_paint_finish(PAINT_SEGMENTS_ALL, height + 32);
}

// Indexed by the element's sequence: 0 and 2 record, 1 is a null entry, and 3 upwards lies past
// the end. It is a template argument below, so it needs static storage and cannot become an
// ordinary local.
constexpr TrackPainter SEQUENCE[] = {record, nullptr, record};
constexpr TrackPaintQuad RECORD_QUAD = {{record, record, record, record}};
// Only direction 0 goes through the dispatcher; the other three record directly. Tests of the
// sequence table must therefore paint with element direction plus rotation equal to 0.
constexpr TrackPaintQuad SEQUENCE_QUAD = {{track_paint_sequence_dispatcher<SEQUENCE>, record, record, record}};
constexpr TrackPaintQuad FLAT_QUAD = {{flat_piece, flat_piece, flat_piece, flat_piece}};
// The position here is the track type tests set on the element: 0 draws, 1 records, 2 dispatches
// by sequence, 3 is null and 4 is the nothing quad. Reordering the entries changes what the tests
// paint.
constexpr const TrackPaintQuad* QUADS[] = {&FLAT_QUAD, &RECORD_QUAD, &SEQUENCE_QUAD, nullptr, &g_TrackPaintNothingQuad};
constexpr TrackPaintElementTable TABLE = track_paint_element_table(QUADS);

class PaintTrackDispatch : public LandTest {
protected:
    void SetUp() override {
        LandTest::SetUp();
        g_PaintGameInputs = PaintGameInputs{};
        s_Calls.clear();
        // Reset here and again in TearDown because the option outlives a test, and it changes the
        // ghost colour word.
        game_set_construction_markers(0);
        Ride& r = g_GameState.m_Park.m_Rides[RIDE];
        r.m_Type = TEST_TYPE;
        // Index 1 matches the colour scheme Track() gives its elements. The three values differ,
        // so a mixed-up colour shows in the expected words.
        r.m_TrackMainColours[1] = 3;
        r.m_TrackAdditionalColours[1] = 7;
        r.m_TrackSupportColours[1] = 9;
        r.m_EntranceStyle = 0;
        // Land base 8 is height 64 and the piece's base 12 is height 96, which leaves a gap of 32
        // for supports.
        land_test_shape(COL, ROW, 8, 1);
        m_Element = Track(COL, ROW, 12, 1);
    }
    void TearDown() override {
        game_set_construction_markers(0);
        LandTest::TearDown();
    }
    static TileElement* Track(int col, int row, int base, int type, int sequence = 0) {
        TileElement* e = land_test_add_element(col, row, TILE_ELEMENT_KIND_TRACK, base, base + 4, 0xF);
        track_element_set_type(e, type);
        track_element_set_sequence(e, sequence);
        track_element_set_ride(e, RIDE);
        track_element_set_colour_scheme(e, 1);
        return e;
    }
    // Paints the land and then the element, adding the view rotation to the element's direction
    // modulo 4. The call list is emptied first, so s_Calls describes the latest Paint() only.
    PaintedTile Paint(TileElement* e, int rotation = 0, int zoom = 0, uint16_t flags = 0) {
        s_Calls.clear();
        paint_test_tile_session(m_Target, COL, ROW, rotation, zoom, flags);
        // The land comes before the track because the piece's supports are expected to stand on
        // this tile's slope.
        paint_surface_element(land_test_surface(COL, ROW), 0, 8 * 8);
        paint_track_element(e, (tile_element_get_direction(e) + rotation) & 3, tile_element_get_base(e) * 8);
        return paint_test_read_pool();
    }

    RideTypePaintRowGuard m_Row{TEST_TYPE, &TABLE};
    PaintTileImages m_Images;
    DrawingTarget m_Target{};
    TileElement* m_Element = nullptr;
};

// Counts the structs whose image falls in the height marker range.
int markers(const PaintedTile& t) { return int(t.Between(0x16AC, 0x16AC + 1400).size()); }

}  // namespace

TEST_F(PaintTrackDispatch, ColourWordsAndArguments) {
    // Direction 1 under rotation 2 must reach the painter as (1 + 2) & 3 = 3.
    track_element_set_direction(m_Element, 1);
    track_element_set_sequence(m_Element, 3);
    Paint(m_Element, 2);
    // A fatal check, since the lines below index the first call.
    ASSERT_EQ(s_Calls.size(), 1u);
    EXPECT_EQ(s_Calls[0].m_Element, m_Element);
    EXPECT_EQ(s_Calls[0].m_Direction, 3);
    EXPECT_EQ(s_Calls[0].m_Height, 96);
    EXPECT_EQ(s_Calls[0].m_Sequence, 3);
    EXPECT_EQ(s_Calls[0].m_Kind, PAINT_KIND_TRACK);
    // Main colour 3 and additional colour 7 give 0x00180000 | 0x07000000 | 0xA0000000 =
    // 0xA7180000. The supports word takes only colour 9, giving 0x20480000.
    EXPECT_EQ(s_Calls[0].m_Words.m_Track, 3u << 19 | 7u << 24 | 0xA0000000);
    EXPECT_EQ(s_Calls[0].m_Words.m_Supports, 9u << 19 | 0x20000000);
    EXPECT_EQ(s_Calls[0].m_Words.m_Third, 0x20000000u);
    EXPECT_EQ(s_Calls[0].m_Words.m_Fourth, 0x20C00000u);
    EXPECT_EQ(g_PaintCurrentTrackElement, m_Element);

    struct Case {
        bool ghost, highlight;
        int markers_option;
        uint32_t word;
        uint8_t kind;
    };
    // A ghost or highlight replaces all four words with one value. The last row sets both and
    // expects the ghost's word, so ghost takes precedence; the marker option changes the ghost's
    // word from 0x21780000 to 0x42A80000.
    const Case cases[] = {
        {true, false, 1, 0x42A80000, PAINT_KIND_TRACK | PAINT_KIND_GHOST},
        {true, false, 0, 0x21780000, PAINT_KIND_TRACK | PAINT_KIND_GHOST},
        {false, true, 0, 0x21880000, PAINT_KIND_TRACK},
        {true, true, 0, 0x21780000, PAINT_KIND_TRACK | PAINT_KIND_GHOST},
    };
    for (const Case& c : cases) {
        // Both flags are written for every case because the same element is reused and would keep
        // the previous row's state.
        tile_element_set_ghost(m_Element, c.ghost);
        track_element_set_highlighted(m_Element, c.highlight);
        game_set_construction_markers(c.markers_option);
        Paint(m_Element);
        ASSERT_EQ(s_Calls.size(), 1u);
        const PaintColourWords& w = s_Calls[0].m_Words;
        EXPECT_EQ(w.m_Track, c.word);
        EXPECT_EQ(w.m_Supports, c.word);
        EXPECT_EQ(w.m_Third, c.word);
        EXPECT_EQ(w.m_Fourth, c.word);
        EXPECT_EQ(s_Calls[0].m_Kind, c.kind);
    }
}

TEST_F(PaintTrackDispatch, HeightMarkers) {
    // Bit n of the mask stands for sequence n. Type 66 has bits 1, 3, 6 and 7 set, which is 0xCA
    // in the low byte.
    for (int sequence = 0; sequence < 16; ++sequence) {
        const bool on_66 = sequence == 1 || sequence == 3 || sequence == 6 || sequence == 7;
        EXPECT_EQ((track_paint_height_marker_mask(66) >> sequence) & 1, on_66 ? 1u : 0u) << sequence;
        EXPECT_EQ((track_paint_height_marker_mask(101) >> sequence) & 1, 1u) << sequence;
    }
    EXPECT_EQ(track_paint_height_marker_mask(0), 1u);
    // Types 66 and 101 have no quad in the table, so the marker counted here does not depend on a
    // painter being found.
    track_element_set_type(m_Element, 66);
    track_element_set_sequence(m_Element, 3);
    EXPECT_EQ(markers(Paint(m_Element, 0, 0, PAINT_FLAG_TRACK_HEIGHTS)), 1);
    track_element_set_sequence(m_Element, 2);
    EXPECT_EQ(markers(Paint(m_Element, 0, 0, PAINT_FLAG_TRACK_HEIGHTS)), 0);
    track_element_set_type(m_Element, 101);
    track_element_set_sequence(m_Element, 9);
    EXPECT_EQ(markers(Paint(m_Element, 0, 0, PAINT_FLAG_TRACK_HEIGHTS)), 1);
    EXPECT_EQ(markers(Paint(m_Element, 0, 0, 0)), 0);
    // Zoom 1 and the front end screen each suppress the marker even with the heights flag set.
    EXPECT_EQ(markers(Paint(m_Element, 0, 1, PAINT_FLAG_TRACK_HEIGHTS)), 0);
    g_GameState.m_Park.m_Mode.m_GameModeFlags = PAINT_SCREEN_FRONT_END;
    EXPECT_EQ(markers(Paint(m_Element, 0, 0, PAINT_FLAG_TRACK_HEIGHTS)), 0);
    g_GameState.m_Park.m_Mode.m_GameModeFlags = 0;
}

TEST_F(PaintTrackDispatch, BadIndicesPaintNothing) {
    LogCapture log;
    struct Case {
        const char* name;
        int ride_type;  // -1: a free ride slot
        int ride_index;
        int track_type, sequence;
        const char* line;
    };
    const Case cases[] = {
        {"ride index 255", TEST_TYPE, 255, 1, 0, "Piece left on map!!!!"},
        {"a free ride slot", -1, RIDE, 1, 0, "Piece left on map!!!!"},
        {"a type without painters", 85, RIDE, 1, 0, "Abort on type 85"},
        {"a type past the table", 120, RIDE, 1, 0, "Abort on type 120"},
        {"a track type past the element table", TEST_TYPE, RIDE, 200, 0, nullptr},
        {"a null quad", TEST_TYPE, RIDE, 3, 0, nullptr},
        {"the nothing quad", TEST_TYPE, RIDE, 4, 0, nullptr},
        {"a sequence past the sub-table", TEST_TYPE, RIDE, 2, 5, nullptr},
        {"a null sequence entry", TEST_TYPE, RIDE, 2, 1, nullptr},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count below covers just this case's two paints.
        log.Clear();
        g_GameState.m_Park.m_Rides[RIDE].m_Type = c.ride_type < 0 ? RIDE_TYPE_NONE : uint8_t(c.ride_type);
        track_element_set_ride(m_Element, c.ride_index);
        track_element_set_type(m_Element, c.track_type);
        track_element_set_sequence(m_Element, c.sequence);
        const PaintedTile t = Paint(m_Element);
        EXPECT_TRUE(s_Calls.empty()) << c.name;
        if (c.line != nullptr) {
            EXPECT_TRUE(log.Contains(c.line)) << c.name;
            // Painted again (the next frame) it is not logged again.
            Paint(m_Element);
            EXPECT_EQ(log.Count(c.line), 1) << c.name;
        }
    }
    // The sequence dispatcher calls tile 2's painter with the same arguments.
    g_GameState.m_Park.m_Rides[RIDE].m_Type = TEST_TYPE;
    // The loop leaves its last row's values on the element, so ride, type and sequence are all set
    // again.
    track_element_set_ride(m_Element, RIDE);
    track_element_set_type(m_Element, 2);
    track_element_set_sequence(m_Element, 2);
    Paint(m_Element);
    ASSERT_EQ(s_Calls.size(), 1u);
    EXPECT_EQ(s_Calls[0].m_Sequence, 2);
    // While design scenery is chosen only the design's ride is painted.
    g_GameState.m_Park.m_Mode.m_ViewRestriction = VIEW_RESTRICTION_DESIGN_SCENERY;
    Paint(m_Element);
    EXPECT_TRUE(s_Calls.empty());
    g_GameState.m_Park.m_Mode.m_ViewRestriction = 0;
    // Choosing the scenery of this ride's design keeps the ride itself in view.
    track_design_scenery_select_begin(RIDE);
    EXPECT_TRUE(g_GameState.m_Park.m_Mode.m_ViewRestriction & VIEW_RESTRICTION_DESIGN_SCENERY);
    Paint(m_Element);
    EXPECT_EQ(s_Calls.size(), 1u);
    track_design_scenery_select_end();
    EXPECT_EQ(g_PaintGameInputs.m_DesignRide, 0xFF);
}

TEST_F(PaintTrackDispatch, StationImages) {
    paint_test_tile_session(m_Target, COL, ROW, 0);
    // No element is painted in this test, so the colour words the station helpers read are set by
    // hand.
    g_PaintColourWords = {0xA0000000, 0x20000000, 0x20000000, 0x20C00000};
    Ride& r = g_GameState.m_Park.m_Rides[RIDE];
    r.m_EntranceStyle = 0;
    track_paint_setup_station_images(RIDE, 0);
    track_paint_station_wall(64, 0, 0);
    track_paint_station_roof(64, 0, 0);
    EXPECT_EQ(g_PaintSession.m_NextFree, 0u);

    r.m_EntranceStyle = 8;  // glass: each wall and roof twice
    track_paint_setup_station_images(RIDE, 3);
    EXPECT_EQ(g_TrackStationImages.m_Height, 47);
    EXPECT_EQ(g_TrackStationImages.m_Wall, 0x4000581Cu + 6);
    track_paint_station_wall(64, 1, 0);
    track_paint_station_roof(64, 0, 0);
    PaintedTile t = paint_test_read_pool();
    ASSERT_EQ(t.m_Structs.size(), 4u);
    // The frame wall is 0x581C + 6 + 3 = 0x5825 in the track colour. Its glass is a child struct
    // whose image index is 12 further on, 0x5831.
    EXPECT_EQ(t.m_Structs[0]->m_Image, (0x581Cu + 6 + 3) | 0xA0000000);
    EXPECT_EQ(t.m_Structs[1]->m_Image, (0x4000581Cu + 6) + 0x0398000C + 3);
    EXPECT_EQ(t.m_Structs[0]->m_Child, t.m_Structs[1]);
    EXPECT_EQ(t.m_Structs[2]->m_Image, (0x581Cu + 6 + 5) | 0xA0000000);

    // Ghosts and highlights keep only the image index; the next image moves the wall alone.
    r.m_EntranceStyle = 1;
    g_PaintColourWords = {0x21880000, 0x21880000, 0x21880000, 0x21880000};
    track_paint_setup_station_images(RIDE, 0);
    track_paint_next_station_image();
    EXPECT_EQ(g_TrackStationImages.m_Wall, 0x57C8u + 1);
    EXPECT_EQ(g_TrackStationImages.m_Roof, 0x57C8u);
    EXPECT_EQ(g_TrackStationImages.m_Height, 23);
    // Flags 0 to 3: bit 0 alone gives the taller walls of the two single bits.
    const uint16_t heights[4] = {23, 39, 31, 47};
    // Bit 0 adds 16 and bit 1 adds 8 to the base height of 23, so both together give 47.
    for (uint32_t flags = 0; flags < 4; ++flags) {
        track_paint_setup_station_images(RIDE, flags);
        EXPECT_EQ(g_TrackStationImages.m_Height, heights[flags]) << flags;
    }
    r.m_EntranceStyle = 12;  // outside the table: no station structure
    track_paint_setup_station_images(RIDE, 0);
    EXPECT_EQ(g_TrackStationImages.m_Wall, 0u);
}

TEST_F(PaintTrackDispatch, AdjacentPieces) {
    track_element_set_direction(m_Element, 2);  // towards +x
    paint_test_tile_session(m_Target, COL, ROW, 0);
    TileElement* ahead = Track(COL + 1, ROW, 13, 1);
    // Argument 1 looks at the tile ahead and 0 at the tile behind. A neighbour ahead counts one
    // step lower but not one step higher, and it must belong to the same ride.
    EXPECT_EQ(track_paint_has_adjacent_piece(m_Element, 1), 0);  // one step higher
    tile_element_set_base(ahead, 11);
    EXPECT_EQ(track_paint_has_adjacent_piece(m_Element, 1), 1);  // one step lower
    EXPECT_EQ(track_paint_has_adjacent_piece(m_Element, 0), 0);
    Track(COL - 1, ROW, 12, 1);
    EXPECT_EQ(track_paint_has_adjacent_piece(m_Element, 0), 1);
    track_element_set_ride(ahead, RIDE + 1);
    EXPECT_EQ(track_paint_has_adjacent_piece(m_Element, 1), 0);
}

TEST_F(PaintTrackDispatch, AFlatPieceAboveASlope) {
    track_element_set_type(m_Element, 0);
    const PaintedTile t = Paint(m_Element);
    ASSERT_EQ(t.Between(PIECE_IMAGE, PIECE_IMAGE).size(), 1u);
    EXPECT_EQ(t.Between(PIECE_IMAGE, PIECE_IMAGE)[0]->m_Image, PIECE_IMAGE | (3u << 19 | 7u << 24 | 0xA0000000));
    // Slope 1 under a piece at 96: the slope foot at 64, then the column up to the piece.
    const auto foot = t.Between(3568, 3568 + 17);
    ASSERT_EQ(foot.size(), 1u);
    EXPECT_EQ(foot[0]->m_Image, 3568u | 9u << 19 | 0x20000000);
    int top = 0;
    // Each column piece is taken as 16 high, so the top one must start at 80 to meet the piece at
    // 96.
    for (const PaintStruct* p : t.Between(3424, 3425))
        top = std::max(top, int(p->m_BoxZ0) + 16);
    EXPECT_EQ(top, 96);
    EXPECT_EQ(g_PaintTunnels.m_LeftCount, 1);
    // Tunnel heights are in units of 16: 96 / 16 = 6. Direction 0 is even, so flat_piece pushes to
    // the left side.
    EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Height, 6);
    for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s)
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, PAINT_SUPPORT_HEIGHT_NONE) << s;
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 128);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Slope, PAINT_SUPPORT_SLOPE_FLAT);
}
