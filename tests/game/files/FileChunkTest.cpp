/*
 * Tests a chunked byte format in which a five-byte head, one encoding byte and a 32-bit
 * little-endian stored length, is followed by the stored bytes. The codec tests work in memory,
 * with small helpers that build chunks, decode them and make data whose runs are known. The file
 * tests write to a temporary folder through a current file, a current encoding and a running byte
 * sum, state that lasts from call to call, so their fixture clears the sum before and drops the
 * current file after. Run-length results are held against plain byte-by-byte models kept here, so
 * a change of the format needs the models changed with it.
 */
#include "game/files/file_chunk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/le_fields.h"
#include "game/files/file_codec.h"
#include "game/files/filer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes encode(uint8_t encoding, const Bytes& data, uint32_t head_position = 0) {
    Bytes out;
    EXPECT_TRUE(file_chunk_encode(encoding, data.data(), uint32_t(data.size()), head_position, out));
    return out;
}

// The chunk must hold at least the head, or the first iterator passes the second.
Bytes payload(const Bytes& chunk) { return Bytes(chunk.begin() + FILE_CHUNK_HEAD_BYTES, chunk.end()); }

// Builds a chunk by hand, for code the encoder would not write itself. Only the low two bytes of
// the length are filled in, so `stored` must stay below 65,536 bytes.
Bytes chunk(uint8_t encoding, const Bytes& stored) {
    Bytes out = {encoding, uint8_t(stored.size()), uint8_t(stored.size() >> 8), 0, 0};
    out.insert(out.end(), stored.begin(), stored.end());
    return out;
}

// Trims the buffer to the count the reader returns, so a comparison with the expected bytes checks
// the length as well.
Bytes decode(const Bytes& chunk_bytes, uint32_t capacity, size_t* consumed = nullptr) {
    Bytes out(capacity);
    const uint32_t n = file_read_chunk_bytes(chunk_bytes.data(), chunk_bytes.size(), consumed, out.data(), capacity);
    out.resize(n);
    return out;
}

Bytes run(size_t n, uint8_t value) { return Bytes(n, value); }

// Neighbours differ by 31 modulo 256, so this data holds no two equal bytes in a row and codes as
// literal runs only.
Bytes counting(size_t n) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = uint8_t(i * 31 + 7);
    return b;
}

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

TEST(FileChunkCodec, RunLengthCodeOfTheKnownVectors) {
    struct Case {
        Bytes m_Data;
        Bytes m_Code;
    };
    // A repeat of n is coded as 1 - n in one signed byte, then the value; a literal of n as n - 1,
    // then its bytes. So 200 equal bytes split into 127 (1 - 127 = -126, 0x82) and 73 (1 - 73 =
    // -72, 0xB8). In the third case the literal ends before the pair, giving 0x00 0x01 and then
    // 0xFF 0x02.
    const Case cases[] = {
        {run(200, 0x41), {0x82, 0x41, 0xB8, 0x41}},
        {{0x01, 0x02, 0x03}, {0x02, 0x01, 0x02, 0x03}},
        {{0x01, 0x02, 0x02}, {0x00, 0x01, 0xFF, 0x02}},
        {{0x03, 0x01, 0x05, 0x05}, {0x01, 0x03, 0x01, 0xFF, 0x05}},
        {{0x09}, {0x00, 0x09}},
    };
    for (const Case& c : cases) {
        const Bytes chunk_bytes = encode(FILE_CHUNK_RLE, c.m_Data);
        EXPECT_EQ(chunk_bytes[0], FILE_CHUNK_RLE);
        EXPECT_EQ(payload(chunk_bytes), c.m_Code);
        EXPECT_EQ(read_le32(chunk_bytes.data() + 1), c.m_Code.size());
        // The coded length counts the payload alone, without the five-byte head.
        EXPECT_EQ(file_rle_coded_length(c.m_Data.data(), uint32_t(c.m_Data.size())), c.m_Code.size());
    }
    // A write of encoding 2 writes encoding 1.
    EXPECT_EQ(encode(FILE_CHUNK_RLE_BACK_REFERENCES, run(3, 1))[0], FILE_CHUNK_RLE);
}

