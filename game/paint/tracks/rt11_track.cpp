// Ride type 11: level track, slopes, one-tile and four-tile turns, an animated piece and
// the shared stations, on metal columns of type 3 at the tile centre.
#include "game/paint/tracks/rt11_track.h"

#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_quarter_turn.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<6>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr int SUPPORT = 3;

// ---- Level pieces (track types 0 and 113) ---------------------------------------------------------

constexpr List level(uint32_t image_x, uint32_t image_y, int d) {
    // Odd directions run along y, even ones along x. The piece is 20 wide and centred on the tile,
    // 6 + 20 + 6 = 32, so offset and lengths swap axes together.
    const bool y = d & 1;
    List l;
    l.Add(track_op_sprite(T, y ? image_y : image_x, 0, y ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                          y ? TrackPaintXYZ{20, 32, 2} : TrackPaintXYZ{32, 20, 2}));
    l.Add(track_op_metal(4, SUPPORT));
    l.Add(track_op_block(track_straight_segs(d)));
    l.Add(track_op_tunnel(y, 0));
    l.Add(track_op_general(32));
    return l;
}
// Track types 0 and 113 differ in their images alone, so a change to level() moves both.
constexpr List flat(int d) { return level(0x7096, 0x7097, d); }
constexpr List level_113(int d) { return level(0x7098, 0x7099, d); }

// Directions 0 and 2 share one painter, 1 and 3 another.
constexpr auto FLAT = track_axis_painters<flat>();
constexpr auto LEVEL_113 = track_axis_painters<level_113>();

// ---- Slopes (track types 4, 6, 9) -----------------------------------------------------------------

struct Slope {
    // One image per direction, spelled out because no step links them: the even directions of the
    // three slopes fill 0x709A to 0x709F, the odd ones 0x70A0 to 0x70A5, and type 9 counts down
    // where the others count up.
    uint32_t m_Images[4];
    int m_Extension;
    // By direction: the side (always direction & 1), the tunnel type and the offset from the
    // tile's height.
    TrackPaintTunnel m_Tunnels[4];
    int m_General;
};
// In direction 1 this draws 0x70A0 and pushes a type 2 tunnel on side 1 at height + 8; in
// direction 3 it draws 0x70A1 and pushes type 1 on the same side at height - 8.
constexpr Slope SLOPE_4 = {{0x709A, 0x70A0, 0x709C, 0x70A1}, 8, {{0, 1, -8}, {1, 2, 8}, {0, 2, 8}, {1, 1, -8}}, 56};
constexpr Slope SLOPE_6 = {{0x709B, 0x70A2, 0x709D, 0x70A3}, 3, {{0, 0, 0}, {1, 2, 0}, {0, 2, 0}, {1, 0, 0}}, 48};
constexpr Slope SLOPE_9 = {{0x709F, 0x70A5, 0x709E, 0x70A4}, 6, {{0, 0, -8}, {1, 12, 8}, {0, 12, 8}, {1, 0, -8}}, 40};

