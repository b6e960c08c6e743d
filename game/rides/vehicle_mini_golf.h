#pragma once
// Mini golf: each train is a player car followed by its ball, and both walk scripted runs
// (motion kinds 9 to 14) of ordinary points and instruction points: wait, hand over to the
// partner, play an animation, let a ball hold or free its point, choose the next path. It
// replaces the track motion step for entries with the mini golf flag.
#include <cstdint>

struct Vehicle;

// golf_flags bits.
enum GolfFlags : uint8_t {
    GOLF_HAND_OVER_1 = 0x01,  // wait for the partner's bit too, then both go on
    GOLF_HAND_OVER_2 = 0x02,
    GOLF_ANIMATING = 0x04,
    GOLF_WAIT_FOR_HOLD = 0x08,  // a ball waits until no other ball holds the piece
    GOLF_HOLDING = 0x10,
    GOLF_RELEASED = 0x20,
};

constexpr int16_t GOLF_INSTRUCTION_POINT = int16_t(-32768);  // x of an instruction point
constexpr uint8_t GOLF_ANIMATION_COUNT = 9;

// One motion step of a mini golf train (its head); MotionResult bits, `station` the
// station index reached or -1.
uint32_t vehicle_update_mini_golf_motion(Vehicle* head, int* station);
// The player's motion kind for the next path, from the low 16 bits of a random word.
uint8_t mini_golf_path_kind(uint16_t word);
