/*
 * Builds the interface's texture sheets, their region files and the animation XML from two text
 * inputs and a bold font. Control runs in three stages: both texts are read into memory, a build
 * stage checks them and draws into an output object, and a write stage puts that object on disk,
 * so a fault in the inputs leaves the folder untouched. Census rows are grouped by item number,
 * and the item's layout decides whether they become one picture, an even stack or a packed sheet.
 * Fonts skip the census and take their glyph list from the character table. The first fault stops
 * the run, and its message comes back through the error string.
 */
#include "tools/assetgen/ContentUi.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "gui/GUIGlyphTable.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/PngFile.h"
#include "tools/assetgen/ContentOverlays.h"
#include "tools/common/ToolFiles.h"

namespace {

// ---- Items ----------------------------------------------------------------------------------------

enum ItemLayout {
    // An item number held open: the census may not name it, and the build passes over it.
    LAYOUT_NONE,
    LAYOUT_FONT,    // drawn from the character table
    LAYOUT_PACKED,  // a sheet of frames with gutters and a region file
    LAYOUT_SINGLE,  // one picture filling its texture; no region file
    LAYOUT_GRID,    // rows stacked top to bottom, as the resource manager's even grid cuts them
};

// The name is also the base name of the files written for the item, and it is null for a number
// held open.
struct ItemInfo {
    const char* m_Name;
    ItemLayout m_Layout;
};

// The position in this table is the item number that the census's first column holds, so an entry
// added in the middle would renumber those after it. The outlined font is also picked by its
// number, 1, in build_font.
constexpr ItemInfo ITEMS[] = {
    {"Font1", LAYOUT_FONT},
    {"FontOutlined", LAYOUT_FONT},
    {nullptr, LAYOUT_NONE},
    {"UI_NSW", LAYOUT_SINGLE},
    {"UIOther", LAYOUT_PACKED},
    {"UI", LAYOUT_PACKED},
    {"Beams", LAYOUT_GRID},
    {"magnifyingglassicon", LAYOUT_SINGLE},
    {"PrivacyCertifiedIcon", LAYOUT_SINGLE},
};
constexpr int ITEM_COUNT = int(sizeof ITEMS / sizeof ITEMS[0]);

// A power of two has a single bit set, so taking one away clears it: 64 & 63 is 0, while 96 & 95
// is 64. Zero and negatives are refused first.
bool is_power_of_two(int v) { return v > 0 && (v & (v - 1)) == 0; }

std::string at_line(const std::string& file, int line, const std::string& what) {
    return file + ":" + std::to_string(line) + ": " + what;
}

// ---- Census ---------------------------------------------------------------------------------------

std::vector<std::string> split(const std::string& line, char separator) {
    // Empty fields are kept, so "a,,b" gives three parts and an empty line gives one empty part.
    // The callers compare the number of parts with what they expect, which would miss a left-out
    // value if empties were dropped.
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = line.find(separator, start);
        out.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return out;
        start = at + 1;
    }
}

// The next line that is neither empty nor a comment, without a trailing carriage return;
// `number` counts every line read.
bool next_line(std::istream& in, std::string& line, int& number) {
    while (std::getline(in, line)) {
        ++number;
        // The carriage return goes before the test for emptiness; otherwise a blank line of a file
        // with CR LF endings would count as content.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] != '#')
            return true;
    }
    return false;
}

bool parse_int(const std::string& text, int* out) {
    // Nine digits at most keep the value at or below 999999999, which fits an int, so atoi cannot
    // overflow. A sign is not a digit, so negatives are refused here too.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *out = atoi(text.c_str());
    return true;
}

bool parse_float(const std::string& text, float* out) {
    // An empty text needs its own test: strtod would stop at once on the terminating zero, which
    // looks just like a number read to its end, and give 0.
    if (text.empty() || text.size() > 16)
        return false;
    char* end = nullptr;
    const double v = strtod(text.c_str(), &end);
    // The whole text must be used up, so "12px" fails. NaN and infinity parse as numbers, hence
    // the test for a finite value before the range of 0 to 4096.
    if (end == nullptr || *end != '\0' || !std::isfinite(v) || v < 0.0 || v > 4096.0)
        return false;
    *out = float(v);
    return true;
}

// These characters need no escaping in the region file's XML. The limit of 40 also keeps a key,
// made of the name, an underscore and the index, within the fixed buffer in region_file.
bool valid_name(const std::string& name) {
    return !name.empty() && name.size() <= 40 &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
}

// Checks one row on its own; the empty string when it is sound.
std::string check_row(const ContentUiRow& r) {
    // The range test must come first, since the later checks use the item number to look into the
    // table.
    if (r.m_Item < 0 || r.m_Item >= ITEM_COUNT || ITEMS[r.m_Item].m_Layout == LAYOUT_NONE)
        return "no such item " + std::to_string(r.m_Item);
    if (ITEMS[r.m_Item].m_Layout == LAYOUT_FONT)
        return "the fonts (items 0 and 1) come from the character table, not the census";
    if (r.m_Index > CONTENT_UI_INDEX_MAX)
        return "index " + std::to_string(r.m_Index) + " is above " + std::to_string(CONTENT_UI_INDEX_MAX);
    if (r.m_Width < 1 || r.m_Height < 1)
        return "the size must be at least 1 x 1";
    // A frame is packed with a gutter on both sides, so the gutters count towards what must fit a
    // sheet.
    if (r.m_Width + 2 * CONTENT_UI_GUTTER > CONTENT_UI_SHEET_MAX ||
        r.m_Height + 2 * CONTENT_UI_GUTTER > CONTENT_UI_SHEET_MAX)
        return "a frame of " + std::to_string(r.m_Width) + " x " + std::to_string(r.m_Height) + " fits no sheet of " +
               std::to_string(CONTENT_UI_SHEET_MAX);
    // The corner size is taken twice along the shorter side: corners of 20 on a 50 x 36 frame need
    // 40 and are refused, while 18 just fits.
    if (r.m_Kind == UI_KIND_FRAME9 && 2.0f * r.m_A > float(std::min(r.m_Width, r.m_Height)))
        return "the frame's corners are over half the frame";
    // Ends that add up to exactly the bar's width pass: 10 and 12 fit a bar 22 wide but not one 20
    // wide.
    if (r.m_Kind == UI_KIND_BAR3 && r.m_A + r.m_B > float(r.m_Width))
        return "the bar's end parts are wider than the bar";
    if (r.m_Kind == UI_KIND_RING && 2.0f * r.m_A > float(std::min(r.m_Width, r.m_Height)))
        return "the ring is thicker than half its size";
    const ItemLayout layout = ITEMS[r.m_Item].m_Layout;
    // The picture is its texture, with no packing to round the size up, so the census itself must
    // give sides a texture can have. An even grid is not checked here, because its rules need all
    // of its rows together; build_item does that.
    if (layout == LAYOUT_SINGLE) {
        if (r.m_Index != 0)
            return std::string(ITEMS[r.m_Item].m_Name) + " is one picture: only index 0";
        if (!is_power_of_two(r.m_Width) || !is_power_of_two(r.m_Height) || r.m_Width < 64 || r.m_Height < 64)
            return std::string(ITEMS[r.m_Item].m_Name) + " fills its texture: sides must be powers of two from 64";
    }
    return std::string();
}

}  // namespace

