/*
 * Moves the park's people forward by one tick: update_all_guests walks the people list, either
 * visiting everyone or, in the deferred form, just those whose plan or place in the list calls for
 * a visit. A visit adds a gain to an 8-bit step budget, and a carry out of that budget calls the
 * handler of the person's state. One place in 128 also takes the periodic update, where guests eat
 * and their moods move towards targets; one in four of those runs the larger 512-tick steps that
 * shift needs and targets and choose rides. State changes go through peep_set_state, which keeps
 * rider counts, windows and plans in step. Whatever alters a field the gain reads has to touch the
 * person's plan, or the deferred walk goes on using the old gain.
 */
#include "game/peeps/peep.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_random.h"
#include "game/core/hud_bridge.h"
#include "game/core/le_fields.h"
#include "game/core/news.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/footpath.h"
#include "game/map/map.h"
#include "game/map/misc_sprites.h"
#include "game/map/plugin.h"
#include "game/map/plugin_types.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/guest_states.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_choice.h"
#include "game/peeps/peep_counters.h"
#include "game/peeps/peep_motion.h"
#include "game/peeps/peep_pathfind.h"
#include "game/peeps/peep_pickup.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_ride_visit.h"
#include "game/peeps/peep_thought.h"
#include "game/peeps/peep_tick_bits.h"
#include "game/peeps/peep_walk.h"
#include "game/peeps/staff.h"
#include "game/peeps/staff_behaviour.h"
#include "game/peeps/staff_patrol.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"

uint16_t g_GuestListSelectedRow = 0xFFFF;

