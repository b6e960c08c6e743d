// The blitters: plain bitmaps and run-length rows, unscaled and subsampled, in the four
// pixel modes. Every read stays inside the image's data and every write inside the
// target's surface.
#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define PW_BLIT_MASKED 1
#endif

#include "game/core/le_fields.h"
#include "game/paint/sprite_data_types.h"
#include "game/paint/sprite_draw_internal.h"

namespace {

#if defined(PW_BLIT_MASKED)
// Blended runs looked up a block at a time where the machine has byte permutes (below).
#define PW_BLEND_TARGET __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,bmi,bmi2")))
extern bool s_BlendBlocks;
// A run of a row held to be blended with one of a later row, in one block.
struct HeldBlend {
    uint8_t* m_Target = nullptr;
    const uint8_t* m_Source = nullptr;
    int64_t m_Length = 0;  // 0: none held
    const uint8_t* m_Row = nullptr;
};
PW_BLEND_TARGET void blend_run_held(HeldBlend& held, const uint8_t* row, uint8_t* d, const uint8_t* s, int64_t n,
                                    const uint8_t* remap);
PW_BLEND_TARGET void blend_held_flush(HeldBlend& held, const uint8_t* remap);
#else
struct HeldBlend {};
#endif

// One pixel of a mode. The subsampled run-length blitter writes every sampled pixel of a
// run in plain mode (0 included) and tests the source pixel, not its remap, in source
// remap mode.
template <BlitMode MODE, bool SCALED_RLE>
inline void put(uint8_t& d, uint8_t s, const uint8_t* remap) {
    if constexpr (MODE == BlitMode::PLAIN) {
        if (SCALED_RLE || s != 0)
            d = s;
    } else if constexpr (MODE == BlitMode::SOURCE_REMAP) {
        if constexpr (SCALED_RLE) {
            if (s != 0)
                d = remap[s];
        } else {
            const uint8_t v = remap[s];
            if (v != 0)
                d = v;
        }
    } else if constexpr (MODE == BlitMode::DEST_REMAP) {
        if (s != 0)
            d = remap[d];
    } else {
        if (s != 0)
            d = remap[size_t(s - 1) * 256 + d];
    }
}

// Blocks of pixels blended as one: the compiler's generic vectors (plain integer code
// where the machine has none), loaded and stored through memcpy at any alignment.
using PixelBlock16 = uint8_t __attribute__((vector_size(16)));
using PixelBlock8 = uint8_t __attribute__((vector_size(8)));
using PixelBlock4 = uint8_t __attribute__((vector_size(4)));

template <typename BLOCK>
inline BLOCK load_block(const uint8_t* p) {
    BLOCK b;
    std::memcpy(&b, p, sizeof b);
    return b;
}

template <typename BLOCK>
inline void store_block(uint8_t* p, BLOCK b) {
    std::memcpy(p, &b, sizeof b);
}

// The target's pixels with the source's where these are opaque.
template <typename BLOCK>
inline BLOCK plain_select(BLOCK target, BLOCK source) {
    const BLOCK clear = BLOCK(source == 0);
    return (target & clear) | (source & ~clear);
}

// One to two blocks of plain pixels as two blocks, the second overlapping the first:
// blending a pixel twice leaves what blending it once does, and both are read before
// either is written, so the second read does not wait on the first write.
template <typename BLOCK>
inline void plain_pair(uint8_t* d, const uint8_t* s, int64_t n) {
    constexpr int64_t SIZE = sizeof(BLOCK);
    const BLOCK first = plain_select(load_block<BLOCK>(d), load_block<BLOCK>(s));
    const BLOCK last = plain_select(load_block<BLOCK>(d + n - SIZE), load_block<BLOCK>(s + n - SIZE));
    store_block(d, first);
    store_block(d + n - SIZE, last);
}

// Plain pixels of a run, 0 kept transparent; source and target never overlap. Runs are
// mostly shorter than two strips (64 pixels) and take a pair of the largest blocks that fit,
// or two pairs of 16.
inline void plain_run(uint8_t* d, const uint8_t* s, int64_t n) {
    if (n > 64) {
        const PixelBlock16 last =
            plain_select(load_block<PixelBlock16>(d + n - 16), load_block<PixelBlock16>(s + n - 16));
        for (int64_t i = 0; i + 16 <= n; i += 16)
            store_block(d + i, plain_select(load_block<PixelBlock16>(d + i), load_block<PixelBlock16>(s + i)));
        store_block(d + n - 16, last);
    } else if (n > 32) {
        const PixelBlock16 a = plain_select(load_block<PixelBlock16>(d), load_block<PixelBlock16>(s));
        const PixelBlock16 b = plain_select(load_block<PixelBlock16>(d + 16), load_block<PixelBlock16>(s + 16));
        const PixelBlock16 c = plain_select(load_block<PixelBlock16>(d + n - 32), load_block<PixelBlock16>(s + n - 32));
        const PixelBlock16 e = plain_select(load_block<PixelBlock16>(d + n - 16), load_block<PixelBlock16>(s + n - 16));
        store_block(d, a);
        store_block(d + 16, b);
        store_block(d + n - 32, c);
        store_block(d + n - 16, e);
    } else if (n >= 16) {
        plain_pair<PixelBlock16>(d, s, n);
    } else if (n >= 8) {
        plain_pair<PixelBlock8>(d, s, n);
    } else if (n >= 4) {
        plain_pair<PixelBlock4>(d, s, n);
    } else {
        for (int64_t i = 0; i < n; ++i)
            d[i] = s[i] != 0 ? s[i] : d[i];
    }
}

// One to two blocks copied as two, the second overlapping the first.
template <typename BLOCK>
inline void copy_pair(uint8_t* d, const uint8_t* s, int64_t n) {
    constexpr int64_t SIZE = sizeof(BLOCK);
    const BLOCK first = load_block<BLOCK>(s);
    const BLOCK last = load_block<BLOCK>(s + n - SIZE);
    store_block(d, first);
    store_block(d + n - SIZE, last);
}

// The pixels of a run with no transparent pixel, copied in blocks as in plain_run.
inline void copy_run(uint8_t* d, const uint8_t* s, int64_t n) {
    if (n > 64) {
        const PixelBlock16 last = load_block<PixelBlock16>(s + n - 16);
        for (int64_t i = 0; i + 16 <= n; i += 16)
            store_block(d + i, load_block<PixelBlock16>(s + i));
        store_block(d + n - 16, last);
    } else if (n > 32) {
        const PixelBlock16 a = load_block<PixelBlock16>(s);
        const PixelBlock16 b = load_block<PixelBlock16>(s + 16);
        const PixelBlock16 c = load_block<PixelBlock16>(s + n - 32);
        const PixelBlock16 e = load_block<PixelBlock16>(s + n - 16);
        store_block(d, a);
        store_block(d + 16, b);
        store_block(d + n - 32, c);
        store_block(d + n - 16, e);
    } else if (n >= 16) {
        copy_pair<PixelBlock16>(d, s, n);
    } else if (n >= 8) {
        copy_pair<PixelBlock8>(d, s, n);
    } else if (n >= 4) {
        copy_pair<PixelBlock4>(d, s, n);
    } else if (n > 0) {
        d[0] = s[0];
        d[n / 2] = s[n / 2];
        d[n - 1] = s[n - 1];
    }
}

// The part of an image inside the target, in full-size units: image columns u0 to u0 +
// cols - 1 and rows v0 to v0 + rows - 1, whose first pixel lies at target column x and
// row y.
struct Visible {
    int32_t m_U0;
    int32_t m_V0;
    int32_t m_Cols;
    int32_t m_Rows;
    int32_t m_X;
    int32_t m_Y;
};

bool clip(const DrawingTarget& target, const BlitImage& image, Visible& out) {
    const int64_t left = int64_t(image.m_Left) - target.m_X;
    const int64_t top = int64_t(image.m_Top) - target.m_Y;
    const int64_t u0 = std::max<int64_t>(0, -left);
    const int64_t u1 = std::min<int64_t>(image.m_Width, int64_t(target.m_Width) - left);
    const int64_t v0 = std::max<int64_t>(0, -top);
    const int64_t v1 = std::min<int64_t>(image.m_Height, int64_t(target.m_Height) - top);
    if (u1 <= u0 || v1 <= v0)
        return false;
    out = Visible{int32_t(u0), int32_t(v0), int32_t(u1 - u0), int32_t(v1 - v0), int32_t(left + u0), int32_t(top + v0)};
    return true;
}

template <BlitMode MODE>
void bitmap_rect(const uint8_t* src, size_t src_pitch, int step, uint8_t* dst, size_t dst_pitch, int cols, int rows,
                 const uint8_t* remap) {
    // Unscaled rows are contiguous: plain ones are blended in blocks like runs, the
    // others left for the compiler to vectorise.
    if (step == 1) {
        if constexpr (MODE == BlitMode::PLAIN) {
            for (int r = 0; r < rows; ++r, src += src_pitch, dst += dst_pitch)
                plain_run(dst, src, cols);
            return;
        }
        for (int r = 0; r < rows; ++r, src += src_pitch, dst += dst_pitch)
            for (int c = 0; c < cols; ++c)
                put<MODE, false>(dst[c], src[c], remap);
        return;
    }
    if constexpr (MODE == BlitMode::PLAIN) {
        // Every target pixel is stored, its own value where the source is transparent:
        // a select without a branch on the image's pattern.
        for (int r = 0; r < rows; ++r, src += src_pitch, dst += dst_pitch)
            for (int c = 0; c < cols; ++c) {
                const uint8_t v = src[size_t(c) * size_t(step)];
                dst[c] = v != 0 ? v : dst[c];
            }
        return;
    }
    for (int r = 0; r < rows; ++r, src += src_pitch, dst += dst_pitch)
        for (int c = 0; c < cols; ++c)
            put<MODE, false>(dst[c], src[size_t(c) * size_t(step)], remap);
}

void bitmap_rect_mode(BlitMode mode, const uint8_t* src, size_t src_pitch, int step, uint8_t* dst, size_t dst_pitch,
                      int cols, int rows, const uint8_t* remap) {
    switch (mode) {
    case BlitMode::PLAIN: bitmap_rect<BlitMode::PLAIN>(src, src_pitch, step, dst, dst_pitch, cols, rows, remap); break;
    case BlitMode::SOURCE_REMAP:
        bitmap_rect<BlitMode::SOURCE_REMAP>(src, src_pitch, step, dst, dst_pitch, cols, rows, remap);
        break;
    case BlitMode::DEST_REMAP:
        bitmap_rect<BlitMode::DEST_REMAP>(src, src_pitch, step, dst, dst_pitch, cols, rows, remap);
        break;
    case BlitMode::BLEND: bitmap_rect<BlitMode::BLEND>(src, src_pitch, step, dst, dst_pitch, cols, rows, remap); break;
    }
}

// ---- Run-length rows, unscaled ----------------------------------------------------------------

// The pixels of one run (or the part of it inside the target) in a mode.
template <BlitMode MODE>
inline void draw_run(uint8_t* d, const uint8_t* run, int64_t n, const uint8_t* remap) {
    if constexpr (MODE == BlitMode::PLAIN) {
        plain_run(d, run, n);
    } else if constexpr (MODE == BlitMode::BLEND) {
        // Water and glass: runs of opaque pixels, each a look-up of its own; four at a time,
        // all read before any is written.
        int64_t i = 0;
        for (; i + 4 <= n; i += 4) {
            const uint8_t s0 = run[i], s1 = run[i + 1], s2 = run[i + 2], s3 = run[i + 3];
            if ((s0 != 0) & (s1 != 0) & (s2 != 0) & (s3 != 0)) {
                const uint8_t v0 = remap[size_t(s0 - 1) << 8 | d[i]];
                const uint8_t v1 = remap[size_t(s1 - 1) << 8 | d[i + 1]];
                const uint8_t v2 = remap[size_t(s2 - 1) << 8 | d[i + 2]];
                const uint8_t v3 = remap[size_t(s3 - 1) << 8 | d[i + 3]];
                d[i] = v0;
                d[i + 1] = v1;
                d[i + 2] = v2;
                d[i + 3] = v3;
            } else {
                for (int64_t k = i; k < i + 4; ++k)
                    put<MODE, false>(d[k], run[k], remap);
            }
        }
        for (; i < n; ++i)
            put<MODE, false>(d[i], run[i], remap);
    } else {
        for (int64_t i = 0; i < n; ++i)
            put<MODE, false>(d[i], run[i], remap);
    }
}

// The rows from `pos` on, each drawn at image column `left` of its target row. CLIP: the
// target cuts the image's columns to [first, end); without it (left is then 0 and `row` the
// pixel of column 0) every run is drawn up to the image's width. A run's head and pixels are
// read at once while the longest run still fits the data; nearer its end each read is checked.
template <BlitMode MODE, bool CLIP>
bool rle_rows_drawn(const uint8_t* data, size_t size, size_t pos, uint8_t* row, int64_t left, size_t pitch,
                    int64_t rows, int64_t first, int64_t end, const uint8_t* remap, HeldBlend* held);

template <BlitMode MODE, bool CLIP>
bool rle_rows(const uint8_t* data, size_t size, size_t pos, uint8_t* row, int64_t left, size_t pitch, int64_t rows,
              int64_t first, int64_t end, const uint8_t* remap) {
#if defined(PW_BLIT_MASKED)
    if constexpr (MODE == BlitMode::BLEND) {
        if (s_BlendBlocks) {
            HeldBlend held;
            const bool whole =
                rle_rows_drawn<MODE, CLIP>(data, size, pos, row, left, pitch, rows, first, end, remap, &held);
            blend_held_flush(held, remap);
            return whole;
        }
    }
#endif
    return rle_rows_drawn<MODE, CLIP>(data, size, pos, row, left, pitch, rows, first, end, remap, nullptr);
}

// rle_rows; blended runs are held in `held` where the machine blends them in blocks.
template <BlitMode MODE, bool CLIP>
bool rle_rows_drawn(const uint8_t* data, size_t size, size_t pos, uint8_t* row, int64_t left, size_t pitch,
                    int64_t rows, int64_t first, int64_t end, const uint8_t* remap, HeldBlend* held) {
#if !defined(PW_BLIT_MASKED)
    (void)held;
#endif
    constexpr size_t LONGEST = 2 + SPRITE_RLE_LENGTH_MASK;
    for (; rows > 0; --rows, row += pitch) {
        for (;;) {
            uint8_t head = 0;
            int64_t column = 0;
            int64_t n = 0;
            if (pos + LONGEST <= size) [[likely]] {
                head = data[pos];
                column = data[pos + 1];
                n = head & SPRITE_RLE_LENGTH_MASK;
                pos += 2;
            } else {
                if (pos + 2 > size)
                    return false;
                head = data[pos];
                column = data[pos + 1];
                n = head & SPRITE_RLE_LENGTH_MASK;
                pos += 2;
                if (pos + size_t(n) > size)
                    return false;
            }
            const int64_t lo = CLIP ? std::max(column, first) : column;
            const int64_t hi = std::min(column + n, end);
#if defined(PW_BLIT_MASKED)
            if constexpr (MODE == BlitMode::BLEND) {
                if (held && hi > lo) {
                    blend_run_held(*held, row, row + (CLIP ? left + lo : lo), data + pos + (lo - column), hi - lo,
                                   remap);
                    pos += size_t(n);
                    if (head & SPRITE_RLE_LAST_RUN)
                        break;
                    continue;
                }
            }
#endif
            if (hi > lo)
                draw_run<MODE>(row + (CLIP ? left + lo : lo), data + pos + (lo - column), hi - lo, remap);
            pos += size_t(n);
            if (head & SPRITE_RLE_LAST_RUN)
                break;
        }
    }
    return true;
}

// The head of the run at data[pos], which moves on to the run's pixels.
struct RunHead {
    uint8_t m_Head;
    int64_t m_Column;
    int64_t m_Length;
};
inline RunHead take_run_head(const uint8_t* data, size_t& pos) {
    const uint8_t head = data[pos];
    const RunHead r{head, data[pos + 1], head & SPRITE_RLE_LENGTH_MASK};
    pos += 2;
    return r;
}

// The rows of an image whose runs are solid (sprite_rle_runs_solid: each lies in the data and
// inside the image's width), copied; CLIP as in rle_rows.
template <bool CLIP>
void solid_rows(const uint8_t* data, size_t pos, uint8_t* row, int64_t left, size_t pitch, int64_t rows, int64_t first,
                int64_t end) {
    for (; rows > 0; --rows, row += pitch) {
        for (;;) {
            const auto [head, column, n] = take_run_head(data, pos);
            if constexpr (CLIP) {
                const int64_t lo = std::max(column, first);
                const int64_t hi = std::min(column + n, end);
                if (hi > lo)
                    copy_run(row + (left + lo), data + pos + (lo - column), hi - lo);
            } else {
                copy_run(row + column, data + pos, n);
            }
            pos += size_t(n);
            if (head & SPRITE_RLE_LAST_RUN)
                break;
        }
    }
}

// ---- Byte masks -----------------------------------------------------------------------------------

#if defined(PW_BLIT_MASKED)
// Where the machine loads and stores bytes under a mask, a run of up to 32 pixels is one
// masked load and store, without a branch on its length: a frame's runs are short and
// many, and their lengths change from row to row. Masked-off bytes are neither read nor
// written.
#define PW_MASKED_TARGET __attribute__((target("avx512f,avx512bw,avx512vl,bmi2")))

bool masked_supported() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("bmi2");
}

