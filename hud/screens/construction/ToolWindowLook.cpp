/*
 * Gives the construction tool windows a shared look: button styles and labels, and the small
 * backings and pop-out selectors for choices. A caller sets the style on the templates, then
 * labels the button made; a backing is created once and relit as the choice changes. Missing
 * widgets are skipped quietly.
 */
#include "hud/screens/construction/ToolWindowLook.h"

#include "gui/GUIButtonFrame.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayout.h"
#include "hud/HudTemplates.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

namespace {

// Below the button, a little apart from it.
constexpr int SELECTOR_SIDE = 2;
constexpr float SELECTOR_MARGIN = 4.0f;

}  // namespace

void tool_button_style(HudTemplates& t, int look, bool lightWithPointer) {
    // Reset comes first so earlier template settings do not carry over, and the tints come last,
    // on top of the chosen style.
    t.Reset();
    if (look == TOOL_BUTTON_REMOVE)
        t.UseToolButtonStyleB();
    else if (look == TOOL_BUTTON_CHANGE)
        t.UseToolButtonStyleC();
    else
        t.UseToolButtonStyle();
    if (lightWithPointer && screen_pointer_mode())
        t.UseLightTextButtonTints();
}

void tool_button_label(GUIObject* button, const char* text, bool left, float width, float y) {
    GUIButtonFrame* frame = GUIButtonFrame::FromObject(button);
    GUIText* label = frame != nullptr ? frame->GetLabel() : nullptr;
    if (label == nullptr)
        return;
    label->SetText(text != nullptr ? text : "");
    label->SetHorzJustify(left ? GUIText::JUSTIFY_LEFT : GUIText::JUSTIFY_CENTER);
    // Left-aligned text starts 4 units inside the left edge, measured from the centre: a width of
    // 100 gives x = -46.
    label->SetPositionXY(left ? -width / 2.0f + 4.0f : 0.0f, y);
}

GUIView* tool_choice_backing(int layer, GUIObject* parent, int horz, int vert, float x, float y) {
    // Null when the spawn gives no GUIView; tool_choice_light accepts that null.
    GUIView* backing = dynamic_cast<GUIView*>(lo_box_spawn(GUITYPE_VIEW, layer));
    if (backing == nullptr)
        return nullptr;
    screen_place(backing, parent, horz, vert, x, y, 28.0f, 24.0f);
    backing->SetTexture(hud_ui_item(HUD_ITEM_UI), SCREEN_FRAME_BUTTON, false, true);
    return backing;
}

void tool_choice_light(GUIView* backing, bool inUse) {
    if (backing == nullptr)
        return;
    // Frame and tint change together, so both calls are needed in either direction.
    backing->SetRegion(inUse ? SCREEN_FRAME_BUTTON_TOGGLED : SCREEN_FRAME_BUTTON, false);
    backing->SetColorV(inUse ? SCREEN_INK_DIM : SCREEN_INK_IDLE);
}

void tool_choice_selector(HudLayout* selector, GUIObject* button, bool dragSelect) {
    if (selector == nullptr)
        return;
    selector->AttachTo(button, SELECTOR_SIDE, SELECTOR_MARGIN);
    if (dragSelect)
        selector->SetDragSelect(true);
}
