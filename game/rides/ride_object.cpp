// Ride objects.
#include "game/rides/ride_object.h"

#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/map/plugin.h"

namespace {
constexpr uint32_t PRESET_TRIPLES_FIXED = 32;
constexpr uint32_t MIN_CARS = 15;  // u8 in the record
}  // namespace

uint32_t ride_object_load(uint8_t* object, uint32_t length, int slot) {
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_RIDE])
        return plugin_image_counter();
    PluginCursor c = plugin_cursor(object, length, OBJECT_RECORD_BYTES[OBJECT_TYPE_RIDE]);
    write_le16(object + RIDE_OBJECT_NAME, plugin_read_string_table(c, OBJECT_TYPE_RIDE, slot, 0));
    plugin_skip_string_table(c);
    write_le16(object + RIDE_OBJECT_DESCRIPTION, plugin_read_string_table(c, OBJECT_TYPE_RIDE, slot, 1));
    plugin_skip_string_table(c);
    plugin_read_string_table(c, OBJECT_TYPE_RIDE, slot, 2);
    plugin_skip_string_table(c);

    write_le32(object + RIDE_OBJECT_COLOUR_PRESETS, c.m_Position);
    const uint8_t presets = c.U8();
    c.Skip(3 * (presets == RIDE_OBJECT_PRESETS_FIXED ? PRESET_TRIPLES_FIXED : presets));
    // One loading-position list per vehicle entry in use.
    for (int i = 0; i < RIDE_OBJECT_VEHICLE_ENTRY_COUNT; ++i) {
        const uint32_t entry = RIDE_OBJECT_VEHICLE_ENTRIES + uint32_t(i) * RIDE_OBJECT_VEHICLE_ENTRY_BYTES;
        if (!(read_le16(object + entry + RIDE_OBJECT_VEHICLE_IMAGE_GROUPS) & 1))
            continue;
        uint32_t n = c.U8();
        if (n == 255)
            n = c.U16();
        c.Skip(n);
    }
    const uint32_t first = plugin_read_image_table(c);
    write_le32(object + RIDE_OBJECT_FIRST_IMAGE, first);

    plugin_requirements_clear();
    const uint32_t own_name = (read_le32(object + RIDE_OBJECT_FLAGS) & RIDE_OBJECT_FLAG_OWN_NAME) ? 1u : 0u;
    plugin_set_extra_word(uint32_t(object[RIDE_OBJECT_RIDE_TYPES]) | uint32_t(object[RIDE_OBJECT_RIDE_TYPES + 1]) << 8 |
                          uint32_t(object[RIDE_OBJECT_RIDE_TYPES + 2]) << 16 | own_name << 24);
    return plugin_image_counter();
}

void ride_object_unload(uint8_t* object, uint32_t length, int slot) {
    for (int n = 0; n < 3; ++n)
        plugin_clear_object_string(OBJECT_TYPE_RIDE, slot, n);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_RIDE])
        return;
    write_le16(object + RIDE_OBJECT_NAME, 0);
    write_le16(object + RIDE_OBJECT_DESCRIPTION, 0);
    write_le32(object + RIDE_OBJECT_FIRST_IMAGE, 0);
    write_le32(object + RIDE_OBJECT_COLOUR_PRESETS, 0);
}

bool ride_object_validate(const uint8_t* object, uint32_t length) {
    return length >= OBJECT_RECORD_BYTES[OBJECT_TYPE_RIDE] && object[RIDE_OBJECT_EXCITEMENT_FACTOR] <= 75 &&
           object[RIDE_OBJECT_INTENSITY_FACTOR] <= 75 && object[RIDE_OBJECT_NAUSEA_FACTOR] <= 75;
}

void ride_object_paint_preview(uint8_t* object, uint32_t length, DrawingTarget* target, int mode, char* text,
                               size_t text_length) {
    (void)target;
    if (mode == 0 || !text || text_length == 0 || length < OBJECT_RECORD_BYTES[OBJECT_TYPE_RIDE])
        return;
    format_string(read_le16(object + RIDE_OBJECT_DESCRIPTION), text, text_length, nullptr);
}

void ride_type_object_map_reset() {}

namespace {

RideObjectLookup s_Lookup = nullptr;

}  // namespace

const uint8_t* ride_object_get(int slot) {
    if (slot < 0 || slot >= RIDE_OBJECT_SLOT_COUNT)
        return nullptr;
    if (s_Lookup)
        return s_Lookup(slot);
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_RIDE, slot);
    return data && plugin_slot_length(OBJECT_TYPE_RIDE, slot) >= RIDE_OBJECT_RECORD_BYTES ? data : nullptr;
}

bool ride_object_has_category(int slot, uint8_t category) {
    const uint8_t* data = ride_object_get(slot);
    return data && (data[RIDE_OBJECT_CATEGORIES] == category || data[RIDE_OBJECT_CATEGORIES + 1] == category);
}

uint8_t ride_object_shop_item(int slot) {
    const uint8_t* data = ride_object_get(slot);
    return data ? data[RIDE_OBJECT_SHOP_ITEM] : SHOP_ITEM_NONE;
}

uint8_t ride_object_min_cars(int slot) {
    const uint8_t* data = ride_object_get(slot);
    return data ? data[MIN_CARS] : 0;
}

RideObjectLookupGuard::RideObjectLookupGuard(RideObjectLookup lookup) : m_Previous(s_Lookup) { s_Lookup = lookup; }

RideObjectLookupGuard::~RideObjectLookupGuard() { s_Lookup = m_Previous; }