constexpr List slope(const Slope& s, int d) {
    const bool y = d & 1;
    List l;
    // The image is shifted by 2 but its bounding box starts at 6, so the two offsets are separate
    // values. The box keeps the centred 20 by 32 footprint of the level track.
    l.Add(track_op_box(T, s.m_Images[d], 0, y ? TrackPaintXY{2, 0} : TrackPaintXY{0, 2},
                       y ? TrackPaintXYZ{20, 32, 2} : TrackPaintXYZ{32, 20, 2},
                       y ? TrackPaintBox{6, 0, 0} : TrackPaintBox{0, 6, 0}));
    l.Add(track_op_metal(4, SUPPORT, 0, s.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, s.m_Tunnels[d]);
    l.Add(track_op_general(s.m_General));
    return l;
}

// ---- Steep pieces with a tall side sprite (track types 7, 8, 5) --------------------------------------

struct Steep {
    uint32_t m_Images[4];
    bool m_Second;  // a second, tall image (image + 3) in directions 1 and 2; else the one image is tall
    int m_Extension;
    int m_Rise;  // the tunnel offset of directions 1 and 2
    int m_General;
};
// The second images take the two numbers after the four listed: 0x70A7 + 3 = 0x70AA and 0x70A8 + 3
// = 0x70AB. The next piece therefore starts at 0x70AC.
constexpr Steep STEEP_7 = {{0x70A6, 0x70A7, 0x70A8, 0x70A9}, true, 12, 24, 72};
constexpr Steep STEEP_8 = {{0x70AC, 0x70AD, 0x70AE, 0x70AF}, true, 20, 24, 72};
constexpr Steep STEEP_5 = {{0x70B2, 0x70B3, 0x70B4, 0x70B5}, false, 32, 56, 104};

constexpr List steep(const Steep& s, int d) {
    // Steep images are drawn without an offset; only their boxes move.
    constexpr TrackPaintXY O = {0, 0};
    const uint32_t image = s.m_Images[d];
    List l;
    switch (d) {
    case 0: l.Add(track_op_box(T, image, 0, O, {32, 20, 2}, {0, 6, 0})); break;
    case 1:
        if (s.m_Second) {
            l.Add(track_op_box(T, image, 0, O, {20, 32, 2}, {6, 0, 0}));
            // The tall image gets a box 1 thick at x = 27, beyond the track's own box, which spans
            // 6 to 26. It is thus sorted as a wall at the tile's far side and not as part of the
            // floor.
            l.Add(track_op_box(T, image + 3, 0, O, {1, 32, 67}, {27, 0, 0}));
        } else {
            l.Add(track_op_box(T, image, 0, O, {1, 32, 99}, {27, 0, 0}));
        }
        break;
    case 2:
        if (s.m_Second) {
            l.Add(track_op_box(T, image, 0, O, {32, 20, 2}, {0, 6, 0}));
            l.Add(track_op_box(T, image + 3, 0, O, {32, 1, 67}, {0, 27, 0}));
        } else {
            // Without a second image the wall box is the only one in this direction, and it has to
            // stand for track and side together, hence 99 high where the pair uses 67.
            l.Add(track_op_box(T, image, 0, O, {32, 1, 99}, {0, 27, 0}));
        }
        break;
    default: l.Add(track_op_box(T, image, 0, O, {20, 32, 2}, {6, 0, 0})); break;
    }
    // Unlike the gentler slopes, which use the plain metal op, these stand their column on
    // alternate tiles only.
    l.Add(track_op_metal_alternate(4, SUPPORT, 0, s.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    // Directions 1 and 2 show the high end. Type 5 in direction 2 pushes tunnel type 2 at height +
    // 56 on side 0; in direction 3 it pushes type 1 at height - 8 on side 1.
    const bool rising = d == 1 || d == 2;
    l.Add(track_op_tunnel(d & 1, rising ? 2 : 1, rising ? s.m_Rise : -8));
    l.Add(track_op_general(s.m_General));
    return l;
}

// ---- One-tile turn (track type 50) ------------------------------------------------------------------

constexpr List turn_1(int d) {
    List l;
    switch (d) {
    case 0: l.Add(track_op_box(T, 0x70B6, 0, {6, 0}, {26, 24, 2}, {6, 2, 0})); break;
    case 1: l.Add(track_op_sprite(T, 0x70B7, 0, {0, 0}, {26, 26, 2})); break;
    case 2: l.Add(track_op_box(T, 0x70B8, 0, {0, 6}, {24, 26, 2}, {2, 6, 0})); break;
    default: l.Add(track_op_sprite(T, 0x70B9, 0, {6, 6}, {24, 24, 2})); break;
    }
    l.Add(track_op_metal(4, SUPPORT));
    // A turn takes every segment, where a straight piece takes just those under its track.
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    // The two tests overlap on purpose: direction 3 opens on both sides, 0 on side 0 only, 2 on
    // side 1 only, and direction 1 pushes no tunnel.
    if (d == 0 || d == 3)
        l.Add(track_op_tunnel(0, 0));
    if (d == 2 || d == 3)
        l.Add(track_op_tunnel(1, 0));
    l.Add(track_op_general(32));
    return l;
}

// ---- Four-tile turn (track type 43; 42 through it) -----------------------------------------------

constexpr TrackPaintOpList<6> turn_4(int i) { return track_quarter_turn({0x70BA, false, SUPPORT, 0}, i); }

// ---- Animated piece (track type 173) ---------------------------------------------------------------

template <int D>
void paint_rt11_animated(const TileElement*, int32_t, int32_t height, int32_t) {
    const bool y = D & 1;
    // This repeats the flat piece's images, offsets and lengths, but through direct calls: the
    // overlay's frame depends on the current tick, which a constant op list cannot hold. The
    // sprite must be added before the overlay call, which attaches a child to it.
    paint_add_sprite(track_paint_track_colour() | (y ? 0x7097 : 0x7096), height, y ? 6 : 0, y ? 0 : 6, y ? 20 : 32,
                     y ? 32 : 20, 2);
    paint_rt11_animated_overlay(D, height, 2);
}
// Indexed by direction. Each painter has its direction fixed by the template argument and ignores
// the one passed at run time.
constexpr TrackPainter ANIMATED[4] = {paint_rt11_animated<0>, paint_rt11_animated<1>, paint_rt11_animated<2>,
                                      paint_rt11_animated<3>};

// ---- The table -------------------------------------------------------------------------------------

constexpr auto STATION_PAINTERS = track_station_painters<11>();
// Sixteen entries are four directions of four tiles.
constexpr auto TURN_4_PAINTERS = track_list_painters<turn_4, 16>();
constexpr auto TURN_1_PAINTERS = track_list_painters<turn_1, 4>();

// Joined in track type order, 4 to 9. The rows below pair this list with TRACK_SLOPE_TYPES, so the
// order here matters.
constexpr auto SLOPE_SET_PAINTERS =
    track_painters_join(track_table_painters<slope, SLOPE_4>(), track_table_painters<steep, STEEP_5>(),
                        track_table_painters<slope, SLOPE_6>(), track_table_painters<steep, STEEP_7>(),
                        track_table_painters<steep, STEEP_8>(), track_table_painters<slope, SLOPE_9>());
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
constexpr TrackPaintRow RT11_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_4_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_LEFT, TURN_1_PAINTERS),
    track_row(TRACK_TYPE_ANIMATED_113, LEVEL_113),
    track_row(TRACK_TYPE_ANIMATED_173, ANIMATED),
};
// Adds the reverse types to the listed rows, which is how type 42 gets its painters from the row
// of 43.
constexpr auto RT11_TABLE_ROWS = track_rows_with_reverses<RT11_ROWS, STATION_ROWS, SLOPE_SET_ROWS>();

}  // namespace

