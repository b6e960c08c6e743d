/*
 * Collects window-update requests in a batch and routes them to the list models or the HUD, and
 * keeps per-view records of which screen columns need redrawing. A batch runs from
 * begin_window_update_batch to flush_window_updates; a request posted outside one is applied at
 * once. Invalidations turn a tile or a sprite's box into bits of a view's column mask, and views
 * already wholly dirty are passed over. Two summaries, the mark bounds and the set of turned
 * views, let most of that work be rejected early, so changes to areas, rotations or whole flags
 * must recompute the summaries that depend on them.
 */
#include "game/core/window_update.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/hud_bridge.h"
#include "game/core/list_models.h"
#include "game/core/list_models_staff.h"
#include "game/core/map_selection.h"
#include "game/core/sprite.h"
#include "game/core/sprite_types.h"

// Bit v is set while view v is in use and its rotation differs from the current one, so the
// sprites' stored boxes do not fit it.
uint32_t g_ViewsTurned;
ViewMarkBounds g_ViewMarkBounds = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};

namespace {

// --- Window-update queue -------------------------------------------------------------

WindowUpdateRequest s_Queue[WINDOW_UPDATE_QUEUE_CAPACITY];
int32_t s_QueueCount;
uint8_t s_Batching;
uint8_t s_FullRefresh;

// The requests of this batch, as an open-addressing set beside the ordered queue, so
// that a duplicate is found without scanning the queue. A slot belongs to the batch
// when its stamp equals the batch's; a new batch needs no clearing.
constexpr int DEDUP_SLOTS = WINDOW_UPDATE_QUEUE_CAPACITY * 2;
static_assert((DEDUP_SLOTS & (DEDUP_SLOTS - 1)) == 0);
uint32_t s_DedupKeys[DEDUP_SLOTS];
uint32_t s_DedupStamps[DEDUP_SLOTS];
// Starts at 1 because the zeroed stamp array would otherwise make every slot look taken in the
// first batch.
uint32_t s_DedupStamp = 1;

// Packs both halves without overlap: type 4 with index 12 gives 0x0004000C, so two requests are
// equal only when type and index both match.
uint32_t request_key(uint16_t type, uint16_t index) { return uint32_t(type) << 16 | index; }

void dedup_new_batch() {
    // After the stamp wraps, leftovers from old batches could equal a new stamp, so this one case
    // clears the array and restarts at 1.
    if (++s_DedupStamp == 0) {
        std::memset(s_DedupStamps, 0, sizeof(s_DedupStamps));
        s_DedupStamp = 1;
    }
}

// Adds the key; false when it was already in the batch.
bool dedup_insert(uint32_t key) {
    // The top 13 bits of the wrapped 32-bit product pick one of 8,192 slots. The shift is tied to
    // the queue capacity, which the assertion below holds in step.
    uint32_t slot = (key * 0x9E3779B1u) >> (32 - 13);
    static_assert(DEDUP_SLOTS == 1 << 13);
    // The probe ends because post_window_update stops inserting once the queue is full, which
    // leaves at least half of the slots with an older stamp.
    for (;;) {
        if (s_DedupStamps[slot] != s_DedupStamp) {
            s_DedupStamps[slot] = s_DedupStamp;
            s_DedupKeys[slot] = key;
            return true;
        }
        if (s_DedupKeys[slot] == key)
            return false;
        slot = (slot + 1) & (DEDUP_SLOTS - 1);
    }
}

// --- View dirty state ----------------------------------------------------------------

struct ViewDirtyState {
    // While this is set, marking skips the view, so its column bits are incomplete and the flag
    // has to be consulted first.
    uint8_t m_Whole = 0;
    uint8_t m_Rotation = 0;
    uint32_t m_Columns[VIEW_COLUMN_WORDS] = {};
    ViewDrawingArea m_Area;
};

ViewDirtyState s_Views[GAME_VIEW_COUNT];
// Bit v: view v's area is in use. The invalidations that skip unused views walk only
// these: every moving sprite invalidates its box twice a step.
uint32_t s_InUse;
static_assert(GAME_VIEW_COUNT <= 32);
// Raised by the calls that mark whole views and by views_mark_any_dirty; marking columns alone
// leaves it unchanged.
uint8_t s_AnyDirty;
uint8_t s_CurrentRotation;

void mark_box_in_views(uint32_t views, int left, int top, int right, int bottom, int zoom_class);

// Unites the areas of the views that can still take column marks. With none left, the bounds stay
// inverted (left INT_MAX, right INT_MIN).
void update_mark_bounds() {
    ViewMarkBounds bounds = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (uint32_t in_use = s_InUse; in_use != 0; in_use &= in_use - 1) {
        const ViewDirtyState& view = s_Views[__builtin_ctz(in_use)];
        if (view.m_Whole)
            continue;
        const ViewDrawingArea& area = view.m_Area;
        bounds.m_Left = std::min(bounds.m_Left, int(area.m_Left));
        bounds.m_Top = std::min(bounds.m_Top, int(area.m_Top));
        bounds.m_Right = std::max(bounds.m_Right, area.m_Left + area.m_Width);
        bounds.m_Bottom = std::max(bounds.m_Bottom, area.m_Top + area.m_Height);
    }
    g_ViewMarkBounds = bounds;
}

void update_turned_views() {
    uint32_t turned = 0;
    // Clearing the lowest set bit on each pass visits only the views in use; in_use & -in_use is
    // that same bit as a mask.
    for (uint32_t in_use = s_InUse; in_use != 0; in_use &= in_use - 1)
        if (s_Views[__builtin_ctz(in_use)].m_Rotation != s_CurrentRotation)
            turned |= in_use & -in_use;
    g_ViewsTurned = turned;
}

bool view_valid(int view) { return view >= 0 && view < GAME_VIEW_COUNT; }

// Column-space coordinate of a world point for a rotation.
int column_coordinate(int x, int y, int rotation) {
    // The constants shift each rotation's range to start near 0: for x and y from 0 to 8,191,
    // rotation 0 gives 1 to 16,383. The point 1,040, 2,064 gives 9,216 there, the start of column
    // 288.
    switch (rotation & 3) {
    case 0: return y - x + 8192;
    case 1: return 16384 - x - y;
    case 2: return x - y + 8192;
    default: return x + y;
    }
}

// Where a screen box lands in column space for a rotation.
int box_column_offset(int rotation) {
    // These must equal the constants in column_coordinate, or boxes and tiles at the same place
    // would mark different columns.
    switch (rotation & 3) {
    case 0:
    case 2: return 8192;
    case 1: return 16384;
    default: return 0;
    }
}

bool zoom_in_class(uint16_t zoom, int zoom_class) {
    if (zoom == VIEW_ZOOM_NOT_IN_USE)
        return false;
    switch (zoom_class) {
    case VIEW_ZOOM_CLASS_ZOOM0: return zoom == 0;
    case VIEW_ZOOM_CLASS_ZOOM1: return zoom == 1;
    case VIEW_ZOOM_CLASS_ZOOM01: return zoom <= 1;
    default: return true;
    }
}

// Sets the bits of columns first to last (0 to 511, inclusive).
void mark_columns(ViewDirtyState& view, int first, int last) {
    for (int word = first >> 5; word <= last >> 5; ++word) {
        int low = std::max(first, word * 32) - word * 32;
        int high = std::min(last, word * 32 + 31) - word * 32;
        // The full-word case avoids a shift by 32, which is undefined. Columns 30 to 33 set
        // 0xC0000000 in word 0 and 0x3 in word 1.
        uint32_t bits = (high == 31 ? ~0u : (1u << (high + 1)) - 1u) & ~((1u << low) - 1u);
        view.m_Columns[word] |= bits;
    }
}

// Marks the column-space span from `start` to `end`, clamped to the space.
void mark_span(ViewDirtyState& view, int start, int end) {
    if (start >= VIEW_COLUMN_SPACE || end < 0)
        return;
    // Both ends are inclusive and a column is 32 units wide, so a span from 9,200 to 9,232 marks
    // columns 287 and 288.
    mark_columns(view, std::max(start, 0) >> 5, std::min(end, VIEW_COLUMN_SPACE - 1) >> 5);
}

// Rounds down to the tile's corner and adds half a tile: 100 becomes 96, then 112.
int tile_centre(int v) { return (v & 0xFFE0) | 16; }

}  // namespace