TEST(FileChunkCodec, ByteSumIsTheSumOfEveryByte) {
    // All 0xFF fills every word lane to its fold; odd starts and tails take the byte path.
    std::vector<uint8_t> ones(5000, 0xFF), mixed(5000);
    for (size_t i = 0; i < mixed.size(); ++i)
        mixed[i] = uint8_t(i * 131 + (i >> 7));
    for (const std::vector<uint8_t>* bytes : {&ones, &mixed}) {
        for (size_t start : {0, 1, 7}) {
            // The largest start and length, 7 + 4993, end exactly at the 5000 bytes of the
            // buffers; longer values here would read past them.
            for (size_t length : {0, 1, 7, 8, 9, 1023, 1024, 1025, 2049, 4993}) {
                uint32_t want = 0;
                for (size_t i = 0; i < length; ++i)
                    want += (*bytes)[start + i];
                EXPECT_EQ(file_byte_sum(bytes->data() + start, length), want) << start << " " << length;
            }
        }
    }
}

TEST(FileChunkCodec, RunsStopAt127) {
    uint32_t n = 0;
    const Bytes same = run(300, 5);
    // The result tells the kind of run, true for a repeat and false for a literal; the length
    // comes back through the pointer.
    EXPECT_TRUE(file_rle_next_run(same.data(), 300, 0, &n));
    EXPECT_EQ(n, 127u);
    const Bytes mixed = counting(300);
    EXPECT_FALSE(file_rle_next_run(mixed.data(), 300, 0, &n));
    EXPECT_EQ(n, 127u);
    // From position 299 one byte is left, which has no neighbour to equal and so is a literal of
    // 1.
    EXPECT_FALSE(file_rle_next_run(mixed.data(), 300, 299, &n));
    EXPECT_EQ(n, 1u);
}

TEST(FileChunkCodec, DecodesTheLongestRuns) {
    // These runs are longer than the 127 the run finder stops at, yet the format allows them: 0x80
    // is -128, so 1 + 128 = 129 repeats, and 0x7F is a literal of 128.
    EXPECT_EQ(decode(chunk(FILE_CHUNK_RLE, {0x80, 0x07}), 200), run(129, 7));
    const Bytes literal = counting(128);
    EXPECT_EQ(decode(chunk(FILE_CHUNK_RLE, join({{0x7F}, literal})), 200), literal);
    // Back references: one literal, then two copied from one back.
    EXPECT_EQ(decode(chunk(FILE_CHUNK_RLE_BACK_REFERENCES, {0x02, 0xFF, 0x61, 0xF9}), 16), Bytes({0x61, 0x61, 0x61}));
    // 32 back is the farthest (b >> 3 == 0).
    Bytes text;
    // 0xFF marks the next byte as a literal. The 32 pairs take 64 bytes of code and give 32 bytes
    // of output, so the reference that follows can reach back to the very first one.
    for (int i = 0; i < 32; ++i)
        text.insert(text.end(), {0xFF, uint8_t(i)});
    text.push_back(0x07);  // 8 bytes from 32 back
    // The inner code is 65 bytes, so its run-length control byte is 64, one literal run. It
    // decodes to 32 + 8 = 40 bytes.
    const Bytes out = decode(chunk(FILE_CHUNK_RLE_BACK_REFERENCES, join({{uint8_t(text.size() - 1)}, text})), 64);
    ASSERT_EQ(out.size(), 40u);
    EXPECT_EQ(Bytes(out.begin() + 32, out.end()), Bytes(out.begin(), out.begin() + 8));
}

