#pragma once
// What the on-screen keyboard needs of the layer that styles it: panels and text buttons made
// in that layer's look, its click and release sounds and the sheet of the shift keys' image.
// The HUD implements it (HudKeyboardStyle) and hands it to every keyboard it creates, so the
// toolkit includes nothing of the HUD. A keyboard without a ready style builds nothing.

#include <cstdint>

class DataTexture;
class GUIButtonFrame;
class GUIFrameView;
class GUIObject;

class GUIKeyboardStyle {
public:
    // The label states of SetKeyLabelColour.
    enum LabelState { LABEL_NORMAL, LABEL_PRESSED, LABEL_DISABLED, LABEL_TOGGLED };

    virtual ~GUIKeyboardStyle() = default;

    // Whether panels and buttons can be made now.
    virtual bool IsReady() const = 0;
    // The builder's settings: all back to their defaults, the default panel colour, the key
    // buttons' style. Each setting holds for the panels and buttons made after it.
    virtual void Reset() = 0;
    virtual void UseDefaultPanelColour() = 0;
    virtual void UseKeyButtonStyle() = 0;
    // The panels' colour, frame region and border.
    virtual void SetPanel(const float colour[4], int32_t frame, float borderX, float borderY) = 0;
    virtual void SetTextButtonSize(float width, float height) = 0;
    virtual void SetTextButtonLabelScale(float x, float y) = 0;
    virtual void SetTextButtonLabelColour(LabelState state, const float colour[4]) = 0;
    // Style a widget just spawned (anchors 0 left/top, 1 centre, 2 right/bottom) and answer
    // it, or null when it is not of the kind.
    virtual GUIFrameView* MakePanel(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert, const char* id,
                                    float x, float y, float width, float height) = 0;
    virtual GUIButtonFrame* MakeTextButton(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert,
                                           const char* label, const char* id, float x, float y) = 0;
    // A key pressed; a key released (panned to where it is, or from the centre).
    virtual void PlayClick() = 0;
    virtual void PlayReleasePanned() = 0;
    virtual void PlayReleaseCentred() = 0;
    // The sheet of the shift keys' state image (null when not loaded).
    virtual DataTexture* KeySheet() const = 0;
};
