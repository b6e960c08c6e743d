// Ride commands.
#include "game/rides/ride_commands.h"
#include "game/peeps/peep_counters.h"

#include <algorithm>
#include <cstring>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_random.h"
#include "game/core/game_text.h"
#include "game/core/news.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/banner_types.h"
#include "game/map/map.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_ride_visit.h"
#include "game/peeps/peep_types.h"
#include "game/peeps/peep_walk.h"
#include "game/rides/entrance.h"
#include "game/rides/ride.h"
#include "game/rides/ride_construction.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_measurement.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/shop_item.h"
#include "game/rides/station.h"
#include "game/rides/track_check.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/track_place.h"
#include "game/rides/train.h"
#include "game/rides/vehicle_cable_lift.h"

namespace {

// Bounds the random search in ride_choose_track_colour_preset. A type whose presets are all in use
// would otherwise draw forever; after 199 draws the preset at index 0 is taken, duplicate or not.
constexpr int PRESET_TRIES = 199;
// choose_name tries the numbers 1 to 99 for a ride object's own name. When none of them gets a
// user string, the ride falls back to the default name, which counts much further.
constexpr int NAME_NUMBER_MAX = 99;
constexpr uint8_t CATEGORY_RIDE_RUNNING = 1;
constexpr uint8_t CATEGORY_RIDE_TICKETS = 5;
constexpr uint8_t RIDE_TYPE_MAZE = 20;
// Types whose windows are redrawn in full when their vehicles change.
constexpr uint8_t RIDE_TYPE_REFRESH_ON_VEHICLES = 81;
constexpr uint8_t RIDE_TYPE_REFRESH_ON_TRAINS = 41;
constexpr uint8_t RIDE_TYPE_TOILETS_PRICE = 36;  // the type whose price is item 31's
constexpr uint8_t ITEM_OF_TYPE_36 = 31;
// While this park flag is clear, set_default_prices gives a new ride that sells no shop item an
// entry price of 0.
constexpr uint32_t PARK_FLAG_PAY_FOR_RIDES_SET = 1u << 13;
constexpr uint8_t OBJECTIVE_NO_RIDE_PRICES = 4;
// This flag and the next are read in open_checks: an object that carries one of them is refused on
// track that fails the matching check, whatever the ride type allows.
constexpr uint32_t RIDE_OBJECT_FLAG_NO_INVERSIONS = 1u << 1;
constexpr uint32_t RIDE_OBJECT_FLAG_NO_BANKING = 1u << 2;
constexpr uint32_t RIDE_TYPE_FLAG_STATION_OPTIONAL = 1u << 15;
constexpr uint32_t RIDE_TYPE_FEATURE_SECOND_PRICE = 1u << 26;
constexpr uint32_t PHOTO_ITEM_LOW = 1u << 3;  // item 3, the photo of m_PhotoRide3
constexpr int MARKETING_CAMPAIGN_FREE_RIDES = 1;
constexpr int MARKETING_CAMPAIGN_RIDE = 5;
// A command for a ride slot that holds no ride is refused with the text of a ride without a
// station, as the ride window's own changes are.
constexpr uint16_t TEXT_FREE_RIDE_SLOT = TEXT_NEEDS_STATION;

// A refusal needs both the reason and the failure cost, so they are set together. The caller still
// has to return by itself, and the error title is left to whoever issued the command.
void fail(int32_t* cost, uint16_t reason) {
    g_GameCommandErrorReason = reason;
    *cost = GAME_COMMAND_FAILURE;
}

ParkHead& head() { return g_GameState.m_Park.m_Head; }

// The park keeps one bit per shop item, split over two words of 32. Item 35, for example, is bit 3
// of word 1. SHOP_ITEM_NONE is turned away first because it would otherwise be read as a bit of
// the second word.
bool same_price(uint8_t item) {
    if (item == SHOP_ITEM_NONE)
        return false;
    return (head().m_SamePriceItems[item < 32 ? 0 : 1] >> (item & 31)) & 1;
}

void update_ride_windows(int ride) {
    post_window_update(WINDOW_UPDATE_RIDE_LIST, uint16_t(ride));
    post_window_update(WINDOW_UPDATE_RIDE, uint16_t(ride));
}

// The first station whose start is set, -1 without one.
int first_station(const Ride& r) {
    for (int s = 0; s < RIDE_STATION_COUNT; ++s)
        if (r.m_StationStarts[s] != RIDE_TILE_NONE)
            return s;
    return -1;
}

// A station start packs the tile's x in the low byte and its y in the high byte: 0x0A05 gives x =
// 5 * 32 = 160 and y = 10 * 32 = 320. Both are written even when null is returned. The station
// index must have a start set, which is why the caller asks first_station beforehand.
TileElement* station_element(int ride, const Ride& r, int station, int* x, int* y) {
    const uint16_t start = r.m_StationStarts[station];
    *x = (start & 0xFF) * 32;
    *y = (start >> 8) * 32;
    for (TileElement* e = map_get_first_element_at(*x, *y); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride &&
            (track_block_sides(track_ride_table_set(ride), track_element_get_type(e), 0) & TRACK_SIDES_STATION))
            return e;
    return nullptr;
}

// ---- Names ----

bool is_user_string(uint16_t id) { return id >= 0x8000 && id < 0x9000; }

// Whether another used ride shows the same name: default names by their fields (the same
// text, argument and number), names of user strings by their text.
bool name_taken(int index, const Ride& ride) {
    char mine[RIDE_INFO_NAME_BYTES];
    char other[RIDE_INFO_NAME_BYTES];
    ride_format_name(ride, mine, sizeof mine);
    for (int i = 0; i < RIDE_COUNT; ++i) {
        const Ride* r = ride_get_used(i);
        if (!r || i == index)
            continue;
        // Comparing the three fields settles default names without formatting the other ride's
        // name. User strings need the text comparison below, because the same text can stand under
        // two different string ids.
        if (r->m_Name == ride.m_Name && r->m_NameArg == ride.m_NameArg && r->m_NameNumber == ride.m_NameNumber)
            return true;
        if (is_user_string(r->m_Name)) {
            ride_format_name(*r, other, sizeof other);
            if (std::strcmp(mine, other) == 0)
                return true;
        }
    }
    return false;
}

// Takes the lowest free number from 1 up. The number is written into the ride before each test,
// because name_taken reads the candidate from the ride's own fields. With rides numbered 1 and 3
// of the same type, the new one becomes 2. The name argument is the type plus 2, so type 5 stores
// 7.
void default_name(int index, Ride& ride) {
    ride.m_Name = TEXT_RIDE_NAME_DEFAULT;
    ride.m_NameArg = uint16_t(ride.m_Type + 2);
    for (uint16_t n = 1; n < 0xFFFF; ++n) {
        ride.m_NameNumber = n;
        if (!name_taken(index, ride))
            return;
    }
}

void choose_name(int index, Ride& ride) {
    const RideObject* object = ride_object_record(ride.m_Object);
    // An own name is kept as the text it formats to now: without its texts (a content tool
    // loads no language) that would keep "Null String Pointer" for good, where the default
    // name reads in whichever language is loaded when it is shown.
    if (object && (object->Flags() & RIDE_OBJECT_FLAG_OWN_DESCRIPTION) && string_id_has_text(TEXT_RIDE_NAME_DEFAULT) &&
        string_id_has_text(object->NameString())) {
        for (int n = 1; n <= NAME_NUMBER_MAX; ++n) {
            // The arguments have the layout the default name uses: the name's string id at byte 0
            // and the number at byte 2. The object's name thus simply takes the place of the ride
            // type's name in the same pattern.
            GameTextArgs args;
            game_text_args_clear(args);
            game_text_args_set_u16(args, 0, object->NameString());
            game_text_args_set_u16(args, 2, uint16_t(n));
            char text[RIDE_INFO_NAME_BYTES];
            format_string(TEXT_RIDE_NAME_DEFAULT, text, sizeof text, &args);
            // The error reason is put back after the search for a slot, so that a number that gets
            // no slot cannot leave a reason behind in a command that goes on to succeed.
            const uint16_t saved = g_GameCommandErrorReason;
            const uint16_t id = user_string_find_slot(text, 4);
            g_GameCommandErrorReason = saved;
            // STRING_ID_NONE means this text got no slot, and the loop goes on to the next number.
            // On success the ride owns the user string, and game_command_demolish_ride frees it
            // again.
            if (id != STRING_ID_NONE) {
                ride.m_Name = id;
                ride.m_NameNumber = uint16_t(n);
                return;
            }
        }
    }
    default_name(index, ride);
}

// ---- Prices ----

void set_default_prices(int index, Ride& ride) {
    // Both prices stay at the 0 that game_command_create_ride wrote when it cleared the record.
    // The function counts on that clearing, and on the type and object being set already.
    if (head().m_Flags & PARK_FLAG_NO_MONEY)
        return;
    // The sources of a price are applied from weakest to strongest, each overwriting the one
    // before: the type's defaults, the default price of the item sold, the park's rules that make
    // the ride free, and last the price other rides already ask under a same-price setting.
    // Changing the order changes which one wins.
    const RideTypeDefaultsEntry* d = ride_type_defaults(ride.m_Type);
    ride.m_Price = d ? d->m_Price : 0;
    ride.m_SecondaryPrice = d ? d->m_SecondaryPrice : 0;
    const uint8_t item = ride_object_shop_item(ride.m_Object);
    const uint8_t second = ride_object_second_shop_item(ride.m_Object);
    if (item != SHOP_ITEM_NONE)
        ride.m_Price = shop_item_default_price(item);
    if (second != SHOP_ITEM_NONE)
        ride.m_SecondaryPrice = shop_item_default_price(second);
    if (!(head().m_Flags & PARK_FLAG_PAY_FOR_RIDES_SET) && item == SHOP_ITEM_NONE)
        ride.m_Price = 0;
    if (g_GameState.m_Park.m_ObjectiveType == OBJECTIVE_NO_RIDE_PRICES)
        ride.m_Price = 0;
    const RideTypeTrackFeaturesEntry* features = ride_type_track_features(ride.m_Type);
    const bool second_price = features && (features->m_Features[0] & RIDE_TYPE_FEATURE_SECOND_PRICE);
    // This pass covers prices that belong to a ride type or feature and not to an item of the ride
    // object. Several matches are possible, and the one in the highest slot decides.
    for (int i = 0; i < RIDE_COUNT; ++i) {
        const Ride* r = ride_get_used(i);
        if (!r || i == index)
            continue;
        if (ride.m_Type == RIDE_TYPE_TOILETS_PRICE && r->m_Type == RIDE_TYPE_TOILETS_PRICE &&
            same_price(ITEM_OF_TYPE_36))
            ride.m_Price = r->m_Price;
        const RideTypeTrackFeaturesEntry* f = ride_type_track_features(r->m_Type);
        if (second_price && same_price(3) && f && (f->m_Features[0] & RIDE_TYPE_FEATURE_SECOND_PRICE))
            ride.m_SecondaryPrice = r->m_SecondaryPrice;
    }
    // The first round handles the main item, the second round the second item. A match may come
    // from either price of another ride, since what one ride sells as its main item another can
    // sell as its second.
    for (int which = 0; which < 2; ++which) {
        const uint8_t sold = which == 0 ? item : second;
        if (!same_price(sold))
            continue;
        uint16_t& target = which == 0 ? ride.m_Price : ride.m_SecondaryPrice;
        // The new ride is not skipped here. For a ride with two different items that does no harm,
        // because its own match assigns a price to itself.
        for (int i = 0; i < RIDE_COUNT; ++i) {
            const Ride* r = ride_get_used(i);
            if (!r)
                continue;
            if (ride_object_shop_item(r->m_Object) == sold)
                target = r->m_Price;
            else if (ride_object_second_shop_item(r->m_Object) == sold)
                target = r->m_SecondaryPrice;
        }
    }
}

}  // namespace

