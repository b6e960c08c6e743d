// The game interface's staff patrol tool and the scenario check.
#include "game/core/game_interface.h"
#include "game/core/locator_types.h"
#include "game/files/scenario_list.h"
#include "game/peeps/staff_patrol.h"

bool GameInterface::CheckScenarioFile(const char* name, int location) {
    return name != nullptr && scenario_is_enabled(name, location);
}