// Run-length code fed in pieces gives what the format's byte-by-byte reading gives: the
// same bytes, the same count, the same failure once the buffer is full (filled to its end,
// nothing written past it), a run cut by the code's end giving what it has; whatever the
// pieces, and for runs cut at a piece's edge.
TEST(FileChunkCodec, RunLengthDecodesAsReadByteByByte) {
    // The format's own reading: false once a byte would go past `capacity`.
    auto reference = [](const Bytes& code, size_t capacity, Bytes* out) {
        // The output is emptied first because the test calls this twice with the same vector, once
        // without a limit and once with the real capacity.
        out->clear();
        for (size_t i = 0; i < code.size();) {
            const uint8_t b = code[i++];
            const size_t n = b < 0x80 ? size_t(b) + 1 : size_t(1 - int(int8_t(b)));
            for (size_t k = 0; k < n; ++k) {
                // The end of the code is tested before the capacity, so a run cut off just as the
                // buffer fills counts as a success and not as an overflow.
                if (i >= code.size())
                    return true;
                if (out->size() >= capacity)
                    return false;
                // A literal moves on through the code with each byte, while a repeat reads the
                // same place n times and steps over its value only after the loop.
                out->push_back(code[b < 0x80 ? i++ : i]);
            }
            if (b >= 0x80)
                ++i;
        }
        return true;
    };
    uint32_t seed = 12345;
    // The seed is fixed, so each test run sees the same rounds. The low 8 bits are dropped because
    // they repeat with short periods in such a generator. `below` must not be 0.
    auto next = [&seed](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        // Mostly the short runs of map elements, some long ones, a cut run at the end.
        Bytes code;
        const uint32_t runs = next(300);
        for (uint32_t r = 0; r < runs; ++r) {
            const bool literal = next(2) == 0;
            // One run in eight may be up to 129 long, the rest are 1 to 3. Literals are then
            // capped at 128 and repeats raised to at least 2, the ranges a control byte can
            // express.
            const uint32_t n = next(8) == 0 ? next(129) + 1 : next(3) + 1;
            if (literal) {
                code.push_back(uint8_t(std::min<uint32_t>(n, 128) - 1));
                for (uint32_t k = 0; k < std::min<uint32_t>(n, 128); ++k)
                    code.push_back(uint8_t(next(256)));
            } else {
                // Often zero, so that repeats of one value follow each other.
                code.push_back(uint8_t(int8_t(1 - int(std::max<uint32_t>(n, 2)))));
                code.push_back(next(2) == 0 ? 0 : uint8_t(next(256)));
            }
        }
        // Drops up to two bytes, which can leave a control byte without its value or a literal
        // short. The inner minimum keeps the size from going below zero when there are no runs.
        code.resize(code.size() - std::min<size_t>(code.size(), next(3)));
        Bytes expected;
        const size_t whole = reference(code, SIZE_MAX, &expected) ? expected.size() : 0;
        // About a quarter of the rounds get a capacity from 0 to the full length, which mostly
        // overflows; the others have 0 to 15 bytes to spare.
        const size_t capacity = next(4) == 0 ? next(uint32_t(whole + 1)) : whole + next(16);
        const bool fits = reference(code, capacity, &expected);
        // Eight bytes beyond the capacity given to the decoder hold 0xEE, so a write past the end
        // shows.
        Bytes out(capacity + 8, 0xEE);
        FileRleDecoder decoder(out.data(), uint32_t(capacity), false);
        bool fed = true;
        for (size_t at = 0; at < code.size();) {
            const size_t piece = std::min<size_t>(code.size() - at, next(4) == 0 ? 1 : next(200) + 1);
            // Feed stands left of the &&, so later pieces are still fed after one has failed; the
            // decoder must keep its count and its output unchanged then.
            fed = decoder.Feed(code.data() + at, piece) && fed;
            at += piece;
        }
        EXPECT_EQ(fed, fits);
        EXPECT_EQ(decoder.Failed(), !fits);
        // An ASSERT, because the slices below are only valid if the produced count is right.
        ASSERT_EQ(decoder.Produced(), expected.size());
        EXPECT_EQ(Bytes(out.begin(), out.begin() + ptrdiff_t(expected.size())), expected);
        EXPECT_EQ(Bytes(out.begin() + ptrdiff_t(expected.size()), out.end()),
                  Bytes(out.size() - expected.size(), 0xEE));
    }
}

TEST(FileChunkCodec, RotationOfEncodingThree) {
    // Each source byte has just bit 0 set, so the stored value shows the rotation: bit 1 at index
    // 0, bit 3 at index 1, and bit 1 again at index 4.
    const Bytes stored = payload(encode(FILE_CHUNK_ROTATED, run(5, 0x01)));
    EXPECT_EQ(stored[0], 0x02);
    EXPECT_EQ(stored[1], 0x08);
    EXPECT_EQ(stored[4], 0x02);
}

TEST(FileChunkCodec, EveryEncodingRoundTrips) {
    // The sizes lie on both sides of the run limits: 128 equal bytes need a second run after the
    // first 127, and the joined cases switch between repeats and literals.
    const std::vector<Bytes> data = {
        {},
        {0x42},
        run(128, 9),
        run(129, 9),
        counting(128),
        counting(129),
        join({counting(127), run(2, 3), counting(1), run(130, 0), {0xFF}}),
        join({run(1000, 0x80), counting(1000)}),
    };
    for (uint8_t encoding : {0, 1, 2, 3, 4, 5}) {
        for (const Bytes& d : data) {
            SCOPED_TRACE(testing::Message() << "encoding " << int(encoding) << ", " << d.size() << " bytes");
            const Bytes c = encode(encoding, d);
            size_t consumed = 0;
            // One byte more than the data, so a decoder that gives a byte too many is caught by
            // the comparison instead of being cut to the right length.
            Bytes out(d.size() + 1);
            out.resize(file_read_chunk_bytes(c.data(), c.size(), &consumed, out.data(), uint32_t(out.size())));
            EXPECT_EQ(consumed, c.size());
            EXPECT_EQ(out, d);
            // The encoding reported is the one in the chunk's head, which is 1 for a chunk asked
            // for as 2.
            EXPECT_EQ(file_current_encoding(), encoding == 2 ? 1 : encoding);
        }
    }
}