// --- Window updates ------------------------------------------------------------------

void begin_window_update_batch() {
    // Requests still queued from an unflushed batch are dropped here.
    s_QueueCount = 0;
    s_Batching = 1;
    dedup_new_batch();
}

// A request that finds the queue full is applied immediately, ahead of those still queued, and
// repeats of it are applied again each time.
void post_window_update(uint16_t type, uint16_t index) {
    if (!s_Batching) {
        apply_window_update(type, index);
        return;
    }
    if (s_QueueCount >= WINDOW_UPDATE_QUEUE_CAPACITY) {
        // Checked before the duplicate test, as a full queue never records the request.
        engine_log("****No space for window update!****");
        apply_window_update(type, index);
        return;
    }
    if (!dedup_insert(request_key(type, index)))
        return;
    s_Queue[s_QueueCount++] = WindowUpdateRequest{type, index};
}

void flush_window_updates() {
    int count = s_QueueCount;
    s_QueueCount = 0;
    s_Batching = 0;
    dedup_new_batch();
    if (s_FullRefresh) {
        // Cleared before the refresh calls, so a full refresh requested by one of them stays
        // pending for the next flush. The queued requests are discarded, as the refresh takes
        // their place.
        s_FullRefresh = 0;
        views_reset_dirty_records();
        staff_list_on_window_update(0xFFFF);
        guest_list_on_window_update(0xFFFF);
        hud_bridge_refresh_all_layouts(hud_bridge_get());
        return;
    }
    // Batching is over, so anything an update posts is applied at once.
    for (int i = 0; i < count; ++i)
        apply_window_update(s_Queue[i].m_Type, s_Queue[i].m_Index);
}

