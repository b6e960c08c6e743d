#pragma once
// The footpath, wall and banner tests: the land test's park (owned, with money, run
// through the real executor) plus hand-made objects of types 3 to 6 in their slots,
// footpath elements, and a paint session that records what the painters add.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/core/hud_bridge.h"
#include "game/map/banner.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_data.h"
#include "tests/game/map/LandTestSupport.h"

inline uint8_t* path_test_object(int type, int slot) {
    const uint32_t length = OBJECT_RECORD_BYTES[type];
    auto* data = static_cast<uint8_t*>(std::calloc(1, length));
    ObjectHeader header;
    header.m_Flags = uint8_t(type);
    plugin_install_in_slot(type, slot, data, length, header);
    return data;
}

inline uint8_t* path_test_banner_object(int slot, int price, uint32_t first_image = 0, uint8_t flags = 0,
                                        uint8_t scroll_mode = 0) {
    uint8_t* d = path_test_object(OBJECT_TYPE_BANNER, slot);
    write_le16(d + BANNER_PRICE, uint16_t(price));
    write_le32(d + BANNER_FIRST_IMAGE, first_image);
    d[BANNER_FLAGS] = flags;
    d[BANNER_SCROLL_MODE] = scroll_mode;
    return d;
}

inline uint8_t* path_test_wall_object(int slot, int height, uint8_t flags_a = 0, int price = 0,
                                      uint8_t scroll_mode = 255, uint32_t first_image = 0, uint8_t flags_b = 0) {
    uint8_t* d = path_test_object(OBJECT_TYPE_WALL, slot);
    d[WALL_FLAGS] = flags_a;
    d[WALL_HEIGHT] = uint8_t(height);
    d[WALL_FLAGS_B] = flags_b;
    write_le16(d + WALL_PRICE, uint16_t(price));
    d[WALL_SCROLL_MODE] = scroll_mode;
    write_le32(d + WALL_FIRST_IMAGE, first_image);
    return d;
}

inline uint8_t* path_test_footpath_object(int slot, uint8_t flags = 0) {
    uint8_t* d = path_test_object(OBJECT_TYPE_FOOTPATH, slot);
    d[FOOTPATH_FLAGS] = flags;
    return d;
}

inline uint8_t* path_test_addition_object(int slot, uint16_t flags, int price) {
    uint8_t* d = path_test_object(OBJECT_TYPE_PATH_ADDITION, slot);
    write_le16(d + PATH_ADDITION_FLAGS, flags);
    write_le16(d + PATH_ADDITION_PRICE, uint16_t(price));
    d[PATH_ADDITION_PROPERTY] = 1;
    return d;
}

// A footpath element laid by hand (no connection work): flat, or sloped uphill towards
// `uphill`, with the given edges.
inline TileElement* path_test_add_path(int col, int row, int base, int edges = 0, bool queue = false, int uphill = -1,
                                       bool ghost = false) {
    TileElement* e =
        land_test_add_element(col, row, TILE_ELEMENT_KIND_PATH, base, base + (uphill >= 0 ? 6 : 4), 0xF, ghost);
    if (e == nullptr)
        return nullptr;
    path_element_set_queue(e, queue);
    path_element_set_sloped(e, uphill >= 0);
    path_element_set_slope_direction(e, uphill >= 0 ? uphill : 0);
    path_element_set_edges(e, edges);
    path_element_set_ride(e, 255);
    return e;
}

// The first element of a kind on the tile (at `base` unless -1).
inline TileElement* path_test_find(int col, int row, int kind, int base = -1) {
    for (TileElement* e = map_get_first_element_at(col * MAP_TILE_SIZE, row * MAP_TILE_SIZE); e != nullptr;
         e = map_next_element(e))
        if (tile_element_get_kind(e) == kind && (base < 0 || tile_element_get_base(e) == base))
            return e;
    return nullptr;
}

inline int path_test_count(int col, int row, int kind) {
    int n = 0;
    for (TileElement* e = map_get_first_element_at(col * MAP_TILE_SIZE, row * MAP_TILE_SIZE); e != nullptr;
         e = map_next_element(e))
        n += tile_element_get_kind(e) == kind;
    return n;
}

// The commands run for real; every object slot and the banner table start empty.
struct PathTest : LandTest {
    void SetUp() override {
        LandTest::SetUp();
        banner_reset_all();
    }
};

// What a painter added, in order.
struct PaintedSprite {
    uint32_t m_Image;
    int m_X0, m_Y0, m_Z0, m_X1, m_Y1, m_Z1;
    uint8_t m_Kind;
};

// A paint session over the whole screen at a zoom level; images from `first` to
// `first + count` get a 1 x 1 sprite record so that the adds keep them.
struct PaintRecorder {
    uint8_t m_Pixel = 0;
    DrawingTarget m_Target{&m_Pixel, -32768, -32768, 65535, 65535, 1, 0};
    uint32_t m_First;
    uint32_t m_Count;

    PaintRecorder(uint32_t first, uint32_t count, int rotation = 0, int zoom = 0) : m_First(first), m_Count(count) {
        for (uint32_t i = 0; i < count; ++i)
            sprite_table[first + i] = SpriteEntry{&m_Pixel, 1, 1, 0, 0, 0, 0, 1};
        m_Target.m_Zoom = uint16_t(zoom);
        g_PaintSession.m_Target = &m_Target;
        g_PaintSession.m_Rotation = uint32_t(rotation);
        g_PaintSession.m_OriginX = 0;
        g_PaintSession.m_OriginY = 0;
        g_PaintSession.m_EndMarker = PAINT_POOL_END_MARKER;
        g_PaintSession.m_Interaction = nullptr;
        g_PaintInteraction = InteractionRecord{};
        paint_session_reset();
    }
    ~PaintRecorder() {
        for (uint32_t i = 0; i < m_Count; ++i)
            sprite_table[m_First + i] = SpriteEntry{};
        g_PaintSession.m_Target = nullptr;
        paint_session_reset();
    }
    std::vector<PaintedSprite> Sprites() const {
        std::vector<PaintedSprite> out;
        for (uint32_t i = 0; i < g_PaintSession.m_NextFree; ++i) {
            const PaintStruct& ps = g_PaintSession.m_Pool[i].m_Struct;
            out.push_back(
                {ps.m_Image, ps.m_BoxX0, ps.m_BoxY0, ps.m_BoxZ0, ps.m_BoxX1, ps.m_BoxY1, ps.m_BoxZ1, ps.m_Kind});
        }
        return out;
    }
};
