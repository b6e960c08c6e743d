// The window's keyboard and mouse reaching the engine: SDL events pushed into the queue go
// through the drawable and the view to the engine's key, mouse and pointer entries.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/HelixEngineiPhone.h"
#include "engine/iPhoneEAGLView.h"
#include "hud/IExternalObject.h"
#include "platform/host/HostDrawable.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// The expected pointer positions below are worked out from this size.
constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;

// Keeps the engine's calls in the order they arrive, so tests can compare whole lists and notice
// extra calls as well as missing ones. Button presses and releases share one list, which shows
// their order too.
class InputRecorder : public IExternalObject {
public:
    void OnInputPressed(int keyCode, int modifiers) override { m_Pressed.emplace_back(keyCode, modifiers); }
    void OnInputReleased(int keyCode, int modifiers) override { m_Released.emplace_back(keyCode, modifiers); }
    void OnMouseWheel(float dx, float dy) override { m_Wheel.emplace_back(dx, dy); }
    void OnMouseButtonDown(int button) override { m_Buttons.push_back(button); }
    void OnMouseButtonUp() override { m_Buttons.push_back(-1); }
    void OnTouchBegan(int, const MthVector2&) override { ++m_TouchesBegan; }

    std::vector<std::pair<int, int>> m_Pressed, m_Released;
    std::vector<std::pair<float, float>> m_Wheel;
    std::vector<int> m_Buttons;  // -1: up
    int m_TouchesBegan = 0;
};

// The helpers build SDL events and push them; nothing reaches the engine until Deliver. A test can
// therefore queue several events and have them handled in one go, in the order they were pushed.
class HostInput : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        // Set once SDL's video is up, so that a skipped test does not shut down what it never
        // started.
        m_VideoUp = true;
        m_Headless = std::make_unique<HeadlessEngine>(WIDTH, HEIGHT);
        ASSERT_NE(m_Headless->View(), nullptr);
        Engine()->SetExternalTouchHandler(&m_Recorder);
        // Start-up may queue events of its own. They are dropped so that the recorder sees what
        // the test pushes and nothing else.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        // The engine holds a pointer to the recorder, so it is taken back before the engine is
        // destroyed.
        if (m_Headless != nullptr)
            Engine()->ClearExternalTouchHandler();
        m_Headless.reset();
        if (m_VideoUp)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    HelixEngineiPhone* Engine() const { return m_Headless->Engine(); }
    // SDL copies the event into its queue, so the local may go. A result of 1 means it was queued;
    // 0 would mean a filter dropped it and a negative number an error.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // The modifier state travels in the event and is not worked out from earlier pushes, so the
    // caller gives what the keyboard would report at that moment. The scancode stays zero: the key
    // is known by its keycode alone.
    void Key(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        Push(e);
    }
    // The default position lies inside the window of 320 by 240.
    void Button(Uint8 button, bool down, int x = 100, int y = 50) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    void Deliver() {
        iPhoneEAGLView* view = m_Headless->View();
        EXPECT_TRUE(view->GetContext()->DispatchEvents(*view));
    }

    std::unique_ptr<HeadlessEngine> m_Headless;
    InputRecorder m_Recorder;
    bool m_VideoUp = false;
};

