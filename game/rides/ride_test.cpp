// The test run of a tracked ride.
#include "game/rides/ride_test.h"

#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/small_scenery.h"
#include "game/map/tile_element.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_gforce.h"

namespace {

constexpr uint8_t STATUS_ON_OPEN_WATER = 7;
constexpr int RIDE_TYPE_SPECIAL_PIECES = 74;
constexpr int16_t SPRITE_OFF_MAP = int16_t(0x8000);

// Gives the slot even when it is free; only an index outside the table yields null.
Ride* ride_at(int index) {
    if (index < 0 || index >= RIDE_COUNT)
        return nullptr;
    return &g_GameState.m_Park.m_Rides[index];
}

// Caps a loaded count so that the loops in ride_test_finish stay inside the per-station arrays.
int station_count(const Ride& ride) {
    return ride.m_NumStations > RIDE_STATION_COUNT ? RIDE_STATION_COUNT : ride.m_NumStations;
}

// A loaded segment or station byte past the table measures nothing.
bool test_station_has_entrance(const Ride& ride) {
    return ride.m_TestStation < RIDE_STATION_COUNT && ride.m_Entrances[ride.m_TestStation] != RIDE_TILE_NONE;
}

const SpriteRecord* sprite_of(const Vehicle* v) { return reinterpret_cast<const SpriteRecord*>(v); }

// Negating in unsigned arithmetic keeps the lowest int32_t defined: it gives 2147483648 instead of
// overflowing.
uint32_t magnitude(int32_t v) { return v < 0 ? 0u - uint32_t(v) : uint32_t(v); }

// Adds one to the `width`-bit field at `shift`, saturating at `max`.
uint16_t bump_field(uint16_t word, int shift, unsigned width, unsigned max) {
    // Stopping at max keeps a full counter from carrying into its neighbour. For word 0x45, shift
    // 5, width 3, the field holds 2 and becomes 3, giving 0x65 with the low five bits unchanged.
    const unsigned mask = (1u << width) - 1;
    const unsigned v = (word >> shift) & mask;
    if (v >= max)
        return word;
    return uint16_t((word & ~(mask << shift)) | ((v + 1) << shift));
}

uint8_t bump_byte(uint8_t byte, unsigned width, unsigned max) { return uint8_t(bump_field(byte, 0, width, max)); }

void measure_speed_and_g(Ride& ride, const Vehicle* head) {
    // The tick runs from 0 to 31, so the average speed below takes one sample in 32 measured
    // ticks.
    ride.m_TestTick = uint8_t(ride.m_TestTick + 1 >= 32 ? 0 : ride.m_TestTick + 1);
    const uint32_t a = magnitude(head->m_Velocity);
    if (a > ride.m_MaxSpeed)
        ride.m_MaxSpeed = a;
    const bool segment_ok = ride.m_TestSegment < RIDE_STATION_COUNT;
    // During the test m_AverageSpeed holds a sum, which ride_test_finish divides by the total of
    // the segment times. Samples at or below 32768 enter neither, so standing still doesn't pull
    // the average down.
    if (ride.m_TestTick == 0 && a > 32768) {
        ride.m_AverageSpeed += a;
        if (segment_ok)
            ++ride.m_StationRideTimes[ride.m_TestSegment];
    }
    // Length is measured on the first lap only, so further laps don't lengthen the segment. The
    // sum is widened to 64 bits before the shift, and the magnitude makes backward travel add
    // length too: velocity 65536 without acceleration gives 64 * 42 = 2688.
    if (head->m_LapCount == 0 && segment_ok) {
        const int32_t step = int32_t((int64_t(head->m_Velocity) + head->m_Acceleration) >> 10);
        ride.m_StationRideLengths[ride.m_TestSegment] += magnitude(step * 42);
    }
    // A type without G-forces keeps the start values set by ride_test_begin.
    if (!ride_type_has_flags(ride.m_Type, RIDE_TYPE_FLAG_HAS_G_FORCES))
        return;
    const VehicleGForces g = g_VehicleGForceSource(head);
    // Each reading is averaged with the previous smoothed value, which damps single-tick spikes:
    // from 100, two readings of 300 give 200 and then 250. The peaks and the air time below use
    // the smoothed values.
    const int16_t vertical = int16_t(int16_t(g.m_Vertical + ride.m_TestPrevVerticalG) >> 1);
    const int16_t lateral = int16_t(int16_t(g.m_Lateral + ride.m_TestPrevLateralG) >> 1);
    ride.m_TestPrevVerticalG = vertical;
    ride.m_TestPrevLateralG = lateral;
    if (vertical <= 0)
        ++ride.m_AirTime;
    if (vertical > ride.m_MaxPositiveG)
        ride.m_MaxPositiveG = vertical;
    if (vertical < ride.m_MaxNegativeG)
        ride.m_MaxNegativeG = vertical;
    const int16_t side = int16_t(std::abs(int(lateral)));
    if (side > ride.m_MaxLateralG)
        ride.m_MaxLateralG = side;
}

// Files a finished turn by its kind and length. The kind comes from the snapshot `s`, because the
// live bits are cleared first; banked wins over sloped.
void count_turn(Ride& ride, uint32_t s) {
    ride.m_TestState &=
        ~uint32_t(TEST_STATE_TURN_LEFT | TEST_STATE_TURN_RIGHT | TEST_STATE_TURN_BANKED | TEST_STATE_TURN_SLOPED);
    const bool sloped = (s & TEST_STATE_TURN_BANKED) == 0 && (s & TEST_STATE_TURN_SLOPED) != 0;
    uint16_t& word = (s & TEST_STATE_TURN_BANKED) != 0 ? ride.m_BankedTurns
                     : sloped                          ? ride.m_SlopedTurns
                                                       : ride.m_UnbankedTurns;
    // The top five bits of m_UnbankedTurns count the pieces after the first, whatever the kind of
    // turn. A three-piece turn reads 2 here and goes to bits 8 to 10. Longer turns share that
    // field unless sloped; sloped ones use bits 11 to 15 of their own word, which in the unbanked
    // word are taken by this running length.
    const int length = ride.m_UnbankedTurns >> 11;
    if (length == 0)
        word = bump_field(word, 0, 5, 31);
    else if (length == 1)
        word = bump_field(word, 5, 3, 7);
    else if (length == 2 || !sloped)
        word = bump_field(word, 8, 3, 7);
    else
        word = bump_field(word, 11, 5, 31);
}

// Clears the running length but keeps the unbanked counters below it. Banking and slope are taken
// from the first piece alone; later pieces of the turn don't change them.
void start_turn(Ride& ride, uint32_t turn_bit, uint16_t f) {
    ride.m_TestState |= turn_bit;
    ride.m_UnbankedTurns &= 0x07FF;
    if ((f & TRACK_FLAG_BANKED_TURN) != 0)
        ride.m_TestState |= TEST_STATE_TURN_BANKED;
    if ((f & TRACK_FLAG_SLOPED_TURN) != 0)
        ride.m_TestState |= TEST_STATE_TURN_SLOPED;
}

void measure_turns(Ride& ride, uint32_t s, uint16_t f) {
    const bool left = (f & TRACK_FLAG_TURN_LEFT) != 0;
    const bool right = (f & TRACK_FLAG_TURN_RIGHT) != 0;
    // The piece that ends a turn is not also tried as a new start. After a left turn, the first
    // right piece closes it and a second right piece opens the next.
    if ((s & TEST_STATE_TURN_LEFT) != 0 || (s & TEST_STATE_TURN_RIGHT) != 0) {
        const bool continues = (s & TEST_STATE_TURN_LEFT) != 0 ? left : right;
        if (continues)
            ride.m_UnbankedTurns = uint16_t(ride.m_UnbankedTurns + 2048);
        else
            count_turn(ride, s);
        return;
    }
    if (left)
        start_turn(ride, TEST_STATE_TURN_LEFT, f);
    if (right)
        start_turn(ride, TEST_STATE_TURN_RIGHT, f);
}

void end_drop(Ride& ride, const Vehicle* head, uint32_t bit) {
    ride.m_TestState &= ~bit;
    // Heights are in steps of 8 z units. A drop from 40 to 25 gives h = -15 and a height of 15;
    // ending higher than the start records nothing.
    const int h = sprite_of(head)->m_Z / 8 - ride.m_TestDropStartHeight;
    if (h <= 0 && -h > ride.m_HighestDropHeight)
        ride.m_HighestDropHeight = uint8_t(-h > 255 ? 255 : -h);
}

void start_drop(Ride& ride, const Vehicle* head, uint32_t set, uint32_t clear) {
    ride.m_TestState = (ride.m_TestState | set) & ~clear;
    // The low six bits count drops and stop at 63; the top two belong to the lift count kept by
    // measure_piece and must survive.
    ride.m_Drops = uint8_t((ride.m_Drops & 0xC0) | bump_byte(ride.m_Drops & 0x3F, 6, 63));
    ride.m_TestDropStartHeight = uint8_t(sprite_of(head)->m_Z / 8);
}

void measure_drops(Ride& ride, const Vehicle* head, uint32_t s, uint16_t f) {
    const int32_t v = head->m_Velocity;
    const bool descends = (f & TRACK_FLAG_DESCENDS) != 0;
    const bool ascends = (f & TRACK_FLAG_ASCENDS) != 0;
    bool started = false;
    if ((s & TEST_STATE_DROP) != 0) {
        if (!(v >= 0 && descends))
            end_drop(ride, head, TEST_STATE_DROP);
    } else if (descends && v >= 0) {
        start_drop(ride, head, TEST_STATE_DROP, TEST_STATE_ROLL_BACK);
        started = true;
    }
    // `s` is the state before this piece, so after start_drop it may still show a roll back that
    // was just cleared. `started` keeps that stale bit from reaching end_drop.
    if (started || (s & TEST_STATE_ROLL_BACK) == 0) {
        if (ascends && v <= 0)
            start_drop(ride, head, TEST_STATE_ROLL_BACK, TEST_STATE_DROP);
    } else if (!(v <= 0 && ascends)) {
        end_drop(ride, head, TEST_STATE_ROLL_BACK);
    }
}

// The bits set here lie above the five-bit helix count that measure_piece keeps in the same byte.
// Piece 117 counts only if the head is fast enough at the moment the piece is measured.
void measure_special_pieces(Ride& ride, const Vehicle* head, int t) {
    if (ride.m_Type == RIDE_TYPE_SPECIAL_PIECES && t >= 68 && t <= 86)
        ride.m_TestFeatures |= 0x20;
    if (t == 112 || t == 172)
        ride.m_TestFeatures |= 0x40;
    else if (t == 113 || t == 173)
        ride.m_TestFeatures |= 0x20;
    else if (t == 117 && head->m_Velocity >= 0xB0000)
        ride.m_TestFeatures |= 0x20;
    else if (t == 120)
        ride.m_TestFeatures |= 0x80;
}

void measure_piece(Ride& ride, int index, const Vehicle* head) {
    const int t = head->m_TrackTypeDir >> 2;
    const uint16_t f = track_piece_flags(track_ride_table_set(index), t);
    // The snapshot lets the turn and drop steps compare this piece with the state left by the
    // previous one while they change the live word.
    const uint32_t s = ride.m_TestState;
    if (t == TRACK_TYPE_BOOSTER_PRICE || (head->m_UpdateFlags & VEHICLE_UPDATE_ON_LIFT) != 0) {
        // A lift counts once, on entering it, in the top two bits of m_Drops. Above 191 that count
        // is already 3, and another 64 would overflow the byte.
        if ((s & TEST_STATE_ON_LIFT) == 0 && ride.m_Drops <= 191)
            ride.m_Drops = uint8_t(ride.m_Drops + 64);
        ride.m_TestState |= TEST_STATE_ON_LIFT;
    } else {
        ride.m_TestState &= ~uint32_t(TEST_STATE_ON_LIFT);
    }
    measure_special_pieces(ride, head, t);
    measure_turns(ride, s, f);
    measure_drops(ride, head, s, f);
    if ((f & TRACK_FLAG_LARGE_SPECIAL) != 0)
        ride.m_Inversions = uint8_t((ride.m_Inversions & 0xE0) | bump_byte(ride.m_Inversions & 0x1F, 5, 31));
    if ((f & TRACK_FLAG_HELIX) != 0)
        ride.m_TestFeatures = uint8_t((ride.m_TestFeatures & 0xE0) | bump_byte(ride.m_TestFeatures & 0x1F, 5, 31));
}

bool is_sheltered(const SpriteRecord* s) {
    const TileElement* surface = map_get_surface_element_at(s->m_X, s->m_Y);
    if (surface == nullptr)
        return false;
    // A car below the surface's base height is underground, so nothing above it needs checking.
    if (s->m_Z < tile_element_get_base(surface) * 8)
        return true;
    // The walk starts after the surface element, so elements stored before it give no shelter.
    for (const TileElement* e = map_next_element(const_cast<TileElement*>(surface)); e != nullptr;
         e = map_next_element(const_cast<TileElement*>(e))) {
        const int kind = tile_element_get_kind(e);
        if (kind == TILE_ELEMENT_KIND_PATH || kind == TILE_ELEMENT_KIND_LARGE_SCENERY)
            return true;
        if (kind == TILE_ELEMENT_KIND_SMALL_SCENERY) {
            SmallSceneryInfo info;
            if (small_scenery_get_info(small_scenery_element_get_slot(e), &info) &&
                (info.m_Flags & SMALL_SCENERY_FLAG_FULL_TILE) != 0)
                return true;
        }
    }
    return false;
}

void measure_shelter(Ride& ride, const Vehicle* head) {
    const SpriteRecord* s = sprite_of(head);
    // The off-map marker is tested first, so that it is never used as a map coordinate.
    if (s->m_X == SPRITE_OFF_MAP || !is_sheltered(s)) {
        ride.m_TestState &= ~uint32_t(TEST_STATE_SHELTERED);
        return;
    }
    // A section counts once, on entry; leaving shelter clears the bit and arms the next. Pitch and
    // bank are looked at only on entry, and their marks 0x20 and 0x40 then stay for the rest of
    // the test.
    if ((ride.m_TestState & TEST_STATE_SHELTERED) == 0) {
        ride.m_TestState |= TEST_STATE_SHELTERED;
        uint8_t sections =
            uint8_t((ride.m_ShelteredSections & 0xE0) | bump_byte(ride.m_ShelteredSections & 0x1F, 5, 31));
        if (head->m_Pitch != 0)
            sections |= 0x20;
        if (head->m_Bank != 0)
            sections |= 0x40;
        ride.m_ShelteredSections = sections;
    }
    // Uses the same scale as the segment length, but backward movement adds nothing and later laps
    // do count.
    const int32_t d = int32_t((int64_t(head->m_Velocity) + head->m_Acceleration) >> 10);
    if (d >= 0)
        ride.m_ShelteredLength += uint32_t(d) * 42;
}

}  // namespace

