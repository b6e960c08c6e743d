/*
 * Encodes small PNG images in memory whose pixels come from a formula, and gives the 8-bit RGBA a
 * decoder should return for each pixel. The encoder and the expectation both read the same sample,
 * palette and key functions, so a change to a formula moves both sides together. Encoding runs
 * through libpng with callbacks that append to a string and jump out on an error; a failed write
 * gives an empty string. A second encoder takes plain RGBA pixels from the caller.
 */
#include "tests/support/ImageFixtures.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace {

// Samples stored per pixel, which sets the row size: a palette pixel is one index, not three
// colours.
int channels_of(int colorType) {
    switch (colorType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE: return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    default: return 4;
    }
}

// The raw sample of channel c at (x, y) in the file's bit depth.
uint32_t sample(const PngFixture& f, int x, int y, int c) {
    // The index must stay below the number of entries run_write puts in the palette, 1 << depth.
    // At 2 bits pixel (3, 1) gives 5 % 4 = 1.
    if (f.m_ColorType == PNG_COLOR_TYPE_PALETTE) {
        int entries = f.m_BitDepth >= 8 ? 256 : (1 << f.m_BitDepth);
        return static_cast<uint32_t>((x + 2 * y) % entries);
    }
    if (f.m_BitDepth < 8) {
        uint32_t levels = 1u << f.m_BitDepth;
        return static_cast<uint32_t>(x * 7 + y * 3) % levels;
    }
    // The step of 50 per channel keeps the channels apart, so swapped ones show: pixel (1, 1) has
    // 10, 60, 110 and 160.
    uint32_t v8 = static_cast<uint32_t>(x * 7 + y * 3 + c * 50) & 255u;
    if (f.m_BitDepth == 16)
        return (v8 << 8) | (static_cast<uint32_t>(x * 13 + c) & 255u);  // low byte is stripped
    return v8;
}

// Brings a raw sample to 8 bits. Below 8 bits the full range is stretched, exactly, as 1, 3 and 15
// all divide 255: a 2-bit sample of 2 becomes 2 * 255 / 3 = 170.
uint32_t to8(const PngFixture& f, uint32_t v) {
    if (f.m_BitDepth == 16)
        return v >> 8;
    if (f.m_BitDepth == 8)
        return v;
    uint32_t maxv = (1u << f.m_BitDepth) - 1;
    return v * 255u / maxv;
}

// The casts wrap modulo 256, and the odd factors give all 256 entries different values in each
// channel. Entry 0 is opaque, entry 15 has alpha 0, and entry 16 wraps to 239.
void palette_entry(int i, uint8_t rgba[4]) {
    rgba[0] = static_cast<uint8_t>(i * 37);
    rgba[1] = static_cast<uint8_t>(i * 91);
    rgba[2] = static_cast<uint8_t>(i * 13);
    rgba[3] = static_cast<uint8_t>(255 - i * 17);
}

// The transparency key for grey and RGB images: the sample of pixel (0, 0).
uint32_t key_sample(const PngFixture& f, int c) { return sample(f, 0, 0, c); }

