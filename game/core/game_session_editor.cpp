// The editor's operations from the screens: each forwards, then the HUD's copy of the
// game flags follows what changed.
#include <type_traits>

#include "game/core/game_interface.h"
#include "game/core/game_session.h"

namespace {

template <typename F>
auto synced(F&& call) {
    if constexpr (std::is_void_v<decltype(call())>) {
        call();
        g_GameInterface->SyncGameFlagsToHud();
    } else {
        auto result = call();
        g_GameInterface->SyncGameFlagsToHud();
        return result;
    }
}

}  // namespace

int GameSession::EditorPreviousStage() {
    return synced([] { return g_GameInterface->EditorPreviousStage(); });
}
int GameSession::EditorNextStage() {
    return synced([] { return g_GameInterface->EditorNextStage(); });
}
int GameSession::ValidateObjectSelection() { return g_GameInterface->ValidateObjectSelection(); }
int GameSession::ToggleObjectSelection(int entry) {
    return synced([=] { return g_GameInterface->ToggleObjectSelection(entry); });
}
void GameSession::ShowObjectPreview(int entry) {
    synced([=] { g_GameInterface->ShowObjectPreview(entry); });
}
int GameSession::EditorAdjustValue(int id, int32_t value) {
    return synced([=] { return g_GameInterface->EditorAdjustValue(id, value); });
}
int GameSession::EditorAdjustBool(int id, bool on) {
    return synced([=] { return g_GameInterface->EditorAdjustBool(id, on); });
}
int GameSession::EditorAdjustString(int id, const char* text) {
    return synced([=] { return g_GameInterface->EditorAdjustString(id, text); });
}
int GameSession::EditorAdjustMenuOption(int id, int entry) {
    return synced([=] { return g_GameInterface->EditorAdjustMenuOption(id, entry); });
}

void GameSession::BeginLandOwnershipTool() {
    m_LandOwnershipActive = 1;
    RefreshInputMode(0);
    synced([] { g_GameInterface->BeginLandOwnershipTool(); });
}
void GameSession::EndLandOwnershipTool() {
    m_LandOwnershipActive = 0;
    RefreshInputMode(0);
    synced([] { g_GameInterface->EndLandOwnershipTool(); });
}
void GameSession::ApplyLandOwnership() {
    synced([] { g_GameInterface->ApplyLandOwnership(); });
}
void GameSession::SetLandOwnershipToolArea(int x, int y, int size) {
    synced([=] { g_GameInterface->SetLandOwnershipToolArea(x, y, size); });
}
void GameSession::SetLandOwnershipType(int type) {
    synced([=] { g_GameInterface->SetLandOwnershipType(type); });
}

void GameSession::BeginGuestSpawnTool() {
    m_GuestSpawnActive = 1;
    RefreshInputMode(0);
    synced([] { g_GameInterface->BeginGuestSpawnTool(); });
}
void GameSession::EndGuestSpawnTool() {
    m_GuestSpawnActive = 0;
    RefreshInputMode(0);
    synced([] { g_GameInterface->EndGuestSpawnTool(); });
}
void GameSession::PlaceGuestSpawn() {
    synced([] { g_GameInterface->PlaceGuestSpawn(); });
}
void GameSession::SetGuestSpawnToolPosition(int x, int y, int z, int direction) {
    synced([=] { g_GameInterface->SetGuestSpawnToolPosition(x, y, z, direction); });
}

void GameSession::BeginParkEntranceTool() {
    m_ParkEntranceActive = 1;
    RefreshInputMode(0);
    synced([] { g_GameInterface->BeginParkEntranceTool(); });
}
void GameSession::EndParkEntranceTool() {
    m_ParkEntranceActive = 0;
    RefreshInputMode(1);
    synced([] { g_GameInterface->EndParkEntranceTool(); });
}
void GameSession::UpdateParkEntranceToolAtScreenPoint(int32_t sx, int32_t sy) {
    constexpr uint32_t ENTRANCE_PICK_MASK = 32769;
    g_GameInterface->LocateAtScreenPoint(0, sx, sy, ENTRANCE_PICK_MASK, &m_Pick);
    synced([this] { g_GameInterface->UpdateParkEntranceTool(m_Pick.m_Locator); });
}
void GameSession::RotateParkEntranceTool(int direction) {
    synced([=] { g_GameInterface->RotateParkEntranceTool(direction); });
}
void GameSession::PlaceParkEntrance() {
    synced([] { g_GameInterface->PlaceParkEntrance(); });
}
void GameSession::RemoveParkEntranceWithTool() {
    synced([] { g_GameInterface->RemoveParkEntranceWithTool(); });
}

void GameSession::ChangeMapSize(int step) {
    synced([=] { g_GameInterface->ChangeMapSize(step); });
}
void GameSession::ShuffleInventions() {
    synced([] { g_GameInterface->ShuffleInventions(); });
}
void GameSession::MoveInvention(int entry, int target) {
    synced([=] { g_GameInterface->MoveInvention(entry, target); });
}
void GameSession::ShowInventionPreview(int entry) {
    synced([=] { g_GameInterface->ShowInventionPreview(entry); });
}
