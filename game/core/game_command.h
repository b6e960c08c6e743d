#pragma once
// The game command executor: every change to the park runs through it, first as a
// test, then (when asked) for real. At the outermost level it checks that the park
// can pay and charges the cost; a refused test leaves a title and reason for the
// interface as one 128-byte UTF-8 error text.
#include <cstdint>

constexpr int GAME_COMMAND_COUNT = 58;
constexpr int32_t GAME_COMMAND_FAILURE = int32_t(0x80000000u);

enum : uint32_t {
    GAME_COMMAND_FLAG_APPLY = 0x01,
    GAME_COMMAND_FLAG_NO_CASH_CHECK = 0x04,  // still charged
    GAME_COMMAND_FLAG_NO_ERROR_TEXT = 0x08,  // path commands also run with it while paused
    GAME_COMMAND_FLAG_FREE = 0x20,           // neither checked nor charged
    GAME_COMMAND_FLAG_GHOST = 0x40,          // map handlers build a preview element
};

// x, y, flags, four values, cost out, two result words. The handler sets the cost to
// GAME_COMMAND_FAILURE first and to the cost (negative for income) when it succeeds.
// It changes nothing unless GAME_COMMAND_FLAG_APPLY is set, and reports the same
// success and cost in both passes unless its row says otherwise.
using GameCommandHandler = void (*)(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3,
                                    int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);

// Row flags of the command table.
enum : uint8_t {
    // The owner's rules let the apply pass report another cost than the test pass
    // (the executor then charges the larger magnitude).
    GAME_COMMAND_ROW_PASSES_MAY_DIFFER = 0x01,
};

struct GameCommandRow {
    GameCommandHandler m_Handler;
    uint8_t m_Flags;
    const char* m_Name;  // the handler's name, for log lines
};

// Returns the cost or GAME_COMMAND_FAILURE. The caller sets g_GameCommandErrorTitle
// first when it wants an error text. Result pointers may be null.
int32_t execute_game_command(int command, int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3,
                             int32_t v4, int32_t* res1, int32_t* res2);

// The row of a command number (0 to 57) as the executor would run it now; an
// out-of-range number gives the unhandled row.
const GameCommandRow& game_command_row(int command);

// Numbers without a command: logs "Unhandled Event function", fails, result words 0.
void game_command_unhandled(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3, int32_t v4,
                            int32_t* cost, int32_t* res1, int32_t* res2);
// Commands whose module has not been built yet: logs the command (once per command),
// fails, result words 0.
void game_command_not_built(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3, int32_t v4,
                            int32_t* cost, int32_t* res1, int32_t* res2);

// Executor globals read by handlers and callers.
extern uint32_t g_GameCommandFlags;  // flags of the command now running
extern uint16_t g_GameCommandErrorTitle;
extern uint16_t g_GameCommandErrorReason;  // 0xFFFF: none
extern uint8_t g_GameCommandExpenditureCategory;
extern int32_t g_GameCommandTestCost;   // cost found by the last test pass
extern uint8_t g_GameCommandNestLevel;  // commands in progress

// Where the last command acted (tile centre and height), for effects and sounds.
constexpr int16_t GAME_COMMAND_POSITION_NONE = int16_t(-0x8000);
struct GameCommandPosition {
    int16_t m_X;  // GAME_COMMAND_POSITION_NONE: no position
    int16_t m_Y;
    int16_t m_Z;
};
extern GameCommandPosition g_GameCommandPosition;
// Handlers that act on the map: (x + 16, y + 16, height), each kept within 16 bits.
void game_command_set_position(int32_t x, int32_t y, int32_t z);

// The error text of the last refused command (UTF-8, possibly empty).
constexpr int GAME_COMMAND_ERROR_TEXT_BYTES = 128;
const char* game_command_error_text();
// Stores UTF-8 text as the error text, cut on a character boundary to fit.
void game_command_set_error_text(const char* text);

// [For tests] Replaces one row for the life of the guard and puts the old one back.
class GameCommandRowGuard {
public:
    GameCommandRowGuard(int command, GameCommandHandler handler, uint8_t rowFlags = 0);
    ~GameCommandRowGuard();
    GameCommandRowGuard(const GameCommandRowGuard&) = delete;
    GameCommandRowGuard& operator=(const GameCommandRowGuard&) = delete;

private:
    int m_Command;
    bool m_HadOverride = false;
    GameCommandRow m_Previous{};
};

// [Checked builds] Commands whose apply pass disagreed with the test pass on success
// or cost although their row does not allow it. Always 0 in release builds.
int game_command_pass_mismatches();
void game_command_reset_pass_mismatches();

// [For tests] Lets every command not built yet log its line again.
void game_command_reset_not_built_log();
