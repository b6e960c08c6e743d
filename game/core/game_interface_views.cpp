// The game interface's operations on its views: records, zoom, rotation, centring and
// following, drawing, conversions between screen, bitmap and world points, picks and
// touch scrolling.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_interface.h"
#include "game/core/locator.h"
#include "game/core/locator_edit.h"
#include "game/core/locator_objects.h"
#include "game/core/locator_registry.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/tile_element.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/game_view_list.h"
#include "game/paint/game_view_renderer.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_preview_cache.h"
#include "game/peeps/peep_info.h"
#include "game/rides/ride_info.h"
#include "game/rides/track_nav.h"

// Carries out operations on numbered views whose records live in m_ViewList: a change is written
// to the list, then the view is usually marked dirty so that it is painted again. View 0 is the
// main view and is treated apart in drawing, rotation and screen conversion. Picks run from a
// screen point through ScreenToBitmap to a bitmap pixel, then with a LocatorView to a map element
// or entity. Scrolling keeps its state between calls in a per-view GameViewScroll record, which is
// copied out, changed and written back. A drag runs BeginViewScroll, ScrollView, ApplyViewScroll;
// a pinch runs UpdateViewScroll repeatedly, then EndViewScroll.
static_assert(sizeof(GameViewScroll) == GAME_VIEW_SCROLL_RECORD_BYTES);
// The list hands the scroll record out as plain bytes, so the places of both flags are pinned
// along with the size: reordering the struct's fields then stops the build instead of moving the
// flags within the stored bytes.
static_assert(offsetof(GameViewScroll, m_DragActive) == GAME_VIEW_SCROLL_DRAG_BYTE);
static_assert(offsetof(GameViewScroll, m_PinchActive) == GAME_VIEW_SCROLL_PINCH_BYTE);

namespace {

constexpr uint32_t ROTATE_PICK_MASK = 41;
// Holds every bit of ROTATE_PICK_MASK (41 = 32 + 8 + 1) and adds 4, 16 and 512, so the second pick
// in RotateView can only widen the first.
constexpr uint32_t ROTATE_PICK_MASK_WIDE = 573;
constexpr uint32_t RIDE_TRACK_MASK = 4;
constexpr uint32_t REPAINT_MASK = 1808;  // small scenery, wall, large scenery, banner
constexpr int FOLLOW_KIND_SWAPPED = 2;
constexpr int UNIQUE_KIND_PERSON = 8;
constexpr float PIXEL_SCALE = 20.0f;
// Zoom scale gained per pixel of finger spread at scale 1: 0.004, so 250 pixels cover the whole
// range from 0 to 1.
constexpr float PINCH_RATE = 0.01f * 0.4f;
constexpr uint8_t EDGE_NONE = 255;
// Set as a bit on top of an edge number. EDGE_NONE has this bit too, so compare with 255 before
// testing for the fallback.
constexpr uint8_t EDGE_FALLBACK = 0x80;

// A division whose divisor 0 gives 0 and -1 the negated dividend, in 64 bits.
int64_t safe_div(int64_t a, int64_t b) {
    if (b == 0)
        return 0;
    if (b == -1)
        return -a;
    return a / b;
}

// Gives a copy, all zeros if the view has no record. Changes to it are lost unless write_scroll
// puts them back; memcpy avoids any demand on the alignment of the bytes.
GameViewScroll read_scroll(GameViewList* list, int view) {
    GameViewScroll s{};
    if (const uint8_t* bytes = list->GetScrollRecord(view))
        std::memcpy(&s, bytes, sizeof(s));
    return s;
}

void write_scroll(GameViewList* list, int view, const GameViewScroll& s) {
    if (uint8_t* bytes = list->GetScrollRecord(view))
        std::memcpy(bytes, &s, sizeof(s));
}

// The guard used before a view is changed; a number for which the list has no view counts as not
// in use.
bool in_use(const GameViewList* list, int view) {
    const GameView* v = list->View(view);
    return v && v->m_InUse;
}

// Bundles what the pick functions need to repeat the view's projection: its target rectangle with
// zoom, its rotation and its render flags. It checks nothing itself, so callers first make sure
// that the view exists.
LocatorView locator_view(GameViewList* list, int view) {
    LocatorView v{};
    list->GetDrawingTarget(view, &v.m_Target);
    v.m_Rotation = uint32_t(list->GetRotation(view));
    v.m_PaintFlags = list->GetRenderFlags(view);
    return v;
}

// The hit type has to be set after the memset: callers take any value of 0 or more as a hit, so a
// merely zeroed result would pass for one.
void clear_pick(PickResult* result) {
    if (!result)
        return;
    std::memset(result, 0, sizeof(*result));
    result->m_HitType = LOCATOR_HIT_NONE;
    locator_clear(result->m_Locator);
}

// Edge, quarter-or-centre and quarter are worked out from x and y alone; z is only stored. The
// three are narrowed to bytes to fit the result.
void set_sub_tile(PickResult* r, int16_t x, int16_t y, int16_t z) {
    r->m_SurfaceX = x;
    r->m_SurfaceY = y;
    r->m_SurfaceZ = z;
    r->m_Edge = uint8_t(paint_tile_edge_at_point(x, y));
    r->m_QuarterOrCentre = uint8_t(paint_tile_quarter_or_centre_at_point(x, y));
    r->m_Quarter = uint8_t(paint_tile_quarter_at_point(x, y));
}

// Gives 2, 4, 8 and 16 for levels 0 to 3; levels outside that range are clamped to the nearest
// end.
int zoom_step_size(int level) { return 2 << (level < 0 ? 0 : (level > 3 ? 3 : level)); }

}  // namespace

