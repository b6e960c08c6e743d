// Ride type 66: a track sprite over its strip and a one-unit side sprite on every tile, on
// wooden columns (type 6 along x, 7 along y) whose slope pieces hang on the track sprite.
#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<10>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr TrackPaintXY O = {0, 0};

constexpr int wooden_type(int d) { return (d & 1) ? 7 : 6; }
constexpr TrackPaintXYZ track_lengths(int d) { return track_axis_lengths(d, 32, 20, 3); }
constexpr TrackPaintBox track_box(int d) { return track_axis_box(d, 0, 6); }
constexpr TrackPaintXYZ edge_lengths(int d, int l) { return track_axis_lengths(d, 32, 1, l); }
// The track box covers 6 to 26 across the tile and this one-unit box starts at 27, so the two
// never overlap and the side sprite sorts apart from the track.
constexpr TrackPaintBox edge_box(int d) { return track_axis_box(d, 0, 27); }

// ---- One-tile pieces (track types 0 and 4-9; 10-15 through them) ------------------------------------

struct Piece {
    // Indexed by direction. The side image is found from the same entry, so SLOPE_6 in direction 2
    // draws 0x5363 for the track and 0x5363 + 4 = 0x5367 for the side.
    uint32_t m_Images[4];
    int m_Lift[4];  // added to both images with the lift
    int m_Side;     // the side image: image + this
    // In each piece below this is m_General minus 5 (27 and 32, 43 and 48, 99 and 104), so change
    // the two together.
    int m_Edge;     // the side box's height
    // The slopes take consecutive blocks of four in image order: SLOPE_6 uses 1 to 4, SLOPE_9 uses
    // 5 to 8, and so on up to SLOPE_5 with 21 to 24.
    int m_Special;  // direction 0's special piece (+ d); 0 none
    TrackPaintTunnel m_Tunnels[4];
    int m_General;
    bool m_Anchor;  // directions 1 and 2 hang the column's piece on the track sprite
};
// Track images repeat by axis, so only two exist and the sides follow 2 later. The lift pictures
// do differ between opposite directions, hence 60 for directions 0 and 1 but 64 for 2 and 3.
constexpr Piece FLAT = {{0x5355, 0x5356, 0x5355, 0x5356},
                        {60, 60, 64, 64},
                        2,
                        27,
                        0,
                        {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}},
                        32,
                        false};
// Each slope owns eight images, four track sprites and then four sides, which is why m_Side is 4.
// The next block starts at 0x5369.
constexpr Piece SLOPE_6 = {{0x5361, 0x5362, 0x5363, 0x5364},
                           {56, 56, 56, 56},
                           4,
                           43,
                           1,
                           {{0, 0, 0}, {1, 2, 0}, {0, 2, 0}, {1, 0, 0}},
                           48,
                           true};
constexpr Piece SLOPE_9 = {{0x5369, 0x536A, 0x536B, 0x536C},
                           {56, 56, 56, 56},
                           4,
                           35,
                           5,
                           {{0, 0, -8}, {1, 12, 8}, {0, 12, 8}, {1, 0, -8}},
                           40,
                           true};
// Directions 0 and 3 hold the tunnel of the low end, at -8, and directions 1 and 2 that of the
// high end, at +8. The steeper pieces keep the -8 and raise only the high end, to 24 or 56.
constexpr Piece SLOPE_4 = {{0x5371, 0x5372, 0x5373, 0x5374},
                           {56, 56, 56, 56},
                           4,
                           51,
                           9,
                           {{0, 1, -8}, {1, 2, 8}, {0, 2, 8}, {1, 1, -8}},
                           56,
                           true};
constexpr Piece SLOPE_7 = {{0x5379, 0x537A, 0x537B, 0x537C},
                           {56, 56, 56, 56},
                           4,
                           67,
                           13,
                           {{0, 1, -8}, {1, 2, 24}, {0, 2, 24}, {1, 1, -8}},
                           72,
                           true};
// Differs from SLOPE_7 only in its images and its column specials.
constexpr Piece SLOPE_8 = {{0x5381, 0x5382, 0x5383, 0x5384},
                           {56, 56, 56, 56},
                           4,
                           67,
                           17,
                           {{0, 1, -8}, {1, 2, 24}, {0, 2, 24}, {1, 1, -8}},
                           72,
                           true};
constexpr Piece SLOPE_5 = {{0x5389, 0x538A, 0x538B, 0x538C},
                           {56, 56, 56, 56},
                           4,
                           99,
                           21,
                           {{0, 1, -8}, {1, 2, 56}, {0, 2, 56}, {1, 1, -8}},
                           104,
                           true};