// Null comes back for a number outside the table and also for the entry held open, so a caller
// must test the result before making a string of it.
const char* content_ui_item_name(int item) { return item >= 0 && item < ITEM_COUNT ? ITEMS[item].m_Name : nullptr; }

// Reads row by row and stops at the first fault, with the file and line in the error. On failure
// the rows read before the fault are still in the list, so it should be used only when this
// returns true.
bool content_ui_read_census(const std::string& text, const std::string& fileName, std::vector<ContentUiRow>* rows,
                            std::string* error) {
    rows->clear();
    // Two separate rules on duplicates: an index may appear once within its item, while a name may
    // appear once in the whole census, whatever the item.
    std::set<std::pair<int, int>> seen;
    std::set<std::string> names;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (next_line(in, line, number)) {
        const std::vector<std::string> f = split(line, '\t');
        // The columns are item, index, name, kind, shape, parameter, width, height and a last one
        // that is kept without a check.
        if (f.size() != 9) {
            *error = at_line(fileName, number, "expected 9 tab-separated columns, found " + std::to_string(f.size()));
            return false;
        }
        ContentUiRow r;
        // The line number stays with the row so that build_item can still point at it when a fault
        // shows only after the rows have been grouped.
        r.m_Line = number;
        if (!parse_int(f[0], &r.m_Item) || !parse_int(f[1], &r.m_Index)) {
            *error = at_line(fileName, number, "item and index must be whole numbers");
            return false;
        }
        r.m_Name = f[2];
        if (!valid_name(r.m_Name)) {
            *error = at_line(fileName, number, "bad name \"" + r.m_Name + "\" (lower case, digits, _)");
            return false;
        }
        // The kind must be known before the shape is looked at, since a shape is valid only for a
        // given kind.
        if (!ui_kind_from_name(f[3], &r.m_Kind)) {
            *error = at_line(fileName, number, "unknown kind \"" + f[3] + "\"");
            return false;
        }
        r.m_Shape = f[4];
        if (!ui_shape_known(r.m_Kind, r.m_Shape)) {
            *error = at_line(fileName, number, "unknown shape \"" + r.m_Shape + "\" for kind " + f[3]);
            return false;
        }
        // The kind decides how the sixth column reads: "12,10" for a bar's two ends, one number
        // for a frame or a ring, and a plain "-" for the rest. The dash keeps a forgotten
        // parameter apart from one that is not wanted.
        const bool wantsTwo = r.m_Kind == UI_KIND_BAR3;
        const bool wantsOne = r.m_Kind == UI_KIND_FRAME9 || r.m_Kind == UI_KIND_RING;
        if (wantsTwo) {
            const std::vector<std::string> p = split(f[5], ',');
            if (p.size() != 2 || !parse_float(p[0], &r.m_A) || !parse_float(p[1], &r.m_B)) {
                *error = at_line(fileName, number, "a bar3 needs its part widths as LEFT,RIGHT");
                return false;
            }
        } else if (wantsOne) {
            if (!parse_float(f[5], &r.m_A)) {
                *error = at_line(fileName, number, std::string("a ") + f[3] + " needs one size as its parameter");
                return false;
            }
        } else if (f[5] != "-") {
            *error = at_line(fileName, number, std::string("a ") + f[3] + " takes no parameter (write -)");
            return false;
        }
        if (!parse_int(f[6], &r.m_Width) || !parse_int(f[7], &r.m_Height)) {
            *error = at_line(fileName, number, "width and height must be whole numbers");
            return false;
        }
        r.m_Where = f[8];
        // Runs once the row's fields are filled in, as its checks compare them with one another,
        // such as a bar's ends with its width.
        const std::string fault = check_row(r);
        if (!fault.empty()) {
            *error = at_line(fileName, number, fault);
            return false;
        }
        // The insert reports whether the pair was new, so one call both looks for a duplicate and
        // records the row.
        if (!seen.insert({r.m_Item, r.m_Index}).second) {
            *error = at_line(fileName, number,
                             "item " + std::to_string(r.m_Item) + " index " + std::to_string(r.m_Index) + " again");
            return false;
        }
        if (!names.insert(r.m_Name).second) {
            *error = at_line(fileName, number, "the name \"" + r.m_Name + "\" again");
            return false;
        }
        rows->push_back(r);
    }
    return true;
}

