#pragma once
// The pieces of the whole-game driver that are tested on their own: the shot's widget dump,
// the trace's view and park lines, tiles to window pixels, the text table, and pictures.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One line of the widget dump (hud_dump_widgets): rectangles in window pixels, top left.
struct PlayWidget {
    int m_Layer = 0, m_Slot = 0;
    std::string m_Type, m_Id;
    int m_X0 = 0, m_Y0 = 0, m_X1 = 0, m_Y1 = 0;
    bool m_Drawn = false;
    float m_Alpha = 0.0f;
    std::string m_Text;
    int CentreX() const { return (m_X0 + m_X1) / 2; }
    int CentreY() const { return (m_Y0 + m_Y1) / 2; }
};

// A shot's text: the open screens ("layout <slot> <type>") and the widgets.
struct PlayDump {
    std::vector<int> m_Layouts;  // types, in slot order
    std::vector<PlayWidget> m_Widgets;
    bool HasLayout(int type) const;
    // The first drawn widget of the id whose centre lies in a window of the size; null for none.
    const PlayWidget* FindId(const std::string& id, int width, int height) const;
    // The same for a text widget showing exactly `text`.
    const PlayWidget* FindText(const std::string& text, int width, int height) const;
};

// Lines it cannot read are skipped; a text that ran over lines is joined with '\n'.
PlayDump play_parse_dump(const std::string& text);

// "view <x> <y> <zoom> <rotation>": the world's screen point at the window's top-left pixel
// and world units a window pixel.
struct PlayView {
    double m_X = 0, m_Y = 0, m_Zoom = 1;
    int m_Rotation = 0;
};
bool play_parse_view(const std::string& line, PlayView& out);

// The window pixel of a tile's centre on land `height` (in land steps), by
// paint_world_to_screen and the view.
void play_tile_to_window(const PlayView& view, int tileX, int tileY, int height, int& x, int& y);

// "park after=<when> key=value ...": the fields, values unquoted.
std::map<std::string, std::string> play_parse_park(const std::string& line);
// Field by field, `after` left out: the names of the fields that differ (both ways).
std::vector<std::string> play_park_differences(const std::map<std::string, std::string>& a,
                                               const std::map<std::string, std::string>& b);

// The built text table ("KEY|text" lines): the text of a key, empty when it is not there.
std::string play_text_of(const std::string& table, const std::string& key);

// An RGB picture.
struct PlayImage {
    int m_Width = 0, m_Height = 0;
    std::vector<uint8_t> m_Rgb;
    bool Empty() const { return m_Width <= 0 || m_Height <= 0; }
};
bool play_read_png(const std::string& path, PlayImage& out, std::string& error);
// Whether the box (clipped to the picture) holds more than one colour; false when empty.
bool play_box_varied(const PlayImage& image, int x0, int y0, int x1, int y1);
// Pixels of the box whose channels differ by more than `tolerance` in any channel; the box's
// pixel count in `total`. Pictures of different sizes differ everywhere.
int play_box_differing(const PlayImage& a, const PlayImage& b, int x0, int y0, int x1, int y1, int tolerance,
                       int& total);
