#include "game/core/GameState.h"

#include <cstring>

GameState g_GameState;

void game_state_clear() { std::memset(&g_GameState, 0, sizeof(g_GameState)); }
