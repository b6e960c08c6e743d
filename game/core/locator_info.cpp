// Tooltips, information window contents and object names of located objects.
#include "game/core/locator_info.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/core/locator_objects.h"
#include "game/core/locator_registry.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/map/banner.h"
#include "game/map/large_scenery.h"
#include "game/map/map.h"
#include "game/map/plugin_types.h"
#include "game/map/wall.h"
#include "game/peeps/peep_info.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_table.h"
#include "text_ids.h"

namespace {

// Room for the formatted text in the game's character set, before format_display converts it to
// UTF-8.
constexpr int FORMAT_BYTES = 512;
// Size limit for both lines of a person's tooltip. It is passed in place of the field sizes, so
// m_First and m_Second must be at least this large.
constexpr int CURSOR_TEXT_CUT = 128;
// The closed and open texts are neighbours in the text table, closed first; changing their order
// there would swap the two states.
constexpr uint16_t TEXT_PARK_CLOSED = TEXT_PARK_OPEN_STATE;
constexpr uint16_t TEXT_PARK_OPEN = TEXT_PARK_OPEN_STATE + 1;
// Bits in the flag bytes of banner and large scenery object records. They tell which colours an
// object has, and so which colour slots of the window record get filled.
constexpr uint8_t BANNER_OBJECT_RECOLOURABLE = 0x01;
constexpr uint8_t LARGE_SCENERY_OBJECT_PRIMARY = 0x01;
constexpr uint8_t LARGE_SCENERY_OBJECT_SECONDARY = 0x02;
constexpr const char* UNKNOWN_LAND = "PlugInFromLand-unknown type";

// Shared result buffer of locator_object_name. locator_world_info copies it into its record
// straight away, so a later name can't change one already handed out.
char s_Name[LOCATOR_NAME_BYTES];

// Formats in the game's character set first and converts afterwards, since the format codes belong
// to the game text. Null args suit texts without arguments.
void format_display(uint16_t id, const GameTextArgs* args, char* out, size_t capacity) {
    char text[FORMAT_BYTES];
    format_string(id, text, sizeof(text), args);
    game_charset_to_utf8(text, out, capacity);
}

// Leaves out untouched when the object has no name. Callers rely on this: they put an empty or
// default text there first and it stays.
void object_name(int type, int slot, char* out, size_t capacity) {
    const uint16_t id = locator_object_name_id(type, slot);
    if (id == LOCATOR_NAME_NONE)
        return;
    format_display(id, nullptr, out, capacity);
}

// The addition object of a footpath element (slot + 1 in the element, 0 none), -1 none.
int path_addition_slot(const TileElement* e) {
    // A stored 3 is slot 2. A stored 0 and any other element kind both give -1, so callers need
    // just one test for a negative slot.
    return tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH ? path_element_get_addition(e) - 1 : -1;
}

// The object kind and slot of a scenery element (small, large or wall), false for others.
bool scenery_object(const TileElement* e, int* type, int* slot) {
    // The two outputs are written only when the result is true.
    switch (tile_element_get_kind(e)) {
    case TILE_ELEMENT_KIND_SMALL_SCENERY:
        *type = OBJECT_TYPE_SMALL_SCENERY;
        *slot = small_scenery_element_get_slot(e);
        return true;
    case TILE_ELEMENT_KIND_LARGE_SCENERY:
        *type = OBJECT_TYPE_LARGE_SCENERY;
        *slot = large_scenery_element_get_slot(e);
        return true;
    case TILE_ELEMENT_KIND_WALL:
        *type = OBJECT_TYPE_WALL;
        *slot = wall_element_get_slot(e);
        return true;
    default: return false;
    }
}

// The banner a kind 5 or 6 locator names, null for a slot past the table or a free one.
const Banner* locator_banner(const Locator& locator) {
    // Compared at full 64-bit width before narrowing to int; otherwise a large index could wrap to
    // a small one and name another banner.
    const uint64_t index = locator_index(locator);
    if (index >= uint64_t(BANNER_COUNT))
        return nullptr;
    const Banner* b = banner_get(int(index));
    return b && b->m_Object != BANNER_OBJECT_FREE ? b : nullptr;
}

void banner_text(const Banner& banner, char* out, size_t capacity) {
    GameTextArgs args{};
    // A banner that shows a ride name keeps the ride's index in m_Colour, so that field is not a
    // colour here. If the ride is not in use, the text is formatted with zero arguments.
    if (banner.m_Flags & BANNER_FLAG_SHOW_RIDE_NAME) {
        if (const Ride* ride = ride_get_used(banner.m_Colour))
            ride_set_name_args(*ride, args, 0);
    }
    format_display(banner.m_TextId, &args, out, capacity);
}

// Null for an index past the ride table as well as for an unused ride, so callers need a single
// check.
const Ride* locator_ride(const Locator& locator) {
    const uint64_t index = locator_index(locator);
    return index < uint64_t(RIDE_COUNT) ? ride_get_used(int(index)) : nullptr;
}

// The type is set before the ride is looked up: for a ride that is gone the tooltip stays of the
// ride kind, with empty texts and no ride index. Otherwise the first line names the part pointed
// at and the second gives a queue length or the ride's status.
void ride_cursor_info(const Locator& locator, CursorInfoRecord* r) {
    r->m_Type = LOCATOR_KIND_RIDE;
    const Ride* ride = locator_ride(locator);
    if (ride == nullptr)
        return;
    const int index = int(locator_index(locator));
    r->m_RideIndex = uint8_t(index);
    GameTextArgs args{};
    ride_set_name_args(*ride, args, 0);
    // Entrances, exits and stations are numbered only when the ride has more than one station.
    const bool one_station = ride->m_NumStations <= 1;
    // Only a locator with flag 1 refers to a map element; for others e stays null and the element
    // tests below fail.
    const TileElement* e = locator.m_ElementFlag == 1 ? locator_element(locator) : nullptr;
    // The element kind is tested first because the entrance accessors apply only to entrance
    // elements. Kinds from the park entrance upwards are left out, which leaves ride entrances and
    // exits.
    if (e && tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE &&
        entrance_element_get_entrance_kind(e) < ENTRANCE_KIND_PARK_ENTRANCE) {
        const int station = entrance_element_get_station(e);
        // The number joins the ride name's arguments in the same block, at offset 6. Stations
        // count from 0 but are shown from 1, so station 0 reads as 1.
        game_text_args_set_u16(args, 6, uint16_t(station + 1));
        r->m_EntranceFlag = 1;
        // An exit has no queue, so its second line stays empty.
        if (entrance_element_get_entrance_kind(e) == ENTRANCE_KIND_RIDE_EXIT) {
            format_display(one_station ? TEXT_EXIT_NAME : TEXT_EXIT_NAME_NUMBERED, &args, r->m_First,
                           sizeof(r->m_First));
            return;
        }
        format_display(one_station ? TEXT_ENTRANCE_NAME : TEXT_ENTRANCE_NAME_NUMBERED, &args, r->m_First,
                       sizeof(r->m_First));
        // The station comes from an element byte and is checked before it indexes the array; one
        // out of range counts as an empty queue.
        const int queue = station < RIDE_STATION_COUNT ? ride->m_QueueLengths[station] : 0;
        GameTextArgs queue_args{};
        game_text_args_set_u16(queue_args, 0, uint16_t(queue));
        // Nobody, one guest and several guests have separate texts. A queue of 7 takes the last
        // and prints the 7 from offset 0.
        const uint16_t id = queue == 0 ? TEXT_QUEUE_EMPTY : (queue == 1 ? TEXT_QUEUE_ONE_GUEST : TEXT_QUEUE_GUESTS);
        format_display(id, &queue_args, r->m_Second, sizeof(r->m_Second));
        return;
    }
    // Track types 1 to 3 are shown as a station. Other track falls through to the vehicle test and
    // then to the plain ride name.
    if (e && tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_type(e) >= 1 &&
        track_element_get_type(e) <= 3) {
        game_text_args_set_u16(args, 6, uint16_t(track_element_get_station(e) + 1));
        format_display(one_station ? TEXT_STATION_NAME : TEXT_STATION_NAME_NUMBERED, &args, r->m_First,
                       sizeof(r->m_First));
    } else if (const SpriteRecord* vehicle = locator_sprite(locator);
               vehicle && vehicle->m_Kind == SPRITE_KIND_VEHICLE && locator.m_ElementFlag == 0) {
        // Train numbers start at 0 and are shown from 1, like stations.
        game_text_args_set_u16(args, 6, uint16_t(locator_train_head(locator) + 1));
        format_display(TEXT_VEHICLE_NAME, &args, r->m_First, sizeof(r->m_First));
    } else {
        ride_format_name(*ride, r->m_First, sizeof(r->m_First));
    }
    // Reached for stations, vehicles and the ride as a whole; entrances and exits have already
    // returned.
    GameTextArgs status_args{};
    const uint16_t status = ride_get_status_text(index, status_args, 0);
    format_display(status, &status_args, r->m_Second, sizeof(r->m_Second));
}

void person_cursor_info(const Locator& locator, CursorInfoRecord* r) {
    r->m_Type = LOCATOR_KIND_PERSON;
    const uint64_t index = locator_index(locator);
    // The bound has to be tested first, as sprite_get is called with the index in the same
    // condition.
    if (index >= uint64_t(SPRITE_SLOT_COUNT) || sprite_get(int(index))->m_Kind != SPRITE_KIND_PERSON)
        return;
    const SpriteRecord& person = *sprite_get(int(index));
    GameTextArgs args{};
    const uint16_t name = peep_get_name_args(person, args, 0);
    format_display(name, &args, r->m_First, CURSOR_TEXT_CUT);
    // The block is used again for the status, so the name's arguments are cleared to keep them out
    // of the second text.
    game_text_args_clear(args);
    const uint16_t status = peep_get_status_string(person, args, 0);
    format_display(status, &args, r->m_Second, CURSOR_TEXT_CUT);
    // Staff keep the zero guest flag and face set by locator_cursor_info.
    if (peep_field_u8(person, PEEP_FIELD_TYPE) == PEEP_TYPE_GUEST) {
        r->m_GuestFlag = 1;
        r->m_Face = uint8_t(peep_get_face_index(person));
    }
}

void park_name(char* out, size_t capacity) {
    const ParkHead& head = g_GameState.m_Park.m_Head;
    GameTextArgs args{};
    // The two 16-bit name arguments lie next to each other, at offsets 0 and 2.
    game_text_args_set_u16(args, 0, head.m_NameArg0);
    game_text_args_set_u16(args, 2, head.m_NameArg1);
    format_display(head.m_NameId, &args, out, capacity);
}

// The text goes through "%s", so a percent sign in it is printed as it is. Text that is too long
// is cut and still terminated.
void copy_text(char* out, size_t capacity, const char* text) { std::snprintf(out, capacity, "%s", text); }

// Kind 6: the colours of the sign's large scenery or wall; false when the element is neither.
bool sign_colours(const TileElement* e, WorldInfoRecord* r) {
    // Fills only the colours the object's flags allow; the rest keep LOCATOR_COLOUR_NONE. An
    // object that isn't loaded counts as having no flags, so the result is still true but no
    // colour is set.
    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_LARGE_SCENERY) {
        const uint8_t* object = locator_object_record(OBJECT_TYPE_LARGE_SCENERY, large_scenery_element_get_slot(e));
        const uint8_t flags = object ? object[LARGE_SCENERY_FLAGS] : 0;
        if (flags & LARGE_SCENERY_OBJECT_PRIMARY)
            r->m_Colours[0] = uint8_t(large_scenery_element_get_primary_colour(e));
        if (flags & LARGE_SCENERY_OBJECT_SECONDARY)
            r->m_Colours[1] = uint8_t(large_scenery_element_get_secondary_colour(e));
        return true;
    }
    // Same scheme for walls, with the wall object's own flag bits.
    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_WALL) {
        const uint8_t* object = locator_object_record(OBJECT_TYPE_WALL, wall_element_get_slot(e));
        const uint8_t flags = object ? object[WALL_FLAGS] : 0;
        if (flags & WALL_FLAG_PRIMARY_COLOUR)
            r->m_Colours[0] = uint8_t(wall_element_get_primary_colour(e));
        if (flags & WALL_FLAG_TWO_COLOURS)
            r->m_Colours[1] = uint8_t(wall_element_get_secondary_colour(e));
        return true;
    }
    return false;
}

}  // namespace

