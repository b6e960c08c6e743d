// Banners.
#include "game/map/banner.h"

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/game_tick.h"
#include "game/core/hud_bridge.h"
#include "game/core/le_fields.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/footpath_internal.h"
#include "game/map/land_internal.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_animation.h"
#include "game/map/map_query.h"
#include "game/map/plugin.h"
#include "game/map/scenery_tool.h"
#include "game/paint/image_id.h"
#include "game/paint/sprite_draw.h"

namespace {

// Manages banners as two linked halves: a record in the park's fixed table, holding object, text
// and colours, and a map element that carries the record's slot number. The place and remove
// commands run all their checks first and touch the table and map only when the apply flag is set;
// without it they just report a cost. A refusal leaves the cost at the failure value written on
// entry. Later changes start from the element and follow its slot to the record. The handlers at
// the end prepare, clear, check and draw the banner object data that the commands read prices
// from.
Banner* table() { return g_GameState.m_Park.m_Banners; }

constexpr int BANNER_HEIGHT = 2;           // clearance above the base
constexpr int BANNER_REPAINT_HEIGHT = 72;  // world units repainted above the base on removal
constexpr int BANNER_RECOLOUR_HEIGHT = 36;
constexpr int BANNER_ANIMATION_HEIGHT = 16;
constexpr uint8_t BANNER_OBJECT_FLAG_RECOLOURABLE = 0x01;
constexpr int32_t BANNER_REMOVED_KIND = 5;  // unique id of a removed banner: slot x 256 + 5

// Records the reason and nothing more. The caller must still return, leaving the cost at the
// failure value.
void refuse(uint16_t reason) { g_GameCommandErrorReason = reason; }

const uint8_t* banner_object(int slot) { return footpath_object_record(OBJECT_TYPE_BANNER, slot, "Banner"); }

// The price is read as a signed 16-bit number. A null object counts as 0, so a banner whose object
// is not loaded can still be removed.
int32_t banner_price(const uint8_t* object) { return object ? int16_t(read_le16(object + BANNER_PRICE)) : 0; }

// The object of the banner in a slot named by an element; null (logged) for a slot
// outside the table, a free slot or an object that is not loaded.
const uint8_t* object_of_slot(int slot) {
    const Banner* b = banner_get(slot);
    if (b == nullptr || b->m_Object == BANNER_OBJECT_FREE) {
        engine_log("Banner: element names banner slot %d, which holds no banner", slot);
        return nullptr;
    }
    return banner_object(b->m_Object);
}

// The footpath on the tile at `base` whose edge `position` is connected.
bool path_edge_connected(int x, int y, int base, int position) {
    // Several paths can stand on one tile, so the search goes on past those at other heights or
    // without the edge. Position 2 tests mask 4.
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_get_base(e) == base &&
            (path_element_get_edges(e) & (1 << position)) != 0)
            return true;
    }
    return false;
}

// The ghost argument has three meanings: 1 matches ghosts, 0 matches real banners, and a negative
// value matches both.
TileElement* find_banner(int x, int y, int base, int position, int ghost) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_BANNER || tile_element_get_base(e) != base ||
            banner_element_get_position(e) != position)
            continue;
        if (ghost < 0 || int(tile_element_is_ghost(e)) == ghost)
            return e;
    }
    return nullptr;
}

}  // namespace

// ---- The banner table ---------------------------------------------------------------------

void banner_reset_all() {
    // The object byte alone marks a slot as free, so the other fields keep their old values. Text
    // ids are not released here, as banner_free does.
    for (int i = 0; i < BANNER_COUNT; ++i)
        table()[i].m_Object = BANNER_OBJECT_FREE;
}

// Finds the first free slot. Without the initialise flag the record is left untouched and still
// counts as free, so a second call would return the same slot until the caller writes the object.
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

// Checks the range and not the use: a free slot also gives a record, so callers that need a live
// banner must look at its object or ask banner_is_used.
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
    // Freeing a slot twice does nothing the second time, so its text is not released again.
    if (b == nullptr || b->m_Object == BANNER_OBJECT_FREE)
        return;
    b->m_Object = BANNER_OBJECT_FREE;
    user_string_free(b->m_TextId);
}

// ---- Commands ------------------------------------------------------------------------------