namespace {

// ---- Animations -----------------------------------------------------------------------------------

bool parse_numbers(const std::string& text, int count, std::string* out) {
    // Checks the numbers but hands back their text, so the XML carries them just as they were
    // written, with no rounding. Unlike parse_float this takes negatives, down to -100000, which
    // positions need.
    const std::vector<std::string> parts = split(text, ',');
    if (int(parts.size()) != count)
        return false;
    std::string joined;
    for (const std::string& p : parts) {
        char* end = nullptr;
        const double v = strtod(p.c_str(), &end);
        if (p.empty() || end == nullptr || *end != '\0' || !std::isfinite(v) || std::fabs(v) > 100000.0)
            return false;
        // An empty result can mean "first part" here because an empty part has already been
        // refused.
        if (!joined.empty())
            joined += ",";
        joined += p;
    }
    *out = joined;
    return true;
}

// Turns the script into XML in one pass, writing tags as the lines come. An "anim" line opens an
// animation, "layer" opens a layer in it and "state" adds a state to the open layer. Two flags
// hold what is open, so that the closing tags are written when the next line, or the end of the
// text, calls for them.
bool build_anims(const std::string& text, const std::string& fileName, std::string* xml, std::string* error) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DataObjectAnimSet>\n";
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool inAnim = false, inLayer = false;
    int states = 0;
    std::set<std::string> names;
    // Does nothing when no layer is open, so it can be called before any new layer or animation
    // without a test.
    auto close_layer = [&]() {
        if (inLayer)
            out += "    </layer>\n";
        inLayer = false;
    };
    // Closes the layer first, so the tags nest. Returns false only when an animation was open and
    // had no states; with none open it returns true, which lets the first "anim" line and an empty
    // script through.
    auto close_anim = [&]() -> bool {
        close_layer();
        if (inAnim)
            out += "  </HXObjectAnim>\n";
        // Must be worked out before the flag is cleared on the next line, since it depends on
        // whether an animation was open.
        const bool hadStates = !inAnim || states > 0;
        inAnim = false;
        return hadStates;
    };
    // Where the open animation began. That it has no states shows only at the next "anim" or at
    // the end of the text, and the message should point back to its own line.
    int animLine = 0;
    while (next_line(in, line, number)) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w[0] == "anim") {
            if (!close_anim()) {
                *error = at_line(fileName, animLine, "an animation without states");
                return false;
            }
            // Stays 0 when the count is left out: "anim Pulse" gives loopCount 0, "anim Pulse 3"
            // gives 3.
            int loops = 0;
            static const char* const LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
            // Names are letters and digits only, which lets them go into the XML attribute without
            // escaping. Case counts, so "Pulse" and "pulse" are two animations.
            if (w.size() < 2 || w.size() > 3 || w[1].size() > 63 ||
                w[1].find_first_not_of(LETTERS) != std::string::npos || (w.size() == 3 && !parse_int(w[2], &loops))) {
                *error = at_line(fileName, number, "expected: anim NAME [LOOPS]");
                return false;
            }
            if (!names.insert(w[1]).second) {
                *error = at_line(fileName, number, "the animation \"" + w[1] + "\" again");
                return false;
            }
            out += "  <HXObjectAnim name=\"" + w[1] + "\" loopCount=\"" + std::to_string(loops) + "\">\n";
            inAnim = true;
            animLine = number;
            states = 0;
            continue;
        }
        if (!inAnim) {
            *error = at_line(fileName, number, "\"" + w[0] + "\" before any anim");
            return false;
        }
        if (w[0] == "layer") {
            int layer = 0;
            if (w.size() != 2 || !parse_int(w[1], &layer) || layer > 3) {
                *error = at_line(fileName, number, "expected: layer 0-3");
                return false;
            }
            close_layer();
            out += "    <layer index=\"" + std::to_string(layer) + "\">\n";
            inLayer = true;
            continue;
        }
        if (w[0] != "state") {
            *error = at_line(fileName, number, "unknown word \"" + w[0] + "\"");
            return false;
        }
        // The number is parsed only to check it; the attribute takes the text from the script.
        float seconds = 0.0f;
        static const char* const TWEENS[] = {"Linear", "EaseIn", "EaseOut", "EaseInOut"};
        if (w.size() < 3 || !parse_float(w[1], &seconds) ||
            std::find(std::begin(TWEENS), std::end(TWEENS), w[2]) == std::end(TWEENS)) {
            *error = at_line(fileName, number, "expected: state SECONDS Linear|EaseIn|EaseOut|EaseInOut PROPS");
            return false;
        }
        // A state straight after its "anim" line goes into layer 0, so an animation with one layer
        // needs no "layer" line.
        if (!inLayer) {
            out += "    <layer index=\"0\">\n";
            inLayer = true;
        }
        std::string element = "      <state tweenTime=\"" + w[1] + "\" tweenType=\"" + w[2] + "\">";
        for (size_t i = 3; i < w.size(); ++i) {
            // A word without "=" gets an empty value, which parse_numbers refuses for every
            // property. A known key is then reported as a bad value and an unknown one as an
            // unknown property.
            const size_t eq = w[i].find('=');
            const std::string key = eq == std::string::npos ? w[i] : w[i].substr(0, eq);
            const std::string value = eq == std::string::npos ? std::string() : w[i].substr(eq + 1);
            // Maps the script's short keys to the XML elements, with how many numbers each takes:
            // "pos=10,-4" becomes a position element holding 10,-4, while "pos=10" is refused.
            static const struct {
                const char* m_Key;
                const char* m_Element;
                int m_Count;
            } PROPS[] = {{"alpha", "alpha", 1},
                         {"pos", "position", 2},
                         {"scale", "scale", 2},
                         {"rot", "rotation", 1},
                         {"color", "color", 4}};
            bool known = false;
            for (const auto& p : PROPS) {
                if (key != p.m_Key)
                    continue;
                std::string numbers;
                if (!parse_numbers(value, p.m_Count, &numbers)) {
                    *error = at_line(fileName, number, std::string("bad value for ") + p.m_Key);
                    return false;
                }
                element += std::string("<") + p.m_Element + ">" + numbers + "</" + p.m_Element + ">";
                known = true;
            }
            if (!known) {
                *error = at_line(fileName, number, "unknown property \"" + key + "\"");
                return false;
            }
        }
        out += element + "</state>\n";
        ++states;
    }
    // No "anim" line follows the last animation, so it is closed and checked here.
    if (!close_anim()) {
        *error = at_line(fileName, animLine, "an animation without states");
        return false;
    }
    out += "</DataObjectAnimSet>\n";
    *xml = out;
    return true;
}

// ---- Fonts ----------------------------------------------------------------------------------------

struct FreeTypeFace {
    // Owns the FreeType library and one face opened from it. Both start null, so the destructor
    // copes with an Open that failed halfway, for instance when the library started but the font
    // file could not be read.
    FT_Library m_Library = nullptr;
    FT_Face m_Face = nullptr;
    ~FreeTypeFace() {
        // The face goes before the library it was made from; shutting the library down first would
        // free the face beneath this call.
        if (m_Face)
            FT_Done_Face(m_Face);
        if (m_Library)
            FT_Done_FreeType(m_Library);
    }
    // To be called once per object, as a second call would overwrite the handles the destructor
    // has to release.
    bool Open(const std::string& path, std::string* error) {
        if (FT_Init_FreeType(&m_Library) != 0) {
            *error = "the font library did not start";
            return false;
        }
        if (FT_New_Face(m_Library, path.c_str(), 0, &m_Face) != 0) {
            *error = "cannot read the font " + path + " (package fonts-dejavu-core)";
            return false;
        }
        return true;
    }
};

// Paints FreeType's coverage bitmaps in one colour.
class FaceTextPainter : public UiTextPainter {
public:
    // Borrows the face without owning it, so the face must outlive the painter.
    explicit FaceTextPainter(FT_Face face) : m_Face(face) {}

