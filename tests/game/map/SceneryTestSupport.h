#pragma once
// Hand-made scenery objects for the scenery, upkeep and clearing tests: records put
// straight into their slots and initialised there, and sprite-table entries so that the
// paint session's adds keep what the painters add.

#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/core/le_fields.h"
#include "game/map/large_scenery.h"
#include "game/map/plugin.h"
#include "game/map/plugin_internal.h"
#include "game/map/small_scenery.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_data.h"

// First image id the tests give an object (no images are registered for them).
constexpr uint32_t SCENERY_TEST_FIRST_IMAGE = 70000;

struct SmallSceneryObject {
    uint32_t flags = 0;
    int height = 16;
    int price = 5;
    int removal_price = 2;
    std::vector<uint8_t> frames;  // with flag bit 15: the sequence, 0xFF-ended here
    uint16_t frame_count = 0;
    uint16_t animation_delay = 0;
    uint16_t animation_mask = 0;
};

// Installs the object in `slot` and runs its init (first image SCENERY_TEST_FIRST_IMAGE).
inline void scenery_test_small_object(int slot, const SmallSceneryObject& o) {
    std::vector<uint8_t> bytes(OBJECT_RECORD_BYTES[OBJECT_TYPE_SMALL_SCENERY], 0);
    write_le32(bytes.data() + SMALL_SCENERY_FLAGS, o.flags);
    bytes[SMALL_SCENERY_HEIGHT] = uint8_t(o.height);
    write_le16(bytes.data() + SMALL_SCENERY_PRICE, uint16_t(o.price));
    write_le16(bytes.data() + SMALL_SCENERY_REMOVAL_PRICE, uint16_t(o.removal_price));
    write_le16(bytes.data() + SMALL_SCENERY_ANIMATION_DELAY, o.animation_delay);
    write_le16(bytes.data() + SMALL_SCENERY_ANIMATION_MASK, o.animation_mask);
    write_le16(bytes.data() + SMALL_SCENERY_FRAME_COUNT, o.frame_count);
    bytes.push_back(OBJECT_STRING_TABLE_END);
    bytes.insert(bytes.end(), OBJECT_HEADER_BYTES, OBJECT_GROUP_NONE);
    if (o.flags & SMALL_SCENERY_FLAG_FRAME_SEQUENCE) {
        bytes.insert(bytes.end(), o.frames.begin(), o.frames.end());
        bytes.push_back(SMALL_SCENERY_FRAME_END);
    }
    bytes.insert(bytes.end(), 8, 0);  // an empty image table
    auto* data = static_cast<uint8_t*>(std::malloc(bytes.size()));
    std::memcpy(data, bytes.data(), bytes.size());
    ObjectHeader header;
    header.m_Flags = OBJECT_TYPE_SMALL_SCENERY;
    plugin_install_in_slot(OBJECT_TYPE_SMALL_SCENERY, slot, data, uint32_t(bytes.size()), header);
    small_scenery_object_load(data, uint32_t(bytes.size()), slot);
    write_le32(data + SMALL_SCENERY_FIRST_IMAGE, SCENERY_TEST_FIRST_IMAGE);
}

// One tile of a large piece: offsets (world units), height, quarters before rotation
// and the flag bits 0-11 of its u16 word.
struct LargeSceneryTileSpec {
    int dx, dy, dz;
    int height;
    int quarters;
    int extra_flags = 0;
};

struct LargeSceneryObject {
    uint8_t flags = 0;
    int price = 20;
    int removal_price = 4;
    uint8_t scroll_mode = 255;
    std::vector<LargeSceneryTileSpec> tiles;
    std::vector<uint8_t> lettering;  // with flag bit 2: the 1038-byte block
};

