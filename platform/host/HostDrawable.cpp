// The view's surface: SDL2 window or headless EGL frame buffer, its input and its clock.
#include "platform/host/HostDrawable.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <thread>

#include "engine/EngineLog.h"

namespace host {

namespace {

// key_window() hands this out by reference, so whoever holds that reference sees the values of the
// next key_window_set().
KeyWindow s_KeyWindow;
// The slot owns what it holds: setting a second drawable while one waits destroys the first, and
// its window with it.
std::unique_ptr<HostDrawable> s_Prepared;

// A variable that is set but empty counts as unset, so an empty DISPLAY does not lead
// choose_drawable_kind() to a window.
bool env_set(const char* name) {
    const char* value = getenv(name);
    return value != nullptr && value[0] != '\0';
}

}  // namespace

// SDL numbers printable keys by their lower-case ASCII character, so runs of keys map by offset:
// SDLK_c is two past SDLK_a and gives 67. The result follows the keyboard's layout, not the key's
// place on it.
int host_key_code(int32_t sdlKey) {
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
        return 65 + (sdlKey - SDLK_a);
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
        return 48 + (sdlKey - SDLK_0);
    // The keypad types and binds as the main keys do; SDL numbers its digits 1..9 then 0.
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9)
        return 49 + (sdlKey - SDLK_KP_1);
    // F3 gives 112 + 2 = 114; F7 and above match nothing further down and end as -1.
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F6)
        return 112 + (sdlKey - SDLK_F1);
    switch (sdlKey) {
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_KP_0: return 48;
    // Left and right fold into one code, so a sink cannot tell the two sides apart.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return KEY_CODE_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return KEY_CODE_CONTROL;
    case SDLK_PAUSE: return 19;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return 189;
    case SDLK_PERIOD:
    case SDLK_KP_PERIOD: return 190;
    case SDLK_SLASH:
    case SDLK_KP_DIVIDE: return 191;
    case SDLK_BACKQUOTE: return 192;
    // DispatchEvents() drops any key with a negative code, so a key added to the switch reaches
    // the sink with no other change.
    default: return -1;
    }
}

void key_window_set(const KeyWindow& window) { s_KeyWindow = window; }

// Both sides must reach the limit: 2560 x 1440 gives 2, but 3440 x 1400 gives 1. A scale of 3
// never comes from here, only from being asked for.
int screen_scale_for_size(int pixelWidth, int pixelHeight) {
    return pixelWidth >= DOUBLE_SCALE_MIN_WIDTH && pixelHeight >= DOUBLE_SCALE_MIN_HEIGHT ? 2 : 1;
}

// An `asked` outside 1 to SCREEN_SCALE_LARGEST counts as not asked. A window of 2880 x 1620 with 0
// asked takes scale 2 and becomes 1440 x 810 points; off-screen it stays at scale 1 with 2880 x
// 1620 points.
KeyWindow key_window_for(DrawableKind kind, int pixelWidth, int pixelHeight, int asked) {
    KeyWindow window;
    window.kind = kind;
    int scale = 1;
    if (asked >= 1 && asked <= SCREEN_SCALE_LARGEST) {
        scale = asked;
    } else if (kind == DrawableKind::Window) {
        scale = screen_scale_for_size(pixelWidth, pixelHeight);
        window.scaleFollowsSize = true;
    }
    window.screenScale = scale;
    // A side shorter than the scale would divide to 0, which Create() refuses, so it is raised to
    // 1: 2 pixels at scale 3 make one point.
    window.width = pixelWidth / scale > 0 ? pixelWidth / scale : 1;
    window.height = pixelHeight / scale > 0 ? pixelHeight / scale : 1;
    return window;
}
const KeyWindow& key_window() { return s_KeyWindow; }

void prepared_drawable_set(std::unique_ptr<HostDrawable> drawable) { s_Prepared = std::move(drawable); }

