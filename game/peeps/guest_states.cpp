/*
 * Runs one tick of a person's behaviour for the states handled here: falling, landing, walking,
 * queuing, sitting, being held, passing the gate, buying, watching and using a bin. A walker who
 * reaches a destination may be given a bench, bin or watching spot; the try_ functions then pack
 * the chosen place into m_StateVar, set the new state and aim the destination at it. In those
 * three states m_SubState 0 is the approach and 1 the activity itself. Ending an activity sets
 * WALKING directly or goes through LANDED or FALLING, which work out the footing again. Walking
 * steps can change or remove the person, so list and state are tested again after them.
 */
#include "game/peeps/guest_states.h"

#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/game_random.h"
#include "game/core/game_text.h"
#include "game/core/news.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/footpath.h"
#include "game/map/litter.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/map/misc_sprites.h"
#include "game/map/tile_element.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_buy.h"
#include "game/peeps/peep_counters.h"
#include "game/peeps/peep_lost.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_ride_visit.h"
#include "game/peeps/peep_thought.h"
#include "game/peeps/peep_tick_bits.h"
#include "game/peeps/peep_walk.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "text_ids.h"

// Offsets inside a 32-unit tile, indexed by seat and then by side, so seat 0 on side 1 is (12,
// 25). try_bench walks to the point and peep_update_sitting places the person exactly on it, so
// both must use the same index order.
const PeepTilePoint g_PeepBenchSeats[2][4] = {
    {{7, 12}, {12, 25}, {25, 20}, {20, 7}},
    {{7, 20}, {20, 25}, {25, 12}, {12, 7}},
};
// Indexed by tile side; one standing point per side, in the same 32-unit tile offsets.
const PeepTilePoint g_PeepBinPositions[4] = {{11, 16}, {16, 21}, {21, 16}, {16, 11}};
// Indexed by side and then by spot, the reverse order of the bench table. Spots 1 and 2 are the
// inner pair, which try_watching gives up when the path has a bench.
const PeepTilePoint g_PeepWatchSpots[4][4] = {
    {{7, 5}, {7, 9}, {7, 23}, {7, 27}},
    {{5, 25}, {9, 25}, {23, 25}, {27, 25}},
    {{25, 5}, {25, 9}, {25, 23}, {25, 27}},
    {{5, 7}, {9, 7}, {23, 7}, {27, 7}},
};

