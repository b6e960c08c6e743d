/*
 * Gives access to a person's fields by byte offset and turns slot indices into person records. A
 * getter or setter first checks that the access fits in the record, then settles any lazily kept
 * value it overlaps, then touches the bytes; a setter ends by calling peep_tick_bits_note on the
 * changed record. The slot lookups share peep_at, which answers null for an index outside the pool
 * or a slot of another kind, so a walk along the list ends there.
 */
#include "game/peeps/peep_record.h"

#include <cstddef>

#include "game/core/GameState.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_counters.h"
#include "game/peeps/peep_tick_bits.h"

// Peep is laid over the sprite slot by a cast, so the shared fields must have the same offsets in
// both types. A field that moves stops the build here instead of being read from the wrong bytes.
static_assert(sizeof(Peep) == sizeof(SpriteRecord));
static_assert(offsetof(Peep, m_NextInTile) == offsetof(SpriteRecord, m_NextInTile));
static_assert(offsetof(Peep, m_X) == offsetof(SpriteRecord, m_X));
static_assert(offsetof(Peep, m_NameId) == offsetof(SpriteRecord, m_NameId));
static_assert(PEEP_FIELD_STATE == offsetof(Peep, m_State));
static_assert(PEEP_FIELD_TYPE == offsetof(Peep, m_PeepType));
static_assert(PEEP_FIELD_HAPPINESS == offsetof(Peep, m_Happiness));
static_assert(PEEP_FIELD_THOUGHT_TYPE == offsetof(Peep, m_Thoughts));
static_assert(PEEP_FIELD_THOUGHT_AGE == offsetof(Peep, m_Thoughts) + 2);
static_assert(PEEP_FIELD_TARGET_RIDE == offsetof(Peep, m_TargetRide));
static_assert(PEEP_FIELD_FLAGS == offsetof(Peep, m_PeepFlags));
static_assert(PEEP_FIELD_VOUCHER_TYPE == offsetof(Peep, m_VoucherType));
static_assert(PEEP_FIELD_ITEMS_LOW == offsetof(Peep, m_ItemsLow));
static_assert(PEEP_FIELD_DIRECTION == offsetof(Peep, m_Direction));
static_assert(PEEP_FIELD_DEST_TOLERANCE == offsetof(Peep, m_DestTolerance));

namespace {

// The width counts as well: in the 256-byte record a u32 at offset 252 ends at 256 and passes, one
// at 253 does not.
bool in_record(int offset, int width) { return offset >= 0 && offset + width <= int(sizeof(SpriteRecord)); }

// The previous ride and the thoughts, whose timers the lazy form may owe.
constexpr int COUNTED_FIRST = int(offsetof(Peep, m_PreviousRide));
constexpr int COUNTED_END = int(offsetof(Peep, m_Thoughts) + sizeof(Peep::m_Thoughts));
// The movement budget, which the deferred walk may owe.
constexpr int BUDGET = int(offsetof(Peep, m_StepBudget));

// Before a field there is read or written, the record gets what it owes.
void settle_for(const SpriteRecord& peep, int offset, int width) {
    // An overlap test on half-open ranges, so a wide access that begins before the counted fields
    // and runs into them settles them too.
    if (offset < COUNTED_END && offset + width > COUNTED_FIRST)
        peep_counters_settle(peep);
    else if (offset <= BUDGET && offset + width > BUDGET)
        peep_motion_touch(peep);
}

const uint8_t* bytes(const SpriteRecord& peep) { return reinterpret_cast<const uint8_t*>(&peep); }
uint8_t* bytes(SpriteRecord& peep) { return reinterpret_cast<uint8_t*>(&peep); }

}  // namespace

// An offset outside the record reads as 0, which a caller cannot tell from a stored 0.
uint8_t peep_field_u8(const SpriteRecord& peep, int offset) {
    if (!in_record(offset, 1))
        return 0;
    settle_for(peep, offset, 1);
    return bytes(peep)[offset];
}

uint16_t peep_field_u16(const SpriteRecord& peep, int offset) {
    if (!in_record(offset, 2))
        return 0;
    settle_for(peep, offset, 2);
    return read_le16(bytes(peep) + offset);
}

uint32_t peep_field_u32(const SpriteRecord& peep, int offset) {
    if (!in_record(offset, 4))
        return 0;
    settle_for(peep, offset, 4);
    return read_le32(bytes(peep) + offset);
}

void peep_set_field_u8(SpriteRecord& peep, int offset, uint8_t value) {
    if (!in_record(offset, 1))
        return;
    // What is owed belongs to the old value, so it is settled before the store.
    settle_for(peep, offset, 1);
    bytes(peep)[offset] = value;
    peep_tick_bits_note(peep);
}

void peep_set_field_u16(SpriteRecord& peep, int offset, uint16_t value) {
    if (!in_record(offset, 2))
        return;
    settle_for(peep, offset, 2);
    write_le16(bytes(peep) + offset, value);
    peep_tick_bits_note(peep);
}

void peep_set_field_u32(SpriteRecord& peep, int offset, uint32_t value) {
    if (!in_record(offset, 4))
        return;
    settle_for(peep, offset, 4);
    write_le32(bytes(peep) + offset, value);
    peep_tick_bits_note(peep);
}

uint16_t peep_list_first() { return sprite_list_head(SPRITE_LIST_PEOPLE); }

// Checks the kind but not the list the slot is on; peep_get adds that test.
SpriteRecord* peep_at(uint16_t index) {
    if (index >= SPRITE_SLOT_COUNT)
        return nullptr;
    // In range: the slot itself, as sprite_get gives it.
    SpriteRecord* sprite = &g_GameState.m_Sprites[index];
    return sprite->m_Kind == SPRITE_KIND_PERSON ? sprite : nullptr;
}

uint16_t peep_list_next(uint16_t index) {
    const SpriteRecord* sprite = peep_at(index);
    return sprite ? sprite->m_Next : SPRITE_INDEX_NONE;
}

Peep* peep_get(uint16_t index) {
    SpriteRecord* sprite = peep_at(index);
    return sprite && sprite->m_List == SPRITE_LIST_PEOPLE ? peep_of(sprite) : nullptr;
}
