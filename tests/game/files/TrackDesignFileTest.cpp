/*
 * Checks the packing, checksum, loading and conversion of track design files. Loading and writing
 * work on one global buffer, g_TrackDesign, which the fixture clears before each test. The helpers
 * build files by hand in the order the loader undoes: the design bytes are run-length encoded,
 * then a checksum of the encoded bytes, less one of the accepted offsets, is added at the end.
 * This lets a test feed the loader files that the game's own writer would not make.
 */
#include "game/files/track_design_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/core/le_fields.h"
#include "game/files/filer.h"
#include "game/rides/ride_type_tables.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// The output starts at twice the input plus 8 bytes as working room and is then cut to the length
// the encoder returns. For {1, 2, 2} that is 14 bytes cut to 4.
std::vector<uint8_t> encode(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out(2 * data.size() + 8);
    out.resize(track_design_rle_encode(data.data(), data.size(), out.data(), out.size()));
    return out;
}

// A file of the given code with a checksum taken off by `offset`.
std::vector<uint8_t> with_checksum(std::vector<uint8_t> code, uint32_t offset) {
    // The sum covers the code alone, so it is taken before the four bytes are added. The
    // subtraction is unsigned and may wrap.
    const uint32_t sum = track_design_checksum(code.data(), code.size()) - offset;
    code.resize(code.size() + 4);
    write_le32(code.data() + code.size() - 4, sum);
    return code;
}

// The bytes an old version stores, in file order, for a track ride whose pieces are
// (type 0, flags 0) twice.
std::vector<uint8_t> old_stream(uint8_t version_byte, uint8_t ride_type) {
    // The version is held above the low two bits of its byte: 0 is version 0, 5 is version 1 with
    // 1 in the low bits, and 8 is version 2. An old file goes from byte 31 straight to byte 72, so
    // offsets into the tail are design offsets less 72.
    std::vector<uint8_t> s(32, 0);
    s[TD_RIDE_TYPE] = ride_type;
    s[TD_VERSION_AND_SCHEME] = version_byte;
    std::vector<uint8_t> tail(24, 0);
    tail[0] = 7;  // byte 72: the one track main colour of version 0
    tail[TD_OPERATION_OPTION - 72] = 200;
    s.insert(s.end(), tail.begin(), tail.end());
    if (version_byte >= 4) {
        // Version 1 and later store these 140 bytes, 96 to 235 of the design; a version 0 file
        // goes straight on to the pieces.
        std::vector<uint8_t> block(140, 0);
        block[0] = 9;  // byte 96: track main colours
        s.insert(s.end(), block.begin(), block.end());
    }
    std::vector<uint8_t> elements(TRACK_DESIGN_ELEMENT_BYTES, 0);
    elements[4] = TRACK_DESIGN_LIST_END;
    elements[5] = 0x33;  // old files hold anything after the list
    s.insert(s.end(), elements.begin(), elements.end());
    return s;
}

struct TrackDesignFileFixture : ::testing::Test {
    TempDir m_Dir;
    void SetUp() override {
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Dir.Path().c_str());
        // The buffer is global and would otherwise keep the design of the test before.
        std::memset(g_TrackDesign, 0, TRACK_DESIGN_BYTES);
    }
    void TearDown() override { filer_destroy(); }
    // Gives the result back instead of asserting, so that a failed write can end the test itself.
    bool Put(const std::string& name, const std::vector<uint8_t>& bytes) {
        return m_Dir.Write(name, bytes.data(), bytes.size());
    }
};

}  // namespace

// A control byte of 0x80 or more repeats the next byte 257 minus control times: 0x84 is 125
// copies, 0x93 is 110 and 0xFF is 2. So the zeros come out as 197 * 125 + 110 = 24735 bytes, the
// whole design. A smaller control byte is followed by that many plain bytes plus one.
TEST(TrackDesignRle, EncodesTheReferenceVectors) {
    const std::vector<uint8_t> zeros = encode(std::vector<uint8_t>(TRACK_DESIGN_BYTES, 0));
    ASSERT_EQ(zeros.size(), 198u * 2);
    for (size_t i = 0; i < 197; ++i)
        ASSERT_EQ(zeros[2 * i], 0x84) << i;
    EXPECT_EQ(zeros[394], 0x93);
    EXPECT_EQ(zeros[395], 0x00);

    EXPECT_EQ(encode({1, 2, 2}), (std::vector<uint8_t>{0x00, 1, 0xFF, 2}));

    std::vector<uint8_t> distinct(126);
    for (size_t i = 0; i < distinct.size(); ++i)
        distinct[i] = uint8_t(i);
    // A plain block holds at most 125 bytes, so 125 distinct bytes take 126. One more starts a
    // second block: control 0 at index 126 and the byte 125 after it.
    std::vector<uint8_t> first(distinct.begin(), distinct.begin() + 125);
    const std::vector<uint8_t> one = encode(first);
    ASSERT_EQ(one.size(), 126u);
    EXPECT_EQ(one[0], 124);
    const std::vector<uint8_t> two = encode(distinct);
    ASSERT_EQ(two.size(), 128u);
    EXPECT_EQ(two[0], 124);
    EXPECT_EQ(two[126], 0);
    EXPECT_EQ(two[127], 125);
}