// Takes effect at the next flush, not at once.
void request_full_window_refresh() { s_FullRefresh = 1; }

void apply_window_update(uint16_t type, uint16_t index) {
    int targeted = 0;
    int sub_id = 0;
    int kind = type;
    // A targeted type carries the sub id in its high byte and the kind in its low seven bits.
    // Without the flag the whole 16-bit value is the kind, so stray high bits end in the default
    // case.
    if (type & WINDOW_UPDATE_TARGETED) {
        targeted = 1;
        sub_id = type >> 8;
        kind = type & 0x7F;
    }
    int32_t code = -1;
    switch (kind) {
    // The low byte names the window kind and the bits above it hold the index: ride 5 gives 0x507.
    // The list kinds return directly and ignore any target.
    case WINDOW_UPDATE_RIDE: code = int32_t(uint32_t(index) << 8 | 7); break;
    case WINDOW_UPDATE_RIDE_LIST: ride_list_on_window_update(index); return;
    case WINDOW_UPDATE_RESEARCH: code = 10; break;
    case WINDOW_UPDATE_INVENTION: code = 12; break;
    case WINDOW_UPDATE_PERSON: code = int32_t(uint32_t(index) << 8 | 8); break;
    case WINDOW_UPDATE_GUEST_LIST: guest_list_on_window_update(index); return;
    case WINDOW_UPDATE_STAFF_LIST: staff_list_on_window_update(index); return;
    case WINDOW_UPDATE_PARK: code = 9; break;
    case WINDOW_UPDATE_FINANCE: code = 13; break;
    case WINDOW_UPDATE_NEWS: code = 11; break;
    default: engine_log("Update for type %d needed", kind); return;
    }
    hud_bridge_refresh_window(hud_bridge_get(), code, targeted, sub_id);
}

int window_updates_queued() { return s_QueueCount; }

// --- View dirty state ----------------------------------------------------------------

void view_cache_set(int view, const ViewDrawingArea* area) {
    if (!view_valid(view))
        return;
    if (area) {
        s_Views[view].m_Area = *area;
    } else {
        s_Views[view].m_Area = ViewDrawingArea{};
        s_Views[view].m_Area.m_Zoom = VIEW_ZOOM_NOT_IN_USE;
    }
    const uint32_t bit = 1u << view;
    // The set has to be current before the two updates below, as both walk it. An area passed in
    // with the not-in-use zoom also removes the view.
    s_InUse = s_Views[view].m_Area.m_Zoom != VIEW_ZOOM_NOT_IN_USE ? s_InUse | bit : s_InUse & ~bit;
    update_mark_bounds();
    update_turned_views();
}

