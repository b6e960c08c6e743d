/*
 * Lays an undrawn view over the screen with a small touch button in one corner that toggles the
 * hidden state of the HUD. The constructor builds both widgets and the destructor releases them;
 * the button is a child of the view and goes with it. A press on the button only clicks, and the
 * release does the toggling, which closes this layout from within its own event handler.
 */
#include "hud/screens/frontend/LoMain03Invisible.h"

#include "engine/HelixEngine.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFree.h"
#include "hud/screens/common/SpawnWidgets.h"

HUD_LAYOUT(LAYOUT_MAIN03_INVISIBLE, HUD_OPEN_LAYOUT, lo_main03_invisible_create) { return new LoMain03Invisible(); }

namespace {

constexpr int LAYER = 15;
constexpr float CORNER_COLOUR[4] = {1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

LoMain03Invisible::LoMain03Invisible() { BuildWidgets(); }

LoMain03Invisible::~LoMain03Invisible() { ReleaseWidgets(); }

void LoMain03Invisible::BuildWidgets() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    const HelixEngineConfig& config = engine->GetConfig();
    const float s = screen_ui_scale();
    m_FullView = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, LAYER));
    if (m_FullView == nullptr)
        return;
    m_FullView->SetHorzAnchor(1);
    m_FullView->SetVertAnchor(1);
    m_FullView->SetPositionXY(0.0f, -12.0f);
    // Pixels become interface units, with the safe areas cut from the width only: 1136 pixels with
    // 44 at each side and scale 2 give (1136 - 88) / 2 = 524.
    m_FullView->SetSize(
        (float(config.m_ScreenWidth) - float(config.m_SafeAreaLeft) - float(config.m_SafeAreaRight)) / s,
        float(config.m_ScreenHeight) / s);
    // Alpha 0 hides the view, while the collision set next still lets it receive touches.
    m_FullView->SetMasterAlpha(0.0f);
    m_FullView->SetCanCollide(true);
    m_FullView->SetCheckParentCollision(false);
    m_CornerButton = screen_view(LAYER, m_FullView, 2, 2, -22.0f, 36.0f, 40.0f, 40.0f, CORNER_COLOUR);
    if (m_CornerButton == nullptr)
        return;
    m_CornerButton->SetCanCollide(true);
    m_CornerButton->SetCheckParentCollision(false);
}

void LoMain03Invisible::ReleaseWidgets() {
    screen_free(m_FullView);
    m_CornerButton = nullptr;  // a child of the full view
}

void LoMain03Invisible::OnEvent(GUIObject* sender, int eventType) {
    // TakeEvent stands first so that it runs for every sender, not just the corner button.
    if (!TakeEvent(sender, eventType) || sender != static_cast<GUIObject*>(m_CornerButton))
        return;
    if (eventType == GUI_EVENT_PRESS) {
        g_HudManager->PlayClickSound();
    } else if (eventType == GUI_EVENT_RELEASE) {
        // This layer closes inside the call; nothing of it is touched after.
        g_HudManager->ToggleHudHidden();
        g_HudManager->PlayReleaseSoundPanned();
    }
}
