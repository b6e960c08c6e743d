/*
 * Runs the parts that windows about one person have in common: frame, title, picture tabs, the
 * live view page and its status line. The constructor fills the person record and attaches the
 * view to it; a derived window then calls Open, which builds the page through the virtual
 * BuildTab. Events go through TakeEvent to FrameEvent, which closes, renames or switches tabs,
 * while a derived view page can offer its events to TakeViewPageEvent. Pages share m_Widgets:
 * slots from m_FirstPageSlot up belong to the current page and are emptied on a switch, the lower
 * ones to the frame and tabs.
 */
#include "hud/screens/info/LoInfoPerson.h"

#include "engine/EngineLog.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "game/peeps/person_window_types.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

// Meant as a check before construction, as the constructor itself doesn't test the locator's kind.
bool LoInfoPerson::IsPerson(const Locator& locator, const char* window) {
    if (locator_kind(locator) == LOCATOR_KIND_PERSON)
        return true;
    engine_log("%s Error : Not a person", window);
    return false;
}

// Slot and tab counts are capped at the table sizes, so a shape asking for too much can't index
// past m_Widgets or m_TabPictures.
LoInfoPerson::LoInfoPerson(const Shape& shape, const Locator& locator)
    : m_Shape(shape),
      m_SlotCount(shape.m_Slots < TABLE_SLOTS ? shape.m_Slots : TABLE_SLOTS),
      m_TabCount(shape.m_Tabs < TAB_MAX ? shape.m_Tabs : TAB_MAX) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    SetCategory(HUD_CATEGORY_INFO);
    m_Locator = locator;
    SetSubject(info_locator_subject(m_Locator));
    // Filled before the view is attached, and long before BuildFrame reads the name and tab bits
    // from the record.
    FillInfo(PAGE_ALL);
    // The view is handed addresses inside this object, its record and its page slots, so the
    // window must stay where it was created.
    m_View.Attach(m_Locator, &m_Info, GetSubject(), &m_Widgets[m_Shape.m_FirstPageSlot]);
    m_View.SetWorldPosition(locator.m_X, locator.m_Y, locator.m_Z);
}

// Separate from the constructor because BuildTab and RefreshViewPage are pure virtual here: while
// the base is being constructed the derived versions can't be reached.
void LoInfoPerson::Open(bool resumeHold) {
    BuildTab();
    m_Tabs.Apply(m_CurrentTab);
    PlaceOpened(true);
    if (resumeHold)
        m_View.ResumeHold();
    if (m_CurrentTab == VIEW_TAB)
        RefreshViewPage();
}

// With no session the previous record is kept, so readers see old data and not an emptied one.
void LoInfoPerson::FillInfo(int page) {
    if (g_GameSession != nullptr)
        g_GameSession->GetWorldInfo(m_Locator, &m_Info, page);
}

// ---- Frame ----------------------------------------------------------------------------------------

bool LoInfoPerson::BuildFrame(int placement, float width, float height) {
    m_Width = width;
    m_Height = height;
    m_ViewWidth = width - 4.0f;
    utf8_copy_bounded(m_Name, sizeof m_Name, m_Info.m_Person.m_Name);
    m_Layer = AcquireInfoLayer();
    // On false the title, tabs and slots have not been set up, so the caller has to stop building
    // there.
    if (!info_named_frame(m_Frame, m_Widgets, m_Layer, placement, true, m_Width, m_Height))
        return false;
    ShowTitle();
    g_HudTemplates->UseRoundButtonStyle();
    // A set bit leaves that tab out. With a first bit of 4, three tabs and m_Tabs 0x50, the shift
    // gives 101, and inverting within 111 gives 010: tab 1 is skipped.
    const uint32_t skip = ~(m_Info.m_Person.m_Tabs >> m_Shape.m_FirstTabBit) & ((1u << m_TabCount) - 1u);
    // Has to come before Build, which is given the picture array.
    TakeTabPictures();
    m_Tabs.Build(m_Layer, m_Frame.m_Main, m_TabCount, m_Shape.m_TabName, m_TabPictures, sizeof(SpritePreviewRecord),
                 skip);
    info_tab_slots(m_Tabs, m_TabCount, &m_Widgets[TAB_SLOT]);
    return true;
}

