/*
 * Turns the edits of a ride window into game commands for one ride. The adjust functions that take
 * a record check the ride, pick a command by control id and leave any refusal as a text id in the
 * record's m_Error. A few edits issue no command: view id, view target, colour scheme and vehicle
 * set change the record, and a name goes straight to the ride. The overloads without a record fill
 * a shared scratch record first, run the same functions on it and return its m_Error.
 */
#include "game/rides/ride_window.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_interface.h"
#include "game/core/game_text.h"
#include "game/core/list_models.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/ride_window_data.h"
#include "game/rides/vehicle.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

// Reasons written to m_Error by this code itself. Other values come from a refused command, apart
// from TEXT_NAME_IN_USE for a rename.
constexpr uint16_t TEXT_FREE_SLOT = TEXT_NEEDS_STATION;
constexpr uint16_t TEXT_NO_HANDLER = TEXT_NAME_NOT_ALLOWED;
constexpr uint16_t TEXT_EMPTY_NAME = TEXT_NAME_EMPTY;
constexpr uint16_t TEXT_NO_USER_STRING = TEXT_TOO_MANY_NAMES;
constexpr int NAME_BYTES = 32;  // in the game character set, terminator included
// A ride of this type is priced as ITEM_FACILITY, whatever item its object names.
constexpr int TYPE_PRICED_FACILITY = 36;
constexpr uint8_t ITEM_FACILITY = 31;
// These items share one same-price state: toggling one writes the same bit for all four. Item 3
// sits in the first 32-bit word and 32 to 34 in the second, so one toggle can change both words.
constexpr uint8_t PHOTO_ITEMS[] = {3, 32, 33, 34};

// The position arguments stay 0. What kind, value and index mean depends on the command. The
// result is meant for note().
int32_t issue(int command, int ride, int32_t kind, int32_t value = 0, int32_t index = 0) {
    return game_command_issue(command, 0, 0, GAME_COMMAND_FLAG_APPLY, ride, kind, value, index);
}

// A refused command leaves its reason in the record.
void note(RideWindowData* record, int32_t result) {
    // A failure with reason 0xFFFF leaves m_Error as it was, and a success does not clear it, so
    // after several commands the last noted reason stands.
    if (result == GAME_COMMAND_FAILURE && g_GameCommandErrorReason != 0xFFFF)
        record->m_Error = g_GameCommandErrorReason;
}

// Used for an unknown control id and also for a list entry out of range.
void no_handler(RideWindowData* record, const char* what, int control) {
    engine_log("RIDEWINDOWADJUST_%s no handler for id %d", what, control);
    record->m_Error = TEXT_NO_HANDLER;
}

// Null for a free slot, with TEXT_FREE_SLOT in the record.
Ride* used_ride(int ride, RideWindowData* record) {
    // Clearing m_Error here makes it describe the current edit alone, so this has to run before
    // any note().
    Ride* r = ride_get_used(ride);
    if (r == nullptr)
        record->m_Error = TEXT_FREE_SLOT;
    else
        record->m_Error = 0;
    return r;
}

// ---- Same-price toggles ---------------------------------------------------------------------------

bool is_photo_item(int item) {
    return std::find(std::begin(PHOTO_ITEMS), std::end(PHOTO_ITEMS), item) != std::end(PHOTO_ITEMS);
}

// Item 33 is word 33 / 32 = 1, bit 33 % 32 = 1. With two words, item must lie in 0 to 63.
bool item_bit(const uint32_t* words, int item) { return (words[item / 32] >> (item % 32)) & 1; }

void set_item_bit(uint32_t* words, int item, bool on) {
    const uint32_t bit = 1u << (item % 32);
    words[item / 32] = on ? words[item / 32] | bit : words[item / 32] & ~bit;
}

// Decides which ride windows show the item's price. The type's photo item counts just for a ride
// that has its photo section.
bool sells(const Ride& ride, int item) {
    if (ride.m_Type == TYPE_PRICED_FACILITY && item == ITEM_FACILITY)
        return true;
    if (ride_object_shop_item(ride.m_Object) == item || ride_object_second_shop_item(ride.m_Object) == item)
        return true;
    const RideTypeSettingsEntry* s = ride_type_settings(ride.m_Type);
    return (ride.m_Lifecycle & RIDE_LIFECYCLE_PHOTO_SECTION) && s && s->m_PhotoItem == item;
}

