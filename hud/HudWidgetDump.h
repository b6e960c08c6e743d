#pragma once
// The widget tree as text, for a test or a run that wants to read back what the HUD built.

#include <string>

class GUIManager;

// A line per live widget, layers ascending and slots within them:
//   L<layer> S<slot> <type> "<id>" [x0,y0 x1,y1] drawn|hidden a=<alpha> "<text>"
// (drawn|hidden: the widget's own visible flag; the alpha is the colour's times the master alpha
// an animation sets). A widget under one left out of the draw as outside its parent's clip
// bounds (a list row scrolled out of the list) has that widget's rectangle, outside the list,
// not the place it was last drawn at. Empty without a manager.
std::string hud_dump_widgets(GUIManager* gui);
// The same lines with each rectangle in window pixels from the top left of a screen
// `screenHeight` pixels high (y0 the top edge, y1 the bottom one).
std::string hud_dump_widgets_from_top(GUIManager* gui, float screenHeight);
