#pragma once
// An engine with a headless GL view, for the Gl test suites: the key window is an off-screen
// frame buffer of the given size while the object lives, and none again afterwards. With
// `window`, a window of the display instead (the frames read are the presented ones).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/HelixEngineConfig.h"
#include "engine/HelixEngineiPhone.h"

class iPhoneEAGLView;

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

class HeadlessEngine {
public:
    using Factory = std::function<HelixEngineiPhone*(const HelixEngineConfig*)>;

    // The start-up configuration unless `config` is given; `layout` runs the view's first
    // layout (buffers, programs, one frame). A factory makes an engine subclass. The key
    // window is `width` x `height` points of `screenScale` pixels each, as a high-density
    // desktop screen gives (the start-up configuration takes its content scale from it); with
    // `scaleFollowsSize` the scale is chosen again by the window's rule at each resize.
    explicit HeadlessEngine(int width = 64, int height = 48, const HelixEngineConfig* config = nullptr,
                            bool layout = true, const Factory& factory = nullptr, bool window = false,
                            int screenScale = 1, bool scaleFollowsSize = false);
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    HelixEngineiPhone* Engine() const { return m_pEngine.get(); }
    iPhoneEAGLView* View() const;
    // The view's on-screen frame buffer, pixel (x, y) with the origin at the bottom left.
    Rgba PixelAt(int x, int y) const;
    // The whole on-screen frame buffer as RGBA8, rows top to bottom; false without a view. In
    // a window, the frame last presented.
    bool ReadPixels(std::vector<uint8_t>& rgba) const;
    // Fills the on-screen frame buffer with one colour behind the engine's back.
    void Fill(float r, float g, float b, float a) const;

private:
    std::unique_ptr<HelixEngineiPhone> m_pEngine;
    bool m_Window = false;
};

// Expects each channel within `tolerance` of the wanted value.
bool rgba_near(const Rgba& got, int r, int g, int b, int a, int tolerance = 1);
