// A ride's trains.
#include "game/rides/train.h"

#include <algorithm>

#include "game/core/game_command.h"
#include "game/core/game_random.h"
#include "game/core/game_text.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/rides/ride_measurement.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_check.h"
#include "game/rides/track_nav.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_animation.h"
#include "game/rides/vehicle_cable_lift.h"
#include "game/rides/vehicle_motion.h"

namespace {

// This caps the train counts worked out from station room, track length and block sections. A
// fixed count from the ride object is not held to it.
constexpr int TRAINS_MAX = 31;
constexpr uint8_t RIDER_COLOUR_DEFAULT = 17;

// One shared buffer holds the latest layout, with a spare slot for the end mark when a train has
// RIDE_CAR_LAYOUT_MAX cars. Each call to ride_build_car_layout overwrites it, so a returned
// pointer must be used up before the next call.
uint8_t s_Layout[RIDE_CAR_LAYOUT_MAX + 1];

struct TrainSums {
    int64_t m_Spacing;
    int64_t m_Mass;
};

// Adds up the spacing and mass of a train of the given length by walking its layout. The call
// overwrites s_Layout, so a layout pointer taken earlier then shows this train instead. An object
// without a record gives an empty layout and sums of zero.
TrainSums train_sums(const RideObject& o, int slot, int cars) {
    TrainSums sums{0, 0};
    for (const uint8_t* e = ride_build_car_layout(slot, cars); *e != RIDE_CAR_LAYOUT_END; ++e) {
        sums.m_Spacing += o.Entry(*e).CarSpacing();
        sums.m_Mass += o.Entry(*e).CarMass();
    }
    return sums;
}

// These modes run one train however much room there is; ride_update_max_trains applies this after
// the station and length counts.
bool mode_single_train(int mode) { return mode == 2 || mode == 3 || mode == 4 || mode == 23 || mode == 35; }
bool mode_block_sections(int mode) { return mode == 34 || mode == 36; }

constexpr int RIDE_MODE_STARTS_BEHIND = 8;
constexpr int RIDE_TYPE_FREE_PLACED = 41;
constexpr int RIDE_TYPE_OFFSET_START = 81;
// Bounds the loop in spread_to_blocks, so that building ends even when no block ever holds the
// train.
constexpr int BLOCK_SPREAD_STEPS_MAX = 20000;
// Free-placed cars try this many random spots before taking the last one.
constexpr int FREE_SPOT_TRIES = 65536;

// Start points by direction (0 to 3), the tile centre (4), the footprint corners (5 to 8).
constexpr int START_OFFSETS[9][2] = {{0, 16},  {16, 31},  {31, 16},   {16, 0},  {16, 16},
                                     {64, 64}, {64, -32}, {-32, -32}, {-32, 64}};
// Free-placed cars start from a corner of the piece's footprint by its direction.
constexpr int FREE_OFFSETS[4][2] = {{0, 0}, {0, -96}, {-96, -96}, {-96, 0}};

// Where the trains are built: the station element, its tile and what the type adds.
struct Placement {
    TileElement* m_Element;
    int m_X;
    int m_Y;
    int m_Direction;
    int m_Base;
    int m_HeightOffset;
    // Selects a row of START_OFFSETS: 0 to 3 is the direction itself, 4 the centre, 5 to 8 the
    // direction plus 5.
    int m_Start;  // the start offset's index
};

// The track element one tile behind the station element at its base; the station
// element itself when there is none.
TileElement* element_behind(int& x, int& y, TileElement* station) {
    // The position is first cut down to the tile's corner (70 becomes 64), then moved one step
    // against the station's direction. The caller's x and y change only when a piece is found, so
    // they stay in step with the returned element.
    const int d = tile_element_get_direction(station);
    const int bx = (x & ~31) - DIRECTION_STEP[d].m_X;
    const int by = (y & ~31) - DIRECTION_STEP[d].m_Y;
    for (TileElement* e = map_get_first_element_at(bx, by); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK &&
            tile_element_get_base(e) == tile_element_get_base(station)) {
            x = bx;
            y = by;
            return e;
        }
    return station;
}

// Gathers what is the same for every car of the ride, so each one is placed from the same point. A
// type without vehicle data gets a height offset of 0, and one without a layout entry counts as
// having first track type -1.
Placement placement_of(const Ride& r, int x, int y, TileElement* station) {
    Placement at{};
    at.m_Element = station;
    at.m_X = x & ~31;
    at.m_Y = y & ~31;
    at.m_Direction = tile_element_get_direction(station);
    at.m_Base = tile_element_get_base(station);
    const RideTypeVehicleDataEntry* data = ride_type_vehicle_data(r.m_Type);
    at.m_HeightOffset = data ? data->m_HeightOffset : 0;
    at.m_Start = at.m_Direction;
    const RideTypeLayoutEntry* layout = ride_type_layout(r.m_Type);
    const int first_type = layout ? layout->m_FirstTrackType : -1;
    if (r.m_Type == RIDE_TYPE_FREE_PLACED ||
        (ride_type_has_flags(r.m_Type, RIDE_TYPE_FLAG_BIT_16) && first_type != 95 && first_type != 119))
        at.m_Start = 4;
    // This tests the 4 set just above, so the order of the two checks matters. Direction 2 gives
    // index 7, the offset (-32, -32).
    if (r.m_Type == RIDE_TYPE_OFFSET_START && at.m_Start == 4)
        at.m_Start = at.m_Direction + 5;
    return at;
}

// The fields every new car starts with.
void init_car(Vehicle* v, const RideVehicleEntry& e, int32_t distance) {
    // The car and its sprite are one pool record seen through two types, so writes through v and s
    // land in the same memory.
    SpriteRecord* s = reinterpret_cast<SpriteRecord*>(v);
    v->m_HalfLength = uint16_t(e.CarSpacing() / 1024);
    // The car's middle lies half its spacing behind the running distance, which the caller lowers
    // after each car. With two cars of spacing 80000 and a start of 0, the first gets -40000 and
    // the second -120000.
    v->m_RemainingDistance = distance - int32_t(e.CarSpacing() / 2);
    s->m_HalfWidth = e.m_Bytes[VEHICLE_ENTRY_SPRITE_WIDTH];
    s->m_ExtentAbove = e.m_Bytes[VEHICLE_ENTRY_SPRITE_HEIGHT_BELOW];
    s->m_ExtentBelow = e.m_Bytes[VEHICLE_ENTRY_SPRITE_HEIGHT_ABOVE];
    v->m_Mass = e.CarMass();
    v->m_SeatCount = e.SeatCount();
    v->m_TopSpeed = e.PoweredTopSpeed();
    v->m_Power = e.PoweredAcceleration();
    v->m_Velocity = 0;
    v->m_Acceleration = 0;
    v->m_Pitch = 0;
    v->m_Bank = 0;
    v->m_SwingImage = 0;
    v->m_SwingAngle = 0;
    v->m_SwingSpeed = 0;
    v->m_RestraintPosition = 0;
    v->m_SpinSpeed = 0;
    v->m_SoundFlags = 0;
    v->m_SpinPosition = 0;
    v->m_BumpState = 0;
    v->m_AnimationFrame = 0;
    v->m_AnimationTimer = 0;
    v->m_Sound1Id = VEHICLE_SOUND_NONE;
    v->m_Sound2Id = VEHICLE_SOUND_NONE;
    v->m_ScreamSound = 255;
    // 0xFFFF ends the chain. ride_create_trains overwrites it when the next car of the same train
    // is built, so the last car keeps it.
    v->m_NextCar = 0xFFFF;
    v->m_SeatRotation = 4;
    v->m_TargetSeatRotation = 4;
    for (uint16_t& rider : v->m_Riders)
        rider = 0xFFFF;
    v->m_RiderColours[0] = RIDER_COLOUR_DEFAULT;
    v->m_RiderColours[1] = RIDER_COLOUR_DEFAULT;
    v->m_RiderCount = 0;
    v->m_SeatsTaken = 0;
}

// Cars that move freely over their floor: a random spot the floor has room at.
void place_free(Vehicle* v, const Ride& r, const Placement& at) {
    v->m_MotionKind = 0;
    v->m_TrackX = uint16_t(at.m_X + FREE_OFFSETS[at.m_Direction][0]);
    v->m_TrackY = uint16_t(at.m_Y + FREE_OFFSETS[at.m_Direction][1]);
    v->m_TrackZ = uint16_t(at.m_Base * 8);
    v->m_CurrentStation = uint8_t(track_element_get_station(at.m_Element));
    // The low two bits hold a direction in place_on_track; here they stay 0 whatever way the piece
    // faces.
    v->m_TrackTypeDir = uint16_t(track_element_get_type(at.m_Element) * 4);
    v->m_TrackProgress = 0;
    v->m_Status = 0;
    v->m_SubState = 0;
    v->m_UpdateFlags = 0;
    SpriteRecord* s = reinterpret_cast<SpriteRecord*>(v);
    int px = v->m_TrackX;
    int py = v->m_TrackY;
    // The orientation is set before the test, so the spot is judged with the heading the car will
    // have. If no try succeeds, the car still goes to the last spot tried, even though it was not
    // free.
    for (int tries = 0; tries < FREE_SPOT_TRIES; ++tries) {
        const uint32_t rnd = game_random();
        // The mask leaves even headings from 0 to 30. The two position offsets come from other
        // bits of the same random number, each from 0 to 255, so one draw serves a whole try.
        s->m_Orientation = uint8_t(rnd & 0x1E);
        px = v->m_TrackX + int((rnd >> 21) & 255);
        py = v->m_TrackY + int((rnd >> 5) & 255);
        if (vehicle_free_spot_is_free(v, px, py))
            break;
    }
    (void)r;
    sprite_move(s, px, py, at.m_Base * 8 + at.m_HeightOffset);
}

// Puts a car on the station piece at the shared start point. All cars of all trains land on the
// same spot; only their remaining distances differ, and the first track motion turns those into
// real gaps.
void place_on_track(Vehicle* v, const RideVehicleEntry& e, const Placement& at, bool first, uint8_t lane) {
    // The order of these tests decides when an entry has several flags: the rear reverser wins
    // over the front one, and the front one counts only for the head car of a train.
    const uint32_t f = e.Flags();
    if (f & VEHICLE_ENTRY_FLAG_REVERSER_REAR)
        v->m_MotionKind = 16;
    else if (first && (f & VEHICLE_ENTRY_FLAG_REVERSER_FRONT))
        v->m_MotionKind = 15;
    else if (f & VEHICLE_ENTRY_FLAG_MINI_GOLF)
        v->m_MotionKind = 9;
    else if (f & VEHICLE_ENTRY_FLAG_GO_KART)
        v->m_MotionKind = lane;
    else if (f & VEHICLE_ENTRY_FLAG_CHAIRLIFT)
        v->m_MotionKind = 1;
    else
        v->m_MotionKind = 0;
    if (f & VEHICLE_ENTRY_FLAG_MINI_GOLF) {
        v->m_GolfWait = 0;
        v->m_GolfAnimation = 0;
        v->m_GolfFlags = 0;
    }
    SpriteRecord* s = reinterpret_cast<SpriteRecord*>(v);
    v->m_TrackX = uint16_t(at.m_X);
    v->m_TrackY = uint16_t(at.m_Y);
    s->m_Orientation = uint8_t(at.m_Direction * 8);
    v->m_TrackZ = uint16_t(at.m_Base * 8);
    v->m_CurrentStation = uint8_t(track_element_get_station(at.m_Element));
    sprite_move(s, at.m_X + START_OFFSETS[at.m_Start][0], at.m_Y + START_OFFSETS[at.m_Start][1],
                at.m_Base * 8 + at.m_HeightOffset);
    // Type and direction are packed into one value: type 2 facing 3 gives 11. Shifting right by 2
    // gives the type back, as spread_to_blocks does.
    v->m_TrackTypeDir = uint16_t(track_element_get_type(at.m_Element) * 4 + at.m_Direction);
    v->m_TrackProgress = (f & VEHICLE_ENTRY_FLAG_MINI_GOLF) ? 15 : 31;
    // The cars are still stacked on one point, so collisions stay off until settle_trains or
    // spread_to_blocks has moved them. This assigns the whole field, so further flags must be
    // added after this call.
    v->m_UpdateFlags = VEHICLE_UPDATE_COLLISIONS_OFF;
    if ((f & VEHICLE_ENTRY_FLAG_INVERTED_NEXT) && track_element_is_inverted(at.m_Element))
        v->m_UpdateFlags |= VEHICLE_UPDATE_INVERTED;
    v->m_Status = 0;
    v->m_SubState = 0;
}

template <typename F>
void for_each_car(uint16_t head, F f) {
    // The next link is read after f has run, so f must not free the car. The count stops the walk
    // on a chain that loops back on itself.
    int n = 0;
    for (Vehicle* car = vehicle_get(head); car && n < RIDE_CAR_LAYOUT_MAX; car = vehicle_get(car->m_NextCar), ++n)
        f(car);
}

// Every train moves once from the station so its cars spread out behind each other. The
// number of the first train (in slot order) whose step ran into the end of the track, or
// -1 when none did.
int settle_trains(Ride& r) {
    int first_at_end = -1;
    int train = 0;
    for (uint16_t head : r.m_Trains) {
        Vehicle* h = vehicle_get(head);
        if (!h)
            continue;
        if (!(vehicle_entry_flags(h) & VEHICLE_ENTRY_FLAG_DODGEMS)) {
            // The motion call needs somewhere to report a station; the value is not used here.
            int station = -1;
            if ((vehicle_update_track_motion(h, &station) & MOTION_TRACK_END) && first_at_end < 0)
                first_at_end = train;
        }
        for_each_car(head, [](Vehicle* car) { car->m_UpdateFlags &= ~VEHICLE_UPDATE_COLLISIONS_OFF; });
        // Only occupied slots are counted, as in drop_trains_from, so the number returned here
        // means the same train there even when there are empty slots between heads.
        ++train;
    }
    return first_at_end;
}

// The train's cars go back to the sprite pool, as far as its chain holds cars of the ride.
void remove_train(int ride, uint16_t& head) {
    // The next index is read before the sprite is freed, because the record may not be read
    // afterwards. A link to something other than a vehicle of this ride ends the walk, so another
    // ride's cars are not freed through it. The head is emptied in either case.
    for (uint16_t i = head, n = 0; i != 0xFFFF && n < RIDE_CAR_LAYOUT_MAX; ++n) {
        SpriteRecord* s = sprite_get(i);
        if (s->m_Kind != SPRITE_KIND_VEHICLE || vehicle_of(s)->m_Ride != ride)
            break;
        i = vehicle_of(s)->m_NextCar;
        sprite_remove(s);
    }
    head = 0xFFFF;
}

// Starting behind the station, the trains counted from the station's length (or the
// track's) may not fit on the track behind the start: those that run into its end are
// squeezed onto its last point, on one another, and never move. They go again, from the
// first of them on (one train always stays), and the ride runs the trains that fit.
void drop_trains_from(Ride& r, int ride, int keep) {
    // A result of 0 from settle_trains means that even the first train reached the end; it is kept
    // all the same.
    keep = std::max(keep, 1);
    Vehicle* first = nullptr;
    Vehicle* last = nullptr;
    int train = 0;
    for (uint16_t& head : r.m_Trains) {
        if (head == 0xFFFF)
            continue;
        // The counter goes on past keep, so after the loop it holds the number of trains found.
        // With five trains and keep at 3, trains 0 to 2 stay and min(5, 3) gives the new count.
        if (train++ < keep) {
            if (!first)
                first = vehicle_get(head);
            for_each_car(head, [&last](Vehicle* car) { last = car; });
            continue;
        }
        remove_train(ride, head);
    }
    // The ring through all the ride's cars still leads into the removed ones, so it is closed
    // again between the last car kept and the first.
    if (first && last) {
        first->m_PrevOnRide = sprite_index_of(reinterpret_cast<SpriteRecord*>(last));
        last->m_NextOnRide = sprite_index_of(reinterpret_cast<SpriteRecord*>(first));
    }
    r.m_NumTrains = uint8_t(std::min(train, keep));
    // The proposed count is lowered too, since ride_update_max_trains takes the train count from
    // it and would otherwise bring the dropped trains back.
    r.m_ProposedNumTrains = r.m_NumTrains;
    post_window_update(WINDOW_UPDATE_RIDE, uint16_t(ride));
}

// The first block piece behind the first train's head (the start itself when the
// walk comes round to it): where every further train is sent to wait.
TileElement* first_block_behind(Vehicle* head, int& bx, int& by) {
    // Walks back along the track from the head's piece, one piece at a time. It gives null only
    // when the head has no track element. An open end, the step limit or a full circuit all give
    // the start piece, with bx and by still at the head's tile.
    TileElement* start = vehicle_track_element(head);
    bx = head->m_TrackX;
    by = head->m_TrackY;
    if (!start)
        return nullptr;
    TileElement* cur = start;
    int cx = bx;
    int cy = by;
    // The limit is at least 1024 steps and grows with the ride's piece count, so the walk ends
    // even on track that loops without passing the start.
    const int limit = std::max(1024, track_count_ride_pieces(head->m_Ride));
    for (int steps = 0; steps < limit; ++steps) {
        TrackPrevious p;
        if (!track_block_get_previous(cx, cy, cur, &p))
            break;
        TileElement* e = p.m_Element;
        const int type = track_element_get_type(e);
        int ex = p.m_LastX;
        int ey = p.m_LastY;
        // Every block of a piece but the diagonal ones is found on its own tile; those
        // keep the bit on their origin block.
        TileElement* e0 = nullptr;
        // The origin block must match in height, type and ride, since other track can share the
        // tile. When none matches, the block the walk arrived on is used.
        for (TileElement* t = map_get_first_element_at(p.m_OriginX, p.m_OriginY); t; t = map_next_element(t))
            if (tile_element_get_kind(t) == TILE_ELEMENT_KIND_TRACK && track_element_get_sequence(t) == 0 &&
                tile_element_get_base(t) * 8 == p.m_Z && track_element_get_type(t) == type &&
                track_element_get_ride(t) == track_element_get_ride(e)) {
                e0 = t;
                break;
            }
        if (e0) {
            e = e0;
            ex = p.m_OriginX;
            ey = p.m_OriginY;
        }
        if (e == start)
            break;
        if (track_piece_is_block_piece(e)) {
            bx = ex;
            by = ey;
            return e;
        }
        cur = e;
        cx = ex;
        cy = ey;
    }
    return start;
}

// Block-section rides: every train after the first drives on until a closed block holds it.
void spread_to_blocks(Ride& r) {
    // The first train moves once and stays at the station. Each later train is stepped on from the
    // station until the motion reports that a block holds it, so the trains queue up in slot order
    // behind the closed piece.
    Vehicle* first = nullptr;
    for (uint16_t head : r.m_Trains)
        if ((first = vehicle_get(head)))
            break;
    if (!first)
        return;
    int bx = 0;
    int by = 0;
    TileElement* block = first_block_behind(first, bx, by);
    bool first_done = false;
    for (uint16_t head : r.m_Trains) {
        Vehicle* h = vehicle_get(head);
        if (!h)
            continue;
        int station = -1;
        if (!first_done) {
            first_done = true;
            vehicle_update_track_motion(h, &station);
            for_each_car(head, [](Vehicle* car) { car->m_UpdateFlags &= ~VEHICLE_UPDATE_COLLISIONS_OFF; });
            continue;
        }
        if (block)
            track_element_set_block_closed(block, true);
        uint32_t result = vehicle_update_track_motion(h, &station);
        for (int n = 0; n < BLOCK_SPREAD_STEPS_MAX && !(result & MOTION_BLOCK_HELD); ++n) {
            // The block is closed again before each step and once more after the last, so whatever
            // the motion does to it, the next step or train finds it closed.
            if (block)
                track_element_set_block_closed(block, true);
            // Clearing speed and swing before each step lets the train creep on by a fixed budget
            // instead of gaining speed, and it comes to its block at rest.
            for_each_car(head, [](Vehicle* car) {
                car->m_Velocity = 0;
                car->m_Acceleration = 0;
                car->m_SwingImage = 0;
                car->m_SwingAngle = 0;
                car->m_SwingSpeed = 0;
                car->m_RemainingDistance += VEHICLE_STEP_BUDGET;
            });
            result = vehicle_update_track_motion(h, &station);
        }
        if (block)
            track_element_set_block_closed(block, true);
        for_each_car(head, [](Vehicle* car) {
            car->m_UpdateFlags &= ~VEHICLE_UPDATE_COLLISIONS_OFF;
            // A train whose car still stands on the station's front piece keeps status 0 for that
            // car; cars on other pieces count as already travelling.
            car->m_Status = (car->m_TrackTypeDir >> 2) == TRACK_TYPE_STATION_FRONT ? 0 : VEHICLE_STATUS_TRAVELLING;
        });
    }
    (void)bx;
    (void)by;
}

}  // namespace

