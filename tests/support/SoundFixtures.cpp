/*
 * Builds WAV and Ogg Vorbis files in memory as byte strings, and measures the level of interleaved
 * stereo samples. make_wav writes the samples first, then the format chunk, and wraps both once
 * their sizes are known. The wav_ helpers each change a few fields of a default WavLayout and pass
 * it on. make_ogg_sine runs the libvorbis encoder and collects its pages.
 */
#include "tests/support/SoundFixtures.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace fixtures {
namespace {

constexpr double PI = 3.14159265358979323846;

// 0x1234 becomes 12 34 when be is set and 34 12 otherwise.
void put16(std::string& s, uint16_t v, bool be) {
    if (be) {
        s += static_cast<char>(v >> 8);
        s += static_cast<char>(v & 0xFF);
    } else {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>(v >> 8);
    }
}

// The halves are ordered here and the bytes within them by put16, so 0x11223344 gives 11 22 33 44
// or 44 33 22 11.
void put32(std::string& s, uint32_t v, bool be) {
    if (be) {
        put16(s, static_cast<uint16_t>(v >> 16), true);
        put16(s, static_cast<uint16_t>(v & 0xFFFF), true);
    } else {
        put16(s, static_cast<uint16_t>(v & 0xFFFF), false);
        put16(s, static_cast<uint16_t>(v >> 16), false);
    }
}

// A frequency of zero or less gives a constant level, handy where a test needs every sample to be
// equal.
double sample_at(const WavLayout& layout, int frame, int channel) {
    if (layout.sineHz <= 0.0)
        return layout.amplitude;
    // Channel 1 runs a quarter period behind so stereo sides differ.
    double phase = 2.0 * PI * layout.sineHz * frame / layout.rate + channel * PI / 2.0;
    return layout.amplitude * std::sin(phase);
}

}  // namespace

