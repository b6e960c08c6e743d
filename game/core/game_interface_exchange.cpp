// The exchange of park files with other applications: export of a documents file for
// the mailer, and received files moved into place under a free name. Every name comes
// from our own folder scan or the safe-name copy, and is still checked before use: a
// received file is untrusted down to its name.
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "game/core/file_exchange_types.h"
#include "game/core/game_interface.h"
#include "game/files/filer.h"
#include "game/files/received_files.h"
#include "game/files/scenario_list.h"
#include "game/files/track_design_index.h"

namespace {

// One flag per kind imported since the last scan.
uint8_t s_Imported[FILE_IMPORTED_KINDS] = {};

const char* const S_RECEIVED_EXTENSIONS[3] = {"sc_", "sv_", "td_"};
const char* const S_IGNORED_RECEIVED = "profileinstaller_profileWrittenFor_lastUpdateTime.dat";

const char* extension_of(const char* name) {
    const char* dot = std::strrchr(name, '.');
    return dot ? dot + 1 : "";
}

// A plain file name of ours: no folder part, no "..", short enough for the records.
bool plain_name(const char* name) {
    return name && name[0] && std::strlen(name) < FILE_IMPORT_NAME_BYTES && !std::strchr(name, '/') &&
           !std::strstr(name, "..");
}

// Anything at all under the name (an empty file or a folder too) takes it.
bool name_taken(const std::string& name) {
    char path[FILER_PATH_MAX + 1];
    if (!filer_full_path(path, sizeof(path), name.c_str(), FILER_PATH_DOCUMENTS))
        return true;
    struct stat st;
    return lstat(path, &st) == 0;
}

bool regular_file(const char* name) {
    char path[FILER_PATH_MAX + 1];
    if (!filer_full_path(path, sizeof(path), name, FILER_PATH_DOCUMENTS))
        return false;
    struct stat st;
    return lstat(path, &st) == 0 && S_ISREG(st.st_mode);
}

// Regular documents files whose extension is `extension` (any case), in name order.
std::vector<std::string> documents_files(const char* extension) {
    std::vector<std::string> names;
    for (const FilerFileRecord* r = filer_find_first(extension, FILER_PATH_DOCUMENTS); r; r = filer_find_next())
        if (strcasecmp(extension_of(r->m_Name), extension) == 0)
            names.emplace_back(r->m_Name);
    filer_find_close();
    std::vector<std::string> regular;
    for (const std::string& n : names)
        if (regular_file(n.c_str()))
            regular.push_back(n);
    return regular;
}

// Drops a trailing " (digits)".
std::string without_counter(const std::string& base) {
    const size_t n = base.size();
    if (n < 4 || base[n - 1] != ')')
        return base;
    size_t i = n - 1;
    while (i > 0 && base[i - 1] >= '0' && base[i - 1] <= '9')
        --i;
    if (i == n - 1 || i < 2 || base[i - 1] != '(' || base[i - 2] != ' ')
        return base;
    return base.substr(0, i - 2);
}

// The base itself, or "base (n)" from 2 up, whose name with `extension` ("" for none) is
// free. False when every counter is taken (the last one tried is left in `base`).
bool free_base(std::string& base, const char* extension) {
    const std::string suffix = extension[0] ? std::string(".") + extension : std::string();
    if (!name_taken(base + suffix))
        return true;
    const std::string stem = without_counter(base);
    char buffer[FILE_IMPORT_NAME_BYTES];
    for (int n = 2; n <= FILE_IMPORT_COUNTER_MAX; ++n) {
        const int length = std::snprintf(buffer, sizeof(buffer), "%s (%d)", stem.c_str(), n);
        if (length < 0 || size_t(length) + suffix.size() >= sizeof(buffer))
            break;
        base = buffer;
        if (!name_taken(base + suffix))
            return true;
    }
    engine_log("Import: no free name for %s", stem.c_str());
    return false;
}

const char* target_extension(int32_t kind) {
    switch (kind) {
    case FILE_KIND_SCENARIO:
    case FILE_KIND_SCENARIO_ALT: return "sc6";
    case FILE_KIND_SAVED_PARK: return "sv6";
    case FILE_KIND_DESIGN: return "td6";
    case FILE_KIND_OBJECT: return "pob";
    default: return "inv";
    }
}

int imported_flag(int32_t kind) {
    switch (kind) {
    case FILE_KIND_SAVED_PARK: return FILE_IMPORTED_SAVED_PARKS;
    case FILE_KIND_DESIGN: return FILE_IMPORTED_DESIGNS;
    case FILE_KIND_OBJECT: return FILE_IMPORTED_OBJECTS;
    default: return FILE_IMPORTED_SCENARIOS;
    }
}

void copy_name(char (&to)[FILE_IMPORT_NAME_BYTES], const std::string& from) {
    std::snprintf(to, sizeof(to), "%s", from.c_str());
}

}  // namespace

