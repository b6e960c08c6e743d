// Ride type 86: track 29 above the element on metal columns of type 11. Level and rising
// track take the segments under it before asking for its column, so the column stands aside
// on a crossbeam (or the tile has none); level track and the steeper rise stand theirs on
// every other tile only, the steepest rises none. The steep climbs and their two-tile forms
// draw everything on their first tile, with no column, and open the land's top.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<8>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr int TRACK_Z = 29;
constexpr int SUPPORT = 11;

struct Tunnel {
    int8_t m_Side = -1;  // -1: none
    int8_t m_Type = 0;
    int8_t m_Offset = 0;
};

// ---- Level and rising track (track types 0, 4-15) ---------------------------------------------------

// A rising type: its track (+ direction) and box height, its column (none: segment -1; the
// segment of each direction, its height, every other tile only), the tunnel of each direction
// and the top it reaches.
struct Rise {
    uint32_t m_Track;
    int16_t m_BoxZ;
    int8_t m_Segments[4];
    int16_t m_SupportZ;
    bool m_Alternate;
    Tunnel m_Tunnels[4];
    int16_t m_Top;
};

constexpr int8_t SLOPE_COLUMN[4] = {6, 8, 7, 5};
constexpr int8_t NO_COLUMN[4] = {-1, -1, -1, -1};
constexpr Tunnel axis_tunnel(int d, int type, int offset) { return {int8_t(d & 1), int8_t(type), int8_t(offset)}; }
constexpr Rise rise(uint32_t track, int box_z, const int8_t (&segments)[4], int support_z, bool alternate, int low,
                    int high, int low_offset, int high_offset, int top) {
    Rise r{track, int16_t(box_z), {}, int16_t(support_z), alternate, {}, int16_t(top)};
    for (int d = 0; d < 4; ++d) {
        r.m_Segments[d] = segments[d];
        const bool far = d == 1 || d == 2;
        r.m_Tunnels[d] = axis_tunnel(d, far ? high : low, far ? high_offset : low_offset);
    }
    return r;
}

constexpr int8_t LEVEL_COLUMN[4] = {4, 4, 4, 4};
constexpr Rise LEVEL = rise(19701, 0, LEVEL_COLUMN, 44, true, 3, 3, 0, 0, 48);
constexpr Rise RISE_4 = rise(19711, 16, SLOPE_COLUMN, 62, true, 4, 5, -8, 8, 72);
constexpr Rise RISE_5 = rise(19727, 64, NO_COLUMN, 0, false, 4, 5, -8, 56, 120);
constexpr Rise RISE_6 = rise(19703, 8, SLOPE_COLUMN, 54, false, 3, 5, 0, 0, 64);
constexpr Rise RISE_7 = rise(19715, 32, NO_COLUMN, 0, false, 4, 5, -8, 24, 88);
constexpr Rise RISE_8 = rise(19721, 32, NO_COLUMN, 0, false, 4, 5, -8, 24, 88);
constexpr Rise RISE_9 = rise(19707, 8, SLOPE_COLUMN, 52, false, 3, 13, -8, 8, 56);

