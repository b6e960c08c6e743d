// Water on the map.
#include "game/map/water.h"

#include <algorithm>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_audio.h"
#include "game/core/game_command.h"
#include "game/core/hud_bridge.h"
#include "game/core/le_fields.h"
#include "game/core/map_selection.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/land.h"
#include "game/map/land_internal.h"
#include "game/map/land_ownership.h"
#include "game/map/litter.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/map/plugin.h"
#include "game/map/wall.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"

namespace {

// A flat price per tile: the same for raising, lowering or drying it.
constexpr int32_t WATER_TILE_COST = 250;
// Both limits are in height units, twice the stored level. Water at 4 can still go down to 2, but
// from 2 the next step would be 0 and is refused; at the top 56 may rise to 58 and 58 no further.
constexpr int WATER_MIN_LEVEL = 2;   // levels of 1 and below are refused
constexpr int WATER_MAX_LEVEL = 58;  // levels of 59 and above are refused
constexpr int WATER_STEP = 2;
constexpr int SOUND_WATER = 15;
constexpr int CLEARANCE_ALL_QUARTERS_NO_LAND = 0xFF;

// The water surface (height units) where there is water, else the land's base.
int water_value(const TileElement* surface) {
    // The stored level is doubled to match the unit of the land's base, so the two can be
    // compared: level 7 gives 14.
    const int level = surface_element_get_water_level(surface);
    return level != 0 ? level * 2 : tile_element_get_base(surface);
}

struct WaterArea {
    AreaAxis m_X;
    AreaAxis m_Y;
    int m_CentreX;
    int m_CentreY;

    // Walks row by row with x running fastest. A callback that returns false ends the whole walk,
    // not just its row; true means carry on.
    template <typename Fn>
    void ForEach(Fn&& fn) const {
        for (int j = 0; j < m_Y.m_Count; ++j)
            for (int i = 0; i < m_X.m_Count; ++i)
                if (!fn(m_X.m_First + i * MAP_TILE_SIZE, m_Y.m_First + j * MAP_TILE_SIZE))
                    return;
    }
};

WaterArea water_area(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    WaterArea a;
    a.m_X = area_axis(x0, x1, 0, MAP_WORLD_SIZE - 1);
    a.m_Y = area_axis(y0, y1, 0, MAP_WORLD_SIZE - 1);
    a.m_CentreX = area_centre(x0, x1);
    a.m_CentreY = area_centre(y0, y1);
    return a;
}

// The result of the height query is dropped; it runs first because g_WaterHeightAtPoint is read
// right after it. The position is therefore only as fresh as the moment of this call, which is why
// the two commands place it differently around their change.
void set_water_position(const WaterArea& a) {
    land_get_height_and_slope(a.m_CentreX + 16, a.m_CentreY + 16);
    land_set_command_position(int64_t(a.m_CentreX) + 16, int64_t(a.m_CentreY) + 16, int64_t(g_WaterHeightAtPoint) + 16);
}

void play_water_sound(const WaterArea& a, uint32_t flags) {
    // Silent for cost tests, for commands nested inside another one and while water_tool_apply has
    // the sound muted.
    if ((flags & GAME_COMMAND_FLAG_APPLY) && g_GameCommandNestLevel == 1 && !land_sound_muted()) {
        const int x = a.m_CentreX + 16;
        const int y = a.m_CentreY + 16;
        play_sound_at_position(SOUND_WATER, x, y, land_height_at(x, y));
    }
}

// Sets the tiles that `pick` chooses to the level it gives them; the other tiles must
// be owned outside the editors. Off-map tiles count as unowned.
template <typename Pick>
void change_water_area(const WaterArea& a, uint32_t flags, int32_t* cost, Pick&& pick) {
    *cost = GAME_COMMAND_FAILURE;
    // The cost already reads as failure, so every early return from here on reports a refusal
    // without further work. It gets a real value only once all tiles have passed.
    const bool editor = editor_mode_active();
    // Outside the editors an area that reaches over the map's edge is refused as a whole, before
    // any tile is visited. In the editors the walk simply covers the clipped axes.
    if (!editor && (a.m_X.m_Clipped || a.m_Y.m_Clipped)) {
        land_refuse(TEXT_LAND_NOT_OWNED);
        return;
    }
    const bool free = (flags & GAME_COMMAND_FLAG_FREE) != 0;
    bool failed = false;
    int64_t total = 0;
    a.ForEach([&](int x, int y) {
        const TileElement* surface = map_get_surface_element_at(x, y);
        int level = 0;
        // A tile that needs no change still has to be owned, so one foreign tile anywhere in the
        // area fails the command. Picked tiles get the same ownership test inside
        // water_set_tile_level. The level is meaningful only when `pick` returned true.
        if (surface == nullptr || !pick(surface, &level)) {
            if (!editor && !land_is_owned(x, y)) {
                failed = true;
                return false;
            }
            return true;
        }
        // This call tests or changes the tile depending on the flags, so a cost test and the real
        // change go through identical checks.
        const int32_t r = water_set_tile_level(x, y, flags, level);
        if (r == GAME_COMMAND_FAILURE) {
            failed = true;
            return false;
        }
        // A free command still runs every check; only the sum stays at 0.
        if (!free)
            total += r;
        return true;
    });
    if (failed)
        return;
    play_water_sound(a, flags);
    *cost = int32_t(std::min<int64_t>(total, INT32_MAX));
}

}  // namespace

