// The layout manager's window clamps and snapping, and the gamepad's focus mode: a virtual
// pointer that grabs, moves, drops and closes windows and jumps between their controls.
#include <cmath>

#include "engine/Gamepad.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "hud/HudGame.h"
#include "hud/HudHelp.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/common/BuildBarCommon.h"

namespace {

// The pad's actions (binding slots of the engine's gamepad table).
enum : int {
    PAD_ACTION_HOLD_RIDE_WINDOW = 8,
    PAD_ACTION_WARP = 9,
    PAD_ACTION_GRAB = 23,
    PAD_ACTION_MOVE = 24,
    PAD_ACTION_DROP = 25,
    PAD_ACTION_CLOSE = 26,
};

// A band search that never meets its give-up test (coordinates that are not numbers) stops
// after this many bands.
constexpr int MAX_BAND_TRIES = 4096;

// Falls back to 1 without an engine, so sizes in this file can be multiplied by it
// unconditionally.
float ui_scale() {
    HelixEngine* engine = HelixEngine::GetInstance();
    return engine != nullptr ? engine->GetUIScale() : 1.0f;
}

// The members start at zero and stay zero without an engine. The corner and bar tests measure from
// the full width, while clamped_x stops at the inset width.
struct ScreenSize {
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    float m_InsetWidth = 0.0f;  // less the left and right safe-area insets
};

ScreenSize screen_size() {
    ScreenSize size;
    if (HelixEngine* engine = HelixEngine::GetInstance()) {
        const HelixEngineConfig& config = engine->GetConfig();
        size.m_Width = float(config.m_ScreenWidth);
        size.m_Height = float(config.m_ScreenHeight);
        size.m_InsetWidth = float(config.m_ScreenWidth - config.m_SafeAreaLeft - config.m_SafeAreaRight);
    }
    return size;
}

MthVector2 position_of(GUIObject* view) {
    MthVector2 p{0.0f, 0.0f};
    view->GetPosition(&p);
    return p;
}

// Roots are placed unscaled: screen units.
void place(GUIObject* view, float x, float y) { view->SetPositionXYScaled(x, y, false, false); }

// Allowed centres run from half the scaled width to the inset width less that half. With scale 2,
// a view 300 wide and an inset width of 1000, half is 300: x = 100 becomes 300 and x = 900 becomes
// 700. The right-hand test runs last, so it wins for a view wider than the space.
float clamped_x(GUIObject* view, float x) {
    const float hw = ui_scale() * view->GetWidth() / 2.0f;
    const float w = screen_size().m_InsetWidth;
    if (x - hw < 0.0f)
        x = hw;
    if (x + hw > w)
        x = w - hw;
    return x;
}

// The margin is given unscaled and is kept free under the bottom edge. At scale 1, with a view 200
// high, a margin of 40 and a screen 600 high, y = 100 becomes 140 and y = 550 becomes 500. The top
// test must stay last: a view 700 high is first raised to 390, then lowered to 250, which keeps
// its title on screen and lets its lower end hang off.
float clamped_y(GUIObject* view, float y, float bottomMargin) {
    const float s = ui_scale();
    const float hh = s * view->GetHeight() / 2.0f;
    const float h = screen_size().m_Height;
    if (y < hh + s * bottomMargin)
        y = hh + s * bottomMargin;
    if (y + hh > h)
        y = h - hh;
    return y;
}

// All four edges count as inside.
bool in_box(const MthVector2& p, float x0, float x1, float y0, float y1) {
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

// Without a HUD manager the answer lies left of and below the screen's origin, so a bar box that
// starts at 0 does not contain it.
MthVector2 hud_pointer() {
    return g_HudManager != nullptr ? g_HudManager->GetPointerPosition() : MthVector2{-1.0f, -1.0f};
}

bool editor_bar_open(const HudLayoutManager& manager) {
    return manager.IsLayoutOpen(LAYOUT_EDITOR_TRACK_DESIGNER) || manager.IsLayoutOpen(LAYOUT_EDITOR_LANDSCAPE);
}

// The top edge at least 50 x scale above the bottom, then not above the limit.
float clamped_below_limit(float y, float h, float limit) {
    // y is the centre and h the unscaled height. At scale 1 with h = 300 and a limit of 568, y =
    // -180 rises to -100 (top edge at 50) and y = 500 drops to 418 (top edge at 568). The limit is
    // applied second, so it wins when both cannot hold.
    const float s = ui_scale();
    if (y - s * h / 2.0f < 50.0f * s - s * h)
        y = 50.0f * s - s * h / 2.0f;
    if (y + s * h / 2.0f > limit)
        y = limit - s * h / 2.0f;
    return y;
}

// The top of the space a window may reach: lower where it reaches into the columns of the
// corner controls at the top right.
float top_limit(float x, float w) {
    // The comparison is strict: a window whose right edge just touches the corner's columns still
    // gets the higher limit.
    const float s = ui_scale();
    const ScreenSize size = screen_size();
    return x + s * w / 2.0f > size.m_Width - BUILD_BAR_CORNER_WIDTH * s
               ? size.m_Height - build_bar_corner().m_Height * s
               : size.m_Height - 32.0f * s;
}

// Where a window placed at (x, y) stands clear of the corner controls while the park's or an
// editor's bars are up: moved down under them when its body (`bottomMargin` below its centre)
// stays on the screen, else left of them when it fits there, else where it was.
MthVector2 clear_of_corner(GUIObject* view, float x, float y, float bottomMargin) {
    // The corner controls matter in a park, or outside one while an editor bar is open; otherwise
    // the position comes back unchanged.
    const HudLayoutManager* manager = g_HudLayoutManager;
    if (g_HudGame == nullptr && (manager == nullptr || !editor_bar_open(*manager)))
        return {x, y};
    const float s = ui_scale();
    const ScreenSize size = screen_size();
    const float hw = s * view->GetWidth() / 2.0f;
    const float hh = s * view->GetHeight() / 2.0f;
    const float left = size.m_Width - BUILD_BAR_CORNER_WIDTH * s;
    const float below = size.m_Height - build_bar_corner().m_Height * s;
    // Clear on either axis is enough: the right edge left of the controls, or the top edge below
    // them. The position is then returned exactly as given, which KeepViewClearOfCorner relies on
    // to detect that nothing changed.
    if (x + hw <= left || y + hh <= below)
        return {x, y};
    // Moving down is tried first because it keeps x. With below = 500, a half height of 150, a
    // margin of 40 and scale 1, the centre 350 is at least 190, so the view goes there. With a
    // half height of 280 the centre would be 220, short of the 320 needed, and the left side is
    // tried.
    if (below - hh >= hh + s * bottomMargin)
        return {x, below - hh};
    // The view's left edge would land at left less its whole width, so that must not be negative.
    // With left = 800 and a half width of 150 the edge is at 500 and the centre goes to 650.
    if (left - 2.0f * hw >= 0.0f)
        return {left - hw, y};
    return {x, y};
}

// The pointer lies over one of the HUD bars that a dropped window must clear.
bool pointer_over_bar(const HudLayoutManager& manager, const MthVector2& p) {
    const float s = ui_scale();
    const ScreenSize size = screen_size();
    const float ws = size.m_Width, hs = size.m_Height;
    const bool topRight = in_box(p, ws - BUILD_BAR_CORNER_WIDTH * s, ws, hs - build_bar_corner().m_Height * s, hs);
    if (g_HudGame != nullptr) {
        // The top-left bar is narrower while the session's no-money status is set: at scale 1.5
        // its box is 312 wide instead of 438.
        const bool noMoney = g_GameSession != nullptr && g_GameSession->GetStatus().m_NoMoney != 0;
        const float bar = noMoney ? 208.0f : 292.0f;
        return in_box(p, 0.0f, s * bar, hs - 40.0f * s, hs) || topRight ||
               in_box(p, 0.0f, 112.0f * s, 0.0f, 40.0f * s) || in_box(p, ws - 118.0f * s, ws, 0.0f, 40.0f * s);
    }
    // Outside a park, the bottom-left and top-right boxes count just while an editor bar is open.
    // The bottom-centre and bottom-right boxes below are tested either way.
    if (editor_bar_open(manager) && (in_box(p, 0.0f, 88.0f * s, 0.0f, 40.0f * s) || topRight))
        return true;
    return in_box(p, ws / 2.0f - 110.0f * s, ws / 2.0f + 110.0f * s, 0.0f, 40.0f * s) ||
           in_box(p, ws - 40.0f * s, ws, 0.0f, 40.0f * s);
}

// Unlike pad_held, this also demands that the input behind the action has not been marked by
// mark_consumed. An action without an input record passes on its state bit alone.
bool pad_pressed(HelixEngine* engine, int action) {
    const GamepadActionState state = engine->GamepadGetActionState(action);
    return (state.m_State & 1u) != 0 && (state.m_Input == nullptr || state.m_Input->m_Flag == 0);
}

bool pad_held(HelixEngine* engine, int action) { return (engine->GamepadGetActionState(action).m_State & 1u) != 0; }

// The mark sits on the physical input, not on the action, so each action whose state points to the
// same input stops reading as pressed in pad_pressed.
void mark_consumed(HelixEngine* engine, int action) {
    if (PhysicalInputInterface* input = engine->GamepadGetActionState(action).m_Input)
        input->m_Flag = 1;
}

void send_to_hud(GUIObject* sender, int eventType) {
    if (g_HudManager != nullptr)
        g_HudManager->OnEvent(sender, eventType);
}

HudRect bounds_of(GUIObject* object) {
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    object->GetBounds(&min, &max, false);
    return HudRect{min.x, min.y, max.x, max.y};
}

// Shared edges count, so a rectangle is inside itself.
bool inside(const HudRect& inner, const HudRect& outer) {
    return inner.m_X0 >= outer.m_X0 && inner.m_X1 <= outer.m_X1 && inner.m_Y0 >= outer.m_Y0 && inner.m_Y1 <= outer.m_Y1;
}

bool overlaps(const HudRect& a, const HudRect& b) {
    return a.m_X0 <= b.m_X1 && a.m_X1 >= b.m_X0 && a.m_Y0 <= b.m_Y1 && a.m_Y1 >= b.m_Y0;
}

// Types whose opening never moves the pad pointer onto them.
bool never_warps(int type) {
    // This list outranks every reason to warp, the held warp button included, because
    // WarpPointerToLayout consults it first.
    switch (type) {
    case 2:
    case 3:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 14:
    case 15:
    case 16:
    case 21:
    case 22:
    case 28:
    case 29:
    // 31 to 34 are pop-ups, among them the colour, text and button selectors, which open beside
    // the control that called them.
    case 31:
    case 32:
    case 33:
    case 34:
    case 44:
    case 50:
    case 51: return true;
    default: return false;
    }
}

}  // namespace

// ---- Clamps -------------------------------------------------------------------------------------------

void HudLayoutManager::ClampViewHorizontally(GUIObject* view) {
    if (view == nullptr)
        return;
    // y is passed through untouched, and the corner controls are not considered here.
    const MthVector2 p = position_of(view);
    place(view, clamped_x(view, p.x), p.y);
}

void HudLayoutManager::ClampViewVertically(GUIObject* view, float bottomMargin) {
    if (view == nullptr)
        return;
    const MthVector2 p = position_of(view);
    // The clamp comes first so that the corner test sees the final height. Although this is the
    // vertical clamp, x can change too, when the view has to go left of the corner controls.
    const MthVector2 q = clear_of_corner(view, p.x, clamped_y(view, p.y, bottomMargin), bottomMargin);
    place(view, q.x, q.y);
}

void HudLayoutManager::ClampViewToScreen(GUIObject* view, float bottomMargin) {
    if (view == nullptr)
        return;
    const MthVector2 p = position_of(view);
    // Both axes are clamped before the corner test, since a view pulled in from the right may only
    // then come to lie under the corner controls.
    const MthVector2 q = clear_of_corner(view, clamped_x(view, p.x), clamped_y(view, p.y, bottomMargin), bottomMargin);
    place(view, q.x, q.y);
}

void HudLayoutManager::KeepViewClearOfCorner(GUIObject* view, float bottomMargin) {
    if (view == nullptr)
        return;
    const MthVector2 p = position_of(view);
    const MthVector2 q = clear_of_corner(view, p.x, p.y, bottomMargin);
    // The exact comparison is sound because clear_of_corner hands back the same floats when there
    // is nothing to do; the view is then not placed again.
    if (q.x != p.x || q.y != p.y)
        place(view, q.x, q.y);
}

void HudLayoutManager::ClampViewBelowTopBar(GUIObject* view) {
    if (view == nullptr)
        return;
    // A clamp, not a nudge: a window already inside the band stays where it is, so no resize
    // carries it on. Its top edge keeps between the bottom bar's band and the top bar's (the
    // top wins on a screen too low for both, so the title stays in reach).
    const float s = ui_scale();
    const MthVector2 p = position_of(view);
    const float hh = s * view->GetHeight() / 2.0f;
    const float t = 20.0f * s;
    const float lowest = 42.0f * s + t;
    // This works out to the screen's height less 32 x scale, the same limit top_limit gives away
    // from the corner. At scale 1 on a screen 768 high the top edge is held between 62 and 736: a
    // window 300 high at y = 700 comes down to 586, and one at y = -200 rises to -88.
    const float highest = screen_size().m_Height - 42.0f * s + t / 2.0f;
    float y = p.y;
    if (y + hh < lowest)
        y = lowest - hh;
    if (y + hh > highest)
        y = highest - hh;
    place(view, p.x, y);
}

// ---- Snapping -----------------------------------------------------------------------------------------

void HudLayoutManager::SnapDroppedWindow(GUIObject* root) {
    if (root == nullptr)
        return;
    const float s = ui_scale();
    MthVector2 p = position_of(root);
    const float w = root->GetWidth();
    const float h = root->GetHeight();
    const float limit = top_limit(p.x, w);
    // The vertical correction depends on where the pointer let go, not on where the window lies. A
    // window dropped with the pointer clear of the bars keeps its y.
    if (pointer_over_bar(*this, hud_pointer()))
        p.y = clamped_below_limit(p.y, h, limit);
    // p.x + k is the point 40 x scale left of the window's right edge, and it must not fall below
    // 0. At scale 1 with a width of 300, k is 110: a window dropped at x = -200 moves to -110,
    // leaving its right edge at 40.
    const float k = s * (w / 2.0f - 40.0f);
    if (p.x + k < 0.0f)
        p.x = -k;
    place(root, p.x, p.y);
}

void HudLayoutManager::KeepNewWindowClearOfCornerBar(GUIObject* root) {
    if (root == nullptr || (g_HudGame == nullptr && !editor_bar_open(*this)))
        return;
    const float s = ui_scale();
    const ScreenSize size = screen_size();
    const MthVector2 pointer = hud_pointer();
    MthVector2 p = position_of(root);
    const float w = root->GetWidth();
    const float h = root->GetHeight();
    const float left = p.x - s * w / 2.0f;
    const float right = p.x + s * w / 2.0f;
    // Just the pointer's height is compared with the corner bar, not its x. The window itself must
    // reach into the bar's columns and not lie wholly beyond the right edge of the screen.
    if (pointer.y < size.m_Height - build_bar_corner().m_Height * s || pointer.y > size.m_Height ||
        left >= size.m_Width || right <= size.m_Width - BUILD_BAR_CORNER_WIDTH * s)
        return;
    // The test above has established that the right edge is inside the corner's columns, so
    // top_limit yields the corner bar's lower edge here. x stays as it is.
    place(root, p.x, clamped_below_limit(p.y, h, top_limit(p.x, w)));
}

// ---- Pad focus ----------------------------------------------------------------------------------------

void HudLayoutManager::DropFocusedWindow() {
    // The fields are cleared before the event goes out, so a handler that runs during the drag end
    // finds no focused window and no pad grab. Hover comes back even when the window has no root
    // left to send from.
    HudLayout* window = m_FocusWindow;
    m_FocusWindow = nullptr;
    m_PadGrab = 0;
    if (GUIObject* root = window != nullptr ? window->GetRoot() : nullptr)
        send_to_hud(root, GUI_EVENT_DRAG_END);
    if (HelixEngine* engine = HelixEngine::GetInstance())
        engine->SetHoverSuppressed(false);
}

// Compares the pointer without using the screen behind it, and does nothing for a screen that is
// not the focused one.
void HudLayoutManager::ForgetFocusedWindow(HudLayout* layout) {
    if (layout == nullptr || layout != m_FocusWindow)
        return;
    m_FocusWindow = nullptr;
    // A grabbed window that closes ends the grab: no drag end would ever come for it.
    if (m_PadGrab) {
        // Focus mode is switched off directly because the drag end that would normally do it is
        // not sent. Without this, focus mode would stay on and block further grabs and pointer
        // snapping. A focus mode that the pad did not start is left alone.
        m_PadGrab = 0;
        m_FocusMode = 0;
        if (HelixEngine* engine = HelixEngine::GetInstance())
            engine->SetHoverSuppressed(false);
    }
}

// The steps run in the order grab, move, drop, close, and each reads the state the earlier ones
// left, so a grab can be moved or dropped in the same frame. All of them use the one pointer
// position read at the start.
void HudLayoutManager::UpdatePadFocus(float dt) {
    (void)dt;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || !engine->HasGamepadBindings())
        return;
    const MthVector2 pointer = engine->GetPointerPosition();

