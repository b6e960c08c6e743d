// Tab 0 of the park window: a live preview of the park, the open/close button, the buy-land
// and buy-rights tools, locate and the sound-listener toggle.
#include <cmath>

#include "game/core/game_session.h"
#include "game/core/park_window_types.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMiniView.h"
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
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/info/LoInfoPark.h"

namespace {

// The frame is a few units larger than the preview; the 4.0f taken off the width in the methods
// below serves the same purpose sideways.
constexpr float PAGE_HEIGHT = 124.0f;
constexpr float PREVIEW_HEIGHT = 118.0f;
// Land and path picks only.
constexpr uint32_t GROUND_PICK_MASK = 0x80001u;

// Short names for entries of m_Widgets. An entry may be null, since the state and buy buttons
// depend on the park and the money rule, so the code below tests an entry before using it.
constexpr int SLOT_PREVIEW = LoInfoPark::STATUS_PREVIEW;
constexpr int SLOT_BORDER = LoInfoPark::STATUS_BORDER;
constexpr int SLOT_STATE = LoInfoPark::STATUS_STATE;
constexpr int SLOT_BUY_LAND = LoInfoPark::STATUS_BUY_LAND;
constexpr int SLOT_BUY_RIGHTS = LoInfoPark::STATUS_BUY_RIGHTS;
constexpr int SLOT_STRIP = LoInfoPark::STATUS_STRIP;
constexpr int SLOT_TEXT = LoInfoPark::STATUS_TEXT;
constexpr int SLOT_LOCATE = LoInfoPark::STATUS_LOCATE;
constexpr int SLOT_LISTEN_AREA = LoInfoPark::STATUS_LISTEN_AREA;
constexpr int SLOT_LISTEN_ICON = LoInfoPark::STATUS_LISTEN_ICON;

// Picture frames of the UI sheet.
constexpr int FRAME_BUY_LAND = 63;
constexpr int FRAME_BUY_RIGHTS = 62;

// An icon button at the top-right or bottom-right of the page: the picture in every state over
// the backings normal, pressed, disabled and off.
GUIButtonIcon* make_button(int layer, GUIObject* parent, int vert, const char* id, float x, float y, int picture,
                           int off, bool toggle) {
    // The four backings go in the order normal, pressed, disabled, off. Disabled shares the
    // pressed frame, so what tells one button from another is the picture and the `off` frame.
    GUIButtonIcon* button =
        info_icon_button(layer, parent, GUI_ANCHOR_RIGHT, vert, id, x, y, picture,
                         {SCREEN_FRAME_BUTTON, SCREEN_FRAME_BUTTON_PRESSED, SCREEN_FRAME_BUTTON_PRESSED, off});
    if (button != nullptr && toggle) {
        // The toggle reads backwards: true means the tool is idle. ShowBuyButtons keeps the same
        // sense by setting it to the negated active flag, and the release handler depends on it.
        button->SetToggle(true);
        button->SetToggleState(true);
    }
    return button;
}

}  // namespace

