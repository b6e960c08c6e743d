#include "game/paint/view_renderer.h"

void paint_screen_offset_to_map(int sx, int sy, int* x, int* y, int rotation) {
    // The projection: rotation 0 gives sx = y - x, sy = (x + y) / 2; the others turn it
    // a quarter further each.
    int mx = 0;
    int my = 0;
    switch (rotation & 3) {
    case 0:
        mx = (2 * sy - sx) / 2;
        my = (2 * sy + sx) / 2;
        break;
    case 1:
        mx = (-sx - 2 * sy) / 2;
        my = (2 * sy - sx) / 2;
        break;
    case 2:
        mx = (sx - 2 * sy) / 2;
        my = (-2 * sy - sx) / 2;
        break;
    default:
        mx = (sx + 2 * sy) / 2;
        my = (sx - 2 * sy) / 2;
        break;
    }
    if (x)
        *x = mx;
    if (y)
        *y = my;
}
