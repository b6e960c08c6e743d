#pragma once
// Painter spans computed at compile time from a ride type's tables, for families whose
// painters differ only in their numbers (images, boxes, segments, tunnels by direction and
// tile): a constexpr builder fills a TrackPaintOpList, and track_list_painters<BUILD, N>()
// gives the array of the N painters that run BUILD(0) ... BUILD(N - 1) as spans:
//
//   constexpr TrackPaintOpList<6> slope_4(int d) { ... l.Add(track_op_box(...)); ... }
//   constexpr auto SLOPE_4 = track_list_painters<slope_4, 4>();
//   track_row(TRACK_TYPE_GENTLE_UP, SLOPE_4),
//
// Multi-tile rows take index d x tiles + s, as track_row does. Rows name arrays of the
// file's own (GCC's undefined-behaviour checks cannot compare the address of a variable
// template's array in a constant expression).
#include <array>
#include <cstddef>
#include <utility>

#include "game/paint/tracks/track_paint_ops.h"

// Up to N ops; a span for track_paint_ops (it converts to the ops and has a size).
template <size_t N>
struct TrackPaintOpList {
    TrackPaintOp m_Ops[N]{};
    size_t m_Count = 0;

    constexpr void Add(const TrackPaintOp& op) {
        if (m_Count >= N)
            throw "an op list is full";
        m_Ops[m_Count++] = op;
    }
    constexpr operator const TrackPaintOp*() const { return m_Ops; }
    constexpr size_t size() const { return m_Count; }
};

// The segments a straight one-tile piece covers: 4, 6, 7 along x (directions 0 and 2), 4, 5, 8
// along y.
constexpr uint16_t track_straight_segs(int direction) {
    return (direction & 1) ? track_segs(4, 5, 8) : track_segs(4, 6, 7);
}

// A straight tile's lengths and box offset by axis: as given along x (directions 0 and 2),
// with x and y swapped along y.
constexpr TrackPaintXYZ track_axis_lengths(int direction, int x, int y, int z) {
    return (direction & 1) ? TrackPaintXYZ{int16_t(y), int16_t(x), int16_t(z)}
                           : TrackPaintXYZ{int16_t(x), int16_t(y), int16_t(z)};
}
constexpr TrackPaintBox track_axis_box(int direction, int x, int y, int z = 0) {
    return (direction & 1) ? TrackPaintBox{y, x, z} : TrackPaintBox{x, y, z};
}

// A tunnel of a table row: side 0 or 1 (-1: none), type, height offset.
struct TrackPaintTunnel {
    int8_t m_Side = -1;
    uint8_t m_Type = 0;
    int8_t m_Offset = 0;
};
template <size_t N>
constexpr void track_add_tunnel(TrackPaintOpList<N>& list, const TrackPaintTunnel& t) {
    if (t.m_Side >= 0)
        list.Add(track_op_tunnel(t.m_Side, t.m_Type, t.m_Offset));
}

template <auto BUILD, int I>
constexpr auto TRACK_OP_LIST = BUILD(I);

namespace track_op_list_detail {
template <auto BUILD, size_t... I>
constexpr std::array<TrackPainter, sizeof...(I)> list_painters(std::index_sequence<I...>) {
    return {track_paint_ops<TRACK_OP_LIST<BUILD, int(I)>>...};
}
}  // namespace track_op_list_detail

template <auto BUILD, size_t N>
constexpr std::array<TrackPainter, N> track_list_painters() {
    return track_op_list_detail::list_painters<BUILD>(std::make_index_sequence<N>{});
}

// The N painters that run BUILD(TABLE, 0) ... BUILD(TABLE, N - 1): a builder that draws one
// piece from its table (images, boxes and tunnels by direction), for each of its tables.
template <auto BUILD, const auto& TABLE, int I>
constexpr auto TRACK_OP_TABLE_LIST = BUILD(TABLE, I);

namespace track_op_list_detail {
template <auto BUILD, const auto& TABLE, size_t... I>
constexpr std::array<TrackPainter, sizeof...(I)> table_painters(std::index_sequence<I...>) {
    return {track_paint_ops<TRACK_OP_TABLE_LIST<BUILD, TABLE, int(I)>>...};
}
}  // namespace track_op_list_detail

template <auto BUILD, const auto& TABLE, size_t N = 4>
constexpr std::array<TrackPainter, N> track_table_painters() {
    return track_op_list_detail::table_painters<BUILD, TABLE>(std::make_index_sequence<N>{});
}

// The four painters of a piece whose directions 0 and 2 paint alike, and 1 and 3: BUILD(0)
// along x, BUILD(1) along y.
template <auto BUILD>
constexpr std::array<TrackPainter, 4> track_axis_painters() {
    constexpr auto AXES = track_list_painters<BUILD, 2>();
    return {AXES[0], AXES[1], AXES[0], AXES[1]};
}