TEST(FileChunkCodec, AnEmptyChunkIsFiveBytes) {
    size_t consumed = 0;
    uint8_t out[4];
    // The two bytes after the empty chunk would decode to 129 sevens, so reading on past a stored
    // length of 0 would show.
    const Bytes c = {FILE_CHUNK_RLE, 0, 0, 0, 0, 0x80, 0x07};
    EXPECT_EQ(file_read_chunk_bytes(c.data(), c.size(), &consumed, out, sizeof(out)), 0u);
    EXPECT_EQ(consumed, 5u);
    EXPECT_EQ(file_decoded_length(), 0u);
    // No bytes at all, from no buffer: nothing read, nothing consumed.
    for (const uint8_t* bytes : {static_cast<const uint8_t*>(nullptr), c.data()}) {
        // Set to a wrong value first, so the reader has to store the 0 itself.
        consumed = 9;
        EXPECT_EQ(file_read_chunk_bytes(bytes, 0, &consumed, out, sizeof(out)), 0u);
        EXPECT_EQ(consumed, 0u);
    }
}

TEST(FileChunkCodec, TooSmallBuffersAreNeverPassed) {
    struct Case {
        const char* m_What;
        Bytes m_Chunk;
        uint32_t m_Decoded;
        bool m_Warning;
        bool m_Cut;
    };
    // Raw, rotated and scrambled chunks keep the 8 bytes that fit and warn, while run-length code
    // that overflows gives 0 without that warning but still counts as cut. In the overflowing back
    // references one literal and four copies of two make 1 + 8 = 9 bytes, one more than the
    // buffer. An unknown encoding or a short payload is refused without being a cut.
    const Case cases[] = {
        {"raw, cut", encode(FILE_CHUNK_RAW, counting(20)), 8, true, true},
        {"rotated, cut", encode(FILE_CHUNK_ROTATED, counting(20)), 8, true, true},
        {"scrambled, cut", encode(FILE_CHUNK_SCRAMBLED, counting(20)), 8, true, true},
        {"run-length, overflowing", encode(FILE_CHUNK_RLE, run(20, 4)), 0, false, true},
        {"back reference before the output", chunk(FILE_CHUNK_RLE_BACK_REFERENCES, {0x00, 0xF9}), 0, false, true},
        {"back references overflowing",
         chunk(FILE_CHUNK_RLE_BACK_REFERENCES, {0x05, 0xFF, 0x01, 0xF9, 0xF9, 0xF9, 0xF9}), 0, false, true},
        {"unknown encoding", chunk(6, counting(4)), 0, false, false},
        {"short payload", Bytes({FILE_CHUNK_RLE, 9, 0, 0, 0, 0x80}), 0, false, false},
    };
    // Seven bytes long: the head, 0xFE and 0x77. Joined to the short payload it still leaves only
    // 1 + 7 = 8 of the 9 bytes claimed there, so that case stays short.
    const Bytes after = encode(FILE_CHUNK_RLE, run(3, 0x77));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        LogCapture log;
        Bytes file = join({c.m_Chunk, after});
        Bytes out(8 + 4, 0xEE);
        EXPECT_EQ(file_read_chunk_bytes(file.data(), file.size(), nullptr, out.data(), 8), c.m_Decoded);
        EXPECT_EQ(Bytes(out.begin() + 8, out.end()), Bytes(4, 0xEE));  // never past the buffer
        EXPECT_EQ(log.Contains("Warning: File trying to read into a too small buffer"), c.m_Warning);
        EXPECT_EQ(file_chunk_last_read_cut(), c.m_Cut);
    }
    // A cut chunk leaves the file at the next chunk.
    for (uint8_t encoding : {0, 1, 3, 4}) {
        const Bytes file = join({encode(encoding, counting(50)), after});
        size_t consumed = 0;
        uint8_t out[8];
        file_read_chunk_bytes(file.data(), file.size(), &consumed, out, sizeof(out));
        // The consumed count must cover the whole stored payload and not just the part that
        // fitted, or the rest would not begin at a chunk head.
        const Bytes rest(file.begin() + long(consumed), file.end());
        EXPECT_EQ(decode(rest, 8), run(3, 0x77)) << int(encoding);
    }
    // A buffer of size 0 holds nothing.
    const Bytes raw = encode(FILE_CHUNK_RAW, counting(3));
    EXPECT_EQ(file_read_chunk_bytes(raw.data(), raw.size(), nullptr, nullptr, 0), 0u);
}

