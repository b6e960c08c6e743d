#pragma once

// The bar button, GUI type 24: a button drawn as a stretchable three-part bar (a GUIBarView
// child, type 23) with an icon and a label over it, all three restyled by each applied state;
// the list entries of the HUD. The bar takes the button's size; the button's own quad stays
// invisible. Its states keep the frame button's record. The HUD registers the type (and 23).

#include <cstdint>

#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"

class GUIBarView;
class GUIText;

class GUIButtonBar : public GUIButton {
public:
    // The first fields are the icon's image and colour; the part is the bar.
    using StateRecord = GUIButtonFrame::StateRecord;

    GUIButtonBar();
    // Hands bar, icon and label to the manager.
    ~GUIButtonBar() override;

    static GUIButtonBar* FromObject(GUIObject* object);
    // The creation function of the type, for the HUD's registry.
    static GUIObject* Create() { return new GUIButtonBar(); }

    // The button's alpha, then every set colour of every record takes it (bar, icon and text
    // colours only while their part exists).
    void SetAlpha(float alpha) override;
    void OnChildRemoved(GUIObject* child) override;
    const char* GetTypeName() override { return "GUIButtonBar"; }
    int32_t GetTypeId() const override { return GUITYPE_BUTTON_BAR; }
    // The records, the button's set-up, its own colour (0, 0, 0, 0), then bar, icon, label.
    void Setup(int32_t slot, int32_t layer) override;
    // The view's size, then the bar's and the label's box; the icon keeps its size.
    void SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight, float width,
                         float height) override;
    // texture and color (the icon's), textColor, text, barTexture and barColor.
    void LoadStateFromXML(const TiXmlElement* element, int32_t state) override;
    // Bar colour and image, icon image and colour, the Off warning, the size match, the label.
    void ApplyState(int32_t state) override;

    using GUIButton::SetStateImage;
    // As the frame button's.
    void SetStateImage(int32_t state, DataTexture* iconTexture, int32_t iconRegion, bool iconResize,
                       const float* iconColor, const float* textColor, const char* text, DataTexture* partTexture,
                       int32_t partRegion, const float* partColor);

    GUIBarView* GetBar() const { return m_bar; }
    GUIView* GetIcon() const { return m_icon; }
    GUIText* GetLabel() const { return m_label; }
    StateRecord* GetRecord(int32_t state) const { return dynamic_cast<StateRecord*>(GetStateRecord(state)); }

protected:
    GUIBarView* m_bar = nullptr;
    GUIView* m_icon = nullptr;
    GUIText* m_label = nullptr;
};
