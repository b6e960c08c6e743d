#pragma once
// Station art: the platforms, floors and fences the track painters add beside a station's
// track, drawn in the style of the ride's family where the images are the ride's own, and the
// walls and roofs of the station styles, each in its entrance style's theme.
#include "tools/assetgen/ContentRaster.h"
#include "tools/assetgen/ContentTrack.h"

// What a platform or floor is drawn as: the slab most families share, or the kind of the
// families that alone reach it.
enum ContentPlatformKind : uint8_t {
    CONTENT_PLATFORM_SLAB,    // concrete edged in the first remap colour
    CONTENT_PLATFORM_DECK,    // steel tread plates between kerbs: the rides hung from their track
    CONTENT_PLATFORM_BOARDS,  // timber planks: the cable rides
};
ContentPlatformKind content_platform_kind(const ContentTrackUse& use);

// Draws one station image (a use whose role is platform, wall, roof, fence or floor).
bool content_draw_station_part(uint32_t index, const ContentTrackUse& use, ContentCanvas& canvas);

// Whether a platform image is the underside of a raised station track (the image its
// painter hangs on the track, at the track's height): the beam the rail of the rides hung
// under it hangs from, drawn over the rail, clear of the cars.
bool content_station_is_underside(const ContentTrackUse& use);
// The room an underside's picture takes round its box: its beam stands over the rail, above
// the box of the track it hangs on.
ContentMargin content_station_underside_margin(const ContentTrackUse& use);

// The station style (1-11) a wall or roof id belongs to, 0 for none.
int content_station_style_of(uint32_t index);
