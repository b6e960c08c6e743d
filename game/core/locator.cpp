// Pick records to locators, locators from a type and index, and the queries made on a
// pick's result.
#include "game/core/locator.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/locator_objects.h"
#include "game/core/sprite.h"
#include "game/map/banner.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/map/misc_sprites.h"
#include "game/map/scenery_tool.h"
#include "game/paint/paint_session.h"
#include "game/rides/ride_table.h"
#include "game/rides/vehicle.h"

namespace {

// Converts painter picks, or an object type with an index, into locators that name a ride, person,
// park, sign, scenery or map spot. A pick enters at locator_from_pick, which resets the result,
// records the tile and hands the naming to name_element or name_sprite. The type-and-index entry
// points check the index first and then call fill_ride or fill_person, which rely on that check.
// Land heights come back through the global g_LandHeightAtPoint, which has to be read straight
// after land_get_height_and_slope.
constexpr int HEIGHT_UNIT = 8;
constexpr int TILE_HALF = 16;
constexpr uint32_t TOOL_ELEMENT_INDEX = 0xFFFF;
// Serves view_pick_sloped_path twice: as the distance from a tile's centre to its edge and as the
// height a sloped path gains across the tile.
constexpr int SLOPE_HALF = 16;

// From a side piece of a park entrance (sequence 1 or 2) to its middle, by direction.
constexpr int16_t PARK_ENTRANCE_SIDE_TO_MIDDLE[4][2][2] = {
    {{0, -32}, {0, 32}},
    {{-32, 0}, {32, 0}},
    {{0, 32}, {0, -32}},
    {{32, 0}, {-32, 0}},
};

// The kind fills the low byte and the index the bits above it, since the shift binds tighter than
// the OR: index 5 gives 0x500 plus the kind.
void set_id(Locator& locator, uint8_t kind, uint64_t index) { locator.m_Id = kind | index << 8; }

// Records the tile position with element bytes 0 and 4 to 7. Bytes 1 to 3 are not copied, so a
// change in them does not show in the key.
void set_key(Locator& locator, const TileElement* e, int x, int y, int z) {
    LocatorElementKey& key = locator.m_Key;
    key.m_X = int16_t(x);
    key.m_Y = int16_t(y);
    key.m_Z = int16_t(z);
    key.m_Byte0 = tile_element_get_byte(e, 0);
    for (int i = 0; i < 4; ++i)
        key.m_Bytes4To7[i] = tile_element_get_byte(e, 4 + i);
}

// The ride of an element byte: 255 and indices past the table name nothing.
bool ride_in_use(int ride) {
    // The range tests come first, so ride_get_used is asked only about slots 0 to RIDE_COUNT - 1.
    if (ride < 0 || ride >= RIDE_COUNT || ride_get_used(ride) == nullptr)
        return false;
    return true;
}

void name_ride(Locator& locator, int ride) {
    if (!ride_in_use(ride)) {
        engine_log("Locator: element names ride %d, which is not in use", ride);
        // All 56 index bits are set, which keeps this apart from the index 0 that
        // locator_from_pick gives a hit without a name. Position and key stay as the caller set
        // them.
        set_id(locator, LOCATOR_KIND_NONE, 0xFFFFFFFFFFFFFFull);
        return;
    }
    set_id(locator, LOCATOR_KIND_RIDE, uint64_t(ride));
}

// Whichever entrance or piece of land was picked, the position becomes that of the park's first
// entrance. The key still describes the picked element.
void name_park(Locator& locator) {
    const ParkEntrance& first = g_GameState.m_Park.m_Head.m_Entrances[0];
    set_id(locator, LOCATOR_KIND_PARK, 0);
    locator.m_X = first.m_X;
    locator.m_Y = first.m_Y;
    locator.m_Z = first.m_Z;
}

// Only a piece that carries text is named by its banner slot. Plain scenery gets index 0, so the
// position and key are what tell one piece from another; a slot outside the table is logged and
// treated the same way.
void name_banner_or_scenery(Locator& locator, int banner, bool sign) {
    if (!sign) {
        set_id(locator, LOCATOR_KIND_SCENERY, 0);
        return;
    }
    if (banner < 0 || banner >= BANNER_COUNT) {
        engine_log("Locator: sign names banner slot %d, past the table", banner);
        set_id(locator, LOCATOR_KIND_SCENERY, 0);
        return;
    }
    set_id(locator, LOCATOR_KIND_SIGN, uint64_t(banner));
}

// Needs the tile position already in the locator: land builds its id from it, and the side pieces
// of a park entrance shift it. The painter's interaction kind separates things that share one
// element, such as a queue path (its ride) from the path itself, or a path from its addition.
void name_element(Locator& locator, TileElement* e, int interaction) {
    switch (tile_element_get_kind(e)) {
    case TILE_ELEMENT_KIND_SURFACE:
        // Otherwise x goes into the low 16 bits of the index and y into the next 16; the uint16_t
        // casts keep a negative coordinate from spilling over the other. Position (640, 320) gives
        // 0x01400280, the layout SetLocatorResultFromTypeAndIndex also uses.
        if (interaction == PAINT_KIND_PARK_ENTRANCE)
            name_park(locator);
        else
            set_id(locator, LOCATOR_KIND_MAP_POSITION,
                   uint64_t(uint16_t(locator.m_X)) | uint64_t(uint16_t(locator.m_Y)) << 16);
        return;
    case TILE_ELEMENT_KIND_PATH:
        if (interaction == PAINT_KIND_TRACK && path_element_is_queue(e))
            name_ride(locator, path_element_get_ride(e));
        else if (interaction == PAINT_KIND_PATH_ADDITION)
            set_id(locator, LOCATOR_KIND_FOOTPATH_ADDITION, 0);
        else
            set_id(locator, LOCATOR_KIND_FOOTPATH, 0);
        return;
    case TILE_ELEMENT_KIND_TRACK: name_ride(locator, track_element_get_ride(e)); return;
    case TILE_ELEMENT_KIND_ENTRANCE: {
        const int kind = entrance_element_get_entrance_kind(e);
        if (kind < ENTRANCE_KIND_PARK_ENTRANCE) {
            name_ride(locator, entrance_element_get_ride(e));
            return;
        }
        if (kind != ENTRANCE_KIND_PARK_ENTRANCE)
            return;
        set_id(locator, LOCATOR_KIND_PARK, 0);
        const int piece = entrance_element_get_sequence(e);
        // Side pieces move the position to the middle piece, so every part of the gate reports one
        // spot. With direction 1 and piece 2, (640, 320) becomes (672, 320).
        if (piece == 1 || piece == 2) {
            const int d = entrance_element_get_direction(e);
            locator.m_X = int16_t(locator.m_X + PARK_ENTRANCE_SIDE_TO_MIDDLE[d][piece - 1][0]);
            locator.m_Y = int16_t(locator.m_Y + PARK_ENTRANCE_SIDE_TO_MIDDLE[d][piece - 1][1]);
        } else if (piece != 0) {
            locator.m_X = 0;
            locator.m_Y = 0;
        }
        return;
    }
    case TILE_ELEMENT_KIND_SMALL_SCENERY: set_id(locator, LOCATOR_KIND_SCENERY, 0); return;
    case TILE_ELEMENT_KIND_WALL:
        name_banner_or_scenery(locator, wall_element_get_banner_slot(e),
                               locator_wall_carries_text(wall_element_get_slot(e)));
        return;
    case TILE_ELEMENT_KIND_LARGE_SCENERY:
        name_banner_or_scenery(locator, large_scenery_element_get_banner_slot(e),
                               locator_large_scenery_carries_text(large_scenery_element_get_slot(e)));
        return;
    case TILE_ELEMENT_KIND_BANNER: set_id(locator, LOCATOR_KIND_BANNER, uint64_t(banner_element_get_slot(e))); return;
    default: return;
    }
}

void name_sprite(PickResult& r, SpriteRecord* sprite, int playSound) {
    Locator& l = r.m_Locator;
    switch (sprite->m_Kind) {
    case SPRITE_KIND_PERSON:
        set_id(l, LOCATOR_KIND_PERSON, sprite_index_of(sprite));
        l.m_ElementFlag = 0;
        l.m_PickKind = LOCATOR_PICK_SPRITE;
        l.m_X = sprite->m_X;
        l.m_Y = sprite->m_Y;
        l.m_Z = sprite->m_Z;
        return;
    case SPRITE_KIND_VEHICLE:
        // Clicking a vehicle names its ride, but the position is the vehicle's own. The pointer
        // stays on the sprite, whereas fill_ride points at the Ride record, so the kind alone does
        // not tell what m_Pointer refers to.
        name_ride(l, vehicle_get_ride(sprite));
        l.m_ElementFlag = 0;
        l.m_PickKind = LOCATOR_PICK_SPRITE;
        l.m_X = sprite->m_X;
        l.m_Y = sprite->m_Y;
        l.m_Z = sprite->m_Z;
        return;
    case SPRITE_KIND_EFFECT:
        if (playSound)
            misc_sprite_sounds(sprite);
        return;
    default: return;
    }
}

// Decides whether the pick's pointer may be read as a tile element. Entities are left out because
// theirs is a sprite.
bool names_element(int interaction, const void* element) {
    switch (interaction) {
    case PAINT_KIND_LAND:
    case PAINT_KIND_WATER:
    case PAINT_KIND_SMALL_SCENERY:
    case PAINT_KIND_FOOTPATH:
    case PAINT_KIND_PATH_ADDITION:
    case PAINT_KIND_PARK_ENTRANCE:
    case PAINT_KIND_WALL:
    case PAINT_KIND_LARGE_SCENERY:
    case PAINT_KIND_BANNER: return true;
    // Track picks also cover ride vehicles' parts that point outside the store.
    case PAINT_KIND_TRACK: return map_element_in_store(static_cast<const TileElement*>(element));
    default: return false;
    }
}

// The ride must be in use, as its record is read without a null test; callers check with
// ride_in_use.
void fill_ride(Locator* locator, uint32_t index, uint8_t pickKind) {
    Ride* ride = ride_get_used(int(index));
    // The overall view packs tile x in the low byte and tile y above it: 0x1234 is tile (52, 18),
    // whose centre is (1680, 592).
    const int tile_x = ride->m_OverallView & 0xFF;
    const int tile_y = ride->m_OverallView >> 8;
    std::memset(locator, 0, sizeof(*locator));
    set_id(*locator, LOCATOR_KIND_RIDE, index);
    locator->m_ElementFlag = 0;
    locator->m_PickKind = pickKind;
    locator->m_X = int16_t(tile_x * 32 + TILE_HALF);
    locator->m_Y = int16_t(tile_y * 32 + TILE_HALF);
    // Called for its side effect: it leaves the height at this point in g_LandHeightAtPoint, read
    // on the next line.
    land_get_height_and_slope(locator->m_X, locator->m_Y);
    locator->m_Z = int16_t(g_LandHeightAtPoint);
    locator->m_Pointer = ride;
}

bool is_person(uint32_t index) {
    // The unsigned comparison runs first, so sprite_get never receives an index past the slots.
    return index < uint32_t(SPRITE_SLOT_COUNT) && sprite_get(int(index))->m_Kind == SPRITE_KIND_PERSON;
}

void fill_person(Locator* locator, uint32_t index) {
    SpriteRecord* sprite = sprite_get(int(index));
    std::memset(locator, 0, sizeof(*locator));
    set_id(*locator, LOCATOR_KIND_PERSON, index);
    locator->m_PickKind = LOCATOR_PICK_SPRITE;
    locator->m_X = sprite->m_X;
    locator->m_Y = sprite->m_Y;
    locator->m_Z = sprite->m_Z;
    locator->m_Pointer = sprite;
}

// Leaves the tile fields alone. The ride, vehicle and person fills do not set them either, so
// after those the position is in the locator.
void clear_result(PickResult* result) {
    result->m_HitType = LOCATOR_HIT_NONE;
    result->m_Entity = 0;
    locator_clear(result->m_Locator);
}

// The tool's element: state 20 a wall sign (kind 6), 24 a large scenery sign (kind 6), 28
// a banner (kind 5), at the centre of its banner's tile.
void fill_tool_element(PickResult* result) {
    int x = 0, y = 0;
    const int state = scenery_tool_text_entry_state();
    TileElement* e = scenery_tool_text_entry_element(&x, &y);
    if (e == nullptr)
        return;
    int banner = -1;
    uint8_t kind = LOCATOR_KIND_SIGN;
    int32_t hit = LOCATOR_HIT_NONE;
    const int ekind = tile_element_get_kind(e);
    // The tool's state and the element's kind must agree. On a mismatch the function returns
    // before clear_result, and the caller's result stays as it was.
    if (state == SCENERY_TEXT_ENTRY_WALL && ekind == TILE_ELEMENT_KIND_WALL) {
        banner = wall_element_get_banner_slot(e);
        hit = LOCATOR_HIT_WALL;
    } else if (state == SCENERY_TEXT_ENTRY_LARGE_SCENERY && ekind == TILE_ELEMENT_KIND_LARGE_SCENERY) {
        banner = large_scenery_element_get_banner_slot(e);
        hit = LOCATOR_HIT_LARGE_SCENERY;
    } else if (state == SCENERY_TEXT_ENTRY_BANNER && ekind == TILE_ELEMENT_KIND_BANNER) {
        banner = banner_element_get_slot(e);
        kind = LOCATOR_KIND_BANNER;
        hit = LOCATOR_HIT_BANNER;
    } else {
        return;
    }
    const Banner* b = banner_get(banner);
    if (b == nullptr) {
        engine_log("Locator: the tool's element names banner slot %d, past the table", banner);
        return;
    }
    clear_result(result);
    Locator& l = result->m_Locator;
    // clear_result filled the locator with 0xFF; zeroing it gives the fields not set below a value
    // of 0.
    std::memset(&l, 0, sizeof(l));
    const int bx = b->m_TileX * 32 + TILE_HALF;
    const int by = b->m_TileY * 32 + TILE_HALF;
    const int z = tile_element_get_base(e) * HEIGHT_UNIT;
    set_id(l, kind, uint64_t(banner));
    l.m_ElementFlag = 1;
    l.m_PickKind = LOCATOR_PICK_MAP_POSITION;
    l.m_X = int16_t(bx);
    l.m_Y = int16_t(by);
    l.m_Z = int16_t(z);
    l.m_Pointer = e;
    // The key takes the tile the tool reported, while the position above comes from the banner's
    // record.
    set_key(l, e, x, y, z);
    result->m_HitType = hit;
    result->m_TileX = bx;
    result->m_TileY = by;
    result->m_TileZ = uint32_t(z);
}

// Without a first entrance the result is untouched. If the entrance is recorded but its tile holds
// no park entrance element, the park is still named, with element flag 0, no pointer and an empty
// key.
void fill_park(PickResult* result) {
    const ParkEntrance& first = g_GameState.m_Park.m_Head.m_Entrances[0];
    if (first.m_X == PARK_ENTRANCE_NONE)
        return;
    const int x = (first.m_X & ~31) + TILE_HALF;
    const int y = (first.m_Y & ~31) + TILE_HALF;
    TileElement* entrance = nullptr;
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE &&
            entrance_element_get_entrance_kind(e) == ENTRANCE_KIND_PARK_ENTRANCE) {
            entrance = e;
            break;
        }
    }
    clear_result(result);
    Locator& l = result->m_Locator;
    std::memset(&l, 0, sizeof(l));
    set_id(l, LOCATOR_KIND_PARK, 0);
    l.m_X = int16_t(x);
    l.m_Y = int16_t(y);
    l.m_Z = first.m_Z;
    l.m_PickKind = LOCATOR_PICK_MAP_POSITION;
    if (entrance) {
        l.m_ElementFlag = 1;
        l.m_Pointer = entrance;
        set_key(l, entrance, x, y, tile_element_get_base(entrance) * HEIGHT_UNIT);
    }
    result->m_HitType = PAINT_KIND_PARK_ENTRANCE - 1;
    result->m_TileX = x;
    result->m_TileY = y;
    // The uint16_t step stops sign extension: a height of -16 is stored as 65520.
    result->m_TileZ = uint32_t(uint16_t(first.m_Z));
}

