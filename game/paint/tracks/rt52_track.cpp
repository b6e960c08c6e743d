// Ride type 52: wooden track on wooden supports. The level tiles and stations, the single-tile
// slopes and bank changes; the curved families sit in headers of their own (rt52_*.h).
#include "game/map/tile_element.h"
#include "game/paint/tracks/rt52.h"
#include "game/paint/tracks/rt52_diagonal.h"
#include "game/paint/tracks/rt52_loops.h"
#include "game/paint/tracks/rt52_turns.h"
#include "game/paint/tracks/rt52_turns7.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"
#include "game/paint/tracks/track_shared_art.h"

namespace {

using namespace rt52;

// ---- Level tiles (track types 0, 99, 216) -----------------------------------------------------------

constexpr Geometry level_geo(int d) {
    // Odd directions swap x and y of the even ones: 25 across the track and 32 along it. The box
    // starts at 3 while the sprite offset is 2.
    return (d & 1) ? Geometry{{2, 0}, {25, 32, 3}, {3, 0, 0}} : Geometry{{0, 2}, {32, 25, 3}, {0, 3, 0}};
}

// The caller picks the image, because the three users number theirs differently. Shape, column and
// tunnel depend only on d & 1, so directions 0 and 2 can differ in nothing but image and variant.
constexpr List level(uint32_t n, int d, TrackPaintVariant v) {
    List l;
    add_pair(l, n, level_geo(d), v);
    l.Add(track_op_wooden(d & 1));
    l.Add(track_op_tunnel(d & 1, TUNNEL));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_general(32));
    return l;
}

// The lift's pairs are one per direction, below the shared plain pair.
constexpr List flat(int d) { return level(23792 + uint32_t(d & 1), d, track_lift(d < 2 ? -4 : -2)); }
constexpr List track_99(int d) { return level(23794 + uint32_t(d), d, {}); }
constexpr List track_216(int d) { return level(23796 + uint32_t(d), d, track_block_closed(2)); }

// Plain track repeats its image every second direction: 23792, 23793, 23792, 23793. The lift
// offsets -4, -4, -2, -2 on top of these give 23788, 23789, 23790 and 23791, so the smaller step
// for directions 2 and 3 is what keeps the four lift images apart.
constexpr auto FLAT = track_list_painters<flat, 4>();
// Two painters cover directions 0 and 1, which is why track_99 and track_216 add d to the image
// without masking it. A direction of 2 would take track_99 to 23796, the first image of track_216.
constexpr auto TRACK_99 = track_list_painters<track_99, 2>();
constexpr auto TRACK_216 = track_list_painters<track_216, 2>();

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

constexpr List station_base(int a, uint32_t n, TrackPaintVariant v) {
    List l;
    // The base is 27 across against the 25 of level_geo, and its box starts at the same 2 as the
    // sprite offset.
    const Geometry g = a ? Geometry{{2, 0}, {27, 32, 3}, {2, 0, 0}} : Geometry{{0, 2}, {32, 27, 3}, {0, 2, 0}};
    add_pair(l, n + uint32_t(a), g, v);
    l.Add(track_op_wooden(a));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, TUNNEL));
    // No general height is added, unlike in level(): this is only the base handed to
    // TrackPlatformStation.
    return l;
}
// The first index picks the plain base (0) or the closed-block one (1), the second is the axis.
// Each call passes the first image of its set and station_base adds the axis itself, giving 24016
// and 24017, then 23800 and 23801.
constexpr List STATION_BASE[2][2] = {
    {station_base(0, 24016, {}), station_base(1, 24016, {})},
    {station_base(0, 23800, track_block_closed(2)), station_base(1, 23800, track_block_closed(2))},
};
constexpr auto STATION_PAINTERS = TrackPlatformStation<STATION_BASE, 9>::painters();

// ---- Single-tile slopes and bank changes -----------------------------------------------------------

