// The editor record's stage part: where the editor stands and the answer to the last request.
#include <cstdio>

#include "game/core/editor.h"
#include "game/core/editor_state_record.h"

void editor_record_fill_base(EditorStateRecord& record) {
    record.m_Stage = editor_stage();
    // A converted saved park (or a scenario whose park is in use) starts at the objective and
    // refuses every step back before it; the HUD copy the refill synced just before says so.
    record.m_StartedFromPark = editor_hud_record().m_ParkInUse != 0 ? 1 : 0;
    record.m_Accepted = editor_valid() ? 1 : 0;
    std::snprintf(record.m_RefusalText, sizeof record.m_RefusalText, "%s",
                  record.m_Accepted ? "" : editor_error_text());
}
