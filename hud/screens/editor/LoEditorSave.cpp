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
    "rd6",
};

}  // namespace

LoEditorSave::LoEditorSave() : EditorSaveWindow(NAMES) {
    Build(false, hud_text("HUD_SAVE_1"), hud_text("HUD_LOADSAVE_WORKSPACE_WILL_BE_SAVED_AS"),
          hud_text("HUD_IMPORT_WORKSPACE"));
}

const char* LoEditorSave::InitialName() const {
    return g_GameSession != nullptr ? g_GameSession->GetParkFileName() : "";
}

void LoEditorSave::FillRows() {
    int k = 0;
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

const char* LoEditorSave::SafeName(const char* text) const {
    return g_GameSession != nullptr ? g_GameSession->MakeSafeFileName(text) : "";
}

bool LoEditorSave::FileExists(const char* name) const {
    return g_GameSession != nullptr && g_GameSession->WorkspaceFileExists(name);
}

void LoEditorSave::DeleteFile(const char* name) const {
    if (g_GameSession != nullptr)
        g_GameSession->DeleteWorkspaceFile(name);
}

bool LoEditorSave::RenameFile(const char* from, const char* to) const {
    return g_GameSession != nullptr && g_GameSession->RenameWorkspaceFile(from, to) != 0;
}

void LoEditorSave::RequestSave(const char* name) const {
    if (g_HudEditor != nullptr)
        g_HudEditor->RequestSaveWorkspace(name);
}

const char* LoEditorSave::RenameClashText() const { return hud_text("HUD_LOADSAVE_FILENAME_ALREADY_EXISTS"); }