namespace {

constexpr uint8_t ACTION_DROWNING = 11;
constexpr uint8_t ACTION_CASH_MACHINE = 30;
constexpr uint8_t THOUGHT_DROWNING = 15;
constexpr uint8_t THOUGHT_QUEUE_TOO_LONG = 18;
constexpr uint8_t THOUGHT_NICE_SCENERY = 34;
constexpr uint8_t THOUGHT_HELD = 168;
constexpr uint8_t THOUGHT_WATCHING_TEST = 170;
constexpr int NEWS_TYPE_MAP_POSITION = 5;
constexpr int DROWNING_PENALTY = 25;
constexpr int PENALTY_LIMIT = 1000;
constexpr uint8_t SPRITE_SET_BALLOON = 19;
constexpr uint8_t SPRITE_SET_UMBRELLA = 21;
constexpr uint8_t SPRITE_SET_NO_SITTING_ACTIONS = 30;
constexpr uint8_t RIDE_TYPE_CASH_MACHINE = 45;
constexpr uint8_t STAFF_TYPE_SECURITY = 2;
constexpr int SECURITY_RANGE = 223;
constexpr int POPULARITY_DECISIONS = 25;
constexpr uint16_t ADDITION_BIN = 0x0001;
constexpr uint16_t ADDITION_BENCH = 0x0002;
constexpr uint16_t ADDITION_BREAKABLE = 0x0004;

// Pairs an item number with the litter it leaves. Numbers from 32 up are bits of m_ItemsHigh, so
// item 49 is bit 17 there.
struct ContainerLitter {
    uint8_t m_Item;
    uint8_t m_Litter;
};
constexpr ContainerLitter CONTAINER_LITTER[] = {
    {10, 2}, {11, 3}, {12, 4}, {23, 5}, {26, 6}, {27, 7}, {49, 8}, {50, 9}, {51, 10}, {53, 11},
};

ParkState& park() { return g_GameState.m_Park; }
uint32_t ticks() { return park().m_ScenarioTicks; }
uint16_t rand16() { return uint16_t(game_random() & 0xFFFF); }
void redraw(Peep& p) { invalidate_entity(peep_sprite(p)); }

bool carries_food_or_drink(const Peep& p) {
    return (p.m_ItemsLow & PEEP_ITEMS_FOOD_OR_DRINK_LOW) || (p.m_ItemsHigh & PEEP_ITEMS_FOOD_OR_DRINK_HIGH);
}
bool carries_container(const Peep& p) {
    return (p.m_ItemsLow & PEEP_ITEMS_CONTAINER_LOW) || (p.m_ItemsHigh & PEEP_ITEMS_CONTAINER_HIGH);
}
// The lowest container carried, -1 none.
int lowest_container(const Peep& p) {
    // The result is an item number across both words: bit 5 of the low word gives 5, bit 21 of the
    // high word gives 53. Callers pass it on to peep_set_item and the litter table.
    const uint32_t low = p.m_ItemsLow & PEEP_ITEMS_CONTAINER_LOW;
    const uint32_t high = p.m_ItemsHigh & PEEP_ITEMS_CONTAINER_HIGH;
    for (int i = 0; i < 32; ++i)
        if (low & (1u << i))
            return i;
    for (int i = 0; i < 32; ++i)
        if (high & (1u << i))
            return 32 + i;
    return -1;
}

bool leaving(const Peep& p) { return (p.m_PeepFlags & PEEP_FLAG_LEAVING_PARK) != 0; }
// Reads the flags stored for the tile the person was last placed on, not the map itself, so it is
// cheap but depends on m_NextFlags being kept up to date, as on landing.
bool on_path(const Peep& p) { return (p.m_NextFlags & PEEP_NEXT_NOT_PATH) == 0; }
bool on_flat_path(const Peep& p) { return (p.m_NextFlags & (PEEP_NEXT_NOT_PATH | PEEP_NEXT_SLOPED)) == 0; }

// Invalidates before and after the move, so that both the old and the new place are repainted;
// without the first call the old image could stay on screen.
void move_to(Peep& p, int x, int y, int z) {
    redraw(p);
    sprite_move(peep_sprite(p), x, y, z);
    redraw(p);
}

// One step towards the destination; true when already there.
bool step(Peep& p) {
    int x, y, distance;
    if (peep_step_towards_destination(p, &x, &y, &distance))
        return true;
    // Height is kept as it is, so this suits only level moves such as the walk through the park
    // gate.
    move_to(p, x, y, p.m_Z);
    return false;
}

// Advances a running action; true while it still runs.
bool step_action(Peep& p) {
    // The position worked out here is dropped on purpose: the call is made for its effect on the
    // action, and m_Action tells afterwards whether it has ended. Values below
    // PEEP_ACTION_NONE_IDLE are running actions.
    int x, y, distance;
    peep_step_towards_destination(p, &x, &y, &distance);
    return p.m_Action < PEEP_ACTION_NONE_IDLE;
}

bool walk(Peep& p) {
    // The outcome is read from peep_walk_result() rather than from a return value, so it must be
    // read before another person takes a step.
    peep_walk_step(p);
    return (peep_walk_result() & PEEP_WALK_ARRIVED) != 0;
}
bool walked_off_map() { return (peep_walk_result() & PEEP_WALK_OFF_MAP) != 0; }

void begin_action(Peep& p, uint8_t action) {
    redraw(p);
    peep_begin_action(p, action);
}

void set_tile_centre_destination(Peep& p) {
    // Clearing the low five bits gives the tile's corner and 16 its middle: x = 100 becomes 96 +
    // 16 = 112.
    p.m_DestX = int16_t((p.m_X & ~31) + 16);
    p.m_DestY = int16_t((p.m_Y & ~31) + 16);
    p.m_DestTolerance = 5;
}

// The footpath the person stands on (next position), null when none.
TileElement* path_under(const Peep& p) {
    // The height has to match as well, because several paths can lie above one another on one
    // tile. Only m_NextZ tells which of them carries the person.
    for (TileElement* e = map_get_first_element_at(p.m_NextX, p.m_NextY); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_get_base(e) == p.m_NextZ)
            return e;
    return nullptr;
}

// The path's usable addition with every bit of `flag`, or false.
bool path_has_addition(const TileElement* path, uint16_t flag, bool allow_broken = false) {
    // Addition 0 means none. A ghost, a placement preview, never counts, and a broken addition
    // counts only when the caller allows it.
    const int addition = path_element_get_addition(path);
    if (addition == 0 || path_element_is_addition_ghost(path))
        return false;
    if (!allow_broken && path_element_is_addition_broken(path))
        return false;
    return (peep_path_addition_flags(addition) & flag) == flag;
}

// From a random side on, the first side in `free_sides`; -1 none.
int pick_side(int free_sides) {
    // This test also guarantees that the loop below ends. With free sides 0b0101 and a random
    // start of 1, side 1 is refused and side 2 is returned.
    if ((free_sides & 15) == 0)
        return -1;
    int side = int(game_random() & 3);
    while ((free_sides & (1 << side)) == 0)
        side = (side + 1) & 3;
    return side;
}

// Calls fn for the other people on the tile, leaving out the person itself and sprites that are
// not people. Height is not compared, so callers check m_Z themselves.
template <typename Fn>
void for_each_person_on_tile(const Peep& self, Fn&& fn) {
    uint16_t at = sprite_first_on_tile(self.m_NextX, self.m_NextY);
    // The step limit ends the walk even if the links should ever form a loop.
    for (int steps = 0; at != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        SpriteRecord* sprite = sprite_get(at);
        // The next index is taken before fn runs, so the walk does not depend on what fn does to
        // this sprite's link.
        at = sprite->m_NextInTile;
        if (sprite->m_Kind != SPRITE_KIND_PERSON || sprite->m_List != SPRITE_LIST_PEOPLE || peep_of(sprite) == &self)
            continue;
        fn(*peep_of(sprite));
    }
}

void drop_litter(Peep& p, int type) {
    // One random word serves three choices: bits 0-2 and 3-5 shift x and y by -3 to 4, bits 6-7
    // pick one of four directions. A word ending in 0xAD gives +2, +2 and direction 16.
    const uint32_t r = game_random();
    const int x = p.m_X + int(r & 7) - 3;
    const int y = p.m_Y + int((r >> 3) & 7) - 3;
    litter_create(x, y, p.m_Z, int((r >> 6) & 3) * 8, type);
}

// Taking an item away also has to refresh the inventory window and the sprite set, since the look
// can depend on what is carried.
void lose_item(Peep& p, int item) {
    peep_set_item(p, item, false);
    p.m_WindowFlags |= PEEP_WINDOW_INVENTORY;
    peep_update_sprite_set(p);
}

// ---- Walking ----

void walking_effects(Peep& p) {
    constexpr struct {
        uint32_t m_Flag;
        uint8_t m_Action;
    } EFFECTS[] = {{PEEP_FLAG_WAVING, 24}, {PEEP_FLAG_PHOTO, 25}, {PEEP_FLAG_PAINTING, 28}};
    // Most walkers have none of the three.
    if ((p.m_PeepFlags & (PEEP_FLAG_WAVING | PEEP_FLAG_PHOTO | PEEP_FLAG_PAINTING)) == 0)
        return;
    // The idle test is repeated for each effect because an earlier one may just have begun an
    // action. The chance is 937 in 65536 a tick, about 1 in 70.
    for (const auto& e : EFFECTS)
        if ((p.m_PeepFlags & e.m_Flag) && p.m_Action >= PEEP_ACTION_NONE_IDLE && rand16() <= 936)
            begin_action(p, e.m_Action);
}

void walking_litter(Peep& p) {
    if (!on_path(p))
        return;
    // People with this flag litter from nothing: about 1 tick in 16 drops type 2 to 5, and the
    // return keeps their real containers out of it. Chance and type use separate halves of the
    // random word.
    if (p.m_PeepFlags & PEEP_FLAG_LITTER) {
        const uint32_t r = game_random();
        if ((r & 0xFFFF) <= 4096)
            drop_litter(p, 2 + int((r >> 16) & 3));
        return;
    }
    // The tick test first: it turns away 511 walkers in 512 on one word.
    if ((ticks() & 511) != (p.m_Index & 511u) || !carries_container(p) || rand16() > 4096)
        return;
    // carries_container has just held, so the item is never -1 here. It is read before lose_item
    // clears its bit, because the litter type is derived from it.
    const int item = lowest_container(p);
    lose_item(p, item);
    drop_litter(p, peep_container_litter_type(item));
}

bool wants_bench(const Peep& p) {
    if (leaving(p))
        return false;
    // Food or drink alone is not enough: hunger or happiness must also be below 128. A person with
    // food who fails that can still sit down for nausea or low energy.
    if (carries_food_or_drink(p) && (p.m_Hunger < 128 || p.m_Happiness < 128))
        return true;
    return p.m_Nausea > 170 || p.m_Energy <= 50;
}

// Returns true once the person has been switched to SITTING. The tests come before any write to
// the person, so a false result leaves it unchanged for try_bin and the steps after it.
bool try_bench(Peep& p) {
    if (!wants_bench(p) || !on_flat_path(p))
        return false;
    TileElement* path = path_under(p);
    if (path == nullptr || !path_has_addition(path, ADDITION_BENCH))
        return false;
    // Sides where the path connects are walkways, so only unconnected sides can hold a bench. A
    // path joined on all four sides yields -1.
    const int side = pick_side(15 & ~path_element_get_edges(path));
    if (side < 0)
        return false;
    // Bit mask of free seats on the chosen side, bit 0 for seat 0 and bit 1 for seat 1. People
    // still walking to a seat count as taking it, since their state is already SITTING.
    int seats = 3;
    for_each_person_on_tile(p, [&](const Peep& other) {
        if (other.m_State == PEEP_STATE_SITTING && other.m_Z == p.m_Z && (other.m_StateVar & 3) == side)
            seats &= ~(1 << ((other.m_StateVar >> 2) & 1));
    });
    if (seats == 0)
        return false;
    int seat = seats == 3 ? int((game_random() >> 27) & 1) : (seats == 1 ? 0 : 1);
    // Bits 0-1 hold the side and bit 2 the seat, so side 2 with seat 1 is stored as 6. The scan
    // above and peep_update_sitting unpack it the same way.
    p.m_StateVar = uint8_t(side | seat << 2);
    peep_set_state(p, PEEP_STATE_SITTING);
    p.m_SubState = 0;
    const PeepTilePoint& at = g_PeepBenchSeats[seat][side];
    p.m_DestX = int16_t((p.m_NextX & ~31) + at.m_X);
    p.m_DestY = int16_t((p.m_NextY & ~31) + at.m_Y);
    p.m_DestTolerance = 3;
    return true;
}

bool try_bin(Peep& p) {
    if (!carries_container(p) || !on_path(p))
        return false;
    TileElement* path = path_under(p);
    if (path == nullptr || !path_has_addition(path, ADDITION_BIN))
        return false;
    const int free_sides = 15 & ~path_element_get_edges(path);
    // Two bits per side give the room left in that side's bin, and 0 means full. A status of
    // 0b00110000 has room only at side 2.
    const int status = path_element_get_addition_status(path);
    int side = int(game_random() & 3);
    int chosen = -1;
    // pick_side is not enough here, as a side must be both unconnected and have room. Four tries
    // from a random start cover each side once.
    for (int i = 0; i < 4 && chosen < 0; ++i, side = (side + 1) & 3)
        if ((free_sides & (1 << side)) && ((status >> (2 * side)) & 3) != 0)
            chosen = side;
    if (chosen < 0)
        return false;
    p.m_StateVar = uint8_t(chosen);
    peep_set_state(p, PEEP_STATE_USING_BIN);
    p.m_SubState = 0;
    const PeepTilePoint& at = g_PeepBinPositions[chosen];
    p.m_DestX = int16_t((p.m_NextX & ~31) + at.m_X);
    p.m_DestY = int16_t((p.m_NextY & ~31) + at.m_Y);
    p.m_DestTolerance = 3;
    return true;
}

bool guard_nearby(const Peep& p) {
    bool near = false;
    peep_for_each([&](SpriteRecord& sprite) {
        const Peep& other = *peep_of(&sprite);
        if (other.m_PeepType == PEEP_TYPE_STAFF && other.m_RidesRidden == STAFF_TYPE_SECURITY &&
            other.m_X != SPRITE_LOCATION_NULL && std::abs(other.m_Y - p.m_Y) <= SECURITY_RANGE)
            near = true;
    });
    return near;
}

void try_vandalism(Peep& p) {
    if (!on_path(p))
        return;
    // An angry person skips the mood, surroundings and chance tests. Others must be walking,
    // unhappy (47 or less), not tired (85 or more) and have seen much litter or vomit, and even
    // then act about 1 time in 20.
    if ((p.m_PeepFlags & PEEP_FLAG_ANGRY) == 0) {
        if (p.m_State != PEEP_STATE_WALKING || p.m_Happiness > 47 || p.m_Energy < 85)
            return;
        if (p.m_LitterSeen < 192 && p.m_VomitSeen < 192)
            return;
        if (rand16() > 3276)
            return;
    }
    TileElement* path = path_under(p);
    // A broken addition does not qualify, so nothing is broken twice. A path connected on all four
    // sides has no edge left for an addition to stand on.
    if (path == nullptr || !path_has_addition(path, ADDITION_BREAKABLE) || path_element_get_edges(path) == 15)
        return;
    if (guard_nearby(p))
        return;
    path_element_set_addition_broken(path, true);
    const int base = tile_element_get_base(path) * 8;
    // Repaints from the path's base to 32 units above it, where the changed addition is drawn.
    invalidate_tile_range(p.m_NextX & ~31, p.m_NextY & ~31, base, base + 32, 0);
    p.m_AngryTimer = 16;
}

void try_watching(Peep& p) {
    if (p.m_State != PEEP_STATE_WALKING || leaving(p) || p.m_Nausea > 140 || p.m_Happiness < 120 || p.m_Toilet > 140)
        return;
    // One word serves both odds. With food or drink, bits 2-15 must be at most 3276 of 16383,
    // about 20 percent; without, the chance is about 4 percent.
    const uint32_t r = game_random();
    if (carries_food_or_drink(p) ? ((r >> 2) & 0x3FFF) > 3276 : (r & 0xFFFE) > 2849)
        return;
    if (!on_flat_path(p))
        return;
    TileElement* path = path_under(p);
    if (path == nullptr)
        return;
    // A bench takes up the middle of the side, so only spots 0 and 3 remain. A broken bench still
    // stands in the way, hence allow_broken.
    int spots = path_has_addition(path, ADDITION_BENCH, true) ? 0b1001 : 0b1111;
    const int side = pick_side(15 & ~path_element_get_edges(path));
    if (side < 0)
        return;
    uint8_t ride = RIDE_INDEX_NONE, kind = 0;
    if (!peep_find_something_to_watch(p, side, &ride, &kind))
        return;
    // Clears the spots held on this side at this height, including those of people still on their
    // way to them.
    for_each_person_on_tile(p, [&](const Peep& other) {
        if (other.m_State == PEEP_STATE_WATCHING && other.m_Z == p.m_Z && (other.m_StateVar & 3) == side)
            spots &= ~(1 << ((other.m_StateVar >> 2) & 3));
    });
    if (spots == 0)
        return;
    int spot = int(game_random() & 3);
    // Ends because spots is known not to be 0 here.
    while ((spots & (1 << spot)) == 0)
        spot = (spot + 1) & 3;
    // Bits 0-1 hold the side and bits 2-3 the spot: side 1 with spot 3 is stored as 13.
    p.m_StateVar = uint8_t(side | spot << 2);
    p.m_CurrentRide = ride;
    // While watching, this field holds the kind of thing watched. Bit 0 is tested later for an
    // extra action, and bit 7 becomes the half-speed toggle of the timer.
    p.m_CurrentSeat = kind;
    peep_set_state(p, PEEP_STATE_WATCHING);
    p.m_SubState = 0;
    const PeepTilePoint& at = g_PeepWatchSpots[side][spot];
    p.m_DestX = int16_t((p.m_NextX & ~31) + at.m_X);
    p.m_DestY = int16_t((p.m_NextY & ~31) + at.m_Y);
    p.m_DestTolerance = 3;
    if (kind & PEEP_WATCH_UNRATED)
        peep_insert_thought(p, THOUGHT_WATCHING_TEST, 255);
    if (ride == RIDE_INDEX_NONE)
        peep_insert_thought(p, THOUGHT_NICE_SCENERY, 255);
}

// ---- Queues and stalls ----

void leave_queue(Peep& p) {
    // The person is unlinked from the queue before the state changes. LANDED then turns into
    // WALKING on a later update, once the path has been checked.
    peep_remove_from_queue(p);
    peep_set_state(p, PEEP_STATE_LANDED);
}

void turn_about(Peep& p) {
    // Directions run from 0 to 31, so flipping bit 4 is a half turn: 8 becomes 24.
    p.m_SpriteDirection ^= 16;
    redraw(p);
}

bool sprite_set_fidgets_in_queue(uint8_t set) {
    return (set >= 15 && set <= 18) || set == 20 || set == 22 || set == 24 || (set >= 31 && set <= 37) || set == 39 ||
           (set >= 41 && set <= 47);
}

// Popularity is the number of sales among the last full batch of 25 visits. If 10 of 25 visitors
// bought something, m_Popularity becomes 10 and both counters start again from 0; until then the
// old figure stands.
void count_visit(Ride& ride, bool sale) {
    if (sale)
        ++ride.m_PopularityNext;
    if (++ride.m_PopularityTimeout >= POPULARITY_DECISIONS) {
        ride.m_Popularity = ride.m_PopularityNext;
        ride.m_PopularityNext = 0;
        ride.m_PopularityTimeout = 0;
        ride.m_WindowRefresh |= RIDE_REFRESH_FAVOURITE;
    }
}

void refuse_stall(Peep& p, Ride& ride, int index) {
    peep_counters_settle(p);
    // Remembering the stall makes peep_update_buying treat a return as a visit without a sale, and
    // tells its finishing branch that no cash was drawn.
    p.m_PreviousRide = uint8_t(index);
    p.m_PreviousRideTimer = 0;
    peep_tick_bits_note(p);
    count_visit(ride, false);
}

// Turns the customer round and sends them back to the middle of the tile. m_SpriteDirection counts
// 8 per quarter turn and m_Direction counts 1, so flipping 16 and flipping 2 are the same half
// turn.
void finish_buying(Peep& p) {
    p.m_SpriteDirection ^= 16;
    p.m_DestX = int16_t((p.m_NextX & ~31) + 16);
    p.m_DestY = int16_t((p.m_NextY & ~31) + 16);
    p.m_Direction ^= 2;
    peep_set_state(p, PEEP_STATE_WALKING);
}

void stand_up(Peep& p) {
    peep_set_state(p, PEEP_STATE_WALKING);
    set_tile_centre_destination(p);
    peep_update_action_sprite(p);
}

// While a person sits, these two byte fields together hold a 16-bit timer, low byte in
// m_CurrentCar: 1314 is stored as 34 and 5. They are not a ride position in this state.
uint16_t sitting_timer(const Peep& p) { return uint16_t(p.m_CurrentCar | p.m_CurrentSeat << 8); }
void set_sitting_timer(Peep& p, uint16_t t) {
    p.m_CurrentCar = uint8_t(t & 0xFF);
    p.m_CurrentSeat = uint8_t(t >> 8);
}

}  // namespace