// Unlike a pick of the vehicle, this gives the ride's overall view as the position and the hit
// type of track, with m_Entity 0.
void locator_from_vehicle(uint32_t index, PickResult* result) {
    if (index >= uint32_t(SPRITE_SLOT_COUNT) || sprite_get(int(index))->m_Kind != SPRITE_KIND_VEHICLE)
        return;
    const int ride = vehicle_get_ride(sprite_get(int(index)));
    if (!ride_in_use(ride))
        return;
    clear_result(result);
    fill_ride(&result->m_Locator, uint32_t(ride), LOCATOR_PICK_SPRITE);
    result->m_HitType = PAINT_KIND_TRACK - 1;
}

}  // namespace

void locator_clear(Locator& locator) { std::memset(&locator, 0xFF, sizeof(locator)); }

// Hit types are interaction kinds less one, so the kinds from land to large scenery must stay
// consecutive. The fills that bypass this function subtract the one themselves and have to change
// with it.
int element_type_to_locator_kind(int interactionKind) {
    if (interactionKind >= PAINT_KIND_LAND && interactionKind <= PAINT_KIND_LARGE_SCENERY)
        return interactionKind - 1;
    if (interactionKind == PAINT_KIND_BANNER)
        return LOCATOR_HIT_BANNER;
    return LOCATOR_HIT_NONE;
}

