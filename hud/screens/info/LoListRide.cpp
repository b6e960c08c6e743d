/*
 * Keeps a window over the session's ride list and draws the visible part of it as pooled rows. The
 * constructor opens the list, builds the frame and controls, then fills the current tab; later
 * events change the model first and rebuild or refill the rows after. FillRows is the common path:
 * tab switches, pop-up answers, sorting, scrolling and model changes end there, and it fetches a
 * page and lets BuildRow draw it. The two pop-ups report back as ordinary events, recognised by a
 * name prefix, so what was offered is remembered in members until the answer comes. Update polls
 * the model's change flags and the scroll position.
 */
#include "hud/screens/info/LoListRide.h"

#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "game/rides/ride_types.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/SpawnWidgets.h"

HUD_LAYOUT(LAYOUT_LIST_RIDE, HUD_OPEN_LAYOUT, lo_list_ride_create) { return new LoListRide(); }

namespace {

constexpr const char* TAB_NAME = "RideListTab%d";
constexpr const char* ROW_NAME = "RideListView%d";
// The reply prefixes are formatted with GetSubject(), both when a pop-up is opened and when an
// event is tested in OnPopupAnswer. The two results must match for an answer to be recognised, and
// the two formats must differ so that one pop-up is not taken for the other.
constexpr const char* INFO_TYPE_REPLY = "RideListInfoType%llX";
constexpr const char* OPEN_CLOSE_REPLY = "RideListOpenClose%llX";
constexpr const char* TITLE_KEYS[LoListRide::TAB_COUNT] = {"HUD_RIDE_RIDES", "HUD_RIDE_SHOPS_AND_STALLS",
                                                           "HUD_RIDE_GUEST_FACILITIES"};
constexpr const char* COLUMN_KEYS[RIDE_LIST_COLUMN_COUNT] = {
    "HUD_RIDE_STATUS",          "HUD_RIDE_POPULARITY", "HUD_RIDE_SATISFACTION", "HUD_RIDE_PROFIT",
    "HUD_RIDE_QUEUE_LENGTH",    "HUD_RIDE_QUEUE_TIME", "HUD_RIDE_RELIABILITY",  "HUD_RIDE_DOWN_TIME",
    "HUD_RIDE_GUEST_FAVOURITE", "HUD_RIDE_AGE",        "HUD_RIDE_RUNNING_COSTS"};
// Columns shops, stalls and facilities have: status to profit.
constexpr int SHOP_COLUMNS = RIDE_LIST_PROFIT + 1;

constexpr float CONTROL_Y = -50.0f;
constexpr float CONTROL_HEIGHT = 20.0f;
constexpr float LIST_BUTTON_WIDTH = 94.0f;
constexpr float SORT_WIDTH = 46.0f;
// The three controls centred in the 240 wide header, 2 apart.
constexpr float INFO_TYPE_X = -72.0f;
constexpr float SORT_X = 0.0f;
// Half the sort button, the gap and half a list button: 23 + 2 + 47 = 72. The row of controls so
// runs from -119 to 119 inside a header that reaches from -120 to 120. A changed width means
// recomputing both outer offsets.
constexpr float OPEN_CLOSE_X = 72.0f;

}  // namespace

LoListRide::LoListRide() : LoInfoList(SLOT_COUNT, TAB_COUNT, BASE_WIDTH, BODY_HEIGHT) {
    if (g_GameSession != nullptr) {
        // The list is opened before its class, column and order are set. Sorting comes last
        // because it takes the column from the model that the previous call handed back, or column
        // 0 when there is none.
        g_GameSession->OpenRideList();
        g_GameSession->SelectRideListClass(0);
        RideListModel* model = g_GameSession->SetRideListInfoType(0);
        // Sorted by the column shown, which is the status: by name.
        m_Model = g_GameSession->SortRideList(model != nullptr ? model->m_InfoColumn : 0);
    }
    if (m_Model != nullptr)
        TakeTabPictures(m_Model->m_TabImages);
    if (BuildListFrame(HUD_PLACE_TOP_AT_POINTER, true, BASE_WIDTH, BASE_HEIGHT, TAB_NAME)) {
        if (m_Frame.m_Title != nullptr)
            m_Frame.m_Title->SetText(hud_text(TITLE_KEYS[0]));
        BuildControls();
    }
    // Built even when the frame was not: LabelInfoButton copes with an empty slot, and FillRows
    // returns when the pool has no list.
    BuildTab();
    UpdateTabButtons();
    PlaceOpened();
}

