#pragma once
// Families of track types that many ride types paint alike, each type's painters standing in
// one array of the family in the family's order: a painter file builds the array from its own
// art and names the family once.
//
//   constexpr List diagonal(int i) { return diagonal_ops(DIAGONALS[i / 16], i % 16); }
//   constexpr auto DIAGONAL_PAINTERS = track_list_painters<diagonal, 16 * 27>();
//   constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_TYPES, DIAGONAL_PAINTERS>();
//   constexpr auto TABLE_ROWS = track_rows_with_reverses<ROWS, DIAGONAL_ROWS>();
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <tuple>
#include <type_traits>

#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"

// The station pieces: front, back and middle.
inline constexpr uint8_t TRACK_STATION_TYPES[] = {
    TRACK_TYPE_STATION_FRONT,
    TRACK_TYPE_STATION_BACK,
    TRACK_TYPE_STATION_MIDDLE,
};
// One-tile slopes and their transitions, rising (the falling ones are their reverses); the
// gentle ones of them.
inline constexpr uint8_t TRACK_SLOPE_TYPES[] = {
    TRACK_TYPE_GENTLE_UP,          TRACK_TYPE_STEEP_UP,           TRACK_TYPE_FLAT_TO_GENTLE_UP,
    TRACK_TYPE_GENTLE_TO_STEEP_UP, TRACK_TYPE_STEEP_TO_GENTLE_UP, TRACK_TYPE_GENTLE_UP_TO_FLAT,
};
inline constexpr uint8_t TRACK_GENTLE_SLOPE_TYPES[] = {
    TRACK_TYPE_GENTLE_UP,
    TRACK_TYPE_FLAT_TO_GENTLE_UP,
    TRACK_TYPE_GENTLE_UP_TO_FLAT,
};
// One-tile banks and the transitions between banked, level and gentle track.
inline constexpr uint8_t TRACK_BANK_TYPES[] = {
    TRACK_TYPE_FLAT_TO_BANK_LEFT,
    TRACK_TYPE_FLAT_TO_BANK_RIGHT,
    TRACK_TYPE_BANK_LEFT_TO_GENTLE_UP,
    TRACK_TYPE_BANK_RIGHT_TO_GENTLE_UP,
    TRACK_TYPE_GENTLE_UP_TO_BANK_LEFT,
    TRACK_TYPE_GENTLE_UP_TO_BANK_RIGHT,
    TRACK_TYPE_BANK_LEFT,
};

// The four-tile pieces along the diagonal of a 2 x 2 square: level and sloped (141-153),
// banked (158-171), and both in that order.
inline constexpr uint8_t TRACK_DIAGONAL_SLOPED_TYPES[] = {
    TRACK_TYPE_DIAG_FLAT,
    TRACK_TYPE_DIAG_GENTLE_UP,
    TRACK_TYPE_DIAG_STEEP_UP,
    TRACK_TYPE_DIAG_FLAT_TO_GENTLE_UP,
    TRACK_TYPE_DIAG_GENTLE_TO_STEEP_UP,
    TRACK_TYPE_DIAG_STEEP_TO_GENTLE_UP,
    TRACK_TYPE_DIAG_GENTLE_UP_TO_FLAT,
    TRACK_TYPE_DIAG_GENTLE_DOWN,
    TRACK_TYPE_DIAG_STEEP_DOWN,
    TRACK_TYPE_DIAG_FLAT_TO_GENTLE_DOWN,
    TRACK_TYPE_DIAG_GENTLE_TO_STEEP_DOWN,
    TRACK_TYPE_DIAG_STEEP_TO_GENTLE_DOWN,
    TRACK_TYPE_DIAG_GENTLE_DOWN_TO_FLAT,
};
inline constexpr uint8_t TRACK_DIAGONAL_BANKED_TYPES[] = {
    TRACK_TYPE_DIAG_FLAT_TO_BANK_LEFT,
    TRACK_TYPE_DIAG_FLAT_TO_BANK_RIGHT,
    TRACK_TYPE_DIAG_BANK_LEFT_TO_FLAT,
    TRACK_TYPE_DIAG_BANK_RIGHT_TO_FLAT,
    TRACK_TYPE_DIAG_BANK_LEFT_TO_GENTLE_UP,
    TRACK_TYPE_DIAG_BANK_RIGHT_TO_GENTLE_UP,
    TRACK_TYPE_DIAG_GENTLE_UP_TO_BANK_LEFT,
    TRACK_TYPE_DIAG_GENTLE_UP_TO_BANK_RIGHT,
    TRACK_TYPE_DIAG_BANK_LEFT_TO_GENTLE_DOWN,
    TRACK_TYPE_DIAG_BANK_RIGHT_TO_GENTLE_DOWN,
    TRACK_TYPE_DIAG_GENTLE_DOWN_TO_BANK_LEFT,
    TRACK_TYPE_DIAG_GENTLE_DOWN_TO_BANK_RIGHT,
    TRACK_TYPE_DIAG_BANK_LEFT,
    TRACK_TYPE_DIAG_BANK_RIGHT,
};
// The level and gentle ones of the sloped set.
inline constexpr uint8_t TRACK_DIAGONAL_GENTLE_TYPES[] = {
    TRACK_TYPE_DIAG_FLAT,
    TRACK_TYPE_DIAG_GENTLE_UP,
    TRACK_TYPE_DIAG_FLAT_TO_GENTLE_UP,
    TRACK_TYPE_DIAG_GENTLE_UP_TO_FLAT,
    TRACK_TYPE_DIAG_GENTLE_DOWN,
    TRACK_TYPE_DIAG_FLAT_TO_GENTLE_DOWN,
    TRACK_TYPE_DIAG_GENTLE_DOWN_TO_FLAT,
};
inline constexpr auto TRACK_DIAGONAL_TYPES = [] {
    std::array<uint8_t, std::size(TRACK_DIAGONAL_SLOPED_TYPES) + std::size(TRACK_DIAGONAL_BANKED_TYPES)> types{};
    size_t n = 0;
    for (uint8_t t : TRACK_DIAGONAL_SLOPED_TYPES)
        types[n++] = t;
    for (uint8_t t : TRACK_DIAGONAL_BANKED_TYPES)
        types[n++] = t;
    return types;
}();

