// The editor record's object part: the entries by type, their counts and the preview.
#include "game/core/editor_state_record.h"

void editor_record_fill_objects(EditorStateRecord& record) {
    record.m_ObjectEntries = nullptr;
    record.m_ObjectEntryCount = 0;
    record.m_PreviewView = -1;
}
