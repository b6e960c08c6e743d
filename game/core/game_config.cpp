// The options block, "game.cfg", and the option accessors.
#include "game/core/game_config.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/peeps/peep.h"

// Static storage starts it as zeros, the version field included, so getters called before the
// defaults have run read 0.
GameConfig g_GameConfig;
uint8_t g_GameConfigSideByte = 255;
int32_t g_GameConfigSideWord = -1;

namespace {

// "game.cfg" lives in the player's documents folder.
constexpr int CONFIG_SEARCH_PATH = 1;
constexpr int CONFIG_FIXED_FILE = 2;
// Used only in the warning for a file that could not be moved; the name of one that was moved
// comes from filer_keep_aside.
constexpr const char* CONFIG_KEPT_NAME = "game.cfg.old";
// Larger options files are refused unread (the record is 2,618 bytes).
constexpr int32_t CONFIG_FILE_CAP = 65536;
// From offset 8 this reaches byte 2057. Bytes 2058 to 2061 lie between it and the sound byte and
// are written as the block holds them.
constexpr size_t RESERVED8_BYTES = 2050;
// Ends the hint bits at 2074 + 32 = 2106, where the scroll speed starts: a larger value would let
// hint bits overwrite it.
constexpr size_t HINT_BYTES = 32;

// Nothing sets it back to false once a load has started.
bool s_GameInitialised;
bool s_InvalidParkData;

// The initialisers in language_defaults are positional, so the field order gives {1, 0, 9} its
// meaning: metric, Celsius, currency 9.
struct LanguageDefaults {
    uint8_t m_Units;
    uint8_t m_Temperature;
    uint8_t m_Currency;
};

// An index that is not listed, a negative one too, gets imperial units, Celsius and currency 0.
// Only language 1 gets Fahrenheit.
LanguageDefaults language_defaults(int language) {
    switch (language) {
    case 1: return {0, 1, 1};
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 14: return {1, 0, 9};
    case 7: return {1, 0, 8};
    case 13: return {1, 0, 7};
    default: return {0, 0, 0};
    }
}

// Sets the entire block without touching the file or telling text. The memset covers offset 8 to
// the end and the next three writes cover the 4 + 2 + 2 bytes before it. The memset comes first
// because it would wipe the single fields set below.
void fill_defaults(GameConfig& config, int language) {
    uint8_t* b = config.m_Bytes;
    std::memset(b + GAME_CONFIG_OFFSET_RESERVED8, 0, GAME_CONFIG_BYTES - GAME_CONFIG_OFFSET_RESERVED8);
    write_le32(b + GAME_CONFIG_OFFSET_VERSION, GAME_CONFIG_VERSION);
    // Step 0 goes with the height-marker bit that the option byte below turns on; the two must
    // agree.
    write_le16(b + GAME_CONFIG_OFFSET_MARKER_STEP, 0);
    write_le16(b + GAME_CONFIG_OFFSET_VIEW_FLAGS, 0);
    b[GAME_CONFIG_OFFSET_SOUND] = 0x0F;
    // 0x35 is 0x01 + 0x04 + 0x10 + 0x20: height markers, plugin export, upper case and cloud save
    // on. The two inverted bits, 0x02 and 0x40, stay clear, so smoothing and guest income are on
    // as well.
    b[GAME_CONFIG_OFFSET_OPTIONS] = 0x35;
    b[GAME_CONFIG_OFFSET_GRIDLINES] = 2;
    const LanguageDefaults lang = language_defaults(language);
    b[GAME_CONFIG_OFFSET_UNITS] = lang.m_Units;
    b[GAME_CONFIG_OFFSET_TEMPERATURE] = lang.m_Temperature;
    b[GAME_CONFIG_OFFSET_CURRENCY] = lang.m_Currency;
    b[GAME_CONFIG_OFFSET_LOADING] = 3;
    b[GAME_CONFIG_OFFSET_RESERVED2071] = 7;
    b[GAME_CONFIG_OFFSET_RESERVED2071 + 1] = 7;
    b[GAME_CONFIG_OFFSET_TUTORIAL] = 1;
    write_le32(b + GAME_CONFIG_OFFSET_SCROLL_SPEED, 0xFFFFFFFFu);
    write_le32(b + GAME_CONFIG_OFFSET_TOOLTIP_DELAY, 1);
}

// Fields that the interface uses as table indices: a value a file brings in out of
// range takes its default, the file's layout stays as it is.
void check_ranges(const GameConfig& defaults) {
    struct Range {
        size_t m_Offset;
        uint8_t m_Max;
    };
    static constexpr Range RANGES[] = {
        {GAME_CONFIG_OFFSET_GRIDLINES, 2},
        {GAME_CONFIG_OFFSET_UNITS, 1},
        {GAME_CONFIG_OFFSET_TEMPERATURE, 1},
        {GAME_CONFIG_OFFSET_CURRENCY, 9},
        {GAME_CONFIG_OFFSET_CONSTRUCTION_MARKERS, 1},
    };
    // Expects g_GameConfig to hold the file's bytes already. A currency of 12, for instance, is
    // above 9 and becomes the default for the current language. The bytes are written directly, so
    // the caller has to see to it that text is told afterwards.
    for (const Range& r : RANGES) {
        uint8_t& value = g_GameConfig.m_Bytes[r.m_Offset];
        if (value <= r.m_Max)
            continue;
        // Logged before the assignment, since value is a reference into the block and would show
        // the default afterwards.
        engine_log("game.cfg: option at %d out of range (%d), default used", int(r.m_Offset), int(value));
        value = defaults.m_Bytes[r.m_Offset];
    }
}

// Text shows speeds by the units and upper-cases by the option byte; it learns of every
// change here, so it never reads the options back.
void tell_text() {
    // Both options are built from the block each time, so callers need not know which field
    // changed.
    GameTextOptions options;
    options.m_MetricSpeeds = g_GameConfig.m_Bytes[GAME_CONFIG_OFFSET_UNITS] == 1;
    options.m_UpperCase = (g_GameConfig.m_Bytes[GAME_CONFIG_OFFSET_OPTIONS] & GAME_OPTION_UPPERCASE) != 0;
    game_text_set_options(options);
}

// Gives the step for hidden height markers only; while the markers are on, callers store 0
// instead.
uint16_t marker_step_for_units() { return game_config_get_u8(GAME_CONFIG_OFFSET_UNITS) == 1 ? 512 : 256; }

// Reads, changes and writes back through game_config_set_u8, so the other bits stay and text is
// told; saving is left to the caller. Clearing 0x10 in 0x35 gives 0x25.
void set_bit(size_t offset, uint8_t bit, bool on) {
    uint8_t value = game_config_get_u8(offset);
    game_config_set_u8(offset, on ? uint8_t(value | bit) : uint8_t(value & ~bit));
}

bool get_bit(size_t offset, uint8_t bit) { return (game_config_get_u8(offset) & bit) != 0; }

// While the master sound bit is off the request is dropped, not remembered: no bit changes,
// nothing is saved and audio is not told.
void set_sound_bit_if_on(uint8_t bit, bool on) {
    if (!get_bit(GAME_CONFIG_OFFSET_SOUND, GAME_SOUND_ON))
        return;
    set_bit(GAME_CONFIG_OFFSET_SOUND, bit, on);
    game_config_save();
    game_audio_apply_options();
}

// The result of the save is not passed on: after a failed one the new option still holds in
// memory, and the next save that works writes it.
void set_option_bit(uint8_t bit, bool on) {
    set_bit(GAME_CONFIG_OFFSET_OPTIONS, bit, on);
    game_config_save();
}

}  // namespace

