/*
 * Reads and writes the chunks that saved files are made of: a head with an encoding byte and a
 * stored length, then the payload. Reads from an open file or from memory share read_chunk through
 * a ChunkSource, which decodes raw, ciphered and run-length payloads into the caller's buffer.
 * Writes go through FileChunkWriter (Begin, Continue, End) to the current file in the current
 * encoding, and every byte written is added to a running checksum. The current file, encoding,
 * checksum and decoded length live in s_State, which file_chunk_state_save and
 * file_chunk_state_restore swap as a whole; file_verify_checksum checks a finished file against
 * its last four bytes.
 */
#include "game/files/file_chunk.h"

#include <algorithm>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_utils.h"
#include "game/core/le_fields.h"
#include "game/files/filer.h"
#include "game/map/map.h"
#include "game/rides/ride_type_tables.h"

namespace {

constexpr const char* FILE_SOURCE = "Basalt/Sources/GameCode/Game/File";

FileChunkState s_State = {nullptr, FILE_CHUNK_RAW, 0, 0};
// Kept outside s_State, so saving and restoring the chunk state does not bring it back.
bool s_LastReadCut = false;

// Payloads move through this buffer piece by piece (main thread only).
uint8_t s_Piece[65536];

// Where a chunk is read from: an open file or bytes in memory.
class ChunkSource {
public:
    virtual ~ChunkSource() = default;
    // Returns the bytes actually read, fewer than asked for at the end of the data and 0 on
    // failure.
    virtual uint32_t Read(uint8_t* buffer, uint32_t length) = 0;
    // Moves past bytes without reading them out.
    virtual void Skip(uint32_t length) = 0;
    virtual uint32_t Position() const = 0;
    // The next `length` bytes where they lie, passed over; null when they must be read out.
    virtual const uint8_t* View(uint32_t) { return nullptr; }
};

class FileSource : public ChunkSource {
public:
    explicit FileSource(FilerHandle* handle) : m_Handle(handle) {}
    uint32_t Read(uint8_t* buffer, uint32_t length) override {
        const int32_t n = filer_read(m_Handle, length, buffer);
        return n < 0 ? 0 : uint32_t(n);
    }
    void Skip(uint32_t length) override {
        while (length > 0) {
            // filer_skip takes a signed count, so a long skip goes in steps: 3000000000 bytes
            // become 2147483647 and then 852516353.
            const int32_t step = int32_t(std::min<uint32_t>(length, uint32_t(INT32_MAX)));
            filer_skip(m_Handle, step);
            length -= uint32_t(step);
        }
    }
    uint32_t Position() const override {
        const int32_t at = filer_tell(m_Handle);
        return at < 0 ? 0 : uint32_t(at);
    }
    const uint8_t* View(uint32_t length) override { return filer_read_view(m_Handle, length); }

private:
    FilerHandle* m_Handle;
};

// Reads from bytes it does not own, which must outlive it. m_Position never passes m_Size, so the
// subtractions below cannot wrap. View is not overridden, so run-length payloads are copied out
// through s_Piece.
class MemorySource : public ChunkSource {
public:
    MemorySource(const uint8_t* bytes, size_t size) : m_Bytes(bytes), m_Size(bytes ? size : 0) {}
    uint32_t Read(uint8_t* buffer, uint32_t length) override {
        const size_t n = std::min<size_t>(length, m_Size - m_Position);
        if (n == 0)
            return 0;  // also for no bytes at all, whose pointer may be null
        std::memcpy(buffer, m_Bytes + m_Position, n);
        m_Position += n;
        return uint32_t(n);
    }
    void Skip(uint32_t length) override { m_Position += std::min<size_t>(length, m_Size - m_Position); }
    uint32_t Position() const override { return uint32_t(m_Position); }
    size_t Consumed() const { return m_Position; }

private:
    const uint8_t* m_Bytes;
    size_t m_Size;
    size_t m_Position = 0;
};

// Returns the decoded byte count. 0 can mean an empty chunk, an incomplete head, an unknown
// encoding or a failed run-length payload; s_LastReadCut singles out a chunk that did not fit or
// could not be decoded.
uint32_t read_chunk(ChunkSource& source, void* buffer, uint32_t buffer_size) {
    // Cleared first, so that every early return leaves a decoded length of 0.
    s_State.m_DecodedLength = 0;
    s_LastReadCut = false;
    uint8_t head[FILE_CHUNK_HEAD_BYTES];
    if (source.Read(head, sizeof(head)) != sizeof(head))
        return 0;
    const uint8_t encoding = head[0];
    const uint32_t stored = read_le32(head + 1);
    // Reading changes the encoding that the next write uses; a caller that goes on to write has to
    // set its own.
    s_State.m_CurrentEncoding = encoding;
    if (stored == 0)
        return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    if (!out)
        buffer_size = 0;

    switch (encoding) {
    case FILE_CHUNK_RAW:
    case FILE_CHUNK_ROTATED:
    case FILE_CHUNK_SCRAMBLED:
    case FILE_CHUNK_SCRAMBLED_AT: {
        uint32_t wanted = stored;
        if (stored > buffer_size) {
            game_fatal_check(FILE_SOURCE, 170, "Warning: File trying to read into a too small buffer");
            // With 100 bytes stored and room for 60, the first 60 are decoded and returned and the
            // other 40 are skipped.
            wanted = buffer_size;
            s_LastReadCut = true;
        }
        // The cipher is given the payload's offset, so it must be built before Read moves the
        // source. FileChunkWriter::Begin likewise takes the offset just after the head. For a
        // MemorySource the offset counts from the start of its bytes.
        FileChunkCipher cipher(encoding, source.Position());
        const uint32_t got = wanted ? source.Read(out, wanted) : 0;
        cipher.Decode(out, got);
        // The rest of a cut chunk is skipped, so the reads after it stay in step.
        if (got == wanted && stored > wanted)
            source.Skip(stored - wanted);
        s_State.m_DecodedLength = got;
        return got;
    }
    case FILE_CHUNK_RLE:
    case FILE_CHUNK_RLE_BACK_REFERENCES: {
        FileRleDecoder decoder(out, buffer_size, encoding == FILE_CHUNK_RLE_BACK_REFERENCES);
        uint32_t left = stored;
        while (left > 0) {
            // The decoder carries its state from piece to piece. A payload of 150000 bytes arrives
            // as 65536, 65536 and 18928, each viewed in place where the source allows it and
            // copied into s_Piece otherwise.
            const uint32_t n = std::min<uint32_t>(left, sizeof(s_Piece));
            const uint8_t* piece = source.View(n);
            if (!piece) {
                if (source.Read(s_Piece, n) != n)
                    return 0;  // a short payload
                piece = s_Piece;
            }
            left -= n;
            if (!decoder.Feed(piece, n)) {
                // Too much for the buffer, or a reference before its start: the chunk
                // fails, its payload consumed.
                s_LastReadCut = true;
                source.Skip(left);
                return 0;
            }
        }
        s_State.m_DecodedLength = decoder.Produced();
        return decoder.Produced();
    }
    default: return 0;
    }
}

bool write_current(const uint8_t* bytes, size_t length) {
    if (length == 0)
        return true;
    const int32_t n = filer_write(s_State.m_CurrentFile, uint32_t(length), bytes);
    // The checksum takes in the bytes even when the write falls short; the failure is reported
    // only by the return value.
    file_checksum_add(bytes, uint32_t(length));
    return n == int32_t(length);
}

bool write_current_sink(void*, const uint8_t* bytes, size_t length) { return write_current(bytes, length); }

}  // namespace

