#include "hud/screens/info/LoInfoVisitor.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "game/peeps/peep_info_types.h"
#include "game/peeps/person_window_types.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

// A pick opens at the pointer; a reference from the ride window (a set first argument) beside
// the pointer's half of the screen; any other reference at the pointer.
// The layout table reads a registration from one line.
// clang-format off
HUD_LAYOUT(LAYOUT_INFO_VISITOR, HUD_OPEN_INFO_LAYOUT | HUD_OPEN_INFO_LAYOUT_FOR_OBJECT | HUD_OPEN_GUEST_WINDOW_AT_TAB, lo_info_visitor_create) {
    // clang-format on
    if (args.m_Form == HUD_OPEN_INFO_LAYOUT)
        return args.m_Locator != nullptr ? LoInfoVisitor::Create(*args.m_Locator) : nullptr;
    const auto* locator = static_cast<const Locator*>(args.m_Object);
    if (locator == nullptr)
        return nullptr;
    return LoInfoVisitor::CreateForObject(*locator, args.m_Form == HUD_OPEN_GUEST_WINDOW_AT_TAB && args.m_A != 0);
}

namespace {

constexpr const char* TAB_NAME = "GuestInfoTab%d";
constexpr const char* RENAME_REQUESTER = "InfoVisitorText%llX";
constexpr int PAGE_ALL = -1;
constexpr uint32_t FIRST_TAB_BIT = 3;
// A typed name before the game cuts it: room for every character of the keyboard's 32.

// Cut on a character when it does not fit.
void copy_name(char* out, size_t capacity, const char* text) {
    utf8_copy_bounded(out, capacity, text != nullptr ? text : "");
}

bool is_person(const Locator& locator) { return locator_kind(locator) == LOCATOR_KIND_PERSON; }

}  // namespace

LoInfoVisitor* LoInfoVisitor::Create(const Locator& picked) {
    if (!is_person(picked)) {
        engine_log("LoInfoVisitor Error : Not a person");
        return nullptr;
    }
    return new LoInfoVisitor(picked, picked.m_X, picked.m_Y, picked.m_Z, HUD_PLACE_AT_POINTER);
}

LoInfoVisitor* LoInfoVisitor::CreateForObject(const Locator& locator, bool placeBeside) {
    if (!is_person(locator)) {
        engine_log("LoInfoVisitor Error : Not a person");
        return nullptr;
    }
    int placement = HUD_PLACE_AT_POINTER;
    if (placeBeside) {
        HelixEngine* engine = HelixEngine::GetInstance();
        const float half = engine != nullptr ? float(engine->GetConfig().m_ScreenWidth) / 2.0f : 0.0f;
        const float x = g_HudManager != nullptr ? g_HudManager->GetPointerPosition().x : 0.0f;
        placement = x < half ? HUD_PLACE_TOP_RIGHT : HUD_PLACE_TOP_LEFT;
    }
    return new LoInfoVisitor(locator, locator.m_X, locator.m_Y, locator.m_Z, placement);
}

LoInfoVisitor::LoInfoVisitor(const Locator& locator, int32_t worldX, int32_t worldY, int32_t worldZ, int placement) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    SetCategory(HUD_CATEGORY_INFO);
    m_Locator = locator;
    SetSubject(info_locator_subject(m_Locator));
    FillInfo(PAGE_ALL);
    m_WorldX = worldX;
    m_WorldY = worldY;
    m_WorldZ = worldZ;
    m_View.Attach(m_Locator, &m_Info, GetSubject(), &m_Widgets[OVERVIEW_PERSON_VIEW]);
    m_View.SetWorldPosition(m_WorldX, m_WorldY, m_WorldZ);
    m_Page.m_Window = this;
    m_Page.m_Slots = &m_Widgets[FIRST_PAGE_SLOT];
    BuildFrame(placement);
    BuildTab();
    m_Tabs.Apply(m_CurrentTab);
    PlaceOpened(true);
    // A guest left hanging off the map (its holder gone) is held again.
    m_View.ResumeHold();
    if (m_CurrentTab == VISITOR_TAB_OVERVIEW)
        RefreshOverview();
}

