#include "game/files/file_codec.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

}  // namespace

uint32_t file_byte_sum(const uint8_t* bytes, size_t length) {
    constexpr uint64_t LOW_BYTES = 0x00FF00FF00FF00FFull;
    // 128 words put at most 128 x 2 x 255 into each 16-bit lane before the lanes fold.
    constexpr size_t WORDS_PER_FOLD = 128;
    uint32_t sum = 0;
#if defined(__SSE2__) && defined(__x86_64__)
    // Sixteen bytes a step, each half summed whole into a 64-bit lane (a park file's sum is
    // taken by every reader of it).
    const __m128i zero = _mm_setzero_si128();
    __m128i lanes16 = zero;
    for (; length >= 16; length -= 16, bytes += 16)
        lanes16 = _mm_add_epi64(lanes16, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), zero));
    sum += uint32_t(uint64_t(_mm_cvtsi128_si64(lanes16)) +
                    uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(lanes16, lanes16))));
#endif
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

namespace {

// Bit i of a window: data[base + i] == data[base + i + 1], for the 64 places from base (a
// window's base is a multiple of 64; places whose pair passes the data's end are 0). Runs
// are read off these bits, so a run is found in a few steps however short it is.
inline uint64_t equal_pairs(const uint8_t* data, uint32_t total, uint32_t base) {
    const uint8_t* p = data + base;
#if defined(__SSE2__)
    if (uint64_t(base) + 65 <= total) {
        uint64_t bits = 0;
        for (int k = 0; k < 4; ++k) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k + 1));
            bits |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b))) & 0xFFFFu) << (16 * k);
        }
        return bits;
    }
#endif
    uint64_t bits = 0;
    for (uint32_t i = 0; i < 64 && base + i + 1 < total; ++i)
        if (p[i] == p[i + 1])
            bits |= uint64_t(1) << i;
    return bits;
}

// How many of the first `most` bytes equal the first; a long stretch is looked at 64
// bytes at a time.
inline uint32_t same_bytes(const uint8_t* p, uint32_t most) {
    uint32_t n = 0;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(char(p[0]));
    const auto same = [&](uint32_t at) {
        return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)), first);
    };
    for (; n + 64 <= most; n += 64) {
        const __m128i all =
            _mm_and_si128(_mm_and_si128(same(n), same(n + 16)), _mm_and_si128(same(n + 32), same(n + 48)));
        if (_mm_movemask_epi8(all) != 0xFFFF)
            break;
    }
    for (; n + 16 <= most; n += 16) {
        const uint32_t equal = uint32_t(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n)), first)));
        if (equal != 0xFFFFu)
            return n + uint32_t(__builtin_ctz(~equal));
    }
#endif
    while (n < most && p[n] == p[0])
        ++n;
    return n;
}

// The window of pair bits last looked at.
struct PairWindow {
    uint32_t m_Base = UINT32_MAX;
    uint64_t m_Bits = 0;

    uint64_t At(const uint8_t* data, uint32_t total, uint32_t base) {
        if (base != m_Base) {
            m_Base = base;
            m_Bits = equal_pairs(data, total, base);
        }
        return m_Bits;
    }
};

// A repeat run is a byte and the equal bytes after it, up to 127; a literal run goes up to
// 127 bytes and ends before two equal bytes (which start a repeat run of their own).
[[gnu::always_inline]] inline bool next_run(const uint8_t* data, uint32_t total, uint32_t position,
                                            uint32_t* run_length, PairWindow& window) {
    const uint32_t remaining = total - position;
    if (remaining <= 1) {
        *run_length = remaining;
        return false;
    }
    const uint32_t most = std::min<uint32_t>(127, remaining);
    const bool repeat = data[position] == data[position + 1];
    // The first place from `position` (repeat) or after it (literal) whose pair bit is
    // clear (repeat) or set (literal).
    uint32_t at = repeat ? position : position + 1;
    const uint32_t stop = position + most;
    while (at < stop) {
        const uint32_t base = at & ~63u;
        uint64_t bits = window.At(data, total, base);
        if (repeat)
            bits = ~bits;
        bits >>= at - base;
        if (bits != 0) {
            at += uint32_t(__builtin_ctzll(bits));
            break;
        }
        at = base + 64;
    }
    // A repeat run holds the byte at the first unequal pair too.
    const uint32_t length = repeat ? at - position + 1 : at - position;
    *run_length = std::min(length, most);
    return repeat;
}

}  // namespace

