// The game command executor and the one table of all 58 commands.
#include "game/core/game_command.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

#include "engine/EngineLog.h"
#include "game/core/finance.h"
#include "game/core/game_text.h"
#include "game/core/park.h"
#include "game/core/park_start.h"
#include "game/files/track_design_place.h"
#include "game/map/banner.h"
#include "game/map/footpath.h"
#include "game/map/land.h"
#include "game/map/land_ownership.h"
#include "game/map/large_scenery.h"
#include "game/map/scenery_clear.h"
#include "game/map/small_scenery.h"
#include "game/map/wall.h"
#include "game/map/water.h"
#include "game/peeps/staff.h"
#include "game/rides/entrance.h"
#include "game/rides/maze.h"
#include "game/rides/ride_commands.h"
#include "game/rides/track_place.h"

// Turns a command number into a handler call through a constant table of rows, and wraps that call
// in checks and payment. A command runs its handler once without the apply flag to learn the cost,
// and a second time with it when the caller asked for that and the test passed. Handlers may issue
// further commands, so flags, the current command and the depth are saved or counted around each
// run. Checking the cash, composing the error text and paying belong to the outermost command. Two
// guards swap a row or the whole issuer and restore them on destruction.
uint32_t g_GameCommandFlags;
// Not reset by the executor: a title stays in force for later commands until someone sets another.
uint16_t g_GameCommandErrorTitle = STRING_ID_NONE;
// Cleared at the start of every accepted command, nested ones included, so a handler that wants
// its own reason to survive sets it after its nested commands.
uint16_t g_GameCommandErrorReason = STRING_ID_NONE;
// The executor neither sets nor resets this, so it holds whatever was written last.
uint8_t g_GameCommandExpenditureCategory;
// Holds GAME_COMMAND_FAILURE after a failed test pass, and 0 after a successful one in editor
// mode.
int32_t g_GameCommandTestCost;
// Raised before the test pass and lowered on each way out after that, so it is 1 while the
// outermost handler runs.
uint8_t g_GameCommandNestLevel;
GameCommandPosition g_GameCommandPosition = {GAME_COMMAND_POSITION_NONE, 0, 0};

