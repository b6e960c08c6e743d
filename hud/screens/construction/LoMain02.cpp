/*
 * Builds the row of four tool buttons and turns a release on one into raising or opening that
 * tool's screen. Every button has a larger invisible touch area, and ButtonOf maps both to the
 * same index, so OnEvent treats them alike apart from the pressed look. Hotkeys take the same
 * path: OnInputPressed feeds a release event for the matching button and then picks a tab.
 * Activate needs the HUD manager, the layout manager and the game HUD, and does nothing if one of
 * them is null.
 */
#include "hud/screens/construction/LoMain02.h"

#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/BuildBarCommon.h"
#include "hud/screens/common/ScreenFree.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/construction/HudPath.h"
#include "hud/screens/construction/HudRide.h"

HUD_LAYOUT(LAYOUT_MAIN02, HUD_OPEN_LAYOUT, lo_main02_create) { return new LoMain02(); }

namespace {

constexpr int LAYER = 15;
// The hotkeys' actions and the terraform tab each opens (-1: none).
constexpr int RESEARCH_TAB = 6;

// One button's frames, place and id. m_Image is used for all four states, so only the icon and the
// tints change when the button is pressed, disabled or toggled.
struct ButtonShape {
    int m_Image;
    int m_IconNormal;
    int m_IconOther;  // pressed, disabled and toggled
    float m_X;
    float m_IconY;
    const char* m_Id;
};
// Indexed by the Button enum, so the rows must stay in the order TERRAFORM, SCENERY, PATH, RIDES.
constexpr ButtonShape BUTTONS[LoMain02::BUTTON_COUNT] = {
    {67, 127, 128, 12.0f, 2.0f, "Main02Terraform"},
    {64, 129, 130, 36.0f, 2.0f, "Main02Scenery"},
    {68, 129, 130, 60.0f, 1.0f, "Main02Path"},
    {104, 131, 132, 84.0f, 2.0f, "Main02Rides"},
};

// The screens of each tool, raised in this order when one is open.
constexpr int TERRAFORM_SCREENS[] = {LAYOUT_TERRAFORM};
constexpr int SCENERY_SCREENS[] = {LAYOUT_SCENERY_SELECTOR};
constexpr int PATH_SCREENS[] = {LAYOUT_PATH_CONSTRUCTION};
// The ride tool has several screens, so its button can raise whichever of them is open instead of
// starting the tool again.
constexpr int RIDE_SCREENS[] = {LAYOUT_RIDE_SELECTOR, LAYOUT_RIDE_DESIGN, LAYOUT_RIDE_DESIGN_PLACE,
                                LAYOUT_RIDE_CONSTRUCTION};

HudLayout* open_screen_of(int button) {
    switch (button) {
    case LoMain02::TERRAFORM: return build_bar_open_screen(TERRAFORM_SCREENS);
    case LoMain02::SCENERY: return build_bar_open_screen(SCENERY_SCREENS);
    case LoMain02::PATH: return build_bar_open_screen(PATH_SCREENS);
    default: return build_bar_open_screen(RIDE_SCREENS);
    }
}

// Terraforming over a footpath run or a ride under construction keeps that tool: only the
// terraform window opens.
bool keeps_running_build() {
    if (g_HudGame == nullptr)
        return false;
    // A path tool that exists decides alone; the ride tool is asked only when there is no path
    // tool.
    if (HudPath* path = g_HudGame->GetPathTool())
        return path->IsConstructing();
    HudRide* ride = g_HudGame->GetRideTool();
    return ride != nullptr && ride->IsBuilding();
}

}  // namespace

LoMain02::LoMain02() { BuildWidgets(); }

LoMain02::~LoMain02() { ReleaseWidgets(); }

