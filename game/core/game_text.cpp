/*
 * Turns 16-bit string ids into readable text. An id is looked up in the language file's block or
 * in the user, fixed, object or guest-name strings, and its control codes are expanded with values
 * taken in order from an argument block; the result stays in the game's one-byte character set or
 * is converted to UTF-8 for display. All state is held in file-level statics with shared scratch
 * buffers, so a returned pointer lasts only until a later call reuses its buffer. The language is
 * chosen first and loaded once; after that both calls are ignored until the text is unloaded. A
 * generation counter lets holders of finished text notice that some sources have changed.
 */
#include "game/core/game_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/hud_bridge.h"
#include "game/core/le_fields.h"
#include "game/files/filer.h"
#include "text_ids.h"  // generated from resources/text/english.txt

// Indexed with the low 10 bits of an id, so all of the 1024 places can be reached and no index
// falls outside.
extern const char* const g_GuestFirstNames[1024];

// The argument block used whenever a caller passes none.
GameTextArgs g_CommonFormatArgs;

namespace {

const char NULL_STRING_TEXT[] = "Null String Pointer";
const char LANGUAGE_ERROR_TEXT[] = "LANGUAGE FILE ERROR";

// Depth at which a text inside a text is cut, which also stops a text that names itself.
constexpr int MAX_NESTING = 8;
// Source bytes one expansion may walk, nested texts included: texts of a damaged file
// that nest wide and deep would otherwise take forever while writing nothing.
constexpr int EXPANSION_STEP_BUDGET = 1 << 16;
constexpr size_t EXPANSION_BYTES = 512;
constexpr size_t DISPLAY_BYTES = 1024;
constexpr size_t HUD_TEXT_BYTES = 256;

constexpr uint32_t LANGUAGE_HEADER_BYTES = 8;
constexpr uint32_t LANGUAGE_ENTRY_BYTES = 8;
// The header and table have a fixed size because the number of texts is fixed: 8 + 3493 * 8 =
// 27952, where the text block begins.
constexpr uint32_t LANGUAGE_TABLE_END = LANGUAGE_HEADER_BYTES + LANGUAGE_TEXT_COUNT * LANGUAGE_ENTRY_BYTES;
static_assert(LANGUAGE_TABLE_END == 27952);
// No real language file comes near this; a larger size field is a damaged file.
constexpr uint32_t LANGUAGE_BLOCK_MAX = 16u << 20;

// ---- The character set ----------------------------------------------------------

constexpr int CHARSET_ENTRIES = int(sizeof(TEXT_CHARSET_TABLE) / sizeof(TEXT_CHARSET_TABLE[0]));

// Lookup tables built once from the character set, so that conversion and upper-casing are one
// index per byte.
struct CharsetTables {
    const char* m_Utf8[256];  // UTF-8 text of a game code, null when none
    uint8_t m_Upper[256];
    CharsetTables() {
        for (int i = 0; i < 256; ++i) {
            m_Utf8[i] = nullptr;
            m_Upper[i] = uint8_t(i);
        }
        // Several rows may share a code; the first one gives the text used for output, so the
        // order of the rows matters.
        for (const TextCharsetEntry& entry : TEXT_CHARSET_TABLE)
            if (!m_Utf8[entry.m_Code])
                m_Utf8[entry.m_Code] = entry.m_Utf8;
        for (int c = 97; c <= 122; ++c)
            m_Upper[c] = uint8_t(c - 32);
        // The accented letters lie 32 above their capitals, as the plain ones do: 233 becomes 201.
        // Code 247 is the division sign and keeps its value.
        for (int c = 224; c <= 252; ++c)
            if (c != 247)
                m_Upper[c] = uint8_t(c - 32);
    }
};
const CharsetTables s_Charset;

int inline_byte_count(uint8_t code) { return text_inline_byte_count(code); }

// Length of the UTF-8 sequence at `s`; never steps over a 0 (it is no continuation byte).
int utf8_sequence_length(const uint8_t* s) {
    // Stray continuation bytes and leads from 0xF8 up count as one byte. A sequence that breaks
    // off is measured up to the break: E2 82 00 gives 2, so the caller lands on the 0.
    const uint8_t lead = s[0];
    int length = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        length = 4;
    else if (lead >= 0xE0)
        length = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC0)
        length = 2;
    for (int i = 1; i < length; ++i)
        if ((s[i] & 0xC0) != 0x80)
            return i;
    return length;
}

// Index of the table entry whose UTF-8 text starts at `s`, or -1.
int charset_match(const uint8_t* s) {
    // The first matching row wins. The comparison cannot run past the input's terminator, because
    // a 0 there differs from the row's next byte.
    for (int i = 0; i < CHARSET_ENTRIES; ++i) {
        const uint8_t* u = reinterpret_cast<const uint8_t*>(TEXT_CHARSET_TABLE[i].m_Utf8);
        int k = 0;
        while (u[k] && s[k] == u[k])
            ++k;
        if (!u[k])
            return i;
    }
    return -1;
}

// ---- Languages ------------------------------------------------------------------

struct MonthSet {
    // Eight months, with index 0 for March, written in the game's character set and not in UTF-8.
    const char* m_Months[8];
    const char* m_YearWord;
};

// These values index MONTH_SETS, so both have to keep the same order.
enum {
    MONTHS_ENGLISH,
    MONTHS_FRENCH,
    MONTHS_GERMAN,
    MONTHS_SPANISH,
    MONTHS_ITALIAN,
    MONTHS_DUTCH,
    MONTHS_SWEDISH,
    MONTHS_PORTUGUESE
};

