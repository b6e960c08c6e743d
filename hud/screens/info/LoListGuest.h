#pragma once
// The guest list window (layout type 43): a movable information window over the game's guest
// list model. Tab 0 lists guests (all in the park, or those of a filter) one per row, tab 1
// summarises them as groups of equal actions or thoughts. A guest row opens that guest's window,
// a group row lists the guests of that group on tab 0. Only a page of the list is ever built:
// a pool of row views follows the scroll position, and the model formats just those rows.
//
// The window reads the model only through the session's guest-list calls, each of which hands
// back the model; every index read from it is bounded before use.
//
// Widgets: slots 0 to 9 the frame, 10 and 11 the tab buttons, 12 the info-type button, 13 the
// list, 14 the count text; the pooled rows beside them.

#include <cstddef>
#include <cstdint>

#include "game/core/list_models_types.h"
#include "game/paint/sprite_preview_types.h"
#include "hud/HudTemplates.h"
#include "hud/screens/info/LoInfoList.h"

class GUIContentView;
class GUIFaceListView;
class GUIMultiView;
class GUIObject;
class GUIText;
class GUIView;

// A pooled row: what it stands for (a guest's sprite index on tab 0, a group-order position on
// tab 1) with the tracking mark and the face, or the group's faces.
struct GuestPoolRow : InfoPoolRow {
    GUIView* m_Tracking = nullptr;
    GUIView* m_Face = nullptr;
    GUIFaceListView* m_Faces = nullptr;

    void ReleaseChildren();
};

class LoListGuest : public LoInfoList<GuestPoolRow> {
public:
    static constexpr int WIDGET_SLOTS = 20;
    static constexpr int SLOT_TAB = TAB_SLOT;  // two
    static constexpr int SLOT_INFO_TYPE = 12;
    static constexpr int SLOT_LIST = 13;
    static constexpr int SLOT_COUNT = 14;
    static constexpr int TAB_COUNT = 2;
    static constexpr int TAB_LIST = 0;
    static constexpr int TAB_SUMMARY = 1;
    static constexpr int LIST_POOL = 12;
    static constexpr int SUMMARY_POOL = 8;
    static constexpr float LIST_ROW_HEIGHT = 12.0f;
    static constexpr float SUMMARY_ROW_HEIGHT = 24.0f;
    static constexpr float BASE_WIDTH = 240.0f;
    static constexpr float BASE_HEIGHT = 162.0f;
    static constexpr float LIST_HEIGHT = 113.0f;
    static constexpr float SUMMARY_HEIGHT = 100.0f;
    // The summary draws at most this many of a group's stored faces.
    static constexpr int SHOWN_FACES = 39;
    // Faces the sheet has (0 to 12); any other is drawn as the unknown face.
    static constexpr int FACE_COUNT = 13;
    static constexpr int FACE_REGION = 150;
    static constexpr int UNKNOWN_FACE_REGION = 71;
    static constexpr int TRACKING_REGION = 74;
    static constexpr int PREFIX_BYTES = 128;
    static constexpr int TITLE_BYTES = 2 * GUEST_LIST_TITLE_BYTES + 8;

    using Row = GuestPoolRow;

    // No filter, or a ride filter (types 3, 4 and 5 with a ride index; both read as bytes).
    LoListGuest(bool filtered, int filterType, int filterValue);
    // The model is closed (every guest's map highlight goes), then the widgets.
    ~LoListGuest() override;

    static HudLayout* Create();
    static HudLayout* CreateWithFilter(int filterType, int filterValue);

    void OnEvent(GUIObject* sender, int eventType) override;
    void OnTouchEnded(int index, const MthVector2& at) override;
    bool Update(float dt) override;
    void Refresh() override;
    // Re-filters an open list: the filter type in the low byte of `filter`, the ride in the
    // next, as the ride window's customer buttons pass them. Lands on tab 0.
    void SelectTab(int filter) override;
    // Lists the guests whose newest thought is of type `thought`, on tab 0.
    void CancelModes(int thought) override;

    // ---- Read back ----------------------------------------------------------------------------
    const GuestListModel* Model() const { return m_Model; }
    GUIMultiView* GetList() const;
    GUIContentView* GetContent() const;
    const Row* GetRow(int index) const { return m_Pool.GetRow(index); }
    int GetScrollRow() const { return m_Pool.GetScrollRow(); }
    float GetRowHeight() const { return m_Pool.GetRowHeight(); }
    float GetWindowHeight() const { return m_Height; }
    int GetSelected() const { return m_Pool.GetSelected(); }
    const char* GetPrefix() const { return m_Prefix; }
    // A row is held or dragged: the pool is left as it is.
    bool IsRowBusy() const { return m_Pool.IsHeld(); }

private:
    void UpdateTabButtons() { m_Tabs.Apply(m_Tab); }
    // The current tab's widgets built anew (rows, info-type button, list, count text).
    void BuildTab();
    void ClearTab();
    // On closing only the pool goes first: the frame takes the rest.
    void ReleaseTab() override { m_Pool.Release(); }
    void BuildListTab();
    void BuildSummaryTab();
    // A tab's start: the model in view mode `viewMode` (0 the list, 1 the summary), the window
    // back at its width and `height` high.
    void BeginTab(int viewMode, float height);
    // The list view and its content on the body, below the tab row, with its pool of rows.
    void BuildListView(float bodyHeight, float arrowSize, float rowHeight, int poolSize, const char* name,
                       const char* contentName);
    void BuildInfoTypeButton();
    void LabelInfoTypeButton();
    void ShowTitle(const char* text);
    void ShowCount();
    void SetWindowHeight(float height);
    // Back on tab 0 under the model's current filter.
    void ShowFilteredList();

    // The pool follows the scroll row: tab 0 pages the model, tab 1 reads its groups.
    void FillRows();
    // Each answers the rows it built.
    int FillListRows();
    int FillSummaryRows();
    Row* PrepareRow(int index, int position, const char* nameFormat);
    void OpenGuestWindow(int sprite);
    void OpenGroup(int position);
    // A tab button released: tab 0 clears any filter.
    void SwitchTab(int tab);

    // The summary-kind pop-up on the info-type button.
    void OpenSummaryKindPopup(bool dragSelect);
    const char* PopupPrefix();
    // The pop-up's answer; false when the sender is not one of its entries.
    bool OnPopupAnswer(GUIObject* sender, int eventType);
    void OnInfoTypeEvent(int eventType);

    GuestListModel* m_Model = nullptr;
    char m_Prefix[PREFIX_BYTES] = {};
    int m_PopupOpener = -1;
    bool m_PopupAnswered = false;
    char m_PopupName[64] = {};
};
