// The editor record's map-tool part: the land, entrance and guest tools and the map size.
#include "game/core/editor_state_record.h"

void editor_record_fill_map_tools(EditorStateRecord& record) {
    record.m_GuestStartX = int32_t(EDITOR_GUEST_START_NONE);
    record.m_EntranceGhostX = -1;
    record.m_EntranceGhostY = -1;
}
