/*
 * Shows a tabbed list of the objects an editor can use, with a check and a lock mark per row, and
 * a preview of the chosen one. What it displays comes from the state record held by g_HudEditor:
 * calls to the game session return a new record, Store hands it over, and Record reads it back.
 * The list keeps a fixed pool of row widgets that BindRows moves over the entries as the content
 * scrolls, so a row's slot, its position in the tab and its index among all entries are three
 * different numbers. A tap runs through OnEvent to the session and back into the row and preview
 * widgets, while Update follows the scroll position and the counts each frame.
 */
#include "hud/screens/editor/LoEditorObject.h"

#include <algorithm>

#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "game/core/editor_types.h"
#include "game/core/game_session.h"
#include "game/core/game_session_types.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFree.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/editor/EditorPreview.h"
#include "hud/screens/editor/HudEditor.h"
#include "hud/screens/editor/LoEditorMain01.h"
#include "hud/screens/info/InfoWindowCommon.h"

HUD_LAYOUT(LAYOUT_EDITOR_OBJECT, HUD_OPEN_LAYOUT, lo_editor_object_create) { return new LoEditorObject(); }

namespace {

constexpr const char* TAB_NAME = "EditorObjectTab%d";
constexpr const char* ROW_VIEW_NAME = "EditorObjectListView%d";
constexpr const char* ROW_BUTTON_NAME = "EditorObjectListButton%d";
constexpr const char* ROW_LOCK_NAME = "EditorObjectListLock%d";
constexpr const char* ROW_TEXT_NAME = "EditorObjectListText%d";
constexpr int NAME_BYTES = 64;
constexpr int TEXT_BYTES = 256;

// The scenario editor's status kind.
constexpr int STATUS_SCENARIO_EDITOR = GAME_STATUS_PLAYING_FIRST + 2;
// The tabs without the advanced toggle: rides, paths, scenery groups, park entrances, water.
constexpr uint32_t BASIC_TYPES = (1u << 0) | (1u << 5) | (1u << 7) | (1u << 8) | (1u << 9);

// In interface units: BuildWidgets multiplies it by UIScale before adding it to a pixel position,
// so a scale of 2 moves the window by 230 pixels.
constexpr float WINDOW_OFFSET_Y = 115.0f;
// Widths and x offsets of the list and preview are for the full-width window and are multiplied by
// m_Across where used; heights are not. LIST_X is half of LIST_WIDTH (222.2 / 2 = 111.1), so a
// change to one needs the other changed too.
constexpr float LIST_WIDTH = 222.2f;
constexpr float LIST_HEIGHT = 177.0f;
constexpr float LIST_X = 111.1f;
constexpr float LIST_Y = -91.5f;
constexpr float ROW_WIDTH = 218.2f;
constexpr float ROW_VIEW_HEIGHT = 22.0f;
constexpr float PREVIEW_WIDTH = 177.8f;
// Half of PREVIEW_WIDTH plus a margin of 2 (88.9 + 2), measured leftwards from the body's right
// edge.
constexpr float PREVIEW_X = -90.9f;
constexpr float PREVIEW_TEXT_WIDTH = 169.8f;
constexpr float MINI_VIEW_SIZE = 56.0f;
constexpr int LOCK_REGION = 228;
constexpr float LOCK_SIZE = 28.0f;
constexpr float ARROW_SIZE = 24.0f;
constexpr float ARROW_MARGIN = -6.0f;
constexpr float ROW_TEXT_SCALE = 0.65f;
constexpr float COUNT_TEXT_SCALE = 0.6f;
constexpr float COUNT_WIDTH = 392.0f;
constexpr float REFUSAL_SECONDS = 2.0f;

// Tells RowOf which of a row's widgets to compare with the sender.
enum RowPart : int { PART_VIEW, PART_CHECK, PART_LOCK };

// A width of 0 leaves the text without a maximum width, and a null string is shown as empty.
// Returns null when the widget could not be made, so callers test the result before using it.
GUIText* make_text(int layer, GUIObject* parent, int horz, int vert, float x, float y, float scale,
                   const float colour[4], int justify, float width, const char* shown) {
    GUIText* text = screen_text(layer, parent, horz, vert, x, y, scale, colour, justify);
    if (text == nullptr)
        return nullptr;
    if (width > 0.0f)
        text->SetMaxWidth(true, width);
    text->SetText(shown != nullptr ? shown : "");
    return text;
}

// One non-zero lock flag out of the three is enough to show the lock.
bool entry_locked(const EditorObjectEntry& e) { return e.m_Lock[0] != 0 || e.m_Lock[1] != 0 || e.m_Lock[2] != 0; }

}  // namespace

