/*
 * Builds parks of running rides by turning lists of track piece types into place-track commands. A
 * cursor walks each list: the same advance() first measures how far the circuit reaches and later
 * gives each piece its position, so the measured corner matches the laid track. The ride objects
 * live in two static buffers that circuit_rides_object hands out by slot. A caller clears the
 * park, makes the object for the slot, then lays the rides, because laying creates rides that use
 * those slots.
 */
#include "bench/circuit_rides.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/le_fields.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/rides/ride.h"
#include "game/rides/ride_commands.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/track_place.h"

namespace {

constexpr int QUARTER_TURN_LEFT = 16;

uint8_t s_Object[RIDE_OBJECT_RECORD_BYTES];
uint8_t s_CoasterObject[RIDE_OBJECT_RECORD_BYTES];

// Stations, a lift of 17 pieces, a steep drop, loop 40, banked turns both ways, helix 87,
// a long return, quarter turn 16, across the diagonal (133, 141, 135), brakes and a block brake.
std::vector<int> coaster() {
    std::vector<int> types = {2, 3, 1, 0, 6};
    types.insert(types.end(), 15, 4);
    for (int type : {9, 0, 12, 10, 10, 13, 11, 11, 14, 10, 10, 15, 6, 40, 15, 18, 22, 20, 19, 23, 21, 0, 18, 87, 20})
        types.push_back(type);
    types.insert(types.end(), 49, 0);
    for (int type : {16, 0, 0, 0, 0, 133, 141, 135, 99, 216, 0})
        types.push_back(type);
    return types;
}
// Indices into the list coaster() returns, both ends included: 4 is the type 6 piece, 5 to 19 are
// the fifteen 4s and 20 is the type 9 piece. Adding or removing a piece before the lift's end
// means moving these too.
constexpr int COASTER_LIFT_FIRST = 4;
constexpr int COASTER_LIFT_LAST = 20;
constexpr int COASTER_BRAKES_HALF_SPEED = 2;
constexpr uint32_t COASTER_NO_BREAKDOWNS = 1u << 14;

// Each side is side_pieces straights followed by a turn, so side_pieces = 5 gives 4 * 6 = 24
// pieces. The three station pieces replace the first straights of side 0; a side shorter than
// three gets fewer stations.
std::vector<int> circuit(int side_pieces) {
    std::vector<int> types;
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < side_pieces; ++i)
            types.push_back(side == 0 && i < 3 ? 1 : 0);
        types.push_back(QUARTER_TURN_LEFT);
    }
    return types;
}

// Where the next piece begins: x and y in map units, 32 to a tile, z the height at which the track
// joins, and a direction from 0 to 3.
struct Cursor {
    int m_X;
    int m_Y;
    int m_Z;
    int m_Dir;
};

void advance(int type, Cursor& c) {
    const TrackPieceGeometry* g = track_piece_geometry(TRACK_SET_STANDARD, type);
    int dx = 0;
    int dy = 0;
    // The exit offset is stored for an unturned piece, so it is rotated by the direction the piece
    // was entered in, before that direction is updated below.
    track_piece_rotate(g->m_ExitX, g->m_ExitY, c.m_Dir, dx, dy);
    // The mask wraps the turn, so 3 + 1 becomes 0, and also drops the diagonal flag, which is read
    // from the geometry again below.
    c.m_Dir = (c.m_Dir + g->m_ExitDirection) & 3;
    c.m_X += dx;
    c.m_Y += dy;
    // A diagonal exit meets the next piece on its own tile.
    if (!(g->m_ExitDirection & TRACK_DIRECTION_DIAGONAL)) {
        c.m_X += DIRECTION_STEP[c.m_Dir].m_X;
        c.m_Y += DIRECTION_STEP[c.m_Dir].m_Y;
    }
    // Only the rise across the piece counts, so z stays at the joint even for pieces whose entry
    // height is not 0.
    c.m_Z += g->m_ExitHeight - g->m_EntryHeight;
}

