#pragma once
// The view renderer's overlay images: the light and the heavy rain (sixteen 32 x 32 frames
// of falling streaks, tileable, on a clear ground) and the grab claw drawn over a picked-up
// person. Each is an uncompressed 32-bit image file with an 18-byte header.
#include <cstdint>
#include <string>
#include <vector>

constexpr int CONTENT_OVERLAY_HEADER_BYTES = 18;
constexpr int CONTENT_RAIN_WIDTH = 256;  // 8 x 2 frames of 32 x 32
constexpr int CONTENT_RAIN_HEIGHT = 64;
constexpr int CONTENT_RAIN_FRAME = 32;
constexpr int CONTENT_RAIN_FRAMES = 16;
constexpr int CONTENT_GRAB_SIZE = 64;

// A rain file's bytes: header, then 256 x 64 pixels stored blue, green, red, alpha.
std::vector<uint8_t> content_rain_file(bool heavy);
// The grab file's bytes: header, then 64 x 64 pixels stored red, green, blue, alpha (the
// renderer uploads them as stored), first row at the top.
std::vector<uint8_t> content_grab_file();

// "rainlight.tga", "rainheavy.tga" and "pincers.tga" into the folder; false with the reason.
bool content_overlays_write(const std::string& folder, std::string* error);
