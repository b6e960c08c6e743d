/*
 * Spawns texts and views through lo_box_spawn and gives them their look, parent, anchors and
 * position. Views hand the placing to screen_place, which also serves widgets made elsewhere;
 * texts place themselves, since their size is a character size and not a box. A failed spawn gives
 * null, which callers must expect.
 */
#include "hud/screens/common/SpawnWidgets.h"

#include "gui/GUIButtonFrame.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudResourceManager.h"
#include "hud/LoWarning.h"

GUIText* screen_text(int layer, GUIObject* parent, int horz, int vert, float x, float y, float size, const float ink[4],
                     int justify, int font) {
    GUIText* text = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, layer));
    if (text == nullptr)
        return nullptr;
    // The look first, then the place.
    text->SetFont(hud_ui_item(font));
    text->SetCharSize(size, size);
    text->SetColorV(ink);
    // Without a parent the text keeps whatever parent it was spawned with.
    if (parent != nullptr)
        text->SetParent(parent);
    text->SetHorzAnchor(horz);
    text->SetVertAnchor(vert);
    text->SetPositionXY(x, y);
    text->SetHorzJustify(justify);
    text->SetVertJustify(GUIText::JUSTIFY_CENTER);
    return text;
}

GUIView* screen_view(int layer, GUIObject* parent, int horz, int vert, float x, float y, float w, float h,
                     const float colour[4]) {
    GUIView* view = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, layer));
    if (view == nullptr)
        return nullptr;
    view->SetColorV(colour);
    screen_place(view, parent, horz, vert, x, y, w, h);
    return view;
}

void screen_place(GUIObject* object, GUIObject* parent, int horz, int vert, float x, float y, float w, float h) {
    if (object == nullptr)
        return;
    if (parent != nullptr)
        object->SetParent(parent);
    object->SetHorzAnchor(horz);
    object->SetVertAnchor(vert);
    object->SetSize(w, h);
    object->SetPositionXY(x, y);
}

GUIButtonFrame* screen_centre_label(GUIButtonFrame* button) {
    // A null button and a button without a label both skip the block, so the call can wrap a
    // maker's result directly.
    if (GUIText* label = button != nullptr ? button->GetLabel() : nullptr) {
        label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
        label->SetPositionXY(0.0f, 0.0f);
    }
    return button;
}
