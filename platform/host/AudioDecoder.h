#pragma once
// Sound file decoders: WAV (our RIFF reader) and Ogg Vorbis (libvorbisfile), to float.
//
// The file kind comes from its first bytes, not its name. Only mono and stereo files
// are accepted.

#include <cstdint>
#include <memory>

#include "platform/host/AudioKitTypes.h"

namespace host {

class AudioDecoder {
public:
    virtual ~AudioDecoder() = default;
    int Channels() const { return m_Channels; }
    int Rate() const { return m_Rate; }
    // Length in frames; -1 when the file does not say.
    int64_t LengthFrames() const { return m_Length; }
    // Reads up to `frames` interleaved frames into `out` (capacity frames * Channels()).
    // Returns the frames read, 0 at the end, -1 on a decode error.
    virtual int Read(float* out, int frames) = 0;
    // Moves to `frame` (0 = start); false when the file cannot seek there.
    virtual bool Seek(int64_t frame) = 0;

protected:
    int m_Channels = 0;
    int m_Rate = 0;
    int64_t m_Length = -1;
};

// Opens `path` for decoding. FileNotFound when it cannot be opened, FileBad when it is
// neither WAV nor Ogg Vorbis or its header is damaged, Format when the kit refuses the
// format (channels, bit depth, compression).
AudioResult audio_decoder_open(const char* path, std::unique_ptr<AudioDecoder>& out);

}  // namespace host
