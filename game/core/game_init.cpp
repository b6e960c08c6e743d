/*
 * Brings the game up one step at a time: each call of game_init_step runs the table functions of
 * the current step, then run_step picks the step that follows. The object list steps can skip
 * ahead or repeat, a language failure halts the sequence until the state is reset, and a sprite
 * data failure leaves its step to be tried again by the next call. The order matters: options get
 * defaults before the language and options files are read, and are saved after that. Separately,
 * it parses a bundle version text and hashes a text, keeping both results for later queries.
 */
#include "game/core/game_init.h"

#include <cstdio>

#include "engine/EngineLog.h"
#include "game/core/date.h"
#include "game/core/debug_options.h"
#include "game/core/game_audio.h"
#include "game/core/game_config.h"
#include "game/core/game_memory.h"
#include "game/core/game_text.h"
#include "game/core/game_tick.h"
#include "game/core/game_utils.h"
#include "game/core/list_models.h"
#include "game/core/locator_registry.h"
#include "game/core/news.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "game/files/track_design_index.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/park_map.h"
#include "game/map/plugin.h"
#include "game/map/scenery_lists.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep.h"
#include "game/rides/ride.h"
#include "game/rides/track_data.h"

namespace {

constexpr int CODE_VERSION_MAJOR = 2;
constexpr int CODE_VERSION_MINOR = 12;
constexpr int CODE_VERSION_PATCH = 3;

uint8_t s_Step;
bool s_Done;
// Signed because -1 stands for no failure. It is set and cleared together with the reason text.
int8_t s_FailureStep = -1;
char s_FailureReason[256];

// Returned by game_version_string until step 0 has run; game_init_reset_state puts the same text
// back, so change both together.
char s_VersionText[GAME_VERSION_TEXT_BYTES] = "2.xx.xxx";
char s_BundleVersionText[GAME_BUNDLE_VERSION_TEXT_BYTES] = "xxx.xxx.xxxxxx";
uint32_t s_BundleVersion;
uint32_t s_TextHash;

void log_memory_at_start() { engine_log("Memory at start of init:"); }

void print_code_version() {
    // The padding turns 2, 12 and 3 into "2.12.003".
    std::snprintf(s_VersionText, sizeof(s_VersionText), "%d.%02d.%03d", CODE_VERSION_MAJOR, CODE_VERSION_MINOR,
                  CODE_VERSION_PATCH);
    engine_log("Codebase version string: %s", s_VersionText);
}

void clear_any_view_dirty() { views_clear_dirty(); }

// Declared ahead because the table below names it, while its body needs s_Slots, which is copied
// from that table.
void log_config_versions();

void read_local_date() { get_local_day_month(g_RealTimeClock.m_Day, g_RealTimeClock.m_Month); }

// The result is dropped, so a failed save does not hold up the start. An options file that already
// matches is not written again.
void save_options() { game_config_save_if_changed(); }

void climate_init_default() { climate_init(0); }

// Loading stamps the block with GAME_CONFIG_VERSION, so after step 4 this gives that constant and
// not the version the file held.
uint32_t loaded_config_version() { return game_config_get_u32(GAME_CONFIG_OFFSET_VERSION); }

void log_memory_at_end() { engine_log("Memory at end of init:"); }

// The built-in steps. Empty slots name what runs there once its module is in the game
// (docs/game-tick.md).
const GameInitSlots BUILT_IN_SLOTS = {
    .m_Steps =
        {
            // 0
            {
                {"log_memory_at_start", log_memory_at_start},
                {"game_memory_report", game_memory_report},
                {"print_code_version", print_code_version},
                {"debug_options_rebuild_mask", debug_options_rebuild_mask},
                {"game_tick_reset", game_tick_reset},
                {"clear_any_view_dirty", clear_any_view_dirty},
                {"palette_set_default", palette_set_default},
                {"map_reset_element_store_end", map_grid_reset},
                {"park_map_reset_image_state", park_map_reset_image_state},
                {"list_models_reset_all", list_models_reset_all},
                {"locator_registry_clear", locator_registry_clear},
                {"plugin_data_init", plugin_data_init},
                {"vehicle_motion_data_init", track_data_init_motion},
            },
            // 1
            {{"game_config_defaults", game_config_defaults}},
            // 2
            {{"get_local_day_month", read_local_date}},
            // 3
            {
                {"file_init", file_init},
                {"load_language_file", load_language_file},
            },
            // 4
            {{"game_config_load", game_config_load}},
            // 5: a first start writes the options file
            {{"game_config_save", save_options}},
            // 6: the object list cache (services)
            {},
            // 7: one rebuild step of the object list (services)
            {},
            // 8: then the internal file-error list is logged and freed (services)
            {
                {"records_load", records_load},
                {"scenario_list_scan", scenario_list_scan},
                {"saved_games_list_clear", saved_games_list_clear},
                {"saved_games_list_scan", saved_games_list_scan},
                {"file_entry_list_reset", nullptr},
            },
            // 9: the ride-design index from scratch (ride type code 253)
            {{"track_design_list_for_ride_type", track_design_index_startup}},
            // 10: the sprite data (services)
            {},
            // 11
            {},
            // 12
            {
                {"graphics_init_tables", graphics_init_tables},
                {"game_audio_init", game_audio_init},
                {"news_clear", news_clear},
                {"get_local_hour_minute", get_local_hour_minute},
                {"park_reset_spawns_and_flags", park_reset_spawns_and_flags},
                {"user_strings_clear_all", user_strings_clear_all},
                {"sprite_pool_reset", sprite_pool_reset},
                {"rides_reset_all", rides_reset_all},
                {"peep_reset_guest_numbering", peep_reset_guest_numbering},
                {"staff_reset_patrol_areas", staff_reset_patrol_areas},
                {"peep_pickup_reset", peep_pickup_reset},
                {"map_init", map_init},
                {"park_reset_defaults", park_reset_defaults},
                {"date_reset", date_reset},
                {"climate_init", climate_init_default},
                {"scenery_refresh_group_lists", scenery_refresh_group_lists},
                {"ride_construction_state_reset", ride_construction_state_reset},
                {"peep_list_state_reset", peep_list_state_reset},
                {"staff_reset_flag", staff_reset_flag},
                {"guest_trails_reset", guest_trails_reset},
                {"log_config_versions", log_config_versions},
                {"log_memory_at_end", log_memory_at_end},
                {"game_memory_report", game_memory_report},
            },
        },
    .m_ObjectListLoadCache = plugin_list_load_cache,
    .m_ObjectListRebuildBegin = plugin_list_rebuild_begin,
    .m_ObjectListRebuildStep = plugin_list_rebuild_step,
    .m_FileErrorCount = nullptr,
    .m_FileErrorGet = nullptr,
    .m_FileErrorFree = nullptr,
    .m_LoadSpriteData = load_graphics_dat,
    .m_SpriteDataError = sprite_data_last_error,
    .m_LanguageError = game_language_error,
    .m_ConfigVersion = loaded_config_version,
};

// The working copy that steps run from. Hooks can be replaced here while BUILT_IN_SLOTS stays
// intact for game_init_slots_restore.
GameInitSlots s_Slots = BUILT_IN_SLOTS;

void log_config_versions() {
    // A null hook is logged as version 0.
    const uint32_t loaded = s_Slots.m_ConfigVersion ? s_Slots.m_ConfigVersion() : 0;
    engine_log("Current config version %08x", unsigned(loaded));
    engine_log("This code config version %08x", unsigned(GAME_CODE_CONFIG_VERSION));
}

// With the built-in table the count hook is null, so the loop does not run. The list is freed
// last, after its entries have been fetched.
void log_file_errors() {
    const int count = s_Slots.m_FileErrorCount ? s_Slots.m_FileErrorCount() : 0;
    for (int i = 0; i < count; ++i) {
        GameInitFileError error{};
        if (s_Slots.m_FileErrorGet && s_Slots.m_FileErrorGet(i, &error)) {
            // Ends the name in case it fills the whole array, as %s reads up to a zero byte.
            error.m_FileName[sizeof(error.m_FileName) - 1] = '\0';
            engine_log("Internal file error %d:\n\tReason: %d\n\tFile: %s", i, int(error.m_Reason), error.m_FileName);
        } else {
            engine_log("internal file error %d unavailable", i);
        }
    }
    if (s_Slots.m_FileErrorFree)
        s_Slots.m_FileErrorFree();
}

// Runs the current step; returns the step that follows, or the same step to stay.
int run_step(int step) {
    // Comes before the switch and runs on each call, so a step that stays has its table functions
    // run again too.
    game_slots_run(s_Slots.m_Steps[step]);
    switch (step) {
    case 6:
        // When the cache loads, the rebuild is not needed and step 7 is skipped.
        if (s_Slots.m_ObjectListLoadCache && s_Slots.m_ObjectListLoadCache())
            return 8;
        // Begun once here; step 7 then carries it on.
        if (s_Slots.m_ObjectListRebuildBegin)
            s_Slots.m_ObjectListRebuildBegin();
        return 7;
    case 7:
        // Does one piece of the rebuild per call of game_init_step, which gives the caller control
        // between pieces, until the hook returns true. Without a hook the sequence moves straight
        // on.
        if (s_Slots.m_ObjectListRebuildStep && !s_Slots.m_ObjectListRebuildStep())
            return 7;
        return 8;
    case GAME_INIT_LANGUAGE_STEP: {
        // Asked after the step's table functions have run. A null and an empty reason both mean
        // success.
        const char* reason = s_Slots.m_LanguageError ? s_Slots.m_LanguageError() : nullptr;
        if (reason == nullptr || reason[0] == '\0')
            return step + 1;
        std::snprintf(s_FailureReason, sizeof(s_FailureReason), "the language file %s", reason);
        // Makes game_init_stopped true, so returning the same step is no retry here: later calls
        // of game_init_step return at once.
        s_FailureStep = GAME_INIT_LANGUAGE_STEP;
        return step;
    }
    case 8: log_file_errors(); return 9;
    case GAME_INIT_SPRITE_STEP:
        // A null loader counts as a failure too. Staying on this step is a real retry, because
        // game_init_stopped leaves it out.
        if (!s_Slots.m_LoadSpriteData || !s_Slots.m_LoadSpriteData()) {
            const char* reason = s_Slots.m_SpriteDataError ? s_Slots.m_SpriteDataError() : nullptr;
            std::snprintf(s_FailureReason, sizeof(s_FailureReason), "%s",
                          reason && reason[0] ? reason : "the sprite data did not load");
            s_FailureStep = GAME_INIT_SPRITE_STEP;
            return GAME_INIT_SPRITE_STEP;
        }
        return step + 1;
    default: return step + 1;
    }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads decimal digits into `value`, keeping it below 10^18 (the parts are reduced
// modulo 100 or 10^6 afterwards, which the cap does not change). False without a digit.
bool read_number(const char*& cursor, uint64_t& value) {
    // Keeps the sum below within 64 bits: (10^18 - 1) * 10 + 9 is less than 10^19, and a uint64_t
    // holds up to about 1.8 * 10^19.
    constexpr uint64_t CAP = 1000000000000000000ull;
    if (!is_digit(*cursor))
        return false;
    value = 0;
    // The cursor is the caller's, so it ends on the first character that is not a digit, ready for
    // the caller to check.
    for (; is_digit(*cursor); ++cursor)
        value = (value * 10 + uint64_t(*cursor - '0')) % CAP;
    return true;
}

}  // namespace

// Call it repeatedly until game_init_is_done or game_init_stopped returns true; after that it does
// nothing.
void game_init_step() {
    if (s_Done || game_init_stopped())
        return;
    const int step = s_Step;
    const int next = run_step(step);
    // Only the sprite step can be retried after a failure, so only its success clears one.
    if (step == GAME_INIT_SPRITE_STEP && next != step) {
        s_FailureStep = -1;  // a retry worked
        s_FailureReason[0] = '\0';
    }
    // The last step ends the sequence whatever run_step returned. The step count is no valid table
    // index, and s_Done keeps it from being used as one.
    if (step == GAME_INIT_STEP_COUNT - 1) {
        s_Done = true;
        s_Step = GAME_INIT_STEP_COUNT;
        return;
    }
    s_Step = uint8_t(next);
}

int game_init_current_step() { return s_Step; }

bool game_init_is_done() { return s_Done; }

// Also reports a sprite failure that may still be retried; game_init_stopped tells whether the
// failure is final.
int game_init_failure_step() { return s_FailureStep; }

const char* game_init_failure_reason() { return s_FailureReason; }

bool game_init_stopped() { return s_FailureStep >= 0 && s_FailureStep != GAME_INIT_SPRITE_STEP; }

void game_init_print_failure() {
    if (s_FailureStep < 0)
        return;
    engine_print("Game start-up failed at step %d: %s", int(s_FailureStep), s_FailureReason);
}

// Leaves s_Slots alone, so replaced hooks survive a reset of the progress.
void game_init_reset_state() {
    s_Step = 0;
    s_Done = false;
    s_FailureStep = -1;
    s_FailureReason[0] = '\0';
    std::snprintf(s_VersionText, sizeof(s_VersionText), "%s", "2.xx.xxx");
    std::snprintf(s_BundleVersionText, sizeof(s_BundleVersionText), "%s", "xxx.xxx.xxxxxx");
    s_BundleVersion = 0;
    s_TextHash = 0;
}

const char* game_version_string() { return s_VersionText; }

// Needs three groups of digits with single dots between them and nothing after. On false the
// values stored earlier stay. "1.2.30" gives the number 1 * 10^9 + 2 * 10^6 + 30 = 1002000030.
bool parse_version_string(const char* text) {
    if (!text)
        return false;
    const char* cursor = text;
    uint64_t parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && *cursor++ != '.')
            return false;
        if (!read_number(cursor, parts[i]))
            return false;
    }
    if (*cursor != '\0')
        return false;
    // Each part keeps only its low digits, so a major of 101 counts as 1. The text below is built
    // from these numbers, which turns "01.002.3" into "1.2.3".
    const uint64_t major = parts[0] % 100;
    const uint64_t minor = parts[1] % 100;
    const uint64_t patch = parts[2] % 1000000;
    const uint64_t number = major * 1000000000ull + minor * 1000000ull + patch;
    s_BundleVersion = uint32_t(number);  // majors from 5 up do not fit 32 bits: kept modulo 2^32
    std::snprintf(s_BundleVersionText, sizeof(s_BundleVersionText), "%u.%u.%u", unsigned(major), unsigned(minor),
                  unsigned(patch));
    return true;
}

const char* game_bundle_version_string() { return s_BundleVersionText; }

uint32_t game_bundle_version_number() { return s_BundleVersion; }

// Null and empty text both give 0. For "ab" the first byte gives 97, then 97 * 33 = 3201 xor 98 =
// 3299. Bytes are read as unsigned, so those from 128 up do not turn negative, and the product
// wraps at 32 bits.
void game_config_hash(const char* text) {
    uint32_t hash = 0;
    if (text)
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
            hash = (hash * 33u) ^ *p;
    s_TextHash = hash;
}

uint32_t game_config_hash_value() { return s_TextHash; }

// Hands out the live table, so a change takes effect from the next step that runs.
GameInitSlots& game_init_slots() { return s_Slots; }

// Undoes replaced entries and hooks alike; the current step and any failure stay as they are.
void game_init_slots_restore() { s_Slots = BUILT_IN_SLOTS; }
