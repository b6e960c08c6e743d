// Large scenery.
#include "game/map/large_scenery.h"

#include <algorithm>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_tick.h"
#include "game/core/hud_bridge.h"
#include "game/core/le_fields.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/banner.h"
#include "game/map/land_ownership.h"
#include "game/map/litter.h"
#include "game/map/map_animation.h"
#include "game/map/map_query.h"
#include "game/map/marked_elements.h"
#include "game/map/plugin.h"
#include "game/map/small_scenery.h"
#include "game/map/wall.h"
#include "game/paint/image_id.h"
#include "game/paint/sprite_draw.h"
#include "game/rides/ride.h"

// Places, removes, recolours and walks scenery pieces that span several tiles, and reads their
// object data. A piece has no record of its own: its tile elements store slot, direction and tile
// index, and the object's tile list gives the offsets by which the others are found. Placing
// checks the whole piece before building any tile; this shared state hands the clearance callback
// the command's flags and current tile, and collects the cost of cleared scenery. Elements are
// kept as locators across insertions and removals, because these move elements in the store.
LargeSceneryPlaceState g_LargeSceneryPlace;

namespace {

constexpr uint32_t LETTERING_FLAGS = 12;  // bit 0: two glyph images per character, not four
// Byte offset of the glyph count within the lettering record, not a count itself.
constexpr uint32_t LETTERING_GLYPH_COUNT = 13;
// Turns an object's price into a command cost: a price of 30 costs 300.
constexpr int COST_MULTIPLIER = 10;
constexpr int REDRAW_HEIGHT = 72;
constexpr int CLEARED_REDRAW = 255;
constexpr int ANIMATION_REDRAW = 16;
// MAX_BASE and MAX_CLEARANCE are in height units of 8 world units, the redraw heights above in
// world units.
constexpr int MAX_BASE = 254;
constexpr int MAX_CLEARANCE = 255;
constexpr uint8_t NO_RIDE = 255;
constexpr int32_t SIGN_REMOVED_KIND = 6;  // unique id of a removed sign: banner x 256 + 6
constexpr uint32_t PREVIEW_PRIMARY = 26;
constexpr uint32_t PREVIEW_SECONDARY = 18;
constexpr int PREVIEW_RAISE = 39;
constexpr uint8_t KIND_AND_DIRECTION = 0x3F;  // the low six bits of byte 0

bool no_money() { return (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_MONEY) != 0; }
bool tall_protected() { return (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_TALL_SCENERY_PROTECTED) != 0; }
void refuse(uint16_t reason) { g_GameCommandErrorReason = reason; }

// The lower bound stops one short of INT32_MIN, so a cost can be negated without overflow.
int32_t clamp_cost(int64_t cost) { return int32_t(std::clamp<int64_t>(cost, INT32_MIN + 1, INT32_MAX)); }

// Data shorter than the fixed record counts as no object, so callers can read the fixed fields
// without further checks. The length is written on success only.
const uint8_t* object_data(int slot, uint32_t* length) {
    if (slot < 0 || slot >= LARGE_SCENERY_SLOT_COUNT)
        return nullptr;
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_LARGE_SCENERY, slot);
    const uint32_t n = plugin_slot_length(OBJECT_TYPE_LARGE_SCENERY, slot);
    if (data == nullptr || n < OBJECT_RECORD_BYTES[OBJECT_TYPE_LARGE_SCENERY])
        return nullptr;
    *length = n;
    return data;
}

// The tile list's entries inside the data (at most 64): -1 when the list's offset lies
// outside the data.
int tile_count(const uint8_t* data, uint32_t length) {
    const uint32_t offset = read_le32(data + LARGE_SCENERY_TILES);
    // The list must start behind the fixed record. An offset equal to the length is accepted and
    // gives zero tiles.
    if (offset < OBJECT_RECORD_BYTES[OBJECT_TYPE_LARGE_SCENERY] || offset > length)
        return -1;
    int n = 0;
    for (uint32_t at = offset; n < LARGE_SCENERY_TILE_MAX; at += LARGE_SCENERY_TILE_BYTES, ++n) {
        // The subtraction cannot wrap: the position starts at or before the end and moves on by
        // entries that fitted. A list without an end marker stops where the data does.
        if (length - at < 2 || read_le16(data + at) == LARGE_SCENERY_TILES_END)
            break;
        if (length - at < LARGE_SCENERY_TILE_BYTES)
            break;
    }
    return n;
}