// ---- View records -------------------------------------------------------------------------------

int GameInterface::CreateView(int zoomKind) {
    const int view = m_ViewList->AcquireView(zoomKind, 0);
    if (view < 0)
        return -1;
    // With flags 0 the draw methods put the current climate effect over the view; any other value
    // turns that overlay off.
    m_ViewList->SetViewFlags(view, 0);
    m_ViewList->SetZoomScale(view, 1.0f);
    m_ViewList->SetFollowTarget(view, LOCATOR_UNIQUE_NONE, 0);
    m_ViewList->SetLinkedView(view, -1);
    return view;
}

// Turns the corner x, y into one offset, rows times pitch plus x: x 10, y 2 with a pitch of 256
// gives 522. The sum is made in 64 bits so that a large y is caught by the INT32_MAX test rather
// than wrapping. A missing bitmap or a negative corner leaves the region as it was.
void GameInterface::SetViewRegion(int view, int region, int32_t x, int32_t y, int32_t width, int32_t height) {
    const GameViewBitmapInfo* info = m_ViewList->GetBitmapInfo(view);
    if (!info || !info->m_Bitmap || x < 0 || y < 0)
        return;
    const int64_t offset = int64_t(y) * info->m_Bitmap->GetPitch() + x;
    if (offset > INT32_MAX)
        return;
    m_ViewList->SetRegion(view, region, int32_t(offset), width, height);
}

void GameInterface::ResizeMainView(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0)
        return;
    if (g_GameViewRenderer)
        g_GameViewRenderer->SetDeviceSize(width, height);
    // The renderer has its new size by now even if the main view has not been created yet; only
    // the view's own resize is skipped.
    if (!in_use(m_ViewList, 0))
        return;
    m_ViewList->ResizeView(0, width, height, 0);
    view_mark_dirty(0);
}

void GameInterface::SetViewBackgroundColour(int view, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (!in_use(m_ViewList, view))
        return;
    m_ViewList->SetBackgroundColour(view, r, g, b, a);
    view_mark_dirty(view);
}

// Passes on the view's rectangle and zoom as they stand at this moment, so call it again after the
// view has moved or zoomed. A view without a drawing target leaves the audio's view unchanged.
void GameInterface::SetSoundListenerView(int view) {
    DrawingTarget t{};
    if (!m_ViewList->GetDrawingTarget(view, &t))
        return;
    const GameAudioView area{t.m_X, t.m_Y, t.m_Width, t.m_Height};
    game_audio_set_view(area, m_ViewList->GetZoomLevel(view), m_ViewList->GetZoomStep(view));
}

// ---- Zoom ---------------------------------------------------------------------------------------

void GameInterface::GetViewZoom(int view, int* level, int* step) const {
    if (level)
        *level = m_ViewList->GetZoomLevel(view);
    if (step)
        *step = m_ViewList->GetZoomStep(view);
}

float GameInterface::GetViewZoomScale(int view) const {
    return in_use(m_ViewList, view) ? m_ViewList->GetZoomScale(view) : 1.0f;
}

void GameInterface::SetViewZoomScale(int view, float scale) {
    if (!in_use(m_ViewList, view))
        return;
    m_ViewList->SetZoomScale(view, scale);
    view_mark_dirty(view);
}

void GameInterface::SetViewZoomLevel(int view, int level, int step) {
    if (!in_use(m_ViewList, view))
        return;
    m_ViewList->SetZoomLevel(view, level, step);
    view_mark_dirty(view);
}

void GameInterface::ZoomViewIn(int view) {
    if (!in_use(m_ViewList, view))
        return;
    m_ViewList->StepZoom(view, 1);
    view_mark_dirty(view);
}

void GameInterface::ZoomViewOut(int view) {
    if (!in_use(m_ViewList, view))
        return;
    m_ViewList->StepZoom(view, -1);
    view_mark_dirty(view);
}

// Maps one zoom number to a level and step. With the high resolution renderer n is the step at
// level 0; otherwise 0 means level 1, step 0, 1 means level 0, step 0, and 2 means level 0, step
// 1.
void GameInterface::StepViewZoom(int view, int n) {
    if (IsHighResolutionRenderer())
        SetViewZoomLevel(view, 0, n);
    else if (n == 0)
        SetViewZoomLevel(view, 1, 0);
    else
        SetViewZoomLevel(view, 0, n - 1);
}

// Gives the same zoom as StepViewZoom with n = 1 under either renderer, so the two mappings must
// be changed together.
void GameInterface::ResetViewZoom(int view) { SetViewZoomLevel(view, 0, IsHighResolutionRenderer() ? 1 : 0); }

// ---- Rotation, centre and following -------------------------------------------------------------

