// Water on the map.
#include "game/map/water.h"

#include "game/core/le_fields.h"
#include "game/map/map.h"
#include "game/map/plugin.h"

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

// ---- Water object ----------------------------------------------------------------

void water_object_load(uint8_t* data, uint32_t length, int slot) {
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_WATER])
        return;
    PluginCursor c = plugin_cursor(data, length, OBJECT_RECORD_BYTES[OBJECT_TYPE_WATER]);
    write_le16(data + WATER_NAME, plugin_read_string_table(c, OBJECT_TYPE_WATER, slot, 0));
    plugin_skip_string_table(c);
    const uint32_t first = plugin_read_image_table(c);
    write_le32(data + WATER_PALETTE_IMAGE, first);
    write_le32(data + WATER_CYCLE_IMAGE_1, first + 1);
    write_le32(data + WATER_CYCLE_IMAGE_2, first + 4);
    plugin_requirements_clear();
}

void water_object_unload(uint8_t* data, uint32_t length, int slot) {
    plugin_clear_object_string(OBJECT_TYPE_WATER, slot, 0);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_WATER])
        return;
    write_le16(data + WATER_NAME, 0);
    write_le32(data + WATER_PALETTE_IMAGE, 0);
    write_le32(data + WATER_CYCLE_IMAGE_1, 0);
    write_le32(data + WATER_CYCLE_IMAGE_2, 0);
}
