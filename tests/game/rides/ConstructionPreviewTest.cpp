// The construction preview: the next piece painted on temporary elements into a bitmap of
// its own, the map and the paint state left as they were; and the tools' view modes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/core/game_config.h"
#include "game/paint/tracks/ride_type_paint_guard.h"
#include "game/paint/tracks/track_paint.h"
#include "game/rides/construction_preview.h"
#include "tests/game/map/SceneryTestSupport.h"
#include "tests/game/paint/SolidSpriteImage.h"
#include "tests/game/rides/ConstructionTestSupport.h"
#include "tests/support/GameSessionTestSupport.h"

namespace {

constexpr uint32_t PIECE_IMAGE = SCENERY_TEST_FIRST_IMAGE + 20;
// The painter is a plain function with no object behind it, so its calls are counted in a global
// that SetUp resets.
int s_Painted = 0;

// Stands in for the real track painter: counts the call and adds one flat box covering the whole
// 32 x 32 tile, so that painting leaves visible pixels.
void station_piece(const TileElement*, int32_t, int32_t height, int32_t) {
    ++s_Painted;
    paint_add_sprite_box(PIECE_IMAGE, height, 0, 0, 32, 32, 2, 0, 0, 0);
}
// The same painter in all four places, so the result does not depend on the direction of the
// piece.
constexpr TrackPaintQuad STATION_QUAD = {{station_piece, station_piece, station_piece, station_piece}};
// The position is the track type: type 0 has no painter, and type 1 is the station piece a new
// ride starts with.
constexpr const TrackPaintQuad* QUADS[] = {nullptr, &STATION_QUAD};
constexpr TrackPaintElementTable TABLE = track_paint_element_table(QUADS);

struct ConstructionPreview : ConstructionTest {
    void SetUp() override {
        ConstructionTest::SetUp();
        s_Painted = 0;
        AddRide(0, 1u << 1 | 1u << 2);
        ride_construction_start_new(TRACK_TEST_RIDE, 0, 0, &m_Record);
        // Filled with a value other than 0, so that a bitmap the preview never touched counts as
        // fully lit and cannot pass for a cleared one.
        m_Bits.assign(size_t(CONSTRUCTION_PREVIEW_SIZE) * CONSTRUCTION_PREVIEW_SIZE, 0x55);
        // Points into m_Bits, so the vector must keep its storage from here on; tests may refill
        // it in place but not resize it.
        m_Target = DrawingTarget{
            m_Bits.data(), 0, 0, CONSTRUCTION_PREVIEW_SIZE, CONSTRUCTION_PREVIEW_SIZE, CONSTRUCTION_PREVIEW_SIZE, 0};
    }
    int Lit() const {
        int n = 0;
        for (uint8_t b : m_Bits)
            n += b != 0 ? 1 : 0;
        return n;
    }
    std::vector<uint8_t> m_Bits;
    DrawingTarget m_Target{};
    // Supplies the image that the painter draws; as a member it lasts for the whole test.
    SolidSpriteImage m_Image{PIECE_IMAGE};
};

TEST_F(ConstructionPreview, TheChosenPieceIsPaintedIntoTheBitmap) {
    // Gives ride type 0 the painter table for the length of this scope. Without it the preview has
    // nothing to paint with, which another test relies on.
    RideTypePaintRowGuard row(0, &TABLE);
    ASSERT_TRUE(track_selection_resolve());
    // Whatever an earlier test left there (in one process the tests share the session).
    const auto* before = g_PaintSession.m_Target;
    construction_paint_preview(m_Target);
    EXPECT_EQ(s_Painted, 1) << "the station piece's one tile";
    EXPECT_GT(Lit(), 0);
    EXPECT_EQ(g_PaintSession.m_Target, before) << "the session's target is put back";
}

TEST_F(ConstructionPreview, MapAndPaintStateAreTheSameAfterwards) {
    RideTypePaintRowGuard row(0, &TABLE);
    // A map of 64 tiles leaves tile 128, where the preview paints, outside the park, so the
    // preview must change the map size for a while and then restore it.
    ASSERT_TRUE(map_set_size(64));
    // Taken after the resize, so that the comparison covers only what the preview does. The
    // contents of the tile table are copied, while for the element store the address, capacity and
    // end are enough to show that it was put back.
    const std::vector<uint32_t> tiles(std::begin(g_TileGrid.m_Tiles), std::end(g_TileGrid.m_Tiles));
    TileElement* const store = g_TileGrid.m_Store;
    const uint32_t capacity = g_TileGrid.m_Capacity;
    const uint32_t end = g_TileGrid.m_End;
    const MapState before = g_GameState.m_Park.m_Map;
    // Arbitrary but recognisable flags; together with the underground view option they show that
    // the preview restores the settings it paints under instead of leaving its own.
    g_PaintSession.m_PaintFlags = 0x1234;
    game_set_view_option_flags(VIEW_OPTION_UNDERGROUND);

    construction_paint_preview(m_Target);
    EXPECT_EQ(s_Painted, 1) << "painted at tile 128 although the park has 64";
    EXPECT_TRUE(std::equal(tiles.begin(), tiles.end(), std::begin(g_TileGrid.m_Tiles)));
    EXPECT_EQ(g_TileGrid.m_Store, store);
    EXPECT_EQ(g_TileGrid.m_Capacity, capacity);
    EXPECT_EQ(g_TileGrid.m_End, end);
    EXPECT_EQ(std::memcmp(&before, &g_GameState.m_Park.m_Map, sizeof before), 0);
    EXPECT_EQ(map_get_size(), 64);
    EXPECT_EQ(g_PaintSession.m_PaintFlags, 0x1234);
    EXPECT_EQ(game_get_view_option_flags(), VIEW_OPTION_UNDERGROUND);
}

TEST_F(ConstructionPreview, WithoutAPainterOrAPieceTheBitmapIsCleared) {
    // No table is installed for the ride type yet, so this call has a piece but no painter.
    construction_paint_preview(m_Target);
    EXPECT_EQ(Lit(), 0) << "no painter for the ride type yet";
    // A choice that makes no piece: cleared, and the refresh still takes the ghost away.
    RideTypePaintRowGuard row(0, &TABLE);
    ride_construction_tap(80 * 32, 64 * 32, TRACK_TEST_GROUND);
    ASSERT_NE(g_RideConstruction.m_GhostFlags & RIDE_GHOST_PIECE, 0);
    TrackSelection& s = g_RideConstruction.m_Selection;
    // A straight piece that would go from a left bank to a right bank does not exist, so the
    // selection resolves to nothing although a painter is now present.
    s.m_CurveKind = TRACK_CURVE_STRAIGHT;
    s.m_JointBank = TRACK_BANK_LEFT;
    s.m_FarBank = TRACK_BANK_RIGHT;
    g_RideConstruction.m_GhostFlags &= uint8_t(~RIDE_GHOST_PIECE);
    // The first preview already cleared the bitmap, so it is filled again; otherwise finding it
    // empty would prove nothing.
    std::fill(m_Bits.begin(), m_Bits.end(), 0x55);
    construction_paint_preview(m_Target);
    EXPECT_EQ(Lit(), 0);
    EXPECT_EQ(s_Painted, 0);
    ride_construction_refresh();
    EXPECT_EQ(g_RideConstruction.m_GhostFlags & RIDE_GHOST_PIECE, 0);
}

TEST_F(ConstructionPreview, AMazeShowsNoPiece) {
    AddRide(20, 0);
    ride_construction_start_new(TRACK_TEST_RIDE, 0, 0, &m_Record);
    construction_paint_preview(m_Target);
    // The bitmap still held 0x55 from SetUp, so a count of zero means that the preview cleared it
    // rather than returned early.
    EXPECT_EQ(Lit(), 0);
}

TEST(ConstructionViewMode, ModesSetAndClearTheViewOptions) {
    struct Case {
        int m_Mode;
        uint16_t m_Before;
        uint16_t m_After;
    };
    // Mode 0 clears the bits 0x0381, turning 0xFFFF into 0xFC7E. Modes 1 and 4 set 0x0001, mode 2
    // adds 0x0300, and modes 3 and 5 clear 0x0001. The unknown modes 6 and -1 leave the options as
    // they were.
    const Case cases[] = {
        {0, 0xFFFF, 0xFC7E}, {1, 0, 0x0001}, {4, 0x0100, 0x0101}, {2, 0x0001, 0x0301},
        {3, 0x0381, 0x0380}, {5, 0x0001, 0}, {6, 0x0001, 0x0001}, {-1, 0x0200, 0x0200},
    };
    for (const Case& c : cases) {
        game_set_view_option_flags(c.m_Before);
        ride_construction_set_view_mode(c.m_Mode);
        EXPECT_EQ(game_get_view_option_flags(), c.m_After) << "mode " << c.m_Mode;
    }
    // The options are global, so they are cleared for the tests that follow.
    game_set_view_option_flags(0);
}

}  // namespace