namespace {

struct FileChunkFiles : ::testing::Test {
    TempDir m_Dir;
    void SetUp() override {
        filer_set_search_path(1, m_Dir.Path().c_str());
        file_checksum_clear();
    }
    // The current file may still point at a handle the test has closed, so it is dropped before
    // the file layer is destroyed.
    void TearDown() override {
        file_set_current_file(nullptr);
        filer_destroy();
    }
    // Appends the word low byte first, as the trailing checksum of the file.
    void WriteWord(const char* name, const Bytes& body, uint32_t word) {
        Bytes b = body;
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(word >> (8 * i)));
        ASSERT_TRUE(m_Dir.Write(name, b.data(), b.size()));
    }
    bool Verifies(const char* name) {
        FilerHandle* h = filer_open_read(name, 1, true);
        const bool ok = file_verify_checksum(h);
        // A passing check must leave the file rewound to its start, ready for reading; after a
        // failure the position is left open.
        EXPECT_EQ(filer_tell(h), ok ? 0 : filer_tell(h));
        filer_close(h);
        return ok;
    }
};

}  // namespace

TEST_F(FileChunkFiles, WrittenChunksAddUpToTheRunningChecksum) {
    FilerHandle* out = filer_open_write("park.sv6", 1, true);
    file_set_current_file(out);
    const Bytes data = join({counting(300), run(500, 2)});
    uint32_t expected_stored[6] = {};
    for (uint8_t encoding : {0, 1, 2, 3, 4, 5}) {
        file_set_current_encoding(encoding);
        expected_stored[encoding] = file_write_chunk(data.data(), uint32_t(data.size()));
        EXPECT_GT(expected_stored[encoding], 0u);
    }
    EXPECT_EQ(file_current_encoding(), FILE_CHUNK_SCRAMBLED_AT);
    // Taken before the trailing word goes out, since that word is not part of its own sum.
    const uint32_t sum = file_checksum();
    uint8_t tail[4];
    // The sum plus 2 is one of the two trailing words the verifier accepts.
    write_le32(tail, sum + 2);
    ASSERT_EQ(filer_write(out, 4, tail), 4);
    ASSERT_TRUE(filer_close(out));

    const std::string file = read_file(m_Dir.File("park.sv6"));
    uint32_t bytes_sum = 0;
    for (size_t i = 0; i + 4 < file.size(); ++i)
        bytes_sum += uint8_t(file[i]);
    EXPECT_EQ(bytes_sum, sum);
    EXPECT_TRUE(Verifies("park.sv6"));

    FilerHandle* in = filer_open_read("park.sv6", 1, true);
    Bytes back(data.size());
    // The encodings in the order written, with 1 in place of 2, because a write of 2 is stored as
    // 1. Each read starts where the one before it ended.
    for (uint8_t encoding : {0, 1, 1, 3, 4, 5}) {
        ASSERT_EQ(file_read_chunk(in, back.data(), uint32_t(back.size())), data.size());
        EXPECT_EQ(back, data);
        EXPECT_EQ(file_current_encoding(), encoding);
    }
    filer_close(in);
}

TEST_F(FileChunkFiles, SkippingMovesTheCurrentFile) {
    FilerHandle* out = filer_open_write("a.bin", 1, true);
    file_set_current_file(out);
    file_set_current_encoding(FILE_CHUNK_RLE);
    file_write_chunk(counting(40).data(), 40);
    file_set_current_encoding(FILE_CHUNK_RAW);
    file_write_chunk(run(3, 9).data(), 3);
    ASSERT_TRUE(filer_close(out));
    FilerHandle* in = filer_open_read("a.bin", 1, true);
    file_set_current_file(in);
    file_skip_chunk(in);
    // The last encoding set was raw, so run-length here can only come from the head of the skipped
    // chunk.
    EXPECT_EQ(file_current_encoding(), FILE_CHUNK_RLE);
    uint8_t back[3];
    EXPECT_EQ(file_read_chunk(in, back, sizeof(back)), 3u);
    EXPECT_EQ(Bytes(back, back + 3), run(3, 9));
    filer_close(in);
}