    // A drag already under way, whoever began it, keeps the pad from grabbing a second window.
    if (!m_FocusMode && pad_pressed(engine, PAD_ACTION_GRAB)) {
        m_FocusWindow = FindTopFocusableLayoutAt(pointer);
        // An open text selector blocks the grab: no window is raised and no drag starts.
        if (m_FocusWindow != nullptr && !IsLayoutOpen(LAYOUT_TEXT_SELECTOR)) {
            m_FocusWindow->BringToFront();
            // Needs no null test, since FindTopFocusableLayoutAt passes over screens without a
            // root.
            GUIObject* root = m_FocusWindow->GetRoot();
            const MthVector2 at = position_of(root);
            // Keeping the offset stops the window from jumping its centre to the pointer. A root
            // at (400, 300) grabbed at (380, 420) gives (20, -120); with the pointer later at
            // (500, 450) the root goes to (520, 330).
            m_GrabOffset = MthVector2{at.x - pointer.x, at.y - pointer.y};
            if (g_HudHelp != nullptr)
                g_HudHelp->HideHelpPopup();
            engine->SetHoverSuppressed(true);
            m_PadGrab = 1;
            // Focus mode is not set here: the drag start turns it on in OnEvent, and the move step
            // below depends on that. m_PadGrab is set beforehand so that the grab is already known
            // as the pad's when the event is handled.
            send_to_hud(root, GUI_EVENT_DRAG_START);
        }
    }

