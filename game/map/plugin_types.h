#pragma once
// Objects and object files: the types, the slot tables' shape, the 16-byte object
// header, the checksum, and the byte layout of each type's fixed record. Header-only:
// the object file tools (tools/object_file/) and the test builders use the same
// constants, so every writer and the loader agree.
//
// An object file (".pob") is a raw 16-byte header and one chunk (game/files/file_codec.h)
// whose decoded bytes are the object's data: the type's fixed record, then its variable
// parts in a fixed order, walked with a bounded cursor (plugin.h):
//   0 ride object     450-byte record, 3 string tables, colour presets, one loading-position
//                     list per used vehicle entry, image table
//   1 small scenery   28, string table, group header, frame sequence (flag bit 15), images
//   2 large scenery   26, string table, group header, lettering (flag bit 2), tile list, images
//   3 wall            13, string table, group header, images
//   4 banner          11, string table, group header, images
//   5 footpath        18, string table, images
//   6 path addition   14, string table, group header, images
//   7 scenery group   270, string table, member headers to a 0xFF byte, images
//   8 park entrance   8, string table, images
//   9 water           16, string table, images
//   10 scenario text  8, three string tables
// A string table is {language byte, text, 0} repeated, ended by 0xFF in place of a language.
// A group header is the 16-byte header of the item's scenery group, first byte 0xFF for none.
// An image table is u32 count, u32 pixel bytes, count entries {u32 pixel offset, 12 bytes
// in the sprite file's entry layout}, then the pixels. All numbers are little-endian.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "game/core/le_fields.h"

// ---- Types and slots -------------------------------------------------------------

enum ObjectType : uint8_t {
    OBJECT_TYPE_RIDE = 0,
    OBJECT_TYPE_SMALL_SCENERY = 1,
    OBJECT_TYPE_LARGE_SCENERY = 2,
    OBJECT_TYPE_WALL = 3,
    OBJECT_TYPE_BANNER = 4,
    OBJECT_TYPE_FOOTPATH = 5,
    OBJECT_TYPE_PATH_ADDITION = 6,
    OBJECT_TYPE_SCENERY_GROUP = 7,
    OBJECT_TYPE_PARK_ENTRANCE = 8,
    OBJECT_TYPE_WATER = 9,
    OBJECT_TYPE_SCENARIO_TEXT = 10,
};
constexpr int OBJECT_TYPE_COUNT = 11;

constexpr int OBJECT_SLOT_COUNTS[OBJECT_TYPE_COUNT] = {128, 252, 128, 128, 32, 16, 15, 19, 1, 1, 1};
constexpr int OBJECT_STRINGS_PER_OBJECT[OBJECT_TYPE_COUNT] = {3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3};
// The chunk encoding an object of the type travels in inside a park.
constexpr uint8_t OBJECT_CARRY_ENCODING[OBJECT_TYPE_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3};
// Fixed record sizes.
constexpr uint32_t OBJECT_RECORD_BYTES[OBJECT_TYPE_COUNT] = {450, 28, 26, 13, 11, 18, 14, 270, 8, 16, 8};

constexpr int object_slot_total() {
    int n = 0;
    for (int c : OBJECT_SLOT_COUNTS)
        n += c;
    return n;
}
constexpr int OBJECT_SLOT_TOTAL = object_slot_total();
static_assert(OBJECT_SLOT_TOTAL == 721);

// Positions 0 to 720 name a type and a slot: the tables follow each other in type order.
// The first position of each type, looked up (every walk of the 721 slots asks it of each).
struct ObjectFirstPositions {
    int m_First[OBJECT_TYPE_COUNT + 1] = {};
    constexpr ObjectFirstPositions() {
        for (int t = 0; t < OBJECT_TYPE_COUNT; ++t)
            m_First[t + 1] = m_First[t] + OBJECT_SLOT_COUNTS[t];
    }
};
inline constexpr ObjectFirstPositions OBJECT_FIRST_POSITIONS{};
constexpr int object_first_position(int type) { return OBJECT_FIRST_POSITIONS.m_First[type]; }
static_assert(object_first_position(OBJECT_TYPE_SMALL_SCENERY) == 128);
static_assert(object_first_position(OBJECT_TYPE_SCENERY_GROUP) == 699);
static_assert(object_first_position(OBJECT_TYPE_SCENARIO_TEXT) == 720);

