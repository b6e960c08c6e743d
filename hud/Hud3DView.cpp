// The park view's input: touch drag, fling and pinch, wheel and zoom keys, mouse drags (the
// right button's scroll, the left button's pan), key and edge scrolling, gamepad scrolling,
// zooming, rotation and guest pick-up, all on view 0.
#include "hud/Hud3DView.h"

#include <cmath>

#include "engine/EngineLog.h"
#include "engine/Gamepad.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "game/core/sprite_types.h"
#include "game/peeps/peep_pickup_types.h"
#include "gui/GUIContentView.h"
#include "gui/GUIManager.h"
#include "gui/GUITypes.h"
#include "hud/HudFloatingInfo.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudPersonTrails.h"
#include "hud/HudScenery.h"

namespace {

constexpr int MAIN_VIEW = 0;
constexpr uint32_t PICK_MASK_PERSONS = 0x2800;
// Gamepad actions of the park view.
constexpr int PAD_STICK = 15;
constexpr int PAD_SCROLL_BEGIN = 16;
constexpr int PAD_SCROLL = 17;
constexpr int PAD_SCROLL_APPLY = 18;
constexpr int PAD_ROTATE_BACK = 19;
constexpr int PAD_ROTATE_ON = 20;
constexpr int PAD_ZOOM_IN = 21;
constexpr int PAD_ZOOM_OUT = 22;
constexpr int PAD_PICK_UP = 27;
constexpr int PAD_DROP = 28;
constexpr int KEY_LEFT = 37;
constexpr int KEY_UP = 38;
constexpr int KEY_RIGHT = 39;
constexpr int KEY_DOWN = 40;
constexpr int CURSOR_MOVE = 31;
constexpr float LIST_SCROLL_MARGIN = 3.0f;
constexpr float LIST_SCROLL_SPEED = 50.0f;
constexpr float PAD_SCROLL_SPEED = 1000.0f;

// The gamepad's program-wide state: one pick-up at a time, and whether the stick is
// scrolling a list rather than the park.
struct PadState {
    bool m_Picked = false;
    int64_t m_PickedGuest = 0;
    bool m_StickOnList = false;
};
PadState s_Pad;

HelixEngine* engine() { return HelixEngine::GetInstance(); }

bool blocked(const PhysicalInputInterface* input) { return input != nullptr && input->m_Flag != 0; }

bool pad_pressed(HelixEngine* e, int action) {
    const GamepadActionValues v = e->GamepadGetActionValues(action);
    return v.m_Pressed && !blocked(v.m_Input);
}

bool over_layout(const MthVector2& point) {
    return g_HudLayoutManager != nullptr && g_HudLayoutManager->IsPointOverLayout(point);
}

// The park's windows, and its bars with the parts they reach past their windows.
bool over_hud(const MthVector2& point) { return g_HudGame != nullptr ? g_HudGame->OverHud(point) : over_layout(point); }

bool mouse_ui() { return g_HudManager != nullptr && g_HudManager->IsMouseUI(); }
bool touch_ui() { return g_HudManager != nullptr && g_HudManager->IsTouchUI(); }
// A tool owns the park's left drag: a build tool, a window's mode that works on the park (the
// park window's land buying, a ride window's painting, a staff member's patrol), or any of the
// session's tools (the editor's map tools among them). A guest held up is no tool: the park pans
// under it as under a finger.
bool tool_open() {
    if (g_HudManager != nullptr &&
        (g_HudManager->GetConstructionMode() != HUD_CONSTRUCTION_NONE || g_HudManager->IsWorldTapBlocked()))
        return true;
    if (g_HudLayoutManager != nullptr &&
        (g_HudLayoutManager->AnyLayoutBusy() || g_HudLayoutManager->IsParkWindowInOverlayMode()))
        return true;
    if (g_GameSession == nullptr)
        return false;
    const GameSession::ToolFlags t = g_GameSession->GetToolFlags();
    return (t.m_Terraform | t.m_ClearScenery | t.m_Scenery | t.m_RideConstruction | t.m_DesignTool |
            t.m_DesignScenerySelection | t.m_PathTool | t.m_Patrol | t.m_BuyLand | t.m_BuyRights | t.m_LandOwnership |
            t.m_GuestSpawn | t.m_ParkEntrance) != 0;
}
float ui_scale() {
    HelixEngine* e = engine();
    return e != nullptr && e->GetUIScale() > 0.0f ? e->GetUIScale() : 1.0f;
}

// 1 above zero, 2 at zero, 0 below.
int sign_code(float v) { return v > 0.0f ? 1 : (v == 0.0f ? 2 : 0); }

}  // namespace

