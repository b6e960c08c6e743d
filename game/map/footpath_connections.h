#pragma once
// Footpath connections and queue lines: which edges and corners of a path join its
// neighbours, the queue lines' rides and their entrance banners, and the periodic sweep
// of the wide-area flag the guests' path search reads.
//
// A connection run is local: the element's tile, its eight neighbours and one queue line.
// Operations that build or remove paths, entrances or track empty the ride connection
// list first, let the connection work note the rides it touched, and process the list at
// their end. Directions are those of footpaths (footpath.h). Main thread only.
#include <cstdint>

struct TileElement;

// Connects a path, ride entrance or exit, park entrance or track piece on the tile of
// world (x, y) to the neighbours it can reach, best first (entrances, then lone queues,
// then paths, then track; off the map in the editors), and fills the corners of 2 x 2
// blocks of plain path. `flags` are the command's (0x08 and 0x40 leave the guests alone).
void footpath_update_connections(TileElement* element, int x, int y, uint32_t flags);
// Disconnects the neighbours from an element that is about to change or go; a path's own
// edges and corners become 0.
void footpath_update_neighbours(TileElement* element, int x, int y);
// Notes the ride of a queue path or ride entrance and clears its queue line's ride.
void footpath_collect_connected_ride(TileElement* element, int x, int y);
// Walks the queue line from an element (a ride entrance or a queue path on the tile at
// world x, y) in a direction, giving every queue it reaches the ride and station (255
// and 255 clear them) and putting the entrance banner at its far end.
void footpath_link_ride_entrance(TileElement* element, int x, int y, int ride, int station, int direction);

// ---- The ride connection list ---------------------------------------------------------------
// At most 64 distinct rides; a ride noted twice is kept once, and a 65th is dropped with
// a log line.

constexpr int RIDE_CONNECTION_LIST_CAPACITY = 64;

void ride_connection_list_reset();
void ride_connection_list_add(int ride);
int ride_connection_list_count();
// Entry `index`, 255 outside the list.
int ride_connection_list_get(int index);
// Relinks every entrance of each noted ride to its queue line.
void ride_connection_list_process();

// ---- The sweep ----------------------------------------------------------------------------------

// Once per unpaused tick: 128 positions of the map from the sweep cursor (MapState), so a
// 256 x 256 map is covered every 512 ticks. Nothing in the track designer and workspaces.
void footpath_map_sweep();
// One position of the sweep: the wide-area flags of the paths around tile (x, y) (world
// units).
void footpath_sweep_tile_block(int x, int y);
constexpr int FOOTPATH_SWEEP_POSITIONS = 128;
