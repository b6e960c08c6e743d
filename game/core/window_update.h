#pragma once
// Window-update requests for the HUD and the views' dirty state. Game code never
// draws: it posts these and the renderer and the HUD act on them once per frame.
#include <cstdint>

#include "game/core/sprite_types.h"

struct SpriteRecord;

struct WindowUpdateRequest {
    uint16_t m_Type;  // bits 0-6 type, bit 7 targeted, bits 8-15 sub-id
    uint16_t m_Index;
};

// Update types (the low 7 bits of a targeted type word).
enum : uint16_t {
    WINDOW_UPDATE_RIDE = 12,       // index: ride
    WINDOW_UPDATE_RIDE_LIST = 15,  // index: ride, 0xFFFF all
    WINDOW_UPDATE_RESEARCH = 16,
    WINDOW_UPDATE_INVENTION = 18,
    WINDOW_UPDATE_PERSON = 23,      // index: sprite
    WINDOW_UPDATE_GUEST_LIST = 24,  // index: sprite, 0xFFFF all
    WINDOW_UPDATE_STAFF_LIST = 25,  // index: sprite, 0xFFFF all
    WINDOW_UPDATE_PARK = 27,
    WINDOW_UPDATE_FINANCE = 28,
    WINDOW_UPDATE_NEWS = 31,
    WINDOW_UPDATE_TARGETED = 0x80,  // the high byte names one window of the HUD
};

constexpr int WINDOW_UPDATE_QUEUE_CAPACITY = 4096;

// Starts the frame's batch: requests are queued (duplicates dropped) until the flush.
void begin_window_update_batch();
// Queued while batching; applied at once otherwise, and when the queue is full.
void post_window_update(uint16_t type, uint16_t index);
// Applies the batch in the order posted (or, after a full-refresh request, refreshes
// everything and drops it) and ends batching.
void flush_window_updates();
// The next flush refreshes every window and redraws every view.
void request_full_window_refresh();
// Hands one request to the HUD or the list models.
void apply_window_update(uint16_t type, uint16_t index);
// Requests waiting in the batch.
int window_updates_queued();

// Views 0 to 14; view 0 is the main view.
constexpr int GAME_VIEW_COUNT = 15;
constexpr int VIEW_COLUMN_WORDS = 16;  // 512 columns of 32 units
constexpr int VIEW_COLUMN_SPACE = 16384;
constexpr uint16_t VIEW_ZOOM_NOT_IN_USE = 255;

// Zoom classes of the box and height forms.
enum : int {
    VIEW_ZOOM_CLASS_ALL = 0,
    VIEW_ZOOM_CLASS_ZOOM0 = 1,
    VIEW_ZOOM_CLASS_ZOOM1 = 2,
    VIEW_ZOOM_CLASS_ZOOM01 = 3,
};

// A view's drawing area as the game interface copies it from the view list before the
// tick; positions and sizes in screen units at zoom 0.
struct ViewDrawingArea {
    uint8_t* m_Pixels = nullptr;
    int16_t m_Left = 0;
    int16_t m_Top = 0;
    uint16_t m_Width = 0;
    uint16_t m_Height = 0;
    uint16_t m_Pitch = 0;
    uint16_t m_Zoom = VIEW_ZOOM_NOT_IN_USE;
};

// Null marks the view as not in use. Views above 14 are ignored.
void view_cache_set(int view, const ViewDrawingArea* area);
// Stores the view's rotation and marks it wholly dirty; for view 0 it becomes the
// current rotation and every sprite's screen box is recomputed.
void view_set_rotation_cache(int view, int rotation);
// The main view's rotation, by which sprite boxes are projected.
int view_current_rotation();

void view_mark_dirty(int view);
void views_mark_all_dirty();
// Only the flag for all views: every game tick sets it.
void views_mark_any_dirty();
bool views_any_dirty();
// After rendering: nothing dirty.
void views_clear_dirty();
// Every column of every view dirty.
void views_reset_dirty_records();
void views_reset_dirty_state();
// Centre of the cached area, the current rotation and the view's zoom; false (outputs
// untouched) for a view number out of range.
bool view_get_cached_centre(int view, int* x, int* y, int* rotation, int* zoom);
// Whole-view flags, rotations and column masks cleared, and nothing selected on the map.
void game_views_reset();

// What the renderer reads.
bool view_is_wholly_dirty(int view);
// The view's 16 mask words, or null for a view number out of range.
const uint32_t* view_column_mask(int view);
bool view_column_is_dirty(int view, int column);

// Marks applied to every view not already wholly dirty.
void invalidate_tile(int x, int y);
void invalidate_tile_range(int x, int y, int low_z, int high_z, int zoom_class);
void view_invalidate_box(int left, int top, int right, int bottom, int zoom_class);
// The box around the areas of the views that can still take a column mark (in use, not
// wholly dirty; empty when none can), kept by window_update.cpp at every change of an
// area or a whole flag. Most moving sprites lie outside it: they are turned away inline,
// without a call, twice a step.
struct ViewMarkBounds {
    int m_Left;
    int m_Top;
    int m_Right;
    int m_Bottom;
};
extern ViewMarkBounds g_ViewMarkBounds;
inline bool view_box_may_mark(int left, int top, int right, int bottom) {
    return right >= g_ViewMarkBounds.m_Left && left <= g_ViewMarkBounds.m_Right && bottom >= g_ViewMarkBounds.m_Top &&
           top <= g_ViewMarkBounds.m_Bottom;
}
// Bit v: view v is turned otherwise than the main view, whose rotation the sprites' stored
// screen boxes follow; such a view marks a sprite's box as it sees it.
extern uint32_t g_ViewsTurned;
// The sprite's box marked in every view of `zoom_class` that it meets.
void invalidate_entity_in_views(const SpriteRecord* sprite, int zoom_class);
inline void invalidate_entity(const SpriteRecord* sprite) {
    if (sprite != nullptr && sprite->m_BoxLeft != SPRITE_LOCATION_NULL &&
        (g_ViewsTurned != 0 ||
         view_box_may_mark(sprite->m_BoxLeft, sprite->m_BoxTop, sprite->m_BoxRight, sprite->m_BoxBottom)))
        invalidate_entity_in_views(sprite, VIEW_ZOOM_CLASS_ALL);
}
void invalidate_entity_zoom0(const SpriteRecord* sprite);
void invalidate_entity_zoom01(const SpriteRecord* sprite);
void view_invalidate_tile_column(int x, int y, int width);
void view_invalidate_tile_heights(int x, int y, int low_z, int high_z, int width, int zoom_class);
