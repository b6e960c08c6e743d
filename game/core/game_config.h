#pragma once
// The player's options, kept as the 2618-byte "game.cfg" image for the whole run and
// written whole after every change. The block is a byte image with little-endian
// fields (several sit at odd offsets), reached only through the functions below.
#include <cstddef>
#include <cstdint>

constexpr size_t GAME_CONFIG_BYTES = 2618;
constexpr uint32_t GAME_CONFIG_VERSION = 0x20170328;

struct GameConfig {
    uint8_t m_Bytes[GAME_CONFIG_BYTES];
};
static_assert(sizeof(GameConfig) == GAME_CONFIG_BYTES);

// Field offsets in the block and the file.
enum : size_t {
    GAME_CONFIG_OFFSET_VERSION = 0,      // u32
    GAME_CONFIG_OFFSET_MARKER_STEP = 4,  // u16: 0 markers on, else 256 imperial / 512 metric
    GAME_CONFIG_OFFSET_VIEW_FLAGS = 6,   // u16, not kept across runs
    GAME_CONFIG_OFFSET_RESERVED8 = 8,    // 2050 bytes, always written as zeros
    GAME_CONFIG_OFFSET_SOUND = 2062,     // bit 0 music, 1 sound, 2 messages, 3 buttons
    GAME_CONFIG_OFFSET_OPTIONS = 2063,
    GAME_CONFIG_OFFSET_GRIDLINES = 2064,    // 0 to 2
    GAME_CONFIG_OFFSET_UNITS = 2065,        // 0 imperial, 1 metric
    GAME_CONFIG_OFFSET_TEMPERATURE = 2066,  // 0 Celsius, 1 Fahrenheit
    GAME_CONFIG_OFFSET_CURRENCY = 2067,     // 0 to 9
    GAME_CONFIG_OFFSET_CONSTRUCTION_MARKERS = 2068,
    GAME_CONFIG_OFFSET_LOADING = 2069,  // bit 0 tips, bit 1 facts
    GAME_CONFIG_OFFSET_LOADING_TIP = 2070,
    GAME_CONFIG_OFFSET_RESERVED2071 = 2071,   // 2 bytes
    GAME_CONFIG_OFFSET_TUTORIAL = 2073,       // bit 0 tutorial hints
    GAME_CONFIG_OFFSET_HINTS_SEEN = 2074,     // 32 bytes, 256 bits
    GAME_CONFIG_OFFSET_SCROLL_SPEED = 2106,   // u32
    GAME_CONFIG_OFFSET_TOOLTIP_DELAY = 2110,  // u32
    GAME_CONFIG_OFFSET_TOUCH = 2114,          // bit 0 touch-screen interface
    GAME_CONFIG_OFFSET_RESERVED2115 = 2115,   // 503 bytes
};

// Bits of the sound byte and the option byte.
enum : uint8_t {
    GAME_SOUND_MUSIC = 0x01,
    GAME_SOUND_ON = 0x02,
    GAME_SOUND_MESSAGES = 0x04,
    GAME_SOUND_BUTTONS = 0x08,

    GAME_OPTION_HEIGHT_MARKERS = 0x01,
    GAME_OPTION_SMOOTHING_OFF = 0x02,
    GAME_OPTION_EXPORT_PLUGINS = 0x04,
    GAME_OPTION_UPPERCASE = 0x10,
    GAME_OPTION_CLOUD_SAVE = 0x20,
    GAME_OPTION_GUEST_INCOME_HIDDEN = 0x40,
    GAME_OPTION_REVERSE_RIGHT_MOUSE = 0x80,
};

// Read freely; write through the functions below, which also tell game text of the
// options it follows (units and upper case).
extern GameConfig g_GameConfig;

// Little-endian access to the block; offsets past the end read 0 and write nothing.
uint8_t game_config_get_u8(size_t offset);
uint16_t game_config_get_u16(size_t offset);
uint32_t game_config_get_u32(size_t offset);
void game_config_set_u8(size_t offset, uint8_t value);
void game_config_set_u16(size_t offset, uint16_t value);
void game_config_set_u32(size_t offset, uint32_t value);