    if (m_FocusMode && m_FocusWindow != nullptr && pad_pressed(engine, PAD_ACTION_MOVE)) {
        if (GUIObject* root = m_FocusWindow->GetRoot()) {
            place(root, pointer.x + m_GrabOffset.x, pointer.y + m_GrabOffset.y);
            send_to_hud(root, GUI_EVENT_DRAG_MOVE);
        }
    }

    if (m_FocusWindow != nullptr && pad_pressed(engine, PAD_ACTION_DROP))
        DropFocusedWindow();

    if (pad_pressed(engine, PAD_ACTION_CLOSE)) {
        // An open text selector is closed before any window, wherever the pointer is.
        HudLayout* target = FindLayout(LAYOUT_TEXT_SELECTOR);
        if (target == nullptr)
            target = FindTopFocusableLayoutAt(pointer);
        if (target != nullptr) {
            // The grab has to end while the window is still open, so that its root can send the
            // drag end and hover is restored.
            if (target == m_FocusWindow)
                DropFocusedWindow();
            // OnBack returning true means that the screen handled the press and stays open.
            // Otherwise it is notified before it closes; the object is deleted later, in Update.
            if (!target->OnBack()) {
                target->OnNotify(4, "", "");
                target->CloseNow();
            }
        }
        // Marked even when nothing was closed, so this press cannot go on to close another window
        // through pad_pressed. The move action is deliberately not marked, as it must act in frame
        // after frame.
        mark_consumed(engine, PAD_ACTION_CLOSE);
    }
}

