// Ride type 16: track with a second sprite on every tile (a rail along the far edge of
// one-tile pieces, a slab 27 above the turns and shifts), on metal columns of type 0 (one-tile
// pieces only on every other tile). Two sets of the same pieces: track types 0-17, 38, 39,
// 42, 43 with a lift's images, and 68-86 again with images of their own and no lift; and
// stations under the platform block.
#include "game/paint/tracks/station_platforms.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<7>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr TrackPaintXY O = {0, 0};

// ---- Level track (track types 0 and 68) ------------------------------------------------------------

// The track and its rail (image + 2).
constexpr List level(int d, uint32_t image, TrackPaintVariant lift) {
    // Directions 0 and 2 use the same boxes here, and so do 1 and 3. The two of a pair can differ
    // only in the image and the lift variant the caller passes in.
    List l;
    l.Add(track_op_box(T, image, 0, O, track_axis_lengths(d, 32, 20, 3), track_axis_box(d, 0, 6), lift));
    // The lift variant goes to both sprites, so every block of images must keep the rail 2 after
    // its track. In direction 2 with the lift, 0x4D2F + 8 gives track 0x4D37 and rail 0x4D39. The
    // box is 1 thick and starts at height 27, which keeps it apart from the low track box when
    // sprites are sorted.
    l.Add(track_op_box(T, image + 2, 0, O, track_axis_lengths(d, 32, 1, 27), track_axis_box(d, 0, 27), lift));
    l.Add(track_op_metal_alternate(4, 0));
    l.Add(track_op_block(track_straight_segs(d)));
    l.Add(track_op_tunnel(d & 1, 0));
    // The general support ends 5 above the rail box's own height of 27. The slopes keep the same
    // difference of 5 between m_RailZ and m_General.
    l.Add(track_op_general(32));
    return l;
}
// The lift's images: + 4 in directions 0 and 1, + 8 in 2 and 3.
constexpr List flat(int d) { return level(d, (d & 1) ? 0x4D30 : 0x4D2F, track_lift(d < 2 ? 4 : 8)); }
// With no lift, the image depends on d & 1 alone, which is what lets opposite directions share a
// painter. The lift images of type 0 also depend on d < 2, so that piece needs four painters.
constexpr List flat_68(int d) { return level(d, (d & 1) ? 0x4D40 : 0x4D3F, {}); }

// ---- Stations: the track raised 3 over a plain floor, two columns beside it ------------------------

constexpr TrackStationPiece station(int type, int d) {
    const bool y = d & 1;
    TrackStationPiece p;
    // The box starts at 3 because the floor sprite added next fills heights 0 to 2 over the whole
    // tile.
    p.m_Under.Add(
        track_op_box(T, y ? 0x4D3C : 0x4D3B, 0, O, track_axis_lengths(d, 32, 20, 2), track_axis_box(d, 0, 6, 3)));
    p.m_Under.Add(track_op_sprite(TRACK_COLOUR_3, y ? 0x57C4 : 0x57C3, 0, O, {32, 32, 2}));
    // The columns stand on segments 5 and 8 in directions 0 and 2, and on 6 and 7 in directions 1
    // and 3, so the pair turns with the track.
    p.m_Under.Add(track_op_metal(y ? 6 : 5, 0));
    p.m_Under.Add(track_op_metal(y ? 7 : 8, 0));
    // The floor covers the whole tile, so every segment is taken, not just those under a straight
    // track.
    p.m_Under.Add(track_op_block(PAINT_SEGMENTS_ALL));
    p.m_Under.Add(track_op_tunnel(y, 6));
    p.m_Platform = 5;
    // The track, floor and columns depend only on the axis. The station type and the full
    // direction matter only here.
    p.m_Images = track_station_platform(type, d);
    return p;
}

// ---- Slopes (track types 4-9 and 69-74; 10-15 and 75-80 from the other end) -----------------------

