// The editor's operations from the screens: each forwards, then the HUD's copy of the
// game flags and the editor record follow what changed.
#include "game/core/editor_state_record.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"

// Rebuilds one session-owned record after an editor call and hands back its address. The begin and
// end calls set or clear their active flag first, then run RefreshInputMode, then forward to the
// game interface, and finish in RefillEditorRecord. The HUD sync has to come before the fills,
// because the base, objective and options parts read the HUD record. The pointer is the same every
// time, so the next call here overwrites what an earlier one returned.
const EditorStateRecord* GameSession::RefillEditorRecord() {
    g_GameInterface->SyncGameFlagsToHud();
    editor_record_fill_base(m_EditorRecord);
    editor_record_fill_objects(m_EditorRecord);
    editor_record_fill_inventions(m_EditorRecord);
    editor_record_fill_map_tools(m_EditorRecord);
    editor_record_fill_objective(m_EditorRecord);
    editor_record_fill_options(m_EditorRecord);
    return &m_EditorRecord;
}

const EditorStateRecord* GameSession::SyncGameFlagsToHud() { return RefillEditorRecord(); }

const EditorStateRecord* GameSession::BeginLandOwnershipTool() {
    m_LandOwnershipActive = 1;
    RefreshInputMode(0);
    g_GameInterface->BeginLandOwnershipTool();
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::EndLandOwnershipTool() {
    m_LandOwnershipActive = 0;
    RefreshInputMode(0);
    g_GameInterface->EndLandOwnershipTool();
    return RefillEditorRecord();
}

const EditorStateRecord* GameSession::BeginGuestSpawnTool() {
    m_GuestSpawnActive = 1;
    RefreshInputMode(0);
    g_GameInterface->BeginGuestSpawnTool();
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::EndGuestSpawnTool() {
    m_GuestSpawnActive = 0;
    RefreshInputMode(0);
    g_GameInterface->EndGuestSpawnTool();
    return RefillEditorRecord();
}

const EditorStateRecord* GameSession::BeginParkEntranceTool() {
    m_ParkEntranceActive = 1;
    RefreshInputMode(0);
    g_GameInterface->BeginParkEntranceTool();
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::EndParkEntranceTool() {
    m_ParkEntranceActive = 0;
    RefreshInputMode(1);
    g_GameInterface->EndParkEntranceTool();
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::UpdateParkEntranceToolAtScreenPoint(int32_t sx, int32_t sy) {
    constexpr uint32_t ENTRANCE_PICK_MASK = 32769;
    // The pick goes into m_Pick, which MovePickedGuest also writes, so its contents hold only
    // until the next pick by either. It must run before the update below, which takes its locator
    // from it.
    g_GameInterface->LocateAtScreenPoint(0, sx, sy, ENTRANCE_PICK_MASK, &m_Pick);
    g_GameInterface->UpdateParkEntranceTool(m_Pick.m_Locator);
    return RefillEditorRecord();
}
