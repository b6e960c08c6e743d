// WAV and Ogg Vorbis decoders.
#include "platform/host/AudioDecoder.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/host/RegularFile.h"
#include "platform/host/WavReader.h"

namespace host {
namespace {

// Tracks its own byte offset into the sample data, so Seek just changes m_Offset and the next Read
// starts from there.
class WavDecoder final : public AudioDecoder {
public:
    AudioResult Open(const char* path) {
        WavStatus s = m_File.Open(path);
        // A file of an unsupported kind gives Format, one that cannot be opened gives
        // FileNotFound, and the remaining failures give FileBad.
        switch (s) {
        case WavStatus::Ok: break;
        case WavStatus::OpenFailed: return AudioResult::FileNotFound;
        case WavStatus::TooManyChannels:
        case WavStatus::NotPcm:
        case WavStatus::BadBitDepth:
        case WavStatus::BigEndian: return AudioResult::Format;
        default: return AudioResult::FileBad;
        }
        const WavFormat& f = m_File.Format();
        m_Channels = f.channels;
        m_Rate = f.sampleRate;
        // The integer division drops a partial last frame: 4002 data bytes with 4-byte frames give
        // 1000 frames.
        m_Length = f.dataBytes / static_cast<uint32_t>(f.frameBytes);
        m_Bytes.resize(SCRATCH_BYTES);
        return AudioResult::Ok;
    }

    int Read(float* out, int frames) override {
        const WavFormat& f = m_File.Format();
        int done = 0;
        while (done < frames) {
            size_t want = static_cast<size_t>(frames - done) * static_cast<size_t>(f.frameBytes);
            // A request larger than the scratch buffer is cut to whole frames. With 4-byte frames
            // one pass takes up to 2048 of them, and the loop fetches the rest.
            if (want > m_Bytes.size())
                want = m_Bytes.size() - m_Bytes.size() % static_cast<size_t>(f.frameBytes);
            size_t got = m_File.ReadData(m_Offset, m_Bytes.data(), want);
            // Bytes of an incomplete last frame are discarded, so m_Offset stays on a frame
            // boundary and a truncated file simply ends early.
            got -= got % static_cast<size_t>(f.frameBytes);
            if (got == 0)
                break;
            m_Offset += got;
            size_t samples = got / (f.bitsPerSample / 8);
            float* dst = out + static_cast<size_t>(done) * static_cast<size_t>(f.channels);
            if (f.bitsPerSample == 8) {
                // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1.0, 128 becomes
                // 0.0 and 255 becomes about 0.992.
                for (size_t i = 0; i < samples; ++i)
                    dst[i] = (static_cast<float>(m_Bytes[i]) - 128.0f) * (1.0f / 128.0f);
            } else {
                for (size_t i = 0; i < samples; ++i) {
                    // Low byte first; the cast to int16_t restores the sign. Bytes 00 and 80 hex
                    // form 8000 hex, which is -32768 and scales to -1.0.
                    auto v = static_cast<int16_t>(m_Bytes[2 * i] | (m_Bytes[2 * i + 1] << 8));
                    dst[i] = static_cast<float>(v) * (1.0f / 32768.0f);
                }
            }
            done += static_cast<int>(got / static_cast<size_t>(f.frameBytes));
        }
        return done;
    }

    bool Seek(int64_t frame) override {
        // The position just past the last frame is accepted, so a caller may seek to exactly
        // m_Length.
        if (frame < 0 || frame > m_Length)
            return false;
        m_Offset = static_cast<uint64_t>(frame) * static_cast<uint64_t>(m_File.Format().frameBytes);
        return true;
    }

private:
    static constexpr size_t SCRATCH_BYTES = 8192;
    WavFile m_File;
    std::vector<uint8_t> m_Bytes;
    uint64_t m_Offset = 0;
};

class OggDecoder final : public AudioDecoder {
public:
    // m_File holds nothing to clear until ov_open_callbacks has succeeded, which m_Open records.
    ~OggDecoder() override {
        if (m_Open)
            ov_clear(&m_File);
    }

