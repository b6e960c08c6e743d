/*
 * The tests check which WAV files the reader accepts, the exact status for each refusal, and how
 * reads are bounded by the data chunk. A table of generated files goes through both entry points,
 * wav_parse_memory and WavFile::Open, which must agree. Damaged files are made by cutting or
 * patching good ones, so each differs from a valid file in one respect. The last test reads
 * samples at, near and past the end of the data.
 */
#include "platform/host/WavReader.h"

#include <gtest/gtest.h>

#include "tests/support/SoundFixtures.h"
#include "tests/support/TempDir.h"

using host::WavFile;
using host::WavFormat;
using host::WavStatus;

namespace {

// A length beyond the end returns the whole string.
std::string cut(const std::string& s, size_t keep) { return s.substr(0, keep < s.size() ? keep : s.size()); }

// Works on its own copy and writes the two low bytes of the little-endian size; the upper two stay
// as they were. The string must hold at least 18 bytes.
std::string with_fmt_size(std::string s, uint32_t size) {
    // "RIFF" size "WAVE" "fmt " size: the fmt size field sits at offset 16.
    s[16] = static_cast<char>(size & 0xFF);
    s[17] = static_cast<char>((size >> 8) & 0xFF);
    return s;
}

}  // namespace

TEST(AudioWavReader, AcceptsAndRefusesByFormat) {
    fixtures::WavLayout extensible;
    extensible.extensible = true;
    extensible.channels = 2;
    // Copied after the extensible flag and channel count are set, so only the format tag and bit
    // depth differ from the PCM layout.
    fixtures::WavLayout extensibleFloat = extensible;
    extensibleFloat.formatTag = 3;
    extensibleFloat.bits = 32;
    const std::string stereo = fixtures::wav_16bit_stereo(441);
    // Everything up to the data chunk: fmt and LIST but no data.
    const std::string noData = cut(stereo, stereo.size() - 441 * 4 - 8);
    fixtures::WavLayout oddTail;
    // 100 mono 16-bit frames give 200 bytes. The table appends one more byte, which must not be
    // counted as half a sample.
    oddTail.dataSize = fixtures::WavLayout::DataSize::Streaming;
    oddTail.frames = 100;

    // dataBytes is what the reader should report after limiting the size to the file and to whole
    // frames. A stereo file with 401 sample bytes left gives 400, as a frame takes 4; a claimed
    // size of 5000 with 600 bytes present gives 600. The zeros in refused rows are not compared.
    struct Case {
        const char* name;
        std::string bytes;
        WavStatus status;
        int channels;
        int bits;
        uint32_t dataBytes;
    } cases[] = {
        {"8-bit mono", fixtures::wav_8bit_mono(441), WavStatus::Ok, 1, 8, 441},
        {"16-bit stereo", stereo, WavStatus::Ok, 2, 16, 441 * 4},
        {"extensible PCM", fixtures::make_wav(extensible), WavStatus::Ok, 2, 16, 441 * 4},
        {"streaming size runs to the end", fixtures::wav_data_size_past_file(300), WavStatus::Ok, 1, 16, 600},
        {"streaming size, odd tail byte", fixtures::make_wav(oddTail) + "x", WavStatus::Ok, 1, 16, 200},
        {"data size past the end", fixtures::wav_data_size_past_file(300, 5000), WavStatus::Ok, 1, 16, 600},
        {"cut inside the samples", cut(stereo, stereo.size() - 441 * 4 + 401), WavStatus::Ok, 2, 16, 400},
        {"24-bit", fixtures::wav_24bit(), WavStatus::BadBitDepth, 0, 0, 0},
        {"3 channels", fixtures::wav_3_channels(), WavStatus::TooManyChannels, 0, 0, 0},
        {"RIFX", fixtures::wav_rifx(), WavStatus::BigEndian, 0, 0, 0},
        {"AIFF",
         std::string("FORM\0\0\0\x20"
                     "AIFF",
                     12) +
             std::string(32, '\0'),
         WavStatus::BigEndian, 0, 0, 0},
        {"float", fixtures::wav_float(), WavStatus::NotPcm, 0, 0, 0},
        {"extensible float", fixtures::make_wav(extensibleFloat), WavStatus::NotPcm, 0, 0, 0},
        {"cut inside the data header", fixtures::wav_truncated_data(), WavStatus::Truncated, 0, 0, 0},
        {"cut right after the data header", cut(stereo, stereo.size() - 441 * 4), WavStatus::Truncated, 0, 0, 0},
        {"cut inside fmt", cut(stereo, 30), WavStatus::Truncated, 0, 0, 0},
        {"cut after RIFF", cut(stereo, 8), WavStatus::Truncated, 0, 0, 0},
        {"fmt too short", with_fmt_size(stereo, 8), WavStatus::NoFormat, 0, 0, 0},
        {"no data chunk", noData, WavStatus::NoData, 0, 0, 0},
        {"not RIFF", std::string("hello, this is text"), WavStatus::NotWave, 0, 0, 0},
        {"empty", std::string(), WavStatus::NotWave, 0, 0, 0},
    };

    TempDir dir;
    for (const Case& c : cases) {
        WavFormat f;
        // The memory parser runs on the same bytes as the file reader below, so a difference
        // between the two shows up under the case's name.
        EXPECT_EQ(host::wav_parse_memory(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), f), c.status)
            << c.name;
        ASSERT_TRUE(dir.Write("case.wav", c.bytes));
        WavFile file;
        EXPECT_EQ(file.Open(dir.File("case.wav").c_str()), c.status) << c.name;
        // A refused file must not stay open.
        EXPECT_EQ(file.IsOpen(), c.status == WavStatus::Ok) << c.name;
        if (c.status == WavStatus::Ok) {
            EXPECT_EQ(file.Format().channels, c.channels) << c.name;
            EXPECT_EQ(file.Format().bitsPerSample, c.bits) << c.name;
            EXPECT_EQ(file.Format().dataBytes, c.dataBytes) << c.name;
            // The sample range must lie inside the file, or later reads would run past its end.
            EXPECT_LE(file.Format().dataOffset + file.Format().dataBytes, c.bytes.size()) << c.name;
        }
    }
    WavFile missing;
    EXPECT_EQ(missing.Open(dir.File("missing.wav").c_str()), WavStatus::OpenFailed);
    // A folder must be refused as well, though its path exists.
    EXPECT_EQ(missing.Open(dir.Path().c_str()), WavStatus::OpenFailed);  // a folder
}

TEST(AudioWavReader, ReadsDataWithinTheChunk) {
    TempDir dir;
    ASSERT_TRUE(dir.Write("a.wav", fixtures::wav_8bit_mono(100, 22050, 0.5)));
    WavFile file;
    ASSERT_EQ(file.Open(dir.File("a.wav").c_str()), WavStatus::Ok);
    uint8_t buf[256];
    // The buffer has room for 256 bytes, but the chunk holds 100 one-byte frames, and the count
    // returned is limited to those.
    EXPECT_EQ(file.ReadData(0, buf, sizeof buf), 100u);
    // 8-bit WAV samples are unsigned with silence at 128, so half of full scale adds 64 and gives
    // 192.
    EXPECT_EQ(buf[0], 128 + 64);  // 0.5 of full scale above the 8-bit midpoint
    // From offset 90 only 100 - 90 = 10 bytes remain.
    EXPECT_EQ(file.ReadData(90, buf, sizeof buf), 10u);
    EXPECT_EQ(file.ReadData(100, buf, sizeof buf), 0u);
    // An offset far past the end must give 0 and not wrap round in the arithmetic for what
    // remains.
    EXPECT_EQ(file.ReadData(1u << 31, buf, sizeof buf), 0u);
}
