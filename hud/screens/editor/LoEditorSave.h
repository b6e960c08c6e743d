#pragma once
// The track designer's save window (layout type 62), opened and closed by the editor's pause
// menu: it saves the workspace under a name; the picker lists every workspace. Everything else
// is the shared save window's.
//
// Ids: the panel "EditorSavePanel", name "EditorSaveName", keyboard "EditorSaveKeyboard", save
// "EditorSaveSave", the picker's backdrop "EditorSavePicker", a row "EditorSaveView%d" with its
// text "EditorSaveText".

#include "hud/screens/editor/EditorSaveWindow.h"

class LoEditorSave : public EditorSaveWindow {
public:
    LoEditorSave();

protected:
    void FillRows() override;
    const ScenarioListEntry* RowEntry(int position, int list) const override;
    void RequestSave(const char* name) const override;
    const char* RefusalSubject() const override { return GetSaveName(); }
    const char* RenameClashText() const override;
};
