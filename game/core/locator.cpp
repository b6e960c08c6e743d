#include "game/core/locator.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/sprite.h"

namespace {
void set_id(Locator& locator, uint8_t kind, uint64_t index) { locator.m_Id = kind | index << 8; }
}  // namespace

void locator_clear(Locator& locator) { std::memset(&locator, 0xFF, sizeof(locator)); }

// Heights stay 0 until the map can answer the land height at a point.
void SetLocatorResultFromTypeAndIndex(int type, uint32_t index, Locator* locator) {
    if (locator == nullptr)
        return;
    switch (type) {
    case LOCATOR_INFO_MAP_POSITION: {
        std::memset(locator, 0, sizeof(*locator));
        uint32_t x = index & 0xFFFF;
        uint32_t y = index >> 16;
        set_id(*locator, LOCATOR_KIND_MAP_POSITION, x | y << 16);
        locator->m_ElementFlag = 1;
        locator->m_PickKind = 1;
        locator->m_X = int16_t(x);
        locator->m_Y = int16_t(y);
        locator->m_Key.m_X = int16_t(x);
        locator->m_Key.m_Y = int16_t(y);
        return;
    }
    case LOCATOR_INFO_RIDE: {
        if (index >= uint32_t(RIDE_COUNT) || g_GameState.m_Park.m_Rides[index].m_Type == RIDE_TYPE_NONE) {
            engine_log("Locator for ride %u: no such ride", unsigned(index));
            return;
        }
        Ride& ride = g_GameState.m_Park.m_Rides[index];
        int tile_x = ride.m_OverallView & 0xFF;
        int tile_y = ride.m_OverallView >> 8;
        std::memset(locator, 0, sizeof(*locator));
        set_id(*locator, LOCATOR_KIND_RIDE, index);
        locator->m_ElementFlag = 0;
        locator->m_PickKind = 3;
        locator->m_X = int16_t(tile_x * 32 + 16);
        locator->m_Y = int16_t(tile_y * 32 + 16);
        locator->m_Pointer = &ride;
        return;
    }
    case LOCATOR_INFO_PERSON: {
        if (index >= uint32_t(SPRITE_SLOT_COUNT) || sprite_get(int(index))->m_Kind != SPRITE_KIND_PERSON) {
            engine_log("Warning - infotype person not from man!");
            return;
        }
        SpriteRecord* sprite = sprite_get(int(index));
        std::memset(locator, 0, sizeof(*locator));
        set_id(*locator, LOCATOR_KIND_PERSON, index);
        locator->m_PickKind = 2;
        locator->m_X = sprite->m_X;
        locator->m_Y = sprite->m_Y;
        locator->m_Z = sprite->m_Z;
        locator->m_Pointer = sprite;
        return;
    }
    default: engine_log("SetLocatorResultFromTypeAndIndex unhandled for type %d", type); return;
    }
}
