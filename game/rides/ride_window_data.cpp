/*
 * Fills the record behind a ride's window with the texts, lists, value ranges and option bits that
 * its tabs show. ride_window_fill_data finds the ride, decides whether the record is new to it,
 * fills the part common to all tabs and then calls a fill function for each tab the ride shows. On
 * a first pass the lists, labels and limits are built; later passes mainly refresh current values
 * and selections, and some lists are rebuilt when a cached copy of what they were built from no
 * longer matches the ride. The tabs share m_OptionMask, which is zeroed before the first pass, so
 * a fill function may change its own bits alone. Lists pair a text with a value, and selections
 * are found again by that value.
 */
#include "game/rides/ride_window_data.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/map/plugin_types.h"
#include "game/map/research.h"
#include "game/paint/tracks/track_paint.h"
#include "game/peeps/peep_info.h"
#include "game/rides/ride.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_measurement.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/shop_item.h"
#include "game/rides/vehicle.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

// Ride type numbers with a special case below; they are compared directly with Ride::m_Type.
constexpr int TYPE_MAZE = 20;
constexpr int TYPE_MERRY_GO_ROUND_MUSIC = 33;
constexpr int TYPE_PRICED_FACILITY = 36;
constexpr int TYPE_NO_INCOME_A = 45;
constexpr int TYPE_NO_INCOME_B = 48;
constexpr int TYPE_MINI_GOLF = 67;

// Bits of a ride object's flags, by effect here: 13 gives the vehicle list that one object, 12 or
// 13 keeps an object out of other rides' lists, 15 drops the type's last operating mode, 17 its
// first two, and 19 hides the Colours tab.
constexpr uint32_t OBJECT_FLAG_13 = 1u << 13;
constexpr uint32_t OBJECT_FLAG_12 = 1u << 12;
constexpr uint32_t OBJECT_FLAG_15 = 1u << 15;
constexpr uint32_t OBJECT_FLAG_17 = 1u << 17;
constexpr uint32_t OBJECT_FLAG_19 = 1u << 19;

// Tested on the type's m_FlagsA: the type can choose an entrance style, which keeps the Colours
// tab even when the type has no colours of its own.
constexpr uint8_t DEFAULTS_A_ENTRANCE_STYLES = 0x20;
constexpr uint32_t PARK_FLAG_RIDES_CHARGE = 1u << 13;

// Ids ending in BASE are the first of a run of texts to which the code adds a mode, status, level
// or list index. The texts of such a run must stay consecutive and in the game's own number order.
constexpr uint16_t TEXT_WHOLE_RIDE = TEXT_VIEW_WHOLE_RIDE;
constexpr uint16_t TEXT_CAR_ONE = TEXT_CARS_PER_TRAIN_ONE;
constexpr uint16_t TEXT_CARS = TEXT_CARS_PER_TRAIN;
constexpr uint16_t TEXT_MODE_BASE = TEXT_OPERATING_MODE;
constexpr uint16_t TEXT_VEHICLE_STATUS_BASE = TEXT_VEHICLE_STATUS;
constexpr uint16_t TEXT_VEHICLE_STATUS_ALT_BASE = TEXT_VEHICLE_STATUS_ALT;
constexpr uint16_t TEXT_VEHICLE_SCHEME_ALL = TEXT_VEHICLE_COLOURS_SHARED;
constexpr uint16_t TEXT_VEHICLE_SCHEME_TRAIN = TEXT_VEHICLE_COLOURS_PER_TRAIN;
constexpr uint16_t TEXT_VEHICLE_SCHEME_CAR = TEXT_VEHICLE_COLOURS_PER_CAR;
constexpr uint16_t TEXT_VEHICLE_SET_CAR = TEXT_VEHICLE_CAR_NUMBERED;
constexpr uint16_t TEXT_VEHICLE_SET_TRAIN = TEXT_VEHICLE_TRAIN_NUMBERED;
constexpr uint16_t TEXT_LOAD_BASE = TEXT_LOAD_LEVEL;
constexpr uint16_t TEXT_QUEUE_ONE = TEXT_QUEUE_ONE_GUEST;
constexpr uint16_t TEXT_QUEUE_MANY = TEXT_QUEUE_GUESTS;
constexpr uint16_t TEXT_OPEN_NO_ENTRANCE = TEXT_STATION_NO_ENTRANCE;
constexpr uint16_t TEXT_CLOSED_NO_ENTRANCE = TEXT_STATION_CLOSED_NO_ENTRANCE;
constexpr uint16_t TEXT_CLOSED_NO_EXIT = TEXT_STATION_CLOSED_NO_EXIT;
constexpr uint16_t TEXT_GRAPH_BASE = TEXT_GRAPH_SPEED;
constexpr uint16_t TEXT_PRICE_FACILITY = TEXT_ADMISSION_PRICE;
constexpr uint16_t TEXT_BREAKDOWN_BASE = TEXT_BREAKDOWN;
constexpr uint16_t TEXT_INSPECTION_BASE = TEXT_INSPECTION_INTERVAL;
constexpr uint16_t TEXT_ITEM_NAME_BASE = TEXT_ITEM_PRICE_LABEL;
// The price label of item 3, the item number fill_income also uses for a ride's photos.
constexpr uint16_t TEXT_PHOTO = TEXT_ITEM_PRICE_LABEL + 3;
constexpr uint16_t TEXT_ITEM_SOLD_BASE = TEXT_ITEM_NAME_PLURAL;
constexpr uint16_t TEXT_ITEM_NAME_HIGH_BASE = TEXT_ITEM_PRICE_LABEL_HIGH - 32;
constexpr uint16_t TEXT_ITEM_SOLD_HIGH_BASE = TEXT_ITEM_NAME_PLURAL_HIGH - 32;
constexpr uint16_t TEXT_COLOUR_SCHEME_BASE = TEXT_TRACK_COLOUR_SCHEME;
constexpr uint16_t TEXT_MUSIC_BASE = TEXT_MUSIC_STYLE;
constexpr uint16_t TEXT_MUSIC_23 = TEXT_MUSIC_STYLE + 23;
constexpr uint16_t TEXT_MUSIC_24 = TEXT_MUSIC_STYLE + 24;
constexpr uint16_t TEXT_MAZE_STYLE_BASE = TEXT_MAZE_STYLE;
constexpr uint16_t TEXT_ENTRANCE_STYLE_BASE = TEXT_ENTRANCE_STYLE;
constexpr uint16_t TEXT_MECHANIC_CALLED = TEXT_MECHANIC_NOT_CALLED;
constexpr uint16_t TEXT_MECHANIC_HEADING = TEXT_MECHANIC_ON_THE_WAY;

constexpr int ENTRANCE_STYLE_COUNT = 12;
// Style number for each list position. The texts follow the position and the values follow this
// table: position 1 shows the second style text and carries style 2. Reordering one side alone
// would pair names with the wrong styles.
constexpr uint8_t ENTRANCE_STYLE_ORDER[ENTRANCE_STYLE_COUNT] = {0, 2, 1, 4, 3, 6, 5, 7, 8, 9, 10, 11};
// Style numbers in menu order. The text is looked up by style number, so entries can be moved
// without touching the texts. Styles 23 and 24 are appended by fill_music; 1, 4 and 8 are not in
// this list.
constexpr uint8_t MUSIC_ORDER[] = {12, 13, 14, 18, 11, 28, 29, 15, 30, 17, 20, 31, 19, 10,
                                   7,  32, 2,  3,  9,  5,  16, 6,  0,  22, 21, 25, 26, 27};
// Scratch space for a text while it is still in the game's character set.
constexpr int FORMAT_BYTES = 512;

// Works in two steps: the text is formatted in the game's character set, then converted to UTF-8
// into the caller's buffer. `capacity` limits the converted text, which can need more bytes than
// the source. `args` is null for texts that take no arguments.
void format_display(uint16_t id, const GameTextArgs* args, char* out, size_t capacity) {
    char text[FORMAT_BYTES];
    format_string(id, text, sizeof(text), args);
    game_charset_to_utf8(text, out, capacity);
}