// ---- Block access -------------------------------------------------------------------------------

uint8_t game_config_get_u8(size_t offset) { return offset < GAME_CONFIG_BYTES ? g_GameConfig.m_Bytes[offset] : 0; }

// A field must fit whole: offset 2616 is the last that does, and 2617 reads 0 rather than half a
// value.
uint16_t game_config_get_u16(size_t offset) {
    if (offset + 2 > GAME_CONFIG_BYTES)
        return 0;
    return read_le16(g_GameConfig.m_Bytes + offset);
}

uint32_t game_config_get_u32(size_t offset) {
    if (offset + 4 > GAME_CONFIG_BYTES)
        return 0;
    return read_le32(g_GameConfig.m_Bytes + offset);
}

// Text is told after each call, whichever field it names and even when the offset was refused.
// Nothing is saved here, so callers that want the change kept save it themselves.
void game_config_set_u8(size_t offset, uint8_t value) {
    if (offset < GAME_CONFIG_BYTES)
        g_GameConfig.m_Bytes[offset] = value;
    tell_text();
}

void game_config_set_u16(size_t offset, uint16_t value) {
    if (offset + 2 <= GAME_CONFIG_BYTES)
        write_le16(g_GameConfig.m_Bytes + offset, value);
    tell_text();
}

void game_config_set_u32(size_t offset, uint32_t value) {
    if (offset + 4 <= GAME_CONFIG_BYTES)
        write_le32(g_GameConfig.m_Bytes + offset, value);
    tell_text();
}