bool s_Masked = masked_supported();

bool blend_blocks_supported() {
    return masked_supported() && __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("bmi");
}

bool s_BlendBlocks = blend_blocks_supported();

// Blended pixels, a block of 64 at a time: the pixels of a block that share a source value
// are looked up in that value's table at once, the target pixels as indices into its 256
// bytes (two permutes of 128 and a select on the top bit). Water's runs hold a few values;
// past eight in a block the rest are looked up one by one. `source` and `target` hold the
// block's pixels, `opaque` the lanes to blend; returns the lanes left to look up alone, the
// others blended in `out`.
PW_BLEND_TARGET inline __mmask64 blend_block(__m512i source, __m512i target, __mmask64 opaque, const uint8_t* values,
                                             const uint8_t* remap, __m512i* out) {
    constexpr int TABLES = 8;
    const __mmask64 high = _mm512_movepi8_mask(target);
    __mmask64 todo = opaque;
    __m512i blended = target;
    for (int k = 0; todo != 0 && k < TABLES; ++k) {
        const uint8_t value = values[_tzcnt_u64(todo)];
        const __mmask64 same = _mm512_mask_cmpeq_epi8_mask(todo, source, _mm512_set1_epi8(char(value)));
        const uint8_t* table = remap + size_t(value - 1) * 256;
        const __m512i low_half =
            _mm512_permutex2var_epi8(_mm512_loadu_si512(table), target, _mm512_loadu_si512(table + 64));
        const __m512i high_half =
            _mm512_permutex2var_epi8(_mm512_loadu_si512(table + 128), target, _mm512_loadu_si512(table + 192));
        blended = _mm512_mask_mov_epi8(blended, same, _mm512_mask_blend_epi8(high, low_half, high_half));
        todo &= ~same;
    }
    *out = blended;
    return todo;
}