// ---- Create ----

void ride_choose_track_colour_preset(Ride& ride, int ride_type) {
    // Reset before the early return, so a type without presets also ends up with scheme 0.
    ride.m_VehicleColourScheme = 0;
    const RideTypeColourPresetsEntry* presets = ride_type_colour_presets(ride_type);
    if (!presets || presets->m_Count == 0)
        return;
    const int count = std::min<int>(presets->m_Count, RIDE_TYPE_COLOUR_PRESETS_MAX);
    // Preset 0 is the answer when every draw hits a preset that is already in use.
    int chosen = 0;
    for (int attempt = 0; attempt < PRESET_TRIES; ++attempt) {
        // Scales the low byte of a random number to 0 up to count - 1 without a division. With 5
        // presets and a byte of 200, 200 * 5 = 1000, and 1000 >> 8 gives preset 3. Each attempt
        // uses one number of the game's random sequence, so the count of attempts affects later
        // draws.
        const int p = int(((game_random() & 0xFF) * uint32_t(count)) >> 8);
        const RideColourPreset& c = presets->m_Presets[p];
        bool taken = false;
        // A preset counts as taken when another ride of the same type shows its three colours in
        // track scheme 0; the other schemes are not compared. The ride itself is excluded by
        // address, so its slot need not have a type yet.
        for (int i = 0; i < RIDE_COUNT && !taken; ++i) {
            const Ride* r = ride_get_used(i);
            taken = r && r != &ride && r->m_Type == ride_type && r->m_TrackMainColours[0] == c.m_Main &&
                    r->m_TrackAdditionalColours[0] == c.m_Additional && r->m_TrackSupportColours[0] == c.m_Support;
        }
        if (!taken) {
            chosen = p;
            break;
        }
    }
    const RideColourPreset& c = presets->m_Presets[chosen];
    // All schemes start out alike, so track pieces look the same until the player changes one of
    // the schemes.
    for (int s = 0; s < RIDE_TRACK_COLOUR_SCHEMES; ++s) {
        ride.m_TrackMainColours[s] = c.m_Main;
        ride.m_TrackAdditionalColours[s] = c.m_Additional;
        ride.m_TrackSupportColours[s] = c.m_Support;
    }
}

