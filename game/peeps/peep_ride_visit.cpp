// A guest's place in a station's queue, and the visit from the platform to the path
// outside the exit.
#include "game/peeps/peep_ride_visit.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_random.h"
#include "game/core/news.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_buy.h"
#include "game/peeps/peep_info.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_thought.h"
#include "game/peeps/peep_walk.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_nav.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_motion.h"
#include "text_ids.h"  // generated from resources/text/english.txt

// A station's queue is a chain that starts at its last guest and runs through m_NextInQueue to the
// front, where the link is SPRITE_INDEX_NONE. Removing the last guest moves the start of the
// chain; removing another relinks the guest behind it.
void peep_remove_from_queue(Peep& guest) {
    Ride* ride = ride_get_used(guest.m_CurrentRide);
    const int station = guest.m_CurrentStation;
    if (ride == nullptr || station >= RIDE_STATION_COUNT)
        return;
    // The walk below takes no more steps than the queue is long (and never more than the
    // pool holds), so a broken or cyclic chain from a park file cannot loop.
    int limit = ride->m_QueueLengths[station];
    limit = limit < SPRITE_SLOT_COUNT ? limit : SPRITE_SLOT_COUNT;
    // The limit was taken before this, so a queue of 3 still allows 3 steps. A length of 0 stays 0
    // instead of wrapping.
    if (ride->m_QueueLengths[station] > 0)
        --ride->m_QueueLengths[station];
    if (ride->m_LastGuestInQueue[station] == guest.m_Index) {
        ride->m_LastGuestInQueue[station] = guest.m_NextInQueue;
        guest.m_NextInQueue = SPRITE_INDEX_NONE;
        return;
    }
    // Walk from the end of the queue towards its front to the guest behind this one.
    uint16_t at = ride->m_LastGuestInQueue[station];
    for (int steps = 0; at != SPRITE_INDEX_NONE && steps < limit; ++steps) {
        Peep* behind = peep_get(at);
        if (behind == nullptr)
            break;
        if (behind->m_NextInQueue == guest.m_Index) {
            // With A behind B behind C, removing B makes A point to C.
            behind->m_NextInQueue = guest.m_NextInQueue;
            break;
        }
        at = behind->m_NextInQueue;
    }
    // Cleared even when no guest behind was found, so the removed guest keeps no link into the
    // queue.
    guest.m_NextInQueue = SPRITE_INDEX_NONE;
}

// ---- Visits ----

namespace {

constexpr int RIDE_TYPE_MAZE = 20;
constexpr int RIDE_TYPE_SLIDE = 21;
constexpr int RIDE_TYPE_LIFT_PLATFORM = 38;  // loading walks climb a step
constexpr int RIDE_TYPE_FIRST_AID = 48;
constexpr int RIDE_TYPE_CAR_LOADING = 81;  // loading positions follow the car
constexpr int SOUND_TOILET_FLUSH = 36;
constexpr int FIRST_AID_DONE = 36;
constexpr int THOUGHT_NOT_ENOUGH_CASH = 0;
constexpr int THOUGHT_NO_CASH = 1;
constexpr int THOUGHT_BAD_VALUE = 8;
constexpr uint16_t TEXT_NEWS_ON_RIDE = TEXT_NEWS_GUEST_ON_RIDE;
constexpr uint16_t TEXT_NEWS_ON_RIDE_LONG = TEXT_NEWS_GUEST_IN_RIDE;
constexpr uint16_t TEXT_NEWS_LEFT_RIDE = TEXT_NEWS_GUEST_LEFT_RIDE;
constexpr int NEWS_TYPE_PEEP = 2;
// Bounds the walks along a train's cars and the seat indices used on a car's rider arrays.
constexpr int TRAIN_CARS_LIMIT = 32;  // seats and cars a record can name
// The top bit of m_SeatCount; the low seven bits are the number of seats, so 0x84 is four seats
// filled in pairs.
constexpr uint8_t PAIR_SEATS = 0x80;
constexpr uint8_t GOLF_FLAG_BALL_PLAYED = 0x20;
constexpr int EXIT_STEP_UP_MAX = 15;
constexpr int RIDE_MODE_RACE = 12;
constexpr int RIDE_MODE_DODGEMS = 13;
constexpr int RIDE_MODE_SINGLE_CLIMB = 9;
constexpr uint8_t VEHICLE_STATUS_LOADING = 1;
constexpr uint16_t VEHICLE_READY_TO_DEPART = 1u << 4;

// Vehicle entry flags that change how guests walk to and from the car.
constexpr uint32_t ENTRY_WIDE_PLATFORM =
    VEHICLE_ENTRY_FLAG_MINI_GOLF | VEHICLE_ENTRY_FLAG_CHAIRLIFT | VEHICLE_ENTRY_FLAG_GO_KART;
constexpr uint32_t ENTRY_SIDEWAYS_EXIT = VEHICLE_ENTRY_FLAG_CHAIRLIFT | VEHICLE_ENTRY_FLAG_GO_KART;
constexpr uint32_t ENTRY_LOADING_WAYPOINTS = 1u << 26;
constexpr uint32_t ENTRY_BOARD_AT_CAR = VEHICLE_ENTRY_FLAG_DODGEMS;

// The order of a visit with cars is 0, 1, 2, 3, then 4 or 12, then 5 and 6; getting out runs from
// 7 through 8 or 13 to 9 and 18. The slide alternates between 14 and 15 and leaves by 16, the maze
// is 17, and walk-in facilities use 19 to 21. The value 9 must match the one
// peep_head_for_ride_exit writes.
enum : uint8_t {
    SUB_STATE_AT_FRONT = 0,
    SUB_STATE_ONTO_PLATFORM = 1,
    SUB_STATE_WAIT_AND_PAY = 2,
    SUB_STATE_TO_STOP = 3,
    SUB_STATE_TO_DOOR = 4,
    SUB_STATE_BOARDING = 5,
    SUB_STATE_RIDING = 6,
    SUB_STATE_GETTING_OUT = 7,
    SUB_STATE_TO_EXIT_SIDE = 8,
    SUB_STATE_TO_EXIT = 9,
    SUB_STATE_LOADING_IN = 12,
    SUB_STATE_LOADING_OUT = 13,
    SUB_STATE_SLIDE_CLIMB = 14,
    SUB_STATE_SLIDE_TOP = 15,
    SUB_STATE_SLIDE_OUT = 16,
    SUB_STATE_MAZE = 17,
    SUB_STATE_THROUGH_EXIT = 18,
    SUB_STATE_FACILITY_IN = 19,
    SUB_STATE_FACILITY_INSIDE = 20,
    SUB_STATE_FACILITY_OUT = 21,
};

// The step of each direction. Flipping a direction with ^ 2 gives the opposite one, which the code
// below relies on.
constexpr int UNIT[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

struct Offset {
    int8_t m_X;
    int8_t m_Y;
};

// The slide's route, by waypoint index, from the corner of the station's start tile.
constexpr Offset SLIDE_ROUTE[64] = {
    {56, 8},  {8, 8},   {8, 32}, {32, 32},  {8, 8},   {8, 8},    {8, 32},  {32, 32},   {8, 32},   {8, 32},   {8, 32},
    {32, 32}, {8, 56},  {8, 32}, {8, 32},   {32, 32}, {56, 24},  {32, 24}, {32, 24},   {32, 0},   {56, -24}, {56, 24},
    {32, 24}, {32, 0},  {8, 24}, {32, 24},  {32, 24}, {32, 0},   {32, 24}, {32, 24},   {32, 24},  {32, 0},   {24, 0},
    {24, 0},  {24, 0},  {0, 0},  {24, -24}, {24, 0},  {24, 0},   {0, 0},   {-24, -24}, {24, -24}, {24, 0},   {0, 0},
    {24, 24}, {24, 0},  {24, 0}, {0, 0},    {24, 8},  {0, 8},    {0, 8},   {0, 32},    {0, 8},    {0, 8},    {0, 8},
    {0, 32},  {-24, 8}, {0, 8},  {0, 8},    {0, 32},  {-24, 56}, {-24, 8}, {0, 8},     {0, 32},
};
// Both tables are indexed by the direction of the station's track and count from its tile corner:
// where the guest reappears after sliding, and where it then walks.
constexpr Offset SLIDE_FOOT[4] = {{25, 56}, {56, 7}, {7, -24}, {-24, 25}};
constexpr Offset SLIDE_FOOT_DEST[4] = {{8, 56}, {56, 24}, {24, -24}, {-24, 8}};

// The maze: the wall bit each direction of a quarter reads, the quarter a step leads to,
// and where a guest enters each quarter.
constexpr uint8_t MAZE_WALL_BIT[20] = {11, 3, 11, 1, 2, 14, 0, 4, 5, 6, 2, 6, 8, 9, 10, 14, 10, 12, 13, 1};
constexpr uint8_t MAZE_NEXT_QUARTER[19] = {0, 8, 0, 15, 7, 15, 7, 11, 3, 11, 3, 7, 15, 7, 15, 3, 11, 3, 11};
// Lies outside the quarters 0 to 15, so it can share m_StateVar with them as the mark of a guest
// on its last steps out.
constexpr uint8_t MAZE_QUARTER_EXIT = 16;

// One step towards the destination at height `z` (-1 keeps the current height); true on
// arrival.
bool walk(Peep& guest, int z) {
    int x = 0;
    int y = 0;
    int distance = 0;
    if (peep_step_towards_destination(guest, &x, &y, &distance))
        return true;
    // Marked for redrawing before and after the move, so that the old place is cleared and the new
    // one drawn.
    invalidate_entity(peep_sprite(guest));
    sprite_move(peep_sprite(guest), x, y, z < 0 ? guest.m_Z : z);
    invalidate_entity(peep_sprite(guest));
    return false;
}

void place(Peep& guest, int x, int y, int z) {
    invalidate_entity(peep_sprite(guest));
    sprite_move(peep_sprite(guest), x, y, z);
    invalidate_entity(peep_sprite(guest));
}

// The sum of both axes, not the straight line: 10 across and 8 up count as 18.
int distance_to_destination(const Peep& guest) {
    return std::abs(guest.m_X - guest.m_DestX) + std::abs(guest.m_Y - guest.m_DestY);
}

// Masked to 0 to 3, so a damaged record cannot give a larger station index.
int station_of(const Peep& guest) { return guest.m_CurrentStation & 3; }

// Station heights are kept in steps of 8 world units: 14 stands for 112.
int station_z(const Ride& ride, int station) {
    return station < RIDE_STATION_COUNT ? ride.m_StationHeights[station] * 8 : 0;
}
int platform_z(const Ride& ride, int station) {
    const int type = ride.m_Type;
    return station_z(ride, station) + (ride_type_is_valid(type) ? g_RideTypeVehicleData[type].m_PlatformHeight : 0);
}

bool no_vehicles(const Ride& ride) { return ride_type_has_flags(ride.m_Type, RIDE_TYPE_FLAG_NO_VEHICLES); }
// In these two modes a seat number comes from the car's pitch, and the rules that fill and empty
// seats in order do not apply.
bool rotating_seats(const Ride& ride) { return ride.m_Mode == 17 || ride.m_Mode == 18; }
bool ride_accepts(const Ride& ride) { return ride.m_Status == RIDE_STATUS_OPEN && ride.m_VehicleChangeTimer == 0; }

uint32_t default_entry_flags(const Ride& ride) {
    const RideObject* object = ride_object_record(ride.m_Object);
    return object ? object->Entry(object->DefaultEntry()).Flags() : 0;
}

// The tile's centre and the direction of the station's entrance (exit: true) element;
// false when the station has none.
bool station_door(const Ride& ride, int station, bool exit, int* cx, int* cy, int* direction) {
    const uint16_t tile = exit ? ride.m_Exits[station] : ride.m_Entrances[station];
    if (tile == RIDE_TILE_NONE)
        return false;
    const int tx = tile & 0xFF;
    const int ty = tile >> 8;
    // The tile may hold other elements; the one wanted is an entrance at the station's own height.
    for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e; e = map_next_element(e)) {
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE &&
            tile_element_get_base(e) == ride.m_StationHeights[station]) {
            *cx = tx * 32 + 16;
            *cy = ty * 32 + 16;
            *direction = entrance_element_get_direction(e) & 3;
            return true;
        }
    }
    // The outputs are untouched on failure, so a caller that set them to 0 beforehand still reads
    // 0.
    return false;
}

