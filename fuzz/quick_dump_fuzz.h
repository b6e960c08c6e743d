#pragma once
// Shared by the quick-dump fuzz target and its seed builder: the empty park's dumps (a park's
// and a scenario editor's) written by the game's own dump writer, split into their items like
// the park files (`fuzz/park_file_fuzz.h`): the head, each chunk and the integrity word. An
// input is one item put in place of that item: a dump is two megabytes, and a whole one as
// the input was copied, mutated and hashed by the fuzzer at every run.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/park_file_fuzz.h"
#include "game/files/quick_dump.h"

inline bool qds_fuzz_split(const std::vector<uint8_t>& file, ParkFuzzImage* image) {
    image->m_Bytes = file;
    image->m_Starts.clear();
    image->m_Trailer = false;
    if (file.size() < QDS_HEAD_BYTES + 4)
        return false;
    const size_t word = file.size() - 4;
    image->m_Starts.push_back(0);
    size_t at = QDS_HEAD_BYTES;
    while (at < word) {
        image->m_Starts.push_back(at);
        if (at + FILE_CHUNK_HEAD_BYTES > word)
            return false;
        at += FILE_CHUNK_HEAD_BYTES + size_t(read_le32(file.data() + at + 1));
    }
    if (at != word)
        return false;
    image->m_Starts.insert(image->m_Starts.end(), {word, file.size()});
    park_fuzz_index_sums(image);
    return true;
}

// The integrity word over the file, from its byte sum (`whole`), as the dump writer sets it.
inline void qds_fuzz_fix_word(std::vector<uint8_t>& file, uint32_t whole) {
    if (file.size() < QDS_HEAD_BYTES + 4)
        return;
    write_le32(file.data() + file.size() - 4,
               qds_integrity_word(park_fuzz_sum_before_word(file, whole, QDS_HEAD_BYTES)));
}

// The empty park dumped at once into the folder (the documents search path) with the mode
// flags given, read back; empty when the dump fails.
inline std::vector<uint8_t> qds_fuzz_dump(const std::string& folder, uint8_t mode_flags) {
    g_GameState.m_Park.m_Mode.m_GameModeFlags = mode_flags;
    std::vector<uint8_t> bytes;
    // A fixed save time (the first of 2026): the seeds are the same bytes at every build.
    qds_set_clock([] { return int64_t(1767225600); });
    const bool saved = qds_begin_save(false);
    qds_set_clock(nullptr);
    if (!saved)
        return bytes;
    std::FILE* f = std::fopen((folder + "/dezu.qds").c_str(), "rb");
    if (!f)
        return bytes;
    uint8_t buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), f)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    std::remove((folder + "/dezu.qds").c_str());
    return bytes;
}

// The park's and the editor's dump as the fixed files of the target and its seeds; false,
// with a line on stderr, when one fails. The empty park is laid again after them.
inline bool qds_fuzz_images(const std::string& folder, ParkFuzzImage* park, ParkFuzzImage* editor) {
    park_fuzz_new_park();
    const bool ok =
        qds_fuzz_split(qds_fuzz_dump(folder, 0x00), park) && qds_fuzz_split(qds_fuzz_dump(folder, 0x02), editor);
    if (!ok)
        std::fprintf(stderr, "quick dump fuzz: a dump of the empty park does not split into its items\n");
    park_fuzz_new_park();
    return ok;
}
