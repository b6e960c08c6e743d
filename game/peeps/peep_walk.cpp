/*
 * Moves guests and staff across the map one step at a time and keeps their animation in line with
 * what they do and carry. peep_walk_step holds a queuing guest back or steps the person towards
 * m_DestX and m_DestY, asks for a new direction on arrival, and passes a step onto another tile to
 * the handler for the entrance, stall, path or open land found there. The m_Next fields record the
 * tile stood on, from which directions are chosen. The s_ variables describe the latest step, so
 * they must be read before the next one.
 */
#include "game/peeps/peep_walk.h"

#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_random.h"
#include "game/core/news.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/footpath.h"
#include "game/map/land_ownership.h"
#include "game/map/litter.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/map/misc_sprites.h"
#include "game/map/wall.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_buy.h"
#include "game/peeps/peep_info.h"
#include "game/peeps/peep_lost.h"
#include "game/peeps/peep_pathfind.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_ride_visit.h"
#include "game/peeps/peep_thought.h"
#include "game/peeps/peep_tick_bits.h"
#include "game/peeps/staff.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

// Directions run 0 = -x, 1 = +y, 2 = +x, 3 = -y, and a tile is 32 units wide. Opposite directions
// differ by 2, which is why `d ^ 2` reverses a heading throughout.
constexpr int TILE_DX[4] = {-32, 0, 32, 0};
constexpr int TILE_DY[4] = {0, 32, 0, -32};
constexpr int STEP_DX[4] = {-2, 0, 2, 0};
constexpr int STEP_DY[4] = {0, 2, 0, -2};
// The step's direction by (|dx| > |dy|, dx > 0, dy > 0): x decides when longer, else y.
constexpr uint8_t STEP_DIRECTION[8] = {1, 3, 1, 3, 2, 2, 0, 0};

constexpr int SOUND_SICK_FIRST = 24;
constexpr int SOUND_BALLOON_POP = 33;
constexpr uint8_t SPRITE_SET_BALLOON = 19;
constexpr uint8_t SPRITE_SET_UMBRELLA = 21;
constexpr uint16_t TEXT_NEWS_JOINED_QUEUE = TEXT_NEWS_GUEST_QUEUING;
constexpr uint16_t TEXT_NEWS_ENTERED_FACILITY = TEXT_NEWS_GUEST_ON_RIDE;
constexpr uint16_t TEXT_NEWS_ENTERED_FACILITY_LONG = TEXT_NEWS_GUEST_IN_RIDE;
constexpr uint16_t TEXT_NEWS_LEFT_PARK = TEXT_NEWS_GUEST_LEFT_PARK;
constexpr int NEWS_TYPE_PEEP = 2;

// Cleared at the start of peep_walk_step and shared by all persons, so the value belongs to
// whoever was stepped last.
uint8_t s_WalkResult;
// Set only when the step runs into a ride entrance or exit; null after other steps.
TileElement* s_WalkElement;
// The frame shown before step_towards advanced the walk cycle. Handlers that stop a guest on the
// spot put it back, so the legs don't move without the body moving.
uint8_t s_SavedFrame;

void redraw(Peep& p) { invalidate_entity(peep_sprite(p)); }
uint16_t rand16() { return uint16_t(game_random() & 0xFFFF); }
ParkState& park() { return g_GameState.m_Park; }

bool carries_food_or_drink(const Peep& p) {
    return (p.m_ItemsLow & PEEP_ITEMS_FOOD_OR_DRINK_LOW) || (p.m_ItemsHigh & PEEP_ITEMS_FOOD_OR_DRINK_HIGH);
}

// Inline: the plain step of every walker ends here.
[[gnu::always_inline]] inline void move_to(Peep& p, int x, int y) {
    // Invalidated at the old place and again at the new one; with only one of the two, either a
    // stale image would remain or the moved sprite would not be drawn.
    redraw(p);
    sprite_move(peep_sprite(p), x, y, peep_get_height_at(p, x, y));
    redraw(p);
}

// Like move_to but with the height given by the caller. The park gate uses it to keep the present
// height, as m_NextX and its companions still describe the tile before the gate.
void move_to_at(Peep& p, int x, int y, int z) {
    redraw(p);
    sprite_move(peep_sprite(p), x, y, z);
    redraw(p);
}

// Reverses the heading and aims at the centre of the tile the person is still recorded on, so a
// refused step never changes tile. With m_NextX = 64 the target is x = 80, and being within 5
// units counts as arrival, after which a new direction is chosen.
void turn_back(Peep& p) {
    p.m_Direction ^= 2;
    p.m_DestX = int16_t((p.m_NextX & ~31) + 16);
    p.m_DestY = int16_t((p.m_NextY & ~31) + 16);
    p.m_DestTolerance = 5;
}

void leave_queue(Peep& p) {
    peep_remove_from_queue(p);
    peep_set_state(p, PEEP_STATE_LANDED);
}

// Appends a guest to a station's queue, a chain linked from back to front: m_NextInQueue takes the
// former last guest, who stands ahead, and the ride then points at the newcomer. An unused ride or
// a station out of range leaves guest and queue untouched.
void join_queue(Peep& p, int ride_index, int station, uint8_t sub_state) {
    Ride* ride = ride_get_used(ride_index);
    if (ride == nullptr || station < 0 || station >= RIDE_STATION_COUNT)
        return;
    p.m_NextInQueue = ride->m_LastGuestInQueue[station];
    ride->m_LastGuestInQueue[station] = p.m_Index;
    // The length sticks at its 16-bit maximum instead of wrapping to zero.
    if (ride->m_QueueLengths[station] < 0xFFFF)
        ++ride->m_QueueLengths[station];
    p.m_CurrentRide = uint8_t(ride_index);
    p.m_CurrentStation = uint8_t(station);
    // m_CurrentRide also stores the chosen park entrance while this flag is set. As it now holds a
    // ride, the flag must go, or choose_at_junction would take the ride index for an entrance
    // index.
    p.m_PeepFlags &= ~PEEP_FLAG_PARK_ENTRANCE_CHOSEN;
    peep_set_state(p, PEEP_STATE_QUEUING);
    p.m_QueueDays = 0;
    p.m_SubState = sub_state;
    p.m_TimeInQueue = 0;
    if (p.m_PeepFlags & PEEP_FLAG_TRACKING) {
        peep_set_news_args(p, ride);
        news_add_item(NEWS_TYPE_PEEP, TEXT_NEWS_JOINED_QUEUE, p.m_Index);
    }
}

// Non-zero means a new destination was set and the step can go on; zero ends the step where the
// person stands.
int walk_handler(Peep& p) {
    return p.m_PeepType == PEEP_TYPE_GUEST ? peep_choose_direction_guest(p) : staff_choose_direction(p);
}