LoInfoVisitor::~LoInfoVisitor() {
    m_View.PutBack();
    ReleaseWidgets();
}

void LoInfoVisitor::FillInfo(int page) {
    if (g_GameSession != nullptr)
        g_GameSession->GetWorldInfo(m_Locator, &m_Info, page);
}

// ---- Frame ----------------------------------------------------------------------------------------

void LoInfoVisitor::BuildFrame(int placement) {
    copy_name(m_Name, sizeof m_Name, m_Info.m_Person.m_Name);
    m_Layer = AcquireInfoLayer();
    m_Page.m_Layer = m_Layer;
    if (!info_named_frame(m_Frame, m_Widgets, m_Layer, placement, true, DEFAULT_WIDTH, DEFAULT_HEIGHT))
        return;
    m_Page.m_Body = m_Frame.m_Body;
    ShowTitle();
    g_HudTemplates->UseRoundButtonStyle();
    const uint32_t skip = ~(m_Info.m_Person.m_Tabs >> FIRST_TAB_BIT) & ((1u << TAB_COUNT) - 1u);
    info_tab_pictures(&m_Info.m_Person.m_Previews[FIRST_TAB_BIT], TAB_COUNT, m_TabPictures, sizeof m_TabPictures[0]);
    m_Tabs.Build(m_Layer, m_Frame.m_Main, TAB_COUNT, TAB_NAME, m_TabPictures, sizeof(SpritePreviewRecord), skip);
    info_tab_slots(m_Tabs, TAB_COUNT, &m_Widgets[TAB_SLOT]);
}

// With a pointer the title bar takes the taps; with a finger the whole title panel.
GUIObject* LoInfoVisitor::TitleObject() const { return info_title_object(m_Frame); }

void LoInfoVisitor::ShowTitle() { info_show_title(m_Frame.m_Title, m_Name, NAME_BYTES, m_Width); }

void LoInfoVisitor::ApplySize(float width, float height) {
    m_Width = width;
    m_Height = height;
    SetFrameSize(width, height);
}

void LoInfoVisitor::ApplyPageSize() {
    if (m_Page.m_Width != m_Width || m_Page.m_Height != m_Height)
        ApplySize(m_Page.m_Width, m_Page.m_Height);
}

// ---- Tabs -----------------------------------------------------------------------------------------

void LoInfoVisitor::BuildTab() {
    if (m_CurrentTab < 0 || m_CurrentTab >= TAB_COUNT) {
        engine_log("LoInfoVisitor Error : Unknown tab");
        return;
    }
    // A fresh page state; what the window gave the page stays.
    VisitorPage fresh;
    fresh.m_Window = m_Page.m_Window;
    fresh.m_Slots = m_Page.m_Slots;
    fresh.m_Layer = m_Page.m_Layer;
    fresh.m_Body = m_Page.m_Body;
    fresh.m_Width = m_Width;
    fresh.m_Height = m_Height;
    m_Page = fresh;
    m_View.BeginPage();
    if (m_CurrentTab == VISITOR_TAB_OVERVIEW) {
        BuildOverview();
        return;
    }
    // The game learns the page shown.
    FillInfo(m_CurrentTab);
    m_Page.m_Width = DEFAULT_WIDTH;
    if (const VisitorPageSteps* steps = visitor_page_steps(m_CurrentTab))
        if (steps->m_Build != nullptr)
            steps->m_Build(m_Page, m_Info.m_Person);
    ApplySize(m_Page.m_Width, m_Page.m_Height);
}

