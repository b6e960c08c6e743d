// The sound generator: its arithmetic against the library's, the table's refusals (file and
// line, nothing written), byte-stable runs that leave unchanged files alone, and encoded
// files that decode to what was synthesised.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "hud/HudSoundFiles.h"
#include "platform/host/WavReader.h"
#include "tests/support/AudioAnalysis.h"
#include "tests/support/TempDir.h"
#include "tools/soundgen/SoundEffects.h"
#include "tools/soundgen/SoundSynth.h"

namespace {

namespace aa = audio_analysis;

// Tests the sound generator from its number functions up to whole runs. Full runs go through
// soundgen_make_effects, which reads a table and fills a folder; the round-trip tests take the
// steps singly, from table text to rows, to samples, to encoded bytes, and back through a reader
// or decoder. The real table and the build's resource folder are only read here, and whatever a
// test writes goes into its own temporary folder.
const std::string TABLE = PW_SOUND_TABLE;
const std::string RESOURCES = PW_RESOURCE_DIR_DEFAULT;

// Splits the manifest into one name a line. A final newline adds no empty name: "a\nb\n" gives a
// and b. Without one, find returns npos and substr stops at the end of the text.
std::vector<std::string> manifest_names(const std::string& folder) {
    std::vector<std::string> names;
    const std::string text = read_file(folder + "/" + SOUNDGEN_MANIFEST);
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        names.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return names;
}

// Counts the direct entries of the folder, subfolders included, without descending into them.
size_t files_in(const std::string& folder) {
    size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++n;
    }
    return n;
}

// The pointer refers into the caller's vector, so it holds only while that vector is alive and
// unchanged. It is null when no row has the id.
const SoundEffectRow* row_of(const std::vector<SoundEffectRow>& rows, int id) {
    for (const SoundEffectRow& r : rows)
        if (r.m_Id == id)
            return &r;
    return nullptr;
}

TEST(SoundGen, ArithmeticFollowsTheLibrarysWithoutUsingIt) {
    for (double x = -2.0; x <= 2.0; x += 0.0137) {
        // synth_sin and synth_cos take their angle in turns, not radians, so 0.25 is a quarter
        // circle; the library needs the factor 2 * pi.
        EXPECT_NEAR(synth_sin(x), std::sin(2.0 * M_PI * x), 1e-6) << x;
        EXPECT_NEAR(synth_cos(x), std::cos(2.0 * M_PI * x), 1e-6) << x;
    }
    // Compares a ratio because the results run from about 4e-18 to 2e17, and one absolute
    // tolerance could not suit both ends.
    for (double x = -40.0; x <= 40.0; x += 0.37)
        EXPECT_NEAR(synth_exp(x) / std::exp(x), 1.0, 1e-12) << x;
    for (double x = 1e-12; x < 1e12; x *= 3.7)
        EXPECT_NEAR(synth_ln(x), std::log(x), 1e-11) << x;
    EXPECT_NEAR(synth_db(-6.0), std::pow(10.0, -0.3), 1e-12);
    EXPECT_NEAR(synth_tan_pi(0.2), std::tan(0.2 * M_PI), 1e-6);
    // Halves round away from zero; rounding to even would give -2. The floor below goes down,
    // where truncation would give 0.
    EXPECT_EQ(synth_round(-2.5), -3);
    EXPECT_EQ(synth_floor(-0.5), -1.0);
    // A loop of 1.5 s holds whole cycles of the snapped tone.
    const double hz = synth_whole_cycles_hz(441.3, 33075, 22050);
    // The unsnapped 441.3 Hz makes 661.95 cycles in 33075 samples, which would break the wave at
    // the wrap. A whole count, such as 662 cycles at about 441.33 Hz, closes it.
    EXPECT_NEAR(hz * 1.5, std::round(hz * 1.5), 1e-9);
}

