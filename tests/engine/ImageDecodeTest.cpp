/*
 * Runs PNG images through two decoding paths and compares the outcome with pixels computed from
 * the same fixture description that produced the file. PNGLoadTexture fills a DataTexture from a
 * path, and with false as its last argument the pixels stay readable through GetRawData.
 * ImageDecodeTextureData works from bytes in memory and returns a buffer on a power-of-two canvas.
 * A LogCapture is opened before a decode wherever the messages matter, since several refusals are
 * told apart by what they log. The caller owns every result: textures are deleted, canvas buffers
 * go to free.
 */
#include "engine/ImageDecode.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "tests/support/ImageFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// Expands the table into one fixture per combination of type, depth, interlacing and transparency
// key. Grey gives 5 x 2 x 2 = 20, RGB 8, palette 16 and the two alpha types 4 each, so 52 images
// in all.
std::vector<PngFixture> every_png_kind(int width, int height) {
    struct Kind {
        int type;
        std::vector<int> depths;
        bool keyable;
    };
    // The depths are the ones the PNG standard allows for each colour type. The alpha types are
    // not keyable because PNG forbids a transparency chunk beside a full alpha channel.
    const Kind kinds[] = {
        {PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}, true}, {PNG_COLOR_TYPE_RGB, {8, 16}, true},
        {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}, true},  {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}, false},
        {PNG_COLOR_TYPE_RGB_ALPHA, {8, 16}, false},
    };
    std::vector<PngFixture> out;
    for (const Kind& k : kinds)
        for (int depth : k.depths)
            for (int interlaced = 0; interlaced < 2; ++interlaced)
                for (int keyed = 0; keyed < (k.keyable ? 2 : 1); ++keyed) {
                    PngFixture f;
                    f.m_Width = width;
                    f.m_Height = height;
                    f.m_ColorType = k.type;
                    f.m_BitDepth = depth;
                    f.m_Interlaced = interlaced != 0;
                    f.m_Transparency = keyed != 0;
                    out.push_back(f);
                }
    return out;
}

// Decodes with the deferred path, which keeps the pixels as raw data.
DataTexture* load_deferred(const std::string& path, uint32_t requested = 0) {
    // The requested format has to be set before the load, because the loader reads it from the
    // texture it is handed; 0 asks for no particular format. On success the caller must delete the
    // result, on refusal it is deleted here and null comes back.
    DataTexture* texture = new DataTexture();
    texture->SetPixelFormat(requested);
    if (!PNGLoadTexture(path.c_str(), &texture, false)) {
        delete texture;
        return nullptr;
    }
    return texture;
}

}  // namespace

TEST(ImageDecodePngTexture, EveryColourTypeDepthAndInterlaceDecodesToItsPixels) {
    TempDir dir;
    for (const PngFixture& f : every_png_kind(64, 64)) {
        std::string name = png_fixture_name(f);
        std::string bytes = png_fixture_encode(f);
        ASSERT_FALSE(bytes.empty()) << name;
        ASSERT_TRUE(dir.Write("image.png", bytes));
        // A fresh capture per image ties any logged line to the fixture being decoded, so the
        // empty-log check further down can name the culprit.
        LogCapture log;
        DataTexture* texture = load_deferred(dir.File("image.png"));
        ASSERT_NE(texture, nullptr) << name;
        bool alpha = png_fixture_has_alpha(f);
        EXPECT_EQ(texture->GetPixelFormat(), alpha ? 1u : 7u) << name;
        // The raw data holds 4 bytes per pixel with alpha and 3 without, rows tightly packed: 64 x
        // 64 x 4 = 16384 or 64 x 64 x 3 = 12288 bytes. The size is asserted before the pixels are
        // read, so the loops below cannot run past the buffer.
        int channels = alpha ? 4 : 3;
        ASSERT_EQ(texture->GetRawDataSize(), 64u * 64u * static_cast<size_t>(channels)) << name;
        EXPECT_EQ(texture->GetImageWidth(), 64.0f);
        EXPECT_EQ(texture->GetImageHeight(), 64.0f);
        const uint8_t* pixels = static_cast<const uint8_t*>(texture->GetRawData());
        // Mismatches are counted and reported once per image; an expectation per byte could print
        // thousands of failures for one broken kind.
        int wrong = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                uint8_t expected[4];
                png_fixture_expected(f, x, y, expected);
                // Pixel (5, 3) of an image without alpha starts at (3 * 64 + 5) * 3 = byte 591.
                const uint8_t* p = pixels + (static_cast<size_t>(y) * 64 + x) * channels;
                for (int c = 0; c < channels; ++c)
                    wrong += p[c] != expected[c] ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0) << name;
        EXPECT_TRUE(log.Lines().empty()) << name;
        delete texture;
    }
}