FileChunkState file_chunk_state_save() { return s_State; }
// Puts back the whole record: anything added to the checksum since the save is lost, and the
// current file and encoding return to what they were.
void file_chunk_state_restore(const FileChunkState& state) { s_State = state; }

void file_set_current_file(FilerHandle* handle) { s_State.m_CurrentFile = handle; }
FilerHandle* file_current_file() { return s_State.m_CurrentFile; }
void file_set_current_encoding(uint8_t encoding) { s_State.m_CurrentEncoding = encoding; }
uint8_t file_current_encoding() { return s_State.m_CurrentEncoding; }
uint32_t file_checksum() { return s_State.m_Checksum; }
void file_checksum_clear() { s_State.m_Checksum = 0; }
uint32_t file_decoded_length() { return s_State.m_DecodedLength; }
bool file_chunk_last_read_cut() { return s_LastReadCut; }

uint32_t file_read_chunk(FilerHandle* handle, void* buffer, uint32_t buffer_size) {
    FileSource source(handle);
    return read_chunk(source, buffer, buffer_size);
}

// `consumed` receives the bytes passed over, head included, also when the read returns 0, so a
// caller can step from chunk to chunk.
uint32_t file_read_chunk_bytes(const uint8_t* bytes, size_t size, size_t* consumed, void* buffer,
                               uint32_t buffer_size) {
    MemorySource source(bytes, size);
    const uint32_t n = read_chunk(source, buffer, buffer_size);
    if (consumed)
        *consumed = source.Consumed();
    return n;
}

