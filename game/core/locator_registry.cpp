#include "game/core/locator_registry.h"

#include "engine/EngineLog.h"
#include "game/core/locator_types.h"
#include "game/core/sprite.h"

namespace {

constexpr int SPRITE_COUNT_MAX = 15000;
constexpr int16_t OFF_MAP_X = int16_t(-0x8000);

void put(int32_t* out, int32_t value) {
    if (out)
        *out = value;
}

}  // namespace

void locator_registry_invalidate() {}

bool locator_position_of_unique_id(int64_t uniqueId, int32_t* x, int32_t* y, int32_t* z) {
    put(x, 0);
    put(y, 0);
    put(z, 0);
    const int kind = int(uniqueId & 0xFF);
    if (kind != LOCATOR_UNIQUE_KIND_VEHICLE && kind != LOCATOR_KIND_PERSON) {
        engine_log("No location for unique ID to possible for this type yet!");
        return false;
    }
    const int64_t index = uniqueId >> 8;
    if (index < 0 || index >= SPRITE_COUNT_MAX)
        return false;
    const SpriteRecord* sprite = sprite_get(int(index));
    if (sprite->m_Kind == SPRITE_KIND_FREE || sprite->m_X == OFF_MAP_X)
        return false;
    put(x, sprite->m_X);
    put(y, sprite->m_Y);
    put(z, sprite->m_Z);
    return true;
}
