#pragma once
// The ride selector: seven tabs of ride categories, each with the invented vehicles of
// the invented ride types in their presentation order (built from the loaded ride
// objects and the research state; valid until either changes).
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

// Rebuilds the seven tabs.
void ride_selector_build_lists();
// The image of a ride object (its record) the selector shows: the object's first, or its second
// when the object names one ride type, its third when two.
uint32_t ride_selector_preview_image(const uint8_t* object);
// The estimated build price the selector shows for a ride type (money tenths).
int32_t ride_selector_estimate_price(int rideType);
