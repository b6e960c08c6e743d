// The main bar's follow panel: names what the park view follows, opens (or highlights) that
// object's window on a tap, and for a followed guest offers the trail toggle and the arrows
// that step along the guest's trail.
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/Hud3DView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/frontend/LoMain01.h"
#include "hud/screens/info/InfoWindowCommon.h"

namespace {

constexpr int PANEL_LAYER = 3;
constexpr int BUTTON_LAYER = 15;
// On a screen 1024 pixels wide at scale 2, the panel gets 1024 / 2 - 212 = 300 units.
constexpr float SIDE_BARS = 102.0f + 102.0f + 8.0f;  // the widths kept free beside the panel

// The result is a divisor when the panel is sized, so a missing engine and a scale of zero both
// give 1.
float ui_scale() {
    HelixEngine* engine = HelixEngine::GetInstance();
    const float s = engine != nullptr ? engine->GetUIScale() : 1.0f;
    return s != 0.0f ? s : 1.0f;
}

float screen_width() {
    HelixEngine* engine = HelixEngine::GetInstance();
    return engine != nullptr ? float(engine->GetConfig().m_ScreenWidth) : 0.0f;
}

// Needs g_HudTemplates, which BuildFollowPanel has tested before it calls this. The templates are
// shared, so without the Reset the settings of the button made before would carry over.
GUIButtonIcon* make_arrow(GUIObject* parent, const char* id, float x, int image, int normal, int pressed) {
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetButtonSize(20.0f, 20.0f);
    t.SetButtonFrames(image, image, image, image, normal, pressed, pressed, pressed);
    return t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, BUTTON_LAYER), parent, 0, 1, id, x, 0.0f);
}

void show(GUIObject* widget, bool on) {
    if (widget != nullptr && widget->GetCanDraw() != on)
        widget->SetCanDraw(on);
}

}  // namespace

// Creates the panel as the root and hangs the toggle, the arrows, their backing and the label from
// it. Without templates or a panel it stops early, and the other follow methods test for the null
// handles.
void LoMain01::BuildFollowPanel() {
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.UseKeyButtonStyle();
    t.SetTextButtonTintNormal(0.5f, 0.5f, 0.5f, 1.0f);
    t.SetTextButtonTintPressed(0.2f, 0.2f, 0.2f, 1.0f);
    t.SetTextButtonSize(screen_width() / ui_scale() - SIDE_BARS, m_FollowPanelHeight);
    m_Follow.m_Panel = t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, PANEL_LAYER), nullptr, 1, 2, nullptr,
                                        nullptr, -3.0f, 16.0f);
    GUIButtonFrame* panel = m_Follow.m_Panel;
    if (panel == nullptr)
        return;

    t.Reset();
    t.SetButtonSize(16.0f, 16.0f);
    t.SetButtonFrames(265, 265, 265, 265, 3, 4, 4, 125);
    t.SetButtonTintNormal(1.0f, 1.0f, 1.0f, 1.0f);
    t.SetButtonTintPressed(1.0f, 1.0f, 1.0f, 1.0f);
    t.SetButtonTintDisabled(1.0f, 1.0f, 1.0f, 1.0f);
    t.SetButtonTintToggled(1.0f, 1.0f, 1.0f, 1.0f);
    // MakeButton and a toggle: the toggle style would replace these frames.
    if ((m_Follow.m_Activities = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, BUTTON_LAYER), panel, 2, 1,
                                              "GuestInfoActivities", -12.0f, 0.0f)) != nullptr) {
        m_Follow.m_Activities->SetToggle(true);
        m_Follow.m_Activities->SetToggleState(true);
    }
    // An unseen plate behind the arrows: alpha 0, yet it collides. Its x of 22 is midway between
    // the arrows at 12 and 32, and its 40 units match two arrows of 20. OnFollowEvent claims its
    // events and does nothing with them, so a tap where an arrow is hidden does not open the
    // followed object's window.
    if ((m_Follow.m_TrailBacking = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, BUTTON_LAYER))) != nullptr) {
        GUIView* backing = m_Follow.m_TrailBacking;
        screen_place(backing, panel, 0, 1, 22.0f, 0.0f, 40.0f, 20.0f);
        backing->SetColor(1.0f, 1.0f, 1.0f, 0.0f);
        backing->SetCanCollide(true);
    }
    m_Follow.m_TrailPrev = make_arrow(panel, "GuestInfoActivitiesPrev", 12.0f, 111, 127, 128);
    m_Follow.m_TrailNext = make_arrow(panel, "GuestInfoActivitiesNext", 32.0f, 112, 131, 132);

    if ((m_Follow.m_Text = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, PANEL_LAYER))) != nullptr) {
        GUIText* label = m_Follow.m_Text;
        label->SetParent(panel);
        label->SetHorzAnchor(1);
        label->SetVertAnchor(0);
        label->SetPositionXY(0.0f, -2.0f);
        label->SetCharSize(0.65f, 0.65f);
        label->SetColorV(SCREEN_INK_PALE);
        label->SetFont(g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(HUD_ITEM_FONT_OUTLINED)
                                                       : nullptr);
        label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
        label->SetVertJustify(GUIText::JUSTIFY_TOP);
    }
    // Nothing is shown before the first frame has asked what is followed.
    panel->SetCanDraw(false);
}