// Adds an entry whose text has one 16-bit argument. The text is formatted here and now, so a later
// change of the number needs a rebuilt list. `value` is what the selection is matched against, and
// may differ from the number shown.
void add_text_arg(DropdownList& list, uint16_t id, uint16_t argument, int32_t value) {
    GameTextArgs args{};
    game_text_args_set_u16(args, 0, argument);
    char text[DROPDOWN_TEXT_BYTES];
    format_display(id, &args, text, sizeof(text));
    dropdown_list_add_text(list, text, value);
}

// Writes the bit both ways, so an option that stopped applying is cleared as well; other bits stay
// as they are.
void set_flag(uint32_t& mask, uint32_t bit, bool on) { mask = on ? mask | bit : mask & ~bit; }

bool has_flag(const Ride& ride, uint32_t flag) { return (ride_type_flags(ride.m_Type) & flag) != 0; }

// A type without a defaults entry gives 0, so each feature tested through it counts as absent.
uint8_t defaults_a(const Ride& ride) {
    const RideTypeDefaultsEntry* d = ride_type_defaults(ride.m_Type);
    return d ? d->m_FlagsA : 0;
}

uint8_t defaults_b(const Ride& ride) {
    const RideTypeDefaultsEntry* d = ride_type_defaults(ride.m_Type);
    return d ? d->m_FlagsB : 0;
}

// Text id of one form of the word for this type's trains. Forms 4 and 5 take a count, for one and
// for several; form 6 takes a train's number; 0 and 2 are put into other texts. Gives 0 when the
// type has no nouns.
uint16_t train_noun(const Ride& ride, int n) {
    const RideTypeNounsEntry* nouns = ride_type_nouns(ride.m_Type);
    return nouns ? uint16_t(nouns->m_TrainBase + n) : 0;
}

// A ride without an object reads as having no flags, so callers can test bits without checking for
// the object first.
uint32_t object_flags(const Ride& ride) {
    const RideObject* o = ride_object_record(ride.m_Object);
    return o ? o->Flags() : 0;
}

bool track_designer() { return (game_mode_flags_for(g_EditorModeFlags) & 0x04) != 0; }

// Collects the tabs to hide. Bits are added and not removed, so the order of the tests does not
// matter and a tab hidden for one reason stays hidden. The main tab is not among those hidden
// here.
uint32_t hidden_tabs(const Ride& ride) {
    const uint32_t f = ride_type_flags(ride.m_Type);
    const uint8_t a = defaults_a(ride);
    uint32_t h = 0;
    if (!(f & RIDE_TYPE_FLAG_HAS_MEASUREMENT))
        h |= 1u << RIDE_TAB_GRAPHS;
    // Hidden by type number, whatever the type's flags say.
    if (ride.m_Type == TYPE_MINI_GOLF)
        h |= 1u << RIDE_TAB_VEHICLES | 1u << RIDE_TAB_OPERATING | 1u << RIDE_TAB_MAINTENANCE;
    if (f & RIDE_TYPE_FLAG_NO_VEHICLES)
        h |= 1u << RIDE_TAB_VEHICLES;
    // One colour flag of the four is enough to keep the tab, and so is a choice of entrance style.
    const uint32_t colours = RIDE_TYPE_FLAG_TRACK_MAIN_COLOUR | RIDE_TYPE_FLAG_TRACK_ADDITIONAL_COLOUR |
                             RIDE_TYPE_FLAG_TRACK_SUPPORT_COLOUR | RIDE_TYPE_FLAG_VEHICLE_COLOURS;
    if (!(f & colours) && !(a & DEFAULTS_A_ENTRANCE_STYLES))
        h |= 1u << RIDE_TAB_COLOURS;
    if (f & RIDE_TYPE_FLAG_STALL_OR_FACILITY)
        h |= 1u << RIDE_TAB_OPERATING | 1u << RIDE_TAB_MAINTENANCE | 1u << RIDE_TAB_RESULTS;
    if (!(a & RIDE_DEFAULTS_A_MUSIC))
        h |= 1u << RIDE_TAB_MUSIC;
    if (ride.m_Type == TYPE_NO_INCOME_A || ride.m_Type == TYPE_NO_INCOME_B ||
        (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_MONEY))
        h |= 1u << RIDE_TAB_INCOME;
    if (track_designer())
        h |= 1u << RIDE_TAB_MAINTENANCE | 1u << RIDE_TAB_MUSIC | 1u << RIDE_TAB_INCOME | 1u << RIDE_TAB_CUSTOMERS;
    // The object can take the Colours tab away even where the type has colours.
    if (object_flags(ride) & OBJECT_FLAG_19)
        h |= 1u << RIDE_TAB_COLOURS;
    return h;
}

// ---- Main tab -------------------------------------------------------------------------------------

bool trains_built(const Ride& ride) { return (ride.m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT) != 0; }

// Builds the list of things the view can follow. Each value tells the kind and the index at once:
// 0 for the whole ride, RIDE_VIEW_TRAIN + t or RIDE_VIEW_STATION + s, which fill_view_status takes
// apart again. The selection is read before the reset and kept by position: position 5 in a list
// rebuilt with four entries falls back to 0, the whole ride.
void build_view_targets(const Ride& ride, RideWindowData& d) {
    DropdownList& list = d.m_ViewTargets;
    const uint8_t selected = list.m_Selected;
    dropdown_list_reset(list);
    dropdown_list_add_string_id(list, TEXT_WHOLE_RIDE, 0);
    if (!has_flag(ride, RIDE_TYPE_FLAG_NO_VEHICLES)) {
        for (int t = 0; t < ride.m_NumTrains && t < RIDE_TRAIN_COUNT; ++t) {
            add_text_arg(list, train_noun(ride, 6), uint16_t(t + 1), RIDE_VIEW_TRAIN + t);
            // Checks that the last entry really is this train before flagging it, so that an add
            // which put nothing in the list cannot mark an older entry.
            if (list.m_Count > 0 && list.m_Entries[list.m_Count - 1].m_Value == RIDE_VIEW_TRAIN + t)
                list.m_Entries[list.m_Count - 1].m_Flag = trains_built(ride) ? 0 : 1;
        }
    }
    const RideTypeNounsEntry* nouns = ride_type_nouns(ride.m_Type);
    int shown = 0;
    // Used stations may have empty slots between them, so the loop skips those and stops once
    // m_NumStations have been found. The number shown is the slot's, not the running count:
    // stations in slots 0 and 2 appear as 1 and 3.
    for (int s = 0; s < RIDE_STATION_COUNT && shown < ride.m_NumStations; ++s) {
        if (ride.m_StationStarts[s] == RIDE_TILE_NONE)
            continue;
        ++shown;
        add_text_arg(list, uint16_t((nouns ? nouns->m_StationBase : 0) + 6), uint16_t(s + 1), RIDE_VIEW_STATION + s);
    }
    list.m_Selected = selected < list.m_Count ? selected : 0;
}

// Picks the first message that applies: a closed ride lacking an entrance, then one lacking an
// exit, then any other status without an entrance, and last the queue. A missing exit is thus
// reported for a closed ride alone. `args` is filled for the queue texts.
void station_status(const Ride& ride, int s, GameTextArgs& args, uint16_t& id) {
    const bool entrance = ride.m_Entrances[s] != RIDE_TILE_NONE;
    if (ride.m_Status == RIDE_STATUS_CLOSED && !entrance)
        id = TEXT_CLOSED_NO_ENTRANCE;
    else if (ride.m_Status == RIDE_STATUS_CLOSED && ride.m_Exits[s] == RIDE_TILE_NONE)
        id = TEXT_CLOSED_NO_EXIT;
    else if (!entrance)
        id = TEXT_OPEN_NO_ENTRANCE;
    else {
        const uint16_t queue = ride.m_QueueLengths[s];
        id = queue == 0 ? TEXT_QUEUE_EMPTY : queue == 1 ? TEXT_QUEUE_ONE : TEXT_QUEUE_MANY;
        game_text_args_set_u16(args, 0, queue);
    }
}

}  // namespace

namespace {

// A car standing on one of the pieces where a type that has the halt feature can stop
// between stations.
constexpr uint32_t RUNTIME_FEATURE_HALT = 1u << 6;
constexpr int HALT_PIECES[] = {9, 63, 123, 147, 216};

// Types without the feature bit give false at once, even when the car stands on a listed piece.
bool halted_on_track(const Ride& ride, const Vehicle& car) {
    if ((research_track_pieces(ride.m_Type, 1) & RUNTIME_FEATURE_HALT) == 0)
        return false;
    // The low two bits are the direction and are dropped to leave the piece: 254 >> 2 is 63, which
    // is in the list.
    const int piece = car.m_TrackTypeDir >> 2;
    for (int p : HALT_PIECES)
        if (p == piece)
            return true;
    return false;
}

}  // namespace