// The French year word is split into two literals because a hex escape takes every hex digit after
// it and would swallow the final e.
const MonthSet MONTH_SETS[] = {
    {{"March", "April", "May", "June", "July", "August", "September", "October"}, "Year"},
    {{"Mars", "Avril", "Mai", "Juin", "Juillet", "Ao\xFBt", "Septembre", "Octobre"},
     "Ann\xE9"
     "e"},
    {{"M\xE4rz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober"}, "Jahr"},
    {{"Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre", "Octubre"}, "A\xF1o"},
    {{"Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto", "Settembre", "Ottobre"}, "Anno"},
    {{"maart", "april", "mei", "juni", "juli", "augustus", "september", "oktober"}, "jaar"},
    {{"Mars", "April", "Maj", "Juni", "Juli", "Augusti", "September", "Oktober"}, "\xC5r"},
    {{"Mar\xE7o", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro", "Outubro"}, "Ano"},
};

// A row's position in LANGUAGES is the language index. A row without a file cannot be chosen,
// while one row pairs the English file with Portuguese month names.
struct LanguageInfo {
    const char* m_Name;
    const char* m_File;  // null: not available
    int m_Months;
    const char* m_SpeedImperial;
    const char* m_SpeedMetric;
};

const LanguageInfo LANGUAGES[LANGUAGE_COUNT] = {
    {"UKEnglish", "English.lng", MONTHS_ENGLISH, "mph", "km/h"},
    {"USEnglish", "American.lng", MONTHS_ENGLISH, "mph", "km/h"},
    {"French", "French.lng", MONTHS_FRENCH, "miles/h", "km/h"},
    {"German", "German.lng", MONTHS_GERMAN, "mph", "km/h"},
    {"Spanish", "Spanish.lng", MONTHS_SPANISH, "mph", "km/h"},
    {"Italian", "Italian.lng", MONTHS_ITALIAN, "mph", "km/h"},
    {"Dutch", "Dutch.lng", MONTHS_DUTCH, "mph", "kmu"},
    {"Swedish", "Swedish.lng", MONTHS_SWEDISH, "mph", "km/h"},
    {"Japanese", nullptr, MONTHS_ENGLISH, "mph", "km/h"},
    {"Korean", nullptr, MONTHS_ENGLISH, "mph", "km/h"},
    {"Chinese", nullptr, MONTHS_ENGLISH, "mph", "km/h"},
    {"Taiwanese", nullptr, MONTHS_ENGLISH, "mph", "km/h"},
    {"Polish", nullptr, MONTHS_ENGLISH, "mph", "km/h"},
    {"BrazilianPortuguese", "English.lng", MONTHS_PORTUGUESE, "mph", "km/h"},
    {"Swiss", nullptr, MONTHS_ENGLISH, "mph", "km/h"},
};

struct LanguageTextEntry {
    const char* m_Text;
    uint16_t m_Length;
};

// One set of buffers serves every caller. The entries point into m_Block or at a constant text, so
// whatever releases the block also has to rewrite the entries.
struct TextState {
    uint8_t m_Language = 0;
    bool m_Loaded = false;
    char m_DateText[32] = {};
    LanguageTextEntry m_Entries[LANGUAGE_TEXT_COUNT] = {};
    std::unique_ptr<char[]> m_Block;
    const char* m_BlockEnd = nullptr;  // one past the forced terminator
    const char* m_Fixed[FIXED_TEXT_COUNT] = {};
    const char* m_Objects[OBJECT_STRING_COUNT] = {};
    char m_NameBuffer[32] = {};
    char m_Expansion[EXPANSION_BYTES] = {};
    char m_Display[DISPLAY_BYTES] = {};
    char m_HudUtf8[HUD_TEXT_BYTES] = {};
    char m_HudGame[HUD_TEXT_BYTES] = {};
};
TextState s_Text;
GameTextOptions s_Options;
// Moves when a load begins or ends, an object string is set, the options change or all user
// strings are cleared. Giving or freeing a single user string does not move it.
uint32_t s_Generation = 0;

const LanguageInfo& current_language() { return LANGUAGES[s_Text.m_Language]; }
const MonthSet& current_months() { return MONTH_SETS[current_language().m_Months]; }

// Date text: code 136, code 134, ", ", the year word, " ", 137, 137, 126, 136.
void build_date_text() {
    // The text runs over two 16-bit arguments, year then month. The first code skips the year, the
    // month is read, two steps back return to the year, and the last code leaves both consumed.
    // Year 3 with month 2 reads "May, Year 3" in English.
    char* out = s_Text.m_DateText;
    size_t n = 0;
    const size_t cap = sizeof(s_Text.m_DateText) - 1;
    auto put = [&](char c) {
        // Characters past the buffer are dropped; one byte is held back for the terminator.
        if (n < cap)
            out[n++] = c;
    };
    put(char(TEXT_FORMAT_POP16));
    put(char(TEXT_FORMAT_MONTH));
    put(',');
    put(' ');
    for (const char* w = current_months().m_YearWord; *w; ++w)
        put(*w);
    put(' ');
    put(char(TEXT_FORMAT_PUSH16));
    put(char(TEXT_FORMAT_PUSH16));
    put(char(TEXT_FORMAT_COMMA16));
    put(char(TEXT_FORMAT_POP16));
    out[n] = 0;
}

struct DateTextInit {
    // Gives the default language a date text before set_game_language is ever called. It has to be
    // defined after s_Text, since statics in one source file are built in order.
    DateTextInit() { build_date_text(); }
};
const DateTextInit s_DateTextInit;

// ---- Argument cursor and output -------------------------------------------------

uint8_t arg_byte(const GameTextArgCursor& args, int offset) {
    // Reads outside the block give 0, so a text that asks for more arguments than it was given
    // prints zeros and touches no other memory.
    if (!args.m_Bytes || offset < 0 || offset >= args.m_Size)
        return 0;
    return args.m_Bytes[offset];
}

void arg_skip(GameTextArgCursor& args, int bytes) {
    // Kept near the block so runaway cursor moves cannot overflow.
    int next = args.m_Offset + bytes;
    if (next < -1024)
        next = -1024;
    if (next > args.m_Size + 1024)
        next = args.m_Size + 1024;
    args.m_Offset = next;
}

uint16_t arg_u16(GameTextArgCursor& args) {
    // Arguments are little-endian whatever the machine: bytes 34 12 give 0x1234. Reading by byte
    // also removes any need for alignment.
    const uint16_t value = uint16_t(arg_byte(args, args.m_Offset) | arg_byte(args, args.m_Offset + 1) << 8);
    arg_skip(args, 2);
    return value;
}

uint32_t arg_u32(GameTextArgCursor& args) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | arg_byte(args, args.m_Offset + i);
    arg_skip(args, 4);
    return value;
}

void put_char(GameTextOutput& out, char c) {
    if (out.m_Pos < out.m_End)
        *out.m_Pos++ = c;
}

// A control sequence is written whole or not at all; once one does not fit, the
// output ends there so it stays a clean prefix.
void put_sequence(GameTextOutput& out, const char* bytes, int count) {
    // Moving the end back to the current position stops all later output, including the outer
    // texts that are still being walked.
    if (out.m_End - out.m_Pos < count) {
        out.m_End = out.m_Pos;
        return;
    }
    std::memcpy(out.m_Pos, bytes, size_t(count));
    out.m_Pos += count;
}

void put_text(GameTextOutput& out, const char* text) {
    while (*text && out.m_Pos < out.m_End)
        *out.m_Pos++ = *text++;
}

void terminate(GameTextOutput& out) {
    // Writing at m_Pos is always in range, because game_text_output keeps one byte beyond m_End
    // for this 0.
    if (out.m_Pos)
        *out.m_Pos = 0;
}

// Decimal with a comma between groups of three when `grouped`.
void put_number(GameTextOutput& out, uint32_t value, bool grouped) {
    // Digits are produced from the last to the first and written in reverse. A comma follows when
    // the count of digits left is a multiple of three, so 1234567 becomes 1,234,567. The loop runs
    // at least once, so 0 prints as "0".
    char digits[16];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value);
    while (n > 0) {
        --n;
        put_char(out, digits[n]);
        if (grouped && n > 0 && n % 3 == 0)
            put_char(out, ',');
    }
}