namespace {

constexpr int SOUND_EXPLOSION = 14;
constexpr uint32_t HUD_PERSON_CODE = 8;
constexpr uint8_t GAME_MODE_EDITORS = 0x0E;
constexpr uint8_t RIDE_TYPE_MUSIC_A = 33;
constexpr uint8_t RIDE_TYPE_MUSIC_B = 25;
constexpr uint8_t RIDE_MUSIC_ALWAYS = 40;

// Thoughts of guests with the crowded-name flag: one of these at random, 255 none.
constexpr uint8_t RANDOM_THOUGHTS[16] = {16, 19, 26, 20, 21, 35, 32, 34, 35, 37, 71, 13, 14, 22, 255, 255};

// Food and drink items and the containers they leave.
struct ContainerEntry {
    uint8_t m_Item;
    uint8_t m_Container;
};
// An item missing here leaves nothing behind, and several items may share a container: 7, 13 and
// 15 all leave 11.
constexpr ContainerEntry CONTAINERS[] = {
    {5, 10},  {6, 12},  {7, 11},  {13, 11}, {15, 11}, {22, 23}, {24, 26}, {25, 27}, {36, 23},
    {37, 23}, {40, 53}, {41, 53}, {42, 49}, {43, 49}, {44, 51}, {45, 50}, {46, 50},
};

// Every state's handler: the guests', the ride visits' and the staff's.
PeepStateHandler s_Handlers[PEEP_STATE_COUNT] = {
    peep_update_falling,              // 0
    peep_update_landed,               // 1
    peep_update_ride_visit,           // 2
    peep_update_on_ride,              // 3
    peep_update_ride_visit,           // 4
    peep_update_walking,              // 5
    peep_update_queuing,              // 6
    peep_update_ride_visit,           // 7
    peep_update_sitting,              // 8
    peep_update_picked,               // 9
    staff_update_patrolling,          // 10
    staff_update_mowing,              // 11
    staff_update_sweeping,            // 12
    peep_update_entering_park,        // 13
    peep_update_leaving_park,         // 14
    staff_update_answering,           // 15
    staff_update_fixing,              // 16
    peep_update_buying,               // 17
    peep_update_watching,             // 18
    staff_update_emptying_bin,        // 19
    peep_update_using_bin,            // 20
    staff_update_watering,            // 21
    staff_update_heading_to_inspect,  // 22
    staff_update_fixing,              // 23
};
// The place count of the guest now in periodic_512, kept so the 1024-tick test further down works
// on the same phase that let the guest in.
int s_PeriodicPhase;

GameState& state() { return g_GameState; }
ParkState& park() { return g_GameState.m_Park; }
uint32_t ticks() { return park().m_ScenarioTicks; }
uint16_t rand16() { return uint16_t(game_random() & 0xFFFF); }

void redraw(Peep& peep) { invalidate_entity(peep_sprite(peep)); }

// peep_get for the update walk, which asks twice for every person of every tick.
Peep* listed_person(uint16_t index) {
    // The bound comes before the pool is indexed. A null result is also how the walks notice that
    // a visit removed the person they meant to go to next.
    if (index >= SPRITE_SLOT_COUNT)
        return nullptr;
    SpriteRecord& sprite = state().m_Sprites[index];
    return sprite.m_Kind == SPRITE_KIND_PERSON && sprite.m_List == SPRITE_LIST_PEOPLE ? peep_of(&sprite) : nullptr;
}

// Items are bits spread over two 32-bit words, so each group needs a mask for the low word and one
// for the high word.
bool carries_food(const Peep& p) {
    return (p.m_ItemsLow & PEEP_ITEMS_FOOD_LOW) || (p.m_ItemsHigh & PEEP_ITEMS_FOOD_HIGH);
}
bool carries_food_or_drink(const Peep& p) {
    return (p.m_ItemsLow & PEEP_ITEMS_FOOD_OR_DRINK_LOW) || (p.m_ItemsHigh & PEEP_ITEMS_FOOD_OR_DRINK_HIGH);
}

// A guest entering a ride counts as walking in sub-states 15 and 17 alone; in the others the
// walking costs of periodic_by_state do not apply.
bool is_walking_or_entering(const Peep& p) {
    return p.m_State == PEEP_STATE_WALKING || p.m_State == PEEP_STATE_ENTERING_PARK ||
           p.m_State == PEEP_STATE_LEAVING_PARK ||
           (p.m_State == PEEP_STATE_ENTERING_RIDE && (p.m_SubState == 15 || p.m_SubState == 17));
}

bool park_has_money() { return (park().m_Head.m_Flags & PARK_FLAG_NO_MONEY) == 0; }

// ---- Effects on the guests around ----

void apply_tile_effects(Peep& peep) {
    constexpr uint32_t EFFECTS =
        PEEP_FLAG_PURPLE | PEEP_FLAG_PIZZA | PEEP_FLAG_CONTAGIOUS | PEEP_FLAG_JOY | PEEP_FLAG_ICE_CREAM;
    const uint32_t flags = peep.m_PeepFlags & EFFECTS;
    // Someone off the map, whose coordinates fall outside 0 to 8191, has no tile whose sprites
    // could be walked.
    if (flags == 0 || peep.m_X < 0 || peep.m_Y < 0 || peep.m_X >= 8192 || peep.m_Y >= 8192)
        return;
    // 1457 of the 65536 draws pass, about one in 45. The flag is tested first, so other guests
    // take no number from the shared random sequence.
    if ((flags & PEEP_FLAG_JOY) && rand16() <= 1456 && peep.m_Action >= PEEP_ACTION_NONE_IDLE)
        peep_begin_action(peep, PEEP_ACTION_JOY);
    // Joy acts on its bearer only, so without another effect the tile need not be searched.
    if ((flags & ~PEEP_FLAG_JOY) == 0)
        return;
    uint16_t at = sprite_first_on_tile(peep.m_X, peep.m_Y);
    // The step limit ends the walk even if the tile links form a loop.
    for (int steps = 0; at != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        SpriteRecord* sprite = sprite_get(at);
        // Read here so that the continues below still move on to the next sprite.
        at = sprite->m_NextInTile;
        if (sprite->m_Kind != SPRITE_KIND_PERSON || peep_of(sprite) == &peep)
            continue;
        Peep& other = *peep_of(sprite);
        // A tile may hold paths at several heights; only guests within 32 units up or down are
        // reached.
        if (other.m_PeepType != PEEP_TYPE_GUEST || std::abs(other.m_Z - peep.m_Z) > 32)
            continue;
        if (flags & PEEP_FLAG_PURPLE) {
            other.m_ShirtColour = 5;
            other.m_TrousersColour = 5;
            redraw(other);
        }
        // The item test makes this happen once for each guest, until the pizza is gone again.
        if ((flags & PEEP_FLAG_PIZZA) && !peep_has_item(other, SHOP_ITEM_PIZZA)) {
            peep_set_item(other, SHOP_ITEM_PIZZA, true);
            // Dividing by 8 leaves a quarter turn from 0 to 3, and ^ 2 gives the opposite one. A
            // bearer with direction 8 is in quarter 1, so guests in quarter 3 (24 to 31) face it
            // and wave, unless an action is under way.
            if (other.m_SpriteDirection / 8 == ((peep.m_SpriteDirection / 8) ^ 2) &&
                other.m_Action >= PEEP_ACTION_NONE_IDLE)
                peep_begin_action(other, PEEP_ACTION_WAVE);
        }
        // This asks for exactly the idle value, where the other tests accept it and whatever lies
        // above it.
        if ((flags & PEEP_FLAG_CONTAGIOUS) && other.m_Action == PEEP_ACTION_NONE_IDLE)
            peep_begin_action(other, PEEP_ACTION_SICK);
        if ((flags & PEEP_FLAG_ICE_CREAM) && !peep_has_item(other, SHOP_ITEM_ICE_CREAM)) {
            peep_set_item(other, SHOP_ITEM_ICE_CREAM, true);
            peep_update_sprite_set(other);
        }
    }
}

// ---- Periodic steps ----

void explode(Peep& peep) {
    play_sound_at_position(SOUND_EXPLOSION, peep.m_X, peep.m_Y, peep.m_Z);
    misc_create_explosion_cloud(peep.m_X, peep.m_Y, peep.m_Z);
    misc_create_explosion_flare(peep.m_X, peep.m_Y, peep.m_Z);
    // Goes last, because the sound and both effects read the position from the record. The caller
    // must not use the guest afterwards, which is why periodic_512 returns false.
    peep_remove_from_park(peep);
}

// The first call starts the departure: timer at 24, leaving flag set, chosen entrance forgotten.
// Later calls, which periodic_by_state makes for guests already leaving, drop the target ride and
// return early while the timer is below 60, so the thought is not repeated each time.
void go_home(Peep& peep) {
    peep.m_TargetRide = RIDE_INDEX_NONE;
    if (!(peep.m_PeepFlags & PEEP_FLAG_LEAVING_PARK)) {
        peep.m_TargetTimer = 24;
        peep.m_PeepFlags = (peep.m_PeepFlags | PEEP_FLAG_LEAVING_PARK) & ~PEEP_FLAG_PARK_ENTRANCE_CHOSEN;
    } else if (peep.m_TargetTimer < 60) {
        return;
    }
    peep_insert_thought(peep, PEEP_THOUGHT_GO_HOME, 255);
    post_window_update(WINDOW_UPDATE_PERSON, peep.m_Index);
    peep.m_NoTargetCounter = 0;
}

// Hunger counts down from full, so a low value means a hungry guest. Two points of it become two
// of energy target and one of toilet need. Below 3 nothing is digested, which keeps the unsigned
// subtraction from wrapping; the two gains stop at 255.
void digest(Peep& peep) {
    if (peep.m_Hunger < 3)
        return;
    peep.m_Hunger -= 2;
    peep.m_EnergyTarget = uint8_t(peep.m_EnergyTarget > 253 ? 255 : peep.m_EnergyTarget + 2);
    peep.m_Toilet = uint8_t(peep.m_Toilet == 255 ? 255 : peep.m_Toilet + 1);
}

// Needs that lead to a thought and a search, every 1024 ticks inside the park.
void think_about_needs(Peep& peep) {
    // Five entries suffice: a guest on its way out adds one, any other at most one for each of the
    // five tests.
    uint8_t list[5];
    int n = 0;
    if (peep.m_PeepFlags & PEEP_FLAG_LEAVING_PARK) {
        list[n++] = PEEP_THOUGHT_GO_HOME;
    } else {
        // Anything edible or drinkable in hand silences both hunger and thirst, whichever of the
        // two it would help.
        const bool fed = carries_food_or_drink(peep);
        if (peep.m_Energy <= 70 && peep.m_Happiness < 128)
            list[n++] = 19;
        if (peep.m_Hunger <= 10 && !fed)
            list[n++] = 20;
        if (peep.m_Thirst <= 25 && !fed)
            list[n++] = 21;
        if (peep.m_Toilet >= 160)
            list[n++] = 22;
        // Short of cash but content and not tired; a guest in a worse mood is left to the go-home
        // test of periodic_by_state.
        if (park_has_money() && peep.m_Cash <= 90 && peep.m_Happiness >= 105 && peep.m_Energy >= 70)
            list[n++] = 169;
    }
    if (n == 0)
        return;
    // Scales a byte to an index from 0 to n - 1 without a division. With three entries a draw of
    // 200 gives 600 >> 8 = 2, and the highest draw with five gives 1275 >> 8 = 4.
    const uint8_t thought = list[((game_random() & 0xFF) * uint32_t(n)) >> 8];
    // The thought comes whether or not the search after it finds anything; thought 19 has no
    // search at all.
    peep_insert_thought(peep, thought, 255);
    switch (thought) {
    case 20: peep_pick_facility(peep, RIDE_TYPE_FLAG_SELLS_FOOD); break;
    case 21: peep_pick_facility(peep, RIDE_TYPE_FLAG_SELLS_DRINKS); break;
    case 22: peep_pick_facility(peep, RIDE_TYPE_FLAG_IS_TOILET); break;
    case 169: peep_pick_stall(peep, 45); break;
    default: break;
    }
}

// The end of the 512-tick steps for every state: targets drift and a queasy walker may
// be sick.
void drift_targets(Peep& peep) {
    // Worked in an int so it can pass below zero before it is stored. With energy above 50 the
    // target creeps towards the middle by 1; at 50 or less it only falls, by 1 in the lower half
    // and by 3 in the upper. Example: 200 with energy 40, hunger 5 and toilet 200 goes to 197,
    // 196, then 195.
    int v = peep.m_HappinessTarget;
    if (peep.m_Energy <= 50)
        v = v < 128 ? v - 1 : v - 3;
    else
        v = v < 128 ? v + 1 : v - 1;
    // Needed before the value is narrowed: a tired guest at 0 has just gone to -1, which would be
    // stored as 255.
    v = v < 0 ? 0 : v;
    peep.m_NauseaTarget = uint8_t(peep.m_NauseaTarget >= 2 ? peep.m_NauseaTarget - 2 : 0);
    // Hunger and thirst stop at a target of 1; the toilet need below may take it to 0.
    if (peep.m_Hunger <= 10 && v >= 2)
        --v;
    if (peep.m_Thirst <= 10 && v >= 2)
        --v;
    if (peep.m_Toilet >= 195 && v != 0)
        --v;
    peep.m_HappinessTarget = uint8_t(v);
    if (peep.m_State == PEEP_STATE_WALKING && peep.m_NauseaTarget >= 128) {
        // For nausea from 128 up this is (nausea - 128) / 2: 384 is 512 - 128, and the mask drops
        // the surplus 256. Nausea 200 gives 292, masked to 36, so 37 of 256 draws pass.
        const uint32_t chance = ((uint32_t(peep.m_Nausea) + 384) / 2) & 0xFF;
        if ((game_random() & 0xFF) <= chance && peep.m_Action >= PEEP_ACTION_NONE_IDLE) {
            peep_begin_action(peep, PEEP_ACTION_SICK);
            guest_trail_add_event(peep, 58, 255);
        }
    }
}

void periodic_by_state(Peep& peep) {
    const bool inside = peep.m_OutsidePark == 0;
    if (is_walking_or_entering(peep)) {
        // Walking tires by 2 a step until the target is 31 or 32; move_moods holds the energy
        // itself at 32 or more.
        if (peep.m_EnergyTarget >= 33)
            peep.m_EnergyTarget -= 2;
        if (park().m_Climate.m_CurrentTemperature >= 21 && peep.m_Thirst >= 5)
            --peep.m_Thirst;
        if (inside) {
            if (peep.m_PeepFlags & PEEP_FLAG_LEAVING_PARK) {
                go_home(peep);
            } else {
                // Without money, energy and happiness must both be low. With money any one of low
                // energy, low happiness or little cash is enough, and the limits differ.
                bool tired;
                if (!park_has_money())
                    tired = peep.m_Energy <= 69 && peep.m_Happiness <= 59;
                else
                    tired = peep.m_Energy < 55 || peep.m_Happiness < 45 || peep.m_Cash < 50;
                // 3277 of 65536 draws, about 5%, so tired guests leave one by one over many steps.
                // The draw is taken for tired guests alone.
                if (tired && rand16() <= 3276)
                    go_home(peep);
            }
        }
        digest(peep);
    } else if (peep.m_State == PEEP_STATE_QUEUING) {
        if (peep.m_TimeInQueue >= 2000) {
            for (TileElement* e = map_get_first_element_at(peep.m_NextX, peep.m_NextY); e; e = map_next_element(e)) {
                // Several paths can lie above each other on the tile, so kind and base height must
                // both match the one the guest stands on. The break further down ends the search
                // at that path.
                if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_PATH || tile_element_get_base(e) != peep.m_NextZ)
                    continue;
                const int addition = path_element_get_addition(e);
                if (addition != 0 && !path_element_is_addition_ghost(e) &&
                    (peep_path_addition_flags(addition) & PATH_ADDITION_FLAG_QUEUE_ONLY)) {
                    // The 4 taken after the loop still applies: a target of 100 becomes 102 here
                    // and 98 there, where a queue without such an addition would bring it to 96.
                    if (peep.m_HappinessTarget < 90)
                        peep.m_HappinessTarget = 92;
                    else if (peep.m_HappinessTarget <= 164)
                        peep.m_HappinessTarget += 2;
                }
                break;
            }
            peep.m_HappinessTarget = uint8_t(peep.m_HappinessTarget < 5 ? 0 : peep.m_HappinessTarget - 4);
        }
        digest(peep);
    } else if (peep.m_State == PEEP_STATE_SITTING) {
        // Sitting restores 5 at a time and stops adding at 136 or more, so it ends no higher than
        // 140.
        if (peep.m_EnergyTarget <= 135)
            peep.m_EnergyTarget += 5;
        // Drink turns into toilet need even while resting. The test leaves thirst at 2 or more, so
        // the subtraction cannot wrap.
        if (peep.m_Thirst > 5) {
            peep.m_Thirst -= 4;
            peep.m_Toilet = uint8_t(peep.m_Toilet > 252 ? 255 : peep.m_Toilet + 3);
        }
        if (peep.m_NauseaTarget >= 50)
            peep.m_NauseaTarget -= 6;
        digest(peep);
    }
}

