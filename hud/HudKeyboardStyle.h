#pragma once
// The HUD's style of the on-screen keyboard: its panels and text buttons through the HUD
// templates, the HUD's click and release sounds and the main UI sheet. One stateless
// instance; it answers not ready while the templates do not exist and plays nothing while
// the HUD manager does not. Main thread only.

#include "gui/GUIKeyboardStyle.h"

class HudKeyboardStyle : public GUIKeyboardStyle {
public:
    // The one instance, handed to every keyboard the HUD creates.
    static HudKeyboardStyle* Get();
    // The widget factory of GUI type 16 that HudManager registers: a keyboard in this style.
    static GUIObject* CreateKeyboard();

    bool IsReady() const override;
    void Reset() override;
    void UseDefaultPanelColour() override;
    void UseKeyButtonStyle() override;
    void SetPanel(const float colour[4], int32_t frame, float borderX, float borderY) override;
    void SetTextButtonSize(float width, float height) override;
    void SetTextButtonLabelScale(float x, float y) override;
    void SetTextButtonLabelColour(LabelState state, const float colour[4]) override;
    GUIFrameView* MakePanel(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert, const char* id, float x,
                            float y, float width, float height) override;
    GUIButtonFrame* MakeTextButton(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert, const char* label,
                                   const char* id, float x, float y) override;
    void PlayClick() override;
    void PlayReleasePanned() override;
    void PlayReleaseCentred() override;
    DataTexture* KeySheet() const override;
};