// A car's status line; 0 when it shows nothing.
uint16_t ride_window_vehicle_status(const Ride& ride, const SpriteRecord* car, GameTextArgs& args) {
    // The sprite's kind has to be checked before vehicle_of treats the record as a car.
    if (car == nullptr || car->m_Kind != SPRITE_KIND_VEHICLE || ride.m_Type == TYPE_MINI_GOLF)
        return 0;
    const Vehicle* v = vehicle_of(car);
    const int status = v->m_Status;
    // A car at rest has no line unless its status is 8 or 9, or it stands halted on the track. The
    // test comes before the text is chosen, so the speed texts below are not used for other
    // standing cars.
    if (v->m_Velocity == 0 && status != 8 && status != 9)
        return halted_on_track(ride, *v) ? TEXT_VEHICLE_STATUS_HALTED : 0;
    uint16_t id = uint16_t(TEXT_VEHICLE_STATUS_BASE + status);
    // The alternative texts stand in for statuses 0 to 6; from 7 up both kinds of ride use the
    // common run.
    if (status < 7 && (defaults_b(ride) & RIDE_DEFAULTS_B_ALT_STATUS_TEXTS))
        id = uint16_t(TEXT_VEHICLE_STATUS_ALT_BASE + status);
    // Where the three arguments start. With one station they lie at bytes 0, 2 and 4; with more
    // they lie at 6, 8 and 10, and the bytes before them keep what the caller put there.
    const int o = ride.m_NumStations > 1 ? 6 : 0;
    const RideTypeNounsEntry* nouns = ride_type_nouns(ride.m_Type);
    // Velocity is fixed point: 1,000,000 * 9 / 262144 shows as 34. Widening to 64 bits before
    // taking the absolute value keeps the sign change and the product from overflowing, and a car
    // running backwards shows the same speed as one running forwards.
    game_text_args_set_u16(args, o, uint16_t(int64_t(std::abs(int64_t(v->m_Velocity))) * 9 / 262144));
    game_text_args_set_u16(args, o + 2, nouns ? nouns->m_ThirdBase : 0);
    // Stations count from 0 in the vehicle and from 1 on screen.
    game_text_args_set_u16(args, o + 4, uint16_t(v->m_CurrentStation + 1));
    return id;
}