// Steps a running action one frame; 255 in its list ends it.
void step_action(Peep& p) {
    ++p.m_ActionStep;
    const uint8_t frame = peep_animation_frame(p.m_SpriteSet, p.m_AnimGroup, p.m_ActionStep);
    if (frame == PEEP_FRAME_END) {
        // The action is cleared before the sprite update because peep_update_action_sprite picks
        // the animation group from m_Action, and should now fall back to the activity's group.
        p.m_Action = PEEP_ACTION_NONE;
        p.m_AnimFrame = 0;
        peep_update_action_sprite(p);
        redraw(p);
        return;
    }
    p.m_AnimFrame = frame;
    // The effects come once, at step 15 of the animation. Nausea drops by 30 but stops at zero, so
    // 50 becomes 20 and 12 becomes 0, which keeps the unsigned byte from wrapping.
    if (p.m_Action == PEEP_ACTION_SICK && p.m_ActionStep == 15) {
        p.m_Hunger /= 2;
        p.m_NauseaTarget /= 2;
        p.m_Nausea = uint8_t(p.m_Nausea < 30 ? 0 : p.m_Nausea - 30);
        p.m_WindowFlags |= PEEP_WINDOW_NEEDS;
        litter_create(p.m_X, p.m_Y, p.m_Z, p.m_SpriteDirection, p.m_Index & 1);
        play_sound_at_position(SOUND_SICK_FIRST + int(game_random() & 3), p.m_X, p.m_Y, p.m_Z);
    }
    redraw(p);
}

// Accepts bases from z8 - 1 to z8 + 1, so a person at z8 = 14 meets elements based at 13, 14 or
// 15.
bool in_band(int base, int z8) {
    const int low = z8 - 2;
    return base > low && base <= z8 + 1;
}

// ---- Observations ----

// Shifts a sighting history and decides on the thought.
uint8_t observe(Peep& p, uint8_t seen, int count, uint8_t thought) {
    // The byte packs three counts of two bits each, newest lowest, under a two-bit cooldown.
    // Shifting by 2 drops the oldest count. With seen = 0x05 and count 1 the result is 0x15: three
    // sightings of one each, sum 3, just enough for a thought.
    const int cooldown = seen & 0xC0;
    int v = cooldown | ((seen & 0x0F) << 2) | (count > 3 ? 3 : count);
    if (cooldown == 0) {
        const int sum = (v & 3) + ((v >> 2) & 3) + ((v >> 4) & 3);
        // The chance is 10923 in 65536, about one in six for each tile that qualifies.
        if (sum >= 3 && rand16() <= 10922) {
            peep_insert_thought(p, thought, 255);
            p.m_HappinessTarget = uint8_t(p.m_HappinessTarget <= 16 ? 0 : p.m_HappinessTarget - 17);
            // Starts the cooldown at 3. While it is above zero no further thought can come from
            // this history, though counts are still shifted in.
            v |= 0xC0;
        }
    } else if (((game_random() >> 1) & 0x7FFF) <= 2184) {
        // Takes one off the cooldown, held in the top two bits, with a chance of about 1 in 15 per
        // tile.
        v -= 64;
    }
    return uint8_t(v);
}

// Runs when a guest steps onto a path tile and updates its memory of vandalism, vomit and litter,
// and its view of crowding. Thoughts raised here also lower the happiness target, which is held at
// zero or above.
void observe_tile(Peep& p, int tx, int ty, int base, bool vandalism) {
    // One bit per tile, newest lowest, six tiles deep. The test with 0x3E asks for damage on at
    // least one of the five tiles before this one, so a single broken item raises no thought.
    int vs = (p.m_VandalismSeen & 0xC0) | ((p.m_VandalismSeen & 0x1F) << 1) | (vandalism ? 1 : 0);
    if (vandalism && (vs & 0x3E) != 0 && vs < 64) {
        if (rand16() <= 10922) {
            peep_insert_thought(p, 33, 255);
            p.m_HappinessTarget = uint8_t(p.m_HappinessTarget <= 16 ? 0 : p.m_HappinessTarget - 17);
        }
    } else if (vs >= 64 && ((game_random() >> 1) & 0x7FFF) <= 2184) {
        vs -= 64;
    }
    p.m_VandalismSeen = uint8_t(vs);

    int walkers = 0, vomit = 0, litter = 0;
    uint16_t at = sprite_first_on_tile(tx, ty);
    // The chain's next link comes from beside the pool, so the records of a crowded tile are
    // read side by side instead of one after another.
    for (int steps = 0; at != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        const SpriteRecord* s = sprite_get(at);
        at = sprite_next_on_tile(at);
        // Sprites more than 16 height units from the path belong to another level, such as a
        // bridge above, and don't count.
        if (std::abs(s->m_Z - base * 8) > 16)
            continue;
        if (s->m_Kind == SPRITE_KIND_PERSON && peep_of(s)->m_State == PEEP_STATE_WALKING)
            ++walkers;
        else if (s->m_Kind == SPRITE_KIND_LITTER)
            ++(s->m_Subtype <= 1 ? vomit : litter);
    }
    // Packs the counts so that one comparison ranks walkers first: the limit equals 10 walkers.
    // Eleven walkers pass, and ten pass only with some vomit or litter beside them, as 10 * 65536
    // + 1 exceeds 655360. The random test then lets about one in three through.
    if (int64_t(walkers) * 65536 + vomit * 256 + litter > 655360 && p.m_State == PEEP_STATE_WALKING &&
        (game_random() & 0xFFFE) <= 0x5555) {
        peep_insert_thought(p, 32, 255);
        p.m_HappinessTarget = uint8_t(p.m_HappinessTarget <= 13 ? 0 : p.m_HappinessTarget - 14);
    }
    p.m_VomitSeen = observe(p, p.m_VomitSeen, vomit, 31);
    p.m_LitterSeen = observe(p, p.m_LitterSeen, litter, 26);
}

// ---- Tile meanings ----

int enter_ride_entrance(Peep& p, TileElement* e) {
    if (p.m_PeepType != PEEP_TYPE_GUEST) {
        turn_back(p);
        return 0;
    }
    // A guest already queuing has made its decision; it stops at the entrance without moving, and
    // its sub-state now says it has arrived.
    if (p.m_State == PEEP_STATE_QUEUING) {
        p.m_SubState = PEEP_RIDE_SUB_STATE_AT_ENTRANCE;
        p.m_AnimFrame = s_SavedFrame;
        return 0;
    }
    const int ride = entrance_element_get_ride(e);
    const int station = entrance_element_get_station(e);
    // The guest has already dealt with this ride and has met no other ground since, so it turns
    // away without deciding again. Stepping onto a plain path or open land clears the memory.
    if (ride == p.m_LastEntranceRide) {
        turn_back(p);
        return 0;
    }
    p.m_NoTargetCounter = 0;
    if (!peep_decide_ride(p, ride, station, 0)) {
        p.m_LastEntranceRide = uint8_t(ride);
        turn_back(p);
        return 0;
    }
    p.m_AnimFrame = s_SavedFrame;
    p.m_LastEntranceRide = uint8_t(ride);
    join_queue(p, ride, station, PEEP_RIDE_SUB_STATE_AT_ENTRANCE);
    return 0;
}

