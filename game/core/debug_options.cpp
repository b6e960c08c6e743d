// Least body until the debug screen lands: every option is off.
#include "game/core/debug_options.h"

bool debug_flag_is_set(int) { return false; }
