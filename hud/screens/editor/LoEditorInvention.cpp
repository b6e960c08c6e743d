/*
 * Shows the record's invention entries as two lists, those already invented above and those to be
 * invented during the game below, with buttons to move an entry across, reorder it or shuffle, and
 * a preview at the side. A tap selects a row and asks the session for its preview, and the buttons
 * then act on that selection. The window changes no entry itself: it sends the request to
 * g_GameSession, stores the record that comes back, rebuilds the rows from it and then refreshes
 * the preview and buttons. Rows hold indices into the record, so they must be rebuilt after an
 * operation that changes the order.
 */
#include "hud/screens/editor/LoEditorInvention.h"

#include <algorithm>
#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/editor_types.h"
#include "game/core/game_session.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/editor/EditorPreview.h"
#include "hud/screens/editor/EditorWindowRecord.h"
#include "hud/screens/editor/HudEditor.h"

HUD_LAYOUT(LAYOUT_EDITOR_INVENTION, HUD_OPEN_LAYOUT, lo_editor_invention_create) { return new LoEditorInvention(); }

namespace {

// Indexed by list number, so TOP must stay 0 and BOTTOM 1. The number put into the name is the
// row's place in its own list, not the entry's index in the record.
constexpr const char* ROW_NAMES[2] = {"EditorInventionListViewTop%d", "EditorInventionListViewBottom%d"};
constexpr const char* MOVE_DOWN_ID = "EdtInventionListDown";
constexpr const char* MOVE_UP_ID = "EdtInventionListUp";
// Both order buttons carry this one id, so it cannot tell up from down. OnEvent compares widget
// pointers instead.
constexpr const char* ORDER_ID = "EdtInventionOrder";
constexpr const char* SHUFFLE_ID = "EdtInventionRandom";
constexpr int NAME_BYTES = 64;
constexpr int TEXT_BYTES = 256;

constexpr float TOP_ABOVE_CENTRE = 125.0f;
constexpr float LABEL_X = 4.0f;
constexpr float TOP_LABEL_Y = -18.0f;
constexpr float BOTTOM_LABEL_Y = -130.0f;
constexpr float LABEL_WIDTH = 210.0f;
constexpr float LIST_X = 111.0f;
constexpr float PANEL_WIDTH = 216.0f;
constexpr float PANEL_HEIGHT = 76.0f;
constexpr float ROW_WIDTH = 210.0f;
constexpr float ROW_CENTRE_X = 107.0f;
constexpr float ROW_TEXT_X = 4.0f;
// The text runs from 4 to 188 in a row 210 wide. The lock is 20 wide and centred 10 in from the
// right edge, so it starts at 190 and the two never overlap.
constexpr float ROW_TEXT_WIDTH = 184.0f;
constexpr float LOCK_SIZE = 20.0f;
constexpr float MOVE_X = 109.0f;
constexpr float MOVE_Y = -108.0f;
constexpr float ORDER_X = -12.0f;
constexpr float ORDER_OFFSET = 10.0f;
constexpr float ARROW_BUTTON_SIZE = 20.0f;
constexpr float SHUFFLE_X = 109.0f;
constexpr float SHUFFLE_Y = 12.0f;
constexpr float SHUFFLE_WIDTH = 107.0f;
constexpr float SHUFFLE_HEIGHT = 20.0f;
// Half of PREVIEW_WIDTH. Anchored to the body's right edge, the panel's centre lies 53 beyond it,
// so the panel begins where the body ends and reaches 106 past it. KeepPreviewOnScreen counts on
// this, so change the two together.
constexpr float PREVIEW_X = 53.0f;
constexpr float PREVIEW_WIDTH = 106.0f;
constexpr float PREVIEW_HEIGHT = 138.0f;
constexpr float PREVIEW_VIEW_SIZE = 80.0f;
constexpr float PREVIEW_SOURCE_SIZE = 112.0f;  // the game's preview view
constexpr float PREVIEW_TEXT_WIDTH = 100.0f;
constexpr float PREVIEW_NAME_Y = 44.0f;
constexpr float GROUP_LABEL_Y = -44.0f;
constexpr float GROUP_TEXT_Y = -56.0f;
constexpr float TEXT_SIZE = 0.65f;
constexpr float ROW_TEXT_MIN_SCALE = 0.6f;
constexpr float WHEEL_FACTOR = 1.0f;
constexpr float ARROW_SIZE = 24.0f;
constexpr int LOCK_REGION = 228;
constexpr int UP_FRAME = 35;
constexpr int DOWN_FRAME = 36;
constexpr int PREVIEW_PANEL_FRAME = 12;
constexpr float SCREEN_MARGIN = 4.0f;

// Returns null when the widget cannot be made, so callers check the result before they set
// anything more on it.
GUIText* make_text(int layer, GUIObject* parent, int horz, int vert, float x, float y, int justify,
                   const float colour[4], float width, const char* shown) {
    GUIText* text = screen_text(layer, parent, horz, vert, x, y, TEXT_SIZE, colour, justify);
    if (text == nullptr)
        return nullptr;
    text->SetMaxWidth(true, width);
    text->SetText(shown);
    return text;
}

// "<key's text>:"
void set_label(GUIText* text, const char* key) {
    if (text == nullptr)
        return;
    // A longer text is cut at 255 characters, with the colon lost first.
    char shown[TEXT_BYTES];
    std::snprintf(shown, sizeof shown, "%s:", hud_text(key));
    text->SetText(shown);
}

// A bounded copy of a record text, which the game always ends within its field.
template <size_t N>
void set_record_text(GUIText* text, const char (&source)[N]) {
    if (text == nullptr)
        return;
    char shown[N];
    // The precision stops the read at N - 1 characters, so the copy stays inside the field
    // whatever it holds. A 64-byte field gives at most 63 characters and the terminator.
    std::snprintf(shown, sizeof shown, "%.*s", int(N - 1), source);
    text->SetText(shown);
}

}  // namespace

