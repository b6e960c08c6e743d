// The person window record: the parts set once, and what each fill refreshes.
#include <cstdio>
#include <cstring>

#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/finance.h"
#include "game/core/game_random.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/map/plugin.h"
#include "game/map/plugin_types.h"
#include "game/peeps/peep_info.h"
#include "game/peeps/peep_list_select.h"
#include "game/peeps/peep_motion.h"
#include "game/peeps/peep_pickup.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_thought.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "text_ids.h"

namespace {

constexpr int FORMAT_BYTES = 512;
constexpr uint16_t COSTUME_TEXT_FIRST = TEXT_COSTUME;
constexpr uint16_t INVENTORY_ENTRY = TEXT_INVENTORY_ENTRY;
constexpr uint32_t ITEM_IMAGE_LOW = 5096;
constexpr uint32_t ITEM_IMAGE_HIGH = 5124;
constexpr uint16_t ITEM_INVENTORY_LOW = TEXT_ITEM_INVENTORY;
constexpr uint16_t ITEM_INVENTORY_HIGH = TEXT_ITEM_INVENTORY_HIGH;
constexpr uint16_t ITEM_NAME_LOW = TEXT_ITEM_NAME;
// Shifted down by 32 so that item_detail can add the whole item number: item 33 gives
// TEXT_ITEM_NAME_HIGH + 1. ITEM_INVENTORY_HIGH has no such shift, and fill_items subtracts the 32
// itself.
constexpr uint16_t ITEM_NAME_HIGH = TEXT_ITEM_NAME_HIGH - 32;
constexpr uint16_t VOUCHER_TEXT_FIRST = TEXT_VOUCHER;
constexpr int VOUCHER_TYPES = 4;
// The limits are bit counts: bits 28 to 31 of m_ItemsLow are not listed, and bits 0 to 21 of
// m_ItemsHigh give items 32 to 53.
constexpr int ITEMS_LOW_SHOWN = 28;
constexpr int ITEMS_HIGH_SHOWN = 22;
constexpr uint32_t THOUGHT_CHANCE = 10921;
constexpr uint8_t THOUGHT_NO_ARGUMENT = 255;
constexpr uint32_t IMAGE_REMAP_ONE = 1u << 29;
constexpr uint8_t STAFF_HANDYMAN = 0;
constexpr uint8_t STAFF_MECHANIC = 1;
constexpr uint8_t STAFF_SECURITY = 2;
constexpr uint8_t STAFF_ENTERTAINER = 3;
constexpr int BAR_WARNING_LOW = 50;

uint32_t ticks() { return g_GameState.m_Date.m_TickCounter; }
bool takes_money() { return (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_MONEY) == 0; }

int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Joins the parts by OR, so the level has to stay below the colour bits: level 40 with colour
// 0x0E00 gives 0x0E28, before the warning flag.
int16_t bar(int level, bool warning, uint16_t colour) {
    return int16_t(uint16_t(level | colour | (warning ? PEEP_BAR_WARNING : 0)));
}

// The text is built in the game's own character set and converted afterwards, so it passes through
// FORMAT_BYTES whatever the capacity of out. Callers pass null args for texts that take none.
void format_display(uint16_t id, const GameTextArgs* args, char* out, size_t capacity) {
    char text[FORMAT_BYTES];
    format_string(id, text, sizeof(text), args);
    game_charset_to_utf8(text, out, capacity);
}

void set_park_name_args(GameTextArgs& args, int offset) {
    const ParkHead& head = g_GameState.m_Park.m_Head;
    game_text_args_set_u16(args, offset, head.m_NameId);
    game_text_args_set_u16(args, offset + 2, head.m_NameArg0);
    game_text_args_set_u16(args, offset + 4, head.m_NameArg1);
}

// An unused ride number leaves args untouched; fill_items hands them in zeroed.
void set_ride_name_args(int ride, GameTextArgs& args, int offset) {
    if (const Ride* r = ride_get_used(ride))
        ride_set_name_args(*r, args, offset);
}

// ---- First fill ----

void fill_staff_once(const Peep& p, PersonWindowRecord& r) {
    r.m_IsGuest = 0;
    r.m_Tabs = PEEP_WINDOW_TABS_SECURITY;
    r.m_Extras = 0;
    // For staff, m_RidesRidden holds the staff type. It is checked before it indexes the wage
    // table; a type out of range keeps the zero wage left by fill_once.
    const uint8_t type = p.m_RidesRidden;
    if (type < STAFF_TYPE_COUNT)
        r.m_Wage = int16_t(g_StaffWages[type]);
    switch (type) {
    case STAFF_HANDYMAN:
        r.m_Tabs = PEEP_WINDOW_TABS_STAFF;
        r.m_Extras = PEEP_WINDOW_EXTRA_HANDYMAN;
        break;
    case STAFF_MECHANIC:
        r.m_Tabs = PEEP_WINDOW_TABS_STAFF;
        r.m_Extras = PEEP_WINDOW_EXTRA_MECHANIC;
        break;
    case STAFF_SECURITY: break;
    case STAFF_ENTERTAINER:
        r.m_Tabs = PEEP_WINDOW_TABS_STAFF;
        r.m_Extras = PEEP_WINDOW_EXTRA_COSTUMES;
        peep_fill_costume_list(r.m_Costumes);
        break;
    default: break;  // a damaged record: the security guard's tabs and no extras
    }
    r.m_TakesMoney = takes_money();
    // Staff keep the month-year of hiring in park_entry_time.
    const uint16_t hired = uint16_t(p.m_ParkEntryTime);
    // The hiring date is a count of months from the start: 0 gives month 2 of year 1, and
    // DATE_MONTHS_PER_YEAR gives month 2 of year 2.
    r.m_HireMonth = uint8_t(hired % DATE_MONTHS_PER_YEAR + 2);
    r.m_HireYear = int16_t(hired / DATE_MONTHS_PER_YEAR + 1);
}

void fill_guest_once(const Peep& p, PersonWindowRecord& r) {
    r.m_IsGuest = 1;
    r.m_Extras = 0;
    r.m_Tabs = takes_money() ? PEEP_WINDOW_TABS_GUEST : PEEP_WINDOW_TABS_GUEST_NO_MONEY;
    // Both limits share one value, the minimum in the low four bits and the maximum above them:
    // 0x73 gives 3 to 7.
    r.m_IntensityMin = p.m_IntensityPref & 15;
    r.m_IntensityMax = p.m_IntensityPref >> 4;
    r.m_NauseaTolerance = p.m_NauseaTolerance & 3;
    r.m_FavouriteRide[0] = 0;
    if (const Ride* ride = ride_get_used(p.m_FavouriteRide))
        ride_format_name(*ride, r.m_FavouriteRide, sizeof(r.m_FavouriteRide));
    // Zero makes fill_guest build the ride list on this same fill, provided the tick counter is
    // already past PEEP_WINDOW_RIDES_TICKS.
    r.m_LastRidesTime = 0;
    r.m_NextThoughtTime = ticks() + PEEP_WINDOW_FIRST_THOUGHT_TICKS;
}

// Starts the record anew for one person. Clearing it also resets m_Filled, which
// peep_fill_window_data sets again near its end, and gives zeros to the fields that the guest or
// staff branch does not write.
void fill_once(const Peep& p, int sprite, PersonWindowRecord& r) {
    // Nothing of an earlier person stays; the view word is the caller's.
    const int32_t argument = r.m_Argument;
    std::memset(&r, 0, sizeof(r));
    r.m_Argument = argument;
    for (int i = 0; i < PEEP_WINDOW_PREVIEWS; ++i) {
        ObjectPreviewRecord& preview = r.m_Previews[i];
        preview = ObjectPreviewRecord{};
        preview.m_Category = OBJECT_PREVIEW_PERSON;
        preview.m_Kind = uint8_t(i);
        preview.m_OwnImage = uint32_t(sprite);
    }
    r.m_NewThought = PEEP_WINDOW_THOUGHT_NONE;
    r.m_Message = 0;
    r.m_Reserved = PEEP_WINDOW_RESERVED_FILLED;
    r.m_Gone = 0;
    dropdown_list_reset(r.m_Costumes);
    if (p.m_PeepType == PEEP_TYPE_GUEST)
        fill_guest_once(p, r);
    else
        fill_staff_once(p, r);
    // The next fill compares this with its own sprite number to tell whether the record still
    // belongs to the same person.
    r.m_Sprite = uint16_t(sprite);
}

// ---- Guests ----

void fill_rides(const Peep& p, PersonWindowRecord& r) {
    int n = 0;
    for (int ride = 0; ride < PEEP_WINDOW_RIDES_MAX && n < PEEP_WINDOW_RIDES_MAX; ++ride) {
        // One bit per ride, eight to a byte: ride 13 is bit 5 of byte 1.
        if (!(p.m_RidesRiddenMask[ride >> 3] & (1 << (ride & 7))))
            continue;
        // A bit can outlast its ride, so unused ride numbers are skipped, as are types outside
        // RIDE_CLASS_RIDE.
        const Ride* used = ride_get_used(ride);
        if (used && ride_type_class(used->m_Type) == RIDE_CLASS_RIDE)
            r.m_Rides[n++] = uint8_t(ride);
    }
    r.m_RidesCount = uint8_t(n);
}

void fill_thoughts(Peep& p, PersonWindowRecord& r) {
    // All lines are emptied first because the loop below stops at the first free slot and would
    // otherwise leave old thoughts after it.
    for (auto& line : r.m_Thoughts)
        line[0] = 0;
    r.m_NewThought = PEEP_WINDOW_THOUGHT_NONE;
    for (int i = 0; i < PEEP_THOUGHT_SLOTS; ++i) {
        const PeepThought& t = p.m_Thoughts[i];
        if (t.m_Type == PEEP_THOUGHT_NONE)
            break;
        GameTextArgs args{};
        const uint16_t id = peep_get_thought_text(t.m_Type, t.m_Argument, args, 0);
        format_display(id, &args, r.m_Thoughts[i], PEEP_WINDOW_LINE_BYTES);
        // The lowest slot with freshness 1 wins; later ones do not replace it.
        if (t.m_Freshness == 1 && r.m_NewThought == PEEP_WINDOW_THOUGHT_NONE)
            r.m_NewThought = uint8_t(i);
    }
    // Clearing the flag keeps fill_guest from rebuilding the lines on later fills until it is set
    // again. This is why the person is not const here.
    p.m_WindowFlags &= uint8_t(~PEEP_WINDOW_THOUGHTS);
    peep_motion_touch(p);
}

// The detail after an item's name: which ride took the photo, what the voucher gives, or
// the park's name.
void item_detail(const Peep& p, int item, GameTextArgs& args) {
    // Bytes 0 to 3 of the arguments hold the item's image and bytes 4 and 5 its name, both set by
    // fill_items, so the detail starts at 6.
    constexpr int AT = 6;
    switch (item) {
    case 3: set_ride_name_args(p.m_PhotoRide3, args, AT); return;
    case 32:
    case 33:
    case 34: set_ride_name_args(p.m_PhotoRides[item - 32], args, AT); return;
    case SHOP_ITEM_VOUCHER:
        // Known kinds put their own text at 6 and what it refers to at 8: a ride's name, an item's
        // name, or the park's name for the remaining two kinds.
        if (p.m_VoucherType < VOUCHER_TYPES) {
            game_text_args_set_u16(args, AT, uint16_t(VOUCHER_TEXT_FIRST + p.m_VoucherType));
            if (p.m_VoucherType == PEEP_VOUCHER_FREE_RIDE) {
                set_ride_name_args(p.m_VoucherTarget, args, AT + 2);
            } else if (p.m_VoucherType == PEEP_VOUCHER_FREE_ITEM) {
                const int v = p.m_VoucherTarget;
                if (v < PEEP_ITEM_COUNT)
                    game_text_args_set_u16(args, AT + 2, uint16_t(v < 32 ? ITEM_NAME_LOW + v : ITEM_NAME_HIGH + v));
            } else {
                set_park_name_args(args, AT + 2);
            }
            return;
        }
        break;  // a voucher kind from a damaged record names only the park
    default: break;
    }
    set_park_name_args(args, AT);
}

uint32_t item_image(const Peep& p, int item) {
    if (item >= 32)
        return ITEM_IMAGE_HIGH + uint32_t(item - 32);
    // Minus one means the item has no colour of its own; zero is a valid colour and still needs
    // the remap bit.
    int colour = -1;
    switch (item) {
    case SHOP_ITEM_BALLOON: colour = p.m_BalloonColour; break;
    case SHOP_ITEM_UMBRELLA: colour = p.m_UmbrellaColour; break;
    case SHOP_ITEM_HAT: colour = p.m_HatColour; break;
    case SHOP_ITEM_TSHIRT: colour = p.m_ShirtColour; break;
    default: break;
    }
    const uint32_t image = ITEM_IMAGE_LOW + uint32_t(item);
    // The colour takes five bits from bit 19 up, so colour 3 adds 3 << 19, and IMAGE_REMAP_ONE
    // goes with it.
    return colour < 0 ? image : image | (uint32_t(colour & 31) << 19) | IMAGE_REMAP_ONE;
}

void fill_items(const Peep& p, PersonWindowRecord& r) {
    for (auto& line : r.m_Items)
        line[0] = 0;
    std::memset(r.m_ItemLow, 0, sizeof(r.m_ItemLow));
    std::memset(r.m_ItemNumber, 0, sizeof(r.m_ItemNumber));
    int n = 0;
    // Writes entry n and then advances n. It does no bounds check itself, so both loops below test
    // n against PEEP_WINDOW_ITEMS_MAX before they call it.
    auto add = [&](int item) {
        GameTextArgs args{};
        game_text_args_set_u32(args, 0, item_image(p, item));
        game_text_args_set_u16(args, 4,
                               uint16_t(item < 32 ? ITEM_INVENTORY_LOW + item : ITEM_INVENTORY_HIGH + item - 32));
        item_detail(p, item, args);
        format_display(INVENTORY_ENTRY, &args, r.m_Items[n], PEEP_WINDOW_LINE_BYTES);
        // Number and half together identify the item: item 33 is stored as number 1 with the low
        // mark off.
        r.m_ItemLow[n] = item < 32;
        r.m_ItemNumber[n] = uint8_t(item < 32 ? item : item - 32);
        ++n;
    };
    for (int i = 0; i < ITEMS_LOW_SHOWN && n < PEEP_WINDOW_ITEMS_MAX; ++i)
        if (p.m_ItemsLow & (1u << i))
            add(i);
    for (int k = 0; k < ITEMS_HIGH_SHOWN && n < PEEP_WINDOW_ITEMS_MAX; ++k)
        if (p.m_ItemsHigh & (1u << k))
            add(32 + k);
}

void fill_guest(Peep& p, PersonWindowRecord& r, bool first) {
    r.m_Tracked = (p.m_PeepFlags & PEEP_FLAG_TRACKING) != 0;
    r.m_Selected = peep_list_selected() == p.m_Index;
    peep_get_bars(p, r.m_Bars);
    // An entry time of 0xFFFFFFFF stands for none and shows as 0. Otherwise the unit is 2048
    // ticks, so 20480 ticks in the park give 10.
    r.m_TimeInPark = p.m_ParkEntryTime == 0xFFFFFFFF ? 0 : int16_t((ticks() - p.m_ParkEntryTime) >> 11);
    // The ride list is rebuilt on a timer, not on a flag, and m_RidesChanged tells the reader that
    // it was.
    if (r.m_LastRidesTime + PEEP_WINDOW_RIDES_TICKS < ticks()) {
        fill_rides(p, r);
        r.m_LastRidesTime = ticks();
        r.m_RidesChanged = 1;
    }
    r.m_Cash = int16_t(p.m_Cash & 0xFFFF);
    r.m_CashSpent = p.m_CashSpent;
    r.m_EntrySpending = int16_t(p.m_EntrySpending);
    r.m_RideSpending = int16_t(p.m_RideSpending);
    // Tallies and purchase counts are numbered differently: food is tally 1 but count 0, and drink
    // is tally 0 but count 1.
    r.m_FoodSpending = int16_t(p.m_ItemSpendingTally1);
    r.m_DrinkSpending = int16_t(p.m_ItemSpendingTally0);
    r.m_OtherSpending = int16_t(p.m_ItemSpendingTally2);
    r.m_RidesRidden = p.m_RidesRidden;
    r.m_FoodCount = p.m_PurchaseCounts[0];
    r.m_DrinkCount = p.m_PurchaseCounts[1];
    r.m_SouvenirCount = p.m_PurchaseCounts[2];
    // Thoughts and items are the costly text parts, so after the first fill they are redone when
    // the person's window flags ask for it.
    if (first || (p.m_WindowFlags & PEEP_WINDOW_THOUGHTS))
        fill_thoughts(p, r);
    if (first || (p.m_WindowFlags & PEEP_WINDOW_INVENTORY))
        fill_items(p, r);
}

void fill_staff(const Peep& p, PersonWindowRecord& r) {
    // Staff keep their orders as bits in m_TargetTimer: a handyman's value of 5 means orders 0 and
    // 2 are on.
    const uint8_t orders = p.m_TargetTimer;
    if (r.m_Extras & PEEP_WINDOW_EXTRA_HANDYMAN) {
        for (int i = 0; i < 4; ++i)
            r.m_HandymanOrders[i] = (orders >> i) & 1;
        // The spending fields of a guest serve as work counters for staff. The mechanic below
        // reads the first two in the opposite order, so the two blocks cannot share an index.
        r.m_HandymanCounts[0] = int16_t(p.m_EntrySpending);
        r.m_HandymanCounts[1] = int16_t(p.m_RideSpending);
        r.m_HandymanCounts[2] = int16_t(p.m_ItemSpendingTally1);
        r.m_HandymanCounts[3] = int16_t(p.m_ItemSpendingTally2);
    }
    if (r.m_Extras & PEEP_WINDOW_EXTRA_MECHANIC) {
        r.m_MechanicOrders[0] = orders & 1;
        r.m_MechanicOrders[1] = (orders >> 1) & 1;
        r.m_MechanicCounts[0] = int16_t(p.m_RideSpending);
        r.m_MechanicCounts[1] = int16_t(p.m_EntrySpending);
    }
    // Costume values start at sprite set 4, so sprite set 6 selects the entry with value 2.
    if (r.m_Extras & PEEP_WINDOW_EXTRA_COSTUMES)
        dropdown_list_select_value(r.m_Costumes, int32_t(p.m_SpriteSet) - 4);
}

// Turns the message id left by the last adjustment into text. An id of 0 gives an empty text, and
// a name already in use gets two lines, the general refusal and then the reason.
void fill_message(PersonWindowRecord& r) {
    r.m_MessageText[0] = 0;
    if (r.m_Message == 0)
        return;
    if (r.m_Message == TEXT_NAME_IN_USE) {
        char first[PEEP_WINDOW_MESSAGE_BYTES];
        char second[PEEP_WINDOW_MESSAGE_BYTES];
        format_display(TEXT_CANT_RENAME, nullptr, first, sizeof(first));
        format_display(TEXT_NAME_IN_USE, nullptr, second, sizeof(second));
        // Both lines are cut to what the message holds.
        const int n = std::snprintf(r.m_MessageText, sizeof(r.m_MessageText), "%.*s\n", 100, first);
        // snprintf returns the length it wanted, which can exceed the buffer; the test keeps the
        // remaining size from wrapping below zero.
        if (n > 0 && size_t(n) < sizeof(r.m_MessageText))
            string_copy_bounded(r.m_MessageText + n, second, sizeof(r.m_MessageText) - size_t(n));
        return;
    }
    format_display(r.m_Message, nullptr, r.m_MessageText, sizeof(r.m_MessageText));
}

}  // namespace