// v1 carries the ride type and v2 the ride object, each in its low byte; RIDE_OBJECT_NONE lets the
// type choose an object. Without the apply flag the command only answers whether a slot is free
// and which one, and changes no ride. Creating a ride costs nothing.
void game_command_create_ride(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3, int32_t v4,
                              int32_t* cost, int32_t* res1, int32_t* res2) {
    (void)x, (void)y, (void)v3, (void)v4, (void)res2;
    *cost = GAME_COMMAND_FAILURE;
    const int type = v1 & 0xFF;
    if (!ride_type_is_valid(type)) {
        fail(cost, TEXT_TOO_MANY_RIDES);
        return;
    }
    uint8_t object = uint8_t(v2);
    if (object == RIDE_OBJECT_NONE)
        object = ride_type_object_for_new_ride(type);
    const uint8_t index = ride_get_free_slot();
    if (index == RIDE_INDEX_NONE) {
        fail(cost, TEXT_TOO_MANY_RIDES);
        return;
    }
    // The slot is reported for a query as well as for an applied command. ride_create reads it
    // from here.
    if (res1)
        *res1 = index;
    g_GameCommandPosition.m_X = GAME_COMMAND_POSITION_NONE;  // no money effect shown
    *cost = 0;
    if (!(flags & GAME_COMMAND_FLAG_APPLY))
        return;

    Ride& ride = g_GameState.m_Park.m_Rides[index];
    // A slot can still hold the data of a demolished ride. Fields not set below rely on this zero,
    // and so do the helpers, for instance the prices in a park without money.
    std::memset(&ride, 0, sizeof ride);
    // The type is passed as an argument because the record does not hold it yet at this point.
    ride_choose_track_colour_preset(ride, type);
    ride.m_Type = uint8_t(type);
    ride.m_Object = object;
    ride.m_OverallView = RIDE_TILE_NONE;
    ride.m_Name = 0xFFFF;
    // Needs m_Type and m_Object, which are therefore set above. Each path through choose_name
    // replaces the placeholder name.
    choose_name(index, ride);
    // Zero cannot stand for an empty place here: as a packed position it is the tile at 0, 0. The
    // cleared record therefore needs the explicit none values.
    for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
        ride.m_StationStarts[s] = RIDE_TILE_NONE;
        ride.m_Entrances[s] = RIDE_TILE_NONE;
        ride.m_Exits[s] = RIDE_TILE_NONE;
        ride.m_TrainAtStation[s] = RIDE_TRAIN_NONE;
        ride.m_QueueTimes[s] = 0;
    }
    for (uint16_t& t : ride.m_Trains)
        t = 0xFFFF;
    const RideTypeDefaultsEntry* d = ride_type_defaults(type);
    ride.m_Status = RIDE_STATUS_CLOSED;
    ride.m_Lifecycle = d && (d->m_FlagsA & RIDE_DEFAULTS_A_MUSIC_ON) ? uint32_t(RIDE_LIFECYCLE_MUSIC_ON) : 0u;
    ride.m_ProposedNumTrains = 32;
    ride.m_ProposedNumCarsPerTrain = 15;
    ride.m_MaxTrains = 32;
    ride.m_MinWaitingTime = 10;
    ride.m_MaxWaitingTime = 60;
    ride.m_DepartFlags = 0x43;
    ride.m_NumTrains = 1;
    ride.m_NumCarsPerTrain = 1;
    ride.m_MusicStyle = d ? d->m_MusicStyle : 0;
    const RideTypePropertiesEntry* p = ride_type_properties(type);
    // Starts a quarter of the way from the minimum to the maximum. With limits of 10 and 30 this
    // is (30 + 30) / 4 = 15.
    ride.m_OperationOption = p ? uint8_t((p->m_OperationOptionMin * 3 + p->m_OperationOptionMax) / 4) : 0;
    const RideTypeSettingsEntry* settings = ride_type_settings(type);
    ride.m_LiftSpeed = settings ? settings->m_LiftSpeedDefault : 0;
    ride.m_Measurement = RIDE_MEASUREMENT_NONE;
    ride.m_Excitement = RIDE_RATING_NONE;
    // Must follow the clearing of the record and the setting of type and object, because the
    // prices are looked up from both and some are left at zero.
    set_default_prices(index, ride);
    ride.m_Value = RIDE_VALUE_NONE;
    ride.m_Satisfaction = RIDE_SATISFACTION_NONE;
    ride.m_Popularity = RIDE_POPULARITY_NONE;
    ride.m_MusicTune = RIDE_MUSIC_TUNE_NONE;
    ride.m_BuildDate = g_GameState.m_Date.m_MonthYear;
    ride.m_BreakdownReason = 255;
    ride.m_RunningCost = RIDE_RUNNING_COST_NONE;
    ride.m_Reliability = 0x64FF;
    ride.m_Unreliability = 1;
    ride.m_InspectionInterval = 2;
    ride.m_IncomePerHour = RIDE_MONEY_NONE;
    ride.m_ProfitPerHour = RIDE_MONEY_NONE;
    ride.m_NumCircuits = 1;
    const uint8_t* modes = ride_type_modes(type);
    const RideObject* o = ride_object_record(object);
    // An object with this flag starts in the third mode of its type's list, others in the first.
    // If the list is too short for the index, the mode becomes 0.
    const int mode_index = o && (o->Flags() & RIDE_OBJECT_FLAG_THIRD_MODE) ? 2 : 0;
    ride.m_Mode = modes && mode_index < ride_type_mode_count(type) ? modes[mode_index] : 0;
    if (o) {
        // The object's minimum replaces the single car set above. The next line packs both limits
        // in one byte, the minimum in the high four bits and the maximum in the low four: 2 and 7
        // cars give 0x27.
        ride.m_NumCarsPerTrain = o->MinCars();
        ride.m_MinMaxCarsPerTrain = uint8_t(o->MinCars() << 4 | (o->MaxCars() & 0x0F));
        ride_pick_colour_preset(ride);
    }
    post_window_update(WINDOW_UPDATE_RIDE_LIST, index);
}

// Goes through the command system instead of calling the handler, and turns a refusal into
// RIDE_INDEX_NONE, the value the caller has to test for.
uint8_t ride_create(int ride_type, int ride_object) {
    g_GameCommandErrorTitle = TEXT_CANT_CREATE_RIDE;
    int32_t index = RIDE_INDEX_NONE;
    const int32_t cost = game_command_issue(GAME_COMMAND_CREATE_RIDE, 0, 0, GAME_COMMAND_FLAG_APPLY, ride_type,
                                            ride_object, 0, 0, &index, nullptr);
    return cost == GAME_COMMAND_FAILURE ? RIDE_INDEX_NONE : uint8_t(index);
}

// ---- Guests ----

void ride_remove_queued_guests(int ride) {
    // Handles guests in the queuing state alone; those at the front of the queue belong to
    // ride_move_guests_off. A guest leaves the queue before its state changes, and afterwards
    // falls to whatever lies below it.
    peep_for_each([&](SpriteRecord& s) {
        Peep& p = *peep_of(&s);
        if (p.m_State != PEEP_STATE_QUEUING || p.m_CurrentRide != ride)
            return;
        peep_remove_from_queue(p);
        p.m_State = PEEP_STATE_FALLING;
        peep_state_changed(p);
    });
}

