// PNG decoding on arbitrary bytes: the general decoder from memory and the texture path from
// a file. The last byte, past the image data the decoders read, picks the format the texture
// path is asked for (packed 16-bit or the image's own).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/DataTexture.h"
#include "engine/ImageDecode.h"
#include "fuzz/fuzz_memory_file.h"

namespace {

volatile uint8_t g_Sink;

// Reads every byte a decode claims to hand back.
void read_all(const void* pixels, size_t size) {
    const uint8_t* p = static_cast<const uint8_t*>(pixels);
    uint8_t sum = 0;
    for (size_t i = 0; i < size; ++i)
        sum ^= p[i];
    g_Sink = sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ImageTextureData image;
    if (ImageDecodeTextureData(data, size, &image)) {
        const size_t bytes = image.m_Format == TEXTURE_FORMAT_RGBA8888 ? 4 : 2;
        if (image.m_ImageWidth > image.m_TextureWidth || image.m_ImageHeight > image.m_TextureHeight)
            std::abort();
        read_all(image.m_Pixels, size_t(image.m_TextureWidth) * size_t(image.m_TextureHeight) * bytes);
        std::free(image.m_Pixels);
    }

    static FuzzMemoryFile s_File;
    const uint32_t formats[] = {TEXTURE_FORMAT_NONE, TEXTURE_FORMAT_RGBA4444, TEXTURE_FORMAT_RGB565,
                                TEXTURE_FORMAT_RGBA5551};
    DataTexture* texture = new DataTexture();
    texture->SetPixelFormat(size > 0 ? formats[data[size - 1] % 4] : TEXTURE_FORMAT_NONE);
    if (PNGLoadTexture(s_File.Hold(data, size), &texture, false))
        read_all(texture->GetRawData(), texture->GetRawDataSize());
    delete texture;
    return 0;
}