constexpr List piece(const Piece& p, int d) {
    List l;
    l.Add(track_op_box(T, p.m_Images[d], 0, O, track_lengths(d), track_box(d), track_lift(p.m_Lift[d])));
    // The anchor goes in between the track sprite and the side sprite, so that the column's slope
    // piece hangs on the track and not on the side.
    if (p.m_Anchor && (d == 1 || d == 2))
        l.Add(track_op_anchor());
    l.Add(track_op_box(T, p.m_Images[d] + uint32_t(p.m_Side), 0, O, edge_lengths(d, p.m_Edge), edge_box(d),
                       track_lift(p.m_Lift[d])));
    // Zero has to stay zero here: adding d to it would make a flat tile in direction 2 ask for
    // special 2, which is SLOPE_6's piece for direction 1.
    l.Add(track_op_wooden(wooden_type(d), p.m_Special ? p.m_Special + d : 0));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    track_add_tunnel(l, p.m_Tunnels[d]);
    l.Add(track_op_general(p.m_General));
    return l;
}

// ---- Six-tile pieces (track types 199 and 200) -----------------------------------------------------

// Painter (d, s) of tiles 0-2; tiles 3-5 of direction d are tiles 2-0 of direction d + 2.
template <uint32_t BASE>
constexpr List long_piece(int i) {
    // The index runs from 0 to 11, three tiles for each direction; 7 is direction 2, tile 1.
    const int d = i / 3;
    const int s = i % 3;
    List l;
    // Twelve track images come first and their twelve sides after them. Index 7 of type 199 draws
    // 0x53D0 and then 0x53DC, and the 24 images end right before type 200's base, 0x53E1.
    l.Add(track_op_box(T, BASE + uint32_t(3 * d + s), 0, O, track_lengths(d), track_box(d)));
    l.Add(track_op_box(T, BASE + uint32_t(12 + 3 * d + s), 0, O, edge_lengths(d, 27), edge_box(d)));
    l.Add(track_op_wooden(wooden_type(d)));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    // Only the outer tile has a tunnel. It also serves as tile 5 of the opposite direction, where
    // d & 1 is the same, so both ends of the piece get one on the right axis.
    if (s == 0)
        l.Add(track_op_tunnel(d & 1, 0));
    l.Add(track_op_general(32));
    return l;
}
constexpr auto LONG_199 = track_list_painters<long_piece<0x53C9>, 12>();
constexpr auto LONG_200 = track_list_painters<long_piece<0x53E1>, 12>();

// The six tiles of each direction from the twelve painters.
constexpr std::array<TrackPainter, 24> six_tiles(const std::array<TrackPainter, 12>& p) {
    std::array<TrackPainter, 24> out{};
    // The second half walks the opposite direction's tiles backwards: direction 1, tile 4 takes
    // p[3 * 3 + 1] = p[10], which is direction 3, tile 1. The mask wraps directions 2 and 3 round
    // to 0 and 1.
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 6; ++s)
            out[size_t(6 * d + s)] = s < 3 ? p[size_t(3 * d + s)] : p[size_t(3 * ((d + 2) & 3) + 5 - s)];
    return out;
}
constexpr auto TILES_199 = six_tiles(LONG_199);
constexpr auto TILES_200 = six_tiles(LONG_200);

// ---- Four-tile pieces (track type 197; 198 through it) ---------------------------------------------

constexpr List hump(int i) {
    const int d = i / 4;
    const int s = i % 4;
    // The opposite direction, used where the piece doubles back and shows a slope image from the
    // other side.
    const uint32_t e = uint32_t((d + 2) & 3);
    const uint32_t u = uint32_t(d);
    const bool anchor = d == 1 || d == 2;
    List l;
    switch (s) {
    case 0:
        l.Add(track_op_box(T, 0x5361 + u, 0, O, track_lengths(d), track_box(d)));
        if (anchor)
            l.Add(track_op_anchor());
        // Same side image as SLOPE_6, but in a thin flat box 23 up and as wide as the track, not
        // in the upright slab at the edge.
        l.Add(track_op_box(T, 0x5365 + u, 0, O, (d & 1) ? TrackPaintXYZ{20, 32, 1} : TrackPaintXYZ{32, 20, 1},
                           (d & 1) ? TrackPaintBox{6, 0, 23} : TrackPaintBox{0, 6, 23}));
        l.Add(track_op_wooden(wooden_type(d), 1 + d));
        l.Add(track_op_block(PAINT_SEGMENTS_ALL));
        l.Add(track_op_tunnel(d & 1, anchor ? 2 : 0));
        l.Add(track_op_general(48));
        break;
    case 1:
        // This tile stacks two slopes: SLOPE_9's images raised by 8, and over them SLOPE_6's
        // images of the opposite direction raised by 16. In direction 1 those are 0x536A and
        // 0x5364.
        l.Add(track_op_box(T, 0x5369 + u, 8, O, track_lengths(d), track_box(d)));
        if (anchor)
            l.Add(track_op_anchor());
        // A child belongs to the sprite added before it, so this has to stay ahead of the side
        // box, whose own child follows in the same way.
        l.Add(track_op_child(T, 0x5361 + e, 16, O, track_lengths(d), track_box(d)));
        l.Add(track_op_box(T, 0x536D + u, 8, O, edge_lengths(d, 35), edge_box(d)));
        l.Add(track_op_child(T, 0x5365 + e, 16, O, edge_lengths(d, 35), edge_box(d)));
        // SLOPE_9's column specials, raised by the same 8 as the lower track sprite.
        l.Add(track_op_wooden(wooden_type(d), 5 + d, 8));
        l.Add(track_op_block(PAINT_SEGMENTS_ALL));
        l.Add(track_op_general(48));
        break;
    // Reached by tiles 2 and 3, but what it builds for tile 3 is a filler that hump_tiles()
    // replaces.
    default:
        l.Add(track_op_box(T, 0x5359 + u, 0, O, track_lengths(d), track_box(d)));
        l.Add(track_op_box(T, 0x535D + u, 0, O, edge_lengths(d, 27), edge_box(d)));
        l.Add(track_op_wooden(wooden_type(d)));
        l.Add(track_op_block(PAINT_SEGMENTS_ALL));
        l.Add(track_op_general(32));
        break;
    }
    return l;
}
constexpr auto HUMP_TILES_0_2 = track_list_painters<hump, 16>();

