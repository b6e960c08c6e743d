/*
 * Packs and unpacks the fields of a map element, so that callers handle numbers and flags instead
 * of shifts. Narrow fields go through bits and set_bits, while whole-byte fields are read and
 * written directly. Bytes 1 to 3 hold the quarters and flags, the base and the clearance for every
 * kind, but bytes 4 to 7 and the spare bits of bytes 0 and 1 change meaning with the kind. The
 * kind must therefore be set before a kind's own accessors are called. Setters cut a value to the
 * width of its field without reporting it.
 */
#pragma once
// Accessors of the 8-byte map element: the only code that reads or writes element
// bytes. Each kind's accessors check the kind first (a wrong kind is a programming
// error). Bit layout of every kind: docs/map-elements.md.
#include <cassert>
#include <cstdint>

#include "game/map/map_types.h"
#include "game/rides/track_types.h"

// The number is stored in four bits of byte 0, so it can read as 0 to 15 although only 0 to 7 name
// a kind. Renumbering would turn stored elements into other kinds.
enum : int {
    TILE_ELEMENT_KIND_SURFACE = 0,
    TILE_ELEMENT_KIND_PATH = 1,
    TILE_ELEMENT_KIND_TRACK = 2,
    TILE_ELEMENT_KIND_SMALL_SCENERY = 3,
    TILE_ELEMENT_KIND_ENTRANCE = 4,
    TILE_ELEMENT_KIND_WALL = 5,
    TILE_ELEMENT_KIND_LARGE_SCENERY = 6,
    TILE_ELEMENT_KIND_BANNER = 7,
    TILE_ELEMENT_KIND_COUNT = 8,  // 8 to 15 are invalid
};

// Masks for byte 1. Bits 5 and 6 are left out because they depend on the kind: a path uses bit 5,
// track uses both, and a wall keeps two colour bits there.
enum : uint8_t {
    TILE_ELEMENT_QUARTERS_MASK = 0x0F,
    TILE_ELEMENT_FLAG_GHOST = 0x10,
    TILE_ELEMENT_FLAG_LAST = 0x80,
};

// Byte 2 of a store slot that belongs to no tile.
constexpr uint8_t TILE_ELEMENT_FREE_BASE = 255;

// Entrance kinds (byte 4 of an entrance).
enum : uint8_t {
    ENTRANCE_KIND_RIDE_ENTRANCE = 0,
    ENTRANCE_KIND_RIDE_EXIT = 1,
    ENTRANCE_KIND_PARK_ENTRANCE = 2,
};

namespace tile_element_detail {
// Shifts the field down and masks it to width bits. For byte 0 = 141, shift 2 and width 4: 141 >>
// 2 is 35, and 35 & 15 gives 3. The result widens to int in arithmetic, so callers may shift it
// past eight bits.
inline uint8_t bits(const TileElement* e, int byte, int shift, int width) {
    return uint8_t((e->m_Bytes[byte] >> shift) & ((1u << width) - 1u));
}
// Changes only the bits under the mask and keeps the rest of the byte. Bits of value above the
// width are dropped: 33 in a five-bit field is stored as 1, and -1 passed as unsigned in a two-bit
// field as 3.
inline void set_bits(TileElement* e, int byte, int shift, int width, unsigned value) {
    const unsigned mask = ((1u << width) - 1u) << shift;
    e->m_Bytes[byte] = uint8_t((e->m_Bytes[byte] & ~mask) | ((value << shift) & mask));
}
}  // namespace tile_element_detail

// An assert, so a build with NDEBUG drops the check, and a wrong kind then reads or overwrites
// bits that mean something else. The argument must have no side effects, as it may not be
// evaluated at all.
#define PW_TILE_ELEMENT_EXPECT(e, kind) assert(tile_element_get_kind(e) == (kind))

// ---- Every kind ---------------------------------------------------------------------------------

inline int tile_element_get_kind(const TileElement* e) { return tile_element_detail::bits(e, 0, 2, 4); }
// Leaves the direction bits, bits 6-7 and all the other bytes as they were. An element that
// changes kind keeps its old contents until the new kind's fields are written.
inline void tile_element_set_kind(TileElement* e, int kind) {
    tile_element_detail::set_bits(e, 0, 2, 4, unsigned(kind));
}
// Four bits can hold more than the eight kinds, so this tells a damaged or unknown element from a
// real one.
inline bool tile_element_kind_is_valid(const TileElement* e) {
    return tile_element_get_kind(e) < TILE_ELEMENT_KIND_COUNT;
}

// Byte 0 bits 0-1: a direction or edge for most kinds.
inline int tile_element_get_direction(const TileElement* e) { return tile_element_detail::bits(e, 0, 0, 2); }
// No kind is checked here. On a surface these two bits are the top of the style, and on a path
// they are the queue and wide flags, so this setter would change those instead.
inline void tile_element_set_direction(TileElement* e, int d) {
    tile_element_detail::set_bits(e, 0, 0, 2, unsigned(d));
}