namespace {

// Where guests taken off a ride go: beside the first station's exit, on its path side.
struct DropPoint {
    bool m_AtExit = false;
    int m_X = 0;
    int m_Y = 0;
    int m_Z = 0;
};

// Looks up the exit element for its direction, which the stored tile alone does not give. When
// there is no station, no exit or no matching element, m_AtExit stays false and the caller places
// each guest by its own last position.
DropPoint exit_drop_point(int ride, const Ride& r) {
    DropPoint d;
    const int s = first_station(r);
    if (s < 0 || r.m_Exits[s] == RIDE_TILE_NONE)
        return d;
    const int x = (r.m_Exits[s] & 0xFF) * 32;
    const int y = (r.m_Exits[s] >> 8) * 32;
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_ENTRANCE ||
            entrance_element_get_entrance_kind(e) != ENTRANCE_KIND_RIDE_EXIT || entrance_element_get_ride(e) != ride)
            continue;
        const int dir = entrance_element_get_direction(e);
        d.m_AtExit = true;
        // Starts at the middle of the exit tile and moves 20 units against the element's
        // direction, which ends beyond the tile's edge. For a tile at x = 160 and a step of -32,
        // the result is 160 + 16 + 20 = 196, while the tile ends at 191.
        d.m_X = x + 16 - 20 * DIRECTION_STEP[dir].m_X / 32;
        d.m_Y = y + 16 - 20 * DIRECTION_STEP[dir].m_Y / 32;
        d.m_Z = r.m_StationHeights[s] * 8 + 2;
        return d;
    }
    // An exit tile without its element: the guests stay where they last walked.
    return d;
}

}  // namespace

// Empties the ride of guests who are entering, riding, leaving or waiting at the front. It has to
// run while the exit still stands, since the drop point is read from the map. Guests further back
// in the queue are untouched.
void ride_move_guests_off(int ride) {
    Ride* r = ride_get_used(ride);
    if (!r)
        return;
    const DropPoint drop = exit_drop_point(ride, *r);
    peep_for_each([&](SpriteRecord& s) {
        Peep& p = *peep_of(&s);
        if (p.m_CurrentRide != ride)
            return;
        if (p.m_State != PEEP_STATE_QUEUING_FRONT && p.m_State != PEEP_STATE_ON_RIDE &&
            p.m_State != PEEP_STATE_LEAVING_RIDE && p.m_State != PEEP_STATE_ENTERING_RIDE)
            return;
        // A guest at the front in sub-state 0 is still linked into the queue and has to be
        // unlinked before its state changes. In the later sub-states this step is left out.
        if (p.m_State == PEEP_STATE_QUEUING_FRONT && p.m_SubState == 0)
            peep_remove_from_queue(p);
        int x = drop.m_X;
        int y = drop.m_Y;
        int z = drop.m_Z;
        // Without a usable exit the guest goes to the middle of the tile it last walked on, just
        // above the path. A height of 14 gives 14 * 8 + 1 = 113, or 121 on a slope, where the
        // middle of the tile is 8 higher.
        if (!drop.m_AtExit) {
            x = p.m_NextX + 16;
            y = p.m_NextY + 16;
            z = p.m_NextZ * 8 + ((p.m_NextFlags & PEEP_NEXT_SLOPED) ? 9 : 1);
        }
        // Invalidated once at the old place and once at the new one, so that the guest is erased
        // from the first and drawn at the second.
        invalidate_entity(&s);
        sprite_move(&s, x, y, z);
        invalidate_entity(&s);
        // The state change releases the guest's place among the riders.
        peep_set_state(p, PEEP_STATE_FALLING);
        peep_set_activity_sprite(p, 0);
        // The new mood is half the lower of the two values: happiness 200 with target 120 becomes
        // 60. Both fields get it, otherwise the happiness would move back toward the old target.
        const uint8_t mood = std::min(p.m_Happiness, p.m_HappinessTarget) / 2;
        p.m_Happiness = mood;
        p.m_HappinessTarget = mood;
        p.m_WindowFlags |= PEEP_WINDOW_MOOD;
    });
    // Cleared after the loop, because the state changes inside it still work on the ride's riders.
    r->m_NumRiders = 0;
    r->m_SlideInUse = 0;
    r->m_WindowRefresh |= 4;
}

namespace {

// Guests refer to rides by slot number, and a freed slot is given to the next ride built. A
// reference left behind would make a guest remember, own photos of or head for a ride it has never
// seen.
void guests_forget_ride(int ride) {
    peep_for_each([&](SpriteRecord& s) {
        Peep& p = *reinterpret_cast<Peep*>(&s);
        if (p.m_PeepType != PEEP_TYPE_GUEST)
            return;
        // One bit per ride, eight to a byte: ride 21 is bit 5 of byte 2.
        p.m_RidesRiddenMask[ride >> 3] &= uint8_t(~(1u << (ride & 7)));
        if (p.m_State == PEEP_STATE_WATCHING && p.m_CurrentRide == ride) {
            p.m_CurrentRide = RIDE_INDEX_NONE;
            p.m_CurrentCar = std::min<uint8_t>(p.m_CurrentCar, 50);
        }
        // The voucher's type is checked along with its target, since the target is a ride number
        // only for some kinds of voucher.
        if ((p.m_ItemsLow & PEEP_ITEM_VOUCHER) && p.m_VoucherType == PEEP_VOUCHER_FREE_RIDE &&
            p.m_VoucherTarget == ride) {
            p.m_ItemsLow &= ~PEEP_ITEM_VOUCHER;
            p.m_WindowFlags |= PEEP_WINDOW_INVENTORY;
        }
        if ((p.m_ItemsLow & PHOTO_ITEM_LOW) && p.m_PhotoRide3 == ride) {
            p.m_ItemsLow &= ~PHOTO_ITEM_LOW;
            p.m_WindowFlags |= PEEP_WINDOW_INVENTORY;
        }
        // The three lowest bits of the high item word pair with the three entries of m_PhotoRides.
        // Clearing the item bit is enough: the ride number stays, but it counts only while the
        // guest holds the photo.
        for (int i = 0; i < 3; ++i) {
            if ((p.m_ItemsHigh & (1u << i)) && p.m_PhotoRides[i] == ride) {
                p.m_ItemsHigh &= ~(1u << i);
                p.m_WindowFlags |= PEEP_WINDOW_INVENTORY;
            }
        }
        if (p.m_TargetRide == ride)
            p.m_TargetRide = RIDE_INDEX_NONE;
        if (p.m_FavouriteRide == ride)
            p.m_FavouriteRide = RIDE_INDEX_NONE;
        peep_counters_settle(p);
        for (int i = 0; i < PEEP_THOUGHT_SLOTS; ++i) {
            // The thoughts fill the array from the front, so the first empty entry ends the list.
            if (p.m_Thoughts[i].m_Type == PEEP_THOUGHT_NONE)
                break;
            if (p.m_Thoughts[i].m_Argument != ride)
                continue;
            // Moves the later thoughts up by one to keep the list without gaps, then marks the
            // last slot empty. If the match is in the last slot, the size comes to zero and only
            // the marking takes effect.
            std::memmove(&p.m_Thoughts[i], &p.m_Thoughts[i + 1],
                         sizeof(PeepThought) * size_t(PEEP_THOUGHT_SLOTS - 1 - i));
            p.m_Thoughts[PEEP_THOUGHT_SLOTS - 1].m_Type = PEEP_THOUGHT_NONE;
            p.m_WindowFlags |= PEEP_WINDOW_THOUGHTS;
            break;
        }
    });
}

// Just these two campaign kinds are looked at, as the ones whose target is a ride. Zero weeks
// means that no campaign is running, so setting the weeks to 0 ends it.
void end_campaigns_for(int ride) {
    for (int c : {MARKETING_CAMPAIGN_FREE_RIDES, MARKETING_CAMPAIGN_RIDE}) {
        MarketingCampaign& campaign = g_GameState.m_Park.m_Campaigns[c];
        if (campaign.m_Weeks != 0 && campaign.m_Target == ride)
            campaign.m_Weeks = 0;
    }
}

// While the flag is set, a banner's m_Colour holds a ride number instead of a colour, and the test
// must therefore look at the flag first. The banner stays on the map with the default text.
void unlink_banners(int ride) {
    for (Banner& b : g_GameState.m_Park.m_Banners) {
        if (!(b.m_Flags & BANNER_FLAG_SHOW_RIDE_NAME) || b.m_Colour != ride)
            continue;
        b.m_Flags = uint8_t(b.m_Flags & ~BANNER_FLAG_SHOW_RIDE_NAME);
        b.m_TextId = BANNER_DEFAULT_TEXT;
    }
}

}  // namespace

