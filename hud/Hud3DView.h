#pragma once
// The park view's input: turns touches, mouse, keys and gamepad into moves of the main game
// view (view 0). One finger drags with fling inertia, two fingers pinch-zoom, the wheel and
// the zoom keys step the zoom, a right-button drag scrolls with the pointer kept off the edges,
// in mouse UI a left-button drag on the park with no tool open pans it as a finger does (once it
// has travelled past the click slop, so a click stays a click), arrow keys and the screen edges
// scroll, the gamepad scrolls, zooms, rotates and picks guests up.
// It owns the floating money texts and the person trails. HudGame (in a park) or HudEditor
// owns it, forwards its touch, key, mouse and GUI events and runs Update from its own update.
// Published in g_Hud3DView while one exists, so tools and screens reach the scroll and zoom
// locks, the floating costs and the trails. Main thread only.

#include <cstdint>

#include "engine/Mth.h"
#include "hud/IExternalObject.h"

class HudFloatingInfo;
class HudPersonTrails;
class Hud3DView;
inline Hud3DView* g_Hud3DView = nullptr;

class Hud3DView : public IExternalObject {
public:
    // A last drag whose squared length is above this flings on.
    static constexpr float FLING_MIN_SQUARED = 20.0f;
    // A finger held still this long before it lifts has stopped the park: no fling.
    static constexpr float FLING_HOLD_SECONDS = 0.1f;
    // Frames the mouse button still counts as held after its release.
    static constexpr int RELEASE_FRAMES = 2;
    // The pointer stays this far inside the screen while a mouse drag runs; the same band
    // scrolls at the screen edges.
    static constexpr float EDGE_INSET = 10.0f;
    // Mouse UI: a left press that travels no farther than this (x UI scale) from where it was
    // pressed is a click; past it, it is a pan of the park (or no click, with a tool open).
    static constexpr float CLICK_SLOP = 2.0f;

    // Publishes itself; scroll and zoom enabled, everything else off; the trails and then the
    // floating texts made.
    Hud3DView();
    // Clears the global pointer; the trails and the floating texts go.
    ~Hud3DView() override;
    Hud3DView(const Hud3DView&) = delete;
    Hud3DView& operator=(const Hud3DView&) = delete;

    // The release countdown, the floating texts, gamepad pick-up, the fling; then, in mouse UI
    // only, the mouse drag, the gamepad stick (lists or the park) and the key and edge scroll.
    // Always false.
    bool Update(float dt) override;

    // ---- Locks and state ------------------------------------------------------------------------
    // Tools switch scrolling off while they place; a pinch needs zoom enabled.
    void SetScrollEnabled(bool enabled) { m_ScrollEnabled = enabled ? 1 : 0; }
    bool IsScrollEnabled() const { return m_ScrollEnabled != 0; }
    void SetZoomEnabled(bool enabled) { m_ZoomEnabled = enabled ? 1 : 0; }
    bool IsZoomEnabled() const { return m_ZoomEnabled != 0; }
    bool IsMouseDragging() const { return m_MouseDragActive != 0; }
    // Set for two frames after the release too: selectors ignore clicks while it is.
    bool IsMouseButtonHeld() const { return m_MouseButtonHeld != 0; }
    bool IsMouseDragMoved() const { return m_MouseDragMoved != 0; }
    // Mouse UI: a left drag is panning the park.
    bool IsPointerPanning() const { return m_PanActive != 0; }
    // Mouse UI: the left press is no click (any more): it travelled past the click slop, another
    // touch joined it, or it did not begin on the park.
    bool IsPointerClickSpoilt() const { return m_PanPressed == 0 || m_PanSpoilt != 0; }
    // A scroll of view 0 has begun and not yet been applied.
    bool IsScrollActive() const { return m_ScrollActive != 0; }
    bool IsTouchActive() const { return m_TouchActive != 0; }
    // Screen units per frame; (0, 0) when no fling runs.
    MthVector2 GetFlingVelocity() const { return MthVector2{m_FlingVelocity[0], m_FlingVelocity[1]}; }

