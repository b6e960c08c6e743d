/*
 * Shows a list of text rows that grows one row at a time, and turns touches, keys and the wheel
 * into a hovered row, a choice or a close. Setup makes the catcher, the panel and an empty list;
 * each added row then resizes the panel through LayOut and is built by AddRow. Width should be set
 * before the rows and AttachTo called after them, since each reads the sizes of the moment. The
 * entry count ties it together: it gives a row its id, place and shade, and bounds every lookup.
 * Pointer and step keys share the hovered row, which a confirm key or a drag release then chooses.
 */
#include "hud/LoTextSelector.h"

#include <algorithm>
#include <cstdio>

#include "engine/EngineLog.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"

HUD_LAYOUT(LAYOUT_TEXT_SELECTOR, HUD_OPEN_WITH_STRING, lo_text_selector_create) {
    return new LoTextSelector(args.m_Text);
}

namespace {

constexpr const char* WORD = "TextSelector";
constexpr int PANEL_LAYER = 18;
constexpr int ROW_LAYER = 16;
constexpr int PANEL_REGION = 12;
constexpr int ARROW_REGION = 84;
constexpr int TICK_REGION = 23;
constexpr float NO_COLOUR[4] = {0.0f, 0.0f, 0.0f, 0.0f};
constexpr float BAR_COLOUR[4] = {0.85f, 0.8f, 0.75f, 0.75f};
constexpr float ARROW_COLOUR[4] = {0.85f, 0.8f, 0.75f, 1.0f};  // pale on the panel's dark body
constexpr float ROW_EVEN[4] = {0.192f, 0.192f, 0.16f, 1.0f};
constexpr float ROW_ODD[4] = {0.227f, 0.223f, 0.192f, 1.0f};
constexpr float INK[4] = {0.85f, 0.8f, 0.75f, 1.0f};
constexpr float INK_GREYED[4] = {0.85f, 0.8f, 0.75f, 0.5f};
constexpr float PICKED[4] = {1.0f, 0.85f, 0.25f, 1.0f};
constexpr float PICKED_INK[4] = {0.1f, 0.05f, 0.0f, 1.0f};

DataTexture* ui_item(int item) {
    return g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(item) : nullptr;
}

}  // namespace

// The prefix is checked for MAX_ROWS entries up front, so FormatId has room for every row added
// later.
LoTextSelector::LoTextSelector(const char* prefix) : LoPopupSelector(prefix, WORD, MAX_ROWS) { Setup(); }

LoTextSelector::~LoTextSelector() { ReleaseWidgets(); }

void LoTextSelector::Setup() {
    if (g_HudTemplates == nullptr || !PrefixUsable())
        return;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    // Must come before the row count below, which divides by it.
    m_RowHeight = screen_control_side(ROW_HEIGHT);
    const LoSelectorScreen screen = Screen();
    // As many rows as the screen holds with the arrows' bands, up to the eleven.
    const float high = (screen.m_Height - screen.m_Top - screen.m_Bottom) / screen.m_Scale;
    // Both arrow bands are held back even if the list never scrolls. With a height of 160, rows of
    // 16 and an edge margin of 4 this is (160 - 8 - 4 - 32) / 16 = 7.25, cut to 7 rows. At least 3
    // are kept, however low the screen.
    const int fits = int((high - 2.0f * SCREEN_EDGE_MARGIN - 4.0f - 2.0f * m_RowHeight) / m_RowHeight);
    m_Visible = std::clamp(fits, 3, VISIBLE_ROWS);
    MakeCatcher(PANEL_LAYER, WORD, screen.m_Width, screen.m_Height);
    t.SetPanelFrame(PANEL_REGION);
    m_Panel =
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, PANEL_LAYER), nullptr, 0, 2, nullptr, 0.0f, 0.0f, 128.0f, 16.0f);
    if (m_Panel == nullptr)
        return;
    m_List = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, PANEL_LAYER));
    if (m_List == nullptr)
        return;
    m_List->SetParent(m_Panel);
    m_List->SetHorzAnchor(1);
    m_List->SetVertAnchor(0);
    m_List->SetSize(124.0f, 16.0f);
    m_List->SetPositionXY(0.0f, -10.0f);
    m_List->SetOrderType(GUIMultiView::ORDER_TOP);
    if (GUIContentView* content = m_List->GetContentView())
        content->SetColorV(NO_COLOUR);
    m_List->AddVerticalScrollBar(nullptr, 0, BAR_COLOUR, 2, 4.0f, -5.0f);
    m_List->SetAutoContentSize(true);
}

