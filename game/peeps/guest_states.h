#pragma once
// The handlers of the guests' states (falling and landing also serve staff), reached
// through the state table when a person's movement budget overflows.
#include <cstdint>

struct Peep;

void peep_update_falling(Peep& peep);
void peep_update_landed(Peep& peep);
void peep_update_on_ride(Peep& peep);
void peep_update_walking(Peep& peep);
void peep_update_queuing(Peep& peep);
void peep_update_sitting(Peep& peep);
void peep_update_picked(Peep& peep);
void peep_update_entering_park(Peep& peep);
void peep_update_leaving_park(Peep& peep);
void peep_update_buying(Peep& peep);
void peep_update_watching(Peep& peep);
void peep_update_using_bin(Peep& peep);

// Positions on a footpath tile (offsets from its corner) by side 0 to 3.
struct PeepTilePoint {
    uint8_t m_X;
    uint8_t m_Y;
};
extern const PeepTilePoint g_PeepBenchSeats[2][4];
extern const PeepTilePoint g_PeepBinPositions[4];
extern const PeepTilePoint g_PeepWatchSpots[4][4];  // [side][spot]

// The litter type a carried container becomes, 0 for an item that is no container.
int peep_container_litter_type(int item);