void LoMain02::BuildWidgets() {
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.UseDefaultPanelColour();
    t.Reset();
    m_Panel = build_bar_plate(t, LAYER, 96.0f, 52.0f);
    if (m_Panel == nullptr)
        return;

    t.SetButtonSize(24.0f, 24.0f);
    t.SetButtonTintNormal(1.0f, 1.0f, 1.0f, 1.0f);
    t.SetButtonTintPressed(0.8f, 0.8f, 0.8f, 1.0f);
    t.SetButtonTintDisabled(0.8f, 0.8f, 0.8f, 1.0f);
    t.SetButtonTintToggled(1.0f, 1.0f, 1.0f, 1.0f);
    t.SetButtonIconTintToggled(0.95f, 0.9f, 0.85f, 1.0f);
    for (int b = 0; b < BUTTON_COUNT; ++b) {
        const ButtonShape& s = BUTTONS[b];
        // The touch area first, under its button: the terraform one is wider and reaches the
        // screen's edge.
        if (GUIView* area = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, LAYER))) {
            area->SetParent(m_Panel);
            area->SetHorzAnchor(GUI_ANCHOR_LEFT);
            area->SetVertAnchor(GUI_ANCHOR_CENTER);
            const bool terraform = b == TERRAFORM;
            // The areas are 40 high against the 24 of the buttons, which lets a slightly missed
            // touch still count.
            area->SetSize(terraform ? 48.0f : 24.0f, 40.0f);
            area->SetPositionXY(terraform ? 0.0f : s.m_X, -8.0f);
            area->SetColorV(SCREEN_INK_CLEAR);
            // The area is drawn in a clear ink but still collides, so it can receive touches.
            area->SetCanCollide(true);
            area->SetCheckParentCollision(false);
            m_Areas[b] = area;
        }
        t.SetButtonFrames(s.m_Image, s.m_Image, s.m_Image, s.m_Image, s.m_IconNormal, s.m_IconOther, s.m_IconOther,
                          s.m_IconOther);
        m_Buttons[b] = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), m_Panel, GUI_ANCHOR_LEFT,
                                    GUI_ANCHOR_CENTER, s.m_Id, s.m_X, 0.0f);
        build_bar_tool_icon(m_Buttons[b], 30.0f, s.m_IconY);
    }
}

void LoMain02::ReleaseWidgets() {
    // The panel's children go with it; the references are cleared together.
    screen_free(m_Panel);
    for (int b = 0; b < BUTTON_COUNT; ++b) {
        m_Buttons[b] = nullptr;
        m_Areas[b] = nullptr;
    }
}

GUIObject* LoMain02::GetRoot() { return m_Panel; }

bool LoMain02::HitTest(const MthVector2& point) {
    if (m_Panel == nullptr || !m_Panel->GetCanDraw())
        return false;
    HudRect r = build_bar_bounds(m_Panel);
    // Only the low edges move, which widens the rectangle to the left and below: a left edge at
    // 500 accepts touches from 436.
    r.m_X0 -= HIT_MARGIN;
    r.m_Y0 -= HIT_MARGIN;
    return build_bar_inside(r, point);
}

int LoMain02::ButtonOf(const GUIObject* sender) const {
    if (sender == nullptr)
        return -1;
    // The null checks keep a widget that failed to spawn from being compared at all.
    for (int b = 0; b < BUTTON_COUNT; ++b)
        if ((m_Buttons[b] != nullptr && sender == m_Buttons[b]) || (m_Areas[b] != nullptr && sender == m_Areas[b]))
            return b;
    return -1;
}

void LoMain02::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput())
        return;
    HudLayout::OnEvent(sender, eventType);
    const int b = ButtonOf(sender);
    if (b < 0 || g_HudManager == nullptr)
        return;
    HudManager& hud = *g_HudManager;
    // A touch on the area does not reach the button itself, so its pressed look has to be set and
    // undone by hand below.
    const bool area = sender == m_Areas[b];
    switch (eventType) {
    case GUI_EVENT_PRESS:
        if (area)
            hud.PressButton(m_Buttons[b]);
        else
            hud.PlayClickSound();
        break;
    case GUI_EVENT_TOUCH_LEAVE:
        if (area)
            hud.ReleaseButton(m_Buttons[b]);
        break;
    // Button and area both act on release, not on press.
    case GUI_EVENT_RELEASE: Activate(b); break;
    default: break;
    }
}