    void Text(UiCanvas& canvas, const char* text, float x, float baseline, float size,
              const UiColour& colour) const override {
        // The pixel size is a state of the face, which draw_font uses too. Whoever draws or
        // measures therefore sets the size first and relies on nothing left from before.
        if (FT_Set_Pixel_Sizes(m_Face, 0, FT_UInt(std::lround(size))) != 0)
            return;
        // The pen keeps its fraction of a pixel and is rounded only to place a glyph, so rounding
        // errors do not add up along the text.
        float pen = x;
        for (const char* c = text; *c != '\0'; ++c) {
            // Each byte is taken as one character code. The cast to unsigned keeps a byte above
            // 127 from turning into a huge code where char is signed. A character that fails to
            // load is skipped and takes no room.
            if (FT_Load_Char(m_Face, FT_ULong(uint8_t(*c)), FT_LOAD_RENDER) != 0)
                continue;
            const FT_GlyphSlot g = m_Face->glyph;
            // FreeType gives the bitmap's top as a height above the baseline, while canvas rows
            // count down: a baseline at 30 and a top of 18 start the glyph at row 12.
            const int left = int(std::lround(pen)) + g->bitmap_left, top = int(std::lround(baseline)) - g->bitmap_top;
            for (int row = 0; row < int(g->bitmap.rows); ++row)
                for (int col = 0; col < int(g->bitmap.width); ++col) {
                    const int px = left + col, py = top + row;
                    if (px < 0 || py < 0 || px >= canvas.Width() || py >= canvas.Height())
                        continue;
                    // Rows are stepped by the bitmap's pitch, which can be larger than its width.
                    // Coverage times the colour's alpha gives the weight, and the canvas is
                    // premultiplied, so the colour is scaled by it and what lies below by the
                    // remainder.
                    const float a = colour.m_A * float(g->bitmap.buffer[row * g->bitmap.pitch + col]) / 255.0f;
                    float* p = &canvas.At(px, py, 0);
                    p[0] = colour.m_R * a + p[0] * (1.0f - a);
                    p[1] = colour.m_G * a + p[1] * (1.0f - a);
                    p[2] = colour.m_B * a + p[2] * (1.0f - a);
                    p[3] = a + p[3] * (1.0f - a);
                }
            // Advances come in 64ths of a pixel: 832 is 13 pixels.
            pen += float(g->advance.x) / 64.0f;
        }
    }

    // Adds up the advances Text would use at the same size, and skips the same characters, so that
    // a text placed by this width lands where it was measured. Nothing is rendered, as only the
    // metrics are needed.
    float Width(const char* text, float size) const override {
        if (FT_Set_Pixel_Sizes(m_Face, 0, FT_UInt(std::lround(size))) != 0)
            return 0.0f;
        float w = 0.0f;
        for (const char* c = text; *c != '\0'; ++c)
            if (FT_Load_Char(m_Face, FT_ULong(uint8_t(*c)), FT_LOAD_DEFAULT) == 0)
                w += float(m_Face->glyph->advance.x) / 64.0f;
        return w;
    }

private:
    FT_Face m_Face;
};

constexpr int FONT_PIXEL_SIZE = 26;
// Glyph indices that get drawn art whether or not the character table maps a code to them.
constexpr int GLYPH_SHIFT = 170, GLYPH_DONE = 179, GLYPH_BACKSPACE = 182;
constexpr int SPECIAL_ADVANCE = 28;

// The character each glyph index shows: the lowest code the table maps to it (0: none).
std::vector<uint32_t> glyph_characters() {
    // Zero marks a glyph with no character, which draw_font turns into a blank. The list is sized
    // by the highest glyph, so that constant must cover the largest index in the table.
    std::vector<uint32_t> chars(size_t(GUI_GLYPH_HIGHEST) + 1, 0);
    // Several codes may share a glyph: with 0x41 and 0x391 on one glyph, 0x41 wins whichever comes
    // first in the table. Entries with a negative glyph are passed over.
    for (const GUIGlyphEntry& e : GUI_GLYPH_TABLE)
        if (e.m_Glyph >= 0 && (chars[size_t(e.m_Glyph)] == 0 || e.m_Code < chars[size_t(e.m_Glyph)]))
            chars[size_t(e.m_Glyph)] = e.m_Code;
    return chars;
}

// The keyboard's three key glyphs, drawn rather than taken from the font.
void draw_key_glyph(UiCanvas& canvas, int glyph, int pad, int width, int baseline) {
    // The box starts 22 pixels above the baseline and is 24 tall, so the key reaches 2 pixels
    // below it. The shapes below are given as fractions of this box, which makes them follow the
    // width.
    UiPen p(canvas, float(pad), float(baseline - 22), float(width), 24.0f);
    if (glyph == GLYPH_SHIFT) {
        p.Polygon(
            {{0.5f, 0.08f}, {0.92f, 0.52f}, {0.7f, 0.52f}, {0.7f, 0.9f}, {0.3f, 0.9f}, {0.3f, 0.52f}, {0.08f, 0.52f}});
        // The smaller arrow lies inside the first and is taken out of it, leaving a hollow arrow,
        // so it has to come second.
        p.SetErase(true);
        p.Polygon(
            {{0.5f, 0.26f}, {0.74f, 0.44f}, {0.6f, 0.44f}, {0.6f, 0.8f}, {0.4f, 0.8f}, {0.4f, 0.44f}, {0.26f, 0.44f}});
    } else if (glyph == GLYPH_DONE) {
        p.Polyline({{0.82f, 0.12f}, {0.82f, 0.62f}, {0.3f, 0.62f}}, 0.13f);
        p.Arrowhead(0.08f, 0.62f, -1.0f, 0.0f, 0.3f, 0.44f);
    } else {
        // Reached for any glyph that is not one of the two above; draw_font calls this for the
        // three key glyphs only. The cross is cut out of the filled key, so the key must be drawn
        // first.
        p.Polygon({{0.04f, 0.5f}, {0.32f, 0.14f}, {0.96f, 0.14f}, {0.96f, 0.86f}, {0.32f, 0.86f}});
        p.SetErase(true);
        p.Line(0.48f, 0.34f, 0.76f, 0.66f, 0.1f);
        p.Line(0.76f, 0.34f, 0.48f, 0.66f, 0.1f);
    }
}

