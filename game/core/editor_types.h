#pragma once
// The scenario editor's settings, as editor_adjust_value, _bool, _menu_option and _string
// take them: each id is read by one of the four (the comment says which when the name does
// not). Value ids index the editor record's fields. Then the editor's record as the screens
// read it: the session refills it after every editor call and returns it.
#include <cstdint>

#include "game/core/list_models_types.h"
#include "game/core/locator_preview_types.h"

enum EditorSetting : int {
    EDITOR_SETTING_NO_MONEY = 0,          // switch
    EDITOR_SETTING_FORBID_MARKETING = 1,  // switch
    EDITOR_SETTING_CASH = 2,
    EDITOR_SETTING_LOAN = 3,
    EDITOR_SETTING_MAXIMUM_LOAN = 4,
    EDITOR_SETTING_INTEREST_RATE = 5,
    EDITOR_SETTING_PREFER_LESS_INTENSE = 6,  // switch
    EDITOR_SETTING_PREFER_MORE_INTENSE = 7,  // switch
    EDITOR_SETTING_GUEST_CASH = 8,
    EDITOR_SETTING_GUEST_HAPPINESS = 9,
    EDITOR_SETTING_GUEST_HUNGER = 10,
    EDITOR_SETTING_GUEST_THIRST = 11,
    EDITOR_SETTING_PROTECT_TALL_SCENERY = 12,      // switch
    EDITOR_SETTING_FORBID_LANDSCAPE = 13,          // switch
    EDITOR_SETTING_FORBID_HIGH_CONSTRUCTION = 14,  // switch
    EDITOR_SETTING_HARDER_PARK_RATING = 15,        // switch
    EDITOR_SETTING_HARDER_GUEST_GENERATION = 16,   // switch
    EDITOR_SETTING_ENTRY_TYPE = 17,                // menu: free entry or paid
    EDITOR_SETTING_LAND_PRICE = 18,
    EDITOR_SETTING_RIGHTS_PRICE = 19,
    EDITOR_SETTING_ENTRY_PRICE = 20,
    EDITOR_SETTING_OBJECTIVE = 21,  // menu
    // Switch: the objective window's brand toggle. A park keeps no brand mark of its own (the
    // record never shows the toggle), so the switch is known and changes nothing.
    EDITOR_SETTING_BRAND = 21,
    EDITOR_SETTING_OBJECTIVE_VALUE_1 = 22,
    EDITOR_SETTING_OBJECTIVE_VALUE_2 = 23,
    EDITOR_SETTING_OBJECTIVE_YEARS = 24,
    EDITOR_SETTING_CLIMATE = 25,        // menu
    EDITOR_SETTING_PARK_NAME = 26,      // string
    EDITOR_SETTING_SCENARIO_NAME = 27,  // string
    EDITOR_SETTING_GROUP = 28,          // menu
    EDITOR_SETTING_DESCRIPTION = 29,    // string
};

constexpr int EDITOR_OBJECT_TYPES = 11;
constexpr int EDITOR_REFUSAL_BYTES = 512;
constexpr int EDITOR_ENTRY_NAME_BYTES = 256;
constexpr int EDITOR_TAB_TITLE_BYTES = 128;
constexpr uint32_t EDITOR_GUEST_START_NONE = 0xFFFF;

// One numeric option: value, bounds, step and a flag.
using EditorValueRow = ValueRange;

struct EditorObjectEntry {
    char m_Name[EDITOR_ENTRY_NAME_BYTES];
    uint8_t m_Selected;
    uint8_t m_Lock[3];
    int32_t m_Index;  // what ToggleObjectSelection and ShowObjectPreview take
};

struct EditorInventionEntry {
    char m_Name[EDITOR_ENTRY_NAME_BYTES];
    uint8_t m_Fixed;  // the game never moves it
};

// Objective rows an objective type uses.
enum : int {
    EDITOR_OBJECTIVE_USES_GUESTS = 0,
    EDITOR_OBJECTIVE_USES_MONEY = 1,
    EDITOR_OBJECTIVE_USES_DATE = 2,
    EDITOR_OBJECTIVE_USES_LENGTH = 3,
    EDITOR_OBJECTIVE_USES_EXCITEMENT = 4,
    EDITOR_OBJECTIVE_USES_COUNT = 5,
};

