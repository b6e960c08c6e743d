// Track placement and removal.
#include "game/rides/track_place.h"

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_tick.h"
#include "game/core/window_update.h"
#include "game/files/track_design_scenery.h"
#include "game/map/footpath_connections.h"
#include "game/map/land_ownership.h"
#include "game/map/litter.h"
#include "game/map/map.h"
#include "game/map/map_animation.h"
#include "game/map/map_query.h"
#include "game/map/plugin_types.h"
#include "game/map/research.h"
#include "game/map/small_scenery.h"
#include "game/map/wall.h"
#include "game/rides/ride_measurement.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/station.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"

namespace {

constexpr uint8_t EXPENDITURE_RIDE_CONSTRUCTION = 0;
constexpr int COST_MULTIPLIER = 10;
// Refunds of a ride that has been opened use 7 in place of 10, so 70 per cent of the full refund
// is paid.
constexpr int REFUND_MULTIPLIER_OPENED = 7;
constexpr int MIN_BLOCK_HEIGHT = 16;  // world units
constexpr int MAX_TOP = 255;
constexpr int BELOW_SURFACE_SUPPORT = 5;
constexpr int LIMITED_CLEARANCE = 24;  // block flag bit 2 caps the ride type's clearance
constexpr uint8_t BLOCK_FLAG_LIMIT_CLEARANCE = 0x04;
constexpr int CLEARED_REDRAW = 255;
constexpr uint32_t STEEP_LIFT_GROUP = 1u << 4;  // of the park's first piece mask
constexpr int RIDE_TYPE_LAUNCHED_90 = 90;
constexpr uint8_t MODE_BLOCK_SECTIONED = 34;
constexpr uint8_t MODE_BLOCK_SECTIONED_90 = 36;
constexpr uint8_t MODE_CONTINUOUS = 1;
constexpr uint8_t MODE_CONTINUOUS_90 = 35;
// Surface slopes that a water ride may not pass over when the ground lies two height units below
// the track. Each value has three of its low four bits set.
constexpr uint8_t STEEP_SLOPES[] = {7, 11, 13, 14};

// The piece being placed, read by the clearance callback.
struct PlaceState {
    uint32_t m_Flags = 0;
    int m_X = 0;
    int m_Y = 0;
    int64_t m_SceneryCost = 0;  // removal prices of the scenery cleared for the block
    bool m_LeftGround = false;
};
// The clearance callback receives nothing but the scan pointer, so the flags, the current tile and
// the running price reach it through this one shared state. The place command resets it at its
// start, and m_LeftGround stays readable after the command has returned.
PlaceState s_Place;

bool no_money() { return (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_MONEY) != 0; }
bool tall_protected() { return (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_TALL_SCENERY_PROTECTED) != 0; }
void refuse(uint16_t reason) { g_GameCommandErrorReason = reason; }

int32_t clamp_cost(int64_t cost) {
    if (cost > INT32_MAX)
        return INT32_MAX;
    // The lower limit is one above INT32_MIN, so a clamped total never equals INT32_MIN itself.
    if (cost <= INT32_MIN)
        return INT32_MIN + 1;
    return int32_t(cost);
}

bool paused_for(uint32_t flags) { return game_tick_is_paused() && (flags & TRACK_PLACE_FLAG_WHILE_PAUSED) == 0; }

bool booster_speeds(int ride_type) {
    const RideTypeDefaultsEntry* d = ride_type_defaults(ride_type);
    return d != nullptr && (d->m_FlagsC & RIDE_DEFAULTS_C_BOOSTERS) != 0;
}

// Decides which setting a placed element stores: half the speed for these pieces, the seat
// rotation for the others. The booster type counts only on ride types that have boosters.
bool has_speed_setting(int ride_type, int type) {
    return type == TRACK_TYPE_BRAKES || (type == TRACK_TYPE_BOOSTER && booster_speeds(ride_type));
}

// Piece price in money units before the halving: the table price times the type factor.
int64_t piece_price(int set, int ride_type, int type) {
    // On a ride type with boosters, the booster piece takes its price from a separate table entry.
    // On other ride types the same type number keeps its own price.
    const int priced = type == TRACK_TYPE_BOOSTER && booster_speeds(ride_type) ? TRACK_TYPE_BOOSTER_PRICE : type;
    const RideTypePriceFactorsEntry* f = ride_type_price_factors(ride_type);
    const int64_t factor = f ? f->m_PieceFactor : 0;
    // The factor has 16 fraction bits, so 65536 means times one; a table price of 1000 with factor
    // 32768 gives 500. The product is formed in 64 bits before the shift, and a ride type without
    // factors costs nothing here.
    return (int64_t(track_piece_price(set, priced)) * factor) >> 16;
}

int support_price(int ride_type) {
    const RideTypePriceFactorsEntry* f = ride_type_price_factors(ride_type);
    return f ? f->m_SupportPrice : 0;
}

int64_t support_cost(int base, const TileElement* surface, int ride_type) {
    const int ground = surface ? tile_element_get_base(surface) : 0;
    // Supports are charged for every two height units above the ground: base 20 over ground 14 is
    // 3 steps, and base 15 is none. A block below the ground is charged a fixed 5 steps whatever
    // its depth.
    const int steps = base < ground ? BELOW_SURFACE_SUPPORT : (base - ground) / 2;
    return int64_t(steps) * support_price(ride_type);
}

// Placement and removal both ask this function, so a piece that raised the block section count
// also lowers it again. Block brakes are counted apart from this by both commands.
bool counts_block_section(int type, bool lift) {
    if (type == TRACK_TYPE_CABLE_LIFT)
        return true;
    return lift && (type == TRACK_TYPE_GENTLE_UP_TO_FLAT || type == TRACK_TYPE_STEEP_UP_TO_FLAT ||
                    type == TRACK_TYPE_DIAG_GENTLE_UP_TO_FLAT || type == TRACK_TYPE_DIAG_STEEP_UP_TO_FLAT);
}

int max_height_above_ground(const Ride& r) {
    const uint8_t* object = ride_object_get(r.m_Object);
    // A nonzero height in the ride's object wins over the ride type's value; zero there means the
    // object sets no limit of its own.
    if (object != nullptr && object[RIDE_OBJECT_MAX_HEIGHT] != 0)
        return object[RIDE_OBJECT_MAX_HEIGHT];
    const RideTypeVehicleDataEntry* v = ride_type_vehicle_data(r.m_Type);
    return v ? v->m_MaxHeight : 0;
}

struct BlockTile {
    int m_X;
    int m_Y;
    int m_Base;  // height units
};

BlockTile block_tile(const TrackBlock& b, int x, int y, int z, int direction) {
    int dx = 0;
    int dy = 0;
    track_piece_rotate(b.m_X, b.m_Y, direction, dx, dy);
    // Gives the base in height units of 8 world units: z = 112 with a block z of 16 is base 16.
    return {x + dx, y + dy, (z + b.m_Z) / 8};
}

// Whether the store can take every block's insertion (each moves its tile's run to the
// end of the store), so that an apply pass never stops half way.
bool store_has_room(const TrackBlock* blocks, int x, int y, int z, int direction) {
    // Three tiles holding 4, 4 and 2 elements need 6 + 6 + 4 = 16 slots. Tiles are counted as they
    // stand before the piece goes in.
    uint32_t needed = 0;
    for (const TrackBlock* b = blocks; b->m_Index != TRACK_BLOCK_END; ++b) {
        const BlockTile t = block_tile(*b, x, y, z, direction);
        needed += uint32_t(map_count_elements_at(t.m_X, t.m_Y)) + 2;  // the run, the new element, one repeat
    }
    const TileGrid& g = g_TileGrid;
    // The quick test looks only at the unused tail of the store and keeps MAP_LOW_FREE_SLOTS in
    // reserve.
    if (g.m_Capacity - g.m_End >= needed + MAP_LOW_FREE_SLOTS)
        return true;
    // When the tail is too short, the elements of the whole map are counted, so slots that no
    // longer belong to a tile count as room too. This walks every tile and is therefore left until
    // the quick test has failed.
    uint32_t live = 0;
    for (int ty = 0; ty < MAP_WORLD_SIZE; ty += MAP_TILE_SIZE)
        for (int tx = 0; tx < MAP_WORLD_SIZE; tx += MAP_TILE_SIZE)
            live += uint32_t(map_count_elements_at(tx, ty));
    if (g.m_Capacity >= live + needed)
        return true;
    engine_log("Track: the element store has no room for the piece at %d,%d", x, y);
    return false;
}

void remove_walls_for_block(const Ride& r, int set, int type, const TrackBlock& b, const BlockTile& t, int z_block,
                            int clearance, int direction) {
    // Ride types with this flag lose the walls on the whole tile within the block's height range.
    // For the others the block's own table decides edge by edge.
    if (ride_type_has_flags(r.m_Type, RIDE_TYPE_FLAG_REMOVES_WALLS)) {
        wall_remove_in_height_range(t.m_X, t.m_Y, z_block, clearance & ~7);
        return;
    }
    const uint8_t walls = track_block_walls(set, type, b.m_Index);
    for (int e = 0; e < 4; ++e)
        if ((walls & (1 << e)) == 0)
            wall_remove_on_edge(t.m_X, t.m_Y, t.m_Base, t.m_Base + clearance / 8, (e + direction) & 3);
}

// The track element of the ride on (x, y) at base with that direction, block index and a
// type that matches (station types match each other when asked).
TileElement* find_block(int x, int y, int base, int direction, int block, int ride, int type, bool station_any) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK || tile_element_get_base(e) != base ||
            track_element_get_direction(e) != direction || track_element_get_sequence(e) != block ||
            track_element_get_ride(e) != ride)
            continue;
        const int t = track_element_get_type(e);
        // The looser station match is needed because station bookkeeping can change a station
        // element's type after it was placed, and an exact match would then miss it.
        if (t == type || (station_any && track_type_is_station(t) && track_type_is_station(type)))
            return e;
    }
    return nullptr;
}

}  // namespace

