#pragma once
// A ride type's element table as it is declared: one row per track type it paints, with
// its own painters, or another type's painters turned by k directions and read through a
// tile map (mirror images, reversed pieces, the second half of half turns), or nothing.
// TrackPaintExpansion turns the rows at compile time into the plain quads and sequence
// tables of track_paint.h, so the dispatch stays indexed loads; the census reads the rows.
//
//   constexpr TrackPaintRow ROWS[] = {
//       track_row(0, FLAT),                       // one tile: four painters by direction
//       track_row(16, TURN),                      // seven tiles: 4 x 7 painters, direction-major
//       track_row(4, SLOPE),                      // type 10, its reverse, comes with it (below)
//       track_row_reuse(3, 2, 0),                 // type 3 in direction d is type 2 in d + 0
//   };
//   TRACK_PAINT_RIDE_TYPE_ROWS(11, ROWS);         // this file paints ride type 11: the rows
//                                                  // and their reverses, track_row_reversed(10), ...
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "game/paint/tracks/track_paint.h"
#include "game/rides/track_types.h"

constexpr int TRACK_PAINT_MAX_TILES = TRACK_TYPE_TILES_MAX;

// Tile s of a reusing type is painted by tile m_Tiles[s] of its source; a count of 0 keeps
// the tile (the maps of track_types.h).
using TrackPaintMap = TrackTileMap;
constexpr TrackPaintMap TRACK_MAP_SAME = {};
constexpr TrackPaintMap TRACK_MAP_M4 = TRACK_TILE_MAPS[TRACK_TILES_M4];
constexpr TrackPaintMap TRACK_MAP_M5 = TRACK_TILE_MAPS[TRACK_TILES_M5];
constexpr TrackPaintMap TRACK_MAP_M7 = TRACK_TILE_MAPS[TRACK_TILES_M7];
constexpr TrackPaintMap TRACK_MAP_M8 = TRACK_TILE_MAPS[TRACK_TILES_M8];
constexpr TrackPaintMap TRACK_MAP_M14 = TRACK_TILE_MAPS[TRACK_TILES_M14];
// Tile s by tile n - 1 - s.
constexpr TrackPaintMap track_map_reversed(int n) {
    TrackPaintMap m{uint8_t(n), {}};
    for (int s = 0; s < n && s < TRACK_PAINT_MAX_TILES; ++s)
        m.m_Tiles[s] = uint8_t(n - 1 - s);
    return m;
}

enum : uint8_t {
    TRACK_ROW_OWN,      // painters by direction and tile; null entries from the source
    TRACK_ROW_DIRECT,   // one painter per direction in the quad, called for every tile
    TRACK_ROW_RING,     // tile s of direction d: ring[(half x d + s) mod 4 x half], half = tiles / 2
    TRACK_ROW_NOTHING,  // declared, paints nothing (the shared empty quad)
    TRACK_ROW_WHOLE,    // one tile whose byte 5 is not a sequence: the quad holds its painters
    TRACK_ROW_SHARED,   // the element table entry is the source's quad itself
};

struct TrackPaintRow {
    uint8_t m_Type;
    uint8_t m_Kind;
    uint8_t m_Tiles;                 // 0: the source's (or the map's) count
    const TrackPainter* m_Painters;  // own: tiles per own direction, direct: 4, ring: 2 x tiles
    uint16_t m_PainterCount;         // checked against the tiles
    uint8_t m_OwnDirections;         // bit d: direction d's painters are the row's own
    int16_t m_Source;                // the others': -1 none
    uint8_t m_Shift;                 // k: direction d takes the source's direction (d + k) & 3
    TrackPaintMap m_Map;
};

// ---- Rows ------------------------------------------------------------------------------------------
// Painters come as an array (TrackPainter[N] or std::array) with static storage.

