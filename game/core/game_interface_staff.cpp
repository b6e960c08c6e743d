// The game interface's staff patrol tool and the scenario check.
#include "game/core/game_interface.h"
#include "game/core/locator_types.h"
#include "game/files/scenario_list.h"
#include "game/peeps/staff_patrol.h"

void GameInterface::BeginStaffTypePatrolTool(int type) { staff_patrol_tool_begin(uint16_t(type)); }

void GameInterface::BeginStaffPatrolTool(const Locator& locator) {
    staff_patrol_tool_select(uint16_t(locator_index(locator)));
}

void GameInterface::EndStaffPatrolTool() { staff_patrol_tool_end(); }

void GameInterface::ToggleStaffPatrolTile(int32_t x, int32_t y) { staff_toggle_patrol_tile(x, y); }

bool GameInterface::CheckScenarioFile(const char* name, int location) {
    return name != nullptr && scenario_is_enabled(name, location);
}