void LoInfoPerson::TakeTabPictures() {
    info_tab_pictures(&m_Info.m_Person.m_Previews[m_Shape.m_FirstTabBit], m_TabCount, m_TabPictures,
                      sizeof m_TabPictures[0]);
}

void LoInfoPerson::ShowTitle() { info_show_title(m_Frame.m_Title, m_Name, NAME_BYTES, m_Width); }

void LoInfoPerson::ApplySize(float width, float height) {
    m_Width = width;
    m_Height = height;
    SetFrameSize(width, height);
}

// The tab number changes before ReleasePage runs, so an override of ReleasePage can't use
// m_CurrentTab to learn which page it is taking down.
void LoInfoPerson::SwitchTab(int tab) {
    m_CurrentTab = tab;
    m_Tabs.Apply(m_CurrentTab);
    ReleasePage();
    BuildTab();
    // A taller page grows the window downwards: its foot stays clear of the bottom bars.
    KeepAboveBottomBars();
}

void LoInfoPerson::ReleasePageSlots() {
    for (int i = m_Shape.m_FirstPageSlot; i < m_SlotCount; ++i) {
        lo_box_destroy(m_Widgets[i]);
        // Emptied at once: RefreshStatus, RelayView and event handling look widgets up here and
        // would otherwise reach destroyed ones.
        m_Widgets[i] = nullptr;
    }
}

// The page goes first, as its widgets hang from the frame's body.
void LoInfoPerson::ReleaseWidgets() {
    ReleasePage();
    info_release_frame(m_Frame, m_Tabs, m_Widgets, m_SlotCount);
}

// ---- The HUD's calls ------------------------------------------------------------------------------

void LoInfoPerson::Refresh() {
    FillInfo(PAGE_ALL);
    // The person's own picture on the first tab follows a change of colours or costume.
    TakeTabPictures();
    RefreshTab();
}

void LoInfoPerson::OnEvent(GUIObject* sender, int eventType) {
    if (TakeEvent(sender, eventType))
        FrameEvent(sender, eventType);
}

void LoInfoPerson::FrameEvent(GUIObject* sender, int eventType) {
    int tab = -1;
    switch (info_frame_event(m_Frame, m_Tabs, m_CurrentTab, info_title_object(m_Frame), &m_TitleTap, sender, eventType,
                             &tab)) {
    case InfoFrameAction::Close:
        // A person being held is put back before the window closes; afterwards no window would be
        // left to do it.
        m_View.PutBack();
        CloseNow();
        return;
    case InfoFrameAction::Rename: OpenRename(); return;
    case InfoFrameAction::SwitchTab: SwitchTab(tab); return;
    case InfoFrameAction::CurrentTabTapped: m_Tabs.Apply(m_CurrentTab); return;
    case InfoFrameAction::None: return;
    }
}

void LoInfoPerson::OpenRename() { m_View.OpenRename(m_Shape.m_RenameRequester, m_Name, NAME_BYTES); }

void LoInfoPerson::OnNotify(int kind, const char* name, const char* text) {
    if (IsFinished())
        return;
    // The pad's close puts the person back before the window goes.
    if (m_View.OnNotify(kind, name) || !m_View.TakeRename(m_Shape.m_RenameRequester, kind, name, text))
        return;
    // The title is taken from the refilled record and not from the typed text, so it shows the
    // name the game actually holds.
    FillInfo(PAGE_ALL);
    utf8_copy_bounded(m_Name, sizeof m_Name, m_Info.m_Person.m_Name);
    ShowTitle();
}

void LoInfoPerson::OnTouchMoved(int, const MthVector2& from, const MthVector2& to) {
    // The title tap hears of movement on every tab, since the title can be dragged or tapped on
    // any of them.
    m_TitleTap.Moved(to);
    if (m_CurrentTab == VIEW_TAB)
        m_View.OnTouchMoved(from, to);
}

GUIObject* LoInfoPerson::GetMiniView() {
    return m_CurrentTab == VIEW_TAB ? static_cast<GUIObject*>(m_View.GetMiniView()) : nullptr;
}

