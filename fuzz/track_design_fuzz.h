#pragma once
// What the ride-design fuzz targets and their seed builder share: a fresh park to measure
// designs in, and the design file's checksum made right again after a mutation.
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/le_fields.h"
#include "game/files/track_design_file.h"
#include "game/map/map_setup.h"
#include "game/rides/ride.h"

inline void design_fuzz_new_park() {
    game_state_clear();
    map_init();
    rides_reset_all();
}

// The last four bytes become the checksum of the others (with the first offset).
inline void design_fuzz_fix_checksum(std::vector<uint8_t>& file) {
    if (file.size() < 5)
        return;
    const uint32_t sum = track_design_checksum(file.data(), file.size() - 4) - TRACK_DESIGN_CHECKSUM_O1;
    write_le32(file.data() + file.size() - 4, sum);
}

// The design file of the buffer as it is now.
inline std::vector<uint8_t> design_fuzz_file() {
    std::vector<uint8_t> out(2 * TRACK_DESIGN_BYTES + 4);
    out.resize(track_design_encode_file(out.data(), out.size()));
    return out;
}
