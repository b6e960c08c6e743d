/*
 * Builds a row of four buttons on a small panel and follows the pointer over them until a button
 * is chosen or the touch ends elsewhere. The constructor makes the widgets; AttachTo afterwards
 * only moves the panel. Without drag select, OnEvent acts on presses and releases by their sender.
 * With it, OnEvent only tracks the hovered button and OnTouchEnded decides, after which the close
 * waits for the countdown that Update steps.
 */
#include "hud/LoSpeedSelector.h"

#include "gui/GUIButton.h"
#include "gui/GUIFrameView.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"

HUD_LAYOUT(LAYOUT_SPEED_SELECTOR, HUD_OPEN_SELECTOR, lo_speed_selector_create) {
    return new LoSpeedSelector(args.m_Prefix, args.m_A, args.m_B);
}

namespace {

constexpr const char* WORD = "SpeedSelector";
constexpr const char* FAKE_WORD = "SpeedSelectorFake";
constexpr int LAYER = 16;
constexpr int PANEL_REGION = 13;
constexpr float NO_COLOUR[4] = {0.0f, 0.0f, 0.0f, 0.0f};
constexpr float CURRENT[4] = {1.0f, 0.85f, 0.25f, 1.0f};
constexpr float OTHER[4] = {0.95f, 0.9f, 0.85f, 1.0f};
constexpr float BUTTON_SIZE = 25.0f;

void press(GUIButton* button, int state) {
    if (button == nullptr)
        return;
    button->SetState(state);
    button->ShowState(state);
}

}  // namespace

// Both words go to the base, which checks the prefix against the ids of the buttons and of the
// touch areas before BuildButtons formats them.
LoSpeedSelector::LoSpeedSelector(const char* prefix, int currentSpeed, int pauseMenu)
    : LoPopupSelector(prefix, WORD, SPEEDS, FAKE_WORD), m_PauseMenu(pauseMenu) {
    BuildButtons(currentSpeed);
}

// Released here because a virtual call made from the base destructor no longer reaches this
// class's override.
LoSpeedSelector::~LoSpeedSelector() { ReleaseWidgets(); }

void LoSpeedSelector::BuildButtons(int currentSpeed) {
    if (g_HudTemplates == nullptr || !PrefixUsable())
        return;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    // From the pause menu m_Catcher stays null; HearsEvent turns away a null sender, so the
    // catcher branches of OnEvent cannot match then.
    if (m_PauseMenu == 0) {
        const LoSelectorScreen sc = Screen();
        MakeCatcher(LAYER, WORD, sc.m_Width - sc.m_Left - sc.m_Right, sc.m_Height - sc.m_Top - sc.m_Bottom);
    }
    t.SetPanelFrame(PANEL_REGION);
    m_Panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, 0, 2, nullptr, 0.0f, 0.0f, 104.0f, 25.0f);
    if (m_Panel == nullptr)
        return;
    DataTexture* sheet = g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(HUD_ITEM_UI) : nullptr;
    char id[ID_BYTES];
    for (int i = 0; i < SPEEDS; ++i) {
        // The centres are 14.5, 39.5, 64.5 and 89.5, so the buttons span 2 to 102 of the panel's
        // 104 and leave a rim of 2 at each end.
        const float x = 14.5f + BUTTON_SIZE * float(i), y = -12.5f;
        // The outer buttons' areas reach past them, towards the panel's ends.
        if (GUIView* area = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, LAYER))) {
            area->SetParent(m_Panel);
            area->SetHorzAnchor(0);
            area->SetVertAnchor(0);
            area->SetCanCollide(true);
            area->SetColorV(NO_COLOUR);
            // Area 0 is centred at 13.5 and covers 0 to 27; area 3 is centred at 89.5 and covers
            // 75 to 104, so both reach the panel's ends.
            area->SetSize(i == 0 ? 27.0f : i == 3 ? 29.0f : BUTTON_SIZE, BUTTON_SIZE);
            area->SetPositionXY(i == 0 ? x - 1.0f : x, y);
            FormatId(id, FAKE_WORD, i);
            area->SetId(id);
            m_TouchAreas[i] = area;
        }
        GUIButton* button = GUIButton::FromObject(lo_box_spawn(GUITYPE_BUTTON, LAYER));
        // The slot stays null, which is why press and the index lookups test for null.
        if (button == nullptr)
            continue;
        button->SetParent(m_Panel);
        button->SetHorzAnchor(0);
        button->SetVertAnchor(0);
        button->SetPositionXY(x, y);
        button->SetSize(BUTTON_SIZE, BUTTON_SIZE);
        FormatId(id, WORD, i);
        button->SetId(id);
        // A speed outside 0 to 3, such as 255, matches no button and leaves all four in the plain
        // colour.
        const float* colour = i == currentSpeed ? CURRENT : OTHER;
        const float down[4] = {colour[0] / 2.0f, colour[1] / 2.0f, colour[2] / 2.0f, colour[3]};
        button->SetStateImage(GUI_BUTTON_STATE_NORMAL, sheet, BUTTON_REGION + i, false, colour);
        button->SetStateImage(GUI_BUTTON_STATE_DOWN, sheet, BUTTON_REGION + i, false, down);
        m_Buttons[i] = button;
    }
}