// A located element of a piece found again, null when it went.
struct PieceTile {
    int m_X;
    int m_Y;
    // Also holds a copy of the element, from which the base can be read without searching again.
    TileElementLocator m_Locator;
};

// The element of one tile of a piece: kind and direction (byte 0's low six bits), base,
// slot and tile index, and ghost bit.
TileElement* find_piece_tile(int x, int y, uint8_t kind_direction, int base, int slot, int index, int ghost) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        // The kind is compared first because slot and tile index mean something on large scenery
        // elements alone.
        if ((tile_element_get_byte(e, 0) & KIND_AND_DIRECTION) != kind_direction || tile_element_get_base(e) != base)
            continue;
        if (large_scenery_element_get_slot(e) != slot || large_scenery_element_get_tile_index(e) != index)
            continue;
        if (int(tile_element_is_ghost(e)) != ghost)
            continue;
        return e;
    }
    return nullptr;
}

// Every tile of the piece `element` on (x, y) belongs to, found through the tile list.
// False when the object, its tile entry or any tile is missing.
bool walk_piece(int x, int y, TileElement* element, PieceTile* tiles, int* count) {
    const int slot = large_scenery_element_get_slot(element);
    const int index = large_scenery_element_get_tile_index(element);
    LargeSceneryInfo info;
    LargeSceneryTile own;
    if (!large_scenery_get_info(slot, &info) || !large_scenery_get_tile(slot, index, &own)) {
        engine_log("Large scenery: slot %d has no object or no tile %d", slot, index);
        return false;
    }
    const int d = large_scenery_element_get_direction(element);
    int rx = 0;
    int ry = 0;
    large_scenery_rotate_offset(own.m_X, own.m_Y, d, &rx, &ry);
    // Taking the tile's own rotated offset away gives the piece's origin. A tile at (320, 320)
    // with offset (32, 0) and direction 1 is rotated to (0, -32), so the origin is (320, 352).
    const int x0 = (x & ~(MAP_TILE_SIZE - 1)) - rx;
    const int y0 = (y & ~(MAP_TILE_SIZE - 1)) - ry;
    const uint8_t kd = uint8_t(tile_element_get_byte(element, 0) & KIND_AND_DIRECTION);
    const int base8 = tile_element_get_base(element) * 8;
    // A ghost piece may stand in the same place as a real one: each finds its own kind.
    const int ghost = tile_element_is_ghost(element) ? 1 : 0;
    *count = 0;
    // The tile count is at most LARGE_SCENERY_TILE_MAX, the size the callers give their arrays.
    for (int i = 0; i < info.m_TileCount; ++i) {
        LargeSceneryTile t;
        large_scenery_get_tile(slot, i, &t);
        int tx = 0;
        int ty = 0;
        large_scenery_rotate_offset(t.m_X, t.m_Y, d, &tx, &ty);
        tx += x0;
        ty += y0;
        // Heights are compared through the offsets of both tiles: from a tile with base 20 and z
        // offset 32, a tile with z offset 0 is expected at (160 + 0 - 32) / 8 = 16.
        const int expected = (base8 + t.m_Z - own.m_Z) / 8;
        TileElement* e = map_coords_valid(tx, ty) ? find_piece_tile(tx, ty, kd, expected, slot, i, ghost) : nullptr;
        // The tiles found so far stay in the array and in the count, which
        // large_scenery_collect_tiles relies on.
        if (e == nullptr)
            return false;
        tiles[*count].m_X = tx;
        tiles[*count].m_Y = ty;
        map_element_locator_init(&tiles[*count].m_Locator, e, tx, ty);
        ++*count;
    }
    return true;
}

}  // namespace

// ---- Objects -----------------------------------------------------------------------------

