// Placing the design in memory: the seven modes, mirroring, command 47 and the tool.
#include "game/files/track_design_place.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/map_selection.h"
#include "game/core/window_update.h"
#include "game/files/track_design_file.h"
#include "game/map/footpath.h"
#include "game/map/footpath_connections.h"
#include "game/map/large_scenery.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/small_scenery.h"
#include "game/paint/drawing_target.h"
#include "game/paint/game_view_list.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/station.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"

namespace {

// ---- Placement state ----

int s_Rotation = 0;
int s_Mode = 0;
bool s_NoScenery = false;
bool s_WithoutSceneryForced = false;
int s_Ride = 0;
TrackDesignBounds s_Bounds{};
int16_t s_LowestScenery = 0;
uint8_t s_Result = 0;
std::vector<uint32_t> s_Footprint;
constexpr size_t s_FootprintMax = 4999;

void rotate(int dx, int dy, int r, int* x, int* y) { track_piece_rotate(dx, dy, r, *x, *y); }

void widen(int x, int y, int z) {
    s_Bounds.m_MinX = std::min(s_Bounds.m_MinX, x);
    s_Bounds.m_MinY = std::min(s_Bounds.m_MinY, y);
    s_Bounds.m_MinZ = std::min(s_Bounds.m_MinZ, z);
    s_Bounds.m_MaxX = std::max(s_Bounds.m_MaxX, x);
    s_Bounds.m_MaxY = std::max(s_Bounds.m_MaxY, y);
    s_Bounds.m_MaxZ = std::max(s_Bounds.m_MaxZ, z);
}

void widen_xy(int x, int y) {
    s_Bounds.m_MinX = std::min(s_Bounds.m_MinX, x);
    s_Bounds.m_MinY = std::min(s_Bounds.m_MinY, y);
    s_Bounds.m_MaxX = std::max(s_Bounds.m_MaxX, x);
    s_Bounds.m_MaxY = std::max(s_Bounds.m_MaxY, y);
}

void mark_tile(int x, int y) {
    if (!map_coords_valid(x, y))
        return;
    const uint32_t packed = uint32_t(x) | uint32_t(y) << 16;
    if (std::find(s_Footprint.begin(), s_Footprint.end(), packed) != s_Footprint.end())
        return;
    if (s_Footprint.size() < s_FootprintMax)
        s_Footprint.push_back(packed);
}

uint32_t main_flags(int mode) {
    switch (mode) {
    case TRACK_DESIGN_MODE_TEST: return 0;
    case TRACK_DESIGN_MODE_GHOST: return 0x69;
    case TRACK_DESIGN_MODE_SCRATCH: return 0x29;
    default: return GAME_COMMAND_FLAG_APPLY;
    }
}

uint32_t scenery_flags(int mode) {
    switch (mode) {
    case TRACK_DESIGN_MODE_TEST: return 0x80;
    case TRACK_DESIGN_MODE_GHOST: return 0xE9;
    case TRACK_DESIGN_MODE_SCRATCH: return 0xA9;
    default: return 0x81;
    }
}

uint32_t wall_flags(int mode) {
    switch (mode) {
    case TRACK_DESIGN_MODE_TEST: return 0;
    case TRACK_DESIGN_MODE_GHOST: return 0x69;
    case TRACK_DESIGN_MODE_SCRATCH: return 0xA9;
    default: return GAME_COMMAND_FLAG_APPLY;
    }
}

// Maze entrances on the scratch map are free like everything else built there: the
// measurement must not charge the park.
uint32_t maze_entrance_flags(int mode) {
    switch (mode) {
    case TRACK_DESIGN_MODE_TEST: return 0;
    case TRACK_DESIGN_MODE_GHOST: return 0x69;
    case TRACK_DESIGN_MODE_SCRATCH: return 0x29;
    default: return GAME_COMMAND_FLAG_APPLY;
    }
}

bool builds(int mode) {
    return mode == TRACK_DESIGN_MODE_TEST || mode == TRACK_DESIGN_MODE_BUILD || mode == TRACK_DESIGN_MODE_GHOST ||
           mode == TRACK_DESIGN_MODE_SCRATCH;
}

int design_table_set() {
    return ride_type_has_flags(g_TrackDesign[TD_RIDE_TYPE], RIDE_TYPE_FLAG_FLAT_RIDE_TRACK) ? TRACK_SET_FLAT_RIDE
                                                                                            : TRACK_SET_STANDARD;
}

int piece_type(uint8_t stored) { return stored == TRACK_DESIGN_PIECE_255_STORED ? 255 : stored; }

// Adds a command result to the cost; false (cost failed) when it failed.
bool add_cost(int32_t result, int32_t* cost) {
    if (result == GAME_COMMAND_FAILURE) {
        *cost = GAME_COMMAND_FAILURE;
        return false;
    }
    *cost += result;
    return true;
}

// ---- Track rides ----

bool place_track(int x, int y, int z, int16_t* lift, int32_t* cost) {
    const int set = design_table_set();
    TrackDesignLists lists;
    if (!track_design_find_lists(&lists)) {
        *cost = GAME_COMMAND_FAILURE;
        return false;
    }
    int direction = s_Rotation & 3;
    bool first = true;
    int travel = 0;
    for (size_t p = lists.m_Pieces; g_TrackDesign[p] != TRACK_DESIGN_LIST_END; p += TRACK_DESIGN_PIECE_BYTES) {
        const int type = piece_type(g_TrackDesign[p]);
        const uint8_t flags = p + 1 < TRACK_DESIGN_BYTES ? g_TrackDesign[p + 1] : 0;
        const TrackPieceGeometry* g = track_piece_geometry(set, type);
        const TrackBlock* blocks = track_piece_blocks(set, type);
        if (!g || !blocks) {
            engine_log("Track design: piece type %d is not one of the ride type's", type);
            *cost = GAME_COMMAND_FAILURE;
            return false;
        }
        if (!first)
            direction = (travel - g->m_EntryDirection) & 3;
        first = false;
        widen(x, y, z);
        const int origin_z = z - g->m_EntryHeight;
        switch (s_Mode) {
        case TRACK_DESIGN_MODE_REMOVE_GHOST:
            game_command_issue(GAME_COMMAND_REMOVE_TRACK, x, y, 0x69, origin_z + blocks[0].m_Z, direction, type,
                               int32_t(uint32_t(s_Ride) << 16));
            break;
        case TRACK_DESIGN_MODE_TEST:
        case TRACK_DESIGN_MODE_BUILD:
        case TRACK_DESIGN_MODE_GHOST:
        case TRACK_DESIGN_MODE_SCRATCH: {
            uint32_t word_a = uint32_t(type) << 8 | uint32_t(s_Ride & 0xFF);
            if (flags & 0x80)
                word_a |= 0x10000;
            if (flags & 0x40)
                word_a |= 0x20000;
            const uint32_t word_b = uint32_t(flags & 0x0F) * 0x10020000u + uint32_t((flags >> 4) & 3) * 0x1000000u;
            g_GameCommandErrorTitle = TEXT_CANT_BUILD_THIS_HERE;
            const int32_t r =
                game_command_issue(GAME_COMMAND_PLACE_TRACK, x, y, main_flags(s_Mode),
                                   int32_t((uint32_t(origin_z) & 0xFFFF) | word_b), direction, int32_t(word_a));
            if (!add_cost(r, cost))
                return false;
            break;
        }
        case TRACK_DESIGN_MODE_HEIGHT:
            for (const TrackBlock* b = blocks; b->m_Index != TRACK_BLOCK_END; ++b) {
                int bx = 0;
                int by = 0;
                rotate(b->m_X, b->m_Y, direction, &bx, &by);
                const int d = int16_t(origin_z + b->m_Z + *lift - track_design_ground_height(x + bx, y + by));
                if (d < 0)
                    *lift = int16_t(*lift - d);
            }
            break;
        case TRACK_DESIGN_MODE_FOOTPRINT:
            for (const TrackBlock* b = blocks; b->m_Index != TRACK_BLOCK_END; ++b) {
                int bx = 0;
                int by = 0;
                rotate(b->m_X, b->m_Y, direction, &bx, &by);
                if (!map_coords_valid(x + bx, y + by))
                    continue;
                widen_xy(x + bx, y + by);
                mark_tile(x + bx, y + by);
            }
            break;
        default: break;
        }
        int ex = 0;
        int ey = 0;
        rotate(g->m_ExitX, g->m_ExitY, direction, &ex, &ey);
        x += ex;
        y += ey;
        travel = ((direction + g->m_ExitDirection) & 3) | (g->m_ExitDirection & TRACK_DIRECTION_DIAGONAL);
        if (!(travel & TRACK_DIRECTION_DIAGONAL)) {
            x += DIRECTION_STEP[travel].m_X;
            y += DIRECTION_STEP[travel].m_Y;
        }
        z = origin_z + g->m_ExitHeight;
    }
    // The design frame's origin again for the entrances.
    return true;
}

bool place_entrances(int x0, int y0, int z0, int32_t* cost) {
    TrackDesignLists lists;
    if (!track_design_find_lists(&lists))
        return false;
    for (size_t p = lists.m_Entrances; g_TrackDesign[p] != TRACK_DESIGN_LIST_END; p += TRACK_DESIGN_ENTRANCE_BYTES) {
        const uint8_t* e = g_TrackDesign + p;
        int dx = 0;
        int dy = 0;
        rotate(int16_t(read_le16(e + 2)), int16_t(read_le16(e + 4)), s_Rotation, &dx, &dy);
        const int x = x0 + dx;
        const int y = y0 + dy;
        const int step = e[0] == TRACK_DESIGN_ENTRANCE_MINUS_ONE ? -1 : int8_t(e[0]);
        widen(x, y, z0);
        if (s_Mode == TRACK_DESIGN_MODE_FOOTPRINT) {
            mark_tile(x, y);
            continue;
        }
        if (!builds(s_Mode))
            continue;
        const int direction = ((e[1] & 3) + s_Rotation) & 3;
        const int is_exit = (e[1] & 0x80) ? 1 : 0;
        int32_t r;
        g_GameCommandErrorTitle = TEXT_CANT_BUILD_THIS_HERE;
        if (s_Mode == TRACK_DESIGN_MODE_TEST) {
            const int value = ((step * 8 + z0) >> 4) & 0xFF;
            r = game_command_issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, x, y, 0, direction, value, is_exit, 255);
        } else {
            const int tx = x + DIRECTION_STEP[direction].m_X;
            const int ty = y + DIRECTION_STEP[direction].m_Y;
            const int base = z0 / 8 + step;
            const TileElement* track = nullptr;
            for (const TileElement* t = map_get_first_element_at(tx, ty); t;
                 t = map_next_element(const_cast<TileElement*>(t)))
                if (tile_element_get_kind(t) == TILE_ELEMENT_KIND_TRACK && tile_element_get_base(t) == base) {
                    track = t;
                    break;
                }
            if (!track)
                continue;
            r = game_command_issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, x, y, main_flags(s_Mode), direction, s_Ride,
                                   is_exit, track_element_get_station(track));
        }
        if (!add_cost(r, cost))
            return false;
        s_Result |= TRACK_DESIGN_RESULT_ENTRANCE;
    }
    return true;
}

