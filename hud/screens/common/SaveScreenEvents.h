#pragma once
// How the save screens (a park, a ride design, the editor's files) read an event: the panel's
// buttons click on a press and sound on their release, a press on a picker row begins the
// long-press hold, a release answers the replace and delete questions, the delete/rename
// pop-up, the picker's backdrop and a tap on a row the list takes. The screen acts on the
// answer: the files, names and lists are its own.

class GUIObject;
class GUIView;
struct SaveScreenHold;

// The prefixes a screen's replace and delete questions and its delete/rename pop-up answer
// under.
struct SaveScreenPrompts {
    const char* m_Replace;
    const char* m_Delete;
    const char* m_Popup;
};

// A save screen's names: its prompts, the requesters of its two keyboards (the save name's and a
// held row's rename) and its picker rows' ids (a row's, with one "%d", and its text's).
struct SaveScreenNames {
    SaveScreenPrompts m_Prompts;
    const char* m_SaveNameKeyboard;
    const char* m_RenameKeyboard;
    const char* m_RowId;
    const char* m_RowTextId;
};

// Which of the screen's two keyboards a HUD event answers with its text (None: neither).
enum class SaveScreenTyped { None, SaveName, Rename };
SaveScreenTyped save_screen_typed(const SaveScreenNames& names, int kind, const char* name, const char* text);

// What the screen does: the hold began on a row (show it chosen), a question's yes, the panel's
// name button (the picker, again), keyboard, Save or Cancel, the backdrop (the picker closes and
// the name button goes off), the pop-up's entries, a tap on a row (its name taken, the picker
// closed).
enum class SaveScreenAction {
    None,
    RowPressed,
    ReplaceYes,
    DeleteYes,
    ShowPicker,
    Keyboard,
    Save,
    Cancel,
    ClosePicker,
    Delete,
    Rename,
    TakeRow,
};

// `panel` is the screen's panel slots as save_screen_store_panel stored them (Cancel only
// `withCancel`), `backdrop` the picker's backdrop (null when closed), `row` the sender's picker
// row (-1: none) and `rowView` its view. The sounds are played here.
SaveScreenAction save_screen_event(GUIObject* const* panel, bool withCancel, GUIObject* backdrop,
                                   const SaveScreenPrompts& prompts, SaveScreenHold& hold, int row, GUIView* rowView,
                                   GUIObject* sender, int eventType);
