#include "game/files/file_codec.h"

#include <algorithm>
#include <cstring>

#include "game/core/le_fields.h"

namespace {

// The rolling keys of encodings 4 and 5 (the program's own scrambling scheme: both
// sides use these).
constexpr uint8_t SCRAMBLE_KEY_START = 0x5C;
uint8_t scramble_key_next(uint8_t key) { return uint8_t(key * 13 + 0x47); }
uint8_t scramble_at_key_next(uint8_t key) { return uint8_t(uint8_t(key << 3 | key >> 5) + 0x9D); }

uint8_t rotate_left(uint8_t b, unsigned n) {
    n &= 7;
    return n ? uint8_t(b << n | b >> (8 - n)) : b;
}
uint8_t rotate_right(uint8_t b, unsigned n) {
    n &= 7;
    return n ? uint8_t(b >> n | b << (8 - n)) : b;
}

// Encoded runs are collected into a small buffer before they reach the sink.
struct RunWriter {
    RunWriter(FileChunkSink sink, void* context) : m_Sink(sink), m_Context(context) {}
    FileChunkSink m_Sink;
    void* m_Context;
    uint8_t m_Buffer[4096] = {};
    size_t m_Used = 0;
    bool m_Ok = true;

    void Put(const uint8_t* bytes, size_t length) {
        while (m_Ok && length > 0) {
            if (m_Used == sizeof(m_Buffer))
                Flush();
            size_t n = sizeof(m_Buffer) - m_Used;
            if (n > length)
                n = length;
            std::memcpy(m_Buffer + m_Used, bytes, n);
            m_Used += n;
            bytes += n;
            length -= n;
        }
    }
    void Flush() {
        if (m_Ok && m_Used > 0)
            m_Ok = m_Sink(m_Context, m_Buffer, m_Used);
        m_Used = 0;
    }
};

bool append_to_vector(void* context, const uint8_t* bytes, size_t length) {
    static_cast<std::vector<uint8_t>*>(context)->insert(static_cast<std::vector<uint8_t>*>(context)->end(), bytes,
                                                        bytes + length);
    return true;
}

}  // namespace