// One direction of a single-tile piece: the first pair, the support anchor (directions 1 and 2
// of the sloped pieces hang their special piece on the track), the second pair, the column,
// the tunnel and the segments in the piece's order, the general height.
struct Slope {
    uint32_t m_First;
    Geometry m_FirstGeo;
    uint32_t m_Second;  // 0: none
    Geometry m_SecondGeo;
    // Set for directions 1 and 2 of the sloped pieces. The level bank pieces leave it off even
    // where they have a second pair, so it can't be derived from m_Second.
    bool m_Anchor;
    // Goes to the column op. Level bank pieces pass 0; the slopes use 1 to 24, four consecutive
    // values per kind of slope in direction order.
    uint8_t m_Special;
    TrackPaintTunnel m_Tunnel;
    bool m_BlockFirst;  // the segments before the tunnel
    int16_t m_Top;
    // Applies to both pairs, so a variant that shifts the image needs its art at the same distance
    // from the first and from the second image.
    TrackPaintVariant m_Variant;
};

// Everything that varies between pieces is read from p; d only gives the column its axis. A new
// kind of slope therefore needs a filled Slope, not another list builder.
constexpr List slope_ops(const Slope& p, int d) {
    List l;
    add_pair(l, p.m_First, p.m_FirstGeo, p.m_Variant);
    // The anchor op takes no argument, so its place in the list is all that ties it to a sprite:
    // after the first pair and before any second one.
    if (p.m_Anchor)
        l.Add(track_op_anchor());
    // With 0 the geometry is ignored too, which lets callers leave a filler value in m_SecondGeo
    // for directions without a second pair.
    if (p.m_Second != 0)
        add_pair(l, p.m_Second, p.m_SecondGeo, p.m_Variant);
    l.Add(track_op_wooden(d & 1, p.m_Special));
    // This test and its opposite below add the segments exactly once, on one side of the tunnel or
    // the other.
    if (p.m_BlockFirst)
        l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    track_add_tunnel(l, p.m_Tunnel);
    if (!p.m_BlockFirst)
        l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_general(p.m_Top));
    return l;
}

// Wraps the four directions in a struct because a plain array can't be copied into an element of
// another array, as the T tables below do.
struct Tunnels {
    TrackPaintTunnel m_D[4];
};
// In these tables the first number is d & 1 and the last a height offset. Directions 0 and 3 show
// the low end of the slope, directions 1 and 2 the high end, so entries pair up as 0 with 3 and 1
// with 2.
constexpr Tunnels TUNNELS_UP_8 = {{{0, 6, 0}, {1, 8, 0}, {0, 8, 0}, {1, 6, 0}}};
constexpr Tunnels TUNNELS_TO_FLAT = {{{0, 6, -8}, {1, 14, 8}, {0, 14, 8}, {1, 6, -8}}};
// The two ends lie 16 apart here (-8 and 8), 32 apart in TUNNELS_STEEPER (-8 and 24) and 64 apart
// in TUNNELS_STEEP (-8 and 56).
constexpr Tunnels TUNNELS_GENTLE = {{{0, 7, -8}, {1, 8, 8}, {0, 8, 8}, {1, 7, -8}}};
constexpr Tunnels TUNNELS_STEEPER = {{{0, 7, -8}, {1, 8, 24}, {0, 8, 24}, {1, 7, -8}}};
constexpr Tunnels TUNNELS_STEEP = {{{0, 7, -8}, {1, 8, 56}, {0, 8, 56}, {1, 7, -8}}};
constexpr Tunnels TUNNELS_LEVEL = {{{0, 6, 0}, {1, 6, 0}, {0, 6, 0}, {1, 6, 0}}};

// Track types 6, 9 and 4 (i = 0, 1, 2): the lift's pairs 34 on.
constexpr List gentle(int i, int d) {
    constexpr Tunnels T[3] = {TUNNELS_UP_8, TUNNELS_TO_FLAT, TUNNELS_GENTLE};
    constexpr int16_t TOP[3] = {48, 40, 56};
    const bool mid = d == 1 || d == 2;
    // Track type 9 in direction 2 (i = 1) gets first image 23576 + 4 + 2 = 23582, second image
    // 23604 + 2 + 2 - 1 = 23607, special piece 4 + 2 + 1 = 7, tunnel {0, 14, 8} and height 40. The
    // lift shifts both images by 34, to 23616 and 23641.
    const Slope p = {23576 + 4 * uint32_t(i) + uint32_t(d),
                     geo_axis(d),
                     mid ? 23604 + 2 * uint32_t(i) + uint32_t(d) - 1 : 0,
                     d == 1 ? GEO_C : GEO_D,
                     mid,
                     uint8_t(4 * i + d + 1),
                     T[i].m_D[d],
                     false,
                     TOP[i],
                     track_lift(34)};
    return slope_ops(p, d);
}
// The painter templates take a function of one int as a template argument, so each piece needs a
// wrapper like this that fixes i.
constexpr List gentle_6(int d) { return gentle(0, d); }
constexpr List gentle_9(int d) { return gentle(1, d); }
constexpr List gentle_4(int d) { return gentle(2, d); }

