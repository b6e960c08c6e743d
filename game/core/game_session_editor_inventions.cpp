// The editor record's invention part: the research order split into the two lists.
#include "game/core/editor_state_record.h"

void editor_record_fill_inventions(EditorStateRecord& record) {
    record.m_InventionEntries = nullptr;
    record.m_InventionEntryCount = 0;
    record.m_PreviewInvention = -1;
}
