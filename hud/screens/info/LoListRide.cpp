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

HUD_LAYOUT(LAYOUT_LIST_RIDE, HUD_OPEN_LAYOUT, lo_list_ride_create) { return new LoListRide(); }

namespace {

constexpr const char* TAB_NAME = "RideListTab%d";
constexpr const char* ROW_NAME = "RideListView%d";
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

constexpr int NAME_BYTES = 64;
constexpr float CONTROL_Y = -50.0f;
constexpr float CONTROL_HEIGHT = 20.0f;
constexpr float LIST_BUTTON_WIDTH = 94.0f;
constexpr float SORT_WIDTH = 46.0f;
// The three controls centred in the 240 wide header, 2 apart.
constexpr float INFO_TYPE_X = -72.0f;
constexpr float SORT_X = 0.0f;
constexpr float OPEN_CLOSE_X = 72.0f;
constexpr float END_MARGIN = 8.0f;
constexpr float TEXT_SIZE = 0.65f;
constexpr float ARROW_SIZE = 12.0f;

constexpr float ROW_EVEN[4] = {0.227f, 0.223f, 0.192f, 1.0f};
constexpr float ROW_ODD[4] = {0.192f, 0.192f, 0.16f, 1.0f};
constexpr float ROW_SELECTED[4] = {1.0f, 0.85f, 0.25f, 1.0f};
constexpr float NAME_INK[4] = {0.95f, 0.9f, 0.85f, 1.0f};
constexpr float VALUE_INK[4] = {0.85f, 0.8f, 0.75f, 1.0f};
constexpr float ALERT_INK[4] = {1.0f, 0.0f, 0.0f, 1.0f};
constexpr float SELECTED_INK[4] = {0.1f, 0.05f, 0.0f, 1.0f};
constexpr float SELECTED_ALERT_INK[4] = {0.2f, 0.0f, 0.0f, 1.0f};

}  // namespace

LoListRide::LoListRide() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    SetCategory(HUD_CATEGORY_INFO);
    if (g_GameSession != nullptr) {
        g_GameSession->OpenRideList();
        g_GameSession->SelectRideListClass(0);
        RideListModel* model = g_GameSession->SetRideListInfoType(0);
        // Sorted by the column shown, which is the status: by name.
        m_Model = g_GameSession->SortRideList(model != nullptr ? model->m_InfoColumn : 0);
    }
    if (m_Model != nullptr)
        info_tab_pictures(m_Model->m_TabImages, TAB_COUNT, m_TabPictures, sizeof m_TabPictures[0]);
    BuildFrame();
    BuildTab();
    UpdateTabButtons();
    if (g_HudTemplates != nullptr && m_Frame.m_Root != nullptr) {
        g_HudTemplates->ClampDragLayoutX(m_Frame);
        PlaceAtFreeSpot();
        g_HudTemplates->ClampDragLayoutY(m_Frame);
    }
}

LoListRide::~LoListRide() {
    if (g_GameSession != nullptr)
        g_GameSession->CloseRideList();
    m_Model = nullptr;
    ReleaseWidgets();
}

bool LoListRide::NoMoney() const { return g_GameSession != nullptr && g_GameSession->GetStatus().m_NoMoney != 0; }

const char* LoListRide::ColumnKey(int column) {
    return column >= 0 && column < RIDE_LIST_COLUMN_COUNT ? COLUMN_KEYS[column] : "";
}

int LoListRide::OfferedColumns(int tab, bool noMoney, uint8_t (&columns)[RIDE_LIST_COLUMN_COUNT]) {
    int n = 0;
    const int last = tab == 0 ? RIDE_LIST_COLUMN_COUNT : SHOP_COLUMNS;
    for (int column = 0; column < last; ++column) {
        if (noMoney && (column == RIDE_LIST_PROFIT || column == RIDE_LIST_RUNNING_COST))
            continue;
        columns[n++] = uint8_t(column);
    }
    return n;
}

// ---- Frame ----------------------------------------------------------------------------------------

