// Writes the seed corpora of the chunk, object file and object cache fuzz targets into the
// folder given as the first argument, from the project's object file writer.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/files/file_codec.h"
#include "game/files/filer.h"
#include "game/map/plugin.h"
#include "platform/host/AtomicFile.h"
#include "tools/object_file/ObjectFileWriter.h"

namespace {

bool write(const std::string& path, const std::vector<uint8_t>& bytes) {
    return write_file_atomic(path, bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::string dir = argv[1];
    bool ok = true;
    const std::vector<ObjectFileWriter> set = object_file_standard_set();
    // Chunks: each encoding of one object's data; the first byte picks a buffer size.
    const std::vector<uint8_t> data = set[OBJECT_TYPE_RIDE].Data();
    for (uint8_t encoding = 0; encoding <= FILE_CHUNK_ENCODING_LAST; ++encoding) {
        std::vector<uint8_t> seed = {uint8_t(encoding + 2)};
        file_chunk_encode(encoding, data.data(), uint32_t(data.size()), 0, seed);
        ok &= write(dir + "/fuzz_file_chunk/encoding" + std::to_string(encoding) + ".bin", seed);
    }
    // Objects: every type, raw and run-length, checksum fixed by the target.
    for (const ObjectFileWriter& object : set) {
        for (uint8_t encoding : {0, 1}) {
            std::vector<uint8_t> seed = {1};
            const std::vector<uint8_t> file = object.FileBytes(encoding);
            seed.insert(seed.end(), file.begin(), file.end());
            ok &= write(dir + "/fuzz_object_load/" + object_file_name(object.FinalHeader()) + std::to_string(encoding),
                        seed);
        }
    }
    ObjectFileWriter custom(OBJECT_TYPE_SCENERY_GROUP, "CUSTOM", "Custom group", 0);
    custom.SetMembers({set[OBJECT_TYPE_SMALL_SCENERY].FinalHeader()});
    std::vector<uint8_t> seed = {3};
    const std::vector<uint8_t> file = custom.FileBytes(1);
    seed.insert(seed.end(), file.begin(), file.end());
    ok &= write(dir + "/fuzz_object_load/custom_group", seed);

    // The cache of the standard set, as the game writes it (in a scratch folder of its own:
    // the fuzzer reads corpus folders whole).
    std::string work = (std::filesystem::temp_directory_path() / "pwseeds-XXXXXX").string();
    if (!mkdtemp(work.data()))
        return 1;
    const std::string resources = work + "/resources";
    const std::string extended = work + "/extended";
    std::error_code ec;
    std::filesystem::create_directories(resources, ec);
    std::filesystem::create_directories(extended, ec);
    for (const ObjectFileWriter& object : set)
        ok &= object.WriteFile(resources + "/" + object_file_name(object.FinalHeader()));
    filer_set_search_path(FILER_PATH_RESOURCES, resources.c_str());
    filer_set_search_path(FILER_PATH_EXTENDED, extended.c_str());
    plugin_data_init();
    plugin_list_load_cache();
    plugin_list_rebuild_begin();
    while (!plugin_list_rebuild_step()) {
    }
    std::vector<uint8_t> cache = {1};
    if (FilerHandle* in = filer_open_read("plugin.idx", FILER_PATH_EXTENDED, true)) {
        const int32_t n = filer_size(in);
        cache.resize(1 + size_t(n > 0 ? n : 0));
        ok &= filer_read(in, uint32_t(cache.size() - 1), cache.data() + 1) == n;
        filer_close(in);
    }
    uint32_t length = 0;
    plugin_list_bytes(&length);
    ok &= cache.size() == 1 + PLUGIN_CACHE_HEAD_BYTES + length;
    ok &= write(dir + "/fuzz_object_cache/standard.idx", cache);
    plugin_data_init();
    filer_destroy();
    std::filesystem::remove_all(work, ec);
    return ok ? 0 : 1;
}