// Installs the piece in `slot` and runs its init; its own images start at
// SCENERY_TEST_FIRST_IMAGE + 1000 and its glyphs (with lettering) at the first image.
constexpr uint32_t SCENERY_TEST_LARGE_FIRST_IMAGE = SCENERY_TEST_FIRST_IMAGE + 1000;
inline void scenery_test_large_object(int slot, const LargeSceneryObject& o) {
    std::vector<uint8_t> bytes(OBJECT_RECORD_BYTES[OBJECT_TYPE_LARGE_SCENERY], 0);
    bytes[LARGE_SCENERY_FLAGS] = o.flags;
    write_le16(bytes.data() + LARGE_SCENERY_PRICE, uint16_t(o.price));
    write_le16(bytes.data() + LARGE_SCENERY_REMOVAL_PRICE, uint16_t(o.removal_price));
    bytes[LARGE_SCENERY_SCROLL_MODE] = o.scroll_mode;
    bytes.push_back(OBJECT_STRING_TABLE_END);
    bytes.insert(bytes.end(), OBJECT_HEADER_BYTES, OBJECT_GROUP_NONE);
    if (o.flags & LARGE_SCENERY_FLAG_LETTERING) {
        std::vector<uint8_t> block = o.lettering;
        block.resize(LARGE_SCENERY_LETTERING_BYTES, 0);
        bytes.insert(bytes.end(), block.begin(), block.end());
    }
    for (const LargeSceneryTileSpec& t : o.tiles) {
        uint8_t entry[LARGE_SCENERY_TILE_BYTES];
        write_le16(entry + 0, uint16_t(t.dx));
        write_le16(entry + 2, uint16_t(t.dy));
        write_le16(entry + 4, uint16_t(t.dz));
        entry[6] = uint8_t(t.height);
        write_le16(entry + 7, uint16_t((t.quarters << 12) | t.extra_flags));
        bytes.insert(bytes.end(), entry, entry + sizeof(entry));
    }
    bytes.push_back(0xFF);
    bytes.push_back(0xFF);
    bytes.insert(bytes.end(), 8, 0);
    auto* data = static_cast<uint8_t*>(std::malloc(bytes.size()));
    std::memcpy(data, bytes.data(), bytes.size());
    ObjectHeader header;
    header.m_Flags = OBJECT_TYPE_LARGE_SCENERY;
    plugin_install_in_slot(OBJECT_TYPE_LARGE_SCENERY, slot, data, uint32_t(bytes.size()), header);
    large_scenery_object_load(data, uint32_t(bytes.size()), slot);
    const bool lettering = (o.flags & LARGE_SCENERY_FLAG_LETTERING) != 0;
    write_le32(data + LARGE_SCENERY_GLYPH_IMAGE, lettering ? SCENERY_TEST_FIRST_IMAGE : 0);
    write_le32(data + LARGE_SCENERY_FIRST_IMAGE, SCENERY_TEST_LARGE_FIRST_IMAGE);
}

// A small scenery element of slot 0 at base 14, not in the store (for the painters).
inline TileElement scenery_test_small_element() {
    TileElement e{};
    tile_element_set_kind(&e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    tile_element_set_base(&e, 14);
    tile_element_set_clearance(&e, 18);
    tile_element_set_quarters(&e, 4);
    return e;
}

// Gives `count` sprite-table entries from `first` a 1 x 1 image, so that adds of them are
// kept; the entries are put back when the object goes.
class SpriteTableEntries {
public:
    SpriteTableEntries(uint32_t first, uint32_t count) : m_First(first), m_Saved(count) {
        for (uint32_t i = 0; i < count; ++i) {
            m_Saved[i] = sprite_table[first + i];
            SpriteEntry& e = sprite_table[first + i];
            e.m_Pixels = &m_Pixel;
            e.m_Width = 1;
            e.m_Height = 1;
            e.m_XOffset = 0;
            e.m_YOffset = 0;
        }
    }
    ~SpriteTableEntries() {
        for (size_t i = 0; i < m_Saved.size(); ++i)
            sprite_table[m_First + i] = m_Saved[i];
    }
    SpriteTableEntries(const SpriteTableEntries&) = delete;
    SpriteTableEntries& operator=(const SpriteTableEntries&) = delete;

private:
    uint32_t m_First;
    std::vector<SpriteEntry> m_Saved;
    uint8_t m_Pixel = 1;
};

// A paint session over a large target with its origin at (x, y), rotation `rotation`.
inline void scenery_test_paint_session(DrawingTarget& target, int x, int y, int rotation, int zoom = 0) {
    target = DrawingTarget{nullptr, -30000, -30000, 60000, 60000, 0, uint16_t(zoom)};
    PaintSession& s = g_PaintSession;
    s.m_Target = &target;
    s.m_Rotation = uint32_t(rotation);
    s.m_OriginX = int16_t(x);
    s.m_OriginY = int16_t(y);
    s.m_TileX = int16_t(x);
    s.m_TileY = int16_t(y);
    s.m_Interaction = nullptr;
    s.m_EndMarker = PAINT_POOL_END_MARKER;
    paint_session_reset();
}

// The structs added since the session was reset, in pool order (attached sprites skipped
// by the caller's count).
inline std::vector<const PaintStruct*> scenery_test_structs(int count) {
    std::vector<const PaintStruct*> out;
    for (int i = 0; i < count && i < int(g_PaintSession.m_NextFree); ++i)
        out.push_back(&g_PaintSession.m_Pool[i].m_Struct);
    return out;
}
