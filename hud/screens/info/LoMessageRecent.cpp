/*
 * Builds the recent messages window, fills its list from the session's news archive and answers
 * taps on the rows' buttons. Build makes the frame, the date panel and the list, then FillRows
 * copies the archive into m_Records and BuildRow turns each record into widgets. Refresh tears the
 * rows down and fills them again, carrying the scroll position's "was at the end" state across in
 * m_WasAtEnd. A tap travels from OnEvent through RowOfButton to RunRowAction, which reads the
 * archive anew before it acts. Rows have to be released before they are refilled, because BuildRow
 * overwrites the pointers it finds.
 */
#include "hud/screens/info/LoMessageRecent.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudColour.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

// Takes no record from the opening arguments, unlike the message bar: the window reads the archive
// itself.
HUD_LAYOUT(LAYOUT_MESSAGE_RECENT, HUD_OPEN_LAYOUT, lo_message_recent_create) { return new LoMessageRecent(); }

namespace {

constexpr float LIST_WIDTH = 336.0f;
// About four and a half rows of 31 units show at once (140 / 31).
constexpr float LIST_HEIGHT = 140.0f;
// How near the end the list must stand for Refresh to count it as showing its end; roughly half a
// row.
constexpr float END_MARGIN = 16.0f;
// The message starts 19 units into the row, so 19 + 313 = 332 leaves 4 of the row's 336 free.
// BuildRow takes the buttons' width off this.
constexpr float TEXT_ROOM = 313.0f;
// Room for the longest widget name (23 letters) with any row number; snprintf would cut a longer
// one.
constexpr int ID_BYTES = 64;

// Row button names by kind; "%d" is the row.
constexpr const char* VIEW_NAME = "MessageRecentView%d";
constexpr const char* LOCATE_NAME = "MessageRecentFocus%d";

// The answer is used as a printf format with the row as its one argument, so a name added here
// must hold exactly one "%d". The default name goes unused: message_make_buttons makes no
// show-info button for such a kind.
const char* show_info_name(uint8_t kind) {
    switch (kind) {
    case MESSAGE_KIND_RIDE:
    case MESSAGE_KIND_GUEST:
    case MESSAGE_KIND_PERSON: return "MessageRecentOpen%d";
    case MESSAGE_KIND_FINANCE: return "MessageRecentFinances%d";
    case MESSAGE_KIND_RESEARCH: return "MessageRecentInvention%d";
    case MESSAGE_KIND_THOUGHTS: return "MessageRecentGuestGroup%d";
    case MESSAGE_KIND_AWARD: return "MessageRecentAward%d";
    case MESSAGE_KIND_RATING: return "MessageRecentParkRating%d";
    default: return "MessageRecentNone%d";
    }
}

// The text of `key` followed by the number. Without a text table the answer is the key itself,
// so the key must outlive the call; each answer is used before the next call.
const char* numbered_text(const char* key, int n) {
    static char full[ID_BYTES];
    std::snprintf(full, sizeof full, "%s%d", key, n);
    return hud_text(full);
}

// Null when the label could not be made. BuildRow may ignore the answer for its date labels, since
// they are released with the row's view and nothing changes them later.
GUIText* make_text(int layer, GUIObject* parent, int horz, int vert, float x, float y, float size,
                   const float colour[4], int justifyH, int justifyV, const char* shown) {
    GUIText* label = screen_text(layer, parent, horz, vert, x, y, size, colour, justifyH);
    if (label == nullptr)
        return nullptr;
    label->SetVertJustify(justifyV);
    label->SetText(shown);
    return label;
}

}  // namespace

LoMessageRecent::LoMessageRecent() { Build(); }

LoMessageRecent::~LoMessageRecent() { ReleaseWidgets(); }