void LoSpeedSelector::ReleaseWidgets() {
    for (int i = 0; i < SPEEDS; ++i) {
        m_Buttons[i] = nullptr;  // children of the panel
        m_TouchAreas[i] = nullptr;
    }
    LoPopupSelector::ReleaseWidgets();
}

// The null test matters: a button that could not be made leaves a null slot, which a null object
// would otherwise match.
int LoSpeedSelector::ButtonIndex(GUIObject* object) const {
    for (int i = 0; i < SPEEDS; ++i)
        if (object != nullptr && object == m_Buttons[i])
            return i;
    return -1;
}

int LoSpeedSelector::TouchAreaIndex(GUIObject* object) const {
    for (int i = 0; i < SPEEDS; ++i)
        if (object != nullptr && object == m_TouchAreas[i])
            return i;
    return -1;
}

void LoSpeedSelector::OnEvent(GUIObject* sender, int eventType) {
    if (!HearsEvent(sender, eventType))
        return;
    const int button = ButtonIndex(sender);
    const int area = TouchAreaIndex(sender);
    // Hovering is tracked in both modes, since OnTouchEnded relies on m_Hovered. Entering a touch
    // area hovers nothing; only the buttons and the catcher count.
    if (eventType == GUI_EVENT_TOUCH_ENTER) {
        if (sender == m_Catcher) {
            Hover(nullptr, -1);
        } else if (button >= 0) {
            Hover(m_Buttons[button], button);
            m_Hovered->SetState(GUI_BUTTON_STATE_DOWN);
        }
    }
    // With drag select the release belongs to OnTouchEnded; acting on it here as well would close
    // at once and skip the countdown.
    if (m_DragSelect)
        return;
    switch (eventType) {
    case GUI_EVENT_RELEASE:
        if (sender == m_Catcher) {
            CloseNow();
        } else if (button >= 0 || area >= 0) {
            if (g_HudManager != nullptr)
                g_HudManager->PlayReleaseSoundPanned();
            if (m_PauseMenu != 0) {
                if (g_HudGame != nullptr)
                    g_HudGame->ClosePauseHud();
                else if (g_HudManager != nullptr)
                    g_HudManager->CloseMenus();
            }
            CloseNow();
        }
        break;
    case GUI_EVENT_PRESS:
        if ((button >= 0 || area >= 0) && g_HudManager != nullptr)
            g_HudManager->PlayClickSound();
        // The area is invisible, so its press is shown on the button it stands for, and leaving
        // the area undoes that.
        if (area >= 0)
            press(m_Buttons[area], GUI_BUTTON_STATE_DOWN);
        break;
    case GUI_EVENT_TOUCH_LEAVE:
        if (area >= 0)
            press(m_Buttons[area], GUI_BUTTON_STATE_NORMAL);
        break;
    default: break;
    }
}

void LoSpeedSelector::OnTouchEnded(int, const MthVector2& position) {
    if (!m_DragSelect)
        return;
    bool inside = false;
    // Only the buttons count, not the wider touch areas: a release 1 unit from the panel's left
    // end lies in area 0 but outside button 0.
    for (GUIButton* button : m_Buttons)
        inside = inside || Contains(button, position);
    const bool still = PointerStill();
    if (inside && m_Hovered != nullptr) {
        EndDrag(still ? m_Buttons[0] : m_Hovered);
        return;
    }
    // A click on what opened it (the speed marks, which the panel then covers, or the date
    // button held) lets go where it pressed, on no entry it moved onto: the selector stays open
    // for the second click, where it closed as the button came up.
    if (ReleasedWhereDragBegan(position) || OnOpener(position)) {
        // With drag select off, OnEvent handles the next click as a plain press and release.
        Hover(nullptr, -1);
        m_DragSelect = false;
        return;
    }
    EndDrag(m_Catcher);
}

bool LoSpeedSelector::Update(float dt) {
    HudLayout::Update(dt);
    CloseIfEmpty();
    StepCloseCountdown(-1);
    return IsFinished();
}

// The base accepts only the catcher; the panel is tested too because from the pause menu there is
// no catcher to take its touches.
bool LoSpeedSelector::HitTest(const MthVector2& point) {
    return Contains(m_Catcher, point) || Contains(m_Panel, point);
}

void LoSpeedSelector::AttachTo(GUIObject* anchor, int side, float margin) {
    if (anchor == nullptr || m_Panel == nullptr)
        return;
    const LoSelectorScreen sc = Screen();
    const float s = sc.m_Scale;
    // Pixels become GUI units: a width of 1136 with insets of 44 on both sides and scale 2 gives a
    // right limit of 524.
    const LoSelectorLimits limits = {0.0f, 0.0f, (sc.m_Width - sc.m_Left - sc.m_Right) / s,
                                     (sc.m_Height - sc.m_Top - sc.m_Bottom) / s};
    ClampAndPlace(PlaceBeside(anchor, side, margin, limits.m_Top), limits);
}