// A comma before the last three digits only for four- or five-digit numbers.
void put_number_short_grouped(GameTextOutput& out, uint32_t value) {
    put_number(out, value, value >= 1000 && value <= 99999);
}

void put_hud_text(GameTextOutput& out) {
    // The HUD formatters write UTF-8, while the text being built uses one byte per character, so
    // their result is converted before it is appended.
    utf8_to_game_charset(s_Text.m_HudUtf8, s_Text.m_HudGame, sizeof(s_Text.m_HudGame));
    put_text(out, s_Text.m_HudGame);
}

// ---- Lookup ---------------------------------------------------------------------

struct TextRef {
    // m_End lies one past the closing 0. The expansion depends on that extra byte when it checks
    // whether a control code still has all its inline bytes.
    const char* m_Text;
    const char* m_End;  // end of the store the text lives in
};

TextRef plain_ref(const char* text) { return {text, text + std::strlen(text) + 1}; }

// Finds the raw text of an id by range and never returns null. It can also move the argument
// cursor: guest names and user strings skip the arguments reserved for them, so looking an id up
// twice with one cursor shifts every later value.
TextRef lookup(uint16_t id, GameTextArgCursor& args) {
    if (id < LANGUAGE_TEXT_COUNT) {
        const char* text = s_Text.m_Entries[id].m_Text;
        if (!text)
            return plain_ref(NULL_STRING_TEXT);
        // Texts in the block are bounded by the end of the block, not by strlen, because an inline
        // byte may be 0 in the middle of a text.
        if (s_Text.m_Block && text >= s_Text.m_Block.get() && text < s_Text.m_BlockEnd)
            return {text, s_Text.m_BlockEnd};
        return plain_ref(text);
    }
    if (id >= STRING_ID_GUEST_NAME_FIRST) {
        // A guest name uses no argument itself but has four bytes set aside; skipping them keeps
        // the outer text's next value in place.
        arg_skip(args, 4);
        const char* first = g_GuestFirstNames[id & 0x3FF];
        static const char LETTERS[] = "BCDFGHJKLMNPRSTW";
        // The bits above the low ten choose the initial from 16 letters: an id 3 * 1024 above the
        // first guest id gets F. The name is built in one shared buffer and lasts until the next
        // guest name.
        std::snprintf(s_Text.m_NameBuffer, sizeof(s_Text.m_NameBuffer), "%s %c.", first,
                      LETTERS[((id - STRING_ID_GUEST_NAME_FIRST) >> 10) % 16]);
        return plain_ref(s_Text.m_NameBuffer);
    }
    if (id >= STRING_ID_USER_FIRST && id <= STRING_ID_USER_LAST) {
        // Bits 10 and 11 of the id hold the number of argument bytes to skip: 0, 2, 4 or 6. Id
        // 0x8805 skips 4 bytes and reads slot 5.
        arg_skip(args, (id >> 9) & 6);
        char* slot = g_GameState.m_Park.m_UserStrings[id & 0x3FF];
        // A slot loaded from a file may lack its terminator.
        slot[USER_STRING_BYTES - 1] = 0;
        return {slot, slot + USER_STRING_BYTES};
    }
    if (id >= STRING_ID_FIXED_FIRST && id < STRING_ID_FIXED_FIRST + FIXED_TEXT_COUNT) {
        const char* text = s_Text.m_Fixed[id - STRING_ID_FIXED_FIRST];
        return plain_ref(text ? text : NULL_STRING_TEXT);
    }
    if (id >= STRING_ID_OBJECT_FIRST && id < STRING_ID_OBJECT_FIRST + OBJECT_STRING_COUNT) {
        const char* text = s_Text.m_Objects[id - STRING_ID_OBJECT_FIRST];
        return plain_ref(text ? text : NULL_STRING_TEXT);
    }
    return plain_ref(NULL_STRING_TEXT);
}

// Has to follow the same id ranges as lookup, but without moving any arguments. An empty user slot
// counts as no text, whereas lookup would return the empty string.
bool has_text(uint16_t id) {
    if (id < LANGUAGE_TEXT_COUNT)
        return s_Text.m_Entries[id].m_Text != nullptr;
    if (id >= STRING_ID_GUEST_NAME_FIRST)
        return true;
    if (id >= STRING_ID_USER_FIRST && id <= STRING_ID_USER_LAST)
        return g_GameState.m_Park.m_UserStrings[id & 0x3FF][0] != 0;
    if (id >= STRING_ID_FIXED_FIRST && id < STRING_ID_FIXED_FIRST + FIXED_TEXT_COUNT)
        return s_Text.m_Fixed[id - STRING_ID_FIXED_FIRST] != nullptr;
    if (id >= STRING_ID_OBJECT_FIRST && id < STRING_ID_OBJECT_FIRST + OBJECT_STRING_COUNT)
        return s_Text.m_Objects[id - STRING_ID_OBJECT_FIRST] != nullptr;
    return false;
}

// ---- Expansion ------------------------------------------------------------------

struct ExpandLimits {
    // One instance is shared by all nesting levels of a single call, so the step budget covers the
    // whole expansion and each warning is logged at most once.
    int m_Steps = EXPANSION_STEP_BUDGET;
    bool m_DepthReported = false;
    bool m_StepsReported = false;
};

void expand(const char*& source, const char* end, GameTextOutput& out, GameTextArgCursor& args, int depth,
            ExpandLimits& limits);

void expand_id(uint16_t id, GameTextOutput& out, GameTextArgCursor& args, int depth, ExpandLimits& limits) {
    if (depth >= MAX_NESTING) {
        if (!limits.m_DepthReported)
            engine_log("Text nesting deeper than %d levels at string %u: cut", MAX_NESTING, unsigned(id));
        limits.m_DepthReported = true;
        return;
    }
    // The reference is a local copy, so moving its text pointer forward leaves the stored entry
    // alone.
    TextRef ref = lookup(id, args);
    expand(ref.m_Text, ref.m_End, out, args, depth + 1, limits);
}