// ---- The preview view of a running game ----

namespace {

struct ConstructionPreviewView : GameSessionTest {};

TEST_F(ConstructionPreviewView, IsMadeAtItsSizeRefreshedAndReleasedByTheEnd) {
    RideConstructionState record{};
    Ride& r = track_test_add_ride(TRACK_TEST_RIDE, 0);
    r.m_Object = 0;
    // Has to be in place before construction starts, so that the ride's object and its track
    // groups can be looked up.
    RideObjectLookupGuard objects(construction_test_lookup);
    construction_test_set_groups(0, 1u << 1 | 1u << 2, 0);
    ride_construction_start_new(TRACK_TEST_RIDE, 0, 0, &record);
    ride_construction_create_preview_view(&record);
    // Kept in a local because ending the construction sets both stored copies to -1, and the
    // released view is still asked for afterwards.
    const int view = record.m_PreviewView;
    ASSERT_GT(view, 0) << "never the main view";
    EXPECT_EQ(g_RideConstruction.m_PreviewView, view);
    const GameViewBitmapInfo* info = Views().GetBitmapInfo(view);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_Width, CONSTRUCTION_PREVIEW_SIZE);
    EXPECT_EQ(info->m_Height, CONSTRUCTION_PREVIEW_SIZE);
    EXPECT_EQ(Views().GetRotation(view), 0);
    ride_construction_refresh();  // paints (nothing: no painter) and runs the ghost update
    ride_construction_end();
    EXPECT_EQ(g_RideConstruction.m_PreviewView, -1);
    EXPECT_EQ(record.m_PreviewView, -1);
    EXPECT_EQ(Views().GetDrawingTarget(view), nullptr) << "released";
    ride_construction_state_reset();
    // The record is a local of this test, so the global state must not keep a pointer to it once
    // the test returns.
    g_RideConstruction.m_Record = nullptr;
}

}  // namespace