// Fills the page slots from the park record, then sizes the window. The state and buy buttons are
// optional, while the preview, strip, locate button and sound link are requested on every build.
void LoInfoPark::BuildStatusPage() {
    // Both flags describe the page being replaced: an armed tap or a pending preview reset must
    // not carry over to the new widgets.
    m_BuyTapArmed = false;
    m_PreviewResetPending = false;
    m_Width = PAGE_WIDTH;
    GUIObject* body = m_Frame.m_Body;
    const float w = m_Width - 4.0f;

    if (GUIObject* object = info_preview_view(m_Layer, body, w, PREVIEW_HEIGHT)) {
        // The slot has to be filled before SetUpPreview runs, because that method finds the view
        // through m_Widgets and returns early when the slot holds none.
        m_Widgets[SLOT_PREVIEW] = object;
        SetUpPreview();
        if (GUIFrameView* border = info_preview_border(m_Layer, object, w, PREVIEW_HEIGHT))
            m_Widgets[SLOT_BORDER] = border;
    }

    // Built with the open picture whatever the park's state is; UpdateStatusPage later swaps in
    // the picture that matches m_IsOpen.
    if (m_Info.m_Park != nullptr && m_Info.m_Park->m_CanOpen)
        m_Widgets[SLOT_STATE] = make_button(m_Layer, body, GUI_ANCHOR_TOP, "ParkInfoState", -14.0f, -14.0f,
                                            SCREEN_FRAME_STATUS_OPEN, SCREEN_FRAME_BUTTON_PRESSED, false);
    // Without money in play there is nothing to buy with, so both slots get no button here and the
    // tools can't be started from this page.
    if (!NoMoney()) {
        m_Widgets[SLOT_BUY_LAND] = make_button(m_Layer, body, GUI_ANCHOR_TOP, "ParkInfoBuyLand", -14.0f, -38.0f,
                                               FRAME_BUY_LAND, SCREEN_FRAME_BUTTON_TOGGLED, true);
        m_Widgets[SLOT_BUY_RIGHTS] = make_button(m_Layer, body, GUI_ANCHOR_TOP, "ParkInfoBuyRights", -14.0f, -62.0f,
                                                 FRAME_BUY_RIGHTS, SCREEN_FRAME_BUTTON_TOGGLED, true);
    }

    info_status_strip(m_Layer, body, 14.0f, w, m_Width - 26.0f, &m_Widgets[SLOT_STRIP], &m_Widgets[SLOT_TEXT]);
    m_Widgets[SLOT_LOCATE] = make_button(m_Layer, body, GUI_ANCHOR_BOTTOM, "InfoLocate", -14.0f, 14.0f,
                                         SCREEN_FRAME_LOCATE, SCREEN_FRAME_BUTTON_PRESSED, false);

    info_sound_link(m_Layer, body, m_ListenerLinked, &m_Widgets[SLOT_LISTEN_AREA], &m_Widgets[SLOT_LISTEN_ICON]);

    UpdateTab();
    SetWindowWidth(m_Width);
    SetWindowHeight(PAGE_HEIGHT);
}

// The preview takes a game view centred on the focus, at the view's usual zoom, and the game
// records which view shows the park.
void LoInfoPark::SetUpPreview() {
    // Runs at build time and again from StepStatusPage after ReleaseMiniView, so it reads the
    // focus and the slot afresh and keeps nothing of its own.
    GUIMiniView* preview = info_mini_view(m_Widgets[SLOT_PREVIEW]);
    if (preview == nullptr)
        return;
    preview->Setup(m_FocusX, m_FocusY, m_FocusZ, 0);
    if (g_GameSession == nullptr)
        return;
    const int view = preview->GetDrawViewIndex();
    // An index of -1 means that no game view was obtained. The zoom is skipped then, but the
    // session is still told -1, the same value ReleaseMiniView reports.
    if (view != -1)
        g_GameSession->ResetViewZoom(view);
    g_GameSession->ParkWindowAdjustValue(m_Locator, &m_Info, 0, view);
}

// Lays the page out for the window's present size. The strip follows the width and keeps its fixed
// height, while the preview and its border take both dimensions, less 4 units.
void LoInfoPark::RelayStatusPage() {
    const float w = m_Width - 4.0f;
    const float h = m_Height - 4.0f;
    if (GUIObject* strip = m_Widgets[SLOT_STRIP])
        strip->SetSize(w, INFO_STRIP_HEIGHT);
    info_fit_preview(m_Widgets[SLOT_PREVIEW], m_Widgets[SLOT_BORDER], w, h);
}

