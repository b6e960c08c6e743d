// The GL view: context and buffers over the host drawable, frame passes, main loop, touches,
// state save and restore, the vertex-array cache and shader programs.
#include "engine/iPhoneEAGLView.h"

#include <GLES2/gl2.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/GLES1.h"
#include "engine/GLUtils.h"
#include "engine/HXShader.h"
#include "engine/HXShaderBlurX.h"
#include "engine/HXShaderBlurY.h"
#include "engine/HXShaderBrightPass.h"
#include "engine/HXShaderLightmap.h"
#include "engine/HXShaderTexColor.h"
#include "engine/HXShaderTexColorMod.h"
#include "engine/HXShaderTexCombine.h"
#include "engine/HXShaderTexMonochrome.h"
#include "engine/HXShaderUniColor.h"
#include "engine/HelixEngineiPhone.h"
#include "engine/MT19937.h"
#include "engine/ScreenCover.h"
#include "hud/IExternalObject.h"
#include "platform/IPhoneDeviceUtils.h"
#include "platform/host/RegularFile.h"
#include "platform/host/ResourceRoot.h"
#include "platform/iPhoneEAGLViewController.h"

namespace {

// A depth buffer size of -1 means the on-screen colour buffer's; other negative sizes are
// refused with a line.
bool resolve_depth_size(const host::HostDrawable& drawable, int& width, int& height, const char* what) {
    // The replacement is in pixels, not points, and each side is resolved on its own: -1 x 512
    // takes just the width from the drawable.
    if (width == -1)
        width = drawable.GetPixelWidth();
    if (height == -1)
        height = drawable.GetPixelHeight();
    if (width < 0 || height < 0) {
        engine_log("%s: bad size %d x %d", what, width, height);
        return false;
    }
    return true;
}

// A 16-bit depth renderbuffer of width x height attached to the frame buffer (left bound).
GLuint attach_depth_buffer(GLuint frameBuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, name);
    return name;
}

// Deletes a frame buffer or renderbuffer the view holds and forgets its name.
void delete_framebuffer(uint32_t& name) {
    // Name 0 is GL's default frame buffer or no object at all, so there is nothing to delete; the
    // zero written below makes a second call harmless.
    if (name == 0)
        return;
    GLuint n = name;
    glDeleteFramebuffers(1, &n);
    name = 0;
}

void delete_renderbuffer(uint32_t& name) {
    if (name == 0)
        return;
    GLuint n = name;
    glDeleteRenderbuffers(1, &n);
    name = 0;
}

// The screen's depth buffer is detached from the view's frame buffer before it goes.
void delete_screen_depth_buffer(GLuint viewFrameBuffer, uint32_t& depth) {
    if (depth == 0)
        return;
    // GL detaches a deleted renderbuffer just from the frame buffer bound at that moment. Binding
    // the view's own and detaching by hand keeps it from holding on to dead storage. The view's
    // frame buffer stays bound afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, viewFrameBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    delete_renderbuffer(depth);
}

// Seconds the manual clock moves in each off-screen pass; also the tick interval when no usable
// rate is set.
constexpr double OFFSCREEN_STEP = 1.0 / 60.0;
// 1,048,576 bytes; read_source tests it before and during the read.
constexpr long MAX_SHADER_SOURCE = 1 << 20;
// Characters asked from the driver. The buffers that receive them are one longer, for the NUL.
constexpr int SHADER_LOG_LENGTH = 256;

// A fatal start-up error: logged, also written to standard error (the log may be switched
// off), then the process ends with status 1. Without the exit handlers: an audio device the
// sound manager still holds would be torn down under its own mixing thread, which aborts.
[[noreturn]] void fatal(const char* text) {
    engine_log("%s", text);
    fprintf(stderr, "%s\n", text);
    // _Exit does not flush the C streams, so all of them are flushed by hand or the last lines
    // could be lost.
    fflush(nullptr);
    _Exit(1);
}

// A driver's log as one line: its line ends joined with "; ", "no reason given" when empty.
std::string one_line(const char* log) {
    std::string text;
    for (const char* c = log; *c != '\0'; ++c) {
        if (*c != '\n' && *c != '\r')
            text += *c;
        else if (!text.empty() && c[1] != '\0' && c[1] != '\n')
            text += "; ";
    }
    // Removes trailing spaces and separators, so a log of nothing but blanks also counts as empty.
    while (!text.empty() && (text.back() == ' ' || text.back() == ';'))
        text.pop_back();
    return text.empty() ? "no reason given" : text;
}

// Fits the drawable's member function to the plain function pointer gles1_load takes; context is
// the drawable handed over with it.
void* drawable_proc(const char* name, void* context) {
    return static_cast<host::HostDrawable*>(context)->ProcAddress(name);
}

// Reads a whole shader source; false with a reason when that is impossible.
bool read_source(const std::string& path, std::string& out, std::string& reason) {
    out.clear();
    // Measured before a byte is read.
    struct stat st;
    // A failed stat is not an error yet: the open below fails as well and supplies the reason
    // through errno.
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > MAX_SHADER_SOURCE) {
        reason = "file too large (" + path + ", over " + std::to_string(MAX_SHADER_SOURCE) + " bytes)";
        return false;
    }
    FILE* f = open_regular_file(path.c_str());
    if (f == nullptr) {
        reason = std::string(strerror(errno)) + " (" + path + ")";
        return false;
    }
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) {
        out.append(buffer, n);
        // Tested again because the file may have grown since it was measured.
        if (out.size() > static_cast<size_t>(MAX_SHADER_SOURCE)) {
            fclose(f);
            reason = "file too large (" + path + ")";
            return false;
        }
    }
    // fread gives 0 both at the end and on an error. ferror tells them apart and must be asked
    // before the file is closed.
    bool failed = ferror(f) != 0;
    fclose(f);
    if (failed) {
        reason = "read error (" + path + ")";
        return false;
    }
    return true;
}

}  // namespace

// ---- Touch dictionary ------------------------------------------------------------------------

int ViewTouchDict::Find(int64_t touch) const {
    // A plain search through the fixed table. Unused entries are skipped by their flag, so a touch
    // id of 0 is as good as any other.
    for (const ViewTouchEntry& e : entries)
        if (e.used && e.touch == touch)
            return e.slot;
    return -1;
}

bool ViewTouchDict::Set(int64_t touch, int slot) {
    // An id already present gets its slot replaced before a free entry is looked for, so one touch
    // cannot hold two entries.
    for (ViewTouchEntry& e : entries) {
        if (e.used && e.touch == touch) {
            e.slot = slot;
            return true;
        }
    }
    for (ViewTouchEntry& e : entries) {
        if (!e.used) {
            e = ViewTouchEntry{touch, slot, true};
            return true;
        }
    }
    // The table is full and stays unchanged.
    return false;
}

void ViewTouchDict::Remove(int64_t touch) {
    for (ViewTouchEntry& e : entries)
        if (e.used && e.touch == touch)
            e = ViewTouchEntry{};
}

void ViewTouchDict::Clear() {
    for (ViewTouchEntry& e : entries)
        e = ViewTouchEntry{};
}

int ViewTouchDict::Count() const {
    int n = 0;
    for (const ViewTouchEntry& e : entries)
        n += e.used ? 1 : 0;
    return n;
}

// ---- Set-up and layout -----------------------------------------------------------------------

iPhoneEAGLView::iPhoneEAGLView(HelixEngineiPhone* engine) : m_pEngine(engine) {
    // No GL work happens here; there is no context until InitWithFrame has succeeded.
    MthMatrix_Identity(m_ProjectionMatrix);
}

iPhoneEAGLView::~iPhoneEAGLView() {
    // The tick sources go first, then the GL side, then the controller that was given this view.
    // The engine is not owned and is left alone.
    delete pDisplayLink;
    pDisplayLink = nullptr;
    delete updateTimer;
    updateTimer = nullptr;
    DestroyContext();
    delete viewController;
    viewController = nullptr;
    touchesDict.Clear();
}

void iPhoneEAGLView::DestroyContext() {
    if (context == nullptr)
        return;
    if (context->MakeCurrent()) {
        // GL objects made for this context go while it is current.
        gl_utils_release_shared();
        DestroyPostProcessBuffer();
        delete offScreenTexture;
        offScreenTexture = nullptr;
    }
    context->ReleaseCurrent();
    delete context;
    context = nullptr;
    // The fixed-function entry points, the shader program names and other remembered GL values
    // belong to the context just deleted. They are dropped here so that a later context does not
    // use them.
    gles1_unload();
    hx_shader_programs_forget();
    hx_gl_context_changed();
}

// Opens or takes over the drawable, settles the scale, resets the view's GL fields, picks the
// clock and tick source, and makes the controller. Frame buffers and shaders wait for
// LayoutSubviews, which RunLoopOnce calls on its first pass. False means no context is left
// behind.
bool iPhoneEAGLView::InitWithFrame(float x, float y, float width, float height, host::DrawableKind kind) {
    HelixEngineConfig& config = m_pEngine->GetConfig();
    m_FrameX = x;
    m_FrameY = y;
    m_BoundsWidth = width;
    m_BoundsHeight = height;
    engine_log("Bounds %f %f", static_cast<double>(width), static_cast<double>(height));
    // Sizes are cut to whole points below, so anything under 1 would become 0.
    if (width < 1.0f || height < 1.0f || kind == host::DrawableKind::None)
        return false;

    // The drawable is this view's layer; the screen's scale is known once it exists.
    int glesVersion = config.m_GraphicsAPI == 0 ? 1 : (config.m_GraphicsAPI == 1 ? 2 : 0);
    // API setting 0 asks for ES 1 and setting 1 for ES 2; every other value ends here.
    if (glesVersion == 0) {
        engine_log("No OpenGL ES API %d", config.m_GraphicsAPI);
        return false;
    }
    // The window the launch opened is this view's when it fits; else one is opened here, at
    // the key window's screen scale.
    const int screenScale = host::key_window().screenScale;
    const bool follows = host::key_window().scaleFollowsSize;
    context = host::prepared_drawable_take(kind, static_cast<int>(width), static_cast<int>(height), glesVersion,
                                           screenScale, follows)
                  .release();
    // Null means no prepared window of this kind, size and version could be taken over.
    if (context == nullptr) {
        context = new host::HostDrawable();
        if (!context->Create(kind, static_cast<int>(width), static_cast<int>(height), glesVersion, screenScale,
                             follows)) {
            delete context;
            context = nullptr;
            return false;
        }
    }
    hx_gl_context_changed();
    hx_shader_programs_forget();

    const float pixelsPerPoint = context->GetScale();
    IPhoneDeviceUtils::SetMainScreenScale(pixelsPerPoint);
    // Must be read before the next lines overwrite the setting. A configured scale of 0 means the
    // screen decides, and just then does FollowScreenScale change it later; a fixed scale stays as
    // configured.
    m_bContentScaleFromScreen = config.m_ContentScale == 0.0f;
    m_LaidOutScreenScale = context->GetScreenScale();
    if (m_bContentScaleFromScreen)
        config.m_ContentScale = pixelsPerPoint;
    // The configured size turns from points into pixels: 480 at scale 2 becomes 960.
    // CreateFramebuffer later writes it again from the view's bounds.
    config.m_ScreenWidth = static_cast<int32_t>(static_cast<float>(config.m_ScreenWidth) * config.m_ContentScale);
    config.m_ScreenHeight = static_cast<int32_t>(static_cast<float>(config.m_ScreenHeight) * config.m_ContentScale);
    m_ContentScaleFactor = config.m_ContentScale;
    engine_log("ScaleFactor %f", static_cast<double>(config.m_ContentScale));
    engine_log("Screensize %f %f", static_cast<double>(config.m_ScreenWidth),
               static_cast<double>(config.m_ScreenHeight));

    // Level 6 asks for a level chosen by device; it is replaced at once, so later readers see the
    // chosen one.
    if (config.m_GraphicsLevel == 6)
        config.m_GraphicsLevel = IPhoneDeviceUtils::GetGfxSettingsFromDevice();

    if (!context->MakeCurrent()) {
        DestroyContext();
        return false;
    }
    // The ES 1 functions are looked up through the drawable, after its context is current. Without
    // them the fixed-function path could not draw, so start-up fails.
    if (glesVersion == 1 && !gles1_load(&drawable_proc, context)) {
        DestroyContext();
        return false;
    }

    // Fields are just set to zero here and nothing is deleted, so the view must not hold buffers
    // when it is initialised.
    viewRenderBuffer = viewFrameBuffer = screenDepthBuffer = 0;
    offScreenFrameBuffer = offScreenDepthBuffer = 0;
    offScreenTexture = nullptr;
    for (int i = 0; i < 2; ++i) {
        m_PostProcessFrameBuffer[i] = 0;
        m_pPostProcessTexture[i] = nullptr;
        m_FXFrameBuffer[i] = 0;
        m_pFXTexture[i] = nullptr;
    }
    for (int i = 0; i < 5; ++i) {
        m_bPostProcessFXEnabled[i] = false;
        m_pPostProcessFXData[i] = nullptr;
    }
    // A new context starts with its vertex arrays disabled, and the cache has to agree or
    // ActivateVertexArrays would skip calls that are needed.
    for (bool& active : m_bVertexAttribArrayActive)
        active = false;
    bFirstDraw = true;
    bFrameBufferCreated = false;
    touchesDict.Clear();
    MthMatrix_Identity(m_ProjectionMatrix);

    if (config.m_AccelerometerWanted)
        engine_log("TODO: Accelerometer needs implementing with the motion framework");

    // Off-screen runs step a clock of their own, so they repeat exactly.
    if (kind == host::DrawableKind::Offscreen)
        UseManualClock(0.0);
    // Read after the clock is chosen; mixing the real clock with the manual one would make the
    // first frame time meaningless.
    lastTime = Now();
    engine_log("Target Frame rate %f", static_cast<double>(config.m_TargetFrameRate));
    // Rates of 60 and 30 both get a display link at 60 ticks with a swap interval of 1. Other
    // rates get a timer and a swap interval of 0, so RunLoopOnce alone does the waiting.
    if (config.m_TargetFrameRate == 60.0f || config.m_TargetFrameRate == 30.0f) {
        pDisplayLink = new ViewDisplayLink();
        pDisplayLink->preferredFramesPerSecond = 60;
        context->SetSwapInterval(1);
    } else {
        updateTimer = new ViewTimer();
        // A rate of 50 gives 0.02 seconds; zero or a negative rate falls back to 1/60.
        updateTimer->interval =
            config.m_TargetFrameRate > 0.0f ? 1.0 / static_cast<double>(config.m_TargetFrameRate) : OFFSCREEN_STEP;
        context->SetSwapInterval(0);
    }
    // Due at once, so the first pass through the loop does not wait.
    m_NextTick = Now();

    viewController = new iPhoneEAGLViewController();
    viewController->InitWithNibName(nullptr, nullptr);
    viewController->SetView(this);
    return true;
}

