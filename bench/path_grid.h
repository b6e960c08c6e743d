#pragma once
// A rectangle of joined footpath tiles at the ground height, laid straight into the map
// for the guest benchmarks: every tile joins its neighbours inside the rectangle.

// Tiles x0 to x0 + w - 1 and y0 to y0 + h - 1, at base height `ground`.
void bench_lay_path_grid(int x0, int y0, int w, int h, int ground);
