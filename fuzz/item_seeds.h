#pragma once
// Shared by the seed builders of the targets whose input is one item of a fixed file put in
// place of that item (`fuzz/park_file_fuzz.h`, `fuzz/quick_dump_fuzz.h`): the scratch folder
// the fixed files are made in, the seed folders made empty, and each item written as a seed.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "fuzz/park_file_fuzz.h"
#include "fuzz/seed_writer.h"
#include "game/files/filer.h"

// `make(work)` with a scratch folder under `dir` as the documents search path, the folder
// removed after: whether it made its files.
template <typename Make>
bool item_seeds_make(const std::string& dir, const char* work_name, Make&& make) {
    const std::string work = dir + "/" + work_name;
    std::filesystem::create_directories(work);
    filer_set_search_path(FILER_PATH_DOCUMENTS, work.c_str());
    const bool made = make(work);
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    return made;
}

// The folder holds nothing but the seeds written next: earlier layouts' seeds go.
inline void item_seeds_empty_folder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
}

// One item as its seed "<folder>/<stem>-<index>.bin": the mode byte, the item's index, then
// the item's own bytes.
inline bool item_seed_write(const std::string& folder, const char* stem, size_t index, uint8_t mode,
                            const std::vector<uint8_t>& item) {
    std::string bytes{char(mode), char(index)};
    bytes.append(item.begin(), item.end());
    char name[64];
    std::snprintf(name, sizeof(name), "/%s-%02zu.bin", stem, index);
    return seed_write(folder + name, bytes);
}
