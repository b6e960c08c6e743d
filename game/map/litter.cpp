// Litter.
#include "game/map/litter.h"

#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/misc_sprites.h"
#include "game/peeps/peep_record.h"

namespace {

// Landing offset per direction (0 -x, 1 +y, 2 +x, 3 -y): a step of 32 divided by 8.
constexpr int LANDING_DX[4] = {-4, 0, 4, 0};
// Pairs with the x table by direction. A direction of 1 moves the landing point by 4 in y and
// leaves x alone.
constexpr int LANDING_DY[4] = {0, 4, 0, -4};
constexpr int PATH_REACH = 32;  // litter lands on a path up to this far below it
constexpr uint8_t LITTER_EXTENT_ABOVE = 6;
constexpr uint8_t LITTER_HALF_WIDTH = 6;
constexpr uint8_t LITTER_EXTENT_BELOW = 3;

// A path counts once the walk has passed the surface, so one listed below ground is ignored. A
// path with base 14 lies at 112 and accepts z from 112 to 144, both ends included.
bool path_under(int x, int y, int z) {
    bool after_surface = false;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        const int kind = tile_element_get_kind(e);
        if (kind == TILE_ELEMENT_KIND_SURFACE) {
            after_surface = true;
            continue;
        }
        const int base = tile_element_get_base(e) * 8;
        if (after_surface && kind == TILE_ELEMENT_KIND_PATH && base <= z && z <= base + PATH_REACH)
            return true;
    }
    return false;
}

uint32_t created_at(const SpriteRecord& litter) { return peep_field_u32(litter, LITTER_FIELD_CREATION_TICK); }

// The oldest litter (the first of equal age in list order), null for none.
SpriteRecord* oldest_litter() {
    SpriteRecord* oldest = nullptr;
    uint16_t index = sprite_list_head(SPRITE_LIST_LITTER);
    // The step bound ends the walk even if damaged links form a loop.
    for (int steps = 0; index != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        SpriteRecord* sprite = sprite_get(index);
        if (sprite->m_Kind != SPRITE_KIND_LITTER)
            break;
        if (oldest == nullptr || created_at(*sprite) < created_at(*oldest))
            oldest = sprite;
        index = sprite->m_Next;
    }
    return oldest;
}

// Removes every litter of the tile chain of (x, y) for which `near` holds. The next link
// is read before a removal; the walk is bounded like every pool walk.
template <typename Near>
void remove_litter(int x, int y, Near&& near) {
    uint16_t index = sprite_first_on_tile(x, y);
    for (int steps = 0; index != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        SpriteRecord* sprite = sprite_get(index);
        index = sprite->m_NextInTile;
        if (sprite->m_Kind != SPRITE_KIND_LITTER || !near(*sprite))
            continue;
        // The redraw needs the sprite's position, so it comes before the removal gives up the
        // record.
        invalidate_entity_zoom0(sprite);
        sprite_remove(sprite);
    }
}

}  // namespace

void litter_create(int x, int y, int z, int orientation, int type) {
    // Bits 3 and 4 of the orientation pick the direction: 20 gives 2, so x grows by 4. The rights
    // test, the path test and the final position use this shifted point.
    const int d = (orientation >> 3) & 3;
    x += LANDING_DX[d];
    y += LANDING_DY[d];
    if (!land_has_construction_rights(x, y, z) || !path_under(x, y, z))
        return;

    uint32_t now = g_GameState.m_Park.m_ScenarioTicks;
    if (sprite_list_count(SPRITE_LIST_LITTER) >= LITTER_LIMIT) {
        SpriteRecord* oldest = oldest_litter();
        if (oldest != nullptr) {
            invalidate_entity_zoom0(oldest);
            sprite_remove(oldest);
        }
        // The earlier date makes the new piece an early candidate for the next replacement. At
        // tick 10000 it is dated 2320; at tick 5000 it is dated 0, since the unsigned subtraction
        // would wrap.
        now = now > LITTER_REPLACEMENT_AGE ? now - LITTER_REPLACEMENT_AGE : 0;
    }
    SpriteRecord* litter = sprite_allocate(0);
    if (litter == nullptr)
        return;
    // The limit counts members of this list, and oldest_litter stops at a sprite of another kind,
    // so list and kind must be set together.
    sprite_move_to_list(litter, SPRITE_LIST_LITTER);
    litter->m_Kind = SPRITE_KIND_LITTER;
    litter->m_Subtype = uint8_t(type);
    litter->m_Orientation = uint8_t(orientation);
    litter->m_ExtentAbove = LITTER_EXTENT_ABOVE;
    litter->m_HalfWidth = LITTER_HALF_WIDTH;
    litter->m_ExtentBelow = LITTER_EXTENT_BELOW;
    peep_set_field_u32(*litter, LITTER_FIELD_CREATION_TICK, now);
    sprite_move(litter, x, y, z);
    invalidate_entity_zoom0(litter);
}

void litter_remove_at(int x, int y, int z) {
    remove_litter(x, y, [&](const SpriteRecord& s) { return std::abs(s.m_Z - z) <= 31; });
}

void litter_remove_near(int x, int y, int z) {
    // The reach is a box with its bounds included: a piece 8 units off in both x and y still goes.
    remove_litter(x, y, [&](const SpriteRecord& s) {
        return std::abs(s.m_Z - z) <= 16 && std::abs(s.m_X - x) <= 8 && std::abs(s.m_Y - y) <= 8;
    });
}
