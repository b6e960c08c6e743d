#pragma once
// The object selection window (layout type 53) of the editor's first stage: one tab per
// object type, the objects of the shown type with a check box each, the type's selected and
// maximum counts, and a preview of the highlighted object. Everything shown comes from the
// editor record; every change goes through the session's toggle and preview calls, whose
// answer the editor controller keeps.
//
// The list keeps 13 rows, rebound to the part of the type's list around the scroll row.

#include <cstdint>

#include "game/paint/sprite_preview_types.h"
#include "hud/HudTemplates.h"
#include "hud/screens/editor/EditorPreview.h"
#include "hud/screens/info/InfoWindowCommon.h"

class GUIButtonIcon;
class GUIContentView;
class GUIMultiView;
class GUIObject;
class GUISimpleMiniView;
class GUIText;
class GUIView;
struct EditorStateRecord;

class LoEditorObject : public EditorPreviewWindow {
public:
    static constexpr int ROW_POOL = 13;
    static constexpr int TYPE_COUNT = 11;
    // Types 0 to 9 can have a tab; the scenario text never does.
    static constexpr int TAB_TYPES = 10;
    static constexpr float WIDTH = 400.0f;
    static constexpr float HEIGHT = 226.0f;
    static constexpr float BODY_HEIGHT = 200.0f;
    static constexpr float ROW_HEIGHT = 20.0f;

    LoEditorObject();
    ~LoEditorObject() override;

    void ReleaseWidgets() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnMouseWheel(float dx, float dy) override;
    bool Update(float dt) override;
    GUIObject* GetDragView() override;
    bool OwnsWidget(GUIObject* object) override;
    void OnClosing() override;
    // The first stage has no back arrow: the cancel key (and the close-window key, this window
    // being the top one) opens the pause menu as the stage bar's pause button does.
    bool OnCancelKey() override;

    // Whether a type gets a tab: in the basic set (or any with the advanced toggle on), at
    // least two entries and a maximum above 0.
    static bool TypeHasTab(const EditorStateRecord& record, int type, bool advanced);

    // ---- Read back ------------------------------------------------------------------------------
    int GetCurrentTab() override { return m_Tab; }
    bool IsAdvanced() const { return m_Advanced; }
    GUIButtonIcon* GetAdvancedToggle() const { return m_AdvancedToggle; }
    const InfoTabRow& GetTabs() const { return m_Tabs; }
    GUIMultiView* GetList() const { return m_List; }
    // Row widgets made so far (never more than the pool).
    int GetRowsMade() const;
    int GetRowCount() const { return m_RowCount; }
    int GetRowEntry(int i) const { return i >= 0 && i < m_RowCount ? m_Rows[i].m_Entry : -1; }
    int GetRowObject(int i) const { return i >= 0 && i < m_RowCount ? m_Rows[i].m_Object : -1; }
    GUIView* GetRowView(int i) const { return i >= 0 && i < ROW_POOL ? m_Rows[i].m_View : nullptr; }
    GUIButtonIcon* GetRowCheck(int i) const { return i >= 0 && i < ROW_POOL ? m_Rows[i].m_Check : nullptr; }
    GUIView* GetRowLock(int i) const { return i >= 0 && i < ROW_POOL ? m_Rows[i].m_Lock : nullptr; }
    GUIText* GetRowText(int i) const { return i >= 0 && i < ROW_POOL ? m_Rows[i].m_Text : nullptr; }
    int GetSelectedRow() const { return m_SelectedRow; }
    int GetSelectedEntry() const { return m_SelectedEntry; }
    GUIText* GetSelectedValue() const { return m_SelectedValue; }
    GUIText* GetMaximumValue() const { return m_MaximumValue; }
    GUIText* GetPreviewDetails() const { return m_PreviewDetails; }

private:
    struct Row {
        GUIView* m_View = nullptr;
        GUIButtonIcon* m_Check = nullptr;
        GUIView* m_Lock = nullptr;
        GUIText* m_Text = nullptr;
        int m_Object = -1;  // index into the record's entries
        int m_Entry = -1;   // position in the tab's list
    };

    const EditorStateRecord* Record() const;
    void Store(const EditorStateRecord* record);
    void BuildWidgets();
    void BuildAdvancedToggle();
    void BuildList();
    void BuildCounts();
    void BuildPreview();
    void BuildTabs();
    void RefreshTabs();
    // The tab's entry count, bounded by what the record holds.
    int TabEntries() const;
    void BindRows();
    void BindRow(int i, int position, int object);
    static void ShowRow(Row& row, bool shown);
    void Highlight(int row);
    void SelectFirstRow();
    void Preview(int object);
    void RefreshPreview();
    void RefreshLocks();
    void ClosePreview();
    void ShowTab(int tab);
    int ScrollRow() const;
    GUIContentView* Content() const;
    int RowOf(const GUIObject* object, int part) const;
    void OnRowTapped(int row);
    void OnCheckTapped(int row);

    InfoTabRow m_Tabs;
    SpritePreviewRecord m_TabPictures[TAB_TYPES] = {};
    GUIButtonIcon* m_AdvancedToggle = nullptr;
    GUIText* m_AdvancedLabel = nullptr;
    GUIMultiView* m_List = nullptr;
    GUIView* m_TopMarker = nullptr;
    GUIText* m_SelectedLabel = nullptr;
    GUIText* m_SelectedValue = nullptr;
    GUIText* m_MaximumLabel = nullptr;
    GUIText* m_MaximumValue = nullptr;
    GUIObject* m_PreviewPanel = nullptr;
    GUIText* m_PreviewDetails = nullptr;
    Row m_Rows[ROW_POOL];
    int m_Layer = -1;
    int m_Tab = 0;
    int m_RowCount = 0;
    int m_FirstRow = 0;
    int m_LastFirstRow = 0;
    int m_SelectedRow = -1;
    int m_SelectedEntry = -1;
    bool m_Advanced = false;
    bool m_ScenarioEditor = false;
    // The window's width over its full one: under 1 on a screen narrower than the window.
    float m_Across = 1.0f;
};
