#pragma once
// The record a ride's window shows: ride_window_fill_data fills it on every refresh and
// the window keeps it between refreshes, so lists are rebuilt only on the first fill or
// when what they were built from changed.
#include <cstdint>

#include "game/core/list_models.h"
#include "game/rides/ride_window_data_types.h"

struct RideMeasurement;

// Fills the record of the ride (see the header comment); a free slot or an index outside
// the table gives result 1 and leaves the rest as it was.
void ride_window_fill_data(int ride, RideWindowData* record);
