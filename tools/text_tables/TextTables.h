#pragma once
// The game's text tables, built from readable sources: the language files (".lng", one
// per language of the game's table) from english.txt and the translations beside it,
// the generated header of text id constants, and the HUD text tables from hud.txt and the
// translations beside it.
//
// A source that breaks a rule is refused with "file:line:column: reason"; nothing is
// written then. Files go through the atomic writer and are left untouched when their
// bytes would not change, so an unchanged build does not rebuild what includes them.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

constexpr int TEXT_TABLE_TEXT_COUNT = 3493;        // ids 0 to 3492
constexpr size_t TEXT_TABLE_MAX_TEXT_BYTES = 511;  // the game expands into 512 bytes

struct LanguageSourceText {
    std::string m_Symbol;  // "NAME" or "NAME[n]"; empty in translations
    std::string m_Bytes;   // game character set, no terminator
    int m_Line = 0;
};

// A run: ids base to base + count - 1 named NAME[0] to NAME[count - 1].
struct LanguageSourceRun {
    std::string m_Name;
    int m_Base = 0;
    int m_Count = 0;
};

struct LanguageSource {
    std::string m_Name;  // the file name used in messages
    std::map<int, LanguageSourceText> m_Texts;
    std::vector<LanguageSourceRun> m_Runs;  // in id order
};

// Parses "id<TAB>symbol<TAB>text" lines. With `symbols` false (translations) the symbol
// field must be empty or repeat the English one, which merge_translation checks.
bool parse_language_source(const std::string& name, const std::string& contents, bool symbols, LanguageSource& out,
                           std::string& error);
// Checks a translation against English: each id must have English text, the same symbol
// when it names one, the same format codes (123-141, the ones that read arguments) in the
// same order, and more than spaces where English has more. A `complete` translation has
// every id English has; a spelling variant (not complete) lists only the ids it spells
// differently, so a line the same as English's is refused.
bool check_translation(const LanguageSource& english, const LanguageSource& translation, bool complete,
                       std::string& error);
// The format codes of a text's game bytes, in order (inline bytes skipped).
std::vector<uint8_t> text_format_codes(const std::string& bytes);

// The ".lng" image: English texts with the translation's over them (null: none).
std::string make_language_file_image(const LanguageSource& english, const LanguageSource* translation);
// The header of TEXT_ constants.
std::string make_text_ids_header(const LanguageSource& english);

// HUD texts by key, in key order, with their lines. A whole table (not a spelling variant's
// lines) needs two entries or the game refuses it; a letter the HUD's fonts lack is refused.
using HudSource = std::map<std::string, std::string>;
bool parse_hud_source(const std::string& name, const std::string& contents, HudSource& out, std::string& error,
                      std::map<std::string, int>* lines = nullptr, bool whole_table = true);
// A HUD text's printf-style placeholders ("%s", "%2d", "%%"), in order.
std::vector<std::string> hud_placeholders(const std::string& text);
// Checks a HUD translation against the English table as check_translation does: known keys
// only, the placeholders of English's text in the same order, every key when `complete`, none
// the same as English's in a spelling variant.
bool check_hud_translation(const std::string& english_name, const HudSource& english, const std::string& name,
                           const HudSource& translation, const std::map<std::string, int>& lines, bool complete,
                           std::string& error);
// "KEY|text" lines ended by CR LF, in key order: English's texts with the translation's over
// them (null: none).
std::string make_hud_table(const HudSource& hud, const HudSource* translation = nullptr);
// The HUD table's key hash: h = (h << 5) | ((h >> 27) & 31), then h ^= the byte
// sign-extended.
uint64_t hud_key_hash(const std::string& key);

// The language files of the game's language table and their sources.
struct TextTableLanguage {
    const char* m_Source;
    const char* m_File;
    bool m_Complete;  // false: a spelling variant of English (see check_translation)
};
extern const TextTableLanguage TEXT_TABLE_LANGUAGES[8];
// The HUD's text tables, one per system language the engine names; the first is English's
// (hud.txt), which the others translate.
extern const TextTableLanguage TEXT_TABLE_HUDS[];
extern const size_t TEXT_TABLE_HUD_COUNT;
extern const char* const TEXT_TABLE_HUD_SOURCE;  // "hud.txt"

// Reads every source in `source_dir`, then writes the eight language files and the HUD
// tables into `resource_dir` and the header to `header_path`. On failure `error` names
// the reason and nothing is written. `notes` gets one "<file>: n of m translated" line
// per translation.
bool build_text_tables(const std::string& source_dir, const std::string& resource_dir, const std::string& header_path,
                       std::string& error, std::vector<std::string>& notes);