// One bit for each quarter of the tile, 0 to 15; 15 is the full tile. The mask keeps the ghost and
// last flags out of the result.
inline int tile_element_get_quarters(const TileElement* e) { return e->m_Bytes[1] & TILE_ELEMENT_QUARTERS_MASK; }
inline void tile_element_set_quarters(TileElement* e, int q) { tile_element_detail::set_bits(e, 1, 0, 4, unsigned(q)); }
inline bool tile_element_is_ghost(const TileElement* e) { return (e->m_Bytes[1] & TILE_ELEMENT_FLAG_GHOST) != 0; }
// The ghost, last and quarters setters each touch only their own bits of byte 1, so they can be
// called in any order.
inline void tile_element_set_ghost(TileElement* e, bool on) { tile_element_detail::set_bits(e, 1, 4, 1, on ? 1u : 0u); }
inline bool tile_element_is_last(const TileElement* e) { return (e->m_Bytes[1] & TILE_ELEMENT_FLAG_LAST) != 0; }
inline void tile_element_set_last(TileElement* e, bool on) { tile_element_detail::set_bits(e, 1, 7, 1, on ? 1u : 0u); }

// In steps of 8 world units: the scenery code multiplies by 8, so base 14 is height 112.
inline int tile_element_get_base(const TileElement* e) { return e->m_Bytes[2]; }
inline void tile_element_set_base(TileElement* e, int h) { e->m_Bytes[2] = uint8_t(h); }
inline int tile_element_get_clearance(const TileElement* e) { return e->m_Bytes[3]; }
// Same steps as the base. The value is cut to one byte, so 256 would become 0; callers have to
// test the range first, as small-scenery placement does.
inline void tile_element_set_clearance(TileElement* e, int h) { e->m_Bytes[3] = uint8_t(h); }

// Only the base tells a free slot, so a real element must never be given base 255.
inline bool tile_element_is_free_slot(const TileElement* e) { return e->m_Bytes[2] == TILE_ELEMENT_FREE_BASE; }
// The other seven bytes keep their old contents, so the kind and flags of a free slot mean
// nothing.
inline void tile_element_mark_free(TileElement* e) { e->m_Bytes[2] = TILE_ELEMENT_FREE_BASE; }

// Whole bytes, for code that compares or copies elements without reading fields
// (locators, the store's own upkeep).
inline uint8_t tile_element_get_byte(const TileElement* e, int index) { return e->m_Bytes[index & 7]; }
// A cleared element is not a free slot: all zeros read as a surface at base 0 without the last
// flag. Use tile_element_mark_free to give a slot up.
inline void tile_element_clear(TileElement* e) {
    for (uint8_t& b : e->m_Bytes)
        b = 0;
}
// Compares all eight bytes, so two elements that differ only in the ghost or last flag count as
// different.
inline bool tile_element_equal(const TileElement* a, const TileElement* b) {
    for (int i = 0; i < 8; ++i)
        if (a->m_Bytes[i] != b->m_Bytes[i])
            return false;
    return true;
}

// ---- Surface (kind 0) ---------------------------------------------------------------------------
// One per tile; a surface occupies no quarters.

