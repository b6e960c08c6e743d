#pragma once
// The sprite pool: allocation and release of the 15,000 slots, the per-kind lists,
// the per-tile chains that painting and picking walk, and each sprite's screen box.
//
// Lists and chains link through 16-bit indices so that the slots load and save as
// bytes. Every index and link is checked where it is used: a broken invariant logs
// "Attempted to getobjaddr for index 0xffff - LOCKING!", relinks the pool from the
// slots' kinds and list codes, and hands back a harmless record, never slot 0xFFFF.
// Main thread only; nothing here allocates.
#include <cstdint>

#include "game/core/sprite_types.h"

// sprite_allocate flags: bit 1 puts the sprite on the effects list, otherwise it goes
// on the new list, from which the caller moves it with sprite_move_to_list.
constexpr uint32_t SPRITE_ALLOCATE_EFFECT = 0x02;

// Tile chains: 256 x 256 map tiles, then one chain for everything off the map.
constexpr uint32_t SPRITE_TILE_KEY_OFF_MAP = 0x10000;
constexpr int SPRITE_TILE_CHAIN_COUNT = 0x10001;
// Vehicle creation keeps this many slots spare.
constexpr int SPRITE_SPARE_RESERVE = 400;

// The slot at `index`; an index outside 0 to 14,999 logs and returns a scratch record
// (kind free, off the map) that the pool never links.
SpriteRecord* sprite_get(int index);
// The slot index of a pool record; 0xFFFF (with a log line) for anything else.
uint16_t sprite_index_of(const SpriteRecord* sprite);

// A slot from the free list, or null when none is free. Extends the pool first when it
// is not yet extended and fewer than 5,700 slots are free.
SpriteRecord* sprite_allocate(uint32_t flags);
// Moves the sprite to another list (SPRITE_LIST_*), keeping both counts.
void sprite_move_to_list(SpriteRecord* sprite, int list);
// Sets the position (x 0x8000: off the map), relinks the tile chain when the tile
// changes and recomputes the screen box for the current view rotation.
void sprite_move(SpriteRecord* sprite, int x, int y, int z);
// Releases the sprite: trail cleared for a person, back on the free list, name freed,
// kind free, out of its tile chain.
void sprite_remove(SpriteRecord* sprite);
// Free plus effects minus the reserve of 400; 0 when that is negative.
int sprite_spare_count();

// All slots free, 0 to 9,999 on the free list, the free count 15,000, chains rebuilt.
void sprite_pool_reset();
// Links slots 10,000 to 14,999 into the free list (14,999 first out) and sets the
// extended flag. Does nothing when already extended.
void sprite_pool_extend();
// Puts every used slot, in index order, at the head of the chain of its tile.
void sprite_rebuild_spatial_hash();
// Drops what the chains keep beside them to unlink a sprite without walking its chain.
void sprite_tile_links_forget();
// Before a save: the free slots' bytes cleared, keeping own index and list links.
void sprite_reset_free_slots();
// sprite_rebuild_spatial_hash, then sprite_reset_free_slots, with every slot also copied
// into `copy` (SPRITE_SLOT_COUNT records) as they leave it: a snapshot of the pool taken
// in the same pass over it.
void sprite_save_upkeep_into(SpriteRecord* copy);
// Recomputes every used sprite's screen box (after a rotation change or a park start).
void sprites_reposition_all();

// After a load: checks the slots, lists and counts that came from the file, relinks
// the pool when anything is wrong, and rebuilds the tile chains. True when the loaded
// pool was sound.
bool sprite_pool_after_load();
// True when indices, links, list codes and counts agree.
bool sprite_pool_check();
// Relinks every list from the slots' kinds and list codes (in index order) and
// recounts; slots of unknown kinds become free.
void sprite_pool_repair();

bool sprite_pool_is_extended();
uint16_t sprite_list_head(int list);
uint16_t sprite_list_count(int list);
uint16_t sprite_free_count();

// The chain key of a world position: (x / 32) * 256 + y / 32 on the map, the off-map
// key for x 0x8000 and for any coordinate outside 0 to 8,191.
uint32_t sprite_tile_key(int x, int y);
// First sprite of a chain (walk on through m_NextInTile), 0xFFFF when empty or when
// the key is out of range.
uint16_t sprite_tile_chain_head(uint32_t key);
// First sprite on the tile under a world position.
uint16_t sprite_first_on_tile(int x, int y);
// The sprite after `index` on its tile chain (its m_NextInTile, kept beside the pool as the
// chain functions write it), 0xFFFF at the end or for an index outside the pool.
uint16_t sprite_next_on_tile(uint16_t index);

// Screen point of a world point for view rotation 0 to 3 (other values use rotation
// AND 3), in 32-bit integers with halves truncated toward zero.
void sprite_world_to_screen(int x, int y, int z, int rotation, int* sx, int* sy);
// The sprite's screen box as a view turned to `rotation` sees it (left, top, right, bottom):
// the stored box, which is the main view's, when `rotation` is the current rotation, else
// computed the same way. False for a sprite off the map (box left 0x8000).
bool sprite_screen_box(const SpriteRecord& sprite, int rotation, int* box);