void LoInfoPark::UpdateStatusPage() {
    if (m_Info.m_Park == nullptr)
        return;
    // One reading of the flag drives both the picture and the text, so the button and the status
    // line can't disagree.
    const bool open = m_Info.m_Park->m_IsOpen != 0;
    if (GUIButtonIcon* state = info_button_icon(m_Widgets[SLOT_STATE])) {
        DataTexture* sheet = hud_ui_item(HUD_ITEM_UI);
        const int frame = open ? SCREEN_FRAME_STATUS_OPEN : SCREEN_FRAME_STATUS_CLOSED;
        // Just the normal and down pictures follow the park's state; the remaining states keep
        // what make_button gave them.
        for (int s : {GUI_BUTTON_STATE_NORMAL, GUI_BUTTON_STATE_DOWN})
            state->SetStateImage(s, sheet, frame, false, nullptr, nullptr, nullptr, nullptr, -1, false, nullptr);
        state->RefreshState();
    }
    if (GUIText* status = GUIText::FromObject(m_Widgets[SLOT_TEXT]))
        status->SetText(hud_text(open ? "HUD_PARK_PARK_OPEN" : "HUD_PARK_PARK_CLOSED"));
}

// Per-frame upkeep of the preview and the sound link. The elapsed time is unused because nothing
// here is timed.
void LoInfoPark::StepStatusPage(float) {
    GUIMiniView* preview = info_mini_view(m_Widgets[SLOT_PREVIEW]);
    // Set by ReleaseMiniView. With no preview widget the request stays pending instead of being
    // dropped, so a later step can still honour it.
    if (m_PreviewResetPending && preview != nullptr) {
        SetUpPreview();
        m_PreviewResetPending = false;
    }
    // The link can be lost without a tap on this page, so the flag is checked on every step and
    // the icon below follows it.
    if (m_ListenerLinked && info_lost_listener(preview))
        m_ListenerLinked = false;
    // Also after the whole window was shown again, which shows every part.
    GUIObject* icon = m_Widgets[SLOT_LISTEN_ICON];
    // The icon is touched just while the window root is drawn, and just when its visibility
    // differs from the flag; otherwise a hidden window could get a visible icon.
    if (icon != nullptr && m_Frame.m_Root != nullptr && m_Frame.m_Root->GetCanDraw() &&
        icon->GetCanDraw() != m_ListenerLinked)
        icon->SetCanDraw(m_ListenerLinked);
}

void LoInfoPark::ToggleListener() { info_toggle_sound_link(m_ListenerLinked, m_Widgets[SLOT_LISTEN_ICON]); }