// Returns 0 for an item that is not in the table.
int peep_container_litter_type(int item) {
    for (const ContainerLitter& c : CONTAINER_LITTER)
        if (c.m_Item == item)
            return c.m_Litter;
    return 0;
}

// ---- Falling and landing ----

void peep_update_falling(Peep& p) {
    // Drowning has no state of its own: it is an action played within FALLING, and the person
    // stays until the action ends.
    if (p.m_Action == ACTION_DROWNING) {
        if (step_action(p))
            return;
        if ((park().m_Head.m_Flags & PARK_FLAG_NO_CRASH_NEWS) == 0) {
            game_text_args_clear(g_CommonFormatArgs);
            game_text_args_set_u16(g_CommonFormatArgs, 0, p.m_NameId);
            game_text_args_set_u32(g_CommonFormatArgs, 2, p.m_GuestId);
            // The news position packs x into the low 16 bits and y into the high 16.
            news_add_item(NEWS_TYPE_MAP_POSITION, TEXT_NEWS_GUEST_DROWNED,
                          uint32_t(uint16_t(p.m_X)) | uint32_t(uint16_t(p.m_Y)) << 16);
        }
        // Summed as an int and capped before it is narrowed: 990 + 25 = 1015 is stored as 1000.
        const int penalty = park().m_RatingPenalty + DROWNING_PENALTY;
        park().m_RatingPenalty = uint16_t(penalty > PENALTY_LIMIT ? PENALTY_LIMIT : penalty);
        // Done last, because the news text and position above are still read from this person.
        peep_remove_from_park(p);
        return;
    }
    // A matching surface is only remembered, while a matching path ends the search, so a path wins
    // over the ground when both are in reach.
    TileElement* landing = nullptr;
    int landing_z = 0;
    // Off the map there is nothing to land on.
    TileElement* first = map_coords_valid(p.m_X, p.m_Y) ? map_get_first_element_at(p.m_X, p.m_Y) : nullptr;
    for (TileElement* e = first; e; e = map_next_element(e)) {
        const int kind = tile_element_get_kind(e);
        if (kind == TILE_ELEMENT_KIND_SURFACE) {
            const int water = surface_element_get_water_level(e) * 16;
            // Water catches a person 4 to 27 units below its surface. With the surface at 96 that
            // is a height of 69 to 92.
            if (water != 0 && water - p.m_Z - 4 >= 0 && water - p.m_Z - 4 < 24) {
                move_to(p, p.m_X, p.m_Y, water);
                if (peep_has_item(p, SHOP_ITEM_BALLOON)) {
                    peep_set_item(p, SHOP_ITEM_BALLOON, false);
                    // The item is already gone, but m_SpriteSet still shows the old look until
                    // peep_update_sprite_set below. That is how a balloon actually in hand is told
                    // from one merely owned, and only the former floats away.
                    if (p.m_SpriteSet == SPRITE_SET_BALLOON && p.m_X != SPRITE_LOCATION_NULL)
                        misc_create_balloon(p.m_X, p.m_Y, p.m_Z + 9, false, p.m_BalloonColour);
                    p.m_WindowFlags |= PEEP_WINDOW_INVENTORY;
                    peep_update_sprite_set(p);
                }
                peep_insert_thought(p, THOUGHT_DROWNING, 255);
                peep_begin_action(p, ACTION_DROWNING);
                peep_state_changed(p);
                return;
            }
            land_get_height_and_slope(p.m_X, p.m_Y);
            // The call above leaves its result in this global, so it is read at once.
            const int h = g_LandHeightAtPoint;
            // The band covers five heights and a fall moves 2 a tick, so a falling person cannot
            // skip past it.
            if (p.m_Z >= h - 4 && p.m_Z <= h) {
                landing = e;
                landing_z = h;
            }
        } else if (kind == TILE_ELEMENT_KIND_PATH) {
            int height = tile_element_get_base(e) * 8;
            if (path_element_is_sloped(e)) {
                int rise = 0;
                // Finds how far up the slope the person is, 0 to 31 along the axis of the slope.
                // Halved, this gives 0 to 15 units above the base: direction 2 with x & 31 = 20
                // adds 10.
                switch (path_element_get_slope_direction(e)) {
                case 0: rise = 31 - (p.m_X & 31); break;
                case 1: rise = p.m_Y & 31; break;
                case 2: rise = p.m_X & 31; break;
                default: rise = 31 - (p.m_Y & 31); break;
                }
                height += (rise >> 1) & 15;
            }
            if (height >= p.m_Z - 1 && height <= p.m_Z + 4) {
                landing = e;
                landing_z = height;
                break;
            }
        }
    }
    if (landing == nullptr) {
        // Below height 2 there is no room for another step down, so a person who found no footing
        // is removed.
        if (p.m_Z >= 2)
            move_to(p, p.m_X, p.m_Y, p.m_Z - 2);
        else
            peep_remove_from_park(p);
        return;
    }
    move_to(p, p.m_X, p.m_Y, landing_z);
    p.m_NextX = uint16_t(p.m_X & ~31);
    p.m_NextY = uint16_t(p.m_Y & ~31);
    // Stores the base of the element rather than the exact height, because path_under looks for
    // the path by this value.
    p.m_NextZ = uint8_t(tile_element_get_base(landing));
    if (tile_element_get_kind(landing) == TILE_ELEMENT_KIND_PATH)
        p.m_NextFlags = uint8_t(
            ((path_element_is_sloped(landing) ? PEEP_NEXT_SLOPED : 0) | path_element_get_slope_direction(landing)) & 7);
    else
        p.m_NextFlags = PEEP_NEXT_SURFACE;
    peep_set_state(p, PEEP_STATE_LANDED);
}