Hud3DView::Hud3DView() {
    g_Hud3DView = this;
    m_PersonTrails = new HudPersonTrails();
    m_FloatingInfo = new HudFloatingInfo();
}

Hud3DView::~Hud3DView() {
    if (g_Hud3DView == this)
        g_Hud3DView = nullptr;
    delete m_PersonTrails;
    m_PersonTrails = nullptr;
    delete m_FloatingInfo;
    m_FloatingInfo = nullptr;
}

void Hud3DView::StopFling() {
    for (int i = 0; i < 2; ++i)
        m_FlingVelocity[i] = m_LastDragDelta[i] = m_FlingDeceleration[i] = 0.0f;
}

// ---- Floating money and trails -------------------------------------------------------------------

void Hud3DView::ShowFloatingCost(int view, int32_t cost, int32_t x, int32_t y, int32_t z) {
    if (m_FloatingInfo != nullptr)
        m_FloatingInfo->AddCost(view, cost, x, y, z);
}

void Hud3DView::ShowFloatingInfo(int view, int32_t amount, int32_t x, int32_t y, int32_t z) {
    if (m_FloatingInfo != nullptr)
        m_FloatingInfo->AddFloatingText(view, amount, x, y, z);
}

void Hud3DView::ShowPersonTrail(int person) {
    if (m_PersonTrails != nullptr)
        m_PersonTrails->ShowTrail(person);
}
void Hud3DView::HidePersonTrail() {
    if (m_PersonTrails != nullptr)
        m_PersonTrails->HideTrail();
}
void Hud3DView::TrailSelectLast() {
    if (m_PersonTrails != nullptr)
        m_PersonTrails->SelectLast();
}
void Hud3DView::TrailSelectPrevious() {
    if (m_PersonTrails != nullptr)
        m_PersonTrails->SelectPrevious();
}
void Hud3DView::TrailSelectNext() {
    if (m_PersonTrails != nullptr)
        m_PersonTrails->SelectNext();
}
bool Hud3DView::TrailHasPrevious() const { return m_PersonTrails != nullptr && m_PersonTrails->HasPrevious(); }
bool Hud3DView::TrailHasNext() const { return m_PersonTrails != nullptr && m_PersonTrails->HasNext(); }
void Hud3DView::TrailsRelease() {
    if (m_PersonTrails != nullptr)
        m_PersonTrails->Release();
}
bool Hud3DView::HitTestTrails(const MthVector2& point) const {
    return m_PersonTrails != nullptr && m_PersonTrails->HitTest(point);
}
void Hud3DView::DrawTrails() {
    if (m_PersonTrails != nullptr)
        m_PersonTrails->Update(0.0f);
}

// ---- Touches ---------------------------------------------------------------------------------------

void Hud3DView::OnTouchBegan(int index, const MthVector2& position) {
    if (m_PersonTrails != nullptr)
        m_PersonTrails->OnTouchBegan(index, position);
    if (m_FloatingInfo != nullptr)
        m_FloatingInfo->OnTouchBegan(index, position);
    StopFling();
    HelixEngine* e = engine();
    const int touches = e != nullptr ? e->GetTouchCount() : 0;
    if (touch_ui()) {
        // A touch that lands while the park still moves stops it; it is no tap.
        if (m_ScrollActive && g_HudGame != nullptr)
            g_HudGame->SetTouchCandidate(0);
        m_DragArmed = 0;
        m_TouchActive = 1;
        if (touches == 1)
            m_DragArmed = 1;
    } else if (mouse_ui()) {
        PointerPressed(index, touches, position);
    }
    // The pinch begins with the second finger; the session takes both positions per move.
}

