// Footpath connections and queue lines.
#include "game/map/footpath_connections.h"

void footpath_link_ride_entrance(TileElement* element, int x, int y, int ride, int station, int direction) {
    (void)element;
    (void)x;
    (void)y;
    (void)ride;
    (void)station;
    (void)direction;
}
