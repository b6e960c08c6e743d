#pragma once
// A guest's decision at a ride's queue or entrance and its place in the queue.
struct Peep;

// 1 when the guest will go on the ride (from `station`; flags bit 0: at the queue's end).
int peep_decide_ride(Peep& guest, int ride, int station, int flags);
// Takes a queuing guest out of its station's queue: the guest behind it follows the one
// ahead, and the queue is one shorter.
void peep_remove_from_queue(Peep& guest);