void LoListRide::BuildFrame() {
    m_Layer = AcquireInfoLayer();
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    if (t.BuildDragLayoutFrame(m_Frame, m_Layer, HUD_PLACE_TOP_AT_POINTER, true, true, true, false, BASE_WIDTH,
                               BASE_HEIGHT) == nullptr)
        return;
    info_frame_slots(m_Frame, m_Widgets);
    if (m_Frame.m_Title != nullptr)
        m_Frame.m_Title->SetText(hud_text(TITLE_KEYS[0]));
    t.UseRoundButtonStyle();
    m_Tabs.Build(m_Layer, m_Frame.m_Main, TAB_COUNT, TAB_NAME, m_TabPictures, sizeof(SpritePreviewRecord), 0u);
    info_tab_slots(m_Tabs, TAB_COUNT, &m_Widgets[SLOT_TAB]);
    BuildControls();
}

void LoListRide::BuildControls() {
    HudTemplates& t = *g_HudTemplates;
    GUIObject* main = m_Frame.m_Main;
    const auto list_button = [&](const char* name, float x) -> GUIObject* {
        t.Reset();
        t.SetListButtonSize(LIST_BUTTON_WIDTH, CONTROL_HEIGHT);
        GUIObject* object = lo_box_spawn(GUITYPE_BUTTON_BAR, m_Layer);
        GUIButtonBar* button =
            t.MakeListButton(object, main, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, "", name, true, x, CONTROL_Y);
        if (button == nullptr)
            lo_box_destroy(object);
        return button;
    };
    m_Widgets[SLOT_INFO_TYPE] = list_button("RideListInfoType", INFO_TYPE_X);
    LabelInfoButton();

    t.Reset();
    t.UseKeyButtonStyle();
    t.SetTextButtonSize(SORT_WIDTH, CONTROL_HEIGHT);
    GUIObject* object = lo_box_spawn(GUITYPE_BUTTON_FRAME, m_Layer);
    GUIButtonFrame* sort = t.MakeTextButton(object, main, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, hud_text("HUD_RIDE_SORT"),
                                            "RideListSort", SORT_X, CONTROL_Y);
    if (sort == nullptr) {
        lo_box_destroy(object);
    } else if (GUIText* label = sort->GetLabel()) {
        label->SetPositionXY(0.0f, 0.0f);
        label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
    }
    m_Widgets[SLOT_SORT] = sort;

    m_Widgets[SLOT_OPEN_CLOSE] = list_button("RideListOpenCloseAll", OPEN_CLOSE_X);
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
    if (m_Tab < 0 || m_Tab >= TAB_COUNT) {
        engine_log("LoListRide Error : Unknown tab");
        return;
    }
    // Without money there is no profit column on shops and facilities: satisfaction instead.
    if (m_Tab != 0 && NoMoney() && g_GameSession != nullptr) {
        RideListModel* model = g_GameSession->GetRideListModel();
        if (model != nullptr && model->m_InfoColumn > RIDE_LIST_SATISFACTION)
            m_Model = g_GameSession->SetRideListInfoType(RIDE_LIST_SATISFACTION);
    }
    m_ScrollRow = m_LastScrollRow = 0;
    const float listHeight = m_Height - 5.0f;
    const int pool = int(listHeight / ROW_HEIGHT) + 5;
    m_PoolSize = pool < POOL_MAX ? pool : POOL_MAX;

    if (m_Frame.m_Body != nullptr) {
        m_List = info_list_make_view(m_Layer, m_Frame.m_Body, m_Width - 4.0f, listHeight, -listHeight / 2.0f - 3.0f,
                                     ARROW_SIZE, ROW_HEIGHT);
        m_Widgets[SLOT_LIST] = m_List;
    }
    FillRows();
    LabelInfoButton();
    info_show_title(m_Frame.m_Title, hud_text(TITLE_KEYS[m_Tab]), NAME_BYTES * 2, m_Width);
    if (g_HudTemplates != nullptr)
        g_HudTemplates->SetDragLayoutSize(m_Frame, m_Width, m_Height);
}

