// Ride type 73: track drawn 29 above its elements on metal columns of type 11. One-tile pieces
// stand their columns on alternate tiles, pieces of several tiles on every tile that has one.
// Every tile takes its segments before it asks for its column, so the column stands aside
// on a crossbeam, but for the brake and the upper ends of the short steps and the climbing
// turns, whose columns go up first. Tables are written out by direction and tile; partners
// reuse them.
#include <array>

#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_row_families.h"
#include "game/paint/tracks/track_shared_art.h"
#include "game/paint/tracks/track_tile_table.h"

namespace {

using List = TrackPaintOpList<8>;
using Tile = TrackPieceTile;
using Sprite = TrackTileSprite;
using Support = TrackTileSupport;
using Tunnel = TrackPaintTunnel;

constexpr int SUPPORT = 11;
// Height of most sprites above the element. Level pieces ask for their columns at 38, nine above
// it, and sloped ones higher, so changing this alone would part the track from its columns.
constexpr int TRACK_Z = 29;
constexpr uint16_t ALL = PAINT_SEGMENTS_ALL;

// off places the picture, bb places the box that sorts it, and the two need not agree: several
// loop tiles draw at one offset and sort by a box elsewhere in the tile.
constexpr Sprite box(uint32_t image, int z, TrackPaintXY off, TrackPaintXYZ len, TrackPaintBox bb) {
    return {TRACK_TILE_BOX, image, int16_t(z), off, len, bb};
}
// No box offset of its own: the picture's offset and length do for sorting as well, so off has to
// carry any shift that box() would put in bb.
constexpr Sprite spr(uint32_t image, int z, TrackPaintXY off, TrackPaintXYZ len) {
    return {TRACK_TILE_SPRITE, image, int16_t(z), off, len, {}};
}
constexpr Sprite NO_SPRITE = {};

// Columns: at a segment after the segments are taken, or first.
constexpr Support at(int segment, int z) { return {int8_t(segment), TRACK_OP_METAL, SUPPORT, int16_t(z), 0, false}; }
// The last field makes the column go up before the tile takes its segments. The short steps and
// climbing turns use it at their upper ends, where the column stands at segment 4, which the tile
// itself takes; so there it rises in place instead of aside on a crossbeam.
constexpr Support first_at(int segment, int z) {
    return {int8_t(segment), TRACK_OP_METAL, SUPPORT, int16_t(z), 0, true};
}
// The default value means no column; single_ops relies on the same default when it leaves
// m_Support unset.
constexpr Support NO_SUPPORT = {};

// Arguments come as offset, type, while the fields are side, type, offset: L(8, 5) builds {0, 5,
// 8}. Code that fills a Tunnel directly, as TURN_49 does, has to use the field order.
constexpr Tunnel L(int offset, int type) { return {0, uint8_t(type), int8_t(offset)}; }
constexpr Tunnel R(int offset, int type) { return {1, uint8_t(type), int8_t(offset)}; }
constexpr Tunnel NO_TUNNEL = {};

// Covers tiles with one sprite, one tunnel and no lift picture. Pieces that need a second sprite,
// a second tunnel or the lift variant fill a Tile themselves: single_ops, tall and diagonal_ops.
constexpr Tile tile(Sprite sprite, uint16_t segments, Support support, Tunnel tunnel, int general) {
    return track_tile(sprite, segments, support, tunnel, general);
}
// A tile that only raises the general support.
constexpr Tile only(int general) { return track_tile_only(general); }

// 0 stands for a piece without a lift picture and yields an empty variant, so k is passed to
// track_lift only when there is one.
constexpr TrackPaintVariant lift(int k) { return k != 0 ? track_lift(k) : TrackPaintVariant{}; }

// The track boxes along x (directions 0 and 2) and along y.
constexpr Sprite straight_box(uint32_t image, int d, int bz) {
    // The box is 20 wide and starts 6 in, which centres it on the tile: 6 + 20 + 6 = 32. bz lifts
    // the box alone; the sprite stays at TRACK_Z.
    return box(image, TRACK_Z, {0, 0}, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6, bz));
}

// ---- One-tile pieces (track types 0, 4-9, 18, 19, 24-27, 32, 99; the others through them) -----------

struct Single {
    // The second sprite is used only by SLOPE_7 and SLOPE_8, in directions 1 and 2; elsewhere it
    // stays empty.
    Sprite m_Sprites[4][2];
    int m_Lift;
    uint16_t m_Segments[4];
    int8_t m_Support[4];  // -1: none
    int m_SupportZ;
    Tunnel m_Tunnels[4];
    int m_General;
};

constexpr int8_t CENTRE[4] = {4, 4, 4, 4};
// Sloped pieces stand their column off centre, at one end of the track's own strip. Turning the
// piece by two directions takes the opposite end: 6 against 7 along x, 8 against 5 along y.
constexpr int8_t SIDE[4] = {6, 8, 7, 5};
constexpr int8_t NONE[4] = {-1, -1, -1, -1};
constexpr uint16_t ALONG[4] = {track_straight_segs(0), track_straight_segs(1), track_straight_segs(2),
                               track_straight_segs(3)};

// A piece of one boxed sprite per direction.
constexpr Single single(const uint32_t (&images)[4], int lift_k, int bz, const uint16_t (&segments)[4],
                        const int8_t (&support)[4], int support_z, const Tunnel (&tunnels)[4], int general) {
    Single p{};
    for (int d = 0; d < 4; ++d) {
        p.m_Sprites[d][0] = straight_box(images[d], d, bz);
        p.m_Segments[d] = segments[d];
        p.m_Support[d] = support[d];
        p.m_Tunnels[d] = tunnels[d];
    }
    p.m_Lift = lift_k;
    p.m_SupportZ = support_z;
    p.m_General = general;
    return p;
}

// Builds one direction's ops from the table P. P is a reference template argument, so the tables
// have to be constants with static storage, and each piece gets a function of its own for
// track_list_painters to name.
template <const Single& P>
constexpr List single_ops(int d) {
    Tile t;
    t.m_Sprites[0] = P.m_Sprites[d][0];
    t.m_Sprites[1] = P.m_Sprites[d][1];
    t.m_Variant = lift(P.m_Lift);
    t.m_Segments = P.m_Segments[d];
    // The alternate op is what puts the columns on alternate tiles. Without the test, -1 would be
    // handed on as a segment number; with it, SLOPE_5 and SLOPE_7 keep the empty default.
    if (P.m_Support[d] >= 0)
        t.m_Support = {P.m_Support[d], TRACK_OP_METAL_ALTERNATE, SUPPORT, int16_t(P.m_SupportZ), 0, false};
    t.m_Tunnels[0] = P.m_Tunnels[d];
    t.m_General = int16_t(P.m_General);
    return track_tile_ops(t);
}

constexpr Tunnel FLAT_TUNNELS[4] = {L(0, 3), R(0, 3), L(0, 3), R(0, 3)};

constexpr Single FLAT = single({0x67EA, 0x67EB, 0x67EA, 0x67EB}, 2, 0, ALONG, CENTRE, 38, FLAT_TUNNELS, 48);
// Same as FLAT but with images four on and no lift picture. It also serves the block brakes, whose
// row reuses that of the brakes.
constexpr Single FLAT_99 = single({0x67EE, 0x67EF, 0x67EE, 0x67EF}, 0, 0, ALONG, CENTRE, 38, FLAT_TUNNELS, 48);
// Directions 0 and 3 show the low end of the slope and 1 and 2 the high end, which is why the
// tunnel types go 3, 5, 5, 3. The same pairing runs through the other sloped pieces.
constexpr Single SLOPE_6 =
    single({0x67F0, 0x67F1, 0x67F2, 0x67F3}, 52, 8, ALONG, SIDE, 48, {L(0, 3), R(0, 5), L(0, 5), R(0, 3)}, 64);
constexpr Single SLOPE_9 =
    single({0x67F4, 0x67F5, 0x67F6, 0x67F7}, 52, 8, ALONG, SIDE, 46, {L(-8, 3), R(8, 13), L(8, 13), R(-8, 3)}, 56);
// The full slope needs the most room of the three: column at 56 and general support at 72, against
// 48 and 64 for type 6 and 46 and 56 for type 9.
constexpr Single SLOPE_4 =
    single({0x67F8, 0x67F9, 0x67FA, 0x67FB}, 52, 16, ALONG, SIDE, 56, {L(-8, 4), R(8, 5), L(8, 5), R(-8, 4)}, 72);

// The steep pieces stand up in directions 1 and 2: a thin tall box, and for 7 and 8 a second
// sprite behind it.
constexpr Single steep(const Sprite (&sprites)[4][2], const int8_t (&support)[4], int support_z, int rise,
                       int general) {
    // The loop below replaces both sprites of each direction, so what is kept from single() is the
    // segments, columns, tunnels, lift and general support. rise is the high end's tunnel offset:
    // with the low end at -8, 24 makes a climb of 32 and 56 a climb of 64.
    Single p =
        single({0, 0, 0, 0}, 52, 0, ALONG, support, support_z, {L(-8, 4), R(rise, 5), L(rise, 5), R(-8, 4)}, general);
    for (int d = 0; d < 4; ++d) {
        p.m_Sprites[d][0] = sprites[d][0];
        p.m_Sprites[d][1] = sprites[d][1];
    }
    return p;
}
// In direction 1 the two boxes split the tile across x: the first covers 10 to 20 and the thin one
// behind covers 4 to 6. Other sprites can then sort between the two, which a single box would not
// allow.
constexpr Single SLOPE_7 = steep(
    {{box(0x67FC, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 32}), NO_SPRITE},
     {box(0x6800, TRACK_Z, {0, 0}, {10, 32, 50}, {10, 0, -18}), box(0x67FD, TRACK_Z, {0, 0}, {2, 32, 50}, {4, 0, -18})},
     {box(0x6801, TRACK_Z, {0, 0}, {32, 10, 50}, {0, 10, -18}), box(0x67FE, TRACK_Z, {0, 0}, {32, 2, 50}, {0, 4, -18})},
     {box(0x67FF, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 32}), NO_SPRITE}},
    NONE, 0, 24, 88);
// Type 7 with images six on, the same boxes, and a column at the side up to 70 where type 7 has
// none.
constexpr Single SLOPE_8 = steep(
    {{box(0x6802, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 32}), NO_SPRITE},
     {box(0x6806, TRACK_Z, {0, 0}, {10, 32, 50}, {10, 0, -18}), box(0x6803, TRACK_Z, {0, 0}, {2, 32, 50}, {4, 0, -18})},
     {box(0x6807, TRACK_Z, {0, 0}, {32, 10, 50}, {0, 10, -18}), box(0x6804, TRACK_Z, {0, 0}, {32, 2, 50}, {0, 4, -18})},
     {box(0x6805, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 32}), NO_SPRITE}},
    SIDE, 70, 24, 88);
// Climbs twice as far as 7 and 8 by its tunnels, and is drawn with a single tall box in directions
// 1 and 2: 82 high against 50, the extra 32 matching the added climb.
constexpr Single SLOPE_5 = steep({{box(0x6808, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 64}), NO_SPRITE},
                                  {box(0x6809, TRACK_Z, {0, 0}, {2, 32, 82}, {4, 0, -18}), NO_SPRITE},
                                  {box(0x680A, TRACK_Z, {0, 0}, {32, 2, 82}, {0, 4, -18}), NO_SPRITE},
                                  {box(0x680B, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 64}), NO_SPRITE}},
                                 NONE, 0, 56, 120);

