/*
 * Turns tab-separated text sources into binary language files, HUD tables and a C++ header of text
 * ids. Both kinds of source take the same path: split into numbered lines, parse and check each
 * line, compare with English, then assemble the output in memory. English has to come first, since
 * the other sources are checked against it and take from it the texts they lack. The checks stop
 * at the first fault and return false with a message that names the file and, where there is one,
 * the line and column. build_text_tables drives all of this and writes nothing until every source
 * has passed.
 */
#include "tools/text_tables/TextTables.h"

#include <cstdio>
#include <cstring>
#include <set>

#include "game/core/text_codes.h"
#include "gui/GUIGlyphTable.h"
#include "tools/common/ToolFiles.h"

// English must stay first: build_text_tables takes entry 0 as the reference and the only source of
// symbols. The flag says whether a source must have all of English's texts; American lists only
// those it spells differently.
const TextTableLanguage TEXT_TABLE_LANGUAGES[8] = {
    {"english.txt", "English.lng", true}, {"american.txt", "American.lng", false}, {"french.txt", "French.lng", true},
    {"german.txt", "German.lng", true},   {"spanish.txt", "Spanish.lng", true},    {"italian.txt", "Italian.lng", true},
    {"dutch.txt", "Dutch.lng", true},     {"swedish.txt", "Swedish.lng", true},
};
// The engine's table names: 2 US, 3 EN (British), 4 FR, 5 IT, 6 DE, 7 ES, 8 NL; a language
// without its table falls back to US.
const TextTableLanguage TEXT_TABLE_HUDS[] = {
    {"hud.txt", "HudText_EN.mlt", true},         {"hud_american.txt", "HudText_US.mlt", false},
    {"hud_french.txt", "HudText_FR.mlt", true},  {"hud_german.txt", "HudText_DE.mlt", true},
    {"hud_spanish.txt", "HudText_ES.mlt", true}, {"hud_italian.txt", "HudText_IT.mlt", true},
    {"hud_dutch.txt", "HudText_NL.mlt", true},
};
// Counted from the array, so a new row is built without a change elsewhere.
const size_t TEXT_TABLE_HUD_COUNT = sizeof(TEXT_TABLE_HUDS) / sizeof(TEXT_TABLE_HUDS[0]);
// Has to name the first row of TEXT_TABLE_HUDS, because it labels that source in the messages
// about the others.
const char* const TEXT_TABLE_HUD_SOURCE = "hud.txt";