void GameInterface::SetViewRotation(int view, int rotation) {
    // A view other than the main one that follows something is first centred on its target's
    // present position, so that it turns about the target and not about an older centre. The
    // follow kind goes in where other calls pass the kind of move.
    if (!in_use(m_ViewList, view))
        return;
    const int64_t follow = m_ViewList->GetFollowTarget(view);
    int32_t x = 0, y = 0, z = 0;
    if (view != 0 && follow != LOCATOR_UNIQUE_NONE && locator_position_of_unique_id(follow, &x, &y, &z))
        m_ViewList->SetViewCentre(view, x, y, z, m_ViewList->GetFollowKind(view), 0);
    m_ViewList->SetRotation(view, rotation);
    // The rotation is read back from the list instead of taken from the argument, so the cache
    // agrees with what the list really holds.
    view_set_rotation_cache(view, m_ViewList->GetRotation(view));
    view_mark_dirty(view);
}

// Turns by quarter turns about whatever is seen in the middle of the view. A view that follows a
// target skips the pick and the recentring, as its target already decides the centre. An unused
// view also returns 0, so 0 does not prove that the view was turned.
int GameInterface::RotateView(int view, int turns) {
    if (!in_use(m_ViewList, view))
        return 0;
    const bool following = m_ViewList->GetFollowTarget(view) != LOCATOR_UNIQUE_NONE;
    int32_t px = 0, py = 0, pz = 0;
    if (!following) {
        // This centre, with height 0, is what the view turns about if both picks miss.
        m_ViewList->GetViewCentre(view, &px, &py);
        const GameViewBitmapInfo* info = m_ViewList->GetBitmapInfo(view);
        if (info) {
            const int32_t W = info->m_Width, H = info->m_Height;
            const int32_t DW = info->m_RequestedWidth, DH = info->m_RequestedHeight;
            // Scales the middle of the displayed size to bitmap pixels: a view shown 640 wide from
            // a bitmap 320 wide gives 320 * 320 / 640 = 160. safe_div makes a requested size of 0
            // give pixel 0.
            const int32_t bx = int32_t(safe_div(int64_t(DW / 2) * W, DW));
            const int32_t by = int32_t(safe_div(int64_t(DH / 2) * H, DH));
            const LocatorView v = locator_view(m_ViewList, view);
            PickResult r{};
            view_pick_at(v, bx, by, ROTATE_PICK_MASK, 0, &r);
            // The wider mask is tried only after a miss, so that the kinds it adds do not win over
            // a hit of the narrow mask.
            if (r.m_HitType < 0)
                view_pick_at(v, bx, by, ROTATE_PICK_MASK_WIDE, 0, &r);
            if (r.m_HitType >= 0) {
                px = r.m_TileX;
                py = r.m_TileY;
                pz = int32_t(r.m_TileZ);
            }
        }
    }
    // The mask also wraps turns to the left: rotation 0 with turns -1 gives 3.
    const int rotation = (m_ViewList->GetRotation(view) + turns) & 3;
    m_ViewList->SetRotation(view, rotation);
    // Has to follow SetRotation: the same map point falls on another place of the picture once the
    // view is turned, so the centre is set again under the new rotation.
    if (!following)
        m_ViewList->SetViewCentre(view, px, py, pz, GAME_VIEW_MOVE_JUMP, 0);
    view_set_rotation_cache(view, rotation);
    view_mark_dirty(view);
    return rotation;
}

// Smoothing -1 stands for "not given" and becomes a jump. The list's answer is returned, and the
// view is marked dirty only if that answer is not 0.
int GameInterface::SetViewCentre(int view, int32_t x, int32_t y, int32_t z, int32_t smoothing) {
    if (!in_use(m_ViewList, view))
        return 0;
    if (smoothing == -1) {
        engine_log("Set Centre Coord for screen %d no smooth parameter", view);
        smoothing = GAME_VIEW_MOVE_JUMP;
    } else if (smoothing != 0 && view != 0) {
        // This only logs; the requested smoothing is still passed on unchanged.
        engine_log("***WARNING\nnon main view not instantly zoomed!");
    }
    const int moved = m_ViewList->SetViewCentre(view, x, y, z, smoothing, 0);
    if (moved)
        view_mark_dirty(view);
    return moved;
}

// The screen point is read in the main view, whichever view is to be centred, so zoom, offset and
// rotation all come from view 0. The result is a point at height 0.
void GameInterface::CentreViewOnScreenPoint(int view, int32_t sx, int32_t sy, int32_t smoothing) {
    DrawingTarget main{};
    int32_t bx = 0, by = 0;
    if (!in_use(m_ViewList, view) || !m_ViewList->GetDrawingTarget(0, &main) || !ScreenToBitmap(0, sx, sy, &bx, &by))
        return;
    int32_t mx = 0, my = 0;
    // Bitmap pixels are widened to view units by the zoom before the offset is added: pixel 50 at
    // zoom 2 lies 200 units right of m_X.
    paint_screen_offset_to_map(main.m_X + (bx << main.m_Zoom), main.m_Y + (by << main.m_Zoom), &mx, &my,
                               uint32_t(m_ViewList->GetRotation(0)));
    SetViewCentre(view, mx, my, 0, smoothing);
}

// Only the centre moves; the zoom level is left alone. If no position can be found for the
// locator, the view stays where it is.
void GameInterface::ZoomViewToObject(int view, const Locator& locator, uint32_t secondary, int32_t smoothing) {
    int32_t x = 0, y = 0, z = 0;
    if (in_use(m_ViewList, view) && locator_zoom_target(locator, secondary, &x, &y, &z))
        SetViewCentre(view, x, y, z, smoothing);
}