void Hud3DView::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    if (m_PersonTrails != nullptr)
        m_PersonTrails->OnTouchMoved(index, from, to);
    if (m_FloatingInfo != nullptr)
        m_FloatingInfo->OnTouchMoved(index, from, to);
    if (mouse_ui()) {
        if (index == m_PanTouch)
            PointerMoved(to);
        return;
    }
    if (!m_TouchActive || g_GameSession == nullptr)
        return;
    HelixEngine* e = engine();
    if (e == nullptr)
        return;
    if (!m_ScrollActive) {
        g_GameSession->BeginViewScroll(MAIN_VIEW);
        m_ScrollActive = 1;
    }
    const int touches = e->GetTouchCount();
    if (touches == 2) {
        MthVector2 other{0.0f, 0.0f};
        e->TouchGetOtherTouch(&other, index);
        if (m_ZoomEnabled) {
            const HelixEngineConfig& config = e->GetConfig();
            if (g_GameSession->UpdateViewScroll(MAIN_VIEW, int32_t(to.x), int32_t(to.y), int32_t(other.x),
                                                int32_t(other.y), config.m_ScreenWidth, config.m_ScreenHeight,
                                                e->GetUIScale()) != 0)
                m_PinchChanged = 1;
        }
    } else if (touches == 1 && m_DragArmed && m_ScrollEnabled) {
        m_LastDragDelta[0] = to.x - from.x;
        m_LastDragDelta[1] = to.y - from.y;
        m_DragStillSeconds = 0.0f;
        g_GameSession->ScrollView(MAIN_VIEW, int32_t(m_LastDragDelta[0]), int32_t(m_LastDragDelta[1]), 1);
    }
}

void Hud3DView::OnTouchEnded(int index, const MthVector2& position) {
    if (m_PersonTrails != nullptr)
        m_PersonTrails->OnTouchEnded(index, position);
    if (m_FloatingInfo != nullptr)
        m_FloatingInfo->OnTouchEnded(index, position);
    if (mouse_ui()) {
        if (index == m_PanTouch) {
            EndPointerPan();
            m_PanPressed = m_PanArmed = 0;
            m_PanTouch = -1;
        }
        return;
    }
    if (m_PinchChanged) {
        if (g_GameSession != nullptr)
            g_GameSession->EndViewScroll(MAIN_VIEW);
        m_PinchChanged = 0;
    }
    if (m_DragArmed) {
        const float dx = m_LastDragDelta[0], dy = m_LastDragDelta[1];
        if (dx * dx + dy * dy > FLING_MIN_SQUARED) {
            // Decelerating by the start speed per second stops the fling after 1 s.
            m_FlingVelocity[0] = dx;
            m_FlingVelocity[1] = dy;
            m_FlingDeceleration[0] = -dx;
            m_FlingDeceleration[1] = -dy;
            m_FlingStartSign[0] = dx > 0.0f ? 1 : 0;
            m_FlingStartSign[1] = dy > 0.0f ? 1 : 0;
            m_LastDragDelta[0] = m_LastDragDelta[1] = 0.0f;
        } else {
            StopFling();
        }
    }
    HelixEngine* e = engine();
    if (e == nullptr || e->GetTouchCount() == 0)
        m_TouchActive = 0;
    if (m_FlingVelocity[0] == 0.0f && m_FlingVelocity[1] == 0.0f && m_ScrollActive) {
        if (g_GameSession != nullptr)
            g_GameSession->ApplyViewScroll(MAIN_VIEW);
        m_ScrollActive = 0;
    }
    m_DragArmed = 1;  // a finger left down drags on
}

// ---- Keys, wheel and mouse buttons -------------------------------------------------------------------