void large_scenery_object_load(uint8_t* data, uint32_t length, int slot) {
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_LARGE_SCENERY])
        return;
    // The parts behind the fixed record have no index, so they must be read in exactly this order;
    // each one is found where the one before it ends.
    PluginCursor c = plugin_cursor(data, length, OBJECT_RECORD_BYTES[OBJECT_TYPE_LARGE_SCENERY]);
    write_le16(data + LARGE_SCENERY_NAME, plugin_read_string_table(c, OBJECT_TYPE_LARGE_SCENERY, slot, 0));
    plugin_skip_string_table(c);
    data[LARGE_SCENERY_GROUP_SLOT] = plugin_read_group_slot(c);
    uint32_t glyph_images = 0;
    if (data[LARGE_SCENERY_FLAGS] & LARGE_SCENERY_FLAG_LETTERING) {
        // Stores an offset into the data, not a pointer. large_scenery_get_info checks later that
        // a whole lettering record lies behind it.
        write_le32(data + LARGE_SCENERY_LETTERING, c.m_Position);
        if (c.Has(LARGE_SCENERY_LETTERING_BYTES)) {
            const uint8_t* lettering = c.At();
            // 40 glyphs take 160 images when bit 0 is clear and 80 when it is set.
            glyph_images = uint32_t(lettering[LETTERING_GLYPH_COUNT]) * ((lettering[LETTERING_FLAGS] & 1) ? 2 : 4);
        }
        c.Skip(LARGE_SCENERY_LETTERING_BYTES);
    } else {
        write_le32(data + LARGE_SCENERY_LETTERING, 0xFFFFFFFF);
    }
    // The offset is noted before the cursor walks over the entries to reach the images.
    write_le32(data + LARGE_SCENERY_TILES, c.m_Position);
    while (c.Has(2) && read_le16(c.At()) != LARGE_SCENERY_TILES_END)
        c.Skip(LARGE_SCENERY_TILE_BYTES);
    // Steps over the end marker, so that the image table is read from its start.
    c.Skip(2);
    const uint32_t first = plugin_read_image_table(c);
    if (data[LARGE_SCENERY_FLAGS] & LARGE_SCENERY_FLAG_LETTERING) {
        // The glyph images come first in the table. With first at 1000 and 160 glyph images, the
        // scenery's own pictures start at 1160.
        write_le32(data + LARGE_SCENERY_GLYPH_IMAGE, first);
        write_le32(data + LARGE_SCENERY_FIRST_IMAGE, first + glyph_images);
    } else {
        write_le32(data + LARGE_SCENERY_FIRST_IMAGE, first);
    }
    plugin_requirements_clear();
}

void large_scenery_object_unload(uint8_t* data, uint32_t length, int slot) {
    // The name is released even when the record is too short for its fields to be reset.
    plugin_clear_object_string(OBJECT_TYPE_LARGE_SCENERY, slot, 0);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_LARGE_SCENERY])
        return;
    write_le16(data + LARGE_SCENERY_NAME, 0);
    write_le32(data + LARGE_SCENERY_FIRST_IMAGE, 0);
    // Offset 0 lies inside the fixed record, so tile_count rejects it and the slot then reads as
    // having no object.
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
    // A negative removal price pays money back, and this keeps it from exceeding the purchase
    // price: price 50 passes with removal -40 and fails with -60.
    return price > 0 && price >= -removal;
}

void large_scenery_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target) {
    if (data == nullptr || target == nullptr || length < OBJECT_RECORD_BYTES[OBJECT_TYPE_LARGE_SCENERY])
        return;
    const uint32_t image =
        image_id_with_three_colours(read_le32(data + LARGE_SCENERY_FIRST_IMAGE), PREVIEW_PRIMARY, PREVIEW_SECONDARY);
    draw_sprite(*target, image, x, y - PREVIEW_RAISE, 0, false);
}

bool large_scenery_get_info(int slot, LargeSceneryInfo* info) {
    // On failure the caller's record is overwritten with this empty one, not left as it was.
    LargeSceneryInfo found{};
    uint32_t length = 0;
    const uint8_t* data = object_data(slot, &length);
    const int tiles = data != nullptr ? tile_count(data, length) : -1;
    if (tiles >= 0) {
        found.m_Flags = data[LARGE_SCENERY_FLAGS];
        found.m_Price = int16_t(read_le16(data + LARGE_SCENERY_PRICE));
        found.m_RemovalPrice = int16_t(read_le16(data + LARGE_SCENERY_REMOVAL_PRICE));
        found.m_ScrollMode = data[LARGE_SCENERY_SCROLL_MODE];
        found.m_FirstImage = read_le32(data + LARGE_SCENERY_FIRST_IMAGE);
        found.m_GlyphImage = read_le32(data + LARGE_SCENERY_GLYPH_IMAGE);
        found.m_TileCount = tiles;
        const uint32_t lettering = read_le32(data + LARGE_SCENERY_LETTERING);
        // The offset is compared with the length before the subtraction, which would otherwise
        // wrap. Lettering that does not fit leaves the pointer unset while the object stays
        // usable.
        if ((found.m_Flags & LARGE_SCENERY_FLAG_LETTERING) && lettering <= length &&
            length - lettering >= LARGE_SCENERY_LETTERING_BYTES)
            found.m_Lettering = data + lettering;
    }
    if (info != nullptr)
        *info = found;
    return tiles >= 0;
}

