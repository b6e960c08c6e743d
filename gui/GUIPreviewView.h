#pragma once

// GUI type 19: the preview image of the selected saved park, drawn over the widget with the
// widget's master alpha. The HUD registers the type.

#include <cstdint>

#include "gui/GUIView.h"

class GUIPreviewView : public GUIView {
public:
    GUIPreviewView() : GUIView(GUITYPE_PREVIEW_VIEW) {}

    static GUIPreviewView* FromObject(GUIObject* object);
    static GUIObject* Create() { return new GUIPreviewView(); }

    const char* GetTypeName() override { return "GUIPreviewView"; }
    int32_t GetTypeId() const override { return GUITYPE_PREVIEW_VIEW; }
    void Setup(int32_t slot, int32_t layer) override {
        (void)slot;
        (void)layer;
    }
    void Render() override;

    void SetPreview(bool on, int32_t a, int32_t b) {
        m_drawEnabled = on;
        m_previewValues[0] = a;
        m_previewValues[1] = b;
    }
    const int32_t* GetPreviewValues() const { return m_previewValues; }

protected:
    bool m_drawEnabled = false;
    int32_t m_previewValues[2] = {};
};
