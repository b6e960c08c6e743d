/*
 * Lists the saved parks of the documents folder and carries out the renames and deletions for
 * parks, scenarios and workspaces. The list uses a fixed array whose entries move between a free
 * and an in-use chain, so no entry is allocated per park. A scan takes entries from the free
 * chain, fills them from the files and sorts the in-use chain. The stepped scan reads files one a
 * call beforehand, so that the final rebuild finds those reads kept. Renames rebuild the affected
 * list, while removing a park edits the chains directly.
 */
#include "game/files/saved_games.h"

#include <strings.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "game/files/file_names.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/scenario_list.h"

namespace {

SavedGameEntry s_Entries[SAVED_GAME_ENTRY_COUNT];
SavedGameEntry* s_InUse = nullptr;
SavedGameEntry* s_Free = nullptr;
int s_EntryLimit = SAVED_GAME_ENTRY_COUNT;
// The names a scan over calls has still to look at.
std::vector<std::string> s_ScanNames;
size_t s_ScanAt = 0;

// The entry has to be on the chain that `head` starts: one without a predecessor is taken for the
// first, and `head` moves on to its successor.
void unlink(SavedGameEntry*& head, SavedGameEntry* e) {
    if (e->m_Prev)
        e->m_Prev->m_Next = e->m_Next;
    else
        head = e->m_Next;
    if (e->m_Next)
        e->m_Next->m_Prev = e->m_Prev;
    e->m_Prev = e->m_Next = nullptr;
}

// Overwrites both links, so the entry must be off any other chain first.
void push_head(SavedGameEntry*& head, SavedGameEntry* e) {
    e->m_Prev = nullptr;
    e->m_Next = head;
    if (head)
        head->m_Prev = e;
    head = e;
}

// Whether the name formed for `extension` exists with a size above 0.
bool kind_exists(const char* name, const char* extension) {
    char file[FILE_NAME_FORMAT_MAX + 1];
    return file_format_name(file, name, extension) && filer_stat_size(file, FILER_PATH_DOCUMENTS) > 0;
}

// The rename every kind shares: refused onto an existing file or an unsafe name.
int kind_rename(const char* old_name, const char* new_name, const char* extension) {
    char from[FILE_NAME_FORMAT_MAX + 1];
    char to[FILE_NAME_FORMAT_MAX + 1];
    if (!file_format_name(from, old_name, extension) || !file_format_name(to, new_name, extension))
        return 0;
    if (!file_name_is_safe(new_name)) {
        engine_log("Rename of \"%s\" refused: \"%s\" is not a safe name", from, new_name ? new_name : "");
        return 0;
    }
    if (filer_exists(to, FILER_PATH_DOCUMENTS)) {
        engine_log("Rename of \"%s\" refused: \"%s\" exists", from, to);
        return 0;
    }
    if (!filer_rename(from, to, FILER_PATH_DOCUMENTS)) {
        engine_log("Rename of \"%s\" to \"%s\" failed", from, to);
        return 0;
    }
    return 1;
}

bool kind_delete(const char* name, const char* extension) {
    char file[FILE_NAME_FORMAT_MAX + 1];
    return file_format_name(file, name, extension) && filer_delete(file, FILER_PATH_DOCUMENTS);
}

}  // namespace

void saved_games_list_clear() {
    s_InUse = nullptr;
    s_Free = nullptr;
    // Runs backwards because push_head puts each entry in front, so entry 0 ends up first. Entries
    // at or above the limit are blanked but join neither chain.
    for (int i = SAVED_GAME_ENTRY_COUNT - 1; i >= 0; --i) {
        s_Entries[i] = SavedGameEntry{};
        if (i < s_EntryLimit)
            push_head(s_Free, &s_Entries[i]);
    }
}

void saved_games_set_entry_limit_for_test(int limit) {
    s_EntryLimit = limit >= 1 && limit <= SAVED_GAME_ENTRY_COUNT ? limit : SAVED_GAME_ENTRY_COUNT;
}

namespace {

// The files a scan adds, in its order: the autosave, then every listed ".sv6" file.
std::vector<std::string> listed_names() {
    // The autosave goes first, so it gets the first try at an entry even when the folder holds
    // more parks than the list. The loop below then passes over it.
    std::vector<std::string> listed;
    if (filer_stat_size(AUTOSAVE_FILE_NAME, FILER_PATH_DOCUMENTS) > 0)
        listed.emplace_back(AUTOSAVE_FILE_NAME);
    // Names first: the adds read the files.
    std::vector<std::string> names;
    for (const FilerFileRecord* f = filer_find_first("sv6", FILER_PATH_DOCUMENTS); f; f = filer_find_next())
        names.emplace_back(f->m_Name);
    filer_find_close();
    for (std::string& name : names) {
        // The scan mask also matches longer extensions ("a.sv6x"): the list takes only ".sv6".
        if (!file_has_extension(name.c_str(), "sv6") || name == AUTOSAVE_FILE_NAME)
            continue;
        char base[64];
        park_file_base_name(base, name.c_str());
        if (file_name_is_safe(base))
            listed.push_back(std::move(name));
    }
    return listed;
}

}  // namespace

void saved_games_list_scan() {
    // Nothing here looks for parks already listed, so the list has to be cleared first, as
    // saved_games_refresh does, or they would appear twice.
    for (const std::string& name : listed_names())
        saved_games_add(name.c_str(), FILER_PATH_DOCUMENTS);
    saved_games_sort();
}

