// Banners.
#include "game/map/banner.h"

#include "game/core/le_fields.h"
#include "game/map/plugin.h"

void banner_object_load(uint8_t* data, uint32_t length, int slot) {
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_BANNER])
        return;
    PluginCursor c = plugin_cursor(data, length, OBJECT_RECORD_BYTES[OBJECT_TYPE_BANNER]);
    write_le16(data + BANNER_NAME, plugin_read_string_table(c, OBJECT_TYPE_BANNER, slot, 0));
    plugin_skip_string_table(c);
    data[BANNER_GROUP_SLOT] = plugin_read_group_slot(c);
    write_le32(data + BANNER_FIRST_IMAGE, plugin_read_image_table(c));
    plugin_requirements_clear();
}

void banner_object_unload(uint8_t* data, uint32_t length, int slot) {
    plugin_clear_object_string(OBJECT_TYPE_BANNER, slot, 0);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_BANNER])
        return;
    write_le16(data + BANNER_NAME, 0);
    write_le32(data + BANNER_FIRST_IMAGE, 0);
    data[BANNER_GROUP_SLOT] = 0;
}

bool banner_object_validate(const uint8_t* data, uint32_t length) {
    return length >= OBJECT_RECORD_BYTES[OBJECT_TYPE_BANNER] && int16_t(read_le16(data + BANNER_PRICE)) > 0;
}

void banner_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target) {
    (void)data;
    (void)length;
    (void)x;
    (void)y;
    (void)target;
}
