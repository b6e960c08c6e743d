// Least body until the options module lands: the defaults of language 0.
#include "game/core/game_config.h"

int game_get_measurement_units() { return 0; }
bool game_get_uppercase_banners() { return false; }
