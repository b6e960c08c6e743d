// The object list cache "plugin.idx" on arbitrary bytes, over a folder of the project's
// own objects: any list it takes must load without harm. The first byte's bit 0 stamps
// the folder's scan words on the head, so mutations reach the list itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support_folders.h"
#include "game/core/le_fields.h"
#include "game/files/filer.h"
#include "game/map/plugin.h"
#include "platform/host/AtomicFile.h"
#include "tools/object_file/ObjectFileWriter.h"

namespace {

std::string s_Extended;
uint32_t s_Words[3];

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string resources = fuzz_make_folder("resources");
    s_Extended = fuzz_make_folder("cache");
    for (const ObjectFileWriter& object : object_file_standard_set())
        object.WriteFile(resources + "/" + object_file_name(object.FinalHeader()));
    filer_set_search_path(FILER_PATH_RESOURCES, resources.c_str());
    filer_set_search_path(FILER_PATH_EXTENDED, s_Extended.c_str());
    plugin_data_init();
    plugin_list_load_cache();
    plugin_list_scan_words(s_Words);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    std::vector<uint8_t> cache(data + 1, data + size);
    if ((data[0] & 1) && cache.size() >= 12)
        for (int i = 0; i < 3; ++i)
            write_le32(cache.data() + 4 * i, s_Words[i]);
    if (!write_file_atomic(s_Extended + "/plugin.idx", cache.data(), cache.size()))
        return 0;
    plugin_data_init();
    if (plugin_list_load_cache()) {
        for (int i = 0; i < plugin_list_count(); ++i) {
            const ObjectListEntry* e = plugin_list_entry(i);
            plugin_list_find_extra_word(e->m_Header);
            plugin_load(e->m_Header);
        }
        plugin_reinit_all();
        plugin_unload_all();
    }
    return 0;
}