// The order matters: m_ScenarioEditor decides whether the advanced toggle is built, the stored
// record decides which tabs exist, and SelectFirstRow needs the row count that BindRows sets.
LoEditorObject::LoEditorObject() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    SetCategory(HUD_CATEGORY_INFO);
    m_ScenarioEditor = g_GameSession != nullptr && g_GameSession->GetStatus().m_Kind == STATUS_SCENARIO_EDITOR;
    // Fresh counts and titles for the first tabs.
    if (g_GameSession != nullptr && g_HudEditor != nullptr)
        Store(g_GameSession->SyncGameFlagsToHud());
    m_SelectedRow = m_SelectedEntry = -1;
    BuildWidgets();
    RefreshTabs();
    BindRows();
    SelectFirstRow();
    if (g_HudTemplates != nullptr && m_Frame.m_Root != nullptr)
        g_HudTemplates->ClampDragLayoutToScreen(m_Frame);
}

LoEditorObject::~LoEditorObject() { ReleaseWidgets(); }

// Null when there is no editor. Fetch it again after each Store rather than keeping the old
// pointer, because Store replaces the record.
const EditorStateRecord* LoEditorObject::Record() const {
    return g_HudEditor != nullptr ? g_HudEditor->GetStateRecord() : nullptr;
}

void LoEditorObject::Store(const EditorStateRecord* record) {
    if (g_HudEditor != nullptr)
        g_HudEditor->SetStateRecord(record);
}

// The range test comes first, which also keeps the shift below in bounds. Without the advanced
// toggle the type must have its bit in BASIC_TYPES: type 5 passes, type 1 does not. In both modes
// the type also needs at least two entries and a non-zero maximum.
bool LoEditorObject::TypeHasTab(const EditorStateRecord& record, int type, bool advanced) {
    if (type < 0 || type >= TAB_TYPES)
        return false;
    if (!advanced && ((BASIC_TYPES >> type) & 1u) == 0)
        return false;
    return record.m_TabEntryCount[type] >= 2 && record.m_TabMaximum[type] != 0;
}

// ---- Widgets ----------------------------------------------------------------------------------------

void LoEditorObject::BuildWidgets() {
    m_Layer = AcquireInfoLayer();
    // Without the templates no widget is made, so the other methods test their widget pointers
    // before using them.
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    // On a screen narrower than the window (360 units on a phone held upright) the list and the
    // preview share what there is: at its full width the window's list ran off the left edge.
    const float width = std::min(WIDTH, screen_units_wide() - 8.0f);
    // The factor by which everything laid out across the window shrinks. A 360 unit screen allows
    // a width of at most 352, and the list, preview and text widths are then reduced in the same
    // proportion so that they still fit side by side.
    m_Across = width / WIDTH;
    if (t.BuildDragLayoutFrame(m_Frame, m_Layer, HUD_PLACE_CENTRED, true, false, false, false, width, HEIGHT) ==
        nullptr)
        return;
    SetFocusable(false);
    // Moves the frame from its centred placement to the middle of the screen plus the vertical
    // offset, in pixels.
    if (HelixEngine* engine = HelixEngine::GetInstance(); engine != nullptr && m_Frame.m_Root != nullptr) {
        const float x = float(engine->GetConfig().m_ScreenWidth) / 2.0f;
        const float y = float(engine->GetConfig().m_ScreenHeight) / 2.0f + WINDOW_OFFSET_Y * UIScale();
        m_Frame.m_Root->SetPositionXYScaled(x, y, false, false);
    }
    // Without the toggle OnEvent has no way to change m_Advanced, so the tab set stays as it was
    // when the window opened.
    if (m_ScenarioEditor)
        BuildAdvancedToggle();
    BuildTabs();
    BuildList();
    BuildCounts();
    BuildPreview();
    t.SetDragLayoutHeight(m_Frame, BODY_HEIGHT);
}

// Dereferences g_HudTemplates and the frame unchecked, so it must be called only after
// BuildWidgets has tested the one and built the other.
void LoEditorObject::BuildAdvancedToggle() {
    HudTemplates& t = *g_HudTemplates;
    GUIObject* panel = m_Frame.m_Main;
    t.Reset();
    m_AdvancedToggle = t.MakeToggleButton(lo_box_spawn(GUITYPE_BUTTON_ICON, m_Layer), panel, GUI_ANCHOR_RIGHT,
                                          GUI_ANCHOR_TOP, "EditorObjectAdvanced", -12.0f, -29.0f);
    if (m_AdvancedToggle != nullptr)
        m_AdvancedToggle->SetToggleState(false);
    m_AdvancedLabel = make_text(m_Layer, panel, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, -24.0f, -30.0f, COUNT_TEXT_SCALE,
                                SCREEN_INK_PALE, GUIText::JUSTIFY_RIGHT, 0.0f, hud_text("HUD_EDITOR_ADVANCED"));
}