void HudLayoutManager::WarpPointerToLayout(HudLayout* layout, int type) {
    HelixEngine* engine = HelixEngine::GetInstance();
    // Warping is limited to a park with gamepad bindings, and to types up to 63 that are not on
    // the list in never_warps.
    if (layout == nullptr || type > 63 || g_HudGame == nullptr || engine == nullptr || !engine->HasGamepadBindings() ||
        never_warps(type))
        return;
    // The park window brings a controller's pointer onto itself; a mouse stays where the player
    // put it (its click on the park button would otherwise jump onto the window's title).
    const bool warp = (type == LAYOUT_INFO_PARK && !engine->IsPointerMouseDriven()) ||
                      pad_pressed(engine, PAD_ACTION_WARP) ||
                      (type == LAYOUT_INFO_RIDE && pad_held(engine, PAD_ACTION_HOLD_RIDE_WINDOW));
    GUIObject* root = layout->GetRoot();
    if (!warp || root == nullptr)
        return;
    // The new window is laid out first, because the hit test and the position below depend on its
    // geometry.
    root->RefreshLayout(true);
    // A pointer already on the window stays where it is.
    if (layout->HitTest(engine->GetPointerPosition()))
        return;
    const MthVector2 at = position_of(root);
    engine->SetPointerPosition(MthVector2{at.x, at.y + root->GetHeight() / 2.0f});
}

