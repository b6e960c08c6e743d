#include "game/map/plugin.h"

#include "engine/EngineLog.h"

void plugin_data_init() { engine_log("PlugIn data initialised by startup"); }

// There are no object files yet: no cache to take, and a rebuild that is done at once.
int plugin_list_load_cache() { return 0; }

void plugin_list_rebuild_begin() {}

int plugin_list_rebuild_step() { return 1; }
