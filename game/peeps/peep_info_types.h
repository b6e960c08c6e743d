#pragma once
// The person windows' record: what a guest's or a staff member's window shows, filled by the
// game for the screens to read.
#include <cstddef>
#include <cstdint>

#include "game/core/list_models_types.h"
#include "game/core/locator_preview_types.h"
#include "game/peeps/peep_types.h"
#include "text_ids.h"  // generated from resources/text/english.txt

constexpr int PEEP_INFO_TEXT_BYTES = 64;
constexpr int PEEP_WINDOW_MESSAGE_BYTES = 128;
constexpr int PEEP_WINDOW_LINE_BYTES = 128;
constexpr int PEEP_WINDOW_PREVIEWS = 10;
constexpr int PEEP_WINDOW_RIDES_MAX = 256;
constexpr int PEEP_WINDOW_ITEMS_MAX = 12;
constexpr int PEEP_WINDOW_BARS = 6;
constexpr uint8_t PEEP_WINDOW_THOUGHT_NONE = 255;
constexpr uint32_t PEEP_WINDOW_RESERVED_FILLED = 0xFFFFFFFF;
constexpr uint16_t PEEP_WINDOW_PREVIEW_TEXT = TEXT_STAFF_NAME_MECHANIC;
// Ticks between rebuilds of the rides-ridden list, and the thought-71 timing.
constexpr uint32_t PEEP_WINDOW_RIDES_TICKS = 600;
constexpr uint32_t PEEP_WINDOW_FIRST_THOUGHT_TICKS = 3600;
constexpr uint32_t PEEP_WINDOW_NEXT_THOUGHT_TICKS = 1024;

// Tabs and staff extras.
enum : uint32_t {
    PEEP_WINDOW_TABS_STAFF = 7,
    PEEP_WINDOW_TABS_SECURITY = 5,
    PEEP_WINDOW_TABS_GUEST = 1016,
    PEEP_WINDOW_TABS_GUEST_NO_MONEY = 952,
    PEEP_WINDOW_EXTRA_HANDYMAN = 1,
    PEEP_WINDOW_EXTRA_MECHANIC = 2,
    PEEP_WINDOW_EXTRA_COSTUMES = 4,
};

// Bars: the level in the low byte, a colour in bits 8 to 14, bit 15 a warning.
enum : int {
    PEEP_BAR_HAPPINESS,
    PEEP_BAR_ENERGY,
    PEEP_BAR_HUNGER,
    PEEP_BAR_THIRST,
    PEEP_BAR_NAUSEA,
    PEEP_BAR_TOILET,
};
constexpr uint16_t PEEP_BAR_WARNING = 0x8000;

enum PeepRideField : int {
    PEEP_FIELD_CURRENT_RIDE = 104,  // u8: 255 none
    PEEP_FIELD_CURRENT_TRAIN = 106,
    PEEP_FIELD_CURRENT_CAR = 107,
};

// The person part of the world-info record: what the guest and staff windows show.
struct PersonWindowRecord {
    uint8_t m_Filled;     // 0 until the first fill, which sets the parts that never change
    uint16_t m_Message;   // error text of the last adjust, 0 none
    uint32_t m_Reserved;  // PEEP_WINDOW_RESERVED_FILLED once filled
    int32_t m_Argument;   // the view word: what the window asked for, -1 none
    uint32_t m_LastRidesTime;
    uint32_t m_NextThoughtTime;
    uint8_t m_Gone;  // the slot no longer holds a person
    uint8_t m_RidesChanged;
    char m_MessageText[PEEP_WINDOW_MESSAGE_BYTES];         // display text
    ObjectPreviewRecord m_Previews[PEEP_WINDOW_PREVIEWS];  // m_OwnImage holds the sprite index
    uint32_t m_Tabs;
    uint32_t m_Extras;
    char m_Name[PEEP_INFO_TEXT_BYTES];  // display text
    char m_Status[PEEP_INFO_TEXT_BYTES];
    uint8_t m_IsGuest;
    uint8_t m_OffMap;
    uint8_t m_MayPickUp;
    uint8_t m_BeingPickedUp;
    uint16_t m_Sprite;
    uint8_t m_Face;
    DropdownList m_Costumes;
    // Staff.
    uint8_t m_HireMonth;  // month 2 to 9
    int16_t m_HireYear;
    int16_t m_Wage;
    uint8_t m_TakesMoney;
    uint8_t m_HandymanOrders[4];
    uint8_t m_MechanicOrders[2];
    int16_t m_HandymanCounts[4];  // lawns mown, gardens watered, litter swept, bins emptied
    int16_t m_MechanicCounts[2];  // rides inspected, rides fixed
    // Guests.
    uint8_t m_Tracked;
    uint8_t m_Selected;
    int16_t m_Bars[PEEP_WINDOW_BARS];
    int16_t m_TimeInPark;
    uint8_t m_IntensityMin;
    uint8_t m_IntensityMax;
    uint8_t m_NauseaTolerance;
    char m_FavouriteRide[PEEP_INFO_TEXT_BYTES];
    uint8_t m_RidesCount;
    uint8_t m_Rides[PEEP_WINDOW_RIDES_MAX];
    int16_t m_Cash;
    uint32_t m_CashSpent;
    int16_t m_EntrySpending;
    int16_t m_RideSpending;
    int16_t m_FoodSpending;
    int16_t m_DrinkSpending;
    int16_t m_OtherSpending;
    uint8_t m_RidesRidden;
    uint8_t m_FoodCount;
    uint8_t m_DrinkCount;
    uint8_t m_SouvenirCount;
    uint8_t m_NewThought;  // slot shown first, PEEP_WINDOW_THOUGHT_NONE none
    uint8_t m_Spare;
    char m_Thoughts[PEEP_THOUGHT_SLOTS][PEEP_WINDOW_LINE_BYTES];
    char m_Items[PEEP_WINDOW_ITEMS_MAX][PEEP_WINDOW_LINE_BYTES];
    uint8_t m_ItemLow[PEEP_WINDOW_ITEMS_MAX];  // 1 an item of items_low, 0 of items_high
    uint8_t m_ItemNumber[PEEP_WINDOW_ITEMS_MAX];
};