LoEditorInvention::LoEditorInvention() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    SetCategory(HUD_CATEGORY_INFO);
    BuildWidgets();
    // Comes after BuildWidgets because the clamp needs the window's final place and height. The
    // root is null when the frame could not be built, and then there is nothing to clamp.
    if (g_HudTemplates != nullptr && m_Frame.m_Root != nullptr)
        g_HudTemplates->ClampDragLayoutToScreen(m_Frame);
}

LoEditorInvention::~LoEditorInvention() { ReleaseWidgets(); }

// ---- The record ----------------------------------------------------------------------------------

const EditorStateRecord* LoEditorInvention::Record() const { return editor_window_record(); }

// Each session call in this class passes its answer through here before Record() is read again, so
// a rebuild or refresh works from the latest result.
void LoEditorInvention::Store(const EditorStateRecord* record) { editor_window_store(record); }

// ---- Widgets -------------------------------------------------------------------------------------

void LoEditorInvention::BuildWidgets() {
    m_Layer = AcquireInfoLayer();
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    if (t.BuildDragLayoutFrame(m_Frame, m_Layer, HUD_PLACE_CENTRED, false, false, false, false, WIDTH, HEIGHT) ==
        nullptr)
        return;
    SetFocusable(false);
    // Centred across, its top 125 above the middle.
    editor_window_place(m_Frame, TOP_ABOVE_CENTRE);
    // Has to follow editor_window_place: it either leaves that position alone or replaces it with
    // one further left.
    KeepPreviewOnScreen();
    if (m_Frame.m_Title != nullptr)
        m_Frame.m_Title->SetText(hud_text("HUD_EDITOR_INVENTION_LIST"));
    if (m_Frame.m_Body == nullptr)
        return;

    t.Reset();
    t.UseEditorButtonStyle();
    m_TopLabel = make_text(m_Layer, m_Frame.m_Body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, LABEL_X, TOP_LABEL_Y,
                           GUIText::JUSTIFY_LEFT, SCREEN_INK_PALE, LABEL_WIDTH, "");
    set_label(m_TopLabel, "HUD_EDITOR_ITEMS_PRE_INVENTED");
    BuildList(TOP, TOP_LIST_Y);
    m_BottomLabel = make_text(m_Layer, m_Frame.m_Body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, LABEL_X, BOTTOM_LABEL_Y,
                              GUIText::JUSTIFY_LEFT, SCREEN_INK_PALE, LABEL_WIDTH, "");
    set_label(m_BottomLabel, "HUD_EDITOR_ITEMS_INVENTED_DURING_GAME");
    BuildList(BOTTOM, BOTTOM_LIST_Y);
    BuildButtons();
    BuildPreview();
    // The rows hang from the views' content, so both lists must exist by now. Refresh comes last
    // since it fills the preview texts and picks the visible buttons from the row counts.
    BuildRowsOfBoth();
    t.SetDragLayoutHeight(m_Frame, BODY_HEIGHT);
    Refresh();
}

// Makes a panel with a scrolling view inside, still without rows, which BuildRows adds. If either
// widget cannot be made, m_View stays unset and Content() answers null, which the other methods
// take as a list to skip.
void LoEditorInvention::BuildList(int list, float y) {
    HudTemplates& t = *g_HudTemplates;
    ListPart& part = m_Lists[list];
    t.SetPanelColour(0.25f, 0.2f, 0.15f, 1.0f);
    part.m_Panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, m_Layer), m_Frame.m_Body, GUI_ANCHOR_LEFT,
                               GUI_ANCHOR_TOP, nullptr, LIST_X, y, PANEL_WIDTH, PANEL_HEIGHT);
    if (part.m_Panel == nullptr)
        return;
    part.m_View = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, m_Layer));
    if (part.m_View == nullptr)
        return;
    part.m_View->SetParent(part.m_Panel);
    part.m_View->SetHorzAnchor(GUI_ANCHOR_CENTER);
    part.m_View->SetVertAnchor(GUI_ANCHOR_CENTER);
    part.m_View->SetSize(LIST_WIDTH, PANEL_HEIGHT - 2.0f);
    part.m_View->SetPositionXY(0.0f, 0.0f);
    part.m_View->SetOrderType(GUIMultiView::ORDER_TOP);
    part.m_View->SetAutoContentSize(true);
    if (GUIContentView* content = part.m_View->GetContentView())
        content->SetColorV(SCREEN_INK_NONE);
    part.m_View->AddVerticalScrollBar(nullptr, 0, SCREEN_INK_BAR, GUI_ANCHOR_RIGHT, 4.0f, -5.0f);
    part.m_View->AddVerticalScrollArrows(hud_ui_item(HUD_ITEM_UI), SCREEN_ARROW_REGION, SCREEN_INK_ARROW, ARROW_SIZE,
                                         0.0f, ROW_HEIGHT);
}

