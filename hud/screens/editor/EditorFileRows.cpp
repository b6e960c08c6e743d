/*
 * Maps file kinds to extensions and session calls, and finds the list entries behind the rows on
 * screen. The functions keep no state: lists and files belong to g_GameSession, and without it the
 * file calls do nothing or return false. A screen gets its entry by position, shows it with
 * editor_file_shown_name, and passes the result of editor_file_own_name to the delete and rename
 * calls.
 */
#include "hud/screens/editor/EditorFileRows.h"

#include <strings.h>
#include <cstring>

#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "game/files/filer_types.h"
#include "game/files/scenario_list_types.h"

const char* editor_file_extension(int kind) {
    switch (kind) {
    case EDITOR_FILE_SCENARIO: return "sc6";
    case EDITOR_FILE_WORKSPACE: return "rd6";
    case EDITOR_FILE_SAVED_PARK: return "sv6";
    default: return "";
    }
}

int editor_file_kind_of(const char* fileName) {
    // The last dot counts: "park.old.SV6" is compared as "SV6" and is a saved park.
    const char* dot = fileName != nullptr ? std::strrchr(fileName, '.') : nullptr;
    if (dot == nullptr)
        return EDITOR_FILE_NONE;
    for (int kind : {EDITOR_FILE_SCENARIO, EDITOR_FILE_WORKSPACE, EDITOR_FILE_SAVED_PARK})
        if (strcasecmp(dot + 1, editor_file_extension(kind)) == 0)
            return kind;
    return EDITOR_FILE_NONE;
}

bool editor_file_exists(int kind, const char* name) {
    if (g_GameSession == nullptr)
        return false;
    switch (kind) {
    case EDITOR_FILE_SCENARIO: return g_GameSession->ScenarioFileExists(name);
    case EDITOR_FILE_WORKSPACE: return g_GameSession->WorkspaceFileExists(name);
    case EDITOR_FILE_SAVED_PARK: return g_GameSession->SavedParkExists(name);
    default: return false;
    }
}

bool editor_file_rename(int kind, const char* from, const char* to) {
    if (g_GameSession == nullptr)
        return false;
    switch (kind) {
    case EDITOR_FILE_SCENARIO: return g_GameSession->RenameScenarioFile(from, to) != 0;
    case EDITOR_FILE_WORKSPACE: return g_GameSession->RenameWorkspaceFile(from, to) != 0;
    case EDITOR_FILE_SAVED_PARK: return g_GameSession->RenameSavedPark(from, to) != 0;
    default: return false;
    }
}

void editor_file_delete(int kind, const char* name) {
    if (g_GameSession == nullptr)
        return;
    switch (kind) {
    case EDITOR_FILE_SCENARIO: g_GameSession->DeleteScenarioFile(name); break;
    case EDITOR_FILE_WORKSPACE: g_GameSession->DeleteWorkspaceFile(name); break;
    case EDITOR_FILE_SAVED_PARK: g_GameSession->DeleteSavedPark(name); break;
    default: break;
    }
}

// Follows m_Next from the group's head, counting from 0, so the cost grows with the position. The
// sorted lists use m_SortedNext instead, and the same position can mean another entry there.
const ScenarioListEntry* editor_group_entry_at(int group, int position) {
    if (g_GameSession == nullptr || position < 0)
        return nullptr;
    const ScenarioListEntry* entry = g_GameSession->GetScenarioGroup(group);
    for (int k = 0; entry != nullptr && k < position; ++k)
        entry = entry->m_Next;
    return entry;
}

const ScenarioListEntry* editor_sorted_entry_at(const ScenarioListEntry* head, int position) {
    if (position < 0)
        return nullptr;
    const ScenarioListEntry* entry = head;
    for (int k = 0; entry != nullptr && k < position; ++k)
        entry = entry->m_SortedNext;
    return entry;
}

const ScenarioListEntry* editor_workspace_entry_at(int position) {
    return g_GameSession != nullptr ? editor_sorted_entry_at(g_GameSession->GetWorkspaceList(), position) : nullptr;
}

void editor_file_shown_name(const ScenarioListEntry& entry, char* out, size_t capacity) {
    if (out == nullptr || capacity == 0)
        return;
    // One byte longer than the field and zeroed, so the name ends in a null even when it fills
    // m_FileName completely.
    char name[sizeof entry.m_FileName + 1] = {};
    std::memcpy(name, entry.m_FileName, sizeof entry.m_FileName);
    // A dot in first place is not taken as an extension: ".sc6" is shown whole, not as an empty
    // name.
    if (char* dot = std::strrchr(name, '.'); dot != nullptr && dot != name)
        *dot = '\0';
    utf8_copy_bounded(out, capacity, name);
}

bool editor_file_own_name(const ScenarioListEntry& entry, const char* extension, char* out, size_t capacity) {
    if (out == nullptr || capacity == 0)
        return false;
    out[0] = '\0';
    if (entry.m_Folder != FILER_PATH_DOCUMENTS || extension == nullptr)
        return false;
    char name[sizeof entry.m_FileName + 1] = {};
    std::memcpy(name, entry.m_FileName, sizeof entry.m_FileName);
    // Exactly ".<extension>": the session forms the file from the name and that extension.
    const size_t length = std::strlen(name);
    // The tail includes the dot. For "a.b.sc6" the length is 7 and the tail 4, so name[3] must be
    // the dot and the cut leaves "a.b". A bare ".sc6" is refused, as no name would remain. Case
    // matters here, unlike in editor_file_kind_of.
    const size_t tail = std::strlen(extension) + 1;
    if (length <= tail || name[length - tail] != '.' || std::strcmp(name + length - tail + 1, extension) != 0)
        return false;
    name[length - tail] = '\0';
    // A name that does not fit is refused rather than cut short, since a shortened name could be
    // another file's.
    if (std::strlen(name) >= capacity)
        return false;
    std::memcpy(out, name, std::strlen(name) + 1);
    return true;
}
