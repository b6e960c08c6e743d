// The editor record's objective part: the objective, its rows, climate, names and group.
#include "game/core/editor_state_record.h"

void editor_record_fill_objective(EditorStateRecord& record) { (void)record; }
