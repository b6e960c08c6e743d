// Car swinging, spinning and animation. Each works on the car's own image fields only;
// painting draws the result.
#include "game/rides/vehicle_animation.h"

#include <algorithm>
#include <array>

#include "game/core/game_audio.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/map_animation.h"
#include "game/map/misc_sprites.h"
#include "game/map/plugin.h"
#include "game/map/plugin_types.h"
#include "game/map/tile_element.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_free_move.h"
#include "game/rides/vehicle_motion.h"

namespace {

// Turns the train's velocity into a car's swing, spin and animation frame, one tick at a time, and
// works the doors in walls that a car crosses. The track type under the car is mapped to a turn
// class, which picks the strength and sign of the sideways push. Swing and spin add that push to
// speeds kept in the car, so one call stands for one tick. Three thin hooks fetch the velocity
// from the train's head and pass it on. The door code works out the tile, height and edge of a
// piece's end, finds the wall there, rewrites its door bits and plays its sound.
constexpr int TURN_CLASS_SWING_LAST = 10;
constexpr int TURN_CLASS_SPIN_LAST = 13;
constexpr int SPIN_SPEED_MAX = 1536;
constexpr int CLASS_SPLIT_POINT = 48;
constexpr int CLASS_11_START_POINT = 23;
constexpr int ANIMATION_KIND_LAST_RULE = 10;
constexpr uint32_t TIMER_TICK_STEP = 13107;

// One turn class and its track types. The array has a fixed size, so m_Count says how many entries
// are real; the rest are zero padding and must not be read as track type 0.
struct TurnClassList {
    uint8_t m_Class;
    std::array<uint8_t, 13> m_Types;
    int m_Count;
};

constexpr TurnClassList TURN_CLASS_LISTS[] = {
    {1, {38, 83}, 2},
    {2, {39, 84}, 2},
    {3, {51, 96, 98}, 3},
    {4, {43, 45, 47, 49, 86, 88, 90, 179, 181, 210, 218, 220}, 12},
    {5, {17, 23, 35, 37, 82, 92, 94, 103, 105, 107, 109, 222, 224}, 13},
    {6, {134, 136, 138, 140}, 4},
    {7, {50, 95, 97}, 3},
    {8, {42, 44, 46, 48, 85, 87, 89, 178, 180, 209, 217, 219}, 12},
    {9, {16, 22, 34, 36, 81, 91, 93, 102, 104, 106, 108, 221, 223}, 13},
    {10, {133, 135, 137, 139}, 4},
    {11, {113}, 1},
    {12, {120}, 1},
    {13, {100}, 1},
};

// Turns the short lists into a direct lookup by track type at compile time. Types in no list keep
// class 0, and stopping at m_Count keeps the padding from giving type 0 a class.
constexpr std::array<uint8_t, 256> make_turn_classes() {
    std::array<uint8_t, 256> t{};
    for (const TurnClassList& l : TURN_CLASS_LISTS)
        for (int i = 0; i < l.m_Count; ++i)
            t[l.m_Types[i]] = l.m_Class;
    return t;
}
constexpr std::array<uint8_t, 256> TRACK_TURN_CLASS = make_turn_classes();

// Swing divisors of classes 3 to 10 (classes 1 and 2 change sign at point 48).
constexpr int32_t SWING_DIVISOR[11] = {0, 0, 0, -4096, -8192, -16384, -32768, 4096, 8192, 16384, 32768};
// Spin shifts (added to the inertia) and signs of classes 3 to 10.
constexpr int SPIN_SHIFT[11] = {0, 0, 0, 5, 7, 8, 9, 5, 7, 8, 9};

// Puff position relative to the car as x, y, z, by pitch row and then by heading in sixteenths of
// a turn.
constexpr int8_t PUFF_OFFSETS[3][16][3] = {
    {{-11, 0, 22},
     {-10, 4, 22},
     {-8, 8, 22},
     {-4, 10, 22},
     {0, 11, 22},
     {4, 10, 22},
     {8, 8, 22},
     {10, 4, 22},
     {11, 0, 22},
     {10, -4, 22},
     {8, -8, 22},
     {4, -10, 22},
     {0, -11, 22},
     {-4, -10, 22},
     {-8, -8, 22},
     {-10, -4, 22}},
    {{-9, 0, 27},
     {-8, 4, 27},
     {-6, 6, 27},
     {-4, 8, 27},
     {0, 9, 27},
     {4, 8, 27},
     {6, 6, 27},
     {8, 4, 27},
     {9, 0, 27},
     {8, -4, 27},
     {6, -6, 27},
     {4, -8, 27},
     {0, -9, 27},
     {-4, -8, 27},
     {-6, -6, 27},
     {-8, -4, 27}},
    {{-13, 0, 18},
     {-12, 4, 17},
     {-9, 9, 17},
     {-4, 8, 17},
     {0, 13, 18},
     {4, 8, 17},
     {6, 6, 17},
     {8, 4, 17},
     {13, 0, 18},
     {8, -4, 17},
     {6, -6, 17},
     {4, -8, 17},
     {0, -13, 18},
     {-4, -8, 17},
     {-6, -6, 17},
     {-8, -4, 17}},
};

SpriteRecord* sprite_of(Vehicle* v) { return reinterpret_cast<SpriteRecord*>(v); }

// The field packs the type above a two-bit direction: 23 is type 5, direction 3.
int car_type(const Vehicle* v) { return v->m_TrackTypeDir >> 2; }

// A car without a vehicle entry reads 0 here, so it has animation kind 0 and is not animated.
uint8_t entry_byte(const Vehicle* car, uint32_t offset) {
    const RideVehicleEntry* e = vehicle_entry_of(car);
    return e ? e->m_Bytes[offset] : 0;
}

int32_t train_velocity(Vehicle* car) {
    const Vehicle* head = vehicle_train_head(car);
    return head ? head->m_Velocity : 0;
}

struct Range {
    int32_t m_Low;
    int32_t m_High;
};

// Limits of the swing angle on the current piece. The flags are tested in order, so one-sided wins
// over narrow and narrow over wide when several are set.
Range swing_range(const Vehicle* car, uint32_t flags) {
    const int type = car_type(car);
    // An empty range pins the car upright: the caller clamps the angle to 0 in the same tick.
    if (track_type_is_station(type) || type == TRACK_TYPE_BRAKES || type == TRACK_TYPE_BLOCK_BRAKES ||
        (car->m_UpdateFlags & VEHICLE_UPDATE_ON_LIFT))
        return {0, 0};
    if (flags & VEHICLE_ENTRY_FLAG_SWING_ONE_SIDED) {
        // In a banked piece the car may lean far to one side and hardly to the other; the
        // right-hand case mirrors the left.
        if (type == TRACK_TYPE_BANKED_TURN_LARGE_LEFT || type == TRACK_TYPE_BANK_LEFT ||
            type == TRACK_TYPE_BANKED_TURN_SMALL_LEFT)
            return {-819, 10831};
        if (type == TRACK_TYPE_BANKED_TURN_LARGE_RIGHT || type == TRACK_TYPE_BANK_RIGHT ||
            type == TRACK_TYPE_BANKED_TURN_SMALL_RIGHT)
            return {-10831, 819};
        return {-5370, 5370};
    }
    if (flags & VEHICLE_ENTRY_FLAG_SWING_NARROW)
        return {-1820, 1820};
    if (flags & VEHICLE_ENTRY_FLAG_SWING_WIDE)
        return {-5006, 5006};
    return {-3185, 3185};
}

// Tests run from the outermost angle inwards, so each needs one bound. Odd images are negative
// angles, even ones positive: 5370 fails 10013, 8192 and 6372, passes 4551 and gives 6, while -910
// to 910 give the upright image 0.
uint8_t swing_image_of(int32_t a) {
    if (a < -10012)
        return 11;
    if (a >= 10013)
        return 12;
    if (a < -8191)
        return 9;
    if (a >= 8192)
        return 10;
    if (a < -6371)
        return 7;
    if (a >= 6372)
        return 8;
    if (a < -4550)
        return 5;
    if (a >= 4551)
        return 6;
    if (a < -2730)
        return 3;
    if (a >= 2731)
        return 4;
    if (a < -910)
        return 1;
    if (a >= 911)
        return 2;
    return 0;
}

// The low 16 bits of the timer gain a step; true on the carry past 65535.
bool timer_carry(Vehicle* car) {
    // Starting from 0, five steps reach 65535 without a carry and the sixth wraps to 13106; after
    // that a carry comes about every fifth tick. The high half of the timer is left alone.
    const uint32_t low = (car->m_AnimationTimer & 0xFFFF) + TIMER_TICK_STEP;
    car->m_AnimationTimer = (car->m_AnimationTimer & 0xFFFF0000u) | (low & 0xFFFF);
    return low > 0xFFFF;
}

void puff(Vehicle* car) {
    const Vehicle* head = vehicle_train_head(car);
    const Ride* r = ride_get_used(car->m_Ride);
    const uint8_t status = head ? head->m_Status : car->m_Status;
    // No puff on a ride with an entrance style other than 0 while the train's status is 0 or 5.
    // The head's status counts for the whole train; the car's own is the fallback.
    if (r && r->m_EntranceStyle != 0 && (status == 0 || status == 5))
        return;
    const int row = car->m_Pitch == 2 ? 1 : car->m_Pitch == 6 ? 2 : 0;
    const SpriteRecord* s = sprite_of(car);
    // Halves the heading to one of 16 entries: 8 and 9 both give 4, which is (0, 11, 22) in row 0.
    const int8_t* o = PUFF_OFFSETS[row][(s->m_Orientation / 2) & 15];
    misc_create_rising_puff(s->m_X + o[0], s->m_Y + o[1], s->m_Z + o[2]);
}

}  // namespace

