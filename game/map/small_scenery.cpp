// Small scenery.
#include "game/map/small_scenery.h"

#include <cstring>

#include "game/core/le_fields.h"
#include "game/map/plugin.h"

void small_scenery_object_load(uint8_t* data, uint32_t length, int slot) {
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_SMALL_SCENERY])
        return;
    PluginCursor c = plugin_cursor(data, length, OBJECT_RECORD_BYTES[OBJECT_TYPE_SMALL_SCENERY]);
    write_le16(data + SMALL_SCENERY_NAME, plugin_read_string_table(c, OBJECT_TYPE_SMALL_SCENERY, slot, 0));
    plugin_skip_string_table(c);
    data[SMALL_SCENERY_GROUP_SLOT] = plugin_read_group_slot(c);
    if (read_le32(data + SMALL_SCENERY_FLAGS) & SMALL_SCENERY_FLAG_FRAME_SEQUENCE) {
        write_le32(data + SMALL_SCENERY_FRAME_OFFSET, c.m_Position);
        while (c.Has(1) && c.U8() != SMALL_SCENERY_FRAME_END) {
        }
    }
    write_le32(data + SMALL_SCENERY_FIRST_IMAGE, plugin_read_image_table(c));
    plugin_requirements_clear();
}

void small_scenery_object_unload(uint8_t* data, uint32_t length, int slot) {
    plugin_clear_object_string(OBJECT_TYPE_SMALL_SCENERY, slot, 0);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_SMALL_SCENERY])
        return;
    write_le16(data + SMALL_SCENERY_NAME, 0);
    write_le32(data + SMALL_SCENERY_FIRST_IMAGE, 0);
    write_le32(data + SMALL_SCENERY_FRAME_OFFSET, 0);
    data[SMALL_SCENERY_GROUP_SLOT] = 0;
}

void small_scenery_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target) {
    (void)data;
    (void)length;
    (void)x;
    (void)y;
    (void)target;
}

bool small_scenery_get_info(int slot, SmallSceneryInfo* info) {
    SmallSceneryInfo found{};
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_SMALL_SCENERY, slot);
    const bool loaded = data != nullptr && plugin_slot_length(OBJECT_TYPE_SMALL_SCENERY, slot) >=
                                               OBJECT_RECORD_BYTES[OBJECT_TYPE_SMALL_SCENERY];
    if (loaded) {
        found.m_Flags = read_le32(data + SMALL_SCENERY_FLAGS);
        found.m_Height = data[SMALL_SCENERY_HEIGHT];
        found.m_Price = int16_t(read_le16(data + SMALL_SCENERY_PRICE));
        found.m_RemovalPrice = int16_t(read_le16(data + SMALL_SCENERY_REMOVAL_PRICE));
    }
    if (info != nullptr)
        *info = found;
    return loaded;
}