// Runs again whenever the advanced toggle flips, so it first destroys the old buttons and forgets
// their pointers. That happens before the early return, so no pointer to a destroyed button
// remains when there is no record.
void LoEditorObject::BuildTabs() {
    for (GUIButtonBasaltDraw* button : m_Tabs.m_Buttons)
        lo_box_destroy(button);
    m_Tabs.Forget();
    const EditorStateRecord* record = Record();
    if (record == nullptr || g_HudTemplates == nullptr || m_Frame.m_Main == nullptr)
        return;
    // A set bit leaves that type without a button. With the advanced toggle off, type 1 is not a
    // basic type and sets bit 1, adding 2 to the mask.
    uint32_t skip = 0;
    for (int type = 0; type < TAB_TYPES; ++type)
        if (!TypeHasTab(*record, type, m_Advanced))
            skip |= 1u << type;
    info_tab_pictures(record->m_TabImage, TAB_TYPES, m_TabPictures, sizeof m_TabPictures[0]);
    // The round style is set on the shared templates object, so it has to be chosen after Reset
    // and before the buttons are built.
    g_HudTemplates->Reset();
    g_HudTemplates->UseRoundButtonStyle();
    m_Tabs.Build(m_Layer, m_Frame.m_Main, TAB_TYPES, TAB_NAME, m_TabPictures, sizeof m_TabPictures[0], skip);
}

void LoEditorObject::BuildList() {
    HudTemplates& t = *g_HudTemplates;
    GUIObject* body = m_Frame.m_Body;
    if (body == nullptr)
        return;
    t.Reset();
    t.UseEditorButtonStyle();
    m_List = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, m_Layer));
    if (m_List == nullptr)
        return;
    screen_place(m_List, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, LIST_X * m_Across, LIST_Y, LIST_WIDTH * m_Across,
                 LIST_HEIGHT);
    m_List->SetOrderType(GUIMultiView::ORDER_TOP);
    GUIContentView* content = m_List->GetContentView();
    if (content != nullptr)
        content->SetColorV(SCREEN_INK_NONE);
    m_List->AddVerticalScrollBar(nullptr, 0, SCREEN_INK_BAR, GUI_ANCHOR_RIGHT, 2.0f, 4.0f);
    m_List->AddVerticalScrollArrows(hud_ui_item(HUD_ITEM_UI), SCREEN_ARROW_REGION, SCREEN_INK_ARROW, ARROW_SIZE,
                                    ARROW_MARGIN, -5.0f);
    // An uncoloured strip one unit high at the very top of the content; ShowTab snaps to it to
    // scroll a new tab back to its start.
    if (content != nullptr)
        m_TopMarker = info_make_view(m_Layer, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 8.0f, -0.5f, 16.0f, 1.0f,
                                     SCREEN_INK_NONE);
}

void LoEditorObject::BuildCounts() {
    GUIObject* body = m_Frame.m_Body;
    if (body == nullptr || g_HudTemplates == nullptr)
        return;
    // One buffer serves both labels, each call of pair overwriting it. The parts start as null, so
    // if no texts are made the members end up null and Update skips them.
    char label[TEXT_BYTES];
    const auto pair = [&](const char* key, float y, GUIText*& labelText, GUIText*& valueText) {
        std::snprintf(label, sizeof label, "%s:", hud_text(key));
        GUIText* parts[2] = {};
        g_HudTemplates->MakeShadowText(parts, m_Layer, body, label, 4.0f, y, COUNT_WIDTH * m_Across, COUNT_TEXT_SCALE);
        labelText = parts[0];
        valueText = parts[1];
        if (labelText != nullptr)
            labelText->SetVertAnchor(GUI_ANCHOR_BOTTOM);
    };
    pair("HUD_EDITOR_SELECTED", 14.0f, m_SelectedLabel, m_SelectedValue);
    pair("HUD_EDITOR_MAXIMUM", 5.0f, m_MaximumLabel, m_MaximumValue);
}