void GameInterface::GetViewCentre(int view, int32_t* x, int32_t* y, int32_t* z) const {
    m_ViewList->GetViewCentre(view, x, y);
    if (z)
        *z = 0;
}

// Both ids are read before either is written, otherwise one would overwrite the other. The new
// target always gets FOLLOW_KIND_SWAPPED, whatever kind the view followed with before.
void GameInterface::SwapViewTargets(int view) {
    if (!in_use(m_ViewList, view))
        return;
    const int64_t current = m_ViewList->GetFollowTarget(view);
    const int64_t alternate = m_ViewList->GetAlternateTarget(view);
    m_ViewList->SetAlternateTarget(view, current);
    m_ViewList->SetFollowTarget(view, alternate, FOLLOW_KIND_SWAPPED);
}

void GameInterface::GetViewSubjectInfo(int view, int nameFlag, GameViewSubjectInfo* record) {
    if (!record)
        return;
    // The record is reset before the view is checked, so an unused view yields the "none" id and
    // an empty name rather than the caller's old contents.
    std::memset(record, 0, sizeof(*record));
    record->m_UniqueId = LOCATOR_UNIQUE_NONE;
    if (!in_use(m_ViewList, view))
        return;
    int64_t id = m_ViewList->GetFollowTarget(view);
    if (id == LOCATOR_UNIQUE_NONE) {
        id = m_ViewList->GetAlternateTarget(view);
        // Set as soon as the view follows nothing, even if the alternate target turns out to be
        // none as well; check m_UniqueId too.
        record->m_Alternate = 1;
    }
    record->m_UniqueId = id;
    if (id == LOCATOR_UNIQUE_NONE || nameFlag == 0)
        return;
    // The low byte of an id is its kind and the bits above it are the sprite: 0x1203 splits into
    // kind 3 and sprite 18.
    const int kind = int(id & 0xFF);
    const int sprite = int(id >> 8);
    // A person's own unique id carries the vehicles' kind byte: its sprite tells them apart.
    const bool personSprite = kind == LOCATOR_UNIQUE_KIND_VEHICLE && sprite >= 0 && sprite < SPRITE_SLOT_COUNT &&
                              sprite_get(sprite)->m_Kind == SPRITE_KIND_PERSON;
    // Must be tested before the vehicle branch, since a person's id may carry the vehicle kind and
    // would otherwise be named as a vehicle. Text too long for m_Name is cut off by snprintf.
    if (kind == UNIQUE_KIND_PERSON || personSprite) {
        char name[PEEP_INFO_TEXT_BYTES];
        char status[PEEP_INFO_TEXT_BYTES];
        peep_get_name_and_status(sprite, name, status);
        std::snprintf(record->m_Name, sizeof(record->m_Name), "%s %s", name, status);
    } else if (kind == LOCATOR_UNIQUE_KIND_VEHICLE) {
        vehicle_get_name_text(sprite, record->m_Name, sizeof(record->m_Name));
    } else {
        std::snprintf(record->m_Name, sizeof(record->m_Name), "Other (%d)", kind);
    }
}

void GameInterface::SetViewScrollPosition(int view, int32_t x, int32_t y, int32_t) {
    if (!in_use(m_ViewList, view))
        return;
    const int level = m_ViewList->GetZoomLevel(view);
    const int step = m_ViewList->GetZoomStep(view);
    // The zoom is put to level 0, step 0 while ResizeView runs, so that x and y are not taken at
    // the current zoom. Level and step must have been saved before this and are restored right
    // after.
    m_ViewList->SetZoomLevel(view, 0, 0);
    m_ViewList->ResizeView(view, x, y, 1);
    m_ViewList->SetZoomLevel(view, level, step);
    view_mark_dirty(view);
}

// ---- Drawing ------------------------------------------------------------------------------------

void GameInterface::DrawView(int view, int32_t x, int32_t y, int32_t width, int32_t height) {
    // Region -1 keeps the region that is already selected.
    DrawViewResized(view, -1, x, y, width, height);
}

// The screen offset is stored even when nothing is drawn here. For view 0 that is all: it returns
// 1 without drawing a bitmap. Width or height -1 means the view's requested size, chosen
// separately for each.
int GameInterface::DrawViewResized(int view, int region, int32_t x, int32_t y, int32_t width, int32_t height) {
    m_PreviewCache->MarkPaletteDirty();
    m_ViewList->SetScreenOffset(view, x, y);
    if (view == 0)
        return 1;
    if (region != -1)
        m_ViewList->SelectRegion(view, region);
    const GameViewBitmapInfo* info = m_ViewList->GetBitmapInfo(view);
    if (!info)
        return 0;
    const int32_t w = width == -1 ? info->m_RequestedWidth : width;
    const int32_t h = height == -1 ? info->m_RequestedHeight : height;
    const int overlay = m_ViewList->GetViewFlags(view) != 0 ? 0 : g_GameState.m_Park.m_Climate.m_CurrentEffect;
    if (g_GameViewRenderer)
        g_GameViewRenderer->DrawIndexedBitmap(info->m_Bitmap, x, y, w, h, overlay);
    m_ViewList->ClearRenderCount(view);
    return 1;
}

