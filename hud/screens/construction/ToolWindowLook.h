#pragma once
// What the construction tools and their windows show alike: how long a refused placement's
// message stands, the size of the cost texts under their buttons, and the looks of those buttons.

class GUIObject;
class HudTemplates;

inline constexpr float TOOL_MESSAGE_SECONDS = 2.0f;
inline constexpr float TOOL_COST_CHAR_SIZE = 0.65f;

// A tool window's text button looks like what it does.
enum ToolButtonLook : int {
    TOOL_BUTTON_BUILD,
    TOOL_BUTTON_REMOVE,
    TOOL_BUTTON_CHANGE,
};
// The templates reset to a text button of `look`; with `lightWithPointer` the light tints while
// the mouse drives the HUD.
void tool_button_style(HudTemplates& t, int look, bool lightWithPointer);
// A text button's label (nothing for another widget): centred, or left-aligned 4 units in from the
// edge of the button `width` across (a cost then stands at its right), `y` above its middle.
void tool_button_label(GUIObject* button, const char* text, bool left, float width, float y = 0.0f);
