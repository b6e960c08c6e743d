// Heights for the park-entrance tool.
#include "game/rides/park_entrance_tool.h"

#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"

namespace {
constexpr int SURFACE_SLOPE_CORNERS = 0x0F;
constexpr int SURFACE_SLOPE_STEEP = 0x10;
}  // namespace

bool park_entrance_tool_height(int x, int y, int direction, int* height, int* rotation) {
    if (!map_coords_valid(x, y))
        return false;
    const TileElement* surface = map_get_surface_element_at(x, y);
    if (!surface)
        return false;
    // A water level of 0 counts as dry land, so the slope matters only there; a flooded tile
    // returns its water level unchanged.
    int h = surface_element_get_water_level(surface);
    if (h == 0) {
        const int slope = surface_element_get_slope(surface);
        h = tile_element_get_base(surface) / 2;
        // The two tests add up: base 14 with slope 0x1D gives 7, then 8 for the corner bits and 9
        // for the steep bit.
        if (slope & SURFACE_SLOPE_CORNERS)
            ++h;
        if (slope & SURFACE_SLOPE_STEEP)
            ++h;
    }
    if (height)
        *height = h;
    // The mask also wraps a negative difference: direction 0 in view rotation 1 gives -1, stored
    // as 3.
    if (rotation)
        *rotation = (direction - view_current_rotation()) & 3;
    return true;
}