// Slope: bits 0-3 the raised corners, bit 4 steep (one corner two steps up).
inline int surface_element_get_slope(const TileElement* e) {
    // The result is 0 to 31, with 0 for flat ground; small-scenery placement tests for exactly
    // that.
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SURFACE);
    return tile_element_detail::bits(e, 4, 0, 5);
}
// Bits 5-7 of byte 4 belong to the edge style and are kept.
inline void surface_element_set_slope(TileElement* e, int s) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SURFACE);
    tile_element_detail::set_bits(e, 4, 0, 5, unsigned(s));
}
// Four bits in two places: the top one is byte 0 bit 7, the low three are byte 4 bits 5-7. Style
// 10 is stored as 1 and 2, and reads back as 1 * 8 + 2.
inline int surface_element_get_edge_style(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SURFACE);
    return tile_element_detail::bits(e, 0, 7, 1) * 8 + tile_element_detail::bits(e, 4, 5, 3);
}
inline void surface_element_set_edge_style(TileElement* e, int style) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SURFACE);
    tile_element_detail::set_bits(e, 0, 7, 1, unsigned(style) >> 3);
    // The full style is passed on purpose: set_bits keeps its low three bits, and the line before
    // has stored the fourth.
    tile_element_detail::set_bits(e, 4, 5, 3, unsigned(style));
}
// Five bits in two places: the top two are byte 0 bits 0-1, the low three are byte 5 bits 5-7.
// Style 19 is stored as 2 and 3, and reads back as 2 * 8 + 3.
inline int surface_element_get_style(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SURFACE);
    return tile_element_detail::bits(e, 0, 0, 2) * 8 + tile_element_detail::bits(e, 5, 5, 3);
}
// Both parts must be written together, since either half alone leaves a mix of the old and the new
// style.
inline void surface_element_set_style(TileElement* e, int style) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SURFACE);
    tile_element_detail::set_bits(e, 0, 0, 2, unsigned(style) >> 3);
    tile_element_detail::set_bits(e, 5, 5, 3, unsigned(style));
}
// Water level in steps of 16 world units; 0 = no water.
inline int surface_element_get_water_level(const TileElement* e) {
    // The result is 0 to 31: level 3 is water at 48 world units, which is the same height as base
    // 6.
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SURFACE);
    return tile_element_detail::bits(e, 5, 0, 5);
}
// Bits 5-7 of byte 5 hold the low part of the surface style and are kept.
inline void surface_element_set_water_level(TileElement* e, int level) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SURFACE);
    tile_element_detail::set_bits(e, 5, 0, 5, unsigned(level));
}
// Grass state: bits 0-2 length, bit 3 half-step toggle, bits 4-7 growth counter.
inline int surface_element_get_grass(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SURFACE);
    return e->m_Bytes[6];
}
// Replaces length, toggle and counter at once, so a caller that changes one part must put the
// others back. For example 0x2A is length 2, toggle set, counter 2.
inline void surface_element_set_grass(TileElement* e, int g) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SURFACE);
    e->m_Bytes[6] = uint8_t(g);
}
// Ownership: bit 7 land for sale, 6 rights for sale, 5 owned, 4 rights owned, 0-3 fences.
inline int surface_element_get_ownership(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SURFACE);
    return e->m_Bytes[7];
}
// The fences share this byte with the ownership bits. To change only one of them, read the byte,
// alter its bits and write the whole value back.
inline void surface_element_set_ownership(TileElement* e, int o) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SURFACE);
    e->m_Bytes[7] = uint8_t(o);
}
// Set while a track piece of a ride that needs water stands on the tile.
inline bool surface_element_is_water_bound(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SURFACE);
    return tile_element_detail::bits(e, 0, 6, 1) != 0;
}
// Bit 6 of byte 0 lies between the kind and the top bit of the edge style; both are kept.
inline void surface_element_set_water_bound(TileElement* e, bool on) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SURFACE);
    tile_element_detail::set_bits(e, 0, 6, 1, on ? 1u : 0u);
}

// ---- Footpath (kind 1) --------------------------------------------------------------------------