std::unique_ptr<HostDrawable> prepared_drawable_take(DrawableKind kind, int width, int height, int glesVersion,
                                                     int screenScale, bool scaleFollowsSize) {
    // Moved out before the comparison, so the slot is empty whatever the outcome. A drawable that
    // does not match is destroyed here, closing its window before the caller opens another.
    std::unique_ptr<HostDrawable> drawable = std::move(s_Prepared);
    // These are the drawable's present values, not the ones it was requested with: a window the
    // display opened at another size, or one resized since, does not match.
    if (drawable != nullptr &&
        (drawable->GetKind() != kind || drawable->GetPointWidth() != width || drawable->GetPointHeight() != height ||
         drawable->GetGLESVersion() != glesVersion || drawable->GetScreenScale() != screenScale ||
         drawable->ScaleFollowsSize() != scaleFollowsSize))
        drawable.reset();
    return drawable;
}

bool prepared_drawable_waiting() { return s_Prepared != nullptr; }

bool display_available() { return env_set("DISPLAY") || env_set("WAYLAND_DISPLAY"); }

// The device count is asked for only while SDL's video subsystem is up; the order of the two tests
// ensures that.
bool touch_device_present() { return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetNumTouchDevices() > 0; }

DrawableKind choose_drawable_kind(bool headless) {
    return !headless && display_available() ? DrawableKind::Window : DrawableKind::Offscreen;
}