    // ---- Floating money (nothing without the floating texts) -----------------------------------
    // Money spent (cost > 0) or earned at a world point.
    void ShowFloatingCost(int view, int32_t cost, int32_t x, int32_t y, int32_t z);
    // An amount earned (> 0) or lost at a world point.
    void ShowFloatingInfo(int view, int32_t amount, int32_t x, int32_t y, int32_t z);
    HudFloatingInfo* GetFloatingInfo() const { return m_FloatingInfo; }

    // ---- Person trails (nothing without the trails) --------------------------------------------
    void ShowPersonTrail(int person);
    void HidePersonTrail();
    void TrailSelectLast();
    void TrailSelectPrevious();
    void TrailSelectNext();
    bool TrailHasPrevious() const;
    bool TrailHasNext() const;
    void TrailsRelease();
    bool HitTestTrails(const MthVector2& point) const;
    // The trails' per-frame update, from the world draw pass.
    void DrawTrails();
    HudPersonTrails* GetPersonTrails() const { return m_PersonTrails; }

    // ---- Engine events (HudGame or HudEditor forwards them) ------------------------------------
    // Each first reaches the trails, then the floating texts.
    void OnTouchBegan(int index, const MthVector2& position) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& position) override;
    // Keys bound to zoom out (action 10) and zoom in (11) step view 0's zoom.
    void OnInputPressed(int keyCode, int modifiers) override;
    void OnInputReleased(int keyCode, int modifiers) override;
    // Unless the pointer is over a layout: dy > 0 zooms in one step, dy < 0 out.
    void OnMouseWheel(float dx, float dy) override;
    // Mouse UI only: a right-button drag scroll of the park begins and ends (a left pan running
    // stops where it is).
    void OnMouseButtonDown(int button) override;
    void OnMouseButtonUp() override;
    // To the trails, then the floating texts.
    void OnEvent(GUIObject* sender, int eventType) override;

    // ---- Update steps ---------------------------------------------------------------------------
    // Gamepad actions 16 (begin), 17 (scroll by the stick) and 18 (apply).
    void UpdateGamepadScroll(float dt);
    // The first of gamepad actions 21 (zoom in), 22 (out), 19 and 20 (rotate back, on).
    void UpdateGamepadZoomRotate();
    // Arrow keys, and the screen edges while edge scrolling is on.
    void UpdateKeyScroll();

private:
    // The screen length of a fixed stretch of the park in view 0 (0 without a session): what a
    // zoom step changes it by is the step's ratio.
    static float ViewSpan();
    void StopFling();
    void UpdateGamepadPickUp();
    void UpdateMouseDrag();
    void UpdateGamepadStick(float dt);
    // Mouse UI: the left press on the park, its moves, and its end.
    void PointerPressed(int index, int touches, const MthVector2& at);
    void PointerMoved(const MthVector2& to);
    void EndPointerPan();

    uint8_t m_ScrollEnabled = 1;
    uint8_t m_ZoomEnabled = 1;
    uint8_t m_ScrollActive = 0;
    uint8_t m_TouchActive = 0;
    uint8_t m_PinchChanged = 0;
    uint8_t m_MouseDragActive = 0;
    uint8_t m_MouseButtonHeld = 0;
    uint8_t m_ReleaseCountdownActive = 0;
    int m_ReleaseCountdown = 0;
    float m_DragPointer[2] = {};
    float m_PressPosition[2] = {};
    uint8_t m_MouseDragMoved = 0;
    float m_FlingVelocity[2] = {};
    float m_LastDragDelta[2] = {};
    float m_DragStillSeconds = 0.0f;  // since the drag's last move
    float m_FlingDeceleration[2] = {};
    int m_FlingStartSign[2] = {};
    uint8_t m_DragArmed = 0;
    // Mouse UI's left pan: pressed on the park, may pan (no tool, scrolling on), panning, no click.
    uint8_t m_PanPressed = 0;
    uint8_t m_PanArmed = 0;
    uint8_t m_PanActive = 0;
    uint8_t m_PanSpoilt = 0;
    int m_PanTouch = -1;
    float m_PanPress[2] = {};
    int32_t m_PanScrolled[2] = {};              // applied to the view since the pan began
    HudFloatingInfo* m_FloatingInfo = nullptr;  // owned
    HudPersonTrails* m_PersonTrails = nullptr;  // owned
};
