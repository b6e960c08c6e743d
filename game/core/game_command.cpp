// Least body until the executor lands: every command fails.
#include "game/core/game_command.h"

uint32_t g_GameCommandFlags;
uint16_t g_GameCommandErrorTitle = 0xFFFF;
uint16_t g_GameCommandErrorReason = 0xFFFF;
uint8_t g_GameCommandExpenditureCategory;

int32_t execute_game_command(int, int32_t, int32_t, uint32_t, int32_t, int32_t, int32_t, int32_t,
                             int32_t*, int32_t*)
{
    return GAME_COMMAND_FAILURE;
}
