// Least body until the vehicle checks land: no vehicle field is checked yet.
#include "game/rides/vehicle_validate.h"

bool vehicles_validate_after_load() { return true; }