// The n pixels of a blended run (1 to 127), 64 at a time, all read before any is written.
PW_BLEND_TARGET void blend_run_blocks(uint8_t* d, const uint8_t* s, int64_t n, const uint8_t* remap) {
    for (; n > 0; n -= 64, d += 64, s += 64) {
        const __mmask64 lanes = _bzhi_u64(~0ull, unsigned(std::min<int64_t>(n, 64)));
        const __m512i source = _mm512_maskz_loadu_epi8(lanes, s);
        const __mmask64 opaque = _mm512_test_epi8_mask(source, source) & lanes;
        __m512i out;
        __mmask64 todo = blend_block(source, _mm512_maskz_loadu_epi8(lanes, d), opaque, s, remap, &out);
        _mm512_mask_storeu_epi8(d, opaque & ~todo, out);
        for (; todo != 0; todo = _blsr_u64(todo)) {
            const unsigned i = unsigned(_tzcnt_u64(todo));
            d[i] = remap[size_t(s[i] - 1) * 256 + d[i]];
        }
    }
}

// Two runs of 32 pixels or fewer, of different rows (so neither's pixels are the other's),
// as one block: the first in its low half, the second in its high.
PW_BLEND_TARGET void blend_two_runs(const HeldBlend& a, uint8_t* d, const uint8_t* s, int64_t n, const uint8_t* remap) {
    const __mmask64 low = _bzhi_u64(~0ull, unsigned(a.m_Length));
    const __mmask64 high = _bzhi_u64(~0ull, unsigned(n)) << 32;
    // The second run's pixels lie 32 lanes up: lane i of the high half reads byte i - 32.
    const uintptr_t below = 32;
    const uint8_t* s_high = reinterpret_cast<const uint8_t*>(reinterpret_cast<uintptr_t>(s) - below);
    uint8_t* d_high = reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(d) - below);
    const __m512i source = _mm512_mask_loadu_epi8(_mm512_maskz_loadu_epi8(low, a.m_Source), high, s_high);
    const __m512i target = _mm512_mask_loadu_epi8(_mm512_maskz_loadu_epi8(low, a.m_Target), high, d_high);
    const __mmask64 opaque = _mm512_test_epi8_mask(source, source) & (low | high);
    alignas(64) uint8_t values[64];
    _mm512_store_si512(values, source);
    __m512i out;
    __mmask64 todo = blend_block(source, target, opaque, values, remap, &out);
    _mm512_mask_storeu_epi8(a.m_Target, opaque & ~todo & low, out);
    _mm512_mask_storeu_epi8(d_high, opaque & ~todo & high, out);
    for (; todo != 0; todo = _blsr_u64(todo)) {
        const unsigned i = unsigned(_tzcnt_u64(todo));
        uint8_t* p = i < 32 ? a.m_Target + i : d + (i - 32);
        *p = remap[size_t(values[i] - 1) * 256 + *p];
    }
}