void iPhoneEAGLView::SetViewController(iPhoneEAGLViewController* controller) {
    // Without this test, setting the same controller again would delete the one being kept.
    if (controller == viewController)
        return;
    delete viewController;
    viewController = controller;
}

// The first call makes the buffers and compiles the shaders; later calls rebuild the buffers when
// the window's size or screen scale has changed. It ends by drawing a frame, so the new layout is
// visible without waiting for a tick.
void iPhoneEAGLView::LayoutSubviews() {
    if (context == nullptr)
        return;
    context->MakeCurrent();
    if (!bFrameBufferCreated) {
        DestroyFramebuffer();
        CreateFramebuffer();
        // Done once for each context: the programs do not depend on the size, so the resize branch
        // leaves them alone.
        CompileShaders();
    } else if (context->GetPointWidth() > 0 && context->GetPointHeight() > 0 &&
               (context->GetPointWidth() != static_cast<int>(m_BoundsWidth) ||
                context->GetPointHeight() != static_cast<int>(m_BoundsHeight) ||
                context->GetScreenScale() != m_LaidOutScreenScale)) {
        // The phone's view keeps its size; a desktop window is resized by its user, and the
        // buffers made once for the first size would leave a band or stretch the picture.
        m_BoundsWidth = static_cast<float>(context->GetPointWidth());
        m_BoundsHeight = static_cast<float>(context->GetPointHeight());
        engine_log("Bounds %f %f", static_cast<double>(m_BoundsWidth), static_cast<double>(m_BoundsHeight));
        // Must run before CreateFramebuffer, which multiplies the new bounds by the scale this may
        // change.
        FollowScreenScale();
        CreateFramebuffer();
        bFirstDraw = true;  // the first frame at the new size clears it whole
    }
    // Tells RunLoopOnce that the first layout is done.
    m_bLaidOut = true;
    // The engine frees every touch slot, so the touches this view follows are gone too.
    touchesDict.Clear();
    m_pEngine->OnViewLayoutChanged(4);
    m_pEngine->Draw();
}

bool iPhoneEAGLView::Resize(int width, int height) {
    // The drawable is resized first, because LayoutSubviews finds the change by comparing the
    // drawable's size with the view's bounds.
    if (context == nullptr || !context->Resize(width, height))
        return false;
    LayoutSubviews();
    return true;
}

bool iPhoneEAGLView::ResizeAsWindow(int pixelWidth, int pixelHeight) {
    if (context == nullptr || !context->ResizeAsWindow(pixelWidth, pixelHeight))
        return false;
    LayoutSubviews();
    return true;
}

// Runs when a resize or a move to another screen has changed the screen scale. A view with a
// configured scale just remembers the new value.
void iPhoneEAGLView::FollowScreenScale() {
    const int was = m_LaidOutScreenScale, now = context->GetScreenScale();
    m_LaidOutScreenScale = now;
    if (now == was || was <= 0 || !m_bContentScaleFromScreen)
        return;
    // The pixels of a window unit stay; only the units to a point changed.
    const float pixelsPerPoint = m_ContentScaleFactor * static_cast<float>(now) / static_cast<float>(was);
    // With a content scale of 2.0 laid out at screen scale 2, a move to a screen of scale 1 gives
    // 2.0 * 1 / 2 = 1.0. The setting, the view's copy and the device helper all take the new value
    // together.
    HelixEngineConfig& config = m_pEngine->GetConfig();
    config.m_ContentScale = pixelsPerPoint;
    m_ContentScaleFactor = pixelsPerPoint;
    IPhoneDeviceUtils::SetMainScreenScale(pixelsPerPoint);
    engine_log("ScaleFactor %f", static_cast<double>(config.m_ContentScale));
}

// ---- Buffers ---------------------------------------------------------------------------------

bool iPhoneEAGLView::IsES2() const { return m_pEngine->GetConfig().m_GraphicsAPI == 1; }

// Computes the pixel size, takes the on-screen buffers from the drawable, then makes the depth,
// off-screen and post-process buffers the configuration asks for, and ends with the default blend
// state. It serves the first layout and each resize, so every step below replaces what it made
// before.
bool iPhoneEAGLView::CreateFramebuffer() {
    if (context == nullptr)
        return false;
    // Errors left over from earlier work are logged here, apart from those of this method.
    if (int e = gl_utils_check_error())
        engine_log("Before framebuffer create gl error: %d", e);
    HelixEngineConfig& config = m_pEngine->GetConfig();
    // Bounds of 480 x 320 points at scale 2 give 960 x 640 pixels. The configuration gets the same
    // numbers, and the rest of the engine reads its screen size there.
    int w = static_cast<int>(m_BoundsWidth * m_ContentScaleFactor);
    int h = static_cast<int>(m_BoundsHeight * m_ContentScaleFactor);
    backingWidth = w;
    backingHeight = h;
    config.m_ScreenWidth = w;
    config.m_ScreenHeight = h;
    // The insets are kept in points, as the bounds are, and published in pixels.
    config.m_SafeAreaLeft = static_cast<int32_t>(m_SafeInsetLeft * config.m_ContentScale);
    config.m_SafeAreaRight = static_cast<int32_t>(m_SafeInsetRight * config.m_ContentScale);

    // The drawable owns the on-screen frame buffer and its colour storage.
    viewFrameBuffer = context->GetFrameBuffer();
    viewRenderBuffer = context->GetColorRenderBuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, viewFrameBuffer);
    if (viewRenderBuffer != 0)
        glBindRenderbuffer(GL_RENDERBUFFER, viewRenderBuffer);
    // A window resized to a side that is not a whole number of points keeps the last pixels
    // (less than a point) out of the picture.
    const int spareX = context->GetPixelWidth() - config.m_ScreenWidth;
    const int spareY = context->GetPixelHeight() - config.m_ScreenHeight;
    // At screen scale 2 one spare pixel a side is accepted, so 961 pixels for a 960-pixel picture
    // pass. At scale 1 none is, and a negative spare means the picture is larger than the window.
    const int spareMax = context->GetScreenScale() - 1;
    if (spareX < 0 || spareY < 0 || spareX > spareMax || spareY > spareMax)
        engine_log("Framebuffer created does not have the expected size!");
    // Set before the calls below, because CreatePostProcessBuffer does nothing until it is true.
    bFrameBufferCreated = true;

    CreateScreenDepthBuffer(config.m_ScreenDepthBufferWidth, config.m_ScreenDepthBufferHeight);
    // The off-screen buffer comes before its depth buffer, which is attached to the frame buffer
    // made here.
    CreateOffScreenBuffer(config.m_OffScreenBufferWidth, config.m_OffScreenBufferHeight);
    CreateOffScreenDepthBuffer(config.m_OffScreenDepthBufferWidth, config.m_OffScreenDepthBufferHeight);
    CreatePostProcessBuffer();

    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        engine_log("Failed to make complete framebuffer object %x", status);
        return false;
    }
    gl_utils_forget_state();
    gl_utils_blend_function(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (IsES2()) {
        glActiveTexture(GL_TEXTURE0);
    } else if (const GLES1Functions* gl1 = gles1_functions()) {
        // ES 1 has no shaders, so texturing, the combine mode and the two client arrays are
        // switched on as the starting state.
        glEnable(GL_TEXTURE_2D);
        gl1->TexEnvi(GLES1_TEXTURE_ENV, GLES1_TEXTURE_ENV_MODE, static_cast<GLint>(GLES1_COMBINE));
        gl1->EnableClientState(GLES1_VERTEX_ARRAY);
        gl1->EnableClientState(GLES1_TEXTURE_COORD_ARRAY);
    }
    glEnable(GL_BLEND);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    if (int e = gl_utils_check_error())
        engine_log("Afterframebuffer create gl error: %d", e);
    return true;
}

bool iPhoneEAGLView::CreateScreenDepthBuffer(int width, int height) {
    delete_screen_depth_buffer(viewFrameBuffer, screenDepthBuffer);
    m_bScreenDepthBuiltIn = false;
    // A size of 0 asks for no depth buffer and counts as success; the old one has already gone.
    if (width == 0 || height == 0 || context == nullptr)
        return true;
    if (!resolve_depth_size(*context, width, height, "createScreenDepthBuffer"))
        return true;
    if (viewFrameBuffer == 0) {
        // The window's frame buffer takes no attachments: only a depth buffer it was made with
        // serves. Without one, depth tests pass everywhere.
        if (!context->HasBuiltInDepth()) {
            engine_log("createScreenDepthBuffer: the window has no depth buffer; drawn without one");
            return false;
        }
        // There is no renderbuffer to own in this case: screenDepthBuffer stays 0 and this flag
        // alone records that depth exists.
        m_bScreenDepthBuiltIn = true;
    } else {
        screenDepthBuffer = attach_depth_buffer(viewFrameBuffer, width, height);
    }
    // Equal depth passes, so of two things drawn at the same depth the later one shows.
    glDepthFunc(GL_LEQUAL);
    if (!IsES2())
        glEnable(GLES1_ALPHA_TEST);
    return true;
}

