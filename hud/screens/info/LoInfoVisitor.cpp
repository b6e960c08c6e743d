/*
 * Opens a window about one guest and routes its tabs, updates and input. The registered layout
 * function reaches a factory, which checks the locator before the constructor builds the frame and
 * opens the window. The overview tab is built, stepped and handled here, while the other tabs go
 * through the function table from visitor_page_steps. Both sides share m_Info, the window's copy
 * of the guest record, and m_Page, in which a page leaves the size it wants for ApplyPageSize to
 * pass on. Page widgets of all tabs reuse the same slots, so one page must be released before the
 * next is built.
 */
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
#include "hud/screens/common/ScreenFrames.h"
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
    // Both remaining forms carry the guest as an untyped pointer, so whoever raises them must pass
    // a Locator or null.
    const auto* locator = static_cast<const Locator*>(args.m_Object);
    if (locator == nullptr)
        return nullptr;
    return LoInfoVisitor::CreateForObject(*locator, args.m_Form == HUD_OPEN_GUEST_WINDOW_AT_TAB && args.m_A != 0);
}

namespace {

constexpr uint32_t FIRST_TAB_BIT = 3;

// Both factories read m_Window from this before any window exists, and the constructor hands the
// whole of it to the base class.
constexpr LoInfoPerson::Shape SHAPE = {LoInfoVisitor::WIDGET_SLOTS,
                                       LoInfoVisitor::TAB_COUNT,
                                       FIRST_TAB_BIT,
                                       LoInfoVisitor::FIRST_PAGE_SLOT,
                                       "GuestInfoTab%d",
                                       "InfoVisitorText%llX",
                                       "LoInfoVisitor"};

}  // namespace

// The check comes before the allocation, so a locator that is not a person gives null and leaves
// nothing to free.
LoInfoVisitor* LoInfoVisitor::Create(const Locator& picked) {
    if (!IsPerson(picked, SHAPE.m_Window))
        return nullptr;
    return new LoInfoVisitor(picked, HUD_PLACE_AT_POINTER);
}

LoInfoVisitor* LoInfoVisitor::CreateForObject(const Locator& locator, bool placeBeside) {
    if (!IsPerson(locator, SHAPE.m_Window))
        return nullptr;
    int placement = HUD_PLACE_AT_POINTER;
    if (placeBeside) {
        HelixEngine* engine = HelixEngine::GetInstance();
        // On a screen 1024 wide the half is 512: a pointer at 300 opens the window top right, one
        // at 512 or beyond top left. Without an engine the half is 0, and a pointer at 0 is then
        // not below it, which gives top left.
        const float half = engine != nullptr ? float(engine->GetConfig().m_ScreenWidth) / 2.0f : 0.0f;
        const float x = g_HudManager != nullptr ? g_HudManager->GetPointerPosition().x : 0.0f;
        placement = x < half ? HUD_PLACE_TOP_RIGHT : HUD_PLACE_TOP_LEFT;
    }
    return new LoInfoVisitor(locator, placement);
}

LoInfoVisitor::LoInfoVisitor(const Locator& locator, int placement) : LoInfoPerson(SHAPE, locator) {
    // BuildTab carries the window, slots, layer and body over from m_Page, so all four are put
    // there before Open, which comes last.
    m_Page.m_Window = this;
    m_Page.m_Slots = &m_Widgets[FIRST_PAGE_SLOT];
    if (BuildFrame(placement, DEFAULT_WIDTH, DEFAULT_HEIGHT))
        m_Page.m_Body = m_Frame.m_Body;
    m_Page.m_Layer = m_Layer;
    Open(true);
}

// The guest is put back before the widgets are released. Inside a destructor the virtual
// ReleaseWidgets call runs this class's version, so the page's body pointer is cleared too.
LoInfoVisitor::~LoInfoVisitor() {
    m_View.PutBack();
    ReleaseWidgets();
}

// Called after a page's refresh, step or event, any of which may have written a new size. Equal
// sizes skip ApplySize, so a page stepped every frame does not resize the window every frame.
void LoInfoVisitor::ApplyPageSize() {
    if (m_Page.m_Width != m_Width || m_Page.m_Height != m_Height)
        ApplySize(m_Page.m_Width, m_Page.m_Height);
}

// ---- Tabs -----------------------------------------------------------------------------------------

