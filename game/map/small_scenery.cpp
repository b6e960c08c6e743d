// Small scenery.
#include "game/map/small_scenery.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_tick.h"
#include "game/core/le_fields.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/files/track_design_scenery.h"
#include "game/map/land_ownership.h"
#include "game/map/litter.h"
#include "game/map/map_animation.h"
#include "game/map/map_query.h"
#include "game/map/plugin.h"
#include "game/map/wall.h"
#include "game/paint/image_id.h"
#include "game/paint/sprite_draw.h"
#include "game/peeps/peep_action.h"

// small_scenery_place fills this and its clearance callback reads it within the same call, so the
// flags, the test point and a zero cleared cost must be in place before the clearance test starts.
// The command changes the last-placed locator only when it inserts an element.
SmallSceneryPlaceState g_SmallSceneryPlace;

namespace {

constexpr int SLOT_COUNT = OBJECT_SLOT_COUNTS[OBJECT_TYPE_SMALL_SCENERY];
constexpr int COST_MULTIPLIER = 10;
constexpr int REDRAW_HEIGHT = 72;        // units above the base a removal or recolour redraws
constexpr int CLEARED_REDRAW = 255;      // units above the base of an item the callback clears
constexpr int WEATHER_RAIN_FIRST = 3;    // weathers from this one water the plants
constexpr int AGE_WATERED_ABOVE = 4;     // younger plants are not watered again
constexpr uint32_t CLOCK_PERIOD = 1024;  // ticks between the guests a clock stops
constexpr int CLOCK_REACH_BELOW = 8;     // a guest this far below the clock's base counts
// Base 255 marks a store slot that belongs to no tile, so an element that sits on one has to stay
// at 254 or below.
constexpr int MAX_BASE = 254;            // the highest base an element may have
constexpr int MAX_CLEARANCE = 255;

// Quadrant centres (quadrant 0 low x, low y) where the clearance and the land are tested.
constexpr int QUADRANT_TEST_X[4] = {6, 6, 22, 22};
// Read in pairs with the x table: quadrants 0 to 3 test (6, 6), (6, 22), (22, 22) and (22, 6).
// Numbers that differ by 2 are diagonal opposites, so ^ 2 gives the quadrant across the tile.
constexpr int QUADRANT_TEST_Y[4] = {6, 22, 22, 6};

// Neighbouring tile a clock faces, by rotation.
constexpr int CLOCK_FACING_DX[4] = {32, 0, -32, 0};
// Read in pairs with the x table: rotations 0 to 3 step one tile towards +x, -y, -x and +y.
constexpr int CLOCK_FACING_DY[4] = {0, -32, 0, 32};

// Preview colours of the object selection.
constexpr uint32_t PREVIEW_PRIMARY = 26;
constexpr uint32_t PREVIEW_SECONDARY = 18;
constexpr uint32_t PREVIEW_GLASS = 13;

bool no_money() { return (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_MONEY) != 0; }
bool tall_protected() { return (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_TALL_SCENERY_PROTECTED) != 0; }
// Sets only the reason. The failure itself is the GAME_COMMAND_FAILURE a command stores in *cost
// on entry, so the caller must return without writing a cost.
void refuse(uint16_t reason) { g_GameCommandErrorReason = reason; }

// Totals outside the 32-bit range stop at the nearest limit instead of wrapping. The lowest result
// is INT32_MIN + 1, so INT32_MIN itself is never handed back as a price.
int32_t clamp_cost(int64_t cost) {
    if (cost > INT32_MAX)
        return INT32_MAX;
    if (cost <= INT32_MIN)
        return INT32_MIN + 1;
    return int32_t(cost);
}

// Gives the raw data only when the slot is in range, loaded and at least as long as the fixed
// record, so callers can read record fields without further checks. On null, *length is left
// alone, so a caller that reads it then must have initialised it.
const uint8_t* object_data(int slot, uint32_t* length) {
    if (slot < 0 || slot >= SLOT_COUNT)
        return nullptr;
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_SMALL_SCENERY, slot);
    const uint32_t n = plugin_slot_length(OBJECT_TYPE_SMALL_SCENERY, slot);
    if (data == nullptr || n < OBJECT_RECORD_BYTES[OBJECT_TYPE_SMALL_SCENERY])
        return nullptr;
    if (length != nullptr)
        *length = n;
    return data;
}

