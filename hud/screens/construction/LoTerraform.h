#pragma once
// The terraform window (layout 5): a small movable window with three tabs, each a tool over a
// square area of tiles: land (raise, lower, one corner, smoothing, surface and edge styles),
// water (raise, lower) and clear scenery. The game session keeps the tool records, draws the
// selection and runs the commands; the window keeps size, corner and mode, turns touches into
// selections and height steps, shows prices and errors, and draws the size indicator and the
// two height arrows at the selection.
//
// LoTerraform.cpp holds the window, its shared state, queries, actions and touch protocol;
// LoTerraformPages.cpp the three tab pages (widgets, refresh, events, touch handlers).

#include <cstdint>

#include "engine/Mth.h"
#include "game/paint/sprite_preview_types.h"
#include "hud/HudTemplates.h"
#include "hud/LoBasaltButtonSelector.h"
#include "hud/screens/construction/HudToolWindow.h"

class GameObjectSprite;
struct TerraformRecord;
class GUIButtonBasaltDraw;
class GUIButtonFrame;
class GUIButtonIcon;
class GUIObject;
class GUIText;
class GUIView;
struct ToolResult;

enum : uint32_t {
    TERRAFORM_TAB_LAND = 0,
    TERRAFORM_TAB_WATER = 1,
    TERRAFORM_TAB_CLEAR = 2,
    TERRAFORM_TABS = 3,
};

// The style button held open by a press in pointer mode.
enum : int {
    TERRAFORM_STYLE_NONE = -1,
    TERRAFORM_STYLE_SURFACE = 31,
    TERRAFORM_STYLE_EDGE = 32,
};

class LoTerraform : public HudToolWindow {
public:
    static constexpr float WIDTH = 120.0f;
    static constexpr float HEIGHT = 126.0f;
    static constexpr int TOOL_SIZE_MAX = 7;
    static constexpr int CLEAR_SIZE_MAX = 5;
    static constexpr uint32_t LOCATE_MASK = 0x81009;
    static constexpr int CORNERS = 4;
    static constexpr int HEIGHT_STEP = 8;
    static constexpr int INDICATOR_CELLS = 49;

    // Window sound, park information modes cancelled, game speed reset; the frame placed
    // beside a running footpath or ride window when it fits; the page of the remembered tab.
    LoTerraform();
    ~LoTerraform() override;