// Object string ids: 3509 + the strings of the types below + slot x strings + n.
constexpr uint16_t OBJECT_STRING_FIRST = 3509;
constexpr uint16_t object_string_id(int type, int slot, int n) {
    int id = OBJECT_STRING_FIRST;
    for (int t = 0; t < type; ++t)
        id += OBJECT_SLOT_COUNTS[t] * OBJECT_STRINGS_PER_OBJECT[t];
    return uint16_t(id + slot * OBJECT_STRINGS_PER_OBJECT[type] + n);
}
static_assert(object_string_id(OBJECT_TYPE_SMALL_SCENERY, 0, 0) == 3893);
static_assert(object_string_id(OBJECT_TYPE_SCENERY_GROUP, 0, 0) == 4464);
static_assert(object_string_id(OBJECT_TYPE_SCENARIO_TEXT, 0, 2) == 4487);

// Scenery item kinds (an item id is kind << 8 | slot; the same number is its research bit).
enum : uint16_t {
    SCENERY_ITEM_SMALL = 0x000,
    SCENERY_ITEM_PATH_ADDITION = 0x100,
    SCENERY_ITEM_WALL = 0x200,
    SCENERY_ITEM_LARGE = 0x300,
    SCENERY_ITEM_BANNER = 0x400,
};
// The item kind of a scenery type (1, 2, 3, 4, 6), -1 for the others.
constexpr int object_scenery_item_kind(int type) {
    switch (type) {
    case OBJECT_TYPE_SMALL_SCENERY: return SCENERY_ITEM_SMALL;
    case OBJECT_TYPE_LARGE_SCENERY: return SCENERY_ITEM_LARGE;
    case OBJECT_TYPE_WALL: return SCENERY_ITEM_WALL;
    case OBJECT_TYPE_BANNER: return SCENERY_ITEM_BANNER;
    case OBJECT_TYPE_PATH_ADDITION: return SCENERY_ITEM_PATH_ADDITION;
    default: return -1;
    }
}

// Image ids: 0-29356 the sprite file, 29357-62124 the window of a temporary load,
// loaded objects from 62125. No object is admitted once the counter reaches 291501.
constexpr uint32_t OBJECT_IMAGE_TEMP_FIRST = 29357;
constexpr uint32_t OBJECT_IMAGE_FIRST = 62125;
constexpr uint32_t OBJECT_IMAGE_LIMIT = 291501;

// ---- The object header -------------------------------------------------------------

constexpr size_t OBJECT_HEADER_BYTES = 16;

// Byte 0: bits 0-3 the type, bits 4-7 the source (0 custom, carried by the parks that use
// it; 1-15 come with the program; 8-15, bit 7, the program's own set). Bytes 1-3 belong
// to a custom object's identity only; 4-11 the identifier, space padded; 12-15 the checksum.
struct ObjectHeader {
    uint8_t m_Flags = 0xFF;
    uint8_t m_Extra[3] = {0xFF, 0xFF, 0xFF};
    char m_Identifier[8] = {};
    uint32_t m_Checksum = 0xFFFFFFFF;

    int Type() const { return m_Flags & 0x0F; }
    int Source() const { return m_Flags >> 4; }
    bool IsCustom() const { return m_Flags < 0x10; }
    bool IsBuiltIn() const { return (m_Flags & 0x80) != 0; }
};

inline ObjectHeader object_header_decode(const uint8_t* p) {
    ObjectHeader h;
    h.m_Flags = p[0];
    std::memcpy(h.m_Extra, p + 1, 3);
    std::memcpy(h.m_Identifier, p + 4, 8);
    h.m_Checksum = read_le32(p + 12);
    return h;
}

inline void object_header_encode(const ObjectHeader& h, uint8_t* p) {
    p[0] = h.m_Flags;
    std::memcpy(p + 1, h.m_Extra, 3);
    std::memcpy(p + 4, h.m_Identifier, 8);
    write_le32(p + 12, h.m_Checksum);
}

// All 16 bytes 0xFF: a free position in a park's object table.
inline bool object_header_is_empty(const ObjectHeader& h) {
    uint8_t b[OBJECT_HEADER_BYTES];
    object_header_encode(h, b);
    for (uint8_t x : b)
        if (x != 0xFF)
            return false;
    return true;
}

