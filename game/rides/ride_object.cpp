// Ride objects.
#include "game/rides/ride_object.h"

#include <algorithm>
#include <cstring>

#include "game/core/game_random.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/map/plugin.h"
#include "game/paint/sprite_draw.h"
#include "game/rides/ride_table.h"

namespace {

constexpr uint32_t PRESET_TRIPLES_FIXED = 32;
constexpr uint32_t PREVIEW_IMAGES = 3;  // one per ride-type slot, before the vehicle images
constexpr int PRESET_TRIES = 199;
constexpr int PREVIEW_OFFSET = 56;

// Image groups 1 to 14 (bit n), their size in images per step and the slot they fill.
struct ImageGroup {
    uint32_t m_Steps;
    uint32_t m_Slot;
};
// Indexed by bit number, with slots as byte offsets into a vehicle entry. Groups 12 and 14 share
// one slot: with both bits set, the later write for 14 wins and GroupImage gives the same answer
// for either.
constexpr ImageGroup IMAGE_GROUPS[15] = {
    {0, 0},
    {72, VEHICLE_ENTRY_GROUP_IMAGE_1},
    {80, VEHICLE_ENTRY_GROUP_IMAGE_1 + 4},
    {116, VEHICLE_ENTRY_GROUP_IMAGE_1 + 8},
    {24, VEHICLE_ENTRY_GROUP_IMAGE_1 + 12},
    {80, VEHICLE_ENTRY_GROUP_IMAGE_1 + 16},
    {40, VEHICLE_ENTRY_GROUP_IMAGE_1 + 20},
    {128, VEHICLE_ENTRY_GROUP_IMAGE_1 + 24},
    {16, VEHICLE_ENTRY_GROUP_IMAGE_1 + 28},
    {16, VEHICLE_ENTRY_GROUP_IMAGE_1 + 32},
    {128, VEHICLE_ENTRY_GROUP_IMAGE_1 + 36},
    {16, VEHICLE_ENTRY_GROUP_IMAGE_1 + 40},
    {80, VEHICLE_ENTRY_GROUP_IMAGE_12},
    {12, VEHICLE_ENTRY_GROUP_IMAGE_13},
    {32, VEHICLE_ENTRY_GROUP_IMAGE_12},
};
static_assert(VEHICLE_ENTRY_GROUP_IMAGE_1 + 44 == VEHICLE_ENTRY_GROUP_IMAGE_12);

uint8_t s_TypeObjectMap[RIDE_TYPE_OBJECT_MAP_BYTES];
bool s_TypeObjectMapReady = false;
RideObjectLookup s_Lookup = nullptr;

uint8_t* entry_bytes(uint8_t* object, int i) {
    return object + RIDE_OBJECT_VEHICLE_ENTRIES + uint32_t(i) * RIDE_OBJECT_VEHICLE_ENTRY_BYTES;
}

// The entry's images from `image` on; the image after them. Only images the object's
// table registered (before `images_end`) are measured: counts come from the file.
uint32_t entry_load_images(uint8_t* e, uint32_t image, uint32_t images_end) {
    // Images lie as a base block, then the groups in bit order, then one more copy of that whole
    // run per rider image set. With one frame, one swing position, a 32-step base and only group
    // 1, the group starts at image + 32 and count is 32 + 72 = 104; two rider sets make total 312.
    const uint32_t flags = read_le32(e + VEHICLE_ENTRY_FLAGS);
    const uint16_t groups = read_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS);
    e[VEHICLE_ENTRY_SWING_POSITIONS] = ride_object_swing_positions(flags);
    e[VEHICLE_ENTRY_ANIMATION_FRAMES] = ride_object_animation_frames(e, flags);
    // Every step of a block holds all frames and swing positions, so this factor scales each
    // block: 2 frames and 5 positions give 10 images per step.
    const uint32_t per_step = uint32_t(e[VEHICLE_ENTRY_ANIMATION_FRAMES]) * e[VEHICLE_ENTRY_SWING_POSITIONS];
    write_le16(e + VEHICLE_ENTRY_IMAGES_PER_STEP, uint16_t(per_step));
    write_le32(e + VEHICLE_ENTRY_FIRST_IMAGE, image);
    uint32_t count = 0;
    if (e[VEHICLE_ENTRY_PAINT_KIND] == VEHICLE_PAINT_KIND_FIXED_36) {
        count = 36 * per_step;
    } else {
        count = ((flags & VEHICLE_ENTRY_FLAG_HALF_BASE) ? 16 : 32) * per_step;
        // Divides the finished base size: 32 steps become 4. It must precede the loop, since each
        // group starts where the running count stands.
        if (groups & VEHICLE_IMAGE_GROUP_BASE_EIGHTH)
            count /= 8;
        for (int bit = 1; bit <= 14; ++bit) {
            if (!(groups & (1u << bit)))
                continue;
            write_le32(e + IMAGE_GROUPS[bit].m_Slot, image + count);
            const uint32_t steps = bit == 1 && (flags & VEHICLE_ENTRY_FLAG_32_FRAMES) ? 16 : IMAGE_GROUPS[bit].m_Steps;
            count += steps * per_step;
        }
    }
    write_le32(e + VEHICLE_ENTRY_IMAGES_PER_CAR, count);
    const uint32_t total = count * (1u + e[VEHICLE_ENTRY_RIDER_IMAGE_SETS]);
    // A width already set is kept and not measured over; ride_object_unload zeroes it for entries
    // without given extents, so that the next load measures again.
    if (!(flags & VEHICLE_ENTRY_FLAG_EXTENTS_GIVEN) && e[VEHICLE_ENTRY_SPRITE_WIDTH] == 0) {
        uint32_t measured = (flags & VEHICLE_ENTRY_FLAG_DOUBLE_MEASURE) ? 2 * total : total;
        // The comparison comes first because the subtraction is unsigned and would wrap when image
        // lies past the end.
        measured = image < images_end ? std::min(measured, images_end - image) : 0;
        measure_sprite_extents(image, measured, &e[VEHICLE_ENTRY_SPRITE_WIDTH], &e[VEHICLE_ENTRY_SPRITE_HEIGHT_ABOVE],
                               &e[VEHICLE_ENTRY_SPRITE_HEIGHT_BELOW]);
        if (flags & VEHICLE_ENTRY_FLAG_DOUBLE_MEASURE)
            e[VEHICLE_ENTRY_SPRITE_HEIGHT_BELOW] = uint8_t(e[VEHICLE_ENTRY_SPRITE_HEIGHT_BELOW] + 16);
    }
    return image + total;
}

