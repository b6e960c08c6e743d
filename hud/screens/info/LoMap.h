#pragma once
// The park map window (layout type 47): a movable window over the game's park map image.
// One finger pans the map, two fingers both on it zoom it (1 to 2, kept by the HUD across
// windows), and a tap moves the main view to the tapped place. Tab 0 shows the land image,
// tab 1 the rides image with, in a running park, a legend of the ride-kind colours. The game
// draws the image while the window is open; the window only keeps the session's map in step
// with its widget.
//
// In the scenario editor tab 0 also carries the map tools (LoMapEditorTools.cpp): under the
// map a row of three tool toggles (land ownership and map size, park entrances, the guests'
// start) and the active tool's panel. Taps on the park view place the tool and a second tap
// on the same tile applies it; with a pointer the tool follows the pointer and a click
// applies it. A tool ends with its window, a tab switch or another construction tool.

#include <cstddef>
#include <cstdint>

#include "engine/Mth.h"
#include "game/paint/sprite_preview_types.h"
#include "hud/HudTemplates.h"
#include "hud/screens/common/HudDragWindow.h"
#include "hud/screens/info/InfoWindowCommon.h"

class GUIMapView;
class GUIObject;
struct EditorStateRecord;
struct ParkMapRecord;

class LoMap : public HudDragWindow {
public:
    static constexpr int WIDGET_SLOTS = 52;
    static constexpr int TAB_SLOT = 10;  // two
    static constexpr int TAB_COUNT = 2;
    static constexpr int FIRST_PAGE_SLOT = 13;
    static constexpr int MAP_SLOT = 13;
    static constexpr int LEGEND_SLOT = 14;  // a swatch and its label per entry
    static constexpr int LEGEND_ENTRIES = 8;

    static constexpr float MAP_WIDTH = 176.0f;
    static constexpr float MAP_HEIGHT = 128.0f;
    static constexpr float BASE_HEIGHT = 162.0f;
    static constexpr float ZOOM_MIN = 1.0f;
    static constexpr float ZOOM_MAX = 2.0f;
    static constexpr float ZOOM_PER_UNIT = 0.01f;
    static constexpr float ZOOM_PER_WHEEL_STEP = 0.25f;

    LoMap();
    // The editor tool ended, the session's map closed, then the widgets released.
    ~LoMap() override;

