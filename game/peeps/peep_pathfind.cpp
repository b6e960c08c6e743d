// Guest pathfinding.
#include "game/peeps/peep_pathfind.h"

#include "engine/EngineLog.h"

PeepPathfindContext g_PeepPathfindContext;

namespace {
bool s_TraceLogged;
}  // namespace

// Until the path walk exists the editor's check takes every entrance as reaching the
// edge and clears no ownership.
void footpath_trace_from_entrance(int, int, int, int, int, int16_t* result) {
    if (!s_TraceLogged) {
        s_TraceLogged = true;
        engine_log("Footpath trace from the park entrance is not built yet");
    }
    if (result)
        *result = 0;
}
