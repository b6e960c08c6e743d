// Footpaths and path additions.
#include "game/map/footpath.h"

#include "game/core/le_fields.h"
#include "game/map/plugin.h"

void footpath_object_init(uint8_t* data, uint32_t length, int slot) {
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_FOOTPATH])
        return;
    PluginCursor c = plugin_cursor(data, length, OBJECT_RECORD_BYTES[OBJECT_TYPE_FOOTPATH]);
    write_le16(data + FOOTPATH_NAME, plugin_read_string_table(c, OBJECT_TYPE_FOOTPATH, slot, 0));
    plugin_skip_string_table(c);
    const uint32_t first = plugin_read_image_table(c);
    write_le32(data + FOOTPATH_FIRST_IMAGE, first);
    write_le32(data + FOOTPATH_SECOND_IMAGE, first + FOOTPATH_SECOND_IMAGE_STEP);
    plugin_requirements_clear();
}

void footpath_object_unload(uint8_t* data, uint32_t length, int slot) {
    plugin_clear_object_string(OBJECT_TYPE_FOOTPATH, slot, 0);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_FOOTPATH])
        return;
    write_le16(data + FOOTPATH_NAME, 0);
    write_le32(data + FOOTPATH_FIRST_IMAGE, 0);
    write_le32(data + FOOTPATH_SECOND_IMAGE, 0);
}

bool footpath_object_validate(const uint8_t* data, uint32_t length) {
    return length >= OBJECT_RECORD_BYTES[OBJECT_TYPE_FOOTPATH] && data[FOOTPATH_PROPERTY] < 2;
}

void footpath_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target) {
    (void)data;
    (void)length;
    (void)x;
    (void)y;
    (void)target;
}

void path_addition_object_unload(uint8_t* data, uint32_t length, int slot) {
    plugin_clear_object_string(OBJECT_TYPE_PATH_ADDITION, slot, 0);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_PATH_ADDITION])
        return;
    write_le16(data + PATH_ADDITION_NAME, 0);
    write_le32(data + PATH_ADDITION_FIRST_IMAGE, 0);
    data[PATH_ADDITION_GROUP_SLOT] = 0;
}

bool path_addition_object_validate(const uint8_t* data, uint32_t length) {
    return length >= OBJECT_RECORD_BYTES[OBJECT_TYPE_PATH_ADDITION] && data[PATH_ADDITION_PROPERTY] != 0;
}

void path_addition_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target) {
    (void)data;
    (void)length;
    (void)x;
    (void)y;
    (void)target;
}