    void ReleaseWidgets() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnTouchBegan(int index, const MthVector2& at) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& at) override;
    // A mouse has no second finger: the wheel over the map zooms it as a pinch does, a step a
    // notch (up in), within 1 to 2.
    void OnMouseWheel(float dx, float dy) override;
    bool Update(float dt) override;
    // The game redraws the map continuously: nothing to refresh.
    void Refresh() override {}
    bool HitTest(const MthVector2& point) override;
    bool OwnsWidget(GUIObject* object) override;
    int GetCurrentTab() override { return m_CurrentTab; }
    void OnScreenResized() override;

    // ---- Read back ------------------------------------------------------------------------------
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }
    GUIMapView* GetMapView() const;
    const InfoTabRow& GetTabs() const { return m_Tabs; }
    float GetPageHeight() const { return m_Height; }
    float GetPageWidth() const { return m_Width; }
    float GetLegendHeight() const { return m_LegendHeight; }
    float GetMapWidth() const { return m_MapWidth; }
    float GetMapHeight() const { return m_MapHeight; }
    const ParkMapRecord* GetRecord() const { return m_Record; }
    bool IsMapPressed() const { return m_MapPressed; }

    // The zoom a pinch gives: the start zoom moved by the change of finger distance, kept
    // within 1 to 2 whatever the distance.
    static float PinchZoom(float startZoom, float startDistance, float distance);

    // ---- Editor map tools -----------------------------------------------------------------------
    enum EditorToolMode : int { TOOL_NONE = 0, TOOL_LAND = 1, TOOL_ENTRANCE = 2, TOOL_GUESTS = 3 };
    static constexpr int TOOL_COUNT = 3;
    // Tab 0 slots after the map (the legend's slots on tab 1).
    static constexpr int TOOL_BUTTON_SLOT = 14;  // three, in mode order
    static constexpr int TOOL_PANEL_SLOT = 17;
    static constexpr int PANEL_FIRST_SLOT = 18;  // the panel's widgets, by tool:
    // land
    static constexpr int SIZE_LABEL_SLOT = 18;
    static constexpr int SIZE_BOX_SLOT = 19;
    static constexpr int SIZE_TEXT_SLOT = 20;
    static constexpr int MAP_SMALLER_SLOT = 21;
    static constexpr int MAP_LARGER_SLOT = 22;
    static constexpr int OWNERSHIP_LIST_SLOT = 23;
    static constexpr int TOOL_SMALLER_SLOT = 24;
    static constexpr int TOOL_LARGER_SLOT = 25;
    static constexpr int LAND_ACTION_SLOT = 26;
    // entrance
    static constexpr int ENTRANCE_PLACE_SLOT = 18;
    static constexpr int ENTRANCE_REMOVE_SLOT = 19;
    static constexpr int ENTRANCE_ROTATE_SLOT = 20;
    // guests
    static constexpr int GUEST_SET_SLOT = 18;
    static constexpr int GUEST_ROTATE_SLOT = 19;
    static constexpr int TOOL_SIZE_MIN = 1;
    static constexpr int TOOL_SIZE_MAX = 8;
    static constexpr float LAND_PANEL_HEIGHT = 64.0f;
    static constexpr float SMALL_PANEL_HEIGHT = 20.0f;
    static constexpr float NO_PANEL_HEIGHT = -2.0f;
    // World picks: the ground, and the guests' start tried first (by touch, by pointer).
    static constexpr uint32_t PICK_GROUND = 0x80001;
    static constexpr uint32_t PICK_GUEST_TOUCH = 0x80820;
    static constexpr uint32_t PICK_GUEST_POINTER = 0x80800;

    bool AreEditorToolsShown() const { return m_ToolsShown; }
    int GetToolMode() const { return m_ToolMode; }
    int GetToolSize() const { return m_ToolSize; }
    bool IsToolPositionValid() const { return m_ToolPositionValid; }
    bool IsEntranceRemoveMode() const { return m_RemoveMode; }
    int GetGuestStartDirection() const { return m_GuestStartDirection; }
    float GetToolPanelHeight() const { return m_ToolPanelHeight; }
    const EditorStateRecord* GetEditorRecord() const { return m_EditorRecord; }
    // A tool's name prefix for the ownership pop-up ("%llX" of the subject).
    void OwnershipPopupPrefix(char* out, size_t capacity) const;
    // The text of an ownership type 0 to 4 ("Unknown" otherwise).
    static const char* OwnershipText(int type);
    // The map size a step may ask for: only while the record's size is one the map may have.
    static bool MapSizeStepAllowed(const EditorStateRecord* record);

