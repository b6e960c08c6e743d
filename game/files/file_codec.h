#pragma once
// The encodings of the chunks that park files, scenario files and object files are made
// of, over bytes in memory: the run-length coder, the back-reference pass, and the
// rotated and scrambled forms. A chunk is a one-byte encoding, a u32 little-endian
// stored length and that many payload bytes. The chunk module (file_chunk.h) runs these
// over open files; the object file tools run them over memory.
//
// Run-length code: a control byte c; 0 to 127 copy the next c + 1 bytes, -1 to -128
// repeat the next byte 1 - c times. Back references (encoding 2, read only): over the
// run-length output, 0xFF copies the next byte; any other byte b copies (b & 7) + 1
// bytes from 32 - (b >> 3) bytes back in the output.
//
// Every decoder here stops at the end of its input and of its output: output that would
// pass the buffer, or a back reference before the start of the output, fails.
#include <cstddef>
#include <cstdint>
#include <vector>

enum FileChunkEncoding : uint8_t {
    FILE_CHUNK_RAW = 0,
    FILE_CHUNK_RLE = 1,
    FILE_CHUNK_RLE_BACK_REFERENCES = 2,  // read only: a write of it writes encoding 1
    FILE_CHUNK_ROTATED = 3,              // byte i rotated left by (1 + 2i) mod 8
    FILE_CHUNK_SCRAMBLED = 4,            // XOR with a rolling key from a fixed start
    FILE_CHUNK_SCRAMBLED_AT = 5,         // the same, the key starting from the payload's position
};
constexpr uint8_t FILE_CHUNK_ENCODING_LAST = 5;
constexpr uint32_t FILE_CHUNK_HEAD_BYTES = 5;

// The next run of data[position ..]: true for a repeat run (2 to 127 bytes), false for a
// literal run (1 to 127 bytes); its length goes to *run_length. position < total.
bool file_rle_next_run(const uint8_t* data, uint32_t total, uint32_t position, uint32_t* run_length);

// The u32 sum of the bytes (a file's checksum is the sum of the bytes before it), a word
// at a time: the loaders and savers sum every byte of a file.
uint32_t file_byte_sum(const uint8_t* bytes, size_t length);

// Where an encoder puts its bytes; false stops the encoder.
using FileChunkSink = bool (*)(void* context, const uint8_t* bytes, size_t length);

// The run-length code of the data: its length, and the code itself handed to the sink
// in pieces.
uint32_t file_rle_coded_length(const uint8_t* data, uint32_t length);
bool file_rle_encode(const uint8_t* data, uint32_t length, FileChunkSink sink, void* context);

// The run-length code of one buffer made in one pass over any number of calls: each call
// codes the runs that start before its limit, and counts the code it handed on. Runs are
// found in the whole buffer, so a run may reach past a call's limit and the code is the
// whole buffer's code however the calls cut it. The buffer must not change meanwhile.
class FileRleEncoder {
public:
    FileRleEncoder() = default;
    FileRleEncoder(const uint8_t* data, uint32_t length)
        : m_Data(length ? data : nullptr), m_Length(m_Data ? length : 0) {}
    // Codes the runs that start before `limit` (at most the buffer's end); false when the
    // sink refused, which stops the encoder.
    bool Encode(uint32_t limit, FileChunkSink sink, void* context);
    bool Done() const { return m_Position >= m_Length; }
    uint32_t Position() const { return m_Position; }
    uint32_t Length() const { return m_Length; }
    // Code bytes handed to the sink so far.
    uint32_t CodedLength() const { return m_Coded; }

private:
    const uint8_t* m_Data = nullptr;
    uint32_t m_Length = 0;
    uint32_t m_Position = 0;
    uint32_t m_Coded = 0;
    bool m_Failed = false;
};

// Encodings 3, 4 and 5 applied or undone piece by piece (byte i of the payload is the
// i-th byte handed over, across calls). The payload position (the file offset of the
// payload's first byte) matters to encoding 5 only. Other encodings pass bytes as they are.
class FileChunkCipher {
public:
    FileChunkCipher(uint8_t encoding, uint32_t payload_position);
    void Encode(uint8_t* bytes, size_t length);
    void Decode(uint8_t* bytes, size_t length);

private:
    uint8_t NextKey();

    uint8_t m_Encoding;
    uint8_t m_Key;
    uint32_t m_Index = 0;
};

// Expands run-length code (and, for encoding 2, the back references after it) into a
// buffer, fed piece by piece. A run cut by the end of the code gives what it has.
class FileRleDecoder {
public:
    FileRleDecoder(uint8_t* output, uint32_t capacity, bool back_references);
    // False once the decoder has failed (the rest is ignored).
    bool Feed(const uint8_t* code, size_t length);
    uint32_t Produced() const { return m_Produced; }
    bool Failed() const { return m_Failed; }

private:
    bool Text(uint8_t byte);
    bool Emit(uint8_t byte);
    bool Plain(const uint8_t* bytes, uint32_t count, bool repeat);
    size_t WholeRuns(const uint8_t* code, size_t at, size_t length);

    enum class State : uint8_t { Control, Literal, Repeat };
    uint8_t* m_Output;
    uint32_t m_Capacity;
    uint32_t m_Produced = 0;
    bool m_BackReferences;
    bool m_Escape = false;
    bool m_Failed = false;
    State m_State = State::Control;
    uint32_t m_Count = 0;
};

// A whole chunk in memory (head and payload) whose head starts at file offset
// `head_position` (encoding 5 keys on it). Encoding 2 is written as 1. False for an
// encoding above 5.
bool file_chunk_encode(uint8_t encoding, const uint8_t* data, uint32_t length, uint32_t head_position,
                       std::vector<uint8_t>& out);
