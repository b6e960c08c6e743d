/*
 * Tests the helpers that painters share, on the fixture's small map with one station piece at its
 * centre tile. BeginTile starts a fresh paint session for a tile; the tests then set the session,
 * ride or interaction record by hand, call a helper and look at its result, the paint structs or
 * the log. The first tests cover stations, neighbouring tiles and support anchors, later ones the
 * vehicles drawn as part of a ride. The diagonal and footprint tests compare constant tables with
 * written-out values and with each other.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/view_render.h"
#include "game/rides/vehicle.h"
#include "tests/game/paint/tracks/TrackPaintFixture.h"

namespace {

// Adds a station piece to the map the base fixture sets up. The pointer holds only until another
// element is inserted on that tile, which can move it.
class TrackPaintShared : public TrackPaintFixture {
protected:
    void SetUp() override {
        // The base comes first because Track needs the map it prepares.
        TrackPaintFixture::SetUp();
        m_Station = Track(1);
    }
    TileElement* m_Station = nullptr;
};

}  // namespace

TEST_F(TrackPaintShared, StationEntrances) {
    BeginTile(0, 0);
    struct Case {
        const char* name;
        int station;
        uint16_t entrance, exit;
        int element_station;
        bool match;
    };
    // The neighbour by step 2 (x + 1) of the centre tile.
    const uint16_t next = Key(COL + 1, ROW);
    // A match needs the neighbour's key in the entrance or exit of the element's own station. The
    // other rows break one condition each: the wrong station, no key at all, a station index with
    // nothing set for it, and the tile on the opposite side.
    const Case cases[] = {
        {"the entrance", 0, next, RIDE_TILE_NONE, 0, true},
        {"the exit", 0, RIDE_TILE_NONE, next, 0, true},
        {"another station's entrance", 1, next, RIDE_TILE_NONE, 0, false},
        {"no entrance or exit", 0, RIDE_TILE_NONE, RIDE_TILE_NONE, 0, false},
        {"station index 5", 0, next, next, 5, false},
        {"another tile", 0, Key(COL - 1, ROW), RIDE_TILE_NONE, 0, false},
    };
    // Every station is cleared before each case, so a key left by the case before can't produce a
    // match.
    for (const Case& c : cases) {
        for (int s = 0; s < RIDE_STATION_COUNT; ++s)
            SetStation(s, RIDE_TILE_NONE, RIDE_TILE_NONE);
        SetStation(c.station, c.entrance, c.exit);
        track_element_set_station(m_Station, c.element_station);
        EXPECT_EQ(track_paint_station_is_entry(m_Station, 2), c.match) << c.name;
    }
    // A neighbour off the map matches nothing, not even a key that wraps onto a real tile.
    BeginTile(0, 0);
    // The tile is moved to the map's edge at x = 0, where step 0 leads to x - 1. The entrance
    // below gets the key that plain subtraction would give, so a lookup without an edge check
    // would match it.
    g_PaintSession.m_TileX = 0;
    g_PaintSession.m_TileY = int16_t(ROW * 32);
    SetStation(0, uint16_t(Key(0, ROW) - 1), RIDE_TILE_NONE);
    track_element_set_station(m_Station, 0);
    uint16_t key = 0;
    EXPECT_FALSE(track_paint_neighbour_key(0, &key));
    EXPECT_FALSE(track_paint_station_is_entry(m_Station, 0));
}

TEST_F(TrackPaintShared, NeighbourKeysPerRotation) {
    BeginTile(0, 0);
    EXPECT_EQ(track_paint_tile_key(), Key(COL, ROW));
    // Steps 4 to 7 repeat 0 to 3. The station side relies on this: rotation 3 with direction 0
    // gives side 4, which means step 0 again.
    const uint16_t expected[8] = {Key(COL - 1, ROW), Key(COL, ROW - 1), Key(COL + 1, ROW), Key(COL, ROW + 1),
                                  Key(COL - 1, ROW), Key(COL, ROW - 1), Key(COL + 1, ROW), Key(COL, ROW + 1)};
    for (int i = 0; i < 8; ++i) {
        uint16_t key = 0;
        ASSERT_TRUE(track_paint_neighbour_key(i, &key));
        EXPECT_EQ(key, expected[i]) << i;
    }
    // A station's front side: rotation + 1 along x (directions 0 and 2), rotation along y.
    for (int r = 0; r < 4; ++r) {
        // The rotation has to be set before BeginTile so that the new session starts with it.
        m_Rotation = r;
        BeginTile(0, 0);
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(track_paint_station_side(d), r + (d % 2 == 0 ? 1 : 0)) << r << " " << d;
    }
}

TEST_F(TrackPaintShared, TheAnchorIsClearedByTheReset) {
    BeginTile(0, 0);
    LandSupports();
    // The first box of a session takes pool entry 0, which is the struct the anchor must then
    // name.
    paint_add_sprite_box(0x10, 100, 0, 0, 32, 32, 1, 0, 0, 0);
    paint_set_support_anchor();
    EXPECT_EQ(g_PaintSession.m_SupportAnchor, &g_PaintSession.m_Pool[0].m_Struct);
    paint_session_reset();
    EXPECT_EQ(g_PaintSession.m_SupportAnchor, nullptr);

    // An anchor left above the cursor (a stale pointer) carries no hanging piece: special
    // piece 14 of support type 0 hangs, and is added as a sorted struct instead.
    g_PaintSession.m_SupportAnchor = &g_PaintSession.m_Pool[5].m_Struct;
    // Cleared first, so a child found afterwards could only come from the support call. After the
    // reset nothing is in use, which puts entry 5 above the cursor.
    g_PaintSession.m_Pool[5].m_Struct.m_Child = nullptr;
    // The height is that of the station's base, LAND + 4 in units of 8.
    paint_wooden_support(uint16_t(LAND * 8 + 32), 0, 0, 14);
    EXPECT_EQ(g_PaintSession.m_Pool[5].m_Struct.m_Child, nullptr);
    // The cursor has moved, so the piece was added on its own and not dropped.
    EXPECT_GT(g_PaintSession.m_NextFree, 0u);
    // A live anchor takes it as its child.
    BeginTile(0, 0);
    LandSupports();
    paint_add_sprite_box(0x10, 100, 0, 0, 32, 32, 1, 0, 0, 0);
    paint_set_support_anchor();
    paint_wooden_support(uint16_t(LAND * 8 + 32), 0, 0, 14);
    // The same call as before, but the anchor now names a struct of the current session, so the
    // piece hangs from it.
    EXPECT_NE(g_PaintSession.m_Pool[0].m_Struct.m_Child, nullptr);
}

TEST_F(TrackPaintShared, TheVehicleAndTheRecordRestored) {
    BeginTile(0, 0);
    // Sets the record as it stands while a track element is painted, giving the later checks
    // something to find restored.
    g_PaintInteraction.m_Kind = PAINT_KIND_TRACK;
    g_PaintInteraction.m_Element = m_Station;
    // No train: the parts pick as the track.
    EXPECT_EQ(track_paint_ride_vehicle(&TheRide()), nullptr);
    Vehicle* car = AddTrain();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(track_paint_ride_vehicle(&TheRide()), car);
    // One train was added, so index 1 has no vehicle, and an index equal to the train count is
    // refused as well.
    EXPECT_EQ(track_paint_ride_vehicle(&TheRide(), 1), nullptr);
    EXPECT_EQ(track_paint_ride_vehicle(&TheRide(), RIDE_TRAIN_COUNT), nullptr);

    // Enter hands back the old record and leave puts it back, so the two must enclose exactly the
    // sprites that should pick as the vehicle. The box between them belongs to the car, the one
    // after to the station.
    const TrackPaintSavedInteraction saved = track_paint_enter_vehicle(car);
    paint_add_sprite_box(0x10, 100, 0, 0, 32, 32, 1, 0, 0, 0);
    track_paint_leave_vehicle(saved);
    paint_add_sprite_box(0x11, 100, 0, 0, 32, 32, 1, 0, 0, 0);
    const std::vector<const PaintStruct*> structs = Structs();
    ASSERT_EQ(structs.size(), 2u);
    EXPECT_EQ(structs[0]->m_Kind, PAINT_KIND_ENTITY);
    EXPECT_EQ(structs[0]->m_Element, car);
    EXPECT_EQ(structs[1]->m_Kind, PAINT_KIND_TRACK);
    EXPECT_EQ(structs[1]->m_Element, m_Station);

    // Heads that name nothing usable give no vehicle: drawn at rest, picked as track.
    struct Bad {
        const char* name;
        uint16_t head;
        uint32_t lifecycle;
    };
    // A guest fills a valid slot of the same sprite pool, so its index passes a range check and
    // has to be refused for its kind.
    Peep* guest = AddGuest();
    ASSERT_NE(guest, nullptr);
    // The first three cases keep the built flag and spoil the head; the last has a good head and
    // no flag. Each fault must be enough by itself.
    const Bad bads[] = {
        {"no head", SPRITE_INDEX_NONE, RIDE_LIFECYCLE_TRAINS_BUILT},
        {"outside the pool", uint16_t(SPRITE_SLOT_COUNT + 5), RIDE_LIFECYCLE_TRAINS_BUILT},
        {"a guest", sprite_index_of(reinterpret_cast<SpriteRecord*>(guest)), RIDE_LIFECYCLE_TRAINS_BUILT},
        {"trains not built", sprite_index_of(reinterpret_cast<SpriteRecord*>(car)), 0},
    };
    for (const Bad& b : bads) {
        TheRide().m_Trains[0] = b.head;
        TheRide().m_Lifecycle = b.lifecycle;
        EXPECT_EQ(track_paint_ride_vehicle(&TheRide()), nullptr) << b.name;
    }
    // With no vehicle the record stays the track's, so a painter can call enter and leave without
    // testing for null.
    const TrackPaintSavedInteraction none = track_paint_enter_vehicle(nullptr);
    EXPECT_EQ(g_PaintInteraction.m_Kind, PAINT_KIND_TRACK);
    track_paint_leave_vehicle(none);
    EXPECT_EQ(g_PaintInteraction.m_Element, m_Station);
    // The index refused above as a vehicle is accepted here, which shows the slot itself was
    // valid.
    EXPECT_EQ(track_paint_guest(sprite_index_of(reinterpret_cast<SpriteRecord*>(guest))), guest);
    EXPECT_EQ(track_paint_guest(SPRITE_INDEX_NONE), nullptr);

    // The pictures' colour: the first car's colours, or the ghost word.
    g_PaintColourWords = {TRACK_PAINT_TEST_T, TRACK_PAINT_TEST_S, TRACK_PAINT_TEST_3, TRACK_PAINT_TEST_4};
    // The second colour goes in at bit 24 and the first at bit 19: 12 and 11 with the flag bits
    // make 0xAC580000.
    EXPECT_EQ(track_paint_vehicle_colour(&TheRide()), 12u << 24 | 11u << 19 | 0xA0000000u);
    // With the ghost word in place the ride's own colours are left out and the word comes back
    // unchanged.
    g_PaintColourWords = {0x21780000, 0x21780000, 0x21780000, 0x21780000};
    EXPECT_EQ(track_paint_vehicle_colour(&TheRide()), 0x21780000u);
    EXPECT_EQ(track_paint_ride_image(&TheRide()), TRACK_PAINT_TEST_OBJECT_IMAGE);
    // A slot with no object gives image 0, which callers must treat as nothing to draw.
    TheRide().m_Object = 5;
    EXPECT_EQ(track_paint_ride_image(&TheRide()), 0u);
}

TEST_F(TrackPaintShared, DiagonalSquares) {
    // Direction by direction: the corner of each tile, the sprite tile (corner 0) and the
    // support tile 3's segment.
    const uint8_t corners[4][4] = {{2, 0, 3, 1}, {3, 2, 1, 0}, {1, 3, 0, 2}, {0, 1, 2, 3}};
    const int sprite[4] = {1, 3, 2, 0};
    const int support[4] = {1, 0, 2, 3};
    for (int d = 0; d < 4; ++d) {
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(TRACK_PAINT_DIAGONAL_CORNER[d][s], corners[d][s]);
        // Ties two tables together: in direction 0 the corners by tile are 2, 0, 3, 1, so corner 0
        // belongs to tile 1, and tile 1 must be the sprite tile.
        EXPECT_EQ(TRACK_PAINT_DIAGONAL_CORNER[d][TRACK_PAINT_DIAGONAL_SPRITE_TILE[d]], 0) << d;
        EXPECT_EQ(TRACK_PAINT_DIAGONAL_SPRITE_TILE[d], sprite[d]);
        EXPECT_EQ(TRACK_PAINT_DIAGONAL_SUPPORT_SEGMENT[d], support[d]);
        // The support stands at the corner segment of tile 3's corner.
        EXPECT_EQ(TRACK_PAINT_DIAGONAL_SUPPORT_SEGMENT[d], TRACK_PAINT_DIAGONAL_CORNER[d][3]);
    }
    // Each set holds the corner's own segment, segment 4 and two of the segments 5 to 8.
    EXPECT_EQ(track_paint_corner_segments(0), track_segs(0, 4, 5, 6));
    EXPECT_EQ(track_paint_corner_segments(1), track_segs(1, 4, 5, 7));
    EXPECT_EQ(track_paint_corner_segments(2), track_segs(2, 4, 6, 8));
    EXPECT_EQ(track_paint_corner_segments(3), track_segs(3, 4, 7, 8));
    // Tile 3 in direction 1 has corner 0, so the lookup by direction and tile must give the set of
    // corner 0.
    EXPECT_EQ(track_paint_diagonal_segments(1, 3), track_segs(0, 4, 5, 6));
}

TEST_F(TrackPaintShared, FootprintsTurnWithThePiece) {
    // The 3 x 3 square's sequence tables (painter numbers by sequence for each direction).
    constexpr auto roles3 = track_paint_square_roles(TRACK_PAINT_FOOTPRINT_3X3);
    // Direction 0 maps each sequence number to itself; the other rows say which painter of
    // direction 0 stands on that tile once the piece is turned.
    const uint8_t three[4][9] = {{0, 1, 2, 3, 4, 5, 6, 7, 8},
                                 {0, 3, 5, 7, 2, 8, 1, 6, 4},
                                 {0, 7, 8, 6, 5, 4, 3, 1, 2},
                                 {0, 6, 4, 1, 8, 2, 7, 3, 5}};
    constexpr auto roles4 = track_paint_square_roles(TRACK_PAINT_FOOTPRINT_4X4);
    // The square is numbered in rows, so the turns can be checked by hand: direction 2 is 15 - s,
    // and direction 3 undoes direction 1 (0 goes to 3, and 3 back to 0).
    const uint8_t four[4][16] = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                                 {3, 7, 11, 15, 2, 6, 10, 14, 1, 5, 9, 13, 0, 4, 8, 12},
                                 {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
                                 {12, 8, 4, 0, 13, 9, 5, 1, 14, 10, 6, 2, 15, 11, 7, 3}};
    // The row of four: each tile's place from the low end of its axis.
    constexpr auto places = track_paint_row_places(TRACK_PAINT_FOOTPRINT_ROW4);
    // Directions 1 and 2 count from the other end, so their places are 3 minus those of directions
    // 0 and 3.
    const uint8_t row[4][4] = {{2, 0, 1, 3}, {1, 3, 2, 0}, {1, 3, 2, 0}, {2, 0, 1, 3}};
    for (int d = 0; d < 4; ++d) {
        for (int s = 0; s < 9; ++s)
            EXPECT_EQ(roles3[d][s], three[d][s]) << d << " " << s;
        for (int s = 0; s < 16; ++s)
            EXPECT_EQ(roles4[d][s], four[d][s]) << d << " " << s;
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(places[d][s], row[d][s]) << d << " " << s;
    }
    constexpr auto roles2 = track_paint_square_roles(TRACK_PAINT_FOOTPRINT_2X2);
    EXPECT_EQ(roles2[0][3], 3);
    // A half turn of the two by two square brings the last tile to the first place.
    EXPECT_EQ(roles2[2][0], 3);
}

namespace {
// Holds the number of the painter that ran last; -1 means none has run.
int s_Role = -1;
template <int R>
void paint_role(const TileElement*, int32_t, int32_t, int32_t) {
    s_Role = R;
}
constexpr TrackPainter BY_ROLE[9] = {paint_role<0>, paint_role<1>, paint_role<2>, paint_role<3>, paint_role<4>,
                                     paint_role<5>, paint_role<6>, paint_role<7>, paint_role<8>};
}  // namespace

TEST_F(TrackPaintShared, SquarePaintersFollowTheRoles) {
    constexpr auto painters = track_paint_square_painters(BY_ROLE, TRACK_PAINT_FOOTPRINT_3X3);
    constexpr auto roles = track_paint_square_roles(TRACK_PAINT_FOOTPRINT_3X3);
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 9; ++s) {
            // Reset before each call, so an entry that does nothing can't pass on the number left
            // by the one before.
            s_Role = -1;
            // The painters lie in one flat array, nine to a direction. A null element will do
            // because paint_role ignores its arguments.
            painters[size_t(9 * d + s)](nullptr, d, 0, s);
            EXPECT_EQ(s_Role, roles[size_t(d)][size_t(s)]) << d << " " << s;
        }
    // Direction 1, tile 1 has role 3 in the table above, so the very painter given for role 3 must
    // be there.
    EXPECT_EQ(painters[9 + 1], BY_ROLE[3]);
}

TEST_F(TrackPaintShared, TheNextElementOnTheTile) {
    // Places a second track piece above the station on the same tile.
    Track(4, 0, 0, LAND + 12);
    // Inserting may move the tile's elements: walk the tile for them.
    const TileElement* station = nullptr;
    const TileElement* upper = nullptr;
    // Tells the two track pieces apart by their base height, skipping other kinds such as the
    // surface. The pointer kept in m_Station isn't used, since the insertion may have moved the
    // element.
    for (TileElement* e = map_get_first_element_at(COL * 32, ROW * 32); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK)
            (tile_element_get_base(e) == LAND + 4 ? station : upper) = e;
    ASSERT_NE(station, nullptr);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(track_paint_next_element(station), upper);
    // The last element of a tile has no successor, and null in gives null out, so a painter can
    // chain the call.
    EXPECT_EQ(track_paint_next_element(upper), nullptr);
    EXPECT_EQ(track_paint_next_element(nullptr), nullptr);
}

TEST_F(TrackPaintShared, FlatRideVehicleOverTheCentreTile) {
    TheRide().m_VehicleColours[0][0] = 11;
    TheRide().m_VehicleColours[0][1] = 12;
    const uint32_t colours = 12u << 24 | 11u << 19 | 0xA0000000u;
    // Starts the tile and sets the record and colours anew for each run, so the runs don't affect
    // each other. The box added after the vehicle shows whether the interaction record was put
    // back.
    auto paint = [&] {
        BeginTile(0, 0);
        g_PaintInteraction.m_Kind = PAINT_KIND_TRACK;
        g_PaintInteraction.m_Element = m_Station;
        g_PaintColourWords = {TRACK_PAINT_TEST_T, TRACK_PAINT_TEST_S, TRACK_PAINT_TEST_3, TRACK_PAINT_TEST_4};
        m_Log.Clear();
        m_Log.SetHeight(64);
        track_paint_flat_ride_vehicle(-32, 32, m_Station, 2, 64);
        paint_add_sprite_box(0x11, 64, 0, 0, 32, 32, 1, 0, 0, 0);
    };
    // The trains built: the image + frame in the car's colours, picked as the head car.
    Vehicle* car = AddTrain();
    ASSERT_NE(car, nullptr);
    paint();
    char expected[160];
    // Frame 2 is added to the object's first image, 40000, and then to the colour word: 0xAC580000
    // + 40002. Heights in the log are relative to the 64 set above, and the bound box starts 16
    // further along x and y than the sprite's offset.
    std::snprintf(expected, sizeof expected, "kind 2 | box 0x%X z+3 o-32,32 l24,24,48 b-16,48,0 | kind 3 | box",
                  colours + 40002);
    EXPECT_TRUE(m_Log.Matches(expected));
    std::vector<const PaintStruct*> structs = Structs();
    ASSERT_EQ(structs.size(), 2u);
    EXPECT_EQ(structs[0]->m_Kind, PAINT_KIND_ENTITY);
    EXPECT_EQ(structs[0]->m_Element, car);
    EXPECT_EQ(structs[1]->m_Kind, PAINT_KIND_TRACK);
    EXPECT_EQ(structs[1]->m_Element, m_Station);
    // No head, or the trains not built: drawn, picked as the track.
    for (uint32_t lifecycle : {0u, uint32_t(RIDE_LIFECYCLE_TRAINS_BUILT)}) {
        // The first round has a good head without the built flag, the second the flag without a
        // head.
        TheRide().m_Lifecycle = lifecycle;
        TheRide().m_Trains[0] = lifecycle ? SPRITE_INDEX_NONE : sprite_index_of(reinterpret_cast<SpriteRecord*>(car));
        paint();
        structs = Structs();
        // Still two structs, so losing the vehicle changes what is picked and not what is drawn.
        ASSERT_EQ(structs.size(), 2u);
        EXPECT_EQ(structs[0]->m_Kind, PAINT_KIND_TRACK);
        EXPECT_EQ(structs[0]->m_Element, m_Station);
    }
    // A ghost takes the third word; a ride without an object draws nothing of it.
    BeginTile(0, 0);
    g_PaintColourWords = {0x21780000, 0x21780000, 0x21780000, 0x21780000};
    m_Log.Clear();
    track_paint_flat_ride_vehicle(0, 0, m_Station, 1, 64);
    // Frame 1 gives 40001, added to the ghost word instead of the car's colours.
    EXPECT_EQ(m_Log.Images(), std::vector<uint32_t>{0x21780000u + 40001});
    TheRide().m_Object = 5;
    m_Log.Clear();
    track_paint_flat_ride_vehicle(0, 0, m_Station, 1, 64);
    // An empty log means that no sprite was added and the interaction record wasn't changed
    // either.
    EXPECT_EQ(m_Log.Text(), "");
}

TEST_F(TrackPaintShared, TheLandPaintedFirstLeavesTheTilesSurface) {
    // Painters that look at the land under them see the element's own tile's surface.
    TileElement* beside = Track(0, 0, 0, LAND + 4, 1, 0);
    // The element stands one tile over in x, so finding the centre tile's surface here would be
    // wrong.
    PaintPrepare(beside);
    EXPECT_EQ(g_PaintTileSurface, map_get_surface_element_at((COL + 1) * MAP_TILE_SIZE, ROW * MAP_TILE_SIZE));
    // With the land not painted first there is no surface to offer, and the pointer must be null,
    // not the one left by the tile before.
    m_LandPainted = false;
    PaintPrepare(m_Station);
    EXPECT_EQ(g_PaintTileSurface, nullptr);
}