uint8_t vehicle_track_turn_class(int type) { return type >= 0 && type < 256 ? TRACK_TURN_CLASS[size_t(type)] : 0; }

// The swing behaves like a damped spring: the angle pulls the speed back, a turn pushes it. With
// speed 50, angle 640, class 8 and v 163840 the speed is 50 - 10 + 20 = 60 and the angle 700;
// damping then leaves 59.
void vehicle_update_swing(Vehicle* car, int32_t v) {
    int32_t speed = car->m_SwingSpeed - car->m_SwingAngle / 64;
    const int cls = vehicle_track_turn_class(car_type(car));
    // Keeps the table index in bounds, and keeps class 0 away from the zero divisor.
    if (cls >= 1 && cls <= TURN_CLASS_SWING_LAST) {
        int32_t divisor = SWING_DIVISOR[cls];
        // The push reverses at the split point and is half as strong from there on.
        if (cls == 1)
            divisor = car->m_TrackProgress < CLASS_SPLIT_POINT ? 16384 : -32768;
        else if (cls == 2)
            divisor = car->m_TrackProgress < CLASS_SPLIT_POINT ? -16384 : 32768;
        speed += v / divisor;
    }
    const Range range = swing_range(car, vehicle_entry_flags(car));
    const int32_t a = car->m_SwingAngle + speed;
    // A car that would pass its limit stops dead there; otherwise a thirty-second of the speed is
    // lost. Both tests use the angle before it is clamped.
    if (a < range.m_Low || a > range.m_High)
        speed = 0;
    else
        speed -= speed / 32;
    car->m_SwingSpeed = int16_t(std::clamp<int32_t>(speed, INT16_MIN, INT16_MAX));
    car->m_SwingAngle = int16_t(std::clamp(a, range.m_Low, range.m_High));
    const uint8_t image = swing_image_of(car->m_SwingAngle);
    // Many angles share one image, so the car is redrawn only when the image changes.
    if (image != car->m_SwingImage) {
        car->m_SwingImage = image;
        invalidate_entity(sprite_of(car));
    }
}