// Scales the raw needs to bar lengths. Those computed below are cut to eight bits, and the added
// constants are chosen so that the lowest input lands on 256, which the mask turns into 0. Hunger
// and thirst run the other way, from a full bar down.
void peep_get_bars(const Peep& p, int16_t bars[PEEP_WINDOW_BARS]) {
    const int happy = p.m_Happiness > 10 ? p.m_Happiness : 10;
    bars[PEEP_BAR_HAPPINESS] = bar(happy, happy < BAR_WARNING_LOW, 0x0E00);
    // Energy 32 gives 8192 >> 5 = 256, masked to 0 and then raised to the minimum of 10; energy
    // 128 gives 511, masked to 255.
    int energy = ((p.m_Energy * 85 + 5472) >> 5) & 255;
    energy = energy > 10 ? energy : 10;
    bars[PEEP_BAR_ENERGY] = bar(energy, energy < BAR_WARNING_LOW, 0x0E00);
    // A low stored value means a long bar: 32 gives 50 - 51 = -1, masked to 255, and 190 gives 50
    // - 302 = -252, masked to 4.
    const int hunger = (50 - (clamp(p.m_Hunger, 32, 190) * 51 >> 5)) & 255;
    bars[PEEP_BAR_HUNGER] = bar(hunger, hunger > 170, 0x1C00);
    // The complement turns the scale round: 32 gives 256, inverted and masked to 255, and 190
    // gives 507, which ends as 4. The clamp keeps the result from wrapping past either end.
    const int thirst = ~((clamp(p.m_Thirst, 32, 190) * 51 + 6560) >> 5) & 255;
    bars[PEEP_BAR_THIRST] = bar(thirst, thirst > 169, 0x1C00);
    const int nausea = (((p.m_Nausea > 32 ? p.m_Nausea : 32) * 36 + 7040) >> 5) & 255;
    bars[PEEP_BAR_NAUSEA] = bar(nausea, nausea > 120, 0x1C00);
    // 32 gives 0 and the upper clamp of 210 gives 506, masked to 250; a larger value would soon
    // wrap to a short bar.
    const int toilet = ((clamp(p.m_Toilet, 32, 210) * 45 + 6752) >> 5) & 255;
    bars[PEEP_BAR_TOILET] = bar(toilet, toilet > 160, 0x1C00);
}