// A path one tile beyond the gate at the entrance's height (or sloped onto it).
bool path_beyond_gate(int x, int y, int height, int direction) {
    const int tx = x + TILE_DX[direction];
    const int ty = y + TILE_DY[direction];
    for (TileElement* e = map_get_first_element_at(tx, ty); e; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_PATH)
            continue;
        const int base = tile_element_get_base(e);
        if (!path_element_is_sloped(e)) {
            if (base == height)
                return true;
            continue;
        }
        const int rise = path_element_get_slope_direction(e);
        // A slope rising ahead meets the gate with its low end, a slope falling away with its high
        // end, two units above its base. For a gate at 14 that means base 14 rising ahead, or base
        // 12 falling away.
        if ((rise == direction && base == height) || (rise == (direction ^ 2) && base + 2 == height))
            return true;
    }
    return false;
}

void give_up_at_gate(Peep& p) {
    peep_set_state(p, PEEP_STATE_LEAVING_PARK);
    p.m_StateVar = 1;
    // The guard keeps the count from going below zero.
    if (park().m_GuestsHeadingForPark > 0)
        --park().m_GuestsHeadingForPark;
    turn_back(p);
}

// Handles a step into the park gate. A guest whose heading equals the gate's is coming in and must
// pass the checks for opening, path and fee; one heading the opposite way may go out if it is
// leaving or the park is closed. Staff, and elements with a sequence other than 0, end in turning
// back.
int enter_park_entrance(Peep& p, TileElement* e, int tx, int ty, int nx, int ny) {
    if (entrance_element_get_sequence(e) != 0 || p.m_PeepType != PEEP_TYPE_GUEST) {
        turn_back(p);
        return 0;
    }
    const int facing = entrance_element_get_direction(e);
    const ParkHead& head = park().m_Head;
    if (facing == p.m_Direction) {
        if (p.m_State != PEEP_STATE_ENTERING_PARK) {
            turn_back(p);
            return 0;
        }
        if ((head.m_Flags & PARK_FLAG_OPEN) == 0) {
            give_up_at_gate(p);
            return 0;
        }
        bool known = false;
        // The tile must match a registered entrance; null slots are skipped, since their
        // coordinates are no real position.
        for (const ParkEntrance& pe : head.m_Entrances)
            known = known || (pe.m_X != SPRITE_LOCATION_NULL && (pe.m_X & ~31) == tx && (pe.m_Y & ~31) == ty);
        if (!known || !path_beyond_gate(tx, ty, tile_element_get_base(e), p.m_Direction)) {
            give_up_at_gate(p);
            return 0;
        }
        uint32_t fee = head.m_EntranceFee;
        // A guest let in free (the park charges nothing at the gate) has paid no entry: the
        // rides are what it pays for, and it weighs their prices at their full value.
        const bool charged = fee != 0;
        // A voucher of either entry kind is used up here. The half price rounds down, so a fee of
        // 25 becomes 12. When the gate is free the voucher stays with the guest.
        if (fee != 0 && peep_has_item(p, SHOP_ITEM_VOUCHER)) {
            if (p.m_VoucherType == PEEP_VOUCHER_FREE_ENTRY || p.m_VoucherType == PEEP_VOUCHER_HALF_PRICE_ENTRY) {
                fee = p.m_VoucherType == PEEP_VOUCHER_FREE_ENTRY ? 0 : fee / 2;
                peep_set_item(p, SHOP_ITEM_VOUCHER, false);
                p.m_WindowFlags |= PEEP_WINDOW_INVENTORY;
            }
        }
        if (p.m_Cash < fee) {
            give_up_at_gate(p);
            return 0;
        }
        if (fee != 0) {
            park().m_Admissions.m_Income += fee;
            peep_spend_cash(p, int32_t(fee), PEEP_SPEND_PARK_ENTRY, &p.m_EntrySpending);
        }
        // Rests on the fee asked before the voucher, so a guest with a free-entry voucher is still
        // marked as having paid, while one entering a park without a fee is not.
        if (charged)
            p.m_PeepFlags |= PEEP_FLAG_HAS_PAID_FOR_PARK_ENTRY;
        ++park().m_Admissions.m_EnteredTotal;
        post_window_update(WINDOW_UPDATE_PARK, 0);
        guest_trail_add_event(p, 6, 255);
        p.m_StateVar = 1;
        // Moves the target one whole tile on, so the guest keeps walking through the gate instead
        // of stopping under it.
        p.m_DestX = int16_t(p.m_DestX + TILE_DX[p.m_Direction]);
        p.m_DestY = int16_t(p.m_DestY + TILE_DY[p.m_Direction]);
        p.m_DestTolerance = 9;
        move_to_at(p, nx, ny, p.m_Z);
        return 0;
    }
    const bool leaving = (p.m_PeepFlags & PEEP_FLAG_LEAVING_PARK) || (head.m_Flags & PARK_FLAG_OPEN) == 0;
    if (facing == (p.m_Direction ^ 2) && p.m_State == PEEP_STATE_WALKING && leaving) {
        p.m_DestX = int16_t(p.m_DestX + TILE_DX[p.m_Direction]);
        p.m_DestY = int16_t(p.m_DestY + TILE_DY[p.m_Direction]);
        p.m_DestTolerance = 9;
        move_to_at(p, nx, ny, p.m_Z);
        peep_set_state(p, PEEP_STATE_LEAVING_PARK);
        p.m_StateVar = 0;
        if (p.m_PeepFlags & PEEP_FLAG_TRACKING) {
            peep_set_news_args(p, nullptr);
            news_add_item(NEWS_TYPE_PEEP, TEXT_NEWS_LEFT_PARK, p.m_Index);
        }
        guest_trail_add_event(p, 7, 255);
        return 0;
    }
    turn_back(p);
    return 0;
}