// Whether an element above a plant keeps the rain off it.
bool shelters(const TileElement* e) {
    switch (tile_element_get_kind(e)) {
    case TILE_ELEMENT_KIND_PATH:
    case TILE_ELEMENT_KIND_ENTRANCE:
    case TILE_ELEMENT_KIND_LARGE_SCENERY: return true;
    case TILE_ELEMENT_KIND_SMALL_SCENERY: {
        SmallSceneryInfo info;
        return small_scenery_get_info(small_scenery_element_get_slot(e), &info) &&
               (info.m_Flags & SMALL_SCENERY_FLAG_SHELTERS) != 0;
    }
    default: return false;
    }
}

// The quarter mask of a placement: bits 0-3 occupied, 0xF0 added for ground items.
int placement_quarters(uint32_t flags, int quadrant, int rotation) {
    // Bit q ^ 2 stands for quadrant q: a single-quarter item in quadrant 0 gives 4, in quadrant 3
    // it gives 2. Shaped items turn a pattern by the rotation instead, and a full-tile item starts
    // two steps further round than a quarter item with the same quadrant.
    const bool full = (flags & SMALL_SCENERY_FLAG_FULL_TILE) != 0;
    const int b = full ? quadrant : quadrant ^ 2;
    const int s = ((b ^ 2) + rotation) & 3;
    // Turns a four-bit pattern left. The pattern is passed twice in a row, so the bits pushed into
    // 8 to 11 are those the low nibble lost: 0x33 << 3 is 0x198, and 8 | 1 gives 9.
    auto fold = [](unsigned pattern, int shift) {
        const unsigned m = pattern << shift;
        return int((m & 0xF) | ((m >> 8) & 0xF));
    };
    // Two neighbouring quarters: shifts 0 to 3 give 3, 6, 12 and 9. Tested first, so this flag
    // wins over the pair and full-tile flags.
    if (flags & SMALL_SCENERY_FLAG_HALF_TILE)
        return fold(0x33, s);
    if (full && (flags & SMALL_SCENERY_FLAG_QUADRANT_PAIR)) {
        // Shifts 0 to 3 give 11, 7, 14 and 13, each leaving one quarter free. The flag counts only
        // together with full tile and the pair flag.
        if (flags & SMALL_SCENERY_FLAG_THREE_QUARTERS)
            return fold(0xBB, s);
        // 10 is bits 1 and 3; an odd sum shifts it to 5, bits 0 and 2. Quadrant 0 at rotation 1
        // gives 5.
        return 10 >> ((b + rotation) & 1);
    }
    return full ? 0xF : 1 << (quadrant ^ 2);
}

}  // namespace

// ---- Objects -----------------------------------------------------------------------------

void small_scenery_object_load(uint8_t* data, uint32_t length, int slot) {
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_SMALL_SCENERY])
        return;
    // One cursor moves through the data behind the fixed record, so the reads below must keep this
    // order: name, a skipped string table, group slot, frame sequence if flagged, image table.
    PluginCursor c = plugin_cursor(data, length, OBJECT_RECORD_BYTES[OBJECT_TYPE_SMALL_SCENERY]);
    write_le16(data + SMALL_SCENERY_NAME, plugin_read_string_table(c, OBJECT_TYPE_SMALL_SCENERY, slot, 0));
    plugin_skip_string_table(c);
    data[SMALL_SCENERY_GROUP_SLOT] = plugin_read_group_slot(c);
    if (read_le32(data + SMALL_SCENERY_FLAGS) & SMALL_SCENERY_FLAG_FRAME_SEQUENCE) {
        // The offset counts from the start of data, as small_scenery_frame expects. The loop then
        // steps past the end mark so that the image table is read from the right place; Has(1)
        // stops it if the data runs out first.
        write_le32(data + SMALL_SCENERY_FRAME_OFFSET, c.m_Position);
        while (c.Has(1) && c.U8() != SMALL_SCENERY_FRAME_END) {
        }
    }
    write_le32(data + SMALL_SCENERY_FIRST_IMAGE, plugin_read_image_table(c));
    plugin_requirements_clear();
}