void vehicle_update_spin(Vehicle* car, int32_t v) {
    const int cls = vehicle_track_turn_class(car_type(car));
    // The speed is dropped but the position stays, so the car keeps facing the way it was.
    if ((car->m_UpdateFlags & VEHICLE_UPDATE_ROTATION_OFF) || cls > TURN_CLASS_SPIN_LAST) {
        car->m_SpinSpeed = 0;
        return;
    }
    const int inertia = std::min<int>(entry_byte(car, VEHICLE_ENTRY_SPIN_INERTIA), 23);
    const bool early = car->m_TrackProgress < CLASS_SPLIT_POINT;
    int32_t change = 0;
    switch (cls) {
    // Without a turn there is no push, but the car still turns on its old speed below and loses
    // some to friction.
    case 0: break;
    case 1: change = early ? v >> (inertia + 8) : -(v >> (inertia + 9)); break;
    case 2: change = early ? -(v >> (inertia + 8)) : v >> (inertia + 9); break;
    case 11: change = car->m_TrackProgress < CLASS_11_START_POINT ? 0 : v >> (inertia + 5); break;
    case 12: change = -(v >> (inertia + 5)); break;
    case 13: {
        const int32_t d = v >> (inertia + 6);
        // The parity of the car's sprite index picks the direction, so cars on the same piece can
        // spin opposite ways.
        change = (vehicle_index(car) & 1) ? d : -d;
        break;
    }
    default: {
        const int32_t d = v >> (inertia + SPIN_SHIFT[cls]);
        // Classes 3 to 6 push one way and 7 to 10 the other. Class 4 with inertia 6 shifts by 13,
        // so v 81920 gives -10.
        change = cls <= 6 ? -d : d;
        break;
    }
    }
    // The clamp limits the turn to 6 position steps a tick and lets the speed fit its 16-bit
    // field.
    int32_t speed = std::clamp<int32_t>(car->m_SpinSpeed + change, -SPIN_SPEED_MAX, SPIN_SPEED_MAX);
    // The whole part of the speed over 256 moves the position, which wraps as a byte. At friction
    // 5 a speed of 640 moves it by 2 and then falls by 20 to 620.
    car->m_SpinPosition = uint8_t(car->m_SpinPosition + (speed >> 8));
    const int friction = std::min<int>(entry_byte(car, VEHICLE_ENTRY_SPIN_FRICTION), 15);
    speed -= speed >> friction;
    car->m_SpinSpeed = int16_t(speed);
    invalidate_entity(sprite_of(car));
}