void LoInfoVisitor::RefreshTab() {
    if (!AcceptsInput())
        return;
    if (m_CurrentTab == VISITOR_TAB_OVERVIEW) {
        RefreshOverview();
        return;
    }
    if (const VisitorPageSteps* steps = visitor_page_steps(m_CurrentTab))
        if (steps->m_Refresh != nullptr) {
            steps->m_Refresh(m_Page, m_Info.m_Person);
            ApplyPageSize();
        }
}

// The page's widgets go; a guest this window holds is put back first.
void LoInfoVisitor::ReleasePage() {
    m_View.EndPage();
    for (int i = FIRST_PAGE_SLOT; i < WIDGET_SLOTS; ++i) {
        lo_box_destroy(m_Widgets[i]);
        m_Widgets[i] = nullptr;
    }
    m_Page.m_RideList = nullptr;
    m_MarqueeActive = false;
}

void LoInfoVisitor::SwitchTab(int tab) {
    m_CurrentTab = tab;
    m_Tabs.Apply(m_CurrentTab);
    ReleasePage();
    BuildTab();
}

void LoInfoVisitor::SelectTab(int tab) {
    if (tab < 0 || tab >= TAB_COUNT) {
        engine_log("LoInfoVisitor Error : Unknown tab");
        return;
    }
    if (tab == m_CurrentTab) {
        m_Tabs.Apply(m_CurrentTab);
        return;
    }
    SwitchTab(tab);
}

void LoInfoVisitor::ReleaseWidgets() {
    ReleasePage();
    info_release_frame(m_Frame, m_Tabs, m_Widgets);
    m_Page.m_Body = nullptr;
}

GUIObject* LoInfoVisitor::GetScrollContent() const {
    return m_Page.m_RideList != nullptr ? m_Page.m_RideList->GetContentView() : nullptr;
}

// ---- The HUD's calls ------------------------------------------------------------------------------

bool LoInfoVisitor::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    if (GUIObject* content = GetScrollContent()) {
        HelixEngine* engine = HelixEngine::GetInstance();
        if (engine != nullptr && m_Frame.m_Root != nullptr) {
            const int layer = engine->GetGUIObjectLayer(m_Frame.m_Root);
            if (layer >= 0 && engine->GetGUIObjectLayer(content) != layer)
                engine->MoveGUIObjectToLayer(content, layer);
        }
    }
    if (!AcceptsInput())
        return finished;
    if (m_CurrentTab == VISITOR_TAB_OVERVIEW) {
        StepOverview(dt);
    } else if (const VisitorPageSteps* steps = visitor_page_steps(m_CurrentTab)) {
        if (steps->m_Step != nullptr) {
            steps->m_Step(m_Page, m_Info.m_Person, dt);
            ApplyPageSize();
        }
    }
    return finished;
}

void LoInfoVisitor::Refresh() {
    FillInfo(PAGE_ALL);
    // The guest's own picture on the first tab follows a change of colours.
    info_tab_pictures(&m_Info.m_Person.m_Previews[FIRST_TAB_BIT], TAB_COUNT, m_TabPictures, sizeof m_TabPictures[0]);
    RefreshTab();
    copy_name(m_Name, sizeof m_Name, m_Info.m_Person.m_Name);
    ShowTitle();
}

void LoInfoVisitor::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType))
        return;
    if (m_CurrentTab == VISITOR_TAB_OVERVIEW) {
        if (OnOverviewEvent(sender, eventType))
            return;
    } else if (const VisitorPageSteps* steps = visitor_page_steps(m_CurrentTab)) {
        if (steps->m_Event != nullptr && steps->m_Event(m_Page, m_Info.m_Person, sender, eventType)) {
            ApplyPageSize();
            return;
        }
    }
    int tab = -1;
    switch (info_frame_event(m_Frame, m_Tabs, m_CurrentTab, TitleObject(), &m_TitleTap, sender, eventType, &tab)) {
    case InfoFrameAction::Close:
        m_View.PutBack();
        CloseNow();
        return;
    case InfoFrameAction::Rename: OpenRename(); return;
    case InfoFrameAction::SwitchTab: SwitchTab(tab); return;
    case InfoFrameAction::CurrentTabTapped: m_Tabs.Apply(m_CurrentTab); return;
    case InfoFrameAction::None: return;
    }
}