// A blended run of the row starting at `row`: short runs of different rows are blended in
// pairs (water's rows are one run of 32 pixels or fewer), the first held until the second.
PW_BLEND_TARGET void blend_run_held(HeldBlend& held, const uint8_t* row, uint8_t* d, const uint8_t* s, int64_t n,
                                    const uint8_t* remap) {
    if (held.m_Length != 0 && (n > 32 || held.m_Row == row)) {
        blend_run_blocks(held.m_Target, held.m_Source, held.m_Length, remap);
        held.m_Length = 0;
    }
    if (n > 32) {
        blend_run_blocks(d, s, n, remap);
    } else if (held.m_Length == 0) {
        held = HeldBlend{d, s, n, row};
    } else {
        blend_two_runs(held, d, s, n, remap);
        held.m_Length = 0;
    }
}

PW_BLEND_TARGET void blend_held_flush(HeldBlend& held, const uint8_t* remap) {
    if (held.m_Length != 0)
        blend_run_blocks(held.m_Target, held.m_Source, held.m_Length, remap);
    held.m_Length = 0;
}

// The n pixels of a run (1 to 127), all of them when SOLID, else those that are not 0.
template <bool SOLID>
PW_MASKED_TARGET inline void masked_run(uint8_t* d, const uint8_t* s, uint64_t n) {
    for (; n > 32; n -= 32, d += 32, s += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
        if constexpr (SOLID)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), v);
        else
            _mm256_mask_storeu_epi8(d, _mm256_test_epi8_mask(v, v), v);
    }
    const __mmask32 m = _bzhi_u32(~0u, unsigned(n));
    const __m256i v = _mm256_maskz_loadu_epi8(m, s);
    _mm256_mask_storeu_epi8(d, SOLID ? m : _mm256_test_epi8_mask(v, v), v);
}