// Fills the whole train with the default entry, then overwrites single places. The later writes
// win: in a train of one the first-car entry beats the last-car entry, and in a train of two the
// second-car entry does.
const uint8_t* ride_build_car_layout(int ride_object, int cars) {
    const RideObject* o = ride_object_record(ride_object);
    // A request for 0 cars gives a train of one, and the top limit keeps the end mark inside the
    // buffer.
    cars = std::clamp(cars, 1, RIDE_CAR_LAYOUT_MAX);
    if (!o) {
        // Without an object the layout is only the end mark, so loops over it do nothing.
        s_Layout[0] = RIDE_CAR_LAYOUT_END;
        return s_Layout;
    }
    // An entry above 3 in the object reads as entry 0.
    auto entry = [](uint8_t e) { return uint8_t(e < RIDE_OBJECT_VEHICLE_ENTRY_COUNT ? e : 0); };
    for (int i = 0; i < cars; ++i)
        s_Layout[i] = entry(o->DefaultEntry());
    if (o->LastCarEntry() != RIDE_OBJECT_CAR_ENTRY_DEFAULT)
        s_Layout[cars - 1] = entry(o->LastCarEntry());
    if (o->FirstCarEntry() != RIDE_OBJECT_CAR_ENTRY_DEFAULT)
        s_Layout[0] = entry(o->FirstCarEntry());
    if (cars > 1 && o->SecondCarEntry() != RIDE_OBJECT_CAR_ENTRY_DEFAULT)
        s_Layout[1] = entry(o->SecondCarEntry());
    if (cars > 2 && o->ThirdCarEntry() != RIDE_OBJECT_CAR_ENTRY_DEFAULT)
        s_Layout[2] = entry(o->ThirdCarEntry());
    s_Layout[cars] = RIDE_CAR_LAYOUT_END;
    return s_Layout;
}