void Hud3DView::OnInputPressed(int keyCode, int modifiers) {
    (void)modifiers;
    if (g_HudManager == nullptr || g_GameSession == nullptr)
        return;
    if (g_HudManager->IsKeyForAction(keyCode, HUD_ACTION_ZOOM_OUT))
        g_GameSession->ZoomViewOut(MAIN_VIEW);
    else if (g_HudManager->IsKeyForAction(keyCode, HUD_ACTION_ZOOM_IN))
        g_GameSession->ZoomViewIn(MAIN_VIEW);
}

void Hud3DView::OnInputReleased(int keyCode, int modifiers) {
    (void)keyCode;
    (void)modifiers;
}

float Hud3DView::ViewSpan() {
    int32_t ax = 0, ay = 0, bx = 0, by = 0;
    if (g_GameSession == nullptr || !g_GameSession->WorldToViewPoint(MAIN_VIEW, 0, 0, 0, &ax, &ay) ||
        !g_GameSession->WorldToViewPoint(MAIN_VIEW, 8192, 0, 0, &bx, &by))
        return 0.0f;
    return std::hypot(float(bx - ax), float(by - ay));
}

void Hud3DView::OnMouseWheel(float dx, float dy) {
    (void)dx;
    HelixEngine* e = engine();
    if (e == nullptr || g_GameSession == nullptr || over_layout(e->GetPointerPosition()))
        return;
    if (dy == 0.0f)
        return;
    // A left pan running goes on from where the pointer is, at the new zoom: its way so far was
    // measured at the old one.
    const bool panning = m_PanActive != 0;
    EndPointerPan();
    // The view zooms about its centre; it then moves so that the place under the pointer stays
    // under it, as a desktop's wheel zoom does. The view fills the screen, so its centre is
    // the screen's, and the place moved away from it by the zoom's ratio: measured on two far
    // apart points of the park, whatever the zoom scale the view opened with says.
    const float before = ViewSpan();
    if (dy > 0.0f)
        g_GameSession->ZoomViewIn(MAIN_VIEW);
    else
        g_GameSession->ZoomViewOut(MAIN_VIEW);
    const float after = ViewSpan();
    if (panning) {
        const MthVector2 at = e->GetTouchPosition(m_PanTouch);
        m_PanPress[0] = at.x;
        m_PanPress[1] = at.y;
    }
    if (!(after > 0.0f) || !(before > 0.0f) || after == before || m_ScrollActive != 0)
        return;
    const MthVector2 p = e->GetPointerPosition();
    const float cx = float(e->GetConfig().m_ScreenWidth) / 2.0f, cy = float(e->GetConfig().m_ScreenHeight) / 2.0f;
    const float k = 1.0f - after / before;
    const auto mx = int32_t(std::lround((p.x - cx) * k)), my = int32_t(std::lround((p.y - cy) * k));
    if (mx == 0 && my == 0)
        return;
    g_GameSession->BeginViewScroll(MAIN_VIEW);
    g_GameSession->ScrollView(MAIN_VIEW, mx, my, 1);
    g_GameSession->ApplyViewScroll(MAIN_VIEW);
}

void Hud3DView::OnMouseButtonDown(int button) {
    (void)button;
    HelixEngine* e = engine();
    if (!mouse_ui() || e == nullptr)
        return;
    // A press on a window or a bar is theirs: the park behind it stays where it is, and a left
    // pan going on goes on.
    if (over_hud(e->GetPointerPosition()))
        return;
    // The right drag takes the view over from a left pan, which stays where it got to.
    EndPointerPan();
    m_PanArmed = 0;
    StopFling();
    m_TouchActive = 1;
    m_MouseDragActive = 1;
    m_MouseButtonHeld = 1;
    m_MouseDragMoved = 0;
    m_ReleaseCountdownActive = 0;
    const MthVector2 p = e->GetPointerPosition();
    m_DragPointer[0] = m_PressPosition[0] = p.x;
    m_DragPointer[1] = m_PressPosition[1] = p.y;
    m_DragArmed = 1;
    if (g_GameSession != nullptr)
        g_GameSession->BeginViewScroll(MAIN_VIEW);
}