namespace {

// A handler that never returns before the depth is reached would overflow the byte
// counter and charge nested commands as if they were outermost.
constexpr int MAX_NEST_LEVEL = 64;

// A row and the command it belongs to, so that the order can be checked.
struct CommandEntry {
    GameCommandId m_Command;
    GameCommandRow m_Row;
};

// Rows of modules not built yet run game_command_not_built; each module puts its
// handler in its row once it is built.
constexpr CommandEntry COMMAND_TABLE[] = {
    {GAME_COMMAND_SET_RIDE_APPEARANCE, {game_command_set_ride_appearance, 0, "game_command_set_ride_appearance"}},
    {GAME_COMMAND_SET_LAND_HEIGHT, {game_command_set_land_height, 0, "game_command_set_land_height"}},
    {GAME_COMMAND_UNHANDLED_2, {game_command_unhandled, 0, "game_command_unhandled"}},
    {GAME_COMMAND_PLACE_TRACK, {game_command_place_track, 0, "game_command_place_track"}},
    {GAME_COMMAND_REMOVE_TRACK, {game_command_remove_track, 0, "game_command_remove_track"}},
    {GAME_COMMAND_UNHANDLED_5, {game_command_unhandled, 0, "game_command_unhandled"}},
    {GAME_COMMAND_CREATE_RIDE, {game_command_create_ride, 0, "game_command_create_ride"}},
    {GAME_COMMAND_DEMOLISH_RIDE,
     {game_command_demolish_ride, GAME_COMMAND_ROW_PASSES_MAY_DIFFER, "game_command_demolish_ride"}},
    {GAME_COMMAND_SET_RIDE_STATUS, {game_command_set_ride_status, 0, "game_command_set_ride_status"}},
    {GAME_COMMAND_SET_RIDE_VEHICLES, {game_command_set_ride_vehicles, 0, "game_command_set_ride_vehicles"}},
    {GAME_COMMAND_UNHANDLED_10, {game_command_unhandled, 0, "game_command_unhandled"}},
    {GAME_COMMAND_SET_RIDE_OPERATION, {game_command_set_ride_operation, 0, "game_command_set_ride_operation"}},
    {GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT,
     {game_command_place_ride_entrance_exit, GAME_COMMAND_ROW_PASSES_MAY_DIFFER,
      "game_command_place_ride_entrance_exit"}},
    {GAME_COMMAND_REMOVE_RIDE_ENTRANCE_EXIT,
     {game_command_remove_ride_entrance_exit, 0, "game_command_remove_ride_entrance_exit"}},
    {GAME_COMMAND_REMOVE_SMALL_SCENERY, {small_scenery_remove, 0, "small_scenery_remove"}},
    {GAME_COMMAND_PLACE_SMALL_SCENERY, {small_scenery_place, 0, "small_scenery_place"}},
    {GAME_COMMAND_UNHANDLED_16, {game_command_unhandled, 0, "game_command_unhandled"}},
    {GAME_COMMAND_MODIFY_FOOTPATH, {game_command_modify_footpath, 0, "game_command_modify_footpath"}},
    {GAME_COMMAND_PLACE_FOOTPATH, {game_command_place_footpath, 0, "game_command_place_footpath"}},
    {GAME_COMMAND_REMOVE_FOOTPATH, {game_command_remove_footpath, 0, "game_command_remove_footpath"}},
    {GAME_COMMAND_SET_SURFACE_STYLE_AREA,
     {game_command_set_surface_style_area, 0, "game_command_set_surface_style_area"}},
    {GAME_COMMAND_SET_RIDE_PRICE, {game_command_set_ride_price, 0, "game_command_set_ride_price"}},
    {GAME_COMMAND_UNHANDLED_22, {game_command_unhandled, 0, "game_command_unhandled"}},
    {GAME_COMMAND_RAISE_LAND_AREA, {game_command_raise_land_area, 0, "game_command_raise_land_area"}},
    {GAME_COMMAND_LOWER_LAND_AREA, {game_command_lower_land_area, 0, "game_command_lower_land_area"}},
    {GAME_COMMAND_SMOOTH_LAND_AREA, {game_command_smooth_land_area, 0, "game_command_smooth_land_area"}},
    {GAME_COMMAND_RAISE_WATER, {game_command_raise_water, 0, "game_command_raise_water"}},
    {GAME_COMMAND_LOWER_WATER, {game_command_lower_water, 0, "game_command_lower_water"}},
    {GAME_COMMAND_UNHANDLED_28, {game_command_unhandled, 0, "game_command_unhandled"}},
    {GAME_COMMAND_HIRE_STAFF, {game_command_hire_staff, 0, "game_command_hire_staff"}},
    {GAME_COMMAND_UNHANDLED_30, {game_command_unhandled, 0, "game_command_unhandled"}},
    {GAME_COMMAND_FIRE_STAFF, {game_command_fire_staff, 0, "game_command_fire_staff"}},
    {GAME_COMMAND_SET_STAFF_ORDERS, {game_command_set_staff_orders, 0, "game_command_set_staff_orders"}},
    {GAME_COMMAND_UNHANDLED_33, {game_command_unhandled, 0, "game_command_unhandled"}},
    {GAME_COMMAND_PARK_CONTROL, {game_command_park_control, 0, "game_command_park_control"}},
    // Buying a tile's ownership value prices the land in the test pass and charges
    // nothing in the apply pass; the executor keeps the larger.
    {GAME_COMMAND_SET_LAND_OWNERSHIP,
     {game_command_set_land_ownership, GAME_COMMAND_ROW_PASSES_MAY_DIFFER, "game_command_set_land_ownership"}},
    {GAME_COMMAND_PLACE_PARK_ENTRANCE, {game_command_place_park_entrance, 0, "game_command_place_park_entrance"}},
    {GAME_COMMAND_REMOVE_PARK_ENTRANCE, {game_command_remove_park_entrance, 0, "game_command_remove_park_entrance"}},
    {GAME_COMMAND_MAZE_PLACE_TILE, {game_command_maze_place_tile, 0, "game_command_maze_place_tile"}},
    {GAME_COMMAND_UNHANDLED_39, {game_command_unhandled, 0, "game_command_unhandled"}},
    {GAME_COMMAND_UNHANDLED_40, {game_command_unhandled, 0, "game_command_unhandled"}},
    {GAME_COMMAND_PLACE_WALL, {game_command_place_wall, 0, "game_command_place_wall"}},
    {GAME_COMMAND_REMOVE_WALL, {game_command_remove_wall, 0, "game_command_remove_wall"}},
    {GAME_COMMAND_PLACE_LARGE_SCENERY, {game_command_place_large_scenery, 0, "game_command_place_large_scenery"}},
    {GAME_COMMAND_REMOVE_LARGE_SCENERY, {game_command_remove_large_scenery, 0, "game_command_remove_large_scenery"}},
    {GAME_COMMAND_SET_LOAN, {game_command_set_loan, 0, "game_command_set_loan"}},
    {GAME_COMMAND_UNHANDLED_46, {game_command_unhandled, 0, "game_command_unhandled"}},
    {GAME_COMMAND_PLACE_TRACK_DESIGN, {game_command_place_track_design, 0, "game_command_place_track_design"}},
    {GAME_COMMAND_START_MARKETING_CAMPAIGN,
     {game_command_start_marketing_campaign, 0, "game_command_start_marketing_campaign"}},
    {GAME_COMMAND_MAZE_SET_HEIGHT_TILE, {game_command_maze_set_height_tile, 0, "game_command_maze_set_height_tile"}},
    {GAME_COMMAND_PLACE_BANNER, {game_command_place_banner, 0, "game_command_place_banner"}},
    {GAME_COMMAND_REMOVE_BANNER, {game_command_remove_banner, 0, "game_command_remove_banner"}},
    {GAME_COMMAND_UNHANDLED_52, {game_command_unhandled, 0, "game_command_unhandled"}},
    {GAME_COMMAND_UNHANDLED_53, {game_command_unhandled, 0, "game_command_unhandled"}},
    {GAME_COMMAND_UNHANDLED_54, {game_command_unhandled, 0, "game_command_unhandled"}},
    {GAME_COMMAND_UNHANDLED_55, {game_command_unhandled, 0, "game_command_unhandled"}},
    {GAME_COMMAND_SET_LAND_OWNERSHIP_AREA,
     {game_command_set_land_ownership_area, 0, "game_command_set_land_ownership_area"}},
    {GAME_COMMAND_CLEAR_SCENERY_AREA, {game_command_clear_scenery_area, 0, "game_command_clear_scenery_area"}},
};
// The array takes its size from its rows, so a missing or extra row stops the build here.
static_assert(std::size(COMMAND_TABLE) == GAME_COMMAND_COUNT);

// Catches two swapped rows, which the size check cannot see. The executor indexes the table by
// command number, so a misplaced row would run another command's handler.
constexpr bool rows_follow_command_numbers() {
    for (int i = 0; i < GAME_COMMAND_COUNT; ++i)
        if (COMMAND_TABLE[i].m_Command != i)
            return false;
    return true;
}
static_assert(rows_follow_command_numbers(), "every row sits at its command number");

// Where game_command_issue sends commands (GameCommandIssuerGuard).
GameCommandIssuer s_Issuer = execute_game_command;

// Rows swapped by tests (GameCommandRowGuard); the table itself never changes.
GameCommandRow s_OverrideRows[GAME_COMMAND_COUNT];
// Kept apart from the rows because an override slot that was never filled has a null handler; the
// slot counts only while its flag is set.
bool s_Overridden[GAME_COMMAND_COUNT];

char s_ErrorText[GAME_COMMAND_ERROR_TEXT_BYTES];
// Tells a handler shared by several rows which command it is serving; -1 while no handler runs.
int s_CurrentCommand = -1;
// Rises only in builds without NDEBUG, where the comparison of the passes is compiled in.
int s_PassMismatches;
// Once per command: map set-up issues some of them for every edge tile.
bool s_NotBuiltLogged[GAME_COMMAND_COUNT];

// Room for the formatted title and reason before the cut to the error text.
constexpr size_t FORMAT_BUFFER_BYTES = 512;

// Saturates instead of wrapping, and keeps the marker value out of the result: 40000 gives 32767,
// while -32768 and -40000 both give -32767.
int16_t clamp_to_i16(int32_t value) {
    if (value > INT16_MAX)
        return INT16_MAX;
    if (value < INT16_MIN + 1)
        return INT16_MIN + 1;  // INT16_MIN is "no position"
    return int16_t(value);
}

// Compares costs by size so that income is treated like expense: a test of -300 and an apply of
// -100 compare as 300 and 100, and -300 stands. Widening first keeps the absolute value of the
// lowest 32-bit number representable.
int64_t magnitude(int32_t value) { return std::llabs(int64_t(value)); }

void run_handler(const GameCommandRow& row, int command, int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2,
                 int32_t v3, int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2) {
    // Handlers can issue commands, which come back through here; putting the outer number back
    // lets the outer handler still be identified afterwards.
    const int outer = s_CurrentCommand;
    s_CurrentCommand = command;
    *cost = GAME_COMMAND_FAILURE;
    // The cost already reads as failure at this point, so a handler that returns early without
    // writing it has failed.
    row.m_Handler(x, y, flags, v1, v2, v3, v4, cost, res1, res2);
    s_CurrentCommand = outer;
}

#ifndef NDEBUG
// Since failure is itself a cost value, one comparison covers both a different price and a pass
// that failed after a good test. It runs before the executor raises the apply cost to the test
// cost, which would hide a lower one.
void check_passes_agree(int command, const GameCommandRow& row, int32_t testCost, int32_t applyCost) {
    if ((row.m_Flags & GAME_COMMAND_ROW_PASSES_MAY_DIFFER) != 0 || applyCost == testCost)
        return;
    ++s_PassMismatches;
    engine_log("Game command %d (%s): the test pass gave %d, the apply pass %d", command, row.m_Name, int(testCost),
               int(applyCost));
}
#endif

}  // namespace

