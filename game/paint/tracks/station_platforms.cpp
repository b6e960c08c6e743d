// The station block shared by the tracked ride types that lay platforms over their track.
#include "game/paint/tracks/station_platforms.h"

#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint_shared.h"

// Paints a station tile from the ground up. The piece painter picks the style's images, runs the
// ride type's own floor and track list, then hands over to the platform block, and raises the
// general support only after the block has read that entry's flags for the roof.
void track_paint_station_platforms(const TileElement* element, int32_t direction, int32_t height, int32_t platform,
                                   const TrackStationPlatform& images) {
    if (element == nullptr)
        return;
    // Directions 1 and 3 swap x and y throughout: the 32 by 8 front slab becomes 8 by 32.
    const bool y = direction & 1;
    const uint32_t S = track_paint_supports_colour();

    // Settled before the wall is drawn, since stepping to the next image afterwards would leave
    // the first wall standing.
    uint32_t front = images.m_Front;
    if (!track_paint_station_is_entry(element, track_paint_station_side(direction))) {
        track_paint_next_station_image();
        front = images.m_FrontOther;
    }
    // Shifts the image number, not the height: 0x579B becomes 0x579D.
    const uint32_t signal = images.m_Signal && track_element_get_station_signal(element) ? 2 : 0;

    // With height 64 and platform 5, the slabs lie at 69 and the roof at 71; offsets 5 and 7 lead
    // back to 64.
    const int32_t z = height + platform;
    paint_add_sprite(S | (front + signal), z, 0, 0, y ? 8 : 32, y ? 32 : 8, 2);
    track_paint_station_wall(z, y ? 1 : 0, platform);
    paint_add_sprite(S | (images.m_Far + signal), z, y ? 24 : 0, y ? 0 : 24, y ? 8 : 32, y ? 32 : 8, 2);

    // The roof only over land painted before the piece, or on the preview's tile.
    const int32_t top = z + 2;
    if (g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags & 3) {
        paint_add_sprite(S | images.m_RoofEdge, top, y ? 31 : 0, y ? 0 : 31, y ? 1 : 32, y ? 32 : 1, 8);
        track_paint_station_roof(top, y ? 2 : 3, platform + 2);
    }
    // Independent of the roof test, so a cap is drawn even where the roof is left out.
    if (images.m_EndCap != 0)
        paint_add_sprite(S | images.m_EndCap, top, y ? 0 : 31, y ? 31 : 0, y ? 8 : 1, y ? 1 : 8, 8);
}

void track_paint_station_piece(const TrackStationPiece& piece, const TileElement* element, int32_t direction,
                               int32_t height, int32_t sequence) {
    if (element == nullptr)
        return;
    // The block's walls and roof draw from this set, so it is chosen first.
    track_paint_setup_station_images(uint8_t(track_element_get_ride(element)), piece.m_StyleFlags);
    track_paint_run(piece.m_Under, piece.m_Under.size(), element, direction, height, sequence);
    track_paint_station_platforms(element, direction, height, piece.m_Platform, piece.m_Images);
    paint_raise_general_support(uint16_t(height + piece.m_General));
}
