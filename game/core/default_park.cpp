#include "game/core/default_park.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/park_start.h"
#include "game/files/park_load.h"
#include "game/map/footpath.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/map_types.h"
#include "game/map/plugin.h"
#include "game/map/plugin_types.h"
#include "game/map/research.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/palette.h"

namespace {

constexpr uint32_t FLAGS = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE;
constexpr int WHOLE_TILES = 4;  // the selection kind of area commands: whole tiles

char s_FailureReason[160];

// Logs why the build stops and keeps it for default_park_failure_reason.
void fail(const char* format, ...) PW_PRINTF(1, 2);
void fail(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(s_FailureReason, sizeof(s_FailureReason), format, args);
    va_end(args);
    engine_log("Default park: %s", s_FailureReason);
}

bool issue(const char* what, int command, int32_t x, int32_t y, int32_t v1 = 0, int32_t v2 = 0, int32_t v3 = 0,
           int32_t v4 = 0) {
    g_GameCommandErrorTitle = STRING_ID_NONE;
    g_GameCommandErrorReason = STRING_ID_NONE;
    if (game_command_issue(command, x, y, FLAGS, v1, v2, v3, v4) != GAME_COMMAND_FAILURE)
        return true;
    fail("%s refused at %d,%d (error %u)", what, int(x), int(y), unsigned(g_GameCommandErrorReason));
    return false;
}

int32_t at(int tile) { return tile * MAP_TILE_SIZE; }

// Tiles (x0..x1, y0..y1) raised `steps` times, as one block with straight sides.
bool raise_block(int x0, int y0, int x1, int y1, int steps) {
    for (int i = 0; i < steps; ++i)
        if (!issue("raising land", GAME_COMMAND_RAISE_LAND_AREA, at(x0), at(y0), at(x1), at(y1), WHOLE_TILES))
            return false;
    return true;
}

// A hill: the mountain tool over a shrinking square, which slopes the land around it.
bool hill(int cx, int cy, int steps) {
    for (int i = 0; i < steps; ++i)
        if (!issue("shaping a hill", GAME_COMMAND_SMOOTH_LAND_AREA, at(cx), at(cy), at(cx + 1), at(cy + 1), 1))
            return false;
    return true;
}

}  // namespace

int default_park_load_object(int type, const char* identifier) {
    char padded[8];
    bool ended = false;
    for (size_t k = 0; k < sizeof(padded); ++k) {
        ended = ended || identifier[k] == 0;
        padded[k] = ended ? ' ' : identifier[k];
    }
    for (int i = 0; i < plugin_list_count(); ++i) {
        const ObjectListEntry* e = plugin_list_entry(i);
        if (e == nullptr || e->m_Header.Type() != type ||
            std::memcmp(e->m_Header.m_Identifier, padded, sizeof(padded)) != 0)
            continue;
        int found_type = 0, slot = -1;
        if (plugin_load(e->m_Header) != 1 || plugin_find_loaded(e->m_Header, &found_type, &slot) != 1) {
            fail("the object %s could not be loaded", identifier);
            return -1;
        }
        return slot;
    }
    fail("the object %s is not in the object list", identifier);
    return -1;
}

namespace {

// A path on tile (col, row) at `height`: plain or a queue, flat or rising towards `uphill`.
bool path(int slot, int col, int row, int height, bool queue = false, int uphill = -1) {
    const int type = slot | (queue ? FOOTPATH_TYPE_QUEUE : 0);
    const int slope = uphill >= 0 ? FOOTPATH_SLOPE_SLOPED | uphill : 0;
    return issue("laying a path", GAME_COMMAND_MODIFY_FOOTPATH, at(col), at(row), height, type, slope, 0);
}

// Where the trees stand (tile, item: 0 round, 1 fir, 2 shrub): clear of the paths, the
// lake and the plateau.
struct Tree {
    uint8_t m_Col, m_Row, m_Kind;
};
constexpr Tree TREES[] = {
    {4, 4, 0},   {6, 16, 1},  {8, 4, 1},  {14, 6, 0},  {18, 12, 2}, {20, 5, 1},  {24, 9, 0},  {28, 4, 2},
    {30, 12, 1}, {26, 16, 0}, {3, 30, 1}, {5, 36, 0},  {8, 42, 2},  {12, 44, 1}, {20, 42, 0}, {24, 38, 1},
    {22, 31, 2}, {10, 31, 0}, {4, 24, 1}, {33, 20, 0}, {40, 22, 1}, {44, 28, 2}, {44, 36, 0}, {42, 44, 1},
    {34, 44, 2}, {28, 44, 0}, {44, 6, 1}, {46, 16, 0}, {31, 17, 1}, {16, 18, 2},
};

// The main view the title park opens on, as a park file stores it: a screen point at
// rotation 0, zoom 0, from a file new enough for its zoom to be taken as stored. The
// point is that of the land at `height`, so the view centres on the land, not below it.
void store_view(int height) {
    int32_t sx = 0, sy = 0;
    paint_world_to_screen(uint16_t(at(DEFAULT_PARK_VIEW[0]) + 16), uint16_t(at(DEFAULT_PARK_VIEW[1]) + 16),
                          uint16_t(height * 8), &sx, &sy, 0);
    ParkSavedView& view = g_GameState.m_Park.m_SavedView;
    view = ParkSavedView{};
    view.m_X = int16_t(sx);
    view.m_Y = int16_t(sy);
    file_set_loaded_version(FILE_VERSION_NEW_VIEW_ZOOM);
}

}  // namespace

