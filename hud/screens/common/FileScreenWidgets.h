#pragma once
// Small widget steps shared by the editor's file browsers and the export screen.

#include "hud/HudResourceManager.h"

class GUIObject;
class GUIText;

namespace file_screen {

// Parent (when given), anchors, size, position and the HUD's animation set.
void place(GUIObject* widget, GUIObject* parent, int horz, int vert, float x, float y, float w, float h);
// A text centred vertically on its point, shrunk to fit `maxWidth` down to `shrink`.
GUIText* make_text(int layer, GUIObject* parent, int horz, int vert, float x, float y, float scale,
                   const float colour[4], int justify, float maxWidth, float shrink, const char* string,
                   int font = HUD_ITEM_FONT);
void set_text(GUIObject* widget, const char* string);
void show(GUIObject* widget, bool on);

}  // namespace file_screen
