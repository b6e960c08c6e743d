#include "game/paint/game_view_list.h"

#include <cstring>

#include "game/paint/game_view_renderer.h"

namespace {

constexpr float ZOOM_SCALES[4] = {0.25f, 0.5f, 0.75f, 1.0f};
constexpr float WIDE_ZOOM_SCALES[7] = {0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.95f, 1.0f};

float zoom_scale_of(const GameView& view, int level, int step) {
    if (view.m_WideZoom)
        return WIDE_ZOOM_SCALES[(GAME_VIEW_ZOOM_LEVEL_MAX - level) + step];
    return ZOOM_SCALES[GAME_VIEW_ZOOM_LEVEL_MAX - level];
}

// Screen pixels to buffer pixels, rounded up to an even number.
int32_t screen_to_buffer_even(int32_t value, bool horizontal) {
    const GameViewRenderer* renderer = g_GameViewRenderer;
    int32_t device = 0;
    int32_t buffer = 0;
    if (renderer) {
        int32_t dw = 0, dh = 0, bw = 0, bh = 0;
        renderer->GetDeviceSize(&dw, &dh);
        renderer->GetBufferSize(&bw, &bh);
        device = horizontal ? dw : dh;
        buffer = horizontal ? bw : bh;
    }
    const int64_t scaled = device > 0 ? int64_t(value) * buffer / device : value;
    return int32_t((scaled + 1) & ~int64_t(1));
}

int16_t round_down(int32_t value, int zoom) {
    const uint16_t mask = uint16_t(~((1u << zoom) - 1u));
    return int16_t(uint16_t(value) & mask);
}

}  // namespace

GameViewList::GameViewList(int count, int32_t mainWidth, int32_t mainHeight, int32_t width, int32_t height)
    : m_Count(count > 0 ? count : 0) {
    m_Views = new GameView[size_t(m_Count)];
    for (int i = 0; i < m_Count; ++i) {
        GameView& view = m_Views[i];
        view.m_BitmapWidth = i == 0 ? mainWidth : width;
        view.m_BitmapHeight = i == 0 ? mainHeight : height;
        view.m_Width = view.m_BitmapWidth;
        view.m_Height = view.m_BitmapHeight;
        view.m_CentreX = view.m_TargetX = view.m_Width / 2;
        view.m_CentreY = view.m_TargetY = view.m_Height / 2;
    }
}

GameViewList::~GameViewList() { delete[] m_Views; }

GameView* GameViewList::View(int index) { return index >= 0 && index < m_Count ? &m_Views[index] : nullptr; }

const GameView* GameViewList::View(int index) const {
    return index >= 0 && index < m_Count ? &m_Views[index] : nullptr;
}

GameView* GameViewList::Used(int index) {
    GameView* view = View(index);
    return view && view->m_InUse ? view : nullptr;
}

const GameView* GameViewList::Used(int index) const {
    const GameView* view = View(index);
    return view && view->m_InUse ? view : nullptr;
}