// Works like DrawViewResized without a region, but any size of 0 or less means the requested size.
// The stored offset is cut to whole pixels while the drawing keeps the fraction: x 10.7 is stored
// as 10 and drawn at 10.7.
int GameInterface::DrawViewWithShader(int view, float x, float y, float width, float height) {
    m_PreviewCache->MarkPaletteDirty();
    m_ViewList->SetScreenOffset(view, int32_t(x), int32_t(y));
    if (view == 0)
        return 1;
    const GameViewBitmapInfo* info = m_ViewList->GetBitmapInfo(view);
    if (!info)
        return 0;
    const float w = width <= 0.0f ? float(info->m_RequestedWidth) : width;
    const float h = height <= 0.0f ? float(info->m_RequestedHeight) : height;
    const int overlay = m_ViewList->GetViewFlags(view) != 0 ? 0 : g_GameState.m_Park.m_Climate.m_CurrentEffect;
    if (g_GameViewRenderer)
        g_GameViewRenderer->DrawIndexedBitmapScaled(info->m_Bitmap, overlay, x, y, w, h);
    m_ViewList->ClearRenderCount(view);
    return 1;
}

int GameInterface::DrawViewSecondPath(int view, float x, float y, float width, float height) {
    return DrawViewWithShader(view, x, y, width, height);
}

// ---- Conversions --------------------------------------------------------------------------------

bool GameInterface::ScreenToBitmap(int view, int32_t sx, int32_t sy, int32_t* bx, int32_t* by) {
    // Scales a screen point from the displayed size to the bitmap's size. Either output may be
    // null, and on failure neither is written, so callers set them beforehand. Products are made
    // in 64 bits, and safe_div covers a requested size of 0.
    const GameView* main = m_ViewList->View(0);
    const int64_t dh0 = main && main->m_InUse ? main->m_RequestedHeight : 0;
    const GameViewBitmapInfo* info = m_ViewList->GetBitmapInfo(view);
    if (!info)
        return false;
    const int64_t x = safe_div((int64_t(sx) - info->m_ScreenX) * info->m_Width, info->m_RequestedWidth);
    // Screen y runs up from the bottom; bitmap rows count down from the view's top edge: the
    // screen's top for the main view, above its lower-left offset for any other (the preview of
    // a window), whose own height is not the screen's.
    const int64_t top = int64_t(info->m_ScreenY) + (view == 0 ? dh0 : int64_t(info->m_RequestedHeight));
    // The 1 makes the top screen row bitmap row 0. With offset 0, 600 rows displayed and 300 in
    // the bitmap, sy 599 gives row 0 and sy 0 gives 599 * 300 / 600 = 299.
    const int64_t y = safe_div((top - 1 - sy) * info->m_Height, info->m_RequestedHeight);
    if (x < 0 || x >= info->m_Width || y < 0 || y >= info->m_Height)
        return false;
    if (bx)
        *bx = int32_t(x);
    if (by)
        *by = int32_t(y);
    return true;
}

// Converts a length, not a position, using the main view only. At zoom level 1, with a bitmap 300
// high displayed at 600, a distance of 10 gives 20 * 300 / 600 = 10. An unused main view gives 0.
int32_t GameInterface::DisplayToViewDistance(int32_t d) const {
    const GameView* main = m_ViewList->View(0);
    if (!main || !main->m_InUse || main->m_RequestedHeight == 0)
        return 0;
    const int64_t v = (int64_t(d) << main->m_ZoomLevel) * main->m_Height / main->m_RequestedHeight;
    return int32_t(v);
}

float GameInterface::GetViewPixelScale(int view) const {
    const GameView* v = m_ViewList->View(view);
    if (!v || !v->m_InUse || v->m_Height == 0)
        return 1.0f;
    // Halves with every zoom level and grows with the stretch on screen: level 1 with 600
    // displayed rows from 300 gives 20 / 2 * 600 / 300 = 20.
    return PIXEL_SCALE / float(1 << v->m_ZoomLevel) * float(v->m_RequestedHeight) / float(v->m_Height);
}

// Finds the map point under a screen point on the plane of the given height, which is why the
// height is added to the vertical offset before the conversion. The point is not rounded to its
// tile. Outside the view x, y and the height all come out 0, which LocateLandAtScreenPoint relies
// on to recognise a miss.
void GameInterface::ScreenToTile(int view, int32_t sx, int32_t sy, int32_t height, int32_t* x, int32_t* y,
                                 int32_t* outHeight) {
    int32_t mx = 0, my = 0, h = 0;
    int32_t bx = 0, by = 0;
    DrawingTarget t{};
    if (ScreenToBitmap(view, sx, sy, &bx, &by) && m_ViewList->GetDrawingTarget(view, &t)) {
        int16_t x16 = 0, y16 = 0;
        paint_screen_offset_to_map16((bx << t.m_Zoom) + t.m_X, (by << t.m_Zoom) + t.m_Y + height, &x16, &y16,
                                     uint32_t(m_ViewList->GetRotation(view)));
        mx = x16;
        my = y16;
        h = height;
    }
    if (x)
        *x = mx;
    if (y)
        *y = my;
    if (outHeight)
        *outHeight = h;
}

// ---- Picks --------------------------------------------------------------------------------------