void small_scenery_object_unload(uint8_t* data, uint32_t length, int slot) {
    // Done before the length test, so the slot's string is cleared even when the record is too
    // short to touch.
    plugin_clear_object_string(OBJECT_TYPE_SMALL_SCENERY, slot, 0);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_SMALL_SCENERY])
        return;
    write_le16(data + SMALL_SCENERY_NAME, 0);
    write_le32(data + SMALL_SCENERY_FIRST_IMAGE, 0);
    write_le32(data + SMALL_SCENERY_FRAME_OFFSET, 0);
    data[SMALL_SCENERY_GROUP_SLOT] = 0;
}

void small_scenery_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target) {
    if (data == nullptr || target == nullptr || length < OBJECT_RECORD_BYTES[OBJECT_TYPE_SMALL_SCENERY])
        return;
    const uint32_t flags = read_le32(data + SMALL_SCENERY_FLAGS);
    const uint32_t first = read_le32(data + SMALL_SCENERY_FIRST_IMAGE);
    const int full_shelter = SMALL_SCENERY_FLAG_FULL_TILE | SMALL_SCENERY_FLAG_SHELTERS;
    // Both bits must be set for the smaller offset. At height 64 a full-tile sheltering item is
    // drawn 10 + 16 = 26 below y, any other item 22 + 16 = 38.
    const int dy = ((flags & full_shelter) == uint32_t(full_shelter) ? 10 : 22) + data[SMALL_SCENERY_HEIGHT] / 4;
    uint32_t image = first;
    // The secondary colour counts only together with the primary one; an item with just the
    // secondary flag keeps its plain image.
    if (flags & SMALL_SCENERY_FLAG_PRIMARY_COLOUR) {
        if (flags & SMALL_SCENERY_FLAG_SECONDARY_COLOUR)
            image = image_id_with_three_colours(first, PREVIEW_PRIMARY, PREVIEW_SECONDARY);
        else
            image = image_id_with_colour_map(first, PREVIEW_PRIMARY);
    }
    draw_sprite(*target, image, x, y + dy, 0, false);
    if (flags & SMALL_SCENERY_FLAG_GLASS)
        draw_sprite(*target, image_id_translucent(first + 4, PREVIEW_GLASS), x, y + dy, 0, false);
    if (flags & SMALL_SCENERY_FLAG_PREVIEW_OVERLAY)
        draw_sprite(*target, first + 4, x, y + dy, 0, false);
}

// *info is overwritten in full whether or not the object exists. Callers lean on the zeros: an
// empty slot then means no flags, height 0 and price 0. info may be null when only the answer
// matters.
bool small_scenery_get_info(int slot, SmallSceneryInfo* info) {
    SmallSceneryInfo found{};
    const uint8_t* data = object_data(slot, nullptr);
    if (data != nullptr) {
        found.m_Flags = read_le32(data + SMALL_SCENERY_FLAGS);
        found.m_Height = data[SMALL_SCENERY_HEIGHT];
        found.m_Price = int16_t(read_le16(data + SMALL_SCENERY_PRICE));
        found.m_RemovalPrice = int16_t(read_le16(data + SMALL_SCENERY_REMOVAL_PRICE));
        found.m_FirstImage = read_le32(data + SMALL_SCENERY_FIRST_IMAGE);
        found.m_AnimationDelay = read_le16(data + SMALL_SCENERY_ANIMATION_DELAY);
        found.m_AnimationMask = read_le16(data + SMALL_SCENERY_ANIMATION_MASK);
        found.m_FrameCount = read_le16(data + SMALL_SCENERY_FRAME_COUNT);
    }
    if (info != nullptr)
        *info = found;
    return data != nullptr;
}

// Walks the sequence up to p instead of indexing at once, because bytes behind an early end mark
// are not frames. For the sequence 3, 5, end mark, p = 1 gives 5 and p = 2 gives 0.
int small_scenery_frame(int slot, int p) {
    uint32_t length = 0;
    const uint8_t* data = object_data(slot, &length);
    if (data == nullptr || p < 0 || p >= read_le16(data + SMALL_SCENERY_FRAME_COUNT) ||
        (read_le32(data + SMALL_SCENERY_FLAGS) & SMALL_SCENERY_FLAG_FRAME_SEQUENCE) == 0)
        return 0;
    const uint32_t offset = read_le32(data + SMALL_SCENERY_FRAME_OFFSET);
    // The count comes from the file: the sequence's own end (or the data's) bounds it.
    for (uint32_t i = 0; i <= uint32_t(p); ++i) {
        // offset is compared with length first, so length - offset cannot wrap below zero.
        if (offset >= length || i >= length - offset || data[offset + i] == SMALL_SCENERY_FRAME_END)
            return 0;
    }
    return data[offset + uint32_t(p)];
}

