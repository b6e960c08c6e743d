// Least body until the object manager hands its slots over: no scenario text object.
#include "game/map/scenario_text.h"

const uint8_t* scenario_text_object_get() { return nullptr; }