private:
    void BuildFrame();
    void BuildTab();
    void ClearTab();
    void BuildMapTab();
    void BuildLegend();
    void BuildMapWidget(const float background[4]);
    void RelayoutMapTab();
    void RelayoutLegendTab();
    void PlaceMapWidget();
    void SetPageWidth(float width);
    void SetPageHeight(float height);
    void ApplyZoom();
    float Zoom() const;
    bool InsideMap(const MthVector2& point) const;
    // Moves the main view to the map point (screen units) when it lies on the park.
    void TapMapAt(const MthVector2& at);

    // Editor map tools (LoMapEditorTools.cpp); each does nothing without the tools.
    void SetUpEditorTools();
    // The tool row and panel of tab 0 with the page's size; false without the tools.
    bool BuildEditorTools();
    bool EditorHitTest(const MthVector2& point);
    // Ends the running tool (its marker or ghost goes); callers set the mode.
    void EndEditorTool();
    // Ended and no tool chosen: a tab switch.
    void StopEditorTool();
    void EditorTouchBegan(int index, const MthVector2& at);
    void EditorTouchMoved(int index, const MthVector2& from, const MthVector2& to);
    void EditorTouchEnded(int index, const MthVector2& at);
    void EditorEvent(GUIObject* sender, int eventType);
    void EditorUpdate(float dt);
    void EditorRelayout();

    void BuildToolButtons();
    void PlaceToolButtons();
    void BuildToolPanel();
    void BuildLandPanel();
    void BuildEntrancePanel();
    void BuildGuestPanel();
    // The tool's panel under the map, `height` tall, in its slot; null when none can be made.
    GUIObject* MakeToolPanel(float height);
    void ClearToolPanel();
    void ApplyToolButtons();
    void RefreshEditorTools();
    void ChooseTool(int mode);
    void CloseOtherConstructionTool();
    bool OnToolPanelEvent(GUIObject* sender, int eventType);
    void OpenOwnershipPopup(bool dragSelect);
    void MapSizeStep(int step);
    void ChangeToolSize(int step);
    void RotateTool();
    // Places the tool at a screen point; a touch warns of a refusal, the pointer does not.
    void PickToolPlace(const MthVector2& at, bool fromTouch);
    // The tool's action where it is placed; true when the session took it.
    bool ApplyToolAction();
    void ForgetLastPick();
    // Stores the answer of an editor call (here and with the editor HUD); true when accepted.
    bool TakeEditorRecord(const EditorStateRecord* record);
    bool TakeAndWarn(const EditorStateRecord* record, bool warn = true);

    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    InfoTabRow m_Tabs;
    // The tab buttons draw whole picture records; the record's tab entries are image numbers.
    SpritePreviewRecord m_TabPictures[TAB_COUNT] = {};
    const ParkMapRecord* m_Record = nullptr;
    int m_Layer = -1;
    float m_BaseWidth = MAP_WIDTH + 4.0f;
    float m_BaseHeight = BASE_HEIGHT;
    float m_Width = MAP_WIDTH + 4.0f;
    float m_Height = 120.0f;
    int m_CurrentTab = 0;
    int m_ScrollRegion = -1;
    bool m_MapPressed = false;
    bool m_TapValid = false;
    MthVector2 m_PressStart{0.0f, 0.0f};
    // The touch began alone on the map; its release came before the map's press did.
    bool m_SingleTouchStart = false;
    bool m_ReleasePending = false;
    MthVector2 m_ReleaseAt{0.0f, 0.0f};
    float m_MapWidth = MAP_WIDTH;
    float m_MapHeight = MAP_HEIGHT;
    // A pinch counts only when both fingers began on the map.
    bool m_Pinching = false;
    MthVector2 m_PinchStart{0.0f, 0.0f};
    MthVector2 m_PinchOther{0.0f, 0.0f};
    float m_PinchStartDistance = 0.0f;
    float m_PinchStartZoom = 2.0f;
    MthVector2 m_PinchCurrent{0.0f, 0.0f};
    MthVector2 m_PinchOtherCurrent{0.0f, 0.0f};
    float m_LegendHeight = 4.0f;
    int m_HeldWidget = -1;

    // Editor map tools.
    bool m_ToolsShown = false;
    int m_ToolMode = TOOL_NONE;
    int m_ToolSize = 1;
    bool m_TapEligible = false;
    bool m_ToolPositionValid = false;
    bool m_SameSpot = false;
    int m_LastPickX = -1;
    int m_LastPickY = -1;
    int m_LastPickZ = 0;
    bool m_RemoveMode = false;
    bool m_ActionApplied = false;
    int m_GuestStartDirection = 0;
    float m_ToolTop = 0.0f;
    float m_ToolPanelY = 0.0f;
    float m_ToolPanelHeight = NO_PANEL_HEIGHT;
    // The map size buttons' hold; a refusal warns once per press.
    InfoHoldRepeat m_SizeRepeat;
    bool m_SizeWarningAllowed = true;
    const EditorStateRecord* m_EditorRecord = nullptr;
};