struct Slope {
    uint32_t m_Base;  // the track + d, its rail + d + 4
    // The 48 works because the three slopes with a lift fill 0x4D43 to 0x4D5A without a gap
    // (SLOPE_6, SLOPE_9, SLOPE_4, eight images each) and their lift images follow in the same
    // order from 0x4D73.
    bool m_Lift;      // + 48 with the lift
    // This is the height of the rail's box, not its position: the box starts at 27 on every slope
    // and grows with the climb.
    int m_RailZ;
    // Passed to the metal column as its extension, so the column can reach track that is higher at
    // the middle of the tile than at its base.
    int m_Extension;
    int m_General;
    // Indexed by direction.
    TrackPaintTunnel m_Tunnels[4];
};
// Each entry is side, tunnel type and height offset. The side is d & 1, as on level track.
// Directions 0 and 3 show one end of the slope and 1 and 2 the other, so they share type and
// offset: here -8 at the low end and 8 at the high end.
constexpr TrackPaintTunnel G4[4] = {{0, 1, -8}, {1, 2, 8}, {0, 2, 8}, {1, 1, -8}};
constexpr TrackPaintTunnel G5[4] = {{0, 1, -8}, {1, 2, 56}, {0, 2, 56}, {1, 1, -8}};
// The low end joins level track, so directions 0 and 3 use tunnel type 0 at offset 0, just as the
// level piece does.
constexpr TrackPaintTunnel G6[4] = {{0, 0, 0}, {1, 2, 0}, {0, 2, 0}, {1, 0, 0}};
constexpr TrackPaintTunnel G7[4] = {{0, 1, -8}, {1, 2, 24}, {0, 2, 24}, {1, 1, -8}};
constexpr TrackPaintTunnel G9[4] = {{0, 0, -8}, {1, 12, 8}, {0, 12, 8}, {1, 0, -8}};
// An array member cannot be initialised from another array, so the four tunnels are copied one by
// one. Taking the array by reference makes the compiler reject one that does not have exactly four
// entries.
constexpr Slope slope_of(uint32_t base, bool lift, int rail_z, int extension, int general,
                         const TrackPaintTunnel (&tunnels)[4]) {
    return {base, lift, rail_z, extension, general, {tunnels[0], tunnels[1], tunnels[2], tunnels[3]}};
}
constexpr Slope SLOPE_4 = slope_of(0x4D53, true, 51, 8, 56, G4);
// The lift flag must stay false for SLOPE_5, SLOPE_7 and SLOPE_8, which have no lift images. For
// SLOPE_7, 0x4D5B + 48 is 0x4D8B, already the first image of SLOPE_71.
constexpr Slope SLOPE_5 = slope_of(0x4D6B, false, 99, 32, 104, G5);
constexpr Slope SLOPE_6 = slope_of(0x4D43, true, 43, 3, 48, G6);
constexpr Slope SLOPE_7 = slope_of(0x4D5B, false, 67, 12, 72, G7);
// Same tunnels, rail height and clearance as SLOPE_7. Besides the images, only the column
// extension differs, 20 against 12.
constexpr Slope SLOPE_8 = slope_of(0x4D63, false, 67, 20, 72, G7);
constexpr Slope SLOPE_9 = slope_of(0x4D4B, true, 35, 6, 40, G9);
// SLOPE_69 to SLOPE_74 repeat the numbers of SLOPE_4 to SLOPE_9 in order, apart from image and
// lift, so a change to a box height, extension or clearance usually belongs in both sets.
constexpr Slope SLOPE_69 = slope_of(0x4D9B, false, 51, 8, 56, G4);
constexpr Slope SLOPE_70 = slope_of(0x4DB3, false, 99, 32, 104, G5);
constexpr Slope SLOPE_71 = slope_of(0x4D8B, false, 43, 3, 48, G6);
constexpr Slope SLOPE_72 = slope_of(0x4DA3, false, 67, 12, 72, G7);
constexpr Slope SLOPE_73 = slope_of(0x4DAB, false, 67, 20, 72, G7);
constexpr Slope SLOPE_74 = slope_of(0x4D93, false, 35, 6, 40, G9);

