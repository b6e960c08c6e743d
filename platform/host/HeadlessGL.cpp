/*
 * Sets up an off-screen OpenGL ES context with no EGL surface at all, so drawing goes to a
 * frame-buffer object instead of a window. Create opens the display, picks a config, makes the
 * context current and then builds the colour buffer; Destroy undoes this in reverse order. A
 * non-null m_Context is the one sign that the object holds anything, and the other methods test it
 * before they touch EGL. The static helpers work on whichever context is current on the calling
 * thread, so one must be current before pixels are read.
 */
#include "platform/host/HeadlessGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include "engine/EngineLog.h"

namespace host {

namespace {

// Asks for the surfaceless platform first, which needs no window system. The entry point is an
// extension and can be null, and the platform itself can be refused; either way the default
// display is tried next. EGL_NO_DISPLAY comes back when both fail, and the display is not yet
// initialised.
EGLDisplay open_display() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = EGL_NO_DISPLAY;
    if (getPlatformDisplay != nullptr)
        display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY)
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return display;
}

}  // namespace

HeadlessGL::~HeadlessGL() { Destroy(); }

void HeadlessGL::StoreColour(int width, int height) {
    // RGBA8 renderbuffers come from OES_rgb8_rgba8, which Mesa offers; RGBA4 is the ES 2 fallback.
    glRenderbufferStorage(GL_RENDERBUFFER, 0x8058 /* GL_RGBA8_OES */, width, height);
    // A format the context does not know raises a GL error and leaves the renderbuffer without the
    // new storage, so the error flag decides whether the second format is asked for.
    if (glGetError() != GL_NO_ERROR)
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA4, width, height);
}

bool HeadlessGL::Create(int width, int height, int clientVersion) {
    // A second Create starts from nothing, so the old context and its buffers are not leaked. It
    // also means that a Create refused for bad arguments still ends the earlier context.
    Destroy();
    if (clientVersion != 1 && clientVersion != 2) {
        engine_log("HeadlessGL: no OpenGL ES %d", clientVersion);
        return false;
    }
    if (width <= 0 || height <= 0) {
        engine_log("HeadlessGL: bad size %d x %d", width, height);
        return false;
    }
    EGLDisplay display = open_display();
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        engine_log("HeadlessGL: no EGL display (0x%x)", eglGetError());
        return false;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    // EGL_SURFACE_TYPE is 0 because the default asks for window support, which a surfaceless
    // display need not offer. The renderable bit has to agree with the client version asked for
    // below.
    const EGLint configAttributes[] = {
        EGL_SURFACE_TYPE, 0, EGL_RENDERABLE_TYPE, clientVersion == 1 ? EGL_OPENGL_ES_BIT : EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE,     8, EGL_GREEN_SIZE,      8,
        EGL_BLUE_SIZE,    8, EGL_ALPHA_SIZE,      8,
        EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig succeeds even when nothing matches, so the count has to be tested as well.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        engine_log("HeadlessGL: no EGL config for OpenGL ES %d", clientVersion);
        eglTerminate(display);
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, clientVersion, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        engine_log("HeadlessGL: cannot create an OpenGL ES %d context (0x%x)", clientVersion, eglGetError());
        // The members are not set yet, so Destroy would return at once; until they are, each
        // failure has to free the context and the display by hand.
        if (context != EGL_NO_CONTEXT)
            eglDestroyContext(display, context);
        eglTerminate(display);
        return false;
    }
    // Stored before any GL object is made, so that from here on Destroy can clean up, as it does
    // when the frame buffer turns out incomplete.
    m_Display = display;
    m_Context = context;
    m_Width = width;
    m_Height = height;

    GLuint fb = 0, color = 0;
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    // The frame-buffer entry points are ES 2 core and OES_framebuffer_object in ES 1; Mesa's
    // dispatch serves both.
    StoreColour(width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    // No depth buffer, as the game's window has none (nothing the game draws tests depth). A
    // view that asks for depth attaches its own.
    m_FrameBuffer = fb;
    m_ColorBuffer = color;
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        engine_log("HeadlessGL: frame buffer incomplete (0x%x)", status);
        Destroy();
        return false;
    }
    glViewport(0, 0, width, height);
    return true;
}