namespace {

// Four bytes of file size, two of text count, and two left zero.
constexpr size_t LANGUAGE_HEADER_BYTES = 8;
// Four bytes of offset, two of length, and two left zero.
constexpr size_t LANGUAGE_ENTRY_BYTES = 8;

// Lines and columns count from 1, and columns count bytes, not characters. Callers holding an
// offset into the line add 1 first.
std::string where(const std::string& name, int line, size_t column) {
    return name + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
}

struct Line {
    std::string m_Text;
    int m_Number;
};

// Lines without their LF; comments ("#" first) and empty lines are left out.
std::vector<Line> source_lines(const std::string& contents) {
    // A carriage return stays at the end of its line, where both parsers refuse it, so sources
    // need plain LF line ends.
    std::vector<Line> lines;
    size_t start = 0;
    int number = 1;
    // A final LF adds no extra line, because `start` then equals the size.
    while (start < contents.size()) {
        size_t end = contents.find('\n', start);
        if (end == std::string::npos)
            end = contents.size();
        std::string text = contents.substr(start, end - start);
        if (!text.empty() && text[0] != '#')
            lines.push_back({std::move(text), number});
        start = end + 1;
        // Skipped lines count too, so the numbers in messages match the source file.
        ++number;
    }
    return lines;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_upper_snake(char c) { return (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_'; }

// A decimal number of at most `max`; false for anything else (signs, leading zeros).
bool parse_number(const std::string& text, uint64_t max, uint64_t& value) {
    // Ten digits are enough for 4294967295 and keep the sum far from overflowing 64 bits. "0" is
    // accepted, "007" is not.
    if (text.empty() || text.size() > 10 || (text.size() > 1 && text[0] == '0'))
        return false;
    value = 0;
    for (char c : text) {
        if (!is_digit(c))
            return false;
        value = value * 10 + uint64_t(c - '0');
    }
    return value <= max;
}

// The symbol's name and run index (-1 for a plain symbol); false when malformed.
bool split_symbol(const std::string& symbol, std::string& name, int& index) {
    // For NAME[3] the bracket is at 4 and the size is 7, so the number is the 7 - 4 - 2 = 1
    // character from position 5. Without a bracket `open` is npos and the whole symbol is the
    // name.
    const size_t open = symbol.find('[');
    name = symbol.substr(0, open);
    if (name.empty() || !(name[0] >= 'A' && name[0] <= 'Z'))
        return false;
    for (char c : name)
        if (!is_upper_snake(c))
            return false;
    index = -1;
    if (open == std::string::npos)
        return true;
    if (symbol.back() != ']')
        return false;
    uint64_t value = 0;
    if (!parse_number(symbol.substr(open + 1, symbol.size() - open - 2), TEXT_TABLE_TEXT_COUNT, value))
        return false;
    index = int(value);
    return true;
}

// The code a "{...}" escape names and its inline bytes.
bool encode_escape(const std::string& body, std::string& out, std::string& reason) {
    std::vector<std::string> words;
    size_t start = 0;
    // The <= lets an empty body still give one empty word, so words[0] exists. Doubled or trailing
    // spaces give empty words too, which parse_number then refuses.
    while (start <= body.size()) {
        size_t end = body.find(' ', start);
        if (end == std::string::npos)
            end = body.size();
        words.push_back(body.substr(start, end - start));
        start = end + 1;
    }
    const std::string& name = words[0];
    std::vector<uint64_t> values;
    for (size_t i = 1; i < words.size(); ++i) {
        uint64_t value = 0;
        if (!parse_number(words[i], 0xFFFFFFFFull, value)) {
            reason = "bad value '" + words[i] + "' in {" + body + "}";
            return false;
        }
        values.push_back(value);
    }
    int code = -1;
    for (const TextCodeName& entry : TEXT_CODE_NAMES)
        if (name == entry.m_Name)
            code = entry.m_Code;
    // The number counts from the first colour code, so COLOUR_0 is TEXT_COLOUR_FIRST itself.
    if (code < 0 && name.rfind("COLOUR_", 0) == 0) {
        uint64_t colour = 0;
        if (parse_number(name.substr(7), TEXT_COLOUR_LAST - TEXT_COLOUR_FIRST, colour))
            code = TEXT_COLOUR_FIRST + int(colour);
    }
    // This form takes one value for each inline byte, while a named escape takes a single value
    // that is spread over all its inline bytes.
    if (code < 0 && name == "CODE") {
        if (values.empty() || !((values[0] >= 1 && values[0] <= 31) || (values[0] >= 156 && values[0] <= 158))) {
            reason = "{CODE n ...} takes a control code 1-31 or 156-158";
            return false;
        }
        code = int(values[0]);
        // The first value was the code; what is left must be exactly its inline bytes.
        values.erase(values.begin());
        const int expected = text_inline_byte_count(uint8_t(code));
        if (int(values.size()) != expected) {
            reason = "wrong inline bytes: {CODE " + std::to_string(code) + "} takes " + std::to_string(expected);
            return false;
        }
        out += char(code);
        // A value over 255 fails after some bytes have been appended. That does no harm to the
        // result, as the parser gives up on the whole source.
        for (uint64_t value : values) {
            if (value > 255) {
                reason = "wrong inline bytes: " + std::to_string(value) + " is no byte";
                return false;
            }
            out += char(value);
        }
        return true;
    }
    if (code < 0) {
        reason = "unknown escape {" + body + "}";
        return false;
    }
    const int inline_bytes = text_inline_byte_count(uint8_t(code));
    // A code with four inline bytes takes any 32-bit value; other codes with inline bytes take at
    // most 255.
    const uint64_t limit = inline_bytes == 4 ? 0xFFFFFFFFull : 255;
    if (int(values.size()) != (inline_bytes ? 1 : 0) || (inline_bytes && values[0] > limit)) {
        reason = inline_bytes ? "wrong inline bytes: {" + name + " n} takes one value 0-" + std::to_string(limit)
                              : "wrong inline bytes: {" + name + "} takes none";
        return false;
    }
    out += char(code);
    // Lowest byte first: the value 258 over four inline bytes becomes 2, 1, 0, 0.
    for (int i = 0; i < inline_bytes; ++i)
        out += char(values[0] >> (8 * i) & 0xFF);
    return true;
}

// Length of the UTF-8 sequence at `s` (within `n` bytes), or 0 when malformed.
size_t utf8_length(const unsigned char* s, size_t n) {
    // The first byte gives the length: C2 to DF two bytes, E0 to EF three, F0 to F4 four.
    // Continuation bytes, and lead bytes that no valid sequence uses, give 0. The caller must have
    // at least one byte left.
    size_t length = s[0] < 0xC2 ? 0 : s[0] < 0xE0 ? 2 : s[0] < 0xF0 ? 3 : s[0] < 0xF5 ? 4 : 0;
    if (length == 0 || length > n)
        return 0;
    for (size_t i = 1; i < length; ++i)
        if ((s[i] & 0xC0) != 0x80)
            return 0;
    return length;
}

// The first letter past ASCII that the HUD's bitmap fonts lack (its byte offset), or npos;
// malformed UTF-8 is refused too. ASCII is English's own punctuation and stays the screens'
// affair.
size_t hud_unshown_character(const std::string& text, std::string& reason) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t i = 0; i < text.size();) {
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        const size_t length = utf8_length(s + i, text.size() - i);
        if (length == 0) {
            reason = "malformed UTF-8";
            return i;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For C3 A9 that is 3, then 3 << 6 | 0x29 = 0xE9.
        uint32_t code = s[i] & (0xFF >> (length + 1));
        for (size_t k = 1; k < length; ++k)
            code = code << 6 | (s[i + k] & 0x3F);
        // An entry with a negative glyph counts as lacking, just like a code that is not in the
        // table.
        bool shown = false;
        for (const GUIGlyphEntry& entry : GUI_GLYPH_TABLE)
            shown = shown || (entry.m_Code == code && entry.m_Glyph >= 0);
        if (!shown) {
            reason = "character '" + text.substr(i, length) + "' the HUD's fonts lack";
            return i;
        }
        i += length;
    }
    return std::string::npos;
}

// Encodes the text field of a line into game bytes; `column` is the field's first column.
bool encode_text(const std::string& text, const std::string& at_name, int line, size_t column, std::string& out,
                 std::string& error) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = s[i];
        const size_t col = column + i;
        if (c == '{') {
            // A second '{' before the next '}' means the first was never closed. When there is no
            // second one, npos is larger than any position and the comparison is false.
            const size_t close = text.find('}', i + 1);
            const size_t next_open = text.find('{', i + 1);
            if (close == std::string::npos || next_open < close) {
                error = where(at_name, line, col) + "open brace without its escape's closing '}'";
                return false;
            }
            std::string reason;
            if (!encode_escape(text.substr(i + 1, close - i - 1), out, reason)) {
                error = where(at_name, line, col) + reason;
                return false;
            }
            i = close + 1;
            continue;
        }
        // These three would pass into the game bytes unchanged and be taken for format codes, so a
        // source has to ask for them by an escape.
        if (c == '}' || c == '|' || c == '~') {
            error = where(at_name, line, col) + "raw '" + char(c) + "': code " + std::to_string(c) +
                    " is a format code (use an escape)";
            return false;
        }
        // Space to 'z' has the same code in the source and in the game's set.
        if (c >= 32 && c <= 122) {
            out += char(c);
            ++i;
            continue;
        }
        // What remains below 128 is control characters and 127. A third tab on a line ends up
        // here, so the text field cannot hold one.
        if (c < 0x80) {
            char code[8];
            std::snprintf(code, sizeof(code), "%u", unsigned(c));
            error =
                where(at_name, line, col) + "character " + code + " the set lacks (control characters need escapes)";
            return false;
        }
        const size_t length = utf8_length(s + i, text.size() - i);
        if (length == 0) {
            error = where(at_name, line, col) + "malformed UTF-8";
            return false;
        }
        int code = -1;
        // The first entry with exactly these bytes wins. The length is compared first, so an entry
        // that merely begins with the same bytes does not match.
        for (const TextCharsetEntry& entry : TEXT_CHARSET_TABLE)
            if (code < 0 && std::strlen(entry.m_Utf8) == length && std::memcmp(entry.m_Utf8, s + i, length) == 0)
                code = entry.m_Code;
        if (code < 0) {
            error = where(at_name, line, col) + "character '" + text.substr(i, length) + "' the set lacks";
            return false;
        }
        out += char(code);
        i += length;
    }
    // Counts encoded bytes, so an accented letter or a colour escape is one.
    // make_language_file_image stores the length in 16 bits, so the limit must not go beyond
    // 65535.
    if (out.size() > TEXT_TABLE_MAX_TEXT_BYTES) {
        error = where(at_name, line, column) + "text of " + std::to_string(out.size()) + " game bytes is over " +
                std::to_string(TEXT_TABLE_MAX_TEXT_BYTES);
        return false;
    }
    return true;
}

// Overwrites bytes in place; `out` must already reach past the field.
void put_le16(std::string& out, size_t at, uint16_t v) {
    out[at] = char(v & 0xFF);
    out[at + 1] = char(v >> 8);
}

void put_le32(std::string& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + size_t(i)] = char(v >> (8 * i) & 0xFF);
}

}  // namespace