struct EditorStateRecord {
    // Stage machine.
    uint32_t m_Stage;           // EDITOR_STAGE_*
    uint8_t m_StartedFromPark;  // made from a saved park: starts at the objective, no way back
    uint8_t m_Accepted;         // 0: the last request was refused, see m_RefusalText
    char m_RefusalText[EDITOR_REFUSAL_BYTES];

    // Object selection; the entries of type t are m_TabEntryCount[t] from m_TabEntries[t].
    const EditorObjectEntry* m_ObjectEntries;
    int32_t m_ObjectEntryCount;
    int32_t m_TabEntryCount[EDITOR_OBJECT_TYPES];
    int32_t m_TabEntries[EDITOR_OBJECT_TYPES];
    int32_t m_TabSelectedCount[EDITOR_OBJECT_TYPES];
    int32_t m_TabMaximum[EDITOR_OBJECT_TYPES];
    char m_TabTitle[EDITOR_OBJECT_TYPES][EDITOR_TAB_TITLE_BYTES];
    ObjectPreviewRecord m_TabImage[EDITOR_OBJECT_TYPES];

    // Preview of an object or an invention.
    int32_t m_PreviewView;  // -1 none
    uint8_t m_PreviewNoImage;
    char m_PreviewName[EDITOR_ENTRY_NAME_BYTES];
    char m_PreviewDetails[EDITOR_REFUSAL_BYTES];

    // Inventions, in research order.
    const EditorInventionEntry* m_InventionEntries;
    int32_t m_InventionEntryCount;
    int32_t m_PreInventedStart;
    int32_t m_PreInventedCount;
    int32_t m_DuringGameStart;
    int32_t m_DuringGameCount;
    int32_t m_PreviewInvention;  // -1 none
    char m_PreviewInventionName[EDITOR_ENTRY_NAME_BYTES];
    char m_PreviewInventionGroup[EDITOR_TAB_TITLE_BYTES];

    // Map tools.
    int32_t m_LandToolX;
    int32_t m_LandToolY;
    int32_t m_OwnershipType;  // 0..4
    int32_t m_GuestStartX;    // EDITOR_GUEST_START_NONE: none
    int32_t m_GuestStartY;
    int32_t m_GuestStartZ;
    int32_t m_EntranceToolState;  // 0 none, 1 ghost placed, 2 over a park entrance
    int32_t m_EntranceGhostX;     // -1 none
    int32_t m_EntranceGhostY;
    int32_t m_EntranceDirection;  // 0..3
    int32_t m_MapSize;            // tiles, square

    // Objective.
    DropdownList m_ObjectiveList;  // entry values: objective types
    uint8_t m_ObjectiveUses[EDITOR_OBJECTIVE_USES_COUNT];
    EditorValueRow m_ObjectiveValueA;
    EditorValueRow m_ObjectiveValueB;
    EditorValueRow m_ObjectiveDate;
    DropdownList m_ClimateList;
    DropdownList m_ScenarioGroupList;
    char m_ParkName[64];
    uint8_t m_ParkNameEditable;
    char m_ScenarioName[64];
    uint8_t m_ScenarioNameEditable;
    char m_ScenarioDetails[256];
    uint8_t m_ScenarioDetailsEditable;
    uint8_t m_BrandPark;
    uint8_t m_BrandToggleShown;

    // Options window.
    ObjectPreviewRecord m_OptionsTabImage[3];
    uint8_t m_NoMoney;
    uint8_t m_MarketingForbidden;
    EditorValueRow m_InitialCash;
    EditorValueRow m_InitialLoan;
    EditorValueRow m_MaximumLoan;
    EditorValueRow m_InterestRate;
    uint8_t m_PreferLessIntense;
    uint8_t m_PreferMoreIntense;
    EditorValueRow m_CashPerGuest;
    EditorValueRow m_InitialHappiness;
    EditorValueRow m_InitialHunger;
    EditorValueRow m_InitialThirst;
    uint8_t m_TreeRemovalForbidden;
    uint8_t m_LandscapeChangesForbidden;
    uint8_t m_HighConstructionForbidden;
    uint8_t m_HarderParkRating;
    uint8_t m_HarderGuestGeneration;
    DropdownList m_ParkEntryTypeList;  // selected 1 exactly when free entry is off
    EditorValueRow m_LandPrice;
    EditorValueRow m_ConstructionRightsPrice;
    EditorValueRow m_EntryPrice;
};