// Track types 7, 8 and 5 (i = 0, 1, 2): the tall pairs of directions 1 and 2.
constexpr List steeper(int i, int d) {
    // What directions 1 and 2 replace in the Slope. Their boxes are thin upright slabs along the
    // edges of the tile instead of the flat box of geo_axis.
    struct Tall {
        uint32_t m_First;
        Geometry m_FirstGeo;
        uint32_t m_Second;
        Geometry m_SecondGeo;
    };
    // Indexed by i and d - 1. The first pair has the higher image number of the two (23590 before
    // 23589), so the images can't be computed from d by one formula as in gentle(). Track type 5
    // has no second pair.
    constexpr Tall TALL[3][2] = {
        {{23590, {{0, 0}, {24, 2, 44}, {4, 28, 2}}, 23589, {{0, 0}, {2, 32, 44}, {4, 0, 0}}},
         {23592, {{0, 0}, {2, 24, 44}, {28, 4, 2}}, 23591, {{0, 0}, {32, 2, 44}, {0, 4, 0}}}},
        {{23596, {{0, 0}, {1, 24, 62}, {28, 4, -16}}, 23595, {{0, 0}, {2, 32, 44}, {4, 0, 0}}},
         {23598, {{0, 0}, {24, 1, 62}, {4, 28, -16}}, 23597, {{0, 0}, {32, 2, 44}, {0, 4, 0}}}},
        {{23601, {{0, 0}, {24, 2, 94}, {4, 28, -16}}, 0, {}}, {23602, {{0, 0}, {2, 24, 94}, {28, 4, -16}}, 0, {}}},
    };
    constexpr Tunnels T[3] = {TUNNELS_STEEPER, TUNNELS_STEEPER, TUNNELS_STEEP};
    constexpr int16_t TOP[3] = {72, 72, 104};
    // The second index is d == 3, so false picks the image of direction 0 and true that of
    // direction 3.
    constexpr uint32_t ENDS[3][2] = {{23588, 23593}, {23594, 23599}, {23600, 23603}};  // directions 0 and 3
    const bool mid = d == 1 || d == 2;
    // For directions 1 and 2 the image and geometry set here are placeholders that the block below
    // overwrites. The special pieces run on from those of gentle(): 13 to 16, 17 to 20 and 21 to
    // 24.
    Slope p = {ENDS[i][d == 3], geo_axis(d), 0, {}, mid, uint8_t(13 + 4 * i + d), T[i].m_D[d], false, TOP[i], {}};
    if (mid) {
        // Only reached for d of 1 or 2, which keeps d - 1 within the two columns of TALL. Track
        // type 8 in direction 2 reads TALL[1][1]: 23598 first, then 23597.
        const Tall& t = TALL[i][d - 1];
        p.m_First = t.m_First;
        p.m_FirstGeo = t.m_FirstGeo;
        p.m_Second = t.m_Second;
        p.m_SecondGeo = t.m_SecondGeo;
    }
    return slope_ops(p, d);
}
constexpr List steeper_7(int d) { return steeper(0, d); }
constexpr List steeper_8(int d) { return steeper(1, d); }
constexpr List steeper_5(int d) { return steeper(2, d); }

// Track types 18 and 19: level pieces whose bank starts; 32 banked all along.
constexpr List bank_level(uint32_t first, uint32_t second, const Geometry& second_geo, int d) {
    // All level bank pieces share this form: no anchor, special piece 0, segments before the
    // tunnel and the general height of 32 that plain level track has.
    const Slope p = {first, geo_axis(d), second, second_geo, false, 0, TUNNELS_LEVEL.m_D[d], true, 32, {}};
    return slope_ops(p, d);
}
constexpr List bank_18(int d) {
    // The second pair exists in the odd directions; d / 2 rounds down, so direction 1 takes 23564
    // and direction 3 takes 23565.
    return bank_level(23536 + uint32_t(d), (d & 1) ? 23564 + uint32_t(d / 2) : 0, GEO_C, d);
}
constexpr List bank_19(int d) {
    // Here the even directions have the second pair. Its images are not consecutive, hence a table
    // instead of a sum.
    constexpr uint32_t SECOND[4] = {23575, 0, 23566, 0};
    return bank_level(23540 + uint32_t(d), SECOND[d], GEO_D, d);
}
constexpr List bank_32(int d) { return bank_level(23544 + uint32_t(d), 0, {}, d); }