// Steps P1 to P11, every 512 ticks. False when the guest is gone.
bool periodic_512(Peep& peep, int c) {
    // Set before anything else, as the 1024-tick test below reads it.
    s_PeriodicPhase = c;
    if (peep.m_PeepFlags & PEEP_FLAG_CROWDED) {
        // Two of the sixteen entries are 255, so in one step out of eight, on average, the guest
        // thinks nothing.
        const uint8_t thought = RANDOM_THOUGHTS[game_random() & 15];
        if (thought != 255)
            peep_insert_thought(peep, thought, 255);
    }
    // A guest with a null location is not at any place where the effects could appear, so it waits
    // for a later step.
    if ((peep.m_PeepFlags & PEEP_FLAG_EXPLODE) && peep.m_X != SPRITE_LOCATION_NULL) {
        explode(peep);
        return false;
    }
    if ((peep.m_PeepFlags & PEEP_FLAG_HUNGER) && peep.m_Hunger >= 15)
        peep.m_Hunger -= 15;
    // Adds 50 only up to 180, so the result is at most 230 and cannot overflow.
    if ((peep.m_PeepFlags & PEEP_FLAG_TOILET) && peep.m_Toilet <= 180)
        peep.m_Toilet += 50;
    if (peep.m_PeepFlags & PEEP_FLAG_HAPPINESS)
        peep.m_HappinessTarget = 5;
    if (peep.m_PeepFlags & PEEP_FLAG_NAUSEA) {
        // The target alone would take effect slowly, so nausea itself is also lifted to 130 if it
        // is lower.
        peep.m_NauseaTarget = 200;
        if (peep.m_Nausea <= 129)
            peep.m_Nausea = 130;
    }
    if (peep.m_AngryTimer != 0)
        --peep.m_AngryTimer;
    if (peep.m_State == PEEP_STATE_WALKING || peep.m_State == PEEP_STATE_SITTING) {
        // Counts only steps spent walking or sitting; the eighteenth, after 18 * 512 = 9216 such
        // ticks, rates the place and starts again from 0.
        if (++peep.m_SurroundingsTimer >= 18) {
            peep.m_SurroundingsTimer = 0;
            if (peep.m_X != SPRITE_LOCATION_NULL) {
                const int r = peep_rate_surroundings(peep.m_X & ~31, peep.m_Y & ~31, peep.m_Z);
                if (r != 0) {
                    peep.m_HappinessTarget = uint8_t(peep.m_HappinessTarget >= 211 ? 255 : peep.m_HappinessTarget + 45);
                    // Ratings 1 to 4 become thoughts 34 to 37; 0 means nothing worth a thought and
                    // leaves the mood alone.
                    peep_insert_thought(peep, uint8_t(r + 33), 255);
                }
            }
        }
    }
    peep_update_sprite_set(peep);
    if (peep.m_State == PEEP_STATE_ON_RIDE || peep.m_State == PEEP_STATE_ENTERING_RIDE) {
        // Counts 512-tick steps and stops at 255 instead of wrapping to a short time. From 15
        // steps (7680 ticks) happiness falls by 5 a step, and from 22 (11264 ticks) the guest also
        // complains.
        if (peep.m_RideTime < 255)
            ++peep.m_RideTime;
        if (peep.m_PeepFlags & PEEP_FLAG_WOW)
            peep_insert_thought(peep, 70, 255);
        if (peep.m_RideTime >= 15)
            peep.m_HappinessTarget = uint8_t(peep.m_HappinessTarget <= 4 ? 0 : peep.m_HappinessTarget - 5);
        if (peep.m_RideTime >= 22) {
            const Ride* ride = ride_get_used(peep.m_CurrentRide);
            const bool long_ride = ride && ride_type_has_flags(ride->m_Type, RIDE_TYPE_FLAG_LONG_RIDE_THOUGHT);
            peep_insert_thought(peep, long_ride ? 29 : 28, peep.m_CurrentRide);
        }
    }
    const bool inside = peep.m_OutsidePark == 0;
    const bool leaving = (peep.m_PeepFlags & PEEP_FLAG_LEAVING_PARK) != 0;
    // A guest that has been in the park for 5 * 2048 = 10240 ticks without a ride or a target gets
    // one more search here.
    if (inside && peep.m_State == PEEP_STATE_WALKING && !leaving && peep.m_RidesRidden == 0 &&
        peep.m_TargetRide == RIDE_INDEX_NONE && (ticks() - peep.m_ParkEntryTime) / 2048 >= 5) {
        peep_pick_ride(peep);
        // The search found nothing: the guest loses half the happiness scale and sets off home.
        // The rest of the step is skipped, but digestion and the drift must still run, so they are
        // called before returning true.
        if (peep.m_TargetRide == RIDE_INDEX_NONE) {
            peep.m_HappinessTarget = uint8_t(peep.m_HappinessTarget < 128 ? 0 : peep.m_HappinessTarget - 128);
            go_home(peep);
            digest(peep);
            drift_targets(peep);
            return true;
        }
    }
    if (peep.m_State == PEEP_STATE_WATCHING && !leaving && peep.m_X != SPRITE_LOCATION_NULL) {
        const uint16_t r = rand16();
        // Masking off the lowest bit makes 0x5555 pass and 0x5556 fail, so a third of the draws
        // let a guest with another target switch. A guest without a target always goes on.
        if (peep.m_TargetRide == RIDE_INDEX_NONE || (r & 0xFFFE) <= 0x5555) {
            const Ride* ride = ride_get_used(peep.m_CurrentRide);
            // The watched ride becomes the target if it is open and is not the target already.
            if (ride && peep.m_CurrentRide != peep.m_TargetRide && ride->m_Status == RIDE_STATUS_OPEN) {
                peep.m_TargetRide = peep.m_CurrentRide;
                peep.m_TargetTimer = 200;
                peep.m_CurrentCar = 1;
                peep_reset_path_goal(peep);
                post_window_update(WINDOW_UPDATE_PERSON, peep.m_Index);
                peep.m_NoTargetCounter = 0;
                if (peep_has_item(peep, SHOP_ITEM_MAP) && peep.m_Action >= PEEP_ACTION_NONE_IDLE)
                    peep_begin_action(peep, PEEP_ACTION_READ_MAP);
            }
        }
    }
    // With a map one step in eight starts a search (8192 of 65536), without one about one in
    // thirty.
    if (rand16() < (peep_has_item(peep, SHOP_ITEM_MAP) ? 8192 : 2184))
        peep_pick_ride(peep);
    // The caller has already matched the low nine bits, so this looks at the tenth and the two
    // branches alternate. At count 5, tick 5 goes to the needs branch, tick 517 to the nausea
    // branch and tick 1029 to the needs again.
    if (((ticks() ^ uint32_t(s_PeriodicPhase)) & 1023) != 0) {
        // From 140 there is just a thought; from 200 the guest also looks for a stall of type 48.
        if (peep.m_Nausea >= 140) {
            if (peep.m_Nausea < 200) {
                peep_insert_thought(peep, 2, 255);
            } else {
                peep_pick_stall(peep, 48);
                peep_insert_thought(peep, 3, 255);
            }
        }
    } else if (inside && (peep.m_State == PEEP_STATE_WALKING || peep.m_State == PEEP_STATE_SITTING)) {
        think_about_needs(peep);
    }
    // Runs before the drift, which then works on the hunger, thirst and toilet values left by this
    // step.
    periodic_by_state(peep);
    drift_targets(peep);
    return true;
}

