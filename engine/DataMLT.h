#pragma once
// A language text table: user-interface texts by key, read from a per-language text file
// ("<base>_<code>.<ext>") in the resource folder.
//
// File format: one entry per line, "KEY|Text" ended by CR LF (or LF). Fields end at LF, "|"
// or CR; a field of fewer than 2 characters counts as empty; only the first two fields of a
// line are used; the first text for a key wins. The file's last byte is never examined, so a
// last line ended by a lone LF is lost; our own files end their lines with CR LF.
//
// Keys are reduced to a 64-bit hash. Frame thread only.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/DataBase.h"

class DataMLT : public DataBase {
public:
    static constexpr int LANGUAGE_COUNT = 9;
    // Text files above this size are refused.
    static constexpr int MAX_FILE_SIZE = 16 * 1024 * 1024;

    DataMLT();
    ~DataMLT() override;

    // h = (h << 5) | ((h >> 27) & 31), then h ^= the byte sign-extended; 0 for an empty key.
    static uint64_t HashKey(const char* key);
    // The code of a language index ("US" for 2 ... "NL" for 8); "" for 0, 1 and out of range.
    static const char* GetLanguageCode(int language);

    // Reads "<baseName>_<code>.<extension>" through the engine's resource files and records
    // "<baseName>.<extension>" as the file name. False (logged) when the file is missing,
    // empty, unreadable or holds fewer than two entries (the entries read stay).
    bool Load(const char* baseName, const char* extension, int language);
    // Parses the bytes of a text file into the table; returns the number of entries added.
    int ParseText(const char* bytes, size_t size);

    // The text for a key; an empty text for a null or empty key (no message). A key the table
    // lacks is logged once ("Missing MLT! - %s") and from then on answers with itself. The
    // returned string lives as long as the table (entries are never removed).
    const std::string& GetText(const char* key);

    uint32_t GetLanguage() const { return m_Language; }
    size_t GetEntryCount() const { return m_Texts.size(); }

private:
    uint32_t m_Language = 2;
    std::map<uint64_t, std::string> m_Texts;
};
