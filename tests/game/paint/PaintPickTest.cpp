/*
 * Builds a small paint list by hand and checks which struct the picker returns for a given mask.
 * The target is a single pixel at (0, 0), so a struct is hit when its sprite has an opaque pixel
 * at its own origin. A case resets the session, adds structs through add(), then calls pick(),
 * which sorts the list and leaves the answer in g_PaintSession.m_Picked. Session, interaction
 * record and object slots are globals shared by the cases, so the fixture sets up the first two,
 * and the sign test initialises the slots itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/core/sprite_types.h"
#include "game/map/large_scenery.h"
#include "game/map/plugin.h"
#include "game/map/plugin_internal.h"
#include "game/map/plugin_types.h"
#include "game/map/tile_element.h"
#include "game/map/wall.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_draw.h"
#include "tests/game/paint/PaintTestSupport.h"

namespace {

constexpr uint32_t IMG_SOLID = 20400;  // 8 x 8, offsets (-4, -4)
// With offsets (-1, -1) the middle texel falls exactly on the picked point, so a ring's bounds
// cover the point while its pixel there is clear.
constexpr uint32_t IMG_RING = 20401;   // 3 x 3 with a transparent centre, offsets (-1, -1)

struct PaintPick : SpriteTableTest {
    uint8_t m_Pixel = 0;
    // One pixel at (0, 0) with zoom 0. Sprites are added at map offset 0 with a zero origin, so
    // they project onto this point.
    DrawingTarget m_Point{&m_Pixel, 0, 0, 1, 1, 1, 0};

    void SetUp() override {
        SpriteDataWriter w = sprite_data_paint_writer();
        sprite_data_add_numbered_boxes(w, IMG_SOLID, 1, 8, 8, -4, -4);
        const uint8_t ring[9] = {5, 5, 5, 5, 0, 5, 5, 5, 5};
        w.SetBitmap(IMG_RING, 3, 3, -1, -1, ring);
        LoadTable(w);
        g_PaintSession.m_Target = &m_Point;
        g_PaintSession.m_Rotation = 0;
        g_PaintSession.m_PaintFlags = 0;
        g_PaintSession.m_OriginX = g_PaintSession.m_OriginY = 0;
        g_PaintInteraction = InteractionRecord{};
        paint_session_reset();
    }
    void TearDown() override {
        // The session holds a pointer into this fixture, which dies after the test, so it is
        // cleared here.
        g_PaintSession.m_Target = nullptr;
        SpriteTableTest::TearDown();
    }
    // A struct drawn over the picked point whose box (and so its place in the order) starts
    // at (bx, by): the larger, the nearer the front.
    static PaintStruct* add(uint8_t kind, int32_t bx, int32_t by, uint32_t image = IMG_SOLID, void* element = nullptr) {
        // The add stamps the struct with the kind and element found in the interaction record, so
        // both are set before the call.
        g_PaintInteraction.m_Kind = kind;
        g_PaintInteraction.m_Element = element;
        // A refused add returns 0 and gives no struct, so callers compare the result with null
        // before relying on it.
        if (!paint_add_sprite_box(image, 0, 0, 0, 4, 4, 4, bx, by, 0))
            return nullptr;
        return g_PaintSession.m_LastParent;
    }
    static PaintStruct* pick(uint32_t mask) {
        // The picker walks the sorted list, so sorting has to come first; the order decides which
        // of several hits wins.
        paint_arrange();
        paint_pick_interaction(mask);
        return g_PaintSession.m_Picked;
    }
};

}  // namespace

TEST_F(PaintPick, LandInFrontHidesARidePieceUnderBit16) {
    struct Case {
        uint32_t m_Mask;
        bool m_LandInFront;
        bool m_TrackPicked;
    };
    // Bit 2 asks for track and bit 16 makes land an obstacle. In the first row land at 64 sorts in
    // front of track at 0 and the answer is null. Without bit 16 the third row finds the track
    // through the same land. The last row adds bit 0, and the land in front still yields null, not
    // itself.
    const Case cases[] = {
        {0x10004, true, false},
        {0x10004, false, true},
        {0x00004, true, true},
        {0x10005, true, false},
    };
    for (const Case& c : cases) {
        paint_session_reset();
        PaintStruct* track = add(PAINT_KIND_TRACK, c.m_LandInFront ? 0 : 64, 0);
        add(PAINT_KIND_LAND, c.m_LandInFront ? 64 : 0, 0);
        EXPECT_EQ(pick(c.m_Mask), c.m_TrackPicked ? track : nullptr) << std::hex << c.m_Mask << c.m_LandInFront;
    }
    // Land alone answers mask bit 0.
    paint_session_reset();
    PaintStruct* land = add(PAINT_KIND_LAND, 0, 0);
    EXPECT_EQ(pick(0x0001), land);
}

TEST_F(PaintPick, Bit17PicksOnlyGhostsAndTheKindsStayStored) {
    struct Case {
        uint32_t m_Mask;
        bool m_GhostInFront;
        bool m_GhostPicked;
    };
    // Both orders are tried for both masks: with bit 17 the ghost wins even behind the plain
    // track, and without it the plain track wins even behind the ghost. The filter therefore
    // decides, not the depth.
    const Case cases[] = {
        {0x20004, false, true},
        {0x20004, true, true},
        {0x00004, true, false},
        {0x00004, false, false},
    };
    for (const Case& c : cases) {
        paint_session_reset();
        PaintStruct* ghost = add(PAINT_KIND_TRACK | PAINT_KIND_GHOST, c.m_GhostInFront ? 64 : 0, 0);
        PaintStruct* plain = add(PAINT_KIND_TRACK, c.m_GhostInFront ? 0 : 64, 0);
        EXPECT_EQ(pick(c.m_Mask), c.m_GhostPicked ? ghost : plain) << std::hex << c.m_Mask << c.m_GhostInFront;
        // Matching a ghost against the track bit must not strip the ghost flag from the stored
        // struct, which later users of the list still read.
        EXPECT_EQ(ghost->m_Kind, PAINT_KIND_TRACK | PAINT_KIND_GHOST);
        EXPECT_EQ(plain->m_Kind, PAINT_KIND_TRACK);
    }
}

TEST_F(PaintPick, CandidateRulesByKind) {
    SpriteRecord person{};
    person.m_Kind = SPRITE_KIND_PERSON;
    SpriteRecord vehicle{};
    vehicle.m_Kind = SPRITE_KIND_VEHICLE;
    struct Case {
        const char* m_Name;
        uint8_t m_Kind;
        uint32_t m_Image;
        void* m_Element;
        uint32_t m_Mask;
        uint16_t m_Flags;
        bool m_Picked;
    };
    // An entity's element is a SpriteRecord, whose own kind separates the person from the vehicle:
    // both use the ring, clear at the point, and the person alone is hit. The other rows pass a
    // null element, so the sign row also shows that a wall with no element is no sign. Mask 0xFFFF
    // sets the low sixteen bits and leaves out the modifier bits 16 and 17.
    const Case cases[] = {
        {"a person counts without its pixel", PAINT_KIND_ENTITY, IMG_RING, &person, 0x0002, 0, true},
        {"a vehicle needs its pixel", PAINT_KIND_ENTITY, IMG_RING, &vehicle, 0x0002, 0, false},
        {"a vehicle over the pixel", PAINT_KIND_ENTITY, IMG_SOLID, &vehicle, 0x0002, 0, true},
        {"see-through track", PAINT_KIND_TRACK, IMG_SOLID, nullptr, 0x0004, PAINT_FLAG_SEE_THROUGH_TRACK, false},
        {"water", PAINT_KIND_WATER, IMG_SOLID, nullptr, 0x0008, 0, true},
        {"scenery under see-through", PAINT_KIND_SMALL_SCENERY, IMG_SOLID, nullptr, 0x0010,
         PAINT_FLAG_SEE_THROUGH_SCENERY, false},
        {"a wall without text for the sign bit", PAINT_KIND_WALL, IMG_SOLID, nullptr, 0x2000, 0, false},
        {"a wall", PAINT_KIND_WALL, IMG_SOLID, nullptr, 0x4900, 0, true},
        {"large scenery", PAINT_KIND_LARGE_SCENERY, IMG_SOLID, nullptr, 0x0200, 0, true},
        {"a banner", PAINT_KIND_BANNER, IMG_SOLID, nullptr, 0x0400, 0, true},
        {"kind 11 never", PAINT_KIND_ENTRANCE, IMG_SOLID, nullptr, 0xFFFF, 0, false},
        {"a path for the wrong mask", PAINT_KIND_FOOTPATH, IMG_SOLID, nullptr, 0x0040, 0, false},
    };
    for (const Case& c : cases) {
        paint_session_reset();
        // Set for each case, so a see-through flag from one row does not reach the next.
        g_PaintSession.m_PaintFlags = c.m_Flags;
        PaintStruct* ps = add(c.m_Kind, 0, 0, c.m_Image, c.m_Element);
        ASSERT_NE(ps, nullptr) << c.m_Name;
        EXPECT_EQ(pick(c.m_Mask), c.m_Picked ? ps : nullptr) << c.m_Name;
    }
}

TEST_F(PaintPick, AttachmentsOfTheLastChainMemberCount) {
    // The struct leaves the point clear; its attached sprite covers it.
    PaintStruct* ps = add(PAINT_KIND_FOOTPATH, 0, 0, IMG_RING);
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(pick(0x0020), nullptr);
    // The struct is built again after a reset, because the earlier pick has already sorted the
    // first list.
    paint_session_reset();
    ps = add(PAINT_KIND_FOOTPATH, 0, 0, IMG_RING);
    ASSERT_EQ(paint_attach_sprite(IMG_SOLID, 0, 0), 1);
    EXPECT_EQ(pick(0x0020), ps);
    // A mask attachment is not tested.
    paint_session_reset();
    add(PAINT_KIND_FOOTPATH, 0, 0, IMG_RING);
    ASSERT_EQ(paint_attach_sprite(IMG_SOLID, 0, 0), 1);
    // The sprite still covers the point; the flag by itself turns the hit into a miss.
    g_PaintSession.m_LastAttached->m_Flags = PAINT_ATTACHED_MASK;
    EXPECT_EQ(pick(0x0020), nullptr);
}

TEST_F(PaintPick, SignBitsPickWallsAndLargeSceneryWhoseObjectCarriesText) {
    plugin_data_init();
    const auto install = [](int type, int slot, uint32_t scroll_offset, uint8_t scroll_mode) {
        const uint32_t length = OBJECT_RECORD_BYTES[type];
        // The block is zeroed, so the scroll mode is the one field that tells the two objects of a
        // type apart.
        auto* data = static_cast<uint8_t*>(std::calloc(1, length));
        data[scroll_offset] = scroll_mode;
        ObjectHeader header;
        header.m_Flags = uint8_t(type);
        plugin_install_in_slot(type, slot, data, length, header);
    };
    // Mode 0 is a real scrolling mode. A wall object without text carries WALL_SCROLL_MODE_NONE,
    // so a test for nonzero would get both walls wrong.
    install(OBJECT_TYPE_WALL, 1, WALL_SCROLL_MODE, 0);
    install(OBJECT_TYPE_WALL, 2, WALL_SCROLL_MODE, WALL_SCROLL_MODE_NONE);
    install(OBJECT_TYPE_LARGE_SCENERY, 1, LARGE_SCENERY_SCROLL_MODE, 3);
    install(OBJECT_TYPE_LARGE_SCENERY, 2, LARGE_SCENERY_SCROLL_MODE, LARGE_SCENERY_NOT_A_SIGN);
    TileElement sign_wall{}, plain_wall{}, sign_scenery{}, plain_scenery{}, empty_slot_wall{};
    tile_element_set_kind(&sign_wall, TILE_ELEMENT_KIND_WALL);
    wall_element_set_slot(&sign_wall, 1);
    tile_element_set_kind(&plain_wall, TILE_ELEMENT_KIND_WALL);
    wall_element_set_slot(&plain_wall, 2);
    tile_element_set_kind(&empty_slot_wall, TILE_ELEMENT_KIND_WALL);
    // Nothing is installed in slot 7, so the picker must cope with an object that is not there.
    wall_element_set_slot(&empty_slot_wall, 7);
    tile_element_set_kind(&sign_scenery, TILE_ELEMENT_KIND_LARGE_SCENERY);
    large_scenery_element_set_slot(&sign_scenery, 1);
    tile_element_set_kind(&plain_scenery, TILE_ELEMENT_KIND_LARGE_SCENERY);
    large_scenery_element_set_slot(&plain_scenery, 2);
    // Bit 0x2000 answers signs alone; 0x0800, the other half of the tap mask 0x2800, is
    // every wall's, large scenery's and small scenery's own.
    struct Case {
        const char* m_Name;
        uint8_t m_Kind;
        TileElement* m_Element;
        bool m_Sign;
    };
    // The struct's kind and the element's kind must agree before the object is looked up: the wall
    // struct over a scenery element is no sign, although that element's object has text.
    const Case cases[] = {
        {"a wall whose object scrolls text", PAINT_KIND_WALL, &sign_wall, true},
        {"a wall without text", PAINT_KIND_WALL, &plain_wall, false},
        {"a wall of an empty slot", PAINT_KIND_WALL, &empty_slot_wall, false},
        {"large scenery that is a sign", PAINT_KIND_LARGE_SCENERY, &sign_scenery, true},
        {"large scenery that is not a sign", PAINT_KIND_LARGE_SCENERY, &plain_scenery, false},
        {"a wall struct over a large scenery element", PAINT_KIND_WALL, &sign_scenery, false},
        {"small scenery", PAINT_KIND_SMALL_SCENERY, &sign_wall, false},
    };
    for (const Case& c : cases) {
        for (uint32_t mask : {0x2000u, 0x2800u}) {
            paint_session_reset();
            PaintStruct* ps = add(c.m_Kind, 0, 0, IMG_SOLID, c.m_Element);
            ASSERT_NE(ps, nullptr) << c.m_Name;
            // The || binds tighter than the ?:, so the struct is expected when the case is a sign
            // or the mask is 0x2800.
            EXPECT_EQ(pick(mask), c.m_Sign || mask == 0x2800u ? ps : nullptr) << c.m_Name << " " << std::hex << mask;
        }
    }
    // The object slots outlive the test, so they are initialised again for whatever runs next.
    plugin_data_init();
}