// ---- Demolish ----

void game_command_demolish_ride(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3, int32_t v4,
                                int32_t* cost, int32_t* res1, int32_t* res2) {
    (void)x, (void)y, (void)v2, (void)v3, (void)v4, (void)res1, (void)res2;
    *cost = GAME_COMMAND_FAILURE;
    game_command_set_position(0, 0, 0);
    const int index = v1 & 0xFF;
    Ride* r = ride_get_used(index);
    // A second demolish of the same slot succeeds at no cost, so a repeated request causes no
    // error message.
    if (!r) {
        // Already gone: nothing to refuse, the windows that showed it are told.
        *cost = 0;
        post_window_update(WINDOW_UPDATE_RIDE, uint16_t(index));
        post_window_update(WINDOW_UPDATE_RIDE_LIST, uint16_t(index));
        return;
    }
    if (r->m_OverallView != RIDE_TILE_NONE) {
        const int tx = (r->m_OverallView & 0xFF) * 32 + 16;
        const int ty = (r->m_OverallView >> 8) * 32 + 16;
        const TileElement* surface = map_get_surface_element_at(tx, ty);
        game_command_set_position(tx, ty, surface ? tile_element_get_base(surface) * 8 : 0);
    }
    // A paused game refuses the command unless it carries the ghost flag, which lets a
    // construction preview be removed during a pause.
    if (g_GameState.m_Park.m_Mode.m_PauseFlags && !(flags & GAME_COMMAND_FLAG_GHOST)) {
        fail(cost, TEXT_GAME_PAUSED);
        return;
    }
    if (r->m_Lifecycle & RIDE_LIFECYCLE_NO_DEMOLISH) {
        fail(cost, TEXT_RIDE_CANT_BE_DEMOLISHED);
        return;
    }
    if (r->m_Lifecycle & RIDE_LIFECYCLE_TRACK_FIXED) {
        fail(cost, TEXT_RIDE_TRACK_FIXED);
        return;
    }
    *cost = 0;
    // A query answers with cost 0. The real amount comes from removing the track piece by piece
    // and is known only once the command is applied.
    if (!(flags & GAME_COMMAND_FLAG_APPLY)) {
        g_GameCommandExpenditureCategory = 0;
        return;
    }
    // The order matters from here on. Trains go before guests, and guests are moved while the exit
    // and the station data still exist, because exit_drop_point reads both. Only then is the track
    // removed. References by slot number are cleared last, before the slot becomes free.
    end_campaigns_for(index);
    ride_remove_trains(index);
    ride_move_guests_off(index);
    ride_remove_queued_guests(index);
    *cost = ride_remove_all_track(index);
    ride_relink_stations(index);
    news_mark_subject_read(NEWS_TYPE_RIDE, uint32_t(index));
    unlink_banners(index);
    guests_forget_ride(index);
    guest_trails_forget_ride(index);
    // Only names made by choose_name or typed by the player occupy a user string slot. Default
    // names refer to shared texts that must not be freed.
    if (is_user_string(r->m_Name))
        user_string_free(r->m_Name);
    // This frees the slot. From here on ride_get_used no longer returns the ride, so everything
    // that needs its record has to come before, while the park value below is computed without it.
    r->m_Type = RIDE_TYPE_NONE;
    g_GameState.m_Park.m_ParkValue = park_calculate_value();
    g_GameCommandExpenditureCategory = 0;
    post_window_update(WINDOW_UPDATE_RIDE, uint16_t(index));
    post_window_update(WINDOW_UPDATE_RIDE_LIST, uint16_t(index));
}

// ---- Status ----

namespace {

constexpr uint8_t RIDE_TYPE_BOAT_HIRE = 8;

// Byte 1 bit 5 of a block section's end: a train holds the section ahead.
void open_block_section(TileElement* e) { tile_element_detail::set_bits(e, 1, 5, 1, 0u); }

// The pieces at which open_block_sections clears the occupied bit: the front of a station, the
// tops of slopes where a lift can end, the cable lift and the block brakes.
bool ends_block_section(int type) {
    return type == TRACK_TYPE_STATION_FRONT || type == TRACK_TYPE_GENTLE_UP_TO_FLAT ||
           type == TRACK_TYPE_STEEP_UP_TO_FLAT || type == TRACK_TYPE_CABLE_LIFT ||
           type == TRACK_TYPE_DIAG_GENTLE_UP_TO_FLAT || type == TRACK_TYPE_DIAG_STEEP_UP_TO_FLAT ||
           type == TRACK_TYPE_BLOCK_BRAKES;
}

// Boats come back to the piece just after the station: the last piece met walking the
// circuit backwards from the station.
void set_boat_return(int ride, Ride& r, int x, int y, TileElement* station) {
    TileElement* e = station;
    bool found = false;
    // The number of pieces limits the walk, so a loop that does not lead back to the station still
    // ends.
    for (int n = track_count_ride_pieces(ride); n > 0; --n) {
        TrackPrevious prev;
        if (!track_block_get_previous(x, y, e, &prev))
            break;
        TrackOrigin origin;
        // The step back arrives at the last block of the previous piece. The walk continues from
        // the piece's first block, so its origin is looked up before the next step.
        if (!track_piece_get_origin(prev.m_LastX, prev.m_LastY, tile_element_get_base(prev.m_Element) * 8,
                                    track_element_get_type(prev.m_Element), track_element_get_direction(prev.m_Element),
                                    0, 0, &origin) ||
            origin.m_Element == station)
            break;
        x = origin.m_X;
        y = origin.m_Y;
        e = origin.m_Element;
        found = true;
    }
    // With no piece behind the station, the return position and direction keep their earlier
    // values.
    if (!found)
        return;
    const TrackPieceGeometry* g = track_piece_geometry(track_ride_table_set(ride), track_element_get_type(e));
    r.m_BoatReturnPosition = uint16_t((x / 32) | (y / 32) << 8);
    // The direction in which the piece is left, kept within 0 to 3: a piece in direction 3 whose
    // exit turns by 2 gives 5 & 3 = 1.
    r.m_BoatReturnDirection = uint8_t((track_element_get_direction(e) + (g ? g->m_ExitDirection : 0)) & 3);
}

// Goes over both the entrance and the exit of each station. Every one of them is looked for at the
// height of station 0, so an element of the same ride at another height is passed over.
void open_maze_walls(int ride, const Ride& r) {
    for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
        for (uint16_t tile : {r.m_Entrances[s], r.m_Exits[s]}) {
            if (tile == RIDE_TILE_NONE)
                continue;
            const int x = (tile & 0xFF) * 32;
            const int y = (tile >> 8) * 32;
            for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
                if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_ENTRANCE ||
                    entrance_element_get_entrance_kind(e) > ENTRANCE_KIND_RIDE_EXIT ||
                    entrance_element_get_ride(e) != ride || tile_element_get_base(e) != r.m_StationHeights[0])
                    continue;
                maze_open_wall_at_entrance(e, x, y);
                break;
            }
        }
    }
}

