#pragma once
// What a ride's window shows beyond its fields: the mechanic to zoom to and the vehicle
// previews. Main thread only.
#include <cstdint>

#include "game/core/locator_types.h"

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
