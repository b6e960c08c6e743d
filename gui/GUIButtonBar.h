#pragma once

// The bar button, GUI type 24: a button drawn as a stretchable three-part bar (a GUIBarView
// child, type 23) with an icon and a label over it, all three restyled by each applied state;
// the list entries of the HUD. The bar takes the button's size; the button's own quad stays
// invisible. Its states keep the frame button's record. The HUD registers the type (and 23).

#include <cstdint>

#include "gui/GUIButtonFrame.h"

class GUIBarView;

class GUIButtonBar : public GUIButtonPanel<GUIBarView> {
public:
    // The first fields are the icon's image and colour; the part is the bar.
    using StateRecord = GUIButtonFrame::StateRecord;

    GUIButtonBar();

    static GUIButtonBar* FromObject(GUIObject* object);
    // The creation function of the type, for the HUD's registry.
    static GUIObject* Create() { return new GUIButtonBar(); }

    const char* GetTypeName() override { return "GUIButtonBar"; }
    int32_t GetTypeId() const override { return GUITYPE_BUTTON_BAR; }
    // texture and color (the icon's), textColor, text, barTexture and barColor.
    void LoadStateFromXML(const TiXmlElement* element, int32_t state) override;

    using GUIButton::SetStateImage;
    // As the frame button's.
    void SetStateImage(int32_t state, DataTexture* iconTexture, int32_t iconRegion, bool iconResize,
                       const float* iconColor, const float* textColor, const char* text, DataTexture* partTexture,
                       int32_t partRegion, const float* partColor);

    GUIBarView* GetBar() const { return m_part; }
};