// ---- Language sources -----------------------------------------------------------

bool parse_language_source(const std::string& name, const std::string& contents, bool symbols, LanguageSource& out,
                           std::string& error) {
    // Starts from empty, so nothing from an earlier parse survives. After a failure `out` holds
    // the lines read so far.
    out = LanguageSource();
    out.m_Name = name;
    std::map<std::string, int> names;  // symbol names (runs and their _COUNT too) -> line
    // One below the lowest id, so that id 0 counts as ascending.
    int previous_id = -1;
    for (const Line& line : source_lines(contents)) {
        const std::string& text = line.m_Text;
        const size_t tab1 = text.find('\t');
        // With no first tab the second is npos as well, so one test catches either missing.
        const size_t tab2 = tab1 == std::string::npos ? tab1 : text.find('\t', tab1 + 1);
        if (tab2 == std::string::npos) {
            error = where(name, line.m_Number, text.size() + 1) + "missing tab (id<TAB>symbol<TAB>text)";
            return false;
        }
        uint64_t id = 0;
        const std::string id_text = text.substr(0, tab1);
        // The limit here is wider than the range of ids, so a well-formed number that is too large
        // gets the range message below instead of "bad id".
        if (!parse_number(id_text, 99999, id)) {
            error = where(name, line.m_Number, 1) + "bad id '" + id_text + "'";
            return false;
        }
        if (id >= uint64_t(TEXT_TABLE_TEXT_COUNT)) {
            error = where(name, line.m_Number, 1) + "id " + id_text + " is outside 0-" +
                    std::to_string(TEXT_TABLE_TEXT_COUNT - 1);
            return false;
        }
        if (int(id) == previous_id) {
            error = where(name, line.m_Number, 1) + "id " + id_text + " repeated";
            return false;
        }
        if (int(id) < previous_id) {
            error = where(name, line.m_Number, 1) + "id " + id_text + " after " + std::to_string(previous_id) +
                    ": ids must ascend";
            return false;
        }
        const std::string symbol = text.substr(tab1 + 1, tab2 - tab1 - 1);
        const std::string body = text.substr(tab2 + 1);
        LanguageSourceText entry;
        entry.m_Line = line.m_Number;
        // The text starts one past the tab and columns count from 1, hence + 2. In a line of id 5,
        // symbol OK and text Yes the second tab is at offset 4, and the text at column 6.
        if (!encode_text(body, name, line.m_Number, tab2 + 2, entry.m_Bytes, error))
            return false;
        if (body.empty()) {
            error = where(name, line.m_Number, tab2 + 2) +
                    (symbol.empty() ? std::string("no text") : "symbol " + symbol + " without text");
            return false;
        }
        if (!symbol.empty()) {
            std::string symbol_name;
            int index = -1;
            // The form of a symbol is checked in every source, but runs and repeated names only
            // where `symbols` is set, as for English.
            if (!split_symbol(symbol, symbol_name, index)) {
                error = where(name, line.m_Number, tab1 + 2) + "bad symbol '" + symbol + "' (UPPER_SNAKE or NAME[n])";
                return false;
            }
            if (symbols) {
                if (index > 0) {
                    // Ids ascend, so a member that follows its run's last member in ids
                    // continues it without a gap.
                    const bool continues = !out.m_Runs.empty() && out.m_Runs.back().m_Name == symbol_name;
                    const LanguageSourceRun* run = continues ? &out.m_Runs.back() : nullptr;
                    // Say a run with base 10 has 2 members, at ids 10 and 11. The next must be
                    // NAME[2] at id 12: the count 2 equals the index, and 10 + 2 equals the id.
                    // NAME[3], or any text in between, breaks one of the two.
                    if (!run || run->m_Count != index || run->m_Base + index != int(id)) {
                        error = where(name, line.m_Number, tab1 + 2) + "run " + symbol_name + " has a gap: " + symbol +
                                " at id " + id_text;
                        return false;
                    }
                    out.m_Runs.back().m_Count++;
                } else {
                    const std::string count_name = symbol_name + "_COUNT";
                    // The header declares both NAME and NAME_COUNT for a run, so its first member
                    // reserves both. A plain symbol DAY_COUNT therefore clashes with a run DAY,
                    // whichever comes first.
                    for (const std::string& taken : index == 0 ? std::vector<std::string>{symbol_name, count_name}
                                                               : std::vector<std::string>{symbol_name}) {
                        const auto found = names.find(taken);
                        if (found != names.end()) {
                            error = where(name, line.m_Number, tab1 + 2) + "symbol " + taken + " repeated (line " +
                                    std::to_string(found->second) + ")";
                            return false;
                        }
                        names[taken] = line.m_Number;
                    }
                    if (index == 0)
                        out.m_Runs.push_back({symbol_name, int(id), 1});
                }
            }
            // Kept for translations too, as check_translation compares it with English's.
            entry.m_Symbol = symbol;
        }
        out.m_Texts[int(id)] = std::move(entry);
        previous_id = int(id);
    }
    return true;
}