LoListRide::~LoListRide() {
    if (g_GameSession != nullptr)
        g_GameSession->CloseRideList();
    // The pointer came from the session's list, so it is dropped as soon as that list is closed,
    // before the widgets go.
    m_Model = nullptr;
    ReleaseWidgets();
}

const char* LoListRide::ColumnKey(int column) {
    return column >= 0 && column < RIDE_LIST_COLUMN_COUNT ? COLUMN_KEYS[column] : "";
}

int LoListRide::OfferedColumns(int tab, bool noMoney, uint8_t (&columns)[RIDE_LIST_COLUMN_COUNT]) {
    int n = 0;
    // Tab 0 offers 11 columns with money and 9 without; the other tabs offer 4 with money and 3
    // without. Skipped columns leave no gap in the output, so an entry's place is not its column
    // number: on tab 0 without money, entry 3 is column 4, the queue length.
    const int last = tab == 0 ? RIDE_LIST_COLUMN_COUNT : SHOP_COLUMNS;
    for (int column = 0; column < last; ++column) {
        if (noMoney && (column == RIDE_LIST_PROFIT || column == RIDE_LIST_RUNNING_COST))
            continue;
        columns[n++] = uint8_t(column);
    }
    return n;
}

// ---- Frame ----------------------------------------------------------------------------------------

void LoListRide::BuildControls() {
    // Needs g_HudTemplates and the frame's main part; the constructor calls it only after
    // BuildListFrame has succeeded.
    HudTemplates& t = *g_HudTemplates;
    GUIObject* main = m_Frame.m_Main;
    const auto list_button = [&](const char* name, float x) -> GUIObject* {
        // The template object is shared and keeps its settings between uses, so each button starts
        // from a reset and sets its size before it is made. The button is made with an empty
        // label; the text is set afterwards.
        t.Reset();
        t.SetListButtonSize(LIST_BUTTON_WIDTH, CONTROL_HEIGHT);
        return screen_make(GUITYPE_BUTTON_BAR, m_Layer, [&](GUIObject* made) {
            return t.MakeListButton(made, main, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, "", name, true, x, CONTROL_Y);
        });
    };
    m_Widgets[SLOT_INFO_TYPE] = list_button("RideListInfoType", INFO_TYPE_X);
    LabelInfoButton();

    t.Reset();
    t.UseKeyButtonStyle();
    t.SetTextButtonSize(SORT_WIDTH, CONTROL_HEIGHT);
    GUIButtonFrame* sort = screen_make(GUITYPE_BUTTON_FRAME, m_Layer, [&](GUIObject* made) {
        return t.MakeTextButton(made, main, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, hud_text("HUD_RIDE_SORT"),
                                "RideListSort", SORT_X, CONTROL_Y);
    });
    if (GUIText* label = sort != nullptr ? sort->GetLabel() : nullptr) {
        label->SetPositionXY(0.0f, 0.0f);
        label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
    }
    m_Widgets[SLOT_SORT] = sort;

    m_Widgets[SLOT_OPEN_CLOSE] = list_button("RideListOpenCloseAll", OPEN_CLOSE_X);
    // This label is fixed and set once, while the info-type label follows the model's column and
    // is set again whenever that may have changed.
    t.SetListButtonLabel(m_Widgets[SLOT_OPEN_CLOSE], hud_text("HUD_RIDE_OPEN_CLOSE"));
}

