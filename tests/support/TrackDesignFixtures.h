#pragma once
// Ride design files made by the project's own encoder.
#include <cstring>
#include <string>
#include <vector>

#include "game/files/track_design_file.h"

// The file of a version-2 design of the ride type without pieces, entrances or scenery.
// The design buffer is left holding it.
inline std::string track_design_fixture_file(uint8_t ride_type = 72) {
    std::memset(g_TrackDesign, 0, TRACK_DESIGN_BYTES);
    g_TrackDesign[TD_RIDE_TYPE] = ride_type;
    g_TrackDesign[TD_VERSION_AND_SCHEME] = 8;
    std::memset(g_TrackDesign + TRACK_DESIGN_ELEMENTS, TRACK_DESIGN_LIST_END, 3);
    std::vector<uint8_t> out(2 * TRACK_DESIGN_BYTES + 4);
    out.resize(track_design_encode_file(out.data(), out.size()));
    return std::string(out.begin(), out.end());
}
