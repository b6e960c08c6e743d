// The station pieces of the tracked ride types that share one station template.
#include "game/paint/tracks/station_track.h"

#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint_shared.h"

namespace {

// How the floor and the track go down.
enum : uint8_t {
    FORM_TRACK_OVER_FLOOR,  // the track boxed, then the floor as a plain sprite
    FORM_FLOOR_WITH_TRACK,  // the floor boxed, the track as its child
    FORM_RAISED_TRACK,      // the floor, the track raised and its underside as the track's child
    FORM_RAISED_SPRITE,     // as raised, the track a plain sprite: its underside keeps the floor's box
};

struct StationRideRow {
    int m_RideType;
    uint8_t m_Variant;  // of the station images
    uint8_t m_Form;
    uint8_t m_FloorZ;             // the floor's length z (floor with track)
    int16_t m_TrackOffset[2][2];  // the track's sprite offset by axis
    uint32_t m_Track[2];          // by axis
    uint32_t m_BlockTrack[2];     // track type 1's own track, + 2 while the block is closed; 0 none
    uint8_t m_Support;            // metal support type
    uint8_t m_Tunnel;             // tunnel type
    uint8_t m_Platform;           // lift of the strips
    uint8_t m_Fence;              // lift of the fences, and the roof's offset
    uint8_t m_General;            // general support height above h
    bool m_RaisedFences;          // the fence that goes with the roof from the second set
    uint8_t m_RaisedZ = 0;        // the raised track's height above the floor
    uint32_t m_Underside = 0;     // the raised track's underside along x (along y the next)
    uint32_t m_Floor = 0;         // the floor along x (along y the next); 0: the common floor
    uint8_t m_UndersideZ = 4;     // the underside's length z
};

constexpr StationRideRow RIDE_ROWS[] = {
    {1,
     0,
     FORM_TRACK_OVER_FLOOR,
     0,
     {{0, 6}, {6, 0}},
     {25614, 25615},
     {25618, 25619},
     0,
     6,
     9,
     11,
     32,
     false,
     0,
     0,
     22465},
    {66, 0, FORM_TRACK_OVER_FLOOR, 0, {{0, 0}, {0, 0}}, {0x4D3B, 0x4D3C}, {0, 0}, 0, 6, 5, 7, 32, false},
    {19,
     0,
     FORM_TRACK_OVER_FLOOR,
     0,
     {{0, 0}, {0, 0}},
     {16271, 16272},
     {16267, 16268},
     0,
     6,
     9,
     11,
     32,
     false,
     0,
     0,
     22465},
    {11, 0, FORM_FLOOR_WITH_TRACK, 2, {{0, 6}, {6, 0}}, {0x7096, 0x7097}, {0, 0}, 3, 6, 5, 7, 32, false},
    {17, 0, FORM_FLOOR_WITH_TRACK, 2, {{0, 0}, {0, 0}}, {0x4E87, 0x4E88}, {0x4E83, 0x4E84}, 3, 6, 5, 7, 32, false},
    {50, 0, FORM_FLOOR_WITH_TRACK, 4, {{0, 0}, {0, 0}}, {0x70C6, 0x70C7}, {0, 0}, 3, 6, 5, 7, 32, false},
    {61, 0, FORM_FLOOR_WITH_TRACK, 2, {{0, 0}, {0, 0}}, {0x4209, 0x420A}, {0, 0}, 3, 6, 5, 7, 32, false},
    {54, 0, FORM_FLOOR_WITH_TRACK, 3, {{0, 0}, {0, 0}}, {0x4229, 0x422A}, {0x422B, 0x422C}, 3, 6, 5, 7, 32, false},
    {63, 3, FORM_RAISED_TRACK, 0, {{0, 0}, {0, 0}}, {0x652C, 0x652D}, {0, 0}, 3, 9, 6, 8, 48, true, 32, 0x57B9},
    {2, 3, FORM_RAISED_TRACK, 0, {{0, 0}, {0, 0}}, {0x659A, 0x659B}, {0, 0}, 0, 9, 6, 8, 48, true, 29, 0x57A7},
    {7, 2, FORM_RAISED_SPRITE, 0, {{0, 0}, {0, 0}}, {0x6F42, 0x6F43}, {0, 0}, 3, 6, 6, 8, 32, true, 24, 0x57A9, 0, 2},
    {73, 3, FORM_RAISED_TRACK, 0, {{0, 0}, {0, 0}}, {0x67EC, 0x67ED}, {0, 0}, 11, 9, 6, 8, 48, true, 29, 0x57BD},
    {88, 0, FORM_TRACK_OVER_FLOOR, 0, {{0, 0}, {0, 0}}, {19377, 19378}, {0, 0}, 0, 6, 9, 11, 32, false, 0, 0, 22465},
    {62,
     0,
     FORM_TRACK_OVER_FLOOR,
     0,
     {{0, 0}, {0, 0}},
     {16271, 16272},
     {16267, 16268},
     11,
     6,
     9,
     11,
     32,
     false,
     0,
     0,
     22465},
    {62 + TRACK_STATION_ALTERNATE,
     0,
     FORM_RAISED_TRACK,
     0,
     {{0, 0}, {0, 0}},
     {26604, 26605},
     {0, 0},
     11,
     9,
     6,
     8,
     32,
     true,
     24,
     22461,
     0,
     2},
    {57,
     0,
     FORM_TRACK_OVER_FLOOR,
     0,
     {{0, 0}, {0, 0}},
     {0x4327, 0x4328},
     {0x4321, 0x4322},
     11,
     6,
     9,
     11,
     32,
     false,
     0,
     0,
     0x57C1},
    {57 + TRACK_STATION_ALTERNATE,
     0,
     FORM_RAISED_TRACK,
     0,
     {{0, 0}, {0, 0}},
     {0x6A2A, 0x6A2B},
     {0, 0},
     11,
     6,
     6,
     8,
     32,
     true,
     24,
     0x57A5,
     0,
     2},
};

constexpr const StationRideRow& ride_row(int ride_type) {
    for (const StationRideRow& r : RIDE_ROWS)
        if (r.m_RideType == ride_type)
            return r;
    throw "a ride type without a station row";
}

// Platform images of a track type and direction (supports word).
struct StationPlatformRow {
    uint32_t m_StripEntry;  // strip A beside the station's entrance or exit
    uint32_t m_StripOther;  // strip A elsewhere
    uint32_t m_StripB;
    uint32_t m_Fence;        // with the roof
    uint32_t m_RaisedFence;  // with the roof, second set
    uint32_t m_EndFence;     // 0 none
    bool m_Signal;           // the strips + 2 with the station signal
};

constexpr StationPlatformRow PLATFORM_ROWS[3][4] = {
    // Track type 1.
    {
        {0x579B, 0x5793, 0x579B, 0x5789, 0x579F, 0, true},
        {0x5782, 0x5784, 0x5782, 0x579A, 0x57A4, 0x5798, false},
        {0x5781, 0x5783, 0x5781, 0x5799, 0x57A3, 0x5797, false},
        {0x579C, 0x5794, 0x579C, 0x578A, 0x57A0, 0, true},
    },
    // Track type 2.
    {
        {0x5781, 0x5783, 0x5781, 0x578B, 0x57A1, 0x578D, false},
        {0x5788, 0x5786, 0x5788, 0x578A, 0x57A0, 0, false},
        {0x5787, 0x5785, 0x5787, 0x5789, 0x579F, 0, false},
        {0x5782, 0x5784, 0x5782, 0x578C, 0x57A2, 0x578E, false},
    },
    // Track type 3.
    {
        {0x5781, 0x5783, 0x5781, 0x5789, 0x579F, 0, false},
        {0x5782, 0x5784, 0x5782, 0x578A, 0x57A0, 0, false},
        {0x5781, 0x5783, 0x5781, 0x5789, 0x579F, 0, false},
        {0x5782, 0x5784, 0x5782, 0x578A, 0x57A0, 0, false},
    },
};

constexpr uint32_t FLOOR[2] = {0x57C3, 0x57C4};  // along x and y
constexpr uint32_t RAISED_FLOOR[2] = {0x57C5, 0x57C6};
// The two columns by axis: beside the track on either side.
constexpr uint8_t COLUMNS[2][2] = {{5, 8}, {6, 7}};

void floor_and_track(const StationRideRow& r, int type, const TileElement* e, int a, int32_t h) {
    const uint32_t T = track_paint_track_colour();
    const uint32_t S = track_paint_supports_colour();
    const uint32_t third = track_paint_third_colour();
    uint32_t track = r.m_Track[a];
    if (type == 1 && r.m_BlockTrack[a] != 0)
        track = r.m_BlockTrack[a] + (track_element_is_block_closed(e) ? 2 : 0);
    const int lx = a ? 20 : 32;
    const int ly = a ? 32 : 20;
    const uint32_t floor = r.m_Floor != 0 ? r.m_Floor : FLOOR[0];
    switch (r.m_Form) {
    case FORM_TRACK_OVER_FLOOR:
        paint_add_sprite_box(T | track, h, r.m_TrackOffset[a][0], r.m_TrackOffset[a][1], lx, ly, 2, a ? 6 : 0,
                             a ? 0 : 6, 3);
        paint_add_sprite(third | (floor + uint32_t(a)), h, 0, 0, 32, 32, 2);
        break;
    case FORM_FLOOR_WITH_TRACK:
        paint_add_sprite_box(third | (floor + uint32_t(a)), h - 2, 0, 0, a ? 28 : 32, a ? 32 : 28, r.m_FloorZ,
                             a ? 2 : 0, a ? 0 : 2, 2);
        paint_add_sprite_child(T | track, h, r.m_TrackOffset[a][0], r.m_TrackOffset[a][1], lx, ly, r.m_FloorZ, 0, 0, 0);
        break;
    default:
        paint_add_sprite_box(third | RAISED_FLOOR[a], h, 0, 0, a ? 28 : 32, a ? 32 : 28, 2, a ? 2 : 0, a ? 0 : 2, 0);
        if (r.m_Form == FORM_RAISED_SPRITE)
            paint_add_sprite(T | track, h + r.m_RaisedZ, a ? 6 : 0, a ? 0 : 6, lx, ly, r.m_UndersideZ);
        else
            paint_add_sprite_box(T | track, h + r.m_RaisedZ, 0, 0, lx, ly, 4, a ? 6 : 0, a ? 0 : 6, 0);
        paint_add_sprite_child(S | (r.m_Underside + uint32_t(a)), h + r.m_RaisedZ, a ? 6 : 0, a ? 0 : 6, lx, ly,
                               r.m_UndersideZ, PAINT_KEEP, PAINT_KEEP, PAINT_KEEP);
        break;
    }
}

void station(const StationRideRow& r, int type, int d, const TileElement* e, int32_t h) {
    const int a = d & 1;
    const StationPlatformRow& p = PLATFORM_ROWS[type - 1][d];
    const uint32_t S = track_paint_supports_colour();
    track_paint_setup_station_images(uint8_t(track_element_get_ride(e)), r.m_Variant);
    floor_and_track(r, type, e, a, h);
    paint_metal_support_segment(uint16_t(h), COLUMNS[a][0], r.m_Support, S, 0);
    paint_metal_support_segment(uint16_t(h), COLUMNS[a][1], r.m_Support, S, 0);
    paint_block_segments(PAINT_SEGMENTS_ALL);
    paint_push_tunnel(a, uint16_t(h), r.m_Tunnel, 0);

    // Strip A beside the station's own entrance or exit takes the entry image and the
    // style's first wall; elsewhere the other image and the second wall.
    uint32_t strip_a = p.m_StripEntry;
    if (!track_paint_station_is_entry(e, track_paint_station_side(d))) {
        track_paint_next_station_image();
        strip_a = p.m_StripOther;
    }
    const uint32_t signal = p.m_Signal && track_element_get_station_signal(e) ? 2 : 0;
    const int32_t zp = h + r.m_Platform;
    paint_add_sprite(S | (strip_a + signal), zp, 0, 0, a ? 8 : 32, a ? 32 : 8, 2);
    track_paint_station_wall(zp, a, r.m_Platform);
    paint_add_sprite(S | (p.m_StripB + signal), zp, a ? 24 : 0, a ? 0 : 24, a ? 8 : 32, a ? 32 : 8, 2);

    const int32_t zf = h + r.m_Fence;
    if (g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags & 3) {
        paint_add_sprite(S | (r.m_RaisedFences ? p.m_RaisedFence : p.m_Fence), zf, a ? 31 : 0, a ? 0 : 31, a ? 1 : 32,
                         a ? 32 : 1, 8);
        track_paint_station_roof(zf, a ? 2 : 3, r.m_Fence);
    }
    if (p.m_EndFence != 0)
        paint_add_sprite(S | p.m_EndFence, zf, a ? 0 : 31, a ? 31 : 0, a ? 8 : 1, a ? 1 : 8, 8);
    paint_raise_general_support(uint16_t(h + r.m_General));
}

}  // namespace

