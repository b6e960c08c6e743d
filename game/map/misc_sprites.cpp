#include "game/map/misc_sprites.h"

#include "game/core/sprite.h"
#include "game/core/window_update.h"

void misc_remove_all_ducks() {
    // The walk reads each link before removing and is bounded, so a damaged list
    // cannot loop.
    uint16_t index = sprite_list_head(SPRITE_LIST_EFFECTS);
    for (int steps = 0; index != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        SpriteRecord* sprite = sprite_get(index);
        if (sprite->m_Kind != SPRITE_KIND_EFFECT)
            break;
        index = sprite->m_Next;
        if (sprite->m_Subtype == MISC_SPRITE_DUCK) {
            invalidate_entity_zoom0(sprite);
            sprite_remove(sprite);
        }
    }
}
