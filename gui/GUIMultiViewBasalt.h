#pragma once

// GUI type 15: a plain view that sets the sprite-preview mode and remap colours before its own
// quad, so that every preview its children draw after it (the item buttons of a selector placed
// inside it) uses them. The HUD registers the type.

#include <cstdint>

#include "gui/GUIView.h"

class GUIMultiViewBasalt : public GUIView {
public:
    GUIMultiViewBasalt() : GUIView(GUITYPE_MULTI_VIEW_BASALT) {}

    static GUIMultiViewBasalt* FromObject(GUIObject* object);
    static GUIObject* Create() { return new GUIMultiViewBasalt(); }

    const char* GetTypeName() override { return "GUIMultiViewBasalt"; }
    int32_t GetTypeId() const override { return GUITYPE_MULTI_VIEW_BASALT; }
    void Setup(int32_t slot, int32_t layer) override {
        (void)slot;
        (void)layer;
    }
    // The mode and colours (as bytes), then the view.
    void Render() override;

    void SetItemType(int32_t type) { m_itemType = type; }
    void SetItemColors(int32_t c1, int32_t c2, int32_t c3) {
        m_itemColours[0] = c1;
        m_itemColours[1] = c2;
        m_itemColours[2] = c3;
    }
    int32_t GetItemType() const { return m_itemType; }
    const int32_t* GetItemColors() const { return m_itemColours; }

protected:
    int32_t m_itemType = 0;
    int32_t m_itemColours[3] = {};
};