void LoEditorInvention::BuildButtons() {
    HudTemplates& t = *g_HudTemplates;
    GUIObject* body = m_Frame.m_Body;
    // Makes one square arrow button, hidden at first because nothing is selected yet.
    // RefreshButtons decides later which of them show. Null comes back if the button cannot be
    // made.
    const auto arrow = [&](int frame, int horz, const char* id, float x, float y) -> GUIButtonIcon* {
        t.Reset();
        t.UseEditorButtonStyle();
        t.SetButtonSize(ARROW_BUTTON_SIZE, ARROW_BUTTON_SIZE);
        t.SetButtonFrames(frame, frame, frame, frame, 1, 2, 1, 2);
        GUIButtonIcon* button = screen_make(GUITYPE_BUTTON_ICON, m_Layer, [&](GUIObject* made) {
            return t.MakeButton(made, body, horz, GUI_ANCHOR_TOP, id, x, y);
        });
        screen_show(button, false);
        return button;
    };
    // Move down and move up share one spot. That works because RefreshButtons shows the first only
    // for a selection in the top list and the second only for one in the bottom list, never both.
    m_MoveDown = arrow(DOWN_FRAME, GUI_ANCHOR_LEFT, MOVE_DOWN_ID, MOVE_X, MOVE_Y);
    m_MoveUp = arrow(UP_FRAME, GUI_ANCHOR_LEFT, MOVE_UP_ID, MOVE_X, MOVE_Y);
    // The order pair starts beside the bottom list, and RefreshButtons moves it to the list that
    // holds the selection. With offsets of 10 either way and buttons 20 high, the two meet exactly
    // at the list's middle.
    m_OrderUp = arrow(UP_FRAME, GUI_ANCHOR_RIGHT, ORDER_ID, ORDER_X, BOTTOM_LIST_Y + ORDER_OFFSET);
    m_OrderDown = arrow(DOWN_FRAME, GUI_ANCHOR_RIGHT, ORDER_ID, ORDER_X, BOTTOM_LIST_Y - ORDER_OFFSET);

    t.Reset();
    t.UseEditorButtonStyle();
    t.SetTextButtonSize(SHUFFLE_WIDTH, SHUFFLE_HEIGHT);
    m_Shuffle = screen_make(GUITYPE_BUTTON_FRAME, m_Layer, [&](GUIObject* made) {
        return t.MakeTextButton(made, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, hud_text("HUD_EDITOR_RANDOM_SHUFFLE"),
                                SHUFFLE_ID, SHUFFLE_X, SHUFFLE_Y);
    });
    if (GUIText* label = m_Shuffle != nullptr ? m_Shuffle->GetLabel() : nullptr) {
        label->SetPositionXY(0.0f, 0.0f);
        label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
    }
}

// The preview panel stands out past the window's right side: in a narrow window the window
// moves left as far as it takes to keep the panel on the screen.
void LoEditorInvention::KeepPreviewOnScreen() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || m_Frame.m_Root == nullptr)
        return;
    const float s = screen_ui_scale();
    const float screen = float(engine->GetConfig().m_ScreenWidth);
    // The right edge of the window plus preview and margin, in screen pixels, for a window centred
    // across. If that fits, the position already set stays.
    const float right = screen / 2.0f + (WIDTH / 2.0f + PREVIEW_WIDTH + SCREEN_MARGIN) * s;
    if (right <= screen)
        return;
    // Shifts left by the overshoot, but not so far that the window's own left edge comes nearer
    // than the margin. For a window 230 wide at scale 1 on a 400 wide screen, right is 200 + 115 +
    // 110 = 425, so x is max(200 - 25, 119) = 175. On a screen too narrow for both, the left limit
    // wins and the preview runs off the right.
    const float x = std::max(screen / 2.0f - (right - screen), (WIDTH / 2.0f + SCREEN_MARGIN) * s);
    m_Frame.m_Root->SetPositionXYScaled(x, float(engine->GetConfig().m_ScreenHeight) / 2.0f + TOP_ABOVE_CENTRE * s,
                                        false, false);
}

