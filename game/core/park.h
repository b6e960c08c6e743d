#pragma once
// The park as a whole: name, open state and fee; rating, value and company value; the
// arrival of guests (marketing's among them); the quarter-monthly histories, the
// warnings, the awards, the scenario objective and its completion; and the record of
// the HUD's park window. Most of it runs from the date jobs and the per-tick update.
//
// Everything read from a loaded park (award types, campaign targets, objective types,
// ride and sprite indices) is checked before it indexes a table or a shift.
#include <cstdint>

#include "game/core/park_types.h"
#include "game/core/park_window_types.h"
#include "text_ids.h"  // generated from resources/text/english.txt

struct SpriteRecord;

constexpr uint16_t STRING_PARK_NAME_NEW = TEXT_PARK_NAME_NEW;
constexpr uint16_t STRING_SCENARIO_DETAILS_NEW = TEXT_SCENARIO_DETAILS_DEFAULT;
constexpr uint16_t STRING_PARK_NAME_EMPTY = TEXT_PARK_NAME_EMPTY;
constexpr uint16_t STRING_PARK_NAME_REFUSED = TEXT_NAME_NOT_ALLOWED;
constexpr int32_t OBJECTIVE_IN_PROGRESS = int32_t(0x80000000u);
constexpr int32_t OBJECTIVE_FAILED = int32_t(0x80000001u);
constexpr int PARK_RATING_MAX = 999;
constexpr uint8_t NEW_GUEST_HAPPINESS_AFTER_FAILURE = 50;

// ---- Resets -------------------------------------------------------------------------------------

// Name id 0, the four entrance slots free, both spawn points none.
void park_reset_spawns_and_flags();
// New-park values (name TEXT_PARK_NAME_NEW, flags 16, fee 100, objective 1 for 4 years and 1000
// guests, finance defaults, histories and awards cleared, ...).
void park_reset_defaults();
// The five histories "none" and the four award slots free.
void park_reset_history();

// ---- Name, staff colours, land ------------------------------------------------------------------

// Takes a name in the game character set. 1 when the park has that name afterwards
// (also when it had it already); 0 for null, empty or unterminated (within 32 bytes)
// text, and when no user string could hold it (no free slot, or the text is stored
// already), leaving the name as it was.
int park_set_name(const char* name);
// Staff type 0 to 2: the uniform colour, for the type and all its members.
void park_set_staff_colour(int staffType, uint8_t colour);
// Counts (and stores) the map tiles whose surface has either ownership bit.
int park_count_owned_land();

// ---- Command 34 ---------------------------------------------------------------------------------

// Second value: 0 close, 1 open, 2 and 3 set the park-wide price item set of items
// 0-31 or 32-63 to the word behind the first result pointer. Cost 0.
void game_command_park_control(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t mode, int32_t v3, int32_t v4,
                               int32_t* cost, int32_t* res1, int32_t* res2);

// ---- Park life ----------------------------------------------------------------------------------

// Every unpaused tick (nothing in the editors): the figures every 512 ticks, new
// guests, and the guests the running campaigns bring.
void park_periodic_update();
// 0 to 999.
int park_calculate_rating();
// The rides' worth plus 70 per guest, kept within 32 bits.
int32_t park_calculate_value();
// Cash + park value - loan, kept within 32 bits.
int32_t park_company_value();
// Chance of a new guest per tick (of 65536); stores the ride value sum and the
// attractiveness it finds.
uint16_t park_guest_generation_probability();
// A guest at a spawn point, walking into the park; null when there is no spawn point
// or no room. Draws one random number for the spawn point.
SpriteRecord* park_generate_new_guest();

// ---- Date jobs ----------------------------------------------------------------------------------

// Quarter month: trend and the five histories.
void park_update_histories();
// Quarter month: park_update_histories and park_count_owned_land.
void park_update_histories_and_owned_land();
// Daily: the rating warnings of objective 6 and the fall of the rating penalty.
void park_rating_warning_tick();
// Month end: warns when the fee is far above what the rides are worth.
void park_entrance_fee_warning();
// Month end: may give one award, and ages the awards held.
void park_update_awards();
// Whether an award type (0 to 16) lowers the guest probability.
bool park_award_is_negative(int type);
// Daily for objective types 5, 6, 8, 9, 10 and monthly for all, while in progress.
void scenario_check_objective();
// The objective is met: outcome, records, news, HUD.
void scenario_complete();
// The winner's name (at most 63 characters) for the completion just recorded.
void scenario_set_winner_name(const char* name);

// ---- Park window --------------------------------------------------------------------------------

ParkWindowRecord* park_window_open();
ParkWindowRecord* park_window_fill();
void park_window_close();
// Each returns 0 when applied, else the text id shown (TEXT_PARK_NAME_EMPTY, TEXT_NAME_NOT_ALLOWED).
// String 1: the park name (UTF-8 as typed).
uint16_t park_window_adjust_string(int id, const char* text);
// Value 3: the entrance fee; 0: kept in the record only.
uint16_t park_window_adjust_value(int id, int32_t value);
// Bool 2: open or close the park (command 34).
uint16_t park_window_adjust_bool(int id, bool on);