std::string make_wav(const WavLayout& layout) {
    const bool be = layout.rifx;
    const int bytesPerSample = layout.bits / 8;
    std::string data;
    for (int f = 0; f < layout.frames; ++f) {
        for (int c = 0; c < layout.channels; ++c) {
            double v = sample_at(layout, f, c);
            if (layout.formatTag == 3 && layout.bits == 32) {
                float x = static_cast<float>(v);
                uint32_t u;
                // Copies the bit pattern, so that put32 can order the bytes of a float as it does
                // those of an integer.
                memcpy(&u, &x, 4);
                put32(data, u, be);
            } else if (layout.bits == 8) {
                // 8-bit WAV samples are unsigned around 128: 1.0 becomes 255, 0 becomes 128 and
                // -1.0 becomes 1.
                data += static_cast<char>(static_cast<uint8_t>(std::lround(128.0 + v * 127.0)));
            } else if (layout.bits == 16) {
                // Nothing clips here, so the amplitude has to stay within -1 to 1; 0.5 becomes
                // 16384.
                put16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0))), be);
            } else if (layout.bits == 24) {
                auto i = static_cast<int32_t>(std::lround(v * 8388607.0));
                data += static_cast<char>(i & 0xFF);
                data += static_cast<char>((i >> 8) & 0xFF);
                data += static_cast<char>((i >> 16) & 0xFF);
            } else {
                // Other depths, 32-bit integer among them, are filled with zero bytes, which keeps
                // the data length equal to frames times the block size declared below.
                for (int b = 0; b < bytesPerSample; ++b)
                    data += '\0';
            }
        }
    }

    std::string fmt;
    // The extensible form announces itself here and carries the real format tag further down, in
    // the sub-format field.
    put16(fmt, layout.extensible ? 0xFFFE : layout.formatTag, be);
    put16(fmt, static_cast<uint16_t>(layout.channels), be);
    put32(fmt, static_cast<uint32_t>(layout.rate), be);
    // Bytes per second: 44100 Hz, two channels and 16 bits give 176400.
    put32(fmt, static_cast<uint32_t>(layout.rate * layout.channels * bytesPerSample), be);
    put16(fmt, static_cast<uint16_t>(layout.channels * bytesPerSample), be);
    put16(fmt, static_cast<uint16_t>(layout.bits), be);
    if (layout.extensible) {
        // Size of the extension that follows: 2 bytes of valid bits, 4 of channel mask and 16 of
        // sub-format.
        put16(fmt, 22, be);
        put16(fmt, static_cast<uint16_t>(layout.bits), be);
        put32(fmt, layout.channels == 1 ? 0x4 : 0x3, be);
        // The tag forms the first two bytes of the 16-byte sub-format identifier, and the tail
        // supplies the other 14.
        put16(fmt, layout.formatTag, be);
        const uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        fmt.append(reinterpret_cast<const char*>(tail), sizeof tail);
    }

    // Only the size field of the data chunk uses this value; the samples written stay the same.
    // With 200 bytes of samples and pastEndBytes at 50 it declares 250.
    uint32_t declared = static_cast<uint32_t>(data.size());
    if (layout.dataSize == WavLayout::DataSize::Streaming)
        declared = 0xFFFFFFFFu;
    else if (layout.dataSize == WavLayout::DataSize::PastEnd)
        declared += layout.pastEndBytes;

    std::string out = be ? "RIFX" : "RIFF";
    put32(out, static_cast<uint32_t>(4 + 8 + fmt.size() + 8 + data.size()), be);
    out += "WAVE";
    out += "fmt ";
    put32(out, static_cast<uint32_t>(fmt.size()), be);
    out += fmt;
    // An unrelated chunk before the data, as many tools write.
    out += "LIST";
    // The chunk's content is just its four-byte list type, so a reader that skips by size lands on
    // the data chunk.
    put32(out, 4, be);
    out += "INFO";
    out += "data";
    put32(out, declared, be);
    out += data;
    // Cutting comes last, so the headers still describe the full file. A cut as long as the file
    // or longer is ignored.
    if (layout.cutBytes > 0 && static_cast<size_t>(layout.cutBytes) < out.size())
        out.resize(out.size() - static_cast<size_t>(layout.cutBytes));
    return out;
}

std::string wav_8bit_mono(int frames, int rate, double amplitude) {
    WavLayout s;
    s.bits = 8;
    s.frames = frames;
    s.rate = rate;
    s.amplitude = amplitude;
    return make_wav(s);
}

std::string wav_16bit_stereo(int frames, int rate, double amplitude) {
    WavLayout s;
    s.channels = 2;
    s.frames = frames;
    s.rate = rate;
    s.amplitude = amplitude;
    return make_wav(s);
}

std::string wav_24bit(int frames) {
    WavLayout s;
    s.bits = 24;
    s.frames = frames;
    return make_wav(s);
}

std::string wav_3_channels(int frames) {
    WavLayout s;
    s.channels = 3;
    s.frames = frames;
    return make_wav(s);
}

std::string wav_rifx(int frames) {
    WavLayout s;
    s.rifx = true;
    s.frames = frames;
    return make_wav(s);
}

std::string wav_float(int frames) {
    WavLayout s;
    s.formatTag = 3;
    s.bits = 32;
    s.frames = frames;
    return make_wav(s);
}

// Relies on the default layout taking two bytes a frame: for 10 frames it cuts 22 bytes, 20 of
// samples and the last two of the size field.
std::string wav_truncated_data(int frames) {
    WavLayout s;
    s.frames = frames;
    // Keep "data" and two bytes of its size.
    s.cutBytes = frames * 2 + 2;
    return make_wav(s);
}

std::string wav_data_size_past_file(int frames, uint32_t extra) {
    WavLayout s;
    s.frames = frames;
    // An extra of zero selects the streaming marker, and pastEndBytes then goes unused.
    s.dataSize = extra == 0 ? WavLayout::DataSize::Streaming : WavLayout::DataSize::PastEnd;
    s.pastEndBytes = extra;
    return make_wav(s);
}

