/*
 * Checks what the entrance painter emits for ride entrances, ride exits and park entrance tiles:
 * images, boxes, sign texts, tunnels and support heights. A test adds an element with Entrance(),
 * sets ride or park state and calls Paint(), which resets the paint state and returns the recorded
 * calls in drawing order. Tunnels, supports and the interaction kind stay in globals, so they are
 * read after Paint() and describe the latest paint. Park entrance tests call ParkObjects() first,
 * because their image numbers come from the installed object records.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_config.h"
#include "game/core/scrolling_text.h"
#include "game/paint/image_id.h"
#include "game/paint/paint_scenery.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_surface.h"
#include "game/paint/paint_tunnels.h"
#include "game/rides/entrance_paint.h"
#include "tests/game/map/LandTestSupport.h"
#include "tests/game/map/SceneryTestSupport.h"
#include "tests/game/paint/PaintCallLog.h"
#include "text_ids.h"

namespace {

constexpr int COL = 60;
constexpr int ROW = 60;
constexpr int BASE = 14;
constexpr int H = BASE * 8;
constexpr uint16_t LAND = H;  // flush with the land: no support column
constexpr int RIDE = 5;
constexpr uint32_t PARK_FIRST = 80000;
constexpr uint32_t PATH_FIRST = 81000;
// Colour bits expected on the images of a ride gate, 0xA7180000 in all. The 3 and the 7 are the
// track colours that SetUp gives the ride, so the two places must change together.
constexpr uint32_t RIDE_WORD = (3u << 19) | (7u << 24) | 0xA0000000u;

class EntrancePaint : public LandTest {
protected:
    void SetUp() override {
        LandTest::SetUp();
        g_PaintGameInputs = PaintGameInputs{};
        game_set_construction_markers(0);
        g_GameState.m_Park.m_Mode.m_ViewRestriction = 0;
        // The gate starts out open, unbroken and in style 0; a test changes just the fields it
        // examines.
        Ride& r = g_GameState.m_Park.m_Rides[RIDE];
        r.m_Type = 72;
        r.m_Status = RIDE_STATUS_OPEN;
        r.m_Lifecycle = 0;
        r.m_EntranceStyle = 0;
        r.m_TrackMainColours[0] = 3;
        r.m_TrackAdditionalColours[0] = 7;
        // Signs are looked up in a global slot table, so a slot left by an earlier test could
        // otherwise satisfy SignShows().
        scrolling_text_invalidate_all();
    }
    void TearDown() override {
        g_GameState.m_Park.m_Mode.m_ViewRestriction = 0;
        game_set_construction_markers(0);
        LandTest::TearDown();
    }
    // Adds an element on each call, so a test that wants a second gate passes another column to
    // keep the two on separate tiles. A park entrance gets ride 255 because it belongs to no ride.
    static TileElement* Entrance(int kind, int sequence = 0, bool ghost = false, int col = COL) {
        TileElement* e = land_test_add_element(col, ROW, TILE_ELEMENT_KIND_ENTRANCE, BASE, BASE + 6, 0xF, ghost);
        entrance_element_set_entrance_kind(e, kind);
        entrance_element_set_sequence(e, sequence);
        entrance_element_set_ride(e, kind == ENTRANCE_KIND_PARK_ENTRANCE ? 255 : RIDE);
        return e;
    }
    // Paints the element as the tile painter would, seen from view direction d.
    std::vector<PaintCall> Paint(TileElement* e, int d, int zoom = 0, uint16_t land = LAND) {
        scenery_test_paint_session(m_Target, COL * 32, ROW * 32, 0, zoom);
        // Cleared after the session is set up, so no height marker joins the calls; a test that
        // wants one has to build its own session.
        g_PaintSession.m_PaintFlags = 0;
        paint_supports_reset();
        paint_set_segment_heights_flat(land);
        g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags |= 0x01;  // the land was painted
        paint_tunnels_reset();
        PaintCallLog log;
        paint_entrance_element(e, d, H);
        return log.Calls();
    }
    static bool IsSign(uint32_t image) {
        return image >= SCROLLING_TEXT_SPRITE_HALF && image < SCROLLING_TEXT_SPRITE_NONE;
    }
    // Searches the whole slot table, not the painted image: a hit shows that the text was
    // requested with this path since the last invalidation, but not which call drew it.
    static bool SignShows(uint16_t text, uint16_t path) {
        for (const ScrollingTextSlot& slot : g_ScrollingTextSlots)
            if (slot.m_StringId == text && slot.m_Path == path)
                return true;
        return false;
    }
    // The records are created on the first call; a later call in the same test rewrites the fields
    // through m_Park, which still points at the installed bytes. The footpath goes into slot 2,
    // the number that the middle-tile tests store in byte 6 of their element.
    void ParkObjects(uint8_t scroll_mode) {
        if (m_Park == nullptr) {
            m_Park = path_test_object_raw(OBJECT_TYPE_PARK_ENTRANCE, 0);
            uint8_t* f = path_test_object_raw(OBJECT_TYPE_FOOTPATH, 2);
            write_le32(f + FOOTPATH_FIRST_IMAGE, PATH_FIRST);
        }
        write_le32(m_Park + PARK_ENTRANCE_FIRST_IMAGE, PARK_FIRST);
        m_Park[PARK_ENTRANCE_SCROLL_MODE] = scroll_mode;
        m_Park[PARK_ENTRANCE_SIGN_HEIGHT] = 60;
    }
    // Installs a zero-filled record of the type's full length and returns it, so the caller can
    // fill in fields afterwards; those it leaves alone read as zero.
    static uint8_t* path_test_object_raw(int type, int slot) {
        const uint32_t length = OBJECT_RECORD_BYTES[type];
        auto* data = static_cast<uint8_t*>(std::calloc(1, length));
        ObjectHeader header;
        header.m_Flags = uint8_t(type);
        plugin_install_in_slot(type, slot, data, length, header);
        return data;
    }

    DrawingTarget m_Target{};
    uint8_t* m_Park = nullptr;
};

}  // namespace

TEST_F(EntrancePaint, RideEntranceGoldenList) {
    // Direction 1: pieces across y; the sign as the last call.
    const std::vector<PaintCall> calls = Paint(Entrance(ENTRANCE_KIND_RIDE_ENTRANCE), 1);
    ASSERT_EQ(calls.size(), 3u);
    // The direction is added to the first image, 22703 + 1 = 22704, and the second piece lies four
    // images further, at 22708.
    const uint32_t g = (22703u | RIDE_WORD) + 1;
    EXPECT_EQ(calls[0], (PaintCall{g, H, 2, 28, 52, 2, 2, H}));
    EXPECT_EQ(calls[1], (PaintCall{g + 4, H, 2, 28, 52, 28, 2, H}));
    EXPECT_TRUE(IsSign(calls[2].m_Image));
    EXPECT_EQ(calls[2].m_Z, H + 32);
    EXPECT_EQ(calls[2].m_LenX, 28);
    EXPECT_EQ(calls[2].m_LenZ, 52);
    EXPECT_EQ(paint_interaction().m_Kind, PAINT_KIND_TRACK);
    EXPECT_TRUE(SignShows(TEXT_SIGN_RIDE_NAME, 2));
    EXPECT_EQ(g_PaintTunnels.m_RightCount, 1);
    EXPECT_EQ(g_PaintTunnels.m_Right[0].m_Type, 6);
    for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s)
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, PAINT_SUPPORT_HEIGHT_NONE);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, H + 56);
}

TEST_F(EntrancePaint, SignTextFollowsTheRideState) {
    struct Case {
        uint8_t m_Status;
        uint32_t m_Lifecycle;
        uint16_t m_Text;
    };
    const Case cases[] = {
        {RIDE_STATUS_OPEN, 0, TEXT_SIGN_RIDE_NAME},
        {0, 0, TEXT_SIGN_RIDE_CLOSED},
        {2, 0, TEXT_SIGN_RIDE_CLOSED},
        {RIDE_STATUS_OPEN, RIDE_LIFECYCLE_BROKEN_DOWN, TEXT_SIGN_RIDE_CLOSED},
    };
    TileElement* e = Entrance(ENTRANCE_KIND_RIDE_ENTRANCE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Text);
        Ride& r = g_GameState.m_Park.m_Rides[RIDE];
        r.m_Status = c.m_Status;
        r.m_Lifecycle = c.m_Lifecycle;
        // Without this the text of the previous case would still occupy a slot and the negative
        // check below would fail.
        scrolling_text_invalidate_all();
        Paint(e, 0);
        EXPECT_TRUE(SignShows(c.m_Text, 2));
        EXPECT_FALSE(SignShows(c.m_Text == TEXT_SIGN_RIDE_NAME ? TEXT_SIGN_RIDE_CLOSED : TEXT_SIGN_RIDE_NAME, 2));
    }
}

TEST_F(EntrancePaint, GhostEntranceIsAllGhostWithoutSign) {
    // With the markers on, a ghost takes the word 0x42A80000; the ghost tests that leave them off
    // expect 0x21780000.
    game_set_construction_markers(1);
    g_GameState.m_Park.m_Rides[RIDE].m_EntranceStyle = 8;  // glass: the glass word is replaced too
    const std::vector<PaintCall> calls = Paint(Entrance(ENTRANCE_KIND_RIDE_ENTRANCE, 0, true), 0);
    // Two pieces and the glass of each; a sign would be the fifth call.
    ASSERT_EQ(calls.size(), 4u);
    for (const PaintCall& c : calls)
        EXPECT_EQ(c.m_Image & ~IMAGE_ID_INDEX_MASK, 0x42A80000u) << c;
    EXPECT_EQ(paint_interaction().m_Kind, 0x83);
}

TEST_F(EntrancePaint, GlassStyleDrawsEachPieceWithItsGlass) {
    g_GameState.m_Park.m_Rides[RIDE].m_EntranceStyle = 8;
    const std::vector<PaintCall> calls = Paint(Entrance(ENTRANCE_KIND_RIDE_EXIT), 2);
    const uint32_t g = ((22831u + 8) | RIDE_WORD) + 2;
    // Glass uses the index of its piece plus 16 and replaces the colour bits: main colour 3 gives
    // 0x180000 + 0x43980000 = 0x43B00000. The index has to be masked out first, or the ride's own
    // colour bits would mix into the word.
    const uint32_t glass = 3u * 0x80000u + 0x43980000u;
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].m_Image, g);
    EXPECT_EQ(calls[1].m_Image, ((g + 16) & IMAGE_ID_INDEX_MASK) | glass);
    EXPECT_EQ(calls[2].m_Image, g + 4);
    EXPECT_EQ(calls[3].m_Image, ((g + 20) & IMAGE_ID_INDEX_MASK) | glass);
    // Other styles: two pieces, even for style 2's three-colour mark.
    g_GameState.m_Park.m_Rides[RIDE].m_EntranceStyle = 2;
    EXPECT_EQ(Paint(Entrance(ENTRANCE_KIND_RIDE_EXIT, 0, false, COL + 1), 2).size(), 2u);
}

TEST_F(EntrancePaint, ExitHasLowBoxesNoSignAndLowerTop) {
    const std::vector<PaintCall> calls = Paint(Entrance(ENTRANCE_KIND_RIDE_EXIT), 0);
    ASSERT_EQ(calls.size(), 2u);
    // Direction 0 lays the pieces along x at y offsets 2 and 28, where direction 1 lays them along
    // y. The boxes are 36 high against the entrance's 52.
    EXPECT_EQ(calls[0], (PaintCall{(22711u | RIDE_WORD), H, 28, 2, 36, 2, 2, H}));
    EXPECT_EQ(calls[1], (PaintCall{(22711u | RIDE_WORD) + 4, H, 28, 2, 36, 2, 28, H}));
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, H + 40);
    EXPECT_EQ(g_PaintTunnels.m_LeftCount, 1);
}

TEST_F(EntrancePaint, RaisedGatesStandOnSupportsInTheirColour) {
    // Raised over the land: wooden supports in the supports colour follow the pieces.
    TileElement* e = Entrance(ENTRANCE_KIND_RIDE_EXIT);
    // Land at H - 32 = 80 leaves a gap of 32 units under the gate. The first two calls are still
    // its pieces, so the support checks start at index 2.
    std::vector<PaintCall> calls = Paint(e, 0, 0, H - 32);
    ASSERT_GT(calls.size(), 2u);
    for (size_t i = 2; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].m_Image & ~IMAGE_ID_INDEX_MASK, 0x20B80000u) << calls[i];
    tile_element_set_ghost(e, true);
    calls = Paint(e, 0, 0, H - 32);
    ASSERT_GT(calls.size(), 2u);
    // On a ghost the pieces and the supports share one word, so this check starts at the first
    // call.
    for (const PaintCall& c : calls)
        EXPECT_EQ(c.m_Image & ~IMAGE_ID_INDEX_MASK, 0x21780000u) << c;
}

TEST_F(EntrancePaint, DesignSceneryShowsOnlyTheSelectionRide) {
    TileElement* e = Entrance(ENTRANCE_KIND_RIDE_ENTRANCE);
    g_GameState.m_Park.m_Mode.m_ViewRestriction = VIEW_RESTRICTION_DESIGN_SCENERY;
    // Another ride is selected, so the gate is hidden; selecting RIDE brings back both pieces and
    // the sign.
    g_PaintGameInputs.m_DesignRide = RIDE + 1;
    EXPECT_TRUE(Paint(e, 0).empty());
    g_PaintGameInputs.m_DesignRide = RIDE;
    EXPECT_EQ(Paint(e, 0).size(), 3u);
    ParkObjects(1);
    // A park entrance has no ride that could match the selection, so it stays hidden even while a
    // ride is selected.
    EXPECT_TRUE(Paint(Entrance(ENTRANCE_KIND_PARK_ENTRANCE, 1, false, COL + 1), 0).empty());
    // The selected ride is still this one, so the changed restriction alone hides the gate.
    g_GameState.m_Park.m_Mode.m_ViewRestriction = VIEW_RESTRICTION_AUDIO_SUPPRESSED;
    EXPECT_TRUE(Paint(e, 0).empty());
}

TEST_F(EntrancePaint, BadStyleOrMissingRideDrawsNothing) {
    TileElement* e = Entrance(ENTRANCE_KIND_RIDE_ENTRANCE);
    g_GameState.m_Park.m_Rides[RIDE].m_EntranceStyle = ENTRANCE_STYLE_COUNT;
    EXPECT_TRUE(Paint(e, 0).empty());
    // Back to a style that draws, which leaves ride 255 as the sole reason for the empty result.
    g_GameState.m_Park.m_Rides[RIDE].m_EntranceStyle = 0;
    entrance_element_set_ride(e, 255);
    EXPECT_TRUE(Paint(e, 0).empty());
}

TEST_F(EntrancePaint, ParkEntranceTiles) {
    ParkObjects(1);
    struct Case {
        int m_Sequence, m_Direction;
        uint32_t m_Image;
        int m_LenX, m_LenY;
    };
    // The image is the first one plus 3 * direction + sequence: sequence 2 in direction 3 gives 9
    // + 2 = 11.
    const Case cases[] = {
        {1, 0, PARK_FIRST + 1, 26, 32}, {1, 1, PARK_FIRST + 4, 32, 26}, {1, 2, PARK_FIRST + 7, 26, 26},
        {2, 1, PARK_FIRST + 5, 26, 26}, {2, 2, PARK_FIRST + 8, 26, 32}, {2, 3, PARK_FIRST + 11, 32, 26},
    };
    int col = COL;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Sequence << " " << c.m_Direction);
        const std::vector<PaintCall> calls =
            Paint(Entrance(ENTRANCE_KIND_PARK_ENTRANCE, c.m_Sequence, false, col++), c.m_Direction);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], (PaintCall{c.m_Image, H, c.m_LenX, c.m_LenY, 80, 3, 3, H}));
        EXPECT_EQ(paint_interaction().m_Kind, PAINT_KIND_PARK_ENTRANCE);
        EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, H + 80);
    }
}

TEST_F(EntrancePaint, ParkEntranceMiddleKeepsSegmentEightAndSignsInTwoViews) {
    ParkObjects(1);
    g_GameState.m_Park.m_Head.m_Flags &= ~PARK_FLAG_OPEN;
    TileElement* e = Entrance(ENTRANCE_KIND_PARK_ENTRANCE, 0);
    // Selects footpath slot 2, which makes the path images count from PATH_FIRST.
    e->m_Bytes[6] = 2;

    std::vector<PaintCall> calls = Paint(e, 0);
    ASSERT_EQ(calls.size(), 3u);
    // In this view the path, a box one unit high, is drawn before the structure, whose box starts
    // 32 units above it.
    EXPECT_EQ(calls[0], (PaintCall{PATH_FIRST + 5, H, 32, 28, 1, 0, 2, H}));
    EXPECT_EQ(calls[1], (PaintCall{PARK_FIRST, H, 28, 28, 48, 2, 2, H + 32}));
    EXPECT_TRUE(IsSign(calls[2].m_Image));
    // The height comes from the object's sign height of 60: 112 + 60 = 172. View 3 expects one
    // unit more.
    EXPECT_EQ(calls[2].m_Z, H + 60);
    // The path is the object's scroll mode, 1, in this view and one higher in view 3.
    EXPECT_TRUE(SignShows(TEXT_SIGN_PARK_CLOSED, 1));
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, PAINT_SUPPORT_HEIGHT_NONE);
    // The centre segment keeps the flat land height laid by Paint(), while the eight around it are
    // blocked for supports.
    EXPECT_EQ(g_PaintSupports.m_Entries[8].m_Height, LAND);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, H + 80);

    // From here the structure comes before the path, and neither this view nor view 2 has a sign.
    calls = Paint(e, 1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].m_Image, PARK_FIRST + 3);
    EXPECT_EQ(calls[1], (PaintCall{PATH_FIRST + 10, H, 28, 32, 1, 2, 0, H}));
    EXPECT_EQ(Paint(e, 2).size(), 2u);

    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_OPEN;
    scrolling_text_invalidate_all();
    calls = Paint(e, 3);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].m_Image, PATH_FIRST + 10);
    EXPECT_EQ(calls[1].m_Image, PARK_FIRST + 9);
    EXPECT_EQ(calls[2].m_Z, H + 61);
    EXPECT_TRUE(SignShows(TEXT_SIGN_TEXT, 2));
}

TEST_F(EntrancePaint, ParkEntranceWithoutSignOrAsGhost) {
    // Scroll mode 255 means no sign: view 0 yields two calls instead of three.
    ParkObjects(255);
    TileElement* e = Entrance(ENTRANCE_KIND_PARK_ENTRANCE, 0);
    e->m_Bytes[6] = 2;
    EXPECT_EQ(Paint(e, 0).size(), 2u);
    // The sign is enabled again, so its absence below is due to the ghost flag.
    ParkObjects(1);
    tile_element_set_ghost(e, true);
    const std::vector<PaintCall> calls = Paint(e, 0);
    ASSERT_EQ(calls.size(), 2u);
    for (const PaintCall& c : calls)
        EXPECT_EQ(c.m_Image & ~IMAGE_ID_INDEX_MASK, 0x21780000u);
    EXPECT_EQ(paint_interaction().m_Kind, PAINT_KIND_PARK_ENTRANCE | PAINT_KIND_GHOST);
}

TEST_F(EntrancePaint, HeightMarkerOnlyWhereAsked) {
    TileElement* e = Entrance(ENTRANCE_KIND_RIDE_EXIT);
    // The session is built by hand because Paint() clears the flag this test needs.
    scenery_test_paint_session(m_Target, COL * 32, ROW * 32, 0, 0);
    paint_supports_reset();
    g_PaintSession.m_PaintFlags = PAINT_FLAG_PATH_HEIGHTS;
    PaintCallLog log;
    paint_entrance_element(e, 0, H);
    ASSERT_EQ(log.Calls().size(), 3u);
    // The marker precedes the two gate pieces. Its last field is 2 * 112 + 70 = 294, far above the
    // gate's H.
    EXPECT_EQ(log.Calls()[0],
              (PaintCall{paint_height_marker_image(H, 0x200816AC), H + 3, 1, 1, 1, 31, 31, 2 * H + 70}));
    log.Clear();
    // The flag is set as before, but at zoom 1 the marker is left out and just the pieces remain.
    scenery_test_paint_session(m_Target, COL * 32, ROW * 32, 0, 1);
    g_PaintSession.m_PaintFlags = PAINT_FLAG_PATH_HEIGHTS;
    paint_entrance_element(e, 0, H);
    EXPECT_EQ(log.Calls().size(), 2u);
}