void ride_update_max_trains(int ride) {
    Ride* r = ride_get_used(ride);
    const RideObject* o = r ? ride_object_record(r->m_Object) : nullptr;
    if (!o)
        return;
    // The old counts are kept so that the ride's window is refreshed only when one of them really
    // changes.
    const uint8_t old_cars = r->m_NumCarsPerTrain;
    const uint8_t old_trains = r->m_NumTrains;
    int cars = 0;
    int most_trains = 0;
    // A fixed train count skips the station, mass and mode rules altogether, and each train gets
    // the object's most cars.
    if (o->FixedTrainCount() != RIDE_OBJECT_FIXED_TRAINS_NONE) {
        most_trains = o->FixedTrainCount();
        cars = o->MaxCars();
        // The minimum goes in the high four bits and the maximum in the low four: 2 and 6 give
        // 0x26.
        r->m_MinMaxCarsPerTrain = uint8_t(o->MinCars() << 4 | (o->MaxCars() & 0x0F));
    } else {
        r->m_NumCarsPerTrain = std::max(r->m_NumCarsPerTrain, o->MinCars());
        int shortest = -1;
        for (int s = 0; s < RIDE_STATION_COUNT; ++s)
            if (r->m_StationStarts[s] != RIDE_TILE_NONE) {
                // Only the low four bits of the station's length are used. The shortest station
                // decides, because the same trains stop at every one. With no station placed, the
                // function returns before the limits are touched.
                const int length = r->m_StationLengths[s] & 0x0F;
                shortest = shortest < 0 ? length : std::min(shortest, length);
            }
        if (shortest < 0)
            return;
        // A shortest station of 3 tiles gives 3 * 278912 - 92970 = 743766.
        const int64_t capacity = int64_t(shortest) * TRAIN_STATION_TILE_CAPACITY - TRAIN_STATION_CAPACITY_OFFSET;
        const RideTypeVehicleDataEntry* data = ride_type_vehicle_data(r->m_Type);
        const int64_t mass_limit = int64_t(data ? data->m_MassLimit : 0) * 256;
        int n = o->MaxCars();
        // Tries the longest train first and shortens it until both spacing and mass fit. A single
        // car is accepted without a test, and the object's minimum then overrides the result even
        // if that many cars do not fit.
        for (; n >= 2; --n) {
            const TrainSums sums = train_sums(*o, r->m_Object, n);
            if (sums.m_Spacing <= capacity && sums.m_Mass <= mass_limit)
                break;
        }
        n = std::max(n, 1);
        const int most_cars = std::max<int>(n, o->MinCars());
        // The player's proposed length is raised to the minimum first and then cut to the maximum:
        // with limits of 2 and 6, a proposal of 9 gives 6.
        cars = std::min(most_cars, std::max<int>(r->m_ProposedNumCarsPerTrain, o->MinCars()));
        r->m_MinMaxCarsPerTrain = uint8_t(o->MinCars() << 4 | (most_cars & 0x0F));
        const int64_t spacing = train_sums(*o, r->m_Object, cars).m_Spacing;
        // Counts trains standing one behind another, with a margin of a quarter train (half for
        // single cars). With a capacity of 743766 and a spacing of 200000 the margin is 50000;
        // 250000, 450000 and 650000 fit, 850000 does not, so k ends at 4. A spacing of 0 leaves
        // one train.
        const int64_t first = cars != 1 ? spacing / 4 : spacing / 2;
        int k = 1;
        while (spacing > 0 && first + k * spacing < capacity && k < 32)
            ++k;
        most_trains = std::min(k, TRAINS_MAX);
        const RideTypeDefaultsEntry* defaults = ride_type_defaults(r->m_Type);
        if ((r->m_Mode == 1 || r->m_Mode == RIDE_MODE_STARTS_BEHIND) && defaults &&
            (defaults->m_FlagsA & RIDE_DEFAULTS_A_TRAINS_FROM_LENGTH)) {
            // In these modes the track's length replaces the station count. Each speed threshold
            // passed takes a quarter off: at speed 30 a length of 800 becomes 600, then 450.
            int64_t length = ride_track_length(ride) / 4;
            const uint8_t speed = o->Entry(ride_build_car_layout(r->m_Object, cars)[0]).PoweredTopSpeed();
            for (int threshold : {10, 25, 40})
                if (speed > threshold)
                    length = length * 3 / 4;
            // A spacing of 200000 gives 24 per train. Against a length of 450, 18 * 24 = 432 is
            // still below it and 19 * 24 = 456 is not, so 19 trains result. A spacing under 8192
            // gives 0 here, and the count then runs up to TRAINS_MAX.
            const int64_t per_train = spacing / 8192;
            k = 1;
            while (k < TRAINS_MAX && k * per_train < length)
                ++k;
            most_trains = k;
        }
        if (mode_single_train(r->m_Mode))
            most_trains = 1;
        if (mode_block_sections(r->m_Mode))
            most_trains = std::clamp(r->m_NumStations + r->m_NumBlockSections - 1, 1, TRAINS_MAX);
    }
    r->m_MaxTrains = uint8_t(most_trains);
    r->m_NumCarsPerTrain = uint8_t(cars);
    // The count is taken from the proposed number, which is left alone here, so a ride that is
    // given more room later gets its trains back.
    r->m_NumTrains = uint8_t(std::min<int>(r->m_ProposedNumTrains, most_trains));
    if (r->m_NumCarsPerTrain != old_cars || r->m_NumTrains != old_trains)
        post_window_update(WINDOW_UPDATE_RIDE, uint16_t(ride));
}