// Picks the frame by the entry's animation kind. Kinds driven by distance add the velocity to an
// unsigned timer and read the frame from its high bits, so the timer may wrap and a train running
// backwards plays the frames in reverse.
void vehicle_update_animation(Vehicle* car, int32_t v) {
    const uint8_t kind = entry_byte(car, VEHICLE_ENTRY_ANIMATION_KIND);
    const uint8_t before = car->m_AnimationFrame;
    uint8_t frame = before;
    switch (kind) {
    case 0: return;
    case 1:
        car->m_AnimationTimer += uint32_t(v);
        frame = uint8_t((car->m_AnimationTimer >> 20) & 3);
        // Bit 1 flips between frames 1 and 2 and between 3 and 0, which makes two puffs per cycle.
        if ((frame ^ before) & 2)
            puff(car);
        break;
    case 2:
        car->m_AnimationTimer += uint32_t(v);
        // Masking with 2 gives frames 0 and 2, not 0 and 1.
        frame = uint8_t((car->m_AnimationTimer >> 18) & 2);
        break;
    case 3:
        car->m_AnimationTimer += uint32_t(v);
        // Scales eight timer bits to six frames: 128 gives 3 and 255 gives 5. The next kind does
        // the same with seven.
        frame = uint8_t((((car->m_AnimationTimer >> 13) & 255) * 6) >> 8);
        break;
    case 4:
        car->m_AnimationTimer += uint32_t(v);
        frame = uint8_t((((car->m_AnimationTimer >> 13) & 255) * 7) >> 8);
        break;
    case 5:
        car->m_AnimationTimer += uint32_t(v);
        frame = uint8_t((car->m_AnimationTimer >> 19) & 1);
        break;
    case 6:
        // Runs on ticks rather than distance, so it also plays while the train stands.
        if (timer_carry(car))
            frame = uint8_t((before + 1) & 7);
        break;
    case 8:
        // An empty car holds its frame and its timer, except in a designer run.
        if (!(car->m_UpdateFlags & VEHICLE_UPDATE_DESIGNER_RUN) && car->m_RiderCount == 0)
            return;
        car->m_AnimationTimer += uint32_t(v);
        frame = uint8_t((car->m_AnimationTimer >> 19) & 3);
        break;
    case 9:
        // The timer advances only while the seats are off target; each carry then turns them one
        // step.
        if (car->m_SeatRotation == car->m_TargetSeatRotation || !timer_carry(car))
            return;
        car->m_SeatRotation = uint8_t(car->m_SeatRotation + (car->m_SeatRotation < car->m_TargetSeatRotation ? 1 : -1));
        frame = uint8_t((car->m_SeatRotation + 4) & 7);
        break;
    default:
        // 7, and every kind from the last rule's on.
        static_assert(ANIMATION_KIND_LAST_RULE == 10);
        car->m_AnimationTimer += uint32_t(v);
        frame = uint8_t((car->m_AnimationTimer >> 18) & 3);
        break;
    }
    if (frame != before) {
        car->m_AnimationFrame = frame;
        invalidate_entity(sprite_of(car));
    }
}

void vehicle_update_swinging_car(Vehicle* car) { vehicle_update_swing(car, train_velocity(car)); }
void vehicle_update_spinning_car(Vehicle* car) { vehicle_update_spin(car, train_velocity(car)); }
void vehicle_update_additional_animation(Vehicle* car) { vehicle_update_animation(car, train_velocity(car)); }
// ---- Doors ----