void view_set_rotation_cache(int view, int rotation) {
    if (!view_valid(view))
        return;
    s_Views[view].m_Rotation = uint8_t(rotation & 3);
    view_mark_dirty(view);
    if (view == 0) {
        // View 0 defines the current rotation, which must be stored before the sprites' boxes are
        // recomputed for it.
        s_CurrentRotation = uint8_t(rotation & 3);
        sprites_reposition_all();
    }
    // Runs for every view, since turning view 0 changes what all the others are compared with.
    update_turned_views();
}

int view_current_rotation() { return s_CurrentRotation; }

void view_mark_dirty(int view) {
    s_AnyDirty = 1;
    if (view_valid(view)) {
        s_Views[view].m_Whole = 1;
        // A wholly dirty view needs no column marks, so it leaves the mark bounds.
        update_mark_bounds();
    }
}

void views_mark_all_dirty() {
    s_AnyDirty = 1;
    for (ViewDirtyState& view : s_Views)
        view.m_Whole = 1;
    update_mark_bounds();
}

void views_mark_any_dirty() { s_AnyDirty = 1; }

bool views_any_dirty() { return s_AnyDirty != 0; }

void views_clear_dirty() {
    s_AnyDirty = 0;
    for (ViewDirtyState& view : s_Views) {
        view.m_Whole = 0;
        std::memset(view.m_Columns, 0, sizeof(view.m_Columns));
    }
    // Views that were wholly dirty take marks again, so the bounds must grow back to include them.
    update_mark_bounds();
}

// Sets every column bit, which makes all columns dirty rather than clean; the whole flags and the
// any-dirty flag are untouched.
void views_reset_dirty_records() {
    for (ViewDirtyState& view : s_Views)
        std::memset(view.m_Columns, 0xFF, sizeof(view.m_Columns));
}

void views_reset_dirty_state() { views_reset_dirty_records(); }

// Null outputs are skipped. A view not in use still returns true, so the caller tells it apart by
// the zoom.
bool view_get_cached_centre(int view, int* x, int* y, int* rotation, int* zoom) {
    if (!view_valid(view))
        return false;
    const ViewDrawingArea& area = s_Views[view].m_Area;
    if (x)
        *x = area.m_Left + area.m_Width / 2;
    if (y)
        *y = area.m_Top + area.m_Height / 2;
    if (rotation)
        *rotation = s_CurrentRotation;
    if (zoom)
        *zoom = area.m_Zoom;
    return true;
}

void game_views_reset() {
    for (ViewDirtyState& view : s_Views) {
        view.m_Whole = 0;
        view.m_Rotation = 0;
        std::memset(view.m_Columns, 0, sizeof(view.m_Columns));
    }
    update_mark_bounds();
    update_turned_views();
    map_selection_reset();
}

bool view_is_wholly_dirty(int view) { return view_valid(view) && s_Views[view].m_Whole != 0; }

const uint32_t* view_column_mask(int view) { return view_valid(view) ? s_Views[view].m_Columns : nullptr; }

// Reads the mask alone: column 37 is bit 5 of word 1. A wholly dirty view can answer false here.
bool view_column_is_dirty(int view, int column) {
    if (!view_valid(view) || column < 0 || column >= VIEW_COLUMN_WORDS * 32)
        return false;
    return (s_Views[view].m_Columns[column >> 5] >> (column & 31)) & 1u;
}

void invalidate_tile(int x, int y) { view_invalidate_tile_column(tile_centre(x), tile_centre(y), 32); }

void invalidate_tile_range(int x, int y, int low_z, int high_z, int zoom_class) {
    view_invalidate_tile_heights(tile_centre(x), tile_centre(y), low_z, high_z, 32, zoom_class);
}

void invalidate_entity_zoom0(const SpriteRecord* sprite) { invalidate_entity_in_views(sprite, VIEW_ZOOM_CLASS_ZOOM0); }
void invalidate_entity_zoom01(const SpriteRecord* sprite) {
    invalidate_entity_in_views(sprite, VIEW_ZOOM_CLASS_ZOOM01);
}