bool HudLayoutManager::SnapPointerInDirection(const MthVector2& direction) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (m_FocusMode || engine == nullptr)
        return false;
    const MthVector2 pointer = engine->GetPointerPosition();
    bool over = false;
    // Any open screen under the pointer passes this test, layered or not. The search that follows
    // is stricter and accepts a layered, focusable one.
    for (HudLayout* layout : m_Layouts)
        over = over || (layout != nullptr && layout->HitTest(pointer));
    if (!over)
        return false;
    GUIObject* target = FindFocusTargetInDirection(direction);
    if (target == nullptr)
        return false;
    MthVector2 at{0.0f, 0.0f};
    target->GetScreenPosition(&at);
    const float s = ui_scale();
    // The control's screen position is multiplied by the UI scale to get pointer units: (200, 150)
    // at scale 1.5 becomes (300, 225).
    engine->SetPointerPosition(MthVector2{at.x * s, at.y * s});
    return true;
}

GUIObject* HudLayoutManager::FindFocusTargetInDirection(const MthVector2& direction) {
    HelixEngine* engine = HelixEngine::GetInstance();
    HudLayout* window = engine != nullptr ? FindTopFocusableLayoutAt(engine->GetPointerPosition()) : nullptr;
    if (window == nullptr)
        return nullptr;
    // The window is raised as soon as it is found, even if no control turns out to lie in the
    // direction.
    window->BringToFront();
    return GetSnapTargetInLayout(window, direction);
}

