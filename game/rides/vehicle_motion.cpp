// Vehicle track motion.
#include "game/rides/vehicle_motion.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_random.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/map_animation.h"
#include "game/map/tile_element.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_check.h"
#include "game/rides/track_nav.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_animation.h"
#include "game/rides/vehicle_gforce.h"
#include "game/rides/vehicle_mini_golf.h"

namespace {

// Indexed by pitch and summed into a car's gravity: a negative entry slows a train moving on, a
// positive one speeds it up. Pitch 1 gives -124548 and pitch 5 the opposite, 124548. derail_check
// also reads the sign to choose its limit.
constexpr int32_t GRAVITY[60] = {
    0,       -124548, -243318, -416016, -546342, 124548, 243318, 416016, 546342, -617604, -642000, -620172,
    -555972, -453894, -321000, -166278, 0,       617604, 642000, 620172, 555972, 453894,  321000,  166278,
    -321000, -555972, -642000, -555972, -321000, 321000, 555972, 642000, 555972, 321000,  -321000, -555972,
    -642000, -555972, -321000, 321000,  555972,  642000, 555972, 321000, -33384, -55854,  33384,   55854,
    -66768,  66768,   -90522,  -179760, -484068, 90522,  179760, 484068, 243318, 416016,  546342,  -110424,
};

// Indexed by which coordinates changed: 1 for x, 2 for y, 4 for z, added together. A point that
// moves in x and y has index 3 and costs 12327, about 1.41 times the 8716 of one axis, so equal
// budgets cover about equal lengths. Index 0 costs nothing, so a budget alone can't end a walk.
// The second row is 2.5 times the first.
constexpr int32_t POINT_COSTS[2][8] = {
    {0, 8716, 8716, 12327, 6554, 10905, 10905, 13961},
    {0, 21790, 21790, 30817, 16385, 27262, 27262, 34902},
};

// A car visits at most this many points in one step, whatever its budget: stepping
// always ends.
constexpr int POINTS_PER_CAR_MAX = 65536;
// Size of the car arrays and bound of each walk along a train's links, so links that form a loop
// still end.
constexpr int TRAIN_CARS_MAX = 256;

constexpr uint8_t SOUND_SPLASH = 20;
constexpr uint8_t SOUND_BLOCK_OPEN = 48;
constexpr uint8_t SOUND_BLOCK_CLOSE = 49;
constexpr uint8_t SOUND_BRAKE = 51;

// Track types the step treats specially.
enum : int {
    TYPE_SPLASH_15 = 15,
    TYPE_LAUNCH_50 = 50,
    TYPE_LAUNCH_51 = 51,
    TYPE_TOWER_BASE = 66,
    TYPE_WATER_FIRST = 68,
    TYPE_WATER_LAST = 86,
    TYPE_SPLASH_117 = 117,
    TYPE_DROP_BRAKE = 132,
    TYPE_REVERSER = 172,
    TYPE_LAUNCH_182 = 182,
    TYPE_ROTATION_197 = 197,
    TYPE_ROTATION_198 = 198,
    TYPE_REVERSER_211 = 211,
    TYPE_REVERSER_212 = 212,
};
constexpr int RIDE_TYPE_LAUNCHED_FLAT = 42;

VehicleMotionRunLookup s_RunLookup = nullptr;

// Reads the car's own memory as its sprite record. This holds only while both layouts agree from
// the first byte.
SpriteRecord* sprite_of(Vehicle* v) { return reinterpret_cast<SpriteRecord*>(v); }
const SpriteRecord* sprite_of(const Vehicle* v) { return reinterpret_cast<const SpriteRecord*>(v); }

// Sums are made in 64 bits and pinned to the 32 bit range here, so an extreme speed saturates and
// does not change sign.
int32_t clamp32(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// In these modes closed block pieces hold trains, and station fronts and block brakes act as block
// pieces even without a lift.
bool block_mode(int mode) { return mode == 34 || mode == 36; }

// The working values of one step (reset_step sets each field: a new one goes there too).
struct Step {
    Vehicle* m_Head = nullptr;
    // The front car in the direction of travel: the head when moving on, the last car when moving
    // back. It alone is tested for collisions.
    Vehicle* m_Leading = nullptr;
    Ride* m_Ride = nullptr;
    const RideObject* m_Object = nullptr;  // the record of the head's object slot
    uint32_t m_ObjectFlags = 0;            // its flags
    int m_ObjectSlot = -1;
    int m_Set = TRACK_SET_STANDARD;
    // Added to the z of each motion point, on top of the piece's origin height.
    int m_HeightOffset = 0;
    bool m_InvertedType = false;
    // Copy of the head's speed taken before the cars walk. A hit changes the head's own speed, but
    // the rest of the step still goes by this value.
    int32_t m_Velocity = 0;
    // Distance handed to each car as its walk starts. set_budget lowers or raises it when a car is
    // stopped short, so the cars after it stop short as well.
    int32_t m_Distance = 0;
    uint32_t m_Result = 0;
    // The station reported is looked up only when asked for: most callers never ask.
    int m_StationCars = 0;  // cars in s_StationCars
    bool m_StationKnown = false;
    int m_Station = -1;
    bool m_BrakeSound = false;
    // Set at a closed block. The cars still walk, and at the end m_HoldValue replaces all the
    // result bits they gathered.
    bool m_Held = false;
    uint32_t m_HoldValue = MOTION_BLOCK_HELD;
    // Slope and bank of the side by which the car leaves its piece, kept while it looks for the
    // neighbouring piece.
    uint8_t m_RememberedSlope = 0;
    uint8_t m_RememberedBank = 0;
    // The step's last run lookup (cars of a train mostly share a piece).
    int m_RunKey = -1;
    VehicleMotionRun m_Run;
};
// One shared record, so steps can't be nested or run in parallel. It keeps its values after the
// step ends, which lets vehicle_motion_station be asked later, up to the next train's step.
Step s_Step;

// The step's values back to their defaults, field by field: every moving train starts
// with it, and a block fill of the record costs more to start than these stores.
void reset_step() {
    Step& s = s_Step;
    s.m_Head = nullptr;
    s.m_Leading = nullptr;
    s.m_Ride = nullptr;
    s.m_Object = nullptr;
    s.m_ObjectFlags = 0;
    s.m_ObjectSlot = -1;
    s.m_Set = TRACK_SET_STANDARD;
    s.m_HeightOffset = 0;
    s.m_InvertedType = false;
    s.m_Velocity = 0;
    s.m_Distance = 0;
    s.m_Result = 0;
    s.m_StationCars = 0;
    s.m_StationKnown = false;
    s.m_Station = -1;
    s.m_BrakeSound = false;
    s.m_Held = false;
    s.m_HoldValue = MOTION_BLOCK_HELD;
    s.m_RememberedSlope = 0;
    s.m_RememberedBank = 0;
    s.m_RunKey = -1;
    s.m_Run = {};
}
// The cars of the step that ended on a station piece, in step order.
Vehicle* s_StationCars[TRAIN_CARS_MAX];

// Whether a piece type's first tile is a station's, filled as met: 0 not yet looked up,
// 1 no, 2 yes (the piece tables never change).
uint8_t s_StationSide[TRACK_SET_COUNT][TRACK_TYPE_COUNT];

bool station_side(int set, int type) {
    // A piece outside the cache's bounds is looked up directly, as it has no slot to remember the
    // answer in.
    if (set < 0 || set >= TRACK_SET_COUNT || type < 0 || type >= TRACK_TYPE_COUNT)
        return (track_block_sides(set, type, 0) & TRACK_SIDES_STATION) != 0;
    uint8_t& known = s_StationSide[set][type];
    if (known == 0)
        known = (track_block_sides(set, type, 0) & TRACK_SIDES_STATION) != 0 ? 2 : 1;
    return known == 2;
}

// Answers from the last lookup when kind and piece are the same. A kind beyond the last gives an
// empty run, which callers recognise by its m_Count of 0.
VehicleMotionRun run_of(int kind, int type_and_direction) {
    if (kind > VEHICLE_MOTION_KIND_LAST)
        return {};
    // The piece value fits in 16 bits, so two pairs can't share a key: kind 1 with value 5 gives
    // 65541.
    const int key = kind * 65536 + type_and_direction;
    if (key == s_Step.m_RunKey)
        return s_Step.m_Run;
    s_Step.m_Run =
        s_RunLookup ? s_RunLookup(kind, type_and_direction) : vehicle_motion_data_get(kind, type_and_direction);
    s_Step.m_RunKey = key;
    return s_Step.m_Run;
}

// One car's walk: its position, the points visited and their gravity.
struct Walk {
    Vehicle* m_Car;
    // Read once as the walk starts. Pieces that swap the car's m_Entry on the way don't change the
    // flags this walk goes by.
    uint32_t m_Flags;
    // Position reached so far. The sprite itself is moved once, after the walk, by car_step.
    int m_X, m_Y, m_Z;
    // Position before the latest point; splash sounds are played there.
    int m_PrevX, m_PrevY, m_PrevZ;
    // Sum over m_Points points, divided by that count at the end. Piece effects overwrite the sum
    // so far and leave the count alone.
    int64_t m_Gravity;
    int m_Points;
    // Counts all points passed in either direction, those that cost nothing too, so that the walk
    // loops end.
    int m_Visited;
    VehicleMotionRun m_Run;
    bool m_OldBoxMarked;
};

// vehicle_check_collision for a car whose entry flags the walk holds.
bool check_collision(Vehicle* car, uint32_t flags, int x, int y, int z, uint16_t other, uint16_t* hit);

// The car's box before its walk, marked for redraw once at its first point: the box
// only changes when the walk has ended (marking is idempotent).
void mark_old_box(Walk& w) {
    if (w.m_OldBoxMarked)
        return;
    w.m_OldBoxMarked = true;
    invalidate_entity(sprite_of(w.m_Car));
}

bool flag(uint32_t flags, int bit) { return (flags >> bit) & 1u; }

uint32_t object_flags() { return s_Step.m_ObjectFlags; }

// vehicle_entry_flags for a car during the step: a car of the head's object slot reads
// the record the step already looked up.
uint32_t car_entry_flags(const Vehicle* car) {
    if (car->m_RideObject != s_Step.m_ObjectSlot)
        return vehicle_entry_flags(car);
    return s_Step.m_Object ? s_Step.m_Object->Entry(car->m_Entry).Flags() : 0;
}

// The low two bits are the direction: 401 is type 100 in direction 1.
int car_type(const Vehicle* v) { return v->m_TrackTypeDir >> 2; }

uint8_t launch_acceleration(int ride_type) {
    const RideTypePropertiesEntry* p = ride_type_properties(ride_type);
    return p ? p->m_Byte7 : 0;
}

void play_at(int sound, int x, int y, int z) { play_sound_at_position(sound, x, y, z); }

// Block 0 of the piece of `type` and `direction` whose block 0 lies on tile (x, y) at `base`.
TileElement* find_block0(int x, int y, int base, int type, int direction, int ride) {
    // A tile can carry several track elements, so ride, sequence, height, type and direction must
    // all agree. `base` counts height in steps of 8, unlike the z values of cars.
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride &&
            track_element_get_sequence(e) == 0 && tile_element_get_base(e) == base &&
            track_element_get_type(e) == type && track_element_get_direction(e) == direction)
            return e;
    return nullptr;
}

int block0_z(int set, int type) {
    const TrackBlock* b = track_piece_blocks(set, type);
    return b ? b->m_Z : 0;
}

// A walk back over a ride's pieces ends after 1024 steps once the steps exceed the
// ride's piece count (counted only then).
struct WalkBound {
    int m_Ride;
    int m_Steps = 0;
    int m_Limit = -1;
    bool step() {
        if (++m_Steps <= 1024)
            return true;
        // The pieces are counted once, at step 1025, and the count is kept. Without a bound, a
        // circuit whose walk never meets its end condition would go round for ever.
        if (m_Limit < 0)
            m_Limit = track_count_ride_pieces(m_Ride);
        return m_Steps <= m_Limit;
    }
};

void invalidate_element(int x, int y, const TileElement* e) {
    invalidate_tile_range(x, y, tile_element_get_base(e) * 8, tile_element_get_clearance(e) * 8, 0);
}

// A piece a car moves onto: its block 0, origin tile and origin height.
struct Piece {
    TileElement* m_Element = nullptr;
    int m_X = 0;
    int m_Y = 0;
    int m_Z = 0;
};

// Gives the piece after `current`, with its coordinates rounded down to the tile corner: 100
// becomes 96. On failure `out` is left as it was.
bool next_piece(const Vehicle* car, TileElement* current, Piece& out) {
    TrackNext n;
    if (!current || !track_block_get_next(car->m_TrackX, car->m_TrackY, current, &n))
        return false;
    const int type = track_element_get_type(n.m_Element);
    out = {n.m_Element, n.m_X & ~31, n.m_Y & ~31, vehicle_piece_origin_z(s_Step.m_Set, type, n.m_Z / 8)};
    return true;
}

// The element found behind comes with the origin of its piece, so block 0 is looked up there: a
// car's position and track element are both counted from block 0. When no block 0 matches there is
// no previous piece.
bool previous_piece(const Vehicle* car, TileElement* current, Piece& out) {
    TrackPrevious p;
    if (!current || !track_block_get_previous(car->m_TrackX, car->m_TrackY, current, &p))
        return false;
    const int type = track_element_get_type(p.m_Element);
    TileElement* e0 = find_block0(p.m_OriginX, p.m_OriginY, p.m_Z / 8, type, track_element_get_direction(p.m_Element),
                                  track_element_get_ride(p.m_Element));
    if (!e0)
        return false;
    out = {e0, p.m_OriginX & ~31, p.m_OriginY & ~31, vehicle_piece_origin_z(s_Step.m_Set, type, p.m_Z / 8)};
    return true;
}

// The profile check of a piece change against the remembered slope and bank: the new
// piece's entry side (moving on) or exit side (moving back).
bool profile_matches(const TileElement* e, bool entry, const Vehicle* car) {
    // A piece without a profile matches nothing, so the car treats it as the end of the track.
    const TrackPieceProfile* p = track_piece_profile(s_Step.m_Set, track_element_get_type(e));
    if (!p)
        return false;
    const uint8_t slope = entry ? p->m_EntrySlope : p->m_ExitSlope;
    uint8_t bank = entry ? p->m_EntryBank : p->m_ExitBank;
    // When piece and car disagree about being inverted, level and upside down change places before
    // the comparison: a level entry then fits a car that left its piece upside down. This reads
    // the car's old inverted bit, so it must run before enter_piece updates it.
    if (s_Step.m_InvertedType &&
        track_element_is_inverted(e) != ((car->m_UpdateFlags & VEHICLE_UPDATE_INVERTED) != 0)) {
        if (bank == TRACK_BANK_NONE)
            bank = TRACK_BANK_UPSIDE_DOWN;
        else if (bank == TRACK_BANK_UPSIDE_DOWN)
            bank = TRACK_BANK_NONE;
    }
    return slope == s_Step.m_RememberedSlope && bank == s_Step.m_RememberedBank;
}

// Reads the car's current piece, so it has to run before enter_piece replaces it. Without a
// profile both values become 255.
void remember_profile(const Vehicle* car, bool exit) {
    const TrackPieceProfile* p = track_piece_profile(s_Step.m_Set, car_type(car));
    s_Step.m_RememberedSlope = p ? (exit ? p->m_ExitSlope : p->m_EntrySlope) : 255;
    s_Step.m_RememberedBank = p ? (exit ? p->m_ExitBank : p->m_EntryBank) : 255;
}

// The ride's bullwheel tiles: end 1 the far one, end 0 the near one.
void bullwheel_rule(Vehicle* car) {
    // Only motion kinds 1 to 4 change over at the ends; the other kinds keep theirs.
    if (car->m_MotionKind < 1 || car->m_MotionKind > 4 || !s_Step.m_Ride)
        return;
    const Ride& r = *s_Step.m_Ride;
    // Tile x goes in the low byte and tile y in the high one: tile (3, 2) gives 3 + 512 = 515.
    const uint16_t tile = uint16_t((car->m_TrackX >> 5) | (car->m_TrackY >> 5) << 8);
    const int height = car->m_TrackZ / 8;
    if (r.m_EndTiles[1] == tile && r.m_EndHeights[1] == height)
        car->m_MotionKind = 3;
    else if (r.m_EndTiles[0] == tile && r.m_EndHeights[0] == height)
        car->m_MotionKind = 4;
}

// The common part of moving onto a piece.
void enter_piece(Vehicle* car, const Piece& p) {
    // Called only once the piece has passed its profile and run checks, because it overwrites the
    // piece the car came from.
    TileElement* e = p.m_Element;
    if (s_Step.m_InvertedType) {
        if (track_element_is_inverted(e))
            car->m_UpdateFlags |= VEHICLE_UPDATE_INVERTED;
        else
            car->m_UpdateFlags &= ~VEHICLE_UPDATE_INVERTED;
    }
    car->m_TrackX = uint16_t(p.m_X);
    car->m_TrackY = uint16_t(p.m_Y);
    car->m_TrackZ = uint16_t(p.m_Z);
    // Must follow the position stores above: it compares the new tile and height with the ride's
    // ends.
    bullwheel_rule(car);
    const int type = track_element_get_type(e);
    // On brakes the car keeps the seat rotation it was already turning to.
    if (type != TRACK_TYPE_BRAKES)
        car->m_TargetSeatRotation = uint8_t(track_element_get_seat_rotation(e));
    car->m_TrackTypeDir = uint16_t(type * 4 + track_element_get_direction(e));
    // The element holds half the speed: 5 there becomes 10 here. forward_effects compares it with
    // the velocity in units of 65536.
    car->m_BrakeSpeed = uint8_t(track_element_get_half_speed(e) * 2);
}

// The lift flag on moving back onto a piece, with the 0x200 report of the last car.
void lift_rule_backwards(Vehicle* car, const TileElement* e) {
    // Reported for the last car only, while the train moves back, and not on a descending piece.
    // It is raised both on a lift piece and on the first piece after one, so the caller learns of
    // the train reaching and leaving the lift.
    const bool last = car->m_NextCar == SPRITE_INDEX_NONE;
    const bool descends = (track_piece_flags(s_Step.m_Set, track_element_get_type(e)) & TRACK_FLAG_DESCENDS) != 0;
    const bool report = s_Step.m_Velocity < 0 && last && !descends;
    if (track_element_has_lift(e)) {
        car->m_UpdateFlags |= VEHICLE_UPDATE_ON_LIFT;
        if (report)
            s_Step.m_Result |= MOTION_LIFT_CHANGE;
    } else if (car->m_UpdateFlags & VEHICLE_UPDATE_ON_LIFT) {
        car->m_UpdateFlags &= ~VEHICLE_UPDATE_ON_LIFT;
        if (report)
            s_Step.m_Result |= MOTION_LIFT_CHANGE;
    }
}

// Sets the car's budget to `target`, taking the same change off the distance the cars
// behind still travel.
void set_budget(Vehicle* car, int32_t target) {
    // With 20000 left and a target of -1, 20001 is taken off: a step distance of 42000 leaves
    // 21999 for the cars that follow. Changing only this car's budget would let them run into it.
    const int64_t delta = int64_t(car->m_RemainingDistance) - target;
    s_Step.m_Distance = clamp32(int64_t(s_Step.m_Distance) - delta);
    car->m_RemainingDistance = target;
}

// Adds the pitch at the car's present point, so it must follow the move to that point.
void add_gravity(Walk& w) {
    w.m_Gravity += vehicle_pitch_gravity(w.m_Car->m_Pitch);
    ++w.m_Points;
}

// Moves the walk to point `index` of its run; the point's cost, or -1 when the run has no such point.
// Inline: each point of each moving car takes it.
[[gnu::always_inline]] inline int32_t move_to_point(Walk& w, int index) {
    VehicleMotionPoint pt;
    if (!vehicle_motion_point(w.m_Run, index, pt))
        return -1;
    Vehicle* car = w.m_Car;
    const int x = car->m_TrackX + pt.m_X;
    const int y = car->m_TrackY + pt.m_Y;
    const int z = car->m_TrackZ + pt.m_Z + s_Step.m_HeightOffset;
    // Compares with the last position of the walk, not with the sprite, which still stands where
    // the step began. The mask is the index into the cost table.
    const int changed = (x != w.m_X ? 1 : 0) | (y != w.m_Y ? 2 : 0) | (z != w.m_Z ? 4 : 0);
    // On the two reverser pieces points 30 to 66 of kind 15 cost 2.5 times as much, so the same
    // budget takes the car past fewer of them.
    const int type = car_type(car);
    const bool heavy = car->m_MotionKind == 15 && (type == TYPE_REVERSER_211 || type == TYPE_REVERSER_212) &&
                       index >= 30 && index <= 66;
    w.m_X = x;
    w.m_Y = y;
    w.m_Z = z;
    sprite_of(car)->m_Orientation = pt.m_Direction;
    car->m_Pitch = pt.m_Pitch;
    car->m_Bank = pt.m_Bank;
    // Cars with this entry flag may swing on level track only: any slope sets image, angle and
    // speed of the swing to zero.
    if (flag(w.m_Flags, 25) && car->m_Pitch != 0) {
        car->m_SwingImage = 0;
        car->m_SwingAngle = 0;
        car->m_SwingSpeed = 0;
    }
    ++w.m_Visited;
    return vehicle_point_cost(changed, heavy);
}

// The crash test of two meeting trains.
void crash_check(Vehicle* other_head, uint32_t flags) {
    // Runs before the speeds are exchanged or cut, as the crash depends on how fast the trains
    // met.
    if ((object_flags() & RIDE_OBJECT_FLAG_NO_COLLISION_CRASH) || flag(flags, 22))
        return;
    // Subtracted in 64 bits: two large opposite speeds would overflow 32.
    if (std::llabs(int64_t(s_Step.m_Head->m_Velocity) - other_head->m_Velocity) > VEHICLE_CRASH_SPEED)
        s_Step.m_Result |= MOTION_CRASH_COLLISION;
}

void exchange_velocities(Vehicle* other_head) {
    // Each train goes on with half the other's speed: 400000 and 100000 become 50000 and 200000.
    // The step's own copy stays, so this train feels it from the next step on, while the cars of
    // this step finish as planned.
    const int32_t own = s_Step.m_Head->m_Velocity;
    s_Step.m_Head->m_Velocity = other_head->m_Velocity / 2;
    other_head->m_Velocity = own / 2;
}

// Clears the block-closed bit of the block piece behind the one just closed.
void open_previous_block(int x, int y, TileElement* start) {
    // Walks back from piece to piece and opens the first block piece it meets, then stops, so
    // sections further back keep their state.
    TileElement* cur = start;
    int cx = x;
    int cy = y;
    WalkBound bound{s_Step.m_Head->m_Ride};
    while (bound.step()) {
        TrackPrevious p;
        if (!track_block_get_previous(cx, cy, cur, &p))
            return;
        const int type = track_element_get_type(p.m_Element);
        TileElement* e0 = find_block0(p.m_OriginX, p.m_OriginY, p.m_Z / 8, type,
                                      track_element_get_direction(p.m_Element), track_element_get_ride(p.m_Element));
        // Coming round to `start` means the circuit has no other block piece; the one just closed
        // then stays closed.
        if (!e0 || e0 == start)
            return;
        if (track_piece_is_block_piece(e0)) {
            track_element_set_block_closed(e0, false);
            invalidate_element(p.m_OriginX, p.m_OriginY, e0);
            // Opening makes a sound only at block brakes and station fronts in the block modes;
            // lift tops and the cable lift open silently.
            if ((type == TRACK_TYPE_BLOCK_BRAKES || type == TRACK_TYPE_STATION_FRONT) && s_Step.m_Ride &&
                block_mode(s_Step.m_Ride->m_Mode))
                play_at(SOUND_BLOCK_OPEN, p.m_OriginX + 16, p.m_OriginY + 16, tile_element_get_base(e0) * 8);
            return;
        }
        cur = e0;
        cx = p.m_OriginX;
        cy = p.m_OriginY;
    }
}

// The last car of a train leaving a block piece closes its section and opens the one behind.
void leave_block_piece(Walk& w, TileElement* e) {
    // Expects the car still on the piece `e`: its links and track position are used for the
    // checks, the redraw and the search behind.
    Vehicle* car = w.m_Car;
    const int type = track_element_get_type(e);
    const bool lift = track_element_has_lift(e);
    const int mode = s_Step.m_Ride ? s_Step.m_Ride->m_Mode : 0;
    // The cable lift always counts. A station front or block brake counts in a block mode or with
    // a lift, a slope top only with a lift.
    bool block = false;
    if (type == TRACK_TYPE_CABLE_LIFT)
        block = true;
    else if (type == TRACK_TYPE_STATION_FRONT || type == TRACK_TYPE_BLOCK_BRAKES)
        block = block_mode(mode) || lift;
    else if (type == TRACK_TYPE_GENTLE_UP_TO_FLAT || type == TRACK_TYPE_STEEP_UP_TO_FLAT ||
             type == TRACK_TYPE_DIAG_GENTLE_UP_TO_FLAT || type == TRACK_TYPE_DIAG_STEEP_UP_TO_FLAT)
        block = lift;
    // Cars ahead of the last leave the piece open. If the first car closed it, the rest of the
    // train would still be on it when the section behind opened.
    if (!block || car->m_NextCar != SPRITE_INDEX_NONE)
        return;
    // This section is closed before the one behind opens, so the next train can't be let through
    // two sections at once.
    track_element_set_block_closed(e, true);
    if ((type == TRACK_TYPE_STATION_FRONT || type == TRACK_TYPE_BLOCK_BRAKES) &&
        !(object_flags() & RIDE_OBJECT_FLAG_DEPARTURE_SOUND))
        play_at(SOUND_BLOCK_CLOSE, w.m_X, w.m_Y, w.m_Z);
    invalidate_element(car->m_TrackX, car->m_TrackY, e);
    open_previous_block(car->m_TrackX, car->m_TrackY, e);
}

// Piece effects of moving on, before the step.
void forward_effects(Walk& w) {
    // Works on the point the car is about to leave, before its progress goes up. An effect assigns
    // m_Gravity and so replaces the pitch gravity summed so far; later points are added to it.
    Vehicle* car = w.m_Car;
    const int type = car_type(car);
    const int32_t v = s_Step.m_Velocity;
    const Ride* r = s_Step.m_Ride;
    const int ride_type = r ? r->m_Type : -1;
    switch (type) {
    case TYPE_ROTATION_197:
    case TYPE_ROTATION_198:
        // At point 80 the car swaps to the other entry of its pair, 4 with 5 for example. Above
        // 262143 it is slowed hard, below 131073 it gets a fixed push, and between the two its
        // gravity is left alone.
        if (car->m_TrackProgress == 80) {
            car->m_Entry ^= 1;
            if (v > 262143)
                w.m_Gravity = int64_t(v) * -8;
            else if (v < 131073)
                w.m_Gravity = 327680;
        }
        break;
    case TRACK_TYPE_BRAKES: {
        // Failed brakes have no effect and make no sound until the mechanic's status says they are
        // fixed.
        const bool failed = r && (r->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) &&
                            r->m_BreakdownPending == BREAKDOWN_BRAKES_FAILED &&
                            r->m_MechanicStatus != RIDE_MECHANIC_FIXED;
        if (failed)
            break;
        // A brake speed of 10 is a limit of 655360. Above it the train is slowed in proportion to
        // its speed. At or below it there is no braking, only the sound, on one tick in 16 and at
        // most once per step however many cars stand on brakes.
        if (v > int32_t(car->m_BrakeSpeed) * 65536) {
            w.m_Gravity = int64_t(v) * -16;
        } else if ((g_GameState.m_Date.m_TickCounter & 15) == 0 && !s_Step.m_BrakeSound) {
            s_Step.m_BrakeSound = true;
            play_at(SOUND_BRAKE, w.m_X, w.m_Y, w.m_Z);
        }
        break;
    }
    case TRACK_TYPE_BOOSTER: {
        const RideTypeDefaultsEntry* d = ride_type_defaults(ride_type);
        if (d && (d->m_FlagsC & RIDE_DEFAULTS_C_BOOSTERS)) {
            // Widened to 64 bits before shifting. A brake speed of 10 with a shift of 1 gives
            // 655360, the same scale as the brakes; a shift of 0 gives half of it. Trains at or
            // above the target get no push.
            const int64_t target = (int64_t(car->m_BrakeSpeed) << d->m_BoosterShift) << 15;
            if (v < target) {
                int64_t a = launch_acceleration(ride_type);
                if (d->m_FlagsA & RIDE_DEFAULTS_A_COMPANION)
                    a *= 4;
                w.m_Gravity = a * 65536;
            }
        }
        break;
    }
    case TYPE_REVERSER: {
        const RideVehicleEntry* e = vehicle_entry_of(car);
        // The entry to swap to comes from the car's present entry, so each entry names its own
        // counterpart.
        if (car->m_TrackProgress == 32 && e)
            car->m_Entry = e->m_Bytes[VEHICLE_ENTRY_REVERSER_ENTRY];
        // A fast car jumps from point 16 to 33, and forward_point then adds one, so it lands on
        // 34. It thereby passes by point 32 and its entry swap.
        if (car->m_TrackProgress == 16 && v > 262143)
            car->m_TrackProgress = 33;
        break;
    }
    case TYPE_LAUNCH_182: w.m_Gravity = int64_t(launch_acceleration(ride_type)) * 65536; break;
    case TRACK_TYPE_FLAT:
        if (ride_type == RIDE_TYPE_LAUNCHED_FLAT)
            w.m_Gravity = int64_t(launch_acceleration(RIDE_TYPE_LAUNCHED_FLAT)) * 65536;
        break;
    case TYPE_DROP_BRAKE:
        // Slows the head from point 8 and holds it from point 24. The countdown from 90 is run
        // down by the step: 90 steps standing still, then down to -70 with the flag still set, so
        // this case is skipped and the train can move off without being caught again.
        if (car == s_Step.m_Head && !(car->m_UpdateFlags & VEHICLE_UPDATE_DROP_HOLD)) {
            if (car->m_TrackProgress > 7)
                w.m_Gravity = int64_t(v) * -16;
            if (car->m_TrackProgress > 23) {
                car->m_UpdateFlags |= VEHICLE_UPDATE_DROP_HOLD;
                car->m_DropCountdown = 90;
            }
        }
        break;
    default: break;
    }
}

bool go_kart_changes_lane(Vehicle* car, int new_type) {
    // Kinds 5 and 6 are the two lanes; 7 and 8 are changes already under way, which can't start
    // another.
    if (!flag(car_entry_flags(car), 30) || car->m_MotionKind > 6)
        return false;
    const bool race = s_Step.m_Ride && (s_Step.m_Ride->m_Lifecycle & RIDE_LIFECYCLE_RACE_RUNNING);
    if (!(new_type == TRACK_TYPE_FLAT || (race && track_type_is_station(new_type))))
        return false;
    // Out of 65536, so about 4 in 100, or one in two after a bump. The bump bit is used up here
    // whatever the draw gives.
    uint32_t chance = 2621;
    if (car->m_UpdateFlags & VEHICLE_UPDATE_COLLIDED) {
        chance = 32768;
        car->m_UpdateFlags &= ~VEHICLE_UPDATE_COLLIDED;
    }
    // Drawn last, after the cheaper refusals: karts that can't change lane take nothing from the
    // game's random sequence.
    return (game_random() & 0xFFFF) < chance;
}

// Moving on past the run's end. False when no piece matches.
bool change_forward(Walk& w) {
    // Leaving effects come first, then the search for the neighbour, its checks, and only then
    // enter_piece. When a check refuses, the car still has its old piece and point, and
    // forward_point turns it back.
    Vehicle* car = w.m_Car;
    remember_profile(car, true);
    if (car == s_Step.m_Head && car_type(car) == TRACK_TYPE_CABLE_LIFT)
        s_Step.m_Result |= MOTION_CABLE_LIFT;
    TileElement* current = vehicle_track_element(car);
    if (!current)
        return false;
    leave_block_piece(w, current);
    if (flag(w.m_Flags, 8))
        vehicle_update_door_leaving(car, current);
    Piece p;
    bool found = false;
    bool backwards_travel = false;
    // Kinds 2 and 3 run against the track, so moving on means the previous piece. Kind 4 turns
    // into 1 at its end. A lane change lasts one piece: a kart of kind 5 crosses as 7 and goes on
    // as 6, one of kind 6 crosses as 8 and goes on as 5.
    switch (car->m_MotionKind) {
    case 2:
    case 3:
        car->m_MotionKind = 2;
        backwards_travel = true;
        found = previous_piece(car, current, p);
        break;
    case 4:
        car->m_MotionKind = 1;
        found = next_piece(car, current, p);
        break;
    case 7:
        car->m_MotionKind = 6;
        found = next_piece(car, current, p);
        break;
    case 8:
        car->m_MotionKind = 5;
        found = next_piece(car, current, p);
        break;
    default: found = next_piece(car, current, p); break;
    }
    // The return cable travels the track backwards: it leaves this piece by its entry.
    if (backwards_travel)
        remember_profile(car, false);
    if (found) {
        const int type = track_element_get_type(p.m_Element);
        // A head reaching one of these pieces at 196608 or slower loses its speed. This comes
        // before the profile check, so it happens even when the piece is then refused.
        if (car == s_Step.m_Head && (type == TYPE_REVERSER_211 || type == TYPE_REVERSER_212) &&
            s_Step.m_Velocity <= 196608)
            car->m_Velocity = 0;
    }
    if (!found || !profile_matches(p.m_Element, !backwards_travel, car))
        return false;
    const int type = track_element_get_type(p.m_Element);
    const uint16_t type_dir = uint16_t(type * 4 + track_element_get_direction(p.m_Element));
    // A lane change needs its run on the new piece; without one the kart keeps its lane.
    if (go_kart_changes_lane(car, type) && run_of(car->m_MotionKind + 2, type_dir).m_Count > 0)
        car->m_MotionKind = uint8_t(car->m_MotionKind + 2);
    // Looked up again because a lane change has altered the kind. An empty run is refused before
    // the car is touched.
    const VehicleMotionRun run = run_of(car->m_MotionKind, type_dir);
    if (run.m_Count == 0)
        return false;
    enter_piece(car, p);
    if (track_element_has_lift(p.m_Element))
        car->m_UpdateFlags |= VEHICLE_UPDATE_ON_LIFT;
    else
        car->m_UpdateFlags &= ~VEHICLE_UPDATE_ON_LIFT;
    if (type == TRACK_TYPE_ONE_PER_RIDE) {
        track_element_set_countdown(p.m_Element, 3);
        map_animation_create(p.m_X, p.m_Y, tile_element_get_base(p.m_Element), 6);
    }
    // Each booster entered while moving on flips the bit, so a second booster undoes the first.
    if (type == TRACK_TYPE_BOOSTER)
        car->m_UpdateFlags ^= VEHICLE_UPDATE_ROTATION_OFF;
    if (flag(w.m_Flags, 8))
        vehicle_update_door_entering(car, p.m_Element);
    w.m_Run = run;
    return true;
}

// Moving back past the run's start. False when no piece matches.
bool change_backward(Walk& w) {
    // The mirror of change_forward without its block, door and booster effects: backing off a
    // piece neither closes nor opens a section.
    Vehicle* car = w.m_Car;
    remember_profile(car, false);
    TileElement* current = vehicle_track_element(car);
    if (!current)
        return false;
    Piece p;
    bool found = false;
    bool forwards_travel = false;
    // A kart backing out of a lane change returns to the lane it came from: kind 7 goes back to 5,
    // where moving on would have made it 6.
    switch (car->m_MotionKind) {
    case 2:
    case 4:
        car->m_MotionKind = 2;
        forwards_travel = true;
        found = next_piece(car, current, p);
        break;
    case 3:
        car->m_MotionKind = 1;
        found = previous_piece(car, current, p);
        break;
    case 7:
        car->m_MotionKind = 5;
        found = previous_piece(car, current, p);
        break;
    case 8:
        car->m_MotionKind = 6;
        found = previous_piece(car, current, p);
        break;
    default: found = previous_piece(car, current, p); break;
    }
    // The return cable moving back travels the track forwards: it leaves this piece by its exit.
    if (forwards_travel)
        remember_profile(car, true);
    if (!found)
        return false;
    const int type = track_element_get_type(p.m_Element);
    // The two reverser pieces can't be entered from behind; the train meets them as the end of the
    // track.
    if (type == TYPE_REVERSER_211 || type == TYPE_REVERSER_212 || !profile_matches(p.m_Element, forwards_travel, car))
        return false;
    const VehicleMotionRun run = run_of(car->m_MotionKind, type * 4 + track_element_get_direction(p.m_Element));
    if (run.m_Count == 0)
        return false;
    enter_piece(car, p);
    lift_rule_backwards(car, p.m_Element);
    w.m_Run = run;
    // One past the last point on purpose: backward_point subtracts one next, so a run of 32 points
    // is entered at point 31.
    car->m_TrackProgress = run.m_Count;
    return true;
}

// What a walk does after a point: go on, end with the budget as it is, or walk back because the
// budget has been made negative.
enum class After { CONTINUE, STOP, BACKWARDS };

void splash_sounds(Walk& w) {
    Vehicle* car = w.m_Car;
    // Trains at creep speed or slower, and trains moving back, make no splash.
    if (s_Step.m_Velocity <= VEHICLE_STATION_CREEP_SPEED)
        return;
    const int type = car_type(car);
    const int p = car->m_TrackProgress;
    const bool first = !car->m_IsTrailingCar;
    bool splash = false;
    if ((object_flags() & RIDE_OBJECT_FLAG_FAST_SOUND) && type == TYPE_SPLASH_15 && p == 12)
        splash = true;
    if ((object_flags() & RIDE_OBJECT_FLAG_WATER_SPLASH) && first && type >= TYPE_WATER_FIRST &&
        type <= TYPE_WATER_LAST && p == 4) {
        // Looks at the second car further along the ride's ring. If it is on a water piece too, no
        // splash is played; with no such car -1 counts as off the water.
        const Vehicle* one = vehicle_get(car->m_NextOnRide);
        const Vehicle* two = one ? vehicle_get(one->m_NextOnRide) : nullptr;
        const int other = two ? car_type(two) : -1;
        if (!(other >= TYPE_WATER_FIRST && other <= TYPE_WATER_LAST))
            splash = true;
    }
    if (first && type == TYPE_SPLASH_117 && p == 48)
        splash = true;
    if (splash)
        play_at(SOUND_SPLASH, w.m_PrevX, w.m_PrevY, w.m_PrevZ);
}

// The rear bogie turning round on the reverser: the car and its ring neighbours jump.
void reverser_turn(Walk& w) {
    Vehicle* car = w.m_Car;
    // forward_point takes the point to move to from this field after the call, so the jump takes
    // effect in the same step.
    car->m_TrackProgress = 168;
    car->m_Entry ^= 1;
    Vehicle* behind = vehicle_get(car->m_PrevOnRide);
    Vehicle* ahead = vehicle_get(car->m_NextOnRide);
    for (Vehicle* v : {behind, ahead}) {
        if (!v || v == car)
            continue;
        // When both neighbours are the same car, it is set to 86 both times.
        v->m_TrackProgress = v == behind ? 86 : 158;
        // The neighbours are moved at once, since a car's walk starts from its sprite position.
        // Without a point on their run only their progress changes.
        VehicleMotionPoint pt;
        if (vehicle_motion_point(run_of(v->m_MotionKind, v->m_TrackTypeDir), v->m_TrackProgress, pt))
            sprite_move(sprite_of(v), v->m_TrackX + pt.m_X, v->m_TrackY + pt.m_Y,
                        v->m_TrackZ + pt.m_Z + s_Step.m_HeightOffset);
    }
}

After forward_point(Walk& w) {
    // One point on: effects of the old point, change of piece if the run has ended, sounds, the
    // move, its cost, and last the collision test at the new place.
    Vehicle* car = w.m_Car;
    car->m_SoundFlags &= ~2u;
    w.m_PrevX = w.m_X;
    w.m_PrevY = w.m_Y;
    w.m_PrevZ = w.m_Z;
    mark_old_box(w);
    forward_effects(w);
    int progress = car->m_TrackProgress + 1;
    if (progress >= w.m_Run.m_Count) {
        if (!change_forward(w)) {
            s_Step.m_Result |= MOTION_TRACK_END;
            // A budget of -1 makes the walk turn round and step back off the end of the track.
            set_budget(car, -1);
            add_gravity(w);
            return After::BACKWARDS;
        }
        progress = 0;
    }
    car->m_TrackProgress = uint16_t(progress);
    splash_sounds(w);
    const int type = car_type(car);
    if (car->m_MotionKind == 16 && progress == 96 && (type == TYPE_REVERSER_211 || type == TYPE_REVERSER_212))
        reverser_turn(w);
    // Reads the progress from the car, not from the local value, because reverser_turn may have
    // changed it.
    const int32_t cost = move_to_point(w, car->m_TrackProgress);
    if (cost < 0) {
        s_Step.m_Result |= MOTION_TRACK_END;
        return After::STOP;
    }
    car->m_RemainingDistance -= cost;
    // Further cars follow the leading one and need no test. The car before the head in the ring is
    // the one it can run into.
    if (car == s_Step.m_Leading && s_Step.m_Velocity >= 0) {
        uint16_t hit = SPRITE_INDEX_NONE;
        if (!(car->m_UpdateFlags & VEHICLE_UPDATE_COLLISIONS_OFF) &&
            check_collision(car, w.m_Flags, w.m_X, w.m_Y, w.m_Z, car->m_PrevOnRide, &hit)) {
            set_budget(car, -1);
            Vehicle* other = vehicle_get(hit);
            Vehicle* other_head = other ? vehicle_train_head(other) : nullptr;
            if (other_head) {
                crash_check(other_head, w.m_Flags);
                // Cars with flag 30 halve their own speed and leave the other train's alone; other
                // trains exchange speeds.
                if (flag(w.m_Flags, 30))
                    s_Step.m_Head->m_Velocity /= 2;
                else
                    exchange_velocities(other_head);
            }
            s_Step.m_Result |= MOTION_HIT_AHEAD;
            return car->m_RemainingDistance < 0 ? After::BACKWARDS : After::STOP;
        }
    }
    return After::CONTINUE;
}

// Mirrors forward_point for a negative budget, which the costs bring back up towards zero. Of the
// piece effects only brakes and the launched flat piece act.
After backward_point(Walk& w) {
    Vehicle* car = w.m_Car;
    car->m_SoundFlags &= ~2u;
    w.m_PrevX = w.m_X;
    w.m_PrevY = w.m_Y;
    w.m_PrevZ = w.m_Z;
    mark_old_box(w);
    const int type = car_type(car);
    const int32_t v = s_Step.m_Velocity;
    // The speed is negative here, so -16 times it is a positive push that slows the backward
    // motion.
    if (type == TRACK_TYPE_BRAKES && v < -(int32_t(car->m_BrakeSpeed) * 65536))
        w.m_Gravity = int64_t(v) * -16;
    if (type == TRACK_TYPE_FLAT && s_Step.m_Ride && s_Step.m_Ride->m_Type == RIDE_TYPE_LAUNCHED_FLAT && v < -524287)
        w.m_Gravity = int64_t(v) * -2;
    if (car->m_TrackProgress == 0) {
        if (!change_backward(w)) {
            s_Step.m_Result |= MOTION_TRACK_END;
            // Raises the budget and ends the walk. The same change goes into the step's distance,
            // which holds back the cars that follow.
            set_budget(car, VEHICLE_STEP_BUDGET);
            return After::STOP;
        }
    }
    car->m_TrackProgress = uint16_t(car->m_TrackProgress - 1);
    const int32_t cost = move_to_point(w, car->m_TrackProgress);
    if (cost < 0) {
        s_Step.m_Result |= MOTION_TRACK_END;
        return After::STOP;
    }
    car->m_RemainingDistance += cost;
    if (car == s_Step.m_Leading && s_Step.m_Velocity < 0) {
        uint16_t hit = SPRITE_INDEX_NONE;
        if (!(car->m_UpdateFlags & VEHICLE_UPDATE_COLLISIONS_OFF) &&
            check_collision(car, w.m_Flags, w.m_X, w.m_Y, w.m_Z, car->m_NextOnRide, &hit)) {
            set_budget(car, VEHICLE_STEP_BUDGET);
            Vehicle* other = vehicle_get(hit);
            Vehicle* other_head = other ? vehicle_train_head(other) : nullptr;
            if (other_head) {
                crash_check(other_head, w.m_Flags);
                // Takes a quarter off: -400000 becomes -300000.
                if (flag(w.m_Flags, 30))
                    s_Step.m_Head->m_Velocity -= s_Step.m_Head->m_Velocity / 4;
                else
                    exchange_velocities(other_head);
            }
            s_Step.m_Result |= MOTION_HIT_BEHIND;
            return After::STOP;
        }
    }
    return After::CONTINUE;
}

// Runs until the budget is zero or more. The point where it ends is not added to the gravity: the
// next step starts its sum with that point, and it would count twice.
void walk_backwards(Walk& w) {
    while (w.m_Car->m_RemainingDistance < 0 && w.m_Visited < POINTS_PER_CAR_MAX) {
        if (backward_point(w) != After::CONTINUE)
            return;
        if (w.m_Car->m_RemainingDistance < 0)
            add_gravity(w);
    }
}

void walk_forwards(Walk& w) {
    // Less than a full budget is not walked but kept in the car and added to the next step's
    // distance, so slow trains still advance.
    while (w.m_Car->m_RemainingDistance >= VEHICLE_STEP_BUDGET && w.m_Visited < POINTS_PER_CAR_MAX) {
        const After a = forward_point(w);
        if (a == After::BACKWARDS) {
            walk_backwards(w);
            return;
        }
        if (a == After::STOP)
            return;
        if (w.m_Car->m_RemainingDistance >= VEHICLE_STEP_BUDGET)
            add_gravity(w);
    }
    // The last point may have cost more than the budget left; walking back returns the budget to
    // zero or more.
    if (w.m_Car->m_RemainingDistance < 0)
        walk_backwards(w);
}

// Station and lift reports of a car after its walk.
void report_position(const Walk& w) {
    Vehicle* car = w.m_Car;
    const int type = car_type(car);
    // The return cable, kind 2, runs through stations without counting as being in one.
    if (car->m_MotionKind != 2 && station_side(s_Step.m_Set, type)) {
        s_Step.m_Result |= MOTION_ON_STATION;
        if (s_Step.m_StationCars < TRAIN_CARS_MAX)
            s_StationCars[s_Step.m_StationCars++] = car;
    }
    if (car == s_Step.m_Head) {
        const int p = car->m_TrackProgress;
        if (type == TRACK_TYPE_STATION_FRONT) {
            // Passing point 17 is the stop when moving on, 20 for karts and 6 for cars of flag 28.
            // Motion kind 6 stops two points earlier, so such a kart reports from point 19. Moving
            // back, it is point 22 or lower.
            int stop = flag(w.m_Flags, 30) ? 20 : flag(w.m_Flags, 28) ? 6 : 17;
            if (car->m_MotionKind == 6)
                stop -= 2;
            if (s_Step.m_Velocity < 0 ? p <= 22 : p > stop)
                s_Step.m_Result |= MOTION_AT_STATION_STOP;
        } else if (type == TYPE_TOWER_BASE) {
            // Near its foot the tower counts as the station. Higher up, a head moving on with no
            // piece after its own has reached the top.
            if (p <= 3) {
                s_Step.m_Result |= MOTION_AT_STATION_STOP;
            } else if (s_Step.m_Velocity >= 0 && !(car->m_UpdateFlags & VEHICLE_UPDATE_BACKWARDS)) {
                Piece next;
                if (!next_piece(car, vehicle_track_element(car), next))
                    s_Step.m_Result |= MOTION_TOWER_END;
            }
        }
    }
    if (car->m_UpdateFlags & VEHICLE_UPDATE_ON_LIFT)
        s_Step.m_Result |= MOTION_ON_LIFT;
}

void car_step(Vehicle* car) {
    // Animations first, then the budget, the walk, one move of the sprite, the mean gravity and
    // the reports. The reports need the final piece and point.
    Walk w{};
    w.m_Car = car;
    w.m_Flags = car_entry_flags(car);
    if (flag(w.m_Flags, 17))
        vehicle_update_swinging_car(car);
    if (flag(w.m_Flags, 18))
        vehicle_update_spinning_car(car);
    if (flag(w.m_Flags, 23) || flag(w.m_Flags, 24))
        vehicle_update_additional_animation(car);
    const SpriteRecord* sp = sprite_of(car);
    w.m_X = w.m_PrevX = sp->m_X;
    w.m_Y = w.m_PrevY = sp->m_Y;
    w.m_Z = w.m_PrevZ = sp->m_Z;
    // The point the car stands on counts as the first, so m_Points is at least 1 and the division
    // below is defined.
    w.m_Gravity = vehicle_pitch_gravity(car->m_Pitch);
    w.m_Points = 1;
    // What was left over from the last step is added to the new distance.
    car->m_RemainingDistance = clamp32(int64_t(car->m_RemainingDistance) + s_Step.m_Distance);
    w.m_Run = run_of(car->m_MotionKind, car->m_TrackTypeDir);
    // A car off its run (a damaged file, a removed piece) stays put: a track end.
    if (w.m_Run.m_Count == 0 || car->m_TrackProgress >= w.m_Run.m_Count) {
        s_Step.m_Result |= MOTION_TRACK_END;
    } else if (car->m_RemainingDistance < 0) {
        walk_backwards(w);
    } else {
        walk_forwards(w);
    }
    // mark_old_box has marked the old box during the walk; here the new one is marked after the
    // move. A car whose position is unchanged skips both the move and this mark.
    if (w.m_X != sp->m_X || w.m_Y != sp->m_Y || w.m_Z != sp->m_Z) {
        sprite_move(sprite_of(car), w.m_X, w.m_Y, w.m_Z);
        invalidate_entity(sprite_of(car));
    }
    // Most cars pass no point in a tick: their one point needs no division; a sum within
    // 32 bits (nearly every other) takes the shorter division, with the same quotient.
    int64_t mean = w.m_Gravity;
    if (w.m_Points != 1)
        mean = mean == int32_t(mean) ? int64_t(int32_t(mean) / w.m_Points) : mean / w.m_Points;
    // Holds the car's mean gravity only until the train's sum is made; the head's value is then
    // replaced by train_acceleration.
    car->m_Acceleration = clamp32(mean);
    report_position(w);
}

// Derailing by G-forces (not on the water pieces).
void derail_check(Vehicle* head, uint32_t flags) {
    // Judges the head where the last step left it, before this step moves anything.
    const int type = car_type(head);
    if (type >= TYPE_WATER_FIRST && type <= TYPE_WATER_LAST)
        return;
    if (!flag(flags, 1) && !flag(flags, 2))
        return;
    int16_t vertical = 0;
    int16_t lateral = 0;
    vehicle_get_g_forces(head, &vertical, &lateral);
    // Where the pitch's gravity is negative the stricter limit applies: a vertical force of -60
    // derails there, but not on other pitches, where it takes -80. Pitch 8 is exempt under both
    // flags, and sideways force counts only under flag 1.
    const bool down = vehicle_pitch_gravity(head->m_Pitch) < 0;
    bool derail = false;
    if (flag(flags, 1))
        derail = (std::abs(lateral) > 150 || vertical <= (down ? -40 : -80)) && head->m_Pitch != 8;
    else
        derail = head->m_Pitch != 8 && head->m_Pitch != 55 && vertical <= -45 && (down || vertical <= -80);
    if (derail) {
        s_Step.m_Result |= MOTION_DERAILED;
        // Entered in the hold value too, because a closed block replaces the whole result and
        // would lose the derailing.
        s_Step.m_HoldValue = MOTION_BLOCK_HELD | MOTION_DERAILED;
    }
}

// Block sections and station pieces under the head.
void block_check(Vehicle* head) {
    // Runs before the step adds acceleration to speed, so the changes made here apply to this very
    // step.
    const Ride* r = s_Step.m_Ride;
    if (!r)
        return;
    const int type = car_type(head);
    if (block_mode(r->m_Mode)) {
        const bool candidate = type == TRACK_TYPE_STATION_FRONT || type == TRACK_TYPE_CABLE_LIFT ||
                               type == TRACK_TYPE_BLOCK_BRAKES || type == TRACK_TYPE_GENTLE_UP_TO_FLAT ||
                               type == TRACK_TYPE_STEEP_UP_TO_FLAT || type == TRACK_TYPE_DIAG_GENTLE_UP_TO_FLAT ||
                               type == TRACK_TYPE_DIAG_STEEP_UP_TO_FLAT;
        if (!candidate)
            return;
        const TileElement* e = vehicle_track_element(head);
        if (!e)
            return;
        // A closed station front only marks the train as held; its speed is left to the caller.
        if (type == TRACK_TYPE_STATION_FRONT) {
            if (track_element_is_block_closed(e))
                s_Step.m_Held = true;
            return;
        }
        const bool brake_piece =
            type == TRACK_TYPE_CABLE_LIFT || type == TRACK_TYPE_BLOCK_BRAKES || track_element_has_lift(e);
        if (!brake_piece)
            return;
        if (track_element_is_block_closed(e)) {
            s_Step.m_Held = true;
            // At 131072 or slower, or moving back, the train stops at once. A faster one loses an
            // eighth per step: 800000 becomes 700000.
            head->m_Velocity = head->m_Velocity <= 131072 ? 0 : head->m_Velocity - head->m_Velocity / 8;
            head->m_Acceleration = 0;
            return;
        }
        if (type != TRACK_TYPE_BLOCK_BRAKES)
            return;
    } else if (r->m_Mode != 1 || type != TRACK_TYPE_BLOCK_BRAKES) {
        return;
    }
    if (head->m_Velocity < 0)
        return;
    // On an open block brake a slow train is brought up to creep speed, so it can't stall there,
    // and a faster one loses a sixteenth per step: 1600000 becomes 1500000.
    if (head->m_Velocity <= VEHICLE_STATION_CREEP_SPEED)
        head->m_Velocity = VEHICLE_STATION_CREEP_SPEED;
    else
        head->m_Velocity -= head->m_Velocity / 16;
    // Speed and acceleration are added right after this, so the old acceleration has to go.
    head->m_Acceleration = 0;
}

// The head's acceleration for the next tick.
void train_acceleration(Vehicle* head, int64_t gravity_sum, int cars, int64_t mass) {
    // Runs after the walks because it needs their gravity sum. It reads the head's speed anew, so
    // a speed changed by a hit already counts.
    const uint32_t flags = car_entry_flags(head);
    const int64_t v = head->m_Velocity;
    const int64_t a = cars > 0 ? gravity_sum / cars : 0;
    // Scales the mean gravity: -124548, from a train standing wholly on pitch 1, gives -5108.
    const int64_t g = a * 21 / 512;
    const int64_t f = v / 4096;
    // Squaring loses the sign, so it is put back for backward motion. At 655360 with a mass of
    // 1000 the drag is 2560 * 2560 / 16 / 1000 = 409, and the friction above is 160.
    int64_t drag = (v >> 8) * (v >> 8);
    if (v < 0)
        drag = -drag;
    drag = (drag >> 4) / std::max<int64_t>(mass, 1);
    int64_t m = g - f - drag;
    // Cars with flag 0 as well lose their power above top speed, so gravity can carry them faster
    // without the motor pulling them back.
    const bool powered = flag(flags, 19) && !(flag(flags, 0) && int64_t(head->m_TopSpeed) * 16384 < v);
    if (!powered) {
        // A slow unpowered train that would lose a little speed gets a nudge: -300 becomes 100.
        // Steeper losses and faster trains are left to gravity.
        if (v >= 0 && v <= 32768 && m >= -500 && m <= 0)
            m += 400;
    } else {
        int64_t s = head->m_TopSpeed;
        const int type = car_type(head);
        // On these two pieces the motor aims lower: a top speed of 40 becomes 20 for one motion
        // kind and 30 for the others. The halved kind is 6 on the first and 5 on the second.
        if (type == TYPE_LAUNCH_51)
            s = head->m_MotionKind == 6 ? s / 2 : s - s / 4;
        else if (type == TYPE_LAUNCH_50)
            s = head->m_MotionKind == 5 ? s / 2 : s - s / 4;
        int64_t target = s * 16384;
        if (head->m_UpdateFlags & VEHICLE_UPDATE_BACKWARDS)
            target = -target;
        // Becomes 0 for a tiny or missing mass or a top speed of 0; the power is then 0 and no
        // division takes place.
        const int64_t divisor = s * mass / 4;
        // The push shrinks as the train nears its target and turns negative above it. Top speed
        // 40, power 20 and mass 1000 give 655360 * 20 * 2 / 10000 = 2621 from standstill.
        int64_t p = divisor != 0 ? (target - v) * head->m_Power * 2 / divisor : 0;
        if (flag(flags, 15))
            p *= 4;
        bool zero_slow = true;
        // These cars are hardly braked by their motor. On a slope it never pulls them back at all,
        // and gravity still acts when they are slow.
        if (flag(flags, 29)) {
            if (p < 0)
                p /= 16;
            if (flag(flags, 18))
                head->m_SpinSpeed = int16_t(std::clamp<int>(head->m_SpinSpeed, -512, 512));
            if (head->m_Pitch != 0) {
                p = std::max<int64_t>(p, 0);
                if (flag(flags, 18) && head->m_Pitch == 2)
                    head->m_SpinSpeed = 0;
                zero_slow = false;
            }
        }
        // At low speed gravity and friction are dropped, so the motor alone decides and a weak one
        // can still start the train on a slope.
        if (zero_slow && std::llabs(v) <= 65536)
            m = 0;
        m += p;
    }
    const int type = car_type(head);
    // Extra drag of a 64th of the speed while the car is in the water part of the piece.
    if (type == TYPE_SPLASH_117 && head->m_TrackProgress >= 48 && head->m_TrackProgress <= 128)
        m -= v / 64;
    if ((object_flags() & RIDE_OBJECT_FLAG_WATER_SPLASH) && type >= TYPE_WATER_FIRST && type <= TYPE_WATER_LAST &&
        v > 131072)
        m -= v / 64;
    head->m_Acceleration = clamp32(m);
}

}  // namespace

