#pragma once
// The surface the GL view draws into: an SDL2 window with an OpenGL ES
// context where a display exists, else the headless EGL context whose frame-buffer object
// stands in for the window's frame buffer. Also the window's input (mouse and fingers as
// touches, in points with the origin at the top left), the clock the main loop runs on, and
// the read-back of presented frames. The keyboard arrives as Windows virtual-key codes, the
// wheel, the right button and the pointer's moves on their own, and the window's cursor
// takes the engine's system shapes.
//
// The engine finds its "key window" through key_window(): the application sets it before
// the engine is created; by default there is none and the engine runs without a view.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/HeadlessGL.h"
#include "platform/host/HostGamepad.h"

namespace host {

enum class DrawableKind { None, Window, Offscreen };

constexpr int DEFAULT_WINDOW_WIDTH = 1024;  // points
constexpr int DEFAULT_WINDOW_HEIGHT = 768;

struct KeyWindow {
    DrawableKind kind = DrawableKind::None;
    int width = DEFAULT_WINDOW_WIDTH;  // points
    int height = DEFAULT_WINDOW_HEIGHT;
    int deviceType = 2;   // 1 phone, 2 tablet
    int screenScale = 1;  // pixels per point, as a phone's high-density screen has them
    // The scale was chosen from the window's size (none was asked): a resize picks it again.
    bool scaleFollowsSize = false;
};

void key_window_set(const KeyWindow& window);
const KeyWindow& key_window();

// A window at least twice this large both ways is drawn at two pixels to a point, as a
// high-density screen would be, so the screens keep their size on it.
constexpr int DOUBLE_SCALE_MIN_WIDTH = 2560;
constexpr int DOUBLE_SCALE_MIN_HEIGHT = 1440;
constexpr int SCREEN_SCALE_LARGEST = 3;
// The scale a window of this size takes when none is asked: 2 from the size above, else 1.
int screen_scale_for_size(int pixelWidth, int pixelHeight);
// The key window of a surface pixelWidth x pixelHeight pixels large. `asked` pixels per point
// (1 to SCREEN_SCALE_LARGEST) when given, else 0: a window takes its scale from its size (and
// takes it again at each resize), an off-screen surface 1. The points are the pixels over the
// scale, rounded down (at least one); the surface made is then points times the scale.
KeyWindow key_window_for(DrawableKind kind, int pixelWidth, int pixelHeight, int asked);

// True when $DISPLAY or $WAYLAND_DISPLAY is set (non-empty).
bool display_available();
// A touch screen is attached (asked of the window's video layer; false headless): without one
// the game starts in pointer play.
bool touch_device_present();
// A window when a display exists and no headless run was asked for, else off-screen.
DrawableKind choose_drawable_kind(bool headless);

// Seconds of a monotonic clock.
double clock_now();
void sleep_seconds(double seconds);

// One platform touch: its identity and its position in points, origin at the top left.
struct HostTouch {
    int64_t id = 0;
    float x = 0.0f;
    float y = 0.0f;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Modifier bits of a key event.
constexpr int KEY_MODIFIER_SHIFT = 0x8000;
constexpr int KEY_MODIFIER_CONTROL = 0x4000;
// The virtual-key codes of the two modifier keys.
constexpr int KEY_CODE_SHIFT = 16;
constexpr int KEY_CODE_CONTROL = 17;

// The Windows virtual-key code of an SDL key code: letters 65-90, digits 48-57, F1-F6 112-117,
// arrows 37-40, backspace 8, tab 9, return 13, shift 16, control 17, pause 19, caps lock 20,
// escape 27, space 32, page up 33, page down 34, and ; = , - . / ` as 186-192. -1 for any other.
int host_key_code(int32_t sdlKey);

// Cursor shapes of the engine and the system cursors they stand for.
constexpr int CURSOR_SHAPE_HAND = 6;
constexpr int CURSOR_SHAPE_ARROW = 7;
constexpr int CURSOR_SHAPE_MOVE = 31;

// What the window tells the application beyond input: its life cycle and files dropped on it.
enum class HostWindowEvent { FocusLost, Minimized, Restored, FocusGained, Closed, FileDropped };
// One listener for the process (null to stop); `path` is set for FileDropped only.
using HostWindowListener = void (*)(void* context, HostWindowEvent event, const char* path);
void host_window_listener_set(HostWindowListener listener, void* context);

class HostInputSink {
public:
    virtual ~HostInputSink() = default;
    virtual void OnHostTouches(TouchPhase phase, const HostTouch* touches, int count) = 0;
    // The window's size changed (the view lays itself out again).
    virtual void OnHostLayout() = 0;
    // A key went down or up (repeats are not passed on); modifiers hold KEY_MODIFIER_* of
    // the modifier keys down at the time.
    virtual void OnHostKey(int keyCode, bool down, int modifiers) {
        (void)keyCode;
        (void)down;
        (void)modifiers;
    }
    // Text the window's keyboard typed, UTF-8 (after its layout and dead keys), beside the keys
    // that typed it.
    virtual void OnHostText(const char* utf8) { (void)utf8; }
    // Wheel steps; y > 0 away from the player.
    virtual void OnHostWheel(float dx, float dy) {
        (void)dx;
        (void)dy;
    }
    // The right button (the left one is the touch MOUSE_TOUCH_ID).
    virtual void OnHostRightButton(bool down) { (void)down; }
    // The pointer's position in points, origin at the top left, whether a button is down or not.
    virtual void OnHostPointer(float x, float y) {
        (void)x;
        (void)y;
    }
    // The window lost the keyboard: every key is to be taken as up.
    virtual void OnHostFocusLost() {}
    // The game controller as it is after the events, once a poll (disconnected: no controller).
    virtual void OnHostPad(const PadSnapshot& pad) { (void)pad; }
};

class HostDrawable {
public:
    // The touch identity of the left mouse button.
    static constexpr int64_t MOUSE_TOUCH_ID = -1;
    static constexpr int MAX_DOWN_TOUCHES = 16;
    // A window the player resizes stays at least this big.
    static constexpr int WINDOW_MIN_WIDTH = 960;
    static constexpr int WINDOW_MIN_HEIGHT = 640;

