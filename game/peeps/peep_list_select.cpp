/*
 * Holds a single sprite index, nobody at start; setting it posts a person window update even when
 * the index is unchanged.
 */
#include "game/peeps/peep_list_select.h"

#include "game/core/window_update.h"

namespace {

uint16_t s_Selected = PEEP_LIST_NONE;

}  // namespace

void peep_list_select(uint16_t sprite) {
    s_Selected = sprite;
    post_window_update(WINDOW_UPDATE_PERSON, sprite);
}

uint16_t peep_list_selected() { return s_Selected; }