// Carries out one format code. Most codes take their value at the cursor and move it on, so the
// codes in a text have to match the order and width of the arguments supplied.
void format_code(uint8_t code, GameTextOutput& out, GameTextArgCursor& args, int depth, ExpandLimits& limits) {
    switch (code) {
    case TEXT_FORMAT_COMMA32: put_number(out, arg_u32(args), true); break;
    case TEXT_FORMAT_INT32: put_number(out, arg_u32(args), false); break;
    case TEXT_FORMAT_COMMA2DP32: {
        const uint32_t value = arg_u32(args);
        // Below 100 the whole part is left out: 12345 gives "123.45" and 5 gives ".05".
        if (value >= 100)
            put_number(out, value / 100, true);
        put_char(out, '.');
        put_char(out, char('0' + value % 100 / 10));
        put_char(out, char('0' + value % 10));
        break;
    }
    case TEXT_FORMAT_COMMA16: put_number_short_grouped(out, arg_u16(args)); break;
    case TEXT_FORMAT_UINT16: put_number(out, arg_u16(args), false); break;
    case TEXT_FORMAT_CURRENCY2DP:
        // The argument is read as unsigned and cast, so that negative amounts reach the formatter
        // as such.
        hud_bridge_format_money(hud_bridge_get(), int32_t(arg_u32(args)), s_Text.m_HudUtf8, sizeof(s_Text.m_HudUtf8));
        put_hud_text(out);
        break;
    case TEXT_FORMAT_CURRENCY:
        hud_bridge_format_money_whole(hud_bridge_get(), int32_t(arg_u32(args)), s_Text.m_HudUtf8,
                                      sizeof(s_Text.m_HudUtf8));
        put_hud_text(out);
        break;
    // The nested text shares the cursor, so its codes use up the next arguments of the outer text.
    case TEXT_FORMAT_STRINGID: expand_id(arg_u16(args), out, args, depth, limits); break;
    case TEXT_FORMAT_STRING: engine_log("TEXCODETODO TEXTCODE TC_STRINGI"); break;
    case TEXT_FORMAT_STRINGADDRESS: engine_log("TEXCODETODO TEXTCODE TC_STRINGADDRESS"); break;
    case TEXT_FORMAT_MONTHYEAR: {
        const uint16_t months = arg_u16(args);
        // Splits the month count into year and month, eight months to a year: 18 gives year 3 and
        // month 2, which is May.
        uint8_t scratch[4];
        write_le16(scratch, uint16_t(months / 8 + 1));
        write_le16(scratch + 2, uint16_t(months % 8));
        if (depth >= MAX_NESTING)
            break;
        // The date text moves back and forth over its arguments, so it gets a cursor of its own
        // and leaves the outer one just past the month count.
        GameTextArgCursor date_args{scratch, 4, 0};
        const char* date = s_Text.m_DateText;
        expand(date, date + std::strlen(date) + 1, out, date_args, depth + 1, limits);
        break;
    }
    // The mask keeps any argument inside the eight names.
    case TEXT_FORMAT_MONTH: put_text(out, current_months().m_Months[(arg_u16(args) & 0xFF) & 7]); break;
    case TEXT_FORMAT_VELOCITY: {
        uint32_t speed = arg_u16(args);
        const bool metric = s_Options.m_MetricSpeeds;
        if (metric)
            speed = speed * 1648 / 1024;
        put_number_short_grouped(out, speed);
        put_text(out, metric ? current_language().m_SpeedMetric : current_language().m_SpeedImperial);
        break;
    }
    case TEXT_FORMAT_POP16: arg_skip(args, 2); break;
    // Steps back so that the next code can read the same value again.
    case TEXT_FORMAT_PUSH16: arg_skip(args, -2); break;
    case TEXT_FORMAT_DURATION: engine_log("TEXCODETODO TEXTCODE TC_TIMESECS"); break;
    case TEXT_FORMAT_REALTIME: engine_log("TEXCODETODO TEXTCODE TC_TIMEMINS"); break;
    case TEXT_FORMAT_LENGTH:
        hud_bridge_format_length(hud_bridge_get(), arg_u16(args), s_Text.m_HudUtf8, sizeof(s_Text.m_HudUtf8));
        put_hud_text(out);
        break;
    case TEXT_FORMAT_SKIP32: arg_skip(args, 4); break;
    default: break;
    }
}

// Walks the source up to its 0 or `end` (the end of its store, or of the length a
// caller gave). Inline bytes may be 0 (image ids), so only `end` can cut a sequence
// short; a cut sequence is dropped.
// Once the output is full nothing more can show, so the walk stops there.
void expand(const char*& source, const char* end, GameTextOutput& out, GameTextArgCursor& args, int depth,
            ExpandLimits& limits) {
    // `source` is the caller's own pointer and is left where the walk stopped.
    while (source < end && out.m_Pos < out.m_End) {
        const uint8_t c = uint8_t(*source);
        if (c == 0)
            break;
        // Each character or control code costs one step at whatever depth it lies.
        if (--limits.m_Steps < 0) {
            if (!limits.m_StepsReported)
                engine_log("Text expansion too long: cut");
            limits.m_StepsReported = true;
            break;
        }
        ++source;
        // Byte ranges: below 32 is a control code copied with its inline bytes, 32 to 122 is plain
        // text, 123 to 141 is replaced by a formatted value. Above that a fixed selection is
        // copied, 180 becomes a quote and the remaining codes vanish.
        if (c < 32) {
            const int extra = inline_byte_count(c);
            // The last byte before `end` is never an inline byte: in a store it is the
            // store's closing 0.
            if (end - source < extra + 1) {
                // Leaves the pointer on the store's last byte, so it never ends up beyond the
                // text.
                source = end - 1;
                break;
            }
            // Room for a code and four inline bytes; a control code with more would need a larger
            // array.
            char sequence[5];
            sequence[0] = char(c);
            std::memcpy(sequence + 1, source, size_t(extra));
            source += extra;
            put_sequence(out, sequence, extra + 1);
        } else if (c <= 122) {
            put_char(out, char(c));
        } else if (c <= 141) {
            format_code(c, out, args, depth, limits);
        } else if (c <= 155 || c == 159 || c >= 191) {
            put_char(out, char(c));
        } else if (c <= 158) {
            // dropped
        } else if (c == 180) {
            put_char(out, '"');
        } else if (c == 161 || c == 162 || c == 166 || c == 167 || c == 168 || c == 169 || c == 174 || c == 179) {
            put_char(out, char(c));
        }
    }
    // Nested calls terminate too. That does no harm, because the outer text goes on at the same
    // position and overwrites the 0.
    terminate(out);
}

// Steps over text of a known length, calling `visit` for each character that is not
// an inline byte of a control code.
template <typename Visit>
void walk_expanded(const char* text, size_t length, Visit visit) {
    // Goes by length and not by a closing 0, since inline bytes of value 0 may lie inside the
    // text.
    size_t i = 0;
    while (i < length) {
        const uint8_t c = uint8_t(text[i]);
        visit(i, c);
        i += 1 + size_t(inline_byte_count(c));
    }
}

