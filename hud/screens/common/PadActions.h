#pragma once
// The controller actions the screens read (screen_pad_fires), one name for each number. The
// numbers are the actions the app's pad bindings fire (AppManager.cpp): with the modifier held
// the shoulders turn, the right trigger and the right stick's press raise and lower, the pad's
// directions curve, slope and turn, A places and B deletes.
enum HudPadAction : int {
    PAD_POINTER = 0,  // the left stick moves the pointer
    PAD_ROTATE_LEFT = 33,
    PAD_ROTATE_RIGHT = 34,
    PAD_HEIGHT_UP = 35,
    PAD_HEIGHT_DOWN = 36,
    PAD_MIRROR = 37,
    PAD_CONTROL_DOWN = 40,  // as key 17 pressed
    PAD_CONTROL_UP = 41,    // and released
    PAD_LARGER = 42,
    PAD_SMALLER = 43,
    // The ride construction window's.
    PAD_BANK_LEFT = 44,
    PAD_BANK_RIGHT = 45,
    PAD_CURVE_LEFT = 46,
    PAD_CURVE_RIGHT = 47,
    PAD_SLOPE_A = 48,
    PAD_SLOPE_B = 49,
    PAD_SPECIAL_NEXT = 50,
    PAD_SPECIAL_PREVIOUS = 51,
    PAD_FORWARD = 52,
    PAD_BACKWARD = 53,
    PAD_CONFIRM = 54,
    PAD_DELETE = 55,
    PAD_PICK_ON = 56,
    PAD_PICK_OFF = 57,
    PAD_PICK_DONE = 58,
    // The footpath window's.
    PAD_TURN_LEFT = 59,
    PAD_TURN_RIGHT = 60,
    PAD_SLOPE_UP = 61,
    PAD_SLOPE_DOWN = 62,
    PAD_BUILD_NEXT = 63,
    PAD_REMOVE_LAST = 64,
    PAD_TYPE_PREVIOUS = 65,
    PAD_TYPE_NEXT = 66,
    PAD_KIND_A = 67,
    PAD_KIND_B = 68,
    PAD_END_RUN = 69,
    PAD_END_RUN_BLOCK_A = 70,
    PAD_END_RUN_BLOCK_B = 71,
};