// ---- Mazes ----

bool place_maze(int x0, int y0, int z, int16_t* lift, int32_t* cost) {
    TrackDesignLists lists;
    if (!track_design_find_lists(&lists)) {
        *cost = GAME_COMMAND_FAILURE;
        return false;
    }
    for (size_t p = lists.m_Pieces; p + TRACK_DESIGN_MAZE_TILE_BYTES <= lists.m_Scenery - TRACK_DESIGN_MAZE_TILE_BYTES;
         p += TRACK_DESIGN_MAZE_TILE_BYTES) {
        const uint8_t* t = g_TrackDesign + p;
        int dx = 0;
        int dy = 0;
        rotate(int8_t(t[0]) * 32, int8_t(t[1]) * 32, s_Rotation, &dx, &dy);
        const int x = x0 + dx;
        const int y = y0 + dy;
        widen(x, y, z);
        if (s_Mode == TRACK_DESIGN_MODE_FOOTPRINT) {
            mark_tile(x, y);
            continue;
        }
        if (s_Mode == TRACK_DESIGN_MODE_HEIGHT) {
            if (!map_coords_valid(x, y))
                continue;
            const int d = int16_t(z + *lift - track_design_ground_height(x, y));
            if (d < 0)
                *lift = int16_t(*lift - d);
            continue;
        }
        if (!builds(s_Mode))
            continue;
        int32_t r;
        g_GameCommandErrorTitle = TEXT_CANT_BUILD_THIS_HERE;
        // Only the exact marks: a tile's wall bits 11 and 15 share these bits.
        if (t[3] == 8 || t[3] == 128) {
            const int is_exit = t[3] == 128 ? 1 : 0;
            const int direction = (t[2] + s_Rotation) & 3;
            const bool test = s_Mode == TRACK_DESIGN_MODE_TEST;
            r = game_command_issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, x, y, maze_entrance_flags(s_Mode), direction,
                                   test ? (z >> 4) : s_Ride, is_exit, test ? 255 : 0);
            if (r != GAME_COMMAND_FAILURE)
                s_Result |= TRACK_DESIGN_RESULT_ENTRANCE;
        } else {
            uint32_t walls = read_le16(t + 2);
            const int n = 4 * (s_Rotation & 3);
            walls = ((walls << n) | (walls >> (16 - n))) & 0xFFFF;
            r = game_command_issue(GAME_COMMAND_MAZE_SET_HEIGHT_TILE, x, y, main_flags(s_Mode), z, s_Ride,
                                   int32_t(walls & 0xFF), int32_t(walls >> 8));
        }
        if (!add_cost(r, cost))
            return false;
    }
    if (s_Mode == TRACK_DESIGN_MODE_REMOVE_GHOST)
        game_command_issue(GAME_COMMAND_DEMOLISH_RIDE, 0, 0, 0x69, s_Ride);
    return true;
}

