#pragma once
// What the construction tools and their windows show alike: how long a refused placement's
// message stands, the size of the cost texts under their buttons, and the looks of those buttons.

class GUIObject;
class GUIView;
class HudLayout;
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

// The backing behind a picture a tool window offers to choose (a path kind, a land style): the
// plain button frame, 28 by 24, under `parent` at (x, y); null when none can be made.
GUIView* tool_choice_backing(int layer, GUIObject* parent, int horz, int vert, float x, float y);
// The backing toggled and bright while its choice is in use, plain and dim while not.
void tool_choice_light(GUIView* backing, bool inUse);
// The picture selector a choice opened stands beside its button; `dragSelect` while the finger
// that opened it still drags (nothing without a selector).
void tool_choice_selector(HudLayout* selector, GUIObject* button, bool dragSelect);