// The last tile sits 8 below the piece and pushes its tunnel from there.
constexpr List hump_end_sprites(int d) {
    const uint32_t e = uint32_t((d + 2) & 3);
    List l;
    // SLOPE_9's images of the opposite direction, since the track leaves the way it came. The box
    // starts 1 up, and the list asks for no column.
    l.Add(track_op_box(T, 0x5369 + e, -8, O, track_lengths(d),
                       (d & 1) ? TrackPaintBox{6, 0, 1} : TrackPaintBox{0, 6, 1}));
    l.Add(track_op_box(T, 0x536D + e, -8, O, edge_lengths(d, 35), edge_box(d)));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    return l;
}
template <int D>
constexpr List HUMP_END_SPRITES = hump_end_sprites(D);

template <int D>
void paint_rt66_hump_end(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    // The list holds only sprites and segments; the tunnel and the general support follow by hand.
    track_paint_run(HUMP_END_SPRITES<D>, HUMP_END_SPRITES<D>.size(), element, direction, height, sequence);
    // At height 96 the tunnel goes in at 88, level with the lowered sprites, while the general
    // support below still counts from the piece's own height and rises to 128.
    paint_push_tunnel(D & 1, uint16_t(height - 8), 0, (D == 1 || D == 2) ? -8 : 8);
    paint_raise_general_support(uint16_t(height + 32));
}

constexpr std::array<TrackPainter, 16> hump_tiles() {
    std::array<TrackPainter, 16> out = HUMP_TILES_0_2;
    const TrackPainter ends[4] = {paint_rt66_hump_end<0>, paint_rt66_hump_end<1>, paint_rt66_hump_end<2>,
                                  paint_rt66_hump_end<3>};
    // Overwrites entries 3, 7, 11 and 15, the last tile of each direction; the others keep their
    // list painters.
    for (int d = 0; d < 4; ++d)
        out[size_t(4 * d + 3)] = ends[d];
    return out;
}
constexpr auto HUMP = hump_tiles();

// ---- The table -------------------------------------------------------------------------------------

constexpr auto STATION_1 = track_station_painters<66, 1>();
constexpr auto STATION_2 = track_station_painters<66, 2>();
constexpr auto STATION_3 = track_station_painters<66, 3>();
constexpr auto FLAT_PAINTERS = track_table_painters<piece, FLAT>();

// The pieces are listed by track type, 4 to 9, and not in the order of their images or
// definitions. The rows pair them with TRACK_SLOPE_TYPES, so the order matters.
constexpr auto SLOPE_SET_PAINTERS =
    track_tables_painters<piece, 4, SLOPE_4, SLOPE_5, SLOPE_6, SLOPE_7, SLOPE_8, SLOPE_9>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr TrackPaintRow RT66_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT_PAINTERS),        track_row(TRACK_TYPE_STATION_FRONT, STATION_1),
    track_row(TRACK_TYPE_STATION_BACK, STATION_2),    track_row(TRACK_TYPE_STATION_MIDDLE, STATION_3),
    track_row(TRACK_TYPE_TURN_BACK_UP, HUMP),         track_row(TRACK_TYPE_ROLL_FULL_LEFT, TILES_199),
    track_row(TRACK_TYPE_ROLL_FULL_RIGHT, TILES_200),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(66, RT66_ROWS, SLOPE_SET_ROWS);
