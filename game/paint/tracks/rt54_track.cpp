// Ride type 54: level track, slopes and steep slopes, banked pieces that hang the next
// wooden column's piece, one-tile and four-tile turns, four-tile sloped turns, a block
// brake and the shared stations, on metal columns of type 0 at the tile centre.
#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_quarter_turn.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<8>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr TrackPaintXY O = {0, 0};
constexpr int SUPPORT = 0;

// The track's box is 20 wide and starts 6 in, so it covers 6 to 26 and leaves 6 free on either
// side of the tile.
constexpr TrackPaintXYZ track_lengths(int d) { return track_axis_lengths(d, 32, 20, 4); }
constexpr TrackPaintBox track_box(int d) { return track_axis_box(d, 0, 6); }
// A wall 1 thick at 27 across the track, as tall as the caller asks; slope uses it for the tall
// sprites of directions 1 and 2.
constexpr TrackPaintXYZ thin_lengths(int d, int l) { return track_axis_lengths(d, 32, 1, l); }
constexpr TrackPaintBox thin_box(int d) { return track_axis_box(d, 0, 27); }

// ---- Level pieces (track types 0, 99, 100, 216) ----------------------------------------------------

struct Level {
    // One entry per direction, even where two directions share an image, because the variant
    // beside it may differ.
    uint32_t m_Images[4];
    TrackPaintVariant m_Variants[4];
    int m_Extension;
};
// Directions 0 and 2 share their plain image but not the lift's: 0x4227 becomes 0x4231 with step
// 10 and 0x4233 with step 12. The lift's four images are thus 0x4231 to 0x4234.
constexpr Level FLAT = {
    {0x4227, 0x4228, 0x4227, 0x4228}, {track_lift(10), track_lift(10), track_lift(12), track_lift(12)}, 0xFFFF};
constexpr Level LEVEL_99 = {{0x4229, 0x422A, 0x4229, 0x422A}, {}, 0};
constexpr Level LEVEL_100 = {{0x422F, 0x4230, 0x422F, 0x4230}, {}, 0};
// A closed brake shows the image 2 further on: 0x422B becomes 0x422D, and 0x422C becomes 0x422E.
constexpr Level BRAKE = {{0x422B, 0x422C, 0x422B, 0x422C},
                         {track_block_closed(2), track_block_closed(2), track_block_closed(2), track_block_closed(2)},
                         0};

