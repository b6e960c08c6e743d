#pragma once

// The frame button, GUI type 25: a button drawn as a nine-part frame (a GUIFrameView child)
// with an icon and a label over it, all three restyled by each applied state. The frame takes
// the button's size; the button's own quad stays invisible. The bar button (GUIButtonBar)
// keeps its states in the same record. The HUD registers the type.

#include <cstdint>

#include "gui/GUIButtonPanel.h"

class GUIFrameView;

class GUIButtonFrame : public GUIButtonPanel<GUIFrameView> {
public:
    // The first fields are the icon's image and colour; the part is the frame (or the bar).
    using StateRecord = GUIButtonPanelRecord;

    GUIButtonFrame();

    static GUIButtonFrame* FromObject(GUIObject* object);
    // The creation function of the type, for the HUD's registry.
    static GUIObject* Create() { return new GUIButtonFrame(); }

    const char* GetTypeName() override { return "GUIButtonFrame"; }
    int32_t GetTypeId() const override { return GUITYPE_BUTTON_FRAME; }
    // texture and color (the icon's), textColor, text, frameTexture and frameColor.
    void LoadStateFromXML(const TiXmlElement* element, int32_t state) override;

    using GUIButton::SetStateImage;
    // Each non-null pointer sets its value (a texture its region and resize too).
    void SetStateImage(int32_t state, DataTexture* iconTexture, int32_t iconRegion, bool iconResize,
                       const float* iconColor, const float* textColor, const char* text, DataTexture* partTexture,
                       int32_t partRegion, const float* partColor);

    GUIFrameView* GetFrame() const { return m_part; }

    // The record operations the bar button shares.
    static void WriteStateImage(GUIButton& button, int32_t state, DataTexture* iconTexture, int32_t iconRegion,
                                bool iconResize, const float* iconColor, const float* textColor, const char* text,
                                DataTexture* partTexture, int32_t partRegion, const float* partColor);
    // The part's texture (no resize attribute) and colour from the elements of those names.
    static void ReadPartState(GUIButton& button, const TiXmlElement* element, int32_t state, const char* textureName,
                              const char* colorName);
};