    // ---- HudLayout operations ---------------------------------------------------------------------
    void OnTouchBegan(int index, const MthVector2& point) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& point) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void ReleaseWidgets() override;
    bool Update(float dt) override;
    void Refresh() override;
    bool OwnsWidget(GUIObject* object) override;
    void SelectTab(int tab) override;
    void CloseWithAnim(const char* animation) override;
    bool OnBack() override;
    int GetCurrentTab() override { return int(m_Tab); }

    // ---- The window's steps (LoTerraform.cpp) --------------------------------------------------------
    // Ends every tool, begins the tab's one, limits the size and queries a valid selection.
    void StartTab();
    void QueryArea();
    void ReadToolState();
    // The record's raise, lower and style costs and whether each is possible.
    void TakeCosts(const TerraformRecord& record);
    void Larger();
    void Smaller();
    void ToggleCorner();
    void SetCorner(int corner);
    // Each returns whether the game did it.
    bool Raise(bool drag);
    bool Lower(bool drag);
    bool ApplyStyle();
    bool Clear();
    // The world under a screen point: selects its tile, or clears the selection.
    void SelectAt(const MthVector2& point);
    void PlaceArrows();
    void BuildSizeIndicator();
    void ReleaseSizeIndicator();
    void MakeArrows();
    void ReleaseArrows();
    bool IsOnArrowHandle(const MthVector2& point) const;
    void BeginTouchDrag(float y);
    void BeginPointerDrag(float y, int height);
    // A height drag from screen row `y` at land height `height`, by the pointer or a finger.
    void BeginDrag(bool pointer, float y, int height);
    // One move of the height drag: the steps towards the target.
    void DragTo(float y);
    void EndDrag();

    // ---- Reading back (tests) --------------------------------------------------------------------------
    uint32_t GetTab() const { return m_Tab; }
    int GetToolSize() const { return m_Size; }
    int GetCorner() const { return m_Corner; }
    bool IsCornerMode() const { return m_CornerMode; }
    bool IsSmoothing() const { return m_Smoothing; }
    bool IsSmoothingAllowed() const { return m_SmoothingAllowed; }
    bool IsSelectionValid() const { return m_SelectionValid; }
    int GetSelectedTileX() const { return m_TileX; }
    int GetSelectedTileY() const { return m_TileY; }
    bool IsRaisePossible() const { return m_RaisePossible; }
    bool IsLowerPossible() const { return m_LowerPossible; }
    bool IsStylePossible() const { return m_StylePossible; }
    bool IsClearPossible() const { return m_ClearPossible; }
    int32_t GetRaiseCost() const { return m_RaiseCost; }
    int32_t GetLowerCost() const { return m_LowerCost; }
    int32_t GetStyleCost() const { return m_StyleCost; }
    int32_t GetClearCost() const { return m_ClearCost; }
    bool IsSurfacePainting() const { return m_SurfacePainting; }
    bool IsEdgePainting() const { return m_EdgePainting; }
    bool IsTouchDragActive() const { return m_TouchDrag; }
    bool IsPointerDragActive() const { return m_PointerDrag; }
    int GetDragSteps() const { return m_DragSteps; }
    int GetWarningCount() const { return m_WarningCount; }
    int GetIndicatorCellCount() const { return m_CellCount; }
    GUIView* GetSizeIndicator() const { return m_Indicator; }
    GameObjectSprite* GetArrow(int i) const { return i == 0 || i == 1 ? m_Arrows[i] : nullptr; }
    MthVector2 GetArrowPoint() const { return m_ArrowPoint; }
    GUIButtonIcon* GetTabButton(int tab) const { return tab >= 0 && tab < 3 ? m_Tabs[tab] : nullptr; }
    GUIButtonIcon* GetLargerButton() const { return m_Larger; }
    GUIButtonIcon* GetSmallerButton() const { return m_Smaller; }
    GUIButtonFrame* GetHintButton() const { return m_Hint; }
    GUIButtonFrame* GetRaiseButton() const { return m_Raise; }
    GUIButtonFrame* GetLowerButton() const { return m_Lower; }
    GUIButtonFrame* GetChangeButton() const { return m_Change; }
    GUIButtonFrame* GetClearButton() const { return m_Clear; }
    GUIText* GetRaiseCostText() const { return m_RaiseText; }
    GUIText* GetLowerCostText() const { return m_LowerText; }
    GUIText* GetChangeCostText() const { return m_ChangeText; }
    GUIText* GetClearCostText() const { return m_ClearText; }
    // Corner buttons by the corner they choose (0..3).
    GUIButtonIcon* GetCornerButton(int corner) const {
        return corner >= 0 && corner < CORNERS ? m_CornerButtons[corner] : nullptr;
    }
    GUIButtonIcon* GetCentreButton() const { return m_Centre; }
    GUIButtonBasaltDraw* GetStyleButton(bool surface) const { return m_StyleButtons[surface ? 0 : 1]; }