void LoInfoVisitor::BuildTab() {
    // An unknown tab leaves the page state as it was, because this test comes before the reset
    // below.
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
    // The page starts from the window's present size, so one that sets no height keeps the height
    // the window had.
    fresh.m_Width = m_Width;
    fresh.m_Height = m_Height;
    m_Page = fresh;
    m_View.BeginPage();
    if (m_CurrentTab == VISITOR_TAB_OVERVIEW) {
        // The overview fills the record and sizes the window itself, so it skips the shared steps
        // below.
        BuildOverview();
        return;
    }
    // The game learns the page shown.
    FillInfo(m_CurrentTab);
    // The width is reset before the build step, which may replace it, so a page does not inherit
    // the width of the tab before it. The size is applied last because the build step is what
    // decides it.
    m_Page.m_Width = DEFAULT_WIDTH;
    if (const VisitorPageSteps* steps = visitor_page_steps(m_CurrentTab))
        if (steps->m_Build != nullptr)
            steps->m_Build(m_Page, m_Info.m_Person);
    ApplySize(m_Page.m_Width, m_Page.m_Height);
}

// Does nothing while the window takes no input. A page whose table entry has no refresh function,
// such as the rides list, stays as it was built.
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
    ReleasePageSlots();
    // This is a second pointer to a list that also sits in a page slot. Left set, GetScrollContent
    // would go on using the list after its slot was released.
    m_Page.m_RideList = nullptr;
    m_MarqueeActive = false;
}

void LoInfoVisitor::SelectTab(int tab) {
    if (tab < 0 || tab >= TAB_COUNT) {
        engine_log("LoInfoVisitor Error : Unknown tab");
        return;
    }
    // Choosing the open tab again only puts the tab row back in its right state; the page is not
    // rebuilt, so a selected row stays selected.
    if (tab == m_CurrentTab) {
        m_Tabs.Apply(m_CurrentTab);
        return;
    }
    SwitchTab(tab);
}

void LoInfoVisitor::ReleaseWidgets() {
    LoInfoPerson::ReleaseWidgets();
    // The page holds its own copy of the frame's body pointer, which must not outlive the widgets
    // the base class has just released.
    m_Page.m_Body = nullptr;
}

GUIObject* LoInfoVisitor::GetScrollContent() const {
    return m_Page.m_RideList != nullptr ? m_Page.m_RideList->GetContentView() : nullptr;
}

// ---- The HUD's calls ------------------------------------------------------------------------------

bool LoInfoVisitor::Update(float dt) {
    // The base result is returned on every path, so a window that takes no input can still report
    // that it has finished.
    const bool finished = HudLayout::Update(dt);
    // Keeps the ride list's content on the same layer as the frame's root. It runs before the
    // input check, so the two stay together even while the window takes no input, and a negative
    // layer means there is nowhere to move to.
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
            // A step can also change the page's size, so the window is fitted right after it.
            ApplyPageSize();
        }
    }
    return finished;
}

void LoInfoVisitor::Refresh() {
    LoInfoPerson::Refresh();
    // Copied after the base refresh, so the title shows the name as that call leaves it in the
    // record.
    utf8_copy_bounded(m_Name, sizeof m_Name, m_Info.m_Person.m_Name);
    ShowTitle();
}

// TakeEvent filters first, then the open page is asked, and only what the page declines goes on to
// the frame. An event a page takes therefore never moves or closes the window as well.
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
    FrameEvent(sender, eventType);
}

void LoInfoVisitor::OnTouchBegan(int, const MthVector2& at) {
    if (AcceptsInput() && m_CurrentTab == VISITOR_TAB_OVERVIEW)
        m_View.OnTouchBegan(at);
}

void LoInfoVisitor::OnTouchEnded(int, const MthVector2& at) {
    if (AcceptsInput() && m_CurrentTab == VISITOR_TAB_OVERVIEW) {
        m_View.OnTouchEnded(at);
        // Letting go can change what the view and its buttons show, so they are redrawn at once
        // instead of at the next step.
        RefreshOverview();
    }
}

bool LoInfoVisitor::MiniViewHitTest(const MthVector2& point) {
    // The tab is tested first because the slot numbers are shared: on another tab
    // OVERVIEW_TRACKING can hold one of that page's widgets.
    return m_CurrentTab == VISITOR_TAB_OVERVIEW && m_View.MiniViewHitTest(point, {m_Widgets[OVERVIEW_TRACKING]});
}

// ---- The overview ---------------------------------------------------------------------------------

namespace {

// Used both to draw and to measure the thought. If the two differed, the text would vanish too
// early or too late.
constexpr float THOUGHT_SCALE = 0.6f;

}  // namespace

