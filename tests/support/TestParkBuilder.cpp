/*
 * Builds a small working park for tests by issuing the game's own commands, so that rides, paths
 * and staff pass the same checks as in play. Build runs the basic steps in order and stops at the
 * first that fails; further rides, stalls, arrivals and staff are separate calls made on top of
 * it. The steps share m_Park, where object slots found early are used by later steps and new rides
 * are noted. Failures are reported as test failures that do not abort, and the bool results tell
 * the caller to stop. The fixture clears the global game state before each test.
 */
#include "tests/support/TestParkBuilder.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/editor_map_tools.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/park.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/map/footpath.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_types.h"
#include "game/peeps/staff.h"
#include "game/rides/ride.h"
#include "game/rides/ride_commands.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "tools/object_file/ObjectFileWriter.h"

namespace {

constexpr uint32_t APPLY = GAME_COMMAND_FLAG_APPLY;
constexpr int TILE = 32;

// A closed circuit of 22 pieces from the station: three station pieces, a hill, turns
// and straights back to the first station piece.
const std::vector<int>& circuit() {
    // The order matters: TrackedRideAt places each piece where the one before it ended, so a
    // change to one entry moves the rest and can leave the circuit open.
    static const std::vector<int> s_Pieces = {1, 1, 1, 6, 4, 9, 0, 16, 0, 16, 0, 12, 10, 15, 0, 0, 0, 0, 16, 0, 16, 0};
    return s_Pieces;
}

// Common base of the ride, stall and art objects. The callers add their own fields to the writer
// it returns.
ObjectFileWriter ride_object(const char* id, const char* name, uint8_t ride_type) {
    ObjectFileWriter w(OBJECT_TYPE_RIDE, id, name);
    w.SetU8(RIDE_OBJECT_RIDE_TYPES, ride_type);
    w.SetU32(RIDE_OBJECT_FLAGS, 0);
    // No images: nothing of the object stays in the sprite table after the test.
    w.SetPlaceholderImages(0);
    return w;
}

ObjectFileWriter car_object() {
    ObjectFileWriter w = ride_object("TPCAR", "Test car", TestParkBuilder::RIDE_TYPE);
    w.SetU8(RIDE_OBJECT_MIN_CARS, 2);
    w.SetU8(RIDE_OBJECT_MAX_CARS, 4);
    w.SetU8(RIDE_OBJECT_FIXED_TRAIN_COUNT, RIDE_OBJECT_FIXED_TRAINS_NONE);
    // Vehicle fields are offsets within an entry, so they are added to the start of the first one.
    const uint32_t e = RIDE_OBJECT_VEHICLE_ENTRIES;
    w.SetU32(e + VEHICLE_ENTRY_CAR_SPACING, 20000);
    w.SetU16(e + VEHICLE_ENTRY_CAR_MASS, 100);
    w.SetU8(e + VEHICLE_ENTRY_SEAT_COUNT, 2);
    // The powered flag goes with the acceleration and top speed below; the art rides' cars have
    // none of the three.
    w.SetU32(e + VEHICLE_ENTRY_FLAGS, VEHICLE_ENTRY_FLAG_POWERED);
    w.SetU8(e + VEHICLE_ENTRY_POWERED_ACCELERATION, 20);
    w.SetU8(e + VEHICLE_ENTRY_POWERED_TOP_SPEED, 10);
    return w;
}

ObjectFileWriter stall_object() {
    ObjectFileWriter w = ride_object("TPSTALL", "Test stall", TestParkBuilder::STALL_TYPE);
    w.SetU8(RIDE_OBJECT_SHOP_ITEM, SHOP_ITEM_DRINK);
    return w;
}

// A ride object of `ride_type` with a car of two seats (the art rides: their track is drawn).
ObjectFileWriter art_object(const char* id, uint8_t ride_type) {
    ObjectFileWriter w = ride_object(id, "Test ride", ride_type);
    w.SetU8(RIDE_OBJECT_MIN_CARS, 2);
    w.SetU8(RIDE_OBJECT_MAX_CARS, 4);
    w.SetU8(RIDE_OBJECT_FIXED_TRAIN_COUNT, RIDE_OBJECT_FIXED_TRAINS_NONE);
    const uint32_t e = RIDE_OBJECT_VEHICLE_ENTRIES;
    w.SetU32(e + VEHICLE_ENTRY_CAR_SPACING, 20000);
    w.SetU16(e + VEHICLE_ENTRY_CAR_MASS, 100);
    w.SetU8(e + VEHICLE_ENTRY_SEAT_COUNT, 2);
    return w;
}

// The art rides' circuits: one-tile turns round a rectangle of three by five tiles, or two
// three-tile turns at each end of the station.
const std::vector<int>& small_circuit() {
    static const std::vector<int> s_Pieces = {1, 1, 1, 50, 0, 50, 0, 0, 0, 50, 0, 50};
    return s_Pieces;
}
const std::vector<int>& round_circuit() {
    static const std::vector<int> s_Pieces = {1, 1, 1, 42, 42, 0, 0, 0, 42, 42};
    return s_Pieces;
}

ObjectFileWriter park_entrance_object() {
    ObjectFileWriter w(OBJECT_TYPE_PARK_ENTRANCE, "TPGATE", "Test gate");
    w.SetPlaceholderImages(0);
    return w;
}

int32_t issue(int command, int tx, int ty, int32_t v1, int32_t v2 = 0, int32_t v3 = 0, int32_t v4 = 0,
              int32_t* res1 = nullptr) {
    // Takes tiles and passes on world units of the tile's corner: tile 64 becomes 2048. Commands
    // that need a point inside a tile, or already have world units, call game_command_issue
    // themselves.
    return game_command_issue(command, tx * TILE, ty * TILE, APPLY, v1, v2, v3, v4, res1, nullptr);
}

}  // namespace