// The clock's zero point is arbitrary, so only differences between two readings mean anything;
// changes to the wall clock do not disturb them.
double clock_now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Zero or a negative wait returns at once, so a caller may pass the time left to a deadline that
// has already gone by. The sleep can last longer than asked.
void sleep_seconds(double seconds) {
    if (seconds > 0.0)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

HostDrawable::~HostDrawable() { Destroy(); }

bool HostDrawable::Create(DrawableKind kind, int width, int height, int glesVersion, int screenScale,
                          bool scaleFollowsSize) {
    // An earlier surface is closed before the request is checked, so even a refused request leaves
    // the drawable without one.
    Destroy();
    // The sides are compared by division because width * screenScale could overflow an int: at
    // scale 3 the largest side is 715827882. The test for a scale below 1 comes first and keeps
    // the divisor from being zero.
    if (width <= 0 || height <= 0 || (glesVersion != 1 && glesVersion != 2) || screenScale < 1 ||
        screenScale > SCREEN_SCALE_LARGEST || width > INT_MAX / screenScale || height > INT_MAX / screenScale) {
        engine_log("HostDrawable: bad request %d x %d at scale %d, OpenGL ES %d", width, height, screenScale,
                   glesVersion);
        return false;
    }
    // Stored before the surface is made, because OpenWindow() and ReadWindowSize() work from these
    // two fields.
    m_ScreenScale = screenScale;
    m_ScaleFollowsSize = scaleFollowsSize;
    if (kind == DrawableKind::Window) {
        if (!OpenWindow(width, height, glesVersion))
            return false;
    } else if (kind == DrawableKind::Offscreen) {
        // The headless surface is sized in pixels: 480 x 320 points at scale 2 make a buffer of
        // 960 x 640.
        if (!m_Headless.Create(width * screenScale, height * screenScale, glesVersion)) {
            m_ScreenScale = 1;
            return false;
        }
        m_PointWidth = width;
        m_PointHeight = height;
        m_PixelWidth = width * screenScale;
        m_PixelHeight = height * screenScale;
    } else {
        m_ScreenScale = 1;
        return false;
    }
    // The kind is set last, since the other methods go by it: until everything has succeeded the
    // drawable still counts as having no surface.
    m_Kind = kind;
    m_GLESVersion = glesVersion;
    return true;
}

// The steps depend on each other: video, then the GL attributes, then the window, then its
// context, then the sizes. Once video has started, a failure goes through Destroy(), which undoes
// just the steps that were reached.
bool HostDrawable::OpenWindow(int width, int height, int glesVersion) {
    // The mouse is turned into touches here; SDL's own conversions either way would double them.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine_log("HostDrawable: no video (%s)", SDL_GetError());
        return false;
    }
    // SDL counts the starts of a subsystem, so Destroy() must quit it only if this drawable
    // started it.
    m_VideoStarted = true;
    // Without controllers the window still plays with mouse and keys.
    m_Pads.Start();
    // SDL reads the attributes when the window and context are created, so they must all be set
    // before SDL_CreateWindow().
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, glesVersion);
    // Version 1 asks for OpenGL ES 1.1, version 2 for 2.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, glesVersion == 1 ? 1 : 0);
    // An opaque 16-bit colour buffer is the least asked for; the display may give more.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 6);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    // No depth buffer: nothing the game draws tests depth, and a software rasteriser fills
    // faster without one (it would store depth for every pixel drawn).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The player may resize the window; the view lays itself out again at each size change.
    const int s = m_ScreenScale;
    // The size goes in as window units, points times scale: 1280 x 720 at scale 2 opens 2560 x
    // 1440. With high DPI allowed, the drawable can have more pixels than the window has units.
    SDL_Window* window =
        SDL_CreateWindow("Parkwright", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width * s, height * s,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        engine_log("HostDrawable: cannot open the window (%s)", SDL_GetError());
        Destroy();
        return false;
    }
    m_Window = window;
    // The smallest size the screens are laid out for; a window asked smaller stays as asked.
    // A scale that follows the size is 1 there, so the least is that many units.
    const int least = m_ScaleFollowsSize ? 1 : s;
    // With a fixed scale of 2 the minimum is 1920 x 1280 units; with a scale that follows the size
    // it is 960 x 640. Setting a minimum above the size asked would make SDL enlarge the window.
    if (width * s >= WINDOW_MIN_WIDTH * least && height * s >= WINDOW_MIN_HEIGHT * least)
        SDL_SetWindowMinimumSize(window, WINDOW_MIN_WIDTH * least, WINDOW_MIN_HEIGHT * least);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        engine_log("HostDrawable: cannot create an OpenGL ES %d context (%s)", glesVersion, SDL_GetError());
        Destroy();
        return false;
    }
    m_GLContext = context;
    SDL_GL_MakeCurrent(window, context);
    // The display may give a depth buffer though none was asked for.
    int depthBits = 0;
    // The answer describes the current context, so this has to follow SDL_GL_MakeCurrent().
    // HasBuiltInDepth() relies on the count.
    if (SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits) == 0)
        m_WindowDepthBits = depthBits;
    ReadWindowSize();
    // The display may grant a size other than the one asked, and a side shorter than the scale
    // comes out as 0 points.
    if (m_PointWidth <= 0 || m_PointHeight <= 0 || m_PixelWidth <= 0 || m_PixelHeight <= 0) {
        engine_log("HostDrawable: the window has no size");
        Destroy();
        return false;
    }
    return true;
}

// Units, pixels and points are three separate measures here. A window of 2561 x 1441 units whose
// scale follows its size takes scale 2 and 1280 x 720 points.
void HostDrawable::ReadWindowSize() {
    SDL_Window* window = static_cast<SDL_Window*>(m_Window);
    int units[2] = {0, 0};
    SDL_GetWindowSize(window, &units[0], &units[1]);
    SDL_GL_GetDrawableSize(window, &m_PixelWidth, &m_PixelHeight);
    // The scale is chosen from window units, not drawable pixels, and before the divisions below
    // that use it.
    if (m_ScaleFollowsSize)
        m_ScreenScale = screen_scale_for_size(units[0], units[1]);
    // A side that is not a whole number of points leaves its last pixels out of the picture.
    m_PointWidth = units[0] / m_ScreenScale;
    m_PointHeight = units[1] / m_ScreenScale;
}

