// PNG decoding for textures: the power-of-two texture path (PNGLoadTexture) and the general
// decoder (ImageDecodeTextureData). Both expand every PNG colour type to 8-bit RGB or RGBA.
#include "engine/ImageDecode.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/Mth.h"
#include "platform/host/RegularFile.h"

namespace {

// Source of the encoded bytes. A non-null m_File selects the file; otherwise bytes come from
// memory, where m_Position must never exceed m_Size.
struct PngInput {
    FILE* m_File = nullptr;
    const uint8_t* m_Bytes = nullptr;
    size_t m_Size = 0;
    size_t m_Position = 0;
};

// A bad size has its own status because PNGLoadTexture treats it as a quiet refusal, while the
// other failures are logged.
enum PngStatus { PNG_STATUS_OK, PNG_STATUS_BAD_SIZE, PNG_STATUS_LIB_ERROR, PNG_STATUS_NO_MEMORY };

using PngSizeCheck = bool (*)(uint32_t width, uint32_t height);

// Everything a decode changes lives here, in the caller's frame, so that nothing the error
// path reads is a local of the function that called setjmp.
struct PngDecode {
    PngInput* m_Input = nullptr;
    // Called with the header's width and height before any pixel memory is allocated; this is
    // where the two decoders differ in the sizes they accept.
    PngSizeCheck m_SizeOk = nullptr;
    png_structp m_Png = nullptr;
    png_infop m_Info = nullptr;
    // Owned by whoever started the decode, and null after a failure. m_Rows just points into this
    // block and is freed by png_release.
    uint8_t* m_Pixels = nullptr;
    png_bytep* m_Rows = nullptr;
    uint32_t m_Width = 0;
    uint32_t m_Height = 0;
    int m_Channels = 0;
    int m_Status = PNG_STATUS_OK;
};

// libpng asks for exact lengths and has no return value to look at, so a short read must end in
// png_error, which jumps back into png_decode and does not return.
void png_read_input(png_structp png, png_bytep out, size_t length) {
    PngInput* input = static_cast<PngInput*>(png_get_io_ptr(png));
    if (input->m_File != nullptr) {
        if (fread(out, 1, length, input->m_File) != length)
            png_error(png, "unexpected end of file");
        return;
    }
    // Written as a subtraction so that a huge length cannot overflow a sum. With 100 bytes and
    // position 90, a request for 20 exceeds the 10 that are left.
    if (length > input->m_Size - input->m_Position)
        png_error(png, "unexpected end of data");
    memcpy(out, input->m_Bytes + input->m_Position, length);
    input->m_Position += length;
}

// Must not return, since libpng cannot continue after an error. The jump lands at the setjmp in
// png_decode; the message is dropped and callers log their own line.
void png_on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Warnings (odd colour profiles and the like) do not stop a decode and are not worth a line.
void png_on_warning(png_structp, png_const_charp) {}

// libpng reads an ancillary chunk whole into a buffer of the length the file claims, past
// its own chunk limit, so a few bytes could cost gigabytes. Its own allocations (rows,
// chunks, inflate state) stay far below this; a larger one fails, and libpng skips that
// chunk or refuses the file.
constexpr png_alloc_size_t PNG_LIBRARY_ALLOCATION_MAX = 8u << 20;

png_voidp png_capped_malloc(png_structp, png_alloc_size_t size) {
    return size > PNG_LIBRARY_ALLOCATION_MAX ? nullptr : malloc(size);
}

// The counterpart of the malloc above. Both are handed to libpng together, so its memory is
// released by the allocator it came from.
void png_capped_free(png_structp, png_voidp memory) { free(memory); }

bool png_create(PngDecode* d) {
    d->m_Png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, png_on_error, png_on_warning, nullptr,
                                        png_capped_malloc, png_capped_free);
    if (d->m_Png == nullptr)
        return false;
    d->m_Info = png_create_info_struct(d->m_Png);
    if (d->m_Info == nullptr) {
        // Cleans up here because png_decode_input leaves without calling png_release when this
        // function fails. The call also sets m_Png to null.
        png_destroy_read_struct(&d->m_Png, nullptr, nullptr);
        return false;
    }
    return true;
}

