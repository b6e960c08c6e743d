// Footpath connections and queue lines.
#include "game/map/footpath_connections.h"

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/footpath.h"
#include "game/map/footpath_internal.h"
#include "game/map/map.h"
#include "game/map/map_animation.h"
#include "game/map/wall.h"
#include "game/peeps/peep.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"

namespace {

// Stands for no ride in a queue path's ride byte: the list refuses it, and linking with it wipes a
// queue line instead of claiming it.
constexpr int NO_RIDE = 255;
// A sloped path's upper end lies 2 height units, 16 world units, above its base.
constexpr int SLOPE_RISE = 2;
// A track block whose sides byte has this bit connects to footpaths.
constexpr uint8_t TRACK_SIDES_PATH = 0x20;
// Connection bits of entrances on their middle tile: bit r allows direction + r.
constexpr uint8_t RIDE_ENTRANCE_CONNECTIONS = 0x04;
// 0x05 has bits 0 and 2, so a park entrance connects along its axis both ways; 0x04 has bit 2
// alone, the side opposite to a ride entrance's direction.
constexpr uint8_t PARK_ENTRANCE_CONNECTIONS = 0x05;
// A walk never takes more steps than there are elements to step on.
constexpr long QUEUE_WALK_LIMIT = MAP_ELEMENT_STORE_COUNT;

// The higher value wins. The order matters for a queue, which keeps its best two candidates: an
// entrance comes before the map border, then an unfinished queue, a plain path and track.
enum : int {
    PRIORITY_TRACK = 1,
    PRIORITY_PATH = 2,
    PRIORITY_LONE_QUEUE = 3,
    PRIORITY_OFF_MAP = 7,
    PRIORITY_ENTRANCE = 8,
};

// Rides whose queue lines were touched by connection work. Entries gather over several calls until
// ride_connection_list_reset; ride_connection_list_process reads them without removing them.
int s_RideList[RIDE_CONNECTION_LIST_CAPACITY];
int s_RideCount;

int offset_x(int d) { return FOOTPATH_DIRECTION_OFFSETS[d & 3][0]; }
int offset_y(int d) { return FOOTPATH_DIRECTION_OFFSETS[d & 3][1]; }

int edge_count(int edges) { return (edges & 1) + ((edges >> 1) & 1) + ((edges >> 2) & 1) + ((edges >> 3) & 1); }

bool is_path(const TileElement* e) { return tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH; }

bool is_plain_path(const TileElement* e) {
    return is_path(e) && !path_element_is_sloped(e) && !path_element_is_queue(e);
}

// The ride of a track piece connects to footpaths (its pieces use the flat-ride tables).
bool track_connects(const TileElement* e) {
    const Ride* ride = ride_get_used(track_element_get_ride(e));
    return ride != nullptr && ride_type_has_flags(ride->m_Type, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK);
}

// The path-connection sides of a track piece's tile relative to its direction, 0 when the
// tile does not connect.
int track_sides(const TileElement* e) {
    if (!track_connects(e))
        return 0;
    // The low four bits are sides relative to the piece's direction, and they count only when
    // TRACK_SIDES_PATH is set in the same byte.
    const uint8_t sides =
        track_block_path_connections(TRACK_SET_FLAT_RIDE, track_element_get_type(e), track_element_get_sequence(e));
    return (sides & TRACK_SIDES_PATH) ? (sides & 0x0F) : 0;
}

uint8_t entrance_connections(const TileElement* e) {
    // The outer tiles of a wide entrance connect to nothing; sequence 0 is the middle.
    if (entrance_element_get_sequence(e) != 0)
        return 0;
    switch (entrance_element_get_entrance_kind(e)) {
    case ENTRANCE_KIND_RIDE_ENTRANCE:
    case ENTRANCE_KIND_RIDE_EXIT: return RIDE_ENTRANCE_CONNECTIONS;
    case ENTRANCE_KIND_PARK_ENTRANCE: return PARK_ENTRANCE_CONNECTIONS;
    default: return 0;
    }
}

// Whether the element itself may connect in direction d.
bool element_allows(const TileElement* e, int d) {
    switch (tile_element_get_kind(e)) {
    case TILE_ELEMENT_KIND_PATH:
        // Directions on the same axis differ in bit 1 alone, so an even XOR means d runs up or
        // down the slope. The two sides across it cannot connect.
        return !path_element_is_sloped(e) || ((path_element_get_slope_direction(e) ^ d) & 1) == 0;
    case TILE_ELEMENT_KIND_TRACK: return (track_sides(e) >> ((d - track_element_get_direction(e)) & 3)) & 1;
    case TILE_ELEMENT_KIND_ENTRANCE:
        // Subtracting the direction turns a map direction into a relative one. A ride entrance
        // facing 1 asked about d = 3 gives (3 - 1) & 3 = 2, and bit 2 of 0x04 allows it.
        return (entrance_connections(e) >> ((d - entrance_element_get_direction(e)) & 3)) & 1;
    default: return false;
    }
}

// The height a neighbour in direction d is looked for at.
int target_height(const TileElement* e, int d) {
    int h = tile_element_get_base(e);
    // Only the uphill edge is raised. A path at base 14 sloping towards 0 looks for its neighbour
    // at 16 in direction 0 and at 14 in direction 2.
    if (is_path(e) && path_element_is_sloped(e) && path_element_get_slope_direction(e) == d)
        h += SLOPE_RISE;
    return h;
}

// A path met going in direction d at height h: flat or rising in d at h, or sloped down
// towards us with its base 2 lower.
bool path_meets(const TileElement* n, int h, int d) {
    if (!is_path(n))
        return false;
    const int base = tile_element_get_base(n);
    // With h = 14 and d = 0 these match: a flat path at 14, a path at 14 rising towards 0, and a
    // path at 12 rising towards 2, whose upper edge faces us at 14.
    if (base == h)
        return !path_element_is_sloped(n) || path_element_get_slope_direction(n) == d;
    return base == h - SLOPE_RISE && path_element_is_sloped(n) && path_element_get_slope_direction(n) == (d ^ 2);
}

struct Neighbour {
    int m_Priority = 0;  // 0: no candidate
    TileElement* m_Element = nullptr;
};

// Step 2 of a connection run for direction d, without the checks of the element itself.
Neighbour find_neighbour(int nx, int ny, int h, int d) {
    Neighbour found;
    // In the editor the border counts as a neighbour without an element, so a path there gets an
    // edge leading off the map. Callers must therefore allow a null m_Element together with a
    // priority above 0.
    if (editor_mode_active() && !map_is_inside_playable_area(nx, ny)) {
        found.m_Priority = PRIORITY_OFF_MAP;
        return found;
    }
    for (TileElement* n = map_get_first_element_at(nx, ny); n != nullptr; n = map_next_element(n)) {
        switch (tile_element_get_kind(n)) {
        case TILE_ELEMENT_KIND_TRACK:
            // The XOR with 2 turns the relative travel direction into the side of the piece that
            // faces us, which is the one that has to connect.
            if (tile_element_get_base(n) == h &&
                ((track_sides(n) >> (((d - track_element_get_direction(n)) & 3) ^ 2)) & 1))
                return {PRIORITY_TRACK, n};
            break;
        case TILE_ELEMENT_KIND_ENTRANCE: {
            if (tile_element_get_base(n) != h)
                break;
            const int kind = entrance_element_get_entrance_kind(n);
            const int dir = entrance_element_get_direction(n);
            // A ride entrance or exit opens opposite to its direction, so it faces us exactly when
            // its direction equals the one we travel in.
            if ((kind == ENTRANCE_KIND_RIDE_ENTRANCE || kind == ENTRANCE_KIND_RIDE_EXIT) && dir == d)
                return {PRIORITY_ENTRANCE, n};
            if (kind == ENTRANCE_KIND_PARK_ENTRANCE && entrance_element_get_sequence(n) == 0 && (dir & 1) == (d & 1))
                return {PRIORITY_ENTRANCE, n};
            break;
        }
        case TILE_ELEMENT_KIND_PATH: {
            if (!path_meets(n, h, d))
                break;
            // This is the wall on the neighbour's side of the shared edge; candidate checks the
            // one on our side. A blocked path does not end the search, as another element of the
            // tile may still match.
            if (wall_blocks_edge(nx, ny, tile_element_get_base(n), tile_element_get_clearance(n), d ^ 2))
                break;
            if (!path_element_is_queue(n))
                return {PRIORITY_PATH, n};
            // A queue joined on two sides takes no third.
            if (edge_count(path_element_get_edges(n)) >= 2)
                return found;
            // With fewer than two edges the queue still has a free end, and it ranks above a plain
            // path so that queue pieces join up with each other first.
            return {PRIORITY_LONE_QUEUE, n};
        }
        default: break;
        }
    }
    return found;
}

// The whole step 2 for direction d: the element's own wall and direction checks, then the
// neighbour.
Neighbour candidate(TileElement* e, int x, int y, int d) {
    // An empty result has priority 0, which callers take as no connection in this direction.
    if (wall_blocks_edge(x, y, tile_element_get_base(e), tile_element_get_clearance(e), d))
        return {};
    if (!element_allows(e, d))
        return {};
    return find_neighbour(x + offset_x(d), y + offset_y(d), target_height(e, d), d);
}

// What happens to every neighbouring path a run finds.
void touch_neighbour_path(const Neighbour& n, int nx, int ny, uint32_t flags) {
    if (n.m_Element == nullptr || !is_path(n.m_Element))
        return;
    // Guests sitting on or watching from the neighbour are reset, as its edges may change under
    // them. Ghosts and commands flagged for no error text leave them alone; the redraw happens in
    // either case.
    if ((flags & (GAME_COMMAND_FLAG_NO_ERROR_TEXT | GAME_COMMAND_FLAG_GHOST)) == 0)
        peep_reset_seated_and_watching(nx, ny, tile_element_get_base(n.m_Element) * 8);
    invalidate_tile(nx, ny);
}

// The plain flat path at `base` on the tile whose edges include `needed`.
TileElement* plain_path_with_edges(int x, int y, int base, int needed) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (is_plain_path(e) && tile_element_get_base(e) == base && (path_element_get_edges(e) & needed) == needed)
            return e;
    }
    return nullptr;
}