// ---- Scenery ----

bool find_scenery_object(const uint8_t* header, int* type, int* slot) {
    const ObjectHeader h = object_header_decode(header);
    int t = -1;
    int s = -1;
    if (plugin_find_loaded(h, &t, &s) == 1 && t == h.Type()) {
        *type = t;
        *slot = s;
        return true;
    }
    if (h.Type() != OBJECT_TYPE_FOOTPATH)
        return false;
    for (int i = 0; i < OBJECT_SLOT_COUNTS[OBJECT_TYPE_FOOTPATH]; ++i) {
        const uint8_t* data = plugin_slot_data(OBJECT_TYPE_FOOTPATH, i);
        if (data && plugin_slot_length(OBJECT_TYPE_FOOTPATH, i) > FOOTPATH_FLAGS &&
            (data[FOOTPATH_FLAGS] & FOOTPATH_OBJECT_FLAG_HIDDEN) == 0) {
            *type = OBJECT_TYPE_FOOTPATH;
            *slot = i;
            return true;
        }
    }
    return false;
}

bool place_scenery(int x0, int y0, int z0, int16_t lift, int32_t* cost) {
    TrackDesignLists lists;
    if (!track_design_find_lists(&lists))
        return true;
    if (lists.m_SceneryEnd > lists.m_Scenery)
        s_Result |= TRACK_DESIGN_RESULT_HAS_SCENERY;
    const int r = s_Rotation & 3;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t p = lists.m_Scenery; p < lists.m_SceneryEnd; p += TRACK_DESIGN_SCENERY_BYTES) {
            const uint8_t* e = g_TrackDesign + p;
            const int object_type = e[0] & 0x0F;
            int dx = 0;
            int dy = 0;
            rotate(int8_t(e[16]), int8_t(e[17]), r, &dx, &dy);
            const int x = ((x0 >> 5) + dx) * 32;
            const int y = ((y0 >> 5) + dy) * 32;
            const int dz = int8_t(e[18]);
            const int h = (z0 / 8 + dz) & 0x1FFF;
            const int wz = z0 + dz * 8;
            const uint8_t flags = e[19];
            widen_xy(x, y);
            if (s_Mode == TRACK_DESIGN_MODE_FOOTPRINT) {
                if (pass == 0)
                    mark_tile(x, y);
                continue;
            }
            if (s_Mode == TRACK_DESIGN_MODE_HEIGHT) {
                if (pass == 0)
                    s_LowestScenery = std::min<int16_t>(s_LowestScenery, int16_t(lift + dz * 8));
                continue;
            }
            int type = -1;
            int slot = -1;
            const bool found = find_scenery_object(e, &type, &slot);
            if (s_Mode == TRACK_DESIGN_MODE_REMOVE_GHOST) {
                if (pass != 0)
                    continue;
                switch (object_type) {
                case OBJECT_TYPE_SMALL_SCENERY:
                    if (found)
                        game_command_issue(GAME_COMMAND_REMOVE_SMALL_SCENERY, x, y, 0x69, h, slot,
                                           ((r + flags) & 3) | 0x0C | (((r + (flags >> 2)) & 3) << 6));
                    break;
                case OBJECT_TYPE_LARGE_SCENERY:
                    game_command_issue(GAME_COMMAND_REMOVE_LARGE_SCENERY, x, y, 0x69, h, 0, (r + flags) & 3);
                    break;
                case OBJECT_TYPE_WALL:
                    game_command_issue(GAME_COMMAND_REMOVE_WALL, x, y, 0x69, (r + flags) & 3, h);
                    break;
                case OBJECT_TYPE_FOOTPATH: game_command_issue(GAME_COMMAND_REMOVE_FOOTPATH, x, y, 0x69, h); break;
                default: break;
                }
                continue;
            }
            if (!builds(s_Mode))
                continue;
            if (!found || type != object_type) {
                if (pass == 0)
                    s_Result |= TRACK_DESIGN_RESULT_SCENERY_MISSING;
                continue;
            }
            const int colours = read_le16(e + 20);
            switch (type) {
            case OBJECT_TYPE_SMALL_SCENERY:
                if (pass == 0) {
                    g_GameCommandErrorTitle = TEXT_CANT_PLACE_ENTRANCE_EXIT;
                    const int32_t c =
                        game_command_issue(GAME_COMMAND_PLACE_SMALL_SCENERY, x, y, scenery_flags(s_Mode), wz, slot,
                                           ((r + (flags >> 2)) & 3) | ((r + flags) & 3) << 8, colours);
                    if (c != GAME_COMMAND_FAILURE)
                        *cost += c;
                }
                break;
            case OBJECT_TYPE_LARGE_SCENERY:
                if (pass == 0) {
                    g_GameCommandErrorTitle = TEXT_CANT_BUILD_PARK_ENTRANCE;
                    const int32_t c = game_command_issue(GAME_COMMAND_PLACE_LARGE_SCENERY, x, y, scenery_flags(s_Mode),
                                                         wz, slot, (r + flags) & 3, colours);
                    if (c != GAME_COMMAND_FAILURE)
                        *cost += c;
                }
                break;
            case OBJECT_TYPE_WALL:
                if (pass == 0) {
                    g_GameCommandErrorTitle = TEXT_CANT_BUILD_PARK_ENTRANCE;
                    const int32_t c =
                        game_command_issue(GAME_COMMAND_PLACE_WALL, x, y, wall_flags(s_Mode), wz, slot, (r + flags) & 3,
                                           int32_t(uint32_t(colours) | uint32_t(flags >> 2) << 16));
                    if (c != GAME_COMMAND_FAILURE)
                        *cost += c;
                }
                break;
            case OBJECT_TYPE_FOOTPATH:
                if (pass == 0) {
                    const int edges = flags & 0x0F;
                    const int turned = ((edges << r) | (edges >> (4 - r))) & 0x0F;
                    const int shape = ((flags + r * 32) & 0x60) | (flags & 0x90) | turned;
                    g_GameCommandErrorTitle = TEXT_CANT_BUILD_PARK_ENTRANCE;
                    const int32_t c = game_command_issue(GAME_COMMAND_PLACE_FOOTPATH, x, y, main_flags(s_Mode), h,
                                                         slot | ((flags & 0x80) ? 0x80 : 0), shape & ~0x80);
                    if (c == GAME_COMMAND_FAILURE) {
                        if (s_Mode != TRACK_DESIGN_MODE_BUILD) {
                            *cost = GAME_COMMAND_FAILURE;
                            return false;
                        }
                    } else {
                        *cost += c;
                    }
                } else if (s_Mode != TRACK_DESIGN_MODE_TEST) {
                    for (TileElement* t = map_get_first_element_at(x, y); t; t = map_next_element(t)) {
                        if (tile_element_get_kind(t) != TILE_ELEMENT_KIND_PATH || tile_element_get_base(t) != h)
                            continue;
                        ride_connection_list_reset();
                        footpath_update_neighbours(t, x, y);
                        const uint32_t f = s_Mode == TRACK_DESIGN_MODE_GHOST     ? 0x69u
                                           : s_Mode == TRACK_DESIGN_MODE_SCRATCH ? 0x29u
                                                                                 : 1u;
                        footpath_update_connections(t, x, y, f);
                        ride_connection_list_process();
                        break;
                    }
                }
                break;
            default: break;
            }
        }
    }
    return true;
}