// Plain rows from image row v0 as rle_rows draws them; SOLID as solid_rows, whose runs need
// no check and whose rows start where the row table says (so no row waits on the one
// before it).
template <bool SOLID, bool CLIP>
PW_MASKED_TARGET bool masked_rows(const uint8_t* data, size_t size, size_t pos, size_t v0, uint8_t* row, int64_t left,
                                  size_t pitch, int64_t rows, int64_t first, int64_t end) {
    constexpr size_t LONGEST = 2 + SPRITE_RLE_LENGTH_MASK;
    for (size_t v = v0; rows > 0; --rows, ++v, row += pitch) {
        if constexpr (SOLID)
            pos = read_le16(data + v * 2);
        for (;;) {
            if constexpr (!SOLID) {
                if (pos + LONGEST > size) [[unlikely]] {
                    if (pos + 2 > size || pos + 2 + size_t(data[pos] & SPRITE_RLE_LENGTH_MASK) > size)
                        return false;
                }
            }
            const auto [head, column, n] = take_run_head(data, pos);
            if constexpr (CLIP) {
                const int64_t lo = std::max(column, first);
                const int64_t hi = std::min(column + n, end);
                if (hi > lo)
                    masked_run<SOLID>(row + (left + lo), data + pos + (lo - column), uint64_t(hi - lo));
            } else if constexpr (SOLID) {
                masked_run<true>(row + column, data + pos, uint64_t(n));
            } else {
                const int64_t hi = std::min(column + n, end);
                if (hi > column)
                    masked_run<false>(row + column, data + pos, uint64_t(hi - column));
            }
            pos += size_t(n);
            if (head & SPRITE_RLE_LAST_RUN)
                break;
        }
    }
    return true;
}

// The plain-mode rows of rle_unscaled: `row` is the target row of the first, whose pixel
// of image column 0 lies `left` pixels into it.
bool masked_plain(const uint8_t* data, size_t size, size_t pos, size_t v0, uint8_t* row, int64_t left, size_t pitch,
                  int64_t rows, int64_t first, int64_t end, int64_t width, bool solid) {
    const bool whole = first == 0 && end == width;
    if (solid)
        return whole ? masked_rows<true, false>(data, size, pos, v0, row + left, 0, pitch, rows, first, end)
                     : masked_rows<true, true>(data, size, pos, v0, row, left, pitch, rows, first, end);
    return whole ? masked_rows<false, false>(data, size, pos, v0, row + left, 0, pitch, rows, first, end)
                 : masked_rows<false, true>(data, size, pos, v0, row, left, pitch, rows, first, end);
}

// The lanes lo to hi - 1 of a 64-lane block (none when hi <= lo), both held to 0-64.
inline uint64_t lane_range(int64_t lo, int64_t hi) {
    lo = std::clamp<int64_t>(lo, 0, 64);
    hi = std::clamp<int64_t>(hi, 0, 64);
    auto below = [](int64_t n) { return n >= 64 ? ~uint64_t(0) : (uint64_t(1) << n) - 1; };
    return hi <= lo ? 0 : below(hi) & ~below(lo);
}

// Rows v0 to v1 - 1 of prepared rows, `row` the address of image column 0 on row v0's target row:
// every block a store under its mask and `cut`, the lanes of the target's columns; masked-off
// lanes are neither read nor written, so a block reaching past the target's row touches nothing
// there.
PW_MASKED_TARGET void prepared_rows(uintptr_t row, size_t pitch, const SpritePreparedRows& rows, int64_t v0, int64_t v1,
                                    const uint64_t* cut) {
    const int64_t blocks = rows.m_Blocks;
    const uint8_t* pixels = rows.m_Pixels + size_t(v0 * blocks) * SPRITE_PREPARED_BLOCK;
    const uint64_t* masks = rows.m_Masks + v0 * blocks;
    if (blocks == 1) {
        const uint64_t only = cut[0];
        for (int64_t v = v0; v < v1; ++v, row += pitch, pixels += SPRITE_PREPARED_BLOCK, ++masks)
            _mm512_mask_storeu_epi8(reinterpret_cast<void*>(row), *masks & only, _mm512_load_si512(pixels));
        return;
    }
    for (int64_t v = v0; v < v1; ++v, row += pitch)
        for (int64_t b = 0; b < blocks; ++b, pixels += SPRITE_PREPARED_BLOCK, ++masks)
            _mm512_mask_storeu_epi8(reinterpret_cast<void*>(row + uintptr_t(b * SPRITE_PREPARED_BLOCK)),
                                    *masks & cut[b], _mm512_load_si512(pixels));
}

// The rows of blit_bitmap_through_mask.
PW_MASKED_TARGET void masked_through_rows(uint8_t* d, size_t pitch, const uint8_t* m, const uint8_t* c, size_t width,
                                          int cols, int rows) {
    // A ground tile's row, 64 pixels, is one block.
    for (int r = 0; r < rows; ++r, m += width, c += width, d += pitch)
        for (int i = 0; i < cols; i += 64) {
            const __mmask64 k = _bzhi_u64(~uint64_t(0), unsigned(std::min(cols - i, 64)));
            const __m512i vm = _mm512_maskz_loadu_epi8(k, m + i);
            const __m512i vc = _mm512_maskz_loadu_epi8(k, c + i);
            _mm512_mask_storeu_epi8(d + i, _mm512_test_epi8_mask(vm, vm) & _mm512_test_epi8_mask(vc, vc), vc);
        }
}
#endif