// ---- Export ----

void GameInterface::BeginExport(FileExportRecord* record) {
    *record = FileExportRecord{};
    record->m_Enabled = 1;
    record->m_State = FILE_EXPORT_READY;
}

void GameInterface::ClearExportStatus(FileExportRecord* record) {
    *record = FileExportRecord{};
    record->m_State = FILE_EXPORT_IDLE;
}

int32_t GameInterface::ExportFile(FileExportRecord* record, const char* name, int location) {
    if (location != FILER_PATH_DOCUMENTS)
        return record->m_State = FILE_EXPORT_NOT_DOCUMENTS;
    record->m_State = FILE_EXPORT_NOT_A_PARK_FILE;
    if (!name)
        return record->m_State;
    // The whole extension: "a.sv6x" is no park file. Only a regular file of the folder itself
    // leaves, never what a symlink points at.
    const char* extension = extension_of(name);
    if (strcasecmp(extension, "td6") != 0 && strcasecmp(extension, "sv6") != 0 && strcasecmp(extension, "sc6") != 0)
        return record->m_State;
    if (!filer_exists(name, FILER_PATH_DOCUMENTS) || !regular_file(name))
        return record->m_State;
    char path[FILE_EXPORT_PATH_BYTES];
    if (!filer_full_path(path, sizeof(path), name, FILER_PATH_DOCUMENTS))
        return record->m_State;
    std::memcpy(record->m_Path, path, sizeof(path));
    record->m_Size = filer_stat_size(name, FILER_PATH_DOCUMENTS);
    engine_log("File export path: %s", record->m_Path);
    return record->m_State = FILE_EXPORT_PREPARED;
}

// ---- Import ----

void GameInterface::NormaliseImportNames() {
    for (const char* extension : {"td6", "sc6", "sv6"}) {
        for (const std::string& name : documents_files(extension)) {
            const char* ext = extension_of(name.c_str());
            if (!(ext[0] >= 'A' && ext[0] <= 'Z') && !(ext[1] >= 'A' && ext[1] <= 'Z'))
                continue;
            if (!plain_name(name.c_str()))
                continue;
            std::string base = name.substr(0, name.find('.'));
            if (base.empty())
                continue;
            // The free name is chosen first and taken in one rename: the file is never
            // parked under a name of its own.
            if (!free_base(base, extension))
                continue;
            const std::string wanted = base + "." + extension;
            if (!filer_rename(name.c_str(), wanted.c_str(), FILER_PATH_DOCUMENTS))
                engine_log("Import: could not rename %s to %s", name.c_str(), wanted.c_str());
        }
    }
}

void GameInterface::CheckDesignCount() { track_design_index_check(int(documents_files("td6").size())); }

int32_t GameInterface::CountImportFiles() {
    int32_t total = 0;
    for (const char* extension : S_RECEIVED_EXTENSIONS)
        total += int32_t(documents_files(extension).size());
    return total;
}

// The kinds imported stay: the refresh that follows the last import reads them.
void GameInterface::ResetImportStatus(ImportStatusRecord* record) {
    *record = ImportStatusRecord{};
    record->m_State = FILE_IMPORT_RESET;
}

void GameInterface::ScanImportFiles(ImportStatusRecord* record) {
    *record = ImportStatusRecord{};
    record->m_State = FILE_IMPORT_NONE;
    std::memset(s_Imported, 0, sizeof(s_Imported));
    NormaliseImportNames();
    CheckDesignCount();
    FindNextImportFile(record);
}