// Banked track: four sets of segments by the side the bank leans to.
constexpr uint16_t BANK_P = track_segs(2, 3, 4, 6, 7, 8);
constexpr uint16_t BANK_Q = track_segs(1, 3, 4, 5, 7, 8);
constexpr uint16_t BANK_R = track_segs(0, 1, 4, 5, 6, 7);
constexpr uint16_t BANK_U = track_segs(0, 2, 4, 5, 6, 8);
// Each set is the straight strip plus the three segments on one side: along x, BANK_P adds 2, 3
// and 8 to 4, 6 and 7, and BANK_R adds 0, 1 and 5.
constexpr uint16_t BANK_LEFT[4] = {BANK_P, BANK_Q, BANK_R, BANK_U};
// BANK_LEFT turned by two directions: seen from the other end, a left bank covers the same
// segments as a right one.
constexpr uint16_t BANK_RIGHT[4] = {BANK_R, BANK_U, BANK_P, BANK_Q};
// Same openings as SLOPE_6, and BANK_STEP_TUNNELS has those of SLOPE_9. They are separate copies,
// so a change to a slope's openings has to be repeated here for banked and unbanked track to keep
// matching.
constexpr Tunnel BANK_RISE_TUNNELS[4] = {L(0, 3), R(0, 5), L(0, 5), R(0, 3)};
constexpr Tunnel BANK_STEP_TUNNELS[4] = {L(-8, 3), R(8, 13), L(8, 13), R(-8, 3)};

constexpr Single BANK_18 = single({0x6850, 0x6851, 0x6852, 0x6853}, 0, 0, BANK_LEFT, CENTRE, 38, FLAT_TUNNELS, 48);
constexpr Single BANK_19 = single({0x6854, 0x6855, 0x6856, 0x6857}, 0, 0, BANK_RIGHT, CENTRE, 38, FLAT_TUNNELS, 48);
constexpr Single BANK_32 = single({0x6868, 0x6869, 0x686A, 0x686B}, 0, 0, BANK_LEFT, CENTRE, 38, FLAT_TUNNELS, 48);
// Shares general support and tunnels with SLOPE_6 but asks for its column at 46 rather than 48,
// and has no lift picture.
constexpr Single BANK_24 = single({0x6858, 0x6859, 0x685A, 0x685B}, 0, 8, BANK_LEFT, SIDE, 46, BANK_RISE_TUNNELS, 64);
constexpr Single BANK_25 = single({0x685C, 0x685D, 0x685E, 0x685F}, 0, 8, BANK_RIGHT, SIDE, 46, BANK_RISE_TUNNELS, 64);
constexpr Single BANK_26 = single({0x6860, 0x6861, 0x6862, 0x6863}, 0, 8, BANK_LEFT, SIDE, 46, BANK_STEP_TUNNELS, 56);
constexpr Single BANK_27 = single({0x6864, 0x6865, 0x6866, 0x6867}, 0, 8, BANK_RIGHT, SIDE, 46, BANK_STEP_TUNNELS, 56);

// ---- Seven-tile turns (track types 17, 23, 35, 37; 16, 22, 36, 34 through them) ---------------------

// The turn's tiles 0, 2, 3, 5 and 6 by direction (1 and 4 only raise the general support):
// box offset and lengths, segments, a column at the centre, the tunnel's side.
struct TurnTile {
    int16_t m_Bx, m_By, m_Lx, m_Ly;
    uint16_t m_Segments;
    bool m_Support;
    int8_t m_Tunnel;  // side; -1 none
};
// Shared by the four turns, which differ in images, heights and tunnels. The rows are indexed by
// TURN_7_PLACE, not by tile number, and only the first and last row of a direction have a column.
constexpr TurnTile TURN_7[4][5] = {
    {{0, 6, 32, 20, track_segs(2, 4, 5, 6, 7), true, 0},
     {0, 16, 32, 16, track_segs(2, 3, 4, 6, 7, 8), false, -1},
     {0, 0, 16, 16, track_segs(0, 4, 5, 6), false, -1},
     {16, 0, 16, 32, track_segs(1, 3, 4, 5, 7, 8), false, -1},
     {6, 0, 20, 32, track_segs(1, 4, 5, 6, 8), true, 1}},
    {{6, 0, 20, 32, track_segs(3, 4, 5, 6, 8), true, -1},
     {16, 0, 16, 32, track_segs(1, 3, 4, 5, 7, 8), false, -1},
     {0, 16, 16, 16, track_segs(2, 4, 6, 8), false, -1},
     {0, 0, 32, 16, track_segs(0, 1, 4, 5, 6, 7), false, -1},
     {0, 6, 32, 20, track_segs(0, 4, 6, 7, 8), true, 0}},
    {{0, 6, 32, 20, track_segs(1, 4, 6, 7, 8), true, -1},
     {0, 0, 32, 16, track_segs(0, 1, 4, 5, 6, 7), false, -1},
     {16, 16, 16, 16, track_segs(3, 4, 7, 8), false, -1},
     {0, 0, 16, 32, track_segs(0, 2, 4, 5, 6, 8), false, -1},
     {6, 0, 20, 32, track_segs(2, 4, 5, 7, 8), true, -1}},
    {{6, 0, 20, 32, track_segs(0, 4, 5, 7, 8), true, 1},
     {0, 0, 16, 32, track_segs(0, 2, 4, 5, 6, 8), false, -1},
     {16, 0, 16, 16, track_segs(1, 4, 5, 7), false, -1},
     {0, 16, 32, 16, track_segs(2, 3, 4, 6, 7, 8), false, -1},
     {0, 6, 32, 20, track_segs(3, 4, 5, 6, 7), true, -1}},
};
// Tile number to row of TURN_7, -1 for the two tiles without track: tile 5 reads row 3, tile 6 row
// 4.
constexpr int TURN_7_PLACE[7] = {0, -1, 1, 2, -1, 3, 4};

struct Turn7 {
    uint32_t m_First;
    bool m_Descending;    // images first + 5 x ((d + 3) & 3) + 4 - j
    bool m_PlainSprites;  // plain sprites at the box offset (else boxes from the tile's origin)
    int m_SupportZ;
    Tunnel m_Tunnels[4];  // heights and types of direction 0 tile 0, 0 / 6, 1 / 6 and 3 / 0
    int m_General;
    int m_GeneralMiddle;  // tile 3
};
constexpr Turn7 TURN_17 = {0x686C, false, false, 38, {L(0, 3), R(0, 3), L(0, 3), R(0, 3)}, 48, 48};
constexpr Turn7 TURN_23 = {0x6898, false, false, 38, {L(0, 3), R(0, 3), L(0, 3), R(0, 3)}, 48, 48};
constexpr Turn7 TURN_35 = {0x6960, false, true, 48, {L(-8, 4), R(8, 5), L(8, 5), R(-8, 4)}, 88, 80};
// TURN_35 with the low and high openings exchanged and its own 20 images numbered backwards.
// Direction 0, tile 0 draws 0x6974 + 15 + 4 = 0x6987; direction 1, tile 6 draws 0x6974 itself.
constexpr Turn7 TURN_37 = {0x6974, true, true, 48, {L(8, 5), R(-8, 4), L(-8, 4), R(8, 5)}, 88, 80};

template <const Turn7& P>
constexpr List turn_7(int i) {
    const int d = i / 7;
    const int s = i % 7;
    const int j = TURN_7_PLACE[s];
    const int general = s == 3 ? P.m_GeneralMiddle : P.m_General;
    // Tiles 1 and 4 have to leave here, before the -1 is used to index TURN_7. They raise the
    // general support to m_General like the ends; m_GeneralMiddle applies to tile 3 alone.
    if (j < 0)
        return track_tile_ops(only(general));
    const TurnTile& t = TURN_7[d][j];
    // Counting up, direction 2, tile 5 of TURN_17 is place 3, so it draws 0x686C + 10 + 3 =
    // 0x6879.
    const uint32_t image =
        P.m_Descending ? P.m_First + uint32_t(5 * ((d + 3) & 3) + 4 - j) : P.m_First + uint32_t(5 * d + j);
    // The level turns box their sprites from the tile's origin, and drop to a plain sprite where
    // the box would have no offset. The sloped turns move the picture itself by the offset
    // instead, so for them m_Bx and m_By shift what is seen, not just how it sorts.
    Sprite sprite = P.m_PlainSprites ? spr(image, TRACK_Z, {t.m_Bx, t.m_By}, {t.m_Lx, t.m_Ly, 4})
                    : t.m_Bx == 0 && t.m_By == 0
                        ? spr(image, TRACK_Z, {0, 0}, {t.m_Lx, t.m_Ly, 4})
                        : box(image, TRACK_Z, {0, 0}, {t.m_Lx, t.m_Ly, 4}, {t.m_Bx, t.m_By, 0});
    // Only four of the eight ends open a tunnel; the other ends and the middle tiles get -1.
    // Direction 1, tile 6 is place 2, so TURN_35 opens L(8, 5) there.
    const int place = d == 0 && s == 0 ? 0 : d == 0 && s == 6 ? 1 : d == 1 && s == 6 ? 2 : d == 3 && s == 0 ? 3 : -1;
    // The side comes from m_Tunnels; the side in the TurnTile serves only as a yes or no here, so
    // the two have to be kept in step.
    const Tunnel tunnel = t.m_Tunnel >= 0 && place >= 0 ? P.m_Tunnels[place] : NO_TUNNEL;
    return track_tile_ops(tile(sprite, t.m_Segments, t.m_Support ? at(4, P.m_SupportZ) : NO_SUPPORT, tunnel, general));
}

// ---- Four-tile shifts (track types 38, 39: directions 0 and 1, the others read backwards) ----------