// ---- Command 15 ----------------------------------------------------------------------------

void small_scenery_place(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t slot, int32_t quadrant_rotation,
                         int32_t colours, int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    SmallSceneryPlaceState& st = g_SmallSceneryPlace;
    st.m_Flags = flags;
    // The callback adds to this during the clearance test; without the reset an earlier command's
    // removals would be charged again.
    st.m_ClearedCost = 0;
    // The pause refuses ghosts and cost queries too, unlike the removal command, which lets ghosts
    // through.
    if (game_tick_is_paused()) {
        refuse(TEXT_GAME_PAUSED);
        return;
    }
    if (!map_check_free_element_space())
        return;
    // Negative or off-map points never reach the tile index, measuring or not.
    if (!map_coords_valid(x, y))
        return;
    const int highest = map_get_highest_coordinate();
    if (!track_design_measure_active() && (x > highest || y > highest))
        return;
    SmallSceneryInfo info;
    if (!small_scenery_get_info(slot, &info)) {
        engine_log("Small scenery: no object in slot %d", int(slot));
        return;
    }
    const uint32_t of = info.m_Flags;
    const bool full = (of & SMALL_SCENERY_FLAG_FULL_TILE) != 0;
    // Quadrant in bits 0-1, rotation in bits 8-9: 0x0302 is quadrant 2, rotation 3.
    int quadrant = quadrant_rotation & 3;
    const int rotation = (quadrant_rotation >> 8) & 3;
    const bool shape_bits =
        (of & (SMALL_SCENERY_FLAG_QUADRANT_PAIR | SMALL_SCENERY_FLAG_HALF_TILE | SMALL_SCENERY_FLAG_THREE_QUARTERS)) !=
        0;
    int tx = x;
    int ty = y;
    // A shaped full-tile item takes its direction from the rotation alone, so its quadrant becomes
    // 0. A plain one keeps the given quadrant in its element, though it fills all four quarters
    // anyway.
    if (full) {
        if (shape_bits)
            quadrant = 0;
    } else {
        if (shape_bits && (of & SMALL_SCENERY_FLAG_QUADRANT_PAIR) == 0)
            quadrant = 0;
        // Moves the point to the quadrant's test point within the tile: with 32-unit tiles, x = 70
        // in quadrant 2 becomes 64 + 22 = 86.
        tx = (x & ~(MAP_TILE_SIZE - 1)) + QUADRANT_TEST_X[quadrant];
        ty = (y & ~(MAP_TILE_SIZE - 1)) + QUADRANT_TEST_Y[quadrant];
    }
    st.m_X = tx;
    st.m_Y = ty;
    st.m_Rotation = uint8_t(rotation);
    st.m_SecondaryColour = uint8_t((colours >> 8) & 0x1F);

    // The lookup leaves its heights in globals, and the second lookup below overwrites them for
    // another point, so they are copied at once.
    TileElement* surface = land_get_height_and_slope(tx, ty);
    const int land = g_LandHeightAtPoint;
    const int water = g_WaterHeightAtPoint;
    const bool given = z != 0;
    bool on_water = false;
    int height = z;
    if (!given) {
        if (water != 0) {
            height = water;
            on_water = true;
        } else {
            height = land;
        }
    }
    st.m_Z = height;
    st.m_HeightGiven = given;
    st.m_OnWater = on_water;
    {
        // The command's position uses the point the caller gave, not the quadrant's test point, so
        // a height that was not given is looked up again there.
        int sound_z = z;
        if (!given) {
            land_get_height_and_slope(x, y);
            sound_z = g_WaterHeightAtPoint != 0 ? g_WaterHeightAtPoint : g_LandHeightAtPoint;
        }
        game_command_set_position(x + 16, y + 16, sound_z + 16);
    }
    if (surface == nullptr) {
        refuse(MAP_ERROR_OFF_EDGE_OF_MAP);
        return;
    }
    if (!editor_mode_active() && !land_has_construction_rights(tx, ty, height))
        return;
    // A height down to one unit below the water passes: with water at 48, 47 is accepted and 46
    // refused. An item that comes to rest on the water without a given height must be raisable.
    if ((water != 0 && height < water - 1) || (on_water && (of & SMALL_SCENERY_FLAG_RAISABLE) == 0)) {
        refuse(TEXT_NOT_ON_WATER);
        return;
    }
    bool ground_item;
    if ((of & SMALL_SCENERY_FLAG_NEEDS_FLAT_GROUND) && !given && !on_water) {
        if (surface_element_get_slope(surface) != 0) {
            refuse(TEXT_NEEDS_FLAT_GROUND);
            return;
        }
        ground_item = true;
    } else {
        ground_item = !given;
        // An item that cannot be raised accepts a given height only if it equals flat ground: a
        // surface base of 14 needs exactly 112.
        if (given && (of & SMALL_SCENERY_FLAG_RAISABLE) == 0 &&
            (surface_element_get_slope(surface) != 0 || tile_element_get_base(surface) * 8 != height)) {
            refuse(TEXT_NEEDS_FLAT_GROUND);
            return;
        }
    }
    if (height < 0) {
        refuse(TEXT_TOO_LOW);
        return;
    }
    if (height / 8 > MAX_BASE) {
        refuse(TEXT_TOO_HIGH);
        return;
    }
    // The top rounds up to whole steps of 8: height 112 and an item 20 high give base 14 and top
    // 139 / 8 = 17, the same 14 + 3 the element's clearance gets below.
    const int base = height / 8;
    const int top = (height + info.m_Height + 7) / 8;
    if (top > MAX_CLEARANCE) {
        refuse(TEXT_TOO_HIGH);
        return;
    }
    int quarters = placement_quarters(of, quadrant, rotation);
    // These extra bits serve the clearance test only; the insert strips them with & 0x0F.
    if (ground_item)
        quarters |= CLEARANCE_SKIP_LAND;
    // The callback may remove elements during this test, so surface must not be used after it.
    if (!map_test_clearance_with_callback(tx, ty, base, top, quarters, small_scenery_clearance_callback))
        return;
    st.m_GroundFlags = uint8_t(g_ClearanceResultFlags & CLEARANCE_RESULT_GROUND_MASK);

    // Without the apply flag nothing is inserted and the call only works out the price: ten times
    // the object's price plus what the callback added up.
    const bool ghost = (flags & GAME_COMMAND_FLAG_GHOST) != 0;
    if (flags & GAME_COMMAND_FLAG_APPLY) {
        if (!ghost) {
            litter_remove_at(tx, ty, height);
            if (of & SMALL_SCENERY_FLAG_FILLS_TILE)
                wall_remove_in_height_range(tx, ty, height, info.m_Height);
        }
        TileElement* e = map_insert_element(tx, ty, base, (quarters & 0x0F) | (ghost ? TILE_ELEMENT_FLAG_GHOST : 0));
        if (e == nullptr) {
            engine_log("Small scenery: no room for the element at %d,%d", tx, ty);
            return;
        }
        // The kind comes first because the small-scenery setters below assert it.
        tile_element_set_kind(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
        small_scenery_element_set_rotation(e, rotation);
        small_scenery_element_set_quadrant(e, quadrant);
        tile_element_set_clearance(e, base + (info.m_Height + 7) / 8);
        small_scenery_element_set_slot(e, slot);
        small_scenery_element_set_age(e, 0);
        small_scenery_element_set_primary_colour(e, colours & 0x1F);
        small_scenery_element_set_raised(e, given);
        small_scenery_element_set_secondary_colour(e, (colours >> 8) & 0x1F);
        map_element_locator_init(&st.m_LastPlaced, e, tx, ty);
        invalidate_tile_range(tx, ty, base * 8, tile_element_get_clearance(e) * 8, VIEW_ZOOM_CLASS_ALL);
        // small_scenery_animation_update finds the item again by tile and base, so the entry is
        // made with the element's base.
        if (of & SMALL_SCENERY_FLAG_ANIMATED)
            map_animation_create(tx, ty, base, MAP_ANIMATION_SMALL_SCENERY);
    }
    *cost = no_money() ? 0 : clamp_cost(int64_t(info.m_Price) * COST_MULTIPLIER + st.m_ClearedCost);
}

// Returns 1 when the element is no obstacle and 0 when it stays in the way. In a query or ghost
// run the element remains on the map, yet its removal price still enters the quote.
int small_scenery_clearance_callback(TileElement** scan) {
    if (scan == nullptr || *scan == nullptr)
        return 0;
    TileElement* e = *scan;
    SmallSceneryPlaceState& st = g_SmallSceneryPlace;
    if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_SMALL_SCENERY ||
        (st.m_Flags & SMALL_SCENERY_PLACE_CLEARS_SCENERY) == 0)
        return 0;
    SmallSceneryInfo info;
    // An empty slot leaves info zeroed, so the item counts as height 0, costs nothing and can
    // still be cleared.
    if (!small_scenery_get_info(small_scenery_element_get_slot(e), &info))
        engine_log("Small scenery: an item of empty slot %d cleared", small_scenery_element_get_slot(e));
    if (tall_protected() && info.m_Height > SMALL_SCENERY_TALL_HEIGHT)
        return 0;
    if (!no_money())
        st.m_ClearedCost += int64_t(info.m_RemovalPrice) * COST_MULTIPLIER;
    if ((st.m_Flags & GAME_COMMAND_FLAG_APPLY) && (st.m_Flags & GAME_COMMAND_FLAG_GHOST) == 0) {
        // Read before the removal, after which e no longer points at this item.
        const int base = tile_element_get_base(e) * 8;
        invalidate_tile_range(st.m_X, st.m_Y, base, base + CLEARED_REDRAW, VIEW_ZOOM_CLASS_ALL);
        // The run moves down over the removed slot: the scan goes on from the one before.
        TileElement* before = e > g_TileGrid.m_Store ? e - 1 : nullptr;
        map_remove_element(e);
        *scan = before;
    }
    return 1;
}