void LoEditorInvention::BuildPreview() {
    HudTemplates& t = *g_HudTemplates;
    // Starts from a reset style so that the brown panel colour set for the lists is not relied on
    // or carried into the preview panel.
    t.Reset();
    t.SetPanelFrame(PREVIEW_PANEL_FRAME);
    m_PreviewPanel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, m_Layer), m_Frame.m_Body, GUI_ANCHOR_RIGHT,
                                 GUI_ANCHOR_CENTER, nullptr, PREVIEW_X, 0.0f, PREVIEW_WIDTH, PREVIEW_HEIGHT);
    if (m_PreviewPanel == nullptr)
        return;
    m_PreviewView = GUISimpleMiniView::FromObject(lo_box_spawn(GUITYPE_SIMPLE_MINI_VIEW, m_Layer));
    if (m_PreviewView != nullptr) {
        screen_place(m_PreviewView, m_PreviewPanel, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, PREVIEW_VIEW_SIZE,
                     PREVIEW_VIEW_SIZE);
        m_PreviewView->SetColorV(SCREEN_INK_NONE);
        m_PreviewView->SetContentSize(true, false, PREVIEW_SOURCE_SIZE, PREVIEW_SOURCE_SIZE, 1.0f);
        m_PreviewView->SetCanScissor(true);
        m_PreviewView->SetCanCollide(false);
        m_PreviewView->SetDrawViewIndex(-1);
        // Not drawn at first. The Refresh at the end of BuildWidgets hands the record to
        // ShowPreviewPicture once the widgets exist.
        m_PreviewView->SetDrawEnabled(false);
        // Within the picture's own square, which is narrower than the panel's texts.
        m_NoImage = make_text(m_Layer, m_PreviewView, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f,
                              GUIText::JUSTIFY_CENTER, SCREEN_INK_DIM, PREVIEW_VIEW_SIZE - 6.0f, "");
        if (m_NoImage != nullptr)
            m_NoImage->SetAutoScale(true, ROW_TEXT_MIN_SCALE);
    }
    const auto text = [&](float y, const float* ink) {
        GUIText* made = make_text(m_Layer, m_PreviewPanel, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, y,
                                  GUIText::JUSTIFY_CENTER, ink, PREVIEW_TEXT_WIDTH, "");
        if (made != nullptr)
            made->SetAutoScale(true, ROW_TEXT_MIN_SCALE);
        return made;
    };
    m_PreviewName = text(PREVIEW_NAME_Y, SCREEN_INK_PALE);
    m_GroupLabel = text(GROUP_LABEL_Y, SCREEN_INK_PALE);
    m_GroupText = text(GROUP_TEXT_Y, SCREEN_INK_DIM);
}

void LoEditorInvention::ReleaseWidgets() {
    // Rows go first, through their own pointers, while the tree they hang from still stands. The
    // members are then cleared so that later comparisons and null checks never meet a pointer to a
    // destroyed widget.
    for (int list = TOP; list <= BOTTOM; ++list) {
        DestroyRows(list);
        m_Lists[list] = ListPart{};
    }
    // The rest hangs from the shadow and the root.
    ReleaseFrame();
    m_TopLabel = m_BottomLabel = nullptr;
    m_MoveDown = m_MoveUp = m_OrderUp = m_OrderDown = nullptr;
    m_Shuffle = nullptr;
    m_PreviewPanel = nullptr;
    m_PreviewView = nullptr;
    m_NoImage = m_PreviewName = m_GroupLabel = m_GroupText = nullptr;
}

// ---- Rows ----------------------------------------------------------------------------------------

GUIContentView* LoEditorInvention::Content(int list) const {
    return m_Lists[list].m_View != nullptr ? m_Lists[list].m_View->GetContentView() : nullptr;
}

void LoEditorInvention::DestroyRows(int list) {
    ListPart& part = m_Lists[list];
    // Walks every slot of the array, not just the first m_RowCount, and resets each, so no pointer
    // from an earlier and longer list is left behind.
    for (Row& row : part.m_Rows) {
        // The text and the lock go with the view.
        lo_box_destroy(row.m_View);
        row = Row{};
    }
    part.m_RowCount = 0;
}