// Chooses the next state after a landing or an ended activity: guests walk, staff patrol. Making
// the current position the destination discards any old target, such as a bin or a place in a
// queue.
void peep_update_landed(Peep& p) {
    if (!peep_check_still_on_path(p))
        return;
    peep_set_state(p, p.m_PeepType == PEEP_TYPE_GUEST ? PEEP_STATE_WALKING : PEEP_STATE_PATROLLING);
    p.m_DestX = p.m_X;
    p.m_DestY = p.m_Y;
    p.m_DestTolerance = 10;
    p.m_Reserved118[0] = 0;
    // Converts 32 sprite directions to four walking ones: 24 becomes 3.
    p.m_Direction = uint8_t(p.m_SpriteDirection / 8);
}

void peep_update_on_ride(Peep&) {}

// ---- Walking ----

namespace {

// A walker's step that reached its destination: out of line, so that the plain step, most
// of them, saves few registers.
[[gnu::noinline]] void walking_arrived(Peep& p) {
    // The step just taken may have changed the person's state or taken it off the list, in which
    // case nothing below applies.
    if (p.m_List != SPRITE_LIST_PEOPLE || p.m_State != PEEP_STATE_WALKING)
        return;
    if ((p.m_NextFlags & PEEP_NEXT_NOT_PATH) == PEEP_NEXT_SURFACE) {
        const TileElement* surface = map_get_surface_element_at(p.m_NextX, p.m_NextY);
        const int water = surface ? surface_element_get_water_level(surface) * 16 : 0;
        if (water != 0) {
            // The ground here is under water. The person is lifted to the surface and set falling;
            // over deep enough ground they sink 2 a tick until 4 below it, where
            // peep_update_falling starts the drowning.
            move_to(p, p.m_X, p.m_Y, water);
            peep_set_state(p, PEEP_STATE_FALLING);
            return;
        }
    }
    peep_check_lost(p);
    peep_check_target_timeout(p);
    peep_check_leaving_timeout(p);
    // A person who has taken a seat or gone to a bin must stop here: try_vandalism does not check
    // the state of angry people and could still act.
    if (try_bench(p) || try_bin(p))
        return;
    try_vandalism(p);
    try_watching(p);
}

}  // namespace

