// Ride design files: the design coder, its checksum, load with the version conversion,
// and write.
#include "game/files/track_design_file.h"

#include <cstring>
#include <vector>

#include "engine/EngineLog.h"
#include "game/core/le_fields.h"
#include "game/files/filer.h"
#include "game/files/track_design_current.h"
#include "game/rides/ride_type_tables.h"

// The one decoded design, shared by decoding, encoding and the list search. Decoding writes
// straight into it, so a failed decode has already replaced part of it.
uint8_t g_TrackDesign[TRACK_DESIGN_BYTES];
char g_TrackDesignName[TRACK_DESIGN_NAME_BYTES];

namespace {

// A design file is never larger than the code of the whole buffer with its checksum.
constexpr size_t s_FileMax = 2 * TRACK_DESIGN_BYTES + 8;

// n must be 1 to 31, as a shift by 32 is undefined.
uint32_t rotate_left(uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }

// The reader: the code's bytes (the checksum excluded) and the run in progress.
struct RleReader {
    const uint8_t* m_Data;
    size_t m_Length;
    size_t m_Position = 0;
    // Bytes still owed by the current run, not counting those handed out.
    size_t m_Remaining = 0;
    bool m_Repeat = false;
    uint8_t m_RepeatByte = 0;

    // Hands out one decoded byte. A control byte c of 0 or more starts c + 1 literal bytes, a
    // negative one 1 - c copies of the next byte: 0x02 gives 3 literals, 0xFD (-3) gives 4 copies.
    bool Next(uint8_t* out) {
        if (m_Remaining > 0) {
            --m_Remaining;
            if (m_Repeat) {
                *out = m_RepeatByte;
                return true;
            }
            if (m_Position >= m_Length)
                return false;
            *out = m_Data[m_Position++];
            return true;
        }
        // A run needs its control byte and at least one data byte.
        if (m_Position + 2 > m_Length)
            return false;
        const int8_t c = int8_t(m_Data[m_Position++]);
        if (c < 0) {
            m_Repeat = true;
            m_RepeatByte = m_Data[m_Position++];
            // The first byte goes out together with the control byte, so only -c are left.
            m_Remaining = size_t(-c);
            *out = m_RepeatByte;
        } else {
            m_Repeat = false;
            m_Remaining = size_t(c);
            *out = m_Data[m_Position++];
        }
        return true;
    }

    // The run in progress carries over between calls, so blocks may end in the middle of a run. On
    // false the destination is partly filled.
    bool Read(uint8_t* destination, size_t count) {
        for (size_t i = 0; i < count; ++i)
            if (!Next(&destination[i]))
                return false;
        return true;
    }
};

// Old versions carry no entrance or scenery lists: everything after the piece or maze
// list becomes the end mark.
void convert_old_lists() {
    uint8_t* e = g_TrackDesign + TRACK_DESIGN_ELEMENTS;
    // Stands when no end is found: nothing is overwritten then.
    size_t from = TRACK_DESIGN_ELEMENT_BYTES;
    if (g_TrackDesign[TD_RIDE_TYPE] == TRACK_DESIGN_RIDE_TYPE_MAZE) {
        for (size_t p = 0; p + TRACK_DESIGN_MAZE_TILE_BYTES <= TRACK_DESIGN_ELEMENT_BYTES;
             p += TRACK_DESIGN_MAZE_TILE_BYTES) {
            // A tile of four zero bytes ends a maze. It is kept, and the fill begins after it.
            if (e[p] == 0 && e[p + 1] == 0 && e[p + 2] == 0 && e[p + 3] == 0) {
                from = p + TRACK_DESIGN_MAZE_TILE_BYTES;
                break;
            }
        }
    } else {
        for (size_t p = 0; p < TRACK_DESIGN_ELEMENT_BYTES; p += TRACK_DESIGN_PIECE_BYTES) {
            if (e[p] == TRACK_DESIGN_LIST_END) {
                from = p;
                break;
            }
        }
    }
    // The fill leaves an end mark wherever the next list would begin, so a later search finds
    // those lists empty.
    std::memset(e + from, 0xFF, TRACK_DESIGN_ELEMENT_BYTES - from);
}

// Drops the last four characters, a dot and three letters: "Loop.td6" becomes "Loop". A name of
// four or fewer becomes empty, and a long one is cut to the buffer.
void copy_design_name(const char* name) {
    const size_t n = std::strlen(name);
    const size_t keep = n > 4 ? n - 4 : 0;
    const size_t cut = keep < TRACK_DESIGN_NAME_BYTES - 1 ? keep : TRACK_DESIGN_NAME_BYTES - 1;
    std::memcpy(g_TrackDesignName, name, cut);
    g_TrackDesignName[cut] = '\0';
}

// The object selection reads the design's scenery list.
void publish_scenery() {
    TrackDesignLists lists;
    if (!track_design_find_lists(&lists)) {
        track_design_current_set_scenery(nullptr, 0);
        return;
    }
    // The + 1 takes the end mark along, which readers of the list stop at.
    track_design_current_set_scenery(g_TrackDesign + lists.m_Scenery, lists.m_SceneryEnd + 1 - lists.m_Scenery);
}

}  // namespace