template <int RIDE_TYPE, int TYPE, int D>
void paint_station(const TileElement* element, int32_t, int32_t height, int32_t) {
    static_assert(TYPE >= 1 && TYPE <= 3 && D >= 0 && D <= 3);
    static constexpr const StationRideRow& ROW = ride_row(RIDE_TYPE);
    if (element != nullptr)
        station(ROW, TYPE, D, element, height);
}

#define TRACK_STATION_TYPE(RT, T)                                                         \
    template void paint_station<RT, T, 0>(const TileElement*, int32_t, int32_t, int32_t); \
    template void paint_station<RT, T, 1>(const TileElement*, int32_t, int32_t, int32_t); \
    template void paint_station<RT, T, 2>(const TileElement*, int32_t, int32_t, int32_t); \
    template void paint_station<RT, T, 3>(const TileElement*, int32_t, int32_t, int32_t)
#define TRACK_STATION(RT)      \
    TRACK_STATION_TYPE(RT, 1); \
    TRACK_STATION_TYPE(RT, 2); \
    TRACK_STATION_TYPE(RT, 3)
TRACK_STATION(1);
TRACK_STATION(2);
TRACK_STATION(7);
TRACK_STATION(11);
TRACK_STATION(19);
TRACK_STATION(17);
TRACK_STATION(50);
TRACK_STATION(54);
TRACK_STATION(61);
TRACK_STATION(63);
TRACK_STATION(66);
TRACK_STATION(73);
TRACK_STATION(88);
TRACK_STATION(62);
TRACK_STATION(62 + TRACK_STATION_ALTERNATE);
TRACK_STATION(57);
TRACK_STATION(57 + TRACK_STATION_ALTERNATE);
