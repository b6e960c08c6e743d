// The session's side of the file exchange: it keeps the records, the game interface
// does the work.
#include "game/core/game_interface.h"
#include "game/core/game_session.h"

void GameSession::BeginExport() { GetGameInterface()->BeginExport(&m_Export); }
void GameSession::ClearExportStatus() { GetGameInterface()->ClearExportStatus(&m_Export); }
int32_t GameSession::ExportFile(const char* name, int location) {
    return GetGameInterface()->ExportFile(&m_Export, name, location);
}
const ImportStatusRecord& GameSession::ScanImportFiles() {
    GetGameInterface()->ScanImportFiles(&m_Import);
    return m_Import;
}
void GameSession::ResetImportStatus() { GetGameInterface()->ResetImportStatus(&m_Import); }
int32_t GameSession::CountImportFiles() { return GetGameInterface()->CountImportFiles(); }
int32_t GameSession::PrepareImport() {
    GameInterface* game = GetGameInterface();
    game->NormaliseImportNames();
    game->CheckDesignCount();
    return game->CountImportFiles();
}
uint8_t GameSession::SetImportFileName(const char* text) {
    return GetGameInterface()->SetImportFileName(&m_Import, text);
}
void GameSession::ImportFile() { GetGameInterface()->ImportFile(&m_Import); }
void GameSession::SkipImportFile() { GetGameInterface()->SkipImportFile(&m_Import); }
void GameSession::BeginImportRefresh() { GetGameInterface()->BeginImportRefresh(&m_ImportRefresh); }
void GameSession::ClearImportRefresh() { GetGameInterface()->ClearImportRefresh(&m_ImportRefresh); }
void GameSession::StepImportRefresh() { GetGameInterface()->StepImportRefresh(&m_ImportRefresh); }
