// Stations of a ride and the links of its entrances and exits.
#include "game/rides/station.h"

#include "game/core/game_command.h"
#include "game/core/window_update.h"
#include "game/map/footpath_connections.h"
#include "game/map/map.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"

namespace {

// Keeps a ride's four station slots, the types of its station pieces and its entrance links in
// agreement with the map. Adding or removing a piece walks the straight run on both sides of it,
// and on apply frees the slots of the front ends it meets, then retypes the resulting runs, each
// taking one slot again. Relinking goes the other way: it starts from the slots, writes station
// indices into the pieces, and then uses those indices to reattach or remove entrances and exits.
// A slot is free exactly when its start tile is RIDE_TILE_NONE.
constexpr int RIDE_TYPE_MAZE = 20;
// A station walk never goes further than across the map, whatever the directions say.
constexpr int MAX_WALK = MAP_TILE_COLUMNS;
// Longest run station_add_track_piece accepts; it also fits the four bits that take_slot keeps of
// a length.
constexpr int STATION_MAX_PIECES = 12;

// Map coordinates become a tile column in the low byte and a row in the high byte: (96, 64) gives
// 0x0203, which tile_x and tile_y turn back into 96 and 64. Positions inside a tile are lost.
uint16_t pack_tile(int x, int y) { return uint16_t((x / 32) | (y / 32) << 8); }
int tile_x(uint16_t t) { return (t & 0xFF) * 32; }
int tile_y(uint16_t t) { return (t >> 8) * 32; }

// The station piece (types 1 to 3) of the ride at (x, y) with that base and direction.
TileElement* station_piece_at(int x, int y, int base, int direction, int ride) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && tile_element_get_base(e) == base &&
            track_element_get_direction(e) == direction && track_element_get_ride(e) == ride &&
            track_type_is_station(track_element_get_type(e)))
            return e;
    }
    return nullptr;
}

// Lowest free slot, or -1 when all are taken, so a station that is retyped may come back under a
// different index.
int free_slot(const Ride& r) {
    for (int i = 0; i < RIDE_STATION_COUNT; ++i)
        if (r.m_StationStarts[i] == RIDE_TILE_NONE)
            return i;
    return -1;
}

// Counts the start tiles themselves and does not rely on m_NumStations.
int used_slots(const Ride& r) {
    int n = 0;
    for (uint16_t start : r.m_StationStarts)
        n += start != RIDE_TILE_NONE;
    return n;
}

// The start tile is that of the front-most piece, which is what release_slot later matches.
// Single-piece stations pass a length of 0.
void take_slot(Ride& r, int x, int y, int base, int length) {
    const int i = free_slot(r);
    if (i < 0)
        return;  // the tests before the apply pass saw a free one
    r.m_StationStarts[i] = pack_tile(x, y);
    r.m_StationHeights[i] = uint8_t(base);
    r.m_StationLengths[i] = uint8_t(length & 0x0F);
    r.m_StationDepart[i] = 1;
    r.m_NumStations++;
}

// Frees the slot of a front-end piece on (x, y) at base.
void release_slot(Ride& r, int x, int y, int base) {
    for (int i = 0; i < RIDE_STATION_COUNT; ++i) {
        // Both tile and height must match, since stations of one ride can lie above each other on
        // the same tile.
        if (r.m_StationStarts[i] == pack_tile(x, y) && r.m_StationHeights[i] == base) {
            // Clearing the start is enough to free the slot; height, length and depart value stay
            // behind until take_slot overwrites them.
            r.m_StationStarts[i] = RIDE_TILE_NONE;
            if (r.m_NumStations > 0)
                r.m_NumStations--;
            return;
        }
    }
}

struct Walk {
    int m_Count = 0;  // pieces met, the start excluded
    int m_EndX = 0;   // the last piece met (the start when none)
    int m_EndY = 0;
};

// Walks from (x, y) one step at a time (sign -1 against the direction, +1 along it) over
// the ride's station pieces, freeing the slots of front ends met when asked.
Walk walk_station(Ride& r, int ride, int x, int y, int base, int direction, int sign, bool free_fronts) {
    // The start tile itself is never looked up, so a walk also works in a test made before the new
    // piece is on the map.
    Walk w;
    w.m_EndX = x;
    w.m_EndY = y;
    for (int i = 0; i < MAX_WALK; ++i) {
        x += sign * DIRECTION_STEP[direction].m_X;
        y += sign * DIRECTION_STEP[direction].m_Y;
        TileElement* e = station_piece_at(x, y, base, direction, ride);
        // The first tile without a matching piece ends the run; a station piece at another height,
        // in another direction or of another ride counts as a gap.
        if (e == nullptr)
            break;
        if (free_fronts && track_element_get_type(e) == TRACK_TYPE_STATION_FRONT)
            release_slot(r, x, y, base);
        w.m_Count++;
        w.m_EndX = x;
        w.m_EndY = y;
    }
    return w;
}