void peep_fill_costume_list(DropdownList& list) {
    dropdown_list_reset(list);
    uint32_t costumes = 0;
    for (int slot = 0; slot < OBJECT_SLOT_COUNTS[OBJECT_TYPE_SCENERY_GROUP]; ++slot) {
        const uint8_t* data = plugin_slot_data(OBJECT_TYPE_SCENERY_GROUP, slot);
        // The length is checked before the costume mask is read, so a short record is not read
        // past its end.
        if (data &&
            plugin_slot_length(OBJECT_TYPE_SCENERY_GROUP, slot) >= OBJECT_RECORD_BYTES[OBJECT_TYPE_SCENERY_GROUP])
            costumes |= read_le32(data + SCENERY_GROUP_COSTUMES);
    }
    // Entries follow bit order, and the bit number is kept as the entry's value because row and
    // value differ once a bit is missing: mask 5 gives row 1 the value 2.
    for (int j = 0; j < 32 && list.m_Count < DROPDOWN_LIST_MAX; ++j)
        if (costumes & (1u << j))
            dropdown_list_add_string_id(list, uint16_t(COSTUME_TEXT_FIRST + j), j);
}

void peep_fill_window_data(int sprite, PersonWindowRecord* record) {
    if (record == nullptr)
        return;
    PersonWindowRecord& r = *record;
    SpriteRecord* s = sprite >= 0 && sprite < SPRITE_SLOT_COUNT ? sprite_get(sprite) : nullptr;
    // A number out of range, or a slot that no longer holds a person, marks the record gone and
    // empties name and status. The other fields keep their last contents, and a pending message is
    // still formatted.
    if (s == nullptr || s->m_Kind != SPRITE_KIND_PERSON) {
        r.m_Gone = 1;
        r.m_Sprite = uint16_t(sprite);
        r.m_Name[0] = 0;
        r.m_Status[0] = 0;
        fill_message(r);
        return;
    }
    Peep& p = *peep_of(s);
    // A record filled for someone else (a shared record moved on) starts again.
    const bool first = r.m_Filled == 0 || r.m_Sprite != uint16_t(sprite);
    if (first)
        fill_once(p, sprite, r);
    const bool guest = p.m_PeepType == PEEP_TYPE_GUEST;
    if (guest && r.m_NextThoughtTime < ticks()) {
        // The low 16 bits without bit 0 give 32768 equally spaced values, of which 5461 lie below
        // 10921, about one in six. The roll is drawn before the view word is tested, so the view
        // does not change how many random numbers are used.
        const uint32_t roll = game_random();
        if ((roll & 0xFFFE) < THOUGHT_CHANCE && r.m_Argument == 0)
            peep_insert_thought(p, PEEP_THOUGHT_RANDOM, THOUGHT_NO_ARGUMENT);
        r.m_NextThoughtTime = ticks() + PEEP_WINDOW_NEXT_THOUGHT_TICKS;
    }
    r.m_Face = guest ? uint8_t(peep_get_face_index(*s)) : 0;
    const uint8_t state = p.m_State;
    // People on, entering or leaving a ride can also have a null location, so those states do not
    // count as off the map.
    r.m_OffMap = p.m_X == SPRITE_LOCATION_NULL && state != PEEP_STATE_ON_RIDE && state != PEEP_STATE_LEAVING_RIDE &&
                 state != PEEP_STATE_ENTERING_RIDE;
    r.m_MayPickUp = peep_pickup_allowed(state);
    r.m_BeingPickedUp = peep_pickup_held() == p.m_Index;
    r.m_Gone = 0;
    peep_get_name_and_status(sprite, r.m_Name, r.m_Status);
    if (guest)
        fill_guest(p, r, first);
    else
        fill_staff(p, r);
    // Set after the guest or staff part has run, as that part still uses the first-fill decision
    // made above.
    r.m_Filled = 1;
    fill_message(r);
}
