/*
 * Turns the text and pictures of a play run into values that can be searched and compared: a dump
 * of layouts and widgets, the view and park lines, a text table and PNG files. The widget searches
 * return only what is drawn with its centre in the window, and play_tile_to_window uses a parsed
 * view to place a map tile in that window. Boxes in the picture functions exclude their right and
 * bottom edges and are clipped before any pixel is read.
 */
#include "tests/play/PlayDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "game/paint/paint_session.h"
#include "tests/support/PngReadBack.h"

namespace {

// Only the centre counts, so a widget partly off the window still passes. In a window 100 wide a
// centre at 99 is inside and one at 100 is not.
bool inside(const PlayWidget& w, int width, int height) {
    return w.CentreX() >= 0 && w.CentreY() >= 0 && w.CentreX() < width && w.CentreY() < height;
}

// "L<layer> S<slot> <type> "<id>" [x0,y0 x1,y1] drawn|hidden a=<alpha> "<text>""
// `closed` tells whether the text's closing quote is on the line.
bool parse_widget(const std::string& line, PlayWidget& w, bool& closed) {
    int layer = 0, slot = 0, used = 0;
    char type[64] = "";
    // %n is not part of sscanf's count, hence 3. `used` stays 0 if the scan stops before it;
    // otherwise it is the offset of the id's opening quote, as the space before %n skips blanks.
    if (std::sscanf(line.c_str(), "L%d S%d %63s %n", &layer, &slot, type, &used) != 3 || used <= 0)
        return false;
    size_t at = size_t(used);
    if (at >= line.size() || line[at] != '"')
        return false;
    // The id ends at a quote followed by " [", so quotes inside the id do not cut it short.
    const size_t idEnd = line.find("\" [", at + 1);
    if (idEnd == std::string::npos)
        return false;
    // `w` is filled from here on although the second scan can still fail, so callers may use it
    // only when true is returned.
    w.m_Layer = layer;
    w.m_Slot = slot;
    w.m_Type = type;
    w.m_Id = line.substr(at + 1, idEnd - at - 1);
    char drawn[8] = "";
    float alpha = 0.0f;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0, rest = 0;
    // Skipping two characters from the closing quote lands on the bracket. The six values are four
    // corners, the drawn word and the alpha.
    if (std::sscanf(line.c_str() + idEnd + 2, "[%d,%d %d,%d] %7s a=%f %n", &x0, &y0, &x1, &y1, drawn, &alpha, &rest) !=
            6 ||
        rest <= 0)
        return false;
    w.m_X0 = x0, w.m_Y0 = y0, w.m_X1 = x1, w.m_Y1 = y1;
    w.m_Drawn = std::string(drawn) == "drawn";
    w.m_Alpha = alpha;
    const size_t textAt = idEnd + 2 + size_t(rest);
    std::string text = textAt < line.size() ? line.substr(textAt) : std::string();
    // Two characters are needed, so a lone opening quote, from a text that starts with a line
    // break, counts as not closed.
    closed = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    if (!text.empty() && text.front() == '"')
        text.erase(0, 1);
    if (!text.empty() && text.back() == '"')
        text.pop_back();
    w.m_Text = text;
    return true;
}

}  // namespace

bool PlayDump::HasLayout(int type) const {
    return std::find(m_Layouts.begin(), m_Layouts.end(), type) != m_Layouts.end();
}

// Gives the first match in dump order. The pointer goes into m_Widgets, so it holds only while the
// dump lives and its list is unchanged.
const PlayWidget* PlayDump::FindId(const std::string& id, int width, int height) const {
    for (const PlayWidget& w : m_Widgets)
        if (w.m_Drawn && w.m_Id == id && inside(w, width, height))
            return &w;
    return nullptr;
}

// The whole text has to match, with "\n" where the dump broke the line.
const PlayWidget* PlayDump::FindText(const std::string& text, int width, int height) const {
    for (const PlayWidget& w : m_Widgets)
        if (w.m_Drawn && w.m_Type == "GUIText" && w.m_Text == text && inside(w, width, height))
            return &w;
    return nullptr;
}