// ---- The file -----------------------------------------------------------------------------------

void game_config_defaults() { game_config_defaults_for_language(game_language_index()); }

// Changes memory only; the file stays as it is until a save. Text is told here because
// fill_defaults writes the bytes directly. A load passes through here too, so it also resets the
// two side values.
void game_config_defaults_for_language(int language) {
    fill_defaults(g_GameConfig, language);
    tell_text();
    g_GameConfigSideByte = 255;
    g_GameConfigSideWord = -1;
}

// No bytes means no options yet, as on a first start, and counts as accepted. A size from 1 to
// 2617 is refused; past 2618 the rest is ignored. Whatever the outcome, the block ends up complete
// and stamped with the current version. Nothing is saved.
bool game_config_load_bytes(const uint8_t* bytes, size_t size) {
    // Must come before the bytes are looked at: the version upgrade and the range check below both
    // draw on these defaults.
    game_config_defaults();
    s_GameInitialised = true;

    bool accepted = bytes == nullptr || size == 0;
    if (bytes && size >= GAME_CONFIG_BYTES) {
        // The upgrade works on a copy, so a refused version leaves the defaults in g_GameConfig
        // untouched.
        GameConfig file;
        std::memcpy(file.m_Bytes, bytes, GAME_CONFIG_BYTES);
        accepted = true;
        switch (read_le32(file.m_Bytes + GAME_CONFIG_OFFSET_VERSION)) {
        case 0x20160929:
        case 0x20170112:
        case 0x20170125:
            // The getters read g_GameConfig, which still holds the defaults, so these versions get
            // 0xFFFFFFFF here and 1 below in place of the file's own bytes.
            write_le32(file.m_Bytes + GAME_CONFIG_OFFSET_SCROLL_SPEED, game_get_view_scroll_speed());
            write_le32(file.m_Bytes + GAME_CONFIG_OFFSET_TOOLTIP_DELAY, game_get_tooltip_delay());
            file.m_Bytes[GAME_CONFIG_OFFSET_TOUCH] = 0;
            break;
        case 0x20170315: file.m_Bytes[GAME_CONFIG_OFFSET_TOUCH] = 0; break;
        case GAME_CONFIG_VERSION: break;
        default: accepted = false; break;
        }
        if (accepted) {
            // Taken before the next line overwrites the defaults, for check_ranges needs them.
            const GameConfig defaults = g_GameConfig;
            g_GameConfig = file;
            check_ranges(defaults);
        }
    }

    // From here on accepted, missing and refused input are treated alike. These setters are also
    // what tells text about the loaded units and upper case, as the struct assignment above
    // bypasses them.
    game_config_set_u32(GAME_CONFIG_OFFSET_VERSION, GAME_CONFIG_VERSION);
    game_config_set_u16(GAME_CONFIG_OFFSET_VIEW_FLAGS, 0);
    // Worked out again rather than taken from the file, so it agrees with the markers bit and the
    // units. It has to follow check_ranges: units of 7 first become the language's default and
    // only then give 256 or 512.
    game_config_set_u16(GAME_CONFIG_OFFSET_MARKER_STEP,
                        get_bit(GAME_CONFIG_OFFSET_OPTIONS, GAME_OPTION_HEIGHT_MARKERS) ? 0 : marker_step_for_units());
    // Bit 0 is on after every load, whatever the file held.
    set_bit(GAME_CONFIG_OFFSET_TOUCH, 0x01, true);
    return accepted;
}