void LoEditorObject::BuildPreview() {
    HudTemplates& t = *g_HudTemplates;
    GUIObject* body = m_Frame.m_Body;
    if (body == nullptr)
        return;
    t.Reset();
    t.SetPanelFrame(13);
    GUIFrameView* panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, m_Layer), body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP,
                                      nullptr, PREVIEW_X * m_Across, LIST_Y, PREVIEW_WIDTH * m_Across, LIST_HEIGHT);
    m_PreviewPanel = panel;
    if (panel == nullptr)
        return;
    // The name and details start empty and are filled by RefreshPreview once an object is
    // previewed.
    m_PreviewName = make_text(m_Layer, panel, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, -36.0f, ROW_TEXT_SCALE,
                              SCREEN_INK_PALE, GUIText::JUSTIFY_CENTER, PREVIEW_TEXT_WIDTH * m_Across, "");
    if (GUISimpleMiniView* view = GUISimpleMiniView::FromObject(lo_box_spawn(GUITYPE_SIMPLE_MINI_VIEW, m_Layer))) {
        screen_place(view, panel, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, -68.0f, MINI_VIEW_SIZE, MINI_VIEW_SIZE);
        view->SetColorV(SCREEN_INK_NONE);
        // The view starts with no draw view and with drawing off, so nothing is drawn in it before
        // a picture is chosen.
        view->SetDrawViewIndex(-1);
        view->SetContentSize(true, false, MINI_VIEW_SIZE, MINI_VIEW_SIZE, 1.0f);
        view->SetCanScissor(true);
        view->SetCanCollide(false);
        view->SetDrawEnabled(false);
        m_PreviewView = view;
    }
    // Placed at the same point as the mini view, so the text and the picture take each other's
    // place.
    m_NoImage = make_text(m_Layer, panel, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, -68.0f, ROW_TEXT_SCALE,
                          SCREEN_INK_CREAM, GUIText::JUSTIFY_CENTER, PREVIEW_TEXT_WIDTH * m_Across, "");
    m_PreviewDetails = make_text(m_Layer, panel, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, -98.0f, ROW_TEXT_SCALE,
                                 SCREEN_INK_DIM, GUIText::JUSTIFY_CENTER, PREVIEW_TEXT_WIDTH * m_Across, "");
    // Justified at the top so that longer details grow downwards, away from the picture above
    // them.
    if (m_PreviewDetails != nullptr)
        m_PreviewDetails->SetVertJustify(GUIText::JUSTIFY_TOP);
}

// Rows, tabs and the list are freed before the frame that holds them. The remaining widgets hang
// from the frame's own panels and are not freed one by one; their pointers are only cleared after
// ReleaseFrame.
void LoEditorObject::ReleaseWidgets() {
    for (Row& row : m_Rows) {
        // The check, lock and text go with the view.
        lo_box_destroy(row.m_View);
        row = Row{};
    }
    m_RowCount = 0;
    for (GUIButtonBasaltDraw* button : m_Tabs.m_Buttons)
        lo_box_destroy(button);
    m_Tabs.Forget();
    screen_free(m_List);
    ReleaseFrame();
    m_AdvancedToggle = nullptr;
    m_AdvancedLabel = nullptr;
    m_TopMarker = nullptr;
    m_SelectedLabel = m_SelectedValue = m_MaximumLabel = m_MaximumValue = nullptr;
    m_PreviewPanel = nullptr;
    m_PreviewName = m_NoImage = m_PreviewDetails = nullptr;
    m_PreviewView = nullptr;
}

// ---- Tabs -------------------------------------------------------------------------------------------

void LoEditorObject::RefreshTabs() {
    // Button slots are numbered by object type, so a type without a tab leaves a null slot. The
    // open tab's button is disabled, so it cannot be chosen again while its list is showing.
    for (int i = 0; i < INFO_TAB_MAX; ++i)
        if (GUIButtonBasaltDraw* button = m_Tabs.m_Buttons[i]) {
            button->SetToggleState(i != m_Tab);
            button->SetEnabled(i != m_Tab);
            button->SetAnimate(i == m_Tab);
        }
    const EditorStateRecord* record = Record();
    if (m_Frame.m_Title == nullptr || record == nullptr || m_Tab < 0 || m_Tab >= TYPE_COUNT)
        return;
    char title[EDITOR_TAB_TITLE_BYTES];
    utf8_copy_bounded(title, sizeof title, record->m_TabTitle[m_Tab]);
    m_Frame.m_Title->SetText(title);
}

// The scroll rows are zeroed before BindRows so that the new tab binds from its first entry. The
// selected entry is cleared because it is a position within the old tab and would highlight an
// unrelated row in the new one.
void LoEditorObject::ShowTab(int tab) {
    ClosePreview();
    m_FirstRow = m_LastFirstRow = 0;
    m_SelectedRow = m_SelectedEntry = -1;
    m_Tab = tab;
    RefreshTabs();
    BindRows();
    SelectFirstRow();
    // Zeroing m_FirstRow does not move the content itself. Without this snap the next Update would
    // read the old tab's scroll position and bind the rows there.
    if (GUIContentView* content = Content(); content != nullptr && m_TopMarker != nullptr)
        content->SnapToChild(m_TopMarker, true);
}

// ---- Rows -------------------------------------------------------------------------------------------

GUIContentView* LoEditorObject::Content() const { return m_List != nullptr ? m_List->GetContentView() : nullptr; }

