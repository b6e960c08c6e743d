#pragma once

// GUI type 29: an item icon of a person's trail through the sprite previews; size kind 6 draws
// it at three quarters, one UI unit up and left of the corner. The HUD registers the type.

#include <cstdint>

#include "gui/GUIView.h"

class GUITrailView : public GUIView {
public:
    GUITrailView() : GUIView(GUITYPE_TRAIL_VIEW) {}

    static GUIObject* Create() { return new GUITrailView(); }

    const char* GetTypeName() override { return "GUITrailView"; }
    int32_t GetTypeId() const override { return GUITYPE_TRAIL_VIEW; }
    void Setup(int32_t slot, int32_t layer) override {
        (void)slot;
        (void)layer;
    }
    void Render() override;

    // Stores the three and turns drawing on.
    void SetTrail(int32_t itemType, int32_t colour, int32_t sizeKind) {
        m_itemType = itemType;
        m_itemColour = colour;
        m_sizeKind = sizeKind;
        m_drawEnabled = true;
    }
    // Off draws nothing until the next SetTrail.
    void SetDrawEnabled(bool on) { m_drawEnabled = on; }
    bool IsDrawEnabled() const { return m_drawEnabled; }

protected:
    bool m_drawEnabled = false;
    int32_t m_itemType = -1;
    int32_t m_itemColour = -1;
    int32_t m_sizeKind = 0;
};
