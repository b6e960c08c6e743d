// The records index on arbitrary bytes: the load (which rewrites or keeps aside what it
// cannot read), a merge of the same bytes, and a save of what came in.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support_folders.h"
#include "fuzz/park_file_fuzz.h"
#include "game/files/filer.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"

namespace {
std::string s_Documents;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    s_Documents = fuzz_make_folder("records");
    filer_set_search_path(FILER_PATH_DOCUMENTS, s_Documents.c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> file(data, data + size);
    if (!park_fuzz_write(s_Documents + "/records.idx", file) || !park_fuzz_write(s_Documents + "/in.idx", file))
        return 0;
    file_init();
    records_load();
    records_merge_file("in.idx", FILER_PATH_DOCUMENTS);
    for (int i = 0; i < records_count(); ++i)
        records_find_for_entry("a.sc6", records_get(i)->m_Folder);
    records_save(false);
    return 0;
}
