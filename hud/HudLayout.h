#pragma once
// The base of every screen: the finished and input flags, the show, hide and slide animation
// on the screen's root view, the information-window layer flags, a subject id, home and
// target positions, a focusable flag and four scroll indicators, then the hooks the layout
// manager, HudManager and the screens call, each with a harmless default.
//
// A screen is made only by a HudLayoutManager open function (through its registry entry),
// builds its widgets in its constructor, is updated once per frame, hears the touches, keys
// and GUI events the manager relays, and is deleted by the manager in the first update after
// it reports finished. Window roots are placed unscaled (screen units): the slides, the free
// spot and the rescale set them so. Main thread only.
//
// Sections: state fields; the IExternalObject overrides; the screen hooks in slot order; the
// non-virtual operations.

#include <cstdint>

#include "engine/Mth.h"
#include "hud/IExternalObject.h"

class GUIMultiView;
class GUIObject;
class GUIView;
struct Locator;

// Whether a drawn widget's clip box holds the point (screen units); a missing or hidden widget
// holds nothing. The hit tests of the screens are made of this.
bool hud_widget_covers(GUIObject* widget, const MthVector2& point);

enum HudLayoutAnimState : int32_t {
    HUD_ANIM_IDLE = 0,
    HUD_ANIM_OPENING = 1,          // input unchanged
    HUD_ANIM_NO_INPUT = 2,         // an input-less animation plays
    HUD_ANIM_CLOSING = 3,          // finished when it ends
    HUD_ANIM_NO_INPUT_QUEUED = 4,  // behind the opening animation
    HUD_ANIM_CLOSE_QUEUED = 5,     // behind the opening animation
    HUD_ANIM_SLIDING = 6,          // to the target position
    HUD_ANIM_AT_TARGET = 7,
    HUD_ANIM_SLIDING_BACK = 8,  // to the home position
};

// Screen categories.
enum : int32_t {
    HUD_CATEGORY_NONE = 0,
    HUD_CATEGORY_INFO = 1,  // information window
};

// A scroll indicator: a bar that follows a multi view's content. Axis 0 is none, 2
// vertical, anything else horizontal.
struct ScrollIndicator {
    int32_t m_Axis = 0;
    float m_Fade = 0.0f;  // 1 shown, falling to 0
    uint8_t m_Fading = 0;
    GUIMultiView* m_View = nullptr;
    GUIView* m_Indicator = nullptr;
};

class HudLayout : public IExternalObject {
public:
    static constexpr int SCROLL_INDICATORS = 4;
    static constexpr int QUEUED_ANIM_BYTES = 128;
    // The GUI layer of a window that got no information layer.
    static constexpr int NO_INFO_LAYER = 16;

    // Finished 0, input 1, idle, type and category 0, no layer flags, no subject,
    // focusable, four empty indicators.
    HudLayout();

    // ---- IExternalObject overrides --------------------------------------------------------------
    // Touches, keys and mouse: nothing, unless a screen overrides them.
    void OnTouchBegan(int, const MthVector2&) override {}
    void OnTouchMoved(int, const MthVector2&, const MthVector2&) override {}
    void OnTouchEnded(int, const MthVector2&) override {}
    void OnInputPressed(int, int) override {}
    void OnInputReleased(int, int) override {}
    // On a desktop the wheel scrolls the list under the pointer (vertically, or sideways for a
    // list that only scrolls sideways); screens with lists of their own override it.
    void OnMouseWheel(float dx, float dy) override;
    void OnMouseButtonDown(int) override {}
    void OnMouseButtonUp() override {}
    // The base handling screens call before their own: ignored unless AcceptsInput; a
    // layered window whose root sends drag end (33) is kept clear of the HUD bars; an
    // indicator whose content view sends touch leave (22), release (24) or 53 starts
    // fading, press (23) or 52 shows it.
    void OnEvent(GUIObject* sender, int eventType) override;
    // Releases nothing itself: a screen's destructor calls its own ReleaseWidgets.
    ~HudLayout() override = default;