void LoInfoVisitor::OpenRename() { m_View.OpenRename(RENAME_REQUESTER, m_Name, NAME_BYTES); }

void LoInfoVisitor::OnNotify(int kind, const char* name, const char* text) {
    if (IsFinished())
        return;
    // The pad's close puts the guest back before the window goes.
    if (m_View.OnNotify(kind, name) || !m_View.TakeRename(RENAME_REQUESTER, kind, name, text))
        return;
    FillInfo(PAGE_ALL);
    copy_name(m_Name, sizeof m_Name, m_Info.m_Person.m_Name);
    ShowTitle();
}

void LoInfoVisitor::OnTouchBegan(int, const MthVector2& at) {
    if (AcceptsInput() && m_CurrentTab == VISITOR_TAB_OVERVIEW)
        m_View.OnTouchBegan(at);
}

void LoInfoVisitor::OnTouchMoved(int, const MthVector2& from, const MthVector2& to) {
    m_TitleTap.Moved(to);
    if (m_CurrentTab == VISITOR_TAB_OVERVIEW)
        m_View.OnTouchMoved(from, to);
}

void LoInfoVisitor::OnTouchEnded(int, const MthVector2& at) {
    if (AcceptsInput() && m_CurrentTab == VISITOR_TAB_OVERVIEW) {
        m_View.OnTouchEnded(at);
        RefreshOverview();
    }
}

bool LoInfoVisitor::MiniViewHitTest(const MthVector2& point) {
    return m_CurrentTab == VISITOR_TAB_OVERVIEW && m_View.MiniViewHitTest(point, {m_Widgets[OVERVIEW_TRACKING]});
}

GUIObject* LoInfoVisitor::GetMiniView() {
    return m_CurrentTab == VISITOR_TAB_OVERVIEW ? static_cast<GUIObject*>(m_View.GetMiniView()) : nullptr;
}

bool LoInfoVisitor::OwnsWidget(GUIObject* object) { return info_owns_widget(m_Widgets, object); }

void LoInfoVisitor::OnScreenResized() {
    if (g_HudTemplates != nullptr)
        g_HudTemplates->KeepDragLayoutOnScreen(m_Frame);
    if (m_CurrentTab == VISITOR_TAB_OVERVIEW)
        RelayOverview();
}

// However the window goes, its guest is not left hanging.
void LoInfoVisitor::OnClosing() { m_View.PutBack(); }

bool LoInfoVisitor::BlocksWorldInput() { return m_Info.m_Person.m_BeingPickedUp != 0; }

// ---- The overview ---------------------------------------------------------------------------------

namespace {

constexpr float OVERVIEW_EXTRA_HEIGHT = 82.0f;
constexpr float VIEW_HEIGHT = 96.0f;
constexpr float STRIP_HEIGHT = 20.0f;
constexpr float STATUS_SCALE = 0.6f;
constexpr float THOUGHT_SCALE = 0.6f;
constexpr int FRAME_TRACKING = 74;
constexpr int BACK_TRACKING_NORMAL = 1;
constexpr int BACK_TRACKING_PRESSED = 2;
constexpr int BACK_TRACKING_OFF = 124;

GUIView* make_view(int layer, GUIObject* parent, int horz, int vert, float x, float y, float w, float h,
                   const float colour[4]) {
    return screen_view(layer, parent, horz, vert, x, y, w, h, colour);
}

GUIText* make_text(int layer, GUIObject* parent, int horz, float scale, const float colour[4], int font) {
    GUIText* text = screen_text(layer, parent, horz, GUI_ANCHOR_CENTER, 0.0f, 0.0f, scale, colour,
                                horz == GUI_ANCHOR_LEFT ? GUIText::JUSTIFY_LEFT : GUIText::JUSTIFY_CENTER, font);
    if (text == nullptr)
        return nullptr;
    return text;
}

GUIButtonIcon* button_of(GUIObject* object) {
    return object != nullptr && object->GetTypeId() == GUITYPE_BUTTON_ICON ? static_cast<GUIButtonIcon*>(object)
                                                                           : nullptr;
}

}  // namespace