// Handles a step into a stall or facility. Rides with RIDE_TYPE_FLAG_BIT_21 are walked into: the
// guest decides, pays at once and heads for the tile's centre. For the others it stays outside in
// the buying state, and the decision is made there. This is the one handler that can return 1, and
// only when a facility was entered.
int enter_stall(Peep& p, TileElement* e, int tx, int ty) {
    if (p.m_PeepType != PEEP_TYPE_GUEST) {
        turn_back(p);
        return 0;
    }
    const int ride_index = track_element_get_ride(e);
    Ride* ride = ride_get_used(ride_index);
    p.m_NoTargetCounter = 0;
    if (ride == nullptr || ride->m_Status != RIDE_STATUS_OPEN || ride_index == p.m_LastEntranceRide ||
        (p.m_PeepFlags & PEEP_FLAG_LEAVING_PARK)) {
        turn_back(p);
        return 0;
    }
    if (ride_type_has_flags(ride->m_Type, RIDE_TYPE_FLAG_BIT_21)) {
        if (!peep_decide_ride(p, ride_index, 0, 0)) {
            turn_back(p);
            return 0;
        }
        if (ride->m_Price != 0) {
            ride->m_TotalProfit += ride->m_Price;
            ride->m_WindowRefresh |= RIDE_REFRESH_PROFIT;
            peep_spend_cash(p, ride->m_Price, PEEP_SPEND_RIDE, nullptr);
        }
        p.m_DestX = int16_t(tx + 16);
        p.m_DestY = int16_t(ty + 16);
        p.m_DestTolerance = 3;
        p.m_CurrentRide = uint8_t(ride_index);
        peep_set_state(p, PEEP_STATE_ENTERING_RIDE);
        p.m_SubState = PEEP_RIDE_SUB_STATE_IN_FACILITY;
        p.m_RideTime = 0;
        ++ride->m_TotalCustomers;
        if (p.m_PeepFlags & PEEP_FLAG_TRACKING) {
            const bool long_ride = ride_type_has_flags(ride->m_Type, RIDE_TYPE_FLAG_LONG_RIDE_THOUGHT);
            peep_set_news_args(p, ride);
            news_add_item(NEWS_TYPE_PEEP, long_ride ? TEXT_NEWS_ENTERED_FACILITY_LONG : TEXT_NEWS_ENTERED_FACILITY,
                          p.m_Index);
        }
        guest_trail_add_event(p, 2, ride_index);
        return 1;
    }
    // The guest has reached the ride it was heading for, so the target is dropped and later
    // junctions no longer lead it back here.
    if (p.m_TargetRide == ride_index)
        p.m_TargetRide = RIDE_INDEX_NONE;
    // The guest buys from where it stands and nx, ny are not used, so the frame from before the
    // step is restored.
    p.m_AnimFrame = s_SavedFrame;
    p.m_CurrentRide = uint8_t(ride_index);
    peep_set_state(p, PEEP_STATE_BUYING);
    p.m_SubState = 0;
    return 0;
}

// Checks a path tile before stepping on it: the park boundary first, then the queue of a ride,
// then the record of the tile is updated and the sprite moved. A refusal returns before m_NextX
// changes, so the person still belongs to the old tile.
int enter_path(Peep& p, TileElement* e, int tx, int ty, int nx, int ny) {
    const int base = tile_element_get_base(e);
    const bool vandalism =
        path_element_is_addition_broken(e) && path_element_get_addition(e) != 0 && path_element_get_edges(e) != 0x0F;
    const bool rights = land_has_construction_rights(tx, ty, base * 8) != 0;
    // Inside the park only tiles with construction rights may be entered, outside it only tiles
    // without them. This keeps people from crossing the boundary along a path, leaving the park
    // gate as the way through.
    if (rights != (p.m_OutsidePark == 0)) {
        turn_back(p);
        return 0;
    }
    const int queue_ride = path_element_get_ride(e);
    if (p.m_PeepType == PEEP_TYPE_GUEST && path_element_is_queue(e) && queue_ride != RIDE_INDEX_NONE) {
        if (p.m_State == PEEP_STATE_QUEUING) {
            // Stepping onto the queue path of another ride ends the present wait, so the guest is
            // taken out of the old queue before anything else counts it there.
            if (queue_ride != p.m_CurrentRide)
                leave_queue(p);
        } else if (queue_ride != p.m_LastEntranceRide) {
            p.m_NoTargetCounter = 0;
            const int station = path_element_get_station(e);
            const int accepted = peep_decide_ride(p, queue_ride, station, 1);
            // Stored whether or not the guest accepts. The decision is thus made once on entering
            // the queue path and not repeated on each of its tiles; a plain path tile resets it.
            p.m_LastEntranceRide = uint8_t(queue_ride);
            if (!accepted) {
                turn_back(p);
                return 0;
            }
            join_queue(p, queue_ride, station, PEEP_RIDE_SUB_STATE_QUEUE_END);
            p.m_DestTolerance = 2;
        }
    } else {
        // Plain path, or a queue path tied to no ride, makes the guest ready to consider rides
        // again and ends any queuing. Staff come this way on queue paths too.
        p.m_LastEntranceRide = RIDE_INDEX_NONE;
        if (p.m_State == PEEP_STATE_QUEUING)
            leave_queue(p);
    }
    // The new tile is recorded before move_to, whose height lookup is handed the person along with
    // the position.
    p.m_NextX = uint16_t(tx);
    p.m_NextY = uint16_t(ty);
    p.m_NextZ = uint8_t(base);
    p.m_NextFlags = uint8_t((e->m_Bytes[4]) & 0x07);
    if (p.m_PeepType == PEEP_TYPE_GUEST)
        observe_tile(p, tx, ty, base, vandalism);
    move_to(p, nx, ny);
    return 0;
}

// Handles a step onto bare ground. Staff may leave a path for it, but a guest may only continue if
// it is already off the path. Both need owned land without water.
int enter_open_land(Peep& p, int tx, int ty, int nx, int ny) {
    const bool staff = p.m_PeepType != PEEP_TYPE_GUEST;
    if (!staff && (p.m_NextFlags & PEEP_NEXT_NOT_PATH) == 0) {
        turn_back(p);
        return 0;
    }
    TileElement* surface = land_get_height_and_slope(nx, ny);
    // The height is read from g_LandHeightAtPoint straight after the lookup at the same point.
    // Staff may climb or drop up to 32 units in a step, guests only 3.
    if (surface == nullptr || std::abs(int(g_LandHeightAtPoint) - p.m_Z) > (staff ? 32 : 3)) {
        turn_back(p);
        return 0;
    }
    p.m_LastEntranceRide = RIDE_INDEX_NONE;
    if (p.m_State == PEEP_STATE_QUEUING)
        leave_queue(p);
    if (!land_is_owned(tx, ty) || surface_element_get_water_level(surface) != 0) {
        turn_back(p);
        return 0;
    }
    p.m_NextX = uint16_t(tx);
    p.m_NextY = uint16_t(ty);
    p.m_NextZ = uint8_t(tile_element_get_base(surface));
    p.m_NextFlags = PEEP_NEXT_SURFACE;
    move_to(p, nx, ny);
    return 0;
}

// ---- Direction choice ----

bool is_slow_set(int set) {
    switch (set) {
    case 11:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 20:
    case 22:
    case 23:
    case 24:
    case 27:
    case 28:
    case 39: return true;
    default: return (set >= 31 && set <= 37) || (set >= 41 && set <= 47);
    }
}

TileElement* find_path_at(int x, int y, int base) {
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_get_base(e) == base)
            return e;
    return nullptr;
}

// Sets the centre of the neighbouring tile as destination. Returns 0 and changes nothing when that
// tile is off the map. The arrival distance is a random 2 to 9, which spreads walkers across the
// path, but a fixed 2 in a queue so that the line stays tight.
int go_direction(Peep& p, int d) {
    const int tx = (p.m_NextX & ~31) + TILE_DX[d];
    const int ty = (p.m_NextY & ~31) + TILE_DY[d];
    if (tx < 0 || ty < 0 || tx >= MAP_WORLD_SIZE || ty >= MAP_WORLD_SIZE)
        return 0;
    p.m_DestX = int16_t(tx + 16);
    p.m_DestY = int16_t(ty + 16);
    p.m_Direction = uint8_t(d);
    p.m_DestTolerance = uint8_t(p.m_State == PEEP_STATE_QUEUING ? 2 : 2 + (game_random() & 7));
    return 1;
}