constexpr List slope(const Slope& s, int d) {
    // An empty variant leaves the same image with or without the lift.
    const TrackPaintVariant lift = s.m_Lift ? track_lift(48) : TrackPaintVariant{};
    const uint32_t image = s.m_Base + uint32_t(d);
    List l;
    l.Add(track_op_box(T, image, 0, O, track_axis_lengths(d, 32, 20, 3), track_axis_box(d, 0, 6), lift));
    // Each slope has eight images, four tracks and then four rails, hence the 4. SLOPE_4 in
    // direction 2 draws track 0x4D55 and rail 0x4D59.
    l.Add(track_op_box(T, image + 4, 0, O, track_axis_lengths(d, 32, 1, s.m_RailZ), track_axis_box(d, 0, 27), lift));
    l.Add(track_op_metal_alternate(4, 0, 0, s.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, s.m_Tunnels[d]);
    l.Add(track_op_general(s.m_General));
    return l;
}

// ---- Multi-tile pieces: the track, its slab 27 above, a column, the segments, a tunnel ------------

struct Tile {
    bool m_Track;     // false: the general support alone
    uint8_t m_Image;  // from the piece's first image
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    int8_t m_Column;  // segment, -1 none
    int8_t m_Extension;
    uint16_t m_Segments;
    int8_t m_Tunnel;  // side, -1 none
};

// The track at `offset`, the slab `slab` images on at the same place.
constexpr List tile(const Tile& t, uint32_t first, int slab, TrackPaintXY offset, int16_t slab_ly = 0) {
    List l;
    // A tile without a track still gets its general support below, but takes no segments, column
    // or tunnel.
    if (t.m_Track) {
        const uint32_t image = first + t.m_Image;
        l.Add(track_op_box(T, image, 0, offset, t.m_Length, t.m_Box));
        // The slab images follow all the track images of the block, so `slab` must equal the
        // number of track images there. In type 17 the last track image is 0x4DEB + 19 = 0x4DFE
        // and its slab 0x4E12, right before type 82's first image at 0x4E13. A slab_ly of 0 means
        // the slab is as long in y as the track.
        l.Add(track_op_box(T, image + uint32_t(slab), 0, offset,
                           {t.m_Length.m_X, slab_ly != 0 ? slab_ly : t.m_Length.m_Y, 1},
                           {t.m_Box.m_X, t.m_Box.m_Y, 27}));
        // Segment 0 and tunnel side 0 are real values, so absence is -1 and the tests are for 0
        // and above.
        if (t.m_Column >= 0)
            l.Add(track_op_metal(t.m_Column, 0, 0, t.m_Extension));
        l.Add(track_op_block(t.m_Segments));
        if (t.m_Tunnel >= 0)
            l.Add(track_op_tunnel(t.m_Tunnel, 0));
    }
    l.Add(track_op_general(32));
    return l;
}

constexpr Tile NONE = {false, 0, {}, {}, -1, 0, 0, -1};
// The track box is 3 high and starts at height 0 on every multi-tile piece. The casts are needed
// because braces do not accept an int that may not fit the narrower fields.
constexpr Tile at(int image, int lx, int ly, int bx, int by, int column, int extension, uint16_t segments,
                  int tunnel = -1) {
    return {true,     uint8_t(image), {int16_t(lx), int16_t(ly), 3}, {bx, by, 0}, int8_t(column), int8_t(extension),
            segments, int8_t(tunnel)};
}

// Seven-tile turn (track types 17 and 82; 16 and 81 through them).
constexpr Tile TURN_LARGE[4][7] = {
    {at(0, 32, 20, 0, 6, 4, 0, track_segs(2, 4, 6, 7), 0), NONE,
     at(1, 32, 16, 0, 16, -1, 0, track_segs(2, 3, 4, 6, 7, 8)), at(2, 16, 16, 0, 0, -1, 0, track_segs(0, 4, 5, 6)),
     NONE, at(3, 16, 32, 16, 0, -1, 0, track_segs(1, 3, 4, 5, 7, 8)),
     at(4, 20, 32, 6, 0, 4, 0, track_segs(1, 4, 5, 8), 1)},
    {at(5, 20, 32, 6, 0, 4, 0, track_segs(3, 4, 5, 8)), NONE, at(6, 16, 34, 16, 0, -1, 0, track_segs(1, 3, 4, 5, 7, 8)),
     at(7, 16, 16, 0, 16, -1, 0, track_segs(2, 4, 6, 8)), NONE,
     at(8, 32, 16, 0, 0, -1, 0, track_segs(0, 1, 4, 5, 6, 7)), at(9, 32, 20, 0, 6, 4, 0, track_segs(0, 4, 6, 7), 0)},
    {at(10, 32, 20, 0, 6, 4, 0, track_segs(1, 4, 6, 7)), NONE,
     at(11, 32, 16, 0, 0, -1, 0, track_segs(0, 1, 4, 5, 6, 7)), at(12, 16, 16, 16, 16, -1, 0, track_segs(3, 4, 7, 8)),
     NONE, at(13, 16, 32, 0, 0, -1, 0, track_segs(0, 2, 4, 5, 6, 8)),
     at(14, 20, 32, 6, 0, 4, 0, track_segs(2, 4, 5, 8))},
    {at(15, 20, 32, 6, 0, 4, 0, track_segs(0, 4, 5, 8), 1), NONE,
     at(16, 16, 32, 0, 0, -1, 0, track_segs(0, 2, 4, 5, 6, 8)), at(17, 16, 16, 16, 0, -1, 0, track_segs(1, 4, 5, 7)),
     NONE, at(18, 32, 16, 0, 16, -1, 0, track_segs(2, 3, 4, 6, 7, 8)),
     at(19, 32, 20, 0, 6, 4, 0, track_segs(3, 4, 6, 7))},
};
// The first set's sprites stand at their box's place, but 2 in from the ends' 6.
constexpr TrackPaintXY turn_large_offset(const Tile& t, int s) {
    // Middle tiles move the sprite to the corner of their box. In direction 0, tile 2 has its box
    // at (0, 16), so its sprite is drawn at (0, 16) too.
    if (s != 0 && s != 6)
        return {int16_t(t.m_Box.m_X), int16_t(t.m_Box.m_Y)};
    // Only a coordinate of 6 is changed: an end tile with its box at (0, 6) gets offset (0, 2),
    // while the box itself stays at 6.
    return {int16_t(t.m_Box.m_X == 6 ? 2 : t.m_Box.m_X), int16_t(t.m_Box.m_Y == 6 ? 2 : t.m_Box.m_Y)};
}
// The slab of the first tile reaches 30 across.
constexpr int16_t turn_large_slab(int i) { return i == 0 ? 30 : 0; }
// The index is direction * 7 + tile. For i = 9 that is direction 1, tile 2, with track 0x4DEB + 6
// = 0x4DF1 and slab 0x4E05. The slab width is asked for with the whole index, so 30 applies to
// tile 0 of direction 0 alone and not to tiles 7, 14 or 21.
constexpr List turn_large_17(int i) {
    const Tile& t = TURN_LARGE[i / 7][i % 7];
    return tile(t, 0x4DEB, 20, turn_large_offset(t, i % 7), turn_large_slab(i));
}
// Shares boxes, columns and segments with type 17 but draws at the tile's origin, so the two sets
// of images are not interchangeable by number alone.
constexpr List turn_large_82(int i) { return tile(TURN_LARGE[i / 7][i % 7], 0x4E13, 20, O, turn_large_slab(i)); }

// Sideways shifts (track types 38, 39 and 83, 84), directions 0 and 1; 2 and 3 are them
// reversed.
constexpr Tile S_CURVE[2][8] = {
    {at(0, 32, 27, 0, 2, 4, 0, track_segs(0, 4, 6, 7), 0), at(1, 32, 26, 0, 0, 5, 0, track_segs(0, 1, 4, 5, 6, 7)),
     at(2, 32, 26, 0, 6, -1, 0, track_segs(2, 3, 4, 6, 7, 8)), at(3, 32, 27, 0, 2, 4, 0, track_segs(3, 4, 6, 7)),
     at(4, 27, 32, 2, 0, 4, 0, track_segs(2, 4, 5, 8)), at(5, 26, 32, 0, 0, 6, 1, track_segs(0, 2, 4, 5, 6, 8)),
     at(6, 26, 32, 6, 0, -1, 0, track_segs(1, 3, 4, 5, 7, 8)), at(7, 27, 32, 2, 0, 4, 0, track_segs(1, 4, 5, 8), 1)},
    {at(8, 32, 27, 0, 2, 4, 0, track_segs(2, 4, 6, 7), 0), at(9, 32, 26, 0, 6, 8, 0, track_segs(2, 3, 4, 6, 7, 8)),
     at(10, 32, 26, 0, 0, -1, 0, track_segs(0, 1, 4, 5, 6, 7)), at(11, 32, 27, 0, 2, 4, 0, track_segs(1, 4, 6, 7)),
     at(12, 27, 32, 2, 0, 4, 0, track_segs(3, 4, 5, 8)), at(13, 26, 32, 6, 0, 7, 0, track_segs(1, 3, 4, 5, 7, 8)),
     at(14, 26, 32, 0, 0, -1, 0, track_segs(0, 2, 4, 5, 6, 8)), at(15, 27, 32, 2, 0, 4, 0, track_segs(0, 4, 5, 8), 1)},
};
// The index runs through direction 0's four tiles and then direction 1's. Types 38 and 39 share
// one block, track images 0 to 7 for the first and 8 to 15 for the second, which is why the slab
// is 16 on and not 8. For i = 5 the images are 0x4E40 and 0x4E50.
constexpr List s_curve_38(int i) { return tile(S_CURVE[0][i], 0x4E3B, 16, O); }
constexpr List s_curve_39(int i) { return tile(S_CURVE[1][i], 0x4E3B, 16, O); }
constexpr List s_curve_83(int i) { return tile(S_CURVE[0][i], 0x4E5B, 16, O); }
constexpr List s_curve_84(int i) { return tile(S_CURVE[1][i], 0x4E5B, 16, O); }

// Four-tile turn (track types 43 and 86; 42 and 85 through them).
constexpr Tile TURN_SMALL[4][4] = {
    {at(0, 32, 20, 0, 6, 4, 0, track_segs(2, 4, 6, 7), 0), NONE, at(1, 16, 16, 16, 16, -1, 0, track_segs(3, 4, 7, 8)),
     at(2, 20, 32, 6, 0, 4, 0, track_segs(1, 4, 5, 8), 1)},
    {at(3, 20, 32, 6, 0, 4, 0, track_segs(3, 4, 5, 8)), NONE, at(4, 16, 16, 16, 0, -1, 0, track_segs(1, 4, 5, 7)),
     at(5, 32, 20, 0, 6, 4, 0, track_segs(0, 4, 6, 7), 0)},
    {at(6, 32, 20, 0, 6, 4, 0, track_segs(1, 4, 6, 7)), NONE, at(7, 16, 16, 0, 0, -1, 0, track_segs(0, 4, 5, 6)),
     at(8, 20, 32, 6, 0, 4, 0, track_segs(2, 4, 5, 8))},
    {at(9, 20, 32, 6, 0, 4, 0, track_segs(0, 4, 5, 8), 1), NONE, at(10, 16, 16, 0, 16, -1, 0, track_segs(2, 4, 6, 8)),
     at(11, 32, 20, 0, 6, 4, 0, track_segs(3, 4, 6, 7))},
};
// The index is direction * 4 + tile, and each direction has three drawn tiles. For i = 11,
// direction 2 and tile 3, the track is 0x4DBB + 8 = 0x4DC3 and the slab 0x4DCF.
constexpr List turn_small_43(int i) { return tile(TURN_SMALL[i / 4][i % 4], 0x4DBB, 12, O); }
constexpr List turn_small_86(int i) { return tile(TURN_SMALL[i / 4][i % 4], 0x4DD3, 12, O); }

// ---- The table -------------------------------------------------------------------------------------

constexpr auto FLAT = track_list_painters<flat, 4>();
// Directions 0 and 2 share one painter, 1 and 3 another.
constexpr auto FLAT_68 = track_axis_painters<flat_68>();
constexpr auto STATION_PAINTERS = track_station_piece_painters<station>();
constexpr auto SLOPE_69_PAINTERS = track_table_painters<slope, SLOPE_69>();
constexpr auto SLOPE_70_PAINTERS = track_table_painters<slope, SLOPE_70>();
constexpr auto SLOPE_71_PAINTERS = track_table_painters<slope, SLOPE_71>();
constexpr auto SLOPE_72_PAINTERS = track_table_painters<slope, SLOPE_72>();
constexpr auto SLOPE_73_PAINTERS = track_table_painters<slope, SLOPE_73>();
constexpr auto SLOPE_74_PAINTERS = track_table_painters<slope, SLOPE_74>();
// The count is 4 directions of 7 tiles and must agree with the division by 7 in turn_large_17.
constexpr auto TURN_LARGE_17 = track_list_painters<turn_large_17, 28>();
constexpr auto TURN_LARGE_82 = track_list_painters<turn_large_82, 28>();
// Only 8 painters, two directions of four tiles. Such arrays go through track_row_both_ends below,
// which supplies the other two directions.
constexpr auto S_CURVE_38 = track_list_painters<s_curve_38, 8>();
constexpr auto S_CURVE_39 = track_list_painters<s_curve_39, 8>();
constexpr auto S_CURVE_83 = track_list_painters<s_curve_83, 8>();
constexpr auto S_CURVE_84 = track_list_painters<s_curve_84, 8>();
constexpr auto TURN_SMALL_43 = track_list_painters<turn_small_43, 16>();
constexpr auto TURN_SMALL_86 = track_list_painters<turn_small_86, 16>();

// Kept in track type order, 4 to 9. The painters carry no type of their own, so their pairing with
// TRACK_SLOPE_TYPES rests on position.
constexpr auto SLOPE_SET_PAINTERS =
    track_tables_painters<slope, 4, SLOPE_4, SLOPE_5, SLOPE_6, SLOPE_7, SLOPE_8, SLOPE_9>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
// The lift slopes and the stations are absent here because they come from the two row families
// above. The slopes of the second set are listed one by one instead.
constexpr TrackPaintRow RT16_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_LARGE_17),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, S_CURVE_38),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, S_CURVE_39),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_SMALL_43),
    track_row(TRACK_TYPE_ALT_FLAT, FLAT_68),
    track_row(TRACK_TYPE_ALT_GENTLE_UP, SLOPE_69_PAINTERS),
    track_row(TRACK_TYPE_ALT_STEEP_UP, SLOPE_70_PAINTERS),
    track_row(TRACK_TYPE_ALT_FLAT_TO_GENTLE_UP, SLOPE_71_PAINTERS),
    track_row(TRACK_TYPE_ALT_GENTLE_TO_STEEP_UP, SLOPE_72_PAINTERS),
    track_row(TRACK_TYPE_ALT_STEEP_TO_GENTLE_UP, SLOPE_73_PAINTERS),
    track_row(TRACK_TYPE_ALT_GENTLE_UP_TO_FLAT, SLOPE_74_PAINTERS),
    track_row(TRACK_TYPE_ALT_TURN_LARGE_RIGHT, TURN_LARGE_82),
    track_row_both_ends(TRACK_TYPE_ALT_S_BEND_LEFT, S_CURVE_83),
    track_row_both_ends(TRACK_TYPE_ALT_S_BEND_RIGHT, S_CURVE_84),
    track_row(TRACK_TYPE_ALT_TURN_SMALL_RIGHT, TURN_SMALL_86),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(16, RT16_ROWS, STATION_ROWS, SLOPE_SET_ROWS);