uint32_t track_design_flags() { return read_le32(g_TrackDesign + TD_DESIGN_FLAGS); }
bool track_design_is_maze() { return g_TrackDesign[TD_RIDE_TYPE] == TRACK_DESIGN_RIDE_TYPE_MAZE; }

// Walks the lists one after another and gives offsets from the start of g_TrackDesign. A missing
// end mark gives false, with `out` only partly set. A maze has no entrance list, so m_Entrances
// stays 0.
bool track_design_find_lists(TrackDesignLists* out) {
    const size_t end = TRACK_DESIGN_BYTES;
    size_t p = TRACK_DESIGN_ELEMENTS;
    out->m_Pieces = p;
    out->m_Entrances = 0;
    if (track_design_is_maze()) {
        for (;;) {
            // Checked before the tile is read, as all four bytes must lie inside the buffer.
            if (p + TRACK_DESIGN_MAZE_TILE_BYTES > end)
                return false;
            const uint8_t* t = g_TrackDesign + p;
            p += TRACK_DESIGN_MAZE_TILE_BYTES;
            if (t[0] == 0 && t[1] == 0 && t[2] == 0 && t[3] == 0)
                break;
        }
    } else {
        for (;; p += TRACK_DESIGN_PIECE_BYTES) {
            if (p >= end)
                return false;
            if (g_TrackDesign[p] == TRACK_DESIGN_LIST_END)
                break;
        }
        // The end mark is a single byte, so the next list begins right behind it.
        ++p;
        out->m_Entrances = p;
        for (;; p += TRACK_DESIGN_ENTRANCE_BYTES) {
            if (p >= end)
                return false;
            if (g_TrackDesign[p] == TRACK_DESIGN_LIST_END)
                break;
        }
        ++p;
    }
    out->m_Scenery = p;
    for (;; p += TRACK_DESIGN_SCENERY_BYTES) {
        if (p >= end)
            return false;
        if (g_TrackDesign[p] == TRACK_DESIGN_LIST_END)
            break;
    }
    out->m_SceneryEnd = p;
    return true;
}

// ---- Coding ----

size_t track_design_rle_encode(const uint8_t* data, size_t length, uint8_t* out, size_t capacity) {
    // Returns 0 when the output does not fit. Bytes 5 6 7 7 become 01 05 06 (two literals) and FF
    // 07 (two copies).
    size_t written = 0;
    size_t i = 0;
    while (i < length) {
        const size_t r = length - i;
        const size_t n = r < TRACK_DESIGN_RLE_WINDOW ? r : TRACK_DESIGN_RLE_WINDOW;
        const uint8_t* w = data + i;
        size_t run;
        bool repeat = false;
        // A single byte left has no successor to compare with.
        if (n == 1) {
            run = 1;
        } else if (w[0] == w[1]) {
            repeat = true;
            run = 2;
            while (run < n && w[run] == w[0])
                ++run;
        } else {
            // The literal stops before a byte equal to its successor (the pair starts
            // the next run) or at the end of the window.
            run = 1;
            // The run + 1 < n test keeps the look ahead inside the window.
            while (run < n && !(run + 1 < n && w[run] == w[run + 1]))
                ++run;
        }
        const size_t need = repeat ? 2 : run + 1;
        if (written + need > capacity)
            return 0;
        if (repeat) {
            // The reader turns this back into 1 - c copies: a run of 4 is stored as -3.
            out[written++] = uint8_t(int8_t(1 - int(run)));
            out[written++] = w[0];
        } else {
            out[written++] = uint8_t(run - 1);
            std::memcpy(out + written, w, run);
            written += run;
        }
        i += run;
    }
    return written;
}

uint32_t track_design_checksum(const uint8_t* data, size_t length) {
    uint32_t sum = 0;
    for (size_t i = 0; i < length; ++i) {
        // Only the low byte takes the sum, without a carry: 0xFF plus 2 leaves 0x01. The rotation
        // then moves it on, so the order of the bytes matters.
        sum = (sum & 0xFFFFFF00u) | uint8_t(sum + data[i]);
        sum = rotate_left(sum, TRACK_DESIGN_CHECKSUM_ROTATION);
    }
    return sum;
}

size_t track_design_encode_file(uint8_t* out, size_t capacity) {
    if (capacity < 4)
        return 0;
    // Leaves four bytes of room for the checksum.
    const size_t n = track_design_rle_encode(g_TrackDesign, TRACK_DESIGN_BYTES, out, capacity - 4);
    if (n == 0)
        return 0;
    const uint32_t offset =
        (track_design_flags() & TD_DESIGN_FLAG_BOOSTER) ? TRACK_DESIGN_CHECKSUM_O2 : TRACK_DESIGN_CHECKSUM_O1;
    // The sum covers the coded bytes, not the decoded design, so a file can be checked before it
    // is decoded.
    write_le32(out + n, track_design_checksum(out, n) - offset);
    return n + 4;
}