TEST(ImageDecodePngTexture, OnlyTextureSidesAreAccepted) {
    TempDir dir;
    struct Case {
        int width, height;
        bool accepted;
    };
    // The accepted rows have both sides a power of two between 64 and 2048. 100 and 96 fail as
    // non-powers, 32 is too small and 4096 too large although both are powers. The sides need not
    // be equal: 64 x 2048 passes in either orientation.
    const Case cases[] = {{100, 100, false}, {4096, 4096, false}, {64, 2048, true}, {2048, 64, true},
                          {32, 64, false},   {128, 256, true},    {64, 96, false}};
    for (const Case& c : cases) {
        PngFixture f;
        f.m_Width = c.width;
        f.m_Height = c.height;
        f.m_ColorType = PNG_COLOR_TYPE_GRAY;
        f.m_BitDepth = 1;  // keeps the large ones small
        ASSERT_TRUE(dir.Write("size.png", png_fixture_encode(f)));
        LogCapture log;
        DataTexture* texture = load_deferred(dir.File("size.png"));
        EXPECT_EQ(texture != nullptr, c.accepted) << c.width << "x" << c.height;
        EXPECT_TRUE(log.Lines().empty()) << c.width << "x" << c.height;  // refused without a message
        // Null for the refused sizes, where delete does nothing.
        delete texture;
    }
}

TEST(ImageDecodePngTexture, BadFilesAreRefused) {
    TempDir dir;
    PngFixture f;
    std::string good = png_fixture_encode(f);
    // The first group of files fails before the PNG body is reached: no file, a foreign signature,
    // and 4 bytes where the PNG signature takes 8. Those are expected to be silent. The files that
    // start as proper PNG and break later are expected to log an error.
    ASSERT_TRUE(dir.Write("notpng.png", "GIF89a this is not a PNG file at all"));
    ASSERT_TRUE(dir.Write("short.png", std::string("\x89PNG", 4)));
    ASSERT_TRUE(dir.Write("truncated.png", good.substr(0, good.size() / 2)));
    std::string corrupt = good;
    // XOR with a nonzero value is certain to change the byte, whatever the encoder put there.
    corrupt[corrupt.size() / 2] = static_cast<char>(corrupt[corrupt.size() / 2] ^ 0x55);
    ASSERT_TRUE(dir.Write("corrupt.png", corrupt));
    struct Case {
        const char* file;
        const char* line;
    };
    const Case cases[] = {{"absent.png", ""},
                          {"notpng.png", ""},
                          {"short.png", ""},
                          {"truncated.png", "PNG Error"},
                          {"corrupt.png", "PNG Error"}};
    for (const Case& c : cases) {
        LogCapture log;
        // Starting from null makes the loader responsible for the texture, so a failed load must
        // also dispose of anything it created and leave this pointer null.
        DataTexture* texture = nullptr;
        EXPECT_FALSE(PNGLoadTexture(dir.File(c.file).c_str(), &texture, false)) << c.file;
        EXPECT_EQ(texture, nullptr) << c.file;  // no texture left behind
        // An empty string in the table means that nothing may be logged at all, not that any
        // message will do.
        if (c.line[0] != '\0') {
            EXPECT_TRUE(log.Contains(c.line)) << c.file;
        } else {
            EXPECT_TRUE(log.Lines().empty()) << c.file;
        }
    }
}

