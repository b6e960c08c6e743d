// The session's side of the file exchange: it keeps the records, the game interface
// does the work.
#include "game/core/game_interface.h"
#include "game/core/game_session.h"

int32_t GameSession::PrepareImport() {
    GameInterface* game = GetGameInterface();
    game->NormaliseImportNames();
    game->CheckDesignCount();
    return game->CountImportFiles();
}