void game_command_place_banner(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t object_slot, int32_t position,
                               int32_t colour, int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    // The point is the middle of the tile. The sums are done in 64 bits because the arguments come
    // straight from the command and could overflow 32.
    land_set_command_position(int64_t(x) + 16, int64_t(y) + 16, int64_t(z) + 32);
    if (game_tick_is_paused()) {
        refuse(TEXT_GAME_PAUSED);
        return;
    }
    if (!map_check_free_element_space()) {
        engine_log("Banner: the element store is full");
        return;
    }
    if (map_command_get_surface(x, y) == nullptr)
        return;
    const int edge = position & 3;
    const int low = footpath_height_units(z);
    // The banner stands 16 world units above the z of the command: z = 112 gives low 14 and high
    // 16. At z = 2008, high is 253 and the top 255, which still passes; z = 2016 gives 254 and is
    // refused.
    const int high = footpath_height_units(int64_t(z) + 16);
    // The element stands at (z + 16) / 8 and is 2 high: both must fit a height byte.
    if (high + BANNER_HEIGHT > 255) {
        refuse(TEXT_TOO_HIGH);
        return;
    }
    // The path may lie at the given height or 16 units lower; for z = 112 that is base 14 or 12.
    // In both cases it must be connected on the banner's own edge.
    if (!path_edge_connected(x, y, low, edge) &&
        !path_edge_connected(x, y, footpath_height_units(int64_t(z) - 16), edge)) {
        refuse(TEXT_BANNER_NEEDS_PATH_EDGE);
        return;
    }
    if (!editor_mode_active() && !land_has_construction_rights(x, y, z))
        return;
    // Ghosts count here too (-1), so a preview banner on this edge has to be removed before a real
    // one can be placed.
    if (find_banner(x, y, low, edge, -1) != nullptr || find_banner(x, y, high, edge, -1) != nullptr) {
        refuse(TEXT_BANNER_ALREADY_HERE);
        return;
    }
    const uint8_t* object = banner_object(object_slot);
    if (object == nullptr)
        return;
    const bool apply = (flags & GAME_COMMAND_FLAG_APPLY) != 0;
    // A full table refuses with no message of its own.
    if (!banner_can_allocate()) {
        engine_log("Banner: no free banner slots");
        return;
    }
    if (apply) {
        // The table was checked for space above, so this finds a slot. It is taken before the
        // element is inserted and handed back if the insertion fails.
        const uint8_t slot = banner_allocate(BANNER_ALLOCATE_INITIALISE);
        const bool ghost = (flags & GAME_COMMAND_FLAG_GHOST) != 0;
        TileElement* e = map_insert_element(x, y, high, ghost ? TILE_ELEMENT_FLAG_GHOST : 0);
        if (e == nullptr) {
            banner_free(slot);
            return;
        }
        tile_element_set_kind(e, TILE_ELEMENT_KIND_BANNER);
        tile_element_set_clearance(e, high + BANNER_HEIGHT);
        banner_element_set_slot(e, slot);
        banner_element_set_position(e, edge);
        // All edges are open at first; banner_set_no_entry closes the banner's own edge later.
        banner_element_set_allowed_edges(e, 0xFF);
        Banner* b = banner_get(slot);
        // From here on the slot counts as used by this object. The object was looked up earlier,
        // so a slot that names none does not get this far.
        b->m_Object = uint8_t(object_slot);
        b->m_Colour = uint8_t(colour);
        // The record keeps its place in tiles: x = 320 is stored as 10.
        b->m_TileX = uint8_t(x / MAP_TILE_SIZE);
        b->m_TileY = uint8_t(y / MAP_TILE_SIZE);
        invalidate_tile(x, y);
        // Registered at the element's base height, which banner_animation_update later uses to
        // find the banner again.
        map_animation_create(x, y, high, MAP_ANIMATION_BANNER);
        scenery_tool_set_text_entry(SCENERY_TEXT_ENTRY_BANNER, e, x, y);
    }
    *cost = footpath_park_has_no_money() ? 0 : banner_price(object);
}

void game_command_remove_banner(int32_t x, int32_t y, uint32_t flags, int32_t base, int32_t position, int32_t, int32_t,
                                int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    land_set_command_position(int64_t(x) + 16, int64_t(y) + 16, int64_t(base) * 8 + 16);
    // The flag decides two things: removing a ghost skips the pause and land rights checks, and
    // the search below then matches ghosts alone. A ghost removal therefore cannot take away a
    // real banner, nor the other way round.
    const bool ghost = (flags & GAME_COMMAND_FLAG_GHOST) != 0;
    if (!ghost) {
        if (game_tick_is_paused()) {
            refuse(TEXT_GAME_PAUSED);
            return;
        }
    }
    if (map_command_get_surface(x, y) == nullptr)
        return;
    // Turns the element's base back into the z it was placed with: base 16 gives 16 * 8 - 16 =
    // 112, so rights are checked at the same height as on placing.
    if (!ghost && !editor_mode_active() && !land_has_construction_rights(x, y, int(int64_t(base) * 8 - 16)))
        return;
    // Nothing found refuses with no message of its own (the reason stays none).
    TileElement* e = (base >= 0 && base <= 255) ? find_banner(x, y, base, position & 3, ghost ? 1 : 0) : nullptr;
    if (e == nullptr)
        return;
    // Read now, while the element still exists; the steps below need the number for the id, the
    // record and its text.
    const int slot = banner_element_get_slot(e);
    const uint8_t* object = object_of_slot(slot);
    const int32_t price = banner_price(object) * 3 / 4;
    if (flags & GAME_COMMAND_FLAG_APPLY) {
        // The id puts the slot above a low byte of 5, so slot 3 is reported as 3 * 256 + 5 = 773.
        hud_bridge_object_removed(hud_bridge_get(), slot * 256 + BANNER_REMOVED_KIND);
        banner_free(slot);
        invalidate_tile_range(x, y, base * 8, base * 8 + BANNER_REPAINT_HEIGHT, VIEW_ZOOM_CLASS_ALL);
        map_remove_element(e);
    }
    *cost = footpath_park_has_no_money() ? 0 : price;
}