// Flips the same-price state of the ride's first or second item, then sends the ride's price again
// and refreshes the windows of the rides that sell the item.
void toggle_same_price(int index, Ride& ride, RideWindowData* record, bool secondary) {
    int item = SHOP_ITEM_NONE;
    if (!secondary) {
        item = ride.m_Type == TYPE_PRICED_FACILITY ? ITEM_FACILITY : ride_object_shop_item(ride.m_Object);
    } else {
        item = ride_object_second_shop_item(ride.m_Object);
        // Without a second shop item the second price is that of the ride type's photo.
        if (item == SHOP_ITEM_NONE) {
            const RideTypeSettingsEntry* s = ride_type_settings(ride.m_Type);
            item = s ? s->m_PhotoItem : SHOP_ITEM_NONE;
        }
    }
    // The state is two 32-bit words, so an item of 64 or more would index past them.
    if (item == SHOP_ITEM_NONE || item >= 64)
        return;
    // The bits are changed in a copy. The park's own words are left to the command, and the copy
    // shows which of them differ.
    uint32_t words[2] = {g_GameState.m_Park.m_Head.m_SamePriceItems[0], g_GameState.m_Park.m_Head.m_SamePriceItems[1]};
    // The new state is the opposite of the park's current bit; the value the window sent plays no
    // part.
    const bool on = !item_bit(words, item);
    if (is_photo_item(item))
        for (uint8_t p : PHOTO_ITEMS)
            set_item_bit(words, p, on);
    else
        set_item_bit(words, item, on);
    // Each changed word is a command of its own, with kind 2 for the first word and 3 for the
    // second. Switching photo item 33 on from all off changes bit 3 of word 0 and bits 0 to 2 of
    // word 1, so both are sent.
    for (int w = 0; w < 2; ++w) {
        if (words[w] == g_GameState.m_Park.m_Head.m_SamePriceItems[w])
            continue;
        int32_t word = int32_t(words[w]);
        note(record,
             game_command_issue(GAME_COMMAND_PARK_CONTROL, 0, 0, GAME_COMMAND_FLAG_APPLY, 0, 2 + w, 0, 0, &word));
    }
    // Sent after the words, so that the price command runs once the new same-price state has been
    // requested.
    note(record, issue(GAME_COMMAND_SET_RIDE_PRICE, index, secondary ? 1 : 0,
                       secondary ? ride.m_SecondaryPrice : ride.m_Price));
    for (int i = 0; i < RIDE_COUNT; ++i)
        if (const Ride* other = ride_get_used(i); other && sells(*other, item))
            post_window_update(WINDOW_UPDATE_RIDE, uint16_t(i));
}

// ---- View targets ---------------------------------------------------------------------------------

int overall_view_height(const Ride& ride, int index) {
    // A packed tile holds x in the low byte and y in the high byte, at 32 units a tile: 0x0A05
    // gives x = 160, y = 320.
    const int x = (ride.m_OverallView & 0xFF) * 32;
    const int y = (ride.m_OverallView >> 8) * 32;
    int land = 0;
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
        const int kind = tile_element_get_kind(e);
        // The ride's own track piece decides at once; the land height is a fallback for a tile
        // without one.
        if (kind == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == index)
            return tile_element_get_base(e) * 8;
        // Base heights count 8 units and water levels 16, and the higher surface wins: base 14
        // with water level 8 gives max(112, 128) = 128.
        if (kind == TILE_ELEMENT_KIND_SURFACE)
            land = std::max(tile_element_get_base(e) * 8, surface_element_get_water_level(e) * 16);
    }
    return land;
}

void centre_view(const RideWindowData* record, int x, int y, int z, int zoom) {
    // A negative view id means there is no view to move. RIDE_WINDOW_VALUE_VIEW is the edit that
    // stores the id.
    if (g_GameInterface == nullptr || record->m_ViewId < 0)
        return;
    g_GameInterface->SetViewCentre(record->m_ViewId, x, y, z, 0);
    g_GameInterface->SetViewZoomLevel(record->m_ViewId, zoom, 0);
}

