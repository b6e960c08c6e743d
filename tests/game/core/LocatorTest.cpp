/*
 * Checks the way from a pick, or from a type and an index, to a locator and back to the map
 * element, and also sloped path ends, land queries, the selection, tile edge picks, offscreen
 * renders and preview images. Most tests build one interaction record through pick_of and compare
 * the id, position and hit type that come out. Tile edge picks and renders replace the real picker
 * or renderer with a plain function, held by a guard object. Those functions have no object to
 * keep data in, so they use the s_ variables, which a test has to set or clear before it reads
 * them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/core/locator.h"
#include "game/core/locator_preview.h"
#include "game/core/map_selection.h"
#include "game/core/window_update.h"
#include "game/map/banner.h"
#include "game/map/scenery_tool.h"
#include "game/paint/paint_session.h"
#include "game/paint/view_render.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/peep_animation.h"
#include "game/rides/vehicle.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapTestSupport.h"
#include "tests/support/ParkTestSupport.h"

namespace {

using LocatorPick = ParkTest;

// All bits set: the kind byte as well as the whole index above it.
constexpr uint64_t ID_NONE = ~uint64_t(0);

// Makes a lone vehicle that is entered in no train slot. That is enough here, because a pick reads
// the ride from the sprite itself.
SpriteRecord* add_vehicle(int ride, int x, int y) {
    SpriteRecord* v = sprite_allocate(0);
    sprite_move_to_list(v, SPRITE_LIST_VEHICLES);
    v->m_Kind = SPRITE_KIND_VEHICLE;
    vehicle_set_ride(v, uint8_t(ride));
    vehicle_set_next_car(v, SPRITE_INDEX_NONE);
    sprite_move(v, x, y, 48);
    return v;
}

// Runs one pick through locator_from_pick, with the sound off unless asked for. The default x and
// y differ, so swapped coordinates would show in the results.
PickResult pick_of(int kind, void* element, int x = 320, int y = 352, int playSound = 0) {
    InteractionRecord pick{};
    pick.m_Kind = uint8_t(kind);
    pick.m_TileX = uint16_t(x);
    pick.m_TileY = uint16_t(y);
    pick.m_Element = element;
    PickResult r{};
    locator_from_pick(&pick, &r, playSound);
    return r;
}

TEST_F(LocatorPick, NothingGivesNoHitAndNoId) {
    PickResult r{};
    // Starts with a hit type that is neither the expected -1 nor 0, so the check proves that a
    // null pick still writes the result.
    r.m_HitType = 3;
    locator_from_pick(nullptr, &r, 1);
    EXPECT_EQ(r.m_HitType, -1);
    EXPECT_EQ(r.m_Locator.m_Id, ID_NONE);
}

TEST_F(LocatorPick, HitTypeOfEachInteractionKind) {
    // Kinds 1 to 10 give the kind minus 1. Kind 11 has no hit type, so kind 12 gives 10 and not
    // 11.
    const int expected[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 10, -1};
    for (int kind = 0; kind < 14; ++kind)
        EXPECT_EQ(element_type_to_locator_kind(kind), expected[kind]) << kind;
    // The ghost bit is not stripped here, so a ghost's kind gives -1. locator_from_pick does
    // accept ghosts, as AGhostPickNamesItsElement shows.
    EXPECT_EQ(element_type_to_locator_kind(PAINT_KIND_GHOST | PAINT_KIND_LAND), -1);
}

// Each element kind names its object; the element key finds the element again.
TEST_F(LocatorPick, ElementKinds) {
    park_test_add_ride(5, {});
    struct Case {
        const char* name;
        int element;
        int interaction;
        uint8_t kind;
        uint64_t index;
        void (*fill)(TileElement*);
    };
    // The interaction kind matters as much as the element: one path element is a footpath, an
    // addition or, as a queue picked as track, a ride. The none kind comes with two different
    // indexes, all ones for track of no ride and 0 for an invalid element, so test the kind and
    // not the whole id.
    const Case cases[] = {
        {"path", TILE_ELEMENT_KIND_PATH, PAINT_KIND_FOOTPATH, LOCATOR_KIND_FOOTPATH, 0, nullptr},
        {"addition", TILE_ELEMENT_KIND_PATH, PAINT_KIND_PATH_ADDITION, LOCATOR_KIND_FOOTPATH_ADDITION, 0, nullptr},
        {"queue as track", TILE_ELEMENT_KIND_PATH, PAINT_KIND_TRACK, LOCATOR_KIND_RIDE, 5,
         [](TileElement* e) {
             path_element_set_queue(e, true);
             path_element_set_ride(e, 5);
         }},
        {"track", TILE_ELEMENT_KIND_TRACK, PAINT_KIND_TRACK, LOCATOR_KIND_RIDE, 5,
         [](TileElement* e) { e->m_Bytes[7] = 5; }},
        {"track of no ride", TILE_ELEMENT_KIND_TRACK, PAINT_KIND_TRACK, LOCATOR_KIND_NONE, 0xFFFFFFFFFFFFFF,
         [](TileElement* e) { e->m_Bytes[7] = 255; }},
        {"ride exit", TILE_ELEMENT_KIND_ENTRANCE, PAINT_KIND_TRACK, LOCATOR_KIND_RIDE, 5,
         [](TileElement* e) {
             entrance_element_set_entrance_kind(e, ENTRANCE_KIND_RIDE_EXIT);
             entrance_element_set_ride(e, 5);
         }},
        {"small scenery", TILE_ELEMENT_KIND_SMALL_SCENERY, PAINT_KIND_SMALL_SCENERY, LOCATOR_KIND_SCENERY, 0, nullptr},
        {"plain wall", TILE_ELEMENT_KIND_WALL, PAINT_KIND_WALL, LOCATOR_KIND_SCENERY, 0, nullptr},
        {"banner", TILE_ELEMENT_KIND_BANNER, PAINT_KIND_BANNER, LOCATOR_KIND_BANNER, 17,
         [](TileElement* e) { banner_element_set_slot(e, 17); }},
        {"invalid kind", 9, PAINT_KIND_LAND, LOCATOR_KIND_NONE, 0, nullptr},
    };
    for (const Case& c : cases) {
        TileElement* e = map_test_add(320, 352, c.element, 20, 24, 0xF);
        // Has to stop the test, because fill and the pick below work on the element.
        ASSERT_NE(e, nullptr) << c.name;
        if (c.fill)
            c.fill(e);
        LogCapture log;
        const PickResult r = pick_of(c.interaction, e);
        EXPECT_EQ(locator_kind(r.m_Locator), c.kind) << c.name;
        EXPECT_EQ(locator_index(r.m_Locator), c.index) << c.name;
        // Banner is kind 12, which lies after the gap in the hit types, so it takes one more off:
        // 12 - 1 - 1 = 10.
        EXPECT_EQ(r.m_HitType, c.interaction - 1 + (c.interaction == PAINT_KIND_BANNER ? -1 : 0)) << c.name;
        EXPECT_EQ(r.m_Locator.m_ElementFlag, 1) << c.name;
        // Element heights count in steps of 8 units, so the base height 20 becomes 160.
        EXPECT_EQ(r.m_Locator.m_Z, 160) << c.name;
        // The element of kind 9 gives a locator that names nothing, so there is no way back to
        // check.
        if (c.element < TILE_ELEMENT_KIND_COUNT) {
            EXPECT_EQ(map_find_element_from_locator(r.m_Locator), e) << c.name;
        }
        // Without this the next lookup on the same tile could meet the element of an earlier case.
        map_remove_element(e);
    }
    EXPECT_EQ(pick_of(PAINT_KIND_PATH_ADDITION, map_test_add(320, 352, 1, 20, 24, 0xF)).m_Locator.m_PickKind,
              LOCATOR_PICK_PATH_ADDITION);
}

// A pick of ghosts only (a construction preview under the finger) names the ghost's element.
TEST_F(LocatorPick, AGhostPickNamesItsElement) {
    // The last argument makes the element a ghost.
    TileElement* e = map_test_add(320, 352, TILE_ELEMENT_KIND_SMALL_SCENERY, 20, 24, 0xF, true);
    ASSERT_NE(e, nullptr);
    const PickResult r = pick_of(PAINT_KIND_SMALL_SCENERY | PAINT_KIND_GHOST, e);
    EXPECT_EQ(r.m_HitType, PAINT_KIND_SMALL_SCENERY - 1);
    EXPECT_EQ(locator_kind(r.m_Locator), LOCATOR_KIND_SCENERY);
    EXPECT_EQ(r.m_TileZ, 160u);
    EXPECT_EQ(map_find_element_from_locator(r.m_Locator), e);
}

TEST_F(LocatorPick, SurfaceIsAMapPositionOrThePark) {
    g_GameState.m_Park.m_Head.m_Entrances[0] = {1000, 1100, 112, 0, 0};
    TileElement* surface = map_get_surface_element_at(320, 352);
    const PickResult land = pick_of(PAINT_KIND_LAND, surface);
    // The index of a map position holds x in its low 16 bits and y in the next 16. The kind byte
    // then moves both up by 8.
    EXPECT_EQ(land.m_Locator.m_Id, uint64_t(LOCATOR_KIND_MAP_POSITION) | uint64_t(320 | 352 << 16) << 8);
    // The same surface element picked as a park entrance names the park, and the position comes
    // from the park's first entrance and not from the tile.
    const PickResult park = pick_of(PAINT_KIND_PARK_ENTRANCE, surface);
    EXPECT_EQ(locator_kind(park.m_Locator), LOCATOR_KIND_PARK);
    EXPECT_EQ(park.m_Locator.m_X, 1000);
    EXPECT_EQ(park.m_Locator.m_Z, 112);
}

TEST_F(LocatorPick, ParkEntranceSidePiecesNameTheMiddle) {
    for (int piece = 0; piece < 4; ++piece) {
        TileElement* e = map_test_add(320, 352, TILE_ELEMENT_KIND_ENTRANCE, 20, 24, 0xF);
        entrance_element_set_entrance_kind(e, ENTRANCE_KIND_PARK_ENTRANCE);
        entrance_element_set_direction(e, 1);
        entrance_element_set_sequence(e, piece);
        const PickResult r = pick_of(PAINT_KIND_PARK_ENTRANCE, e);
        EXPECT_EQ(locator_kind(r.m_Locator), LOCATOR_KIND_PARK);
        // With direction 1, piece 0 is the middle and keeps x 320. Pieces 1 and 2 are the sides,
        // one tile of 32 away, so the middle lies at 288 or 352. Sequence 3 is none of these and
        // gives 0.
        const int expected_x[] = {320, 288, 352, 0};
        EXPECT_EQ(r.m_Locator.m_X, expected_x[piece]) << piece;
        map_remove_element(e);
    }
}

TEST_F(LocatorPick, Sprites) {
    park_test_add_ride(3, {});
    SpriteRecord* guest = park_test_add_guest();
    SpriteRecord* car = add_vehicle(3, 500, 600);
    SpriteRecord* litter = park_test_add_litter(0);
    SpriteRecord* duck = park_test_add_duck();

    const PickResult person = pick_of(PAINT_KIND_ENTITY, guest);
    EXPECT_EQ(person.m_Locator.m_Id, LOCATOR_KIND_PERSON | uint64_t(sprite_index_of(guest)) << 8);
    EXPECT_EQ(person.m_Locator.m_PickKind, LOCATOR_PICK_SPRITE);
    EXPECT_NE(person.m_Entity, 0u);
    const PickResult vehicle = pick_of(PAINT_KIND_ENTITY, car);
    // A car is named by its ride and not by its own sprite index. The pointer is the only field
    // checked here that still tells which car was hit.
    EXPECT_EQ(vehicle.m_Locator.m_Id, LOCATOR_KIND_RIDE | 3u << 8);
    EXPECT_EQ(vehicle.m_Locator.m_Pointer, car);
    EXPECT_EQ(vehicle.m_Locator.m_ElementFlag, 0);
    // Litter and ducks are sprites too, but a locator has no kind for them.
    EXPECT_EQ(locator_kind(pick_of(PAINT_KIND_ENTITY, litter).m_Locator), LOCATOR_KIND_NONE);
    EXPECT_EQ(locator_kind(pick_of(PAINT_KIND_ENTITY, duck).m_Locator), LOCATOR_KIND_NONE);
}

TEST_F(LocatorPick, LandLocatorsInsideTheMapOnly) {
    PickResult r{};
    // 77 is no real hit type. Finding it again after a call means that the call left the result
    // alone.
    r.m_HitType = 77;
    // x 16 lies in tile 0, the border of the map, which is refused just as a position past the far
    // edge is.
    locator_for_land_at(16, 500, 0, &r);
    EXPECT_EQ(r.m_HitType, 77);
    locator_for_land_at(map_get_size() * 32, 500, 0, &r);
    EXPECT_EQ(r.m_HitType, 77);
    locator_for_land_at(333, 366, 0, &r);
    EXPECT_EQ(r.m_HitType, 0);
    EXPECT_EQ(locator_kind(r.m_Locator), LOCATOR_KIND_MAP_POSITION);
    // The position is rounded down to the tile's corner: 333 becomes 10 * 32 = 320.
    EXPECT_EQ(r.m_Locator.m_X, 320);
}

TEST_F(LocatorPick, TypeAndIndexTwin) {
    Locator l{};
    // A marker value: after the two failed calls below the id has to be unchanged.
    l.m_Id = 1234;
    SpriteRecord* car = add_vehicle(0, 100, 100);
    {
        LogCapture log;
        SetLocatorResultFromTypeAndIndex(LOCATOR_INFO_PERSON, sprite_index_of(car), &l);
        EXPECT_TRUE(log.Contains("Warning - infotype person not from man!"));
        SetLocatorResultFromTypeAndIndex(5, 0, &l);
        EXPECT_TRUE(log.Contains("SetLocatorResultFromTypeAndIndex unhandled for type 5"));
    }
    EXPECT_EQ(l.m_Id, 1234u);

    // The index packs x in the low half and y in the high half. Unlike locator_for_land_at, this
    // keeps the exact position, 330 and 360, and only the pointer goes to the tile's surface
    // element.
    SetLocatorResultFromTypeAndIndex(LOCATOR_INFO_MAP_POSITION, 330 | 360u << 16, &l);
    EXPECT_EQ(l.m_X, 330);
    EXPECT_EQ(l.m_Y, 360);
    EXPECT_EQ(l.m_Z, 14 * 8);
    EXPECT_EQ(l.m_Pointer, map_get_surface_element_at(330, 360));
    EXPECT_EQ(map_find_element_from_locator(l), map_get_surface_element_at(330, 360));
}

TEST_F(LocatorPick, TypeAndIndexKinds) {
    Ride& ride = park_test_add_ride(4, {});
    // Tile 10, 12 in packed form. The locator points to the tile's centre, 10 * 32 + 16 = 336 and
    // 12 * 32 + 16 = 400, at the height of the land there.
    ride.m_OverallView = 10 | 12 << 8;
    SpriteRecord* car = add_vehicle(4, 100, 100);
    PickResult r{};
    locator_from_type_and_index(LOCATOR_INFO_RIDE, 4, &r);
    EXPECT_EQ(r.m_Locator.m_Id, LOCATOR_KIND_RIDE | 4u << 8);
    EXPECT_EQ(r.m_Locator.m_X, 336);
    EXPECT_EQ(r.m_Locator.m_Y, 400);
    EXPECT_EQ(r.m_Locator.m_Z, 112);
    EXPECT_EQ(r.m_Locator.m_PickKind, LOCATOR_PICK_RIDE);
    // A vehicle's index leads to its ride's id, but the pick kind records that a sprite was named;
    // asking for the ride itself gives LOCATOR_PICK_RIDE.
    locator_from_type_and_index(LOCATOR_INFO_VEHICLE, sprite_index_of(car), &r);
    EXPECT_EQ(r.m_Locator.m_Id, LOCATOR_KIND_RIDE | 4u << 8);
    EXPECT_EQ(r.m_Locator.m_PickKind, LOCATOR_PICK_SPRITE);
    // A person's unique id has the vehicles' kind byte: it finds the person.
    SpriteRecord* guest = guest_create(40 * 32 + 16, 40 * 32 + 16, 0);
    ASSERT_NE(guest, nullptr);
    locator_from_type_and_index(LOCATOR_INFO_VEHICLE, sprite_index_of(guest), &r);
    EXPECT_EQ(r.m_Locator.m_Id, LOCATOR_KIND_PERSON | uint64_t(sprite_index_of(guest)) << 8);
    EXPECT_EQ(r.m_Locator.m_Pointer, guest);

    // The scenery tool's banner, at its banner's tile centre.
    banner_reset_all();
    const uint8_t slot = banner_allocate(BANNER_ALLOCATE_INITIALISE);
    // The banner's own tile, 10 and 11, gives the expected centre 336, 368.
    banner_get(slot)->m_TileX = 10;
    banner_get(slot)->m_TileY = 11;
    TileElement* banner = map_test_add(320, 352, TILE_ELEMENT_KIND_BANNER, 20, 22, 0);
    banner_element_set_slot(banner, slot);
    scenery_tool_set_text_entry(SCENERY_TEXT_ENTRY_BANNER, banner, 320, 352);
    // The index 0xFFFF is not the banner's slot. The slot is read from the element that the
    // scenery tool holds, so the text entry has to be set before this call.
    locator_from_type_and_index(LOCATOR_INFO_TOOL_ELEMENT, 0xFFFF, &r);
    EXPECT_EQ(r.m_Locator.m_Id, LOCATOR_KIND_BANNER | uint64_t(slot) << 8);
    EXPECT_EQ(r.m_HitType, LOCATOR_HIT_BANNER);
    EXPECT_EQ(r.m_Locator.m_X, 336);
    EXPECT_EQ(r.m_Locator.m_Y, 368);
    // Makes the tool let go of the element, so that no later test meets a pointer to it.
    scenery_tool_set_text_entry(SCENERY_TEXT_ENTRY_NONE, nullptr, 0, 0);
}

TEST_F(LocatorPick, SlopedPathEnds) {
    TileElement* path = map_test_add(320, 352, TILE_ELEMENT_KIND_PATH, 20, 24, 0xF);
    path_element_set_sloped(path, true);
    // Per direction: point 1's and point 2's offset from the tile centre.
    const int expected[4][4] = {{16, 0, -16, 0}, {0, -16, 0, 16}, {-16, 0, 16, 0}, {0, 16, 0, -16}};
    // Point 1 is the low end at the base height, 20 * 8 = 160, and point 2 the high end 16 units
    // above. Each lies half a tile from the centre. The opposite direction flips bit 1, so 0 pairs
    // with 2 and 1 with 3.
    for (int d = 0; d < 4; ++d) {
        path_element_set_slope_direction(path, d);
        const PickResult r = pick_of(PAINT_KIND_FOOTPATH, path);
        int found = 0, x1, y1, z1, x2, y2, z2, opposite, direction;
        view_pick_sloped_path(r, &found, &x1, &y1, &z1, &x2, &y2, &z2, &opposite, &direction);
        EXPECT_EQ(found, 1);
        EXPECT_EQ(x1 - 336, expected[d][0]) << d;
        EXPECT_EQ(y1 - 368, expected[d][1]) << d;
        EXPECT_EQ(x2 - 336, expected[d][2]) << d;
        EXPECT_EQ(y2 - 368, expected[d][3]) << d;
        EXPECT_EQ(z1, 160);
        EXPECT_EQ(z2, 176);
        EXPECT_EQ(direction, d);
        EXPECT_EQ(opposite, d ^ 2);
    }
    path_element_set_sloped(path, false);
    // Starts at 1 so that the 0 has to be written by the call. A flat path needs no other outputs,
    // so they may be null.
    int found = 1;
    view_pick_sloped_path(pick_of(PAINT_KIND_FOOTPATH, path), &found, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr);
    EXPECT_EQ(found, 0);
}

TEST_F(LocatorPick, LandQueries) {
    // 8192 is 256 tiles of 32 units. A point that far out is off the map and does not count as
    // underground.
    EXPECT_EQ(map_point_underground(8192, 500, 0), 0);
    EXPECT_EQ(map_point_underground(500, 8192, 0), 0);
    // The land is at 112 here. A point 40 below it is underground, while one 32 below it is not
    // yet.
    EXPECT_EQ(map_point_underground(500, 500, 14 * 8 - 40), 1);
    EXPECT_EQ(map_point_underground(500, 500, 14 * 8 - 32), 0);
    int x = 0, y = 0, h = 0;
    game_get_land_info_at(-1, 3, &x, &y, &h);
    EXPECT_EQ(x + y + h, 0);
    // This call takes tile numbers and not units: tile 3, 4 gives the centre 3 * 32 + 16 = 112 and
    // 4 * 32 + 16 = 144.
    game_get_land_info_at(3, 4, &x, &y, &h);
    EXPECT_EQ(x, 112);
    EXPECT_EQ(y, 144);
    EXPECT_EQ(h, 112);
}

TEST_F(LocatorPick, SelectionRectangle) {
    // A flag left from before. The exact comparison below shows that setting a rectangle replaces
    // the flags and does not add to them.
    g_MapSelection.m_Flags = MAP_SELECTION_FLAG_MARKER;
    // Three tiles from tile 0 would run from 0 to 64, but the border tile is left out, so the
    // rectangle starts at 32. Both sides end at 64, so the 7 is not a height.
    selection_rect_set(0, 0, 3, 7);
    EXPECT_EQ(g_MapSelection.m_X1, 32);
    EXPECT_EQ(g_MapSelection.m_Y1, 32);
    EXPECT_EQ(g_MapSelection.m_X2, 64);
    EXPECT_EQ(g_MapSelection.m_Y2, 64);
    EXPECT_EQ(g_MapSelection.m_Flags, MAP_SELECTION_FLAG_RECTANGLE);
    const int n = map_get_size();
    // Five tiles from n - 3 would run past the map, so the far corner is held at tile n - 2.
    selection_rect_set(n - 3, n - 3, 5, 7);
    EXPECT_EQ(g_MapSelection.m_X2, (n - 2) * 32);
    int cx = 0, cy = 0, h = 0;
    game_get_selection_centre_land(false, &cx, &cy, &h);
    // X2 is the near corner of the last tile, so 32 is added before halving to take in that tile's
    // full width.
    EXPECT_EQ(cx, ((n - 3) * 32 + (n - 2) * 32 + 32) / 2);
    EXPECT_EQ(h, 112);

    g_MapSelection.m_Flags = MAP_SELECTION_FLAG_TILE_LIST;
    g_MapSelection.m_Tiles[0] = {64, 64};
    g_MapSelection.m_MarkedKind = 3;
    game_set_pick_highlight(true);
    EXPECT_EQ(g_MapSelection.m_HighlightColour, 48);
    game_views_reset();
    EXPECT_EQ(g_MapSelection.m_Flags, 0);
    // The reset empties the list by putting the end marker in its first entry.
    EXPECT_EQ(g_MapSelection.m_Tiles[0].m_X, MAP_SELECTION_TILE_LIST_END);
    EXPECT_EQ(g_MapSelection.m_MarkedKind, 0);
    EXPECT_EQ(g_MapSelection.m_Highlight, 0);
}

// ---- Tile edge picks ----

std::vector<uint32_t> s_Masks;
// The answers in the order of the calls, where null means nothing was hit. The records belong to
// the test that sets them.
const InteractionRecord* s_Answers[4];

// Records each mask and returns the answer for that call. The number of masks so far is the call
// number, so clearing s_Masks also starts the answers again from the first. Calls after the fourth
// hit nothing.
const InteractionRecord* scripted(const DrawingTarget&, int32_t, uint32_t, uint16_t, int32_t, int32_t, uint32_t mask,
                                  Locator*) {
    const size_t n = s_Masks.size();
    s_Masks.push_back(mask);
    return n < 4 ? s_Answers[n] : nullptr;
}

TEST_F(LocatorPick, TileEdgeSequences) {
    LocatorPickGuard guard(scripted);
    const LocatorView view{};
    struct Case {
        const char* name;
        bool building;
        int option;
        std::vector<uint32_t> masks;
    };
    // Every pick misses here, so the whole sequence runs: three picks normally, four while a path
    // is being built. The option adds 0x80000 to each mask, so the first plain mask goes from
    // 0x13021 to 0x93021. The 0x21 passed in is part of every mask.
    const Case cases[] = {
        {"plain", false, 0, {0x3021 | 0x10020, 0x21, 0x20 | 0x1}},
        {"plain, option", false, 1, {0x3021 | 0x90020, 0x21 | 0x80021, 0x20 | 0x80001}},
        {"building", true, 0, {0x3021 | 0x4, 0x3021 | 0x10020, 0x21 | 0x10024, 0x21 | 0x25}},
        {"building, option", true, 1, {0x3021 | 0x80004, 0x3021 | 0x90020, 0x21 | 0x90024, 0x21 | 0x80025}},
    };
    for (const Case& c : cases) {
        s_Masks.clear();
        // An answer left from another run would end the sequence early and leave the mask list
        // short.
        for (auto& a : s_Answers)
            a = nullptr;
        view_pick_set_path_building(c.building);
        EXPECT_FALSE(
            view_pick_tile_edge(view, 5, 5, 0x21, nullptr, nullptr, nullptr, nullptr, nullptr, c.option, nullptr))
            << c.name;
        EXPECT_EQ(s_Masks, c.masks) << c.name;
    }

    // While building, an entrance of the first pick is taken at once; a later hit on
    // scenery is refused, and land is a surface.
    TileElement* entrance = map_test_add(320, 352, TILE_ELEMENT_KIND_ENTRANCE, 20, 24, 0xF);
    TileElement* scenery = map_test_add(320, 352, TILE_ELEMENT_KIND_SMALL_SCENERY, 30, 34, 0xF);
    const InteractionRecord at_entrance{PAINT_KIND_TRACK, 320, 352, entrance};
    const InteractionRecord at_scenery{PAINT_KIND_SMALL_SCENERY, 320, 352, scenery};
    const InteractionRecord at_land{PAINT_KIND_LAND, 320, 352, map_get_surface_element_at(320, 352)};
    int32_t x = 0, y = 0, h = 0;
    int flag = 0, surface = 0;
    struct Hit {
        const InteractionRecord* first;
        const InteractionRecord* second;
        bool found;
        int entrance;
        int surface;
    };
    const Hit hits[] = {
        {&at_entrance, nullptr, true, 1, 0},
        {nullptr, &at_scenery, false, 0, 0},
        {nullptr, &at_land, true, 0, 1},
    };
    // Path building is still on from the last case above, and these hits depend on it. Answers 2
    // and 3 are still null, so a refused second pick is followed by misses only.
    for (const Hit& hit : hits) {
        s_Masks.clear();
        s_Answers[0] = hit.first;
        s_Answers[1] = hit.second;
        EXPECT_EQ(view_pick_tile_edge(view, 5, 5, 0x21, &x, &y, &h, &flag, &surface, 0, nullptr), hit.found);
        // The outputs are compared only after a hit, because x, y and h keep their values from one
        // round to the next.
        if (hit.found) {
            EXPECT_EQ(flag, hit.entrance);
            EXPECT_EQ(surface, hit.surface);
            EXPECT_EQ(x, 320);
        }
    }
    // The last hit was the land, so this is the ground height, 14 * 8.
    EXPECT_EQ(h, 112);
    // The mode is held outside the fixture. Left on, it would change the pick sequence for later
    // tests.
    view_pick_set_path_building(false);
}

TEST(LocatorPreview, SpriteIntoABuffer) {
    // Twice 4 by 3 in each direction. The loop below expects all 48 bytes to have changed from 7
    // to 0, so the call has to cover the full doubled area.
    uint8_t buffer[8 * 6];
    std::memset(buffer, 7, sizeof(buffer));
    EXPECT_TRUE(game_draw_sprite_into_buffer(0, 0, buffer, 4, 3, true, 0, 0, true));
    for (uint8_t b : buffer)
        EXPECT_EQ(b, 0);
    // A null buffer, a width of 40000 and a negative width are each refused with false.
    EXPECT_FALSE(game_draw_sprite_into_buffer(0, 0, nullptr, 4, 3, true, 0, 0, false));
    EXPECT_FALSE(game_draw_sprite_into_buffer(0, 0, buffer, 40000, 3, true, 0, 0, true));
    EXPECT_FALSE(game_draw_sprite_into_buffer(0, 0, buffer, -4, 3, true, 0, 0, false));
}

DrawingTarget s_Rendered;
// Keeps the target it is given and draws nothing, so the tests can check the size and position
// without looking at pixels.
int render_recorder(DrawingTarget target, int32_t, uint32_t, uint16_t) {
    s_Rendered = target;
    return 1;
}

TEST_F(LocatorPick, OffscreenRenderAtTwiceTheSizeAboutTheSameCentre) {
    // The render is asked for at 100 by 50 but drawn at 200 by 100, so the buffer needs the
    // doubled size.
    std::vector<uint8_t> pixels(200 * 100);
    DrawingTarget main{pixels.data(), 1000, 500, 64, 32, 64, 0};
    game_view_render(main, 0, 1, 0);  // becomes the saved main view
    GameViewRenderGuard guard(render_recorder);
    // Clears the marks of the first render, so that the dirty view found below comes from the
    // offscreen render.
    views_clear_dirty();
    ASSERT_TRUE(game_view_render_offscreen(pixels.data(), 100, 50));
    EXPECT_EQ(s_Rendered.m_Width, 200);
    EXPECT_EQ(s_Rendered.m_Height, 100);
    EXPECT_EQ(s_Rendered.m_Pitch, 200);
    // The main view's centre is 1000 + 64 / 2 = 1032. A target 200 wide around it starts at 932,
    // and in the same way y starts at 516 - 50 = 466.
    EXPECT_EQ(s_Rendered.m_X + s_Rendered.m_Width / 2, 1000 + 32);
    EXPECT_EQ(s_Rendered.m_Y + s_Rendered.m_Height / 2, 500 + 16);
    EXPECT_TRUE(view_is_wholly_dirty(0));
    EXPECT_FALSE(game_view_render_offscreen(pixels.data(), 40000, 50));
}

TEST_F(LocatorPick, AZoomedOffscreenRenderStartsOnTheZoomGrid) {
    // As the main view's strips do, so each pixel samples the units the main view's does.
    std::vector<uint8_t> pixels(64 * 32);
    // Position and size are in map view units, so at zoom 2 the 64 pixels cover 64 * 4 = 256
    // units. The start 1001, 503 is deliberately off the grid of 4.
    DrawingTarget zoomed{pixels.data(), 1001, 503, 64 << 2, 32 << 2, 64, 2};
    game_view_render(zoomed, 0, 1, 0);
    GameViewRenderGuard guard(render_recorder);
    ASSERT_TRUE(game_view_render_offscreen(pixels.data(), 10, 6));
    EXPECT_EQ(s_Rendered.m_Zoom, 2);
    EXPECT_EQ(s_Rendered.m_X % 4, 0);
    EXPECT_EQ(s_Rendered.m_Y % 4, 0);
    // Moving the corner to a multiple of 4 shifts it by at most 3 units, so the centre may be off
    // by that much from 1001 + 128.
    EXPECT_LE(std::abs(s_Rendered.m_X + s_Rendered.m_Width / 2 - (1001 + 128)), 3);
}

// ---- Preview images ----

TEST(LocatorPreview, FinanceEntityImages) {
    struct Case {
        uint8_t kind;
        uint32_t time;
        uint32_t still;
        uint32_t animated;
    };
    // Each kind has its own first image and its own speed: time 21 moves kind 0 on by 2 frames,
    // time 63 moves kind 1 on by 15. Kinds 5 and 6 show the same image whether animated or not.
    const Case cases[] = {
        {0, 21, 5296, 5296 + 2},  {1, 63, 5410, 5410 + 15}, {2, 4, 5442, 5444}, {3, 5, 5426, 5428},
        {4, 75, 5458, 5458 + 18}, {5, 9, 5362, 5362},       {6, 9, 5235, 5235},
    };
    for (const Case& c : cases) {
        ObjectPreviewRecord r{};
        r.m_Kind = c.kind;
        finance_entity_preview_image(&r, 0, c.time);
        EXPECT_EQ(r.m_Group.m_Images[0], c.still) << int(c.kind);
        finance_entity_preview_image(&r, 1, c.time);
        EXPECT_EQ(r.m_Group.m_Images[0], c.animated) << int(c.kind);
        // Two calls were made on the same record, so a count of 1 shows that the group is written
        // anew and not added to.
        EXPECT_EQ(r.m_Group.m_Count, 1);
    }
}

TEST(LocatorPreview, PeepTypeImages) {
    struct Case {
        uint8_t kind;
        int animate;
        uint32_t time;
        uint32_t image;
        int count;
    };
    // Kind 1 is put together from three images and kind 2 from two; the others have one. Without
    // animation the time is ignored, so time 99 still gives the first image, 5280. Kind 9 is
    // unknown and falls back to 5235.
    const Case cases[] = {
        {1, 0, 99, 5280, 3},     {1, 1, 40, 5285, 3},     {2, 0, 0, 5280, 2},  {3, 1, 6, 5291, 1},
        {4, 1, 31, 5312 + 0, 1}, {5, 1, 70, 5546 + 1, 1}, {6, 1, 70, 5562, 1}, {9, 1, 70, 5235, 1},
    };
    for (const Case& c : cases) {
        ObjectPreviewRecord r{};
        r.m_Kind = c.kind;
        r.m_ColourEntry = 6;
        peep_type_preview_images(&r, c.animate, c.time);
        EXPECT_EQ(r.m_Group.m_Images[0], c.image) << int(c.kind);
        EXPECT_EQ(r.m_Group.m_Count, c.count) << int(c.kind);
    }
    ObjectPreviewRecord r{};
    r.m_Kind = 1;
    peep_type_preview_images(&r, 0, 0);
    EXPECT_EQ(r.m_Group.m_Images[1], 23237u);
    EXPECT_EQ(r.m_Group.m_OffsetX[1], 5);
    EXPECT_EQ(r.m_Group.m_OffsetY[2], 11);
    r.m_Kind = 2;
    r.m_ColourEntry = 6;
    peep_type_preview_images(&r, 1, 29);
    // The second image comes from the animation group of colour entry 6. The high bits are joined
    // to the image number first and the frame, 4 at time 29, is added afterwards.
    EXPECT_EQ(r.m_Group.m_Images[1], ((peep_animation_group(6, 0).m_FirstImage + 1) | 0xA9E00000u) + 4);
}

TEST(LocatorPreview, ButtonImageByCategory) {
    ObjectPreviewRecord r{};
    // The category decides which fields count: this one goes by m_Kind, while the own image
    // category takes m_OwnImage as it stands. The record is used again, so each step sets the
    // fields it needs.
    r.m_Category = OBJECT_PREVIEW_NUMBERED;
    r.m_Kind = 3;
    object_button_image(&r, 1, 5);
    EXPECT_EQ(r.m_Group.m_Images[0], 5496u);
    EXPECT_EQ(r.m_OneImage, 1);
    r.m_Category = OBJECT_PREVIEW_OWN_IMAGE;
    r.m_OwnImage = 777;
    object_button_image(&r, 0, 0);
    EXPECT_EQ(r.m_Group.m_Images[0], 777u);
    r.m_Category = OBJECT_PREVIEW_INVENTION;
    r.m_Kind = 0;
    object_button_image(&r, 1, 1);  // animation time 32
    // 5296 is also the first finance image of kind 0. At time 32 the animation is back at its
    // start, whereas time 21 gave 5298.
    EXPECT_EQ(r.m_Group.m_Images[0], 5296u);
    // The staff list's tabs (their pictures: the StaffListModel suite); past the four types
    // the tab base image.
    r.m_Category = OBJECT_PREVIEW_STAFF_TAB;
    r.m_Kind = 4;
    object_button_image(&r, 1, 1);
    EXPECT_EQ(r.m_Group.m_Images[0], 5235u);
}

}  // namespace
