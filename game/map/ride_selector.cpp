// The ride selector's tabs.
#include "game/map/ride_selector.h"

#include <cstring>

#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/park_start.h"
#include "game/files/track_design_index.h"
#include "game/map/plugin.h"
#include "game/map/research.h"
#include "game/map/scenery_lists.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "text_ids.h"

namespace {

// Builds the ride selector's tabs in one static block, which ride_selector_tabs hands out by
// pointer. ride_selector_build_lists resets the header and count of each tab, and fill_tab then
// walks the ride types in presentation order, keeping a vehicle only when its type and its object
// are both invented and the object names the tab's category. fill_entry turns each kept pair into
// texts, price, design count and preview. Entries are copies of what was loaded at that moment,
// and a rebuild overwrites them in place under a pointer taken earlier.
RideSelectorTabs s_RideTabs;

// The number of category bytes in a ride object's record; an object that names two categories
// appears in both tabs.
constexpr int CATEGORY_BYTES = 2;

const uint8_t* ride_object(int slot) {
    // A record shorter than the fixed ride record counts as not loaded, so callers can read its
    // fixed fields without checking the length again.
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_RIDE, slot);
    return data && plugin_slot_length(OBJECT_TYPE_RIDE, slot) >= OBJECT_RECORD_BYTES[OBJECT_TYPE_RIDE] ? data : nullptr;
}

// The type's vehicle list: the loaded ride objects naming the type, in slot order (the
// order their inits enter them).
int vehicle_list(int rideType, uint8_t* out) {
    int n = 0;
    for (int slot = 0; slot < OBJECT_SLOT_COUNTS[OBJECT_TYPE_RIDE]; ++slot) {
        const uint8_t* object = ride_object(slot);
        if (!object)
            continue;
        // The break enters a slot once even if its object names the type twice, which keeps n
        // within the slot count that sizes the caller's array. A type byte of 255 never matches.
        for (int i = 0; i < 3; ++i)
            if (object[RIDE_OBJECT_RIDE_TYPES + i] != 255 && object[RIDE_OBJECT_RIDE_TYPES + i] == rideType) {
                out[n++] = uint8_t(slot);
                break;
            }
    }
    return n;
}

bool in_category(const uint8_t* object, int category) {
    for (int i = 0; i < CATEGORY_BYTES; ++i)
        if (object[RIDE_OBJECT_CATEGORIES + i] == category)
            return true;
    return false;
}

void fill_entry(RideSelectorEntry& entry, int rideType, int slot, const uint8_t* object) {
    entry = RideSelectorEntry{};
    entry.m_VehicleSlot = uint8_t(slot);
    entry.m_RideType = uint8_t(rideType);
    entry.m_DesignCount = track_design_list_for_ride_type(rideType, slot, 0);
    const bool priced = !editor_mode_active() && !(g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_MONEY);
    entry.m_EstimatedPrice = priced ? ride_selector_estimate_price(rideType) : 0;
    const uint32_t flags = ride_type_flags(rideType);
    const bool plain = (flags & RIDE_TYPE_FLAG_ENDS_AT_STATION) && !(flags & RIDE_TYPE_FLAG_SAVEABLE);
    entry.m_Flags[0] = plain ? 0 : 1;
    entry.m_Flags[1] = plain ? 0 : 1;
    const uint32_t object_flags = read_le32(object + RIDE_OBJECT_FLAGS);
    // Objects without the own-name flag take the name of the ride type, so two such vehicles of
    // one type carry the same name.
    const uint16_t name = (object_flags & RIDE_OBJECT_FLAG_OWN_NAME) ? read_le16(object + RIDE_OBJECT_NAME)
                                                                     : uint16_t(TEXT_RIDE_TYPE_NAME + rideType);
    get_string(name, entry.m_Name, sizeof(entry.m_Name));
    get_string(read_le16(object + RIDE_OBJECT_DESCRIPTION), entry.m_Description, sizeof(entry.m_Description));
    entry.m_Preview.m_Count = 1;
    entry.m_Preview.m_Images[0] = ride_selector_preview_image(object);
    sprite_group_compute_bounds(&entry.m_Preview, 1);
}

