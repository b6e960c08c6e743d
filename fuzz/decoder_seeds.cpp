// Writes the seed corpora of the image and sound decoder fuzz targets into the folder given
// as the first argument, with the test fixture builders: PNG files of every colour type,
// Ogg Vorbis and WAV files, all small so that the fuzzers stay fast.
#include <png.h>

#include <cstdio>
#include <string>

#include "fuzz/seed_writer.h"
#include "tests/support/ImageFixtures.h"
#include "tests/support/SoundFixtures.h"

namespace {

// Builds small PNG, WAV and Ogg Vorbis files with the fixture builders and hands them to
// seed_write, with one subfolder for each fuzz target. main runs the three writers in turn; each
// returns false if one of its writes failed, and that decides the exit status. Spaces in a
// fixture's name become underscores before it serves as a file name.
std::string file_name(std::string text) {
    for (char& c : text)
        if (c == ' ')
            c = '_';
    return text;
}

bool write_png_seeds(const std::string& dir) {
    struct Kind {
        int type;
        int depth;
        bool interlaced;
        bool keyed;
    };
    // The alpha colour types are never keyed, as PNG allows no tRNS chunk with them, and depths
    // stay within the format: below 8 only for grey and palette, 16 not for palette. Eleven rows
    // at two sizes make 22 writes.
    const Kind kinds[] = {
        {PNG_COLOR_TYPE_GRAY, 1, false, false},       {PNG_COLOR_TYPE_GRAY, 4, true, true},
        {PNG_COLOR_TYPE_GRAY, 16, false, true},       {PNG_COLOR_TYPE_RGB, 8, false, true},
        {PNG_COLOR_TYPE_RGB, 16, true, false},        {PNG_COLOR_TYPE_PALETTE, 2, false, true},
        {PNG_COLOR_TYPE_PALETTE, 8, true, false},     {PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
        {PNG_COLOR_TYPE_GRAY_ALPHA, 16, true, false}, {PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false},
        {PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
    };
    bool ok = true;
    for (const Kind& k : kinds) {
        PngFixture f;
        f.m_ColorType = k.type;
        f.m_BitDepth = k.depth;
        f.m_Interlaced = k.interlaced;
        f.m_Transparency = k.keyed;
        // Odd sides for the general decoder; the texture path takes only 64 and up.
        f.m_Width = 7;
        // Without interlacing, a row of 7 pixels at depth 1 fills 7 bits of its single byte, so
        // the row ends inside a byte.
        f.m_Height = 5;
        // The right side of &= is evaluated even when ok is already false, so one failed write
        // does not stop the rest.
        ok &= seed_write(dir + "/" + file_name(png_fixture_name(f)) + ".png", png_fixture_encode(f));
        f.m_Width = 64;
        f.m_Height = 64;
        ok &= seed_write(dir + "/" + file_name(png_fixture_name(f)) + ".png", png_fixture_encode(f));
    }
    return ok;
}

bool write_wav_seeds(const std::string& dir) {
    using namespace fixtures;
    WavLayout extensible;
    extensible.extensible = true;
    extensible.channels = 2;
    extensible.frames = 16;
    WavLayout streaming;
    streaming.frames = 16;
    // Apart from the frame count, this layout keeps WavLayout's defaults and changes only how the
    // data size is given.
    streaming.dataSize = WavLayout::DataSize::Streaming;
    bool ok = seed_write(dir + "/8bit_mono.wav", wav_8bit_mono(16));
    ok &= seed_write(dir + "/16bit_stereo.wav", wav_16bit_stereo(16));
    ok &= seed_write(dir + "/24bit.wav", wav_24bit(16));
    ok &= seed_write(dir + "/3_channels.wav", wav_3_channels(16));
    ok &= seed_write(dir + "/rifx.wav", wav_rifx(16));
    ok &= seed_write(dir + "/float.wav", wav_float(16));
    ok &= seed_write(dir + "/truncated_data.wav", wav_truncated_data(16));
    ok &= seed_write(dir + "/past_file.wav", wav_data_size_past_file(16, 100));
    ok &= seed_write(dir + "/extensible.wav", make_wav(extensible));
    ok &= seed_write(dir + "/streaming.wav", make_wav(streaming));
    return ok;
}

bool write_audio_decoder_seeds(const std::string& dir) {
    using namespace fixtures;
    bool ok = seed_write(dir + "/mono_8k.ogg", make_ogg_sine(1, 8000, 0.05));
    ok &= seed_write(dir + "/stereo_22k.ogg", make_ogg_sine(2, 22050, 0.05));
    // These two names also occur in write_wav_seeds, but main passes a different folder, so
    // neither file replaces the other.
    ok &= seed_write(dir + "/8bit_mono.wav", wav_8bit_mono(64));
    ok &= seed_write(dir + "/16bit_stereo.wav", wav_16bit_stereo(64));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::string dir = argv[1];
    bool ok = write_png_seeds(dir + "/fuzz_png_decode");
    ok &= write_wav_seeds(dir + "/fuzz_wav_reader");
    ok &= write_audio_decoder_seeds(dir + "/fuzz_audio_decoder");
    return ok ? 0 : 1;
}
