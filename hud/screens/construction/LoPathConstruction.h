#pragma once
// The footpath construction window (layout 30): the movable window of the footpath tool
// (HudPath), which opens it when it starts and closes it when it ends. Two kinds (footpath,
// queue line) with a pop-up type list each, and two tabs: the piece tab builds, changes or
// removes the single piece at a tapped spot; the run tab extends a run from a tapped start
// with direction, slope, build and remove buttons and a live preview. Every action is a box
// code (0..16) sent to the game's footpath tool; the record that comes back is applied here
// and mirrored in the tool's snapshot.
//
// LoPathConstruction.cpp holds the window, its touch mode and the shared steps;
// LoPathConstructionInput.cpp the per-frame update, the pointer mode and the controller.

#include <cstdint>

#include "engine/Mth.h"
#include "hud/HudTemplates.h"
#include "hud/LoBasaltButtonSelector.h"
#include "hud/screens/common/HudDragWindow.h"
#include "hud/screens/construction/HudPath.h"

class GUIButtonBasaltDraw;
class GUIButtonFrame;
class GUIButtonIcon;
class GUIObject;
class GUISimpleMiniView;
class GUIText;
class GUIView;
struct FootpathPanelRecord;

// Box codes the window sends: the game footpath tool's panel buttons (FOOTPATH_BUTTON_*,
// LoPathConstruction.cpp asserts each), named for what the window means by them.
enum HudPathBoxCode : int {
    PATH_BOX_FOOTPATH = 0,
    PATH_BOX_QUEUE = 1,
    PATH_BOX_DIRECTION_FIRST = 2,  // 2..5: 5 upper left, 2 upper right, 4 lower left, 3 lower right
    PATH_BOX_DIRECTION_LAST = 5,
    PATH_BOX_SLOPE_DOWN = 6,
    PATH_BOX_SLOPE_LEVEL = 7,
    PATH_BOX_SLOPE_UP = 8,
    PATH_BOX_BUILD = 9,       // the chosen type on the pointed spot, as PATH_BOX_CHANGE
    PATH_BOX_RUN_BUILD = 10,  // take the start, then build the next piece
    PATH_BOX_REMOVE = 11,
    PATH_BOX_RUN_REMOVE = 12,
    PATH_BOX_CHANGE = 13,
    PATH_BOX_PIECE_MODE = 14,
    PATH_BOX_RUN_MODE = 15,
    PATH_BOX_REFRESH = 16,  // the game also hides its arrow and ghost piece
    PATH_BOX_COUNT = 17,
};

enum : int {
    PATH_TAB_PIECE = 0,
    PATH_TAB_RUN = 1,
};

class LoPathConstruction : public HudDragWindow {
public:
    static constexpr float WIDTH = 88.0f;
    static constexpr float HEIGHT = 134.0f;
    static constexpr float PIECE_BODY = 70.0f;
    static constexpr float PIECE_BODY_POINTER = 50.0f;
    static constexpr float RUN_BODY = 157.0f;
    static constexpr int DIRECTIONS = 4;  // indexed by code - 2
    static constexpr int SLOPES = 3;      // indexed by code - 6
    static constexpr int COST_TEXTS = 3;  // main (build or next piece), change, remove

    // Window sound, park information modes cancelled, the frame and the piece page; the game's
    // tool is put in piece mode with the footpath kind.
    LoPathConstruction();
    ~LoPathConstruction() override;

    // ---- HudLayout operations ---------------------------------------------------------------------
    // Touch mode here; pointer mode in LoPathConstructionInput.cpp.
    void OnTouchBegan(int index, const MthVector2& point) override;
    void OnTouchEnded(int index, const MthVector2& point) override;
    // Action 8 (cancel construction) closes the tool.
    void OnInputPressed(int keyCode, int modifiers) override;
    // The secondary button (LoPathConstructionInput.cpp).
    void OnMouseButtonDown(int button) override;
    void OnMouseButtonUp() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void ReleaseWidgets() override;
    // Every frame (LoPathConstructionInput.cpp).
    bool Update(float dt) override;
    // After a game window update: sends 16.
    void Refresh() override;
    bool OwnsWidget(GUIObject* object) override;
    bool OnBack() override;
    // The frame kept on the screen, the preview fitted again.
    void OnScreenResized() override;
    int GetCurrentTab() override { return m_Tab; }

    // ---- The window's steps (LoPathConstruction.cpp) ----------------------------------------------
    // The title bar, beside which the terraform window places itself.
    GUIObject* GetTitleBar() const;
    // Sends a box code (0..16 only; anything else logs and sends nothing) and applies the
    // record that comes back.
    void Send(int code);
    // The command alone (the caller applies the record); the refresh the game asks for while
    // it runs is not sent.
    void SendOnly(int code);
    // The record into the tool's snapshot, the buttons, the kind pictures, then the pending
    // message (shown once, unless suppressed) or the charged cost.
    void ApplyState(const FootpathPanelRecord& record);
    // The 17 button states onto the widgets of both kinds and the current page.
    void RefreshButtons();
    // The cost texts of the current page.
    void ShowCosts();
    // Touch mode: the first tap on the other kind switches to it, the next opens its type list.
    void ChooseKind(bool footpath);
    // The kind switch shared by touch and pointer mode (suppress on the piece tab, send 0 or 1,
    // the selector when `openSelector`, the kind flag, buttons and title).
    void SetKind(bool footpath, bool openSelector, bool dragSelect);
    // An activation from a type list (or anything else unrecognised).
    void TypeReply(GUIObject* sender);
    void SwitchTab(int tab);
    void UpdateTabButtons();
    // The current tab's page (forgets the last tap and the tool's start shown and piece built).
    void BuildPage();
    void ForgetLastTap();
    // Touch mode, after the tool handled the same touch: marks, confirms or takes a start.
    void TouchEnded(const MthVector2& point);
    // The press and activation of the first visible of the buttons (-1 none).
    int FirstVisiblePieceAction(bool withRemove) const;