// Steps over one loading-position list; its first data byte's offset, 0 past the end.
uint32_t skip_loading_positions(PluginCursor& c) {
    // A count byte of 255 announces a 16-bit count. The cursor is advanced for the caller, so
    // successive calls step through successive lists.
    uint32_t n = c.U8();
    if (n == 255)
        n = c.U16();
    const uint32_t start = c.m_Position;
    return c.Skip(n) && c.m_Ok ? start : 0;
}

// The map is a run of lists, one per ride type in order, each closed by an end byte. Inserting in
// front of the end byte numbered ride_type appends to that type's list: for type 2, two end bytes
// are passed and the slot goes before the third. When that end byte is not found, nothing is
// stored.
void type_object_map_insert(int ride_type, uint8_t slot) {
    int seen = 0;
    for (int i = 0; i < RIDE_TYPE_OBJECT_MAP_BYTES; ++i) {
        if (s_TypeObjectMap[i] != RIDE_TYPE_OBJECT_MAP_END || seen++ < ride_type)
            continue;
        // The last byte falls off the end.
        std::memmove(s_TypeObjectMap + i + 1, s_TypeObjectMap + i, size_t(RIDE_TYPE_OBJECT_MAP_BYTES - 1 - i));
        s_TypeObjectMap[i] = slot;
        return;
    }
}

void type_object_map_ready() {
    if (!s_TypeObjectMapReady)
        ride_type_object_map_reset();
}

}  // namespace

// The tests are ordered: wide together with one-sided gives 13, either alone gives 7, and the
// narrow flag counts only when both are absent, choosing 3 over the plain 5.
uint8_t ride_object_swing_positions(uint32_t flags) {
    if (!(flags & VEHICLE_ENTRY_FLAG_SWINGING))
        return 1;
    const bool wide = (flags & VEHICLE_ENTRY_FLAG_SWING_WIDE) != 0;
    const bool one_sided = (flags & VEHICLE_ENTRY_FLAG_SWING_ONE_SIDED) != 0;
    if (wide && one_sided)
        return 13;
    if (wide || one_sided)
        return 7;
    return (flags & VEHICLE_ENTRY_FLAG_SWING_NARROW) ? 3 : 5;
}

