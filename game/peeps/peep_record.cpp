#include "game/peeps/peep_record.h"

#include "game/core/le_fields.h"
#include "game/core/sprite.h"

namespace {

bool in_record(int offset, int width) { return offset >= 0 && offset + width <= int(sizeof(SpriteRecord)); }

const uint8_t* bytes(const SpriteRecord& peep) { return reinterpret_cast<const uint8_t*>(&peep); }
uint8_t* bytes(SpriteRecord& peep) { return reinterpret_cast<uint8_t*>(&peep); }

}  // namespace

uint8_t peep_field_u8(const SpriteRecord& peep, int offset) { return in_record(offset, 1) ? bytes(peep)[offset] : 0; }

uint16_t peep_field_u16(const SpriteRecord& peep, int offset) {
    return in_record(offset, 2) ? read_le16(bytes(peep) + offset) : 0;
}

uint32_t peep_field_u32(const SpriteRecord& peep, int offset) {
    return in_record(offset, 4) ? read_le32(bytes(peep) + offset) : 0;
}

void peep_set_field_u8(SpriteRecord& peep, int offset, uint8_t value) {
    if (in_record(offset, 1))
        bytes(peep)[offset] = value;
}

void peep_set_field_u16(SpriteRecord& peep, int offset, uint16_t value) {
    if (in_record(offset, 2))
        write_le16(bytes(peep) + offset, value);
}

void peep_set_field_u32(SpriteRecord& peep, int offset, uint32_t value) {
    if (in_record(offset, 4))
        write_le32(bytes(peep) + offset, value);
}

uint16_t peep_list_first() { return sprite_list_head(SPRITE_LIST_PEOPLE); }

SpriteRecord* peep_at(uint16_t index) {
    if (index >= SPRITE_SLOT_COUNT)
        return nullptr;
    SpriteRecord* sprite = sprite_get(index);
    return sprite->m_Kind == SPRITE_KIND_PERSON ? sprite : nullptr;
}

uint16_t peep_list_next(uint16_t index) {
    const SpriteRecord* sprite = peep_at(index);
    return sprite ? sprite->m_Next : SPRITE_INDEX_NONE;
}
