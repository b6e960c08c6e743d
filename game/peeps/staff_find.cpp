// Least body until the staff list lands: nobody is found.
#include "game/peeps/staff_find.h"

uint16_t staff_find_nearest_of_type(int, int32_t, int32_t) { return STAFF_NONE; }
uint16_t staff_find_nearest(int, int32_t, int32_t, bool) { return STAFF_NONE; }
