#pragma once
// The texts and plain views every screen spawns the same way; what a screen sets beyond them (a
// width to fit, a shrink, a picture, its id) it sets itself.

#include "hud/HudResourceManager.h"
#include "hud/LoWarning.h"

class GUIButtonFrame;
class GUIObject;
class GUIText;
class GUIView;

// A text on `layer` under `parent` (when given), anchored `horz` and `vert` at (x, y), in the
// HUD's `font` at `size`, inked `ink`, justified `justify` across and centred down. Null when
// none can be made.
GUIText* screen_text(int layer, GUIObject* parent, int horz, int vert, float x, float y, float size, const float ink[4],
                     int justify, int font = HUD_ITEM_FONT);

// Parent (when given), anchors, size and position in one call; nothing without an object.
void screen_place(GUIObject* object, GUIObject* parent, int horz, int vert, float x, float y, float w, float h);

// A text button's label stood in the button's middle (the templates start it at its left edge);
// the button passed through, null too.
GUIButtonFrame* screen_centre_label(GUIButtonFrame* button);

// A plain view on `layer` under `parent` (when given), anchored `horz` and `vert` at (x, y), `w` by
// `h`, coloured `colour` (null: the views' own white). Null when none can be made.
GUIView* screen_view(int layer, GUIObject* parent, int horz, int vert, float x, float y, float w, float h,
                     const float colour[4]);

// A widget of GUI type `type` spawned on `layer` and made by `make(object)` (one of the templates'
// makers); the spawned object destroyed, and null answered, when the maker makes nothing.
template <typename Make>
auto screen_make(int type, int layer, Make make) {
    GUIObject* object = lo_box_spawn(type, layer);
    auto* made = make(object);
    if (made == nullptr)
        lo_box_destroy(object);
    return made;
}