// The corner of the station's start tile and the direction of its track piece.
bool station_start(const Ride& ride, int station, int* x, int* y, int* direction) {
    const uint16_t tile = ride.m_StationStarts[station];
    if (tile == RIDE_TILE_NONE)
        return false;
    *x = (tile & 0xFF) * 32;
    *y = (tile >> 8) * 32;
    *direction = 0;
    // Just the direction depends on the track piece. If none stands at this height it stays 0, and
    // the corner is still a valid answer.
    for (TileElement* e = map_get_first_element_at(*x, *y); e; e = map_next_element(e)) {
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK &&
            tile_element_get_base(e) == ride.m_StationHeights[station]) {
            *direction = track_element_get_direction(e) & 3;
            break;
        }
    }
    return true;
}

// The train in the guest's record, checked against the ride's trains.
Vehicle* guest_train(const Peep& guest, const Ride& ride) {
    if (guest.m_CurrentTrain >= RIDE_TRAIN_COUNT)
        return nullptr;
    return vehicle_get(ride.m_Trains[guest.m_CurrentTrain]);
}

// The guest's car, checked against the train's car chain and its seat count.
Vehicle* guest_car(const Peep& guest, const Ride& ride) {
    Vehicle* car = guest_train(guest, ride);
    // Follows one link for each car before the guest's: car 2 is the head's second successor. A
    // chain that is too short ends in null.
    for (int i = 0; car && i < guest.m_CurrentCar && i < TRAIN_CARS_LIMIT; ++i)
        car = vehicle_get(car->m_NextCar);
    if (car == nullptr || guest.m_CurrentCar >= TRAIN_CARS_LIMIT || guest.m_CurrentSeat >= TRAIN_CARS_LIMIT)
        return nullptr;
    return car;
}

// A car's loading positions: its entry's list (a length byte, then bytes), bounded by the
// object's data; count 0 without a list.
struct LoadingList {
    // Points into the ride object's data and owns nothing.
    const uint8_t* m_Bytes = nullptr;
    int m_Count = 0;
    int8_t At(int i) const { return i >= 0 && i < m_Count ? int8_t(m_Bytes[i]) : 0; }
};

LoadingList loading_list(const Vehicle* car) {
    LoadingList list;
    const uint8_t* object = ride_object_get(car->m_RideObject);
    const RideVehicleEntry* entry = vehicle_entry_of(car);
    if (object == nullptr || entry == nullptr)
        return list;
    const uint32_t offset = entry->LoadingPositionsOffset();
    // An object from outside the object manager (tests) is known only up to its record.
    const uint32_t length = plugin_slot_data(OBJECT_TYPE_RIDE, car->m_RideObject) == object
                                ? plugin_slot_length(OBJECT_TYPE_RIDE, car->m_RideObject)
                                : RIDE_OBJECT_RECORD_BYTES;
    if (offset == 0 || offset > length)
        return list;
    // The length byte sits just before the positions, which is why an offset of 0 means there is
    // no list. A count that runs past the data is cut: offset 100, count 50 and length 130 leave
    // 30 bytes.
    const uint32_t count = object[offset - 1];
    list.m_Bytes = object + offset;
    list.m_Count = int(offset + count <= length ? count : length - offset);
    return list;
}

// Loading position `k` (an (x, y) pair) of `list`; false past its end.
bool loading_position(const LoadingList& list, int k, int* dx, int* dy) {
    // Position k takes bytes 2k and 2k + 1, so a list of 8 bytes holds positions 0 to 3.
    if (k < 0 || 2 * k + 1 >= list.m_Count)
        return false;
    *dx = list.At(2 * k);
    *dy = list.At(2 * k + 1);
    return true;
}

// ---- Queue front ----

void give_up(Peep& guest) {
    // Out of the queue first, so that the chain and its length do not keep a guest who has gone
    // back to the path.
    peep_remove_from_queue(guest);
    peep_set_state(guest, PEEP_STATE_FALLING);
}

bool has_free_ride_voucher(const Peep& guest, int ride) {
    return peep_has_item(guest, SHOP_ITEM_VOUCHER) && guest.m_VoucherType == PEEP_VOUCHER_FREE_RIDE &&
           guest.m_VoucherTarget == ride;
}

// A car of `head`'s train may take the guest: the indices of the candidates (or the one
// pair-seat car already half taken) go to `out`; their count.
int candidate_cars(const Ride& ride, Vehicle* head, int* out) {
    int count = 0;
    Vehicle* car = head;
    for (int i = 0; car && i < TRAIN_CARS_LIMIT; ++i, car = vehicle_get(car->m_NextCar)) {
        // m_SeatsTaken counts the guests who were given a seat, including those still walking
        // across the platform.
        if (car->m_SeatsTaken >= (car->m_SeatCount & 0x7F))
            continue;
        if (rotating_seats(ride)) {
            // The pitch tells which pair of seats is down at the platform, and the low bit picks
            // the free one of the two. With a pitch of 8 the pair is -1 & 15 = 15, so seat 30 is
            // first and 31 follows.
            const int seat = (car->m_SeatsTaken & 1) | (((-int(car->m_Pitch)) >> 3) & 15) * 2;
            if (seat >= TRAIN_CARS_LIMIT || car->m_Riders[seat] != SPRITE_INDEX_NONE)
                continue;
        }
        // A half-filled pair overrides the candidates found so far, so the next guest completes it
        // and neither has to wait for a partner.
        if ((car->m_SeatCount & PAIR_SEATS) && (car->m_SeatsTaken & 1)) {
            out[0] = i;
            return 1;
        }
        out[count++] = i;
    }
    return count;
}

