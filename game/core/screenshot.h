#pragma once
// Pictures of the park: the area around the main view at one of three sizes, handed to
// the platform's photo library as RGBA, or the whole park written as a PNG file in
// strips. Both render through the ordinary view renderer into game memory pool buffers,
// with view 1 as the working view. Main thread only.
#include <cstddef>
#include <cstdint>
#include "game/core/screenshot_types.h"

// Makes a picture (size codes 1 to 3) or the whole-park file (0) of the area for view
// rotation 0 to 3. An area that the enlargement takes past the screen's 16-bit range, a
// size code outside 0 to 3, or any failure gives result 0 and kind -1. The whole park is
// "EntireParkScreenshot", or the first of "EntireParkScreenshot (2)" to " (99)" whose file is
// not there yet (none free: a line and failure); a park over SCREENSHOT_WHOLE_PARK_PIXELS_MAX
// pixels fails with a line giving its size. A picture succeeds only when the photo library
// took it.
void take_screenshot(const ScreenshotArea& area, int rotation, uint16_t render_flags, int size_code,
                     ScreenshotResult* result);
// Writes "<name>.png" (the result's name, cut to 127 characters) in the documents path
// and stores its full path in the result: 1 when the whole file was written (the old
// file of that name is kept otherwise).
int write_screenshot_png(const ScreenshotArea& area, int rotation, uint16_t render_flags, ScreenshotResult* result);
// Renders the area as RGBA (alpha 255, bottom row first) and hands it to the engine's
// photo library: 1 when the library saved it. Sizes the pool cannot hold give 0.
int view_render_region(const ScreenshotArea& area, int rotation, uint16_t render_flags);
// 2 when the large size is asked for, else 1.
int game_get_screenshot_scale(int large);
// Test seam: the whole park's pixel limit in place of SCREENSHOT_WHOLE_PARK_PIXELS_MAX; 0 takes
// the constant back.
void screenshot_set_whole_park_limit(size_t pixels);
