#pragma once
// The vehicle fields of a sprite slot of kind 0: every car of a train is one slot, its
// fields at fixed byte offsets of the 256-byte record (park files carry them as bytes).
// Only the fields read and written outside the ride code so far have accessors.
#include <cstddef>
#include <cstdint>

#include "game/core/le_fields.h"
#include "game/core/sprite_types.h"

// Byte offsets in the sprite slot.
enum : int {
    VEHICLE_OFFSET_VELOCITY = 40,  // i32, signed speed along the track
    VEHICLE_OFFSET_RIDE = 48,
    VEHICLE_OFFSET_ENTRY = 49,     // vehicle entry 0 to 3 of the ride object
    VEHICLE_OFFSET_NEXT_CAR = 62,  // u16, 0xFFFF on the last car
    VEHICLE_OFFSET_MASS = 70,      // u16, the empty car plus its riders
    VEHICLE_OFFSET_STATUS = 80,
    VEHICLE_OFFSET_SOUND1_ID = 187,  // running sound, 255 none
    VEHICLE_OFFSET_SOUND1_VOLUME = 188,
    VEHICLE_OFFSET_SOUND2_ID = 189,  // scream or lift sound, 255 none
    VEHICLE_OFFSET_SOUND2_VOLUME = 190,
    VEHICLE_OFFSET_SOUND_SHIFT = 191,  // i8, pitch shift from speed and direction
    VEHICLE_OFFSET_RIDE_OBJECT = 214,
};

constexpr uint8_t VEHICLE_SOUND_NONE = 255;
constexpr uint8_t VEHICLE_STATUS_TRAVELLING = 4;
// A one-shot scream the car forgets once it has been heard.
constexpr uint8_t VEHICLE_SOUND_SCREAM_ONCE = 59;

namespace vehicle_detail {
inline const uint8_t* field(const SpriteRecord* v, int offset) { return reinterpret_cast<const uint8_t*>(v) + offset; }
inline uint8_t* field(SpriteRecord* v, int offset) { return reinterpret_cast<uint8_t*>(v) + offset; }
}  // namespace vehicle_detail

// Every car but the first of its train (the header's subtype byte).
inline bool vehicle_is_trailing_car(const SpriteRecord* v) { return v->m_Subtype != 0; }

inline int32_t vehicle_get_velocity(const SpriteRecord* v) {
    return int32_t(read_le32(vehicle_detail::field(v, VEHICLE_OFFSET_VELOCITY)));
}
inline void vehicle_set_velocity(SpriteRecord* v, int32_t velocity) {
    write_le32(vehicle_detail::field(v, VEHICLE_OFFSET_VELOCITY), uint32_t(velocity));
}

inline uint8_t vehicle_get_ride(const SpriteRecord* v) { return *vehicle_detail::field(v, VEHICLE_OFFSET_RIDE); }
inline void vehicle_set_ride(SpriteRecord* v, uint8_t ride) { *vehicle_detail::field(v, VEHICLE_OFFSET_RIDE) = ride; }
inline uint8_t vehicle_get_entry(const SpriteRecord* v) { return *vehicle_detail::field(v, VEHICLE_OFFSET_ENTRY); }
inline uint8_t vehicle_get_ride_object(const SpriteRecord* v) {
    return *vehicle_detail::field(v, VEHICLE_OFFSET_RIDE_OBJECT);
}

inline uint16_t vehicle_get_next_car(const SpriteRecord* v) {
    return read_le16(vehicle_detail::field(v, VEHICLE_OFFSET_NEXT_CAR));
}
inline void vehicle_set_next_car(SpriteRecord* v, uint16_t next) {
    write_le16(vehicle_detail::field(v, VEHICLE_OFFSET_NEXT_CAR), next);
}

inline uint16_t vehicle_get_mass(const SpriteRecord* v) {
    return read_le16(vehicle_detail::field(v, VEHICLE_OFFSET_MASS));
}
inline void vehicle_set_mass(SpriteRecord* v, uint16_t mass) {
    write_le16(vehicle_detail::field(v, VEHICLE_OFFSET_MASS), mass);
}

inline uint8_t vehicle_get_status(const SpriteRecord* v) { return *vehicle_detail::field(v, VEHICLE_OFFSET_STATUS); }
inline void vehicle_set_status(SpriteRecord* v, uint8_t status) {
    *vehicle_detail::field(v, VEHICLE_OFFSET_STATUS) = status;
}