// ---- Mirror ----

void mirror_scenery(const TrackDesignLists& lists) {
    for (size_t p = lists.m_Scenery; p < lists.m_SceneryEnd; p += TRACK_DESIGN_SCENERY_BYTES) {
        uint8_t* e = g_TrackDesign + p;
        const ObjectHeader h = object_header_decode(e);
        int type = -1;
        int slot = -1;
        const bool loaded = plugin_find_loaded(h, &type, &slot) == 1;
        uint8_t& flags = e[19];
        auto flip_path = [&flags] {
            if (flags & 0x20)
                flags ^= 0x40;
            const uint8_t b1 = (flags >> 1) & 1;
            const uint8_t b3 = (flags >> 3) & 1;
            flags = uint8_t((flags & ~0x0A) | b1 << 3 | b3 << 1);
        };
        if (!loaded) {
            if ((e[0] & 0x0F) == OBJECT_TYPE_FOOTPATH) {
                e[17] = uint8_t(-int8_t(e[17]));
                flip_path();
            }
            continue;
        }
        if (type == OBJECT_TYPE_LARGE_SCENERY) {
            int m = 0;
            int big = 0;
            LargeSceneryTile t;
            for (int i = 0; i < LARGE_SCENERY_TILE_MAX && large_scenery_get_tile(slot, i, &t); ++i) {
                m = std::min<int>(m, t.m_Y);
                big = std::max<int>(big, t.m_Y);
            }
            const int dx = int8_t(e[16]);
            const int dy = int8_t(e[17]);
            switch (flags & 3) {
            case 0: e[17] = uint8_t(-((m + big + dy * 32) >> 5)); break;
            case 1:
                e[16] = uint8_t((m + big + dx * 32) >> 5);
                e[17] = uint8_t(-dy);
                flags ^= 2;
                break;
            case 2: e[17] = uint8_t((m + big - dy * 32) >> 5); break;
            default:
                e[16] = uint8_t((dx * 32 - m - big) >> 5);
                e[17] = uint8_t(-dy);
                flags ^= 2;
                break;
            }
            continue;
        }
        e[17] = uint8_t(-int8_t(e[17]));
        switch (type) {
        case OBJECT_TYPE_FOOTPATH: flip_path(); break;
        case OBJECT_TYPE_SMALL_SCENERY: {
            SmallSceneryInfo info;
            const uint32_t f = small_scenery_get_info(slot, &info) ? info.m_Flags : 0;
            if (f & 0x100) {
                flags ^= (f & 1) ? 1 : 5;
            } else {
                if (flags & 1)
                    flags ^= 2;
                flags ^= 4;
            }
            break;
        }
        case OBJECT_TYPE_WALL:
            if (flags & 1)
                flags ^= 2;
            break;
        default:
            if (flags & 1)
                flags ^= 2;
            flags ^= 4;
            break;
        }
    }
}

}  // namespace

// ---- Placement ----

int track_design_ground_height(int x, int y) {
    const TileElement* s = map_get_surface_element_at(x, y);
    if (!s)
        return 0;
    int z = tile_element_get_base(s) * 8;
    const int slope = surface_element_get_slope(s);
    if (slope & 0x0F)
        z += 16;
    if (slope & 0x10)
        z += 16;
    const int water = surface_element_get_water_level(s) * 16;
    return std::max(z, water);
}

void track_design_place(int x, int y, int z, int mode, int ride, int16_t* lift, int32_t* cost) {
    s_Mode = mode & 0x7F;
    s_NoScenery = (mode & TRACK_DESIGN_MODE_NO_SCENERY) != 0 || s_WithoutSceneryForced;
    s_Ride = ride & 0xFF;
    s_Bounds = {x, y, z, x, y, z};
    s_LowestScenery = 0;
    s_Result = 0;
    int16_t l = 0;
    int32_t c = 0;
    if (s_Mode == TRACK_DESIGN_MODE_FOOTPRINT) {
        s_Footprint.clear();
        g_MapSelection.m_ArrowX = uint16_t(x);
        g_MapSelection.m_ArrowY = uint16_t(y);
        g_MapSelection.m_ArrowZ = uint16_t(track_design_ground_height(x, y));
        g_MapSelection.m_ArrowDirection = uint8_t(s_Rotation & 3);
    }
    bool ok;
    if (track_design_is_maze())
        ok = place_maze(x, y, z, &l, &c);
    else
        ok = place_track(x, y, z, &l, &c) && place_entrances(x, y, z, &c);
    if (!ok && c != GAME_COMMAND_FAILURE)
        c = GAME_COMMAND_FAILURE;
    if (ok && !s_NoScenery)
        ok = place_scenery(x, y, z, l, &c);
    if (s_NoScenery)
        s_Result |= TRACK_DESIGN_RESULT_SCENERY_SKIPPED;
    if (ok && s_Mode == TRACK_DESIGN_MODE_REMOVE_GHOST && !track_design_is_maze()) {
        ride_relink_stations(s_Ride);
        if (Ride* r = ride_get_used(s_Ride)) {
            if (r->m_Name & 0x8000)
                user_string_free(r->m_Name);
            r->m_Name = 0xFFFF;
            r->m_Type = RIDE_TYPE_NONE;
        }
    }
    if (s_Mode == TRACK_DESIGN_MODE_FOOTPRINT) {
        g_MapSelection.m_Flags = uint16_t((g_MapSelection.m_Flags | 0x06) & ~0x08);
        for (uint32_t t : s_Footprint)
            invalidate_tile(int(t & 0xFFFF), int(t >> 16));
    }
    if (lift)
        *lift = l;
    if (cost)
        *cost = c;
}