// The steepest rises seen from their low side (directions 1 and 2) stand tall and thin: a
// rail 50 or 82 high in front, the steeper ones with a wider track behind it first.
struct Tall {
    uint32_t m_Image;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
constexpr Tall TALL_NONE = {0, {}, {}};
constexpr Tall tall_back(int d, uint32_t image) {
    return d == 1 ? Tall{image, {10, 32, 50}, {10, 0, -18}} : Tall{image, {32, 10, 50}, {0, 10, -18}};
}
constexpr Tall tall_front(int d, uint32_t image, int height) {
    return d == 1 ? Tall{image, {2, 32, int16_t(height)}, {4, 0, -18}}
                  : Tall{image, {32, 2, int16_t(height)}, {0, 4, -18}};
}

template <const Rise& R, uint32_t BACK = 0>
constexpr List rising(int d) {
    List l;
    const bool tall = R.m_BoxZ >= 32 && (d == 1 || d == 2);
    if (!tall) {
        // Level track is built for directions 0 and 1 only: its image goes by axis.
        l.Add(track_op_box(T, R.m_Track + uint32_t(d), TRACK_Z, {0, 0}, track_axis_lengths(d, 32, 20, 4),
                           track_axis_box(d, 0, 6, R.m_BoxZ)));
    } else {
        const Tall parts[2] = {BACK != 0 ? tall_back(d, BACK + uint32_t(d - 1)) : TALL_NONE,
                               tall_front(d, R.m_Track + uint32_t(d), BACK != 0 ? 50 : 82)};
        for (const Tall& p : parts)
            if (p.m_Image != 0)
                l.Add(track_op_box(T, p.m_Image, TRACK_Z, {0, 0}, p.m_Length, p.m_Box));
    }
    l.Add(track_op_block(track_straight_segs(d)));
    if (R.m_Segments[d] >= 0) {
        if (R.m_Alternate)
            l.Add(track_op_metal_alternate(R.m_Segments[d], SUPPORT, R.m_SupportZ));
        else
            l.Add(track_op_metal(R.m_Segments[d], SUPPORT, R.m_SupportZ));
    }
    l.Add(track_op_tunnel(R.m_Tunnels[d].m_Side, R.m_Tunnels[d].m_Type, R.m_Tunnels[d].m_Offset));
    l.Add(track_op_general(R.m_Top));
    return l;
}

// ---- Steep climbs (track types 126-131, 249-252) ------------------------------------------------

struct SteepSprite {
    uint32_t m_Image = 0;  // 0: none
    TrackPaintXYZ m_Length{};
    TrackPaintBox m_Box{};
};
struct Steep {
    SteepSprite m_Sprites[2];
    Tunnel m_Tunnels[2];
    int16_t m_Top;
};

constexpr SteepSprite flat_x(uint32_t image, int z) { return {image, {32, 20, 4}, {0, 6, int16_t(z)}}; }
constexpr SteepSprite flat_y(uint32_t image, int z) { return {image, {20, 32, 4}, {6, 0, int16_t(z)}}; }
constexpr SteepSprite tall_x(uint32_t image, int height) { return {image, {32, 2, int16_t(height)}, {0, 4, -18}}; }
constexpr SteepSprite tall_y(uint32_t image, int height) { return {image, {2, 32, int16_t(height)}, {4, 0, -18}}; }
constexpr Tunnel single(int offset) { return {PAINT_TUNNEL_SIDE_SINGLE, 6, int8_t(offset)}; }

constexpr Steep STEEP_126[4] = {
    {{flat_x(19739, 32)}, {single(32)}, 32},
    {{tall_y(19740, 32)}, {single(32)}, 32},
    {{tall_x(19741, 32)}, {single(32)}, 32},
    {{flat_y(19742, 32)}, {single(32)}, 32},
};
constexpr Steep STEEP_128[4] = {
    {{flat_x(19731, 56)}, {single(56), {0, 4, -8}}, 72},
    {{tall_y(19732, 56)}, {single(56)}, 72},
    {{tall_x(19733, 56)}, {single(56)}, 72},
    {{flat_y(19734, 56)}, {single(56), {1, 4, -8}}, 72},
};
constexpr Steep STEEP_130[4] = {
    {{flat_x(19735, 56)}, {}, 96},
    {{tall_y(19736, 56)}, {{1, 5, 48}}, 96},
    {{tall_x(19737, 56)}, {{0, 5, 48}}, 96},
    {{flat_y(19738, 56)}, {}, 96},
};
constexpr Steep STEEP_249[4] = {
    {{flat_x(19747, 96)}, {single(96)}, 96},
    {{flat_y(19748, 96), tall_x(19756, 32)}, {single(96)}, 96},
    {{flat_x(19749, 96), tall_x(19757, 32)}, {single(96)}, 96},
    {{flat_y(19750, 96), tall_y(19758, 32)}, {single(96)}, 96},
};
constexpr Steep STEEP_250[4] = {
    {{flat_x(19743, 96), tall_x(19751, 32)}, {single(96)}, 96},
    {{flat_y(19744, 96), tall_y(19752, 32)}, {single(96)}, 96},
    {{flat_x(19745, 96), tall_x(19753, 32)}, {single(96)}, 96},
    {{flat_y(19746, 96)}, {single(96)}, 96},
};

// FIRST_TILE: the two-tile forms draw on their first tile only. SHIFT: directions read
// turned (the other end of a climb).
template <const Steep (&STEEP)[4], bool FIRST_TILE, int SHIFT = 0>
constexpr List steep(int d) {
    const Steep& s = STEEP[(d + SHIFT) & 3];
    List l;
    if (FIRST_TILE)
        l.Add(track_op_only_sequence(0));
    for (const SteepSprite& p : s.m_Sprites)
        if (p.m_Image != 0)
            l.Add(track_op_box(T, p.m_Image, TRACK_Z, {0, 0}, p.m_Length, p.m_Box));
    for (const Tunnel& t : s.m_Tunnels)
        if (t.m_Side >= 0)
            l.Add(track_op_tunnel(t.m_Side, t.m_Type, t.m_Offset));
    l.Add(track_op_block(track_straight_segs((d + SHIFT) & 3)));
    l.Add(track_op_general(s.m_Top));
    return l;
}

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

// The floor, the track with its beam hung on it, the columns on their own segments (asked for
// before the segments are taken), the segments and the tunnel.
constexpr List station_base(int a) {
    List l;
    l.Add(track_op_box(TRACK_COLOUR_3, 22469 + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 28, 2),
                       track_axis_box(a, 0, 2, 0)));
    l.Add(track_op_box(T, 19701 + uint32_t(a), TRACK_Z, {0, 0}, track_axis_lengths(a, 32, 20, 4),
                       track_axis_box(a, 0, 6, 0)));
    l.Add(track_op_child(TRACK_COLOUR_S, 22463 + uint32_t(a), TRACK_Z, a ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                         track_axis_lengths(a, 32, 20, 4), TRACK_BOX_KEEP));
    l.Add(track_op_metal(a ? 6 : 5, SUPPORT));
    l.Add(track_op_metal(a ? 7 : 8, SUPPORT));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, 9));
    return l;
}
constexpr List STATION_BASE[2] = {station_base(0), station_base(1)};