TEST_F(HostInput, KeysReachTheEngineAsVirtualKeyCodes) {
    struct Case {
        SDL_Keycode m_Key;
        int m_Code;
    };
    // The keypad gives the main keys' codes: its Enter confirms, its digits and signs bind and type.
    const Case cases[] = {
        {SDLK_a, 65},          {SDLK_m, 77},          {SDLK_z, 90},          {SDLK_0, 48},
        {SDLK_9, 57},          {SDLK_F1, 112},        {SDLK_F6, 117},        {SDLK_LEFT, 37},
        {SDLK_UP, 38},         {SDLK_RIGHT, 39},      {SDLK_DOWN, 40},       {SDLK_BACKSPACE, 8},
        {SDLK_TAB, 9},         {SDLK_RETURN, 13},     {SDLK_PAUSE, 19},      {SDLK_CAPSLOCK, 20},
        {SDLK_ESCAPE, 27},     {SDLK_SPACE, 32},      {SDLK_PAGEUP, 33},     {SDLK_PAGEDOWN, 34},
        {SDLK_SEMICOLON, 186}, {SDLK_EQUALS, 187},    {SDLK_COMMA, 188},     {SDLK_MINUS, 189},
        {SDLK_PERIOD, 190},    {SDLK_SLASH, 191},     {SDLK_BACKQUOTE, 192}, {SDLK_RSHIFT, 16},
        {SDLK_RCTRL, 17},      {SDLK_F7, -1},         {SDLK_HOME, 36},       {SDLK_END, 35},
        {SDLK_LALT, -1},       {SDLK_DELETE, -1},     {SDLK_KP_ENTER, 13},   {SDLK_KP_0, 48},
        {SDLK_KP_1, 49},       {SDLK_KP_5, 53},       {SDLK_KP_9, 57},       {SDLK_KP_PLUS, 187},
        {SDLK_KP_MINUS, 189},  {SDLK_KP_PERIOD, 190}, {SDLK_KP_DIVIDE, 191}, {SDLK_KP_MULTIPLY, -1},
    };
    for (const Case& c : cases) {
        // Checks the translation by itself first, then the same key along the whole path from
        // SDL's queue to the handler.
        EXPECT_EQ(host::host_key_code(c.m_Key), c.m_Code) << SDL_GetKeyName(c.m_Key);
        m_Recorder.m_Pressed.clear();
        m_Recorder.m_Released.clear();
        Key(c.m_Key, true);
        Deliver();
        if (c.m_Code < 0) {
            EXPECT_TRUE(m_Recorder.m_Pressed.empty()) << SDL_GetKeyName(c.m_Key) << ": unknown keys are ignored";
            // An ignored key never went down, so there is no release to test.
            continue;
        }
        ASSERT_EQ(m_Recorder.m_Pressed.size(), 1u) << SDL_GetKeyName(c.m_Key);
        EXPECT_EQ(m_Recorder.m_Pressed[0].first, c.m_Code);
        // The engine keeps its own state of the keys beside the calls to the handler, and both
        // must agree.
        EXPECT_TRUE(Engine()->IsKeyDown(c.m_Code));
        Key(c.m_Key, false);
        Deliver();
        ASSERT_EQ(m_Recorder.m_Released.size(), 1u) << SDL_GetKeyName(c.m_Key);
        EXPECT_EQ(m_Recorder.m_Released[0].first, c.m_Code);
        EXPECT_FALSE(Engine()->IsKeyDown(c.m_Code));
    }
}

TEST_F(HostInput, ModifiersAreKeys16And17AndTheModifierBitsAndRepeatsAreDropped) {
    Key(SDLK_LSHIFT, true, KMOD_LSHIFT);
    Key(SDLK_LCTRL, true, KMOD_LSHIFT | KMOD_LCTRL);
    Key(SDLK_s, true, KMOD_LSHIFT | KMOD_LCTRL);
    Key(SDLK_s, true, KMOD_LSHIFT | KMOD_LCTRL, 1);  // the keyboard's repeat
    Key(SDLK_s, false, KMOD_LSHIFT | KMOD_LCTRL);
    Key(SDLK_LCTRL, false, KMOD_LSHIFT);
    Deliver();
    // Shift is bit 0x8000 and control adds 0x4000, so the two together are 0xC000. S, code 83, is
    // listed once although two downs were pushed, as the second is marked as a repeat. When
    // control comes up its event carries shift alone, hence 0x8000.
    const std::vector<std::pair<int, int>> pressed = {{16, 0x8000}, {17, 0xC000}, {83, 0xC000}};
    const std::vector<std::pair<int, int>> released = {{83, 0xC000}, {17, 0x8000}};
    EXPECT_EQ(m_Recorder.m_Pressed, pressed);
    EXPECT_EQ(m_Recorder.m_Released, released);
    // Shift was never let up, so it is still down after the rest have gone.
    EXPECT_TRUE(Engine()->IsKeyDown(16));
    EXPECT_FALSE(Engine()->IsKeyDown(17));
}