const char* default_park_failure_reason() { return s_FailureReason; }

bool default_park_build() {
    s_FailureReason[0] = '\0';
    map_init();
    if (!map_shrink_to(DEFAULT_PARK_SIZE)) {
        fail("the map stays at %d tiles", map_get_size());
        return false;
    }
    g_GameState.m_Park.m_Mode.m_PauseFlags = 0;
    g_GameState.m_Park.m_Head.m_Flags &= ~uint32_t(PARK_FLAG_FORBID_LANDSCAPE_CHANGES);
    map_set_all_land_owned();

    // Two hills with gentle slopes, a steep-sided block and a cliff; the lake lies apart.
    bool ok = hill(10, 10, 4) && hill(16, 34, 3);
    ok = ok && raise_block(36, 8, 41, 13, 3);   // a plateau: cliffs on every side
    ok = ok && raise_block(36, 14, 41, 15, 1);  // a step below it to one side
    // The lake: dug, then filled to the land around it.
    const int* lake = DEFAULT_PARK_LAKE;
    for (int i = 0; ok && i < DEFAULT_PARK_LAKE_DEPTH; ++i)
        ok = issue("digging the lake", GAME_COMMAND_LOWER_LAND_AREA, at(lake[0]), at(lake[1]), at(lake[2]), at(lake[3]),
                   WHOLE_TILES);
    for (int i = 0; ok && i < DEFAULT_PARK_LAKE_DEPTH; ++i)
        ok = issue("filling the lake", GAME_COMMAND_RAISE_WATER, at(lake[0]), at(lake[1]), at(lake[2]), at(lake[3]));
    if (!ok)
        return false;

    // The footpath and the trees from the object list.
    const int footpath = default_park_load_object(OBJECT_TYPE_FOOTPATH, "TARMAC");
    const int trees[3] = {default_park_load_object(OBJECT_TYPE_SMALL_SCENERY, "TG1"),
                          default_park_load_object(OBJECT_TYPE_SMALL_SCENERY, "TRF"),
                          default_park_load_object(OBJECT_TYPE_SMALL_SCENERY, "TSH0")};
    if (footpath < 0 || trees[0] < 0 || trees[1] < 0 || trees[2] < 0)
        return false;
    plugin_reinit_all();
    // It researches nothing: the empty invention list and nothing invented last, the trees (in
    // no scenery group) offered. Left as map_init leaves it, the list was 500 entries of scenery
    // group 0 without its markers, shown as the last invention.
    research_list_set_empty();
    research_reset(false);
    palette_load_base();

    // A path loop on the flat land, a queue branching off it, and a raised stretch.
    const int flat = tile_element_get_base(map_get_surface_element_at(at(2), at(45)));
    for (int col = DEFAULT_PARK_LOOP[0]; ok && col <= DEFAULT_PARK_LOOP[2]; ++col)
        ok = path(footpath, col, DEFAULT_PARK_LOOP[1], flat) && path(footpath, col, DEFAULT_PARK_LOOP[3], flat);
    for (int row = DEFAULT_PARK_LOOP[1] + 1; ok && row < DEFAULT_PARK_LOOP[3]; ++row)
        ok = path(footpath, DEFAULT_PARK_LOOP[0], row, flat) && path(footpath, DEFAULT_PARK_LOOP[2], row, flat);
    for (int col = DEFAULT_PARK_LOOP[2] + 1; ok && col <= DEFAULT_PARK_LOOP[2] + 4; ++col)
        ok = path(footpath, col, (DEFAULT_PARK_LOOP[1] + DEFAULT_PARK_LOOP[3]) / 2, flat, true);
    // Up a ramp, two tiles one land step over the land, and down again; then the land under
    // the two level tiles falls away on its +y side, so the stretch stands over a slope.
    const int bx = DEFAULT_PARK_BRIDGE[0], by = DEFAULT_PARK_BRIDGE[1];
    ok = ok && path(footpath, bx, by, flat, false, 2) && path(footpath, bx + 1, by, flat + 2) &&
         path(footpath, bx + 2, by, flat + 2) && path(footpath, bx + 3, by, flat, false, 0);
    for (int corner : {0, 3})
        ok = ok && issue("sloping the land under the raised path", GAME_COMMAND_LOWER_LAND_AREA, at(bx + 1), at(by),
                         at(bx + 2), at(by), corner);
    for (const Tree& t : TREES) {
        if (!ok)
            break;
        ok = issue("planting a tree", GAME_COMMAND_PLACE_SMALL_SCENERY, at(t.m_Col), at(t.m_Row), 0, trees[t.m_Kind],
                   t.m_Kind == 2 ? (t.m_Col + t.m_Row) & 3 : 0, 0);
    }
    if (ok)
        store_view(flat);
    return ok;
}