bool iPhoneEAGLView::CreateOffScreenDepthBuffer(int width, int height) {
    delete_renderbuffer(offScreenDepthBuffer);
    if (width == 0 || height == 0 || context == nullptr)
        return true;
    // Nothing to attach to. It is logged but counts as success, so a configuration mistake does
    // not stop the start-up.
    if (offScreenFrameBuffer == 0) {
        engine_log("createOffScreenDepthBuffer: there is no off-screen buffer");
        return true;
    }
    if (!resolve_depth_size(*context, width, height, "createOffScreenDepthBuffer"))
        return true;
    offScreenDepthBuffer = attach_depth_buffer(offScreenFrameBuffer, width, height);
    glDepthFunc(GL_LEQUAL);
    if (!IsES2())
        glEnable(GLES1_ALPHA_TEST);
    return true;
}

bool iPhoneEAGLView::CreateOffScreenBuffer(int width, int height) {
    // The old buffer goes in every case, so calling this with a size of 0 is the way to remove it.
    delete_framebuffer(offScreenFrameBuffer);
    delete offScreenTexture;
    offScreenTexture = nullptr;
    if (width == 0 || height == 0 || context == nullptr)
        return true;
    if (width == -1)
        width = backingWidth;
    if (height == -1)
        height = backingHeight;
    if (width < 1 || height < 1) {
        engine_log("createOffScreenBuffer: bad size %d x %d", width, height);
        return true;
    }
    offscreenbufferWidth = width;
    offscreenbufferHeight = height;
    int textureWidth = width;
    int textureHeight = height;
    // The texture sides are rounded up to powers of two while the picture keeps its size: 960 x
    // 640 sits in a 1024 x 1024 texture. The used size is passed along as the image size.
    mth_next_power_of_two(textureWidth);
    mth_next_power_of_two(textureHeight);
    offScreenTexture = new DataTexture();
    offScreenTexture->SetFileName("OffscreenTexture");
    offScreenTexture->CreateGLTexture(nullptr, TEXTURE_FORMAT_RGBA8888, textureWidth, textureHeight, true,
                                      static_cast<float>(width), static_cast<float>(height));
    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, offScreenTexture->GetGLName(), 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    // The texture was unbound directly, so the engine's record has to follow; otherwise it could
    // skip a bind that is needed.
    m_pEngine->SetBoundTexture(0);
    offScreenFrameBuffer = fb;
    return true;
}

void iPhoneEAGLView::DestroyFramebuffer() {
    // The on-screen frame buffer and its colour storage belong to the drawable.
    delete_screen_depth_buffer(viewFrameBuffer, screenDepthBuffer);
    delete_framebuffer(offScreenFrameBuffer);
    delete_renderbuffer(offScreenDepthBuffer);
    // Cleared after the depth buffer is gone, because detaching that needs the view's frame buffer
    // name.
    viewFrameBuffer = viewRenderBuffer = 0;
    m_bScreenDepthBuiltIn = false;
    DestroyPostProcessBuffer();
}

// ---- Frame passes ----------------------------------------------------------------------------

void iPhoneEAGLView::SetOrthoProjection(float left, float right, float bottom, float top) {
    // Under ES 2 the matrix is just stored, and shaders receive it when something is drawn. Under
    // ES 1 it goes straight to GL, and the matrix mode returns to model-view, which the drawing
    // code can then rely on.
    if (IsES2()) {
        MthMatrix_Ortho(m_ProjectionMatrix, left, right, bottom, top, -1.0f, 1.0f);
    } else if (const GLES1Functions* gl1 = gles1_functions()) {
        gl1->MatrixMode(GLES1_PROJECTION);
        gl1->LoadIdentity();
        gl1->Orthof(left, right, bottom, top, -1.0f, 1.0f);
        gl1->MatrixMode(GLES1_MODELVIEW);
    }
}

void iPhoneEAGLView::SetScreenViewportAndProjection() {
    const float s = m_ContentScaleFactor;
    const float l = m_SafeInsetLeft * s;
    const float r = m_SafeInsetRight * s;
    const float w = static_cast<float>(backingWidth);
    const float h = static_cast<float>(backingHeight);
    // With a 2000-pixel backing and 100-pixel insets on both sides, the viewport starts at 100 and
    // is 1800 wide. The ES 2 projection then runs from 100 to 1900, one unit to a pixel; ES 1 maps
    // the full 0 to 2000 into that viewport.
    glViewport(static_cast<GLint>(l), 0, static_cast<GLsizei>(w - (l + r)), backingHeight);
    if (IsES2())
        SetOrthoProjection(l, w - r, 0.0f, h);
    else
        SetOrthoProjection(0.0f, w, 0.0f, h);
}

// First pass of a frame: it chooses where the world is drawn, sets the unscrolled projection and
// clears. StartDraw, StartUIDraw and FinishDraw follow it.
void iPhoneEAGLView::StartBGDraw() {
    if (int e = gl_utils_check_error())
        engine_log("Start BG draw gl error: %d", e);
    if (context == nullptr)
        return;
    if (!context->IsCurrent())
        context->MakeCurrent();
    // Whatever set GL state between frames (a launch picture), the frame reads it afresh.
    gl_utils_forget_state();
    uint32_t target = viewFrameBuffer;
    // The world takes the detour through the first post-process image when that exists and either
    // an effect is on or the engine counts flagged objects. Otherwise it goes straight to the
    // screen.
    if (m_PostProcessFrameBuffer[0] != 0 && (ArePPFXActive() || m_pEngine->GetDrawnObjectCount() > 0))
        target = m_PostProcessFrameBuffer[0];
    // Remembered for DrawPostProcessBuffer, which must know later in the frame whether there is a
    // picture to bring to the screen.
    m_bWorldInPostProcess = target != viewFrameBuffer;
    screen_cover_set_world_on_screen(!m_bWorldInPostProcess && m_pEngine->GetConfig().m_PostProcessEnabled == 0);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    SetScreenViewportAndProjection();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // The first frame after start-up or a resize is cleared whatever the setting says, since the
    // new buffer's content is undefined.
    const bool clearColour = m_pEngine->GetConfig().m_ClearEveryFrame != 0 || bFirstDraw;
    GLbitfield mask = clearColour ? GL_COLOR_BUFFER_BIT : 0;
    if (HasScreenDepth())
        mask |= GL_DEPTH_BUFFER_BIT;
    if (mask != 0)
        glClear(mask);
    bFirstDraw = false;
}

// Sets the projection for the world: the engine's scroll and zoom plus a random shake.
void iPhoneEAGLView::StartDraw() {
    if (int e = gl_utils_check_error())
        engine_log("Start draw gl error: %d", e);
    float scrollX = 0.0f, scrollY = 0.0f, zoom = 1.0f;
    m_pEngine->GetViewTransform(&scrollX, &scrollY, &zoom);
    const float amplitude = m_pEngine->GetScreenShakeOffset();
    float dx = 0.0f, dy = 0.0f;
    if (amplitude > 0.0f) {
        // Subtracting a half lets the shake go both ways. With an amplitude of 8, a random 0.75
        // moves the view by 8 * 0.25 = 2. Both axes draw their own number.
        dx = amplitude * (random_unit() - 0.5f);
        dy = amplitude * (random_unit() - 0.5f);
    }
    const float s = m_ContentScaleFactor;
    const float w = static_cast<float>(backingWidth);
    const float h = static_cast<float>(backingHeight);
    // The visible width is the backing width times the zoom. With scroll 100, zoom 2, 960 pixels
    // and no insets it runs from 100 to 2020, so a larger zoom shows more of the world.
    SetOrthoProjection(scrollX + dx + m_SafeInsetLeft * s, scrollX + dx + w * zoom - m_SafeInsetRight * s, scrollY + dy,
                       scrollY + dy + h * zoom);
    if (IExternalObject* handler = m_pEngine->GetExternalGfxContextHandler())
        handler->OnPreDraw();
}

void iPhoneEAGLView::StartUIDraw() {
    if (int e = gl_utils_check_error())
        engine_log("Start UI draw gl error: %d", e);
    if (IExternalObject* handler = m_pEngine->GetExternalGfxContextHandler())
        handler->OnPreUIDraw();
    // A negative layer puts the whole post-process step here, between the world and the interface,
    // so the effects do not touch the interface. Other layer values are not served by this method.
    if (m_pEngine->GetConfig().m_PostProcessLayer < 0)
        DrawPostProcessBuffer();
    const float s = m_ContentScaleFactor;
    // The interface ignores scroll, zoom and shake; its coordinates are screen pixels.
    if (IsES2()) {
        SetOrthoProjection(m_SafeInsetLeft * s, static_cast<float>(backingWidth) - m_SafeInsetRight * s, 0.0f,
                           static_cast<float>(backingHeight));
    } else {
        SetScreenViewportAndProjection();
    }
}

void iPhoneEAGLView::FinishDraw() {
    if (int e = gl_utils_check_error())
        engine_log("Finish draw gl error: %d", e);
    // The external handler draws last, before the frame is presented.
    if (IExternalObject* handler = m_pEngine->GetExternalGfxContextHandler())
        handler->OnPostDraw();
    if (context == nullptr)
        return;
    // The handler or a pass may have left another renderbuffer bound, so the colour buffer is
    // bound again before presenting.
    if (viewRenderBuffer != 0)
        glBindRenderbuffer(GL_RENDERBUFFER, viewRenderBuffer);
    context->Present();
}

// ---- Render targets --------------------------------------------------------------------------

void iPhoneEAGLView::RenderToBackBuffer() {
    // Prefers the first post-process image whenever one exists, and falls back to the screen.
    glBindFramebuffer(GL_FRAMEBUFFER, m_PostProcessFrameBuffer[0] != 0 ? m_PostProcessFrameBuffer[0] : viewFrameBuffer);
    SetScreenViewportAndProjection();
}

void iPhoneEAGLView::RenderToPPBuffer(int index) {
    // An index above 1 is ignored silently, a negative one with a log line.
    if (index > 1)
        return;
    if (index < 0) {
        engine_log("renderToPPBuffer: no post-process buffer %d", index);
        return;
    }
    // Changes the target alone; viewport and projection stay as they were.
    if (m_PostProcessFrameBuffer[index] != 0)
        glBindFramebuffer(GL_FRAMEBUFFER, m_PostProcessFrameBuffer[index]);
}

void iPhoneEAGLView::RenderToOffScreenBuffer() {
    if (offScreenFrameBuffer == 0) {
        // Binding name 0 would draw onto the screen instead.
        engine_log("renderToOffScreenBuffer: there is no off-screen buffer");
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, offScreenFrameBuffer);
    const float s = m_ContentScaleFactor;
    const float l = m_SafeInsetLeft * s;
    const float r = m_SafeInsetRight * s;
    glViewport(static_cast<GLint>(l), 0, static_cast<GLsizei>(static_cast<float>(offscreenbufferWidth) - (l + r)),
               offscreenbufferHeight);
    // One unit to a pixel over the asked-for size, not over the larger power-of-two texture.
    // Nothing is cleared here.
    SetOrthoProjection(0.0f, static_cast<float>(offscreenbufferWidth), 0.0f, static_cast<float>(offscreenbufferHeight));
    if (int e = gl_utils_check_error())
        engine_log("renderToOffScreenBuffer gl error: %d", e);
}

void iPhoneEAGLView::SetScissorRect(int x, int y, int width, int height) {
    if (width < 0 || height < 0) {
        engine_log("setScissorRect: bad size %d x %d", width, height);
        return;
    }
    const int32_t box[4] = {x, y, width, height};
    gl_utils_set_scissor(box);
}

// A null box switches the scissor off.
void iPhoneEAGLView::ClearScissor() { gl_utils_set_scissor(nullptr); }

