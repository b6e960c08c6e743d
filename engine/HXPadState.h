#pragma once
// The host's game controller as the engine's controller state: SDL's standard pad turned into
// physical inputs of fixed ids, each with its state bits (held, went down this poll, went up
// this poll) and its stick or trigger values. Without a controller every input stays released.
// The left trigger (the application's modifier) makes a second set of buttons: while it is held
// A, B, X, the shoulders, the right trigger, the right stick's press and the pad's directions
// read released and their inputs "with the modifier" read as they are.
#include "engine/Gamepad.h"
#include "platform/host/HostGamepad.h"

// The physical inputs (ids of GamepadState). The application's own bindings name 3 (back), 5,
// 14 to 17 (the pad's four directions) and the modifier 22; the others are the desktop set's.
enum : int {
    PAD_INPUT_LEFT_STICK = 0,  // axes: x right, y up, each -1 to 1
    PAD_INPUT_RIGHT_STICK = 1,
    PAD_INPUT_A = 2,
    PAD_INPUT_B = 3,
    PAD_INPUT_X = 4,
    PAD_INPUT_Y = 5,
    PAD_INPUT_BACK = 6,
    PAD_INPUT_START = 7,
    PAD_INPUT_LEFT_STICK_PRESS = 8,
    PAD_INPUT_RIGHT_STICK_PRESS = 9,
    PAD_INPUT_LEFT_SHOULDER = 10,
    PAD_INPUT_RIGHT_SHOULDER = 11,
    PAD_INPUT_GUIDE = 12,
    PAD_INPUT_LEFT = 14,
    PAD_INPUT_RIGHT = 15,
    PAD_INPUT_UP = 16,
    PAD_INPUT_DOWN = 17,
    PAD_INPUT_RIGHT_TRIGGER = 21,  // value 0 to 1
    PAD_INPUT_LEFT_TRIGGER = 22,
    // With the left trigger held.
    PAD_INPUT_MOD_A = 13,
    PAD_INPUT_MOD_B = 18,
    PAD_INPUT_MOD_X = 19,
    PAD_INPUT_MOD_LEFT_SHOULDER = 20,
    PAD_INPUT_MOD_RIGHT_SHOULDER = 23,
    PAD_INPUT_MOD_RIGHT_TRIGGER = 24,
    PAD_INPUT_MOD_RIGHT_STICK_PRESS = 25,
    PAD_INPUT_MOD_LEFT = 26,
    PAD_INPUT_MOD_RIGHT = 27,
    PAD_INPUT_MOD_UP = 28,
    PAD_INPUT_MOD_DOWN = 29,
};

// State bits of an input.
enum : uint32_t {
    PAD_STATE_HELD = 1u,
    PAD_STATE_PRESSED = 2u,   // went down in the last poll
    PAD_STATE_RELEASED = 4u,  // went up in the last poll
};

class HXPadState : public GamepadState {
public:
    // A stick counts as held past this deflection; a trigger past this value.
    static constexpr float STICK_DEAD_ZONE = 0.25f;
    static constexpr float TRIGGER_THRESHOLD = 0.5f;

    HXPadState();

    // One poll's pad: held inputs, their edges and values. A disconnected pad releases all.
    void Update(const host::PadSnapshot& pad);
    bool IsConnected() const { return m_Connected; }

private:
    class Input : public PhysicalInputInterface {
    public:
        float GetValue() override { return m_Value; }
        void GetAxes(float* x, float* y) override {
            if (x != nullptr)
                *x = m_X;
            if (y != nullptr)
                *y = m_Y;
        }
        void Set(bool held, float value, float x, float y);

        float m_Value = 0.0f;
        float m_X = 0.0f, m_Y = 0.0f;
    };

    Input m_Inputs[INPUT_COUNT];
    bool m_Connected = false;
};