// Two headers name the same object: a custom first header needs all 16 bytes equal, a
// built-in one the same type and identifier.
inline bool object_header_same(const ObjectHeader& a, const ObjectHeader& b) {
    if (a.IsCustom()) {
        uint8_t x[OBJECT_HEADER_BYTES], y[OBJECT_HEADER_BYTES];
        object_header_encode(a, x);
        object_header_encode(b, y);
        return std::memcmp(x, y, sizeof(x)) == 0;
    }
    return a.Type() == b.Type() && std::memcmp(a.m_Identifier, b.m_Identifier, 8) == 0;
}

// The same by the source nibble in place of the type (the extra-word lookup).
inline bool object_header_same_source(const ObjectHeader& a, const ObjectHeader& b) {
    if (a.IsCustom())
        return object_header_same(a, b);
    return a.Source() == b.Source() && std::memcmp(a.m_Identifier, b.m_Identifier, 8) == 0;
}

// ---- The checksum ------------------------------------------------------------------

// Seeded, then fed header byte 0, the identifier and every data byte: each byte is XORed
// into the low 8 bits and the value rotated left.
constexpr uint32_t OBJECT_CHECKSUM_SEED = 0xF369A75B;
constexpr unsigned OBJECT_CHECKSUM_ROTATION = 11;

inline uint32_t object_checksum_step(uint32_t value, uint8_t byte) {
    value ^= byte;
    return value << OBJECT_CHECKSUM_ROTATION | value >> (32 - OBJECT_CHECKSUM_ROTATION);
}

inline uint32_t object_checksum(const ObjectHeader& header, const uint8_t* data, size_t length) {
    uint32_t v = object_checksum_step(OBJECT_CHECKSUM_SEED, header.m_Flags);
    for (char c : header.m_Identifier)
        v = object_checksum_step(v, uint8_t(c));
    for (size_t i = 0; i < length; ++i)
        v = object_checksum_step(v, data[i]);
    return v;
}

// ---- Shared pieces of object data ----------------------------------------------------

constexpr uint8_t OBJECT_STRING_TABLE_END = 0xFF;
constexpr uint8_t OBJECT_GROUP_NONE = 0xFF;  // first byte of an absent group header
constexpr uint8_t OBJECT_SLOT_NONE = 0xFF;
constexpr uint32_t OBJECT_IMAGE_ENTRY_BYTES = 16;
constexpr uint32_t OBJECT_IMAGE_TABLE_HEAD_BYTES = 8;
// After the image table an object may carry its zoomed-out images: this tag ("ZOOM"), then a
// table of the same layout. They are laid out below the object's own images (which start
// after them), so an image's half-size link (flag 0x10, index minus the zoom offset) reaches
// them; a link that leaves the object's images is dropped.
constexpr uint32_t OBJECT_ZOOM_TABLE_TAG = 0x4D4F4F5A;

// ---- Fixed records ---------------------------------------------------------------------
// Fields marked "load" are 0 in the file, filled by the init handler and zeroed again by
// the cleanup handler, so that the data equal the file's bytes whenever no init has run.

// Type 0, ride object (game/rides/ride_object.h has the rest of the layout).
constexpr uint32_t RIDE_OBJECT_NAME = 0;         // u16, load
constexpr uint32_t RIDE_OBJECT_DESCRIPTION = 2;  // u16, load (the third string is this + 1)
constexpr uint32_t RIDE_OBJECT_FIRST_IMAGE = 4;  // u32, load
constexpr uint32_t RIDE_OBJECT_FLAGS = 8;        // u32: bit 12 own name, bit 13 invented alone
constexpr uint32_t RIDE_OBJECT_RIDE_TYPES = 12;  // 3 bytes, 255 none
constexpr uint32_t RIDE_OBJECT_VEHICLE_ENTRIES = 26;
constexpr uint32_t RIDE_OBJECT_VEHICLE_ENTRY_BYTES = 101;
constexpr uint32_t RIDE_OBJECT_VEHICLE_IMAGE_GROUPS = 12;  // u16 inside an entry: bit 0 the entry is used
constexpr uint32_t RIDE_OBJECT_COLOUR_PRESETS = 430;       // u32, load: offset of the preset list
constexpr uint32_t RIDE_OBJECT_EXCITEMENT_FACTOR = 434;
constexpr uint32_t RIDE_OBJECT_INTENSITY_FACTOR = 435;
constexpr uint32_t RIDE_OBJECT_NAUSEA_FACTOR = 436;
constexpr uint32_t RIDE_OBJECT_MAX_HEIGHT = 437;  // track above the land, height steps / 2; 0 the type's
constexpr uint32_t RIDE_OBJECT_CATEGORIES = 446;
constexpr uint32_t RIDE_OBJECT_SHOP_ITEM = 448;
constexpr uint32_t RIDE_OBJECT_FLAG_OWN_NAME = 1u << 12;
constexpr uint32_t RIDE_OBJECT_FLAG_INVENTED_ALONE = 1u << 13;  // offered and invented on its own
constexpr int RIDE_OBJECT_VEHICLE_ENTRY_COUNT = 4;
constexpr uint8_t RIDE_OBJECT_PRESETS_FIXED = 255;  // a preset count of 255: exactly 32 triples

