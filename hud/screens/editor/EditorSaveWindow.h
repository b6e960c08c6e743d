#pragma once
// What the editor's two save windows share (the landscape or scenario save, the workspace
// save): a small panel with a title, the will-be-saved-as line, a name button, a keyboard
// button and Save, and the picker of existing files (GUI layer 16) that the name button opens.
// A tap on a picker row takes its name; a long press offers delete and rename; a tap beside the
// picker closes it. Saving over an existing file asks first. The save itself is the editor
// controller's, run once the window has gone. Every event is ignored while the saving overlay
// shows. Main thread only.
//
// Safe forms: a confirmed replace deletes nothing (the save writes a temporary file and
// replaces the old one only once it is whole); a name that is empty or blank keeps Save
// disabled; delete and rename act on the picked entry's own file in the documents folder (none
// is offered for the application's own files); a rename never replaces a file and a refused
// rename is shown; names the session answers in its static buffers are copied at once.

#include <cstdint>

#include "hud/screens/common/SavePickerScreen.h"
#include "hud/screens/common/SaveScreenEvents.h"

class GUIFrameView;
class GUIView;
struct ScenarioListEntry;

// The ids and texts one save window uses.
struct EditorSaveNames {
    const char* m_Prefix;      // the panel's ids: "<prefix>Panel", "<prefix>Name", ...
    SaveScreenNames m_Screen;  // the questions, the pop-up, the keyboards and the picker rows
    int m_Kind;                // of the files saved and listed: EDITOR_FILE_SCENARIO or _WORKSPACE
};

class EditorSaveWindow : public SavePickerScreen {
public:
    static constexpr float PANEL_RIGHT = 158.0f;  // the panel's centre from the right edge
    static constexpr float PICKER_RIGHT = 196.0f;

    enum Widget {
        PANEL,
        TITLE,
        LABEL,
        NAME_BUTTON,
        EDIT_BUTTON,
        SAVE_BUTTON,
        PICKER_BACKDROP,
        PICKER_FRAME,
        PICKER_LIST_PANEL,
        PICKER_TITLE,
        PICKER_LIST,
        WIDGET_SLOTS
    };
    // As the shared steps store and close them.
    static_assert(save_screen_slots_follow({PANEL, TITLE, LABEL, NAME_BUTTON, EDIT_BUTTON, SAVE_BUTTON}),
                  "the panel's slots follow each other");
    static_assert(save_screen_slots_follow({PICKER_BACKDROP, PICKER_FRAME, PICKER_LIST_PANEL, PICKER_TITLE,
                                            PICKER_LIST}),
                  "the picker's slots follow each other");

    ~EditorSaveWindow() override;

    // The picker list's drag and touches follow the open selectors and dialogs; a row held past
    // the long-press time opens the delete/rename pop-up.
    bool Update(float dt) override;
    void OnMouseWheel(float dx, float dy) override;
    void OnEvent(GUIObject* sender, int eventType) override;

    GUIObject* GetWidget(Widget slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }

protected:
    explicit EditorSaveWindow(const EditorSaveNames& names);

    // The panel, the name field showing `initialName`'s safe form, and, when `centred`, the panel
    // and picker in the screen's middle (else at the right). Called by the subclass's constructor.
    void Build(bool centred, const char* initialName, const char* title, const char* label, const char* pickerWhat);
    // A picker row showing `text` for the entry at `position` of list `list`.
    void AddRow(const char* text, int position, int list);

    // ---- What differs between the windows (and FillRows, through AddRow) ----
    // The entry of a row's place, or null (logged).
    virtual const ScenarioListEntry* RowEntry(int position, int list) const = 0;
    virtual void RequestSave(const char* name) const = 0;
    // What the refusal from the save button names.
    virtual const char* RefusalSubject() const = 0;
    // The rename-refused message's last line.
    virtual const char* RenameClashText() const = 0;

private:
    void ShowPicker();
    void PlacePicker(GUIFrameView* panel) override;
    void TakeRow(int row);
    // The row's entry becomes the pop-up's target; false when it is gone or not the player's.
    bool PrepareRowAction(int row);
    void SetSaveName(const char* text) override;
    void SaveNow(const char* refusalSubject);
    void ShowRefusal(const char* subject);
    // The session's safe form of a typed name for the window's kind of file (in the session's
    // buffer).
    const char* SafeName(const char* text) const;
    void Rename(const char* text) override;

    EditorSaveNames m_Names;
    bool m_Centred = false;
    char m_PickerWhat[NAME_BYTES] = {};
    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    char m_ActionName[NAME_BYTES] = {};  // the pop-up's target: what its row shows
    char m_ActionFile[NAME_BYTES] = {};  // and its own file, without the extension
    bool m_ActionReady = false;
    char m_RenameTo[NAME_BYTES] = {};
};