VehicleGForces vehicle_g_forces_level(const Vehicle*) { return {100, 0}; }

VehicleGForces vehicle_g_forces_of_car(const Vehicle* car) {
    int16_t vertical = 0;
    int16_t lateral = 0;
    vehicle_get_g_forces(car, &vertical, &lateral);
    return {vertical, lateral};
}

// Called without a null check on the measured ticks of types with G-forces, so a replacement must
// be a real function.
VehicleGForceSource g_VehicleGForceSource = vehicle_g_forces_of_car;

// Two marks are set together: the ride's running bit stops other trains from starting a test, and
// the head's bit tells which train carries it.
void ride_test_begin(Vehicle* head, int index) {
    Ride* ride = ride_at(index);
    if (ride == nullptr || head == nullptr)
        return;
    ride->m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_TEST_RUNNING | RIDE_LIFECYCLE_RATED_WITHOUT_TEST);
    ride->m_Lifecycle |= RIDE_LIFECYCLE_TEST_RUNNING;
    head->m_UpdateFlags |= VEHICLE_UPDATE_TESTING;
    ride->m_TestFeatures = 0;
    ride->m_MaxSpeed = 0;
    ride->m_AverageSpeed = 0;
    ride->m_TestSegment = 0;
    ride->m_TestTick = 0;
    for (int i = 0; i < RIDE_STATION_COUNT; ++i) {
        ride->m_StationRideLengths[i] = 0;
        ride->m_StationRideTimes[i] = 0;
    }
    // The G fields start at 100, one G at rest, so the smoothing doesn't begin with a false dip
    // that would count as air time.
    ride->m_MaxPositiveG = 100;
    ride->m_MaxNegativeG = 100;
    ride->m_MaxLateralG = 0;
    ride->m_TestPrevVerticalG = 100;
    ride->m_TestPrevLateralG = 0;
    ride->m_TestState = 0;
    // With the height of 255 set below, this stands for no previous position, so the first
    // measured tick counts as a new piece.
    ride->m_TestLastTile = 0xFFFF;
    ride->m_UnbankedTurns = 0;
    ride->m_BankedTurns = 0;
    ride->m_SlopedTurns = 0;
    ride->m_Inversions = 0;
    ride->m_Drops = 0;
    ride->m_HighestDropHeight = 0;
    ride->m_ShelteredLength = 0;
    ride->m_TestCleared284[0] = 0;
    ride->m_TestCleared284[1] = 0;
    ride->m_ShelteredSections = 0;
    ride->m_TestLastHeight = 255;
    ride->m_AirTime = 0;
    ride->m_TestStation = head->m_CurrentStation;
    post_window_update(WINDOW_UPDATE_RIDE, uint16_t(index));
}

