#pragma once
// Stands in for the phone's video player where no decoder exists: a video is a file that is
// there or not, and playing it shows a still for the length written beside it
// ("<name>.duration", seconds as text; 0 when missing or unreadable) and then ends.

#include <string>

namespace host {

class HostVideoPlayer {
public:
    static constexpr float MAX_SECONDS = 600.0f;

    // The path of "video/<name>.mp4" below the resource root when that file exists, else "".
    static std::string FindVideo(const std::string& name);
    // The length beside a video path ("a.mp4" reads "a.duration").
    static float ReadDuration(const std::string& videoPath);

    void Play(float seconds);
    // Advances the clock; true on the frame the video ends (once).
    bool Update(float dt);
    // Ends it at once; true when it was playing.
    bool Stop();
    bool IsPlaying() const { return m_Playing; }
    float GetRemaining() const { return m_Remaining; }

private:
    bool m_Playing = false;
    float m_Remaining = 0.0f;
};

}  // namespace host