// Later rules override earlier ones: animation kind 6 stays at one frame despite the animated
// flag, and an override byte replaces whatever was worked out, even for an entry that is not
// animated.
uint8_t ride_object_animation_frames(const uint8_t* e, uint32_t flags) {
    uint8_t frames = 1;
    if (flags & VEHICLE_ENTRY_FLAG_32_FRAMES)
        frames = 32;
    else if (flags & VEHICLE_ENTRY_FLAG_ANIMATED)
        frames = e[VEHICLE_ENTRY_ANIMATION_KIND] == 6 ? 1 : (flags & VEHICLE_ENTRY_FLAG_DRIVE_FRAME) ? 2 : 4;
    if (flags & VEHICLE_ENTRY_FLAG_FRAMES_OVERRIDE)
        frames = e[VEHICLE_ENTRY_ANIMATION_FRAMES_OVERRIDE];
    return frames;
}

// ---- Accessors ----

uint32_t RideVehicleEntry::CarSpacing() const { return read_le32(m_Bytes + VEHICLE_ENTRY_CAR_SPACING); }
uint16_t RideVehicleEntry::CarMass() const { return read_le16(m_Bytes + VEHICLE_ENTRY_CAR_MASS); }
uint16_t RideVehicleEntry::ImageGroups() const { return read_le16(m_Bytes + VEHICLE_ENTRY_IMAGE_GROUPS); }
uint16_t RideVehicleEntry::ImagesPerStep() const { return read_le16(m_Bytes + VEHICLE_ENTRY_IMAGES_PER_STEP); }
uint32_t RideVehicleEntry::FirstImage() const { return read_le32(m_Bytes + VEHICLE_ENTRY_FIRST_IMAGE); }
// Reads the slot without looking at ImageGroups, so a caller must check there that the entry has
// the group; a number outside 1 to 14 gives 0.
uint32_t RideVehicleEntry::GroupImage(int group) const {
    if (group < 1 || group > 14)
        return 0;
    return read_le32(m_Bytes + IMAGE_GROUPS[group].m_Slot);
}
uint32_t RideVehicleEntry::ImagesPerCar() const { return read_le32(m_Bytes + VEHICLE_ENTRY_IMAGES_PER_CAR); }
// Counted from the object's first byte, like ColourPresetsOffset; 0 stands for no list.
uint32_t RideVehicleEntry::LoadingPositionsOffset() const {
    return read_le32(m_Bytes + VEHICLE_ENTRY_LOADING_POSITIONS);
}

uint16_t RideObject::NameString() const { return read_le16(m_Bytes + RIDE_OBJECT_NAME); }
uint16_t RideObject::DescriptionString() const { return read_le16(m_Bytes + RIDE_OBJECT_DESCRIPTION); }
uint32_t RideObject::FirstImage() const { return read_le32(m_Bytes + RIDE_OBJECT_FIRST_IMAGE); }
uint32_t RideObject::ColourPresetsOffset() const { return read_le32(m_Bytes + RIDE_OBJECT_COLOUR_PRESETS); }
uint32_t RideObject::TrackPieceGroups(int i) const {
    return i == 0 || i == 1 ? read_le32(m_Bytes + RIDE_OBJECT_TRACK_PIECE_GROUPS + 4 * uint32_t(i)) : 0;
}

// ---- Object handlers ----

