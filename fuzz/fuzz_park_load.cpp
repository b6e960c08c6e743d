// Park and scenario files through the stepwise loaders: the input is one item of the empty
// park's saved park or scenario (`fuzz/park_file_fuzz.h`), put in place of that item. The
// first byte picks the file (bit 0: scenario) and whether the checksum word is recomputed
// (bit 1 clear), so mutations reach the chunks behind it; the second picks the item. A load
// either fails with its error or ends with records the after-load checks passed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_flags.h"
#include "fuzz/park_file_fuzz.h"
#include "game/files/filer.h"
#include "game/files/park_load.h"

namespace {

std::string s_Documents;
ParkFuzzImage s_Park, s_Scenario;
std::vector<uint8_t> s_File;  // each input's file, its room kept

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Every seed gives the same file back, so none adds coverage of its own: kept anyway,
    // each is the start of its item's mutations.
    fuzz_default_flags(argc, argv, {"-keep_seed=1"});
    s_Documents = park_fuzz_make_folders();
    if (!park_fuzz_images(s_Documents, &s_Park, &s_Scenario))
        std::exit(1);
    park_fuzz_new_park();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const uint8_t mode = data[0];
    const ParkFuzzImage& image = (mode & 1) ? s_Scenario : s_Park;
    const uint32_t sum = park_fuzz_assemble(image, data[1] % image.Count(), data + 2, size - 2, s_File);
    if (!(mode & 2))
        park_fuzz_fix_checksum(s_File, sum);
    const bool scenario = (mode & 1) != 0;
    const char* name = scenario ? "fuzz.sc6" : "fuzz.sv6";
    if (!park_fuzz_write(s_Documents + "/" + name, s_File))
        return 0;
    if (scenario) {
        if (scenario_load_begin(name, FILER_PATH_DOCUMENTS))
            park_fuzz_run_steps(scenario_load_step);
    } else if (game_load_begin(name, FILER_PATH_DOCUMENTS)) {
        park_fuzz_run_steps(game_load_step);
    }
    return 0;
}