void view_invalidate_box(int left, int top, int right, int bottom, int zoom_class) {
    // As the per-view test below, for all views at once.
    if (view_box_may_mark(left, top, right, bottom))
        mark_box_in_views(s_InUse, left, top, right, bottom, zoom_class);
}

void invalidate_entity_in_views(const SpriteRecord* sprite, int zoom_class) {
    if (sprite == nullptr || sprite->m_BoxLeft == SPRITE_LOCATION_NULL)
        return;
    // The early bounds test applies only to the stored box; turned views get their own box and are
    // tested against their areas one by one.
    const uint32_t turned = g_ViewsTurned;
    if (view_box_may_mark(sprite->m_BoxLeft, sprite->m_BoxTop, sprite->m_BoxRight, sprite->m_BoxBottom))
        mark_box_in_views(s_InUse & ~turned, sprite->m_BoxLeft, sprite->m_BoxTop, sprite->m_BoxRight,
                          sprite->m_BoxBottom, zoom_class);
    // The stored box is the main view's; a view turned otherwise marks the box it sees.
    for (uint32_t views = turned; views != 0; views &= views - 1) {
        const int view = __builtin_ctz(views);
        int box[4];
        if (sprite_screen_box(*sprite, s_Views[view].m_Rotation, box))
            mark_box_in_views(1u << view, box[0], box[1], box[2], box[3], zoom_class);
    }
}

namespace {

// The box's columns marked in the views of the set `views` whose areas it meets.
void mark_box_in_views(uint32_t views, int left, int top, int right, int bottom, int zoom_class) {
    for (uint32_t in_use = views; in_use != 0; in_use &= in_use - 1) {
        ViewDirtyState& view = s_Views[__builtin_ctz(in_use)];
        const ViewDrawingArea& area = view.m_Area;
        if (view.m_Whole || !zoom_in_class(area.m_Zoom, zoom_class))
            continue;
        // Edges count as meeting: with an area left of 100 and a width of 640, a box starting at
        // 740 still marks and one at 741 does not.
        if (area.m_Left > right || left - area.m_Left > area.m_Width)
            continue;
        if (area.m_Top > bottom || top - area.m_Top > area.m_Height)
            continue;
        int offset = box_column_offset(view.m_Rotation);
        // Screen x can be negative, so the offset moves it into column space: at rotation 0 a box
        // from -50 to 20 becomes 8,142 to 8,212, columns 254 to 256.
        mark_span(view, left + offset, right + offset);
    }
}

}  // namespace

// Tests neither zoom nor area, so views not in use collect these marks too.
void view_invalidate_tile_column(int x, int y, int width) {
    for (ViewDirtyState& view : s_Views) {
        if (view.m_Whole)
            continue;
        int start = column_coordinate(x, y, view.m_Rotation) - width / 2;
        mark_span(view, start, start + width);
    }
}

void view_invalidate_tile_heights(int x, int y, int low_z, int high_z, int width, int zoom_class) {
    for (uint32_t in_use = s_InUse; in_use != 0; in_use &= in_use - 1) {
        ViewDirtyState& view = s_Views[__builtin_ctz(in_use)];
        const ViewDrawingArea& area = view.m_Area;
        if (view.m_Whole || !zoom_in_class(area.m_Zoom, zoom_class))
            continue;
        int sx = 0;
        int sy = 0;
        // Projects the top of the height range; the lower end is taken to lie high_z - low_z
        // pixels further down.
        sprite_world_to_screen(x, y, high_z, view.m_Rotation, &sx, &sy);
        int r = sx - width / 2 - area.m_Left;
        if (r + width < -32 || r > area.m_Width + 32)
            continue;
        int v = sy - area.m_Top;
        // With heights 0 to 48 the view is skipped only when the top is more than 64 pixels above
        // it: at -60 the lower end is at -12, inside the 16-pixel margin.
        if (v < low_z - high_z - 16 || v > area.m_Height + 16)
            continue;
        int start = column_coordinate(x, y, view.m_Rotation) - width / 2;
        mark_span(view, start, start + width);
    }
}
