// Ride type 10: a small metal-railed track at the element's height on single columns (type 4
// along x, 5 along y), columns asked for before their segments are taken; stations on a
// lowered slab between two platform edges. The turns, shifts and diagonals are tables of tiles;
// only the diagonals have lift images.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_row_families.h"
#include "game/paint/tracks/track_tile_table.h"

namespace {

using List = TrackPaintOpList<6>;
constexpr uint8_t T = TRACK_COLOUR_T;
// Used for the station slab alone; the track itself is drawn with T.
constexpr uint8_t P = TRACK_COLOUR_3;

// Odd directions run along y, even ones along x, so directions 0 and 2 give type 4 and directions
// 1 and 3 give type 5.
constexpr int column_type(int d) { return (d & 1) ? 5 : 4; }
// Both sets hold segment 4, where single() stands its column. The column therefore has to be asked
// for before these segments are taken.
constexpr uint16_t straight_segments(int d) { return (d & 1) ? track_segs(4, 5, 8) : track_segs(4, 6, 7); }

// ---- Level track (0, 99, 216) and the one-tile slopes (4, 6, 9; 10, 15, 12 through them) ----------

struct Tunnel {
    int8_t m_Type;
    // Signed: SLOPE_4 and SLOPE_9 use -8 in directions 0 and 3, and 8 in directions 1 and 2.
    int8_t m_Offset;
};
// The data of a one-tile piece, with its arrays indexed by direction 0 to 3. The side of the
// tunnel is not stored, because single() takes it from the direction's axis. The values are passed
// as template references, so each must stay a constant with static storage.
struct Single {
    uint32_t m_Track[4];
    int8_t m_Extension[4];
    Tunnel m_Tunnel[4];
    // The general support height handed to track_op_general, one value for all four directions.
    int16_t m_Top;
    int16_t m_Lift;  // 0: the lift is not read
};

// Track along x looks the same both ways, as does track along y, so two images serve four
// directions. The lift step 2 leads from 28682 to 28684 and from 28683 to 28685, the pair that
// LEVEL_99 draws directly. The empty braces give extension 0 and tunnel type 0 with offset 0
// everywhere.
constexpr Single LEVEL_0 = {{28682, 28683, 28682, 28683}, {}, {}, 32, 2};
// The lift's images always, whatever the lift bit says.
constexpr Single LEVEL_99 = {{28684, 28685, 28684, 28685}, {}, {}, 32, 0};
// The three slope tables share the twelve images 28686 to 28697, and the lift step 12 skips that
// whole block: 28686 becomes 28698, and the last, 28697, becomes 28709. The images are not in
// direction order, so keep each number in its own slot.
constexpr Single SLOPE_4 = {{28686, 28692, 28688, 28693}, {8, 8, 8, 8}, {{1, -8}, {2, 8}, {2, 8}, {1, -8}}, 56, 12};
// Direction 0 alone takes extension 3; the other three take 2.
constexpr Single SLOPE_6 = {{28687, 28694, 28689, 28695}, {3, 2, 2, 2}, {{0, 0}, {2, 0}, {2, 0}, {0, 0}}, 48, 12};
constexpr Single SLOPE_9 = {{28691, 28697, 28690, 28696}, {6, 6, 5, 5}, {{0, -8}, {12, 8}, {12, 8}, {0, -8}}, 40, 12};

// Builds the operations of one direction from the table S: track, column, segments, tunnel,
// general height. Being constexpr, it lets the painters below be made from constant lists, with no
// table lookup by direction left in the list.
template <const Single& S>
constexpr List single(int d) {
    // A step of 0 leaves the variant empty, so LEVEL_99 shows the same image with or without the
    // lift bit.
    const TrackPaintVariant v = S.m_Lift != 0 ? track_lift(S.m_Lift) : TrackPaintVariant{};
    List l;
    // The offset turns together with the lengths. The track is 20 wide and starts 6 in, which
    // leaves 6 free on the other side of the 32-unit tile (6 + 20 + 6).
    l.Add(track_op_sprite(T, S.m_Track[d], 0, (d & 1) ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                          track_axis_lengths(d, 32, 20, 4), v));
    // Must stay ahead of the block below, which takes segment 4: the column has to see that
    // segment as the land left it.
    l.Add(track_op_metal(4, column_type(d), 0, S.m_Extension[d]));
    l.Add(track_op_block(straight_segments(d)));
    l.Add(track_op_tunnel(d & 1, S.m_Tunnel[d].m_Type, S.m_Tunnel[d].m_Offset));
    l.Add(track_op_general(S.m_Top));
    return l;
}
// The 4 is the number of directions; single() is run once for each index 0 to 3.
constexpr auto LEVEL_0_PAINTERS = track_list_painters<single<LEVEL_0>, 4>();
constexpr auto LEVEL_99_PAINTERS = track_list_painters<single<LEVEL_99>, 4>();

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

// The slab two below the track with its box from the track's height, the track as its child,
// two columns, every segment, the tunnel.
constexpr List station_base(int a) {
    // The six operations added here fill List's capacity of 6 exactly, so one more needs a larger
    // list.
    List l;
    l.Add(
        track_op_box(P, 22467 + uint32_t(a), -2, {0, 0}, track_axis_lengths(a, 32, 28, 4), track_axis_box(a, 0, 2, 2)));
    // Follows the slab directly because it is drawn as that sprite's child. The images are the
    // pair of LEVEL_99, so a station shows them whatever the lift bit says.
    l.Add(track_op_child(T, 28684 + uint32_t(a), 0, a ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                         track_axis_lengths(a, 32, 20, 4), {0, 0, 0}));
    // The two columns stand on either side of the track: at 5 and 8 along x, where the track's own
    // segments are 4, 6 and 7, and at 6 and 7 along y, where they are 4, 5 and 8. Both come before
    // the block that takes every segment.
    l.Add(track_op_metal(a ? 6 : 5, 3));
    l.Add(track_op_metal(a ? 7 : 8, 3));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, 6));
    return l;
}
// Indexed by axis, not by direction: entry 0 lies along x and entry 1 along y.
constexpr List STATION_BASE[2] = {station_base(0), station_base(1)};
constexpr auto STATION_PAINTERS = TrackPlatformStation<STATION_BASE>::painters();

