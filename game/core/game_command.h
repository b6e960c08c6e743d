#pragma once
// The game command executor: every change to the park runs through it, first as a
// test, then (when asked) for real.
#include <cstdint>

constexpr int GAME_COMMAND_COUNT = 58;
constexpr int32_t GAME_COMMAND_FAILURE = int32_t(0x80000000u);

enum : uint32_t {
    GAME_COMMAND_FLAG_APPLY = 0x01,
    GAME_COMMAND_FLAG_NO_CASH_CHECK = 0x04,
    GAME_COMMAND_FLAG_NO_ERROR_TEXT = 0x08,
    GAME_COMMAND_FLAG_FREE = 0x20,
    GAME_COMMAND_FLAG_GHOST = 0x40,
};

// x, y, flags, four values, cost out, two result words. The handler sets the cost to
// GAME_COMMAND_FAILURE first and to the cost when it succeeds.
using GameCommandHandler = void (*)(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2,
                                    int32_t v3, int32_t v4, int32_t* cost, int32_t* res1,
                                    int32_t* res2);

// Returns the cost or GAME_COMMAND_FAILURE.
int32_t execute_game_command(int command, int32_t x, int32_t y, uint32_t flags, int32_t v1,
                             int32_t v2, int32_t v3, int32_t v4, int32_t* res1, int32_t* res2);

// Executor globals read by handlers and callers.
extern uint32_t g_GameCommandFlags;
extern uint16_t g_GameCommandErrorTitle;
extern uint16_t g_GameCommandErrorReason;   // 0xFFFF: none
extern uint8_t g_GameCommandExpenditureCategory;