// Walks forward from the station, one piece at a time, until it is back at the station, reaches an
// open end or has used up the piece count. The station piece itself is handled first.
void open_block_sections(int ride, int x, int y, TileElement* station) {
    TileElement* e = station;
    for (int n = track_count_ride_pieces(ride); n > 0; --n) {
        if (ends_block_section(track_element_get_type(e)))
            open_block_section(e);
        TrackNext next;
        if (!track_block_get_next(x, y, e, &next) || next.m_Element == station)
            return;
        x = next.m_X;
        y = next.m_Y;
        e = next.m_Element;
    }
}

}  // namespace

void ride_prepare_track_for_opening(int ride, int x, int y, TileElement* station) {
    Ride* r = ride_get_used(ride);
    if (!r || !station)
        return;
    if (r->m_Type == RIDE_TYPE_BOAT_HIRE)
        set_boat_return(ride, *r, x, y, station);
    if (r->m_Type == RIDE_TYPE_MAZE)
        open_maze_walls(ride, *r);
    // Modes 34 and 36 are the ones open_checks also tests for block brakes. The sections are
    // opened only while no trains exist; with trains on the track, clearing the bits would let one
    // train run into a section another one holds.
    if ((r->m_Mode == 34 || r->m_Mode == 36) && !(r->m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT))
        open_block_sections(ride, x, y, station);
}

namespace {

void finish_status(Ride& r, int index, uint8_t status) {
    r.m_Status = status;
    r.m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_RACE_RUNNING);
    r.m_RaceWinner = 0xFFFF;
    // A ride that closes without having had a customer or a popularity figure counts as not yet
    // opened again.
    if (r.m_TotalCustomers == 0 && r.m_Popularity == RIDE_POPULARITY_NONE)
        r.m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_OPENED_ONCE);
    update_ride_windows(index);
}

// Runs the checks for opening and testing, and with apply also builds what is missing. False means
// refused, with the cost already set to failure. The caller changes the status only after true, so
// a ride that fails keeps its old status.
bool open_checks(int index, Ride& r, bool apply, uint8_t status, int32_t* cost) {
    if (!ride_check_station_count(index) || !ride_check_entrances_exits(index)) {
        *cost = GAME_COMMAND_FAILURE;
        return false;
    }
    // A test run does not count as an opening, so this is limited to the open status.
    if (apply && status == RIDE_STATUS_OPEN) {
        ride_update_entrance_connections(index);
        r.m_Lifecycle |= RIDE_LIFECYCLE_OPENED_ONCE;
    }
    const int s = first_station(r);
    if (s < 0) {
        fail(cost, r.m_Type != RIDE_TYPE_MAZE && !ride_type_has_flags(r.m_Type, RIDE_TYPE_FLAG_STATION_OPTIONAL)
                       ? TEXT_NEEDS_STATION_PLATFORM
                       : TEXT_NEEDS_STATION);
        return false;
    }
    int x = 0, y = 0;
    TileElement* e = station_element(index, r, s, &x, &y);
    if (!e) {
        fail(cost, TEXT_NEEDS_STATION);
        return false;
    }
    TrackPosition pos{x, y, e};
    // For this type and these modes the track has to form a closed circuit.
    const bool circuit = r.m_Type == 75 || r.m_Mode == 1 || r.m_Mode == 12 || r.m_Mode == 34 || r.m_Mode == 36;
    if (circuit) {
        // The walk gets a copy because it receives its position by pointer; pos has to stay at the
        // station for the checks that follow.
        TrackPosition walk = pos;
        // Judging by its uses here, true from track_circuit_find_break means that the track closes
        // on itself. This check refuses false, and the one for mode 8 below refuses true.
        if (!track_circuit_find_break(&walk)) {
            fail(cost, TEXT_TRACK_NOT_COMPLETE);
            return false;
        }
    }
    if ((r.m_Mode == 34 || r.m_Mode == 36) && !track_check_block_brakes(pos)) {
        *cost = GAME_COMMAND_FAILURE;
        return false;
    }
    if (const RideObject* o = ride_object_record(r.m_Object)) {
        if (((o->Flags() & RIDE_OBJECT_FLAG_NO_INVERSIONS) && !track_check_no_inversions(pos)) ||
            ((o->Flags() & RIDE_OBJECT_FLAG_NO_BANKING) && !track_check_no_banking(pos))) {
            fail(cost, TEXT_TRACK_UNSUITABLE_FOR_TRAINS);
            return false;
        }
    }
    // Mode 8 is the opposite case: the track must not be a circuit, and it needs long enough
    // stations and two open ends. A closed track and a missing end give the same message.
    if (r.m_Mode == 8) {
        TrackPosition walk = pos;
        if (track_circuit_find_break(&walk)) {
            fail(cost, TEXT_NEEDS_TWO_ENDS);
            return false;
        }
        if (!track_check_station_lengths(pos)) {
            fail(cost, TEXT_STATION_TOO_SHORT);
            return false;
        }
        if (!track_find_open_ends(pos)) {
            fail(cost, TEXT_NEEDS_TWO_ENDS);
            return false;
        }
    }
    // A query ends here, after all the checks and before anything on the map or in the ride is
    // changed.
    if (!apply)
        return true;
    // Comes before the trains are created, since the block sections are opened only while the ride
    // has no trains yet.
    ride_prepare_track_for_opening(index, x, y, e);
    if (!ride_type_has_flags(r.m_Type, RIDE_TYPE_FLAG_NO_VEHICLES) && !(r.m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT) &&
        !ride_create_trains(index, x, y, e, true)) {
        *cost = GAME_COMMAND_FAILURE;
        return false;
    }
    const RideTypeDefaultsEntry* defaults = ride_type_defaults(r.m_Type);
    // Comparing the two masked bits with the hill bit alone means: there is a cable lift hill, but
    // its lift is not built yet. A lift that exists already is not created a second time.
    if (defaults && (defaults->m_FlagsB & RIDE_DEFAULTS_B_CABLE_LIFT) &&
        (r.m_Lifecycle & (RIDE_LIFECYCLE_CABLE_LIFT_HILL | RIDE_LIFECYCLE_CABLE_LIFT_BUILT)) ==
            RIDE_LIFECYCLE_CABLE_LIFT_HILL &&
        !ride_create_cable_lift(index, true)) {
        *cost = GAME_COMMAND_FAILURE;
        return false;
    }
    return true;
}

}  // namespace