// The whole number of rows scrolled past the top: an offset of two and a half row heights gives 2.
// A zero or negative offset, as when the list is pulled beyond its top, counts as 0.
int LoEditorObject::ScrollRow() const {
    const GUIContentView* content = Content();
    if (content == nullptr)
        return 0;
    MthVector2 at{0.0f, 0.0f};
    content->GetPosition(&at);
    return at.y > 0.0f ? int(at.y / ROW_HEIGHT) : 0;
}

// The number of entries the open tab may show, cut to what the entry array holds. A tab starting
// at 90 with a count of 20 in an array of 100 gives 10. BindRows relies on this cut, since BindRow
// does not check its index.
int LoEditorObject::TabEntries() const {
    const EditorStateRecord* record = Record();
    if (record == nullptr || record->m_ObjectEntries == nullptr || m_Tab < 0 || m_Tab >= TYPE_COUNT)
        return 0;
    const int first = record->m_TabEntries[m_Tab];
    const int count = record->m_TabEntryCount[m_Tab];
    // A tab whose run leaves the entries shows only what lies inside them.
    if (first < 0 || count <= 0 || first >= record->m_ObjectEntryCount)
        return 0;
    return count < record->m_ObjectEntryCount - first ? count : record->m_ObjectEntryCount - first;
}

// Counts the pool rows that have been created, including those now hidden.
int LoEditorObject::GetRowsMade() const {
    int made = 0;
    for (const Row& row : m_Rows)
        if (row.m_View != nullptr)
            ++made;
    return made;
}

void LoEditorObject::BindRows() {
    const int entries = TabEntries();
    m_RowCount = entries < ROW_POOL ? entries : ROW_POOL;
    // Sized for all entries rather than for the pool, so the scroll range covers the whole tab
    // although only a few rows have widgets.
    if (m_List != nullptr)
        m_List->SetContentSize(LIST_WIDTH * m_Across, ROW_HEIGHT * float(entries));
    // Starts two rows above the first visible one so that a short scroll upwards meets rows
    // already bound: first row 7 gives 5, and 0 to 2 give 0. Near the end it is pulled back so
    // that the pool stays full; with 30 entries and 12 rows it stops at 18.
    int start = (m_FirstRow > 2 ? m_FirstRow : 2) - 2;
    if (start + m_RowCount > entries)
        start = entries - m_RowCount;
    // Used below without a null test: a missing record makes TabEntries return 0, and the loop
    // then does not run.
    const EditorStateRecord* record = Record();
    for (int i = 0; i < m_RowCount; ++i)
        BindRow(i, start + i, record->m_TabEntries[m_Tab] + start + i);
    // Rows past the count stay made, neither drawn nor touched.
    for (int i = m_RowCount; i < ROW_POOL; ++i) {
        Row& row = m_Rows[i];
        ShowRow(row, false);
        row.m_Object = row.m_Entry = -1;
    }
}

// Hides a row without destroying it, so it can be bound again later. The check is a widget of its
// own that takes touches, so its collision is switched along with the view's.
void LoEditorObject::ShowRow(Row& row, bool shown) {
    if (row.m_View == nullptr)
        return;
    row.m_View->SetCanDraw(shown);
    row.m_View->SetCanCollide(shown);
    if (row.m_Check != nullptr)
        row.m_Check->SetCanCollide(shown);
}