// ---- Main loop -------------------------------------------------------------------------------

void iPhoneEAGLView::UseManualClock(double start) {
    m_bManualClock = true;
    m_ManualTime = start;
}

double iPhoneEAGLView::Now() const { return m_bManualClock ? m_ManualTime : host::clock_now(); }

void iPhoneEAGLView::MainUpdate() {
    const HelixEngineConfig& config = m_pEngine->GetConfig();
    double now = Now();
    double elapsed = now - lastTime;
    // Stored before the limits are applied, so time cut off below is dropped and not carried into
    // the next frame.
    lastTime = now;
    float dt = static_cast<float>(elapsed);
    // With a maximum of 0.1, a two-second stall moves the game by 0.1 seconds. The minimum is
    // applied second and wins if the two limits contradict each other.
    if (dt > config.m_MaxFrameTime)
        dt = config.m_MaxFrameTime;
    if (dt < config.m_MinFrameTime)
        dt = config.m_MinFrameTime;
    ++m_TickCount;
    m_pEngine->Update(dt);
    m_pEngine->Draw();
}

// Changes the rate of whichever tick source InitWithFrame chose; it does not switch from one kind
// to the other, and without a source it does nothing.
void iPhoneEAGLView::SetTargetFramerate(float rate) {
    if (pDisplayLink != nullptr) {
        pDisplayLink->preferredFramesPerSecond = static_cast<int>(rate);
    } else if (updateTimer != nullptr) {
        // Refused before the division below, and the old timer keeps running.
        if (rate <= 0.0f) {
            engine_log("setTargetFramerate: bad rate %f", static_cast<double>(rate));
            return;
        }
        delete updateTimer;
        updateTimer = new ViewTimer();
        updateTimer->interval = 1.0 / static_cast<double>(rate);
        // The next tick is planned afresh, so a long old interval does not have to run out first.
        m_NextTick = Now() + updateTimer->interval;
    }
}

// The next MainUpdate measures from this moment. Call it after slow work that should not count as
// game time.
void iPhoneEAGLView::ResetTElapse() { lastTime = Now(); }

double iPhoneEAGLView::GetTickInterval() const {
    // A display-link rate of zero or less counts as 60, which also keeps the division valid.
    if (pDisplayLink != nullptr)
        return 1.0 / (pDisplayLink->preferredFramesPerSecond > 0 ? pDisplayLink->preferredFramesPerSecond : 60);
    if (updateTimer != nullptr)
        return updateTimer->interval;
    return OFFSCREEN_STEP;
}

// One pass of the main loop. False means the window is closed or there is no context; true with
// *ticked false means the next tick is not due yet and the caller should call again.
bool iPhoneEAGLView::RunLoopOnce(bool* ticked) {
    if (ticked != nullptr)
        *ticked = false;
    if (context == nullptr)
        return false;
    // Events are handled before the tick, so the input of this pass already counts in its update.
    bool open = context->PollEvents(*this);
    // Done before any tick can run, since a tick draws and the buffers do not exist until the
    // first layout.
    if (!m_bLaidOut)
        LayoutSubviews();
    if (!open)
        return false;
    if (context->GetKind() == host::DrawableKind::Offscreen) {
        // No waiting off screen: each pass is a tick of 1/60 second, so 60 passes are one second
        // of game time however fast they run.
        m_ManualTime += OFFSCREEN_STEP;
    } else {
        double now = Now();
        if (now < m_NextTick) {
            // Short sleeps keep the window's events flowing while the next tick is due.
            double wait = m_NextTick - now;
            // With 2 seconds to go it sleeps 0.05 and returns, so events are polled again; with
            // 0.01 to go it sleeps just that long.
            host::sleep_seconds(wait < 0.05 ? wait : 0.05);
            return true;
        }
        // Counted from the planned time and not from now, so small delays do not add up and slow
        // the rate.
        m_NextTick += GetTickInterval();
        if (m_NextTick < now)
            m_NextTick = now + GetTickInterval();  // fell behind: no catch-up
    }
    if (pDisplayLink != nullptr)
        DisplayLinkMainLoop();
    else
        MainUpdate();
    if (ticked != nullptr)
        *ticked = true;
    return true;
}

void iPhoneEAGLView::SetCaptureFrames(bool capture) {
    if (context != nullptr)
        context->SetCaptureOnPresent(capture);
}

bool iPhoneEAGLView::ReadPresentedFrame(std::vector<uint8_t>& rgba, int& width, int& height) const {
    if (context == nullptr) {
        // The outputs are emptied so the caller cannot take an older picture for a new one.
        rgba.clear();
        width = height = 0;
        return false;
    }
    return context->GetPresentedFrame(rgba, width, height);
}

// ---- Touches ---------------------------------------------------------------------------------

MthVector2 iPhoneEAGLView::ConvertTouch(const host::HostTouch& touch) const {
    // The host counts points from the top, the engine pixels from the bottom. At scale 2 on a
    // 640-pixel-high screen, a touch at (10, 20) becomes (20, 600).
    const HelixEngineConfig& config = m_pEngine->GetConfig();
    return MthVector2{touch.x * config.m_ContentScale,
                      static_cast<float>(config.m_ScreenHeight) - touch.y * config.m_ContentScale};
}

void iPhoneEAGLView::TouchesBegan(const host::HostTouch* touches, int count) {
    if (touches == nullptr || count <= 0)
        return;
    // A touch that stops a playing movie is taken by it, whole event and all.
    if (m_pEngine->StopMovie())
        return;
    for (int i = 0; i < count; ++i) {
        // A touch already followed keeps its slot; adding it again would lose track of the first
        // one.
        if (touchesDict.Find(touches[i].id) >= 0)
            continue;
        // Tells the engine that a mouse and not a finger drives the pointer, before the touch
        // itself is delivered.
        if (touches[i].id == host::HostDrawable::MOUSE_TOUCH_ID)
            m_pEngine->SetPointerMouseDriven(true);
        MthVector2 position = ConvertTouch(touches[i]);
        int slot = m_pEngine->TouchAddPosition(&position, -1);
        // A negative slot means the engine did not take the touch. It is not recorded, so its
        // later moves and its end are passed over.
        if (slot >= 0)
            touchesDict.Set(touches[i].id, slot);
    }
}

void iPhoneEAGLView::TouchesMoved(const host::HostTouch* touches, int count) {
    if (touches == nullptr)
        return;
    for (int i = 0; i < count; ++i) {
        // Unknown touches are skipped: those the engine refused, those taken by a movie and those
        // forgotten by a new layout.
        int slot = touchesDict.Find(touches[i].id);
        if (slot < 0)
            continue;
        MthVector2 position = ConvertTouch(touches[i]);
        m_pEngine->TouchMovePosition(slot, &position);
    }
}

void iPhoneEAGLView::TouchesEnded(const host::HostTouch* touches, int count) {
    if (touches == nullptr)
        return;
    for (int i = 0; i < count; ++i) {
        int slot = touchesDict.Find(touches[i].id);
        if (slot < 0)
            continue;
        // The entry goes before the engine is told, so whatever the engine does in response finds
        // the touch already forgotten.
        touchesDict.Remove(touches[i].id);
        m_pEngine->TouchRemovePosition(slot);
    }
}

// The engine sees a cancelled touch as an ordinary end.
void iPhoneEAGLView::TouchesCancelled(const host::HostTouch* touches, int count) { TouchesEnded(touches, count); }

void iPhoneEAGLView::OnHostTouches(host::TouchPhase phase, const host::HostTouch* touches, int count) {
    switch (phase) {
    case host::TouchPhase::Began: TouchesBegan(touches, count); break;
    case host::TouchPhase::Moved: TouchesMoved(touches, count); break;
    case host::TouchPhase::Ended: TouchesEnded(touches, count); break;
    case host::TouchPhase::Cancelled: TouchesCancelled(touches, count); break;
    }
}

void iPhoneEAGLView::OnHostKey(int keyCode, bool down, int modifiers) {
    if (down)
        m_pEngine->KeyPressed(keyCode, modifiers);
    else
        m_pEngine->KeyReleased(keyCode, modifiers);
}

void iPhoneEAGLView::OnHostWheel(float dx, float dy) { m_pEngine->MouseWheel(dx, dy); }

void iPhoneEAGLView::OnHostRightButton(bool down) {
    if (down)
        m_pEngine->MouseButtonDown(MOUSE_BUTTON_RIGHT);
    else
        m_pEngine->MouseButtonUp();
}

void iPhoneEAGLView::OnHostPointer(float x, float y) {
    // Wraps the position as a touch just to reuse the conversion, which reads x and y and not the
    // id.
    m_pEngine->OnPointerMoved(ConvertTouch(host::HostTouch{0, x, y}));
}

// A key let go while another window has the focus sends no release here and would stay down, so
// all keys are released at once.
void iPhoneEAGLView::OnHostFocusLost() { m_pEngine->ReleaseAllKeys(); }

void iPhoneEAGLView::OnHostPad(const host::PadSnapshot& pad) { m_pEngine->OnHostPad(pad); }

void iPhoneEAGLView::WarpPointer(const MthVector2& position) {
    if (context == nullptr)
        return;
    const HelixEngineConfig& config = m_pEngine->GetConfig();
    // Reverses ConvertTouch: at scale 2 on a 640-pixel-high screen, (20, 600) goes back to (10,
    // 20). A scale that is not positive counts as 1, which avoids a division by zero.
    const float scale = config.m_ContentScale > 0.0f ? config.m_ContentScale : 1.0f;
    context->WarpPointer(position.x / scale, (static_cast<float>(config.m_ScreenHeight) - position.y) / scale);
}

// ---- GL state save and restore ---------------------------------------------------------------