void locator_cursor_info(const Locator& locator, CursorInfoRecord* r) {
    if (r == nullptr)
        return;
    r->m_Type = LOCATOR_INFO_NONE;
    const uint8_t kind = locator_kind(locator);
    if (kind == LOCATOR_KIND_NONE)
        return;
    // Every field is reset before the switch, so a branch that finds no element or object can
    // simply return and leave a valid, empty tooltip.
    r->m_First[0] = 0;
    r->m_Second[0] = 0;
    r->m_EntranceFlag = 0;
    r->m_GuestFlag = 0;
    r->m_Face = 0;
    r->m_RideIndex = RIDE_INDEX_NONE;
    const TileElement* e = nullptr;
    switch (kind) {
    case LOCATOR_KIND_MAP_POSITION: r->m_Type = kind; return;
    case LOCATOR_KIND_FOOTPATH:
        r->m_Type = kind;
        format_display(TEXT_LAND, nullptr, r->m_First, sizeof(r->m_First));
        return;
    case LOCATOR_KIND_FOOTPATH_ADDITION:
        r->m_Type = kind;
        if ((e = locator_element(locator)) != nullptr && path_addition_slot(e) >= 0)
            object_name(OBJECT_TYPE_PATH_ADDITION, path_addition_slot(e), r->m_First, sizeof(r->m_First));
        return;
    case LOCATOR_KIND_SCENERY: {
        r->m_Type = kind;
        int type = 0, slot = 0;
        if ((e = locator_element(locator)) != nullptr && scenery_object(e, &type, &slot))
            object_name(type, slot, r->m_First, sizeof(r->m_First));
        return;
    }
    case LOCATOR_KIND_BANNER:
        if (const Banner* b = locator_banner(locator))
            object_name(OBJECT_TYPE_BANNER, b->m_Object, r->m_First, sizeof(r->m_First));
        return;
    case LOCATOR_KIND_SIGN: {
        const Banner* b = locator_banner(locator);
        int type = 0, slot = 0;
        // The banner record must be marked as belonging to large scenery or a wall before the
        // element is looked up, because a failed lookup writes a log line.
        if (b && (b->m_Flags & (BANNER_FLAG_LARGE_SCENERY | BANNER_FLAG_WALL)) &&
            (e = locator_element(locator)) != nullptr && scenery_object(e, &type, &slot))
            object_name(type, slot, r->m_First, sizeof(r->m_First));
        return;
    }
    case LOCATOR_KIND_RIDE: ride_cursor_info(locator, r); return;
    case LOCATOR_KIND_PERSON: person_cursor_info(locator, r); return;
    case LOCATOR_KIND_PARK:
        r->m_Type = kind;
        park_name(r->m_First, sizeof(r->m_First));
        format_display((g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_OPEN) ? TEXT_PARK_OPEN : TEXT_PARK_CLOSED,
                       nullptr, r->m_Second, sizeof(r->m_Second));
        return;
    // LOCATOR_KIND_RESERVED ends here too, although locator_world_info accepts it. The type stays
    // LOCATOR_INFO_NONE.
    default: engine_log("Unknown infotype requested cursorinfo"); return;
    }
}

