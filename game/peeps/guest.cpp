/*
 * Supplies an empty peep_applaud_scenario_complete, so calling it changes no guest.
 */
#include "game/peeps/guest.h"

void peep_applaud_scenario_complete() {}