// ---- Multi-tile flat families: tiles of turns, shifts and turns onto the diagonal ------------------

// A column asked for before the tile's segments are taken (all of this ride's columns are).
constexpr TrackTileSupport column(int segment, int type, int dz = 0, int extension = 0) {
    // The final true asks for the column before the tile's segments are taken, which matters
    // because the tables place columns on segments that the same tile takes. A dz of -2 asks for
    // it two units below the track's height.
    return {int8_t(segment), TRACK_OP_METAL, uint8_t(type), int16_t(dz), int16_t(extension), true};
}
// Tunnel side 0, type 0, no offset. The tables use it where an end of the piece lies along x, and
// RIGHT where it lies along y.
constexpr TrackPaintTunnel LEFT = {0, 0, 0};
constexpr TrackPaintTunnel RIGHT = {1, 0, 0};
// Draws nothing and takes no segments, yet still sets the general height to 32 like the other
// tiles of these flat pieces.
constexpr TrackPieceTile EMPTY = {{}, {}, 0, {}, {}, 32};

// The track as a plain sprite whose box starts at its offset (turns and shifts).
constexpr TrackPieceTile plain(uint32_t image, TrackPaintXY offset, int lx, int ly, uint16_t segments,
                               TrackTileSupport support = {}, TrackPaintTunnel tunnel = {}) {
    // The box field stays empty because a plain sprite takes its bounds from the offset and the
    // lengths.
    const TrackTileSprite sprite = {TRACK_TILE_SPRITE, image, 0, offset, {int16_t(lx), int16_t(ly), 4}, {}};
    return {{sprite, {}}, {}, segments, support, {tunnel, {}}, 32};
}
// The track at offset 0 with a box of its own (the turns onto the diagonal).
constexpr TrackPieceTile boxed(uint32_t image, int lx, int ly, TrackPaintBox box, uint16_t segments,
                               TrackTileSupport support = {}, TrackPaintTunnel tunnel = {}) {
    // The image stays at {0, 0} and only the box moves, so a box can be adjusted for sorting
    // without shifting the picture.
    const TrackTileSprite sprite = {TRACK_TILE_BOX, image, 0, {0, 0}, {int16_t(lx), int16_t(ly), 4}, box};
    return {{sprite, {}}, {}, segments, support, {tunnel, {}}, 32};
}
// Differs from EMPTY in taking segments: no sprite is drawn on this tile, but supports must still
// find those segments occupied.
constexpr TrackPieceTile segments_only(uint16_t segments) { return {{}, {}, segments, {}, {}, 32}; }