void game_command_set_ride_status(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3, int32_t v4,
                                  int32_t* cost, int32_t* res1, int32_t* res2) {
    (void)x, (void)y, (void)v3, (void)v4, (void)res1, (void)res2;
    g_GameCommandExpenditureCategory = CATEGORY_RIDE_RUNNING;
    *cost = GAME_COMMAND_FAILURE;
    const int index = v1 & 0xFF;
    const uint8_t status = uint8_t(v2);
    Ride* r = ride_get_used(index);
    if (!r) {
        fail(cost, TEXT_FREE_RIDE_SLOT);
        return;
    }
    // The ride under construction keeps its status until its construction ends. From here
    // every refusal sets its own failure.
    *cost = 0;
    // The answer is success, not failure, although nothing changes.
    if (ride_construction_get_ride() == index)
        return;
    const bool apply = (flags & GAME_COMMAND_FLAG_APPLY) != 0;
    // Setting the same status again does nothing, except for closing a ride that is already
    // closed. The first close lets trains and guests remain; the second one clears them away.
    if (r->m_Status == status) {
        if (!apply || status != RIDE_STATUS_CLOSED)
            return;
        // A broken-down ride keeps its trains, its guests and its crashed flag on the second
        // close, so the state the mechanic's repair works on is not lost.
        if (!(r->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN)) {
            r->m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_CRASHED);
            ride_remove_trains(index);
            ride_move_guests_off(index);
        }
        finish_status(*r, index, status);
        return;
    }
    if (status == RIDE_STATUS_OPEN || status == RIDE_STATUS_TESTING) {
        // A refusal and a successful query both leave here, the first with the failure cost and
        // the second with cost 0.
        if (!open_checks(index, *r, apply, status, cost) || !apply)
            return;
        r->m_RaceWinner = 0xFFFF;
        r->m_Status = status;
        ride_get_measurement(index);
        update_ride_windows(index);
        return;
    }
    // What is left is closing a ride that was open or testing. Only the status and the race data
    // change at this point.
    if (apply)
        finish_status(*r, index, status);
}

// ---- Vehicles and operation ----

void game_command_set_ride_vehicles(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3,
                                    int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2) {
    (void)x, (void)y, (void)v4, (void)res1, (void)res2;
    g_GameCommandExpenditureCategory = CATEGORY_RIDE_RUNNING;
    *cost = GAME_COMMAND_FAILURE;
    const int index = v1 & 0xFF;
    Ride* r = ride_get_used(index);
    if (!r) {
        fail(cost, TEXT_FREE_RIDE_SLOT);
        return;
    }
    // The broken-down test comes before the closed test, because a ride can be both, and then this
    // reason is the one to show.
    if (r->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) {
        fail(cost, TEXT_RIDE_IS_BROKEN_DOWN);
        return;
    }
    if (r->m_Status != RIDE_STATUS_CLOSED) {
        fail(cost, TEXT_RIDE_MUST_BE_CLOSED);
        return;
    }
    *cost = 0;
    if (!(flags & GAME_COMMAND_FLAG_APPLY))
        return;
    // The old trains are removed before the object or the counts change, because they were built
    // from the old values. The measurement was taken with them and is dropped as well.
    ride_clear_measurement(index);
    ride_remove_trains(index);
    ride_move_guests_off(index);
    r->m_VehicleChangeTimer = 100;
    if (r->m_Type == RIDE_TYPE_REFRESH_ON_VEHICLES)
        request_full_window_refresh();
    const uint8_t value = uint8_t(v3);
    switch (v2) {
    case 2:
        r->m_Object = value;
        // The colours belonged to the previous object, so a new preset is picked for the one just
        // set.
        ride_pick_colour_preset(*r);
        break;
    case 1: {
        const RideObject* o = ride_object_record(r->m_Object);
        // std::clamp needs an upper limit that is not below the lower one, so the maximum is
        // raised to the minimum where necessary. With limits of 4 and 8 a request for 12 gives 8;
        // with a minimum of 4 and a maximum of 0 each request gives 4.
        r->m_ProposedNumCarsPerTrain =
            o ? std::clamp(value, o->MinCars(), std::max(o->MinCars(), o->MaxCars())) : value;
        break;
    }
    case 0:
        r->m_ProposedNumTrains = value;
        if (r->m_Type == RIDE_TYPE_REFRESH_ON_TRAINS)
            request_full_window_refresh();
        break;
    default: break;
    }
    r->m_NumCircuits = 1;
    // Runs after the switch, since the largest number of trains depends on the object and the car
    // count just set.
    ride_update_max_trains(index);
}

// The low byte of v2 selects the setting and v3 holds its new value. Changing the mode demands a
// closed ride in working order; the other settings can be changed while the ride runs.
void game_command_set_ride_operation(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3,
                                     int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2) {
    (void)x, (void)y, (void)v4, (void)res1, (void)res2;
    g_GameCommandExpenditureCategory = CATEGORY_RIDE_RUNNING;
    *cost = GAME_COMMAND_FAILURE;
    const int index = v1 & 0xFF;
    Ride* r = ride_get_used(index);
    if (!r) {
        fail(cost, TEXT_FREE_RIDE_SLOT);
        return;
    }
    const int kind = v2 & 0xFF;
    const uint8_t v = uint8_t(v3);
    const bool locked = (r->m_Lifecycle & RIDE_LIFECYCLE_OPERATION_LOCKED) != 0;
    if (kind == 0) {
        if (r->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) {
            fail(cost, TEXT_RIDE_IS_BROKEN_DOWN);
            return;
        }
        if (r->m_Status != RIDE_STATUS_CLOSED) {
            fail(cost, TEXT_RIDE_MUST_BE_CLOSED);
            return;
        }
    }
    // The four locked settings are also the four that drop the measurement below: mode, operation
    // option, lift speed and number of circuits. Waiting times, inspections and music stay open to
    // the player.
    if ((kind == 0 || kind == 4 || kind == 8 || kind == 9) && locked) {
        fail(cost, TEXT_RIDE_OPERATION_LOCKED);
        return;
    }
    // With a cable lift built, one circuit is the limit. A value of 0 or 1 passes.
    if (kind == 9 && v > 1 && (r->m_Lifecycle & RIDE_LIFECYCLE_CABLE_LIFT_BUILT)) {
        fail(cost, TEXT_ONE_CIRCUIT_ONLY);
        return;
    }
    *cost = 0;
    if (!(flags & GAME_COMMAND_FLAG_APPLY))
        return;
    switch (kind) {
    case 0:
        // Trains and guests have to go while the old mode still applies; the train limit is worked
        // out again once the new mode is set.
        ride_clear_measurement(index);
        ride_remove_trains(index);
        ride_move_guests_off(index);
        r->m_Mode = v;
        ride_update_max_trains(index);
        break;
    case 1: r->m_DepartFlags = v; break;
    case 2:
        // Each of the two waiting times pushes the other along, so that the minimum does not
        // exceed the maximum. From 10 and 60, a minimum of 90 makes both 90; a maximum of 5 after
        // that makes both 5.
        r->m_MinWaitingTime = v;
        r->m_MaxWaitingTime = std::max(r->m_MaxWaitingTime, v);
        break;
    case 3:
        r->m_MaxWaitingTime = v;
        r->m_MinWaitingTime = std::min(r->m_MinWaitingTime, v);
        break;
    case 4:
        ride_clear_measurement(index);
        r->m_OperationOption = v;
        break;
    case 5: r->m_InspectionInterval = v; break;
    case 6:
        r->m_Lifecycle =
            v ? r->m_Lifecycle | RIDE_LIFECYCLE_MUSIC_ON : r->m_Lifecycle & ~uint32_t(RIDE_LIFECYCLE_MUSIC_ON);
        break;
    case 7:
        // Choosing the current style again keeps the tune that is playing. A real change drops it,
        // since a tune number belongs to the style it was picked from.
        if (r->m_MusicStyle != v) {
            r->m_MusicStyle = v;
            r->m_MusicTune = RIDE_MUSIC_TUNE_NONE;
        }
        break;
    case 8:
        // Unlike the operation option, the lift speed and the circuits clear the measurement only
        // on a real change, so sending the same value again costs no recorded data.
        if (r->m_LiftSpeed != v) {
            r->m_LiftSpeed = v;
            ride_clear_measurement(index);
        }
        break;
    case 9:
        if (r->m_NumCircuits != v) {
            r->m_NumCircuits = v;
            ride_clear_measurement(index);
        }
        break;
    default: break;
    }
    post_window_update(WINDOW_UPDATE_RIDE, uint16_t(index));
}

