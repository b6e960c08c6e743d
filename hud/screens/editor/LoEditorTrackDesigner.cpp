/*
 * Gives the shared tool bar its track designer contents: three tools, the ride tool as the first
 * to open, and the keys. Touches stay with the base class, which calls OpenTool when none of a
 * tool's screens is open. Keys arrive in OnInputPressed and mostly go back through the base class
 * as button releases; only the speed steps are handled here.
 */
#include "hud/screens/editor/LoEditorTrackDesigner.h"

#include <iterator>

#include "game/core/game_session.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUITypes.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/editor/HudEditor.h"

HUD_LAYOUT(LAYOUT_EDITOR_TRACK_DESIGNER, HUD_OPEN_LAYOUT, lo_editor_track_designer_create) {
    return new LoEditorTrackDesigner();
}

namespace {

constexpr int SCENERY_SCREENS[] = {LAYOUT_SCENERY_SELECTOR};
constexpr int PATH_SCREENS[] = {LAYOUT_PATH_CONSTRUCTION};
// With any of these four open, a tap on the ride button raises that screen and does not start the
// tool anew.
constexpr int RIDE_SCREENS[] = {LAYOUT_RIDE_SELECTOR, LAYOUT_RIDE_DESIGN, LAYOUT_RIDE_DESIGN_PLACE,
                                LAYOUT_RIDE_CONSTRUCTION};

// Rows stand in the order of the Tool enum, because the row's index is what OpenTool receives. The
// last number in a row must match the length of its screen array.
constexpr LoEditorToolBar::ToolShape TOOLS[LoEditorToolBar::TOOL_COUNT] = {
    {"Main02Scenery", 64, 127, 128, 12.0f, 2.0f, SCENERY_SCREENS, 1},
    {"Main02Path", 68, 129, 130, 36.0f, 1.0f, PATH_SCREENS, 1},
    {"Main02Rides", 104, 131, 132, 60.0f, 2.0f, RIDE_SCREENS, 4},
};

constexpr int WITH_SELECTOR = 1;

}  // namespace

// The view-options button carries no name: the bar has no map button of its own.
LoEditorTrackDesigner::LoEditorTrackDesigner() : LoEditorToolBar(nullptr, TOOLS, true) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
}

// Update has checked g_HudEditor before it calls this.
void LoEditorTrackDesigner::OnFirstUpdate() { g_HudEditor->OpenRideTool(WITH_SELECTOR); }

void LoEditorTrackDesigner::OpenTool(int tool) {
    switch (tool) {
    case SCENERY: g_HudEditor->OpenSceneryTool(); break;
    case PATH: g_HudEditor->OpenPathTool(); break;
    case RIDES: g_HudEditor->OpenRideTool(WITH_SELECTOR); break;
    default: break;
    }
}

void LoEditorTrackDesigner::StepSpeed(int step) {
    if (g_GameSession == nullptr)
        return;
    const int speed = g_GameSession->GetGameSpeed();
    // A speed outside 0..3 counts as the nearest end before the step.
    const int from = speed < 0 ? 0 : speed >= SPEEDS ? SPEEDS - 1 : speed;
    // Adding SPEEDS keeps the sum from going negative before the remainder: 0 stepped down gives
    // (0 - 1 + 4) % 4 = 3, and 3 stepped up gives 8 % 4 = 0.
    g_GameSession->SetGameSpeed(unsigned((from + step + SPEEDS) % SPEEDS));
}

void LoEditorTrackDesigner::OnInputPressed(int keyCode, int modifiers) {
    (void)modifiers;
    // TakeRotateKey does the turn itself, so a true result means the key is already used up.
    if (!AcceptsInput() || g_HudManager == nullptr || TakeRotateKey(keyCode))
        return;
    HudManager& hud = *g_HudManager;
    static constexpr ToolHotkey HOTKEYS[] = {
        {HUD_ACTION_BUILD_SCENERY, SCENERY}, {HUD_ACTION_BUILD_PATHS, PATH}, {HUD_ACTION_BUILD_RIDE, RIDES}};
    if (TakeToolKey(keyCode, HOTKEYS, int(std::size(HOTKEYS))) >= 0)
        return;
    if (hud.IsKeyForAction(keyCode, HUD_ACTION_SHOW_MAP)) {
        // A release without a press starts no hold, so the key shows the map and never the view
        // options menu.
        OnEvent(GetMapButton(), GUI_EVENT_RELEASE);
    } else if (hud.IsKeyForAction(keyCode, HUD_ACTION_INCREASE_SPEED)) {
        hud.PlayReleaseSoundCentred();
        StepSpeed(1);
    } else if (hud.IsKeyForAction(keyCode, HUD_ACTION_DECREASE_SPEED)) {
        hud.PlayReleaseSoundCentred();
        StepSpeed(-1);
    }
}