void LoInfoVisitor::BuildOverview() {
    FillInfo(VISITOR_TAB_OVERVIEW);
    m_MarqueeActive = false;
    m_Width = DEFAULT_WIDTH;
    m_ViewWidth = m_Width - 4.0f;
    m_ViewHeight = VIEW_HEIGHT;
    GUIObject* body = m_Frame.m_Body;
    if (g_HudTemplates != nullptr) {
        g_HudTemplates->Reset();
        g_HudTemplates->UseButtonStyle33();
    }
    m_View.BuildMiniView(m_Layer, body, m_ViewWidth, m_ViewHeight);

    // The thought line scrolls inside a clipped strip along the top.
    const float e = m_Width - 24.0f;
    if (GUIView* strip = make_view(m_Layer, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, e / 2.0f + 6.0f, -14.0f, e,
                                   STRIP_HEIGHT, SCREEN_INK_CLEAR)) {
        strip->SetCanScissor(true);
        m_Widgets[OVERVIEW_STRIP] = strip;
        if (GUIText* thought =
                make_text(m_Layer, strip, GUI_ANCHOR_LEFT, THOUGHT_SCALE, SCREEN_INK_PALE, HUD_ITEM_FONT_OUTLINED)) {
            thought->SetCanDraw(false);
            m_Widgets[OVERVIEW_THOUGHT] = thought;
        }
    }

    if (g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        t.SetButtonFrames(FRAME_TRACKING, FRAME_TRACKING, FRAME_TRACKING, FRAME_TRACKING, BACK_TRACKING_NORMAL,
                          BACK_TRACKING_PRESSED, BACK_TRACKING_OFF, BACK_TRACKING_OFF);
        GUIObject* object = lo_box_spawn(GUITYPE_BUTTON_ICON, m_Layer);
        if (GUIButtonIcon* tracking =
                t.MakeButton(object, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, "GuestInfoTracking", -14.0f, -14.0f)) {
            tracking->SetToggle(true);
            tracking->SetToggleState(true);
            m_Widgets[OVERVIEW_TRACKING] = tracking;
        } else {
            lo_box_destroy(object);
        }
    }

    if (GUIView* bar = make_view(m_Layer, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM, 0.0f, 14.0f, m_Width - 4.0f,
                                 STRIP_HEIGHT, SCREEN_INK_SHADE)) {
        m_Widgets[OVERVIEW_STATUS_BAR] = bar;
        if (GUIText* status = make_text(m_Layer, bar, GUI_ANCHOR_CENTER, STATUS_SCALE, SCREEN_INK_DIM, HUD_ITEM_FONT)) {
            status->SetCanCollide(true);
            m_Widgets[OVERVIEW_STATUS] = status;
        }
    }

    m_View.BuildPickUp(m_Layer, body);
    m_View.BuildLocate(m_Layer, body);
    m_View.BuildSoundLink(m_Layer, body);

    RefreshOverview();
    ApplySize(m_Width, BASE_HEIGHT + OVERVIEW_EXTRA_HEIGHT);
    m_Page.m_Width = m_Width;
    m_Page.m_Height = m_Height;
}

void LoInfoVisitor::RelayOverview() {
    if (GUIObject* bar = m_Widgets[OVERVIEW_STATUS_BAR])
        bar->SetSize(m_Width - 4.0f, STRIP_HEIGHT);
    m_ViewWidth = m_Width - 4.0f;
    m_ViewHeight = m_Height - 4.0f;
    m_View.Resize(m_ViewWidth, m_ViewHeight);
}