// Rebuilds one list from its slice of the record: drops the selection, destroys the old rows,
// bounds the slice and makes a view for each entry shown. A missing record or entry table gives an
// empty list.
void LoEditorInvention::BuildRows(int list) {
    // The selection is a row number, and after a rebuild that number may stand for another entry.
    // A caller that wants to keep a selection must set it again afterwards, as Order does.
    if (list == TOP)
        m_SelectedTop = -1;
    else
        m_SelectedBottom = -1;
    DestroyRows(list);
    ListPart& part = m_Lists[list];
    const EditorStateRecord* record = Record();
    int start = 0, count = 0;
    if (record != nullptr && record->m_InventionEntries != nullptr) {
        start = list == TOP ? record->m_PreInventedStart : record->m_DuringGameStart;
        count = list == TOP ? record->m_PreInventedCount : record->m_DuringGameCount;
        // Only entries the record holds are shown.
        const int total = record->m_InventionEntryCount;
        // A start outside the table empties the list, and a count that runs past the end is cut.
        // With 10 entries, start 8 and count 5 give 2 rows, while start 12 gives none. Comparing
        // with total - start avoids adding two unchecked numbers.
        if (start < 0 || start > total || count < 0)
            start = count = 0;
        if (count > total - start)
            count = total - start;
    }
    // Entries beyond MAX_ROWS stay in the record but get no row here, so m_RowCount can be smaller
    // than the record's count.
    const int rows = count < MAX_ROWS ? count : MAX_ROWS;
    // m_First is set for an empty list as well, because MoveDown uses the bottom list's value as
    // its target. m_Last equals m_First both for one row and for none, so emptiness has to be read
    // from m_RowCount.
    part.m_First = start;
    part.m_Last = rows > 0 ? start + rows - 1 : start;
    GUIContentView* content = Content(list);
    if (part.m_View != nullptr)
        part.m_View->SetContentSize(LIST_WIDTH - 4.0f, ROW_HEIGHT * float(rows));
    for (int i = 0; i < rows && content != nullptr; ++i) {
        const int entry = start + i;
        const EditorInventionEntry& source = record->m_InventionEntries[entry];
        Row& row = part.m_Rows[i];
        // m_Raw is the entry's index in the record, locked or not, and serves the preview. m_Entry
        // is the index used for moves, and -1 there marks a locked row that can be neither moved
        // nor highlighted.
        row.m_Raw = entry;
        // Only the top list locks its fixed items; a fixed item below still moves nowhere.
        row.m_Fixed = list == TOP && source.m_Fixed != 0;
        row.m_Entry = row.m_Fixed ? -1 : entry;
        row.m_View = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, m_Layer));
        // The slot still counts as a row and keeps its indices, only without widgets. Code that
        // uses m_View, m_Text or m_Lock therefore checks each for null.
        if (row.m_View == nullptr)
            continue;
        char name[NAME_BYTES];
        std::snprintf(name, sizeof name, ROW_NAMES[list], i);
        row.m_View->SetParent(content);
        row.m_View->SetHorzAnchor(GUI_ANCHOR_LEFT);
        row.m_View->SetVertAnchor(GUI_ANCHOR_TOP);
        row.m_View->SetSize(ROW_WIDTH, ROW_HEIGHT);
        row.m_View->SetPositionXY(ROW_CENTRE_X, -ROW_HEIGHT * float(i) - ROW_HEIGHT / 2.0f);
        // ClearHighlights repeats this striping by row number, and the text colours below, to undo
        // a highlight. Change them in both places.
        row.m_View->SetColorV(i % 2 == 0 ? SCREEN_INK_ROW_EVEN : SCREEN_INK_ROW_ODD);
        row.m_View->SetCanCollide(true);
        row.m_View->SetId(name);
        char shown[EDITOR_ENTRY_NAME_BYTES];
        std::snprintf(shown, sizeof shown, "%.*s", int(sizeof shown - 1), source.m_Name);
        row.m_Text =
            make_text(m_Layer, row.m_View, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, ROW_TEXT_X, 0.0f, GUIText::JUSTIFY_LEFT,
                      row.m_Fixed ? SCREEN_INK_FADED : SCREEN_INK_DIM, ROW_TEXT_WIDTH, shown);
        if (row.m_Text != nullptr)
            row.m_Text->SetAutoScale(true, ROW_TEXT_MIN_SCALE);
        if (row.m_Fixed) {
            row.m_Lock = screen_view(m_Layer, row.m_View, GUI_ANCHOR_RIGHT, GUI_ANCHOR_CENTER, -LOCK_SIZE / 2.0f, 0.0f,
                                     LOCK_SIZE, LOCK_SIZE, SCREEN_INK_CREAM);
            if (row.m_Lock != nullptr) {
                row.m_Lock->SetTexture(hud_ui_item(HUD_ITEM_UI), LOCK_REGION, false, true);
                // A tap on the lock has to reach the row beneath, since RowOf recognises only the
                // row's own view.
                row.m_Lock->SetCanCollide(false);
            }
        }
    }
    // Set last: DestroyRows left it at zero, so the accessors and RowOf find no row until the list
    // is finished.
    part.m_RowCount = rows;
}

// A move across the lists or a shuffle can change both slices, including where the bottom one
// starts, so both are read afresh. This also clears both selections.
void LoEditorInvention::BuildRowsOfBoth() {
    BuildRows(TOP);
    BuildRows(BOTTOM);
}

int LoEditorInvention::GetRowEntry(int list, int row) const {
    if ((list != TOP && list != BOTTOM) || row < 0 || row >= m_Lists[list].m_RowCount)
        return -1;
    // The answer -1 means either no such row or a locked one. GetRowRaw tells them apart, as it
    // gives a locked row's real index.
    return m_Lists[list].m_Rows[row].m_Entry;
}

