#pragma once
// The park map window (layout type 47): a movable window over the game's park map image.
// One finger pans the map, two fingers both on it zoom it (1 to 2, kept by the HUD across
// windows), and a tap moves the main view to the tapped place. Tab 0 shows the land image,
// tab 1 the rides image with, in a running park, a legend of the ride-kind colours. The game
// draws the image while the window is open; the window only keeps the session's map in step
// with its widget.
//
// In the scenario editor tab 0 also carries the map tools; their steps are the hooks below,
// empty here.

#include <cstdint>

#include "engine/Mth.h"
#include "game/paint/sprite_preview.h"
#include "hud/HudLayout.h"
#include "hud/HudTemplates.h"
#include "hud/screens/info/InfoWindowCommon.h"

class GUIMapView;
class GUIObject;
struct ParkMapRecord;

class LoMap : public HudLayout {
public:
    static constexpr int WIDGET_SLOTS = 52;
    static constexpr int FRAME_SLOTS = 10;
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

    LoMap();
    // The editor tool ended, the session's map closed, then the widgets released.
    ~LoMap() override;

    void ReleaseWidgets() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnTouchBegan(int index, const MthVector2& at) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& at) override;
    bool Update(float dt) override;
    // The game redraws the map continuously: nothing to refresh.
    void Refresh() override {}
    bool HitTest(const MthVector2& point) override;
    GUIObject* GetRoot() override;
    GUIObject* GetHighlightTarget() override;
    bool OwnsWidget(GUIObject* object) override;
    int GetCurrentTab() override { return m_CurrentTab; }
    void OnScreenResized() override;

    // ---- Read back ------------------------------------------------------------------------------
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }
    GUIMapView* GetMapView() const;
    const DragLayoutParts& GetFrame() const { return m_Frame; }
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

    // Editor map tools: empty outside the editor's tools.
    void SetUpEditorTools() {}
    void EndEditorTool() {}
    void EditorTouchBegan(int, const MthVector2&) {}
    void EditorTouchMoved(int, const MthVector2&, const MthVector2&) {}
    void EditorTouchEnded(int, const MthVector2&) {}
    void EditorEvent(GUIObject*, int) {}
    void EditorUpdate(float) {}
    void EditorRelayout() {}

    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    DragLayoutParts m_Frame;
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
};
