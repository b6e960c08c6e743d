// Water on the map.
#include "game/map/water.h"

#include "game/map/map.h"

void water_fill_low_land() {
    for (int y = 32; y <= 8159; y += MAP_TILE_SIZE) {
        for (int x = 32; x <= 8159; x += MAP_TILE_SIZE) {
            TileElement* surface = map_get_surface_element_at(x, y);
            if (surface == nullptr || tile_element_get_base(surface) > 13)
                continue;
            // Byte 5 becomes exactly the level: the low style bits go with it.
            surface_element_set_water_level(surface, 7);
            surface_element_set_style(surface, surface_element_get_style(surface) & ~7);
        }
    }
}