// Type 1, small scenery.
constexpr uint32_t SMALL_SCENERY_NAME = 0;         // u16, load
constexpr uint32_t SMALL_SCENERY_FIRST_IMAGE = 2;  // u32, load
constexpr uint32_t SMALL_SCENERY_FLAGS = 6;        // u32
constexpr uint32_t SMALL_SCENERY_HEIGHT = 10;
constexpr uint32_t SMALL_SCENERY_CURSOR = 11;
constexpr uint32_t SMALL_SCENERY_PRICE = 12;          // i16
constexpr uint32_t SMALL_SCENERY_REMOVAL_PRICE = 14;  // i16
constexpr uint32_t SMALL_SCENERY_FRAME_OFFSET = 16;   // u32, load: offset of the frame sequence
constexpr uint32_t SMALL_SCENERY_ANIMATION_DELAY = 20;
constexpr uint32_t SMALL_SCENERY_ANIMATION_MASK = 22;
constexpr uint32_t SMALL_SCENERY_FRAME_COUNT = 24;  // u16: entries of the frame sequence the painter reads
constexpr uint32_t SMALL_SCENERY_GROUP_SLOT = 26;   // load, 255 none
constexpr uint32_t SMALL_SCENERY_FLAG_FRAME_SEQUENCE = 1u << 15;
constexpr uint8_t SMALL_SCENERY_FRAME_END = 0xFF;

// Type 2, large scenery.
constexpr uint32_t LARGE_SCENERY_NAME = 0;         // u16, load
constexpr uint32_t LARGE_SCENERY_FIRST_IMAGE = 2;  // u32, load
constexpr uint32_t LARGE_SCENERY_CURSOR = 6;
constexpr uint32_t LARGE_SCENERY_FLAGS = 7;  // bit 2 carries lettering
constexpr uint32_t LARGE_SCENERY_PRICE = 8;  // i16
constexpr uint32_t LARGE_SCENERY_REMOVAL_PRICE = 10;
constexpr uint32_t LARGE_SCENERY_TILES = 12;       // u32, load: offset of the tile list
constexpr uint32_t LARGE_SCENERY_GROUP_SLOT = 16;  // load
constexpr uint32_t LARGE_SCENERY_SCROLL_MODE = 17;
constexpr uint32_t LARGE_SCENERY_LETTERING = 18;    // u32, load: offset of the lettering block, -1 none
constexpr uint32_t LARGE_SCENERY_GLYPH_IMAGE = 22;  // u32, load
constexpr uint8_t LARGE_SCENERY_FLAG_LETTERING = 0x04;
constexpr uint32_t LARGE_SCENERY_LETTERING_BYTES = 1038;
constexpr uint32_t LARGE_SCENERY_TILE_BYTES = 9;
constexpr uint16_t LARGE_SCENERY_TILES_END = 0xFFFF;

// Type 3, wall.
constexpr uint32_t WALL_NAME = 0;         // u16, load
constexpr uint32_t WALL_FIRST_IMAGE = 2;  // u32, load
constexpr uint32_t WALL_FLAGS = 6;
constexpr uint32_t WALL_HEIGHT = 7;
constexpr uint32_t WALL_FLAGS_B = 8;
constexpr uint32_t WALL_PRICE = 9;        // i16
constexpr uint32_t WALL_GROUP_SLOT = 11;  // load
constexpr uint32_t WALL_SCROLL_MODE = 12;