void Hud3DView::OnMouseButtonUp() {
    HelixEngine* e = engine();
    // Only the end of a drag the view began: a press the windows had leaves the pointer alone.
    if (!mouse_ui() || e == nullptr || !m_MouseDragActive)
        return;
    m_TouchActive = 0;
    m_MouseDragActive = 0;
    m_MouseDragMoved = 0;
    m_ReleaseCountdownActive = 1;
    m_ReleaseCountdown = RELEASE_FRAMES;
    if (g_GameSession != nullptr)
        g_GameSession->ApplyViewScroll(MAIN_VIEW);
    // The pointer comes back to where the drag began.
    e->SetPointerPosition(MthVector2{m_PressPosition[0], m_PressPosition[1]});
}

// ---- Mouse UI's left pan ----------------------------------------------------------------------------

void Hud3DView::PointerPressed(int index, int touches, const MthVector2& at) {
    if (touches != 1) {
        // Another touch joined: no click, and the pan stops where it is.
        m_PanSpoilt = 1;
        EndPointerPan();
        m_PanArmed = 0;
        return;
    }
    m_PanTouch = index;
    m_PanPressed = 1;
    m_PanSpoilt = 0;
    m_PanActive = 0;
    m_PanPress[0] = at.x;
    m_PanPress[1] = at.y;
    // An open tool owns the left drag (an area tool drags its area); the right drag still scrolls.
    m_PanArmed = m_ScrollEnabled && !m_MouseDragActive && !tool_open() ? 1 : 0;
}

void Hud3DView::PointerMoved(const MthVector2& to) {
    if (!m_PanPressed)
        return;
    const float dx = to.x - m_PanPress[0], dy = to.y - m_PanPress[1];
    if (!m_PanSpoilt) {
        const float slop = CLICK_SLOP * ui_scale();
        if (dx * dx + dy * dy <= slop * slop)
            return;
        m_PanSpoilt = 1;
    }
    if (!m_PanArmed || g_GameSession == nullptr)
        return;
    if (!m_ScrollEnabled || m_MouseDragActive) {
        EndPointerPan();
        m_PanArmed = 0;
        return;
    }
    if (!m_PanActive) {
        g_GameSession->BeginViewScroll(MAIN_VIEW);
        m_PanActive = 1;
        m_ScrollActive = 1;
        m_PanScrolled[0] = m_PanScrolled[1] = 0;
    }
    // The whole way from the press, less what is applied already: the place pressed on stays
    // under the pointer, the slop included, with no fractions lost on the way.
    const auto tx = int32_t(std::lround(dx)), ty = int32_t(std::lround(dy));
    if (tx == m_PanScrolled[0] && ty == m_PanScrolled[1])
        return;
    g_GameSession->ScrollView(MAIN_VIEW, tx - m_PanScrolled[0], ty - m_PanScrolled[1], 1);
    m_PanScrolled[0] = tx;
    m_PanScrolled[1] = ty;
}

void Hud3DView::EndPointerPan() {
    if (!m_PanActive)
        return;
    m_PanActive = 0;
    m_ScrollActive = 0;
    if (g_GameSession != nullptr)
        g_GameSession->ApplyViewScroll(MAIN_VIEW);
}

void Hud3DView::OnEvent(GUIObject* sender, int eventType) {
    if (m_PersonTrails != nullptr)
        m_PersonTrails->OnEvent(sender, eventType);
    if (m_FloatingInfo != nullptr)
        m_FloatingInfo->OnEvent(sender, eventType);
}

// ---- Update ----------------------------------------------------------------------------------------