    AudioResult Open(const char* path) {
        FILE* f = open_regular_file(path);
        if (f == nullptr)
            return AudioResult::FileNotFound;
        // On success the decoder owns the file and closes it in ov_clear.
        if (ov_open_callbacks(f, &m_File, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
            fclose(f);
            return AudioResult::FileBad;
        }
        // Set before the checks below, so that the destructor still closes a file they reject.
        m_Open = true;
        vorbis_info* info = ov_info(&m_File, -1);
        if (info == nullptr || info->rate <= 0 || info->rate > 768000)
            return AudioResult::FileBad;
        if (info->channels < 1 || info->channels > 2)
            return AudioResult::Format;
        m_Channels = info->channels;
        m_Rate = static_cast<int>(info->rate);
        m_Seekable = ov_seekable(&m_File) != 0;
        // A file that cannot seek keeps m_Length at -1, the value for an unknown length.
        if (m_Seekable) {
            ogg_int64_t total = ov_pcm_total(&m_File, -1);
            m_Length = total >= 0 ? total : -1;
        }
        return AudioResult::Ok;
    }

    int Read(float* out, int frames) override {
        int done = 0;
        int holes = 0;
        while (done < frames) {
            float** pcm = nullptr;
            int section = 0;
            // The library returns one array per channel and may give fewer frames than asked,
            // hence the loop. The arrays belong to the library, so they are interleaved into out
            // before the next call.
            long n = ov_read_float(&m_File, &pcm, frames - done, &section);
            if (n == 0)
                break;
            // Counted per Read call: 63 holes are skipped and the 64th falls through to the error
            // return, which bounds the retries on a badly damaged file.
            if (n == OV_HOLE && ++holes < 64)
                continue;  // a lost page; the decoder resynchronises
            if (n < 0)
                return done > 0 ? done : -1;
            vorbis_info* info = ov_info(&m_File, section);
            if (info == nullptr || info->channels != m_Channels)
                return done > 0 ? done : -1;  // a chained stream that changes layout
            float* dst = out + static_cast<size_t>(done) * static_cast<size_t>(m_Channels);
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < m_Channels; ++c)
                    dst[i * m_Channels + c] = pcm[c][i];
            done += static_cast<int>(n);
        }
        return done;
    }

    bool Seek(int64_t frame) override {
        if (frame < 0)
            return false;
        if (!m_Seekable)
            return frame == 0 && ov_raw_seek(&m_File, 0) == 0;
        return ov_pcm_seek(&m_File, frame) == 0;
    }

private:
    OggVorbis_File m_File;
    bool m_Open = false;
    bool m_Seekable = false;
};

// Open is not virtual, so the concrete type is needed here. The caller's pointer is filled on
// success alone; a failed decoder is destroyed on return.
template <typename Decoder>
AudioResult open_as(const char* path, std::unique_ptr<AudioDecoder>& out) {
    auto d = std::make_unique<Decoder>();
    AudioResult r = d->Open(path);
    if (r == AudioResult::Ok)
        out = std::move(d);
    return r;
}

}  // namespace

AudioResult audio_decoder_open(const char* path, std::unique_ptr<AudioDecoder>& out) {
    out.reset();
    if (path == nullptr || path[0] == '\0')
        return AudioResult::InvalidParam;
    FILE* f = open_regular_file(path);
    if (f == nullptr)
        return AudioResult::FileNotFound;
    // The probe handle is closed before the decoder opens the path again. A file shorter than four
    // bytes matches no kind and ends as FileBad.
    char magic[4] = {};
    size_t got = fread(magic, 1, sizeof magic, f);
    fclose(f);
    if (got == sizeof magic && memcmp(magic, "OggS", 4) == 0)
        return open_as<OggDecoder>(path, out);
    // RIFX and FORM also go to the WAV reader, so that its status decides between Format and
    // FileBad.
    if (got == sizeof magic &&
        (memcmp(magic, "RIFF", 4) == 0 || memcmp(magic, "RIFX", 4) == 0 || memcmp(magic, "FORM", 4) == 0))
        return open_as<WavDecoder>(path, out);
    return AudioResult::FileBad;
}

}  // namespace host