uint32_t ride_object_load(uint8_t* object, uint32_t length, int slot) {
    // The data after the fixed record has a set order: three string tables, colour presets,
    // loading-position lists, image table. One cursor reads it through, so leaving out a step
    // would misplace everything after it. A record too short leaves the object alone and returns
    // the image counter as it stands.
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_RIDE])
        return plugin_image_counter();
    PluginCursor c = plugin_cursor(object, length, OBJECT_RECORD_BYTES[OBJECT_TYPE_RIDE]);
    write_le16(object + RIDE_OBJECT_NAME, plugin_read_string_table(c, OBJECT_TYPE_RIDE, slot, 0));
    plugin_skip_string_table(c);
    write_le16(object + RIDE_OBJECT_DESCRIPTION, plugin_read_string_table(c, OBJECT_TYPE_RIDE, slot, 1));
    plugin_skip_string_table(c);
    plugin_read_string_table(c, OBJECT_TYPE_RIDE, slot, 2);
    plugin_skip_string_table(c);

    // Points at the count byte, not the first triple, because ride_pick_colour_preset reads the
    // count again from there.
    write_le32(object + RIDE_OBJECT_COLOUR_PRESETS, c.m_Position);
    const uint8_t presets = c.U8();
    c.Skip(3 * (presets == RIDE_OBJECT_PRESETS_FIXED ? PRESET_TRIPLES_FIXED : presets));
    // The loading-position lists, one per used entry, come before the images.
    PluginCursor lists = c;
    // This pass only moves c to the image table; `lists` stays at the first list, so the pass
    // below can walk them again and store their offsets.
    for (int i = 0; i < RIDE_OBJECT_VEHICLE_ENTRY_COUNT; ++i)
        if (read_le16(entry_bytes(object, i) + VEHICLE_ENTRY_IMAGE_GROUPS) & VEHICLE_IMAGE_GROUP_USED)
            skip_loading_positions(c);
    const uint32_t first = plugin_read_image_table(c);
    write_le32(object + RIDE_OBJECT_FIRST_IMAGE, first);

    // With no images registered the end is 0, which makes entry_load_images measure nothing.
    const uint32_t images_end = first ? plugin_image_counter() : 0;
    uint32_t image = first + PREVIEW_IMAGES;
    for (int i = 0; i < RIDE_OBJECT_VEHICLE_ENTRY_COUNT; ++i) {
        uint8_t* e = entry_bytes(object, i);
        // Must be the same test as in the pass above, or the lists would be matched to the wrong
        // entries.
        if (!(read_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS) & VEHICLE_IMAGE_GROUP_USED))
            continue;
        image = entry_load_images(e, image, images_end);
        write_le32(e + VEHICLE_ENTRY_LOADING_POSITIONS, skip_loading_positions(lists));
    }

    // The map takes only objects that are really being loaded; a listing pass leaves it as it was.
    if (!plugin_is_listing()) {
        type_object_map_ready();
        for (int i = 0; i < 3; ++i) {
            const uint8_t type = object[RIDE_OBJECT_RIDE_TYPES + i];
            if (type < RIDE_TYPE_OBJECT_MAP_TYPES)
                type_object_map_insert(type, uint8_t(slot));
        }
    }
    plugin_requirements_clear();
    const uint32_t own = (read_le32(object + RIDE_OBJECT_FLAGS) & RIDE_OBJECT_FLAG_OWN_DESCRIPTION) ? 1u : 0u;
    // Types 4, 255 and 255 with the own-description flag pack to 0x01FFFF04: a byte per type from
    // the bottom, the flag in bit 24.
    plugin_set_extra_word(uint32_t(object[RIDE_OBJECT_RIDE_TYPES]) | uint32_t(object[RIDE_OBJECT_RIDE_TYPES + 1]) << 8 |
                          uint32_t(object[RIDE_OBJECT_RIDE_TYPES + 2]) << 16 | own << 24);
    return image;
}

void ride_object_unload(uint8_t* object, uint32_t length, int slot) {
    for (int n = 2; n >= 0; --n)
        plugin_clear_object_string(OBJECT_TYPE_RIDE, slot, n);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_RIDE])
        return;
    write_le16(object + RIDE_OBJECT_NAME, 0);
    write_le16(object + RIDE_OBJECT_DESCRIPTION, 0);
    write_le32(object + RIDE_OBJECT_FIRST_IMAGE, 0);
    for (int i = 0; i < RIDE_OBJECT_VEHICLE_ENTRY_COUNT; ++i) {
        uint8_t* e = entry_bytes(object, i);
        // Clears from the images-per-step word up to, but not including, the rider-set count,
        // which the loader reads and does not work out.
        std::memset(e + VEHICLE_ENTRY_IMAGES_PER_STEP, 0,
                    VEHICLE_ENTRY_RIDER_IMAGE_SETS - VEHICLE_ENTRY_IMAGES_PER_STEP);
        e[VEHICLE_ENTRY_ANIMATION_FRAMES] = 0;
        e[VEHICLE_ENTRY_SWING_POSITIONS] = 0;
        write_le32(e + VEHICLE_ENTRY_LOADING_POSITIONS, 0);
        if (!(read_le32(e + VEHICLE_ENTRY_FLAGS) & VEHICLE_ENTRY_FLAG_EXTENTS_GIVEN)) {
            e[VEHICLE_ENTRY_SPRITE_WIDTH] = 0;
            e[VEHICLE_ENTRY_SPRITE_HEIGHT_BELOW] = 0;
            e[VEHICLE_ENTRY_SPRITE_HEIGHT_ABOVE] = 0;
        }
    }
    write_le32(object + RIDE_OBJECT_COLOUR_PRESETS, 0);
}