Vehicle* car_at(Vehicle* head, int index) {
    Vehicle* car = head;
    for (int i = 0; car && i < index; ++i)
        car = vehicle_get(car->m_NextCar);
    return car;
}

// The train that takes the guest: the slot, or -1 to wait.
int train_for_guest(const Ride& ride, int station) {
    // In these two modes the trains load separately, so the first one that is loading and has a
    // seat free in its head car will do, and nobody gets on during a race. Other modes offer just
    // the train standing at the station.
    if (ride.m_Mode == RIDE_MODE_RACE || ride.m_Mode == RIDE_MODE_DODGEMS) {
        if (ride.m_Lifecycle & RIDE_LIFECYCLE_RACE_RUNNING)
            return -1;
        for (int i = 0; i < ride.m_NumTrains && i < RIDE_TRAIN_COUNT; ++i) {
            const Vehicle* head = vehicle_get(ride.m_Trains[i]);
            if (head && head->m_SeatsTaken < (head->m_SeatCount & 0x7F) && head->m_Status == VEHICLE_STATUS_LOADING)
                return i;
        }
        return -1;
    }
    const uint8_t train = ride.m_TrainAtStation[station];
    return train < RIDE_TRAIN_COUNT && vehicle_get(ride.m_Trains[train]) ? train : -1;
}

void at_queue_front(Peep& guest, int ride_index, Ride& ride) {
    const int station = station_of(guest);
    // A tolerance above 0 means the guest is still walking up to the front. On arrival it becomes
    // 0 and the guest turns round. Choosing a car goes on below in both cases, but only a guest
    // who has arrived gives up its place.
    if (guest.m_DestTolerance != 0) {
        int x = 0;
        int y = 0;
        int distance = 0;
        if (peep_step_towards_destination(guest, &x, &y, &distance)) {
            guest.m_DestTolerance = 0;
            guest.m_Direction ^= 2;
            guest.m_SpriteDirection = uint8_t(guest.m_Direction * 8);
            invalidate_entity(peep_sprite(guest));
        } else {
            // The last 16 units are walked 2 units above the station's height.
            place(guest, x, y, distance < 16 ? station_z(ride, station) + 2 : guest.m_Z);
        }
    }
    const bool walkthrough = no_vehicles(ride);
    int cars[TRAIN_CARS_LIMIT];
    int count = 0;
    int train = -1;
    Vehicle* head = nullptr;
    if (walkthrough) {
        // Without cars to fill, the number of guests inside is limited by the ride's operation
        // option.
        if (ride.m_NumRiders >= ride.m_OperationOption)
            return;
    } else {
        train = train_for_guest(ride, station);
        if (train < 0)
            return;
        head = vehicle_get(ride.m_Trains[train]);
        count = candidate_cars(ride, head, cars);
        if (count == 0)
            return;
    }
    const bool settled = guest.m_DestTolerance == 0;
    if (!ride_accepts(ride)) {
        if (settled)
            give_up(guest);
        return;
    }
    // A breakdown makes the guest wait at the front instead of leaving the queue.
    if (ride.m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN)
        return;
    // The price is judged again, since it or the guest's cash may have changed while queuing. A
    // price above twice the ride's value is refused here as well.
    if (ride.m_Price != 0 && !has_free_ride_voucher(guest, ride_index)) {
        int thought = -1;
        if (guest.m_Cash == 0)
            thought = THOUGHT_NO_CASH;
        else if (guest.m_Cash < ride.m_Price)
            thought = THOUGHT_NOT_ENOUGH_CASH;
        else if (ride.m_Value != RIDE_VALUE_NONE && ride.m_Price > 2 * uint32_t(ride.m_Value))
            thought = THOUGHT_BAD_VALUE;
        if (thought >= 0) {
            peep_insert_thought(guest, uint8_t(thought), uint8_t(thought == THOUGHT_NO_CASH ? 255 : ride_index));
            if (settled)
                give_up(guest);
            return;
        }
    }
    if (!walkthrough) {
        int pick = 0;
        if (ride_type_has_flags(ride.m_Type, RIDE_TYPE_FLAG_HAS_G_FORCES)) {
            const uint32_t r = game_random();
            // On rides with g-forces the top two bits of the draw favour the ends of the train:
            // one in four takes the first candidate, two in four the last, and the rest any of
            // them. With 5 candidates a low byte of 200 picks 1000 >> 8 = 3.
            const uint32_t top = r >> 30;
            pick = top == 0 ? 0 : top == 3 ? int(((r & 0xFF) * uint32_t(count)) >> 8) : count - 1;
        } else {
            pick = int(((game_random() & 0xFF) * uint32_t(count)) >> 8);
        }
        Vehicle* car = car_at(head, cars[pick]);
        if (car == nullptr)
            return;
        int seat = car->m_SeatsTaken;
        if (rotating_seats(ride))
            seat = (car->m_SeatsTaken & 1) | (((-int(car->m_Pitch)) >> 3) & 15) * 2;
        if (seat >= TRAIN_CARS_LIMIT)
            return;
        guest.m_CurrentTrain = uint8_t(train);
        guest.m_CurrentCar = uint8_t(cars[pick]);
        guest.m_CurrentSeat = uint8_t(seat);
        // The seat is reserved now, so later guests choose around it while this one walks.
        // m_RiderCount follows when the guest really sits down, in board().
        ++car->m_SeatsTaken;
        car->m_Riders[seat] = guest.m_Index;
        car->m_RiderColours[seat] = guest.m_ShirtColour;
    }
    int cx = 0;
    int cy = 0;
    int direction = 0;
    if (!station_door(ride, station, false, &cx, &cy, &direction)) {
        give_up(guest);
        return;
    }
    const int d = (default_entry_flags(ride) & ENTRY_WIDE_PLATFORM) ? 32 : 21;
    // Adding the direction's step leads from the entrance to the platform side; back_to_queue
    // subtracts it to reach the side of the path.
    guest.m_DestX = int16_t(cx + d * UNIT[direction][0]);
    guest.m_DestY = int16_t(cy + d * UNIT[direction][1]);
    guest.m_DestTolerance = 2;
    // The queue is left once the walk to the platform is fixed, so the next guest can move up.
    peep_remove_from_queue(guest);
    peep_set_state(guest, PEEP_STATE_ENTERING_RIDE);
    guest.m_SubState = SUB_STATE_ONTO_PLATFORM;
    guest.m_BoardingWait = 0;
    guest.m_RideTime = 0;
}

// ---- Platform ----

// Back to the front of the station's queue.
void back_to_queue(Peep& guest, Ride& ride) {
    const int station = station_of(guest);
    int cx = 0;
    int cy = 0;
    int direction = 0;
    if (station_door(ride, station, false, &cx, &cy, &direction)) {
        guest.m_DestX = int16_t(cx - 20 * UNIT[direction][0]);
        guest.m_DestY = int16_t(cy - 20 * UNIT[direction][1]);
    }
    guest.m_DestTolerance = 2;
    peep_set_state(guest, PEEP_STATE_QUEUING_FRONT);
    guest.m_SubState = SUB_STATE_AT_FRONT;
    // Cleared before the guest is linked in, because a missing link is what marks the front of the
    // queue.
    guest.m_NextInQueue = SPRITE_INDEX_NONE;
    if (ride.m_QueueLengths[station] < 0xFFFF)
        ++ride.m_QueueLengths[station];
    // The guest goes in front of the one now at the front.
    uint16_t at = ride.m_LastGuestInQueue[station];
    // An empty queue makes the guest both its first and its last. The second test keeps a guest
    // from being linked to itself.
    if (at == SPRITE_INDEX_NONE || at == guest.m_Index) {
        ride.m_LastGuestInQueue[station] = guest.m_Index;
        return;
    }
    for (int steps = 0; steps < SPRITE_SLOT_COUNT; ++steps) {
        Peep* p = peep_get(at);
        if (p == nullptr)
            break;
        // The one without a link is the present front. Pointing it at this guest puts the guest
        // ahead of it, so it is served next again.
        if (p->m_NextInQueue == SPRITE_INDEX_NONE) {
            p->m_NextInQueue = guest.m_Index;
            return;
        }
        at = p->m_NextInQueue;
    }
}