// Where a circuit starting at tile (0, 0) reaches: its lowest x and y tiles.
void circuit_low_corner(const std::vector<int>& types, int& low_x, int& low_y) {
    Cursor c{0, 0, 0, 0};
    low_x = 0;
    low_y = 0;
    for (int type : types) {
        advance(type, c);
        // Only the joints between pieces are sampled, so three tiles are taken off as a margin: a
        // joint at x = -64 gives -2 - 3 = -5.
        low_x = std::min(low_x, c.m_X / 32 - 3);
        low_y = std::min(low_y, c.m_Y / 32 - 3);
    }
}

}  // namespace

void circuit_rides_clear_park(int tiles) {
    game_state_clear();
    map_init();
    map_set_size(tiles);
    game_mode_set_editor_flags(0);
    sprite_pool_reset();
    rides_reset_all();
    track_data_init_motion();
    // Owns tiles 1 to tiles - 2 and leaves the outermost ring alone: with 64 tiles, x runs from 32
    // to 1984.
    for (int x = 32; x < (tiles - 1) * 32; x += 32)
        for (int y = 32; y < (tiles - 1) * 32; y += 32)
            surface_element_set_ownership(map_get_surface_element_at(x, y), OWNERSHIP_OWNED);
}

namespace {

// Trains of `cars` cars of entry 0, two seats each; returns the entry.
uint8_t* make_plain_object(uint8_t* o, int cars) {
    std::memset(o, 0, RIDE_OBJECT_RECORD_BYTES);
    // Equal minimum and maximum fix the train length at `cars`.
    o[RIDE_OBJECT_MIN_CARS] = uint8_t(cars);
    o[RIDE_OBJECT_MAX_CARS] = uint8_t(cars);
    o[RIDE_OBJECT_FIXED_TRAIN_COUNT] = RIDE_OBJECT_FIXED_TRAINS_NONE;
    for (uint32_t e : {RIDE_OBJECT_FIRST_CAR_ENTRY, RIDE_OBJECT_SECOND_CAR_ENTRY, RIDE_OBJECT_LAST_CAR_ENTRY,
                       RIDE_OBJECT_THIRD_CAR_ENTRY})
        o[e] = RIDE_OBJECT_CAR_ENTRY_DEFAULT;
    // Points into the caller's buffer, so anything added through the returned entry lands in the
    // same object.
    uint8_t* entry = o + RIDE_OBJECT_VEHICLE_ENTRIES;
    write_le16(entry + VEHICLE_ENTRY_IMAGE_GROUPS, VEHICLE_IMAGE_GROUP_USED);
    write_le32(entry + VEHICLE_ENTRY_CAR_SPACING, 20000);
    write_le16(entry + VEHICLE_ENTRY_CAR_MASS, 100);
    entry[VEHICLE_ENTRY_SEAT_COUNT] = 2;
    return entry;
}

}  // namespace

void circuit_rides_make_object(const CircuitRides& rides) {
    // Rewrites the slot's buffer in place, so pointers already handed out by circuit_rides_object
    // see the new object.
    uint8_t* entry = make_plain_object(s_Object, rides.m_Cars);
    write_le32(entry + VEHICLE_ENTRY_FLAGS, VEHICLE_ENTRY_FLAG_POWERED);
    entry[VEHICLE_ENTRY_POWERED_ACCELERATION] = 20;
    entry[VEHICLE_ENTRY_POWERED_TOP_SPEED] = 10;
    entry[VEHICLE_ENTRY_RUNNING_SOUND] = rides.m_RunningSound;
}

const uint8_t* circuit_rides_object(int slot) { return slot == 0 ? s_Object : slot == 1 ? s_CoasterObject : nullptr; }

void circuit_rides_make_coaster_object(int cars) {
    make_plain_object(s_CoasterObject, cars);
    // No breakdowns: with no mechanic a stuck restraint would hold the train for good.
    write_le32(s_CoasterObject + RIDE_OBJECT_FLAGS, COASTER_NO_BREAKDOWNS);
}