void use_up_food_or_drink(Peep& peep) {
    // One item goes at a time: the lowest numbered, with the low word searched before the high
    // one. -1 keeps both loops looking and ends them at the first hit.
    int item = -1;
    const uint32_t low = peep.m_ItemsLow & PEEP_ITEMS_FOOD_OR_DRINK_LOW;
    const uint32_t high = peep.m_ItemsHigh & PEEP_ITEMS_FOOD_OR_DRINK_HIGH;
    for (int i = 0; i < 32 && item < 0; ++i)
        if (low & (1u << i))
            item = i;
    for (int i = 0; i < 32 && item < 0; ++i)
        if (high & (1u << i))
            item = 32 + i;
    if (item < 0)
        return;
    peep_set_item(peep, item, false);
    for (const ContainerEntry& c : CONTAINERS)
        if (c.m_Item == item)
            peep_set_item(peep, c.m_Container, true);
    // Asks for a window refresh, which the walk performs after the person's tick.
    peep.m_WindowFlags |= PEEP_WINDOW_INVENTORY;
    peep_update_sprite_set(peep);
}

void eat_and_drink(Peep& peep) {
    if (!carries_food_or_drink(peep))
        return;
    // An item with no time set gets 3, enough for a single call.
    if (peep.m_ConsumeTime == 0)
        peep.m_ConsumeTime = 3;
    // Food is not consumed on a ride; the time set above stays as it is until the guest is off.
    if (peep.m_State == PEEP_STATE_ON_RIDE)
        return;
    // The end is judged by the time before the subtraction. Starting from 10, calls leave 7, 4, 1
    // and 0, and the item is used up in the fourth, when this reads 1.
    const uint8_t before = peep.m_ConsumeTime;
    peep.m_ConsumeTime = uint8_t(before < 3 ? 0 : before - 3);
    // Food comes first: as long as any is carried, thirst gets worse, and a drink in the other
    // hand helps only once the food is gone.
    if (carries_food(peep)) {
        peep.m_Hunger = uint8_t(peep.m_Hunger > 248 ? 255 : peep.m_Hunger + 7);
        peep.m_Thirst = uint8_t(peep.m_Thirst < 3 ? 0 : peep.m_Thirst - 3);
        peep.m_Toilet = uint8_t(peep.m_Toilet >= 254 ? 255 : peep.m_Toilet + 2);
    } else {
        peep.m_Thirst = uint8_t(peep.m_Thirst > 248 ? 255 : peep.m_Thirst + 7);
    }
    if (before <= 3)
        use_up_food_or_drink(peep);
}

void move_moods(Peep& peep) {
    // Energy falls by 2 or rises by 4 a call and stops at its target, then is held between 32 and
    // 128. With energy 127 and target 200 it reaches 131 and is cut to 128. Comparing with the old
    // value avoids a window refresh when nothing changed.
    const uint8_t energy = peep.m_Energy;
    int e = energy;
    if (e > peep.m_EnergyTarget) {
        e -= 2;
        e = e < peep.m_EnergyTarget ? peep.m_EnergyTarget : e;
    } else if (e < peep.m_EnergyTarget) {
        e += 4;
        e = e > peep.m_EnergyTarget ? peep.m_EnergyTarget : e;
    }
    e = e < 32 ? 32 : (e > 128 ? 128 : e);
    peep.m_Energy = uint8_t(e);
    if (peep.m_Energy != energy)
        peep.m_WindowFlags |= PEEP_WINDOW_NEEDS;

    const uint8_t happiness = peep.m_Happiness;
    int h = happiness;
    if (h > peep.m_HappinessTarget)
        h = h - 4 < peep.m_HappinessTarget ? peep.m_HappinessTarget : h - 4;
    else if (h < peep.m_HappinessTarget)
        h = h + 4 > peep.m_HappinessTarget ? peep.m_HappinessTarget : h + 4;
    peep.m_Happiness = uint8_t(h);
    if (peep.m_Happiness != happiness)
        peep.m_WindowFlags |= PEEP_WINDOW_MOOD;

    // Unlike the other two, nausea does not stop at its target: from 10 with target 12 it goes to
    // 14, then back to 10. Only the ends, 0 and 255, are guarded.
    const uint8_t nausea = peep.m_Nausea;
    int n = nausea;
    if (n > peep.m_NauseaTarget)
        n = n < 4 ? 0 : n - 4;
    else if (n < peep.m_NauseaTarget)
        n = n > 251 ? 255 : n + 4;
    peep.m_Nausea = uint8_t(n);
    if (peep.m_Nausea != nausea)
        peep.m_WindowFlags |= PEEP_WINDOW_MOOD;
}

}  // namespace

// ---- Resets ----

void peep_reset_guest_numbering() {
    g_GuestListSelectedRow = 0xFFFF;
    park().m_GuestValues.m_NextGuestNumber = 1;
}
void peep_list_state_reset() { g_GuestListSelectedRow = 0xFFFF; }

// The setting is stored the other way round: zero here switches generated names on.
void peep_set_real_names(int realNames) { peep_set_generated_names(realNames == 0); }

// ---- Items and actions ----

bool peep_has_item(const Peep& peep, int item) {
    // Item numbers outside the two words would shift by a wrong amount, so they read as not
    // carried, and peep_set_item ignores them.
    if (item < 0 || item >= PEEP_ITEM_COUNT)
        return false;
    return item < 32 ? (peep.m_ItemsLow >> item) & 1 : (peep.m_ItemsHigh >> (item - 32)) & 1;
}

void peep_set_item(Peep& peep, int item, bool on) {
    if (item < 0 || item >= PEEP_ITEM_COUNT)
        return;
    uint32_t& word = item < 32 ? peep.m_ItemsLow : peep.m_ItemsHigh;
    // The mask suits both words: item 36 is bit 4 of the high one.
    const uint32_t bit = 1u << (item & 31);
    word = on ? (word | bit) : (word & ~bit);
}

// Frame and step go back to 0 before the sprite is worked out, so a new action starts at its
// beginning. Callers test first that no action is running, since this replaces whatever is there.
void peep_begin_action(Peep& peep, uint8_t action) {
    peep.m_Action = action;
    peep.m_AnimFrame = 0;
    peep.m_ActionStep = 0;
    // The gain on a slope depends on m_Action, so a plan made before this change no longer holds.
    peep_motion_touch(peep);
    peep_update_action_sprite(peep);
    redraw(peep);
}

// ---- Handlers ----

namespace {

// The states whose handler does something on a step of the budget (one is set and it is not
// the ride's, which does nothing), a bit each: the deferred walk's plans read it every visit.
uint32_t stepping_states() {
    uint32_t states = 0;
    for (int i = 0; i < PEEP_STATE_COUNT; ++i)
        if (s_Handlers[i] != nullptr && s_Handlers[i] != peep_update_on_ride)
            states |= 1u << i;
    return states;
}
// Built from s_Handlers, which stands above it in this file. It has to be worked out again after
// any change to that table, as peep_set_state_handler does.
uint32_t s_SteppingStates = stepping_states();
// Each state takes one bit of a 32-bit word.
static_assert(PEEP_STATE_COUNT <= 32);

}  // namespace

// Returns the previous handler so a caller can put it back. Null may mean a state out of range or
// one that had no handler; a null handler is allowed and makes the state do nothing.
PeepStateHandler peep_set_state_handler(int state, PeepStateHandler handler) {
    if (state < 0 || state >= PEEP_STATE_COUNT)
        return nullptr;
    PeepStateHandler old = s_Handlers[state];
    peep_motion_replan_all();  // which states step decides the plans
    s_Handlers[state] = handler;
    s_SteppingStates = stepping_states();
    return old;
}

void peep_call_state_handler(Peep& peep) {
    // The state is a plain byte of the record, so it is checked before it indexes the table.
    if (peep.m_State >= PEEP_STATE_COUNT)
        return;
    if (PeepStateHandler handler = s_Handlers[peep.m_State])
        handler(peep);
}

