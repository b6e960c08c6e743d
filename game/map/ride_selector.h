#pragma once
// The ride selector: seven tabs of ride categories, each with the invented vehicles of
// the invented ride types in their presentation order (built from the loaded ride
// objects and the research state; valid until either changes).
#include <cstdint>

#include "game/map/ride_selector_types.h"
#include "game/paint/sprite_group.h"

// Rebuilds the seven tabs.
void ride_selector_build_lists();
// The image of a ride object (its record) the selector shows: the object's first, or its second
// when the object names one ride type, its third when two.
uint32_t ride_selector_preview_image(const uint8_t* object);
// The estimated build price the selector shows for a ride type (money tenths).
int32_t ride_selector_estimate_price(int rideType);