void iPhoneEAGLView::PushContext(bool withMatrices) {
    GLint v[4] = {};
    stack_bCullFace = glIsEnabled(GL_CULL_FACE) != 0;
    glGetIntegerv(GL_CULL_FACE_MODE, v);
    stack_iCullFaceMode = v[0];
    glGetIntegerv(GL_FRONT_FACE, v);
    stack_iFrontFace = v[0];
    stack_bScissorTest = glIsEnabled(GL_SCISSOR_TEST) != 0;
    glGetIntegerv(GL_SCISSOR_BOX, stack_iScissorBox);
    stack_bDepthTest = glIsEnabled(GL_DEPTH_TEST) != 0;
    glGetIntegerv(GL_DEPTH_FUNC, v);
    stack_iDepthFunc = v[0];
    stack_bBlend = glIsEnabled(GL_BLEND) != 0;
    const GLES1Functions* gl1 = IsES2() ? nullptr : gles1_functions();
    // Also taken when the ES 1 functions are not loaded. Just the RGB blend factors are read, as
    // PopContext sets colour and alpha together.
    if (gl1 == nullptr) {
        glGetIntegerv(GL_BLEND_SRC_RGB, v);
        stack_iBlendSrc = v[0];
        glGetIntegerv(GL_BLEND_DST_RGB, v);
        stack_iBlendDst = v[0];
        glGetIntegerv(GL_BLEND_EQUATION, v);
        stack_iBlendEquation = v[0];
        return;  // the rest is fixed-function state
    }
    glGetIntegerv(GLES1_BLEND_SRC, v);
    stack_iBlendSrc = v[0];
    glGetIntegerv(GLES1_BLEND_DST, v);
    stack_iBlendDst = v[0];
    // Adding is the one blend equation ES 1 has without the extension, so it is the right value
    // when the query is not possible.
    stack_iBlendEquation = GL_FUNC_ADD;
    if (gl1->BlendEquationOES != nullptr) {
        glGetIntegerv(GL_BLEND_EQUATION, v);
        stack_iBlendEquation = v[0];
    }
    stack_bLighting = glIsEnabled(GLES1_LIGHTING) != 0;
    stack_bVertexArray = glIsEnabled(GLES1_VERTEX_ARRAY) != 0;
    glGetIntegerv(GLES1_VERTEX_ARRAY_SIZE, v);
    stack_iVertexArraySize = v[0];
    glGetIntegerv(GLES1_VERTEX_ARRAY_TYPE, v);
    stack_iVertexArrayType = v[0];
    glGetIntegerv(GLES1_VERTEX_ARRAY_STRIDE, v);
    stack_iVertexArrayStride = v[0];
    // The address itself is saved, not the data behind it. The caller's array has to live until
    // PopContext has run and drawing with it is over.
    gl1->GetPointerv(GLES1_VERTEX_ARRAY_POINTER, &stack_pVertexArrayPointer);
    stack_bNormalArray = glIsEnabled(GLES1_NORMAL_ARRAY) != 0;
    glGetIntegerv(GLES1_NORMAL_ARRAY_TYPE, v);
    stack_iNormalArrayType = v[0];
    glGetIntegerv(GLES1_NORMAL_ARRAY_STRIDE, v);
    stack_iNormalArrayStride = v[0];
    gl1->GetPointerv(GLES1_NORMAL_ARRAY_POINTER, &stack_pNormalArrayPointer);
    stack_bTextureCoordArray = glIsEnabled(GLES1_TEXTURE_COORD_ARRAY) != 0;
    glGetIntegerv(GLES1_TEXTURE_COORD_ARRAY_SIZE, v);
    stack_iTextureCoordArraySize = v[0];
    glGetIntegerv(GLES1_TEXTURE_COORD_ARRAY_TYPE, v);
    stack_iTextureCoordArrayType = v[0];
    glGetIntegerv(GLES1_TEXTURE_COORD_ARRAY_STRIDE, v);
    stack_iTextureCoordArrayStride = v[0];
    gl1->GetPointerv(GLES1_TEXTURE_COORD_ARRAY_POINTER, &stack_pTextureCoordArrayPointer);
    stack_bColorArray = glIsEnabled(GLES1_COLOR_ARRAY) != 0;
    stack_bTexture2D = glIsEnabled(GL_TEXTURE_2D) != 0;
    stack_bAlphaTest = glIsEnabled(GLES1_ALPHA_TEST) != 0;
    glGetIntegerv(GLES1_ALPHA_TEST_FUNC, v);
    stack_iAlphaTestFunc = v[0];
    GLfloat ref = 0.0f;
    glGetFloatv(GLES1_ALPHA_TEST_REF, &ref);
    stack_iAlphaTestRef = ref;
    // Reading the matrices is optional; PopContext must get the same flag, or it would load
    // matrices this call did not save.
    if (withMatrices) {
        glGetFloatv(GLES1_PROJECTION_MATRIX, stack_fProjectionMatrix);
        glGetFloatv(GLES1_MODELVIEW_MATRIX, stack_fModelMatrix);
    }
}

namespace {
void set_enabled(GLenum cap, bool on) {
    if (on)
        glEnable(cap);
    else
        glDisable(cap);
}
}  // namespace

// Restores what PushContext saved. A saved value of 0 for an enumeration is read as nothing saved
// and leaves GL as it is.
void iPhoneEAGLView::PopContext(bool withMatrices) {
    set_enabled(GL_CULL_FACE, stack_bCullFace);
    if (stack_iCullFaceMode != 0)
        glCullFace(static_cast<GLenum>(stack_iCullFaceMode));
    if (stack_iFrontFace != 0)
        glFrontFace(static_cast<GLenum>(stack_iFrontFace));
    const bool boxValid = stack_iScissorBox[2] >= 0 && stack_iScissorBox[3] >= 0;
    // An enabled scissor goes through the shared helper, which keeps its cached box right. The
    // other branch changes GL directly and so has to drop the cache afterwards.
    if (stack_bScissorTest && boxValid) {
        const int32_t box[4] = {stack_iScissorBox[0], stack_iScissorBox[1], stack_iScissorBox[2], stack_iScissorBox[3]};
        gl_utils_set_scissor(box);
    } else {
        if (boxValid)
            glScissor(stack_iScissorBox[0], stack_iScissorBox[1], stack_iScissorBox[2], stack_iScissorBox[3]);
        set_enabled(GL_SCISSOR_TEST, stack_bScissorTest);
        gl_utils_forget_state();
    }
    set_enabled(GL_DEPTH_TEST, stack_bDepthTest);
    if (stack_iDepthFunc != 0)
        glDepthFunc(static_cast<GLenum>(stack_iDepthFunc));
    set_enabled(GL_BLEND, stack_bBlend);
    // GL_ZERO is itself 0 and a legal factor, so the pair is skipped only when both are 0.
    if (stack_iBlendSrc != 0 || stack_iBlendDst != 0)
        gl_utils_blend_function(uint32_t(stack_iBlendSrc), uint32_t(stack_iBlendDst));
    const GLES1Functions* gl1 = IsES2() ? nullptr : gles1_functions();
    if (gl1 == nullptr) {
        if (stack_iBlendEquation != 0)
            glBlendEquation(static_cast<GLenum>(stack_iBlendEquation));
        return;
    }
    if (gl1->BlendEquationOES != nullptr && stack_iBlendEquation != 0)
        gl1->BlendEquationOES(static_cast<GLenum>(stack_iBlendEquation));
    set_enabled(GLES1_LIGHTING, stack_bLighting);
    // Client arrays have their own enable and disable calls in ES 1; glEnable does not accept
    // them.
    auto client = [gl1](GLenum array, bool on) {
        if (on)
            gl1->EnableClientState(array);
        else
            gl1->DisableClientState(array);
    };
    client(GLES1_VERTEX_ARRAY, stack_bVertexArray);
    client(GLES1_NORMAL_ARRAY, stack_bNormalArray);
    client(GLES1_TEXTURE_COORD_ARRAY, stack_bTextureCoordArray);
    client(GLES1_COLOR_ARRAY, stack_bColorArray);
    // Must come before the pointer calls: with a buffer bound, GL would read the saved addresses
    // as offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (stack_iVertexArraySize > 0)
        gl1->VertexPointer(stack_iVertexArraySize, static_cast<GLenum>(stack_iVertexArrayType),
                           stack_iVertexArrayStride, stack_pVertexArrayPointer);
    if (stack_iNormalArrayType != 0)
        gl1->NormalPointer(static_cast<GLenum>(stack_iNormalArrayType), stack_iNormalArrayStride,
                           stack_pNormalArrayPointer);
    if (stack_iTextureCoordArraySize > 0)
        gl1->TexCoordPointer(stack_iTextureCoordArraySize, static_cast<GLenum>(stack_iTextureCoordArrayType),
                             stack_iTextureCoordArrayStride, stack_pTextureCoordArrayPointer);
    set_enabled(GL_TEXTURE_2D, stack_bTexture2D);
    set_enabled(GLES1_ALPHA_TEST, stack_bAlphaTest);
    // The reference is saved as a float, and 0.5 becomes 32768 here.
    if (stack_iAlphaTestFunc != 0)
        gl1->AlphaFuncx(static_cast<GLenum>(stack_iAlphaTestFunc),
                        static_cast<GLfixed>(stack_iAlphaTestRef * 65536.0f));  // fixed point 16.16
    if (withMatrices) {
        gl1->MatrixMode(GLES1_PROJECTION);
        gl1->LoadMatrixf(stack_fProjectionMatrix);
        // Ends in model-view mode, as SetOrthoProjection does.
        gl1->MatrixMode(GLES1_MODELVIEW);
        gl1->LoadMatrixf(stack_fModelMatrix);
    }
}

// ---- Vertex-array cache and queries ----------------------------------------------------------

void iPhoneEAGLView::ActivateVertexArrays(const int* locations, int count) {
    // An empty request changes nothing; DisableVertexArrays is the call that turns everything off.
    if (locations == nullptr || count <= 0)
        return;
    bool wanted[VERTEX_ARRAYS] = {};
    for (int i = 0; i < count; ++i) {
        int location = locations[i];
        if (location < 0 || location >= VERTEX_ARRAYS) {
            engine_log("GL ERROR! BAD VERTEX ARRAY INDEX OF %d", location);
            // A bad location is dropped and the rest of the list still counts. A shader that lacks
            // an attribute reports -1 and ends up here.
            continue;
        }
        wanted[location] = true;
    }
    // Brings GL from the cached set to the wanted one with as few calls as possible. With 0 and 1
    // active and 0 and 2 wanted, 1 is disabled, 2 enabled and 0 left alone. Code that toggles
    // arrays behind this cache would make it wrong.
    for (int i = 0; i < VERTEX_ARRAYS; ++i) {
        if (wanted[i] == m_bVertexAttribArrayActive[i])
            continue;
        if (wanted[i])
            glEnableVertexAttribArray(static_cast<GLuint>(i));
        else
            glDisableVertexAttribArray(static_cast<GLuint>(i));
        m_bVertexAttribArrayActive[i] = wanted[i];
    }
}

void iPhoneEAGLView::DisableVertexArrays() {
    for (int i = 0; i < VERTEX_ARRAYS; ++i) {
        if (!m_bVertexAttribArrayActive[i])
            continue;
        // GL is called just for arrays the cache holds as active.
        glDisableVertexAttribArray(static_cast<GLuint>(i));
        m_bVertexAttribArrayActive[i] = false;
    }
}

bool iPhoneEAGLView::IsVertexArrayActive(int index) const {
    return index >= 0 && index < VERTEX_ARRAYS && m_bVertexAttribArrayActive[index];
}

void iPhoneEAGLView::SetApplicationSettings() {
    if (context != nullptr)
        context->DisableScreenSaver();
}

int iPhoneEAGLView::GetMaxTextureSize() const {
    // Stays 0 if the query writes nothing.
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

// ---- Shader programs -------------------------------------------------------------------------

uint32_t iPhoneEAGLView::CompileShader(const char* name, uint32_t type) {
    char line[512];
    if (name == nullptr || name[0] == '\0') {
        snprintf(line, sizeof line, "Error loading shader: %s", "no name");
        fatal(line);
    }
    // The name "blur" with the vertex type gives "shaders/blur.vshader"; any other type value
    // gives the ".fshader" file.
    std::string resource = std::string("shaders/") + name + (type == GL_VERTEX_SHADER ? ".vshader" : ".fshader");
    std::string path;
    std::string source;
    std::string reason;
    if (!host::resource_path(resource, path)) {
        reason = "not a resource name (" + resource + ")";
        snprintf(line, sizeof line, "Error loading shader: %s", reason.c_str());
        fatal(line);
    }
    if (!read_source(path, source, reason)) {
        snprintf(line, sizeof line, "Error loading shader: %s", reason.c_str());
        fatal(line);
    }
    GLuint shader = glCreateShader(static_cast<GLenum>(type));
    const GLchar* text = source.c_str();
    // The length is passed along, so GL does not have to search for the end of the text.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint status = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == GL_FALSE) {
        // Zeroed and one byte longer than the driver is told, so the text is terminated even when
        // no log is written.
        char log[SHADER_LOG_LENGTH + 1] = {};
        GLsizei written = 0;
        glGetShaderInfoLog(shader, SHADER_LOG_LENGTH, &written, log);
        snprintf(line, sizeof line, "Error compiling shader %s: %s", path.c_str(), one_line(log).c_str());
        fatal(line);
    }
    return shader;
}

uint32_t iPhoneEAGLView::CreateShaderProgram(const char* name) {
    // Without a context no GL call may be made; 0 is not a valid program name, so callers can test
    // for it.
    if (context == nullptr)
        return 0;
    // Both stages share one base name, and neither result needs a test because CompileShader does
    // not return on failure.
    GLuint vertexShader = CompileShader(name, GL_VERTEX_SHADER);
    GLuint fragmentShader = CompileShader(name, GL_FRAGMENT_SHADER);
    GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    GLint status = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status == GL_FALSE) {
        char log[SHADER_LOG_LENGTH + 1] = {};
        GLsizei written = 0;
        glGetProgramInfoLog(program, SHADER_LOG_LENGTH, &written, log);
        char line[512];
        snprintf(line, sizeof line, "Error linking shader program shaders/%s: %s", name, one_line(log).c_str());
        fatal(line);
    }
    // The shaders are attached, so GL just marks them; they go when the program is deleted.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    // Leaves the new program in use, through the engine so its record of the current program stays
    // right.
    m_pEngine->UseShaderProgram(program);
    return program;
}

