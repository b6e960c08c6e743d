#pragma once
// The pop-up the file lists open after a long press on a row: a text selector of "HUD_DELETE"
// (entry 0) and "HUD_RENAME" (entry 1) beside the row, answering under the list's prefix.

class GUIObject;

enum DeleteRenameChoice : int {
    DELETE_RENAME_NONE = -1,  // not an answer of this pop-up, or an entry it does not have
    DELETE_RENAME_DISMISSED = -2,
    DELETE_RENAME_DELETE = 0,
    DELETE_RENAME_RENAME = 1,
};

constexpr float DELETE_RENAME_POPUP_WIDTH = 120.0f;

// Any open text selector closes and the pop-up opens at the button. With `renameEnabled`
// false the rename entry is greyed (a row that must not be renamed, such as the autosave).
void open_delete_rename_popup(GUIObject* button, const char* prefix, bool renameEnabled = true);

// The pop-up's answer carried by an event's sender.
DeleteRenameChoice delete_rename_popup_answer(GUIObject* sender, const char* prefix);