bool large_scenery_get_tile(int slot, int index, LargeSceneryTile* tile) {
    uint32_t length = 0;
    const uint8_t* data = object_data(slot, &length);
    // A bad tile list has a count of -1, so no index passes.
    if (data == nullptr || index < 0 || index >= tile_count(data, length))
        return false;
    const uint8_t* p = data + read_le32(data + LARGE_SCENERY_TILES) + uint32_t(index) * LARGE_SCENERY_TILE_BYTES;
    // A null tile is allowed and asks merely whether the entry exists.
    if (tile != nullptr) {
        tile->m_X = int16_t(read_le16(p));
        tile->m_Y = int16_t(read_le16(p + 2));
        tile->m_Z = int16_t(read_le16(p + 4));
        tile->m_Height = p[6];
        tile->m_Flags = read_le16(p + 7);
    }
    return true;
}

// Turns an offset by quarter turns: (32, 0) becomes (0, -32) for direction 1, (-32, 0) for 2 and
// (0, 32) for 3. Placing and finding a piece must both use this, or the tiles would be looked for
// in the wrong places.
void large_scenery_rotate_offset(int dx, int dy, int direction, int* x, int* y) {
    switch (direction & 3) {
    case 0:
        *x = dx;
        *y = dy;
        break;
    case 1:
        *x = dy;
        *y = -dx;
        break;
    case 2:
        *x = -dx;
        *y = -dy;
        break;
    default:
        *x = -dy;
        *y = dx;
        break;
    }
}

int large_scenery_rotate_quarters(int quarters, int direction) {
    // Rotates four bits to the left; what leaves at the top returns at the bottom. 1001 turned by
    // 1 becomes 10010, and folding bit 4 back gives 0011.
    const int m = (quarters & 0xF) << (direction & 3);
    return (m | m >> 4) & 0xF;
}

// ---- Command 43 ----------------------------------------------------------------------------