TestParkBuilder::TestParkBuilder(std::string folder) : m_Folder(std::move(folder)) {}

bool TestParkBuilder::Objects() {
    const ObjectFileWriter writers[] = {car_object(), stall_object(), park_entrance_object()};
    // Runs parallel to the writers above: the slot found for writer i goes to pointer i, so both
    // lists must keep the same order and length.
    int* slots[] = {&m_Park.m_CarSlot, &m_Park.m_StallSlot, &m_Park.m_ParkEntranceSlot};
    for (const ObjectFileWriter& w : writers)
        object_file_write(m_Folder, w);
    // The list of objects is rebuilt only when no cache can be loaded. The rebuild works in steps,
    // and the empty loop runs them to the end.
    if (!plugin_list_load_cache()) {
        plugin_list_rebuild_begin();
        while (!plugin_list_rebuild_step()) {
        }
    }
    for (size_t i = 0; i < 3; ++i) {
        const ObjectHeader h = writers[i].FinalHeader();
        EXPECT_EQ(plugin_load(h), 1) << "object " << i;
        int type = -1;
        // Puts the object's slot into m_Park, where SetUpObjects and the ride steps read it.
        if (!plugin_find_loaded(h, &type, slots[i])) {
            ADD_FAILURE() << "object " << i << " not loaded";
            return false;
        }
    }
    return true;
}

// Needs Objects to have run. The ride type must list exactly one object, our car; any other would
// mean that something else is loaded for the type.
bool TestParkBuilder::SetUpObjects() {
    plugin_reinit_all();
    uint8_t slots[RIDE_TYPE_OBJECT_MAP_BYTES];
    const int n = ride_type_object_list(RIDE_TYPE, slots, RIDE_TYPE_OBJECT_MAP_BYTES);
    EXPECT_EQ(n, 1) << "objects of ride type " << int(RIDE_TYPE);
    return n == 1 && slots[0] == m_Park.m_CarSlot;
}

bool TestParkBuilder::Land() {
    // A larger map grows as the editor grows it, its new edges shaped; a smaller one is cut.
    while (m_MapSize > map_get_size()) {
        // Growth may stop at a limit, so the loop ends as soon as a step leaves the size unchanged
        // instead of running forever.
        const int before = map_get_size();
        editor_change_map_size(1);
        if (map_get_size() == before)
            break;
    }
    // A size of 0 keeps the map as it is: the loop above does not run for it and this call is
    // skipped.
    if (m_MapSize != 0 && !map_set_size(m_MapSize)) {
        ADD_FAILURE() << "map size " << m_MapSize;
        return false;
    }
    map_set_all_land_owned();
    // The station's tile, or the middle of a map too small for it.
    const int t = std::min(TEST_PARK_STATION_X, map_get_size() / 2);
    const TileElement* s = map_get_surface_element_at(t * TILE, t * TILE);
    // One tile is looked at as a sample. The result repeats the condition because a failed EXPECT
    // does not leave the method.
    EXPECT_TRUE(s && (surface_element_get_ownership(s) & OWNERSHIP_OWNED));
    return s && (surface_element_get_ownership(s) & OWNERSHIP_OWNED);
}

