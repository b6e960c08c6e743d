#pragma once
// Test circuits of a ride type's track laid straight into the map, element by element, as the
// painters need them and no more (no construction rules, no trains): a station of three
// tiles with its entrance and exit, level track, a climb onto raised track (where the type
// paints the slopes), a two-tile turn (or a one-tile one), level track and the descent back.
// The ride record is set up with the given colours and entrance style. For the art checks
// and the painter benchmarks; the map and its land are the caller's.

#include <cstdint>
#include <vector>

struct Ride;

// A straight of a laid circuit, level or gently sloped: its tile, its heights at the entry and
// at the exit, its direction, and whether it stands raised on supports.
struct TrackCircuitStraight {
    int m_X, m_Y, m_Z, m_ExitZ, m_Direction;
    bool m_Raised;
};

struct TrackCircuit {
    std::vector<TrackCircuitStraight> m_Straights;
    int m_EntranceX = 0, m_EntranceY = 0;  // the exit stands one tile further on -x
    int m_Elements = 0;                    // track elements laid
};

// The ride's colours and style for track_circuit_lay.
struct TrackCircuitLook {
    uint8_t m_Main = 30, m_Additional = 7, m_Supports = 4;
    uint8_t m_EntranceStyle = 1;
};

// A fresh map of `size` tiles a side with no rides, its land flat at `land` height steps (the
// circuits' and single pieces' ground); false when the map cannot take that size.
bool track_circuit_flat_map(int size, int land);

// Ride `ride` as a closed ride of `ride_type` in the look's track colours, with no entrances
// or exits yet (its entrance style is left as it was).
Ride& track_circuit_ride(int ride, uint8_t ride_type, const TrackCircuitLook& look = {});

// Sets up ride `ride` of `ride_type` and lays its circuit from tile (x, y), heading +x, on
// land at `land` height steps; the entrance and exit stand on the -y side of the station.
// `pieces` (track types, laid one after another) in place of the test circuit's.
TrackCircuit track_circuit_lay(int ride, uint8_t ride_type, int x, int y, int land, const TrackCircuitLook& look = {},
                               const std::vector<int>* pieces = nullptr);

// Whether the ride type's painters draw the track type.
bool track_circuit_painted(int ride_type, int type);