TEST(ImageDecodePngTexture, SixteenBitFormatsPackKnownPixels) {
    TempDir dir;
    // Pixels: opaque red, half-transparent green, blue with low alpha, a mixed grey.
    const uint8_t rgba[4 * 4] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 16, 200, 100, 50, 255};
    // Everything after the first four pixels stays zero; the checks below look at those four
    // alone.
    std::vector<uint8_t> image(64 * 64 * 4, 0);
    memcpy(image.data(), rgba, sizeof(rgba));
    ASSERT_TRUE(dir.Write("4444_ab.png", png_encode_rgba(64, 64, image.data())));
    struct Case {
        uint32_t format;
        uint16_t expected[4];
    };
    // Channels are cut to their top bits, with red in the highest. For the grey (200, 100, 50,
    // 255), 4444 gives C, 6, 3, F; 5551 gives 25 << 11 | 12 << 6 | 6 << 1 | 1 = 0xCB0D; 565 gives
    // 25 << 11 | 25 << 5 | 6 = 0xCB26. In 5551 alpha 128 becomes 1 and alpha 16 becomes 0. Green
    // keeps its full value at alpha 128, so this path does not multiply colour by alpha, unlike
    // the canvas path.
    const Case cases[] = {
        {TEXTURE_FORMAT_RGBA4444, {0xF00F, 0x0F08, 0x00F1, 0xC63F}},
        {TEXTURE_FORMAT_RGBA5551, {0xF801, 0x07C1, 0x003E, 0xCB0D}},
        {TEXTURE_FORMAT_RGB565, {0xF800, 0x07E0, 0x001F, 0xCB26}},
    };
    for (const Case& c : cases) {
        // One file serves all three formats, so the result has to follow the requested format even
        // though the file name begins with 4444.
        DataTexture* texture = load_deferred(dir.File("4444_ab.png"), c.format);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->GetPixelFormat(), c.format);
        ASSERT_EQ(texture->GetRawDataSize(), 64u * 64u * 2u);
        const uint16_t* p = static_cast<const uint16_t*>(texture->GetRawData());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(p[i], c.expected[i]) << c.format << " pixel " << i;
        delete texture;
    }
}

TEST(ImageDecodePngTexture, RgbImagesPackTo565AndKeepTheirFormatOtherwise) {
    TempDir dir;
    PngFixture f;
    f.m_ColorType = PNG_COLOR_TYPE_RGB;
    ASSERT_TRUE(dir.Write("565_rgb.png", png_fixture_encode(f)));
    {
        LogCapture log;
        DataTexture* texture = load_deferred(dir.File("565_rgb.png"), TEXTURE_FORMAT_RGB565);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->GetPixelFormat(), static_cast<uint32_t>(TEXTURE_FORMAT_RGB565));
        ASSERT_EQ(texture->GetRawDataSize(), 64u * 64u * 2u);
        uint8_t e[4];
        png_fixture_expected(f, 5, 3, e);
        // The same 5-6-5 packing as the decoder must produce, worked out from the fixture's 8-bit
        // channels. Pixel (5, 3) sits at index 3 * 64 + 5 = 197, counted in 16-bit units.
        uint16_t expected = static_cast<uint16_t>((e[0] >> 3) << 11 | (e[1] >> 2) << 5 | e[2] >> 3);
        EXPECT_EQ(static_cast<const uint16_t*>(texture->GetRawData())[3 * 64 + 5], expected);
        EXPECT_FALSE(log.Contains("Explicit PNG format conversion failed!"));
        delete texture;
    }
    // A source without alpha is not converted to the formats that carry it. The load still
    // succeeds: it logs the failed conversion and keeps 3 bytes per pixel, so callers must read
    // the format back instead of assuming the one they asked for.
    for (uint32_t format : {TEXTURE_FORMAT_RGBA4444, TEXTURE_FORMAT_RGBA5551}) {
        LogCapture log;
        DataTexture* texture = load_deferred(dir.File("565_rgb.png"), format);
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(log.Contains("Explicit PNG format conversion failed!"));
        EXPECT_EQ(texture->GetPixelFormat(), static_cast<uint32_t>(TEXTURE_FORMAT_RGB888));
        EXPECT_EQ(texture->GetRawDataSize(), 64u * 64u * 3u);
        delete texture;
    }
}

TEST(ImageDecodePngTexture, NewTextureWhenNoneIsGiven) {
    TempDir dir;
    PngFixture f;
    ASSERT_TRUE(dir.Write("a.png", png_fixture_encode(f)));
    // A null pointer asks the loader to create the texture itself, and the caller then owns it.
    DataTexture* texture = nullptr;
    ASSERT_TRUE(PNGLoadTexture(dir.File("a.png").c_str(), &texture, false));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixelFormat(), 1u);
    EXPECT_EQ(texture->GetTextureWidth(), 0.0f);  // the deferred path leaves the share unset
    delete texture;
}