bool TestParkBuilder::ParkEntrance() { return ParkEntranceAt(TEST_PARK_GATE_X, TEST_PARK_GATE_Y); }

bool TestParkBuilder::ParkEntranceAt(int tx, int ty) {
    // The entrance takes its height in steps of 16, while TEST_PARK_LAND counts steps of 8: a land
    // height of 14 would be 7 here and 112 in world units.
    const int32_t r = issue(GAME_COMMAND_PLACE_PARK_ENTRANCE, tx, ty, TEST_PARK_LAND / 2, 3);
    EXPECT_NE(r, GAME_COMMAND_FAILURE) << "park entrance";
    return r != GAME_COMMAND_FAILURE;
}

bool TestParkBuilder::Paths() {
    for (const TestParkPath& p : TEST_PARK_PATHS) {
        // Each path comes with its edges from the table, so these tiles do not depend on the order
        // they are laid in to be joined up.
        const int32_t r = issue(GAME_COMMAND_PLACE_FOOTPATH, p.m_X, p.m_Y, TEST_PARK_LAND,
                                p.m_Queue ? FOOTPATH_TYPE_QUEUE : 0, p.m_Edges);
        if (r == GAME_COMMAND_FAILURE) {
            ADD_FAILURE() << "path at " << p.m_X << "," << p.m_Y;
            return false;
        }
    }
    return true;
}

bool TestParkBuilder::Ride() { return RideAt(TEST_PARK_STATION_X, TEST_PARK_STATION_Y, &m_Park.m_Ride); }

bool TestParkBuilder::RideAt(int station_x, int station_y, uint8_t* ride) {
    // Uses the slot filled in by Objects, so that step has to come first.
    return TrackedRideAt(RIDE_TYPE, m_Park.m_CarSlot, circuit(), station_x, station_y, ride);
}

const std::vector<int>& TestParkBuilder::Circuit() { return circuit(); }

// Creates a ride and lays its pieces one after another, carrying position, height and direction
// along. Nothing here checks that the last piece meets the first; that is up to the list of
// pieces. The ride number is handed out before the track is laid, so after a failure the caller
// may hold the number of an unfinished ride.
bool TestParkBuilder::TrackedRideAt(uint8_t ride_type, int slot, const std::vector<int>& pieces, int station_x,
                                    int station_y, uint8_t* ride) {
    int32_t index = RIDE_INDEX_NONE;
    if (issue(GAME_COMMAND_CREATE_RIDE, 0, 0, ride_type, slot, 0, 0, &index) == GAME_COMMAND_FAILURE) {
        ADD_FAILURE() << "create ride of type " << int(ride_type) << ", reason " << g_GameCommandErrorReason;
        return false;
    }
    *ride = uint8_t(index);
    const int set = track_ride_table_set(index);
    int x = station_x * TILE;
    int y = station_y * TILE;
    int z = TEST_PARK_LAND * 8;
    int dir = 0;
    for (int type : pieces) {
        const TrackPieceGeometry* g = track_piece_geometry(set, type);
        if (g == nullptr) {
            ADD_FAILURE() << "no piece " << type;
            return false;
        }
        // Pieces are placed by their origin, which lies below the track's start by the entry
        // height. Starting at height 112 with entry height 0 and exit height 16, the origin is 112
        // and the next piece starts at 128.
        const int origin = z - g->m_EntryHeight;
        // Ride number in the low byte, piece type above it: ride 2 with piece 16 is 2 + 16 * 256 =
        // 4098.
        const int32_t piece = index | type << 8;
        if (game_command_issue(GAME_COMMAND_PLACE_TRACK, x, y, APPLY, origin, dir, piece, 0, nullptr, nullptr) ==
            GAME_COMMAND_FAILURE) {
            ADD_FAILURE() << "ride type " << int(ride_type) << " track piece " << type << " at " << x / TILE << ","
                          << y / TILE << ", reason " << g_GameCommandErrorReason;
            return false;
        }
        int dx = 0;
        int dy = 0;
        // The exit offset is turned by the direction the piece was entered in, so this must come
        // before the direction changes. The step after it uses the new direction and leads on to
        // the next piece's start.
        track_piece_rotate(g->m_ExitX, g->m_ExitY, dir, dx, dy);
        // The mask wraps the four directions: 3 and a turn of 1 give 0.
        dir = (dir + g->m_ExitDirection) & 3;
        x += dx + DIRECTION_STEP[dir].m_X;
        y += dy + DIRECTION_STEP[dir].m_Y;
        z = origin + g->m_ExitHeight;
    }
    // Entrance and exit face the station (direction 3, towards -y).
    const int entrance_x = station_x + TEST_PARK_ENTRANCE_X - TEST_PARK_STATION_X;
    const int exit_x = station_x + TEST_PARK_EXIT_X - TEST_PARK_STATION_X;
    const int side_y = station_y + TEST_PARK_SIDE_Y - TEST_PARK_STATION_Y;
    const int32_t in = issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, entrance_x, side_y, 3, index, 0, 0);
    // The value 1 after the ride number makes this the exit, 0 above the entrance. Both are tried
    // before either result is checked, so one run reports both failures.
    const int32_t out = issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, exit_x, side_y, 3, index, 1, 0);
    EXPECT_NE(in, GAME_COMMAND_FAILURE) << "ride entrance";
    EXPECT_NE(out, GAME_COMMAND_FAILURE) << "ride exit";
    return in != GAME_COMMAND_FAILURE && out != GAME_COMMAND_FAILURE;
}