// ---- Car and piece helpers ----

int32_t vehicle_pitch_gravity(int pitch) { return pitch >= 0 && pitch < 60 ? GRAVITY[pitch] : 0; }

int32_t vehicle_point_cost(int changed, bool heavy) { return POINT_COSTS[heavy ? 1 : 0][changed & 7]; }

// Points into the ride object's record, so it must not be kept beyond the life of that record.
// Null when the slot has no record.
const RideVehicleEntry* vehicle_entry_of(const Vehicle* car) {
    const RideObject* o = ride_object_record(car->m_RideObject);
    return o ? &o->Entry(car->m_Entry) : nullptr;
}

uint32_t vehicle_entry_flags(const Vehicle* car) {
    const RideVehicleEntry* e = vehicle_entry_of(car);
    return e ? e->Flags() : 0;
}

// Follows the ring back to the first car that isn't trailing. A broken link, or no head within 256
// cars, gives null, which callers must test for.
Vehicle* vehicle_train_head(Vehicle* car) {
    for (int n = 0; car && car->m_IsTrailingCar && n < TRAIN_CARS_MAX; ++n)
        car = vehicle_get(car->m_PrevOnRide);
    return car && !car->m_IsTrailingCar ? car : nullptr;
}

// Stops at the last car with a successor link that leads nowhere; null only for a null head.
Vehicle* vehicle_train_tail(Vehicle* head) {
    Vehicle* car = head;
    for (int n = 0; car && n < TRAIN_CARS_MAX; ++n) {
        Vehicle* next = vehicle_get(car->m_NextCar);
        if (!next)
            break;
        car = next;
    }
    return car;
}

