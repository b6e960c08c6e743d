/*
 * Packs 16-bit samples into Ogg Vorbis or RIFF WAVE bytes held in a string, and puts finished
 * bytes on disk only when they differ from what is there. Encoding never touches the disk, so a
 * caller can encode everything first and write afterwards. The Ogg path feeds samples through
 * libvorbis, which yields packets, and through libogg, which gathers the packets into pages
 * appended to the output. The serial comes from the name and not from a clock or random source,
 * which keeps rebuilt files identical.
 */
#include "tools/soundgen/SoundFiles.h"

#include <vorbis/vorbisenc.h>

#include "platform/host/AtomicFile.h"
#include "tools/common/ToolFiles.h"

uint32_t soundgen_serial(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a
    // Reading through unsigned char gives bytes above 127 the same hash whether plain char is
    // signed or not. An empty name returns the starting value.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

bool soundgen_encode_ogg(const SoundPcm& pcm, uint32_t serial, const std::string& title, float quality,
                         std::string& out, std::string& error) {
    out.clear();
    if (pcm.m_Channels < 1 || pcm.m_Channels > 2 || pcm.m_Rate <= 0) {
        error = "only mono or stereo at a positive rate";
        return false;
    }
    vorbis_info vi;
    vorbis_info_init(&vi);
    // The encoder's own low-pass would drop the top of the band; keep all of it.
    double lowpassKhz = pcm.m_Rate / 2000.0;
    // The order is fixed by libvorbisenc: choose the mode, adjust it, then setup_init freezes it.
    // The low-pass is half the rate in kHz, so 22050 Hz gives 11.025.
    if (vorbis_encode_setup_vbr(&vi, pcm.m_Channels, pcm.m_Rate, quality) != 0 ||
        vorbis_encode_ctl(&vi, OV_ECTL_LOWPASS_SET, &lowpassKhz) != 0 || vorbis_encode_setup_init(&vi) != 0) {
        vorbis_info_clear(&vi);
        error = "the Vorbis encoder refuses " + std::to_string(pcm.m_Channels) + " channels at " +
                std::to_string(pcm.m_Rate) + " Hz";
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // libogg takes a signed int, so the top bit is cleared: 0x811C9DC5 becomes 0x011C9DC5.
    ogg_stream_init(&os, int(serial & 0x7FFFFFFFu));

    auto append_page = [&out](const ogg_page& og) {
        out.append(reinterpret_cast<const char*>(og.header), size_t(og.header_len));
        out.append(reinterpret_cast<const char*>(og.body), size_t(og.body_len));
    };
    ogg_packet header, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    // Flushing forces the three headers out now, because Vorbis in Ogg requires the first audio
    // packet to start on a fresh page.
    while (ogg_stream_flush(&os, &og) != 0)
        append_page(og);

    // Blocks of samples, then the end of the stream, draining every packet each time.
    const int frames = pcm.Frames();
    const int chunk = 1024;
    int done = 0;
    bool ended = false;
    bool eos = false;
    while (!eos) {
        // 2500 frames go in as 1024, 1024 and 452; the next pass finds n at 0 and ends the stream.
        // Empty input goes straight to that ending.
        const int n = frames - done < chunk ? frames - done : chunk;
        if (n > 0) {
            // The library owns this buffer and wants one array per channel, so the interleaved
            // samples are split here, scaled to -1 up to just below 1.
            float** buffer = vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < pcm.m_Channels; ++c)
                    buffer[c][i] =
                        float(pcm.m_Samples[size_t(done + i) * size_t(pcm.m_Channels) + size_t(c)]) / 32768.0f;
            vorbis_analysis_wrote(&vd, n);
            done += n;
        } else if (!ended) {
            // A count of zero tells libvorbis that no more samples follow, so that it marks the
            // last packet. The flag keeps this to one call.
            vorbis_analysis_wrote(&vd, 0);
            ended = true;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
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
        // The last packets may not fill a page, so they are flushed here. The loop then stops
        // whether or not a page carried the end mark.
        if (ended && !eos) {
            while (ogg_stream_flush(&os, &og) != 0) {
                append_page(og);
                if (ogg_page_eos(&og))
                    eos = true;
            }
            eos = true;
        }
    }
    // The info is cleared last, since the encoder state was set up from it and points to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return true;
}

namespace {

// RIFF numbers are stored low byte first, whatever the byte order of the host.
void put16(std::string& s, uint32_t v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}

void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

}  // namespace

std::string soundgen_encode_wav(const SoundPcm& pcm) {
    const uint32_t dataBytes = uint32_t(pcm.m_Samples.size() * 2);
    const uint32_t channels = uint32_t(pcm.m_Channels);
    const uint32_t rate = uint32_t(pcm.m_Rate);
    std::string out = "RIFF";
    // The size counts what follows this field: "WAVE", the fmt chunk with its header, and the data
    // chunk with its header. 1000 mono samples give 36 + 2000 = 2036.
    put32(out, 4 + 8 + 16 + 8 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, rate);
    // Bytes a second, then bytes a frame: 44100 and 2 for mono at 22050 Hz.
    put32(out, rate * channels * 2);
    put16(out, channels * 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    out.reserve(out.size() + dataBytes);
    for (int16_t s : pcm.m_Samples)
        put16(out, uint16_t(s));
    return out;
}

bool soundgen_write_if_changed(const std::string& path, const std::string& bytes, bool* changed, std::string& error) {
    std::string old;
    std::string ignored;
    // A file that cannot be read counts as different, so a missing one is simply written; the
    // reason for the failed read is dropped.
    const bool same = tool_read_file(path, old, ignored) && old == bytes;
    if (changed)
        *changed = !same;
    if (same)
        return true;
    std::string reason;
    if (!write_file_atomic(path, bytes.data(), bytes.size(), &reason)) {
        error = path + ": cannot be written (" + reason + ")";
        return false;
    }
    return true;
}
