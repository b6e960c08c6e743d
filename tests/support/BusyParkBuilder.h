#pragma once
// A busy park for the tick benchmark and long headless runs, built through game commands
// from the test park's objects: rows of the test park's ride, each with its entrance, exit,
// a queue and an exit path onto the row's main path, and facing that path beside each ride
// a food stall, a drinks stall or toilets in turn; the rows' main paths joined by a spine to
// the park entrance, the park open with a fee, both spawn points on the path outside the
// gate, a mechanic and a handyman for every few rides, and guests placed inside the park
// as if they had just come in.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TestParkBuilder.h"

struct BusyParkLayout {
    int m_Rides = 4;
    int m_RidesPerRow = 4;
    int m_RidesPerStaff = 4;  // one mechanic and one handyman for this many rides
    uint16_t m_Fee = 50;
    uint16_t m_RidePrice = 20;
    uint16_t m_StallPrice = 12;
    int m_QueueTiles = 2;  // the straight queue (and the exit path beside it) from the main path
    // 0: each ride runs the trains it starts with; n: ride i runs 1 + i % n trains.
    int m_Trains = 0;
    int m_CarsPerTrain = 0;  // 0: as the ride starts
};

struct BusyPark {
    std::vector<uint8_t> m_Rides;
    std::vector<uint8_t> m_Stalls;  // food, drinks and toilets, in the rides' order
    std::vector<int> m_Staff;       // sprite indices
    int m_MapSize = 0;
    // Main path tiles, where placed guests start.
    std::vector<std::pair<int, int>> m_PathTiles;
};

class BusyParkBuilder {
public:
    static constexpr uint8_t TOILETS_TYPE = 36;

    // Object files go into `folder` (a search path of the object manager).
    explicit BusyParkBuilder(const std::string& folder) : m_Builder(folder), m_Folder(folder) {}

    // Every step in order; false (with a test failure) when a command or load refuses.
    bool Build(const BusyParkLayout& layout);
    // `count` guests on the main paths, in the park with money to spend, from `seed`.
    int AddGuests(int count, uint32_t seed);

    const BusyPark& Park() const { return m_Park; }

private:
    TestParkBuilder m_Builder;
    std::string m_Folder;
    BusyPark m_Park;
};
