#pragma once
// The scenery selector window (layout 25): the window of the scenery placement tool
// (HudScenery), which opens it when it starts and closes it when it ends; closing the window
// ends the tool. One tab per scenery group, a scrolling list of the group's items drawn as
// previews at the tool's rotation, the line with the item in hand, and the tool panel
// (placing, removing, repairing, repainting, rotating, colours, height). The window holds no
// game state: a choice is written into the placement tool, which places through the session;
// the window reads the tool back every frame.
//
// Two arrangements, chosen once when the window is built: touch (the touch-screen option
// on; 22 per tab + 8 wide, at least 344; one scrolling row; Build, Remove and Fix buttons)
// and pointer (470 wide, eight items per row; expands over the screen while the pointer
// rests on the list; acts on the world directly, with a hover preview).
//
// LoScenerySelector.cpp holds the window: frame, tabs, item list, choice, remembered items,
// hover preview, expand and collapse, the window's life. LoSceneryToolPanel.cpp holds the
// tool panel: its buttons, their activations, the per-frame rules and the pointer-mode
// world input (the section marked below).

#include <cstdint>

#include "engine/Mth.h"
#include "hud/HudTemplates.h"
#include "hud/screens/construction/HudToolWindow.h"
#include "hud/screens/construction/SceneryTabList.h"

class GUIButtonBasaltDraw;
class GUIButtonFrame;
class GUIButtonIcon;
class GUIFrameView;
class GUIMultiView;
class GUIMultiViewBasalt;
class GUIObject;
class GUIText;
class GUIView;
class HudScenery;
class LoScenerySelector;

// The open scenery selector, or null.
LoScenerySelector* lo_scenery_selector();

class LoScenerySelector : public HudToolWindow {
public:
    static constexpr int TAB_SLOTS = SCENERY_TABS_MAX;
    static constexpr int ITEM_SLOTS = SCENERY_TAB_ITEMS_MAX;
    static constexpr float POINTER_WIDTH = 470.0f;
    static constexpr float TOUCH_MIN_WIDTH = 344.0f;
    static constexpr float TAB_STEP = 22.0f;
    static constexpr float COLLAPSED_HEIGHT = 85.0f;
    static constexpr float EXPANDED_HEIGHT = 256.0f;
    // Expanded, the window's foot stays above the bottom bars (build_bar_bottom_band) and its
    // top below the top bar's (or the corner controls' block, BUILD_BAR_CORNER_WIDTH wide, where
    // it reaches under it).
    static constexpr float TOP_BAR_BAND = 42.0f;
    static constexpr float EDGE_MARGIN = 4.0f;  // from the screen's edges where no bars are shown
    static constexpr float LIST_HEIGHT = 57.0f;
    static constexpr float TITLE_OFFSET = 20.0f;
    static constexpr float EXPAND_DELAY = 0.5f;
    static constexpr int POINTER_COLUMNS = 8;  // at the full pointer width
    // The narrowest pointer window a small screen gives: the item line keeps some room.
    static constexpr float POINTER_MIN_WIDTH = 280.0f;
    // The colour button held open in press-to-open mode.
    static constexpr int HELD_COLOUR_NONE = -1;
    static constexpr int HELD_COLOUR_FIRST = 42;  // 42, 43, 44: colour 1, 2, 3
    static constexpr int COST_TEXTS = 3;          // item, removal, repair

    // The window width of an arrangement for a tab count.
    static float WidthFor(bool pointer, int tabCount);
    // The pointer window's width on a screen this many units wide: the full width where it
    // fits beside an edge margin each side, else the room there is (not under the minimum).
    static float PointerWidthOn(float screenUnits);
    // The item columns of the pointer grid in a list this wide (at least one).
    static int PointerColumnsIn(float listWidth);

    // Window sound, the park window's map modes cancelled, the widgets, clamped on screen.
    LoScenerySelector();
    ~LoScenerySelector() override;
    LoScenerySelector(const LoScenerySelector&) = delete;
    LoScenerySelector& operator=(const LoScenerySelector&) = delete;

