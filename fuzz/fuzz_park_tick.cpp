// Saved parks through the game's loader, the input one item of the empty park's saved park
// put in place of that item (`fuzz/park_file_fuzz.h`); a park the after-load checks accept
// then plays 300 ticks, which must stay in bounds whatever the file held. The first byte's
// bit 1 keeps the checksum word as it stands (clear: recomputed, so mutations reach the
// chunks behind it); the second byte picks the item.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_flags.h"
#include "fuzz/park_file_fuzz.h"
#include "game/core/game_slot.h"
#include "game/core/game_tick.h"
#include "game/files/filer.h"
#include "game/files/park_load.h"

namespace {

constexpr int TICKS = 300;

std::string s_Documents;
ParkFuzzImage s_Park;
std::vector<uint8_t> s_File;  // each input's file, its room kept

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Every seed gives the same file back, so none adds coverage of its own: kept anyway,
    // each is the start of its item's mutations.
    fuzz_default_flags(argc, argv, {"-keep_seed=1"});
    s_Documents = park_fuzz_make_folders();
    if (!park_fuzz_images(s_Documents, &s_Park, nullptr))
        std::exit(1);
    park_fuzz_new_park();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const uint32_t sum = park_fuzz_assemble(s_Park, data[1] % s_Park.Count(), data + 2, size - 2, s_File);
    if (!(data[0] & 2))
        park_fuzz_fix_checksum(s_File, sum);
    if (!park_fuzz_write(s_Documents + "/fuzz.sv6", s_File) || !game_load_begin("fuzz.sv6", FILER_PATH_DOCUMENTS) ||
        !park_fuzz_run_steps(game_load_step))
        return 0;
    // The unpaused part of the game tick, as a frame runs it.
    for (int i = 0; i < TICKS; ++i) {
        ++g_GameState.m_Date.m_TickCounter;
        ++g_GameState.m_Park.m_ScenarioTicks;
        game_slots_run(game_tick_slots().m_Unpaused);
    }
    return 0;
}