void pay(Peep& guest, int ride_index, Ride& ride) {
    if (ride.m_Price != 0) {
        // The voucher is used up instead of cash, and the ride books no income for it.
        if (has_free_ride_voucher(guest, ride_index)) {
            peep_set_item(guest, SHOP_ITEM_VOUCHER, false);
            guest.m_WindowFlags |= PEEP_WINDOW_INVENTORY;
        } else {
            ride.m_TotalProfit += ride.m_Price;
            ride.m_WindowRefresh |= RIDE_REFRESH_PROFIT;
            peep_spend_cash(guest, ride.m_Price, PEEP_SPEND_RIDE, &guest.m_RideSpending);
        }
    }
    guest.m_SubState = SUB_STATE_TO_STOP;
    const int station = station_of(guest);
    // The published queue time is half of the guest's days plus 3: 10 days give 13 / 2 = 6. The
    // limit of 253 keeps the sum within 255 and the result within 127.
    const int days = guest.m_QueueDays < 253 ? guest.m_QueueDays + 3 : guest.m_QueueDays;
    const uint8_t time = uint8_t((days / 2) & 127);
    // The window update is posted just when the figure changes, not for each paying guest.
    if (ride.m_QueueTimes[station] != time) {
        ride.m_QueueTimes[station] = time;
        post_window_update(WINDOW_UPDATE_RIDE, uint32_t(ride_index));
    }
    if (guest.m_PeepFlags & PEEP_FLAG_TRACKING) {
        const bool long_ride = ride_type_has_flags(ride.m_Type, RIDE_TYPE_FLAG_LONG_RIDE_THOUGHT);
        peep_set_news_args(guest, &ride);
        news_add_item(NEWS_TYPE_PEEP, long_ride ? TEXT_NEWS_ON_RIDE_LONG : TEXT_NEWS_ON_RIDE, guest.m_Index);
    }
    guest_trail_add_event(guest, 2, ride_index);
    if (ride.m_Type == RIDE_TYPE_SLIDE)
        peep_set_activity_sprite(guest, 1);
}

// Sub-state 2 before the walk: false while the guest waits (or has left the platform).
bool wait_and_pay(Peep& guest, int ride_index, Ride& ride) {
    if (no_vehicles(ride)) {
        // The ride may have closed while the guest crossed the platform; it has paid nothing yet,
        // so it returns to the queue.
        if (!ride_accepts(ride)) {
            back_to_queue(guest, ride);
            return false;
        }
        if (guest.m_BoardingWait == 255)
            return false;
        ++guest.m_BoardingWait;
        pay(guest, ride_index, ride);
        return true;
    }
    Vehicle* head = guest_train(guest, ride);
    Vehicle* car = guest_car(guest, ride);
    if (head == nullptr || car == nullptr) {
        // The train has gone: back to the path.
        peep_set_state(guest, PEEP_STATE_FALLING);
        return false;
    }
    const RideObject* object = ride_object_record(ride.m_Object);
    if (object && (object->Entry(0).Flags() & VEHICLE_ENTRY_FLAG_MINI_GOLF)) {
        // The ball flag of the guest's own car is cleared first. The guest then waits while any
        // train's second car carries riders whose flag is not set.
        car->m_GolfFlags &= uint8_t(~GOLF_FLAG_BALL_PLAYED);
        for (int i = 0; i < RIDE_TRAIN_COUNT; ++i) {
            const Vehicle* first = vehicle_get(ride.m_Trains[i]);
            const Vehicle* second = first ? vehicle_get(first->m_NextCar) : nullptr;
            if (second && second->m_RiderCount > 0 && !(second->m_GolfFlags & GOLF_FLAG_BALL_PLAYED))
                return false;
        }
    }
    const int seat = guest.m_CurrentSeat;
    bool partner = !(car->m_SeatCount & PAIR_SEATS);
    // Pays once both seats of the pair are taken. Seats normally fill from 0 upwards, so the guest
    // in seat 2 needs 3 < m_SeatsTaken, that is 4 taken. With rotating seats an odd seat, or an
    // even number taken, shows that the pair is complete.
    if (!partner)
        partner = rotating_seats(ride) ? ((seat & 1) || !(car->m_SeatsTaken & 1)) : (seat | 1) < car->m_SeatsTaken;
    if (partner) {
        pay(guest, ride_index, ride);
        return true;
    }
    // An open ride gives a guest without a partner time until the head car is ready to depart. On
    // a ride that is no longer open the guest does not wait for that.
    if (ride.m_Status == RIDE_STATUS_OPEN) {
        ++guest.m_BoardingWait;
        if (guest.m_BoardingWait != 0 && !(head->m_UpdateFlags & VEHICLE_READY_TO_DEPART))
            return false;
    }
    // Just the highest seat taken may be given back, so the taken seats stay without gaps: with 3
    // taken, the guest in seat 2 leaves and 2 remain.
    const bool last_seat = rotating_seats(ride) || seat + 1 == car->m_SeatsTaken;
    if (!last_seat)
        return false;
    if (car->m_SeatsTaken > 0)
        --car->m_SeatsTaken;
    // The reservation is undone before the guest rejoins the queue, so the seat is open to the
    // next one chosen.
    car->m_Riders[seat] = SPRITE_INDEX_NONE;
    back_to_queue(guest, ride);
    return false;
}

// A guest getting on is one of the ride's customers this period: its customers and income an
// hour, and the park value, are counted from them.
void count_customer(Ride& ride) { ++ride.m_PeriodCustomers; }

// Where the guest goes from the car's stopping point: the maze, the slide, the loading
// positions or the car door.
void reached_stop(Peep& guest, int ride_index, Ride& ride) {
    const int station = station_of(guest);
    int door_x = 0;
    int door_y = 0;
    int e = 0;
    const bool has_door = station_door(ride, station, false, &door_x, &door_y, &e);
    int sx = 0;
    int sy = 0;
    int t = 0;
    const bool has_start = station_start(ride, station, &sx, &sy, &t);
    if (no_vehicles(ride)) {
        // A ride without cars has no boarding step, so the customer and the visit are booked here.
        // On the others board() does both.
        count_customer(ride);
        peep_ride_visit_update(guest, ride_index, 0);
        if (ride.m_Type == RIDE_TYPE_MAZE && has_door) {
            const bool bit = (game_random() >> 26) & 1;
            // The draw picks one of the two quarters inside the entrance, with the matching
            // direction. For entrance direction 1 these are quarter 3 heading 0, or quarter 15
            // heading 2.
            guest.m_StateVar = uint8_t(((bit ? 15 : 11) + 4 * e) & 15);
            guest.m_Direction = uint8_t((e + 1 - 2 * int(bit)) & 3);
            static constexpr Offset ENTRY[4] = {{8, 8}, {8, 24}, {24, 24}, {24, 8}};
            const Offset at = ENTRY[guest.m_StateVar >> 2];
            // The tile corner of the entrance, one tile further in, plus the middle of the
            // quarter, 8 or 24 units along each axis.
            guest.m_DestX = int16_t((door_x & ~31) + 32 * UNIT[e][0] + at.m_X);
            guest.m_DestY = int16_t((door_y & ~31) + 32 * UNIT[e][1] + at.m_Y);
            guest.m_DestTolerance = 3;
            guest.m_SubState = SUB_STATE_MAZE;
            return;
        }
        if (ride.m_Type == RIDE_TYPE_SLIDE && has_door && has_start) {
            const int h = t * 4 + e;
            // The waypoint index packs three things: the track direction in bits 4 and 5, the
            // entrance direction in bits 2 and 3 and the step in bits 0 and 1. Track direction 1
            // and entrance direction 2 start at 24.
            guest.m_StateVar = uint8_t(4 * h);
            guest.m_DestX = int16_t(sx + SLIDE_ROUTE[guest.m_StateVar].m_X);
            guest.m_DestY = int16_t(sy + SLIDE_ROUTE[guest.m_StateVar].m_Y);
            // There is no car here, so the field counts the guest's climbs instead.
            guest.m_CurrentCar = 0;
            guest.m_SubState = SUB_STATE_SLIDE_CLIMB;
            return;
        }
        peep_head_for_ride_exit(guest);
        return;
    }
    Vehicle* head = guest_train(guest, ride);
    Vehicle* car = guest_car(guest, ride);
    if (head == nullptr || car == nullptr) {
        peep_set_state(guest, PEEP_STATE_FALLING);
        return;
    }
    const uint32_t flags = vehicle_entry_flags(car);
    if (flags & ENTRY_LOADING_WAYPOINTS) {
        const LoadingList list = loading_list(head);
        const bool has = list.m_Count > 0;
        // Picks the group of waypoints for the seat and the track direction. Outside the
        // car-loading type, direction 1 and seat 3 give 2 + 3 = 5. The sum wraps within eight, and
        // bit 3 of the seat is put back afterwards, so seat 10 gives 4 | 8 = 12.
        int k = (((t * 2) >> (ride.m_Type == RIDE_TYPE_CAR_LOADING ? 1 : 0)) >> (has ? 0 : 1)) +
                (has ? guest.m_CurrentSeat : 0);
        k &= 7;
        if (has)
            k |= guest.m_CurrentSeat & 8;
        // A group has 16 positions, four for each entrance direction; the low two bits are the
        // step. Group 5 with entrance direction 2 starts at 88. The largest start is 15 x 16 + 12
        // = 252, which still fits the byte.
        k = k * 16 + e * 4;
        const SpriteRecord* base = reinterpret_cast<const SpriteRecord*>(head);
        // Positions count from the head car for the car-loading type, otherwise from the middle of
        // the station's start tile.
        const int bx = ride.m_Type == RIDE_TYPE_CAR_LOADING ? base->m_X : sx + 16;
        const int by = ride.m_Type == RIDE_TYPE_CAR_LOADING ? base->m_Y : sy + 16;
        int dx = 0;
        int dy = 0;
        guest.m_StateVar = uint8_t(k);
        if (!loading_position(list, k, &dx, &dy)) {
            // A list too short for the seat: the guest boards where it stands.
            guest.m_SubState = SUB_STATE_BOARDING;
            return;
        }
        guest.m_DestX = int16_t(bx + dx);
        guest.m_DestY = int16_t(by + dy);
        guest.m_SubState = SUB_STATE_LOADING_IN;
        return;
    }
    const SpriteRecord* at = reinterpret_cast<const SpriteRecord*>(car);
    if (flags & ENTRY_BOARD_AT_CAR) {
        // The guest walks to the car itself and counts as arrived from further off than elsewhere,
        // with a tolerance of 15.
        guest.m_DestX = at->m_X;
        guest.m_DestY = at->m_Y;
        guest.m_DestTolerance = 15;
    } else if (at->m_Orientation < 32) {
        // The list gives the seat's signed distance along the car, applied in the car's direction.
        // Orientations from 0 to 31 hold four directions of 8 steps; for others the guest keeps
        // its last destination.
        const int along = loading_list(car).At(guest.m_CurrentSeat);
        const int d = at->m_Orientation / 8;
        guest.m_DestX = int16_t(at->m_X + along * UNIT[d][0]);
        guest.m_DestY = int16_t(at->m_Y + along * UNIT[d][1]);
    }
    guest.m_SubState = SUB_STATE_TO_DOOR;
}