HudLayout* HudLayoutManager::FindTopFocusableLayoutAt(const MthVector2& point) const {
    HudLayout* best = nullptr;
    int bestLayer = -1;
    for (HudLayout* layout : m_Layouts) {
        if (layout == nullptr || !layout->IsLayered() || !layout->IsFocusable() || layout->GetRoot() == nullptr ||
            !layout->HitTest(point))
            continue;
        const int layer = RootLayer(layout);
        // The first match is accepted whatever its layer. Later ones must be strictly higher, so
        // among equals the lowest slot wins.
        if (best == nullptr || layer > bestLayer) {
            best = layout;
            bestLayer = layer;
        }
    }
    return best;
}

GUIObject* HudLayoutManager::GetSnapTargetInLayout(HudLayout* layout, const MthVector2& direction) {
    HelixEngine* engine = HelixEngine::GetInstance();
    GUIManager* gui = engine != nullptr ? engine->GetGUIManager() : nullptr;
    GUIObject* panel = layout != nullptr ? layout->GetHighlightTarget() : nullptr;
    if (gui == nullptr || panel == nullptr)
        return nullptr;
    const MthVector2 p = engine->GetPointerPosition();
    // With no control under the pointer, the search starts from a box of 2 by 2 units around it.
    HudRect origin{p.x - 1.0f, p.y - 1.0f, p.x + 1.0f, p.y + 1.0f};
    const HudRect container = bounds_of(panel);
    GUIObject* current = gui->FindInteractiveObjectAt(p, gui->GetRootLayer(panel));

    HudRect square{};
    if (current != nullptr) {
        const HudRect b = bounds_of(current);
        const float cx = (b.m_X0 + b.m_X1) / 2.0f, cy = (b.m_Y0 + b.m_Y1) / 2.0f;
        // The start is a square at the control's centre, 4 units short of its shorter half side,
        // so a long control does not push the search far away. A control spanning 100 to 300 by 50
        // to 90 gives r = 16 and the square 184 to 216 by 54 to 86. Going right, the origin
        // becomes its right half, 200 to 216.
        const float r = std::fmin(b.m_X1 - b.m_X0, b.m_Y1 - b.m_Y0) / 2.0f - 4.0f;
        square = HudRect{cx - r, cy - r, cx + r, cy + r};
        origin = square;
        if (direction.x < -0.5f)
            origin.m_X1 = cx;
        else if (direction.x > 0.5f)
            origin.m_X0 = cx;
        else if (direction.y > 0.5f)
            origin.m_Y0 = cy;
        else if (direction.y < 0.5f)
            origin.m_Y1 = cy;
    }

    // Depth first from the panel's first child: a view, its children, then its next sibling.
    std::vector<HudFocusCandidate> candidates;
    std::vector<GUIObject*> pending;
    for (GUIObject* child = panel->GetFirstChild(); child != nullptr;) {
        if (child != current && gui->IsInteractive(child)) {
            const HudRect b = bounds_of(child);
            // Controls lying wholly within the square are parts of the current one, and jumping to
            // them would hardly move the pointer.
            if (current == nullptr || !inside(b, square))
                candidates.push_back(HudFocusCandidate{b, child});
        }
        if (child->GetFirstChild() != nullptr) {
            // The sibling is saved even when it is null; the loop below discards such entries.
            // Children are visited whether or not their parent is interactive.
            pending.push_back(child->GetNextSibling());
            child = child->GetFirstChild();
            continue;
        }
        child = child->GetNextSibling();
        // Climbs until a saved sibling is found. With children A (holding A1) and B, visiting A
        // saves B, A1 has no sibling, and B is taken up next. An empty stack ends the walk.
        while (child == nullptr && !pending.empty()) {
            child = pending.back();
            pending.pop_back();
        }
    }

    // The horizontal axis has priority: a diagonal such as (0.7, 0.7) searches sideways.
    if (std::fabs(direction.x) > 0.5f)
        return FindSnapTargetHorizontal(origin, container, candidates, direction.x);
    return FindSnapTargetVertical(origin, container, candidates, direction.y);
}