void water_fill_low_land() {
    for (int y = 32; y <= 8159; y += MAP_TILE_SIZE) {
        for (int x = 32; x <= 8159; x += MAP_TILE_SIZE) {
            TileElement* surface = map_get_surface_element_at(x, y);
            // Level 7 puts the surface at 14, so a base of 13 is the highest that still lies under
            // water.
            if (surface == nullptr || tile_element_get_base(surface) > 13)
                continue;
            // Byte 5 becomes exactly the level: the low style bits go with it.
            surface_element_set_water_level(surface, 7);
            surface_element_set_style(surface, surface_element_get_style(surface) & ~7);
        }
    }
}

// Every refusal comes before the first change to the tile. Without GAME_COMMAND_FLAG_APPLY the
// function ends after the checks and returns the price, which is what the cost tests rely on. The
// order of the checks also decides which reason is reported when several apply.
int32_t water_set_tile_level(int32_t x, int32_t y, uint32_t flags, int32_t level) {
    if (!land_may_change_landscape())
        return GAME_COMMAND_FAILURE;
    const int highest = map_get_highest_coordinate();
    // Tiles at coordinate 0 are refused too: the usable map starts at 32 on both axes.
    if (x < 32 || y < 32 || x > highest || y > highest) {
        land_refuse(MAP_ERROR_OFF_EDGE_OF_MAP);
        return GAME_COMMAND_FAILURE;
    }
    if (level < WATER_MIN_LEVEL) {
        land_refuse(TEXT_TOO_LOW);
        return GAME_COMMAND_FAILURE;
    }
    if (level > WATER_MAX_LEVEL) {
        land_refuse(TEXT_TOO_HIGH);
        return GAME_COMMAND_FAILURE;
    }
    if (!editor_mode_active() && !land_is_owned(x, y))
        return GAME_COMMAND_FAILURE;
    TileElement* surface = map_command_get_surface(x, y);
    if (surface == nullptr)
        return GAME_COMMAND_FAILURE;
    if (surface_element_is_water_bound(surface)) {
        // A ride piece needs the water as it is: a refusal without a message of its own.
        land_refuse(0);
        return GAME_COMMAND_FAILURE;
    }
    // The span between the old and the new surface must be clear in either direction. Going from
    // 14 to 16 and from 16 to 14 both test 14 to 16, hence the min and max.
    const int current = water_value(surface);
    if (!map_test_clearance_no_callback(x, y, std::min(current, int(level)), std::max(current, int(level)),
                                        CLEARANCE_ALL_QUARTERS_NO_LAND))
        return GAME_COMMAND_FAILURE;

    // Everything is checked: from here on the tile changes (when applying).
    if (flags & GAME_COMMAND_FLAG_APPLY) {
        const int land = land_height_at(x, y);
        litter_remove_at(x, y, land);
        wall_remove_at_height(x, y, land);
        // Fetched again so that the write below does not depend on a pointer taken before the
        // litter and walls were removed.
        surface = map_get_surface_element_at(x, y);
        if (surface == nullptr)
            return GAME_COMMAND_FAILURE;
        // Water that would not stand above the land is stored as 0, dry: lowering from 16 to 14
        // over a base of 14 dries the tile. The halving drops an odd unit: dry land with base 13
        // is raised to 15, stored as 7, and its surface ends up at 14.
        surface_element_set_water_level(surface, tile_element_get_base(surface) < level ? level / 2 : 0);
        invalidate_tile(x, y);
    }
    return (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_MONEY) ? 0 : WATER_TILE_COST;
}