// Display text of `length` bytes of expanded game text into `out`.
void to_display(const char* text, size_t length, char* out, size_t capacity) {
    // Control codes and their inline bytes are left out, known characters become UTF-8, and a code
    // that should show but has no UTF-8 text becomes "?".
    if (!out || capacity == 0)
        return;
    size_t n = 0;
    const size_t limit = capacity - 1;
    size_t i = 0;
    while (i < length) {
        const uint8_t c = uint8_t(text[i]);
        i += 1 + size_t(inline_byte_count(c));
        if (c >= 32 && c <= 122) {
            if (n >= limit)
                break;
            out[n++] = char(c);
            continue;
        }
        const char* utf8 = nullptr;
        if (c == 180)
            utf8 = "\"";
        else if (c < 128 || (c >= 142 && c <= 156) || c == 160 || c == 164 || c == 165 || (c >= 170 && c <= 173) ||
                 (c >= 175 && c <= 178) || (c >= 182 && c <= 190))
            continue;  // dropped
        else
            utf8 = s_Charset.m_Utf8[c] ? s_Charset.m_Utf8[c] : "?";
        const size_t size = std::strlen(utf8);
        // A character that does not fit whole ends the text, so the output never stops inside a
        // UTF-8 sequence.
        if (n + size > limit)
            break;
        std::memcpy(out + n, utf8, size);
        n += size;
    }
    out[n] = 0;
}

void fill_error_texts() {
    for (LanguageTextEntry& entry : s_Text.m_Entries) {
        entry.m_Text = LANGUAGE_ERROR_TEXT;
        // The length of the error text without its terminator.
        entry.m_Length = 19;
    }
}

// Empty after a load without errors; otherwise the last reason, cut to this size if longer.
char s_LanguageError[192];

// Logs why the language file is refused and keeps it for game_language_error.
void language_fail(const char* format, ...) PW_PRINTF(1, 2);
void language_fail(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(s_LanguageError, sizeof(s_LanguageError), format, args);
    va_end(args);
    engine_log("Language file %s", s_LanguageError);
}

// Reads a language file through `read` (exactly `n` bytes or false); `available` is
// the number of bytes the file holds.
template <typename Read>
bool read_language(Read read, size_t available, const char* name) {
    // Checks the whole file before it changes any text: header, sizes, table, block, then every
    // offset. A refusal at any step leaves the entries untouched, and the caller fills in the
    // error texts.
    uint8_t header[LANGUAGE_HEADER_BYTES];
    if (!read(header, sizeof(header))) {
        language_fail("%s: header cut short", name);
        return false;
    }
    const uint32_t total = read_le32(header);
    const uint16_t count = read_le16(header + 4);
    if (count != LANGUAGE_TEXT_COUNT) {
        language_fail("%s: %u texts, not %d", name, unsigned(count), LANGUAGE_TEXT_COUNT);
        return false;
    }
    // The size field counts header and table as well: 30000 leaves a block of 2048 bytes. Testing
    // the lower bound first keeps the subtraction from wrapping round.
    if (total <= LANGUAGE_TABLE_END || total > available || total - LANGUAGE_TABLE_END > LANGUAGE_BLOCK_MAX) {
        language_fail("%s: size field %u does not fit the file of %zu bytes", name, unsigned(total), available);
        return false;
    }
    // Static because nearly 28 KB is a lot for the stack. The count was checked above, so the
    // fixed size fits.
    static uint8_t table[LANGUAGE_TEXT_COUNT * LANGUAGE_ENTRY_BYTES];
    if (!read(table, sizeof(table))) {
        language_fail("%s: text table cut short", name);
        return false;
    }
    const uint32_t block_size = total - LANGUAGE_TABLE_END;
    std::unique_ptr<char[]> block(new (std::nothrow) char[size_t(block_size) + 1]);
    if (!block) {
        language_fail("%s: no memory for %u bytes of text", name, unsigned(block_size));
        return false;
    }
    if (!read(block.get(), block_size)) {
        language_fail("%s: text block cut short", name);
        return false;
    }
    block[block_size] = 0;  // the last text may lack its terminator
    for (int i = 0; i < LANGUAGE_TEXT_COUNT; ++i) {
        // Offsets count from the start of the text block. All are tested in this first pass, so
        // the second pass cannot stop halfway with some entries already replaced.
        const int32_t offset = int32_t(read_le32(table + i * LANGUAGE_ENTRY_BYTES));
        if (offset < 0 || uint32_t(offset) >= block_size) {
            language_fail("%s: text %d starts outside the text block", name, i);
            return false;
        }
    }
    for (int i = 0; i < LANGUAGE_TEXT_COUNT; ++i) {
        const uint8_t* e = table + i * LANGUAGE_ENTRY_BYTES;
        s_Text.m_Entries[i].m_Text = block.get() + read_le32(e);
        s_Text.m_Entries[i].m_Length = read_le16(e + 4);
    }
    // The end covers the added terminator. Handing the block over afterwards moves ownership only,
    // not the memory, so the entry pointers set above stay valid.
    s_Text.m_BlockEnd = block.get() + block_size + 1;
    s_Text.m_Block = std::move(block);
    return true;
}

// Drops the object strings along with the old language, so they have to be registered again after
// a load. The old block is freed while the entries still point into it; every caller has to
// rewrite the entries before any text is looked up.
void language_load_begin() {
    s_LanguageError[0] = '\0';
    ++s_Generation;
    for (const char*& text : s_Text.m_Fixed)
        text = nullptr;
    for (const char*& text : s_Text.m_Objects)
        text = nullptr;
    s_Text.m_Block.reset();
    s_Text.m_BlockEnd = nullptr;
}

void language_load_end(bool ok) {
    if (!ok) {
        engine_log("Failed to load language text file correctly - clearing text!");
        fill_error_texts();
    }
    // Set after a failure too: the error texts then count as the loaded language, and another
    // attempt needs game_text_unload_language first.
    s_Text.m_Loaded = true;
    ++s_Generation;
}

}  // namespace

// ---- Arguments ------------------------------------------------------------------

void game_text_args_clear(GameTextArgs& args) { std::memset(&args, 0, sizeof(args)); }

// The value has to lie wholly inside the 80 bytes, so 78 is the last offset accepted here; others
// are ignored.
void game_text_args_set_u16(GameTextArgs& args, int offset, uint16_t value) {
    if (offset < 0 || offset + 2 > 80)
        return;
    write_le16(args.m_Bytes + offset, value);
}

void game_text_args_set_u32(GameTextArgs& args, int offset, uint32_t value) {
    if (offset < 0 || offset + 4 > 80)
        return;
    write_le32(args.m_Bytes + offset, value);
}

GameTextOutput game_text_output(char* buffer, size_t capacity) {
    if (!buffer || capacity == 0)
        return {nullptr, nullptr};
    // The end stops one byte short of the buffer to leave room for the 0. A capacity of 1
    // therefore gives an empty string.
    return {buffer, buffer + capacity - 1};
}