inline bool path_element_is_queue(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    return tile_element_detail::bits(e, 0, 0, 1) != 0;
}
// Byte 7 changes meaning with this flag, from bin states to a ride number, but it is not rewritten
// here. Code that flips the flag has to set byte 7 as well.
inline void path_element_set_queue(TileElement* e, bool on) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    tile_element_detail::set_bits(e, 0, 0, 1, on ? 1u : 0u);
}
inline bool path_element_is_wide(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    return tile_element_detail::bits(e, 0, 1, 1) != 0;
}
// Queue and wide are separate bits, so both can be set at once; neither setter clears the other.
inline void path_element_set_wide(TileElement* e, bool on) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    tile_element_detail::set_bits(e, 0, 1, 1, on ? 1u : 0u);
}
// Bits 6-7 of byte 0, giving 0 to 3. The value has meaning only while
// path_element_has_queue_banner holds, as that flag is kept separately in byte 4.
inline int path_element_get_banner_direction(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    return tile_element_detail::bits(e, 0, 6, 2);
}
inline void path_element_set_banner_direction(TileElement* e, int d) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    tile_element_detail::set_bits(e, 0, 6, 2, unsigned(d));
}
inline bool path_element_is_addition_broken(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    return tile_element_detail::bits(e, 1, 5, 1) != 0;
}
// Bit 5 of byte 1, next to the ghost flag. It concerns the addition, so code that replaces or
// removes the addition has to reset it itself.
inline void path_element_set_addition_broken(TileElement* e, bool on) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    tile_element_detail::set_bits(e, 1, 5, 1, on ? 1u : 0u);
}
// Footpath object slot.
inline int path_element_get_type(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    return tile_element_detail::bits(e, 4, 4, 4);
}
// Four bits allow slots 0 to 15; slot 16 would be stored as 0.
inline void path_element_set_type(TileElement* e, int slot) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    tile_element_detail::set_bits(e, 4, 4, 4, unsigned(slot));
}
inline bool path_element_has_queue_banner(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    return tile_element_detail::bits(e, 4, 3, 1) != 0;
}
inline void path_element_set_queue_banner(TileElement* e, bool on) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    tile_element_detail::set_bits(e, 4, 3, 1, on ? 1u : 0u);
}
inline bool path_element_is_sloped(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    return tile_element_detail::bits(e, 4, 2, 1) != 0;
}
// Does not touch the slope direction in bits 0-1, so a path made flat still carries its old
// direction until that is set again.
inline void path_element_set_sloped(TileElement* e, bool on) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    tile_element_detail::set_bits(e, 4, 2, 1, on ? 1u : 0u);
}
// Uphill direction of a sloped path.
inline int path_element_get_slope_direction(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    return tile_element_detail::bits(e, 4, 0, 2);
}
inline void path_element_set_slope_direction(TileElement* e, int d) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    tile_element_detail::set_bits(e, 4, 0, 2, unsigned(d));
}
// Path addition: addition object slot + 1, 0 none.
inline int path_element_get_addition(const TileElement* e) {
    // With the offset of one, 1 is addition slot 0 and 15 is slot 14. Subtract 1 before using the
    // result as a slot, and only after testing it for 0.
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    return tile_element_detail::bits(e, 5, 0, 4);
}
inline void path_element_set_addition(TileElement* e, int a) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    tile_element_detail::set_bits(e, 5, 0, 4, unsigned(a));
}
inline int path_element_get_station(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    return tile_element_detail::bits(e, 5, 4, 3);
}
// Bits 4-6 of byte 5, so 0 to 7. The addition below them and its ghost flag above them are kept.
inline void path_element_set_station(TileElement* e, int s) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    tile_element_detail::set_bits(e, 5, 4, 3, unsigned(s));
}
// Separate from the element's own ghost flag in byte 1, so a real path can carry an addition that
// is only a preview.
inline bool path_element_is_addition_ghost(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    return tile_element_detail::bits(e, 5, 7, 1) != 0;
}
inline void path_element_set_addition_ghost(TileElement* e, bool on) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    tile_element_detail::set_bits(e, 5, 7, 1, on ? 1u : 0u);
}
inline int path_element_get_edges(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    return tile_element_detail::bits(e, 6, 0, 4);
}
// Edges fill the low half of byte 6 and corners the high half, four bits each. Setting one half
// keeps the other.
inline void path_element_set_edges(TileElement* e, int edges) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    tile_element_detail::set_bits(e, 6, 0, 4, unsigned(edges));
}
inline int path_element_get_corners(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    return tile_element_detail::bits(e, 6, 4, 4);
}
inline void path_element_set_corners(TileElement* e, int corners) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    tile_element_detail::set_bits(e, 6, 4, 4, unsigned(corners));
}
// Byte 7 of a path that is not a queue: the bins' fill state, 2 bits per side (3 empty).
inline int path_element_get_addition_status(const TileElement* e) {
    // Four sides of two bits fill the byte, so 255 means that all four bins are empty. On a queue
    // the same 255 reads as no ride, so test path_element_is_queue first.
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    return e->m_Bytes[7];
}
inline void path_element_set_addition_status(TileElement* e, int status) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    e->m_Bytes[7] = uint8_t(status);
}
// Ride of a queue line, 255 none.
inline int path_element_get_ride(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    return e->m_Bytes[7];
}
// Overwrites the bin states that a path which is not a queue keeps in this byte.
inline void path_element_set_ride(TileElement* e, int ride) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_PATH);
    e->m_Bytes[7] = uint8_t(ride);
}

// ---- Track (kind 2; written by the ride code) ---------------------------------------------------

