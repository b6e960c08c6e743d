/*
 * Fills the shared save window for the scenario editor, in one of two modes fixed at construction.
 * The mode picks the window's texts, which files of the group lists become rows, and which save
 * request the controller gets. A row is known by its group and its position there, so FillRows and
 * RowEntry have to count positions alike.
 */
#include "hud/screens/editor/LoEditorSaveLandscape.h"

#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "game/files/filer_types.h"
#include "game/files/scenario_list_types.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/editor/EditorFileRows.h"
#include "hud/screens/editor/HudEditor.h"

HUD_LAYOUT(LAYOUT_EDITOR_SAVE_LANDSCAPE, HUD_OPEN_WITH_ARG, lo_editor_save_landscape_create) {
    return new LoEditorSaveLandscape(args.m_A);
}

namespace {

constexpr EditorSaveNames NAMES = {
    "SaveLandscape",
    {{"SaveLandscape", "DeleteLandscape", "SaveLandscapePopUp"},
     "LandscapeChangeName",
     "LandscapeRename",
     "SaveLandscapeView%d",
     "SaveLandscapeText"},
    EDITOR_FILE_SCENARIO,
};

}  // namespace

LoEditorSaveLandscape::LoEditorSaveLandscape(int mode) : EditorSaveWindow(NAMES) {
    // Any argument other than MODE_SCENARIO falls back to the landscape mode, so m_Mode holds one
    // of the two values the other methods test for.
    m_Mode = mode == MODE_SCENARIO ? MODE_SCENARIO : MODE_LANDSCAPE;
    const bool scenario = m_Mode == MODE_SCENARIO;
    // Copied into a member because RefusalSubject returns a pointer to it for as long as the
    // window lives.
    utf8_copy_bounded(m_KindWord, sizeof m_KindWord,
                      hud_text(scenario ? "HUD_EDITOR_SCENARIO" : "HUD_EDITOR_LANDSCAPE"));
    Build(scenario, g_GameSession != nullptr ? g_GameSession->GetFileDisplayName() : "",
          hud_text(scenario ? "HUD_LOADSAVE_SAVE_SCENARIO" : "HUD_LOADSAVE_SAVE_LANDSCAPE"),
          hud_text(scenario ? "HUD_LOADSAVE_SCENARIO_WILL_BE_SAVED_AS" : "HUD_LOADSAVE_LANDSCAPE_WILL_BE_SAVED_AS"),
          hud_text(scenario ? "HUD_IMPORT_SCENARIO" : "HUD_IMPORT_LANDSCAPE"));
}

void LoEditorSaveLandscape::FillRows() {
    for (int group = 0; group < GROUP_LISTS; ++group) {
        int k = 0;
        // k counts skipped entries too, since continue still runs the ++k. In landscape mode a
        // group of landscape, scenario, landscape gives rows at positions 0 and 2. Counting only
        // the rows shown would make RowEntry find the wrong file.
        for (const ScenarioListEntry* e = g_GameSession->GetScenarioGroup(group); e != nullptr; e = e->m_Next, ++k) {
            const bool taken = m_Mode == MODE_LANDSCAPE
                                   ? e->m_Landscape
                                   : e->m_Folder != FILER_PATH_RESOURCES && !e->m_Landscape && !e->m_Workspace;
            if (!taken)
                continue;
            char shown[NAME_BYTES];
            editor_file_shown_name(*e, shown, sizeof shown);
            AddRow(shown, k, group);
        }
    }
}

const ScenarioListEntry* LoEditorSaveLandscape::RowEntry(int position, int list) const {
    const ScenarioListEntry* entry = editor_group_entry_at(list, position);
    // A position that no longer leads to an entry is logged, and the null goes on to the caller.
    if (entry == nullptr)
        engine_log("LoEditorSaveLandscape ERROR Scenario not found %d, Group %d", position, list);
    return entry;
}

void LoEditorSaveLandscape::RequestSave(const char* name) const {
    if (g_HudEditor == nullptr)
        return;
    if (m_Mode == MODE_SCENARIO)
        g_HudEditor->RequestSaveScenario(name);
    else
        g_HudEditor->RequestSaveLandscape(name);
}
