// "game.cfg" loading: any bytes give a block of the current version with every
// ranged option inside its range. The first byte picks an accepted version to stamp
// on the rest (so every upgrade path is reached) or passes the rest on as it is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/core/game_config.h"

namespace {

const uint32_t VERSIONS[] = {0x20160929, 0x20170112, 0x20170125, 0x20170315, 0x20170328};

void check_invariants() {
    if (game_config_get_u32(GAME_CONFIG_OFFSET_VERSION) != GAME_CONFIG_VERSION)
        std::abort();
    if (game_get_gridlines() > 2 || game_get_measurement_units() > 1 || game_get_temperature_units() > 1 ||
        game_get_currency() > 9 || game_get_construction_markers() > 1)
        std::abort();
    if (!game_get_touch_screen_ui() || game_get_view_option_flags() != 0)
        std::abort();
    const uint16_t step = game_config_get_u16(GAME_CONFIG_OFFSET_MARKER_STEP);
    if (step != (game_get_height_markers() ? 0 : game_get_measurement_units() ? 512 : 256))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        game_config_load_bytes(data, size);
        check_invariants();
        return 0;
    }
    const uint8_t mode = data[0] % 6;
    ++data;
    --size;
    if (mode < 5) {
        static uint8_t file[GAME_CONFIG_BYTES];
        std::memset(file, 0, sizeof(file));
        std::memcpy(file, data, size < sizeof(file) ? size : sizeof(file));
        for (int i = 0; i < 4; ++i)
            file[i] = uint8_t(VERSIONS[mode] >> (8 * i));
        game_config_load_bytes(file, sizeof(file));
    } else {
        game_config_load_bytes(data, size);
    }
    check_invariants();
    for (int hint = -2; hint < 260; ++hint)
        game_is_tutorial_hint_seen(hint);
    game_view_flags_from_options();
    return 0;
}