constexpr Tile SHIFT_38[8] = {
    tile(box(0x6840, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(0, 4, 6, 7), at(4, 38), L(0, 3), 48),
    tile(spr(0x6841, TRACK_Z, {0, 0}, {32, 26, 4}), track_segs(0, 1, 4, 5, 6, 7), at(5, 38), NO_TUNNEL, 48),
    tile(box(0x6842, TRACK_Z, {0, 0}, {32, 26, 4}, {0, 6, 0}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6843, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(3, 4, 6, 7), at(4, 38), NO_TUNNEL, 48),
    tile(box(0x6844, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(2, 4, 5, 8), at(4, 38), NO_TUNNEL, 48),
    tile(spr(0x6845, TRACK_Z, {0, 0}, {26, 32, 4}), track_segs(0, 2, 4, 5, 6, 8), at(6, 38), NO_TUNNEL, 48),
    tile(box(0x6846, TRACK_Z, {0, 0}, {26, 32, 4}, {6, 0, 0}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6847, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(1, 4, 5, 8), at(4, 38), R(0, 3), 48),
};
// Indexed 4 x direction + tile. The images are those of SHIFT_38 eight on, and the plain sprite
// moves from tile 1 to tile 2, since the shift goes to the other side. In both directions tile 2
// has no column.
constexpr Tile SHIFT_39[8] = {
    tile(box(0x6848, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(2, 4, 6, 7), at(4, 38), L(0, 3), 48),
    tile(box(0x6849, TRACK_Z, {0, 0}, {32, 26, 4}, {0, 6, 0}), track_segs(2, 3, 4, 6, 7, 8), at(8, 38), NO_TUNNEL, 48),
    tile(spr(0x684A, TRACK_Z, {0, 0}, {32, 26, 4}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x684B, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(1, 4, 6, 7), at(4, 38), NO_TUNNEL, 48),
    tile(box(0x684C, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(3, 4, 5, 8), at(4, 38), NO_TUNNEL, 48),
    tile(box(0x684D, TRACK_Z, {0, 0}, {26, 32, 4}, {6, 0, 0}), track_segs(1, 3, 4, 5, 7, 8), at(7, 38), NO_TUNNEL, 48),
    tile(spr(0x684E, TRACK_Z, {0, 0}, {26, 32, 4}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x684F, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(0, 4, 5, 8), at(4, 38), R(0, 3), 48),
};

// ---- Vertical loops (track types 40, 41: directions 0 and 1, the others read backwards) -------------
// Tiles 4 and 5 lie under the loop's top and share one painter.

constexpr Tile LOOP_40[20] = {
    tile(box(0x69B8, 29, {0, 6}, {32, 2, 4}, {0, 29, 0}), track_segs(0, 1, 3, 4, 5, 6, 7, 8), at(6, 49), L(-8, 4), 72),
    tile(box(0x69B9, 29, {0, 0}, {32, 2, 4}, {0, 29, 0}), ALL, NO_SUPPORT, NO_TUNNEL, 88),
    tile(box(0x69BA, 2, {16, 0}, {5, 2, 120}, {16, 29, 0}), track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 168),
    tile(box(0x69BB, 34, {0, 0}, {32, 2, 4}, {0, 0, -40}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 64),
    only(64),
    only(64),
    tile(box(0x69BC, 34, {0, 16}, {32, 2, 4}, {0, 0, -40}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 64),
    tile(box(0x69BD, 2, {10, 16}, {4, 2, 120}, {10, 0, 0}), track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 168),
    tile(box(0x69BE, 29, {0, 6}, {32, 2, 4}, {0, 0, 0}), ALL, NO_SUPPORT, NO_TUNNEL, 88),
    tile(box(0x69BF, 29, {0, 6}, {32, 2, 4}, {0, 29, 0}), track_segs(0, 2, 3, 4, 5, 6, 7, 8), at(7, 49), NO_TUNNEL, 72),
    tile(box(0x69C0, 29, {6, 0}, {2, 32, 4}, {29, 0, 0}), track_segs(0, 1, 2, 4, 5, 6, 7, 8), at(8, 49), NO_TUNNEL, 72),
    tile(box(0x69C1, 29, {14, 0}, {2, 32, 64}, {29, 0, 0}), ALL, NO_SUPPORT, NO_TUNNEL, 88),
    tile(box(0x69C2, 2, {0, 12}, {2, 32, 120}, {-6, 0, 0}), track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 168),
    tile(box(0x69C3, 34, {0, 0}, {2, 2, 4}, {0, 0, -40}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 64),
    only(64),
    only(64),
    tile(box(0x69C4, 34, {16, 0}, {2, 2, 4}, {0, 0, -40}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 64),
    tile(box(0x69C5, 2, {16, 16}, {2, 2, 120}, {29, 29, 0}), track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 168),
    tile(box(0x69C6, 29, {6, 0}, {2, 2, 4}, {20, 29, 0}), ALL, NO_SUPPORT, NO_TUNNEL, 88),
    tile(box(0x69C7, 29, {6, 0}, {10, 32, 8}, {6, 0, 16}), track_segs(1, 2, 3, 4, 5, 6, 7, 8), at(5, 49), R(-8, 4), 72),
};
// The images run backwards through the tiles, from 0x69D7 at direction 0, tile 0 to 0x69C8 at
// direction 1, tile 9, where LOOP_40's run forwards. Columns stand on the first and last tile
// only; the tiles whose boxes are 120 high raise the general support to 168.
constexpr Tile LOOP_41[20] = {
    tile(box(0x69D7, 29, {0, 6}, {32, 10, 8}, {0, 6, 16}), track_segs(1, 2, 3, 4, 5, 6, 7, 8), at(6, 49), L(-8, 4), 72),
    tile(box(0x69D6, 29, {0, 6}, {2, 2, 4}, {29, 20, 0}), ALL, NO_SUPPORT, NO_TUNNEL, 88),
    tile(box(0x69D5, 2, {16, 16}, {2, 2, 120}, {29, 29, 0}), track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 168),
    tile(box(0x69D4, 34, {0, 16}, {2, 2, 4}, {0, 0, -40}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 64),
    only(64),
    only(64),
    tile(box(0x69D3, 34, {0, 0}, {2, 2, 4}, {0, 0, -40}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 64),
    tile(box(0x69D2, 2, {12, 0}, {32, 2, 120}, {0, -6, 0}), track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 168),
    tile(box(0x69D1, 29, {0, 14}, {32, 2, 64}, {0, 29, 0}), ALL, NO_SUPPORT, NO_TUNNEL, 88),
    tile(box(0x69D0, 29, {0, 6}, {32, 2, 4}, {0, 29, 0}), track_segs(0, 1, 2, 4, 5, 6, 7, 8), at(7, 49), NO_TUNNEL, 72),
    tile(box(0x69CF, 29, {6, 0}, {2, 32, 4}, {29, 0, 0}), track_segs(0, 1, 3, 4, 5, 6, 7, 8), at(8, 49), NO_TUNNEL, 72),
    tile(box(0x69CE, 29, {6, 0}, {2, 32, 4}, {0, 0, 0}), ALL, NO_SUPPORT, NO_TUNNEL, 88),
    tile(box(0x69CD, 2, {16, 10}, {2, 4, 120}, {0, 10, 0}), track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 168),
    tile(box(0x69CC, 34, {16, 0}, {2, 32, 4}, {0, 0, -40}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 64),
    only(64),
    only(64),
    tile(box(0x69CB, 34, {0, 0}, {2, 32, 4}, {0, 0, -40}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 64),
    tile(box(0x69CA, 2, {0, 16}, {2, 5, 120}, {29, 16, 0}), track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 168),
    tile(box(0x69C9, 29, {0, 0}, {2, 32, 4}, {29, 0, 0}), ALL, NO_SUPPORT, NO_TUNNEL, 88),
    tile(box(0x69C8, 29, {6, 0}, {2, 32, 4}, {29, 0, 0}), track_segs(0, 2, 3, 4, 5, 6, 7, 8), at(5, 49), R(-8, 4), 72),
};

// The loop's painters with tiles 4 and 5 on one.
template <const Tile (&TILES)[20]>
constexpr std::array<TrackPainter, 20> loop_painters() {
    // Tiles 4 and 5 have equal entries, both only(64), so sharing a painter changes nothing drawn.
    // The second pair is direction 1: 10 + 4 and 10 + 5. If tile 5 is ever given contents of its
    // own, these copies would discard them.
    std::array<TrackPainter, 20> p = track_tile_painters<TILES>();
    p[5] = p[4];
    p[15] = p[14];
    return p;
}

// ---- Half loop (track type 56; 57 is it read backwards) ---------------------------------------------

constexpr Tile HALF_LOOP_56[16] = {
    tile(box(0x69F0, 29, {0, 6}, {32, 20, 4}, {0, 6, 16}), track_segs(4, 6, 7), at(6, 56), L(-8, 4), 72),
    tile(box(0x69F1, 29, {0, 0}, {32, 2, 4}, {0, 29, 0}), ALL, NO_SUPPORT, NO_TUNNEL, 88),
    tile(box(0x69F2, 2, {16, 0}, {5, 2, 120}, {16, 29, 0}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 168),
    tile(box(0x69F3, 34, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(4, 6, 7), NO_SUPPORT, L(32, 3), 64),
    tile(box(0x69F8, 29, {6, 0}, {20, 32, 4}, {6, 0, 16}), track_segs(4, 5, 8), at(8, 56), NO_TUNNEL, 72),
    tile(box(0x69F9, 29, {14, 0}, {2, 32, 64}, {29, 0, 0}), ALL, NO_SUPPORT, NO_TUNNEL, 88),
    tile(box(0x69FA, 2, {0, 12}, {2, 32, 120}, {-6, 0, 0}), track_segs(0, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 168),
    tile(box(0x69FB, 34, {0, 0}, {2, 2, 4}, {0, 0, -40}), track_segs(4, 5, 8), NO_SUPPORT, NO_TUNNEL, 64),
    tile(box(0x69F7, 29, {0, 6}, {32, 20, 4}, {0, 6, 16}), track_segs(4, 6, 7), at(7, 56), NO_TUNNEL, 72),
    tile(box(0x69F6, 29, {0, 6}, {32, 2, 4}, {0, 0, 0}), ALL, NO_SUPPORT, NO_TUNNEL, 88),
    tile(box(0x69F5, 2, {10, 16}, {4, 2, 120}, {10, 0, 0}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 168),
    tile(box(0x69F4, 34, {0, 16}, {32, 2, 4}, {0, 0, -40}), track_segs(4, 6, 7), NO_SUPPORT, NO_TUNNEL, 64),
    tile(box(0x69FF, 29, {6, 0}, {20, 32, 4}, {6, 0, 16}), track_segs(4, 5, 8), at(5, 56), R(-8, 4), 72),
    tile(box(0x69FE, 29, {6, 0}, {2, 2, 4}, {20, 29, 0}), ALL, NO_SUPPORT, NO_TUNNEL, 88),
    tile(box(0x69FD, 2, {16, 16}, {2, 2, 120}, {29, 29, 0}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 168),
    tile(box(0x69FC, 34, {16, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(4, 5, 8), NO_SUPPORT, R(32, 3), 64),
};

// ---- Quarter turns over 2 x 2 (track types 43, 45, 47, 49; 42, 44, 48, 46 through them) -------------

constexpr Tile TURN_43[16] = {
    tile(box(0x6880, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(2, 4, 5, 6, 7), at(4, 38), L(0, 3), 48),
    only(48),
    tile(box(0x6881, TRACK_Z, {0, 0}, {16, 16, 4}, {16, 16, 0}), track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6882, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(1, 4, 5, 6, 8), at(4, 38), R(0, 3), 48),
    tile(box(0x6883, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(3, 4, 5, 6, 8), at(4, 38), NO_TUNNEL, 48),
    only(48),
    tile(box(0x6884, TRACK_Z, {0, 0}, {16, 16, 4}, {16, 0, 0}), track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6885, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(0, 4, 6, 7, 8), at(4, 38), L(0, 3), 48),
    tile(box(0x6886, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(1, 4, 6, 7, 8), at(4, 38), NO_TUNNEL, 48),
    only(48),
    tile(spr(0x6887, TRACK_Z, {0, 0}, {16, 16, 4}), track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6888, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(2, 4, 5, 7, 8), at(4, 38), NO_TUNNEL, 48),
    tile(box(0x6889, TRACK_Z, {0, 0}, {20, 32, 4}, {6, 0, 0}), track_segs(0, 4, 5, 7, 8), at(4, 38), R(0, 3), 48),
    only(48),
    tile(box(0x688A, TRACK_Z, {0, 0}, {16, 16, 4}, {0, 16, 0}), track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x688B, TRACK_Z, {0, 0}, {32, 20, 4}, {0, 6, 0}), track_segs(3, 4, 5, 6, 7), at(4, 38), NO_TUNNEL, 48),
};

// Track type 45: 43's images 12 on, its one plain sprite boxed at the same place.
constexpr auto TURN_45 = [] {
    std::array<Tile, 16> t{};
    for (int i = 0; i < 16; ++i) {
        t[size_t(i)] = TURN_43[i];
        Sprite& s = t[size_t(i)].m_Sprites[0];
        if (s.m_Call == TRACK_TILE_NONE)
            continue;
        s.m_Image += 12;
        // Only entry 10, direction 2, tile 2, is plain in TURN_43. The box gets the same offset
        // and length, so its image, 0x6887 + 12 = 0x6893, is drawn in the same place but through
        // the boxed call.
        if (s.m_Call == TRACK_TILE_SPRITE)
            s = box(s.m_Image, s.m_Z, s.m_Offset, s.m_Length, {0, 0, 0});
    }
    return t;
}();

// Only tiles 0 and 3 of each direction have a sprite and a column. They raise the general support
// to 88, the empty tiles between them to 72. Low ends open at -8 with type 4, high ends at 8 with
// type 5, which is what TURN_49 keys on.
constexpr Tile TURN_47[16] = {
    tile(spr(0x6950, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(2, 4, 5, 6, 7), at(4, 46), L(-8, 4), 88),
    only(72),
    only(72),
    tile(spr(0x6951, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(1, 4, 5, 6, 8), at(4, 46), R(8, 5), 88),
    tile(spr(0x6952, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(3, 4, 5, 6, 8), at(4, 46), NO_TUNNEL, 88),
    only(72),
    only(72),
    tile(spr(0x6953, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(0, 4, 6, 7, 8), at(4, 46), L(8, 5), 88),
    tile(spr(0x6954, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(1, 4, 6, 7, 8), at(4, 46), NO_TUNNEL, 88),
    only(72),
    only(72),
    tile(spr(0x6955, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(2, 4, 5, 7, 8), at(4, 46), NO_TUNNEL, 88),
    tile(spr(0x6956, TRACK_Z, {6, 0}, {20, 32, 4}), track_segs(0, 4, 5, 7, 8), at(4, 46), R(-8, 4), 88),
    only(72),
    only(72),
    tile(spr(0x6957, TRACK_Z, {0, 6}, {32, 20, 4}), track_segs(3, 4, 5, 6, 7), at(4, 46), NO_TUNNEL, 88),
};

// Track type 49: 47's images 8 on, the low end's and the high end's tunnels exchanged.
constexpr auto TURN_49 = [] {
    // Built from TURN_47 so that segments, columns and heights cannot drift apart from it; tile 0
    // goes from image 0x6950 to 0x6958.
    std::array<Tile, 16> t{};
    for (int i = 0; i < 16; ++i) {
        t[size_t(i)] = TURN_47[i];
        if (t[size_t(i)].m_Sprites[0].m_Call != TRACK_TILE_NONE)
            t[size_t(i)].m_Sprites[0].m_Image += 8;
        Tunnel& tunnel = t[size_t(i)].m_Tunnels[0];
        // The sign of the offset tells which end this is: tile 0 of direction 0 turns from -8,
        // type 4 into 8, type 5, and tile 3 the reverse. Tiles whose side is negative have no
        // tunnel and must be passed over, or they would be given an opening's values.
        if (tunnel.m_Side >= 0)
            tunnel = tunnel.m_Offset < 0 ? Tunnel{tunnel.m_Side, 5, 8} : Tunnel{tunnel.m_Side, 4, -8};
    }
    return t;
}();

// ---- Short steps (track types 52-55, each lending the other its directions 0 and 1) -----------------

// Tiles of 52 and 54 by direction 0 or 1 (53 and 55 the same with their images 12 on and the
// segments of the other column): the raised end's sprite and column at the element's height.
struct Step {
    uint32_t m_Image;
    int16_t m_Z;
    uint16_t m_Segments[2];  // 52 and 54, 53 and 55
    Support m_Support;
    Tunnel m_Tunnel;
};
// The four sets are the strip along one axis plus one side of it, with the same segments as
// BANK_P, BANK_R, BANK_Q and BANK_U in this order.
constexpr uint16_t STEP_X_LOW = track_segs(2, 3, 4, 6, 7, 8);
constexpr uint16_t STEP_X_HIGH = track_segs(0, 1, 4, 5, 6, 7);
constexpr uint16_t STEP_Y_LOW = track_segs(1, 3, 4, 5, 7, 8);
constexpr uint16_t STEP_Y_HIGH = track_segs(0, 2, 4, 5, 6, 8);
// The raised end is the last tile here, index 2 and 5, and has its column at height 0 set up
// before the segments are taken. The tile in the middle has no column.
constexpr Step STEPS_52[6] = {
    {0x69A0, TRACK_Z, {STEP_X_LOW, STEP_X_HIGH}, at(4, 38), L(0, 3)},
    {0x69A1, TRACK_Z, {STEP_X_LOW, STEP_X_HIGH}, NO_SUPPORT, NO_TUNNEL},
    {0x69A2, 0, {STEP_X_LOW, STEP_X_HIGH}, first_at(4, 0), NO_TUNNEL},
    {0x69A6, TRACK_Z, {STEP_Y_LOW, STEP_Y_HIGH}, at(4, 38), NO_TUNNEL},
    {0x69A7, TRACK_Z, {STEP_Y_LOW, STEP_Y_HIGH}, NO_SUPPORT, NO_TUNNEL},
    {0x69A8, 0, {STEP_Y_LOW, STEP_Y_HIGH}, first_at(4, 0), R(0, 3)},
};
// Raised end first this time, so first_at moves to index 0 and 3, and the images interleave with
// those of 52: 0x69A3 to 0x69A5 and 0x69A9 to 0x69AB.
constexpr Step STEPS_54[6] = {
    {0x69A3, 0, {STEP_X_HIGH, STEP_X_LOW}, first_at(4, 0), L(0, 3)},
    {0x69A4, TRACK_Z, {STEP_X_HIGH, STEP_X_LOW}, NO_SUPPORT, NO_TUNNEL},
    {0x69A5, TRACK_Z, {STEP_X_HIGH, STEP_X_LOW}, at(4, 38), NO_TUNNEL},
    {0x69A9, 0, {STEP_Y_HIGH, STEP_Y_LOW}, first_at(4, 0), NO_TUNNEL},
    {0x69AA, TRACK_Z, {STEP_Y_HIGH, STEP_Y_LOW}, NO_SUPPORT, NO_TUNNEL},
    {0x69AB, TRACK_Z, {STEP_Y_HIGH, STEP_Y_LOW}, at(4, 38), R(0, 3)},
};

// SET picks the partner: 0 gives 52 or 54, 1 gives 53 or 55 with images 12 on and the second set
// of segments. step<STEPS_52, 1>(4) is direction 1, tile 1 and draws 0x69A7 + 12 = 0x69B3.
template <const Step (&STEPS)[6], int SET>
constexpr List step(int i) {
    const Step& p = STEPS[i];
    const int d = i / 3;
    const Sprite sprite = spr(p.m_Image + uint32_t(12 * SET), p.m_Z, d ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                              track_axis_lengths(d, 32, 20, 4));
    return track_tile_ops(tile(sprite, p.m_Segments[SET], p.m_Support, p.m_Tunnel, 48));
}

// ---- Climbing turns onto the next row (track types 58, 59; 61, 60 are them read backwards) ----------

struct Climb {
    uint32_t m_Image;  // 58's; 59's is 12 on
    int16_t m_Z;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    // The two turns bend to opposite sides, so the same tile can take different segments and open
    // different tunnels; sprite shape, columns and heights are common to both.
    uint16_t m_Segments[2];  // 58, 59
    Support m_Support;
    Tunnel m_Tunnels[2];  // 58, 59
    int m_General;
};
// Three tiles per direction. The first has its column at 44 after its segments, the second takes
// all segments and has none, and the third, the upper end, sets its column at 28 before its
// segments. An upper end opens at 40, a lower one at 0.
constexpr Climb CLIMB_58[12] = {
    {0x69D8,
     29,
     {32, 20, 4},
     {0, 6, 4},
     {track_segs(0, 2, 3, 4, 6, 7, 8), track_segs(0, 1, 2, 4, 5, 6, 7)},
     at(4, 44),
     {L(0, 3), L(0, 3)},
     64},
    {0x69D9, 14, {20, 20, 4}, {6, 6, 10}, {ALL, ALL}, NO_SUPPORT, {NO_TUNNEL, NO_TUNNEL}, 88},
    {0x69DA,
     29,
     {20, 32, 4},
     {6, 0, 10},
     {track_segs(0, 2, 3, 4, 5, 6, 8), track_segs(0, 1, 2, 4, 5, 6, 8)},
     first_at(4, 28),
     {NO_TUNNEL, R(40, 3)},
     64},
    {0x69DB,
     29,
     {20, 32, 4},
     {6, 0, 4},
     {track_segs(1, 2, 3, 4, 5, 7, 8), track_segs(0, 2, 3, 4, 5, 6, 8)},
     at(4, 44),
     {NO_TUNNEL, NO_TUNNEL},
     64},
    {0x69DC, 14, {20, 20, 4}, {6, 6, 10}, {ALL, ALL}, NO_SUPPORT, {NO_TUNNEL, NO_TUNNEL}, 88},
    {0x69DD,
     29,
     {32, 20, 4},
     {0, 6, 10},
     {track_segs(1, 2, 3, 4, 6, 7, 8), track_segs(0, 2, 3, 4, 6, 7, 8)},
     first_at(4, 28),
     {NO_TUNNEL, L(40, 3)},
     64},
    {0x69DE,
     29,
     {32, 20, 4},
     {0, 6, 4},
     {track_segs(0, 1, 3, 4, 5, 6, 7), track_segs(1, 2, 3, 4, 6, 7, 8)},
     at(4, 44),
     {NO_TUNNEL, NO_TUNNEL},
     64},
    {0x69DF, 14, {20, 20, 4}, {6, 6, 10}, {ALL, ALL}, NO_SUPPORT, {NO_TUNNEL, NO_TUNNEL}, 88},
    {0x69E0,
     29,
     {20, 32, 4},
     {6, 0, 10},
     {track_segs(0, 1, 3, 4, 5, 7, 8), track_segs(1, 2, 3, 4, 5, 7, 8)},
     first_at(4, 28),
     {R(40, 3), NO_TUNNEL},
     64},
    {0x69E1,
     29,
     {20, 32, 4},
     {6, 0, 4},
     {track_segs(0, 1, 2, 4, 5, 6, 8), track_segs(0, 1, 3, 4, 5, 7, 8)},
     at(4, 44),
     {R(0, 3), R(0, 3)},
     64},
    {0x69E2, 14, {20, 20, 4}, {6, 6, 10}, {ALL, ALL}, NO_SUPPORT, {NO_TUNNEL, NO_TUNNEL}, 88},
    {0x69E3,
     29,
     {32, 20, 4},
     {0, 6, 10},
     {track_segs(0, 1, 2, 4, 5, 6, 7), track_segs(0, 1, 3, 4, 5, 6, 7)},
     first_at(4, 28),
     {L(40, 3), NO_TUNNEL},
     64},
};

// SET selects the segments and the tunnel as well as the image: climb<1>(2) draws 0x69DA + 12 =
// 0x69E6 and opens R(40, 3), where climb<0>(2) opens nothing.
template <int SET>
constexpr List climb(int i) {
    const Climb& p = CLIMB_58[i];
    const Sprite sprite = box(p.m_Image + uint32_t(12 * SET), p.m_Z, {0, 0}, p.m_Length, p.m_Box);
    return track_tile_ops(tile(sprite, p.m_Segments[SET], p.m_Support, p.m_Tunnels[SET], p.m_General));
}

// ---- Tall one-tile pieces (track types 96, 98; 97, 95 through them) ---------------------------------

constexpr List tall(uint32_t first, uint32_t second, Tunnel a, Tunnel b) {
    // Both sprites are drawn at the same spot, 5 up, but sort apart: the first by a slab at the
    // bottom, the second by a thin one 99 higher. No column is set, and the tile can open two
    // tunnels.
    Tile t;
    t.m_Sprites[0] = box(first, 5, {0, 0}, {28, 28, 4}, {2, 2, 0});
    t.m_Sprites[1] = box(second, 5, {0, 0}, {28, 28, 2}, {2, 2, 99});
    t.m_Segments = ALL;
    t.m_Tunnels[0] = a;
    t.m_Tunnels[1] = b;
    t.m_General = 104;
    return track_tile_ops(t);
}
// Direction 0 opens both ends, 1 and 3 open one, and 2 none, its empty braces giving two default
// tunnels. TALL_98 has the same sides and types with the offsets -8 and 56 exchanged.
constexpr Tunnel TALL_96[4][2] = {{L(-8, 4), R(56, 4)}, {L(56, 5), NO_TUNNEL}, {}, {R(-8, 4), NO_TUNNEL}};
constexpr Tunnel TALL_98[4][2] = {{L(56, 4), R(-8, 4)}, {L(-8, 5), NO_TUNNEL}, {}, {R(56, 4), NO_TUNNEL}};
// The second sprite's images come first in the numbering: direction 3 draws 0x6947 and then
// 0x6943.
constexpr List tall_96(int d) { return tall(0x6944 + uint32_t(d), 0x6940 + uint32_t(d), TALL_96[d][0], TALL_96[d][1]); }
constexpr List tall_98(int d) { return tall(0x694C + uint32_t(d), 0x6948 + uint32_t(d), TALL_98[d][0], TALL_98[d][1]); }

// ---- Seven-tile turns onto the diagonal band (track types 103, 105; 104, 102 through them) ----------

constexpr Tile BAND_103[28] = {
    tile(box(0x6A00, 29, {0, 0}, {32, 20, 4}, {0, 6, 6}), track_segs(2, 4, 5, 6, 7), at(4, 44), L(0, 3), 48),
    only(48),
    tile(box(0x6A01, 29, {0, 0}, {32, 16, 4}, {0, 16, 14}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6A02, 29, {0, 0}, {16, 16, 4}, {0, 0, 14}), track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(box(0x6A03, 29, {0, 0}, {16, 32, 4}, {16, 0, 14}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6A04, 29, {0, 0}, {20, 32, 4}, {6, 0, 14}), track_segs(1, 4, 5, 6, 8), at(4, 56), R(16, 3), 48),
    tile(box(0x6A05, 29, {0, 0}, {20, 32, 4}, {6, 0, 6}), track_segs(3, 4, 5, 6, 8), at(4, 44), NO_TUNNEL, 48),
    only(48),
    tile(box(0x6A06, 29, {0, 0}, {16, 32, 4}, {16, 0, 14}), track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6A07, 29, {0, 0}, {16, 16, 4}, {0, 16, 14}), track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(box(0x6A08, 29, {0, 0}, {32, 16, 4}, {0, 0, 14}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6A09, 29, {0, 0}, {32, 20, 4}, {0, 6, 14}), track_segs(0, 4, 6, 7, 8), at(4, 56), L(16, 3), 48),
    tile(box(0x6A0A, 29, {0, 0}, {32, 20, 4}, {0, 6, 6}), track_segs(1, 4, 6, 7, 8), at(4, 44), NO_TUNNEL, 48),
    only(48),
    tile(box(0x6A0B, 29, {0, 0}, {32, 16, 4}, {0, 0, 14}), track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6A0C, 29, {0, 0}, {16, 16, 4}, {16, 16, 14}), track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(box(0x6A0D, 29, {0, 0}, {16, 32, 4}, {0, 0, 14}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6A0E, 29, {0, 0}, {20, 32, 4}, {6, 0, 14}), track_segs(2, 4, 5, 7, 8), at(4, 56), NO_TUNNEL, 48),
    tile(box(0x6A0F, 29, {0, 0}, {20, 32, 4}, {6, 0, 6}), track_segs(0, 4, 5, 7, 8), at(4, 44), R(0, 3), 48),
    only(48),
    tile(box(0x6A10, 29, {0, 0}, {16, 32, 4}, {0, 0, 14}), track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6A11, 29, {0, 0}, {16, 16, 4}, {16, 0, 14}), track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 48),
    only(48),
    tile(box(0x6A12, 29, {0, 0}, {32, 16, 4}, {0, 16, 14}), track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 48),
    tile(box(0x6A13, 29, {0, 0}, {32, 20, 4}, {0, 6, 14}), track_segs(3, 4, 5, 6, 7), at(4, 56), NO_TUNNEL, 48),
};

// Track type 105: 103's images 20 on, its two ends' heights exchanged (box, column, tunnel).
constexpr auto BAND_105 = [] {
    // Starts from BAND_103 and changes only what differs, so the inner tiles keep their boxes at
    // 14 and their segments.
    std::array<Tile, 28> t{};
    for (int i = 0; i < 28; ++i) {
        Tile& a = t[size_t(i)];
        a = BAND_103[i];
        if (a.m_Sprites[0].m_Call != TRACK_TILE_NONE)
            a.m_Sprites[0].m_Image += 20;
        const int s = i % 7;
        // Only the two ends swap heights. Tile 0 goes from box 6, column 44 and tunnel 0 to 14, 56
        // and 16, and tile 6 the other way.
        if (s == 0 || s == 6) {
            const bool first = s == 0;
            a.m_Sprites[0].m_Box.m_Z = first ? 14 : 6;
            a.m_Support.m_Z = int16_t(first ? 56 : 44);
            // Written for ends without a tunnel too; m_Side is not touched, so they stay marked as
            // having none.
            a.m_Tunnels[0].m_Offset = int8_t(first ? 16 : 0);
        }
    }
    return t;
}();

// ---- The counting brake (track type 114) ------------------------------------------------------------

// Ground plate, two columns on the free segments, the track, and three posts; post C shows its
// other image while the element counts down.
constexpr uint8_t POSTS_COLUMNS[2][2] = {{5, 8}, {6, 7}};
constexpr uint32_t GROUND_PLATE = 0x200057C7;

// Seven ops are added directly, which leaves track_add_posts three of the ten places.
constexpr TrackPaintOpList<10> brake(int d) {
    const int a = d & 1;
    TrackPaintOpList<10> l;
    l.Add(track_op_sprite(TRACK_COLOUR_FIXED, GROUND_PLATE, 0, {0, 0}, {32, 32, 2}));
    // The columns have to come before the block op, which takes all the segments. Along x they
    // stand at 5 and 8, along y at 6 and 7, on either side of the track.
    l.Add(track_op_metal(POSTS_COLUMNS[a][0], SUPPORT));
    l.Add(track_op_metal(POSTS_COLUMNS[a][1], SUPPORT));
    l.Add(track_op_block(ALL));
    l.Add(track_op_box(TRACK_COLOUR_T, 0x67EA + uint32_t(a), TRACK_Z, {0, 0}, track_axis_lengths(d, 32, 20, 4),
                       track_axis_box(d, 0, 6)));
    l.Add(track_op_tunnel(a, 3));
    track_add_posts(l, d, TRACK_COLOUR_3, 3);
    l.Add(track_op_general(64));
    return l;
}

// ---- Steep ends (track types 126-131, painted on their first tile only) -----------------------------

// One sprite, a single-slot tunnel before the segments (126, 129), an edge tunnel after them.
struct SteepEnd {
    uint32_t m_Image;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    Tunnel m_Edge;
};
constexpr SteepEnd STEEP_126[4] = {
    {0x681C, {32, 20, 4}, {0, 6, 32}, NO_TUNNEL},
    {0x681D, {2, 32, 32}, {4, 0, -18}, NO_TUNNEL},
    {0x681E, {32, 2, 32}, {0, 4, -18}, NO_TUNNEL},
    {0x681F, {20, 32, 4}, {6, 0, 32}, NO_TUNNEL},
};
// The images start at 0x680C in direction 2, not in direction 0. Type 128, which turns this piece
// by two directions, therefore draws them in plain order, 0x680C to 0x680F for directions 0 to 3.
constexpr SteepEnd STEEP_129[4] = {
    {0x680E, {32, 2, 56}, {0, 4, -18}, NO_TUNNEL},
    {0x680F, {20, 32, 4}, {6, 0, 56}, R(-8, 4)},
    {0x680C, {32, 20, 4}, {0, 6, 56}, L(-8, 4)},
    {0x680D, {2, 32, 56}, {4, 0, -18}, NO_TUNNEL},
};
constexpr SteepEnd STEEP_130[4] = {
    {0x6810, {32, 20, 4}, {0, 6, 56}, NO_TUNNEL},
    {0x6811, {2, 32, 56}, {4, 0, -18}, R(48, 5)},
    {0x6812, {32, 2, 56}, {0, 4, -18}, L(48, 5)},
    {0x6813, {20, 32, 4}, {6, 0, 56}, NO_TUNNEL},
};

// The two-tile pieces test the tile first; the single slot is at single_z (0: none).
constexpr TrackPaintOpList<6> steep_end(const SteepEnd& p, bool first_tile_only, int lift_k, int single_z, int general,
                                        int d) {
    // At most six ops: tile test, sprite, single slot, segments, edge tunnel, general support.
    // That is the list's full capacity, so another op needs a larger list.
    TrackPaintOpList<6> l;
    // Has to be the first op, since its purpose is to keep the rest of the list off the piece's
    // second tile.
    if (first_tile_only)
        l.Add(track_op_only_sequence(0));
    l.Add(track_op_box(TRACK_COLOUR_T, p.m_Image, TRACK_Z, {0, 0}, p.m_Length, p.m_Box, track_lift(lift_k)));
    // Side 2 is the single slot, as opposed to the edges 0 and 1. It is opened at 32 for 126 and
    // at 56 for 129; 130 passes 0 and skips it.
    if (single_z != 0)
        l.Add(track_op_tunnel(2, 6, single_z));
    l.Add(track_op_block(ALONG[d]));
    track_add_tunnel(l, p.m_Edge);
    l.Add(track_op_general(general));
    return l;
}
constexpr TrackPaintOpList<6> steep_126(int d) { return steep_end(STEEP_126[d], true, 4, 32, 32, d); }
constexpr TrackPaintOpList<6> steep_129(int d) { return steep_end(STEEP_129[d], false, 8, 56, 72, d); }
constexpr TrackPaintOpList<6> steep_130(int d) { return steep_end(STEEP_130[d], false, 8, 0, 96, d); }

// These two have to be built before steep_turned is used, as it takes the finished painters as
// template arguments.
constexpr auto STEEP_129_PAINTERS = track_list_painters<steep_129, 4>();
constexpr auto STEEP_130_PAINTERS = track_list_painters<steep_130, 4>();

// 128 and 131: their first tile is 129's or 130's piece turned by two directions.
template <const std::array<TrackPainter, 4>& OTHER>
constexpr TrackPaintOpList<2> steep_turned(int d) {
    // The tile test comes first because the called painter has none; 129 and 130 are pieces of one
    // tile. Direction 3 calls painter (3 + 2) & 3 = 1.
    TrackPaintOpList<2> l;
    l.Add(track_op_only_sequence(0));
    l.Add(track_op_call(OTHER[size_t((d + 2) & 3)]));
    return l;
}

// ---- Five-tile curves from straight to diagonal track (133, 134, 137, 138; 135, 136, 139, 140) ----
// Every tile boxes its sprite at the track's height (tile 3 has none), takes its segments,
// and tiles 0 and 4 stand a column at 38; tile 0 opens the tunnel in directions 0 and 3.

struct CurveTile {
    uint32_t m_Image;  // 0: none
    int16_t m_Lx, m_Ly, m_Bx, m_By;
    uint16_t m_Segments;
    int8_t m_Support;
};

template <const CurveTile (&TILES)[20]>
constexpr List curve(int i) {
    const CurveTile& c = TILES[i];
    const int d = i / 5;
    const int s = i % 5;
    // Tile 3 of each direction has image 0 and draws nothing, yet it still takes its segments and
    // raises the general support.
    const Sprite sprite =
        c.m_Image != 0 ? box(c.m_Image, TRACK_Z, {0, 0}, {c.m_Lx, c.m_Ly, 4}, {c.m_Bx, c.m_By, 0}) : NO_SPRITE;
    // The straight end opens only in directions 0 and 3; the diagonal end, tile 4, never opens a
    // tunnel.
    const Tunnel tunnel = s == 0 && d == 0 ? L(0, 3) : s == 0 && d == 3 ? R(0, 3) : NO_TUNNEL;
    return track_tile_ops(tile(sprite, c.m_Segments, c.m_Support >= 0 ? at(c.m_Support, 38) : NO_SUPPORT, tunnel, 48));
}

// Tile 0 is the straight end with its column at segment 4; tile 4 is the diagonal end with its
// column at a corner, segment 3, 1, 0 or 2 by direction. Each direction has four images, 16 in
// all.
constexpr CurveTile CURVE_133[20] = {
    {0x68BC, 32, 20, 0, 6, track_segs(4, 6, 7), 4},
    {0x68BD, 32, 16, 0, 0, track_segs(0, 1, 4, 5, 6, 7), -1},
    {0x68BE, 16, 16, 0, 16, track_segs(2, 3, 4, 6, 8), -1},
    {0, 0, 0, 0, 0, track_segs(1, 4, 5, 7), -1},
    {0x68BF, 16, 16, 16, 16, track_segs(3, 4, 5, 6, 7, 8), 3},
    {0x68C0, 20, 32, 6, 0, track_segs(4, 5, 8), 4},
    {0x68C1, 16, 34, 0, 0, track_segs(0, 2, 4, 5, 6, 8), -1},
    {0x68C2, 16, 16, 16, 16, track_segs(1, 3, 4, 7, 8), -1},
    {0, 0, 0, 0, 0, track_segs(0, 4, 5, 6), -1},
    {0x68C3, 18, 16, 16, 0, track_segs(1, 4, 5, 6, 7, 8), 1},
    {0x68C4, 32, 20, 0, 6, track_segs(4, 6, 7), 4},
    {0x68C5, 32, 16, 0, 16, track_segs(2, 3, 4, 6, 7, 8), -1},
    {0x68C6, 16, 16, 16, 0, track_segs(0, 1, 4, 5, 7), -1},
    {0, 0, 0, 0, 0, track_segs(2, 4, 6, 8), -1},
    {0x68C7, 16, 16, 0, 0, track_segs(0, 4, 5, 6, 7, 8), 0},
    {0x68C8, 20, 32, 6, 0, track_segs(4, 5, 8), 4},
    {0x68C9, 16, 32, 16, 0, track_segs(1, 3, 4, 5, 7, 8), -1},
    {0x68CA, 16, 16, 0, 0, track_segs(0, 2, 4, 5, 6), -1},
    {0, 0, 0, 0, 0, track_segs(3, 4, 7, 8), -1},
    {0x68CB, 16, 16, 0, 16, track_segs(2, 4, 5, 6, 7, 8), 2},
};
// The curve to the other side: the corner columns stand at 1, 0, 2 and 3. Some boxes are
// irregular, such as the 34 long one in direction 2, tile 1 and the 28 by 28 one next to it, so
// entries cannot be derived by turning another direction's.
constexpr CurveTile CURVE_134[20] = {
    {0x68AC, 32, 20, 0, 6, track_segs(4, 6, 7), 4},
    {0x68AD, 32, 16, 0, 16, track_segs(2, 3, 4, 6, 7, 8), -1},
    {0x68AE, 16, 16, 0, 0, track_segs(0, 1, 4, 5, 6), -1},
    {0, 0, 0, 0, 0, track_segs(3, 4, 7, 8), -1},
    {0x68AF, 16, 16, 16, 0, track_segs(1, 4, 5, 6, 7, 8), 1},
    {0x68B0, 20, 32, 6, 0, track_segs(4, 5, 8), 4},
    {0x68B1, 16, 32, 16, 0, track_segs(1, 3, 4, 5, 7, 8), -1},
    {0x68B2, 16, 16, 0, 16, track_segs(0, 2, 4, 6, 8), -1},
    {0, 0, 0, 0, 0, track_segs(1, 4, 5, 7), -1},
    {0x68B3, 16, 16, 0, 0, track_segs(0, 4, 5, 6, 7, 8), 0},
    {0x68B4, 32, 20, 0, 6, track_segs(4, 6, 7), 4},
    {0x68B5, 34, 16, 0, 0, track_segs(0, 1, 4, 5, 6, 7), -1},
    {0x68B6, 28, 28, 4, 4, track_segs(2, 3, 4, 7, 8), -1},
    {0, 0, 0, 0, 0, track_segs(0, 4, 5, 6), -1},
    {0x68B7, 16, 18, 0, 16, track_segs(2, 4, 5, 6, 7, 8), 2},
    {0x68B8, 20, 32, 6, 0, track_segs(4, 5, 8), 4},
    {0x68B9, 16, 32, 0, 0, track_segs(0, 2, 4, 5, 6, 8), -1},
    {0x68BA, 16, 16, 16, 0, track_segs(1, 3, 4, 5, 7), -1},
    {0, 0, 0, 0, 0, track_segs(2, 4, 6, 8), -1},
    {0x68BB, 16, 16, 16, 16, track_segs(3, 4, 5, 6, 7, 8), 3},
};
// Same boxes and columns as CURVE_133 with other images. Only tiles 0 and 4 differ in segments,
// each taking one more: direction 0, tile 0 adds 8 to 4, 6 and 7.
constexpr CurveTile CURVE_137[20] = {
    {0x6914, 32, 20, 0, 6, track_segs(4, 6, 7, 8), 4},
    {0x6915, 32, 16, 0, 0, track_segs(0, 1, 4, 5, 6, 7), -1},
    {0x6916, 16, 16, 0, 16, track_segs(2, 3, 4, 6, 8), -1},
    {0, 0, 0, 0, 0, track_segs(1, 4, 5, 7), -1},
    {0x6917, 16, 16, 16, 16, track_segs(2, 3, 4, 5, 6, 7, 8), 3},
    {0x6918, 20, 32, 6, 0, track_segs(4, 5, 7, 8), 4},
    {0x6919, 16, 34, 0, 0, track_segs(0, 2, 4, 5, 6, 8), -1},
    {0x691A, 16, 16, 16, 16, track_segs(1, 3, 4, 7, 8), -1},
    {0, 0, 0, 0, 0, track_segs(0, 4, 5, 6), -1},
    {0x691B, 18, 16, 16, 0, track_segs(1, 3, 4, 5, 6, 7, 8), 1},
    {0x691C, 32, 20, 0, 6, track_segs(4, 5, 6, 7), 4},
    {0x691D, 32, 16, 0, 16, track_segs(2, 3, 4, 6, 7, 8), -1},
    {0x691E, 16, 16, 16, 0, track_segs(0, 1, 4, 5, 7), -1},
    {0, 0, 0, 0, 0, track_segs(2, 4, 6, 8), -1},
    {0x691F, 16, 16, 0, 0, track_segs(0, 1, 4, 5, 6, 7, 8), 0},
    {0x6920, 20, 32, 6, 0, track_segs(4, 5, 6, 8), 4},
    {0x6921, 16, 32, 16, 0, track_segs(1, 3, 4, 5, 7, 8), -1},
    {0x6922, 16, 16, 0, 0, track_segs(0, 2, 4, 5, 6), -1},
    {0, 0, 0, 0, 0, track_segs(3, 4, 7, 8), -1},
    {0x6923, 16, 16, 0, 16, track_segs(0, 2, 4, 5, 6, 7, 8), 2},
};
// Relates to CURVE_134 in the same way: one extra segment at each end, 5 at direction 0, tile 0
// and 0 at direction 0, tile 4.
constexpr CurveTile CURVE_138[20] = {
    {0x6904, 32, 20, 0, 6, track_segs(4, 5, 6, 7), 4},
    {0x6905, 32, 16, 0, 16, track_segs(2, 3, 4, 6, 7, 8), -1},
    {0x6906, 16, 16, 0, 0, track_segs(0, 1, 4, 5, 6), -1},
    {0, 0, 0, 0, 0, track_segs(3, 4, 7, 8), -1},
    {0x6907, 16, 16, 16, 0, track_segs(0, 1, 4, 5, 6, 7, 8), 1},
    {0x6908, 20, 32, 6, 0, track_segs(4, 5, 6, 8), 4},
    {0x6909, 16, 32, 16, 0, track_segs(1, 3, 4, 5, 7, 8), -1},
    {0x690A, 16, 16, 0, 16, track_segs(0, 2, 4, 6, 8), -1},
    {0, 0, 0, 0, 0, track_segs(1, 4, 5, 7), -1},
    {0x690B, 16, 16, 0, 0, track_segs(0, 2, 4, 5, 6, 7, 8), 0},
    {0x690C, 32, 20, 0, 6, track_segs(4, 6, 7, 8), 4},
    {0x690D, 34, 16, 0, 0, track_segs(0, 1, 4, 5, 6, 7), -1},
    {0x690E, 28, 28, 4, 4, track_segs(2, 3, 4, 7, 8), -1},
    {0, 0, 0, 0, 0, track_segs(0, 4, 5, 6), -1},
    {0x690F, 16, 18, 0, 16, track_segs(1, 2, 4, 5, 6, 7, 8), 2},
    {0x6910, 20, 32, 6, 0, track_segs(4, 5, 7, 8), 4},
    {0x6911, 16, 32, 0, 0, track_segs(0, 2, 4, 5, 6, 8), -1},
    {0x6912, 16, 16, 16, 0, track_segs(1, 3, 4, 5, 7), -1},
    {0, 0, 0, 0, 0, track_segs(2, 4, 6, 8), -1},
    {0x6913, 16, 16, 16, 16, track_segs(1, 3, 4, 5, 6, 7, 8), 3},
};

// ---- Diagonal pieces over 2 x 2 (track types 141-153 and 158-171) -----------------------------------
// One sprite from the direction's sprite tile, each tile its corner's segments, tile 3 the
// column at its corner.

struct Diagonal {
    uint32_t m_Images[4];
    int m_Lift;
    int m_Bz;
    uint8_t m_SupportOp;
    int m_SupportZ;
    int m_Extension[4];  // simple columns
    int m_General;
    // Equal to m_General except for types 150, 166 and 167, which have 64 here against 72.
    int m_FirstGeneral;        // direction 0, tile 0
    int8_t m_ExtraSegment[4];  // tile 3 takes one more segment by direction (-1: none)
};
constexpr int8_t NO_EXTRA[4] = {-1, -1, -1, -1};
constexpr int8_t EXTRA_A[4] = {3, 1, 0, 2};
// EXTRA_A turned by two directions. The pieces with EXTRA_B likewise use the images of a piece
// with EXTRA_A, also turned by two.
constexpr int8_t EXTRA_B[4] = {0, 2, 3, 1};

constexpr Diagonal diagonal(const uint32_t (&images)[4], int lift_k, int bz, int support_z, int general,
                            int first_general = 0, const int8_t (&extra)[4] = NO_EXTRA) {
    Diagonal p{};
    for (int d = 0; d < 4; ++d) {
        p.m_Images[d] = images[d];
        p.m_ExtraSegment[d] = extra[d];
    }
    p.m_Lift = lift_k;
    p.m_Bz = bz;
    p.m_SupportOp = TRACK_OP_METAL;
    p.m_SupportZ = support_z;
    p.m_General = general;
    p.m_FirstGeneral = first_general != 0 ? first_general : general;
    return p;
}
// Steep diagonals: simple columns at 38 lengthened by an extension.
constexpr Diagonal steep_diagonal(const uint32_t (&images)[4], int bz, const int (&extension)[4], int general) {
    // The column height is fixed at 38, as on level track, and the extension makes up the climb:
    // type 143 in direction 1 asks for 38 lengthened by 36. The lift argument is 0, so these
    // pieces have no lift picture.
    Diagonal p = diagonal(images, 0, bz, 38, general);
    p.m_SupportOp = TRACK_OP_METAL_SIMPLE;
    for (int d = 0; d < 4; ++d)
        p.m_Extension[d] = extension[d];
    return p;
}

// Two images keep their own boxes wherever they are drawn.
constexpr uint32_t DIAGONAL_SMALL_BOX = 0x68E1;
// Chosen by image rather than by type, because types share images: 0x68E5 is drawn by 143 in
// direction 1 and by 149 in direction 3, and 0x68E1 by 146 and 151 in the same directions.
constexpr uint32_t DIAGONAL_LOW_BOX = 0x68E5;

// Builds one tile from i = 4 x direction + tile. Sprite, segments and column are decided
// separately: the tile that draws depends on the direction, the one with the column is always tile
// 3, and each tile takes its corner's segments.
template <const Diagonal& P>
constexpr List diagonal_ops(int i) {
    const int d = i / 4;
    const int s = i % 4;
    Tile t;
    if (s == TRACK_PAINT_DIAGONAL_SPRITE_TILE[d]) {
        const uint32_t image = P.m_Images[d];
        // The box is a whole tile in size and moved back 16 each way along with the picture, so it
        // is centred on the sprite tile's origin, not on the tile's middle.
        TrackPaintXYZ length = {32, 32, 4};
        TrackPaintBox bb = {-16, -16, P.m_Bz};
        // This picture sorts by a 16 by 16 box at the tile's origin instead; the picture's own
        // offset stays -16.
        if (image == DIAGONAL_SMALL_BOX) {
            length = {16, 16, 4};
            bb = {0, 0, 32};
        } else if (image == DIAGONAL_LOW_BOX) {
            bb.m_Z = 0;
        }
        t.m_Sprites[0] = box(image, TRACK_Z, {-16, -16}, length, bb);
        t.m_Variant = lift(P.m_Lift);
    }
    t.m_Segments = track_paint_diagonal_segments(d, s);
    // Adds one bit to the set. The -1 of NO_EXTRA has to be tested first, because shifting by a
    // negative count is undefined.
    if (s == 3 && P.m_ExtraSegment[d] >= 0)
        t.m_Segments = uint16_t(t.m_Segments | (1u << P.m_ExtraSegment[d]));
    if (s == 3)
        t.m_Support = {int8_t(TRACK_PAINT_DIAGONAL_SUPPORT_SEGMENT[d]),
                       P.m_SupportOp,
                       SUPPORT,
                       int16_t(P.m_SupportZ),
                       int16_t(P.m_Extension[d]),
                       false};
    t.m_General = int16_t(d == 0 && s == 0 ? P.m_FirstGeneral : P.m_General);
    return track_tile_ops(t);
}

constexpr Diagonal DIAGONAL_141 = diagonal({0x68CC, 0x68CD, 0x68CE, 0x68CF}, 28, 0, 38, 48);
constexpr Diagonal DIAGONAL_142 = diagonal({0x68D8, 0x68D9, 0x68DA, 0x68DB}, 28, 16, 50, 72);
constexpr Diagonal DIAGONAL_143 = steep_diagonal({0x68E4, 0x68E5, 0x68E6, 0x68E7}, 64, {32, 36, 32, 36}, 120);
// The extension alternates by direction, 32 and 36, and type 149 repeats the pattern 8 lower.
constexpr Diagonal DIAGONAL_144 = diagonal({0x68D0, 0x68D1, 0x68D2, 0x68D3}, 28, 8, 42, 64);
constexpr Diagonal DIAGONAL_145 = steep_diagonal({0x68DC, 0x68DD, 0x68DE, 0x68DF}, 32, {16, 16, 16, 16}, 88);
constexpr Diagonal DIAGONAL_146 = steep_diagonal({0x68E0, 0x68E1, 0x68E2, 0x68E3}, 32, {21, 21, 21, 21}, 88);
constexpr Diagonal DIAGONAL_147 = diagonal({0x68D4, 0x68D5, 0x68D6, 0x68D7}, 28, 8, 44, 72);
// From here to 153 the types draw the images of an earlier type turned by two directions: 148 uses
// 142's, 149 uses 143's, 150 uses 147's, 151 uses 146's, 152 uses 145's and 153 uses 144's.
// Direction 0 of 148 shows 0x68DA, which is 142's direction 2.
constexpr Diagonal DIAGONAL_148 = diagonal({0x68DA, 0x68DB, 0x68D8, 0x68D9}, 28, 16, 50, 72);
constexpr Diagonal DIAGONAL_149 = steep_diagonal({0x68E6, 0x68E7, 0x68E4, 0x68E5}, 64, {24, 28, 24, 28}, 120);
constexpr Diagonal DIAGONAL_150 = diagonal({0x68D6, 0x68D7, 0x68D4, 0x68D5}, 28, 8, 44, 72, 64);
constexpr Diagonal DIAGONAL_151 = steep_diagonal({0x68E2, 0x68E3, 0x68E0, 0x68E1}, 32, {17, 17, 17, 17}, 88);
constexpr Diagonal DIAGONAL_152 = steep_diagonal({0x68DE, 0x68DF, 0x68DC, 0x68DD}, 32, {8, 8, 8, 8}, 88);
constexpr Diagonal DIAGONAL_153 = diagonal({0x68D2, 0x68D3, 0x68D0, 0x68D1}, 28, 8, 42, 64);

// The banked diagonals pass 0 for the lift, and those with a column at 38 take an extra segment.
// Images are again shared in pairs turned by two directions: 158 with 161, 159 with 160.
constexpr Diagonal DIAGONAL_158 = diagonal({0x6928, 0x6929, 0x692A, 0x692B}, 0, 0, 38, 48, 0, EXTRA_A);
constexpr Diagonal DIAGONAL_159 = diagonal({0x692C, 0x692D, 0x692E, 0x692F}, 0, 0, 38, 48, 0, EXTRA_B);
constexpr Diagonal DIAGONAL_160 = diagonal({0x692E, 0x692F, 0x692C, 0x692D}, 0, 0, 38, 48, 0, EXTRA_A);
constexpr Diagonal DIAGONAL_161 = diagonal({0x692A, 0x692B, 0x6928, 0x6929}, 0, 0, 38, 48, 0, EXTRA_B);
constexpr Diagonal DIAGONAL_162 = diagonal({0x6938, 0x6939, 0x693A, 0x693B}, 0, 8, 42, 64);
constexpr Diagonal DIAGONAL_163 = diagonal({0x693C, 0x693D, 0x693E, 0x693F}, 0, 8, 42, 64);
constexpr Diagonal DIAGONAL_164 = diagonal({0x6930, 0x6931, 0x6932, 0x6933}, 0, 8, 44, 72);
constexpr Diagonal DIAGONAL_165 = diagonal({0x6934, 0x6935, 0x6936, 0x6937}, 0, 8, 44, 72);
// This one and 167 lower the general support at direction 0, tile 0 to 64, like 150; their
// counterparts 165 and 164 keep 72 there.
constexpr Diagonal DIAGONAL_166 = diagonal({0x6936, 0x6937, 0x6934, 0x6935}, 0, 8, 44, 72, 64);
constexpr Diagonal DIAGONAL_167 = diagonal({0x6932, 0x6933, 0x6930, 0x6931}, 0, 8, 44, 72, 64);
constexpr Diagonal DIAGONAL_168 = diagonal({0x693E, 0x693F, 0x693C, 0x693D}, 0, 8, 42, 64);
constexpr Diagonal DIAGONAL_169 = diagonal({0x693A, 0x693B, 0x6938, 0x6939}, 0, 8, 42, 64);
constexpr Diagonal DIAGONAL_170 = diagonal({0x6924, 0x6925, 0x6926, 0x6927}, 0, 0, 38, 48, 0, EXTRA_A);
constexpr Diagonal DIAGONAL_171 = diagonal({0x6926, 0x6927, 0x6924, 0x6925}, 0, 0, 38, 48, 0, EXTRA_B);

// Track type 171 in direction 3 takes its extra segment on tile 2 instead.
constexpr List diagonal_171(int i) {
    // Made by patching a finished list: EXTRA_B gives direction 3 segment 1 on tile 3, and here it
    // is moved. i = 14 gets its corner's segments plus 1, and i = 15 is set back to its corner's
    // segments alone. The block op keeps its set in m_Segment; other ops are left as they were.
    List l = diagonal_ops<DIAGONAL_171>(i);
    if (i == 3 * 4 + 2 || i == 3 * 4 + 3)
        for (size_t k = 0; k < l.m_Count; ++k)
            if (l.m_Ops[k].m_Op == TRACK_OP_BLOCK)
                l.m_Ops[k].m_Segment = track_paint_diagonal_segments(3, i % 4) | (i % 4 == 2 ? track_segs(1) : 0);
    return l;
}

// ---- The table -------------------------------------------------------------------------------------

constexpr auto STATION_PAINTERS = track_station_painters<73>();

// Directions 2 and 3 of the flat pieces are 0 and 1.
template <const std::array<TrackPainter, 4>& P>
constexpr std::array<TrackPainter, 4> axes() {
    // Reusing the painters of directions 0 and 1 works only for pieces whose images, segments,
    // columns and tunnels all repeat after two directions, as in FLAT and FLAT_99. A slope would
    // show the wrong end.
    return {P[0], P[1], P[0], P[1]};
}
constexpr auto FLAT_ALL = track_list_painters<single_ops<FLAT>, 4>();
constexpr auto FLAT_99_ALL = track_list_painters<single_ops<FLAT_99>, 4>();
constexpr auto FLAT_PAINTERS = axes<FLAT_ALL>();
constexpr auto FLAT_99_PAINTERS = axes<FLAT_99_ALL>();
// The count given to track_list_painters is directions times tiles; the list function indexes its
// table with whatever i it gets, so 28 has to match 4 x 7.
constexpr auto TURN_17_PAINTERS = track_list_painters<turn_7<TURN_17>, 28>();
constexpr auto TURN_23_PAINTERS = track_list_painters<turn_7<TURN_23>, 28>();
constexpr auto TURN_35_PAINTERS = track_list_painters<turn_7<TURN_35>, 28>();
constexpr auto TURN_37_PAINTERS = track_list_painters<turn_7<TURN_37>, 28>();
constexpr auto SHIFT_38_PAINTERS = track_tile_painters<SHIFT_38>();
constexpr auto SHIFT_39_PAINTERS = track_tile_painters<SHIFT_39>();
constexpr auto LOOP_40_PAINTERS = loop_painters<LOOP_40>();
constexpr auto LOOP_41_PAINTERS = loop_painters<LOOP_41>();
constexpr auto TURN_43_PAINTERS = track_tile_painters<TURN_43>();
constexpr auto TURN_45_PAINTERS = track_tile_painters<TURN_45>();
constexpr auto TURN_47_PAINTERS = track_tile_painters<TURN_47>();
constexpr auto TURN_49_PAINTERS = track_tile_painters<TURN_49>();
constexpr auto STEP_52_PAINTERS = track_list_painters<step<STEPS_52, 0>, 6>();
constexpr auto STEP_53_PAINTERS = track_list_painters<step<STEPS_52, 1>, 6>();
constexpr auto STEP_54_PAINTERS = track_list_painters<step<STEPS_54, 0>, 6>();
constexpr auto STEP_55_PAINTERS = track_list_painters<step<STEPS_54, 1>, 6>();
constexpr auto HALF_LOOP_56_PAINTERS = track_tile_painters<HALF_LOOP_56>();
constexpr auto CLIMB_58_PAINTERS = track_list_painters<climb<0>, 12>();
constexpr auto CLIMB_59_PAINTERS = track_list_painters<climb<1>, 12>();
constexpr auto TALL_96_PAINTERS = track_list_painters<tall_96, 4>();
constexpr auto TALL_98_PAINTERS = track_list_painters<tall_98, 4>();
constexpr auto BAND_103_PAINTERS = track_tile_painters<BAND_103>();
constexpr auto BAND_105_PAINTERS = track_tile_painters<BAND_105>();
constexpr auto BRAKE_PAINTERS = track_list_painters<brake, 4>();
constexpr auto STEEP_126_PAINTERS = track_list_painters<steep_126, 4>();
constexpr auto STEEP_128_PAINTERS = track_list_painters<steep_turned<STEEP_129_PAINTERS>, 4>();
constexpr auto STEEP_131_PAINTERS = track_list_painters<steep_turned<STEEP_130_PAINTERS>, 4>();
constexpr auto CURVE_133_PAINTERS = track_list_painters<curve<CURVE_133>, 20>();
constexpr auto CURVE_134_PAINTERS = track_list_painters<curve<CURVE_134>, 20>();
constexpr auto CURVE_137_PAINTERS = track_list_painters<curve<CURVE_137>, 20>();
constexpr auto CURVE_138_PAINTERS = track_list_painters<curve<CURVE_138>, 20>();

// Maps a three-tile piece's tiles last to first, for the steps whose directions 2 and 3 are
// another type's read the other way.
constexpr TrackPaintMap BACKWARDS_3 = track_map_reversed(3);

// The order must follow TRACK_DIAGONAL_SLOPED_TYPES, because types and painters are paired by
// position. Each type adds 16 painters, four directions of four tiles.
constexpr auto DIAGONAL_PAINTERS =
    track_lists_painters<16, diagonal_ops<DIAGONAL_141>, diagonal_ops<DIAGONAL_142>, diagonal_ops<DIAGONAL_143>,
                         diagonal_ops<DIAGONAL_144>, diagonal_ops<DIAGONAL_145>, diagonal_ops<DIAGONAL_146>,
                         diagonal_ops<DIAGONAL_147>, diagonal_ops<DIAGONAL_148>, diagonal_ops<DIAGONAL_149>,
                         diagonal_ops<DIAGONAL_150>, diagonal_ops<DIAGONAL_151>, diagonal_ops<DIAGONAL_152>,
                         diagonal_ops<DIAGONAL_153>>();
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_SLOPED_TYPES, DIAGONAL_PAINTERS>();
// The last entry is diagonal_171 itself, not diagonal_ops<DIAGONAL_171>; with the latter the
// change in direction 3 would be lost.
constexpr auto BANKED_DIAGONAL_PAINTERS =
    track_lists_painters<16, diagonal_ops<DIAGONAL_158>, diagonal_ops<DIAGONAL_159>, diagonal_ops<DIAGONAL_160>,
                         diagonal_ops<DIAGONAL_161>, diagonal_ops<DIAGONAL_162>, diagonal_ops<DIAGONAL_163>,
                         diagonal_ops<DIAGONAL_164>, diagonal_ops<DIAGONAL_165>, diagonal_ops<DIAGONAL_166>,
                         diagonal_ops<DIAGONAL_167>, diagonal_ops<DIAGONAL_168>, diagonal_ops<DIAGONAL_169>,
                         diagonal_ops<DIAGONAL_170>, diagonal_171>();
constexpr auto BANKED_DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_BANKED_TYPES, BANKED_DIAGONAL_PAINTERS>();
constexpr auto SLOPE_SET_PAINTERS =
    track_lists_painters<4, single_ops<SLOPE_4>, single_ops<SLOPE_5>, single_ops<SLOPE_6>, single_ops<SLOPE_7>,
                         single_ops<SLOPE_8>, single_ops<SLOPE_9>>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
// Types 18, 19, 24 to 27 and 32, again paired by position with the type list, so a new entry has
// to go into both at the same place.
constexpr auto BANK_SET_PAINTERS =
    track_lists_painters<4, single_ops<BANK_18>, single_ops<BANK_19>, single_ops<BANK_24>, single_ops<BANK_25>,
                         single_ops<BANK_26>, single_ops<BANK_27>, single_ops<BANK_32>>();
constexpr auto BANK_SET_ROWS = track_rows_family<TRACK_BANK_TYPES, BANK_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
// The form of a row follows what its table holds. The shifts and loops supply two directions and
// go in by both ends; the twists supply directions 0 and 1, mask 0x3, and take 2 and 3 from the
// opposite twist through BACKWARDS_3. The vertical pieces give their tile count, 2 or 1, and
// VERTICAL_DOWN reuses VERTICAL_UP.
constexpr TrackPaintRow RT73_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_17_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, TURN_23_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_UP_RIGHT, TURN_35_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_DOWN_RIGHT, TURN_37_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, SHIFT_38_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, SHIFT_39_PAINTERS),
    track_row_both_ends(TRACK_TYPE_LOOP_LEFT, LOOP_40_PAINTERS),
    track_row_both_ends(TRACK_TYPE_LOOP_RIGHT, LOOP_41_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_RIGHT, TURN_45_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, TURN_47_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT, TURN_49_PAINTERS),
    track_row_with_source(TRACK_TYPE_TWIST_UP_LEFT, 3, 0x3, STEP_52_PAINTERS, TRACK_TYPE_TWIST_DOWN_LEFT, 2,
                          BACKWARDS_3),
    track_row_with_source(TRACK_TYPE_TWIST_UP_RIGHT, 3, 0x3, STEP_53_PAINTERS, TRACK_TYPE_TWIST_DOWN_RIGHT, 2,
                          BACKWARDS_3),
    track_row_with_source(TRACK_TYPE_TWIST_DOWN_LEFT, 3, 0x3, STEP_54_PAINTERS, TRACK_TYPE_TWIST_UP_LEFT, 2,
                          BACKWARDS_3),
    track_row_with_source(TRACK_TYPE_TWIST_DOWN_RIGHT, 3, 0x3, STEP_55_PAINTERS, TRACK_TYPE_TWIST_UP_RIGHT, 2,
                          BACKWARDS_3),
    track_row(TRACK_TYPE_HALF_LOOP_UP, HALF_LOOP_56_PAINTERS),
    track_row(TRACK_TYPE_CORKSCREW_UP_LEFT, CLIMB_58_PAINTERS),
    track_row(TRACK_TYPE_CORKSCREW_UP_RIGHT, CLIMB_59_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_UP_RIGHT, TALL_96_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_DOWN_RIGHT, TALL_98_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, FLAT_99_PAINTERS),
    track_row(TRACK_TYPE_QUARTER_HELIX_BANKED_UP_RIGHT, BAND_103_PAINTERS),
    track_row(TRACK_TYPE_QUARTER_HELIX_BANKED_DOWN_RIGHT, BAND_105_PAINTERS),
    track_row(TRACK_TYPE_ONE_PER_RIDE, BRAKE_PAINTERS),
    track_row_direct(TRACK_TYPE_VERTICAL_UP, 2, STEEP_126_PAINTERS),
    track_row_direct_reuse(TRACK_TYPE_VERTICAL_DOWN, TRACK_TYPE_VERTICAL_UP, 2),
    track_row_direct(TRACK_TYPE_STEEP_TO_VERTICAL_UP, 2, STEEP_128_PAINTERS),
    track_row_direct(TRACK_TYPE_VERTICAL_TO_STEEP_DOWN, 1, STEEP_129_PAINTERS),
    track_row_direct(TRACK_TYPE_VERTICAL_TO_STEEP_UP, 1, STEEP_130_PAINTERS),
    track_row_direct(TRACK_TYPE_STEEP_TO_VERTICAL_DOWN, 2, STEEP_131_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, CURVE_133_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, CURVE_134_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_LEFT, CURVE_137_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_RIGHT, CURVE_138_PAINTERS),
    track_row_reuse(TRACK_TYPE_BLOCK_BRAKES, TRACK_TYPE_BRAKES, 0),
};

}  // namespace

// The row lists cover separate track types: families for stations, slopes, banks and diagonals,
// and RT73_ROWS for the rest. A new table has no effect until a row in one of them names its
// painters.
TRACK_PAINT_RIDE_TYPE_ROWS(73, RT73_ROWS, STATION_ROWS, DIAGONAL_ROWS, BANKED_DIAGONAL_ROWS, SLOPE_SET_ROWS,
                           BANK_SET_ROWS);