GUIObject* HudLayoutManager::FindSnapTargetHorizontal(const HudRect& origin, const HudRect& container,
                                                      const std::vector<HudFocusCandidate>& candidates, float dx) {
    const MthVector2 centre{(origin.m_X0 + origin.m_X1) / 2.0f, (origin.m_Y0 + origin.m_Y1) / 2.0f};
    float y0 = origin.m_Y0, y1 = origin.m_Y1;
    if (dx > 0.0f) {
        // The straight row is tried first, over the full distance to the container's edge, so a
        // control at the same height beats a closer one above or below it.
        if (GUIObject* found =
                FindNearestCandidate(centre, HudRect{origin.m_X1 + 15.0f, y0, container.m_X1, y1}, candidates))
            return found;
        float xe = origin.m_X1 + 55.0f;
        for (int i = 0; i < MAX_BAND_TRIES; ++i) {
            if (GUIObject* found = FindNearestCandidate(centre, HudRect{origin.m_X1 + 15.0f, y0, xe, y1}, candidates))
                return found;
            // The band grows by 20 up and down and 40 outward at each try. From an origin ending
            // at x = 216 and spanning y 54 to 86, the first band reaches x = 271 and the second
            // covers 34 to 106 up to x = 311. The search gives up once the band has passed the
            // container on all three sides; in a container of 800 by 600 that is after 26 bands.
            y0 -= 20.0f;
            y1 += 20.0f;
            xe += 40.0f;
            if (xe > container.m_X1 && y0 < container.m_Y0 && y1 > container.m_Y1)
                return nullptr;
        }
        return nullptr;
    }
    // The mirror image of the search to the right, growing towards the container's left edge.
    if (GUIObject* found =
            FindNearestCandidate(centre, HudRect{container.m_X0, y0, origin.m_X0 - 15.0f, y1}, candidates))
        return found;
    float xs = origin.m_X0 - 55.0f;
    for (int i = 0; i < MAX_BAND_TRIES; ++i) {
        if (GUIObject* found = FindNearestCandidate(centre, HudRect{xs, y0, origin.m_X0 - 15.0f, y1}, candidates))
            return found;
        xs -= 40.0f;
        y0 -= 20.0f;
        y1 += 20.0f;
        if (xs < container.m_X0 && y0 < container.m_Y0 && y1 > container.m_Y1)
            return nullptr;
    }
    return nullptr;
}

