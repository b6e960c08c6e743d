#pragma once
// What the launch shows before the engine exists, in the drawable the engine takes over
// afterwards: a still picture standing for the video (no decoder exists here), fitted into
// the drawable with black around it, or black alone when there is no picture.

#include <cstdint>
#include <string>
#include <vector>

namespace host {

class HostDrawable;

class LaunchScreen {
public:
    // Larger pictures are refused (shown black): no texture of the host GL need hold more.
    static constexpr int MAX_SIDE = 4096;

    LaunchScreen() = default;
    ~LaunchScreen();
    LaunchScreen(const LaunchScreen&) = delete;
    LaunchScreen& operator=(const LaunchScreen&) = delete;

    // Reads the still (a PNG; missing, unreadable or too large: black, logged unless missing)
    // and makes its GL objects in the drawable's context. False when the drawable cannot be
    // drawn into at all.
    bool Open(HostDrawable& drawable, const std::string& stillPath);
    // One frame: the still at `brightness` (0 black, 1 full) over black, presented.
    void Draw(float brightness);
    // Frees the GL objects and unbinds what they used, so the engine finds the context clean.
    void Close();
    bool HasStill() const { return m_Texture != 0; }

    // Reads a PNG file as RGBA8 rows top to bottom; false (logged unless missing) otherwise.
    static bool ReadPicture(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height);

private:
    HostDrawable* m_Drawable = nullptr;
    uint32_t m_Program = 0;
    uint32_t m_Texture = 0;
    int m_PositionSlot = -1;
    int m_TexCoordSlot = -1;
    int m_BrightnessSlot = -1;
    int m_Width = 0;  // the still's pixels
    int m_Height = 0;
};

}  // namespace host