// Uses the same width formula as BuildFollowPanel; the two must stay alike, or a refit would
// change the panel on an unchanged screen.
void LoMain01::FitFollowPanel() {
    if (m_Follow.m_Panel != nullptr)
        m_Follow.m_Panel->SetSize(screen_width() / ui_scale() - SIDE_BARS, m_FollowPanelHeight);
}

// Leaves alone a trail this bar did not start, and does nothing when repeated, so
// RefreshFollowPanel can call it on each pass.
void LoMain01::HideTrail() {
    if (m_TrailShown && g_Hud3DView != nullptr)
        g_Hud3DView->HidePersonTrail();
    m_TrailShown = false;
}

void LoMain01::ReleaseFollowPanel() {
    if (m_TrailShown) {
        // The view follows the guest again, and the trail goes with the panel: a bar built
        // later starts with its toggle on and would never hide it.
        HideTrail();
        if (g_GameSession != nullptr) {
            // The swap comes first, so that the guest is the current target again when the
            // alternate is cleared; the other way round the guest would be dropped.
            g_GameSession->SwapViewTargets(0);
            g_GameSession->ClearViewAlternateTarget(0, LOCATOR_UNIQUE_NONE);
        }
    }
    lo_box_destroy(m_Follow.m_Panel);
    m_Follow = FollowWidgets{};
    m_FollowPanelShown = false;
}

// Settles one of three states. With nothing followed, the panel hides, the toggle goes back on and
// the trail ends. With a message open, the panel hides but a guest's toggle and trail are kept, so
// the controls return when the message closes. Otherwise the panel shows. The flag starts false so
// that after an early return HitTestExtra claims no taps.
void LoMain01::RefreshFollowPanel() {
    m_FollowPanelShown = false;
    FollowWidgets& f = m_Follow;
    if (f.m_Panel == nullptr || f.m_Activities == nullptr || f.m_Text == nullptr || g_GameSession == nullptr)
        return;
    const GameViewSubjectInfo& info = g_GameSession->GetViewSubjectInfo(0, 1);
    if (info.m_UniqueId == LOCATOR_UNIQUE_NONE) {
        f.m_Text->SetText("");
        show(f.m_Panel, false);
        if (!f.m_Activities->GetToggleState())
            f.m_Activities->SetToggleState(true);
        HideTrail();
    } else if (g_HudLayoutManager != nullptr && g_HudLayoutManager->FindLayout(LAYOUT_MESSAGE) != nullptr) {
        f.m_Text->SetText("");
        show(f.m_Panel, false);
    } else {
        m_FollowPanelShown = true;
        // The session gives the name and the status as one line.
        f.m_Text->SetText(info.m_Name);
        show(f.m_Panel, true);
    }
    if (f.m_TrailPrev == nullptr || f.m_TrailNext == nullptr)
        return;
    const int kind = g_HudManager != nullptr ? g_HudManager->GetFocusKind() : 0;
    // The panel's children are hidden with it; none is shown back over a hidden panel.
    show(f.m_Activities, m_FollowPanelShown && kind != 0);
    bool trail = false;
    // Only kind 1 can have a trail, and its toggle reads the other way round: off means trail on.
    // Any other kind, including the 0 used without a HUD manager, turns the toggle back on and
    // ends the trail, so it cannot outlast a change of focus.
    if (kind == 1) {
        trail = !f.m_Activities->GetToggleState();
    } else {
        if (!f.m_Activities->GetToggleState())
            f.m_Activities->SetToggleState(true);
        HideTrail();
    }
    trail = trail && m_FollowPanelShown;
    show(f.m_TrailBacking, trail);
    show(f.m_TrailPrev, trail && g_Hud3DView != nullptr && g_Hud3DView->TrailHasPrevious());
    show(f.m_TrailNext, trail && g_Hud3DView != nullptr && g_Hud3DView->TrailHasNext());
}