GameTextArgCursor game_text_arg_cursor(const GameTextArgs* args) {
    // The cursor points at the caller's block and copies nothing, so the block has to outlive it.
    return {(args ? args : &g_CommonFormatArgs)->m_Bytes, int(sizeof(GameTextArgs)), 0};
}

// ---- Lookup and expansion -------------------------------------------------------

const char* string_id_lookup(uint16_t id, GameTextArgCursor& args) { return lookup(id, args).m_Text; }

bool string_id_has_text(uint16_t id) { return has_text(id); }

void format_string_codes(const char*& source, GameTextOutput& out, GameTextArgCursor& args) {
    if (!source) {
        terminate(out);
        return;
    }
    // The text ends at the first 0 that is no inline byte.
    const char* end = source;
    // Steps over the inline bytes of each code, so a 0 among them does not end the text. The text
    // therefore has to contain every inline byte its codes call for.
    while (*end)
        end += 1 + inline_byte_count(uint8_t(*end));
    ExpandLimits limits;
    expand(source, end + 1, out, args, 0, limits);
}

void format_string_codes(const char*& source, size_t length, GameTextOutput& out, GameTextArgCursor& args) {
    if (!source || length == 0) {
        terminate(out);
        return;
    }
    ExpandLimits limits;
    // The length should include the closing 0: a control sequence that reaches the very last byte
    // is treated as cut short and dropped.
    expand(source, source + length, out, args, 0, limits);
}

void format_string_into(uint16_t id, GameTextOutput& out, GameTextArgCursor& args) {
    ExpandLimits limits;
    expand_id(id, out, args, 0, limits);
    terminate(out);
}

void format_string(uint16_t id, char* out, size_t capacity, const GameTextArgs* args) {
    GameTextOutput output = game_text_output(out, capacity);
    GameTextArgCursor cursor = game_text_arg_cursor(args);
    format_string_into(id, output, cursor);
}

void format_string_upper(uint16_t id, char* out, size_t capacity, const GameTextArgs* args) {
    GameTextOutput output = game_text_output(out, capacity);
    GameTextArgCursor cursor = game_text_arg_cursor(args);
    format_string_into(id, output, cursor);
    // Without a buffer there is no position, and the length below could not be worked out.
    if (!output.m_Pos)
        return;
    // Inline bytes are values (image ids, pen moves), not letters.
    walk_expanded(out, size_t(output.m_Pos - out), [&](size_t i, uint8_t c) { out[i] = char(s_Charset.m_Upper[c]); });
}

void format_string_ui(uint16_t id, char* out, size_t capacity, const GameTextArgs* args) {
    if (s_Options.m_UpperCase)
        format_string_upper(id, out, capacity, args);
    else
        format_string(id, out, capacity, args);
}

// ---- Display forms --------------------------------------------------------------

const char* game_string_to_display(uint16_t id) {
    // Expands with the common arguments into one static buffer and converts into another. The
    // returned text is overwritten by the next call, so a caller that keeps it has to copy it.
    GameTextOutput output = game_text_output(s_Text.m_Expansion, sizeof(s_Text.m_Expansion));
    GameTextArgCursor cursor = game_text_arg_cursor(nullptr);
    format_string_into(id, output, cursor);
    to_display(s_Text.m_Expansion, size_t(output.m_Pos - s_Text.m_Expansion), s_Text.m_Display,
               sizeof(s_Text.m_Display));
    return s_Text.m_Display;
}

// Copies UTF-8 text into at most length - 1 bytes, never ending inside a character.
static void copy_utf8_bounded(char* buffer, size_t length, const char* text) {
    if (!buffer || length == 0)
        return;
    size_t n = 0;
    while (text[n]) {
        if (uint8_t(text[n]) < 0x80) {
            if (n + 1 > length - 1)
                break;
            ++n;
            continue;
        }
        // A sequence is taken whole or not at all: a buffer of 4 bytes holds "a" and a two-byte
        // letter plus the 0, and any third character is left off.
        const int size = utf8_sequence_length(reinterpret_cast<const uint8_t*>(text + n));
        if (n + size_t(size) > length - 1)
            break;
        n += size_t(size);
    }
    std::memcpy(buffer, text, n);
    buffer[n] = 0;
}

void get_string(uint16_t id, char* buffer, size_t length) {
    if (!buffer || length == 0)
        return;
    const char* text = game_string_to_display(id);
    // Leading spaces are taken off after expansion, so spaces that came from a nested text go as
    // well.
    while (*text == ' ')
        ++text;
    copy_utf8_bounded(buffer, length, text);
}

void format_two_strings(uint16_t first, uint16_t second, char* buffer, size_t length) {
    if (!buffer || length == 0)
        return;
    buffer[0] = 0;
    if (first != STRING_ID_NONE)
        get_string(first, buffer, length);
    if (second == STRING_ID_NONE)
        return;
    const size_t used = std::strlen(buffer);
    // The second text needs at least a newline, one character and the terminator. With 30 bytes
    // used out of 32 it is left out altogether.
    if (length - used < 3)
        return;
    buffer[used] = '\n';
    get_string(second, buffer + used + 1, length - used - 1);
}

void game_charset_to_utf8(const char* text, char* buffer, size_t length) {
    if (!buffer || length == 0)
        return;
    size_t n = 0;
    buffer[0] = 0;
    if (!text)
        return;
    const uint8_t* s = reinterpret_cast<const uint8_t*>(text);
    // Differs from the display form in two ways: the newline code is kept as a real line break,
    // and a code without UTF-8 text disappears instead of showing as "?".
    while (*s) {
        const uint8_t c = *s;
        const char* utf8 = nullptr;
        char one[2] = {0, 0};
        const int extra = inline_byte_count(c);
        if (c >= 32 && c <= 122) {
            one[0] = char(c);
            utf8 = one;
        } else if (c == 180) {
            utf8 = "\"";
        } else if (c == TEXT_NEWLINE) {
            utf8 = "\n";
        } else if (c >= 128) {
            utf8 = s_Charset.m_Utf8[c];
        }
        if (utf8) {
            const size_t size = std::strlen(utf8);
            if (n + size > length - 1)
                break;
            std::memcpy(buffer + n, utf8, size);
            n += size;
        }
        ++s;
        // Inline bytes of control codes are values, not characters; a 0 among them ends the text.
        int k = 0;
        while (k < extra && *s) {
            ++s;
            ++k;
        }
        if (k < extra)
            break;
    }
    buffer[n] = 0;
}

