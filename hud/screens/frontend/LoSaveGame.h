#pragma once
// The save screen of a paused park (layout type 22): a small panel showing the name the park
// will be saved as, a keyboard to type another, and a picker of the existing saves (GUI layer
// 16, above the panel) to take a name from, where a long press on a save offers delete and
// rename. Save hands the name to the pause object (HudPause::RequestSave), which saves once
// this screen has gone; an existing name asks first. Opened and closed by the pause object.
// Every event is ignored while the loading/saving overlay shows. Main thread only.
//
// Ids: the panel "SaveGamePanel", the name button "SaveGameName", the keyboard button
// "SaveGameKeyboard", save "SaveGameSave", cancel "SaveGameCancel", the picker's backdrop
// "SaveGamePicker", a picker row "SaveGameView%d" with its label "SaveGameText"; the keyboards
// answer as "SaveChangeName" and "SaveRenameName".
//
// Delete and rename act on the picked entry's own file, never on a name made from its display
// name: the autosave's display name sanitises to another save's name. The autosave row offers
// delete only. A save name that is empty or blank keeps Save disabled.

#include <cstdint>

#include "hud/HudLayout.h"
#include "hud/screens/common/SavePickerScreen.h"

class GUIButtonBar;
class GUIButtonFrame;
class GUIButtonIcon;
class GUIMultiView;
class GUIObject;
class GUIView;
struct SavedGameEntry;

class LoSaveGame : public SavePickerScreen {
public:
    enum Widget {
        PANEL,
        TITLE,
        LABEL,
        NAME_BUTTON,
        KEYBOARD_BUTTON,
        SAVE_BUTTON,
        CANCEL_BUTTON,
        PICKER_BACKDROP,
        PICKER_PANEL,
        PICKER_INNER,
        PICKER_TITLE,
        PICKER_LIST,
        WIDGET_SLOTS
    };
    // As the shared steps store and close them.
    static_assert(save_screen_slots_follow({PANEL, TITLE, LABEL, NAME_BUTTON, KEYBOARD_BUTTON, SAVE_BUTTON,
                                            CANCEL_BUTTON}),
                  "the panel's slots follow each other");
    static_assert(save_screen_slots_follow({PICKER_BACKDROP, PICKER_PANEL, PICKER_INNER, PICKER_TITLE, PICKER_LIST}),
                  "the picker's slots follow each other");

    LoSaveGame();
    ~LoSaveGame() override;

    // Base update; the picker list's drag and touches follow the open pop-ups and dialogs; a
    // row held past the long-press time opens the delete/rename pop-up.
    bool Update(float dt) override;
    // Once no finger is down a row press ends.
    void OnTouchEnded(int index, const MthVector2& position) override;
    void OnEvent(GUIObject* sender, int eventType) override;

    GUIObject* GetWidget(Widget slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }
    int GetSelectedIndex() const { return m_SelectedIndex; }

private:
    void BuildWidgets();
    void OpenSavePicker();
    void FillRows() override;
    // The entry of a save index, or null (logged).
    static const SavedGameEntry* FindEntry(int index);
    // The row's entry becomes the target of the pop-up's delete and rename; false when gone.
    bool PrepareRowAction(int row);
    void TakeRowName(int row);
    void SetSaveName(const char* text) override;
    void Save();
    void ReplaceConfirmed();
    void ShowLimitMessage();
    void DeleteConfirmed();
    void Rename(const char* text) override;

    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    int m_SelectedIndex = -1;
    // The pop-up's target: its save index, sanitised display name and date, and its own file
    // (the file name without the ".sv6").
    int m_ActionIndex = -1;
    bool m_ActionIsAutosave = false;
    char m_ActionName[NAME_BYTES] = {};
    char m_ActionDisplayName[NAME_BYTES] = {};
    char m_ActionDate[NAME_BYTES] = {};
    char m_ActionFile[NAME_BYTES] = {};
    char m_RenameTo[NAME_BYTES] = {};
};
