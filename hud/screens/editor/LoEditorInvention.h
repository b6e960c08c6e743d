#pragma once
// The invention list window (layout type 55) of the editor's research stage: the items the
// park starts with above, the items invented during the game below, in research order. An
// item moves between the lists or up and down within one, or the during-game order is
// shuffled; a side panel previews the selected item. Everything shown comes from the editor
// record; every change goes through the session's move, shuffle and preview calls, whose
// answer the editor controller keeps. Items the game never moves show a lock, drawn faded,
// and offer no move.

#include <cstdint>

#include "hud/HudTemplates.h"
#include "hud/screens/editor/EditorPreview.h"

class GUIButtonFrame;
class GUIButtonIcon;
class GUIContentView;
class GUIFrameView;
class GUIMultiView;
class GUIObject;
class GUISimpleMiniView;
class GUIText;
class GUIView;
struct EditorStateRecord;

class LoEditorInvention : public EditorPreviewWindow {
public:
    static constexpr int MAX_ROWS = 128;
    static constexpr float WIDTH = 240.0f;
    static constexpr float HEIGHT = 252.0f;
    static constexpr float BODY_HEIGHT = 232.0f;
    static constexpr float ROW_HEIGHT = 16.0f;
    static constexpr float LIST_WIDTH = 214.0f;
    static constexpr float TOP_LIST_Y = -58.0f;
    static constexpr float BOTTOM_LIST_Y = -170.0f;

    enum List : int { TOP = 0, BOTTOM = 1 };

    LoEditorInvention();
    ~LoEditorInvention() override;

    void OnMouseWheel(float dx, float dy) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void ReleaseWidgets() override;
    bool Update(float dt) override;
    bool HitTest(const MthVector2& point) override;
    // The two lists' content views.
    GUIObject* GetDragView() override;
    GUIObject* GetDragView2() override;
    bool OwnsWidget(GUIObject* object) override;
    // The preview and the buttons from the record and the selection.
    void Refresh() override;

    // ---- Read back ------------------------------------------------------------------------------
    GUIMultiView* GetList(int list) const { return list == TOP || list == BOTTOM ? m_Lists[list].m_View : nullptr; }
    int GetRowCount(int list) const { return list == TOP || list == BOTTOM ? m_Lists[list].m_RowCount : 0; }
    // The entry position a row moves (-1 for a fixed top row) and the one it shows.
    int GetRowEntry(int list, int row) const;
    int GetRowRaw(int list, int row) const;
    GUIView* GetRowView(int list, int row) const;
    GUIText* GetRowText(int list, int row) const;
    GUIView* GetRowLock(int list, int row) const;
    int GetSelectedTop() const { return m_SelectedTop; }
    int GetSelectedBottom() const { return m_SelectedBottom; }
    int GetTopFirst() const { return m_Lists[TOP].m_First; }
    int GetTopLast() const { return m_Lists[TOP].m_Last; }
    int GetBottomFirst() const { return m_Lists[BOTTOM].m_First; }
    int GetBottomLast() const { return m_Lists[BOTTOM].m_Last; }
    GUIButtonIcon* GetMoveDown() const { return m_MoveDown; }
    GUIButtonIcon* GetMoveUp() const { return m_MoveUp; }
    GUIButtonIcon* GetOrderUp() const { return m_OrderUp; }
    GUIButtonIcon* GetOrderDown() const { return m_OrderDown; }
    GUIButtonFrame* GetShuffle() const { return m_Shuffle; }
    GUIText* GetGroupLabel() const { return m_GroupLabel; }
    GUIText* GetGroupText() const { return m_GroupText; }

private:
    struct Row {
        GUIView* m_View = nullptr;
        GUIText* m_Text = nullptr;
        GUIView* m_Lock = nullptr;
        int m_Entry = -1;  // what a move takes; -1 for a fixed entry of the top list
        int m_Raw = -1;    // the entry shown
        bool m_Fixed = false;
    };
    struct ListPart {
        GUIFrameView* m_Panel = nullptr;
        GUIMultiView* m_View = nullptr;
        Row m_Rows[MAX_ROWS];
        int m_RowCount = 0;
        int m_First = 0;
        int m_Last = 0;
    };

    const EditorStateRecord* Record() const;
    void Store(const EditorStateRecord* record);
    void BuildWidgets();
    void BuildList(int list, float y);
    void BuildButtons();
    void BuildPreview();
    void KeepPreviewOnScreen();
    void BuildRows(int list);
    void DestroyRows(int list);
    void BuildRowsOfBoth();
    void ClearHighlights();
    void Highlight(int list, int row);
    void RefreshButtons();
    GUIContentView* Content(int list) const;
    // The list and row a widget is, or false.
    bool RowOf(const GUIObject* object, int* list, int* row) const;
    bool IsButton(const GUIObject* object) const;
    void ClearPreview();
    void MoveDown();
    void MoveUp();
    void Order(bool up);
    void Shuffle();
    void TapRow(int list, int row);

    GUIText* m_TopLabel = nullptr;
    GUIText* m_BottomLabel = nullptr;
    ListPart m_Lists[2];
    GUIButtonIcon* m_MoveDown = nullptr;
    GUIButtonIcon* m_MoveUp = nullptr;
    GUIButtonIcon* m_OrderUp = nullptr;
    GUIButtonIcon* m_OrderDown = nullptr;
    GUIButtonFrame* m_Shuffle = nullptr;
    GUIFrameView* m_PreviewPanel = nullptr;
    GUIText* m_GroupLabel = nullptr;
    GUIText* m_GroupText = nullptr;
    int m_Layer = -1;
    int m_SelectedTop = -1;
    int m_SelectedBottom = -1;
};