TEST(ImageDecodeCanvas, ImagesOfAnySizeGoIntoAPowerOfTwoCanvas) {
    struct Case {
        int width, height, type, depth;
        bool keyed;
        int textureWidth, textureHeight;
        uint32_t format;
    };
    // Each side is rounded up on its own: 100 x 60 goes into 128 x 64, 33 x 17 into 64 x 32, and 1
    // stays 1. Images with an alpha channel or a transparency key come out as format 1, with 4
    // bytes per pixel, the opaque ones as format 3, packed 5-6-5.
    const Case cases[] = {
        {100, 100, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, 128, 128, 1},
        {100, 60, PNG_COLOR_TYPE_RGB, 8, false, 128, 64, 3},
        {33, 17, PNG_COLOR_TYPE_GRAY, 4, false, 64, 32, 3},
        {5, 3, PNG_COLOR_TYPE_PALETTE, 2, true, 8, 4, 1},
        {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, 1, 1, 1},
        {64, 64, PNG_COLOR_TYPE_RGB, 16, true, 64, 64, 1},
    };
    for (const Case& c : cases) {
        PngFixture f;
        f.m_Width = c.width;
        f.m_Height = c.height;
        f.m_ColorType = c.type;
        f.m_BitDepth = c.depth;
        f.m_Transparency = c.keyed;
        // The two images 100 pixels wide are also interlaced, which covers interlacing together
        // with padding.
        f.m_Interlaced = c.width == 100;
        std::string bytes = png_fixture_encode(f);
        std::string name = png_fixture_name(f);
        ImageTextureData out;
        ASSERT_TRUE(ImageDecodeTextureData(bytes.data(), bytes.size(), &out)) << name;
        EXPECT_EQ(out.m_TextureWidth, c.textureWidth) << name;
        EXPECT_EQ(out.m_TextureHeight, c.textureHeight) << name;
        EXPECT_EQ(out.m_ImageWidth, static_cast<float>(c.width)) << name;
        EXPECT_EQ(out.m_ImageHeight, static_cast<float>(c.height)) << name;
        EXPECT_EQ(out.m_Format, c.format) << name;
        int wrong = 0;
        for (int y = 0; y < c.textureHeight; ++y)
            for (int x = 0; x < c.textureWidth; ++x) {
                // Canvas pixels to the right of or below the image must be zero, so the
                // expectation starts at zero and is filled in just for pixels inside.
                uint8_t e[4] = {0, 0, 0, 0};
                bool inside = x < c.width && y < c.height;
                if (inside)
                    png_fixture_expected(f, x, y, e);
                // The row stride is the canvas width, not the image width: in the 100-wide image,
                // row 1 starts at index 128.
                size_t at = static_cast<size_t>(y) * c.textureWidth + x;
                if (c.format == 1) {
                    const uint8_t* p = static_cast<const uint8_t*>(out.m_Pixels) + at * 4;
                    // Colour is expected premultiplied by alpha and rounded to nearest: 200 at
                    // alpha 128 gives (200 * 128 + 127) / 255 = 100. Alpha itself is stored
                    // unchanged.
                    for (int k = 0; k < 3; ++k)
                        wrong += p[k] != static_cast<uint8_t>((e[k] * e[3] + 127) / 255) ? 1 : 0;
                    wrong += p[3] != e[3] ? 1 : 0;
                } else {
                    uint16_t v = static_cast<const uint16_t*>(out.m_Pixels)[at];
                    uint16_t expected = static_cast<uint16_t>((e[0] >> 3) << 11 | (e[1] >> 2) << 5 | e[2] >> 3);
                    wrong += v != expected ? 1 : 0;
                }
            }
        EXPECT_EQ(wrong, 0) << name;
        // The buffer is plain C memory, so it needs free and not delete.
        free(out.m_Pixels);
    }
}