void set_piece_type(int x, int y, int base, int direction, int ride, int type) {
    TileElement* e = station_piece_at(x, y, base, direction, ride);
    if (e == nullptr)
        return;
    track_element_set_type(e, type);
    invalidate_tile_range(x, y, base * 8, tile_element_get_clearance(e) * 8, VIEW_ZOOM_CLASS_ALL);
}

// Types a run of `count` pieces from its front-most piece backwards: 1, 3, ..., 3, 2 (a
// lone piece stays a front end); the front end takes a slot.
void retype_run(Ride& r, int ride, int x, int y, int base, int direction, int count) {
    if (count <= 0)
        return;
    // The slot is taken for the whole run at its front tile, so any old slot of these pieces must
    // have been released before this call.
    take_slot(r, x, y, base, count);
    for (int i = 0; i < count; ++i) {
        // A run of 3 becomes front, middle, back and a run of 2 front, back. The test for i == 0
        // comes first, which is what keeps a run of 1 a front end.
        const int type =
            i == 0 ? TRACK_TYPE_STATION_FRONT : (i == count - 1 ? TRACK_TYPE_STATION_BACK : TRACK_TYPE_STATION_MIDDLE);
        set_piece_type(x, y, base, direction, ride, type);
        x -= DIRECTION_STEP[direction].m_X;
        y -= DIRECTION_STEP[direction].m_Y;
    }
}

bool single_piece_stations(const Ride& r) { return ride_type_has_flags(r.m_Type, RIDE_TYPE_FLAG_SINGLE_PIECE_STATION); }

// The wall of the maze tile in front of an entrance closes again when the entrance goes.
void maze_close_wall_in_front(const TileElement* entrance, int x, int y) {
    static constexpr uint16_t CLOSE_BITS[4] = {0x1200, 0x2001, 0x0012, 0x0120};
    const int d = entrance_element_get_direction(entrance);
    const int fx = x + DIRECTION_STEP[d].m_X;
    const int fy = y + DIRECTION_STEP[d].m_Y;
    for (TileElement* e = map_get_first_element_at(fx, fy); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK ||
            track_element_get_ride(e) != entrance_element_get_ride(entrance) ||
            tile_element_get_base(e) != tile_element_get_base(entrance) || track_element_get_type(e) != TRACK_TYPE_MAZE)
            continue;
        // The bits are only added, so walls that are already closed stay closed. For rides without
        // a maze piece in front, the loop finds nothing and the map is left alone.
        track_element_set_maze_walls(e, track_element_get_maze_walls(e) | CLOSE_BITS[d]);
        invalidate_tile_range(fx, fy, tile_element_get_base(e) * 8, tile_element_get_clearance(e) * 8,
                              VIEW_ZOOM_CLASS_ALL);
        return;
    }
}

// The station an entrance element in front of a piece of the ride belongs to; -1 none.
int station_in_front(const TileElement* entrance, int x, int y, int ride, int set) {
    const int d = entrance_element_get_direction(entrance);
    const int fx = x + DIRECTION_STEP[d].m_X;
    const int fy = y + DIRECTION_STEP[d].m_Y;
    for (TileElement* e = map_get_first_element_at(fx, fy); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK || track_element_get_ride(e) != ride ||
            tile_element_get_base(e) != tile_element_get_base(entrance))
            continue;
        const int type = track_element_get_type(e);
        // Turns the entrance's direction into the side of the piece that faces it, counted from
        // the piece's own direction. With d = 1 and a piece in direction 3 this is side 0; with d
        // = 0 and direction 3 the -1 wraps to side 3.
        const int side = (d - track_element_get_direction(e) + 2) & 3;
        // A piece that does not accept an entrance on this side is passed over, and the other
        // elements of the tile are still tried.
        if ((track_block_sides(set, type, track_element_get_sequence(e)) & (1 << side)) == 0)
            continue;
        // Mazes skip write_station_indices, so their pieces' station index is not consulted and
        // every entrance belongs to station 0.
        if (type == TRACK_TYPE_MAZE)
            return 0;
        // A station index from a damaged park may be 4 to 7: no such station.
        const int s = track_element_get_station(e);
        return s < RIDE_STATION_COUNT ? s : -1;
    }
    return -1;
}