void locator_from_pick(const InteractionRecord* pick, PickResult* result, int playSound) {
    if (result == nullptr)
        return;
    clear_result(result);
    if (pick == nullptr)
        return;
    PickResult& r = *result;
    Locator& l = r.m_Locator;
    // A ghost (a pick of ghosts only) names its element as the real one would.
    const int kind = pick->m_Kind & ~PAINT_KIND_GHOST;
    r.m_HitType = element_type_to_locator_kind(kind);
    r.m_TileX = pick->m_TileX;
    r.m_TileY = pick->m_TileY;
    // From here a hit that gets no name has index 0, while a miss keeps the id of all ones from
    // clear_result.
    set_id(l, LOCATOR_KIND_NONE, 0);
    l.m_X = int16_t(pick->m_TileX);
    l.m_Y = int16_t(pick->m_TileY);
    if (names_element(kind, pick->m_Element)) {
        TileElement* e = static_cast<TileElement*>(pick->m_Element);
        // Track was already tested in names_element; this catches the other kinds. A stray pointer
        // turns the whole pick into a miss before the element is read.
        if (!map_element_in_store(e)) {
            engine_log("Locator: pick of kind %d names no element of the store", kind);
            clear_result(result);
            return;
        }
        const int z = tile_element_get_base(e) * HEIGHT_UNIT;
        r.m_TileZ = uint32_t(z);
        l.m_ElementFlag = 1;
        l.m_PickKind = kind == PAINT_KIND_PATH_ADDITION ? LOCATOR_PICK_PATH_ADDITION : LOCATOR_PICK_MAP_POSITION;
        l.m_Z = int16_t(z);
        l.m_Pointer = e;
        set_key(l, e, pick->m_TileX, pick->m_TileY, z);
        // An element of an invalid kind keeps its position, pointer and key but gets no name.
        if (tile_element_kind_is_valid(e))
            name_element(l, e, kind);
        return;
    }
    if (kind == PAINT_KIND_ENTITY && pick->m_Element != nullptr) {
        SpriteRecord* sprite = static_cast<SpriteRecord*>(pick->m_Element);
        r.m_Entity = 1;
        l.m_Pointer = sprite;
        r.m_TileZ = uint32_t(uint16_t(sprite->m_Z));
        name_sprite(r, sprite, playSound);
    }
}