// With two stations, the first departure begins segment 0, the next moves to segment 1 and a third
// would finish the test. Another train that leaves while the test runs changes nothing, and a
// tested ride returns at once.
void ride_test_departure_step(Vehicle* head, int index) {
    Ride* ride = ride_at(index);
    if (ride == nullptr || head == nullptr || (ride->m_Lifecycle & RIDE_LIFECYCLE_TESTED) != 0)
        return;
    if ((head->m_UpdateFlags & VEHICLE_UPDATE_TESTING) != 0) {
        if (ride->m_TestSegment + 1 < ride->m_NumStations) {
            ++ride->m_TestSegment;
            ride->m_TestStation = head->m_CurrentStation;
        } else {
            ride_test_finish(head, index);
        }
        return;
    }
    if ((ride->m_Lifecycle & RIDE_LIFECYCLE_TEST_RUNNING) == 0)
        ride_test_begin(head, index);
}

void vehicle_update_test_measurements(Vehicle* head, int index) {
    Ride* ride = ride_at(index);
    if (ride == nullptr || head == nullptr)
        return;
    if (head->m_Status == STATUS_ON_OPEN_WATER) {
        // A hire boat is rated without test results.
        ride->m_Lifecycle = (ride->m_Lifecycle | RIDE_LIFECYCLE_TESTED | RIDE_LIFECYCLE_RATED_WITHOUT_TEST) &
                            ~uint32_t(RIDE_LIFECYCLE_TEST_RUNNING);
        head->m_UpdateFlags &= uint16_t(~VEHICLE_UPDATE_TESTING);
        post_window_update(WINDOW_UPDATE_RIDE, uint16_t(index));
        return;
    }
    // Without an entrance at the station the segment left from, nothing is measured, but the last
    // tile and height below still follow the train.
    const bool entrance = test_station_has_entrance(*ride);
    if (entrance)
        measure_speed_and_g(*ride, head);
    // Packed like a station start: track position x 160, y 384 is tile 5, 12, stored as 0x0C05.
    const uint16_t tile = uint16_t((head->m_TrackY / 32) * 256 + head->m_TrackX / 32);
    const uint8_t height = uint8_t(head->m_TrackZ / 8);
    // Piece counters move once per change of position, not once per tick. Comparing the height as
    // well catches track that changes level over the same tile.
    if (tile != ride->m_TestLastTile || height != ride->m_TestLastHeight) {
        ride->m_TestLastTile = tile;
        ride->m_TestLastHeight = height;
        if (entrance)
            measure_piece(*ride, index, head);
    }
    if (entrance)
        measure_shelter(*ride, head);
}