// ---- Command 14 ----------------------------------------------------------------------------

void small_scenery_remove(int32_t x, int32_t y, uint32_t flags, int32_t base, int32_t slot, int32_t byte0, int32_t,
                          int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    game_command_set_position(x + 16, y + 16, base * 8 + 16);
    const bool ghost = (flags & GAME_COMMAND_FLAG_GHOST) != 0;
    SmallSceneryInfo info;
    // An item of an empty slot (a damaged park) may still go; it costs nothing.
    if (!small_scenery_get_info(slot, &info))
        engine_log("Small scenery: removing an item of empty slot %d", int(slot));
    // Ghosts skip the pause, tall-scenery and land-rights tests, so a preview can be taken away
    // even while the game is paused.
    if (!ghost) {
        if (game_tick_is_paused()) {
            refuse(TEXT_GAME_PAUSED);
            return;
        }
        if (!editor_mode_active()) {
            if (tall_protected() && info.m_Height > SMALL_SCENERY_TALL_HEIGHT) {
                refuse(TEXT_LANDSCAPING_FORBIDDEN);
                return;
            }
            if (!land_has_construction_rights(x, y, base * 8 - 16))
                return;
        }
    }
    TileElement* found = nullptr;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        // Matching the whole of byte 0 tells apart equal items in different quarters or rotations:
        // rotation 1, kind 3 and quadrant 2 make 1 + 12 + 128 = 141. The kind is tested before the
        // slot because the slot accessor asserts it.
        if (tile_element_get_byte(e, 0) == uint8_t(byte0) && tile_element_get_base(e) == base &&
            tile_element_get_kind(e) == TILE_ELEMENT_KIND_SMALL_SCENERY && small_scenery_element_get_slot(e) == slot &&
            tile_element_is_ghost(e) == ghost) {
            found = e;
            break;
        }
    }
    if (found == nullptr)
        return;
    if (flags & GAME_COMMAND_FLAG_APPLY) {
        invalidate_tile_range(x, y, base * 8, base * 8 + REDRAW_HEIGHT, VIEW_ZOOM_CLASS_ALL);
        map_remove_element(found);
    }
    *cost = no_money() ? 0 : clamp_cost(int64_t(info.m_RemovalPrice) * COST_MULTIPLIER);
}

