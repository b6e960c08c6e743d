// The main bar's long presses, the game speed and view-options pop-ups they open, the answers
// those pop-ups send back by name, and the blinking speed indicator over the pause button.
#include <cstdint>

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/common/BuildBarCommon.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/frontend/LoMain01.h"

namespace {

constexpr const char* SPEED_PREFIX = "GameSpeedPopUp";
constexpr int SPEED_SELECTOR_WITH_CATCHER = 0;

bool is_paused() { return g_GameSession != nullptr && g_GameSession->IsPaused(); }

void set_shown(GUIView* view, bool shown) {
    if (view != nullptr)
        view->SetCanDraw(shown);
}

}  // namespace

void LoMain01::StartSpeedPress(GUIObject* button) {
    m_SpeedPopupTimer = 0.0f;
    m_SpeedPopupPending = true;
    m_SpeedPopupButton = button;
}

void LoMain01::StartViewOptionsPress(GUIObject* button) {
    m_ViewOptionsTimer = 0.0f;
    m_ViewOptionsPending = true;
    m_ViewOptionsButton = button;
}

void LoMain01::CancelSpeedPress() {
    m_SpeedPopupTimer = 0.0f;
    m_SpeedPopupPending = false;
    m_SpeedPopupButton = nullptr;
}

void LoMain01::CancelViewOptionsPress() {
    m_ViewOptionsTimer = 0.0f;
    m_ViewOptionsPending = false;
    m_ViewOptionsButton = nullptr;
}

void LoMain01::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    (void)index;
    if (g_HudManager == nullptr || !g_HudManager->IsBeyondDragThreshold(from, to))
        return;
    // A drag is not a long press.
    CancelSpeedPress();
    CancelViewOptionsPress();
}

void LoMain01::OpenSpeedPopUp(bool dragSelect) {
    if (g_HudManager == nullptr)
        return;
    g_HudManager->OpenSpeedSelector(m_DateButton, SPEED_PREFIX, SPEED_SELECTOR_WITH_CATCHER);
    if (dragSelect && g_HudLayoutManager != nullptr)
        if (HudLayout* selector = g_HudLayoutManager->FindLayout(LAYOUT_SPEED_SELECTOR))
            selector->SetDragSelect(true);
}

void LoMain01::UpdateLongPresses(float dt) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (m_SpeedPopupPending) {
        m_SpeedPopupTimer += dt;
        if (m_SpeedPopupTimer > LONG_PRESS_SECONDS) {
            if (!is_paused()) {
                OpenSpeedPopUp(g_HudManager != nullptr && g_HudManager->IsMouseUI());
                // Lifting the finger must not also click the button held.
                if (m_SpeedPopupButton != nullptr && engine != nullptr)
                    engine->AddEventIgnore(m_SpeedPopupButton, GUI_EVENT_RELEASE);
            }
            CancelSpeedPress();
        }
    }
    if (m_ViewOptionsPending) {
        m_ViewOptionsTimer += dt;
        if (m_ViewOptionsTimer > LONG_PRESS_SECONDS) {
            if (g_HudManager != nullptr)
                g_HudManager->OpenViewOptionsMenu(m_ViewOptionsButton, BUILD_BAR_VIEW_OPTIONS_PREFIX);
            // Only a map widget under the finger gets the lift; an ignore left on the other
            // would swallow its next tap.
            if (engine != nullptr)
                for (GUIObject* widget : {static_cast<GUIObject*>(m_Map), static_cast<GUIObject*>(m_MapArea)})
                    if (widget != nullptr && widget->HasTouchInside())
                        engine->AddEventIgnore(widget, GUI_EVENT_RELEASE);
            CancelViewOptionsPress();
        }
    }
}

void LoMain01::RefreshSpeedIndicator(float dt) {
    if (m_SpeedIndicator == nullptr || m_SpeedIndicatorArea == nullptr || g_GameSession == nullptr)
        return;
    const int speed = g_GameSession->GetGameSpeed();
    m_SpeedIndicator->SetRegion(speed >= 1 && speed <= 3 ? 246 + speed : 246, false);
    const bool popUpOpen = g_HudLayoutManager != nullptr && g_HudLayoutManager->FindLayout(LAYOUT_SPEED_SELECTOR);
    if (speed == 0 || popUpOpen) {
        if (speed != 0)
            m_SpeedBlinkTimer = 0.0f;
        set_shown(m_SpeedIndicator, false);
        set_shown(m_SpeedIndicatorArea, false);
        return;
    }
    m_SpeedBlinkTimer += dt;
    if (m_SpeedBlinkTimer > BLINK_PERIOD_SECONDS)
        m_SpeedBlinkTimer = 0.0f;
    set_shown(m_SpeedIndicator, true);
    set_shown(m_SpeedIndicatorArea, true);
    m_SpeedIndicator->SetMasterAlpha(m_SpeedBlinkTimer < BLINK_ON_SECONDS ? 1.0f : 0.0f);
}

bool LoMain01::OnSpeedIndicatorEvent(GUIObject* sender, int eventType) {
    if (sender == nullptr || (sender != static_cast<GUIObject*>(m_SpeedIndicator) &&
                              sender != static_cast<GUIObject*>(m_SpeedIndicatorArea)))
        return false;
    if (g_HudManager == nullptr || m_SpeedIndicator == nullptr)
        return true;
    HudManager& hud = *g_HudManager;
    if (eventType == GUI_EVENT_PRESS) {
        hud.PlayClickSound();
        m_SpeedIndicator->SetColorV(SCREEN_INK_BARK);
        // A pointer opens the pop-up at once and picks a speed where the button comes up.
        if (hud.IsMouseUI() && !is_paused())
            OpenSpeedPopUp(true);
    } else if (eventType == GUI_EVENT_TOUCH_LEAVE) {
        m_SpeedIndicator->SetColorV(SCREEN_INK_WHITE);
    } else if (eventType == GUI_EVENT_RELEASE) {
        if (!hud.IsMouseUI() && !is_paused()) {
            hud.PlayReleaseSoundPanned();
            OpenSpeedPopUp(false);
        }
    }
    return true;
}

void LoMain01::OnPopUpAnswer(GUIObject* sender) {
    if (g_GameSession == nullptr)
        return;
    // Only the four speeds and the ten view options: any other number in an entry's name
    // would reach other state.
    const int speed = HudLayoutManager::GetSpeedSelectorIndex(sender, SPEED_PREFIX);
    if (speed >= 0 && speed <= 3)
        g_GameSession->SetGameSpeed(unsigned(speed));
    build_bar_answer_view_option(sender);
}