// May be called at any stage and more than once, as each resource is tested and then cleared. The
// order matters: cursors go while video is still up, the context before its window, the window
// before the video subsystem. The capture setting is kept for the next surface.
void HostDrawable::Destroy() {
    for (void*& cursor : m_Cursors) {
        if (cursor != nullptr)
            SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor));
        cursor = nullptr;
    }
    if (m_GLContext != nullptr) {
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(m_Window), nullptr);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_GLContext));
        m_GLContext = nullptr;
    }
    if (m_Window != nullptr) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(m_Window));
        m_Window = nullptr;
    }
    // Outside the test for a window, because StartGamepads() can start the pads without one.
    m_Pads.Stop();
    if (m_VideoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        m_VideoStarted = false;
    }
    m_Headless.Destroy();
    m_Kind = DrawableKind::None;
    m_GLESVersion = 0;
    m_ScreenScale = 1;
    m_ScaleFollowsSize = false;
    m_WindowDepthBits = 0;
    m_PointWidth = m_PointHeight = m_PixelWidth = m_PixelHeight = 0;
    m_HasFrame = false;
    m_Frame.clear();
    m_PresentCount = 0;
    // Touches still down are forgotten without a Cancelled call, as there is no sink here to tell.
    for (DownTouch& t : m_Down)
        t = DownTouch{};
}

bool HostDrawable::MakeCurrent() {
    if (m_Kind == DrawableKind::Window)
        return SDL_GL_MakeCurrent(static_cast<SDL_Window*>(m_Window), static_cast<SDL_GLContext>(m_GLContext)) == 0;
    if (m_Kind == DrawableKind::Offscreen)
        return m_Headless.MakeCurrent();
    return false;
}

bool HostDrawable::IsCurrent() const {
    if (m_Kind == DrawableKind::Window)
        return SDL_GL_GetCurrentContext() == static_cast<SDL_GLContext>(m_GLContext);
    if (m_Kind == DrawableKind::Offscreen)
        return m_Headless.IsCurrent();
    return false;
}

// Does nothing when another context is current, so one drawable cannot unbind the context of
// another.
void HostDrawable::ReleaseCurrent() {
    if (!IsCurrent())
        return;
    if (m_Kind == DrawableKind::Window)
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(m_Window), nullptr);
    else
        m_Headless.ReleaseCurrent();
}

uint32_t HostDrawable::GetFrameBuffer() const {
    return m_Kind == DrawableKind::Offscreen ? m_Headless.GetFrameBuffer() : 0;
}

uint32_t HostDrawable::GetColorRenderBuffer() const {
    return m_Kind == DrawableKind::Offscreen ? m_Headless.GetColorRenderBuffer() : 0;
}

// Taken from the widths alone, and not always whole: 2561 pixels over 1280 points give about
// 2.0008.
float HostDrawable::GetScale() const {
    if (m_PointWidth <= 0)
        return 1.0f;
    return static_cast<float>(m_PixelWidth) / static_cast<float>(m_PointWidth);
}

// The headless resize stands last in the condition, so it runs only on a checked size, and a
// refusal leaves the recorded sizes untouched.
bool HostDrawable::Resize(int width, int height) {
    const int s = m_ScreenScale;
    if (m_Kind != DrawableKind::Offscreen || width <= 0 || height <= 0 || width > INT_MAX / s || height > INT_MAX / s ||
        !m_Headless.Resize(width * s, height * s))
        return false;
    m_PointWidth = width;
    m_PointHeight = height;
    m_PixelWidth = width * s;
    m_PixelHeight = height * s;
    // GetPresentedFrame() reports the present pixel size, which the stored frame no longer has, so
    // none is offered until the next captured Present().
    m_HasFrame = false;
    return true;
}

bool HostDrawable::ResizeAsWindow(int pixelWidth, int pixelHeight) {
    if (m_Kind != DrawableKind::Offscreen || pixelWidth <= 0 || pixelHeight <= 0)
        return false;
    // Resize() multiplies by m_ScreenScale, so the new scale must be in place before the call and
    // the old one put back if the size is refused. 2561 x 1441 with a following scale becomes 1280
    // x 720 points and a buffer of 2560 x 1440.
    const int kept = m_ScreenScale;
    if (m_ScaleFollowsSize)
        m_ScreenScale = screen_scale_for_size(pixelWidth, pixelHeight);
    // As a window's: the points are whole, the remainder of a side left out.
    const int width = pixelWidth / m_ScreenScale, height = pixelHeight / m_ScreenScale;
    if (width <= 0 || height <= 0 || !Resize(width, height)) {
        m_ScreenScale = kept;
        return false;
    }
    return true;
}