void platform_walk(Peep& guest, int ride_index, Ride& ride) {
    // Once the guest has paid, the walk below goes on in the same call.
    if (guest.m_SubState == SUB_STATE_WAIT_AND_PAY && !wait_and_pay(guest, ride_index, ride))
        return;
    const int b = (default_entry_flags(ride) & ENTRY_WIDE_PLATFORM) ? 28 : 16;
    int x = 0;
    int y = 0;
    int distance = 0;
    const int station = station_of(guest);
    if (!peep_step_towards_destination(guest, &x, &y, &distance)) {
        // Waiting begins as soon as the guest is within `b` units, before it reaches the point
        // itself.
        if (guest.m_SubState == SUB_STATE_ONTO_PLATFORM && distance < b)
            guest.m_SubState = SUB_STATE_WAIT_AND_PAY;
        // The step up onto the platform comes within b + 6 units of the goal: 34 on a wide
        // platform, 22 on others.
        place(guest, x, y, distance < b + 6 ? platform_z(ride, station) : station_z(ride, station));
        return;
    }
    if (guest.m_SubState == SUB_STATE_ONTO_PLATFORM) {
        guest.m_SubState = SUB_STATE_WAIT_AND_PAY;
        return;
    }
    if (guest.m_SubState == SUB_STATE_TO_STOP)
        reached_stop(guest, ride_index, ride);
}

// ---- Boarding ----

void board(Peep& guest, int ride_index, Ride& ride, Vehicle* car) {
    // Counts the guests actually seated. boarding and getting_out compare it with the seat number
    // to keep their order.
    ++car->m_RiderCount;
    count_customer(ride);
    // The guest's weight becomes part of the car's mass; getting_out takes it off again.
    car->m_Mass = uint16_t(car->m_Mass + guest.m_Mass);
    invalidate_entity(reinterpret_cast<SpriteRecord*>(car));
    // The null x takes the guest off the map while it rides. Code that puts a guest back on the
    // map tests for this value.
    place(guest, SPRITE_LOCATION_NULL, guest.m_Y, guest.m_Z);
    peep_set_state(guest, PEEP_STATE_ON_RIDE);
    guest.m_RideTime = 0;
    guest.m_SubState = SUB_STATE_RIDING;
    peep_ride_visit_update(guest, ride_index, 0);
}

void boarding(Peep& guest, int ride_index, Ride& ride) {
    Vehicle* car = guest_car(guest, ride);
    if (car == nullptr) {
        peep_set_state(guest, PEEP_STATE_FALLING);
        return;
    }
    const int seat = guest.m_CurrentSeat;
    // Seats are taken in order: the guest in seat 2 waits until two riders sit in the car.
    if (!rotating_seats(ride) && car->m_RiderCount != seat)
        return;
    if (car->m_SeatCount & PAIR_SEATS) {
        // The seats of a pair differ in the lowest bit, as 4 and 5 do. If the partner is still on
        // its way this guest waits; then both sit down in the same call and the count rises by
        // two, ready for the next pair.
        Peep* partner = peep_get(car->m_Riders[seat ^ 1]);
        if (partner && partner != &guest && partner->m_PeepType == PEEP_TYPE_GUEST) {
            if (partner->m_State != PEEP_STATE_ENTERING_RIDE || partner->m_SubState != SUB_STATE_BOARDING)
                return;
            board(*partner, ride_index, ride, car);
        }
    }
    board(guest, ride_index, ride, car);
}

// ---- Getting out ----

// A guest whose train has gone while it sat in it: put on the exit side of the exit (or
// where it last stood) and back to the path.
void drop_off_gone_train(Peep& guest, const Ride& ride) {
    int cx = 0;
    int cy = 0;
    int direction = 0;
    // A guest still on the map falls from where it stands. One hidden in the train is first put
    // outside the exit or, without an exit, in the middle of its last path tile.
    if (guest.m_X == SPRITE_LOCATION_NULL) {
        if (station_door(ride, station_of(guest), true, &cx, &cy, &direction))
            place(guest, cx - 20 * UNIT[direction][0], cy - 20 * UNIT[direction][1],
                  station_z(ride, station_of(guest)) + 2);
        else
            place(guest, (guest.m_NextX & ~31) + 16, (guest.m_NextY & ~31) + 16, guest.m_NextZ * 8);
    }
    peep_set_state(guest, PEEP_STATE_FALLING);
}

