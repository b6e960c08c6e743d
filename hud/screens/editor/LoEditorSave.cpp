/*
 * Fills the shared save window for the track designer's workspaces. The constructor hands the base
 * class its widget names, texts and the park's current file name. From there FillRows supplies the
 * picker's rows, RowEntry turns a row's position back into a list entry, and RequestSave passes
 * the chosen name to the editor controller.
 */
#include "hud/screens/editor/LoEditorSave.h"

#include "engine/EngineLog.h"
#include "game/core/game_session.h"
#include "game/files/scenario_list_types.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/editor/EditorFileRows.h"
#include "hud/screens/editor/HudEditor.h"

HUD_LAYOUT(LAYOUT_EDITOR_SAVE, HUD_OPEN_LAYOUT, lo_editor_save_create) { return new LoEditorSave(); }

namespace {

constexpr EditorSaveNames NAMES = {
    "EditorSave",
    {{"EditorSave", "EditorSaveDelete", "EditorSavePopUp"},
     "EditorSaveChangeName",
     "EditorSaveRename",
     "EditorSaveView%d",
     "EditorSaveText"},
    EDITOR_FILE_WORKSPACE,
};

}  // namespace

LoEditorSave::LoEditorSave() : EditorSaveWindow(NAMES) {
    Build(false, g_GameSession != nullptr ? g_GameSession->GetParkFileName() : "", hud_text("HUD_SAVE_1"),
          hud_text("HUD_LOADSAVE_WORKSPACE_WILL_BE_SAVED_AS"), hud_text("HUD_IMPORT_WORKSPACE"));
}

void LoEditorSave::FillRows() {
    int k = 0;
    // The walk stops at MAX_ROWS, so workspaces past that get no row. It follows the sorted links,
    // and k is the position stored with the row, the same kind of number RowEntry looks up.
    for (const ScenarioListEntry* e = g_GameSession->GetWorkspaceList(); e != nullptr && k < MAX_ROWS;
         e = e->m_SortedNext, ++k) {
        // A workspace is shown by its file name without the extension.
        char shown[NAME_BYTES];
        editor_file_shown_name(*e, shown, sizeof shown);
        AddRow(shown, k, 0);
    }
}

const ScenarioListEntry* LoEditorSave::RowEntry(int position, int list) const {
    (void)list;
    const ScenarioListEntry* entry = editor_workspace_entry_at(position);
    if (entry == nullptr)
        engine_log("LoEditorSave ERROR Landscape not found %d", position);
    return entry;
}

void LoEditorSave::RequestSave(const char* name) const {
    if (g_HudEditor != nullptr)
        g_HudEditor->RequestSaveWorkspace(name);
}

const char* LoEditorSave::RenameClashText() const { return hud_text("HUD_LOADSAVE_FILENAME_ALREADY_EXISTS"); }
