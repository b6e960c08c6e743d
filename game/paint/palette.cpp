#include "game/paint/palette.h"

PaletteEntry game_palette[PALETTE_ENTRY_COUNT];
