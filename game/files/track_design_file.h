#pragma once
// Ride design files (".td6").

// Reads the named design from the search path into the current design: 1 or 0.
int track_design_load(int location, const char* name);