// Returns a reference into the table or into the override slots. A slot's contents change when a
// row guard is made or destroyed, so a caller that must keep the row across such a change copies
// it.
const GameCommandRow& game_command_row(int command) {
    if (command < 0 || command >= GAME_COMMAND_COUNT)
        return COMMAND_TABLE[GAME_COMMAND_UNHANDLED_2].m_Row;
    return s_Overridden[command] ? s_OverrideRows[command] : COMMAND_TABLE[command].m_Row;
}

void game_command_unhandled(int32_t, int32_t, uint32_t, int32_t, int32_t, int32_t, int32_t, int32_t* cost,
                            int32_t* res1, int32_t* res2) {
    engine_log("Unhandled Event function");
    *cost = GAME_COMMAND_FAILURE;
    *res1 = 0;
    *res2 = 0;
}

// The handler arguments do not carry the command number, so it is taken from s_CurrentCommand. A
// direct call outside the executor finds -1 there and fails without logging.
void game_command_not_built(int32_t, int32_t, uint32_t, int32_t, int32_t, int32_t, int32_t, int32_t* cost,
                            int32_t* res1, int32_t* res2) {
    if (s_CurrentCommand >= 0 && s_CurrentCommand < GAME_COMMAND_COUNT && !s_NotBuiltLogged[s_CurrentCommand]) {
        s_NotBuiltLogged[s_CurrentCommand] = true;
        engine_log("Game command %d (%s) is not built yet", s_CurrentCommand,
                   game_command_row(s_CurrentCommand).m_Name);
    }
    *cost = GAME_COMMAND_FAILURE;
    *res1 = 0;
    *res2 = 0;
}