    // ---- Screen hooks, in slot order --------------------------------------------------------------
    // Builds the widgets (nothing).
    virtual void Setup() {}
    // Destroys the widgets the screen spawned (nothing).
    virtual void ReleaseWidgets() {}
    // Indicators, then the animation step on the root; returns the finished flag. A slide
    // halves the remaining way once per update, whatever dt.
    bool Update(float dt) override;
    // Re-reads game data after a game window update.
    virtual void Refresh() {}
    virtual bool HitTest(const MthVector2& point) {
        (void)point;
        return false;
    }
    virtual bool MiniViewHitTest(const MthVector2& point) {
        (void)point;
        return false;
    }
    // The main bar's second hit area, asked by the park tap handler.
    virtual bool HitTestExtra(const MthVector2& point) {
        (void)point;
        return false;
    }
    // Plays on the root: state 1. Nothing without a name or a root.
    virtual void PlayAnim(const char* animation);
    // Ignored in state 2; input off (even without a name or root); in state 1 queued
    // (state 4), otherwise played (state 2).
    virtual void PlayAnimNoInput(const char* animation);
    // Ignored in state 3; input off; OnClosing; the mini view stops drawing; in state 1
    // queued (state 5), otherwise played (state 3). Without a root or a name the screen
    // finishes at once, as CloseNow does: nothing could ever end its animation.
    virtual void CloseWithAnim(const char* animation);
    // 1: CloseWithAnim("AlphaOutAnim"); any other mode: CloseNow.
    virtual void Close(int mode);
    // State 0, finished.
    virtual void CloseNow();
    // In state 6 or 7: state 8.
    virtual void SlideBack();
    // Slides to the window's place in the arranged stack (slot -1: all stacked).
    virtual void SlideToStackSlot(int slot);
    // Slides to the snap column beside the construction windows (state 0 only).
    virtual void SlideToSnapPos();
    // In state 0 with a root: plays on the root, state unchanged.
    virtual void PlayAnimIfIdle(const char* animation);
    // In state 0: plays on GetHighlightTarget.
    virtual void PlayAnimOnHighlightTarget(const char* animation);
    virtual GUIObject* GetRoot() { return nullptr; }
    // The panel that flashes "Highlight" and whose interactive children are focus targets.
    virtual GUIObject* GetHighlightTarget() { return nullptr; }
    // A view beside which other windows place themselves.
    virtual GUIObject* GetDockView() { return nullptr; }
    virtual GUIObject* GetMiniView() { return nullptr; }
    // Views made draggable while the window is in front.
    virtual GUIObject* GetDragView() { return nullptr; }
    virtual GUIObject* GetDragView2() { return nullptr; }
    // The object is one of the screen's controls.
    virtual bool OwnsWidget(GUIObject* object) {
        (void)object;
        return false;
    }
    // After the window moved to the top information layer.
    virtual void OnBroughtToFront() {}
    // A HUD notification (HudEventManager type 1).
    virtual void OnNotify(int kind, const char* name, const char* text) {
        (void)kind;
        (void)name;
        (void)text;
    }
    virtual void SelectTab(int tab) { (void)tab; }
    // Ends the screen's world tools; the guest list takes the argument as a thought filter.
    virtual void CancelModes(int argument) { (void)argument; }
    virtual void SetMode(int mode) { (void)mode; }
    virtual void SetSubMode(int mode) { (void)mode; }
    // First thing CloseWithAnim does.
    virtual void OnClosing() {}
    // Offered a picked world object while the screen waits for one; true when taken.
    virtual bool OnWorldPick(const Locator& picked) {
        (void)picked;
        return false;
    }
    // The window's subject was picked again elsewhere (the follow panel); base nothing.
    virtual void OnSubjectTapped(const Locator& subject) { (void)subject; }
    // The screen must not be raised or interrupted.
    virtual bool IsBusy() { return false; }
    // The park window shows a map overlay.
    virtual bool HasOverlayMode() { return false; }
    virtual bool IsBusyAlt() { return false; }
    // Taps on the park and on mini views are to be ignored.
    virtual bool BlocksWorldInput() { return false; }
    // (The reserved slot here is IExternalObject::ReservedA, which no screen overrides.)
    virtual bool HasMiniView() { return false; }
    virtual void ShowMiniView() {}
    virtual bool QueryState() { return false; }
    // Unbinds the mini view from its game view.
    virtual void ReleaseMiniView() {}
    virtual int GetCurrentTab() { return -1; }
    virtual bool IsSubjectReady() { return false; }
    // A back or close request; true = handled, the screen stays.
    virtual bool OnBack() { return false; }
    // A full-screen page that takes mouse-wheel input.
    virtual bool IsModal() { return false; }
    // Relayout after a screen-size change.
    virtual void OnScreenResized() {}
    virtual void SetDebugValue(int index, int value) {
        (void)index;
        (void)value;
    }
    virtual int GetDebugValue(int index) {
        (void)index;
        return 0;
    }
    virtual void SetDebugText(const char* text) { (void)text; }
    // Pop-ups: placed beside a view, rows appended, width and drag-select mode.
    virtual void AttachTo(GUIObject* anchor, int side, float margin) {
        (void)anchor;
        (void)side;
        (void)margin;
    }
    virtual void AddEntry(const char* text, bool enabled, int selectedIndex) {
        (void)text;
        (void)enabled;
        (void)selectedIndex;
    }
    virtual void AddCheckEntry(const char* text, bool ticked) {
        (void)text;
        (void)ticked;
    }
    virtual void SetSelected(int index) { (void)index; }
    virtual void SetWidthFrom(GUIObject* object) { (void)object; }
    virtual void SetWidth(float width) { (void)width; }
    virtual void SetDragSelect(bool on) { (void)on; }
    // Re-reads option values into the controls.
    virtual void RefreshOptions() {}
    // Construction windows: a byte of the ride construction state (255 without one).
    virtual int GetConstructionCode() { return 0; }
    virtual bool IsConstructionPending() { return false; }
    // The key-definition screen waits for a key.
    virtual bool IsCapturingKey() { return false; }
    // The argument to reopen the screen with after a screen-size change.
    virtual int GetReopenArgument() { return -1; }
    // The cancel key (a desktop's Escape) reached the screen as the top one that is not a
    // layered window (those close as the close-window key closes them): true when the screen
    // closed or stepped back; false hands the key to the screen below. Nothing by default.
    virtual bool OnCancelKey() { return false; }
    // The confirm key (a desktop's Return) reached the screen as the top one that is not a
    // layered window: true when the screen pressed its default button (a question's first
    // answer, a page's Play, Load or Save); false hands the key to the screen below. Nothing
    // by default.
    virtual bool OnConfirmKey() { return false; }
    // Up (way -1) or Down (1) reached the screen as the top one that is not a layered window:
    // true when the screen took it (a pop-up menu's highlight moved through its entries); false
    // hands the key on. Way 0 only asks whether the screen would take them. Nothing by default.
    virtual bool OnStepKey(int way) {
        (void)way;
        return false;
    }
    // Left (way -1) or Right (1) reached the screen as OnStepKey's keys do: true when the
    // screen took it (a page of columns moved its selection to the next column). Nothing by
    // default.
    virtual bool OnStepAcrossKey(int way) {
        (void)way;
        return false;
    }