// Builds a land pick by hand so that the locator matches one from the painter. Coordinates are cut
// to the tile corner: (700, 333) becomes (672, 320).
void locator_for_land_at(int x, int y, int, PickResult* result) {
    if (result == nullptr)
        return;
    const int size = map_get_size() * 32;
    if (x < 32 || y < 32 || x >= size || y >= size)
        return;
    TileElement* surface = map_get_surface_element_at(x, y);
    if (surface == nullptr)
        return;
    InteractionRecord pick{};
    pick.m_Kind = PAINT_KIND_LAND;
    pick.m_TileX = uint16_t(x & ~31);
    pick.m_TileY = uint16_t(y & ~31);
    pick.m_Element = surface;
    locator_from_pick(&pick, result, 0);
}

// An index that names nothing leaves the result untouched rather than cleared, so a caller that
// needs to notice must clear it beforehand.
void locator_from_type_and_index(int type, uint32_t index, PickResult* result) {
    if (result == nullptr)
        return;
    switch (type) {
    case LOCATOR_INFO_TOOL_ELEMENT:
        if (index == TOOL_ELEMENT_INDEX)
            fill_tool_element(result);
        return;
    case LOCATOR_INFO_RIDE:
        // An index too large for int turns negative in the cast and is refused by the lower bound.
        if (!ride_in_use(int(index)))
            return;
        clear_result(result);
        fill_ride(&result->m_Locator, index, LOCATOR_PICK_RIDE);
        result->m_HitType = PAINT_KIND_TRACK - 1;
        return;
    case LOCATOR_INFO_VEHICLE:
        // A person's unique id carries the vehicles' kind: its sprite is found as the person.
        if (!is_person(index))
            return locator_from_vehicle(index, result);
        [[fallthrough]];
    case LOCATOR_INFO_PERSON:
        if (!is_person(index))
            return;
        clear_result(result);
        fill_person(&result->m_Locator, index);
        result->m_HitType = PAINT_KIND_ENTITY - 1;
        result->m_Entity = 1;
        return;
    case LOCATOR_INFO_PARK: fill_park(result); return;
    default: return;
    }
}