void getting_out(Peep& guest, Ride& ride) {
    Vehicle* head = guest_train(guest, ride);
    Vehicle* car = guest_car(guest, ride);
    if (head == nullptr || car == nullptr) {
        drop_off_gone_train(guest, ride);
        return;
    }
    const int seat = guest.m_CurrentSeat;
    // The highest seat gets out first: with 3 riders the guest in seat 2 goes, and the count then
    // lets seat 1 follow.
    if (!rotating_seats(ride) && car->m_RiderCount != seat + 1)
        return;
    // The guest moves on the fourth call, so riders leave one after another with a short pause.
    // The frame counter serves as the clock.
    if (++guest.m_AnimFrame < 4)
        return;
    guest.m_AnimFrame = 0;
    if (car->m_RiderCount > 0)
        --car->m_RiderCount;
    // Stops at 0 instead of wrapping when the car's mass is smaller than the guest's.
    car->m_Mass = uint16_t(car->m_Mass > guest.m_Mass ? car->m_Mass - guest.m_Mass : 0);
    // The seat is empty again (the loading checks read it).
    if (car->m_Riders[seat] == guest.m_Index)
        car->m_Riders[seat] = SPRITE_INDEX_NONE;
    // The train may have stopped at another station than the one where the guest got on, so the
    // station is taken from the head car.
    guest.m_CurrentStation = uint8_t(head->m_CurrentStation & 3);
    const int station = station_of(guest);
    const uint32_t flags = vehicle_entry_flags(car);
    const int z = platform_z(ride, station);
    if (flags & ENTRY_LOADING_WAYPOINTS) {
        int sx = 0;
        int sy = 0;
        int t = 0;
        int ex = 0;
        int ey = 0;
        int e = 0;
        station_start(ride, station, &sx, &sy, &t);
        station_door(ride, station, false, &ex, &ey, &e);
        const LoadingList list = loading_list(car);
        const bool has = list.m_Count > 0;
        // The same numbering as in reached_stop, so the guest gets the group that belongs to its
        // seat at this station.
        int k = ((((t * 2) >> (ride.m_Type == RIDE_TYPE_CAR_LOADING ? 1 : 0)) >> (has ? 0 : 1)) +
                 (has ? guest.m_CurrentSeat : 0)) &
                7;
        if (has)
            k |= guest.m_CurrentSeat & 8;
        k = k * 16 + e * 4;
        const SpriteRecord* at = reinterpret_cast<const SpriteRecord*>(car);
        const int bx = ride.m_Type == RIDE_TYPE_CAR_LOADING ? at->m_X : sx + 16;
        const int by = ride.m_Type == RIDE_TYPE_CAR_LOADING ? at->m_Y : sy + 16;
        int px = 0;
        int py = 0;
        int dx = 0;
        int dy = 0;
        guest.m_StateVar = uint8_t(k + 1);
        // The way in ran through steps 0, 1 and 2. The way out starts at the seat's step 2 and
        // walks to step 1, so both must be in the list.
        if (loading_position(list, k + 2, &px, &py) && loading_position(list, k + 1, &dx, &dy)) {
            place(guest, bx + px, by + py, z + (ride.m_Type == RIDE_TYPE_LIFT_PLATFORM ? 15 : 0));
            guest.m_DestX = int16_t(bx + dx);
            guest.m_DestY = int16_t(by + dy);
            guest.m_DestTolerance = 2;
            guest.m_SubState = SUB_STATE_LOADING_OUT;
            return;
        }
        // A list too short: out beside the car as on other rides.
    }
    int exit_x = 0;
    int exit_y = 0;
    int exit_dir = 0;
    if (!station_door(ride, station, true, &exit_x, &exit_y, &exit_dir)) {
        drop_off_gone_train(guest, ride);
        return;
    }
    // The opposite of the exit's direction. Subtracting its step further down leads to the
    // platform side of the exit, and peep_head_for_ride_exit then takes the guest across to the
    // other side.
    const int o = exit_dir ^ 2;
    const uint32_t a = default_entry_flags(ride);
    // For these types the guest appears beside its own car, 12 units to the side and moved along
    // the car by its seat's loading byte.
    if (ride_type_has_flags(ride.m_Type, RIDE_TYPE_FLAG_BIT_16)) {
        const SpriteRecord* at = reinterpret_cast<const SpriteRecord*>(car);
        int x = at->m_X + 12 * UNIT[o][0];
        int y = at->m_Y + 12 * UNIT[o][1];
        if (at->m_Orientation < 32) {
            const int along = loading_list(car).At(seat);
            const int d = at->m_Orientation / 8;
            x += along * UNIT[d][0];
            y += along * UNIT[d][1];
        }
        place(guest, x, y, z);
    } else {
        // Out beside the car that stands on this station's track.
        Vehicle* beside = car;
        Vehicle* look = car;
        // Goes back car by car to one standing on this station's track, so the guest does not
        // appear beside a car outside the station. The walk ends at the step limit, at a broken
        // link or when it is back at the start; the guest's own car then serves.
        for (int steps = 0; look && steps < RIDE_TRAIN_COUNT * TRAIN_CARS_LIMIT; ++steps) {
            const TileElement* e = vehicle_track_element(look);
            if (e && track_type_is_station(track_element_get_type(e)) && track_element_get_station(e) == station) {
                beside = look;
                break;
            }
            look = vehicle_get(look->m_PrevOnRide);
            if (look == car)
                break;
        }
        const SpriteRecord* at = reinterpret_cast<const SpriteRecord*>(beside);
        int b = o;
        if (a & ENTRY_SIDEWAYS_EXIT) {
            // The side is taken from the car, not from the exit: an orientation of 8 gives 11 / 8
            // + 1 = 2.
            b = (((at->m_Orientation + 3) / 8) + 1) & 3;
            if (beside->m_MotionKind == 6)
                b ^= 2;
        }
        const int d = (a & VEHICLE_ENTRY_FLAG_GO_KART) ? 9 : 12;
        place(guest, at->m_X + d * UNIT[b][0], at->m_Y + d * UNIT[b][1], z);
    }
    const int d = (a & ENTRY_WIDE_PLATFORM) ? 32 : 20;
    guest.m_DestX = int16_t(exit_x - d * UNIT[o][0]);
    guest.m_DestY = int16_t(exit_y - d * UNIT[o][1]);
    guest.m_DestTolerance = 2;
    guest.m_SpriteDirection = uint8_t(o * 8);
    guest.m_SubState = SUB_STATE_TO_EXIT_SIDE;
}

// ---- Loading positions ----

bool loading_base(const Peep& guest, const Ride& ride, LoadingList* list, int* bx, int* by) {
    Vehicle* head = guest_train(guest, ride);
    Vehicle* car = guest_car(guest, ride);
    if (head == nullptr || car == nullptr)
        return false;
    *list = loading_list(guest.m_SubState == SUB_STATE_LOADING_IN ? head : car);
    if (ride.m_Type == RIDE_TYPE_CAR_LOADING) {
        const SpriteRecord* at = reinterpret_cast<const SpriteRecord*>(head);
        *bx = at->m_X;
        *by = at->m_Y;
        // The base moves with the head car, so it is read again on each call.
        return true;
    }
    int t = 0;
    if (!station_start(ride, station_of(guest), bx, by, &t))
        return false;
    *bx += 16;
    *by += 16;
    return true;
}

// Heads for loading position `k`; false when the list has none there.
bool head_for_loading_position(Peep& guest, const LoadingList& list, int bx, int by, int k) {
    int dx = 0;
    int dy = 0;
    // On failure the waypoint and the destination stay as they were, so the caller can choose
    // another way on.
    if (!loading_position(list, k, &dx, &dy))
        return false;
    guest.m_StateVar = uint8_t(k);
    guest.m_DestX = int16_t(bx + dx);
    guest.m_DestY = int16_t(by + dy);
    return true;
}

void loading_in(Peep& guest, Ride& ride) {
    LoadingList list;
    int bx = 0;
    int by = 0;
    if (!loading_base(guest, ride, &list, &bx, &by)) {
        peep_set_state(guest, PEEP_STATE_FALLING);
        return;
    }
    const int base = station_z(ride, station_of(guest));
    int x = 0;
    int y = 0;
    int distance = 0;
    if (!peep_step_towards_destination(guest, &x, &y, &distance)) {
        int z = base + 2;
        if (ride.m_Type == RIDE_TYPE_LIFT_PLATFORM && (guest.m_StateVar & 3) == 2) {
            // A ramp over the last stretch to the seat: 27 units away the guest is at base + 2, at
            // 20 units at base + 9, and from 12 units on at base + 17. Further away than 27 it
            // stays at base + 2.
            const int c = std::max(distance - 12, 0);
            if (c <= 15)
                z = base + 17 - c;
        }
        place(guest, x, y, z);
        return;
    }
    // Step 2 is the seat itself; before it the guest goes on to the next position.
    if ((guest.m_StateVar & 3) == 2) {
        guest.m_SubState = SUB_STATE_BOARDING;
        return;
    }
    // A waypoint past the list ends the walk at the seat.
    if (!head_for_loading_position(guest, list, bx, by, guest.m_StateVar + 1))
        guest.m_SubState = SUB_STATE_BOARDING;
}

void loading_out(Peep& guest, Ride& ride) {
    LoadingList list;
    int bx = 0;
    int by = 0;
    const bool known = loading_base(guest, ride, &list, &bx, &by);
    const int base = station_z(ride, station_of(guest));
    int x = 0;
    int y = 0;
    int distance = 0;
    if (!peep_step_towards_destination(guest, &x, &y, &distance)) {
        int z = base + 2;
        // The ramp in reverse: 15 or more units from the waypoint the guest is at base + 17, and
        // it comes down to base + 2 as it arrives.
        if (ride.m_Type == RIDE_TYPE_LIFT_PLATFORM && (guest.m_StateVar & 3) == 1)
            z = base + 2 + std::min(distance, 15);
        place(guest, x, y, z);
        return;
    }
    // The steps count down from 1 to 0, and 3 then marks the walk to the exit. Without a known
    // base or a next position the guest goes to the exit at once.
    const int step = guest.m_StateVar & 3;
    if (step == 3) {
        peep_head_for_ride_exit(guest);
        return;
    }
    if (step != 0 && known && head_for_loading_position(guest, list, bx, by, guest.m_StateVar - 1))
        return;
    int exit_x = 0;
    int exit_y = 0;
    int exit_dir = 0;
    if (!station_door(ride, station_of(guest), true, &exit_x, &exit_y, &exit_dir)) {
        peep_set_state(guest, PEEP_STATE_FALLING);
        return;
    }
    const int d = (default_entry_flags(ride) & ENTRY_SIDEWAYS_EXIT) ? 32 : 20;
    guest.m_StateVar = 3;
    guest.m_DestX = int16_t(exit_x - d * UNIT[exit_dir][0]);
    guest.m_DestY = int16_t(exit_y - d * UNIT[exit_dir][1]);
}

// ---- The slide ----