void GameInterface::LocateAtScreenPoint(int view, int32_t sx, int32_t sy, uint32_t mask, PickResult* result) {
    // Picks first, then for a hit that is not an entity finds where within the tile the point
    // lies. Test m_HitType before reading the edge fields: outside the view they are 0 from
    // clear_pick, not EDGE_NONE.
    if (!result)
        return;
    clear_pick(result);
    int32_t bx = 0, by = 0;
    if (!ScreenToBitmap(view, sx, sy, &bx, &by))
        return;
    const LocatorView v = locator_view(m_ViewList, view);
    view_pick_at(v, bx, by, mask, 0, result);
    // Overwrites whatever the pick left here, so that a miss inside the view or an entity hit has
    // no edge and a surface point of zeros.
    result->m_Edge = result->m_QuarterOrCentre = result->m_Quarter = EDGE_NONE;
    result->m_SurfaceX = result->m_SurfaceY = result->m_SurfaceZ = 0;
    if (result->m_HitType < 0 || result->m_Entity != 0)
        return;
    int16_t x = 0, y = 0;
    uint16_t z = 0;
    paint_screen_to_surface_in_tile(v.m_Target, v.m_Rotation, bx, by, uint16_t(result->m_TileX),
                                    uint16_t(result->m_TileY), &x, &y, &z);
    set_sub_tile(result, x, y, int16_t(z));
}

void GameInterface::LocateLandAtScreenPoint(int view, int32_t sx, int32_t sy, int32_t height, PickResult* result) {
    if (!result)
        return;
    clear_pick(result);
    int32_t x = 0, y = 0, h = 0;
    ScreenToTile(view, sx, sy, height, &x, &y, &h);
    // ScreenToTile reports a miss as zeros, so a point with x or y exactly 0 is also taken as a
    // miss.
    if (x == 0 || y == 0)
        return;
    locator_for_land_at(x, y, 0, result);
    if (result->m_HitType >= 0 && result->m_Locator.m_ElementFlag == 1)
        set_sub_tile(result, int16_t(x), int16_t(y), int16_t(h));
}

// Water surfaces are not picked apart from land yet: a miss falls back to the tile point.
int GameInterface::PickTileEdgeAtScreenPoint(int view, int32_t sx, int32_t sy, int32_t* x, int32_t* y, int32_t* height,
                                             uint8_t* edge, int* kind, int flags) {
    // Set before anything can fail, so a miss leaves 255 in edge. The other outputs keep the
    // caller's values on a miss.
    if (edge)
        *edge = EDGE_NONE;
    int32_t bx = 0, by = 0;
    if (!ScreenToBitmap(view, sx, sy, &bx, &by))
        return 0;
    const LocatorView v = locator_view(m_ViewList, view);
    int32_t px = 0, py = 0, ph = 0;
    int entrance = 0, surface = 0;
    PickResult r{};
    if (!view_pick_tile_edge(v, bx, by, 0, &px, &py, &ph, &entrance, &surface, flags, &r))
        return 0;
    if (x)
        *x = px;
    if (y)
        *y = py;
    if (height)
        *height = ph;
    if (kind)
        *kind = entrance;
    int16_t qx = 0, qy = 0;
    uint16_t qz = 0;
    paint_screen_to_surface_in_tile(v.m_Target, v.m_Rotation, bx, by, uint16_t(px), uint16_t(py), &qx, &qy, &qz);
    // Tiles are 32 units wide, so clearing the low five bits gives a tile's corner. With px 64, qx
    // 70 lies in the same tile and qx 96 in the next.
    const bool inside = (qx & ~31) == (px & ~31) && (qy & ~31) == (py & ~31);
    uint8_t e = 0;
    if (inside) {
        e = uint8_t(paint_tile_edge_at_point(qx, qy));
    } else {
        // The surface point fell outside the picked tile, so the edge is taken from the point on
        // the plane at the picked height. The bit tells the caller so: edge 2 comes back as 130.
        int32_t tx = 0, ty = 0, th = 0;
        ScreenToTile(view, sx, sy, ph, &tx, &ty, &th);
        e = uint8_t(paint_tile_edge_at_point(tx, ty) | EDGE_FALLBACK);
    }
    if (edge)
        *edge = e;
    return 1;
}

int GameInterface::LocateRideEntranceAtScreenPoint(int view, int32_t sx, int32_t sy, int station, int side,
                                                   PickResult* result) {
    // LocateAtScreenPoint does nothing with a null result, so a local one takes its place when the
    // caller does not want the pick.
    PickResult local{};
    PickResult* r = result ? result : &local;
    LocateAtScreenPoint(view, sx, sy, RIDE_TRACK_MASK, r);
    if (r->m_HitType < 0)
        return 0;
    (void)station;
    return locator_ride_entrance_at(r->m_Locator, int(locator_index(r->m_Locator) & 0xFF), side);
}

// The caller's result describes what was picked, not whether the repaint changed anything. After a
// miss no repaint is tried.
void GameInterface::RepaintAtScreenPoint(int view, int32_t sx, int32_t sy, int colour1, int colour2, int colour3,
                                         PickResult* result) {
    PickResult local{};
    PickResult* r = result ? result : &local;
    LocateAtScreenPoint(view, sx, sy, REPAINT_MASK, r);
    if (r->m_HitType >= 0)
        locator_repaint(r->m_Locator, colour1, colour2, colour3);
}