void LoTextSelector::ReleaseWidgets() {
    m_List = nullptr;  // children of the panel
    // Forgotten, not destroyed: the arrows were made on the panel, which takes its children with
    // it in the base call.
    m_Arrows.Forget();
    LoPopupSelector::ReleaseWidgets();
}

// Sizes the panel and list for `shown` rows, with a band of one row height above and below when it
// scrolls. Eleven rows of 16 that scroll give a list of 176 in a panel of 212, with the list at
// -88 - 2 - 16 = -106, the panel's middle. Needs both m_Panel and m_List; the callers check them.
void LoTextSelector::LayOut(int shown, bool scrolls) {
    const float pw = m_Panel->GetWidth();
    const float rows = float(shown) * m_RowHeight;
    const float bands = scrolls ? 2.0f * m_RowHeight : 0.0f;
    m_Panel->SetSize(pw, rows + 4.0f + bands);
    m_Panel->SetFrameSize(pw, rows + 4.0f + bands);
    m_List->SetSize(m_List->GetWidth(), scrolls ? rows : rows + 4.0f);
    m_List->SetPositionXY(0.0f, -m_List->GetHeight() / 2.0f - 2.0f - bands / 2.0f);
    // The arrows are made once, on the first layout that scrolls. Later rows leave `shown` at
    // m_Visible, so the arrows still fit.
    if (!scrolls || m_Arrows.Get(0) != nullptr)
        return;
    // The arrows' ids answer no row: "<prefix>TextSelectorArrowUp" and "...Down".
    char prefix[ID_BYTES + 32];
    std::snprintf(prefix, sizeof prefix, "%s%sArrow", m_Prefix, WORD);
    m_Arrows.Make(PANEL_LAYER, m_Panel, false, m_RowHeight, pw - 4.0f, 0.0f, 0.0f, (rows + m_RowHeight) / 2.0f,
                  ui_item(HUD_ITEM_UI), ARROW_REGION, ARROW_COLOUR, prefix);
}

void LoTextSelector::SetWidthFrom(GUIObject* view) {
    if (view != nullptr)
        SetWidth(view->GetWidth());
}

// Rows already in the list keep their width, because AddRow reads the panel's width only when it
// makes a row.
void LoTextSelector::SetWidth(float width) {
    if (m_Panel == nullptr)
        return;
    m_Panel->SetSize(width, m_Panel->GetHeight() + 4.0f);
    m_Panel->SetFrameSize(width, m_Panel->GetHeight() + 4.0f);
    if (m_List != nullptr)
        m_List->SetSize(width - 4.0f, float(std::min(m_EntryCount, 10)) * m_RowHeight + 4.0f);
    // The arrows were made for the old width. Once they are destroyed, LayOut finds none and makes
    // them again for the new one.
    if (m_Arrows.Get(0) != nullptr) {
        m_Arrows.Destroy();
        LayOut(m_Visible, true);
    }
}