// Cases that break go on to the object name at the end, while those that return leave m_Name
// empty. A new kind must break if it is to have a name.
void locator_world_info(const Locator& locator, WorldInfoRecord* r, int32_t personArgument) {
    if (r == nullptr)
        return;
    r->m_Type = LOCATOR_INFO_NONE;
    r->m_Name[0] = 0;
    r->m_Text[0] = 0;
    std::memset(r->m_Colours, LOCATOR_COLOUR_NONE, sizeof(r->m_Colours));
    const uint8_t kind = locator_kind(locator);
    const TileElement* e = nullptr;
    switch (kind) {
    case LOCATOR_KIND_MAP_POSITION:
    case LOCATOR_KIND_RESERVED: r->m_Type = kind; break;
    case LOCATOR_KIND_FOOTPATH:
        r->m_Type = kind;
        format_display(TEXT_LAND, nullptr, r->m_Text, sizeof(r->m_Text));
        break;
    case LOCATOR_KIND_FOOTPATH_ADDITION:
        r->m_Type = kind;
        // A default that remains when the element is gone, has no addition, or its object has no
        // name.
        copy_text(r->m_Text, sizeof(r->m_Text), "PathExtra");
        if ((e = locator_element(locator)) != nullptr && path_addition_slot(e) >= 0)
            object_name(OBJECT_TYPE_PATH_ADDITION, path_addition_slot(e), r->m_Text, sizeof(r->m_Text));
        break;
    case LOCATOR_KIND_SCENERY: {
        r->m_Type = kind;
        copy_text(r->m_Text, sizeof(r->m_Text), "Scenery test");
        int type = 0, slot = 0;
        if ((e = locator_element(locator)) != nullptr && scenery_object(e, &type, &slot))
            object_name(type, slot, r->m_Text, sizeof(r->m_Text));
        break;
    }
    case LOCATOR_KIND_BANNER: {
        const Banner* b = locator_banner(locator);
        if (b == nullptr)
            return;
        r->m_Type = kind;
        banner_text(*b, r->m_Text, sizeof(r->m_Text));
        // For banners the slots hold the no-entry setting as 0 or 1, the banner's colour if its
        // object can be recoloured, and the text colour.
        r->m_Colours[0] = (b->m_Flags & BANNER_FLAG_NO_ENTRY) ? 1 : 0;
        const uint8_t* object = locator_object_record(OBJECT_TYPE_BANNER, b->m_Object);
        if (object && (object[BANNER_FLAGS] & BANNER_OBJECT_RECOLOURABLE))
            r->m_Colours[1] = b->m_Colour;
        r->m_Colours[2] = b->m_TextColour;
        break;
    }
    case LOCATOR_KIND_SIGN: {
        const Banner* b = locator_banner(locator);
        if (b == nullptr)
            return;
        if ((e = locator_element(locator)) == nullptr)
            return;
        r->m_Type = kind;
        banner_text(*b, r->m_Text, sizeof(r->m_Text));
        // For signs slot 2 is the text colour from the banner record, while slots 0 and 1 come
        // from the element through sign_colours.
        r->m_Colours[2] = b->m_TextColour;
        if (!sign_colours(e, r)) {
            engine_log("Possible problem - 'SIGN info' from 'SIGN' rather than 'WALL'/'SCENERY'");
            r->m_Type = LOCATOR_INFO_NONE;
            return;
        }
        break;
    }
    case LOCATOR_KIND_RIDE:
        r->m_Type = kind;
        // The index is cut to 8 bits for rides and 16 bits for people: ride index 0x105 would be
        // read as 5.
        ride_window_fill_data(int(locator_index(locator) & 0xFF), &r->m_Ride);
        break;
    case LOCATOR_KIND_PERSON:
        r->m_Type = kind;
        // Set before the fill call, which works on the same record. With no argument given, the
        // value already in the record stays.
        if (personArgument != LOCATOR_PERSON_ARGUMENT_NONE)
            r->m_Person.m_Argument = personArgument;
        peep_fill_window_data(int(locator_index(locator) & 0xFFFF), &r->m_Person);
        break;
    case LOCATOR_KIND_PARK:
        r->m_Type = kind;
        r->m_Park = park_window_fill();
        break;
    case LOCATOR_KIND_NONE: return;
    default: engine_log("Unknown infotype requested worldinfo"); return;
    }
    copy_text(r->m_Name, sizeof(r->m_Name), locator_object_name(locator));
    // Done last, so the record is registered with its name and ride data filled in.
    if (r->m_Type == LOCATOR_KIND_RIDE)
        locator_registry_add(r);
}