bool GameInterface::PaintRideTrackAtScreenPoint(int view, int32_t sx, int32_t sy, int ride, int scheme) {
    if (scheme < 0 || scheme > 3 || ride < 0 || ride > 254)
        return false;
    PickResult pick{};
    LocateAtScreenPoint(view, sx, sy, RIDE_TRACK_MASK, &pick);
    // Only a locator to a tile element may go on to locator_element, so misses, entities and other
    // locators are turned away here.
    if (pick.m_HitType < 0 || pick.m_Entity != 0 || pick.m_Locator.m_ElementFlag != 1)
        return false;
    const TileElement* element = locator_element(pick.m_Locator);
    // Only a piece of the asking ride: another ride's track is never touched.
    if (element == nullptr || tile_element_get_kind(element) != TILE_ELEMENT_KIND_TRACK ||
        track_element_get_ride(element) != ride)
        return false;
    // The colour scheme is applied by the origin lookup itself, through the flag. It expects the
    // tile's corner and a height in map units: a base of 14 becomes 112.
    return track_piece_get_origin(pick.m_TileX & ~31, pick.m_TileY & ~31, tile_element_get_base(element) * 8,
                                  track_element_get_type(element), track_element_get_direction(element),
                                  TRACK_ORIGIN_SET_COLOUR_SCHEME, scheme, nullptr);
}

// ---- Touch scrolling ----------------------------------------------------------------------------

GameViewScroll GameInterface::BeginViewScroll(int view) {
    if (!in_use(m_ViewList, view))
        return GameViewScroll{};
    // Following is given up first, as it would keep pulling the view back to its target during the
    // drag.
    m_ViewList->SetFollowTarget(view, LOCATOR_UNIQUE_NONE, 0);
    GameViewScroll s = read_scroll(m_ViewList, view);
    s.m_DragActive = 1;
    s.m_Dx = s.m_Dy = 0;
    // ScrollView measures the whole drag from this centre, so it must be taken before the first
    // move.
    m_ViewList->GetViewCentre(view, &s.m_StartCentreX, &s.m_StartCentreY);
    write_scroll(m_ViewList, view, s);
    return s;
}

// Adds the move to the drag's total and places the centre from the start centre, not from the
// present one: moves of 5 and 3 are converted as one offset of 8, so rounding does not build up.
// BeginViewScroll must have set the start centre. Without a renderer the offset is 0 and the view
// stands at its start.
GameViewScroll GameInterface::ScrollView(int view, int32_t dx, int32_t dy, int32_t flag) {
    if (!in_use(m_ViewList, view))
        return GameViewScroll{};
    GameViewScroll s = read_scroll(m_ViewList, view);
    s.m_Dx += dx;
    s.m_Dy -= dy;
    int32_t a = 0, b = 0;
    if (g_GameViewRenderer)
        g_GameViewRenderer->ScreenDeltaToWorld(s.m_Dx, s.m_Dy, m_ViewList->GetZoomLevel(view),
                                               m_ViewList->GetZoomStep(view), m_ViewList->GetRotation(view), &a, &b);
    write_scroll(m_ViewList, view, s);
    m_ViewList->SetViewCentre(view, s.m_StartCentreX - a, s.m_StartCentreY - b, 0, GAME_VIEW_MOVE_JUMP, flag);
    view_mark_dirty(view);
    return s;
}

GameViewScroll GameInterface::ApplyViewScroll(int view) {
    if (!in_use(m_ViewList, view))
        return GameViewScroll{};
    // ScrollView and the pinch already placed the centre at the pending offset: moving it by the offset
    // again would make the view jump on by the whole drag when the finger lifts.
    GameViewScroll s = read_scroll(m_ViewList, view);
    // Clearing the offset along with the flag ends the drag where the view now stands.
    s.m_DragActive = 0;
    s.m_Dx = s.m_Dy = 0;
    write_scroll(m_ViewList, view, s);
    view_mark_dirty(view);
    return s;
}

// Moves the view by steps that grow with the zoom level, counting a at half the weight of b. At
// level 0 and rotation 0, a = 4 and b = 0 give A = 4 and B = 0, so the centre moves by +4 in x and
// -4 in y.
void GameInterface::ScrollViewByZoomSteps(int view, int32_t a, int32_t b) {
    if (!in_use(m_ViewList, view))
        return;
    const int32_t s = zoom_step_size(m_ViewList->GetZoomLevel(view));
    const int32_t B = -b * s;
    const int32_t A = (a * s) >> 1;
    int32_t dx = 0, dy = 0;
    // Each case is the one before it turned by a quarter, taking (dx, dy) to (-dy, dx). Keep that
    // relation if a sign is changed.
    switch (m_ViewList->GetRotation(view) & 3) {
    case 0: dx = B - A, dy = B + A; break;
    case 1: dx = -(B + A), dy = B - A; break;
    case 2: dx = A - B, dy = -(B + A); break;
    default: dx = B + A, dy = A - B; break;
    }
    int32_t cx = 0, cy = 0;
    m_ViewList->GetViewCentre(view, &cx, &cy);
    m_ViewList->SetViewCentre(view, cx - dx, cy - dy, 0, GAME_VIEW_MOVE_JUMP, 0);
    view_mark_dirty(view);
}

