#pragma once
// The loading hint (layout type 50): a panel at the bottom centre of the screen with a tip or
// a hint while a park loads. Tips run 1 to 22 in turn across loading screens and runs (the
// session keeps the index in the options); hints are picked at random; with both options on
// the two alternate. The panel stays while the loading overlay shows; after it, the first touch
// move or end closes it at once, or it fades ("HintOutAnim") 12 seconds after it opened. The
// resource manager opens it once per loading screen. Main thread only.

#include <cstddef>
#include <cstdint>

#include "hud/HudLayout.h"

class GUIFrameView;
class GUIText;
class GUIView;

// ---- What both hint panels share ----------------------------------------------------------------------
// The panel on layer 18 (panel frame 11, border 8), anchored to the bottom centre at (0, 36),
// 0.75 x the safe width (screen_units_wide) wide and 72 tall, taking touches; null when it cannot be spawned.
GUIFrameView* lo_hint_panel(const float tint[4], const char* id);
// The picture at the panel's left (x 24, `y` from its middle), 32 x 32, taking no touches.
GUIView* lo_hint_icon(GUIFrameView* panel, float y);
// A black text of size 0.75 hanging from the panel's top centre at (x, y): centred, top
// justified, at most the panel width less 48 wide.
GUIText* lo_hint_body(GUIFrameView* panel, float x, float y, const char* text);
// After a screen-size change: the panel (safe width - 212) x 72, the body 48 narrower.
void lo_hint_resize(GUIFrameView* panel, GUIText* body);

// Where a hint panel stands: above the bottom bars (its usual place), under the top bar left
// of the corner controls, or as a column beside the windows from the bottom bars up to at most
// the top bar; `m_X` is its middle's offset from the screen's, `m_Width` its width and, for the
// column, `m_Height` the most it may be tall (units).
enum class LoHintPlace { Bottom, Top, Column };
struct LoHintSpot {
    LoHintPlace m_Place = LoHintPlace::Bottom;
    float m_X = 0.0f;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    bool m_Covers = false;  // no clear place: this one still covers a window
};
// The narrowest a hint is made to pass the open windows (its words still fit in three lines).
inline constexpr float LO_HINT_MIN_WIDTH = 190.0f;
// The column's narrowest and widest: its words a few to a line under the picture.
inline constexpr float LO_HINT_COLUMN_MIN_WIDTH = 76.0f;
inline constexpr float LO_HINT_COLUMN_MAX_WIDTH = 150.0f;
// Where the panel, `usualWidth` wide, covers no open window (layered, not closing) of the
// screen's layouts: at its usual width, its usual place first, then under the top bar; else
// the widest stretch beside the windows in either band, at least LO_HINT_MIN_WIDTH; else the
// widest stretch beside them from the bottom bars to the top bar, as a column at least
// LO_HINT_COLUMN_MIN_WIDTH wide; else the band where the windows cover less of it, marked as
// covering. The usual place when nothing covers it.
LoHintSpot lo_hint_clear_spot(GUIFrameView* panel, float usualWidth);
// Anchors, sizes and places the panel there; the body keeps its margin (in the column the room
// LO_HINT_COLUMN_MARGIN at each side). A column is `height` tall, clamped to the spot's most
// and at least a band's height.
void lo_hint_move(GUIFrameView* panel, GUIText* body, const LoHintSpot& spot, float height = 0.0f);
inline bool lo_hint_same_spot(const LoHintSpot& a, const LoHintSpot& b) {
    return a.m_Place == b.m_Place && a.m_X == b.m_X && a.m_Width == b.m_Width && a.m_Height == b.m_Height;
}
inline constexpr float LO_HINT_COLUMN_MARGIN = 8.0f;
// Pointer mode (the touch-screen option off): some keys have a "_DT" form.
bool lo_hint_pointer_mode();
// The key `format` names with `number`, in its pointer form in pointer mode (hud_input_key).
void lo_hint_key(char* out, size_t capacity, const char* format, int number);

// A hint panel: its panel is the root and what a point hits, and it keeps its size to the
// screen's; the body text and the picture hang from it.
class LoHintPanel : public HudLayout {
public:
    static constexpr int LAYER = 18;

    bool HitTest(const MthVector2& point) override;
    GUIObject* GetRoot() override;
    void OnScreenResized() override;

    GUIFrameView* GetPanel() const { return m_Panel; }
    GUIText* GetBody() const { return m_Body; }
    float GetAge() const { return m_Age; }

protected:
    // The panel destroyed (everything else hangs from it) and its handles cleared.
    void ReleasePanel();

    GUIFrameView* m_Panel = nullptr;
    GUIText* m_Body = nullptr;
    GUIView* m_Icon = nullptr;
    float m_Age = 0.0f;  // seconds since it opened
};

class LoLoadingHint : public LoHintPanel {
public:
    static constexpr float CLOSE_SECONDS = 12.0f;
    static constexpr int KEY_BYTES = 64;

    // Settles the kind and builds at once.
    LoLoadingHint();
    ~LoLoadingHint() override;

    void ReleaseWidgets() override;
    bool Update(float dt) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& position) override;
    void OnScreenResized() override;
    // Escape: closed as a touch closes it; while the loading overlay shows it is left to the
    // screens under it.
    bool OnCancelKey() override;

    // The key the body shows ("HUD_TIPSHINTS_TIP_3", "HUD_TIPSHINTS_HINT_7", ...).
    const char* GetKey() const { return m_Key; }
    bool IsHint() const { return m_IsHint != 0; }
    GUIText* GetTitle() const { return m_Title; }
    const LoHintSpot& GetSpot() const { return m_Spot; }

private:
    // The kind, the key and the index written back.
    void ChooseText();
    void Build();
    // After the overlay, not while fading: a touch closes at once. True when it closed.
    bool CloseOnTouch();
    // Out from under the windows (the editor's first window among them), once the overlay is
    // gone: the hint stayed there until the first input and hid what they show. Where they
    // leave no room it fades.
    void KeepClearOfWindows();

    GUIFrameView* m_TitleTab = nullptr;
    GUIText* m_Title = nullptr;
    uint8_t m_CloseRequested = 0;
    uint8_t m_IsHint = 0;
    char m_Key[KEY_BYTES] = {};
    LoHintSpot m_Spot;
    float m_UsualWidth = 0.0f;  // as built, or as the last resize made it
    bool m_Placed = false;
};