// Here i is the pool slot, position the place within the tab and object the index in the record's
// entry array. The slot's widgets are made the first time it is bound; later calls only move and
// refill them. Rebinding wipes the highlight, so callers apply it again afterwards.
void LoEditorObject::BindRow(int i, int position, int object) {
    Row& row = m_Rows[i];
    GUIContentView* content = Content();
    const EditorStateRecord* record = Record();
    if (content == nullptr || record == nullptr || g_HudTemplates == nullptr)
        return;
    const EditorObjectEntry& entry = record->m_ObjectEntries[object];
    char name[NAME_BYTES];
    if (row.m_View == nullptr) {
        row.m_View = info_list_row_view(m_Layer, content, ROW_VIEW_NAME, i);
        if (row.m_View == nullptr)
            return;
        row.m_View->SetSize(ROW_WIDTH * m_Across, ROW_VIEW_HEIGHT);
        row.m_View->SetCanScissor(true);

        HudTemplates& t = *g_HudTemplates;
        t.Reset();
        // Ids carry the slot number, so a widget keeps its id whichever entry it currently shows.
        std::snprintf(name, sizeof name, ROW_BUTTON_NAME, i);
        row.m_Check = t.MakeToggleButton(lo_box_spawn(GUITYPE_BUTTON_ICON, m_Layer), row.m_View, GUI_ANCHOR_LEFT,
                                         GUI_ANCHOR_CENTER, name, 12.0f, 0.0f);

        row.m_Lock = info_make_view(m_Layer, row.m_View, GUI_ANCHOR_RIGHT, GUI_ANCHOR_CENTER, -12.0f, 0.0f, LOCK_SIZE,
                                    LOCK_SIZE, SCREEN_INK_CREAM);
        if (row.m_Lock != nullptr) {
            row.m_Lock->SetTexture(hud_ui_item(HUD_ITEM_UI), LOCK_REGION, false, true);
            row.m_Lock->SetColorV(SCREEN_INK_CREAM);
            row.m_Lock->SetCanCollide(false);
            std::snprintf(name, sizeof name, ROW_LOCK_NAME, i);
            row.m_Lock->SetId(name);
        }

        // The width left between the check and the lock: at full window width 218.2 - 24 - 28 =
        // 166.2 units.
        row.m_Text = make_text(m_Layer, row.m_View, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, 24.0f, 0.0f, ROW_TEXT_SCALE,
                               SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT, ROW_WIDTH * m_Across - 24.0f - LOCK_SIZE, "");
        if (row.m_Text != nullptr) {
            std::snprintf(name, sizeof name, ROW_TEXT_NAME, i);
            row.m_Text->SetId(name);
        }
    }
    ShowRow(row, true);
    // Rows are placed by their centre, downwards from the top of the content: position 0 lies half
    // a row height down, position 3 three and a half.
    row.m_View->SetPositionXY(0.0f, -float(position) * ROW_HEIGHT - ROW_HEIGHT / 2.0f);
    // Striped by position rather than by slot, otherwise an entry's shade would change when
    // scrolling moves it to another slot.
    row.m_View->SetColorV(position % 2 == 0 ? SCREEN_INK_ROW_EVEN : SCREEN_INK_ROW_ODD);
    if (row.m_Check != nullptr)
        row.m_Check->SetToggleState(entry.m_Selected != 0);
    if (row.m_Lock != nullptr)
        row.m_Lock->SetCanDraw(entry_locked(entry));
    if (row.m_Text != nullptr) {
        char text[EDITOR_ENTRY_NAME_BYTES];
        utf8_copy_bounded(text, sizeof text, entry.m_Name);
        // The slot may have been highlighted for another entry, which leaves its text dark, so the
        // colour is set back.
        row.m_Text->SetColorV(SCREEN_INK_PALE);
        row.m_Text->SetText(text);
    }
    row.m_Object = object;
    row.m_Entry = position;
}

// Takes a pool slot, not an entry position; -1 matches no slot and so clears the highlight
// everywhere.
void LoEditorObject::Highlight(int selected) {
    for (int i = 0; i < m_RowCount; ++i) {
        Row& row = m_Rows[i];
        if (row.m_View == nullptr)
            continue;
        const bool on = i == selected;
        row.m_View->SetColorV(on ? SCREEN_INK_GOLD : row.m_Entry % 2 == 0 ? SCREEN_INK_ROW_EVEN : SCREEN_INK_ROW_ODD);
        if (row.m_Text != nullptr)
            row.m_Text->SetColorV(on ? SCREEN_INK_DARK : SCREEN_INK_PALE);
    }
}

// An empty tab selects nothing and leaves the preview as ShowTab cleared it. After ShowTab slot 0
// holds the tab's first entry, because the scroll row was zeroed before binding.
void LoEditorObject::SelectFirstRow() {
    if (m_RowCount <= 0)
        return;
    m_SelectedRow = 0;
    Highlight(0);
    Preview(m_Rows[0].m_Object);
}

// Choosing one object can change the locks of others, so all bound rows are read again. Entries
// outside the pool get their lock when BindRow next reaches them.
void LoEditorObject::RefreshLocks() {
    const EditorStateRecord* record = Record();
    if (record == nullptr || record->m_ObjectEntries == nullptr)
        return;
    for (int i = 0; i < m_RowCount; ++i) {
        const Row& row = m_Rows[i];
        if (row.m_Lock != nullptr && row.m_Object >= 0 && row.m_Object < record->m_ObjectEntryCount)
            row.m_Lock->SetCanDraw(entry_locked(record->m_ObjectEntries[row.m_Object]));
    }
}

// ---- Preview ----------------------------------------------------------------------------------------

void LoEditorObject::Preview(int object) {
    const EditorStateRecord* record = Record();
    if (g_GameSession == nullptr || record == nullptr || object < 0 || object >= record->m_ObjectEntryCount)
        return;
    // The session takes the entry's own m_Index, not its place in the array. The answer must be
    // stored before RefreshPreview, which reads the record afresh.
    Store(g_GameSession->ShowObjectPreview(record->m_ObjectEntries[object].m_Index));
    RefreshPreview();
}

// An index of -1 asks the session for no preview. The widgets are refreshed even when there is no
// session to ask.
void LoEditorObject::ClosePreview() {
    if (g_GameSession != nullptr && g_HudEditor != nullptr)
        Store(g_GameSession->ShowObjectPreview(-1));
    RefreshPreview();
}

