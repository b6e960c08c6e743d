// Least bodies until the editors land: entering one sets its editor mode (both the
// editor-mode flags and the saved game-mode byte) and logs that the workspace is not
// built; nothing else is set up.
#include "game/core/editor.h"

#include <cstdio>

#include "engine/EngineLog.h"
#include "game/core/park_start.h"

namespace {

char s_PendingName[128];
uint8_t s_PendingLocation;

void enter(const char* what, uint8_t flags) {
    engine_log("Editor: %s is not built yet", what);
    game_mode_set_editor_flags(flags);
}

}  // namespace

void editor_new_scenario() { enter("the new scenario", EDITOR_MODE_SCENARIO_EDITOR); }
void editor_convert_loaded_game(bool) { enter("the park conversion", EDITOR_MODE_SCENARIO_EDITOR); }
void editor_new_workspace() { enter("the track designer", EDITOR_MODE_TRACK_DESIGNER); }
void editor_new_workspace2() { enter("workspace 7", EDITOR_MODE_WORKSPACE_7); }
void editor_new_workspace3() { enter("workspace 6", EDITOR_MODE_WORKSPACE_6); }
void editor_go_to_stage(int) {}
void editor_close_stage() {}
void editor_set_pending_file(const char* name, int location) {
    std::snprintf(s_PendingName, sizeof s_PendingName, "%s", name ? name : "");
    s_PendingLocation = uint8_t(location);
}
const char* editor_pending_file_name() { return s_PendingName; }
int editor_pending_file_location() { return s_PendingLocation; }
void editor_clear_pending_file() { s_PendingName[0] = '\0'; }
void editor_set_file_kind(bool, bool) {}
void editor_prepare_load() {}