// A type with 4 x tiles painters, direction-major (direction 0's tiles first): four for a
// one-tile type, so the painters give the tile count. Null entries paint nothing.
template <typename P>
constexpr TrackPaintRow track_row(int type, const P& painters) {
    const size_t n = std::size(painters);
    if (n == 0 || n % 4 != 0 || n > 4 * TRACK_PAINT_MAX_TILES)
        throw "a row's painters are not four per tile";
    return {uint8_t(type), TRACK_ROW_OWN, uint8_t(n / 4), std::data(painters), uint16_t(n), 0xF, -1, 0, {}};
}
// The same with its tile count written out (checked against the painters).
template <typename P>
constexpr TrackPaintRow track_row(int type, int tiles, const P& painters) {
    return {uint8_t(type),
            TRACK_ROW_OWN,
            uint8_t(tiles),
            std::data(painters),
            uint16_t(std::size(painters)),
            0xF,
            -1,
            0,
            {}};
}
// Own painters for the directions of `own` (bit d; tiles painters each, in direction order),
// the other directions from `source` turned by `shift` through `map`: directions 2 and 3
// of a piece that looks the same from both ends are its own type's 0 and 1, shift 2, with
// the tiles reversed; a partner's directions 2 and 3 are the partner's 0 and 1.
template <typename P>
constexpr TrackPaintRow track_row_with_source(int type, int tiles, uint8_t own, const P& painters, int source,
                                              int shift, TrackPaintMap map = TRACK_MAP_SAME) {
    return {uint8_t(type),
            TRACK_ROW_OWN,
            uint8_t(tiles),
            std::data(painters),
            uint16_t(std::size(painters)),
            uint8_t(own & 0xF),
            int16_t(source),
            uint8_t(shift & 3),
            map};
}
// A piece that looks the same from both ends: own painters for directions 0 and 1 (tiles
// each), directions 2 and 3 those turned by 2 with the tiles reversed.
template <typename P>
constexpr TrackPaintRow track_row_both_ends(int type, const P& painters) {
    const int tiles = int(std::size(painters) / 2);
    return track_row_with_source(type, tiles, 0x3, painters, type, 2, track_map_reversed(tiles));
}
// All of `source`'s painters: direction d is the source's (d + shift) & 3, tile s its map[s].
constexpr TrackPaintRow track_row_reuse(int type, int source, int shift, TrackPaintMap map = TRACK_MAP_SAME) {
    return {uint8_t(type), TRACK_ROW_OWN, map.m_Count, nullptr, 0, 0, int16_t(source), uint8_t(shift & 3), map};
}
// A type drawn with the painters of its reverse, the piece travelled the other way, as
// track_types.h relates them: direction d, tile s by the reverse's (d + shift) & 3, map[s].
constexpr TrackPaintRow track_row_reversed(int type) {
    if (type < 0 || type >= TRACK_TYPE_COUNT || TRACK_TYPE_FACTS[type].m_Reverse < 0)
        throw "a type without a reverse";
    const TrackTypeFacts& f = TRACK_TYPE_FACTS[type];
    return track_row_reuse(type, f.m_Reverse, f.m_ReverseShift, track_type_reverse_map(type));
}
// Painters in the quad itself, called for each of the `tiles` tiles (two-tile pieces whose
// painter draws on tile 0 only, with track_op_only_sequence).
template <typename P>
constexpr TrackPaintRow track_row_direct(int type, int tiles, const P& painters) {
    return {uint8_t(type),
            TRACK_ROW_DIRECT,
            uint8_t(tiles),
            std::data(painters),
            uint16_t(std::size(painters)),
            0xF,
            -1,
            0,
            {}};
}
// The direct painters of `source` turned by `shift`.
constexpr TrackPaintRow track_row_direct_reuse(int type, int source, int shift) {
    return {uint8_t(type), TRACK_ROW_DIRECT, 0, nullptr, 0, 0, int16_t(source), uint8_t(shift & 3), {}};
}
// Half turns: 2 x tiles painters in a ring; the second half of direction d's tiles are the
// first half of direction d + 1's: tile s of direction d is ring[(tiles / 2 x d + s) mod 2 x tiles].
template <typename P>
constexpr TrackPaintRow track_row_ring(int type, int tiles, const P& ring) {
    return {uint8_t(type), TRACK_ROW_RING, uint8_t(tiles), std::data(ring), uint16_t(std::size(ring)), 0xF, -1, 0, {}};
}
// A one-tile type whose element byte 5 holds data of its own (the maze's walls), so that
// the sequence the dispatch reads from it is no tile: its painters are called whatever it is.
template <typename P>
constexpr TrackPaintRow track_row_whole(int type, const P& painters) {
    return {uint8_t(type), TRACK_ROW_WHOLE, 1, std::data(painters), uint16_t(std::size(painters)), 0xF, -1, 0, {}};
}
// A track type drawn as another whose tiles stand at other heights: its entry of the element
// table is the source's quad (no dispatchers of its own); the source must have a quad of its own.
constexpr TrackPaintRow track_row_shared(int type, int source) {
    return {uint8_t(type), TRACK_ROW_SHARED, 0, nullptr, 0, 0, int16_t(source), 0, {}};
}
constexpr TrackPaintRow track_row_nothing(int type) {
    return {uint8_t(type), TRACK_ROW_NOTHING, 1, nullptr, 0, 0, -1, 0, {}};
}