// Two values the defaults also set outside the block (their users are not built yet).
extern uint8_t g_GameConfigSideByte;  // 255 after the defaults
extern int32_t g_GameConfigSideWord;  // -1 after the defaults

// ---- The file -----------------------------------------------------------------------------------

// Zeroes bytes 8 to 2617 and sets the defaults (units, temperature and currency by
// the language of the language file).
void game_config_defaults();
// The same for a given language index.
void game_config_defaults_for_language(int language);
// Defaults first, then "game.cfg" from the documents folder when it holds an accepted
// version (older ones brought up to date); fields out of range take their defaults. A
// file that is refused (too short, an unknown version) is renamed "game.cfg.old", so that
// the next save does not destroy it, and a line on standard error says so.
void game_config_load();
// Applies file bytes as game_config_load does after reading them (the fuzzer's entry):
// false when bytes were given and refused (the defaults then stand).
bool game_config_load_bytes(const uint8_t* bytes, size_t size);
// Writes "game.cfg.tmp" (bytes 8 to 2057 as zeros) and renames it over "game.cfg";
// returns 0 and leaves the old file when any step fails.
int game_config_save();
// game_config_save unless "game.cfg" holds the bytes it would write already (a durable
// write only waits on the disk); 1 then.
int game_config_save_if_changed();

// Set as soon as loading starts.
bool game_is_game_initialised();
bool game_has_invalid_park_data();
void game_clear_invalid_park_data();
// Park loading marks a park that carried invalid data.
void game_set_invalid_park_data();

// ---- Options ------------------------------------------------------------------------------------
// Setters save the file unless noted.

void game_set_sound_on(bool on);
void game_set_music_on(bool on);          // only while sound is on
void game_set_message_sound_on(bool on);  // only while sound is on
void game_set_button_sound_on(bool on);   // only while sound is on
bool game_is_music_playing();
bool game_is_message_sound_on();
bool game_are_button_sounds_on();
bool game_get_music_option();
bool game_get_sound_option();
bool game_get_message_sound_option();
bool game_get_button_sound_option();

// 0 imperial, 1 metric.
void game_set_measurement_units(int units);
int game_get_measurement_units();
void game_set_temperature_units(int units);
int game_get_temperature_units();
void game_set_currency(int currency);
int game_get_currency();
void game_set_height_markers(int on);
bool game_get_height_markers();
void game_set_smoothing(bool on);
bool game_get_smoothing();
void game_set_export_plugins(bool on);
bool option_get_export_plugins();
// The upper-case text option (option byte bit 4); the setter does not save.
void game_set_uppercase_banners(bool on);
bool game_get_uppercase_banners();
void game_set_cloud_save(bool on);
bool game_get_cloud_save();
void game_set_guest_income(bool on);
bool game_get_guest_income();
void game_set_reverse_right_mouse(bool on);
bool game_get_reverse_right_mouse();
void game_set_gridlines(int mode);
int game_get_gridlines();
void game_set_construction_markers(int on);
int game_get_construction_markers();
void game_set_loading_tips(bool on);
bool game_get_loading_tips();
void game_set_loading_facts(bool on);
bool game_get_loading_facts();
void game_set_loading_tip_index(int index);
int game_get_loading_tip_index();
// Does not save.
void game_set_tutorial_hints(bool on);
bool game_get_tutorial_hints();
// Hints 0 to 255; others are ignored and read as not seen.
void game_mark_tutorial_hint_seen(int hint);
bool game_is_tutorial_hint_seen(int hint);
void game_reset_tutorial_hints_seen();
void game_set_view_scroll_speed(uint32_t step);
uint32_t game_get_view_scroll_speed();
void game_set_tooltip_delay(uint32_t step);
uint32_t game_get_tooltip_delay();
void game_set_touch_screen_ui(bool on);
bool game_get_touch_screen_ui();

// The view option flags word; not saved.
void game_set_view_option_flags(uint16_t flags);
void game_clear_view_option_flags();
uint16_t game_get_view_option_flags();
// Render flags for the views from the view option flags and the grid-line mode.
uint16_t game_view_flags_from_options();

// Real guest names: park flag 4, not kept in this file.
void game_set_real_names(bool on);
bool game_get_real_names();