// Stops early when there are no templates or no frame, leaving m_List null. The other methods
// therefore test Content(), m_DateText and the frame's parts before use.
void LoMessageRecent::Build() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    SetCategory(HUD_CATEGORY_INFO);
    m_Layer = AcquireInfoLayer();
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    if (t.BuildDragLayoutFrame(m_Frame, m_Layer, HUD_PLACE_CENTRED, false, false, true, false, WIDTH, HEIGHT) ==
        nullptr)
        return;
    if (m_Frame.m_Title != nullptr)
        m_Frame.m_Title->SetText(hud_text("HUD_MESSAGES_RECENT_MESSAGES"));

    if (m_Frame.m_Body != nullptr) {
        // The label sits 4 units in from the panel's side, hence its greatest width of 132 on a
        // panel 136 wide.
        m_DatePanel = screen_view(m_Layer, m_Frame.m_Body, 2, 0, -90.0f, 10.0f, 136.0f, 16.0f, nullptr);
        if (m_DatePanel != nullptr) {
            m_DatePanel->SetTexture(hud_ui_item(HUD_ITEM_UI), 2, false, true);
            m_DatePanel->SetCanCollide(false);
            m_DateText = make_text(m_Layer, m_DatePanel, 2, 1, -4.0f, 0.0f, 0.75f, SCREEN_INK_DARK,
                                   GUIText::JUSTIFY_RIGHT, GUIText::JUSTIFY_CENTER, "");
            if (m_DateText != nullptr)
                m_DateText->SetMaxWidth(true, 132.0f);
        }

        m_List = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, m_Layer));
        if (m_List != nullptr) {
            screen_place(m_List, m_Frame.m_Body, 1, 1, 0.0f, 0.0f, LIST_WIDTH, LIST_HEIGHT);
            m_List->SetOrderType(GUIMultiView::ORDER_TOP);
            if (GUIContentView* content = m_List->GetContentView())
                content->SetColorV(SCREEN_INK_NONE);
            m_List->AddVerticalScrollBar(nullptr, 0, SCREEN_INK_BAR, 2, 4.0f, -5.0f);
            m_List->AddVerticalScrollArrows(hud_ui_item(HUD_ITEM_UI), SCREEN_ARROW_REGION, SCREEN_INK_ARROW, 24.0f,
                                            0.0f, ROW_HEIGHT);
            m_List->SetAutoContentSize(true);
        }
    }
    // The rows need the list made above. The date is written here too, so the window does not wait
    // for its first Update to show it.
    FillRows();
    ShowDate();
    PlaceOpened();
}

GUIContentView* LoMessageRecent::Content() const { return m_List != nullptr ? m_List->GetContentView() : nullptr; }

// Expects the old rows to be released already. With no session the count stays 0 and the list is
// empty.
void LoMessageRecent::FillRows() {
    int count = 0;
    if (g_GameSession != nullptr)
        g_GameSession->GetNewsArchive(m_Records, MAX_ROWS, &count);
    // The count bounds every later walk over m_Rows and m_Records, so it is held between 0 and
    // MAX_ROWS whatever the session reports.
    m_RowCount = count < 0 ? 0 : (count > MAX_ROWS ? MAX_ROWS : count);
    for (int i = 0; i < m_RowCount; ++i)
        BuildRow(i);
    // A refill that leaves the number of rows as it was does not move the list, even if it stood
    // at its end. Going from 5 rows to 6 does snap to row 5, the newest, when the end was showing.
    if (m_RowCount == m_LastFillCount)
        m_WasAtEnd = false;
    m_LastFillCount = m_RowCount;
    if (!m_ScrollToNewest && !m_WasAtEnd)
        return;
    // Both wishes are spent by one fill, even when there is no row to snap to. A window opened on
    // an empty archive therefore does not jump when its first item comes, unless Refresh found the
    // list at its end.
    m_ScrollToNewest = m_WasAtEnd = false;
    GUIContentView* content = Content();
    if (content != nullptr && m_RowCount > 0 && m_Rows[m_RowCount - 1].m_View != nullptr)
        content->SnapToChild(m_Rows[m_RowCount - 1].m_View, !m_AnimateScroll);
}