int LoEditorInvention::GetRowRaw(int list, int row) const {
    if ((list != TOP && list != BOTTOM) || row < 0 || row >= m_Lists[list].m_RowCount)
        return -1;
    return m_Lists[list].m_Rows[row].m_Raw;
}

GUIView* LoEditorInvention::GetRowView(int list, int row) const {
    if ((list != TOP && list != BOTTOM) || row < 0 || row >= m_Lists[list].m_RowCount)
        return nullptr;
    return m_Lists[list].m_Rows[row].m_View;
}

GUIText* LoEditorInvention::GetRowText(int list, int row) const {
    if ((list != TOP && list != BOTTOM) || row < 0 || row >= m_Lists[list].m_RowCount)
        return nullptr;
    return m_Lists[list].m_Rows[row].m_Text;
}

GUIView* LoEditorInvention::GetRowLock(int list, int row) const {
    if ((list != TOP && list != BOTTOM) || row < 0 || row >= m_Lists[list].m_RowCount)
        return nullptr;
    return m_Lists[list].m_Rows[row].m_Lock;
}

// ---- Highlights ----------------------------------------------------------------------------------

void LoEditorInvention::ClearHighlights() {
    // Restores colours only. m_SelectedTop and m_SelectedBottom keep their values, so a caller
    // that drops the selection must do that separately.
    for (int list = TOP; list <= BOTTOM; ++list) {
        ListPart& part = m_Lists[list];
        for (int i = 0; i < part.m_RowCount; ++i) {
            Row& row = part.m_Rows[i];
            if (row.m_View != nullptr)
                row.m_View->SetColorV(i % 2 == 0 ? SCREEN_INK_ROW_EVEN : SCREEN_INK_ROW_ODD);
            if (row.m_Text != nullptr)
                row.m_Text->SetColorV(row.m_Fixed ? SCREEN_INK_FADED : SCREEN_INK_DIM);
        }
    }
}

void LoEditorInvention::Highlight(int list, int row) {
    ClearHighlights();
    if (row < 0 || row >= m_Lists[list].m_RowCount)
        return;
    Row& r = m_Lists[list].m_Rows[row];
    // A locked row leaves nothing highlighted, although TapRow still records it as selected and
    // shows its preview.
    if (r.m_Entry < 0)
        return;
    if (r.m_View != nullptr)
        r.m_View->SetColorV(SCREEN_INK_GOLD);
    if (r.m_Text != nullptr)
        r.m_Text->SetColorV(SCREEN_INK_DARK);
}

// ---- Refresh -------------------------------------------------------------------------------------

void LoEditorInvention::Refresh() {
    const EditorStateRecord* record = Record();
    // Any negative number means that nothing is previewed, and ClearPreview asks for -1. The texts
    // are then blanked, label included, and the widgets stay in place.
    const bool previewed = record != nullptr && record->m_PreviewInvention >= 0;
    if (m_PreviewName != nullptr) {
        if (previewed)
            set_record_text(m_PreviewName, record->m_PreviewInventionName);
        else
            m_PreviewName->SetText("");
    }
    if (m_GroupText != nullptr) {
        if (previewed)
            set_record_text(m_GroupText, record->m_PreviewInventionGroup);
        else
            m_GroupText->SetText("");
    }
    if (m_GroupLabel != nullptr) {
        if (previewed)
            set_label(m_GroupLabel, "HUD_EDITOR_RESEARCH_GROUP");
        else
            m_GroupLabel->SetText("");
    }
    ShowPreviewPicture(record);
    RefreshButtons();
}

void LoEditorInvention::RefreshButtons() {
    const ListPart& top = m_Lists[TOP];
    const ListPart& bottom = m_Lists[BOTTOM];
    const bool topSelected = m_SelectedTop >= 0 && m_SelectedTop < top.m_RowCount;
    // A valid top selection takes precedence, so at most one list counts as selected.
    const bool bottomSelected = !topSelected && m_SelectedBottom >= 0 && m_SelectedBottom < bottom.m_RowCount;
    bool up = false, down = false;
    float y = BOTTOM_LIST_Y;
    if (topSelected) {
        const int i = m_SelectedTop;
        const bool fixed = top.m_Rows[i].m_Entry < 0;
        // An item may not climb over a locked one. If row 0 is locked and row 1 is selected, up
        // stays hidden and down shows as long as a row 2 exists. With row 0 itself selected, no
        // arrow shows.
        up = i > 0 && !fixed && top.m_Rows[i - 1].m_Entry >= 0;
        down = i < top.m_RowCount - 1 && !fixed;
        y = TOP_LIST_Y;
    } else if (bottomSelected) {
        up = m_SelectedBottom > 0;
        down = m_SelectedBottom < bottom.m_RowCount - 1;
    }
    screen_show(m_MoveDown, topSelected && top.m_Rows[m_SelectedTop].m_Entry >= 0);
    screen_show(m_MoveUp, bottomSelected);
    if (m_OrderUp != nullptr)
        m_OrderUp->SetPositionXY(ORDER_X, y + ORDER_OFFSET);
    if (m_OrderDown != nullptr)
        m_OrderDown->SetPositionXY(ORDER_X, y - ORDER_OFFSET);
    screen_show(m_OrderUp, up);
    screen_show(m_OrderDown, down);
}

