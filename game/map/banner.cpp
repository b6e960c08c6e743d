// Banners.
#include "game/map/banner.h"

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/map/plugin.h"

namespace {

Banner* table() { return g_GameState.m_Park.m_Banners; }

}  // namespace

// ---- The banner table ---------------------------------------------------------------------

void banner_reset_all() {
    for (int i = 0; i < BANNER_COUNT; ++i)
        table()[i].m_Object = BANNER_OBJECT_FREE;
}

uint8_t banner_allocate(uint8_t flags) {
    for (int i = 0; i < BANNER_COUNT; ++i) {
        Banner& b = table()[i];
        if (b.m_Object != BANNER_OBJECT_FREE)
            continue;
        if (flags & BANNER_ALLOCATE_INITIALISE)
            b = Banner{0, 0, BANNER_DEFAULT_TEXT, BANNER_DEFAULT_COLOUR, BANNER_DEFAULT_COLOUR, 0, 0};
        return uint8_t(i);
    }
    engine_log("Banner: no free banner slots");
    return BANNER_INDEX_NONE;
}

bool banner_can_allocate() {
    for (int i = 0; i < BANNER_COUNT; ++i)
        if (table()[i].m_Object == BANNER_OBJECT_FREE)
            return true;
    return false;
}

Banner* banner_get(int index) {
    if (index < 0 || index >= BANNER_COUNT)
        return nullptr;
    return &table()[index];
}

bool banner_is_used(int index) {
    const Banner* b = banner_get(index);
    return b != nullptr && b->m_Object != BANNER_OBJECT_FREE;
}

void banner_free(int index) {
    Banner* b = banner_get(index);
    if (b == nullptr || b->m_Object == BANNER_OBJECT_FREE)
        return;
    b->m_Object = BANNER_OBJECT_FREE;
    user_string_free(b->m_TextId);
}

// ---- Object handlers ------------------------------------------------------------------------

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
