#pragma once
// The path panel's record and the button codes the path screens send to the footpath tool.
#include <cstdint>
#include "game/paint/sprite_group.h"

constexpr int FOOTPATH_PANEL_KIND = 12;
constexpr int FOOTPATH_PANEL_TEXT_BYTES = 512;
constexpr int FOOTPATH_TOOL_TYPE_CAPACITY = 16;
constexpr int32_t FOOTPATH_TOOL_COST_NONE = int32_t(0x80000000u);
constexpr uint16_t FOOTPATH_TOOL_MARKER_NONE = 0xFFFF;
constexpr uint8_t FOOTPATH_TOOL_DIRECTION_NONE = 255;
constexpr int FOOTPATH_PANEL_BUTTONS = 17;  // the panel's box buttons 0 to 16
// Images of a footpath object's type-list entry, added to its first image.
constexpr uint32_t FOOTPATH_TOOL_PATH_IMAGE = 71;
constexpr uint32_t FOOTPATH_TOOL_QUEUE_IMAGE = 72;

enum : uint8_t {
    FOOTPATH_TOOL_ADJUST = 0,  // pointing at paths and land
    FOOTPATH_TOOL_CHOOSE_START = 1,
    FOOTPATH_TOOL_BUILD = 2,        // from a path or an entrance
    FOOTPATH_TOOL_BUILD_FIRST = 3,  // the first piece, on the start tile itself
};

// Slope modes of the build states.
enum : uint8_t {
    FOOTPATH_TOOL_SLOPE_FLAT = 0,
    FOOTPATH_TOOL_SLOPE_UP = 2,
    FOOTPATH_TOOL_SLOPE_DOWN = 6,
};

enum : int32_t {
    FOOTPATH_PANEL_STATUS_OK = 0,
    FOOTPATH_PANEL_STATUS_ERROR = -16382,  // the record carries an error text
    FOOTPATH_PANEL_MODE_ADJUST = 258,
    FOOTPATH_PANEL_MODE_BUILD = 513,
};

enum : uint8_t {
    FOOTPATH_BUTTON_OFF = 0,
    FOOTPATH_BUTTON_AVAILABLE = 1,
    FOOTPATH_BUTTON_SELECTED = 2,
};

// Panel buttons.
enum : int {
    FOOTPATH_BUTTON_FOOTPATH = 0,
    FOOTPATH_BUTTON_QUEUE = 1,
    FOOTPATH_BUTTON_ARROW_FIRST = 2,  // 2 to 5, turned by the view rotation
    FOOTPATH_BUTTON_SLOPE_DOWN = 6,
    FOOTPATH_BUTTON_SLOPE_FLAT = 7,
    FOOTPATH_BUTTON_SLOPE_UP = 8,
    FOOTPATH_BUTTON_APPLY_TYPE = 9,
    FOOTPATH_BUTTON_BUILD = 10,
    FOOTPATH_BUTTON_REMOVE = 11,
    FOOTPATH_BUTTON_DEMOLISH = 12,
    FOOTPATH_BUTTON_APPLY_TYPE_2 = 13,
    FOOTPATH_BUTTON_STOP = 14,
    FOOTPATH_BUTTON_CHOOSE_START = 15,
    FOOTPATH_BUTTON_HIDE = 16,
};

// What the panel screen reads. Arrow states are by map direction (0 -x, 1 +y, 2 +x,
// 3 -y); slope buttons down, flat, up.
struct FootpathPanelRecord {
    int32_t m_Kind;
    int32_t m_Status;
    uint16_t m_ErrorReason;  // the reason last formatted
    uint8_t m_NewText;       // set when the text was formatted by this refresh
    char m_Text[FOOTPATH_PANEL_TEXT_BYTES];
    int32_t m_ErrorX;
    int32_t m_ErrorY;
    int32_t m_ErrorZ;
    int32_t m_LastCost;
    int32_t m_ActionCost;  // the last build or removal, where it acted and the position after it
    int32_t m_ActionX;
    int32_t m_ActionY;
    int32_t m_ActionZ;
    int32_t m_NextX;
    int32_t m_NextY;
    int32_t m_NextZ;
    int32_t m_BuildCost;
    int32_t m_ChangeCost;
    int32_t m_RemoveCost;
    int32_t m_Mode;
    uint8_t m_Arrows[4];
    uint8_t m_Slopes[3];
    uint8_t m_CanBuild;
    uint8_t m_CanChange;
    uint8_t m_CanRemove;
    int32_t m_TypeCount;
    uint8_t m_TypeSlots[FOOTPATH_TOOL_TYPE_CAPACITY];
    SpriteGroup m_PathImages[FOOTPATH_TOOL_TYPE_CAPACITY];
    SpriteGroup m_QueueImages[FOOTPATH_TOOL_TYPE_CAPACITY];
    int32_t m_SelectedIndex;  // -1 when the selected type is not listed
    uint8_t m_OutsideEditor;
    int32_t m_PreviewView;  // -1 none
    // Every panel button's state by its number (FOOTPATH_BUTTON_*): off, available or
    // selected. The arrows 2 to 5 are the screen's, turned by the view rotation.
    uint8_t m_ButtonStates[FOOTPATH_PANEL_BUTTONS];
};

// The arrow that points where the next piece goes.
struct FootpathToolArrow {
    bool m_Shown;
    int32_t m_X;
    int32_t m_Y;
    int32_t m_Z;
    uint8_t m_Direction;
};