// ---- Ageing, animation, colours --------------------------------------------------------------

void small_scenery_age_tick(int x, int y, TileElement* element) {
    if (element == nullptr || tile_element_get_kind(element) != TILE_ELEMENT_KIND_SMALL_SCENERY)
        return;
    SmallSceneryInfo info;
    // A failed lookup leaves the flags 0, so an item of an empty slot is never watered but still
    // ages.
    small_scenery_get_info(small_scenery_element_get_slot(element), &info);
    const int age = small_scenery_element_get_age(element);
    // Ages up to 4 are left alone. From 5 on, rain sets the age to 0, and the step at the end
    // raises it to 1 in the same visit unless the item is a ghost.
    if ((info.m_Flags & SMALL_SCENERY_FLAG_NEEDS_WATER) &&
        g_GameState.m_Park.m_Climate.m_CurrentWeather >= WEATHER_RAIN_FIRST && age > AGE_WATERED_ABOVE) {
        bool sheltered = false;
        for (TileElement* above = map_next_element(element); above != nullptr; above = map_next_element(above)) {
            if (shelters(above)) {
                sheltered = true;
                break;
            }
        }
        if (!sheltered)
            small_scenery_element_set_age(element, 0);
        invalidate_tile_range(x, y, tile_element_get_base(element) * 8, tile_element_get_clearance(element) * 8,
                              VIEW_ZOOM_CLASS_ALL);
    }
    if (tile_element_is_ghost(element))
        return;
    // Read again because the rain may just have reset it. The cap is needed as the age is one
    // byte: 255 + 1 would be stored as 0.
    const int now = small_scenery_element_get_age(element);
    if (now < SMALL_SCENERY_AGE_MAX)
        small_scenery_element_set_age(element, now + 1);
}

