#pragma once
// The owner of every open screen. It makes screens by LayoutTypeId through the registry,
// keeps them in 34 slots (searched and walked from slot 0 up), updates them once per frame
// and deletes those that report finished, relays touches, keys, mouse, GUI events and HUD
// notifications to them, and keeps the information windows' stack on GUI layers 5 to 14.
// One instance, owned by HudManager and published in g_HudLayoutManager. Main thread only.
//
// A screen may open others or close itself from its update or event handler: a new screen
// takes a free slot (updated in the same pass when its slot lies ahead) and deletion happens
// only in Update, so a pointer held across a relay stays valid until the next update.
//
// Sections: opening; closing and finding; broadcasts; arrangement and the information
// stack; input relays; selectors, snapping and pad focus (HudLayoutManagerFocus.cpp); the
// per-frame update.

#include <cstdint>
#include <vector>

#include "engine/Mth.h"

class GUIObject;
class HudLayout;
struct ButtonSelectorSource;
struct HudLayoutArgs;
struct Locator;
struct NewsDisplayRecord;
struct RideConstructionState;

// One row of a text selector's list: its text (NUL-terminated within the 68 bytes) and
// whether it is greyed out.
struct TextSelectorEntry {
    char m_Text[68];
    uint8_t m_Disabled;  // nonzero: disabled
};

// The rows a screen hands to OpenTextSelector (the information windows' lists come filled by
// the game). A selector names 64 rows at most; a count beyond them is read as 64.
struct TextSelectorEntryList {
    static constexpr int MAX_ENTRIES = 64;
    static constexpr uint8_t NO_SELECTION = 255;

    uint8_t m_Count;
    uint8_t m_Selected;  // NO_SELECTION for none
    TextSelectorEntry m_Entries[MAX_ENTRIES];
};

// A rectangle in screen units, y growing upward.
struct HudRect {
    float m_X0, m_Y0, m_X1, m_Y1;
};

// A control the pad's pointer may jump to.
struct HudFocusCandidate {
    HudRect m_Bounds;
    GUIObject* m_Object;
};

class HudLayoutManager {
public:
    static constexpr int LAYOUT_SLOTS = 34;
    static constexpr int INFO_STACK_ENTRIES = 10;
    static constexpr int INFO_FIRST_LAYER = 5;  // entry i lives on GUI layer 5 + i
    // More information windows than this and the caller must close the oldest first.
    static constexpr int MAX_INFO_WINDOWS = 7;
    static constexpr float NO_TITLE_BAR = -666.0f;

    // Publishes the manager.
    HudLayoutManager();
    // Clears the global pointer, then deletes every open screen in slot order (each slot is
    // emptied before its screen is deleted).
    virtual ~HudLayoutManager();
    HudLayoutManager(const HudLayoutManager&) = delete;
    HudLayoutManager& operator=(const HudLayoutManager&) = delete;