GUIObject* HudLayoutManager::FindSnapTargetVertical(const HudRect& origin, const HudRect& container,
                                                    const std::vector<HudFocusCandidate>& candidates, float dy) {
    const MthVector2 centre{(origin.m_X0 + origin.m_X1) / 2.0f, (origin.m_Y0 + origin.m_Y1) / 2.0f};
    if (dy > 0.0f) {
        // Vertical steps use bands as wide as the container and 40 high that slide away instead of
        // growing, so the nearest row wins even if a farther one is better aligned. From an origin
        // ending at y = 86 they cover 101 to 141, then 141 to 181, until one would start at or
        // above the container's top.
        HudRect band{container.m_X0, origin.m_Y1 + 15.0f, container.m_X1, origin.m_Y1 + 55.0f};
        for (int i = 0; i < MAX_BAND_TRIES && band.m_Y0 < container.m_Y1; ++i) {
            if (GUIObject* found = FindNearestCandidate(centre, band, candidates))
                return found;
            band.m_Y0 += 40.0f;
            band.m_Y1 += 40.0f;
        }
        return nullptr;
    }
    // The same downwards: an origin starting at y = 200 gives 145 to 185, then 105 to 145.
    HudRect band{container.m_X0, origin.m_Y0 - 55.0f, container.m_X1, origin.m_Y0 - 15.0f};
    for (int i = 0; i < MAX_BAND_TRIES && band.m_Y1 > container.m_Y0; ++i) {
        if (GUIObject* found = FindNearestCandidate(centre, band, candidates))
            return found;
        band.m_Y0 -= 40.0f;
        band.m_Y1 -= 40.0f;
    }
    return nullptr;
}

GUIObject* HudLayoutManager::FindNearestCandidate(const MthVector2& centre, const HudRect& band,
                                                  const std::vector<HudFocusCandidate>& candidates) {
    GUIObject* best = nullptr;
    // Distances are compared squared, which spares the root and keeps the order. The starting
    // value also means that a control some 31,600 units away or more is not found.
    float bestDistance = 1e9f;
    for (const HudFocusCandidate& candidate : candidates) {
        if (!overlaps(candidate.m_Bounds, band))
            continue;
        // The distance runs from the origin's centre, not from the band. For the centre (200, 70),
        // a control at 250 to 300 by 60 to 80 is nearest at (250, 70) and scores 2500.
        const MthVector2 q = ClosestPointInRect(candidate.m_Bounds, centre);
        const float dx = q.x - centre.x, dy = q.y - centre.y;
        const float distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            best = candidate.m_Object;
            bestDistance = distance;
        }
    }
    return best;
}

MthVector2 HudLayoutManager::ClosestPointInRect(const HudRect& rect, const MthVector2& point) {
    // Taking the rectangle's centre keeps a large control around the point from scoring zero and
    // winning at once. For (200, 70) in 150 to 400 by 0 to 100 the answer is (275, 50), a squared
    // distance of 6025.
    if (point.x >= rect.m_X0 && point.x <= rect.m_X1 && point.y >= rect.m_Y0 && point.y <= rect.m_Y1)
        return MthVector2{(rect.m_X0 + rect.m_X1) / 2.0f, (rect.m_Y0 + rect.m_Y1) / 2.0f};
    return MthVector2{std::fmin(std::fmax(point.x, rect.m_X0), rect.m_X1),
                      std::fmin(std::fmax(point.y, rect.m_Y0), rect.m_Y1)};
}
