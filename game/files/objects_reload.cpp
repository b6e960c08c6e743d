/*
 * Drives a shared step counter from the begin call up to ten, one call at a time, unless the
 * provider's hooks answer instead.
 */
#include "game/files/objects_reload.h"

#include "game/files/park_load.h"
#include "game/map/plugin.h"

namespace {

constexpr int RELOAD_STEPS = 10;
// Starts as finished, so stepping without a begin returns true at 100 percent.
int s_Step = RELOAD_STEPS;

}  // namespace

void objects_reload_begin() {
    if (park_file_provider().m_ObjectsReloadBegin) {
        park_file_provider().m_ObjectsReloadBegin();
        return;
    }
    s_Step = 0;
}

bool objects_reload_step(int* percent, int* error) {
    if (park_file_provider().m_ObjectsReloadStep)
        return park_file_provider().m_ObjectsReloadStep(percent, error);
    if (error)
        *error = 0;
    if (s_Step == 0) {
        // A valid cached list needs no rebuild.
        if (plugin_list_load_cache() == 1) {
            s_Step = 2;
        } else {
            plugin_list_rebuild_begin();
            s_Step = 1;
        }
    } else if (s_Step == 1) {
        // Progress stays at 10 percent until the rebuild returns 1.
        if (plugin_list_rebuild_step() == 1)
            s_Step = 2;
    } else if (s_Step < RELOAD_STEPS) {
        // With a valid cache the first call reports 20 percent and the ninth returns true.
        ++s_Step;
    }
    if (percent)
        *percent = s_Step * 100 / RELOAD_STEPS;
    return s_Step >= RELOAD_STEPS;
}
