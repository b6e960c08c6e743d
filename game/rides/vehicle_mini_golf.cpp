// Mini golf motion: players and balls through their scripted runs.
#include "game/rides/vehicle_mini_golf.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/game_random.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_motion.h"

namespace {

// Moves the cars of a mini golf train, players and balls, one tick along point lists that mix
// positions with script instructions. The entry point turns the head's velocity into distance,
// lets each car spend it and derives the next acceleration from the gravity of the points passed.
// Going forwards, a car must clear its wait, animation, hand-over and hold gates before taking a
// point; instructions met on the way set the state those gates test on the next round. Going
// backwards, instructions are skipped. GolfStep carries the shared findings, and a player and its
// ball find each other through the ride ring.
constexpr int32_t BUDGET = VEHICLE_STEP_BUDGET;
// Bounds the point loops, so a path that leads through nothing but instructions cannot hang the
// tick.
constexpr int STEPS_MAX = 4096;
// Sizes the local car array; cars beyond it are neither moved nor counted in the mass.
constexpr int TRAIN_CARS_MAX = 256;
constexpr uint8_t BALL_KIND_FIRST = 9;
constexpr int STATION_STOP_FORWARDS = 8;
constexpr int STATION_STOP_BACKWARDS = 11;
constexpr uint16_t PATH_FIRST_BELOW = 2305;
constexpr uint16_t PATH_SECOND_BELOW = 40961;
constexpr uint8_t BALL_FRAMES = 6;
// Shares the result word with the MOTION_ flags, so its bit must stay distinct from theirs.
constexpr uint32_t RESULT_LEFT_LIFT = 0x100;

// Codes found in m_Y of a point whose m_X is GOLF_INSTRUCTION_POINT; the low byte of m_Z is the
// argument.
enum Instruction : int {
    INSTRUCTION_WAIT = 1,
    INSTRUCTION_HAND_OVER_1 = 2,
    INSTRUCTION_HAND_OVER_2 = 3,
    INSTRUCTION_ANIMATION = 4,
    INSTRUCTION_PLAY = 5,
    INSTRUCTION_RELEASE = 6,
};

// Lives for one call. Gravity and point count restart for each car, while the result and station
// gather over the whole train.
struct GolfStep {
    const Ride* m_Ride = nullptr;
    int m_Set = TRACK_SET_STANDARD;
    int m_HeightOffset = 0;
    bool m_InvertedType = false;
    uint32_t m_Result = 0;
    int m_Station = -1;
    Vehicle* m_Head = nullptr;
    // The car in front in the direction of travel: the head going forwards, the last car going
    // backwards.
    Vehicle* m_Leading = nullptr;
    int64_t m_Gravity = 0;
    int m_Points = 0;
};

// Relies on a vehicle occupying the same storage as its sprite record, with the sprite fields laid
// over it.
SpriteRecord* sprite_of(Vehicle* v) { return reinterpret_cast<SpriteRecord*>(v); }

int car_type(const Vehicle* v) { return v->m_TrackTypeDir >> 2; }

bool is_ball(const Vehicle* v) { return v->m_IsTrailingCar != 0; }

int32_t clamp32(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The partner through the ride ring: a player's is the next car, a ball's the one before;
// null unless it is another car of the same ride.
Vehicle* partner(const Vehicle* car) {
    Vehicle* p = vehicle_get(is_ball(car) ? car->m_PrevOnRide : car->m_NextOnRide);
    return p && p != car && p->m_Ride == car->m_Ride ? p : nullptr;
}

VehicleMotionRun run_of(const Vehicle* car) { return vehicle_motion_data_get(car->m_MotionKind, car->m_TrackTypeDir); }

// The guest number of the car's first rider; 0 without one.
uint32_t first_rider_number(const Vehicle* car) {
    const uint16_t index = car->m_Riders[0];
    // An index outside the sprite table counts as an empty seat and must be rejected before the
    // lookup.
    if (index >= SPRITE_SLOT_COUNT)
        return 0;
    const SpriteRecord* s = sprite_get(index);
    return s->m_Kind == SPRITE_KIND_PERSON ? peep_of(s)->m_GuestId : 0;
}

// ---- Pieces ----

bool profile_meets(const GolfStep& g, const Vehicle* car, const TileElement* e, uint8_t slope, uint8_t bank,
                   bool entry) {
    const TrackPieceProfile* p = track_piece_profile(g.m_Set, track_element_get_type(e));
    if (!p)
        return false;
    uint8_t b = entry ? p->m_EntryBank : p->m_ExitBank;
    // When the piece and the car disagree on inversion, flat and upside-down banks trade places
    // before the comparison; other banks are compared as they are.
    if (g.m_InvertedType && track_element_is_inverted(e) != ((car->m_UpdateFlags & VEHICLE_UPDATE_INVERTED) != 0)) {
        if (b == TRACK_BANK_NONE)
            b = TRACK_BANK_UPSIDE_DOWN;
        else if (b == TRACK_BANK_UPSIDE_DOWN)
            b = TRACK_BANK_NONE;
    }
    return (entry ? p->m_EntrySlope : p->m_ExitSlope) == slope && b == bank;
}

// Snaps the car to the tile corner and packs type and direction into one word: type 2, direction 3
// becomes 11. The base is in units of 8. Progress is left to the caller, since it depends on the
// direction of entry.
void enter(const GolfStep& g, Vehicle* car, TileElement* e, int x, int y, int block0_base) {
    const int type = track_element_get_type(e);
    car->m_TrackX = uint16_t(x & ~31);
    car->m_TrackY = uint16_t(y & ~31);
    car->m_TrackZ = uint16_t(vehicle_piece_origin_z(g.m_Set, type, block0_base));
    car->m_TrackTypeDir = uint16_t(type * 4 + track_element_get_direction(e));
    if (g.m_InvertedType) {
        if (track_element_is_inverted(e))
            car->m_UpdateFlags |= VEHICLE_UPDATE_INVERTED;
        else
            car->m_UpdateFlags &= ~VEHICLE_UPDATE_INVERTED;
    }
}

// On to the next piece at its first point; a ball takes its player's path.
bool next_piece(const GolfStep& g, Vehicle* car) {
    const TrackPieceProfile* here = track_piece_profile(g.m_Set, car_type(car));
    TileElement* current = vehicle_track_element(car);
    TrackNext n;
    if (!here || !current || !track_block_get_next(car->m_TrackX, car->m_TrackY, current, &n) ||
        !profile_meets(g, car, n.m_Element, here->m_ExitSlope, here->m_ExitBank, true))
        return false;
    // The kind is kept because a ball switches before the new piece is checked, and must get its
    // old one back if that kind has no run there.
    const uint8_t kind = car->m_MotionKind;
    // A ball's path is one below its player's: player 12 gives ball 11. The floor keeps it a ball
    // kind even if the player's value is lower.
    if (is_ball(car))
        if (const Vehicle* player = partner(car))
            car->m_MotionKind = uint8_t(std::max<int>(player->m_MotionKind - 1, BALL_KIND_FIRST));
    const int type = track_element_get_type(n.m_Element);
    if (vehicle_motion_data_get(car->m_MotionKind, type * 4 + track_element_get_direction(n.m_Element)).m_Count == 0) {
        car->m_MotionKind = kind;
        return false;
    }
    enter(g, car, n.m_Element, n.m_X, n.m_Y, n.m_Z / 8);
    if (track_element_has_lift(n.m_Element))
        car->m_UpdateFlags |= VEHICLE_UPDATE_ON_LIFT;
    else
        car->m_UpdateFlags &= ~VEHICLE_UPDATE_ON_LIFT;
    car->m_TrackProgress = 0;
    return true;
}

// Back onto the previous piece at its last point.
bool previous_piece(GolfStep& g, Vehicle* car) {
    const TrackPieceProfile* here = track_piece_profile(g.m_Set, car_type(car));
    TileElement* current = vehicle_track_element(car);
    TrackPrevious p;
    if (!here || !current || !track_block_get_previous(car->m_TrackX, car->m_TrackY, current, &p) ||
        !profile_meets(g, car, p.m_Element, here->m_EntrySlope, here->m_EntryBank, false))
        return false;
    const int type = track_element_get_type(p.m_Element);
    // The car's origin is that of block 0, so the piece's first element is searched for by type,
    // height and ride, as several track elements may share the tile.
    TileElement* e0 = nullptr;
    for (TileElement* e = map_get_first_element_at(p.m_OriginX, p.m_OriginY); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_type(e) == type &&
            track_element_get_sequence(e) == 0 && tile_element_get_base(e) == p.m_Z / 8 &&
            track_element_get_ride(e) == car->m_Ride) {
            e0 = e;
            break;
        }
    if (!e0)
        return false;
    const VehicleMotionRun run = vehicle_motion_data_get(car->m_MotionKind, type * 4 + track_element_get_direction(e0));
    // Tested before entering, so a failure leaves the car untouched on its present piece.
    if (run.m_Count == 0)
        return false;
    const bool was_on_lift = (car->m_UpdateFlags & VEHICLE_UPDATE_ON_LIFT) != 0;
    enter(g, car, e0, p.m_OriginX, p.m_OriginY, p.m_Z / 8);
    if (track_element_has_lift(e0)) {
        car->m_UpdateFlags |= VEHICLE_UPDATE_ON_LIFT;
    } else {
        car->m_UpdateFlags &= ~VEHICLE_UPDATE_ON_LIFT;
        // The last car of the train reports rolling back off the lift, so the flag appears when
        // the rear crosses, not for each car.
        if (was_on_lift && car->m_NextCar == 0xFFFF)
            g.m_Result |= RESULT_LEFT_LIFT;
    }
    // One past the last point on purpose: car_backwards subtracts one before it reads.
    car->m_TrackProgress = run.m_Count;
    return true;
}

// ---- Points ----

void take_point(GolfStep& g, Vehicle* car, const VehicleMotionPoint& pt) {
    SpriteRecord* s = sprite_of(car);
    const int x = car->m_TrackX + pt.m_X;
    const int y = car->m_TrackY + pt.m_Y;
    const int z = car->m_TrackZ + pt.m_Z + g.m_HeightOffset;
    s->m_Orientation = pt.m_Direction;
    car->m_Pitch = pt.m_Pitch;
    car->m_Bank = pt.m_Bank;
    g.m_Gravity += vehicle_pitch_gravity(car->m_Pitch);
    ++g.m_Points;
    if (x != s->m_X || y != s->m_Y || z != s->m_Z) {
        sprite_move(s, x, y, z);
        invalidate_entity(s);
    }
}

// An instruction does not move the car. forward_point carries on to the next position in the same
// call, so a wait or gate set here takes effect after that position is reached.
void execute(const GolfStep& g, Vehicle* car, const VehicleMotionPoint& pt) {
    const int argument = pt.m_Z & 0xFF;
    switch (pt.m_Y) {
    case INSTRUCTION_WAIT: car->m_GolfWait = uint8_t(argument); break;
    case INSTRUCTION_HAND_OVER_1: car->m_GolfFlags |= GOLF_HAND_OVER_1; break;
    case INSTRUCTION_HAND_OVER_2: car->m_GolfFlags |= GOLF_HAND_OVER_2; break;
    case INSTRUCTION_ANIMATION: {
        int animation = argument;
        // Variants 7 and 8 replace 2 and 6 for guest numbers that are not multiples of 8: guest 16
        // keeps 2, guest 17 gets 7. A car without a rider counts as 0 and keeps the original, as
        // does a designer run.
        if (!(car->m_UpdateFlags & VEHICLE_UPDATE_DESIGNER_RUN) && (first_rider_number(car) & 7) != 0) {
            if (animation == 2)
                animation = 7;
            else if (animation == 6)
                animation = 8;
        }
        car->m_GolfAnimation = uint8_t(animation);
        car->m_AnimationFrame = 0;
        break;
    }
    // Starts the animation chosen by INSTRUCTION_ANIMATION, which by itself just selects it and
    // resets the frame.
    case INSTRUCTION_PLAY: car->m_GolfFlags |= GOLF_ANIMATING; break;
    case INSTRUCTION_RELEASE: car->m_GolfFlags = uint8_t((car->m_GolfFlags & ~0x30) | GOLF_RELEASED); break;
    default:
        // Any other code asks a ball to claim the piece, while a player draws a random path. The
        // following points then come from the new path's run, at the same progress.
        if (is_ball(car))
            car->m_GolfFlags |= GOLF_WAIT_FOR_HOLD;
        else
            car->m_MotionKind = mini_golf_path_kind(uint16_t(game_random() & 0xFFFF));
        break;
    }
    (void)g;
}

// Another ball of the ride ring holds a point on the car's piece.
bool piece_held(const Vehicle* car) {
    const Vehicle* other = vehicle_get(car->m_NextOnRide);
    // Walks the ring until it is back at the car; the counter stops a ring that does not lead
    // back. The car's own hold is not considered.
    for (int n = 0; other && other != car && n < SPRITE_SLOT_COUNT; ++n, other = vehicle_get(other->m_NextOnRide))
        if (is_ball(other) && (other->m_GolfFlags & GOLF_HOLDING) && other->m_TrackX == car->m_TrackX &&
            other->m_TrackY == car->m_TrackY && other->m_TrackZ == car->m_TrackZ)
            return true;
    return false;
}

// A hand-over bit: the car may go on once the partner has the bit too and stands ready.
enum class Gate { OPEN, WAIT, BROKEN };

// Whichever partner is tested last, with both bits set, clears them on both cars. The other then
// finds its bit gone and passes too, so one meeting releases the pair.
Gate hand_over(Vehicle* car, uint8_t bit) {
    if (!(car->m_GolfFlags & bit))
        return Gate::OPEN;
    Vehicle* p = partner(car);
    if (!p)
        return Gate::BROKEN;
    // Having the bit is not enough: a partner still animating or counting down a wait keeps this
    // car back.
    if (!(p->m_GolfFlags & bit) || (p->m_GolfFlags & GOLF_ANIMATING) || p->m_GolfWait != 0)
        return Gate::WAIT;
    car->m_GolfFlags &= uint8_t(~bit);
    p->m_GolfFlags &= uint8_t(~bit);
    return Gate::OPEN;
}

// One point forwards: false when the track ends (the car then steps back).
bool forward_point(GolfStep& g, Vehicle* car) {
    VehicleMotionPoint pt;
    for (int n = 0; n < STEPS_MAX; ++n) {
        int next = car->m_TrackProgress + 1;
        // The run is looked up afresh each round, because both a new piece and a path-changing
        // instruction replace it.
        if (next >= run_of(car).m_Count) {
            if (!next_piece(g, car))
                return false;
            next = 0;
        }
        car->m_TrackProgress = uint16_t(next);
        // Limited to the first round, so a ball turns one frame per point however many
        // instructions lie between.
        if (n == 0 && is_ball(car))
            car->m_AnimationFrame = uint8_t(car->m_AnimationFrame + 1 >= BALL_FRAMES ? 0 : car->m_AnimationFrame + 1);
        if (!vehicle_motion_point(run_of(car), next, pt))
            return false;
        if (pt.m_X != GOLF_INSTRUCTION_POINT) {
            take_point(g, car, pt);
            return true;
        }
        execute(g, car, pt);
    }
    return false;
}

void spend(Vehicle* car) { car->m_RemainingDistance = std::max(car->m_RemainingDistance - BUDGET, 0); }

void car_forwards(GolfStep& g, Vehicle* car) {
    for (int n = 0; car->m_RemainingDistance >= BUDGET && n < STEPS_MAX; ++n) {
        // Waits are paid for in distance, not ticks, so a faster train sits through them in fewer
        // ticks.
        if (car->m_GolfWait != 0) {
            --car->m_GolfWait;
            spend(car);
            continue;
        }
        if (car->m_GolfFlags & GOLF_ANIMATING) {
            const VehicleMotionAnimation a = car->m_GolfAnimation < GOLF_ANIMATION_COUNT
                                                 ? vehicle_motion_data_length(car->m_GolfAnimation)
                                                 : VehicleMotionAnimation{};
            ++car->m_AnimationFrame;
            // With a length of 5, frames 1 to 4 each cost a budget; on 5 the flag drops and the
            // car goes on to the gates in the same round.
            if (car->m_AnimationFrame < a.m_Length) {
                spend(car);
                continue;
            }
            car->m_GolfFlags &= uint8_t(~GOLF_ANIMATING);
        }
        Gate gate = hand_over(car, GOLF_HAND_OVER_1);
        if (gate == Gate::OPEN)
            gate = hand_over(car, GOLF_HAND_OVER_2);
        // Without a partner the car stays where it is, with its bits set and its distance unspent,
        // and the test repeats on the next call.
        if (gate == Gate::BROKEN)
            return;
        if (gate == Gate::WAIT) {
            spend(car);
            continue;
        }
        if (car->m_GolfFlags & GOLF_WAIT_FOR_HOLD) {
            if (piece_held(car)) {
                spend(car);
                continue;
            }
            // The request turns into a hold, which makes piece_held true for other balls that
            // reach this piece.
            car->m_GolfFlags = uint8_t((car->m_GolfFlags & ~GOLF_WAIT_FOR_HOLD) | GOLF_HOLDING);
        }
        if (!forward_point(g, car)) {
            g.m_Result |= MOTION_TRACK_END;
            // The next call adds its distance to this -1, and the car goes backwards if the sum is
            // still negative.
            car->m_RemainingDistance = -1;
            return;
        }
        spend(car);
    }
}

// Runs after the leading car has moved back. A full budget ends its backward loop, and a hit
// within the same train is flagged but changes no speed.
void collide_backwards(GolfStep& g, Vehicle* car) {
    const SpriteRecord* s = sprite_of(car);
    uint16_t hit = 0xFFFF;
    if (!vehicle_check_collision(car, s->m_X, s->m_Y, s->m_Z, car->m_NextOnRide, &hit))
        return;
    Vehicle* other = vehicle_get(hit);
    Vehicle* other_head = other ? vehicle_train_head(other) : nullptr;
    car->m_RemainingDistance = BUDGET;
    g.m_Result |= MOTION_HIT_BEHIND;
    if (!other_head || other_head == g.m_Head)
        return;
    // Both speeds are copied first, as each head then gets half of the other's: -40000 against 0
    // leaves 0 and -20000.
    const int32_t mine = g.m_Head->m_Velocity;
    const int32_t theirs = other_head->m_Velocity;
    if (std::abs(int64_t(mine) - theirs) > VEHICLE_CRASH_SPEED)
        g.m_Result |= MOTION_CRASH_COLLISION;
    g.m_Head->m_Velocity = theirs / 2;
    other_head->m_Velocity = mine / 2;
}

void car_backwards(GolfStep& g, Vehicle* car) {
    for (int n = 0; car->m_RemainingDistance < 0 && n < STEPS_MAX; ++n) {
        if (car->m_TrackProgress == 0 && !previous_piece(g, car)) {
            g.m_Result |= MOTION_TRACK_END;
            car->m_RemainingDistance = BUDGET;
            return;
        }
        VehicleMotionPoint pt{};
        bool found = false;
        while (car->m_TrackProgress > 0 && !found) {
            car->m_TrackProgress = uint16_t(car->m_TrackProgress - 1);
            found = vehicle_motion_point(run_of(car), car->m_TrackProgress, pt) && pt.m_X != GOLF_INSTRUCTION_POINT;
        }
        // Nothing but instructions was left on this piece, so progress is now 0 and the next round
        // steps onto the previous piece.
        if (!found)
            continue;
        take_point(g, car, pt);
        // Ends the loop, so a car moves back at most one position per call, whatever its speed.
        car->m_RemainingDistance = 0;
        if (car == g.m_Leading)
            collide_backwards(g, car);
    }
}

void report(GolfStep& g, Vehicle* car, bool backwards) {
    const int type = car_type(car);
    if (track_block_sides(g.m_Set, type, 0) & TRACK_SIDES_STATION) {
        g.m_Result |= MOTION_ON_STATION;
        // The first car found on a station sets the number; an index out of range is kept as -1.
        if (g.m_Station < 0)
            if (const TileElement* e = vehicle_track_element(car)) {
                const int s = track_element_get_station(e);
                g.m_Station = s < RIDE_STATION_COUNT ? s : -1;
            }
    }
    // The head alone decides the stop, with a different threshold for each direction of travel.
    if (car == g.m_Head && type == TRACK_TYPE_STATION_FRONT &&
        (backwards ? car->m_TrackProgress <= STATION_STOP_BACKWARDS : car->m_TrackProgress > STATION_STOP_FORWARDS)) {
        g.m_Result |= MOTION_ON_STATION | MOTION_AT_STATION_STOP;
        if (g.m_Ride) {
            // Packs tile x in the low byte and y in the high one: x = 96, y = 64 gives 3 + 2 * 256
            // = 515. A match replaces the station found above, and without one that number stands.
            const uint16_t tile = uint16_t((car->m_TrackX >> 5) | (car->m_TrackY >> 5) << 8);
            for (int s = 0; s < RIDE_STATION_COUNT; ++s)
                if (g.m_Ride->m_StationStarts[s] == tile && g.m_Ride->m_StationHeights[s] == car->m_TrackZ / 8)
                    g.m_Station = s;
        }
    }
    if (car->m_UpdateFlags & VEHICLE_UPDATE_ON_LIFT)
        g.m_Result |= MOTION_ON_LIFT;
}

int32_t golf_acceleration(Vehicle* head, int64_t sum, int64_t mass) {
    const uint32_t flags = vehicle_entry_flags(head);
    const int64_t v = head->m_Velocity;
    // Squaring loses the sign, so it is put back to make drag oppose the motion.
    int64_t drag = (v >> 8) * (v >> 8);
    if (v < 0)
        drag = -drag;
    // With no slope, v = 65536 and mass 100, this is 0 - 16 - 40 = -56. The mass is raised to at
    // least 1 for the division.
    int64_t m = ((sum * 21) >> 9) - (v >> 12) - (drag >> 4) / std::max<int64_t>(mass, 1);
    const bool powered = (flags & VEHICLE_ENTRY_FLAG_POWERED) &&
                         !((flags & VEHICLE_ENTRY_FLAG_POWER_LIMIT) && int64_t(head->m_TopSpeed) * 16384 < v);
    if (!powered)
        return clamp32(m);
    const int64_t s = head->m_TopSpeed;
    int64_t target = s * 16384;
    if (head->m_UpdateFlags & VEHICLE_UPDATE_BACKWARDS)
        target = -target;
    const int64_t divisor = s * mass / 4;
    // Power pulls towards the target speed and brakes above it. At rest with top speed 10, power
    // 20 and mass 100, the result is 163840 * 40 / 250 = 26214.
    int64_t p = divisor != 0 ? (target - v) * head->m_Power * 2 / divisor : 0;
    if (flags & VEHICLE_ENTRY_FLAG_FAST_ACCELERATION)
        p *= 4;
    bool zero_slow = true;
    if (flags & VEHICLE_ENTRY_FLAG_WATER) {
        if (p < 0)
            p /= 16;
        if (flags & VEHICLE_ENTRY_FLAG_SPINNING)
            head->m_SpinSpeed = int16_t(std::clamp<int>(head->m_SpinSpeed, -512, 512));
        // On a slope in water the drive does not brake, and slope and drag still count at low
        // speed. Otherwise they are dropped at or below 65536, leaving just the drive.
        if (head->m_Pitch != 0) {
            p = std::max<int64_t>(p, 0);
            if ((flags & VEHICLE_ENTRY_FLAG_SPINNING) && head->m_Pitch == 2)
                head->m_SpinSpeed = 0;
            zero_slow = false;
        }
    }
    if (zero_slow && std::llabs(v) <= 65536)
        m = 0;
    return clamp32(m + p);
}

}  // namespace

// The limits are exclusive: 2304 gives 10, 2305 to 40960 give 12, the rest 14. For an even 16-bit
// word that is about 3.5, 59 and 37.5 percent.
uint8_t mini_golf_path_kind(uint16_t word) {
    if (word < PATH_FIRST_BELOW)
        return 10;
    return word < PATH_SECOND_BELOW ? 12 : 14;
}

uint32_t vehicle_update_mini_golf_motion(Vehicle* head, int* station) {
    GolfStep g;
    g.m_Head = head;
    g.m_Ride = ride_get_used(head->m_Ride);
    g.m_Set = track_ride_table_set(head->m_Ride);
    if (g.m_Ride) {
        const RideTypeVehicleDataEntry* data = ride_type_vehicle_data(g.m_Ride->m_Type);
        g.m_HeightOffset = data ? data->m_HeightOffset : 0;
        const RideTypeDefaultsEntry* d = ride_type_defaults(g.m_Ride->m_Type);
        g.m_InvertedType = d && (d->m_FlagsB & RIDE_DEFAULTS_B_INVERTED_TRACK);
    }
    // Uses the acceleration left by the previous call; the new one is stored after the cars have
    // moved.
    head->m_Velocity = clamp32(int64_t(head->m_Velocity) + head->m_Acceleration);
    // A velocity of 65536 gives 64 * 42 = 2688 units of distance for each car.
    const int32_t d = (head->m_Velocity >> 10) * 42;
    const bool backwards = head->m_Velocity < 0;
    Vehicle* cars[TRAIN_CARS_MAX];
    int count = 0;
    for (Vehicle* car = head; car && count < TRAIN_CARS_MAX; car = vehicle_get(car->m_NextCar))
        cars[count++] = car;
    // The leading car must be handled first, so a train rolling backwards is walked from its rear.
    if (backwards)
        std::reverse(cars, cars + count);
    g.m_Leading = count > 0 ? cars[0] : head;
    int64_t sum = 0;
    int64_t mass = 0;
    for (int i = 0; i < count; ++i) {
        Vehicle* car = cars[i];
        // Starts from the present pitch with a count of 1, so a car that takes no point still
        // feels its slope and the average below cannot divide by zero.
        g.m_Gravity = vehicle_pitch_gravity(car->m_Pitch);
        g.m_Points = 1;
        car->m_RemainingDistance = clamp32(int64_t(car->m_RemainingDistance) + d);
        if (car->m_RemainingDistance < 0)
            car_backwards(g, car);
        else
            car_forwards(g, car);
        car->m_Acceleration = clamp32(g.m_Gravity / g.m_Points);
        report(g, car, backwards);
        sum += car->m_Acceleration;
        mass += car->m_Mass;
    }
    // Replaces the head's own average, so it must come after the loop has added that to the sum.
    head->m_Acceleration = golf_acceleration(head, sum, mass);
    if (station)
        *station = g.m_Station;
    return g.m_Result;
}
