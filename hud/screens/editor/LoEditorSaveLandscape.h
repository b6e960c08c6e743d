#pragma once
// The scenario editor's save window (layout type 59). Mode 0, opened from the editor's pause
// menu, saves an unfinished landscape; mode 1, the window of the last editor stage, saves the
// finished scenario, after which the editor quits. The picker lists, from the five scenario
// group lists, the landscapes (mode 0) or the player's own finished scenarios (mode 1: not the
// application's, no landscape or workspace). Everything else is the shared save window's.
//
// Ids: the panel "SaveLandscapePanel", name "SaveLandscapeName", keyboard "SaveLandscapeKeyboard",
// save "SaveLandscapeSave", the picker's backdrop "SaveLandscapePicker", a row
// "SaveLandscapeView%d" with its text "SaveLandscapeText".

#include "hud/screens/editor/EditorSaveWindow.h"

class LoEditorSaveLandscape : public EditorSaveWindow {
public:
    static constexpr int MODE_LANDSCAPE = 0;
    static constexpr int MODE_SCENARIO = 1;
    static constexpr int GROUP_LISTS = 5;

    explicit LoEditorSaveLandscape(int mode);

    int GetMode() const { return m_Mode; }

protected:
    void FillRows() override;
    const ScenarioListEntry* RowEntry(int position, int list) const override;
    void RequestSave(const char* name) const override;
    const char* RefusalSubject() const override { return m_KindWord; }
    const char* RenameClashText() const override { return "Filename already exists"; }

private:
    int m_Mode = MODE_LANDSCAPE;
    char m_KindWord[NAME_BYTES] = {};
};
