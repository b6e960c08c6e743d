#pragma once
// Guests and staff: the resets, the per-tick drive of every person, the needs of a guest,
// the bookkeeping of every state change and the removal of a person from the park.
#include <cstdint>

struct Peep;

// Start-up and new-game resets. The list resets clear the guest list's selected row; the
// numbering reset also restarts the guest counter at 1.
void peep_reset_guest_numbering();
void staff_reset_patrol_areas();
void peep_pickup_reset();
void peep_list_state_reset();
void staff_reset_flag();

// The guest list's selected row, 0xFFFF none.
extern uint16_t g_GuestListSelectedRow;

// 1: every guest shows a generated real name (park flag 4 set); 0: numbered guests.
// The options' entry to peep_set_generated_names.
void peep_set_real_names(int realNames);

// Every guest seated or watching on the tile of (x, y) at height z (world units) goes
// back to walking towards the tile centre; the footpath commands call it for every path
// they build, change or remove.
void peep_reset_seated_and_watching(int x, int y, int z);

// Per unpaused tick: every guest and staff member (not in the editors). A person removed
// by its own update is safe: the walk reads each next link first, and ends for the tick
// when that next person has left the list.
void update_all_guests();
// The per-tick update of one person: thought ageing, the movement budget that calls the
// state's handler, the effects of a guest's special-name flags on its tile.
void guest_update_tick(Peep& peep);
// The 128-tick update of one guest (`c` its place in this tick's walk): needs, moods,
// choices. Staff only refresh their looks.
void guest_update_periodic(Peep& peep, int c);

// State changes: peep_leave_ride_count before the write of `state`, peep_state_changed
// after; peep_set_state does all three.
void peep_leave_ride_count(Peep& peep);
void peep_state_changed(Peep& peep);
void peep_set_state(Peep& peep, uint8_t state);
// Out of the current state (a queue first) into state 1, the activity back to normal.
void peep_leave_state(Peep& peep);
// The person leaves the game: its state, the HUD, the windows, staff slots, news, its slot.
void peep_remove(Peep& peep);
// Removal of a guest where it stands (exploded, drowned, fell, walked off the map): the
// park's counters first. Staff change no counters.
void peep_remove_from_park(Peep& peep);

// Starts a one-shot action: frame and step 0, the animation group refreshed, redrawn.
void peep_begin_action(Peep& peep, uint8_t action);
// Gives the guest an item (0 to 63), or takes it away.
bool peep_has_item(const Peep& peep, int item);
void peep_set_item(Peep& peep, int item, bool on);

// The object flags of a path addition (slot + 1 as the element holds it), 0 for none.
uint16_t peep_path_addition_flags(int addition);
// 0 to 4: how a guest likes the scenery, fountains, litter and music around (x, y, z).
int peep_rate_surroundings(int x, int y, int z);

// State handlers, called when the movement budget overflows. A state without its own
// handler yet does nothing. Swapping returns the previous one (tests and later modules).
using PeepStateHandler = void (*)(Peep& peep);
PeepStateHandler peep_set_state_handler(int state, PeepStateHandler handler);
// Calls the handler of the person's state; a state outside the table does nothing.
void peep_call_state_handler(Peep& peep);

// After a load: every person's state, sprite set, animation group, action and links are
// within their tables and the pool. Logs each fault; false when any was found.
bool peeps_validate_after_load();
