// Drawing images of the sprite table.
#include "game/paint/sprite_draw.h"

void sprite_rle_clear_remap_colours(uint32_t image_id) { (void)image_id; }
