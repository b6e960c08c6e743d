// Writes the seed corpus of the quick-dump fuzz target into the folder given as the first
// argument: each item of the empty park's dumps (a park's, named "dezu.qds", and a scenario
// editor's, named "auto.qds") behind the mode byte and the item's index
// (`fuzz/quick_dump_fuzz.h`); an item the same as one already written (the trail store's
// empty pieces, the editor's items like the park's) is left out.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "fuzz/item_seeds.h"
#include "fuzz/quick_dump_fuzz.h"

namespace {

bool write_items(const std::string& folder, const char* stem, const ParkFuzzImage& image, uint8_t mode,
                 std::set<std::vector<uint8_t>>& written) {
    bool ok = true;
    for (size_t i = 0; i < image.Count(); ++i) {
        const std::vector<uint8_t> item = park_fuzz_item(image, i);
        // Each item in its own place gives the dump back, and the word the target sets is the
        // writer's.
        std::vector<uint8_t> file;
        const uint32_t sum = park_fuzz_assemble(image, i, item.data(), item.size(), file);
        qds_fuzz_fix_word(file, sum);
        if (file != image.m_Bytes) {
            std::fprintf(stderr, "quick_dump_seeds: item %zu of the %s does not give the dump back\n", i, stem);
            return false;
        }
        if (!written.insert(item).second)
            continue;
        ok &= item_seed_write(folder, stem, i, mode, item);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::string dir = argv[1];
    ParkFuzzImage park, editor;
    if (!item_seeds_make(dir, "quick-dump-seeds-work",
                         [&](const std::string& work) { return qds_fuzz_images(work, &park, &editor); }))
        return 1;
    const std::string folder = dir + "/fuzz_quick_dump";
    item_seeds_empty_folder(folder);
    std::set<std::vector<uint8_t>> written;
    bool ok = write_items(folder, "park", park, 0x00, written);
    ok &= write_items(folder, "editor", editor, 0x06, written);
    return ok ? 0 : 1;
}