// Track types 24 to 27: a bank change on the slope's start or end (24, 25 as 6; 26, 27 as 9).
constexpr List bank_slope(uint32_t first, uint32_t c, uint32_t dd, bool to_flat, int d) {
    const bool mid = d == 1 || d == 2;
    // Matches gentle() for the same class in special pieces, tunnels and heights, but puts the
    // segments before the tunnel and has no lift variant. The images c and dd are the second pairs
    // of directions 1 and 2; the other directions get 0 and draw none.
    const Slope p = {first + uint32_t(d),
                     geo_axis(d),
                     d == 1 ? c : (d == 2 ? dd : 0),
                     d == 1 ? GEO_C : GEO_D,
                     mid,
                     uint8_t((to_flat ? 5 : 1) + d),
                     (to_flat ? TUNNELS_TO_FLAT : TUNNELS_UP_8).m_D[d],
                     true,
                     int16_t(to_flat ? 40 : 48),
                     {}};
    return slope_ops(p, d);
}
constexpr List bank_24(int d) { return bank_slope(23556, 23571, 23572, false, d); }
constexpr List bank_25(int d) { return bank_slope(23560, 23573, 23574, false, d); }
constexpr List bank_26(int d) { return bank_slope(23548, 23567, 23568, true, d); }
constexpr List bank_27(int d) { return bank_slope(23552, 23569, 23570, true, d); }

// Track types 225 to 244: banked gentle slopes, as the plain pieces of their class (4, 6, 9).
enum BankedClass : uint8_t { BANKED_GENTLE, BANKED_UP, BANKED_TO_FLAT };
constexpr List banked_slope(BankedClass k, uint32_t base, uint32_t c, uint32_t dd, int d) {
    // All three tables are indexed by BankedClass, so they must follow the order of its
    // enumerators. That order is not the i of gentle(), where the piece of track type 4 comes last
    // instead of first.
    constexpr Tunnels T[3] = {TUNNELS_GENTLE, TUNNELS_UP_8, TUNNELS_TO_FLAT};
    constexpr int SPECIAL[3] = {9, 1, 5};
    constexpr int16_t TOP[3] = {56, 48, 40};
    const Slope p = {base + uint32_t(d),
                     geo_axis(d),
                     d == 1 ? c : (d == 2 ? dd : 0),
                     d == 1 ? GEO_C : GEO_D,
                     d == 1 || d == 2,
                     uint8_t(SPECIAL[k] + d),
                     T[k].m_D[d],
                     false,
                     TOP[k],
                     {}};
    return slope_ops(p, d);
}
// These four pieces pass 0 for both second images and draw one pair per direction. Directions 1
// and 2 still set the anchor, which depends on the direction alone.
constexpr List banked_225(int d) { return banked_slope(BANKED_GENTLE, 24304, 0, 0, d); }
constexpr List banked_226(int d) { return banked_slope(BANKED_GENTLE, 24308, 0, 0, d); }
constexpr List banked_227(int d) { return banked_slope(BANKED_GENTLE, 24312, 0, 0, d); }
constexpr List banked_228(int d) { return banked_slope(BANKED_GENTLE, 24316, 0, 0, d); }
// From here on a piece has four first images, base to base + 3, and two second ones: banked_233
// draws 24321 and then 24336 in direction 1, 24322 and then 24337 in direction 2.
constexpr List banked_233(int d) { return banked_slope(BANKED_UP, 24320, 24336, 24337, d); }
constexpr List banked_234(int d) { return banked_slope(BANKED_UP, 24324, 24338, 24339, d); }
constexpr List banked_235(int d) { return banked_slope(BANKED_TO_FLAT, 24328, 24340, 24341, d); }
constexpr List banked_236(int d) { return banked_slope(BANKED_TO_FLAT, 24332, 24342, 24343, d); }
constexpr List banked_241(int d) { return banked_slope(BANKED_UP, 24268, 24284, 24285, d); }
constexpr List banked_242(int d) { return banked_slope(BANKED_UP, 24272, 24286, 24287, d); }
constexpr List banked_243(int d) { return banked_slope(BANKED_TO_FLAT, 24276, 24288, 24289, d); }
constexpr List banked_244(int d) { return banked_slope(BANKED_TO_FLAT, 24280, 24290, 24291, d); }

