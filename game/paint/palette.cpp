// Least body until the palettes land: there is no game palette to fill.
#include "game/paint/palette.h"

void palette_load_base() {}
