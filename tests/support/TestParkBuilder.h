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
#include <vector>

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

// The rides ArtRides lays beside the park (their track drawn, not opened): ride type, station,
// and whether its circuit turns by three-tile turns (else by one-tile turns).
struct TestParkArtRide {
    uint8_t m_Type;
    int m_StationX;
    int m_StationY;
    bool m_Round;
};
inline constexpr TestParkArtRide TEST_PARK_ART_RIDES[] = {
    {24, 100, 40, false},
    {11, 100, 52, false},
    {5, 100, 64, true},
    {22, 100, 76, false},
};

// What the builder made; -1 or 255 where a step has not run.
struct TestPark {
    int m_CarSlot = -1;           // ride object slot of the powered car (ride type 72)
    int m_StallSlot = -1;         // ride object slot of the stall (ride type 28)
    int m_ParkEntranceSlot = -1;  // park entrance object slot
    uint8_t m_Ride = 255;         // the ride of type 72
    uint8_t m_Stall = 255;        // the stall of type 28
    int m_Mechanic = -1;          // sprite indices of the staff Staff hired
    int m_Handyman = -1;
    std::vector<uint8_t> m_MoreRides;  // ManyRides' rides and stalls, in order along the path
    std::vector<uint8_t> m_MoreStalls;
    std::vector<uint8_t> m_ArtRides;  // ArtRides' rides, in TEST_PARK_ART_RIDES order
};

class TestParkBuilder {
public:
    static constexpr uint8_t RIDE_TYPE = 72;
    static constexpr uint8_t STALL_TYPE = 28;

    // Object files go into `folder` (a search path of the object manager).
    explicit TestParkBuilder(std::string folder);

    // The map's size in tiles for Land (0: the size the cleared map has).
    void SetMapSize(int tiles) { m_MapSize = tiles; }

    // Each step returns false (with a test failure) when a command or load refuses.
    bool Objects();  // writes and loads the three objects
    // The loaded objects set up as the game sets them up after its loads (their ride-type
    // lists and images); without it a ride's settings check finds no object for its type.
    // A test that loads more objects of its own runs it after those loads.
    bool SetUpObjects();
    bool Land();          // the map size set, all land owned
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
    // A mechanic on the exit path and a handyman on the junction, through command 29;
    // each hire must be paid from the park's cash.
    bool Staff();
    // Rides and stalls side by side: `count` - 1 more copies of the ride, each with its
    // entrance, exit and queue, along one main path going on east from the first ride's
    // exit path, with a stall (drinks at `stall_price`) facing the path beside each one.
    // Needs the map wide enough (SetMapSize) for the count.
    bool ManyRides(int count, uint16_t stall_price);
    // TEST_PARK_ART_RIDES, each with an object of its ride type written and loaded, its
    // circuit, entrance and exit (after Build).
    bool ArtRides();
    // Tiles from one ride's first station piece to the next one's.
    static int RideSpacing();
    // The tiles the ride's circuit covers, as offsets from its first station piece (cut
    // towards 0, so a box may miss a tile at its low edges).
    static void CircuitBox(int& low_x, int& high_x, int& low_y, int& high_y);

    // The pieces the steps above are made of, at other places.
    // The ride with its first station piece on (station_x, station_y), its entrance and exit
    // on the row below, facing the station; not opened.
    bool RideAt(int station_x, int station_y, uint8_t* ride);
    // The same for a ride of `ride_type` from object `slot` on a circuit of `pieces`.
    bool TrackedRideAt(uint8_t ride_type, int slot, const std::vector<int>& pieces, int station_x, int station_y,
                       uint8_t* ride);
    // The pieces of the ride's circuit (the first three its station).
    static const std::vector<int>& Circuit();
    // A one-piece facility of `type` from object `slot` on (tx, ty) facing `direction`,
    // priced (unless 0) and opened.
    bool FacilityAt(int tx, int ty, int direction, uint8_t type, int slot, uint16_t price, uint8_t* index);
    // The park entrance with its middle tile on (tx, ty), the park on the -y side.
    bool ParkEntranceAt(int tx, int ty);
    // Arrivals (above) through a gate whose middle tile is (tx, ty).
    bool ArrivalsAt(int tx, int ty, uint16_t fee);
    // Removes the path at land height and lays it again with its connections worked out.
    bool Relay(int tx, int ty);

    const TestPark& Park() const { return m_Park; }

private:
    bool StallAt(int tx, int ty, int direction, uint16_t price, uint8_t* stall);

    std::string m_Folder;
    int m_MapSize = 0;
    TestPark m_Park;
};

// Clears the park the builder works on: game state, map, editor flags, sprite pool, ride
// table, finances, park entrances and the command pass check.
void test_park_clear();

// A cleared park (test_park_clear) with object folders; builds nothing itself.
class TestParkTest : public ObjectTestFolders {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A staff member of `type` hired through command 29 onto the path tile (tx, ty) at land
// height, where it lands and starts patrolling; its sprite index, or -1 when refused.
int test_park_hire_staff(int type, int tx, int ty);