namespace {

// Turns the selected target's value back into a train, a station or the whole ride. Trains are
// tested first because RIDE_VIEW_TRAIN lies above RIDE_VIEW_STATION; with the tests swapped,
// trains would be taken for stations. An id of 0 leaves the line empty.
void fill_view_status(const Ride& ride, int index, RideWindowData& d) {
    d.m_ViewStatus[0] = 0;
    GameTextArgs args{};
    uint16_t id = 0;
    const DropdownList& list = d.m_ViewTargets;
    // A selection outside the list falls back to the whole ride.
    const int32_t target = list.m_Selected < list.m_Count ? list.m_Entries[list.m_Selected].m_Value : 0;
    if (target >= RIDE_VIEW_TRAIN) {
        const int t = target - RIDE_VIEW_TRAIN;
        if (t < RIDE_TRAIN_COUNT)
            id = ride_window_vehicle_status(ride, ride_train_first_car(ride, t), args);
    } else if (target >= RIDE_VIEW_STATION) {
        const int s = target - RIDE_VIEW_STATION;
        if (s < RIDE_STATION_COUNT)
            station_status(ride, s, args, id);
    } else {
        id = ride_get_status_text(index, args, 0);
    }
    if (id != 0)
        format_display(id, &args, d.m_ViewStatus, sizeof(d.m_ViewStatus));
    // These ids are written as plain numbers, so they have to follow if the text ids are ever
    // renumbered.
    d.m_ViewStatusColour = (id == 1106 || id == 1107 || id == 1197 || id == 1198) ? 3 : 2;
}

// ---- Vehicles tab ---------------------------------------------------------------------------------

uint8_t car_range(const Ride& ride) { return ride.m_MinMaxCarsPerTrain; }

// Fills the list of vehicles on a first pass, the train and car counts when their limits change,
// and the selections each time.
void fill_vehicles(const Ride& ride, RideWindowData& d, bool first) {
    const RideObject* object = ride_object_record(ride.m_Object);
    const uint32_t oflags = object ? object->Flags() : 0;
    if (first) {
        dropdown_list_reset(d.m_VehicleObjects);
        // The flags read as 0 without an object, so `object` is not null in this branch.
        if (oflags & OBJECT_FLAG_13) {
            char name[DROPDOWN_TEXT_BYTES];
            format_display(object->NameString(), nullptr, name, sizeof(name));
            dropdown_list_add_text(d.m_VehicleObjects, name, 0);
        } else {
            uint8_t slots[RIDE_OBJECT_SLOT_COUNT];
            const int n = ride_type_object_list(ride.m_Type, slots, RIDE_OBJECT_SLOT_COUNT);
            for (int i = 0; i < n; ++i) {
                const RideObject* o = ride_object_record(slots[i]);
                // Offers an object when it exists, has neither flag and has been invented. The
                // ride's own object gets no exception, so it can be missing from the list.
                if (!o || (o->Flags() & (OBJECT_FLAG_12 | OBJECT_FLAG_13)) ||
                    !research_ride_object_is_invented(slots[i]))
                    continue;
                char name[DROPDOWN_TEXT_BYTES];
                format_display(o->NameString(), nullptr, name, sizeof(name));
                dropdown_list_add_text(d.m_VehicleObjects, name, slots[i]);
            }
        }
    }
    d.m_VehicleDescription[0] = 0;
    d.m_VehicleCapacity[0] = 0;
    if (object) {
        format_display(object->DescriptionString(), nullptr, d.m_VehicleDescription, sizeof(d.m_VehicleDescription));
        // The capacity text is found by position: its id comes directly after the description's.
        format_display(uint16_t(object->DescriptionString() + 1), nullptr, d.m_VehicleCapacity,
                       sizeof(d.m_VehicleCapacity));
    }
    // The cached limits are those the two lists were built from. Both lists and both option bits
    // are cleared together, so a choice the new object does not offer disappears instead of
    // staying from the old one.
    if (first || d.m_CachedMaxTrains != ride.m_MaxTrains || d.m_CachedCarRange != car_range(ride)) {
        d.m_CachedMaxTrains = ride.m_MaxTrains;
        d.m_CachedCarRange = car_range(ride);
        dropdown_list_reset(d.m_Trains);
        dropdown_list_reset(d.m_Cars);
        d.m_OptionMask &= ~(RIDE_OPTION_TRAINS | RIDE_OPTION_CARS);
        if (object && object->FixedTrainCount() > 1) {
            // Entries run from one train up to the ride's current maximum, each with the count as
            // its value; a single train takes its own form of the noun.
            for (int t = 1; t <= ride.m_MaxTrains; ++t)
                add_text_arg(d.m_Trains, train_noun(ride, t == 1 ? 4 : 5), uint16_t(t), t);
            d.m_OptionMask |= RIDE_OPTION_TRAINS;
        }
        // Number of cars in a train that the displayed count leaves out. The list is offered when
        // MaxCars leaves room for more than one car beyond them.
        const int offset = object ? object->m_Bytes[RIDE_OBJECT_WINDOW_CAR_OFFSET] : 0;
        if (object && offset + 1 < object->MaxCars()) {
            // The smallest count is in the high four bits and the largest in the low four. With
            // 0x36 and an offset of 1 the list shows 2 to 5 cars, while the values stay the true 3
            // to 6 that m_NumCarsPerTrain is compared with.
            const int fewest = ride.m_MinMaxCarsPerTrain >> 4;
            const int most = ride.m_MinMaxCarsPerTrain & 0x0F;
            for (int n = fewest - offset; n <= most - offset; ++n)
                add_text_arg(d.m_Cars, n == 1 ? TEXT_CAR_ONE : TEXT_CARS, uint16_t(n), n + offset);
            d.m_OptionMask |= RIDE_OPTION_CARS;
        }
    }
    set_flag(d.m_OptionMask, RIDE_OPTION_RATING_FACTORS,
             d.m_VehicleObjects.m_Count > 0 && object && !(oflags & OBJECT_FLAG_13));
    if (object)
        for (int i = 0; i < 3; ++i)
            d.m_RatingFactors[i] = object->m_Bytes[RIDE_OBJECT_EXCITEMENT_FACTOR + i];
    // Selections follow the ride on each pass, even when the lists were kept, so a choice the ride
    // did not take goes back to what it really has.
    dropdown_list_select_value(d.m_VehicleObjects, ride.m_Object);
    dropdown_list_select_value(d.m_Trains, ride.m_NumTrains);
    dropdown_list_select_value(d.m_Cars, ride.m_NumCarsPerTrain);
}

// ---- Operating tab --------------------------------------------------------------------------------

void fill_operating(const Ride& ride, RideWindowData& d, bool first) {
    const uint32_t oflags = object_flags(ride);
    if (first) {
        dropdown_list_reset(d.m_Modes);
        const int count = ride_type_mode_count(ride.m_Type);
        const uint8_t* modes = ride_type_modes(ride.m_Type);
        // Flag 17 skips the first two modes and flag 15 the last: with five modes and both flags,
        // positions 2 and 3 remain. Text and value both come from the mode number, not from the
        // position.
        const int from = (oflags & OBJECT_FLAG_17) ? 2 : 0;
        const int to = (oflags & OBJECT_FLAG_15) ? count - 1 : count;
        for (int i = from; i < to; ++i)
            dropdown_list_add_string_id(d.m_Modes, uint16_t(TEXT_MODE_BASE + modes[i]), modes[i]);
    }
    const int mode = ride.m_Mode;
    // Options and limits that hang on the operating mode, worked out again when the mode changes.
    if (first || d.m_CachedMode != ride.m_Mode) {
        d.m_CachedMode = ride.m_Mode;
        // Modes 34 and 36 lose the extra departure switch and get an option bit of their own
        // instead.
        const bool m34 = mode == 34 || mode == 36;
        set_flag(d.m_OptionMask, RIDE_OPTION_EXTRA_DEPARTURE,
                 has_flag(ride, RIDE_TYPE_FLAG_EXTRA_DEPARTURE_SWITCH) && ride.m_NumTrains > 1 && !m34);
        // Needs a type that allows circuits, a mode from 1 to 3, and no more than one train and
        // one station.
        const bool circuits = (defaults_b(ride) & RIDE_DEFAULTS_B_CIRCUITS) && mode >= 1 && mode <= 3 &&
                              ride.m_NumTrains < 2 && ride.m_NumStations < 2;
        set_flag(d.m_OptionMask, RIDE_OPTION_CIRCUITS, circuits);
        value_range_init(d.m_Circuits, 1, 7, ride.m_NumCircuits, 1);
        set_flag(d.m_OptionMask, RIDE_OPTION_MODES_34_36, m34);
        // Which kind of setting the mode uses. Modes without one stay at -1, which is stored as 0
        // with the option bit clear. Kind 0 is also real, for modes 16 to 18, so m_ModeSettingKind
        // has a meaning only while RIDE_OPTION_MODE_SETTING is set.
        int kind = -1;
        int step = 1;
        switch (mode) {
        case 3:
        case 6:
        case 35:
        case 36: kind = 3; break;
        case 8: kind = 2; break;
        case 9:
        case 10:
        case 11: kind = 6; break;
        case 12: kind = 5; break;
        case 13:
            // This setting moves by 10 for each step; the others move by 1.
            kind = 4;
            step = 10;
            break;
        case 14: kind = 1; break;
        case 16:
        case 17:
        case 18: kind = 0; break;
        default: break;
        }
        const RideTypePropertiesEntry* p = ride_type_properties(ride.m_Type);
        set_flag(d.m_OptionMask, RIDE_OPTION_MODE_SETTING, kind >= 0);
        d.m_ModeSettingKind = uint8_t(kind >= 0 ? kind : 0);
        // The limits come from the ride type; a type without properties gets the range 0 to 0.
        value_range_init(d.m_ModeSetting, p ? p->m_OperationOptionMin : 0, p ? p->m_OperationOptionMax : 0,
                         ride.m_OperationOption, step);
    }
    if (first) {
        const RideObject* object = ride_object_record(ride.m_Object);
        const RideTypeTrackFeaturesEntry* features = ride_type_track_features(ride.m_Type);
        // The lift needs bit 3 in both masks: the vehicle must support that group of pieces and
        // the type must have it.
        const bool lift =
            object && features && ((object->TrackPieceGroups(0) & features->m_Features[0]) & (1u << 3)) != 0;
        set_flag(d.m_OptionMask, RIDE_OPTION_LIFT_SPEED, lift);
        const RideTypeSettingsEntry* s = ride_type_settings(ride.m_Type);
        // The type's default speed is also the lower limit, so the control can raise the speed but
        // not take it below the default.
        value_range_init(d.m_LiftSpeed, s ? s->m_LiftSpeedDefault : 0, s ? s->m_LiftSpeedMax : 0, ride.m_LiftSpeed, 1);
        const bool load = has_flag(ride, RIDE_TYPE_FLAG_HAS_LOAD_OPTIONS);
        set_flag(d.m_OptionMask, RIDE_OPTION_LOAD, load);
        dropdown_list_reset(d.m_LoadLevels);
        if (load)
            for (int i = 0; i < 5; ++i)
                dropdown_list_add_string_id(d.m_LoadLevels, uint16_t(TEXT_LOAD_BASE + i), i);
        value_range_init(d.m_MinWaitingTime, 0, 250, ride.m_MinWaitingTime, 1);
        value_range_init(d.m_MaxWaitingTime, 0, 250, ride.m_MaxWaitingTime, 1);
        set_flag(d.m_OptionMask, RIDE_OPTION_PROPERTY_5, has_flag(ride, RIDE_TYPE_FLAG_BIT_5));
        // Chosen by the type's noun text, not by its type number, so types that share the noun
        // share the variant.
        d.m_ExtraSwitchVariant = train_noun(ride, 0) == 1236;
    }
    // Limits are kept from the passes above; the current values are copied each time because the
    // ride can change while its window is open.
    d.m_ModeSetting.m_Current = ride.m_OperationOption;
    d.m_LiftSpeed.m_Current = ride.m_LiftSpeed;
    d.m_Circuits.m_Current = ride.m_NumCircuits;
    d.m_MinWaitingTime.m_Current = ride.m_MinWaitingTime;
    d.m_MaxWaitingTime.m_Current = ride.m_MaxWaitingTime;
    // Stations count as sections too: four block sections and one station give 5.
    d.m_BlockSections = ride.m_NumBlockSections + ride.m_NumStations;
    dropdown_list_select_value(d.m_LoadLevels, ride.m_DepartFlags & RIDE_DEPART_LOAD_MASK);
    // Bits 3 to 7 of the departure flags are five switches, stored above the load level: 0x48 has
    // bits 3 and 6 set, so switches 0 and 3 are on.
    for (int i = 0; i < 5; ++i)
        d.m_DepartSwitches[i] = (ride.m_DepartFlags >> (3 + i)) & 1;
    dropdown_list_select_value(d.m_Modes, ride.m_Mode);
}

// ---- Maintenance tab ------------------------------------------------------------------------------

void fill_maintenance(const Ride& ride, RideWindowData& d, bool first) {
    if (first) {
        dropdown_list_reset(d.m_Inspection);
        for (int i = 0; i < 7; ++i)
            dropdown_list_add_string_id(d.m_Inspection, uint16_t(TEXT_INSPECTION_BASE + i), i);
    }
    dropdown_list_select_value(d.m_Inspection, ride.m_InspectionInterval);
    // The high byte is the percentage: 20000 / 256 gives 78. 25855 is the last value that divides
    // to 100, and the cap keeps larger ones at 100.
    d.m_Reliability = uint8_t(ride.m_Reliability > 25855 ? 100 : ride.m_Reliability / 256);
    d.m_Downtime = ride.m_Downtime;
    d.m_LastInspection = ride.m_LastInspection;
    const bool broken = (ride.m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) != 0;
    d.m_Breakdown[0] = 0;
    d.m_Mechanic[0] = 0;
    // One reason field serves two lines: while the ride is broken down it is the current
    // breakdown, afterwards the last one. m_LastBreakdown is not cleared above, so it keeps its
    // earlier text during a new breakdown. A reason outside the table writes neither line.
    if (ride.m_BreakdownReason < BREAKDOWN_KIND_COUNT) {
        char* out = broken ? d.m_Breakdown : d.m_LastBreakdown;
        format_display(uint16_t(TEXT_BREAKDOWN_BASE + ride.m_BreakdownReason), nullptr, out, RIDE_WINDOW_LINE_BYTES);
    }
    // A working ride leaves the mechanic's line empty, as cleared above.
    if (!broken)
        return;
    GameTextArgs args{};
    // Stays in force for a mechanic status other than heading, fixing or fixed.
    uint16_t id = TEXT_MECHANIC_CALLED;
    if (ride.m_MechanicStatus == RIDE_MECHANIC_HEADING || ride.m_MechanicStatus == RIDE_MECHANIC_FIXING) {
        id = ride.m_MechanicStatus == RIDE_MECHANIC_HEADING ? TEXT_MECHANIC_HEADING : TEXT_MECHANIC_FIXING;
        // The slot number and the sprite's kind are both checked before the record is read as a
        // person. If either fails, the text is still shown, with its arguments left at 0.
        if (ride.m_Mechanic < SPRITE_SLOT_COUNT) {
            const SpriteRecord* m = sprite_get(ride.m_Mechanic);
            if (m->m_Kind == SPRITE_KIND_PERSON) {
                // The name is itself a text with arguments: its id goes in at byte 0 and its own
                // arguments from byte 2 on.
                game_text_args_set_u16(args, 0, peep_get_name_args(*m, args, 2));
            }
        }
    } else if (ride.m_MechanicStatus == RIDE_MECHANIC_FIXED) {
        // The repair is done while the breakdown flag is still set, so the mechanic's line stays
        // empty.
        return;
    }
    format_display(id, &args, d.m_Mechanic, sizeof(d.m_Mechanic));
}

// ---- Colours tab ----------------------------------------------------------------------------------

void fill_colours(const Ride& ride, RideWindowData& d, bool first) {
    const uint32_t f = ride_type_flags(ride.m_Type);
    const RideObject* object = ride_object_record(ride.m_Object);
    const bool stall = (f & RIDE_TYPE_FLAG_STALL_OR_FACILITY) != 0;
    // Lists and options that depend on the ride's type and object, not on the colours chosen.
    if (first) {
        const bool sells = ride_object_shop_item(ride.m_Object) != SHOP_ITEM_NONE;
        const uint32_t track = RIDE_TYPE_FLAG_TRACK_MAIN_COLOUR | RIDE_TYPE_FLAG_TRACK_ADDITIONAL_COLOUR |
                               RIDE_TYPE_FLAG_TRACK_SUPPORT_COLOUR;
        // The preview is given to a stall that sells an item, or to a type with at least one track
        // colour.
        set_flag(d.m_OptionMask, RIDE_OPTION_TRACK_PREVIEW, (stall && sells) || (f & track));
        dropdown_list_reset(d.m_MazeStyles);
        if (ride.m_Type == TYPE_MAZE) {
            // Set without a matching clear, here and for the two lists below, because the mask
            // starts at 0 on a first pass.
            d.m_OptionMask |= RIDE_OPTION_MAZE_STYLES;
            for (int i = 0; i < 4; ++i)
                dropdown_list_add_string_id(d.m_MazeStyles, uint16_t(TEXT_MAZE_STYLE_BASE + i), i);
        }
        dropdown_list_reset(d.m_ColourSchemes);
        if (f & RIDE_TYPE_FLAG_TRACK_COLOUR_SCHEMES) {
            d.m_OptionMask |= RIDE_OPTION_COLOUR_SCHEMES;
            for (int i = 0; i < 4; ++i)
                dropdown_list_add_string_id(d.m_ColourSchemes, uint16_t(TEXT_COLOUR_SCHEME_BASE + i), i);
        }
        dropdown_list_reset(d.m_EntranceStyles);
        if (defaults_a(ride) & DEFAULTS_A_ENTRANCE_STYLES) {
            d.m_OptionMask |= RIDE_OPTION_ENTRANCE_STYLES | RIDE_OPTION_ENTRANCE_PREVIEW;
            for (int i = 0; i < ENTRANCE_STYLE_COUNT; ++i)
                dropdown_list_add_string_id(d.m_EntranceStyles, uint16_t(TEXT_ENTRANCE_STYLE_BASE + i),
                                            ENTRANCE_STYLE_ORDER[i]);
        }
        set_flag(d.m_OptionMask, RIDE_OPTION_VEHICLE_PREVIEW,
                 (f & RIDE_TYPE_FLAG_VEHICLE_COLOURS) && !(f & RIDE_TYPE_FLAG_NO_VEHICLES));
    }
    // A maze keeps its wall style in the first track support colour, and that is where this
    // selection comes from.
    dropdown_list_select_value(d.m_MazeStyles, ride.m_TrackSupportColours[0]);
    dropdown_list_select_value(d.m_EntranceStyles, ride.m_EntranceStyle);
    const bool vehicle_colours =
        (f & RIDE_TYPE_FLAG_VEHICLE_COLOURS) && !(f & (RIDE_TYPE_FLAG_NO_VEHICLES | RIDE_TYPE_FLAG_BIT_16));
    // Both counts in one number, so a single comparison notices either change: 3 trains of 5 cars
    // give 0x0305.
    const uint16_t proposed = uint16_t(ride.m_ProposedNumTrains << 8 | ride.m_ProposedNumCarsPerTrain);
    // The low two bits say how the colours are shared: 0 for one set for the whole ride, 1 for a
    // set per train, 2 for a set per car.
    const uint8_t scheme = ride.m_VehicleColourScheme & 3;
    if (first || d.m_CachedProposed != proposed || d.m_CachedObject != ride.m_Object ||
        d.m_CachedSchemeSelection != scheme) {
        d.m_CachedProposed = proposed;
        d.m_CachedObject = ride.m_Object;
        d.m_CachedSchemeSelection = scheme;
        d.m_OptionMask &= ~(RIDE_OPTION_VEHICLE_SCHEMES | RIDE_OPTION_VEHICLE_SETS);
        dropdown_list_reset(d.m_VehicleSchemes);
        dropdown_list_reset(d.m_VehicleSets);
        // The sets are about to be listed anew, and the one chosen before may no longer exist.
        d.m_SelectedColourSet = 0;
        // With a single train of a single car there is nothing to colour separately, so both lists
        // stay empty.
        if (vehicle_colours && (ride.m_NumTrains > 1 || ride.m_NumCarsPerTrain > 1)) {
            d.m_OptionMask |= RIDE_OPTION_VEHICLE_SCHEMES;
            dropdown_list_add_string_id(d.m_VehicleSchemes, TEXT_VEHICLE_SCHEME_ALL, 0);
            add_text_arg(d.m_VehicleSchemes, TEXT_VEHICLE_SCHEME_TRAIN, train_noun(ride, 0), 1);
            if (object && object->MaxCars() > 1)
                dropdown_list_add_string_id(d.m_VehicleSchemes, TEXT_VEHICLE_SCHEME_CAR, 2);
            dropdown_list_select_value(d.m_VehicleSchemes, scheme);
            // One set per car under scheme 2, one per train under scheme 1 and none under scheme
            // 0. Scheme 2 with six cars lists entries numbered 1 to 6 with values 0 to 5, as far
            // as the ride has colour sets to store them.
            const int count = scheme == 2 ? ride.m_NumCarsPerTrain : scheme == 1 ? ride.m_NumTrains : 0;
            for (int i = 0; i < count && i < RIDE_COLOUR_SET_COUNT; ++i) {
                GameTextArgs args{};
                game_text_args_set_u16(args, 0, train_noun(ride, 2));
                game_text_args_set_u16(args, 2, uint16_t(i + 1));
                char text[DROPDOWN_TEXT_BYTES];
                format_display(scheme == 2 ? TEXT_VEHICLE_SET_CAR : TEXT_VEHICLE_SET_TRAIN, &args, text, sizeof(text));
                dropdown_list_add_text(d.m_VehicleSets, text, i);
            }
            if (count > 0)
                d.m_OptionMask |= RIDE_OPTION_VEHICLE_SETS;
        }
    }
    // Types without colour schemes use the first; the mask keeps the index within the four
    // schemes.
    const int set_index = d.m_ColourSchemes.m_Count ? d.m_ColourSchemes.m_Selected & 3 : 0;
    // A ride's entrance style may show its track colours too (its gate wears them).
    const uint32_t style =
        stall || ride.m_EntranceStyle >= TRACK_STATION_STYLE_COUNT ? 0 : g_StationStyles[ride.m_EntranceStyle].m_Data;
    // Bit 0 of the station style brings in the main colour and bit 1 the additional one, even when
    // the type itself lacks them.
    d.m_TrackColours[0] = ((f & RIDE_TYPE_FLAG_TRACK_MAIN_COLOUR) || (style & 1)) ? ride.m_TrackMainColours[set_index]
                                                                                  : RIDE_WINDOW_COLOUR_NONE;
    d.m_TrackColours[1] = ((f & RIDE_TYPE_FLAG_TRACK_ADDITIONAL_COLOUR) || (style & 2))
                              ? ride.m_TrackAdditionalColours[set_index]
                              : RIDE_WINDOW_COLOUR_NONE;
    // Left out for a maze, whose field holds the wall style and not a colour.
    d.m_TrackColours[2] = ((f & RIDE_TYPE_FLAG_TRACK_SUPPORT_COLOUR) && ride.m_Type != TYPE_MAZE)
                              ? ride.m_TrackSupportColours[set_index]
                              : RIDE_WINDOW_COLOUR_NONE;
    const int cs = d.m_SelectedColourSet < RIDE_COLOUR_SET_COUNT ? d.m_SelectedColourSet : 0;
    d.m_VehicleColours[0] = vehicle_colours ? ride.m_VehicleColours[cs][0] : RIDE_WINDOW_COLOUR_NONE;
    d.m_VehicleColours[1] = RIDE_WINDOW_COLOUR_NONE;
    d.m_VehicleColours[2] = RIDE_WINDOW_COLOUR_NONE;
    if (vehicle_colours && object) {
        // A train can mix several kinds of car, so one used entry that takes the second or third
        // colour is enough to offer it for the whole set.
        for (int e = 0; e < 4; ++e) {
            const RideVehicleEntry& entry = object->Entry(e);
            if (!entry.Used())
                continue;
            if (entry.Flags() & VEHICLE_ENTRY_FLAG_ADDITIONAL_COLOUR)
                d.m_VehicleColours[1] = ride.m_VehicleColours[cs][1];
            // The third colour is kept in an array of its own, beside the pairs that hold the
            // first two.
            if (entry.Flags() & VEHICLE_ENTRY_FLAG_THIRD_COLOUR)
                d.m_VehicleColours[2] = ride.m_VehicleThirdColours[cs];
        }
    }
}

// ---- Music, results, graphs -----------------------------------------------------------------------

void fill_music(const Ride& ride, RideWindowData& d, bool first) {
    if (first) {
        dropdown_list_reset(d.m_MusicStyles);
        // This type gets style 1 alone, a style the general list does not offer.
        if (ride.m_Type == TYPE_MERRY_GO_ROUND_MUSIC) {
            dropdown_list_add_string_id(d.m_MusicStyles, uint16_t(TEXT_MUSIC_BASE + 1), 1);
        } else {
            for (uint8_t style : MUSIC_ORDER)
                dropdown_list_add_string_id(d.m_MusicStyles, uint16_t(TEXT_MUSIC_BASE + style), style);
            dropdown_list_add_string_id(d.m_MusicStyles, TEXT_MUSIC_23, 23);
            dropdown_list_add_string_id(d.m_MusicStyles, TEXT_MUSIC_24, 24);
        }
    }
    dropdown_list_select_value(d.m_MusicStyles, ride.m_MusicStyle);
    d.m_MusicOn = (ride.m_Lifecycle & RIDE_LIFECYCLE_MUSIC_ON) != 0;
}

// Takes no first-pass flag: the results can change while the ride is being tested, so their option
// bits are cleared and worked out again on each call.
void fill_results(const Ride& ride, RideWindowData& d) {
    const uint32_t f = ride_type_flags(ride.m_Type);
    d.m_Locked = (ride.m_Lifecycle & RIDE_LIFECYCLE_OPERATION_LOCKED) != 0;
    d.m_OptionMask &= ~(RIDE_OPTION_RESULTS | RIDE_OPTION_RATINGS | RIDE_OPTION_HOLES | RIDE_OPTION_SPEEDS |
                        RIDE_OPTION_G_FORCES | RIDE_OPTION_DROPS | RIDE_OPTION_INVERSIONS);
    const bool tested = (ride.m_Lifecycle & RIDE_LIFECYCLE_TESTED) != 0;
    const uint16_t ratings[3] = {ride.m_Excitement, ride.m_Intensity, ride.m_Nausea};
    for (int i = 0; i < 3; ++i) {
        // Until the test is finished the ratings are hidden behind RIDE_RATING_NONE and the levels
        // are 0.
        d.m_Ratings[i] = tested ? ratings[i] : RIDE_RATING_NONE;
        // Levels go up by one for each 256: a rating of 700 gives 2. From 1536 on, where the
        // division would give 6 or more, the level stays at 5.
        d.m_RatingLevels[i] = uint8_t(!tested ? 0 : ratings[i] > 1535 ? 5 : ratings[i] / 256);
    }
    if (tested)
        d.m_OptionMask |= RIDE_OPTION_RESULTS | RIDE_OPTION_RATINGS;
    // A ride rated without a test run has no lengths, times or speeds to show, so it keeps the
    // ratings alone.
    if (!(ride.m_Lifecycle & RIDE_LIFECYCLE_RATED_WITHOUT_TEST)) {
        // Both counts must go back to 0 on each call, since they are the write positions below and
        // would otherwise run on past the arrays.
        d.m_LengthCount = 0;
        d.m_TimeCount = 0;
        // Stations without a length are skipped, so a position in m_RideLengths is not a station
        // number. The stored length has 16 fraction bits, which the shift drops: 19660800 becomes
        // 300.
        for (int s = 0; s < RIDE_STATION_COUNT; ++s)
            if (ride.m_StationRideLengths[s] != 0)
                d.m_RideLengths[d.m_LengthCount++] = int32_t(ride.m_StationRideLengths[s] >> 16);
        if (ride.m_Type == TYPE_MINI_GOLF) {
            d.m_OptionMask |= RIDE_OPTION_RESULTS | RIDE_OPTION_RATINGS | RIDE_OPTION_HOLES;
            // The low five bits hold the number of holes for mini golf and the number of
            // inversions for other rides.
            d.m_Holes = ride.m_Inversions & 0x1F;
        } else {
            d.m_OptionMask |= RIDE_OPTION_RESULTS | RIDE_OPTION_RATINGS | RIDE_OPTION_SPEEDS;
            // The same scale as the speed in the car's status line, with the product taken in 64
            // bits.
            d.m_MaxSpeed = int32_t(int64_t(ride.m_MaxSpeed) * 9 / 262144);
            // Until the test finishes (or when it never did: a crash) the field holds the sum of
            // its speed samples, one per tick of ride time: shown as the average so far, as the
            // finished test divides it.
            int64_t average = ride.m_AverageSpeed;
            int64_t samples = 0;
            for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
                samples += ride.m_StationRideTimes[s];
                if (ride.m_StationRideTimes[s] != 0)
                    d.m_RideTimes[d.m_TimeCount++] = ride.m_StationRideTimes[s];
            }
            // The lower bound of 1 avoids a division by zero before the first tick is recorded. A
            // sum of 60,000,000 over 100 samples averages 600,000, which the next line turns into
            // 20.
            if (!tested)
                average /= std::max<int64_t>(samples, 1);
            d.m_AverageSpeed = int32_t(average * 9 / 262144);
            if (f & RIDE_TYPE_FLAG_HAS_G_FORCES) {
                d.m_OptionMask |= RIDE_OPTION_G_FORCES;
                d.m_PositiveG = ride.m_MaxPositiveG;
                d.m_NegativeG = ride.m_MaxNegativeG;
                d.m_LateralG = ride.m_MaxLateralG;
                d.m_AirTime = ride.m_AirTime * 3;
            }
            if (f & RIDE_TYPE_FLAG_HAS_DROPS) {
                d.m_OptionMask |= RIDE_OPTION_DROPS;
                d.m_Drops = ride.m_Drops & 0x3F;
                const int h = ride.m_HighestDropHeight;
                // Three quarters of the stored height in whole numbers: 10 gives (10 + 5) / 2 = 7.
                d.m_HighestDrop = (h + h / 2) / 2;
            }
            d.m_Inversions = ride.m_Inversions & 0x1F;
            // A ride without inversions gets no row for them, rather than a row with 0.
            if (d.m_Inversions)
                d.m_OptionMask |= RIDE_OPTION_INVERSIONS;
        }
    }
    // Three separate answers, all 0 for a locked ride or a type that cannot be saved. Otherwise
    // entry 2 is set, entry 1 depends on the game mode and entry 0 on a finished test.
    std::memset(d.m_DesignSave, 0, sizeof(d.m_DesignSave));
    if (!d.m_Locked && (f & RIDE_TYPE_FLAG_SAVEABLE)) {
        d.m_DesignSave[2] = 1;
        d.m_DesignSave[1] = (game_mode_flags_for(g_EditorModeFlags) & 0x0A) == 0;
        d.m_DesignSave[0] = tested;
    }
}