// Footing comes first, since the effects and the litter rely on the stored tile. The decisions in
// walking_arrived run only on the tick a destination is reached.
void peep_update_walking(Peep& p) {
    if (!peep_check_still_on_path(p))
        return;
    walking_effects(p);
    walking_litter(p);
    if (walk(p))
        walking_arrived(p);
}

// ---- Queuing ----

void peep_update_queuing(Peep& p) {
    if (!peep_check_still_on_path(p)) {
        peep_remove_from_queue(p);
        return;
    }
    const Ride* ride = ride_get_used(p.m_CurrentRide);
    // The ride is looked up again each tick, so a queue breaks up by itself when its ride is
    // removed, closed or changing vehicles.
    if (ride == nullptr || ride->m_Status != RIDE_STATUS_OPEN || ride->m_VehicleChangeTimer != 0) {
        leave_queue(p);
        return;
    }
    if (p.m_SubState != PEEP_RIDE_SUB_STATE_QUEUE_END) {
        // With nobody ahead the person becomes the front of the queue. Otherwise they have stopped
        // behind someone who is not moving up as expected, and they turn round and leave.
        if (p.m_NextInQueue == SPRITE_INDEX_NONE) {
            p.m_DestTolerance = 0;
            peep_set_state(p, PEEP_STATE_QUEUING_FRONT);
            p.m_SubState = 0;
        } else {
            turn_about(p);
            leave_queue(p);
        }
        return;
    }
    peep_walk_step(p);
    if (p.m_List != SPRITE_LIST_PEOPLE || p.m_State != PEEP_STATE_QUEUING)
        return;
    if (p.m_Action < PEEP_ACTION_NONE_IDLE)
        return;
    if (p.m_SpriteSet != 0) {
        // For people with a special look the fidget is tied to the clock, once per 64 counts of
        // m_TimeInQueue. Those with sprite set 0 fidget at random instead, and only after 2000
        // counts.
        if (p.m_Action == PEEP_ACTION_NONE_IDLE && (p.m_TimeInQueue & 63) == 0 &&
            p.m_PendingAnim == PEEP_ANIM_STANDING && sprite_set_fidgets_in_queue(p.m_SpriteSet))
            begin_action(p, 1);
    } else if (p.m_TimeInQueue >= 2000) {
        if ((game_random() & 0xFFF8) <= 119)
            begin_action(p, 1);
        // Complaints start at 3500 counts, at about 1 in 700 a tick, and only for people with
        // sprite set 0.
        if (p.m_TimeInQueue >= 3500 && (game_random() & 0xFFFE) <= 93)
            peep_insert_thought(p, THOUGHT_QUEUE_TOO_LONG, p.m_CurrentRide);
    }
    // Giving up applies to any look: after 4300 counts and with happiness of 65 or less, about 1
    // in 30 each tick.
    if (p.m_TimeInQueue >= 4300 && p.m_Happiness <= 65 && (game_random() & 0xFFF8) < 2184) {
        turn_about(p);
        leave_queue(p);
    }
}