// A press gives sound alone; the action waits for the release. One release runs at most one branch
// of the chain below.
void LoInfoPark::OnStatusPageEvent(GUIObject* sender, int eventType) {
    if (sender == nullptr || g_HudManager == nullptr)
        return;
    GUIObject* state = m_Widgets[SLOT_STATE];
    GUIObject* land = m_Widgets[SLOT_BUY_LAND];
    GUIObject* rights = m_Widgets[SLOT_BUY_RIGHTS];
    GUIObject* locate = m_Widgets[SLOT_LOCATE];
    GUIObject* listen = m_Widgets[SLOT_LISTEN_AREA];
    GUIObject* status = m_Widgets[SLOT_TEXT];
    if (eventType == GUI_EVENT_PRESS) {
        for (GUIObject* control : {state, land, rights, locate, listen, status})
            if (control != nullptr && sender == control)
                g_HudManager->PlayClickSound();
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    if (GUIMiniView* preview = info_mini_view(m_Widgets[SLOT_PREVIEW]); preview != nullptr && sender == preview) {
        info_forward_preview_tap(preview);
    } else if (state != nullptr && sender == state) {
        g_HudManager->PlayReleaseSoundPanned();
        if (g_GameSession != nullptr && m_Info.m_Park != nullptr) {
            // Passes the wanted state, not the current one: a park with m_IsOpen 1 sends false and
            // a closed one sends true. The page is then updated from the record, so a refusal
            // leaves the old state showing.
            g_GameSession->ParkWindowAdjustBool(m_Locator, &m_Info, 2, m_Info.m_Park->m_IsOpen == 0);
            info_show_change_error();
        }
        UpdateTab();
    } else if ((land != nullptr && sender == land) || (rights != nullptr && sender == rights)) {
        g_HudManager->PlayReleaseSoundPanned();
        const bool isLand = sender == land;
        // The toggle flipped on activation: on now means the tool was running.
        GUIButtonIcon* button = info_button_icon(sender);
        // Example: an idle tool has toggle true; the tap makes it false, so StartBuyTool runs.
        // Tapping again makes it true, so EndBuyTool runs.
        if (button != nullptr && button->GetToggleState())
            EndBuyTool(isLand);
        else
            StartBuyTool(isLand);
        // Sets both toggles from the active flags. If the start was refused the flag is still
        // false and the button returns to idle; if the other tool was ended by the start, its
        // button is reset too.
        ShowBuyButtons();
    } else if (locate != nullptr && sender == locate) {
        // The main bar is optional here: when it isn't found, the main view still goes to the
        // park.
        if (g_HudLayoutManager != nullptr)
            if (HudLayout* bar = g_HudLayoutManager->FindLayout(LAYOUT_MAIN01))
                bar->SelectTab(0);
        g_HudManager->PlayReleaseSoundPanned();
        if (g_GameSession != nullptr)
            g_GameSession->ZoomMainViewToObject(m_Locator, 0, 2);
    } else if ((status != nullptr && sender == status) || (listen != nullptr && sender == listen)) {
        g_HudManager->PlayReleaseSoundPanned();
        ToggleListener();
    }
}

// Starts one tool after ending both, so the two active flags are never set together by this
// method. ApplyBuyTool relies on that, since it looks at the land flag first.
void LoInfoPark::StartBuyTool(bool land) {
    EndBuyTools();
    if (g_GameSession == nullptr)
        return;
    if (land)
        g_GameSession->BeginBuyLandTool();
    else
        g_GameSession->BeginBuyRightsTool();
    const LandOwnershipResult& begun = g_GameSession->GetBuyRecord().m_Result;
    // A negative status is a refusal. Its text is shown and the method leaves before the active
    // flag is set, so EndBuyTool later does nothing for a tool that never began.
    if (begun.m_Status < 0) {
        info_warn(begun.m_Text);
        return;
    }
    (land ? m_BuyLandActive : m_BuyRightsActive) = true;
    // One world tool at a time: the open construction tool closes.
    if (g_HudManager == nullptr || g_HudGame == nullptr)
        return;
    // Reached just after a successful start, so a refused buy tool leaves the construction tool
    // open.
    switch (g_HudManager->GetConstructionMode()) {
    case HUD_CONSTRUCTION_TERRAFORM: g_HudGame->CloseTerraformTool(); break;
    case HUD_CONSTRUCTION_PATH: g_HudGame->ClosePathTool(); break;
    case HUD_CONSTRUCTION_SCENERY: g_HudGame->CloseSceneryTool(); break;
    // Ride mode needs more than the mode value: the tool is closed just when its construction or
    // design placement layout is open.
    case HUD_CONSTRUCTION_RIDE:
        if (g_HudLayoutManager != nullptr && (g_HudLayoutManager->IsLayoutOpen(LAYOUT_RIDE_CONSTRUCTION) ||
                                              g_HudLayoutManager->IsLayoutOpen(LAYOUT_RIDE_DESIGN_PLACE)))
            g_HudGame->CloseRideTool();
        break;
    default: break;
    }
}

// Only a tool this window started.
void LoInfoPark::EndBuyTool(bool land) {
    // A reference, so clearing it below changes the member for the chosen tool.
    bool& active = land ? m_BuyLandActive : m_BuyRightsActive;
    if (!active)
        return;
    // The flags are cleared before the session is looked at, so the window's own state is idle
    // even when there is no session to tell.
    active = false;
    m_BuyTapArmed = false;
    if (g_GameSession == nullptr)
        return;
    if (land)
        g_GameSession->EndBuyLandTool();
    else
        g_GameSession->EndBuyRightsTool();
}

void LoInfoPark::EndBuyTools() {
    EndBuyTool(true);
    EndBuyTool(false);
}

void LoInfoPark::ShowBuyButtons() {
    if (GUIButtonIcon* land = info_button_icon(m_Widgets[SLOT_BUY_LAND]))
        land->SetToggleState(!m_BuyLandActive);
    if (GUIButtonIcon* rights = info_button_icon(m_Widgets[SLOT_BUY_RIGHTS]))
        rights->SetToggleState(!m_BuyRightsActive);
}

// The mode value is ignored: any mode change ends the running buy tool, and the buttons are then
// reset to match.
void LoInfoPark::SetMode(int) {
    EndBuyTools();
    ShowBuyButtons();
}

// Buys the tile under a screen point with whichever tool is active. It does nothing off tab 0,
// with no tool running or without a session.
void LoInfoPark::ApplyBuyTool(const MthVector2& at, bool warnings) {
    if (m_CurrentTab != 0 || (!m_BuyLandActive && !m_BuyRightsActive) || g_GameSession == nullptr)
        return;
    // A point covered by the HUD belongs to the HUD; without this test a tap on a button would
    // also buy the land behind it.
    if (g_HudLayoutManager != nullptr && g_HudLayoutManager->IsPointOverLayout(at))
        return;
    if (g_HudGame != nullptr)
        g_HudGame->CloseMagnifier();
    // Screen positions are floats and the pick wants whole pixels, so they are rounded, not cut:
    // 10.6 becomes 11. The mask limits what can be hit.
    const PickResult& pick =
        g_GameSession->LocateAtScreenPoint(0, int32_t(std::lround(at.x)), int32_t(std::lround(at.y)), GROUND_PICK_MASK);
    if (pick.m_HitType < 0)
        return;
    // Copied out of the session's pick before the purchase call, so that call can't change the
    // tile being bought.
    const int32_t x = pick.m_TileX, y = pick.m_TileY;
    const LandOwnershipResult& result =
        (m_BuyLandActive ? g_GameSession->BuyLandAt(x, y) : g_GameSession->BuyRightsAt(x, y)).m_Result;
    // Zero counts as success. The cost floats up at the position the result reports.
    if (result.m_Status >= 0) {
        if (g_HudGame != nullptr)
            if (Hud3DView* view = g_HudGame->GetParkView())
                view->ShowFloatingCost(0, result.m_Result, result.m_X, result.m_Y, result.m_Z);
    } else if (warnings) {
        // With `warnings` false a refusal is silent, which lets a caller try many tiles without a
        // message for each.
        info_warn(result.m_Text);
    }
}

// Gives the game view back: the widget and the session both get -1. The pending flag makes
// StepStatusPage set the preview up again.
void LoInfoPark::ReleaseMiniView() {
    if (GUIMiniView* preview = info_mini_view(m_Widgets[SLOT_PREVIEW]))
        preview->SetDrawViewIndex(-1);
    if (g_GameSession != nullptr)
        g_GameSession->ParkWindowAdjustValue(m_Locator, &m_Info, 0, -1);
    m_PreviewResetPending = true;
}

GUIObject* LoInfoPark::GetMiniView() { return m_CurrentTab == 0 ? info_mini_view(m_Widgets[SLOT_PREVIEW]) : nullptr; }

// The buttons lie over the preview, so being inside it isn't enough: a point on one of the listed
// buttons is refused and stays with that button.
bool LoInfoPark::MiniViewHitTest(const MthVector2& point) {
    GUIObject* preview = GetMiniView();
    if (preview == nullptr || !hud_widget_covers(preview, point))
        return false;
    for (int slot : {SLOT_STATE, SLOT_BUY_LAND, SLOT_BUY_RIGHTS, SLOT_LOCATE})
        if (hud_widget_covers(m_Widgets[slot], point))
            return false;
    return true;
}
