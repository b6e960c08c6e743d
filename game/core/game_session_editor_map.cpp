// The editor record's map-tool part: the land, entrance and guest tools and the map size.
// The answer to the last call (accepted, refusal text) is the base part's: the map tools
// report through the editor's valid flag and error buffer like every editor call.
#include "game/core/editor_map_tools.h"
#include "game/core/editor_state_record.h"
#include "game/map/map.h"

void editor_record_fill_map_tools(EditorStateRecord& record) {
    const EditorOwnershipTool& land = editor_ownership_tool();
    record.m_LandToolX = land.m_X;
    record.m_LandToolY = land.m_Y;
    record.m_OwnershipType = land.m_Type;

    const EditorSpawnCandidate spawn = editor_guest_spawn_tool();
    if (spawn.m_X == EDITOR_GUEST_START_NONE) {
        record.m_GuestStartX = int32_t(EDITOR_GUEST_START_NONE);
        record.m_GuestStartY = int32_t(EDITOR_GUEST_START_NONE);
        record.m_GuestStartZ = 0;
    } else {
        record.m_GuestStartX = spawn.m_X;
        record.m_GuestStartY = spawn.m_Y;
        record.m_GuestStartZ = spawn.m_Z;
    }

    record.m_EntranceToolState = editor_park_entrance_tool_state();
    int x = -1;
    int y = -1;
    editor_park_entrance_tool_position(&x, &y);
    record.m_EntranceGhostX = x;
    record.m_EntranceGhostY = y;
    record.m_EntranceDirection = editor_park_entrance_tool_direction();
    record.m_MapSize = map_get_size();
}
