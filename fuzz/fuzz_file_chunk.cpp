// The chunk reader on arbitrary bytes: chunk after chunk into buffers of a few sizes,
// never past them; and every encoding written and read back gives the bytes it was given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/files/file_chunk.h"

namespace {

const uint32_t CAPACITIES[] = {0, 1, 8, 127, 128, 129, 4096, 65536};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint32_t capacity = CAPACITIES[data[0] % (sizeof(CAPACITIES) / sizeof(CAPACITIES[0]))];
    ++data;
    --size;
    // Exactly the capacity, so that a write past it is seen.
    std::vector<uint8_t> buffer(capacity);
    size_t at = 0;
    while (at < size) {
        size_t consumed = 0;
        const uint32_t n = file_read_chunk_bytes(data + at, size - at, &consumed, buffer.data(), capacity);
        if (n > capacity || consumed == 0 || consumed > size - at)
            std::abort();
        at += consumed;
    }

    const uint32_t length = uint32_t(size < 65536 ? size : 65536);
    for (uint8_t encoding = 0; encoding <= FILE_CHUNK_ENCODING_LAST; ++encoding) {
        std::vector<uint8_t> chunk;
        if (!file_chunk_encode(encoding, data, length, 0, chunk))
            std::abort();
        std::vector<uint8_t> back(length);
        size_t consumed = 0;
        const uint32_t n = file_read_chunk_bytes(chunk.data(), chunk.size(), &consumed, back.data(), length);
        if (n != length || consumed != chunk.size() || (length && std::memcmp(back.data(), data, length) != 0))
            std::abort();
    }
    return 0;
}