// An edge can be blocked by a wall stored on either of its two tiles, hence the second test from
// the neighbour's side with the direction reversed. Walls count within four height units above the
// person's tile.
bool wander_refused(const Peep& p, int d) {
    const int x = p.m_NextX & ~31, y = p.m_NextY & ~31;
    const int nx = x + TILE_DX[d], ny = y + TILE_DY[d];
    const int low = p.m_NextZ, high = p.m_NextZ + 4;
    return wall_blocks_edge(x, y, low, high, d) || wall_blocks_edge(nx, ny, low, high, d ^ 2) ||
           !peep_land_is_walkable(nx + 16, ny + 16);
}

// Starts from a random direction and, while it is refused, turns by a quarter at most twice. Bit
// 24 of the same random number fixes which way it turns, so the second turn doesn't undo the
// first.
int wander(Peep& p) {
    const uint32_t r = game_random();
    int d = int(r & 3);
    for (int i = 0; i < 2 && wander_refused(p, d); ++i)
        d = (r & (1u << 24)) ? (d + 1) & 3 : (d + 3) & 3;
    return go_direction(p, d);
}

// Fills the shared g_PeepPathfind before each search. The goal is a tile in world units with its
// height in tile-element units, which is why callers mask x and y with ~31.
uint8_t pathfind_to(Peep& p, int gx, int gy, int gz, uint8_t queue_ride) {
    g_PeepPathfind.m_GoalX = uint16_t(gx);
    g_PeepPathfind.m_GoalY = uint16_t(gy);
    g_PeepPathfind.m_GoalZ = uint8_t(gz);
    g_PeepPathfind.m_QueueRule = 1;
    g_PeepPathfind.m_QueueRide = queue_ride;
    return peep_pathfind_direction(p, p.m_NextX, p.m_NextY, p.m_NextZ);
}