bool ride_object_validate(const uint8_t* object, uint32_t length) {
    return length >= OBJECT_RECORD_BYTES[OBJECT_TYPE_RIDE] &&
           object[RIDE_OBJECT_EXCITEMENT_FACTOR] <= RIDE_OBJECT_MAX_FACTOR &&
           object[RIDE_OBJECT_INTENSITY_FACTOR] <= RIDE_OBJECT_MAX_FACTOR &&
           object[RIDE_OBJECT_NAUSEA_FACTOR] <= RIDE_OBJECT_MAX_FACTOR;
}

void ride_object_paint_preview(uint8_t* object, uint32_t length, DrawingTarget* target, int x, int y, int mode,
                               char* text, size_t text_length) {
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_RIDE])
        return;
    if (mode == 0) {
        if (target)
            draw_sprite(*target, read_le32(object + RIDE_OBJECT_FIRST_IMAGE), x - PREVIEW_OFFSET, y - PREVIEW_OFFSET, 0,
                        false);
        return;
    }
    if (text && text_length > 0)
        format_string(read_le16(object + RIDE_OBJECT_DESCRIPTION), text, text_length, nullptr);
}

// ---- Ride-type map ----

void ride_type_object_map_reset() {
    std::memset(s_TypeObjectMap, 0, sizeof s_TypeObjectMap);
    // One end byte per type makes every list empty. The map keeps a fixed size, so each inserted
    // slot uses up one of the bytes behind.
    std::memset(s_TypeObjectMap, RIDE_TYPE_OBJECT_MAP_END, RIDE_TYPE_OBJECT_MAP_TYPES);
    s_TypeObjectMapReady = true;
}

// Returns the full length of the list even when capacity is smaller or slots is null, so a caller
// can ask for the size first. For bytes 7, end, 3, 9, end and type 1, the first loop stops at
// index 2 and the result is 3, 9 with n = 2.
int ride_type_object_list(int ride_type, uint8_t* slots, int capacity) {
    if (ride_type < 0 || ride_type >= RIDE_TYPE_OBJECT_MAP_TYPES)
        return 0;
    type_object_map_ready();
    int i = 0;
    for (int seen = 0; i < RIDE_TYPE_OBJECT_MAP_BYTES && seen < ride_type; ++i)
        seen += s_TypeObjectMap[i] == RIDE_TYPE_OBJECT_MAP_END;
    int n = 0;
    for (; i < RIDE_TYPE_OBJECT_MAP_BYTES && s_TypeObjectMap[i] != RIDE_TYPE_OBJECT_MAP_END; ++i, ++n)
        if (n < capacity && slots)
            slots[n] = s_TypeObjectMap[i];
    return n;
}

// Takes the first object in the type's list that has no description of its own, then falls back on
// the first in the list; an empty list gives RIDE_OBJECT_NONE. The buffer is as large as the map,
// so no list is cut short.
uint8_t ride_type_object_for_new_ride(int ride_type) {
    uint8_t slots[RIDE_TYPE_OBJECT_MAP_BYTES];
    const int n = ride_type_object_list(ride_type, slots, RIDE_TYPE_OBJECT_MAP_BYTES);
    for (int i = 0; i < n; ++i) {
        const RideObject* object = ride_object_record(slots[i]);
        if (object && !(object->Flags() & RIDE_OBJECT_FLAG_OWN_DESCRIPTION))
            return slots[i];
    }
    return n > 0 ? slots[0] : RIDE_OBJECT_NONE;
}

const uint8_t* ride_type_object_map_bytes() {
    type_object_map_ready();
    return s_TypeObjectMap;
}

// ---- Look-ups ----

const uint8_t* ride_object_get(int slot) {
    if (slot < 0 || slot >= RIDE_OBJECT_SLOT_COUNT)
        return nullptr;
    if (s_Lookup)
        return s_Lookup(slot);
    return plugin_slot_record(OBJECT_TYPE_RIDE, slot, RIDE_OBJECT_RECORD_BYTES);
}

const RideObject* ride_object_record(int slot) { return reinterpret_cast<const RideObject*>(ride_object_get(slot)); }