// Lists the format codes of an encoded text in order. Inline bytes must be skipped, since one may
// have the value of a format code: after a control code with one inline byte, `i` moves on by 1
// and the loop's own step by another.
std::vector<uint8_t> text_format_codes(const std::string& bytes) {
    std::vector<uint8_t> codes;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t c = uint8_t(bytes[i]);
        if (c >= TEXT_FORMAT_COMMA32 && c <= TEXT_FORMAT_SKIP32)
            codes.push_back(c);
        else if (c < 32)
            i += size_t(text_inline_byte_count(c));
    }
    return codes;
}

namespace {

std::string code_list(const std::vector<uint8_t>& codes) {
    if (codes.empty())
        return "none";
    std::string out;
    for (uint8_t code : codes) {
        for (const TextCodeName& entry : TEXT_CODE_NAMES)
            if (entry.m_Code == code)
                out += std::string(out.empty() ? "" : " ") + "{" + entry.m_Name + "}";
    }
    return out;
}

// An empty string counts as only spaces too.
bool only_spaces(const std::string& bytes) { return bytes.find_first_not_of(' ') == std::string::npos; }

}  // namespace

bool check_translation(const LanguageSource& english, const LanguageSource& translation, bool complete,
                       std::string& error) {
    // First every translated text is held against its English one; ids that the translation lacks
    // are looked for only afterwards.
    for (const auto& [id, text] : translation.m_Texts) {
        const auto found = english.m_Texts.find(id);
        const std::string at = where(translation.m_Name, text.m_Line, 1);
        if (found == english.m_Texts.end()) {
            error = at + "id " + std::to_string(id) + " has no text in " + english.m_Name;
            return false;
        }
        // A translation may leave the symbol out, but one that is given has to match, which
        // catches a text placed at the wrong id.
        if (!text.m_Symbol.empty() && text.m_Symbol != found->second.m_Symbol) {
            error = at + "symbol " + text.m_Symbol + " differs from " + english.m_Name + "'s " + found->second.m_Symbol;
            return false;
        }
        const std::vector<uint8_t> codes = text_format_codes(text.m_Bytes);
        const std::vector<uint8_t> wanted = text_format_codes(found->second.m_Bytes);
        // Compares the order as well as the codes: the same two codes swapped are refused, because
        // each would then take the other's argument.
        if (codes != wanted) {
            error = at + "id " + std::to_string(id) + ": format codes " + code_list(codes) + " differ from " +
                    english.m_Name + "'s " + code_list(wanted) + " (the arguments come in English's order)";
            return false;
        }
        if (only_spaces(text.m_Bytes) && !only_spaces(found->second.m_Bytes)) {
            error = at + "id " + std::to_string(id) + " has only spaces";
            return false;
        }
        // Compares encoded bytes, so a text that only writes the same code through another escape
        // still counts as the same.
        if (!complete && text.m_Bytes == found->second.m_Bytes) {
            error = at + "id " + std::to_string(id) + " is the same as " + english.m_Name +
                    "'s (a spelling variant lists only the texts it spells differently)";
            return false;
        }
    }
    if (complete)
        for (const auto& [id, text] : english.m_Texts)
            if (translation.m_Texts.count(id) == 0) {
                error = translation.m_Name + ": id " + std::to_string(id) + " (" + text.m_Symbol + ", " +
                        english.m_Name + ":" + std::to_string(text.m_Line) + ") has no text";
                return false;
            }
    return true;
}

