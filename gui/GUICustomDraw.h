#pragma once

// A placeholder view, GUI type 11, that draws nothing of its own: a screen places it and draws
// over it with its own drawing. The HUD registers the type.

#include <cstdint>

#include "gui/GUIView.h"

class GUICustomDraw : public GUIView {
public:
    GUICustomDraw() : GUIView(GUITYPE_CUSTOM_DRAW) {}
    ~GUICustomDraw() override = default;

    static GUICustomDraw* FromObject(GUIObject* object) {
        return static_cast<GUICustomDraw*>(CheckCast(object, GUITYPE_CUSTOM_DRAW, "GUICustomDraw"));
    }
    // The creation function of the type, for the HUD's registry.
    static GUIObject* Create() { return new GUICustomDraw(); }

    const char* GetTypeName() override { return "GUICustomDraw"; }
    int32_t GetTypeId() const override { return GUITYPE_CUSTOM_DRAW; }
    void Setup(int32_t slot, int32_t layer) override {
        (void)slot;
        (void)layer;
    }
    bool Update(float dt) override { return GUIObject::Update(dt); }
    void Render() override {}
};