namespace {

uint64_t load_word(const uint8_t* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The index of the first zero byte of a little-endian word read from memory, 8 for none.
int first_zero_byte(uint64_t x) {
    const uint64_t flags = (x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull;
    return flags == 0 ? 8 : __builtin_ctzll(flags) / 8;
}

constexpr bool LITTLE_ENDIAN_WORDS = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

}  // namespace

uint32_t file_byte_sum(const uint8_t* bytes, size_t length) {
    constexpr uint64_t LOW_BYTES = 0x00FF00FF00FF00FFull;
    // 128 words put at most 128 x 2 x 255 into each 16-bit lane before the lanes fold.
    constexpr size_t WORDS_PER_FOLD = 128;
    uint32_t sum = 0;
    while (length >= 8) {
        const size_t words = std::min(length / 8, WORDS_PER_FOLD);
        uint64_t lanes = 0;
        for (size_t i = 0; i < words; ++i, bytes += 8) {
            const uint64_t w = load_word(bytes);
            lanes += (w & LOW_BYTES) + (w >> 8 & LOW_BYTES);
        }
        length -= words * 8;
        sum += uint32_t((lanes & 0xFFFF) + (lanes >> 16 & 0xFFFF) + (lanes >> 32 & 0xFFFF) + (lanes >> 48));
    }
    for (; length > 0; --length)
        sum += *bytes++;
    return sum;
}

bool file_rle_next_run(const uint8_t* data, uint32_t total, uint32_t position, uint32_t* run_length) {
    const uint32_t remaining = total - position;
    if (remaining <= 1) {
        *run_length = remaining;
        return false;
    }
    const uint8_t* p = data + position;
    if (p[0] == p[1]) {
        // Up to 127 equal bytes, eight at a time while a whole word fits.
        const uint32_t most = std::min<uint32_t>(127, remaining);
        const uint64_t pattern = 0x0101010101010101ull * p[0];
        uint32_t length = 2;
        while (length + 8 <= most && load_word(p + length) == pattern)
            length += 8;
        while (length < most && p[length] == p[0])
            ++length;
        *run_length = length;
        return true;
    }
    // Up to 127 bytes, ended before two equal bytes (which start a repeat run of their own).
    const uint32_t most = std::min<uint32_t>(127, remaining);
    uint32_t length = 1;
    if (LITTLE_ENDIAN_WORDS) {
        // Eight neighbour pairs at a time while both words lie inside the run and the data.
        while (length + 8 <= most && length + 9 <= remaining) {
            const int equal = first_zero_byte(load_word(p + length) ^ load_word(p + length + 1));
            if (equal < 8) {
                *run_length = length + uint32_t(equal);
                return false;
            }
            length += 8;
        }
    }
    while (length < most) {
        if (length + 1 < remaining && p[length] == p[length + 1])
            break;
        ++length;
    }
    *run_length = length;
    return false;
}

uint32_t file_rle_coded_length(const uint8_t* data, uint32_t length) {
    uint32_t coded = 0;
    for (uint32_t position = 0; position < length;) {
        uint32_t n = 0;
        coded += file_rle_next_run(data, length, position, &n) ? 2 : 1 + n;
        position += n;
    }
    return coded;
}

bool file_rle_encode(const uint8_t* data, uint32_t length, FileChunkSink sink, void* context) {
    FileRleEncoder encoder(data, length);
    return encoder.Encode(length, sink, context);
}

bool FileRleEncoder::Encode(uint32_t limit, FileChunkSink sink, void* context) {
    if (m_Failed)
        return false;
    RunWriter writer(sink, context);
    limit = std::min(limit, m_Length);
    while (m_Position < limit && writer.m_Ok) {
        uint32_t n = 0;
        if (file_rle_next_run(m_Data, m_Length, m_Position, &n)) {
            const uint8_t run[2] = {uint8_t(1 - int(n)), m_Data[m_Position]};
            writer.Put(run, 2);
            m_Coded += 2;
        } else {
            const uint8_t control = uint8_t(n - 1);
            writer.Put(&control, 1);
            writer.Put(m_Data + m_Position, n);
            m_Coded += 1 + n;
        }
        m_Position += n;
    }
    writer.Flush();
    m_Failed = !writer.m_Ok;
    return writer.m_Ok;
}

// ---- Rotated and scrambled -------------------------------------------------------

FileChunkCipher::FileChunkCipher(uint8_t encoding, uint32_t payload_position)
    : m_Encoding(encoding),
      m_Key(encoding == FILE_CHUNK_SCRAMBLED_AT ? uint8_t(payload_position) : SCRAMBLE_KEY_START) {}

uint8_t FileChunkCipher::NextKey() {
    const uint8_t key = m_Key;
    m_Key = m_Encoding == FILE_CHUNK_SCRAMBLED_AT ? scramble_at_key_next(m_Key) : scramble_key_next(m_Key);
    return key;
}

void FileChunkCipher::Encode(uint8_t* bytes, size_t length) {
    for (size_t i = 0; i < length; ++i, ++m_Index) {
        if (m_Encoding == FILE_CHUNK_ROTATED)
            bytes[i] = rotate_left(bytes[i], 1 + 2 * m_Index);
        else if (m_Encoding == FILE_CHUNK_SCRAMBLED || m_Encoding == FILE_CHUNK_SCRAMBLED_AT)
            bytes[i] ^= NextKey();
    }
}

void FileChunkCipher::Decode(uint8_t* bytes, size_t length) {
    for (size_t i = 0; i < length; ++i, ++m_Index) {
        if (m_Encoding == FILE_CHUNK_ROTATED)
            bytes[i] = rotate_right(bytes[i], 1 + 2 * m_Index);
        else if (m_Encoding == FILE_CHUNK_SCRAMBLED || m_Encoding == FILE_CHUNK_SCRAMBLED_AT)
            bytes[i] ^= NextKey();
    }
}

// ---- Run-length decoding ---------------------------------------------------------

FileRleDecoder::FileRleDecoder(uint8_t* output, uint32_t capacity, bool back_references)
    : m_Output(output), m_Capacity(output ? capacity : 0), m_BackReferences(back_references) {}

bool FileRleDecoder::Emit(uint8_t byte) {
    if (m_Produced >= m_Capacity) {
        m_Failed = true;
        return false;
    }
    m_Output[m_Produced++] = byte;
    return true;
}

// One byte of the run-length output: the result itself, or the text of the back
// reference pass.
bool FileRleDecoder::Text(uint8_t byte) {
    if (!m_BackReferences)
        return Emit(byte);
    if (m_Escape) {
        m_Escape = false;
        return Emit(byte);
    }
    if (byte == 0xFF) {
        m_Escape = true;
        return true;
    }
    const uint32_t back = 32 - (byte >> 3);
    if (back > m_Produced) {
        m_Failed = true;
        return false;
    }
    for (int n = (byte & 7) + 1; n > 0; --n)
        if (!Emit(m_Output[m_Produced - back]))
            return false;
    return true;
}

// Without back references whole runs are copied at once (a park's state block is
// megabytes of runs); the result is the same as byte by byte, a run too long for the
// buffer filling it before the decode fails. Map elements code as runs of one to three
// bytes, five an element: those are copied here rather than through a library call.
bool FileRleDecoder::Plain(const uint8_t* bytes, uint32_t count, bool repeat) {
    constexpr uint32_t SHORT_RUN = 8;
    const uint32_t room = m_Capacity - m_Produced;
    const uint32_t n = count < room ? count : room;
    if (n <= SHORT_RUN) {
        for (uint32_t i = 0; i < n; ++i)
            m_Output[m_Produced + i] = bytes[repeat ? 0 : i];
    } else if (repeat) {
        std::memset(m_Output + m_Produced, bytes[0], n);
    } else {
        std::memcpy(m_Output + m_Produced, bytes, n);
    }
    m_Produced += n;
    if (count > room)
        m_Failed = true;
    return !m_Failed;
}

bool FileRleDecoder::Feed(const uint8_t* code, size_t length) {
    for (size_t i = 0; i < length && !m_Failed; ++i) {
        const uint8_t b = code[i];
        switch (m_State) {
        case State::Control:
            if (b < 0x80) {
                m_Count = uint32_t(b) + 1;
                m_State = State::Literal;
            } else {
                m_Count = uint32_t(1 - int(int8_t(b)));
                m_State = State::Repeat;
            }
            break;
        case State::Literal:
            if (!m_BackReferences) {
                const uint32_t k = uint32_t(std::min<size_t>(m_Count, length - i));
                Plain(code + i, k, false);
                i += k - 1;
                m_Count -= k;
            } else {
                Text(b);
                --m_Count;
            }
            if (m_Count == 0)
                m_State = State::Control;
            break;
        case State::Repeat:
            if (!m_BackReferences) {
                Plain(&b, m_Count, true);
                m_Count = 0;
            }
            for (; m_Count > 0 && !m_Failed; --m_Count)
                Text(b);
            m_State = State::Control;
            break;
        }
    }
    return !m_Failed;
}

// ---- Whole chunks in memory ------------------------------------------------------

bool file_chunk_encode(uint8_t encoding, const uint8_t* data, uint32_t length, uint32_t head_position,
                       std::vector<uint8_t>& out) {
    if (encoding > FILE_CHUNK_ENCODING_LAST)
        return false;
    if (encoding == FILE_CHUNK_RLE_BACK_REFERENCES)
        encoding = FILE_CHUNK_RLE;
    const size_t start = out.size();
    out.resize(start + FILE_CHUNK_HEAD_BYTES);
    out[start] = encoding;
    write_le32(out.data() + start + 1, length);
    if (encoding == FILE_CHUNK_RLE) {
        // One pass; the stored length goes into the head once the code is known.
        FileRleEncoder encoder(data, length);
        const bool ok = encoder.Encode(length, append_to_vector, &out);
        write_le32(out.data() + start + 1, encoder.CodedLength());
        return ok;
    }
    out.insert(out.end(), data, data + length);
    FileChunkCipher cipher(encoding, head_position + FILE_CHUNK_HEAD_BYTES);
    cipher.Encode(out.data() + start + FILE_CHUNK_HEAD_BYTES, length);
    return true;
}