// ---- The update loop ----

namespace {

// A person's gain this tick, from its energy, whether it queues, its slow walk (the tick bit)
// and whether it stands on a slope with no action: a queuing guest gains at least 95, a slow
// walker not queuing half, a slope takes a half (a quarter when queuing).
constexpr int gain_rule(int energy, bool queuing, bool slow, bool sloped) {
    // Queuing overrules the slow walk, and the floor of 95 comes before the slope. A queuing guest
    // with energy 40 on a slope gets 95, then 47 + 23 = 70.
    int gain = queuing && energy <= 94 ? 95 : energy;
    if (slow && !queuing)
        gain /= 2;
    if (sloped)
        gain = queuing ? gain / 2 + gain / 4 : gain / 2;
    return gain;
}
// Every case of the rule, indexed as motion_gain builds it. Which person queues, walks slowly
// or steps this tick differs at random from one to the next, so a look-up without branches
// beats the rule's conditions in the walk (which runs it twice a visit).
struct GainTable {
    // Bits 0 to 7 of the index are the energy, bit 8 queuing, bit 9 the slow walk and bit 10 the
    // slope. motion_gain must build the same layout.
    uint8_t m_Of[2048] = {};
    constexpr GainTable() {
        for (int i = 0; i < 2048; ++i)
            m_Of[i] = uint8_t(gain_rule(i & 255, (i >> 8) & 1, (i >> 9) & 1, (i >> 10) & 1));
    }
};
constexpr GainTable GAINS;
// 3 << 9 sets slow and sloped: 200 is halved twice to 50. 5 << 8 sets queuing and sloped: 120
// gives 60 + 30 = 90.
static_assert(GAINS.m_Of[40 | 1 << 8] == 95 && GAINS.m_Of[200 | 1 << 9] == 100 && GAINS.m_Of[200 | 3 << 9] == 50 &&
              GAINS.m_Of[120 | 5 << 8] == 90);

[[gnu::always_inline]] inline int motion_gain(const Peep& peep, uint8_t bits) {
    // The shift by 3 below picks out this bit and breaks if its value changes.
    static_assert(PEEP_TICK_SLOW_WALK == 8);
    const uint32_t queuing = peep.m_State == PEEP_STATE_QUEUING;
    // Joined with & rather than &&, which keeps the look-up free of branches.
    const uint32_t sloped =
        uint32_t((peep.m_NextFlags & PEEP_NEXT_SLOPED) != 0) & uint32_t(peep.m_Action == PEEP_ACTION_NONE);
    return GAINS.m_Of[peep.m_Energy | queuing << 8 | uint32_t((bits >> 3) & 1) << 9 | sloped << 10];
}

// A person's tick: `slot` its place in the pool (SPRITE_SLOT_COUNT outside it), `bits` its
// tick bits, which say which of the colder lines (thoughts, previous ride, effects) it
// needs, `gain` its motion_gain.
[[gnu::always_inline]] inline void person_tick(Peep& peep, size_t slot, uint8_t bits, int gain) {
    // The thought and previous-ride timers: counted now, or only owed in the lazy form.
    if (peep.m_PeepType == PEEP_TYPE_GUEST && (bits & (PEEP_TICK_PREVIOUS_RIDE | PEEP_TICK_THOUGHTS))) {
        // Someone without a pool slot has no counter entry to owe time in, so its timers are
        // stepped directly.
        if (slot < SPRITE_SLOT_COUNT)
            peep_counters_visit(peep, slot);
        else
            peep_counters_step(peep);
    }
    // The budget is the low byte of a running sum, and a carry means one step. With budget 200 and
    // gain 95 the sum is 295: 39 stays and the handler runs. The gain therefore sets the pace, at
    // about gain / 256 steps a tick.
    const int sum = peep.m_StepBudget + gain;
    // Stored before the handler runs, which may remove the person or change its state.
    peep.m_StepBudget = uint8_t(sum);
    if (sum >= 256) {
        peep_call_state_handler(peep);
        // On a tick with a step the tile effects are left out.
        return;
    }
    if (bits & PEEP_TICK_FLAGS)
        apply_tile_effects(peep);
}

uint8_t bits_of(uint16_t slot, const Peep& peep) {
    return g_PeepTickBits.m_Built ? g_PeepTickBits.m_Bits[slot] : peep_tick_bits_rebuild(*peep_sprite(peep));
}

// After a person's tick: its window's refresh when something asked for one.
[[gnu::always_inline]] inline void refresh_window(Peep& peep) {
    // The handler may have taken the person off the list, and then its window must not be
    // refreshed.
    if (peep.m_List == SPRITE_LIST_PEOPLE && peep.m_WindowFlags != 0) {
        hud_bridge_refresh_window(hud_bridge_get(), int32_t(HUD_PERSON_CODE + uint32_t(peep.m_Index) * 256), 0, 0);
        peep.m_WindowFlags = 0;
    }
}

// The every-tick walk from `at`, `c` people counted before it.
void walk_every_tick(uint16_t at, int c) {
    const uint32_t tick = ticks();
    for (int steps = 0; at != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        Peep* peep = listed_person(at);
        if (peep == nullptr)
            return;
        // Taken before the visit, which may remove the person and with it the link.
        const uint16_t next = peep->m_Next;
        bool present = true;
        // Holds when count and tick agree in their low seven bits. At tick 300 (300 & 127 = 44) it
        // picks counts 44, 172, 300 and so on, which spreads the work over 128 ticks.
        if (((tick ^ uint32_t(c)) & 127) == 0) [[unlikely]] {
            guest_update_periodic(*peep, c);
            // A person removed by its periodic update is not counted, so the next one takes the
            // same count and has its periodic update in this tick too. One removed in its step is
            // still counted.
            present = peep->m_List == SPRITE_LIST_PEOPLE;
        }
        if (present) {
            const uint8_t bits = bits_of(at, *peep);
            person_tick(*peep, at, bits, motion_gain(*peep, bits));
            refresh_window(*peep);
            ++c;
        }
        // A removal may have taken the next person too: then the walk stops for this tick.
        if (next != SPRITE_INDEX_NONE && listed_person(next) == nullptr)
            return;
        at = next;
    }
}

// ---- The deferred walk (peep_motion.h) ----

// A step of the budget calls the handler; on a ride it does nothing.
bool steps_do_something(uint8_t state) { return state < PEEP_STATE_COUNT && ((s_SteppingStates >> state) & 1); }

// What a plan depends on, for the check: what the gain reads, the budget, the tick bits,
// whether a window refresh waits, the person's type.
uint64_t motion_signature(const Peep& p, uint8_t bits) {
    // The tick bits start at bit 32, and HINTS in motion_check is shifted to match; moving one
    // means moving the other.
    return uint64_t(p.m_State) | uint64_t(p.m_Energy) << 8 | uint64_t(p.m_StepBudget) << 16 |
           uint64_t(p.m_Action == PEEP_ACTION_NONE) << 24 | uint64_t((p.m_NextFlags & PEEP_NEXT_SLOPED) != 0) << 25 |
           uint64_t(p.m_WindowFlags != 0) << 26 | uint64_t(bits) << 32 | uint64_t(p.m_PeepType) << 40;
}

// Walks to the next step: ceil(left / gain) for left 1-256 and gain 1-255 as a multiply by
// a reciprocal, checked for every pair at compile time (a divide here cost a tenth of the walk).
struct StepReciprocals {
    // Entry 0 stays 0, as WalksTo is not asked about a gain of 0. For left 256 and gain 95 the
    // entry is 176603, and 350 * 176603 >> 24 = 3: the budget passes 95 and 190 and carries at
    // 285.
    uint64_t m_Of[256] = {};
    constexpr StepReciprocals() {
        for (int g = 1; g < 256; ++g)
            m_Of[g] = (uint64_t(1) << 24) / uint64_t(g) + 1;
    }
    constexpr int WalksTo(int left, int gain) const { return int((uint64_t(left + gain - 1) * m_Of[gain]) >> 24); }
};
constexpr StepReciprocals STEP_RECIPROCALS;
constexpr bool reciprocals_exact() {
    for (int g = 1; g < 256; ++g)
        for (int left = 1; left <= 256; ++left)
            if (STEP_RECIPROCALS.WalksTo(left, g) != (left + g - 1) / g)
                return false;
    return true;
}
static_assert(reciprocals_exact());

// The next visit a person needs after its visit in `walk` at list place `pos`: its budget's
// next step, at once while it affects the guests around or a refresh waits, its counters'
// next event; at most the ring's span on.
void motion_plan(uint16_t slot, PeepMotionEntry& e, const Peep& peep, uint32_t walk, int pos) {
    const uint8_t bits = bits_of(slot, peep);
    const int gain = motion_gain(peep, bits);
    // The ring holds one row for each coming walk, so a plan may reach no further than its size
    // less one; a longer wait is planned again at that visit.
    int walks = PEEP_MOTION_RING - 1;
    // The distance to the carry is 256 minus the budget: budget 200 with gain 95 has 56 to go, so
    // the next walk steps.
    if (gain > 0 && steps_do_something(peep.m_State))
        walks = std::min(walks, STEP_RECIPROCALS.WalksTo(256 - int(peep.m_StepBudget), gain));
    if ((bits & PEEP_TICK_FLAGS) || peep.m_WindowFlags != 0)
        walks = 1;
    const bool counts =
        (peep.m_PeepType == PEEP_TYPE_GUEST) & ((bits & (PEEP_TICK_PREVIOUS_RIDE | PEEP_TICK_THOUGHTS)) != 0);
    if (counts) {
        const PeepCounterEntry& c = g_PeepCounters.m_Entries[slot];
        // Counters that are not lazy need a visit each walk. Lazy ones need one when the owed
        // walks reach the next event, and at least one walk ahead if that is already due.
        walks = !peep_counters_lazy() ? 1 : std::min(walks, c.m_Until > c.m_Owed ? c.m_Until - c.m_Owed : 1);
    }
    // Base and gain describe the walks that will be skipped, so the budget can be brought up to
    // date later without visiting each one.
    e.m_Base = walk;
    e.m_Wake = walk + uint32_t(walks);
    e.m_Gain = uint8_t(gain);
    // Written whole, which also clears the touched mark: the plan now fits the fields again.
    e.m_Flags = uint8_t(PEEP_MOTION_SCHEDULED | (counts ? PEEP_MOTION_COUNTS : 0));
    peep_motion_mark(e.m_Wake, pos);
    if (g_PeepMotion.m_Check)
        g_PeepMotion.m_Sig[slot] = motion_signature(peep, bits);
}

// The people list's order into the positions and every plan's wake into the ring (a person
// without one at the coming walk); false when the list breaks off or loops, which the
// every-tick walk then meets as it does.
bool motion_rebuild() {
    PeepMotion& m = g_PeepMotion;
    // Fills each position with 0xFFFF, the value that means no place in the list.
    std::memset(m.m_Pos, 0xFF, sizeof m.m_Pos);
    int n = 0;
    m.m_Begin = PEEP_MOTION_SLACK;  // room before and after for people joining in place
    uint16_t at = sprite_list_head(SPRITE_LIST_PEOPLE);
    while (at != SPRITE_INDEX_NONE) {
        const Peep* p = listed_person(at);
        // Catches a link that leads to no listed person, one that returns to a person already
        // placed, and a list longer than the pool.
        if (p == nullptr || m.m_Pos[at] != 0xFFFF || n >= SPRITE_SLOT_COUNT)
            return false;
        m.m_Pos[at] = uint16_t(m.m_Begin + n);
        m.m_Order[m.m_Begin + n++] = at;
        at = p->m_Next;
    }
    m.m_Count = n;
    m.m_Words = (m.m_Begin + n + PEEP_MOTION_SLACK + 63) / 64;
    // Wipes all old marks, whose bit positions belonged to the former order. The loop below marks
    // everyone again.
    m.m_Ring.assign(size_t(PEEP_MOTION_RING) * size_t(m.m_Words), 0);
    m.m_Stale = false;
    for (size_t s = 0; s < SPRITE_SLOT_COUNT; ++s) {
        PeepMotionEntry& e = m.m_Entries[s];
        if (m.m_Pos[s] == 0xFFFF) {
            // Clears the plan of a slot that is not on the list, so a person put there later does
            // not inherit it.
            e.m_Flags = 0;
            continue;
        }
        if (!(e.m_Flags & PEEP_MOTION_SCHEDULED))
            e.m_Wake = m.m_Walk + 1;
        peep_motion_mark(e.m_Wake, m.m_Pos[s]);
    }
    ++m.m_Rebuilds;
    return true;
}

// Checking: the positions are the people list's, in its order, and every person is marked
// on the ring at its plan's wake (this walk without a plan); false after logging.
bool motion_order_holds(uint32_t walk) {
    const PeepMotion& m = g_PeepMotion;
    int i = 0;
    for (uint16_t at = sprite_list_head(SPRITE_LIST_PEOPLE); at != SPRITE_INDEX_NONE; ++i) {
        const Peep* p = listed_person(at);
        const int place = m.m_Begin + i;
        if (p == nullptr || i >= m.m_Count || m.m_Order[place] != at || m.m_Pos[at] != place) {
            engine_log("Peeps: the walk's place %d is not the people list's", i);
            return false;
        }
        const PeepMotionEntry& e = m.m_Entries[at];
        const uint32_t wake = (e.m_Flags & PEEP_MOTION_SCHEDULED) ? e.m_Wake : walk;
        // The unsigned difference also catches a wake in the past, which wraps to a huge number.
        // The place is split into word (>> 6) and bit (& 63).
        if (wake - walk >= PEEP_MOTION_RING || !((peep_motion_row(wake)[place >> 6] >> (place & 63)) & 1)) {
            engine_log("Peeps: person %u is not marked for its next visit", unsigned(at));
            return false;
        }
        at = p->m_Next;
    }
    // The loop ends with the list, so places left over at the end show up only in this count.
    if (i != m.m_Count) {
        engine_log("Peeps: the walk holds %d places, the people list %d", m.m_Count, i);
        return false;
    }
    return true;
}

// Checking: every planned person not touched since still reads as planned.
void motion_check() {
    PeepMotion& m = g_PeepMotion;
    if (!motion_order_holds(m.m_Walk))
        ++m.m_Unseen;
    for (int i = m.m_Begin; i < m.m_Begin + m.m_Count; ++i) {
        const uint16_t slot = m.m_Order[i];
        if ((m.m_Entries[slot].m_Flags & (PEEP_MOTION_SCHEDULED | PEEP_MOTION_TOUCHED)) != PEEP_MOTION_SCHEDULED)
            continue;
        const Peep& p = *peep_of(&state().m_Sprites[slot]);
        // The hint bits may fall (a rebuild from the records clears one left set), not rise.
        const uint64_t now = motion_signature(p, bits_of(slot, p));
        constexpr uint64_t HINTS = uint64_t(PEEP_TICK_THOUGHTS | PEEP_TICK_PREVIOUS_RIDE | PEEP_TICK_FLAGS) << 32;
        // Outside the hint bits, signature and plan must be equal. Among the hints, only a bit set
        // now and clear in the plan counts as a change.
        if ((now & ~HINTS) != (m.m_Sig[slot] & ~HINTS) || (now & ~m.m_Sig[slot] & HINTS) != 0) {
            // Logs the first eight and counts the rest.
            if (m.m_Unseen++ < 8)
                engine_log("Peeps: person %u was changed outside its visit without a touch", unsigned(slot));
            // Makes the walk work the gain out afresh, and keeps this person from being reported
            // again before its next plan.
            m.m_Entries[slot].m_Flags |= PEEP_MOTION_TOUCHED;
        }
    }
}

// The places from `from` on whose every-tick count (place + `delta`) takes the periodic
// update in the walk of `tick`, into its row.
void mark_periodic(uint64_t* row, uint32_t tick, int from, int delta) {
    // Finds the first place whose count agrees with the tick in the low seven bits. With from 64,
    // delta -64 and tick 300 the count at from is 0, so first = 64 + 44 = 108, which has count 44;
    // further ones follow 128 places apart.
    const int first = from + int((tick - uint32_t(from + delta)) & 127);
    for (int c = first; c < g_PeepMotion.m_Begin + g_PeepMotion.m_Count; c += 128)
        row[c >> 6] |= uint64_t(1) << (c & 63);
}

// The woken and the periodic places of the list in its order; the rest only count the
// walk. A change of the list in a visit finishes the walk in the every-tick form.
void walk_deferred() {
    PeepMotion& m = g_PeepMotion;
    // If the list cannot be put in order, no plan can be relied on: all are dropped and this tick
    // is walked person by person. The walk number still advances.
    if (m.m_Stale && !motion_rebuild()) {
        peep_motion_replan_all();
        ++m.m_Walk;
        walk_every_tick(sprite_list_head(SPRITE_LIST_PEOPLE), 0);
        return;
    }
    const uint32_t tick = ticks();
    const uint32_t walk = ++m.m_Walk;
    ++m.m_Walks;
    if (m.m_Check)
        motion_check();
    uint64_t* row = peep_motion_row(walk);
    // Added to a place it gives the count the every-tick walk would use; the first place therefore
    // counts as 0.
    m.m_Delta = -m.m_Begin;
    mark_periodic(row, tick, m.m_Begin, m.m_Delta);
    m.m_Walking = true;
    m.m_Cursor = -1;
    m.m_VisitorGone = false;
    for (int w = 0; w < m.m_Words; ++w) {
        // The row is read again after each visit, because a visit may add marks to it.
        while (row[w] != 0) {
            const int c = w * 64 + __builtin_ctzll(row[w]);
            // Clears the lowest set bit, the one just read, so each mark is taken once.
            row[w] &= row[w] - 1;
            const uint16_t slot = m.m_Order[c];
            // The next woken person's record lines start coming in under this one's visit: the
            // two every visit reads and the one a walking step reads, and its plan.
            for (int n = w; n < m.m_Words; ++n)
                if (row[n] != 0) {
                    const uint16_t ahead = m.m_Order[n * 64 + __builtin_ctzll(row[n])];
                    const char* record = reinterpret_cast<const char*>(&state().m_Sprites[ahead]);
                    __builtin_prefetch(record);
                    __builtin_prefetch(record + 64);
                    __builtin_prefetch(record + 192);
                    __builtin_prefetch(&m.m_Entries[ahead]);
                    break;
                }
            PeepMotionEntry& e = m.m_Entries[slot];
            // The place as the every-tick walk counts it, which people who left in place move.
            const int counted = c + m.m_Delta;
            const bool periodic = ((tick ^ uint32_t(counted)) & 127) == 0;
            if ((e.m_Flags & PEEP_MOTION_SCHEDULED) && e.m_Wake != walk && !periodic)
                continue;  // planned again since this bit was set
            // Untouched since its plan and not changed by a periodic update first, the person
            // still gains what the plan says (the check holds every such plan to its fields).
            const bool planned =
                (e.m_Flags & (PEEP_MOTION_SCHEDULED | PEEP_MOTION_TOUCHED)) == PEEP_MOTION_SCHEDULED && !periodic;
            m.m_Cursor = c;
            // Brings the person up to the walk before this one, as person_tick below adds the
            // current walk itself. The plan is needed for that, so its flags are cleared only
            // afterwards.
            peep_motion_settle_to(slot, walk - 1);
            e.m_Flags = 0;
            m.m_Visiting = slot;
            ++m.m_Visits;
            Peep* peep = peep_of(&state().m_Sprites[slot]);
            // Kept for the fallback below, as the visit may remove the person.
            const uint16_t next = peep->m_Next;
            bool present = true;
            if (periodic) [[unlikely]] {
                guest_update_periodic(*peep, counted);
                present = peep->m_List == SPRITE_LIST_PEOPLE;
            }
            if (present) {
                const uint8_t bits = bits_of(slot, *peep);
                // The stored gain outlives the cleared flags. It is used only if nothing touched
                // the person; otherwise the look-up is made on the present fields.
                person_tick(*peep, slot, bits, planned ? e.m_Gain : motion_gain(*peep, bits));
                refresh_window(*peep);
            }
            m.m_Visiting = SPRITE_INDEX_NONE;
            // The order no longer matches the list, so the rest is walked by links, going on with
            // the count reached here.
            if (m.m_Stale) [[unlikely]] {
                m.m_Walking = false;
                ++m.m_Fallbacks;
                if (next != SPRITE_INDEX_NONE && listed_person(next) == nullptr)
                    return;
                walk_every_tick(next, present ? counted + 1 : counted);
                return;
            }
            if (m.m_VisitorGone) [[unlikely]] {
                // Gone from its place, which the next person now holds, or which the person
                // before it took. The every-tick walk counts one that leaves in its step; one
                // that left in its periodic update is not counted, so the periodic places
                // from here are others.
                m.m_VisitorGone = false;
                const int next_place = m.m_GoneBefore ? c + 1 : c;
                // Example: place 70 with delta -64 had count 6. If its person left in its step and
                // the next one moved into place 70, that one must count as 7, so delta becomes
                // -63. If the place before took the gap, the next is at 71, and -64 already gives
                // 7.
                m.m_Delta += (present ? 1 : 0) - (m.m_GoneBefore ? 1 : 0);
                if (!present)
                    mark_periodic(row, tick, next_place, m.m_Delta);
                continue;
            }
            // A person that left in its periodic update is no longer on the list and gets no plan.
            if (present)
                motion_plan(slot, e, *peep, walk, c);
        }
    }
    m.m_Walking = false;
}

}  // namespace

