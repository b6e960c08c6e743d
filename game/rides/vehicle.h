#pragma once
// The vehicle fields of a sprite slot of kind 0: every car of a train is one slot, its
// fields at fixed byte offsets of the 256-byte record (park files carry them as bytes).
// Only the fields read and written outside the ride code so far have accessors.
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
// sound's pitch comes from. Ride objects are not loaded into the game yet: never.
inline bool vehicle_sound_pitch_doubled(const SpriteRecord* v) {
    (void)v;
    return false;
}