TEST(ImageDecodeCanvas, OtherDataIsRefusedWithALine) {
    PngFixture f;
    std::string good = png_fixture_encode(f);
    PngFixture wide;
    wide.m_Width = IMAGE_DECODE_MAX_SIDE + 1;
    wide.m_Height = 1;
    wide.m_ColorType = PNG_COLOR_TYPE_GRAY;
    wide.m_BitDepth = 1;
    struct Case {
        const char* name;
        std::string bytes;
        const char* line;
    };
    // The JPEG bytes need an explicit length because they contain zeros that would end the string
    // early. "header only" keeps 33 bytes, the 8-byte signature plus the 25-byte IHDR chunk, so
    // the header parses and the image data never comes. Cutting 40 bytes removes the 12-byte IEND
    // chunk and part of what precedes it. The wide image is valid PNG, refused for its size alone,
    // and its message shows the limit to be 8192.
    const Case cases[] = {
        {"jpeg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11), "ImageDecode: the image data is not PNG"},
        {"empty", std::string(), "ImageDecode: the image data is not PNG"},
        {"truncated", good.substr(0, good.size() - 40), "ImageDecode: cannot decode the PNG image"},
        {"header only", good.substr(0, 33), "ImageDecode: cannot decode the PNG image"},
        {"too wide", png_fixture_encode(wide), "ImageDecode: image of 8193 x 1 is too large"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        ImageTextureData out;
        EXPECT_FALSE(ImageDecodeTextureData(c.bytes.data(), c.bytes.size(), &out)) << c.name;
        // A refusal must leave no buffer, since callers free one only after success.
        EXPECT_EQ(out.m_Pixels, nullptr) << c.name;
        EXPECT_TRUE(log.Contains(c.line)) << c.name;
    }
}

// A chunk that claims almost 2 GB in a file of a few hundred bytes: libpng would read an
// ancillary chunk whole into a buffer of the claimed length; the decoder refuses the file
// without that memory ever being taken.
TEST(ImageDecodeCanvas, AChunkClaimingGigabytesCostsNoMemory) {
    std::string bytes = png_fixture_encode(PngFixture{});
    // Signature, then the IHDR chunk's length, type, 13 data bytes and CRC: 33 bytes. The inserted
    // chunk therefore comes right after a valid header.
    const size_t after_header = 8 + 4 + 4 + 13 + 4;
    // PNG lengths are big-endian, so this claims 0x70000000 = 1879048192 bytes. That is still
    // below the format's limit of 2^31 - 1, so the length is not malformed in itself.
    bytes.insert(after_header, std::string("\x70\x00\x00\x00sPLT", 8));
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    LogCapture log;
    ImageTextureData out;
    EXPECT_FALSE(ImageDecodeTextureData(bytes.data(), bytes.size(), &out));
    EXPECT_TRUE(log.Contains("ImageDecode: cannot decode the PNG image"));
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is the peak of the process and never falls, so the difference is the growth of
    // that peak. On Linux it counts kilobytes, which makes the bound 256 MB, far below the claimed
    // length.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256L * 1024) << "kilobytes taken by the decode";
}

// Whatever PNG files the system holds: each one decodes or is refused, none crashes.
TEST(ImageDecodeCanvas, SystemPngFilesLoadOrAreRefused) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code error;
    fs::recursive_directory_iterator it("/usr/share", fs::directory_options::skip_permission_denied, error);
    // The walk uses the error_code overloads, so an unreadable directory ends or skips part of it
    // instead of throwing. The cap of 200 files keeps the run short.
    for (; !error && it != fs::recursive_directory_iterator() && files.size() < 200; it.increment(error)) {
        const fs::directory_entry& entry = *it;
        // Kept apart from the iterator's error, so that one file that cannot be examined is passed
        // over without stopping the walk.
        std::error_code e;
        if (entry.path().extension() == ".png" && entry.is_regular_file(e) && entry.file_size(e) < 4u * 1024 * 1024)
            files.push_back(entry.path().string());
    }
    if (files.empty())
        GTEST_SKIP() << "no PNG files under /usr/share";
    int decoded = 0;
    for (const std::string& path : files) {
        ImageTextureData out;
        if (ImageDecodeTextureFile(path.c_str(), &out)) {
            ++decoded;
            EXPECT_GE(out.m_TextureWidth, static_cast<int>(out.m_ImageWidth)) << path;
            free(out.m_Pixels);
        }
        // The same file also goes through the texture path, which refuses many sizes that the
        // canvas path takes; a refusal there is a valid outcome.
        DataTexture* texture = nullptr;
        if (PNGLoadTexture(path.c_str(), &texture, false)) {
            EXPECT_NE(texture->GetRawData(), nullptr) << path;
            delete texture;
        }
    }
    // Guards against a decoder that passes by refusing everything.
    EXPECT_GT(decoded, 0);
}