void game_command_place_large_scenery(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t slot, int32_t direction,
                                      int32_t colours, int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    LargeSceneryPlaceState& st = g_LargeSceneryPlace;
    // The clearance callback reads these flags, and its cost must start at zero for each command
    // or an earlier test would be charged again.
    st.m_Flags = flags;
    st.m_ClearedCost = 0;
    st.m_Banner = BANNER_INDEX_NONE;
    // Called for its side effect: it leaves the height in g_LandHeightAtPoint, which the next line
    // reads.
    land_get_height_and_slope(x, y);
    game_command_set_position(x + 16, y + 16, g_LandHeightAtPoint + 16);
    if (game_tick_is_paused()) {
        refuse(TEXT_GAME_PAUSED);
        return;
    }
    if (!map_check_free_element_space())
        return;
    LargeSceneryInfo info;
    // An object with an empty tile list is refused as well, because the end of the apply pass
    // reads the first built tile.
    if (!large_scenery_get_info(slot, &info) || info.m_TileCount == 0) {
        engine_log("Large scenery: no object in slot %d", int(slot));
        return;
    }
    const bool apply = (flags & GAME_COMMAND_FLAG_APPLY) != 0;
    const bool ghost = (flags & GAME_COMMAND_FLAG_GHOST) != 0;
    const bool sign = info.m_ScrollMode != LARGE_SCENERY_NOT_A_SIGN;
    // The test pass asks only whether a slot is free; the slot is taken once every tile has
    // passed, so a refusal never leaves one taken.
    if (sign && !banner_can_allocate())
        return;
    const int d = direction & 3;

    TileElement* origin = map_command_get_surface(x, y);
    if (origin == nullptr)
        return;
    int base_z = z;
    // Height 0 asks for the piece to stand on the ground at the origin tile.
    if (z == 0) {
        const int slope = surface_element_get_slope(origin);
        base_z = tile_element_get_base(origin) * 8;
        // Raises the piece to the top of a slope. A base of 14 gives 112; a sloped tile makes it
        // 128 and a steep one, with bit 4 set too, 144.
        if (slope & 0x0F)
            base_z += 16;
        if (slope & 0x10)
            base_z += 16;
    }
    if (std::max(x, y) >= map_get_size() * MAP_TILE_SIZE) {
        refuse(MAP_ERROR_OFF_EDGE_OF_MAP);
        return;
    }

    // Every tile is checked before any is built; the apply pass then builds them all.
    bool above_ground_seen = false;
    for (int i = 0; i < info.m_TileCount; ++i) {
        LargeSceneryTile t;
        large_scenery_get_tile(slot, i, &t);
        int tx = 0;
        int ty = 0;
        large_scenery_rotate_offset(t.m_X, t.m_Y, d, &tx, &ty);
        tx += x;
        ty += y;
        // A rotated offset can leave the map on either side.
        if (!map_coords_valid(tx, ty)) {
            refuse(MAP_ERROR_OFF_EDGE_OF_MAP);
            return;
        }
        const int tile_z = base_z + t.m_Z;
        // Has to be tested before the division, which would round -4 up to height 0.
        if (tile_z < 0) {
            refuse(TEXT_UNDERGROUND);
            return;
        }
        const int base = tile_z / 8;
        // A tile at z 112 with height 40 spans height units 14 to 19.
        const int top = base + t.m_Height / 8;
        if (base > MAX_BASE || top > MAX_CLEARANCE) {
            refuse(TEXT_TOO_HIGH);
            return;
        }
        // Tells the callback which tile is being tested, so that it repaints the right one.
        st.m_TileX = tx;
        st.m_TileY = ty;
        // The top four bits of the tile's flags say which quarters it fills, turned along with the
        // piece.
        const int quarters = large_scenery_rotate_quarters(t.m_Flags >> 12, d);
        if (!map_test_clearance_with_callback(tx, ty, base, top, quarters, large_scenery_clearance_callback))
            return;
        // Read at once, as the flags describe the clearance test just made and the next tile's
        // test replaces them.
        const uint8_t result = g_ClearanceResultFlags;
        if (result & CLEARANCE_RESULT_UNDER_WATER) {
            refuse(TEXT_BELOW_WATER_SURFACE);
            return;
        }
        // Once a tile stands above the ground every later one must: a piece below the
        // ground from its first tile on is underground, one that dips below it is partly so.
        if (result & CLEARANCE_RESULT_UNDERGROUND) {
            refuse(above_ground_seen ? TEXT_PARTLY_UNDERGROUND : TEXT_UNDERGROUND);
            return;
        }
        if (result & CLEARANCE_RESULT_ABOVE_GROUND)
            above_ground_seen = true;
        // Rights are needed for all tiles of the piece, not just the origin. The check sets the
        // error reason itself.
        if (!editor_mode_active() && !land_has_construction_rights(tx, ty, tile_z & ~7))
            return;
    }

    if (apply) {
        uint8_t banner = BANNER_INDEX_NONE;
        if (sign) {
            banner = banner_allocate(BANNER_ALLOCATE_INITIALISE);
            Banner* b = banner_get(banner);
            // Nothing has been built at this point, so returning leaves no partial piece behind.
            if (b == nullptr)
                return;
            b->m_Object = 0;
            b->m_Flags = BANNER_FLAG_LARGE_SCENERY;
            b->m_TileX = uint8_t(x / MAP_TILE_SIZE);
            b->m_TileY = uint8_t(y / MAP_TILE_SIZE);
            const uint8_t ride = ride_find_nearest(x, y, base_z);
            // With a ride nearby the colour field holds the ride's index, and the flag makes the
            // sign show that ride's name.
            if (ride != NO_RIDE) {
                b->m_Colour = ride;
                b->m_Flags |= BANNER_FLAG_SHOW_RIDE_NAME;
            }
            st.m_Banner = banner;
        }
        // Null means that no tile has been recorded for the sign yet; the loop below tests for it.
        st.m_Sign.m_Element = nullptr;
        PieceTile built[LARGE_SCENERY_TILE_MAX];
        int count = 0;
        for (int i = 0; i < info.m_TileCount; ++i) {
            LargeSceneryTile t;
            large_scenery_get_tile(slot, i, &t);
            int tx = 0;
            int ty = 0;
            large_scenery_rotate_offset(t.m_X, t.m_Y, d, &tx, &ty);
            tx += x;
            ty += y;
            const int tile_z = base_z + t.m_Z;
            const int base = tile_z / 8;
            const int quarters = large_scenery_rotate_quarters(t.m_Flags >> 12, d);
            // A ghost is a preview and must leave litter and walls in place.
            if (!ghost) {
                litter_remove_at(tx, ty, tile_z);
                wall_remove_in_height_range(tx, ty, tile_z, t.m_Height);
            }
            TileElement* e = map_insert_element(tx, ty, base, quarters | (ghost ? TILE_ELEMENT_FLAG_GHOST : 0));
            if (e == nullptr) {
                // The store ran out half way: the tiles built so far go again.
                engine_log("Large scenery: no room for tile %d at %d,%d; the piece is taken down", i, tx, ty);
                // Earlier elements may have moved since they were inserted, so they are taken down
                // through their locators, not through kept pointers.
                for (int k = 0; k < count; ++k)
                    if (TileElement* done = map_element_locator_find(&built[k].m_Locator))
                        map_remove_element(done);
                if (banner != BANNER_INDEX_NONE)
                    banner_free(banner);
                st.m_Banner = BANNER_INDEX_NONE;
                return;
            }
            // The new element needs its kind before the large scenery fields are filled in.
            tile_element_set_kind(e, TILE_ELEMENT_KIND_LARGE_SCENERY);
            large_scenery_element_set_direction(e, d);
            tile_element_set_clearance(e, base + t.m_Height / 8);
            large_scenery_element_set_slot(e, slot);
            large_scenery_element_set_tile_index(e, i);
            // The primary colour sits in bits 0-4 and the secondary in bits 8-12: 0x0712 gives 18
            // and 7.
            large_scenery_element_set_primary_colour(e, colours & 0x1F);
            large_scenery_element_set_secondary_colour(e, (colours >> 8) & 0x1F);
            if (banner != BANNER_INDEX_NONE)
                large_scenery_element_set_banner_slot(e, banner);
            invalidate_tile_range(tx, ty, base * 8, tile_element_get_clearance(e) * 8, VIEW_ZOOM_CLASS_ALL);
            map_animation_create(tx, ty, base, MAP_ANIMATION_LARGE_SCENERY);
            built[count].m_X = tx;
            built[count].m_Y = ty;
            // Recorded after the fields are set, because the locator finds the element again by
            // its bytes.
            map_element_locator_init(&built[count].m_Locator, e, tx, ty);
            ++count;
            // Taken once, so the sign is located through the first tile built.
            if (sign && st.m_Sign.m_Element == nullptr)
                map_element_locator_init(&st.m_Sign, e, tx, ty);
        }
        // Inserting moves tile runs: tile 0 is found again by its bytes.
        st.m_LastPlaced = built[0].m_Locator;
        // The locator may hold a stale pointer after the later insertions; this call brings it up
        // to date for whoever reads the state next.
        map_element_locator_find(&st.m_LastPlaced);
        if (sign)
            map_element_locator_find(&st.m_Sign);
    }
    *cost = no_money() ? 0 : clamp_cost(int64_t(info.m_Price) * COST_MULTIPLIER + st.m_ClearedCost);
}

