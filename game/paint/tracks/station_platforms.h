#pragma once
// The station block of the tracked ride types that lay their platforms over their own
// floor and track (5, 16, 24, 65, 72, 76 and those that share their pool): a front slab
// beside the piece, the style wall, a far slab, and where the land was painted first (or
// on the construction preview) a roof edge and the roof; some pieces end in a cap. The
// front slab beside the station's own entrance or exit takes image A and the style's first
// wall, elsewhere image B and the next wall. A station piece is its ride type's floor,
// track, supports, segments and tunnel as a span, then the block at the ride type's
// platform offset P, then the general support:
//
//   constexpr TrackStationPiece station(int type, int d) { ... }
//   constexpr auto STATION_PAINTERS = track_station_piece_painters<station>();
//   constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_row_families.h"

// The images of one station painter's block (supports word).
struct TrackStationPlatform {
    uint32_t m_Front;       // A: the front slab beside the station's entrance or exit
    uint32_t m_FrontOther;  // B: the front slab elsewhere (the wall takes its next image)
    uint32_t m_Far;         // C
    uint32_t m_RoofEdge;    // R: with the roof
    uint32_t m_EndCap;      // E: 0 none
    bool m_Signal;          // the slabs 2 higher with the station signal (byte 5 bit 7)
};

// The common set by track type (1-3) and direction.
constexpr TrackStationPlatform TRACK_STATION_PLATFORMS[3][4] = {
    {
        {0x579B, 0x5793, 0x579B, 0x5789, 0, true},
        {0x5782, 0x5784, 0x5782, 0x579A, 0x5798, false},
        {0x5781, 0x5783, 0x5781, 0x5799, 0x5797, false},
        {0x579C, 0x5794, 0x579C, 0x578A, 0, true},
    },
    {
        {0x5781, 0x5783, 0x5781, 0x578B, 0x578D, false},
        {0x5788, 0x5786, 0x5788, 0x578A, 0, false},
        {0x5787, 0x5785, 0x5787, 0x5789, 0, false},
        {0x5782, 0x5784, 0x5782, 0x578C, 0x578E, false},
    },
    {
        {0x5781, 0x5783, 0x5781, 0x5789, 0, false},
        {0x5782, 0x5784, 0x5782, 0x578A, 0, false},
        {0x5781, 0x5783, 0x5781, 0x5789, 0, false},
        {0x5782, 0x5784, 0x5782, 0x578A, 0, false},
    },
};
constexpr const TrackStationPlatform& track_station_platform(int type, int direction) {
    return TRACK_STATION_PLATFORMS[(type - 1) % 3][direction & 3];
}

// The wide slabs, one set for all three track types, by axis (x: directions 0 and 2).
constexpr TrackStationPlatform TRACK_STATION_WIDE_PLATFORMS[2] = {
    {0x57B7, 0x57B5, 0x57B3, 0x5789, 0, false},
    {0x57B8, 0x57B6, 0x57B4, 0x578A, 0, false},
};

// The block of a station piece in `direction` at `height`, platforms at height + platform
// and the roof edge, roof and end cap 2 higher.
void track_paint_station_platforms(const TileElement* element, int32_t direction, int32_t height, int32_t platform,
                                   const TrackStationPlatform& images);

// A station piece: the style's images (flags of track_paint_setup_station_images), what lies
// under the platforms, the block and the general support.
struct TrackStationPiece {
    uint8_t m_StyleFlags = 0;
    TrackPaintOpList<8> m_Under;
    uint8_t m_Platform = 0;
    TrackStationPlatform m_Images{};
    int16_t m_General = 32;
};
void track_paint_station_piece(const TrackStationPiece& piece, const TileElement* element, int32_t direction,
                               int32_t height, int32_t sequence);

// BUILD(type, direction) gives the piece of station track type 1-3 in direction 0-3.
template <auto BUILD, int TYPE, int D>
void track_paint_station_built(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    static constexpr TrackStationPiece PIECE = BUILD(TYPE, D);
    track_paint_station_piece(PIECE, element, direction, height, sequence);
}

// The four painters of station track type TYPE.
template <auto BUILD, int TYPE>
constexpr std::array<TrackPainter, 4> track_station_piece_painters() {
    return {track_paint_station_built<BUILD, TYPE, 0>, track_paint_station_built<BUILD, TYPE, 1>,
            track_paint_station_built<BUILD, TYPE, 2>, track_paint_station_built<BUILD, TYPE, 3>};
}
// The painters of all three station types, in the order of TRACK_STATION_TYPES.
template <auto BUILD>
constexpr auto track_station_piece_painters() {
    return track_painters_join(track_station_piece_painters<BUILD, 1>(), track_station_piece_painters<BUILD, 2>(),
                               track_station_piece_painters<BUILD, 3>());
}
