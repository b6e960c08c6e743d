#pragma once
// The UI sheet's frames (regions of the UI item) that several screens draw, named once after the
// sheet's own names. A frame only one screen uses stays in that screen's file.

// The backings of icon buttons: the plain button and the round one, each normal, pressed and
// toggled.
inline constexpr int SCREEN_FRAME_BUTTON = 1;
inline constexpr int SCREEN_FRAME_BUTTON_PRESSED = 2;
inline constexpr int SCREEN_FRAME_BUTTON_TOGGLED = 124;
inline constexpr int SCREEN_FRAME_ROUND = 3;
inline constexpr int SCREEN_FRAME_ROUND_PRESSED = 4;
inline constexpr int SCREEN_FRAME_ROUND_TOGGLED = 125;

// Icons.
inline constexpr int SCREEN_FRAME_LOCATE = 60;
inline constexpr int SCREEN_FRAME_REMOVE = 69;
inline constexpr int SCREEN_FRAME_STATUS_OPEN = 70;
inline constexpr int SCREEN_FRAME_STATUS_CLOSED = 71;
inline constexpr int SCREEN_FRAME_PATROL = 72;
inline constexpr int SCREEN_FRAME_PICK_UP = 73;
inline constexpr int SCREEN_FRAME_TRACKING = 74;
inline constexpr int SCREEN_FRAME_LINK = 209;
// A staff member's work: inspecting rides, sweeping paths.
inline constexpr int SCREEN_FRAME_INSPECT = 163;
inline constexpr int SCREEN_FRAME_SWEEP = 165;

// A colour swatch's fill (the colour is its tint).
inline constexpr int SCREEN_FRAME_SWATCH = 204;

// The border over a window's mini view.
inline constexpr int SCREEN_FRAME_BORDER = 193;
