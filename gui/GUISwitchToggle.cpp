/*
 * Passes the three stages of a knob's drag on to the parent switch, after the view has dealt with
 * each of them.
 */
#include "gui/GUISwitchToggle.h"

#include "gui/GUISwitch.h"

GUIObject* gui_create_switch_toggle() { return new GUISwitchToggle(); }

GUISwitchToggle* GUISwitchToggle::FromObject(GUIObject* object) {
    return static_cast<GUISwitchToggle*>(CheckCast(object, GUITYPE_SWITCH_TOGGLE, "GUISwitchToggle"));
}

GUISwitch* GUISwitchToggle::ParentSwitch() {
    // A handler of the drag event may have taken the knob away.
    if (IsDestroyed() || m_pParent == nullptr)
        return nullptr;
    return GUISwitch::FromObject(m_pParent);
}

void GUISwitchToggle::OnDragStart() {
    // ParentSwitch is asked only after the view's handler has run, because that handler can change
    // the parent or destroy the knob.
    GUIView::OnDragStart();
    if (GUISwitch* owner = ParentSwitch())
        owner->OnKnobDragStart();
}

void GUISwitchToggle::OnDragMove() {
    GUIView::OnDragMove();
    if (GUISwitch* owner = ParentSwitch())
        owner->OnKnobDragMove();
}

void GUISwitchToggle::OnDragEnd() {
    GUIView::OnDragEnd();
    if (GUISwitch* owner = ParentSwitch())
        owner->OnKnobDragEnd();
}
