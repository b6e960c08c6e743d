// Writes the seed corpora of the park-file fuzz targets into the folder given as the first
// argument: one seed for each item of the empty park's saved park and scenario, the item's
// own bytes behind the mode byte and the item's index (`fuzz/park_file_fuzz.h`).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/park_file_fuzz.h"
#include "fuzz/seed_writer.h"
#include "game/files/filer.h"

namespace {

bool write_items(const std::string& folder, const char* stem, const ParkFuzzImage& image, uint8_t mode) {
    bool ok = true;
    for (size_t i = 0; i < image.Count(); ++i) {
        const std::vector<uint8_t> item = park_fuzz_item(image, i);
        // Each item in its own place gives the saved file back, and the targets' sums of an
        // item put back longer or shorter are the files' own.
        std::vector<uint8_t> file;
        if (park_fuzz_assemble(image, i, item.data(), item.size(), file) != file_byte_sum(file.data(), file.size()) ||
            file != image.m_Bytes) {
            std::fprintf(stderr, "park_seeds: item %zu of the %s does not give the file back\n", i, stem);
            return false;
        }
        for (const size_t length : {item.size() + 3, item.size() / 2}) {
            std::vector<uint8_t> changed = item;
            changed.resize(length, 0x5A);
            if (park_fuzz_assemble(image, i, changed.data(), changed.size(), file) !=
                file_byte_sum(file.data(), file.size())) {
                std::fprintf(stderr, "park_seeds: the sum of item %zu of the %s is not the file's\n", i, stem);
                return false;
            }
        }
        std::string bytes{char(mode), char(i)};
        bytes.append(item.begin(), item.end());
        char name[64];
        std::snprintf(name, sizeof(name), "/%s-%02zu.bin", stem, i);
        ok &= seed_write(folder + name, bytes);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::string dir = argv[1];
    const std::string work = dir + "/park-seeds-work";
    std::filesystem::create_directories(work);
    filer_set_search_path(FILER_PATH_DOCUMENTS, work.c_str());
    ParkFuzzImage park, scenario;
    const bool saved = park_fuzz_images(work, &park, &scenario);
    std::filesystem::remove_all(work);
    if (!saved)
        return 1;
    // The folders hold nothing but these seeds: earlier layouts' seeds go.
    for (const char* target : {"fuzz_park_load", "fuzz_park_info", "fuzz_park_tick"}) {
        std::filesystem::remove_all(dir + "/" + target);
        std::filesystem::create_directories(dir + "/" + target);
    }
    bool ok = write_items(dir + "/fuzz_park_load", "park", park, 0);
    ok &= write_items(dir + "/fuzz_park_load", "scenario", scenario, 1);
    ok &= write_items(dir + "/fuzz_park_info", "park", park, 0);
    ok &= write_items(dir + "/fuzz_park_info", "scenario", scenario, 2);
    ok &= write_items(dir + "/fuzz_park_tick", "park", park, 0);
    return ok ? 0 : 1;
}
