// Quick-resume dumps on arbitrary bytes: the resume search, the verification, the resume
// stamp and the stepwise dump loader. The first byte's bit 0 clear recomputes the
// integrity word over the rest, so mutations reach the chunks behind it; bit 1 names the
// input "auto.qds" instead of "dezu.qds". A load either fails with its error or ends with
// records the after-load checks passed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_support_folders.h"
#include "fuzz/park_file_fuzz.h"
#include "game/core/game_memory.h"
#include "game/files/filer.h"
#include "game/files/park_load.h"
#include "game/files/quick_dump.h"

namespace {

std::string s_Documents;

void fix_word(std::vector<uint8_t>& file) {
    if (file.size() < QDS_HEAD_BYTES + 4)
        return;
    const uint32_t sum = file_byte_sum(file.data() + QDS_HEAD_BYTES, file.size() - QDS_HEAD_BYTES - 4);
    write_le32(file.data() + file.size() - 4, qds_integrity_word(sum));
}

void load(const char* name) {
    if (game_load_begin(name, FILER_PATH_DOCUMENTS))
        park_fuzz_run_steps(game_load_step);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    s_Documents = fuzz_make_folder("dumps");
    filer_set_search_path(FILER_PATH_RESOURCES, fuzz_make_folder("resources").c_str());
    filer_set_search_path(FILER_PATH_EXTENDED, fuzz_make_folder("objects").c_str());
    filer_set_search_path(FILER_PATH_DOCUMENTS, s_Documents.c_str());
    cGame_Utils_Memory::Create();
    park_fuzz_new_park();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    std::vector<uint8_t> file(data + 1, data + size);
    if (!(mode & 1))
        fix_word(file);
    const char* name = (mode & 2) ? "auto.qds" : "dezu.qds";
    // The last input's dumps go as files: the game's deletion keeps aside those that do not
    // verify, and would fill the folder with them.
    std::error_code ec;
    std::filesystem::remove(s_Documents + "/auto.qds", ec);
    std::filesystem::remove(s_Documents + "/dezu.qds", ec);
    if (!park_fuzz_write(s_Documents + "/" + name, file))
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
