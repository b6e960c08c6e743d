// The saved-game and scenario listings: the documents and resource folders hold files named
// by the input's first part (one a line, at most 12), each a whole park or scenario the game
// saved, or the bytes of the second part; the lists are scanned, linked to the records and
// sorted. A name after "*" holds the game's file, any other the input's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_flags.h"
#include "fuzz/fuzz_parts.h"
#include "fuzz/park_file_fuzz.h"
#include "game/files/file_names.h"
#include "game/files/filer.h"
#include "game/files/records.h"
#include "game/files/saved_games.h"
#include "game/files/scenario_list.h"

namespace {
std::string s_Documents, s_Resources;
// The game's own files, as written for each input (kept as text so no input copies them).
std::string s_ParkFile, s_ScenarioFile;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    s_Documents = park_fuzz_make_folders();
    s_Resources = fuzz_make_folder("listed");
    ParkFuzzImage park, scenario;
    if (!park_fuzz_images(s_Documents, &park, &scenario))
        std::exit(1);
    s_ParkFile.assign(park.m_Bytes.begin(), park.m_Bytes.end());
    s_ScenarioFile.assign(scenario.m_Bytes.begin(), scenario.m_Bytes.end());
    filer_set_search_path(FILER_PATH_RESOURCES, s_Resources.c_str());
    file_init();
    return fuzz_default_flags(argc, argv, {"-max_len=4096"});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = fuzz_parts(data, size, 2);
    std::error_code ec;
    for (const std::string& folder : {s_Documents, s_Resources}) {
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder, ec);
    }
    const std::string& names = parts[0];
    size_t start = 0;
    for (int n = 0; n < 12 && start < names.size(); ++n) {
        size_t end = names.find('\n', start);
        if (end == std::string::npos)
            end = names.size();
        std::string name = names.substr(start, end - start);
        start = end + 1;
        const bool game = !name.empty() && name[0] == '*';
        if (game)
            name.erase(0, 1);
        if (name.empty() || name.size() > 120 || name.find('/') != std::string::npos ||
            name.find('\0') != std::string::npos || name == "." || name == "..")
            continue;
        const bool scenario = name.find(".s") != std::string::npos && name.find(".sv") == std::string::npos;
        const std::string& bytes = game ? (scenario ? s_ScenarioFile : s_ParkFile) : parts[1];
        fuzz_write(((n & 1) ? s_Resources : s_Documents) + "/" + name, bytes);
    }
    park_file_reads_forget();
    saved_games_list_clear();
    saved_games_list_scan();
    for (SavedGameEntry* e = saved_games_head(); e != nullptr; e = e->m_Next)
        saved_game_exists(e->m_DisplayName);
    scenario_list_scan();
    scenario_list_link_records(false);
    scenario_list_build_groups();
    return 0;
}
