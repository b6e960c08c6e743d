// A game controller reaching the engine: SDL's virtual controller, attached and detached while
// the view polls, read through the drawable's controllers into the engine's physical inputs,
// their edges, the application's kind of binding, and the pointer presses a pad makes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/Gamepad.h"
#include "engine/HXPadState.h"
#include "engine/HelixEngineiPhone.h"
#include "engine/iPhoneEAGLView.h"
#include "hud/IExternalObject.h"
#include "platform/host/HostDrawable.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// Takes the place of the game's touch handler and counts what the engine sends it. The last button
// pressed is kept until it comes up; -1 means none is down.
class TouchCounter : public IExternalObject {
public:
    void OnTouchBegan(int, const MthVector2& at) override {
        ++m_Began;
        m_At = at;
    }
    void OnTouchEnded(int, const MthVector2&) override { ++m_Ended; }
    void OnMouseButtonDown(int button) override { m_Button = button; }
    void OnMouseButtonUp() override { m_Button = -1; }
    int m_Began = 0, m_Ended = 0, m_Button = -1;
    MthVector2 m_At{0.0f, 0.0f};
};

// Joins a small headless engine to a virtual controller. Button and Axis change the state of the
// virtual device alone; the engine sees the change at the next Poll. The pressed and released bits
// last for one poll, so adding or removing a Poll in a test changes the bits it must expect.
class HostGamepad : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        // SDL counts the starts of a subsystem, so TearDown may quit it only if this start
        // succeeded. TearDown also runs after a skip, when the flag is still false and there is no
        // engine.
        m_VideoUp = true;
        m_Headless = std::make_unique<HeadlessEngine>(320, 240);
        ASSERT_NE(m_Headless->View(), nullptr);
        ASSERT_TRUE(Drawable()->StartGamepads());
        Engine()->SetExternalTouchHandler(&m_Touches);
        // Clears what start-up left in the queue, so the first Poll begins with no old events.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // The order matters: the controller goes first, the engine lets go of the handler while both
    // exist, and the engine is destroyed before the video it runs on is shut down.
    void TearDown() override {
        Detach();
        if (m_Headless != nullptr)
            Engine()->ClearExternalTouchHandler();
        m_Headless.reset();
        if (m_VideoUp)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    HelixEngineiPhone* Engine() const { return m_Headless->Engine(); }
    host::HostDrawable* Drawable() const { return m_Headless->View()->GetContext(); }
    void Poll() { EXPECT_TRUE(Drawable()->DispatchEvents(*m_Headless->View())); }
    uint32_t Bits(int input) { return Engine()->GetPadState().GetPhysicalInput(input)->m_StateBits; }

    // SDL's virtual controller: the standard buttons and axes, in SDL's order.
    void Attach() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "virtual pad";
        // Gives a device index, or a negative number on failure. The test opens the joystick
        // itself because the calls that set virtual buttons and axes take an open joystick and not
        // an index.
        m_Device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(m_Device, 0) << SDL_GetError();
        m_Joystick = SDL_JoystickOpen(m_Device);
        ASSERT_NE(m_Joystick, nullptr) << SDL_GetError();
    }
    // May be called more than once: both fields are reset, so the call from TearDown does nothing
    // after a test that has already unplugged the pad. The joystick is closed before its device is
    // removed.
    void Detach() {
        if (m_Joystick != nullptr)
            SDL_JoystickClose(m_Joystick);
        m_Joystick = nullptr;
        if (m_Device >= 0)
            SDL_JoystickDetachVirtual(m_Device);
        m_Device = -1;
    }
    void Button(SDL_GameControllerButton b, bool down) {
        ASSERT_EQ(SDL_JoystickSetVirtualButton(m_Joystick, b, down ? 1 : 0), 0) << SDL_GetError();
    }
    void Axis(SDL_GameControllerAxis a, Sint16 v) {
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(m_Joystick, a, v), 0) << SDL_GetError();
    }

    std::unique_ptr<HeadlessEngine> m_Headless;
    TouchCounter m_Touches;
    bool m_VideoUp = false;
    int m_Device = -1;
    SDL_Joystick* m_Joystick = nullptr;
};

}  // namespace

