#pragma once
// The painter of guests and staff: the person's image in shirt and trouser colours, and
// a second layer for a carried hat, balloon or umbrella in the item's colour.
struct SpriteRecord;

// Item layers: a person image in one of these ranges carries the item, drawn from the
// image PEEP_PAINT_ITEM_STEP further on.
constexpr unsigned PEEP_PAINT_HAT_FIRST = 10752;
constexpr unsigned PEEP_PAINT_BALLOON_FIRST = 10816;
constexpr unsigned PEEP_PAINT_UMBRELLA_FIRST = 11232;
constexpr unsigned PEEP_PAINT_ITEM_RANGE = 32;
constexpr unsigned PEEP_PAINT_ITEM_STEP = 32;

// People are not drawn on views zoomed out further than this.
constexpr int PEEP_PAINT_ZOOM_LIMIT = 2;

// Paints the person at height z; direction is the person's direction seen from the
// view times 8 (0 to 31).
void paint_peep(const SpriteRecord* person, int z, int direction);
