#include "hud/screens/common/FileScreenWidgets.h"

#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudResourceManager.h"
#include "hud/LoWarning.h"

namespace file_screen {

void place(GUIObject* widget, GUIObject* parent, int horz, int vert, float x, float y, float w, float h) {
    if (parent != nullptr)
        widget->SetParent(parent);
    widget->SetHorzAnchor(horz);
    widget->SetVertAnchor(vert);
    widget->SetSize(w, h);
    widget->SetPositionXY(x, y);
    widget->SetObjectAnimSet(hud_anim_set());
}

GUIText* make_text(int layer, GUIObject* parent, int horz, int vert, float x, float y, float scale,
                   const float colour[4], int justify, float maxWidth, float shrink, const char* string, int font) {
    GUIText* text = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, layer));
    if (text == nullptr)
        return nullptr;
    if (parent != nullptr)
        text->SetParent(parent);
    text->SetHorzAnchor(horz);
    text->SetVertAnchor(vert);
    text->SetPositionXY(x, y);
    text->SetFont(hud_ui_item(font));
    text->SetCharSize(scale, scale);
    text->SetColorV(colour);
    text->SetHorzJustify(justify);
    text->SetVertJustify(GUIText::JUSTIFY_CENTER);
    text->SetMaxWidth(true, maxWidth);
    text->SetAutoScale(true, shrink);
    text->SetCanCollide(false);
    text->SetObjectAnimSet(hud_anim_set());
    text->SetText(string != nullptr ? string : "");
    return text;
}

void set_text(GUIObject* widget, const char* string) {
    if (GUIText* text = GUIText::FromObject(widget))
        text->SetText(string != nullptr ? string : "");
}

void show(GUIObject* widget, bool on) {
    if (widget != nullptr)
        widget->SetCanDraw(on);
}

}  // namespace file_screen
