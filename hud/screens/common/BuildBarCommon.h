#pragma once
// What the bars over the park view share: the park's build bar and the editor's landscape and
// track designer bars raise a tool's open screen or open the tool under the seven-window rule,
// let the information windows slide with the construction mode, walk a gamepad pointer along
// their row of tool buttons, and answer the view-options menu a held map button opens. The
// tools' own windows settle the information windows through it when they let their tool go.

#include "engine/Mth.h"
#include "hud/HudLayoutManager.h"

class GUIButtonFrame;
class GUIButtonIcon;
class GUIObject;
class HudLayout;
class HudTemplates;

// The park view's corner controls, top right, in UI units from that corner (centre and size):
// the map button in the corner, one rotation left of it, the other under it and the
// magnifier off their corner, each clear of the others at every window size; each area, the
// wider invisible target of its button, sits where the button's did. (Stacked the way the
// buttons first stood, the rotations covered the map and the magnifier.)
struct BuildBarPlace {
    float m_X, m_Y, m_Width, m_Height;
};
inline constexpr BuildBarPlace BUILD_BAR_MAP{-18.0f, -18.0f, 30.0f, 30.0f};
inline constexpr BuildBarPlace BUILD_BAR_MAP_AREA{-3.0f, -3.0f, 60.0f, 60.0f};
inline constexpr BuildBarPlace BUILD_BAR_ROTATE_RIGHT{-54.0f, -18.0f, 36.0f, 36.0f};
inline constexpr BuildBarPlace BUILD_BAR_ROTATE_RIGHT_AREA{-58.0f, -14.0f, 32.0f, 38.0f};
inline constexpr BuildBarPlace BUILD_BAR_ROTATE_LEFT{-18.0f, -54.0f, 36.0f, 36.0f};
inline constexpr BuildBarPlace BUILD_BAR_ROTATE_LEFT_AREA{-14.0f, -56.0f, 38.0f, 30.0f};
inline constexpr BuildBarPlace BUILD_BAR_MAGNIFIER{-65.0f, -54.0f, 52.0f, 25.2f};
// The block the corner controls fill, from the corner, with a little room: the band a window
// stays out of (the magnifier reaches 91 left, the lower rotation 72 down).
inline constexpr float BUILD_BAR_CORNER_WIDTH = 94.0f;
inline constexpr float BUILD_BAR_CORNER_HEIGHT = 76.0f;

// Where the park's top bar ends from the left edge, and the narrowest screens that have room for
// it beside the upper rotation (which reaches 72 in from the corner) and beside the map (33).
inline constexpr float BUILD_BAR_TOP_BAR_END = 304.0f;
inline constexpr float BUILD_BAR_CORNER_ROOM = BUILD_BAR_TOP_BAR_END + 4.0f + 72.0f;
inline constexpr float BUILD_BAR_MAP_ROOM = BUILD_BAR_TOP_BAR_END + 4.0f + 33.0f;

// The corner's arrangement for a screen width. Where the top bar leaves room, the places above;
// on a narrower screen (a phone held upright, a small window) the right rotation moves down
// beside the left one, under the top bar's end, and the magnifier under the two, so the bar's
// money button is not covered; narrower still, the whole corner a row lower, under the bar.
struct BuildBarCorner {
    BuildBarPlace m_Map, m_MapArea, m_RotateRight, m_RotateRightArea, m_RotateLeft, m_RotateLeftArea, m_Magnifier;
    float m_Height;  // the band a window stays out of, down from the corner
};
BuildBarCorner build_bar_corner_for(float screenUnitsWide);
// The arrangement for the screen as it is now.
BuildBarCorner build_bar_corner();

// The bars along the bottom edge (the park's build bar and date button, an editor's tool bar,
// stage plate and pause button) stand on plates 28 units high, the tool icons on them reach 33:
// a window that must stay clear of them ends this far up from the edge while they are shown.
inline constexpr float BUILD_BAR_BOTTOM_BAND = 36.0f;
// The id of the plate build_bar_plate makes: while one is drawn the bottom bars are shown.
inline constexpr const char* BUILD_BAR_PLATE_ID = "BuildBarPlate";
// The band the bottom bars take now, in UI units up from the bottom edge: BUILD_BAR_BOTTOM_BAND
// while a build bar's or an editor tool bar's plate is drawn, else 0 (no park HUD, a stand-in).
float build_bar_bottom_band();

