#pragma once
// The ride design list (layout 27): a movable window listing the saved designs of one ride type
// and vehicle, the chosen design in a large preview with its ratings and statistics, and the
// hand-over to the placement screen. Opened with two arguments (vehicle entry, ride type) by the
// ride tool and by the placement screen's back button; with both -1 it is the design manager's
// list (rename and delete, no placing, turning, custom build, close or back).
//
// The design list itself lives in the game session; the screen keeps list positions only and
// checks each against the list's length after every rebuild. Long lists build at most 48 rows
// around the scroll position, rebuilt as it crosses a row. Main thread only.

#include <cstdint>

#include "hud/HudTemplates.h"
#include "hud/screens/common/HudDragWindow.h"

class GUIObject;
class GUIText;
class GUIView;
struct RideSelectorTabs;
struct TrackDesignPreview;

class LoRideDesign : public HudDragWindow {
public:
    static constexpr int ROW_SLOTS = 64;
    static constexpr int ROW_LIMIT = 48;
    static constexpr float ROW_HEIGHT = 16.0f;
    static constexpr float WIDTH = 390.0f;
    static constexpr int NAME_BYTES = 256;

    // The detail page's widgets, destroyed and built again for each shown design.
    enum Detail {
        DETAIL_ROTATE,
        DETAIL_SCENERY,
        DETAIL_SCENERY_LABEL,
        DETAIL_BUILD,
        DETAIL_BRAND,
        DETAIL_STATISTICS,
        DETAIL_STATISTICS_RIGHT,
        DETAIL_BACKDROP,
        DETAIL_PREVIEW,
        DETAIL_SCENERY_NOTE,
        DETAIL_NAME,
        DETAIL_VEHICLE_NOTE,
        DETAIL_COST,
        DETAIL_RENAME,
        DETAIL_DELETE,
        DETAIL_DIVIDER,
        DETAIL_SLOTS
    };

    // The statistics shown, in build order (their value texts are kept for reading back).
    enum Statistic {
        STAT_EXCITEMENT,
        STAT_INTENSITY,
        STAT_NAUSEA,
        STAT_SPACE,
        STAT_MAX_SPEED,
        STAT_AVERAGE_SPEED,
        STAT_LENGTH,
        STAT_HOLES,
        STAT_POSITIVE_G,
        STAT_NEGATIVE_G,
        STAT_LATERAL_G,
        STAT_AIR_TIME,
        STAT_DROPS,
        STAT_DROP_HEIGHT,
        STAT_INVERSIONS,
        STAT_COUNT
    };

    LoRideDesign(int vehicleEntry, int rideType);
    ~LoRideDesign() override;

    void ReleaseWidgets() override;
    bool Update(float dt) override;
    void OnInputPressed(int keyCode, int unused) override;
    void OnMouseWheel(float x, float y) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnNotify(int kind, const char* name, const char* text) override;
    GUIObject* GetHighlightTarget() override;
    bool OwnsWidget(GUIObject* object) override;
    void OnClosing() override;
    // The close request: the ride tool ends, and the construction screens with it.
    bool OnBack() override;

    // Row i selected and its design shown; false for a row not built or a position past the list.
    bool SelectRow(int row);
    // The detail page for a preview record (the one the session answered, or any other).
    void ShowPreview(const TrackDesignPreview& preview);
    // The shown design to the placement screen.
    void PlaceDesign();

