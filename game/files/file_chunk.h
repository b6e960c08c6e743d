#pragma once
// Chunks over open files (file layer handles) and the running and whole-file checksums.
// The encodings themselves: game/files/file_codec.h.
//
// One set of module state serves every chunk operation: the current file (written to
// by file_write_chunk), the current encoding (set before a write, left by a read), the
// running checksum (every byte written through this module) and the decoded length of
// the last read. Code that works on a second chunked file in between saves and restores
// the state (file_chunk_state_save / _restore). Main thread only.
//
// Reads are bounded by the caller's buffer: a raw, rotated or scrambled chunk larger
// than it is cut with a warning and the rest of its payload skipped, so the file stays
// in step; a run-length chunk that would overflow it fails (decoded length 0) with its
// payload consumed. Either way file_chunk_last_read_cut() tells.
#include <cstddef>
#include <cstdint>

#include "game/files/file_codec.h"

struct FilerHandle;

struct FileChunkState {
    FilerHandle* m_CurrentFile;
    uint8_t m_CurrentEncoding;
    uint32_t m_Checksum;
    uint32_t m_DecodedLength;
};
FileChunkState file_chunk_state_save();
void file_chunk_state_restore(const FileChunkState& state);

void file_set_current_file(FilerHandle* handle);
FilerHandle* file_current_file();
void file_set_current_encoding(uint8_t encoding);
uint8_t file_current_encoding();
uint32_t file_checksum();
void file_checksum_clear();
uint32_t file_decoded_length();
// True when the last read had more data than its buffer held.
bool file_chunk_last_read_cut();

// Reads one chunk into the buffer (at most buffer_size bytes are ever written; a size of
// 0 holds nothing). Sets the current encoding and the decoded length, and returns it.
uint32_t file_read_chunk(FilerHandle* handle, void* buffer, uint32_t buffer_size);
// The same over a chunk in memory; *consumed gets the bytes of it that were read (tools
// and fuzzing).
uint32_t file_read_chunk_bytes(const uint8_t* bytes, size_t size, size_t* consumed, void* buffer, uint32_t buffer_size);
// Writes the data as one chunk in the current encoding to the current file, adding every
// byte written to the running checksum: the stored length, 0 on failure (an encoding
// above 5 is refused with "Cannot write in requested format %d" and nothing written).
uint32_t file_write_chunk(const void* data, uint32_t length);
// One chunk written to the current file over any number of calls and coded in one pass:
// Begin writes its head, each Continue codes the data up to a limit, End puts the stored
// length into the head (the running checksum, a plain sum, takes those bytes then). A
// run-length chunk goes piece by piece; other encodings go whole at Begin. The data must
// not change until End; the current file and checksum are the ones current at each call,
// so a writer may be swapped in with its chunk state. A file whose position cannot be
// told gets the length worked out first instead.
class FileChunkWriter {
public:
    // Starts the chunk in the current encoding; false (nothing more to do) on failure.
    bool Begin(const void* data, uint32_t length);
    // Codes the runs that start before data + limit; false on failure.
    bool Continue(uint32_t limit);
    bool Done() const { return !m_Open || m_Encoder.Done(); }
    // Data bytes coded so far.
    uint32_t Position() const { return m_Encoder.Position(); }
    // Finishes the chunk: the stored length, 0 on failure.
    uint32_t End();

private:
    FileRleEncoder m_Encoder;
    int32_t m_HeadAt = -1;  // where the head lies, -1 when its length went in at once
    uint32_t m_Stored = 0;
    bool m_Open = false;
    bool m_Rle = false;
    bool m_Ok = false;
};

// Reads a chunk head from the handle (setting the current encoding) and moves the current
// file forward by its stored length.
void file_skip_chunk(FilerHandle* handle);
// True when the file's last four bytes hold the u32 sum of every byte before them, or
// that sum + 2; leaves the position at 0.
bool file_verify_checksum(FilerHandle* handle);
void file_checksum_add(const void* data, uint32_t length);
// True when the park holds a piece that makes savers add 2 to the checksum: a track
// element of type 100 on a ride whose type gives boosters a speed (the type defaults'
// third flag byte, 0x02).
bool file_checksum_needs_adjust();