// The running sound (1) and the scream or lift sound (2), each with its volume byte.
inline uint8_t vehicle_get_sound1_id(const SpriteRecord* v) {
    return *vehicle_detail::field(v, VEHICLE_OFFSET_SOUND1_ID);
}
inline uint8_t vehicle_get_sound1_volume(const SpriteRecord* v) {
    return *vehicle_detail::field(v, VEHICLE_OFFSET_SOUND1_VOLUME);
}
inline uint8_t vehicle_get_sound2_id(const SpriteRecord* v) {
    return *vehicle_detail::field(v, VEHICLE_OFFSET_SOUND2_ID);
}
inline uint8_t vehicle_get_sound2_volume(const SpriteRecord* v) {
    return *vehicle_detail::field(v, VEHICLE_OFFSET_SOUND2_VOLUME);
}
inline void vehicle_set_sound1(SpriteRecord* v, uint8_t id, uint8_t volume) {
    *vehicle_detail::field(v, VEHICLE_OFFSET_SOUND1_ID) = id;
    *vehicle_detail::field(v, VEHICLE_OFFSET_SOUND1_VOLUME) = volume;
}
inline void vehicle_set_sound2(SpriteRecord* v, uint8_t id, uint8_t volume) {
    *vehicle_detail::field(v, VEHICLE_OFFSET_SOUND2_ID) = id;
    *vehicle_detail::field(v, VEHICLE_OFFSET_SOUND2_VOLUME) = volume;
}
inline void vehicle_set_sound2_id(SpriteRecord* v, uint8_t id) {
    *vehicle_detail::field(v, VEHICLE_OFFSET_SOUND2_ID) = id;
}

inline int8_t vehicle_get_sound_shift(const SpriteRecord* v) {
    return int8_t(*vehicle_detail::field(v, VEHICLE_OFFSET_SOUND_SHIFT));
}
inline void vehicle_set_sound_shift(SpriteRecord* v, int8_t shift) {
    *vehicle_detail::field(v, VEHICLE_OFFSET_SOUND_SHIFT) = uint8_t(shift);
}

// Whether the car's vehicle entry in its ride object doubles the speed the running
// sound's pitch comes from (bit 0 of the entry's pitch byte); false without an object.
bool vehicle_sound_pitch_doubled(const SpriteRecord* v);

// ---- The record ----