namespace track_paint_detail {
template <typename R>
constexpr bool has_row(const R& rows, int type) {
    for (const TrackPaintRow& r : rows)
        if (r.m_Type == type)
            return true;
    return false;
}
template <typename R>
constexpr bool takes_reverse(const R& rows, int type) {
    const int reverse = TRACK_TYPE_FACTS[type].m_Reverse;
    return reverse >= 0 && !has_row(rows, type) && has_row(rows, reverse);
}
template <typename R>
constexpr size_t reverse_count(const R& rows) {
    size_t n = 0;
    for (int type = 0; type < TRACK_TYPE_COUNT; ++type)
        n += takes_reverse(rows, type) ? 1 : 0;
    return n;
}
template <const auto&... LISTS>
constexpr auto joined() {
    std::array<TrackPaintRow, (std::size(LISTS) + ...)> out{};
    size_t n = 0;
    (
        [&] {
            for (const TrackPaintRow& r : LISTS)
                out[n++] = r;
        }(),
        ...);
    return out;
}
}  // namespace track_paint_detail

// The rows of LISTS, joined, and for every type without a row whose reverse has one, that
// type's reversed row (track_row_reversed): a file lists the types it paints, and the pieces
// travelled the other way follow from track_types.h.
template <const auto&... LISTS>
constexpr auto track_rows_with_reverses() {
    constexpr auto own = track_paint_detail::joined<LISTS...>();
    std::array<TrackPaintRow, own.size() + track_paint_detail::reverse_count(own)> out{};
    size_t n = 0;
    for (const TrackPaintRow& r : own)
        out[n++] = r;
    for (int type = 0; type < TRACK_TYPE_COUNT; ++type)
        if (track_paint_detail::takes_reverse(own, type))
            out[n++] = track_row_reversed(type);
    return out;
}

// ---- Expansion -------------------------------------------------------------------------------------