// Builds one language file: a header, a table with an entry for every id, and a block of
// zero-terminated texts. A null `translation` gives the file of English itself.
std::string make_language_file_image(const LanguageSource& english, const LanguageSource* translation) {
    const size_t table_end = LANGUAGE_HEADER_BYTES + size_t(TEXT_TABLE_TEXT_COUNT) * LANGUAGE_ENTRY_BYTES;
    std::string file(table_end, '\0');
    std::string block(1, '\0');  // offset 0: the empty text of every id without one
    for (int id = 0; id < TEXT_TABLE_TEXT_COUNT; ++id) {
        const std::string* text = nullptr;
        if (translation) {
            const auto found = translation->m_Texts.find(id);
            if (found != translation->m_Texts.end())
                text = &found->second.m_Bytes;
        }
        // English fills the gaps, so a spelling variant still gives a full file.
        if (!text) {
            const auto found = english.m_Texts.find(id);
            if (found != english.m_Texts.end())
                text = &found->second.m_Bytes;
        }
        const size_t entry = LANGUAGE_HEADER_BYTES + size_t(id) * LANGUAGE_ENTRY_BYTES;
        // The entry stays zero: length 0, at the empty text that opens the block.
        if (!text || text->empty())
            continue;
        // Offsets count from the start of the block, not of the file. If the first two texts are
        // "Yes" and "No", they get offsets 1 and 5 and lengths 3 and 2; the length leaves out the
        // closing zero.
        put_le32(file, entry, uint32_t(block.size()));
        put_le16(file, entry + 4, uint16_t(text->size()));
        block += *text;
        block += '\0';
    }
    // The size covers header, table and block, so it can be filled in only when the block is
    // complete.
    put_le32(file, 0, uint32_t(table_end + block.size()));
    put_le16(file, 4, uint16_t(TEXT_TABLE_TEXT_COUNT));
    return file + block;
}