std::string make_ogg_sine(int channels, int rate, double seconds, double hz, double amplitude) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    // On refusal only the info struct exists yet, so it alone is cleared, and the caller gets an
    // empty string.
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.4f) != 0) {
        vorbis_info_clear(&vi);
        return std::string();
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 12345);

    std::string out;
    // The page points into memory owned by the stream, so its bytes are copied before the next
    // stream call can reuse them.
    auto append_page = [&out](const ogg_page& og) {
        out.append(reinterpret_cast<const char*>(og.header), static_cast<size_t>(og.header_len));
        out.append(reinterpret_cast<const char*>(og.body), static_cast<size_t>(og.body_len));
    };

    ogg_packet header, comm, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    // Flushing forces the three header packets out even though they don't fill a page, so that
    // audio starts on a fresh page as Vorbis requires.
    while (ogg_stream_flush(&os, &og) != 0)
        append_page(og);

    const int total = static_cast<int>(std::lround(seconds * rate));
    const int chunk = 1024;
    int done = 0;
    bool eos = false;
    while (!eos) {
        // 4410 frames go in as four chunks of 1024 and one of 314; the next pass finds n at 0 and
        // ends the input.
        int n = total - done < chunk ? total - done : chunk;
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buf[c][i] =
                        static_cast<float>(amplitude * std::sin(2.0 * PI * hz * (done + i) / rate + c * PI / 2.0));
            vorbis_analysis_wrote(&vd, n);
            done += n;
        } else {
            // A count of zero tells the encoder that the input is over, which lets it mark the
            // last packet as end of stream.
            vorbis_analysis_wrote(&vd, 0);
        }
        // One chunk may yield no block or several, so everything ready is drained before more
        // input goes in.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            // No packet is taken here, because the bitrate manager hands packets out in the loop
            // below.
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op) == 1) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) {
                    append_page(og);
                    if (ogg_page_eos(&og))
                        eos = true;
                }
            }
        }
        // Once input has ended, whatever is still buffered is forced out and the loop stops, even
        // if no page carried the end mark.
        if (n <= 0 && !eos) {
            while (ogg_stream_flush(&os, &og) != 0) {
                append_page(og);
                if (ogg_page_eos(&og))
                    eos = true;
            }
            eos = true;
        }
    }
    // The block and encoder state go before the info struct they were set up from, which libvorbis
    // wants cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// Here count is in frames, so the buffer holds twice as many floats. The rms fields gather sums of
// squares until the end: left samples 0.6 and -0.8 sum to 1.0, giving an rms of about 0.707 and a
// peak of 0.8.
StereoLevel stereo_level(const float* frames, int count) {
    StereoLevel l;
    if (count <= 0)
        return l;
    for (int i = 0; i < count; ++i) {
        double a = frames[2 * i];
        double b = frames[2 * i + 1];
        l.rmsLeft += a * a;
        l.rmsRight += b * b;
        l.peakLeft = std::fmax(l.peakLeft, std::fabs(a));
        l.peakRight = std::fmax(l.peakRight, std::fabs(b));
    }
    l.rmsLeft = std::sqrt(l.rmsLeft / count);
    l.rmsRight = std::sqrt(l.rmsRight / count);
    return l;
}

// Dividing by 32768 maps -32768 to exactly -1.0, while 32767, make_wav's full scale, reads as just
// under 1.0; comparisons need a small tolerance.
StereoLevel stereo_level(const int16_t* frames, int count) {
    std::vector<float> f(static_cast<size_t>(count) * 2);
    for (size_t i = 0; i < f.size(); ++i)
        f[i] = static_cast<float>(frames[i]) / 32768.0f;
    return stereo_level(f.data(), count);
}

}  // namespace fixtures