// Test pass, cash check, optional apply pass, then payment, in that order, so a command that is
// refused or cannot be afforded never reaches its apply pass. A negative return value can be
// income; compare with GAME_COMMAND_FAILURE to detect failure.
int32_t execute_game_command(int command, int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3,
                             int32_t v4, int32_t* res1, int32_t* res2) {
    // Both early refusals come before any global is touched, so depth, flags and error reason stay
    // as they were for a command already in progress.
    if (command < 0 || command >= GAME_COMMAND_COUNT) {
        engine_log("Invalid event type");
        return GAME_COMMAND_FAILURE;
    }
    // Compared before the increment: 64 commands may be in progress at once, and the 65th is
    // refused.
    if (g_GameCommandNestLevel >= MAX_NEST_LEVEL) {
        engine_log("Game command %d refused: commands nested %d deep", command, MAX_NEST_LEVEL);
        return GAME_COMMAND_FAILURE;
    }
    // A copy: a handler may not change the row under its own call, but a test guard
    // going out of scope inside a handler must not either.
    const GameCommandRow row = game_command_row(command);
    // Handlers write their result words without testing for null, so omitted pointers are aimed at
    // locals.
    int32_t spare1 = 0;
    int32_t spare2 = 0;
    if (!res1)
        res1 = &spare1;
    if (!res2)
        res2 = &spare2;

    // A nested command replaces the global flags; the saved value gives the outer handler its own
    // back on every later exit.
    const uint32_t outerFlags = g_GameCommandFlags;
    // Holds the caller's flags with the apply bit as given, even during the test pass. A handler
    // tells the passes apart by its flags parameter, not by this global.
    g_GameCommandFlags = flags;
    g_GameCommandErrorReason = STRING_ID_NONE;
    // Nested commands leave the position alone, so one already set by the outer handler is not
    // wiped when it issues another command.
    if (g_GameCommandNestLevel == 0)
        g_GameCommandPosition = {GAME_COMMAND_POSITION_NONE, 0, 0};
    ++g_GameCommandNestLevel;

    int32_t cost = GAME_COMMAND_FAILURE;
    // The apply bit is removed whatever the caller passed. Nested commands that forward these
    // flags therefore stop after their own test pass too.
    run_handler(row, command, x, y, flags & ~GAME_COMMAND_FLAG_APPLY, v1, v2, v3, v4, &cost, res1, res2);
    // Undoes any change the handler made to the global, so the apply pass starts from the same
    // flags.
    g_GameCommandFlags = flags;
    // Building is free in the editor, but a failure must stay a failure, so only successful costs
    // become 0.
    if (editor_mode_active() && cost != GAME_COMMAND_FAILURE)
        cost = 0;
    // Kept locally as well: a nested command in the apply pass replaces the global.
    const int32_t testCost = cost;
    g_GameCommandTestCost = cost;

    // Level 1 means the outermost command. Nested costs are not checked on their own, so a handler
    // has to include them in the cost it reports. GAME_COMMAND_FLAG_NO_CASH_CHECK skips this test
    // but not the payment at the end.
    if ((flags & (GAME_COMMAND_FLAG_NO_CASH_CHECK | GAME_COMMAND_FLAG_FREE)) == 0 && cost != GAME_COMMAND_FAILURE &&
        g_GameCommandNestLevel == 1 && !finance_can_afford(cost)) {
        // Stored before the failure branch below formats the error text, so the amount is already
        // among the format arguments then.
        game_text_args_set_u32(g_CommonFormatArgs, 0, uint32_t(cost));
        cost = GAME_COMMAND_FAILURE;
    }

    if (cost == GAME_COMMAND_FAILURE) {
        // Dropping the reason also hides it from an outer command, which would otherwise show a
        // nested refusal's reason as its own when it fails in turn.
        if (flags & GAME_COMMAND_FLAG_NO_ERROR_TEXT)
            g_GameCommandErrorReason = STRING_ID_NONE;
        s_ErrorText[0] = 0;
        // Lowered before the test for 0, so a nested refusal leaves its reason in the global and
        // the outermost command composes the text.
        --g_GameCommandNestLevel;
        if (g_GameCommandNestLevel == 0 && (flags & GAME_COMMAND_FLAG_NO_ERROR_TEXT) == 0 &&
            g_GameCommandErrorReason != STRING_ID_NONE) {
            char text[FORMAT_BUFFER_BYTES];
            format_two_strings(g_GameCommandErrorTitle, g_GameCommandErrorReason, text, sizeof(text));
            game_command_set_error_text(text);
        }
        g_GameCommandFlags = outerFlags;
        return GAME_COMMAND_FAILURE;
    }

    // A price query ends here: nothing is charged, and the result words are those of the test
    // pass.
    if ((flags & GAME_COMMAND_FLAG_APPLY) == 0) {
        --g_GameCommandNestLevel;
        g_GameCommandFlags = outerFlags;
        return testCost;
    }

    // The depth is still raised, so commands nested in this pass are not charged separately. The
    // result words are passed again, and what the handler writes now replaces the test pass's
    // values.
    run_handler(row, command, x, y, flags, v1, v2, v3, v4, &cost, res1, res2);
    g_GameCommandFlags = outerFlags;
    if (editor_mode_active() && cost != GAME_COMMAND_FAILURE)
        cost = 0;
#ifndef NDEBUG
    // Editor costs are already 0 on both sides here, so in the editor just a change between
    // success and failure is counted.
    check_passes_agree(command, row, testCost, cost);
#endif
    // The apply pass never charges less than the test promised.
    if (cost != GAME_COMMAND_FAILURE && magnitude(cost) < magnitude(testCost))
        cost = testCost;

    // Lowered before payment, so 0 now marks the outermost command, as 1 did at the cash check.
    --g_GameCommandNestLevel;
    if (cost == GAME_COMMAND_FAILURE) {
        s_ErrorText[0] = 0;  // no text for an apply failure, not the last command's
        return GAME_COMMAND_FAILURE;
    }
    // A nested command only returns its cost to the handler that issued it; charging it here as
    // well would take the money twice when the outer cost includes it.
    if (g_GameCommandNestLevel == 0 && (flags & GAME_COMMAND_FLAG_FREE) == 0)
        finance_payment(cost);
    return cost;
}

