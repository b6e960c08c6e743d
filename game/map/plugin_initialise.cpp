// The per-type object handlers' dispatchers and the structural check of object data.
#include "game/map/plugin_initialise.h"

#include <cstring>

#include "game/core/game_utils.h"
#include "game/core/le_fields.h"
#include "game/map/banner.h"
#include "game/map/footpath.h"
#include "game/map/large_scenery.h"
#include "game/map/plugin.h"
#include "game/map/scenario_text.h"
#include "game/map/scenery_group.h"
#include "game/map/small_scenery.h"
#include "game/map/wall.h"
#include "game/map/water.h"
#include "game/rides/park_entrance_object.h"
#include "game/rides/ride_object.h"

namespace {

// Routes each object type to its own handlers and tests whether raw object data hold together. The
// four dispatchers keep no state: each switches on the type and passes data, length and slot
// straight to that type's function, with a fatal check for a type no case names. The structural
// check sends one bounded cursor through the parts behind the fixed record, in the order they are
// stored, and ends at the image table. Each part reader leaves the cursor just past what it
// accepted, so the next one starts there, and the first failure ends the check.
constexpr const char* INITIALISE_SOURCE = "GameCode/Game/PlugInInitialise";

bool type_ok(int type) { return type >= 0 && type < OBJECT_TYPE_COUNT; }

// A read-only walk for the structural check.
struct Walk {
    // The part readers share one Walk by reference; m_Position counts bytes from the start of the
    // data, fixed record included.
    const uint8_t* m_Data;
    uint32_t m_Length;
    uint32_t m_Position;

