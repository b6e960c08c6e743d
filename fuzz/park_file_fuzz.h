#pragma once
// Shared by the park-file fuzz targets and their seed builder: a small park made by the
// game's own code, and the checksum word recomputed so mutations reach past it.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support_folders.h"
#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/files/file_chunk.h"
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

// A park (or, with scenario, a scenario) saved by the game's own savers into the folder
// (the documents search path) and read back; empty when the save fails.
inline std::vector<uint8_t> park_fuzz_save(const std::string& folder, const char* name, bool scenario) {
    const bool begun = scenario ? scenario_save_begin(name, FILER_PATH_DOCUMENTS, true, false)
                                : game_save_begin(name, FILER_PATH_DOCUMENTS);
    if (!begun)
        return {};
    // A step waits for the background commit only briefly; a loaded disk needs many of them.
    int percent = 0, error = 0, r = 0;
    for (int i = 0; i < 100000 && r == 0 && error == 0; ++i)
        r = scenario ? scenario_save_step(&percent, &error) : game_save_step(&percent, &error);
    if (r != 1) {
        std::fprintf(stderr, "park fuzz: saving %s failed (error %d)\n", name, error);
        return {};
    }
    std::vector<uint8_t> bytes;
    std::FILE* f = std::fopen((folder + "/" + name).c_str(), "rb");
    if (!f)
        return {};
    uint8_t buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), f)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    return bytes;
}

// A file the game's own saver wrote, as its items in file order: each chunk (encoding
// byte, stored length, payload), the trail marker, the trailer and the checksum word.
// Inputs are one item's bytes put in place of that item: a whole park is a megabyte, and
// mutations spread over all of it mostly landed in the map's element bytes.
struct ParkFuzzImage {
    std::vector<uint8_t> m_Bytes;
    std::vector<size_t> m_Starts;   // each item's start, then the file's size
    std::vector<uint32_t> m_SumTo;  // the byte sum of the file before each of m_Starts
    bool m_Trailer = true;          // a park file's trailer, whose offsets follow the items
    size_t Count() const { return m_Starts.empty() ? 0 : m_Starts.size() - 1; }
};

inline void park_fuzz_index_sums(ParkFuzzImage* image) {
    image->m_SumTo.assign(1, 0);
    for (size_t i = 0; i + 1 < image->m_Starts.size(); ++i)
        image->m_SumTo.push_back(image->m_SumTo.back() + file_byte_sum(image->m_Bytes.data() + image->m_Starts[i],
                                                                       image->m_Starts[i + 1] - image->m_Starts[i]));
}

inline bool park_fuzz_split(const std::vector<uint8_t>& file, ParkFuzzImage* image) {
    image->m_Bytes = file;
    image->m_Starts.clear();
    image->m_Trailer = true;
    if (file.size() < PARK_FILE_TAIL_BYTES)
        return false;
    const size_t tail = file.size() - PARK_FILE_TAIL_BYTES;
    size_t at = 0;
    while (at < tail) {
        image->m_Starts.push_back(at);
        if (at + 4 <= tail && read_le32(file.data() + at) == PARK_FILE_TRAIL_MARKER) {
            at += 4;
            continue;
        }
        if (at + FILE_CHUNK_HEAD_BYTES > tail)
            return false;
        at += FILE_CHUNK_HEAD_BYTES + size_t(read_le32(file.data() + at + 1));
    }
    if (at != tail)
        return false;
    image->m_Starts.insert(image->m_Starts.end(), {tail, tail + PARK_FILE_TRAILER_BYTES, file.size()});
    park_fuzz_index_sums(image);
    return true;
}

inline std::vector<uint8_t> park_fuzz_item(const ParkFuzzImage& image, size_t item) {
    return {image.m_Bytes.begin() + ptrdiff_t(image.m_Starts[item]),
            image.m_Bytes.begin() + ptrdiff_t(image.m_Starts[item + 1])};
}