// Quarter turn of seven tiles (16 is it turned by one, tiles mirrored); tiles 1 and 4 are empty.
constexpr TrackPieceTile TURN_17[] = {
    plain(28738, {0, 6}, 32, 20, track_segs(2, 4, 6, 7), column(4, 4, -2), LEFT),
    EMPTY,
    plain(28739, {0, 16}, 32, 16, track_segs(2, 3, 4, 6, 7, 8)),
    plain(28740, {0, 0}, 16, 16, track_segs(0, 4, 5, 6)),
    EMPTY,
    plain(28741, {16, 0}, 16, 32, track_segs(1, 3, 4, 5, 7, 8)),
    plain(28742, {6, 0}, 20, 32, track_segs(1, 4, 5, 8), column(4, 5), RIGHT),

    plain(28743, {6, 0}, 20, 32, track_segs(3, 4, 5, 8), column(4, 5, -3)),
    EMPTY,
    plain(28744, {16, 0}, 16, 32, track_segs(1, 3, 4, 5, 7, 8)),
    plain(28745, {0, 16}, 16, 16, track_segs(2, 4, 6, 8)),
    EMPTY,
    plain(28746, {0, 0}, 32, 16, track_segs(0, 1, 4, 5, 6, 7)),
    plain(28747, {0, 6}, 32, 20, track_segs(0, 4, 6, 7), column(4, 4, 0, 1), LEFT),

    plain(28748, {0, 6}, 32, 20, track_segs(1, 4, 6, 7), column(4, 4)),
    EMPTY,
    plain(28749, {0, 0}, 32, 16, track_segs(0, 1, 4, 5, 6, 7)),
    plain(28750, {16, 16}, 16, 16, track_segs(3, 4, 7, 8)),
    EMPTY,
    plain(28751, {0, 0}, 16, 32, track_segs(0, 2, 4, 5, 6, 8)),
    plain(28752, {6, 0}, 20, 32, track_segs(2, 4, 5, 8), column(4, 5, 0, 1)),

    plain(28753, {6, 0}, 20, 32, track_segs(0, 4, 5, 8), column(4, 5, 0, 1), RIGHT),
    EMPTY,
    plain(28754, {0, 0}, 16, 32, track_segs(0, 2, 4, 5, 6, 8)),
    plain(28755, {16, 0}, 16, 16, track_segs(1, 4, 5, 7)),
    EMPTY,
    plain(28756, {0, 16}, 32, 16, track_segs(2, 3, 4, 6, 7, 8)),
    plain(28757, {0, 6}, 32, 20, track_segs(3, 4, 6, 7), column(4, 4, -3)),
};

