#pragma once
// The track designer's file browser (layout type 61): the workspaces saved from the track
// designer, each with its preview and date, delete and rename by a long press; the chosen one
// goes to HudEditor, which loads it into the track designer once this screen has closed. Opened
// and closed by the editor's pause menu. Main thread only.
//
// Ids: rows "EditorLoadView%d", the tab "EditorLoadTab0", the confirm button "EditorLoadConfirm";
// the load question "EditorLoad", the delete question "EditorSaveDelete", the pop-up
// "EditorLoadWorkspacePopUp", the rename keyboard "EditorSaveRename".

#include "hud/screens/editor/EditorFileBrowser.h"

class LoEditorLoad : public EditorFileBrowser {
public:
    LoEditorLoad();
};