// ---- Command 3 ----------------------------------------------------------------------------

void game_command_place_track(int32_t x, int32_t y, uint32_t flags, int32_t height_word, int32_t direction,
                              int32_t piece_word, int32_t, int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    // The cost already holds the failure value and is replaced only at the very end, so every
    // early return below reports a refusal.
    g_GameCommandExpenditureCategory = EXPENDITURE_RIDE_CONSTRUCTION;
    // The word packs four values: signed z in the low 16 bits, then the speed byte, the colour
    // scheme in bits 24 and 25, and the seat rotation in the top four. 0x53040070 gives z 112,
    // speed 4, scheme 3 and rotation 5. The unsigned casts keep a negative word from smearing its
    // sign into the upper fields.
    const int z = int16_t(height_word & 0xFFFF);
    const int speed = (uint32_t(height_word) >> 16) & 0xFF;
    const int colour_scheme = (uint32_t(height_word) >> 24) & 3;
    const int seat_rotation = (uint32_t(height_word) >> 28) & 15;
    const int ride = piece_word & 0xFF;
    const int type = (piece_word >> 8) & 0xFF;
    const bool lift = (piece_word & TRACK_PIECE_WORD_LIFT) != 0;
    const bool inverted = (piece_word & TRACK_PIECE_WORD_INVERTED) != 0;
    direction &= 3;
    game_command_set_position(x + 16, y + 16, z + 24);
    // Must happen before the first clearance test, which reads the flags through the callback. It
    // also drops the left-ground answer of the previous placement, even if this one is refused
    // early.
    s_Place = PlaceState{};
    s_Place.m_Flags = flags;

    Ride* r = ride_get_used(ride);
    if (r == nullptr) {
        engine_log("Track: place refused, ride %d is not in use", ride);
        return;
    }
    const int set = track_ride_table_set(ride);
    const TrackBlock* blocks = track_piece_blocks(set, type);
    if (blocks == nullptr) {
        engine_log("Track: place refused, no data for track type %d", type);
        return;
    }
    if (type == TRACK_TYPE_STATION_FRONT && (r->m_Lifecycle & RIDE_LIFECYCLE_TRACK_FIXED)) {
        refuse(TEXT_RIDE_STATIONS_FIXED);
        return;
    }
    if (!map_check_free_element_space())
        return;
    if (paused_for(flags)) {
        refuse(TEXT_GAME_PAUSED);
        return;
    }
    const uint16_t piece_flags = track_piece_flags(set, type);
    // Pieces lie on a grid of 16 world units, and half-step pieces lie 8 above it. A z of 112
    // suits an ordinary piece, while 120 is accepted only for a half-step one.
    if ((z & 15) != ((piece_flags & TRACK_FLAG_HALF_STEP) ? 8 : 0)) {
        refuse(TEXT_OFF_HEIGHT_GRID);
        return;
    }
    if (type == TRACK_TYPE_ONE_PER_RIDE && (r->m_Lifecycle & RIDE_LIFECYCLE_PHOTO_SECTION)) {
        refuse(TEXT_ONE_PHOTO_SECTION);
        return;
    }
    if (type == TRACK_TYPE_CABLE_LIFT && (r->m_Lifecycle & RIDE_LIFECYCLE_CABLE_LIFT_HILL)) {
        refuse(TEXT_ONE_SPECIAL_SECTION);
        return;
    }
    // A lift on steep track is allowed only if the park's first piece mask for this ride type
    // holds the steep lift group.
    if (lift && (piece_flags & TRACK_FLAG_STEEP) && (research_track_pieces(r->m_Type, 0) & STEEP_LIFT_GROUP) == 0) {
        refuse(TEXT_NO_LIFT_ON_STEEP_SLOPE);
        return;
    }
    // The origin holds block 0: off the map the clearance test would refuse it the same way,
    // and block offsets are never added to a coordinate far outside it.
    if (!map_coords_valid(x, y)) {
        refuse(MAP_ERROR_OFF_EDGE_OF_MAP);
        return;
    }
    // Has to come before the block loop, because the loop inserts elements as it goes and relies
    // on room for all of them.
    if (!store_has_room(blocks, x, y, z, direction))
        return;

    const RideTypeVehicleDataEntry* vehicle = ride_type_vehicle_data(r->m_Type);
    const int type_clearance = vehicle ? vehicle->m_Clearance : 0;
    const bool apply = (flags & GAME_COMMAND_FLAG_APPLY) != 0;
    const bool ghost = (flags & GAME_COMMAND_FLAG_GHOST) != 0;
    const bool water_ride = ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_WATER);
    // While a track design is being measured, the water level test and the limit on height above
    // ground are left out below.
    const bool measuring = track_design_measure_active();
    const uint8_t sides0 = track_block_sides(set, type, 0);
    const bool station = (sides0 & TRACK_SIDES_STATION) != 0;
    // The value -1 means that no block has been tested yet; the first block replaces it and the
    // later ones are compared with it.
    int ground = -1;  // the first block's above/below-ground answer
    int64_t block_costs = 0;

    for (const TrackBlock* b = blocks; b->m_Index != TRACK_BLOCK_END; ++b) {
        const int z_block = z + b->m_Z;
        if (z_block < MIN_BLOCK_HEIGHT) {
            refuse(TEXT_TOO_LOW);
            return;
        }
        // A flagged block uses at most 24 of the ride type's clearance. With a type clearance of
        // 40 and a block clearance of 16 the total is 24 + 16 = 40, so a block at z 112 reaches up
        // to 14 + 5 = 19.
        const int c = (b->m_Flags & BLOCK_FLAG_LIMIT_CLEARANCE) && type_clearance > LIMITED_CLEARANCE
                          ? LIMITED_CLEARANCE
                          : type_clearance;
        const int clearance = c + b->m_Clearance;
        const int top = z_block / 8 + clearance / 8;
        if (top >= MAX_TOP) {
            refuse(TEXT_TOO_HIGH);
            return;
        }
        const BlockTile t = block_tile(*b, x, y, z, direction);
        const int quadrants = track_quadrants_rotate(b->m_Quadrants, direction);
        // The callback adds scenery prices and redraws for the tile named here, so these fields
        // must be set before each clearance test. The price starts from zero because it is added
        // to the block costs once per block.
        s_Place.m_X = t.m_X;
        s_Place.m_Y = t.m_Y;
        s_Place.m_SceneryCost = 0;
        if (!map_test_clearance_with_callback(t.m_X, t.m_Y, t.m_Base, top, quadrants, track_clear_scenery_callback))
            return;
        const int ground_here = g_ClearanceResultFlags & CLEARANCE_RESULT_GROUND_MASK;
        // Litter and walls go only for real track. A query, a ghost or a placement with the
        // while-paused flag leaves them standing.
        if (apply && !ghost && (flags & TRACK_PLACE_FLAG_WHILE_PAUSED) == 0) {
            litter_remove_at(t.m_X, t.m_Y, z_block);
            remove_walls_for_block(*r, set, type, *b, t, z_block, c + b->m_Clearance, direction);
        }
        if (!land_has_construction_rights(t.m_X, t.m_Y, z_block))
            return;
        // All blocks must give the same above or below ground answer as the first; a piece that is
        // partly buried is refused.
        if (ground < 0)
            ground = ground_here;
        else if (ground_here != ground) {
            refuse(TEXT_PARTLY_UNDERGROUND);
            return;
        }
        TileElement* surface = map_get_surface_element_at(t.m_X, t.m_Y);
        if (surface == nullptr) {
            refuse(MAP_ERROR_OFF_EDGE_OF_MAP);
            return;
        }
        const int surface_base = tile_element_get_base(surface);
        if (t.m_Base != surface_base)
            s_Place.m_LeftGround = true;
        if ((piece_flags & TRACK_FLAG_NOT_BELOW_GROUND) && (ground_here & CLEARANCE_RESULT_UNDERGROUND)) {
            refuse(TEXT_UNDERGROUND);
            return;
        }
        const int water = surface_element_get_water_level(surface);
        // The water level counts in steps of 16 world units. Level 7 is a surface at 112, so a
        // block at 96 is under water and one at 112 is not.
        const bool under_water = water != 0 && water * 16 > z_block;
        if ((piece_flags & TRACK_FLAG_WATER) && !under_water) {
            refuse(TEXT_NEEDS_WATER);
            return;
        }
        if (!(piece_flags & TRACK_FLAG_WATER) && under_water) {
            refuse(TEXT_NOT_IN_WATER);
            return;
        }
        if (water_ride && !measuring) {
            // Track of a water ride has to lie exactly on the water surface. One level is two
            // height units, so level 7 demands base 14.
            if (water == 0 || t.m_Base != water * 2) {
                refuse(TEXT_NEEDS_WATER_LEVEL);
                return;
            }
            if (surface_base == t.m_Base - 2) {
                const int slope = surface_element_get_slope(surface);
                for (uint8_t s : STEEP_SLOPES) {
                    if (slope == s) {
                        refuse(TEXT_NEEDS_WATER_LEVEL);
                        return;
                    }
                }
            }
        }
        // This call only asks whether the station can take the piece. The call that changes the
        // station comes later, once the element is on the map.
        if (b->m_Index == 0 && station && !station_add_track_piece(t.m_X, t.m_Y, t.m_Base, direction, false, ride))
            return;
        if (apply && !ghost && (sides0 & TRACK_SIDES_REMOVE_WALLS)) {
            for (int s = 0; s < 4; ++s) {
                if ((sides0 & (1 << s)) == 0)
                    continue;
                const int d = (direction + s) & 3;
                // These walls stand on the neighbouring tile, on the edge that faces the piece,
                // hence the step in direction d and the opposite edge (d + 2) & 3.
                wall_remove_on_edge(t.m_X + DIRECTION_STEP[d].m_X, t.m_Y + DIRECTION_STEP[d].m_Y, t.m_Base, top,
                                    (d + 2) & 3);
            }
        }
        // The limit is in steps of two height units. Ground at 14 and a top of 40 make 13 steps,
        // which a limit of 12 refuses. Tops below the surface are not tested, since the difference
        // would be negative.
        if (top >= surface_base && !measuring && max_height_above_ground(*r) < (top - surface_base) / 2) {
            refuse(TEXT_TOO_HIGH_ABOVE_GROUND);
            return;
        }
        block_costs += support_cost(t.m_Base, surface, r->m_Type) + s_Place.m_SceneryCost;

        // A query ends here for each block, with all tests made and the cost counted but no ride
        // data or track element changed.
        if (!apply)
            continue;
        ride_clear_measurement(ride);
        if (b->m_Index == 0) {
            if (type == TRACK_TYPE_ONE_PER_RIDE)
                r->m_Lifecycle |= RIDE_LIFECYCLE_PHOTO_SECTION;
            if (type == TRACK_TYPE_CABLE_LIFT) {
                r->m_Lifecycle |= RIDE_LIFECYCLE_CABLE_LIFT_HILL;
                r->m_CableLiftX = uint16_t(t.m_X);
                r->m_CableLiftY = uint16_t(t.m_Y);
                r->m_CableLiftZ = uint8_t(t.m_Base);
            }
            if (type == TRACK_TYPE_BLOCK_BRAKES) {
                // The first block brakes switch the ride to a block-sectioned mode, with a
                // separate mode number for one launched type. Removal switches it back when the
                // section count returns to zero.
                r->m_NumBlockSections++;
                r->m_WindowRefresh |= RIDE_REFRESH_BLOCK_SECTIONS;
                r->m_Mode = r->m_Type == RIDE_TYPE_LAUNCHED_90 ? MODE_BLOCK_SECTIONED_90 : MODE_BLOCK_SECTIONED;
            }
            if (counts_block_section(type, lift))
                r->m_NumBlockSections++;
        }
        // The reference tile is set by the first block placed for the ride, and moved by station
        // pieces unless the caller asks to keep it. The tile x goes in the low byte and y in the
        // high byte: (320, 64) is 10 + 2 * 256 = 522.
        if (r->m_OverallView == RIDE_TILE_NONE || ((flags & TRACK_PLACE_FLAG_KEEP_REFERENCE_TILE) == 0 && station))
            r->m_OverallView = uint16_t((t.m_X / 32) | (t.m_Y / 32) << 8);
        TileElement* e =
            map_insert_element(t.m_X, t.m_Y, t.m_Base, (quadrants & 15) | (ghost ? TILE_ELEMENT_FLAG_GHOST : 0));
        if (e == nullptr) {
            // Room was checked for every block first; this only logs a damaged store.
            engine_log("Track: no room for block %d at %d,%d", b->m_Index, t.m_X, t.m_Y);
            return;
        }
        tile_element_set_kind(e, TILE_ELEMENT_KIND_TRACK);
        track_element_set_direction(e, direction);
        track_element_set_lift(e, lift);
        tile_element_set_clearance(e, top);
        track_element_set_type(e, type);
        track_element_set_sequence(e, b->m_Index);
        track_element_set_ride(e, ride);
        switch (type) {
        case TRACK_TYPE_ANIMATED_112: map_animation_create(t.m_X, t.m_Y, t.m_Base, 4); break;
        case TRACK_TYPE_ANIMATED_113: map_animation_create(t.m_X, t.m_Y, t.m_Base, 5); break;
        case TRACK_TYPE_ANIMATED_120: map_animation_create(t.m_X, t.m_Y, t.m_Base, 7); break;
        case TRACK_TYPE_ANIMATED_173: map_animation_create(t.m_X, t.m_Y, t.m_Base, 8); break;
        default: break;
        }
        track_element_set_colour_scheme(e, colour_scheme);
        track_element_set_inverted(e, inverted);
        // An element gets either a speed or a seat rotation, never both here. The speed is stored
        // halved, so 30 becomes 15 and an odd speed loses its last unit.
        if (has_speed_setting(r->m_Type, type))
            track_element_set_half_speed(e, speed / 2);
        else
            track_element_set_seat_rotation(e, seat_rotation);
        // The station change follows the insertion and the setting of type, sequence and ride, so
        // the element is complete when the bookkeeping runs.
        if (b->m_Index == 0 && station)
            station_add_track_piece(t.m_X, t.m_Y, t.m_Base, direction, true, ride);
        ride_relink_stations(ride);
        ride_update_max_trains(ride);
        // The insertion moved the tile's run: find the surface again.
        if (TileElement* moved = map_get_surface_element_at(t.m_X, t.m_Y); moved != nullptr && water_ride)
            surface_element_set_water_bound(moved, true);
        // The station bookkeeping may have changed the type; find the element again.
        if (TileElement* placed = find_block(t.m_X, t.m_Y, t.m_Base, direction, b->m_Index, ride, type, true))
            footpath_update_connections(placed, t.m_X, t.m_Y, flags);
        invalidate_tile_range(t.m_X, t.m_Y, t.m_Base * 8, top * 8, VIEW_ZOOM_CLASS_ALL);
    }
    // The sum is halved before it is multiplied, so an odd unit is lost: 301 becomes 150 and then
    // 1500. The sum is built in 64 bits and clamped only at the end.
    const int64_t total = (block_costs + piece_price(set, r->m_Type, type)) / 2 * COST_MULTIPLIER;
    *cost = no_money() ? 0 : clamp_cost(total);
}