// A missing or empty file leaves size at 0, which game_config_load_bytes accepts, so there is no
// warning and nothing is moved. The buffer is unfilled then, but size 0 keeps it from being read.
void game_config_load() {
    GameConfig file;
    size_t size = 0;
    const char* name = file_get_fixed_name(CONFIG_FIXED_FILE);
    int32_t held = 0;
    if (FilerHandle* in = filer_open_read(name, CONFIG_SEARCH_PATH, true)) {
        held = filer_size(in);
        // Reads one block at most, so a file of 3,000 bytes yields its first 2,618. A count of 0
        // or less becomes size 0.
        const int32_t n = held <= CONFIG_FILE_CAP ? filer_read(in, sizeof(file.m_Bytes), file.m_Bytes) : 0;
        size = n > 0 ? size_t(n) : 0;
        filer_close(in);
    }
    // A file over the cap is not read: the defaults stand and the file is kept aside.
    const bool over = held > CONFIG_FILE_CAP;
    // The load stands first so that it always runs: for a file over the cap it gets size 0, sets
    // the defaults and returns true, and only the second test leads on to the move.
    if (game_config_load_bytes(file.m_Bytes, size) && !over)
        return;
    // The first save replaces the file: a player's options the game cannot read (a newer
    // game's, or damaged) are moved aside first, not lost.
    char what[64];
    // The cap is tested first because such a file also has size 0 and would be reported as a short
    // one. In the last branch a whole block was read, so its version field is filled.
    if (over)
        std::snprintf(what, sizeof what, "is larger than %d bytes and was not read", int(CONFIG_FILE_CAP));
    else if (size < GAME_CONFIG_BYTES)
        std::snprintf(what, sizeof what, "holds %zu bytes, not %zu", size, GAME_CONFIG_BYTES);
    else
        std::snprintf(what, sizeof what, "has the unknown version %08x",
                      unsigned(read_le32(file.m_Bytes + GAME_CONFIG_OFFSET_VERSION)));
    // Each such file is kept beside those kept before ("game.cfg.old", "game.cfg.old-2", ...).
    std::string kept;
    // The move has to happen within this call, as start-up saves the options in the step after the
    // load.
    if (filer_keep_aside(name, CONFIG_SEARCH_PATH, &kept))
        engine_warn("Options: \"%s\" %s; the defaults are used and the old file is kept as \"%s\"", name, what,
                    kept.c_str());
    else
        engine_warn("Options: \"%s\" %s; the defaults are used and the old file could not be kept as \"%s\"", name,
                    what, CONFIG_KEPT_NAME);
}

namespace {

// The bytes the options file holds: the record with its reserved bytes cleared.
GameConfig config_to_write() {
    // Works on a copy, so the reserved bytes in memory keep their contents. Both save functions
    // use it, so the bytes compared are the bytes that would be written.
    GameConfig out = g_GameConfig;
    std::memset(out.m_Bytes + GAME_CONFIG_OFFSET_RESERVED8, 0, RESERVED8_BYTES);
    return out;
}

}  // namespace

int game_config_save() {
    const GameConfig out = config_to_write();

    // The file layer writes it atomically: a failed save keeps the old options file.
    const char* name = file_get_fixed_name(CONFIG_FIXED_FILE);
    FilerHandle* handle = filer_open_write(name, CONFIG_SEARCH_PATH, true);
    // A failed open skips the write, and a count short of 2618 is a failure.
    bool written = handle && filer_write(handle, sizeof(out.m_Bytes), out.m_Bytes) == int32_t(sizeof(out.m_Bytes));
    // filer_close stands first so that it runs even after a failed write; its own failure also
    // fails the save.
    written = filer_close(handle) && written;
    if (!written) {
        engine_warn("Options: \"%s\" could not be saved: %s", name, filer_write_error());
        return 0;
    }
    return 1;
}