template <BlitMode MODE>
bool rle_unscaled(const DrawingTarget& target, const BlitImage& image, const uint8_t* remap, bool solid) {
    const int64_t top = int64_t(image.m_Top) - target.m_Y;
    const int64_t left = int64_t(image.m_Left) - target.m_X;
    const int64_t tw = target.m_Width;
    const int64_t v0 = std::max<int64_t>(0, -top);
    const int64_t v1 = std::min<int64_t>(image.m_Height, int64_t(target.m_Height) - top);
    if (v1 <= v0 || left >= tw || left + image.m_Width <= 0)
        return true;
    // The image columns that lie inside both the image's width and the target: a run
    // draws the part of its columns in [first, end).
    const int64_t first = std::max<int64_t>(0, -left);
    const int64_t end = std::min<int64_t>(image.m_Width, tw - left);
    const size_t pitch = target.m_Pitch;
    const size_t pos = read_le16(image.m_Data + size_t(v0) * 2);
    uint8_t* row = target.m_Bits + size_t(top + v0) * pitch;
    // Most images lie wholly inside the target's columns.
    if constexpr (MODE == BlitMode::PLAIN) {
#if defined(PW_BLIT_MASKED)
        if (s_Masked)
            return masked_plain(image.m_Data, image.m_Size, pos, size_t(v0), row, left, pitch, v1 - v0, first, end,
                                image.m_Width, solid);
#endif
        if (solid) {
            if (first == 0 && end == image.m_Width)
                solid_rows<false>(image.m_Data, pos, row + left, 0, pitch, v1 - v0, first, end);
            else
                solid_rows<true>(image.m_Data, pos, row, left, pitch, v1 - v0, first, end);
            return true;
        }
    }
    if (first == 0 && end == image.m_Width)
        return rle_rows<MODE, false>(image.m_Data, image.m_Size, pos, row + left, 0, pitch, v1 - v0, first, end, remap);
    return rle_rows<MODE, true>(image.m_Data, image.m_Size, pos, row, left, pitch, v1 - v0, first, end, remap);
}

// ---- Run-length rows, subsampled --------------------------------------------------------------

// Every other pixel of a run stored as it is (the half-size sampling writes 0 too), eight
// at a time from sixteen, the last eight overlapping the ones before; reads stay below
// `limit`, the end of the image's data. Returns the pixels done, the rest left to the
// caller (all of them where the machine has no 128-bit integer vectors).
inline int64_t plain_halves(uint8_t* d, const uint8_t* run, int64_t count, const uint8_t* limit) {
#if defined(__SSE2__)
    if (count < 8 || run + 2 * count > limit)
        return 0;
    const __m128i low = _mm_set1_epi16(0x00FF);
    auto eight = [low](uint8_t* to, const uint8_t* from) {
        const __m128i b = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), low);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(b, b));
    };
    int64_t k = 0;
    for (; k + 8 < count; k += 8)
        eight(d + k, run + 2 * k);
    eight(d + count - 8, run + 2 * (count - 8));
    return count;
#else
    (void)d;
    (void)run;
    (void)count;
    (void)limit;
    return 0;
#endif
}

// The same for the quarter-size sampling, every fourth pixel, four at a time from sixteen.
inline int64_t plain_quarters(uint8_t* d, const uint8_t* run, int64_t count, const uint8_t* limit) {
#if defined(__SSE2__)
    if (count < 4 || run + 4 * count + 12 > limit)
        return 0;
    const __m128i low = _mm_set1_epi32(0x000000FF);
    auto four = [low](uint8_t* to, const uint8_t* from) {
        const __m128i b = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), low);
        const __m128i words = _mm_packs_epi32(b, b);
        const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
        std::memcpy(to, &bytes, 4);
    };
    int64_t k = 0;
    for (; k + 4 < count; k += 4)
        four(d + k, run + 4 * k);
    four(d + count - 4, run + 4 * (count - 4));
    return count;
#else
    (void)d;
    (void)run;
    (void)count;
    (void)limit;
    return 0;
#endif
}

