#pragma once
// Rides of powered cars on square circuits of standard track (three station pieces,
// straights and four quarter turns), laid in a grid through the game's own track
// command and opened: the running trains of the tick benchmarks.
#include <cstdint>

struct CircuitRides {
    int m_Rides;
    int m_RidesPerRow;
    int m_Cell;  // tiles between the circuits' corners
    int m_Side;  // pieces per side, the turn included once
    int m_Trains;
    int m_Cars;
    uint8_t m_RunningSound;  // the cars' running sound, 0 none
};

// A cleared park on a map of `tiles` tiles, all of it owned, the track motion loaded.
void circuit_rides_clear_park(int tiles);
// Ride object slot 0, as circuit_rides_object hands it out: trains of m_Cars powered cars.
void circuit_rides_make_object(const CircuitRides& rides);
// Slot 1 is the coaster object below.
const uint8_t* circuit_rides_object(int slot);
// Lays and opens every ride (object slot 0 must be the object above).
void circuit_rides_lay(const CircuitRides& rides);

// Coasters of ride type 1 on a 105-piece circuit of every kind of piece (a lift, a steep
// drop, a loop, banked turns, a helix, the diagonal, brakes, a block brake), one a row of
// `per_row` in cells of `cell_w` x `cell_h` tiles, each opened with `trains` trains of `cars` unpowered cars of
// object slot 1.
void circuit_rides_make_coaster_object(int cars);
void circuit_rides_lay_coasters(int rides, int per_row, int cell_w, int cell_h, int trains, int cars);
