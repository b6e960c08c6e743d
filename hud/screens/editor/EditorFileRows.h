#pragma once
// What the editor's file screens share about the scenario, landscape and workspace entries
// they list: the entry at a row's place in its list, the name a row shows, the name delete
// and rename act on, and the session's file calls for each kind of file.
//
// Delete and rename go to the entry's own file, never to a name made from what the row shows:
// "a.b.sc6" shows "a.b" and its own name is "a.b", while a name cut at the first "." would be
// "a", another file. Only files of the documents folder are offered them; the application's
// own files cannot be changed.

#include <cstddef>

struct ScenarioListEntry;

// The kinds of file the editor's screens save, delete and rename, by the file's extension.
enum EditorFileKind : int {
    EDITOR_FILE_NONE = -1,
    EDITOR_FILE_SCENARIO,    // ".sc6": scenarios and landscapes
    EDITOR_FILE_WORKSPACE,   // ".rd6"
    EDITOR_FILE_SAVED_PARK,  // ".sv6"
};
// The kind's extension without its dot ("" for none).
const char* editor_file_extension(int kind);
// The kind a file's name ends in (any case), or EDITOR_FILE_NONE.
int editor_file_kind_of(const char* fileName);
// The session's calls for a file of the kind, by its own name (without the extension); nothing
// (false) without a session or for EDITOR_FILE_NONE.
bool editor_file_exists(int kind, const char* name);
bool editor_file_rename(int kind, const char* from, const char* to);
void editor_file_delete(int kind, const char* name);

// The entry at `position` of scenario group list `group` (0..4, walked along the group links),
// or null when the list is shorter.
const ScenarioListEntry* editor_group_entry_at(int group, int position);
// The entry at `position` of a list in name order from `head` (walked along the sorted links), or
// null when the list is shorter.
const ScenarioListEntry* editor_sorted_entry_at(const ScenarioListEntry* head, int position);
// The entry at `position` of the workspace list (name order), or null.
const ScenarioListEntry* editor_workspace_entry_at(int position);

// The entry's file name without its last extension (no extension: the whole name).
void editor_file_shown_name(const ScenarioListEntry& entry, char* out, size_t capacity);
// The entry's own name for delete and rename (its file name without ".<extension>"): false
// (and `out` empty) for a file outside the documents folder or of another extension.
bool editor_file_own_name(const ScenarioListEntry& entry, const char* extension, char* out, size_t capacity);
