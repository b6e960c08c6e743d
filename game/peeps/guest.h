#pragma once
// Guests as the park creates them and as a completed scenario makes them cheer.
#include "game/peeps/guest_create.h"

// On scenario completion the guests cheer.
void peep_applaud_scenario_complete();
