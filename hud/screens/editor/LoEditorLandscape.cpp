/*
 * Registers the landscape stage's bar and supplies what is particular to it on top of
 * LoEditorToolBar: a table of three tools, what opens when one is picked, and the hotkeys. A tool
 * choice ends in OpenTool, which hands over to g_HudEditor, except that terraforming during a
 * footpath run opens the window directly.
 */
#include "hud/screens/editor/LoEditorLandscape.h"

#include <iterator>

#include "game/core/game_session.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUITypes.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/construction/HudPath.h"
#include "hud/screens/editor/HudEditor.h"

HUD_LAYOUT(LAYOUT_EDITOR_LANDSCAPE, HUD_OPEN_LAYOUT, lo_editor_landscape_create) { return new LoEditorLandscape(); }

namespace {

constexpr int TERRAFORM_SCREENS[] = {LAYOUT_TERRAFORM};
constexpr int SCENERY_SCREENS[] = {LAYOUT_SCENERY_SELECTOR};
constexpr int PATH_SCREENS[] = {LAYOUT_PATH_CONSTRUCTION};

// Rows stand in the order of the Tool enum, so a tool added to one must be added at the same place
// in the other.
constexpr LoEditorToolBar::ToolShape TOOLS[LoEditorToolBar::TOOL_COUNT] = {
    {"Main02Terraform", 67, 127, 128, 12.0f, 2.0f, TERRAFORM_SCREENS, 1},
    {"Main02Scenery", 64, 129, 130, 36.0f, 2.0f, SCENERY_SCREENS, 1},
    {"Main02Path", 68, 131, 132, 60.0f, 1.0f, PATH_SCREENS, 1},
};

}  // namespace

LoEditorLandscape::LoEditorLandscape() : LoEditorToolBar("Main01Map", TOOLS, false) {}

void LoEditorLandscape::OnFirstUpdate() {
    HudLayoutManager* layouts = g_HudLayoutManager;
    if (g_HudManager != nullptr)
        g_HudManager->SetPointerPosition(MthVector2{float(g_HudManager->GetScreenWidth()), 0.0f});
    // Opened only when no map layout is found, so a map that is already up is not opened a second
    // time.
    if (layouts != nullptr && layouts->FindLayout(LAYOUT_MAP) == nullptr)
        layouts->OpenLayout(LAYOUT_MAP, false);
}

void LoEditorLandscape::OpenTool(int tool) {
    switch (tool) {
    case TERRAFORM: {
        // Terraforming over a footpath run keeps the run: only the terraform window opens.
        HudPath* path = g_HudEditor->GetPathTool();
        if (path != nullptr && path->IsConstructing()) {
            if (g_HudLayoutManager != nullptr)
                g_HudLayoutManager->OpenLayout(LAYOUT_TERRAFORM, true);
        } else {
            g_HudEditor->OpenTerraform();
        }
        break;
    }
    case SCENERY: g_HudEditor->OpenSceneryTool(); break;
    case PATH: g_HudEditor->OpenPathTool(); break;
    default: break;
    }
}

void LoEditorLandscape::OnInputPressed(int keyCode, int modifiers) {
    (void)modifiers;
    // TakeRotateKey comes last in the test, so a rotation key is tried only while the bar accepts
    // input, and a key it takes goes no further.
    if (!AcceptsInput() || g_HudManager == nullptr || TakeRotateKey(keyCode))
        return;
    // The first three open the terraform window at their tab: land, water, clear.
    static constexpr ToolHotkey HOTKEYS[] = {
        {HUD_ACTION_ADJUST_LAND, TERRAFORM}, {HUD_ACTION_ADJUST_WATER, TERRAFORM}, {HUD_ACTION_CLEAR_LAND, TERRAFORM},
        {HUD_ACTION_BUILD_SCENERY, SCENERY}, {HUD_ACTION_BUILD_PATHS, PATH},
    };
    if (const int key = TakeToolKey(keyCode, HOTKEYS, int(std::size(HOTKEYS))); key >= 0) {
        // The hotkey's index doubles as the tab number: clear land is entry 2 and selects tab 2,
        // while paths, entry 4, skip this. Reordering HOTKEYS would therefore open the wrong tab.
        if (key <= 2 && g_HudLayoutManager != nullptr)
            if (HudLayout* window = g_HudLayoutManager->FindLayout(LAYOUT_TERRAFORM);
                window != nullptr && !window->IsFinished())
                window->SelectTab(key);
        return;
    }
    if (g_HudManager->IsKeyForAction(keyCode, HUD_ACTION_SHOW_MAP))
        OnEvent(GetMapButton(), GUI_EVENT_RELEASE);
}
