// The platforms of station pieces between two platform edges.
#include "game/paint/tracks/station_platform.h"

#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint_shared.h"

void track_paint_platform(const TileElement* element, int32_t direction, int32_t height, const TrackPlatformForm& form,
                          const TrackPlatform& platform) {
    if (element == nullptr)
        return;
    const bool y = direction & 1;
    const uint32_t S = track_paint_supports_colour();
    uint32_t near = platform.m_NearEntry;
    // A side without an entrance or exit moves on to the next station image before the wall below
    // is drawn; moved after it, the wall would still use the first image.
    if (!track_paint_station_is_entry(element, track_paint_station_side(direction))) {
        near = platform.m_NearOther;
        track_paint_next_station_image();
    }
    // The signal shifts both edges by 2, so 22427 becomes 22429; the fence and end sprite stay
    // unchanged.
    const uint32_t signal = platform.m_Signal && track_element_get_station_signal(element) ? 2 : 0;
    const int32_t z = height + form.m_Lift;
    if (form.m_NearBox)
        paint_add_sprite_box(S | (near + signal), z, 0, 0, y ? 6 : 32, y ? 32 : 6, 2, y ? 2 : 0, y ? 0 : 2, 0);
    else
        paint_add_sprite(S | (near + signal), z, 0, 0, y ? 8 : 32, y ? 32 : 8, 2);
    track_paint_station_wall(z, y ? 1 : 0, form.m_Lift);
    paint_add_sprite(S | (platform.m_Far + signal), z, y ? 24 : 0, y ? 0 : 24, y ? 8 : 32, y ? 32 : 8, 2);

    // The edges are 2 high, so this is their upper face: height 64 with lift 5 gives z 69 and top
    // 71.
    const int32_t top = z + 2;
    if (g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags & 3) {
        paint_add_sprite(S | platform.m_Fence, top, y ? 31 : 0, y ? 0 : 31, y ? 1 : 32, y ? 32 : 1, 8);
        track_paint_station_roof(top, y ? 2 : 3, form.m_Lift + 2);
    }
    // This does not depend on the fence's condition, so an end piece draws it either way.
    if (platform.m_End != 0)
        paint_add_sprite(S | platform.m_End, top, y ? 0 : 31, y ? 31 : 0, y ? 8 : 1, y ? 1 : 8, 8);
}