const TrackDesignBounds& track_design_place_bounds() { return s_Bounds; }
uint8_t track_design_place_result_flags() { return s_Result; }
int16_t track_design_place_lowest_scenery() { return s_LowestScenery; }
size_t track_design_footprint_count() { return s_Footprint.size(); }
uint32_t track_design_footprint_tile(size_t i) { return i < s_Footprint.size() ? s_Footprint[i] : 0; }
int track_design_rotation() { return s_Rotation; }
void track_design_set_rotation(int rotation) { s_Rotation = rotation & 3; }
void track_design_set_place_without_scenery(bool on) { s_WithoutSceneryForced = on; }
bool track_design_place_without_scenery() { return s_WithoutSceneryForced; }

void track_design_mirror() {
    TrackDesignLists lists;
    if (!track_design_find_lists(&lists))
        return;
    if (track_design_is_maze()) {
        static constexpr int s_WallMap[16] = {5, 4, 2, 7, 1, 0, 14, 3, 13, 12, 10, 15, 9, 8, 6, 11};
        for (size_t p = lists.m_Pieces; p + TRACK_DESIGN_MAZE_TILE_BYTES < lists.m_Scenery;
             p += TRACK_DESIGN_MAZE_TILE_BYTES) {
            uint8_t* t = g_TrackDesign + p;
            t[1] = uint8_t(-int8_t(t[1]));
            if (t[3] == 8 || t[3] == 128) {
                if (t[2] & 1)
                    t[2] ^= 2;
                continue;
            }
            const unsigned walls = read_le16(t + 2);
            unsigned out = 0;
            for (int i = 0; i < 16; ++i)
                if (walls & (1u << i))
                    out |= 1u << s_WallMap[i];
            write_le16(t + 2, uint16_t(out));
        }
    } else {
        if (!ride_type_has_flags(g_TrackDesign[TD_RIDE_TYPE], RIDE_TYPE_FLAG_FLAT_RIDE_TRACK))
            for (size_t p = lists.m_Pieces; g_TrackDesign[p] != TRACK_DESIGN_LIST_END; p += TRACK_DESIGN_PIECE_BYTES) {
                const int t = piece_type(g_TrackDesign[p]);
                const int m = track_type_mirror(t);
                g_TrackDesign[p] = m == 255 ? TRACK_DESIGN_PIECE_255_STORED : uint8_t(m);
            }
        for (size_t p = lists.m_Entrances; g_TrackDesign[p] != TRACK_DESIGN_LIST_END;
             p += TRACK_DESIGN_ENTRANCE_BYTES) {
            uint8_t* e = g_TrackDesign + p;
            write_le16(e + 4, uint16_t(-int16_t(read_le16(e + 4))));
            if (e[1] & 1)
                e[1] ^= 2;
        }
    }
    mirror_scenery(lists);
}

// ---- Command 47 ----

namespace {

uint8_t s_KeptSceneryBit = 0;
int32_t s_TestCost = 0;

int find_design_vehicle() {
    int type = -1;
    int slot = -1;
    const ObjectHeader h = object_header_decode(g_TrackDesign + TD_VEHICLE_OBJECT);
    if (plugin_find_loaded(h, &type, &slot) == 1 && type == OBJECT_TYPE_RIDE)
        return slot;
    return RIDE_OBJECT_NONE;
}

void demolish(int ride) {
    const uint16_t title = g_GameCommandErrorTitle;
    const uint16_t reason = g_GameCommandErrorReason;
    game_command_issue(GAME_COMMAND_DEMOLISH_RIDE, 0, 0, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE, ride);
    g_GameCommandErrorTitle = title;
    g_GameCommandErrorReason = reason;
}

void configure_ride(int ride, int vehicle) {
    const uint8_t* d = g_TrackDesign;
    const uint32_t f = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE;
    if (vehicle != RIDE_OBJECT_NONE)
        game_command_issue(GAME_COMMAND_SET_RIDE_VEHICLES, 0, 0, f, ride, 2, vehicle);
    game_command_issue(GAME_COMMAND_SET_RIDE_OPERATION, 0, 0, f, ride, 0, d[TD_MODE]);
    game_command_issue(GAME_COMMAND_SET_RIDE_VEHICLES, 0, 0, f, ride, 0, d[TD_NUM_TRAINS]);
    game_command_issue(GAME_COMMAND_SET_RIDE_VEHICLES, 0, 0, f, ride, 1, d[TD_CARS_PER_TRAIN]);
    game_command_issue(GAME_COMMAND_SET_RIDE_OPERATION, 0, 0, f, ride, 1, d[TD_DEPART_FLAGS]);
    game_command_issue(GAME_COMMAND_SET_RIDE_OPERATION, 0, 0, f, ride, 2, d[TD_MIN_WAITING]);
    game_command_issue(GAME_COMMAND_SET_RIDE_OPERATION, 0, 0, f, ride, 3, d[TD_MAX_WAITING]);
    game_command_issue(GAME_COMMAND_SET_RIDE_OPERATION, 0, 0, f, ride, 4, d[TD_OPERATION_OPTION]);
    const RideTypeSettingsEntry* settings = ride_type_settings(d[TD_RIDE_TYPE]);
    const int lift = std::min<int>(d[TD_LIFT_AND_CIRCUITS] & 0x1F, settings ? settings->m_LiftSpeedMax : 0);
    game_command_issue(GAME_COMMAND_SET_RIDE_OPERATION, 0, 0, f, ride, 8, lift);
    const int circuits = d[TD_LIFT_AND_CIRCUITS] >> 5;
    game_command_issue(GAME_COMMAND_SET_RIDE_OPERATION, 0, 0, f, ride, 9, circuits ? circuits : 1);
    Ride* r = ride_get_used(ride);
    if (!r)
        return;
    r->m_Lifecycle |= RIDE_LIFECYCLE_FROM_DESIGN;
    if (track_design_flags() & TD_DESIGN_FLAG_LOCKED)
        r->m_Lifecycle |= RIDE_LIFECYCLE_OPERATION_LOCKED;
    r->m_VehicleColourScheme = uint8_t((r->m_VehicleColourScheme & ~3) | (d[TD_VERSION_AND_SCHEME] & 3));
    track_design_apply_colours(*r);
    std::memcpy(r->m_VehicleThirdColours, d + TD_VEHICLE_THIRD_COLOURS, RIDE_COLOUR_SET_COUNT);
    track_design_name_ride(*r);
    post_window_update(WINDOW_UPDATE_RIDE_LIST, 0xFFFF);
}

}  // namespace

