// The queue banner's tile animation. The footpath painter is not built yet: the banner is
// repainted whichever way it faces.
#include "game/paint/paint_path.h"

#include "game/core/window_update.h"
#include "game/map/map.h"

namespace {
constexpr int BANNER_LOW = 16;
constexpr int BANNER_HIGH = 46;
constexpr int GONE_HEIGHT = 48;
}  // namespace

int footpath_animation_handler(int x, int y, int base) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_PATH || tile_element_get_base(e) != base ||
            !path_element_is_queue(e) || !path_element_has_queue_banner(e))
            continue;
        invalidate_tile_range(x, y, base * 8 + BANNER_LOW, base * 8 + BANNER_HIGH, VIEW_ZOOM_CLASS_ZOOM01);
        return 1;
    }
    invalidate_tile_range(x, y, base * 8, base * 8 + GONE_HEIGHT, VIEW_ZOOM_CLASS_ALL);
    return 0;
}