// The io pointer is the string handed to png_set_write_fn; output arrives in pieces, so each is
// appended.
void write_bytes(png_structp png, png_bytep data, size_t length) {
    std::string* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// Must be passed though it does nothing: given null, libpng falls back to its own flush, which
// takes the io pointer for a FILE.
void flush_bytes(png_structp) {}

// libpng requires that an error handler does not return, so this jumps to the setjmp of the
// function that is writing.
void on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void on_warning(png_structp, png_const_charp) {}

// Lives in the caller's frame, so a jump back into run_write skips no destructor of these buffers
// and they are still freed normally.
struct WriteJob {
    std::string m_Out;
    std::vector<std::vector<uint8_t>> m_Rows;
    std::vector<png_bytep> m_RowPointers;
    std::vector<png_color> m_Palette;
    std::vector<png_byte> m_PaletteAlpha;
    png_color_16 m_Key = {};
    bool m_Failed = false;
};

void run_write(const PngFixture& f, WriteJob* job) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, &info);
        job->m_Failed = true;
        return;
    }
    // Has to come before the calls below that can fail, such as png_set_IHDR refusing a bit depth
    // the colour type does not allow. The output may be partly written by then, hence the flag.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        job->m_Failed = true;
        return;
    }
    png_set_write_fn(png, &job->m_Out, write_bytes, flush_bytes);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(f.m_Width), static_cast<png_uint_32>(f.m_Height), f.m_BitDepth,
                 f.m_ColorType, f.m_Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (f.m_ColorType == PNG_COLOR_TYPE_PALETTE) {
        int entries = 1 << f.m_BitDepth;
        for (int i = 0; i < entries; ++i) {
            uint8_t c[4];
            palette_entry(i, c);
            job->m_Palette.push_back(png_color{c[0], c[1], c[2]});
            job->m_PaletteAlpha.push_back(c[3]);
        }
        png_set_PLTE(png, info, job->m_Palette.data(), entries);
        if (f.m_Transparency)
            png_set_tRNS(png, info, job->m_PaletteAlpha.data(), entries, nullptr);
    } else if (f.m_Transparency && (f.m_ColorType == PNG_COLOR_TYPE_GRAY || f.m_ColorType == PNG_COLOR_TYPE_RGB)) {
        // libpng uses gray for a grey image and the other three for RGB. At 8 bits the RGB key is
        // (0, 50, 100).
        job->m_Key.gray = static_cast<png_uint_16>(key_sample(f, 0));
        job->m_Key.red = static_cast<png_uint_16>(key_sample(f, 0));
        job->m_Key.green = static_cast<png_uint_16>(key_sample(f, 1));
        job->m_Key.blue = static_cast<png_uint_16>(key_sample(f, 2));
        png_set_tRNS(png, info, nullptr, 0, &job->m_Key);
    }
    png_write_info(png, info);
    int channels = channels_of(f.m_ColorType);
    // Rounded up to whole bytes: 5 grey pixels at 2 bits are 10 bits, so 2 bytes.
    size_t rowBytes = (static_cast<size_t>(f.m_Width) * channels * f.m_BitDepth + 7) / 8;
    job->m_Rows.assign(static_cast<size_t>(f.m_Height), std::vector<uint8_t>(rowBytes, 0));
    for (int y = 0; y < f.m_Height; ++y) {
        std::vector<uint8_t>& row = job->m_Rows[static_cast<size_t>(y)];
        size_t bit = 0;
        for (int x = 0; x < f.m_Width; ++x) {
            for (int c = 0; c < channels; ++c) {
                uint32_t v = sample(f, x, y, c);
                if (f.m_BitDepth == 16) {
                    // PNG stores 16-bit samples high byte first.
                    row[bit / 8] = static_cast<uint8_t>(v >> 8);
                    row[bit / 8 + 1] = static_cast<uint8_t>(v);
                } else if (f.m_BitDepth == 8) {
                    row[bit / 8] = static_cast<uint8_t>(v);
                } else {
                    // Packs from the high bits down, the leftmost pixel first: at 2 bits the
                    // shifts run 6, 4, 2, 0. The OR relies on the zero-filled row and on samples
                    // that fit the depth.
                    int shift = 8 - f.m_BitDepth - static_cast<int>(bit % 8);
                    row[bit / 8] = static_cast<uint8_t>(row[bit / 8] | (v << shift));
                }
                bit += static_cast<size_t>(f.m_BitDepth);
            }
        }
        // These pointers stay valid because m_Rows got its full size before the loop.
        job->m_RowPointers.push_back(row.data());
    }
    // Takes the whole image at once, since Adam7 goes over the rows in several passes.
    png_write_image(png, job->m_RowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

}  // namespace

std::string png_fixture_encode(const PngFixture& fixture) {
    WriteJob job;
    run_write(fixture, &job);
    return job.m_Failed ? std::string() : job.m_Out;
}