// ---- The table -------------------------------------------------------------------------------------

constexpr auto STATION_PAINTERS =
    TrackPlatformStation<STATION_BASE, 6, TRACK_RAISED_STATION_PLATFORMS, 3, 48>::painters();
// One painter for directions 0 and 2, another for 1 and 3.
constexpr auto LEVEL_PAINTERS = track_axis_painters<rising<LEVEL>>();
constexpr auto STEEP_126_PAINTERS = track_list_painters<steep<STEEP_126, true>, 4>();
constexpr auto STEEP_128_PAINTERS = track_list_painters<steep<STEEP_128, true>, 4>();
constexpr auto STEEP_129_PAINTERS = track_list_painters<steep<STEEP_128, false, 2>, 4>();
constexpr auto STEEP_130_PAINTERS = track_list_painters<steep<STEEP_130, false>, 4>();
constexpr auto STEEP_131_PAINTERS = track_list_painters<steep<STEEP_130, true, 2>, 4>();
constexpr auto STEEP_249_PAINTERS = track_list_painters<steep<STEEP_249, true>, 4>();
constexpr auto STEEP_250_PAINTERS = track_list_painters<steep<STEEP_250, true>, 4>();

constexpr auto SLOPE_SET_PAINTERS =
    track_lists_painters<4, rising<RISE_4>, rising<RISE_5>, rising<RISE_6>, rising<RISE_7, 19719>,
                         rising<RISE_8, 19725>, rising<RISE_9>>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
constexpr TrackPaintRow RT86_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, LEVEL_PAINTERS),
    track_row_direct(TRACK_TYPE_VERTICAL_UP, 2, STEEP_126_PAINTERS),
    track_row_direct_reuse(TRACK_TYPE_VERTICAL_DOWN, TRACK_TYPE_VERTICAL_UP, 2),
    track_row_direct(TRACK_TYPE_STEEP_TO_VERTICAL_UP, 2, STEEP_128_PAINTERS),
    track_row(TRACK_TYPE_VERTICAL_TO_STEEP_DOWN, STEEP_129_PAINTERS),
    track_row(TRACK_TYPE_VERTICAL_TO_STEEP_UP, STEEP_130_PAINTERS),
    track_row_direct(TRACK_TYPE_STEEP_TO_VERTICAL_DOWN, 2, STEEP_131_PAINTERS),
    track_row_direct(TRACK_TYPE_VERTICAL_TWIST_UP_LEFT, 2, STEEP_249_PAINTERS),
    track_row_direct(TRACK_TYPE_VERTICAL_TWIST_UP_RIGHT, 2, STEEP_250_PAINTERS),
    track_row_direct_reuse(TRACK_TYPE_VERTICAL_TWIST_DOWN_LEFT, TRACK_TYPE_VERTICAL_TWIST_UP_RIGHT, 1),
    track_row_direct_reuse(TRACK_TYPE_VERTICAL_TWIST_DOWN_RIGHT, TRACK_TYPE_VERTICAL_TWIST_UP_LEFT, 3),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(86, RT86_ROWS, STATION_ROWS, SLOPE_SET_ROWS);
