#pragma once
// The content generator's second pass: the palette and colour maps, then every recorded
// image drawn by the recipe of its id range, into a sprite data writer.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/ContentFonts.h"
#include "tools/assetgen/ContentRaster.h"
#include "tools/assetgen/ContentRecord.h"
#include "tools/sprite_data/SpriteDataWriter.h"

// Colours of the 32 ride colours the remap maps are built around (red, green, blue).
extern const uint8_t CONTENT_RIDE_COLOURS[32][3];

// The index of the palette colour (1 to 255) nearest to (r, g, b); `bgr` holds 256 colours.
uint8_t content_nearest_colour(const std::vector<uint8_t>& bgr, int r, int g, int b);

// The water cycles (1533-1538): still water with a crest the palette carries along.
void content_add_water_cycles(SpriteDataWriter& writer);

// Every colour map (0 to 146) into its image.
void content_add_colour_maps(SpriteDataWriter& writer);

// Water: the two palette cycles (dark 230-234, light 235-239). A water image's value names a
// phase (0-4); the bed under it picks the cycle: light over a light ramp (sand, white,
// greys) and over the light cycle itself, dark over the rest.
constexpr uint8_t CONTENT_WATER_DARK = 230;
constexpr uint8_t CONTENT_WATER_LIGHT = 235;
// The rim of an earth face (sand shade 2, which no ground uses: the land's floor is shade 3)
// and what it shows under water, a line of wet sand where a pond meets its far bank.
constexpr uint8_t CONTENT_WATERLINE = 10 + 12 * 17 + 2;
constexpr uint8_t CONTENT_WATERLINE_WET = 10 + 12 * 17 + 5;
int content_water_phase(uint8_t value);
bool content_water_bed_is_light(uint8_t bed);
// What colour map 32 makes of water value `value` over `bed`.
uint8_t content_water_over(uint8_t value, uint8_t bed);

// How much each recipe may reach past the box it is drawn in (painter units).
struct ContentMargin {
    int m_Sides;
    int m_Below;
    int m_Above;
};
ContentMargin content_margin(uint32_t index);

// An image drawn and cropped to its opaque pixels (0 x 0 when nothing was drawn).
struct ContentPicture {
    int m_XOffset = 0, m_YOffset = 0, m_Width = 0, m_Height = 0;
    std::vector<uint8_t> m_Pixels;
};
// The first and last column and row of a picture holding an opaque pixel; false when none does.
bool content_picture_opaque_box(const ContentPicture& p, int* x0, int* y0, int* x1, int* y1);

// Draws one image for its recorded use: `draw` paints into a canvas whose origin is the
// use's sprite point; `drawn` is what `draw` returned. `reach` grows the canvas by as many
// pixels on every side, for recipes reaching far past their box.
void content_draw_use(const ContentUse& use, const std::function<bool(ContentCanvas&)>& draw, ContentPicture* picture,
                      bool* drawn, int reach = 0);

// The part (a0..a1, b0..b1) of the surface of land `slope` (bit 4 steep), raised by `lift`.
void content_draw_slope(ContentCanvas& canvas, int slope, float a0, float a1, float b0, float b1, float lift,
                        const ContentMaterial& m);

// A fence in the box (a0, b0, z0)-(a1, b1, z1): posts every 8 units along its long side
// and two rails.
void content_draw_fence(ContentCanvas& canvas, float a0, float b0, float z0, float a1, float b1, float z1,
                        const ContentMaterial& m);

// Draws every recorded image by its recipe; the run-length ones go to `sources` with their
// screen phase when given. False, naming the image in `error`, for an image no recipe
// covers or one a recipe cannot store.
bool content_add_recorded_images(SpriteDataWriter& writer, const ContentRecorder& recorder, std::string* error,
                                 std::vector<struct ContentZoomSource>* sources = nullptr);

// A pass drawing images beyond the land's (the rides' art): it records what its painters use
// and draws it before the zoomed-out chains are made, appending every id it filled to
// `m_Named` (no reduction goes there) and what it counted to `m_Lines`. False with the
// reason in `m_Error` stops the build. Images it wants zoomed-out versions of go to
// `m_ZoomSources` when given.
struct ContentPassContext {
    SpriteDataWriter& m_Writer;
    std::vector<uint32_t>& m_Named;
    std::vector<std::string>& m_Lines;
    std::string& m_Error;
    std::vector<struct ContentZoomSource>* m_ZoomSources = nullptr;
};
using ContentSpritePass = bool (*)(ContentPassContext& context);
// The passes every build runs, in order.
const std::vector<ContentSpritePass>& content_sprite_passes();

// The whole sprite data file: standard images, colour maps, the fonts, the images the
// land (ground, water, edges, park fences) and support painters use, the passes' images,
// and the land's zoomed-out chains. What was recorded, the fonts' advances, what got a
// chain and the passes' lines go to `recorded`, `advances`, `zoom` and `lines` when given.
// False with a reason when a step fails.
bool content_build_sprite_data(SpriteDataWriter& writer, std::string* error, ContentRecorder* recorded = nullptr,
                               ContentFontAdvances* advances = nullptr, struct ContentZoomReport* zoom = nullptr,
                               std::vector<std::string>* lines = nullptr);
