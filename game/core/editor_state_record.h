#pragma once
// Filling the editor's record (EditorStateRecord, editor_types.h): the session refills it
// after every editor call and returns it; the screens keep the pointer and refresh from it.
// Each part is filled by its own step (game_session_editor_*.cpp) from the editor's state.
#include "game/core/editor_types.h"
#include "game/core/list_models.h"
#include "game/core/locator_preview.h"

// The parts' fill steps, run in this order by the session's refill after every editor call.
void editor_record_fill_base(EditorStateRecord& record);
void editor_record_fill_objects(EditorStateRecord& record);
void editor_record_fill_inventions(EditorStateRecord& record);
void editor_record_fill_map_tools(EditorStateRecord& record);
void editor_record_fill_objective(EditorStateRecord& record);
void editor_record_fill_options(EditorStateRecord& record);
