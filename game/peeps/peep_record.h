#pragma once
// Fields of a person (a sprite slot of kind 1) that code outside the guest module reads
// and writes, by their byte offsets in the 256-byte record (the offsets of Peep), the
// walk of the people list, and the Peep view of a slot.
#include <cstdint>

#include "game/peeps/peep_types.h"

struct SpriteRecord;

enum PeepField : int {
    PEEP_FIELD_ORIENTATION = 30,      // u8: direction x 8
    PEEP_FIELD_OUTSIDE_PARK = 42,     // u8: 1 outside the park
    PEEP_FIELD_STATE = 43,            // u8
    PEEP_FIELD_TYPE = 46,             // u8: 0 guest, 1 staff
    PEEP_FIELD_STAFF_TYPE = 47,       // u8 (staff)
    PEEP_FIELD_SHIRT_COLOUR = 48,     // u8
    PEEP_FIELD_TROUSERS_COLOUR = 49,  // u8
    PEEP_FIELD_DEST_X = 50,           // i16
    PEEP_FIELD_DEST_Y = 52,           // i16
    PEEP_FIELD_DEST_TOLERANCE = 54,   // u8
    PEEP_FIELD_HAPPINESS = 58,        // u8
    PEEP_FIELD_DIRECTION = 120,       // u8: 0 to 3
    PEEP_FIELD_THOUGHT_TYPE = 176,    // u8: the newest thought; 255 none
    PEEP_FIELD_THOUGHT_AGE = 178,     // u8
    PEEP_FIELD_TARGET_RIDE = 197,     // u8; 255 none
    PEEP_FIELD_TARGET_TIMER = 198,    // u8
    PEEP_FIELD_FLAGS = 200,           // u32
    PEEP_FIELD_VOUCHER_TYPE = 240,    // u8
    PEEP_FIELD_VOUCHER_TARGET = 241,  // u8
    PEEP_FIELD_ITEMS_LOW = 252,       // u32: items 0 to 31
};

constexpr int STAFF_TYPE_COUNT = 4;
constexpr uint32_t PEEP_ITEM_VOUCHER = 0x4000;

// The Peep view of a sprite slot and back; the slot is the record.
inline Peep* peep_of(SpriteRecord* sprite) { return reinterpret_cast<Peep*>(sprite); }
inline const Peep* peep_of(const SpriteRecord* sprite) { return reinterpret_cast<const Peep*>(sprite); }
inline SpriteRecord* peep_sprite(Peep& peep) { return reinterpret_cast<SpriteRecord*>(&peep); }
inline const SpriteRecord* peep_sprite(const Peep& peep) { return reinterpret_cast<const SpriteRecord*>(&peep); }

uint8_t peep_field_u8(const SpriteRecord& peep, int offset);
uint16_t peep_field_u16(const SpriteRecord& peep, int offset);
uint32_t peep_field_u32(const SpriteRecord& peep, int offset);
void peep_set_field_u8(SpriteRecord& peep, int offset, uint8_t value);
void peep_set_field_u16(SpriteRecord& peep, int offset, uint16_t value);
void peep_set_field_u32(SpriteRecord& peep, int offset, uint32_t value);

// Calls `fn` for every person on the people list, in list order. The walk reads each
// link before the call and stops after as many steps as the pool has slots, so a
// damaged list from a park file cannot loop.
template <typename Fn>
void peep_for_each(Fn&& fn);

// The next person after `index` on the people list, 0xFFFF at the end.
uint16_t peep_list_next(uint16_t index);
uint16_t peep_list_first();
SpriteRecord* peep_at(uint16_t index);
// The person in slot `index`, null when the index is outside the pool or the slot is not
// a person on the people list.
Peep* peep_get(uint16_t index);

template <typename Fn>
void peep_for_each(Fn&& fn) {
    int steps = 0;
    for (uint16_t i = peep_list_first(); i != 0xFFFF && steps < 15000; ++steps) {
        SpriteRecord* peep = peep_at(i);
        const uint16_t next = peep_list_next(i);
        if (!peep)
            return;
        fn(*peep);
        i = next;
    }
}