// With no record the name and details are blanked, so text from an earlier object does not linger.
void LoEditorObject::RefreshPreview() {
    const EditorStateRecord* record = Record();
    const bool shown = record != nullptr;
    char text[EDITOR_REFUSAL_BYTES];
    if (m_PreviewName != nullptr) {
        utf8_copy_bounded(text, sizeof text, shown ? record->m_PreviewName : "");
        m_PreviewName->SetText(text);
    }
    if (m_PreviewDetails != nullptr) {
        utf8_copy_bounded(text, sizeof text, shown ? record->m_PreviewDetails : "");
        m_PreviewDetails->SetText(text);
    }
    ShowPreviewPicture(record);
}

// ---- Events -----------------------------------------------------------------------------------------

int LoEditorObject::RowOf(const GUIObject* object, int part) const {
    if (object == nullptr)
        return -1;
    // Stops at m_RowCount, so hidden pool rows do not match.
    for (int i = 0; i < m_RowCount; ++i) {
        const Row& row = m_Rows[i];
        const GUIObject* widget = part == PART_VIEW    ? static_cast<const GUIObject*>(row.m_View)
                                  : part == PART_CHECK ? static_cast<const GUIObject*>(row.m_Check)
                                                       : static_cast<const GUIObject*>(row.m_Lock);
        if (widget != nullptr && widget == object)
            return i;
    }
    return -1;
}

// The row must be a bound slot, as returned by RowOf. The entry position is kept as well because
// the slot stops standing for this entry once the list scrolls.
void LoEditorObject::OnRowTapped(int row) {
    Highlight(row);
    m_SelectedRow = row;
    m_SelectedEntry = m_Rows[row].m_Entry;
    Preview(m_Rows[row].m_Object);
}

// A tap on the check also selects and previews the row. That stores a new record, which is why the
// one used here is fetched only afterwards.
void LoEditorObject::OnCheckTapped(int row) {
    OnRowTapped(row);
    const EditorStateRecord* before = Record();
    const int object = m_Rows[row].m_Object;
    if (g_GameSession == nullptr || before == nullptr || object < 0 || object >= before->m_ObjectEntryCount)
        return;
    Store(g_GameSession->ToggleObjectSelection(before->m_ObjectEntries[object].m_Index));
    // Fetched again because Store has replaced the record behind the old pointer. The check is
    // then set from the new record rather than from the tap, so a refused change shows the
    // object's real state.
    const EditorStateRecord* record = Record();
    if (record == nullptr)
        return;
    // The entries are refilled in the same order: the row's object is still the same one.
    if (object < record->m_ObjectEntryCount && m_Rows[row].m_Check != nullptr)
        m_Rows[row].m_Check->SetToggleState(record->m_ObjectEntries[object].m_Selected != 0);
    // Locks are refreshed only after an accepted change; a refusal shows the session's reason as a
    // warning for two seconds.
    if (record->m_Accepted != 0) {
        RefreshLocks();
    } else if (g_HudManager != nullptr) {
        char text[EDITOR_REFUSAL_BYTES];
        utf8_copy_bounded(text, sizeof text, record->m_RefusalText);
        g_HudManager->ShowWarning(text, REFUSAL_SECONDS);
    }
}

void LoEditorObject::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType) || g_HudEditor == nullptr)
        return;
    const int tab = m_Tabs.TabOf(sender);
    const bool advanced = m_AdvancedToggle != nullptr && sender == m_AdvancedToggle;
    const int viewRow = RowOf(sender, PART_VIEW);
    const int checkRow = RowOf(sender, PART_CHECK);
    const int lockRow = RowOf(sender, PART_LOCK);
    // A press only plays a sound and, on a row, raises the window. The action itself waits for the
    // release.
    if (eventType == GUI_EVENT_PRESS) {
        if (advanced || tab >= 0) {
            g_HudManager->PlayClickSound();
        } else if (viewRow >= 0) {
            BringToFront();
        } else if (checkRow >= 0 || lockRow >= 0) {
            g_HudManager->PlayClickSound();
            BringToFront();
        }
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    if (advanced) {
        g_HudManager->PlayReleaseSoundPanned();
        // The button has already taken its new state, so the mode is read from it instead of being
        // flipped here.
        m_Advanced = m_AdvancedToggle->GetToggleState();
        // The other tab set: back to rides (showing a tab closes the preview first).
        m_Tab = 0;
        // The buttons must exist before ShowTab, whose RefreshTabs marks the open one. Destroying
        // the old ones is possible here because the sender is the toggle and not a tab.
        BuildTabs();
        ShowTab(0);
    } else if (tab >= 0) {
        g_HudManager->PlayReleaseSoundPanned();
        ShowTab(tab);
    } else if (checkRow >= 0) {
        g_HudManager->PlayReleaseSoundPanned();
        OnCheckTapped(checkRow);
    } else if (viewRow >= 0) {
        g_HudManager->PlayReleaseSoundPanned();
        OnRowTapped(viewRow);
    }
}