// Handlers and other game code that call this rather than execute_game_command can be redirected
// by a GameCommandIssuerGuard.
int32_t game_command_issue(int command, int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3,
                           int32_t v4, int32_t* res1, int32_t* res2) {
    return s_Issuer(command, x, y, flags, v1, v2, v3, v4, res1, res2);
}

// Each call overwrites the last, so when a handler and its nested commands both set a position,
// the later one remains.
void game_command_set_position(int32_t x, int32_t y, int32_t z) {
    g_GameCommandPosition = {clamp_to_i16(x), clamp_to_i16(y), clamp_to_i16(z)};
}

const char* game_command_error_text() { return s_ErrorText; }

// Null empties the text. Anything of 128 bytes or more is cut to at most 127, leaving room for the
// terminator.
void game_command_set_error_text(const char* text) {
    if (!text) {
        s_ErrorText[0] = 0;
        return;
    }
    size_t length = std::strlen(text);
    if (length >= sizeof(s_ErrorText)) {
        length = sizeof(s_ErrorText) - 1;
        // Back off continuation bytes to the lead byte of the character that does not
        // fit (at most three), and leave that character out.
        size_t back = 0;
        // Looks at the first byte to be dropped. If a three-byte character fills bytes 126 to 128,
        // byte 127 is a continuation, so the length falls to 126, where the lead byte ends the
        // loop and 126 bytes are kept. The limit of three steps bounds the loss on malformed text.
        while (back < 3 && length > 0 && (uint8_t(text[length]) & 0xC0) == 0x80) {
            --length;
            ++back;
        }
    }
    std::memcpy(s_ErrorText, text, length);
    s_ErrorText[length] = 0;
}