int track_clear_scenery_callback(TileElement** scan) {
    if (scan == nullptr || *scan == nullptr)
        return 0;
    TileElement* e = *scan;
    if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_SMALL_SCENERY)
        return 0;
    SmallSceneryInfo info;
    small_scenery_get_info(small_scenery_element_get_slot(e), &info);
    // With tall scenery protected by the park, an item above the height limit is not cleared and
    // returns 0 like any other element that is not small scenery.
    if (tall_protected() && info.m_Height > SMALL_SCENERY_TALL_HEIGHT)
        return 0;
    if (!no_money())
        s_Place.m_SceneryCost += 2 * int64_t(info.m_RemovalPrice);
    // A query or a ghost counts the price but leaves the scenery on the map, so the quoted cost
    // agrees with what the real placement charges.
    if ((s_Place.m_Flags & GAME_COMMAND_FLAG_APPLY) && (s_Place.m_Flags & GAME_COMMAND_FLAG_GHOST) == 0) {
        const int base = tile_element_get_base(e) * 8;
        invalidate_tile_range(s_Place.m_X, s_Place.m_Y, base, base + CLEARED_REDRAW, VIEW_ZOOM_CLASS_ALL);
        // The run moves down over the removed slot: the scan goes on from the one before.
        TileElement* before = e > g_TileGrid.m_Store ? e - 1 : nullptr;
        map_remove_element(e);
        *scan = before;
    }
    return 1;
}