void LoListRide::LabelInfoButton() {
    if (g_HudTemplates == nullptr || m_Widgets[SLOT_INFO_TYPE] == nullptr)
        return;
    const int column = m_Model != nullptr ? m_Model->m_InfoColumn : 0;
    g_HudTemplates->SetListButtonLabel(m_Widgets[SLOT_INFO_TYPE], hud_text(ColumnKey(column)));
}

void LoListRide::UpdateTabButtons() { m_Tabs.Apply(m_Tab); }

// ---- Tabs -----------------------------------------------------------------------------------------

void LoListRide::BuildTab() {
    // m_Tab indexes TITLE_KEYS below, so it must lie in 0 to 2. The previous tab's list has to be
    // released before this runs, since the pool and the list slot are set anew.
    if (m_Tab < 0 || m_Tab >= TAB_COUNT) {
        engine_log("LoListRide Error : Unknown tab");
        return;
    }
    // Without money there is no profit column on shops and facilities: satisfaction instead.
    if (m_Tab != 0 && NoMoney() && g_GameSession != nullptr) {
        RideListModel* model = g_GameSession->GetRideListModel();
        // The comparison catches profit, column 3, and also the columns after it, 4 to 10, which
        // only the rides tab has. Status, popularity and satisfaction are kept as chosen.
        if (model != nullptr && model->m_InfoColumn > RIDE_LIST_SATISFACTION)
            m_Model = g_GameSession->SetRideListInfoType(RIDE_LIST_SATISFACTION);
    }
    const float listHeight = m_Height - 5.0f;
    // For a body 122 high the list is 117 high and centred at -61.5. The pool holds the rows that
    // fit whole plus five, which leaves room for the two fetched above the first visible row and
    // for those partly in view below. The list must exist before FillRows, which does nothing
    // without it.
    m_Widgets[SLOT_LIST] = m_Pool.Make(m_Layer, m_Frame.m_Body, m_Width - 4.0f, listHeight, -listHeight / 2.0f - 3.0f,
                                       ARROW_SIZE, ROW_HEIGHT, int(listHeight / ROW_HEIGHT) + 5, true);
    FillRows();
    LabelInfoButton();
    ShowListTitle(hud_text(TITLE_KEYS[m_Tab]), NAME_BYTES * 2);
}

void LoListRide::ReleaseTab() {
    m_Pool.Release();
    // The slot only repeats the list view the pool has just released, so it must not keep pointing
    // at it.
    m_Widgets[SLOT_LIST] = nullptr;
}

// ---- Rows ------------------------------------------------------------------------------------------

void LoListRide::FillRows() {
    if (m_Pool.GetList() == nullptr || g_GameSession == nullptr)
        return;
    m_Model = g_GameSession->GetRideListModel();
    // The count is clamped to 0 to RIDE_COUNT before the pool uses it. The first callback fetches
    // a page and answers how many rows it holds, 0 without a model; the second builds from m_Model
    // unchecked and relies on that 0. In it, i counts within the page and position within the
    // whole list.
    FillPool(
        info_clamp_count(m_Model != nullptr ? m_Model->m_Count : 0, RIDE_COUNT), RIDE_LIST_ROWS,
        [&](int first, int count) {
            m_Model = g_GameSession->FillRideListRows(first, count);
            return m_Model != nullptr ? m_Model->m_RowCount : 0;
        },
        [&](int i, int position) { BuildRow(i, position, m_Model->m_Rows[i]); });
    // The rows now show the model's present state, so its change flags are cleared; otherwise
    // Update would refresh again on the next frame.
    g_GameSession->ClearRideListChanges();
}

