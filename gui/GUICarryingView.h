#pragma once

// GUI type 28: a guest's sprite (kind 1) or the item the guest carries (kind 0), through the
// sprite previews, 1.6 times as wide as the widget. Other kinds draw only the quad. The HUD
// registers the type.

#include <cstdint>

#include "gui/GUIView.h"

class GUICarryingView : public GUIView {
public:
    GUICarryingView() : GUIView(GUITYPE_CARRYING_VIEW) {}

    static GUICarryingView* FromObject(GUIObject* object);
    static GUIObject* Create() { return new GUICarryingView(); }

    const char* GetTypeName() override { return "GUICarryingView"; }
    int32_t GetTypeId() const override { return GUITYPE_CARRYING_VIEW; }
    void Setup(int32_t slot, int32_t layer) override {
        (void)slot;
        (void)layer;
    }
    void Render() override;

    // Stores the three and turns drawing on.
    void SetCarrying(int32_t guest, int32_t colour, int32_t kind) {
        m_guestId = guest;
        m_guestColour = colour;
        m_previewKind = kind;
        m_drawEnabled = true;
    }
    void SetDrawEnabled(bool on) { m_drawEnabled = on; }
    bool IsDrawEnabled() const { return m_drawEnabled; }
    int32_t GetGuest() const { return m_guestId; }
    int32_t GetColour() const { return m_guestColour; }
    int32_t GetKind() const { return m_previewKind; }

protected:
    bool m_drawEnabled = false;
    int32_t m_guestId = -1;
    int32_t m_guestColour = -1;
    int32_t m_previewKind = -1;
};