// ---- Actions -------------------------------------------------------------------------------------

void LoEditorInvention::ClearPreview() {
    if (g_GameSession != nullptr)
        Store(g_GameSession->ShowInventionPreview(-1));
}

// Sends the selected top entry to the head of the bottom list. A locked entry is not sent, but the
// lists are rebuilt in any case, so the selection is gone afterwards.
void LoEditorInvention::MoveDown() {
    ClearPreview();
    const ListPart& top = m_Lists[TOP];
    if (m_SelectedTop >= 0 && m_SelectedTop < top.m_RowCount && m_SelectedBottom < 0 && g_GameSession != nullptr) {
        const int entry = top.m_Rows[m_SelectedTop].m_Entry;
        if (entry >= 0)
            Store(g_GameSession->MoveInvention(entry, m_Lists[BOTTOM].m_First));
    }
    ClearHighlights();
    BuildRowsOfBoth();
    Refresh();
}

void LoEditorInvention::MoveUp() {
    ClearPreview();
    const ListPart& bottom = m_Lists[BOTTOM];
    // Read after ClearPreview, which may have stored a new record. A pointer fetched earlier could
    // be out of date.
    const EditorStateRecord* record = Record();
    if (m_SelectedBottom >= 0 && m_SelectedBottom < bottom.m_RowCount && record != nullptr &&
        g_GameSession != nullptr) {
        // After the last pre-invented item, also when the top list is empty or longer than it shows.
        const int target = record->m_PreInventedStart + record->m_PreInventedCount;
        // For a top slice that starts at 0 with 4 items the target is 4. Bottom rows never carry
        // -1 in m_Entry, so no lock check is needed before the call.
        Store(g_GameSession->MoveInvention(bottom.m_Rows[m_SelectedBottom].m_Entry, target));
    }
    BuildRowsOfBoth();
    Refresh();
}

// Moves the selected entry one place within its own list. Unlike the other actions it leaves the
// preview alone, because the same entry stays selected.
void LoEditorInvention::Order(bool up) {
    int list = -1, row = -1;
    if (m_SelectedTop >= 0 && m_SelectedTop < m_Lists[TOP].m_RowCount) {
        list = TOP;
        row = m_SelectedTop;
    } else if (m_SelectedBottom >= 0 && m_SelectedBottom < m_Lists[BOTTOM].m_RowCount) {
        list = BOTTOM;
        row = m_SelectedBottom;
    }
    if (list < 0 || g_GameSession == nullptr)
        return;
    const ListPart& part = m_Lists[list];
    const int entry = part.m_Rows[row].m_Entry;
    const int next = up ? row - 1 : row + 1;
    // Within the list shown only, and never past a fixed item.
    if (entry < 0 || next < 0 || next >= part.m_RowCount || part.m_Rows[next].m_Entry < 0)
        return;
    // The target is the place to insert before, counted while the entry still sits in its old
    // place. Entry 5 goes up with target 4 and down with target 7, which is past its neighbour at
    // 6. A target of 6 would leave it where it is.
    Store(g_GameSession->MoveInvention(entry, up ? entry - 1 : entry + 2));
    BuildRowsOfBoth();
    // The rebuild cleared the selection and made new views, so highlight and selection are set
    // again on the row the entry moved to. That lets repeated presses carry one item along. The
    // count is checked again because it comes from the new record.
    if (next < m_Lists[list].m_RowCount) {
        Highlight(list, next);
        m_SelectedTop = list == TOP ? next : -1;
        m_SelectedBottom = list == BOTTOM ? next : -1;
    }
    Refresh();
}

void LoEditorInvention::Shuffle() {
    // The preview is dropped along with the selection, which the rebuild below clears.
    ClearPreview();
    if (g_GameSession != nullptr)
        Store(g_GameSession->ShuffleInventions());
    BuildRowsOfBoth();
    Refresh();
}

void LoEditorInvention::TapRow(int list, int row) {
    const ListPart& part = m_Lists[list];
    if (row < 0 || row >= part.m_RowCount)
        return;
    // Uses m_Raw, not m_Entry, so that a locked item can be previewed too.
    if (g_GameSession != nullptr)
        Store(g_GameSession->ShowInventionPreview(part.m_Rows[row].m_Raw));
    Highlight(list, row);
    // Selecting in one list always deselects in the other, which MoveDown, Order and
    // RefreshButtons rely on.
    m_SelectedTop = list == TOP ? row : -1;
    m_SelectedBottom = list == BOTTOM ? row : -1;
    Refresh();
}

