// The park entrance object.
#include "game/rides/park_entrance_object.h"

#include "game/core/le_fields.h"
#include "game/map/plugin.h"

void park_entrance_object_load(uint8_t* object, uint32_t length, int slot) {
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_PARK_ENTRANCE])
        return;
    PluginCursor c = plugin_cursor(object, length, OBJECT_RECORD_BYTES[OBJECT_TYPE_PARK_ENTRANCE]);
    write_le16(object + PARK_ENTRANCE_NAME, plugin_read_string_table(c, OBJECT_TYPE_PARK_ENTRANCE, slot, 0));
    plugin_skip_string_table(c);
    write_le32(object + PARK_ENTRANCE_FIRST_IMAGE, plugin_read_image_table(c));
    plugin_requirements_clear();
}

void park_entrance_object_unload(uint8_t* object, uint32_t length, int slot) {
    plugin_clear_object_string(OBJECT_TYPE_PARK_ENTRANCE, slot, 0);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_PARK_ENTRANCE])
        return;
    write_le16(object + PARK_ENTRANCE_NAME, 0);
    write_le32(object + PARK_ENTRANCE_FIRST_IMAGE, 0);
}

void park_entrance_object_paint_preview(uint8_t* object, uint32_t length, DrawingTarget* target, int mode) {
    (void)object;
    (void)length;
    (void)target;
    (void)mode;
}