// Works in two passes over the same area. The first finds the lowest value before anything
// changes, the second lifts just the tiles at that value, so uneven water levels out from below.
// With values 14, 14 and 18 the first two go to 16 and the third waits for a later command.
void game_command_raise_water(int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t, int32_t,
                              int32_t* cost, int32_t*, int32_t*) {
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    const WaterArea a = water_area(x0, y0, x1, y1);
    int lowest = INT32_MAX;
    a.ForEach([&](int x, int y) {
        if (const TileElement* s = map_get_surface_element_at(x, y))
            lowest = std::min(lowest, water_value(s));
        return true;
    });
    // `pick` runs only on tiles with a surface, and the first pass has seen those, so `lowest` is
    // a real value here and adding the step cannot overflow INT32_MAX.
    change_water_area(a, flags, cost, [&](const TileElement* s, int* level) {
        *level = lowest + WATER_STEP;
        return water_value(s) <= lowest;
    });
    // At the water as raised (lowering takes the position first).
    set_water_position(a);
}

// The mirror of raising, but dry land counts as 0 here instead of its base, so land higher than
// the water does not hide it. With water at 18 and 16 beside a dry tile, only the 18 falls, to 16.
void game_command_lower_water(int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t, int32_t,
                              int32_t* cost, int32_t*, int32_t*) {
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    const WaterArea a = water_area(x0, y0, x1, y1);
    set_water_position(a);
    int highest = 0;
    a.ForEach([&](int x, int y) {
        if (const TileElement* s = map_get_surface_element_at(x, y))
            highest = std::max(highest, surface_element_get_water_level(s) * 2);
        return true;
    });
    // In a wholly dry area `highest` stays 0 and each tile is picked with level -2, which
    // water_set_tile_level refuses as too low. That is how lowering nothing ends in a message
    // instead of a free success.
    change_water_area(a, flags, cost, [&](const TileElement* s, int* level) {
        const int surface_level = surface_element_get_water_level(s) * 2;
        *level = surface_level - WATER_STEP;
        return surface_level >= highest;
    });
}

// ---- The water tool -------------------------------------------------------------------------

namespace {

int32_t water_tool_run(bool raise, uint32_t flags) {
    const MapSelection& sel = g_MapSelection;
    // Set before the command is issued, so that the title in place matches the direction if it is
    // refused.
    g_GameCommandErrorTitle = raise ? TEXT_CANT_RAISE_WATER : TEXT_CANT_LOWER_WATER;
    return game_command_issue(raise ? GAME_COMMAND_RAISE_WATER : GAME_COMMAND_LOWER_WATER, sel.m_X1, sel.m_Y1, flags,
                              sel.m_X2, sel.m_Y2);
}

uint32_t editor_free_flag() { return editor_mode_active() ? uint32_t(GAME_COMMAND_FLAG_FREE) : 0u; }

}  // namespace

int32_t water_lower_selection(uint32_t flags) { return water_tool_run(false, flags); }

int32_t water_raise_selection(uint32_t flags) { return water_tool_run(true, flags); }

