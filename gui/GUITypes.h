#pragma once

// The widget toolkit's shared ids and small records: type ids, flag bits, anchors, event ids,
// and the touch, key and event records the manager hands to widgets and to its handler.

#include <cstdint>

#include "engine/Mth.h"

class GUIObject;

// The value of GUIObject::GetTypeId of each class, also the key of the manager's type registry.
// The engine registers 0 to 10, the HUD the rest.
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
    GUITYPE_CUSTOM_DRAW = 11,
    GUITYPE_BUTTON_TITLE_NSW = 12,
    GUITYPE_BUTTON_SCENARIO_NSW = 13,
    GUITYPE_BUTTON_BASALT_DRAW = 14,
    GUITYPE_MULTI_VIEW_BASALT = 15,
    GUITYPE_KEYBOARD = 16,
    GUITYPE_MINI_VIEW = 17,
    GUITYPE_SIMPLE_MINI_VIEW = 18,
    GUITYPE_PREVIEW_VIEW = 19,
    GUITYPE_GRAPH_VIEW = 20,
    GUITYPE_GRAPH_VIEW_FINANCE = 21,
    GUITYPE_MAP_VIEW = 22,
    GUITYPE_BAR_VIEW = 23,
    GUITYPE_BUTTON_BAR = 24,
    GUITYPE_BUTTON_FRAME = 25,
    GUITYPE_LOADING_BAR = 26,
    GUITYPE_CIRCULAR_BAR = 27,
    GUITYPE_CARRYING_VIEW = 28,
    GUITYPE_TRAIL_VIEW = 29,
    GUITYPE_TALLPINE_VIEW = 30,
    GUITYPE_FACE_LIST_VIEW = 31,
    GUITYPE_COUNT = 32,
};

// Bits of a widget's flag word. The dirty bits make layout lazy: setters mark them and the
// manager's update rebuilds once per frame.
enum GUIObjectFlags : uint32_t {
    GUI_FLAG_REFRESH_STATE = 0x2,          // Update calls RefreshState once and clears it
    GUI_FLAG_WORLD_TRANSFORM_DIRTY = 0x4,  // UpdateWorldTransform must run
    GUI_FLAG_VERTICES_DIRTY = 0x8,         // UpdateVertices must run; the draw bounds are tested again
    GUI_FLAG_UVS_DIRTY = 0x10,             // UpdateUVs must run
    GUI_FLAG_TEXT_DIRTY = 0x20,            // text widgets rebuild their glyphs
    GUI_FLAG_CAN_COLLIDE = 0x80,           // takes part in touch processing (a button's enabled state)
    GUI_FLAG_CAN_DRAG = 0x100,
    GUI_FLAG_CAN_SCISSOR = 0x200,              // clips itself and its children to its bounds
    GUI_FLAG_CAN_COLLIDE_FROM_BELOW = 0x400,   // may take a press while not topmost
    GUI_FLAG_CAN_FOCUS = 0x800,                // a press gives it the focus
    GUI_FLAG_CAN_DRAW = 0x1000,                // visible
    GUI_FLAG_CHECK_PARENT_COLLISION = 0x2000,  // touched only while its parent has a touch inside
    GUI_FLAG_RELEASE_ON_MOVE = 0x4000,         // a move past the drag threshold releases it outside
    GUI_FLAG_CHECK_DRAW_BOUNDS = 0x8000,       // skipped when outside its parent's clip bounds or the screen
    GUI_FLAGS_DEFAULT = 0x3006,
};

// Horizontal: left, centre, right. Vertical: top, centre, bottom (y grows upwards, so top is
// the larger y).
enum GUIAnchor : int32_t {
    GUI_ANCHOR_LEFT = 0,
    GUI_ANCHOR_TOP = 0,
    GUI_ANCHOR_CENTER = 1,
    GUI_ANCHOR_RIGHT = 2,
    GUI_ANCHOR_BOTTOM = 2,
};

// The event ids passed to the manager's handler.
enum GUIEventType : int32_t {
    GUI_EVENT_FOCUS_GAINED = 11,
    GUI_EVENT_FOCUS_LOST = 12,
    GUI_EVENT_TOUCH_ENTER = 21,
    GUI_EVENT_TOUCH_LEAVE = 22,
    GUI_EVENT_PRESS = 23,
    GUI_EVENT_RELEASE = 24,
    GUI_EVENT_RELEASE_OUTSIDE = 25,
    GUI_EVENT_DOUBLE_TAP = 26,
    GUI_EVENT_SWIPE = 27,
    GUI_EVENT_TOOL_TIP_SHOW = 28,
    GUI_EVENT_TOOL_TIP_HIDE = 29,
    GUI_EVENT_DRAG_START = 31,
    GUI_EVENT_DRAG_MOVE = 32,
    GUI_EVENT_DRAG_END = 33,
    GUI_EVENT_CONTENT_VIEW_1 = 51,
    GUI_EVENT_CONTENT_VIEW_2 = 52,
    GUI_EVENT_CONTENT_VIEW_3 = 53,
    GUI_EVENT_SWITCH_ON = 60,           // the switch became on
    GUI_EVENT_SWITCH_OFF = 61,          // it became off
    GUI_EVENT_SWITCH_ARRIVED_ON = 62,   // its knob arrived at the on position
    GUI_EVENT_SWITCH_ARRIVED_OFF = 63,  // at the off position
    GUI_EVENT_SLIDER = 70,              // a touch set the slider's value
    GUI_EVENT_KEYBOARD_KEY = 71,
};

// What the handler receives for every event.
struct GUIEventRecord {
    void* m_Context;
    GUIObject* m_Widget;
    int32_t m_EventType;
};

// Bits of a touch record's flags: they accumulate within a frame and are all cleared at its end.
enum GUITouchFlags : int32_t {
    GUI_TOUCH_BEGAN = 2,
    GUI_TOUCH_MOVED = 4,
    GUI_TOUCH_ENDED = 8,
};

// One frame's input of one engine touch slot (the record's index is the slot).
struct GUITouchRecord {
    int32_t m_Index = 0;
    int32_t m_Flags = 0;
    MthVector2 m_Position = {0.0f, 0.0f};  // screen units, y upwards
    MthVector2 m_Previous = {0.0f, 0.0f};  // before the last move
    MthVector2 m_Start = {0.0f, 0.0f};     // where the touch began

    bool HasInput() const { return m_Flags != 0; }
    bool HasBegan() const { return (m_Flags & GUI_TOUCH_BEGAN) != 0; }
    bool HasMoved() const { return (m_Flags & GUI_TOUCH_MOVED) != 0; }
    bool HasEnded() const { return (m_Flags & GUI_TOUCH_ENDED) != 0; }
};

// A queued key: kind 2 or 4, the key value and up to 7 bytes of text.
struct GUIKeyEvent {
    static constexpr int TEXT_BYTES = 7;

    int32_t m_Kind = 0;
    int32_t m_Value = 0;
    char m_Text[TEXT_BYTES + 1] = {};
};