void LoMessageRecent::BuildRow(int index) {
    GUIContentView* content = Content();
    Row& row = m_Rows[index];
    // Cleared before anything can fail, so a row whose view cannot be made holds null pointers and
    // no stale ones. RowOfView, RowOfButton and FillRows all pass over such a row.
    row = Row{};
    GUIView* view = content != nullptr ? GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, m_Layer)) : nullptr;
    if (view == nullptr)
        return;
    NewsDisplayRecord& record = m_Records[index];
    // Ends the text inside its buffer before the label below reads it.
    record.m_Text[sizeof record.m_Text - 1] = '\0';
    char name[ID_BYTES];
    std::snprintf(name, sizeof name, VIEW_NAME, index);
    // The offset is that of the row's centre below the content's top: row 0 at -15.5, row 1 at
    // -46.5, row 2 at -77.5.
    screen_place(view, content, 1, 0, 0.0f, -ROW_HEIGHT / 2.0f - ROW_HEIGHT * float(index), ROW_WIDTH, ROW_HEIGHT);
    view->SetColorV(index % 2 == 0 ? SCREEN_INK_ROW_EVEN : SCREEN_INK_ROW_ODD);
    view->SetCanCollide(true);
    view->SetId(name);
    row.m_View = view;

    make_text(m_Layer, view, 0, 0, 9.5f, -5.0f, 0.5f, SCREEN_INK_PALE, GUIText::JUSTIFY_CENTER, GUIText::JUSTIFY_TOP,
              numbered_text("HUD_DATE_MONTH", record.m_Month));
    char day[16];
    std::snprintf(day, sizeof day, "%d", int(record.m_Day));
    make_text(m_Layer, view, 0, 2, 9.5f, 5.0f, 0.75f, SCREEN_INK_PALE, GUIText::JUSTIFY_CENTER, GUIText::JUSTIFY_BOTTOM,
              day);

    char showInfo[ID_BYTES], locate[ID_BYTES];
    std::snprintf(showInfo, sizeof showInfo, show_info_name(record.m_Type), index);
    std::snprintf(locate, sizeof locate, LOCATE_NAME, index);
    // Made before the message label, whose width depends on how much room the buttons take. The
    // record passed is the one in m_Records, which outlives the widgets drawing from it.
    row.m_Buttons = message_make_buttons(record, m_Layer, view, showInfo, locate);
    // The buttons of a read item stay visible here, where the message bar hides them, so the text
    // keeps the same room either way.
    if (record.m_Flags & NEWS_FLAG_READ)
        for (GUIButton* button : {row.m_Buttons.m_ShowInfo, row.m_Buttons.m_Locate})
            if (button != nullptr)
                button->SetEnabled(false);

    HudColour colour{};
    hud_message_colour(record.m_TextColour, &colour);
    if (GUIText* message = make_text(m_Layer, view, 0, 1, 19.0f, 0.0f, 0.6f, colour.m_Rgba, GUIText::JUSTIFY_LEFT,
                                     GUIText::JUSTIFY_CENTER, record.m_Text))
        message->SetMaxWidth(true, TEXT_ROOM - row.m_Buttons.m_Width);
}

// Walks m_RowCount, so it has to run before FillRows sets a new count. A second call finds 0 rows
// and does nothing.
void LoMessageRecent::ReleaseRows() {
    // Each row takes its texts and buttons with it.
    for (int i = 0; i < m_RowCount; ++i) {
        lo_box_destroy(m_Rows[i].m_View);
        m_Rows[i] = Row{};
    }
    m_RowCount = 0;
}

// Rows go first, while the list that holds them still exists. The list, the date panel and its
// label hang from the frame's body, so their pointers are only cleared here. The destructor calls
// this as well, so it must stand being run twice.
void LoMessageRecent::ReleaseWidgets() {
    ReleaseRows();
    ReleaseFrame();
    m_List = nullptr;
    m_DatePanel = nullptr;
    m_DateText = nullptr;
}

void LoMessageRecent::ShowDate() {
    if (m_DateText == nullptr || g_GameSession == nullptr)
        return;
    const GameStatusRecord& status = g_GameSession->GetStatus();
    // The stored day counts from zero: a stored 4 is shown as 5.
    char day[ID_BYTES];
    // The table's prefix is a word ("Day"), so the number follows after a space.
    std::snprintf(day, sizeof day, "%s %d", hud_text("HUD_DATE_PREFIX"), int(status.m_Day) + 1);
    char line[256];
    // Gives "Day 5", the month's long name, a comma, the year word and the year's number. Only one
    // numbered_text call may stand among these arguments, as a second would overwrite the key
    // buffer that the first may have returned.
    std::snprintf(line, sizeof line, "%s %s, %s %d", day, numbered_text("HUD_DATE_MONTHLONG", int(status.m_Month)),
                  hud_text("HUD_DATE_YEAR"), int(status.m_Year));
    if (m_DateText->GetText() != line)
        m_DateText->SetText(line);
}

bool LoMessageRecent::Update(float dt) {
    HudLayout::Update(dt);
    HelixEngine* engine = HelixEngine::GetInstance();
    GUIContentView* content = Content();
    if (engine != nullptr && content != nullptr && m_Frame.m_Root != nullptr) {
        // The window changes layers as it is raised; the list's content goes with it.
        const int layer = engine->GetGUIObjectLayer(m_Frame.m_Root);
        // A negative layer means there is none to follow. The content is moved only when its layer
        // differs, not on every frame.
        if (layer >= 0 && engine->GetGUIObjectLayer(content) != layer)
            engine->MoveGUIObjectToLayer(content, layer);
    }
    ShowDate();
    return IsFinished();
}

void LoMessageRecent::Refresh() {
    GUIContentView* content = Content();
    // The position is read before ReleaseRows empties the list, since afterwards it would say
    // nothing of what the player saw. The flag is only raised here; FillRows lowers it.
    if (content != nullptr && !content->IsPastMaxY(END_MARGIN, true))
        m_WasAtEnd = true;
    ReleaseRows();
    FillRows();
}

int LoMessageRecent::RowOfView(const GUIObject* object) const {
    if (object == nullptr)
        return -1;
    for (int i = 0; i < m_RowCount; ++i)
        if (m_Rows[i].m_View == object)
            return i;
    return -1;
}