// Handles two fingers at once: their spread sets the zoom and their midpoint drags the view, so
// that the map point first under the midpoint stays there. Returns 1 if the view was placed anew,
// else 0; the first call of a pinch only records its start and returns 0.
int GameInterface::UpdateViewScroll(int view, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width,
                                    int32_t height, float scale) {
    if (!in_use(m_ViewList, view))
        return 0;
    GameViewScroll s = read_scroll(m_ViewList, view);
    const float fx = float(x1 - x2), fy = float(y1 - y2);
    const float distance = std::sqrt(fx * fx + fy * fy);
    // The midpoint is measured from the middle of the screen, with y turned round as ScrollView
    // does: touches at x 300 and 700 on a width of 800 give mx 100.
    const int32_t mx = (x1 + x2) / 2 - width / 2;
    const int32_t my = height / 2 - (y1 + y2) / 2;
    const int rotation = m_ViewList->GetRotation(view);
    // Reads the zoom anew at each call but keeps the rotation taken above, so what it returns
    // depends on whether SetZoomScale has already run.
    auto world_offset = [&](int32_t dx, int32_t dy, int32_t* a, int32_t* b) {
        *a = *b = 0;
        if (g_GameViewRenderer)
            g_GameViewRenderer->ScreenDeltaToWorld(dx, dy, m_ViewList->GetZoomLevel(view),
                                                   m_ViewList->GetZoomStep(view), rotation, a, b);
    };
    if (!s.m_PinchActive) {
        m_ViewList->SetFollowTarget(view, LOCATOR_UNIQUE_NONE, 0);
        s.m_PinchActive = 1;
        s.m_StartTouches[0] = x1;
        s.m_StartTouches[1] = y1;
        s.m_StartTouches[2] = x2;
        s.m_StartTouches[3] = y2;
        s.m_StartMidX = s.m_LastMidX = mx;
        s.m_StartMidY = s.m_LastMidY = my;
        s.m_StartZoomScale = m_ViewList->GetZoomScale(view);
        s.m_StartDistance = distance;
        // A drag under way already stands at its offset; the pinch starts from there.
        if (s.m_DragActive)
            s.m_PinchDuringDrag = 1;
        s.m_DragActive = 1;
        s.m_Dx = s.m_Dy = 0;
        m_ViewList->GetViewCentre(view, &s.m_StartCentreX, &s.m_StartCentreY);
        int32_t a = 0, b = 0;
        world_offset(s.m_StartMidX, s.m_StartMidY, &a, &b);
        // The anchor is the map point under the fingers' midpoint at the start: the centre plus
        // the midpoint's offset from it.
        s.m_AnchorX = s.m_StartCentreX + a;
        s.m_AnchorY = s.m_StartCentreY + b;
    }
    bool zoomed = false;
    const float d = distance - s.m_StartDistance;
    // Small changes of spread are ignored so that a plain two-finger drag does not zoom. At scale
    // 1, a start of 0.5 and a spread grown by 50 give 0.5 + 0.004 * 50 = 0.7. The test of scale
    // also keeps the division below from a zero divisor.
    if (std::fabs(d) > 8.0f * scale && scale > 0.0f) {
        float z = s.m_StartZoomScale + (PINCH_RATE / scale) * d;
        z = z < 0.0f ? 0.0f : (z > 1.0f ? 1.0f : z);
        // Has to be compared before SetZoomScale, after which the two would no longer differ.
        zoomed = z != m_ViewList->GetZoomScale(view);
        m_ViewList->SetZoomScale(view, z);
    }
    if (mx != s.m_LastMidX || my != s.m_LastMidY) {
        s.m_Dx += mx - s.m_LastMidX;
        s.m_Dy += my - s.m_LastMidY;
        s.m_LastMidX = mx;
        s.m_LastMidY = my;
    } else if (!zoomed) {
        // The record is written even though nothing moved, because the first call has just filled
        // in the start values that later calls need.
        write_scroll(m_ViewList, view, s);
        return 0;
    }
    int32_t a = 0, b = 0;
    // The drag's total plus the starting midpoint is the present midpoint. It is converted after
    // the zoom change, so subtracting it from the anchor keeps the anchor under the fingers at the
    // new zoom.
    world_offset(s.m_Dx + s.m_StartMidX, s.m_Dy + s.m_StartMidY, &a, &b);
    write_scroll(m_ViewList, view, s);
    m_ViewList->SetViewCentre(view, s.m_AnchorX - a, s.m_AnchorY - b, 0, GAME_VIEW_MOVE_JUMP, 0);
    view_mark_dirty(view);
    return 1;
}

// Ends the pinch. A drag that was under way before it goes on with the remaining finger; otherwise
// the drag state set by the pinch ends too.
GameViewScroll GameInterface::EndViewScroll(int view) {
    if (!in_use(m_ViewList, view))
        return GameViewScroll{};
    GameViewScroll s = read_scroll(m_ViewList, view);
    s.m_PinchActive = 0;
    if (s.m_PinchDuringDrag) {
        // The drag restarts from the present centre. With the old start centre the next ScrollView
        // would throw the view back to where the pinch began.
        s.m_Dx = s.m_Dy = 0;
        m_ViewList->GetViewCentre(view, &s.m_StartCentreX, &s.m_StartCentreY);
    } else {
        s.m_DragActive = 0;
    }
    write_scroll(m_ViewList, view, s);
    return s;
}