    // ---- Non-virtual ------------------------------------------------------------------------------
    // Claims the first free information layer (5 + entry); every other layered window loses
    // its front flag. With none free: "HudLayout Error : Invalid layer", not layered, 16.
    int AcquireInfoLayer();
    bool IsLayered() const { return m_Layered != 0; }
    bool IsFrontmost() const { return m_Front != 0; }
    void SetFrontmost(bool front) { m_Front = front ? 1 : 0; }
    bool IsFrontAtEvent() const { return m_FrontAtEvent != 0; }
    void SetFrontAtEvent(bool front) { m_FrontAtEvent = front ? 1 : 0; }
    int GetLayoutId() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    int GetCategory() const { return m_Category; }
    void SetCategory(int category) { m_Category = category; }
    void MarkFinished() { m_Finished = 1; }
    bool IsFinished() const { return m_Finished != 0; }
    void SetInputEnabled(bool enabled) { m_InputEnabled = enabled ? 1 : 0; }
    bool AcceptsInput() const { return m_Finished == 0 && m_InputEnabled != 0; }
    void SetSubject(uint64_t id) {
        m_Subject = id;
        m_SubjectSet = 1;
    }
    uint64_t GetSubject() const { return m_Subject; }
    bool HasSubject() const { return m_SubjectSet != 0; }
    int GetAnimState() const { return m_AnimState; }
    void SetAnimState(int state) { m_AnimState = state; }
    bool IsAnimating() const { return m_AnimState != HUD_ANIM_IDLE; }
    bool IsAnimatingOut() const { return m_AnimState == HUD_ANIM_NO_INPUT || m_AnimState == HUD_ANIM_CLOSING; }
    bool IsSliding() const {
        return m_AnimState == HUD_ANIM_SLIDING || m_AnimState == HUD_ANIM_AT_TARGET ||
               m_AnimState == HUD_ANIM_SLIDING_BACK;
    }
    void SetHomePosition(const MthVector2& position) { m_HomePosition = position; }
    const MthVector2& GetHomePosition() const { return m_HomePosition; }
    const MthVector2& GetTargetPosition() const { return m_TargetPosition; }
    void SetFocusable(bool focusable) { m_Focusable = focusable ? 1 : 0; }
    bool IsFocusable() const { return m_Focusable != 0; }
    // The name waiting behind the opening animation ("" when none).
    const char* GetQueuedAnim() const { return m_QueuedAnim; }
    // Indicator 0 to 3 (null outside).
    ScrollIndicator* GetScrollIndicator(int index) {
        return index >= 0 && index < SCROLL_INDICATORS ? &m_ScrollIndicators[index] : nullptr;
    }
    // Zeroes the indicator's axis, multi view and indicator view; other indices are ignored.
    void ClearScrollRegion(int index);
    // Moves the indicator's bar to follow its content. A view or content of size 0 keeps
    // the bar hidden (alpha 0).
    void UpdateScrollIndicator(ScrollIndicator& indicator, float dt);
    // The root and all its descendants shown or hidden.
    void SetVisible(bool visible);
    // Raised to the top information layer and made the front window (drag views draggable).
    void BringToFront();
    // "Highlight" flashed and raised; nothing for a busy ride window.
    void Highlight();
    void Raise();
    void FlashHighlight();
    // Moves the root down past the title strips of other windows (at most eight steps).
    void PlaceAtFreeSpot();
    // The root's position scaled per axis from the old screen size to the new one. A root still
    // where the last resize left it is scaled from where that resize would have put it before
    // any clamp, so shrinking and growing back returns it to its place.
    void RescalePosition(float newWidth, float newHeight, float oldWidth, float oldHeight);
    // Called once the resize's clamps are done: where they left the root.
    void NoteResizePlacement();
    // Whether the last RescalePosition scaled the remembered unclamped place: a clamp had moved
    // the window from it, so it was on the screen there and is kept on this one too.
    bool IsResizeRestoringPlace() const { return m_ResizeRestoring != 0; }

protected:
    // For OnCancelKey: the button's press and release given to the HUD as a click gives them,
    // when the screen takes input and the button is drawn and enabled; whether it was.
    bool PressForKey(GUIObject* button);
    // The start of a screen's OnEvent: the base's handling when the screen takes input; true
    // when the screen reads the event on (it has a sender, and the HUD is there).
    bool TakeEvent(GUIObject* sender, int eventType);
    // The engine's UI scale.
    static float UIScale();
    // The root (or the object) has no object animation playing.
    static bool AnimEnded(GUIObject* object);
    // Plays on the object when it exists and a name is given; false otherwise.
    static bool PlayOn(GUIObject* object, const char* animation);
    void QueueAnim(const char* animation);
    // One halving step of a slide towards `to`; true when it arrived.
    bool SlideStep(GUIObject* root, const MthVector2& to);
    // The GUI layer of the root of the layered window whose root is highest, or -1.
    static int TopLayeredRootLayer();

    uint8_t m_Finished = 0;
    uint8_t m_InputEnabled = 1;
    int32_t m_AnimState = HUD_ANIM_IDLE;
    int32_t m_Type = 0;
    int32_t m_Category = HUD_CATEGORY_NONE;
    uint8_t m_Layered = 0;
    uint8_t m_Front = 0;
    uint8_t m_FrontAtEvent = 0;
    char m_QueuedAnim[QUEUED_ANIM_BYTES] = {};
    uint8_t m_SubjectSet = 0;
    uint64_t m_Subject = 0;
    MthVector2 m_HomePosition{0.0f, 0.0f};
    MthVector2 m_TargetPosition{0.0f, 0.0f};
    uint8_t m_Focusable = 1;
    uint8_t m_ResizeNoted = 0;
    uint8_t m_ResizeRestoring = 0;
    MthVector2 m_ResizeUnclamped{0.0f, 0.0f};  // the last resize's place before its clamps
    MthVector2 m_ResizePlaced{0.0f, 0.0f};     // and after them
    ScrollIndicator m_ScrollIndicators[SCROLL_INDICATORS];
};
