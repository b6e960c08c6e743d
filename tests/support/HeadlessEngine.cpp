/*
 * Sets up the host's key window, makes an engine on it, and lets tests read or fill what the view
 * shows. The pixel functions part on m_Window: a window is read from the captured presented frame,
 * an off-screen view straight from its frame buffer. Direct GL access puts the previous frame
 * buffer binding back, so the engine's drawing carries on where it was.
 */
#include "tests/support/HeadlessEngine.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdlib>

#include "engine/iPhoneEAGLView.h"
#include "platform/host/HostDrawable.h"

HeadlessEngine::HeadlessEngine(int width, int height, const HelixEngineConfig* config, bool layout,
                               const Factory& factory, bool window, int screenScale, bool scaleFollowsSize)
    : m_Window(window) {
    // Set before helix_startup_config, which takes its content scale from the key window, and
    // before the engine is made.
    host::KeyWindow key;
    key.kind = window ? host::DrawableKind::Window : host::DrawableKind::Offscreen;
    key.width = width;
    key.height = height;
    key.screenScale = screenScale;
    key.scaleFollowsSize = scaleFollowsSize;
    host::key_window_set(key);
    // Lives only until the constructor returns, so a factory must not keep the pointer it is
    // given.
    HelixEngineConfig startup = helix_startup_config();
    const HelixEngineConfig* use = config != nullptr ? config : &startup;
    m_pEngine.reset(factory ? factory(use) : new HelixEngineiPhone(use));
    // The window's back buffer is undefined after a swap: its frames are read as presented.
    if (window && View() != nullptr)
        View()->SetCaptureFrames(true);
    if (layout && View() != nullptr)
        View()->LayoutSubviews();
}

HeadlessEngine::~HeadlessEngine() {
    // The engine has to go while its key window is still set. Left to the member's own destructor,
    // it would go after the reset below.
    m_pEngine.reset();
    host::key_window_set(host::KeyWindow{});
}

iPhoneEAGLView* HeadlessEngine::View() const { return m_pEngine ? m_pEngine->GetView() : nullptr; }

// Without a view, or outside a presented frame, the result is all zeros, the same as a transparent
// black pixel.
Rgba HeadlessEngine::PixelAt(int x, int y) const {
    Rgba out;
    if (View() == nullptr)
        return out;
    if (m_Window) {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (!View()->ReadPresentedFrame(rgba, w, h) || x < 0 || y < 0 || x >= w || y >= h)
            return out;
        // Presented rows run top to bottom while y counts from the bottom. In a 64 x 48 frame,
        // pixel (2, 0) is in row 47, at byte (47 * 64 + 2) * 4 = 12040.
        const uint8_t* p = &rgba[(size_t(h - 1 - y) * size_t(w) + size_t(x)) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, View()->GetContext()->GetFrameBuffer());
    uint8_t px[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    out.r = px[0];
    out.g = px[1];
    out.b = px[2];
    out.a = px[3];
    return out;
}

bool HeadlessEngine::ReadPixels(std::vector<uint8_t>& rgba) const {
    if (View() == nullptr)
        return false;
    if (m_Window) {
        int w = 0, h = 0;
        return View()->ReadPresentedFrame(rgba, w, h);
    }
    const int w = View()->GetWindowX();
    const int h = View()->GetWindowY();
    if (w <= 0 || h <= 0)
        return false;
    std::vector<uint8_t> rows(size_t(w) * size_t(h) * 4);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, View()->GetContext()->GetFrameBuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL reads bottom up.
    rgba.resize(rows.size());
    // Rows are copied in reverse: with h = 48, output row 0 comes from GL row 47.
    const size_t stride = size_t(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(rows.data() + size_t(h - 1 - y) * stride, stride, rgba.data() + size_t(y) * stride);
    return true;
}

void HeadlessEngine::Fill(float r, float g, float b, float a) const {
    if (View() == nullptr)
        return;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, View()->GetContext()->GetFrameBuffer());
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    // glClear obeys the scissor box, so the test is switched off to reach the whole buffer, then
    // restored along with the clear colour.
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

bool rgba_near(const Rgba& got, int r, int g, int b, int a, int tolerance) {
    return abs(got.r - r) <= tolerance && abs(got.g - g) <= tolerance && abs(got.b - b) <= tolerance &&
           abs(got.a - a) <= tolerance;
}
