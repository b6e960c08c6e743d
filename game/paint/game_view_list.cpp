/*
 * Manages a fixed pool of views onto the map, each painting into its own bitmap, and works out
 * what each one shows. A caller takes a slot with AcquireView, gives it a size with ResizeView or
 * SelectRegion and then steers it by index; methods that look the view up through Used do nothing,
 * or return a default, for a slot not in use. Movement calls store a target, and each
 * UpdatePosition brings the centre closer to it. GetDrawingTarget finally turns centre, size,
 * rotation and zoom into the surface a painter writes to.
 */
#include "game/paint/game_view_list.h"

#include <cstdlib>
#include <cstring>

#include "game/paint/IndexedBitmap.h"
#include "game/paint/game_view_renderer.h"

namespace {

// Ordered from far to near: the first entry belongs to the highest zoom level, the last to level
// 0.
constexpr float ZOOM_SCALES[4] = {0.25f, 0.5f, 0.75f, 1.0f};
// The first four entries are the zoom levels from far to near, the last three the extra steps that
// exist only at level 0.
constexpr float WIDE_ZOOM_SCALES[7] = {0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.95f, 1.0f};

// The level must already be clamped, and the step may be above 0 only at level 0; otherwise the
// sum would mix the two parts of the wide table.
float zoom_scale_of(const GameView& view, int level, int step) {
    if (view.m_WideZoom)
        return WIDE_ZOOM_SCALES[(GAME_VIEW_ZOOM_LEVEL_MAX - level) + step];
    return ZOOM_SCALES[GAME_VIEW_ZOOM_LEVEL_MAX - level];
}

int clamp_int(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

// Screen pixels to buffer pixels, rounded up to an even number.
void screen_to_buffer_even(int32_t width, int32_t height, int32_t* w, int32_t* h) {
    // The renderer knows how screen and buffer pixels relate. Without one they count as equal and
    // odd sizes go up by one: 101 becomes 102.
    if (g_GameViewRenderer) {
        g_GameViewRenderer->ScreenToBufferEven(width, height, w, h);
        return;
    }
    *w = (width + 1) & ~1;
    *h = (height + 1) & ~1;
}

// Clearing the low bits of the two's complement value rounds towards minus infinity, also below
// zero: -5 at zoom 2 becomes -8. Plain division would round negative values the other way and
// shift the picture near the origin.
int16_t round_down(int32_t value, int zoom) {
    const uint16_t mask = uint16_t(~((1u << zoom) - 1u));
    return int16_t(uint16_t(value) & mask);
}

// One coordinate of an ease: the target minus the remaining share of the distance.
int32_t eased(int32_t target, int32_t previous, int32_t steps) {
    // The share still to go is steps squared over 65536, so the move slows down as it arrives.
    // From 0 to 1000 with 128 steps left the share is a quarter, 250, and the result is 750.
    // Adding 0x8000 rounds to the nearest unit, and working on the absolute distance makes both
    // directions round alike.
    const uint64_t d = uint64_t(steps) * uint64_t(steps);
    const uint64_t distance = uint64_t(std::llabs(int64_t(target) - previous));
    const int64_t k = int64_t((distance * d + 0x8000) >> 16);
    return int32_t(target < previous ? target + k : target - k);
}

// Makes the current centre the start of the next ease. Without this the remaining share would be
// measured from an older start and the picture would jump.
void restart_ease(GameView& view) {
    view.m_PreviousX = view.m_CentreX;
    view.m_PreviousY = view.m_CentreY;
    view.m_PreviousZ = view.m_CentreZ;
    view.m_EaseSteps = GAME_VIEW_EASE_START;
}

}  // namespace

// ---- The record ----------------------------------------------------------------------------------

GameView::GameView(int32_t width, int32_t height)
    : m_Width(width),
      m_Height(height),
      m_CentreX(width / 2),
      m_CentreY(height / 2),
      m_TargetX(width / 2),
      m_TargetY(height / 2),
      m_Bitmap(new IndexedBitmap(width, height)) {}

GameView::~GameView() { delete m_Bitmap; }

// Samples a rectangle an eighth in from each edge of the drawing area, every fifth pixel along its
// four sides. For 800x600 those are the columns 100 and 700 and the rows 75 and 525. The first
// pixel of another colour ends the test, so a view showing any land there is dismissed quickly.
bool GameView::SeesOnlyVoid() const {
    const int32_t cw = m_Bitmap->GetClipWidth();
    const int32_t ch = m_Bitmap->GetClipHeight();
    const int32_t pitch = m_Bitmap->GetPitch();
    const uint8_t* pixels = m_Bitmap->GetPixels();
    const int32_t x0 = cw / 8, x1 = cw - cw / 8;
    const int32_t y0 = ch / 8, y1 = ch - ch / 8;
    int samples = 0;
    // Areas under 8 pixels put the far row and column outside the area: those are not read.
    auto is_void = [&](int32_t x, int32_t y) {
        if (x < 0 || y < 0 || x >= cw || y >= ch)
            return true;
        ++samples;
        return pixels[size_t(y) * size_t(pitch) + size_t(x)] == GAME_VIEW_VOID_COLOUR;
    };
    for (int32_t x = x0; x < x1; x += 5)
        if (!is_void(x, y0) || !is_void(x, y1))
            return false;
    for (int32_t y = y0; y < y1; y += 5)
        if (!is_void(x0, y) || !is_void(x1, y))
            return false;
    // An area too small to give a single sample does not count as void.
    return samples > 0;
}

int GameView::UpdatePosition() {
    // Tested before the early return for views that do not move, so a resting main view is judged
    // too. It looks at the pixels as last painted, before the centre changes below. Dragging,
    // pinching, following or a set skip flag leave the answer at 0.
    m_VoidOnly = 0;
    if (m_Main && m_ScrollRecord[GAME_VIEW_SCROLL_DRAG_BYTE] == 0 && m_ScrollRecord[GAME_VIEW_SCROLL_PINCH_BYTE] == 0 &&
        (m_SkipVoidTest & 0xFF) == 0 && m_FollowTarget == -1)
        m_VoidOnly = SeesOnlyVoid() ? 1 : 0;
    if (m_MoveType == GAME_VIEW_MOVE_NONE)
        return 0;

    int32_t x = m_TargetX;
    int32_t y = m_TargetY;
    const int32_t z = m_TargetZ;
    // Replaces the target by the ground point that appears at the same place on screen: height
    // moves a point along the view's diagonal, whose direction depends on the rotation. A target
    // of (1000, 1000) at height 48 becomes (952, 952) in rotation 0.
    switch (m_Rotation & 3) {
    case 0: x -= z, y -= z; break;
    case 1: x += z, y -= z; break;
    case 2: x += z, y += z; break;
    default: x -= z, y += z; break;
    }

    int32_t nx = x, ny = y, nz = 0;
    // A jump takes the target at once. The eases take a fixed amount off the remaining steps per
    // call, so a larger amount arrives in fewer calls; other move types keep the share as it
    // stands.
    if (m_MoveType != GAME_VIEW_MOVE_JUMP) {
        switch (m_MoveType) {
        case GAME_VIEW_MOVE_EASE_SLOW: m_EaseSteps -= 4; break;
        case GAME_VIEW_MOVE_EASE: m_EaseSteps -= 5; break;
        case GAME_VIEW_MOVE_EASE_FAST: m_EaseSteps -= 8; break;
        default: break;
        }
        if (m_EaseSteps <= 0) {
            m_EaseSteps = 0;
        } else {
            const int32_t d = m_EaseSteps;
            nx = eased(x, m_PreviousX, d);
            ny = eased(y, m_PreviousY, d);
            // Height eases towards 0 and not towards the target's height, because that height is
            // already part of x and y. From 48 with 128 steps left it comes to 12.
            const uint64_t share = uint64_t(std::llabs(int64_t(m_PreviousZ))) * uint64_t(d) * uint64_t(d);
            const int32_t k = int32_t((share + 0x8000) >> 16);
            nz = m_PreviousZ < 0 ? -k : k;
        }
    }
    // The result tells the caller whether the centre really moved; a finished ease keeps returning
    // 0.
    if (nx == m_CentreX && ny == m_CentreY && nz == m_CentreZ)
        return 0;
    m_CentreX = nx;
    m_CentreY = ny;
    m_CentreZ = nz;
    return 1;
}

void GameView::SetZoom(int level, int step) {
    if (step != m_ZoomStep) {
        // Divides the base size, never the current one, so changing steps repeatedly does not
        // shrink the view further each time. From a base width of 800, step 1 gives 400 and step 3
        // gives 200. The clip has to follow, as painters use its pitch.
        m_Width = step != 0 ? m_BaseWidth / (step + 1) : m_BaseWidth;
        m_Height = step != 0 ? m_BaseHeight / (step + 1) : m_BaseHeight;
        m_Bitmap->SetClipSize(m_Width, m_Height);
        m_ZoomStep = uint8_t(step);
    }
    m_ZoomLevel = uint8_t(level);
}

// ---- The list -----------------------------------------------------------------------------------

GameViewList::GameViewList(int count, int32_t mainWidth, int32_t mainHeight, int32_t width, int32_t height)
    : m_Count(count > 0 ? count : 0) {
    // The bitmaps are allocated here and kept for the life of the list. Slots are reused, so these
    // sizes are the upper limit for any later ResizeView.
    m_Views = new GameView*[size_t(m_Count ? m_Count : 1)];
    for (int i = 0; i < m_Count; ++i)
        m_Views[i] = i == 0 ? new GameView(mainWidth, mainHeight) : new GameView(width, height);
}

GameViewList::~GameViewList() {
    for (int i = 0; i < m_Count; ++i)
        delete m_Views[i];
    delete[] m_Views;
}

GameView* GameViewList::View(int index) { return index >= 0 && index < m_Count ? m_Views[index] : nullptr; }

const GameView* GameViewList::View(int index) const { return index >= 0 && index < m_Count ? m_Views[index] : nullptr; }

// The gate for nearly all calls by index: a number out of range and a slot not in use both give
// null, which callers treat alike.
GameView* GameViewList::Used(int index) {
    GameView* view = View(index);
    return view && view->m_InUse ? view : nullptr;
}

const GameView* GameViewList::Used(int index) const {
    const GameView* view = View(index);
    return view && view->m_InUse ? view : nullptr;
}

// Hands out the lowest free slot, or -1 when there is none. Slot 0 is the main view and is
// considered only when the caller allows it.
int GameViewList::AcquireView(int wideZoom, int allowMain) {
    for (int i = allowMain ? 0 : 1; i < m_Count; ++i) {
        GameView& view = *m_Views[i];
        if (view.m_InUse)
            continue;
        view.m_InUse = 1;
        // Drops the regions and the clip of the slot's previous user, which would otherwise decide
        // where the new one paints.
        view.m_Bitmap->ResetRegions();
        view.m_Flags = 0;
        std::memset(view.m_ScrollRecord, 0, sizeof view.m_ScrollRecord);
        view.m_Main = i == 0 ? 1 : 0;
        view.m_WideZoom = wideZoom ? 1 : 0;
        view.m_LinkedView = -1;
        view.m_Width = 0;  // the height stays: the caller resizes
        view.m_ZoomScale = 1.0f;
        view.m_Rotation = 0;
        view.m_ZoomLevel = 0;
        view.m_ZoomStep = 0;
        view.m_RenderCount = 0;
        view.m_RenderFlags = 0;
        return i;
    }
    return -1;
}

void GameViewList::ReleaseView(int index) {
    // Only marks the slot free; the view and its bitmap stay allocated for the next AcquireView.
    if (GameView* view = View(index))
        view->m_InUse = 0;
}

void GameViewList::ReleaseAll() {
    for (int i = 0; i < m_Count; ++i)
        m_Views[i]->m_InUse = 0;
}

int GameViewList::NextActiveView() {
    // Continues behind the last view returned. Once the end is reached the cursor stays at
    // m_Count, so further calls return -1 until it is set back.
    for (int i = m_Cursor + 1; i < m_Count; ++i) {
        if (m_Views[i]->m_InUse) {
            m_Cursor = i;
            return i;
        }
    }
    m_Cursor = m_Count;
    return -1;
}

const GameViewBitmapInfo* GameViewList::GetBitmapInfo(int index) {
    const GameView* view = Used(index);
    if (!view)
        return nullptr;
    // The list has a single info record, so the next call for any view overwrites what the
    // returned pointer shows. Copy it before asking for another.
    m_BitmapInfo = {view->m_Bitmap,  view->m_Width,          view->m_Height,         view->m_ScreenX,
                    view->m_ScreenY, view->m_RequestedWidth, view->m_RequestedHeight};
    return &m_BitmapInfo;
}

bool GameViewList::GetDrawingTarget(int index, DrawingTarget* target) const {
    const GameView* view = Used(index);
    if (!view || !target)
        return false;
    const int z = view->m_ZoomLevel;
    const int32_t w = view->m_Width;
    const int32_t h = view->m_Height;
    const int32_t cx = view->m_CentreX;
    const int32_t cy = view->m_CentreY;
    // A and B are minus half the picture's width and height in full-size units, the way from the
    // centre to the top-left corner. For a 640x400 picture at zoom 1 they are -640 and -400.
    const int32_t A = -((w / 2) << z);
    const int32_t B = -((h / 2) << z);
    const int32_t a = A / 2;
    int32_t x = 0;
    int32_t y = 0;
    // Each case projects the centre for its rotation and adds A and B. Apart from rounding, x and
    // y come to: rotation 0, cy - cx + A and (cx + cy) / 2 + B; 1, A - cx - cy and (cy - cx) / 2 +
    // B; 2, cx - cy + A and B - (cx + cy) / 2; 3, cx + cy + A and (cx - cy) / 2 + B. With the size
    // above and a centre of (1000, 2000), rotation 0 gives P = 920 and Q = 1280, so the corner is
    // (360, 1100).
    switch (view->m_Rotation & 3) {
    case 0: {
        const int32_t P = B - a + cx;
        const int32_t Q = B + a + cy;
        x = Q - P;
        y = Q / 2 + P / 2;
        break;
    }
    case 1: {
        const int32_t P = cx - B - a;
        const int32_t Q = B - a + cy;
        x = -(Q + P);
        y = Q / 2 - P / 2;
        break;
    }
    case 2: {
        const int32_t P = cx - B + a;
        const int32_t Q = cy - B - a;
        x = P - Q;
        y = -(Q / 2 + P / 2);
        break;
    }
    default: {
        const int32_t P = B + a + cx;
        const int32_t Q = cy - B + a;
        x = Q + P;
        y = (P - Q) / 2;
        break;
    }
    }
    target->m_Bits = view->m_Bitmap->GetPixels();
    // The corner is kept on a multiple of 2^zoom, so that it falls on a whole painted pixel.
    target->m_X = round_down(x, z);
    target->m_Y = round_down(y, z);
    // Sizes go out in full-size units while the bitmap holds w by h pixels: 640 wide at zoom 1 is
    // passed as 1280.
    target->m_Width = uint16_t(w << z);
    target->m_Height = uint16_t(h << z);
    target->m_Pitch = uint16_t(view->m_Bitmap->GetPitch());
    target->m_Zoom = uint16_t(z);
    return true;
}

const DrawingTarget* GameViewList::GetDrawingTarget(int index) {
    // Points at one shared target, valid until the next call for any view; the other overload
    // fills a target the caller owns.
    return GetDrawingTarget(index, &m_Target) ? &m_Target : nullptr;
}

// ---- Movement -----------------------------------------------------------------------------------

int GameViewList::SetViewCentre(int index, int32_t x, int32_t y, int32_t z, int32_t moveType, int32_t skipVoidTest) {
    GameView* view = Used(index);
    if (!view)
        return 0;
    // Restarted before the new target is stored, so the move begins at the centre now on screen.
    // The first step is taken at once by the update at the end.
    restart_ease(*view);
    view->m_TargetX = x;
    view->m_TargetY = y;
    view->m_TargetZ = z;
    view->m_MoveType = moveType;
    view->m_SkipVoidTest = skipVoidTest;
    return view->UpdatePosition();
}

// Unlike SetViewCentre this leaves a running ease and the void setting alone, so a target that
// keeps moving can be tracked without starting the ease afresh each time.
int GameViewList::SetViewTarget(int index, int32_t x, int32_t y, int32_t z, int32_t moveType) {
    GameView* view = Used(index);
    if (!view)
        return 0;
    view->m_TargetX = x;
    view->m_TargetY = y;
    view->m_TargetZ = z;
    view->m_MoveType = moveType;
    return view->UpdatePosition();
}

int GameViewList::UpdateView(int index) {
    GameView* view = Used(index);
    return view ? view->UpdatePosition() : 0;
}

void GameViewList::GetViewCentre(int index, int32_t* x, int32_t* y) const {
    const GameView* view = Used(index);
    if (x)
        *x = view ? view->m_CentreX : 0;
    if (y)
        *y = view ? view->m_CentreY : 0;
}

void GameViewList::GetViewTarget(int index, int32_t* x, int32_t* y, int32_t* z) const {
    const GameView* view = Used(index);
    if (x)
        *x = view ? view->m_TargetX : 0;
    if (y)
        *y = view ? view->m_TargetY : 0;
    if (z)
        *z = view ? view->m_TargetZ : 0;
}

int GameViewList::IsVoidOnly(int index) const {
    const GameView* view = Used(index);
    // The answer of the last UpdatePosition, not a new look at the pixels.
    return view ? view->m_VoidOnly : 0;
}

// ---- Following ----------------------------------------------------------------------------------

void GameViewList::SetFollowTarget(int index, int64_t uniqueId, int32_t kind) {
    if (GameView* view = Used(index)) {
        view->m_FollowTarget = uniqueId;
        // SetRotation later uses the kind as the move type when it turns the view.
        view->m_FollowKind = kind;
        restart_ease(*view);
    }
}

int64_t GameViewList::GetFollowTarget(int index) const {
    const GameView* view = Used(index);
    return view ? view->m_FollowTarget : -1;
}

int32_t GameViewList::GetFollowKind(int index) const {
    const GameView* view = Used(index);
    return view ? view->m_FollowKind : 0;
}

void GameViewList::StopFollowing(int64_t uniqueId) {
    // -1 means that nothing is followed. Without this test it would match every idle view and
    // restart their eases.
    if (uniqueId == -1)
        return;
    for (int i = 0; i < m_Count; ++i) {
        GameView& view = *m_Views[i];
        if (view.m_InUse && view.m_FollowTarget == uniqueId) {
            view.m_FollowTarget = -1;
            view.m_FollowKind = 0;
            restart_ease(view);
        }
    }
}

void GameViewList::StopAllFollowing() {
    for (int i = 0; i < m_Count; ++i) {
        GameView& view = *m_Views[i];
        if (view.m_InUse) {
            view.m_FollowTarget = -1;
            view.m_FollowKind = -1;
            restart_ease(view);
        }
    }
}

void GameViewList::SetAlternateTarget(int index, int64_t uniqueId) {
    if (GameView* view = Used(index))
        view->m_AlternateTarget = uniqueId;
}

int64_t GameViewList::GetAlternateTarget(int index) const {
    const GameView* view = Used(index);
    return view ? view->m_AlternateTarget : -1;
}

// ---- Rotation and zoom --------------------------------------------------------------------------

void GameViewList::SetRotation(int index, int rotation) {
    GameView* view = Used(index);
    if (!view)
        return;
    // The mask wraps turns in both directions: -1 becomes 3 and 4 becomes 0.
    view->m_Rotation = uint8_t(rotation & 3);
    // The ground point for a target above 0 depends on the rotation, so the other views are aimed
    // again straight away. View 0 only stores the new rotation.
    if (index != 0) {
        restart_ease(*view);
        view->m_MoveType = view->m_FollowKind;
        view->m_SkipVoidTest = 0;
        view->UpdatePosition();
    }
}

int GameViewList::GetRotation(int index) const {
    const GameView* view = Used(index);
    return view ? view->m_Rotation : 0;
}

void GameViewList::SetZoomLevel(int index, int level, int step) {
    GameView* view = Used(index);
    if (!view)
        return;
    level = clamp_int(level, 0, GAME_VIEW_ZOOM_LEVEL_MAX);
    // Steps go further in from level 0, so at any other level they are dropped.
    step = level == 0 ? clamp_int(step, 0, GAME_VIEW_ZOOM_STEP_MAX) : 0;
    view->m_ZoomScale = zoom_scale_of(*view, level, view->m_WideZoom ? step : 0);
    view->SetZoom(level, step);
}

void GameViewList::StepZoom(int index, int direction) {
    GameView* view = Used(index);
    if (!view)
        return;
    int level = view->m_ZoomLevel;
    int step = view->m_ZoomStep;
    // Levels and steps form one line. Zooming in counts the level down to 0 and then the steps up;
    // zooming out goes back the same way, steps first. A direction of 0 counts as out.
    if (direction > 0) {
        if (level > 0) {
            --level;
        } else {
            level = 0;
            step = step + 1 > GAME_VIEW_ZOOM_STEP_MAX ? GAME_VIEW_ZOOM_STEP_MAX : step + 1;
        }
    } else if (step > 0) {
        --step;
    } else {
        step = 0;
        ++level;
    }
    level = level > GAME_VIEW_ZOOM_LEVEL_MAX ? GAME_VIEW_ZOOM_LEVEL_MAX : level;
    // Without wide zoom there is nothing nearer than level 0, so the step just added is taken away
    // again and zooming in stops there.
    if (!view->m_WideZoom || level != 0)
        step = 0;
    view->m_ZoomScale = zoom_scale_of(*view, level, step);
    view->SetZoom(level, step);
}

void GameViewList::SetZoomScale(int index, float scale) {
    GameView* view = Used(index);
    if (!view)
        return;
    // The scale is kept exactly as given, while level and step come from the first table entry
    // that is not below it. Normally 0.6 stops at 0.75, index 2, which is level 1. With wide zoom
    // 0.7 stops at 0.75, index 4, which is level 0 with step 1. The last entry is never compared:
    // anything above the one before it gets the nearest zoom.
    view->m_ZoomScale = scale;
    const float* table = view->m_WideZoom ? WIDE_ZOOM_SCALES : ZOOM_SCALES;
    const int thresholds = view->m_WideZoom ? 6 : 3;
    int k = thresholds;
    for (int i = 0; i < thresholds; ++i) {
        if (!(table[i] < scale)) {
            k = i;
            break;
        }
    }
    const int level = k <= 3 ? 3 - k : 0;
    const int step = k >= 3 ? k - 3 : 0;
    view->SetZoom(level, step);
}

int GameViewList::GetZoomLevel(int index) const {
    const GameView* view = Used(index);
    return view ? view->m_ZoomLevel : 0;
}

int GameViewList::GetZoomStep(int index) const {
    const GameView* view = Used(index);
    return view ? view->m_ZoomStep : 0;
}

float GameViewList::GetZoomScale(int index) const {
    const GameView* view = Used(index);
    return view ? view->m_ZoomScale : 1.0f;
}

// ---- Size, regions, colours ---------------------------------------------------------------------

void GameViewList::ResizeView(int index, int32_t width, int32_t height, int exact) {
    GameView* view = Used(index);
    if (!view)
        return;
    // The size asked for is remembered before rounding and clamping; GetBitmapInfo reports it next
    // to the size really painted.
    view->m_RequestedWidth = width;
    view->m_RequestedHeight = height;
    int32_t w = width;
    int32_t h = height;
    if (!exact)
        screen_to_buffer_even(width, height, &w, &h);
    // The picture is painted into the bitmap: never larger than it.
    w = clamp_int(w, 0, view->m_Bitmap->GetWidth());
    h = clamp_int(h, 0, view->m_Bitmap->GetHeight());
    // The base is what SetZoom divides when the step changes, so it must be set together with the
    // current size.
    view->m_Width = view->m_BaseWidth = w;
    view->m_Height = view->m_BaseHeight = h;
    view->m_Bitmap->SetClipSize(w, h);
}

void GameViewList::SetScreenOffset(int index, int32_t x, int32_t y) {
    if (GameView* view = Used(index)) {
        view->m_ScreenX = x;
        view->m_ScreenY = y;
    }
}

void GameViewList::SetRegion(int index, int region, int32_t offset, int32_t width, int32_t height) {
    if (GameView* view = Used(index))
        view->m_Bitmap->DefineRegion(region, offset, width, height);
}

void GameViewList::ResetRegions(int index) {
    if (GameView* view = Used(index))
        view->m_Bitmap->ResetRegions();
}

void GameViewList::SelectRegion(int index, int region) {
    GameView* view = Used(index);
    if (!view)
        return;
    view->m_Bitmap->SelectRegion(region);
    // Read back from the bitmap instead of from the region, since the bitmap may have clamped the
    // size or fallen back to its full area.
    const int32_t w = view->m_Bitmap->GetClipWidth();
    const int32_t h = view->m_Bitmap->GetClipHeight();
    view->m_RequestedWidth = view->m_Width = view->m_BaseWidth = w;
    view->m_RequestedHeight = view->m_Height = view->m_BaseHeight = h;
}

// Entry 0 is the background. SetPaletteForFlags leaves it out, so a colour set here outlasts
// palette changes.
void GameViewList::SetBackgroundColour(int index, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (GameView* view = Used(index))
        view->m_Bitmap->SetPaletteEntry(0, r, g, b, a);
}

void GameViewList::ClearBitmap(int index, uint8_t) {
    if (GameView* view = Used(index))
        view->m_Bitmap->Clear();
}

void GameViewList::SetViewFlags(int index, uint8_t flags) {
    if (GameView* view = Used(index))
        view->m_Flags = flags;
}

uint8_t GameViewList::GetViewFlags(int index) const {
    const GameView* view = Used(index);
    return view ? view->m_Flags : 0;
}

void GameViewList::SetLinkedView(int index, int32_t linked) {
    if (GameView* view = Used(index))
        view->m_LinkedView = linked;
}

int32_t GameViewList::GetLinkedView(int index) const {
    const GameView* view = Used(index);
    return view ? view->m_LinkedView : 0;
}

void GameViewList::SetRenderFlags(int index, uint16_t flags) {
    if (GameView* view = Used(index))
        view->m_RenderFlags = flags;
}

uint16_t GameViewList::GetRenderFlags(int index) const {
    const GameView* view = Used(index);
    return view ? view->m_RenderFlags : 0;
}

void GameViewList::CountRender(int index) {
    if (GameView* view = Used(index))
        ++view->m_RenderCount;
}

void GameViewList::ClearRenderCount(int index) {
    if (GameView* view = Used(index))
        view->m_RenderCount = 0;
}

int32_t GameViewList::GetRenderCount(int index) const {
    const GameView* view = Used(index);
    return view ? view->m_RenderCount : 0;
}

uint8_t* GameViewList::GetScrollRecord(int index) {
    GameView* view = Used(index);
    // The live record, not a copy: UpdatePosition reads its drag and pinch bytes, so what a caller
    // writes here decides whether the void test runs.
    return view ? view->m_ScrollRecord : nullptr;
}

void GameViewList::SetPaletteForFlags(const uint8_t* palette, uint8_t flags) {
    if (!palette)
        return;
    for (int i = 0; i < m_Count; ++i) {
        GameView& view = *m_Views[i];
        // The flags must be equal as a whole, not share a bit: a view with flags 3 does not take
        // the palette meant for 1.
        if (!view.m_InUse || view.m_Flags != flags)
            continue;
        // The source has 4 bytes per entry counted from entry 0; its fourth byte is ignored and
        // alpha becomes 255.
        for (int e = 1; e < 256; ++e)
            view.m_Bitmap->SetPaletteEntry(uint8_t(e), palette[e * 4], palette[e * 4 + 1], palette[e * 4 + 2], 255);
    }
}