bool LoMain01::OnFollowEvent(GUIObject* sender, int eventType) {
    const FollowWidgets& f = m_Follow;
    // A null handle matches nothing, so a null sender is not taken for a widget that was never
    // built.
    const auto is = [sender](GUIObject* widget) { return widget != nullptr && sender == widget; };
    if (!is(f.m_Panel) && !is(f.m_Activities) && !is(f.m_TrailBacking) && !is(f.m_TrailPrev) && !is(f.m_TrailNext))
        return false;
    if (eventType != GUI_EVENT_RELEASE)
        return true;
    HudManager& hud = *g_HudManager;
    if (is(f.m_Panel)) {
        hud.PlayReleaseSoundPanned();
        OpenFollowedWindow();
    } else if (is(f.m_Activities)) {
        hud.PlayReleaseSoundPanned();
        ToggleTrail();
    } else if (is(f.m_TrailPrev)) {
        // Asked again because the arrow's visibility dates from the last RefreshFollowPanel, and
        // the trail may have changed since.
        if (g_Hud3DView != nullptr && g_Hud3DView->TrailHasPrevious()) {
            hud.PlayReleaseSoundPanned();
            g_Hud3DView->TrailSelectPrevious();
        }
    } else if (is(f.m_TrailNext)) {
        if (g_Hud3DView != nullptr && g_Hud3DView->TrailHasNext()) {
            hud.PlayReleaseSoundPanned();
            g_Hud3DView->TrailSelectNext();
        }
    }
    return true;
}

// Looks for an open window on the same subject before making room for a new one, so a second tap
// on the same ride highlights its window and closes no other.
void LoMain01::OpenFollowedWindow() {
    HudLayoutManager* layouts = g_HudLayoutManager;
    if (g_GameSession == nullptr || layouts == nullptr)
        return;
    // Copies: the session's records are overwritten by the next call.
    const int64_t id = g_GameSession->GetViewSubjectInfo(0, 0).m_UniqueId;
    if (id == LOCATOR_UNIQUE_NONE || layouts->FindLayout(LAYOUT_MESSAGE) != nullptr)
        return;
    const Locator locator = g_GameSession->LocatorFromUniqueId(id).m_Locator;
    const int kind = locator_kind(locator);
    if (kind == LOCATOR_KIND_NONE)
        return;
    const uint64_t subject = info_locator_subject(locator);
    if (HudLayout* open = layouts->FindLayoutByCategoryAndSubject(HUD_CATEGORY_INFO, subject)) {
        open->OnSubjectTapped(locator);
        open->Highlight();
        return;
    }
    // The right side runs only at the limit, so below it no window is closed. If none can be
    // closed, the tap opens nothing.
    if (layouts->CountLayoutsOfCategory(HUD_CATEGORY_INFO) >= HudLayoutManager::MAX_INFO_WINDOWS &&
        !layouts->CloseOldestInfoLayout())
        return;
    if (kind == LOCATOR_KIND_PERSON) {
        // Cleared first, so that m_IsGuest cannot be left over from the person looked up before.
        m_WorldInfo = WorldInfoRecord{};
        g_GameSession->GetWorldInfo(locator, &m_WorldInfo);
        if (m_WorldInfo.m_Person.m_IsGuest)
            HudGame::OpenGuestInfoForObject(locator);
        else
            HudGame::OpenStaffInfoForObject(locator);
    } else if (kind == LOCATOR_KIND_RIDE) {
        HudGame::OpenRideInfoForObject(locator);
    }
}

// Reads the toggle as the click left it: on means trail mode is ending, off that it begins.
void LoMain01::ToggleTrail() {
    if (g_GameSession == nullptr || m_Follow.m_Activities == nullptr)
        return;
    if (m_Follow.m_Activities->GetToggleState()) {
        // Trail mode ends: the view follows the guest again.
        g_GameSession->SetViewFollowTarget(0, LOCATOR_UNIQUE_NONE, 0);
        g_GameSession->SwapViewTargets(0);
        HideTrail();
        return;
    }
    // Puts the guest aside as the alternate target, so the view is free to move along the trail.
    // The branch above, SelectTab and ReleaseFollowPanel swap it back.
    g_GameSession->SwapViewTargets(0);
    if (g_Hud3DView == nullptr || g_HudManager == nullptr)
        return;
    g_Hud3DView->ShowPersonTrail(g_HudManager->GetFocusId());
    m_TrailShown = true;
    g_Hud3DView->TrailSelectLast();
}

// The tab number plays no part. With the toggle on there is no trail, and the early return
// matters: a swap then would put the guest aside instead of bringing it back.
void LoMain01::SelectTab(int tab) {
    (void)tab;
    GUIButtonIcon* toggle = m_Follow.m_Activities;
    if (toggle == nullptr || toggle->GetToggleState())
        return;
    if (g_GameSession != nullptr)
        g_GameSession->SwapViewTargets(0);
    toggle->SetToggleState(true);
    HideTrail();
}

// A panel hidden for a message lets the tap through to the park. Points on the edges count as
// inside.
bool LoMain01::HitTestExtra(const MthVector2& point) {
    GUIButtonFrame* panel = m_Follow.m_Panel;
    if (!m_FollowPanelShown || panel == nullptr || !panel->GetCanDraw())
        return false;
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    panel->GetClipBounds(&min, &max);
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}
