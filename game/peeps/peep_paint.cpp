// Least body: people are not painted until their animations exist.
#include "game/peeps/peep_paint.h"

void paint_peep(const SpriteRecord*, int, int) {}