    // Compares n with what is left instead of adding it to the position, because the sum could
    // wrap. With length 10 and position 8, n = 2 fits and n = 3 does not; n = 0xFFFFFFFF fails
    // too, though 8 + n would wrap to 7.
    bool Has(uint32_t n) const { return m_Position <= m_Length && n <= m_Length - m_Position; }
    const uint8_t* At() const { return m_Data + m_Position; }
    // A refused skip leaves the position where it was.
    bool Skip(uint32_t n) {
        if (!Has(n))
            return false;
        m_Position += n;
        return true;
    }
};

// Each entry is a language byte followed by zero-terminated text, and a lone end byte is a valid
// empty table. For the bytes 0, 'A', 'b', 0, end: the language is skipped, the zero is found at
// offset 2, 3 bytes are skipped and the end byte closes the table.
bool string_table(Walk& w) {
    for (;;) {
        if (!w.Has(1))
            return false;
        const uint8_t language = *w.At();
        w.Skip(1);
        if (language == OBJECT_STRING_TABLE_END)
            return true;
        // The search covers only the bytes left, so text without a terminator fails here instead
        // of running past the data. When the language was the last byte, the search length is 0
        // and the result is null.
        const void* nul = std::memchr(w.At(), 0, w.m_Length - w.m_Position);
        if (!nul)
            return false;
        w.Skip(uint32_t(static_cast<const uint8_t*>(nul) - w.At()) + 1);
    }
}

// On success the cursor stands behind the main table's pixels and *images holds the count; on
// failure *images is untouched.
bool image_table(Walk& w, uint32_t* images) {
    if (!w.Has(OBJECT_IMAGE_TABLE_HEAD_BYTES))
        return false;
    const uint32_t count = read_le32(w.At());
    const uint32_t pixel_bytes = read_le32(w.At() + 4);
    w.Skip(OBJECT_IMAGE_TABLE_HEAD_BYTES);
    // Worked out in 64 bits, since a large count from the file times the entry size could wrap in
    // 32 bits and pass the size test.
    const uint64_t entries = uint64_t(count) * OBJECT_IMAGE_ENTRY_BYTES;
    if (entries + pixel_bytes > uint64_t(w.m_Length - w.m_Position))
        return false;
    // Runs after the size test, which guarantees that all entries can be read. Each entry starts
    // with its pixel offset, which must be below pixel_bytes, so a table with entries but no pixel
    // bytes is refused while one with neither passes.
    for (uint32_t i = 0; i < count; ++i)
        if (read_le32(w.At() + size_t(i) * OBJECT_IMAGE_ENTRY_BYTES) >= pixel_bytes)
            return false;
    w.Skip(uint32_t(entries) + pixel_bytes);
    *images = count;
    // The zoomed-out images the loader lays out below them (a table that does not hold
    // together is left out there too).
    if (w.Has(4 + OBJECT_IMAGE_TABLE_HEAD_BYTES) && read_le32(w.At()) == OBJECT_ZOOM_TABLE_TAG) {
        // The Has test above covers the tag and the head, so the subtraction below cannot go under
        // zero. A zoom block that does not fit leaves the count at the main table's and does not
        // fail the object.
        const uint32_t zoom = read_le32(w.At() + 4);
        const uint64_t bytes = uint64_t(zoom) * OBJECT_IMAGE_ENTRY_BYTES + read_le32(w.At() + 8);
        if (bytes <= uint64_t(w.m_Length - w.m_Position) - 4 - OBJECT_IMAGE_TABLE_HEAD_BYTES)
            *images = count + zoom;
    }
    return true;
}

// Walks the variable part while looking up flags in the fixed record through data, so the caller
// must have checked the record length first.
bool ride_object_parts(Walk& w, const uint8_t* data) {
    for (int i = 0; i < 3; ++i)
        if (!string_table(w))
            return false;
    if (!w.Has(1))
        return false;
    const uint8_t presets = *w.At();
    // One count byte, then 3 bytes per preset: a count of 5 skips 16 bytes, and the fixed marker
    // stands for 32 presets, which skips 97.
    if (!w.Skip(1 + 3 * (presets == RIDE_OBJECT_PRESETS_FIXED ? 32u : presets)))
        return false;
    for (int i = 0; i < RIDE_OBJECT_VEHICLE_ENTRY_COUNT; ++i) {
        const uint32_t entry = RIDE_OBJECT_VEHICLE_ENTRIES + uint32_t(i) * RIDE_OBJECT_VEHICLE_ENTRY_BYTES;
        // Only vehicle entries with bit 0 set have a block in the variable part; reading one for
        // another entry would put the cursor out of step for everything after it.
        if (!(read_le16(data + entry + RIDE_OBJECT_VEHICLE_IMAGE_GROUPS) & 1))
            continue;
        if (!w.Has(1))
            return false;
        uint32_t n = *w.At();
        w.Skip(1);
        // 255 is an escape: the real length follows as 16 bits, low byte first. The bytes 255,
        // 0x2C, 0x01 give 300 bytes to skip.
        if (n == 255) {
            if (!w.Has(2))
                return false;
            n = read_le16(w.At());
            w.Skip(2);
        }
        if (!w.Skip(n))
            return false;
    }
    return true;
}

bool small_scenery_parts(Walk& w, const uint8_t* data) {
    if (!string_table(w) || !w.Skip(OBJECT_HEADER_BYTES))
        return false;
    // Without this flag no frame sequence is stored and the image table follows the group header
    // directly.
    if (!(read_le32(data + SMALL_SCENERY_FLAGS) & SMALL_SCENERY_FLAG_FRAME_SEQUENCE))
        return true;
    const void* end = std::memchr(w.At(), SMALL_SCENERY_FRAME_END, w.m_Length - w.m_Position);
    if (!end)
        return false;
    const uint32_t frames = uint32_t(static_cast<const uint8_t*>(end) - w.At());
    // The painter reads as many entries as the record counts.
    if (read_le16(data + SMALL_SCENERY_FRAME_COUNT) > frames)
        return false;
    return w.Skip(frames + 1);
}

bool large_scenery_parts(Walk& w, const uint8_t* data) {
    if (!string_table(w) || !w.Skip(OBJECT_HEADER_BYTES))
        return false;
    if ((data[LARGE_SCENERY_FLAGS] & LARGE_SCENERY_FLAG_LETTERING) && !w.Skip(LARGE_SCENERY_LETTERING_BYTES))
        return false;
    // The end marker is tested before a tile is skipped because it is only 2 bytes long and may
    // have less than a whole tile behind it.
    for (;;) {
        if (!w.Has(2))
            return false;
        if (read_le16(w.At()) == LARGE_SCENERY_TILES_END)
            return w.Skip(2);
        if (!w.Skip(LARGE_SCENERY_TILE_BYTES))
            return false;
    }
}

bool scenery_group_parts(Walk& w) {
    if (!string_table(w))
        return false;
    for (;;) {
        if (!w.Has(1))
            return false;
        // The first byte decides between the end marker and another 16-byte member header, so a
        // group without members is just the marker.
        if (*w.At() == SCENERY_GROUP_MEMBERS_END)
            return w.Skip(1);
        if (!w.Skip(OBJECT_HEADER_BYTES))
            return false;
    }
}

}  // namespace