// A dark edge `radius` pixels round the canvas's coverage, under it.
void add_outline(UiCanvas& canvas, int radius) {
    const int w = canvas.Width(), h = canvas.Height();
    // The coverage is copied before anything changes. The loop below rewrites the canvas in place,
    // and reading alpha from it would let the edge grow out of pixels that had just been edged.
    std::vector<float> alpha(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * size_t(w) + size_t(x)] = canvas.At(x, y, 3);
    const UiColour dark{0.08f, 0.06f, 0.05f, 1.0f};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float edge = 0.0f;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h)
                        continue;
                    // Fades the edge over its last pixel. With radius 2, a covered pixel 1 away
                    // counts fully, one 2 away counts half, and the corner at (2,2), about 2.83
                    // away, counts nothing, which rounds the edge.
                    const float reach = std::clamp(float(radius) + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
                    edge = std::max(edge, alpha[size_t(sy) * size_t(w) + size_t(sx)] * reach);
                }
            // The glyph over its edge (premultiplied).
            float* p = &canvas.At(x, y, 0);
            // The glyph's own alpha, read before the last line replaces it. The dark edge shows
            // only through what the glyph leaves open, so a fully covered pixel keeps its colour.
            const float a = p[3];
            p[0] = p[0] + dark.m_R * edge * (1.0f - a);
            p[1] = p[1] + dark.m_G * edge * (1.0f - a);
            p[2] = p[2] + dark.m_B * edge * (1.0f - a);
            p[3] = a + edge * (1.0f - a);
        }
}

// The digits' ink rows in the line: the first, and one past the last (from the '0').
bool digit_rows(FT_Face face, int baseline, float* top, float* bottom) {
    // Needs the face's pixel size set already, and leaves the '0' in the face's glyph slot, so a
    // glyph loaded before this call is gone after it.
    if (FT_Load_Char(face, '0', FT_LOAD_RENDER) != 0)
        return false;
    *top = float(baseline - face->glyph->bitmap_top);
    *bottom = *top + float(face->glyph->bitmap.rows);
    return true;
}

// The plus is drawn, not taken from the font: the font's own is thin beside the bold digits
// and sits below their middle, so shrunk to a small text it reads as a dagger. Two bars of the
// digits' stroke with equal arms, crossing at the middle of the digits' rows; each pixel takes
// the area the bars cover of it.
void draw_plus(UiCanvas& canvas, float cx, float top, float bottom) {
    const float height = bottom - top, cy = (top + bottom) / 2.0f;
    // Half the stroke and half the length of a bar: digits 20 rows tall give bars 5.2 thick and 16
    // long.
    const float half = 0.13f * height, arm = 0.4f * height;
    const auto overlap = [](float a0, float a1, float b0, float b1) {
        // The length two intervals share, or 0 when they are apart. An overlap across times an
        // overlap down is the area of a pixel that a bar covers.
        return std::max(0.0f, std::min(a1, b1) - std::max(a0, b0));
    };
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const float x0 = float(x), x1 = x0 + 1.0f, y0 = float(y), y1 = y0 + 1.0f;
            const float stemX = overlap(x0, x1, cx - half, cx + half), stemY = overlap(y0, y1, cy - arm, cy + arm);
            const float barX = overlap(x0, x1, cx - arm, cx + arm), barY = overlap(y0, y1, cy - half, cy + half);
            // The square where the bars cross is counted in both, so it is taken off once: a pixel
            // wholly inside it gives 1 + 1 - 1 = 1. That square is as wide as the stem and as tall
            // as the bar, hence stemX times barY.
            const float a = std::clamp(stemX * stemY + barX * barY - stemX * barY, 0.0f, 1.0f);
            // Equal channels are premultiplied white at that coverage. The pixels are set, not
            // blended, so the sign needs a canvas of its own, and an outline must come after it.
            for (int c = 0; c < 4; ++c)
                canvas.At(x, y, c) = a;
        }
}

// The equals sign beside it: two bars of the plus's length and stroke, a stroke apart, about
// the digits' middle (the font's own is thin beside the bold digits, as its plus was).
void draw_equals(UiCanvas& canvas, float cx, float top, float bottom) {
    const float height = bottom - top, cy = (top + bottom) / 2.0f;
    // The full stroke here, where the plus holds half of it: 0.26 is twice 0.13, and the two must
    // change together for the signs to match.
    const float stroke = 0.26f * height, arm = 0.4f * height;
    const auto overlap = [](float a0, float a1, float b0, float b1) {
        return std::max(0.0f, std::min(a1, b1) - std::max(a0, b0));
    };
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const float x0 = float(x), x1 = x0 + 1.0f, y0 = float(y), y1 = y0 + 1.0f;
            const float across = overlap(x0, x1, cx - arm, cx + arm);
            // With a stroke of 5.2 the upper bar runs from 7.8 to 2.6 above the middle and the
            // lower one mirrors it, so the gap is one stroke as well.
            const float rows = overlap(y0, y1, cy - 1.5f * stroke, cy - 0.5f * stroke) +
                               overlap(y0, y1, cy + 0.5f * stroke, cy + 1.5f * stroke);
            const float a = std::clamp(across * rows, 0.0f, 1.0f);
            for (int c = 0; c < 4; ++c)
                canvas.At(x, y, c) = a;
        }
}

// Compared with the character code, not the glyph index, so the drawn signs follow the table if it
// moves them to other glyphs.
constexpr uint32_t PLUS_CODE = 0x2B;
constexpr uint32_t EQUALS_CODE = 0x3D;

// One frame before packing: its index in the sheet and its RGBA bytes, row by row from the top. A
// blank from draw_font has no size and no pixels until build_font replaces it.
struct Picture {
    int m_Index = 0;
    int m_Width = 0, m_Height = 0;
    int m_SourceWidth = 0, m_SourceHeight = 0;
    bool m_Blank = false;
    bool m_Doubled = false;  // drawn at twice the pixels
    std::vector<uint8_t> m_Rgba;
};