TEST_F(FileChunkFiles, AnUnknownEncodingWritesNothing) {
    FilerHandle* out = filer_open_write("a.bin", 1, true);
    file_set_current_file(out);
    file_set_current_encoding(6);
    LogCapture log;
    EXPECT_EQ(file_write_chunk("abc", 3), 0u);
    EXPECT_TRUE(log.Contains("Cannot write in requested format 6"));
    // A refused write must leave the running sum and the file position as they were, or the
    // trailing word would no longer match the bytes in the file.
    EXPECT_EQ(file_checksum(), 0u);
    EXPECT_EQ(filer_tell(out), 0);
    filer_close(out);
}

TEST_F(FileChunkFiles, TheTrailingWordMustBeTheSumOrTheSumPlusTwo) {
    const Bytes body = counting(3000000);  // more than one piece
    // At most 3,000,000 * 255 = 765,000,000, so the sum does not wrap in 32 bits.
    uint32_t sum = 0;
    for (uint8_t b : body)
        sum += b;
    WriteWord("sum.sv6", body, sum);
    WriteWord("sum2.sv6", body, sum + 2);
    WriteWord("sum1.sv6", body, sum + 1);
    Bytes changed = body;
    // Byte 12345 goes from 0xEE to 0xFE, which raises the sum by 16, so the stored word is neither
    // the new sum nor the new sum plus 2.
    changed[12345] ^= 0x10;
    WriteWord("changed.sv6", changed, sum);
    EXPECT_TRUE(Verifies("sum.sv6"));
    EXPECT_TRUE(Verifies("sum2.sv6"));
    EXPECT_FALSE(Verifies("sum1.sv6"));
    EXPECT_FALSE(Verifies("changed.sv6"));

    // With an empty body the sum is 0, so only the words 0 and 2 pass. The three-byte file below
    // cannot hold a word at all and must fail.
    WriteWord("zero.sv6", {}, 0);
    WriteWord("two.sv6", {}, 2);
    WriteWord("one.sv6", {}, 1);
    ASSERT_TRUE(m_Dir.Write("short.sv6", std::string(3, 0)));
    EXPECT_TRUE(Verifies("zero.sv6"));
    EXPECT_TRUE(Verifies("two.sv6"));
    EXPECT_FALSE(Verifies("one.sv6"));
    EXPECT_FALSE(Verifies("short.sv6"));
    EXPECT_FALSE(file_checksum_needs_adjust());
}

TEST_F(FileChunkFiles, StateIsSavedAndRestored) {
    FilerHandle* out = filer_open_write("a.bin", 1, true);
    file_set_current_file(out);
    file_set_current_encoding(FILE_CHUNK_ROTATED);
    file_checksum_add("ab", 2);
    const FileChunkState saved = file_chunk_state_save();
    // All three parts of the state are changed, so each check below fails unless the restore
    // brings that part back. The sum to come back is 97 + 98 = 195.
    file_set_current_file(nullptr);
    file_set_current_encoding(FILE_CHUNK_RAW);
    file_checksum_clear();
    file_chunk_state_restore(saved);
    EXPECT_EQ(file_current_file(), out);
    EXPECT_EQ(file_current_encoding(), FILE_CHUNK_ROTATED);
    EXPECT_EQ(file_checksum(), uint32_t('a' + 'b'));
    filer_close(out);
}

