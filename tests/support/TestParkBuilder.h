#pragma once
// A small park for tests that need the whole chain, built through game commands only:
// a flat owned map, a park entrance, a path and queue from it to a ride of type 72 with
// a closed circuit, the ride's entrance and exit, and the ride opened. Its objects are
// written by the object file writer into a test folder and loaded by the object
// manager: a powered car for ride type 72, a stall of type 28 and a park entrance.
// Each step can be run on its own, in order; Build runs them all.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/ObjectTestFolders.h"

// Where the builder puts things, in tiles (the map's land is at base 14). The circuit
// leaves its first station piece towards -x and loops on the -y side; everything else
// lies on the +y side.
constexpr int TEST_PARK_LAND = 14;
constexpr int TEST_PARK_STATION_X = 64;  // the first station piece; the station is 3 pieces long
constexpr int TEST_PARK_STATION_Y = 64;
constexpr int TEST_PARK_SIDE_Y = 65;      // the ride entrance and exit, facing the station
constexpr int TEST_PARK_ENTRANCE_X = 62;  // beside the station's third piece
constexpr int TEST_PARK_EXIT_X = 64;      // beside its first
constexpr int TEST_PARK_GATE_X = 62;      // the park entrance's middle tile, facing -y
constexpr int TEST_PARK_GATE_Y = 70;
constexpr int TEST_PARK_STALL_X = 61;  // the stall, beside the junction of the paths
constexpr int TEST_PARK_STALL_Y = 68;

// The path tiles at land height: a queue of two from the ride entrance, a path on to
// the park entrance and one from the exit joining it. Edges: bit d joins direction d.
struct TestParkPath {
    int m_X;
    int m_Y;
    uint8_t m_Edges;
    bool m_Queue;
};
inline constexpr TestParkPath TEST_PARK_PATHS[] = {
    {62, 66, 0x0A, true},  {62, 67, 0x0A, true},  {62, 68, 0x0E, false}, {62, 69, 0x0A, false},
    {63, 68, 0x05, false}, {64, 68, 0x09, false}, {64, 67, 0x0A, false}, {64, 66, 0x0A, false},
};

// Outside the gate: the path the guests arrive on, from the gate outwards; they appear on
// the last tile, facing the gate.
inline constexpr TestParkPath TEST_PARK_ARRIVAL_PATHS[] = {
    {62, 71, 0x0A, false},
    {62, 72, 0x0A, false},
    {62, 73, 0x08, false},
};

// What the builder made; -1 or 255 where a step has not run.
struct TestPark {
    int m_CarSlot = -1;           // ride object slot of the powered car (ride type 72)
    int m_StallSlot = -1;         // ride object slot of the stall (ride type 28)
    int m_ParkEntranceSlot = -1;  // park entrance object slot
    uint8_t m_Ride = 255;         // the ride of type 72
    uint8_t m_Stall = 255;        // the stall of type 28
};

class TestParkBuilder {
public:
    static constexpr uint8_t RIDE_TYPE = 72;
    static constexpr uint8_t STALL_TYPE = 28;

    // Object files go into `folder` (a search path of the object manager).
    explicit TestParkBuilder(std::string folder);

    // Each step returns false (with a test failure) when a command or load refuses.
    bool Objects();       // writes and loads the three objects
    bool Land();          // all land owned
    bool ParkEntrance();  // command 36
    bool Paths();         // command 18: TEST_PARK_PATHS
    bool Ride();          // command 6, the circuit by command 3, entrance and exit by command 12
    bool Open();          // command 8
    bool Build();         // every step above, in order
    // A stall of type 28 (selling drinks at `price`) on TEST_PARK_STALL_*, facing the
    // path junction beside it, which is laid again with an edge towards it; opened.
    bool Stall(uint16_t price);
    // Arriving guests: the park open with entrance fee `fee`, a path out from the gate
    // (TEST_PARK_ARRIVAL_PATHS) on land the park no longer owns, and the guests' spawn
    // point on its last tile.
    bool Arrivals(uint16_t fee);

    const TestPark& Park() const { return m_Park; }

private:
    std::string m_Folder;
    TestPark m_Park;
};

// A cleared park (game state, map, sprite pool, ride table, finances, park entrances)
// with object folders and the command pass check reset; builds nothing itself.
class TestParkTest : public ObjectTestFolders {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A staff member of `type` hired through command 29 onto the path tile (tx, ty) at land
// height, where it lands and starts patrolling; its sprite index, or -1 when refused.
int test_park_hire_staff(int type, int tx, int ty);