inline int track_element_get_direction(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    return tile_element_detail::bits(e, 0, 0, 2);
}
// The same two bits as tile_element_set_direction, with the check that the element is track.
inline void track_element_set_direction(TileElement* e, int d) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    tile_element_detail::set_bits(e, 0, 0, 2, unsigned(d));
}
inline bool track_element_is_highlighted(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    return tile_element_detail::bits(e, 0, 6, 1) != 0;
}
// Bit 6 of byte 0. The chain lift is bit 7 of the same byte and is kept.
inline void track_element_set_highlighted(TileElement* e, bool on) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    tile_element_detail::set_bits(e, 0, 6, 1, on ? 1u : 0u);
}
inline int track_element_get_type(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    return e->m_Bytes[4];
}
// The whole of byte 4, so 0 to 255. The type also decides how bytes 5 and 6 are to be read, so set
// it along with them when a piece changes.
inline void track_element_set_type(TileElement* e, int type) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    e->m_Bytes[4] = uint8_t(type);
}
inline int track_element_get_sequence(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    return tile_element_detail::bits(e, 5, 0, 4);
}
// The low half of byte 5, so 0 to 15. On a maze tile these bits are part of the wall mask, and
// this setter would change walls.
inline void track_element_set_sequence(TileElement* e, int s) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    tile_element_detail::set_bits(e, 5, 0, 4, unsigned(s));
}
inline int track_element_get_station(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    return tile_element_detail::bits(e, 5, 4, 3);
}
// Three bits, 0 to 7. The station signal in bit 7 is kept, but a countdown or a brake speed stored
// over these bits is not.
inline void track_element_set_station(TileElement* e, int s) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    tile_element_detail::set_bits(e, 5, 4, 3, unsigned(s));
}
// Byte 5 bit 7 of a station piece: its departure signal as the painters show it (the
// ride update keeps it).
inline bool track_element_get_station_signal(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    return tile_element_detail::bits(e, 5, 7, 1) != 0;
}
// Bit 7 is also the top bit of a countdown or half speed, so this is meant for station pieces
// alone.
inline void track_element_set_station_signal(TileElement* e, bool on) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    tile_element_detail::set_bits(e, 5, 7, 1, on ? 1u : 0u);
}
// Byte 5 bits 4-7 of the pieces that count down while animating (they overlay the
// station bits there).
inline int track_element_get_countdown(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    return tile_element_detail::bits(e, 5, 4, 4);
}
// Replaces the station number and the signal together: a countdown of 9, binary 1001, would read
// back as station 1 with its signal on.
inline void track_element_set_countdown(TileElement* e, int c) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    tile_element_detail::set_bits(e, 5, 4, 4, unsigned(c));
}
inline int track_element_get_colour_scheme(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    return tile_element_detail::bits(e, 6, 0, 2);
}
// Two bits, so four schemes, 0 to 3. On a maze tile they belong to the high byte of the wall mask.
inline void track_element_set_colour_scheme(TileElement* e, int c) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    tile_element_detail::set_bits(e, 6, 0, 2, unsigned(c));
}
// Byte 0 bit 7: the piece carries a chain lift.
inline bool track_element_has_lift(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    return tile_element_detail::bits(e, 0, 7, 1) != 0;
}
inline void track_element_set_lift(TileElement* e, bool on) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    tile_element_detail::set_bits(e, 0, 7, 1, on ? 1u : 0u);
}
// Byte 1 bit 5: the block section ahead of the piece is occupied (the vehicles set and
// clear it; the block pieces' painters show it).
inline bool track_element_is_block_closed(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    return tile_element_detail::bits(e, 1, 5, 1) != 0;
}
// Bit 5 of byte 1, between the ghost flag and the protected bit; both are kept.
inline void track_element_set_block_closed(TileElement* e, bool on) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    tile_element_detail::set_bits(e, 1, 5, 1, on ? 1u : 0u);
}
// Byte 1 bit 6: the piece belongs to the scenario's objective and cannot be removed.
inline bool track_element_is_protected(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    return tile_element_detail::bits(e, 1, 6, 1) != 0;
}
// Only records the mark. Code that removes track has to ask for it, as nothing here refuses a
// change.
inline void track_element_set_protected(TileElement* e, bool on) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    tile_element_detail::set_bits(e, 1, 6, 1, on ? 1u : 0u);
}
// Byte 5 bits 4-7 of a brake, and of a booster on ride types with booster speeds: the
// speed setting halved (the setting is speed units 0 to 30, even).
inline int track_element_get_half_speed(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    return tile_element_detail::bits(e, 5, 4, 4);
}
// Takes the halved value: a speed of 30 is passed as 15, and 30 itself would be cut to 14. The
// station number in the same bits is lost.
inline void track_element_set_half_speed(TileElement* e, int half) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    tile_element_detail::set_bits(e, 5, 4, 4, unsigned(half));
}
// Byte 6 bit 2: the inverted variant of the piece.
inline bool track_element_is_inverted(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    return tile_element_detail::bits(e, 6, 2, 1) != 0;
}
// Byte 6 is shared by the colour scheme (bits 0-1), this bit, the cable-lift bit and the seat
// rotation (bits 4-7); each setter keeps the others.
inline void track_element_set_inverted(TileElement* e, bool on) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    tile_element_detail::set_bits(e, 6, 2, 1, on ? 1u : 0u);
}
// Byte 6 bit 3: the cable-lift piece and the pieces between the station and it.
inline bool track_element_is_cable_lift_run(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    return tile_element_detail::bits(e, 6, 3, 1) != 0;
}
inline void track_element_set_cable_lift_run(TileElement* e, bool on) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    tile_element_detail::set_bits(e, 6, 3, 1, on ? 1u : 0u);
}
// Byte 6 bits 4-7 (all pieces but brakes and booster-speed boosters).
inline int track_element_get_seat_rotation(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    return tile_element_detail::bits(e, 6, 4, 4);
}
// Four bits, 0 to 15; 16 would be stored as 0.
inline void track_element_set_seat_rotation(TileElement* e, int r) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    tile_element_detail::set_bits(e, 6, 4, 4, unsigned(r));
}
// Bytes 5 and 6 of a maze tile (type 101): one 16-bit wall mask, byte 5 the low half.
inline int track_element_get_maze_walls(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    // The shift binds tighter than the |, so byte 6 moves up first: bytes 0x34 and 0x12 give
    // 0x1234.
    return e->m_Bytes[5] | e->m_Bytes[6] << 8;
}
// Overwrites both bytes, and with them the sequence, station, colour scheme and seat rotation,
// which a maze tile therefore cannot hold.
inline void track_element_set_maze_walls(TileElement* e, int walls) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    e->m_Bytes[5] = uint8_t(walls);
    e->m_Bytes[6] = uint8_t(walls >> 8);
}
inline int track_element_get_ride(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    return e->m_Bytes[7];
}
// The whole of byte 7, as with queue paths and entrances; those kinds have accessors of their own
// because each asserts its kind.
inline void track_element_set_ride(TileElement* e, int ride) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_TRACK);
    e->m_Bytes[7] = uint8_t(ride);
}