// The corner's rotation buttons and zoom look as the HUD's other raised buttons (a light body,
// a darker rim, the shade along the bottom) with a dark icon that reads over the park; pressed
// the body darkens and the icon turns pale; disabled both fade. Sets the templates' button
// frames and tints for one button showing `image` (a rotation's icon, or the zoom picture when
// `zoom`); the caller sets the size and makes the button.
inline constexpr int BUILD_BAR_ROTATE_RIGHT_ICON = 200;
inline constexpr int BUILD_BAR_ROTATE_LEFT_ICON = 201;
inline constexpr int BUILD_BAR_ZOOM_PICTURE = 208;
void build_bar_corner_button_style(HudTemplates& t, int image, bool zoom);
// The map button's icon and backing.
inline constexpr int BUILD_BAR_MAP_ICON = 39;
inline constexpr int BUILD_BAR_MAP_BACKING = 44;
// The corner's art (the icons, pictures and backings above) comes drawn at twice the pixels
// too: where a layout unit takes more than two pixels (a screen of two pixels to a point) the
// plain art would be magnified and soft. The region to show for a plain one, as the UI scale
// is now; any other region as given.
int build_bar_corner_region(int region);
// A corner button made with that art takes the form the UI scale asks for now (the window was
// resized across the double scale): each state's icon and backing swap plain for doubled or
// back. Nothing for a widget that is not an icon button.
void build_bar_corner_restyle(GUIObject* button);

// The view options the menu offers (0..9); an entry's number outside them is no answer.
inline constexpr int BUILD_BAR_VIEW_OPTIONS = 10;
inline constexpr const char* BUILD_BAR_VIEW_OPTIONS_PREFIX = "ViewOptionsPopUp";

// The plate the tool buttons sit on, bottom left, `width` across at `x`, named BUILD_BAR_PLATE_ID:
// it only draws (disabled, it takes no touch). Made with the templates as they stand after a
// reset; null when not made.
GUIButtonFrame* build_bar_plate(HudTemplates& t, int layer, float width, float x);
// A tool button's icon `size` square, `raise` above the button's middle.
void build_bar_tool_icon(GUIButtonIcon* button, float size, float raise);

// The first open (not finished) screen of the types, or null.
HudLayout* build_bar_open_screen(const int* types, int count);
template <int N>
HudLayout* build_bar_open_screen(const int (&types)[N]) {
    return build_bar_open_screen(types, N);
}

// A stacked (sliding) screen comes to the front and slides back to its place; any other is
// highlighted. A raised tool is never closed.
void build_bar_raise(HudLayout* screen);

// The information windows after a tool button: back in place when no construction mode is
// left; into their stack when one became active where none was (or, with `restackAlways`,
// whenever one is active).
void build_bar_settle_windows(int modeBefore, bool restackAlways);
// The information windows once a tool's window has let its tool go: in their stack while a
// construction mode is still active, back in place otherwise.
void build_bar_windows_after_tool();

// The drawn box of a widget in layout units (empty at the origin without one).
HudRect build_bar_bounds(GUIObject* widget);
bool build_bar_inside(const HudRect& r, const MthVector2& p);
// The engine's UI scale (1 without an engine or with a zero scale).
float build_bar_ui_scale();

// Gamepad focus for a row of buttons (left to right): the pointer-to-bar action puts the
// pointer on `home`'s centre on its first frame; a horizontal push while the pointer lies on
// the row moves it to the neighbouring button. Nothing without gamepad bindings.
void build_bar_update_gamepad(GUIObject* home, GUIObject* const* row, int count);

// Ignores the coming release of those of the widgets the held touch is still inside (one left
// on a widget the finger is not on would swallow that widget's next tap).
void build_bar_ignore_release(GUIObject* const* widgets, int count);

// A reply of the view-options menu: entry n (0..9) inverts view option n and an open options
// screen re-reads its options. False when the sender is no such entry.
bool build_bar_answer_view_option(GUIObject* sender);
