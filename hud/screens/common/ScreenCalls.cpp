/*
 * Thin wrappers that let screens reach the engine, the HUD managers, the session and single
 * widgets without checking for them first. Most test a global or a widget and then forward one
 * call, falling back to false, zero, a scale of one or no action. A few chain several calls in a
 * set order, such as cancelling a construction window. Nothing is stored here, so each answer
 * reflects the managers at that moment.
 */
#include "hud/screens/common/ScreenCalls.h"

#include "engine/Gamepad.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/core/list_models_types.h"
#include "gui/GUIButton.h"
#include "gui/GUIText.h"
#include "hud/HudHelp.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudManager.h"

bool screen_pointer_mode() { return g_HudManager != nullptr && g_HudManager->IsMouseUI(); }

float screen_ui_scale() {
    HelixEngine* engine = HelixEngine::GetInstance();
    // Zero is replaced by 1 because screen_units_wide divides by this value.
    return engine != nullptr && engine->GetUIScale() != 0.0f ? engine->GetUIScale() : 1.0f;
}

float screen_units_wide() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return 0.0f;
    const HelixEngineConfig& config = engine->GetConfig();
    const int pixels = config.m_ScreenWidth - config.m_SafeAreaLeft - config.m_SafeAreaRight;
    // For example, 1920 pixels with 40 kept at each side and a scale of 2 give 1840 / 2 = 920
    // units. Safe areas wider than the screen give 0, not a negative width.
    return pixels > 0 ? float(pixels) / screen_ui_scale() : 0.0f;
}

void screen_show(GUIObject* widget, bool on) {
    if (widget != nullptr)
        widget->SetCanDraw(on);
}

bool screen_drawn(const GUIObject* widget) { return widget != nullptr && widget->GetCanDraw(); }

void screen_enable(GUIObject* widget, bool on) {
    // The cast yields null for a null widget and for one that is no button, so both are ignored.
    if (GUIButton* button = dynamic_cast<GUIButton*>(widget))
        button->SetEnabled(on);
}

void screen_set_text(GUIObject* widget, const char* shown) {
    if (GUIText* text = GUIText::FromObject(widget))
        text->SetText(shown != nullptr ? shown : "");
}

void screen_click() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayClickSound();
}

void screen_close_menus() {
    if (g_HudManager != nullptr)
        g_HudManager->CloseMenusAndResetSpeed();
}

bool screen_no_money() { return g_GameSession != nullptr && g_GameSession->GetStatus().m_NoMoney != 0; }

bool screen_pad_fires(HelixEngine* engine, int action) {
    // The engine must not be null here.
    const GamepadActionState state = engine->GamepadGetActionState(action);
    return (state.m_State & 1u) != 0 && (state.m_Input == nullptr || state.m_Input->m_Flag == 0);
}

bool screen_layout_open(int type) { return g_HudLayoutManager != nullptr && g_HudLayoutManager->IsLayoutOpen(type); }

void screen_close_type(int type) {
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->CloseLayoutsOfType(type);
}

bool screen_over_layout(const MthVector2& point) {
    return g_HudLayoutManager != nullptr && g_HudLayoutManager->IsPointOverLayout(point);
}

bool screen_cancel_construction(HudLayout* window, int keyCode) {
    if (window == nullptr || g_HudManager == nullptr ||
        !g_HudManager->IsKeyForAction(keyCode, HUD_ACTION_CANCEL_CONSTRUCTION))
        return false;
    // A pop-up menu open over the tool's window is what the key closes (the screens are asked
    // from the top): the tool, with its ride, went with it.
    if (g_HudLayoutManager != nullptr && g_HudLayoutManager->StepTopScreen(0))
        return false;
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->NoteCancelKeyTaken();
    // The sound comes before OnBack, and the window is not touched after that call.
    g_HudManager->PlayReleaseSoundCentred();
    window->OnBack();
    return true;
}

void screen_start_running() {
    if (g_GameSession != nullptr)
        g_GameSession->SetPaused(false);
    if (g_HudManager != nullptr) {
        g_HudManager->ResetGameSpeed();
        g_HudManager->SetViewDragging(false);
    }
}

int screen_dropdown_count(const DropdownList& list) {
    // Loops over m_Entries take their limit from here, so a larger m_Count can't lead them past
    // the array.
    return list.m_Count <= DROPDOWN_LIST_MAX ? list.m_Count : DROPDOWN_LIST_MAX;
}

void screen_stop_input() {
    if (g_HudHelp != nullptr)
        g_HudHelp->HideHelpPopup();
    if (g_HudManager != nullptr)
        g_HudManager->ClosePopups();
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->SetInputEnabledAll(false);
}
