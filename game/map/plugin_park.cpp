// Objects in saved parks: the object table chunk and the custom objects a park carries.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "engine/EngineLog.h"
#include "game/files/file_chunk.h"
#include "game/files/filer.h"
#include "game/map/plugin.h"
#include "game/map/plugin_initialise.h"
#include "game/map/plugin_internal.h"

namespace {

uint8_t s_Table[PLUGIN_TABLE_CHUNK_BYTES];
int s_TableCursor = OBJECT_SLOT_TOTAL;

// A name from an identifier: lower-case letters and digits; anything else becomes "_".
char name_char(char c) {
    if (c >= 'A' && c <= 'Z')
        return char(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return c;
    return '_';
}

// The file a carried object is installed as, in search path 2: the identifier up to its
// first space, else the first four characters and the first free number. False when
// every number up to 9999 is taken.
bool install_name(const ObjectHeader& header, char* name, size_t size) {
    char stem[9] = {};
    size_t n = 0;
    while (n < 8 && header.m_Identifier[n] != ' ') {
        stem[n] = name_char(header.m_Identifier[n]);
        ++n;
    }
    std::snprintf(name, size, "%s.pob", stem);
    engine_log("Plugin filename: %s", name);
    if (n == 0 || filer_exists(name, FILER_PATH_EXTENDED)) {
        char four[5] = {};
        for (size_t i = 0; i < 4; ++i)
            four[i] = header.m_Identifier[i] == ' ' ? '_' : name_char(header.m_Identifier[i]);
        int number = 0;
        for (; number <= PLUGIN_INSTALL_NUMBER_MAX; ++number) {
            std::snprintf(name, size, "%s%04d.pob", four, number);
            if (!filer_exists(name, FILER_PATH_EXTENDED))
                break;
        }
        if (number > PLUGIN_INSTALL_NUMBER_MAX) {
            engine_log("Plugin: no free file name for %s", four);
            return false;
        }
    }
    engine_log("Plugin used filename: %s", name);
    return true;
}

// A carried object is decoded here before its size is known, then copied out at that size.
// Kept for the process (only what a decode reaches is ever touched): a park carries up to
// hundreds of objects, and a fresh 6 MB buffer for each, under the sanitizer, cost more
// than their decodes.
uint8_t* install_scratch() {
    static const std::unique_ptr<uint8_t[]> s_Scratch(new (std::nothrow) uint8_t[PLUGIN_SCRATCH_BYTES]);
    return s_Scratch.get();
}

}  // namespace

int plugin_count_embedded() {
    int count = 0;
    for (int type = 0; type < OBJECT_TYPE_COUNT; ++type)
        for (int slot = 0; slot < OBJECT_SLOT_COUNTS[type]; ++slot)
            if (plugin_slot_data(type, slot) && plugin_slot_header(type, slot)->IsCustom())
                ++count;
    return count;
}

void plugin_write_embedded_objects() {
    for (int type = 0; type < OBJECT_TYPE_COUNT; ++type)
        for (int slot = 0; slot < OBJECT_SLOT_COUNTS[type]; ++slot)
            if (plugin_slot_data(type, slot) && plugin_slot_header(type, slot)->IsCustom())
                plugin_write_embedded_object(file_current_file(), *plugin_slot_header(type, slot));
}

int plugin_write_embedded_object(FilerHandle* handle, const ObjectHeader& header) {
    int type = 0, slot = 0;
    if (!handle || !plugin_find_loaded(header, &type, &slot))
        return 0;
    uint8_t* data = plugin_slot_data(type, slot);
    const uint32_t length = plugin_slot_length(type, slot);
    // The data go out as the file had them.
    PlugInInitialise_CleanUp(data, length, type, slot);
    const uint8_t* bytes = data;
    if (type == OBJECT_TYPE_SCENERY_GROUP && plugin_scenery_group_copy(slot))
        bytes = plugin_scenery_group_copy(slot);

    uint8_t raw[OBJECT_HEADER_BYTES];
    object_header_encode(*plugin_slot_header(type, slot), raw);
    bool ok = filer_write(handle, sizeof(raw), raw) == int32_t(sizeof(raw));
    file_checksum_add(raw, sizeof(raw));
    FilerHandle* file = file_current_file();
    const uint8_t encoding = file_current_encoding();
    file_set_current_file(handle);
    file_set_current_encoding(OBJECT_CARRY_ENCODING[type]);
    ok = file_write_chunk(bytes, length) > 0 && ok;
    file_set_current_file(file);
    file_set_current_encoding(encoding);
    return ok ? 1 : 0;
}

uint32_t plugin_write_object_list_chunk() {
    uint8_t table[PLUGIN_TABLE_CHUNK_BYTES];
    std::memset(table, 0xFF, sizeof(table));
    for (int type = 0; type < OBJECT_TYPE_COUNT; ++type)
        for (int slot = 0; slot < OBJECT_SLOT_COUNTS[type]; ++slot)
            if (plugin_slot_data(type, slot))
                object_header_encode(*plugin_slot_header(type, slot),
                                     table + size_t(plugin_position(type, slot)) * OBJECT_HEADER_BYTES);
    return file_write_chunk(table, sizeof(table));
}

int plugin_read_object_list_chunk() {
    plugin_unload_all();
    s_TableCursor = OBJECT_SLOT_TOTAL;
    const uint32_t n = file_read_chunk(file_current_file(), s_Table, sizeof(s_Table));
    if (n != PLUGIN_TABLE_CHUNK_BYTES || file_chunk_last_read_cut())
        return -1;
    int count = 0;
    for (int position = 0; position < OBJECT_SLOT_TOTAL; ++position)
        if (!object_header_is_empty(object_header_decode(s_Table + size_t(position) * OBJECT_HEADER_BYTES)))
            ++count;
    s_TableCursor = 0;
    return count;
}

int plugin_load_object_list_step(int n) {
    if (n <= 0 || s_TableCursor >= OBJECT_SLOT_TOTAL)
        return 0;
    int loaded = 0;
    while (loaded < n && s_TableCursor < OBJECT_SLOT_TOTAL) {
        const int position = s_TableCursor;
        const ObjectHeader header = object_header_decode(s_Table + size_t(position) * OBJECT_HEADER_BYTES);
        ++s_TableCursor;
        if (object_header_is_empty(header))
            continue;
        int type = 0, slot = 0;
        plugin_position_to_slot(position, &type, &slot);
        if (header.Type() != type) {
            // Map elements and rides name objects by slot: an entry must be of its position's type.
            engine_log("Object table position %d holds an object of type %d", position, header.Type());
            plugin_set_requested_slot(-1);
            return -1;
        }
        plugin_set_requested_slot(slot);
        if (!plugin_load(header))
            return -1;
        ++loaded;
    }
    return loaded;
}

int plugin_install_embedded() {
    plugin_unload_all();
    FilerHandle* park = file_current_file();
    uint8_t raw[OBJECT_HEADER_BYTES];
    if (filer_read(park, sizeof(raw), raw) != int32_t(sizeof(raw)))
        return -1;
    const ObjectHeader header = object_header_decode(raw);
    uint8_t* scratch = install_scratch();
    if (!scratch) {
        file_skip_chunk(park);
        return 0;
    }
    const uint32_t length = file_read_chunk(park, scratch, PLUGIN_SCRATCH_BYTES);
    uint32_t images = 0;
    const int type = header.Type();
    if (length == 0 || file_chunk_last_read_cut() || type >= OBJECT_TYPE_COUNT ||
        plugin_check_data(header, scratch, length, &images, true) != PLUGIN_ERROR_NONE ||
        plugin_image_counter() >= OBJECT_IMAGE_LIMIT)
        return 0;
    const int slot = plugin_first_free_slot(type);
    if (slot < 0)
        return 0;
    auto* data = static_cast<uint8_t*>(std::malloc(length));
    if (!data) {
        engine_log("Plugin: no memory for a carried object of %u bytes", length);
        return 0;
    }
    std::memcpy(data, scratch, length);
    plugin_install_in_slot(type, slot, data, length, header);
    if (plugin_list_find_entry(header)) {
        plugin_unload_all();
        return 0;
    }
    char name[32];
    if (!install_name(header, name, sizeof(name))) {
        plugin_unload_all();
        return 0;
    }
    FilerHandle* out = filer_open_write(name, FILER_PATH_EXTENDED, true);
    if (!out) {
        plugin_unload_all();
        return 0;
    }
    const int written = plugin_write_embedded_object(out, header);
    const bool closed = filer_close(out);
    plugin_unload_all();
    return written && closed ? 1 : 0;
}