void LoTextSelector::AddEntry(const char* text, bool enabled, int selected) {
    if (m_EntryCount >= MAX_ROWS) {
        engine_log("LoTextSelector: more than %d rows, \"%s\" not added", MAX_ROWS, text != nullptr ? text : "");
        return;
    }
    // Counted before the widgets are checked, and before AddRow, which takes the new row's index
    // as the count less one.
    ++m_EntryCount;
    // Each call replaces the selection, so the same `selected` belongs in every call: a later -1
    // clears it. The range is tested before narrowing, or 256 would become row 0.
    m_Selected = selected >= 0 && selected < NO_SELECTION ? uint8_t(selected) : NO_SELECTION;
    if (m_Panel == nullptr || m_List == nullptr)
        return;
    const float pw = m_Panel->GetWidth();
    LayOut(std::min(m_EntryCount, m_Visible), m_EntryCount > m_Visible);
    // Only the row being added can get the tick, so a selection naming an earlier row comes too
    // late to mark it.
    const bool ticked = m_Selected != NO_SELECTION && m_Selected == m_EntryCount - 1;
    // A ticked row gives up room for its tick: on a panel of 128 with rows of 16 the label gets
    // 106 instead of 124.
    AddRow(text, enabled, ticked, ticked ? pw - 6.0f - m_RowHeight : pw - 4.0f);
}

// Ticks here are independent of m_Selected, so several rows can carry one, and the label width is
// the same with or without a tick.
void LoTextSelector::AddCheckEntry(const char* text, bool ticked) {
    if (m_EntryCount >= MAX_ROWS) {
        engine_log("LoTextSelector: more than %d rows, \"%s\" not added", MAX_ROWS, text != nullptr ? text : "");
        return;
    }
    ++m_EntryCount;
    if (m_Panel == nullptr || m_List == nullptr)
        return;
    const float pw = m_Panel->GetWidth();
    // Every row is shown: the panel grows with the count and gets no arrows, whatever m_Visible
    // says.
    LayOut(m_EntryCount, false);
    AddRow(text, true, ticked, pw - 8.0f - 2.0f * m_RowHeight);
}

void LoTextSelector::AddRow(const char* text, bool enabled, bool ticked, float labelWidth) {
    GUIContentView* content = m_List->GetContentView();
    GUIButtonText* row = GUIButtonText::FromObject(lo_box_spawn(GUITYPE_BUTTON_TEXT, ROW_LAYER));
    if (content == nullptr || row == nullptr)
        return;
    const int n = m_EntryCount - 1;
    const float pw = m_Panel->GetWidth();
    // The row's centre, measured down from the content's top: with rows of 16, row 0 is at -8 and
    // row 1 at -24.
    const float y = -(m_RowHeight * (float(n) + 0.5f));
    row->SetParent(content);
    row->SetHorzAnchor(1);
    row->SetVertAnchor(0);
    row->SetPositionXY(0.0f, y);
    row->SetSize(pw - 4.0f, m_RowHeight);
    char id[ID_BYTES];
    // No pointer to the row is kept; RowIndex and RowButton find it again through this id.
    FormatId(id, WORD, n);
    row->SetId(id);
    const float* back = n % 2 == 0 ? ROW_EVEN : ROW_ODD;
    const float greyed[4] = {back[0] / 2.0f, back[1] / 2.0f, back[2] / 2.0f, back[3]};
    row->SetStateImage(GUI_BUTTON_STATE_NORMAL, nullptr, -1, false, back, INK, nullptr);
    row->SetStateImage(GUI_BUTTON_STATE_DISABLED, nullptr, -1, false, greyed, INK_GREYED, nullptr);
    row->SetStateImage(GUI_BUTTON_STATE_DOWN, nullptr, -1, false, PICKED, PICKED_INK, nullptr);
    if (GUIText* label = row->GetLabel()) {
        label->SetFont(ui_item(HUD_ITEM_FONT));
        label->SetText(text != nullptr ? text : "");
        label->SetCharSize(0.65f, 0.65f);
        label->SetHorzJustify(GUIText::JUSTIFY_LEFT);
        label->SetVertJustify(GUIText::JUSTIFY_CENTER);
        // Measured from the row's middle: a list 124 wide puts the left-justified text at -60, 2
        // in from the list's edge.
        label->SetPositionXY(2.0f - m_List->GetWidth() / 2.0f, 0.0f);
        label->SetMaxWidth(true, labelWidth);
        label->SetAutoScale(true, 0.35f);
        label->SetColorV(enabled ? INK : INK_GREYED);
    }
    if (!enabled)
        row->SetEnabled(false);
    if (!ticked)
        return;
    GUIView* tick = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, ROW_LAYER));
    if (tick == nullptr)
        return;
    // The tick is a sibling of the row, not its child, so it needs the row's y.
    tick->SetParent(content);
    tick->SetHorzAnchor(2);
    tick->SetVertAnchor(0);
    tick->SetSize(m_RowHeight, m_RowHeight);
    tick->SetPositionXY(-m_RowHeight / 2.0f - 2.0f, y);
    tick->SetColorV(PICKED);
    tick->SetTexture(ui_item(HUD_ITEM_UI), TICK_REGION, false, true);
    // Touches on the tick must reach the row it lies over.
    tick->SetCanCollide(false);
}

