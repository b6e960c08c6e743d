#include "game/files/received_files.h"

#include <cctype>
#include <cstring>

#include "game/core/file_exchange_types.h"
#include "game/files/filer.h"
#include "game/files/park_file_info.h"
#include "game/files/track_design_file.h"

// The kind follows the last extension (three characters, A to Z lowered), and the file
// must then read as that kind. An unknown extension is invalid too (a kind left from an
// earlier file would name the wrong one).
void file_classify_received(ImportStatusRecord* record, const char* name) {
    if (!record)
        return;
    record->m_Kind = FILE_KIND_INVALID;
    const char* dot = name ? std::strrchr(name, '.') : nullptr;
    if (!dot)
        return;
    char extension[4] = {};
    for (int i = 0; i < 3 && dot[1 + i]; ++i)
        extension[i] = char(std::tolower(static_cast<unsigned char>(dot[1 + i])));
    if (std::strcmp(extension, "sc_") == 0)
        record->m_Kind = scenario_file_classify(name);
    else if (std::strcmp(extension, "sv_") == 0)
        record->m_Kind = saved_game_file_classify(name);
    else if (std::strcmp(extension, "td_") == 0)
        record->m_Kind = track_design_load(FILER_PATH_DOCUMENTS, name) ? FILE_KIND_DESIGN : FILE_KIND_INVALID;
}

namespace {
bool safe_char(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return std::strchr(" -_()!&',+", c) != nullptr && c != 0;
}
}  // namespace

void file_make_safe_name(char* destination, const char* text) {
    if (!destination)
        return;
    size_t n = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : "");
    while (*p && n + 1 < FILE_SAFE_NAME_BYTES) {
        if (safe_char(*p)) {
            destination[n++] = char(*p++);
            continue;
        }
        destination[n++] = '_';
        // A UTF-8 sequence is one character: its continuation bytes go with it.
        ++p;
        while ((*p & 0xC0) == 0x80)
            ++p;
    }
    destination[n] = 0;
}