// ---- Sitting ----

void peep_update_sitting(Peep& p) {
    if (p.m_SubState == 0) {
        if (!peep_check_still_on_path(p))
            return;
        if (!walk(p) || p.m_List != SPRITE_LIST_PEOPLE || p.m_State != PEEP_STATE_SITTING)
            return;
        const int side = p.m_StateVar & 3;
        const PeepTilePoint& at = g_PeepBenchSeats[(p.m_StateVar >> 2) & 1][side];
        // Arrival is accepted within a tolerance of 3, so the person is placed exactly on the
        // seat.
        move_to(p, (p.m_NextX & ~31) + at.m_X, (p.m_NextY & ~31) + at.m_Y, p.m_Z);
        // Faces away from the side sat on. The side lands in bits 3-4, 16 adds the half turn, and
        // the mask drops the seat bit: side 1, seat 1 is 5, and 5 * 8 + 16 = 56 masks to 24.
        p.m_SpriteDirection = uint8_t(((p.m_StateVar * 8) + 16) & 24);
        p.m_Action = PEEP_ACTION_NONE_IDLE;
        p.m_PendingAnim = PEEP_ANIM_SITTING;
        peep_apply_sprite_set(p);
        p.m_SubState = 1;
        // Tired people rest longer: energy 50 gives 1314 ticks, energy 128 gives 66. The formula
        // needs an energy of at most 132 to stay above 0.
        set_sitting_timer(p, uint16_t(2114 - 16 * p.m_Energy));
        return;
    }
    if (p.m_Action < PEEP_ACTION_NONE_IDLE) {
        if (step_action(p))
            return;
        p.m_Action = PEEP_ACTION_NONE_IDLE;
    } else {
        // Someone leaving the park gets up at once, but only after a running action has finished.
        if (leaving(p)) {
            stand_up(p);
            return;
        }
        if (p.m_SpriteSet != SPRITE_SET_UMBRELLA) {
            if (carries_food_or_drink(p)) {
                if (rand16() <= 1310) {
                    begin_action(p, 4);
                    return;
                }
            } else {
                const uint32_t r = game_random();
                if ((r & 0xFFFC) <= 131 && p.m_SpriteSet != SPRITE_SET_BALLOON &&
                    p.m_SpriteSet != SPRITE_SET_NO_SITTING_ACTIONS) {
                    // Two spare high bits of the same word choose the action: 4 half of the time,
                    // 5 and 6 a quarter each.
                    begin_action(p, (r & (1u << 30)) ? 4 : ((r & (1u << 31)) ? 6 : 5));
                    return;
                }
            }
        }
    }
    // The timer stands still while food or drink is carried, so the seat is kept until it is
    // finished. Running actions hold the timer as well, through the return above.
    if (carries_food_or_drink(p))
        return;
    const uint16_t timer = sitting_timer(p);
    set_sitting_timer(p, uint16_t(timer == 0 ? 0 : timer - 1));
    if (timer <= 1)
        stand_up(p);
}