void LoTextSelector::AttachTo(GUIObject* anchor, int side, float margin) {
    if (anchor != nullptr && m_Panel != nullptr) {
        const LoSelectorScreen sc = Screen();
        const float s = sc.m_Scale;
        const LoSelectorLimits limits = {sc.m_Left / s, sc.m_Bottom / s, (sc.m_Width - sc.m_Left - sc.m_Right) / s,
                                         (sc.m_Height - sc.m_Top - sc.m_Bottom) / s};
        MthVector2 c = PlaceBeside(anchor, side, margin, limits.m_Top);
        // Side 5 takes its height from the pointer and only x from the opener. With scale 1,
        // pointer 200, no margin, a panel of 52 and rows of 16, the centre is 200 - 26 + 10 = 184
        // and the top 210. The first row's middle, 10 below the top, is then under the pointer
        // unless the clamp moves the panel.
        if (side == 5) {
            const float pointerY = g_HudManager != nullptr ? g_HudManager->GetPointerPosition().y : 0.0f;
            c.y = pointerY / s - m_Panel->GetHeight() / 2.0f - margin + (m_RowHeight / 2.0f + 2.0f);
        }
        ClampAndPlace(c, limits);
    }
    // The selected row shows fourth from the top.
    if (m_List == nullptr || m_Selected == NO_SELECTION || m_Selected < 4)
        return;
    char id[ID_BYTES];
    FormatId(id, WORD, m_Selected - 3);
    GUIContentView* content = m_List->GetContentView();
    if (GUIObject* row = m_List->FindChildById(id, true); row != nullptr && content != nullptr)
        content->SnapToChild(row, true);
}

// The parent test keeps out the arrows and any other control whose id might read as a row, and
// OnEvent relies on it when it casts the sender to a button.
int LoTextSelector::RowIndex(GUIObject* object) const {
    if (object == nullptr || m_List == nullptr || object->GetParent() != m_List->GetContentView())
        return -1;
    const int index = HudLayoutManager::GetTextSelectorIndex(object, m_Prefix);
    return index >= 0 && index < m_EntryCount ? index : -1;
}

GUIButton* LoTextSelector::RowButton(int index) const {
    if (m_List == nullptr || index < 0 || index >= m_EntryCount)
        return nullptr;
    char id[ID_BYTES];
    FormatId(id, WORD, index);
    GUIObject* row = m_List->FindChildById(id, true);
    return row != nullptr && row->GetParent() == m_List->GetContentView() ? static_cast<GUIButton*>(row) : nullptr;
}