    // Touches: to every open screen in slot order.
    virtual void OnTouchBegan(int index, const MthVector2& position);
    virtual void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to);
    virtual void OnTouchEnded(int index, const MthVector2& position);
    // Dropped while the HUD is in mouse UI and the park view is dragged. Drag start (31)
    // turns focus mode on, drag end (33) off. A press (23) on a layered window's widget stops
    // its slide and raises it; then every screen hears the event and its front-at-event flag
    // follows its front flag.
    virtual void OnEvent(GUIObject* sender, int eventType);

    // ---- Opening ----------------------------------------------------------------------------------
    // Each takes the first free slot (null, no line, when all 34 are in use) and builds the
    // type through its registry entry. A type without an entry for this function, and an id
    // outside 1 to 66, log "HudLayoutManager Error : Unknown Layout type" and give null; types
    // 8 and 16 in OpenLayout and 18 in OpenLayoutWithArg give null without a line. `animate`
    // plays "AlphaInAnim" on a new layered window.
    HudLayout* OpenLayout(int type, bool animate);
    HudLayout* OpenLayoutWithArg(int type, int argument, bool animate);
    HudLayout* OpenLayoutWithString(int type, const char* string, bool animate);
    HudLayout* OpenLayoutWithTwoArgs(int type, int a, int b, bool animate);
    HudLayout* OpenWarning(int type, const char* text, bool animate, float seconds);
    // The warning's layout as a notice (LO_WARNING_NOTICE).
    HudLayout* OpenNotice(int type, const char* text, bool animate, float seconds);
    HudLayout* OpenWarningAt(int type, const char* text, int x, int y, int z, bool animate, float seconds);
    HudLayout* OpenSelector(int type, const char* prefix, int a, int b, bool animate);
    HudLayout* OpenDialog(int type, const char* text, int flag, bool animate);
    HudLayout* OpenYesNoDialog(int type, const char* question, const char* prefix, int kind, bool animate);
    HudLayout* OpenKeyboard(int type, const char* requester, const char* initialText, int lengthLimit, int mode,
                            bool animate);
    HudLayout* OpenButtonSelector(int type, const char* prefix, const ButtonSelectorSource* entries, int variant,
                                  int selected, bool animate);
    HudLayout* OpenButtonSelectorWithObject(int type, const char* prefix, const ButtonSelectorSource* owner,
                                            int variant, int selected, bool animate);
    HudLayout* OpenInfoLayout(int type, const Locator& locator, bool animate);
    HudLayout* OpenParkWindow(int type, const Locator& locator, int firstTab, bool animate);
    HudLayout* OpenInfoLayoutForObject(int type, const void* object, bool animate);
    HudLayout* OpenGuestWindowAtTab(int type, const void* object, int firstTab, bool animate);
    HudLayout* OpenRideConstruction(int type, const RideConstructionState& state, bool animate);
    HudLayout* OpenMessageWindow(int type, const NewsDisplayRecord& message, bool animate);
    // After a screen is stored: the tutorial hears of the type, the type is stored, a layered
    // window enters the first empty stack entry (and plays "AlphaInAnim" when animated), and
    // the pad pointer may move onto it.
    void FinishOpenLayout(int slot, int type, bool animate);

    // ---- Closing and finding ----------------------------------------------------------------------
    void CloseLayout(HudLayout* layout);
    void CloseLayoutsOfType(int type);
    void CloseLayoutsOfTypeWithAnim(int type, const char* animation);
    // The bottom information window closes unless OnBack keeps it; true either way. With no
    // information window: the warning "Too many info boxes" (2 s) and false.
    bool CloseOldestInfoLayout();
    // Room for one more information window: below the most, or the oldest closed. A window its
    // back answer holds makes no room (an eighth would be more than the stack shows).
    bool MakeRoomForInfoWindow();
    // Every layered, focusable screen closes unless OnBack keeps it.
    void CloseFocusableWindows();
    HudLayout* FindLayout(int type) const;
    bool IsLayoutOpen(int type) const { return FindLayout(type) != nullptr; }
    int CountLayoutsOfType(int type) const;
    int CountLayoutsOfCategory(int category) const;
    HudLayout* FindLayoutByCategoryAndSubject(int category, uint64_t subject) const;
    // Among the category's screens that hit the point, the one whose root is highest
    // (strictly higher wins; screens without a root are skipped).
    HudLayout* FindTopLayoutOfCategoryAt(int category, const MthVector2& point) const;
    HudLayout* FindTopLayeredLayout() const;
    // Counts each window (a layered screen) opened or brought to the front of the others.
    uint32_t GetWindowsFrontedCount() const { return m_WindowsFronted; }
    // The frontmost modal screen still open when no layered window stands above it; null else.
    HudLayout* FindModalOverWindows() const;
    // An open yes/no question: it takes every key while it is up (its own answer keys through
    // CancelTopScreen and ConfirmTopScreen), so none acts on the park behind it.
    HudLayout* FindOpenQuestion() const;
    HudLayout* FindBottomInfoWindow() const;
    HudLayout* FindReadyRideWindow() const;
    bool IsPointOverLayout(const MthVector2& point) const;
    // Over a pop-up: types 31 to 34 and 13.
    bool IsPointOverPopup(const MthVector2& point) const;
    // The mini view under the point, or null when a higher window also takes the point.
    GUIObject* FindMiniViewAtPoint(const MthVector2& point) const;
    // The draw-view index of the highest layered screen's mini view (-1 included); 0 for none.
    int FindTopMiniView() const;
    int GetTopMiniViewId() const { return m_TopMiniViewId; }
    bool GetCollectedLayoutFlags() const { return m_CollectedFlags != 0; }
    bool IsFocusModeActive() const { return m_FocusMode != 0; }
    int GetInfoWindowCount() const { return m_InfoWindowCount; }
    bool AnyLayoutBusy() const;
    bool IsParkWindowInOverlayMode() const;
    // Slot 0 to 33 (null when free or out of range).
    HudLayout* GetLayout(int slot) const { return slot >= 0 && slot < LAYOUT_SLOTS ? m_Layouts[slot] : nullptr; }

    // ---- Broadcasts (every open screen, in slot order) ---------------------------------------------
    void RefreshLayoutsOfType(int type);
    void RefreshLayoutsOfCategory(int category);
    void RefreshInfoLayouts() { RefreshLayoutsOfCategory(1); }
    void SetInputEnabledAll(bool enabled);
    void SetVisibleAll(bool visible);
    void NotifyAll(int kind, const char* name, const char* text);
    void BroadcastGuiEvent(GUIObject* sender, int eventType);
    void ResetTutorialHints();
    void UpdateMiniViews();
    void ReleaseAllMiniViews();
    // Every layered screen's drag views made non-draggable.
    void UnhighlightAll();
    // The same, and every front flag cleared.
    void ClearFrontAll();

    // ---- Arrangement and the information stack ----------------------------------------------------
    // Unless the slot is -1 the information windows are counted again; each slides to its
    // stack position.
    void ArrangeInfoLayouts(int slot);
    void RestoreInfoLayouts();
    // Every layered screen but the park window slides to the stack.
    void StackAllLayered();
    // 5 + the first empty entry, or -1.
    int GetFreeInfoLayer() const;
    // Closes the first gap: the entries above it move down one, their roots one layer down.
    void CompactInfoStack();
    // The root leaves its entry (the stack compacted) and takes the first empty one; with
    // none: "HudLayoutManager InfoMoveToTop Error : Could not re-add object".
    void InfoMoveToTop(GUIObject* root, HudLayout* layout);
    GUIObject* GetInfoStackRoot(int entry) const {
        return entry >= 0 && entry < INFO_STACK_ENTRIES ? m_StackRoots[entry] : nullptr;
    }
    HudLayout* GetInfoStackLayout(int entry) const {
        return entry >= 0 && entry < INFO_STACK_ENTRIES ? m_StackLayouts[entry] : nullptr;
    }
    // The first layered screen other than `self` whose title strip overlaps the probe: the
    // strip's line; NO_TITLE_BAR (-666) for none.
    float FindOverlappingTitleBar(GUIObject* self, float x, float y, float width, float height) const;

    // ---- Input relays -----------------------------------------------------------------------------
    // Every screen hears the key; then, when HudManager allows hotkeys, the actions bound to
    // it run in the order 1 (close all), 0 (close the top window), 33 (snap), 34 (back). The
    // cancel key (8) that no construction window took closes the top window too
    // (CancelTopScreen).
    void OnInputPressed(int keyCode, int modifiers);
    // A construction window took the cancel key now being relayed (screen_cancel_construction).
    void NoteCancelKeyTaken() { m_CancelKeyTaken = 1; }
    // The cancel key for the screens, from the top down (by root layer, the newer first among
    // equals): a layered focusable window closes as the close-window key closes it; any other
    // screen is asked through OnCancelKey. True when one took it.
    bool CancelTopScreen();
    // The Return key's code: it presses the default button of what is on top.
    static constexpr int CONFIRM_KEY = 13;
    // The confirm key for the screens, from the top down as CancelTopScreen asks them, each
    // through OnConfirmKey; a layered window on top (the player's focus) ends the walk. True
    // when one took it: the key then does nothing else (Return is also a view key).
    bool ConfirmTopScreen();
    // Up (-1) or down (1) for the screens, asked as ConfirmTopScreen asks them, through
    // OnStepKey: a pop-up menu moves its highlight through its entries. True when one took it.
    // Way 0 moves nothing: true when a screen would take the arrows (the park's view keys then
    // rest while they are held).
    bool StepTopScreen(int way);
    // Left (-1) or right (1) for the screens, asked as StepTopScreen asks them, through
    // OnStepAcrossKey. True when one took it.
    bool StepTopScreenAcross(int way);
    void OnInputReleased(int keyCode, int modifiers);
    // To the last stack window under the pointer, else the last modal screen under it.
    void OnMouseWheel(float dx, float dy);
    // That screen (null for none): the wheel's and the list keys' target.
    HudLayout* FindWheelTarget(const MthVector2& pointer) const;
    // The list (a content view) of that screen under the pointer, null for none.
    GUIObject* FindKeyListAtPointer() const;
    // Up, Down, Page Up, Page Down, Home and End without modifiers move through the list under
    // the pointer (held, they repeat); true when one did, and the key then does nothing else
    // (the park neither zooms nor scrolls).
    bool TakeListKey(int keyCode, int modifiers);
    void OnMouseButtonDown(int button);
    void OnMouseButtonUp();
    // Layered, focusable windows are moved with the screen; every screen relays out.
    void OnScreenResized(float newWidth, float newHeight, float oldWidth, float oldHeight);

    // ---- Selectors (HudLayoutManagerSelectors.cpp) ------------------------------------------------
    // A selector names its buttons from its opener's prefix ("<prefix>ColourSelector<n>",
    // "<prefix>ColourSelectorNone" and the like); the opener decodes the sender of an event:
    // the entry's index, -2 for the "None" catcher, -1 for anything else (a prefix too long for
    // the selector's ids included).
    static int GetColourSelectorIndex(GUIObject* button, const char* prefix);  // 0..31
    static int GetTextSelectorIndex(GUIObject* button, const char* prefix);    // 0..63
    static int GetButtonSelectorIndex(GUIObject* button, const char* prefix);  // 0..31
    // 0..3; "<prefix>SpeedSelectorFake<n>" counts as entry n too.
    static int GetSpeedSelectorIndex(GUIObject* button, const char* prefix);
    // Every open text selector closes; with entries a new one opens beside the anchor (side 2)
    // with the anchor's width (or `width` when above 0), the drag mode and one row each. A
    // prefix too long for the selector's ids opens nothing (with a line): a cut id could answer
    // another screen.
    void OpenTextSelector(GUIObject* anchor, const char* prefix, const TextSelectorEntryList* list, bool dragSelect,
                          float width = 0.0f);
    // Every open colour selector closes and a new one opens beside the anchor: ride colours
    // (palette 0) or banner colours (palette 1).
    void OpenColourSelector(GUIObject* anchor, const char* prefix, int colour, bool dragSelect);
    void OpenBannerColourSelector(GUIObject* anchor, const char* prefix, int colour, bool dragSelect);
    // Drag select off on the first open text (32), colour (31) or button (33) selector.
    void EndTextSelectorDrag();
    void EndColourSelectorDrag();
    void EndButtonSelectorDrag();
    // The next enabled entry after `index`, wrapping to 0; `index` itself when no entry (or
    // none other) is enabled after one full cycle.
    static int NextEnabledEntry(const TextSelectorEntryList* list, int index);
    // A bar button shows the selected entry (enabled), "No selected entry" or "No entries"
    // (disabled); other buttons are left alone.
    static void ShowSelectedEntryOnButton(GUIObject* button, const TextSelectorEntryList* list);

    // ---- Clamps and snapping (HudLayoutManagerFocus.cpp) -----------------------------------------
    // Positions are the view's centre in screen units (the roots are placed unscaled); sizes are
    // the view's, times the UI scale. The width is the screen's less its side insets.
    static void ClampViewToScreen(GUIObject* view, float bottomMargin);
    static void ClampViewHorizontally(GUIObject* view);
    // The bottom edge at least `bottomMargin` x scale above the screen's bottom, the top edge
    // on screen.
    static void ClampViewVertically(GUIObject* view, float bottomMargin);
    // A window whose title reaches under the corner controls at the top right moves down under
    // them where its body (`bottomMargin` below) stays on the screen, else left of them where
    // it fits; a resize had left its close button under the magnifier.
    static void KeepViewClearOfCorner(GUIObject* view, float bottomMargin);
    // Keeps a resized window's top edge between the bottom band (42 + 20 x scale) and the top
    // bar's (the screen's height less 32 x scale); a window inside them is left where it is.
    static void ClampViewBelowTopBar(GUIObject* view);
    // A dropped window: pulled down below the top limit (lower by the right-hand 48 x scale)
    // and up above the bottom when the pointer drops it over a HUD bar, and always with 40 x
    // scale of it left on screen at the left.
    void SnapDroppedWindow(GUIObject* root);
    // A window just placed under the top-right corner bar, with the pointer at that height, is
    // pulled below it (outside a park only while the track designer's or the landscape bar is
    // open).
    void KeepNewWindowClearOfCornerBar(GUIObject* root);

    // ---- Pad focus (HudLayoutManagerFocus.cpp) ---------------------------------------------------
    // The pad pointer jumps to the control in the direction beside the one under it; false in
    // focus mode, off every screen, or without a control there.
    bool SnapPointerInDirection(const MthVector2& direction);
    GUIObject* FindFocusTargetInDirection(const MthVector2& direction);
    // Among layered, focusable screens with a root that hit the point: the one whose root is on
    // the highest layer (strictly higher wins).
    HudLayout* FindTopFocusableLayoutAt(const MthVector2& point) const;
    GUIObject* GetSnapTargetInLayout(HudLayout* layout, const MthVector2& direction);
    static GUIObject* FindSnapTargetHorizontal(const HudRect& origin, const HudRect& container,
                                               const std::vector<HudFocusCandidate>& candidates, float dx);
    static GUIObject* FindSnapTargetVertical(const HudRect& origin, const HudRect& container,
                                             const std::vector<HudFocusCandidate>& candidates, float dy);
    // The candidate overlapping the band (touching counts) whose closest point is nearest the
    // centre; the earlier of equals; null for none.
    static GUIObject* FindNearestCandidate(const MthVector2& centre, const HudRect& band,
                                           const std::vector<HudFocusCandidate>& candidates);
    // The rectangle's centre when the point is inside, else the point clamped into it.
    static MthVector2 ClosestPointInRect(const HudRect& rect, const MthVector2& point);
    // The window the pad's grab holds (null when none).
    HudLayout* GetFocusedWindow() const { return m_FocusWindow; }

    // ---- Per frame --------------------------------------------------------------------------------
    // Updates every screen, deletes the finished (after taking them out of the stack), and
    // gathers the world-input flags, the top mini view and the top list window. Always false.
    bool Update(float dt);

    // The ride tool keeps a flag that reopens the ride's window when construction ends; the
    // manager clears it before closing windows itself. The tool installs the clearing.
    using RideReopenClear = void (*)();
    static void SetRideReopenClear(RideReopenClear clear) { s_RideReopenClear = clear; }

