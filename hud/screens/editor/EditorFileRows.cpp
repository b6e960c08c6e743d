#include "hud/screens/editor/EditorFileRows.h"

#include <cstring>

#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "game/files/filer_types.h"
#include "game/files/scenario_list_types.h"

const ScenarioListEntry* editor_group_entry_at(int group, int position) {
    if (g_GameSession == nullptr || position < 0)
        return nullptr;
    const ScenarioListEntry* entry = g_GameSession->GetScenarioGroup(group);
    for (int k = 0; entry != nullptr && k < position; ++k)
        entry = entry->m_Next;
    return entry;
}

const ScenarioListEntry* editor_workspace_entry_at(int position) {
    if (g_GameSession == nullptr || position < 0)
        return nullptr;
    const ScenarioListEntry* entry = g_GameSession->GetWorkspaceList();
    for (int k = 0; entry != nullptr && k < position; ++k)
        entry = entry->m_SortedNext;
    return entry;
}

void editor_file_shown_name(const ScenarioListEntry& entry, char* out, size_t capacity) {
    if (out == nullptr || capacity == 0)
        return;
    char name[sizeof entry.m_FileName + 1] = {};
    std::memcpy(name, entry.m_FileName, sizeof entry.m_FileName);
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
    const size_t tail = std::strlen(extension) + 1;
    if (length <= tail || name[length - tail] != '.' || std::strcmp(name + length - tail + 1, extension) != 0)
        return false;
    name[length - tail] = '\0';
    if (std::strlen(name) >= capacity)
        return false;
    std::memcpy(out, name, std::strlen(name) + 1);
    return true;
}