TEST(SoundGen, TwoRunsGiveTheSameBytesAndLeaveUnchangedFilesAlone) {
    // The build's run wrote the resource folder; this is the second run.
    TempDir dir;
    std::string error;
    int written = 0;
    ASSERT_TRUE(soundgen_make_effects(TABLE, dir.Path(), error, &written)) << error;
    EXPECT_EQ(written, SOUNDGEN_EFFECT_COUNT + 1) << "every effect and the manifest";
    const std::vector<std::string> names = manifest_names(dir.Path());
    // The manifest does not list itself, which is why the file counts before and after this line
    // add one.
    ASSERT_EQ(names.size(), size_t(SOUNDGEN_EFFECT_COUNT));
    std::vector<std::filesystem::file_time_type> stamps;
    for (const std::string& name : names) {
        const std::string mine = read_file(dir.File(name));
        ASSERT_FALSE(mine.empty()) << name;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing the binary contents of both
        // files.
        EXPECT_TRUE(mine == read_file(RESOURCES + "/" + name)) << name << " differs from the build's";
        stamps.push_back(std::filesystem::last_write_time(dir.File(name)));
    }
    ASSERT_TRUE(soundgen_make_effects(TABLE, dir.Path(), error, &written)) << error;
    EXPECT_EQ(written, 0);
    // The count of 0 is the generator's own report; the unchanged time stamps confirm it from
    // outside.
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(std::filesystem::last_write_time(dir.File(names[i])), stamps[i]) << names[i];
    EXPECT_EQ(files_in(dir.Path()), names.size() + 1) << "no temporary left behind";
}

TEST(SoundGen, RefusesABadTableWithItsLineAndWritesNothing) {
    const std::string good = read_file(TABLE);
    ASSERT_FALSE(good.empty());
    struct Case {
        const char* m_What;
        std::string m_From, m_To;  // the first m_From replaced by m_To
        // The first match in the changed text decides the line expected, so the anchor must not
        // occur earlier in the table. It is empty when the error names no line.
        std::string m_Anchor;      // the text on the line named
        const char* m_Reason;
    };
    // Cases that add a row put it in front of this one. The repeated id needs a two-line anchor,
    // since its first line also matches the genuine row 13 higher up.
    const std::string lastRow = "62  portcullis1";
    // The complete row as the table spells it, spaces included, so that a case can strip the
    // layers and leave the heading alone.
    const std::string POP_ROW =
        "33  Balloonpop2  oneshot  0.08\n    | noise hp=400 d=0.035\n    | noise bp=1800 q=1 d=0.05 gain=-4\n"
        "    | sine hz=180>90 d=0.04 gain=-6";
    const Case cases[] = {
        {"unknown layer", "| sine hz=1800 d=0.025", "| hum hz=1800 d=0.025", "| hum hz=1800", "unknown layer 'hum'"},
        {"unknown setting", "| sine hz=1800 d=0.025", "| sine hz=1800 decay=0.025", "| sine hz=1800 decay",
         "unknown setting 'decay'"},
        {"setting of another layer", "| noise hp=400 d=0.035", "| noise hp=400 d=0.035 hz=3",
         "| noise hp=400 d=0.035 hz", "unknown setting 'hz' for layer 'noise'"},
        {"bad value", "| sine hz=1800 d=0.025", "| sine hz=high d=0.025", "| sine hz=high", "is not a number"},
        {"value out of range", "| sine hz=1800 d=0.025", "| sine hz=90000 d=0.025", "| sine hz=90000", "outside"},
        {"name not the table's", "13  BUY1  oneshot", "13  BUY2  oneshot", "13  BUY2", "named 'BUY1', not 'BUY2'"},
        {"unknown kind", "13  BUY1  oneshot", "13  BUY1  ding", "13  BUY1  ding", "unknown kind 'ding'"},
        {"click too long", "4   BCLICK2  click  0.06", "4   BCLICK2  click  0.5", "4   BCLICK2", "a click lasts"},
        {"loop too short", "21  kart4  loop  1.5", "21  kart4  loop  0.5", "21  kart4", "a loop lasts"},
        {"one-shot too long", "29  Thunder1  oneshot  4.0", "29  Thunder1  oneshot  4.5", "29  Thunder1",
         "a oneshot lasts"},
        {"id repeated", lastRow, "13  BUY1  oneshot  0.6\n    | sine hz=900\n" + lastRow,
         "13  BUY1  oneshot  0.6\n    | sine hz=900", "id 13 again"},
        {"id outside the table", lastRow, "66  BUY1  oneshot  0.6\n    | sine\n" + lastRow, "66  BUY1",
         "outside 0 to 65"},
        {"row without layers", POP_ROW, "33  Balloonpop2  oneshot  0.08", "33  Balloonpop2", "id 33 has no layers"},
        {"id missing", "13  BUY1  oneshot  0.6\n", "#\n", "", "no row for id 13 (BUY1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        std::string text = good;
        const size_t at = text.find(c.m_From);
        // If the table is edited and the text to replace disappears, the case stops here and does
        // not go on with an undamaged table.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.m_From.size(), c.m_To);
        TempDir dir;
        // The bad table lies in the output folder itself, so a count of one file afterwards means
        // that nothing was written.
        ASSERT_TRUE(dir.Write("bad.txt", text));
        std::string error;
        ASSERT_FALSE(soundgen_make_effects(dir.File("bad.txt"), dir.Path(), error)) << "accepted";
        EXPECT_EQ(files_in(dir.Path()), 1u) << "wrote beside the table";
        if (!c.m_Anchor.empty()) {
            // The line of the changed text.
            const size_t a = text.find(c.m_Anchor);
            const int line = int(std::count(text.begin(), text.begin() + long(a), '\n')) + 1;
            EXPECT_NE(error.find(dir.File("bad.txt") + ":" + std::to_string(line) + ":"), std::string::npos) << error;
        }
        EXPECT_NE(error.find(c.m_Reason), std::string::npos) << error;
    }
}

TEST(SoundGen, TheWavEffectReadsBackSampleForSample) {
    std::vector<SoundEffectRow> rows;
    std::string error;
    ASSERT_TRUE(soundgen_read_effects(read_file(TABLE), TABLE, rows, error)) << error;
    const SoundEffectRow* row = row_of(rows, HUD_WAV_SOUND);
    ASSERT_NE(row, nullptr);
    const SoundPcm pcm = soundgen_render_effect(*row);
    SoundFileOut file;
    ASSERT_TRUE(soundgen_encode_effect(*row, pcm, file, error)) << error;
    EXPECT_EQ(file.m_FileName, std::string(hud_sound_name(HUD_WAV_SOUND)) + ".wav");
    host::WavFormat format;
    ASSERT_EQ(
        host::wav_parse_memory(reinterpret_cast<const uint8_t*>(file.m_Bytes.data()), file.m_Bytes.size(), format),
        host::WavStatus::Ok);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.bitsPerSample, 16);
    EXPECT_EQ(format.sampleRate, SOUNDGEN_EFFECT_RATE);
    // Must hold before the memcmp, which reads dataBytes from both buffers; a 16-bit mono sample
    // takes two bytes.
    ASSERT_EQ(format.dataBytes, pcm.m_Samples.size() * 2);
    // Compares raw memory, so it relies on the host storing samples low byte first, as WAV does.
    EXPECT_EQ(std::memcmp(file.m_Bytes.data() + format.dataOffset, pcm.m_Samples.data(), format.dataBytes), 0);
}