namespace track_paint_detail {

constexpr int MAX_DEPTH = 8;

constexpr int find(const TrackPaintRow* rows, size_t n, int type) {
    int found = -1;
    for (size_t i = 0; i < n; ++i)
        if (rows[i].m_Type == type) {
            if (found >= 0)
                throw "a track type has two rows";
            found = int(i);
        }
    return found;
}

struct Shape {
    int m_Tiles;
    bool m_Direct;
    bool m_Nothing;
};

constexpr Shape shape(const TrackPaintRow* rows, size_t n, int index, int depth = 0) {
    if (depth > MAX_DEPTH)
        throw "reuse rows form a loop";
    const TrackPaintRow& r = rows[index];
    if (r.m_Kind == TRACK_ROW_NOTHING)
        return {1, true, true};
    Shape s{r.m_Tiles, r.m_Kind == TRACK_ROW_DIRECT, false};
    if (s.m_Tiles == 0) {
        const int source = r.m_Source >= 0 ? find(rows, n, r.m_Source) : -1;
        if (source < 0)
            throw "a row without tiles names no source";
        const Shape from = shape(rows, n, source, depth + 1);
        s.m_Tiles = from.m_Tiles;
        s.m_Direct = s.m_Direct || from.m_Direct;
    }
    if (s.m_Tiles < 1 || s.m_Tiles > TRACK_PAINT_MAX_TILES)
        throw "tiles out of range";
    if (r.m_Map.m_Count != 0 && r.m_Map.m_Count != s.m_Tiles)
        throw "a map's length differs from the row's tiles";
    if (r.m_Kind == TRACK_ROW_SHARED) {
        const int source = find(rows, n, r.m_Source);
        const uint8_t kind = rows[source].m_Kind;
        if (kind == TRACK_ROW_SHARED || kind == TRACK_ROW_NOTHING)
            throw "a shared row's source has no quad of its own";
    }
    if (r.m_Kind == TRACK_ROW_RING && s.m_Tiles % 2 != 0)
        throw "a ring of an odd number of tiles";
    const int own = (r.m_OwnDirections & 1) + (r.m_OwnDirections >> 1 & 1) + (r.m_OwnDirections >> 2 & 1) +
                    (r.m_OwnDirections >> 3 & 1);
    const int want = r.m_Painters == nullptr        ? 0
                     : r.m_Kind == TRACK_ROW_DIRECT ? own
                     : r.m_Kind == TRACK_ROW_RING   ? 2 * s.m_Tiles
                                                    : own * s.m_Tiles;
    if (r.m_PainterCount != want)
        throw "a row's painters are not one per own direction (direct), 2 x tiles (ring) or tiles per own direction";
    if (own != 4 && r.m_Kind != TRACK_ROW_NOTHING && r.m_Source < 0)
        throw "a row without all four directions names no source";
    return s;
}

// Where a (type, direction, tile) painter comes from.
struct Source {
    TrackPainter m_Painter;
    bool m_Own;
};

constexpr Source resolve(const TrackPaintRow* rows, size_t n, int index, int d, int s, int depth = 0) {
    if (depth > MAX_DEPTH)
        throw "reuse rows form a loop";
    const TrackPaintRow& r = rows[index];
    const Shape sh = shape(rows, n, index);
    // The own painters come before this direction's in the array.
    int before = 0;
    for (int k = 0; k < d; ++k)
        before += (r.m_OwnDirections >> k) & 1;
    switch (r.m_Kind) {
    case TRACK_ROW_NOTHING: return {paint_nothing, true};
    case TRACK_ROW_RING: return {r.m_Painters[((sh.m_Tiles / 2) * d + s) % (2 * sh.m_Tiles)], (s < sh.m_Tiles / 2)};
    case TRACK_ROW_DIRECT:
        if ((r.m_OwnDirections >> d) & 1)
            return {r.m_Painters[before], true};
        break;
    default:
        if ((r.m_OwnDirections >> d) & 1)
            return {r.m_Painters[before * sh.m_Tiles + s], true};
        break;
    }
    const int source = find(rows, n, r.m_Source);
    if (source < 0)
        throw "a reuse row names a type without a row";
    const int ms = r.m_Map.m_Count ? r.m_Map.m_Tiles[s] : s;
    const Shape from = shape(rows, n, source);
    if (ms >= from.m_Tiles)
        throw "a map names a tile past its source's";
    return {resolve(rows, n, source, (d + r.m_Shift) & 3, from.m_Direct ? 0 : ms, depth + 1).m_Painter, false};
}

// Every quad entry of a piece of two tiles or more is a bounded dispatcher over its own
// table, one painter per tile (a direct row's painter on each of its tiles), so that no
// painter sees a tile past its piece's: one slot per (row, direction). A one-tile piece has
// no sequence: its quad holds its painters, called whatever the element's sequence nibble
// holds (byte 5 carries other state on some types).
constexpr bool dispatched(const TrackPaintRow& row, const Shape& s) {
    return !s.m_Nothing && row.m_Kind != TRACK_ROW_SHARED && s.m_Tiles > 1;
}

struct Sizes {
    size_t m_Count;    // element table entries: the highest row's type + 1
    size_t m_Slots;    // dispatchers: 4 per row that paints
    size_t m_Entries;  // their table entries
};

constexpr Sizes measure(const TrackPaintRow* rows, size_t n) {
    Sizes z{0, 0, 0};
    for (size_t i = 0; i < n; ++i) {
        find(rows, n, rows[i].m_Type);
        const Shape s = shape(rows, n, int(i));
        if (size_t(rows[i].m_Type) + 1 > z.m_Count)
            z.m_Count = size_t(rows[i].m_Type) + 1;
        if (dispatched(rows[i], s)) {
            z.m_Slots += 4;
            z.m_Entries += 4 * size_t(s.m_Tiles);
        }
    }
    return z;
}

template <size_t SLOTS, size_t ENTRIES>
struct Sequences {
    std::array<TrackPainter, ENTRIES> m_Entries;
    std::array<uint16_t, SLOTS> m_First;
    std::array<uint8_t, SLOTS> m_Tiles;
};

template <size_t SLOTS, size_t ENTRIES>
constexpr Sequences<SLOTS, ENTRIES> sequences(const TrackPaintRow* rows, size_t n) {
    Sequences<SLOTS, ENTRIES> out{};
    size_t slot = 0;
    size_t entry = 0;
    for (size_t i = 0; i < n; ++i) {
        const Shape s = shape(rows, n, int(i));
        if (!dispatched(rows[i], s))
            continue;
        for (int d = 0; d < 4; ++d) {
            out.m_First[slot] = uint16_t(entry);
            out.m_Tiles[slot] = uint8_t(s.m_Tiles);
            ++slot;
            for (int t = 0; t < s.m_Tiles; ++t)
                out.m_Entries[entry++] = resolve(rows, n, int(i), d, s.m_Direct ? 0 : t).m_Painter;
        }
    }
    return out;
}

template <const auto& SEQ, size_t SLOT>
void dispatch(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    track_paint_sequence(SEQ.m_Entries.data() + SEQ.m_First[SLOT], SEQ.m_Tiles[SLOT], element, direction, height,
                         sequence);
}

template <size_t COUNT>
struct Quads {
    std::array<TrackPaintQuad, COUNT> m_Quads;
    std::array<bool, COUNT> m_Own;        // a quad of its own (else the shared empty quad)
    std::array<int16_t, COUNT> m_Shared;  // the type whose quad it is (-1: its own or the empty one)
};

template <size_t COUNT, size_t SLOTS>
constexpr Quads<COUNT> quads(const TrackPaintRow* rows, size_t n, const std::array<TrackPainter, SLOTS>& dispatchers) {
    Quads<COUNT> out{};
    out.m_Shared.fill(-1);
    size_t slot = 0;
    for (size_t i = 0; i < n; ++i) {
        const Shape s = shape(rows, n, int(i));
        const int type = rows[i].m_Type;
        if (rows[i].m_Kind == TRACK_ROW_SHARED)
            out.m_Shared[size_t(type)] = rows[i].m_Source;
        if (s.m_Nothing || rows[i].m_Kind == TRACK_ROW_SHARED)
            continue;
        out.m_Own[size_t(type)] = true;
        const bool through = dispatched(rows[i], s);
        for (int d = 0; d < 4; ++d) {
            out.m_Quads[size_t(type)].m_Painters[d] =
                through ? dispatchers[slot++] : resolve(rows, n, int(i), d, 0).m_Painter;
        }
    }
    return out;
}

template <size_t COUNT>
constexpr std::array<const TrackPaintQuad*, COUNT> pointers(const Quads<COUNT>& q) {
    std::array<const TrackPaintQuad*, COUNT> out{};
    for (size_t t = 0; t < COUNT; ++t)
        out[t] = q.m_Shared[t] >= 0 ? &q.m_Quads[size_t(q.m_Shared[t])]
                 : q.m_Own[t]       ? &q.m_Quads[t]
                                    : &g_TrackPaintNothingQuad;
    return out;
}

}  // namespace track_paint_detail