namespace {

constexpr int TILE_ANIMATION_DOOR = 12;
constexpr uint8_t DOOR_SOUND_OPEN = 60;
constexpr uint8_t DOOR_SOUND_CLOSE = 61;
constexpr uint8_t DOOR_SOUND_SHUTTER = 62;
constexpr uint8_t DOOR_SOUND_NONE = 255;

// The door-sound kind of a wall's object (bits 1 and 2 of its flags B); 0 without an object.
int door_sound_kind(const TileElement* wall) {
    // The length test ensures that the flags byte lies inside the object's data before it is read.
    // Flags 4 give kind 2.
    const int slot = wall_element_get_slot(wall);
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_WALL, slot);
    if (!data || plugin_slot_length(OBJECT_TYPE_WALL, slot) < OBJECT_RECORD_BYTES[OBJECT_TYPE_WALL])
        return 0;
    return (data[WALL_FLAGS_B] >> 1) & 3;
}

uint8_t door_sound(const TileElement* wall, bool opening) {
    switch (door_sound_kind(wall)) {
    case 1: return opening ? DOOR_SOUND_OPEN : DOOR_SOUND_CLOSE;
    case 2: return DOOR_SOUND_SHUTTER;
    default: return DOOR_SOUND_NONE;
    }
}

// Base height and edge must both match, since one tile can hold walls on several edges and levels.
TileElement* find_wall(int x, int y, int base, int edge) {
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_WALL && tile_element_get_base(e) == base &&
            wall_element_get_edge(e) == edge)
            return e;
    return nullptr;
}

// Opens the door for a car that is not its train's last, else lets it swing shut.
void swing_door(Vehicle* car, TileElement* wall, int x, int y, uint8_t open_bits, uint8_t close_bits) {
    const bool last = car->m_NextCar == 0xFFFF;
    // The low three bits of the byte are kept; the door bits above them are replaced as a whole.
    wall->m_Bytes[7] = uint8_t((wall->m_Bytes[7] & 7) | (last ? close_bits : open_bits));
    // The map animation is registered on opening only, not when the last car lets the door go.
    if (!last)
        map_animation_create(x, y, tile_element_get_base(wall), TILE_ANIMATION_DOOR);
    const uint8_t sound = door_sound(wall, !last);
    if (sound != DOOR_SOUND_NONE)
        play_sound_at_position(sound, car->m_TrackX, car->m_TrackY, car->m_TrackZ);
}

}  // namespace

void vehicle_update_door_entering(Vehicle* car, TileElement*) {
    const int set = track_ride_table_set(car->m_Ride);
    const int type = car_type(car);
    const TrackPieceGeometry* g = track_piece_geometry(set, type);
    const TrackBlock* first = track_piece_blocks(set, type);
    if (!g || !first)
        return;
    const int direction = car->m_TrackTypeDir & 3;
    const int base = (car->m_TrackZ + g->m_EntryHeight) / 8;
    // The entry direction is turned with the piece, then ^ 2 takes the opposite edge, the one the
    // car comes in through: 3 becomes 1.
    const int edge = ((direction + g->m_EntryDirection) & 3) ^ 2;
    if (TileElement* wall = find_wall(car->m_TrackX, car->m_TrackY, base, edge))
        swing_door(car, wall, car->m_TrackX, car->m_TrackY, 0x88, 0xB0);
}

void vehicle_update_door_leaving(Vehicle* car, TileElement*) {
    const int set = track_ride_table_set(car->m_Ride);
    const int type = car_type(car);
    const TrackPieceGeometry* g = track_piece_geometry(set, type);
    const TrackBlock* first = track_piece_blocks(set, type);
    if (!g || !first)
        return;
    // Stops on the last real block before the end mark; its height is needed for the exit.
    const TrackBlock* last = first;
    for (int n = 0; n < TRACK_BLOCK_MAX && last[1].m_Index != TRACK_BLOCK_END; ++n)
        ++last;
    const SpriteRecord* s = sprite_of(car);
    // The wall is sought on the tile under the car's sprite, not at the piece's origin: x 175
    // gives tile 160. So the car must still stand on the piece's last tile.
    const int x = s->m_X & ~31;
    const int y = s->m_Y & ~31;
    const int base = (car->m_TrackZ + first->m_Z + g->m_ExitHeight - last->m_Z) / 8;
    // The far edge in the direction of travel, so no ^ 2 here. The door bits passed below differ
    // from those for entering in the top bit alone.
    const int edge = ((car->m_TrackTypeDir & 3) + g->m_ExitDirection) & 3;
    if (TileElement* wall = find_wall(x, y, base, edge))
        swing_door(car, wall, x, y, 0x08, 0x30);
}
bool vehicle_free_spot_is_free(const Vehicle* car, int x, int y) { return !dodgem_spot_blocked(car, x, y, nullptr); }
