#pragma once

// A list-style button, GUI type 12: a row with a back panel, a label from the left and a small
// icon at the right edge, all three laid out by the button's size and restyled by each applied
// state; the button's own quad stays invisible. The icon is fitted to a fixed width at every
// state that brings it an image. The HUD registers the type; XML templates can name it.

#include <cstdint>

#include "gui/GUIButton.h"
#include "gui/GUIButtonParts.h"

class GUIText;

class GUIButtonTitleNSW : public GUIButton {
public:
    // The first fields are the icon's image and the back panel's colour. Font, text colour,
    // text and icon colour are applied when set; only code writes them.
    struct StateRecord : GUIButtonLabelRecord {
        DataTexture* m_Font = nullptr;  // not owned
        float m_IconColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        uint8_t m_HasIconColor = 0;
    };

    static constexpr float ICON_WIDTH = 21.105f;

    GUIButtonTitleNSW();
    // Forgets its parts: they go with the button's subtree.
    ~GUIButtonTitleNSW() override;

    static GUIButtonTitleNSW* FromObject(GUIObject* object);
    // The creation function of the type, for the HUD's registry.
    static GUIObject* Create() { return new GUIButtonTitleNSW(); }

    // The button's alpha, then every set colour of every record takes it (each only while its
    // part exists).
    void SetAlpha(float alpha) override;
    void OnChildRemoved(GUIObject* child) override;
    const char* GetTypeName() override { return "GUIButtonTitleNSW"; }
    int32_t GetTypeId() const override { return GUITYPE_BUTTON_TITLE_NSW; }
    // The records, the button's set-up, then back, icon and label.
    void Setup(int32_t slot, int32_t layer) override;
    // The view's size (its own colour (0, 0, 0, 0)), then the row: the back over the whole
    // button, the label from x = h, the icon 21.105 square at the right.
    void SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight, float width,
                         float height) override;
    // Back colour, icon image (fitted to 21.105) and colour, the Off warning, the size match in
    // whole units, then the label's font, colour and text.
    void ApplyState(int32_t state) override;

    GUIView* GetBack() const { return m_back; }
    GUIView* GetIcon() const { return m_icon; }
    GUIText* GetLabel() const { return m_label; }
    StateRecord* GetRecord(int32_t state) const { return dynamic_cast<StateRecord*>(GetStateRecord(state)); }

protected:
    explicit GUIButtonTitleNSW(int32_t typeId);
    // The row's layout: the label at (labelX, 0), the icon a square of iconSize at x = iconX
    // from the right edge.
    void LayoutRow(float width, float height, float labelX, float iconSize, float iconX);
    // The state's steps; the title kind fits the icon, the scenario kind hides it without an image.
    void ApplyRowState(int32_t state, const char* className, bool fitIcon, bool hideIconWithoutImage);

    GUIView* m_back = nullptr;
    GUIView* m_icon = nullptr;
    GUIText* m_label = nullptr;
};