// One row per type of TYPES, each with its share of PAINTERS (4 x tiles painters a type,
// direction-major, type after type).
template <const auto& TYPES, const auto& PAINTERS>
constexpr std::array<TrackPaintRow, std::size(TYPES)> track_rows_family() {
    constexpr size_t PER = std::size(PAINTERS) / std::size(TYPES);
    static_assert(PER * std::size(TYPES) == std::size(PAINTERS) && PER % 4 == 0 && PER > 0,
                  "a family's painters are 4 x tiles for each of its types");
    std::array<TrackPaintRow, std::size(TYPES)> rows{};
    for (size_t i = 0; i < std::size(TYPES); ++i)
        rows[i] = {uint8_t(TYPES[i]),
                   TRACK_ROW_OWN,
                   uint8_t(PER / 4),
                   std::data(PAINTERS) + PER * i,
                   uint16_t(PER),
                   0xF,
                   -1,
                   0,
                   {}};
    return rows;
}

// One row per type of TYPES, each painted by the same PAINTERS (4 x tiles).
template <const auto& TYPES, const auto& PAINTERS>
constexpr std::array<TrackPaintRow, std::size(TYPES)> track_rows_each() {
    std::array<TrackPaintRow, std::size(TYPES)> rows{};
    for (size_t i = 0; i < std::size(TYPES); ++i)
        rows[i] = track_row(TYPES[i], PAINTERS);
    return rows;
}

// One array of the painter arrays given, in their order (a family's painters from one array
// per type).
namespace track_paint_detail {
template <typename A>
constexpr size_t painter_count() {
    if constexpr (std::is_array_v<A>)
        return std::extent_v<A>;
    else
        return std::tuple_size_v<A>;
}
}  // namespace track_paint_detail
template <typename... A>
constexpr auto track_painters_join(const A&... arrays) {
    std::array<TrackPainter, (track_paint_detail::painter_count<A>() + ...)> out{};
    size_t n = 0;
    (
        [&] {
            for (TrackPainter p : arrays)
                out[n++] = p;
        }(),
        ...);
    return out;
}

// The painters of several tables of one builder, N each, in their order: a family's painters
// (track_table_painters).
template <auto BUILD, size_t N, const auto&... TABLES>
constexpr auto track_tables_painters() {
    return track_painters_join(track_table_painters<BUILD, TABLES, N>()...);
}

// The painters of several builders, N each (track_list_painters), in their order.
template <size_t N, auto... BUILDS>
constexpr auto track_lists_painters() {
    return track_painters_join(track_list_painters<BUILDS, N>()...);
}
