#include "game/paint/palette.h"

PaletteEntry game_palette[PALETTE_ENTRY_COUNT];

// Nothing to copy until the palettes land.
void palette_load_base() {}