// ---- Small scenery (kind 3) ---------------------------------------------------------------------

inline int small_scenery_element_get_rotation(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    return tile_element_detail::bits(e, 0, 0, 2);
}
// Bits 0-1 of byte 0. The removal command matches that byte whole, so an item turned after its
// byte was noted is no longer found by it.
inline void small_scenery_element_set_rotation(TileElement* e, int r) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    tile_element_detail::set_bits(e, 0, 0, 2, unsigned(r));
}
inline int small_scenery_element_get_quadrant(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    return tile_element_detail::bits(e, 0, 6, 2);
}
// Bits 6-7 of byte 0. This records the quadrant asked for; the quarters really occupied are in
// byte 1, so moving an item means updating both.
inline void small_scenery_element_set_quadrant(TileElement* e, int q) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    tile_element_detail::set_bits(e, 0, 6, 2, unsigned(q));
}
inline int small_scenery_element_get_slot(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    return e->m_Bytes[4];
}
// One byte, so a slot above 255 would be cut to another object's number. Placement looks the slot
// up first, which limits it to the object table.
inline void small_scenery_element_set_slot(TileElement* e, int slot) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    e->m_Bytes[4] = uint8_t(slot);
}
inline int small_scenery_element_get_age(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    return e->m_Bytes[5];
}
// A value of 256 would wrap to 0 and make an old plant new again; small_scenery_age_tick stops at
// 255 for that reason.
inline void small_scenery_element_set_age(TileElement* e, int age) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    e->m_Bytes[5] = uint8_t(age);
}
inline int small_scenery_element_get_primary_colour(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    return tile_element_detail::bits(e, 6, 0, 5);
}
// Five bits, 0 to 31. The raised flag in bit 5 of the same byte is kept.
inline void small_scenery_element_set_primary_colour(TileElement* e, int c) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    tile_element_detail::set_bits(e, 6, 0, 5, unsigned(c));
}
// Placed at a chosen height rather than on the land.
inline bool small_scenery_element_is_raised(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    return tile_element_detail::bits(e, 6, 5, 1) != 0;
}
// Placement sets this when a height was given. The base is not changed here, so the two have to be
// kept in step by the caller.
inline void small_scenery_element_set_raised(TileElement* e, bool on) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    tile_element_detail::set_bits(e, 6, 5, 1, on ? 1u : 0u);
}
inline int small_scenery_element_get_secondary_colour(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    return tile_element_detail::bits(e, 7, 0, 5);
}
// Byte 7 bits 0-4; bits 5-7 are kept and have no small-scenery accessor.
inline void small_scenery_element_set_secondary_colour(TileElement* e, int c) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    tile_element_detail::set_bits(e, 7, 0, 5, unsigned(c));
}

// ---- Entrance (kind 4; ride entrances and exits, park entrances) --------------------------------

inline int entrance_element_get_direction(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_ENTRANCE);
    return tile_element_detail::bits(e, 0, 0, 2);
}
inline void entrance_element_set_direction(TileElement* e, int d) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_ENTRANCE);
    tile_element_detail::set_bits(e, 0, 0, 2, unsigned(d));
}
inline int entrance_element_get_entrance_kind(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_ENTRANCE);
    return e->m_Bytes[4];
}
// One of the ENTRANCE_KIND values. It is kept apart from the element kind, which is the same for
// all three.
inline void entrance_element_set_entrance_kind(TileElement* e, int k) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_ENTRANCE);
    e->m_Bytes[4] = uint8_t(k);
}
// Tile of a park entrance: 0 the middle, 1 and 2 the sides.
inline int entrance_element_get_sequence(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_ENTRANCE);
    return tile_element_detail::bits(e, 5, 0, 4);
}
// Low half of byte 5. The station number above it is kept, so the two can be set in either order.
inline void entrance_element_set_sequence(TileElement* e, int s) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_ENTRANCE);
    tile_element_detail::set_bits(e, 5, 0, 4, unsigned(s));
}
inline int entrance_element_get_station(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_ENTRANCE);
    return tile_element_detail::bits(e, 5, 4, 3);
}
// Bits 4-6 of byte 5, the same place a path and a track piece keep their station, so 0 to 7.
inline void entrance_element_set_station(TileElement* e, int s) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_ENTRANCE);
    tile_element_detail::set_bits(e, 5, 4, 3, unsigned(s));
}
inline int entrance_element_get_ride(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_ENTRANCE);
    return e->m_Bytes[7];
}
inline void entrance_element_set_ride(TileElement* e, int ride) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_ENTRANCE);
    e->m_Bytes[7] = uint8_t(ride);
}

