// Least body until the footpath tool lands: there is no selected type to keep.
#include "game/map/footpath_tool.h"

void footpath_save_selected_type() {}
void footpath_restore_selected_type() {}
