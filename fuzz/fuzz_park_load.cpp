// Park and scenario files on arbitrary bytes through the stepwise loaders. The first byte
// picks the loader (bit 0: scenario) and whether the checksum word is recomputed (bit 1
// clear), so mutations reach the chunks behind it. A load either fails with its error or
// ends with records the after-load checks passed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/park_file_fuzz.h"
#include "game/files/filer.h"
#include "game/files/park_load.h"

namespace {

std::string s_Documents;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    s_Documents = park_fuzz_make_folders();
    park_fuzz_new_park();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    std::vector<uint8_t> file(data + 1, data + size);
    if (!(mode & 2))
        park_fuzz_fix_checksum(file);
    const bool scenario = (mode & 1) != 0;
    const char* name = scenario ? "fuzz.sc6" : "fuzz.sv6";
    if (!park_fuzz_write(s_Documents + "/" + name, file))
        return 0;
    if (scenario) {
        if (scenario_load_begin(name, FILER_PATH_DOCUMENTS))
            park_fuzz_run_steps(scenario_load_step);
    } else if (game_load_begin(name, FILER_PATH_DOCUMENTS)) {
        park_fuzz_run_steps(game_load_step);
    }
    return 0;
}