void update_all_guests() {
    // Nobody moves in the editor modes: no steps, needs or counters.
    if (state().m_Park.m_Mode.m_GameModeFlags & GAME_MODE_EDITORS)
        return;
    if (g_PeepMotion.m_Deferred)
        walk_deferred();
    else
        walk_every_tick(sprite_list_head(SPRITE_LIST_PEOPLE), 0);
}

void guest_update_tick(Peep& peep) {
    const SpriteRecord& sprite = *peep_sprite(peep);
    const size_t slot = peep_tick_bits_slot(sprite);
    // This tick changes the budget outside the walk, so the plan is touched before anything is
    // read.
    peep_motion_touch(slot);
    // Outside the pool there is no stored byte of tick bits, so they are worked out from the
    // sprite itself.
    const uint8_t bits = slot < SPRITE_SLOT_COUNT ? peep_tick_bits(sprite) : peep_tick_bits_of(sprite);
    person_tick(peep, slot, bits, motion_gain(peep, bits));
}

// Out of the walk's loop: one person in 128 a tick takes it.
[[gnu::noinline]] void guest_update_periodic(Peep& peep, int c) {
    // Of the periodic work staff take only this; needs and moods belong to guests.
    if (peep.m_PeepType != PEEP_TYPE_GUEST) {
        staff_update_security_sprite(peep);
        return;
    }
    // The walk has matched seven bits already, so one call in four gets through. It runs first, so
    // move_moods below heads for the targets just set.
    if (((ticks() ^ uint32_t(c)) & 511) == 0) {
        if (!periodic_512(peep, c))
            return;
    }
    eat_and_drink(peep);
    move_moods(peep);
}

