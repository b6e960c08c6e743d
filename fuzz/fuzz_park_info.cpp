// The file screens' reads and the received-file checks on arbitrary bytes: header,
// trailer, preview and summary, the scenario name of a saved park, and the classifier.
// The first byte's bit 0 keeps the checksum as given; otherwise it is recomputed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/park_file_fuzz.h"
#include "game/core/file_exchange_types.h"
#include "game/files/filer.h"
#include "game/files/park_file_info.h"
#include "game/files/received_files.h"

namespace {
std::string s_Documents;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    s_Documents = park_fuzz_make_folders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    std::vector<uint8_t> file(data + 1, data + size);
    if (!(data[0] & 1))
        park_fuzz_fix_checksum(file);
    for (const char* name : {"f.sv_", "f.SC_"}) {
        if (!park_fuzz_write(s_Documents + "/" + name, file))
            return 0;
        ImportStatusRecord record{};
        file_classify_received(&record, name);
        FileExtensionInfo info{};
        bool completed = false, failed = false;
        const bool scenario = name[2] == 'S';
        if (file_read_extension_info(name, FILER_PATH_DOCUMENTS, &info, &completed, &failed, scenario) &&
            info.m_HasPreview)
            file_read_preview_block(name, FILER_PATH_DOCUMENTS, info);
        char scenario_name[256];
        saved_game_read_scenario_name(name, FILER_PATH_DOCUMENTS, scenario_name);
        scenario_file_read_info(name, FILER_PATH_DOCUMENTS);
    }
    return 0;
}
