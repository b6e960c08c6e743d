// Quick-resume dumps: the resume search, the verification, the resume stamp and the
// stepwise dump loader. The input is one item of the empty park's dump put in place of that
// item (`fuzz/quick_dump_fuzz.h`). The first byte's bit 0 clear recomputes the integrity
// word, so mutations reach the chunks behind it; bit 1 names the input "auto.qds" instead of
// "dezu.qds"; bit 2 takes the scenario editor's dump. The second byte picks the item. A load
// either fails with its error or ends with records the after-load checks passed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_flags.h"
#include "fuzz/fuzz_support_folders.h"
#include "fuzz/quick_dump_fuzz.h"
#include "game/core/game_memory.h"
#include "game/files/filer.h"
#include "game/files/park_load.h"
#include "game/files/quick_dump.h"

namespace {

std::string s_Documents;
ParkFuzzImage s_Park, s_Editor;
std::vector<uint8_t> s_File;  // each input's dump, its room kept

void load(const char* name) {
    if (game_load_begin(name, FILER_PATH_DOCUMENTS))
        park_fuzz_run_steps(game_load_step);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Every seed gives a dump the game wrote back, so few add coverage of their own: kept
    // anyway, each is the start of its item's mutations.
    fuzz_default_flags(argc, argv, {"-keep_seed=1"});
    s_Documents = fuzz_make_folder("dumps");
    filer_set_search_path(FILER_PATH_RESOURCES, fuzz_make_folder("resources").c_str());
    filer_set_search_path(FILER_PATH_EXTENDED, fuzz_make_folder("objects").c_str());
    filer_set_search_path(FILER_PATH_DOCUMENTS, s_Documents.c_str());
    cGame_Utils_Memory::Create();
    if (!qds_fuzz_images(s_Documents, &s_Park, &s_Editor))
        std::exit(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const uint8_t mode = data[0];
    const ParkFuzzImage& image = (mode & 4) ? s_Editor : s_Park;
    const uint32_t sum = park_fuzz_assemble(image, data[1] % image.Count(), data + 2, size - 2, s_File);
    if (!(mode & 1))
        qds_fuzz_fix_word(s_File, sum);
    const char* name = (mode & 2) ? "auto.qds" : "dezu.qds";
    // The last input's dump goes when it had the other name (one of the same name is written
    // over): the game's deletion keeps aside those that do not verify, and would fill the
    // folder with them.
    filer_delete((mode & 2) ? "dezu.qds" : "auto.qds", FILER_PATH_DOCUMENTS);
    if (!park_fuzz_write(s_Documents + "/" + name, s_File))
        return 0;
    qds_find_latest();
    if (FilerHandle* handle = filer_open_read(name, FILER_PATH_DOCUMENTS, true)) {
        qds_verify(handle);
        filer_close(handle);
    }
    load(name);
    qds_mark_resumed(name, FILER_PATH_DOCUMENTS);
    qds_find_latest();
    return 0;
}
