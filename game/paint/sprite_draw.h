#pragma once
// Drawing images of the sprite table. Only what the object handlers call is here so far.
#include <cstdint>

// Zeroes palette indices 243 to 254 in the pixels of a run-length image (scenery group
// icons). Drawing does not read them yet, so nothing is changed so far.
void sprite_rle_clear_remap_colours(uint32_t image_id);
