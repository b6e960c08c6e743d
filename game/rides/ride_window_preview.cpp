// Least bodies until the ride windows land: no mechanic is found, no preview is drawn.
#include "game/rides/ride_window_preview.h"

void ride_get_mechanic_locator(int, RideMechanicResult* result) {
    if (result)
        *result = RideMechanicResult{};
}

void ride_window_render_vehicle_preview(RideWindowData*, int, float) {}