// The writer picks the second offset for a design with the booster flag and the first for one
// without, while the loader takes any of the four. An offset of 1 matches none of them and the
// load returns 0.
TEST_F(TrackDesignFileFixture, WritesWithOneOffsetAndAcceptsAllFour) {
    g_TrackDesign[TD_VERSION_AND_SCHEME] = 8;
    g_TrackDesign[TRACK_DESIGN_ELEMENTS] = TRACK_DESIGN_LIST_END;
    for (uint32_t flags : {0u, uint32_t(TD_DESIGN_FLAG_BOOSTER)}) {
        write_le32(g_TrackDesign + TD_DESIGN_FLAGS, flags);
        std::vector<uint8_t> file(2 * TRACK_DESIGN_BYTES + 4);
        file.resize(track_design_encode_file(file.data(), file.size()));
        const uint32_t sum = track_design_checksum(file.data(), file.size() - 4);
        const uint32_t offset = flags ? TRACK_DESIGN_CHECKSUM_O2 : TRACK_DESIGN_CHECKSUM_O1;
        EXPECT_EQ(read_le32(file.data() + file.size() - 4), sum - offset);
    }
    const std::vector<uint8_t> code = encode(std::vector<uint8_t>(g_TrackDesign, g_TrackDesign + TRACK_DESIGN_BYTES));
    for (uint32_t o :
         {TRACK_DESIGN_CHECKSUM_O1, TRACK_DESIGN_CHECKSUM_O2, TRACK_DESIGN_CHECKSUM_O3, TRACK_DESIGN_CHECKSUM_O4}) {
        ASSERT_TRUE(Put("a.td6", with_checksum(code, o)));
        EXPECT_EQ(track_design_load(FILER_PATH_DOCUMENTS, "a.td6"), 1) << o;
    }
    ASSERT_TRUE(Put("a.td6", with_checksum(code, 1)));
    EXPECT_EQ(track_design_load(FILER_PATH_DOCUMENTS, "a.td6"), 0);
    EXPECT_STREQ(g_TrackDesignName, "a");
}

TEST_F(TrackDesignFileFixture, RoundTripsThroughItsFile) {
    // Neighbouring bytes of this pattern differ by 1 or 2, so the data goes mostly through plain
    // blocks, unlike the zeros above.
    for (size_t i = 0; i < TRACK_DESIGN_BYTES; ++i)
        g_TrackDesign[i] = uint8_t(i * 7 / 5);
    // These three must be values that loading leaves alone: a ride type with properties, version 2
    // (9 is 2 * 4 + 1), which needs no conversion, and an option of 0, which can't be above the
    // maximum.
    g_TrackDesign[TD_RIDE_TYPE] = 72;
    g_TrackDesign[TD_VERSION_AND_SCHEME] = 9;
    g_TrackDesign[TD_OPERATION_OPTION] = 0;
    const std::vector<uint8_t> before(g_TrackDesign, g_TrackDesign + TRACK_DESIGN_BYTES);
    ASSERT_EQ(track_design_write_file(FILER_PATH_DOCUMENTS, "b.td6"), 1);
    // Cleared so that the comparison can pass only on bytes read from the file.
    std::memset(g_TrackDesign, 0, TRACK_DESIGN_BYTES);
    ASSERT_EQ(track_design_load(FILER_PATH_DOCUMENTS, "b.td6"), 1);
    EXPECT_EQ(std::vector<uint8_t>(g_TrackDesign, g_TrackDesign + TRACK_DESIGN_BYTES), before);
}