constexpr auto BANKED_225 = track_list_painters<banked_225, 4>();
constexpr auto BANKED_226 = track_list_painters<banked_226, 4>();
constexpr auto BANKED_227 = track_list_painters<banked_227, 4>();
constexpr auto BANKED_228 = track_list_painters<banked_228, 4>();
constexpr auto BANKED_233 = track_list_painters<banked_233, 4>();
constexpr auto BANKED_234 = track_list_painters<banked_234, 4>();
constexpr auto BANKED_235 = track_list_painters<banked_235, 4>();
constexpr auto BANKED_236 = track_list_painters<banked_236, 4>();
constexpr auto BANKED_241 = track_list_painters<banked_241, 4>();
constexpr auto BANKED_242 = track_list_painters<banked_242, 4>();
constexpr auto BANKED_243 = track_list_painters<banked_243, 4>();
constexpr auto BANKED_244 = track_list_painters<banked_244, 4>();

// ---- Steep quarter turns in one tile (track types 96, 98) -------------------------------------------

// A turn between an edge at the tile's level and the next one 64 higher: a tall tile without
// columns, its tunnels at both heights.
struct SteepTurn {
    // Both images are drawn in every direction; only the tunnels can be absent.
    uint32_t m_Lower, m_Upper;
    TrackPaintTunnel m_First, m_Second;
};
constexpr TrackPaintTunnel NO_TUNNEL = {};
// Row 0 is track type 96, row 1 is 98. Direction 0 has a tunnel on both sides, 64 apart in height,
// directions 1 and 3 have one and direction 2 has none. Row 1 swaps the heights and starts its
// images one step round: 24255, then 24252 to 24254.
constexpr SteepTurn STEEP_TURNS[2][4] = {
    {{24256, 24264, {0, 7, -8}, {1, 7, 56}},
     {24257, 24265, {0, 8, 56}, NO_TUNNEL},
     {24258, 24266, NO_TUNNEL, NO_TUNNEL},
     {24259, 24267, {1, 7, -8}, NO_TUNNEL}},
    {{24255, 24263, {0, 7, 56}, {1, 7, -8}},
     {24252, 24260, {0, 8, -8}, NO_TUNNEL},
     {24253, 24261, NO_TUNNEL, NO_TUNNEL},
     {24254, 24262, {1, 7, 56}, NO_TUNNEL}},
};
constexpr List steep_turn(const SteepTurn& t) {
    List l;
    add_pair(l, t.m_Lower, {{0, 0}, {28, 28, 4}, {2, 2, 0}});
    // The upper box is only 2 thick and starts at 99, so it ends at 101, just under the general
    // height of 104. The tall space between the two boxes belongs to neither of them.
    add_pair(l, t.m_Upper, {{0, 0}, {28, 28, 2}, {2, 2, 99}});
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    track_add_tunnel(l, t.m_First);
    track_add_tunnel(l, t.m_Second);
    l.Add(track_op_general(104));
    return l;
}
constexpr List steep_turn_96(int d) { return steep_turn(STEEP_TURNS[0][d]); }
constexpr List steep_turn_98(int d) { return steep_turn(STEEP_TURNS[1][d]); }
constexpr auto STEEP_TURN_96 = track_list_painters<steep_turn_96, 4>();
constexpr auto STEEP_TURN_98 = track_list_painters<steep_turn_98, 4>();

// ---- Gentle slopes in their own sprites (track types 110, 111), as track type 4 ----------------------