PlayDump play_parse_dump(const std::string& text) {
    PlayDump dump;
    std::istringstream in(text);
    std::string line;
    bool open = false;  // the last widget's text has not ended yet
    while (std::getline(in, line)) {
        int slot = 0, type = 0;
        char tail = 0;
        // `tail` catches anything after the second number: "layout 3 12" gives 2 and adds type 12,
        // while "layout 3 12x" gives 3 and is no layout line.
        if (std::sscanf(line.c_str(), "layout %d %d%c", &slot, &type, &tail) == 2) {
            dump.m_Layouts.push_back(type);
            open = false;
            continue;
        }
        PlayWidget w;
        bool closed = true;
        // Tried before the continuation below, so a line that reads as a widget starts a new one
        // even while a text is open.
        if (parse_widget(line, w, closed)) {
            open = !closed;
            dump.m_Widgets.push_back(w);
            continue;
        }
        // A text with a line break goes on in the next line, up to its closing quote.
        if (open && !dump.m_Widgets.empty()) {
            // For example, a text dumped as "One on one line and Two" on the next becomes One, a
            // line break, Two. A blank line adds just a break.
            std::string piece = line;
            const bool ends = !piece.empty() && piece.back() == '"';
            if (ends)
                piece.pop_back();
            dump.m_Widgets.back().m_Text += "\n" + piece;
            open = !ends;
        }
    }
    return dump;
}

bool play_parse_view(const std::string& line, PlayView& out) {
    PlayView v;
    char tail = 0;
    // The zoom must be above 0 because play_tile_to_window divides by it. `out` is left untouched
    // when the line is refused.
    if (std::sscanf(line.c_str(), "view %lf %lf %lf %d%c", &v.m_X, &v.m_Y, &v.m_Zoom, &v.m_Rotation, &tail) != 4 ||
        v.m_Zoom <= 0.0 || v.m_Rotation < 0 || v.m_Rotation > 3)
        return false;
    out = v;
    return true;
}

void play_tile_to_window(const PlayView& view, int tileX, int tileY, int height, int& x, int& y) {
    int32_t sx = 0, sy = 0;
    // A tile is 32 units wide and 16 more reach its middle, so tile 10 is at 336. The casts to 16
    // bits hold for tiles 0 to 2047; beyond that the value wraps.
    paint_world_to_screen(uint16_t(tileX * 32 + 16), uint16_t(tileY * 32 + 16), uint16_t(height * 8), &sx, &sy,
                          uint8_t(view.m_Rotation));
    // With sx 500, a view X of 100 and a zoom of 2, x is 200. The result is not clipped: a point
    // left of the view gives a negative x.
    x = int(std::lround((double(sx) - view.m_X) / view.m_Zoom));
    y = int(std::lround((double(sy) - view.m_Y) / view.m_Zoom));
}

std::map<std::string, std::string> play_parse_park(const std::string& line) {
    std::map<std::string, std::string> out;
    if (line.rfind("park ", 0) != 0)
        return out;
    // Starts behind "park ", which is five characters long.
    size_t at = 5;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ')
            ++at;
        const size_t eq = line.find('=', at);
        if (eq == std::string::npos)
            break;
        const std::string key = line.substr(at, eq - at);
        std::string value;
        size_t end = eq + 1;
        // A quoted value may hold spaces and loses its quotes: name="My Park" cash=100 gives My
        // Park and 100. If the closing quote is missing, reading stops and the pairs found so far
        // are returned.
        if (end < line.size() && line[end] == '"') {
            const size_t close = line.find('"', end + 1);
            if (close == std::string::npos)
                break;
            value = line.substr(end + 1, close - end - 1);
            end = close + 1;
        } else {
            const size_t space = line.find(' ', end);
            end = space == std::string::npos ? line.size() : space;
            value = line.substr(eq + 1, end - eq - 1);
        }
        // A key that comes twice keeps its last value.
        out[key] = value;
        at = end;
    }
    return out;
}