void track_design_apply_colours(Ride& ride) {
    const uint8_t* d = g_TrackDesign;
    if (track_design_version() == 2)
        ride.m_EntranceStyle = d[TD_ENTRANCE_STYLE];
    for (int i = 0; i < RIDE_COLOUR_SET_COUNT; ++i) {
        ride.m_VehicleColours[i][0] = d[TD_VEHICLE_COLOURS + 2 * i];
        ride.m_VehicleColours[i][1] = d[TD_VEHICLE_COLOURS + 2 * i + 1];
    }
    for (int i = 0; i < RIDE_TRACK_COLOUR_SCHEMES; ++i) {
        if (track_design_version() == 0) {
            ride.m_TrackMainColours[i] = d[TD_V0_TRACK_MAIN];
            ride.m_TrackAdditionalColours[i] = d[TD_V0_TRACK_MAIN + 1];
            ride.m_TrackSupportColours[i] = d[TD_V0_TRACK_MAIN + 2];
        } else {
            ride.m_TrackMainColours[i] = d[TD_TRACK_MAIN_COLOURS + i];
            ride.m_TrackAdditionalColours[i] = d[TD_TRACK_ADDITIONAL_COLOURS + i];
            ride.m_TrackSupportColours[i] = d[TD_TRACK_SUPPORT_COLOURS + i];
        }
    }
}

void track_design_name_ride(Ride& ride) {
    char text[TRACK_DESIGN_NAME_BYTES];
    utf8_to_game_charset(g_TrackDesignName, text, sizeof text);
    const uint16_t saved = g_GameCommandErrorReason;
    const uint16_t id = user_string_find_slot(text, 0x84);
    g_GameCommandErrorReason = saved;
    // A refused name (in use, or no slot left) keeps the one the ride has.
    if (id == STRING_ID_NONE)
        return;
    if (ride.m_Name & 0x8000)
        user_string_free(ride.m_Name);
    ride.m_Name = id;
}

void game_command_place_track_design(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t v2, int32_t v3,
                                     int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2) {
    (void)v2, (void)v3, (void)v4, (void)res1;
    *cost = GAME_COMMAND_FAILURE;
    game_command_set_position(x, y, z);
    if (g_GameState.m_Park.m_Mode.m_PauseFlags != 0 && !(flags & GAME_COMMAND_FLAG_NO_ERROR_TEXT)) {
        g_GameCommandErrorReason = TEXT_GAME_PAUSED;
        return;
    }
    const int vehicle = find_design_vehicle();
    const uint16_t title = g_GameCommandErrorTitle;
    g_GameCommandErrorTitle = TEXT_CANT_CREATE_RIDE;
    int32_t ride = RIDE_INDEX_NONE;
    const int32_t created = game_command_issue(GAME_COMMAND_CREATE_RIDE, 0, 0, GAME_COMMAND_FLAG_APPLY,
                                               g_TrackDesign[TD_RIDE_TYPE], vehicle, 0, 0, &ride);
    g_GameCommandErrorTitle = title;
    if (created == GAME_COMMAND_FAILURE || !ride_is_valid(ride))
        return;
    int16_t lift = 0;
    int32_t c = 0;
    if (!(flags & GAME_COMMAND_FLAG_APPLY)) {
        s_KeptSceneryBit = 0;
        track_design_place(x, y, z, TRACK_DESIGN_MODE_TEST, ride, &lift, &c);
        if (track_design_place_result_flags() & TRACK_DESIGN_RESULT_SCENERY_MISSING) {
            s_KeptSceneryBit = TRACK_DESIGN_MODE_NO_SCENERY;
            track_design_place(x, y, z, TRACK_DESIGN_MODE_TEST | TRACK_DESIGN_MODE_NO_SCENERY, ride, &lift, &c);
        }
        demolish(ride);
        s_TestCost = c;
        *cost = c;
        return;
    }
    const int mode = (flags & GAME_COMMAND_FLAG_GHOST) ? TRACK_DESIGN_MODE_GHOST : TRACK_DESIGN_MODE_BUILD;
    track_design_place(x, y, z, mode | s_KeptSceneryBit, ride, &lift, &c);
    if (c == GAME_COMMAND_FAILURE) {
        demolish(ride);
        return;
    }
    configure_ride(ride, vehicle);
    *cost = s_TestCost;
    if (res2)
        *res2 = ride;
}

// ---- Tool ----