// Writes one chunk in a single go and returns its stored length, not the input length; 0 means
// failure or an empty chunk.
uint32_t file_write_chunk(const void* data, uint32_t length) {
    FileChunkWriter writer;
    if (!writer.Begin(data, length))
        return 0;
    writer.Continue(length);
    return writer.End();
}

// Writes the head and, unless the chunk is run-length coded, the whole payload too. A run-length
// payload follows in Continue and End. The writer keeps no file handle, so the current file must
// stay the same until End.
bool FileChunkWriter::Begin(const void* data, uint32_t length) {
    *this = FileChunkWriter{};
    uint8_t encoding = s_State.m_CurrentEncoding;
    if (encoding > FILE_CHUNK_ENCODING_LAST) {
        game_fatal_check(FILE_SOURCE, 260, "Cannot write in requested format %d", int(encoding));
        return false;
    }
    // Back references are only ever read here. Such a request is written as plain run-length, and
    // the current encoding changes with it for later chunks.
    if (encoding == FILE_CHUNK_RLE_BACK_REFERENCES) {
        encoding = FILE_CHUNK_RLE;
        s_State.m_CurrentEncoding = FILE_CHUNK_RLE;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (!bytes)
        length = 0;
    m_Rle = encoding == FILE_CHUNK_RLE;
    m_Encoder = FileRleEncoder(bytes, m_Rle ? length : 0);
    m_Open = true;
    m_Ok = true;
    // A run-length chunk's length is known once it is coded; it goes into the head then.
    if (m_Rle)
        m_HeadAt = filer_tell(s_State.m_CurrentFile);
    // With a known head position the length goes out as 0 and End fills it in. If the position
    // cannot be told, the head could not be found again, so the coded length is worked out
    // beforehand at the cost of an extra pass.
    m_Stored = m_Rle ? (m_HeadAt >= 0 ? 0 : file_rle_coded_length(bytes, length)) : length;
    uint8_t head[FILE_CHUNK_HEAD_BYTES];
    head[0] = encoding;
    write_le32(head + 1, m_Stored);
    m_Ok = write_current(head, sizeof(head));
    if (m_Rle || !m_Ok)
        return m_Ok;
    if (encoding == FILE_CHUNK_RAW) {
        m_Ok = write_current(bytes, length);
    } else {
        const int32_t at = filer_tell(s_State.m_CurrentFile);
        FileChunkCipher cipher(encoding, at < 0 ? 0 : uint32_t(at));
        for (uint32_t done = 0; done < length;) {
            const uint32_t n = std::min<uint32_t>(length - done, sizeof(s_Piece));
            // Ciphered in a copy, so the caller's data stays as it was.
            std::memcpy(s_Piece, bytes + done, n);
            cipher.Encode(s_Piece, n);
            m_Ok = write_current(s_Piece, n) && m_Ok;
            done += n;
        }
    }
    return m_Ok;
}

// Codes more of a run-length payload, as far as `limit` lets the encoder go; for other encodings
// nothing is left to do. A failure sticks: later calls return false and End returns 0.
bool FileChunkWriter::Continue(uint32_t limit) {
    if (!m_Open || !m_Ok)
        return false;
    if (m_Rle)
        m_Ok = m_Encoder.Encode(limit, write_current_sink, nullptr);
    return m_Ok;
}

uint32_t FileChunkWriter::End() {
    if (!m_Open)
        return 0;
    // Closes the writer first, so a second End returns 0 without writing.
    m_Open = false;
    // Codes whatever the Continue calls left over, so a chunk is completed even if they stopped
    // early.
    if (m_Rle && m_Ok && !m_Encoder.Done())
        m_Ok = m_Encoder.Encode(m_Encoder.Length(), write_current_sink, nullptr);
    if (m_Rle && m_Ok && m_HeadAt >= 0) {
        m_Stored = m_Encoder.CodedLength();
        uint8_t stored[4];
        write_le32(stored, m_Stored);
        FilerHandle* file = s_State.m_CurrentFile;
        // The length lies just after the encoding byte: for a head at 200 it fills bytes 201 to
        // 204.
        m_Ok = filer_seek(file, m_HeadAt + 1) == m_HeadAt + 1 && filer_write(file, sizeof(stored), stored) == 4 &&
               filer_seek(file, -1) >= 0;
        // The placeholder length went into the checksum as four zeros, which add nothing. Adding
        // the real bytes now makes the sum match the file as it finally stands.
        file_checksum_add(stored, sizeof(stored));
    }
    return m_Ok ? m_Stored : 0;
}

void file_skip_chunk(FilerHandle* handle) {
    uint8_t head[FILE_CHUNK_HEAD_BYTES];
    const int32_t n = filer_read(handle, sizeof(head), head);
    if (n != int32_t(sizeof(head)))
        return;
    s_State.m_CurrentEncoding = head[0];
    FileSource(s_State.m_CurrentFile).Skip(read_le32(head + 1));
}

// Sums every byte but the last four and compares the result with the number stored there. The
// handle has to be at the start of the file; once the stored sum has been read it is put back
// there, whether or not the sums match.
bool file_verify_checksum(FilerHandle* handle) {
    const int32_t size = filer_size(handle);
    if (size < 4)
        return false;
    uint32_t sum = 0;
    for (uint32_t left = uint32_t(size) - 4; left > 0;) {
        const uint32_t n = std::min<uint32_t>(left, sizeof(s_Piece));
        const uint8_t* piece = filer_read_view(handle, n);
        if (!piece) {
            if (filer_read(handle, n, s_Piece) != int32_t(n))
                return false;
            piece = s_Piece;
        }
        sum += file_byte_sum(piece, n);
        left -= n;
    }
    uint8_t tail[4];
    if (filer_read(handle, sizeof(tail), tail) != int32_t(sizeof(tail)))
        return false;
    filer_seek(handle, 0);
    const uint32_t stored = read_le32(tail);
    // Two values pass: when the bytes add up to 1000, a stored 1000 or 1002 is accepted.
    return stored == sum || stored == sum + 2;
}

void file_checksum_add(const void* data, uint32_t length) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (!bytes)
        return;
    s_State.m_Checksum += file_byte_sum(bytes, length);
}

