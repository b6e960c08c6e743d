#pragma once
// The scenario list: the scenario, landscape and workspace files of the resource and
// documents folders, the built-in scenarios joined to their table (ten groups of rising
// difficulty and a bonus group), each linked to its completion record and unlocked by
// the progression rule, and the lists the screens show. Also file_init, the start-up of
// the file code. Main thread only.
#include <cstdint>

#include "game/files/park_file_info.h"
#include "game/files/saved_games.h"

constexpr int SCENARIO_GROUP_COUNT = 11;  // 0 to 9 regular, 10 the bonus
constexpr int SCENARIO_REGULAR_GROUPS = 10;
constexpr int SCENARIO_BONUS_GROUP = 10;
constexpr int SCENARIO_CATEGORY_COUNT = 5;
constexpr uint8_t SCENARIO_NO_GROUP = 255;
constexpr int SCENARIO_NAME_MAX = 62;  // longer file names are not listed

enum : uint8_t {
    BUILTIN_FLAG_LICENSED = 0x02,
    BUILTIN_FLAG_OWN_CATEGORY = 0x08,
    BUILTIN_FLAG_FIRST_COLLECTION = 0x20,
    BUILTIN_FLAG_SECOND_COLLECTION = 0x40,
};

// One row of the built-in table; groups 1 to 10 regular, 11 the bonus, 255 none.
struct BuiltinScenario {
    const char* m_Name;  // the file's name without its extension
    uint8_t m_Flags;
    uint8_t m_Category;
    uint8_t m_Group;
    uint8_t m_Index;
};
constexpr int BUILTIN_SCENARIO_COUNT = 139;
// The rows in table order (BUILTIN_SCENARIO_COUNT of them).
const BuiltinScenario* builtin_scenarios();
// The row of a file name (compared without its extension, exactly), null when none.
const BuiltinScenario* builtin_scenario_find(const char* file_name);

struct ScenarioListEntry {
    char m_DisplayName[64];
    char m_Details[256];
    char m_ObjectiveText[256];
    char m_FileName[64];
    char m_BaseName[64];
    char m_SortKey[64];
    uint8_t m_Category;
    int m_ListIndex;
    uint8_t m_Group;  // 0 to 10, or SCENARIO_NO_GROUP
    uint8_t m_IndexInGroup;
    bool m_Unlocked;
    uint8_t m_Folder;
    bool m_Licensed;
    bool m_FirstCollection;
    bool m_SecondCollection;
    bool m_Landscape;
    bool m_Workspace;
    bool m_Completed;
    int m_RecordIndex;  // -1: none
    uint8_t m_Second, m_Minute, m_Hour, m_Day, m_Month;
    uint16_t m_Year;
    FileExtensionInfo m_Info;
    ScenarioListEntry* m_Prev;  // in its group or category list
    ScenarioListEntry* m_Next;
    ScenarioListEntry* m_SortedPrev;  // in its name-sorted list
    ScenarioListEntry* m_SortedNext;
};

// Start-up: the records head emptied, the cloud exchange cleared.
void file_init();
// Rescans the file lists when they changed (nothing yet: they are rescanned on change).
void file_lists_refresh();
// Rebuilds every list from the two folders.
void scenario_list_scan();
// Links entries to their completion records and unlocks by the progression rule; with
// `announce`, a newly completed scenario's unlocks go out as news.
void scenario_list_link_records(bool announce);
// The name-sorted lists again.
void scenario_list_build_groups();
// Reports every completed group to the achievement service.
void scenario_groups_report_completion();
// Group lists 0 to 10 and category lists 0 to 4: heads, null out of range or empty.
ScenarioListEntry* scenario_list_group_head(int group);
ScenarioListEntry* scenario_list_sorted_head(int category);
// Name-sorted lists of finished scenarios (ungrouped or unlocked), landscapes, workspaces.
ScenarioListEntry* scenario_file_list_head();
ScenarioListEntry* landscape_list_head();
ScenarioListEntry* workspace_list_head();
// Every entry of the last scan.
int scenario_list_count();
ScenarioListEntry* scenario_list_entry(int n);
// The next entry of a group's or category's list (null at its end), and whether the
// entry's scenario has been completed.
ScenarioListEntry* scenario_list_entry_next(const ScenarioListEntry* entry);
bool scenario_list_entry_completed(const ScenarioListEntry* entry);
// Whether a saved park may be played: not when it was started from a locked built-in one.
bool scenario_is_enabled(const char* saved_park, int location);
// Case-insensitive order with runs of digits compared by value (park 9 before park 10).
int file_name_compare(const char* a, const char* b);
// Whether the name's extension (after its last ".") is exactly `extension`, any case.
bool file_has_extension(const char* name, const char* extension);
