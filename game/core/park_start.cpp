// Least body until park start and the game-mode steps land: the flags byte only.
#include "game/core/park_start.h"

uint8_t g_EditorModeFlags;