void iPhoneEAGLView::CompileShaders() {
    // ES 1 draws with fixed functions and has no programs to make.
    if (!IsES2())
        return;
    HXShaderTexColor::SetupProgram();
    HXShaderTexColorMod::SetupProgram();
    HXShaderTexMonochrome::SetupProgram();
    HXShaderUniColor::SetupProgram();
    SetupVertColorProgram();
    SetupTextureVertColorProgram();
    HXShaderBlurX::SetupProgram();
    HXShaderBlurY::SetupProgram();
    HXShaderBrightPass::SetupProgram();
    HXShaderTexCombine::SetupProgram();
    HXShaderLightmap::SetupProgram();
    SetupLightmapCombineProgram();
}

// ---- Post-processing -------------------------------------------------------------------------
// The start-up configuration leaves post-processing off and nothing in the game switches an
// effect on, so no post-process buffer is made there and every step below stops at its first
// test.

namespace {

// The effect images are this much smaller than the picture in each direction.
constexpr int FX_DIVISOR = 8;
// 16-bit indices address at most this many warp-mesh vertices.
constexpr int64_t MAX_WARP_VERTS = 65536;

// Shaders keep pointers to these two arrays, which live as long as the program does. White as a
// factor leaves a texture's colour unchanged.
const float WHITE[4] = {1.0f, 1.0f, 1.0f, 1.0f};
// For quads whose corners are already given in clip space.
const float IDENTITY_44[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The sizes must match the types made in pp_new_record, because SetPPEffect copies this many bytes
// into such a record. An unknown effect gives 0.
size_t pp_record_size(int effect) {
    switch (effect) {
    case HX_PP_LIGHT_MAP: return sizeof(HXPPLightMapData);
    case HX_PP_BLOOM: return sizeof(HXPPBloomData);
    case HX_PP_SATURATION: return sizeof(HXPPSaturationData);
    case HX_PP_COLOR_MOD: return sizeof(HXPPColorModData);
    case HX_PP_SCREEN_WARP: return sizeof(HXPPScreenWarpData);
    default: return 0;
    }
}

// A record holding the effect's defaults.
void* pp_new_record(int effect) {
    switch (effect) {
    case HX_PP_LIGHT_MAP: return new HXPPLightMapData();
    case HX_PP_BLOOM: return new HXPPBloomData();
    case HX_PP_SATURATION: return new HXPPSaturationData();
    case HX_PP_COLOR_MOD: return new HXPPColorModData();
    case HX_PP_SCREEN_WARP: return new HXPPScreenWarpData();
    default: return nullptr;
    }
}

// The record is held as void*, so it must be deleted under the effect number it was made with. A
// null record is harmless.
void pp_delete_record(int effect, void* record) {
    switch (effect) {
    case HX_PP_LIGHT_MAP: delete static_cast<HXPPLightMapData*>(record); break;
    case HX_PP_BLOOM: delete static_cast<HXPPBloomData*>(record); break;
    case HX_PP_SATURATION: delete static_cast<HXPPSaturationData*>(record); break;
    case HX_PP_COLOR_MOD: delete static_cast<HXPPColorModData*>(record); break;
    case HX_PP_SCREEN_WARP: delete static_cast<HXPPScreenWarpData*>(record); break;
    default: break;
    }
}

// An RGBA image of width x height (linear, clamped at the edges) with a frame buffer of its own.
DataTexture* create_pp_image(HelixEngineiPhone* engine, const char* name, int width, int height,
                             uint32_t& frameBuffer) {
    // The caller owns both results: the returned texture and the frame buffer name written to
    // frameBuffer.
    DataTexture* texture = new DataTexture();
    texture->SetFileName(name);
    texture->CreateGLTexture(nullptr, TEXTURE_FORMAT_RGBA8888, width, height, true, static_cast<float>(width),
                             static_cast<float>(height));
    glBindTexture(GL_TEXTURE_2D, texture->GetGLName());
    // Without clamping, samples taken past an edge, as a blur does, would bring in colour from the
    // opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->GetGLName(), 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    engine->SetBoundTexture(0);
    frameBuffer = fb;
    return texture;
}

// The quad over the used part of an effect image, with its projection.
struct FXQuad {
    // Four corners of x, y and z, in triangle-strip order: bottom left, bottom right, top left,
    // top right. The texture coordinates use the same order.
    float vertices[12];
    float texCoords[8];
    float mvp[16];
};

// The projection covers exactly fw x fh pixels, so the quad fills the viewport of that size, while
// wr and hr limit the texture to its used part.
FXQuad make_fx_quad(float fw, float fh, float wr, float hr) {
    FXQuad q = {
        {0.0f, 0.0f, 0.0f, fw, 0.0f, 0.0f, 0.0f, fh, 0.0f, fw, fh, 0.0f}, {0.0f, 0.0f, wr, 0.0f, 0.0f, hr, wr, hr}, {}};
    MthMatrix projection;
    MthMatrix_Ortho(projection, 0.0f, fw, 0.0f, fh, -1.0f, 1.0f);
    MthMatrix_ToMatrix44(projection, q.mvp);
    return q;
}

}  // namespace

// Makes two full-size images for the effects to alternate between, two small ones for blur and
// light, and a settings record for each effect.
void iPhoneEAGLView::CreatePostProcessBuffer() {
    const HelixEngineConfig& config = m_pEngine->GetConfig();
    // Leaves existing buffers alone as well, since it returns before the destroy below.
    if (!config.m_PostProcessEnabled || !IsES2() || !bFrameBufferCreated)
        return;
    DestroyPostProcessBuffer();
    int width = backingWidth;
    int height = backingHeight;
    // A 960 x 640 picture gets 1024 x 1024 images, and the small ones are then 128 x 128.
    mth_next_power_of_two(width);
    mth_next_power_of_two(height);
    for (int i = 0; i < 2; ++i)
        m_pPostProcessTexture[i] =
            create_pp_image(m_pEngine, "PostProcessTexture", width, height, m_PostProcessFrameBuffer[i]);
    for (int i = 0; i < 2; ++i)
        m_pFXTexture[i] =
            create_pp_image(m_pEngine, "PPFXTexture", width / FX_DIVISOR, height / FX_DIVISOR, m_FXFrameBuffer[i]);
    if (int e = gl_utils_check_error())
        engine_log("createPostProcessBuffer gl error: %d", e);
    for (int effect = 0; effect < HX_PP_EFFECT_COUNT; ++effect)
        m_pPostProcessFXData[effect] = pp_new_record(effect);
    // The switches outlive the buffers; a warp still switched on needs its mesh again.
    if (m_bPostProcessFXEnabled[HX_PP_SCREEN_WARP])
        CreateScreenWarpBuffers();
}

// Every name and pointer is cleared as it is released, so calling this twice, or with nothing
// made, does no harm.
void iPhoneEAGLView::DestroyPostProcessBuffer() {
    for (int i = 0; i < 2; ++i) {
        delete_framebuffer(m_PostProcessFrameBuffer[i]);
        delete m_pPostProcessTexture[i];
        m_pPostProcessTexture[i] = nullptr;
    }
    for (int i = 0; i < 2; ++i) {
        delete_framebuffer(m_FXFrameBuffer[i]);
        delete m_pFXTexture[i];
        m_pFXTexture[i] = nullptr;
    }
    for (int effect = 0; effect < HX_PP_EFFECT_COUNT; ++effect) {
        // The records go with the buffers, and pointers handed out by GetPPEffectData end here
        // too.
        pp_delete_record(effect, m_pPostProcessFXData[effect]);
        m_pPostProcessFXData[effect] = nullptr;
    }
    DestroyScreenWarpBuffers();
    m_bWorldInPostProcess = false;
}

// The viewport alone. The effect passes bring their own matrices, and the projection kept in the
// view must survive them because the screen warp still uses it.
void iPhoneEAGLView::SetScreenViewport() const {
    const float s = m_ContentScaleFactor;
    const float l = m_SafeInsetLeft * s;
    const float r = m_SafeInsetRight * s;
    glViewport(static_cast<GLint>(l), 0, static_cast<GLsizei>(static_cast<float>(backingWidth) - (l + r)),
               backingHeight);
}

void iPhoneEAGLView::SetFXViewport(float fw, float fh) const {
    const float s = m_ContentScaleFactor;
    const float l = m_SafeInsetLeft * s;
    const float r = m_SafeInsetRight * s;
    glViewport(static_cast<GLint>(l), 0, static_cast<GLsizei>(fw - (l + r)), static_cast<GLsizei>(fh));
}

void iPhoneEAGLView::BindPPImage(int image) {
    // The image numbers of each pair follow one another, so a subtraction gives the array index.
    // Any other value means the screen.
    switch (image) {
    case HX_PP_P0:
    case HX_PP_P1: glBindFramebuffer(GL_FRAMEBUFFER, m_PostProcessFrameBuffer[image - HX_PP_P0]); break;
    case HX_PP_F0:
    case HX_PP_F1: glBindFramebuffer(GL_FRAMEBUFFER, m_FXFrameBuffer[image - HX_PP_F0]); break;
    default: glBindFramebuffer(GL_FRAMEBUFFER, viewFrameBuffer); break;
    }
}

void iPhoneEAGLView::RecordPPPass(int kind, int source, int target) {
    // Once the log is full, further passes are dropped. DrawPostProcessBuffer empties it at the
    // start of each run.
    if (m_PPPassCount < PP_PASS_LOG_SIZE)
        m_PPPasses[m_PPPassCount++] = HXPPPass{kind, source, target};
}

void iPhoneEAGLView::DrawPPQuad(HXShader& shader, int source, const float* vertices, const float* texCoords,
                                const float* mvp) {
    // Stays null for a source that is not one of the four images.
    DataTexture* texture = nullptr;
    if (source == HX_PP_P0 || source == HX_PP_P1)
        texture = m_pPostProcessTexture[source - HX_PP_P0];
    else if (source == HX_PP_F0 || source == HX_PP_F1)
        texture = m_pFXTexture[source - HX_PP_F0];
    // The shader keeps these pointers and does not copy the arrays, so they must stay valid until
    // the draw call below returns.
    shader.m_pVertices = vertices;
    shader.m_NumComponents = 3;
    shader.m_pTexCoords = texCoords;
    shader.m_pMVP = mvp;
    shader.m_NumVerts = 4;
    GLUtilsDrawWithShader(0, 4, &shader, texture);
}

// Works out which part of the power-of-two images is in use. All four results are 0 without a
// picture.
void iPhoneEAGLView::GetPostProcessRatios(float& wr, float& hr, float& fw, float& fh) const {
    wr = hr = fw = fh = 0.0f;
    const DataTexture* picture = m_pPostProcessTexture[0];
    if (picture == nullptr || picture->GetImageWidth() <= 0.0f || picture->GetImageHeight() <= 0.0f)
        return;
    // 960 of 1024 gives 0.9375 and 640 of 1024 gives 0.625. For a 128 x 128 effect image that
    // means 120 x 80 used pixels.
    wr = static_cast<float>(backingWidth) / picture->GetImageWidth();
    hr = static_cast<float>(backingHeight) / picture->GetImageHeight();
    if (const DataTexture* fx = m_pFXTexture[0]) {
        fw = wr * fx->GetImageWidth();
        fh = hr * fx->GetImageHeight();
    }
}

// Runs the enabled effects on the finished world picture. The light map is applied in place first,
// then the other effects pass the picture from image to image, and the last one writes to the
// screen.
void iPhoneEAGLView::DrawPostProcessBuffer() {
    if (m_PostProcessFrameBuffer[0] == 0)
        return;
    m_PPPassCount = 0;
    float wr, hr, fw, fh;
    GetPostProcessRatios(wr, hr, fw, fh);
    // The corners cover the whole of clip space, so the viewport alone decides the size.
    const float quad[12] = {-1.0f, -1.0f, 0.0f, 1.0f, -1.0f, 0.0f, -1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f};
    const float uv[8] = {0.0f, 0.0f, wr, 0.0f, 0.0f, hr, wr, hr};
    const bool active = ArePPFXActive();
    // Where the world of this frame went (the background pass chose): P0 or the screen.
    const bool worldInPP = m_bWorldInPostProcess;

    if (m_bPostProcessFXEnabled[HX_PP_LIGHT_MAP]) {
        RenderDynamicLightFX(HX_PP_P0);
        const int target = worldInPP ? HX_PP_P0 : HX_PP_SCREEN;
        BindPPImage(target);
        // The picture is multiplied by the light map.
        glEnable(GL_BLEND);
        // Gives light * picture + picture * (1 - light alpha). For an opaque light map the second
        // part vanishes: light 0.5 on picture 0.8 leaves 0.4.
        gl_utils_blend_function(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        HXShaderTexColor composite;
        composite.m_pColor = WHITE;
        DrawPPQuad(composite, HX_PP_F0, quad, uv, IDENTITY_44);
        RecordPPPass(HX_PP_PASS_LIGHT_MAP, HX_PP_F0, target);
        // The rest of the frame blends as usual again.
        gl_utils_blend_function(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    // The passes below replace their target's pixels; blending would mix in whatever the target
    // held before.
    glDisable(GL_BLEND);

    if (worldInPP && active) {
        // With bloom and saturation on, bloom reads P0 and writes P1, then saturation reads P1 and
        // writes the screen. With one effect on, it goes from P0 straight to the screen.
        int current = HX_PP_P0;
        for (int effect = HX_PP_BLOOM; effect <= HX_PP_SCREEN_WARP; ++effect) {
            if (!m_bPostProcessFXEnabled[effect])
                continue;
            // Looks ahead for another enabled effect, because the target has to be known before
            // this one is drawn.
            bool last = true;
            for (int later = effect + 1; later <= HX_PP_SCREEN_WARP; ++later)
                if (m_bPostProcessFXEnabled[later])
                    last = false;
            // Has to come before the target is bound: it binds the small images for its own passes
            // and leaves one of them bound.
            if (effect == HX_PP_BLOOM)
                RenderBloomFX(current);
            // The subtraction swaps P0 and P1, which relies on P0 having the value 0. Reading and
            // writing the same image in one pass is undefined in GL, hence the two.
            const int target = last ? HX_PP_SCREEN : HX_PP_P1 - current;
            BindPPImage(target);
            switch (effect) {
            case HX_PP_BLOOM: {
                const auto* bloom = static_cast<const HXPPBloomData*>(m_pPostProcessFXData[HX_PP_BLOOM]);
                HXShaderTexCombine combine;
                combine.m_pParam = &bloom->m_Intensity;
                // The blurred glow goes on texture unit 1 and the picture on unit 0, which is made
                // active again first because the draw helper binds its texture there.
                glActiveTexture(GL_TEXTURE1);
                glBindTexture(GL_TEXTURE_2D, m_pFXTexture[0]->GetGLName());
                glActiveTexture(GL_TEXTURE0);
                DrawPPQuad(combine, current, quad, uv, IDENTITY_44);
                // Unit 1 is emptied afterwards, so the small image is no longer bound for reading
                // when a later pass draws into it.
                glActiveTexture(GL_TEXTURE1);
                glBindTexture(GL_TEXTURE_2D, 0);
                glActiveTexture(GL_TEXTURE0);
                break;
            }
            case HX_PP_SATURATION: {
                const auto* data = static_cast<const HXPPSaturationData*>(m_pPostProcessFXData[HX_PP_SATURATION]);
                HXShaderTexMonochrome monochrome;
                monochrome.m_pParam = &data->m_Saturation;
                DrawPPQuad(monochrome, current, quad, uv, IDENTITY_44);
                break;
            }
            case HX_PP_COLOR_MOD: {
                const auto* data = static_cast<const HXPPColorModData*>(m_pPostProcessFXData[HX_PP_COLOR_MOD]);
                HXShaderTexColorMod colorMod;
                colorMod.m_pParam = data->m_Color;
                // Opaque white leaves the modulation alone.
                colorMod.m_pColor = WHITE;
                DrawPPQuad(colorMod, current, quad, uv, IDENTITY_44);
                break;
            }
            default: DrawScreenWarp(current); break;
            }
            RecordPPPass(effect, current, target);
            if (last)
                break;
            // What was just written is the source of the next effect.
            current = HX_PP_P1 - current;
        }
    } else if (worldInPP) {
        // Flagged objects sent the world into P0 with no effect on: it still has to reach the
        // screen.
        HXShaderTexColor copy;
        copy.m_pColor = WHITE;
        BindPPImage(HX_PP_SCREEN);
        DrawPPQuad(copy, HX_PP_P0, quad, uv, IDENTITY_44);
        RecordPPPass(HX_PP_PASS_COPY, HX_PP_P0, HX_PP_SCREEN);
    }
    if (worldInPP)
        m_bWorldInPostProcess = false;  // the rest of the frame draws onto the screen
    // The interface drawn after this needs blending, whichever branch ran.
    glEnable(GL_BLEND);
}

// Switches one effect on or off and can replace its settings; a null record keeps the present
// ones.
void iPhoneEAGLView::SetPPEffect(int effect, bool enable, const void* record) {
    if (effect < 0) {
        engine_log("SetPPEffect: no effect %d", effect);
        return;
    }
    // Without post-process buffers the request is ignored, and the switch is not remembered for
    // later.
    if (effect >= HX_PP_EFFECT_COUNT || m_PostProcessFrameBuffer[0] == 0)
        return;
    m_bPostProcessFXEnabled[effect] = enable;
    // The record must be of this effect's own type, as its full size is copied. The copy comes
    // before the mesh is built below, which reads its size and cells from it.
    if (record != nullptr && m_pPostProcessFXData[effect] != nullptr)
        memcpy(m_pPostProcessFXData[effect], record, pp_record_size(effect));
    if (effect == HX_PP_SCREEN_WARP) {
        // Enabling a warp that is already on rebuilds its mesh, so new settings take effect.
        if (enable)
            CreateScreenWarpBuffers();
        else
            DestroyScreenWarpBuffers();
    }
}

// Blurs the first small image in place, once along x and once along y in each pass. Fewer than one
// pass leaves it as it is.
void iPhoneEAGLView::BlurFXImage(int passes, const float* vertices, const float* texCoords, const float* mvp) {
    if (m_pFXTexture[0] == nullptr || passes < 1)
        return;
    // The width of one texel in texture coordinates: 1 / 128 = 0.0078125 for a 128-pixel image.
    // The shaders point at these locals, which outlive the loop.
    const float stepX = 1.0f / m_pFXTexture[0]->GetImageWidth();
    const float stepY = 1.0f / m_pFXTexture[0]->GetImageHeight();
    HXShaderBlurX blurX;
    blurX.m_pParam = &stepX;
    HXShaderBlurY blurY;
    blurY.m_pParam = &stepY;
    for (int i = 0; i < passes; ++i) {
        // The second small image is just the stop in between: each round goes from F0 to F1 and
        // back, so the result is in F0 whatever the number of passes.
        BindPPImage(HX_PP_F1);
        DrawPPQuad(blurX, HX_PP_F0, vertices, texCoords, mvp);
        RecordPPPass(HX_PP_PASS_BLUR_X, HX_PP_F0, HX_PP_F1);
        BindPPImage(HX_PP_F0);
        DrawPPQuad(blurY, HX_PP_F1, vertices, texCoords, mvp);
        RecordPPPass(HX_PP_PASS_BLUR_Y, HX_PP_F1, HX_PP_F0);
    }
}

// Leaves the blurred bright parts of the source in the first small image, for
// DrawPostProcessBuffer to combine with the picture.
void iPhoneEAGLView::RenderBloomFX(int source) {
    const auto* bloom = static_cast<const HXPPBloomData*>(m_pPostProcessFXData[HX_PP_BLOOM]);
    if (m_FXFrameBuffer[0] == 0 || bloom == nullptr || (source != HX_PP_P0 && source != HX_PP_P1))
        return;
    float wr, hr, fw, fh;
    GetPostProcessRatios(wr, hr, fw, fh);
    const FXQuad q = make_fx_quad(fw, fh, wr, hr);
    // The target and its smaller viewport are set before the bright pass, and the blur keeps using
    // that viewport.
    BindPPImage(HX_PP_F0);
    SetFXViewport(fw, fh);
    HXShaderBrightPass bright;
    bright.m_pParam = &bloom->m_Threshold;
    DrawPPQuad(bright, source, q.vertices, q.texCoords, q.mvp);
    RecordPPPass(HX_PP_PASS_BRIGHT, source, HX_PP_F0);
    BlurFXImage(bloom->m_BlurPasses, q.vertices, q.texCoords, q.mvp);
    // The combining pass that follows is full size again.
    SetScreenViewport();
}

void iPhoneEAGLView::RenderDynamicLightFX(int source) {
    // The light map comes from the world's lights, not from the picture.
    (void)source;
    const auto* light = static_cast<const HXPPLightMapData*>(m_pPostProcessFXData[HX_PP_LIGHT_MAP]);
    if (m_FXFrameBuffer[0] == 0 || light == nullptr)
        return;
    float wr, hr, fw, fh;
    GetPostProcessRatios(wr, hr, fw, fh);
    // The light is gathered in the first small image, the same one bloom uses later. This works
    // because the light map has been applied to the picture before the bloom step starts.
    BindPPImage(HX_PP_F0);
    SetFXViewport(fw, fh);
    const float* ambient = light->m_AmbientColor;
    // The ambient colour is the light where no lamp reaches, so it is the clear colour; the usual
    // black is put back straight after.
    glClearColor(ambient[0], ambient[1], ambient[2], ambient[3]);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Blending is on so the light layers can be mixed over the ambient colour, and off again below
    // so the blur passes replace pixels.
    glEnable(GL_BLEND);
    m_pEngine->DrawDynamicLightLayers(light->m_LightIntensity);
    RecordPPPass(HX_PP_PASS_LIGHT_LAYERS, HX_PP_NONE, HX_PP_F0);
    glDisable(GL_BLEND);
    if (light->m_BlurPasses >= 1) {
        const FXQuad q = make_fx_quad(fw, fh, wr, hr);
        BlurFXImage(light->m_BlurPasses, q.vertices, q.texCoords, q.mvp);
    }
    SetScreenViewport();
}

// Builds the warp's grid from its settings: positions, texture coordinates, zeroed offsets and one
// triangle strip. Each is kept in memory and also uploaded to a GL buffer.
void iPhoneEAGLView::CreateScreenWarpBuffers() {
    DestroyScreenWarpBuffers();
    const auto* warp = static_cast<const HXPPScreenWarpData*>(m_pPostProcessFXData[HX_PP_SCREEN_WARP]);
    int64_t nx = 0;
    int64_t ny = 0;
    if (warp != nullptr && warp->m_CellSize > 0 && warp->m_Width > 0 && warp->m_Height > 0) {
        // One more vertex than whole cells. A 960 x 640 area with cells of 32 gives 31 x 21
        // vertices; a remainder too small for a cell is left out.
        nx = static_cast<int64_t>(warp->m_Width) / warp->m_CellSize + 1;
        ny = static_cast<int64_t>(warp->m_Height) / warp->m_CellSize + 1;
    }
    // Fewer than two vertices a side leave no cell to map; more than 16-bit indices reach
    // cannot be drawn.
    if (nx < 2 || ny < 2 || nx * ny > MAX_WARP_VERTS) {
        engine_log("Screen Mesh failed to create");
        // The effect is switched off, or the chain in DrawPostProcessBuffer would count on a pass
        // that draws nothing.
        m_bPostProcessFXEnabled[HX_PP_SCREEN_WARP] = false;
        return;
    }
    const int columns = static_cast<int>(nx);
    const int rows = static_cast<int>(ny);
    const int verts = columns * rows;
    // Each pair of rows takes two indices a column and two repeats. For 31 x 21 vertices that is
    // 20 * 64 = 1280.
    const int indices = (rows - 1) * (2 * columns + 2);
    m_FXSWNumVertsX = columns;
    m_FXSWNumVertsY = rows;
    // Both list sizes are in bytes: two floats make 8 for a vertex, and an index takes 2. The
    // example gives 5208 and 2560.
    m_FXSW_VertListSize = verts * 8;
    m_FXSW_IndicesListSize = indices * 2;
    m_pFXSW_Verts = new float[static_cast<size_t>(verts) * 2];
    m_pFXSW_TexCoords = new float[static_cast<size_t>(verts) * 2]();
    // Zeroed by the trailing brackets: an offset of 0 means the picture is not displaced there.
    m_pFXSW_TexCoordOffsets = new float[static_cast<size_t>(verts) * 2]();
    m_pFXSW_Indices = new uint16_t[static_cast<size_t>(indices)];

    // Held in 64 bits, so that the column or row times the cell size, plus the origin, cannot
    // overflow an int.
    const int64_t cell = warp->m_CellSize;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            float* v = m_pFXSW_Verts + 2 * (i * columns + j);
            v[0] = static_cast<float>(warp->m_OriginX + j * cell);
            v[1] = static_cast<float>(warp->m_OriginY + i * cell);
        }
    }
    // One strip over all rows; the repeated first and last entries of each row pair join the
    // rows with degenerate triangles.
    uint16_t* out = m_pFXSW_Indices;
    for (int r = 0; r + 1 < rows; ++r) {
        const int a = r * columns;
        const int b = (r + 1) * columns;
        // The two rows swap roles on every odd pair. With 3 x 3 vertices the first pair gives 0 0
        // 3 1 4 2 5 5 and the second 6 6 3 7 4 8 5 5.
        const int first = r % 2 == 0 ? a : b;
        const int second = r % 2 == 0 ? b : a;
        *out++ = static_cast<uint16_t>(first);
        for (int j = 0; j < columns; ++j) {
            *out++ = static_cast<uint16_t>(first + j);
            *out++ = static_cast<uint16_t>(second + j);
        }
        *out++ = static_cast<uint16_t>(second + columns - 1);
    }

    GLuint buffers[3] = {};
    glGenBuffers(3, buffers);
    m_pFXSW_IndexVBO = buffers[0];
    m_pFXSW_PosVBO = buffers[1];
    m_pFXSW_TexCoordVBO = buffers[2];
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pFXSW_IndexVBO);
    // Indices and positions stay fixed, hence static; the texture coordinates are written again at
    // each draw, hence dynamic.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, m_FXSW_IndicesListSize, m_pFXSW_Indices, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, m_pFXSW_PosVBO);
    glBufferData(GL_ARRAY_BUFFER, m_FXSW_VertListSize, m_pFXSW_Verts, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, m_pFXSW_TexCoordVBO);
    glBufferData(GL_ARRAY_BUFFER, m_FXSW_VertListSize, m_pFXSW_TexCoords, GL_DYNAMIC_DRAW);
    // Both are unbound, because later code may pass plain memory addresses, which GL would read as
    // offsets into a bound buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    if (int e = gl_utils_check_error())
        engine_log("CreateScreenWarpBuffers gl error: %d", e);
    engine_log("Screen Mesh Created %d x %d (%d verts)", columns, rows, verts);
}

void iPhoneEAGLView::DestroyScreenWarpBuffers() {
    GLuint buffers[3] = {m_pFXSW_PosVBO, m_pFXSW_TexCoordVBO, m_pFXSW_IndexVBO};
    // Names that were not made are 0 and skipped; delete[] accepts null, so this also works before
    // any mesh exists.
    for (GLuint& b : buffers)
        if (b != 0)
            glDeleteBuffers(1, &b);
    delete[] m_pFXSW_Verts;
    delete[] m_pFXSW_TexCoords;
    delete[] m_pFXSW_TexCoordOffsets;
    delete[] m_pFXSW_Indices;
    m_pFXSW_Verts = m_pFXSW_TexCoords = m_pFXSW_TexCoordOffsets = nullptr;
    m_pFXSW_Indices = nullptr;
    m_pFXSW_PosVBO = m_pFXSW_TexCoordVBO = m_pFXSW_IndexVBO = 0;
    m_FXSW_VertListSize = m_FXSW_IndicesListSize = 0;
    // With no rows or columns left, UpdateScreenWarpTexCoords returns at its first test.
    m_FXSWNumVertsX = m_FXSWNumVertsY = 0;
}

// Finds where the warp area lies in the picture under the current projection, and spreads texture
// coordinates over the grid, each moved by its own offset.
void iPhoneEAGLView::UpdateScreenWarpTexCoords() {
    const auto* warp = static_cast<const HXPPScreenWarpData*>(m_pPostProcessFXData[HX_PP_SCREEN_WARP]);
    const int columns = m_FXSWNumVertsX;
    const int rows = m_FXSWNumVertsY;
    // At least two vertices a side are needed, as the loop divides by columns - 1 and rows - 1.
    if (warp == nullptr || m_pFXSW_TexCoords == nullptr || m_pFXSW_TexCoordOffsets == nullptr || columns < 2 ||
        rows < 2)
        return;
    float wr, hr, fw, fh;
    GetPostProcessRatios(wr, hr, fw, fh);
    MthVector3 a{static_cast<float>(warp->m_OriginX), static_cast<float>(warp->m_OriginY), 0.0f};
    // Added in 64 bits, so a large origin plus width does not overflow.
    MthVector3 b{static_cast<float>(static_cast<int64_t>(warp->m_OriginX) + warp->m_Width),
                 static_cast<float>(static_cast<int64_t>(warp->m_OriginY) + warp->m_Height), 0.0f};
    // Both corners go from world coordinates to clip space, -1 to 1, by the same projection the
    // mesh is drawn with.
    MthMatrix_TransformPoint3(m_ProjectionMatrix, a);
    MthMatrix_TransformPoint3(m_ProjectionMatrix, b);
    // Maps clip -1 to 0 and clip 1 to wr, the used part of the picture. An area filling the screen
    // at wr = 0.9375 has uStart 0 and du 0.9375, and column 15 of 31 without an offset gets
    // 0.46875.
    const float uStart = wr * (a.x + 1.0f) / 2.0f;
    const float du = wr * (b.x + 1.0f) / 2.0f - uStart;
    const float vStart = hr * (a.y + 1.0f) / 2.0f;
    const float dv = hr * (b.y + 1.0f) / 2.0f - vStart;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const int k = 2 * (i * columns + j);
            const float* offset = m_pFXSW_TexCoordOffsets + k;
            float* uv = m_pFXSW_TexCoords + k;
            // An offset is a fraction of the warp area, not of the texture: 0.1 moves the sample
            // by a tenth of du.
            uv[0] = uStart + (static_cast<float>(j) / static_cast<float>(columns - 1)) * du + offset[0] * du;
            uv[1] = vStart + (static_cast<float>(i) / static_cast<float>(rows - 1)) * dv + offset[1] * dv;
        }
    }
}