// True when some tile holds a track piece of type 100 whose ride's type has the booster flag in
// its defaults; the piece alone is not enough.
bool file_checksum_needs_adjust() {
    // Every tile's run, tile by tile as the map walk goes, read straight off the tile index.
    const TileGrid& g = g_TileGrid;
    if (g.m_Store == nullptr)
        return false;
    // The runs lie in the store's first slots: a store without a single booster piece there
    // (most parks) is answered in one walk over it.
    bool booster = false;
    for (uint32_t i = 0; i < g.m_End && !booster; ++i)
        booster = tile_element_get_kind(g.m_Store + i) == TILE_ELEMENT_KIND_TRACK &&
                  track_element_get_type(g.m_Store + i) == 100;
    if (!booster)
        return false;
    for (uint32_t tile = 0; tile < uint32_t(MAP_TILE_COUNT); ++tile) {
        // A tile's run ends at the element marked last; the bound on m_End stops the walk if no
        // such mark comes.
        for (uint32_t i = g.m_Tiles[tile]; i < g.m_End; ++i) {
            const TileElement* e = g.m_Store + i;
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_type(e) == 100) {
                const int ride = track_element_get_ride(e);
                // The ride number is checked before it indexes the ride array; a piece with a
                // number out of range is passed over.
                if (ride >= 0 && ride < RIDE_COUNT) {
                    const RideTypeDefaultsEntry* d = ride_type_defaults(g_GameState.m_Park.m_Rides[ride].m_Type);
                    if (d && (d->m_FlagsC & RIDE_DEFAULTS_C_BOOSTERS))
                        return true;
                }
            }
            if (tile_element_is_last(e))
                break;
        }
    }
    return false;
}
