#pragma once

// GUI type 30: the fixed brand image through the sprite previews, over the whole widget. The
// HUD registers the type.

#include <cstdint>

#include "gui/GUIView.h"

class GUITallpineView : public GUIView {
public:
    GUITallpineView() : GUIView(GUITYPE_TALLPINE_VIEW) {}

    static GUITallpineView* FromObject(GUIObject* object);
    static GUIObject* Create() { return new GUITallpineView(); }

    const char* GetTypeName() override { return "GUITallpineView"; }
    int32_t GetTypeId() const override { return GUITYPE_TALLPINE_VIEW; }
    void Setup(int32_t slot, int32_t layer) override {
        (void)slot;
        (void)layer;
    }
    void Render() override;

    void SetDrawEnabled(bool on) { m_drawEnabled = on; }

protected:
    bool m_drawEnabled = false;
};