// The answer belongs to the latest place command, queries included, since the flag is set before
// the apply test. After a refusal it covers only the blocks reached by then.
bool track_place_left_ground() { return s_Place.m_LeftGround; }

// ---- Command 4 ----------------------------------------------------------------------------

void game_command_remove_track(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t direction, int32_t type,
                               int32_t block_and_ride, int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_RIDE_CONSTRUCTION;
    game_command_set_position(x + 16, y + 16, z + 24);
    direction &= 3;
    type &= 0xFF;
    // The block index is in the low byte and the ride in bits 16 to 23, so block 2 of ride 5
    // arrives as 327682.
    const int block = block_and_ride & 0xFF;
    const int ride = (block_and_ride >> 16) & 0xFF;
    if (paused_for(flags)) {
        refuse(TEXT_GAME_PAUSED);
        return;
    }
    // The caller's type may be another station type than the one now on the map, so any station
    // type matches. The real type is read from the element afterwards and used from there on.
    TileElement* named = find_block(x, y, z / 8, direction, block, ride, type, true);
    Ride* r = ride_get_used(ride);
    // A piece that is not there costs 0 and is not a failure, so removing it twice does no harm to
    // the caller's total.
    if (named == nullptr || r == nullptr) {
        *cost = 0;
        return;
    }
    if (track_element_is_protected(named)) {
        refuse(TEXT_RIDE_TRACK_FIXED);
        return;
    }
    const int actual = track_element_get_type(named);
    // Lift and ghost are read now because the named element is removed in the loop below, and both
    // are needed after it.
    const bool lift = track_element_has_lift(named);
    const bool ghost = tile_element_is_ghost(named);
    const int set = track_ride_table_set(ride);
    const TrackBlock* own = track_piece_block(set, actual, block);
    const TrackBlock* blocks = track_piece_blocks(set, actual);
    if (own == nullptr || blocks == nullptr) {
        engine_log("Track: remove refused, no data for track type %d", actual);
        *cost = 0;
        return;
    }
    int dx = 0;
    int dy = 0;
    // The caller may name any block. Taking off that block's turned offset and its z gives the
    // origin, from which the other blocks are located.
    track_piece_rotate(own->m_X, own->m_Y, direction, dx, dy);
    const int origin_x = x - dx;
    const int origin_y = y - dy;
    const int origin_z = (z & ~7) - own->m_Z;
    const bool station = (track_block_sides(set, actual, 0) & TRACK_SIDES_STATION) != 0;

    // Every block is found before any goes: a piece with a block missing stays whole.
    for (const TrackBlock* b = blocks; b->m_Index != TRACK_BLOCK_END; ++b) {
        const BlockTile t = block_tile(*b, origin_x, origin_y, origin_z, direction);
        if (find_block(t.m_X, t.m_Y, t.m_Base, direction, b->m_Index, ride, actual, false) == nullptr) {
            *cost = 0;
            return;
        }
    }
    const bool apply = (flags & GAME_COMMAND_FLAG_APPLY) != 0;
    int64_t block_costs = 0;
    for (const TrackBlock* b = blocks; b->m_Index != TRACK_BLOCK_END; ++b) {
        const BlockTile t = block_tile(*b, origin_x, origin_y, origin_z, direction);
        TileElement* e = find_block(t.m_X, t.m_Y, t.m_Base, direction, b->m_Index, ride, actual, false);
        if (e == nullptr) {
            *cost = 0;
            return;
        }
        // The redraw needs the element's clearance, so it comes before the removal.
        invalidate_tile_range(t.m_X, t.m_Y, t.m_Base * 8, tile_element_get_clearance(e) * 8, VIEW_ZOOM_CLASS_ALL);
        if (b->m_Index == 0 && station) {
            // The station is asked first without changing anything, also in a query; a refusal
            // here leaves the cost at the failure value.
            if (!station_remove_track_piece(t.m_X, t.m_Y, t.m_Base, direction, false, ride))
                return;
            if (apply) {
                station_remove_track_piece(t.m_X, t.m_Y, t.m_Base, direction, true, ride);
                // Retyping the station left the element where it was.
                e = find_block(t.m_X, t.m_Y, t.m_Base, direction, b->m_Index, ride, actual, true);
                if (e == nullptr)
                    continue;
            }
        }
        TileElement* surface = map_get_surface_element_at(t.m_X, t.m_Y);
        // The same support formula as in placement, taken against the present ground. Scenery
        // cleared when the piece was built is not part of the refund.
        block_costs += support_cost(t.m_Base, surface, r->m_Type);
        if (!apply)
            continue;
        ride_clear_measurement(ride);
        ride_connection_list_reset();
        // Neighbouring paths are updated while the element is still on the map, because the call
        // takes it as an argument. After map_remove_element the pointer e must not be used again.
        footpath_update_neighbours(e, t.m_X, t.m_Y);
        map_remove_element(e);
        if (ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_WATER))
            if (TileElement* moved = map_get_surface_element_at(t.m_X, t.m_Y))
                surface_element_set_water_bound(moved, false);
        ride_relink_stations(ride);
        if ((flags & GAME_COMMAND_FLAG_GHOST) == 0)
            ride_update_max_trains(ride);
    }
    if (apply) {
        if (actual == TRACK_TYPE_ONE_PER_RIDE)
            r->m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_PHOTO_SECTION);
        if (actual == TRACK_TYPE_CABLE_LIFT)
            r->m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_CABLE_LIFT_HILL);
        // The count is tested against zero before each decrease, so it cannot wrap below zero when
        // it is already empty.
        if (counts_block_section(actual, lift) && r->m_NumBlockSections > 0)
            r->m_NumBlockSections--;
        if (actual == TRACK_TYPE_BLOCK_BRAKES) {
            if (r->m_NumBlockSections > 0)
                r->m_NumBlockSections--;
            // With no section left the ride goes back to its continuous mode, the counterpart of
            // the switch made when block brakes are placed.
            if (r->m_NumBlockSections == 0) {
                r->m_WindowRefresh |= RIDE_REFRESH_BLOCK_SECTIONS;
                r->m_Mode = r->m_Type == RIDE_TYPE_LAUNCHED_90 ? MODE_CONTINUOUS_90 : MODE_CONTINUOUS;
            }
        }
    }
    // A ghost pays nothing back, and neither does a park that plays without money; the removal
    // itself has already been done by then.
    if (ghost || no_money()) {
        *cost = 0;
        return;
    }
    // A refund is a negative cost. A sum of 301 gives -1500 before the ride was first opened and
    // -1050 after it.
    const int multiplier = (r->m_Lifecycle & RIDE_LIFECYCLE_OPENED_ONCE) ? REFUND_MULTIPLIER_OPENED : COST_MULTIPLIER;
    *cost = clamp_cost(-((block_costs + piece_price(set, r->m_Type, actual)) / 2) * multiplier);
}