void fill_graphs(int index, const Ride& ride, RideWindowData& d, bool first) {
    if (first) {
        for (int i = 0; i < 4; ++i)
            format_display(uint16_t(TEXT_GRAPH_BASE + i), nullptr, d.m_GraphNames[i], RIDE_WINDOW_LINE_BYTES);
        format_display(train_noun(ride, 2), nullptr, d.m_VehicleNoun, sizeof(d.m_VehicleNoun));
        // One bit for each graph: 15 offers all four, 3 just the first two, for types without G
        // forces.
        d.m_GraphKinds = has_flag(ride, RIDE_TYPE_FLAG_HAS_G_FORCES) ? 15 : 3;
    }
    // Cleared and looked up again on each call, so the pointer into the game state does not
    // outlive a measurement that has been dropped or moved.
    d.m_Measurement = nullptr;
    d.m_MeasuredCarPresent = 0;
    d.m_MeasuredCarX = 0x8000;
    d.m_MeasuredCarY = 0;
    d.m_MeasurementText[0] = 0;
    const RideMeasurementLookup found = ride_get_measurement(index);
    d.m_MeasurementAvailable = found.m_Found;
    // m_Value has two meanings: the index in the measurement table when one was found, otherwise
    // the id of the text that says why there is none.
    if (found.m_Found && found.m_Value < RIDE_MEASUREMENT_COUNT) {
        d.m_Measurement = &g_GameState.m_Park.m_RideMeasurements[found.m_Value];
    } else if (!found.m_Found) {
        format_display(found.m_Value, nullptr, d.m_MeasurementText, sizeof(d.m_MeasurementText));
    }
}

