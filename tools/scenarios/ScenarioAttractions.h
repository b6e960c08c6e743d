#pragma once
// Rides and stalls built beside a park's footpaths through game commands, as a player
// builds them: a stall facing a path; a flat ride on flat land with its entrance and exit
// on tiles beside the path, facing the ride; a tracked ride on a small circuit with its
// station along a path, entrance and exit between; new path branched off the paths into
// open land where the paths have no room left. Used by the scenario builder for the
// parks that start built (free of charge) and by the headless play of the scenarios
// (paid for). Each placement is tried in the test pass before it is made.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct ScenarioAttractionOptions {
    uint32_t m_Flags = 0;  // added to the apply flag of every command (the free flag when building)
    int m_Ground = 14;     // the height (base, height units) of the paths and the land they build on
    int m_FootpathSlot = 0;
    // Tiles that must stay free (the way out of the park, the plaza's middle).
    std::set<std::pair<int, int>> m_Reserved;
    // Where to build first: the tiles nearest this point are tried first.
    int m_CentreX = 0, m_CentreY = 0;
    // The park entrance's tile, when known (-1: none): branches of path never run towards it.
    int m_GateX = -1, m_GateY = -1;
    // Nothing is built where it would shut the paths off from a stretch of open flat land
    // they now reach (a ride or stall closing the last gap to it): a player leaves the way
    // open, and the paths are branched out into that land later.
    bool m_KeepOpenLand = false;
};

// The mode a ride between two stations runs in: its track is a line, never a circuit.
constexpr uint8_t RIDE_MODE_STATION_TO_STATION = 8;
// Whether Add can build rides of `type`: stalls, flat rides and rides on a circuit of track
// (one whose every piece the ride's track is drawn on); not rides on water, towers, mazes,
// nor rides that run only between two stations.
bool scenario_attractions_can_build(int type);
// Keeps the park entrance's surroundings free: the tiles round the gate and its line six
// tiles either way. A path laid along the gate's side ends at the wall beside it, and guests
// on their way home crowd into that end, the gate in sight, and never get out.
void scenario_reserve_gate(std::set<std::pair<int, int>>& reserved, int gate_x, int gate_y);

class ScenarioAttractions {
public:
    explicit ScenarioAttractions(const ScenarioAttractionOptions& options);

    // The footpath tiles at the ground height now on the map, inside the park.
    void ReadPaths();
    const std::vector<std::pair<int, int>>& Paths() const { return m_Paths; }

    // A ride or stall of ride type `type` from ride object slot `slot` beside a path, opened
    // (and given `price` unless 0). False, with Why(), when no place is found or a command
    // is refused; the half-built ride is demolished again.
    bool Add(int type, int slot, uint16_t price, uint8_t* ride);
    // Lays a branch of up to `length` tiles of path off the network into open flat land, for
    // more room, never towards the gate (a dead end nearer the gate than its junction draws
    // guests on their way home into it, and they stay lost there); false when there is
    // nowhere to go.
    bool Branch(int length);
    // Lays a winding path of up to `limit` tiles from the paths over open flat land into a
    // stretch with room for rides, where the paths are hemmed in (rides and their ends all
    // round, a straight branch finding no way out); every tile of it no nearer the gate than
    // where it leaves the paths (with `slack`, no more than that nearer on the way, and the
    // stretch no nearer). False when no such stretch is in reach.
    bool Reach(int limit, int slack = 0);
    // Levels land for a branch where the paths have no flat land left beside them, as a
    // player does: from the path tile farthest out with owned, dry land ahead that nothing
    // stands on (trees aside, which are cleared), a strip of up to `length` tiles straight
    // on and four either side of it is cleared and brought to the ground height (land within
    // `reach` height units of it), tile by tile; never towards the gate. False when there is
    // nowhere to level or a command is refused (the money ran out). With a `budget` (not
    // negative) the strip is no longer than what levelling it and its sides is reckoned to
    // cost within it.
    bool Level(int length, int reach = 4, int32_t budget = -1);
    // Opens the ride (its status to open); false when the ride's checks refuse it.
    bool Open(uint8_t ride);

