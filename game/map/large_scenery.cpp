// Large scenery.
#include "game/map/large_scenery.h"

#include "game/core/le_fields.h"
#include "game/map/plugin.h"

namespace {
constexpr uint32_t LETTERING_FLAGS = 12;  // bit 0: two glyph images per character, not four
constexpr uint32_t LETTERING_GLYPH_COUNT = 13;
}  // namespace

void large_scenery_object_load(uint8_t* data, uint32_t length, int slot) {
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_LARGE_SCENERY])
        return;
    PluginCursor c = plugin_cursor(data, length, OBJECT_RECORD_BYTES[OBJECT_TYPE_LARGE_SCENERY]);
    write_le16(data + LARGE_SCENERY_NAME, plugin_read_string_table(c, OBJECT_TYPE_LARGE_SCENERY, slot, 0));
    plugin_skip_string_table(c);
    data[LARGE_SCENERY_GROUP_SLOT] = plugin_read_group_slot(c);
    uint32_t glyph_images = 0;
    if (data[LARGE_SCENERY_FLAGS] & LARGE_SCENERY_FLAG_LETTERING) {
        write_le32(data + LARGE_SCENERY_LETTERING, c.m_Position);
        if (c.Has(LARGE_SCENERY_LETTERING_BYTES)) {
            const uint8_t* lettering = c.At();
            glyph_images = uint32_t(lettering[LETTERING_GLYPH_COUNT]) * ((lettering[LETTERING_FLAGS] & 1) ? 2 : 4);
        }
        c.Skip(LARGE_SCENERY_LETTERING_BYTES);
    } else {
        write_le32(data + LARGE_SCENERY_LETTERING, 0xFFFFFFFF);
    }
    write_le32(data + LARGE_SCENERY_TILES, c.m_Position);
    while (c.Has(2) && read_le16(c.At()) != LARGE_SCENERY_TILES_END)
        c.Skip(LARGE_SCENERY_TILE_BYTES);
    c.Skip(2);
    const uint32_t first = plugin_read_image_table(c);
    if (data[LARGE_SCENERY_FLAGS] & LARGE_SCENERY_FLAG_LETTERING) {
        write_le32(data + LARGE_SCENERY_GLYPH_IMAGE, first);
        write_le32(data + LARGE_SCENERY_FIRST_IMAGE, first + glyph_images);
    } else {
        write_le32(data + LARGE_SCENERY_FIRST_IMAGE, first);
    }
    plugin_requirements_clear();
}

void large_scenery_object_unload(uint8_t* data, uint32_t length, int slot) {
    plugin_clear_object_string(OBJECT_TYPE_LARGE_SCENERY, slot, 0);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_LARGE_SCENERY])
        return;
    write_le16(data + LARGE_SCENERY_NAME, 0);
    write_le32(data + LARGE_SCENERY_FIRST_IMAGE, 0);
    write_le32(data + LARGE_SCENERY_TILES, 0);
    data[LARGE_SCENERY_GROUP_SLOT] = 0;
    write_le32(data + LARGE_SCENERY_LETTERING, 0);
    write_le32(data + LARGE_SCENERY_GLYPH_IMAGE, 0);
}

bool large_scenery_object_validate(const uint8_t* data, uint32_t length) {
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_LARGE_SCENERY])
        return false;
    const int price = int16_t(read_le16(data + LARGE_SCENERY_PRICE));
    const int removal = int16_t(read_le16(data + LARGE_SCENERY_REMOVAL_PRICE));
    return price > 0 && price >= -removal;
}

void large_scenery_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target) {
    (void)data;
    (void)length;
    (void)x;
    (void)y;
    (void)target;
}