// Adds one picture for every glyph index from 0 up, blanks included, so a picture's place in the
// list is its glyph index.
bool draw_font(FT_Face face, bool outlined, std::vector<Picture>* glyphs, std::string* error) {
    if (FT_Set_Pixel_Sizes(face, 0, FONT_PIXEL_SIZE) != 0) {
        *error = "the font has no size " + std::to_string(FONT_PIXEL_SIZE);
        return false;
    }
    // The metrics are in 64ths of a pixel and are rounded up so that no ink is cut: 1550 is 24.2
    // pixels and gives 25. The descender is negative below the baseline, so it is negated first:
    // -390 gives 7.
    const int ascent = int((face->size->metrics.ascender + 63) >> 6);
    const int descent = int((-face->size->metrics.descender + 63) >> 6);
    // Centres the font's height in the line. With 25 above and 7 below, a line of 40 would leave 4
    // pixels at the top and put the baseline at 29.
    const int baseline = (CONTENT_UI_LINE_HEIGHT - ascent - descent) / 2 + ascent;
    // The outlined font needs room for the edge, so its padding must be at least the radius given
    // to add_outline below.
    const int pad = outlined ? 2 : 1;
    float digitTop = 0.0f, digitBottom = 0.0f;
    if (!digit_rows(face, baseline, &digitTop, &digitBottom)) {
        *error = "the digit 0 cannot be drawn";
        return false;
    }
    const std::vector<uint32_t> chars = glyph_characters();
    for (int g = 0; g <= GUI_GLYPH_HIGHEST; ++g) {
        Picture pic;
        pic.m_Index = g;
        const uint32_t code = chars[size_t(g)];
        const bool special = g == GLYPH_SHIFT || g == GLYPH_DONE || g == GLYPH_BACKSPACE;
        if (code == 0 && !special) {
            pic.m_Blank = true;
            glyphs->push_back(pic);
            continue;
        }
        int advance = SPECIAL_ADVANCE;
        if (!special) {
            // Leaves the glyph in the face's slot, and the copy further down reads it from there,
            // so nothing may load another character in between. The plus and equals signs are
            // loaded too, as their width comes from the font's advance.
            if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) {
                *error = "glyph " + std::to_string(g) + " (code " + std::to_string(code) + ") cannot be drawn";
                return false;
            }
            // Rounded to the nearest pixel, and at least 1, so a character that does not move the
            // pen still gets a canvas.
            advance = std::max(int((face->glyph->advance.x + 32) >> 6), 1);
        }
        const int width = advance + 2 * pad;
        UiCanvas canvas(width, CONTENT_UI_LINE_HEIGHT);
        if (special) {
            draw_key_glyph(canvas, g, pad, advance, baseline);
        } else if (code == PLUS_CODE) {
            draw_plus(canvas, float(pad) + float(advance) / 2.0f, digitTop, digitBottom);
        } else if (code == EQUALS_CODE) {
            draw_equals(canvas, float(pad) + float(advance) / 2.0f, digitTop, digitBottom);
        } else {
            const FT_GlyphSlot s = face->glyph;
            for (int row = 0; row < int(s->bitmap.rows); ++row)
                for (int col = 0; col < int(s->bitmap.width); ++col) {
                    const int px = pad + s->bitmap_left + col, py = baseline - s->bitmap_top + row;
                    // The canvas is the advance plus its padding, so ink that hangs out farther
                    // than the padding is cut off here.
                    if (px < 0 || py < 0 || px >= width || py >= CONTENT_UI_LINE_HEIGHT)
                        continue;
                    const float a = float(s->bitmap.buffer[row * s->bitmap.pitch + col]) / 255.0f;
                    for (int c = 0; c < 4; ++c)
                        canvas.At(px, py, c) = a;
                }
        }
        if (outlined)
            add_outline(canvas, 2);
        pic.m_Width = pic.m_SourceWidth = width;
        pic.m_Height = pic.m_SourceHeight = CONTENT_UI_LINE_HEIGHT;
        canvas.ToRgba8(&pic.m_Rgba);
        glyphs->push_back(pic);
    }
    return true;
}

// ---- Packing --------------------------------------------------------------------------------------

struct Placement {
    int m_X, m_Y;
};

// Shelves of the frames (with their gutters) in a sheet `width` wide: the height used, or -1
// when a frame is wider than the sheet.
int shelf_pack(const std::vector<Picture>& pics, const std::vector<size_t>& order, int width,
               std::vector<Placement>* places) {
    // Places are stored by the picture's own number, not by its turn in the order, so the caller
    // can match them without undoing the sort.
    places->assign(pics.size(), Placement{0, 0});
    const int g = CONTENT_UI_GUTTER;
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const int w = pics[i].m_Width + 2 * g, h = pics[i].m_Height + 2 * g;
        if (w > width)
            return -1;
        // Starts a new shelf below the tallest frame of the last one. In a sheet 64 wide, frames
        // of 30, 30 and 20 with their gutters put two on the first shelf, since 60 + 20 is over
        // 64.
        if (x + w > width) {
            y += shelf;
            x = 0;
            shelf = 0;
        }
        (*places)[i] = Placement{x + g, y + g};
        x += w;
        shelf = std::max(shelf, h);
    }
    // The last shelf is still open, so its height is added here.
    return y + shelf;
}

// Copies a picture into the sheet and repeats its edge pixels into the gutter round it.
void blit(ContentUiSheet& sheet, const Picture& pic, int x0, int y0, int gutter) {
    for (int y = -gutter; y < pic.m_Height + gutter; ++y)
        for (int x = -gutter; x < pic.m_Width + gutter; ++x) {
            // Positions in the gutter are clamped to the nearest edge pixel, which is what repeats
            // the border. A texture filter that reads just past a frame then finds the frame's own
            // colour instead of its neighbour's. With a gutter of 0 this is a plain copy.
            const int sx = std::clamp(x, 0, pic.m_Width - 1), sy = std::clamp(y, 0, pic.m_Height - 1);
            const int dx = x0 + x, dy = y0 + y;
            if (dx < 0 || dy < 0 || dx >= sheet.m_Width || dy >= sheet.m_Height)
                continue;
            const uint8_t* src =
                pic.m_Rgba.empty() ? nullptr : &pic.m_Rgba[(size_t(sy) * size_t(pic.m_Width) + size_t(sx)) * 4];
            uint8_t* dst = &sheet.m_Rgba[(size_t(dy) * size_t(sheet.m_Width) + size_t(dx)) * 4];
            for (int c = 0; c < 4; ++c)
                dst[c] = src != nullptr ? src[c] : 0;
        }
}

// The keys run parallel to the sheet's frames, so both lists must be filled in the same order. The
// positions written are those of the picture itself, inside its gutter.
std::string region_file(const ContentUiSheet& sheet, const std::vector<std::string>& keys) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "  <key>frames</key>\n  <dict>\n";
    for (size_t i = 0; i < sheet.m_Frames.size(); ++i) {
        const ContentUiFrame& f = sheet.m_Frames[i];
        // The fixed text takes roughly 180 characters, which leaves room for a key of 40 letters
        // with its index and for six numbers. Longer names or more fields need a larger buffer, as
        // snprintf would cut the entry short.
        char buffer[320];
        std::snprintf(buffer, sizeof buffer,
                      "    <key>%s</key>\n    <dict>\n"
                      "      <key>frame</key><string>{{%d,%d},{%d,%d}}</string>\n"
                      "      <key>offset</key><string>{0,0}</string>\n"
                      "      <key>sourceSize</key><string>{%d,%d}</string>\n    </dict>\n",
                      keys[i].c_str(), f.m_X, f.m_Y, f.m_Width, f.m_Height, f.m_SourceWidth, f.m_SourceHeight);
        out += buffer;
    }
    out +=
        "  </dict>\n  <key>metadata</key>\n  <dict>\n    <key>format</key><integer>2</integer>\n"
        "    <key>size</key><string>{" +
        std::to_string(sheet.m_Width) + "," + std::to_string(sheet.m_Height) +
        "}</string>\n  </dict>\n</dict>\n</plist>\n";
    return out;
}