void ride_test_finish(Vehicle* head, int index) {
    Ride* ride = ride_at(index);
    if (ride == nullptr)
        return;
    ride->m_Lifecycle = (ride->m_Lifecycle & ~uint32_t(RIDE_LIFECYCLE_TEST_RUNNING)) | RIDE_LIFECYCLE_TESTED;
    if (head != nullptr)
        head->m_UpdateFlags &= uint16_t(~VEHICLE_UPDATE_TESTING);
    const int stations = station_count(*ride);
    // One pass moves each empty segment back by one station.
    for (int i = stations - 1; i >= 1; --i) {
        // A segment is empty when its time is 0, and its length moves along with the time. Going
        // from the back lets one value travel to the front: times 0, 0, 5 end as 5, 0, 0.
        if (ride->m_StationRideTimes[i - 1] != 0)
            continue;
        ride->m_StationRideTimes[i - 1] = ride->m_StationRideTimes[i];
        ride->m_StationRideTimes[i] = 0;
        const uint32_t length = ride->m_StationRideLengths[i - 1];
        ride->m_StationRideLengths[i - 1] = ride->m_StationRideLengths[i];
        ride->m_StationRideLengths[i] = length;
    }
    uint32_t total = 0;
    for (int i = 0; i < (stations > 1 ? stations : 1); ++i)
        total += ride->m_StationRideTimes[i];
    // Turns the sum of samples into the average: 600000 over 6 samples gives 100000. The divisor
    // is at least 1, so a test without samples doesn't divide by zero. A second call would divide
    // again, which is why both callers check the tested bit first.
    ride->m_AverageSpeed /= total > 1 ? total : 1;
    post_window_update(WINDOW_UPDATE_RIDE, uint16_t(index));
}

void ride_test_unloaded(Vehicle* head, int index) {
    const Ride* ride = ride_at(index);
    if (ride == nullptr || head == nullptr)
        return;
    // Finishing here has the results ready before the train leaves again; ride_test_departure_step
    // then sees the tested bit and does nothing.
    if ((ride->m_Lifecycle & RIDE_LIFECYCLE_TESTED) == 0 && (head->m_UpdateFlags & VEHICLE_UPDATE_TESTING) != 0 &&
        ride->m_TestSegment + 1 >= ride->m_NumStations)
        ride_test_finish(head, index);
}