bool plugin_check_structure(int type, const uint8_t* data, uint32_t length, uint32_t* image_count) {
    uint32_t images = 0;
    // The type test must come first, as it guards the index into OBJECT_RECORD_BYTES. This early
    // return does not write *image_count, so callers have to look at the result before using it.
    if (!type_ok(type) || !data || length < OBJECT_RECORD_BYTES[type])
        return false;
    Walk w{data, length, OBJECT_RECORD_BYTES[type]};
    bool ok = false;
    switch (type) {
    case OBJECT_TYPE_RIDE: ok = ride_object_parts(w, data); break;
    case OBJECT_TYPE_SMALL_SCENERY: ok = small_scenery_parts(w, data); break;
    case OBJECT_TYPE_LARGE_SCENERY: ok = large_scenery_parts(w, data); break;
    case OBJECT_TYPE_WALL:
    case OBJECT_TYPE_BANNER:
    case OBJECT_TYPE_PATH_ADDITION: ok = string_table(w) && w.Skip(OBJECT_HEADER_BYTES); break;
    case OBJECT_TYPE_FOOTPATH:
    case OBJECT_TYPE_PARK_ENTRANCE:
    case OBJECT_TYPE_WATER: ok = string_table(w); break;
    case OBJECT_TYPE_SCENERY_GROUP: ok = scenery_group_parts(w); break;
    // Three string tables and no image table, so this case returns before the image check and
    // reports 0 images.
    case OBJECT_TYPE_SCENARIO_TEXT:
        ok = string_table(w) && string_table(w) && string_table(w);
        if (image_count)
            *image_count = 0;
        return ok;
    }
    // The image table is read only when the parts before it held, since otherwise the cursor is
    // not at its start.
    ok = ok && image_table(w, &images);
    if (image_count)
        *image_count = ok ? images : 0;
    return ok;
}

void PlugInInitialise_Init(uint8_t* data, uint32_t length, int type, int slot) {
    switch (type) {
    case OBJECT_TYPE_RIDE: ride_object_load(data, length, slot); return;
    case OBJECT_TYPE_SMALL_SCENERY: small_scenery_object_load(data, length, slot); return;
    case OBJECT_TYPE_LARGE_SCENERY: large_scenery_object_load(data, length, slot); return;
    case OBJECT_TYPE_WALL:
    // Both types share one loader, which is why it takes the type as well; cleanup and validation
    // keep them apart.
    case OBJECT_TYPE_PATH_ADDITION: wall_object_load(data, length, type, slot); return;
    case OBJECT_TYPE_BANNER: banner_object_load(data, length, slot); return;
    case OBJECT_TYPE_FOOTPATH: footpath_object_init(data, length, slot); return;
    case OBJECT_TYPE_SCENERY_GROUP: scenery_group_object_load(data, length, slot); return;
    case OBJECT_TYPE_PARK_ENTRANCE: park_entrance_object_load(data, length, slot); return;
    case OBJECT_TYPE_WATER: water_object_load(data, length, slot); return;
    case OBJECT_TYPE_SCENARIO_TEXT: scenario_text_object_load(data, length, slot); return;
    default: game_fatal_check(INITIALISE_SOURCE, 63, "PlugInInitialise_Init called with invalid type"); return;
    }
}