// The file with the item replaced by the bytes, into `file` (its room kept from input to
// input: a megabyte freshly allocated each time cost page faults under the sanitizer). The
// trailer's offsets count back from the file's end, so those of the blocks at or before the
// item move by the change in size (unless the trailer is the item itself). Gives the byte
// sum of the whole file, from the sums of the items kept and of the bytes given.
inline uint32_t park_fuzz_assemble(const ParkFuzzImage& image, size_t item, const uint8_t* bytes, size_t size,
                                   std::vector<uint8_t>& file) {
    const std::vector<uint8_t>& old = image.m_Bytes;
    const size_t start = image.m_Starts[item];
    const size_t end = image.m_Starts[item + 1];
    // Copied from plain pointers: a park is a megabyte, not to be cleared or walked byte by
    // byte first.
    file.clear();
    file.reserve(old.size() - (end - start) + size);
    file.insert(file.end(), old.data(), old.data() + start);
    file.insert(file.end(), bytes, bytes + size);
    file.insert(file.end(), old.data() + end, old.data() + old.size());
    uint32_t sum = image.m_SumTo[item] + file_byte_sum(bytes, size) + (image.m_SumTo.back() - image.m_SumTo[item + 1]);
    const size_t trailer = old.size() - PARK_FILE_TAIL_BYTES;
    if (!image.m_Trailer || start == trailer)
        return sum;
    const int64_t delta = int64_t(size) - int64_t(end - start);
    uint8_t* offsets = file.data() + (start < trailer ? int64_t(trailer) + delta : int64_t(trailer));
    for (int i = 0; i < 3; ++i) {
        const int32_t offset = int32_t(read_le32(offsets + 4 * i));
        if (offset != 0 && int64_t(old.size()) + offset <= int64_t(start)) {
            sum -= file_byte_sum(offsets + 4 * i, 4);
            write_le32(offsets + 4 * i, uint32_t(int64_t(offset) - delta));
            sum += file_byte_sum(offsets + 4 * i, 4);
        }
    }
    return sum;
}

inline std::vector<uint8_t> park_fuzz_assemble(const ParkFuzzImage& image, size_t item, const uint8_t* bytes,
                                               size_t size) {
    std::vector<uint8_t> file;
    park_fuzz_assemble(image, item, bytes, size, file);
    return file;
}

// The byte sum of file[from, size - 4) (a file of at least from + 4 bytes), the part a
// checksum or integrity word covers, from the whole file's sum.
inline uint32_t park_fuzz_sum_before_word(const std::vector<uint8_t>& file, uint32_t whole, size_t from) {
    return whole - file_byte_sum(file.data(), from) - file_byte_sum(file.data() + file.size() - 4, 4);
}

// The last four bytes become the sum of the others; `whole` is the file's byte sum.
inline void park_fuzz_fix_checksum(std::vector<uint8_t>& file, uint32_t whole) {
    if (file.size() < 4)
        return;
    write_le32(file.data() + file.size() - 4, park_fuzz_sum_before_word(file, whole, 0));
}

// The input as the file the game opens, written over the last one in place (the memory
// file system keeps its pages) and cut to its size; no sync: the scratch folder is thrown
// away, and syncing every input would cost more than the load.
inline bool park_fuzz_write(const std::string& path, const std::vector<uint8_t>& file) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    size_t done = 0;
    while (done < file.size()) {
        const ssize_t n = pwrite(fd, file.data() + done, file.size() - done, off_t(done));
        if (n <= 0)
            break;
        done += size_t(n);
    }
    const bool ok = done == file.size() && ftruncate(fd, off_t(file.size())) == 0;
    return close(fd) == 0 && ok;
}

// The empty park's saved park and scenario as the fixed files of the targets and their
// seeds (either image may be left out); false, with a line on stderr, when one fails.
inline bool park_fuzz_images(const std::string& folder, ParkFuzzImage* park, ParkFuzzImage* scenario) {
    park_fuzz_new_park();
    if (park && !park_fuzz_split(park_fuzz_save(folder, "base.sv6", false), park)) {
        std::fprintf(stderr, "park fuzz: the saved park does not split into its items\n");
        return false;
    }
    if (scenario && !park_fuzz_split(park_fuzz_save(folder, "base.sc6", true), scenario)) {
        std::fprintf(stderr, "park fuzz: the scenario does not split into its items\n");
        return false;
    }
    return true;
}