// Moves the view to the list entry and marks it selected. The entry indexes the list unchecked
// here, so it must have passed entry_value() first.
void choose_view_target(int index, const Ride& ride, RideWindowData* record, int entry) {
    DropdownList& list = record->m_ViewTargets;
    // With no overall view tile the choice falls back to the first entry.
    if (ride.m_OverallView == RIDE_TILE_NONE)
        entry = 0;
    const int32_t target = list.m_Count > 0 ? list.m_Entries[entry].m_Value : 0;
    const int zoom = ride_type_is_stall_or_facility(ride.m_Type) ? 0 : 1;
    // Target values are split into ranges, tested from the highest down: trains, then stations,
    // then the overall view. An offset into a range is the train or station number.
    if (target >= RIDE_VIEW_TRAIN) {
        const int t = target - RIDE_VIEW_TRAIN;
        // The list may have been filled when the ride had more trains, so the number is checked
        // against the present count.
        const SpriteRecord* car = t < ride.m_NumTrains ? ride_train_first_car(ride, t) : nullptr;
        const RideObject* object = ride_object_record(ride.m_Object);
        // A non-zero byte in the ride object asks for the second car to be followed; a train of
        // one car keeps its first.
        if (car && object && object->m_Bytes[RIDE_OBJECT_VIEW_CAR] != 0 && vehicle_next_car(car))
            car = vehicle_next_car(car);
        if (car == nullptr) {
            list.m_Selected = 0;  // the train is gone
            return;
        }
        centre_view(record, car->m_X, car->m_Y, car->m_Z, zoom);
    } else if (target >= RIDE_VIEW_STATION) {
        const int s = target - RIDE_VIEW_STATION;
        const uint16_t tile = ride_get_station_start(ride, s);
        // Adding 16 aims at the middle of the tile: tile 5 becomes 5 * 32 + 16 = 176. Station
        // heights count 8 units each.
        if (tile != RIDE_TILE_NONE)
            centre_view(record, (tile & 0xFF) * 32 + 16, (tile >> 8) * 32 + 16, ride_get_station_height(ride, s) * 8,
                        zoom);
    } else if (ride.m_OverallView != RIDE_TILE_NONE) {
        centre_view(record, (ride.m_OverallView & 0xFF) * 32 + 16, (ride.m_OverallView >> 8) * 32 + 16,
                    overall_view_height(ride, index), zoom);
    }
    // Also reached when the station has no start tile: the entry is then selected while the view
    // stays put.
    list.m_Selected = uint8_t(entry);
}

// The value of entry e of the list; false (with TEXT_NO_HANDLER) for an entry the list lacks.
bool entry_value(RideWindowData* record, const DropdownList& list, int control, int32_t e, int32_t* value) {
    // Entries count from 0, so a list of 3 takes 0 to 2. On false, *value is left untouched.
    if (e < 0 || e >= list.m_Count || e >= DROPDOWN_LIST_MAX) {
        no_handler(record, "MENUOPTION", control);
        return false;
    }
    *value = list.m_Entries[e].m_Value;
    return true;
}

// Shared by the overloads without a record. Each call fills it anew, so a pointer to it is good
// until the next such call.
RideWindowData s_Scratch;
// The operation option is the one setting whose +/- steps more than one: a step may carry it
// past its limit, and the ride takes the limit of the range its window shows (the command's
// byte would wrap).
int32_t option_within_range(const RideWindowData& record, int32_t value) {
    const ValueRange& range = record.m_ModeSetting;
    // Without the option, or with an empty range, the value passes unchanged. The second test is
    // also needed because std::clamp is undefined when the minimum exceeds the maximum.
    if ((record.m_OptionMask & RIDE_OPTION_MODE_SETTING) == 0 || range.m_Maximum < range.m_Minimum)
        return value;
    // With a range of 1 to 20, a step from 18 to 22 becomes 20.
    return std::clamp(value, range.m_Minimum, range.m_Maximum);
}

// Resets m_Filled so that the fill does not start from a record marked as filled for an earlier
// ride, and clears m_Error afterwards so that what remains comes from the edit.
RideWindowData* scratch_for(int ride) {
    s_Scratch.m_Filled = 0;
    ride_window_fill_data(ride, &s_Scratch);
    s_Scratch.m_Error = 0;
    return &s_Scratch;
}

}  // namespace