// Type 4, banner.
constexpr uint32_t BANNER_NAME = 0;         // u16, load
constexpr uint32_t BANNER_FIRST_IMAGE = 2;  // u32, load
constexpr uint32_t BANNER_SCROLL_MODE = 6;
constexpr uint32_t BANNER_FLAGS = 7;
constexpr uint32_t BANNER_PRICE = 8;        // i16
constexpr uint32_t BANNER_GROUP_SLOT = 10;  // load

// Type 5, footpath.
constexpr uint32_t FOOTPATH_NAME = 0;            // u16, load
constexpr uint32_t FOOTPATH_FIRST_IMAGE = 2;     // u32, load: the surface images
constexpr uint32_t FOOTPATH_SECOND_IMAGE = 6;    // u32, load: first image + 109
constexpr uint32_t FOOTPATH_SUPPORT_IMAGE = 10;  // u32, load
constexpr uint32_t FOOTPATH_SUPPORT_KIND = 14;
constexpr uint32_t FOOTPATH_FLAGS = 15;     // bit 2 hidden outside the scenario editor
constexpr uint32_t FOOTPATH_PROPERTY = 16;  // below 2
constexpr uint32_t FOOTPATH_QUEUE_SCROLL_MODE = 17;
constexpr uint32_t FOOTPATH_SECOND_IMAGE_STEP = 109;

// Type 6, path addition.
constexpr uint32_t PATH_ADDITION_NAME = 0;         // u16, load
constexpr uint32_t PATH_ADDITION_FIRST_IMAGE = 2;  // u32, load
constexpr uint32_t PATH_ADDITION_FLAGS = 6;        // u16
constexpr uint32_t PATH_ADDITION_DRAW_KIND = 8;
constexpr uint32_t PATH_ADDITION_PROPERTY = 9;     // not 0
constexpr uint32_t PATH_ADDITION_PRICE = 10;       // u16
constexpr uint32_t PATH_ADDITION_GROUP_SLOT = 12;  // load

// Type 7, scenery group.
constexpr uint32_t SCENERY_GROUP_NAME = 0;            // u16, load
constexpr uint32_t SCENERY_GROUP_ICON_IMAGE = 2;      // u32, load
constexpr uint32_t SCENERY_GROUP_ITEMS = 6;           // 128 x u16 item ids, load
constexpr uint32_t SCENERY_GROUP_ITEM_COUNT = 262;    // load
constexpr uint32_t SCENERY_GROUP_MEMBER_COUNT = 263;  // load
constexpr uint32_t SCENERY_GROUP_TAB_ORDER = 264;
constexpr uint32_t SCENERY_GROUP_COSTUMES = 266;  // u32, bit n = staff costume n
constexpr int SCENERY_GROUP_ITEM_MAX = 128;
constexpr uint32_t SCENERY_GROUP_CLEANUP_BYTES = 260;
constexpr uint8_t SCENERY_GROUP_MEMBERS_END = 0xFF;

// Type 8, park entrance.
constexpr uint32_t PARK_ENTRANCE_NAME = 0;         // u16, load
constexpr uint32_t PARK_ENTRANCE_FIRST_IMAGE = 2;  // u32, load
constexpr uint32_t PARK_ENTRANCE_SCROLL_MODE = 6;  // 255 no sign
constexpr uint32_t PARK_ENTRANCE_SIGN_HEIGHT = 7;

// Type 9, water.
constexpr uint32_t WATER_NAME = 0;            // u16, load
constexpr uint32_t WATER_PALETTE_IMAGE = 2;   // u32, load: the first image
constexpr uint32_t WATER_CYCLE_IMAGE_1 = 6;   // u32, load: first image + 1 (three variants)
constexpr uint32_t WATER_CYCLE_IMAGE_2 = 10;  // u32, load: first image + 4 (three variants)
constexpr uint32_t WATER_FLAGS = 14;          // bit 0 ducks

// Type 10, scenario text.
constexpr uint32_t SCENARIO_TEXT_NAME = 0;       // u16, load
constexpr uint32_t SCENARIO_TEXT_PARK_NAME = 2;  // u16, load
constexpr uint32_t SCENARIO_TEXT_DETAILS = 4;    // u16, load
constexpr int SCENARIO_TEXT_STRING_TABLES = 3;
