// Least body until the footpath tool lands: the tool keeps no type list yet.
#include "game/map/footpath_tool_types_copy.h"

void footpath_tool_build_type_list() {}