// ---- Held by the player ----

void peep_update_picked(Peep& p) {
    if ((ticks() & 31) != 0)
        return;
    // Counts once per 32 ticks. Testing for exactly 13 gives the thought when that count is
    // reached instead of repeating it on each later one.
    if (++p.m_SubState == 13)
        peep_insert_thought(p, THOUGHT_HELD, 255);
}

// ---- The park gate ----

void peep_update_entering_park(Peep& p) {
    // Value 1 is the last stretch through the gate, stepped straight to the destination; before
    // that the person walks normally outside.
    if (p.m_StateVar == 1) {
        if (!step(p))
            return;
        // FALLING makes the next updates find the ground inside the gate and fill in the tile
        // fields that walking needs.
        peep_set_state(p, PEEP_STATE_FALLING);
        p.m_OutsidePark = 0;
        p.m_ParkEntryTime = ticks();
        ParkState& park_state = park();
        // Both counters stop at their limits, so neither can wrap round. A guest moves from the
        // heading count to the park count in the same tick.
        if (park_state.m_GuestsInPark < UINT16_MAX)
            ++park_state.m_GuestsInPark;
        if (park_state.m_GuestsHeadingForPark > 0)
            --park_state.m_GuestsHeadingForPark;
        post_window_update(WINDOW_UPDATE_GUEST_LIST, p.m_Index);
        return;
    }
    peep_walk_step(p);
    if (walked_off_map() && p.m_List == SPRITE_LIST_PEOPLE) {
        // A guest who wanders off the map before entering must leave the heading count too, or it
        // would stay too high.
        if (park().m_GuestsHeadingForPark > 0)
            --park().m_GuestsHeadingForPark;
        peep_remove(p);
    }
}

void peep_update_leaving_park(Peep& p) {
    // On reaching the gate the guest is taken off the park count once, m_StateVar becomes 1, and
    // the outside walk starts in the same tick.
    if (p.m_StateVar == 0) {
        if (!step(p))
            return;
        p.m_OutsidePark = 1;
        p.m_DestTolerance = 5;
        if (park().m_GuestsInPark > 0)
            --park().m_GuestsInPark;
        post_window_update(WINDOW_UPDATE_PARK, 0);
        p.m_StateVar = 1;
        post_window_update(WINDOW_UPDATE_GUEST_LIST, p.m_Index);
    }
    peep_walk_step(p);
    if (walked_off_map() && p.m_List == SPRITE_LIST_PEOPLE)
        peep_remove(p);
}

// ---- Stalls ----

void peep_update_buying(Peep& p) {
    if (!peep_check_still_on_path(p))
        return;
    const int index = p.m_CurrentRide;
    Ride* ride = ride_get_used(index);
    if (ride == nullptr || ride->m_Status != RIDE_STATUS_OPEN) {
        peep_set_state(p, PEEP_STATE_FALLING);
        return;
    }
    // The deal was settled on an earlier tick; this branch waits for any action to finish and then
    // sends the customer away.
    if (p.m_SubState == 1) {
        if (p.m_Action < PEEP_ACTION_NONE_IDLE) {
            step_action(p);
            return;
        }
        // The cash is handed over only after the machine's action has ended. A refusal stored this
        // stall as the previous ride, so it pays nothing here.
        if (ride->m_Type == RIDE_TYPE_CASH_MACHINE && p.m_PreviousRide != index) {
            p.m_Cash += 500;
            post_window_update(WINDOW_UPDATE_PERSON, p.m_Index);
        }
        finish_buying(p);
        return;
    }
    // Coming straight back to the stall last remembered buys nothing, yet still counts against its
    // popularity.
    if (p.m_PreviousRide == index) {
        count_visit(*ride, false);
    } else if (ride->m_Type == RIDE_TYPE_CASH_MACHINE) {
        if (peep_use_money_machine(p, index)) {
            begin_action(p, ACTION_CASH_MACHINE);
            guest_trail_add_event(p, 5, index);
            ++ride->m_PrimaryItemsSold;
            count_visit(*ride, true);
            peep_forget_need_thoughts(p, ride->m_Type);
        } else {
            refuse_stall(p, *ride, index);
        }
    } else {
        const uint8_t second = ride_object_second_shop_item(ride->m_Object);
        const uint8_t first = ride_object_shop_item(ride->m_Object);
        bool sold = false;
        // The second item is offered first, and the main item only if that was not sold, so a
        // visit sells at most one of them.
        if (second != SHOP_ITEM_NONE && peep_buy_item(p, index, second, ride->m_SecondaryPrice)) {
            ++ride->m_SecondaryItemsSold;
            sold = true;
        }
        if (!sold && first != SHOP_ITEM_NONE && peep_buy_item(p, index, first, ride->m_Price)) {
            ++ride->m_PrimaryItemsSold;
            sold = true;
        }
        if (sold) {
            count_visit(*ride, true);
            peep_forget_need_thoughts(p, ride->m_Type);
        } else {
            refuse_stall(p, *ride, index);
        }
    }
    // Set whatever the outcome, so that the buying part runs once per visit and the next tick goes
    // to the finishing branch.
    p.m_SubState = 1;
}