int game_config_save_if_changed() {
    const GameConfig out = config_to_write();
    // One byte more than the block tells a longer file from one that holds just the block.
    uint8_t held[GAME_CONFIG_BYTES + 1];
    // Stays -1 when there is no file, which cannot match below, so a first start goes on to create
    // one.
    int32_t size = -1;
    if (FilerHandle* in = filer_open_read(file_get_fixed_name(CONFIG_FIXED_FILE), CONFIG_SEARCH_PATH, true)) {
        size = filer_read(in, uint32_t(sizeof held), held);
        filer_close(in);
    }
    // The size is compared first, since only that many bytes of the buffer are filled. A file of
    // 2,700 bytes reads as 2,619 and is rewritten.
    if (size == int32_t(GAME_CONFIG_BYTES) && std::memcmp(held, out.m_Bytes, GAME_CONFIG_BYTES) == 0)
        return 1;
    return game_config_save();
}

bool game_is_game_initialised() { return s_GameInitialised; }
bool game_has_invalid_park_data() { return s_InvalidParkData; }
void game_clear_invalid_park_data() { s_InvalidParkData = false; }
void game_set_invalid_park_data() { s_InvalidParkData = true; }

// ---- Options ------------------------------------------------------------------------------------

void game_set_sound_on(bool on) {
    // Only the master bit changes; the music, message and button bits keep their state and count
    // again when sound returns.
    set_bit(GAME_CONFIG_OFFSET_SOUND, GAME_SOUND_ON, on);
    game_config_save();
    game_audio_apply_options();
}

void game_set_music_on(bool on) { set_sound_bit_if_on(GAME_SOUND_MUSIC, on); }
void game_set_message_sound_on(bool on) { set_sound_bit_if_on(GAME_SOUND_MESSAGES, on); }
void game_set_button_sound_on(bool on) { set_sound_bit_if_on(GAME_SOUND_BUTTONS, on); }

bool game_get_music_option() { return get_bit(GAME_CONFIG_OFFSET_SOUND, GAME_SOUND_MUSIC); }
bool game_get_sound_option() { return get_bit(GAME_CONFIG_OFFSET_SOUND, GAME_SOUND_ON); }
bool game_get_message_sound_option() { return get_bit(GAME_CONFIG_OFFSET_SOUND, GAME_SOUND_MESSAGES); }
bool game_get_button_sound_option() { return get_bit(GAME_CONFIG_OFFSET_SOUND, GAME_SOUND_BUTTONS); }
// This and the next two also need the master bit. With a sound byte of 0x0D music is set but sound
// is off: game_get_music_option reads true, this reads false.
bool game_is_music_playing() { return game_get_music_option() && game_get_sound_option(); }
bool game_is_message_sound_on() { return game_get_message_sound_option() && game_get_sound_option(); }
bool game_are_button_sounds_on() { return game_get_button_sound_option() && game_get_sound_option(); }

void game_set_measurement_units(int units) {
    // Checked before the cast to a byte, which would let 256 pass for 0.
    if (units != 0 && units != 1)
        return;
    game_config_set_u8(GAME_CONFIG_OFFSET_UNITS, uint8_t(units));
    // The step depends on the units only while the height markers are off: going to metric then
    // changes 256 to 512. With the markers on it stays 0. The one save below covers both fields.
    if (!game_get_height_markers())
        game_config_set_u16(GAME_CONFIG_OFFSET_MARKER_STEP, marker_step_for_units());
    game_config_save();
}

int game_get_measurement_units() { return game_config_get_u8(GAME_CONFIG_OFFSET_UNITS); }

void game_set_temperature_units(int units) {
    if (units != 0 && units != 1)
        return;
    game_config_set_u8(GAME_CONFIG_OFFSET_TEMPERATURE, uint8_t(units));
    game_config_save();
}

int game_get_temperature_units() { return game_config_get_u8(GAME_CONFIG_OFFSET_TEMPERATURE); }

void game_set_currency(int currency) {
    // The same limit as in check_ranges; a higher value stored here would be replaced at the next
    // load.
    if (currency < 0 || currency > 9)
        return;
    game_config_set_u8(GAME_CONFIG_OFFSET_CURRENCY, uint8_t(currency));
    // Posted once the block holds the new currency, whether or not the save then works.
    post_window_update(27, 0);
    game_config_save();
}

int game_get_currency() { return game_config_get_u8(GAME_CONFIG_OFFSET_CURRENCY); }