// Saves both the slot and its flag, so guards on the same command can nest if they are destroyed
// in reverse order. A bad number or null handler changes nothing.
GameCommandRowGuard::GameCommandRowGuard(int command, GameCommandHandler handler, uint8_t rowFlags)
    : m_Command(command) {
    if (command < 0 || command >= GAME_COMMAND_COUNT || !handler) {
        engine_log("Game command row guard: no command %d", command);
        // Marks the guard as inactive, which makes the destructor leave the slots alone.
        m_Command = -1;
        return;
    }
    m_HadOverride = s_Overridden[command];
    m_Previous = s_OverrideRows[command];
    s_OverrideRows[command] = {handler, rowFlags, "test handler"};
    s_Overridden[command] = true;
}

GameCommandRowGuard::~GameCommandRowGuard() {
    if (m_Command < 0)
        return;
    s_OverrideRows[m_Command] = m_Previous;
    // Restoring the old flag, rather than clearing it, keeps an outer guard's override in force.
    s_Overridden[m_Command] = m_HadOverride;
}

// The previous issuer is saved in the initialiser, before the body replaces it.
GameCommandIssuerGuard::GameCommandIssuerGuard(GameCommandIssuer issuer) : m_Previous(s_Issuer) {
    s_Issuer = issuer ? issuer : execute_game_command;
}

GameCommandIssuerGuard::~GameCommandIssuerGuard() { s_Issuer = m_Previous; }

int game_command_pass_mismatches() { return s_PassMismatches; }

void game_command_reset_pass_mismatches() { s_PassMismatches = 0; }

void game_command_reset_not_built_log() {
    for (bool& logged : s_NotBuiltLogged)
        logged = false;
}
