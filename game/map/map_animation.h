#pragma once
// Tile animations: elements that move although nothing about them changes in the game
// (queue banners, animated scenery, doors, signs, special track pieces, entrances).
// Each entry names a tile, a height and a kind; every tick the kind's handler checks
// that the element is still there and marks its screen area dirty, or drops the entry.
//
// Handlers of kinds whose elements belong to other modules are registered by those
// modules at start-up; an entry of a kind with no handler is dropped. The list lives in
// the park state (saved with the park) and is scanned linearly: at most 2000 entries.
#include <cstdint>

#include "game/map/map_types.h"

enum : int {
    MAP_ANIMATION_RIDE_ENTRANCE = 0,
    MAP_ANIMATION_QUEUE_BANNER = 1,
    MAP_ANIMATION_SMALL_SCENERY = 2,
    MAP_ANIMATION_PARK_ENTRANCE = 3,
    MAP_ANIMATION_TRACK_112 = 4,
    MAP_ANIMATION_TRACK_113 = 5,
    MAP_ANIMATION_TRACK_114 = 6,
    MAP_ANIMATION_TRACK_120 = 7,
    MAP_ANIMATION_TRACK_173 = 8,
    MAP_ANIMATION_UNHANDLED = 9,
    MAP_ANIMATION_BANNER = 10,
    MAP_ANIMATION_LARGE_SCENERY = 11,
    MAP_ANIMATION_WALL_DOOR = 12,
    MAP_ANIMATION_WALL = 13,
    MAP_ANIMATION_KIND_COUNT = 14,
};

// Called as handler(x, y, base); non-zero keeps the entry.
using MapAnimationHandler = int (*)(int x, int y, int base);

// Sets (or, with null, clears) the handler of a kind; false for a kind outside 0-13.
bool map_animation_register_handler(int kind, MapAnimationHandler handler);

// Adds an entry with x and y rounded down to the tile, unless an equal entry exists or
// the list is full. True when the entry is in the list afterwards.
bool map_animation_create(int x, int y, int base, int kind);
// Runs every entry's handler once, in list order, and drops the entries it refuses.
void map_animations_update();
// Empties the list (a new map).
void map_animations_clear();
int map_animation_count();
// Entry `index`, null outside the list.
const MapAnimation* map_animation_get(int index);

// Handlers of the track pieces that animate, and of kind 9.
int track_animation_type112(int x, int y, int base);
int track_animation_type113(int x, int y, int base);
int track_animation_countdown_type114(int x, int y, int base);
int track_animation_type120(int x, int y, int base);
int track_animation_type173(int x, int y, int base);
int map_animation_unhandled(int x, int y, int base);
