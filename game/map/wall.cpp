// Walls and fences.
#include "game/map/wall.h"

#include "game/core/le_fields.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/plugin.h"

namespace {

// Walls the removal routines repaint above their base.
constexpr int WALL_REPAINT_HEIGHT = 72;
constexpr int WALL_AT_HEIGHT_RANGE = 48;

// Removes the walls of the tile for which `matches` holds. A removal shifts the rest
// of the run down, so the walk goes on from the same slot.
template <typename Match>
void remove_walls(int x, int y, Match&& matches) {
    TileElement* e = map_get_first_element_at(x, y);
    // One step per element of the run: a refused removal cannot hold the walk.
    for (int steps = map_count_elements_at(x, y); e != nullptr && steps > 0; --steps) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_WALL || !matches(e)) {
            e = map_next_element(e);
            continue;
        }
        const int base = tile_element_get_base(e);
        const bool last = tile_element_is_last(e);
        invalidate_tile_range(x, y, base * 8, base * 8 + WALL_REPAINT_HEIGHT, VIEW_ZOOM_CLASS_ALL);
        map_remove_element(e);
        if (last)
            break;
    }
}

bool overlaps(const TileElement* e, int low, int high) {
    return tile_element_get_base(e) < high && low < tile_element_get_clearance(e);
}

// Height units of a world height, rounded down also below 0.
int height_units(int z) { return z >= 0 ? z / 8 : -((-z + 7) / 8); }

}  // namespace

void wall_object_load(uint8_t* data, uint32_t length, int type, int slot) {
    if ((type != OBJECT_TYPE_WALL && type != OBJECT_TYPE_PATH_ADDITION) || length < OBJECT_RECORD_BYTES[type])
        return;
    const bool wall = type == OBJECT_TYPE_WALL;
    PluginCursor c = plugin_cursor(data, length, OBJECT_RECORD_BYTES[type]);
    write_le16(data + (wall ? WALL_NAME : PATH_ADDITION_NAME), plugin_read_string_table(c, type, slot, 0));
    plugin_skip_string_table(c);
    data[wall ? WALL_GROUP_SLOT : PATH_ADDITION_GROUP_SLOT] = plugin_read_group_slot(c);
    write_le32(data + (wall ? WALL_FIRST_IMAGE : PATH_ADDITION_FIRST_IMAGE), plugin_read_image_table(c));
    plugin_requirements_clear();
}

void wall_object_unload(uint8_t* data, uint32_t length, int slot) {
    plugin_clear_object_string(OBJECT_TYPE_WALL, slot, 0);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_WALL])
        return;
    write_le16(data + WALL_NAME, 0);
    write_le32(data + WALL_FIRST_IMAGE, 0);
    data[WALL_GROUP_SLOT] = 0;
}

bool wall_object_validate(const uint8_t* data, uint32_t length) {
    return length >= OBJECT_RECORD_BYTES[OBJECT_TYPE_WALL] && data[WALL_HEIGHT] > 0;
}

void wall_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target) {
    (void)data;
    (void)length;
    (void)x;
    (void)y;
    (void)target;
}

// ---- Queries -------------------------------------------------------------------------------

bool wall_blocks_edge(int x, int y, int z_low, int z_high, int edge) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_WALL && !tile_element_is_ghost(e) &&
            wall_element_get_edge(e) == (edge & 3) && overlaps(e, z_low, z_high))
            return true;
    }
    return false;
}

// ---- Clearing walls ----------------------------------------------------------------------

void wall_remove_at_height(int x, int y, int z) { wall_remove_in_height_range(x, y, z, WALL_AT_HEIGHT_RANGE); }

void wall_remove_in_height_range(int x, int y, int z, int range) {
    const int low = height_units(z);
    const int high = low + range / 8;
    remove_walls(x, y, [&](const TileElement* e) { return overlaps(e, low, high); });
}

void wall_remove_on_edge(int x, int y, int low, int high, int edge) {
    remove_walls(
        x, y, [&](const TileElement* e) { return wall_element_get_edge(e) == (edge & 3) && overlaps(e, low, high); });
}