constexpr List gentle_alt(uint32_t lower, uint32_t side, int d) {
    const bool mid = d == 1 || d == 2;
    // Same special pieces (9 to 12), tunnels and height as gentle() with i = 2, but without a lift
    // variant. The side images count from direction 1: track type 110 uses 24300 in direction 1
    // and 24301 in direction 2.
    const Slope p = {lower + uint32_t(d),
                     geo_axis(d),
                     mid ? side + uint32_t(d) - 1 : 0,
                     d == 1 ? GEO_C : GEO_D,
                     mid,
                     uint8_t(9 + d),
                     TUNNELS_GENTLE.m_D[d],
                     false,
                     56,
                     {}};
    return slope_ops(p, d);
}
constexpr List gentle_110(int d) { return gentle_alt(24292, 24300, d); }
constexpr List gentle_111(int d) { return gentle_alt(24296, 24302, d); }
constexpr auto GENTLE_110 = track_list_painters<gentle_110, 4>();
constexpr auto GENTLE_111 = track_list_painters<gentle_111, 4>();

// ---- Level track with posts (track type 114) ---------------------------------------------------------

// The shared posts, their images 2138 below the common set.
constexpr List posts(int d) {
    List l;
    // Reuses the plain images of flat() without its lift variant, so this piece looks the same on
    // a lift.
    add_pair(l, 23792 + uint32_t(d & 1), level_geo(d));
    l.Add(track_op_wooden(d & 1));
    l.Add(track_op_tunnel(d & 1, 9));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    // The posts get the full direction d, while the track, column and tunnel of this tile only
    // need d & 1.
    track_add_posts(l, d, TRACK_COLOUR_3, 16, -2138);
    l.Add(track_op_general(48));
    return l;
}
constexpr auto POSTS_114 = track_list_painters<posts, 4>();

// ---- Level run under water (track type 117) ----------------------------------------------------------

// Each tile one chain: the track pair, the level water surface over it, the supports-coloured
// pair and a second track pair, all hung on the first sprite so they draw in this order.
constexpr uint32_t WATER_SURFACE = 0x610013DB;
constexpr uint32_t WATER_SHINE = 5088;
// The images of one tile: m_A is drawn below the water surface, m_B and m_C after it.
struct WaterTile {
    uint32_t m_A, m_B, m_C;
};
// Indexed by direction and tile. Each image of direction 1 is the one of direction 0 plus 1.
constexpr WaterTile WATER_TILES[2][5] = {
    {{24032, 24040, 24036}, {24020, 24028, 24024}, {24042, 24046, 24044}, {24018, 24026, 24022}, {24030, 24038, 24034}},
    {{24033, 24041, 24037}, {24021, 24029, 24025}, {24043, 24047, 24045}, {24019, 24027, 24023}, {24031, 24039, 24035}},
};
constexpr List water(int i) {
    // The index runs through the five tiles of direction 0 and then those of direction 1: i = 7 is
    // direction 1, tile 2, with images 24043, 24047 and 24045.
    const int d = i / 5, s = i % 5;
    const WaterTile& t = WATER_TILES[d][s];
    const Geometry g = geo_axis(d);
    List l;
    add_pair(l, t.m_A, g);
    // The two water sprites are raised by 16 while the track sprites stay at 0. All children reuse
    // the geometry of the first pair, so their place in the list decides what covers what.
    l.Add(track_op_child(TRACK_COLOUR_FIXED, WATER_SURFACE, 16, g.m_Offset, g.m_Length, g.m_Box));
    l.Add(track_op_child(TRACK_COLOUR_FIXED, WATER_SHINE, 16, g.m_Offset, g.m_Length, g.m_Box));
    // The pairs over the water are written out as lower image and image + UPPER, each a child, so
    // that they stay in the chain; add_pair only opens it.
    l.Add(track_op_child(TRACK_COLOUR_S, t.m_B, 0, g.m_Offset, g.m_Length, g.m_Box));
    l.Add(track_op_child(TRACK_COLOUR_S, t.m_B + UPPER, 0, g.m_Offset, g.m_Length, g.m_Box));
    l.Add(track_op_child(TRACK_COLOUR_TS, t.m_C, 0, g.m_Offset, g.m_Length, g.m_Box));
    l.Add(track_op_child(TRACK_COLOUR_T, t.m_C + UPPER, 0, g.m_Offset, g.m_Length, g.m_Box));
    l.Add(track_op_wooden(d));
    // Only the two end tiles have a tunnel, raised by 16 like the water surface. The three tiles
    // between them connect to each other.
    if (s == 0 || s == 4)
        l.Add(track_op_tunnel(d, TUNNEL, 16));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_general(48));
    return l;
}
// Ten painters are two directions of five tiles; the count has to match the split by 5 in water().
constexpr auto WATER_117 = track_list_painters<water, 10>();

