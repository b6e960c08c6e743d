#include "gui/GUIObject.h"

GUIObject::GUIObject(int32_t typeId) : m_TypeId(typeId) {
    m_ClassKind = GAMEOBJECT_KIND_GUI;
    m_ObjectType = GAMEOBJECT_TYPE_GUI;
}

// Until each widget class exists, a creation function makes a plain widget of its type.
GUIObject* gui_create_view() { return new GUIObject(GUITYPE_VIEW); }
GUIObject* gui_create_frame_view() { return new GUIObject(GUITYPE_FRAME_VIEW); }
GUIObject* gui_create_text() { return new GUIObject(GUITYPE_TEXT); }
GUIObject* gui_create_button() { return new GUIObject(GUITYPE_BUTTON); }
GUIObject* gui_create_button_text() { return new GUIObject(GUITYPE_BUTTON_TEXT); }
GUIObject* gui_create_button_icon() { return new GUIObject(GUITYPE_BUTTON_ICON); }
GUIObject* gui_create_multi_view() { return new GUIObject(GUITYPE_MULTI_VIEW); }
GUIObject* gui_create_content_view() { return new GUIObject(GUITYPE_CONTENT_VIEW); }
GUIObject* gui_create_switch() { return new GUIObject(GUITYPE_SWITCH); }
GUIObject* gui_create_switch_toggle() { return new GUIObject(GUITYPE_SWITCH_TOGGLE); }
GUIObject* gui_create_slider() { return new GUIObject(GUITYPE_SLIDER); }