bool Hud3DView::Update(float dt) {
    if (m_ReleaseCountdownActive) {
        const int before = m_ReleaseCountdown--;
        if (before <= 0) {
            m_ReleaseCountdown = 0;
            m_MouseButtonHeld = 0;
            m_ReleaseCountdownActive = 0;
        }
    }
    if (m_FloatingInfo != nullptr && m_FloatingInfo->Update(dt)) {
        delete m_FloatingInfo;
        m_FloatingInfo = nullptr;
    }
    HelixEngine* e = engine();
    if (e == nullptr || g_GameSession == nullptr)
        return false;
    if (e->HasGamepadBindings())
        UpdateGamepadPickUp();
    if (m_TouchActive && m_DragArmed) {
        m_DragStillSeconds += dt;
        if (m_DragStillSeconds > FLING_HOLD_SECONDS)
            m_LastDragDelta[0] = m_LastDragDelta[1] = 0.0f;
    }

    if (m_ScrollActive && (m_FlingVelocity[0] != 0.0f || m_FlingVelocity[1] != 0.0f)) {
        g_GameSession->ScrollView(MAIN_VIEW, int32_t(m_FlingVelocity[0]), int32_t(m_FlingVelocity[1]), 0);
        for (int i = 0; i < 2; ++i)
            m_FlingVelocity[i] += m_FlingDeceleration[i] * dt;
        // A component that started at zero counts as stopped already.
        const bool stoppedX = sign_code(m_FlingVelocity[0]) != m_FlingStartSign[0];
        const bool stoppedY = sign_code(m_FlingVelocity[1]) != m_FlingStartSign[1];
        if (stoppedX && stoppedY) {
            StopFling();
            g_GameSession->ApplyViewScroll(MAIN_VIEW);
            m_ScrollActive = 0;
        }
    }

    // The rest serves pointer and gamepad play.
    if (!mouse_ui())
        return false;
    if (m_MouseDragActive) {
        UpdateMouseDrag();
        return false;
    }
    g_HudManager->SetViewDragging(false);
    if (m_PanActive) {
        g_HudManager->SetCursor(CURSOR_MOVE);
        return false;
    }
    if (e->HasGamepadBindings())
        UpdateGamepadStick(dt);
    UpdateKeyScroll();
    return false;
}

void Hud3DView::UpdateGamepadPickUp() {
    HelixEngine* e = engine();
    const MthVector2 p = e->GetPointerPosition();
    const bool pickUp = pad_pressed(e, PAD_PICK_UP);
    if (pickUp && g_HudGame != nullptr)
        g_HudGame->CancelMagnifier();
    if (pickUp && !over_layout(p)) {
        const PickResult& pick =
            g_GameSession->LocateAtScreenPoint(MAIN_VIEW, int32_t(p.x), int32_t(p.y), PICK_MASK_PERSONS);
        const Locator locator = pick.m_Locator;
        // Only a person in the sprite pool is looked at; any other index names no guest.
        if (pick.m_HitType >= 0 && locator_kind(locator) == LOCATOR_KIND_PERSON &&
            locator_index(locator) < uint64_t(SPRITE_SLOT_COUNT)) {
            const WorldInfoRecord& info = g_GameSession->GetWorldInfo(locator);
            const int64_t id = g_GameSession->GetLocatorUniqueId(locator);
            if (info.m_Person.m_MayPickUp != 0 && !info.m_Person.m_BeingPickedUp &&
                !(s_Pad.m_Picked && s_Pad.m_PickedGuest == id)) {
                s_Pad.m_Picked = true;
                s_Pad.m_PickedGuest = id;
                g_GameSession->PickUpGuest(locator);
            }
        }
    }
    if (s_Pad.m_Picked && !over_layout(p))
        g_GameSession->MovePickedGuest(int32_t(p.x), int32_t(p.y));
    if (pad_pressed(e, PAD_DROP) && s_Pad.m_Picked) {
        const PeepPickupDropResult& drop = g_GameSession->DropPickedGuest();
        if (drop.m_Status == 0)
            engine_log("Drop Person unsuccessful.");
        g_GameSession->CancelGuestPickUp();
        s_Pad.m_Picked = false;
        s_Pad.m_PickedGuest = 0;
    }
}

