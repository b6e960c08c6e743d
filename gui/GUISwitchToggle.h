#pragma once

// The knob of a GUISwitch, GUI type 9: a plain draggable view whose drags also reach the
// switch it belongs to.

#include <cstdint>

#include "gui/GUIView.h"

class GUISwitch;

class GUISwitchToggle : public GUIView {
public:
    GUISwitchToggle() : GUIView(GUITYPE_SWITCH_TOGGLE) {}
    ~GUISwitchToggle() override = default;

    static GUISwitchToggle* FromObject(GUIObject* object);

    const char* GetTypeName() override { return "GUISwitchToggle"; }
    int32_t GetTypeId() const override { return GUITYPE_SWITCH_TOGGLE; }
    // The view's drag event, then the parent switch's knob callback. A parent that is not a
    // switch is logged ("GUISwitch: Can't convert from GUIObject!"); no parent, nothing more.
    void OnDragStart() override;
    void OnDragMove() override;
    void OnDragEnd() override;

private:
    // The parent as a switch; logged when it is another widget.
    GUISwitch* ParentSwitch();
};