void LoInfoVisitor::BuildOverview() {
    FillInfo(VISITOR_TAB_OVERVIEW);
    m_MarqueeActive = false;
    BuildView(DEFAULT_WIDTH);
    GUIObject* body = m_Frame.m_Body;

    // The thought line scrolls inside a clipped strip along the top.
    const float e = m_Width - 24.0f;
    // With a window width of 180, e is 156 and the strip's middle lies at 84, so it covers 6 to
    // 162 and leaves the right end to the tracking button.
    if (GUIView* strip = screen_view(m_Layer, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, e / 2.0f + 6.0f, -14.0f, e,
                                     INFO_STRIP_HEIGHT, SCREEN_INK_CLEAR)) {
        strip->SetCanScissor(true);
        m_Widgets[OVERVIEW_STRIP] = strip;
        if (GUIText* thought =
                screen_text(m_Layer, strip, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, 0.0f, 0.0f, THOUGHT_SCALE,
                            SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT, HUD_ITEM_FONT_OUTLINED)) {
            // Hidden until StepMarquee has a thought to show.
            thought->SetCanDraw(false);
            m_Widgets[OVERVIEW_THOUGHT] = thought;
        }
    }

    if (g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        // The frames are set on the shared templates object, so this has to come before the
        // MakeButton call that uses them.
        t.SetButtonFrames(SCREEN_FRAME_TRACKING, SCREEN_FRAME_TRACKING, SCREEN_FRAME_TRACKING, SCREEN_FRAME_TRACKING,
                          SCREEN_FRAME_BUTTON, SCREEN_FRAME_BUTTON_PRESSED, SCREEN_FRAME_BUTTON_TOGGLED,
                          SCREEN_FRAME_BUTTON_TOGGLED);
        if (GUIButtonIcon* tracking = screen_make(GUITYPE_BUTTON_ICON, m_Layer, [&](GUIObject* made) {
                return t.MakeButton(made, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, "GuestInfoTracking", -14.0f, -14.0f);
            })) {
            tracking->SetToggle(true);
            tracking->SetToggleState(true);
            m_Widgets[OVERVIEW_TRACKING] = tracking;
        }
    }

    BuildStatus(OVERVIEW_STATUS_BAR);
    BuildViewControls();

    // Runs once all the widgets exist, so the page shows the record from its first frame.
    RefreshOverview();
    ApplySize(m_Width, BASE_HEIGHT + VIEW_PAGE_HEIGHT);
    // The overview sizes the window directly, so the result is copied back to keep the page state
    // in agreement with it.
    m_Page.m_Width = m_Width;
    m_Page.m_Height = m_Height;
}

void LoInfoVisitor::RefreshOverview() {
    RefreshStatus(OVERVIEW_STATUS_BAR);
    // The toggle is inverted: a guest with m_Tracked at 1 shows the button toggled off, and any
    // other value shows it on.
    if (GUIButtonIcon* tracking = info_button_icon(m_Widgets[OVERVIEW_TRACKING]))
        tracking->SetToggleState(m_Info.m_Person.m_Tracked != 1);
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
    // The text may be missing. The rest still runs, so the new thought is taken from the record
    // and the timing goes on without it.
    GUIText* text = GUIText::FromObject(m_Widgets[OVERVIEW_THOUGHT]);
    PersonWindowRecord& person = m_Info.m_Person;
    const uint8_t newest = person.m_NewThought;
    if (newest != PEEP_WINDOW_THOUGHT_NONE) {
        // Seen once: the record keeps the game's index until the thoughts change again.
        person.m_NewThought = PEEP_WINDOW_THOUGHT_NONE;
        // An index past the thought slots is used up without disturbing a thought already running.
        // A valid one replaces the running thought and starts again from the right.
        if (newest < PEEP_THOUGHT_SLOTS) {
            char line[PEEP_WINDOW_LINE_BYTES + 1];
            utf8_copy_bounded(line, sizeof line, person.m_Thoughts[newest]);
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
        // With no session the text keeps moving. A step of 0.5 seconds moves it 24 units left.
        if (g_GameSession == nullptr || !g_GameSession->IsPaused())
            m_MarqueeX -= MARQUEE_SPEED * dt;
        // The text has left once its full width is past zero. Starting at 168 with a text 200
        // wide, it travels 368 units, about 7.7 seconds.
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
    GUIObject* tracking = m_Widgets[OVERVIEW_TRACKING];
    // NotOurs lets OnEvent hand the event to the frame. Only OwnReleased goes on below, where it
    // is treated as the tracking button.
    switch (TakeViewPageEvent(sender, eventType, OVERVIEW_STATUS_BAR, {tracking})) {
    case ViewPageEvent::NotOurs: return false;
    case ViewPageEvent::Taken: return true;
    case ViewPageEvent::OwnReleased: break;
    }
    if (g_GameSession != nullptr) {
        // The toggle flipped on activation: on (normal look) now means tracking is asked off.
        GUIButtonIcon* button = info_button_icon(tracking);
        // For a tracked guest the button shows off; the press flips it on, so track becomes false
        // and tracking is asked to stop. A missing button also asks for false.
        const bool track = button != nullptr && !button->GetToggleState();
        g_GameSession->PersonWindowAdjustBool(m_Locator, &m_Info, PERSON_WINDOW_BOOL_TRACKED, track);
        m_View.ShowRefusal();
    }
    // Sets the button from the record again, so a request that did not change the record does not
    // leave the button in its pressed state.
    RefreshOverview();
    return true;
}