// SDL applies the interval to the current context, so the window's context must be current when
// this is called.
void HostDrawable::SetSwapInterval(int interval) {
    if (m_Kind == DrawableKind::Window)
        SDL_GL_SetSwapInterval(interval);
}

// Needs this drawable's context to be current. The caller's frame buffer binding is saved and put
// back, so capturing does not redirect later drawing.
bool HostDrawable::ReadFrame() {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, GetFrameBuffer());
    bool ok = HeadlessGL::ReadPixels(m_PixelWidth, m_PixelHeight, m_Frame);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return ok;
}

// Off-screen there is nothing to swap, so only the capture and the count happen. With capture off
// m_HasFrame is left alone, and the last captured frame stays available.
void HostDrawable::Present() {
    if (m_Kind == DrawableKind::None)
        return;
    // The window's back buffer is undefined after the swap, so the frame is read before it.
    if (m_Capture)
        m_HasFrame = ReadFrame();
    if (m_Kind == DrawableKind::Window)
        SDL_GL_SwapWindow(static_cast<SDL_Window*>(m_Window));
    ++m_PresentCount;
}

bool HostDrawable::GetPresentedFrame(std::vector<uint8_t>& rgba, int& width, int& height) const {
    if (!m_HasFrame) {
        rgba.clear();
        width = height = 0;
        return false;
    }
    rgba = m_Frame;
    width = m_PixelWidth;
    height = m_PixelHeight;
    return true;
}

void HostDrawable::DisableScreenSaver() {
    if (m_Kind == DrawableKind::Window)
        SDL_DisableScreenSaver();
}

// The largest position is the last whole point: in a width of 1024, x stays within 0 to 1023. A
// drawable without a size gives 0.
void HostDrawable::ClampToWindow(float& x, float& y) const {
    float maxX = static_cast<float>(m_PointWidth > 0 ? m_PointWidth - 1 : 0);
    float maxY = static_cast<float>(m_PointHeight > 0 ? m_PointHeight - 1 : 0);
    x = x < 0.0f ? 0.0f : (x > maxX ? maxX : x);
    y = y < 0.0f ? 0.0f : (y > maxY ? maxY : y);
}

// Keeps each touch's sequence whole for the sink: one Began, any number of Moved, then one Ended
// or Cancelled. m_Down records which ids are down, and whatever does not fit the sequence is
// dropped.
void HostDrawable::Deliver(HostInputSink& sink, TouchPhase phase, int64_t id, float x, float y) {
    ClampToWindow(x, y);
    DownTouch* down = nullptr;
    // At most one slot can match, because a Began for an id already down returns without taking
    // another.
    for (DownTouch& t : m_Down)
        if (t.used && t.id == id)
            down = &t;
    if (phase == TouchPhase::Began) {
        if (down != nullptr)
            return;  // already down: a repeated press changes nothing
        for (DownTouch& t : m_Down) {
            if (!t.used) {
                down = &t;
                break;
            }
        }
        if (down == nullptr)
            return;  // more fingers than are followed
        down->used = true;
        down->id = id;
    } else if (down == nullptr) {
        return;  // moves and ends of touches that never began here
    }
    // The position is kept so that CancelAll() can report where the touch last was.
    down->x = x;
    down->y = y;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        down->used = false;
    HostTouch touch{id, x, y};
    sink.OnHostTouches(phase, &touch, 1);
}

// Once the slots are free, the real release of a cancelled finger or button finds no match in
// Deliver() and is dropped, so the sink hears no second end.
void HostDrawable::CancelAll(HostInputSink& sink) {
    for (DownTouch& t : m_Down) {
        if (!t.used)
            continue;
        t.used = false;
        HostTouch touch{t.id, t.x, t.y};
        sink.OnHostTouches(TouchPhase::Cancelled, &touch, 1);
    }
}