// Heads for waypoint `state_var` of the route; false (and out by the exit) past its end.
bool head_for_waypoint(Peep& guest, const Ride& ride) {
    int sx = 0;
    int sy = 0;
    int t = 0;
    // Keeps the index inside the 64 waypoints of the route; without a start tile there is no
    // corner to count from either.
    if (guest.m_StateVar >= 64 || !station_start(ride, station_of(guest), &sx, &sy, &t)) {
        peep_head_for_ride_exit(guest);
        return false;
    }
    guest.m_DestX = int16_t(sx + SLIDE_ROUTE[guest.m_StateVar].m_X);
    guest.m_DestY = int16_t(sy + SLIDE_ROUTE[guest.m_StateVar].m_Y);
    return true;
}

int entrance_direction(const Ride& ride, int station) {
    int cx = 0;
    int cy = 0;
    int e = 0;
    station_door(ride, station, false, &cx, &cy, &e);
    return e;
}

void slide_climb(Peep& guest, Ride& ride) {
    if (!walk(guest, -1))
        return;
    const int step = guest.m_StateVar & 3;
    if (step == 3) {
        guest.m_SubState = SUB_STATE_SLIDE_TOP;
        guest.m_DestX = 0;
        guest.m_DestY = 0;
        // Keeps just the track direction, now in bits 2 and 3, with step 0: waypoint 39 (track 2,
        // entrance 1, step 3) becomes 8. The destination fields are free while the guest is off
        // the map; slide_top uses x as its phase and y as a counter.
        guest.m_StateVar = uint8_t((guest.m_StateVar >> 2) & 12);
        place(guest, SPRITE_LOCATION_NULL, guest.m_Y, guest.m_Z);
        return;
    }
    if (step == 2) {
        // Step 2 is the foot of the climb, reached again after each slide. The first time, an open
        // ride lets the guest up. Afterwards the chance to leave grows by one in 16 with each
        // climb, unless the mode allows a single climb or the ride has closed.
        const bool out = !ride_accepts(ride) ||
                         (guest.m_CurrentCar != 0 &&
                          (ride.m_Mode == RIDE_MODE_SINGLE_CLIMB || int(game_random() & 15) < guest.m_CurrentCar));
        ++guest.m_CurrentCar;
        if (out) {
            // After a slide the entrance direction is no longer in m_StateVar, so it is looked up
            // again. The track bits stay, and step 1 is the first waypoint on the way back.
            guest.m_StateVar =
                uint8_t((entrance_direction(ride, station_of(guest)) * 4) | (guest.m_StateVar & 0x30) | 1);
            guest.m_SubState = SUB_STATE_SLIDE_OUT;
            head_for_waypoint(guest, ride);
            return;
        }
    }
    ++guest.m_StateVar;
    head_for_waypoint(guest, ride);
}

void slide_top(Peep& guest, Ride& ride) {
    // A step other than 0 means the guest has slid down and is walking back. At the foot of the
    // climb it resumes at step 2 of its track direction, so state 9 becomes 2 x 16 + 2 = 34.
    if ((guest.m_StateVar & 3) != 0) {
        if (!walk(guest, -1))
            return;
        guest.m_StateVar = uint8_t(((guest.m_StateVar >> 2) & 3) * 16 + 2);
        guest.m_SubState = SUB_STATE_SLIDE_CLIMB;
        head_for_waypoint(guest, ride);
        return;
    }
    // The phase: 0 waits 30 calls at the top, 1 waits for the slide to be free and claims it, and
    // 2 does nothing here while the guest slides. Any other value puts the guest at the bottom.
    switch (guest.m_DestX) {
    case 0:
        if (++guest.m_DestY >= 30)
            guest.m_DestX = 1;
        return;
    case 1:
        if (ride.m_SlideInUse != 0)
            return;
        // One guest at a time: the ride's slide fields now describe this one, and others stay in
        // phase 1 while the flag is set.
        ride.m_SlideInUse = 1;
        ride.m_SlideGuest = guest.m_Index;
        ride.m_SlideShirtColour = guest.m_ShirtColour;
        ride.m_SlideProgress = 0;
        guest.m_DestX = 2;
        return;
    case 2: return;
    default: break;
    }
    int sx = 0;
    int sy = 0;
    int t = 0;
    if (!station_start(ride, station_of(guest), &sx, &sy, &t)) {
        drop_off_gone_train(guest, ride);
        return;
    }
    const int d = (guest.m_StateVar >> 2) & 3;
    place(guest, sx + SLIDE_FOOT[d].m_X, sy + SLIDE_FOOT[d].m_Y, station_z(ride, station_of(guest)));
    guest.m_DestX = int16_t(sx + SLIDE_FOOT_DEST[d].m_X);
    guest.m_DestY = int16_t(sy + SLIDE_FOOT_DEST[d].m_Y);
    guest.m_SpriteDirection = uint8_t(d * 8);
    // Step 1 sends the next call to the walking branch above.
    ++guest.m_StateVar;
}

void slide_out(Peep& guest, Ride& ride) {
    if (!walk(guest, -1))
        return;
    // Counts down to step 0; step 3 then marks the walk that ends in peep_head_for_ride_exit.
    const int step = guest.m_StateVar & 3;
    if (step == 3) {
        peep_head_for_ride_exit(guest);
        return;
    }
    if (step != 0) {
        --guest.m_StateVar;
        head_for_waypoint(guest, ride);
        return;
    }
    guest.m_StateVar |= 3;
    int exit_x = 0;
    int exit_y = 0;
    int exit_dir = 0;
    if (station_door(ride, station_of(guest), true, &exit_x, &exit_y, &exit_dir)) {
        guest.m_DestX = int16_t(exit_x - 20 * UNIT[exit_dir][0]);
        guest.m_DestY = int16_t(exit_y - 20 * UNIT[exit_dir][1]);
    }
}

// ---- The maze ----

TileElement* element_at(int x, int y, int base, int kind) {
    // Tested before rounding to the tile, since a step in the maze can lead off the map.
    if (!map_coords_valid(x, y))
        return nullptr;
    for (TileElement* e = map_get_first_element_at(x & ~31, y & ~31); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == kind && tile_element_get_base(e) == base)
            return e;
    return nullptr;
}

void maze(Peep& guest, Ride& ride) {
    if (!walk(guest, -1))
        return;
    if (guest.m_StateVar == MAZE_QUARTER_EXIT) {
        peep_head_for_ride_exit(guest);
        return;
    }
    // The masked draw is below 2427 in 607 of 16384 cases, so an energetic guest begins the action
    // at about one stop in 27.
    if (guest.m_Energy >= 64 && guest.m_Action >= PEEP_ACTION_NONE_IDLE && (game_random() & 0xFFFC) < 2427)
        peep_begin_action(guest, 9);
    // The quarters in use are 3, 7, 11 and 15, so quarter + k reaches 18 at most and stays inside
    // both maze tables.
    const int quarter = guest.m_StateVar & 15;
    const int base = ride.m_StationHeights[0];
    const TileElement* here = element_at(guest.m_DestX, guest.m_DestY, base, TILE_ELEMENT_KIND_TRACK);
    // The track under the guest may be gone or belong to another ride; the guest then heads
    // straight for the exit.
    if (here == nullptr || track_element_get_ride(here) != guest.m_CurrentRide) {
        peep_head_for_ride_exit(guest);
        return;
    }
    const int walls = track_element_get_maze_walls(here);
    int open = 0;
    // A clear wall bit opens direction k. A guest with no open direction stays and looks again on
    // the next call.
    for (int k = 0; k < 4; ++k)
        if (!(walls & (1 << MAZE_WALL_BIT[quarter + k])))
            open |= 1 << k;
    if (open == 0)
        return;
    // Turning back is allowed just in a dead end. Heading 0 with directions 0 and 2 open leaves 0
    // alone.
    const int back = (guest.m_Direction ^ 2) & 3;
    if (open != (1 << back))
        open &= ~(1 << back);
    int p = 0;
    // Draws again until an open direction comes up, which gives the open ones equal chances. At
    // least one is open here, so the loop has an answer to find.
    do {
        p = int(game_random() & 3);
    } while (!(open & (1 << p)));
    // Half a tile, the distance from the middle of one quarter to the next.
    const int cx = guest.m_DestX + 16 * UNIT[p][0];
    const int cy = guest.m_DestY + 16 * UNIT[p][1];
    const int station_base = ride.m_StationHeights[station_of(guest)];
    if (const TileElement* e = element_at(cx, cy, station_base, TILE_ELEMENT_KIND_ENTRANCE)) {
        if (entrance_element_get_entrance_kind(e) == 1) {
            // Odd directions move along y, so x is set to the middle of the tile and the guest
            // passes through the centre of the opening; even ones set y.
            if (p & 1)
                guest.m_DestX = int16_t((cx & ~31) + 16);
            else
                guest.m_DestY = int16_t((cy & ~31) + 16);
            guest.m_Direction = uint8_t(p);
            guest.m_StateVar = MAZE_QUARTER_EXIT;
            return;
        }
    }
    const TileElement* next = element_at(cx, cy, station_base, TILE_ELEMENT_KIND_TRACK);
    if (next && track_element_get_ride(next) == guest.m_CurrentRide) {
        guest.m_DestX = int16_t(cx);
        guest.m_DestY = int16_t(cy);
        guest.m_StateVar = MAZE_NEXT_QUARTER[quarter + p];
        guest.m_Direction = uint8_t(p);
        return;
    }
    // The opening leads to a tile that is not part of this ride. The guest stays and turns, which
    // changes the direction excluded as the way back next time.
    guest.m_Direction = uint8_t((guest.m_Direction + 1) & 3);
}