void write_station_indices(Ride& r, int ride) {
    const int set = track_ride_table_set(ride);
    for (int i = 0; i < RIDE_STATION_COUNT; ++i) {
        if (r.m_StationStarts[i] == RIDE_TILE_NONE)
            continue;
        // The slot holds the front tile, so the walk goes backwards from there, against the
        // direction of each piece found.
        int x = tile_x(r.m_StationStarts[i]);
        int y = tile_y(r.m_StationStarts[i]);
        const int h = r.m_StationHeights[i];
        for (int step = 0; step < MAX_WALK; ++step) {
            TileElement* found = nullptr;
            for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
                // Only the first block of a piece (sequence 0) is accepted here, because its type
                // and direction locate the rest.
                if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && tile_element_get_base(e) == h &&
                    track_element_get_ride(e) == ride && track_element_get_sequence(e) == 0 &&
                    (track_block_sides(set, track_element_get_type(e), 0) & TRACK_SIDES_STATION) != 0) {
                    found = e;
                    break;
                }
            }
            if (found == nullptr)
                break;
            track_element_set_station(found, i);
            const int dir = track_element_get_direction(found);
            if (single_piece_stations(r)) {
                const int type = track_element_get_type(found);
                const TrackBlock* b = track_piece_blocks(set, type);
                // Starts at the second block, since the first one has just been given its index
                // above.
                for (++b; b != nullptr && b->m_Index != TRACK_BLOCK_END; ++b) {
                    int dx = 0;
                    int dy = 0;
                    track_piece_rotate(b->m_X, b->m_Y, dir, dx, dy);
                    // Block heights are in units of 8 to one base step: with h = 14 and m_Z = 16
                    // the block is looked for at base 16.
                    const int bh = h + b->m_Z / 8;
                    TileElement* block = nullptr;
                    for (TileElement* e = map_get_first_element_at(x + dx, y + dy); e; e = map_next_element(e)) {
                        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && tile_element_get_base(e) == bh &&
                            (track_block_sides(set, track_element_get_type(e), 0) & TRACK_SIDES_STATION) != 0) {
                            block = e;
                            break;
                        }
                    }
                    if (block == nullptr)
                        break;
                    track_element_set_station(block, i);
                }
                // Such a station is one piece, so there is nothing behind it to walk to.
                break;
            }
            x -= DIRECTION_STEP[dir].m_X;
            y -= DIRECTION_STEP[dir].m_Y;
        }
    }
}

void relink_entrances(Ride& r, int ride) {
    // Room for one entrance and one exit per station. Only tiles recorded in these arrays are
    // visited below, so an entrance standing elsewhere is neither linked nor removed.
    uint16_t tiles[2 * RIDE_STATION_COUNT];
    int n = 0;
    for (int i = 0; i < RIDE_STATION_COUNT; ++i) {
        if (r.m_Entrances[i] != RIDE_TILE_NONE)
            tiles[n++] = r.m_Entrances[i];
        if (r.m_Exits[i] != RIDE_TILE_NONE)
            tiles[n++] = r.m_Exits[i];
        // All links are cleared before any is set again, so a slot found taken later was claimed
        // during this pass.
        r.m_Entrances[i] = RIDE_TILE_NONE;
        r.m_Exits[i] = RIDE_TILE_NONE;
    }
    const int set = track_ride_table_set(ride);
    for (int k = 0; k < n; ++k) {
        bool later = false;
        for (int j = k + 1; j < n; ++j)
            later = later || tiles[j] == tiles[k];
        // A tile listed twice is handled only at its last place: A, B, A is processed as B, A. A
        // second visit would find the slot taken by the tile's own entrance and remove it.
        if (later)
            continue;
        const int x = tile_x(tiles[k]);
        const int y = tile_y(tiles[k]);
        TileElement* e = map_get_first_element_at(x, y);
        while (e != nullptr) {
            // Other elements on the tile, and entrance kinds above the ride exit, are stepped over
            // untouched.
            const bool ours = tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE &&
                              entrance_element_get_ride(e) == ride &&
                              entrance_element_get_entrance_kind(e) <= ENTRANCE_KIND_RIDE_EXIT;
            if (!ours) {
                e = map_next_element(e);
                continue;
            }
            const int s = station_in_front(e, x, y, ride, set);
            const bool exit = entrance_element_get_entrance_kind(e) == ENTRANCE_KIND_RIDE_EXIT;
            if (s >= 0) {
                uint16_t& slot = exit ? r.m_Exits[s] : r.m_Entrances[s];
                // The first entrance or exit to reach a station keeps it. A later one falls
                // through to the removal below, as does one with no station in front.
                if (slot == RIDE_TILE_NONE) {
                    slot = tiles[k];
                    entrance_element_set_station(e, s);
                    e = map_next_element(e);
                    continue;
                }
            }
            // The wall, the neighbouring paths and the redraw all read the element, so they are
            // dealt with while it is still on the map.
            ride_connection_list_reset();
            maze_close_wall_in_front(e, x, y);
            footpath_update_neighbours(e, x, y);
            ride_connection_list_process();
            invalidate_tile_range(x, y, tile_element_get_base(e) * 8, tile_element_get_clearance(e) * 8,
                                  VIEW_ZOOM_CLASS_ALL);
            // Read before the removal, because afterwards e holds the next element of the tile, if
            // there is one. That is also why the loop does not advance e here.
            const bool was_last = tile_element_is_last(e);
            map_remove_element(e);
            // The rest of the run moved down into its place.
            if (was_last)
                break;
        }
    }
}

}  // namespace

