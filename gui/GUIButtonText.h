#pragma once

// The text button, GUI type 4: a button with a label (a GUIText child it spawns) that each
// applied state can recolour and retitle together with the button's own image and colour.
// The label shrinks to fit the button.

#include <cstdint>

#include "gui/GUIButton.h"
#include "gui/GUIButtonParts.h"

class GUIText;

class GUIButtonText : public GUIButton {
public:
    // The button's own image and colour, then the label's colour and text.
    using StateRecord = GUIButtonLabelRecord;

    GUIButtonText();
    // Hands the label to the manager.
    ~GUIButtonText() override;

    static GUIButtonText* FromObject(GUIObject* object);

    void OnChildRemoved(GUIObject* child) override;
    const char* GetTypeName() override { return "GUIButtonText"; }
    int32_t GetTypeId() const override { return GUITYPE_BUTTON_TEXT; }
    // The records, the button's set-up, then the label (shrink-to-fit down to scale 0).
    void Setup(int32_t slot, int32_t layer) override;
    // The view's size, then the label's box, so that it shrinks to fit the button.
    void SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight, float width,
                         float height) override;
    // The button's texture and color, then textColor and text.
    void LoadStateFromXML(const TiXmlElement* element, int32_t state) override;
    // The button's look; then the label's colour, its alpha times the button's current alpha,
    // and its text.
    void ApplyState(int32_t state) override;

    using GUIButton::SetStateImage;
    // Each non-null pointer sets its value (a texture its region and resize too).
    void SetStateImage(int32_t state, DataTexture* texture, int32_t region, bool resize, const float* color,
                       const float* textColor, const char* text);

    GUIText* GetLabel() const { return m_label; }
    StateRecord* GetRecord(int32_t state) const { return dynamic_cast<StateRecord*>(GetStateRecord(state)); }

protected:
    GUIText* m_label = nullptr;
};
