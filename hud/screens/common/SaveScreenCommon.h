#pragma once
// What the two save screens (a park, a ride design) share: the screen's size in UI units, their
// text style, and the panel with its title, "saved as" line, name field, keyboard button and
// Save / Cancel buttons, named "<prefix>Panel", "<prefix>Name", "<prefix>Keyboard",
// "<prefix>Save" and "<prefix>Cancel".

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
