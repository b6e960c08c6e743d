#pragma once
// What the save screens (a park, a ride design, the editor's files) share: the screen's size in
// UI units, their text style, the panel with its title, "saved as" line, name field, keyboard
// button and Save / Cancel buttons, named "<prefix>Panel", "<prefix>Name", "<prefix>Keyboard",
// "<prefix>Save" and "<prefix>Cancel", and the picker with its rows.

#include "engine/Mth.h"

class GUIButtonFrame;
class GUIFrameView;
class GUIMultiView;
class GUIObject;
class GUIText;
class GUIView;

// The screen in UI units; zero without an engine.
MthVector2 save_screen_in_ui_units();

// A text of the save screens: left-anchored texts hang from the top, others sit centred.
GUIText* save_screen_text(int layer, GUIObject* parent, int horz, float x, float y, float scale, const float colour[4],
                          int justify, float maxWidth, const char* string);

struct SaveScreenPanel {
    GUIFrameView* m_Panel = nullptr;
    GUIText* m_Title = nullptr;
    GUIText* m_Label = nullptr;
    GUIObject* m_Name = nullptr;
    GUIObject* m_Keyboard = nullptr;
    GUIButtonFrame* m_Save = nullptr;
    GUIButtonFrame* m_Cancel = nullptr;
};

// The panel at `right` from the screen's right edge, the name field showing `name`. Without a
// panel nothing else is made. Without `withCancel` Save alone spans the panel's foot.
SaveScreenPanel save_screen_build_panel(int layer, const char* prefix, float right, const char* title,
                                        const char* label, const float labelColour[4], const char* name,
                                        bool withCancel = true);

// A transparent view over the whole screen that takes the touches around a panel.
GUIView* save_screen_blocker(int layer, const char* id);

// The list of existing files beside a save panel: a 256-unit panel at `right` from the screen's
// right edge titled "select an existing <what>", an inner frame and a scrolling list, named
// "<prefix>Panel" and "<prefix>Inner". Without the panel nothing else is made.
struct SaveScreenPicker {
    GUIFrameView* m_Panel = nullptr;
    GUIText* m_Title = nullptr;
    GUIFrameView* m_Inner = nullptr;
    GUIMultiView* m_List = nullptr;
};
SaveScreenPicker save_screen_build_picker(int layer, const char* prefix, float right, const char* what);

// A picker row: 246 by 24 units, its label inked as chosen or not.
constexpr float SAVE_SCREEN_ROW_WIDTH = 246.0f;
constexpr float SAVE_SCREEN_ROW_HEIGHT = 24.0f;

// A row `id` in the list's content at place `place` from the top, its label `labelId` showing
// `text`; null (nothing made) without the list's content.
GUIView* save_screen_add_row(int layer, GUIObject* list, const char* id, const char* labelId, int place,
                             const char* text);
// The row filled and its label inked as chosen, or both plain.
void save_screen_show_row(GUIView* row, const char* labelId, bool chosen);
// The place among the first `count` rows of the widget, or -1.
int save_screen_row_of(GUIView* const* rows, int count, GUIObject* sender);

// Empty or only spaces: no file is saved or renamed under such a name.
bool save_screen_is_blank(const char* name);
// Save enabled only for a name that is not blank; the button is the panel's frame button.
void save_screen_refresh_save(GUIObject* save, const char* name);
// The loading or saving overlay shows: the screens ignore every event meanwhile.
bool save_screen_overlay_shown();
