// An incoming cloud blob on arbitrary bytes: unscrambled, verified, its embedded file
// written and merged. The first byte's bit 0 wraps the rest as a blob (checksummed and
// scrambled) so that mutations reach the embedded records index; otherwise the rest is
// the slot file as received.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support_folders.h"
#include "fuzz/park_file_fuzz.h"
#include "game/files/cloud_files.h"
#include "game/files/filer.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"

namespace {
std::string s_Documents;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    s_Documents = fuzz_make_folder("cloud");
    filer_set_search_path(FILER_PATH_DOCUMENTS, s_Documents.c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    std::vector<uint8_t> blob(data + 1, data + size);
    if (data[0] & 1)
        blob = cloud_blob_wrap("records.idx", blob.data(), blob.size(), 1);
    char slot[16];
    cloud_slot_name(slot, 0);
    if (!park_fuzz_write(s_Documents + "/" + slot, blob))
        return 0;
    file_init();
    cloud_handle_incoming_file(slot);
    return 0;
}