    const std::string& Why() const { return m_Why; }
    int Built() const { return m_Built; }

private:
    bool AddStall(int type, int slot, uint8_t ride);
    bool AddFlat(int type, int slot, uint8_t ride);
    bool AddTracked(int type, int slot, uint8_t ride);
    // A ride's entrance or exit: its tile, the direction from the ride to it, whether a path
    // lies behind it, and the path to lay from behind it to the paths (an exit's).
    struct End {
        int m_X, m_Y;
        int m_Toward;
        bool m_OnPath;
        std::vector<std::pair<int, int>> m_Route;
    };
    void Candidate(int bx, int by, int toward, const std::vector<std::pair<int, int>>& footprint,
                   std::vector<End>& out) const;
    bool Choose(std::vector<End>& ends, const std::vector<std::pair<int, int>>& footprint) const;
    // The tiles a ride and its two ends take.
    static std::vector<std::pair<int, int>> Taken(const std::vector<std::pair<int, int>>& footprint,
                                                  const std::vector<End>& ends);
    bool RouteOut(const End& exit, const End& entrance, const std::vector<std::pair<int, int>>& footprint,
                  std::vector<std::pair<int, int>>& route) const;
    bool PlaceEnds(uint8_t ride, const std::vector<End>& ends);
    bool FreeFlat(int x, int y) const;  // owned, flat at the ground, dry, nothing on it
    // With m_KeepOpenLand: the open land the paths reach read before a search for a place
    // (ReadOpenLand), and whether building on `taken` and laying path on `laid` would cut a
    // stretch of it of at least a ride's room off the paths.
    void ReadOpenLand();
    bool ShutsOff(const std::vector<std::pair<int, int>>& taken, const std::vector<std::pair<int, int>>& laid) const;
    // Free flat tiles joined to the paths (and to `laid`) through free flat tiles, `taken`
    // left out; each marked in `reached` when given.
    int Reachable(const std::vector<std::pair<int, int>>& taken, const std::vector<std::pair<int, int>>& laid,
                  std::vector<uint8_t>* reached) const;
    // Owned, dry, nothing on it, within `reach` height units of the ground.
    bool Levellable(int x, int y, int reach) const;
    // What bringing a tile to the ground is reckoned to cost: its first step's price (the
    // test pass) for every step of land between.
    int32_t LevelCost(int x, int y) const;
    bool IsPath(int x, int y) const;
    // Whether a path on (x, y) would close a square of four path tiles (with `also`, tiles
    // about to be laid): in a square every step is a junction, a guest's search for the way
    // out runs out there, and guests on their way home crowd into it.
    bool Squares(int x, int y, const std::vector<std::pair<int, int>>& also) const;
    bool Issue(const char* what, int command, int32_t x, int32_t y, int32_t v1 = 0, int32_t v2 = 0, int32_t v3 = 0,
               int32_t v4 = 0, int32_t* res1 = nullptr);
    bool Fits(int command, int32_t x, int32_t y, int32_t v1 = 0, int32_t v2 = 0, int32_t v3 = 0, int32_t v4 = 0);
    bool Relay(int x, int y);
    // Candidate tiles nearest the centre first.
    std::vector<std::pair<int, int>> Near(int reach) const;

    ScenarioAttractionOptions m_O;
    std::vector<std::pair<int, int>> m_Paths;
    std::set<std::pair<int, int>> m_PathSet;
    std::set<std::pair<int, int>> m_Used;  // tiles rides, stalls and their ends took
    std::vector<uint8_t> m_Free;           // ReadOpenLand: free flat tiles, a byte a tile
    std::vector<uint8_t> m_Reached;        // ReadOpenLand: those the paths reach
    int m_Open = 0;                        // ReadOpenLand: how many the paths reach
    std::string m_Why;
    int m_Built = 0;
};