// Writes the constants in id order while collecting rows, then writes the same rows as a table.
// Needs a source parsed with `symbols` set, since m_Runs is filled only then.
std::string make_text_ids_header(const LanguageSource& english) {
    std::string out =
        "#pragma once\n"
        "// Language text ids, written by make_text_tables from resources/text/english.txt.\n"
        "// A run NAME[n] gives TEXT_NAME (its first id) and TEXT_NAME_COUNT.\n"
        "#include <cstdint>\n\n";
    struct Row {
        std::string m_Name;
        int m_Id;
        int m_Count;
    };
    std::vector<Row> rows;
    // Moves only forward, which works because runs are stored in ascending id order, the order
    // this loop relies on for the texts too.
    size_t run = 0;
    for (const auto& [id, text] : english.m_Texts) {
        if (text.m_Symbol.empty())
            continue;
        if (text.m_Symbol.find('[') == std::string::npos) {
            rows.push_back({text.m_Symbol, id, 1});
            out += "constexpr uint16_t TEXT_" + text.m_Symbol + " = " + std::to_string(id) + ";\n";
            continue;
        }
        while (run < english.m_Runs.size() && english.m_Runs[run].m_Base < id)
            ++run;
        // Only a run's first member has the run's base as its id. For a run at 10 of 3 texts, id
        // 10 writes both constants; at id 11 the loop above has stepped past the run, so 11 and 12
        // write nothing.
        if (run < english.m_Runs.size() && english.m_Runs[run].m_Base == id) {
            const LanguageSourceRun& r = english.m_Runs[run];
            rows.push_back({r.m_Name, id, r.m_Count});
            out += "constexpr uint16_t TEXT_" + r.m_Name + " = " + std::to_string(id) + ";\n";
            out += "constexpr int TEXT_" + r.m_Name + "_COUNT = " + std::to_string(r.m_Count) + ";\n";
        }
    }
    out +=
        "\n// Every constant above, for checks over all of them.\n"
        "struct TextIdEntry {\n"
        "    const char* m_Symbol;\n"
        "    uint16_t m_Id;\n"
        "    uint16_t m_Count;  // 1 for a single text\n"
        "};\n"
        "inline constexpr TextIdEntry TEXT_ID_TABLE[] = {\n";
    for (const Row& row : rows)
        out += "    {\"" + row.m_Name + "\", " + std::to_string(row.m_Id) + ", " + std::to_string(row.m_Count) + "},\n";
    out += "};\n";
    return out;
}

// ---- HUD source -----------------------------------------------------------------

uint64_t hud_key_hash(const std::string& key) {
    // Rotates left by 5 as a 32-bit hash would, but in 64 bits, so higher bits stay. "A" gives 65;
    // "AB" gives 65 << 5 = 2080, and 2080 ^ 66 = 2146. The clash check in parse_hud_source is only
    // worth something while this agrees with the hash the table's reader uses.
    uint64_t h = 0;
    for (char c : key) {
        h = (h << 5) | ((h >> 27) & 31);
        h ^= uint64_t(int64_t(int8_t(c)));
    }
    return h;
}