TEST_F(TrackDesignFileFixture, ConvertsVersionsZeroAndOne) {
    struct Case {
        uint8_t m_VersionByte;
        uint8_t m_Colour96;
    };
    for (const Case c : {Case{0, 0}, Case{5, 9}}) {
        // Filled with 0xAA so that a byte the conversion forgets to set shows up.
        std::memset(g_TrackDesign, 0xAA, TRACK_DESIGN_BYTES);
        ASSERT_TRUE(Put("old.td6", with_checksum(encode(old_stream(c.m_VersionByte, 72)), TRACK_DESIGN_CHECKSUM_O3)));
        LogCapture log;
        ASSERT_EQ(track_design_load(FILER_PATH_DOCUMENTS, "old.td6"), 1) << int(c.m_VersionByte);
        EXPECT_TRUE(log.Contains("Need to convert old track data"));
        EXPECT_EQ(g_TrackDesign[TD_V0_TRACK_MAIN], 7);
        // Version 0 stores nothing at byte 96, so it becomes 0, while the 9 of the version 1 file
        // is kept.
        EXPECT_EQ(g_TrackDesign[TD_TRACK_MAIN_COLOURS], c.m_Colour96);
        // Old versions store no bytes 32 to 71: none of the design held before stays.
        for (size_t i = 32; i < 72; ++i)
            ASSERT_EQ(g_TrackDesign[i], 0) << i;
        EXPECT_EQ(g_TrackDesign[TRACK_DESIGN_ELEMENTS + 3], 0);  // the pieces stay
        // The two pieces take four bytes. From the end mark on everything becomes 0xFF, which
        // wipes the 0x33 and leaves the entrance and scenery lists empty, since 0xFF also ends
        // those.
        for (size_t i = TRACK_DESIGN_ELEMENTS + 4; i < TRACK_DESIGN_BYTES; ++i)
            ASSERT_EQ(g_TrackDesign[i], 0xFF) << i;
        TrackDesignLists lists;
        ASSERT_TRUE(track_design_find_lists(&lists));
        EXPECT_EQ(lists.m_Entrances, TRACK_DESIGN_ELEMENTS + 5);
        EXPECT_EQ(lists.m_SceneryEnd, lists.m_Scenery);
    }
}

TEST_F(TrackDesignFileFixture, RefusesBadFilesAndLowersTheOption) {
    const RideTypePropertiesEntry* p = ride_type_properties(72);
    ASSERT_NE(p, nullptr);
    std::vector<uint8_t> buffer(TRACK_DESIGN_BYTES, 0);
    buffer[TD_RIDE_TYPE] = 72;
    buffer[TD_VERSION_AND_SCHEME] = 8;
    // Above the ride type's maximum, so loading lowers it and still succeeds.
    buffer[TD_OPERATION_OPTION] = 250;
    buffer[TRACK_DESIGN_ELEMENTS] = TRACK_DESIGN_LIST_END;
    ASSERT_TRUE(Put("ok.td6", with_checksum(encode(buffer), TRACK_DESIGN_CHECKSUM_O1)));
    ASSERT_EQ(track_design_load(FILER_PATH_DOCUMENTS, "ok.td6"), 1);
    EXPECT_EQ(g_TrackDesign[TD_OPERATION_OPTION], p->m_OperationOptionMax);

    // 12 is version 3, which is refused although the checksum is right.
    buffer[TD_VERSION_AND_SCHEME] = 12;
    ASSERT_TRUE(Put("v12.td6", with_checksum(encode(buffer), TRACK_DESIGN_CHECKSUM_O1)));
    EXPECT_EQ(track_design_load(FILER_PATH_DOCUMENTS, "v12.td6"), 0);

    buffer[TD_VERSION_AND_SCHEME] = 8;
    std::vector<uint8_t> code = encode(buffer);
    // Half of the code with a checksum made for that half: the file passes the checksum, and the
    // decoder is what finds it too short.
    code.resize(code.size() / 2);
    ASSERT_TRUE(Put("short.td6", with_checksum(code, TRACK_DESIGN_CHECKSUM_O1)));
    LogCapture log;
    EXPECT_EQ(track_design_load(FILER_PATH_DOCUMENTS, "short.td6"), 0);
    EXPECT_TRUE(log.Contains("ends before the design"));

    // Four bytes hold a checksum and no code.
    ASSERT_TRUE(Put("tiny.td6", std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(track_design_load(FILER_PATH_DOCUMENTS, "tiny.td6"), 0);
    EXPECT_EQ(track_design_load(FILER_PATH_DOCUMENTS, "missing.td6"), 0);
}