void game_set_height_markers(int on) {
    if (on != 0 && on != 1)
        return;
    set_bit(GAME_CONFIG_OFFSET_OPTIONS, GAME_OPTION_HEIGHT_MARKERS, on == 1);
    // The bit and the step change together. Turning the markers off derives the step from the
    // units again, because the stored 0 does not tell which one applied before.
    game_config_set_u16(GAME_CONFIG_OFFSET_MARKER_STEP, on == 1 ? 0 : marker_step_for_units());
    game_config_save();
}

bool game_get_height_markers() { return get_bit(GAME_CONFIG_OFFSET_OPTIONS, GAME_OPTION_HEIGHT_MARKERS); }

// The stored bit means the opposite, smoothing off, hence the negation here and in the getter;
// guest income below works the same way.
void game_set_smoothing(bool on) { set_option_bit(GAME_OPTION_SMOOTHING_OFF, !on); }
bool game_get_smoothing() { return !get_bit(GAME_CONFIG_OFFSET_OPTIONS, GAME_OPTION_SMOOTHING_OFF); }
void game_set_export_plugins(bool on) { set_option_bit(GAME_OPTION_EXPORT_PLUGINS, on); }
bool option_get_export_plugins() { return get_bit(GAME_CONFIG_OFFSET_OPTIONS, GAME_OPTION_EXPORT_PLUGINS); }
// Calls set_bit directly: text learns of it at once, while the file gets it with the next save of
// another option, since a save writes the whole block.
void game_set_uppercase_banners(bool on) { set_bit(GAME_CONFIG_OFFSET_OPTIONS, GAME_OPTION_UPPERCASE, on); }
bool game_get_uppercase_banners() { return get_bit(GAME_CONFIG_OFFSET_OPTIONS, GAME_OPTION_UPPERCASE); }
void game_set_cloud_save(bool on) { set_option_bit(GAME_OPTION_CLOUD_SAVE, on); }
bool game_get_cloud_save() { return get_bit(GAME_CONFIG_OFFSET_OPTIONS, GAME_OPTION_CLOUD_SAVE); }
void game_set_guest_income(bool on) { set_option_bit(GAME_OPTION_GUEST_INCOME_HIDDEN, !on); }
bool game_get_guest_income() { return !get_bit(GAME_CONFIG_OFFSET_OPTIONS, GAME_OPTION_GUEST_INCOME_HIDDEN); }
void game_set_reverse_right_mouse(bool on) { set_option_bit(GAME_OPTION_REVERSE_RIGHT_MOUSE, on); }
bool game_get_reverse_right_mouse() { return get_bit(GAME_CONFIG_OFFSET_OPTIONS, GAME_OPTION_REVERSE_RIGHT_MOUSE); }

void game_set_gridlines(int mode) {
    if (mode < 0 || mode > 2)
        return;
    game_config_set_u8(GAME_CONFIG_OFFSET_GRIDLINES, uint8_t(mode));
    game_config_save();
}

int game_get_gridlines() { return game_config_get_u8(GAME_CONFIG_OFFSET_GRIDLINES); }

void game_set_construction_markers(int on) {
    if (on != 0 && on != 1)
        return;
    game_config_set_u8(GAME_CONFIG_OFFSET_CONSTRUCTION_MARKERS, uint8_t(on));
    game_config_save();
}

int game_get_construction_markers() { return game_config_get_u8(GAME_CONFIG_OFFSET_CONSTRUCTION_MARKERS); }

void game_set_loading_tips(bool on) {
    set_bit(GAME_CONFIG_OFFSET_LOADING, 0x01, on);
    game_config_save();
}

bool game_get_loading_tips() { return get_bit(GAME_CONFIG_OFFSET_LOADING, 0x01); }

void game_set_loading_facts(bool on) {
    // Tips and facts share this byte; set_bit leaves the other one alone.
    set_bit(GAME_CONFIG_OFFSET_LOADING, 0x02, on);
    game_config_save();
}

bool game_get_loading_facts() { return get_bit(GAME_CONFIG_OFFSET_LOADING, 0x02); }

void game_set_loading_tip_index(int index) {
    if (index < 0 || index > 255)
        return;
    game_config_set_u8(GAME_CONFIG_OFFSET_LOADING_TIP, uint8_t(index));
    game_config_save();
}

