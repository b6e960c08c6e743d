/*
 * Builds small park files and coded files for tests, and drives stepwise operations to their end.
 * A park file here is a header chunk, an info chunk for scenarios only, and a closing 4-byte sum
 * of the bytes before it. The sum is written last, over the encoded chunks.
 */
#include "tests/support/ParkFileFixtures.h"

#include <cstring>
#include <vector>

#include "game/core/le_fields.h"
#include "game/files/file_codec.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "tests/support/TempDir.h"

std::string park_file_fixture_minimal(uint8_t kind, uint8_t stage, uint32_t version) {
    ParkFileHeader header = park_file_make_header(kind);
    header.m_ObjectCount = 0;
    header.m_Version = version;
    uint8_t head[PARK_FILE_HEADER_BYTES];
    park_file_encode_header(header, head);
    std::vector<uint8_t> out;
    file_chunk_encode(FILE_CHUNK_ROTATED, head, sizeof(head), 0, out);
    if (kind == PARK_FILE_KIND_SCENARIO) {
        ParkFileInfo info{};
        info.m_Stage = stage;
        std::memset(info.m_TextObject, 0xFF, sizeof(info.m_TextObject));
        std::vector<uint8_t> chunk;
        // The chunk's position in the file is passed along; for the header chunk above it is 0.
        file_chunk_encode(FILE_CHUNK_ROTATED, reinterpret_cast<const uint8_t*>(&info), sizeof(info),
                          uint32_t(out.size()), chunk);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    std::string bytes(out.begin(), out.end());
    bytes.append(4, '\0');
    park_file_fixture_set_checksum(bytes, 0);
    return bytes;
}

uint32_t park_file_fixture_sum(const std::string& bytes) {
    uint32_t sum = 0;
    // Written as i + 4 so that input under four bytes gives 0 instead of wrapping; the cast makes
    // a byte of 0xFF add 255, not -1.
    for (size_t i = 0; i + 4 < bytes.size(); ++i)
        sum += uint8_t(bytes[i]);
    return sum;
}

void park_file_fixture_set_checksum(std::string& bytes, uint32_t extra) {
    if (bytes.size() < 4)
        return;
    uint8_t word[4];
    // An extra other than 0 leaves a sum that does not match.
    write_le32(word, park_file_fixture_sum(bytes) + extra);
    bytes.replace(bytes.size() - 4, 4, reinterpret_cast<const char*>(word), 4);
}

bool park_file_fixture_write_sea(const std::string& folder, const std::string& sea_name, const std::string& plain) {
    std::string coded = plain;
    filer_scramble(sea_name.c_str(), reinterpret_cast<uint8_t*>(coded.data()), coded.size());
    const std::string path = folder + "/" + sea_name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(coded.data(), 1, coded.size(), f) == coded.size();
    // Closing comes first, so the file is closed even after a short write, and an error while
    // flushing buffered data counts as failure.
    return std::fclose(f) == 0 && ok;
}

int park_file_fixture_run(int (*step)(int*, int*), int* error, int limit) {
    int percent = 0;
    int e = 0;
    for (int i = 0; i < limit; ++i) {
        e = 0;
        const int r = step(&percent, &e);
        if (r == 1 || e != 0) {
            if (error)
                *error = e;
            return r == 1 && e == 0 ? 1 : 0;
        }
    }
    // The limit ran out with no step finishing or failing.
    if (error)
        *error = -1000;
    return 0;
}