// Base 10 with a block 0 height of 16 gives an origin of 64. vehicle_track_element undoes it: (64
// + 16) / 8 is 10 again, so the two must change together.
int vehicle_piece_origin_z(int set, int type, int block0_base) { return block0_base * 8 - block0_z(set, type); }

// Takes everything from the car and nothing from the running step, so it works outside a step as
// well.
TileElement* vehicle_track_element(const Vehicle* car) {
    const int set = track_ride_table_set(car->m_Ride);
    const int type = car->m_TrackTypeDir >> 2;
    const int z = car->m_TrackZ + block0_z(set, type);
    // Elements lie at multiples of 8. Any other height can't belong to one and would be rounded to
    // a wrong base by the division.
    if (z < 0 || (z & 7))
        return nullptr;
    return find_block0(car->m_TrackX, car->m_TrackY, z / 8, type, car->m_TrackTypeDir & 3, car->m_Ride);
}

// Says whether a search back may open this piece. Slope tops count only with a lift, as in
// leave_block_piece.
bool track_piece_is_block_piece(const TileElement* e) {
    switch (track_element_get_type(e)) {
    case TRACK_TYPE_STATION_FRONT:
    case TRACK_TYPE_CABLE_LIFT:
    case TRACK_TYPE_BLOCK_BRAKES: return true;
    case TRACK_TYPE_GENTLE_UP_TO_FLAT:
    case TRACK_TYPE_STEEP_UP_TO_FLAT:
    case TRACK_TYPE_DIAG_GENTLE_UP_TO_FLAT:
    case TRACK_TYPE_DIAG_STEEP_UP_TO_FLAT: return track_element_has_lift(e);
    default: return false;
    }
}