int small_scenery_animation_update(int x, int y, int base) {
    TileElement* found = nullptr;
    SmallSceneryInfo info{};
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_SMALL_SCENERY || tile_element_get_base(e) != base)
            continue;
        // Tests the image bits 11-15, not the flag that made placement create the entry. info
        // still holds the matching object after the break, which the clock test relies on.
        if (small_scenery_get_info(small_scenery_element_get_slot(e), &info) &&
            (info.m_Flags & SMALL_SCENERY_FLAGS_ANIMATION) != 0) {
            found = e;
            break;
        }
    }
    if (found == nullptr)
        return 0;
    if ((info.m_Flags & SMALL_SCENERY_FLAG_CLOCK) && !tile_element_is_ghost(found) &&
        (g_GameState.m_Date.m_TickCounter % CLOCK_PERIOD) == 0) {
        // A clock at (64, 64) with rotation 1 looks at the tile at (64, 32).
        const int r = small_scenery_element_get_rotation(found);
        const int fx = x + CLOCK_FACING_DX[r];
        const int fy = y + CLOCK_FACING_DY[r];
        const int z = base * 8;
        uint16_t index = sprite_first_on_tile(fx, fy);
        // steps caps the walk at the number of sprite slots, so a list that loops back on itself
        // still ends.
        for (int steps = 0; index != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
            SpriteRecord* s = sprite_get(index);
            index = s->m_NextInTile;
            // With base 14, a person at z 112 or 104 counts. The first one who is walking and has
            // no action is stopped, and the loop ends there.
            if (s->m_Kind != SPRITE_KIND_PERSON || peep_get_state(*s) != PEEP_STATE_WALKING ||
                (s->m_Z != z && s->m_Z != z - CLOCK_REACH_BELOW) || !peep_has_no_action(*s))
                continue;
            peep_start_action(*s, PEEP_ACTION_CHECK_TIME);
            peep_update_action_sprite(s);
            invalidate_entity(s);
            break;
        }
    }
    invalidate_tile_range(x, y, base * 8, tile_element_get_clearance(found) * 8, VIEW_ZOOM_CLASS_ALL);
    return 1;
}

int small_scenery_set_colours(int x, int y, TileElement* element, int primary, int secondary) {
    // The store test comes before the kind, so a pointer from outside the store is not read.
    if (element == nullptr || !map_element_in_store(element) ||
        tile_element_get_kind(element) != TILE_ELEMENT_KIND_SMALL_SCENERY)
        return 0;
    // Any value but 255 is cut to five bits, so 33 is stored as 1.
    if (primary != 255)
        small_scenery_element_set_primary_colour(element, primary & 0x1F);
    if (secondary != 255)
        small_scenery_element_set_secondary_colour(element, secondary & 0x1F);
    const int base = tile_element_get_base(element) * 8;
    invalidate_tile_range(x, y, base, base + REDRAW_HEIGHT, VIEW_ZOOM_CLASS_ALL);
    return 1;
}
