#pragma once
// The save screens' name entry and questions, as a park, a ride design and the editor's files
// ask them: the name field shows the name to save under, Save waits for a name that is not
// blank, an existing file is replaced only after a yes, and a refused rename says why.

class GUIObject;
class GUIView;
struct SaveScreenPanel;
struct SaveScreenPicker;

// The name field shows `name` and Save follows it.
void save_screen_show_name(GUIObject* nameButton, GUIObject* save, const char* name);

// A screen keeps its panel's widgets in consecutive slots: panel, title, label, name field,
// keyboard button, Save, and Cancel where it has one.
void save_screen_store_panel(const SaveScreenPanel& built, GUIObject** slots, bool withCancel = true);
// And its picker's in five: backdrop (made by the screen), panel, inner frame, title, list.
constexpr int SAVE_SCREEN_PICKER_SLOTS = 5;
void save_screen_store_picker(const SaveScreenPicker& built, GUIObject** slots);
// The picker's panel and backdrop destroyed (the list, title and inner frame are the panel's)
// and its five slots emptied.
void save_screen_close_picker(GUIObject** slots);
// The first `count` rows destroyed and forgotten.
void save_screen_destroy_rows(GUIView** rows, int count);

// Any pop-up closed first, then the message.
void save_screen_show_message(const char* text);
// "Replace existing file "<name>"?", answered under `prefix`.
void save_screen_ask_replace(const char* name, const char* prefix, int kind);
// "Delete "<name>"", with "(<detail>)" under it when given, then "are you sure"; answered under
// `prefix`.
void save_screen_ask_delete(const char* name, const char* detail, const char* prefix, int kind);
// "Unable to rename to <name>", with the reason on a line of its own when given.
void save_screen_show_rename_refused(const char* name, const char* reason);