private:
    void BuildFrame();
    void BuildTab();
    void ChangeTab(uint32_t tab);
    // A smoothing drag ends: the game stops applying it.
    void StopSmoothing();
    void UpdateTabLooks();
    void ReleasePage();
    void EndTools();
    void StoreTab();
    void UpdateRotation();
    void UpdateSizeRules();
    void PointerHover();
    void ShowError(int32_t code, int32_t messageId, const char* message, bool drag);
    void ShowCost(int64_t cost, int x, int y, int z);
    // A tool's answer: its refusal shown (once per error in a drag), else its cost at the
    // selection's centre. True when the tool did its work.
    bool TakeResult(const ToolResult& head, const int32_t (&centre)[3], bool drag);
    // One raise or lower of the selection, its cost or error shown.
    bool Step(bool up, bool drag);
    void RestoreViewInput();
    bool PointerMode() const;

    // ---- The pages (LoTerraformPages.cpp), by tab ---------------------------------------------------
    void BuildPage();
    void UpdatePage();
    void RefreshPage();
    void PageTouchBegan(const MthVector2& point);
    void PageTouchMoved(const MthVector2& from, const MthVector2& to);
    void PageTouchEnded(const MthVector2& point);
    void PageEvent(GUIObject* sender, int eventType);
    void BuildLandPage();
    void BuildWaterPage();
    void BuildClearPage();
    void BuildCommon(const char* titleKey, float width, float height, const char* larger, const char* smaller,
                     float largerY, float smallerY);
    GUIButtonFrame* MakeTextButton(int look, const char* name, float width, float y, GUIText** cost);
    void RefreshLand();
    void RefreshWater();
    void RefreshClear();
    void RefreshAction(GUIButtonFrame* button, GUIText* costText, const char* key, bool possible, int32_t cost,
                       float width);
    void StyleReply(GUIObject* sender);
    void OpenStyleSelector(bool surface, bool dragSelect);
    // A surface or edge style's picture, made from the record's group for it.
    const void* StylePicture(const TerraformRecord& record, bool surface, int index);
    bool SameTileTap(const MthVector2& point);

    int m_InfoLayer = 0;
    GUIButtonIcon* m_Tabs[3] = {};
    // Page widgets.
    GUIButtonIcon* m_Larger = nullptr;
    GUIButtonIcon* m_Smaller = nullptr;
    GUIButtonFrame* m_Hint = nullptr;
    GUIButtonFrame* m_Raise = nullptr;
    GUIButtonFrame* m_Lower = nullptr;
    GUIButtonFrame* m_Change = nullptr;
    GUIButtonFrame* m_Clear = nullptr;
    GUIText* m_RaiseText = nullptr;
    GUIText* m_LowerText = nullptr;
    GUIText* m_ChangeText = nullptr;
    GUIText* m_ClearText = nullptr;
    GUIView* m_StyleFrames[2] = {};  // surface, edge
    GUIButtonBasaltDraw* m_StyleButtons[2] = {};
    GUIButtonIcon* m_Centre = nullptr;
    GUIButtonIcon* m_CornerButtons[CORNERS] = {};
    GUIView* m_Indicator = nullptr;
    GUIView* m_Cells[INDICATOR_CELLS] = {};
    int m_CellCount = 0;
    GameObjectSprite* m_Arrows[2] = {};  // up, down
    MthVector2 m_ArrowPoint{0.0f, 0.0f};
    float m_ArrowScale = 0.0f;
    ButtonSelectorSource m_StyleSource;
    // The style buttons' and the selector's pictures: the record's image groups as the
    // preview cache draws them (the buttons read a preview record, not a group).
    static constexpr int SURFACE_PICTURES = 14, EDGE_PICTURES = 4;
    SpritePreviewRecord m_SurfacePictures[SURFACE_PICTURES] = {};
    SpritePreviewRecord m_EdgePictures[EDGE_PICTURES] = {};

    uint32_t m_Tab = TERRAFORM_TAB_LAND;
    int m_Size = 1;
    bool m_CornerMode = false;
    int m_Corner = 2;
    bool m_Smoothing = false;
    bool m_SmoothingAllowed = false;
    int m_LastRotation = 0;
    bool m_SelectionValid = false;
    int m_TileX = -1;
    int m_TileY = -1;
    int m_PointX = 0;
    int m_PointY = 0;
    int m_PointHeight = 0;
    bool m_LargerEnabled = false;
    bool m_SmallerEnabled = false;
    bool m_RaisePossible = false;
    bool m_LowerPossible = false;
    bool m_StylePossible = false;
    bool m_ClearPossible = false;
    int32_t m_RaiseCost = 0;
    int32_t m_LowerCost = 0;
    int32_t m_StyleCost = 0;
    int32_t m_ClearCost = 0;
    int m_CentreX = 0;
    int m_CentreY = 0;
    int m_TileHeight = 0;
    // Touch state.
    bool m_TouchDown = false;
    bool m_TapCandidate = false;
    bool m_TouchDrag = false;
    bool m_PointerDrag = false;
    bool m_ViewInputSaved = false;
    bool m_SavedScroll = true;
    bool m_SavedZoom = true;
    float m_DragStartY = 0.0f;
    int m_DragStartHeight = 0;
    int m_DragHeight = 0;
    int m_DragSteps = 0;
    uint32_t m_DragError = 0;  // the last error shown during this drag (code and text)
    bool m_DragErrorShown = false;
    int m_LastTapX = -1;
    int m_LastTapY = -1;
    int m_LastTapHeight = -1;
    bool m_SameTile = false;
    int m_WarningCount = 0;
    // Page fields.
    bool m_SurfacePainting = false;
    bool m_EdgePainting = false;
    int m_StyleHeld = TERRAFORM_STYLE_NONE;
    bool m_DragSelect = false;
    bool m_Closing = false;

    friend class LoTerraformAccess;
};
