#pragma once
// The game's start-up: thirteen steps, one per call, so that loading files, text, the
// object list and the sprite data never blocks a frame for long. Also the version texts.
// Each step is a table of slots (docs/game-tick.md); a slot whose module is not in the
// game yet is empty and skipped.
#include <cstdint>

#include "game/core/game_slot.h"

constexpr int GAME_INIT_STEP_COUNT = 13;
constexpr int GAME_INIT_LANGUAGE_STEP = 3;
constexpr int GAME_INIT_SPRITE_STEP = 10;
constexpr uint32_t GAME_CODE_CONFIG_VERSION = 0x20170328;
constexpr int GAME_VERSION_TEXT_BYTES = 16;
constexpr int GAME_BUNDLE_VERSION_TEXT_BYTES = 32;

// Runs the current step; after a step that completes, the step number goes up by one
// on the same call. Does nothing once start-up is done. A failed sprite data load
// records step 10 as the failure step and stays there; a later call tries again (the
// game interface stops calling once it has reported the failure). A language file that
// did not load records step 3 and stops start-up for good: a game without its texts is
// not played.
void game_init_step();
// 0 to 12 while starting, 13 once done (the progress the game interface shows, of 13).
int game_init_current_step();
bool game_init_is_done();
// The step that did not finish (step 3, the language file, or step 10, the sprite data),
// else -1.
int game_init_failure_step();
// Why that step did not finish (the loader's reason), "" without a failure.
const char* game_init_failure_reason();
// True when start-up failed for good (no later call can finish it).
bool game_init_stopped();
// Prints the failed step and its reason on standard output whatever the log setting, so
// that a start-up that stops says why; prints nothing without a failure.
void game_init_print_failure();
// Back to before step 0 (a fresh process; tests).
void game_init_reset_state();

// "2.xx.xxx" until step 0 prints the code version.
const char* game_version_string();
// Takes "major.minor.patch" (decimal digits): the bundle version number is
// (major mod 100) x 10^9 + (minor mod 100) x 10^6 + (patch mod 10^6), computed in 64 bits
// and stored modulo 2^32 as saved files carry it; the text is printed from the parts.
// False (nothing changed) for any other text.
bool parse_version_string(const char* text);
// "xxx.xxx.xxxxxx" until a version was parsed.
const char* game_bundle_version_string();
uint32_t game_bundle_version_number();
// Stores hash = hash x 33 XOR byte over the text's bytes, from 0.
void game_config_hash(const char* text);
uint32_t game_config_hash_value();

// One entry of the park-file module's internal file-error list.
struct GameInitFileError {
    uint32_t m_Reason;
    char m_FileName[256];
};

constexpr int GAME_INIT_STEP_SLOTS = 24;

// The calls of every step. Each step runs its table in order; steps 6, 7, 8 and 10 then
// do their own work through the services below.
struct GameInitSlots {
    GameSlot m_Steps[GAME_INIT_STEP_COUNT][GAME_INIT_STEP_SLOTS];
    // Services with results (null: not in the game yet).
    int (*m_ObjectListLoadCache)();                             // plugin_list_load_cache: 1 when the cache is valid
    void (*m_ObjectListRebuildBegin)();                         // plugin_list_rebuild_begin
    int (*m_ObjectListRebuildStep)();                           // plugin_list_rebuild_step: 1 when finished
    int (*m_FileErrorCount)();                                  // file_entry_list_count
    bool (*m_FileErrorGet)(int index, GameInitFileError* out);  // file_entry_list_get
    void (*m_FileErrorFree)();                                  // file_entry_list_free
    int (*m_LoadSpriteData)();                                  // load_graphics_dat: 1 when loaded
    const char* (*m_SpriteDataError)();                         // sprite_data_last_error: why it failed
    const char* (*m_LanguageError)();                           // game_language_error: "" when loaded
    uint32_t (*m_ConfigVersion)();                              // the version of the loaded options
};

// The live table; tests may change it and put the built-in one back.
GameInitSlots& game_init_slots();
void game_init_slots_restore();
