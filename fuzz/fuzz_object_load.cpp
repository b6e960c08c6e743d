// Object files on arbitrary bytes: listed, loaded, brought into use, previewed, carried in
// a park and read back. The first byte's bit 0 makes the header's checksum match the
// decoded data, so mutations reach past the checksum.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/fuzz_support_folders.h"
#include "game/core/le_fields.h"
#include "game/files/file_chunk.h"
#include "game/files/filer.h"
#include "game/map/plugin.h"
#include "game/map/plugin_initialise.h"
#include "platform/host/AtomicFile.h"

namespace {

// Holds the one object file under test and the "plugin.idx" built from it; set once at start-up.
std::string s_Extended;
// Its size caps what one object may decode to; kept between inputs, so it is allocated once.
std::vector<uint8_t> s_Decoded(PLUGIN_SCRATCH_BYTES);

// The index left by the last input is removed first, so the list comes from the object file just
// written. If no cache loads, the rebuild is stepped until it reports that it is done.
void build_list() {
    std::remove((s_Extended + "/plugin.idx").c_str());
    if (plugin_list_load_cache())
        return;
    plugin_list_rebuild_begin();
    while (!plugin_list_rebuild_step()) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    s_Extended = fuzz_make_folder("objects");
    const std::string parks = fuzz_make_folder("parks");
    const std::string resources = fuzz_make_folder("resources");
    filer_set_search_path(FILER_PATH_RESOURCES, resources.c_str());
    filer_set_search_path(FILER_PATH_EXTENDED, s_Extended.c_str());
    filer_set_search_path(FILER_PATH_DOCUMENTS, parks.c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    std::vector<uint8_t> file(data + 1, data + size);
    // A file of a bare header or less has no chunk to decode and is passed on unchanged.
    if ((mode & 1) && file.size() > OBJECT_HEADER_BYTES) {
        const uint32_t n = file_read_chunk_bytes(file.data() + OBJECT_HEADER_BYTES, file.size() - OBJECT_HEADER_BYTES,
                                                 nullptr, s_Decoded.data(), uint32_t(s_Decoded.size()));
        const ObjectHeader h = object_header_decode(file.data());
        // The sum covers the header and the n decoded bytes, and goes little-endian into header
        // bytes 12 to 15.
        write_le32(file.data() + 12, object_checksum(h, s_Decoded.data(), n));
    }
    if (!write_file_atomic(s_Extended + "/fuzz.pob", file.data(), file.size()))
        return 0;
    plugin_data_init();
    build_list();
    for (int i = 0; i < plugin_list_count(); ++i)
        plugin_load(plugin_list_entry(i)->m_Header);
    plugin_reinit_all();
    char text[64];
    for (int type = 0; type < OBJECT_TYPE_COUNT; ++type) {
        for (int slot = 0; slot < OBJECT_SLOT_COUNTS[type]; ++slot) {
            // An empty slot gives null and is skipped.
            if (uint8_t* d = plugin_slot_data(type, slot)) {
                PlugInInitialise_DisplayInfo(d, plugin_slot_length(type, slot), type, 0, 0, nullptr, true, text,
                                             sizeof(text));
                // The same object again, with no text buffer and the flag off, to reach the other
                // path.
                PlugInInitialise_DisplayInfo(d, plugin_slot_length(type, slot), type, 0, 0, nullptr, false, nullptr, 0);
            }
        }
    }
    if (plugin_list_count() > 0) {
        // A copy, so it does not depend on the list entry during the reloads below.
        const ObjectHeader h = plugin_list_entry(0)->m_Header;
        plugin_load_temp(h);
        plugin_free_temp();

        // Carried in a park and read back.
        FilerHandle* park = filer_open_write("park.sv6", FILER_PATH_DOCUMENTS, true);
        // The chunk calls take no handle: they work on the current file, so it is set before both
        // writing and reading.
        file_set_current_file(park);
        plugin_write_embedded_objects();
        // Bit 1 picks the list chunk's encoding: a first byte of 3 mends the checksum and writes
        // RLE, 1 mends it and writes raw.
        file_set_current_encoding(mode & 2 ? FILE_CHUNK_RLE : FILE_CHUNK_RAW);
        plugin_write_object_list_chunk();
        filer_close(park);
        plugin_reinit_all();
        park = filer_open_read("park.sv6", FILER_PATH_DOCUMENTS, true);
        file_set_current_file(park);
        // Reading keeps the order of writing: embedded objects, then the list chunk.
        if (h.IsCustom())
            plugin_install_embedded();
        // A negative result skips the loading; otherwise objects load in batches until a step
        // returns zero or less.
        if (plugin_read_object_list_chunk() >= 0)
            while (plugin_load_object_list_step(PLUGIN_LOAD_STEP_OBJECTS) > 0) {
            }
        filer_close(park);
        file_set_current_file(nullptr);
    }
    // Reached with an empty list too, so no input leaves its objects loaded for the next.
    plugin_unload_all();
    return 0;
}