namespace {
HostWindowListener s_WindowListener = nullptr;
void* s_WindowContext = nullptr;

void tell_window(HostWindowEvent event, const char* path = nullptr) {
    if (s_WindowListener != nullptr)
        s_WindowListener(s_WindowContext, event, path);
}
}  // namespace

// The context pointer is only stored and passed back, so it must stay valid until the listener is
// replaced or cleared.
void host_window_listener_set(HostWindowListener listener, void* context) {
    s_WindowListener = listener;
    s_WindowContext = context;
}

bool HostDrawable::PollEvents(HostInputSink& sink) {
    // True means "not asked to close", so a main loop running off-screen carries on.
    if (m_Kind != DrawableKind::Window)
        return true;
    return DispatchEvents(sink);
}

bool HostDrawable::DispatchEvents(HostInputSink& sink) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return true;
    // A close request does not end the loop: events queued behind it are still delivered. Each
    // call starts from true again, so only the call that met the request returns false.
    bool open = true;
    const float w = static_cast<float>(m_PointWidth);
    const float h = static_cast<float>(m_PointHeight);
    // Mouse positions come in the window system's units, a screen scale of them to a point.
    const float units = static_cast<float>(m_ScreenScale);
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        // The pads see each event first, and one they take goes no further.
        if (m_Pads.Handle(&e))
            continue;
        switch (e.type) {
        case SDL_QUIT:
            open = false;
            tell_window(HostWindowEvent::Closed);
            break;
        case SDL_DROPFILE:
            // SDL passes ownership of the path along with the event. It is freed right after the
            // listener returns, so a listener that needs it later must copy it.
            if (e.drop.file != nullptr) {
                tell_window(HostWindowEvent::FileDropped, e.drop.file);
                SDL_free(e.drop.file);
            }
            break;
        case SDL_WINDOWEVENT:
            // Closing the last window normally makes SDL send SDL_QUIT as well, so the listener
            // has to cope with hearing Closed twice.
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                open = false;
                tell_window(HostWindowEvent::Closed);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Touches are cancelled first, so by the time the sink and then the listener hear
                // of the lost focus, no touch is down.
                CancelAll(sink);
                sink.OnHostFocusLost();
                tell_window(HostWindowEvent::FocusLost);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                tell_window(HostWindowEvent::FocusGained);
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                tell_window(HostWindowEvent::Minimized);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                tell_window(HostWindowEvent::Restored);
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && m_Window != nullptr) {
                // The new size is read before the sink is told, so its layout works with the new
                // points, pixels and scale.
                ReadWindowSize();
                sink.OnHostLayout();
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int code = host_key_code(e.key.keysym.sym);
            if (code < 0 || e.key.repeat != 0)
                break;  // keys the game has no code for, and the keyboard's repeats
            // Either side's key sets the bit; Shift and Control together give 0xC000.
            const int modifiers = ((e.key.keysym.mod & KMOD_SHIFT) != 0 ? KEY_MODIFIER_SHIFT : 0) |
                                  ((e.key.keysym.mod & KMOD_CTRL) != 0 ? KEY_MODIFIER_CONTROL : 0);
            sink.OnHostKey(code, e.type == SDL_KEYDOWN, modifiers);
            break;
        }
        // The text lives inside the event, so the pointer is good only during the call.
        case SDL_TEXTINPUT: sink.OnHostText(e.text.text); break;
        case SDL_MOUSEWHEEL: {
            float dx = static_cast<float>(e.wheel.x), dy = static_cast<float>(e.wheel.y);
            // Some systems report the wheel reversed; negating both axes keeps the sink's rule
            // that y > 0 is away from the player.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                dx = -dx;
                dy = -dy;
            }
            if (dx != 0.0f || dy != 0.0f)
                sink.OnHostWheel(dx, dy);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Mouse events that SDL makes out of touches are skipped, since the finger events
            // bring the same contact.
            if (e.button.which == SDL_TOUCH_MOUSEID)
                break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Unit 301 at scale 2 is point 150.5; fractions are kept.
            float x = static_cast<float>(e.button.x) / units, y = static_cast<float>(e.button.y) / units;
            ClampToWindow(x, y);
            // The position goes out before the press, so the sink already has the pointer in place
            // when the touch or right button arrives.
            sink.OnHostPointer(x, y);
            if (e.button.button == SDL_BUTTON_LEFT)
                Deliver(sink, down ? TouchPhase::Began : TouchPhase::Ended, MOUSE_TOUCH_ID, x, y);
            else if (e.button.button == SDL_BUTTON_RIGHT)
                sink.OnHostRightButton(down);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                break;
            float x = static_cast<float>(e.motion.x) / units, y = static_cast<float>(e.motion.y) / units;
            ClampToWindow(x, y);
            sink.OnHostPointer(x, y);
            // A drag whose press was not delivered, or was cancelled when the focus went, is
            // dropped inside Deliver().
            if ((e.motion.state & SDL_BUTTON_LMASK) != 0)
                Deliver(sink, TouchPhase::Moved, MOUSE_TOUCH_ID, x, y);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID)
                break;
            // Finger positions are fractions of the window, so 0.5 across 1024 points is 512. The
            // mask clears the id's sign bit, so no finger can share the mouse's negative id.
            Deliver(sink,
                    e.type == SDL_FINGERDOWN ? TouchPhase::Began
                    : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                             : TouchPhase::Moved,
                    // Finger ids are small and positive; the mouse keeps -1.
                    static_cast<int64_t>(e.tfinger.fingerId) & INT64_MAX, e.tfinger.x * w, e.tfinger.y * h);
            break;
        default: break;
        }
    }
    // Read after the queue is drained, so the snapshot includes this poll's events; it is sent
    // even when there were none.
    if (m_Pads.IsStarted())
        sink.OnHostPad(m_Pads.Read());
    return open;
}