void LoListRide::ReleaseTab() {
    for (int i = 0; i < POOL_MAX; ++i)
        DestroyRow(i);
    m_RowCount = 0;
    lo_box_destroy(m_List);
    m_List = nullptr;
    m_Widgets[SLOT_LIST] = nullptr;
    m_LastCount = -1;
}

void LoListRide::ReleaseWidgets() {
    ReleaseTab();
    info_release_frame(m_Frame, m_Tabs, m_Widgets);
}

// ---- Rows ------------------------------------------------------------------------------------------

GUIContentView* LoListRide::Content() const { return m_List != nullptr ? m_List->GetContentView() : nullptr; }

int LoListRide::ScrollRow() const { return info_list_scroll_row(Content(), ROW_HEIGHT); }

void LoListRide::DestroyRow(int i) {
    PoolRow& row = m_Pool[i];
    // The texts go with the view.
    lo_box_destroy(row.m_View);
    row = PoolRow{};
}

void LoListRide::FillRows() {
    if (m_List == nullptr || g_GameSession == nullptr)
        return;
    m_Model = g_GameSession->GetRideListModel();
    int total = m_Model != nullptr ? m_Model->m_Count : 0;
    total = total < 0 ? 0 : total > RIDE_COUNT ? RIDE_COUNT : total;
    // Only a changed count follows the end.
    if (total == m_LastCount)
        m_SnapRequest = false;
    m_LastCount = total;
    m_List->SetContentSize(m_Width - 4.0f, ROW_HEIGHT * float(total));

    const int n = m_PoolSize < total ? m_PoolSize : total;
    const int first = info_list_first_row(m_ScrollRow, n, total);
    m_Model = g_GameSession->FillRideListRows(first, n);
    int built = m_Model != nullptr ? m_Model->m_RowCount : 0;
    built = built < 0 ? 0 : built > n ? n : built;
    built = built > RIDE_LIST_ROWS ? RIDE_LIST_ROWS : built;
    for (int i = 0; i < built; ++i)
        BuildRow(i, first + i, m_Model->m_Rows[i]);
    for (int i = built; i < POOL_MAX; ++i)
        DestroyRow(i);
    m_RowCount = built;
    m_FirstRow = first;
    g_GameSession->ClearRideListChanges();

    if (m_SnapRequest && total > 0 && built > 0)
        if (GUIContentView* content = Content())
            content->SnapToChild(m_Pool[built - 1].m_View, false);
    m_SnapRequest = false;
    FindSelection();
}

void LoListRide::BuildRow(int i, int position, const RideListRow& source) {
    PoolRow& row = m_Pool[i];
    GUIContentView* content = Content();
    if (content == nullptr)
        return;
    if (row.m_View == nullptr) {
        row.m_View = info_list_row_view(m_Layer, content, ROW_NAME, i);
        if (row.m_View == nullptr)
            return;
    } else {
        lo_box_destroy(row.m_Name);
        lo_box_destroy(row.m_Value);
    }
    row.m_Name = row.m_Value = nullptr;
    const float width = m_Width - 8.0f;
    const float half = width / 2.0f;
    row.m_View->SetSize(width, ROW_HEIGHT);
    row.m_View->SetPositionXY(0.0f, -float(position) * ROW_HEIGHT - ROW_HEIGHT / 2.0f);
    row.m_View->SetColorV(position % 2 == 0 ? ROW_EVEN : ROW_ODD);
    row.m_Ride = source.m_Ride;
    // Red only where the status is shown.
    row.m_Alert = m_Model != nullptr && m_Model->m_InfoColumn == RIDE_LIST_STATUS &&
                  (source.m_Crashed != 0 || source.m_BrokenDown != 0);

    char name[RIDE_LIST_NAME_BYTES];
    utf8_copy_bounded(name, sizeof name, source.m_Name != nullptr ? source.m_Name : "");
    row.m_Name = info_list_row_text(m_Layer, row.m_View, "ListDesc", GUI_ANCHOR_LEFT, 2.0f, GUIText::JUSTIFY_LEFT,
                                    NAME_INK, name);
    if (row.m_Name != nullptr)
        fit_text_to_width(name, sizeof name, row.m_Name, half, TEXT_SIZE, TEXT_SIZE);

    char value[RIDE_LIST_VALUE_BYTES];
    utf8_copy_bounded(value, sizeof value, source.m_Value);
    row.m_Value = info_list_row_text(m_Layer, row.m_View, "ListVal", GUI_ANCHOR_RIGHT, -2.0f, GUIText::JUSTIFY_RIGHT,
                                     row.m_Alert ? ALERT_INK : VALUE_INK, value);
    if (row.m_Value != nullptr) {
        row.m_Value->SetMaxWidth(true, half - 4.0f);
        row.m_Value->SetAutoScale(true, 0.1f);
    }
}