// Vehicles flagged as invented alone get an entry each, while the others of a type share one. If
// slots 4, 9 and 12 serve a type and only 9 has the flag, slot 4 opens the shared entry, 9 gets
// its own, and 12 either replaces 4 or is dropped.
void fill_tab(RideSelectorTab& tab, int category) {
    uint8_t vehicles[OBJECT_SLOT_COUNTS[OBJECT_TYPE_RIDE]];
    for (int position = 0; position < RIDE_TYPE_COUNT; ++position) {
        const int rideType = ride_type_presentation_order(position);
        if (!research_ride_type_is_invented(rideType))
            continue;
        int first = -1;  // this type's entry of the vehicles not listed on their own
        const int n = vehicle_list(rideType, vehicles);
        for (int v = 0; v < n; ++v) {
            const int slot = vehicles[v];
            const uint8_t* object = ride_object(slot);
            if (!research_ride_object_is_invented(slot) || !in_category(object, category))
                continue;
            if (read_le32(object + RIDE_OBJECT_FLAGS) & RIDE_OBJECT_FLAG_INVENTED_ALONE) {
                if (tab.m_EntryCount < RIDE_SELECTOR_ENTRY_MAX)
                    fill_entry(tab.m_Entries[tab.m_EntryCount++], rideType, slot, object);
            } else if (first < 0) {
                // In a full tab first stays -1, so the replacing branch below can't index with a
                // place that was never taken.
                if (tab.m_EntryCount < RIDE_SELECTOR_ENTRY_MAX) {
                    first = tab.m_EntryCount++;
                    fill_entry(tab.m_Entries[first], rideType, slot, object);
                }
            } else if (object[RIDE_OBJECT_RIDE_TYPES] == rideType) {
                // A later vehicle takes over the shared entry only if it names this type in its
                // first type byte. Among several that do, the one in the highest slot stays.
                fill_entry(tab.m_Entries[first], rideType, slot, object);
            }
        }
    }
}

}  // namespace

uint32_t ride_selector_preview_image(const uint8_t* object) {
    const uint32_t image = read_le32(object + RIDE_OBJECT_FIRST_IMAGE);
    // Types {5, 255, 255} give the first image + 1, {5, 6, 255} give + 2, and {5, 6, 7} the first
    // image itself.
    if (object[RIDE_OBJECT_RIDE_TYPES + 1] == 255)
        return image + 1;
    if (object[RIDE_OBJECT_RIDE_TYPES + 2] == 255)
        return image + 2;
    return image;
}

int32_t ride_selector_estimate_price(int rideType) {
    const RideTypePriceFactorsEntry* factors = ride_type_price_factors(rideType);
    const RideTypeVehicleDataEntry* vehicle = ride_type_vehicle_data(rideType);
    const RideTypeLayoutEntry* layout = ride_type_layout(rideType);
    if (!factors || !vehicle || !layout)
        return 0;
    // The first track type is an index into one of two track sets, and the type's flag decides
    // which one it belongs to.
    const int set =
        ride_type_has_flags(rideType, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK) ? TRACK_SET_FLAT_RIDE : TRACK_SET_STANDARD;
    const int64_t factor = track_piece_price(set, layout->m_FirstTrackType);
    // The piece factor is a fraction of 65536, and each division cuts off before the next step, so
    // the order matters. With a factor of 1001, a piece factor of 32768 and a selector factor of
    // 30: 500, then 250, then 7500, then 75000. The 64-bit product is clamped only at the end.
    const int64_t price = ((factor * factors->m_PieceFactor) / 65536) / 2 * vehicle->m_SelectorFactor * 10;
    return price > INT32_MAX ? INT32_MAX : price < INT32_MIN ? INT32_MIN : int32_t(price);
}

void ride_selector_build_lists() {
    for (int category = 0; category < RIDE_SELECTOR_TAB_COUNT; ++category) {
        RideSelectorTab& tab = s_RideTabs.m_Tabs[category];
        tab.m_InUse = 1;
        tab.m_KindCode[0] = 1;
        tab.m_KindCode[1] = 5;
        tab.m_Category = uint8_t(category);
        get_string(uint16_t(TEXT_RIDE_CATEGORY + category), tab.m_Name, sizeof(tab.m_Name));
        // fill_tab appends, so the count must go back to 0 first. Entries past the count keep data
        // of an earlier build.
        tab.m_EntryCount = 0;
        if (category < RIDE_SELECTOR_FILLED_TABS)
            fill_tab(tab, category);
    }
}

RideSelectorTabs* ride_selector_tabs() { return &s_RideTabs; }
