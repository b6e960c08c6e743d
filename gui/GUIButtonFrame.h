#pragma once

// The frame button, GUI type 25: a button drawn as a nine-part frame (a GUIFrameView child)
// with an icon and a label over it, all three restyled by each applied state. The frame takes
// the button's size; the button's own quad stays invisible. The bar button (GUIButtonBar)
// keeps its states in the same record. The HUD registers the type.

#include <cstdint>

#include "gui/GUIButton.h"
#include "gui/GUIButtonParts.h"

class GUIFrameView;
class GUIText;

class GUIButtonFrame : public GUIButton {
public:
    // The first fields are the icon's image and colour; the part is the frame (or the bar).
    struct StateRecord : GUIButtonLabelRecord {
        DataTexture* m_PartTexture = nullptr;  // not owned
        int32_t m_PartRegion = -1;
        float m_PartColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        uint8_t m_HasPartColor = 0;
    };

    GUIButtonFrame();
    // Hands frame, icon and label to the manager.
    ~GUIButtonFrame() override;

    static GUIButtonFrame* FromObject(GUIObject* object);
    // The creation function of the type, for the HUD's registry.
    static GUIObject* Create() { return new GUIButtonFrame(); }

    // The button's alpha, then every set colour of every record takes it (icon and text colours
    // only while their part exists).
    void SetAlpha(float alpha) override;
    void OnChildRemoved(GUIObject* child) override;
    const char* GetTypeName() override { return "GUIButtonFrame"; }
    int32_t GetTypeId() const override { return GUITYPE_BUTTON_FRAME; }
    // The records, the button's set-up, its own colour (0, 0, 0, 0), then frame, icon, label.
    void Setup(int32_t slot, int32_t layer) override;
    // The view's size, then the frame's and the label's box; the icon keeps its size.
    void SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight, float width,
                         float height) override;
    // texture and color (the icon's), textColor, text, frameTexture and frameColor.
    void LoadStateFromXML(const TiXmlElement* element, int32_t state) override;
    // Frame colour and image, icon image and colour, the Off warning, the size match, the label.
    void ApplyState(int32_t state) override;

    using GUIButton::SetStateImage;
    // Each non-null pointer sets its value (a texture its region and resize too).
    void SetStateImage(int32_t state, DataTexture* iconTexture, int32_t iconRegion, bool iconResize,
                       const float* iconColor, const float* textColor, const char* text, DataTexture* partTexture,
                       int32_t partRegion, const float* partColor);

    GUIFrameView* GetFrame() const { return m_frame; }
    GUIView* GetIcon() const { return m_icon; }
    GUIText* GetLabel() const { return m_label; }
    StateRecord* GetRecord(int32_t state) const { return dynamic_cast<StateRecord*>(GetStateRecord(state)); }

    // The record operations the bar button shares.
    static void WriteStateImage(GUIButton& button, int32_t state, DataTexture* iconTexture, int32_t iconRegion,
                                bool iconResize, const float* iconColor, const float* textColor, const char* text,
                                DataTexture* partTexture, int32_t partRegion, const float* partColor);
    // The part's texture (no resize attribute) and colour from the elements of those names.
    static void ReadPartState(GUIButton& button, const TiXmlElement* element, int32_t state, const char* textureName,
                              const char* colorName);

protected:
    GUIFrameView* m_frame = nullptr;
    GUIView* m_icon = nullptr;
    GUIText* m_label = nullptr;
};
