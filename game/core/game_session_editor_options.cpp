// The editor record's options part: money, guest and park rules.
#include "game/core/editor_state_record.h"

void editor_record_fill_options(EditorStateRecord& record) { (void)record; }