void GameInterface::FindNextImportFile(ImportStatusRecord* record) {
    std::string found;
    int32_t total = 0;
    for (int i = 0; i < 3; ++i) {
        const std::vector<std::string> names = documents_files(S_RECEIVED_EXTENSIONS[i]);
        record->m_Counts[i] = int32_t(names.size());
        total += record->m_Counts[i];
        for (const std::string& name : names) {
            if (!found.empty())
                break;
            if (plain_name(name.c_str()))
                found = name;
            else
                engine_log("Import: file name refused: %s", name.c_str());
        }
    }
    record->m_Counts[FILE_IMPORT_COUNT_RESERVED] = 0;
    record->m_Counts[FILE_IMPORT_COUNT_TOTAL] = total;
    if (found.empty() || found == S_IGNORED_RECEIVED) {
        record->m_State = FILE_IMPORT_NONE;
        return;
    }
    record->m_State = FILE_IMPORT_PENDING;
    record->m_Spare = 0;
    char safe[FILE_SAFE_NAME_BYTES];
    file_make_safe_name(safe, found.substr(0, std::min<size_t>(found.find('.'), 50)).c_str());
    copy_name(record->m_SourceName, found);
    file_classify_received(record, found.c_str());
    std::string target = safe;
    record->m_TargetExists = name_taken(target + "." + target_extension(record->m_Kind)) ? 1 : 0;
    if (record->m_TargetExists && free_base(target, target_extension(record->m_Kind)))
        record->m_TargetExists = 0;
    copy_name(record->m_TargetName, target);
}

uint8_t GameInterface::SetImportFileName(ImportStatusRecord* record, const char* text) {
    char safe[FILE_SAFE_NAME_BYTES];
    file_make_safe_name(safe, text);
    copy_name(record->m_TargetName, safe);
    record->m_TargetExists = name_taken(std::string(safe) + "." + target_extension(record->m_Kind)) ? 1 : 0;
    return record->m_TargetExists;
}

void GameInterface::ImportFile(ImportStatusRecord* record) {
    if (record->m_State != FILE_IMPORT_PENDING)
        return;
    const std::string target = std::string(record->m_TargetName) + "." + target_extension(record->m_Kind);
    if (!plain_name(record->m_SourceName) || !record->m_TargetName[0] || !plain_name(target.c_str())) {
        engine_log("Import: file name refused: %s", record->m_TargetName);
        return;
    }
    // One rename: a file the player chose to replace is replaced in the same step, and a
    // failed rename leaves both files as they were.
    if (!filer_rename(record->m_SourceName, target.c_str(), FILER_PATH_DOCUMENTS)) {
        engine_log("Import: could not move %s to %s", record->m_SourceName, target.c_str());
        return;
    }
    s_Imported[imported_flag(record->m_Kind)] = 1;
    FindNextImportFile(record);
}

void GameInterface::SkipImportFile(ImportStatusRecord* record) {
    if (record->m_State != FILE_IMPORT_PENDING)
        return;
    if (!plain_name(record->m_SourceName) || !filer_delete(record->m_SourceName, FILER_PATH_DOCUMENTS)) {
        engine_log("Import: could not delete %s", record->m_SourceName);
        return;
    }
    FindNextImportFile(record);
}

// ---- Refresh of the file lists ----

void GameInterface::BeginImportRefresh(ImportRefreshRecord* record) {
    ClearImportRefresh(record);
    std::memcpy(record->m_Imported, s_Imported, sizeof(s_Imported));
}

void GameInterface::ClearImportRefresh(ImportRefreshRecord* record) {
    record->m_Done = 0;
    record->m_Progress = 0;
    record->m_Step = 0;
}

void GameInterface::StepImportRefresh(ImportRefreshRecord* record) {
    switch (record->m_Step) {
    case 0:
        if (record->m_Imported[FILE_IMPORTED_SCENARIOS])
            scenario_list_scan();
        record->m_Progress = 40;
        record->m_Step = 1;
        break;
    case 1:
        if (record->m_Imported[FILE_IMPORTED_SAVED_PARKS]) {
            saved_games_list_clear();
            saved_games_list_scan();
        }
        record->m_Progress = 80;
        record->m_Step = 2;
        break;
    case 2:
        if (record->m_Imported[FILE_IMPORTED_DESIGNS])
            track_design_list_for_ride_type(TRACK_DESIGN_INDEX_REBUILD, 0, 0);
        record->m_Progress = 100;
        record->m_Done = 1;
        record->m_Step = 3;
        break;
    default: break;
    }
}
