// RIFF WAVE header walk and data reads.
#include "platform/host/WavReader.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/host/RegularFile.h"

namespace host {
namespace {

// A chunk with this tag holds plain integer samples, and parse accepts nothing else. An extensible
// chunk can still pass, as its tag is first replaced by the one in its subtype.
constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
// The tail shared by every KSDATAFORMAT_SUBTYPE GUID; the first two bytes carry the format tag.
constexpr uint8_t SUBTYPE_TAIL[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Built byte by byte, so neither the host's byte order nor the pointer's alignment matters: 0x44,
// 0xAC gives 0xAC44, which is 44100.
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t* p) {
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// A source gives parse its size and a ReadAt that delivers all n bytes or fails; parse relies on
// that and never handles a partial read.
struct MemorySource {
    const uint8_t* data;
    uint64_t size;
    bool ReadAt(uint64_t offset, void* buffer, size_t n) const {
        // Compared by subtraction because offset + n could wrap. With size 100 and offset 96, a
        // read of 8 fails as only 4 bytes are left.
        if (offset > size || n > size - offset)
            return false;
        memcpy(buffer, data + offset, n);
        return true;
    }
};

// Borrows the FILE; WavFile::Open closes it or keeps it. A short fread, as when the file shrank
// after its size was taken, counts as failure.
struct FileSource {
    FILE* file;
    uint64_t size;
    bool ReadAt(uint64_t offset, void* buffer, size_t n) const {
        if (offset > size || n > size - offset)
            return false;
        if (fseeko(file, static_cast<off_t>(offset), SEEK_SET) != 0)
            return false;
        return fread(buffer, 1, n, file) == n;
    }
};

// Raw fields kept until the walk ends, so the verdict does not depend on whether "fmt " or "data"
// came first.
struct FmtChunk {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
};

// The output is reset at once and filled only just before Ok, so a failed parse leaves a zeroed
// format.
template <typename Source>
WavStatus parse(const Source& src, WavFormat& out) {
    out = WavFormat();
    uint8_t head[12];
    // Four bytes are read first so that a short file is still told apart: six bytes starting with
    // "RIFF" are Truncated, six others NotWave.
    if (src.size < 4 || !src.ReadAt(0, head, 4))
        return WavStatus::NotWave;
    if (memcmp(head, "RIFX", 4) == 0 || memcmp(head, "FORM", 4) == 0)
        return WavStatus::BigEndian;
    if (memcmp(head, "RIFF", 4) != 0)
        return WavStatus::NotWave;
    if (!src.ReadAt(0, head, 12))
        return WavStatus::Truncated;
    if (memcmp(head + 8, "WAVE", 4) != 0)
        return WavStatus::NotWave;

    bool haveFmt = false;
    bool haveData = false;
    FmtChunk fmt;
    uint64_t dataOffset = 0;
    uint64_t dataBytes = 0;
    uint64_t offset = 12;
    // The RIFF size field is often wrong in the wild; the file's own size bounds the walk.
    while (offset + 8 <= src.size && !(haveFmt && haveData)) {
        uint8_t chunk[8];
        if (!src.ReadAt(offset, chunk, 8))
            return WavStatus::Truncated;
        uint32_t size = le32(chunk + 4);
        uint64_t body = offset + 8;
        // Cannot underflow: the loop condition guarantees that the eight header bytes fit.
        uint64_t remaining = src.size - body;
        if (memcmp(chunk, "fmt ", 4) == 0) {
            if (size > remaining)
                return WavStatus::Truncated;
            if (size < 16)
                return WavStatus::NoFormat;
            uint8_t f[40];
            // The first 16 bytes are common to the accepted forms; the subtype needs 40. An
            // 18-byte chunk is read as 16.
            size_t want = size >= 40 ? 40 : 16;
            if (!src.ReadAt(body, f, want))
                return WavStatus::Truncated;
            fmt.tag = le16(f);
            fmt.channels = le16(f + 2);
            fmt.rate = le32(f + 4);
            fmt.bits = le16(f + 14);
            if (fmt.tag == FORMAT_EXTENSIBLE) {
                if (want < 40)
                    return WavStatus::NoFormat;
                if (memcmp(f + 26, SUBTYPE_TAIL, sizeof SUBTYPE_TAIL) != 0)
                    fmt.tag = 0;  // a vendor subtype: not plain PCM
                else
                    fmt.tag = le16(f + 24);
            }
            haveFmt = true;
        } else if (memcmp(chunk, "data", 4) == 0) {
            dataOffset = body;
            haveData = true;
            if (size >= remaining) {
                // A size the file does not hold (the streaming placeholder, a cut file):
                // the data runs to the end of the file, and nothing can follow it.
                dataBytes = remaining;
                // A declared size of 0 at the end of the file passes and gives an empty, valid
                // sound.
                if (size > 0 && remaining == 0)
                    return WavStatus::Truncated;
                break;
            }
            dataBytes = size;
        } else if (size > remaining) {
            if (!haveFmt || !haveData)
                return WavStatus::Truncated;  // the chunks we need would lie inside it
            break;
        }
        // Chunks are padded to an even length: a body at 20 with size 5 puts the next header at
        // 26. The 64-bit sum cannot wrap on a 32-bit size.
        offset = body + size + (size & 1u);
    }
    // After a break, offset still points at a chunk whose header did fit, so this catches only a
    // tail of 1 to 7 bytes.
    if (offset < src.size && offset + 8 > src.size && (!haveFmt || !haveData))
        return WavStatus::Truncated;  // the file ends inside a chunk header

    if (!haveFmt)
        return WavStatus::NoFormat;
    // The order of these tests picks the status when several apply: six-channel float reports
    // TooManyChannels, not NotPcm. Once past them, a frame is 1 to 4 bytes, so the remainder below
    // never divides by zero.
    if (fmt.channels > 2)
        return WavStatus::TooManyChannels;
    if (fmt.channels == 0 || fmt.rate == 0 || fmt.rate > 768000)
        return WavStatus::NoFormat;
    if (fmt.tag != FORMAT_PCM)
        return WavStatus::NotPcm;
    if (fmt.bits != 8 && fmt.bits != 16)
        return WavStatus::BadBitDepth;
    if (!haveData)
        return WavStatus::NoData;

    out.channels = fmt.channels;
    out.bitsPerSample = fmt.bits;
    out.sampleRate = static_cast<int>(fmt.rate);
    out.frameBytes = fmt.channels * fmt.bits / 8;
    // Clamp before rounding: with 4-byte frames the limit 4294967295 becomes 4294967292, still
    // whole frames.
    if (dataBytes > UINT32_MAX)
        dataBytes = UINT32_MAX;
    dataBytes -= dataBytes % static_cast<uint64_t>(out.frameBytes);
    out.dataOffset = dataOffset;
    out.dataBytes = static_cast<uint32_t>(dataBytes);
    return WavStatus::Ok;
}

}  // namespace

const char* wav_status_text(WavStatus status) {
    switch (status) {
    case WavStatus::Ok: return "ok";
    case WavStatus::OpenFailed: return "cannot open file";
    case WavStatus::NotWave: return "not a WAVE file";
    case WavStatus::BigEndian: return "big-endian file";
    case WavStatus::NoFormat: return "no usable format chunk";
    case WavStatus::TooManyChannels: return "more than two channels";
    case WavStatus::NotPcm: return "not PCM";
    case WavStatus::BadBitDepth: return "not 8 or 16 bits";
    case WavStatus::NoData: return "no data chunk";
    case WavStatus::Truncated: return "truncated file";
    }
    return "unknown";
}

WavStatus wav_parse_memory(const uint8_t* data, size_t size, WavFormat& out) {
    // A null image is treated as empty and so reported as NotWave.
    if (data == nullptr)
        size = 0;
    return parse(MemorySource{data, size}, out);
}

WavFile::~WavFile() { Close(); }

WavStatus WavFile::Open(const char* path) {
    // Closing first means that a failed Open leaves the object closed, not on the previous file.
    Close();
    if (path == nullptr)
        return WavStatus::OpenFailed;
    FILE* f = open_regular_file(path);
    if (f == nullptr)
        return WavStatus::OpenFailed;
    struct stat st;
    // The size is asked of the open descriptor, not the path, so it belongs to the very file being
    // read.
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        fclose(f);
        return WavStatus::OpenFailed;
    }
    WavStatus status = parse(FileSource{f, static_cast<uint64_t>(st.st_size)}, m_Format);
    if (status != WavStatus::Ok) {
        fclose(f);
        m_Format = WavFormat();
        return status;
    }
    // Ownership passes to the object only here; the failing paths above close the file themselves.
    m_File = f;
    return WavStatus::Ok;
}

void WavFile::Close() {
    if (m_File != nullptr)
        fclose(m_File);
    m_File = nullptr;
    m_Format = WavFormat();
}

size_t WavFile::ReadData(uint64_t offset, void* buffer, size_t capacity) {
    // Also guards the subtraction below. With 1000 data bytes, offset 900 and capacity 256, 100
    // bytes are read.
    if (m_File == nullptr || buffer == nullptr || offset >= m_Format.dataBytes)
        return 0;
    uint64_t left = m_Format.dataBytes - offset;
    size_t n = capacity < left ? capacity : static_cast<size_t>(left);
    // Each call seeks for itself, so reads may come in any order.
    if (fseeko(m_File, static_cast<off_t>(m_Format.dataOffset + offset), SEEK_SET) != 0)
        return 0;
    return fread(buffer, 1, n, m_File);
}

}  // namespace host
