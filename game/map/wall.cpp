// Walls and fences.
#include "game/map/wall.h"

#include "game/core/le_fields.h"
#include "game/map/plugin.h"

void wall_object_load(uint8_t* data, uint32_t length, int type, int slot) {
    if ((type != OBJECT_TYPE_WALL && type != OBJECT_TYPE_PATH_ADDITION) || length < OBJECT_RECORD_BYTES[type])
        return;
    const bool wall = type == OBJECT_TYPE_WALL;
    PluginCursor c = plugin_cursor(data, length, OBJECT_RECORD_BYTES[type]);
    write_le16(data + (wall ? WALL_NAME : PATH_ADDITION_NAME), plugin_read_string_table(c, type, slot, 0));
    plugin_skip_string_table(c);
    data[wall ? WALL_GROUP_SLOT : PATH_ADDITION_GROUP_SLOT] = plugin_read_group_slot(c);
    write_le32(data + (wall ? WALL_FIRST_IMAGE : PATH_ADDITION_FIRST_IMAGE), plugin_read_image_table(c));
    plugin_requirements_clear();
}

void wall_object_unload(uint8_t* data, uint32_t length, int slot) {
    plugin_clear_object_string(OBJECT_TYPE_WALL, slot, 0);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_WALL])
        return;
    write_le16(data + WALL_NAME, 0);
    write_le32(data + WALL_FIRST_IMAGE, 0);
    data[WALL_GROUP_SLOT] = 0;
}

bool wall_object_validate(const uint8_t* data, uint32_t length) {
    return length >= OBJECT_RECORD_BYTES[OBJECT_TYPE_WALL] && data[WALL_HEIGHT] > 0;
}

void wall_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target) {
    (void)data;
    (void)length;
    (void)x;
    (void)y;
    (void)target;
}