void water_tool_apply(bool raise, int32_t* cost, bool mute) {
    // The mute has to surround the command, because play_water_sound asks for it while the command
    // runs. It is always switched off at the end, whatever it was before.
    land_set_sound_muted(mute);
    const int32_t r = water_tool_run(raise, GAME_COMMAND_FLAG_APPLY | editor_free_flag());
    if (cost != nullptr)
        *cost = r;
    hud_bridge_refresh_construction_layouts(hud_bridge_get());
    land_set_sound_muted(false);
}

// Both runs lack the apply flag, so the map stays as it is. Each run leaves its cost in the same
// global, which must be read before the next run replaces it. Raising goes last, so its error
// title is the one that remains.
void water_tool_get_costs(int32_t* raise_cost, int32_t* lower_cost) {
    water_tool_run(false, editor_free_flag());
    if (lower_cost != nullptr)
        *lower_cost = g_GameCommandTestCost;
    water_tool_run(true, editor_free_flag());
    if (raise_cost != nullptr)
        *raise_cost = g_GameCommandTestCost;
}

// ---- Water object ----------------------------------------------------------------

namespace {

// A palette image and six cycle images of 15 colours each from `first`.
bool water_images_usable(uint32_t first) {
    if (first == 0)
        return false;
    for (uint32_t i = 0; i < 7; ++i) {
        const SpriteEntry* e = sprite_table_get(first + i);
        // A colour takes 3 bytes. The palette image must hold at least one colour, each cycle
        // image 15 colours or 45 bytes. All seven have to pass, as the palette code is given the
        // ids as one set.
        const size_t colours = i == 0 ? 1 : 15;
        if (e == nullptr || e->m_Width < int16_t(colours) || sprite_data_bytes_from(*e) < colours * 3)
            return false;
    }
    return true;
}

}  // namespace

void water_object_load(uint8_t* data, uint32_t length, int slot) {
    // A record too short for its fixed fields is left untouched, since the writes below would run
    // past its end.
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_WATER])
        return;
    // The cursor starts behind the fixed record and moves through two string tables, of which the
    // first is kept, and then the image table. The reads must stay in this order.
    PluginCursor c = plugin_cursor(data, length, OBJECT_RECORD_BYTES[OBJECT_TYPE_WATER]);
    write_le16(data + WATER_NAME, plugin_read_string_table(c, OBJECT_TYPE_WATER, slot, 0));
    plugin_skip_string_table(c);
    const uint32_t first = plugin_read_image_table(c);
    write_le32(data + WATER_PALETTE_IMAGE, first);
    // The cycles are stored as two starting ids, three images apart. With 100 as the first image
    // the fields hold 100, 101 and 104, and water_images_usable checks 100 to 106.
    write_le32(data + WATER_CYCLE_IMAGE_1, first + 1);
    write_le32(data + WATER_CYCLE_IMAGE_2, first + 4);
    plugin_requirements_clear();
    if (!plugin_is_listing()) {
        // An object without its palette and six cycles keeps the sprite file's.
        if (c.m_Ok && water_images_usable(first)) {
            const PaletteWaterImages images{first, first + 1, first + 4};
            palette_set_water_images(&images);
        }
        // Runs even when the images were rejected, so the base palette is reloaded after each load
        // that is not a mere listing.
        palette_load_base();
    }
}

void water_object_unload(uint8_t* data, uint32_t length, int slot) {
    // The name string and the palette are released before the length is looked at, so a short
    // record gives them up as well; only the zeroing of its fields needs the full length.
    plugin_clear_object_string(OBJECT_TYPE_WATER, slot, 0);
    if (!plugin_is_listing())
        palette_set_water_images(nullptr);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_WATER])
        return;
    write_le16(data + WATER_NAME, 0);
    write_le32(data + WATER_PALETTE_IMAGE, 0);
    write_le32(data + WATER_CYCLE_IMAGE_1, 0);
    write_le32(data + WATER_CYCLE_IMAGE_2, 0);
}