// Renames the ride. The new string is secured before the old one is released, so a refusal at any
// step leaves the ride's name as it was.
void ride_window_adjust_string(int index, RideWindowData* record, int control, const char* text) {
    if (record == nullptr)
        return;
    Ride* ride = used_ride(index, record);
    if (ride == nullptr)
        return;
    if (control != RIDE_WINDOW_STRING_NAME) {
        engine_log("RIDEWINDOWADJUST_STRING no handler for id %d", control);
        record->m_Error = TEXT_NO_HANDLER;
        return;
    }
    char name[NAME_BYTES];
    // A null text is treated as empty and ends in TEXT_EMPTY_NAME. The buffer leaves 31 bytes for
    // the name itself.
    player_text_to_game_charset(text ? text : "", name, sizeof(name));
    if (name[0] == 0) {
        record->m_Error = TEXT_EMPTY_NAME;
        return;
    }
    // The slot search reports through the global command reason. It is read right after the search
    // and the earlier value put back, so a rename does not disturb the reason left by a command.
    const uint16_t saved = g_GameCommandErrorReason;
    const uint16_t id = user_string_find_slot(name, 0);
    const uint16_t reason = g_GameCommandErrorReason;
    g_GameCommandErrorReason = saved;
    // Refused (the name in use, or no slot left): the ride keeps its name and the player
    // reads why.
    if (id == STRING_ID_NONE) {
        record->m_Error = reason == TEXT_NAME_IN_USE ? TEXT_NAME_IN_USE : TEXT_NO_USER_STRING;
        return;
    }
    // Freed only now that the new id is in hand; m_Name is replaced at once so that it does not
    // keep naming a released string.
    user_string_free(ride->m_Name);
    ride->m_Name = id;
    ride_list_update_ride_name(index);
    request_full_window_refresh();
    post_window_update(WINDOW_UPDATE_RIDE, uint16_t(index));
    post_window_update(WINDOW_UPDATE_RIDE_LIST, uint16_t(index));
}

// Most controls become one command whose result is noted at the end. The view id and unknown
// controls return early.
void ride_window_adjust_value(int index, RideWindowData* record, int control, int32_t value) {
    if (record == nullptr || used_ride(index, record) == nullptr)
        return;
    // The mask keeps the scheme in 0 to 3. It is the index for the track colours, as the colour
    // set is for the vehicle colours.
    const int scheme = record->m_ColourSchemes.m_Selected & 3;
    const int set = record->m_SelectedColourSet;
    int32_t result = 0;
    switch (control) {
    case RIDE_WINDOW_VALUE_VIEW: record->m_ViewId = value; return;
    case RIDE_WINDOW_VALUE_STATUS:
        // While the game mode flags contain 0x04 a ride cannot be opened from here: the request is
        // sent as closed.
        if ((game_mode_flags_for(g_EditorModeFlags) & 0x04) && value == RIDE_STATUS_OPEN)
            value = RIDE_STATUS_CLOSED;
        result = issue(GAME_COMMAND_SET_RIDE_STATUS, index, value);
        break;
    case RIDE_WINDOW_VALUE_CIRCUITS: result = issue(GAME_COMMAND_SET_RIDE_OPERATION, index, 9, value); break;
    case RIDE_WINDOW_VALUE_LIFT_SPEED: result = issue(GAME_COMMAND_SET_RIDE_OPERATION, index, 8, value); break;
    case RIDE_WINDOW_VALUE_MIN_WAIT: result = issue(GAME_COMMAND_SET_RIDE_OPERATION, index, 2, value); break;
    case RIDE_WINDOW_VALUE_MAX_WAIT: result = issue(GAME_COMMAND_SET_RIDE_OPERATION, index, 3, value); break;
    case RIDE_WINDOW_VALUE_MODE:
        result = issue(GAME_COMMAND_SET_RIDE_OPERATION, index, 4, option_within_range(*record, value));
        break;
    case RIDE_WINDOW_VALUE_TRACK_COLOUR:
    case RIDE_WINDOW_VALUE_TRACK_COLOUR + 1:
    case RIDE_WINDOW_VALUE_TRACK_COLOUR + 2: {
        // The appearance command's part: main, additional, supports.
        static constexpr int PARTS[3] = {0, 1, 4};
        // The three controls must have consecutive ids, since the distance from the first picks
        // the part: the third gives PARTS[2] = 4.
        result = issue(GAME_COMMAND_SET_RIDE_APPEARANCE, index, PARTS[control - RIDE_WINDOW_VALUE_TRACK_COLOUR], value,
                       scheme);
        break;
    }
    case RIDE_WINDOW_VALUE_VEHICLE_COLOUR:
    case RIDE_WINDOW_VALUE_VEHICLE_COLOUR + 1:
    case RIDE_WINDOW_VALUE_VEHICLE_COLOUR + 2: {
        // Main and the two additional colours of the selected vehicle.
        static constexpr int PARTS[3] = {2, 3, 7};
        result = issue(GAME_COMMAND_SET_RIDE_APPEARANCE, index, PARTS[control - RIDE_WINDOW_VALUE_VEHICLE_COLOUR],
                       value, set);
        break;
    }
    case RIDE_WINDOW_VALUE_PRICE: result = issue(GAME_COMMAND_SET_RIDE_PRICE, index, 0, value); break;
    case RIDE_WINDOW_VALUE_SECOND_PRICE: result = issue(GAME_COMMAND_SET_RIDE_PRICE, index, 1, value); break;
    // Returns past note(), so TEXT_NO_HANDLER stays in the record.
    default: no_handler(record, "VALUE", control); return;
    }
    note(record, result);
}