// ---- Whole track --------------------------------------------------------------------------

int32_t ride_remove_all_track(int ride) {
    uint8_t& pause = g_GameState.m_Park.m_Mode.m_PauseFlags;
    const uint8_t saved_pause = pause;
    // The remove command refuses while the game is paused and is issued below without the
    // while-paused flag, so the pause flags are cleared for the sweep and put back at the end.
    pause = 0;
    int64_t refund = 0;
    for (int x = 0; x < MAP_WORLD_SIZE; x += MAP_TILE_SIZE) {
        for (int y = 0; y < MAP_WORLD_SIZE; y += MAP_TILE_SIZE) {
            // After each removal the tile is scanned again from its first element; the
            // elements passed over (other rides', or ones that would not go) are counted
            // so that a failed removal is never tried again.
            int skip = 0;
            for (;;) {
                int index = 0;
                TileElement* found = nullptr;
                for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
                    // The index advances only when kind and ride have both matched, because of the
                    // order of the tests. If the first of two elements of the ride would not go,
                    // skip is 1 and the next scan picks the second.
                    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride &&
                        index++ == skip) {
                        found = e;
                        break;
                    }
                }
                if (found == nullptr)
                    break;
                const int before = map_count_elements_at(x, y);
                int32_t result = 0;
                if (track_element_get_type(found) == TRACK_TYPE_MAZE) {
                    const int z = tile_element_get_base(found) * 8;
                    static constexpr int QUARTER_X[4] = {0, 0, 16, 16};
                    static constexpr int QUARTER_Y[4] = {0, 16, 16, 0};
                    // A maze tile is taken apart by quarter, with offsets (0, 0), (0, 16), (16,
                    // 16) and (16, 0). A quarter that fails adds nothing to the result, and the
                    // others are still tried.
                    for (int q = 0; q < 4; ++q) {
                        const int32_t r = game_command_issue(GAME_COMMAND_MAZE_PLACE_TILE, x + QUARTER_X[q],
                                                             y + QUARTER_Y[q], GAME_COMMAND_FLAG_APPLY, z, ride, q, 2);
                        if (r != GAME_COMMAND_FAILURE)
                            result += r;
                    }
                } else {
                    // One command removes the whole piece, so its blocks on other tiles are gone
                    // before the sweep gets there. The last argument packs block and ride in the
                    // layout the remove command unpacks.
                    result = game_command_issue(GAME_COMMAND_REMOVE_TRACK, x, y, GAME_COMMAND_FLAG_APPLY,
                                                tile_element_get_base(found) * 8, track_element_get_direction(found),
                                                track_element_get_type(found),
                                                track_element_get_sequence(found) | ride << 16);
                }
                if (result != GAME_COMMAND_FAILURE)
                    refund += result;
                // Success is judged by the number of elements on the tile and not by the returned
                // cost, since a piece that was not removed can also report 0. This keeps the inner
                // loop finite: each round either shrinks the tile or raises skip.
                if (map_count_elements_at(x, y) >= before)
                    ++skip;  // it would not go: pass over it
            }
        }
    }
    pause = saved_pause;
    return clamp_cost(refund);
}
