// The WAV header walk on arbitrary bytes: no crash, and an accepted header always lies
// within the image.
#include <cstdint>
#include <cstdlib>

#include "platform/host/WavReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::WavFormat f;
    if (host::wav_parse_memory(data, size, f) != host::WavStatus::Ok)
        return 0;
    if (f.dataOffset > size || f.dataBytes > size - f.dataOffset || f.frameBytes <= 0 ||
        f.dataBytes % static_cast<uint32_t>(f.frameBytes) != 0 || f.channels < 1 || f.channels > 2)
        abort();
    return 0;
}
