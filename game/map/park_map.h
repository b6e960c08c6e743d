#pragma once
// The park map image shown by the park map window.

// Releases the view the map draws on and clears the open flag; nothing when closed.
void park_map_close();
