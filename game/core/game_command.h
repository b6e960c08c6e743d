#pragma once
// The game command executor: every change to the park runs through it, first as a
// test, then (when asked) for real. At the outermost level it checks that the park
// can pay and charges the cost; a refused test leaves a title and reason for the
// interface as one 128-byte UTF-8 error text.
#include <cstdint>

#include "text_ids.h"  // generated from resources/text/english.txt

// Command numbers, the rows of the command table in this order. Numbers without a
// command are named after their number.
enum GameCommandId : int {
    GAME_COMMAND_SET_RIDE_APPEARANCE = 0,
    GAME_COMMAND_SET_LAND_HEIGHT = 1,
    GAME_COMMAND_UNHANDLED_2 = 2,
    GAME_COMMAND_PLACE_TRACK = 3,
    GAME_COMMAND_REMOVE_TRACK = 4,
    GAME_COMMAND_UNHANDLED_5 = 5,
    GAME_COMMAND_CREATE_RIDE = 6,
    GAME_COMMAND_DEMOLISH_RIDE = 7,
    GAME_COMMAND_SET_RIDE_STATUS = 8,
    GAME_COMMAND_SET_RIDE_VEHICLES = 9,
    GAME_COMMAND_UNHANDLED_10 = 10,
    GAME_COMMAND_SET_RIDE_OPERATION = 11,
    GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT = 12,
    GAME_COMMAND_REMOVE_RIDE_ENTRANCE_EXIT = 13,
    GAME_COMMAND_REMOVE_SMALL_SCENERY = 14,
    GAME_COMMAND_PLACE_SMALL_SCENERY = 15,
    GAME_COMMAND_UNHANDLED_16 = 16,
    GAME_COMMAND_MODIFY_FOOTPATH = 17,
    GAME_COMMAND_PLACE_FOOTPATH = 18,
    GAME_COMMAND_REMOVE_FOOTPATH = 19,
    GAME_COMMAND_SET_SURFACE_STYLE_AREA = 20,
    GAME_COMMAND_SET_RIDE_PRICE = 21,
    GAME_COMMAND_UNHANDLED_22 = 22,
    GAME_COMMAND_RAISE_LAND_AREA = 23,
    GAME_COMMAND_LOWER_LAND_AREA = 24,
    GAME_COMMAND_SMOOTH_LAND_AREA = 25,
    GAME_COMMAND_RAISE_WATER = 26,
    GAME_COMMAND_LOWER_WATER = 27,
    GAME_COMMAND_UNHANDLED_28 = 28,
    GAME_COMMAND_HIRE_STAFF = 29,
    GAME_COMMAND_UNHANDLED_30 = 30,
    GAME_COMMAND_FIRE_STAFF = 31,
    GAME_COMMAND_SET_STAFF_ORDERS = 32,
    GAME_COMMAND_UNHANDLED_33 = 33,
    GAME_COMMAND_PARK_CONTROL = 34,
    GAME_COMMAND_SET_LAND_OWNERSHIP = 35,
    GAME_COMMAND_PLACE_PARK_ENTRANCE = 36,
    GAME_COMMAND_REMOVE_PARK_ENTRANCE = 37,
    GAME_COMMAND_MAZE_PLACE_TILE = 38,
    GAME_COMMAND_UNHANDLED_39 = 39,
    GAME_COMMAND_UNHANDLED_40 = 40,
    GAME_COMMAND_PLACE_WALL = 41,
    GAME_COMMAND_REMOVE_WALL = 42,
    GAME_COMMAND_PLACE_LARGE_SCENERY = 43,
    GAME_COMMAND_REMOVE_LARGE_SCENERY = 44,
    GAME_COMMAND_SET_LOAN = 45,
    GAME_COMMAND_UNHANDLED_46 = 46,
    GAME_COMMAND_PLACE_TRACK_DESIGN = 47,
    GAME_COMMAND_START_MARKETING_CAMPAIGN = 48,
    GAME_COMMAND_MAZE_SET_HEIGHT_TILE = 49,
    GAME_COMMAND_PLACE_BANNER = 50,
    GAME_COMMAND_REMOVE_BANNER = 51,
    GAME_COMMAND_UNHANDLED_52 = 52,
    GAME_COMMAND_UNHANDLED_53 = 53,
    GAME_COMMAND_UNHANDLED_54 = 54,
    GAME_COMMAND_UNHANDLED_55 = 55,
    GAME_COMMAND_SET_LAND_OWNERSHIP_AREA = 56,
    GAME_COMMAND_CLEAR_SCENERY_AREA = 57,
};
constexpr int GAME_COMMAND_COUNT = GAME_COMMAND_CLEAR_SCENERY_AREA + 1;
static_assert(GAME_COMMAND_COUNT == 58);
constexpr int32_t GAME_COMMAND_FAILURE = int32_t(0x80000000u);

// Error title of the removal commands.
constexpr uint16_t STRING_CANNOT_REMOVE = TEXT_CANT_REMOVE;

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

// How game code issues a command: the arguments of execute_game_command, which runs
// it unless a test has put another issuer in its place (GameCommandIssuerGuard).
using GameCommandIssuer = int32_t (*)(int command, int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2,
                                      int32_t v3, int32_t v4, int32_t* res1, int32_t* res2);
int32_t game_command_issue(int command, int32_t x, int32_t y, uint32_t flags, int32_t v1 = 0, int32_t v2 = 0,
                           int32_t v3 = 0, int32_t v4 = 0, int32_t* res1 = nullptr, int32_t* res2 = nullptr);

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

// [For tests] Sends every command that game code issues to `issuer` (null: the
// executor) for the life of the guard, then puts the previous issuer back; guards nest.
class GameCommandIssuerGuard {
public:
    explicit GameCommandIssuerGuard(GameCommandIssuer issuer);
    ~GameCommandIssuerGuard();
    GameCommandIssuerGuard(const GameCommandIssuerGuard&) = delete;
    GameCommandIssuerGuard& operator=(const GameCommandIssuerGuard&) = delete;

private:
    GameCommandIssuer m_Previous;
};

// [Checked builds] Commands whose apply pass disagreed with the test pass on success
// or cost although their row does not allow it. Always 0 in release builds.
int game_command_pass_mismatches();
void game_command_reset_pass_mismatches();

// [For tests] Lets every command not built yet log its line again.
void game_command_reset_not_built_log();
