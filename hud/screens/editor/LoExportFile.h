#pragma once
// The export screen (layout 24), the whole interface of the export mode: a full-height modal
// panel with three tabs (saved parks, scenarios of the documents folder, the player's ride
// designs), the list on the left and the selection's preview, title, date and statistics on
// the right. Exporting asks first, then has the session locate the entry's own file in the
// documents folder and hands it to the mail composer; the back button quits the editor.
//
// Rows keep list positions only: an entry is looked up again when it is chosen, so a list
// that changed meanwhile is seen as a missing entry. Main thread only.

#include "hud/screens/editor/EditorFilePanel.h"

class GUIObject;
struct SavedGameEntry;
struct TrackDesignPreview;

class LoExportFile : public EditorFilePanel {
public:
    static constexpr float DESIGN_ASPECT = 0.58648646f;
    static constexpr int QUESTION_KIND = 3;

    enum Kind { KIND_SAVED_PARKS, KIND_SCENARIOS, KIND_DESIGNS, KIND_COUNT };

    enum Slot {
        ROOT,
        TAB_ROW,
        LIST,
        LIST_PANEL,
        PREVIEW_FRAME,
        PARK_PREVIEW,
        DESIGN_PREVIEW,
        TITLE_STRIP,
        TITLE,
        DATE,
        UNAVAILABLE,
        BACK,
        EXPORT,
        TAB,  // TAB + kind
        STATISTICS_PANEL = TAB + KIND_COUNT,
        STATISTICS_LIST,
        NO_SAVES,
        WIDGET_SLOTS
    };

    LoExportFile();
    ~LoExportFile() override;

    void OnMouseWheel(float dx, float dy) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void ReleaseWidgets() override;
    bool Update(float dt) override;
    GUIObject* GetRoot() override { return m_Widgets[ROOT]; }

    // ---- Read back ----------------------------------------------------------------------------
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }
    int GetKind() const { return m_Kind; }
    int GetSelectedRow() const { return m_Selected; }
    const char* GetFileName() const { return m_FileName; }
    const char* GetDisplayName() const { return m_DisplayName; }
    bool DesignViewsCreated() const { return m_DesignViews; }
    int GetStatisticsLineCount() const { return m_InfoLines; }

    void SetKind(int kind);
    void SelectRow(int row);

private:
    void BuildWidgets();
    void BuildList();
    void RefreshHeader();
    void StopPreviews();
    void ReleaseDesignViews();
    void FitFrame(bool design);
    GUIObject* BuildStatisticsPanel();
    void ShowParkStatistics(const SavedGameEntry& entry);
    void ShowDetails(const char* text);
    void ShowDesignStatistics(const TrackDesignPreview& preview);
    void AddStatistic(GUIObject* content, int line, const char* key, const char* value, bool warn);
    void AskExport();
    void Export();

    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    int m_Sources[MAX_ROWS] = {};  // the entry's place in its whole list
    int m_Kind = KIND_SAVED_PARKS;
    int m_Selected = -1;
    char m_FileName[NAME_BYTES] = {};
    char m_DisplayName[NAME_BYTES] = {};
    bool m_DesignViews = false;
    float m_Width = 0.0f;    // A
    float m_Height = 0.0f;   // E
    float m_Preview = 0.0f;  // P
    float m_StatisticsWidth = 0.0f;
    float m_StatisticsHeight = 0.0f;
};
