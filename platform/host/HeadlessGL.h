#pragma once
// An OpenGL ES 2 context without a display: EGL on Mesa's surfaceless platform, drawing into
// a frame-buffer object with an RGBA8 colour renderbuffer and no depth buffer.
// Used by the headless game and by the GL tests.

#include <cstdint>
#include <string>
#include <vector>

namespace host {

class HeadlessGL {
public:
    HeadlessGL() = default;
    ~HeadlessGL();
    HeadlessGL(const HeadlessGL&) = delete;
    HeadlessGL& operator=(const HeadlessGL&) = delete;

    // Creates the context (OpenGL ES `clientVersion` 2, or 1 for the fixed-function API) and a
    // width x height frame buffer, makes both current. False (with a log line) when no context
    // can be had.
    bool Create(int width, int height, int clientVersion = 2);
    void Destroy();
    // New storage of width x height for the frame buffer's colour (the context and the buffer
    // names stay). False (with a log line) for a bad size or an incomplete buffer.
    bool Resize(int width, int height);
    bool IsValid() const { return m_Context != nullptr; }
    bool MakeCurrent();
    bool IsCurrent() const;
    // Leaves no context current (when this one is).
    void ReleaseCurrent();

    // The frame buffer that stands in for the window's default frame buffer.
    uint32_t GetFrameBuffer() const { return m_FrameBuffer; }
    uint32_t GetColorRenderBuffer() const { return m_ColorBuffer; }
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }

    // Reads the bound frame buffer's pixels as RGBA8, rows top to bottom.
    static bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba);
    // The GL_RENDERER string ("" without a context).
    static std::string Renderer();
    // An entry point of the current client API, or null.
    static void* ProcAddress(const char* name);

private:
    // Colour storage of width x height for the bound renderbuffer.
    static void StoreColour(int width, int height);

    void* m_Display = nullptr;
    void* m_Context = nullptr;
    uint32_t m_FrameBuffer = 0;
    uint32_t m_ColorBuffer = 0;
    int m_Width = 0;
    int m_Height = 0;
};

}  // namespace host