bool TestParkBuilder::ArtRides() {
    for (size_t i = 0; i < std::size(TEST_PARK_ART_RIDES); ++i) {
        const TestParkArtRide& a = TEST_PARK_ART_RIDES[i];
        // Room for eight characters and the end mark, enough for a three-digit type: "TPART255".
        char id[9];
        std::snprintf(id, sizeof id, "TPART%02d", int(a.m_Type));
        const ObjectFileWriter w = art_object(id, a.m_Type);
        object_file_write(m_Folder, w);
        // The object's file was written just now, so the list is rebuilt for each ride before its
        // object is loaded.
        plugin_list_rebuild_begin();
        while (!plugin_list_rebuild_step()) {
        }
        const ObjectHeader h = w.FinalHeader();
        int type = -1, slot = -1;
        if (plugin_load(h) != 1 || !plugin_find_loaded(h, &type, &slot)) {
            ADD_FAILURE() << "object " << id;
            return false;
        }
        // Run again after each load and before the ride is created, as SetUpObjects does for the
        // first objects.
        plugin_reinit_all();
        uint8_t ride = 255;
        if (!TrackedRideAt(a.m_Type, slot, a.m_Round ? round_circuit() : small_circuit(), a.m_StationX, a.m_StationY,
                           &ride))
            return false;
        // Only a ride with its whole track, entrance and exit is noted.
        m_Park.m_ArtRides.push_back(ride);
    }
    return true;
}

int TestParkBuilder::RideSpacing() {
    // The circuit's width in tiles from its first station piece, and one tile between.
    int low_x = 0;
    int high_x = 0;
    int low_y = 0;
    int high_y = 0;
    CircuitBox(low_x, high_x, low_y, high_y);
    // From low to high is high - low + 1 tiles, and one more is left free: a circuit from -1 to 3
    // is five wide and gives a spacing of 6.
    return high_x - low_x + 2;
}

// Walks the circuit as TrackedRideAt does, but from 0,0 and without placing anything or following
// heights. Changes to the stepping there belong here too. At an unknown piece the box keeps what
// it has covered so far.
void TestParkBuilder::CircuitBox(int& low_x, int& high_x, int& low_y, int& high_y) {
    const int set = TRACK_SET_STANDARD;
    int x = 0;
    int y = 0;
    int dir = 0;
    low_x = high_x = low_y = high_y = 0;
    // Offsets are cut towards 0: a box may miss a tile at its low edges.
    const auto cover = [&](int px, int py) {
        // Division cuts towards 0, so -40 gives tile -1 but -16 gives tile 0.
        const int tx = px / TILE;
        const int ty = py / TILE;
        low_x = std::min(low_x, tx);
        high_x = std::max(high_x, tx);
        low_y = std::min(low_y, ty);
        high_y = std::max(high_y, ty);
    };
    for (int type : circuit()) {
        const TrackPieceGeometry* g = track_piece_geometry(set, type);
        if (g == nullptr)
            return;
        int dx = 0;
        int dy = 0;
        track_piece_rotate(g->m_ExitX, g->m_ExitY, dir, dx, dy);
        // Both the end of the piece and the start of the next one are covered; tiles a piece only
        // sweeps over in between are not looked at.
        cover(x + dx, y + dy);
        dir = (dir + g->m_ExitDirection) & 3;
        x += dx + DIRECTION_STEP[dir].m_X;
        y += dy + DIRECTION_STEP[dir].m_Y;
        cover(x, y);
    }
}

