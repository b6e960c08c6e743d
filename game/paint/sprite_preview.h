#pragma once
// Pictures made of a few game images (guest items, object previews) as the sprite preview
// cache paints them: the record its users fill, and its measuring.
#include <cstdint>

#include "game/paint/sprite_preview_types.h"

// Each frame's width and height over its images' entries (2 x 2 without images) and,
// unless `keep`, where each image's top-left lies inside the picture. Counts past the
// record's arrays are taken as its largest.
void sprite_group_compute_bounds(SpritePreviewRecord& record, int keep);

struct SpriteGroup;
// A group's first images (at most SPRITE_PREVIEW_IMAGES) as a one-frame picture measured
// from their entries, each drawn by its top-left corner where the measuring placed it; the identity bytes are the cache
// key's upper half, the first image its word.
void sprite_preview_from_group(const SpriteGroup& group, uint8_t identityA, uint8_t identityB,
                               SpritePreviewRecord* out);
