#pragma once
// The scenario editor's file browser (layout type 58): unfinished landscapes, saved parks to
// import, finished scenarios, and saved parks to convert into a scenario, one tab each. The
// chosen file goes to HudEditor, which loads it into the scenario editor once this screen has
// closed; a park to convert becomes a scenario workspace. Opened and closed by the editor's
// pause menu, always in the landscape mode. Main thread only.
//
// Ids: rows "EditorLoadLandscapeView%d", tabs "EditorLoadLandscapeTab0".."3", the confirm button
// "EditorLoadLandscapeConfirm"; the load question "EditorLoadLandscape", the delete question
// "EditorLoadLandscapeDelete", the pop-up "EditorLoadLandscapePopUp", the rename keyboard
// "EditorLoadLandscapeRename".

#include "hud/screens/editor/EditorFileBrowser.h"

class LoEditorLoadLandscape : public EditorFileBrowser {
public:
    enum Mode { MODE_LANDSCAPES, MODE_IMPORT_PARK, MODE_IMPORT_SCENARIO, MODE_CONVERT_PARK, MODE_COUNT };

    LoEditorLoadLandscape();
};