// Gives the breakdown kind while a breakdown is pending or present and 255 otherwise. The step
// reads 0 as not running.
uint8_t vehicle_running_state(const Ride& ride) {
    if (ride.m_Lifecycle & (RIDE_LIFECYCLE_BREAKDOWN_PENDING | RIDE_LIFECYCLE_BROKEN_DOWN))
        return ride.m_BreakdownPending;
    return 255;
}

// ---- The step ----

uint32_t vehicle_update_track_motion(Vehicle* head, int* station) {
    // Order matters here: derailing and blocks are judged from the last step's state, then the
    // speed is fixed, the cars walk, and last comes the acceleration for the next step.
    const RideObject* object = ride_object_record(head->m_RideObject);
    const uint32_t flags = object ? object->Entry(head->m_Entry).Flags() : 0;
    if (flags & VEHICLE_ENTRY_FLAG_MINI_GOLF) {
        int golf_station = -1;
        const uint32_t result = vehicle_update_mini_golf_motion(head, &golf_station);
        // Clears what the last train left, then files the golf train's station, so
        // vehicle_motion_station answers for this train.
        reset_step();
        s_Step.m_StationKnown = true;
        s_Step.m_Station = golf_station;
        if (station)
            *station = golf_station;
        return result;
    }
    reset_step();
    s_Step.m_Head = head;
    s_Step.m_Ride = ride_get_used(head->m_Ride);
    s_Step.m_Object = object;
    s_Step.m_ObjectFlags = object ? object->Flags() : 0;
    s_Step.m_ObjectSlot = head->m_RideObject;
    s_Step.m_Set = track_ride_table_set(head->m_Ride);
    if (s_Step.m_Ride) {
        const RideTypeVehicleDataEntry* data = ride_type_vehicle_data(s_Step.m_Ride->m_Type);
        s_Step.m_HeightOffset = data ? data->m_HeightOffset : 0;
        const RideTypeDefaultsEntry* d = ride_type_defaults(s_Step.m_Ride->m_Type);
        s_Step.m_InvertedType = d && (d->m_FlagsB & RIDE_DEFAULTS_B_INVERTED_TRACK);
    }
    derail_check(head, flags);
    // These cars have no physics of their own: the speed is the ride's operating option in units
    // of 65536, so 3 gives 196608, and 0 while halted.
    if (flag(flags, 28)) {
        const bool running = !s_Step.m_Ride || vehicle_running_state(*s_Step.m_Ride) != 0;
        head->m_Velocity = running && s_Step.m_Ride ? int32_t(s_Step.m_Ride->m_OperationOption) * 65536 : 0;
        head->m_Acceleration = 0;
    }
    block_check(head);
    int64_t velocity = int64_t(head->m_Velocity) + head->m_Acceleration;
    if (head->m_UpdateFlags & VEHICLE_UPDATE_HELD)
        velocity = 0;
    if (head->m_UpdateFlags & VEHICLE_UPDATE_DROP_HOLD) {
        // Stands still while the count is zero or more. Below that the train moves freely, and at
        // -70 the hold ends.
        --head->m_DropCountdown;
        if (head->m_DropCountdown == -70) {
            head->m_UpdateFlags &= ~VEHICLE_UPDATE_DROP_HOLD;
        } else if (head->m_DropCountdown >= 0) {
            velocity = 0;
            head->m_Acceleration = 0;
        }
    }
    head->m_Velocity = clamp32(velocity);
    s_Step.m_Velocity = head->m_Velocity;
    // A speed of 655360 gives 640 * 42 = 26880. The shift is an arithmetic one, so a small
    // negative speed still gives a negative distance.
    s_Step.m_Distance = (s_Step.m_Velocity >> 10) * 42;

    // The cars in travel order: backwards from the last car through the ring.
    Vehicle* cars[TRAIN_CARS_MAX];
    int count = 0;
    for (Vehicle* car = head; car && count < TRAIN_CARS_MAX; car = vehicle_get(car->m_NextCar))
        cars[count++] = car;
    // The order decides who is held back: a car that stops short cuts the distance of those after
    // it, so the front in travel direction has to walk first.
    if (s_Step.m_Velocity < 0)
        std::reverse(cars, cars + count);
    s_Step.m_Leading = count > 0 ? cars[0] : head;
    int64_t gravity_sum = 0;
    int64_t mass = 0;
    for (int i = 0; i < count; ++i) {
        car_step(cars[i]);
        // Read right after the walk, while the field still holds the car's mean gravity.
        gravity_sum += cars[i]->m_Acceleration;
        mass += cars[i]->m_Mass;
    }
    train_acceleration(head, gravity_sum, count, mass);
    if (s_Step.m_Held)
        s_Step.m_Result = s_Step.m_HoldValue;
    // After the hold: a locked ride never derails, not even at a closed block.
    if (s_Step.m_Ride && (s_Step.m_Ride->m_Lifecycle & RIDE_LIFECYCLE_OPERATION_LOCKED))
        s_Step.m_Result &= ~uint32_t(MOTION_DERAILED | MOTION_CRASH_COLLISION);
    if (station)
        *station = vehicle_motion_station();
    return s_Step.m_Result;
}

