#pragma once
// Research and inventions: the invention list as the park start, the finance window and
// the park defaults use it, the invented-scenery bitmap of the availability tables (park
// state, docs/game-state.md) and the removal of an unloaded object's items.
#include <cstdint>

#include "game/map/research_types.h"

// Scenery item ids (kind << 8 | slot) have one bit each in the 1,792-bit bitmap.
constexpr uint32_t RESEARCH_SCENERY_ITEM_BITS = 1792;

bool research_scenery_item_is_invented(uint16_t item);
void research_scenery_item_set_invented(uint16_t item);
// A newly loaded scenery item starts as not invented.
void research_scenery_item_clear_invented(uint16_t item);

// When an object is unloaded: a scenery group removes its slot's item from the invention
// list, a ride object the items of its three ride types. The invention list is not kept
// yet, so there is nothing to remove.
void research_remove_object_items(int type, int slot, const uint8_t* data, uint32_t length);

// New scenario or park start: restarts research on the invention list (shuffling the
// alternative pairs when asked).
void research_reset(bool shuffle);
// The invention list becomes the empty list (divider, end of research, end of list).
void research_list_set_empty();
// Recomputes which categories still have items to research (bit n: category n).
void research_update_remaining_categories();
uint16_t research_remaining_categories();