// A car as a whole record over its sprite slot; the accessors above stay for code that
// reads single fields.
struct Vehicle {
    uint8_t m_Kind;
    uint8_t m_IsTrailingCar;
    uint8_t m_Header2[10];
    uint16_t m_SpriteFlags;  // bit 7: wreckage
    uint8_t m_Header14[17];
    uint8_t m_Pitch;
    uint8_t m_Bank;
    uint8_t m_Raw33[3];
    int32_t m_RemainingDistance;
    int32_t m_Velocity;
    int32_t m_Acceleration;
    uint8_t m_Ride;
    uint8_t m_Entry;
    uint8_t m_MainColour;
    uint8_t m_AdditionalColour;
    uint16_t m_TrackProgress;
    uint16_t m_TrackTypeDir;
    uint16_t m_TrackX;
    uint16_t m_TrackY;
    uint16_t m_TrackZ;
    uint16_t m_NextCar;
    uint16_t m_PrevOnRide;
    uint16_t m_NextOnRide;
    uint16_t m_HalfLength;
    uint16_t m_Mass;
    uint16_t m_UpdateFlags;  // VehicleUpdateFlags
    uint8_t m_SwingImage;
    uint8_t m_CurrentStation;
    int16_t m_SwingAngle;
    int16_t m_SwingSpeed;
    uint8_t m_Status;
    uint8_t m_SubState;
    uint16_t m_Riders[32];
    uint8_t m_RiderColours[32];
    uint8_t m_SeatCount;
    uint8_t m_RiderCount;
    uint8_t m_SeatsTaken;
    uint8_t m_RestraintPosition;
    int16_t m_SpinSpeed;
    uint16_t m_SoundFlags;
    uint8_t m_SpinPosition;
    uint8_t m_Sound1Id;
    uint8_t m_Sound1Volume;
    uint8_t m_Sound2Id;
    uint8_t m_Sound2Volume;
    int8_t m_SoundShift;
    uint16_t m_StatusTimer;
    uint8_t m_TopSpeed;
    uint8_t m_Power;
    uint8_t m_BumpState;
    uint8_t m_AnimationFrame;
    uint8_t m_Raw198[2];
    uint32_t m_AnimationTimer;
    uint8_t m_ScreamSound;
    uint8_t m_MotionKind;
    uint8_t m_LapCount;
    uint8_t m_BrakeSpeed;
    uint16_t m_LostTimer;
    int8_t m_DropCountdown;
    uint8_t m_GolfWait;
    uint8_t m_GolfAnimation;
    uint8_t m_GolfFlags;
    uint8_t m_RideObject;
    uint8_t m_ThirdColour;
    uint8_t m_SeatRotation;
    uint8_t m_TargetSeatRotation;
    uint8_t m_Raw218[38];
};
static_assert(sizeof(Vehicle) == sizeof(SpriteRecord));
static_assert(offsetof(Vehicle, m_SpriteFlags) == 12 && offsetof(Vehicle, m_Pitch) == 31);
static_assert(offsetof(Vehicle, m_RemainingDistance) == 36);
static_assert(offsetof(Vehicle, m_Velocity) == VEHICLE_OFFSET_VELOCITY);
static_assert(offsetof(Vehicle, m_Ride) == VEHICLE_OFFSET_RIDE && offsetof(Vehicle, m_Entry) == VEHICLE_OFFSET_ENTRY);
static_assert(offsetof(Vehicle, m_TrackProgress) == 52 && offsetof(Vehicle, m_TrackX) == 56);
static_assert(offsetof(Vehicle, m_NextCar) == VEHICLE_OFFSET_NEXT_CAR && offsetof(Vehicle, m_NextOnRide) == 66);
static_assert(offsetof(Vehicle, m_Mass) == VEHICLE_OFFSET_MASS && offsetof(Vehicle, m_UpdateFlags) == 72);
static_assert(offsetof(Vehicle, m_Status) == VEHICLE_OFFSET_STATUS && offsetof(Vehicle, m_Riders) == 82);
static_assert(offsetof(Vehicle, m_RiderColours) == 146 && offsetof(Vehicle, m_SeatCount) == 178);
static_assert(offsetof(Vehicle, m_SpinSpeed) == 182 && offsetof(Vehicle, m_Sound1Id) == VEHICLE_OFFSET_SOUND1_ID);
static_assert(offsetof(Vehicle, m_SoundShift) == VEHICLE_OFFSET_SOUND_SHIFT && offsetof(Vehicle, m_StatusTimer) == 192);
static_assert(offsetof(Vehicle, m_AnimationTimer) == 200 && offsetof(Vehicle, m_MotionKind) == 205);
static_assert(offsetof(Vehicle, m_LostTimer) == 208 && offsetof(Vehicle, m_RideObject) == VEHICLE_OFFSET_RIDE_OBJECT);
static_assert(offsetof(Vehicle, m_TargetSeatRotation) == 217);

enum VehicleUpdateFlags : uint16_t {
    VEHICLE_UPDATE_ON_LIFT = 1u << 0,
    VEHICLE_UPDATE_COLLISIONS_OFF = 1u << 1,
    VEHICLE_UPDATE_WAIT_ADJACENT = 1u << 2,
    VEHICLE_UPDATE_BACKWARDS = 1u << 3,
    VEHICLE_UPDATE_READY = 1u << 4,
    VEHICLE_UPDATE_TESTING = 1u << 5,
    VEHICLE_UPDATE_COLLIDED = 1u << 6,
    VEHICLE_UPDATE_HELD = 1u << 7,
    VEHICLE_UPDATE_RESTRAINTS_STUCK = 1u << 8,
    VEHICLE_UPDATE_MALFUNCTION = 1u << 9,
    VEHICLE_UPDATE_DROP_HOLD = 1u << 10,
    VEHICLE_UPDATE_INVERTED = 1u << 11,
    VEHICLE_UPDATE_LAST_LAP = 1u << 12,
    VEHICLE_UPDATE_ROTATION_OFF = 1u << 13,
    VEHICLE_UPDATE_DESIGNER_RUN = 1u << 14,
};

inline Vehicle* vehicle_of(SpriteRecord* s) { return reinterpret_cast<Vehicle*>(s); }
inline const Vehicle* vehicle_of(const SpriteRecord* s) { return reinterpret_cast<const Vehicle*>(s); }
