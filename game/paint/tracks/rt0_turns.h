#pragma once
// Ride types 0 and 87's turns and bends (rt0_track.cpp's tables take them). Every tile is a
// TrackPieceTile: its sprites, its column (drawn before the segments are taken), the segments,
// a tunnel and the general height. Turns carry a column on every tile that has one, whatever
// its parity; the straight track's alternate-tile rule does not apply to them.
#include <array>
#include <iterator>

#include "game/paint/tracks/track_tile_table.h"

namespace rt0_paint {

constexpr TrackTileSprite boxed(uint32_t image, TrackPaintXYZ length, TrackPaintBox box) {
    return {TRACK_TILE_BOX, image, 0, {0, 0}, length, box};
}
// The box starts at the sprite's origin.
constexpr TrackTileSprite plain(uint32_t image, TrackPaintXYZ length) {
    return {TRACK_TILE_SPRITE, image, 0, {0, 0}, length, {}};
}
// A column at a segment, drawn before the tile's segments are taken.
constexpr TrackTileSupport column(int segment, int type, int extension) {
    return {int8_t(segment), TRACK_OP_METAL, uint8_t(type), 0, int16_t(extension), true};
}
constexpr TrackTileSupport NO_COLUMN{};
constexpr TrackPaintTunnel NO_TUNNEL{};
constexpr TrackPaintTunnel level_tunnel(int side) { return {int8_t(side), 6, 0}; }

constexpr TrackPieceTile tile(TrackTileSprite sprite, TrackTileSupport support, uint16_t segments,
                              TrackPaintTunnel tunnel = NO_TUNNEL, int general = 32) {
    return track_tile(sprite, segments, support, tunnel, general);
}
// A tile of the element that draws no track: it only raises the general support.
constexpr TrackPieceTile only(int general) { return track_tile_only(general); }

// ---- Seven-tile quarter turns (track types 16, 17, 22, 23, 34 to 37) --------------------------------

// The five drawing tiles of a direction (0, 2, 3, 5, 6) are its places 5 d + r.
struct Turn7Place {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    uint8_t m_Column;  // support type at segment 4; 0: none
    int8_t m_Tunnel;   // the place's tunnel (0 to 3, its sides 0, 1, 0, 1); -1: none
    uint16_t m_Segments;
};
constexpr Turn7Place TURN7_PLACES[20] = {
    {{32, 20, 4}, {0, 6, 0}, 1, 0, track_segs(2, 4, 6, 7)},
    {{32, 16, 4}, {0, 16, 0}, 0, -1, track_segs(2, 3, 4, 6, 7, 8)},
    {{16, 16, 4}, {0, 0, 0}, 0, -1, track_segs(0, 4, 5, 6)},
    {{16, 32, 4}, {16, 0, 0}, 0, -1, track_segs(1, 3, 4, 5, 7, 8)},
    {{20, 32, 4}, {6, 0, 0}, 2, 1, track_segs(1, 4, 5, 8)},
    {{20, 32, 4}, {6, 0, 0}, 2, -1, track_segs(3, 4, 5, 8)},
    {{16, 32, 4}, {16, 0, 0}, 0, -1, track_segs(1, 3, 4, 5, 7, 8)},
    {{16, 16, 4}, {0, 16, 0}, 0, -1, track_segs(2, 4, 6, 8)},
    {{32, 16, 4}, {0, 0, 0}, 0, -1, track_segs(0, 1, 4, 5, 6, 7)},
    {{32, 20, 4}, {0, 6, 0}, 1, 2, track_segs(0, 4, 6, 7)},
    {{32, 20, 4}, {0, 6, 0}, 1, -1, track_segs(1, 4, 6, 7)},
    {{32, 16, 4}, {0, 0, 0}, 0, -1, track_segs(0, 1, 4, 5, 6, 7)},
    {{16, 16, 4}, {16, 16, 0}, 0, -1, track_segs(3, 4, 7, 8)},
    {{16, 32, 4}, {0, 0, 0}, 0, -1, track_segs(0, 2, 4, 5, 6, 8)},
    {{20, 32, 4}, {6, 0, 0}, 2, -1, track_segs(2, 4, 5, 8)},
    {{20, 32, 4}, {6, 0, 0}, 2, 3, track_segs(0, 4, 5, 8)},
    {{16, 32, 4}, {0, 0, 0}, 0, -1, track_segs(0, 2, 4, 5, 6, 8)},
    {{16, 16, 4}, {16, 0, 0}, 0, -1, track_segs(1, 4, 5, 7)},
    {{32, 16, 4}, {0, 16, 0}, 0, -1, track_segs(2, 3, 4, 6, 7, 8)},
    {{32, 20, 4}, {0, 6, 0}, 1, -1, track_segs(3, 4, 6, 7)},
};
// The place of each tile within its direction; -1: no track on it.
constexpr int TURN7_PLACE_OF_TILE[7] = {0, -1, 1, 2, -1, 3, 4};
constexpr int TURN7_TUNNEL_SIDE[4] = {0, 1, 0, 1};

struct Turn7Set {
    uint32_t m_Image;  // place k draws m_Image + k
    bool m_Backwards;  // the images run down within each direction, starting a direction late
    int16_t m_Extension;
    TrackPaintTunnel m_Tunnels[4];  // type and offset of the places' tunnels
    int16_t m_General;              // on every tile but 3
    int16_t m_GeneralTile3;
    bool m_Raised;  // direction 2's tiles lie in tall or raised boxes; 1 and 3 take a second upright sprite
};
constexpr TrackPaintTunnel LEVEL_TUNNEL_TYPE = {0, 6, 0};
constexpr TrackPaintTunnel TURN_LOW = {0, 7, -8};
constexpr TrackPaintTunnel TURN_HIGH = {0, 8, 8};
constexpr Turn7Set TURN7_17 = {
    0x49C1, false, 6, {LEVEL_TUNNEL_TYPE, LEVEL_TUNNEL_TYPE, LEVEL_TUNNEL_TYPE, LEVEL_TUNNEL_TYPE}, 32, 32, false};
constexpr Turn7Set TURN7_23 = {
    0x49D5, false, 6, {LEVEL_TUNNEL_TYPE, LEVEL_TUNNEL_TYPE, LEVEL_TUNNEL_TYPE, LEVEL_TUNNEL_TYPE}, 32, 32, true};
constexpr Turn7Set TURN7_35 = {0x4A0B, false, 14, {TURN_LOW, TURN_HIGH, TURN_HIGH, TURN_LOW}, 72, 64, false};
constexpr Turn7Set TURN7_37 = {0x4A1F, true, 14, {TURN_HIGH, TURN_LOW, TURN_LOW, TURN_HIGH}, 72, 64, false};

// The raised set's own boxes at places 9 to 15, and the second sprite of places 9 and 15.
struct RaisedPlace {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    uint32_t m_Second;  // 0: none
    TrackPaintXYZ m_SecondLength;
    TrackPaintBox m_SecondBox;
};
constexpr RaisedPlace TURN7_RAISED[7] = {
    {{32, 20, 4}, {0, 6, 0}, 0x49E9, {32, 1, 27}, {0, 27, 0}},
    {{32, 1, 27}, {0, 27, 0}, 0, {}, {}},
    {{32, 16, 2}, {0, 0, 27}, 0, {}, {}},
    {{16, 16, 2}, {16, 16, 27}, 0, {}, {}},
    {{16, 32, 2}, {0, 0, 27}, 0, {}, {}},
    {{1, 32, 27}, {27, 0, 0}, 0, {}, {}},
    {{20, 32, 4}, {6, 0, 0}, 0x49EA, {1, 32, 27}, {27, 0, 0}},
};

// Tile i = 7 d + s of a set.
template <const Turn7Set& SET>
constexpr TrackPieceTile turn7_tile(int i) {
    const int d = i / 7;
    const int s = i % 7;
    const int general = s == 3 ? SET.m_GeneralTile3 : SET.m_General;
    const int r = TURN7_PLACE_OF_TILE[s];
    if (r < 0)
        return only(general);
    const int k = 5 * d + r;
    const Turn7Place& p = TURN7_PLACES[k];
    const uint32_t image =
        SET.m_Backwards ? SET.m_Image + uint32_t(5 * ((d + 3) & 3) + 4 - r) : SET.m_Image + uint32_t(k);
    TrackPaintTunnel tunnel = NO_TUNNEL;
    if (p.m_Tunnel >= 0) {
        tunnel = SET.m_Tunnels[p.m_Tunnel];
        tunnel.m_Side = int8_t(TURN7_TUNNEL_SIDE[p.m_Tunnel]);
    }
    TrackPieceTile t =
        tile(boxed(image, p.m_Length, p.m_Box), p.m_Column ? column(4, p.m_Column, SET.m_Extension) : NO_COLUMN,
             p.m_Segments, tunnel, general);
    if (SET.m_Raised && k >= 9 && k <= 15) {
        const RaisedPlace& q = TURN7_RAISED[k - 9];
        t.m_Sprites[0] = boxed(image, q.m_Length, q.m_Box);
        if (q.m_Second != 0)
            t.m_Sprites[1] = boxed(q.m_Second, q.m_SecondLength, q.m_SecondBox);
    }
    return t;
}
template <const Turn7Set& SET>
constexpr auto turn7_tiles() {
    std::array<TrackPieceTile, 28> out{};
    for (int i = 0; i < 28; ++i)
        out[size_t(i)] = turn7_tile<SET>(i);
    return out;
}
constexpr auto TURN7_17_TILES = turn7_tiles<TURN7_17>();
constexpr auto TURN7_23_TILES = turn7_tiles<TURN7_23>();
constexpr auto TURN7_35_TILES = turn7_tiles<TURN7_35>();
constexpr auto TURN7_37_TILES = turn7_tiles<TURN7_37>();

// ---- S-bends (track types 38 and 39; directions 0 and 1, the others reversed) -----------------------

constexpr TrackPaintXYZ ALONG_X = {32, 20, 4};
constexpr TrackPaintXYZ ALONG_Y = {20, 32, 4};
constexpr TrackPaintBox AT_X = {0, 6, 0};
constexpr TrackPaintBox AT_Y = {6, 0, 0};

constexpr TrackPieceTile S_BEND_38[8] = {
    tile(boxed(0x49FB, ALONG_X, AT_X), column(4, 1, 6), track_segs(0, 4, 6, 7), level_tunnel(0)),
    tile(plain(0x49FC, {32, 26, 4}), column(5, 1, 3), track_segs(0, 1, 4, 5, 6, 7)),
    tile(boxed(0x49FD, {32, 26, 4}, AT_X), NO_COLUMN, track_segs(2, 3, 4, 6, 7, 8)),
    tile(boxed(0x49FE, ALONG_X, AT_X), column(4, 1, 6), track_segs(3, 4, 6, 7)),
    tile(boxed(0x49FF, ALONG_Y, AT_Y), column(4, 2, 6), track_segs(2, 4, 5, 8)),
    tile(plain(0x4A00, {26, 32, 4}), column(6, 2, 6), track_segs(0, 2, 4, 5, 6, 8)),
    tile(boxed(0x4A01, {26, 32, 4}, AT_Y), NO_COLUMN, track_segs(1, 3, 4, 5, 7, 8)),
    tile(boxed(0x4A02, ALONG_Y, AT_Y), column(4, 2, 6), track_segs(1, 4, 5, 8), level_tunnel(1)),
};
constexpr TrackPieceTile S_BEND_39[8] = {
    tile(boxed(0x4A03, ALONG_X, AT_X), column(4, 1, 6), track_segs(2, 4, 6, 7), level_tunnel(0)),
    tile(boxed(0x4A04, {32, 26, 4}, AT_X), column(8, 1, 6), track_segs(2, 3, 4, 6, 7, 8)),
    tile(plain(0x4A05, {32, 26, 4}), NO_COLUMN, track_segs(0, 1, 4, 5, 6, 7)),
    tile(boxed(0x4A06, ALONG_X, AT_X), column(4, 1, 6), track_segs(1, 4, 6, 7)),
    tile(boxed(0x4A07, ALONG_Y, AT_Y), column(4, 2, 6), track_segs(3, 4, 5, 8)),
    tile(boxed(0x4A08, {26, 32, 4}, AT_Y), column(7, 2, 6), track_segs(1, 3, 4, 5, 7, 8)),
    tile(plain(0x4A09, {26, 32, 4}), NO_COLUMN, track_segs(0, 2, 4, 5, 6, 8)),
    tile(boxed(0x4A0A, ALONG_Y, AT_Y), column(4, 2, 6), track_segs(0, 4, 5, 8), level_tunnel(1)),
};

// ---- Four-tile quarter turns, level (43, and 42 through it) and banked (45, 44) --------------------

constexpr auto quarter_turn(uint32_t image) {
    const TrackPaintXYZ quarter = {16, 16, 4};
    return std::array<TrackPieceTile, 16>{
        tile(boxed(image, ALONG_X, AT_X), column(4, 1, 6), track_segs(2, 4, 6, 7), level_tunnel(0)),
        only(32),
        tile(boxed(image + 1, quarter, {16, 16, 0}), NO_COLUMN, track_segs(3, 4, 7, 8)),
        tile(boxed(image + 2, ALONG_Y, AT_Y), column(4, 2, 6), track_segs(1, 4, 5, 8), level_tunnel(1)),
        tile(boxed(image + 3, ALONG_Y, AT_Y), column(4, 2, 6), track_segs(3, 4, 5, 8)),
        only(32),
        tile(boxed(image + 4, quarter, {16, 0, 0}), NO_COLUMN, track_segs(1, 4, 5, 7)),
        tile(boxed(image + 5, ALONG_X, AT_X), column(4, 1, 6), track_segs(0, 4, 6, 7), level_tunnel(0)),
        tile(boxed(image + 6, ALONG_X, AT_X), column(4, 1, 6), track_segs(1, 4, 6, 7)),
        only(32),
        tile(boxed(image + 7, quarter, {0, 0, 0}), NO_COLUMN, track_segs(0, 4, 5, 6)),
        tile(boxed(image + 8, ALONG_Y, AT_Y), column(4, 2, 6), track_segs(2, 4, 5, 8)),
        tile(boxed(image + 9, ALONG_Y, AT_Y), column(4, 2, 6), track_segs(0, 4, 5, 8), level_tunnel(1)),
        only(32),
        tile(boxed(image + 10, quarter, {0, 16, 0}), NO_COLUMN, track_segs(2, 4, 6, 8)),
        tile(boxed(image + 11, ALONG_X, AT_X), column(4, 1, 6), track_segs(3, 4, 6, 7)),
    };
}
constexpr auto QUARTER_43 = quarter_turn(0x49A7);
// The banked turn: the level turn's tiles with its own images; direction 2 lies raised, and the
// tiles entering and leaving it show the raised edge upright.
constexpr auto QUARTER_45 = [] {
    auto t = quarter_turn(0x49B3);
    t[7].m_Sprites[1] = boxed(0x49BF, {32, 1, 27}, {0, 27, 0});
    t[8].m_Sprites[0] = boxed(0x49B9, {32, 1, 27}, {0, 27, 0});
    t[10].m_Sprites[0] = boxed(0x49BA, {16, 16, 2}, {0, 0, 27});
    t[11].m_Sprites[0] = boxed(0x49BB, {1, 32, 27}, {27, 0, 0});
    t[12].m_Sprites[1] = boxed(0x49C0, {1, 32, 27}, {27, 0, 0});
    return t;
}();

// ---- Banked half turns that climb or descend one step (track types 87 to 94) ------------------------
//
// Each quarter of a half turn is drawn by the quarter painters of its own direction, so a half
// turn is a ring of quarters: the climbing set draws the turns towards +y that climb and, run
// backwards, those towards -y that descend; the other set the rest. The two sets share their
// tiles and differ in images, columns' extensions and tunnel heights.

constexpr TrackPaintTunnel stepped_tunnel(int side, int offset) { return {int8_t(side), 6, int8_t(offset)}; }
constexpr TrackTileSprite UPRIGHT_X = {TRACK_TILE_BOX, 0, 0, {0, 0}, {32, 1, 27}, {0, 27, 0}};
constexpr TrackTileSprite UPRIGHT_Y = {TRACK_TILE_BOX, 0, 0, {0, 0}, {1, 32, 27}, {27, 0, 0}};
constexpr TrackTileSprite with_image(TrackTileSprite s, uint32_t image) {
    s.m_Image = image;
    return s;
}
constexpr TrackPieceTile with_second(TrackPieceTile t, TrackTileSprite second) {
    t.m_Sprites[1] = second;
    return t;
}

// Four-tile quarters (types 87 to 90): quarter q, tile t at 4 q + t; images 3 q + k for tiles
// 0, 2, 3; the raised edges are the set's images 12 and 13. `high`: the climbing set's numbers.
constexpr auto half_turn_8(uint32_t image, bool high) {
    const auto e = [high](int a, int b) { return high ? a : b; };
    const TrackPaintXYZ quarter = {16, 16, 4};
    return std::array<TrackPieceTile, 16>{
        tile(boxed(image, ALONG_X, AT_X), column(4, 1, e(8, 12)), track_segs(2, 4, 6, 7, 8),
             stepped_tunnel(0, e(0, 8))),
        only(32),
        tile(boxed(image + 1, quarter, {16, 16, 0}), NO_COLUMN, track_segs(3, 4, 7, 8)),
        tile(boxed(image + 2, ALONG_Y, AT_Y), column(4, 2, e(12, 8)), track_segs(1, 4, 5, 7, 8),
             stepped_tunnel(1, e(8, 0))),
        tile(boxed(image + 3, ALONG_Y, AT_Y), column(4, 2, e(8, 12)), track_segs(3, 4, 5, 7, 8)),
        only(32),
        tile(boxed(image + 4, quarter, {16, 0, 0}), NO_COLUMN, track_segs(1, 4, 5, 7)),
        with_second(tile(boxed(image + 5, ALONG_X, AT_X), column(4, 1, e(15, 8)), track_segs(0, 4, 5, 6, 7),
                         stepped_tunnel(0, e(8, 0))),
                    with_image(UPRIGHT_X, image + 12)),
        tile(with_image(UPRIGHT_X, image + 6), column(4, 1, e(9, 12)), track_segs(1, 4, 5, 6, 7)),
        only(32),
        tile(boxed(image + 7, {16, 16, 2}, {0, 0, 27}), NO_COLUMN, track_segs(0, 4, 5, 6)),
        tile(with_image(UPRIGHT_Y, image + 8), column(4, 2, e(14, 8)), track_segs(2, 4, 5, 6, 8)),
        with_second(tile(boxed(image + 9, ALONG_Y, AT_Y), column(4, 2, e(11, 15)), track_segs(0, 4, 5, 6, 8),
                         stepped_tunnel(1, e(0, 8))),
                    with_image(UPRIGHT_Y, image + 13)),
        only(32),
        tile(boxed(image + 10, quarter, {0, 16, 0}), NO_COLUMN, track_segs(2, 4, 6, 8)),
        tile(boxed(image + 11, ALONG_X, AT_X), column(4, 1, e(12, 8)), track_segs(3, 4, 6, 7, 8)),
    };
}
constexpr auto HALF_TURN_88 = half_turn_8(0x4A43, true);
constexpr auto HALF_TURN_90 = half_turn_8(0x4A51, false);

// Seven-tile quarters (types 91 to 94): quarter q, tile t at 7 q + t; images 5 q + k for tiles
// 0, 2, 3, 5, 6; the raised edges are the set's images 20 and 21. Columns stand on tiles 0 and
// 6 only.
constexpr auto half_turn_14(uint32_t image, bool high) {
    const auto e = [high](int a, int b) { return high ? a : b; };
    const int first = e(7, 13);
    const int last = e(13, 7);
    return std::array<TrackPieceTile, 28>{
        tile(boxed(image, ALONG_X, AT_X), column(4, 1, first), track_segs(2, 4, 6, 7, 8), stepped_tunnel(0, e(0, 8))),
        only(32),
        tile(boxed(image + 1, {32, 16, 4}, {0, 16, 0}), NO_COLUMN, track_segs(2, 3, 4, 6, 7, 8)),
        tile(boxed(image + 2, {16, 16, 4}, {0, 0, 0}), NO_COLUMN, track_segs(0, 4, 5, 6)),
        only(32),
        tile(boxed(image + 3, {16, 32, 4}, {16, 0, 0}), NO_COLUMN, track_segs(1, 3, 4, 5, 7, 8)),
        tile(boxed(image + 4, ALONG_Y, AT_Y), column(4, 2, last), track_segs(1, 4, 5, 7, 8),
             stepped_tunnel(1, e(8, 0))),

        tile(boxed(image + 5, ALONG_Y, AT_Y), column(4, 2, first), track_segs(3, 4, 5, 7, 8)),
        only(32),
        tile(boxed(image + 6, {16, 32, 4}, {16, 0, 0}), NO_COLUMN, track_segs(1, 3, 4, 5, 7, 8)),
        tile(boxed(image + 7, {16, 16, 4}, {0, 16, 0}), NO_COLUMN, track_segs(2, 4, 6, 8)),
        only(32),
        tile(boxed(image + 8, {32, 16, 4}, {0, 0, 0}), NO_COLUMN, track_segs(0, 1, 4, 5, 6, 7)),
        with_second(tile(boxed(image + 9, ALONG_X, AT_X), column(4, 1, last), track_segs(0, 4, 5, 6, 7),
                         stepped_tunnel(0, e(8, 0))),
                    with_image(UPRIGHT_X, image + 20)),

        tile(with_image(UPRIGHT_X, image + 10), column(4, 1, first), track_segs(1, 4, 5, 6, 7)),
        only(32),
        tile(boxed(image + 11, {32, 16, 2}, {0, 0, 27}), NO_COLUMN, track_segs(0, 1, 4, 5, 6, 7)),
        tile(boxed(image + 12, {16, 16, 2}, {16, 16, 27}), NO_COLUMN, track_segs(3, 4, 7, 8)),
        only(32),
        tile(boxed(image + 13, {16, 32, 2}, {0, 0, 27}), NO_COLUMN, track_segs(0, 2, 4, 5, 6, 8)),
        tile(with_image(UPRIGHT_Y, image + 14), column(4, 2, last), track_segs(2, 4, 5, 6, 8)),

        with_second(tile(boxed(image + 15, ALONG_Y, AT_Y), column(4, 2, first), track_segs(0, 4, 5, 6, 8),
                         stepped_tunnel(1, e(0, 8))),
                    with_image(UPRIGHT_Y, image + 21)),
        only(32),
        tile(boxed(image + 16, {16, 32, 4}, {0, 0, 0}), NO_COLUMN, track_segs(0, 2, 4, 5, 6, 8)),
        tile(boxed(image + 17, {16, 16, 4}, {16, 0, 0}), NO_COLUMN, track_segs(1, 4, 5, 7)),
        only(32),
        tile(boxed(image + 18, {32, 16, 4}, {0, 16, 0}), NO_COLUMN, track_segs(2, 3, 4, 6, 7, 8)),
        tile(boxed(image + 19, ALONG_X, AT_X), column(4, 1, last), track_segs(3, 4, 6, 7, 8)),
    };
}
constexpr auto HALF_TURN_92 = half_turn_14(0x4A5F, true);
constexpr auto HALF_TURN_94 = half_turn_14(0x4A75, false);

// ---- Four-tile sloped quarter turns (track types 46 to 49) -----------------------------------------
//
// Only the end tiles carry track, as plain sprites placed by their offsets; the middle tiles
// raise the general support less.

struct SlopedEnd {
    bool m_AlongY;
    uint8_t m_Extension;
    uint16_t m_Segments;
    int8_t m_Tunnel;  // side; -1: none
    bool m_Low;       // the tunnel is the low end's
};
constexpr TrackPieceTile sloped_end(uint32_t image, const SlopedEnd& e) {
    const TrackTileSprite sprite = {TRACK_TILE_SPRITE,
                                    image,
                                    0,
                                    e.m_AlongY ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                                    e.m_AlongY ? ALONG_Y : ALONG_X,
                                    {}};
    const TrackPaintTunnel tunnel =
        e.m_Tunnel < 0 ? NO_TUNNEL : TrackPaintTunnel{e.m_Tunnel, uint8_t(e.m_Low ? 7 : 8), int8_t(e.m_Low ? -8 : 8)};
    return tile(sprite, column(4, e.m_AlongY ? 2 : 1, e.m_Extension), e.m_Segments, tunnel, 72);
}
// Tiles 0 and 3 of each direction; images 2 d and 2 d + 1.
template <size_t N>
constexpr auto sloped_quarter(uint32_t image, const SlopedEnd (&ends)[N]) {
    std::array<TrackPieceTile, 16> t{};
    for (int d = 0; d < 4; ++d) {
        t[size_t(4 * d)] = sloped_end(image + uint32_t(2 * d), ends[2 * d]);
        t[size_t(4 * d + 1)] = only(56);
        t[size_t(4 * d + 2)] = only(56);
        t[size_t(4 * d + 3)] = sloped_end(image + uint32_t(2 * d + 1), ends[2 * d + 1]);
    }
    return t;
}
constexpr SlopedEnd SLOPED_47[8] = {
    {false, 14, track_segs(2, 4, 6, 7), 0, true},   {true, 14, track_segs(1, 4, 5, 8), 1, false},
    {true, 14, track_segs(3, 4, 5, 8), -1, false},  {false, 14, track_segs(0, 4, 6, 7), 0, false},
    {false, 14, track_segs(1, 4, 6, 7), -1, false}, {true, 16, track_segs(2, 4, 5, 8), -1, false},
    {true, 14, track_segs(0, 4, 5, 8), 1, true},    {false, 14, track_segs(3, 4, 6, 7), -1, false},
};
constexpr SlopedEnd SLOPED_49[8] = {
    {false, 14, track_segs(2, 4, 6, 7), 0, false},  {true, 14, track_segs(1, 4, 5, 8), 1, true},
    {true, 14, track_segs(3, 4, 5, 8), -1, false},  {false, 14, track_segs(0, 4, 6, 7), 0, true},
    {false, 14, track_segs(1, 4, 6, 7), -1, false}, {true, 14, track_segs(2, 4, 5, 8), -1, false},
    {true, 14, track_segs(0, 4, 5, 8), 1, false},   {false, 14, track_segs(3, 4, 6, 7), -1, false},
};
constexpr auto SLOPED_QUARTER_47 = sloped_quarter(0x4A33, SLOPED_47);
constexpr auto SLOPED_QUARTER_49 = sloped_quarter(0x4A3B, SLOPED_49);

// ---- Climbing and falling quarter turns in a 2 x 2 block (track types 209, 210, 217 to 220) ----------
//
// Only the end tiles carry track: a plain sprite, or a tall box where the bank stands up; the
// middle tiles raise the general support less.

enum : uint8_t { END_X, END_Y, END_X_TALL, END_Y_TALL };
struct ClimbEnd {
    uint32_t m_Image;
    uint8_t m_Shape;
    uint8_t m_Extension;
    uint8_t m_Extra;  // a fourth segment taken
    TrackPaintTunnel m_Tunnel;
};
constexpr TrackPieceTile climb_end(const ClimbEnd& e) {
    const bool y = e.m_Shape == END_Y || e.m_Shape == END_Y_TALL;
    const TrackPaintXY at = y ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6};
    TrackTileSprite sprite = {TRACK_TILE_SPRITE, e.m_Image, 0, at, y ? ALONG_Y : ALONG_X, {}};
    if (e.m_Shape == END_X_TALL)
        sprite = {TRACK_TILE_BOX, e.m_Image, 0, at, {32, 1, 35}, {0, 27, 0}};
    else if (e.m_Shape == END_Y_TALL)
        sprite = {TRACK_TILE_BOX, e.m_Image, 0, at, {1, 32, 35}, {27, 0, 0}};
    return tile(sprite, column(4, y ? 2 : 1, e.m_Extension),
                uint16_t(track_straight_segs(y ? 1 : 0) | track_segs(e.m_Extra)), e.m_Tunnel, 72);
}
// Tiles 0 and 3 of each direction in order.
constexpr auto climbing_quarter(const ClimbEnd (&ends)[8]) {
    std::array<TrackPieceTile, 16> t{};
    for (int d = 0; d < 4; ++d) {
        t[size_t(4 * d)] = climb_end(ends[2 * d]);
        t[size_t(4 * d + 1)] = only(56);
        t[size_t(4 * d + 2)] = only(56);
        t[size_t(4 * d + 3)] = climb_end(ends[2 * d + 1]);
    }
    return t;
}
constexpr TrackPaintTunnel LOW_END_0 = {0, 7, -8};
constexpr TrackPaintTunnel LOW_END_1 = {1, 7, -8};
constexpr TrackPaintTunnel HIGH_END_0 = {0, 8, 8};
constexpr TrackPaintTunnel HIGH_END_1 = {1, 8, 8};
constexpr ClimbEnd CLIMB_218[8] = {
    {0x4B91, END_X, 14, 2, LOW_END_0},      {0x4B92, END_Y, 14, 1, HIGH_END_1},
    {0x4B93, END_Y, 14, 3, NO_TUNNEL},      {0x4B94, END_X_TALL, 14, 0, HIGH_END_0},
    {0x4B95, END_X_TALL, 14, 1, NO_TUNNEL}, {0x4B96, END_Y_TALL, 16, 2, NO_TUNNEL},
    {0x4B97, END_Y, 14, 0, LOW_END_1},      {0x4B98, END_X, 14, 3, NO_TUNNEL},
};
constexpr ClimbEnd CLIMB_217[8] = {
    {0x4B9C, END_X, 14, 0, LOW_END_0},      {0x4B9B, END_Y, 14, 3, NO_TUNNEL},  {0x4B9E, END_Y_TALL, 14, 2, NO_TUNNEL},
    {0x4B9D, END_X_TALL, 14, 1, NO_TUNNEL}, {0x4BA0, END_X, 14, 3, NO_TUNNEL},  {0x4B9F, END_Y_TALL, 14, 0, HIGH_END_1},
    {0x4B9A, END_Y, 14, 1, LOW_END_1},      {0x4B99, END_X, 14, 2, HIGH_END_0},
};
// The gentler turns of ride type 0 alone.
constexpr TrackPaintTunnel GENTLE_LOW_0 = {0, 6, 0};
constexpr TrackPaintTunnel GENTLE_LOW_1 = {1, 6, 0};
constexpr TrackPaintTunnel GENTLE_HIGH_0 = {0, 8, 16};
constexpr TrackPaintTunnel GENTLE_HIGH_1 = {1, 8, 16};
constexpr ClimbEnd CLIMB_210[8] = {
    {0x4BA1, END_X, 14, 2, GENTLE_LOW_0},  {0x4BA2, END_Y, 17, 1, GENTLE_HIGH_1}, {0x4BA3, END_Y, 14, 3, NO_TUNNEL},
    {0x4BA4, END_X, 17, 0, GENTLE_HIGH_0}, {0x4BA5, END_X, 14, 1, NO_TUNNEL},     {0x4BA6, END_Y, 17, 2, NO_TUNNEL},
    {0x4BA7, END_Y, 14, 0, GENTLE_LOW_1},  {0x4BA8, END_X, 17, 3, NO_TUNNEL},
};
constexpr ClimbEnd CLIMB_209[8] = {
    {0x4BAC, END_X, 14, 0, GENTLE_LOW_0}, {0x4BAB, END_Y, 17, 3, NO_TUNNEL},     {0x4BAE, END_Y, 14, 2, NO_TUNNEL},
    {0x4BAD, END_X, 17, 1, NO_TUNNEL},    {0x4BB0, END_X, 14, 3, NO_TUNNEL},     {0x4BAF, END_Y, 17, 0, GENTLE_HIGH_1},
    {0x4BAA, END_Y, 14, 1, GENTLE_LOW_1}, {0x4BA9, END_X, 17, 2, GENTLE_HIGH_0},
};
constexpr auto CLIMBING_QUARTER_209 = climbing_quarter(CLIMB_209);
constexpr auto CLIMBING_QUARTER_210 = climbing_quarter(CLIMB_210);
constexpr auto CLIMBING_QUARTER_217 = climbing_quarter(CLIMB_217);
constexpr auto CLIMBING_QUARTER_218 = climbing_quarter(CLIMB_218);