void HostDrawable::WarpPointer(float x, float y) {
    if (m_Kind != DrawableKind::Window || m_Window == nullptr)
        return;
    ClampToWindow(x, y);
    const float s = static_cast<float>(m_ScreenScale);
    // The reverse of the division done on incoming mouse positions: point 100.5 at scale 2 is unit
    // 201. Anything below a whole unit is cut off.
    SDL_WarpMouseInWindow(static_cast<SDL_Window*>(m_Window), static_cast<int>(x * s), static_cast<int>(y * s));
}

void HostDrawable::SetCursorShape(int shape) {
    if (m_Kind != DrawableKind::Window)
        return;
    // The result indexes both m_Cursors and the table below, so the table must stay in the order
    // arrow, hand, move.
    const int kind = shape == CURSOR_SHAPE_HAND ? 1 : (shape == CURSOR_SHAPE_MOVE ? 2 : 0);
    if (m_Cursors[kind] == nullptr) {
        static const SDL_SystemCursor system[CURSOR_KINDS] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND,
                                                              SDL_SYSTEM_CURSOR_SIZEALL};
        m_Cursors[kind] = SDL_CreateSystemCursor(system[kind]);
        // The slot stays null after a failure, so the cursor on screen is unchanged and the next
        // call for this shape tries again.
        if (m_Cursors[kind] == nullptr) {
            engine_log("HostDrawable: no system cursor for shape %d: %s", shape, SDL_GetError());
            return;
        }
    }
    SDL_SetCursor(static_cast<SDL_Cursor*>(m_Cursors[kind]));
}

void* HostDrawable::ProcAddress(const char* name) const {
    if (name == nullptr)
        return nullptr;
    // Without any surface the question goes to the headless side too, not just for an off-screen
    // one.
    if (m_Kind == DrawableKind::Window)
        return SDL_GL_GetProcAddress(name);
    return HeadlessGL::ProcAddress(name);
}

}  // namespace host
