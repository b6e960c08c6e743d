#pragma once
// Loading a listed design with its statistics, and measuring it by building it on a
// scratch flat map of 256 x 256 tiles: the true cost, the footprint's bounds and the
// preview views, without touching the park. The whole game state (and the map's store
// and tile index) is put back afterwards on every path, so neither the scratch ride nor
// anything the build did remains.
#include <cstddef>
#include <cstdint>
#include "game/files/track_design_preview_types.h"

class GameViewList;

int track_design_load_at(TrackDesignPreview* preview, int i, int rotation, int with_scenery);
void track_design_preview_init(TrackDesignPreview* preview, int rotation);
int track_design_preview_update(TrackDesignPreview* preview, int with_scenery);

// 1 or 0; the cost found (0 on failure) and the result flags.
int track_design_measure();
int32_t track_design_measure_cost();
uint8_t track_design_measure_flags();
// Builds the design on the map in force (the measurement's scratch map): 1 with the new
// ride and the cost, or 0 with ride 255.
int track_design_create_ride(int* ride, int32_t* cost);

// The zoom level a preview of the design's bounds uses: 1, 2 from 1120 world units on
// the longer side, 3 from 2240.
int track_design_preview_zoom(int32_t span_x, int32_t span_y);

// The four preview views (one per rotation) in the view list; the placement tool's plan
// view shares slot 0.
void track_design_preview_views_create(GameViewList* views, int width, int height);
void track_design_preview_views_destroy();
int track_design_preview_view(int rotation);