// Extends a park that Build has finished. The count includes the ride already there, so 1 adds
// nothing and 3 adds two rides, each with a stall.
bool TestParkBuilder::ManyRides(int count, uint16_t stall_price) {
    const int spacing = RideSpacing();
    if (spacing <= 0) {
        ADD_FAILURE() << "no circuit width";
        return false;
    }
    constexpr int MAIN_Y = 68;
    int previous_x = TEST_PARK_STATION_X;
    for (int i = 1; i < count; ++i) {
        const int sx = TEST_PARK_STATION_X + i * spacing;
        uint8_t ride = RIDE_INDEX_NONE;
        if (!RideAt(sx, TEST_PARK_STATION_Y, &ride))
            return false;
        m_Park.m_MoreRides.push_back(ride);
        // The main path from the previous ride's exit junction on to this ride's queue,
        // each junction laid again with its connections worked out.
        struct Tile {
            int m_X;
            int m_Y;
            bool m_Queue;
        };
        std::vector<Tile> tiles;
        // The main path starts one tile past the previous ride's column, because that tile exists
        // already and is joined up by Relay below.
        for (int tx = previous_x + 1; tx <= sx; ++tx)
            tiles.push_back({tx, MAIN_Y, false});
        const int entrance_x = sx + TEST_PARK_ENTRANCE_X - TEST_PARK_STATION_X;
        const int exit_x = sx + TEST_PARK_EXIT_X - TEST_PARK_STATION_X;
        // The queue and the exit path fill the rows between the ride's side and the main path,
        // leaving out both ends.
        for (int ty = TEST_PARK_SIDE_Y + 1; ty < MAIN_Y; ++ty) {
            tiles.push_back({entrance_x, ty, true});
            tiles.push_back({exit_x, ty, false});
        }
        for (const Tile& t : tiles) {
            if (issue(GAME_COMMAND_MODIFY_FOOTPATH, t.m_X, t.m_Y, TEST_PARK_LAND, t.m_Queue ? FOOTPATH_TYPE_QUEUE : 0,
                      0, 0) == GAME_COMMAND_FAILURE) {
                ADD_FAILURE() << "path at " << t.m_X << "," << t.m_Y << ", reason " << g_GameCommandErrorReason;
                return false;
            }
        }
        // The old end of the main path was laid before its new neighbour, so it is laid again to
        // connect to it.
        if (!Relay(previous_x, MAIN_Y))
            return false;
        if (issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, ride, RIDE_STATUS_OPEN) == GAME_COMMAND_FAILURE) {
            ADD_FAILURE() << "open ride " << int(ride) << ", reason " << g_GameCommandErrorReason;
            return false;
        }
        // A stall on the far side of the main path, facing it.
        const int stall_x = sx - 1;
        if (!StallAt(stall_x, MAIN_Y + 1, 3, stall_price, nullptr) || !Relay(stall_x, MAIN_Y))
            return false;
        previous_x = sx;
    }
    return true;
}

// Removes a path tile and lays it again so that its connections are worked out from the neighbours
// it has now. It comes back as a plain path at the height of the park's land, so it is not for
// queue tiles.
bool TestParkBuilder::Relay(int tx, int ty) {
    if (issue(GAME_COMMAND_REMOVE_FOOTPATH, tx, ty, TEST_PARK_LAND) == GAME_COMMAND_FAILURE ||
        issue(GAME_COMMAND_MODIFY_FOOTPATH, tx, ty, TEST_PARK_LAND, 0, 0, 0) == GAME_COMMAND_FAILURE) {
        ADD_FAILURE() << "junction at " << tx << "," << ty;
        return false;
    }
    return true;
}