namespace {
// Shared by both UTF-8 conversions; `player` keeps only the printable characters.
void utf8_convert(const char* text, char* buffer, size_t length, bool player) {
    // Writes one byte per character recognised. Characters found in the table are kept for both
    // callers; the player form additionally drops ASCII outside 32 to 122, since those bytes would
    // act as control or format codes when the text is expanded.
    if (!buffer || length == 0)
        return;
    buffer[0] = 0;
    if (!text)
        return;
    size_t n = 0;
    int dropped = 0;
    const uint8_t* s = reinterpret_cast<const uint8_t*>(text);
    while (*s && n < length - 1) {
        if (*s < 128) {
            if (!player || (*s >= 32 && *s <= 122))
                buffer[n++] = char(*s);
            else
                ++dropped;
            ++s;
            continue;
        }
        const int match = charset_match(s);
        if (match >= 0) {
            buffer[n++] = char(TEXT_CHARSET_TABLE[match].m_Code);
            s += std::strlen(TEXT_CHARSET_TABLE[match].m_Utf8);
            continue;
        }
        if (player)
            ++dropped;
        else
            engine_log("Bad UTF8 character in string %s (%02x %02x)", text, unsigned(s[0]), unsigned(s[1]));
        // Skips the whole unknown sequence, so one strange character counts once and its remaining
        // bytes are not tried on their own.
        s += utf8_sequence_length(s);
    }
    buffer[n] = 0;
    if (dropped)
        engine_log("Typed text: %d characters the game cannot show were left out", dropped);
}
}  // namespace

void utf8_to_game_charset(const char* text, char* buffer, size_t length) { utf8_convert(text, buffer, length, false); }

void player_text_to_game_charset(const char* text, char* buffer, size_t length) {
    utf8_convert(text, buffer, length, true);
}

// ---- User strings ---------------------------------------------------------------

uint16_t user_string_find_slot(const char* text, uint8_t flags) {
    if (!text)
        text = "";
    // The scan goes on after an empty slot is found, because a later slot may hold the same name.
    // The last empty slot is the one used.
    int candidate = -1;
    for (int slot = 0; slot < USER_STRING_COUNT; ++slot) {
        const char* stored = g_GameState.m_Park.m_UserStrings[slot];
        if (stored[0] == 0) {
            candidate = slot;
            continue;
        }
        if (flags & USER_STRING_ALLOW_DUPLICATE)
            continue;
        int i = 0;
        while (i < USER_STRING_BYTES && stored[i] == text[i] && stored[i] != 0)
            ++i;
        // The comparison has stopped at a difference or at the stored text's end, so equal bytes
        // here mean that both texts ended together. "Ride" and "Ride 1" differ at the fifth byte
        // and count as two names.
        if (i == USER_STRING_BYTES || stored[i] == text[i]) {
            g_GameCommandErrorReason = TEXT_NAME_IN_USE;
            return STRING_ID_NONE;
        }
    }
    if (candidate < 0) {
        g_GameCommandErrorReason = TEXT_TOO_MANY_NAMES;
        return STRING_ID_NONE;
    }
    char* slot = g_GameState.m_Park.m_UserStrings[candidate];
    // The whole slot is cleared first, so nothing of an older, longer name remains behind the new
    // one and the copy ends in a 0.
    std::memset(slot, 0, USER_STRING_BYTES);
    size_t n = 0;
    while (n < USER_STRING_BYTES - 1 && text[n]) {
        slot[n] = text[n];
        ++n;
    }
    // Only the argument-byte bits enter the id, so every id stays in 0x8000 to 0x8FFF.
    return uint16_t(STRING_ID_USER_FIRST + candidate + 512 * (flags & 6));
}

void user_string_free(uint16_t id) {
    // Ids of other kinds are ignored, so a caller may pass whatever name id an object holds.
    if (id < STRING_ID_USER_FIRST || id > STRING_ID_USER_LAST)
        return;
    std::memset(g_GameState.m_Park.m_UserStrings[id & 0x3FF], 0, USER_STRING_BYTES);
}

void user_strings_clear_all() {
    std::memset(g_GameState.m_Park.m_UserStrings, 0, sizeof(g_GameState.m_Park.m_UserStrings));
    ++s_Generation;
}

// ---- Object strings -------------------------------------------------------------

void game_text_set_object_string(uint16_t id, const char* text) {
    if (id < STRING_ID_OBJECT_FIRST || id >= STRING_ID_OBJECT_FIRST + OBJECT_STRING_COUNT)
        return;
    // Keeps the pointer and makes no copy: the text has to stay alive until it is replaced or
    // cleared, or a language load drops it.
    s_Text.m_Objects[id - STRING_ID_OBJECT_FIRST] = text;
    ++s_Generation;
}

void game_text_clear_object_string(uint16_t id) { game_text_set_object_string(id, nullptr); }

void game_text_set_options(const GameTextOptions& options) {
    // Setting the same options again does not move the counter, so nobody rebuilds text that has
    // not changed.
    if (options.m_MetricSpeeds != s_Options.m_MetricSpeeds || options.m_UpperCase != s_Options.m_UpperCase)
        ++s_Generation;
    s_Options = options;
}

uint32_t game_text_generation() { return s_Generation; }

// ---- Language -------------------------------------------------------------------

void set_game_language(int index) {
    // Has no effect once a language is loaded, so the choice has to come before
    // load_language_file.
    if (s_Text.m_Loaded)
        return;
    engine_log("Setting language");
    int chosen = index;
    if (index < 0 || index >= LANGUAGE_COUNT) {
        engine_log("basaltgame language request %d invalid", index);
        // An index out of range and a language without a file both fall back to row 0, which has a
        // file.
        chosen = 0;
    } else if (!LANGUAGES[index].m_File) {
        engine_log("basaltgame language requested (%d - %s) not available - using English", index,
                   LANGUAGES[index].m_Name);
        chosen = 0;
    }
    s_Text.m_Language = uint8_t(chosen);
    // The year word belongs to the language, so the date text is built again.
    build_date_text();
    engine_log("Setting basaltgame language to %d(%s)", chosen, LANGUAGES[chosen].m_Name);
}

int game_language_index() { return s_Text.m_Language; }

bool game_language_loaded() { return s_Text.m_Loaded; }

const char* game_language_error() { return s_LanguageError; }

void load_language_file() {
    if (s_Text.m_Loaded)
        return;
    language_load_begin();
    const char* name = current_language().m_File;
    FilerHandle* handle = filer_open_read(name, 0, true);
    bool ok = false;
    if (handle) {
        const int32_t size = filer_size(handle);
        // A negative size counts as an empty file, which the size check then refuses.
        const size_t available = size > 0 ? size_t(size) : 0;
        ok = read_language(
            [&](void* buffer, size_t n) {
                // The filer takes 32-bit counts, so a larger request is refused before it could be
                // narrowed; a short read counts as failure.
                return n <= INT32_MAX && filer_read(handle, uint32_t(n), buffer) == int32_t(n);
            },
            available, name);
        filer_close(handle);
    } else {
        language_fail("%s cannot be opened", name);
    }
    language_load_end(ok);
}