// A palette, grey or RGB image counts as having alpha just when it carries a tRNS chunk.
bool png_fixture_has_alpha(const PngFixture& f) {
    return f.m_ColorType == PNG_COLOR_TYPE_RGB_ALPHA || f.m_ColorType == PNG_COLOR_TYPE_GRAY_ALPHA ||
           (f.m_Transparency && f.m_ColorType != PNG_COLOR_TYPE_RGB_ALPHA &&
            f.m_ColorType != PNG_COLOR_TYPE_GRAY_ALPHA);
}

void png_fixture_expected(const PngFixture& f, int x, int y, uint8_t rgba[4]) {
    switch (f.m_ColorType) {
    case PNG_COLOR_TYPE_PALETTE: {
        palette_entry(static_cast<int>(sample(f, x, y, 0)), rgba);
        if (!f.m_Transparency)
            rgba[3] = 255;
        return;
    }
    case PNG_COLOR_TYPE_GRAY: {
        uint32_t v = sample(f, x, y, 0);
        uint8_t g = static_cast<uint8_t>(to8(f, v));
        rgba[0] = rgba[1] = rgba[2] = g;
        // The key is compared at full depth, before reduction. In a 16-bit grey image pixel (1,
        // 83) has sample 13, which reduces to 0 like the key but stays opaque.
        rgba[3] = f.m_Transparency && v == key_sample(f, 0) ? 0 : 255;
        return;
    }
    case PNG_COLOR_TYPE_GRAY_ALPHA: {
        uint8_t g = static_cast<uint8_t>(to8(f, sample(f, x, y, 0)));
        rgba[0] = rgba[1] = rgba[2] = g;
        rgba[3] = static_cast<uint8_t>(to8(f, sample(f, x, y, 1)));
        return;
    }
    case PNG_COLOR_TYPE_RGB: {
        // A pixel is transparent when all three channels match the key. At 8 bits (1, 83) does, as
        // 7 + 249 wraps to 0, while (1, 0) with 7, 57, 107 does not.
        bool keyed = f.m_Transparency;
        for (int c = 0; c < 3; ++c) {
            uint32_t v = sample(f, x, y, c);
            rgba[c] = static_cast<uint8_t>(to8(f, v));
            keyed = keyed && v == key_sample(f, c);
        }
        rgba[3] = keyed ? 0 : 255;
        return;
    }
    default:
        for (int c = 0; c < 4; ++c)
            rgba[c] = static_cast<uint8_t>(to8(f, sample(f, x, y, c)));
        return;
    }
}

// Builds a readable label such as "rgb8 5x3 interlaced tRNS"; the number after the type is the bit
// depth per channel.
std::string png_fixture_name(const PngFixture& f) {
    const char* type = "rgba";
    switch (f.m_ColorType) {
    case PNG_COLOR_TYPE_GRAY: type = "grey"; break;
    case PNG_COLOR_TYPE_PALETTE: type = "palette"; break;
    case PNG_COLOR_TYPE_GRAY_ALPHA: type = "grey-alpha"; break;
    case PNG_COLOR_TYPE_RGB: type = "rgb"; break;
    default: break;
    }
    char text[96];
    snprintf(text, sizeof(text), "%s%d %dx%d%s%s", type, f.m_BitDepth, f.m_Width, f.m_Height,
             f.m_Interlaced ? " interlaced" : "", f.m_Transparency ? " tRNS" : "");
    return text;
}

// Expects height rows of width * 4 bytes, top row first, with no padding between them. Returns an
// empty string on failure, dropping what was already written.
std::string png_encode_rgba(int width, int height, const uint8_t* rgba) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, &info);
        return std::string();
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    // The cast drops const to suit libpng's row type; writing just reads the pixels. The table is
    // filled before setjmp, so it is intact and freed normally after a jump.
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(rgba + static_cast<size_t>(y) * width * 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::string();
    }
    png_set_write_fn(png, &out, write_bytes, flush_bytes);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}