void paint_rt11_animated_overlay(int32_t direction, int32_t height, int32_t child_z) {
    const bool y = direction & 1;
    // Each frame lasts four ticks and the cycle sixteen: tick 13 gives 13 >> 2 = 3, tick 16 gives
    // 4 & 3 = 0.
    const uint32_t frame = (track_paint_ticks() >> 2) & 3;
    const uint32_t track = track_paint_track_colour();
    const uint32_t overlay =
        track_paint_supports_colour() | frame | ((track & 0x80000000u) ? (track & 0x9F000000u) : 0);
    // The frame is already in the overlay word, so adding the base picks the image: 0x70F2 to
    // 0x70F5 along x, 0x70F6 to 0x70F9 along y. As a child it belongs to the sprite added just
    // before, so the caller must have drawn its track first.
    paint_add_sprite_child(overlay + (y ? 0x70F6 : 0x70F2), height, 0, 0, y ? 20 : 28, y ? 28 : 20, child_z, y ? 6 : 2,
                           y ? 2 : 6, 0);
    // The side overlay uses the same frame from 0x70FA or 0x70FE. It has its own box, 1 thick and
    // 24 high at 28, so it is sorted apart from the track.
    paint_add_sprite_box(overlay + (y ? 0x70FE : 0x70FA), height, 0, 0, y ? 1 : 26, y ? 26 : 1, 24, y ? 28 : 4,
                         y ? 4 : 28, 0);
    paint_wooden_support(uint16_t(height), y ? 1 : 0, track_paint_third_colour(), 0);
    paint_block_segments(PAINT_SEGMENTS_ALL);
    paint_push_tunnel(y, uint16_t(height), 0, 0);
    paint_raise_general_support(uint16_t(height + 32));
}

using Rt11Table = TrackPaintExpansion<RT11_TABLE_ROWS>;
TRACK_PAINT_RIDE_TYPE(11, Rt11Table);