bool ride_create_trains(int ride, int x, int y, TileElement* station, bool apply) {
    Ride* r = ride_get_used(ride);
    if (!r)
        return false;
    // The counts must be settled first, because the pool check and the building loops below rely
    // on them.
    ride_update_max_trains(ride);
    const RideObject* o = ride_object_record(r->m_Object);
    if (!o)
        return true;
    // The room for all cars is checked before the first is made, and also when only checking, so a
    // refusal leaves nothing half built.
    if (sprite_spare_count() < int(r->m_NumTrains) * r->m_NumCarsPerTrain) {
        g_GameCommandErrorReason = TEXT_TOO_MANY_VEHICLES;
        return false;
    }
    if (!apply || !station)
        return true;
    const uint16_t extra_flags =
        (g_EditorModeFlags & EDITOR_MODE_TRACK_DESIGNER) && ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_BIT_11)
            ? VEHICLE_UPDATE_DESIGNER_RUN
            : 0;
    if (r->m_Mode == RIDE_MODE_STARTS_BEHIND)
        station = element_behind(x, y, station);
    Placement at = placement_of(*r, x, y, station);
    Vehicle* first_car = nullptr;
    Vehicle* last_car = nullptr;
    int32_t distance = 0;
    for (int train = 0; train < r->m_NumTrains; ++train) {
        const int remaining = r->m_NumTrains - train;
        // With block sections each train starts from the station itself, since spread_to_blocks
        // drives it away on its own. In other modes the distance runs on from train to train, so
        // each lines up behind the one before.
        if (mode_block_sections(r->m_Mode))
            distance = 0;
        const uint8_t* layout = ride_build_car_layout(r->m_Object, r->m_NumCarsPerTrain);
        // The lane alternates by the trains left to build: four trains get 6, 5, 6, 5, and the
        // last one built has 5. Only go-karts use it.
        const uint8_t lane = (remaining & 1) ? 5 : 6;
        Vehicle* previous_in_train = nullptr;
        for (int c = 0; layout[c] != RIDE_CAR_LAYOUT_END; ++c) {
            SpriteRecord* s = sprite_allocate(0);
            if (!s)
                break;
            const RideVehicleEntry& e = o->Entry(layout[c]);
            Vehicle* v = vehicle_of(s);
            const uint16_t index = sprite_index_of(s);
            v->m_Kind = SPRITE_KIND_VEHICLE;
            v->m_Ride = uint8_t(ride);
            v->m_RideObject = r->m_Object;
            v->m_Entry = layout[c];
            v->m_IsTrailingCar = c == 0 ? 0 : 1;
            // Only the head goes on the vehicle list and into the ride's first empty slot; the
            // other cars are reached through m_NextCar.
            if (c == 0) {
                sprite_move_to_list(s, SPRITE_LIST_VEHICLES);
                for (uint16_t& slot : r->m_Trains)
                    if (slot == 0xFFFF) {
                        slot = index;
                        break;
                    }
            }
            init_car(v, e, distance);
            if (e.Flags() & VEHICLE_ENTRY_FLAG_DODGEMS)
                place_free(v, *r, at);
            else
                place_on_track(v, e, at, c == 0, lane);
            // Added after placing, because place_free and place_on_track each assign the flags
            // outright.
            v->m_UpdateFlags |= extra_flags;
            if (previous_in_train)
                previous_in_train->m_NextCar = index;
            // This second chain joins all cars of the ride across train borders, while m_NextCar
            // stops at the end of each train.
            if (last_car) {
                last_car->m_NextOnRide = index;
                v->m_PrevOnRide = sprite_index_of(reinterpret_cast<SpriteRecord*>(last_car));
            }
            if (!first_car)
                first_car = v;
            last_car = v;
            previous_in_train = v;
            // Go-karts move the distance on by only half their spacing, as neighbours stand in
            // alternate lanes.
            distance -= int32_t((e.Flags() & VEHICLE_ENTRY_FLAG_GO_KART) ? e.CarSpacing() / 2 : e.CarSpacing());
        }
    }
    // Closes the chain into a ring. A ride with a single car points to itself both ways.
    if (first_car) {
        first_car->m_PrevOnRide = sprite_index_of(reinterpret_cast<SpriteRecord*>(last_car));
        last_car->m_NextOnRide = sprite_index_of(reinterpret_cast<SpriteRecord*>(first_car));
    }
    r->m_Lifecycle |= RIDE_LIFECYCLE_TRAINS_BUILT;
    // The top bit is kept and the rest becomes 1: 0x86 turns into 0x81.
    for (uint8_t& depart : r->m_StationDepart)
        depart = uint8_t((depart & 0x80) | 1);
    // This comes after all cars exist and are linked, since the motion works on whole trains.
    // Block modes take their own path, and free-placed cars already have their spots, so they are
    // not settled.
    if (mode_block_sections(r->m_Mode))
        spread_to_blocks(*r);
    else if (r->m_Type != RIDE_TYPE_FREE_PLACED && !ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_BIT_16)) {
        const int at_end = settle_trains(*r);
        if (r->m_Mode == RIDE_MODE_STARTS_BEHIND && at_end >= 0)
            drop_trains_from(*r, ride, at_end);
    }
    ride_apply_vehicle_colours(ride);
    return true;
}

