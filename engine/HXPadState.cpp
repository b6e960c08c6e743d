// The host pad as the engine's physical inputs.
#include "engine/HXPadState.h"

#include <cmath>

namespace {

struct ButtonInput {
    host::PadButton m_Button;
    int m_Input;
    int m_WithModifier;  // -1: the same with the modifier held
};

// Each host button has one row, so Update sets its inputs once per poll. A second Set in the same
// poll would wipe the pressed or released bit.
constexpr ButtonInput BUTTONS[] = {
    {host::PadButton::A, PAD_INPUT_A, PAD_INPUT_MOD_A},
    {host::PadButton::B, PAD_INPUT_B, PAD_INPUT_MOD_B},
    {host::PadButton::X, PAD_INPUT_X, PAD_INPUT_MOD_X},
    {host::PadButton::Y, PAD_INPUT_Y, -1},
    {host::PadButton::BACK, PAD_INPUT_BACK, -1},
    {host::PadButton::START, PAD_INPUT_START, -1},
    {host::PadButton::GUIDE, PAD_INPUT_GUIDE, -1},
    {host::PadButton::LEFT_STICK, PAD_INPUT_LEFT_STICK_PRESS, -1},
    {host::PadButton::RIGHT_STICK, PAD_INPUT_RIGHT_STICK_PRESS, PAD_INPUT_MOD_RIGHT_STICK_PRESS},
    {host::PadButton::LEFT_SHOULDER, PAD_INPUT_LEFT_SHOULDER, PAD_INPUT_MOD_LEFT_SHOULDER},
    {host::PadButton::RIGHT_SHOULDER, PAD_INPUT_RIGHT_SHOULDER, PAD_INPUT_MOD_RIGHT_SHOULDER},
    {host::PadButton::LEFT, PAD_INPUT_LEFT, PAD_INPUT_MOD_LEFT},
    {host::PadButton::RIGHT, PAD_INPUT_RIGHT, PAD_INPUT_MOD_RIGHT},
    {host::PadButton::UP, PAD_INPUT_UP, PAD_INPUT_MOD_UP},
    {host::PadButton::DOWN, PAD_INPUT_DOWN, PAD_INPUT_MOD_DOWN},
};

}  // namespace

HXPadState::HXPadState() {
    // The base class keeps pointers into this object's own m_Inputs. Id 30, which Update does not
    // set, still resolves to a released input, not to null.
    for (int id = 0; id < INPUT_COUNT; ++id)
        SetPhysicalInput(id, &m_Inputs[id]);
}

void HXPadState::Input::Set(bool held, float value, float x, float y) {
    // The old held bit has to be read before the bits are rewritten. An input held for two polls
    // reads 3 (held, pressed) and then 1; let go, it reads 4 and then 0.
    const bool was = (m_StateBits & PAD_STATE_HELD) != 0;
    m_StateBits = (held ? PAD_STATE_HELD : 0u) | (held && !was ? PAD_STATE_PRESSED : 0u) |
                  (!held && was ? PAD_STATE_RELEASED : 0u);
    // What consumed a press holds it until the input is let go.
    if (!held)
        m_Flag = 0;
    m_Value = value;
    m_X = x;
    m_Y = y;
}

void HXPadState::Update(const host::PadSnapshot& pad) {
    m_Connected = pad.m_Connected;
    // A disconnected pad takes the same path with an empty snapshot, so inputs held until then get
    // their released bit for one poll.
    const host::PadSnapshot none{};
    const host::PadSnapshot& p = pad.m_Connected ? pad : none;
    const bool modifier = p.Axis(host::PadAxis::LEFT_TRIGGER) > TRIGGER_THRESHOLD;
    for (const ButtonInput& b : BUTTONS) {
        const bool held = p.Held(b.m_Button);
        // Pulling the modifier while A is down releases PAD_INPUT_A and presses PAD_INPUT_MOD_A in
        // the same poll. Y has no second input (-1) and simply stays held.
        const bool plain = held && !(modifier && b.m_WithModifier >= 0);
        m_Inputs[b.m_Input].Set(plain, plain ? 1.0f : 0.0f, 0.0f, 0.0f);
        if (b.m_WithModifier >= 0) {
            const bool with = held && modifier;
            m_Inputs[b.m_WithModifier].Set(with, with ? 1.0f : 0.0f, 0.0f, 0.0f);
        }
    }
    // The engine's y grows upward; SDL's sticks grow downward.
    const struct {
        int m_Input;
        host::PadAxis m_X, m_Y;
    } sticks[] = {{PAD_INPUT_LEFT_STICK, host::PadAxis::LEFT_X, host::PadAxis::LEFT_Y},
                  {PAD_INPUT_RIGHT_STICK, host::PadAxis::RIGHT_X, host::PadAxis::RIGHT_Y}};
    for (const auto& s : sticks) {
        const float x = p.Axis(s.m_X), y = -p.Axis(s.m_Y);
        const float m = std::sqrt(x * x + y * y);
        // The dead zone decides the held bit alone; value and axes pass through unfiltered. At x
        // 0.2, y 0.2 the length is about 0.28, so the stick is held though neither axis exceeds
        // 0.25.
        m_Inputs[s.m_Input].Set(m > STICK_DEAD_ZONE, m, x, y);
    }
    const struct {
        int m_Input;
        host::PadAxis m_Axis;
    } triggers[] = {{PAD_INPUT_LEFT_TRIGGER, host::PadAxis::LEFT_TRIGGER},
                    {PAD_INPUT_RIGHT_TRIGGER, host::PadAxis::RIGHT_TRIGGER}};
    for (const auto& t : triggers) {
        const float v = p.Axis(t.m_Axis);
        const bool held = v > TRIGGER_THRESHOLD;
        // Only the right trigger gives way to the modifier; the left one still reports itself as
        // held. Unlike a stick, a trigger below the threshold reads 0: 0.4 gives 0, 0.6 gives 0.6.
        const bool plain = held && !(modifier && t.m_Input == PAD_INPUT_RIGHT_TRIGGER);
        m_Inputs[t.m_Input].Set(plain, plain ? v : 0.0f, 0.0f, 0.0f);
    }
    const bool with = modifier && p.Axis(host::PadAxis::RIGHT_TRIGGER) > TRIGGER_THRESHOLD;
    m_Inputs[PAD_INPUT_MOD_RIGHT_TRIGGER].Set(with, with ? 1.0f : 0.0f, 0.0f, 0.0f);
}
