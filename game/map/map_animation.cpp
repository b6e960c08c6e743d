// The tile-animation list and its per-tick update.
#include "game/map/map_animation.h"

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/window_update.h"
#include "game/map/banner.h"
#include "game/map/large_scenery.h"
#include "game/map/map.h"
#include "game/map/small_scenery.h"
#include "game/map/wall.h"
#include "game/paint/paint_path.h"

namespace {

// Each tick map_animations_update walks the entry list in the park state and calls the function
// this table holds for the entry's kind; a zero answer drops the entry. Entries come in through
// map_animation_create, which rounds to the tile and adds no duplicates. The track handlers find
// their piece again in the tile's run on each call, so no element pointer is held between ticks.
// The table is indexed by the MAP_ANIMATION_ constants, so its order must follow that enum.
MapAnimationHandler s_Handlers[MAP_ANIMATION_KIND_COUNT] = {
    nullptr,  // ride entrance: registered by the rides
    footpath_animation_handler,
    small_scenery_animation_update,
    nullptr,  // park entrance: registered by the rides
    track_animation_type112,
    track_animation_type113,
    track_animation_countdown_type114,
    track_animation_type120,
    track_animation_type173,
    map_animation_unhandled,
    banner_animation_update,
    large_scenery_animation_update,
    wall_door_animation_update,
    wall_animation_update,
};

MapAnimationState& list() { return g_GameState.m_Park.m_TileAnimations; }

// The count as stored; a loaded park may carry any value.
int checked_count() {
    MapAnimationState& l = list();
    // The cut is written back to the park state, so the loops over m_Entries stay inside the
    // array.
    if (l.m_Count > MAP_ANIMATION_CAPACITY) {
        engine_log("Map: tile animation count %d cut to %d", l.m_Count, MAP_ANIMATION_CAPACITY);
        l.m_Count = MAP_ANIMATION_CAPACITY;
    }
    return l.m_Count;
}

TileElement* find_track_piece(int x, int y, int base, int type) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        // Base and type must both match, because one tile can hold several track pieces at
        // different heights.
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && tile_element_get_base(e) == base &&
            track_element_get_type(e) == type)
            return e;
    }
    return nullptr;
}

int keep_track_piece(int x, int y, int base, int type, int low, int high, int zoom_class) {
    if (find_track_piece(x, y, base, type) == nullptr)
        return 0;
    // low and high are offsets from the piece's base in world z: type 112 at base 10 marks z 94 to
    // 140.
    invalidate_tile_range(x, y, base * 8 + low, base * 8 + high, zoom_class);
    return 1;
}

}  // namespace

bool map_animation_register_handler(int kind, MapAnimationHandler handler) {
    if (kind < 0 || kind >= MAP_ANIMATION_KIND_COUNT) {
        engine_log("Map: no tile animation kind %d", kind);
        return false;
    }
    s_Handlers[kind] = handler;
    return true;
}

bool map_animation_create(int x, int y, int base, int kind) {
    if (!map_coords_valid(x, y) || base < 0 || base > 255 || kind < 0 || kind >= MAP_ANIMATION_KIND_COUNT) {
        engine_log("Map: tile animation refused at %d,%d,%d kind %d", x, y, base, kind);
        return false;
    }
    MapAnimationState& l = list();
    const int count = checked_count();
    const uint16_t ax = uint16_t(x & ~(MAP_TILE_SIZE - 1));
    const uint16_t ay = uint16_t(y & ~(MAP_TILE_SIZE - 1));
    for (int i = 0; i < count; ++i) {
        const MapAnimation& a = l.m_Entries[i];
        if (a.m_X == ax && a.m_Y == ay && a.m_BaseHeight == base && a.m_Kind == kind)
            return true;
    }
    // Tested after the duplicate scan, so a full list still answers true for an entry it already
    // holds.
    if (count >= MAP_ANIMATION_CAPACITY)
        return false;
    MapAnimation& a = l.m_Entries[count];
    a.m_BaseHeight = uint8_t(base);
    a.m_Kind = uint8_t(kind);
    a.m_X = ax;
    a.m_Y = ay;
    l.m_Count = uint16_t(count + 1);
    return true;
}

void map_animations_update() {
    MapAnimationState& l = list();
    int i = 0;
    while (i < checked_count()) {
        // A copy, and its kind is range-checked before it indexes the table, since a loaded park
        // may carry any value.
        const MapAnimation a = l.m_Entries[i];
        const MapAnimationHandler handler = a.m_Kind < MAP_ANIMATION_KIND_COUNT ? s_Handlers[a.m_Kind] : nullptr;
        const bool keep = handler != nullptr && handler(a.m_X, a.m_Y, a.m_BaseHeight) != 0;
        // A handler may add entries; the count is read again after each call.
        const int count = checked_count();
        if (keep) {
            ++i;
            continue;
        }
        // Shifting down keeps the list order. i stays where it is, so the entry that slides into
        // this slot runs next in the same tick.
        for (int j = i + 1; j < count; ++j)
            l.m_Entries[j - 1] = l.m_Entries[j];
        l.m_Count = uint16_t(count - 1);
    }
}

void map_animations_clear() { list().m_Count = 0; }

int map_animation_count() { return checked_count(); }

const MapAnimation* map_animation_get(int index) {
    if (index < 0 || index >= checked_count())
        return nullptr;
    // Points into the live list: once an update drops an earlier entry, the same address holds a
    // different one.
    return &list().m_Entries[index];
}

int track_animation_type112(int x, int y, int base) { return keep_track_piece(x, y, base, 112, 14, 60, 1); }
int track_animation_type113(int x, int y, int base) { return keep_track_piece(x, y, base, 113, 14, 32, 1); }
int track_animation_type120(int x, int y, int base) { return keep_track_piece(x, y, base, 120, 14, 32, 1); }
int track_animation_type173(int x, int y, int base) { return keep_track_piece(x, y, base, 173, 14, 46, 3); }

int track_animation_countdown_type114(int x, int y, int base) {
    TileElement* e = find_track_piece(x, y, base, 114);
    if (e == nullptr)
        return 0;
    // Marked dirty before the countdown is tested, so the state at 0 is drawn too: a countdown of
    // 2 gives three redraws, and the third call drops the entry.
    invalidate_tile_range(x, y, base * 8, tile_element_get_clearance(e) * 8, 3);
    const int countdown = track_element_get_countdown(e);
    if (countdown == 0)
        return 0;
    track_element_set_countdown(e, countdown - 1);
    return 1;
}

int map_animation_unhandled(int x, int y, int base) {
    engine_log("Unhandled anim type @ %d,%d,%d", x, y, base);
    return 1;
}