// Step 5: the corners of every 2 x 2 block of plain paths the element is part of.
void fill_corners(TileElement* e, int x, int y) {
    // A corner bit k fills the corner between directions k and k + 1. For each d the block
    // consists of this tile, n1 in direction d, n2 diagonally and n3 in direction d + 1, all at
    // the same base.
    const int base = tile_element_get_base(e);
    for (int d = 0; d < 4; ++d) {
        const int f = (d + 1) & 3;
        const int x1 = x + offset_x(d), y1 = y + offset_y(d);
        const int x2 = x1 + offset_x(f), y2 = y1 + offset_y(f);
        const int x3 = x + offset_x(f), y3 = y + offset_y(f);
        TileElement* n1 = plain_path_with_edges(x1, y1, base, 1 << (d ^ 2));
        if (n1 == nullptr)
            continue;
        TileElement* n2 = plain_path_with_edges(x2, y2, base, 1 << (f ^ 2));
        if (n2 == nullptr)
            continue;
        // n3 must lead both to n2 and back to us. Together with the edges asked of n1 and n2 this
        // closes the ring of four, so a block with one side unconnected stays unfilled.
        TileElement* n3 = plain_path_with_edges(x3, y3, base, (1 << d) | (1 << (f ^ 2)));
        if (n3 == nullptr)
            continue;
        // The four corners meet at the middle of the block. For d = 0 and f = 1, this tile gets
        // corner 0, n1 corner 1, n2 corner 2 and n3 corner 3.
        path_element_set_corners(e, path_element_get_corners(e) | (1 << d));
        path_element_set_corners(n1, path_element_get_corners(n1) | (1 << f));
        path_element_set_corners(n2, path_element_get_corners(n2) | (1 << ((d + 2) & 3)));
        path_element_set_corners(n3, path_element_get_corners(n3) | (1 << ((f + 2) & 3)));
        invalidate_tile(x, y);
        invalidate_tile(x1, y1);
        invalidate_tile(x2, y2);
        invalidate_tile(x3, y3);
    }
}

