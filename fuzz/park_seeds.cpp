// Writes the seed corpora of the park-file fuzz targets into the folder given as the first
// argument: one seed for each item of the empty park's saved park and scenario, the item's
// own bytes behind the mode byte and the item's index (`fuzz/park_file_fuzz.h`).
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/item_seeds.h"
#include "fuzz/park_file_fuzz.h"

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
        ok &= item_seed_write(folder, stem, i, mode, item);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::string dir = argv[1];
    ParkFuzzImage park, scenario;
    if (!item_seeds_make(dir, "park-seeds-work",
                         [&](const std::string& work) { return park_fuzz_images(work, &park, &scenario); }))
        return 1;
    for (const char* target : {"fuzz_park_load", "fuzz_park_info", "fuzz_park_tick"})
        item_seeds_empty_folder(dir + "/" + target);
    bool ok = write_items(dir + "/fuzz_park_load", "park", park, 0);
    ok &= write_items(dir + "/fuzz_park_load", "scenario", scenario, 1);
    ok &= write_items(dir + "/fuzz_park_info", "park", park, 0);
    ok &= write_items(dir + "/fuzz_park_info", "scenario", scenario, 2);
    ok &= write_items(dir + "/fuzz_park_tick", "park", park, 0);
    return ok ? 0 : 1;
}
