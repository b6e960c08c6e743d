#pragma once
// A walking guest's reactions to its surroundings: getting lost, giving up the ride it
// heads for or the way out, finding something to watch beside the path.
#include <cstdint>

struct Peep;
struct TileElement;

// Called in this order at every tile point a walking guest reaches, and at dead ends.
void peep_check_lost(Peep& guest);
void peep_check_target_timeout(Peep& guest);
void peep_check_leaving_timeout(Peep& guest);

// Watch kinds: bit 0 a ride not yet rated, bit 1 a tall sight.
enum : uint8_t {
    PEEP_WATCH_UNRATED = 0x01,
    PEEP_WATCH_TALL = 0x02,
};
// 1 when a ride (out ride its index) or a sight (out ride 255) lies within three tiles in
// direction `direction` of the guest's tile, with nothing solid between.
int peep_find_something_to_watch(const Peep& guest, int direction, uint8_t* out_ride, uint8_t* out_kind);
// 1 when the ride of the track element is worth watching (may draw a random number).
int ride_is_worth_watching(const TileElement* track);