    // ---- HudLayout operations ---------------------------------------------------------------------
    // World input of the pointer arrangement (LoSceneryToolPanel.cpp); the end also forgets
    // the colour button held open.
    void OnTouchBegan(int index, const MthVector2& point) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& point) override;
    // Cancel and rotate hotkeys, modifier keys 16 and 17 (LoSceneryToolPanel.cpp).
    void OnInputPressed(int keyCode, int modifiers) override;
    void OnInputReleased(int keyCode, int modifiers) override;
    // The list scrolls vertically by the wheel.
    void OnMouseWheel(float dx, float dy) override;
    // Tabs, items, hover and the title drag here; the rest to the tool panel.
    void OnEvent(GUIObject* sender, int eventType) override;
    void ReleaseWidgets() override;
    // The tool panel's per-frame rules, then expand and collapse.
    bool Update(float dt) override;
    // The game's scenery window update: the tab list read again and its tab buttons laid out
    // (new groups get a button); the item list and the width stay.
    void Refresh() override;
    // The list's content view (lit with the window when it comes to the front).
    GUIObject* GetHighlightTarget() override;
    bool OwnsWidget(GUIObject* object) override;
    // The argument is a scenery group id: the first tab of that group, its item list built
    // with the tool's selected item carried over. A group no tab carries changes nothing.
    void SelectTab(int groupId) override;
    // The height reset (both names reach it: the layout manager's and the tools').
    void CancelModes(int argument) override;
    void SetMode(int mode) override;
    // The close request; true.
    bool OnBack() override;
    // The pointer window takes the width of the new screen (its grid laid out again), then is
    // kept on it.
    void OnScreenResized() override;

    // ---- Called by the placement tool ------------------------------------------------------------
    // 0: the rotation changed (the previews turn); 1: the height changed by a drag (Ground
    // inactive, Raise and Lower looks).
    void OnToolChanged(int what);
    // The height reset of the tool panel.
    void CancelSceneryModes() { ResetHeight(); }

    // ---- The window's steps (LoScenerySelector.cpp) ------------------------------------------------
    // The frames and item buttons of the current tab, the chosen item, the marker.
    void BuildItemList();
    void DestroyItemList();
    // Frame tints, the marker, the item's data into the tool, the item line and the cost.
    void RefreshChoice();
    // The tab buttons' looks, the title, the Raise and Lower looks.
    void RefreshTabLooks();
    // A tab button's activation (index j).
    void ChooseTab(int tab);
    // An item's activation (index i) while the press is armed.
    void ChooseItem(int item);
    // The pointer entered item or frame i (pointer arrangement).
    void HoverItem(int item);
    // The display back to the selected item.
    void EndHover();
    // Both arrangements: the tool leaves repair mode (Repair inactive); paint and remove mode
    // switched off (their buttons inactive, the height reset).
    void LeaveRepairMode();
    void LeavePaintAndRemoveModes();
    // Pointer arrangement, each frame: the item press disarmed by a move, expand or collapse.
    void UpdateExpandCollapse(float dt);
    void Expand();
    // The expanded body's height and how far the window rises for it (units): EXPANDED_HEIGHT
    // where the screen has room above the bottom bars, the window rising as far as the top bar
    // lets it when it stands too low; on a lower screen the room there is.
    struct ExpandFit {
        float m_Height, m_Rise;
    };
    ExpandFit FitExpanded() const;
    // The current group's items all stand in the collapsed list's row (pointer arrangement).
    bool FitsCollapsed() const;
    void Collapse();
    // List frame, preview widget and list for a window of W x H; the list keeps its scroll.
    void LayOutListArea(float width, float height);
    void ScrollListToMarker();
    // The item line set to the text, shortened to the box, placed at the box.
    void SetItemLine(const char* text);
    // The close button disabled, the scenery tool closed, the information windows arranged
    // or restored.
    void RequestClose();
    // Each item button and the preview widget take the tool's rotation.
    void ApplyRotation();

    // ---- Reading back (tests and the tool panel) ------------------------------------------------
    bool IsPointerArrangement() const { return m_Pointer; }
    const SceneryTabList* GetTabList() const { return m_TabList; }
    int GetCurrentTab() override { return int(m_CurrentTab); }
    int GetItemSlots() const { return m_ItemSlots; }
    float GetWindowWidth() const { return m_Width; }
    int GetPointerColumns() const { return m_Columns; }
    float GetWindowHeight() const { return m_Height; }
    bool IsExpanded() const { return m_Expanded; }
    float GetExpandDelay() const { return m_ExpandDelay; }
    bool IsItemPressArmed() const { return m_ItemPressArmed; }
    int GetColourTarget() const { return m_ColourTarget; }
    int GetHeldColourButton() const { return m_HeldColourButton; }
    GUIButtonBasaltDraw* GetTabButton(int tab) const;
    // Found by name in the list; null past the slots built.
    GUIFrameView* GetItemFrame(int item) const;
    GUIButtonBasaltDraw* GetItemButton(int item) const;
    GUIFrameView* GetListFrame() const { return m_ListFrame; }
    GUIMultiViewBasalt* GetPreviewWidget() const { return m_Preview; }
    GUIMultiView* GetList() const { return m_List; }
    GUIView* GetMarker() const { return m_Marker; }
    GUIFrameView* GetHighlightedFrame() const { return m_Highlighted; }
    GUIText* GetItemLine() const { return m_ItemLine; }
    GUIText* GetRemovalLine() const { return m_RemovalLine; }
    GUIText* GetRepairLine() const { return m_RepairLine; }
    GUIText* GetHint() const { return m_Hint; }
    GUIText* GetCostText(int i) const { return i >= 0 && i < COST_TEXTS ? m_Costs[i] : nullptr; }
    float GetLineBoxWidth() const { return m_LineBoxWidth; }
    float GetLineBoxCentre() const { return m_LineBoxCentre; }
    float GetBaseLineBoxWidth() const { return m_Width - 246.0f; }
    float GetBaseLineBoxCentre() const { return (m_Width - 246.0f) / 2.0f + 104.0f; }

    // ==== The tool panel (LoSceneryToolPanel.cpp) ===================================================
    // The buttons of the panel by name (null when not built in this arrangement).
    enum PanelButton : int {
        PANEL_REPAINT = 0,  // "SceneryConsRePaint"
        PANEL_REPAIR,       // "SceneryConsRepair"
        PANEL_ROTATE,       // "SceneryConsRotate"
        PANEL_CLUSTER,      // "SceneryConsCluster"
        PANEL_DELETE,       // "SceneryConsDelete"
        PANEL_RAISE,        // "SceneryConsRaise"
        PANEL_GROUND,       // "SceneryConsGround"
        PANEL_MATCH,        // "SceneryConsMatch"
        PANEL_LOWER,        // "SceneryConsLower"
        PANEL_COLOUR1,      // "SceneryConsColor1"
        PANEL_COLOUR2,      // "SceneryConsColor2"
        PANEL_COLOUR3,      // "SceneryConsColor3"
        PANEL_BUTTONS,
    };
    enum PanelTextButton : int {
        PANEL_BUILD = 0,
        PANEL_REMOVE,
        PANEL_FIX,
        PANEL_TEXT_BUTTONS,
    };
    // The requester prefix of the colour selector.
    static constexpr const char* COLOUR_PREFIX = "ScenerySelector";

    // The panel's buttons, the Build, Remove and Fix buttons and the three cost texts, in the
    // inner panel (the pointer arrangement's colours in the body panel). Step 5 of the build.
    void BuildToolPanel();
    // A tool button's press or activation, or a colour selector's reply; true when taken.
    // Nothing is taken unless the layout accepts input and a placement tool exists.
    bool OnToolPanelEvent(GUIObject* sender, int eventType);
    // The per-frame rules (enabling, hiding and labelling the controls from the tool), the
    // pointer-mode world input, the gamepad steps, the hover placement, then
    // UpdateExpandCollapse, the colour packing and the cursor.
    void UpdateToolPanel(float dt);
    // Match and Ground inactive; the tool's height set, ground mode and match pending off, its
    // offset 0; the ghost placed again; Raise and Lower looks; Update(0).
    void ResetHeight();
    // Raise and Lower toggled while the tool's height is set.
    void RefreshRaiseLowerLooks();
    // Each colour button shows its colour, inactive; the preview widget takes the colours.
    void RefreshSwatches();
    // The item cost text from the tool's cost (pointer: the list price when that is 0).
    void RefreshItemCost();
    // The item cost text showing a price (the hover preview).
    void ShowItemCost(int32_t price);
    // The item line box from the shown buttons (touch arrangement; pointer keeps the base).
    void ComputeItemLineBox();
    // A button shows its normal look (toggle state off).
    static void ShowInactive(GUIObject* button);
    // The pointer cursor of an item's cursor kind (21 in paint mode).
    static int CursorForKind(int cursorKind, bool paintMode);
    GUIButtonIcon* GetPanelButton(int which) const {
        return which >= 0 && which < PANEL_BUTTONS ? m_Buttons[which] : nullptr;
    }
    GUIButtonFrame* GetPanelTextButton(int which) const {
        return which >= 0 && which < PANEL_TEXT_BUTTONS ? m_TextButtons[which] : nullptr;
    }

    // Pointer-mode world input and keys.
    void PointerTouchBegan(const MthVector2& point);
    void PointerTouchMoved(const MthVector2& point);
    void PointerKeyDown(int keyCode);
    void PointerKeyUp(int keyCode);
    // Each frame: the ghost under the pointer when tile, height and edge or quadrant change.
    void UpdateHoverPlacement();
    void UpdateGamepad();
    bool IsKey16Held() const { return m_Key16Held; }
    bool IsKey17Held() const { return m_Key17Held; }
    bool IsGamepadHeightMode() const { return m_GamepadHeightMode; }

    // The panel's own steps.
    // Colour 1, 2 or 3's selector at its button (press-to-open: held open, dragging to choose).
    void OpenColourFor(int which, bool pressToOpen);
    // An activation of a tool button (its toggle flipped already) or of Build, Remove or Fix.
    void ActivateToolButton(int which);
    void ActivateTextButton(int which);
    // Remove, repair, paint and cluster mode but the button's off, their buttons inactive.
    void SwitchOtherModesOff(int which);
    // A colour selector's answer for this window: 0..31 becomes the target colour; true when
    // the sender was one of its entries.
    bool TakeColourReply(GUIObject* sender);
    // A line set to the text, shortened to the item line box and placed at it.
    void FitLine(GUIText* text, const char* value);
    void PackPointerColours();
    void ForgetLocatedPoint();
    void MatchKeyDown();
    void HeightKeyDown();

