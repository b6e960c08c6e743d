#pragma once

// The icon button, GUI type 5: a button with an icon (a plain view) and a label it spawns.
// Each state carries the icon's image and colour, the label's colour and text, and the
// button's own background image and colour. The button's own quad is invisible until a state
// gives it a back colour, so an icon button without one shows only its icon and label.

#include <cstdint>

#include "gui/GUIButton.h"
#include "gui/GUIButtonParts.h"

class GUIText;

class GUIButtonIcon : public GUIButton {
public:
    // The first fields are the icon's image and colour.
    struct StateRecord : GUIButtonLabelRecord {
        DataTexture* m_BackTexture = nullptr;  // not owned
        int32_t m_BackRegion = -1;
        uint8_t m_BackResize = 1;
        float m_BackColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        uint8_t m_HasBackColor = 0;
    };

    GUIButtonIcon();
    // Hands icon and label to the manager.
    ~GUIButtonIcon() override;

    static GUIButtonIcon* FromObject(GUIObject* object);

    // The button's alpha, then every set colour of every record takes it, so that the next
    // applied state keeps the fade (icon and text colours only while their part exists).
    void SetAlpha(float alpha) override;
    // The button's shader, also given to the icon (not owned by it).
    void SetShader(HXShader* shader, bool owned) override;
    // The button's own shader, then the icon's.
    void CreateShader() override;
    void OnChildRemoved(GUIObject* child) override;
    const char* GetTypeName() override { return "GUIButtonIcon"; }
    int32_t GetTypeId() const override { return GUITYPE_BUTTON_ICON; }
    // The records, the button's set-up, its own colour (0, 0, 0, 0), then icon and label.
    void Setup(int32_t slot, int32_t layer) override;
    // The view's size, then the label's box; the icon keeps its size.
    void SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight, float width,
                         float height) override;
    // texture and color (the icon's), textColor, text, backTexture and backColor.
    void LoadStateFromXML(const TiXmlElement* element, int32_t state) override;
    // Back image and colour on the button, icon image and colour, the Off warning, the size
    // match, then the label's colour and text.
    void ApplyState(int32_t state) override;

    using GUIButton::SetStateImage;
    // Each non-null pointer sets its value (a texture its region and resize too).
    void SetStateImage(int32_t state, DataTexture* iconTexture, int32_t iconRegion, bool iconResize,
                       const float* iconColor, const float* textColor, const char* text, DataTexture* backTexture,
                       int32_t backRegion, bool backResize, const float* backColor);

    GUIView* GetIcon() const { return m_icon; }
    GUIText* GetLabel() const { return m_label; }
    StateRecord* GetRecord(int32_t state) const { return dynamic_cast<StateRecord*>(GetStateRecord(state)); }

protected:
    GUIView* m_icon = nullptr;
    GUIText* m_label = nullptr;
};
