// Ride types 0 and 87: two element tables over one pool of painters. The tables are the same
// but for track types 209 and 210, which only ride type 0 has; no painter reads the ride type,
// and there is no alternate form (byte 6 is never read). Level pieces stand on metal columns
// on alternate tiles (type 1 along x, 2 along y); the stations lay the low platforms of the
// shared station routine beside their track.
//
// Families are spans built from small tables; a family that is not painted yet has no row and
// paints nothing. A new family adds its builder and its rows to RT0_ROWS (ride type 87 takes
// every row but those of RT0_ONLY).
#include <array>
#include <iterator>

#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_tunnels.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"

namespace {

using List = TrackPaintOpList<8>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr int LEVEL_TUNNEL = 6;

// The column of a straight piece: type 1 along x, 2 along y.
constexpr int straight_support(int direction) { return (direction & 1) ? 2 : 1; }

// ---- Level pieces (track types 0, 99, 216) ----------------------------------------------------------

struct Level {
    uint32_t m_Image;  // directions 0 and 2; + 1 along y
    TrackPaintVariant m_Variant;
};

// Index d: the painted direction. Flat track's lift images sit 0x132 on in directions 0 and 1,
// 0x134 on in 2 and 3.
constexpr List level(const Level& p, int d) {
    const int a = d & 1;
    List l;
    l.Add(track_op_box(T, p.m_Image + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 20, 4), track_axis_box(a, 0, 6),
                       p.m_Variant));
    l.Add(track_op_metal_alternate(4, straight_support(a), 0, 6));
    l.Add(track_op_block(track_straight_segs(a)));
    l.Add(track_op_tunnel(a, LEVEL_TUNNEL));
    l.Add(track_op_general(32));
    return l;
}
constexpr List flat(int d) { return level({0x4959, track_lift(d < 2 ? 0x132 : 0x134)}, d); }
constexpr List level_99(int d) { return level({0x495B, {}}, d); }
// A train held on it shows the second images.
constexpr List level_216(int d) { return level({0x495D, track_block_closed(2)}, d); }

constexpr auto FLAT = track_list_painters<flat, 4>();
// Types 99 and 216: one painter along x, one along y.
constexpr auto LEVEL_99_AXES = track_list_painters<level_99, 2>();
constexpr auto LEVEL_216_AXES = track_list_painters<level_216, 2>();
template <const auto& AXES>
constexpr std::array<TrackPainter, 4> by_axis() {
    return {AXES[0], AXES[1], AXES[0], AXES[1]};
}
constexpr auto LEVEL_99 = by_axis<LEVEL_99_AXES>();
constexpr auto LEVEL_216 = by_axis<LEVEL_216_AXES>();

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

// The track (type 1 shows a held train), the platform floor, two columns, every segment and
// the tunnel; the walls, roof and end posts are the low platforms' at lift 9.
constexpr List station_base(uint32_t image, TrackPaintVariant variant, int a) {
    List l;
    l.Add(track_op_box(T, image + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 20, 2), track_axis_box(a, 0, 6, 3),
                       variant));
    l.Add(track_op_sprite(TRACK_COLOUR_3, 0x57C1 + uint32_t(a), 0, {0, 0}, {32, 32, 2}));
    l.Add(track_op_metal(a ? 6 : 5, 0));
    l.Add(track_op_metal(a ? 7 : 8, 0));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, LEVEL_TUNNEL));
    return l;
}
constexpr List STATION_1_BASE[2] = {station_base(0x495D, track_block_closed(2), 0),
                                    station_base(0x495D, track_block_closed(2), 1)};
constexpr List STATION_BASE[2] = {station_base(0x4961, {}, 0), station_base(0x4961, {}, 1)};
constexpr TrackPlatformForm PLATFORM_FORM = {9, false};

using Station1 = TrackPlatformStation<STATION_1_BASE, 0, PLATFORM_FORM, TRACK_LOW_STATION_PLATFORMS, 32>;
using Station = TrackPlatformStation<STATION_BASE, 0, PLATFORM_FORM, TRACK_LOW_STATION_PLATFORMS, 32>;
constexpr auto STATION_1 = Station1::painters<1>();
constexpr auto STATION_2 = Station::painters<2>();
constexpr auto STATION_3 = Station::painters<3>();

// ---- The tables ------------------------------------------------------------------------------------

constexpr TrackPaintRow RT0_ROWS[] = {
    track_row(0, FLAT),
    track_row(1, STATION_1),
    track_row(2, STATION_2),
    track_row(3, STATION_3),
    track_row(99, LEVEL_99),
    track_row(216, LEVEL_216),
    // The tables end at 248: the types past it paint nothing on these ride types.
    track_row_nothing(248),
};

// The track types of ride type 0 alone.
constexpr bool rt0_only(int type) { return type == 209 || type == 210; }
constexpr size_t rt0_only_count() {
    size_t n = 0;
    for (const TrackPaintRow& row : RT0_ROWS)
        n += rt0_only(row.m_Type) ? 1 : 0;
    return n;
}
constexpr auto RT87_ROWS = [] {
    std::array<TrackPaintRow, std::size(RT0_ROWS) - rt0_only_count()> out{};
    size_t n = 0;
    for (const TrackPaintRow& row : RT0_ROWS)
        if (!rt0_only(row.m_Type))
            out[n++] = row;
    return out;
}();

}  // namespace

using Rt0Table = TrackPaintExpansion<RT0_ROWS>;
TRACK_PAINT_RIDE_TYPE(0, Rt0Table);
using Rt87Table = TrackPaintExpansion<RT87_ROWS>;
TRACK_PAINT_RIDE_TYPE(87, Rt87Table);