// Draws the picture through the warp mesh. Its source has to be P0 or P1, as it indexes the two
// full-size images directly.
void iPhoneEAGLView::DrawScreenWarp(int source) {
    const HXShaderProgram& p = hx_shader_program(HX_PROGRAM_TEXTURE_UNI_COLOR);
    // Without a mesh or a program nothing is drawn.
    if (m_pFXSW_IndexVBO == 0 || p.m_Program == 0)
        return;
    m_pEngine->UseShaderProgram(p.m_Program);
    const int locations[2] = {p.a_Position, p.a_TexCoord};
    m_pEngine->ActivateVertexArrays(locations, 2);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pFXSW_IndexVBO);
    if (DataTexture* picture = m_pPostProcessTexture[source - HX_PP_P0]) {
        const uint32_t name = picture->GetGLName();
        // The engine's record saves a repeated bind and is updated together with GL.
        if (m_pEngine->GetBoundTexture() != name) {
            glBindTexture(GL_TEXTURE_2D, name);
            m_pEngine->SetBoundTexture(name);
        }
    }
    if (p.u_Texture >= 0)
        glUniform1i(p.u_Texture, 0);
    glBindBuffer(GL_ARRAY_BUFFER, m_pFXSW_PosVBO);
    // GL ties an attribute to the buffer bound at this call, so each pointer is set right after
    // its own buffer. The stride of 8 is two floats and null means offset 0.
    if (p.a_Position >= 0)
        glVertexAttribPointer(static_cast<GLuint>(p.a_Position), 2, GL_FLOAT, GL_FALSE, 8, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, m_pFXSW_TexCoordVBO);
    if (p.a_TexCoord >= 0)
        glVertexAttribPointer(static_cast<GLuint>(p.a_TexCoord), 2, GL_FLOAT, GL_FALSE, 8, nullptr);
    float mvp[16];
    // Unlike the effect quads, the mesh is in the world's coordinates and needs the view's
    // projection.
    MthMatrix_ToMatrix44(m_ProjectionMatrix, mvp);
    if (p.u_ModelViewProjection >= 0)
        glUniformMatrix4fv(p.u_ModelViewProjection, 1, GL_FALSE, mvp);
    if (p.u_Color >= 0)
        glUniform4fv(p.u_Color, 1, WHITE);
    // Recomputed at every draw, since the projection and the offsets may have changed. The texture
    // coordinate buffer is still bound, so the upload below goes into it.
    UpdateScreenWarpTexCoords();
    glBufferData(GL_ARRAY_BUFFER, m_FXSW_VertListSize, m_pFXSW_TexCoords, GL_DYNAMIC_DRAW);
    // The size is in bytes, and halving it gives the number of 16-bit indices.
    glDrawElements(GL_TRIANGLE_STRIP, m_FXSW_IndicesListSize / 2, GL_UNSIGNED_SHORT, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    if (int e = gl_utils_check_error())
        engine_log("Screenwarp After Render gl error: %d", e);
}