bool HeadlessGL::Resize(int width, int height) {
    if (m_Context == nullptr || width <= 0 || height <= 0) {
        engine_log("HeadlessGL: cannot resize to %d x %d", width, height);
        return false;
    }
    if (!MakeCurrent())
        return false;
    glBindRenderbuffer(GL_RENDERBUFFER, m_ColorBuffer);
    StoreColour(width, height);
    // A depth buffer a view attached keeps the old size; the view attaches one of the new size
    // as it lays itself out again.
    glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer);
    // ES 2 calls a frame buffer incomplete when its attachments differ in size, so a depth buffer
    // left at the old size would fail the check below.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        engine_log("HeadlessGL: frame buffer incomplete after a resize (0x%x)", status);
        return false;
    }
    // The recorded size changes only once the buffer is known to be complete.
    m_Width = width;
    m_Height = height;
    glViewport(0, 0, width, height);
    return true;
}

void HeadlessGL::Destroy() {
    if (m_Context == nullptr)
        return;
    EGLDisplay display = static_cast<EGLDisplay>(m_Display);
    // The delete calls act on the current context, so this one has to be current first, whatever
    // was current before.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(m_Context));
    if (m_FrameBuffer != 0) {
        GLuint fb = m_FrameBuffer;
        glDeleteFramebuffers(1, &fb);
    }
    GLuint color = m_ColorBuffer;
    glDeleteRenderbuffers(1, &color);
    // EGL puts off destroying a context while it is current, so it is let go first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, static_cast<EGLContext>(m_Context));
    eglTerminate(display);
    m_Context = nullptr;
    m_Display = nullptr;
    m_FrameBuffer = m_ColorBuffer = 0;
    m_Width = m_Height = 0;
}

bool HeadlessGL::MakeCurrent() {
    if (m_Context == nullptr)
        return false;
    if (!eglMakeCurrent(static_cast<EGLDisplay>(m_Display), EGL_NO_SURFACE, EGL_NO_SURFACE,
                        static_cast<EGLContext>(m_Context)))
        return false;
    // A surfaceless context has no default frame buffer to draw into, so the object's own is bound
    // each time the context is taken up.
    glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer);
    return true;
}

// EGL keeps the current context per thread, so this is false on a thread other than the one that
// made it current.
bool HeadlessGL::IsCurrent() const {
    return m_Context != nullptr && eglGetCurrentContext() == static_cast<EGLContext>(m_Context);
}

void HeadlessGL::ReleaseCurrent() {
    // Another object's context may be current instead, and that one is left in place.
    if (IsCurrent())
        eglMakeCurrent(static_cast<EGLDisplay>(m_Display), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

void* HeadlessGL::ProcAddress(const char* name) {
    return name != nullptr ? reinterpret_cast<void*>(eglGetProcAddress(name)) : nullptr;
}

bool HeadlessGL::ReadPixels(int width, int height, std::vector<uint8_t>& rgba) {
    rgba.clear();
    if (width <= 0 || height <= 0)
        return false;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // Packs rows without padding, as the row size below assumes. With an alignment of 8, a row 3
    // pixels wide would take 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (glGetError() != GL_NO_ERROR)
        return false;
    rgba.resize(bottomUp.size());
    size_t row = static_cast<size_t>(width) * 4;
    // GL gives the bottom row first, so the rows are copied in reverse. With height 3, output row
    // 0 comes from source row 2, bytes 2 * row up to 3 * row.
    for (int y = 0; y < height; ++y)
        std::copy(bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - y) * row),
                  bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height - y) * row),
                  rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
    return true;
}

std::string HeadlessGL::Renderer() {
    const GLubyte* renderer = glGetString(GL_RENDERER);
    return renderer != nullptr ? std::string(reinterpret_cast<const char*>(renderer)) : std::string();
}

}  // namespace host