// ---- Income and customers -------------------------------------------------------------------------

void item_name(int item, uint16_t low, uint16_t high, char* out, size_t capacity) {
    // Item texts lie in two runs, one for items below 32 and one for the rest.
    const uint16_t id = uint16_t(item < 32 ? low + item : high + (item - 32));
    format_display(id, nullptr, out, capacity);
}

// Reads one bit from two 32-bit words: item 37 is bit 5 of word 1. Numbers outside 0 to 63 give
// false, so the array is not read past its end.
bool same_price(int item) {
    const uint32_t* words = g_GameState.m_Park.m_Head.m_SamePriceItems;
    return item >= 0 && item < 64 && ((words[item / 32] >> (item % 32)) & 1);
}

// Fills up to two price rows. The first is the ticket or the main item; the second is the photo or
// the object's second item.
void fill_income(const Ride& ride, RideWindowData& d, bool first) {
    const uint8_t item = ride_object_shop_item(ride.m_Object);
    uint8_t second = ride_object_second_shop_item(ride.m_Object);
    const bool photo = (ride.m_Lifecycle & RIDE_LIFECYCLE_PHOTO_SECTION) != 0;
    if (first) {
        d.m_OptionMask |= RIDE_OPTION_PRICE;
        value_range_init(d.m_Price, 0, 200, ride.m_Price, 1);
        value_range_init(d.m_SecondaryPrice, 0, 200, ride.m_SecondaryPrice, 1);
        d.m_PrimaryLabel[0] = 0;
        d.m_SecondaryLabel[0] = 0;
        if (ride.m_Type == TYPE_PRICED_FACILITY) {
            d.m_OptionMask |= RIDE_OPTION_SAME_PRICE;
            format_display(TEXT_PRICE_FACILITY, nullptr, d.m_PrimaryLabel, sizeof(d.m_PrimaryLabel));
        } else if (item == SHOP_ITEM_NONE) {
            // The park's flag affects rides that sell nothing, whose price is a ticket; the other
            // two branches do not touch m_Flag.
            d.m_Price.m_Flag = (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_RIDES_CHARGE) ? 0 : 1;
            // A ride's ticket: without a caption the price row was a bare amount.
            format_display(TEXT_PRICE_FACILITY, nullptr, d.m_PrimaryLabel, sizeof(d.m_PrimaryLabel));
        } else {
            d.m_OptionMask |= RIDE_OPTION_SAME_PRICE | RIDE_OPTION_PROFIT;
            if (item == 31)
                format_display(TEXT_PRICE_FACILITY, nullptr, d.m_PrimaryLabel, sizeof(d.m_PrimaryLabel));
            else
                item_name(item, TEXT_ITEM_NAME_BASE, TEXT_ITEM_NAME_HIGH_BASE, d.m_PrimaryLabel,
                          sizeof(d.m_PrimaryLabel));
        }
        // These three bits are set or cleared together, as the second row is shown whole or not at
        // all.
        const uint32_t secondary_bits =
            RIDE_OPTION_SECONDARY_PRICE | RIDE_OPTION_SECONDARY_SAME_PRICE | RIDE_OPTION_SECONDARY_PROFIT;
        // Photos come before the object's second item when both exist, and the label follows that
        // order.
        if (photo) {
            d.m_OptionMask |= secondary_bits;
            format_display(TEXT_PHOTO, nullptr, d.m_SecondaryLabel, sizeof(d.m_SecondaryLabel));
        } else if (second != SHOP_ITEM_NONE) {
            d.m_OptionMask |= secondary_bits;
            item_name(second, TEXT_ITEM_NAME_BASE, TEXT_ITEM_NAME_HIGH_BASE, d.m_SecondaryLabel,
                      sizeof(d.m_SecondaryLabel));
        } else {
            d.m_OptionMask &= ~secondary_bits;
        }
    }
    d.m_Price.m_Current = ride.m_Price;
    d.m_SecondaryPrice.m_Current = ride.m_SecondaryPrice;
    // A photo section sells item 3 when the object has no second item of its own. This has to come
    // before the lines below, which use the number for the cost and the shared price.
    if (photo && second == SHOP_ITEM_NONE)
        second = 3;
    // Price less the cost of the goods, taken as signed numbers so that a sale at a loss shows as
    // negative: 15 less 20 gives -5. Without an item the profit is 0.
    d.m_ProfitPerItem[0] = item != SHOP_ITEM_NONE ? int32_t(ride.m_Price) - shop_item_cost(item) : 0;
    d.m_ProfitPerItem[1] = second != SHOP_ITEM_NONE ? int32_t(ride.m_SecondaryPrice) - shop_item_cost(second) : 0;
    // This type has its admission price shared under item 31, whatever item its object names.
    d.m_SamePrice[0] = same_price(ride.m_Type == TYPE_PRICED_FACILITY ? 31 : item);
    d.m_SamePrice[1] = same_price(second);
    d.m_IncomePerHour = ride.m_IncomePerHour;
    // The stored cost is multiplied by 16 for an hourly figure: 50 becomes 800. The marker for no
    // cost is tested first, or it would be multiplied into a false amount.
    d.m_RunningCostPerHour =
        ride.m_RunningCost == RIDE_RUNNING_COST_NONE ? RIDE_MONEY_NONE : int32_t(ride.m_RunningCost) * 16;
    d.m_ProfitPerHour = ride.m_ProfitPerHour;
    d.m_TotalProfit = ride.m_TotalProfit;
}