// Returns the index of the closest entrance by |dx| + |dy|, the lowest index on a tie, or -1 when
// the park has none.
int nearest_park_entrance(const Peep& p) {
    int best = -1, best_distance = 0;
    for (int i = 0; i < PARK_ENTRANCE_COUNT; ++i) {
        const ParkEntrance& e = park().m_Head.m_Entrances[i];
        if (e.m_X == SPRITE_LOCATION_NULL)
            continue;
        const int distance = std::abs(e.m_X - p.m_NextX) + std::abs(e.m_Y - p.m_NextY);
        if (best < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

uint8_t pathfind_to_entrance(Peep& p, int index) {
    const ParkEntrance& e = park().m_Head.m_Entrances[index];
    return pathfind_to(p, e.m_X & ~31, e.m_Y & ~31, e.m_Z / 8, RIDE_INDEX_NONE);
}

// Heads for the nearest station entrance. A ride without entrances falls back to the first station
// start, and one without either gives PATHFIND_NO_DIRECTION. Tiles are packed with x in the low
// byte and y in the high one: 0x0A05 is x = 160, y = 320.
uint8_t pathfind_to_ride(Peep& p, const Ride& ride) {
    int best = -1, best_distance = 0;
    for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
        const uint16_t entrance = ride.m_Entrances[s];
        if (entrance == RIDE_TILE_NONE)
            continue;
        const int distance = std::abs((entrance & 0xFF) * 32 - p.m_NextX) + std::abs((entrance >> 8) * 32 - p.m_NextY);
        if (best < 0 || distance < best_distance) {
            best = s;
            best_distance = distance;
        }
    }
    int x, y, h;
    if (best >= 0) {
        x = (ride.m_Entrances[best] & 0xFF) * 32;
        y = (ride.m_Entrances[best] >> 8) * 32;
        h = ride.m_StationHeights[best];
        footpath_find_entrance_target(&x, &y, &h);
    } else {
        int s = 0;
        while (s < RIDE_STATION_COUNT && ride.m_StationStarts[s] == RIDE_TILE_NONE)
            ++s;
        if (s == RIDE_STATION_COUNT)
            return PATHFIND_NO_DIRECTION;
        x = (ride.m_StationStarts[s] & 0xFF) * 32;
        y = (ride.m_StationStarts[s] >> 8) * 32;
        h = ride.m_StationHeights[s];
    }
    return pathfind_to(p, x, y, h, p.m_TargetRide);
}

int bit_count(int mask) {
    int n = 0;
    for (int d = 0; d < 4; ++d)
        n += (mask >> d) & 1;
    return n;
}

// Decides where to go when there is a real choice. Returns a direction, or PATHFIND_NO_DIRECTION
// to let the caller pick at random from choices, which may have been narrowed here but is never
// emptied.
uint8_t choose_at_junction(Peep& p, const TileElement* path, int& choices) {
    const bool inside = p.m_OutsidePark == 0;
    if (!inside) {
        if (p.m_State == PEEP_STATE_LEAVING_PARK) {
            // Departing guests are split between two spawn points by odd and even index; where the
            // second doesn't exist, the odd ones use the first.
            int index = (p.m_Index & 1) && map_spawn_point_exists(1) ? 1 : 0;
            if (!map_spawn_point_exists(index))
                return PATHFIND_NO_DIRECTION;
            const MapSpawnPoint* sp = map_get_spawn_point(index);
            if ((sp->m_X & ~31) == p.m_NextX && (sp->m_Y & ~31) == p.m_NextY)
                return uint8_t(sp->m_Direction & 3);
            return pathfind_to(p, sp->m_X & ~31, sp->m_Y & ~31, sp->m_Z, RIDE_INDEX_NONE);
        }
        if (p.m_State == PEEP_STATE_ENTERING_PARK) {
            const int e = nearest_park_entrance(p);
            return e < 0 ? PATHFIND_NO_DIRECTION : pathfind_to_entrance(p, e);
        }
        return PATHFIND_NO_DIRECTION;
    }
    const bool leaving = (p.m_PeepFlags & PEEP_FLAG_LEAVING_PARK) != 0;
    // Drops branches that lead to dead ends, ride exits or wide areas. Guests with food or drink
    // skip this, and so does about one visit in 30, so such branches are still walked now and
    // then.
    if (!carries_food_or_drink(p) && (game_random() & 0xFFF8) > 2183) {
        int kept = choices;
        for (int d = 0; d < 4; ++d) {
            if (!(choices & (1 << d)))
                continue;
            uint8_t ride = RIDE_INDEX_NONE;
            const int code = peep_path_look_ahead(path, p.m_NextX, p.m_NextY, p.m_NextZ, d, &ride);
            if (code == PATH_AHEAD_DEAD_END || code == PATH_AHEAD_RIDE_EXIT || code == PATH_AHEAD_WIDE)
                kept &= ~(1 << d);
        }
        if (kept != 0)
            choices = kept;
    }
    if (peep_has_item(p, SHOP_ITEM_MAP) && bit_count(choices) >= 2) {
        const uint16_t r = rand16();
        // The chance of reading the map is about 1 in 7 for a guest with somewhere to go and 1 in
        // 40 otherwise. It waits while another action is running.
        const uint16_t chance = (leaving || p.m_TargetRide != RIDE_INDEX_NONE) ? 9363 : 1638;
        if (r < chance && p.m_Action >= PEEP_ACTION_NONE_IDLE)
            peep_begin_action(p, PEEP_ACTION_READ_MAP);
    }
    if (leaving) {
        int e = -1;
        // The entrance is picked once and kept in m_CurrentRide, so the guest doesn't swing
        // between two equally near gates. If the stored one has since been removed, the nearest is
        // chosen again.
        if (p.m_PeepFlags & PEEP_FLAG_PARK_ENTRANCE_CHOSEN) {
            if (p.m_CurrentRide < PARK_ENTRANCE_COUNT &&
                park().m_Head.m_Entrances[p.m_CurrentRide].m_X != SPRITE_LOCATION_NULL)
                e = p.m_CurrentRide;
        }
        if (e < 0) {
            e = nearest_park_entrance(p);
            if (e < 0)
                return PATHFIND_NO_DIRECTION;
            p.m_PeepFlags |= PEEP_FLAG_PARK_ENTRANCE_CHOSEN;
            p.m_CurrentRide = uint8_t(e);
        }
        return pathfind_to_entrance(p, e);
    }
    if (p.m_TargetRide != RIDE_INDEX_NONE) {
        const Ride* ride = ride_get_used(p.m_TargetRide);
        // A target that is closed or gone is ignored here, and the guest strolls on as if it had
        // none.
        if (ride && ride->m_Status == RIDE_STATUS_OPEN)
            return pathfind_to_ride(p, *ride);
    }
    return PATHFIND_NO_DIRECTION;
}

}  // namespace

uint8_t peep_walk_result() { return s_WalkResult; }
TileElement* peep_walk_element() { return s_WalkElement; }
bool peep_sprite_set_is_slow(int sprite_set) { return is_slow_set(sprite_set); }

// ---- Stepping ----

namespace {

// Inline in the walking step, which takes it once or twice every step.
[[gnu::always_inline]] inline int step_towards(Peep& p, int* x, int* y, int* distance) {
    // Returns 1 on arrival, with the position unchanged. Otherwise it returns 0 with the next
    // position two units closer; while an action plays, that is the present position, so the
    // person stands still until the action ends.
    s_SavedFrame = p.m_AnimFrame;
    if (p.m_Action == PEEP_ACTION_NONE_IDLE)
        p.m_Action = PEEP_ACTION_NONE;
    const int dx = p.m_X - p.m_DestX;
    const int dy = p.m_Y - p.m_DestY;
    const int adx = std::abs(dx), ady = std::abs(dy);
    *distance = adx + ady;
    *x = p.m_X;
    *y = p.m_Y;
    if (p.m_Action == PEEP_ACTION_NONE) {
        if (p.m_DestTolerance >= *distance)
            return 1;
        // Towards the destination along the longer axis; looked up, as which axis is longer
        // changes from one walker to the next.
        const int d = STEP_DIRECTION[int(adx > ady) << 2 | int(dx > 0) << 1 | int(dy > 0)];
        // With the person at (100, 80) and the destination at (112, 84), dx = -12 and dy = -4 give
        // index 4 and direction 2, so x becomes 102. Sprite directions come in steps of 8, making
        // this 16.
        p.m_SpriteDirection = uint8_t(d * 8);
        *x = p.m_X + STEP_DX[d];
        *y = p.m_Y + STEP_DY[d];
        p.m_AnimFrame = peep_animation_advance_loop(p.m_SpriteSet, p.m_AnimGroup, p.m_WalkFrame);
        return 0;
    }
    step_action(p);
    return 0;
}

}  // namespace

int peep_step_towards_destination(Peep& p, int* x, int* y, int* distance) { return step_towards(p, x, y, distance); }

// Carries out one walking step. Returns 1 only when a facility has been entered, so callers learn
// of arrivals, ride entrances and leaving the map from peep_walk_result instead.
int peep_walk_step(Peep& p) {
    s_WalkResult = 0;
    s_WalkElement = nullptr;
    // Kept because the idle marker is cleared just below; the queue code needs to know whether the
    // guest was already standing.
    const uint8_t action_before = p.m_Action;
    if (p.m_Action == PEEP_ACTION_NONE_IDLE)
        p.m_Action = PEEP_ACTION_NONE;

    if (p.m_State == PEEP_STATE_QUEUING) {
        if (p.m_TimeInQueue < 0xFFFF)
            ++p.m_TimeInQueue;
        const Peep* ahead = p.m_NextInQueue != SPRITE_INDEX_NONE ? peep_get(p.m_NextInQueue) : nullptr;
        if (ahead != nullptr && ahead != &p && std::abs(ahead->m_Z - p.m_Z) <= 10) {
            const int dx = std::abs(ahead->m_X - p.m_X), dy = std::abs(ahead->m_Y - p.m_Y);
            // Estimates distance without a square root: the longer side plus half the shorter, so
            // 8 and 4 give 10. Below 9 the guest waits whatever the direction; from 9 to 13 it
            // waits if the other is in front; farther off, the two must also share tile and
            // heading.
            const int d = (dx > dy ? dx : dy) + (dx > dy ? dy : dx) / 2;
            bool wait = d < 9;
            if (!wait) {
                const bool same =
                    ahead->m_Direction == p.m_Direction && ahead->m_NextX == p.m_NextX && ahead->m_NextY == p.m_NextY;
                bool in_front = false;
                switch (p.m_Direction & 3) {
                case 0: in_front = ahead->m_X <= p.m_X; break;
                case 1: in_front = ahead->m_Y >= p.m_Y; break;
                case 2: in_front = ahead->m_X >= p.m_X; break;
                default: in_front = ahead->m_Y <= p.m_Y; break;
                }
                // Close behind a guest who is in front along the way it faces: wait.
                wait = (same || d < 14) && in_front;
            }
            if (wait) {
                // A running action plays on while waiting. Otherwise the guest goes back to
                // standing, and is redrawn only when it has just stopped walking.
                if (action_before < PEEP_ACTION_NONE_IDLE) {
                    step_action(p);
                } else {
                    p.m_Action = PEEP_ACTION_NONE_IDLE;
                    p.m_PendingAnim = PEEP_ANIM_STANDING;
                    if (action_before != PEEP_ACTION_NONE_IDLE)
                        redraw(p);
                }
                return 0;
            }
        }
    }

    int nx, ny, distance;
    if (step_towards(p, &nx, &ny, &distance)) {
        s_WalkResult |= PEEP_WALK_ARRIVED;
        // On arrival a new destination is chosen and the step is taken towards it in the same
        // call, so people don't pause at each tile centre. If that target is also within
        // tolerance, the move waits for the next call.
        if (!walk_handler(p))
            return 0;
        if (step_towards(p, &nx, &ny, &distance))
            return 0;
    }
    const int tx = nx & ~31, ty = ny & ~31;
    // Within the same tile nothing new can be met, so the element search below is skipped.
    if (tx == (p.m_NextX & ~31) && ty == (p.m_NextY & ~31)) {
        move_to(p, nx, ny);
        return 0;
    }
    // Only people outside the park are reported as off the map; in both cases the person turns
    // back.
    if (!map_is_inside_playable_area(tx, ty)) {
        if (p.m_OutsidePark)
            s_WalkResult |= PEEP_WALK_OFF_MAP;
        turn_back(p);
        return 0;
    }
    const int z8 = p.m_Z / 8;
    // The first element that fits decides the outcome, in the order the tile stores them. Track
    // that is no stall or facility is passed over, as are ghost paths.
    for (TileElement* e = map_get_first_element_at(tx, ty); e; e = map_next_element(e)) {
        const int kind = tile_element_get_kind(e);
        const int base = tile_element_get_base(e);
        // The second half matters at z8 = 2, where it also admits base 0 and widens the band from
        // 1..3 to 0..3.
        const bool band = in_band(base, z8) || (z8 <= 2 && base >= 0 && base <= z8 + 1);
        if (kind == TILE_ELEMENT_KIND_ENTRANCE && band) {
            switch (entrance_element_get_entrance_kind(e)) {
            case ENTRANCE_KIND_RIDE_ENTRANCE:
                s_WalkElement = e;
                s_WalkResult |= PEEP_WALK_RIDE_ENTRANCE;
                return enter_ride_entrance(p, e);
            case ENTRANCE_KIND_RIDE_EXIT:
                s_WalkElement = e;
                s_WalkResult |= PEEP_WALK_RIDE_EXIT;
                p.m_LastEntranceRide = RIDE_INDEX_NONE;
                turn_back(p);
                return 0;
            case ENTRANCE_KIND_PARK_ENTRANCE: return enter_park_entrance(p, e, tx, ty, nx, ny);
            default:
                p.m_LastEntranceRide = RIDE_INDEX_NONE;
                turn_back(p);
                return 0;
            }
        }
        if (kind == TILE_ELEMENT_KIND_TRACK && band) {
            const Ride* ride = ride_get_used(track_element_get_ride(e));
            if (ride && ride_type_has_flags(ride->m_Type, RIDE_TYPE_FLAG_STALL_OR_FACILITY))
                return enter_stall(p, e, tx, ty);
        }
        // Paths are accepted one unit lower than entrances and stalls, which lets a person walk
        // down onto a path two units below.
        if (kind == TILE_ELEMENT_KIND_PATH && !tile_element_is_ghost(e) && (band || base == z8 - 2))
            return enter_path(p, e, tx, ty, nx, ny);
    }
    return enter_open_land(p, tx, ty, nx, ny);
}

// Picks the next tile for a guest. Open edges are narrowed by banners and wide areas, and the way
// back is kept for dead ends. A single remaining edge is taken directly; otherwise
// choose_at_junction is asked, then chance. Returns 0 if the recorded path has vanished.
int peep_choose_direction_guest(Peep& p) {
    if (p.m_NextFlags & PEEP_NEXT_NOT_PATH)
        return wander(p);
    TileElement* path = find_path_at(p.m_NextX, p.m_NextY, p.m_NextZ);
    if (path == nullptr)
        return 0;
    int edges = path_element_get_edges(path);
    // Looks at elements stored after the path and less than four units above it; each banner there
    // masks out the edges it doesn't allow.
    for (TileElement* e = map_next_element(path); e && tile_element_get_base(e) < p.m_NextZ + 4;
         e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_BANNER)
            edges &= banner_element_get_allowed_edges(e);
    const bool inside = p.m_OutsidePark == 0;
    // A guest with a goal avoids wide areas as long as another edge remains. If all edges lead
    // into them, the full set is kept so the guest isn't stranded.
    if (inside && (p.m_TargetRide != RIDE_INDEX_NONE || (p.m_PeepFlags & PEEP_FLAG_LEAVING_PARK))) {
        int kept = edges;
        for (int d = 0; d < 4; ++d)
            if ((edges & (1 << d)) &&
                peep_path_is_wide_ahead(path, p.m_NextX, p.m_NextY, p.m_NextZ, d) == PATH_AHEAD_WIDE)
                kept &= ~(1 << d);
        if (kept != 0)
            edges = kept;
    }
    if (edges == 0)
        return wander(p);
    const int back = 1 << ((p.m_Direction ^ 2) & 3);
    int choices = edges & ~back;
    // A dead end: the lost and timeout checks run here, and then the way back is the only choice.
    if (choices == 0) {
        peep_check_lost(p);
        peep_check_target_timeout(p);
        peep_check_leaving_timeout(p);
        choices = back;
    }
    int d = -1;
    if (bit_count(choices) == 1) {
        for (int i = 0; i < 4; ++i)
            if (choices & (1 << i))
                d = i;
    } else {
        const uint8_t answer = choose_at_junction(p, path, choices);
        if (answer != PATHFIND_NO_DIRECTION) {
            // The answer is taken even if it isn't among the choices, so a search can send the
            // guest back the way it came.
            d = answer & 3;
        } else if ((game_random() & 0x80) && (choices & (1 << (p.m_Direction & 3)))) {
            d = p.m_Direction & 3;
        } else {
            // Ends because choices has at least one bit set at this point.
            do
                d = int(game_random() & 3);
            while (!(choices & (1 << d)));
        }
    }
    if (!go_direction(p, d))
        return wander(p);
    return 1;
}

// The call every 16th: whether its path (or land) is still under the person.
int peep_check_ground(Peep& p) {
    const bool on_path = (p.m_NextFlags & PEEP_NEXT_NOT_PATH) == 0;
    const int kind = on_path ? TILE_ELEMENT_KIND_PATH : TILE_ELEMENT_KIND_SURFACE;
    // The height must match exactly, so ground that was raised, lowered or removed under a
    // standing person starts a fall.
    for (TileElement* e = map_get_first_element_at(p.m_NextX, p.m_NextY); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == kind && tile_element_get_base(e) == p.m_NextZ)
            return 1;
    peep_set_state(p, PEEP_STATE_FALLING);
    return 0;
}

// ---- Animation ----

namespace {

// Depends on both the sprite set and the group, so it must run after either changes. Callers
// redraw before and after it to cover the old and the new extent.
void take_group_bounds(Peep& p) {
    const PeepAnimationGroup& g = peep_animation_group(p.m_SpriteSet, p.m_AnimGroup);
    p.m_SpriteWidth = g.m_Width;
    p.m_SpriteHeightBelow = g.m_HeightBelow;
    p.m_SpriteHeightAbove = g.m_HeightAbove;
}

}  // namespace

void peep_update_action_sprite(Peep& p) {
    // Values up to 253 are real actions; the two above mark that none is running, and then the
    // activity decides the group.
    uint8_t group = p.m_Action <= 253 ? peep_action_anim_group(p.m_Action) : PEEP_ANIM_GROUP_NONE;
    if (group == PEEP_ANIM_GROUP_NONE)
        group = peep_activity_anim_group(p.m_ActivitySprite);
    if (group == p.m_AnimGroup)
        return;
    redraw(p);
    p.m_AnimGroup = group;
    take_group_bounds(p);
    redraw(p);
}

void peep_set_activity_sprite(Peep& p, uint8_t activity) {
    if (p.m_ActivitySprite == activity)
        return;
    p.m_ActivitySprite = activity;
    // A running action keeps its frame, since the activity's animation shows only after it ends.
    if (p.m_Action >= PEEP_ACTION_NONE_IDLE)
        p.m_AnimFrame = 0;
    peep_update_action_sprite(p);
}

void peep_apply_sprite_set(Peep& p) {
    if (p.m_PendingAnim == p.m_AnimGroup)
        return;
    redraw(p);
    // A pending group out of range falls back to group 0, which keeps the table lookup within
    // bounds.
    p.m_AnimGroup = p.m_PendingAnim < PEEP_ANIM_GROUP_COUNT ? p.m_PendingAnim : 0;
    take_group_bounds(p);
    redraw(p);
}

namespace {

struct ItemSet {
    uint8_t m_Item;
    uint8_t m_Set;
};
// Pairs of item and sprite set, searched from the top: the first item the guest holds decides, so
// a guest with items 8 and 7 gets set 15.
constexpr ItemSet ITEM_SETS[] = {
    {8, 15},  {7, 16},  {13, 22}, {6, 17},  {5, 18},  {22, 35}, {24, 36}, {25, 37}, {9, 20},  {15, 24},
    {16, 31}, {17, 32}, {19, 33}, {21, 34}, {35, 39}, {48, 39}, {36, 35}, {37, 35}, {38, 43}, {40, 44},
    {41, 44}, {42, 46}, {43, 46}, {44, 42}, {45, 41}, {46, 41}, {47, 47}, {52, 45},
};

void release_balloon(Peep& p, bool popped) {
    // A guest without a place on the map loses the item without a sound or a balloon sprite.
    if (p.m_X != SPRITE_LOCATION_NULL) {
        if (popped)
            play_sound_at_position(SOUND_BALLOON_POP, p.m_X, p.m_Y, p.m_Z);
        misc_create_balloon(p.m_X, p.m_Y, p.m_Z + 9, popped, p.m_BalloonColour);
    }
    peep_set_item(p, SHOP_ITEM_BALLOON, false);
    p.m_WindowFlags |= PEEP_WINDOW_INVENTORY;
}

// Counts any element based higher than the person as a roof: at z = 112, one with base 15 covers,
// since 15 * 8 = 120.
bool under_cover(const Peep& p) {
    for (TileElement* e = map_get_first_element_at(p.m_X, p.m_Y); e; e = map_next_element(e))
        if (tile_element_get_base(e) * 8 > p.m_Z)
            return true;
    return false;
}

// The order is the priority. An umbrella in the rain hides carried items, items hide the balloon,
// and the balloon hides nausea, tiredness and toilet needs. Strong nausea over 140 rules out the
// umbrella.
uint8_t choose_sprite_set(Peep& p) {
    if (p.m_Nausea <= 140 && peep_has_item(p, SHOP_ITEM_UMBRELLA) && p.m_X != SPRITE_LOCATION_NULL &&
        g_GameState.m_Park.m_Climate.m_CurrentRain != 0 && !under_cover(p))
        return SPRITE_SET_UMBRELLA;
    for (const ItemSet& is : ITEM_SETS)
        if (peep_has_item(p, is.m_Item))
            return is.m_Set;
    if (p.m_State == PEEP_STATE_WATCHING && (p.m_CurrentSeat & 2))
        return 38;
    if (peep_has_item(p, SHOP_ITEM_BALLOON))
        return SPRITE_SET_BALLOON;
    if (p.m_Nausea > 170)
        return 28;
    if (p.m_Nausea > 140)
        return 27;
    if (p.m_Energy < 64 && p.m_Happiness < 128)
        return 26;
    if (p.m_Energy >= 64 && p.m_Energy < 80 && p.m_Happiness < 128)
        return 25;
    if (p.m_Toilet > 220)
        return 29;
    if (peep_has_item(p, SHOP_ITEM_HAT))
        return 30;
    if (peep_has_item(p, SHOP_ITEM_SUNGLASSES))
        return 40;
    return 0;
}

}  // namespace

void peep_update_sprite_set(Peep& p) {
    if (p.m_PeepType != PEEP_TYPE_GUEST)
        return;
    // Runs before the set is chosen because a held balloon would win over the sets for nausea,
    // tiredness and toilet needs. Letting it go first allows those to show at once.
    if (p.m_SpriteSet == SPRITE_SET_BALLOON && peep_has_item(p, SHOP_ITEM_BALLOON)) {
        if (p.m_Nausea > 140 || !(p.m_Energy > 80 || p.m_Happiness >= 128) || p.m_Toilet > 220) {
            release_balloon(p, false);
        } else {
            const uint32_t r = game_random();
            // The low bits give a chance of about 1 in 200 of losing the balloon, and the high
            // bits of the same number make about one in five of those a pop.
            if ((r & 0xFFF8) <= 327)
                release_balloon(p, r <= 0x3332FFFF);
        }
    }
    const uint8_t set = choose_sprite_set(p);
    if (set == p.m_SpriteSet)
        return;
    p.m_SpriteSet = set;
    p.m_Action = PEEP_ACTION_NONE;
    p.m_AnimFrame = 0;
    p.m_WalkFrame = 0;
    if (is_slow_set(set))
        p.m_PeepFlags |= PEEP_FLAG_SLOW_WALK;
    else
        p.m_PeepFlags &= ~PEEP_FLAG_SLOW_WALK;
    peep_tick_bits_note(p);
    // Forces the update below to take effect. The group may well be the same as before, but its
    // bounds belong to the new set, and peep_update_action_sprite returns early on an equal group.
    p.m_AnimGroup = PEEP_ANIM_GROUP_NONE;
    peep_update_action_sprite(p);
    // The reset above cleared the idle pose, so people who sit or watch get it back at once
    // instead of showing the walking animation.
    if (p.m_State == PEEP_STATE_SITTING || p.m_State == PEEP_STATE_WATCHING) {
        p.m_Action = PEEP_ACTION_NONE_IDLE;
        p.m_PendingAnim = p.m_State == PEEP_STATE_SITTING ? PEEP_ANIM_SITTING : PEEP_ANIM_STANDING;
        peep_apply_sprite_set(p);
    }
}