// Packs pictures into the smallest power-of-two sheet that holds them (sides at most 2048,
// never narrower than half the height) and writes the region file.
bool pack_sheet(ContentUiSheet& sheet, std::vector<Picture>& pics, const std::vector<std::string>& keys,
                std::string* error) {
    // Sorts numbers that stand for the pictures and leaves the pictures where they are, because
    // the frames and keys must stay in index order.
    std::vector<size_t> order(pics.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // The art drawn at twice the pixels on shelves after the rest: the plain frames keep their
    // places, and so their alignment with the blocks the texture's one-colour areas are found
    // in (a panel's centre drawn plain).
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (pics[a].m_Doubled != pics[b].m_Doubled)
            return !pics[a].m_Doubled;
        // Tall frames first, so that frames of like height share a shelf and little is lost above
        // the short ones.
        if (pics[a].m_Height != pics[b].m_Height)
            return pics[a].m_Height > pics[b].m_Height;
        return pics[a].m_Width > pics[b].m_Width;
    });
    std::vector<Placement> places;
    bool placed = false;
    // Tries sheets in growing size: 64 x 64, 128 x 64, 128 x 128, 256 x 128 and so on, and takes
    // the first that holds the frames.
    for (int side = 64; side <= CONTENT_UI_SHEET_MAX && !placed; side *= 2)
        for (int height : {side / 2, side}) {
            if (height < 64)
                continue;
            // A failed try leaves places for the wrong width, but each try starts them anew, and
            // the loops end at the first success, so the places used below belong to the chosen
            // size.
            const int used = shelf_pack(pics, order, side, &places);
            if (used >= 0 && used <= height) {
                sheet.m_Width = side;
                sheet.m_Height = height;
                placed = true;
                break;
            }
        }
    if (!placed) {
        *error = "the frames of " + sheet.m_Name + " fit no sheet of " + std::to_string(CONTENT_UI_SHEET_MAX) + " x " +
                 std::to_string(CONTENT_UI_SHEET_MAX);
        return false;
    }
    sheet.m_Rgba.assign(size_t(sheet.m_Width) * size_t(sheet.m_Height) * 4, 0);
    for (size_t i = 0; i < pics.size(); ++i) {
        const Picture& p = pics[i];
        blit(sheet, p, places[i].m_X, places[i].m_Y, CONTENT_UI_GUTTER);
        sheet.m_Frames.push_back(ContentUiFrame{p.m_Index, places[i].m_X, places[i].m_Y, p.m_Width, p.m_Height,
                                                p.m_SourceWidth, p.m_SourceHeight, p.m_Blank});
    }
    sheet.m_Regions = region_file(sheet, keys);
    return true;
}

// A blank index: one transparent pixel of source size 1 x 1.
Picture blank_picture(int index) {
    // Stands in for an index without art, so that later frames keep their own index. It has a
    // pixel because a picture of no size could not go through blit.
    Picture p;
    p.m_Index = index;
    p.m_Width = p.m_Height = p.m_SourceWidth = p.m_SourceHeight = 1;
    p.m_Blank = true;
    p.m_Rgba.assign(4, 0);
    return p;
}

Picture draw_row(const ContentUiRow& r, const UiTextPainter* text) {
    Picture p;
    p.m_Index = r.m_Index;
    p.m_Width = p.m_SourceWidth = r.m_Width;
    p.m_Height = p.m_SourceHeight = r.m_Height;
    UiCanvas canvas(r.m_Width, r.m_Height);
    ui_draw(canvas, 0, 0, r.m_Width, r.m_Height, r.m_Kind, r.m_Shape, r.m_A, r.m_B, text);
    canvas.ToRgba8(&p.m_Rgba);
    return p;
}

// Fills one sheet from the item's rows, which must be sorted by index and free of duplicates, as
// content_ui_build and the census reader see to. The sheet must come in empty, since frames are
// appended to it.
bool build_item(int item, const std::vector<const ContentUiRow*>& rows, const UiTextPainter* text,
                const std::string& censusName, ContentUiSheet* sheet, std::string* error) {
    sheet->m_Item = item;
    sheet->m_Name = ITEMS[item].m_Name;
    const ItemLayout layout = ITEMS[item].m_Layout;
    if (layout == LAYOUT_SINGLE) {
        if (rows.size() != 1) {
            *error = censusName + ": " + sheet->m_Name + " is one picture: one census row";
            return false;
        }
        const Picture p = draw_row(*rows[0], text);
        sheet->m_Width = p.m_Width;
        sheet->m_Height = p.m_Height;
        sheet->m_Rgba = p.m_Rgba;
        // One frame covers the whole texture. The region text is left empty, which
        // content_ui_write takes as a sign to write no region file.
        sheet->m_Frames.push_back(ContentUiFrame{0, 0, 0, p.m_Width, p.m_Height, p.m_Width, p.m_Height, false});
        return true;
    }
    if (layout == LAYOUT_GRID) {
        // The resource manager cuts the texture into even rows: each row one full-width picture.
        int height = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            // As the rows are sorted, index and position must agree: indices 0 and 2 fail at the
            // second row. One size for all is needed because the texture is later cut evenly,
            // without a look at the regions.
            if (rows[i]->m_Index != int(i) || rows[i]->m_Width != rows[0]->m_Width ||
                rows[i]->m_Height != rows[0]->m_Height) {
                *error = at_line(censusName, rows[i]->m_Line,
                                 sheet->m_Name + " is an even grid: indices 0, 1, ... of one size");
                return false;
            }
            height += rows[i]->m_Height;
        }
        // The test for no rows comes first and guards the look at the first row. The stack as a
        // whole must have texture sides: four rows of 256 x 32 give 256 x 128.
        if (rows.empty() || !is_power_of_two(rows[0]->m_Width) || !is_power_of_two(height) || rows[0]->m_Width < 64 ||
            height < 64 || height > CONTENT_UI_SHEET_MAX) {
            *error = censusName + ": " + sheet->m_Name + "'s rows must stack to a power-of-two texture from 64";
            return false;
        }
        sheet->m_Width = rows[0]->m_Width;
        sheet->m_Height = height;
        sheet->m_Rgba.assign(size_t(sheet->m_Width) * size_t(height) * 4, 0);
        std::vector<std::string> keys;
        for (size_t i = 0; i < rows.size(); ++i) {
            const Picture p = draw_row(*rows[i], text);
            const int y = int(i) * rows[0]->m_Height;
            // No gutter, as the even cut expects each row to begin right where the one above ends.
            blit(*sheet, p, 0, y, 0);
            sheet->m_Frames.push_back(
                ContentUiFrame{int(i), 0, y, p.m_Width, p.m_Height, p.m_Width, p.m_Height, false});
            keys.push_back(rows[i]->m_Name + "_" + std::to_string(i));
        }
        sheet->m_Regions = region_file(*sheet, keys);
        return true;
    }
    // A packed sheet has a frame for every index up to the highest in use. Rows 0, 1 and 3 give
    // four frames, and the gap becomes a transparent pixel with the key "unused_2".
    int highest = 0;
    for (const ContentUiRow* r : rows)
        highest = std::max(highest, r->m_Index);
    std::vector<const ContentUiRow*> byIndex(size_t(highest) + 1, nullptr);
    for (const ContentUiRow* r : rows)
        byIndex[size_t(r->m_Index)] = r;
    std::vector<Picture> pics;
    std::vector<std::string> keys;
    for (int i = 0; i <= highest; ++i) {
        const ContentUiRow* r = byIndex[size_t(i)];
        pics.push_back(r != nullptr ? draw_row(*r, text) : blank_picture(i));
        pics.back().m_Doubled = r != nullptr && ui_shape_doubled(r->m_Shape);
        keys.push_back((r != nullptr ? r->m_Name : std::string("unused")) + "_" + std::to_string(i));
    }
    return pack_sheet(*sheet, pics, keys, error);
}