namespace {

bool s_ToolActive = false;
int s_ToolViewRotation = 0;
bool s_GhostPlaced = false;
int s_GhostX = 0;
int s_GhostY = 0;
int s_GhostZ = 0;
int s_GhostRide = RIDE_INDEX_NONE;
int s_HoverX = 0xFFFF;
int s_HoverY = 0;
int32_t s_LastGhostResult = 0;
TrackDesignPlaceStatus* s_Status = nullptr;
GameViewList* s_ToolViews = nullptr;
int s_PlanView = -1;

void draw_plan() {
    if (!s_ToolViews || s_PlanView < 0)
        return;
    const DrawingTarget* target = s_ToolViews->GetDrawingTarget(s_PlanView);
    if (!target || !target->m_Bits)
        return;
    track_design_plan_draw(target->m_Bits, target->m_Width >> target->m_Zoom, target->m_Height >> target->m_Zoom,
                           target->m_Pitch, view_current_rotation());
}

void release_plan() {
    if (s_ToolViews && s_PlanView >= 0)
        s_ToolViews->ReleaseView(s_PlanView);
    s_PlanView = -1;
}

void status_ready(int32_t ghost_result, int64_t cost) {
    if (!s_Status)
        return;
    s_Status->m_State = TRACK_DESIGN_TOOL_READY;
    s_Status->m_TextId = 0;
    s_Status->m_GhostResult = uint32_t(ghost_result);
    s_Status->m_Cost = cost;
}

void status_error() {
    if (!s_Status)
        return;
    s_Status->m_State = TRACK_DESIGN_TOOL_ERROR;
    s_Status->m_GhostResult = 0;
    s_Status->m_Cost = 0;
    s_Status->m_TextId = TRACK_DESIGN_TOOL_TEXT_IN_MESSAGE;
    format_two_strings(g_GameCommandErrorTitle, g_GameCommandErrorReason, s_Status->m_Message,
                       sizeof s_Status->m_Message);
}

void clear_selection_bits() { g_MapSelection.m_Flags &= uint16_t(~0x07); }

void after_turn() {
    track_design_tool_remove_ghost();
    s_HoverX = 0xFFFF;
    clear_selection_bits();
    draw_plan();
    status_ready(0, 0);
}

}  // namespace

void track_design_tool_begin(int rotation, TrackDesignPlaceStatus* status) {
    s_ToolActive = true;
    s_ToolViewRotation = view_current_rotation();
    s_GhostPlaced = false;
    s_HoverX = 0xFFFF;
    s_Rotation = (((s_ToolViewRotation ^ 1) + rotation + 1) & 3);
    s_Status = status;
    release_plan();
    if (s_ToolViews) {
        s_PlanView = s_ToolViews->AcquireView(0, 0);
        if (s_PlanView >= 0) {
            s_ToolViews->SetBackgroundColour(s_PlanView, 0, 0, 0, 0);
            s_ToolViews->SetViewFlags(s_PlanView, 1);
            s_ToolViews->ResizeView(s_PlanView, 192, 64, 1);
            s_ToolViews->SetZoomScale(s_PlanView, 1.0f);
            s_ToolViews->SetRotation(s_PlanView, 0);
            s_ToolViews->SetViewCentre(s_PlanView, 4112, 4112, 0, 0, 1);
        }
    }
    draw_plan();
    if (status) {
        std::memset(status, 0, sizeof *status);
        status->m_State = TRACK_DESIGN_TOOL_READY;
        status->m_PlanView = s_PlanView;
        const RideTypeDefaultsEntry* d = ride_type_defaults(g_TrackDesign[TD_RIDE_TYPE]);
        status->m_CannotMirror = d ? (d->m_FlagsC & RIDE_DEFAULTS_C_DESIGN_PREVIEW) : 0;
        status->m_GhostRide = RIDE_INDEX_NONE;
    }
}

int track_design_tool_ghost_at(int x, int y) {
    const int g = track_design_ground_height(x, y);
    int16_t lift = 0;
    int32_t cost = 0;
    track_design_place(x, y, g, TRACK_DESIGN_MODE_HEIGHT, 0, &lift, &cost);
    return g + lift;
}

void track_design_tool_remove_ghost() {
    if (!s_GhostPlaced)
        return;
    int16_t lift = 0;
    int32_t cost = 0;
    track_design_place(s_GhostX, s_GhostY, s_GhostZ, TRACK_DESIGN_MODE_REMOVE_GHOST, s_GhostRide, &lift, &cost);
    s_GhostPlaced = false;
}

void track_design_tool_hover(int x, int y) {
    clear_selection_bits();
    if (x >= 0x8000 && y >= 0x8000) {
        track_design_tool_remove_ghost();
        return;
    }
    x &= ~31;
    y &= ~31;
    const int z = track_design_tool_ghost_at(x, y);
    uint8_t& pause = g_GameState.m_Park.m_Mode.m_PauseFlags;
    const uint8_t saved = pause;
    pause = 0;
    track_design_tool_remove_ghost();
    int32_t result = GAME_COMMAND_FAILURE;
    for (int i = 0; i < TRACK_DESIGN_TOOL_HEIGHTS; ++i) {
        int32_t ride = RIDE_INDEX_NONE;
        result = game_command_issue(GAME_COMMAND_PLACE_TRACK_DESIGN, x, y, 0x61, z + 8 * i, 0, 0, 0, nullptr, &ride);
        if (result != GAME_COMMAND_FAILURE) {
            s_GhostPlaced = true;
            s_GhostRide = ride;
            s_GhostX = x;
            s_GhostY = y;
            s_GhostZ = z + 8 * i;
            if (s_Status)
                s_Status->m_GhostRide = uint8_t(ride);
            break;
        }
    }
    s_HoverX = x;
    s_HoverY = y;
    s_LastGhostResult = result;
    int16_t lift = 0;
    int32_t cost = 0;
    track_design_place(x, y, z, TRACK_DESIGN_MODE_FOOTPRINT, 0, &lift, &cost);
    pause = saved;
    if (result == GAME_COMMAND_FAILURE)
        status_error();
    else
        status_ready(result, 0);
}

void track_design_tool_place() {
    clear_selection_bits();
    if (s_HoverX == 0xFFFF) {
        track_design_tool_remove_ghost();
        return;
    }
    const int x = s_HoverX;
    const int y = s_HoverY;
    const int z = track_design_tool_ghost_at(x, y);
    track_design_tool_remove_ghost();
    int32_t result = GAME_COMMAND_FAILURE;
    int32_t ride = RIDE_INDEX_NONE;
    for (int i = 0; i < TRACK_DESIGN_TOOL_HEIGHTS; ++i) {
        result = game_command_issue(GAME_COMMAND_PLACE_TRACK_DESIGN, x, y, GAME_COMMAND_FLAG_APPLY, z + 8 * i, 0, 0, 0,
                                    nullptr, &ride);
        if (result != GAME_COMMAND_FAILURE || g_GameCommandErrorReason == TEXT_NOT_ENOUGH_CASH)
            break;
    }
    if (result == GAME_COMMAND_FAILURE) {
        status_error();
        return;
    }
    status_ready(s_LastGhostResult, result);
    if (!s_Status)
        return;
    s_Status->m_X = g_GameCommandPosition.m_X;
    s_Status->m_Y = g_GameCommandPosition.m_Y;
    s_Status->m_Z = g_GameCommandPosition.m_Z;
    play_sound_at_position(6, s_Status->m_X, s_Status->m_Y, s_Status->m_Z);
    if (track_design_place_result_flags() & TRACK_DESIGN_RESULT_ENTRANCE)
        s_Status->m_PlacedEntrance = 1;
    else
        s_Status->m_PlacedNone = 1;
    std::memset(s_Status->m_Zero, 0, sizeof s_Status->m_Zero);
    s_Status->m_Locator = uint64_t(ride) * 256 + 7;
}