void LoInfoVisitor::RefreshOverview() {
    FillInfo(PAGE_ALL);
    const PersonWindowRecord& person = m_Info.m_Person;
    if (GUIText* status = GUIText::FromObject(m_Widgets[OVERVIEW_STATUS])) {
        char shown[sizeof person.m_Status + 1];
        copy_name(shown, sizeof shown, person.m_Status);
        fit_text_to_width(shown, sizeof shown, status, m_Width - 50.0f, STATUS_SCALE, STATUS_SCALE);
        status->SetText(shown);
    }
    if (GUIButtonIcon* tracking = button_of(m_Widgets[OVERVIEW_TRACKING]))
        tracking->SetToggleState(person.m_Tracked != 1);
    m_View.Refresh();
}

void LoInfoVisitor::StepOverview(float dt) {
    m_View.StepViews();
    RefreshOverview();
    StepMarquee(dt);
    m_View.StepControls();
}

// A new thought enters at the right of the view and leaves past the strip's left edge; the
// game's pause holds it where it is.
void LoInfoVisitor::StepMarquee(float dt) {
    GUIText* text = GUIText::FromObject(m_Widgets[OVERVIEW_THOUGHT]);
    PersonWindowRecord& person = m_Info.m_Person;
    const uint8_t newest = person.m_NewThought;
    if (newest != PEEP_WINDOW_THOUGHT_NONE) {
        // Seen once: the record keeps the game's index until the thoughts change again.
        person.m_NewThought = PEEP_WINDOW_THOUGHT_NONE;
        if (newest < PEEP_THOUGHT_SLOTS) {
            char line[PEEP_WINDOW_LINE_BYTES + 1];
            copy_name(line, sizeof line, person.m_Thoughts[newest]);
            m_MarqueeActive = true;
            m_MarqueeX = m_ViewWidth;
            m_MarqueeTextWidth = 0.0f;
            if (text != nullptr) {
                text->SetText(line);
                float h = 0.0f;
                text->MeasureText(line, &m_MarqueeTextWidth, &h, THOUGHT_SCALE, THOUGHT_SCALE);
            }
        }
    }
    if (m_MarqueeActive) {
        if (g_GameSession == nullptr || !g_GameSession->IsPaused())
            m_MarqueeX -= MARQUEE_SPEED * dt;
        if (m_MarqueeX < -m_MarqueeTextWidth)
            m_MarqueeActive = false;
    }
    if (text == nullptr)
        return;
    if (m_MarqueeActive) {
        text->SetCanDraw(true);
        text->SetPositionXY(m_MarqueeX, 0.0f);
    } else {
        m_MarqueeX = m_ViewWidth;
        text->SetText("");
        text->SetCanDraw(false);
        text->SetPositionXY(m_MarqueeX, 0.0f);
    }
}

bool LoInfoVisitor::OnOverviewEvent(GUIObject* sender, int eventType) {
    if (m_View.OnEvent(sender, eventType))
        return true;
    GUIObject* tracking = m_Widgets[OVERVIEW_TRACKING];
    GUIObject* status = m_Widgets[OVERVIEW_STATUS];
    if (sender != tracking && sender != status)
        return false;
    if (eventType == GUI_EVENT_PRESS) {
        g_HudManager->PlayClickSound();
        return true;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return true;
    g_HudManager->PlayReleaseSoundPanned();
    m_View.ClearLocateToggle();
    if (sender == status) {
        // The status line is the sound link's second target.
        m_View.ToggleSoundLink();
        return true;
    }
    if (g_GameSession != nullptr) {
        // The toggle flipped on activation: on (normal look) now means tracking is asked off.
        GUIButtonIcon* button = button_of(tracking);
        const bool track = button != nullptr && !button->GetToggleState();
        g_GameSession->PersonWindowAdjustBool(m_Locator, &m_Info, PERSON_WINDOW_BOOL_TRACKED, track);
        m_View.ShowRefusal();
    }
    RefreshOverview();
    return true;
}