namespace {

// The run rule byte by byte: a repeat run is a byte and the equal bytes after it, up to
// 127; a literal run goes up to 127 bytes and ends before two equal bytes.
bool byte_rule_run(const Bytes& d, uint32_t position, uint32_t* run) {
    // `position` must not be past the end, or this subtraction wraps.
    const uint32_t remaining = uint32_t(d.size()) - position;
    // A last single byte is a literal of 1; at the very end the length is 0. This also keeps p[1]
    // below within the data.
    if (remaining <= 1) {
        *run = remaining;
        return false;
    }
    const uint8_t* p = d.data() + position;
    uint32_t length = p[0] == p[1] ? 2 : 1;
    if (length == 2) {
        while (length <= 126 && length < remaining && p[length] == p[0])
            ++length;
    } else {
        // The look-ahead needs two bytes still in the data, so a lone last byte joins the literal.
        // For 1, 2, 2 the length stays 1, as the bytes at 1 and 2 are equal.
        while (length < 127 && length < remaining && !(length + 1 < remaining && p[length] == p[length + 1]))
            ++length;
    }
    *run = length;
    return p[0] == p[1];
}

// The writer before it coded in one pass, byte by byte: the stored length worked out by a
// first pass, then the head and the code.
Bytes two_pass_rle_chunk(const Bytes& data) {
    Bytes code;
    for (uint32_t at = 0; at < data.size();) {
        uint32_t n = 0;
        if (byte_rule_run(data, at, &n)) {
            code.push_back(uint8_t(1 - int(n)));
            code.push_back(data[at]);
        } else {
            code.push_back(uint8_t(n - 1));
            code.insert(code.end(), data.begin() + at, data.begin() + at + n);
        }
        // The run is at least 1 long while data remains, so the loop ends. Empty data skips it and
        // leaves a bare head with length 0.
        at += n;
    }
    Bytes out = {FILE_CHUNK_RLE, 0, 0, 0, 0};
    write_le32(out.data() + 1, uint32_t(code.size()));
    out.insert(out.end(), code.begin(), code.end());
    return out;
}

// Runs of random kinds and lengths (1 to 300 equal bytes, 1 to 200 changing ones unless
// told otherwise), cut to `size`.
Bytes random_runs(uint32_t seed, size_t size, uint32_t longest_repeat = 300, uint32_t longest_literal = 200) {
    Bytes data;
    while (data.size() < size) {
        seed = seed * 1664525u + 1013904223u;
        const uint32_t r = seed >> 8;
        if (r % 3 == 0)
            data.insert(data.end(), 1 + r % longest_repeat, uint8_t(r >> 12));
        else
            for (uint32_t i = 0; i < 1 + r % longest_literal; ++i)
                data.push_back(uint8_t(i * 7 + (r >> 16)));
    }
    // The last run may overshoot the size, so this only ever shortens the data.
    data.resize(size);
    return data;
}

// Eight-byte records of one- to three-byte runs, as map elements code.
Bytes short_runs(size_t records) {
    Bytes data;
    for (size_t i = 0; i < records; ++i) {
        const uint8_t k = uint8_t(i * 13);
        // Where i % 5 is 0 the three middle bytes join the zeros before them: i = 5 gives k = 65
        // and the record 1, 0, 0, 0, 0, 0, 65, 66, with a run of five.
        const Bytes record = {uint8_t(k & 3), 0, 0, uint8_t(i % 5), uint8_t(i % 5), uint8_t(i % 5), k, uint8_t(k + 1)};
        data.insert(data.end(), record.begin(), record.end());
    }
    return data;
}

// Empty, one byte, 300,000 bytes, runs of 126 to 382, literal runs of 127 and 128, and a
// mix whose runs cross any cut of the calls.
std::vector<std::pair<const char*, Bytes>> rle_cases() {
    // The 1,100,000 zeros make 8661 runs of 127 and one of 53, which is 17,324 bytes of code for
    // that stretch.
    std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"one byte", {7}},
        {"300,000 bytes", join({counting(100000), run(100000, 9), counting(100000)})},
        {"literal 127", counting(127)},
        {"literal 128", counting(128)},
        {"mixed", join({counting(129), run(3, 1), counting(2), run(254, 4), counting(1), run(127, 0)})},
        // More runs of 127 than one hand-over of the coder holds.
        {"1,100,000 equal bytes", join({counting(3), run(1100000, 0), counting(3)})},
    };
    // Lengths around one, two and three times 127. With 128 the single 0xAB left over has no equal
    // neighbour, so it begins a literal of 4 with the three bytes that follow.
    for (size_t n : {126, 127, 128, 129, 253, 254, 255, 381, 382})
        cases.emplace_back("run", join({counting(5), run(n, 0xAB), counting(3)}));
    cases.emplace_back("short runs", short_runs(5000));
    for (uint32_t seed : {1u, 2u, 3u})
        cases.emplace_back("random runs", random_runs(seed, 20000 + seed * 17));
    // Many runs to a 64-byte stretch, some reaching across any such stretch.
    for (uint32_t seed : {4u, 5u})
        cases.emplace_back("short random runs", random_runs(seed, 20000 + seed * 13, 70, 70));
    cases.emplace_back("tiny random runs", random_runs(6u, 20011, 4, 3));
    // Runs ending in each of the last 20 bytes.
    for (size_t tail = 1; tail <= 20; ++tail)
        cases.emplace_back("tail", join({counting(70), run(tail, 3), counting(20 - tail)}));
    return cases;
}

}  // namespace

