/*
 * Registers the scenario editor's file browser and configures EditorFileBrowser with a set of
 * widget ids and four modes. All behaviour beyond these tables is left to the base class.
 */
#include "hud/screens/editor/LoEditorLoadLandscape.h"

#include "hud/HudLayoutRegistry.h"

HUD_LAYOUT(LAYOUT_EDITOR_LOAD_LANDSCAPE, HUD_OPEN_LAYOUT, lo_editor_load_landscape_create) {
    return new LoEditorLoadLandscape();
}

namespace {

constexpr EditorBrowserNames NAMES = {
    "EditorLoadLandscape",
    "EditorLoadLandscapeView",
    "EditorLoadLandscapePopUp",
    "EditorLoadLandscapeDelete",
    "EditorLoadLandscapeRename",
    "LoEditorLoadLandscape",
    false,
};

// Rows follow the Mode enum, whose MODE_COUNT also sizes the table. The second and fourth both
// list saved parks and differ in where the file goes: one is loaded into the scenario editor, the
// other as a saved game.
constexpr EditorBrowserMode MODES[LoEditorLoadLandscape::MODE_COUNT] = {
    {EDITOR_LIST_LANDSCAPES, EDITOR_LOAD_INTO_SCENARIO_EDITOR, "HUD_LOAD", "HUD_EDITOR_SELECT_A_LANDSCAPE", false, true,
     "LoEditorLoadLandscape ERROR Tab1 not found %d"},
    {EDITOR_LIST_SAVED_PARKS, EDITOR_LOAD_INTO_SCENARIO_EDITOR, "HUD_LOADSAVE_IMPORT_LANDSCAPE_PARK",
     "HUD_EXPORT_SELECT_A_SAVED_PARK", false, true, "LoEditorLoadLandscape ERROR Save game not found %d"},
    {EDITOR_LIST_SCENARIOS, EDITOR_LOAD_INTO_SCENARIO_EDITOR, "HUD_LOADSAVE_IMPORT_LANDSCAPE_SCENARIO",
     "HUD_EDITOR_SELECT_A_SCENARIO", false, false, "LoEditorLoadLandscape ERROR Tab3 not found %d"},
    {EDITOR_LIST_SAVED_PARKS, EDITOR_LOAD_SAVED_GAME, "HUD_LOADSAVE_CONVERT_PARK_SCENARIO",
     "HUD_EXPORT_SELECT_A_SAVED_PARK", true, true, "LoEditorLoadLandscape ERROR Save game not found %d"},
};

}  // namespace

LoEditorLoadLandscape::LoEditorLoadLandscape() : EditorFileBrowser(NAMES, MODES, MODE_COUNT) {}