// What the census reads of a ride type: its rows and the table made from them.
struct TrackPaintDeclaration {
    const TrackPaintRow* m_Rows;
    size_t m_RowCount;
    const TrackPaintElementTable* m_Table;
};

// ROWS: an array of rows, plain or std::array (rows joined from lists at compile time).
template <const auto& ROWS>
class TrackPaintExpansion {
    static constexpr size_t ROW_COUNT = std::size(ROWS);
    static constexpr track_paint_detail::Sizes SIZES = track_paint_detail::measure(std::data(ROWS), ROW_COUNT);

    template <size_t... I>
    static constexpr std::array<TrackPainter, sizeof...(I)> dispatchers(std::index_sequence<I...>) {
        return {&track_paint_detail::dispatch<SEQUENCES, I>...};
    }

public:
    static constexpr auto SEQUENCES =
        track_paint_detail::sequences<SIZES.m_Slots, SIZES.m_Entries>(std::data(ROWS), ROW_COUNT);
    static constexpr auto QUADS = track_paint_detail::quads<SIZES.m_Count>(
        std::data(ROWS), ROW_COUNT, dispatchers(std::make_index_sequence<SIZES.m_Slots>{}));
    static constexpr auto POINTERS = track_paint_detail::pointers(QUADS);
    static constexpr TrackPaintElementTable TABLE = {POINTERS.data(), SIZES.m_Count};
    static constexpr TrackPaintDeclaration DECLARATION = {std::data(ROWS), ROW_COUNT, &TABLE};
};