private:
    // A list key still held past the delay steps again.
    void RepeatHeldListKey(float dt);
    // The first free slot, or -1.
    int FindFreeSlot() const;
    // The common open path: slot, registry, factory, store, finish.
    HudLayout* Open(HudLayoutArgs& args);
    // The GUI layer of a screen's root; -1 without one.
    static int RootLayer(HudLayout* layout);
    // The topmost screen taking input that is not yet asked, marked asked; -1 when none is left.
    // The keys' walks go down the screens with it.
    int NextScreenDown(bool (&asked)[LAYOUT_SLOTS]) const;
    // The screens from the top down, each asked until one answers true; a layered window on top
    // ends the walk (false).
    bool AskTopScreens(bool (*ask)(HudLayout* layout, int value), int value);
    static void ClearRideReopen() {
        if (s_RideReopenClear != nullptr)
            s_RideReopenClear();
    }
    // Takes a finished screen's root out of the stack.
    void RemoveFromInfoStack(HudLayout* layout);
    // Closes the screen as a hotkey or eviction does: OnBack may keep it.
    static void CloseUnlessHeld(HudLayout* layout);
    // The gamepad's focus step (HudLayoutManagerFocus.cpp): grab, move, drop and close.
    void UpdatePadFocus(float dt);
    // Drag end from the focused window's root, hover back on, no focused window.
    void DropFocusedWindow();
    // The focused window is going: the grab it held ends with it.
    void ForgetFocusedWindow(HudLayout* layout);
    // Moves the pad pointer onto a screen that just opened (HudLayoutManagerFocus.cpp).
    void WarpPointerToLayout(HudLayout* layout, int type);

    HudLayout* m_Layouts[LAYOUT_SLOTS] = {};
    uint32_t m_OpenOrder[LAYOUT_SLOTS] = {};  // when each slot's screen opened
    uint32_t m_OpenCount = 0;
    uint32_t m_WindowsFronted = 0;
    static constexpr float LIST_KEY_REPEAT_DELAY = 0.5f;
    static constexpr float LIST_KEY_REPEAT_SECONDS = 0.1f;
    int m_ListKeyHeld = -1;
    float m_ListKeyHeldSeconds = 0.0f;
    float m_ListKeyCountdown = 0.0f;
    uint8_t m_CancelKeyTaken = 0;
    GUIObject* m_StackRoots[INFO_STACK_ENTRIES] = {};
    HudLayout* m_StackLayouts[INFO_STACK_ENTRIES] = {};
    uint8_t m_CollectedFlags = 0;
    int32_t m_TopMiniViewId = 0;
    int32_t m_InfoWindowCount = 0;
    uint8_t m_FocusMode = 0;
    HudLayout* m_FocusWindow = nullptr;
    MthVector2 m_GrabOffset{0.0f, 0.0f};  // root position minus pointer at the grab
    uint8_t m_PadGrab = 0;                // the pad's grab started the focus mode

    inline static RideReopenClear s_RideReopenClear = nullptr;
};

extern HudLayoutManager* g_HudLayoutManager;
