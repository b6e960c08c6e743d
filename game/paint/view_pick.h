#pragma once
// The view pick: the front-most object under a point of a view. The tiles around the point
// are painted into a one-pixel target, once for each of a list of small offsets around the
// point, until a struct is hit.
#include <cstdint>

#include "game/paint/drawing_target.h"
#include "game/paint/paint_session_types.h"

struct Locator;

// Mask bits of view_pick_paint beyond the interaction kinds.
constexpr uint32_t VIEW_PICK_LAND_GOES_ON = 0x6800;  // a land hit does not end the search
constexpr uint32_t VIEW_PICK_NO_SOUND = 0x40000;     // the conversion plays no touch sound
constexpr uint32_t VIEW_PICK_CENTRE_ONLY = 0x80000;  // without the touch-screen option: the point alone
constexpr int VIEW_PICK_NARROW_OFFSETS = 37;
constexpr int VIEW_PICK_WIDE_OFFSETS = 177;

struct ViewPickOffset {
    int8_t m_X;
    int8_t m_Y;
};

// The search offsets in order: the narrow list, and the wide list that begins with it and
// goes on in rings out to 7 pixels.
const ViewPickOffset* view_pick_offsets(bool narrow, int* count);

// Picks at screen point (x, y) of the view (bitmap pixels) for the rotation and paint
// flags; the interaction record of the hit, or null. With `out` the hit is also turned
// into a locator.
const InteractionRecord* view_pick_paint(const DrawingTarget& view, int32_t ignored, uint32_t rotation,
                                         uint16_t paint_flags, int32_t screen_x, int32_t screen_y, uint32_t mask,
                                         Locator* out);

// The game's narrow-pick switch: the narrow list instead of the wide one.
void view_pick_set_narrow(bool narrow);
bool view_pick_is_narrow();