// ---- Seven-tile climbing and falling quarter turns (track types 221 to 224) --------------------------

// A drawing place 5 d + r (tiles 0, 2, 3, 5, 6 of direction d); `plain`: a plain sprite.
struct ClimbPlace {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    bool m_Plain;
    uint8_t m_Column;  // support type at segment 4; 0: none
    uint16_t m_Segments;
    TrackPaintTunnel m_Tunnel;
};
constexpr TrackPaintXYZ TALL_X = {32, 1, 35};
constexpr TrackPaintXYZ TALL_Y = {1, 32, 35};
constexpr TrackPaintXYZ POST = {1, 1, 35};
constexpr TrackPaintBox AT_TALL_X = {0, 27, 0};
constexpr TrackPaintBox AT_TALL_Y = {27, 0, 0};
constexpr TrackPaintBox AT_POST = {30, 30, 0};
constexpr ClimbPlace CLIMB7_222[20] = {
    {ALONG_X, AT_X, false, 1, track_segs(2, 4, 6, 7), LOW_END_0},
    {{32, 16, 4}, {0, 16, 0}, false, 0, track_segs(2, 3, 4, 6, 7, 8), NO_TUNNEL},
    {{16, 16, 4}, {0, 0, 0}, true, 0, track_segs(0, 4, 5, 6), NO_TUNNEL},
    {{16, 32, 4}, {16, 0, 0}, false, 0, track_segs(1, 3, 4, 5, 7, 8), NO_TUNNEL},
    {ALONG_Y, AT_Y, false, 2, track_segs(1, 4, 5, 8), HIGH_END_1},
    {ALONG_Y, AT_Y, false, 2, track_segs(3, 4, 5, 8), NO_TUNNEL},
    {{16, 32, 4}, {16, 0, 0}, false, 0, track_segs(1, 3, 4, 5, 7, 8), NO_TUNNEL},
    {{16, 16, 4}, {0, 16, 0}, false, 0, track_segs(2, 4, 6, 8), NO_TUNNEL},
    {TALL_X, AT_TALL_X, false, 0, track_segs(0, 1, 4, 5, 6, 7), NO_TUNNEL},
    {TALL_X, AT_TALL_X, false, 1, track_segs(0, 4, 6, 7), HIGH_END_0},
    {TALL_X, AT_TALL_X, false, 1, track_segs(1, 4, 6, 7), NO_TUNNEL},
    {POST, AT_POST, false, 0, track_segs(0, 1, 4, 5, 6, 7), NO_TUNNEL},
    {POST, AT_POST, false, 0, track_segs(3, 4, 7, 8), NO_TUNNEL},
    {POST, AT_POST, false, 0, track_segs(0, 2, 4, 5, 6, 8), NO_TUNNEL},
    {TALL_Y, AT_TALL_Y, false, 2, track_segs(2, 4, 5, 8), NO_TUNNEL},
    {ALONG_Y, AT_Y, false, 2, track_segs(0, 4, 5, 8), LOW_END_1},
    {{16, 32, 4}, {0, 0, 0}, true, 0, track_segs(0, 2, 4, 5, 6, 8), NO_TUNNEL},
    {{16, 16, 4}, {16, 0, 0}, false, 0, track_segs(1, 4, 5, 7), NO_TUNNEL},
    {{32, 16, 4}, {0, 16, 0}, false, 0, track_segs(2, 3, 4, 6, 7, 8), NO_TUNNEL},
    {ALONG_X, AT_X, false, 1, track_segs(3, 4, 6, 7), NO_TUNNEL},
};
constexpr ClimbPlace CLIMB7_221[20] = {
    {ALONG_X, AT_X, false, 1, track_segs(0, 4, 6, 7), LOW_END_0},
    {{32, 16, 4}, {0, 0, 0}, true, 0, track_segs(0, 1, 4, 5, 6, 7), NO_TUNNEL},
    {{16, 16, 4}, {0, 16, 0}, false, 0, track_segs(2, 4, 6, 8), NO_TUNNEL},
    {{16, 32, 4}, {16, 0, 0}, false, 0, track_segs(1, 3, 4, 5, 7, 8), NO_TUNNEL},
    {ALONG_Y, AT_Y, false, 2, track_segs(3, 4, 5, 8), NO_TUNNEL},
    {TALL_Y, AT_TALL_Y, false, 2, track_segs(2, 4, 5, 8), NO_TUNNEL},
    {POST, AT_POST, false, 0, track_segs(0, 2, 4, 5, 6, 8), NO_TUNNEL},
    {POST, AT_POST, false, 0, track_segs(3, 4, 7, 8), NO_TUNNEL},
    {POST, AT_POST, false, 0, track_segs(0, 1, 4, 5, 6, 7), NO_TUNNEL},
    {TALL_X, AT_TALL_X, false, 1, track_segs(1, 4, 6, 7), NO_TUNNEL},
    {ALONG_X, AT_X, false, 1, track_segs(3, 4, 6, 7), NO_TUNNEL},
    {{32, 16, 4}, {0, 16, 0}, false, 0, track_segs(2, 3, 4, 6, 7, 8), NO_TUNNEL},
    {{16, 16, 4}, {16, 0, 0}, false, 0, track_segs(1, 4, 5, 7), NO_TUNNEL},
    {TALL_Y, AT_TALL_Y, false, 0, track_segs(0, 2, 4, 5, 6, 8), NO_TUNNEL},
    {TALL_Y, AT_TALL_Y, false, 2, track_segs(0, 4, 5, 8), HIGH_END_1},
    {ALONG_Y, AT_Y, false, 2, track_segs(1, 4, 5, 8), LOW_END_1},
    {{16, 32, 4}, {16, 0, 0}, false, 0, track_segs(1, 3, 4, 5, 7, 8), NO_TUNNEL},
    {{16, 16, 4}, {0, 0, 0}, true, 0, track_segs(0, 4, 5, 6), NO_TUNNEL},
    {{32, 16, 4}, {0, 16, 0}, false, 0, track_segs(2, 3, 4, 6, 7, 8), NO_TUNNEL},
    {ALONG_X, AT_X, false, 1, track_segs(2, 4, 6, 7), HIGH_END_0},
};
// Tile i = 7 d + s; place k draws image + k.
constexpr auto climbing_turn_7(uint32_t image, const ClimbPlace (&places)[20]) {
    std::array<TrackPieceTile, 28> t{};
    for (int i = 0; i < 28; ++i) {
        const int d = i / 7;
        const int s = i % 7;
        const int general = s == 3 ? 64 : 72;
        const int r = TURN7_PLACE_OF_TILE[s];
        if (r < 0) {
            t[size_t(i)] = only(general);
            continue;
        }
        const int k = 5 * d + r;
        const ClimbPlace& p = places[k];
        const uint32_t sprite_image = image + uint32_t(k);
        t[size_t(i)] = tile(p.m_Plain ? plain(sprite_image, p.m_Length) : boxed(sprite_image, p.m_Length, p.m_Box),
                            p.m_Column ? column(4, p.m_Column, 14) : NO_COLUMN, p.m_Segments, p.m_Tunnel, general);
    }
    return t;
}
constexpr auto CLIMBING_TURN_221 = climbing_turn_7(0x4B7D, CLIMB7_221);
constexpr auto CLIMBING_TURN_222 = climbing_turn_7(0x4B69, CLIMB7_222);

}  // namespace rt0_paint