// Sideways shifts, directions 0 and 1 (2 and 3 are them run backwards).
constexpr TrackPieceTile SHIFT_38[] = {
    plain(28714, {0, 6}, 32, 20, track_segs(0, 4, 6, 7), column(4, 4), LEFT),
    plain(28715, {0, 0}, 32, 26, track_segs(0, 1, 4, 5, 6, 7), column(5, 4)),
    plain(28716, {0, 6}, 32, 26, track_segs(2, 3, 4, 6, 7, 8)),
    plain(28717, {0, 6}, 32, 20, track_segs(3, 4, 6, 7), column(4, 4)),

    plain(28721, {6, 0}, 20, 32, track_segs(2, 4, 5, 8), column(4, 5)),
    plain(28720, {0, 0}, 26, 32, track_segs(0, 2, 4, 5, 6, 8), column(6, 5)),
    plain(28719, {6, 0}, 26, 32, track_segs(1, 3, 4, 5, 7, 8)),
    plain(28718, {6, 0}, 20, 32, track_segs(1, 4, 5, 8), column(4, 5, -2), RIGHT),
};
// Two directions of four tiles, so direction 1 starts at index 4. Its images count down, from
// 28725 to 28722, while direction 0 counts up. Tile 1 carries its column off centre, at segment 8
// or 7, and tile 2 has none. The tunnels sit on the first tile of direction 0 and the last tile of
// direction 1.
constexpr TrackPieceTile SHIFT_39[] = {
    plain(28710, {0, 6}, 32, 20, track_segs(2, 4, 6, 7), column(4, 4), LEFT),
    plain(28711, {0, 6}, 32, 26, track_segs(2, 3, 4, 6, 7, 8), column(8, 4, -2)),
    plain(28712, {0, 0}, 32, 26, track_segs(0, 1, 4, 5, 6, 7)),
    plain(28713, {0, 6}, 32, 20, track_segs(1, 4, 6, 7), column(4, 4)),

    plain(28725, {6, 0}, 20, 32, track_segs(3, 4, 5, 8), column(4, 5)),
    plain(28724, {6, 0}, 26, 32, track_segs(1, 3, 4, 5, 7, 8), column(7, 5)),
    plain(28723, {0, 0}, 26, 32, track_segs(0, 2, 4, 5, 6, 8)),
    plain(28722, {6, 0}, 20, 32, track_segs(0, 4, 5, 8), column(4, 5), RIGHT),
};

// Quarter turn of four tiles (42 is it turned by one, tiles mirrored); tile 1 is empty.
constexpr TrackPieceTile TURN_43[] = {
    plain(28726, {0, 6}, 32, 20, track_segs(2, 4, 6, 7), column(4, 4, -3), LEFT),
    EMPTY,
    plain(28727, {16, 16}, 16, 16, track_segs(3, 4, 7, 8)),
    plain(28728, {6, 0}, 20, 32, track_segs(1, 4, 5, 8), column(4, 5, -3), RIGHT),

    plain(28729, {6, 0}, 20, 32, track_segs(3, 4, 5, 8), column(4, 5)),
    EMPTY,
    plain(28730, {16, 0}, 16, 16, track_segs(1, 4, 5, 7)),
    plain(28731, {0, 6}, 32, 20, track_segs(0, 4, 6, 7), column(4, 4, 0, 3), LEFT),

    plain(28732, {0, 6}, 32, 20, track_segs(1, 4, 6, 7), column(4, 4, 0, 1)),
    EMPTY,
    plain(28733, {0, 0}, 16, 16, track_segs(0, 4, 5, 6)),
    plain(28734, {6, 0}, 20, 32, track_segs(2, 4, 5, 8), column(4, 5, 0, 1)),

    plain(28735, {6, 0}, 20, 32, track_segs(0, 4, 5, 8), column(4, 5, 0, 3), RIGHT),
    EMPTY,
    plain(28736, {0, 16}, 16, 16, track_segs(2, 4, 6, 8)),
    plain(28737, {0, 6}, 32, 20, track_segs(3, 4, 6, 7), column(4, 4)),
};