const char* locator_object_name(const Locator& locator) {
    // Only map elements have an object to name. Rides or people picked by pointer get this fixed
    // text.
    if (locator.m_ElementFlag != 1)
        return "PlugInFromObject-tobedone";
    const TileElement* e = locator_element(locator);
    if (e == nullptr || !tile_element_kind_is_valid(e))
        return UNKNOWN_LAND;
    int type = -1, slot = -1;
    switch (tile_element_get_kind(e)) {
    case TILE_ELEMENT_KIND_SURFACE: return "Baseland";
    case TILE_ELEMENT_KIND_PATH:
        // A path element carries two objects, the path and its addition; what was picked decides
        // which one is named.
        if (locator.m_PickKind == LOCATOR_PICK_PATH_ADDITION) {
            type = OBJECT_TYPE_PATH_ADDITION;
            slot = path_addition_slot(e);
        } else {
            type = OBJECT_TYPE_FOOTPATH;
            slot = path_element_get_type(e);
        }
        break;
    case TILE_ELEMENT_KIND_ENTRANCE: return "Building";
    case TILE_ELEMENT_KIND_BANNER: {
        const Banner* b = banner_get(banner_element_get_slot(e));
        type = OBJECT_TYPE_BANNER;
        slot = b ? b->m_Object : -1;
        break;
    }
    case TILE_ELEMENT_KIND_TRACK: return UNKNOWN_LAND;
    default:
        // Takes small and large scenery and walls, the kinds that scenery_object knows.
        if (!scenery_object(e, &type, &slot))
            return UNKNOWN_LAND;
        break;
    }
    // Type or slot may still be -1 here, as for a path without an addition. The lookup refuses
    // negative values, so these end as the unknown name.
    const uint16_t id = locator_object_name_id(type, slot);
    if (id == LOCATOR_NAME_NONE)
        return UNKNOWN_LAND;
    format_display(id, nullptr, s_Name, sizeof(s_Name));
    return s_Name;
}