    // ---- Read back ---------------------------------------------------------------------------------
    bool IsManage() const { return m_Manage; }
    int GetListLength() const { return m_ListLength; }
    int GetShownRowCount() const { return m_ShownRows; }
    // The list position row i shows (-1 for a row not built).
    int GetRowEntry(int row) const { return row >= 0 && row < m_ShownRows ? m_RowTable[row] : -1; }
    GUIView* GetRowView(int row) const { return row >= 0 && row < m_ShownRows ? m_Rows[row] : nullptr; }
    GUIText* GetRowText(int row) const { return row >= 0 && row < m_ShownRows ? m_RowTexts[row] : nullptr; }
    int GetSelectedRow() const { return m_SelectedRow; }
    int GetSelectedDesign() const { return m_SelectedDesign; }
    int GetRotation() const { return m_Rotation; }
    bool IsSceneryIncluded() const { return m_IncludeScenery; }
    bool IsVehicleUnavailable() const { return m_VehicleUnavailable; }
    const char* GetShownName() const { return m_ShownName; }
    const DragLayoutParts& Frame() const { return m_Frame; }
    GUIObject* GetDetail(int slot) const { return slot >= 0 && slot < DETAIL_SLOTS ? m_Detail[slot] : nullptr; }
    GUIObject* GetCustomButton() const { return m_Custom; }
    GUIObject* GetList() const { return m_List; }
    // The value text of a statistic (null when the design shows none).
    GUIText* GetStatistic(int stat) const { return stat >= 0 && stat < STAT_COUNT ? m_Stats[stat] : nullptr; }

private:
    void BuildWidgets();
    // The window's, list's and preview's sizes for a screen of these units.
    void LayOut(float screenHigh, float screenWide, bool select);
    // Rows anew around the scroll position; the selected design keeps its highlight when it is
    // among them and is dropped when the list no longer holds its position.
    void RebuildRows();
    void HighlightRow(int row, bool pressed = false);
    void DestroyDetail();
    void BuildDetail(const TrackDesignPreview& preview);
    void BuildStatistics(const TrackDesignPreview& preview);
    void AddStatistic(int stat, GUIObject* parent, float x, float y, float width, const char* label, const char* value,
                      bool warn);
    void BuildTitle();
    void Rotate(int step);
    void ToggleScenery();
    void BuildCustom();
    void AskDelete();
    void Delete();
    void Rename(const char* typed);
    // After a delete or rename: the groups and rows read again, nothing selected.
    void ListChanged();
    void StopPreview();
    void ReleasePreviewViews();
    void RefreshGroups();
    // The design shown at rotation 0 from list position 0 (after a delete), when there is one.
    void ShowFirstDesign();
    bool SelectionValid() const { return m_SelectedDesign >= 0 && m_SelectedDesign < m_ListLength; }
    int RowOf(const GUIObject* sender) const;
    int DetailOf(const GUIObject* sender) const;
    int FirstVisibleRow() const;

    bool m_Manage = false;
    int m_VehicleEntry = -1;
    int m_RideType = -1;
    int m_Layer = NO_INFO_LAYER;
    int m_SelectedRow = -1;
    int m_SelectedDesign = -1;
    int m_Rotation = 0;
    bool m_IncludeScenery = true;
    int m_ListLength = 0;
    int m_ShownRows = 0;
    int m_FirstVisible = 0;
    int m_LastFirstVisible = 0;
    int m_PressedRow = -1;
    int m_RowTable[ROW_SLOTS] = {};
    GUIView* m_Rows[ROW_SLOTS] = {};
    GUIText* m_RowTexts[ROW_SLOTS] = {};
    GUIObject* m_Custom = nullptr;
    GUIObject* m_ListPanel = nullptr;
    GUIObject* m_List = nullptr;
    GUIObject* m_Detail[DETAIL_SLOTS] = {};
    GUIText* m_Stats[STAT_COUNT] = {};
    char m_ShownName[NAME_BYTES] = {};
    char m_CurrentName[NAME_BYTES] = {};
    char m_RenameTo[NAME_BYTES] = {};
    bool m_VehicleUnavailable = false;
    bool m_PreviewBuilt = false;
    bool m_PreviewViewsCreated = false;
    RideSelectorTabs* m_Groups = nullptr;
    float m_Height = 0.0f;  // the window's body, H
    float m_PreviewHeight = 0.0f;
    float m_ListHeight = 0.0f;
    // On a screen too narrow for the list beside the preview, the list stands over it: the
    // window's width, the list's, and how far below the body's top the preview starts.
    float m_Width = WIDTH;
    float m_ListWidth = 0.0f;
    float m_DetailTop = 0.0f;
};
