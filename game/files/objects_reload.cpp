// Least bodies until the object reload lands: done at once, nothing to reload.
#include "game/files/objects_reload.h"

#include "game/files/park_load.h"

void objects_reload_begin() {
    if (park_file_provider().m_ObjectsReloadBegin)
        park_file_provider().m_ObjectsReloadBegin();
}

bool objects_reload_step(int* percent, int* error) {
    if (park_file_provider().m_ObjectsReloadStep)
        return park_file_provider().m_ObjectsReloadStep(percent, error);
    if (percent)
        *percent = 100;
    if (error)
        *error = 0;
    return true;
}