int GameViewList::AcquireView(int wideZoom, int allowMain) {
    for (int i = allowMain ? 0 : 1; i < m_Count; ++i) {
        GameView& view = m_Views[i];
        if (view.m_InUse)
            continue;
        view.m_InUse = 1;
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
    if (GameView* view = View(index))
        view->m_InUse = 0;
}

void GameViewList::ReleaseAll() {
    for (int i = 0; i < m_Count; ++i)
        m_Views[i].m_InUse = 0;
}

int GameViewList::NextActiveView() {
    for (int i = m_Cursor + 1; i < m_Count; ++i) {
        if (m_Views[i].m_InUse) {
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
    const int32_t A = -((w / 2) << z);
    const int32_t B = -((h / 2) << z);
    const int32_t a = A / 2;
    int32_t x = 0;
    int32_t y = 0;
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
    target->m_Bits = nullptr;  // no bitmap yet
    target->m_X = round_down(x, z);
    target->m_Y = round_down(y, z);
    target->m_Width = uint16_t(w << z);
    target->m_Height = uint16_t(h << z);
    target->m_Pitch = uint16_t((w + 3) & ~3);
    target->m_Zoom = uint16_t(z);
    return true;
}

int GameViewList::UpdatePosition(GameView& view) {
    if (view.m_MoveType == GAME_VIEW_MOVE_NONE)
        return 0;
    int32_t x = view.m_TargetX;
    int32_t y = view.m_TargetY;
    const int32_t z = view.m_TargetZ;
    switch (view.m_Rotation & 3) {
    case 0: x -= z, y -= z; break;
    case 1: x += z, y -= z; break;
    case 2: x += z, y += z; break;
    default: x -= z, y += z; break;
    }
    if (x == view.m_CentreX && y == view.m_CentreY && view.m_CentreZ == 0)
        return 0;
    view.m_CentreX = x;
    view.m_CentreY = y;
    view.m_CentreZ = 0;
    return 1;
}

int GameViewList::SetViewCentre(int index, int32_t x, int32_t y, int32_t z, int32_t moveType, int32_t skipVoidTest) {
    GameView* view = Used(index);
    if (!view)
        return 0;
    view->m_TargetX = x;
    view->m_TargetY = y;
    view->m_TargetZ = z;
    view->m_MoveType = moveType;
    view->m_SkipVoidTest = skipVoidTest;
    return UpdatePosition(*view);
}

int GameViewList::SetViewTarget(int index, int32_t x, int32_t y, int32_t z, int32_t moveType) {
    GameView* view = Used(index);
    if (!view)
        return 0;
    view->m_TargetX = x;
    view->m_TargetY = y;
    view->m_TargetZ = z;
    view->m_MoveType = moveType;
    return UpdatePosition(*view);
}

int GameViewList::UpdateView(int index) {
    GameView* view = Used(index);
    return view ? UpdatePosition(*view) : 0;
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
    return view ? view->m_VoidOnly : 0;
}

void GameViewList::SetFollowTarget(int index, int64_t uniqueId, int32_t kind) {
    if (GameView* view = Used(index)) {
        view->m_FollowTarget = uniqueId;
        view->m_FollowKind = kind;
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
    if (uniqueId == -1)
        return;
    for (int i = 0; i < m_Count; ++i) {
        GameView& view = m_Views[i];
        if (view.m_InUse && view.m_FollowTarget == uniqueId) {
            view.m_FollowTarget = -1;
            view.m_FollowKind = 0;
        }
    }
}

void GameViewList::StopAllFollowing() {
    for (int i = 0; i < m_Count; ++i) {
        GameView& view = m_Views[i];
        if (view.m_InUse) {
            view.m_FollowTarget = -1;
            view.m_FollowKind = -1;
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

void GameViewList::SetRotation(int index, int rotation) {
    GameView* view = Used(index);
    if (!view)
        return;
    view->m_Rotation = uint8_t(rotation & 3);
    if (index != 0) {
        view->m_MoveType = view->m_FollowKind;
        view->m_SkipVoidTest = 0;
        UpdatePosition(*view);
    }
}

int GameViewList::GetRotation(int index) const {
    const GameView* view = Used(index);
    return view ? view->m_Rotation : 0;
}

void GameViewList::SetZoom(GameView& view, int level, int step) {
    if (step != view.m_ZoomStep) {
        view.m_Width = step != 0 ? view.m_BaseWidth / (step + 1) : view.m_BaseWidth;
        view.m_Height = step != 0 ? view.m_BaseHeight / (step + 1) : view.m_BaseHeight;
        view.m_ZoomStep = uint8_t(step);
    }
    view.m_ZoomLevel = uint8_t(level);
}

void GameViewList::SetZoomLevel(int index, int level, int step) {
    GameView* view = Used(index);
    if (!view)
        return;
    level = level < 0 ? 0 : (level > GAME_VIEW_ZOOM_LEVEL_MAX ? GAME_VIEW_ZOOM_LEVEL_MAX : level);
    step = level == 0 ? (step < 0 ? 0 : (step > GAME_VIEW_ZOOM_STEP_MAX ? GAME_VIEW_ZOOM_STEP_MAX : step)) : 0;
    // Ordinary views have no sub-levels in their scale table.
    view->m_ZoomScale = zoom_scale_of(*view, level, view->m_WideZoom ? step : 0);
    SetZoom(*view, level, step);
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

void GameViewList::ResizeView(int index, int32_t width, int32_t height, int exact) {
    GameView* view = Used(index);
    if (!view)
        return;
    view->m_RequestedWidth = width;
    view->m_RequestedHeight = height;
    int32_t w = exact ? width : screen_to_buffer_even(width, true);
    int32_t h = exact ? height : screen_to_buffer_even(height, false);
    // The picture is painted into the bitmap: never larger than it.
    w = w < 0 ? 0 : (w > view->m_BitmapWidth ? view->m_BitmapWidth : w);
    h = h < 0 ? 0 : (h > view->m_BitmapHeight ? view->m_BitmapHeight : h);
    view->m_Width = view->m_BaseWidth = w;
    view->m_Height = view->m_BaseHeight = h;
}

void GameViewList::SetScreenOffset(int index, int32_t x, int32_t y) {
    if (GameView* view = Used(index)) {
        view->m_ScreenX = x;
        view->m_ScreenY = y;
    }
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
    return view ? view->m_ScrollRecord : nullptr;
}

void GameViewList::SetPaletteForFlags(const uint8_t*, uint8_t) {}
