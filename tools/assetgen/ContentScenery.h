#pragma once
// The scenery catalogue's walls and fences, large scenery pieces, banners and path additions,
// and the small scenery flags with a frame sequence: each object's record made from its row,
// its images recorded through the tile walk and drawn by the row's recipe.
#include <cstdint>
#include <functional>
#include <string>

#include "tools/assetgen/ContentCatalogue.h"
#include "tools/assetgen/ContentObjects.h"

// Builds the object of a wall, large scenery, banner or path addition row in `object` (made
// by the caller with the row's type and identifier), in `group` (null: none). False with the
// reason for an image the recipe lacks or cannot draw.
bool content_build_scenery_object(const ContentCatalogueRow& row, const ObjectHeader* group, ContentObject* object,
                                  std::string* error);

// Recipe `flag` (small scenery with a frame sequence): whether it draws image `index`, and
// the drawing: a pole (0-3), then a cloth waving over the frames (4 a frame, by direction,
// past the pole's four when the sequence is shifted).
bool content_scenery_flag_draws(const ContentCatalogueRow& row, uint32_t index);
bool content_draw_scenery_flag(const ContentCatalogueRow& row, uint32_t index, const ContentUse& use,
                               ContentCanvas& canvas);

// A large scenery row's lettering: glyph images (four a character: two half-pixel phases,
// each plain and mirrored) before the piece's own, and the block the painter reads.
uint32_t content_scenery_glyph_images(const ContentCatalogueRow& row);

// Maps each shade of `m` to the next darker one, other colours to themselves: marks creased
// into a surface (joints, courses, seams) one shade darker than the pixel under them, so
// neighbouring shades stay within a step.
std::function<uint8_t(uint8_t)> content_one_darker(const ContentMaterial& m);