TEST(SoundGen, DecodedOggFollowsTheSynthesisedSamples) {
    std::vector<SoundEffectRow> rows;
    std::string error;
    ASSERT_TRUE(soundgen_read_effects(read_file(TABLE), TABLE, rows, error)) << error;
    TempDir dir;
    for (const SoundEffectRow& row : rows) {
        if (row.m_Id == HUD_WAV_SOUND)
            continue;
        SCOPED_TRACE(row.m_Name);
        const SoundPcm pcm = soundgen_render_effect(row);
        // Measured before encoding, because lossy coding can shift the peaks; the decoded files
        // have their own check in the census.
        EXPECT_LE(aa::to_db(aa::peak(aa::clip_from_pcm16(pcm.m_Samples, pcm.m_Rate).m_Mono)), -1.0);
        SoundFileOut file;
        ASSERT_TRUE(soundgen_encode_effect(row, pcm, file, error)) << error;
        ASSERT_TRUE(dir.Write(file.m_FileName, file.m_Bytes));
        aa::Clip decoded;
        ASSERT_TRUE(aa::decode_file(dir.File(file.m_FileName), decoded, error)) << error;
        // The loop below pairs samples by index, so padding added or cut by the codec has to fail
        // here first.
        ASSERT_EQ(decoded.m_Mono.size(), pcm.m_Samples.size());
        double signal = 0.0, noise = 0.0;
        for (size_t i = 0; i < decoded.m_Mono.size(); ++i) {
            // Dividing by 32768 brings 16-bit samples to the decoder's -1 to 1 scale, so the
            // difference is pure coding error.
            const double x = pcm.m_Samples[i] / 32768.0;
            signal += x * x;
            noise += (x - decoded.m_Mono[i]) * (x - decoded.m_Mono[i]);
        }
        // The floor of 1e-20 avoids a division by zero when the decoded samples match exactly. The
        // 20 dB asked for below means noise power of at most a hundredth of the signal's; a shift
        // in time counts as noise too, and a silent effect gives minus infinity and fails.
        const double snr = 10.0 * std::log10(signal / std::max(noise, 1e-20));
        EXPECT_GE(snr, 20.0);
        std::printf("snr %2d %-26s %.1f dB\n", row.m_Id, row.m_Name.c_str(), snr);
    }
}

}  // namespace