    HostDrawable() = default;
    ~HostDrawable();
    HostDrawable(const HostDrawable&) = delete;
    HostDrawable& operator=(const HostDrawable&) = delete;

    // Creates the surface of width x height points at `screenScale` pixels per point (1 to
    // SCREEN_SCALE_LARGEST) with an OpenGL ES `glesVersion` (1 or 2) context and makes it
    // current. With `scaleFollowsSize` a resize chooses the scale again by the window's rule
    // (screen_scale_for_size). False (logged) when that is impossible.
    bool Create(DrawableKind kind, int width, int height, int glesVersion, int screenScale = 1,
                bool scaleFollowsSize = false);
    void Destroy();
    bool IsValid() const { return m_Kind != DrawableKind::None; }
    DrawableKind GetKind() const { return m_Kind; }
    int GetGLESVersion() const { return m_GLESVersion; }

    bool MakeCurrent();
    bool IsCurrent() const;
    void ReleaseCurrent();

    // The frame buffer that is shown: 0 for the window, the FBO off-screen.
    uint32_t GetFrameBuffer() const;
    uint32_t GetColorRenderBuffer() const;
    // The window's frame buffer takes no attachments: it has a depth buffer only when the
    // display gave it one (none is asked for). The off-screen frame buffer has none built in.
    bool HasBuiltInDepth() const { return m_Kind == DrawableKind::Window && m_WindowDepthBits > 0; }
    int GetWindowDepthBits() const { return m_WindowDepthBits; }
    int GetPointWidth() const { return m_PointWidth; }
    int GetPointHeight() const { return m_PointHeight; }
    int GetPixelWidth() const { return m_PixelWidth; }
    int GetPixelHeight() const { return m_PixelHeight; }
    // Pixels per point.
    float GetScale() const;
    // The window system's units (X pixels) per point: the scale the surface was made at, or,
    // when it follows the size, the one its present size takes.
    int GetScreenScale() const { return m_ScreenScale; }
    bool ScaleFollowsSize() const { return m_ScaleFollowsSize; }
    // The off-screen frame buffer takes a new size in points at its present scale (a window is
    // resized by its user, and its size change arrives through PollEvents). False for a window
    // or when the size is refused.
    bool Resize(int width, int height);
    // The off-screen frame buffer takes the size a window resized to `pixelWidth` x
    // `pixelHeight` of its units would: its scale chosen again when it follows the size, and
    // the points those units hold. False for a window or when the size is refused.
    bool ResizeAsWindow(int pixelWidth, int pixelHeight);