TEST_F(HostGamepad, AControllerAttachedLaterIsReadAndReleasedWhenItGoes) {
    Poll();
    EXPECT_FALSE(Engine()->GetPadState().IsConnected());
    Attach();
    Poll();
    ASSERT_TRUE(Engine()->GetPadState().IsConnected());
    struct Case {
        SDL_GameControllerButton m_Button;
        int m_Input;
    };
    const Case cases[] = {{SDL_CONTROLLER_BUTTON_A, PAD_INPUT_A},
                          {SDL_CONTROLLER_BUTTON_B, PAD_INPUT_B},
                          {SDL_CONTROLLER_BUTTON_START, PAD_INPUT_START},
                          {SDL_CONTROLLER_BUTTON_DPAD_UP, PAD_INPUT_UP},
                          {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PAD_INPUT_LEFT}};
    // Each button goes through four polls: down gives held and pressed, the next poll held alone,
    // up gives released alone, and the poll after that nothing. Every button starts from zero bits
    // because the one before it was followed to the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Input);
        Button(c.m_Button, true);
        Poll();
        EXPECT_EQ(Bits(c.m_Input), PAD_STATE_HELD | PAD_STATE_PRESSED);
        Poll();
        EXPECT_EQ(Bits(c.m_Input), PAD_STATE_HELD);
        Button(c.m_Button, false);
        Poll();
        EXPECT_EQ(Bits(c.m_Input), PAD_STATE_RELEASED);
        Poll();
        EXPECT_EQ(Bits(c.m_Input), 0u);
    }
    // The left stick pushed right and up: the engine's y grows upward; the trigger's value.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // SDL's y axis grows downward, so its lowest value is the stick pushed fully up. The two ends
    // differ in size, 32767 and 32768, yet both must come out as exactly 1.
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    Poll();
    float x = 0.0f, y = 0.0f;
    Engine()->GetPadState().GetPhysicalInput(PAD_INPUT_LEFT_STICK)->GetAxes(&x, &y);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_EQ(Bits(PAD_INPUT_LEFT_STICK) & PAD_STATE_HELD, PAD_STATE_HELD);
    EXPECT_EQ(Bits(PAD_INPUT_LEFT_TRIGGER) & PAD_STATE_HELD, PAD_STATE_HELD);
    // The left trigger held is the modifier: A reads as its second input, the plain one rests.
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Poll();
    EXPECT_EQ(Bits(PAD_INPUT_A), 0u);
    EXPECT_EQ(Bits(PAD_INPUT_MOD_A), PAD_STATE_HELD | PAD_STATE_PRESSED);
    // Letting go of the trigger while A stays down moves the hold across in one poll: the modified
    // input is released and the plain one starts as a new press.
    Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    Poll();
    EXPECT_EQ(Bits(PAD_INPUT_A), PAD_STATE_HELD | PAD_STATE_PRESSED);
    EXPECT_EQ(Bits(PAD_INPUT_MOD_A), PAD_STATE_RELEASED);
    // Unplugged with the stick held: released, no longer connected.
    Detach();
    // The device is gone, so no centring of the stick will ever be reported; the engine has to
    // release it by itself, or it would stay pushed.
    Poll();
    EXPECT_FALSE(Engine()->GetPadState().IsConnected());
    EXPECT_EQ(Bits(PAD_INPUT_LEFT_STICK), PAD_STATE_RELEASED);
}

TEST_F(HostGamepad, ABoundButtonPressesItsActionAndThePointerAtItsHold) {
    Attach();
    Poll();
    Engine()->GamepadInitBindings(76);
    // The two bindings differ in the state they wait for. Action 26 follows the press and is on
    // for a single poll, action 8 follows the hold and is on for as long as A is down.
    Engine()->GamepadSetBindingUniversal(PAD_INPUT_B, PAD_STATE_PRESSED, 26);
    Engine()->GamepadSetBindingUniversal(PAD_INPUT_A, PAD_STATE_HELD, 8);
    Button(SDL_CONTROLLER_BUTTON_B, true);
    Poll();
    EXPECT_EQ(Engine()->GamepadGetActionState(26).m_State & 1u, 1u);
    Poll();
    EXPECT_EQ(Engine()->GamepadGetActionState(26).m_State & 1u, 0u) << "a press is one poll's";

    // The primary press the application hands over while A is held: a touch at the pointer
    // for as long as A is held.
    Engine()->SetPointerPosition(MthVector2{100.0f, 80.0f});
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Poll();
    // The application repeats the press in every frame of the hold. Three calls with the same
    // input make one touch, not three, and the touch does not end between them.
    for (int frame = 0; frame < 3; ++frame) {
        const GamepadActionState press = Engine()->GamepadGetActionState(8);
        ASSERT_EQ(press.m_State & 1u, 1u);
        Engine()->PointerPrimaryPress(press.m_Input);
        Poll();
    }
    EXPECT_EQ(m_Touches.m_Began, 1);
    EXPECT_FLOAT_EQ(m_Touches.m_At.x, 100.0f);
    EXPECT_EQ(m_Touches.m_Ended, 0);
    // Nothing tells the engine to end the touch. It was given the input that made the press, and
    // ends the touch when a poll finds that input released.
    Button(SDL_CONTROLLER_BUTTON_A, false);
    Poll();
    EXPECT_EQ(m_Touches.m_Ended, 1);
    EXPECT_EQ(Engine()->GetTouchCount(), 0);

    // The secondary press is the right button, down while held.
    Button(SDL_CONTROLLER_BUTTON_X, true);
    Poll();
    // Here the physical input is handed over directly, with no binding between. One call is
    // enough: the button stays down until the poll that sees X come up.
    Engine()->PointerSecondaryPress(Engine()->GetPadState().GetPhysicalInput(PAD_INPUT_X));
    EXPECT_EQ(m_Touches.m_Button, 1);
    Button(SDL_CONTROLLER_BUTTON_X, false);
    Poll();
    EXPECT_EQ(m_Touches.m_Button, -1);
}