// From the grid onto the diagonal, two mirror images (135 and 136 are them run from the
// corner end); tile 3 only takes its segments.
constexpr TrackPieceTile TO_DIAGONAL_133[] = {
    boxed(28774, 32, 20, {0, 6, 0}, track_segs(4, 6, 7), column(4, 4), LEFT),
    boxed(28775, 32, 16, {0, 0, 0}, track_segs(0, 1, 4, 5, 6, 7)),
    boxed(28776, 16, 16, {0, 16, 0}, track_segs(2, 3, 4, 6, 8)),
    segments_only(track_segs(1, 4, 5, 7)),
    boxed(28777, 16, 16, {16, 16, 0}, track_segs(3, 4, 5, 6, 7, 8), column(3, 4)),

    boxed(28778, 20, 32, {6, 0, 0}, track_segs(4, 5, 8), column(4, 5)),
    boxed(28779, 16, 34, {0, 0, 0}, track_segs(0, 2, 4, 5, 6, 8)),
    boxed(28780, 16, 16, {16, 16, 0}, track_segs(1, 3, 4, 7, 8)),
    segments_only(track_segs(0, 4, 5, 6)),
    boxed(28781, 18, 16, {16, 0, 0}, track_segs(1, 4, 5, 6, 7, 8), column(1, 5)),

    boxed(28782, 32, 20, {0, 6, 0}, track_segs(4, 6, 7), column(4, 4)),
    boxed(28783, 32, 16, {0, 16, 0}, track_segs(2, 3, 4, 6, 7, 8)),
    boxed(28784, 16, 16, {16, 0, 0}, track_segs(0, 1, 4, 5, 7)),
    segments_only(track_segs(2, 4, 6, 8)),
    boxed(28785, 16, 16, {0, 0, 0}, track_segs(0, 4, 5, 6, 7, 8), column(0, 4)),

    boxed(28786, 20, 32, {6, 0, 0}, track_segs(4, 5, 8), column(4, 5), RIGHT),
    boxed(28787, 16, 32, {16, 0, 0}, track_segs(1, 3, 4, 5, 7, 8)),
    boxed(28788, 16, 16, {0, 0, 0}, track_segs(0, 2, 4, 5, 6)),
    segments_only(track_segs(3, 4, 7, 8)),
    boxed(28789, 16, 16, {0, 16, 0}, track_segs(2, 4, 5, 6, 7, 8), column(2, 5)),
};
// Five tiles for each of four directions, found at direction * 5 + tile: direction 2, tile 2 is
// entry 12, image 28768. Images advance by four per direction, not five, because tile 3 has none.
// The column on tile 4 stands at a corner segment, 1, 0, 2 and 3 for directions 0 to 3, instead of
// the centre.
constexpr TrackPieceTile TO_DIAGONAL_134[] = {
    boxed(28758, 32, 20, {0, 6, 0}, track_segs(4, 6, 7), column(4, 4), LEFT),
    boxed(28759, 32, 16, {0, 16, 0}, track_segs(2, 3, 4, 6, 7, 8)),
    boxed(28760, 16, 16, {0, 0, 0}, track_segs(0, 1, 4, 5, 6)),
    segments_only(track_segs(3, 4, 7, 8)),
    boxed(28761, 16, 16, {16, 0, 0}, track_segs(1, 4, 5, 6, 7, 8), column(1, 4)),

    boxed(28762, 20, 32, {6, 0, 0}, track_segs(4, 5, 8), column(4, 5)),
    boxed(28763, 16, 32, {16, 0, 0}, track_segs(1, 3, 4, 5, 7, 8)),
    boxed(28764, 16, 16, {0, 16, 0}, track_segs(0, 2, 4, 6, 8)),
    segments_only(track_segs(1, 4, 5, 7)),
    boxed(28765, 16, 16, {0, 0, 0}, track_segs(0, 4, 5, 6, 7, 8), column(0, 5)),

    boxed(28766, 32, 20, {0, 6, 0}, track_segs(4, 6, 7), column(4, 4)),
    boxed(28767, 34, 16, {0, 0, 0}, track_segs(0, 1, 4, 5, 6, 7)),
    boxed(28768, 28, 28, {4, 4, 0}, track_segs(2, 3, 4, 7, 8)),
    segments_only(track_segs(0, 4, 5, 6)),
    boxed(28769, 16, 18, {0, 16, 0}, track_segs(2, 4, 5, 6, 7, 8), column(2, 4)),

    boxed(28770, 20, 32, {6, 0, 0}, track_segs(4, 5, 8), column(4, 5), RIGHT),
    boxed(28771, 16, 32, {0, 0, 0}, track_segs(0, 2, 4, 5, 6, 8)),
    boxed(28772, 16, 16, {16, 0, 0}, track_segs(1, 3, 4, 5, 7)),
    segments_only(track_segs(2, 4, 6, 8)),
    boxed(28773, 16, 16, {16, 16, 0}, track_segs(3, 4, 5, 6, 7, 8), column(3, 5)),
};

