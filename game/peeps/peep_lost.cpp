// Least bodies until the lost-guest checks land.
#include "game/peeps/peep_lost.h"

void peep_check_lost(Peep&) {}
void peep_check_target_timeout(Peep&) {}
void peep_check_leaving_timeout(Peep&) {}