int game_get_loading_tip_index() { return game_config_get_u8(GAME_CONFIG_OFFSET_LOADING_TIP); }

void game_set_tutorial_hints(bool on) { set_bit(GAME_CONFIG_OFFSET_TUTORIAL, 0x01, on); }
bool game_get_tutorial_hints() { return get_bit(GAME_CONFIG_OFFSET_TUTORIAL, 0x01); }

// Marking a hint again changes nothing in the block but still writes the file. The range check
// keeps hint 256 out of byte 2106, the start of the scroll speed.
void game_mark_tutorial_hint_seen(int hint) {
    if (hint < 0 || hint >= int(HINT_BYTES * 8))
        return;
    // Hint 77 is byte 77 / 8 = 9 and bit 77 % 8 = 5, so 0x20 at offset 2083.
    set_bit(GAME_CONFIG_OFFSET_HINTS_SEEN + size_t(hint / 8), uint8_t(1u << (hint % 8)), true);
    game_config_save();
}

bool game_is_tutorial_hint_seen(int hint) {
    if (hint < 0 || hint >= int(HINT_BYTES * 8))
        return false;
    return get_bit(GAME_CONFIG_OFFSET_HINTS_SEEN + size_t(hint / 8), uint8_t(1u << (hint % 8)));
}

void game_reset_tutorial_hints_seen() {
    // Written past the setters; text follows none of these bits, so it need not be told.
    std::memset(g_GameConfig.m_Bytes + GAME_CONFIG_OFFSET_HINTS_SEEN, 0, HINT_BYTES);
    game_config_save();
}

void game_set_view_scroll_speed(uint32_t step) {
    game_config_set_u32(GAME_CONFIG_OFFSET_SCROLL_SPEED, step);
    game_config_save();
}

uint32_t game_get_view_scroll_speed() { return game_config_get_u32(GAME_CONFIG_OFFSET_SCROLL_SPEED); }

void game_set_tooltip_delay(uint32_t step) {
    game_config_set_u32(GAME_CONFIG_OFFSET_TOOLTIP_DELAY, step);
    game_config_save();
}

uint32_t game_get_tooltip_delay() { return game_config_get_u32(GAME_CONFIG_OFFSET_TOOLTIP_DELAY); }

void game_set_touch_screen_ui(bool on) {
    set_bit(GAME_CONFIG_OFFSET_TOUCH, 0x01, on);
    game_config_save();
}

bool game_get_touch_screen_ui() { return get_bit(GAME_CONFIG_OFFSET_TOUCH, 0x01); }

void game_set_view_option_flags(uint16_t flags) { game_config_set_u16(GAME_CONFIG_OFFSET_VIEW_FLAGS, flags); }
void game_clear_view_option_flags() { game_config_set_u16(GAME_CONFIG_OFFSET_VIEW_FLAGS, 0); }
uint16_t game_get_view_option_flags() { return game_config_get_u16(GAME_CONFIG_OFFSET_VIEW_FLAGS); }

uint16_t game_view_flags_from_options() {
    // Moves bits to their render positions: 0 stays, 3 to 5 go to 1 to 3, 7 to 9 to 4 to 6, 6 to
    // 11, and 1 and 2 to 12 and 13. Bits 10 to 15 are dropped. For example 0x004A (bits 1, 3 and
    // 6) gives 0x1000 + 0x0002 + 0x0800 = 0x1802.
    const uint32_t v = game_get_view_option_flags();
    uint32_t flags = v & 0x01;
    flags |= ((v >> 3) & 0x07) << 1;
    flags |= ((v >> 7) & 0x07) << 4;
    // Only mode 1 sets bit 7; modes 0 and 2 look the same in the result.
    if (game_get_gridlines() == 1)
        flags |= 0x80;
    flags |= ((v >> 6) & 0x01) << 11;
    flags |= ((v >> 1) & 0x03) << 12;
    return uint16_t(flags);
}

// The state lives in the park's flags, so neither the options block nor its file changes.
void game_set_real_names(bool on) { peep_set_real_names(on ? 1 : 0); }
bool game_get_real_names() { return (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_SHOW_REAL_NAMES) != 0; }