// The action is set to ROW_NONE first, so the caller can read it even when the answer is -1.
int LoMessageRecent::RowOfButton(const GUIObject* object, RowAction* action) const {
    *action = ROW_NONE;
    if (object == nullptr)
        return -1;
    for (int i = 0; i < m_RowCount; ++i) {
        const MessageButtons& b = m_Rows[i].m_Buttons;
        // Buttons an item lacks are null and are skipped.
        if (b.m_ShowInfo != nullptr && object == b.m_ShowInfo) {
            *action = ROW_SHOW_INFO;
            return i;
        }
        if (b.m_Locate != nullptr && object == b.m_Locate) {
            *action = ROW_LOCATE;
            return i;
        }
    }
    return -1;
}

void LoMessageRecent::RunRowAction(int index, RowAction action) {
    if (g_GameSession == nullptr)
        return;
    // The archive may have moved on since the rows were made: the row's item is read afresh,
    // and only while it is still there and still of the kind the row showed.
    auto fresh = std::make_unique<NewsDisplayRecord[]>(MAX_ROWS);
    // The copy lives on the heap as it holds MAX_ROWS whole records, and it leaves m_Records alone
    // because the rows' buttons still draw from those.
    int count = 0;
    g_GameSession->GetNewsArchive(fresh.get(), MAX_ROWS, &count);
    // The count is tested as well as MAX_ROWS: the first rejects a row the archive no longer has,
    // the second keeps the index inside the array should the count exceed it.
    if (index < 0 || index >= count || index >= MAX_ROWS) {
        engine_log("LoMessageRecent: row %d is no longer in the archive (%d items)", index, count);
        return;
    }
    const NewsDisplayRecord& record = fresh[size_t(index)];
    if (record.m_Type != m_Records[index].m_Type) {
        engine_log("LoMessageRecent: row %d now holds another kind of item", index);
        return;
    }
    // False lets a research item leave the other windows' arrangement alone when a construction
    // tool was already running.
    if (action == ROW_SHOW_INFO)
        message_show_info(record, false);
    else if (action == ROW_LOCATE)
        message_locate(record);
}

void LoMessageRecent::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType))
        return;
    GUIObject* close = m_Frame.m_Close;
    GUIObject* closeHit = m_Frame.m_CloseHit;
    RowAction action = ROW_NONE;
    const int buttonRow = RowOfButton(sender, &action);
    // The close button has a separate hit area. A press there is shown on the button itself, so
    // leaving the area has to undo that look.
    if (eventType == GUI_EVENT_TOUCH_LEAVE) {
        if (sender == closeHit && close != nullptr)
            g_HudManager->ReleaseButton(close);
    } else if (eventType == GUI_EVENT_PRESS) {
        if (sender == close) {
            g_HudManager->PlayClickSound();
        } else if (sender == closeHit && close != nullptr) {
            g_HudManager->PressButton(close);
        } else if (buttonRow >= 0) {
            // Pressing a row's button only sounds and raises the window; the action waits for the
            // release.
            g_HudManager->PlayClickSound();
            BringToFront();
        } else if (RowOfView(sender) >= 0) {
            BringToFront();
        }
    } else if (eventType == GUI_EVENT_RELEASE) {
        if (sender == close || sender == closeHit) {
            g_HudManager->PlayReleaseSoundPanned();
            // Disabled before closing, so the button takes no further tap while the window goes.
            if (m_Frame.m_Close != nullptr)
                m_Frame.m_Close->SetEnabled(false);
            CloseNow();
            // Nothing of the window is touched after CloseNow.
            return;
        }
        if (buttonRow >= 0) {
            g_HudManager->PlayReleaseSoundPanned();
            RunRowAction(buttonRow, action);
        }
    }
}

// Dragging acts on the list's content, so it is null while there is no list.
GUIObject* LoMessageRecent::GetDragView() { return Content(); }

bool LoMessageRecent::OwnsWidget(GUIObject* object) {
    if (object == nullptr)
        return false;
    const GUIObject* parts[] = {
        m_Frame.m_Shadow, m_Frame.m_Root,     m_Frame.m_Main, m_Frame.m_TitleBar, m_Frame.m_Title,
        m_Frame.m_Close,  m_Frame.m_CloseHit, m_Frame.m_Back, m_Frame.m_Strip,    m_Frame.m_Body,
        m_List,           m_DatePanel,        m_DateText};
    for (const GUIObject* part : parts)
        if (part != nullptr && part == object)
            return true;
    // The action is required by RowOfButton but has no use here.
    RowAction action = ROW_NONE;
    return RowOfView(object) >= 0 || RowOfButton(object, &action) >= 0;
}