// The departure switches share one flags byte and differ just in their bit; music and the
// same-price switches have their own paths and return early.
void ride_window_adjust_boolu8(int index, RideWindowData* record, int control, uint8_t value) {
    if (record == nullptr)
        return;
    Ride* ride = used_ride(index, record);
    if (ride == nullptr)
        return;
    const bool on = value != 0;
    int bit = -1;
    switch (control) {
    case RIDE_WINDOW_BOOL_WAIT_FOR: bit = 3; break;
    case RIDE_WINDOW_BOOL_LEAVE: bit = 4; break;
    case RIDE_WINDOW_BOOL_MIN_WAIT: bit = 6; break;
    case RIDE_WINDOW_BOOL_MAX_WAIT: bit = 7; break;
    case RIDE_WINDOW_BOOL_SYNC: bit = 5; break;
    case RIDE_WINDOW_BOOL_MUSIC: note(record, issue(GAME_COMMAND_SET_RIDE_OPERATION, index, 6, on ? 1 : 0)); return;
    case RIDE_WINDOW_BOOL_SAME_PRICE: toggle_same_price(index, *ride, record, false); return;
    case RIDE_WINDOW_BOOL_SECOND_SAME_PRICE: toggle_same_price(index, *ride, record, true); return;
    default: no_handler(record, "BOOLU8", control); return;
    }
    // The command takes the whole byte, so the other bits are copied from the ride's current
    // flags: with 0x0B, switching bit 6 on sends 0x4B, and switching it off again sends 0x0B.
    const uint8_t flags = on ? uint8_t(ride->m_DepartFlags | 1u << bit) : uint8_t(ride->m_DepartFlags & ~(1u << bit));
    note(record, issue(GAME_COMMAND_SET_RIDE_OPERATION, index, 1, flags));
}