// ---- Banners on the map -----------------------------------------------------------------

int banner_set_colour(int x, int y, TileElement* element, int colour) {
    if (element == nullptr || tile_element_get_kind(element) != TILE_ELEMENT_KIND_BANNER)
        return 0;
    const int slot = banner_element_get_slot(element);
    const uint8_t* object = object_of_slot(slot);
    // A colour of 255 leaves the old one in place. A non-null object also proves that the slot is
    // in range and in use, so the record can be written without another check. The repaint and the
    // result of 1 follow even when the colour was not changed.
    if (colour != 255 && object != nullptr && (object[BANNER_FLAGS] & BANNER_OBJECT_FLAG_RECOLOURABLE) != 0)
        banner_get(slot)->m_Colour = uint8_t(colour);
    const int base = tile_element_get_base(element);
    invalidate_tile_range(x, y, base * 8, base * 8 + BANNER_RECOLOUR_HEIGHT, VIEW_ZOOM_CLASS_ALL);
    return 1;
}

// Returns 0 when no banner stands at this height. The first match is enough, because the repainted
// range depends on the tile and base alone and covers any other banner there.
int banner_animation_update(int x, int y, int base) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_BANNER && tile_element_get_base(e) == base) {
            invalidate_tile_range(x, y, base * 8, base * 8 + BANNER_ANIMATION_HEIGHT, VIEW_ZOOM_CLASS_ZOOM01);
            return 1;
        }
    }
    return 0;
}

bool banner_set_no_entry(TileElement* element, bool on) {
    if (element == nullptr || tile_element_get_kind(element) != TILE_ELEMENT_KIND_BANNER)
        return false;
    Banner* b = banner_get(banner_element_get_slot(element));
    if (b == nullptr)
        return false;
    // The setting is kept twice, as a flag in the record and as allowed edges in the element, and
    // both must change together. For position 2 the edges become 0xFF & ~4 = 0xFB; switching it
    // off restores 0xFF.
    b->m_Flags = uint8_t(on ? (b->m_Flags | BANNER_FLAG_NO_ENTRY) : (b->m_Flags & ~BANNER_FLAG_NO_ENTRY));
    banner_element_set_allowed_edges(element, on ? 0xFF & ~(1 << banner_element_get_position(element)) : 0xFF);
    return true;
}

// ---- Object handlers ------------------------------------------------------------------------

void banner_object_load(uint8_t* data, uint32_t length, int slot) {
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_BANNER])
        return;
    PluginCursor c = plugin_cursor(data, length, OBJECT_RECORD_BYTES[OBJECT_TYPE_BANNER]);
    // The cursor moves forward with each read, so these calls must stay in the order of the data:
    // name, a second string table that is passed over, group, then images.
    write_le16(data + BANNER_NAME, plugin_read_string_table(c, OBJECT_TYPE_BANNER, slot, 0));
    plugin_skip_string_table(c);
    data[BANNER_GROUP_SLOT] = plugin_read_group_slot(c);
    write_le32(data + BANNER_FIRST_IMAGE, plugin_read_image_table(c));
    plugin_requirements_clear();
}

// The name is cleared by type and slot and needs no record, so that happens even for data too
// short to hold one. The fields zeroed afterwards are the ones loading filled in.
void banner_object_unload(uint8_t* data, uint32_t length, int slot) {
    plugin_clear_object_string(OBJECT_TYPE_BANNER, slot, 0);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_BANNER])
        return;
    write_le16(data + BANNER_NAME, 0);
    write_le32(data + BANNER_FIRST_IMAGE, 0);
    data[BANNER_GROUP_SLOT] = 0;
}

// The price is compared as a signed number, so zero and anything from 0x8000 up are rejected.
bool banner_object_validate(const uint8_t* data, uint32_t length) {
    return length >= OBJECT_RECORD_BYTES[OBJECT_TYPE_BANNER] && int16_t(read_le16(data + BANNER_PRICE)) > 0;
}

void banner_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target) {
    constexpr uint32_t PREVIEW_COLOUR = 26;
    if (target == nullptr || length < OBJECT_RECORD_BYTES[OBJECT_TYPE_BANNER])
        return;
    // Keeps just the index part of the stored image id, so the colour map is applied to a plain
    // index. The banner consists of two consecutive images, the second drawn over the first at the
    // same point.
    const uint32_t first = read_le32(data + BANNER_FIRST_IMAGE) & IMAGE_ID_INDEX_MASK;
    draw_sprite(*target, image_id_with_colour_map(first, PREVIEW_COLOUR), x, y, 0, false);
    draw_sprite(*target, image_id_with_colour_map(first + 1, PREVIEW_COLOUR), x, y, 0, false);
}