void fill_customers(const Ride& ride, RideWindowData& d, bool first) {
    int32_t sum = 0;
    for (uint16_t c : ride.m_CustomerHistory)
        sum += c;
    // The whole history counts as a twelfth of an hour: 15 customers in it give 180.
    d.m_CustomersPerHour = sum * 12;
    // Popularity is stored in steps of 4 and satisfaction in steps of 5, so 20 and 16 both show as
    // 80. The markers for no value become -1, which no real figure can be.
    d.m_Popularity = ride.m_Popularity == RIDE_POPULARITY_NONE ? -1 : ride.m_Popularity * 4;
    d.m_Satisfaction = ride.m_Satisfaction == RIDE_SATISFACTION_NONE ? -1 : ride.m_Satisfaction * 5;
    d.m_QueueTime = 0;
    // Takes the longest wait among stations that have both a start and an entrance; times left in
    // other slots are ignored.
    for (int s = 0; s < RIDE_STATION_COUNT; ++s)
        if (ride.m_StationStarts[s] != RIDE_TILE_NONE && ride.m_Entrances[s] != RIDE_TILE_NONE &&
            ride.m_QueueTimes[s] > d.m_QueueTime)
            d.m_QueueTime = ride.m_QueueTimes[s];
    const uint8_t item = ride_object_shop_item(ride.m_Object);
    const uint8_t second = ride_object_second_shop_item(ride.m_Object);
    if (first) {
        d.m_ItemTexts[0][0] = d.m_ItemTexts[1][0] = 0;
        if (item != SHOP_ITEM_NONE)
            item_name(item, TEXT_ITEM_SOLD_BASE, TEXT_ITEM_SOLD_HIGH_BASE, d.m_ItemTexts[0], RIDE_WINDOW_ITEM_BYTES);
        if (second != SHOP_ITEM_NONE)
            item_name(second, TEXT_ITEM_SOLD_BASE, TEXT_ITEM_SOLD_HIGH_BASE, d.m_ItemTexts[1], RIDE_WINDOW_ITEM_BYTES);
    }
    // The marker keeps an object without such an item apart from one that has sold none so far.
    d.m_PrimaryItemsSold = item != SHOP_ITEM_NONE ? int64_t(ride.m_PrimaryItemsSold) : RIDE_WINDOW_NO_COUNT;
    d.m_SecondaryItemsSold = second != SHOP_ITEM_NONE ? int64_t(ride.m_SecondaryItemsSold) : RIDE_WINDOW_NO_COUNT;
    d.m_TotalCustomers = ride.m_TotalCustomers;
    d.m_FavouriteCount = ride.m_FavouriteCount;
    // A park year has eight months, so an age of 20 months counts as 2 years.
    d.m_AgeYears = int32_t(ride_age_months(ride)) / 8;
}

}  // namespace