bool file_rle_next_run(const uint8_t* data, uint32_t total, uint32_t position, uint32_t* run_length) {
    PairWindow window;
    return next_run(data, total, position, run_length, window);
}

uint32_t file_rle_coded_length(const uint8_t* data, uint32_t length) {
    PairWindow window;
    uint32_t coded = 0;
    for (uint32_t position = 0; position < length;) {
        uint32_t n = 0;
        coded += next_run(data, length, position, &n, window) ? 2 : 1 + n;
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
    // The code goes straight into this buffer, handed on whenever a whole literal run might
    // not fit any more; short literals are copied sixteen bytes at a time.
    constexpr size_t BUFFER_BYTES = 16384;
    constexpr size_t ROOM = 1 + 127 + 16;
    uint8_t out[BUFFER_BYTES];
    size_t used = 0;
    bool ok = true;
    PairWindow window;
    limit = std::min(limit, m_Length);
    const uint32_t total = m_Length;
    const uint8_t* data = m_Data;
    uint32_t position = m_Position;
    uint32_t coded = 0;
    uint32_t window_base = position;
    uint64_t window_bits = position < limit ? equal_pairs(data, total, position) : 0;
    while (position < limit) {
        if (used + ROOM > BUFFER_BYTES) {
            coded += uint32_t(used);
            ok = sink(context, out, used);
            used = 0;
            if (!ok)
                break;
        }
        // A whole window at a time: each block of set pair bits is a repeat run (the block
        // and one byte more), each gap before one a literal run, so the runs come off the
        // blocks' first and last bits without one run's end waiting for the one before.
        // Only blocks ending inside the window are taken; what is left (a block reaching
        // its end, a literal that may go on) starts the next window.
        if (position + 64 <= limit && uint64_t(position) + 128 <= total) {
            const uint64_t bits = equal_pairs(data, total, position);
            // At least 65 equal bytes (a park's state block has long runs of zeros, the trail
            // store of 0xFF): as many runs of 127 as the stretch holds, the buffer has room for
            // and start before the limit; the rest is coded as any other runs.
            if (bits == ~uint64_t(0)) {
                const uint32_t room = uint32_t(BUFFER_BYTES - ROOM - used) / 2;
                const uint32_t before_limit = (limit - position + 126) / 127;
                const uint32_t most = std::min<uint32_t>(total - position, 127 * std::min(room, before_limit));
                const uint32_t same = same_bytes(data + position, most);
                const uint8_t byte = data[position];
                if (same >= 127) {
                    const uint32_t runs = same / 127;
                    for (uint32_t i = 0; i < runs; ++i) {
                        out[used + 2 * i] = uint8_t(1 - 127);
                        out[used + 2 * i + 1] = byte;
                    }
                    used += 2 * size_t(runs);
                    position += 127 * runs;
                    continue;
                }
                // Fewer than 127 with room for one run: the stretch ended, one run of it.
                if (room > 0) {
                    out[used] = uint8_t(1 - int(same));
                    out[used + 1] = byte;
                    used += 2;
                    position += same;
                    continue;
                }
            }
            uint64_t starts = bits & ~(bits << 1);
            uint64_t lasts = bits & ~(bits >> 1);
            if (bits >> 63) {
                starts &= ~(uint64_t(1) << (63 - __builtin_clzll(starts)));
                lasts &= ~(uint64_t(1) << 63);
            }
            if (starts != 0) {
                const uint8_t* p = data + position;
                uint8_t* o = out + used;
                uint32_t at = 0;
                do {
                    const uint32_t s = uint32_t(__builtin_ctzll(starts));
                    const uint32_t e = uint32_t(__builtin_ctzll(lasts));
                    starts &= starts - 1;
                    lasts &= lasts - 1;
                    const uint32_t gap = s - at;
                    o[0] = uint8_t(gap - 1);
                    std::memcpy(o + 1, p + at, 16);
                    if (gap > 16)
                        std::memcpy(o + 1, p + at, gap);
                    o += (gap + 1) & (0 - uint32_t(gap != 0));
                    o[0] = uint8_t(s - e - 1);  // -(e - s + 1): e - s + 2 bytes
                    o[1] = p[s];
                    o += 2;
                    at = e + 2;
                } while (starts != 0);
                used = size_t(o - out);
                position += at;
                continue;
            }
        }
        // Runs that end inside the window of pair bits are read off it, without a branch on
        // their kind (map elements are runs of one to three bytes). The window is taken
        // again from here once fewer than 16 of its places are left.
        uint32_t shift = position - window_base;
        if (shift > 48) {
            window_base = position;
            window_bits = equal_pairs(data, total, position);
            shift = 0;
        }
        {
            const uint64_t pairs = window_bits >> shift;
            // All ones for a repeat run: its end is the first unequal pair, a literal's the
            // first equal one after its first byte (bit 0 is clear either way).
            const uint64_t repeat = pairs & 1;
            const uint64_t mask = 0 - repeat;
            const uint64_t ends = (pairs ^ mask) & (~uint64_t(0) >> shift) & ~uint64_t(1);
            if (ends != 0) {
                const uint32_t n = uint32_t(__builtin_ctzll(ends) + repeat);
                const uint32_t kept = n + ((1 - n) & uint32_t(mask));  // 1 for a repeat run
                out[used] = uint8_t(((n - 1) ^ uint32_t(mask)) - uint32_t(mask));
                if (kept <= 16 && position + 16 <= total)
                    std::memcpy(out + used + 1, data + position, 16);
                else
                    std::memcpy(out + used + 1, data + position, kept);
                used += 1 + kept;
                position += n;
                continue;
            }
            // A long repeat run (a park's state block is mostly runs of zeros).
            if (repeat) {
                const uint32_t n = same_bytes(data + position, std::min<uint32_t>(127, total - position));
                out[used] = uint8_t(1 - int(n));
                out[used + 1] = data[position];
                used += 2;
                position += n;
                continue;
            }
        }
        uint32_t n = 0;
        if (next_run(data, total, position, &n, window)) {
            out[used] = uint8_t(1 - int(n));
            out[used + 1] = data[position];
            used += 2;
        } else {
            out[used] = uint8_t(n - 1);
            if (n <= 16 && position + 16 <= total)
                std::memcpy(out + used + 1, data + position, 16);
            else
                std::memcpy(out + used + 1, data + position, n);
            used += 1 + n;
        }
        position += n;
    }
    if (ok && used > 0) {
        coded += uint32_t(used);
        ok = sink(context, out, used);
    }
    m_Position = position;
    m_Coded += coded;
    m_Failed = !ok;
    return ok;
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

// The runs that lie whole in the code from `at` on and fit the buffer, without the state
// machine: a map is hundreds of thousands of runs of one to three bytes, and each cost two
// turns of it. Stops at the first run that does not (cut by the code's end, too long for
// the buffer), which the state machine then takes as before; gives where that run starts.
size_t FileRleDecoder::WholeRuns(const uint8_t* code, size_t at, size_t length) {
    constexpr uint32_t SHORT_RUN = 8;
    uint8_t* out = m_Output + m_Produced;
    uint32_t room = m_Capacity - m_Produced;
    while (at + 1 < length) {
        const uint8_t b = code[at];
        if (b < 0x80) {
            const uint32_t n = uint32_t(b) + 1;
            if (n > room || n > length - at - 1)
                break;
            const uint8_t* from = code + at + 1;
            if (n <= SHORT_RUN) {
                for (uint32_t k = 0; k < n; ++k)
                    out[k] = from[k];
            } else {
                std::memcpy(out, from, n);
            }
            at += 1 + n;
            out += n;
            room -= n;
        } else {
            uint32_t n = uint32_t(1 - int(int8_t(b)));
            if (n > room)
                break;
            const uint8_t value = code[at + 1];
            // Runs of one value in a row (a cleared block is thousands of them) go out as one
            // fill: each fill's own cost, the sanitizer's check of its range above all, was
            // most of a block's decode.
            while (at + 3 < length && code[at + 2] >= 0x80 && code[at + 3] == value &&
                   n + uint32_t(1 - int(int8_t(code[at + 2]))) <= room) {
                n += uint32_t(1 - int(int8_t(code[at + 2])));
                at += 2;
            }
            if (n <= SHORT_RUN) {
                for (uint32_t k = 0; k < n; ++k)
                    out[k] = value;
            } else {
                std::memset(out, value, n);
            }
            at += 2;
            out += n;
            room -= n;
        }
    }
    m_Produced = m_Capacity - room;
    return at;
}

bool FileRleDecoder::Feed(const uint8_t* code, size_t length) {
    for (size_t i = 0; i < length && !m_Failed; ++i) {
        if (m_State == State::Control && !m_BackReferences) {
            i = WholeRuns(code, i, length);
            if (i >= length)
                break;
        }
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