// ---- The table -------------------------------------------------------------------------------------

constexpr auto SLOPE_SET_PAINTERS =
    track_lists_painters<4, gentle_4, steeper_5, gentle_6, steeper_7, steeper_8, gentle_9>();
// The painters are listed by track type, 4 to 9, and not in the order of the i values above. The
// family gets nothing but the type list and the painters, so the two must agree in order.
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto BANK_SET_PAINTERS =
    track_lists_painters<4, bank_18, bank_19, bank_24, bank_25, bank_26, bank_27, bank_32>();
// The same pairing by position: track types 18, 19, 24 to 27 and 32.
constexpr auto BANK_SET_ROWS = track_rows_family<TRACK_BANK_TYPES, BANK_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
// Holds the pieces outside the shared families. Stations, plain slopes and single-tile bank
// changes have their own row sets and must not be entered here as well.
constexpr TrackPaintRow RT52_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN7_17_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, TURN7_23_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_UP_RIGHT, TURN7_35_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_DOWN_RIGHT, TURN7_37_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, BEND_38),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, BEND_39),
    track_row_both_ends(TRACK_TYPE_LOOP_LEFT, LOOP_40_PAINTERS),
    track_row_both_ends(TRACK_TYPE_LOOP_RIGHT, LOOP_41_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_RIGHT, TURN_45_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, TURN_47_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT, TURN_49_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_UP_RIGHT, 8, HALF_88_RING),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_DOWN_RIGHT, 8, HALF_90_RING),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_UP_RIGHT, 14, HALF_92_RING),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_DOWN_RIGHT, 14, HALF_94_RING),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_UP_RIGHT, STEEP_TURN_96),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_DOWN_RIGHT, STEEP_TURN_98),
    track_row_with_source(TRACK_TYPE_BRAKES, 1, 0x3, TRACK_99, TRACK_TYPE_BRAKES, 2),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT, GENTLE_110),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT, GENTLE_111),
    track_row(TRACK_TYPE_ONE_PER_RIDE, POSTS_114),
    track_row_both_ends(TRACK_TYPE_WATER_SPLASH, WATER_117),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, TO_DIAGONAL_133_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, TO_DIAGONAL_134_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_LEFT, TO_DIAGONAL_137_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_RIGHT, TO_DIAGONAL_138_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_BANK_TO_GENTLE_UP_RIGHT, TURN_179_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_GENTLE_DOWN_TO_BANK_RIGHT, TURN_181_PAINTERS),
    track_row_with_source(TRACK_TYPE_BLOCK_BRAKES, 1, 0x3, TRACK_216, TRACK_TYPE_BLOCK_BRAKES, 2),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_UP_RIGHT, TURN_218_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_DOWN_RIGHT, TURN_220_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_UP_RIGHT, TURN7_222_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_DOWN_RIGHT, TURN7_224_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_TO_GENTLE_UP_BANK_LEFT, BANKED_225),
    track_row(TRACK_TYPE_GENTLE_UP_TO_GENTLE_UP_BANK_RIGHT, BANKED_226),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_GENTLE_UP, BANKED_227),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_GENTLE_UP, BANKED_228),
    track_row(TRACK_TYPE_BANK_LEFT_TO_GENTLE_UP_BANK_LEFT, BANKED_233),
    track_row(TRACK_TYPE_BANK_RIGHT_TO_GENTLE_UP_BANK_RIGHT, BANKED_234),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_BANK_LEFT, BANKED_235),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_BANK_RIGHT, BANKED_236),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP_BANK_LEFT, BANKED_241),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP_BANK_RIGHT, BANKED_242),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_FLAT, BANKED_243),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_FLAT, BANKED_244),
    track_row_nothing(TRACK_TYPE_VERTICAL_TWIST_DOWN_RIGHT),
};

}  // namespace

// Joins the row sets for ride type 52. A further set only takes effect once it is named here.
TRACK_PAINT_RIDE_TYPE_ROWS(52, RT52_ROWS, STATION_ROWS, DIAGONAL_ROWS, SLOPE_SET_ROWS, BANK_SET_ROWS);