struct Candidate {
    int m_Priority;
    int m_Direction;
};

// The walk's search in the next tile: a queue-walk path at h (rising in d when sloped) or
// at h - 2 sloping down in d; `skip` is never found.
TileElement* walk_find(int x, int y, int h, int d, const TileElement* skip, int* new_h) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (e == skip || !is_path(e))
            continue;
        const int base = tile_element_get_base(e);
        // Rising paths are entered at their base and falling ones at their top, so a fall is found
        // 2 lower. Plain paths are returned too; the walk ends on them.
        if (base == h && (!path_element_is_sloped(e) || path_element_get_slope_direction(e) == d)) {
            *new_h = h;
            return e;
        }
        if (base == h - SLOPE_RISE && path_element_is_sloped(e) && path_element_get_slope_direction(e) == (d ^ 2)) {
            *new_h = h - SLOPE_RISE;
            return e;
        }
    }
    return nullptr;
}

}  // namespace

// ---- Connecting and disconnecting ---------------------------------------------------------

void footpath_update_connections(TileElement* element, int x, int y, uint32_t flags) {
    if (element == nullptr)
        return;
    // Has to come before the edge changes: it follows the element's present edges to release the
    // old queue line and notes the ride, so that ride_connection_list_process can link it again.
    footpath_collect_connected_ride(element, x, y);

    Candidate candidates[4];
    int count = 0;
    // The first pass only gathers priorities and writes no edges, since a queue must know all its
    // candidates before it picks two.
    for (int d = 0; d < 4; ++d) {
        const Neighbour n = candidate(element, x, y, d);
        touch_neighbour_path(n, x + offset_x(d), y + offset_y(d), flags);
        if (n.m_Priority > 0)
            candidates[count++] = {n.m_Priority, d};
    }
    // The exchange sort: each position takes every later entry of higher priority.
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (candidates[j].m_Priority > candidates[i].m_Priority) {
                const Candidate t = candidates[i];
                candidates[i] = candidates[j];
                candidates[j] = t;
            }
    // Priorities found as 2, 3, 8 are sorted to 8, 3, 2, so a queue keeps the entrance and the
    // unfinished queue and leaves the plain path unconnected.
    if (is_path(element) && path_element_is_queue(element) && count > 2)
        count = 2;

    for (int i = 0; i < count; ++i) {
        const int d = candidates[i].m_Direction;
        const int nx = x + offset_x(d);
        const int ny = y + offset_y(d);
        // The list holds just priority and direction, so the element is looked up again here.
        const Neighbour n = candidate(element, x, y, d);
        if (n.m_Priority == 0)
            continue;
        if (n.m_Element != nullptr) {
            TileElement* ne = n.m_Element;
            if (is_path(ne)) {
                // Edges are kept in pairs: the neighbour gets the one back to us here, and the
                // element its own below. Queue walks and corner filling rely on both being there.
                path_element_set_edges(ne, path_element_get_edges(ne) | (1 << (d ^ 2)));
                // The neighbour's line may now run on through this element, so its ride is noted
                // for linking.
                if (path_element_is_queue(ne))
                    ride_connection_list_add(path_element_get_ride(ne));
            } else if (tile_element_get_kind(ne) == TILE_ELEMENT_KIND_ENTRANCE &&
                       entrance_element_get_entrance_kind(ne) != ENTRANCE_KIND_PARK_ENTRANCE) {
                ride_connection_list_add(entrance_element_get_ride(ne));
            }
        }
        touch_neighbour_path(n, nx, ny, flags);
        // Entrances and track store no edges; for them the run changes just the neighbouring
        // paths.
        if (is_path(element)) {
            path_element_set_edges(element, path_element_get_edges(element) | (1 << d));
            invalidate_tile(x, y);
        }
    }

    // Must follow the edge work, because fill_corners asks whether the neighbours already have
    // edges leading to this tile.
    if (is_plain_path(element))
        fill_corners(element, x, y);
}