bool station_add_track_piece(int x, int y, int base, int direction, bool apply, int ride) {
    Ride* r = ride_get_used(ride);
    if (r == nullptr)
        return false;
    direction &= 3;
    if (single_piece_stations(*r)) {
        // These stations never join, so each new piece needs a slot of its own.
        if (free_slot(*r) < 0) {
            g_GameCommandErrorReason = TEXT_TOO_MANY_STATIONS;
            return false;
        }
        if (apply)
            take_slot(*r, x, y, base, 0);
        return true;
    }
    const bool had_room = free_slot(*r) >= 0;
    const Walk back = walk_station(*r, ride, x, y, base, direction, -1, apply);
    const Walk front = walk_station(*r, ride, x, y, base, direction, +1, apply);
    // The new piece counts too: 5 behind and 6 ahead make 12, which is allowed, while 6 and 6 make
    // 13, which is too long.
    const int count = back.m_Count + front.m_Count + 1;
    // Only a piece with no neighbours needs an extra slot. One that extends a station reuses the
    // slot freed by the walks, and one that joins two stations leaves a slot over.
    if (count == 1 && !had_room) {
        g_GameCommandErrorReason = TEXT_TOO_MANY_STATIONS;
        return false;
    }
    if (count > STATION_MAX_PIECES) {
        g_GameCommandErrorReason = TEXT_STATION_TOO_LONG;
        return false;
    }
    // The run is typed from its front-most piece, which is the new piece itself when nothing lies
    // ahead of it.
    if (apply)
        retype_run(*r, ride, front.m_EndX, front.m_EndY, base, direction, count);
    return true;
}

bool station_remove_track_piece(int x, int y, int base, int direction, bool apply, int ride) {
    Ride* r = ride_get_used(ride);
    if (r == nullptr)
        return false;
    direction &= 3;
    if (single_piece_stations(*r)) {
        if (apply) {
            for (int i = 0; i < RIDE_STATION_COUNT; ++i) {
                if (r->m_StationStarts[i] == pack_tile(x, y) && r->m_StationHeights[i] == base) {
                    r->m_StationStarts[i] = RIDE_TILE_NONE;
                    if (r->m_NumStations > 0)
                        r->m_NumStations--;
                }
            }
        }
        return true;
    }
    // Counted before the walks, which free slots when applying.
    const int stations = used_slots(*r);
    if (apply) {
        // The walks leave out the start tile, so if the removed piece is a front end its slot has
        // to be released here.
        TileElement* self = station_piece_at(x, y, base, direction, ride);
        if (self != nullptr && track_element_get_type(self) == TRACK_TYPE_STATION_FRONT)
            release_slot(*r, x, y, base);
    }
    const Walk back = walk_station(*r, ride, x, y, base, direction, -1, apply);
    const Walk front = walk_station(*r, ride, x, y, base, direction, +1, apply);
    if (!apply) {
        // Only a piece with neighbours on both sides splits a station and needs one more slot;
        // taking an end piece shortens it, and a lone piece just goes.
        if (back.m_Count == 0 || front.m_Count == 0 || stations < RIDE_STATION_COUNT)
            return true;
        g_GameCommandErrorReason = TEXT_TOO_MANY_STATIONS;
        return false;
    }
    // Removing the third of 5 pieces leaves runs of 2 and 2. The front run starts at the far end
    // of the forward walk, the back run right behind the removed piece, and a side with 0 pieces
    // takes no slot.
    retype_run(*r, ride, front.m_EndX, front.m_EndY, base, direction, front.m_Count);
    retype_run(*r, ride, x - DIRECTION_STEP[direction].m_X, y - DIRECTION_STEP[direction].m_Y, base, direction,
               back.m_Count);
    return true;
}

void ride_relink_stations(int ride) {
    Ride* r = ride_get_used(ride);
    if (r == nullptr)
        return;
    if (r->m_Type != RIDE_TYPE_MAZE)
        write_station_indices(*r, ride);
    // Must come after the indices are written, since entrances find their station through the
    // index stored in the piece in front of them.
    relink_entrances(*r, ride);
}