bool parse_hud_source(const std::string& name, const std::string& contents, HudSource& out, std::string& error,
                      std::map<std::string, int>* key_lines, bool whole_table) {
    out.clear();
    std::map<std::string, int> lines;
    std::map<uint64_t, std::string> hashes;
    for (const Line& line : source_lines(contents)) {
        const std::string& text = line.m_Text;
        const size_t tab = text.find('\t');
        if (tab == std::string::npos) {
            error = where(name, line.m_Number, text.size() + 1) + "missing tab (KEY<TAB>text)";
            return false;
        }
        const std::string key = text.substr(0, tab);
        const std::string body = text.substr(tab + 1);
        // The allowed characters also keep '|' out of the key, which make_hud_table writes between
        // key and text.
        bool key_ok = !key.empty();
        for (char c : key)
            key_ok = key_ok && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || is_digit(c) || c == '_');
        if (!key_ok) {
            error = where(name, line.m_Number, 1) + "bad key '" + key + "' (letters, digits and '_' only)";
            return false;
        }
        const auto found = lines.find(key);
        if (found != lines.end()) {
            error =
                where(name, line.m_Number, 1) + "key " + key + " repeated (line " + std::to_string(found->second) + ")";
            return false;
        }
        const size_t bad = body.find_first_of("|\r");
        if (bad != std::string::npos) {
            error = where(name, line.m_Number, tab + 2 + bad) +
                    (body[bad] == '|' ? "'|' in a text (it ends the table's field)"
                                      : "carriage return in a text (it ends the table's field)");
            return false;
        }
        if (body.size() < 2) {
            error = where(name, line.m_Number, tab + 2) + "text under two characters (the table drops it)";
            return false;
        }
        std::string reason;
        // The offset is in bytes from the start of the text, so it adds directly to the text's
        // column.
        const size_t lacking = hud_unshown_character(body, reason);
        if (lacking != std::string::npos) {
            error = where(name, line.m_Number, tab + 2 + lacking) + reason;
            return false;
        }
        // The table keeps the first text of a hash; a second key of the same hash would
        // show the first key's text.
        const uint64_t hash = hud_key_hash(key);
        const auto clash = hashes.find(hash);
        if (clash != hashes.end()) {
            error = where(name, line.m_Number, 1) + "key " + key + " has the hash of key " + clash->second + " (line " +
                    std::to_string(lines[clash->second]) + ")";
            return false;
        }
        // Both maps are filled together, so a key found through its hash always has a line number
        // for the message.
        hashes[hash] = key;
        lines[key] = line.m_Number;
        out[key] = body;
    }
    if (whole_table && out.size() < 2) {
        error = name + ": under two entries (the table refuses to load)";
        return false;
    }
    // Handed over only on success. HudSource keeps no line numbers, and check_hud_translation
    // needs them for its messages.
    if (key_lines)
        *key_lines = lines;
    return true;
}

std::vector<std::string> hud_placeholders(const std::string& text) {
    // Collects the printf-style placeholders in order, with their flags, width, precision and
    // length. "%d of %-3s, 100%%" gives "%d", "%-3s" and "%%". A space is a flag, so "5% sure"
    // gives "% s", while a lone '%' at the end gives just "%".
    std::vector<std::string> found;
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at)) {
        size_t end = at + 1;
        while (end < text.size() && std::strchr("-+ #0123456789.*hlLqjzt", text[end]) != nullptr)
            ++end;
        if (end < text.size())
            ++end;  // the conversion itself ('%' for a literal one)
        found.push_back(text.substr(at, end - at));
        // Searching on from the end keeps the second '%' of "%%" from starting a placeholder of
        // its own.
        at = end;
    }
    return found;
}

bool check_hud_translation(const std::string& english_name, const HudSource& english, const std::string& name,
                           const HudSource& translation, const std::map<std::string, int>& lines, bool complete,
                           std::string& error) {
    const auto listed = [](const std::vector<std::string>& placeholders) {
        std::string out;
        for (const std::string& p : placeholders)
            out += (out.empty() ? "" : " ") + p;
        return out.empty() ? std::string("none") : out;
    };
    for (const auto& [key, text] : translation) {
        const auto line = lines.find(key);
        const std::string at = where(name, line == lines.end() ? 0 : line->second, 1);
        const auto found = english.find(key);
        if (found == english.end()) {
            error = at + "key " + key + " has no text in " + english_name;
            return false;
        }
        const std::vector<std::string> mine = hud_placeholders(text), theirs = hud_placeholders(found->second);
        // The whole placeholder has to match, in the same order: even "%d" against "%3d" is
        // refused.
        if (mine != theirs) {
            error = at + "key " + key + ": placeholders " + listed(mine) + " differ from " + english_name + "'s " +
                    listed(theirs) + " (the code fills the same values in every language)";
            return false;
        }
        if (!complete && text == found->second) {
            error = at + "key " + key + " is the same as " + english_name +
                    "'s (a spelling variant lists only the texts it spells differently)";
            return false;
        }
    }
    if (complete)
        for (const auto& [key, text] : english)
            if (translation.count(key) == 0) {
                error = name + ": key " + key + " has no text";
                return false;
            }
    return true;
}