    // 1: present waits for the vertical blank; 0: it does not.
    void SetSwapInterval(int interval);
    // Shows the frame; with capture on, the frame is read back first.
    void Present();
    void SetCaptureOnPresent(bool capture) { m_Capture = capture; }
    // The last frame read at Present, RGBA rows top to bottom; false when none was captured.
    bool GetPresentedFrame(std::vector<uint8_t>& rgba, int& width, int& height) const;
    int GetPresentCount() const { return m_PresentCount; }

    // Keeps the screen saver off while the game runs.
    void DisableScreenSaver();

    // Delivers pending window events to `sink`; false once the window was asked to close.
    // Mouse positions are clamped into the window; losing the focus cancels every touch down.
    // Without a window nothing is read.
    bool PollEvents(HostInputSink& sink);
    // The same for whatever events SDL's video subsystem holds, window or not (a test pushes
    // its own).
    bool DispatchEvents(HostInputSink& sink);
    // Moves the window's pointer (points, origin at the top left); nothing without a window.
    void WarpPointer(float x, float y);
    // Game controllers are read with a window (opening it starts them); a test starts them
    // for a drawable of its own. Each poll then ends with the pad's state.
    bool StartGamepads() { return m_Pads.Start(); }
    // The system cursor of the shape (6 hand, 31 move, any other the arrow); window only.
    void SetCursorShape(int shape);

    // An entry point of the current client API, or null.
    void* ProcAddress(const char* name) const;

private:
    struct DownTouch {
        int64_t id = 0;
        float x = 0.0f;
        float y = 0.0f;
        bool used = false;
    };
    bool OpenWindow(int width, int height, int glesVersion);
    // The window's points (its units over the screen scale) and pixels, as they are now.
    void ReadWindowSize();
    void ClampToWindow(float& x, float& y) const;
    void Deliver(HostInputSink& sink, TouchPhase phase, int64_t id, float x, float y);
    void CancelAll(HostInputSink& sink);
    bool ReadFrame();

    DrawableKind m_Kind = DrawableKind::None;
    int m_GLESVersion = 0;
    int m_WindowDepthBits = 0;
    HeadlessGL m_Headless;
    void* m_Window = nullptr;     // SDL_Window
    void* m_GLContext = nullptr;  // SDL_GLContext
    bool m_VideoStarted = false;
    int m_ScreenScale = 1;
    bool m_ScaleFollowsSize = false;
    int m_PointWidth = 0;
    int m_PointHeight = 0;
    int m_PixelWidth = 0;
    int m_PixelHeight = 0;
    bool m_Capture = false;
    bool m_HasFrame = false;
    std::vector<uint8_t> m_Frame;
    int m_PresentCount = 0;
    DownTouch m_Down[MAX_DOWN_TOUCHES];
    HostGamepads m_Pads;
    static constexpr int CURSOR_KINDS = 3;  // arrow, hand, move
    void* m_Cursors[CURSOR_KINDS] = {};     // SDL_Cursor, made on first use
};

// A drawable opened before the engine (the launch's window) is handed to the engine's view
// here instead of the view opening a second one. Take gives it only when it is of the kind,
// size, screen scale (and whether that follows the size) and GL version asked for (else it is
// closed and null comes back); either way the slot is empty afterwards.
void prepared_drawable_set(std::unique_ptr<HostDrawable> drawable);
std::unique_ptr<HostDrawable> prepared_drawable_take(DrawableKind kind, int width, int height, int glesVersion,
                                                     int screenScale = 1, bool scaleFollowsSize = false);
bool prepared_drawable_waiting();

}  // namespace host
