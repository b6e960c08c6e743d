#pragma once
// The layout census's readings of a widget tree: which widgets are drawn, which a player can
// press, the boxes they take on screen, and the checks one open screen must pass (controls
// that overlap, texts that do not fit their box, texts that do not stand out from what is
// drawn behind them, image widgets that show nothing, pictures that run part way over each
// other). Shared by the census and the resize suites.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class DataTexture;
class GUIManager;
class GUIObject;
class HudLayout;
class HudLayoutManager;

// A box in screen pixels from the bottom left, end exclusive.
struct CensusBox {
    float m_X0 = 0, m_Y0 = 0, m_X1 = 0, m_Y1 = 0;
    float Width() const { return m_X1 - m_X0; }
    float Height() const { return m_Y1 - m_Y0; }
    bool Empty() const { return Width() <= 0.0f || Height() <= 0.0f; }
    // The common part (empty when none).
    CensusBox Cut(const CensusBox& other) const;
    // Both sides of the common part longer than `margin`.
    bool Overlaps(const CensusBox& other, float margin) const;
    // `other` inside this box grown by `margin`.
    bool Holds(const CensusBox& other, float margin) const;
    std::string Text() const;
};

// A widget as the census reads it.
struct CensusWidget {
    GUIObject* m_Widget = nullptr;
    std::string m_Name;          // id, else type name and slot
    std::string m_Subject;       // id, else the text in quotes, else the type name
    CensusBox m_Box;             // its own clip bounds
    bool m_Drawn = false;        // drawn this frame with everything above it
    bool m_Shows = false;        // it or a part of it puts something on the screen
    bool m_Interactive = false;  // a control a player presses (GUIManager::IsInteractive)
    bool m_Text = false;
    CensusBox m_Glyphs;  // texts: the box of the glyphs drawn
};

// The arguments a screen is opened with when it is opened by its registered forms alone.
struct CensusOpenArgs {
    int m_Arg = 0;               // a screen's number argument
    const char* m_String = "";   // a screen's text argument
    const char* m_Message = "";  // a warning's, a dialog's or a question's text
    const char* m_Prefix = "";   // a selector's or a question's key prefix, a keyboard's requester
    float m_Seconds = 1.0f;      // how long a warning stays
    int m_KeyboardMode = 0;
};

// Opens a registered type through the first open call its forms (HUD_OPEN_...) allow, with
// `args`, a blank locator and blank records; null when it has none or the call opens nothing.
HudLayout* census_open_by_forms(HudLayoutManager* layouts, int type, uint32_t forms, const CensusOpenArgs& args);

// Every live widget, in drawing order (layer, then slot, parents before children).
std::vector<CensusWidget> census_widgets(GUIManager* gui);

// One finding: what failed, on which widgets.
struct CensusFinding {
    std::string m_Check;    // "overlap", "covered", "offscreen", "hidden", "fit", "cut", "size", "contrast", "icon",
                            // "arrow", "pictures"
    std::string m_Subject;  // the widgets by id (or a text by its words), the same at every size
    std::string m_What;     // with the boxes and values
};

// What a frame looks like, rows top to bottom, RGBA.
struct CensusFrame {
    int m_Width = 0, m_Height = 0;
    std::vector<uint8_t> m_Rgba;
    // Origin at the bottom left; null outside.
    const uint8_t* At(int x, int y) const;
};

// The relative luminance contrast of two sRGB colours (1 to 21).
double census_contrast(const uint8_t* a, const uint8_t* b);

// A capital's height over the line's in a font whose built picture is `sheet` (RGBA): the
// inked rows of "H"; `fallback` without a sheet or a glyph.
struct PngReadBack;
float census_cap_share(const DataTexture* font, const PngReadBack* sheet, float fallback);

// The inked part of a sheet's region as shares of it, {u0, v0, u1, v1}; false when unknown.
using CensusInkBox = bool (*)(const DataTexture* texture, int region, float box[4]);

struct CensusOptions {
    float m_OverlapMargin = 2.0f;     // pixels two boxes may share
    float m_FitMargin = 1.0f;         // pixels a text's glyphs may pass its box
    float m_MinimumCapHeight = 5.0f;  // pixels of a capital letter's height
    float m_CapShare = 0.6f;          // a capital's share of a line in the fonts
    double m_MinimumContrast = 4.5;
    // The font whose glyphs are light with a black rim: its texts stand out by the better of
    // the two.
    const DataTexture* m_OutlinedFont = nullptr;
    // A scroll arrow is a long band with its mark in the middle: what it draws is judged by the
    // mark's ink where the sheet can be read.
    CensusInkBox m_InkBox = nullptr;
};

// The checks over the widgets `mine` of one open screen, with the widgets of the screens that
// stay open under it for overlaps. `shown` and `bare` are the frame with and without its texts:
// where they differ a text is drawn, and its contrast is that of the text's colour, as it is
// blended there, against the colour drawn behind it.
// Icon ink is read from the sheets through `ink(texture, region)` (the share of the region's
// pixels with alpha), -1 when the texture is not one the census can read.
using CensusInk = double (*)(const DataTexture* texture, int region);
std::vector<CensusFinding> census_check(GUIManager* gui, const std::vector<CensusWidget>& all,
                                        const std::set<GUIObject*>& mine, const CensusFrame& shown,
                                        const CensusFrame& bare, CensusInk ink, const CensusOptions& options);

// Every text widget's glyphs hidden (a text's own box stays drawn) or back to what they were.
class CensusTextHider {
public:
    explicit CensusTextHider(GUIManager* gui);
    ~CensusTextHider();
    CensusTextHider(const CensusTextHider&) = delete;
    CensusTextHider& operator=(const CensusTextHider&) = delete;

private:
    struct Kept {
        GUIObject* m_Text;
        float m_Colour[4];
    };
    std::vector<Kept> m_Kept;
};
