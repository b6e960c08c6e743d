#pragma once
// Guests as the park creates them and as a completed scenario makes them cheer.
#include "game/peeps/guest_create.h"
#include "game/peeps/peep_daily.h"