void LoEditorObject::OnMouseWheel(float dx, float dy) {
    (void)dx;
    if (g_HudTemplates != nullptr && m_List != nullptr)
        g_HudTemplates->ScrollListByWheel(m_List, 0.0f, dy, 1.0f);
}

// ---- Per frame --------------------------------------------------------------------------------------

bool LoEditorObject::Update(float dt) {
    // The base class runs first; once the layout has finished, none of its widgets are touched any
    // more.
    const bool finished = HudLayout::Update(dt);
    if (IsFinished())
        return finished;
    GUIContentView* content = Content();
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine != nullptr && content != nullptr && m_Frame.m_Root != nullptr) {
        // The window changes layers as it is raised; the list's content goes with it.
        const int layer = engine->GetGUIObjectLayer(m_Frame.m_Root);
        if (layer >= 0 && engine->GetGUIObjectLayer(content) != layer)
            engine->MoveGUIObjectToLayer(content, layer);
    }
    // The counts are written each frame, so a changed selection shows up without OnCheckTapped
    // having to refresh them.
    const EditorStateRecord* record = Record();
    if (record != nullptr && m_Tab >= 0 && m_Tab < TYPE_COUNT) {
        char value[NAME_BYTES];
        if (m_SelectedValue != nullptr) {
            std::snprintf(value, sizeof value, "%d", int(record->m_TabSelectedCount[m_Tab]));
            m_SelectedValue->SetText(value);
        }
        if (m_MaximumValue != nullptr) {
            std::snprintf(value, sizeof value, "%d", int(record->m_TabMaximum[m_Tab]));
            m_MaximumValue->SetText(value);
        }
    }
    // The rows are bound again only when the first visible row changes, not for each small
    // movement of the content.
    m_FirstRow = ScrollRow();
    if (m_FirstRow != m_LastFirstRow) {
        m_LastFirstRow = m_FirstRow;
        BindRows();
        // After rebinding, the selected entry may sit in another slot or in none. Away from the
        // list's ends, entry 9 is in slot 4 when the first row is 7 (the pool starts at 5) and in
        // slot 3 when it is 8. If no slot holds it, -1 clears the highlight.
        m_SelectedRow = -1;
        for (int i = 0; i < m_RowCount; ++i)
            if (m_SelectedEntry >= 0 && m_Rows[i].m_Entry == m_SelectedEntry)
                m_SelectedRow = i;
        Highlight(m_SelectedRow);
    }
    return finished;
}

// ---- Hit tests and views ----------------------------------------------------------------------------

GUIObject* LoEditorObject::GetDragView() { return Content(); }

// A widget added to the window has to be listed here as well, or it will not be recognised as the
// window's own.
bool LoEditorObject::OwnsWidget(GUIObject* object) {
    if (object == nullptr)
        return false;
    const GUIObject* own[] = {m_Frame.m_Shadow, m_Frame.m_Root, m_Frame.m_Main,   m_Frame.m_TitleBar,
                              m_Frame.m_Title,  m_Frame.m_Body, m_AdvancedToggle, m_AdvancedLabel,
                              m_List,           m_TopMarker,    m_SelectedLabel,  m_SelectedValue,
                              m_MaximumLabel,   m_MaximumValue, m_PreviewPanel,   m_PreviewName,
                              m_PreviewView,    m_NoImage,      m_PreviewDetails};
    for (const GUIObject* widget : own)
        if (widget != nullptr && widget == object)
            return true;
    return m_Tabs.Owns(object) || RowOf(object, PART_VIEW) >= 0 || RowOf(object, PART_CHECK) >= 0 ||
           RowOf(object, PART_LOCK) >= 0;
}

// The window does not close itself on the cancel key; it passes the key to the editor bar's pause
// button. The result is true only when an open bar was found and its button took the press.
bool LoEditorObject::OnCancelKey() {
    // The pause menu over the window answers for itself.
    if (!AcceptsInput() || g_HudLayoutManager == nullptr || g_HudLayoutManager->IsLayoutOpen(LAYOUT_PAUSE))
        return false;
    auto* bar = dynamic_cast<LoEditorMain01*>(g_HudLayoutManager->FindLayout(LAYOUT_EDITOR_MAIN01));
    return bar != nullptr && !bar->IsFinished() && bar->PressPauseForKey();
}

// Stops the mini view drawing as the window starts to close, without waiting for the widgets to be
// released.
void LoEditorObject::OnClosing() {
    if (m_PreviewView != nullptr)
        m_PreviewView->SetDrawEnabled(false);
}
