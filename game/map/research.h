#pragma once
// Research and inventions: the invention list (research_types.h), the research process
// paid for at one of four funding levels, inventing rides and scenery groups, the
// editor's list operations, and the availability tables in the park state
// (docs/game-state.md, docs/research.md).
//
// Every walk of the list is bounded by its 500 entries; an operation that needs a
// marker the list lacks changes nothing. Items and slots read from a park are checked
// before they index a table.
#include <cstdint>

#include "game/map/research_types.h"

// Research points added per step (one step every 32 ticks) and cost per month in money
// tenths, by funding level.
constexpr uint16_t RESEARCH_FUNDING_POINTS[RESEARCH_FUNDING_LEVELS] = {0, 160, 250, 400};
constexpr uint32_t RESEARCH_UPDATE_TICK_MASK = 31;

// ---- Availability tables -------------------------------------------------------------

// Scenery item ids (kind << 8 | slot) have one bit each in the 1,792-bit bitmap.
constexpr uint32_t RESEARCH_SCENERY_ITEM_BITS = 1792;
constexpr int RESEARCH_TRACK_PIECE_TYPES = 128;

bool research_scenery_item_is_invented(uint16_t item);
void research_scenery_item_set_invented(uint16_t item);
// A newly loaded scenery item starts as not invented.
void research_scenery_item_clear_invented(uint16_t item);
// Every bit of the scenery-item bitmap (and nothing after it).
void research_scenery_items_set_all();
bool research_ride_type_is_invented(int rideType);
bool research_ride_object_is_invented(int slot);
// The two track-piece masks the type may build (0 for a type outside 0 to 127).
uint32_t research_track_pieces(int rideType, int word);

// ---- The invention list ----------------------------------------------------------------

// The item and category of an entry (the end-of-list marker outside 0 to 499).
int32_t research_list_item(int index);
uint8_t research_list_category(int index);
void research_list_set(int index, int32_t item, uint8_t category);
// The first entry holding the marker, -1 when the list has none.
int research_list_find_marker(int32_t marker);
// The invention list becomes the empty list (divider, end of research, end of list).
void research_list_set_empty();

// Unless an entry before the end of research already holds the item (items compare
// without the editor's top byte): just before the end of research (last to research),
// or just before the divider (last invented); the entries after it move down. False
// (logged) when the list is full or lacks its markers.
bool research_insert_uninvented(uint32_t item, uint8_t category);
bool research_insert_invented(uint32_t item, uint8_t category);
// Removes the first entry before the end of research holding the item; the first
// alternative pair naming it becomes the end of the list, with every later pair.
void research_remove_item(uint32_t item);
// When an object is unloaded: a scenery group removes its slot's item, a ride object
// the items of its three ride types.
void research_remove_object_items(int type, int slot, const uint8_t* data, uint32_t length);
// Takes the entry out and puts it in at the destination (one earlier when that lay
// after it). False for an entry that is not before the end of the list or a
// destination past it.
bool research_move_item(int entry, int destination);
// Of several ride objects of one ride type that neither have their own name nor are
// invented on their own, only the first in list order keeps an item.
void research_remove_duplicate_ride_types();
// Editor: the always-selected scenery groups get the default mark and move to the front.
void research_mark_default_groups();
// Editor: ride items that built rides use get the used mark and move to the front.
void research_editor_mark_used_items();
// Clears the top byte of every item before the end of the list.
void research_strip_item_flags();
// Editor: 997 passes over the items to research, swapping neighbours at random.
void research_shuffle();
// Gives every loaded ride object and scenery group its items: mode bit 1 as invented,
// else mode bit 0 as to research, else at random.
void research_sync_objects(int mode);
// The item's name: a ride object's own name or its ride type's, a scenery group's name.
uint16_t research_get_item_name_id(uint32_t item);
// After a park load: a list whose items do not match the loaded objects, or that has
// no end within 500 entries, becomes the empty list.
void research_fix_after_load();

// ---- Research --------------------------------------------------------------------------

// New scenario or park start: shuffles the alternative pairs when asked, resets the
// availability tables, invents everything before the divider and restarts research.
void research_reset(bool shuffle);
// Every 32nd scenario tick outside the editors: adds the funding level's points and
// moves research on a stage when the progress counter carries.
void research_update();
// A quarter of the monthly funding cost, under expenditure category 12 (not in parks
// without money).
void research_charge_funding();
// The monthly cost of the funding level, 0 when nothing is left to research (no item in
// progress and none still to research): funding that buys nothing is not paid.
int32_t research_funding_cost();
// Makes one item available: a ride type with its track pieces and objects, or a
// scenery group's items, with its news. A ride item whose object slot is empty logs
// the fatal check; a scenery item whose group slot is empty is refused (logged).
void research_item_invented(uint32_t item, bool fromResearch);
// The editors offer every loaded ride object: its ride types with their track pieces (and
// those of an alternative type) and the object itself become available, with no news.
void research_offer_loaded_rides();
// Picks the next item to research (preferred categories first) and moves it just
// before the divider; stage 0 when none is left.
void research_choose_next();
void research_update_expected_date();
// Recomputes which categories still have items to research (bit n: category n).
void research_update_remaining_categories();
uint16_t research_remaining_categories();
