#pragma once
// What a ride's window shows beyond its fields: the mechanic to zoom to, the tab icons and
// the vehicle previews. Main thread only.
#include <cstdint>

#include "game/core/locator_types.h"

struct ObjectPreviewRecord;

struct RideWindowData;

constexpr int RIDE_MECHANIC_TEXT_BYTES = 256;

// Found 1 with the mechanic as a person locator; found 0 with the
// text that says why there is nothing to show.
struct RideMechanicResult {
    uint8_t m_Found;
    Locator m_Locator;
    char m_Text[RIDE_MECHANIC_TEXT_BYTES];
};

void ride_get_mechanic_locator(int ride, RideMechanicResult* result);
// Draws the window's vehicle preview of the kind (1 vehicle tab, 4 colour tab).
void ride_window_render_vehicle_preview(RideWindowData* record, int kind, float seconds);

// The icon of ride window tab `m_Kind` (0 to 9) of the ride in the record's colour-entry
// byte, animated from `time` (1/32 s) when asked; other kinds get the default image.
void ride_button_image(ObjectPreviewRecord* record, int animated, uint32_t time);
// The other window icons (kinds 0 to 6), animated likewise.
void ride_button_image_misc(ObjectPreviewRecord* record, int animated, uint32_t time);
