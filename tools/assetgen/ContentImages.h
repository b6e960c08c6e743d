#pragma once
// The content generator's second pass: the palette and colour maps, then every recorded
// image drawn by the recipe of its id range, into a sprite data writer.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/ContentFonts.h"
#include "tools/assetgen/ContentRecord.h"
#include "tools/sprite_data/SpriteDataWriter.h"

// Colours of the 32 ride colours the remap maps are built around (red, green, blue).
extern const uint8_t CONTENT_RIDE_COLOURS[32][3];

// The index of the palette colour (1 to 255) nearest to (r, g, b); `bgr` holds 256 colours.
uint8_t content_nearest_colour(const std::vector<uint8_t>& bgr, int r, int g, int b);

// Every colour map (0 to 146) into its image.
void content_add_colour_maps(SpriteDataWriter& writer);

// How much each recipe may reach past the box it is drawn in (painter units).
struct ContentMargin {
    int m_Sides;
    int m_Below;
    int m_Above;
};
ContentMargin content_margin(uint32_t index);

// Draws every recorded image by its recipe. False, naming the image in `error`, for an
// image no recipe covers or one a recipe cannot store.
bool content_add_recorded_images(SpriteDataWriter& writer, const ContentRecorder& recorder, std::string* error);

// The whole sprite data file: standard images, colour maps, the fonts, and the images the
// land (ground, water, edges, park fences) and support painters use. What was recorded
// and the fonts' advances go to `recorded` and `advances` when given. False with a reason
// when a step fails.
bool content_build_sprite_data(SpriteDataWriter& writer, std::string* error, ContentRecorder* recorded = nullptr,
                               ContentFontAdvances* advances = nullptr);
