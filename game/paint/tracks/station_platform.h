#pragma once
// The platforms of the station pieces whose track lies between two platform edges (ride
// types 4, 42, 52, 78 and 79). After a ride type's own track, supports, segments and tunnel,
// track_paint_platform adds, from the ride's station images set up before:
//   the near edge (the side drawn at sprite offset 0, 0): beside the station's own entrance
//   or exit its first image and the style's first wall, elsewhere its second image and the
//   style's next wall; the station wall; the far edge; where the land was painted first (or
//   on the construction preview) the fence and the roof; on end pieces the end sprite.
// The edges stand `lift` above the track height, the fence, roof and end sprite two higher.
#include <array>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_row_families.h"

// One station piece's platform in one direction (supports word). Ride types whose images
// change with the station signal add 2 to both edges while it is set.
struct TrackPlatform {
    uint32_t m_NearEntry;  // near edge beside the station's entrance or exit
    uint32_t m_NearOther;  // near edge elsewhere
    uint32_t m_Far;
    uint32_t m_Fence;
    uint32_t m_End;  // 0: not an end piece
    bool m_Signal;
};

// How a ride type stands its platforms.
struct TrackPlatformForm {
    int16_t m_Lift;
    // The near edge as a box 32 x 6 x 2 at (0, 2, 0) (along x) instead of a 32 x 8 x 2 sprite.
    bool m_NearBox;
};

void track_paint_platform(const TileElement* element, int32_t direction, int32_t height, const TrackPlatformForm& form,
                          const TrackPlatform& platform);

// The platforms of the stations whose track rides above a floor on two columns (ride types 3
// and 86), by track type 1-3 and direction: near platform beside the entrance or exit /
// elsewhere, far platform, far edge, end sprite; track type 1's platforms take their second
// images with byte 5 bit 7 in directions 0 and 3.
inline constexpr TrackPlatform TRACK_RAISED_STATION_PLATFORMS[3][4] = {
    {{22427, 22419, 22427, 22431, 0, true},
     {22402, 22404, 22402, 22436, 22424, false},
     {22401, 22403, 22401, 22435, 22423, false},
     {22428, 22420, 22428, 22432, 0, true}},
    {{22401, 22403, 22401, 22433, 22413, false},
     {22408, 22406, 22408, 22432, 0, false},
     {22407, 22405, 22407, 22431, 0, false},
     {22402, 22404, 22402, 22434, 22414, false}},
    {{22401, 22403, 22401, 22431, 0, false},
     {22402, 22404, 22402, 22432, 0, false},
     {22401, 22403, 22401, 22431, 0, false},
     {22402, 22404, 22402, 22432, 0, false}},
};

// The platforms of the stations whose track lies on the floor between them (ride types 4
// and 13), by track type 1-3 and direction: near edge beside an entrance or exit / elsewhere, far
// edge, fence, end sprite; track type 1's platforms show the station signal in directions 0 and 3.
inline constexpr TrackPlatform TRACK_LOW_STATION_PLATFORMS[3][4] = {
    {{22427, 22419, 22427, 22409, 0, true},
     {22402, 22404, 22402, 22426, 22424, false},
     {22401, 22403, 22401, 22425, 22423, false},
     {22428, 22420, 22428, 22410, 0, true}},
    {{22401, 22403, 22401, 22411, 22413, false},
     {22408, 22406, 22408, 22410, 0, false},
     {22407, 22405, 22407, 22409, 0, false},
     {22402, 22404, 22402, 22412, 22414, false}},
    {{22401, 22403, 22401, 22409, 0, false},
     {22402, 22404, 22402, 22410, 0, false},
     {22401, 22403, 22401, 22409, 0, false},
     {22402, 22404, 22402, 22410, 0, false}},
};

// The stations of a ride type that draws track types 1-3 alike but for the platform table:
// station images of FLAGS; the ride type's own floor, track, columns, segments and tunnel, a
// span by axis (BASE[0] along x, BASE[1] along y; or BASE[1][axis] for track type 1, the
// front, and BASE[0][axis] for the others); the platform of PLATFORMS[type - 1][d] with
// its edges LIFT above the track; the general support at h + TOP.
// TrackPlatformStation<...>::painters<TYPE>() are a row's four, painters() all three types'
// (the family TRACK_STATION_TYPES).
template <const auto& BASE, int LIFT = 5, const TrackPlatform (&PLATFORMS)[3][4] = TRACK_LOW_STATION_PLATFORMS,
          uint8_t FLAGS = 0, int TOP = 32>
struct TrackPlatformStation {
    static constexpr TrackPlatformForm FORM = {LIFT, false};
    template <int TYPE, int D>
    static constexpr const auto& base_of() {
        if constexpr (std::rank_v<std::remove_reference_t<decltype(BASE)>> == 2)
            return BASE[TYPE == 1 ? 1 : 0][D & 1];
        else
            return BASE[D & 1];
    }
    template <int TYPE, int D>
    static void paint(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
        if (element == nullptr)
            return;
        const auto& base = base_of<TYPE, D>();
        track_paint_setup_station_images(uint8_t(track_element_get_ride(element)), FLAGS);
        track_paint_run(base, base.size(), element, direction, height, sequence);
        track_paint_platform(element, direction, height, FORM, PLATFORMS[TYPE - 1][D]);
        paint_raise_general_support(uint16_t(height + TOP));
    }
    template <int TYPE>
    static constexpr std::array<TrackPainter, 4> painters() {
        return {paint<TYPE, 0>, paint<TYPE, 1>, paint<TYPE, 2>, paint<TYPE, 3>};
    }
    static constexpr auto painters() { return track_painters_join(painters<1>(), painters<2>(), painters<3>()); }
};

// The platforms by axis of the stations that draw track types 1-3 alike (ride types 42, 60, 75
// and 79): near edge beside an entrance or exit / elsewhere, far edge, fence.
inline constexpr TrackPlatform TRACK_AXIS_STATION_PLATFORMS[2] = {
    {22455, 22453, 22451, 22409, 0, false},
    {22456, 22454, 22452, 22410, 0, false},
};

// The station painters of a ride type whose three station types are one: station images;
// BASE[d] (one span by axis, or one by direction) with the ride type's floor, track, column and
// segments; the platform of PLATFORMS[d & 1] with its edges LIFT above the track; the tunnel
// of type TUNNEL (-1: the span has it); the general support at h + 32. painters() are a row's
// four, one painter by axis for spans by axis.
template <const auto& BASE, int LIFT, int TUNNEL = -1,
          const TrackPlatform (&PLATFORMS)[2] = TRACK_AXIS_STATION_PLATFORMS>
struct TrackAxisStation {
    static constexpr TrackPlatformForm FORM = {LIFT, false};
    template <int D>
    static void paint(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
        if (element == nullptr)
            return;
        const auto& base = BASE[D];
        track_paint_setup_station_images(uint8_t(track_element_get_ride(element)), 0);
        track_paint_run(base, base.size(), element, direction, height, sequence);
        track_paint_platform(element, direction, height, FORM, PLATFORMS[D & 1]);
        if constexpr (TUNNEL >= 0)
            paint_push_tunnel(uint32_t(D & 1), uint16_t(height), TUNNEL, 0);
        paint_raise_general_support(uint16_t(height + 32));
    }
    static constexpr std::array<TrackPainter, 4> painters() {
        if constexpr (std::size(BASE) == 2)
            return {paint<0>, paint<1>, paint<0>, paint<1>};
        else
            return {paint<0>, paint<1>, paint<2>, paint<3>};
    }
};