bool ride_object_has_category(int slot, uint8_t category) {
    const uint8_t* data = ride_object_get(slot);
    return data && (data[RIDE_OBJECT_CATEGORIES] == category || data[RIDE_OBJECT_CATEGORIES + 1] == category);
}

uint8_t ride_object_shop_item(int slot) {
    const uint8_t* data = ride_object_get(slot);
    return data ? data[RIDE_OBJECT_SHOP_ITEM] : SHOP_ITEM_NONE;
}

uint8_t ride_object_second_shop_item(int slot) {
    const uint8_t* data = ride_object_get(slot);
    return data ? data[RIDE_OBJECT_SECOND_SHOP_ITEM] : SHOP_ITEM_NONE;
}

uint8_t ride_object_min_cars(int slot) {
    const uint8_t* data = ride_object_get(slot);
    return data ? data[RIDE_OBJECT_MIN_CARS] : 0;
}

uint8_t ride_object_max_height(int slot) {
    const uint8_t* data = ride_object_get(slot);
    // A 0 means either no object or no limit; ride_get_max_support_height turns both into
    // RIDE_SUPPORT_HEIGHT_UNLIMITED.
    return data ? data[RIDE_OBJECT_MAX_HEIGHT] : 0;
}

// ---- Colour presets ----

void ride_pick_colour_preset(Ride& ride) {
    const uint8_t* object = ride_object_get(ride.m_Object);
    if (!object)
        return;
    // The preset list lies inside the object (the loader checked it); a slot whose data
    // is shorter than the offset says has no presets.
    const uint32_t length = s_Lookup ? RIDE_OBJECT_RECORD_BYTES : plugin_slot_length(OBJECT_TYPE_RIDE, ride.m_Object);
    const uint32_t offset = read_le32(object + RIDE_OBJECT_COLOUR_PRESETS);
    if (offset == 0 || offset >= length)
        return;
    const uint8_t count = object[offset];
    const uint32_t triples = count == RIDE_OBJECT_PRESETS_FIXED ? PRESET_TRIPLES_FIXED : count;
    // The count byte and all triples must fit: at offset 500 a count of 4 needs 500 + 1 + 12 = 513
    // bytes.
    if (triples == 0 || offset + 1 + 3 * triples > length)
        return;
    const uint8_t* list = object + offset + 1;
    if (count == RIDE_OBJECT_PRESETS_FIXED) {
        ride.m_VehicleColourScheme = 1;
        for (int i = 0; i < RIDE_COLOUR_SET_COUNT; ++i) {
            ride.m_VehicleColours[i][0] = list[3 * i];
            ride.m_VehicleColours[i][1] = list[3 * i + 1];
            ride.m_VehicleThirdColours[i] = list[3 * i + 2];
        }
        return;
    }
    ride.m_VehicleColourScheme = 0;
    const uint8_t* chosen = list;
    // Tries random presets until one is not in use as another ride's first colour set. After 199
    // taken picks, chosen still points at the list's first triple.
    for (int attempt = 0; attempt < PRESET_TRIES; ++attempt) {
        // Scales a random byte to 0..count - 1 without a division: 200 with 5 presets gives 1000
        // >> 8 = 3, and 255 gives 4.
        const uint8_t* candidate = list + 3 * ((uint32_t(game_random() & 0xFF) * count) >> 8);
        bool taken = false;
        for (int r = 0; r < RIDE_COUNT && !taken; ++r) {
            const Ride* other = ride_get_used(r);
            taken = other && other != &ride && other->m_VehicleColours[0][0] == candidate[0] &&
                    other->m_VehicleColours[0][1] == candidate[1] && other->m_VehicleThirdColours[0] == candidate[2];
        }
        if (!taken) {
            chosen = candidate;
            break;
        }
    }
    ride.m_VehicleColours[0][0] = chosen[0];
    ride.m_VehicleColours[0][1] = chosen[1];
    ride.m_VehicleThirdColours[0] = chosen[2];
}

// m_Previous is set before the body replaces s_Lookup, so guards can be nested as long as they end
// in reverse order.
RideObjectLookupGuard::RideObjectLookupGuard(RideObjectLookup lookup) : m_Previous(s_Lookup) { s_Lookup = lookup; }

RideObjectLookupGuard::~RideObjectLookupGuard() { s_Lookup = m_Previous; }
