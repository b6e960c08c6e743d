// Scenery groups.
#include "game/map/scenery_group.h"

#include <cstring>

#include "game/core/le_fields.h"
#include "game/map/plugin.h"
#include "game/paint/sprite_draw.h"

// Loads scenery group records and gives access to their items. Behind the fixed record come a
// string table, a run of member headers closed by an end byte, and an image table, so the cursor
// has to pass them in that order. Each member header is counted and noted as a requirement, but
// only members already loaded become item ids, so a group lists what was loaded before it.
// Unloading clears the string and zeroes the start of the record.
void scenery_group_object_load(uint8_t* data, uint32_t length, int slot) {
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_SCENERY_GROUP])
        return;
    PluginCursor c = plugin_cursor(data, length, OBJECT_RECORD_BYTES[OBJECT_TYPE_SCENERY_GROUP]);
    write_le16(data + SCENERY_GROUP_NAME, plugin_read_string_table(c, OBJECT_TYPE_SCENERY_GROUP, slot, 0));
    plugin_skip_string_table(c);
    plugin_requirements_clear();

    int items = 0;
    int members = 0;
    while (c.Has(1) && *c.At() != SCENERY_GROUP_MEMBERS_END) {
        if (!c.Has(OBJECT_HEADER_BYTES)) {
            c.m_Ok = false;
            break;
        }
        const uint8_t* raw = c.At();
        c.Skip(OBJECT_HEADER_BYTES);
        ++members;
        plugin_requirements_add_member(raw);
        int type = 0, member_slot = 0;
        // A member that isn't loaded, or comes after the item space is full, has been counted
        // above but gets no id, so the item count can be lower than the member count.
        if (items >= SCENERY_GROUP_ITEM_MAX || !plugin_find_loaded(object_header_decode(raw), &type, &member_slot))
            continue;
        const int kind = object_scenery_item_kind(type);
        // The id is the base of the kind plus the object slot; a kind without a base falls under
        // the banner one, so slot 7 gives 0x407.
        const uint16_t item = uint16_t((kind >= 0 ? kind : SCENERY_ITEM_BANNER) + member_slot);
        write_le16(data + SCENERY_GROUP_ITEMS + 2 * items, item);
        ++items;
    }
    // Steps over the end byte so that the image table is read from its start.
    c.Skip(1);
    data[SCENERY_GROUP_ITEM_COUNT] = uint8_t(items);
    data[SCENERY_GROUP_MEMBER_COUNT] = uint8_t(members > 255 ? 255 : members);
    const uint32_t icon = plugin_read_image_table(c);
    write_le32(data + SCENERY_GROUP_ICON_IMAGE, icon);
    if (icon)
        sprite_rle_clear_remap_colours(icon);
}

void scenery_group_object_unload(uint8_t* data, uint32_t length, int slot) {
    plugin_clear_object_string(OBJECT_TYPE_SCENERY_GROUP, slot, 0);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_SCENERY_GROUP])
        return;
    std::memset(data, 0, SCENERY_GROUP_CLEANUP_BYTES);
}

void scenery_group_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target) {
    (void)data;
    (void)length;
    (void)x;
    (void)y;
    (void)target;
}

int scenery_group_item_count(int slot) {
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_SCENERY_GROUP, slot);
    return data ? data[SCENERY_GROUP_ITEM_COUNT] : 0;
}

const uint8_t* scenery_group_items(int slot) {
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_SCENERY_GROUP, slot);
    return data ? data + SCENERY_GROUP_ITEMS : nullptr;
}
