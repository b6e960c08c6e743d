#pragma once
// The HUD's UI art: the census of every (item, region index) the screens ask for is drawn,
// packed into power-of-two sheets and written as PNG files with property-list region files
// beside them; the two bitmap fonts are drawn from the character table; the object
// animations are written from their text form. Same inputs, same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/ContentUiShapes.h"

// The widest and tallest sheet the texture loader takes.
constexpr int CONTENT_UI_SHEET_MAX = 2048;
// Pixels round every packed frame, repeating its edge against filter bleeding.
constexpr int CONTENT_UI_GUTTER = 2;
// The highest region index a region file may name (the loader ignores those above).
constexpr int CONTENT_UI_INDEX_MAX = 1023;
// The fonts' line height in pixels.
constexpr int CONTENT_UI_LINE_HEIGHT = 32;

struct ContentUiRow {
    int m_Item = 0;
    int m_Index = 0;
    std::string m_Name;
    UiKind m_Kind = UI_KIND_BLANK;
    std::string m_Shape;
    float m_A = 0.0f, m_B = 0.0f;  // the parameter's one or two values
    int m_Width = 0, m_Height = 0;
    std::string m_Where;
    int m_Line = 0;  // in the census file
};

// The census's rows in file order; false with "file:line: reason" for the first bad line.
bool content_ui_read_census(const std::string& text, const std::string& fileName, std::vector<ContentUiRow>* rows,
                            std::string* error);

// One region of a written texture: where it lies in the sheet and its source size.
struct ContentUiFrame {
    int m_Index = 0;
    int m_X = 0, m_Y = 0, m_Width = 0, m_Height = 0;
    int m_SourceWidth = 0, m_SourceHeight = 0;
    bool m_Blank = false;  // an index no row names: one transparent pixel
};

struct ContentUiSheet {
    int m_Item = 0;  // the resource manager's item (0 and 1 the fonts)
    std::string m_Name;
    int m_Width = 0, m_Height = 0;
    std::vector<uint8_t> m_Rgba;
    std::vector<ContentUiFrame> m_Frames;  // by index, 0..highest
    std::string m_Regions;                 // the region file, empty when the texture has none
};

struct ContentUiOutput {
    std::vector<ContentUiSheet> m_Sheets;
    std::string m_Anims;  // "HudObjectAnim.xml"
};

// The texture name of an item; null for items that are no texture of their own (2) or none.
const char* content_ui_item_name(int item);

// Draws, packs and describes everything from the census and animation texts; `boldFont` is
// the outline font the fonts and the logo are drawn from. False with the reason (census and
// animation faults name file:line).
bool content_ui_build(const std::string& census, const std::string& censusName, const std::string& anims,
                      const std::string& animsName, const std::string& boldFont, ContentUiOutput* out,
                      std::string* error);

// Writes every sheet (name.png, and name.xml where it has regions) and "HudObjectAnim.xml"
// into the folder, each through a temporary file renamed over the old one.
bool content_ui_write(const ContentUiOutput& output, const std::string& folder, std::string* error);

// Reads the two files, builds and writes; nothing is written when building fails.
bool content_ui_make(const std::string& censusPath, const std::string& animsPath, const std::string& boldFont,
                     const std::string& folder, std::string* error);