int vehicle_motion_station() {
    // The answer is kept, so asking twice costs one search. It belongs to the last train stepped.
    if (s_Step.m_StationKnown)
        return s_Step.m_Station;
    s_Step.m_StationKnown = true;
    // The first car whose element names a station; the cars ahead of it on a piece gone or
    // of a station out of range report none. Nothing in the step moves a car's piece or
    // the elements once the car has walked, so asking now finds what the step met.
    for (int i = 0; i < s_Step.m_StationCars; ++i)
        if (const TileElement* e = vehicle_track_element(s_StationCars[i])) {
            const int station = track_element_get_station(e);
            if (station < RIDE_STATION_COUNT) {
                s_Step.m_Station = station;
                break;
            }
        }
    return s_Step.m_Station;
}

// ---- Collisions ----

namespace {

// The car's own tile first, then the eight around it. The first hit ends the search, so this order
// decides between several cars.
constexpr int8_t SEARCH_TILES[9][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
constexpr int8_t QUARTER_STEP[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

// Moves one unit in the car's facing and asks if the other is then nearer. Orientations 28 to 31
// and 0 to 3 round to quarter 0, a step of -1 in x: a car 10 units that way is then 9 away, so it
// is ahead.
bool ahead_of(const Vehicle* car, int x, int y, const SpriteRecord* other) {
    const int quarter = ((sprite_of(car)->m_Orientation + 4) >> 3) & 3;
    const int dx = other->m_X - x;
    const int dy = other->m_Y - y;
    const int ax = other->m_X - (x + QUARTER_STEP[quarter][0]);
    const int ay = other->m_Y - (y + QUARTER_STEP[quarter][1]);
    return std::abs(ax) + std::abs(ay) < std::abs(dx) + std::abs(dy);
}

// A candidate hit from the search of nearby cars: the bump counter decides.
bool bump_stands(Vehicle* car, const Vehicle* other, int x, int y) {
    // Each candidate raises the count, and up to 198 it stands as a hit. From 199 on the tests
    // below may refuse it, which lets cars that have blocked each other for long drive apart.
    if (car->m_BumpState < 199)
        ++car->m_BumpState;
    if (car->m_BumpState < 199)
        return true;
    const SpriteRecord* o = sprite_of(other);
    // Here the hit stands only if the other car lies on the side this one faces; at orientations
    // between the four main ones it doesn't stand.
    if (car->m_Status == 0) {
        switch (sprite_of(car)->m_Orientation) {
        case 0: return o->m_X < x;
        case 8: return o->m_Y > y;
        case 16: return o->m_X > x;
        case 24: return o->m_Y < y;
        default: return false;
        }
    }
    if (car->m_Status == 4 || car->m_Status == 5)
        return true;
    return other->m_Status != 7;
}

bool check_collision(Vehicle* car, uint32_t flags, int x, int y, int z, uint16_t other, uint16_t* hit) {
    // Cars without flag 22 are tested against one given neighbour; the others search the tiles
    // around them and ignore `other`.
    if (!flag(flags, 22)) {
        car->m_BumpState = 0;
        Vehicle* o = vehicle_get(other);
        if (!o || o == car)
            return false;
        const SpriteRecord* os = sprite_of(o);
        const int distance = std::abs(x - os->m_X) + std::abs(y - os->m_Y) + std::abs(z - os->m_Z);
        if (distance >= 65536)
            return false;
        // Half lengths 300 and 200 give 250 * 30 / 256 = 29. The cap of 560 keeps the limit at 32
        // or below, however long the cars are.
        const int limit = (std::min(car->m_HalfLength + o->m_HalfLength, 560) / 2) * 30 / 256;
        if (distance >= limit)
            return false;
        // Hits count only between cars facing nearly the same way, at most 7 of 32 orientation
        // steps apart.
        if (((sprite_of(car)->m_Orientation - os->m_Orientation + 7) & 31) > 14)
            return false;
        if (hit)
            *hit = other;
        return true;
    }
    const int tx = x >> 5;
    const int ty = y >> 5;
    for (const auto& offset : SEARCH_TILES) {
        const int sx = (tx + offset[0]) * 32;
        const int sy = (ty + offset[1]) * 32;
        if (!map_coords_valid(sx, sy))
            continue;
        // The count ends the walk even if the tile's list runs in a circle.
        for (uint16_t i = sprite_first_on_tile(sx, sy), n = 0; i != SPRITE_INDEX_NONE && n < SPRITE_SLOT_COUNT; ++n) {
            SpriteRecord* s = sprite_get(i);
            // Taken before the tests, so that each `continue` below moves on to the next sprite.
            i = s->m_NextInTile;
            if (s->m_Kind != SPRITE_KIND_VEHICLE)
                continue;
            Vehicle* o = vehicle_of(s);
            if (o == car)
                continue;
            const uint32_t other_flags = vehicle_entry_flags(o);
            if (!flag(other_flags, 22))
                continue;
            if (std::abs(z - s->m_Z) > 16)
                continue;
            // Karts in opposite lanes pass each other freely. Those changing lane, kinds 7 and 8,
            // can hit either side.
            if ((car->m_MotionKind == 5 && o->m_MotionKind == 6) || (car->m_MotionKind == 6 && o->m_MotionKind == 5))
                continue;
            const int limit = ((car->m_HalfLength + o->m_HalfLength) / 2) * 30 / 256;
            if (std::abs(x - s->m_X) + std::abs(y - s->m_Y) >= limit)
                continue;
            if (flag(other_flags, 30)) {
                // Keeps orientations from 6 steps below to 5 above this car's own: -6 gives 20 and
                // passes, 6 wraps round to 0 and fails. Together with ahead_of, only karts in
                // front going the same way count.
                const int facing = (s->m_Orientation - sprite_of(car)->m_Orientation + 26) & 28;
                if (facing < 20 || !ahead_of(car, x, y, s))
                    continue;
            }
            if (!bump_stands(car, o, x, y))
                continue;
            // Raises the kart's chance of changing lane at its next flat piece.
            car->m_UpdateFlags |= VEHICLE_UPDATE_COLLIDED;
            if (hit)
                *hit = sprite_index_of(s);
            return true;
        }
    }
    // Nothing near: the long block is over, and the next bump counts from zero.
    car->m_BumpState = 0;
    return false;
}

}  // namespace

// For callers outside the step. The walk tests the off bit itself and calls check_collision with
// the flags it already holds. `hit` may be null and is written only on a hit.
bool vehicle_check_collision(Vehicle* car, int x, int y, int z, uint16_t other, uint16_t* hit) {
    if (car->m_UpdateFlags & VEHICLE_UPDATE_COLLISIONS_OFF)
        return false;
    return check_collision(car, vehicle_entry_flags(car), x, y, z, other, hit);
}

// ---- Test seams ----

VehicleMotionRunsGuard::VehicleMotionRunsGuard(VehicleMotionRunLookup lookup) : m_Previous(s_RunLookup) {
    s_RunLookup = lookup;
    // The remembered run came from the previous lookup and would otherwise be returned for the
    // same key.
    s_Step.m_RunKey = -1;
}

// Puts back the lookup found at construction, so nested guards must end in reverse order.
VehicleMotionRunsGuard::~VehicleMotionRunsGuard() {
    s_RunLookup = m_Previous;
    s_Step.m_RunKey = -1;
}
