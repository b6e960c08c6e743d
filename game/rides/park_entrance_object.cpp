// The park entrance object.
#include "game/rides/park_entrance_object.h"

#include "game/core/le_fields.h"
#include "game/map/plugin.h"
#include "game/paint/sprite_draw.h"

// Loading walks a cursor over the data behind the fixed record and stores the name's string id and
// the first image's index in the record, which the preview reads to draw the gate. Unloading
// resets both fields. Records shorter than the fixed size are not written or drawn.
void park_entrance_object_load(uint8_t* object, uint32_t length, int slot) {
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_PARK_ENTRANCE])
        return;
    PluginCursor c = plugin_cursor(object, length, OBJECT_RECORD_BYTES[OBJECT_TYPE_PARK_ENTRANCE]);
    write_le16(object + PARK_ENTRANCE_NAME, plugin_read_string_table(c, OBJECT_TYPE_PARK_ENTRANCE, slot, 0));
    // Moves the cursor past a second string table, so that the image table is read from its start.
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

void park_entrance_object_paint_preview(uint8_t* object, uint32_t length, DrawingTarget* target, int x, int y,
                                        int mode) {
    if (mode != 0 || !target || length < OBJECT_RECORD_BYTES[OBJECT_TYPE_PARK_ENTRANCE])
        return;
    // The gate's two sides and its middle.
    const uint32_t first = read_le32(object + PARK_ENTRANCE_FIRST_IMAGE);
    // Left side, middle, right side: each piece lies 32 pixels further right and 16 lower.
    draw_sprite(*target, first + 1, x - 32, y + 12, 0, false);
    draw_sprite(*target, first + 0, x, y + 28, 0, false);
    draw_sprite(*target, first + 2, x + 32, y + 44, 0, false);
}