bool TestParkBuilder::Open() {
    const int32_t r = issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, m_Park.m_Ride, RIDE_STATUS_OPEN);
    EXPECT_NE(r, GAME_COMMAND_FAILURE) << "open, reason " << g_GameCommandErrorReason;
    return r != GAME_COMMAND_FAILURE;
}

bool TestParkBuilder::Arrivals(uint16_t fee) { return ArrivalsAt(TEST_PARK_GATE_X, TEST_PARK_GATE_Y, fee); }

bool TestParkBuilder::ArrivalsAt(int tx, int ty, uint16_t fee) {
    const auto at = [&](const TestParkPath& p) {
        // Moves a path tile by as much as the entrance was moved: a tile two steps from the
        // standard gate ends up two steps from tx, ty.
        return std::pair<int, int>(p.m_X - TEST_PARK_GATE_X + tx, p.m_Y - TEST_PARK_GATE_Y + ty);
    };
    // The tiles are all laid before any of their land is given up below, so the paths are placed
    // while Land's ownership still holds.
    for (const TestParkPath& p : TEST_PARK_ARRIVAL_PATHS) {
        const auto [x, y] = at(p);
        if (issue(GAME_COMMAND_PLACE_FOOTPATH, x, y, TEST_PARK_LAND, 0, p.m_Edges) == GAME_COMMAND_FAILURE) {
            ADD_FAILURE() << "arrival path at " << x << "," << y << ", reason " << g_GameCommandErrorReason << ", map "
                          << map_get_size();
            return false;
        }
    }
    // Outside the park: the land of the arrival path is the park's no more.
    for (const TestParkPath& p : TEST_PARK_ARRIVAL_PATHS) {
        const auto [x, y] = at(p);
        if (issue(GAME_COMMAND_SET_LAND_OWNERSHIP, x, y, OWNERSHIP_MODE_SET_VALUE, 0) == GAME_COMMAND_FAILURE) {
            ADD_FAILURE() << "ownership at " << x << "," << y;
            return false;
        }
    }
    // Guests appear on the last tile of the table, so the table must end at the far end of the
    // path. The 16 added below is half a tile and puts them at its centre.
    const auto [last_x, last_y] = at(TEST_PARK_ARRIVAL_PATHS[std::size(TEST_PARK_ARRIVAL_PATHS) - 1]);
    // Spawn heights are in steps of 16; the guests face the opposite way (towards the gate).
    map_set_spawn_point(0, last_x * TILE + 16, last_y * TILE + 16, TEST_PARK_LAND / 2, 1);
    // The park window's fee field (value id 3).
    park_window_adjust_value(3, fee);
    const int32_t r = issue(GAME_COMMAND_PARK_CONTROL, 0, 0, 0, 1);
    EXPECT_NE(r, GAME_COMMAND_FAILURE) << "open the park";
    EXPECT_EQ(g_GameState.m_Park.m_Head.m_EntranceFee, fee);
    // The fee is read back from the park, so an amount the game did not take over as given counts
    // as a failure even though the park opened.
    return r != GAME_COMMAND_FAILURE && g_GameState.m_Park.m_Head.m_EntranceFee == fee;
}

bool TestParkBuilder::Stall(uint16_t price) {
    // Facing +x, towards the junction beside it.
    return StallAt(TEST_PARK_STALL_X, TEST_PARK_STALL_Y, 2, price, &m_Park.m_Stall) &&
           Relay(TEST_PARK_STALL_X + 1, TEST_PARK_STALL_Y);
}

bool TestParkBuilder::StallAt(int tx, int ty, int direction, uint16_t price, uint8_t* stall) {
    uint8_t index = RIDE_INDEX_NONE;
    if (!FacilityAt(tx, ty, direction, STALL_TYPE, m_Park.m_StallSlot, price, &index))
        return false;
    // With a pointer the caller keeps the number; with null it joins the list of further stalls.
    if (stall)
        *stall = index;
    else
        m_Park.m_MoreStalls.push_back(index);
    return true;
}