// ---- State changes and removal ----

void peep_leave_ride_count(Peep& peep) {
    // Reads the state and ride as they still are, so it must run before m_State is written.
    // Together with peep_state_changed it keeps m_NumRiders equal to the guests entering or on the
    // ride, within 0 to 255.
    if (peep.m_State != PEEP_STATE_ON_RIDE && peep.m_State != PEEP_STATE_ENTERING_RIDE)
        return;
    if (Ride* ride = ride_get_used(peep.m_CurrentRide)) {
        if (ride->m_NumRiders > 0)
            --ride->m_NumRiders;
        ride->m_WindowRefresh |= RIDE_REFRESH_STATUS;
    }
}

void peep_state_changed(Peep& peep) {
    // The state decides the gain and whether a step does anything, so the plan has to be made
    // anew.
    peep_motion_touch(peep);
    if (peep.m_PeepType != PEEP_TYPE_GUEST) {
        staff_window_refresh(peep);
        return;
    }
    if (peep.m_State == PEEP_STATE_ON_RIDE || peep.m_State == PEEP_STATE_ENTERING_RIDE) {
        if (Ride* ride = ride_get_used(peep.m_CurrentRide)) {
            if (ride->m_NumRiders < 255)
                ++ride->m_NumRiders;
            ride->m_WindowRefresh |= RIDE_REFRESH_STATUS;
        }
    }
    post_window_update(WINDOW_UPDATE_GUEST_LIST, peep.m_Index);
}

void peep_set_state(Peep& peep, uint8_t new_state) {
    // The old state gives its rider back before the new one adds its own. Going from entering a
    // ride to being on it takes one off and puts one on, so the count stays the same.
    peep_leave_ride_count(peep);
    peep.m_State = new_state;
    peep_state_changed(peep);
}

void peep_leave_state(Peep& peep) {
    // The guest at the front is still in the queue's chain until it walks onto the platform.
    if (peep.m_State == PEEP_STATE_QUEUING || (peep.m_State == PEEP_STATE_QUEUING_FRONT && peep.m_SubState == 0))
        peep_remove_from_queue(peep);
    // Comes after the queue test, which depends on the old state. It also takes the guest off the
    // rider count.
    peep_set_state(peep, PEEP_STATE_LANDED);
    peep_set_activity_sprite(peep, 0);
}