// ---- Events --------------------------------------------------------------------------------------

bool LoEditorInvention::RowOf(const GUIObject* object, int* list, int* row) const {
    // A row whose view could not be made holds null, so a null object would otherwise match it.
    // The outputs are written only on a match, and callers start them at -1.
    if (object == nullptr)
        return false;
    for (int l = TOP; l <= BOTTOM; ++l)
        for (int i = 0; i < m_Lists[l].m_RowCount; ++i)
            if (m_Lists[l].m_Rows[i].m_View == object) {
                *list = l;
                *row = i;
                return true;
            }
    return false;
}

bool LoEditorInvention::IsButton(const GUIObject* object) const {
    // The null test matters here as well: a button that could not be made is a null member and
    // would equal a null sender.
    return object != nullptr && (object == m_MoveDown || object == m_MoveUp || object == m_OrderUp ||
                                 object == m_OrderDown || object == m_Shuffle);
}

void LoEditorInvention::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType))
        return;
    int list = -1, row = -1;
    const bool isRow = RowOf(sender, &list, &row);
    // A press only gives the click sound or raises the window. The actions wait for the release.
    if (eventType == GUI_EVENT_PRESS) {
        if (IsButton(sender))
            g_HudManager->PlayClickSound();
        else if (isRow)
            BringToFront();
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    if (IsButton(sender))
        g_HudManager->PlayReleaseSoundPanned();
    // These actions destroy and remake rows but never buttons, and TapRow rebuilds nothing, so the
    // sender outlives its own event.
    if (sender == m_MoveDown)
        MoveDown();
    else if (sender == m_MoveUp)
        MoveUp();
    else if (sender == m_OrderUp)
        Order(true);
    else if (sender == m_OrderDown)
        Order(false);
    else if (sender == m_Shuffle)
        Shuffle();
    else if (isRow) {
        g_HudManager->PlayReleaseSoundPanned();
        TapRow(list, row);
    }
}

void LoEditorInvention::OnMouseWheel(float dx, float dy) {
    (void)dx;
    if (g_HudTemplates == nullptr)
        return;
    // Both lists are handed the vertical movement, and the horizontal part is passed on as zero.
    for (const ListPart& part : m_Lists)
        if (part.m_View != nullptr)
            g_HudTemplates->ScrollListByWheel(part.m_View, 0.0f, dy, WHEEL_FACTOR);
}

// ---- Per frame, hit tests and views --------------------------------------------------------------

bool LoEditorInvention::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    // Once the base step has finished the window, its widgets are left alone.
    if (IsFinished())
        return finished;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine != nullptr && m_Frame.m_Root != nullptr) {
        // The window changes layers as it is raised; the lists' content goes with it.
        const int layer = engine->GetGUIObjectLayer(m_Frame.m_Root);
        for (int list = TOP; list <= BOTTOM; ++list) {
            GUIContentView* content = Content(list);
            // Moves the content only when its layer differs, so an ordinary frame changes nothing.
            // A negative layer is taken as none found and is never used as a target.
            if (layer >= 0 && content != nullptr && engine->GetGUIObjectLayer(content) != layer)
                engine->MoveGUIObjectToLayer(content, layer);
        }
    }
    return finished;
}

bool LoEditorInvention::HitTest(const MthVector2& point) {
    // The preview hangs outside the body and is the window's too.
    return drag_layout_covers(m_Frame, point) || hud_widget_covers(m_PreviewPanel, point);
}

GUIObject* LoEditorInvention::GetDragView() { return Content(TOP); }

GUIObject* LoEditorInvention::GetDragView2() { return Content(BOTTOM); }

bool LoEditorInvention::OwnsWidget(GUIObject* object) {
    if (object == nullptr)
        return false;
    // Members that were never built are null here and are skipped below. Row views are looked up
    // through RowOf, but row texts and locks are not reported as owned. A new widget member has to
    // be added to this table to be recognised.
    GUIObject* owned[] = {m_Frame.m_Shadow,
                          m_Frame.m_Root,
                          m_Frame.m_Main,
                          m_Frame.m_TitleBar,
                          m_Frame.m_Title,
                          m_Frame.m_Body,
                          m_TopLabel,
                          m_BottomLabel,
                          m_MoveDown,
                          m_MoveUp,
                          m_OrderUp,
                          m_OrderDown,
                          m_Shuffle,
                          m_PreviewPanel,
                          m_PreviewView,
                          m_NoImage,
                          m_PreviewName,
                          m_GroupLabel,
                          m_GroupText,
                          m_Lists[TOP].m_Panel,
                          m_Lists[TOP].m_View,
                          m_Lists[BOTTOM].m_Panel,
                          m_Lists[BOTTOM].m_View};
    for (GUIObject* widget : owned)
        if (widget != nullptr && widget == object)
            return true;
    int list = -1, row = -1;
    return RowOf(object, &list, &row);
}
