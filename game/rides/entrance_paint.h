#pragma once
// The painter of entrance elements (ride entrances and exits, park entrances).
struct TileElement;

// Paints nothing yet: the entrance images come with the ride painters.
void paint_entrance_element(TileElement* element, int direction, int height);
