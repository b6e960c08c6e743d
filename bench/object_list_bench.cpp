// The object list over a folder of 500 generated object files: rebuilding it (every file
// listed, 20 per step, the cache written) and taking it from its cache, beside reading
// the same files whole with plain reads in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/files/filer.h"
#include "game/map/plugin.h"
#include "platform/host/RegularFile.h"
#include "tools/object_file/ObjectFileWriter.h"

namespace {

// Generates a folder of object files once per process, then times three ways of going through
// them. The folder is built on first use and shared by the benchmarks, and its constructor also
// points the game's search paths at it, so it has to exist before any list call. The rebuild
// deletes the cache file each time round to force the long way, while the cached run makes sure a
// cache exists before its loop.
constexpr int OBJECT_COUNT = 500;

// Owns the temporary directory: the constructor fills it or aborts, the destructor deletes it.
struct Folder {
    std::string m_Resources;
    std::string m_Extended;
    std::vector<std::string> m_Files;

    Folder() {
        // mkdtemp writes the real name over the X's in place, so the subfolder paths can only be
        // formed after it.
        std::string base = (std::filesystem::temp_directory_path() / "pwbench-XXXXXX").string();
        if (!mkdtemp(base.data()))
            std::abort();
        m_Resources = base + "/resources";
        m_Extended = base + "/extended";
        std::filesystem::create_directories(m_Resources);
        std::filesystem::create_directories(m_Extended);
        // Every type but the single-slot ones, round and round.
        const int types[] = {0, 1, 2, 3, 4, 5, 6, 7};
        for (int i = 0; i < OBJECT_COUNT; ++i) {
            // 500 files over 8 types give types 0 to 3 63 files each and types 4 to 7 62 each.
            const int type = types[i % 8];
            const std::string id = "OBJ" + std::to_string(i);
            ObjectFileWriter w(type, id.c_str(), ("Object " + std::to_string(i)).c_str());
            w.SetPlaceholderImages(32);
            m_Files.push_back(m_Resources + "/" + object_file_name(w.FinalHeader()));
            if (!w.WriteFile(m_Files.back()))
                std::abort();
        }
        filer_set_search_path(FILER_PATH_RESOURCES, m_Resources.c_str());
        filer_set_search_path(FILER_PATH_EXTENDED, m_Extended.c_str());
    }
    ~Folder() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor. The parent path is the temporary directory holding both subfolders.
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(m_Resources).parent_path(), ec);
    }
};

Folder& folder() {
    static Folder f;
    return f;
}

void rebuild() {
    plugin_list_rebuild_begin();
    while (!plugin_list_rebuild_step()) {
    }
}

void BM_ObjectListRebuild(benchmark::State& state) {
    // Called ahead of the loop so that writing the files is not timed.
    folder();
    for (auto _ : state) {
        plugin_data_init();
        // Without this the next load would find the cache written by the previous iteration's
        // rebuild. A file that is already gone is no error.
        std::filesystem::remove(folder().m_Extended + "/plugin.idx");
        if (plugin_list_load_cache())
            state.SkipWithError("the cache was taken");
        rebuild();
        if (plugin_list_count() != OBJECT_COUNT)
            state.SkipWithError("not every object was listed");
    }
    state.SetItemsProcessed(state.iterations() * OBJECT_COUNT);
}
BENCHMARK(BM_ObjectListRebuild)->Unit(benchmark::kMillisecond);

void BM_ObjectListFromCache(benchmark::State& state) {
    folder();
    plugin_data_init();
    // Covers a run where no rebuild came earlier, as when a filter picks this benchmark alone.
    if (!plugin_list_load_cache())
        rebuild();
    for (auto _ : state) {
        // The rebuild loop makes this call too, so both figures include it.
        plugin_data_init();
        if (!plugin_list_load_cache() || plugin_list_count() != OBJECT_COUNT)
            state.SkipWithError("the cache was not taken");
    }
    state.SetItemsProcessed(state.iterations() * OBJECT_COUNT);
}
BENCHMARK(BM_ObjectListFromCache)->Unit(benchmark::kMillisecond);

// The same 500 files read whole, and nothing else.
void BM_PlainReadsOfTheSameFiles(benchmark::State& state) {
    std::vector<uint8_t> buffer(1 << 20);
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& path : folder().m_Files) {
            std::FILE* f = open_regular_file(path.c_str());
            if (!f)
                std::abort();
            size_t n = 0;
            // A file larger than the 1 MiB buffer takes several passes; a read of 0 ends it.
            while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0)
                bytes += int64_t(n);
            std::fclose(f);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * OBJECT_COUNT);
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_PlainReadsOfTheSameFiles)->Unit(benchmark::kMillisecond);

}  // namespace