bool LoTextSelector::OnStepKey(int way) {
    if (!AcceptsInput() || m_List == nullptr || m_EntryCount <= 0 || way < -1 || way > 1)
        return false;
    // A step of zero moves nothing but reports the key as taken.
    if (way == 0)
        return true;
    int from = m_HoveredIndex;
    // Starts from the hovered row, else the selected one, else just outside the list: with 5 rows,
    // down starts at -1 and reaches row 0, up starts at 5 and reaches row 4.
    if (from < 0)
        from = m_Selected != NO_SELECTION && m_Selected < m_EntryCount ? int(m_Selected)
                                                                       : (way > 0 ? -1 : int(m_EntryCount));
    // Disabled rows are skipped and the ends do not wrap; when no enabled row is left that way,
    // the hover stays where it was.
    for (int n = from + way; n >= 0 && n < m_EntryCount; n += way) {
        GUIButton* row = RowButton(n);
        if (row == nullptr || !row->IsEnabled())
            continue;
        if (m_Hovered != nullptr && m_Hovered != row && !m_Hovered->IsDestroyed())
            m_Hovered->SetState(GUI_BUTTON_STATE_NORMAL);
        Hover(row, n);
        row->SetState(GUI_BUTTON_STATE_DOWN);
        // Into view: at the top when above it, at the bottom when below.
        GUIContentView* content = m_List->GetContentView();
        if (content != nullptr && m_EntryCount > m_Visible) {
            MthVector2 at{0.0f, 0.0f};
            content->GetPosition(&at);
            const float top = float(n) * m_RowHeight, bottom = top + m_RowHeight;
            // With 11 rows of 16 visible and the content at 0, stepping to row 11 gives a bottom
            // of 192 against 176, so row 1 is snapped to the top and row 11 becomes the last one
            // shown. The half unit of slack keeps rounding from causing a scroll.
            const float shown = float(m_Visible) * m_RowHeight;
            if (top < at.y - 0.5f)
                content->SnapToChild(row, true);
            else if (bottom > at.y + shown + 0.5f)
                content->SnapToChild(RowButton(std::max(0, n - m_Visible + 1)), true);
        }
        break;
    }
    return true;
}

bool LoTextSelector::OnConfirmKey() {
    if (!AcceptsInput())
        return false;
    // With nothing hovered the key is still taken, so it does not count as unhandled.
    if (m_Hovered == nullptr || m_HoveredIndex < 0)
        return true;
    if (m_DragSelect) {
        EndDrag(m_Hovered);
        return true;
    }
    return PressForKey(m_Hovered);
}

void LoTextSelector::OnEvent(GUIObject* sender, int eventType) {
    if (!HearsEvent(sender, eventType))
        return;
    // The arrows come first and end the event; one press is given a step of three row heights.
    if (eventType == GUI_EVENT_PRESS && m_Arrows.Press(sender, m_List, 3.0f * m_RowHeight))
        return;
    const bool catcher = sender == m_Catcher;
    const int row = catcher ? -1 : RowIndex(sender);
    if (eventType == GUI_EVENT_TOUCH_ENTER) {
        if (catcher) {
            Hover(nullptr, -1);
        } else if (row >= 0) {
            Hover(static_cast<GUIButton*>(sender), row);
            m_Hovered->SetState(GUI_BUTTON_STATE_DOWN);
        }
    }
    // The hover above must be updated even in drag select, as OnTouchEnded chooses from it; the
    // closing below is for plain releases only.
    if (m_DragSelect || eventType != GUI_EVENT_RELEASE)
        return;
    if (catcher) {
        CloseNow();
    } else if (row >= 0) {
        if (g_HudManager != nullptr)
            g_HudManager->PlayReleaseSound();
        // The m_StayOpen row sounds like any other but leaves the selector open.
        if (row != m_StayOpen)
            CloseNow();
    }
}

void LoTextSelector::OnTouchEnded(int, const MthVector2& position) {
    // The list is the accepted area, not the panel, so a release on an arrow band does not choose
    // the hovered row.
    if (m_DragSelect)
        EndDragOver(m_List, position);
}

void LoTextSelector::OnMouseWheel(float, float dy) {
    if (g_HudTemplates != nullptr)
        g_HudTemplates->ScrollListByWheel(m_List, 0.0f, dy, 1.0f);
}

bool LoTextSelector::Update(float dt) {
    HudLayout::Update(dt);
    CloseIfEmpty();
    m_Arrows.Update(m_List, dt);
    // During a drag the pointer is already held down and cannot press the arrows, so the list
    // scrolls at its edges instead.
    if (m_DragSelect && g_HudTemplates != nullptr)
        g_HudTemplates->AutoScrollListAtEdges(m_List);
    // Stepped before IsFinished is read, so a close on this frame is reported on this frame.
    StepCloseCountdown(m_StayOpen);
    return IsFinished();
}