// Painters keep the order of their table, here seven tiles for each of four directions. Moving or
// dropping an entry, even an EMPTY one, would shift every tile after it.
constexpr auto TURN_17_PAINTERS = track_tile_painters<TURN_17>();
constexpr auto SHIFT_38_PAINTERS = track_tile_painters<SHIFT_38>();
constexpr auto SHIFT_39_PAINTERS = track_tile_painters<SHIFT_39>();
constexpr auto TURN_43_PAINTERS = track_tile_painters<TURN_43>();
constexpr auto TO_DIAGONAL_133_PAINTERS = track_tile_painters<TO_DIAGONAL_133>();
constexpr auto TO_DIAGONAL_134_PAINTERS = track_tile_painters<TO_DIAGONAL_134>();

// ---- Diagonals: one sprite over the 2 x 2 block's shared corner, one column on tile 3 --------------

struct Diagonal {
    // The seven tables share sixteen images, 28790 to 28805, so the lift step of 16 skips the
    // whole block: 28790 becomes 28806.
    uint32_t m_Track[4];  // by direction; the lift's images 16 on
    bool m_Simple;        // the column gives up rather than stand on a raised crossbeam
    int8_t m_Extension;
    // The general height of the other fifteen tiles.
    int16_t m_Top;
    int16_t m_FirstTileTop;  // direction 0, tile 0
};
// The one diagonal with m_Simple false, so its column uses TRACK_OP_METAL; the sloped ones use
// TRACK_OP_METAL_SIMPLE.
constexpr Diagonal DIAGONAL_141 = {{28790, 28791, 28792, 28793}, false, 0, 32, 32};
constexpr Diagonal DIAGONAL_144 = {{28794, 28795, 28796, 28797}, true, 0, 48, 48};
constexpr Diagonal DIAGONAL_147 = {{28798, 28799, 28800, 28801}, true, 4, 56, 56};
constexpr Diagonal DIAGONAL_142 = {{28802, 28803, 28804, 28805}, true, 6, 56, 56};
// The images of DIAGONAL_147 turned by two directions, since a slope run the other way is the same
// picture: direction 0 here is direction 2 there, 28800. This is the one table whose first tile
// has a height of its own, 48 against 56.
constexpr Diagonal DIAGONAL_150 = {{28800, 28801, 28798, 28799}, true, 4, 56, 48};
// DIAGONAL_144 turned by two directions, with the same extension and heights.
constexpr Diagonal DIAGONAL_153 = {{28796, 28797, 28794, 28795}, true, 0, 48, 48};
// DIAGONAL_142 turned by two directions, with the same extension and heights.
constexpr Diagonal DIAGONAL_148 = {{28804, 28805, 28802, 28803}, true, 6, 56, 56};

