#pragma once
// The widgets' opaque cover, for the world drawn under them: rectangles of window pixels that
// the widgets' pass fills with opaque pixels this frame whatever lies under them. The engine
// opens it for a world pass drawn straight onto the screen and closes it after; it is worked
// out on the first ask, and none is known outside that pass. The park's view then leaves out
// the pixels no player could see, and the frame stays the same pixel for pixel.

#include <cstdint>
#include <functional>
#include <vector>

// Pixels x0 <= x < x1, y0 <= y < y1, GL's origin at the bottom left.
struct ScreenCoverRect {
    int32_t m_X0 = 0, m_Y0 = 0, m_X1 = 0, m_Y1 = 0;
};

using ScreenCoverSource = std::function<void(std::vector<ScreenCoverRect>&)>;

class GUIManager;
// The pixels the widgets' pass fills opaque if it draws now: every opaque rectangle of a
// widget it draws, to its whole pixels, outside any scissor (none is in force between frames).
// Defined with the widgets' cover pass (gui/GUIDrawCover.cpp).
void gui_find_opaque_cover(const GUIManager& gui, std::vector<ScreenCoverRect>& out);

// Set by the view for the frame it starts: the world is drawn straight onto the screen (no
// post-process pass reads its pixels around each one it writes). Taken, and so cleared, by
// the engine's world pass, which opens the cover only then.
void screen_cover_set_world_on_screen(bool onScreen);
bool screen_cover_take_world_on_screen();
void screen_cover_open(ScreenCoverSource source);
void screen_cover_close();
// Off: no cover is opened, the world is drawn whole (on by default).
void screen_cover_set_enabled(bool on);

// The pixels of `box` outside the cover, as up to `max` scissor boxes (x, y, width, height)
// that do not overlap; covers of less than 64 x 64 pixels' area are not cut out. The count (0: the
// box is wholly covered), or -1 when no cover is known or none reaches into the box: then the
// box is drawn whole.
int screen_cover_pieces(const ScreenCoverRect& box, int32_t (*out)[4], int max);