// Frees the library's structures and the row table; the pixels stay with the caller.
void png_release(PngDecode* d) {
    if (d->m_Png != nullptr)
        png_destroy_read_struct(&d->m_Png, &d->m_Info, nullptr);
    // With the pointers cleared, a second call frees nothing twice.
    d->m_Png = nullptr;
    d->m_Info = nullptr;
    free(d->m_Rows);
    d->m_Rows = nullptr;
}

void png_decode(PngDecode* d) {
    // setjmp returns 0 on the direct call and 1 when png_on_error jumps back, from any libpng call
    // below. Half-read pixels are freed here; the row table and the library structures are left to
    // png_release.
    if (setjmp(png_jmpbuf(d->m_Png))) {
        if (d->m_Status == PNG_STATUS_OK)
            d->m_Status = PNG_STATUS_LIB_ERROR;
        free(d->m_Pixels);
        d->m_Pixels = nullptr;
        return;
    }
    png_set_read_fn(d->m_Png, d->m_Input, png_read_input);
    // Both callers have already consumed the 8 signature bytes. Without this libpng would take the
    // first chunk header for the signature and refuse the file.
    png_set_sig_bytes(d->m_Png, 8);
    // Sizes are judged by the caller's check after the header, not by the library.
    png_set_user_limits(d->m_Png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_read_info(d->m_Png, d->m_Info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    png_get_IHDR(d->m_Png, d->m_Info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
    d->m_Width = width;
    d->m_Height = height;
    // A plain return is enough, as nothing but the library's structures exists yet and png_release
    // frees those.
    if (!d->m_SizeOk(width, height)) {
        d->m_Status = PNG_STATUS_BAD_SIZE;
        return;
    }
    // Every colour type becomes 8-bit RGB or RGBA, so the bytes always match the format.
    png_set_strip_16(d->m_Png);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(d->m_Png);
    // Samples of 1, 2 or 4 bits are scaled to the full range, so a 1-bit white of 1 becomes 255
    // and not 1.
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(d->m_Png);
    // Transparency given in a separate chunk becomes a real alpha channel, so a palette or RGB
    // image with it ends up with 4 channels.
    if (png_get_valid(d->m_Png, d->m_Info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(d->m_Png);
    // Grey becomes RGB and grey with alpha becomes RGBA, so the channel count is 3 or 4 for every
    // kind of image.
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(d->m_Png);
    // Lets png_read_image run all passes of an interlaced file, so the rows come out complete
    // either way.
    png_set_interlace_handling(d->m_Png);
    // Channel count and row size describe the converted image from here on. Asked earlier, they
    // would describe the file, such as 8 bytes per pixel for 16-bit RGBA.
    png_read_update_info(d->m_Png, d->m_Info);
    int channels = png_get_channels(d->m_Png, d->m_Info);
    size_t rowBytes = png_get_rowbytes(d->m_Png, d->m_Info);
    // Later code steps through the pixels with width * channels and no padding; a row of 100 RGBA
    // pixels must be exactly 400 bytes.
    if ((channels != 3 && channels != 4) || rowBytes != static_cast<size_t>(width) * static_cast<size_t>(channels))
        png_error(d->m_Png, "unexpected pixel layout");
    d->m_Channels = channels;
    // Stored in the decode object at once, so the error path above can free the block if reading
    // fails halfway.
    d->m_Pixels = static_cast<uint8_t*>(malloc(rowBytes * height));
    d->m_Rows = static_cast<png_bytep*>(malloc(sizeof(png_bytep) * height));
    // Either allocation may have failed while the other succeeded. The pixels are freed here, and
    // png_release frees the row table.
    if (d->m_Pixels == nullptr || d->m_Rows == nullptr) {
        free(d->m_Pixels);
        d->m_Pixels = nullptr;
        d->m_Status = PNG_STATUS_NO_MEMORY;
        return;
    }
    for (png_uint_32 y = 0; y < height; ++y)
        d->m_Rows[y] = d->m_Pixels + static_cast<size_t>(y) * rowBytes;
    // Fills m_Pixels through the row pointers. An error in the image data jumps to the setjmp
    // above.
    png_read_image(d->m_Png, d->m_Rows);
}

// Opens nothing: runs a whole decode over an input whose 8 signature bytes were consumed.
int png_decode_input(PngInput* input, PngSizeCheck sizeOk, PngDecode* d) {
    d->m_Input = input;
    d->m_SizeOk = sizeOk;
    if (!png_create(d))
        return PNG_STATUS_LIB_ERROR;
    png_decode(d);
    // Runs after success and failure alike, since png_decode returns normally in both cases.
    png_release(d);
    return d->m_Status;
}

// Sides outside this list, such as 32 or 100, make PNGLoadTexture refuse the image, and
// LoadTextureFile then turns to the general decoder. The sides may differ: 64 x 2048 passes.
bool is_texture_side(uint32_t side) {
    return side == 64 || side == 128 || side == 256 || side == 512 || side == 1024 || side == 2048;
}

bool texture_size_ok(uint32_t width, uint32_t height) { return is_texture_side(width) && is_texture_side(height); }

bool decoder_size_ok(uint32_t width, uint32_t height) {
    return width >= 1 && height >= 1 && width <= static_cast<uint32_t>(IMAGE_DECODE_MAX_SIDE) &&
           height <= static_cast<uint32_t>(IMAGE_DECODE_MAX_SIDE);
}

// Keeps the top bits of each 8-bit channel and drops the rest without rounding. For r 255, g 128,
// b 64, a 255, RGBA4444 gives 0xF84F and RGB565 gives 0xFC08.
uint16_t pack_pixel(uint32_t format, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    switch (format) {
    case TEXTURE_FORMAT_RGBA4444: return static_cast<uint16_t>((r >> 4) << 12 | (g >> 4) << 8 | (b >> 4) << 4 | a >> 4);
    // Alpha keeps a single bit: 127 becomes 0 and 128 becomes 1.
    case TEXTURE_FORMAT_RGBA5551: return static_cast<uint16_t>((r >> 3) << 11 | (g >> 3) << 6 | (b >> 3) << 1 | a >> 7);
    // Stands for RGB565. image_pack_16bit lets no other format get this far.
    default: return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
    }
}

}  // namespace

// Expects tightly packed pixels and room for pixelCount values in out. A count of zero succeeds
// and writes nothing.
bool image_pack_16bit(const uint8_t* source, int channels, size_t pixelCount, uint32_t format, uint16_t* out) {
    if (source == nullptr || out == nullptr || (channels != 3 && channels != 4))
        return false;
    if (format != TEXTURE_FORMAT_RGBA4444 && format != TEXTURE_FORMAT_RGB565 && format != TEXTURE_FORMAT_RGBA5551)
        return false;
    for (size_t i = 0; i < pixelCount; ++i) {
        const uint8_t* p = source + i * static_cast<size_t>(channels);
        // Three-channel pixels count as opaque, so the formats with alpha get their highest alpha
        // value.
        uint32_t a = channels == 4 ? p[3] : 255u;
        out[i] = pack_pixel(format, p[0], p[1], p[2], a);
    }
    return true;
}

// Handles PNG files whose sides are in the fixed list and whose bytes go to the texture without
// padding. On failure *texture is left as it was, so the caller can try another decoder with it.
bool PNGLoadTexture(const char* path, DataTexture** texture, bool createNow) {
    if (path == nullptr || texture == nullptr)
        return false;
    FILE* file = open_regular_file(path);
    if (file == nullptr)
        return false;
    uint8_t signature[8];
    // Another file type ends here without a log line. A successful check leaves the file 8 bytes
    // in, where png_decode expects it.
    if (fread(signature, 1, sizeof(signature), file) != sizeof(signature) ||
        png_sig_cmp(signature, 0, sizeof(signature)) != 0) {
        fclose(file);
        return false;
    }
    PngInput input;
    input.m_File = file;
    PngDecode decode;
    int status = png_decode_input(&input, texture_size_ok, &decode);
    fclose(file);
    if (status == PNG_STATUS_BAD_SIZE)
        return false;
    if (status == PNG_STATUS_NO_MEMORY) {
        engine_log("PNG Error: cannot alloc memory to read PNG");
        return false;
    }
    if (status != PNG_STATUS_OK || decode.m_Pixels == nullptr) {
        engine_log("PNG Error");
        return false;
    }

    int width = static_cast<int>(decode.m_Width);
    int height = static_cast<int>(decode.m_Height);
    size_t pixelCount = static_cast<size_t>(width) * static_cast<size_t>(height);
    // The format wished for is read from the texture itself, where LoadTextureFile put the
    // caller's choice or the one from the name prefix.
    uint32_t requested = *texture != nullptr ? (*texture)->GetPixelFormat() : TEXTURE_FORMAT_NONE;
    uint32_t format = decode.m_Channels == 3 ? TEXTURE_FORMAT_RGB888 : TEXTURE_FORMAT_RGBA8888;
    void* pixels = decode.m_Pixels;
    size_t pixelBytes = pixelCount * static_cast<size_t>(decode.m_Channels);
    bool wants16 = requested == TEXTURE_FORMAT_RGBA4444 || requested == TEXTURE_FORMAT_RGB565 ||
                   requested == TEXTURE_FORMAT_RGBA5551;
    if (wants16) {
        // An image without alpha packs only to 565; asking it for an alpha format keeps its
        // own bytes and format rather than mislabelling them.
        if (decode.m_Channels == 4 || requested == TEXTURE_FORMAT_RGB565) {
            uint16_t* packed = static_cast<uint16_t*>(malloc(pixelCount * sizeof(uint16_t)));
            if (packed == nullptr) {
                free(pixels);
                engine_log("PNG Error: cannot alloc memory to read PNG");
                return false;
            }
            // Its result needs no check: the format was tested above, the channel count is 3 or 4
            // after a decode, and both buffers exist.
            image_pack_16bit(decode.m_Pixels, decode.m_Channels, pixelCount, requested, packed);
            free(pixels);
            pixels = packed;
            // Size and format change together with the buffer. A 256 x 256 RGBA image shrinks from
            // 262144 to 131072 bytes.
            pixelBytes = pixelCount * sizeof(uint16_t);
            format = requested;
        } else {
            engine_log("Explicit PNG format conversion failed!");
        }
    }

    bool created = *texture == nullptr;
    DataTexture* target = created ? new DataTexture() : *texture;
    if (createNow) {
        bool ok = target->CreateGLTexture(pixels, format, width, height, true, static_cast<float>(width),
                                          static_cast<float>(height));
        free(pixels);
        if (!ok) {
            // A texture made by this function is deleted on failure; one passed in belongs to the
            // caller and survives.
            if (created)
                delete target;
            return false;
        }
    } else {
        target->SetFormatAndSize(format, static_cast<float>(width), static_cast<float>(height));
        // The texture takes over the block, so it is not freed here as in the immediate case.
        target->SetRawData(pixels, pixelBytes);
    }
    *texture = target;
    return true;
}

// Decodes a PNG in memory onto a zeroed power-of-two canvas, with the picture at its first row and
// column. out is written on success alone.
bool ImageDecodeTextureData(const void* bytes, size_t size, ImageTextureData* out) {
    if (bytes == nullptr || out == nullptr)
        return false;
    const uint8_t* data = static_cast<const uint8_t*>(bytes);
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        engine_log("ImageDecode: the image data is not PNG; cannot decode it");
        return false;
    }
    PngInput input;
    input.m_Bytes = data;
    input.m_Size = size;
    // Skips the signature checked above. It has to agree with the 8 bytes png_decode reports to
    // libpng, and the size test guarantees that it stays within the data.
    input.m_Position = 8;
    PngDecode decode;
    int status = png_decode_input(&input, decoder_size_ok, &decode);
    if (status == PNG_STATUS_BAD_SIZE) {
        engine_log("ImageDecode: image of %u x %u is too large", decode.m_Width, decode.m_Height);
        return false;
    }
    if (status == PNG_STATUS_NO_MEMORY) {
        engine_log("ImageDecode: cannot allocate memory for the image");
        return false;
    }
    if (status != PNG_STATUS_OK || decode.m_Pixels == nullptr) {
        engine_log("ImageDecode: cannot decode the PNG image");
        return false;
    }

    int width = static_cast<int>(decode.m_Width);
    int height = static_cast<int>(decode.m_Height);
    int textureWidth = width;
    int textureHeight = height;
    // A 100 x 60 picture gets a 128 x 64 canvas.
    mth_next_power_of_two(textureWidth);
    mth_next_power_of_two(textureHeight);
    size_t canvasPixels = static_cast<size_t>(textureWidth) * static_cast<size_t>(textureHeight);
    bool alpha = decode.m_Channels == 4;
    // Images with alpha stay at 4 bytes per pixel, and those without are stored as RGB565 in 2.
    // The 128 x 64 canvas takes 32768 or 16384 bytes.
    size_t bytesPerPixel = alpha ? 4 : 2;
    // Zeroed memory matters: the area right of and below the picture is never written, and with
    // alpha it has to be fully transparent.
    uint8_t* canvas = static_cast<uint8_t*>(calloc(canvasPixels, bytesPerPixel));
    if (canvas == nullptr) {
        free(decode.m_Pixels);
        engine_log("ImageDecode: cannot allocate memory for the image");
        return false;
    }
    const uint8_t* source = decode.m_Pixels;
    for (int y = 0; y < height; ++y) {
        // The source advances by the picture's width and the canvas by the texture's width. Mixing
        // up the two would slant the image.
        const uint8_t* row = source + static_cast<size_t>(y) * static_cast<size_t>(width) * decode.m_Channels;
        if (alpha) {
            uint8_t* to = canvas + static_cast<size_t>(y) * static_cast<size_t>(textureWidth) * 4;
            for (int x = 0; x < width; ++x) {
                const uint8_t* p = row + static_cast<size_t>(x) * 4;
                uint32_t a = p[3];
                // Colours are multiplied by alpha; adding 127 rounds to the nearest value. 200 at
                // alpha 128 gives 25727 / 255 = 100. Alpha 255 leaves the colour unchanged and
                // alpha 0 makes it 0.
                to[x * 4 + 0] = static_cast<uint8_t>((p[0] * a + 127) / 255);
                to[x * 4 + 1] = static_cast<uint8_t>((p[1] * a + 127) / 255);
                to[x * 4 + 2] = static_cast<uint8_t>((p[2] * a + 127) / 255);
                to[x * 4 + 3] = static_cast<uint8_t>(a);
            }
        } else {
            // The cast comes before the addition, so the offset counts 16-bit pixels and not
            // bytes.
            uint16_t* to = reinterpret_cast<uint16_t*>(canvas) + static_cast<size_t>(y) * textureWidth;
            image_pack_16bit(row, 3, static_cast<size_t>(width), TEXTURE_FORMAT_RGB565, to);
        }
    }
    free(decode.m_Pixels);
    // The canvas now belongs to the caller, who releases it with free or hands it on, as
    // LoadTextureFile does.
    out->m_Pixels = canvas;
    out->m_Format = alpha ? TEXTURE_FORMAT_RGBA8888 : TEXTURE_FORMAT_RGB565;
    out->m_TextureWidth = textureWidth;
    out->m_TextureHeight = textureHeight;
    // The picture's own size, next to the canvas size above; LoadTextureFile derives the covered
    // fraction from the two.
    out->m_ImageWidth = static_cast<float>(width);
    out->m_ImageHeight = static_cast<float>(height);
    return true;
}

bool ImageDecodeTextureFile(const char* path, ImageTextureData* out) {
    if (path == nullptr || out == nullptr)
        return false;
    FILE* file = open_regular_file(path);
    if (file == nullptr) {
        engine_log("ImageDecode: cannot open %s", path);
        return false;
    }
    // An encoded image larger than the largest decodable canvas is not worth reading.
    const long limit = 256L * 1024L * 1024L;
    // Starts at -1 so that a failed seek ends in the same refusal as an empty or oversized file.
    long size = -1;
    if (fseek(file, 0, SEEK_END) == 0)
        size = ftell(file);
    if (size <= 0 || size > limit || fseek(file, 0, SEEK_SET) != 0) {
        fclose(file);
        engine_log("ImageDecode: cannot read %s", path);
        return false;
    }
    void* bytes = malloc(static_cast<size_t>(size));
    // The && skips fread when malloc failed, and a short read counts as a failure.
    bool ok = bytes != nullptr && fread(bytes, 1, static_cast<size_t>(size), file) == static_cast<size_t>(size);
    fclose(file);
    if (!ok) {
        free(bytes);
        engine_log("ImageDecode: cannot read %s", path);
        return false;
    }
    ok = ImageDecodeTextureData(bytes, static_cast<size_t>(size), out);
    // The encoded bytes are finished with in both cases, as the canvas in out is a separate block.
    free(bytes);
    return ok;
}
