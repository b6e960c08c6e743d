// PNG writing through libpng; errors come back through setjmp, so only plain values live
// across it.
#include "platform/host/PngFile.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "engine/EngineLog.h"
#include "platform/host/AtomicFile.h"

namespace host {

namespace {

// Returns false on any libpng error. `rows` point into the caller's image.
bool write_stream(FILE* file, png_bytep* rows, int width, int height, bool keepAlpha) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports an error by jumping back to this point, where setjmp then returns nonzero and
    // both structs are freed. It has to be set before the calls below, as each of them may jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 keepAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Set between the header and the rows: the header has already promised RGB, and this makes
    // libpng skip every fourth byte of the rows to match it.
    if (!keepAlpha)
        png_set_filler(png, 0, PNG_FILLER_AFTER);  // the rows keep 4 bytes per pixel; the 4th is dropped
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool png_write_rgba(const std::string& path, const uint8_t* rgba, size_t size, int width, int height, bool keepAlpha,
                    std::string* error) {
    // Dividing the size avoids the overflow that width * height * 4 could run into. For a 100 x 50
    // image, 19999 bytes give 19999 / 4 / 100 = 49 rows, too few, while 20000 give 50 and pass.
    if (path.empty() || rgba == nullptr || width <= 0 || height <= 0 ||
        size / 4 / static_cast<size_t>(width) < static_cast<size_t>(height)) {
        engine_log("png_write_rgba: no image to write to %s", path.c_str());
        if (error != nullptr)
            *error = "no image to write";
        return false;
    }
    // The row table belongs to this function and not to write_stream, so a jump out of libpng does
    // not skip its destructor. The rows point into the caller's pixels, which are not copied.
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] =
            const_cast<png_bytep>(rgba + static_cast<size_t>(y) * static_cast<size_t>(width) * 4);
    HXAtomicFile file;
    bool ok = file.Open(path);
    // A failed encoding leaves ok true and only marks the file; the result then hangs on what
    // Commit returns.
    if (ok && !write_stream(file.Stream(), rows.data(), width, height, keepAlpha))
        file.MarkFailed();
    ok = ok && file.Commit();
    if (!ok) {
        engine_log("png_write_rgba: writing %s failed", path.c_str());
        if (error != nullptr)
            *error = file.GetError();
    }
    return ok;
}

}  // namespace host
