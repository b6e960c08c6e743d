#pragma once
// Shared by the park-file fuzz targets and their seed builder: a small park made by the
// game's own code, and the checksum word recomputed so mutations reach past it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/fuzz_support_folders.h"
#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/files/file_codec.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/research.h"
#include "game/peeps/guest_trail.h"
#include "game/rides/ride.h"

// Scratch folders as the game's search paths for resources and objects, and the documents
// folder, which it returns.
inline std::string park_fuzz_make_folders() {
    const std::string documents = fuzz_make_folder("parks");
    filer_set_search_path(FILER_PATH_RESOURCES, fuzz_make_folder("resources").c_str());
    filer_set_search_path(FILER_PATH_EXTENDED, fuzz_make_folder("objects").c_str());
    filer_set_search_path(FILER_PATH_DOCUMENTS, documents.c_str());
    return documents;
}

inline void park_fuzz_new_park() {
    park_file_reset_to_empty_park();
    research_list_set_empty();
    for (int i = 0; i < 4; ++i) {
        SpriteRecord* s = sprite_allocate(0);
        if (s) {
            s->m_Kind = SPRITE_KIND_LITTER;
            sprite_move_to_list(s, SPRITE_LIST_LITTER);
            sprite_move(s, 64 + 32 * i, 96, 16);
        }
    }
}

// A load's steps to their end or its first error (4000 at most), then the file let go:
// whether the load was accepted.
inline bool park_fuzz_run_steps(int (*step)(int*, int*)) {
    int percent = 0;
    bool done = false;
    for (int i = 0; i < 4000 && !done; ++i) {
        int error = 0;
        done = step(&percent, &error) == 1;
        if (error != 0)
            break;
    }
    file_abort();
    return done;
}

// The last four bytes become the sum of the others.
inline void park_fuzz_fix_checksum(std::vector<uint8_t>& file) {
    if (file.size() < 4)
        return;
    write_le32(file.data() + file.size() - 4, file_byte_sum(file.data(), file.size() - 4));
}

// The input as the file the game opens. A plain write: the scratch folder is thrown away,
// and syncing every input would cost more than the load.
inline bool park_fuzz_write(const std::string& path, const std::vector<uint8_t>& file) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    return std::fclose(f) == 0 && ok;
}
