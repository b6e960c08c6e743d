#pragma once
// The scenario editor and track designer workspaces, as far as the game-mode steps
// enter and leave them.

// An empty scenario (editor-mode flags 2).
void editor_new_scenario();
// The loaded park as a scenario at the objective stage; `resetStage` also puts the
// stage to 0 and the scenario category to 4.
void editor_convert_loaded_game(bool resetStage);
// Empty track designer workspaces: game modes 5 (flags 4), 7 (flags 20) and 6 (flags 8).
void editor_new_workspace();
void editor_new_workspace2();
void editor_new_workspace3();
// Steps the editor stage toward n while the steps succeed.
void editor_go_to_stage(int stage);
// Leaves the current stage, releasing what it holds.
void editor_close_stage();
// The file the editor opens after an editor switch (null or "" for none; names are
// cut to 127 characters), read and emptied by the game-mode machine once the editor is
// set up.
void editor_set_pending_file(const char* name, int location);
const char* editor_pending_file_name();
int editor_pending_file_location();
void editor_clear_pending_file();
// Before a scenario save: keeps the stage byte and marks the file finished or a workspace.
void editor_set_file_kind(bool finished, bool workspace);
// Before an editor load: back to stage 1 unless a track designer mode is active.
void editor_prepare_load();