void LoListRide::BuildRow(int i, int position, const RideListRow& source) {
    const float width = m_Width - 8.0f;
    InfoPoolRow* prepared = m_Pool.PrepareRow(i, position, ROW_NAME, width);
    if (prepared == nullptr)
        return;
    InfoPoolRow& row = *prepared;
    // In a window 240 wide a row is 232 wide and each half 116. The name is fitted to 116 and the
    // value limited to 112, so the two do not run into each other.
    const float half = width / 2.0f;
    // The ride index is kept with the row because a tap reports the selected row's item, which
    // OpenRideWindow then uses. The position would not do, as sorting changes it.
    row.m_Item = source.m_Ride;
    // Red only where the status is shown.
    row.m_Alert = m_Model != nullptr && m_Model->m_InfoColumn == RIDE_LIST_STATUS &&
                  (source.m_Crashed != 0 || source.m_BrokenDown != 0);

    char name[RIDE_LIST_NAME_BYTES];
    utf8_copy_bounded(name, sizeof name, source.m_Name != nullptr ? source.m_Name : "");
    row.m_Desc = info_list_row_text(m_Layer, row.m_View, "ListDesc", GUI_ANCHOR_LEFT, 2.0f, GUIText::JUSTIFY_LEFT,
                                    info_row_name_ink(), name);
    // Fitting needs the text view that will show the name, so it comes after the view is made and
    // works on the local copy, not on the model's string.
    if (row.m_Desc != nullptr)
        fit_text_to_width(name, sizeof name, row.m_Desc, half, INFO_TEXT_SIZE, INFO_TEXT_SIZE);

    char value[RIDE_LIST_VALUE_BYTES];
    utf8_copy_bounded(value, sizeof value, source.m_Value);
    row.m_Value = info_list_row_text(m_Layer, row.m_View, "ListVal", GUI_ANCHOR_RIGHT, -2.0f, GUIText::JUSTIFY_RIGHT,
                                     info_row_value_ink(row.m_Alert), value);
    if (row.m_Value != nullptr) {
        row.m_Value->SetMaxWidth(true, half - 4.0f);
        row.m_Value->SetAutoScale(true, 0.1f);
    }
}

// ---- Pop-ups -----------------------------------------------------------------------------------------

void LoListRide::OpenInfoTypePopup(bool dragSelect) {
    if (g_HudLayoutManager == nullptr)
        return;
    // The columns and their tab are remembered because the answer arrives later as a bare entry
    // number. OnPopupAnswer turns it back into a column through m_Offered and drops it if the tab
    // has changed meanwhile.
    m_OfferedCount = OfferedColumns(m_Tab, NoMoney(), m_Offered);
    m_OfferedTab = m_Tab;
    const int current = m_Model != nullptr ? m_Model->m_InfoColumn : 0;
    m_Entries = TextSelectorEntryList{};
    m_Entries.m_Count = uint8_t(m_OfferedCount);
    m_Entries.m_Selected = TextSelectorEntryList::NO_SELECTION;
    for (int i = 0; i < m_OfferedCount; ++i) {
        utf8_copy_bounded(m_Entries.m_Entries[i].m_Text, sizeof m_Entries.m_Entries[i].m_Text,
                          hud_text(ColumnKey(m_Offered[i])));
        // The mark is the entry's place, not the column number. If the model's column is not among
        // those offered, nothing is marked.
        if (m_Offered[i] == current)
            m_Entries.m_Selected = uint8_t(i);
    }
    char prefix[NAME_BYTES];
    if (info_subject_name(prefix, sizeof prefix, INFO_TYPE_REPLY, GetSubject()))
        g_HudLayoutManager->OpenTextSelector(m_Widgets[SLOT_INFO_TYPE], prefix, &m_Entries, dragSelect);
}

