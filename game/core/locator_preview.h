#pragma once
// The images on the buttons of game objects: a preview record names the object's
// category and kind; the choosers fill its image group.
#include <cstdint>

#include "game/core/locator_preview_types.h"

// The button image of a game object, animated from `time` when asked; the group's box is
// computed for sizing.
void object_button_image(ObjectPreviewRecord* record, int animate, uint32_t time);
// Staff and entertainers (kinds 0 to 5).
void finance_entity_preview_image(ObjectPreviewRecord* record, int animate, uint32_t time);
// Guest and staff types (kinds 1 to 6), with their overlays.
void peep_type_preview_images(ObjectPreviewRecord* record, int animate, uint32_t time);
// Invention categories 0 to 2.
void editor_invention_preview_images(ObjectPreviewRecord* record, int animate, uint32_t time);

// Draws one sprite (its remap colours ORed into the image) into a caller's 8-bit buffer
// of width x height (the pitch); with `doubleSize` the buffer is taken as twice the width
// and height and the position doubled. Cleared to 0 first when asked. False (nothing
// drawn) for a null buffer or a size the drawing target cannot hold.
bool game_draw_sprite_into_buffer(uint32_t image, uint32_t colours, uint8_t* buffer, int32_t width, int32_t height,
                                  bool clear, int32_t x, int32_t y, bool doubleSize);

// Renders the last main-view picture again into a caller's buffer of (2 x width) by
// (2 x height) pixels, centred on the same point: view 0 is marked wholly dirty and
// painted through the view render. False (nothing drawn) for a null buffer or a size the
// drawing target cannot hold.
bool game_view_render_offscreen(uint8_t* pixels, int32_t width, int32_t height);
