#pragma once
// Writes images as PNG files (screenshots, saved pictures).

#include <cstddef>
#include <cstdint>
#include <string>

namespace host {

// Writes a width x height RGBA8 image (rows top to bottom) as an 8-bit RGB PNG, or RGBA when
// `keepAlpha`. The file is written atomically (platform/host/AtomicFile.h): a failed write keeps the
// old file. `size` is the byte count of `rgba` and must hold the whole image. On failure the
// reason goes to `error` when given.
bool png_write_rgba(const std::string& path, const uint8_t* rgba, size_t size, int width, int height, bool keepAlpha,
                    std::string* error = nullptr);

}  // namespace host