TEST_F(HostInput, TheWheelAndTheRightButtonReachTheMouseEntriesAndTheLeftStaysATouch) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    Push(wheel);
    wheel.wheel.y = -2;
    Push(wheel);
    // The same event is used again, so y is set anew. A flipped wheel reports its steps with the
    // sign reversed, and the 1 must arrive as -1.
    wheel.wheel.y = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(wheel);
    Button(SDL_BUTTON_RIGHT, true);
    Button(SDL_BUTTON_RIGHT, false);
    Button(SDL_BUTTON_LEFT, true);
    Button(SDL_BUTTON_LEFT, false);
    Button(SDL_BUTTON_MIDDLE, true);
    Deliver();
    const std::vector<std::pair<float, float>> steps = {{0.0f, 1.0f}, {0.0f, -2.0f}, {0.0f, -1.0f}};
    EXPECT_EQ(m_Recorder.m_Wheel, steps);
    // The right button alone appears here, once down and once up. The left one became the single
    // touch counted below, already ended by its release, and the middle one leaves no trace in
    // either.
    const std::vector<int> buttons = {iPhoneEAGLView::MOUSE_BUTTON_RIGHT, -1};
    EXPECT_EQ(m_Recorder.m_Buttons, buttons);
    EXPECT_EQ(m_Recorder.m_TouchesBegan, 1);
    EXPECT_EQ(Engine()->GetTouchCount(), 0);
}

TEST_F(HostInput, ThePointerFollowsTheMouseInEngineCoordinates) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 50;
    Push(motion);
    Deliver();
    // Points from the top left become engine units from the bottom left.
    EXPECT_EQ(Engine()->GetPointerPosition().x, 100.0f);
    // The window is 240 high, so 50 from the top is 190 from the bottom; x is not changed.
    EXPECT_EQ(Engine()->GetPointerPosition().y, float(HEIGHT - 50));
    EXPECT_EQ(m_Recorder.m_TouchesBegan, 0) << "a move without a button is no touch";
    motion.motion.x = 5000;  // outside the window
    Push(motion);
    Deliver();
    // A position beyond the edge is held to the last column: 5000 becomes 319.
    EXPECT_EQ(Engine()->GetPointerPosition().x, float(WIDTH - 1));
    EXPECT_FALSE(Engine()->HasPointerDevice()) << "off-screen there is no mouse";
}

// Tool tips come when the mouse rests: a move starts the hover wait again, also after a
// press put it far below zero; a motion to where the pointer already is does not.
TEST_F(HostInput, AMoveOfTheMouseStartsTheHoverWaitAgain) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 50;
    Push(motion);
    Deliver();
    Engine()->SetHoverTime(-1000.0f);
    // Ten points to the right is a real move, so the wait goes to zero, whatever it was before.
    motion.motion.x = 110;
    Push(motion);
    Deliver();
    EXPECT_EQ(Engine()->GetHoverTime(), 0.0f);
    Engine()->SetHoverTime(2.0f);
    // Pushes the same event again. The pointer is already at 110, so the wait keeps its 2.0.
    Push(motion);
    Deliver();
    EXPECT_EQ(Engine()->GetHoverTime(), 2.0f);
}

TEST_F(HostInput, LosingTheFocusLetsEveryKeyUp) {
    Key(SDLK_LEFT, true);
    Key(SDLK_LSHIFT, true, KMOD_LSHIFT);
    Deliver();
    ASSERT_TRUE(Engine()->IsKeyDown(37));
    ASSERT_TRUE(Engine()->IsKeyDown(16));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // After the focus is lost the key-up events may go to another window, so the engine clears its
    // keys at once; otherwise they would stay down.
    Push(focus);
    Deliver();
    EXPECT_FALSE(Engine()->IsKeyDown(37));
    EXPECT_FALSE(Engine()->IsKeyDown(16));
    // The keys are cleared in the engine's own state without a release call to the handler.
    EXPECT_TRUE(m_Recorder.m_Released.empty());
}

}  // namespace