// Returns 1 when the element was small scenery that gives way to the piece, 0 when it stays. Works
// on the flags and tile that the placing command left in g_LargeSceneryPlace.
int large_scenery_clearance_callback(TileElement** scan) {
    if (scan == nullptr || *scan == nullptr)
        return 0;
    TileElement* e = *scan;
    LargeSceneryPlaceState& st = g_LargeSceneryPlace;
    if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_SMALL_SCENERY ||
        (st.m_Flags & SMALL_SCENERY_PLACE_CLEARS_SCENERY) != 0)
        return 0;
    SmallSceneryInfo info;
    if (!small_scenery_get_info(small_scenery_element_get_slot(e), &info))
        engine_log("Large scenery: an item of empty small scenery slot %d cleared", small_scenery_element_get_slot(e));
    // Where the park protects tall scenery, an item above the limit is not cleared.
    if (tall_protected() && info.m_Height > SMALL_SCENERY_TALL_HEIGHT)
        return 0;
    // Added up in the test pass as well, so the quoted price includes the clearing. A negative
    // removal price lowers the total.
    if (!no_money())
        st.m_ClearedCost += int64_t(info.m_RemovalPrice) * COST_MULTIPLIER;
    // The test pass and ghosts count the item but leave it standing.
    if ((st.m_Flags & GAME_COMMAND_FLAG_APPLY) && (st.m_Flags & GAME_COMMAND_FLAG_GHOST) == 0) {
        const int base = tile_element_get_base(e) * 8;
        invalidate_tile_range(st.m_TileX, st.m_TileY, base, base + CLEARED_REDRAW, VIEW_ZOOM_CLASS_ALL);
        // The removed element's place in the store no longer holds it, so the scan is set back by
        // one element. The store's first element has none before it, hence null.
        TileElement* before = e > g_TileGrid.m_Store ? e - 1 : nullptr;
        map_remove_element(e);
        *scan = before;
    }
    return 1;
}