// Works in two passes: the first switch finds the control's list, entry_value() turns the entry
// into its value, and the second acts on it. A new control needs a case in both.
void ride_window_adjust_menuoption(int index, RideWindowData* record, int control, int32_t e) {
    if (record == nullptr)
        return;
    Ride* ride = used_ride(index, record);
    if (ride == nullptr)
        return;
    int32_t v = 0;
    const DropdownList* list = nullptr;
    switch (control) {
    case RIDE_WINDOW_MENU_VIEW: list = &record->m_ViewTargets; break;
    case RIDE_WINDOW_MENU_VEHICLE_TYPE: list = &record->m_VehicleObjects; break;
    case RIDE_WINDOW_MENU_TRAINS: list = &record->m_Trains; break;
    case RIDE_WINDOW_MENU_CARS: list = &record->m_Cars; break;
    case RIDE_WINDOW_MENU_MODE: list = &record->m_Modes; break;
    case RIDE_WINDOW_MENU_LOAD: list = &record->m_LoadLevels; break;
    case RIDE_WINDOW_MENU_INSPECTION: list = &record->m_Inspection; break;
    case RIDE_WINDOW_MENU_COLOUR_SCHEME: list = &record->m_ColourSchemes; break;
    case RIDE_WINDOW_MENU_ENTRANCE: list = &record->m_EntranceStyles; break;
    case RIDE_WINDOW_MENU_MAZE: list = &record->m_MazeStyles; break;
    case RIDE_WINDOW_MENU_VEHICLE_SCHEME: list = &record->m_VehicleSchemes; break;
    case RIDE_WINDOW_MENU_VEHICLE_SET: list = &record->m_VehicleSets; break;
    case RIDE_WINDOW_MENU_MUSIC: list = &record->m_MusicStyles; break;
    default: no_handler(record, "MENUOPTION", control); return;
    }
    if (!entry_value(record, *list, control, e, &v))
        return;
    switch (control) {
    // Takes the entry rather than the value, because the entry is what gets marked as selected.
    case RIDE_WINDOW_MENU_VIEW: choose_view_target(index, *ride, record, e); return;
    case RIDE_WINDOW_MENU_VEHICLE_TYPE: note(record, issue(GAME_COMMAND_SET_RIDE_VEHICLES, index, 2, v)); return;
    case RIDE_WINDOW_MENU_TRAINS: note(record, issue(GAME_COMMAND_SET_RIDE_VEHICLES, index, 0, v)); return;
    case RIDE_WINDOW_MENU_CARS: note(record, issue(GAME_COMMAND_SET_RIDE_VEHICLES, index, 1, v)); return;
    case RIDE_WINDOW_MENU_MODE: note(record, issue(GAME_COMMAND_SET_RIDE_OPERATION, index, 0, v)); return;
    case RIDE_WINDOW_MENU_LOAD:
        // The load level shares its byte with the departure switches. Masking both sides replaces
        // the level and keeps the switches, whatever the entry's value holds.
        note(record, issue(GAME_COMMAND_SET_RIDE_OPERATION, index, 1,
                           (ride->m_DepartFlags & ~RIDE_DEPART_LOAD_MASK) | (v & RIDE_DEPART_LOAD_MASK)));
        return;
    case RIDE_WINDOW_MENU_INSPECTION: note(record, issue(GAME_COMMAND_SET_RIDE_OPERATION, index, 5, v)); return;
    // Changes the record alone; later track colour edits on the same record use it as their
    // scheme.
    case RIDE_WINDOW_MENU_COLOUR_SCHEME: record->m_ColourSchemes.m_Selected = uint8_t(e); return;
    case RIDE_WINDOW_MENU_ENTRANCE:
        note(record, issue(GAME_COMMAND_SET_RIDE_APPEARANCE, index, 6, v));
        // The selection is read back from the ride, so after a refused command the list shows the
        // style the ride still has.
        dropdown_list_select_value(record->m_EntranceStyles, ride->m_EntranceStyle);
        return;
    case RIDE_WINDOW_MENU_MAZE:
        // The maze style travels as the supports colour of scheme 0, part 4, which is why it is
        // read back from the first support colour.
        note(record, issue(GAME_COMMAND_SET_RIDE_APPEARANCE, index, 4, v, 0));
        dropdown_list_select_value(record->m_MazeStyles, ride->m_TrackSupportColours[0]);
        return;
    case RIDE_WINDOW_MENU_VEHICLE_SCHEME:
        note(record, issue(GAME_COMMAND_SET_RIDE_APPEARANCE, index, 5, v));
        dropdown_list_select_value(record->m_VehicleSchemes, ride->m_VehicleColourScheme & 3);
        return;
    // Stores the entry's position, which later vehicle colour edits send as their index.
    case RIDE_WINDOW_MENU_VEHICLE_SET: record->m_SelectedColourSet = uint8_t(e); return;
    case RIDE_WINDOW_MENU_MUSIC: note(record, issue(GAME_COMMAND_SET_RIDE_OPERATION, index, 7, v)); return;
    default: return;
    }
}

// For callers that hold no record: returns the text id of the refusal, or 0 when none was noted.
uint16_t ride_window_adjust_string(int ride, int id, const char* text) {
    RideWindowData* record = scratch_for(ride);
    ride_window_adjust_string(ride, record, id, text);
    return record->m_Error;
}

// The operation option is limited by the range filled in during this call, not by one the caller
// may have seen earlier.
uint16_t ride_window_adjust_value(int ride, int id, int32_t value) {
    RideWindowData* record = scratch_for(ride);
    ride_window_adjust_value(ride, record, id, value);
    return record->m_Error;
}

uint16_t ride_window_adjust_boolu8(int ride, int id, uint8_t on) {
    RideWindowData* record = scratch_for(ride);
    ride_window_adjust_boolu8(ride, record, id, on);
    return record->m_Error;
}

// The choice is a position in the list as filled by this call, not a value, so it has to match the
// order the caller's list was shown in.
uint16_t ride_window_adjust_menuoption(int ride, int id, int32_t choice) {
    RideWindowData* record = scratch_for(ride);
    ride_window_adjust_menuoption(ride, record, id, choice);
    return record->m_Error;
}
