// The footpath tool's selected type. The rest of the tool is not built yet.
#include "game/map/footpath_tool.h"

namespace {

int s_SelectedType;
int s_SavedType;

}  // namespace

int footpath_tool_get_selected_type() { return s_SelectedType; }
void footpath_tool_set_selected_type(int slot) { s_SelectedType = slot & 0x0F; }
void footpath_save_selected_type() { s_SavedType = s_SelectedType; }
void footpath_restore_selected_type() { s_SelectedType = s_SavedType; }

// The tool keeps no type list until its panel lands.
void footpath_tool_build_type_list() {}