// The reverse of footpath_update_connections: cuts the surrounding paths off from the element and
// clears its own edges and corners. Rides whose lines are cut are put on the connection list, but
// linking them again is left to ride_connection_list_process.
void footpath_update_neighbours(TileElement* element, int x, int y) {
    if (element == nullptr)
        return;
    if (tile_element_get_kind(element) == TILE_ELEMENT_KIND_TRACK && !track_connects(element))
        return;
    // Walks along the element's edges, so it must run before they are cleared at the end.
    footpath_collect_connected_ride(element, x, y);
    const bool sloped = is_path(element) && path_element_is_sloped(element);
    const int uphill = sloped ? path_element_get_slope_direction(element) : 0;
    for (int d = 0; d < 4; ++d) {
        // A slope has no connections across its sides, so nothing there needs cutting.
        if (sloped && ((uphill ^ d) & 1) != 0)
            continue;
        const int h = target_height(element, d);
        const int nx = x + offset_x(d);
        const int ny = y + offset_y(d);
        for (TileElement* n = map_get_first_element_at(nx, ny); n != nullptr; n = map_next_element(n)) {
            if (!path_meets(n, h, d))
                continue;
            if (path_element_is_queue(n))
                ride_connection_list_add(path_element_get_ride(n));
            const int back = d ^ 2;
            path_element_set_edges(n, path_element_get_edges(n) & ~(1 << back));
            // Two corners touch the lost edge. For d = 0 the neighbour loses edge 2 and with it
            // corners 2 and 1, since a filled corner needs the edges on both sides of it.
            path_element_set_corners(n, path_element_get_corners(n) & ~((1 << back) | (1 << ((back + 3) & 3))));
            invalidate_tile(nx, ny);
            break;
        }
        // The diagonal path between d and d + 1 loses its corner towards us.
        const int f = (d + 1) & 3;
        const int dx = nx + offset_x(f);
        const int dy = ny + offset_y(f);
        for (TileElement* n = map_get_first_element_at(dx, dy); n != nullptr; n = map_next_element(n)) {
            if (!is_path(n) || tile_element_get_base(n) != h)
                continue;
            // For d = 0 and f = 1 the diagonal tile lies towards -x and +y, and its corner 2,
            // between +x and -y, points back at us.
            path_element_set_corners(n, path_element_get_corners(n) & ~(1 << ((d + 2) & 3)));
            invalidate_tile(dx, dy);
            break;
        }
    }
    if (is_path(element)) {
        path_element_set_edges(element, 0);
        path_element_set_corners(element, 0);
    }
}