void track_design_tool_rotate_left() {
    track_design_tool_remove_ghost();
    s_Rotation = (s_Rotation + 3) & 3;
    after_turn();
}

void track_design_tool_rotate_right() {
    track_design_tool_remove_ghost();
    s_Rotation = (s_Rotation + 1) & 3;
    after_turn();
}

void track_design_tool_mirror() {
    track_design_tool_remove_ghost();
    track_design_mirror();
    s_Rotation = (4 - s_Rotation) & 3;
    after_turn();
}

void track_design_tool_end() {
    s_ToolActive = false;
    track_design_tool_remove_ghost();
    s_HoverX = 0xFFFF;
    clear_selection_bits();
    release_plan();
    s_GhostRide = RIDE_INDEX_NONE;
    s_Status = nullptr;
}

void track_design_tool_tick() {
    if (s_ToolActive && view_current_rotation() != s_ToolViewRotation) {
        draw_plan();
        s_ToolViewRotation = view_current_rotation();
    }
}

void track_design_tool_set_views(GameViewList* views) { s_ToolViews = views; }

bool track_design_tool_active() { return s_ToolActive; }
bool track_design_tool_ghost_placed() { return s_GhostPlaced; }

// ---- Plan ----

namespace {

struct PlanTile {
    int32_t m_X;
    int32_t m_Y;
    int m_Quadrants;  // turned; 0x10 a whole maze tile
    bool m_Station;
};

// The design's tiles laid out from (0, 0) with rotation t, as placement walks them.
std::vector<PlanTile> plan_tiles(int t) {
    std::vector<PlanTile> out;
    TrackDesignLists lists;
    if (!track_design_find_lists(&lists))
        return out;
    if (track_design_is_maze()) {
        for (size_t p = lists.m_Pieces; p + TRACK_DESIGN_MAZE_TILE_BYTES < lists.m_Scenery;
             p += TRACK_DESIGN_MAZE_TILE_BYTES) {
            const uint8_t* e = g_TrackDesign + p;
            int x = 0;
            int y = 0;
            rotate(int8_t(e[0]) * 32, int8_t(e[1]) * 32, t, &x, &y);
            out.push_back({x, y, 0x10, e[3] == 8 || e[3] == 128});
        }
        return out;
    }
    const int set = design_table_set();
    int x = 0;
    int y = 0;
    int direction = t;
    int travel = 0;
    bool first = true;
    for (size_t p = lists.m_Pieces; g_TrackDesign[p] != TRACK_DESIGN_LIST_END; p += TRACK_DESIGN_PIECE_BYTES) {
        const int type = piece_type(g_TrackDesign[p]);
        const TrackPieceGeometry* g = track_piece_geometry(set, type);
        const TrackBlock* blocks = track_piece_blocks(set, type);
        if (!g || !blocks)
            break;
        if (!first)
            direction = (travel - g->m_EntryDirection) & 3;
        first = false;
        const bool station = (track_block_sides(set, type, 0) & TRACK_SIDES_STATION) != 0;
        for (const TrackBlock* b = blocks; b->m_Index != TRACK_BLOCK_END; ++b) {
            int bx = 0;
            int by = 0;
            rotate(b->m_X, b->m_Y, direction, &bx, &by);
            const int q = b->m_Quadrants & 0x0F;
            out.push_back({x + bx, y + by, ((q << direction) | (q >> (4 - direction))) & 0x0F, station});
        }
        int ex = 0;
        int ey = 0;
        rotate(g->m_ExitX, g->m_ExitY, direction, &ex, &ey);
        x += ex;
        y += ey;
        travel = ((direction + g->m_ExitDirection) & 3) | (g->m_ExitDirection & TRACK_DIRECTION_DIAGONAL);
        if (!(travel & TRACK_DIRECTION_DIAGONAL)) {
            x += DIRECTION_STEP[travel].m_X;
            y += DIRECTION_STEP[travel].m_Y;
        }
    }
    return out;
}

int centre_offset(int32_t low, int32_t high) {
    int32_t sum = low + high;
    if (sum < 0)
        sum += 63;
    return (sum >> 1) & ~31;
}

}  // namespace

void track_design_plan_draw(uint8_t* bits, int width, int height, int pitch, int view_rotation) {
    if (!bits || width <= 0 || height <= 0 || pitch < width)
        return;
    for (int row = 0; row < height; ++row)
        std::memset(bits + size_t(row) * size_t(pitch), TRACK_DESIGN_PLAN_BACKGROUND, size_t(width));
    const std::vector<PlanTile> tiles = plan_tiles((s_Rotation + view_rotation) & 3);
    int32_t min_x = 0, min_y = 0, max_x = 0, max_y = 0;
    for (const PlanTile& t : tiles) {
        min_x = std::min(min_x, t.m_X);
        min_y = std::min(min_y, t.m_Y);
        max_x = std::max(max_x, t.m_X);
        max_y = std::max(max_y, t.m_Y);
    }
    const int ox = -centre_offset(min_x, max_x);
    const int oy = -centre_offset(min_y, max_y);
    auto span = [&](int row, int from, int count, uint8_t colour) {
        if (row < 0 || row >= height)
            return;
        for (int c = from; c < from + count; ++c)
            if (c >= 0 && c < width)
                bits[size_t(row) * size_t(pitch) + size_t(c)] = colour;
    };
    for (const PlanTile& t : tiles) {
        const int tx = (t.m_X + ox) >> 5;
        const int ty = (t.m_Y + oy) >> 5;
        const int r = height / 2 + (tx + ty) * 2;
        const int c = (ty - tx) * 4 + width / 2;
        const uint8_t colour = t.m_Station ? TRACK_DESIGN_PLAN_STATION : TRACK_DESIGN_PLAN_TRACK;
        const int q = t.m_Quadrants == 0x10 ? 0x0F : t.m_Quadrants;
        if (q & 0x04)
            span(r, c + 2, 4, colour);
        if (q & 0x02)
            span(r + 1, c, 4, colour);
        if (q & 0x08)
            span(r + 1, c + 4, 4, colour);
        if (q & 0x01)
            span(r + 2, c + 2, 4, colour);
    }
}