bool saved_games_list_scan_step(bool begin) {
    if (begin) {
        s_ScanNames = listed_names();
        s_ScanAt = 0;
    }
    while (s_ScanAt < s_ScanNames.size()) {
        const char* name = s_ScanNames[s_ScanAt++].c_str();
        // With files a, b and c, of which b is kept, the first call reads a, the second passes
        // over b and reads c, and the third builds the list. s_ScanAt moves on before the read, so
        // a file that gives nothing is not tried again.
        if (saved_game_reads_kept(name, FILER_PATH_DOCUMENTS))
            continue;
        // The reads an entry makes, now kept for the scan.
        char scenario[256];
        FileExtensionInfo info{};
        saved_game_read_scenario_name(name, FILER_PATH_DOCUMENTS, scenario);
        file_read_extension_info(name, FILER_PATH_DOCUMENTS, &info, nullptr, nullptr, false);
        return false;
    }
    s_ScanNames.clear();
    s_ScanAt = 0;
    // The old list stays in use until this point. The scan takes the folder's names afresh, so a
    // file that arrived between the calls is picked up too.
    saved_games_list_clear();
    saved_games_list_scan();
    return true;
}

void saved_games_refresh() {
    saved_games_list_clear();
    saved_games_list_scan();
}

SavedGameEntry* saved_games_head() { return s_InUse; }
bool saved_games_has_free_entry() { return s_Free != nullptr; }

SavedGameEntry* saved_games_add(const char* file_name, int folder) {
    if (!s_Free || !file_name)
        return nullptr;
    SavedGameEntry* e = s_Free;
    // Blanking the entry would cut the free chain behind it, so its links are carried over.
    const SavedGameEntry* prev = e->m_Prev;
    SavedGameEntry* next = e->m_Next;
    *e = SavedGameEntry{};
    e->m_Prev = const_cast<SavedGameEntry*>(prev);
    e->m_Next = next;
    std::strncpy(e->m_FileName, file_name, sizeof(e->m_FileName) - 1);
    e->m_Folder = uint8_t(folder);
    saved_games_fill_entry(e);
    // An unusable park leaves the entry at the head of the free chain, where the next add blanks
    // and fills it again.
    if (!e->m_Usable)
        return nullptr;
    unlink(s_Free, e);
    push_head(s_InUse, e);
    return e;
}

// Needs m_FileName and m_Folder set beforehand; the other details are derived from the file they
// name.
void saved_games_fill_entry(SavedGameEntry* e) {
    if (!e)
        return;
    park_file_base_name(e->m_DisplayName, e->m_FileName);
    filer_file_date(e->m_FileName, e->m_Folder, &e->m_Year, &e->m_Month, &e->m_Day, &e->m_Hour, &e->m_Minute,
                    &e->m_Second);
    e->m_Usable = scenario_is_enabled(e->m_FileName, e->m_Folder);
    bool completed = false;
    bool failed = false;
    file_read_extension_info(e->m_FileName, e->m_Folder, &e->m_Info, &completed, &failed, false);
    e->m_Completed = completed;
    e->m_Failed = failed;
}

// Changes only the links, so entries stay at their addresses. The sorted pointers are pushed from
// last to first: pushing c, b, a leaves a at the head. Equal names keep their present order.
void saved_games_sort() {
    std::vector<SavedGameEntry*> list;
    for (SavedGameEntry* e = s_InUse; e; e = e->m_Next)
        list.push_back(e);
    std::stable_sort(list.begin(), list.end(), [](const SavedGameEntry* a, const SavedGameEntry* b) {
        return file_name_compare(a->m_DisplayName, b->m_DisplayName) < 0;
    });
    s_InUse = nullptr;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        push_head(s_InUse, *it);
}

int saved_games_count() {
    int n = 0;
    for (const SavedGameEntry* e = s_InUse; e; e = e->m_Next)
        ++n;
    return n;
}

bool saved_game_exists(const char* name) { return kind_exists(name, "sv6"); }

void saved_games_remove_entry(const char* name) {
    char file[FILE_NAME_FORMAT_MAX + 1];
    if (!file_format_name(file, name, "sv6"))
        return;
    for (SavedGameEntry* e = s_InUse; e; e = e->m_Next)
        if (strcasecmp(e->m_FileName, file) == 0) {
            // The listed file, in whatever case it was found.
            std::memcpy(file, e->m_FileName, sizeof(e->m_FileName));
            unlink(s_InUse, e);
            push_head(s_Free, e);
            // The entry's m_Next now leads into the free chain, so the walk must not go on from
            // it.
            break;
        }
    filer_delete(file, FILER_PATH_DOCUMENTS);
}

int saved_game_rename(const char* old_name, const char* new_name) {
    if (!kind_rename(old_name, new_name, "sv6"))
        return 0;
    // The display name and the order both depend on the file name, so the list is made again;
    // entry pointers taken earlier may then stand for another park.
    saved_games_refresh();
    return 1;
}

bool scenario_file_exists(const char* name) { return kind_exists(name, "sc6"); }

int scenario_file_rename(const char* old_name, const char* new_name) {
    if (!kind_rename(old_name, new_name, "sc6"))
        return 0;
    scenario_list_scan();
    return 1;
}

bool scenario_file_delete(const char* name) {
    const bool deleted = kind_delete(name, "sc6");
    // Scans even when the deletion failed, unlike the renames, which scan only after success.
    scenario_list_scan();
    return deleted;
}

bool workspace_file_exists(const char* name) { return kind_exists(name, "rd6"); }

int workspace_file_rename(const char* old_name, const char* new_name) {
    if (!kind_rename(old_name, new_name, "rd6"))
        return 0;
    scenario_list_scan();
    return 1;
}

bool workspace_file_delete(const char* name) {
    const bool deleted = kind_delete(name, "rd6");
    scenario_list_scan();
    return deleted;
}