TEST(FileChunkCodec, OnePassCodeEqualsTheTwoPassWriter) {
    for (const auto& [what, data] : rle_cases()) {
        SCOPED_TRACE(std::string(what) + " of " + std::to_string(data.size()));
        const Bytes expected = two_pass_rle_chunk(data);
        EXPECT_EQ(encode(FILE_CHUNK_RLE, data), expected);
        EXPECT_EQ(file_rle_coded_length(data.data(), uint32_t(data.size())), expected.size() - FILE_CHUNK_HEAD_BYTES);
        // The same code however the calls cut it.
        for (uint32_t step : {1u, 7u, 126u, 4096u}) {
            Bytes code;
            FileRleEncoder encoder(data.data(), uint32_t(data.size()));
            // The limit is a running total and not a size for each call: a step of 7 passes 7, 14,
            // 21 and so on. Empty data must be done before the first call.
            for (uint32_t limit = step; !encoder.Done(); limit += step)
                ASSERT_TRUE(encoder.Encode(
                    limit,
                    [](void* c, const uint8_t* b, size_t n) {
                        // The code arrives through a plain function with a context pointer, here
                        // the vector, and may come in several parts, so it is appended. Returning
                        // true reports that the bytes were taken.
                        static_cast<Bytes*>(c)->insert(static_cast<Bytes*>(c)->end(), b, b + n);
                        return true;
                    },
                    &code));
            EXPECT_EQ(code, payload(expected)) << "step " << step;
            // Holds once the encoder is done, whatever the step was.
            EXPECT_EQ(encoder.CodedLength(), code.size());
        }
    }
}

TEST_F(FileChunkFiles, RunLengthChunksWrittenInOnePassOrInPiecesEqualTheTwoPassWriter) {
    const auto cases = rle_cases();
    // 0 stands for the whole chunk in one call; 1 and 1000 are the steps by which the writer's
    // limit grows.
    for (int pieces : {0, 1, 1000}) {
        SCOPED_TRACE(pieces);
        FilerHandle* out = filer_open_write("a.bin", 1, true);
        file_set_current_file(out);
        // The sum runs on across chunks and files, so it starts from 0 for each round.
        file_checksum_clear();
        Bytes expected;
        for (const auto& [what, data] : cases) {
            const Bytes chunk_bytes = two_pass_rle_chunk(data);
            expected.insert(expected.end(), chunk_bytes.begin(), chunk_bytes.end());
            file_set_current_encoding(FILE_CHUNK_RLE);
            const uint32_t length = uint32_t(data.size());
            uint32_t stored = 0;
            if (pieces == 0) {
                stored = file_write_chunk(data.data(), length);
            } else {
                // Begin takes the data, Continue is called with a growing limit until Done, and
                // End gives the stored length. The data has to stay alive through all of it, as
                // the cases do here.
                FileChunkWriter writer;
                ASSERT_TRUE(writer.Begin(data.data(), length));
                for (uint32_t limit = uint32_t(pieces); !writer.Done(); limit += uint32_t(pieces))
                    ASSERT_TRUE(writer.Continue(limit));
                stored = writer.End();
            }
            EXPECT_EQ(stored, chunk_bytes.size() - FILE_CHUNK_HEAD_BYTES) << what;
        }
        const uint32_t sum = file_checksum();
        // Closed before the file is read back by its path, so that the written bytes are in it.
        ASSERT_TRUE(filer_close(out));
        const std::string file = read_file(m_Dir.File("a.bin"));
        EXPECT_TRUE(Bytes(file.begin(), file.end()) == expected);
        uint32_t bytes_sum = 0;
        // The running sum covers the heads as well as the payloads, so it is compared with the sum
        // of the whole expected file.
        for (uint8_t b : expected)
            bytes_sum += b;
        EXPECT_EQ(sum, bytes_sum);
    }
}

// The run finder against the byte-by-byte rule it must keep: at every place of buffers of
// short and long runs, literals and ends in any position.
TEST(FileChunkCodec, RunsAreFoundAsTheByteRuleFindsThem) {
    for (int round = 0; round < 40; ++round) {
        // Sizes go from 3000 down to 2961, so the ends fall at different places relative to any
        // fixed block size.
        const Bytes data = random_runs(99u + uint32_t(round), 3000 - size_t(round));
        // Starts at each byte and not just where a run begins, so the finder is also tested from
        // inside runs, with all lengths of remaining data.
        for (uint32_t at = 0; at < data.size(); ++at) {
            uint32_t got = 0, want = 0;
            const bool repeat = file_rle_next_run(data.data(), uint32_t(data.size()), at, &got);
            // This call also fills `want`, so it has to come before the lengths are compared.
            ASSERT_EQ(repeat, byte_rule_run(data, at, &want)) << at;
            ASSERT_EQ(got, want) << "at " << at << " of " << data.size();
        }
    }
}