// Parks rely on this before writing a carried object: plugin_write_embedded_object runs it on data
// still in their slot, so that the file's own bytes go out.
void PlugInInitialise_CleanUp(uint8_t* data, uint32_t length, int type, int slot) {
    switch (type) {
    case OBJECT_TYPE_RIDE: ride_object_unload(data, length, slot); return;
    case OBJECT_TYPE_SMALL_SCENERY: small_scenery_object_unload(data, length, slot); return;
    case OBJECT_TYPE_LARGE_SCENERY: large_scenery_object_unload(data, length, slot); return;
    case OBJECT_TYPE_WALL: wall_object_unload(data, length, slot); return;
    case OBJECT_TYPE_BANNER: banner_object_unload(data, length, slot); return;
    case OBJECT_TYPE_FOOTPATH: footpath_object_unload(data, length, slot); return;
    case OBJECT_TYPE_PATH_ADDITION: path_addition_object_unload(data, length, slot); return;
    case OBJECT_TYPE_SCENERY_GROUP: scenery_group_object_unload(data, length, slot); return;
    case OBJECT_TYPE_PARK_ENTRANCE: park_entrance_object_unload(data, length, slot); return;
    case OBJECT_TYPE_WATER: water_object_unload(data, length, slot); return;
    case OBJECT_TYPE_SCENARIO_TEXT: scenario_text_object_unload(data, length, slot); return;
    default: game_fatal_check(INITIALISE_SOURCE, 118, "PlugInInitialise_CleanUp called with invalid type"); return;
    }
}

int PlugInInitialise_Validate(const uint8_t* data, uint32_t length, int type) {
    switch (type) {
    case OBJECT_TYPE_RIDE: return ride_object_validate(data, length) ? 1 : 0;
    case OBJECT_TYPE_LARGE_SCENERY: return large_scenery_object_validate(data, length) ? 1 : 0;
    case OBJECT_TYPE_WALL: return wall_object_validate(data, length) ? 1 : 0;
    case OBJECT_TYPE_BANNER: return banner_object_validate(data, length) ? 1 : 0;
    case OBJECT_TYPE_FOOTPATH: return footpath_object_validate(data, length) ? 1 : 0;
    case OBJECT_TYPE_PATH_ADDITION: return path_addition_object_validate(data, length) ? 1 : 0;
    // These types pass whatever their contents; plugin_check_structure is what looks at their
    // layout.
    case OBJECT_TYPE_SMALL_SCENERY:
    case OBJECT_TYPE_SCENERY_GROUP:
    case OBJECT_TYPE_PARK_ENTRANCE:
    case OBJECT_TYPE_WATER:
    case OBJECT_TYPE_SCENARIO_TEXT: return 1;
    default: game_fatal_check(INITIALISE_SOURCE, 175, "PlugInInitialise_Validate called with invalid type"); return 0;
    }
}

void PlugInInitialise_DisplayInfo(uint8_t* data, uint32_t length, int type, int x, int y, DrawingTarget* target,
                                  bool text_request, char* text, size_t text_length) {
    // Ride objects and scenario texts come first because they alone can answer a text request.
    switch (type) {
    case OBJECT_TYPE_RIDE:
        ride_object_paint_preview(data, length, target, x, y, text_request ? 1 : 0, text, text_length);
        return;
    case OBJECT_TYPE_SCENARIO_TEXT:
        scenario_text_object_paint_preview(data, length, text_request, text, text_length);
        return;
    default: break;
    }
    // Tested before the text request returns, so an invalid type is reported for both kinds of
    // call.
    if (!type_ok(type)) {
        game_fatal_check(INITIALISE_SOURCE, 230, "PlugInInitialise_DisplayInfo called with invalid type");
        return;
    }
    // The other types only draw, and only without the text request.
    if (text_request)
        return;
    switch (type) {
    case OBJECT_TYPE_SMALL_SCENERY: small_scenery_object_paint_preview(data, length, x, y, target); return;
    case OBJECT_TYPE_LARGE_SCENERY: large_scenery_object_paint_preview(data, length, x, y, target); return;
    case OBJECT_TYPE_WALL: wall_object_paint_preview(data, length, x, y, target); return;
    case OBJECT_TYPE_BANNER: banner_object_paint_preview(data, length, x, y, target); return;
    case OBJECT_TYPE_FOOTPATH: footpath_object_paint_preview(data, length, x, y, target); return;
    case OBJECT_TYPE_PATH_ADDITION: path_addition_object_paint_preview(data, length, x, y, target); return;
    case OBJECT_TYPE_SCENERY_GROUP: scenery_group_object_paint_preview(data, length, x, y, target); return;
    case OBJECT_TYPE_PARK_ENTRANCE: park_entrance_object_paint_preview(data, length, target, x, y, 0); return;
    default: return;  // water has no preview
    }
}
