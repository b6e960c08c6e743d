#pragma once
// The ride selector's tabs and entries as the ride screens read them.
#include <cstdint>
#include "game/paint/sprite_group.h"

constexpr int RIDE_SELECTOR_TAB_COUNT = 7;
constexpr int RIDE_SELECTOR_FILLED_TABS = 6;  // the last tab stays empty
// Each (ride type, vehicle) pair at most once: 128 objects of up to three types.
constexpr int RIDE_SELECTOR_ENTRY_MAX = 128 * 3;
constexpr int RIDE_SELECTOR_NAME_BYTES = 64;
constexpr int RIDE_SELECTOR_DESCRIPTION_BYTES = 256;
constexpr int RIDE_SELECTOR_TAB_NAME_BYTES = 128;

struct RideSelectorEntry {
    uint8_t m_VehicleSlot;
    uint8_t m_RideType;
    int m_DesignCount;
    int32_t m_EstimatedPrice;               // 0 in the editors and in parks without money
    uint8_t m_Flags[2];                     // both 0 for types that end at their station without being saveable
    char m_Name[RIDE_SELECTOR_NAME_BYTES];  // UTF-8
    char m_Description[RIDE_SELECTOR_DESCRIPTION_BYTES];  // UTF-8
    SpriteGroup m_Preview;                                // one image and its box
};

struct RideSelectorTab {
    uint8_t m_InUse;
    uint8_t m_KindCode[2];                      // 1, 5
    uint8_t m_Category;                         // 0 to 6
    char m_Name[RIDE_SELECTOR_TAB_NAME_BYTES];  // UTF-8
    int m_EntryCount;
    RideSelectorEntry m_Entries[RIDE_SELECTOR_ENTRY_MAX];
};

struct RideSelectorTabs {
    RideSelectorTab m_Tabs[RIDE_SELECTOR_TAB_COUNT];
};
