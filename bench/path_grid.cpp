/*
 * Inserts one path element per tile, its edges worked out from its place in the rectangle alone.
 */
#include "bench/path_grid.h"

#include "game/map/footpath.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"

void bench_lay_path_grid(int x0, int y0, int w, int h, int ground) {
    for (int ty = y0; ty < y0 + h; ++ty) {
        for (int tx = x0; tx < x0 + w; ++tx) {
            TileElement* e = map_insert_element(tx * 32, ty * 32, ground, 0);
            tile_element_set_kind(e, TILE_ELEMENT_KIND_PATH);
            tile_element_set_clearance(e, ground + 4);
            int edges = 0;
            // Lower x is 1, higher y 2, higher x 4, lower y 8; border sides stay clear, so a 2 by
            // 1 grid gets 4, then 1.
            edges |= tx > x0 ? 1 : 0;
            edges |= ty < y0 + h - 1 ? 2 : 0;
            edges |= tx < x0 + w - 1 ? 4 : 0;
            edges |= ty > y0 ? 8 : 0;
            path_element_set_edges(e, edges);
            path_element_set_ride(e, 255);
        }
    }
}