// ---- Watching ----

void peep_update_watching(Peep& p) {
    if (p.m_SubState == 0) {
        if (!peep_check_still_on_path(p))
            return;
        if (!walk(p) || p.m_List != SPRITE_LIST_PEOPLE || p.m_State != PEEP_STATE_WATCHING)
            return;
        p.m_DestX = p.m_X;
        p.m_DestY = p.m_Y;
        // Faces the chosen side, unlike a sitter, who faces away from it: side 3 gives direction
        // 24.
        p.m_SpriteDirection = uint8_t((p.m_StateVar & 3) * 8);
        p.m_Action = PEEP_ACTION_NONE_IDLE;
        p.m_PendingAnim = PEEP_ANIM_STANDING;
        peep_apply_sprite_set(p);
        p.m_SubState = 1;
        const int timer = 1057 - 8 * p.m_Energy;
        // The timer has only one byte, so long stays are capped: energy 60 gives 577, stored as
        // 255, while energy 110 gives 177.
        p.m_CurrentCar = uint8_t(timer > 255 ? 255 : timer);
        peep_update_sprite_set(p);
        return;
    }
    if (p.m_Action >= PEEP_ACTION_NONE_IDLE) {
        if (carries_food_or_drink(p)) {
            if (rand16() < 1311)
                begin_action(p, 1);
        } else if ((game_random() & 0xFFF0) <= 655) {
            begin_action(p, 25);
        }
        // Idle is tested again because one of the draws above may just have begun an action.
        if (p.m_Action >= PEEP_ACTION_NONE_IDLE && (p.m_CurrentSeat & 1) && (game_random() & 0xFFF0) <= 655)
            begin_action(p, 22);
    } else if (!step_action(p)) {
        p.m_Action = PEEP_ACTION_NONE_IDLE;
    }
    // Bit 7 flips each tick and lets the timer count only on every second one, so 177 lasts about
    // 354 ticks. Unlike the sitting timer, it also runs during actions.
    const bool half_tick = (p.m_CurrentSeat & 0x80) != 0;
    p.m_CurrentSeat ^= 0x80;
    if (half_tick)
        return;
    if (p.m_CurrentCar > 0)
        --p.m_CurrentCar;
    if (p.m_CurrentCar != 0)
        return;
    peep_set_state(p, PEEP_STATE_WALKING);
    peep_update_sprite_set(p);
    // The person stands near the edge of the tile, so they first head back to its middle.
    set_tile_centre_destination(p);
    peep_update_action_sprite(p);
}

// ---- Bins ----

void peep_update_using_bin(Peep& p) {
    if (p.m_SubState == 0) {
        if (!peep_check_still_on_path(p))
            return;
        if (!walk(p) || p.m_List != SPRITE_LIST_PEOPLE || p.m_State != PEEP_STATE_USING_BIN)
            return;
        p.m_SubState = 1;
        return;
    }
    if (p.m_Action < PEEP_ACTION_NONE_IDLE) {
        step_action(p);
        return;
    }
    // Looked up afresh, since the bin may have been removed or broken during the approach. In that
    // case the person keeps the containers and simply walks on.
    TileElement* path = path_under(p);
    if (path != nullptr && path_has_addition(path, ADDITION_BIN)) {
        const int side = p.m_StateVar & 3;
        int status = path_element_get_addition_status(path);
        int capacity = (status >> (2 * side)) & 3;
        // lose_item clears the bit just handled, so each round finds the next container and the
        // loop ends when none is left.
        for (int item = lowest_container(p); item >= 0; item = lowest_container(p)) {
            if (capacity != 0) {
                // Room shrinks only on ticks divisible by 8, so most containers use up none. On
                // such a tick, with room for 1 and two containers, the first goes into the bin and
                // the second lands on the ground.
                if ((ticks() & 7) == 0)
                    --capacity;
            } else {
                drop_litter(p, peep_container_litter_type(item));
            }
            lose_item(p, item);
        }
        // Replaces only this side's two bits and keeps the other bins: status 0xFF with side 1 now
        // at 2 becomes 0xFB.
        status = (status & ~(3 << (2 * side))) | (capacity << (2 * side));
        path_element_set_addition_status(path, status);
        invalidate_tile_range(p.m_NextX & ~31, p.m_NextY & ~31, tile_element_get_base(path) * 8,
                              tile_element_get_clearance(path) * 8, 0);
    }
    peep_set_state(p, PEEP_STATE_LANDED);
    if (p.m_ActivitySprite != 0) {
        p.m_ActivitySprite = 0;
        // The frame is reset only when no action runs, as a running action still needs its own
        // frame count.
        if (p.m_Action >= PEEP_ACTION_NONE_IDLE)
            p.m_AnimFrame = 0;
        peep_update_action_sprite(p);
    }
}