    // ---- Pointer and controller (LoPathConstructionInput.cpp) -------------------------------------
    void UpdateHover();
    void TryPointAction();
    // Pointer mode: a kind button's press opens its type list in drag-select.
    void PointerKindPress(bool footpath);
    void PointerTouchBegan(const MthVector2& point);
    void PointerTouchEnded(const MthVector2& point);
    // The controller actions of every tab (types and kinds).
    void ControllerActions();
    void EndRunCheck();
    void RunButtons();
    void TurnDirection();
    void ChangeSlope();
    // A press then an activation of the button, through HudManager to every layout.
    void SimulatedTap(GUIObject* button);
    void ForgetLastHover();

    // ---- Reading back (tests and the input file) --------------------------------------------------
    bool IsFootpathSelected() const { return m_FootpathSelected; }
    int GetMode() const { return m_Mode; }
    bool IsSameSpot() const { return m_SameSpot; }
    int GetLastTapX() const { return m_LastTapX; }
    int GetLastTapY() const { return m_LastTapY; }
    int GetLastTapHeight() const { return m_LastTapHeight; }
    int GetLastViewRotation() const { return m_LastViewRotation; }
    bool IsRunStarted() const { return m_RunStarted; }
    bool IsSwallowNextTouchEnd() const { return m_SwallowNextTouchEnd; }
    GUIButtonIcon* GetTabButton(int tab) const { return tab == 0 || tab == 1 ? m_Tabs[tab] : nullptr; }
    GUIButtonBasaltDraw* GetKindButton(bool footpath) const { return m_Kinds[footpath ? 0 : 1]; }
    GUIButtonFrame* GetBuildButton() const { return m_Build; }  // piece Build or run build
    GUIButtonFrame* GetChangeButton() const { return m_Change; }
    GUIObject* GetRemoveButton() const { return m_Remove; }  // piece Remove (frame) or run remove (icon)
    GUIText* GetCostText(int i) const { return i >= 0 && i < COST_TEXTS ? m_Costs[i] : nullptr; }
    GUIButtonIcon* GetDirectionButton(int code) const;
    GUIView* GetDirectionArea(int code) const;
    GUIButtonIcon* GetSlopeButton(int code) const;
    GUIView* GetSlopeArea(int code) const;
    GUIView* GetPreviewPanel() const { return m_PreviewPanel; }
    GUISimpleMiniView* GetPreview() const { return m_Preview; }

private:
    void BuildFrame();
    void BuildPiecePage();
    void BuildRunPage();
    void ReleasePage();
    void FillSelectorSource(ButtonSelectorSource& source) const;
    void SetTitle(bool footpath);
    void PlayRelease();

    int m_LastViewRotation = 0;
    GUIButtonIcon* m_Tabs[2] = {};
    GUIView* m_KindBackdrops[2] = {};  // footpath, queue (null in the scenario editor)
    GUIButtonBasaltDraw* m_Kinds[2] = {};
    // The page widgets of the current tab.
    GUIButtonFrame* m_Build = nullptr;   // piece Build (9) or run build (10)
    GUIButtonFrame* m_Change = nullptr;  // piece Change (13)
    GUIObject* m_Remove = nullptr;       // piece Remove (11) or run remove (12)
    GUIText* m_Costs[COST_TEXTS] = {};
    GUIButtonIcon* m_Directions[DIRECTIONS] = {};
    GUIView* m_DirectionAreas[DIRECTIONS] = {};
    GUIButtonIcon* m_Slopes[SLOPES] = {};
    GUIView* m_SlopeAreas[SLOPES] = {};
    GUIView* m_PreviewPanel = nullptr;
    GUISimpleMiniView* m_Preview = nullptr;
    int m_Tab = PATH_TAB_PIECE;
    uint8_t m_Mode = PATH_TAB_PIECE;  // the tab as the input paths test it
    bool m_SameSpot = false;
    int m_LastTapX = -1;
    int m_LastTapY = -1;
    int m_LastTapHeight = 0;
    int m_InfoLayer = 0;
    bool m_FootpathSelected = true;
    // The window's own copy of the tool's types: the kind buttons and the type list draw from
    // it, so they never read the tool after it has gone (the window closes a frame later).
    HudPathTypeBlock m_Types;
    ButtonSelectorSource m_SelectorSource;  // the list the open type selector shows
    bool m_Sending = false;                 // a box code of this window is being handled

    // Pointer and controller state (LoPathConstructionInput.cpp).
    int m_HoverX = -1;
    int m_HoverY = -1;
    int m_HoverHeight = -1;
    int m_HoverEdge = -1;
    bool m_SecondaryHeld = false;
    bool m_PrimaryHeld = false;
    bool m_SecondaryClickPending = false;
    // Why the game refused the piece under the pointer ("" when it did not): the hover keeps
    // it to itself, a click there says it.
    char m_HoverRefusal[512] = {};
    int m_HoverRefusalX = -1, m_HoverRefusalY = -1, m_HoverRefusalZ = -1;
    MthVector2 m_LastPointer{-1.0f, -1.0f};
    bool m_RunStarted = false;
    bool m_SwallowNextTouchEnd = false;
    bool m_RunStartedSeen = false;    // run started as the previous run-tab RunButtons saw it
    bool m_RunStartedStored = false;  // that value has been stored once

    friend class LoPathConstructionAccess;
};