void LoListRide::OpenOpenClosePopup(bool dragSelect) {
    if (g_HudLayoutManager == nullptr)
        return;
    m_Entries = TextSelectorEntryList{};
    m_Entries.m_Count = 2;
    m_Entries.m_Selected = TextSelectorEntryList::NO_SELECTION;
    // The order is fixed by OnPopupAnswer: entry 0 opens all rides and entry 1 closes them.
    utf8_copy_bounded(m_Entries.m_Entries[0].m_Text, sizeof m_Entries.m_Entries[0].m_Text,
                      hud_text("HUD_RIDE_OPEN_ALL"));
    utf8_copy_bounded(m_Entries.m_Entries[1].m_Text, sizeof m_Entries.m_Entries[1].m_Text,
                      hud_text("HUD_RIDE_CLOSE_ALL"));
    char prefix[NAME_BYTES];
    if (info_subject_name(prefix, sizeof prefix, OPEN_CLOSE_REPLY, GetSubject()))
        g_HudLayoutManager->OpenTextSelector(m_Widgets[SLOT_OPEN_CLOSE], prefix, &m_Entries, dragSelect);
}

bool LoListRide::OnPopupButton(GUIObject* sender, int eventType, int slot) {
    if (sender == nullptr || sender != m_Widgets[slot] || g_HudManager == nullptr)
        return false;
    const bool pointer = g_HudManager->IsMouseUI();
    const auto open = [&](bool dragSelect) {
        if (slot == SLOT_INFO_TYPE)
            OpenInfoTypePopup(dragSelect);
        else
            OpenOpenClosePopup(dragSelect);
    };
    if (eventType == GUI_EVENT_PRESS) {
        g_HudManager->PlayClickSound();
        if (pointer) {
            // Remembered so that Update keeps the button lit while the pop-up is open. Touch does
            // not set it, as there the pop-up opens on release.
            m_PopupOpener = slot;
            open(true);
        }
    } else if (eventType == GUI_EVENT_RELEASE) {
        g_HudManager->PlayReleaseSoundPanned();
        if (pointer) {
            if (g_HudLayoutManager != nullptr)
                g_HudLayoutManager->EndTextSelectorDrag();
        } else {
            open(false);
        }
    }
    // Other event types from the button also count as handled, so OnEvent does not go on to treat
    // them as a row choice.
    return true;
}

bool LoListRide::OnPopupAnswer(GUIObject* sender, int eventType) {
    if (eventType != GUI_EVENT_RELEASE || g_GameSession == nullptr)
        return false;
    char prefix[NAME_BYTES];
    int n = -1;
    int slot = -1;
    // An index of -1 means the sender is not an entry of this pop-up, and the other prefix is
    // tried next.
    if (info_subject_name(prefix, sizeof prefix, INFO_TYPE_REPLY, GetSubject()) &&
        (n = HudLayoutManager::GetTextSelectorIndex(sender, prefix)) != -1) {
        slot = SLOT_INFO_TYPE;
        // The selector answers for rows 0 to 63 whatever it showed: only an entry offered for the
        // tab still shown counts.
        if (n >= 0 && n < m_OfferedCount && m_OfferedTab == m_Tab) {
            m_Model = g_GameSession->SetRideListInfoType(m_Offered[n]);
            ClearSelection();
            LabelInfoButton();
            FillRows();
        }
    } else if (info_subject_name(prefix, sizeof prefix, OPEN_CLOSE_REPLY, GetSubject()) &&
               (n = HudLayoutManager::GetTextSelectorIndex(sender, prefix)) != -1) {
        slot = SLOT_OPEN_CLOSE;
        if (n == 0 || n == 1) {
            // Refusals leave each ride as it was; nothing is reported.
            m_Model = g_GameSession->OpenOrCloseAllRides(n == 0 ? 1 : 0);
            ClearSelection();
            FillRows();
        }
    } else {
        return false;
    }
    // Reached for an ignored entry too: the pop-up has answered, so its button goes dark. Clearing
    // the opener stops Update from lighting it again in the next frame.
    if (g_HudManager != nullptr)
        g_HudManager->ButtonSetOff(m_Widgets[slot]);
    if (m_PopupOpener == slot)
        m_PopupOpener = -1;
    return true;
}

// ---- Events ------------------------------------------------------------------------------------------

