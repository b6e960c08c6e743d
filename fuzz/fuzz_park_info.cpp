// The file screens' reads and the received-file checks: header, trailer, preview and
// summary, the scenario name of a saved park, and the classifier. The input is one item of
// the empty park's saved park or scenario (bit 1 of the first byte: scenario) put in place
// of that item (`fuzz/park_file_fuzz.h`); the second byte picks the item. The first byte's
// bit 0 keeps the checksum as given; otherwise it is recomputed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_flags.h"
#include "fuzz/park_file_fuzz.h"
#include "game/core/file_exchange_types.h"
#include "game/files/filer.h"
#include "game/files/park_file_info.h"
#include "game/files/received_files.h"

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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const ParkFuzzImage& image = (data[0] & 2) ? s_Scenario : s_Park;
    const uint32_t sum = park_fuzz_assemble(image, data[1] % image.Count(), data + 2, size - 2, s_File);
    if (!(data[0] & 1))
        park_fuzz_fix_checksum(s_File, sum);
    for (const char* name : {"f.sv_", "f.SC_"}) {
        if (!park_fuzz_write(s_Documents + "/" + name, s_File))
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