// Places a ride that is a single piece, such as a stall, then prices and opens it. The number is
// handed out right after creation, so it is set even when a later step fails.
bool TestParkBuilder::FacilityAt(int tx, int ty, int direction, uint8_t type, int slot, uint16_t price,
                                 uint8_t* facility) {
    int32_t index = RIDE_INDEX_NONE;
    if (issue(GAME_COMMAND_CREATE_RIDE, 0, 0, type, slot, 0, 0, &index) == GAME_COMMAND_FAILURE) {
        ADD_FAILURE() << "create facility of type " << int(type) << ", reason " << g_GameCommandErrorReason;
        return false;
    }
    *facility = uint8_t(index);
    // The ride type's own layout names the piece, so the method works for other one-piece types as
    // well.
    const int piece_type = ride_type_layout(type)->m_FirstTrackType;
    const TrackPieceGeometry* g = track_piece_geometry(track_ride_table_set(index), piece_type);
    const int origin = TEST_PARK_LAND * 8 - (g ? g->m_EntryHeight : 0);
    if (game_command_issue(GAME_COMMAND_PLACE_TRACK, tx * TILE, ty * TILE, APPLY, origin, direction,
                           index | piece_type << 8, 0, nullptr, nullptr) == GAME_COMMAND_FAILURE) {
        ADD_FAILURE() << "stall piece, reason " << g_GameCommandErrorReason;
        return false;
    }
    // A price of 0 leaves the price the ride was created with; it does not make the facility free.
    // Opening comes last, once the price is set.
    if ((price != 0 && issue(GAME_COMMAND_SET_RIDE_PRICE, 0, 0, index, 0, price) == GAME_COMMAND_FAILURE) ||
        issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, index, RIDE_STATUS_OPEN) == GAME_COMMAND_FAILURE) {
        ADD_FAILURE() << "stall price or opening, reason " << g_GameCommandErrorReason;
        return false;
    }
    return true;
}

bool TestParkBuilder::Staff() {
    const int32_t before = finance_get_cash();
    m_Park.m_Mechanic = test_park_hire_staff(STAFF_TYPE_MECHANIC, 64, 68);
    const int32_t after_mechanic = finance_get_cash();
    m_Park.m_Handyman = test_park_hire_staff(STAFF_TYPE_HANDYMAN, 62, 68);
    // Hiring must not raise the cash, but may leave it unchanged. These checks mark the test as
    // failed without changing the result, which depends only on both people having been hired.
    EXPECT_LE(after_mechanic, before);
    EXPECT_LE(finance_get_cash(), after_mechanic);
    return m_Park.m_Mechanic >= 0 && m_Park.m_Handyman >= 0;
}

bool TestParkBuilder::Build() {
    // The order is needed: the car's slot must be known before it is checked, the land owned
    // before things are placed on it, and the ride built before it is opened. The first step to
    // return false ends the chain.
    return Objects() && SetUpObjects() && Land() && ParkEntrance() && Paths() && Ride() && Open();
}

// Brings the global state of map, sprites, rides and money back to an empty park. None of it
// belongs to the builder, so without this a test would start with what the one before it left.
void test_park_clear() {
    game_state_clear();
    map_init();
    game_mode_set_editor_flags(0);
    sprite_pool_reset();
    // The people go, and their trails with them, with what the trail display last showed (as
    // a mode's end clears them): a person of the next park in the same slot had been taken for
    // one already shown.
    guest_trails_reset();
    rides_reset_all();
    finance_reset();
    park_reset_spawns_and_flags();
    game_command_reset_pass_mismatches();
}

void TestParkTest::SetUp() {
    ObjectTestFolders::SetUp();
    test_park_clear();
}

void TestParkTest::TearDown() {
    ObjectTestFolders::TearDown();
    // The rides live in global tables, so they are cleared at the end too and do not stay behind
    // for tests without this fixture.
    rides_reset_all();
}

int test_park_hire_staff(int type, int tx, int ty) {
    int32_t sprite = -1;
    // Half a tile is added to stand the person at the tile's centre: tile 64 gives 2064. The
    // height is the park's land in world units.
    const int32_t r = game_command_issue(GAME_COMMAND_HIRE_STAFF, tx * TILE + 16, ty * TILE + 16, APPLY,
                                         TEST_PARK_LAND * 8, type, 0, 0, &sprite, nullptr);
    EXPECT_NE(r, GAME_COMMAND_FAILURE) << "hire staff type " << type;
    // The command's first result is the person's sprite number. It is passed on only after
    // success; -1 tells callers that nobody was hired.
    return r == GAME_COMMAND_FAILURE ? -1 : sprite;
}
