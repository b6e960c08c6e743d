/*
 * Decodes a PNG with libpng's row reader into a plain struct that tests can inspect. The public
 * reader opens the file and passes it to one function that fills the result as it goes and sets
 * the success flag last, so a failure can leave earlier fields filled in. A separate helper counts
 * the pixels that differ between two such results.
 */
#include "tests/support/PngReadBack.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

namespace {

// libpng must not get control back from an error handler, so this jumps to the setjmp in run_read.
void on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void on_warning(png_structp, png_const_charp) {}

// Everything libpng touches lives in `out` or in plain locals, so the long jump back
// here skips no destructor.
void run_read(std::FILE* file, bool pixels, PngReadBack* out) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    png_infop end = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || !end) {
        png_destroy_read_struct(&png, &info, &end);
        return;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, &end);
        out->m_Ok = false;
        return;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    out->m_Width = png_get_image_width(png, info);
    out->m_Height = png_get_image_height(png, info);
    out->m_ColorType = png_get_color_type(png, info);
    out->m_BitDepth = png_get_bit_depth(png, info);
    out->m_Interlace = png_get_interlace_type(png, info);
    // libpng owns the text array and frees it with its info struct, so the strings are copied out
    // before the destroy call.
    png_textp texts = nullptr;
    int count = png_get_text(png, info, &texts, nullptr);
    for (int i = 0; i < count; ++i) {
        out->m_Texts.emplace_back(texts[i].key, texts[i].text ? texts[i].text : "");
        out->m_TextCompression.push_back(texts[i].compression);
    }
    if (pixels) {
        const size_t row_bytes = png_get_rowbytes(png, info);
        out->m_Pixels.resize(row_bytes * out->m_Height);
        for (uint32_t y = 0; y < out->m_Height; ++y)
            png_read_row(png, out->m_Pixels.data() + row_bytes * y, nullptr);
        // Reads the chunks after the image into `end`, so texts stored there are appended without
        // repeating those already taken from `info`.
        png_read_end(png, end);
        count = png_get_text(png, end, &texts, nullptr);
        for (int i = 0; i < count; ++i) {
            out->m_Texts.emplace_back(texts[i].key, texts[i].text ? texts[i].text : "");
            out->m_TextCompression.push_back(texts[i].compression);
        }
    }
    out->m_Ok = true;
    png_destroy_read_struct(&png, &info, &end);
}

}  // namespace

PngReadBack png_read_back(const std::string& path, bool pixels) {
    PngReadBack out;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return out;
    run_read(file, pixels, &out);
    std::fclose(file);
    return out;
}

// Compares the first three bytes of each pixel, so alpha is ignored. The step comes from `a`
// alone: colour type 6 (RGBA) moves four bytes, anything else three, so both images need the same
// layout at 8 bits a channel.
int png_pixels_differing(const PngReadBack& a, const PngReadBack& b) {
    int n = 0;
    const size_t channels = a.m_ColorType == 6 ? 4 : 3;
    for (size_t i = 0; i + 2 < a.m_Pixels.size() && a.m_Pixels.size() == b.m_Pixels.size(); i += channels)
        n += !std::equal(&a.m_Pixels[i], &a.m_Pixels[i] + 3, &b.m_Pixels[i]);
    return n;
}