// Notes the ride of a queue path or ride entrance and releases the queue tiles reached from it,
// setting their ride and station to 255. Plain paths, exits and park entrances are left alone.
void footpath_collect_connected_ride(TileElement* element, int x, int y) {
    if (element == nullptr)
        return;
    if (is_path(element)) {
        if (!path_element_is_queue(element))
            return;
        ride_connection_list_add(path_element_get_ride(element));
        const int edges = path_element_get_edges(element);
        for (int d = 0; d < 4; ++d)
            if (edges & (1 << d))
                footpath_link_ride_entrance(element, x, y, NO_RIDE, NO_RIDE, d);
        // The walks write to the tiles they step onto and not to their starting tile, so the
        // element's own ride is cleared separately.
        path_element_set_ride(element, NO_RIDE);
        return;
    }
    if (tile_element_get_kind(element) == TILE_ELEMENT_KIND_ENTRANCE &&
        entrance_element_get_entrance_kind(element) == ENTRANCE_KIND_RIDE_ENTRANCE) {
        ride_connection_list_add(entrance_element_get_ride(element));
        // An entrance's queue starts on its open side, opposite to its direction.
        footpath_link_ride_entrance(element, x, y, NO_RIDE, NO_RIDE, entrance_element_get_direction(element) ^ 2);
    }
}

// ---- Queue lines -------------------------------------------------------------------------------