// Lists the keys whose values differ or that one side lacks, leaving out "after". Those found in
// `a` come first, then those only in `b`, so no key is listed twice.
std::vector<std::string> play_park_differences(const std::map<std::string, std::string>& a,
                                               const std::map<std::string, std::string>& b) {
    std::vector<std::string> out;
    for (const auto& [key, value] : a) {
        if (key == "after")
            continue;
        auto it = b.find(key);
        if (it == b.end() || it->second != value)
            out.push_back(key);
    }
    for (const auto& [key, value] : b)
        if (key != "after" && a.find(key) == a.end())
            out.push_back(key);
    return out;
}

std::string play_text_of(const std::string& table, const std::string& key) {
    std::istringstream in(table);
    std::string line;
    // The bar belongs to the prefix, so key "12" does not match a line starting "123|". The text
    // itself may contain bars.
    const std::string prefix = key + "|";
    while (std::getline(in, line)) {
        // getline cuts at the line feed only, so a carriage return before it would stay in the
        // text.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind(prefix, 0) == 0)
            return line.substr(prefix.size());
    }
    // A missing key and an entry with no text give the same empty result.
    return std::string();
}

bool play_read_png(const std::string& path, PlayImage& out, std::string& error) {
    // Cleared first, so a failed read leaves an empty picture and not the previous one.
    out = PlayImage{};
    const PngReadBack png = png_read_back(path);
    // PNG colour type 6 is RGBA and 2 is RGB; other types and other bit depths get 0 channels and
    // are refused below.
    const int channels = png.m_BitDepth != 8 ? 0 : png.m_ColorType == 6 ? 4 : png.m_ColorType == 2 ? 3 : 0;
    const size_t count = size_t(png.m_Width) * png.m_Height;
    // The size check keeps the copy loop below within the pixels that were read.
    if (!png.m_Ok || channels == 0 || count == 0 || png.m_Pixels.size() < count * size_t(channels)) {
        error = path + " is no readable 8-bit RGB or RGBA picture";
        return false;
    }
    out.m_Width = int(png.m_Width);
    out.m_Height = int(png.m_Height);
    // Three bytes per pixel are kept; alpha is dropped without blending.
    out.m_Rgb.resize(count * 3);
    for (size_t i = 0; i < count; ++i)
        for (int c = 0; c < 3; ++c)
            out.m_Rgb[i * 3 + size_t(c)] = png.m_Pixels[i * size_t(channels) + size_t(c)];
    return true;
}

// Comparing with the first pixel is enough: if none differs from it, the box has a single colour.
// A box that is empty after clipping gives false.
bool play_box_varied(const PlayImage& image, int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, image.m_Width), y1 = std::min(y1, image.m_Height);
    if (x0 >= x1 || y0 >= y1)
        return false;
    const uint8_t* first = &image.m_Rgb[(size_t(y0) * size_t(image.m_Width) + size_t(x0)) * 3];
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &image.m_Rgb[(size_t(y) * size_t(image.m_Width) + size_t(x)) * 3];
            if (p[0] != first[0] || p[1] != first[1] || p[2] != first[2])
                return true;
        }
    return false;
}

int play_box_differing(const PlayImage& a, const PlayImage& b, int x0, int y0, int x1, int y1, int tolerance,
                       int& total) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, std::max(a.m_Width, b.m_Width)), y1 = std::min(y1, std::max(a.m_Height, b.m_Height));
    // The box is clipped to the larger of the two sizes, so `total` also covers area that only one
    // picture has.
    total = x0 < x1 && y0 < y1 ? (x1 - x0) * (y1 - y0) : 0;
    // Pictures of different sizes count as differing in the whole box: for a 10 by 10 box inside
    // the larger one, both the result and `total` are 100.
    if (a.m_Width != b.m_Width || a.m_Height != b.m_Height)
        return total;
    int differing = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t i = (size_t(y) * size_t(a.m_Width) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a.m_Rgb[i + size_t(c)]) - int(b.m_Rgb[i + size_t(c)])) > tolerance) {
                    // A pixel counts once, however many of its channels are off by more than the
                    // tolerance.
                    ++differing;
                    break;
                }
        }
    return differing;
}
