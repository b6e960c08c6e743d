// Writes the seed corpora of the park-file fuzz targets into the folder given as the first
// argument: a saved park and a scenario written by the game's own savers.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/park_file_fuzz.h"
#include "fuzz/seed_writer.h"
#include "game/files/filer.h"
#include "game/files/park_load.h"

namespace {

std::string save(const std::string& folder, const char* name, bool scenario) {
    const bool begun = scenario ? scenario_save_begin(name, FILER_PATH_DOCUMENTS, true, false)
                                : game_save_begin(name, FILER_PATH_DOCUMENTS);
    if (!begun)
        return "";
    // A step waits for the background commit only briefly; a loaded disk needs many of them.
    int percent = 0, error = 0, r = 0;
    for (int i = 0; i < 100000 && r == 0 && error == 0; ++i)
        r = scenario ? scenario_save_step(&percent, &error) : game_save_step(&percent, &error);
    if (r != 1) {
        std::fprintf(stderr, "park_seeds: saving %s failed (error %d)\n", name, error);
        return "";
    }
    std::FILE* f = std::fopen((folder + "/" + name).c_str(), "rb");
    if (!f)
        return "";
    std::string bytes;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), f)) > 0;)
        bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::string dir = argv[1];
    const std::string work = dir + "/park-seeds-work";
    std::filesystem::create_directories(work);
    filer_set_search_path(FILER_PATH_DOCUMENTS, work.c_str());
    park_fuzz_new_park();
    const std::string park = save(work, "seed.sv6", false);
    const std::string scenario = save(work, "seed.sc6", true);
    std::filesystem::remove_all(work);
    bool ok = !park.empty() && !scenario.empty();
    ok &= seed_write(dir + "/fuzz_park_load/park.bin", std::string(1, '\0') + park);
    ok &= seed_write(dir + "/fuzz_park_load/scenario.bin", std::string(1, '\1') + scenario);
    ok &= seed_write(dir + "/fuzz_park_info/park.bin", std::string(1, '\0') + park);
    ok &= seed_write(dir + "/fuzz_park_info/scenario.bin", std::string(1, '\0') + scenario);
    ok &= seed_write(dir + "/fuzz_park_tick/park.bin", std::string(1, '\0') + park);
    return ok ? 0 : 1;
}