void SetLocatorResultFromTypeAndIndex(int type, uint32_t index, Locator* locator) {
    if (locator == nullptr)
        return;
    switch (type) {
    case LOCATOR_INFO_MAP_POSITION: {
        const uint32_t x = index & 0xFFFF;
        const uint32_t y = index >> 16;
        std::memset(locator, 0, sizeof(*locator));
        set_id(*locator, LOCATOR_KIND_MAP_POSITION, x | y << 16);
        locator->m_ElementFlag = 1;
        locator->m_PickKind = LOCATOR_PICK_MAP_POSITION;
        locator->m_X = int16_t(x);
        locator->m_Y = int16_t(y);
        locator->m_Key.m_X = int16_t(x);
        locator->m_Key.m_Y = int16_t(y);
        // Without a surface, height and pointer stay 0 and the key holds only x and y. With one,
        // m_Z is the land height at the exact point, while the key takes the surface's base.
        if (TileElement* surface = land_get_height_and_slope(int(x), int(y))) {
            locator->m_Z = int16_t(g_LandHeightAtPoint);
            locator->m_Pointer = surface;
            set_key(*locator, surface, int(x), int(y), tile_element_get_base(surface) * HEIGHT_UNIT);
        }
        return;
    }
    case LOCATOR_INFO_RIDE:
        if (!ride_in_use(int(index))) {
            engine_log("Locator for ride %u: no such ride", unsigned(index));
            return;
        }
        fill_ride(locator, index, LOCATOR_PICK_RIDE);
        return;
    case LOCATOR_INFO_PERSON:
        if (!is_person(index)) {
            engine_log("Warning - infotype person not from man!");
            return;
        }
        fill_person(locator, index);
        return;
    default: engine_log("SetLocatorResultFromTypeAndIndex unhandled for type %d", type); return;
    }
}

