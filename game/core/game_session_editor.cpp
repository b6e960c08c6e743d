// The editor's operations from the screens: each forwards, then the HUD's copy of the
// game flags and the editor record follow what changed.
#include "game/core/editor_state_record.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"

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

const EditorStateRecord* GameSession::EditorPreviousStage() {
    g_GameInterface->EditorPreviousStage();
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::EditorNextStage() {
    g_GameInterface->EditorNextStage();
    return RefillEditorRecord();
}
int GameSession::ValidateObjectSelection() { return g_GameInterface->ValidateObjectSelection(); }
const EditorStateRecord* GameSession::ToggleObjectSelection(int entry) {
    g_GameInterface->ToggleObjectSelection(entry);
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::ShowObjectPreview(int entry) {
    g_GameInterface->ShowObjectPreview(entry);
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::EditorAdjustValue(int id, int32_t value) {
    g_GameInterface->EditorAdjustValue(id, value);
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::EditorAdjustBool(int id, bool on) {
    g_GameInterface->EditorAdjustBool(id, on);
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::EditorAdjustString(int id, const char* text) {
    g_GameInterface->EditorAdjustString(id, text);
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::EditorAdjustMenuOption(int id, int entry) {
    g_GameInterface->EditorAdjustMenuOption(id, entry);
    return RefillEditorRecord();
}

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
const EditorStateRecord* GameSession::ApplyLandOwnership() {
    g_GameInterface->ApplyLandOwnership();
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::SetLandOwnershipToolArea(int x, int y, int size) {
    g_GameInterface->SetLandOwnershipToolArea(x, y, size);
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::SetLandOwnershipType(int type) {
    g_GameInterface->SetLandOwnershipType(type);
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
const EditorStateRecord* GameSession::PlaceGuestSpawn() {
    g_GameInterface->PlaceGuestSpawn();
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::SetGuestSpawnToolPosition(int x, int y, int z, int direction) {
    g_GameInterface->SetGuestSpawnToolPosition(x, y, z, direction);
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
    g_GameInterface->LocateAtScreenPoint(0, sx, sy, ENTRANCE_PICK_MASK, &m_Pick);
    g_GameInterface->UpdateParkEntranceTool(m_Pick.m_Locator);
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::RotateParkEntranceTool(int direction) {
    g_GameInterface->RotateParkEntranceTool(direction);
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::PlaceParkEntrance() {
    g_GameInterface->PlaceParkEntrance();
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::RemoveParkEntranceWithTool() {
    g_GameInterface->RemoveParkEntranceWithTool();
    return RefillEditorRecord();
}

const EditorStateRecord* GameSession::ChangeMapSize(int step) {
    g_GameInterface->ChangeMapSize(step);
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::ShuffleInventions() {
    g_GameInterface->ShuffleInventions();
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::MoveInvention(int entry, int target) {
    g_GameInterface->MoveInvention(entry, target);
    return RefillEditorRecord();
}
const EditorStateRecord* GameSession::ShowInventionPreview(int entry) {
    g_GameInterface->ShowInventionPreview(entry);
    return RefillEditorRecord();
}
