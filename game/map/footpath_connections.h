#pragma once
// Footpath connections and queue lines: what the rides need so far. The queue-line
// walk is not built yet; linking an entrance leaves the paths as they are.
#include <cstdint>

struct TileElement;

// Walks the queue line from an element (a ride entrance or a queue path on the tile at
// world x, y) in a direction, giving every queue it reaches the ride and station (255
// and 255 clear them) and putting the entrance banner at its far end.
void footpath_link_ride_entrance(TileElement* element, int x, int y, int ride, int station, int direction);
