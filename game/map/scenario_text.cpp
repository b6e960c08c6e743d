// Scenario texts.
#include "game/map/scenario_text.h"

#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/map/plugin.h"

namespace {
// Keeps the three texts of a scenario text object as string ids in its record. Loading reads the
// string tables behind the fixed record and writes each id to its field; unloading clears the
// strings and zeroes the fields. The preview and scenario_text_get_loaded format text from those
// ids, and a name id of 0 tells the latter that loading has not run. FIELDS follows the order of
// the tables in the data, so its order must match theirs.
constexpr uint32_t FIELDS[SCENARIO_TEXT_STRING_TABLES] = {SCENARIO_TEXT_NAME, SCENARIO_TEXT_PARK_NAME,
                                                          SCENARIO_TEXT_DETAILS};
}  // namespace

void scenario_text_object_load(uint8_t* data, uint32_t length, int slot) {
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_SCENARIO_TEXT])
        return;
    PluginCursor c = plugin_cursor(data, length, OBJECT_RECORD_BYTES[OBJECT_TYPE_SCENARIO_TEXT]);
    for (int n = 0; n < SCENARIO_TEXT_STRING_TABLES; ++n) {
        write_le16(data + FIELDS[n], plugin_read_string_table(c, OBJECT_TYPE_SCENARIO_TEXT, slot, n));
        // The skip brings the cursor to the next table, which the next round reads.
        plugin_skip_string_table(c);
    }
    plugin_requirements_clear();
}

void scenario_text_object_unload(uint8_t* data, uint32_t length, int slot) {
    // The strings are registered by type, slot and number, so they are cleared even when the
    // record is too short for its fields to be touched.
    for (int n = 0; n < SCENARIO_TEXT_STRING_TABLES; ++n)
        plugin_clear_object_string(OBJECT_TYPE_SCENARIO_TEXT, slot, n);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_SCENARIO_TEXT])
        return;
    for (uint32_t field : FIELDS)
        write_le16(data + field, 0);
}

void scenario_text_object_paint_preview(uint8_t* data, uint32_t length, bool text_request, char* text,
                                        size_t text_length) {
    if (!text_request || !text || text_length == 0 || length < OBJECT_RECORD_BYTES[OBJECT_TYPE_SCENARIO_TEXT])
        return;
    format_string(read_le16(data + SCENARIO_TEXT_DETAILS), text, text_length, nullptr);
}

int scenario_text_get_loaded(char* scenario_name, size_t name_size, char* park_name, size_t park_name_size,
                             char* details, size_t details_size) {
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_SCENARIO_TEXT, 0);
    if (!data || plugin_slot_length(OBJECT_TYPE_SCENARIO_TEXT, 0) < OBJECT_RECORD_BYTES[OBJECT_TYPE_SCENARIO_TEXT])
        return 0;
    // The ids are fetched and the name id tested before anything is formatted, which is what
    // leaves the buffers alone on a 0 return.
    const uint16_t ids[3] = {read_le16(data + SCENARIO_TEXT_NAME), read_le16(data + SCENARIO_TEXT_PARK_NAME),
                             read_le16(data + SCENARIO_TEXT_DETAILS)};
    if (ids[0] == 0)
        return 0;  // loaded, but its init has not run
    format_string(ids[0], scenario_name, name_size, nullptr);
    format_string(ids[1], park_name, park_name_size, nullptr);
    format_string(ids[2], details, details_size, nullptr);
    return 1;
}