// Makes one of the sixteen tiles of a diagonal from D, where i is direction * 4 + tile. Every tile
// takes segments and sets a general height; the sprite and the column are added just on the tiles
// that carry them.
template <const Diagonal& D>
constexpr TrackPieceTile diagonal_tile(int i) {
    // For example, i = 11 is direction 2, tile 3.
    const int d = i / 4, s = i % 4;
    TrackPieceTile t = {};
    // One tile per direction draws the sprite for the whole block; without this test it would be
    // drawn four times. The offset of -16 on both axes makes the 32 by 32 box run from -16 to 16
    // around the tile's origin.
    if (TRACK_PAINT_DIAGONAL_SPRITE_TILE[d] == s) {
        t.m_Sprites[0] = {TRACK_TILE_BOX, D.m_Track[d], 0, {-16, -16}, {32, 32, 4}, {-16, -16, 0}};
        t.m_Variant = track_lift(16);
    }
    // Independent of the sprite test, so a tile chosen by both gets a sprite and a column. The
    // segment depends on the direction, and the closing true keeps the column ahead of the
    // segments.
    if (s == 3)
        t.m_Support = {int8_t(TRACK_PAINT_DIAGONAL_SUPPORT_SEGMENT[d]),
                       D.m_Simple ? uint8_t(TRACK_OP_METAL_SIMPLE) : uint8_t(TRACK_OP_METAL),
                       uint8_t(column_type(d)),
                       0,
                       D.m_Extension,
                       true};
    t.m_Segments = track_paint_diagonal_segments(d, s);
    // With DIAGONAL_150, i = 0 gives 48 and i = 1 to 15 give 56. In the other tables both values
    // are equal, so the choice changes nothing.
    t.m_General = i == 0 ? D.m_FirstTileTop : D.m_Top;
    return t;
}
// Turns the tile into its operations in a function of the index alone, the form in which
// track_lists_painters takes each diagonal.
template <const Diagonal& D>
constexpr TrackPaintOpList<8> diagonal(int i) {
    return track_tile_ops(diagonal_tile<D>(i));
}

// ---- The element table -----------------------------------------------------------------------------

constexpr auto DIAGONAL_PAINTERS =
    track_lists_painters<16, diagonal<DIAGONAL_141>, diagonal<DIAGONAL_142>, diagonal<DIAGONAL_144>,
                         diagonal<DIAGONAL_147>, diagonal<DIAGONAL_148>, diagonal<DIAGONAL_150>,
                         diagonal<DIAGONAL_153>>();
// The painters carry no track type, so they are matched to the family's types by position. That is
// why the list above runs in order of type number, 141 to 153, and not in the order the tables are
// declared.
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_GENTLE_TYPES, DIAGONAL_PAINTERS>();
// Here too the order counts: 4, 6, 9, each with four directions.
constexpr auto SLOPE_SET_PAINTERS = track_lists_painters<4, single<SLOPE_4>, single<SLOPE_6>, single<SLOPE_9>>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_GENTLE_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
// The pieces outside the shared families. The S-bends need track_row_both_ends because their
// tables hold directions 0 and 1 alone; directions 2 and 3 walk the same tiles from the far end.
// Block brakes have no painters of their own and reuse those of the brakes.
constexpr TrackPaintRow RT10_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, LEVEL_0_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_17_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, SHIFT_38_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, SHIFT_39_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, LEVEL_99_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, TO_DIAGONAL_133_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, TO_DIAGONAL_134_PAINTERS),
    track_row_reuse(TRACK_TYPE_BLOCK_BRAKES, TRACK_TYPE_BRAKES, 0),
};

}  // namespace

// Joins the four row sets under ride type 10. A new family of rows has to be listed here as well
// to take part.
TRACK_PAINT_RIDE_TYPE_ROWS(10, RT10_ROWS, STATION_ROWS, DIAGONAL_ROWS, SLOPE_SET_ROWS);
