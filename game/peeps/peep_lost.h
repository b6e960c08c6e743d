#pragma once
// The checks a guest with nowhere to go makes at a dead end.
struct Peep;

void peep_check_lost(Peep& guest);
void peep_check_target_timeout(Peep& guest);
void peep_check_leaving_timeout(Peep& guest);
