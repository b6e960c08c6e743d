#pragma once
// The vehicle status machine: one tick of a train head's status. Trains load and
// unload at their station, close and open restraints, wait for the departure signal,
// launch, travel their circuit through the motion step, brake into the station, count
// laps and crash. Hire boats, dodgems and the flat-ride motions are handed to their own
// modules (vehicle_free_move.h, vehicle_flat_ride.h).
#include <cstdint>

struct Vehicle;

enum VehicleStatus : uint8_t {
    VEHICLE_STATUS_MOVING_TO_END_OF_STATION = 0,
    VEHICLE_STATUS_WAITING_FOR_PASSENGERS = 1,
    VEHICLE_STATUS_WAITING_TO_DEPART = 2,
    VEHICLE_STATUS_DEPARTING = 3,
    // 4: VEHICLE_STATUS_TRAVELLING (vehicle.h)
    VEHICLE_STATUS_ARRIVING = 5,
    VEHICLE_STATUS_UNLOADING = 6,
    VEHICLE_STATUS_HIRE_BOAT = 7,
    VEHICLE_STATUS_CRASHING = 8,
    VEHICLE_STATUS_CRASHED = 9,
    VEHICLE_STATUS_DODGEMS = 10,
    VEHICLE_STATUS_WAITING_FOR_CABLE_LIFT = 21,
    VEHICLE_STATUS_ON_CABLE_LIFT = 22,
};

// At most this many stations take part in one synchronised-departure check.
constexpr int VEHICLE_SYNC_RECORDS_MAX = 8;

struct SyncRecord {
    uint8_t m_Ride;
    uint8_t m_Station;
    uint16_t m_Train;  // a train of the ride waiting to depart there, 0xFFFF none
};

void vehicle_update_status(Vehicle* head);
// Sets the status of the head, posting the ride's window update.
void vehicle_set_status(Vehicle* head, uint8_t status);

// One step of opening or closing; true when every car is done.
bool train_open_restraints(Vehicle* head);
bool train_close_restraints(Vehicle* head);

bool train_can_depart_synchronised(Vehicle* head);
// Adds a record for a station piece at tile (x, y) within two steps of `height`; false
// when the tile holds none or the records are full.
bool sync_try_add_station(int x, int y, int height);
// [For tests] The records of the last synchronised check.
int sync_record_count();
const SyncRecord* sync_records();

void train_check_lost(Vehicle* head);
void train_crash_derail(Vehicle* head);
void train_crash_collision(Vehicle* head);
// Casualties: the riders of all cars, who are removed from the park.
int train_kill_riders(Vehicle* head);
void train_riders_departure_thought(Vehicle* head);
// The breakdown a vehicle reports when it stops the ride (once per breakdown).
void vehicle_report_breakdown(Vehicle* head);
