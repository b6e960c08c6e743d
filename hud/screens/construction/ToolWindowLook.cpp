#include "hud/screens/construction/ToolWindowLook.h"

#include "gui/GUIButtonFrame.h"
#include "gui/GUIText.h"
#include "hud/HudTemplates.h"
#include "hud/screens/common/ScreenCalls.h"

void tool_button_style(HudTemplates& t, int look, bool lightWithPointer) {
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
    label->SetPositionXY(left ? -width / 2.0f + 4.0f : 0.0f, y);
}
