#pragma once

// GUI type 22: the park map with its lower-left corner at the widget's. The HUD registers the
// type.

#include <cstdint>

#include "gui/GUIView.h"

class GUIMapView : public GUIView {
public:
    GUIMapView() : GUIView(GUITYPE_MAP_VIEW) {}

    static GUIMapView* FromObject(GUIObject* object);
    static GUIObject* Create() { return new GUIMapView(); }

    const char* GetTypeName() override { return "GUIMapView"; }
    int32_t GetTypeId() const override { return GUITYPE_MAP_VIEW; }
    void Setup(int32_t slot, int32_t layer) override {
        (void)slot;
        (void)layer;
    }
    void Render() override;
    // The view, then the map through the content, which keeps to the widget draws' rules.
    bool DrawsThroughWidgetDraws() const override;

    void SetDrawMap(bool on) { m_drawMap = on; }

protected:
    bool m_drawMap = false;
};
