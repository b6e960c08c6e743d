#pragma once
// The base of every widget. Widgets are created only through the widget manager, live in
// its layer slot tables and are deleted at the manager's next update after DestroyObject.

#include <cstdint>

#include "gui/GameObject.h"

// GUI type ids (the widget manager's type registry keys).
enum GUITypeId : int32_t {
    GUITYPE_NONE = -1,
    GUITYPE_VIEW = 0,
    GUITYPE_FRAME_VIEW = 1,
    GUITYPE_TEXT = 2,
    GUITYPE_BUTTON = 3,
    GUITYPE_BUTTON_TEXT = 4,
    GUITYPE_BUTTON_ICON = 5,
    GUITYPE_MULTI_VIEW = 6,
    GUITYPE_CONTENT_VIEW = 7,
    GUITYPE_SWITCH = 8,
    GUITYPE_SWITCH_TOGGLE = 9,
    GUITYPE_SLIDER = 10,
    GUITYPE_COUNT = 32,
};

class GUIObject : public GameObjectSprite {
public:
    explicit GUIObject(int32_t typeId = GUITYPE_NONE);

    // The local position (x, y) in design units; the widget base has none and writes nothing.
    virtual void GetPosition(MthVector2* out) const { (void)out; }
    virtual int32_t GetTypeId() const { return m_TypeId; }
    // Multiplies the colour alpha when drawn; shared by a subtree.
    float GetMasterAlpha() const { return m_MasterAlpha; }
    // Marks the widget for deletion at the manager's next update.
    virtual void MarkDestroyed() { m_Destroyed = 1; }
    bool IsDestroyed() const { return m_Destroyed != 0; }

protected:
    int32_t m_TypeId;
    uint8_t m_Destroyed = 0;
    float m_MasterAlpha = 1.0f;
};

// Creation functions of the engine's GUI types 0 to 10; each returns a new widget.
GUIObject* gui_create_view();
GUIObject* gui_create_frame_view();
GUIObject* gui_create_text();
GUIObject* gui_create_button();
GUIObject* gui_create_button_text();
GUIObject* gui_create_button_icon();
GUIObject* gui_create_multi_view();
GUIObject* gui_create_content_view();
GUIObject* gui_create_switch();
GUIObject* gui_create_switch_toggle();
GUIObject* gui_create_slider();