void Hud3DView::UpdateMouseDrag() {
    HelixEngine* e = engine();
    const MthVector2 p = e->GetPointerPosition();
    if (p.x != m_DragPointer[0] || p.y != m_DragPointer[1]) {
        g_HudManager->SetViewDragging(true);
        m_MouseDragMoved = 1;
    }
    const HelixEngineConfig& config = e->GetConfig();
    const float w = float(config.m_ScreenWidth), h = float(config.m_ScreenHeight);
    if (p.x > EDGE_INSET && p.x < w - EDGE_INSET && p.y > EDGE_INSET && p.y < h - EDGE_INSET) {
        const float sign = g_GameSession->GetReverseRightMouse() ? 1.0f : -1.0f;
        g_GameSession->ScrollView(MAIN_VIEW, int32_t(sign * (p.x - m_DragPointer[0])),
                                  int32_t(sign * (p.y - m_DragPointer[1])), 1);
        m_DragPointer[0] = p.x;
        m_DragPointer[1] = p.y;
    } else {
        // Near an edge the pointer jumps back to the centre, so the drag can go on.
        const MthVector2 centre{w / 2.0f, h / 2.0f};
        e->SetPointerPosition(centre);
        m_DragPointer[0] = centre.x;
        m_DragPointer[1] = centre.y;
    }
}

void Hud3DView::UpdateGamepadStick(float dt) {
    HelixEngine* e = engine();
    GUIManager* gui = e->GetGUIManager();
    GUIObject* v = gui != nullptr ? gui->FindScrollViewAt() : nullptr;
    const GamepadActionValues a = e->GamepadGetActionValues(PAD_STICK);
    const bool active = a.m_Pressed && !blocked(a.m_Input);
    if (v != nullptr && (v->IsPastMinY(LIST_SCROLL_MARGIN, false) || v->IsPastMaxY(LIST_SCROLL_MARGIN, false) ||
                         v->IsPastMaxX(LIST_SCROLL_MARGIN, false) || v->IsPastMinX(LIST_SCROLL_MARGIN, false))) {
        g_HudManager->SetCursor(CURSOR_MOVE);
        bool first = false;
        if (!s_Pad.m_StickOnList) {
            if (active) {
                // The park stops where it is while the stick moves the list.
                g_GameSession->BeginViewScroll(MAIN_VIEW);
                g_GameSession->ApplyViewScroll(MAIN_VIEW);
            }
            s_Pad.m_StickOnList = true;
            first = true;
        }
        if (!active)
            return;
        const uint32_t flags = a.m_Input != nullptr ? a.m_Input->m_StateBits : 0u;
        if (first || (flags & 2u) != 0) {
            for (GUIObject* c = v->GetFirstChild(); c != nullptr; c = c->GetNextSibling()) {
                if (c->GetTypeId() == GUITYPE_GRAPH_VIEW) {
                    g_HudManager->OnEvent(c, GUI_EVENT_RELEASE_OUTSIDE);
                    break;
                }
            }
        }
        const float ax = std::fabs(a.m_X), ay = std::fabs(a.m_Y);
        const float c = ay > ax ? a.m_Y : a.m_X;
        MthVector2 direction{0.0f, 0.0f};
        if (v->IsPastMinY(0.0f, false) || v->IsPastMaxY(0.0f, false)) {
            direction.y = c < 0.0f ? 1.0f : -1.0f;
            if (ax > ay)
                direction.y = -direction.y;
        } else {
            direction.x = c < 0.0f ? 1.0f : -1.0f;
            if (ay > ax)
                direction.x = -direction.x;
        }
        if (v->GetTypeId() == GUITYPE_CONTENT_VIEW)
            static_cast<GUIContentView*>(v)->JumpBy(direction, std::fabs(c) * LIST_SCROLL_SPEED * dt);
        return;
    }
    if (g_HudLayoutManager != nullptr && g_HudLayoutManager->IsLayoutOpen(LAYOUT_NOTHING_8))
        return;
    if (s_Pad.m_StickOnList) {
        s_Pad.m_StickOnList = false;
        if (a.m_Input != nullptr)
            a.m_Input->m_Flag = 1;
        return;
    }
    UpdateGamepadScroll(dt);
    UpdateGamepadZoomRotate();
}