// ---- Appearance and prices ----

void game_command_set_ride_appearance(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3,
                                      int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2) {
    (void)x, (void)y, (void)res1, (void)res2;
    g_GameCommandExpenditureCategory = CATEGORY_RIDE_RUNNING;
    *cost = GAME_COMMAND_FAILURE;
    Ride* r = ride_get_used(v1 & 0xFF);
    if (!r) {
        fail(cost, TEXT_FREE_RIDE_SLOT);
        return;
    }
    *cost = 0;
    if (!(flags & GAME_COMMAND_FLAG_APPLY))
        return;
    const int index = v1 & 0xFF;
    const uint8_t v = uint8_t(v3);
    // v4 is an index into one of two tables of different length, so it is limited separately for
    // each. A value out of range lands on the nearest valid entry.
    const int track = std::clamp(v4, 0, RIDE_TRACK_COLOUR_SCHEMES - 1);
    const int set = std::clamp(v4, 0, RIDE_COLOUR_SET_COUNT - 1);
    switch (v2) {
    case 0: r->m_TrackMainColours[track] = v; break;
    case 1: r->m_TrackAdditionalColours[track] = v; break;
    case 2: r->m_VehicleColours[set][0] = v; break;
    case 3: r->m_VehicleColours[set][1] = v; break;
    case 4: r->m_TrackSupportColours[track] = v; break;
    case 5:
        // Only the low two bits hold the scheme, and the others are kept: 0x0E with a new value of
        // 1 becomes 0x0D. The loop then gives all sets the colours of set 0, so a switch of scheme
        // starts from one common look.
        r->m_VehicleColourScheme = uint8_t((r->m_VehicleColourScheme & ~3) | (v & 3));
        for (int i = 1; i < RIDE_COLOUR_SET_COUNT; ++i) {
            r->m_VehicleColours[i][0] = r->m_VehicleColours[0][0];
            r->m_VehicleColours[i][1] = r->m_VehicleColours[0][1];
            r->m_VehicleThirdColours[i] = r->m_VehicleThirdColours[0];
        }
        break;
    case 6:
        r->m_EntranceStyle = v;
        // The park remembers the style chosen last, apart from the ride's own.
        head().m_LastEntranceStyle = v;
        break;
    case 7: r->m_VehicleThirdColours[set] = v; break;
    // An unknown setting leaves without any redraw, and still counts as a success.
    default: return;
    }
    // These four settings are passed on to the vehicles that already exist. The others affect
    // track and buildings, which can be anywhere on the map, so the whole window is redrawn.
    if (v2 == 2 || v2 == 3 || v2 == 5 || v2 == 7)
        ride_apply_vehicle_colours(index);
    else
        request_full_window_refresh();
    post_window_update(WINDOW_UPDATE_RIDE, uint16_t(index));
}

// A v2 other than 0 selects the second price. The command first works out which shop item the
// price belongs to; with no item, or an item without the same-price setting, one ride changes.
// Otherwise the new price goes to every ride that sells the item.
void game_command_set_ride_price(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3, int32_t v4,
                                 int32_t* cost, int32_t* res1, int32_t* res2) {
    (void)x, (void)y, (void)v4, (void)res1, (void)res2;
    g_GameCommandExpenditureCategory = CATEGORY_RIDE_TICKETS;
    *cost = GAME_COMMAND_FAILURE;
    const int index = v1 & 0xFF;
    Ride* r = ride_get_used(index);
    if (!r) {
        fail(cost, TEXT_FREE_RIDE_SLOT);
        return;
    }
    *cost = 0;
    if (!(flags & GAME_COMMAND_FLAG_APPLY))
        return;
    const uint16_t price = uint16_t(v3);
    const bool secondary = v2 != 0;
    uint8_t item = SHOP_ITEM_NONE;
    if (secondary) {
        item = ride_object_second_shop_item(r->m_Object);
        if (item == SHOP_ITEM_NONE) {
            const RideTypeSettingsEntry* s = ride_type_settings(r->m_Type);
            // Without a second item of its own, a ride with a photo section sells its type's
            // photo. When that does not apply either, the price concerns this ride alone and no
            // sharing is possible.
            if (!(r->m_Lifecycle & RIDE_LIFECYCLE_PHOTO_SECTION) || !s) {
                r->m_SecondaryPrice = price;
                post_window_update(WINDOW_UPDATE_RIDE, uint16_t(index));
                return;
            }
            item = s->m_PhotoItem;
        }
    } else {
        // Type 36 has its price tied to item 31 by the type and not by its object, so the item is
        // supplied here and recognised again in the loop below.
        item = r->m_Type == RIDE_TYPE_TOILETS_PRICE ? ITEM_OF_TYPE_36 : ride_object_shop_item(r->m_Object);
        if (item == SHOP_ITEM_NONE) {
            r->m_Price = price;
            post_window_update(WINDOW_UPDATE_RIDE, uint16_t(index));
            return;
        }
    }
    if (!same_price(item)) {
        (secondary ? r->m_SecondaryPrice : r->m_Price) = price;
        post_window_update(WINDOW_UPDATE_RIDE, uint16_t(index));
        return;
    }
    // The ride named in the command gets no special treatment: it is changed by this loop like the
    // others. Both prices of a ride are tested, because the item can be the main one in one ride
    // and the second one in another.
    for (int i = 0; i < RIDE_COUNT; ++i) {
        Ride* other = ride_get_used(i);
        if (!other)
            continue;
        bool changed = false;
        const uint8_t primary = ride_object_shop_item(other->m_Object);
        const uint8_t second = ride_object_second_shop_item(other->m_Object);
        if (primary == item || (item == ITEM_OF_TYPE_36 && other->m_Type == RIDE_TYPE_TOILETS_PRICE)) {
            other->m_Price = price;
            changed = true;
        }
        // Items 3 and 32 to 34 are the photos. They come from a piece of track and not from the
        // ride object, so a ride whose object has no second item takes the price too, whether or
        // not it has a photo section yet.
        if (second == item || (second == SHOP_ITEM_NONE && (item == 3 || item == 32 || item == 33 || item == 34))) {
            other->m_SecondaryPrice = price;
            changed = true;
        }
        // Only windows of rides that changed are updated, and each ride once, even if both of its
        // prices were set.
        if (changed)
            post_window_update(WINDOW_UPDATE_RIDE, uint16_t(i));
    }
}