// ---- Exit and walk-in facilities ----

void leave_facility(Peep& guest) {
    guest.m_SubState = SUB_STATE_FACILITY_OUT;
    // The middle of the path tile the guest came from.
    guest.m_DestX = int16_t((guest.m_NextX & ~31) + 16);
    guest.m_DestY = int16_t((guest.m_NextY & ~31) + 16);
    guest.m_DestTolerance = 3;
    // The visit pleases the guest: the target rises by 30, from 200 to 230, and stops at 255.
    // Above a happiness of 225 both values go straight to 255.
    guest.m_HappinessTarget = guest.m_Happiness > 225
                                  ? 255
                                  : uint8_t(guest.m_HappinessTarget + 30 > 255 ? 255 : guest.m_HappinessTarget + 30);
    guest.m_Happiness = guest.m_Happiness > 225 ? 255 : guest.m_Happiness;
}

void facility_inside(Peep& guest, const Ride& ride) {
    if (ride.m_Type == RIDE_TYPE_FIRST_AID) {
        // Nausea falls by one a call until it is below 36: a guest who came with 130 stays for 95
        // calls. The target falls along with it.
        if (guest.m_Nausea >= FIRST_AID_DONE) {
            --guest.m_Nausea;
            if (guest.m_NauseaTarget > 0)
                --guest.m_NauseaTarget;
            if (guest.m_Nausea >= FIRST_AID_DONE)
                return;
        }
        leave_facility(guest);
        return;
    }
    // The need falls by one a call, so a more pressing need keeps the facility occupied for
    // longer. The sound and the forgotten thoughts follow when it reaches 0.
    if (guest.m_Toilet != 0) {
        --guest.m_Toilet;
        return;
    }
    play_sound_at_position(SOUND_TOILET_FLUSH, guest.m_X, guest.m_Y, guest.m_Z);
    peep_forget_need_thoughts(guest, ride.m_Type);
    leave_facility(guest);
}

void facility_out(Peep& guest, Ride& ride) {
    // Being on the path tile is enough, the guest need not reach its middle. The walk comes first
    // in the test below, so the step is still made.
    const bool home = (guest.m_X & ~31) == (guest.m_NextX & ~31) && (guest.m_Y & ~31) == (guest.m_NextY & ~31);
    if (!walk(guest, -1) && !home)
        return;
    peep_set_state(guest, PEEP_STATE_WALKING);
    // Facilities count their customer on the way out; rides do so on the way in.
    ++ride.m_PeriodCustomers;
    ride.m_WindowRefresh |= RIDE_REFRESH_FAVOURITE;
    // A happiness of 0 to 255 gives 0 to 3 points, the same scale the boarding of a ride uses,
    // with the result published after twenty visits.
    ride.m_SatisfactionNext = uint8_t(ride.m_SatisfactionNext + guest.m_Happiness / 64);
    if (++ride.m_SatisfactionTimeout >= 20) {
        ride.m_Satisfaction = uint8_t((ride.m_SatisfactionNext / 4) & 63);
        ride.m_SatisfactionNext = 0;
        ride.m_SatisfactionTimeout = 0;
    }
}

void to_exit(Peep& guest, int ride_index, Ride& ride) {
    // Until 15 units before the goal the guest walks at platform height; after that it keeps the
    // height it has.
    const bool far = distance_to_destination(guest) > 15;
    if (!far && guest.m_ActivitySprite != 0)
        peep_set_activity_sprite(guest, 0);
    if (!walk(guest, far ? platform_z(ride, station_of(guest)) : -1))
        return;
    if ((ride.m_Lifecycle & RIDE_LIFECYCLE_PHOTO_SECTION) && ride_type_is_valid(ride.m_Type)) {
        const uint8_t photo = g_RideTypeSettings[ride.m_Type].m_PhotoItem;
        // Counts a sale just when the guest really buys the photo, at the ride's secondary price.
        if (photo < PEEP_ITEM_COUNT && peep_buy_item(guest, ride_index, photo, ride.m_SecondaryPrice))
            ++ride.m_SecondaryItemsSold;
    }
    guest.m_SubState = SUB_STATE_THROUGH_EXIT;
}

void through_exit(Peep& guest, int ride_index, const Ride& ride) {
    if (!walk(guest, station_z(ride, station_of(guest))))
        return;
    // The visit is closed before the news and the change of state, so the guest walks off with its
    // new happiness and nausea.
    peep_ride_visit_update(guest, ride_index, 1);
    if (guest.m_PeepFlags & PEEP_FLAG_TRACKING) {
        peep_set_news_args(guest, &ride);
        news_add_item(NEWS_TYPE_PEEP, TEXT_NEWS_LEFT_RIDE, guest.m_Index);
    }
    guest.m_LastEntranceRide = RIDE_INDEX_NONE;
    peep_set_state(guest, PEEP_STATE_FALLING);
    // Onto the path under the guest when it lies no more than a step above; anything else
    // is left to the fall.
    if (!map_coords_valid(guest.m_X, guest.m_Y))
        return;
    for (TileElement* e = map_get_first_element_at(guest.m_X & ~31, guest.m_Y & ~31); e; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_PATH)
            continue;
        const int h = tile_element_get_base(e) * 8;
        // From a height of 112 a path at 120 lifts the guest onto it; one at 128 is 16 above and
        // is passed over.
        if (h >= guest.m_Z && h - guest.m_Z <= EXIT_STEP_UP_MAX) {
            place(guest, guest.m_X, guest.m_Y, h);
            return;
        }
    }
}

}  // namespace

void peep_update_ride_visit(Peep& guest) {
    Ride* ride = ride_get_used(guest.m_CurrentRide);
    if (ride == nullptr) {
        // The ride has gone: back to the path.
        if (guest.m_X == SPRITE_LOCATION_NULL)
            place(guest, (guest.m_NextX & ~31) + 16, (guest.m_NextY & ~31) + 16, guest.m_NextZ * 8);
        peep_set_state(guest, PEEP_STATE_FALLING);
        return;
    }
    // Kept in a variable before the steps run, since they can change the guest's state.
    const int index = guest.m_CurrentRide;
    // One step of the visit for each call. Riding has no case, so nothing happens here while the
    // guest sits in the car.
    switch (guest.m_SubState) {
    case SUB_STATE_AT_FRONT:
        // Sub-state 0 means the queue front just in this state, so both are tested.
        if (guest.m_State == PEEP_STATE_QUEUING_FRONT)
            at_queue_front(guest, index, *ride);
        break;
    case SUB_STATE_ONTO_PLATFORM:
    case SUB_STATE_WAIT_AND_PAY:
    case SUB_STATE_TO_STOP: platform_walk(guest, index, *ride); break;
    case SUB_STATE_TO_DOOR:
        if (walk(guest, platform_z(*ride, station_of(guest))))
            guest.m_SubState = SUB_STATE_BOARDING;
        break;
    case SUB_STATE_BOARDING: boarding(guest, index, *ride); break;
    case SUB_STATE_GETTING_OUT: getting_out(guest, *ride); break;
    case SUB_STATE_TO_EXIT_SIDE:
        // The guest now stands on the platform side of the exit; the new destination lies beyond
        // it.
        if (walk(guest, platform_z(*ride, station_of(guest))))
            peep_head_for_ride_exit(guest);
        break;
    case SUB_STATE_TO_EXIT: to_exit(guest, index, *ride); break;
    case SUB_STATE_LOADING_IN: loading_in(guest, *ride); break;
    case SUB_STATE_LOADING_OUT: loading_out(guest, *ride); break;
    case SUB_STATE_SLIDE_CLIMB: slide_climb(guest, *ride); break;
    case SUB_STATE_SLIDE_TOP: slide_top(guest, *ride); break;
    case SUB_STATE_SLIDE_OUT: slide_out(guest, *ride); break;
    case SUB_STATE_MAZE: maze(guest, *ride); break;
    case SUB_STATE_THROUGH_EXIT: through_exit(guest, index, *ride); break;
    case SUB_STATE_FACILITY_IN:
        if (walk(guest, -1))
            guest.m_SubState = SUB_STATE_FACILITY_INSIDE;
        break;
    case SUB_STATE_FACILITY_INSIDE: facility_inside(guest, *ride); break;
    case SUB_STATE_FACILITY_OUT: facility_out(guest, *ride); break;
    default: break;
    }
}