void circuit_rides_lay(const CircuitRides& rides) {
    const std::vector<int> types = circuit(rides.m_Side);
    int low_x = 0;
    int low_y = 0;
    circuit_low_corner(types, low_x, low_y);
    constexpr uint32_t APPLY = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE;
    for (int i = 0; i < rides.m_Rides; ++i) {
        const uint8_t index = ride_create(0, 0);
        Ride& r = g_GameState.m_Park.m_Rides[index];
        r.m_Mode = 1;
        r.m_DepartFlags = 0;
        r.m_ProposedNumTrains = uint8_t(rides.m_Trains);
        r.m_ProposedNumCarsPerTrain = uint8_t(rides.m_Cars);
        const int cell_x = 2 + (i % rides.m_RidesPerRow) * rides.m_Cell;
        const int cell_y = 2 + (i / rides.m_RidesPerRow) * rides.m_Cell;
        // Taking the low corner off puts the circuit's lowest tile, margin included, on the cell's
        // corner: with low_x = -5 and cell_x = 2 the track starts at tile 7.
        Cursor c{(cell_x - low_x) * 32, (cell_y - low_y) * 32, 14 * 8 + 16, 0};
        for (int type : types) {
            // The ride index fills the low byte and the piece type sits above it: ride 3 with type
            // 16 is 4096 + 3 = 4099.
            execute_game_command(GAME_COMMAND_PLACE_TRACK, c.m_X, c.m_Y, APPLY, c.m_Z, c.m_Dir, index | type << 8, 0,
                                 nullptr, nullptr);
            advance(type, c);
        }
        const uint16_t start = r.m_StationStarts[0];
        // Written straight into the ride, one step either side of the station start in the high
        // byte: 0x0705 gives entrance 0x0805 and exit 0x0605.
        r.m_Entrances[0] = uint16_t(start + (1 << 8));
        r.m_Exits[0] = uint16_t(start - (1 << 8));
        game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, APPLY, index, RIDE_STATUS_OPEN);
    }
}

void circuit_rides_lay_coasters(int rides, int per_row, int cell_w, int cell_h, int trains, int cars) {
    const std::vector<int> types = coaster();
    int low_x = 0;
    int low_y = 0;
    circuit_low_corner(types, low_x, low_y);
    constexpr uint32_t APPLY = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE;
    for (int i = 0; i < rides; ++i) {
        const uint8_t index = ride_create(1, 1);
        Ride& r = g_GameState.m_Park.m_Rides[index];
        r.m_Mode = 1;
        r.m_DepartFlags = 0;
        r.m_LiftSpeed = 5;
        r.m_ProposedNumTrains = uint8_t(trains);
        r.m_ProposedNumCarsPerTrain = uint8_t(cars);
        const int cell_x = 2 + (i % per_row) * cell_w;
        const int cell_y = 2 + (i / per_row) * cell_h;
        Cursor c{(cell_x - low_x) * 32, (cell_y - low_y) * 32, 14 * 8 + 16, 0};
        for (size_t k = 0; k < types.size(); ++k) {
            const int type = types[k];
            const TrackPieceGeometry* g = track_piece_geometry(TRACK_SET_STANDARD, type);
            const bool lift = int(k) >= COASTER_LIFT_FIRST && int(k) <= COASTER_LIFT_LAST;
            const int32_t piece = index | type << 8 | (lift ? int32_t(TRACK_PIECE_WORD_LIFT) : 0);
            // The cursor holds the height of the joint while the command takes the piece's base,
            // so the entry height comes off first.
            execute_game_command(GAME_COMMAND_PLACE_TRACK, c.m_X, c.m_Y, APPLY, c.m_Z - g->m_EntryHeight, c.m_Dir,
                                 piece, 0, nullptr, nullptr);
            if (type == TRACK_TYPE_BRAKES)
                for (TileElement* e = map_get_first_element_at(c.m_X, c.m_Y); e; e = map_next_element(e))
                    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == index)
                        track_element_set_half_speed(e, COASTER_BRAKES_HALF_SPEED);
            advance(type, c);
        }
        const uint16_t start = r.m_StationStarts[0];
        r.m_Entrances[0] = uint16_t(start + (1 << 8));
        r.m_Exits[0] = uint16_t(start - (1 << 8));
        // Opening comes last, once the track, entrance and exit are in place.
        game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, APPLY, index, RIDE_STATUS_OPEN);
    }
}
