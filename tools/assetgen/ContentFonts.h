#pragma once
// The game's four sprite fonts, drawn from outline fonts through FreeType: fonts 0, 1 and
// 3 at three sizes, font 2 as an 8 x 8 cell of pixel values 1-4.
#include <cstdint>
#include <string>

#include "tools/sprite_data/SpriteDataWriter.h"

// The advance (pixels) the generator gave character c (32-255) of font f (0-3).
struct ContentFontAdvances {
    int m_Advance[4][224] = {};
};

// Draws all 896 glyphs into their images. `sans` and `mono` are outline font files; false
// with a reason when one cannot be read or a glyph cannot be stored.
bool content_add_fonts(SpriteDataWriter& writer, const std::string& sans, const std::string& mono,
                       ContentFontAdvances* advances, std::string* error);