void peep_remove(Peep& peep) {
    // The order matters: pickup, queue, rider count, redraw and windows all need the record, which
    // sprite_remove gives up at the end.
    peep_pickup_cancel_if(peep.m_Index);
    peep_leave_state(peep);
    redraw(peep);
    hud_bridge_object_removed(hud_bridge_get(), int32_t(HUD_PERSON_CODE + uint32_t(peep.m_Index) * 256));
    const bool staff = peep.m_PeepType != PEEP_TYPE_GUEST;
    post_window_update(staff ? WINDOW_UPDATE_STAFF_LIST : WINDOW_UPDATE_GUEST_LIST, peep.m_Index);
    if (staff) {
        // For staff this field holds the staff slot, and clearing its flag frees the slot. The
        // bound keeps other values out of the table.
        if (peep.m_TargetRide < STAFF_SLOT_COUNT)
            park().m_StaffSlots.m_Flags[peep.m_TargetRide] = 0;
        // The patrol rebuild skips this member while its type reads 255.
        peep.m_PeepType = 255;
        staff_build_patrol_bitmaps();
        // Put back before the removal, so that what follows sees a staff member again.
        peep.m_PeepType = PEEP_TYPE_STAFF;
    }
    news_mark_subject_read(staff ? 3 : 2, peep.m_Index);
    sprite_remove(peep_sprite(peep));
}

void peep_remove_from_park(Peep& peep) {
    // The park counts are settled first, because peep_remove sets the state to landed and the
    // entering test below would then fail.
    if (peep.m_PeepType == PEEP_TYPE_GUEST) {
        if (peep.m_OutsidePark == 0) {
            if (park().m_GuestsInPark > 0)
                --park().m_GuestsInPark;
            post_window_update(WINDOW_UPDATE_PARK, 0);
        }
        if (peep.m_State == PEEP_STATE_ENTERING_PARK && park().m_GuestsHeadingForPark > 0)
            --park().m_GuestsHeadingForPark;
    }
    peep_remove(peep);
}

// ---- Surroundings ----

uint16_t peep_path_addition_flags(int addition) {
    if (addition <= 0)
        return 0;
    // Path elements number additions from 1, with 0 for none, while object slots start at 0.
    const int slot = addition - 1;
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_PATH_ADDITION, slot);
    // An empty slot or a record that is too short counts as having no flags, so the read below
    // stays inside the data.
    if (data == nullptr ||
        plugin_slot_length(OBJECT_TYPE_PATH_ADDITION, slot) < OBJECT_RECORD_BYTES[OBJECT_TYPE_PATH_ADDITION])
        return 0;
    return read_le16(data + PATH_ADDITION_FLAGS);
}

// Returns 0 for nothing special or 1 to 4, which the caller turns into a thought. Below ground the
// answer is 0 straight away. It counts things over 11 by 11 tiles around the point, then the
// litter near it.
int peep_rate_surroundings(int x, int y, int z) {
    TileElement* surface = map_get_surface_element_at(x, y);
    if (surface == nullptr || z < tile_element_get_base(surface) * 8)
        return 0;
    int fountains = 0, scenery = 0, dirt = 0, music = 0;
    for (int ty = y - 160; ty <= y + 160; ty += 32) {
        for (int tx = x - 160; tx <= x + 160; tx += 32) {
            // Near the edge the square reaches past the map, and those tiles are skipped.
            if (tx < 0 || ty < 0 || tx > 8190 || ty > 8190)
                continue;
            for (TileElement* e = map_get_first_element_at(tx, ty); e; e = map_next_element(e)) {
                switch (tile_element_get_kind(e)) {
                case TILE_ELEMENT_KIND_PATH: {
                    const int addition = path_element_get_addition(e);
                    if (addition == 0)
                        break;
                    if (peep_path_addition_flags(addition) & PATH_ADDITION_FLAG_FOUNTAIN)
                        ++fountains;
                    // A broken addition weighs the same as a piece of litter.
                    if (path_element_is_addition_broken(e))
                        ++dirt;
                    break;
                }
                case TILE_ELEMENT_KIND_SMALL_SCENERY:
                case TILE_ELEMENT_KIND_LARGE_SCENERY: ++scenery; break;
                case TILE_ELEMENT_KIND_TRACK: {
                    const Ride* ride = ride_get_used(track_element_get_ride(e));
                    if (ride == nullptr)
                        break;
                    // Bit 1 and bit 2 record two kinds of music. Both together give 3, which fails
                    // the music == 1 test below, so the second kind spoils the first.
                    if ((ride->m_Type == RIDE_TYPE_MUSIC_A && ride->m_MusicTune != RIDE_MUSIC_TUNE_NONE) ||
                        ride->m_MusicTune == RIDE_MUSIC_ALWAYS)
                        music |= 1;
                    if (ride->m_Type == RIDE_TYPE_MUSIC_B && ride->m_MusicTune != RIDE_MUSIC_TUNE_NONE)
                        music |= 2;
                    break;
                }
                default: break;
                }
            }
        }
    }
    uint16_t at = sprite_list_head(SPRITE_LIST_LITTER);
    for (int steps = 0; at != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        const SpriteRecord* litter = sprite_get(at);
        at = litter->m_Next;
        // Stops if a link has led out of the litter list.
        if (litter->m_List != SPRITE_LIST_LITTER)
            break;
        if (std::abs(litter->m_X - x) <= 159 && std::abs(litter->m_Y - y) <= 159)
            ++dirt;
    }
    // The first match wins, and each rating allows its own amount of dirt. With 45 scenery pieces
    // and 10 dirt the scenery test fails at 8, and the result is 0 unless fountains or music help;
    // with 6 fountains it is 3.
    if (fountains >= 5 && dirt < 20)
        return 3;
    if (scenery >= 40 && dirt < 8)
        return 1;
    if (music == 1 && dirt < 20)
        return 4;
    if (dirt < 2)
        return 2;
    return 0;
}

// ---- Loaded parks ----

bool peeps_validate_after_load() {
    bool sound = true;
    uint16_t at = sprite_list_head(SPRITE_LIST_PEOPLE);
    for (int steps = 0; at != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        // Nothing can be followed from a link outside the pool, so the check ends here; other
        // faults are logged and the walk goes on.
        if (at >= SPRITE_SLOT_COUNT) {
            engine_log("Peeps: list link %u outside the pool", unsigned(at));
            return false;
        }
        const SpriteRecord* sprite = sprite_get(at);
        const Peep& p = *peep_of(sprite);
        // Moves on before the kind test, whose continue would otherwise stay on the same sprite.
        at = p.m_Next;
        if (sprite->m_Kind != SPRITE_KIND_PERSON)
            continue;
        // Notes the fault without stopping, so one load logs each bad field of each person.
        auto fault = [&](const char* what, unsigned value) {
            engine_log("Peeps: person %u has %s %u", unsigned(p.m_Index), what, value);
            sound = false;
        };
        if (p.m_State >= PEEP_STATE_COUNT)
            fault("state", p.m_State);
        if (p.m_SpriteSet >= PEEP_SPRITE_SET_COUNT)
            fault("sprite set", p.m_SpriteSet);
        if (p.m_AnimGroup >= PEEP_ANIM_GROUP_COUNT && p.m_AnimGroup != PEEP_ANIM_GROUP_NONE)
            fault("animation group", p.m_AnimGroup);
        if (p.m_PendingAnim >= PEEP_ANIM_GROUP_COUNT)
            fault("pending animation", p.m_PendingAnim);
        // Valid actions form two ranges, the real ones below the count and the idle values at the
        // top; only the gap between them is a fault.
        if (p.m_Action >= PEEP_ACTION_COUNT && p.m_Action < PEEP_ACTION_NONE_IDLE)
            fault("action", p.m_Action);
        if (p.m_NextInQueue != SPRITE_INDEX_NONE && p.m_NextInQueue >= SPRITE_SLOT_COUNT)
            fault("queue link", p.m_NextInQueue);
        if (p.m_NextInTile != SPRITE_INDEX_NONE && p.m_NextInTile >= SPRITE_SLOT_COUNT)
            fault("tile link", p.m_NextInTile);
        if (p.m_Next != SPRITE_INDEX_NONE && p.m_Next >= SPRITE_SLOT_COUNT)
            fault("list link", p.m_Next);
    }
    // Runs even if a guest has failed already, so staff faults reach the log as well.
    if (!staff_validate_after_load())
        sound = false;
    return sound;
}