// ---- Wall (kind 5) ------------------------------------------------------------------------------

// The tile edge the wall stands on (a map direction).
inline int wall_element_get_edge(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    return tile_element_detail::bits(e, 0, 0, 2);
}
// Bits 0-1 of byte 0. The slant in bits 6-7 is kept, so a wall moved to another edge may need its
// slant set anew.
inline void wall_element_set_edge(TileElement* e, int edge) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    tile_element_detail::set_bits(e, 0, 0, 2, unsigned(edge));
}
inline int wall_element_get_slant(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    return tile_element_detail::bits(e, 0, 6, 2);
}
inline void wall_element_set_slant(TileElement* e, int s) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    tile_element_detail::set_bits(e, 0, 6, 2, unsigned(s));
}
inline int wall_element_get_slot(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    return e->m_Bytes[4];
}
inline void wall_element_set_slot(TileElement* e, int slot) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    e->m_Bytes[4] = uint8_t(slot);
}
// Byte 5: the banner slot of a wall that carries text, else its tertiary colour.
inline int wall_element_get_banner_slot(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    return e->m_Bytes[5];
}
// Writing this destroys the tertiary colour and the other way round. The element does not record
// which of the two byte 5 holds, so the caller must know it from the wall's object.
inline void wall_element_set_banner_slot(TileElement* e, int slot) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    e->m_Bytes[5] = uint8_t(slot);
}
inline int wall_element_get_tertiary_colour(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    return e->m_Bytes[5];
}
inline void wall_element_set_tertiary_colour(TileElement* e, int c) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    e->m_Bytes[5] = uint8_t(c);
}
inline int wall_element_get_primary_colour(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    return tile_element_detail::bits(e, 6, 0, 5);
}
// Bits 0-4 of byte 6. The three bits above them are part of the secondary colour and are kept.
inline void wall_element_set_primary_colour(TileElement* e, int c) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    tile_element_detail::set_bits(e, 6, 0, 5, unsigned(c));
}
// Secondary colour: low three bits in byte 6 bits 5-7, high two in byte 1 bits 5-6.
inline int wall_element_get_secondary_colour(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    // Joins the two parts: colour 21 is binary 10101, stored as 5 in byte 6 and 2 in byte 1, and 5
    // | 2 << 3 gives 21 again.
    return tile_element_detail::bits(e, 6, 5, 3) | (tile_element_detail::bits(e, 1, 5, 2) << 3);
}
// Two colour bits lie in byte 1 between the ghost and last flags. Code that rewrites byte 1 of a
// wall whole would change its colour.
inline void wall_element_set_secondary_colour(TileElement* e, int c) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    tile_element_detail::set_bits(e, 6, 5, 3, unsigned(c));
    tile_element_detail::set_bits(e, 1, 5, 2, unsigned(c) >> 3);
}
inline bool wall_element_is_door(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    return tile_element_detail::bits(e, 7, 2, 1) != 0;
}
// Bit 2 of byte 7. The frame in bits 3-6 is left as it is, so clearing the flag does not reset the
// door.
inline void wall_element_set_door(TileElement* e, bool on) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    tile_element_detail::set_bits(e, 7, 2, 1, on ? 1u : 0u);
}
inline int wall_element_get_door_frame(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    return tile_element_detail::bits(e, 7, 3, 4);
}
// Four bits, 0 to 15; frame 16 would be stored as 0.
inline void wall_element_set_door_frame(TileElement* e, int f) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_WALL);
    tile_element_detail::set_bits(e, 7, 3, 4, unsigned(f));
}

// ---- Large scenery (kind 6) ---------------------------------------------------------------------
// One element on every tile of a piece.

