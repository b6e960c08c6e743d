#pragma once
// Guest trails: the recorded path of each person, kept in the trail store that follows
// the game state in park files.
struct SpriteRecord;

// Empties the trail record of a person whose sprite is being removed.
void guest_trail_clear(SpriteRecord* sprite);
// Empties the whole trail store (start-up, new parks).
void guest_trails_reset();

struct Peep;
// Starts the trail of a new guest.
void guest_trail_init(Peep& guest);
// Records an event (a thought is 62 + its type) with its argument in the guest's trail.
void guest_trail_add_event(Peep& guest, int type, int argument);
// Until the trail store exists, events go to an observer (tests); null: none.
using GuestTrailObserver = void (*)(const Peep& guest, int type, int argument);
void guest_trail_set_event_observer(GuestTrailObserver observer);