bool load_language_file_bytes(const void* bytes, size_t size) {
    // False here means only that a language is already loaded; the given bytes were not looked at.
    if (s_Text.m_Loaded)
        return false;
    language_load_begin();
    const uint8_t* data = static_cast<const uint8_t*>(bytes);
    size_t position = 0;
    auto read = [&](void* buffer, size_t n) {
        // The position never passes the size, so the subtraction cannot wrap and the test still
        // holds for a very large request.
        if (!data || size - position < n)
            return false;
        std::memcpy(buffer, data + position, n);
        position += n;
        return true;
    };
    const bool ok = read_language(read, data ? size : 0, "(memory)");
    language_load_end(ok);
    return ok;
}

// After this, ids in the language range read as the null-string text, and a language can be chosen
// and loaded anew.
void game_text_unload_language() {
    language_load_begin();
    for (LanguageTextEntry& entry : s_Text.m_Entries)
        entry = {};
    s_Text.m_Loaded = false;
}

// ---- Utilities ------------------------------------------------------------------

int text_first_colour(const char* text) {
    // Returns the index of the first colour code, or 1 when there is none, the text is null or a
    // control code is cut short. Inline bytes are stepped over, because their values could look
    // like colour codes.
    if (!text)
        return 1;
    const uint8_t* s = reinterpret_cast<const uint8_t*>(text);
    while (*s) {
        const uint8_t c = *s++;
        if (c >= TEXT_COLOUR_FIRST && c <= TEXT_COLOUR_LAST)
            return c - TEXT_COLOUR_FIRST;
        for (int k = inline_byte_count(c); k > 0; --k) {
            if (!*s)
                return 1;
            ++s;
        }
    }
    return 1;
}

void string_copy_bounded(char* destination, const char* source, size_t length) {
    if (!destination || length == 0)
        return;
    size_t n = 0;
    // Cuts at a byte, not at a character, so it suits the game's one-byte text; a null source
    // gives an empty string.
    if (source)
        while (n < length - 1 && source[n]) {
            destination[n] = source[n];
            ++n;
        }
    destination[n] = 0;
}

size_t text_length_plain(const char* text) { return text ? std::strlen(text) : 0; }

namespace {
// Folds plain a to z only; accented letters keep their value in comparisons, unlike in the
// upper-case table.
int fold(int c, bool fold_case) { return fold_case && c >= 'a' && c <= 'z' ? c - 32 : c; }

// Signed 8-bit comparison of one character each.
int compare_char(char a, char b, bool fold_case) {
    // Characters from 128 up are negative here and sort before all plain ones: 0xE9 is -23 and
    // comes before A at 65.
    const int x = fold(int(int8_t(a)), fold_case);
    const int y = fold(int(int8_t(b)), fold_case);
    return x < y ? -1 : (x > y ? 1 : 0);
}

int compare_texts(const char* a, const char* b, bool fold_case) {
    if (!a)
        a = "";
    if (!b)
        b = "";
    for (;; ++a, ++b) {
        // When one text ends first, the shorter one sorts first; null counts as empty.
        if (!*a || !*b)
            return *a == *b ? 0 : (*a ? 1 : -1);
        const int r = compare_char(*a, *b, fold_case);
        if (r)
            return r;
    }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

int string_compare(const char* a, const char* b) { return compare_texts(a, b, false); }

int string_compare_nocase(const char* a, const char* b) { return compare_texts(a, b, true); }

// Compares like string_compare, except that two digit runs meeting at the same place are compared
// by value: "Ride 9" comes before "Ride 10", and "007" equals "7".
int string_compare_natural(const char* a, const char* b, bool fold_case) {
    if (!a)
        a = "";
    if (!b)
        b = "";
    for (;;) {
        if (!*a || !*b)
            return *a == *b ? 0 : (*a ? 1 : -1);
        if (is_digit(*a) && is_digit(*b)) {
            // Runs of at most 127 digits, compared by value without converting them.
            int la = 0, lb = 0;
            while (la < 127 && is_digit(a[la]))
                ++la;
            while (lb < 127 && is_digit(b[lb]))
                ++lb;
            int za = 0, zb = 0;
            // Leading zeros are passed over, but the last digit always stays, so "000" counts as 0
            // with a length of one.
            while (za < la - 1 && a[za] == '0')
                ++za;
            while (zb < lb - 1 && b[zb] == '0')
                ++zb;
            const int sa = la - za, sb = lb - zb;
            // Without leading zeros the longer run is the larger number: 9 against 10 is decided
            // by 1 digit against 2. Only equal lengths need their digits compared.
            if (sa != sb)
                return sa < sb ? -1 : 1;
            for (int i = 0; i < sa; ++i)
                if (a[za + i] != b[zb + i])
                    return a[za + i] < b[zb + i] ? -1 : 1;
            // Both texts move past their whole runs, zeros included, which may differ in length.
            // Digits beyond 127 start a new run on the next pass.
            a += la;
            b += lb;
            continue;
        }
        const int r = compare_char(*a, *b, fold_case);
        if (r)
            return r;
        ++a;
        ++b;
    }
}

int string_compare_natural_nocase(const char* a, const char* b) { return string_compare_natural(a, b, true); }

std::string string_natural_key(const char* text) {
    // A character is its signed, folded value moved up by 128 (and by one more below 128, so
    // that no byte is 0), so bytes order as the comparison orders characters. A run of
    // digits is one digit's byte (every character that is no digit sorts on the same side
    // of all of them), its length without leading zeros, then those digits: the
    // comparison's runs, cut at 127 digits as it cuts them.
    std::string key;
    if (!text)
        return key;
    while (*text) {
        if (is_digit(*text)) {
            int length = 0;
            while (length < 127 && is_digit(text[length]))
                ++length;
            int zeros = 0;
            while (zeros < length - 1 && text[zeros] == '0')
                ++zeros;
            // "10" becomes the four bytes 176, 2, '1', '0' and "9" becomes 176, 1, '9', so the
            // length byte already puts 9 first.
            key.push_back(char(uint8_t('0' + 128)));
            // Between 1 and 127, so it is never 0.
            key.push_back(char(length - zeros));
            key.append(text + zeros, size_t(length - zeros));
            text += length;
            continue;
        }
        const int value = fold(int(int8_t(*text)), true) + 128;
        // Value 127 moves to 128 without meeting another character, because only the terminator
        // would have given 128. Lower-case "a" folds to 65 and becomes 193; 0xE9 becomes 106.
        key.push_back(char(uint8_t(value < 128 ? value + 1 : value)));
        ++text;
    }
    return key;
}