bool track_design_verify_checksum(const uint8_t* file, size_t length) {
    if (length < 5)
        return false;
    const uint32_t sum = track_design_checksum(file, length - 4);
    const uint32_t stored = read_le32(file + length - 4);
    // Writing uses one of two offsets, but reading accepts any of the four. The subtraction wraps
    // at 32 bits, as it does when writing.
    for (uint32_t o :
         {TRACK_DESIGN_CHECKSUM_O1, TRACK_DESIGN_CHECKSUM_O2, TRACK_DESIGN_CHECKSUM_O3, TRACK_DESIGN_CHECKSUM_O4})
        if (stored == sum - o)
            return true;
    return false;
}

int track_design_decode(const uint8_t* file, size_t length) {
    if (length < 5) {
        engine_log("Track design: file too short (%zu bytes)", length);
        return 0;
    }
    // Leaves the four checksum bytes out of the code.
    RleReader reader{file, length - 4};
    // An old design has no bytes 32 to 71: nothing of the design read before may stay.
    std::memset(g_TrackDesign, 0, TRACK_DESIGN_ELEMENTS);
    bool ok = reader.Read(g_TrackDesign, 32);
    const uint8_t version_byte = g_TrackDesign[TD_VERSION_AND_SCHEME];
    // The version byte tells which blocks the stream holds: bytes 32 to 71 from 8 on, bytes 96 up
    // to the elements from 4 on. Blocks not stored stay zero.
    if (ok && version_byte >= 8)
        ok = reader.Read(g_TrackDesign + 32, 40);
    if (ok)
        ok = reader.Read(g_TrackDesign + 72, 24);
    if (ok && version_byte >= 4) {
        if (version_byte < 8) {
            // A version-1 header block is longer than the room before the element data:
            // the element data overwrites the rest.
            uint8_t block[140];
            // All 140 bytes must be consumed, or the element data would be read from the wrong
            // place.
            ok = reader.Read(block, sizeof(block));
            std::memcpy(g_TrackDesign + 96, block, TRACK_DESIGN_ELEMENTS - 96);
        } else {
            ok = reader.Read(g_TrackDesign + 96, TRACK_DESIGN_ELEMENTS - 96);
        }
    }
    if (ok)
        ok = reader.Read(g_TrackDesign + TRACK_DESIGN_ELEMENTS, TRACK_DESIGN_ELEMENT_BYTES);
    if (!ok) {
        engine_log("Track design: the file ends before the design does");
        return 0;
    }
    if (version_byte >= TRACK_DESIGN_VERSION_BYTE_LIMIT) {
        engine_log("Track design: unknown version byte %u", unsigned(version_byte));
        return 0;
    }
    if (version_byte <= 7) {
        convert_old_lists();
        engine_log("Need to convert old track data");
    }
    // Limits the option to what the ride type allows; a type without properties gets 0.
    const RideTypePropertiesEntry* p = ride_type_properties(g_TrackDesign[TD_RIDE_TYPE]);
    const uint8_t most = p ? p->m_OperationOptionMax : 0;
    if (g_TrackDesign[TD_OPERATION_OPTION] > most)
        g_TrackDesign[TD_OPERATION_OPTION] = most;
    // Has to follow the conversion, which gives old designs the empty lists this looks for.
    publish_scenery();
    return 1;
}

// ---- Files ----

int track_design_load(int location, const char* name) {
    if (!name)
        return 0;
    copy_design_name(name);
    FilerHandle* file = filer_open_read(name, location, true);
    if (!file) {
        engine_log("Track design: cannot open %s", name);
        return 0;
    }
    const int32_t size = filer_size(file);
    // Tested before the buffer is allocated, so a wrong size cannot ask for a huge one.
    if (size < 5 || size_t(size) > s_FileMax) {
        filer_close(file);
        engine_log("Track design: %s has a bad size (%d bytes)", name, int(size));
        return 0;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    const int32_t got = filer_read(file, uint32_t(size), bytes.data());
    // Closed before the result is tested, so a short read needs no close of its own.
    filer_close(file);
    if (got != size) {
        engine_log("Track design: short read of %s", name);
        return 0;
    }
    if (!track_design_verify_checksum(bytes.data(), bytes.size())) {
        engine_log("Track design: checksum mismatch in %s", name);
        return 0;
    }
    return track_design_decode(bytes.data(), bytes.size());
}

int track_design_write_file(int location, const char* name) {
    // Enough for the worst case: a run of n bytes codes to at most 2 * n, plus four for the
    // checksum.
    std::vector<uint8_t> out(2 * TRACK_DESIGN_BYTES + 4);
    const size_t n = track_design_encode_file(out.data(), out.size());
    FilerHandle* file = filer_open_write(name, location, true);
    if (!file) {
        engine_log("Track design: cannot write %s", name);
        return 0;
    }
    // A failed encode or write discards the file instead of closing it. The close can fail as
    // well, so 1 is returned only after it has succeeded.
    if (n == 0 || filer_write(file, uint32_t(n), out.data()) != int32_t(n)) {
        filer_discard(file);
        engine_log("Track design: write of %s failed", name);
        return 0;
    }
    if (!filer_close(file)) {
        engine_log("Track design: %s could not be replaced", name);
        return 0;
    }
    return 1;
}
