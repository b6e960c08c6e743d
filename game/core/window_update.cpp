// Least body until the window-update module lands: requests are dropped.
#include "game/core/window_update.h"

void begin_window_update_batch() {}
void post_window_update(uint16_t, uint16_t) {}
void flush_window_updates() {}
void request_full_window_refresh() {}
void apply_window_update(uint16_t, uint16_t) {}
void view_mark_dirty(int) {}
void views_mark_all_dirty() {}
void views_reset_dirty_state() {}
void invalidate_tile(int, int) {}
void invalidate_tile_range(int, int, int, int, int) {}
void invalidate_entity(const SpriteRecord*) {}
