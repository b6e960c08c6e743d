#pragma once
// The sound files the build writes: 16-bit PCM as Ogg Vorbis (libvorbisenc) or as a RIFF
// WAVE file, and the write that leaves an unchanged file alone. The same samples, serial
// and title give the same bytes.
#include <cstdint>
#include <string>
#include <vector>

// 16-bit interleaved samples at a rate.
struct SoundPcm {
    int m_Rate = 22050;
    int m_Channels = 1;
    std::vector<int16_t> m_Samples;

    int Frames() const { return m_Channels > 0 ? int(m_Samples.size() / size_t(m_Channels)) : 0; }
};

// The stream serial of a file: a hash of its name, so each file keeps its own and a rebuild
// keeps it too.
uint32_t soundgen_serial(const std::string& name);

// Ogg Vorbis (variable bit rate at `quality`, -0.1 to 1.0) with one comment, TITLE=`title`.
// False with the reason in `error` when the encoder refuses the format.
bool soundgen_encode_ogg(const SoundPcm& pcm, uint32_t serial, const std::string& title, float quality,
                         std::string& out, std::string& error);
// A RIFF WAVE file: "fmt " PCM 16 bits, then "data".
std::string soundgen_encode_wav(const SoundPcm& pcm);

// Writes under a temporary name in the same folder and renames it over `path`; a file that
// already holds these bytes is left alone (time stamp and all). `changed` (may be null)
// says whether it was written. False with the reason in `error`.
bool soundgen_write_if_changed(const std::string& path, const std::string& bytes, bool* changed, std::string& error);