// Relies on the train slots and m_NextCar links, so it runs last when trains are built. Empty
// slots do not use up a train number, so the colour sets follow the trains in order without gaps.
void ride_apply_vehicle_colours(int ride) {
    Ride* r = ride_get_used(ride);
    if (!r)
        return;
    int train = 0;
    for (uint16_t head : r->m_Trains) {
        if (head == 0xFFFF)
            continue;
        int car = 0;
        for (uint16_t i = head; i != 0xFFFF && car < RIDE_CAR_LAYOUT_MAX; ++car) {
            SpriteRecord* s = sprite_get(i);
            if (s->m_Kind != SPRITE_KIND_VEHICLE)
                break;
            Vehicle* v = vehicle_of(s);
            const int scheme = r->m_VehicleColourScheme & 3;
            // Scheme 0 paints all cars from set 0, scheme 1 picks the set by train, and 2 and 3
            // pick it by the car's place in its train. Trains or cars beyond the last set share
            // that set.
            const int set = std::min(scheme == 0 ? 0 : scheme == 1 ? train : car, RIDE_COLOUR_SET_COUNT - 1);
            v->m_MainColour = r->m_VehicleColours[set][0];
            v->m_AdditionalColour = r->m_VehicleColours[set][1];
            v->m_ThirdColour = r->m_VehicleThirdColours[set];
            i = v->m_NextCar;
        }
        ++train;
    }
}

void ride_remove_trains(int ride) {
    Ride* r = ride_get_used(ride);
    if (!r)
        return;
    // Only the measurement record goes: the test results and ratings stay with the ride.
    ride_drop_measurement(ride);
    r->m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_BREAKDOWN_PENDING | RIDE_LIFECYCLE_BROKEN_DOWN);
    r->m_WindowRefresh |= 0x0C;
    ride_remove_cable_lift(ride);
    // The train slots are read only while the ride is marked as having trains, so a second call
    // frees nothing again.
    if (r->m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT) {
        // The mask 0x805 clears bits 0, 2 and 11 of the lifecycle.
        r->m_Lifecycle &= ~uint32_t(0x805);
        for (uint16_t& head : r->m_Trains)
            remove_train(ride, head);
    }
    // Done whether or not trains were built, so no station goes on naming a train that is gone.
    for (uint8_t& t : r->m_TrainAtStation)
        t = RIDE_TRAIN_NONE;
}