void view_pick_sloped_path(const PickResult& pick, int* found, int* x1, int* y1, int* z1, int* x2, int* y2, int* z2,
                           int* opposite, int* direction) {
    const Locator& l = pick.m_Locator;
    const TileElement* e = nullptr;
    // A cleared locator has a pointer of all ones, not null, so the hit type and element flag are
    // tested before the pointer is used.
    if (pick.m_HitType >= 0 && l.m_ElementFlag == 1 && map_element_in_store(static_cast<TileElement*>(l.m_Pointer)))
        e = static_cast<const TileElement*>(l.m_Pointer);
    if (e == nullptr || tile_element_get_kind(e) != TILE_ELEMENT_KIND_PATH || !path_element_is_sloped(e)) {
        if (found)
            *found = 0;
        return;
    }
    const int cx = (pick.m_TileX & ~31) + TILE_HALF;
    const int cy = (pick.m_TileY & ~31) + TILE_HALF;
    const int z = tile_element_get_base(e) * HEIGHT_UNIT;
    const int d = path_element_get_slope_direction(e);
    static constexpr int STEP[4][2] = {{SLOPE_HALF, 0}, {0, -SLOPE_HALF}, {-SLOPE_HALF, 0}, {0, SLOPE_HALF}};
    // For direction 0 on the tile at (640, 320), the centre is (656, 336), the lower end (672,
    // 336) and the upper end (640, 336), 16 higher.
    const int ax = cx + STEP[d][0], ay = cy + STEP[d][1];
    const int bx = cx - STEP[d][0], by = cy - STEP[d][1];
    if (found)
        *found = 1;
    if (x1)
        *x1 = ax;
    if (y1)
        *y1 = ay;
    if (z1)
        *z1 = z;
    if (x2)
        *x2 = bx;
    if (y2)
        *y2 = by;
    if (z2)
        *z2 = z + SLOPE_HALF;
    if (direction)
        *direction = d;
    // Flipping bit 1 turns a direction round: 0 and 2 swap, as do 1 and 3.
    if (opposite)
        *opposite = d ^ 2;
}

void view_world_to_screen(const DrawingTarget& view, int rotation, int x, int y, int z, int32_t* sx, int32_t* sy) {
    int32_t px = 0, py = 0;
    paint_world_to_screen(uint16_t(x), uint16_t(y), uint16_t(z), &px, &py, uint8_t(rotation & 3));
    const int zoom = view.m_Zoom & 3;
    if (sx)
        *sx = (px - view.m_X) >> zoom;
    if (sy)
        *sy = (py - view.m_Y) >> zoom;
}