FootpathQueueWalkEnd footpath_walk_queue(TileElement* from, int x, int y, int direction, int ride, int station,
                                         bool assign) {
    // Stays empty when the walk starts at an entrance and finds no queue tile that leads on, so
    // callers must test m_Last for null.
    FootpathQueueWalkEnd end{nullptr, 0, 0, 0};
    if (from == nullptr)
        return end;
    TileElement* current = from;
    TileElement* first = nullptr;
    int h = tile_element_get_base(from);
    int d = direction & 3;
    for (long steps = 0;; ++steps) {
        // The walk skips only its first queue tile when it looks for the next one, which ends a
        // simple ring. A line looping back elsewhere would run forever without this limit.
        if (steps >= QUEUE_WALK_LIMIT) {
            engine_log("Footpath: the queue line from %d,%d does not end", x, y);
            break;
        }
        if (is_path(current)) {
            // Recorded at the moment of leaving a path, after any turn, so m_Direction is the way
            // out of that tile. A queue tile with no way on ends the walk before it gets here, and
            // the result remains the path before it.
            end = {current, x, y, d};
            // Climbing raises the height for the next search: leaving a path at base 14 that rises
            // in d, the walk looks at 16. Going down needs nothing here, as walk_find already
            // returns the lower base.
            if (path_element_is_sloped(current) && path_element_get_slope_direction(current) == d)
                h += SLOPE_RISE;
        }
        x += offset_x(d);
        y += offset_y(d);
        int next_h = h;
        TileElement* next = walk_find(x, y, h, d, first, &next_h);
        if (next == nullptr || !path_element_is_queue(next))
            break;
        h = next_h;
        // Takes off the marker of a former end when the line has grown past it;
        // footpath_link_ride_entrance puts one on the new end.
        if (assign)
            path_element_set_queue_banner(next, false);
        // Being next to each other is not enough: the queue tile must have an edge back to the one
        // we came from, or it belongs to another line.
        const int edges = path_element_get_edges(next);
        if ((edges & (1 << (d ^ 2))) == 0)
            break;
        if (assign) {
            path_element_set_ride(next, ride);
            path_element_set_station(next, station);
        }
        if (first == nullptr)
            first = next;
        current = next;
        // Straight on is preferred, then d + 1, then d + 3, and turning back is not tried.
        // Arriving with d = 0 at edges 0x06, bit 0 is missing and bit 1 is set, so the walk turns
        // to direction 1.
        if (edges & (1 << d))
            continue;
        if (edges & (1 << ((d + 1) & 3))) {
            d = (d + 1) & 3;
            continue;
        }
        if (edges & (1 << ((d + 3) & 3))) {
            d = (d + 3) & 3;
            continue;
        }
        break;
    }
    return end;
}

// Gives the queue line beginning at the element to a ride and station and puts the banner on its
// end. With ride 255 the same walk wipes the line, and no banner is placed.
void footpath_link_ride_entrance(TileElement* element, int x, int y, int ride, int station, int direction) {
    const FootpathQueueWalkEnd end = footpath_walk_queue(element, x, y, direction, ride, station, true);
    if ((ride & 0xFF) == NO_RIDE || end.m_Last == nullptr || !path_element_is_queue(end.m_Last))
        return;
    path_element_set_queue_banner(end.m_Last, true);
    // The banner takes the direction in which the walk left the last queue tile.
    path_element_set_banner_direction(end.m_Last, end.m_Direction);
    map_animation_create(end.m_X, end.m_Y, tile_element_get_base(end.m_Last), MAP_ANIMATION_QUEUE_BANNER);
}

// ---- The ride connection list ---------------------------------------------------------------

void ride_connection_list_reset() { s_RideCount = 0; }

// Accepts rides 0 to 254 and keeps each once, so callers may add freely, including the 255 of an
// unowned queue. When the list is full the ride is logged and dropped, and its lines are not
// linked again by ride_connection_list_process.
void ride_connection_list_add(int ride) {
    if (ride < 0 || ride >= NO_RIDE)
        return;
    for (int i = 0; i < s_RideCount; ++i)
        if (s_RideList[i] == ride)
            return;
    if (s_RideCount >= RIDE_CONNECTION_LIST_CAPACITY) {
        engine_log("Footpath: ride connection list full, ride %d not noted", ride);
        return;
    }
    s_RideList[s_RideCount++] = ride;
}