// ---- Rows of the ride type table -------------------------------------------------------------------

// Names the ride type whose row of g_RideTypePaintTable this file fills, from an expansion.
// The build lists the ride types named so in game/paint/tracks/*.cpp; a ride type named
// twice does not link. Ride types that share a table name it once each.
#define TRACK_PAINT_RIDE_TYPE(TYPE, EXPANSION)                                               \
    static_assert((TYPE) >= 0 && (TYPE) < RIDE_TYPE_PAINT_ROWS, "a ride type of the table"); \
    extern const TrackPaintElementTable g_TrackPaintTable##TYPE;                             \
    constinit const TrackPaintElementTable g_TrackPaintTable##TYPE = EXPANSION::TABLE;       \
    extern const TrackPaintDeclaration g_TrackPaintDeclaration##TYPE;                        \
    constinit const TrackPaintDeclaration g_TrackPaintDeclaration##TYPE = {                  \
        EXPANSION::DECLARATION.m_Rows, EXPANSION::DECLARATION.m_RowCount, &g_TrackPaintTable##TYPE}

// The same for a ride type whose table is the rows of LISTS with their reverses
// (track_rows_with_reverses): TRACK_PAINT_RIDE_TYPE_ROWS(50, RT50_ROWS, STATION_ROWS).
#define TRACK_PAINT_RIDE_TYPE_ROWS(TYPE, ...)                                         \
    constexpr auto TRACK_PAINT_ROWS_##TYPE = track_rows_with_reverses<__VA_ARGS__>(); \
    TRACK_PAINT_RIDE_TYPE(TYPE, TrackPaintExpansion<TRACK_PAINT_ROWS_##TYPE>)

// The declaration of a ride type's row; null for none (or a test's row while its guard lives).
const TrackPaintDeclaration* track_paint_declaration(int type);