void LoInfoPerson::OnScreenResized() {
    HudDragWindow::OnScreenResized();
    if (m_CurrentTab == VIEW_TAB)
        RelayViewPage();
}

// ---- The view page --------------------------------------------------------------------------------

void LoInfoPerson::BuildView(float width) {
    m_Width = width;
    m_ViewWidth = m_Width - 4.0f;
    m_ViewHeight = VIEW_HEIGHT;
    if (g_HudTemplates != nullptr)
        g_HudTemplates->Reset();
    m_View.BuildMiniView(m_Layer, m_Frame.m_Body, m_ViewWidth, m_ViewHeight);
}

void LoInfoPerson::BuildStatus(int statusSlot) {
    GUIView* bar = info_make_view(m_Layer, m_Frame.m_Body, GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM, 0.0f, 14.0f,
                                  m_Width - 4.0f, INFO_STRIP_HEIGHT, SCREEN_INK_SHADE);
    if (bar == nullptr)
        return;
    m_Widgets[statusSlot] = bar;
    if (GUIText* status = screen_text(m_Layer, bar, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, STATUS_SCALE,
                                      SCREEN_INK_DIM, GUIText::JUSTIFY_CENTER)) {
        // Lets the text receive taps: TakeViewPageEvent treats it as a second target for the sound
        // link.
        status->SetCanCollide(true);
        // The text sits one slot after its bar, and RefreshStatus and TakeViewPageEvent find it by
        // that same offset.
        m_Widgets[statusSlot + 1] = status;
    }
}

void LoInfoPerson::BuildViewControls() {
    GUIObject* body = m_Frame.m_Body;
    m_View.BuildPickUp(m_Layer, body);
    m_View.BuildLocate(m_Layer, body);
    m_View.BuildSoundLink(m_Layer, body);
}

void LoInfoPerson::RefreshStatus(int statusSlot) {
    FillInfo(PAGE_ALL);
    const PersonWindowRecord& person = m_Info.m_Person;
    if (GUIText* status = GUIText::FromObject(m_Widgets[statusSlot + 1])) {
        // Fitting may shorten the text, so it works on a copy and the record keeps the whole
        // status. The extra byte leaves room for the terminator.
        char shown[sizeof person.m_Status + 1];
        utf8_copy_bounded(shown, sizeof shown, person.m_Status);
        fit_text_to_width(shown, sizeof shown, status, m_Width - 50.0f, STATUS_SCALE, STATUS_SCALE);
        status->SetText(shown);
    }
}

// Sorts a view page event three ways. OwnReleased tells the caller to act on its button; Taken
// means nothing is left to do; NotOurs leaves the event for others.
LoInfoPerson::ViewPageEvent LoInfoPerson::TakeViewPageEvent(GUIObject* sender, int eventType, int statusSlot,
                                                            std::initializer_list<GUIObject*> own) {
    if (m_View.OnEvent(sender, eventType))
        return ViewPageEvent::Taken;
    GUIObject* status = m_Widgets[statusSlot + 1];
    bool ours = sender == status;
    for (GUIObject* button : own)
        ours = ours || sender == button;
    if (!ours)
        return ViewPageEvent::NotOurs;
    // Anything short of a release on one of these controls is still consumed, so a press doesn't
    // travel on to the frame.
    if (!info_button_released(eventType))
        return ViewPageEvent::Taken;
    m_View.ClearLocateToggle();
    if (sender != status)
        return ViewPageEvent::OwnReleased;
    m_View.ToggleSoundLink();
    return ViewPageEvent::Taken;
}

// Follows a new window size: the strip changes in width alone, while the view takes both
// dimensions less 4 units.
void LoInfoPerson::RelayView(int statusSlot) {
    if (GUIObject* bar = m_Widgets[statusSlot])
        bar->SetSize(m_Width - 4.0f, INFO_STRIP_HEIGHT);
    m_ViewWidth = m_Width - 4.0f;
    m_ViewHeight = m_Height - 4.0f;
    m_View.Resize(m_ViewWidth, m_ViewHeight);
}
