#pragma once
// Window-update requests for the HUD and the views' dirty state. Game code never
// draws: it posts these and the renderer and the HUD act on them once per frame.
#include <cstdint>

struct SpriteRecord;

struct WindowUpdateRequest {
    uint16_t m_Type;   // bits 0-6 type, bit 7 targeted, bits 8-15 sub-id
    uint16_t m_Index;
};

void begin_window_update_batch();
void post_window_update(uint16_t type, uint16_t index);
void flush_window_updates();
void request_full_window_refresh();
void apply_window_update(uint16_t type, uint16_t index);

void view_mark_dirty(int view);
void views_mark_all_dirty();
void views_reset_dirty_state();

void invalidate_tile(int x, int y);
void invalidate_tile_range(int x, int y, int low_z, int high_z, int zoom_class);
void invalidate_entity(const SpriteRecord* sprite);