std::string make_hud_table(const HudSource& hud, const HudSource* translation) {
    std::string out;
    // Walks English's keys, so each gets one line whether translated or not. A key only the
    // translation had would be dropped silently, which is why check_hud_translation refuses it.
    for (const auto& [key, text] : hud) {
        // Without a translation hud.end() only gives the expression its type; the test below looks
        // at `translation` before it uses `found`.
        const auto found = translation ? translation->find(key) : hud.end();
        out += key + "|" + (translation && found != translation->end() ? found->second : text) + "\r\n";
    }
    return out;
}

// ---- Building -------------------------------------------------------------------

bool build_text_tables(const std::string& source_dir, const std::string& resource_dir, const std::string& header_path,
                       std::string& error, std::vector<std::string>& notes) {
    std::vector<LanguageSource> sources(8);
    for (int i = 0; i < 8; ++i) {
        const std::string name = TEXT_TABLE_LANGUAGES[i].m_Source;
        std::string contents;
        if (!tool_read_file(source_dir + "/" + name, contents, error))
            return false;
        // Only English, at index 0, defines symbols and runs; the others may just repeat them.
        if (!parse_language_source(name, contents, i == 0, sources[size_t(i)], error))
            return false;
        if (i > 0 && !check_translation(sources[0], sources[size_t(i)], TEXT_TABLE_LANGUAGES[i].m_Complete, error))
            return false;
    }
    std::vector<HudSource> huds(TEXT_TABLE_HUD_COUNT);
    for (size_t i = 0; i < TEXT_TABLE_HUD_COUNT; ++i) {
        const std::string name = TEXT_TABLE_HUDS[i].m_Source;
        std::string contents;
        // Fresh for each source, since the lines belong to that file's messages alone.
        std::map<std::string, int> lines;
        if (!tool_read_file(source_dir + "/" + name, contents, error))
            return false;
        // A spelling variant may be short: its table is English's with its lines over it.
        if (!parse_hud_source(name, contents, huds[i], error, &lines, TEXT_TABLE_HUDS[i].m_Complete))
            return false;
        if (i > 0 && !check_hud_translation(TEXT_TABLE_HUD_SOURCE, huds[0], name, huds[i], lines,
                                            TEXT_TABLE_HUDS[i].m_Complete, error))
            return false;
    }

    // Everything is read and checked before the first file is written.
    std::vector<std::pair<std::string, std::string>> files;
    // English passes null, as it has nothing to lay over itself.
    for (int i = 0; i < 8; ++i)
        files.push_back({resource_dir + "/" + TEXT_TABLE_LANGUAGES[i].m_File,
                         make_language_file_image(sources[0], i == 0 ? nullptr : &sources[size_t(i)])});
    for (size_t i = 0; i < TEXT_TABLE_HUD_COUNT; ++i)
        files.push_back(
            {resource_dir + "/" + TEXT_TABLE_HUDS[i].m_File, make_hud_table(huds[0], i == 0 ? nullptr : &huds[i])});
    files.push_back({header_path, make_text_ids_header(sources[0])});
    // Stops at the first file that fails; those before it in the list have been dealt with by
    // then. The header comes last.
    for (const auto& [path, bytes] : files)
        if (!tool_write_if_changed(path, bytes, error))
            return false;
    // Notes change only on success. A line reads like "american.txt: 40 of 900 spelt differently";
    // for a complete translation both numbers are equal, as the checks demand the same ids.
    notes.clear();
    for (int i = 1; i < 8; ++i)
        notes.push_back(std::string(TEXT_TABLE_LANGUAGES[i].m_Source) + ": " +
                        std::to_string(sources[size_t(i)].m_Texts.size()) + " of " +
                        std::to_string(sources[0].m_Texts.size()) +
                        (TEXT_TABLE_LANGUAGES[i].m_Complete ? " translated" : " spelt differently"));
    for (size_t i = 1; i < TEXT_TABLE_HUD_COUNT; ++i)
        notes.push_back(std::string(TEXT_TABLE_HUDS[i].m_Source) + ": " + std::to_string(huds[i].size()) + " of " +
                        std::to_string(huds[0].size()) +
                        (TEXT_TABLE_HUDS[i].m_Complete ? " translated" : " spelt differently"));
    return true;
}
