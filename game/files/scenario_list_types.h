#pragma once
// The scenario lists' entries as the file screens read them: the built-in table's rows, the
// groups and categories, and the limits.
#include <cstdint>
#include "game/files/park_file_info.h"
#include "game/files/saved_games_types.h"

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