template <BlitMode MODE>
bool rle_scaled(const DrawingTarget& target, const BlitImage& image, const uint8_t* remap) {
    const int z = target.m_Zoom;
    const int64_t s = int64_t(1) << z;
    const int64_t m = s - 1;
    const int64_t th = target.m_Height;
    const int64_t tw = target.m_Width;
    const uint8_t* data = image.m_Data;
    const size_t size = image.m_Size;
    const int width = image.m_Width;
    const int height = image.m_Height;

    // Rows: the last full-size row of each s-row block is sampled.
    const int64_t t = int64_t(image.m_Top) - target.m_Y - m;
    int64_t rows = height;
    int64_t r = 0;
    int64_t target_row = 0;
    if (t < 0) {
        rows += t;
        if (rows < 1)
            return true;
        r = -t;
    } else {
        r = -(t & m);
        rows += t & m;
        target_row = t >> z;
    }
    const int64_t t0 = std::max<int64_t>(t, 0);
    if (t0 + rows > th) {
        rows = th - t0;
        if (rows < 1)
            return true;
    }
    if (r < 0) {
        r += s;
        target_row += 1;
        rows -= s;
    }

    // Columns: runs are aligned to the s-column grid of the image's rounded-down left.
    const int64_t L = (int64_t(image.m_Left) & ~m) - target.m_X;
    int64_t cols = width;
    int64_t phase = 0;
    int64_t first_column = 0;
    if (L < 0) {
        cols += L;
        if (cols < 1)
            return true;
        phase = -L;
    } else {
        phase = -(L & m);
        first_column = L >> z;
    }
    const int64_t L0 = std::max<int64_t>(L, 0);
    if (L0 + cols > tw) {
        cols = tw - L0;
        if (cols < 1)
            return true;
    }
    // A target whose position or sides are off the s-unit grid holds fewer whole pixels
    // than the rounded-up runs and rows reach: they stop at its last pixel. The pick's
    // one-unit target is one pixel at any zoom.
    const bool pick = tw == 1 && th == 1;
    const int64_t surface_cols = pick ? 1 : tw >> z;
    const int64_t surface_rows = pick ? 1 : th >> z;

    for (; rows >= 1 && target_row < surface_rows; rows -= s, r += s, ++target_row) {
        if (r < 0 || r >= height || size_t(r) * 2 + 2 > size)
            return false;
        size_t pos = read_le16(data + size_t(r) * 2);
        uint8_t* row = target.m_Bits + size_t(target_row) * target.m_Pitch + first_column;
        for (;;) {
            if (pos + 2 > size)
                return false;
            const uint8_t head = data[pos];
            const int column = data[pos + 1];
            const int stored = head & SPRITE_RLE_LENGTH_MASK;
            pos += 2;
            if (pos + size_t(stored) > size)
                return false;
            const uint8_t* run = data + pos;
            pos += size_t(stored);
            int64_t n = column >= width ? 0 : std::min(stored, width - column);
            int64_t off = column - phase;
            bool skip = n < 1;
            // Drop leading pixels until the run starts on the sampling grid.
            if (!skip && (off & 1)) {
                if (n < 2) {
                    skip = true;
                } else {
                    n -= 1;
                    off += 1;
                    run += 1;
                }
            }
            if (!skip && z >= 2 && (off & 2)) {
                if (n < 3) {
                    skip = true;
                } else {
                    n -= 2;
                    off += 2;
                    run += 2;
                }
            }
            if (!skip && z == 3 && (off & 4)) {
                if (n < 5) {
                    skip = true;
                } else {
                    n -= 4;
                    off += 4;
                    run += 4;
                }
            }
            if (!skip && off <= 0) {
                n += off;
                if (n < 1) {
                    skip = true;
                } else {
                    run -= off;
                    off = 0;
                }
            }
            if (!skip && off + n > cols) {
                n = cols - off;
                skip = n < 1;
            }
            if (!skip) {
                uint8_t* d = row + (off >> z);
                const int64_t count = std::min((n + m) >> z, surface_cols - first_column - (off >> z));
                int64_t k = 0;
                if constexpr (MODE == BlitMode::PLAIN) {
                    if (z == 1)
                        k = plain_halves(d, run, count, data + size);
                    else if (z == 2)
                        k = plain_quarters(d, run, count, data + size);
                }
                for (; k < count; ++k)
                    put<MODE, true>(d[k], run[k * s], remap);
            }
            if (head & SPRITE_RLE_LAST_RUN)
                break;
        }
    }
    return true;
}

}  // namespace

void blit_bitmap_unscaled(const DrawingTarget& target, const BlitImage& image, BlitMode mode, const uint8_t* remap) {
    Visible v;
    if (!clip(target, image, v))
        return;
    const uint8_t* src = image.m_Data + size_t(v.m_V0) * size_t(image.m_Width) + size_t(v.m_U0);
    uint8_t* dst = target.m_Bits + size_t(v.m_Y) * target.m_Pitch + size_t(v.m_X);
    bitmap_rect_mode(mode, src, size_t(image.m_Width), 1, dst, target.m_Pitch, v.m_Cols, v.m_Rows, remap);
}

void blit_bitmap_scaled(const DrawingTarget& target, const BlitImage& image, BlitMode mode, const uint8_t* remap) {
    Visible v;
    if (!clip(target, image, v))
        return;
    const int z = target.m_Zoom;
    const int cols = v.m_Cols >> z;
    const int rows = v.m_Rows >> z;
    if (cols < 1 || rows < 1)
        return;
    const uint8_t* src = image.m_Data + size_t(v.m_V0) * size_t(image.m_Width) + size_t(v.m_U0);
    uint8_t* dst = target.m_Bits + size_t(v.m_Y >> z) * target.m_Pitch + size_t(v.m_X >> z);
    bitmap_rect_mode(mode, src, size_t(image.m_Width) << z, 1 << z, dst, target.m_Pitch, cols, rows, remap);
}

namespace {

// The target's pixels with the colour's where both it and the mask are opaque.
template <typename BLOCK>
inline BLOCK masked_select(BLOCK target, BLOCK mask, BLOCK colour) {
    const BLOCK clear = BLOCK(mask == 0) | BLOCK(colour == 0);
    return (target & clear) | (colour & ~clear);
}

// One to two blocks through the mask, as in plain_pair.
template <typename BLOCK>
inline void masked_pair(uint8_t* d, const uint8_t* m, const uint8_t* c, int n) {
    constexpr int SIZE = sizeof(BLOCK);
    const BLOCK first = masked_select(load_block<BLOCK>(d), load_block<BLOCK>(m), load_block<BLOCK>(c));
    const BLOCK last = masked_select(load_block<BLOCK>(d + n - SIZE), load_block<BLOCK>(m + n - SIZE),
                                     load_block<BLOCK>(c + n - SIZE));
    store_block(d, first);
    store_block(d + n - SIZE, last);
}

// A row through the mask, in blocks as in plain_run. Both sources are read for every
// pixel: the colour image holds the mask's size.
inline void masked_row(uint8_t* d, const uint8_t* m, const uint8_t* c, int n) {
    if (n > 32) {
        const PixelBlock16 last =
            masked_select(load_block<PixelBlock16>(d + n - 16), load_block<PixelBlock16>(m + n - 16),
                          load_block<PixelBlock16>(c + n - 16));
        for (int i = 0; i + 16 <= n; i += 16)
            store_block(d + i, masked_select(load_block<PixelBlock16>(d + i), load_block<PixelBlock16>(m + i),
                                             load_block<PixelBlock16>(c + i)));
        store_block(d + n - 16, last);
    } else if (n >= 16) {
        masked_pair<PixelBlock16>(d, m, c, n);
    } else if (n >= 8) {
        masked_pair<PixelBlock8>(d, m, c, n);
    } else if (n >= 4) {
        masked_pair<PixelBlock4>(d, m, c, n);
    } else {
        for (int i = 0; i < n; ++i)
            d[i] = m[i] != 0 && c[i] != 0 ? c[i] : d[i];
    }
}

}  // namespace