inline int large_scenery_element_get_direction(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_LARGE_SCENERY);
    return tile_element_detail::bits(e, 0, 0, 2);
}
inline void large_scenery_element_set_direction(TileElement* e, int d) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_LARGE_SCENERY);
    tile_element_detail::set_bits(e, 0, 0, 2, unsigned(d));
}
// Object slot: byte 4 and byte 5 bits 0-1 (10 bits).
inline int large_scenery_element_get_slot(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_LARGE_SCENERY);
    // Slots run from 0 to 1023: slot 300 is stored as 44 in byte 4 and 1 in byte 5, and 44 | 1 <<
    // 8 gives 300 again.
    return e->m_Bytes[4] | (tile_element_detail::bits(e, 5, 0, 2) << 8);
}
inline void large_scenery_element_set_slot(TileElement* e, int slot) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_LARGE_SCENERY);
    e->m_Bytes[4] = uint8_t(slot);
    // The tile index fills the rest of byte 5 and is kept.
    tile_element_detail::set_bits(e, 5, 0, 2, unsigned(slot) >> 8);
}
// Index of this tile within the piece's tile list.
inline int large_scenery_element_get_tile_index(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_LARGE_SCENERY);
    return tile_element_detail::bits(e, 5, 2, 6);
}
// Six bits, so a piece can number its tiles 0 to 63. Each tile's element has its own index, and
// this changes one of them only.
inline void large_scenery_element_set_tile_index(TileElement* e, int i) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_LARGE_SCENERY);
    tile_element_detail::set_bits(e, 5, 2, 6, unsigned(i));
}
inline int large_scenery_element_get_primary_colour(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_LARGE_SCENERY);
    return tile_element_detail::bits(e, 6, 0, 5);
}
// Writes bits 0-4 and keeps bits 5-7, where a sign stores the middle of its banner slot. A
// byte-wide write here would point the sign at another banner.
inline void large_scenery_element_set_primary_colour(TileElement* e, int c) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_LARGE_SCENERY);
    tile_element_detail::set_bits(e, 6, 0, 5, unsigned(c));
}
inline int large_scenery_element_get_secondary_colour(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_LARGE_SCENERY);
    return tile_element_detail::bits(e, 7, 0, 5);
}
// As with the primary colour, bits 5-7 are kept because they hold the low part of a sign's banner
// slot.
inline void large_scenery_element_set_secondary_colour(TileElement* e, int c) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_LARGE_SCENERY);
    tile_element_detail::set_bits(e, 7, 0, 5, unsigned(c));
}
// Banner slot of a sign: bits 0-2 in byte 7 bits 5-7, bits 3-5 in byte 6 bits 5-7,
// bits 6-7 in byte 0 bits 6-7.
inline int large_scenery_element_get_banner_slot(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_LARGE_SCENERY);
    // Slot 173 is stored as 5 in byte 7, 5 in byte 6 and 2 in byte 0, and reads back as 5 + 5 * 8
    // + 2 * 64.
    return tile_element_detail::bits(e, 7, 5, 3) | (tile_element_detail::bits(e, 6, 5, 3) << 3) |
           (tile_element_detail::bits(e, 0, 6, 2) << 6);
}
// All three parts must be written, or the result mixes two slots. Each call to set_bits takes the
// lowest bits of what is left after the shift, and the colours, the kind and the direction are
// kept.
inline void large_scenery_element_set_banner_slot(TileElement* e, int slot) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_LARGE_SCENERY);
    tile_element_detail::set_bits(e, 7, 5, 3, unsigned(slot));
    tile_element_detail::set_bits(e, 6, 5, 3, unsigned(slot) >> 3);
    tile_element_detail::set_bits(e, 0, 6, 2, unsigned(slot) >> 6);
}

// ---- Banner (kind 7) ----------------------------------------------------------------------------

inline int banner_element_get_slot(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_BANNER);
    return e->m_Bytes[4];
}
// One byte, so 0 to 255. Only the link to the banner is stored here; its text is not part of the
// element.
inline void banner_element_set_slot(TileElement* e, int slot) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_BANNER);
    e->m_Bytes[4] = uint8_t(slot);
}
// The path edge the banner stands on.
inline int banner_element_get_position(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_BANNER);
    return tile_element_detail::bits(e, 5, 0, 2);
}
// Two bits, one of four edges. Bits 2-7 of byte 5 are kept.
inline void banner_element_set_position(TileElement* e, int p) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_BANNER);
    tile_element_detail::set_bits(e, 5, 0, 2, unsigned(p));
}
// Path edges guests may pass (255 all).
inline int banner_element_get_allowed_edges(const TileElement* e) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_BANNER);
    return e->m_Bytes[6];
}
// Stores the mask whole. To open or close a single edge, read the mask, change its bit and write
// it back.
inline void banner_element_set_allowed_edges(TileElement* e, int edges) {
    PW_TILE_ELEMENT_EXPECT(e, TILE_ELEMENT_KIND_BANNER);
    e->m_Bytes[6] = uint8_t(edges);
}