void LoMain02::Activate(int button) {
    HudManager* hud = g_HudManager;
    HudLayoutManager* layouts = g_HudLayoutManager;
    if (hud == nullptr || layouts == nullptr || g_HudGame == nullptr)
        return;
    hud->ClearFocus();
    hud->PlayReleaseSoundPanned();
    // Read before a tool is opened, because opening one may change the mode and
    // build_bar_settle_windows needs the value from before.
    const int before = hud->GetConstructionMode();
    // An open screen is only raised. If none is open and no room can be made, no tool starts, but
    // the windows are still settled below.
    if (HudLayout* open = open_screen_of(button)) {
        build_bar_raise(open);
    } else if (layouts->MakeRoomForInfoWindow()) {
        // Room means the oldest window really went: a pinned one asked to close stays.
        switch (button) {
        case TERRAFORM:
            if (keeps_running_build())
                layouts->OpenLayout(LAYOUT_TERRAFORM, true);
            else
                g_HudGame->OpenTerraformTool();
            break;
        case SCENERY: g_HudGame->OpenSceneryTool(); break;
        case PATH: g_HudGame->OpenPathTool(); break;
        default: g_HudGame->OpenRideTool(true); break;
        }
    }
    build_bar_settle_windows(before, false);
}

void LoMain02::OnInputPressed(int keyCode, int modifiers) {
    (void)modifiers;
    if (!AcceptsInput() || g_HudManager == nullptr || !g_HudManager->CanUseHotkeys())
        return;
    struct Hotkey {
        int m_Action;
        int m_Button;
        int m_Tab;  // of the tool's screen, -1 none
    };
    static constexpr Hotkey HOTKEYS[] = {
        {HUD_ACTION_ADJUST_LAND, TERRAFORM, 0},
        {HUD_ACTION_ADJUST_WATER, TERRAFORM, 1},
        {HUD_ACTION_CLEAR_LAND, TERRAFORM, 2},
        {HUD_ACTION_BUILD_SCENERY, SCENERY, -1},
        {HUD_ACTION_BUILD_PATHS, PATH, -1},
        {HUD_ACTION_BUILD_RIDE, RIDES, -1},
        {HUD_ACTION_SHOW_RESEARCH, RIDES, RESEARCH_TAB},
    };
    // The first matching action wins and ends the search, so one key press triggers at most one
    // button.
    for (const Hotkey& k : HOTKEYS) {
        if (!g_HudManager->IsKeyForAction(keyCode, k.m_Action))
            continue;
        // Goes through OnEvent so that a hotkey gets the same sound, focus and window handling as
        // a tap. If the button was not built, the sender is null and nothing is activated.
        OnEvent(m_Buttons[k.m_Button], GUI_EVENT_RELEASE);
        if (k.m_Tab >= 0 && g_HudLayoutManager != nullptr) {
            const int type = k.m_Button == TERRAFORM ? LAYOUT_TERRAFORM : LAYOUT_RIDE_SELECTOR;
            // The screen is looked up again because the release may not have opened it, for
            // example when there was no room; the tab is then skipped. Clearing land opens
            // terraform and selects tab 2.
            if (HudLayout* screen = g_HudLayoutManager->FindLayout(type); screen != nullptr && !screen->IsFinished())
                screen->SelectTab(k.m_Tab);
        }
        return;
    }
}

bool LoMain02::Update(float dt) {
    HudLayout::Update(dt);
    if (g_HudGame != nullptr && m_Panel != nullptr) {
        GUIObject* row[BUTTON_COUNT];
        for (int b = 0; b < BUTTON_COUNT; ++b)
            row[b] = m_Buttons[b];
        build_bar_update_gamepad(m_Buttons[RIDES], row, BUTTON_COUNT);
    }
    return IsFinished();
}
