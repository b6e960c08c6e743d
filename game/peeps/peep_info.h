#pragma once
// What the locators, views, lists and person windows ask of guests and staff: the person
// window record, names and status texts, the mood face, thought texts, what a rider sits
// in, where a person is shown and the window's preview images.
#include <cstddef>
#include <cstdint>

#include "game/core/list_models.h"
#include "game/core/locator_preview.h"
#include "game/peeps/peep_types.h"
#include "text_ids.h"  // generated from resources/text/english.txt

struct GameTextArgs;
struct Ride;
struct SpriteRecord;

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

// Fills the person window record of the person in slot `sprite`; m_Argument is left alone.
void peep_fill_window_data(int sprite, PersonWindowRecord* record);
// The name and status lines as display text (64 bytes each), empty for no person.
void peep_get_name_and_status(int sprite, char* name, char* status);
// The name's string id, with its argument stored at `offset` of the block.
uint16_t peep_get_name_args(const SpriteRecord& peep, GameTextArgs& args, int offset);
// The common arguments of a tracked guest's news: its name (offsets 0 to 5), then the
// ride's name from offset 6 when a ride is given; the rest cleared.
void peep_set_news_args(const Peep& guest, const Ride* ride);
// The status line's text id by state, its arguments stored from `offset`; 0 for a state
// outside the table.
uint16_t peep_get_status_string(const SpriteRecord& peep, GameTextArgs& args, int offset);
// Which 0: the status text; 1: the newest thought while it is fresh (0 when there is none);
// any other: 0. The arguments start at 0 of the block.
uint16_t peep_get_status_or_thought(const SpriteRecord& peep, int which, GameTextArgs& args);
// Whether a thought type's argument is a ride.
bool peep_thought_names_ride(int type);
// A thought's text id, with its ride or item argument stored from `offset`.
uint16_t peep_get_thought_text(int type, int argument, GameTextArgs& args, int offset);
// Mood face 0 to 12 and its image.
int peep_get_face_index(const SpriteRecord& peep);
uint32_t peep_get_face_image(const SpriteRecord& peep);
// The six bar words of a guest (PEEP_BAR_* order).
void peep_get_bars(const Peep& peep, int16_t bars[PEEP_WINDOW_BARS]);
// The costume list of the loaded scenery groups: one entry per costume they allow.
void peep_fill_costume_list(DropdownList& list);
// Whether the person sits in a ride's car (states 3 and 4).
bool peep_is_on_ride(const SpriteRecord& peep);
// Where the person is shown: x 0x8000 (false) while picked up; off the map aboard a ride
// with its trains built, its car; otherwise off the map, above the ride's overall-view
// tile; on the map, 6 above its feet.
bool peep_get_display_position(const SpriteRecord& peep, int32_t* x, int32_t* y, int32_t* z);
// The car a riding person sits in, null when it has none on record.
SpriteRecord* peep_get_car(const SpriteRecord& peep);
// The image of a person window preview (category OBJECT_PREVIEW_PERSON, the preview kind in
// m_Kind, the sprite index in m_OwnImage) at frame counter `frame`.
void peep_get_preview_image(ObjectPreviewRecord* record, int animate, uint32_t frame);