// Shared by the four level pieces, which differ only in images, variants and column extension. The
// tunnel's side follows the axis, so directions 0 and 2 open the same side.
constexpr List level(const Level& p, int d) {
    List l;
    l.Add(track_op_box(T, p.m_Images[d], 0, O, track_lengths(d), track_box(d), p.m_Variants[d]));
    l.Add(track_op_metal_alternate(4, SUPPORT, 0, p.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    l.Add(track_op_tunnel(d & 1, 0));
    l.Add(track_op_general(32));
    return l;
}
// These wrappers bind a table, because track_axis_painters takes a builder that needs only the
// direction.
constexpr List level_99(int d) { return level(LEVEL_99, d); }
constexpr List level_100(int d) { return level(LEVEL_100, d); }
constexpr List brake(int d) { return level(BRAKE, d); }

// ---- Slopes (track types 4-9; 10-15 through them) --------------------------------------------------

struct Slope {
    uint32_t m_Images[4];
    int m_Second;  // directions 1 and 2: a second, tall sprite (image + 3) of this height; 0 none
    int m_Thin;    // directions 1 and 2: the one sprite in a thin box of this height; 0 none
    // Passed on to the column as given. In the steepest slope, directions 1 and 2 hold 0x0020 and
    // the other two its bitwise complement, 0xFFDF; keep each entry in the form it has.
    int m_Extensions[4];
    // Directions 0 and 3 give the slope's low end, 1 and 2 its high end; the side is always the
    // direction's lowest bit.
    TrackPaintTunnel m_Tunnels[4];
    // Height to which the tile raises the general support. The tall sprites stay 5 below it: 67
    // under 72 and 99 under 104.
    int m_General;
};
constexpr Slope SLOPE_6 = {{0x4235, 0x4236, 0x4237, 0x4238},
                           0,
                           0,
                           {0xFFFC, 0xFFFC, 0xFFFC, 0xFFFC},
                           {{0, 0, 0}, {1, 2, 0}, {0, 2, 0}, {1, 0, 0}},
                           48};
constexpr Slope SLOPE_9 = {{0x4239, 0x423A, 0x423B, 0x423C},
                           0,
                           0,
                           {0xFFF9, 0xFFF9, 0xFFF9, 0xFFF9},
                           {{0, 0, -8}, {1, 12, 8}, {0, 12, 8}, {1, 0, -8}},
                           40};
constexpr Slope SLOPE_4 = {{0x423D, 0x423E, 0x423F, 0x4240},
                           0,
                           0,
                           {0xFFF7, 0xFFF7, 0xFFF7, 0xFFF7},
                           {{0, 1, -8}, {1, 2, 8}, {0, 2, 8}, {1, 1, -8}},
                           56};
// The images leave a gap for the second sprites: directions 1 and 2 add 3 to 0x4242 and 0x4243,
// giving 0x4245 and 0x4246, just before the next slope's 0x4247.
constexpr Slope SLOPE_7 = {{0x4241, 0x4242, 0x4243, 0x4244},
                           67,
                           0,
                           {0xFFF3, 0xFFF3, 0xFFF3, 0xFFF3},
                           {{0, 1, -8}, {1, 2, 24}, {0, 2, 24}, {1, 1, -8}},
                           72};
constexpr Slope SLOPE_8 = {{0x4247, 0x4248, 0x4249, 0x424A},
                           67,
                           0,
                           {0xFFEB, 0xFFEB, 0xFFEB, 0xFFEB},
                           {{0, 1, -8}, {1, 2, 24}, {0, 2, 24}, {1, 1, -8}},
                           72};
constexpr Slope SLOPE_5 = {{0x424D, 0x424E, 0x424F, 0x4250},
                           0,
                           99,
                           {0xFFDF, 0x0020, 0x0020, 0xFFDF},
                           {{0, 1, -8}, {1, 2, 56}, {0, 2, 56}, {1, 1, -8}},
                           104};

// One lift step of 28 serves all six slopes because their plain images fill exactly 28 numbers,
// 0x4235 to 0x4250, and the lift's copies follow in the same order from 0x4251 to 0x426C. An image
// added to the block would move that step.
constexpr List slope(const Slope& p, int d) {
    const bool side = d == 1 || d == 2;
    List l;
    // The thin box replaces the flat one here, while the second sprite below comes in addition to
    // it. No table sets both.
    if (side && p.m_Thin != 0)
        l.Add(track_op_box(T, p.m_Images[d], 0, O, thin_lengths(d, p.m_Thin), thin_box(d), track_lift(28)));
    else
        l.Add(track_op_box(T, p.m_Images[d], 0, O, track_lengths(d), track_box(d), track_lift(28)));
    if (side && p.m_Second != 0)
        l.Add(track_op_box(T, p.m_Images[d] + 3, 0, O, thin_lengths(d, p.m_Second), thin_box(d), track_lift(28)));
    l.Add(track_op_metal_alternate(4, SUPPORT, 0, p.m_Extensions[d]));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, p.m_Tunnels[d]);
    l.Add(track_op_general(p.m_General));
    return l;
}

// ---- Banked pieces (track types 62, 63; 64, 65 through them) ---------------------------------------

struct Banked {
    uint32_t m_Images[4];
    // Indexed by direction - 1, as the other two directions have no second sprite.
    uint32_t m_Second[2];  // directions 1 and 2
    int m_Extensions[4];
    TrackPaintTunnel m_Tunnels[4];
    int m_General;
};
constexpr Banked BANKED_62 = {{0x426D, 0x426E, 0x426F, 0x4270},
                              {0x4271, 0x4272},
                              {0xFFFB, 0xFFFB, 0xFFFB, 0xFFFB},
                              {{0, 0, 0}, {1, 2, 24}, {0, 2, 24}, {1, 0, 0}},
                              64};
// Its six images follow those of the piece before, so the two pieces fill 12 numbers, 0x426D to
// 0x4278. That is the lift step used in banked: 0x426D becomes 0x4279.
constexpr Banked BANKED_63 = {{0x4273, 0x4274, 0x4275, 0x4276},
                              {0x4277, 0x4278},
                              {0xFFEF, 0x0010, 0x0010, 0xFFEF},
                              {{0, 1, -8}, {1, 0, 24}, {0, 0, 24}, {1, 1, -8}},
                              72};

// The support anchor they set stays for the next wooden column of the tile.
constexpr List banked(const Banked& p, int d) {
    // Directions 1 and 2 make the longest lists in this table: two sprites, the anchor, column,
    // tunnel, segments and general support are seven operations in a list of 8.
    List l;
    switch (d) {
    // Directions 0 and 3 draw one flat sprite and set no anchor; their boxes are each other's with
    // x and y exchanged.
    case 0: l.Add(track_op_box(T, p.m_Images[0], 0, O, {32, 27, 3}, {0, 2, 0}, track_lift(12))); break;
    case 1:
        l.Add(track_op_box(T, p.m_Images[1], 0, O, {24, 1, 44}, {4, 29, 2}, track_lift(12)));
        // Set after the first sprite and before the second, in both directions that set it; keep
        // this order.
        l.Add(track_op_anchor());
        l.Add(track_op_box(T, p.m_Second[0], 0, O, {2, 32, 44}, {4, 0, 0}, track_lift(12)));
        break;
    // The same as direction 1 with x and y exchanged in each length and box offset.
    case 2:
        l.Add(track_op_box(T, p.m_Images[2], 0, O, {1, 24, 44}, {29, 4, 2}, track_lift(12)));
        l.Add(track_op_anchor());
        l.Add(track_op_box(T, p.m_Second[1], 0, O, {32, 2, 44}, {0, 4, 0}, track_lift(12)));
        break;
    default: l.Add(track_op_box(T, p.m_Images[3], 0, O, {27, 32, 3}, {2, 0, 0}, track_lift(12))); break;
    }
    l.Add(track_op_metal_alternate(4, SUPPORT, 0, p.m_Extensions[d]));
    track_add_tunnel(l, p.m_Tunnels[d]);
    l.Add(track_op_block(track_straight_segs(d)));
    l.Add(track_op_general(p.m_General));
    return l;
}

// ---- One-tile turn (track type 50; 51 through it) --------------------------------------------------

constexpr List turn_1(int d) {
    // Written out for each direction because the four boxes are not turned copies of one another:
    // they measure 26 x 24, 26 x 26, 24 x 26 and 24 x 24.
    struct Tile {
        uint32_t m_Image;
        TrackPaintXYZ m_Lengths;
        TrackPaintBox m_Box;
        uint16_t m_Segments;
    };
    constexpr Tile TILES[4] = {
        {0x4285, {26, 24, 3}, {6, 2, 0}, track_segs(1, 4, 5, 7)},
        {0x4286, {26, 26, 3}, {0, 0, 0}, track_segs(0, 4, 5, 6)},
        {0x4287, {24, 26, 3}, {2, 6, 0}, track_segs(2, 4, 6, 8)},
        {0x4288, {24, 24, 3}, {6, 6, 0}, track_segs(3, 4, 7, 8)},
    };
    List l;
    l.Add(track_op_box(T, TILES[d].m_Image, 0, O, TILES[d].m_Lengths, TILES[d].m_Box));
    // The turns use the plain metal column, not the alternate one of the straight pieces.
    l.Add(track_op_metal(4, SUPPORT, 0, 0xFFFF));
    l.Add(track_op_block(TILES[d].m_Segments));
    // The two tests overlap on purpose: direction 3 opens both sides, direction 0 only side 0,
    // direction 2 only side 1, and direction 1 none.
    if (d == 2 || d == 3)
        l.Add(track_op_tunnel(1, 0));
    if (d == 0 || d == 3)
        l.Add(track_op_tunnel(0, 0));
    l.Add(track_op_general(32));
    return l;
}

// ---- Four-tile turn (track type 43; 42 through it) -----------------------------------------------

constexpr TrackPaintOpList<6> turn_4(int i) { return track_quarter_turn({0x4289, true, SUPPORT, 0xFFFF}, i); }

// ---- Sloped four-tile turns (track types 47, 49; 48, 46 through them) -------------------------------

struct SlopedTurnEnd {
    // Places the sprite and its box together, since sloped_turn adds it with track_op_sprite and
    // gives no separate box.
    TrackPaintXY m_Offset;
    int16_t m_Lx, m_Ly;
    uint16_t m_Segments;
    // Track type 49's image lies 8 past type 47's on the same tile: 0x4295 and 0x429D on the
    // first.
    uint32_t m_Images[2];           // track types 47, 49
    // Where both types have a tunnel on a tile, one has the low end and the other the high end, as
    // they slope opposite ways: in direction 0, tile 0 has offset -8 for type 47 and 8 for type
    // 49.
    TrackPaintTunnel m_Tunnels[2];  // track types 47, 49
};
// Tiles 0 and 3 by direction; tiles 1 and 2 only raise the general support.
constexpr SlopedTurnEnd SLOPED_TURN[4][2] = {
    {{{0, 6}, 32, 20, track_segs(2, 4, 6, 7), {0x4295, 0x429D}, {{0, 1, -8}, {0, 2, 8}}},
     {{6, 0}, 20, 32, track_segs(1, 4, 5, 8), {0x4296, 0x429E}, {{1, 2, 8}, {1, 1, -8}}}},
    {{{6, 0}, 20, 32, track_segs(3, 4, 5, 8), {0x4297, 0x429F}, {{}, {}}},
     {{0, 6}, 32, 20, track_segs(0, 4, 6, 7), {0x4298, 0x42A0}, {{0, 2, 8}, {0, 1, -8}}}},
    {{{0, 6}, 32, 20, track_segs(1, 4, 6, 7), {0x4299, 0x42A1}, {{}, {}}},
     {{6, 0}, 20, 32, track_segs(2, 4, 5, 8), {0x429A, 0x42A2}, {{}, {}}}},
    {{{6, 0}, 20, 32, track_segs(0, 4, 5, 8), {0x429B, 0x42A3}, {{1, 1, -8}, {1, 2, 8}}},
     {{0, 6}, 32, 20, track_segs(3, 4, 6, 7), {0x429C, 0x42A4}, {{}, {}}}},
};

template <int PIECE>  // 0: track type 47, 1: track type 49
constexpr List sloped_turn(int i) {
    const int d = i / 4;
    const int s = i % 4;
    List l;
    // Must return before the table is read: it holds two ends per direction, and the index below
    // would take tiles 1 and 2 for tile 3.
    if (s == 1 || s == 2) {
        l.Add(track_op_general(56));
        return l;
    }
    const SlopedTurnEnd& t = SLOPED_TURN[d][s == 0 ? 0 : 1];
    l.Add(track_op_sprite(T, t.m_Images[PIECE], 0, t.m_Offset, {t.m_Lx, t.m_Ly, 4}));
    // One tile differs in its column extension: track type 47, direction 2, tile 3, which is i =
    // 11.
    l.Add(track_op_metal(4, SUPPORT, 0, PIECE == 0 && d == 2 && s == 3 ? 0xFFF5 : 0xFFF7));
    l.Add(track_op_block(t.m_Segments));
    track_add_tunnel(l, t.m_Tunnels[PIECE]);
    l.Add(track_op_general(72));
    return l;
}

// ---- The table -------------------------------------------------------------------------------------

constexpr auto STATION_PAINTERS = track_station_painters<54>();
// Needs a painter for each direction, unlike the other level pieces, because the lift's images
// differ between directions 0 and 2.
constexpr auto FLAT_PAINTERS = track_table_painters<level, FLAT>();
constexpr auto TURN_4_PAINTERS = track_list_painters<turn_4, 16>();
constexpr auto SLOPED_TURN_47 = track_list_painters<sloped_turn<0>, 16>();
constexpr auto SLOPED_TURN_49 = track_list_painters<sloped_turn<1>, 16>();
constexpr auto TURN_1_PAINTERS = track_list_painters<turn_1, 4>();
constexpr auto BANKED_62_PAINTERS = track_table_painters<banked, BANKED_62>();
constexpr auto BANKED_63_PAINTERS = track_table_painters<banked, BANKED_63>();
// One painter serves directions 0 and 2, another 1 and 3.
constexpr auto LEVEL_99_PAINTERS = track_axis_painters<level_99>();
// Sharing by axis is valid only while a table's entries 2 and 3 repeat entries 0 and 1.
constexpr auto LEVEL_100_PAINTERS = track_axis_painters<level_100>();
constexpr auto BRAKE_PAINTERS = track_axis_painters<brake>();

// Listed by track type, 4 to 9, with four painters each, although the tables above stand in
// another order. The family finds a type's painters by their position, so keep this sequence.
constexpr auto SLOPE_SET_PAINTERS =
    track_tables_painters<slope, 4, SLOPE_4, SLOPE_5, SLOPE_6, SLOPE_7, SLOPE_8, SLOPE_9>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
// Types drawn through another one have no row here: the small left turn, for example, comes
// through the right one.
constexpr TrackPaintRow RT54_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_4_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, SLOPED_TURN_47),
    track_row(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT, SLOPED_TURN_49),
    track_row(TRACK_TYPE_TURN_TINY_LEFT, TURN_1_PAINTERS),
    track_row(TRACK_TYPE_FLAT_TO_STEEP_UP, BANKED_62_PAINTERS),
    track_row(TRACK_TYPE_STEEP_UP_TO_FLAT, BANKED_63_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, LEVEL_99_PAINTERS),
    track_row(TRACK_TYPE_BOOSTER, LEVEL_100_PAINTERS),
    track_row(TRACK_TYPE_BLOCK_BRAKES, BRAKE_PAINTERS),
};

}  // namespace

// Joins the rows above with the station and slope families, which therefore must not be repeated
// in RT54_ROWS.
TRACK_PAINT_RIDE_TYPE_ROWS(54, RT54_ROWS, STATION_ROWS, SLOPE_SET_ROWS);