// ---- Command 44 ----------------------------------------------------------------------------

void game_command_remove_large_scenery(int32_t x, int32_t y, uint32_t flags, int32_t base, int32_t tile_index,
                                       int32_t direction, int32_t, int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    game_command_set_position(x + 16, y + 16, base * 8 + 16);
    const bool ghost = (flags & GAME_COMMAND_FLAG_GHOST) != 0;
    // Ghosts can be taken away while the game is paused, so a preview does not get stuck.
    if (!ghost && game_tick_is_paused()) {
        refuse(TEXT_GAME_PAUSED);
        return;
    }
    TileElement* element = nullptr;
    // A ghost and a real piece can share the same place, so the ghost state has to match as well
    // as base, direction and tile index.
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_LARGE_SCENERY && tile_element_get_base(e) == base &&
            large_scenery_element_get_direction(e) == (direction & 3) &&
            large_scenery_element_get_tile_index(e) == tile_index && tile_element_is_ghost(e) == ghost) {
            element = e;
            break;
        }
    }
    if (element == nullptr)
        return;
    const int slot = large_scenery_element_get_slot(element);
    LargeSceneryInfo info;
    if (!large_scenery_get_info(slot, &info)) {
        engine_log("Large scenery: slot %d has no object; the piece stays", slot);
        return;
    }
    PieceTile tiles[LARGE_SCENERY_TILE_MAX];
    int count = 0;
    // Nothing is removed unless all tiles of the piece were found.
    if (!walk_piece(x, y, element, tiles, &count))
        return;
    if (!editor_mode_active()) {
        // The rights to all tiles are checked before the first is removed, so a refusal leaves the
        // piece whole. The base comes from the locator's copy.
        for (int i = 0; i < count; ++i) {
            const int z = tile_element_get_base(&tiles[i].m_Locator.m_Copy) * 8;
            if (!land_has_construction_rights(tiles[i].m_X, tiles[i].m_Y, z))
                return;
        }
    }
    if (flags & GAME_COMMAND_FLAG_APPLY) {
        if (info.m_ScrollMode != LARGE_SCENERY_NOT_A_SIGN) {
            // Must be read before the loop below, after which the element is gone.
            const int banner = large_scenery_element_get_banner_slot(element);
            if (banner_is_used(banner)) {
                // Reported while the banner still exists, then freed. Banner 3 is reported as 3 x
                // 256 + 6 = 774.
                hud_bridge_object_removed(hud_bridge_get(), int32_t(banner) << 8 | SIGN_REMOVED_KIND);
                banner_free(banner);
            } else {
                engine_log("Large scenery: sign names banner slot %d, which holds no banner", banner);
            }
        }
        for (int i = 0; i < count; ++i) {
            // Removing a tile can move the others, so each is looked up again just before its
            // turn.
            TileElement* e = map_element_locator_find(&tiles[i].m_Locator);
            if (e == nullptr)
                continue;
            const int b = tile_element_get_base(e) * 8;
            invalidate_tile_range(tiles[i].m_X, tiles[i].m_Y, b, b + REDRAW_HEIGHT, VIEW_ZOOM_CLASS_ALL);
            map_remove_element(e);
        }
    }
    *cost = no_money() ? 0 : clamp_cost(int64_t(info.m_RemovalPrice) * COST_MULTIPLIER);
}

// ---- Walking a placed piece -----------------------------------------------------------------

void large_scenery_collect_tiles(TileElement* element, int x, int y, bool keep_list) {
    // With keep_list the tiles are added to what is already marked; otherwise the list starts
    // empty, even when the element turns out not to be large scenery.
    if (!keep_list) {
        marked_elements_clear();
        marked_elements_set_flags(MARKED_ELEMENTS_LARGE_SCENERY);
    }
    if (element == nullptr || tile_element_get_kind(element) != TILE_ELEMENT_KIND_LARGE_SCENERY)
        return;
    PieceTile tiles[LARGE_SCENERY_TILE_MAX];
    int count = 0;
    // A damaged piece is marked as far as it was found.
    walk_piece(x, y, element, tiles, &count);
    for (int i = 0; i < count; ++i) {
        TileElement* e = map_element_locator_find(&tiles[i].m_Locator);
        // Stops at the first tile that is gone or that the list does not take.
        if (e == nullptr || !marked_elements_add(e, tiles[i].m_X, tiles[i].m_Y))
            return;
    }
}