bool build_font(int item, FT_Face face, ContentUiSheet* sheet, std::string* error) {
    sheet->m_Item = item;
    sheet->m_Name = ITEMS[item].m_Name;
    std::vector<Picture> glyphs;
    if (!draw_font(face, item == 1, &glyphs, error))
        return false;
    std::vector<std::string> keys;
    // The blanks have no size so far and must become one-pixel pictures before packing, since blit
    // clamps to the last row and column of a picture.
    for (Picture& g : glyphs) {
        keys.push_back("glyph_" + std::to_string(g.m_Index));
        if (g.m_Blank)
            g = blank_picture(g.m_Index);
    }
    return pack_sheet(*sheet, glyphs, keys, error);
}

bool write_text(const std::string& path, const std::string& bytes, std::string* error) {
    // The file counts as written only when the commit succeeds as well, not once the bytes have
    // been handed over.
    HXAtomicFile file;
    if (!file.Open(path) || !file.Write(bytes.data(), bytes.size()) || !file.Commit()) {
        *error = path + " could not be written";
        return false;
    }
    return true;
}

}  // namespace

// Does all the checking and drawing in memory. The output is reset first, and after a failure it
// may hold some finished sheets, so it is of use only when this returns true.
bool content_ui_build(const std::string& census, const std::string& censusName, const std::string& anims,
                      const std::string& animsName, const std::string& boldFont, ContentUiOutput* out,
                      std::string* error) {
    *out = ContentUiOutput();
    std::vector<ContentUiRow> rows;
    // Both texts are checked before the font is opened, so a mistake in them is reported even
    // where the font is not installed.
    if (!content_ui_read_census(census, censusName, &rows, error))
        return false;
    if (!build_anims(anims, animsName, &out->m_Anims, error))
        return false;
    FreeTypeFace face;
    if (!face.Open(boldFont, error))
        return false;
    const FaceTextPainter text(face.m_Face);
    for (int item = 0; item < ITEM_COUNT; ++item) {
        if (ITEMS[item].m_Layout == LAYOUT_NONE)
            continue;
        ContentUiSheet sheet;
        if (ITEMS[item].m_Layout == LAYOUT_FONT) {
            if (!build_font(item, face.m_Face, &sheet, error))
                return false;
        } else {
            // Points into the list of rows, which must therefore not grow or move while an item is
            // being built.
            std::vector<const ContentUiRow*> mine;
            for (const ContentUiRow& r : rows)
                if (r.m_Item == item)
                    mine.push_back(&r);
            std::stable_sort(mine.begin(), mine.end(),
                             [](const ContentUiRow* a, const ContentUiRow* b) { return a->m_Index < b->m_Index; });
            // Each item with a layout other than a font's needs at least one row, so an item left
            // out of the census is an error and not a sheet quietly missing. This also lets
            // build_item count on having rows.
            if (mine.empty()) {
                *error = censusName + ": no rows for item " + std::to_string(item) + " \"" + ITEMS[item].m_Name + "\"";
                return false;
            }
            if (!build_item(item, mine, &text, censusName, &sheet, error))
                return false;
        }
        out->m_Sheets.push_back(std::move(sheet));
    }
    return true;
}

// Writes file after file and stops at the first that fails; those already written stay in the
// folder.
bool content_ui_write(const ContentUiOutput& output, const std::string& folder, std::string* error) {
    for (const ContentUiSheet& sheet : output.m_Sheets) {
        const std::string base = folder + "/" + sheet.m_Name;
        if (!host::png_write_rgba(base + ".png", sheet.m_Rgba.data(), sheet.m_Rgba.size(), sheet.m_Width,
                                  sheet.m_Height, true)) {
            *error = base + ".png could not be written";
            return false;
        }
        if (!sheet.m_Regions.empty() && !write_text(base + ".xml", sheet.m_Regions, error))
            return false;
    }
    return write_text(folder + "/HudObjectAnim.xml", output.m_Anims, error);
}

// The whole run, from paths to files. Writing begins only after both inputs have been read and
// built, and the overlays follow only when the sheets and animations have been written.
bool content_ui_make(const std::string& censusPath, const std::string& animsPath, const std::string& boldFont,
                     const std::string& folder, std::string* error) {
    std::string census, anims;
    if (!tool_read_file(censusPath, census, *error) || !tool_read_file(animsPath, anims, *error))
        return false;
    ContentUiOutput output;
    if (!content_ui_build(census, censusPath, anims, animsPath, boldFont, &output, error))
        return false;
    return content_ui_write(output, folder, error) && content_overlays_write(folder, error);
}