// Starts at bloom and so leaves out the light map, which is multiplied onto its target in place
// and does not need the world drawn into P0.
bool iPhoneEAGLView::ArePPFXActive() const {
    for (int effect = HX_PP_BLOOM; effect <= HX_PP_SCREEN_WARP; ++effect)
        if (m_bPostProcessFXEnabled[effect])
            return true;
    return false;
}

const void* iPhoneEAGLView::GetPPEffectData(int effect) const {
    // The record belongs to the view and is null while there are no post-process buffers. The
    // pointer is good until they are destroyed or rebuilt.
    return effect >= 0 && effect < HX_PP_EFFECT_COUNT ? m_pPostProcessFXData[effect] : nullptr;
}

bool iPhoneEAGLView::IsPPEffectEnabled(int effect) const {
    return effect >= 0 && effect < HX_PP_EFFECT_COUNT && m_bPostProcessFXEnabled[effect];
}

DataTexture* iPhoneEAGLView::GetPostProcessTexture(int index) const {
    // Null for any other index, and also for a valid one while no image has been made.
    return index == 0 || index == 1 ? m_pPostProcessTexture[index] : nullptr;
}

DataTexture* iPhoneEAGLView::GetFXTexture(int index) const {
    return index == 0 || index == 1 ? m_pFXTexture[index] : nullptr;
}