void Hud3DView::UpdateGamepadScroll(float dt) {
    HelixEngine* e = engine();
    if (e == nullptr || g_GameSession == nullptr)
        return;
    if (pad_pressed(e, PAD_SCROLL_BEGIN))
        g_GameSession->BeginViewScroll(MAIN_VIEW);
    const GamepadActionValues a = e->GamepadGetActionValues(PAD_SCROLL);
    if (a.m_Pressed && !blocked(a.m_Input)) {
        const float sign = g_GameSession->GetReverseRightMouse() ? 1.0f : -1.0f;
        const float factor = float(g_GameSession->GetViewScrollSpeed() + 4 + 7) / 10.0f;
        g_GameSession->ScrollView(MAIN_VIEW, int32_t(sign * a.m_X * PAD_SCROLL_SPEED * factor * dt),
                                  int32_t(sign * a.m_Y * PAD_SCROLL_SPEED * factor * dt), 1);
    }
    if (pad_pressed(e, PAD_SCROLL_APPLY))
        g_GameSession->ApplyViewScroll(MAIN_VIEW);
}

void Hud3DView::UpdateGamepadZoomRotate() {
    HelixEngine* e = engine();
    if (e == nullptr || g_GameSession == nullptr)
        return;
    if (pad_pressed(e, PAD_ZOOM_IN)) {
        g_GameSession->ZoomViewIn(MAIN_VIEW);
    } else if (pad_pressed(e, PAD_ZOOM_OUT)) {
        g_GameSession->ZoomViewOut(MAIN_VIEW);
    } else if (pad_pressed(e, PAD_ROTATE_BACK)) {
        g_GameSession->RotateView(MAIN_VIEW, 255);  // a quarter turn back
        if (g_HudLayoutManager != nullptr)
            g_HudLayoutManager->UpdateMiniViews();
        if (g_HudScenery != nullptr)
            g_HudScenery->RotatePrev();
    } else if (pad_pressed(e, PAD_ROTATE_ON)) {
        g_GameSession->RotateView(MAIN_VIEW, 1);
        if (g_HudLayoutManager != nullptr)
            g_HudLayoutManager->UpdateMiniViews();
        if (g_HudScenery != nullptr)
            g_HudScenery->RotateNext();
    }
}

void Hud3DView::UpdateKeyScroll() {
    HelixEngine* e = engine();
    if (e == nullptr || g_GameSession == nullptr)
        return;
    int gx = (e->IsKeyDown(KEY_LEFT) ? 1 : 0) - (e->IsKeyDown(KEY_RIGHT) ? 1 : 0);
    int gy = (e->IsKeyDown(KEY_DOWN) ? 1 : 0) - (e->IsKeyDown(KEY_UP) ? 1 : 0);
    // The arrows move through a list under the pointer, not the park behind it (looked for
    // only while one is held: the search walks the widgets).
    if ((gx != 0 || gy != 0) && g_HudLayoutManager != nullptr && g_HudLayoutManager->FindKeyListAtPointer() != nullptr)
        gx = gy = 0;
    // Nor the park behind an open pop-up menu that the arrows step through: a key is held for
    // frames after its press moved the highlight.
    if ((gx != 0 || gy != 0) && g_HudLayoutManager != nullptr && g_HudLayoutManager->StepTopScreen(0))
        gx = gy = 0;
    const HelixEngineConfig& config = e->GetConfig();
    if (config.m_EdgeScrollOff == 0) {
        const MthVector2 p = e->GetPointerPosition();
        if (p.x <= EDGE_INSET)
            gx += 1;
        if (p.x >= float(config.m_ScreenWidth) - EDGE_INSET)
            gx -= 1;
        if (p.y <= EDGE_INSET)
            gy += 1;
        if (p.y >= float(config.m_ScreenHeight) - EDGE_INSET)
            gy -= 1;
    }
    if (gx != 0 || gy != 0) {
        const int32_t step = int32_t(g_GameSession->GetViewScrollSpeed()) + 4;
        g_GameSession->ScrollViewByZoomSteps(MAIN_VIEW, gx * step, gy * step);
    }
}
