/*
 * Registers the workspace browser and describes it to EditorFileBrowser through two constant
 * tables, the widget ids and a single mode; the constructor passes them on and adds no behaviour
 * of its own.
 */
#include "hud/screens/editor/LoEditorLoad.h"

#include "hud/HudLayoutRegistry.h"

HUD_LAYOUT(LAYOUT_EDITOR_LOAD, HUD_OPEN_LAYOUT, lo_editor_load_create) { return new LoEditorLoad(); }

namespace {

constexpr EditorBrowserNames NAMES = {
    "EditorLoad", "EditorLoadView", "EditorLoadWorkspacePopUp", "EditorSaveDelete", "EditorSaveRename", "LoEditorLoad",
    true,
};

constexpr EditorBrowserMode MODES[1] = {
    {EDITOR_LIST_WORKSPACES, EDITOR_LOAD_INTO_TRACK_DESIGNER, "HUD_LOAD", "HUD_EDITOR_SELECT_A_WORKSPACE", false, true,
     "LoEditorLoad ERROR Tab1 not found %d"},
};

}  // namespace

LoEditorLoad::LoEditorLoad() : EditorFileBrowser(NAMES, MODES, 1) {}
