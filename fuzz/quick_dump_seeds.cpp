// Writes the seed corpus of the quick-dump fuzz target into the folder given as the first
// argument: a park dump and a scenario-editor dump written by the game's own dump writer.
#include <cstdio>
#include <filesystem>
#include <string>

#include "fuzz/park_file_fuzz.h"
#include "fuzz/seed_writer.h"
#include "game/files/filer.h"
#include "game/files/quick_dump.h"

namespace {

std::string read_all(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return "";
    std::string bytes;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), f)) > 0;)
        bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
}

std::string dump(const std::string& folder, uint8_t mode_flags) {
    g_GameState.m_Park.m_Mode.m_GameModeFlags = mode_flags;
    if (!qds_begin_save(false))
        return "";
    return read_all(folder + "/dezu.qds");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::string dir = argv[1];
    const std::string work = dir + "/quick-dump-seeds-work";
    std::filesystem::create_directories(work);
    filer_set_search_path(FILER_PATH_DOCUMENTS, work.c_str());
    park_fuzz_new_park();
    const std::string park = dump(work, 0x00);
    const std::string editor = dump(work, 0x02);
    std::filesystem::remove_all(work);
    bool ok = !park.empty() && !editor.empty();
    ok &= seed_write(dir + "/fuzz_quick_dump/park.bin", std::string(1, '\0') + park);
    ok &= seed_write(dir + "/fuzz_quick_dump/editor.bin", std::string(1, '\2') + editor);
    return ok ? 0 : 1;
}
