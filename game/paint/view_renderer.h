#pragma once
// The renderer of the 8-bit game view, as far as game code asks about it, and the
// conversion of a view's screen offsets back to the map.

class GameViewRenderer {
public:
    // `highResolution`: two device pixels per buffer pixel.
    explicit GameViewRenderer(bool highResolution) : m_HighResolution(highResolution) {}
    bool IsHighResolution() const { return m_HighResolution; }

private:
    bool m_HighResolution;
};

// The renderer in use, null when none exists (headless runs, tests). Its owner sets it.
extern GameViewRenderer* g_GameViewRenderer;

// A screen offset of a view with rotation 0 to 3 (others use rotation AND 3) as a map
// offset at height 0, the inverse of the view projection.
void paint_screen_offset_to_map(int sx, int sy, int* x, int* y, int rotation);
