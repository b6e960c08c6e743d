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