private:
    bool m_GamepadKey17 = false;  // key 17 pressed by the gamepad and not yet released
    // ==== End of the tool panel ======================================================================

private:
    void BuildWidgets();
    void BuildTabButton(int tab);
    void BuildTexts();
    // Item index of a widget named "ScenerySelectorItem%d" or "ScenerySelectorFrame%d" below
    // the slots built, else -1.
    int ItemIndexOf(GUIObject* object) const;
    int TabIndexOf(GUIObject* object) const;
    void TintFrames(int hovered);
    void ReadTabList();
    const SceneryTab* CurrentTab() const;
    const SceneryTabItem* SelectedItem() const;
    GUIText* MakeLine();
    // Slot i's picture: the item's frame at the rotation, as the only frame (the picture
    // buttons draw a record's first frame).
    void MakeItemPicture(int item, int rotation);
    // Where item i's frame stands in the pointer grid (eight a row from x = 24).
    MthVector2 PointerItemPosition(int item) const;

    bool m_Pointer = false;
    int m_InfoLayer = 0;
    GUIButtonBasaltDraw* m_Tabs[TAB_SLOTS] = {};
    GUIFrameView* m_ListFrame = nullptr;
    GUIMultiViewBasalt* m_Preview = nullptr;
    GUIMultiView* m_List = nullptr;
    GUIView* m_Marker = nullptr;  // pointer arrangement
    GUIText* m_ItemLine = nullptr;
    GUIText* m_RemovalLine = nullptr;
    GUIText* m_RepairLine = nullptr;
    GUIText* m_Hint = nullptr;
    GUIText* m_Costs[COST_TEXTS] = {};
    GUIButtonIcon* m_Buttons[PANEL_BUTTONS] = {};
    GUIButtonFrame* m_TextButtons[PANEL_TEXT_BUTTONS] = {};

    uint32_t m_CurrentTab = 0;
    int32_t m_ItemSlots = 0;
    int32_t m_ColourTarget = 0;
    float m_Width = 0.0f;
    float m_Height = COLLAPSED_HEIGHT;
    float m_CollapsedHeight = COLLAPSED_HEIGHT;
    float m_ListWidth = 0.0f;
    int32_t m_Columns = POINTER_COLUMNS;
    float m_ListHeight = LIST_HEIGHT;
    float m_TitleOffset = TITLE_OFFSET;
    float m_LineBoxWidth = 0.0f;
    float m_LineBoxCentre = 0.0f;
    float m_LineBaseline = 12.0f;
    float m_FrameHeight = LIST_HEIGHT - 2.0f;
    const SceneryTabList* m_TabList = nullptr;
    int32_t m_CurrentGroup = -1;  // the current tab's group, followed when the tabs move
    GUIFrameView* m_Highlighted = nullptr;
    // What the item buttons draw; the window's own, so a re-read list never changes them.
    SpritePreviewRecord m_ItemPictures[ITEM_SLOTS] = {};

    // Pointer arrangement.
    bool m_Expanded = false;
    float m_ExpandRise = 0.0f;            // screen units the expand raised the window
    MthVector2 m_ExpandedAt{0.0f, 0.0f};  // its root's place then; moved since, it stays
    float m_ExpandDelay = 0.0f;
    bool m_WindowDragged = false;
    bool m_ItemPressArmed = false;
    bool m_HoverShown = false;
    MthVector2 m_PreviousPointer{-1.0f, -1.0f};
    int32_t m_LocatedX = -1;
    int32_t m_LocatedY = -1;
    int32_t m_LocatedHeight = -1;
    int32_t m_LocatedEdge = -1;
    int32_t m_LocatedQuadrant = -1;
    bool m_GamepadHeightMode = false;
    int32_t m_SavedCursorKind = 0;
    bool m_Key16Held = false;
    bool m_Key17Held = false;
    int32_t m_HeldColourButton = HELD_COLOUR_NONE;

    friend class LoScenerySelectorAccess;
};