int LoListRide::RowOfView(const GUIObject* object) const { return info_list_row_of(m_Pool, m_RowCount, object); }

void LoListRide::ShowSelection() {
    for (int i = 0; i < m_RowCount; ++i) {
        PoolRow& row = m_Pool[i];
        if (row.m_View == nullptr)
            continue;
        const bool selected = i == m_Selected;
        const int position = m_FirstRow + i;
        row.m_View->SetColorV(selected ? ROW_SELECTED : position % 2 == 0 ? ROW_EVEN : ROW_ODD);
        if (row.m_Name != nullptr)
            row.m_Name->SetColorV(selected ? SELECTED_INK : NAME_INK);
        if (row.m_Value != nullptr) {
            const float* ink =
                selected ? (row.m_Alert ? SELECTED_ALERT_INK : SELECTED_INK) : (row.m_Alert ? ALERT_INK : VALUE_INK);
            row.m_Value->SetColorV(ink);
        }
    }
}

void LoListRide::FindSelection() {
    m_Selected = -1;
    for (int i = 0; i < m_RowCount && m_SelectedRide >= 0; ++i)
        if (m_Pool[i].m_Ride == m_SelectedRide) {
            m_Selected = i;
            break;
        }
    if (m_Selected < 0)
        m_SelectedRide = -1;
    ShowSelection();
}

void LoListRide::ClearSelection() {
    m_Selected = -1;
    m_SelectedRide = -1;
    ShowSelection();
}

// ---- Pop-ups -----------------------------------------------------------------------------------------