bool blit_use_masked_stores(bool on) {
#if defined(PW_BLIT_MASKED)
    const bool was = s_Masked;
    s_Masked = on && masked_supported();
    s_BlendBlocks = on && blend_blocks_supported();
    return was;
#else
    (void)on;
    return false;
#endif
}

#if defined(PW_BLIT_MASKED)
namespace {

PW_MASKED_TARGET void fill_blocks(uint8_t* row, size_t pitch, size_t blocks, int rows, uint8_t colour) {
    const __m512i c = _mm512_set1_epi8(char(colour));
    for (int y = 0; y < rows; ++y, row += pitch)
        for (size_t b = 0; b < blocks; ++b)
            _mm512_storeu_si512(row + b * 64, c);
}

}  // namespace
#endif

bool blit_fill_rows(uint8_t* row, size_t pitch, size_t width, int rows, uint8_t colour) {
#if defined(PW_BLIT_MASKED)
    if (!s_Masked || width % 64 != 0)
        return false;
    fill_blocks(row, pitch, width / 64, rows, colour);
    return true;
#else
    (void)row;
    (void)pitch;
    (void)width;
    (void)rows;
    (void)colour;
    return false;
#endif
}

bool blit_prepared_rows_on() {
#if defined(PW_BLIT_MASKED)
    return s_Masked;
#else
    return false;
#endif
}

void blit_prepared_unscaled(const DrawingTarget& target, const BlitImage& image, const SpritePreparedRows& rows) {
#if defined(PW_BLIT_MASKED)
    const int64_t top = int64_t(image.m_Top) - target.m_Y;
    const int64_t left = int64_t(image.m_Left) - target.m_X;
    const int64_t tw = target.m_Width;
    const int64_t v0 = std::max<int64_t>(0, -top);
    const int64_t v1 = std::min<int64_t>(image.m_Height, int64_t(target.m_Height) - top);
    if (v1 <= v0 || left >= tw || left + image.m_Width <= 0 || rows.m_Blocks > SPRITE_PREPARED_MAX_BLOCKS)
        return;
    // The image columns inside the target, block by block.
    const int64_t first = std::max<int64_t>(0, -left);
    const int64_t end = std::min<int64_t>(image.m_Width, tw - left);
    uint64_t cut[SPRITE_PREPARED_MAX_BLOCKS];
    for (int b = 0; b < rows.m_Blocks; ++b)
        cut[b] = lane_range(first - b * SPRITE_PREPARED_BLOCK, end - b * SPRITE_PREPARED_BLOCK);
    // Column 0 may lie left of the target's memory: an address only, every lane there masked off.
    const uintptr_t row =
        reinterpret_cast<uintptr_t>(target.m_Bits) + uintptr_t((top + v0) * int64_t(target.m_Pitch)) + uintptr_t(left);
    prepared_rows(row, target.m_Pitch, rows, v0, v1, cut);
#else
    (void)target;
    (void)image;
    (void)rows;
#endif
}

bool blit_rle_unscaled(const DrawingTarget& target, const BlitImage& image, BlitMode mode, const uint8_t* remap,
                       bool solid) {
    switch (mode) {
    case BlitMode::PLAIN: return rle_unscaled<BlitMode::PLAIN>(target, image, remap, solid);
    case BlitMode::SOURCE_REMAP: return rle_unscaled<BlitMode::SOURCE_REMAP>(target, image, remap, false);
    case BlitMode::DEST_REMAP: return rle_unscaled<BlitMode::DEST_REMAP>(target, image, remap, false);
    case BlitMode::BLEND: return rle_unscaled<BlitMode::BLEND>(target, image, remap, false);
    }
    return true;
}

bool blit_rle_scaled(const DrawingTarget& target, const BlitImage& image, BlitMode mode, const uint8_t* remap) {
    switch (mode) {
    case BlitMode::PLAIN: return rle_scaled<BlitMode::PLAIN>(target, image, remap);
    case BlitMode::SOURCE_REMAP: return rle_scaled<BlitMode::SOURCE_REMAP>(target, image, remap);
    case BlitMode::DEST_REMAP: return rle_scaled<BlitMode::DEST_REMAP>(target, image, remap);
    case BlitMode::BLEND: return rle_scaled<BlitMode::BLEND>(target, image, remap);
    }
    return true;
}

void blit_bitmap_through_mask(const DrawingTarget& target, const BlitImage& mask, const uint8_t* colour, int32_t u0,
                              int32_t v0, int32_t u1, int32_t v1) {
    u0 = std::max(u0, 0);
    v0 = std::max(v0, 0);
    u1 = std::min(u1, mask.m_Width);
    v1 = std::min(v1, mask.m_Height);
    if (u1 <= u0 || v1 <= v0)
        return;
    const BlitImage part{mask.m_Data, mask.m_Size, u1 - u0, v1 - v0, mask.m_Left + u0, mask.m_Top + v0};
    Visible v;
    if (!clip(target, part, v))
        return;
    const size_t width = size_t(mask.m_Width);
    const size_t first = size_t(v.m_V0 + v0) * width + size_t(v.m_U0 + u0);
    const uint8_t* m = mask.m_Data + first;
    const uint8_t* c = colour + first;
    uint8_t* dst = target.m_Bits + size_t(v.m_Y) * target.m_Pitch + size_t(v.m_X);
#if defined(PW_BLIT_MASKED)
    if (s_Masked) {
        masked_through_rows(dst, target.m_Pitch, m, c, width, v.m_Cols, v.m_Rows);
        return;
    }
#endif
    for (int r = 0; r < v.m_Rows; ++r, m += width, c += width, dst += target.m_Pitch)
        masked_row(dst, m, c, v.m_Cols);
}