TileElement* large_scenery_get_origin(int x, int y, TileElement* element, int* origin_x, int* origin_y) {
    // Null is returned for other kinds of element, and the two output coordinates then stay
    // untouched.
    if (element == nullptr || tile_element_get_kind(element) != TILE_ELEMENT_KIND_LARGE_SCENERY)
        return nullptr;
    const int tx = x & ~(MAP_TILE_SIZE - 1);
    const int ty = y & ~(MAP_TILE_SIZE - 1);
    const int index = large_scenery_element_get_tile_index(element);
    // Tile 0 is its own answer, so this works even when the slot holds no object.
    if (index == 0) {
        if (origin_x != nullptr)
            *origin_x = tx;
        if (origin_y != nullptr)
            *origin_y = ty;
        return element;
    }
    const int slot = large_scenery_element_get_slot(element);
    LargeSceneryTile own;
    if (!large_scenery_get_tile(slot, index, &own)) {
        engine_log("Large scenery: slot %d has no object or no tile %d", slot, index);
        return nullptr;
    }
    int rx = 0;
    int ry = 0;
    large_scenery_rotate_offset(own.m_X, own.m_Y, large_scenery_element_get_direction(element), &rx, &ry);
    // Steps back from this tile to the piece's origin and looks for tile 0 there, which relies on
    // tile 0 having a zero offset in the tile list.
    const int x0 = tx - rx;
    const int y0 = ty - ry;
    if (!map_coords_valid(x0, y0))
        return nullptr;
    // Takes the tile's own z offset off its height: base 20 with offset 32 gives (160 - 32) / 8 =
    // 16.
    const int base = (tile_element_get_base(element) * 8 - own.m_Z) / 8;
    TileElement* found = find_piece_tile(x0, y0, uint8_t(tile_element_get_byte(element, 0) & KIND_AND_DIRECTION), base,
                                         slot, 0, tile_element_is_ghost(element) ? 1 : 0);
    // The coordinates are written only when tile 0 was really found.
    if (found != nullptr) {
        if (origin_x != nullptr)
            *origin_x = x0;
        if (origin_y != nullptr)
            *origin_y = y0;
    }
    return found;
}

int large_scenery_repaint(int x, int y, TileElement* element, int primary, int secondary) {
    // Ghosts are not repainted.
    if (element == nullptr || tile_element_get_kind(element) != TILE_ELEMENT_KIND_LARGE_SCENERY ||
        tile_element_is_ghost(element))
        return 0;
    PieceTile tiles[LARGE_SCENERY_TILE_MAX];
    int count = 0;
    // A piece with a missing tile keeps its colours, so it is not left half repainted.
    if (!walk_piece(x, y, element, tiles, &count))
        return 0;
    if (!editor_mode_active()) {
        // As when removing, all tiles must pass before the first one changes.
        for (int i = 0; i < count; ++i) {
            const int z = tile_element_get_base(&tiles[i].m_Locator.m_Copy) * 8;
            if (!land_has_construction_rights(tiles[i].m_X, tiles[i].m_Y, z))
                return 0;
        }
    }
    for (int i = 0; i < count; ++i) {
        TileElement* e = map_element_locator_find(&tiles[i].m_Locator);
        if (e == nullptr)
            continue;
        // 255 leaves that colour as it is, so one colour can be changed without knowing the other.
        if (primary != 255)
            large_scenery_element_set_primary_colour(e, primary & 0x1F);
        if (secondary != 255)
            large_scenery_element_set_secondary_colour(e, secondary & 0x1F);
        const int b = tile_element_get_base(e) * 8;
        invalidate_tile_range(tiles[i].m_X, tiles[i].m_Y, b, b + REDRAW_HEIGHT, VIEW_ZOOM_CLASS_ALL);
    }
    return 1;
}

// Repaints the tile when an animated piece stands there at this base. Returns 1 when one was found
// and 0 when none is left.
int large_scenery_animation_update(int x, int y, int base) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_LARGE_SCENERY || tile_element_get_base(e) != base)
            continue;
        LargeSceneryInfo info;
        // An element whose object is missing or not animated is passed over, since another on the
        // same tile and base may still qualify.
        if (!large_scenery_get_info(large_scenery_element_get_slot(e), &info) ||
            (info.m_Flags & LARGE_SCENERY_FLAG_ANIMATED) == 0)
            continue;
        // One repaint covers the tile, so the search ends at the first match.
        invalidate_tile_range(x, y, base * 8, base * 8 + ANIMATION_REDRAW, VIEW_ZOOM_CLASS_ALL);
        return 1;
    }
    return 0;
}