int ride_connection_list_count() { return s_RideCount; }

int ride_connection_list_get(int index) { return index >= 0 && index < s_RideCount ? s_RideList[index] : NO_RIDE; }

// Walks the queue line of every station entrance of the listed rides anew, claiming its tiles. It
// belongs after the edge changes, as the walks follow the edges then in place.
void ride_connection_list_process() {
    for (int i = 0; i < s_RideCount; ++i) {
        const int index = s_RideList[i];
        const Ride* ride = ride_get_used(index);
        // A ride may be gone by the time its entry is processed.
        if (ride == nullptr)
            continue;
        for (int station = 0; station < RIDE_STATION_COUNT; ++station) {
            const uint16_t tile = ride_get_entrance(*ride, station);
            if (tile == RIDE_TILE_NONE)
                continue;
            // The low byte is the tile's x and the high byte its y: 0x2A10 is tile (16, 42).
            const int x = (tile & 0xFF) * MAP_TILE_SIZE;
            const int y = (tile >> 8) * MAP_TILE_SIZE;
            for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
                // Several elements can share the tile, so the entrance is recognised by its kind
                // and by the station's height.
                if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_ENTRANCE ||
                    entrance_element_get_entrance_kind(e) != ENTRANCE_KIND_RIDE_ENTRANCE ||
                    tile_element_get_base(e) != ride_get_station_height(*ride, station))
                    continue;
                footpath_link_ride_entrance(e, x, y, index, station, entrance_element_get_direction(e) ^ 2);
                break;
            }
        }
    }
}

// ---- The sweep ----------------------------------------------------------------------------------

namespace {

// x is tested before its step, so 8160 (tile 255) is still swept and then wraps to 0. y is tested
// after its step: 8160 + 32 = 8192 exceeds 8190 and wraps.
constexpr int SWEEP_LAST_X = 8158;
constexpr int SWEEP_LAST_Y = 8190;
constexpr uint8_t GAME_MODE_DESIGNERS = 0x0C;

// Neighbours N0 to N7 of the sweep by tile offset.
constexpr int SWEEP_NEIGHBOURS[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};

// Applies to all paths on the tile, at any height, including queues and slopes.
void clear_wide(int x, int y) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e))
        if (is_path(e))
            path_element_set_wide(e, false);
}

// Here it means present and not wide; the sweep's neighbour search has already limited the
// candidates to flat, non-queue paths.
bool plain(const TileElement* n) { return n != nullptr && !path_element_is_wide(n); }
bool has_edges(const TileElement* n, int a, int b) {
    return ((path_element_get_edges(n) >> a) & 1) && ((path_element_get_edges(n) >> b) & 1);
}