void LoListRide::OpenInfoTypePopup(bool dragSelect) {
    if (g_HudLayoutManager == nullptr)
        return;
    m_OfferedCount = OfferedColumns(m_Tab, NoMoney(), m_Offered);
    m_OfferedTab = m_Tab;
    const int current = m_Model != nullptr ? m_Model->m_InfoColumn : 0;
    m_Entries = TextSelectorEntryList{};
    m_Entries.m_Count = uint8_t(m_OfferedCount);
    m_Entries.m_Selected = TextSelectorEntryList::NO_SELECTION;
    for (int i = 0; i < m_OfferedCount; ++i) {
        utf8_copy_bounded(m_Entries.m_Entries[i].m_Text, sizeof m_Entries.m_Entries[i].m_Text,
                          hud_text(ColumnKey(m_Offered[i])));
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
    return true;
}

bool LoListRide::OnPopupAnswer(GUIObject* sender, int eventType) {
    if (eventType != GUI_EVENT_RELEASE || g_GameSession == nullptr)
        return false;
    char prefix[NAME_BYTES];
    int n = -1;
    int slot = -1;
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
    if (g_HudManager != nullptr)
        g_HudManager->ButtonSetOff(m_Widgets[slot]);
    if (m_PopupOpener == slot)
        m_PopupOpener = -1;
    return true;
}

// ---- Events ------------------------------------------------------------------------------------------

void LoListRide::OpenRideWindow(int ride) {
    if (ride < 0 || ride >= RIDE_COUNT || g_GameSession == nullptr)
        return;
    // A copy: the session's record is overwritten by the next look-up.
    const PickResult& result = g_GameSession->LocatorFromTypeAndIndex(LOCATOR_INFO_RIDE, uint32_t(ride));
    Locator locator = result.m_Locator;
    if (result.m_HitType == LOCATOR_HIT_NONE || locator_kind(locator) != LOCATOR_KIND_RIDE)
        return;
    info_raise_or_open(
        info_locator_subject(locator),
        [](void* context) -> HudLayout* { return HudGame::OpenRideInfoForObject(*static_cast<Locator*>(context)); },
        &locator);
}

void LoListRide::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput())
        return;
    HudLayout::OnEvent(sender, eventType);
    if (sender == nullptr || g_HudManager == nullptr)
        return;
    if (OnPopupAnswer(sender, eventType))
        return;
    int tab = -1;
    switch (info_frame_event(m_Frame, m_Tabs, m_Tab, nullptr, nullptr, sender, eventType, &tab)) {
    case InfoFrameAction::Close: CloseNow(); return;
    case InfoFrameAction::SwitchTab:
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
    const int row = RowOfView(sender);
    if (row < 0)
        return;
    switch (eventType) {
    case GUI_EVENT_TOUCH_ENTER: m_Busy = true; break;
    case GUI_EVENT_TOUCH_LEAVE: m_Busy = false; break;
    case GUI_EVENT_PRESS:
        m_Selected = row;
        m_SelectedRide = m_Pool[row].m_Ride;
        m_Busy = true;
        ShowSelection();
        BringToFront();
        break;
    case GUI_EVENT_RELEASE: {
        g_HudManager->PlayReleaseSoundPanned();
        m_Selected = row;
        m_SelectedRide = m_Pool[row].m_Ride;
        // A tap ends with no leave: the release ends the drag too.
        m_Busy = false;
        ShowSelection();
        OpenRideWindow(m_SelectedRide);
        break;
    }
    default: break;
    }
}

void LoListRide::OnTouchEnded(int, const MthVector2&) { m_PopupOpener = -1; }

// ---- Per frame and refresh ---------------------------------------------------------------------------

bool LoListRide::Update(float dt) {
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
    const bool scrolling = content != nullptr && (content->IsMoving() || content->IsTouchHeld());
    if (!m_Busy && !scrolling && g_GameSession != nullptr) {
        const RideListModel* model = g_GameSession->GetRideListModel();
        if (model != nullptr && (model->m_ListChanged != 0 || model->m_RowsChanged != 0)) {
            Refresh();
            g_GameSession->ClearRideListChanges();
        }
    }
    if (m_PopupOpener >= 0 && g_HudManager != nullptr && g_HudManager->IsMouseUI())
        g_HudManager->ButtonSetOn(m_Widgets[m_PopupOpener]);
    m_ScrollRow = ScrollRow();
    if (m_ScrollRow != m_LastScrollRow) {
        m_LastScrollRow = m_ScrollRow;
        FillRows();
    }
    return finished;
}

void LoListRide::Refresh() {
    if (IsFinished() || m_Busy)
        return;
    GUIContentView* content = Content();
    if (content != nullptr && !content->IsPastMaxY(END_MARGIN, false))
        m_SnapRequest = true;
    FillRows();
}

// ---- Hit tests and views -------------------------------------------------------------------------------

bool LoListRide::HitTest(const MthVector2& point) { return drag_layout_covers(m_Frame, point); }

GUIObject* LoListRide::GetRoot() { return m_Frame.m_Root; }

GUIObject* LoListRide::GetHighlightTarget() { return m_Frame.m_Main; }

GUIObject* LoListRide::GetDragView() { return Content(); }

bool LoListRide::OwnsWidget(GUIObject* object) { return info_owns_widget(m_Widgets, object); }

void LoListRide::OnScreenResized() {
    if (g_HudTemplates != nullptr)
        g_HudTemplates->KeepDragLayoutOnScreen(m_Frame);
}