void LoListRide::OpenRideWindow(int ride) {
    if (ride >= RIDE_COUNT)
        return;
    OpenListed(LOCATOR_INFO_RIDE, ride, LOCATOR_KIND_RIDE, [](void* context) -> HudLayout* {
        return HudGame::OpenRideInfoForObject(*static_cast<Locator*>(context));
    });
}

void LoListRide::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType))
        return;
    // Pop-up answers are tested first, as their senders are the selector's entries and none of
    // this window's own widgets.
    if (OnPopupAnswer(sender, eventType))
        return;
    int tab = -1;
    switch (info_frame_event(m_Frame, m_Tabs, m_Tab, nullptr, nullptr, sender, eventType, &tab)) {
    case InfoFrameAction::Close: CloseNow(); return;
    case InfoFrameAction::SwitchTab:
        // The order matters: m_Tab and the model's class change first, because BuildTab reads
        // both, and the old list is released before BuildTab makes the new one.
        m_Tab = tab;
        if (g_GameSession != nullptr)
            m_Model = g_GameSession->SelectRideListClass(tab);
        UpdateTabButtons();
        ReleaseTab();
        ClearSelection();
        BuildTab();
        return;
    case InfoFrameAction::CurrentTabTapped: UpdateTabButtons(); return;
    case InfoFrameAction::Rename:
    case InfoFrameAction::None: break;
    }
    if (OnPopupButton(sender, eventType, SLOT_INFO_TYPE) || OnPopupButton(sender, eventType, SLOT_OPEN_CLOSE))
        return;
    if (sender == m_Widgets[SLOT_SORT]) {
        if (eventType == GUI_EVENT_PRESS) {
            g_HudManager->PlayClickSound();
        } else if (eventType == GUI_EVENT_RELEASE && g_GameSession != nullptr) {
            // By the column shown: the model sorts names up and values down.
            RideListModel* model = g_GameSession->GetRideListModel();
            m_Model = g_GameSession->SortRideList(model != nullptr ? model->m_InfoColumn : 0);
            ClearSelection();
            FillRows();
        }
        return;
    }
    if (TakeRowChoice(sender, eventType))
        OpenRideWindow(m_Pool.GetSelectedItem());
}

// The end of a touch also ends the hold on the button, even when no entry was chosen.
void LoListRide::OnTouchEnded(int, const MthVector2&) { m_PopupOpener = -1; }

// ---- Per frame and refresh ---------------------------------------------------------------------------

bool LoListRide::Update(float dt) {
    // The base update may finish the window, after which the rows and the model are left alone.
    const bool finished = HudLayout::Update(dt);
    if (IsFinished())
        return finished;
    info_follow_layer(m_Frame.m_Root, m_Pool.GetContent());
    // While a row is held or the list is moving, a refresh would change rows under the finger. The
    // flags stay set meanwhile, so the change is picked up in a later frame.
    if (!m_Pool.IsHeld() && !m_Pool.IsScrolling() && g_GameSession != nullptr) {
        const RideListModel* model = g_GameSession->GetRideListModel();
        if (model != nullptr && (model->m_ListChanged != 0 || model->m_RowsChanged != 0)) {
            Refresh();
            // FillRows clears the flags itself, but returns before that when there is no list.
            // Clearing them here keeps such a window from refreshing every frame.
            g_GameSession->ClearRideListChanges();
        }
    }
    if (m_PopupOpener >= 0 && g_HudManager != nullptr && g_HudManager->IsMouseUI())
        g_HudManager->ButtonSetOn(m_Widgets[m_PopupOpener]);
    if (m_Pool.TakeScrollChange())
        FillRows();
    return finished;
}

void LoListRide::Refresh() {
    if (IsFinished() || m_Pool.IsHeld())
        return;
    // The scroll position is settled before the fill, so that the page fetched matches the rows
    // then in view.
    m_Pool.FollowEndIfShown(LIST_END_MARGIN);
    FillRows();
}