// The wide-area judgement of one plain path against its eight neighbours.
bool judged_wide(const TileElement* p, TileElement* const n[8]) {
    const int edges = path_element_get_edges(p);
    // Bit k of m stands for neighbour Nk: odd bits are the sides, even bits the diagonals. A side
    // counts when an edge leads there and the neighbour is not wide. A null neighbour counts too,
    // so an edge to a queue, slope or entrance keeps the path from being wide.
    int m = 0;
    if ((edges & 8) && !(n[7] && path_element_is_wide(n[7])))
        m |= 0x80;
    if ((edges & 1) && !(n[1] && path_element_is_wide(n[1])))
        m |= 0x02;
    if ((edges & 2) && !(n[3] && path_element_is_wide(n[3])))
        m |= 0x08;
    if ((edges & 4) && !(n[5] && path_element_is_wide(n[5])))
        m |= 0x20;
    // A diagonal counts when it and both sides next to it are present and not wide, and its edges
    // lead to those two sides. Guests can then walk round this tile through the other three.
    if ((m & 0x80) && plain(n[7])) {
        if ((m & 0x02) && plain(n[0]) && has_edges(n[0], 1, 2) && plain(n[1]))
            m |= 0x01;
        if ((m & 0x20) && plain(n[6]) && has_edges(n[6], 0, 1) && plain(n[5]))
            m |= 0x40;
    }
    if ((m & 0x08) && plain(n[3])) {
        if ((m & 0x02) && plain(n[2]) && has_edges(n[2], 2, 3) && plain(n[1]))
            m |= 0x04;
        if ((m & 0x20) && plain(n[4]) && has_edges(n[4], 0, 3) && plain(n[5]))
            m |= 0x10;
    }
    // A side that belongs to such a block can be reached without this tile, so it is struck out.
    // With edges 0x03 and a full block N1, N2, N3, m goes from 0x0E to 0x0C to 0x04.
    if (m & 0x41)
        m &= ~0x80;
    if (m & 0x05)
        m &= ~0x02;
    if (m & 0x14)
        m &= ~0x08;
    // The same for N5, with the mask keeping only the three other sides.
    if ((m & 0x50) && (m & 0x20))
        m &= 0x8A;
    // Any side left over depends on this tile, which therefore must remain a normal path.
    if (m & 0xAA)
        return false;
    // Edges in the low half, corners in the high half. The exceptions all have four edges: 0x5F
    // has corners 0 and 2 filled, 0xAF corners 1 and 3, 0xEF all but corner 0.
    const int byte6 = path_element_get_edges(p) | (path_element_get_corners(p) << 4);
    return byte6 != 0x5F && byte6 != 0xAF && byte6 != 0xEF;
}

}  // namespace

void footpath_sweep_tile_block(int x, int y) {
    const int tx = x / MAP_TILE_SIZE;
    const int ty = y / MAP_TILE_SIZE;
    // The outermost tiles are left out because the judgement reads one tile further in every
    // direction.
    if (tx <= 0 || ty <= 0 || tx >= 255 || ty >= 255)
        return;
    // Wide bits of an earlier round must not influence this one. Sweeping towards +x and +y, the
    // neighbours behind carry fresh results and those ahead are cleared first.
    clear_wide(x, y);
    clear_wide(x + 32, y);
    clear_wide(x + 32, y + 32);
    clear_wide(x, y + 32);
    // Every eighth row and column is cleared but not judged, so large paved areas keep lines of
    // normal path running through them.
    if (tx % 8 == 0 || ty % 8 == 0)
        return;
    for (TileElement* p = map_get_first_element_at(x, y); p != nullptr; p = map_next_element(p)) {
        if (!is_plain_path(p))
            continue;
        // Filled entirely by the eight calls below: footpath_find_flat_at writes one pointer or
        // null and advances the cursor, so the order of SWEEP_NEIGHBOURS fixes the meaning of the
        // indices.
        TileElement* n[8];
        TileElement** cursor = n;
        for (const auto& o : SWEEP_NEIGHBOURS)
            footpath_find_flat_at(x + o[0] * 32, y + o[1] * 32, tile_element_get_base(p), cursor);
        if (judged_wide(p, n))
            path_element_set_wide(p, true);
    }
}

void footpath_map_sweep() {
    // Either bit of the mask stops the sweep.
    if (g_GameState.m_Park.m_Mode.m_GameModeFlags & GAME_MODE_DESIGNERS)
        return;
    MapState& m = g_GameState.m_Park.m_Map;
    int x = m.m_FootpathSweepX;
    int y = m.m_FootpathSweepY;
    // A call handles a limited number of tiles and resumes where the last one stopped, so wide
    // bits follow a path change with a delay.
    for (int i = 0; i < FOOTPATH_SWEEP_POSITIONS; ++i) {
        footpath_sweep_tile_block(x, y);
        if (x > SWEEP_LAST_X) {
            x = 0;
            y += 32;
            if (y > SWEEP_LAST_Y)
                y = 0;
        } else {
            x += 32;
        }
    }
    m.m_FootpathSweepX = uint16_t(x);
    m.m_FootpathSweepY = uint16_t(y);
}
