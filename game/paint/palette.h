#pragma once
// The game palette.

// Copies the base palette (or the loaded water object's) into the game palette.
void palette_load_base();