// Can be called again and again on the same record: the first call for a ride builds it, later
// ones refresh it. When the ride does not exist, m_Result becomes 1 and the rest of the record is
// left as it was, so callers have to look at m_Result before using the data.
void ride_window_fill_data(int index, RideWindowData* d) {
    if (d == nullptr)
        return;
    const Ride* found = ride_get_used(index);
    if (found == nullptr) {
        d->m_Result = 1;
        return;
    }
    const Ride& ride = *found;
    d->m_Result = 0;
    d->m_Refresh = 0;
    // A record handed on to another ride starts again: its lists were built for the old one.
    const bool first = d->m_Filled == 0 || d->m_RideIndex != uint8_t(index);
    if (first) {
        d->m_Error = 0;
        d->m_ViewId = -1;
        // A record handed on keeps its window's preview view: dropping the index would leak it.
        if (d->m_Filled == 0)
            d->m_PreviewViewId = -1;
        d->m_PreviewFrames = 0;
        d->m_PreviewTime = 0;
        d->m_OptionMask = 0;
        d->m_RideIndex = uint8_t(index);
        d->m_Stall = 0;
        d->m_SelectedColourSet = 0;
        // The buttons are rebuilt in full because they carry the ride's index, which is wrong in a
        // record taken over from another ride.
        for (int t = 0; t < RIDE_WINDOW_TAB_COUNT; ++t) {
            d->m_TabButtons[t] = RideTabButton{};
            d->m_TabButtons[t].m_Category = 7;
            d->m_TabButtons[t].m_SubKind = uint8_t(t);
            d->m_TabButtons[t].m_Ride = uint8_t(index);
        }
        d->m_Stall = has_flag(ride, RIDE_TYPE_FLAG_STALL_OR_FACILITY);
        // Flips the hidden tabs into the shown ones. This is done on a first pass alone, so the
        // set of tabs stays the same for as long as the record serves this ride.
        d->m_TabMask = hidden_tabs(ride) ^ RIDE_WINDOW_ALL_TABS;
        // build_view_targets keeps the old selection, so it must be cleared here or a new ride
        // would start with the previous ride's target.
        d->m_ViewTargets.m_Selected = 0;
    }
    // The check can leave a reason of its own in the global. It is put back afterwards, so that
    // refreshing a window does not overwrite the reason a real command gave.
    const uint16_t saved_reason = g_GameCommandErrorReason;
    d->m_EntrancesComplete = uint8_t(ride_check_entrances_exits_strict(index));
    g_GameCommandErrorReason = saved_reason;
    // Made anew from m_Error, the field in which the ride_window_adjust handlers leave the id of a
    // refused change.
    d->m_ErrorText[0] = 0;
    if (d->m_Error != 0)
        format_display(d->m_Error, nullptr, d->m_ErrorText, sizeof(d->m_ErrorText));
    d->m_Name = ride_list_cached_ride_name(index);
    d->m_Status = ride.m_Status;
    // Bit 11 of the type flags rules out opening the ride, except in the track designer.
    d->m_OpenAllowed = !has_flag(ride, RIDE_TYPE_FLAG_BIT_11) || track_designer();
    d->m_Crashed = (ride.m_Lifecycle & RIDE_LIFECYCLE_CRASHED) != 0;
    d->m_BrokenDown = (ride.m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) != 0;

    // The list names one entry per train and per station, so it is rebuilt when either count
    // changes.
    if (first || d->m_CachedNumTrains != ride.m_NumTrains || d->m_CachedNumStations != ride.m_NumStations) {
        d->m_CachedNumTrains = ride.m_NumTrains;
        d->m_CachedNumStations = ride.m_NumStations;
        build_view_targets(ride, *d);
    }
    // Trains can be built or removed while their number stays the same, so the flags are renewed
    // even when the list was not. Stations have smaller values and are passed over.
    for (int i = 0; i < d->m_ViewTargets.m_Count; ++i)
        if (d->m_ViewTargets.m_Entries[i].m_Value >= RIDE_VIEW_TRAIN)
            d->m_ViewTargets.m_Entries[i].m_Flag = trains_built(ride) ? 0 : 1;
    // Has to follow the rebuild above, since it reads the selected entry of that list.
    fill_view_status(ride, index, *d);

    // Fields of hidden tabs are not filled, so m_TabMask has to be checked before a tab's data is
    // used.
    const uint32_t tabs = d->m_TabMask;
    if (tabs & (1u << RIDE_TAB_VEHICLES))
        fill_vehicles(ride, *d, first);
    if (tabs & (1u << RIDE_TAB_OPERATING))
        fill_operating(ride, *d, first);
    if (tabs & (1u << RIDE_TAB_MAINTENANCE))
        fill_maintenance(ride, *d, first);
    if (tabs & (1u << RIDE_TAB_COLOURS))
        fill_colours(ride, *d, first);
    if (tabs & (1u << RIDE_TAB_MUSIC))
        fill_music(ride, *d, first);
    if (tabs & (1u << RIDE_TAB_RESULTS))
        fill_results(ride, *d);
    if (tabs & (1u << RIDE_TAB_GRAPHS))
        fill_graphs(index, ride, *d, first);
    if (tabs & (1u << RIDE_TAB_INCOME))
        fill_income(ride, *d, first);
    if (tabs & (1u << RIDE_TAB_CUSTOMERS))
        fill_customers(ride, *d, first);
    // Later calls for this ride count as refreshes. Clearing this forces a full rebuild, but the
    // next call then also sets m_PreviewViewId to -1.
    d->m_Filled = 1;
}
